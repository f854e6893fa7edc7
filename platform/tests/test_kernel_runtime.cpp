// Modules loaded by name, memory blocks, the environment, threads and waits.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "fakeclock.h"
#include "plat/clock.h"
#include "plat/kernel.h"

namespace fs = std::filesystem;

namespace {

TEST(KernelModules, LibrariesLoadBySystemName) {
    // libqivplatform.so lies beside the test program.
    HMODULE h = LoadLibraryA("qivplatform.dll");
    ASSERT_NE(h, nullptr) << plat::LastLoadLibraryError();
    // Each successful load adds a reference to the one handle. That is why two FreeLibrary calls
    // succeed below and the third finds an invalid handle.
    EXPECT_EQ(LoadLibraryA("qivplatform"), h);  // the same module, counted twice
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(h, path, sizeof path);
    ASSERT_GT(n, 0u);
    // The returned length leaves out the terminating zero. The backslash and "libqivplatform.so"
    // make 18 characters, so this compares the end of the path and leaves the folder open.
    EXPECT_EQ(std::string(path).substr(n - 18), "\\libqivplatform.so");
    // CloseHandle lives in the loaded library, so looking up the module by that address must lead
    // to the same file.
    EXPECT_EQ(plat::ToNativePath(path), plat::ModulePathOfAddress(reinterpret_cast<void*>(&CloseHandle)));

    EXPECT_EQ(GetProcAddress(h, "qiv_no_such_symbol"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    // MAKEINTRESOURCE packs the number into the pointer argument, so there is no string to read
    // behind it.
    EXPECT_EQ(GetProcAddress(h, MAKEINTRESOURCE(3)), nullptr);  // ordinal 3: qivplatform_ordinal_3
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_FALSE(FreeLibrary(h));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    EXPECT_EQ(LoadLibraryA("qiv_no_such_library.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_FALSE(plat::LastLoadLibraryError().empty());
}

TEST(KernelModules, SymbolsResolveAndRun) {
    HMODULE m = LoadLibraryA("libm.so.6");
    ASSERT_NE(m, nullptr);
    auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(m, "cos"));
    ASSERT_NE(cosine, nullptr);
    // The cosine of 0 is exactly 1, so no tolerance is needed.
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(FreeLibrary(m));

    // The system's code looks up the disk-space call at run time.
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    ASSERT_NE(kernel, nullptr);
    using Query = BOOL (*)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    auto query = reinterpret_cast<Query>(GetProcAddress(kernel, "GetDiskFreeSpaceExA"));
    ASSERT_NE(query, nullptr);
    ULARGE_INTEGER avail, total, free;
    // A null folder asks about the disk of the current directory.
    EXPECT_TRUE(query(nullptr, &avail, &total, &free));
    EXPECT_GT(total.QuadPart, 0u);
    EXPECT_EQ(GetProcAddress(kernel, "NoSuchCall"), nullptr);
}

TEST(KernelModules, TheProgramsOwnName) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(plat::ToNativePath(path), fs::read_symlink("/proc/self/exe").string());
    EXPECT_NE(std::strchr(path, '\\'), nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA(nullptr));
    // The lookup works without an extension. The name is that of the test binary, so renaming the
    // build target means changing this line too.
    EXPECT_EQ(GetModuleHandleA("platform_test_kernel_runtime"), GetModuleHandleA(nullptr));

    // A buffer that is too small gets the start, cut, and the error.
    char small[8];
    // On truncation the result is the buffer size, 8, and not the 7 characters that were stored
    // before the terminating zero.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 8u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::strlen(small), 7u);
    EXPECT_EQ(GetModuleHandleA("qiv_not_loaded"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST(KernelMemory, MovableBlocks) {
    HGLOBAL h = GlobalAlloc(GHND, 16);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 16u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    // A movable block's handle is not its address, so the data is reached through GlobalLock.
    // Fixed blocks, tested further down, behave the other way.
    EXPECT_NE(static_cast<void*>(p), h);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0);
    std::memcpy(p, "clipboard", 9);
    EXPECT_EQ(GlobalHandle(p), h);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 1u);
    // GlobalUnlock returns FALSE both when the count drops to 0 and when the block was not locked
    // at all. The last error tells the two apart: the count goes from 1 to 0 here with NO_ERROR,
    // and the next call gets ERROR_NOT_LOCKED.
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), NO_ERROR);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);

    // The handle stays the same, but the data may have moved. The old p is no longer valid and has
    // to be fetched again with a new lock.
    ASSERT_EQ(GlobalReAlloc(h, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
    p = static_cast<unsigned char*>(GlobalLock(h));
    EXPECT_EQ(std::memcmp(p, "clipboard", 9), 0);
    EXPECT_EQ(p[4095], 0);
    GlobalUnlock(h);
    // A null result means success; on failure GlobalFree hands the handle back.
    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h);  // freed twice: reported, not a crash
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
}

TEST(KernelMemory, FixedBlocksAreTheirAddress) {
    HLOCAL h = LocalAlloc(LPTR, 10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LocalLock(h), h);
    static_cast<char*>(h)[9] = 'z';
    EXPECT_EQ(LocalSize(h), 10u);
    // A fixed block moves only when the caller allows it.
    EXPECT_EQ(GlobalReAlloc(h, 1000, 0), nullptr);
    // The address is the handle here, so a move makes a new handle. From now on moved is used and
    // freed in place of h. Index 9 was the last byte of the old block, which shows that the whole
    // of it was copied.
    HGLOBAL moved = GlobalReAlloc(h, 1000, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(static_cast<char*>(moved)[9], 'z');
    EXPECT_EQ(LocalFree(moved), nullptr);
    int onStack = 0;
    EXPECT_EQ(LocalFree(&onStack), &onStack);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(KernelEnvironment, VariablesAndExpansion) {
    // 0x95 0x5C (Shift-JIS) is U+8868 in the process environment.
    ASSERT_TRUE(SetEnvironmentVariableA("QIV_TEST_VAR", "C:\\\x95\x5C"));
    EXPECT_STREQ(std::getenv("QIV_TEST_VAR"), "C:\\\xE8\xA1\xA8");
    char buf[16];
    // Five bytes without the terminating zero: "C", ":", the backslash and the two bytes of the
    // character. With a buffer that is too small, the next call returns 6, which counts the zero
    // as well.
    EXPECT_EQ(GetEnvironmentVariableA("QIV_TEST_VAR", buf, sizeof buf), 5u);
    EXPECT_STREQ(buf, "C:\\\x95\x5C");
    EXPECT_EQ(GetEnvironmentVariableA("QIV_TEST_VAR", buf, 3), 6u);  // the size needed

    char out[64];
    // The count includes the terminating zero: 5 for the value, 2 for "\a", a blank, 11 for the
    // unset name, a blank and 4 for "100%" make 24, plus 1. An unset name keeps its percent signs,
    // and a lone percent sign stays.
    EXPECT_EQ(ExpandEnvironmentStringsA("%QIV_TEST_VAR%\\a %QIV_UNSET% 100%", out, sizeof out), 25u);
    EXPECT_STREQ(out, "C:\\\x95\x5C\\a %QIV_UNSET% 100%");
    EXPECT_EQ(ExpandEnvironmentStringsA("%QIV_TEST_VAR%", out, 2), 6u);

    // A null value removes the variable.
    ASSERT_TRUE(SetEnvironmentVariableA("QIV_TEST_VAR", nullptr));
    EXPECT_EQ(GetEnvironmentVariableA("QIV_TEST_VAR", buf, sizeof buf), 0u);
    EXPECT_EQ(GetLastError(), ERROR_ENVVAR_NOT_FOUND);
}

TEST(KernelEnvironment, MachineAndUserNames) {
    char name[256];
    DWORD size = sizeof name;
    ASSERT_TRUE(GetUserNameA(name, &size));
    EXPECT_EQ(std::string(name), getpwuid(geteuid())->pw_name);
    // The two name calls count differently. GetUserNameA includes the terminating zero on success,
    // GetComputerNameA leaves it out. When the buffer is too small both report the size with the
    // zero, but with different error codes.
    EXPECT_EQ(size, std::strlen(name) + 1);
    DWORD tiny = 1;
    EXPECT_FALSE(GetUserNameA(name, &tiny));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(tiny, size);

    size = sizeof name;
    ASSERT_TRUE(GetComputerNameA(name, &size));
    EXPECT_EQ(size, std::strlen(name));
    tiny = 1;
    EXPECT_FALSE(GetComputerNameA(name, &tiny));
    EXPECT_EQ(GetLastError(), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(tiny, size + 1);
}

// Blocks until the event passed as the parameter is set, so the test can see the thread as still
// running for certain. The return value becomes the thread's exit code.
DWORD WINAPI Worker(LPVOID parameter) {
    HANDLE event = parameter;
    WaitForSingleObject(event, INFINITE);
    return 42;
}

TEST(KernelSync, ThreadsEventsAndMutexes) {
    // Manual reset and not signalled at first. The handle has to stay open until the thread has
    // ended, because Worker waits on it.
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD tid = 0;
    HANDLE thread = CreateThread(nullptr, 0, Worker, go, 0, &tid);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(tid, GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    SetEvent(go);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    CloseHandle(thread);
    CloseHandle(go);

    HANDLE once = CreateEventA(nullptr, FALSE, TRUE, "qiv.test.once");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    // This opens the existing event, and the initial state given here is ignored. The event is
    // still signalled from its creation, so the first wait below passes.
    HANDLE same = CreateEventA(nullptr, FALSE, FALSE, "qiv.test.once");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(WaitForSingleObject(same, 0), WAIT_OBJECT_0);  // signalled through the first handle
    EXPECT_EQ(WaitForSingleObject(once, 0), WAIT_TIMEOUT);   // auto-reset: one waiter passed
    CloseHandle(once);
    CloseHandle(same);

    // Created as owned, and the wait below enters a second time. Two releases therefore succeed,
    // and the third fails because nobody owns the mutex any more.
    HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // the owner may enter again
    DWORD otherWait = 0;
    BOOL otherRelease = TRUE;
    // Ownership belongs to a thread, so the refusal can be seen only from another one. Joining at
    // once makes both results ready to read.
    std::thread([&] {
        otherWait = WaitForSingleObject(mutex, 0);
        otherRelease = ReleaseMutex(mutex);
    }).join();
    EXPECT_EQ(otherWait, WAIT_TIMEOUT);
    EXPECT_FALSE(otherRelease);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
    CloseHandle(mutex);

    LONG counter = 0;
    // Increment and decrement return the new value, the two exchanges the old one. The counter
    // goes 0, 1, 5, 7, 6.
    EXPECT_EQ(InterlockedIncrement(&counter), 1);
    EXPECT_EQ(InterlockedCompareExchange(&counter, 5, 1), 1);
    EXPECT_EQ(InterlockedExchange(&counter, 7), 5);
    EXPECT_EQ(InterlockedDecrement(&counter), 6);
}

// Pauses, the tick count and every timed wait read the layer's clock: on a
// fake clock a time-out of seconds passes at once, an object signalled on the
// way ends the wait, and the system clock is back when the scope ends.
TEST(KernelClock, PausesTicksAndTimedWaitsFollowTheInstalledClock) {
    using std::chrono::milliseconds;
    {
        qivtest::ScopedFakeClock clock(milliseconds(0xFFFFFF00ull));  // the 32-bit count wraps on the way
        EXPECT_EQ(GetTickCount64(), 0xFFFFFF00ull);
        Sleep(5000);
        EXPECT_EQ(GetTickCount64(), 0xFFFFFF00ull + 5000);
        // The start lies 0x100 = 256 ms below 2^32. After 5000 ms the 32-bit count reads 5000 -
        // 256 = 4744, while the 64-bit count goes on without a break.
        EXPECT_EQ(GetTickCount(), static_cast<DWORD>(5000 - 0x100));

        HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        EXPECT_EQ(WaitForSingleObject(event, 3000), WAIT_TIMEOUT);
        EXPECT_EQ(clock.Elapsed(), milliseconds(8000));
        // The event is set 1000 ms into the wait, which began at 8000. The wait must end there and
        // leave the clock at 9000, not run on to 68000.
        clock.At(milliseconds(9000), [event] { SetEvent(event); });
        EXPECT_EQ(WaitForSingleObject(event, 60000), WAIT_OBJECT_0);
        EXPECT_EQ(clock.Elapsed(), milliseconds(9000));
        CloseHandle(event);

        HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
        DWORD otherWait = 0;
        // The wait runs on another thread because the owner would enter at once. It uses up its
        // 10000 ms in full, from 9000 to 19000.
        std::thread([&] { otherWait = WaitForSingleObject(mutex, 10000); }).join();
        EXPECT_EQ(otherWait, WAIT_TIMEOUT);
        EXPECT_EQ(clock.Elapsed(), milliseconds(19000));
        ReleaseMutex(mutex);
        CloseHandle(mutex);

        HANDLE child = plat::SpawnProcess({"sleep", "30"});
        ASSERT_NE(child, nullptr);
        // The clock moves on by 30000 ms while hardly any real time passes, so the real child is
        // still asleep and has to be terminated below.
        EXPECT_EQ(WaitForSingleObject(child, 30000), WAIT_TIMEOUT);
        EXPECT_EQ(clock.Elapsed(), milliseconds(49000));
        EXPECT_TRUE(TerminateProcess(child, 1));
        EXPECT_EQ(WaitForSingleObject(child, INFINITE), WAIT_OBJECT_0);  // blocks for real
        CloseHandle(child);
    }
    EXPECT_EQ(&plat::CurrentClock(), &plat::SystemClock());
    const ULONGLONG before = GetTickCount64();
    Sleep(20);
    // A lower bound only, since a real pause may last longer than asked for.
    EXPECT_GE(GetTickCount64() - before, 20u);
}

}  // namespace
