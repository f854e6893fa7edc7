// CFile, CFileStatus and CFileException over the kernel's file calls.
#include "plat/file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "kernel_internal.h"
#include "plat/sjis.h"

IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)

// --- CFileException -------------------------------------------------------------

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}

// Several system codes share one cause, so the exact code survives only in m_lOsError. Codes not
// listed become genericException.
int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
    case ERROR_SUCCESS: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_WRITE_PROTECT:
    case ERROR_INVALID_ACCESS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_NO_MORE_FILES: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_NOT_READY: return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
    }
}

// Goes through the system error code, so that errno values and system errors share one table of
// causes.
int CFileException::ErrnoToException(int nErrno) {
    return OsErrorToException(static_cast<LONG>(plat::ErrorFromErrno(nErrno)));
}

// The exception is thrown as a pointer to a heap object, as is usual in MFC, so the handler that
// finally catches it has to delete it.
void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName) {
    throw new CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno(int nErrno, LPCSTR lpszFileName) {
    throw new CFileException(ErrnoToException(nErrno), static_cast<LONG>(plat::ErrorFromErrno(nErrno)),
                             lpszFileName);
}

// Fills the caller's buffer with a message for the cause, with the file's name put in. The help
// context is set to 0 even when the buffer is unusable and the result is FALSE.
BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0) return FALSE;
    // Indexed by m_cause, so the texts must keep the order of the cause constants, from none to
    // endOfFile.
    static const char* const kTexts[] = {
        "エラーは発生していません。",
        "%s で不明なエラーが発生しました。",
        "%s が見つかりません。",
        "%s のパスの一部が正しくありません。",
        "開いているファイルが多すぎるため、%s を開けません。",
        "%s へのアクセスが拒否されました。",
        "%s の操作に無効なファイル ハンドルが使われました。",
        "現在のフォルダは削除できません (%s)。",
        "フォルダがいっぱいのため、%s を作成できません。",
        "%s の読み書き位置を設定できません。",
        "%s の読み書き中に入出力エラーが発生しました。",
        "%s は他のプログラムが使用中です。",
        "%s のロックされた領域にアクセスしようとしました。",
        "%s の書き込み中にディスクがいっぱいになりました。",
        "%s の終わりを越えて読み込もうとしました。",
    };
    // m_cause may hold any int; a value outside the table is shown as the generic error instead of
    // being used as an index.
    int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
    CString name = m_strFileName.IsEmpty() ? SJ("ファイル") : CString(plat::ShownPath(static_cast<LPCTSTR>(m_strFileName)).c_str());
    CString text;
    text.Format(static_cast<const char*>(SJ(kTexts[cause])), static_cast<const char*>(name));
    // One byte is kept for the terminator. The cut is made by the Shift-JIS routine, since a plain
    // byte count could split a two-byte character.
    size_t cut = plat::sjis::CutLength(text.str(), nMaxError - 1);
    std::memcpy(lpszError, text.c_str(), cut);
    lpszError[cut] = '\0';
    return TRUE;
}

// Takes the cause as given instead of deriving it from lOsError, so the caller has to pass a
// matching pair.
void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
    throw new CFileException(cause, lOsError, lpszFileName);
}

// --- CFile ------------------------------------------------------------------------

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// Wraps a handle without taking it over: the destructor leaves it open. Close and Abort do close
// it, though, as they do not look at m_bCloseOnDelete.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {
    // Open fills this local object, and its contents are copied to a heap exception, because the
    // local one is gone once the constructor is left.
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
    // A failing CloseHandle goes unnoticed here; code that needs to know calls Close, which
    // throws.
    if (m_hFile != hFileNull && m_bCloseOnDelete) CloseHandle(m_hFile);
}

