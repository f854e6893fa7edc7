// CString over std::string. Positions and lengths count bytes; searching,
// trimming, case changes and reversal walk Shift-JIS characters so that the
// trail byte of a double-byte character is never taken for an ASCII one.
#include "plat/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "plat/resource.h"
#include "plat/sjis.h"

namespace sj = plat::sjis;

namespace {
// Keeps the text as bytes in m_data and gives it the interface of a C++ string class that takes C
// string pointers. Simple edits work on m_data directly, while operations that must know where
// characters begin call the sj helpers, which report a position as size_t or npos; ToInt turns
// that into an int or -1. Incoming pointers pass through View in most methods, so null acts as an
// empty string. Indexes are clamped or checked before they are cast to size_t. GetBuffer lends out
// the storage for direct writing, and ReleaseBuffer must follow to set the real length.
constexpr std::string_view kWhiteSpace(" \t\r\n\v\f");

std::string_view View(const char* psz) { return psz ? std::string_view(psz) : std::string_view(); }
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
// Callers test for -1, so npos has to be caught before the cast.
int ToInt(size_t n) { return n == sj::npos ? -1 : static_cast<int>(n); }

// Byte length of the leading run of characters for which pred holds.
template <class Pred>
size_t LeadingRun(std::string_view s, Pred pred) {
    // pred receives the byte position of a character, not the character itself, and that position
    // is a character boundary as long as the walk starts at 0.
    size_t i = 0;
    while (i < s.size() && pred(i)) i = sj::NextChar(s, i);
    return i;
}

// Byte length of s without its trailing run of characters for which pred
// holds (found walking forward: the only safe direction).
template <class Pred>
size_t WithoutTrailingRun(std::string_view s, Pred pred) {
    // Holds the end of the last character that must stay. For "a b  " and a blank it becomes 1,
    // then 3, and the two last blanks leave it at 3. If every character matches it stays 0 and the
    // whole text goes.
    size_t keep = 0;
    for (size_t i = 0; i < s.size(); i = sj::NextChar(s, i)) {
        if (!pred(i)) keep = sj::NextChar(s, i);
    }
    return keep;
}

// The length test rejects a double-byte character whose lead byte equals ch. The caller must pass
// a character boundary below s.size(), since s[i] is read unchecked.
bool IsSingle(std::string_view s, size_t i, char ch) { return s[i] == ch && sj::CharLength(s, i) == 1; }
}  // namespace

// --- construction ---------------------------------------------------------------
CString::CString() = default;
CString::CString(const CString& other) : m_data(other.m_data) {}
// A moved-from std::string is valid but its content is unspecified; clearing it guarantees that
// the source is empty afterwards.
CString::CString(CString&& other) noexcept : m_data(std::move(other.m_data)) { other.m_data.clear(); }
CString::CString(const char* psz) : m_data(View(psz)) {}
// Takes exactly nLength bytes, NULs included, unlike the constructor that stops at the terminator.
// A null pointer or a length of zero or less gives an empty string.
CString::CString(const char* pch, int nLength) {
    if (pch && nLength > 0) m_data.assign(pch, static_cast<size_t>(nLength));
}
CString::CString(char ch, int nRepeat) {
    if (nRepeat > 0) m_data.assign(static_cast<size_t>(nRepeat), ch);
}
CString::CString(const unsigned char* psz) : CString(reinterpret_cast<const char*>(psz)) {}
CString::CString(std::string_view sv) : m_data(sv) {}
CString::~CString() = default;

