// The kernel calls the system's code makes: files and folders, share modes,
// attributes, paths, temporary files, disk space, modules, processes, threads
// and waits, movable memory blocks, the environment and the machine's names.
//
// Paths handed to these calls are the system's own: Shift-JIS bytes with "\"
// or "/" as separators. They are converted to the file system's UTF-8 at this
// edge (plat::ToNativePath), and paths handed back are Shift-JIS with "\"
// separators (plat::FromNativePath), so that the system's code can split them
// at its last backslash as it always has.
//
// Every call sets the thread's last error (GetLastError) on failure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/types.h"

// --- records ------------------------------------------------------------------
typedef size_t SIZE_T;
typedef SIZE_T* PSIZE_T;

union _LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    };
    LONGLONG QuadPart;
};
typedef _LARGE_INTEGER LARGE_INTEGER;
typedef LARGE_INTEGER* PLARGE_INTEGER;
union _ULARGE_INTEGER {
    struct {
        DWORD LowPart;
        DWORD HighPart;
    };
    ULONGLONG QuadPart;
};
typedef _ULARGE_INTEGER ULARGE_INTEGER;
typedef ULARGE_INTEGER* PULARGE_INTEGER;

// Accepted and ignored: files and objects always have the owner's rights.
struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
typedef _SECURITY_ATTRIBUTES SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// Only the offset is used: a read or write with an OVERLAPPED record happens
// at that offset, synchronously.
struct _OVERLAPPED {
    ULONG_PTR Internal;
    ULONG_PTR InternalHigh;
    DWORD Offset;
    DWORD OffsetHigh;
    HANDLE hEvent;
};
typedef _OVERLAPPED OVERLAPPED;
typedef OVERLAPPED* LPOVERLAPPED;

struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
typedef _WIN32_FIND_DATAA WIN32_FIND_DATAA;
typedef WIN32_FIND_DATAA WIN32_FIND_DATA;
typedef WIN32_FIND_DATA* LPWIN32_FIND_DATA;
typedef WIN32_FIND_DATA* LPWIN32_FIND_DATAA;

struct _WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};
typedef _WIN32_FILE_ATTRIBUTE_DATA WIN32_FILE_ATTRIBUTE_DATA;
typedef WIN32_FILE_ATTRIBUTE_DATA* LPWIN32_FILE_ATTRIBUTE_DATA;
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel };

// Of the start-up record only the standard handles (with STARTF_USESTDHANDLES)
// are used; window placement has no meaning for the started program here.
struct _STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
typedef _STARTUPINFOA STARTUPINFOA;
typedef STARTUPINFOA STARTUPINFO;
typedef STARTUPINFOA* LPSTARTUPINFOA;
typedef STARTUPINFOA* LPSTARTUPINFO;

struct _PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;  // waits like the process; close it as well
    DWORD dwProcessId;
    DWORD dwThreadId;
};
typedef _PROCESS_INFORMATION PROCESS_INFORMATION;
typedef PROCESS_INFORMATION* LPPROCESS_INFORMATION;

// A critical section is a recursive mutex the caller keeps in its own record.
struct _CRITICAL_SECTION {
    void* impl;
};
typedef _CRITICAL_SECTION CRITICAL_SECTION;
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;

typedef DWORD(WINAPI* LPTHREAD_START_ROUTINE)(LPVOID lpThreadParameter);

// --- constants ----------------------------------------------------------------
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define GENERIC_EXECUTE 0x20000000u
#define GENERIC_ALL 0x10000000u
#define FILE_READ_DATA 0x0001
#define FILE_WRITE_DATA 0x0002
#define FILE_APPEND_DATA 0x0004
#define FILE_READ_ATTRIBUTES 0x0080
#define FILE_WRITE_ATTRIBUTES 0x0100
#define DELETE 0x00010000

#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004

