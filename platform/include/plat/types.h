// Basic types, handles, records and error codes that the system's code uses,
// with the sizes and byte layouts its files and clipboard blocks rely on.
#pragma once

#include <cstddef>
#include <cstdint>

// --- scalar types -----------------------------------------------------------
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;  // 32 bits on every platform, as files expect
typedef unsigned int UINT;
// A plain long would be 64 bits on LP64 systems and would change the size of each record below
// that holds a LONG.
typedef int32_t LONG;  // 32 bits; records keep their sizes
typedef uint32_t ULONG;
typedef int INT;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef char TCHAR;  // the system's texts are Shift-JIS bytes
typedef wchar_t WCHAR_NATIVE;
// Not the same type as wchar_t, so u"" literals fit it and L"" literals do not.
typedef char16_t WCHAR;  // UTF-16 code unit
typedef float FLOAT;
typedef double DOUBLE;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
// Messages may carry a pointer in WPARAM or LPARAM, so both are pointer-sized; passing one through
// a DWORD drops the upper half on a 64-bit platform.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef WORD* LPWORD;
typedef LONG* LPLONG;
typedef int* LPINT;
typedef BOOL* LPBOOL;
typedef DWORD COLORREF;
typedef LONG HRESULT;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

#define CALLBACK
#define WINAPI
#define APIENTRY
#define PASCAL
#define far
#define near
#define FAR
#define NEAR
#define CONST const
#ifndef _T
#define _T(x) x
#endif
#define TEXT(x) x

#define MAX_PATH 260
#define _MAX_PATH 260
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256
#define INFINITE 0xFFFFFFFFu

// --- handles ----------------------------------------------------------------
// Every handle is an opaque pointer to an object the layer owns; each kind has
// its own type so that the compiler keeps them apart.
#define QIV_DECLARE_HANDLE(name) \
    struct name##__ {            \
        int unused;              \
    };                           \
    typedef struct name##__* name
QIV_DECLARE_HANDLE(HWND);
QIV_DECLARE_HANDLE(HINSTANCE);
QIV_DECLARE_HANDLE(HKEY);
QIV_DECLARE_HANDLE(HDC);
QIV_DECLARE_HANDLE(HMENU);
QIV_DECLARE_HANDLE(HICON);
QIV_DECLARE_HANDLE(HACCEL);
QIV_DECLARE_HANDLE(HRSRC);
QIV_DECLARE_HANDLE(HTASK);
// Being void*, it accepts the typed handles above without a cast, but turning it back into one of
// them needs a cast.
typedef void* HANDLE;
typedef HANDLE* LPHANDLE;
typedef HINSTANCE HMODULE;
typedef HICON HCURSOR;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
// The drawing object kinds below are all this same void*, so the compiler does not notice a font
// passed as a brush, and overloads cannot tell them apart.
typedef void* HGDIOBJ;
typedef HGDIOBJ HPEN;
typedef HGDIOBJ HBRUSH;
typedef HGDIOBJ HFONT;
typedef HGDIOBJ HBITMAP;
typedef HGDIOBJ HRGN;
typedef HGDIOBJ HPALETTE;
typedef HANDLE HMETAFILE;
typedef HANDLE HENHMETAFILE;
typedef HKEY* PHKEY;
typedef void* FARPROC;

// All bits set, not null: a plain null test does not catch it.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))

#define MAKEWORD(a, b) ((WORD)(((BYTE)((a)&0xff)) | ((WORD)((BYTE)((b)&0xff))) << 8))
// The low word comes first: MAKELONG(1, 2) is 0x00020001. The DWORD cast keeps the shift unsigned;
// a high word of 0x8000 or more gives a negative LONG.
#define MAKELONG(a, b) ((LONG)(((WORD)((a)&0xffff)) | ((DWORD)((WORD)((b)&0xffff))) << 16))
// The result is unsigned. A packed coordinate of -5 comes out as 0xFFFB, 65531, and needs a cast
// to short to be negative again.
#define LOWORD(l) ((WORD)((DWORD_PTR)(l)&0xffff))
#define HIWORD(l) ((WORD)(((DWORD_PTR)(l) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w)&0xff))
#define HIBYTE(w) ((BYTE)(((DWORD_PTR)(w) >> 8) & 0xff))
// The number itself becomes the pointer's value, cut to 16 bits, so the result must never be
// dereferenced: 101 becomes address 101.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPSTR>(static_cast<uintptr_t>(static_cast<WORD>(i))))
// Tells a numeric id from a real string pointer before the text is read. Null also passes, as id
// 0.
#define IS_INTRESOURCE(p) ((reinterpret_cast<uintptr_t>(p) >> 16) == 0)

// --- colours ----------------------------------------------------------------
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
// Red is the lowest byte: RGB(255, 128, 0) is 0x000080FF, from which these three give back 255,
// 128 and 0.
#define GetRValue(rgb) ((BYTE)((rgb)&0xff))
#define GetGValue(rgb) ((BYTE)(((rgb) >> 8) & 0xff))
#define GetBValue(rgb) ((BYTE)(((rgb) >> 16) & 0xff))
// The top byte marks the kind of colour: 1 for a palette index, 2 for PALETTERGB, 0 for plain RGB.
// On an index the Get macros return parts of the number, not colours.
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
// RGB leaves the top byte 0, so no colour it makes can equal this value; white is 0x00FFFFFF.
#define CLR_INVALID 0xFFFFFFFFu

