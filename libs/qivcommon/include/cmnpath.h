// File names and folders of form definitions and overlays.
//
// Paths are the system's: Shift-JIS, "\" or "/" as separators (a "\" that is
// the second byte of a double-byte character is no separator).
#pragma once

#include "plat/cstring.h"
#include "plat/types.h"

// The file-name part of a path (after the last separator), with extension.
CString GetFileName(LPCSTR path);
// The folder of a path, ending with its separator ("" when the path has none),
// so that MakePmdPath(p) + GetFileName(p) is p again.
CString MakePmdPath(LPCSTR path);

// The folder of the running application (the module found under the
// application's name, else the program file), ending with its separator;
// FALSE when it cannot be found or its full path is longer than maxPath
// (a path that does not fit is refused, never cut).
BOOL GetAppFolder(CString& folder, int maxPath);

// The item catalogue a reader takes by default, given the one in the
// program's folder: that one where it is there; else the user's own copy
// (in plat::DataFolder(), which the default installation seeds) or the
// installation folder's (HKLM "InstallPath"), the first that is there; when
// none is, the program folder's, whose reading then finds no catalogue.
CString FindCatalogueFile(const CString& besideProgram);

// Kinds of definition extension.
#define DSCEXT_NONE 0
#define DSCEXT_PMD 1  // ".pmd", a form definition
#define DSCEXT_PXD 2  // ".pxd", an electronic form
// The kind of definition extension the text ends with (case ignored); a bare
// extension without its dot ("pmd") counts too.
int DscExtChk(LPCSTR text);

// Results of the file-name checks.
#define NAMECHK_OK 0
#define NAMECHK_NO_BASE (-1)   // nothing but an extension (".ovd")
#define NAMECHK_BAD_CHAR (-2)  // empty, or a character a file name cannot hold
#define NAMECHK_TOO_LONG (-3)  // longer than a file name may be, or not Shift-JIS
// A definition's file name (no folder).
int DscNameChk(LPCSTR name);
// An overlay's file name (no folder).
int OvdNameChk(LPCSTR name);

// 1 when the file system of the path's folder has fewer than 'bytes' bytes
// free; 0 when it has enough or the free space cannot be read.
int frCheckDiskFreeSpace(LPCSTR path, UINT bytes);
