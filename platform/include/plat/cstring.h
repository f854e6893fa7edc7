// CString: a counted string of Shift-JIS (code page 932) bytes with the class
// library's semantics. Lengths and indexes count bytes; the functions that cut
// or search respect character boundaries where noted.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "plat/types.h"

class CString {
public:
    CString();
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(const char* psz);               // nullptr gives the empty string
    CString(const char* pch, int nLength);  // exactly nLength bytes (may hold NUL)
    CString(char ch, int nRepeat = 1);
    CString(const unsigned char* psz);
    explicit CString(std::string_view sv);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* psz);
    CString& operator=(char ch);
    CString& operator=(const unsigned char* psz);

    // --- size and access -------------------------------------------------------
    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    char operator[](int nIndex) const;
    operator const char*() const;  // always NUL-terminated
    const char* c_str() const;
    const std::string& str() const;

    // --- concatenation ---------------------------------------------------------
    const CString& operator+=(const CString& s);
    const CString& operator+=(const char* psz);
    const CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char ch);
    friend CString operator+(char ch, const CString& a);

    // --- comparison (byte order, as strcmp) --------------------------------------
    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;  // folds single-byte letters only
    int Collate(const char* psz) const;
    int CollateNoCase(const char* psz) const;

    // --- extraction -------------------------------------------------------------
    // Byte positions, clamped to the string as the class library clamps them.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(const char* lpszCharSet) const;
    CString SpanExcluding(const char* lpszCharSet) const;

    // --- changes ----------------------------------------------------------------
    // Letters are changed in single-byte characters only; the trail byte of a
    // double-byte character is never touched.
    void MakeUpper();
    void MakeLower();
    void MakeReverse();                   // reverses characters, not bytes
    int Replace(char chOld, char chNew);  // single-byte characters only
    int Replace(const char* lpszOld, const char* lpszNew);
    int Remove(char ch);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, const char* psz);
    int Delete(int nIndex, int nCount = 1);
    // Trimming removes white space (blank, tab, CR, LF, VT, FF) or the
    // characters of the given set (whole characters: a trail byte never
    // matches); a double-byte blank (0x8140) is not white space.
    void TrimLeft();
    void TrimLeft(char chTarget);
    void TrimLeft(const char* lpszTargets);
    void TrimRight();
    void TrimRight(char chTarget);
    void TrimRight(const char* lpszTargets);
    void Trim();

    // --- searching (character-aware: a trail byte never matches) ---------------
    int Find(char ch) const;
    int Find(char ch, int nStart) const;
    int Find(const char* lpszSub) const;
    int Find(const char* lpszSub, int nStart) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* lpszCharSet) const;

    // --- formatting (printf semantics) ------------------------------------------
    // A CString argument is passed as its text (const char*), so that
    // Format("%s", str) works as the class library's callers write it.
    template <class... Args>
    void Format(const char* lpszFormat, Args&&... args) {
        FormatArgs(lpszFormat, PassArg(std::forward<Args>(args))...);
    }
    // Formats a string-table entry of the current resource chain (the empty
    // string when the entry is absent).
    template <class... Args>
    void Format(UINT nFormatID, Args&&... args) {
        FormatArgs(LoadFormat(nFormatID).c_str(), PassArg(std::forward<Args>(args))...);
    }
    void FormatV(const char* lpszFormat, va_list argList);

    // --- buffer access ------------------------------------------------------------
    // GetBuffer hands out at least nMinBufLength + 1 writable bytes; the length
    // is taken back by ReleaseBuffer (-1 = up to the first NUL).
    char* GetBuffer(int nMinBufLength);
    char* GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    char* LockBuffer();
    void UnlockBuffer();
    void FreeExtra();
    void Preallocate(int nLength);

    // --- resources ----------------------------------------------------------------
    // Loads a string-table entry; FALSE (and the string unchanged) when absent.
    BOOL LoadString(UINT nID);

    // --- conversions at the edges -----------------------------------------------
    // For display and logs: a byte that is not Shift-JIS becomes U+FFFD, a
    // character without a Shift-JIS equivalent becomes "?". Code that must
    // reject such text uses plat::sjis::Convert (plat/sjis.h).
    std::string ToUtf8() const;
    static CString FromUtf8(std::string_view utf8);
    std::u16string ToUtf16() const;
    static CString FromUtf16(std::u16string_view utf16);

private:
    static const char* PassArg(const CString& s) { return s.c_str(); }
    template <class T>
    requires(!std::is_base_of_v<CString, std::remove_cvref_t<T>>) static T&& PassArg(T&& v) {
        static_assert(std::is_trivially_copyable_v<std::decay_t<T>>,
                      "Format takes texts as const char* or CString");
        return std::forward<T>(v);
    }
    void FormatArgs(const char* lpszFormat, ...);
    static std::string LoadFormat(UINT nFormatID);

    std::string m_data;        // bytes; size() is the length
    bool m_bufferOut = false;  // between GetBuffer and ReleaseBuffer
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);

// Hash for unordered containers.
template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

// A Japanese literal written in UTF-8 source, converted once to Shift-JIS.
// The only sanctioned way for UTF-8 source text to reach a CString.
CString SJ(const char* utf8);