// --- geometry records ---------------------------------------------------------
struct tagPOINT {
    LONG x;
    LONG y;
};
typedef tagPOINT POINT;
typedef POINT* LPPOINT;
typedef const POINT* LPCPOINT;
struct tagSIZE {
    LONG cx;
    LONG cy;
};
typedef tagSIZE SIZE;
typedef SIZE* LPSIZE;
struct tagRECT {
    LONG left;
    LONG top;
    // By convention right and bottom lie just outside the rectangle: left 10 and right 15 cover 5
    // pixels.
    LONG right;
    LONG bottom;
};
typedef tagRECT RECT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
struct tagPOINTS {
    SHORT x;
    SHORT y;
};
typedef tagPOINTS POINTS;
static_assert(sizeof(POINT) == 8 && sizeof(SIZE) == 8 && sizeof(RECT) == 16, "geometry records");

// --- time records -------------------------------------------------------------
struct _SYSTEMTIME {
    // The day of the week stands between month and day, so a positional initialiser must include
    // it.
    WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
typedef _SYSTEMTIME SYSTEMTIME;
typedef SYSTEMTIME* LPSYSTEMTIME;
struct _FILETIME {
    // The low half comes first. The record is aligned for 32 bits only, so build the 64-bit value
    // as high << 32 | low instead of casting the pointer.
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
typedef _FILETIME FILETIME;
typedef FILETIME* LPFILETIME;
static_assert(sizeof(SYSTEMTIME) == 16 && sizeof(FILETIME) == 8, "time records");

// --- fonts --------------------------------------------------------------------
#define LF_FACESIZE 32
struct tagLOGFONTA {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // The size includes the terminating null, which leaves 31 bytes, or 15 two-byte Shift-JIS
    // characters.
    CHAR lfFaceName[LF_FACESIZE];
};
typedef tagLOGFONTA LOGFONT;
typedef tagLOGFONTA LOGFONTA;
typedef LOGFONT* LPLOGFONT;
static_assert(sizeof(LOGFONT) == 60, "LOGFONT layout");

// --- bitmaps (stored in files and on the clipboard: packed, little-endian) ----
#pragma pack(push, 1)
struct tagBITMAPFILEHEADER {
    WORD bfType;
    // Packing puts this at offset 2; with natural alignment it would move to 4 and the header
    // would grow from 14 to 16 bytes.
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
typedef tagBITMAPFILEHEADER BITMAPFILEHEADER;
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER layout");

struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    // Positive means the rows are stored bottom-up, negative top-down, so take the absolute value
    // for the row count.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // Zero means the full table for the bit depth: 256 entries at 8 bits.
    DWORD biClrUsed;
    DWORD biClrImportant;
};
typedef tagBITMAPINFOHEADER BITMAPINFOHEADER;
typedef BITMAPINFOHEADER* LPBITMAPINFOHEADER;
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER layout");

struct tagRGBQUAD {
    // Blue comes first, the reverse of COLORREF, so the two cannot be copied onto each other byte
    // for byte.
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
typedef tagRGBQUAD RGBQUAD;
struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Only the first entry of a table whose length varies: a bitmap with 256 colours needs 40 +
    // 256 * 4 = 1064 bytes, not sizeof(BITMAPINFO).
    RGBQUAD bmiColors[1];
};
typedef tagBITMAPINFO BITMAPINFO;
typedef BITMAPINFO* LPBITMAPINFO;
static_assert(sizeof(BITMAPINFO) == 44, "BITMAPINFO layout");
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3

// --- error codes (GetLastError) -----------------------------------------------
#define ERROR_SUCCESS 0L
// The same value as ERROR_SUCCESS, so one switch cannot have a case for both.
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_DATA 13L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_INVALID_DRIVE 15L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_WRITE_PROTECT 19L
#define ERROR_NOT_READY 21L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_LOCK_VIOLATION 33L
#define ERROR_HANDLE_EOF 38L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_BROKEN_PIPE 109L
#define ERROR_DISK_FULL 112L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_BAD_PATHNAME 161L
// Distinct from ERROR_FILE_EXISTS (80); code that accepts an existing object may have to test for
// both.
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_DIRECTORY 267L
#define ERROR_BADDB 1009L
#define ERROR_BADKEY 1010L
#define ERROR_CANTOPEN 1011L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_TIMEOUT 1460L
// Further codes set by the kernel calls (files, processes, environment).
#define ERROR_BAD_ENVIRONMENT 10L
// This group fills gaps in the numbering above, so look through both lists before adding a code.
#define ERROR_INVALID_ACCESS 12L
#define ERROR_CURRENT_DIRECTORY 16L
#define ERROR_NOT_SAME_DEVICE 17L
#define ERROR_SEEK 25L
#define ERROR_GEN_FAILURE 31L
#define ERROR_BUFFER_OVERFLOW 111L
#define ERROR_NEGATIVE_SEEK 131L
#define ERROR_NOT_LOCKED 158L
#define ERROR_BUSY 170L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_ENVVAR_NOT_FOUND 203L
#define ERROR_NOT_OWNER 288L
#define ERROR_IO_DEVICE 1117L
#define ERROR_NO_SYSTEM_RESOURCES 1450L
#define ERROR_CANT_RESOLVE_FILENAME 1921L

// Read it right after the call that failed, since a later call may replace the code.
DWORD GetLastError();
void SetLastError(DWORD code);

namespace plat {
// The error code that corresponds to an errno value.
DWORD ErrorFromErrno(int err);
// Sets the last error from errno and returns it.
DWORD SetLastErrorFromErrno();
}  // namespace plat
