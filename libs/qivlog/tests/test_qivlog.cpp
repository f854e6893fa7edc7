#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "qivlog.h"
#include "testenv.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Capture(const qivlog::Record& rec, void* ctx) {
    static_cast<std::vector<qivlog::Record>*>(ctx)->push_back(rec);
}

}  // namespace

// A record with every field type reaches the hook decoded and the file as one
// UTF-8 line; a line feed inside a text does not split the record.
TEST(QivLog, WritesTypedRecordAsOneLine) {
    std::string path = qivtest::PrivateRoot() + "/trace.log";
    setenv("QIV_TRACE_FILE", path.c_str(), 1);
    std::vector<qivlog::Record> seen;
    qivlog::SetHook(Capture, &seen);
    // "帳票" in Shift-JIS, then a line feed.
    const char text[] = "\x92\xA0\x95\x5B\n";
    ASSERT_EQ(0, PalgObsWriteA(nullptr, QIVLOG_FOURCC('Q', 'I', 'V', 'S'), 1, 0xC40103EEu, 3, QIVLOG_STRI,
                               text, QIVLOG_4BYT, -7, QIVLOG_2BYT, 0x12345));
    qivlog::SetHook(nullptr, nullptr);

    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(0xC40103EEu, seen[0].event);
    ASSERT_EQ(3u, seen[0].fields.size());
    EXPECT_EQ(text, seen[0].fields[0].text);
    EXPECT_EQ(-7, seen[0].fields[1].number);
    EXPECT_EQ(0x2345, seen[0].fields[2].number);  // a 16-bit field keeps its low half

    std::string file = ReadAll(path);
    EXPECT_NE(std::string::npos, file.find("QIVS L1 C40103EE | 帳票\\n | -7 | 9029")) << file;
    EXPECT_EQ(1, std::count(file.begin(), file.end(), '\n'));
}

// A test process names no trace file: its records, and the runtime folder of
// the windowing library, stay in the process's own folder, never the user's.
TEST(QivLog, ATestProcessTracesIntoItsOwnFolder) {
    unsetenv("QIV_TRACE_FILE");
    const std::string root = qivtest::PrivateRoot() + "/";
    const std::string path = qivlog::TraceFilePath();
    ASSERT_EQ(path.rfind(root, 0), 0u) << path;
    ASSERT_EQ(0, PalgObsWriteA(nullptr, QIVLOG_FOURCC('Q', 'I', 'V', 'S'), 4, 0x440103F0u, 1, QIVLOG_STRI,
                               "own folder"));
    EXPECT_NE(ReadAll(path).find("own folder"), std::string::npos);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(std::string(runtime).rfind(root, 0), 0u) << runtime;
}
