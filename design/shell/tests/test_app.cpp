// The application object: how a start ends, the exit code the status word
// gives, the work files kept or removed, the template order, help and the
// longest paths the designer opens.
#include <QWidget>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "kladetempl.h"
#include "plat/htmlhelp.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "shellres.h"
#include "shelltest.h"

extern char** environ;

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;
using shelltest::fs::path;

namespace {

// The work file and its two companions, made fresh.
struct WorkFiles {
    path pmd, ovd, psf;
    explicit WorkFiles(const std::string& stem) {
        pmd = stem + ".pmd";
        ovd = stem + ".ovd";
        psf = stem + ".psf";
        for (const path& p : {pmd, ovd, psf}) shelltest::WriteFile(p, "x");
    }
    int Left() const { return exists(pmd) + exists(ovd) + exists(psf); }
};

// A form document whose definition is marked as an electronic form.
class ElectronicDoc : public CKladeDoc {
public:
    ElectronicDoc() { m_bElectronicForm = TRUE; }
};

}  // namespace

TEST(ShellApp, StatusWordsGiveTheExitCodeAndDecideTheWorkFiles) {
    struct Case {
        std::vector<UINT> states;  // as the document's steps left them, in order
        int code;
        bool kept;
    };
    const Case cases[] = {
        {{0x15}, 4, true},
        {{0x11}, 16, true},
        {{0x21}, 32, true},
        {{0x01}, 0, true},
        {{0x00}, 0, false},
        {{0x02}, 2, false},
        {{0x08}, 8, false},
        {{0x12}, 18, false},
        // A failed save after a good one keeps the form that was saved.
        {{0x01, 0x02}, 2, true},
        {{0x20, 0x02}, 2, true},
    };
    std::string stem = qivtest::PrivateRoot() + "/work/form";
    for (const Case& c : cases) {
        WorkFiles files(stem);
        CKladeApp app;
        app.SetWorkFile(files.pmd.string().c_str());
        for (UINT s : c.states) app.SetSaveState(s);
        EXPECT_EQ(app.ExitInstance(), c.code) << c.states.back();
        EXPECT_EQ(files.Left(), c.kept ? 3 : 0) << c.states.back();
    }
}

TEST(ShellApp, WorkFileWithoutExtensionLosesOnlyItself) {
    path folder = path(qivtest::PrivateRoot()) / "work.d";
    shelltest::WriteFile(folder / "form", "x");
    shelltest::WriteFile(path(qivtest::PrivateRoot()) / "work.ovd", "x");
    CKladeApp app;
    app.SetWorkFile((folder / "form").string().c_str());
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_FALSE(exists(folder / "form"));
    EXPECT_TRUE(exists(path(qivtest::PrivateRoot()) / "work.ovd"));
}

TEST(ShellApp, FormNameStarts) {
    Installation inst;
    inst.AddForm("HAVE", true);
    inst.AddForm("NEWONE", false);
    inst.AddForm("_.X", true);
    struct Case {
        const char* name;
        BOOL started;
        UINT message;       // the one message shown, 0 for none
        const char* title;  // a new form's title: its target name
        int code;           // the exit code of a start that ends
    };
    const Case cases[] = {
        // The existing definition is opened: it is no definition, so the reader's message and the
        // status word 2 end the start.
        {"HAVE", FALSE, 121, nullptr, 2},
        {"NEWONE", TRUE, 0, "EWONE", 0},
        {"_.X", TRUE, 0, ".X", 0},  // an underscore name always starts a new form
        {"MISSING", FALSE, 7004, nullptr, 16},
        {"HAVE.pmd", FALSE, 7004, nullptr, 16},  // a base name: HAVE.pmd.qiv does not exist
    };
    for (const Case& c : cases) {
        seam::Clear();
        RunningApp run(c.name);
        EXPECT_EQ(run.started, c.started) << c.name;
        std::vector<UINT> shown;
        // The numbered messages: the catalogue's warning (the test program's
        // folder holds no catalogue) is a text of its own.
        for (const auto& m : seam::Recorded())
            if (m.number != 0) shown.push_back(m.number);
        EXPECT_EQ(shown, c.message ? std::vector<UINT>{c.message} : std::vector<UINT>{}) << c.name;
        if (!c.started) {
            EXPECT_EQ(run.Exit(), c.code) << c.name;
            continue;
        }
        CKladeDoc* doc = run.OpenDocument();
        ASSERT_NE(doc, nullptr) << c.name;
        EXPECT_EQ(std::string(doc->GetTitle()), c.title) << c.name;
        EXPECT_EQ(std::string(run.app->GetResourceDir()), inst.resources.string() + "\\");
        EXPECT_EQ(std::string(run.app->GetInstallPath()), inst.install.string() + "/");
    }
}

