// CArchive: the values of Serialize on a file, little-endian, with reads
// bounded by what the file holds.
#include <cstring>
#include <limits>
#include <string>

#include <type_traits>

#include "plat/doc.h"
#include "plat/sjis.h"

// Moves the values of Serialize between memory and a CFile in a fixed little-endian form. The
// typed operators turn values into bytes and go through Write, or through FillExactly and Read on
// the way back, so the checks on direction and on a short file sit in a few places. Failures are
// thrown as CArchiveException pointers. The archive uses the file but does not delete it, and
// after Close or Abort it has no file any more.
IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName ? lpszArchiveName : "") {}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0) return FALSE;
    // The causes fall into three texts: a file that ended early, a format that does not fit, and a
    // general one for the rest.
    UINT id = m_cause == endOfFile ? AFX_IDP_ARCH_ENDOFFILE
              : m_cause == badClass || m_cause == badSchema ? AFX_IDP_ARCH_BADFORMAT
                                                            : AFX_IDP_ARCH_GENERIC;
    CString text;
    AfxFormatString1(text, id, m_strFileName);
    // lstrcpyn cuts the text to the caller's buffer and always ends it with a null.
    lstrcpyn(lpszError, text, static_cast<int>(nMaxError));
    return TRUE;
}

// The exception is thrown as a pointer to a heap object, so whoever catches it and does not pass
// it on must call Delete, as the destructor below does.
void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
    throw new CArchiveException(cause, lpszArchiveName);
}

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf) : m_pFile(pFile), m_nMode(nMode) {
    // Writes go straight to the file, so no buffer of our own is needed.
    (void)nBufSize;
    (void)lpBuf;
}

// An archive that was not closed still flushes what it stored. An exception must not leave a
// destructor, so a failed flush is dropped here; call Close to learn of it.
CArchive::~CArchive() {
    if (!m_closed && m_pFile && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            m_pFile->Flush();
        } catch (CException* e) {
            e->Delete();
        }
    }
}

void CArchive::Flush() {
    if (m_pFile && IsStoring()) m_pFile->Flush();
}

// The flush comes first because it needs m_pFile. If it throws, the archive still counts as open.
void CArchive::Close() {
    Flush();
    m_closed = true;
    m_pFile = nullptr;
}

// Lets go of the file without flushing; the closed flag keeps the destructor from doing it later.
void CArchive::Abort() {
    m_closed = true;
    m_pFile = nullptr;
}

// May return fewer bytes than asked for, and 0 without a file. Callers that need the full count
// use FillExactly.
UINT CArchive::Read(void* lpBuf, UINT nMax) {
    if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly);
    if (!m_pFile || nMax == 0) return 0;
    return m_pFile->Read(lpBuf, nMax);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly);
    if (m_pFile && nMax) m_pFile->Write(lpBuf, nMax);
}

void CArchive::FillExactly(void* lpBuf, UINT nCount) {
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_pFile ? m_pFile->GetFilePath() : CString());
}

// Reads up to and including the next '\n' and drops each '\r', so "ab\r\n" gives "ab". An empty
// line returns TRUE with an empty text; FALSE means there was nothing left to read.
BOOL CArchive::ReadString(CString& rString) {
    std::string line;
    char c = 0;
    bool any = false;
    while (Read(&c, 1) == 1) {
        any = true;
        if (c == '\n') break;
        if (c != '\r') line += c;
    }
    rString = line.c_str();
    return any ? TRUE : FALSE;
}

void CArchive::WriteString(LPCTSTR lpsz) {
    if (lpsz) Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

namespace {
template <typename T>
void PutLE(CArchive& ar, T value) {
    unsigned char bytes[sizeof(T)];
    // Going through the unsigned type of the same width keeps the bit pattern of negative values:
    // short -2 becomes 0xFFFE and is stored as FE FF, on a host of either byte order.
    auto u = static_cast<unsigned long long>(static_cast<std::make_unsigned_t<T>>(value));
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(u >> (8 * i));
    ar.Write(bytes, sizeof(T));
}
template <typename T>
T FromLE(const unsigned char* bytes) {
    unsigned long long u = 0;
    for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<unsigned long long>(bytes[i]) << (8 * i);
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(u));
}
}  // namespace

