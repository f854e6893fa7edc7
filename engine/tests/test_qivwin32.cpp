// The engine's file layer: line ends, the end-of-file mark, line limits,
// wide lines, and the retries against a second opener that holds the file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "enginetest.h"
#include "fakeclock.h"
#include "plat/kernel.h"
#include "qiverr.h"
#include "qivwin32.h"

using enginetest::ReadFile;
using enginetest::WriteFile;

namespace {

std::string ReadAllLines(const std::string& path, int n) {
    QIVFILE* f = Qiv1Win32_fopen(path.c_str(), "r");
    EXPECT_NE(nullptr, f);
    if (!f) return "";
    std::string out;
    char buf[512];
    while (Qiv1Win32_fgets(buf, n, f)) out += std::string(buf) + "|";
    Qiv1Win32_fclose(f);
    return out;
}

// Holds a file open without sharing, as another process would, and lets it
// go when the fake clock reaches the given time (never when negative).
class Holder {
public:
    Holder(const std::string& path, qivtest::FakeClock& clock, int releaseAfterMs) {
        m_h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(INVALID_HANDLE_VALUE, m_h);
        if (releaseAfterMs >= 0) clock.At(std::chrono::milliseconds(releaseAfterMs), [this] { Release(); });
    }
    ~Holder() { Release(); }
    void Release() {
        HANDLE h = m_h;
        m_h = INVALID_HANDLE_VALUE;
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }

private:
    HANDLE m_h = INVALID_HANDLE_VALUE;
};

int LayerTraces(const enginetest::TraceCapture& t, int function, DWORD code) {
    int n = 0;
    for (const auto& r : t.records) {
        if (r.event != KE_EV_LAYERERR || r.fields.size() != 3) continue;
        n += r.fields[0].number == static_cast<int>(code) && r.fields[1].number == function;
    }
    return n;
}

}  // namespace

TEST(FileLayer, LineEndsAndEndOfFileMark) {
    const struct {
        std::string bytes;
        int n;
        std::string lines;
    } cases[] = {
        {"ab\r\ncd\r\n", 100, "ab\n|cd\n|"},  // CR LF read as LF
        // The mark ends the file only as its last byte; elsewhere it is data.
        {"ab\x1A"
         "cd\n",
         100,
         "ab\x1A"
         "cd\n|"},
        {"\x1A"
         "ab\n",
         100,
         "\x1A"
         "ab\n|"},
        {"ab\n\x1A", 100, "ab\n|"},
        {"ab\x1A", 100, "ab|"},
        {"\x1A", 100, ""},
        {"abcdefg\n", 4, "abc|def|g\n|"},  // pieces of n - 1 bytes
        {"ab\r\ncd", 4, "ab\n|cd|"},       // cut right after the CR
        {"abc\r\nd", 4, "abc|\n|d|"},
        {"a\rb\n", 100, "a\rb\n|"},  // a lone CR stays
        {"", 100, ""},
    };
    for (const auto& c : cases) {
        std::string path = WriteFile("lines.txt", c.bytes);
        EXPECT_EQ(c.lines, ReadAllLines(path, c.n)) << c.bytes;
    }
}

// Lines longer than the read buffer of the layer come back whole.
TEST(FileLayer, LinesAcrossBufferFills) {
    std::string big(QIV_ALLOC_UNIT - 1, 'x');
    std::string path = WriteFile("big.txt", big + "\r\nend\n");
    QIVFILE* f = Qiv1Win32_fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, f);
    std::string line(QIV_ALLOC_UNIT + 8, '\0');
    ASSERT_NE(nullptr, Qiv1Win32_fgets(line.data(), static_cast<int>(line.size()), f));
    EXPECT_EQ(big + "\n", std::string(line.c_str()));
    EXPECT_EQ(QIV_ALLOC_UNIT + 1u, f->fileOffset);
    ASSERT_NE(nullptr, Qiv1Win32_fgets(line.data(), 10, f));
    EXPECT_STREQ("end\n", line.c_str());
    // Back to the second line by the offset of the line reads.
    ASSERT_EQ(0, Qiv1Win32_fseek(f, QIV_ALLOC_UNIT + 1, 0));
    ASSERT_NE(nullptr, Qiv1Win32_fgets(line.data(), 10, f));
    EXPECT_STREQ("end\n", line.c_str());
    EXPECT_EQ(-1, Qiv1Win32_fseek(f, 0, 2));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    Qiv1Win32_fclose(f);

    // A mark that is the last byte of a buffer fill but not of the file.
    path = WriteFile("mark.txt", big + "\x1A" + "y\n");
    f = Qiv1Win32_fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, f);
    ASSERT_NE(nullptr, Qiv1Win32_fgets(line.data(), static_cast<int>(line.size()), f));
    EXPECT_EQ(big + "\x1Ay\n", std::string(line.c_str()));
    Qiv1Win32_fclose(f);
}