#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define FILE_FLAG_WRITE_THROUGH 0x80000000u
#define FILE_FLAG_OVERLAPPED 0x40000000u
#define FILE_FLAG_NO_BUFFERING 0x20000000u
#define FILE_FLAG_RANDOM_ACCESS 0x10000000u
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000u
#define FILE_FLAG_DELETE_ON_CLOSE 0x04000000u
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000u

#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_DELAY_UNTIL_REBOOT 0x00000004
#define MOVEFILE_WRITE_THROUGH 0x00000008

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define STILL_ACTIVE 259u

#define STARTF_USESHOWWINDOW 0x00000001
#define STARTF_USESTDHANDLES 0x00000100
#define CREATE_SUSPENDED 0x00000004
#define DETACHED_PROCESS 0x00000008
#define CREATE_NEW_CONSOLE 0x00000010
#define NORMAL_PRIORITY_CLASS 0x00000020
#define CREATE_NEW_PROCESS_GROUP 0x00000200
#define CREATE_NO_WINDOW 0x08000000

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_LOCKCOUNT 0x00FF
#define GMEM_DISCARDED 0x4000
#define GMEM_INVALID_HANDLE 0x8000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LMEM_MODIFY 0x0080
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

#define MAX_COMPUTERNAME_LENGTH 15
#define UNLEN 256

// --- errors are in types.h: GetLastError, SetLastError ------------------------

// --- handles ------------------------------------------------------------------
// Handles are tokens for objects the layer owns. A closed or unknown handle
// gives FALSE and ERROR_INVALID_HANDLE, never a crash; a value is never reused.
BOOL CloseHandle(HANDLE hObject);

// --- files ----------------------------------------------------------------------
// Share modes hold across processes: a second opener whose access or share
// mode conflicts with an open handle gets ERROR_SHARING_VIOLATION. A file
// without any write permission bit has FILE_ATTRIBUTE_READONLY and cannot be
// opened for writing (ERROR_ACCESS_DENIED), for any user.
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped);
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped);
DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LPLONG lpDistanceToMoveHigh, DWORD dwMoveMethod);
BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                      DWORD dwMoveMethod);
BOOL SetEndOfFile(HANDLE hFile);
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);
BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize);
BOOL FlushFileBuffers(HANDLE hFile);
// The creation time is the birth time where the file system keeps one, else
// the last write time. SetFileTime ignores the creation time.
BOOL GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                 LPFILETIME lpLastWriteTime);
BOOL SetFileTime(HANDLE hFile, const FILETIME* lpCreationTime, const FILETIME* lpLastAccessTime,
                 const FILETIME* lpLastWriteTime);

// DeleteFile and MoveFile fail with ERROR_SHARING_VIOLATION while a handle
// without FILE_SHARE_DELETE is open on the file, and with ERROR_ACCESS_DENIED
// on a read-only file.
BOOL DeleteFileA(LPCSTR lpFileName);
// The copy is written beside the target and renamed over it, so a failed copy
// leaves an existing target as it was. Permission bits and the last write time
// travel with the copy.
BOOL CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists);
// MoveFile never replaces an existing target (ERROR_ALREADY_EXISTS) and copies
// a file to another file system when needed.
BOOL MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName);
BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags);
BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
BOOL RemoveDirectoryA(LPCSTR lpPathName);

// Attributes: DIRECTORY for folders; READONLY when no write permission bit is
// set; HIDDEN for names that begin with a dot; ARCHIVE for other files.
// Setting READONLY clears every write bit; clearing it gives the owner (and,
// as the umask allows, group and others) write permission again. The other
// attributes cannot be set and are ignored.
DWORD GetFileAttributesA(LPCSTR lpFileName);
BOOL SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes);
BOOL GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId, LPVOID lpFileInformation);

// Wildcards "*" and "?" match case-insensitively (ASCII letters); "*.*"
// matches every name. A pattern without wildcards names one entry exactly.
// The entries come sorted by name; "." and ".." are listed when they match.
// Names that have no Shift-JIS spelling are left out.
HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData);
BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData);
BOOL FindClose(HANDLE hFindFile);

