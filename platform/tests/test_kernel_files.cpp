// Kernel file calls: error codes, dispositions, share modes within a process
// and across processes, read-only mapping, temporary files, paths and search.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "plat/kernel.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// --- a second process, for share checks across processes and for the
// private temporary folder. When the test program is started with
// QIV_KERNEL_CHILD_MODE set, it does the child's part before main runs:
//   try:     open QIV_KERNEL_CHILD_PATH for reading and writing, share nothing,
//            and exit with the open's error code
//   hold:    the same, then create QIV_KERNEL_CHILD_PATH.ready and wait to be killed
//   tempdir: make a file in the private temporary folder, write the folder's
//            name to QIV_KERNEL_CHILD_PATH and end normally
const int kChildHook = [] {
    const char* mode = std::getenv("QIV_KERNEL_CHILD_MODE");
    const char* path = std::getenv("QIV_KERNEL_CHILD_PATH");
    // This also runs in the ordinary test process, where an unset variable lets the tests go on.
    // With both set, control doesn't come back from here, so a child runs no tests.
    if (mode == nullptr || path == nullptr) return 0;
    if (std::string(mode) == "tempdir") {
        char folder[MAX_PATH], name[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        GetTempFileNameA(folder, "KET", 0, name);
        std::ofstream(plat::ToNativePath(path)) << plat::PrivateTempFolder();
        // Unlike _Exit below, std::exit runs the exit handlers and static destructors. The parent
        // expects the child's temporary folder to be gone afterwards.
        std::exit(0);
    }
    HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The code is fetched right after the open, before another call can replace it.
    DWORD err = h == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    if (std::string(mode) == "hold" && h != INVALID_HANDLE_VALUE) {
        // The marker appears only after the open has succeeded, so a parent that sees it knows the
        // file is held. The handle stays open on purpose.
        std::ofstream(plat::ToNativePath(path) + ".ready") << "ready";
        // pause returns after a signal that was handled, hence the loop around it.
        for (;;) pause();
    }
    // An exit status carries 8 bits, enough for the codes compared here: ERROR_SHARING_VIOLATION
    // is 32, and 0 stands for a successful open.
    std::_Exit(static_cast<int>(err));
}();

// The child is this same program, so its kChildHook takes over as soon as the environment asks for
// it.
std::string SelfExe() { return fs::read_symlink("/proc/self/exe").string(); }

// A fresh folder for one test, as a native path and as the system sees it.
class KernelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = qivtest::PrivateRoot() + "/files_" + info->name();
        // Tests here count on an empty folder: CREATE_NEW fails on a leftover file, and the
        // wildcard test compares whole listings.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string Native(const std::string& name) const { return dir + "/" + name; }
    std::string Sys(const std::string& name) const { return plat::FromNativePath(Native(name)); }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(Native(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        // A missing file gives an empty string just as an empty file does, so tests that care
        // about existence ask fs::exists.
        std::ifstream in(Native(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Without a named disposition the file must already exist, so a mistyped name fails instead of
    // creating a file. The caller closes the handle.
    HANDLE Open(const std::string& name, DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING) const {
        return CreateFileA(Sys(name).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    }
    std::string dir;
};

TEST(KernelErrors, ErrnoMapsToTheSystemsCodes) {
    // Several errno values share one code, such as EACCES and EPERM, or ENOSPC and EDQUOT, so the
    // mapping can't be reversed.
    const std::pair<int, DWORD> cases[] = {
        {0, ERROR_SUCCESS},
        {ENOENT, ERROR_FILE_NOT_FOUND},
        {ENOTDIR, ERROR_PATH_NOT_FOUND},
        {EACCES, ERROR_ACCESS_DENIED},
        {EPERM, ERROR_ACCESS_DENIED},
        {ETXTBSY, ERROR_SHARING_VIOLATION},
        {ENOSPC, ERROR_DISK_FULL},
        {EDQUOT, ERROR_DISK_FULL},
        {EEXIST, ERROR_FILE_EXISTS},
        {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
        {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
        {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
        {EBADF, ERROR_INVALID_HANDLE},
        {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    };
    for (auto [err, code] : cases) EXPECT_EQ(plat::ErrorFromErrno(err), code) << "errno " << err;
    // Set directly before the call that reads it, since other library calls may change errno. The
    // call both stores the code and returns it.
    errno = ENOSPC;
    EXPECT_EQ(plat::SetLastErrorFromErrno(), ERROR_DISK_FULL);
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
}

TEST(KernelErrors, LastErrorBelongsToTheThread) {
    SetLastError(ERROR_ACCESS_DENIED);
    // Starting at 1 shows that the 0 checked below was really read in the thread. The join comes
    // before the check, so the two threads don't touch the variable at once.
    DWORD seen = 1;
    std::thread([&] {
        seen = GetLastError();
        SetLastError(ERROR_DISK_FULL);
    }).join();
    // A new thread starts with no error, whatever its creator had set, and what it sets itself
    // stays there.
    EXPECT_EQ(seen, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(KernelFiles, DispositionsAndTheirErrors) {
    HANDLE h = Open("a.txt", GENERIC_READ, 0);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // A missing folder on the way has a code of its own, apart from a missing file in an existing
    // folder.
    EXPECT_EQ(Open("nofolder/a.txt", GENERIC_READ, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    h = Open("a.txt", GENERIC_WRITE, 0, OPEN_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The last error was ERROR_PATH_NOT_FOUND before this call. OPEN_ALWAYS must clear it when it
    // creates the file, because callers tell "created" from "was there" by this code alone.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(h, "hello", 5, &written, nullptr));
    EXPECT_EQ(written, 5u);
    EXPECT_TRUE(CloseHandle(h));

    EXPECT_EQ(Open("a.txt", GENERIC_WRITE, 0, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);

    h = Open("a.txt", GENERIC_READ, 0, OPEN_ALWAYS);
    // Here the open succeeds and still leaves a code behind: the file existed and keeps its 5
    // bytes.
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(GetFileSize(h, nullptr), 5u);
    CloseHandle(h);

    // CREATE_ALWAYS reports the existing file in the same way but empties it.
    h = Open("a.txt", GENERIC_WRITE, 0, CREATE_ALWAYS);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    CloseHandle(h);
    EXPECT_EQ(Get("a.txt"), "");

    Put("a.txt", "keep");
    // Truncating needs write access. The request is refused before the file is touched, so "keep"
    // survives.
    EXPECT_EQ(Open("a.txt", GENERIC_READ, 0, TRUNCATE_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Get("a.txt"), "keep");
}

TEST_F(KernelFiles, HandlesAreCheckedNotFollowed) {
    HANDLE h = Open("a.txt", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    char buf[4];
    DWORD n;
    // A closed handle, the failure value, null and the address of a plain buffer must all be
    // turned down with an error. Code that simply followed the pointer could crash on them.
    for (HANDLE bad :
         {h, INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr), reinterpret_cast<HANDLE>(buf)}) {
        EXPECT_FALSE(ReadFile(bad, buf, sizeof buf, &n, nullptr));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        EXPECT_FALSE(CloseHandle(bad));
    }
}

TEST_F(KernelFiles, ReadWriteSeekAndSize) {
    HANDLE h = Open("a.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n;
    ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
    // Reading 3 bytes from offset 2 of "0123456789" gives "234". Two back from the end is 10 - 2 =
    // 8, where only "89" is left of the 8 bytes asked for.
    EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_BEGIN), 2u);
    char buf[8] = {};
    ASSERT_TRUE(ReadFile(h, buf, 3, &n, nullptr));
    EXPECT_EQ(std::string(buf, n), "234");
    EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_END), 8u);
    ASSERT_TRUE(ReadFile(h, buf, 8, &n, nullptr));
    EXPECT_EQ(std::string(buf, n), "89");
    ASSERT_TRUE(ReadFile(h, buf, 8, &n, nullptr));  // the end reads as success with 0 bytes
    EXPECT_EQ(n, 0u);

    // The position is 10, so this would lead to -10.
    EXPECT_EQ(SetFilePointer(h, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);

    // A position beyond 4 GB needs the high part, and is refused without it.
    LONG high = 1;
    // High part 1 and low part 16 make 4294967296 + 16. The return value is only the low part,
    // which may by chance equal INVALID_SET_FILE_POINTER, so callers look at the last error too;
    // success must therefore set it to NO_ERROR.
    EXPECT_EQ(SetFilePointer(h, 16, &high, FILE_BEGIN), 16u);
    EXPECT_EQ(GetLastError(), NO_ERROR);
    EXPECT_EQ(high, 1);
    // Moving by 0 only asks for the position, but without a high part the answer doesn't fit.
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    EXPECT_EQ(SetFilePointer(h, 4, nullptr, FILE_BEGIN), 4u);
    // The file is cut at the current position, so the seek to 4 must come first; "0123" remains.
    ASSERT_TRUE(SetEndOfFile(h));
    // Starts at a value other than 0, so the 0 checked below must come from the call.
    DWORD sizeHigh = 9;
    EXPECT_EQ(GetFileSize(h, &sizeHigh), 4u);
    EXPECT_EQ(sizeHigh, 0u);
    EXPECT_TRUE(FlushFileBuffers(h));
    CloseHandle(h);
    EXPECT_EQ(Get("a.bin"), "0123");

    // A read-only handle cannot write, a write-only handle cannot read.
    h = Open("a.bin", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_FALSE(WriteFile(h, "x", 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    CloseHandle(h);
    h = Open("a.bin", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_FALSE(ReadFile(h, buf, 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    CloseHandle(h);
}

// The first four fields go to two opens of one file, in that order. secondOpens is the result
// expected while the first handle is still open.
struct ShareCase {
    DWORD firstAccess, firstShare, secondAccess, secondShare;
    bool secondOpens;
};

TEST_F(KernelFiles, ShareModesWithinOneProcess) {
    const DWORD R = GENERIC_READ, W = GENERIC_WRITE;
    const DWORD SR = FILE_SHARE_READ, SW = FILE_SHARE_WRITE;
    // The check runs both ways: each open's access must be covered by the other's share mode. For
    // {W, SR, R, SR} the second's reading is allowed by the first, but the first's writing isn't
    // in the second's SR, so the second open fails.
    const ShareCase cases[] = {
        {R, SR, R, SR, true},            // readers that share reading
        {R, SR | SW, W, SR | SW, true},  // everything shared
        {R, SR, W, SR | SW, false},      // the first denies writing
        {W, 0, R, SR | SW, false},       // exclusive
        {W, SR, R, SR, false},           // the second denies writing, the first writes
        {W, SR | SW, R, SR, false},      // likewise with the first sharing all
        {R, SR | SW, R, SR, true},       // the second denies writing, nobody writes
        {R, SW, R, SR | SW, false},      // the first denies reading
        {R | W, SR | SW, R | W, SR | SW, true},
        {0, 0, R | W, 0, true},  // a handle for attributes only takes no part
    };
    Put("s.txt", "data");
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.firstAccess << "/" << c.firstShare << " then "
                                        << c.secondAccess << "/" << c.secondShare);
        HANDLE first = Open("s.txt", c.firstAccess, c.firstShare);
        ASSERT_NE(first, INVALID_HANDLE_VALUE);
        HANDLE second = Open("s.txt", c.secondAccess, c.secondShare);
        if (c.secondOpens) {
            EXPECT_NE(second, INVALID_HANDLE_VALUE);
            CloseHandle(second);
        } else {
            EXPECT_EQ(second, INVALID_HANDLE_VALUE);
            EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        }
        CloseHandle(first);
        // Once the first handle is closed the second open always succeeds.
        second = Open("s.txt", c.secondAccess, c.secondShare);
        EXPECT_NE(second, INVALID_HANDLE_VALUE);
        CloseHandle(second);
    }
    EXPECT_EQ(Get("s.txt"), "data");
}

TEST_F(KernelFiles, CreateAlwaysNeverTruncatesAFileItMayNotOpen) {
    Put("s.txt", "precious");
    HANDLE holder = Open("s.txt", GENERIC_READ, FILE_SHARE_READ);
    // CREATE_ALWAYS must pass the share check before it empties anything. Truncating as part of
    // the open would lose the holder's data even though the call fails.
    EXPECT_EQ(Open("s.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Get("s.txt"), "precious");
    CloseHandle(holder);
}

TEST_F(KernelFiles, DeleteAndMoveRespectShareDelete) {
    Put("d.txt", "x");
    // Sharing reading doesn't cover deletion. A move is held to the same rule, since it takes the
    // name away from the open file.
    HANDLE h = Open("d.txt", GENERIC_READ, FILE_SHARE_READ);
    EXPECT_FALSE(DeleteFileA(Sys("d.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(MoveFileA(Sys("d.txt").c_str(), Sys("e.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    CloseHandle(h);

    h = Open("d.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE);
    // With FILE_SHARE_DELETE the call succeeds while the handle is still open. The second
    // DeleteFileA, after the close, finds no file.
    EXPECT_TRUE(DeleteFileA(Sys("d.txt").c_str()));
    CloseHandle(h);
    EXPECT_FALSE(DeleteFileA(Sys("d.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(DeleteFileA(Sys("nofolder/d.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(KernelFiles, ShareModesAcrossProcesses) {
    Put("p.txt", "shared");
    // The child gets the path through the environment it inherits, in the system's form because it
    // passes it straight to CreateFileA.
    setenv("QIV_KERNEL_CHILD_PATH", Sys("p.txt").c_str(), 1);

    // This process holds the file: the child's open is refused.
    HANDLE h = Open("p.txt", GENERIC_READ, FILE_SHARE_READ);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    setenv("QIV_KERNEL_CHILD_MODE", "try", 1);
    // The child's exit status is the error code of its open. It conflicts twice: it wants to
    // write, which this handle denies, and it shares nothing while this handle reads.
    EXPECT_EQ(plat::RunProcess({SelfExe()}), static_cast<int>(ERROR_SHARING_VIOLATION));
    CloseHandle(h);
    EXPECT_EQ(plat::RunProcess({SelfExe()}), 0);

    // The child holds the file: our open is refused until the child is gone.
    setenv("QIV_KERNEL_CHILD_MODE", "hold", 1);
    // SpawnProcess returns while the child runs, which the checks below need; RunProcess above
    // gave back an exit status and so had to wait for the end.
    HANDLE child = plat::SpawnProcess({SelfExe()});
    // The child has its own copy of the environment by now. Left set, the variables would turn
    // later copies of this program into children as well.
    unsetenv("QIV_KERNEL_CHILD_MODE");
    unsetenv("QIV_KERNEL_CHILD_PATH");
    ASSERT_NE(child, nullptr);
    // Up to 3000 waits of 10 ms give the child about 30 seconds. Waiting on its handle rather than
    // sleeping also notices at once if it has ended.
    for (int i = 0; i < 3000 && !fs::exists(Native("p.txt.ready")); ++i)
        if (WaitForSingleObject(child, 10) != WAIT_TIMEOUT) break;  // the child ended early
    ASSERT_TRUE(fs::exists(Native("p.txt.ready")));
    // This open shares reading and writing, so the refusal comes from the child's share mode of 0.
    EXPECT_EQ(Open("p.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(DeleteFileA(Sys("p.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);

    ASSERT_TRUE(TerminateProcess(child, 9));
    // The exit code is asked for only after the wait, because a process that was told to end may
    // still be running for a moment. The 9 is the value given to TerminateProcess.
    EXPECT_EQ(WaitForSingleObject(child, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child, &code));
    EXPECT_EQ(code, 9u);
    CloseHandle(child);
    // The child was killed without closing its handle, so its claim on the file must vanish with
    // the process.
    h = Open("p.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
}

TEST_F(KernelFiles, ReadOnlyAttributeIsTheWriteBits) {
    Put("r.txt", "old");
    std::string r = Sys("r.txt");
    DWORD attributes = GetFileAttributesA(r.c_str());
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);

    ASSERT_TRUE(SetFileAttributesA(r.c_str(), FILE_ATTRIBUTE_READONLY));
    // The write bit must be gone for owner, group and others alike; a single one left makes the
    // result differ from none.
    EXPECT_EQ(fs::status(Native("r.txt")).permissions() &
                  (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);
    EXPECT_NE(GetFileAttributesA(r.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // Refused for every user, also when the tests run as the super-user.
    EXPECT_EQ(Open("r.txt", GENERIC_WRITE, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Refused before truncation, as the check for "old" further down confirms.
    EXPECT_EQ(Open("r.txt", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFileA(r.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    Put("src.txt", "new");
    // FALSE permits replacing an existing target, but not one that is read-only.
    EXPECT_FALSE(CopyFileA(Sys("src.txt").c_str(), r.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Get("r.txt"), "old");
    HANDLE h = Open("r.txt", GENERIC_READ, FILE_SHARE_READ);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);

    // Setting the normal attribute must give the owner's write bit back, or the DeleteFileA below
    // would be refused as before.
    ASSERT_TRUE(SetFileAttributesA(r.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_NE(fs::status(Native("r.txt")).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(GetFileAttributesA(r.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_TRUE(DeleteFileA(r.c_str()));

    EXPECT_EQ(GetFileAttributesA(Sys("r.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(GetFileAttributesA(plat::FromNativePath(dir).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST_F(KernelFiles, FoldersCopyAndMove) {
    std::string sub = Sys("sub");
    EXPECT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryA(sub.c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Only the last part of a path is created; its parent must exist already.
    EXPECT_FALSE(CreateDirectoryA(Sys("no/sub").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    Put("sub/a.txt", "alpha");
    EXPECT_FALSE(RemoveDirectoryA(sub.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);

    // Copies keep the permission bits and the time of the last write.
    chmod(Native("sub/a.txt").c_str(), 0640);
    // Five hours back is far enough from now that a copy stamped with the current time would be
    // noticed.
    auto when = fs::last_write_time(Native("sub/a.txt")) - std::chrono::hours(5);
    fs::last_write_time(Native("sub/a.txt"), when);
    // TRUE makes the copy fail if the target exists. It doesn't yet, so this one goes through,
    // while the same flag stops the copy of c.txt below and leaves "alpha" in place.
    ASSERT_TRUE(CopyFileA(Sys("sub/a.txt").c_str(), Sys("b.txt").c_str(), TRUE));
    EXPECT_EQ(Get("b.txt"), "alpha");
    EXPECT_EQ(fs::status(Native("b.txt")).permissions(), static_cast<fs::perms>(0640));
    EXPECT_EQ(fs::last_write_time(Native("b.txt")), when);

    Put("c.txt", "other");
    EXPECT_FALSE(CopyFileA(Sys("c.txt").c_str(), Sys("b.txt").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(Get("b.txt"), "alpha");
    EXPECT_TRUE(CopyFileA(Sys("c.txt").c_str(), Sys("b.txt").c_str(), FALSE));
    EXPECT_EQ(Get("b.txt"), "other");
    EXPECT_FALSE(CopyFileA(Sys("missing").c_str(), Sys("b.txt").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    // A plain move doesn't replace an existing target; the next move does so because of
    // MOVEFILE_REPLACE_EXISTING.
    EXPECT_FALSE(MoveFileA(Sys("c.txt").c_str(), Sys("b.txt").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(MoveFileExA(Sys("c.txt").c_str(), Sys("b.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(fs::exists(Native("c.txt")));
    EXPECT_TRUE(MoveFileA(Sys("b.txt").c_str(), Sys("sub/moved.txt").c_str()));
    EXPECT_EQ(Get("sub/moved.txt"), "other");

    // Nothing of the copy's temporary files stays behind.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().filename().string()[0], '.');
}

TEST_F(KernelFiles, PathsConvertAtTheEdge) {
    // 0x95 0x5C is one double-byte character whose second byte is a backslash.
    const std::string hyo = "\x95\x5C";
    std::string native;
    // Replacing byte by byte would take the second byte of the character for a separator and cut
    // it in half. The text must be read character by character, with both real separators turned
    // into "/" and the character into its three UTF-8 bytes.
    ASSERT_TRUE(plat::ToNativePath("a\\" + hyo + "\\b/c", native));
    EXPECT_EQ(native, "a/\xE8\xA1\xA8/b/c");
    std::string back;
    ASSERT_TRUE(plat::FromNativePath(native, back));
    // The way back writes each separator as a backslash, so the "/" between b and c doesn't
    // return: a round trip keeps the meaning, not the exact bytes.
    EXPECT_EQ(back, "a\\" + hyo + "\\b\\c");
    EXPECT_FALSE(plat::ToNativePath("bad\x81", native));  // a lead byte without its trail

    // A file whose name ends in that character is made, found and read back.
    std::string sysDir = plat::FromNativePath(dir);
    // The last byte of this name equals a backslash, so code that looks for a trailing separator
    // by its byte would mistake the file for a folder.
    std::string name = sysDir + "\\" + hyo;
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    EXPECT_TRUE(fs::exists(Native("\xE8\xA1\xA8")));
    WIN32_FIND_DATAA fd;
    h = FindFirstFileA((sysDir + "\\*").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    bool found = false;
    // FindFirstFileA has already filled fd with an entry, so it is compared before the next one is
    // fetched.
    do found |= std::string(fd.cFileName) == hyo;
    while (FindNextFileA(h, &fd));
    FindClose(h);
    EXPECT_TRUE(found);
}

TEST_F(KernelFiles, FullPathAndCurrentFolder) {
    char old[MAX_PATH];
    // The current folder belongs to the whole process, so the old one is kept here and set again
    // below; later tests would otherwise start inside this test's folder.
    ASSERT_GT(GetCurrentDirectoryA(sizeof old, old), 0u);
    std::string sysDir = plat::FromNativePath(dir);
    ASSERT_TRUE(SetCurrentDirectoryA(sysDir.c_str()));
    char cwd[MAX_PATH];
    // When the buffer is large enough the result is the length without the terminator.
    EXPECT_EQ(GetCurrentDirectoryA(sizeof cwd, cwd), sysDir.size());
    EXPECT_EQ(std::string(cwd), sysDir);

    char full[MAX_PATH];
    LPSTR part = nullptr;
    // The name is worked out as text: "sub\\.." cancels out and "." drops, though neither sub nor
    // x.txt exists. The 6 in the length check counts the characters of "\\x.txt".
    DWORD n = GetFullPathNameA("sub\\..\\.\\x.txt", sizeof full, full, &part);
    EXPECT_EQ(std::string(full), sysDir + "\\x.txt");
    EXPECT_EQ(n, sysDir.size() + 6);
    ASSERT_NE(part, nullptr);
    // The pointer leads into the full buffer, at the first character after the last separator.
    EXPECT_STREQ(part, "x.txt");
    // With too small a buffer the result includes the terminator: 6 characters after the folder
    // plus 1 makes 7.
    EXPECT_EQ(GetFullPathNameA("x.txt", 4, full, nullptr), sysDir.size() + 7);  // the size needed
    EXPECT_EQ(GetCurrentDirectoryA(2, cwd), sysDir.size() + 1);
    EXPECT_TRUE(SetCurrentDirectoryA(old));

    EXPECT_FALSE(SetCurrentDirectoryA(plat::FromNativePath(dir + "/missing").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(KernelFiles, TemporaryFilesArePrivate) {
    // TMP takes precedence over the private folder, as the end of this test shows, so both
    // variables are cleared to get the default.
    unsetenv("TMP");
    unsetenv("TEMP");
    char tempPath[MAX_PATH];
    DWORD n = GetTempPathA(sizeof tempPath, tempPath);
    ASSERT_GT(n, 0u);
    ASSERT_EQ(tempPath[n - 1], '\\');
    // The path from GetTempPathA ends in a backslash and PrivateTempFolder has no separator at its
    // end, so it is dropped before the two are compared.
    std::string folder = plat::ToNativePath(std::string(tempPath, n - 1));
    EXPECT_EQ(folder, plat::PrivateTempFolder());
    // rfind from position 0 tests whether the folder starts with the value of TMPDIR, which the
    // test environment must have set.
    EXPECT_EQ(folder.rfind(std::getenv("TMPDIR"), 0), 0u) << folder;
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    char a[MAX_PATH], b[MAX_PATH];
    // Number 0 asks the call to choose a number and to create the file, which is why two calls
    // give different names and the file exists with size 0. Only the first three letters of "KETX"
    // are used.
    UINT ua = GetTempFileNameA(tempPath, "KETX", 0, a);
    UINT ub = GetTempFileNameA(tempPath, "KETX", 0, b);
    ASSERT_NE(ua, 0u);
    ASSERT_NE(ub, 0u);
    EXPECT_STRNE(a, b);
    std::string nameA = plat::ToNativePath(a);
    EXPECT_EQ(fs::path(nameA).filename().string().substr(0, 3), "KET");
    EXPECT_EQ(fs::path(nameA).extension(), ".TMP");
    EXPECT_EQ(fs::file_size(nameA), 0u);
    EXPECT_EQ(fs::status(nameA).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A given number only forms the name.
    EXPECT_EQ(GetTempFileNameA(tempPath, "OVG", 0x1AB, a), 0x1ABu);
    // The number appears in hexadecimal, 0x1AB as "1AB", after the three letters.
    EXPECT_EQ(std::string(a), std::string(tempPath) + "OVG1AB.TMP");
    EXPECT_FALSE(fs::exists(plat::ToNativePath(a)));

    EXPECT_EQ(GetTempFileNameA(plat::FromNativePath(dir + "/missing").c_str(), "X", 0, a), 0u);
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);

    // Another process has a folder of its own, gone when that process ends.
    setenv("QIV_KERNEL_CHILD_MODE", "tempdir", 1);
    setenv("QIV_KERNEL_CHILD_PATH", Sys("child.txt").c_str(), 1);
    EXPECT_EQ(plat::RunProcess({SelfExe()}), 0);
    unsetenv("QIV_KERNEL_CHILD_MODE");
    unsetenv("QIV_KERNEL_CHILD_PATH");
    std::string childFolder = Get("child.txt");
    // An empty name would pass both checks that follow, so the child's report must be known to
    // have arrived.
    EXPECT_FALSE(childFolder.empty());
    EXPECT_NE(childFolder, folder);
    EXPECT_FALSE(fs::exists(childFolder));

    // The engine points TMP at its work folder.
    setenv("TMP", dir.c_str(), 1);
    n = GetTempPathA(sizeof tempPath, tempPath);
    unsetenv("TMP");
    EXPECT_EQ(std::string(tempPath, n), plat::FromNativePath(dir) + "\\");
}

// Scratch files of the private folder are not forced to the disk, so the
// folder must be told apart from every other path exactly; a scratch file
// moved out to the user's folder arrives whole.
TEST_F(KernelFiles, ScratchFilesOfThePrivateFolder) {
    const std::string& folder = plat::PrivateTempFolder();
    ASSERT_FALSE(folder.empty());
    // The folder counts as outside itself, with or without a trailing slash. The entry with "x"
    // added starts with the same text but names a neighbour, so comparing the prefix without the
    // separator would be wrong.
    const std::pair<std::string, bool> cases[] = {
        {folder + "/a.TMP", true},   {folder + "/sub/b.pmd", true}, {folder, false},  {folder + "/", false},
        {folder + "x/a.TMP", false}, {Native("a.TMP"), false},      {"a.TMP", false},
    };
    for (const auto& [path, inside] : cases) EXPECT_EQ(plat::InPrivateTempFolder(path), inside) << path;

    const std::string scratch = plat::FromNativePath(folder + "/scratch.TMP");
    HANDLE h = CreateFileA(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(h, "scratch", 7, &written, nullptr));
    // A flush must report success here too, even if it doesn't reach the disk.
    EXPECT_TRUE(FlushFileBuffers(h));
    CloseHandle(h);
    const std::string copy = plat::FromNativePath(folder + "/copy.TMP");
    ASSERT_TRUE(CopyFileA(scratch.c_str(), copy.c_str(), FALSE));
    // The copy leaves the private folder by this move, while the original stays behind and is
    // deleted at the end.
    ASSERT_TRUE(MoveFileExA(copy.c_str(), Sys("kept.txt").c_str(), MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(Get("kept.txt"), "scratch");
    DeleteFileA(scratch.c_str());
}

TEST_F(KernelFiles, DeleteOnCloseRemovesTheFile) {
    // Creates the file and closes it, so that the open below finds one that already exists and
    // only its flag can account for the removal.
    HANDLE h = Open("t.tmp", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    CloseHandle(h);
    h = CreateFileA(Sys("t.tmp").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(fs::exists(Native("t.tmp")));
    CloseHandle(h);
    EXPECT_FALSE(fs::exists(Native("t.tmp")));
}

TEST_F(KernelFiles, FindWithWildcards) {
    for (const char* name : {"a.txt", "B.TXT", "c.dat", "noext", "a.txt.bak"}) Put(name, "1234");
    fs::create_directory(Native("folder"));
    std::string sysDir = plat::FromNativePath(dir);
    // Runs one whole search and returns the names in the order found, or an empty list if nothing
    // matches. It also checks that the search ended for want of entries and not through another
    // error.
    auto list = [&](const std::string& pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((sysDir + "\\" + pattern).c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return names;
        do names.push_back(fd.cFileName);
        while (FindNextFileA(h, &fd));
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        EXPECT_TRUE(FindClose(h));
        return names;
    };
    using V = std::vector<std::string>;
    // Letter case is ignored both in matching and in the order, so B.TXT matches and follows
    // a.txt. The pattern must cover the whole name, which leaves out a.txt.bak.
    EXPECT_EQ(list("*.txt"), (V{"a.txt", "B.TXT"}));
    EXPECT_EQ(list("?.dat"), (V{"c.dat"}));
    // "*.*" also takes names without a dot, such as folder and noext, as well as the entries "."
    // and "..".
    EXPECT_EQ(list("*.*"), (V{".", "..", "a.txt", "a.txt.bak", "B.TXT", "c.dat", "folder", "noext"}));
    // The dot and star at the end of a pattern may stand for nothing.
    EXPECT_EQ(list("noext.*"), (V{"noext"}));
    EXPECT_EQ(list("a*"), (V{"a.txt", "a.txt.bak"}));
    EXPECT_EQ(list("c.dat"), (V{"c.dat"}));

    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((sysDir + "\\c.dat").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(fd.nFileSizeLow, 4u);
    EXPECT_EQ(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(h);
    h = FindFirstFileA((sysDir + "\\fold*").c_str(), &fd);
    EXPECT_NE(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(h);

    // No match in an existing folder and a missing folder give different codes, as with opening a
    // file.
    EXPECT_EQ(FindFirstFileA((sysDir + "\\*.none").c_str(), &fd), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFileA((sysDir + "\\missing\\*").c_str(), &fd), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // This search was already closed above, so closing it again must fail.
    EXPECT_FALSE(FindClose(h));
}

TEST_F(KernelFiles, DiskSpaceOfAFolder) {
    ULARGE_INTEGER avail, total, free;
    ASSERT_TRUE(GetDiskFreeSpaceExA(plat::FromNativePath(dir).c_str(), &avail, &total, &free));
    EXPECT_GT(total.QuadPart, 0u);
    // What the caller may use can be less than all free space, for instance when the file system
    // keeps a reserve, but not more.
    EXPECT_LE(avail.QuadPart, free.QuadPart);
    EXPECT_LE(free.QuadPart, total.QuadPart);
    DWORD spc, bps, freeClusters, clusters;
    // The product of the three values must stay within 0x7FFFFFFF, just under 2 GB, so a larger
    // disk has to report less than it has. The check casts the first factor to 64 bits before
    // multiplying, or it could wrap itself.
    ASSERT_TRUE(GetDiskFreeSpaceA(plat::FromNativePath(dir).c_str(), &spc, &bps, &freeClusters, &clusters));
    // Callers multiply in 32 bits: the product must not wrap.
    EXPECT_LE(static_cast<uint64_t>(spc) * bps * freeClusters, 0x7FFFFFFFu);
    EXPECT_FALSE(GetDiskFreeSpaceExA(plat::FromNativePath(dir + "/missing").c_str(), &avail, &total, &free));
}

}  // namespace
