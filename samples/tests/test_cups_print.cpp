// The bundled samples printed to a print system queue, as a user prints
// them: through qivprint and through the print control (qivctrl-run), to a
// queue of the test's own scheduler. Each job is read back over IPP (its
// state, title, copies, sides, paper and tray) and its document, as the
// queue's device wrote it, with pdftotext. A queue that cannot take the job
// fails the run with the stream's code and the engine's message, and leaves
// nothing queued.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cupsscheduler.h"
#include "plat/sjis.h"
#include "samplemaker.h"
#include "testenv.h"

namespace {

struct Result {
    int rc = -1;
    std::string output;  // standard output and standard error
};

// Runs the program in the samples' folder (the scripts name their forms
// without a folder) with `input` on its standard input.
Result RunProgram(const std::vector<std::string>& argv, const std::string& input = {}) {
    const std::string in = qivtest::PrivateRoot() + "/stdin.txt",
                      out = qivtest::PrivateRoot() + "/output.txt";
    std::ofstream(in, std::ios::binary | std::ios::trunc) << input;
    const pid_t pid = fork();
    if (pid == 0) {
        const int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (i < 0 || o < 0 || chdir(QIV_SAMPLES_DIR) != 0) _exit(126);
        dup2(i, 0);
        dup2(o, 1);
        dup2(o, 2);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    Result r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream o(out, std::ios::binary);
    r.output.assign(std::istreambuf_iterator<char>(o), {});
    return r;
}

std::string Text(const std::string& pdf) {
    const std::string txt = pdf + ".txt";
    if (std::system(("pdftotext -enc UTF-8 -layout '" + pdf + "' '" + txt + "'").c_str()) != 0) return {};
    std::ifstream in(txt);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CupsSamplePrint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A private installation: the machine registry names its folder.
        const std::string install = qivtest::PrivateRoot() + "/install";
        std::filesystem::create_directories(install);
        std::ofstream(install + "/config.qiv");
        std::ofstream(qivtest::PrivateRoot() + "/machine/machine.reg", std::ios::trunc)
            << "QIVREG 1\n[Software\\Tarvex\\QIV2000]\n\"InstallPath\"=sz:\"" << install << "/\"\n";
        setenv("QIV_TRACE_FILE", (qivtest::PrivateRoot() + "/trace.log").c_str(), 1);
        setenv("QIV_MESSAGE_MODE", "log", 1);
        setenv("QIV_MESSAGE_LOG", (qivtest::PrivateRoot() + "/messages.log").c_str(), 1);
        setenv("LSAN_OPTIONS", "suppressions=" QIV_LSAN_SUPPRESSIONS ":print_suppressions=0", 1);
        qivtest::CupsScheduler::Get().AddQueue("Office", true);
    }
    void TearDown() override { EXPECT_TRUE(qivtest::CupsScheduler::Get().MachineUntouched()); }

    // One qivprint run of a sample to the queue "Office".
    Result Print(const std::string& script, const std::string& data, const std::vector<std::string>& extra) {
        std::filesystem::create_directories(qivtest::PrivateRoot() + "/out");
        std::vector<std::string> argv = {QIV_QIVPRINT,
                                         "-assetsdir",
                                         QIV_SAMPLES_DIR,
                                         "-visualdir",
                                         qivtest::PrivateRoot() + "/out",
                                         "-n",
                                         "Office",
                                         "-l",
                                         "e",
                                         "-f",
                                         data};
        argv.insert(argv.end(), extra.begin(), extra.end());
        if (!script.empty()) argv.push_back(script);
        return RunProgram(argv);
    }
};

// The list through qivprint with two copies, both sides, its A4 paper from
// the tray named "Tray 2" and a Japanese title: the job holds each setting,
// and its document every record of the data, in order.
TEST_F(CupsSamplePrint, QivprintSendsTheListWithItsSettings) {
    const Result r = Print(
        samples::kListForm, std::string(QIV_SAMPLES_DIR) + "/list_sjis.csv",
        {"-title", "商品一覧 二〇二六年度", "-c", "2", "-atprintside", "BOTH", "-atprintbinname", "Tray 2"});
    ASSERT_EQ(r.rc, 0) << r.output;
    const auto job = qivtest::CupsScheduler::Get().NewJob("Office");
    qivtest::ExpectJob(job, {{"job-state", "completed"},
                             {"job-name", "商品一覧 二〇二六年度"},
                             {"copies", "2"},
                             {"sides", "two-sided-long-edge"},
                             {"media", "iso_a4_210x297mm"},
                             {"media-source", "tray-2"}});
    const std::string text = Text(qivtest::CupsScheduler::Get().Output("Office"));
    std::istringstream records(
        plat::sjis::ToUtf8Lossy(ReadAll(std::string(QIV_SAMPLES_DIR) + "/list_sjis.csv")));
    std::string record;
    size_t at = 0, count = 0;
    while (std::getline(records, record)) {
        const std::string code = record.substr(0, record.find(','));
        const size_t found = text.find(code, at);
        ASSERT_NE(found, std::string::npos) << code << " missing or out of order";
        at = found + code.size();
        ++count;
    }
    EXPECT_EQ(count, 25u);
}

// A multi-form file through qivprint: the list's records and the slip, each
// on its form, in the order of the data, in one job.
TEST_F(CupsSamplePrint, QivprintSendsAMultiFormRunAsOneJob) {
    const std::string data = qivtest::PrivateRoot() + "/multi.csv";
    std::ofstream(data, std::ios::binary) << samples::Sjis(
        "LIST,A10001,りんご,3,360,\nOVERLAY,株式会社山田商店,4901234567894,SLIP-0001,1234567890\n"
        "LIST,A10003,もも,5,600,\n");
    const Result r = Print("", data, {"-title", "まとめ", "-grpdelimit", ","});
    ASSERT_EQ(r.rc, 0) << r.output;
    const auto job = qivtest::CupsScheduler::Get().NewJob("Office");
    qivtest::ExpectJob(job, {{"job-state", "completed"}, {"job-name", "まとめ"}});
    const std::string text = Text(qivtest::CupsScheduler::Get().Output("Office"));
    const size_t first = text.find("A10001"), slip = text.find("株式会社山田商店"),
                 last = text.find("A10003");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(slip, std::string::npos) << text;
    ASSERT_NE(last, std::string::npos) << text;
    EXPECT_LT(first, slip);
    EXPECT_LT(slip, last);
}

// The print control prints the list to the queue with its copies, print
// side, tray name and output name.
TEST_F(CupsSamplePrint, PrintControlSendsTheListWithItsSettings) {
    const std::string script =
        std::string("set AssetsDir ") + QIV_SAMPLES_DIR + "\nset ScriptFile LIST\nset DataFile " +
        QIV_SAMPLES_DIR + "/list_sjis.csv\nset VisualDir " + qivtest::PrivateRoot() +
        "\nset PrinterName Office\nset CopyNumber 2\nset GrpNewPaper 1\nset PrintSide 2\n"
        "set PrintBinName Manual Feed\nset OutputName 控え 商品一覧\nset MessageMode 1\n"
        "call PrintOut\n";
    const Result r = RunProgram({QIV_CTRL_RUN}, script);
    ASSERT_EQ(r.rc, 0) << r.output;
    EXPECT_NE(r.output.find("PrintOut = 0"), std::string::npos) << r.output;
    const auto job = qivtest::CupsScheduler::Get().NewJob("Office");
    qivtest::ExpectJob(job, {{"job-state", "completed"},
                             {"job-name", "控え 商品一覧"},
                             {"copies", "2"},
                             {"sides", "two-sided-long-edge"},
                             {"media-source", "manual"}});
    EXPECT_NE(Text(qivtest::CupsScheduler::Get().Output("Office")).find("A10025"), std::string::npos);
}

// A queue that is stopped or refuses jobs, or a scheduler that is not
// running: the run ends with exit code 1, the stream's code "10" with its
// message naming the printer, and the engine's message for that code;
// nothing is queued.
TEST_F(CupsSamplePrint, RefusedRunsFailWithTheirMessagesAndQueueNothing) {
    qivtest::CupsScheduler& cups = qivtest::CupsScheduler::Get();
    struct Case {
        const char* what;
        void (*before)();
        void (*after)();
        const char* reason;
    };
    static const Case kCases[] = {
        {"stopped", [] { qivtest::CupsScheduler::Get().StopQueue("Office"); },
         [] { qivtest::CupsScheduler::Get().StartQueue("Office"); }, "the printer is stopped"},
        {"rejecting", [] { qivtest::CupsScheduler::Get().RejectJobs("Office"); },
         [] { qivtest::CupsScheduler::Get().AcceptJobs("Office"); }, "the printer does not accept jobs"},
        {"scheduler stopped", [] { qivtest::CupsScheduler::Get().Stop(); },
         [] { qivtest::CupsScheduler::Get().Start(); }, ""},
    };
    const size_t jobsBefore = cups.Jobs("Office", "all").size();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(qivtest::PrivateRoot() + "/trace.log");
        c.before();
        const Result r = Print(samples::kListForm, std::string(QIV_SAMPLES_DIR) + "/list_sjis.csv", {});
        c.after();
        EXPECT_EQ(r.rc, 1) << r.output;
        EXPECT_NE(r.output.find("message 2 [10]"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("Office"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
        // The engine's message for code "10": the printer could not be opened.
        const std::string trace = ReadAll(qivtest::PrivateRoot() + "/trace.log");
        EXPECT_NE(trace.find("プリンタのオープン時に異常が発生しました。"), std::string::npos) << trace;
        EXPECT_NE(trace.find("詳細コード:[10]"), std::string::npos);
        EXPECT_TRUE(cups.Jobs("Office", "not-completed").empty());
    }
    EXPECT_EQ(cups.Jobs("Office", "all").size(), jobsBefore);
}

}  // namespace