TEST(FileLayer, WritesCarriageReturnsAndAppends) {
    std::string path = enginetest::SysPath("out.txt");
    QIVFILE* f = Qiv1Win32_fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(6, Qiv1Win32_fputs("a\nbc\n\n", f));
    EXPECT_EQ(2u, Qiv1Win32_fwrite("xyz!", 2, 2, f));
    EXPECT_EQ(0, Qiv1Win32_fflush(f));
    EXPECT_EQ(0, Qiv1Win32_fclose(f));
    EXPECT_EQ("a\r\nbc\r\n\r\nxyz!", ReadFile("out.txt"));

    f = Qiv1Win32_fopen(path.c_str(), "a+");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(1, Qiv1Win32_fputs("\n", f));
    Qiv1Win32_fclose(f);
    EXPECT_EQ("a\r\nbc\r\n\r\nxyz!\r\n", ReadFile("out.txt"));

    // fread removes the CR of each CR LF and zero-fills the freed bytes.
    f = Qiv1Win32_fopen(path.c_str(), "r");
    char buf[32];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(11u, Qiv1Win32_fread(buf, 1, 15, f));
    EXPECT_EQ(std::string("a\nbc\n\nxyz!\n\0\0\0\0#", 16), std::string(buf, 16));
    EXPECT_EQ(0u, Qiv1Win32_fread(buf, 1, 15, f));
    Qiv1Win32_fclose(f);
}