// --- paths ----------------------------------------------------------------------
// Paths handed back use "\" as separator. Sizes count bytes with the
// terminating NUL; a buffer that is too small gets nothing and the result is
// the size needed.
DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart);
DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer);
BOOL SetCurrentDirectoryA(LPCSTR lpPathName);
// The temporary folder: the folder named by TMP or TEMP when one is set and
// exists (the engine points them at its work folder), otherwise a folder of
// this process alone (mode 0700, under $TMPDIR) that is removed when the
// process ends. The result ends with "\".
DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer);
// Forms "<path>\<prefix up to 3 characters><hex>.TMP". With uUnique 0 a free
// number is chosen and the file is created empty (exclusively, mode 0600);
// otherwise the name is only formed. Returns the number, 0 on failure.
UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName);
// Free space of the file system that holds the folder (the current folder for
// nullptr).
BOOL GetDiskFreeSpaceExA(LPCSTR lpDirectoryName, PULARGE_INTEGER lpFreeBytesAvailableToCaller,
                         PULARGE_INTEGER lpTotalNumberOfBytes, PULARGE_INTEGER lpTotalNumberOfFreeBytes);
// The old query in 32-bit counts. The figures are capped so that sectors per
// cluster x bytes per sector x clusters fits in 31 bits, as the old query
// capped them, so callers that multiply in 32 bits never wrap to a small number.
BOOL GetDiskFreeSpaceA(LPCSTR lpRootPathName, LPDWORD lpSectorsPerCluster, LPDWORD lpBytesPerSector,
                       LPDWORD lpNumberOfFreeClusters, LPDWORD lpTotalNumberOfClusters);

// --- modules ------------------------------------------------------------------
// LoadLibrary takes the system's library names: "qivviewer", "qivviewer.dll"
// or a path. A bare name is looked for as lib<name>.so beside the program, then
// beside this library, then on the loader's search path.
//
// Ordinals: GetProcAddress(h, MAKEINTRESOURCE(n)) looks up the C symbol
// "<name>_ordinal_<n>", where <name> is the library's file name without "lib"
// and ".so" (ordinal 3 of libqivviewer.so is qivviewer_ordinal_3). A library
// called by ordinal exports its entries under those names with C linkage;
// plat::OrdinalSymbolName forms them.
//
// "kernel32" (with or without ".dll") names this layer itself; GetProcAddress
// finds there the calls that the system's code looks up at run time.
HMODULE LoadLibraryA(LPCSTR lpLibFileName);
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL FreeLibrary(HMODULE hLibModule);
// nullptr gives the program; a name gives an already loaded library (no new
// reference) or nullptr with ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleA(LPCSTR lpModuleName);
// The program (nullptr) or a loaded library. A name that does not fit is cut
// on a character boundary; the result is then nSize and ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

// --- processes ------------------------------------------------------------------
// The command line is split into an argument vector by the window system's
// rules (blanks separate, quotes group, backslashes escape only before a
// quote; Shift-JIS trail bytes are never backslashes); no shell is involved.
// The program is lpApplicationName when given, else the first argument. A
// program name without a folder is looked for beside this program, then on
// PATH; a name ending in ".exe" that does not exist is tried without it. When
// the first argument is unquoted and holds blanks, the longest blank-separated
// start of the command line that names an executable file is the program.
BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES lpProcessAttributes,
                    LPSECURITY_ATTRIBUTES lpThreadAttributes, BOOL bInheritHandles, DWORD dwCreationFlags,
                    LPVOID lpEnvironment, LPCSTR lpCurrentDirectory, LPSTARTUPINFOA lpStartupInfo,
                    LPPROCESS_INFORMATION lpProcessInformation);
// Starts the command and returns 33 (anything above 31 means success), or
// an error below 32: ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
// ERROR_ACCESS_DENIED, ERROR_BAD_FORMAT (11, not an executable) or 0 for any
// other failure. The program is reaped in the background.
UINT WinExec(LPCSTR lpCmdLine, UINT uCmdShow);
// STILL_ACTIVE while the process runs. A process ended by a signal has the
// exit code 128 + the signal number, unless TerminateProcess gave the code.
BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode);
BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
DWORD GetProcessId(HANDLE hProcess);
DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();