CArchive& CArchive::operator<<(BYTE by) { return PutLE(*this, by), *this; }
CArchive& CArchive::operator<<(WORD w) { return PutLE(*this, w), *this; }
// The cast fixes the stored size at four bytes, whatever width LONG has on the host.
CArchive& CArchive::operator<<(LONG l) { return PutLE(*this, static_cast<int32_t>(l)), *this; }
CArchive& CArchive::operator<<(DWORD dw) { return PutLE(*this, static_cast<uint32_t>(dw)), *this; }
CArchive& CArchive::operator<<(short s) { return PutLE(*this, s), *this; }
CArchive& CArchive::operator<<(char ch) { return PutLE(*this, static_cast<unsigned char>(ch)), *this; }
CArchive& CArchive::operator<<(double d) {
    uint64_t bits = 0;
    // The bits are copied, not converted, so the value comes back exactly.
    std::memcpy(&bits, &d, sizeof bits);
    return PutLE(*this, bits), *this;
}

// A text: its length as a byte (0xFF: a WORD follows; 0xFFFF: a DWORD), then its bytes.
CArchive& CArchive::operator<<(const CString& str) {
    // A text of 300 bytes is stored as FF 2C 01 and then its bytes. 0xFFFE already takes the long
    // form, so the WORD form ends at 0xFFFD.
    auto n = static_cast<DWORD>(str.GetLength());
    if (n < 0xFF) {
        *this << static_cast<BYTE>(n);
    } else if (n < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << n;
    }
    Write(static_cast<LPCTSTR>(str), n);
    return *this;
}

// The stored type fixes how many bytes are read, separately from the type of the variable. value
// is assigned only after FillExactly succeeds, so a short file leaves it unchanged.
#define QIV_READ_LE(type, stored)                         \
    unsigned char bytes[sizeof(stored)];                  \
    FillExactly(bytes, sizeof(bytes));                    \
    value = static_cast<type>(FromLE<stored>(bytes));     \
    return *this;

CArchive& CArchive::operator>>(BYTE& value) { QIV_READ_LE(BYTE, uint8_t) }
CArchive& CArchive::operator>>(WORD& value) { QIV_READ_LE(WORD, uint16_t) }
CArchive& CArchive::operator>>(LONG& value) { QIV_READ_LE(LONG, int32_t) }
CArchive& CArchive::operator>>(DWORD& value) { QIV_READ_LE(DWORD, uint32_t) }
CArchive& CArchive::operator>>(short& value) { QIV_READ_LE(short, int16_t) }
CArchive& CArchive::operator>>(char& value) { QIV_READ_LE(char, uint8_t) }
#undef QIV_READ_LE

CArchive& CArchive::operator>>(double& d) {
    unsigned char bytes[8];
    FillExactly(bytes, sizeof bytes);
    uint64_t bits = FromLE<uint64_t>(bytes);
    std::memcpy(&d, &bits, sizeof d);
    return *this;
}

CArchive& CArchive::operator>>(CString& str) {
    BYTE b = 0;
    *this >> b;
    DWORD n = b;
    if (b == 0xFF) {
        WORD w = 0;
        *this >> w;
        n = w;
        if (w == 0xFFFF) *this >> n;
    }
    // A length beyond what the file still holds is damage, not a reason to allocate.
    ULONGLONG remaining = 0;
    if (m_pFile) {
        ULONGLONG pos = m_pFile->GetPosition();
        ULONGLONG len = m_pFile->GetLength();
        remaining = len > pos ? len - pos : 0;
    }
    // With 120 bytes left, a stored length of 300 throws here, before any memory is taken for it.
    if (n > remaining) AfxThrowArchiveException(CArchiveException::endOfFile, m_pFile ? m_pFile->GetFilePath() : CString());
    std::string bytes(n, '\0');
    if (n) FillExactly(bytes.data(), n);
    // Built with an explicit length, so the text does not end at the first null byte.
    str = CString(bytes.c_str(), static_cast<int>(n));
    return *this;
}
