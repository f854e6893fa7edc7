// CStdioFile: line reading and writing with text-mode line ends over CFile.
#include <cstring>

#include "plat/file.h"

// Buffers reads from a CFile and converts line ends in text mode, where a line feed is stored as a
// carriage return plus a line feed. Read and both forms of ReadString take their bytes one at a
// time from NextByte, which gets the buffer of raw file bytes refilled when it runs out. Writes
// are not buffered. While unread bytes remain, the handle stands ahead of the position the caller
// sees, so code that writes, seeks or resizes has to call DropBuffer first.
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {
constexpr size_t kBufferSize = 65536;
constexpr int kEndOfFileMark = 0x1A;
}  // namespace

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags) {
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile() = default;

BOOL CStdioFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    // Text mode applies unless typeBinary is given; both mode flags are stripped before
    // CFile::Open gets the rest.
    m_text = (nOpenFlags & typeBinary) == 0;
    return CFile::Open(lpszFileName, nOpenFlags & ~static_cast<UINT>(typeText | typeBinary), pError);
}

bool CStdioFile::Fill() {
    m_buffer.resize(kBufferSize);
    UINT n = CFile::Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    // Shrinking to the bytes that arrived makes size() the end of valid data after a short read.
    m_buffer.resize(n);
    m_pos = 0;
    return n > 0;
}

// Gives the unread part of the buffer back to the file, so that the handle's
// position is the one the caller sees again.
void CStdioFile::DropBuffer() {
    size_t unread = m_buffer.size() - m_pos;
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    if (unread > 0) CFile::Seek(-static_cast<LONGLONG>(unread), current);
}

int CStdioFile::PeekByte() {
    if (m_eof) return -1;
    if (m_pos >= m_buffer.size() && !Fill()) return -1;
    int c = static_cast<unsigned char>(m_buffer[m_pos]);
    // The mark is not consumed: m_pos stays on it, so GetPosition reports its offset.
    return (m_text && c == kEndOfFileMark) ? -1 : c;
}

int CStdioFile::NextByte() {
    int c = PeekByte();
    if (c < 0) {
        if (m_text && m_pos < m_buffer.size()) m_eof = true;  // stopped at the end-of-file mark
        return -1;
    }
    // c is already copied out, so the peek below may refill the buffer when a pair is split across
    // two fills.
    ++m_pos;
    // In text mode a carriage return before a line feed is dropped.
    if (m_text && c == '\r' && PeekByte() == '\n') {
        ++m_pos;
        return '\n';
    }
    return c;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
    char* out = static_cast<char*>(lpBuf);
    UINT n = 0;
    while (n < nCount) {
        int c = NextByte();
        if (c < 0) break;
        out[n++] = static_cast<char>(c);
    }
    return n;
}

LPSTR CStdioFile::ReadString(LPSTR lpsz, UINT nMax) {
    if (lpsz == nullptr || nMax == 0) return nullptr;
    UINT n = 0;
    int c = 0;
    // One byte is kept for the terminator: with nMax 5, "abcdef" gives "abcd" and the next call
    // continues at "ef".
    while (n + 1 < nMax) {
        c = NextByte();
        if (c < 0) break;
        lpsz[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    lpsz[n] = '\0';
    return (n == 0 && c < 0) ? nullptr : lpsz;
}

BOOL CStdioFile::ReadString(CString& rString) {
    std::string line;
    bool any = false;
    for (;;) {
        int c = NextByte();
        if (c < 0) break;
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    rString = CString(std::string_view(line));
    // An empty line still returns TRUE, because its line feed was read; FALSE means that no byte
    // was left.
    return any ? TRUE : FALSE;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
    DropBuffer();
    const char* p = static_cast<const char*>(lpBuf);
    if (!m_text || std::memchr(p, '\n', nCount) == nullptr) {
        CFile::Write(p, nCount);
        return;
    }
    std::string out;
    out.reserve(nCount + nCount / 16 + 2);
    for (UINT i = 0; i < nCount; ++i) {
        // In text mode the three bytes "a\nb" go out as four, "a\r\nb".
        if (p[i] == '\n') out += '\r';
        out += p[i];
    }
    CFile::Write(out.data(), static_cast<UINT>(out.size()));
}

void CStdioFile::WriteString(LPCSTR lpsz) {
    if (lpsz == nullptr) AfxThrowInvalidArgException();
    Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
    DropBuffer();
    return CFile::Seek(lOff, nFrom);
}

// With 10 bytes loaded from the start and 4 consumed, the handle is at 10 and the result is 10 - 6
// = 4.
ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - (m_buffer.size() - m_pos); }

void CStdioFile::SetLength(ULONGLONG dwNewLen) {
    DropBuffer();
    CFile::SetLength(dwNewLen);
}

void CStdioFile::Flush() {
    if (m_hFile != hFileNull) DropBuffer();
    CFile::Flush();
}

void CStdioFile::Close() {
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    CFile::Close();
}

void CStdioFile::Abort() {
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    CFile::Abort();
}