CString& CString::operator=(const CString& other) {
    if (this != &other) m_data = other.m_data;
    // Assigning another CString also ends a buffer loan begun by GetBuffer, even on
    // self-assignment; a pointer obtained earlier must not be used any more.
    m_bufferOut = false;
    return *this;
}
CString& CString::operator=(CString&& other) noexcept {
    // Without this test a self-move would reach the clear() below and lose the text.
    if (this != &other) {
        m_data = std::move(other.m_data);
        other.m_data.clear();
    }
    m_bufferOut = false;
    return *this;
}
CString& CString::operator=(const char* psz) {
    m_data.assign(View(psz));  // psz may point into this string
    return *this;
}
CString& CString::operator=(char ch) {
    m_data.assign(1, ch);
    return *this;
}
CString& CString::operator=(const unsigned char* psz) { return *this = reinterpret_cast<const char*>(psz); }

// --- size and access ---------------------------------------------------------------
int CString::GetLength() const { return static_cast<int>(m_data.size()); }
BOOL CString::IsEmpty() const { return m_data.empty() ? TRUE : FALSE; }
void CString::Empty() { m_data.clear(); }
// Any index outside the text yields NUL, so a loop that reads up to and including GetLength() sees
// a terminator there.
char CString::GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetLength() ? m_data[static_cast<size_t>(nIndex)] : '\0';
}
// An index outside the text is ignored; the string never grows here. A single byte is stored, so
// changing a double-byte character takes two calls.
void CString::SetAt(int nIndex, char ch) {
    if (nIndex >= 0 && nIndex < GetLength()) m_data[static_cast<size_t>(nIndex)] = ch;
}
char CString::operator[](int nIndex) const { return GetAt(nIndex); }
// The pointer refers to the string's own storage and is good only until the next change to this
// object.
CString::operator const char*() const { return m_data.c_str(); }
const char* CString::c_str() const { return m_data.c_str(); }
const std::string& CString::str() const { return m_data; }

// --- concatenation -------------------------------------------------------------------
const CString& CString::operator+=(const CString& s) {
    m_data += s.m_data;
    return *this;
}
const CString& CString::operator+=(const char* psz) {
    // Appends up to the first NUL of psz, and nothing for null; the overload for CString appends
    // every byte, embedded NULs included.
    m_data.append(View(psz));
    return *this;
}
const CString& CString::operator+=(char ch) {
    m_data.push_back(ch);
    return *this;
}
CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, const char* b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const char* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char ch) {
    CString r(a);
    r += ch;
    return r;
}
CString operator+(char ch, const CString& a) {
    CString r(ch);
    r += a;
    return r;
}

// --- comparison --------------------------------------------------------------------
// As the C string functions do, comparisons stop at the first NUL.
int CString::Compare(const char* psz) const { return Sign(std::strcmp(m_data.c_str(), psz ? psz : "")); }
int CString::CompareNoCase(const char* psz) const {
    // Going through c_str() cuts this string at its first NUL; passing m_data itself would compare
    // the bytes behind it too.
    return sj::CompareNoCase(View(m_data.c_str()), View(psz));
}
// Collation uses no locale: the order is plain byte order, the same as Compare.
int CString::Collate(const char* psz) const { return Compare(psz); }
int CString::CollateNoCase(const char* psz) const { return CompareNoCase(psz); }

// --- extraction ------------------------------------------------------------------------
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - std::max(nFirst, 0)); }

