// The retrying file operations of the attribute-file builder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "enginetest.h"
#include "fakeclock.h"
#include "plat/kernel.h"
#include "prmkwin32.h"

namespace {

int PrmkTraces(const enginetest::TraceCapture& t, const char* operation) {
    int n = 0;
    for (const auto& r : t.records)
        n += r.event == KE_EV_PRMK && r.fields.size() == 5 && r.fields[1].text == operation &&
             r.fields[0].number == PRMK_MODULE_NUMBER;
    return n;
}

}  // namespace

// A delete against a holder without delete sharing is repeated every 50 ms
// until the holder lets go; a missing file fails at once without a pause.
TEST(RetryingFileOps, DeleteAgainstHolderAndMissingFile) {
    std::string path = enginetest::WriteFile("held.dat", "x");
    enginetest::TraceCapture traces;
    qivtest::ScopedFakeClock clock;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    clock.At(std::chrono::milliseconds(120), [h] { CloseHandle(h); });
    EXPECT_TRUE(SubPrmkCallWin32API_DeleteFile(path.c_str()));
    EXPECT_EQ(3, PrmkTraces(traces, "DeleteFile"));  // tries at 0, 50 and 100 ms fail
    EXPECT_EQ(std::chrono::milliseconds(150), clock.Elapsed());
    EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath("held.dat")));

    traces.records.clear();
    EXPECT_FALSE(SubPrmkCallWin32API_DeleteFile(path.c_str()));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    EXPECT_EQ(0, PrmkTraces(traces, "DeleteFile"));
    EXPECT_EQ(std::chrono::milliseconds(150), clock.Elapsed());
}

// The wait returns once the file appears, tracing the first try.
TEST(RetryingFileOps, WaitForFileCreatedLater) {
    std::string native = enginetest::NativePath("later.dat");
    std::string path = enginetest::SysPath("later.dat");
    enginetest::TraceCapture traces;
    qivtest::ScopedFakeClock clock;
    clock.At(std::chrono::milliseconds(400), [native] { std::ofstream(native) << "x"; });
    EXPECT_TRUE(SubPrmkCallWin32API_WaitFileReady(path.c_str()));
    EXPECT_EQ(1, PrmkTraces(traces, "WaitFileReady"));
    EXPECT_EQ(std::chrono::milliseconds(400), clock.Elapsed());
}

// A file that never appears: 0 after the whole budget of 100 tries 50 ms
// apart, with "no system resources" as the last error and a trace on tries
// 1, 17, 33, 49, 65, 81, 97.
TEST(RetryingFileOps, WaitForFileNeverCreated) {
    enginetest::TraceCapture traces;
    qivtest::ScopedFakeClock clock;
    EXPECT_FALSE(SubPrmkCallWin32API_WaitFileReady(enginetest::SysPath("never.dat").c_str()));
    EXPECT_EQ(1450u, GetLastError());
    EXPECT_EQ(7, PrmkTraces(traces, "WaitFileReady"));
    EXPECT_EQ(100, clock.Sleeps());
    EXPECT_EQ(std::chrono::milliseconds(5000), clock.Elapsed());
}

TEST(RetryingFileOps, CopySizeAndAttributes) {
    std::string from = enginetest::WriteFile("from.dat", "12345");
    std::string to = enginetest::SysPath("to.dat");
    EXPECT_TRUE(SubPrmkCallWin32API_CopyFile(from.c_str(), to.c_str(), FALSE));
    EXPECT_EQ("12345", enginetest::ReadFile("to.dat"));
    EXPECT_EQ(5, SubPrmkCallWin32API_GetFileSize(to.c_str()));
    EXPECT_FALSE(SubPrmkCallWin32API_CopyFile(from.c_str(), to.c_str(), TRUE));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_EXISTS), GetLastError());
    EXPECT_EQ(-1, SubPrmkCallWin32API_GetFileSize(enginetest::SysPath("none.dat").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              SubPrmkCallWin32API_GetFileAttributes(enginetest::SysPath("none.dat").c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, SubPrmkCallWin32API_GetFileAttributes(from.c_str()));

    void* block = SubPrmkCallWin32API_malloc(64);
    ASSERT_NE(nullptr, block);
    SubPrmkCallWin32API_free(block);
}
