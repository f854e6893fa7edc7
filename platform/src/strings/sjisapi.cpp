// The multibyte functions of the window system and the C run-time that the
// system's code calls, over the Shift-JIS helpers.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat/sjis.h"

namespace sj = plat::sjis;

namespace {
// Implements C-style string functions on raw pointers by wrapping the input in a view, letting the
// sj helpers find the character boundaries, and turning offsets back into pointers. The two
// conversion functions share one course: check the arguments, choose the encoding, convert into a
// local string, then report the size or copy. They report failure as 0 together with SetLastError.
// Output buffers belong to the caller, and the copying functions without a length argument rely on
// them being large enough.
std::string_view View(const unsigned char* p) {
    return p ? std::string_view(reinterpret_cast<const char*>(p)) : std::string_view();
}
std::string_view View(LPCSTR p) { return p ? std::string_view(p) : std::string_view(); }

// The results are writable pointers although the inputs are const, as with strchr in C.
unsigned char* At(const unsigned char* base, size_t pos) { return const_cast<unsigned char*>(base + pos); }

// Finds the character value c (single byte, or lead << 8 | trail).
size_t FindValue(std::string_view s, unsigned int c, bool last) {
    std::string needle;
    // 0x835C becomes the two bytes 83 5C, and 0x41 the single byte 41.
    if (c > 0xFF) {
        needle.push_back(static_cast<char>(c >> 8));
        needle.push_back(static_cast<char>(c & 0xFF));
    } else {
        needle.push_back(static_cast<char>(c));
    }
    size_t found = sj::npos;
    for (size_t i = 0; i < s.size(); i = sj::NextChar(s, i)) {
        // Whole characters are compared, so searching for 0x5C passes over 83 5C. With last set
        // the loop runs on, and found ends as the final match.
        if (s.substr(i, sj::CharLength(s, i)) == needle) {
            found = i;
            if (!last) break;
        }
    }
    return found;
}

bool IsShiftJisPage(UINT cp) { return cp == CP_ACP || cp == CP_OEMCP || cp == CP_THREAD_ACP || cp == 932; }

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Converts UTF-16 bytes, putting fallback in place of each character that has
// no equivalent in the target.
std::string WithDefaultChar(std::string_view in, sj::Encoding to, std::string_view fallback,
                            size_t& replaced) {
    std::string out, part;
    size_t pos = 0;
    while (pos < in.size()) {
        // Tries all the remaining text at once; each round that fails deals with exactly one
        // stretch up to the error.
        sj::ConvResult r = sj::Convert(sj::Encoding::Utf16, to, in.substr(pos), part);
        if (r) {
            out += part;
            break;
        }
        // Converts again just the part before the failing character, so that it can be kept ahead
        // of the fallback.
        sj::Convert(sj::Encoding::Utf16, to, in.substr(pos, r.errorOffset), part);
        out += part;
        out += fallback;
        ++replaced;
        pos += r.errorOffset;
        char16_t u = 0;
        // The bytes are copied out because the view gives no typed access to 16-bit units. With
        // fewer than two bytes left u stays 0, and the step below ends the loop.
        if (pos + 2 <= in.size()) std::memcpy(&u, in.data() + pos, 2);
        // The pair D83D DE00 is one character: 4 bytes are skipped for a single fallback. Any
        // other unit takes 2.
        pos += (u >= 0xD800 && u <= 0xDBFF && pos + 4 <= in.size()) ? 4 : 2;
    }
    return out;
}
}  // namespace

UINT GetACP() { return 932; }
UINT GetOEMCP() { return 932; }
BOOL IsDBCSLeadByte(BYTE TestChar) { return sj::IsLeadByte(TestChar) ? TRUE : FALSE; }
BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar) {
    // For every other code page the answer is FALSE, whatever the byte.
    return IsShiftJisPage(CodePage) && sj::IsLeadByte(TestChar) ? TRUE : FALSE;
}