TEST(ShellApp, NoResourceFolderFailsWithOneMessage) {
    Installation inst(0, false);
    seam::Clear();
    RunningApp run("FORM");
    EXPECT_FALSE(run.started);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 7004u);
    EXPECT_EQ(run.Exit(), 16);
}

TEST(ShellApp, NewFormLeavesAWorkFileThatIsDeletedUnlessSaved) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    struct Case {
        std::optional<UINT> newState;
        int code;
        bool kept;
    };
    // The status word a later save of the form leaves.
    const Case cases[] = {{std::nullopt, 0, false}, {0x01, 0, true}, {0x21, 32, true}, {0x04, 4, false}};
    for (const Case& c : cases) {
        RunningApp run("NEWONE");
        ASSERT_TRUE(run.started);
        std::string work = plat::ToNativePath(static_cast<LPCTSTR>(run.app->GetWorkFile()));
        ASSERT_FALSE(work.empty());
        // The new form's work definition in the resource folder under the start name.
        EXPECT_EQ(path(work), inst.resources / "NEWONE.pmd");
        EXPECT_TRUE(shelltest::fs::exists(work));
        if (c.newState) run.app->SetSaveState(*c.newState);
        EXPECT_EQ(run.Exit(), c.code);
        EXPECT_EQ(shelltest::fs::exists(work), c.kept);
        if (c.kept) remove(path(work));
    }
}

// The form made, the main window's caption names it: the maximised child
// has no caption of its own.
TEST(ShellApp, TheMainWindowsCaptionNamesTheForm) {
    Installation inst;
    inst.AddForm("NSHOWN", false);
    RunningApp run("NSHOWN");
    ASSERT_TRUE(run.started);
    plat::wnd::PumpMessages();
    run.app->OnIdle(0);
    const std::string caption = plat::sjis::FromUtf8Lossy(
        plat::wnd::WidgetOf(run.app->m_pMainWnd->m_hWnd)->window()->windowTitle().toStdString());
    EXPECT_NE(caption.find("[SHOWN]"), std::string::npos) << caption;
    run.Exit();
}

TEST(ShellApp, FailedNewEndsWithTheDocumentsStatusWord) {
    Installation inst;
    // A start name of one character leaves no target form name: the new form refuses it.
    inst.AddForm("X", false);
    seam::Clear();
    RunningApp run("X");
    EXPECT_FALSE(run.started);
    bool shown = false;
    for (const auto& m : seam::Recorded()) shown |= m.number == 7004;
    EXPECT_TRUE(shown);
    EXPECT_FALSE(shelltest::fs::exists(inst.resources / "X.pmd"));
    EXPECT_EQ(run.app->m_pFormTemplate, nullptr);
    EXPECT_EQ(run.Exit(), 16);
}

TEST(ShellApp, InterfaceModeOrdersTheTemplates) {
    struct Case {
        DWORD mode;
        std::vector<UINT> order;
        UINT electronicOn;  // the template an electronic-form definition moves to
    };
    // A new form is a plain form definition: it ends on the form template,
    // also when the ".pxd" template comes first.
    const Case cases[] = {
        {0, {IDR_KLADETYPE, IDR_KLADETYPE_PXD, IDR_KLADETYPE_OVD}, IDR_KLADETYPE_PXD},
        {1, {IDR_KLADETYPE, IDR_KLADETYPE_OVD}, IDR_KLADETYPE},
        {2, {IDR_KLADETYPE_PXD, IDR_KLADETYPE, IDR_KLADETYPE_OVD}, IDR_KLADETYPE_PXD},
    };
    for (const Case& c : cases) {
        Installation inst(c.mode);
        inst.AddForm("NEWONE", false);
        RunningApp run("NEWONE");
        ASSERT_TRUE(run.started) << c.mode;
        std::vector<UINT> order;
        for (POSITION pos = run.app->GetFirstDocTemplatePosition(); pos;)
            order.push_back(run.app->GetNextDocTemplate(pos)->GetResourceID());
        EXPECT_EQ(order, c.order) << c.mode;
        CKladeDoc* doc = run.OpenDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetDocTemplate()->GetResourceID(), static_cast<UINT>(IDR_KLADETYPE)) << c.mode;
        // An electronic-form definition on the form template moves to the ".pxd" one, when there is one.
        ElectronicDoc electronic;
        run.app->m_pFormTemplate->AddDocument(&electronic);
        run.app->MoveToKindTemplate(&electronic);
        EXPECT_EQ(electronic.GetDocTemplate()->GetResourceID(), c.electronicOn) << c.mode;
        electronic.GetDocTemplate()->RemoveDocument(&electronic);
    }
}