void CFile::ThrowLastError() const {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

// Translates the MFC flags into CreateFileA arguments. Failures are reported through the result,
// pError if given, and the last error, not by an exception. A file still open in this object is
// closed first, even if the new open then fails.
BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    if (m_hFile != hFileNull) Abort();
    auto fail = [&](DWORD code) {
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(static_cast<LONG>(code));
            pError->m_lOsError = static_cast<LONG>(code);
            pError->m_strFileName = lpszFileName;
        }
        // Set last, so that filling in pError cannot disturb the code the caller reads.
        SetLastError(code);
        return FALSE;
    };
    DWORD access;
    // The access mode is a number in the low two bits, not a set of flags, so it is compared as a
    // whole; a value that matches none of the three modes is refused.
    switch (nOpenFlags & 0x3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    case modeReadWrite: access = GENERIC_READ | GENERIC_WRITE; break;
    default: return fail(ERROR_INVALID_PARAMETER);
    }
    DWORD share;
    // The MFC flags say what others are denied, the FILE_SHARE_ bits what they are allowed, so the
    // sense turns round: shareDenyWrite becomes FILE_SHARE_READ.
    switch (nOpenFlags & 0x70) {
    case shareCompat:
    case shareExclusive: share = 0; break;
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: return fail(ERROR_INVALID_PARAMETER);
    }
    DWORD disposition = OPEN_EXISTING;
    // modeCreate alone empties an existing file; with modeNoTruncate the file keeps its contents
    // and is created only if absent. Without modeCreate the file has to exist, and modeNoTruncate
    // has no effect.
    if (nOpenFlags & modeCreate) disposition = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;

    char full[MAX_PATH * 2];
    DWORD n = lpszFileName ? GetFullPathNameA(lpszFileName, sizeof full, full, nullptr) : 0;
    // The full path is kept, so that the name still fits after a change of the current folder.
    // GetFullPathNameA returns 0 on failure and the needed size if the buffer is too small; in
    // both cases the name is stored as given.
    m_strFileName = (n > 0 && n < sizeof full) ? CString(full) : CString(lpszFileName);

    HANDLE h = CreateFileA(lpszFileName, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Fetched before anything else runs that might change the last error.
        DWORD code = GetLastError();
        m_strFileName.Empty();
        return fail(code);
    }
    m_hFile = h;
    // A handle opened here belongs to the object, so the destructor closes it.
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// May return fewer bytes than asked for; 0 for a non-zero nCount means the end of the file. Errors
// are thrown. A request for 0 bytes returns before the handle is used.
UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) return 0;
    DWORD read = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &read, nullptr)) ThrowLastError();
    return read;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    DWORD written = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &written, nullptr)) ThrowLastError();
    // A write that succeeds but comes up short is reported as a full disk, so a normal return
    // means that all nCount bytes were accepted.
    if (written != nCount) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

// Returns the new position from the start of the file. The offset may be negative: Seek(-4, end)
// in a 10-byte file returns 6.
ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    LARGE_INTEGER distance, position;
    distance.QuadPart = lOff;
    DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
    // The line above turns every value other than begin and current into FILE_END, so an unknown
    // origin has to be caught before the pointer moves.
    if (nFrom > end) CFileException::ThrowOsError(ERROR_INVALID_PARAMETER, m_strFileName);
    if (!SetFilePointerEx(m_hFile, distance, &position, method)) ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

void CFile::SeekToBegin() { Seek(0, begin); }

ULONGLONG CFile::SeekToEnd() { return Seek(0, end); }

ULONGLONG CFile::GetPosition() const {
    LARGE_INTEGER zero, position;
    zero.QuadPart = 0;
    // A move by 0 from the current place changes nothing and reports the position.
    if (!SetFilePointerEx(m_hFile, zero, &position, FILE_CURRENT)) ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size)) ThrowLastError();
    return static_cast<ULONGLONG>(size.QuadPart);
}

// Cuts or extends the file at dwNewLen. SetEndOfFile works at the file pointer, so the pointer has
// to go there first, and it stays at the new end afterwards.
void CFile::SetLength(ULONGLONG dwNewLen) {
    Seek(static_cast<LONGLONG>(dwNewLen), begin);
    if (!SetEndOfFile(m_hFile)) ThrowLastError();
}

void CFile::Flush() {
    // With no file open this does nothing, while Read and Write pass the handle on and throw if
    // the call fails.
    if (m_hFile == hFileNull) return;
    // A handle without write access has nothing to flush.
    auto file = plat::kernel::Lookup<plat::kernel::FileObject>(m_hFile);
    if (file && !file->canWrite()) return;
    if (!FlushFileBuffers(m_hFile)) ThrowLastError();
}

// Closes the handle and throws if that fails. The object is reset before the throw, so the
// destructor does not close the handle a second time and the object can be opened again.
void CFile::Close() {
    BOOL ok = TRUE;
    DWORD code = 0;
    if (m_hFile != hFileNull) {
        ok = CloseHandle(m_hFile);
        // Read at once, before the string operations below can change it; it is used only if
        // CloseHandle failed.
        code = GetLastError();
    }
    // Copied because the member is emptied before the exception, which carries the name, is built.
    CString name = m_strFileName;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (!ok) CFileException::ThrowOsError(static_cast<LONG>(code), name);
}

