// The clipboard: standard and registered formats over Qt's clipboard, so
// other programs see our text (converted between Shift-JIS and UTF-8) and
// pictures, and our own formats travel by name between our processes.
//
// A program opens the clipboard, empties it (becoming its owner), sets data
// (the clipboard then owns the memory handles and bitmaps given) and closes
// it; what was set is published to Qt's clipboard at the close. Reading
// gives handles the clipboard owns: they stay valid until the clipboard's
// content changes, and the reader must not free them.
#pragma once

#include "plat/types.h"

// --- standard formats -----------------------------------------------------------------
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14
#define CF_HDROP 15
#define CF_LOCALE 16
#define CF_DIBV5 17
#define CF_OWNERDISPLAY 0x0080
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF
#define CF_GDIOBJFIRST 0x0300
#define CF_GDIOBJLAST 0x03FF

// --- the clipboard by handle ------------------------------------------------------------
// Fails while another window of the program has it open. A null window opens
// it for the program.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
// Forgets the content; the window that opened the clipboard becomes its owner.
BOOL EmptyClipboard();
// hMem: an HGLOBAL (CF_TEXT, CF_DIB, registered formats ...) or an HBITMAP
// (CF_BITMAP); the clipboard owns it from now on. Returns hMem, or null when
// the clipboard is not open or the handle is not valid.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// The data of a format, converted when another one is there (CF_TEXT from
// CF_UNICODETEXT or another program's text, CF_DIB from CF_BITMAP or a
// picture ...). Null when the format is absent or the clipboard is not open.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// The next available format after 'format' (0 starts); 0 at the end.
UINT EnumClipboardFormats(UINT format);
// A format of the program's own, known by name in every process (0xC000 and
// above; the same name, in any case, gives the same number).
UINT RegisterClipboardFormat(LPCSTR lpszFormat);
int GetClipboardFormatName(UINT format, LPSTR lpszFormatName, int cchMaxCount);
HWND GetOpenClipboardWindow();
HWND GetClipboardOwner();
#define RegisterClipboardFormatA RegisterClipboardFormat
#define GetClipboardFormatNameA GetClipboardFormatName