TEST(ShellApp, HelpRequestsReachTheHelpFile) {
    struct Case {
        UINT cmd;
        DWORD_PTR id;
        bool shown;
        UINT hhCmd;
        DWORD_PTR hhId;
    };
    const Case cases[] = {
        {HELP_CONTEXT, 0x200D1, false, 0, 0},                // dialog 209: nothing
        {HELP_CONTEXT, 0x20379, false, 0, 0},                // dialog 889: nothing
        {HELP_CONTEXT, 0x20080, true, HH_DISPLAY_TOPIC, 0},  // resource 128: contents
        {HELP_CONTEXT, 0x20064, true, HH_DISPLAY_TOPIC, 0},  // About: contents
        {HELP_CONTEXT, 0x18000, true, HH_DISPLAY_TOPIC, 0},  // a command id: contents
        {HELP_CONTEXT, 0x20000, true, HH_DISPLAY_TOPIC, 0},
        {HELP_CONTEXT, 0x30000, true, HH_DISPLAY_TOPIC, 0},
        {HELP_CONTEXT, 0x200D3, true, HH_HELP_CONTEXT, 0x200D3},
        {HELP_FINDER, 0, true, HH_DISPLAY_TOPIC, 0},
        {0x000A, 0x5, true, HH_TP_HELP_CONTEXTMENU, 0x5},
        {0x000C, 0x6, true, HH_TP_HELP_WM_HELP, 0x6},
    };
    Installation inst;
    shelltest::WriteFile(inst.install / "Qiv.chm", "help");
    CKladeApp app;
    app.m_lpCmdLine = nullptr;
    // The install folder as the start reads it.
    std::string folder = inst.install.string() + "/";
    app.m_strInstallPath = folder.c_str();
    for (const Case& c : cases) {
        plat::htmlhelp::ClearCalls();
        seam::Clear();
        app.WinHelp(c.id, c.cmd);
        auto calls = plat::htmlhelp::Calls();
        ASSERT_EQ(calls.size(), c.shown ? 1u : 0u) << std::hex << c.id;
        if (!c.shown) continue;
        EXPECT_EQ(calls[0].file, folder + "Qiv.chm");
        EXPECT_EQ(calls[0].command, c.hhCmd) << std::hex << c.id;
        EXPECT_EQ(calls[0].data, c.hhId) << std::hex << c.id;
        EXPECT_TRUE(seam::Recorded().empty());
    }
    // A missing help file is a numbered message, not a crash.
    remove(inst.install / "Qiv.chm");
    seam::Clear();
    app.WinHelp(0, HELP_FINDER);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(QIV_MSG_HELP_MISSING));
}

TEST(ShellApp, PathLengthsLeaveRoomForAnExtension) {
    struct Case {
        int length;
        const char* ext;  // the tail, counted in the length
        bool tooLong;
    };
    const Case cases[] = {
        {255, ".pmd", false}, {258, ".pmd", false}, {259, ".pmd", true},   {254, "", false},
        {255, "", true},      {255, ".abcd", true}, {254, ".abcd", false},
    };
    for (const Case& c : cases) {
        std::string tail = c.ext;
        std::string text = "/" + std::string(static_cast<size_t>(c.length) - 1 - tail.size(), 'a') + tail;
        EXPECT_EQ(CKladeApp::IsPathTooLong(text.c_str()), c.tooLong) << c.length << c.ext;
    }
    // Two-byte characters count twice.
    std::string sjis = "/" + std::string(126, 'a');
    for (int i = 0; i < 64; ++i) sjis += "\x82\xa0";
    sjis += ".pmd";  // 1 + 126 + 128 + 4 = 259 bytes
    EXPECT_TRUE(CKladeApp::IsPathTooLong(sjis.c_str()));
}

// --- the program itself ----------------------------------------------------------------------------

