// qivscript: key and section files of the print system.
//
// The designer, the wizard, the print control and the print engine keep
// their settings in plain Shift-JIS text files made of sections ("[NAME]"
// lines) and keyword lines ("KEYWORD value"): the print scripts (".qiv"),
// the printer information and attribute files of a run, receiver lists and
// the installation settings. Callers never see the text: they open a file
// into a handle and address sections and keys by number; the library maps
// every number, once, to the names written in the text (see
// docs/formats/print-script.md for the grammar and the whole map).
//
// Results: functions return 0 (or a count) for success and -1 for failure;
// the reason is then kept as the handle's last error and as the calling
// thread's last error (PrScriptGetLastError). Every change is made in
// memory; PrScriptClose with QIVSCR_CLOSE_WRITE replaces the file atomically,
// so a failed or discarded close leaves the file as it was.
#pragma once

#include "plat/types.h"

// --- open flags ------------------------------------------------------------------
#define QIVSCR_OPEN_CREATE 0x0001    // a missing file opens empty (written on close)
#define QIVSCR_OPEN_SCRIPT 0x0008    // a sectioned file (the default shape)
#define QIVSCR_OPEN_READONLY 0x0100  // changes are refused
#define QIVSCR_OPEN_SETTINGS 0x0200  // the installation settings; the path is not used
#define QIVSCR_OPEN_PRINTER 0x0400   // a flat file of printer-section lines
#define QIVSCR_OPEN_LIST 0x0800      // a flat list of lines (receiver lists)

// --- close flags -------------------------------------------------------------------
#define QIVSCR_CLOSE_DISCARD 0x1000000  // never write; wins over QIVSCR_CLOSE_WRITE
#define QIVSCR_CLOSE_WRITE 0x2000000    // write the changes back
#define QIVSCR_CLOSE_RELEASE 0x4000000  // accepted; the handle is always released

// --- write flags ---------------------------------------------------------------------
#define QIVSCR_WRITE_QUOTED 0x10000     // enclose the value in double quotes
#define QIVSCR_WRITE_APPEND 0x10000000  // put the line at the end of its section

// --- read modes ------------------------------------------------------------------------
// Mode 0 gives the value as it stands in the text; every other mode (the
// callers use 1, 2, 3, 10 and 11) gives it without one pair of enclosing
// double quotes.
#define QIVSCR_READ_RAW 0

// --- error numbers (PrScriptGetLastError) ------------------------------------------
#define QIVSCR_ERR_NONE 0
#define QIVSCR_ERR_FILE 1       // reading or writing the file failed
#define QIVSCR_ERR_SHARING 2    // the file is held by another opener
#define QIVSCR_ERR_HANDLE 3     // not an open handle
#define QIVSCR_ERR_NOTFOUND 4   // the file (or the settings' folder) does not exist
#define QIVSCR_ERR_PARAM 5      // bad argument: null, unknown number, value not writable
#define QIVSCR_ERR_ABSENT 6     // the key, section or line is not there
#define QIVSCR_ERR_MEMORY 7     // out of memory
#define QIVSCR_ERR_HANDLES 8    // too many open handles
#define QIVSCR_ERR_DAMAGED 9    // the file's text is damaged
#define QIVSCR_ERR_BUFFER 10    // the value was cut to fit the buffer
#define QIVSCR_ERR_EXISTS 11    // a key of the new name exists
#define QIVSCR_ERR_READONLY 12  // the handle was opened read-only
#define QIVSCR_ERR_TOOLONG 13   // a line would exceed the line limit
#define QIVSCR_ERR_DISKFULL 17  // no space left
#define QIVSCR_ERR_ACCESS 18    // access denied

