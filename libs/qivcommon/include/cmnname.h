// Texts and names: trimming, the naming rules of items, partitions and
// automatic-name prefixes, lookups in name lists, and small text helpers.
//
// Names end up as keys of print scripts and profile files, so the rules
// refuse what would break those lines: line ends and every other control
// character, "[", "]", "=", ";" and the double quote. They also refuse texts
// that are not whole Shift-JIS characters and names longer than their field.
// A refused name is answered with the number of the message that explains
// it (shown by the caller through frMessageBox), an accepted one with 0.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/types.h"

// MyTrim modes: bit 1 the front, bit 2 the end. Blanks are the single-byte
// blank, the tab and the double-byte blank (0x8140).
#define MYTRIM_LEFT 1
#define MYTRIM_RIGHT 2
#define MYTRIM_BOTH 3
void MyTrim(unsigned char mode, CString& text);

// Byte limits of the names.
#define CMN_ITEMNAME_MAX 32
#define CMN_GROUPNAME_MAX 32
#define CMN_AUTONAME_PREFIX_MAX 28

// Message numbers of the naming rules.
#define CMN_MSG_ITEMNAME_EMPTY 2540
#define CMN_MSG_ITEMNAME_LONG 2541
#define CMN_MSG_ITEMNAME_CHAR 2542
#define CMN_MSG_GROUPNAME_EMPTY 2543
#define CMN_MSG_GROUPNAME_LONG 2544
#define CMN_MSG_GROUPNAME_CHAR 2545
#define CMN_MSG_PREFIX_EMPTY 2546
#define CMN_MSG_PREFIX_LONG 2547
#define CMN_MSG_PREFIX_CHAR 2548

// 0 for a valid item name, else a message number.
int ItemNameChk2(const CString& name);
// 0 for a valid prefix of automatic item names, else a message number.
int ItemAutoNameChk(const CString& prefix);
// 0 for a valid partition name (or special-partition prefix), else a message number.
int GroupNameChk(const CString& name);

// Non-zero when the list holds the name. Names are compared with ASCII
// letters folded, as the profile files that hold them compare keys.
BOOL FindSameName(const CString& name, const CStringList* names);
BOOL SameNameChk(const CString& name, const CStringList* names);
// The same for the text of a window (an edit control of a dialog).
class CWnd;
BOOL SameNameChk(const CWnd* window, const CStringList* names);

// A name made from 'name' that is in none of 'names' (the name of a bar
// code's add-on item): the name, cut to fit, followed by "_ADD" and, when that
// is taken, a number. Empty only when no such name can be made.
CString AutoAddName(const CString& name, const CStringList* names);

// The part of a name before its trailing digits (single-byte or double-byte),
// the prefix to number further names from.
CString getsuccesionname(const CString& name);

// Converts between single-byte and double-byte forms of the character kinds
// chosen: direction 1 makes single-byte characters double-byte, 2 the other
// way; kinds is a mask of CONVSTR_*. Other characters are kept.
#define CONVSTR_DIGITS 0x01
#define CONVSTR_LETTERS 0x02
#define CONVSTR_SYMBOLS 0x04
#define CONVSTR_BLANK 0x08
CString ConvStr(const CString& text, int direction, int kinds);

// The index-th (from 1) token of the text, tokens separated by any of the
// single-byte characters of 'separators' (empty tokens are passed over, as
// strtok does). Empty when there is no such token.
CString GetStrTokCode(const CString& text, int index, LPCSTR separators);

// Rewrites an item name of the older electronic-form program so that it
// follows the current rules: refused characters become "_", the name is cut
// to the item-name limit on a character boundary, and an empty name becomes
// "_".
void OldPrgNameChange2(CString& name);