// Leaves the object in the same state as Close but ignores a failure, so Open can use it to drop
// the previous file.
void CFile::Abort() {
    if (m_hFile != hFileNull) CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

// Returns what follows the last separator of either kind: "C:\a/b.txt" gives "b.txt". The
// Shift-JIS search is needed because the second byte of a two-byte character can have the value of
// a backslash.
CString CFile::GetFileName() const {
    const std::string& path = m_strFileName.str();
    size_t sep = plat::sjis::FindLastChar(path, '\\');
    size_t slash = plat::sjis::FindLastChar(path, '/');
    // npos is the largest size_t, so a missing slash would win the comparison if it were not ruled
    // out first.
    if (sep == std::string::npos || (slash != std::string::npos && slash > sep)) sep = slash;
    return sep == std::string::npos ? m_strFileName : CString(std::string_view(path).substr(sep + 1));
}

CString CFile::GetFileTitle() const {
    CString name = GetFileName();
    size_t dot = plat::sjis::FindLastChar(name.str(), '.');
    // Only the last extension is dropped: "a.tar.gz" gives "a.tar". A name whose only dot comes
    // first, such as ".profile", is returned whole.
    return dot == std::string::npos || dot == 0 ? name : name.Left(static_cast<int>(dot));
}

CString CFile::GetFilePath() const { return m_strFileName; }

// Changes the stored name only; the open handle stays on its file. The new name then appears in
// exceptions and is the one GetStatus asks for attributes.
void CFile::SetFilePath(LPCSTR lpszNewName) { m_strFileName = lpszNewName; }

namespace {

CTime TimeOf(const FILETIME& ft) {
    int64_t seconds;
    long nanoseconds;
    plat::UnixFromFileTime(ft, seconds, nanoseconds);
    // CTime counts whole seconds, so the fraction is dropped.
    return CTime(static_cast<time_t>(seconds));
}

// Keeps the bits that CFile names and masks out the rest before narrowing to a byte.
// FILE_ATTRIBUTE_NORMAL is among those dropped, so a plain file gives 0.
BYTE AttributeByte(DWORD attributes) {
    return static_cast<BYTE>(
        attributes & (CFile::readOnly | CFile::hidden | CFile::system | CFile::directory | CFile::archive));
}

void CopyName(const CString& name, CFileStatus& status) {
    // The status holds a fixed buffer, so a longer name is shortened, leaving a byte for the
    // terminator.
    size_t cut = plat::sjis::CutLength(name.str(), _MAX_PATH - 1);
    std::memcpy(status.m_szFullName, name.c_str(), cut);
    status.m_szFullName[cut] = '\0';
}

}  // namespace

// Times and size come from the open handle, the attributes from the stored name. If the handle
// cannot be queried, rStatus is left as it was.
BOOL CFile::GetStatus(CFileStatus& rStatus) const {
    FILETIME created, accessed, written;
    LARGE_INTEGER size;
    if (!GetFileTime(m_hFile, &created, &accessed, &written) || !GetFileSizeEx(m_hFile, &size)) return FALSE;
    rStatus.m_ctime = TimeOf(created);
    rStatus.m_atime = TimeOf(accessed);
    rStatus.m_mtime = TimeOf(written);
    rStatus.m_size = size.QuadPart;
    DWORD attributes = m_strFileName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(m_strFileName);
    // A file without a name, or one whose name can no longer be looked up, reports no attributes;
    // the call still succeeds.
    rStatus.m_attribute = attributes == INVALID_FILE_ATTRIBUTES ? 0 : AttributeByte(attributes);
    CopyName(m_strFileName, rStatus);
    return TRUE;
}

BOOL CFile::GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus) {
    char full[MAX_PATH * 2];
    DWORD n = lpszFileName ? GetFullPathNameA(lpszFileName, sizeof full, full, nullptr) : 0;
    // A path that cannot be expanded into the buffer counts as a failure here, and the name in the
    // status is emptied. If the attribute query below fails, rStatus stays untouched.
    if (n == 0 || n >= sizeof full) {
        rStatus.m_szFullName[0] = '\0';
        return FALSE;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(lpszFileName, GetFileExInfoStandard, &data)) return FALSE;
    rStatus.m_ctime = TimeOf(data.ftCreationTime);
    rStatus.m_atime = TimeOf(data.ftLastAccessTime);
    rStatus.m_mtime = TimeOf(data.ftLastWriteTime);
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    rStatus.m_size =
        static_cast<LONGLONG>((static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    rStatus.m_attribute = AttributeByte(data.dwFileAttributes);
    CopyName(CString(full), rStatus);
    return TRUE;
}

// Applies the access and modification times and the read-only flag; the other fields of the status
// are ignored. The times are set first and stay changed if setting the attributes then throws.
void CFile::SetStatus(LPCSTR lpszFileName, const CFileStatus& status) {
    std::string native;
    if (!plat::kernel::NativeFromSystem(lpszFileName, native))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszFileName);
    auto conv = [](const CTime& t) {
        // A CTime of 0 means "not given": UTIME_OMIT tells utimensat to leave that time as it is.
        struct timespec ts = {0, UTIME_OMIT};
        if (t.GetTime() != 0) ts.tv_sec = t.GetTime(), ts.tv_nsec = 0;
        return ts;
    };
    // utimensat expects the access time first and the modification time second.
    struct timespec times[2] = {conv(status.m_atime), conv(status.m_mtime)};
    if (utimensat(AT_FDCWD, native.c_str(), times, 0) != 0)
        CFileException::ThrowOsError(static_cast<LONG>(plat::kernel::PathError(errno, native)), lpszFileName);
    DWORD attributes = status.m_attribute & CFile::readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
    if (!SetFileAttributesA(lpszFileName, attributes))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszFileName);
}

// A failure is reported under the old name, even if the new one caused it.
void CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName) {
    if (!MoveFileA(lpszOldName, lpszNewName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszOldName);
}

void CFile::Remove(LPCSTR lpszFileName) {
    if (!DeleteFileA(lpszFileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszFileName);
}