LPSTR CharNext(LPCSTR lpsz) {
    if (lpsz == nullptr) return nullptr;
    // Stays on the terminator, so repeated calls cannot leave the string.
    if (*lpsz == '\0') return const_cast<LPSTR>(lpsz);
    // The second byte joins the view only if it is not the terminator; a lead byte directly before
    // the NUL thus counts as one byte.
    std::string_view s(lpsz, lpsz[1] == '\0' ? 1 : 2);
    return const_cast<LPSTR>(lpsz + sj::CharLength(s, 0));
}

LPSTR CharPrev(LPCSTR lpszStart, LPCSTR lpszCurrent) {
    // At or before the start there is no earlier character, and the start itself is returned.
    if (lpszStart == nullptr || lpszCurrent <= lpszStart) return const_cast<LPSTR>(lpszStart);
    std::string_view s(lpszStart, static_cast<size_t>(lpszCurrent - lpszStart));
    return const_cast<LPSTR>(lpszStart + sj::PrevChar(s, s.size()));
}

// --- conversions between code pages and UTF-16 ---------------------------------
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        WCHAR* lpWideCharStr, int cchWideChar) {
    // A length of 0 is an error, whereas a negative one means NUL-terminated. A cchWideChar of 0
    // asks for the size and needs no output buffer.
    if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cchWideChar < 0 ||
        (cchWideChar > 0 && lpWideCharStr == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    sj::Encoding from;
    if (IsShiftJisPage(CodePage))
        from = sj::Encoding::Cp932;
    else if (CodePage == CP_UTF8)
        from = sj::Encoding::Utf8;
    else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With a negative length the terminator is converted and counted too: "AB" gives len 3 and a
    // result of 3. With an explicit length no terminator is added.
    size_t len = cbMultiByte < 0 ? std::strlen(lpMultiByteStr) + 1 : static_cast<size_t>(cbMultiByte);
    std::string_view in(lpMultiByteStr, len);
    std::string bytes;
    if (dwFlags & MB_ERR_INVALID_CHARS) {
        // The flag makes invalid input an error; otherwise the lossy conversion below always goes
        // on to produce output.
        if (!sj::Convert(from, sj::Encoding::Utf16, in, bytes)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else {
        bytes = sj::ConvertLossy(from, sj::Encoding::Utf16, in);
    }
    int units = static_cast<int>(bytes.size() / 2);
    // The size query returns the number of 16-bit units needed, not bytes.
    if (cchWideChar == 0) return units;
    // The size is checked before copying, so a buffer that is too small is left unwritten instead
    // of partly filled.
    if (units > cchWideChar) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpWideCharStr, bytes.data(), bytes.size());
    return units;
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, const WCHAR* lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
    if (lpWideCharStr == nullptr || cchWideChar == 0 || cbMultiByte < 0 ||
        (cbMultiByte > 0 && lpMultiByteStr == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    sj::Encoding to;
    if (IsShiftJisPage(CodePage))
        to = sj::Encoding::Cp932;
    else if (CodePage == CP_UTF8)
        to = sj::Encoding::Utf8;
    else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A negative count includes the terminator, as in the opposite direction. The count is in
    // 16-bit units, hence the doubling for the byte view.
    size_t units = cchWideChar < 0 ? std::char_traits<char16_t>::length(lpWideCharStr) + 1
                                   : static_cast<size_t>(cchWideChar);
    std::string_view in(reinterpret_cast<const char*>(lpWideCharStr), units * 2);
    std::string out;
    size_t replaced = 0;
    // The strict path applies to UTF-8 alone; with a Shift-JIS target the flag has no effect and
    // replacement is used.
    if (to == sj::Encoding::Utf8 && (dwFlags & WC_ERR_INVALID_CHARS)) {
        if (!sj::Convert(sj::Encoding::Utf16, to, in, out)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else {
        std::string_view fallback =
            to == sj::Encoding::Utf8 ? std::string_view("\xEF\xBF\xBD") : std::string_view("?");
        // The caller's character is considered only for Shift-JIS, and an empty one leaves "?" in
        // force.
        if (to == sj::Encoding::Cp932 && lpDefaultChar && *lpDefaultChar)
            fallback = sj::Cut(lpDefaultChar, 2);
        out = WithDefaultChar(in, to, fallback, replaced);
    }
    // Set before the size is looked at, so a size query or a buffer that is too small still
    // reports replacements. The strict path leaves replaced at 0 and reports FALSE.
    if (lpUsedDefaultChar) *lpUsedDefaultChar = replaced > 0 ? TRUE : FALSE;
    int bytes = static_cast<int>(out.size());
    if (cbMultiByte == 0) return bytes;
    if (bytes > cbMultiByte) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpMultiByteStr, out.data(), out.size());
    return bytes;
}

// --- multibyte run-time functions ---------------------------------------------
int _ismbblead(unsigned int c) { return c <= 0xFF && sj::IsLeadByte(static_cast<unsigned char>(c)) ? 1 : 0; }
int _ismbbtrail(unsigned int c) {
    return c <= 0xFF && sj::IsTrailByte(static_cast<unsigned char>(c)) ? 1 : 0;
}

int _ismbslead(const unsigned char* str, const unsigned char* current) {
    if (str == nullptr || current == nullptr || current < str) return 0;
    std::string_view s = View(str);
    size_t pos = static_cast<size_t>(current - str);
    if (pos >= s.size()) return 0;
    // The byte's value is not enough: it must begin a character and have a valid trail byte behind
    // it. True is -1 here, not 1.
    return sj::IsCharBoundary(s, pos) && sj::CharLength(s, pos) == 2 ? -1 : 0;
}

int _ismbstrail(const unsigned char* str, const unsigned char* current) {
    if (str == nullptr || current == nullptr || current < str) return 0;
    std::string_view s = View(str);
    size_t pos = static_cast<size_t>(current - str);
    return sj::IsTrailAt(s, pos) ? -1 : 0;
}

size_t _mbclen(const unsigned char* c) {
    // Null and the terminator both count as length 1, never 0.
    if (c == nullptr || *c == 0) return 1;
    return sj::CharLength(std::string_view(reinterpret_cast<const char*>(c), c[1] ? 2 : 1), 0);
}

unsigned char* _mbsinc(const unsigned char* current) {
    if (current == nullptr) return nullptr;
    // Moves one byte even at the terminator, unlike CharNext, so a loop has to test for NUL before
    // stepping.
    return At(current, _mbclen(current));
}

unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current) {
    // At the start there is nothing before current, and the result is null, whereas CharPrev
    // returns the start.
    if (start == nullptr || current == nullptr || current <= start) return nullptr;
    std::string_view s(reinterpret_cast<const char*>(start), static_cast<size_t>(current - start));
    return At(start, sj::PrevChar(s, s.size()));
}

size_t _mbslen(const unsigned char* str) { return sj::CharCount(View(str)); }
size_t _mbsnbcnt(const unsigned char* str, size_t nChars) { return sj::BytesOfChars(View(str), nChars); }

size_t _mbsnccnt(const unsigned char* str, size_t nBytes) {
    std::string_view s = View(str);
    // Counts only characters that fit completely: for 83 5C 41, nBytes of 1, 2 and 3 give 0, 1 and
    // 2.
    return sj::CharCount(s.substr(0, sj::CutLength(s, nBytes)));
}

unsigned char* _mbschr(const unsigned char* str, unsigned int c) {
    if (str == nullptr) return nullptr;
    std::string_view s = View(str);
    // Searching for 0 finds the terminator, which lies outside the view and so needs its own case.
    if (c == 0) return At(str, s.size());
    size_t pos = FindValue(s, c, false);
    return pos == sj::npos ? nullptr : At(str, pos);
}

unsigned char* _mbsrchr(const unsigned char* str, unsigned int c) {
    if (str == nullptr) return nullptr;
    std::string_view s = View(str);
    if (c == 0) return At(str, s.size());
    size_t pos = FindValue(s, c, true);
    return pos == sj::npos ? nullptr : At(str, pos);
}

unsigned char* _mbsstr(const unsigned char* str, const unsigned char* sub) {
    if (str == nullptr) return nullptr;
    // An empty or null sub matches at 0, which returns str itself.
    size_t pos = sj::FindString(View(str), View(sub));
    return pos == sj::npos ? nullptr : At(str, pos);
}

// Null compares as an empty string, and bytes compare as unsigned values without regard to
// character boundaries.
int _mbscmp(const unsigned char* a, const unsigned char* b) { return Sign(View(a).compare(View(b))); }
int _mbsicmp(const unsigned char* a, const unsigned char* b) { return sj::CompareNoCase(View(a), View(b)); }

unsigned char* _mbsupr(unsigned char* str) {
    if (str) sj::MakeUpper(reinterpret_cast<char*>(str), View(str).size());
    return str;
}

unsigned char* _mbslwr(unsigned char* str) {
    if (str) sj::MakeLower(reinterpret_cast<char*>(str), View(str).size());
    return str;
}

// --- kernel string functions ------------------------------------------------------
int lstrlen(LPCSTR lpString) { return static_cast<int>(View(lpString).size()); }

LPSTR lstrcpy(LPSTR lpString1, LPCSTR lpString2) {
    if (lpString1 == nullptr) return nullptr;
    std::string_view src = View(lpString2);
    // memmove allows the two strings to overlap. The destination needs src.size() + 1 bytes, which
    // cannot be checked here.
    std::memmove(lpString1, src.data(), src.size());
    lpString1[src.size()] = '\0';
    return lpString1;
}

LPSTR lstrcpyn(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
    // With no room even for a terminator nothing is written, and the pointer comes back as it was.
    if (lpString1 == nullptr || iMaxLength <= 0) return lpString1 ? lpString1 : nullptr;
    std::string_view src = View(lpString2);
    // iMaxLength includes the terminator. For 83 5C 83 5C and a limit of 4, 3 bytes remain, the
    // cut gives 2, and the second character is dropped whole.
    size_t n = sj::CutLength(src, static_cast<size_t>(iMaxLength - 1));
    std::memmove(lpString1, src.data(), n);
    lpString1[n] = '\0';
    return lpString1;
}

LPSTR lstrcat(LPSTR lpString1, LPCSTR lpString2) {
    if (lpString1 == nullptr) return nullptr;
    // The source length is fixed before the copy overwrites the old terminator, so a string can be
    // appended to itself.
    std::string_view src = View(lpString2);
    char* end = lpString1 + std::strlen(lpString1);
    std::memmove(end, src.data(), src.size());
    end[src.size()] = '\0';
    return lpString1;
}

int lstrcmp(LPCSTR lpString1, LPCSTR lpString2) { return Sign(View(lpString1).compare(View(lpString2))); }
int lstrcmpi(LPCSTR lpString1, LPCSTR lpString2) {
    return sj::CompareNoCase(View(lpString1), View(lpString2));
}

int wvsprintf(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
    if (lpOut == nullptr || lpFmt == nullptr) return 0;
    // Counts text bytes without the terminator, so lpOut may receive up to 1025 bytes.
    constexpr size_t kLimit = 1024;
    // One byte beyond the limit is kept, so that the cut sees whether the
    // last byte within it starts a double-byte character.
    char buf[kLimit + 2];
    int n = std::vsnprintf(buf, sizeof buf, lpFmt, arglist);
    if (n < 0) {
        lpOut[0] = '\0';
        return 0;
    }
    // n is the length the full text would have and can exceed what buf holds. For n = 3000 the
    // view has 1025 bytes and the cut gives 1024, or 1023 if a double-byte character starts at
    // offset 1023.
    size_t len = sj::CutLength(std::string_view(buf, std::min(static_cast<size_t>(n), kLimit + 1)), kLimit);
    std::memcpy(lpOut, buf, len);
    lpOut[len] = '\0';
    // Returns the bytes actually stored after the cut, not the full length from vsnprintf.
    return static_cast<int>(len);
}

int wsprintf(LPSTR lpOut, LPCSTR lpFmt, ...) {
    va_list args;
    va_start(args, lpFmt);
    int n = wvsprintf(lpOut, lpFmt, args);
    va_end(args);
    return n;
}
