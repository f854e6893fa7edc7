// The class library's files: CFile over the kernel's file handles (with their
// share modes), CStdioFile with text-mode line ends, CFileStatus and
// CFileException.
//
// File names are the system's (Shift-JIS, "\" or "/"). Failures throw a
// CFileException* as the class library does, except Open, which reports
// through the CFileException it is given.
#pragma once

#include "plat/cstring.h"
#include "plat/ctime.h"
#include "plat/kernel.h"
#include "plat/object.h"
#include "plat/types.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszArchiveName = nullptr);

    // The cause for a kernel error code (GetLastError) or an errno value.
    static int OsErrorToException(LONG lOsError);
    static int ErrnoToException(int nErrno);
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCSTR lpszFileName = nullptr);
    [[noreturn]] static void ThrowErrno(int nErrno, LPCSTR lpszFileName = nullptr);

    // A short Japanese description naming the file.
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);

struct CFileStatus {
    CTime m_ctime;         // creation (the last write where the file system keeps no birth time)
    CTime m_mtime;         // last write
    CTime m_atime;         // last access
    LONGLONG m_size = 0;   // bytes
    BYTE m_attribute = 0;  // CFile::Attribute bits
    BYTE m_padding = 0;
    CHAR m_szFullName[_MAX_PATH] = {};  // full path, "\" separators
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    static const HANDLE hFileNull;

    CFile();
    // Wraps a handle the caller opened; it is not closed by the destructor.
    explicit CFile(HANDLE hFile);
    // Opens or throws.
    CFile(LPCSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    // FALSE and *pError filled (when given) on failure; never throws.
    // modeCreate alone truncates an existing file, with modeNoTruncate it
    // keeps it. The share flags map to the kernel's share modes: shareExclusive
    // (and shareCompat) share nothing, shareDenyWrite shares reading,
    // shareDenyRead shares writing, shareDenyNone shares both.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    virtual UINT Read(void* lpBuf, UINT nCount);  // bytes read; 0 at the end
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);  // the new position
    void SeekToBegin();
    ULONGLONG SeekToEnd();
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual void Flush();
    virtual void Close();  // throws when closing fails
    virtual void Abort();  // closes without throwing

    virtual CString GetFileName() const;   // "name.ext"
    virtual CString GetFileTitle() const;  // "name"
    virtual CString GetFilePath() const;   // the full path
    virtual void SetFilePath(LPCSTR lpszNewName);

    BOOL GetStatus(CFileStatus& rStatus) const;
    static BOOL GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus);
    // Sets the times (a zero CTime leaves one alone) and the read-only bit.
    static void SetStatus(LPCSTR lpszFileName, const CFileStatus& status);
    static void Rename(LPCSTR lpszOldName, LPCSTR lpszNewName);
    static void Remove(LPCSTR lpszFileName);

    HANDLE m_hFile;
    BOOL m_bCloseOnDelete;
    CString m_strFileName;

protected:
    [[noreturn]] void ThrowLastError() const;
};

// Text files: in text mode (the default; typeBinary switches it off) a line
// feed is written as carriage return + line feed, a carriage return + line
// feed is read as a line feed, and the byte 0x1A ends the file. Reads are
// buffered; writes go straight to the file.
class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // Reads at most nMax - 1 bytes, up to and including a line feed; nullptr at
    // the end of the file.
    virtual LPSTR ReadString(LPSTR lpsz, UINT nMax);
    // Reads one line without its line feed; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    virtual void WriteString(LPCSTR lpsz);

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    void Flush() override;
    void Close() override;
    void Abort() override;

private:
    // Next raw byte of the file, -1 at its end (or at 0x1A in text mode).
    int NextByte();
    int PeekByte();
    bool Fill();
    void DropBuffer();

    bool m_text = true;
    bool m_eof = false;
    std::string m_buffer;
    size_t m_pos = 0;
};