namespace {

// Runs qivdesign with the test's registry and a message log; returns the exit code.
int RunDesigner(const std::vector<std::string>& args, const std::string& log) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("QIV_MESSAGE_", 0) != 0 && entry.rfind("LSAN_OPTIONS=", 0) != 0) env.push_back(entry);
    }
    env.push_back("QIV_MESSAGE_MODE=log");
    env.push_back("QIV_MESSAGE_LOG=" + log);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string("LSAN_OPTIONS=suppressions=") + QIV_LSAN_SUPP + ":print_suppressions=0");
    std::vector<std::string> argv{QIVDESIGN_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    plat::SpawnOptions options;
    options.environment = env;
    return plat::RunProcess(argv, options);
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ShellProgram, StartsThatEndBeforeTheLoop) {
    Installation inst;
    inst.AddForm("HAVE", true);
    struct Case {
        std::vector<std::string> args;
        int code;
        bool message7004;
    };
    const Case cases[] = {
        {{}, 16, false},
        {{"MISSING"}, 16, true},
        {{"-dde"}, 0, false},
        {{"-dde", "-mode", "X", "-dir", "/tmp", "-name", "A"}, 0, false},
        {{"-dde", "-mode", "U", "-dir", "/tmp"}, 0, false},
        {{"-dde", "-mode", "S", "-dir", "/tmp", "-name"}, 0, false},
        // A '/' starts a path: "/dde" is a form-name start on "dde".
        {{"/dde"}, 16, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string log = qivtest::PrivateRoot() + "/run" + std::to_string(n++) + ".log";
        EXPECT_EQ(RunDesigner(c.args, log), c.code) << n;
        EXPECT_EQ(ReadAll(log).find("[7004]") != std::string::npos, c.message7004) << n;
    }
    // An argument Shift-JIS cannot hold ends the start, with its message.
    std::string log = qivtest::PrivateRoot() + "/badarg.log";
    EXPECT_EQ(RunDesigner({"caf\xc3\xa9"}, log), 16);
    EXPECT_NE(ReadAll(log).find("[7091]"), std::string::npos);
}

namespace {

// The designer started on a form with the test's registry, its temporary
// folder `tmp` and a message log; its process number, or 0.
pid_t StartDesigner(const std::string& form, const path& tmp, const std::string& log) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("QIV_MESSAGE_", 0) != 0 && entry.rfind("LSAN_OPTIONS=", 0) != 0 &&
            entry.rfind("TMPDIR=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.push_back(entry);
    }
    // The session's runtime folder, as a desktop session has one.
    const path runtime = path(qivtest::PrivateRoot()) / "runtime";
    create_directories(runtime);
    permissions(runtime, shelltest::fs::perms::owner_all);
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    env.push_back("TMPDIR=" + tmp.string());
    env.push_back("QIV_MESSAGE_MODE=log");
    env.push_back("QIV_MESSAGE_LOG=" + log);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string("LSAN_OPTIONS=suppressions=") + QIV_LSAN_SUPP + ":print_suppressions=0");
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = QIVDESIGN_PATH, name = form;
    argv = {program.data(), name.data(), nullptr};
    pid_t pid = 0;
    return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : 0;
}

// The temporary folder of that process exists, or the process ended first.
bool WaitForPrivateFolder(pid_t pid, const path& tmp) {
    const std::string prefix = "qiv-" + std::to_string(pid) + "-";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : shelltest::fs::directory_iterator(tmp))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        if (waitpid(pid, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string Listing(const path& folder) {
    std::string names;
    for (const auto& entry : shelltest::fs::recursive_directory_iterator(folder))
        names += entry.path().string() + "\n";
    return names;
}

}  // namespace

// A designer ended by a signal (a session's logout, kill, Ctrl+C) ends as
// File > Exit without saving does: it exits, nothing it made is left in the
// temporary folder, and the form's files are as it opened them. Its start
// cleared the folder a killed designer had left.
TEST(ShellProgram, ASignalEndsTheDesignerAsExitDoes) {
    Installation inst;
    const path samples = QIV_SAMPLES_DIR;
    std::map<std::string, std::string> files;
    for (const char* ext : {".pmd", ".psf", ".qiv"}) {
        const path to = inst.resources / (std::string("NLIST") + ext);
        shelltest::fs::copy_file(samples / (std::string("LIST") + ext), to,
                                 shelltest::fs::copy_options::overwrite_existing);
        files[to.string()] = ReadAll(to.string());
    }
    for (int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        const path tmp = path(qivtest::PrivateRoot()) / ("tmp-" + std::to_string(number));
        create_directories(tmp);
        // The folder of a designer that was killed: its process is gone.
        const pid_t dead = fork();
        if (dead == 0) _exit(0);
        ASSERT_GT(dead, 0);
        waitpid(dead, nullptr, 0);
        const path left = tmp / ("qiv-" + std::to_string(dead) + "-abcdef");
        create_directories(left);
        shelltest::WriteFile(left / "install-ghijkl", "QIVREG 1\n");

        const std::string log = tmp.string() + ".log";
        const pid_t pid = StartDesigner("NLIST", tmp, log);
        ASSERT_GT(pid, 0);
        if (!WaitForPrivateFolder(pid, tmp)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            FAIL() << "no temporary folder of the designer: " << Listing(tmp) << ReadAll(log);
        }
        ASSERT_EQ(kill(pid, number), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        EXPECT_TRUE(is_empty(tmp)) << Listing(tmp);
        for (const auto& [name, bytes] : files) EXPECT_TRUE(ReadAll(name) == bytes) << name;
    }
}
