// The retrying file operations of the attribute-file builder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "enginetest.h"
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

// A delete against a holder without delete sharing is repeated until the
// holder lets go; a missing file fails at once without a pause.
TEST(RetryingFileOps, DeleteAgainstHolderAndMissingFile) {
    std::string path = enginetest::WriteFile("held.dat", "x");
    enginetest::TraceCapture traces;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    std::thread release([h] {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        CloseHandle(h);
    });
    EXPECT_TRUE(SubPrmkCallWin32API_DeleteFile(path.c_str()));
    release.join();
    int pauses = PrmkTraces(traces, "DeleteFile");
    EXPECT_GE(pauses, 1);
    EXPECT_LT(pauses, 100);
    EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath("held.dat")));

    traces.records.clear();
    EXPECT_FALSE(SubPrmkCallWin32API_DeleteFile(path.c_str()));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    EXPECT_EQ(0, PrmkTraces(traces, "DeleteFile"));
}

// The wait returns once the file appears, tracing the first try.
TEST(RetryingFileOps, WaitForFileCreatedLater) {
    std::string native = enginetest::NativePath("later.dat");
    std::string path = enginetest::SysPath("later.dat");
    enginetest::TraceCapture traces;
    std::thread create([native] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        std::ofstream(native) << "x";
    });
    EXPECT_TRUE(SubPrmkCallWin32API_WaitFileReady(path.c_str()));
    create.join();
    EXPECT_EQ(1, PrmkTraces(traces, "WaitFileReady"));
}

// A file that never appears: 0 after the whole budget, with "no system
// resources" as the last error and a trace on tries 1, 17, 33, 49, 65, 81, 97.
TEST(RetryingFileOps, WaitForFileNeverCreated) {
    enginetest::TraceCapture traces;
    EXPECT_FALSE(SubPrmkCallWin32API_WaitFileReady(enginetest::SysPath("never.dat").c_str()));
    EXPECT_EQ(1450u, GetLastError());
    EXPECT_EQ(7, PrmkTraces(traces, "WaitFileReady"));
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
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, SubPrmkCallWin32API_GetFileAttributes(enginetest::SysPath("none.dat").c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, SubPrmkCallWin32API_GetFileAttributes(from.c_str()));

    void* block = SubPrmkCallWin32API_malloc(64);
    ASSERT_NE(nullptr, block);
    SubPrmkCallWin32API_free(block);
}