TEST(FileLayer, BadModesAndHandles) {
    enginetest::TraceCapture traces;
    EXPECT_EQ(nullptr, Qiv1Win32_fopen(enginetest::SysPath("x").c_str(), "rb"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    EXPECT_EQ(-1, Qiv1Win32_fclose(nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_EQ(-1, Qiv1Win32_ferror(nullptr));
    EXPECT_EQ(nullptr, Qiv1Win32_fopen(enginetest::SysPath("missing").c_str(), "r"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    EXPECT_EQ(1, LayerTraces(traces, QIVFN_FOPEN, ERROR_FILE_NOT_FOUND));  // not retried
    EXPECT_EQ(1, LayerTraces(traces, QIVFN_FCLOSE, ERROR_INVALID_HANDLE));
    EXPECT_EQ(-1, Qiv1Win32_unlink(enginetest::SysPath("missing").c_str()));
    EXPECT_EQ(1, LayerTraces(traces, QIVFN_UNLINK, ERROR_FILE_NOT_FOUND));
}

TEST(FileLayer, TemporaryFileVanishesOnClose) {
    std::string folder = enginetest::NativePath("tmpdir");
    std::filesystem::create_directories(folder);
    setenv("TMP", folder.c_str(), 1);
    QIVFILE* f = Qiv1Win32_tmpfile();
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(4, Qiv1Win32_fputs("x\ny\n", f));
    ASSERT_EQ(0, Qiv1Win32_fseek(f, 0, 0));
    char buf[8];
    ASSERT_NE(nullptr, Qiv1Win32_fgets(buf, sizeof buf, f));
    EXPECT_STREQ("x\n", buf);
    EXPECT_FALSE(std::filesystem::is_empty(folder));
    EXPECT_EQ(0, Qiv1Win32_fclose(f));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    unsetenv("TMP");
}

// UCS-2 lines in both byte orders: CR LF becomes LF, the unit 0x001A ends the
// file as its last unit and is data elsewhere, and a line keeps room for its
// 16-bit terminator.
TEST(FileLayer, WideLines) {
    auto le = [](const std::u16string& s) {
        std::string out;
        for (char16_t c : s) out += {static_cast<char>(c & 0xff), static_cast<char>(c >> 8)};
        return out;
    };
    auto be = [](const std::u16string& s) {
        std::string out;
        for (char16_t c : s) out += {static_cast<char>(c >> 8), static_cast<char>(c & 0xff)};
        return out;
    };
    const std::u16string text = u"\u6F22a\r\nbc\n\u001Axx\n\u001A";
    for (bool bigEndian : {false, true}) {
        std::string path = WriteFile("wide.txt", bigEndian ? be(text) : le(text));
        QIVFILE* f = Qiv1Win32_fopen(path.c_str(), "r");
        ASSERT_NE(nullptr, f);
        auto read = [&](int bytes) {
            char buf[64];
            char* r = bigEndian ? Qiv1Win32_fgetsW_BE(buf, bytes, f) : Qiv1Win32_fgetsW(buf, bytes, f);
            return r ? std::string(buf, f->lastLineLen) : std::string("<eof>");
        };
        EXPECT_EQ(bigEndian ? be(u"\u6F22a\n") : le(u"\u6F22a\n"), read(64));
        EXPECT_EQ(bigEndian ? be(u"b") : le(u"b"), read(5));  // room for one unit and the terminator
        EXPECT_EQ(bigEndian ? be(u"c\n") : le(u"c\n"), read(64));
        EXPECT_EQ(bigEndian ? be(u"\u001Axx\n") : le(u"\u001Axx\n"), read(64));
        EXPECT_EQ("<eof>", read(64));
        Qiv1Win32_fclose(f);
    }
}

// A file that another process holds without sharing is tried again every
// 50 ms; when the holder lets go, the open succeeds.
TEST(FileLayer, OpenRetriesAgainstSecondOpener) {
    std::string path = WriteFile("held.txt", "data\n");
    enginetest::TraceCapture traces;
    QIVFILE* f = nullptr;
    {
        qivtest::ScopedFakeClock clock;
        Holder holder(path, clock, 200);
        f = Qiv1Win32_fopen(path.c_str(), "r");
        EXPECT_EQ(std::chrono::milliseconds(200), clock.Elapsed());
    }
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(4, LayerTraces(traces, QIVFN_FOPEN, ERROR_SHARING_VIOLATION));  // at 0, 50, 100, 150 ms
    char buf[16];
    ASSERT_NE(nullptr, Qiv1Win32_fgets(buf, sizeof buf, f));
    EXPECT_STREQ("data\n", buf);
    Qiv1Win32_fclose(f);

    // The delete is retried the same way.
    {
        qivtest::ScopedFakeClock clock;
        Holder holder(path, clock, 150);
        EXPECT_EQ(0, Qiv1Win32_unlink(path.c_str()));
    }
    EXPECT_EQ(3, LayerTraces(traces, QIVFN_UNLINK, ERROR_SHARING_VIOLATION));
}

// A holder that never lets go: 100 tries 50 ms apart, then the sharing
// violation is the last error.
TEST(FileLayer, OpenGivesUpAfterRetryBudget) {
    std::string path = WriteFile("locked.txt", "data\n");
    qivtest::ScopedFakeClock clock;
    Holder holder(path, clock, -1);
    enginetest::TraceCapture traces;
    EXPECT_EQ(nullptr, Qiv1Win32_fopen(path.c_str(), "w"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
    EXPECT_EQ(QIV_RETRY_TIMES, LayerTraces(traces, QIVFN_FOPEN, ERROR_SHARING_VIOLATION));
    EXPECT_EQ(std::chrono::milliseconds((QIV_RETRY_TIMES - 1) * QIV_RETRY_INTERVAL), clock.Elapsed());
}
