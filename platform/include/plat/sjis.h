// Shift-JIS (code page 932) helpers: byte classes, walking by characters,
// cuts on character boundaries, searches that never match inside a
// double-byte character, ASCII-only case folding, and conversions to and from
// UTF-8, UTF-16, EUC-JP (Microsoft variant) and UCS-2 through iconv.
//
// A character is two bytes when a lead byte is followed by a trail byte, else
// one byte. A lead byte at the end of the text, or followed by a byte that
// cannot be a trail byte, counts as a single (broken) byte, so that no walk
// ever steps over a terminator or a line end.
//
// The global names below the namespace are the ones the system's code calls.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

#include "plat/types.h"

namespace plat::sjis {

constexpr size_t npos = std::string_view::npos;

// --- byte classes -------------------------------------------------------------
constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
// Half-width katakana and its punctuation (single-byte).
constexpr bool IsKanaByte(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }

// --- walking --------------------------------------------------------------------
// Byte length of the character that starts at pos: 2, 1, or 0 at the end.
size_t CharLength(std::string_view s, size_t pos);
// Start of the next character (s.size() at the end).
size_t NextChar(std::string_view s, size_t pos);
// Start of the character that ends at or contains pos - 1 (0 at the start).
// Scans from the start of the text, the only safe way in Shift-JIS.
size_t PrevChar(std::string_view s, size_t pos);
bool IsCharBoundary(std::string_view s, size_t pos);
// True when the byte at pos is the second byte of a double-byte character.
bool IsTrailAt(std::string_view s, size_t pos);
size_t CharCount(std::string_view s);
// Bytes taken by the first nChars characters (all of s when it has fewer).
size_t BytesOfChars(std::string_view s, size_t nChars);
// The largest character boundary not beyond maxBytes: the length of the
// longest prefix of at most maxBytes bytes that splits no character.
size_t CutLength(std::string_view s, size_t maxBytes);
inline std::string_view Cut(std::string_view s, size_t maxBytes) {
    return s.substr(0, CutLength(s, maxBytes));
}
// Reverses the order of the characters (a double-byte character stays whole).
std::string Reverse(std::string_view s);

// --- searching (results are byte offsets, npos when absent) -------------------
// Finds the single-byte character ch; a trail byte with the same value never
// matches, so "\x95\x5C" holds no backslash.
size_t FindChar(std::string_view s, char ch, size_t start = 0);
size_t FindLastChar(std::string_view s, char ch);
// Finds sub starting on a character boundary at or after start.
size_t FindString(std::string_view s, std::string_view sub, size_t start = 0);
// First character of s (at or after start) that is one of the characters of set.
size_t FindOneOf(std::string_view s, std::string_view set, size_t start = 0);
// Bytes of the leading run of characters that are (are not) in set.
size_t SpanIncluding(std::string_view s, std::string_view set);
size_t SpanExcluding(std::string_view s, std::string_view set);
// True when the character at pos (a whole character) is one of those of set.
bool CharInSet(std::string_view s, size_t pos, std::string_view set);
// True when the last character of s is the single-byte character ch
// (a path ending in "\x95\x5C" does not end in a backslash).
bool EndsWithChar(std::string_view s, char ch);

// --- case (single-byte ASCII letters only) ------------------------------------
void MakeUpper(char* p, size_t n);
void MakeLower(char* p, size_t n);
inline void MakeUpper(std::string& s) { MakeUpper(s.data(), s.size()); }
inline void MakeLower(std::string& s) { MakeLower(s.data(), s.size()); }
// Compares character by character in byte order, with ASCII letters folded;
// returns -1, 0 or 1.
int CompareNoCase(std::string_view a, std::string_view b);

// --- conversions ----------------------------------------------------------------
enum class Encoding {
    Cp932,  // Shift-JIS with the vendor extensions, the system's own code
    Utf8,
    Utf16,    // UTF-16 in the machine's byte order (what std::u16string holds)
    EucJpMs,  // EUC-JP with the vendor extensions
    Ucs2Le,
    Ucs2Be,
};

enum class ConvStatus {
    Ok,
    InvalidInput,     // a sequence not valid in the source or without an equivalent in the target
    IncompleteInput,  // the input ends inside a character
    Unavailable,      // the converter could not be opened
};

struct ConvResult {
    ConvStatus status = ConvStatus::Ok;
    // Byte offset in the input of the first character that could not be
    // converted (code units for the std::u16string_view overloads).
    size_t errorOffset = 0;
    explicit operator bool() const { return status == ConvStatus::Ok; }
};

// Strict conversion: on failure out is empty and the result says where the
// input went wrong. Nothing is dropped or replaced.
ConvResult Convert(Encoding from, Encoding to, std::string_view in, std::string& out);
// Lossy conversion for display and logs: a character that cannot be converted
// becomes U+FFFD in a Unicode target and "?" in a Japanese one; the number of
// replacements is stored in *replaced when given.
std::string ConvertLossy(Encoding from, Encoding to, std::string_view in, size_t* replaced = nullptr);

// Shortcuts between the system's code (CP932) and the edges.
ConvResult ToUtf8(std::string_view sjis, std::string& out);
ConvResult FromUtf8(std::string_view utf8, std::string& out);
ConvResult ToUtf16(std::string_view sjis, std::u16string& out);
ConvResult FromUtf16(std::u16string_view utf16, std::string& out);
ConvResult FromEuc(std::string_view euc, std::string& out);
ConvResult ToEuc(std::string_view sjis, std::string& out);
ConvResult FromUcs2(std::string_view bytes, bool bigEndian, std::string& out);
ConvResult ToUcs2(std::string_view sjis, bool bigEndian, std::string& out);

std::string ToUtf8Lossy(std::string_view sjis);
std::string FromUtf8Lossy(std::string_view utf8);
std::u16string ToUtf16Lossy(std::string_view sjis);
std::string FromUtf16Lossy(std::u16string_view utf16);

}  // namespace plat::sjis