extern "C" {

// Opens a file (path in Shift-JIS) into a handle; -1 when it cannot be opened.
int PrScriptOpen(const char* pszPath, DWORD dwFlags);
// Releases the handle whatever happens; 0 on success, -1 when writing failed.
int PrScriptClose(int hScript, DWORD dwFlags);
// The last error of the handle, or of the calling thread for -1 (a failed open).
int PrScriptGetLastError(int hScript = -1, int nReserved1 = 0, int nReserved2 = 0);
// Frees memory the library keeps for closed handles; open handles stay valid.
int PrScriptCleanup();

// 1 present, 0 absent, -1 error.
int PrScriptIsSectionExist(int hScript, int nSection);
// A key is addressed by its number within the section, or, when pszKeyName is
// neither null nor empty, by that name (the callers pass key number 0 then).
int PrScriptIsKeyExist(int hScript, int nSection, int nKey, const char* pszKeyName);
// Copies the value, zero-terminated, into pszBuf; returns its length, or -1
// (QIVSCR_ERR_ABSENT when the key is missing; QIVSCR_ERR_BUFFER when the value
// was cut on a character boundary to fit).
int PrScriptGetKeyValue(int hScript, int nSection, int nKey, const char* pszKeyName, char* pszBuf,
                        int nBufSize, int nMode);
// Creates or replaces the key (the section is created when missing); 0 or -1.
int PrScriptSetKeyValue(int hScript, int nSection, int nKey, const char* pszKeyName, const char* pszValue,
                        DWORD dwFlags);
// Removes every line of the key: 0 removed, 1 it was not there, -1 error.
int PrScriptDeleteKey(int hScript, int nSection, int nKey, const char* pszKeyName);
// Gives the key pszOldName the name pszNewName: 0 renamed, 1 no such key,
// -1 error (QIVSCR_ERR_EXISTS when a key of the new name is there).
int PrScriptRenameKey(int hScript, int nSection, const char* pszOldName, const char* pszNewName,
                      DWORD dwFlags);
// Reads a key of one handle (read mode nReadMode) and writes it into another
// (write flags dwWriteFlags); 0 or -1 (QIVSCR_ERR_ABSENT when the source lacks it).
int PrScriptCopyKeyValue(int hTarget, int nTargetSection, int nTargetKey, const char* pszTargetName,
                         DWORD dwWriteFlags, int hSource, int nSourceSection, int nSourceKey,
                         const char* pszSourceName, int nReadMode);

// Removes the section with all its lines; an absent section is no error. 0 or -1.
int PrScriptDeleteSection(int hScript, int nSection);
// Replaces the section's lines by the lines of pszText (null or "" empties it);
// the section is created when missing. 0 or -1.
int PrScriptSetSectionData(int hScript, int nSection, const char* pszText, DWORD dwFlags);
// Appends the source section's lines to the target section: a key the target
// has already takes the source's value. 0 or -1.
int PrScriptAddSectionData(int hTarget, int nTargetSection, DWORD dwTargetFlags, int hSource,
                           int nSourceSection, DWORD dwSourceFlags);
// Bytes of the section's lines with their line ends, or -1.
int PrScriptGetSectionDataSize(int hScript, int nSection);
// Walks the section's lines: nWhich 0 gives the first, 1 the next. While a
// line is returned *pnEnd is 0; past the last line the result is "" (never
// null) and *pnEnd is 1. The text stays valid until the next call on the handle.
const char* PrScriptGetLineAddr(int hScript, int nSection, int nWhich, DWORD dwFlags, int* pnEnd);
// Appends one line of text at the end of the section (created when missing). 0 or -1.
int PrScriptAddLastLine(int hScript, int nSection, const char* pszLine, DWORD dwFlags);

// A map entry is a key line with two quoted parts: KEY "name" "value".
// Get copies the first entry of the key; Set replaces the entry of the same
// name or adds one. 0 or -1.
int PrScriptGetMAPINFO(int hScript, int nSection, int nKey, const char* pszKeyName, char* pszMapName,
                       int nMapNameSize, char* pszMapValue, int nMapValueSize, int nMode);
int PrScriptSetMAPINFO(int hScript, int nSection, int nKey, const char* pszKeyName, const char* pszMapName,
                       const char* pszMapValue, DWORD dwFlags);

// Numbers the section's receiver keys "RECEIVER%.04d" again from 1 in the
// order of their lines and writes their count into the section's key 0. 0 or -1.
int PrScriptResetRECEIVERCount(int hScript, int nSection);

}  // extern "C"
