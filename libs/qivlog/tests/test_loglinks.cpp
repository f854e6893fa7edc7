// The three logs of a run (the trace, the event reports kept in a file and
// the message log) never write through a symbolic link at their path: a link
// to a file leaves that file as it was, a dangling one creates nothing, and
// the link itself stays.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "plat/msgseam.h"
#include "qivcmnutil.h"
#include "qivlog.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// Writes one entry to the log whose path is `path`; true when the writer
// reported it written.
using Writer = bool (*)(const std::string& path);

bool WriteTrace(const std::string& path) {
    setenv("QIV_TRACE_FILE", path.c_str(), 1);
    const int rc = PalgObsWriteA(nullptr, QIVLOG_FOURCC('Q', 'I', 'V', 'S'), 1, 0x440103F0u, 1, QIVLOG_STRI,
                                 "line of the run");
    unsetenv("QIV_TRACE_FILE");
    return rc == 0;
}

bool WriteEvent(const std::string& path) {
    setenv("QIV_EVENT_LOG", path.c_str(), 1);
    const char* texts[] = {"[FORM1]", "line of the run"};
    const int rc = PsCmnReportEvent_Qiv(0xC4020578u, 2, texts);
    unsetenv("QIV_EVENT_LOG");
    return rc == 0;
}

// A message the log refuses is not lost: it goes to standard error.
bool WriteMessage(const std::string& path) {
    plat::msgseam::SetLogFile(path);
    ::testing::internal::CaptureStderr();
    plat::msgseam::Log("line of the run", 412);
    const std::string err = ::testing::internal::GetCapturedStderr();
    plat::msgseam::SetLogFile("");
    return err.find("[412] line of the run") == std::string::npos;
}

}  // namespace

TEST(LogLinks, NoLogWritesThroughALinkAtItsPath) {
    const struct {
        const char* log;
        Writer write;
    } logs[] = {{"trace", WriteTrace}, {"event", WriteEvent}, {"message", WriteMessage}};
    const fs::path dir = fs::path(qivtest::PrivateRoot()) / "loglinks";
    for (const auto& log : logs) {
        for (bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(log.log) + (dangling ? ", dangling link" : ", link to a file"));
            fs::remove_all(dir);
            fs::create_directories(dir);
            const fs::path victim = dir / "victim.txt", path = dir / "run.log";
            if (!dangling) std::ofstream(victim, std::ios::binary) << "keep\n";
            fs::create_symlink(victim, path);

            // The log itself writes where there is no link.
            ASSERT_TRUE(log.write((dir / "plain.log").string()));
            EXPECT_NE(qivtest::ReadFile(dir / "plain.log").find("line of the run"), std::string::npos);

            EXPECT_FALSE(log.write(path.string()));
            EXPECT_TRUE(fs::is_symlink(path));
            EXPECT_EQ(fs::read_symlink(path), victim);
            if (dangling)
                EXPECT_FALSE(fs::exists(fs::symlink_status(victim)));
            else
                EXPECT_EQ(qivtest::ReadFile(victim), "keep\n");
        }
    }
}