// --- threads, waits, synchronisation ----------------------------------------------
// Objects are of this process; a name makes a second CreateMutex/CreateEvent
// with the same name return the same object (and ERROR_ALREADY_EXISTS).
HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
                    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter, DWORD dwCreationFlags,
                    LPDWORD lpThreadId);
DWORD ResumeThread(HANDLE hThread);
BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCSTR lpName);
BOOL ReleaseMutex(HANDLE hMutex);
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState,
                    LPCSTR lpName);
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);
// Processes, threads, mutexes and events can be waited for.
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection);

void Sleep(DWORD dwMilliseconds);
// Milliseconds since an arbitrary start (a monotonic clock); the 32-bit count
// wraps after 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

inline LONG InterlockedIncrement(LONG volatile* p) { return __atomic_add_fetch(p, 1, __ATOMIC_SEQ_CST); }
inline LONG InterlockedDecrement(LONG volatile* p) { return __atomic_sub_fetch(p, 1, __ATOMIC_SEQ_CST); }
inline LONG InterlockedExchange(LONG volatile* p, LONG v) {
    return __atomic_exchange_n(p, v, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchangeAdd(LONG volatile* p, LONG v) {
    return __atomic_fetch_add(p, v, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedCompareExchange(LONG volatile* p, LONG exchange, LONG comparand) {
    __atomic_compare_exchange_n(p, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}

// --- memory blocks ----------------------------------------------------------------
// A fixed block's handle is its address; a movable block's handle is a token
// that GlobalLock turns into the address. Blocks always start zero-filled and
// grown blocks are zero-filled too. A bad handle gives ERROR_INVALID_HANDLE.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags);
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
HGLOBAL GlobalFree(HGLOBAL hMem);  // nullptr on success, else hMem
SIZE_T GlobalSize(HGLOBAL hMem);
UINT GlobalFlags(HGLOBAL hMem);
HGLOBAL GlobalHandle(LPCVOID pMem);
HLOCAL LocalAlloc(UINT uFlags, SIZE_T uBytes);
HLOCAL LocalReAlloc(HLOCAL hMem, SIZE_T uBytes, UINT uFlags);
LPVOID LocalLock(HLOCAL hMem);
BOOL LocalUnlock(HLOCAL hMem);
HLOCAL LocalFree(HLOCAL hMem);
SIZE_T LocalSize(HLOCAL hMem);

// --- environment and names ------------------------------------------------------
// Values are Shift-JIS here and UTF-8 in the process environment. The result
// is the length without the NUL, or the size needed (with the NUL) when the
// buffer is too small; 0 and ERROR_ENVVAR_NOT_FOUND when the variable is unset.
DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);
// A null value removes the variable.
BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue);
// Replaces each %NAME% by the variable's value; unknown names stay as written.
// Returns the size of the result with its NUL (the size needed when nSize is
// too small).
DWORD ExpandEnvironmentStringsA(LPCSTR lpSrc, LPSTR lpDst, DWORD nSize);
// *nSize: in the buffer's size; out the length without the NUL, or the size
// needed (ERROR_BUFFER_OVERFLOW) when too small.
BOOL GetComputerNameA(LPSTR lpBuffer, LPDWORD nSize);
// *pcbBuffer: in the buffer's size; out the size used with the NUL, or the size
// needed (ERROR_INSUFFICIENT_BUFFER).
BOOL GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer);

// --- names without the A ----------------------------------------------------------
inline HANDLE CreateFile(LPCSTR a, DWORD b, DWORD c, LPSECURITY_ATTRIBUTES d, DWORD e, DWORD f, HANDLE g) {
    return CreateFileA(a, b, c, d, e, f, g);
}
inline BOOL DeleteFile(LPCSTR a) { return DeleteFileA(a); }
inline BOOL CopyFile(LPCSTR a, LPCSTR b, BOOL c) { return CopyFileA(a, b, c); }
inline BOOL MoveFile(LPCSTR a, LPCSTR b) { return MoveFileA(a, b); }
inline BOOL MoveFileEx(LPCSTR a, LPCSTR b, DWORD c) { return MoveFileExA(a, b, c); }
inline BOOL CreateDirectory(LPCSTR a, LPSECURITY_ATTRIBUTES b) { return CreateDirectoryA(a, b); }
inline BOOL RemoveDirectory(LPCSTR a) { return RemoveDirectoryA(a); }
inline DWORD GetFileAttributes(LPCSTR a) { return GetFileAttributesA(a); }
inline BOOL SetFileAttributes(LPCSTR a, DWORD b) { return SetFileAttributesA(a, b); }
inline BOOL GetFileAttributesEx(LPCSTR a, GET_FILEEX_INFO_LEVELS b, LPVOID c) {
    return GetFileAttributesExA(a, b, c);
}
inline HANDLE FindFirstFile(LPCSTR a, LPWIN32_FIND_DATAA b) { return FindFirstFileA(a, b); }
inline BOOL FindNextFile(HANDLE a, LPWIN32_FIND_DATAA b) { return FindNextFileA(a, b); }
inline DWORD GetFullPathName(LPCSTR a, DWORD b, LPSTR c, LPSTR* d) { return GetFullPathNameA(a, b, c, d); }
inline DWORD GetCurrentDirectory(DWORD a, LPSTR b) { return GetCurrentDirectoryA(a, b); }
inline BOOL SetCurrentDirectory(LPCSTR a) { return SetCurrentDirectoryA(a); }
inline DWORD GetTempPath(DWORD a, LPSTR b) { return GetTempPathA(a, b); }
inline UINT GetTempFileName(LPCSTR a, LPCSTR b, UINT c, LPSTR d) { return GetTempFileNameA(a, b, c, d); }
inline BOOL GetDiskFreeSpaceEx(LPCSTR a, PULARGE_INTEGER b, PULARGE_INTEGER c, PULARGE_INTEGER d) {
    return GetDiskFreeSpaceExA(a, b, c, d);
}
inline BOOL GetDiskFreeSpace(LPCSTR a, LPDWORD b, LPDWORD c, LPDWORD d, LPDWORD e) {
    return GetDiskFreeSpaceA(a, b, c, d, e);
}
inline HMODULE LoadLibrary(LPCSTR a) { return LoadLibraryA(a); }
inline HMODULE GetModuleHandle(LPCSTR a) { return GetModuleHandleA(a); }
inline DWORD GetModuleFileName(HMODULE a, LPSTR b, DWORD c) { return GetModuleFileNameA(a, b, c); }
inline BOOL CreateProcess(LPCSTR a, LPSTR b, LPSECURITY_ATTRIBUTES c, LPSECURITY_ATTRIBUTES d, BOOL e,
                          DWORD f, LPVOID g, LPCSTR h, LPSTARTUPINFOA i, LPPROCESS_INFORMATION j) {
    return CreateProcessA(a, b, c, d, e, f, g, h, i, j);
}
inline HANDLE CreateMutex(LPSECURITY_ATTRIBUTES a, BOOL b, LPCSTR c) { return CreateMutexA(a, b, c); }
inline HANDLE CreateEvent(LPSECURITY_ATTRIBUTES a, BOOL b, BOOL c, LPCSTR d) {
    return CreateEventA(a, b, c, d);
}
inline DWORD GetEnvironmentVariable(LPCSTR a, LPSTR b, DWORD c) { return GetEnvironmentVariableA(a, b, c); }
inline BOOL SetEnvironmentVariable(LPCSTR a, LPCSTR b) { return SetEnvironmentVariableA(a, b); }
inline DWORD ExpandEnvironmentStrings(LPCSTR a, LPSTR b, DWORD c) {
    return ExpandEnvironmentStringsA(a, b, c);
}
inline BOOL GetComputerName(LPSTR a, LPDWORD b) { return GetComputerNameA(a, b); }
inline BOOL GetUserName(LPSTR a, LPDWORD b) { return GetUserNameA(a, b); }

// --- our own helpers ----------------------------------------------------------------
namespace plat {

// System path (Shift-JIS, "\" or "/") to the file system's path (UTF-8, "/").
// A "\" that is the second byte of a double-byte character stays as it is.
// False (and out empty) when the bytes are not valid Shift-JIS.
bool ToNativePath(std::string_view systemPath, std::string& out);
// File system path to the system's form (Shift-JIS, "\" separators). False
// when a character has no Shift-JIS spelling.
bool FromNativePath(std::string_view nativePath, std::string& out);
// Lossy forms for messages and logs (unconvertible characters become "?").
std::string ToNativePath(std::string_view systemPath);
std::string FromNativePath(std::string_view nativePath);
// A system path as a user sees it in menus, messages, titles and dialogs:
// Shift-JIS with "/" separators (a "\" that is the second byte of a
// double-byte character stays). Stored paths keep their bytes.
std::string ShownPath(std::string_view systemPath);

// The process's private temporary folder (native path, no trailing "/"),
// mode 0700 under $TMPDIR, created on first use and removed with everything in
// it when the process ends. Empty when it cannot be created.
const std::string& PrivateTempFolder();
// True when the native path names something inside that folder (made by now).
bool InPrivateTempFolder(const std::string& nativePath);

// Free space of the file system holding the native path.
struct DiskSpace {
    ULONGLONG freeToCaller = 0;
    ULONGLONG total = 0;
    ULONGLONG totalFree = 0;
};
bool QueryDiskSpace(const std::string& nativePath, DiskSpace& out);

// FILETIME (100 ns since 1601) to and from seconds and nanoseconds since 1970.
FILETIME FileTimeFromUnix(int64_t seconds, long nanoseconds);
void UnixFromFileTime(const FILETIME& ft, int64_t& seconds, long& nanoseconds);

// The window system's command-line rules (see CreateProcessA). The strings are
// the system's (Shift-JIS) bytes; the first element follows the rules for the
// program name. JoinCommandLine quotes so that SplitCommandLine gives back the
// same vector.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
std::string JoinCommandLine(const std::vector<std::string>& args);

// Starts argv[0] with the argument vector argv (native UTF-8 strings), without
// a shell. Returns a process handle for WaitForSingleObject,
// GetExitCodeProcess, TerminateProcess and CloseHandle, or nullptr with the
// last error set (ERROR_FILE_NOT_FOUND when the program does not exist).
struct SpawnOptions {
    std::string workingDirectory;                         // native; empty = the current folder
    std::optional<std::vector<std::string>> environment;  // "NAME=value"; none = inherit
    int stdinFd = -1;                                     // -1 = inherited
    int stdoutFd = -1;
    int stderrFd = -1;
    // A program name without "/" is looked for beside this program, then on PATH.
    bool searchPath = true;
};
HANDLE SpawnProcess(const std::vector<std::string>& argv, const SpawnOptions& options = {});
// Starts, waits and returns the exit code; -1 when the program could not start.
int RunProcess(const std::vector<std::string>& argv, const SpawnOptions& options = {});

// The file descriptor of a file handle (for redirections), or -1.
int FileDescriptorOf(HANDLE hFile);

// The C symbol that stands for ordinal n of a library ("qivviewer", 3 ->
// "qivviewer_ordinal_3").
std::string OrdinalSymbolName(std::string_view libraryName, unsigned ordinal);
// The native path of the program or library that holds the address.
std::string ModulePathOfAddress(const void* address);
// The module that holds the address (no new reference), or nullptr.
HMODULE ModuleHandleOfAddress(const void* address);
// The loader's message for the last LoadLibrary that failed on this thread.
std::string LastLoadLibraryError();

}  // namespace plat