CString CString::Mid(int nFirst, int nCount) const {
    const int len = GetLength();
    // nFirst must be clamped first: it makes len - nFirst zero or more, and std::clamp requires an
    // upper bound not below the lower one. With "abcdef", Mid(4, 5) keeps nFirst at 4, reduces
    // nCount to 2 and returns "ef". Since nFirst + nCount is never formed, a huge count cannot
    // overflow.
    nFirst = std::clamp(nFirst, 0, len);
    nCount = std::clamp(nCount, 0, len - nFirst);
    return CString(std::string_view(m_data).substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::Left(int nCount) const {
    nCount = std::clamp(nCount, 0, GetLength());
    return CString(std::string_view(m_data).substr(0, static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const {
    nCount = std::clamp(nCount, 0, GetLength());
    return CString(std::string_view(m_data).substr(m_data.size() - static_cast<size_t>(nCount)));
}

CString CString::SpanIncluding(const char* lpszCharSet) const {
    // The span ends on a character boundary, so Left never splits a character here. An empty or
    // null set matches nothing and gives an empty result.
    return Left(static_cast<int>(sj::SpanIncluding(m_data, View(lpszCharSet))));
}

CString CString::SpanExcluding(const char* lpszCharSet) const {
    // With an empty or null set no character stops the span, so the whole string comes back.
    return Left(static_cast<int>(sj::SpanExcluding(m_data, View(lpszCharSet))));
}

// --- changes ---------------------------------------------------------------------------
void CString::MakeUpper() { sj::MakeUpper(m_data); }
void CString::MakeLower() { sj::MakeLower(m_data); }
void CString::MakeReverse() { m_data = sj::Reverse(m_data); }

int CString::Replace(char chOld, char chNew) {
    // Equal characters would change nothing, so the result is 0 even when chOld occurs in the
    // text.
    if (chOld == chNew) return 0;
    int count = 0;
    for (size_t i = 0; i < m_data.size(); i = sj::NextChar(m_data, i)) {
        // Replacing a backslash (0x5C) leaves the pair 0x83 0x5C alone, because the walk never
        // stops on its second byte.
        if (IsSingle(m_data, i, chOld)) {
            m_data[i] = chNew;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* lpszOld, const char* lpszNew) {
    const std::string oldText(View(lpszOld));  // copies: either may point into this string
    const std::string newText(View(lpszNew));
    // An empty pattern would match at from without moving it forward, and the loop below would
    // never end.
    if (oldText.empty()) return 0;
    std::string result;
    int count = 0;
    size_t from = 0;
    // The search resumes behind the matched text in the unchanged m_data, so inserted text is
    // never searched again. Replacing "a" by "aa" in "aba" finds positions 0 and 2, gives "aabaa"
    // and returns 2.
    for (size_t pos; (pos = sj::FindString(m_data, oldText, from)) != sj::npos; from = pos + oldText.size()) {
        result.append(m_data, from, pos - from);
        result += newText;
        ++count;
    }
    if (count > 0) {
        // Adds what follows the last match; from may equal the size, in which case nothing is
        // added.
        result.append(m_data, from, std::string::npos);
        m_data.swap(result);
    }
    return count;
}

int CString::Remove(char ch) {
    std::string result;
    int count = 0;
    for (size_t i = 0; i < m_data.size(); i = sj::NextChar(m_data, i)) {
        if (IsSingle(m_data, i, ch))
            ++count;
        else
            result.append(m_data, i, sj::CharLength(m_data, i));
    }
    if (count > 0) m_data.swap(result);
    return count;
}

int CString::Insert(int nIndex, char ch) {
    nIndex = std::clamp(nIndex, 0, GetLength());
    m_data.insert(static_cast<size_t>(nIndex), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, const char* psz) {
    nIndex = std::clamp(nIndex, 0, GetLength());
    // The temporary std::string separates the inserted text from m_data, so psz may point into
    // this string. Null inserts nothing, and the unchanged length is returned.
    m_data.insert(static_cast<size_t>(nIndex), std::string(View(psz)));
    return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
    // A negative index becomes 0 without shortening nCount.
    nIndex = std::max(nIndex, 0);
    if (nCount > 0 && nIndex < GetLength()) {
        // The count is limited to what lies behind nIndex: Delete(4, 10) on "abcdef" removes
        // min(10, 2) = 2 bytes and returns 4.
        m_data.erase(static_cast<size_t>(nIndex),
                     static_cast<size_t>(std::min(nCount, GetLength() - nIndex)));
    }
    return GetLength();
}

// data() can serve as a C string only because kWhiteSpace views a whole literal, whose terminator
// follows directly. A view of part of a text would not do.
void CString::TrimLeft() { TrimLeft(kWhiteSpace.data()); }
void CString::TrimLeft(char chTarget) {
    const std::string_view s = m_data;
    // s views m_data itself; the run is fully measured before erase changes the storage, and s is
    // not used afterwards.
    m_data.erase(0, LeadingRun(s, [&](size_t i) { return IsSingle(s, i, chTarget); }));
}
void CString::TrimLeft(const char* lpszTargets) {
    const std::string targets(View(lpszTargets));
    const std::string_view s = m_data;
    m_data.erase(0, LeadingRun(s, [&](size_t i) { return sj::CharInSet(s, i, targets); }));
}
void CString::TrimRight() { TrimRight(kWhiteSpace.data()); }
void CString::TrimRight(char chTarget) {
    const std::string_view s = m_data;
    m_data.resize(WithoutTrailingRun(s, [&](size_t i) { return IsSingle(s, i, chTarget); }));
}
void CString::TrimRight(const char* lpszTargets) {
    const std::string targets(View(lpszTargets));
    const std::string_view s = m_data;
    m_data.resize(WithoutTrailingRun(s, [&](size_t i) { return sj::CharInSet(s, i, targets); }));
}
void CString::Trim() {
    // Cutting the end first leaves fewer bytes for TrimLeft to shift forward.
    TrimRight();
    TrimLeft();
}

// --- searching ---------------------------------------------------------------------------
int CString::Find(char ch) const { return Find(ch, 0); }
int CString::Find(char ch, int nStart) const {
    // No character can be found at the end, so nStart equal to the length already fails, unlike in
    // the substring search.
    if (nStart >= GetLength()) return -1;
    return ToInt(sj::FindChar(m_data, ch, static_cast<size_t>(std::max(nStart, 0))));
}
int CString::Find(const char* lpszSub) const { return Find(lpszSub, 0); }
int CString::Find(const char* lpszSub, int nStart) const {
    // The end itself is a valid start, because an empty or null lpszSub matches there: on "abc",
    // Find("", 3) returns 3 and Find("", 4) returns -1.
    if (nStart > GetLength()) return -1;
    return ToInt(sj::FindString(m_data, View(lpszSub), static_cast<size_t>(std::max(nStart, 0))));
}
int CString::ReverseFind(char ch) const { return ToInt(sj::FindLastChar(m_data, ch)); }
int CString::FindOneOf(const char* lpszCharSet) const {
    return ToInt(sj::FindOneOf(m_data, View(lpszCharSet)));
}

// --- formatting ------------------------------------------------------------------------------
void CString::FormatArgs(const char* lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void CString::FormatV(const char* lpszFormat, va_list argList) {
    if (lpszFormat == nullptr) {
        m_data.clear();
        return;
    }
    // Formatted into a separate buffer: the arguments may point into this string.
    char small[512];
    va_list again;
    // The first vsnprintf uses up argList, so a second pass over the arguments needs its own copy,
    // taken beforehand.
    va_copy(again, argList);
    int n = std::vsnprintf(small, sizeof small, lpszFormat, argList);
    std::string out;
    // n excludes the terminator: 511 bytes still fit into small, while 512 take the second pass.
    if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else if (n >= 0) {
        out.resize(static_cast<size_t>(n));
        // For n = 600 the string has 600 bytes and 601 are offered; the last receives the NUL,
        // which falls on the string's own terminator.
        std::vsnprintf(out.data(), out.size() + 1, lpszFormat, again);
    }
    va_end(again);
    // When formatting fails, n is negative and out is still empty, so the string ends up empty
    // instead of keeping its old text.
    m_data.swap(out);
}

std::string CString::LoadFormat(UINT nFormatID) {
    std::string format;
    // A missing entry yields an empty format, with anything the call may have put into it dropped.
    if (!plat::res::LoadStringEntry(nFormatID, format)) format.clear();
    return format;
}

// --- buffer access ----------------------------------------------------------------------------
// The buffer is the string's own storage: its size is the larger of the
// current length and nMinBufLength, and std::string keeps one more byte for
// the terminator, so nMinBufLength + 1 bytes may be written. ReleaseBuffer
// sets the length and restores the terminator.
char* CString::GetBuffer(int nMinBufLength) {
    const size_t want = static_cast<size_t>(std::max(nMinBufLength, 0));
    // Only grows, and keeps the current text. After GetBuffer(10) on "abc" GetLength() reports 10
    // until ReleaseBuffer; the added NULs let ReleaseBuffer(-1) find 3 again if nothing was
    // written.
    if (want > m_data.size()) m_data.resize(want, '\0');
    m_bufferOut = true;
    return m_data.data();
}

char* CString::GetBufferSetLength(int nNewLength) {
    // Unlike GetBuffer this also shortens: the text is cut or padded with NULs to exactly
    // nNewLength bytes, and a negative length counts as 0.
    m_data.resize(static_cast<size_t>(std::max(nNewLength, 0)), '\0');
    m_bufferOut = true;
    return m_data.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    // A negative length means "measure up to the first NUL". The search is bounded by the size, so
    // a buffer filled without a terminator gives its full size; a length given too large is
    // reduced likewise.
    size_t len = nNewLength < 0 ? strnlen(m_data.data(), m_data.size())
                                : std::min(static_cast<size_t>(nNewLength), m_data.size());
    m_data.resize(len);
    // When len equals the present size, resize has nothing to change, yet the caller may have
    // overwritten the byte behind the text; it is therefore set explicitly.
    m_data.data()[len] = '\0';
    m_bufferOut = false;
}

char* CString::LockBuffer() { return GetBuffer(0); }
// Does not measure the text again: the length stays what it was when the buffer was locked.
void CString::UnlockBuffer() { m_bufferOut = false; }
void CString::FreeExtra() { m_data.shrink_to_fit(); }
void CString::Preallocate(int nLength) {
    if (nLength > 0) m_data.reserve(static_cast<size_t>(nLength));
}

// --- resources -----------------------------------------------------------------------------------
BOOL CString::LoadString(UINT nID) {
    std::string text;
    // Loading goes into a local string, so a failure leaves the current text untouched.
    if (!plat::res::LoadStringEntry(nID, text)) return FALSE;
    m_data.swap(text);
    return TRUE;
}

// --- conversions at the edges ---------------------------------------------------------------------
// The edges show and log text, so a byte that is not valid Shift-JIS becomes
// U+FFFD and a character without a Shift-JIS equivalent becomes "?"; callers
// that must reject such text use plat::sjis::Convert.
std::string CString::ToUtf8() const { return sj::ToUtf8Lossy(m_data); }
CString CString::FromUtf8(std::string_view utf8) {
    // The explicit view selects the constructor that copies all bytes, including NULs; a temporary
    // result lives until the end of this expression, long enough for that copy.
    return CString(std::string_view(sj::FromUtf8Lossy(utf8)));
}
std::u16string CString::ToUtf16() const { return sj::ToUtf16Lossy(m_data); }
CString CString::FromUtf16(std::u16string_view utf16) {
    return CString(std::string_view(sj::FromUtf16Lossy(utf16)));
}

CString SJ(const char* utf8) { return CString::FromUtf8(View(utf8)); }

// --- comparison operators ---------------------------------------------------------------------------
// Between two CStrings every byte counts (as the hash does); against a C
// string the comparison stops at the first NUL.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
// A CString holding the bytes 'a', NUL, 'b' equals the C string "a" here, but differs from a
// CString holding "a".
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
// The remaining orderings derive from operator< on the full bytes, so they stay consistent with
// each other and with equality of two CStrings.
bool operator>(const CString& a, const CString& b) { return b < a; }
bool operator<=(const CString& a, const CString& b) { return !(b < a); }
bool operator>=(const CString& a, const CString& b) { return !(a < b); }