// --- the system's names -----------------------------------------------------------
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001
#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_COMPOSITECHECK 0x00000200
#define WC_NO_BEST_FIT_CHARS 0x00000400
#define WC_ERR_INVALID_CHARS 0x00000080
#ifndef ERROR_NO_UNICODE_TRANSLATION
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#endif

UINT GetACP();    // 932
UINT GetOEMCP();  // 932
BOOL IsDBCSLeadByte(BYTE TestChar);
BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar);
LPSTR CharNext(LPCSTR lpsz);
LPSTR CharPrev(LPCSTR lpszStart, LPCSTR lpszCurrent);
#define CharNextA CharNext
#define CharPrevA CharPrev

// Code pages CP_ACP, CP_OEMCP, CP_THREAD_ACP and 932 are Shift-JIS; CP_UTF8 is
// UTF-8. A length of -1 means "up to and including the terminating NUL"; an
// output size of 0 asks for the size needed. On failure: 0 and GetLastError
// gives ERROR_INSUFFICIENT_BUFFER, ERROR_NO_UNICODE_TRANSLATION or
// ERROR_INVALID_PARAMETER.
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        WCHAR* lpWideCharStr, int cchWideChar);
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, const WCHAR* lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar);

// Multibyte run-time functions (code page 932). Double-byte characters pass
// as one value (lead byte << 8 | trail byte) where a character is a value.
int _ismbblead(unsigned int c);
int _ismbbtrail(unsigned int c);
// -1 when current is a lead (trail) byte of a character of str, else 0.
int _ismbslead(const unsigned char* str, const unsigned char* current);
int _ismbstrail(const unsigned char* str, const unsigned char* current);
size_t _mbclen(const unsigned char* c);
unsigned char* _mbsinc(const unsigned char* current);
unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current);
size_t _mbslen(const unsigned char* str);
size_t _mbsnbcnt(const unsigned char* str, size_t nChars);  // bytes of the first nChars characters
size_t _mbsnccnt(const unsigned char* str, size_t nBytes);  // characters in the first nBytes bytes
unsigned char* _mbschr(const unsigned char* str, unsigned int c);
unsigned char* _mbsrchr(const unsigned char* str, unsigned int c);
unsigned char* _mbsstr(const unsigned char* str, const unsigned char* sub);
int _mbscmp(const unsigned char* a, const unsigned char* b);
int _mbsicmp(const unsigned char* a, const unsigned char* b);
unsigned char* _mbsupr(unsigned char* str);
unsigned char* _mbslwr(unsigned char* str);

// Kernel string functions. Copies that must shorten cut on a character
// boundary; comparisons are in byte order (lstrcmpi folds ASCII letters) and
// return -1, 0 or 1. A null pointer is treated as an empty string, and a null
// destination makes the copy return nullptr.
int lstrlen(LPCSTR lpString);
LPSTR lstrcpy(LPSTR lpString1, LPCSTR lpString2);
LPSTR lstrcpyn(LPSTR lpString1, LPCSTR lpString2, int iMaxLength);
LPSTR lstrcat(LPSTR lpString1, LPCSTR lpString2);
int lstrcmp(LPCSTR lpString1, LPCSTR lpString2);
int lstrcmpi(LPCSTR lpString1, LPCSTR lpString2);
// printf formatting into a buffer the caller gives; the output is limited to
// 1024 bytes (cut on a character boundary) as the window system limits it.
int wsprintf(LPSTR lpOut, LPCSTR lpFmt, ...) __attribute__((format(printf, 2, 3)));
int wvsprintf(LPSTR lpOut, LPCSTR lpFmt, va_list arglist);
#define lstrlenA lstrlen
#define lstrcpyA lstrcpy
#define lstrcpynA lstrcpyn
#define lstrcatA lstrcat
#define lstrcmpA lstrcmp
#define lstrcmpiA lstrcmpi
#define wsprintfA wsprintf
#define wvsprintfA wvsprintf
