// The message seam: record mode with scripted answers, log mode lines, show
// mode with and without a shower, numbered messages, message box calls,
// formatting of message texts and the modal-dialog scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "plat/msgseam.h"
#include "plat/resource.h"
#include "testenv.h"

namespace {

namespace seam = plat::msgseam;

// The seam is reached through free functions whose settings outlast a test, so both ends of each
// test put them back. The title set with SetAppTitle is not among them; a test that checks it sets
// its own.
class MsgSeam : public ::testing::Test {
protected:
    void SetUp() override {
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
    }
    void TearDown() override {
        seam::SetMode(seam::Mode::Record);
        // Showers and sinks in these tests capture local variables by reference. Left installed,
        // they would be called after those variables are gone.
        seam::SetShower(nullptr);
        seam::SetLogSink(nullptr);
        seam::SetLogFile("");
        seam::Clear();
        seam::ClearDialogScripts();
        plat::res::ResetAddedEntries();
    }
};

TEST_F(MsgSeam, ModeComesFromTheEnvironment) {
    const std::pair<const char*, seam::Mode> cases[] = {
        {"show", seam::Mode::Show}, {"record", seam::Mode::Record}, {"LOG", seam::Mode::Log},
        {"loud", seam::Mode::Show}, {"", seam::Mode::Show},
    };
    // The value is compared without regard to case, and an unknown word such as "loud" means Show.
    for (const auto& [value, mode] : cases) {
        setenv("QIV_MESSAGE_MODE", value, 1);
        EXPECT_EQ(seam::ModeFromEnvironment(), mode) << value;
    }
    unsetenv("QIV_MESSAGE_MODE");
    EXPECT_EQ(seam::ModeFromEnvironment(), seam::Mode::Show);
    // The environment belongs to the whole process, so the variable is left set to record for what
    // runs afterwards.
    setenv("QIV_MESSAGE_MODE", "record", 1);
}

TEST_F(MsgSeam, DefaultAnswerIsTheDefaultButton) {
    // The button set fixes the order of the answers, and MB_DEFBUTTON2 or MB_DEFBUTTON3 picks the
    // second or third of them. With MB_YESNO and MB_HELP the third button is Help, so the first
    // answer, IDYES, is returned.
    const std::pair<UINT, int> cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
        {MB_YESNO | MB_DEFBUTTON3 | MB_HELP, IDYES},  // the help button answers nothing
        {0x0F, IDOK},                                 // unknown buttons: OK
    };
    for (const auto& [style, answer] : cases)
        EXPECT_EQ(seam::DefaultAnswer(style), answer) << std::hex << style;
}

TEST_F(MsgSeam, RecordModeReturnsScriptedAnswersInOrder) {
    // Answers are used up in the order they were pushed, one for each message.
    seam::PushAnswer(IDNO);
    seam::PushAnswer(IDCANCEL);
    EXPECT_EQ(AfxMessageBox("first", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(AfxMessageBox("second", MB_YESNOCANCEL, 55), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("third", MB_YESNO | MB_DEFBUTTON2), IDNO);  // queue empty: the default
    EXPECT_EQ(MessageBox(nullptr, "fourth", "cap", MB_OK), IDOK);

    std::vector<seam::RecordedMessage> r = seam::Recorded();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].text, "first");
    EXPECT_EQ(r[0].answer, IDNO);
    // A message given as text has no number and is recorded with 0.
    EXPECT_EQ(r[0].number, 0u);
    EXPECT_EQ(r[1].style, MB_YESNOCANCEL);
    EXPECT_EQ(r[1].helpId, 55u);
    EXPECT_EQ(r[2].answer, IDNO);
    EXPECT_EQ(r[3].caption, "cap");

    seam::PushAnswer(IDYES);
    seam::Clear();  // also forgets queued answers
    EXPECT_TRUE(seam::Recorded().empty());
    // The default, IDNO, shows that the queued IDYES is gone.
    EXPECT_EQ(AfxMessageBox("again", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST_F(MsgSeam, MessageBoxCallsFillInCaptionAndNumber) {
    MessageBox(nullptr, "no caption", nullptr, MB_ICONSTOP);
    seam::SetAppTitle("Designer");
    AfxMessageBox("plain");
    plat::res::AddStringEntry("seamtest", 4100, "prompt text");
    // A string number serves as the message number and, when no help id is given, as the help id
    // too. The next call passes 12, and the number stays 4100.
    AfxMessageBox(4100, MB_YESNO);
    AfxMessageBox(4100, MB_OK, 12);
    AfxMessageBox(4999);  // no such string: an empty text, still numbered

    std::vector<seam::RecordedMessage> r = seam::Recorded();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].caption, "\x83\x47\x83\x89\x81\x5b");  // エラー, from the platform's texts
    EXPECT_EQ(r[1].caption, "Designer");
    EXPECT_EQ(r[2].number, 4100u);
    EXPECT_EQ(r[2].text, "prompt text");
    EXPECT_EQ(r[2].helpId, 4100u);
    EXPECT_EQ(r[3].helpId, 12u);
    EXPECT_EQ(r[4].number, 4999u);
    EXPECT_EQ(r[4].text, "");
}

TEST_F(MsgSeam, NumberedMessagesComeFromTheMessageTables) {
    seam::SetAppTitle("App");
    // An entry holds the text, the style, the caption and the help id.
    plat::res::AddMessageEntry("seamtest", 208, {"file %s changed (%ld)", MB_YESNO | MB_ICONQUESTION, "", 0});
    plat::res::AddMessageEntry("seamtest", 4601, {"page %d", MB_OK, "Pages", 77});
    seam::PushAnswer(IDNO);
    EXPECT_EQ(seam::ShowNumbered(208, {"a.pmd", 42}), IDNO);
    // The one queued answer went to the message before, so this one gets the default of its style.
    // That style is the caller's MB_OKCANCEL, while caption and help id still come from the table.
    EXPECT_EQ(seam::ShowNumbered(4601, {3}, nullptr, MB_OKCANCEL), IDOK);
    EXPECT_EQ(seam::ShowNumbered(4711), IDOK);

    std::vector<seam::RecordedMessage> r = seam::Recorded();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].number, 208u);
    EXPECT_EQ(r[0].text, "file a.pmd changed (42)");
    // The arguments are recorded as text beside the finished message, numbers included.
    EXPECT_EQ(r[0].args, (std::vector<std::string>{"a.pmd", "42"}));
    EXPECT_EQ(r[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(r[0].caption, "App");
    EXPECT_EQ(r[1].style, MB_OKCANCEL);  // the caller's style wins
    EXPECT_EQ(r[1].caption, "Pages");
    EXPECT_EQ(r[1].helpId, 77u);
    // A number no table holds: a fallback text that names it.
    EXPECT_EQ(r[2].number, 4711u);
    EXPECT_NE(r[2].text.find("4711"), std::string::npos);
    EXPECT_EQ(r[2].style, MB_OK | MB_ICONSTOP);
}

// Reads a log line by line. A file that does not exist gives no lines, so a log that was not
// written fails the count check.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST_F(MsgSeam, LogModeAppendsOneLinePerMessage) {
    std::string path = qivtest::PrivateRoot() + "/messages.log";
    seam::SetMode(seam::Mode::Log);
    seam::SetLogFile(path);
    // Tries the clean-up of a line: the text turns from Shift-JIS into UTF-8, the two line breaks
    // in the middle become one blank, and the break at the end goes.
    plat::res::AddMessageEntry("seamtest", 181, {"\x83\x79\x81\x5b\x83\x57 %d\n\nnext\r\n", MB_YESNO, "", 0});
    // Nobody is asked in log mode, so the default button of the style is returned.
    EXPECT_EQ(seam::ShowNumbered(181, {5}), IDYES);
    EXPECT_EQ(AfxMessageBox("plain", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_TRUE(seam::Recorded().empty());

    std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    const std::regex stamp(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )");
    EXPECT_TRUE(std::regex_search(lines[0], stamp)) << lines[0];
    // The stamp takes 20 characters: 10 for the date, a blank, 8 for the time and a blank. What
    // follows is the number in brackets, or "-" for a message without one, and then the text.
    EXPECT_EQ(lines[0].substr(20), "[181] ページ 5 next");
    EXPECT_EQ(lines[1].substr(20), "[-] plain");

    // The environment names the file when no file is set.
    std::string envPath = qivtest::PrivateRoot() + "/env.log";
    setenv("QIV_MESSAGE_LOG", envPath.c_str(), 1);
    seam::SetLogFile("");
    AfxMessageBox("to the environment's file");
    unsetenv("QIV_MESSAGE_LOG");
    ASSERT_EQ(Lines(envPath).size(), 1u);

    // A sink takes the lines instead.
    std::vector<std::string> sunk;
    seam::SetLogSink([&](std::string_view line) { sunk.emplace_back(line); });
    AfxMessageBox("to the sink");
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_NE(sunk[0].find("[-] to the sink"), std::string::npos);
    // Still the two lines from the start, so neither of the later messages was also written to the
    // first file.
    EXPECT_EQ(Lines(path).size(), 2u);
}

TEST_F(MsgSeam, LogFileThatCannotBeOpenedFallsBackToStderr) {
    seam::SetMode(seam::Mode::Log);
    // The folder does not exist, so opening the file fails. The message must not be lost with it.
    seam::SetLogFile(qivtest::PrivateRoot() + "/no/such/folder/x.log");
    ::testing::internal::CaptureStderr();
    AfxMessageBox("kept");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("[-] kept"), std::string::npos);
}

TEST_F(MsgSeam, LogWritesALineInEveryModeAndShowsNoBox) {
    std::string path = qivtest::PrivateRoot() + "/direct.log";
    seam::SetLogFile(path);
    bool shown = false;
    // Show mode is among the modes tried below, and there a shower would be called for a message
    // box. The flag has to stay false because Log writes its line and asks nothing.
    seam::SetShower([&](const seam::Request&) {
        shown = true;
        return IDOK;
    });
    for (seam::Mode mode : {seam::Mode::Record, seam::Mode::Show, seam::Mode::Log}) {
        seam::SetMode(mode);
        seam::Log("\x83\x79\x81\x5b\x83\x57\nsaved", 0);
    }
    seam::Log("numbered", 412);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(seam::Recorded().empty());
    std::vector<std::string> lines = Lines(path);
    // One line for each of the three modes and one for the numbered call.
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].substr(20), "[-] ページ saved") << i;
    EXPECT_EQ(lines[3].substr(20), "[412] numbered");

    // The same chain as log mode: a sink first, stderr when the file fails.
    std::vector<std::string> sunk;
    seam::SetLogSink([&](std::string_view line) { sunk.emplace_back(line); });
    seam::Log("to the sink");
    // A sink comes before the file and stderr. It has to go first, or "kept" would end up in it
    // and the fall-back would not be reached.
    seam::SetLogSink(nullptr);
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_NE(sunk[0].find("[-] to the sink"), std::string::npos);
    seam::SetLogFile(qivtest::PrivateRoot() + "/no/such/folder/x.log");
    ::testing::internal::CaptureStderr();
    seam::Log("kept");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("[-] kept"), std::string::npos);
    EXPECT_EQ(Lines(path).size(), 4u);
}

TEST_F(MsgSeam, ShowModeUsesTheShowerElseStderr) {
    seam::SetMode(seam::Mode::Show);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(nullptr, "\x83\x79\x81\x5b\x83\x57", "cap", MB_RETRYCANCEL), IDRETRY);
    // Without a shower the box becomes one line on stderr, the caption and then the text in UTF-8,
    // and the call returns the default button.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "cap: ページ\n");

    std::vector<seam::Request> shown;
    // The shower is entered a second time while its first call is still running, so the seam has
    // to allow calls from inside it. Each request is stored before the nested call, which puts
    // "outer" at index 0 and "inner" at index 1.
    seam::SetShower([&](const seam::Request& r) {
        shown.push_back(r);
        // A box may show another box while it is open.
        if (r.text == "outer") MessageBox(nullptr, "inner", "c", MB_OK);
        return IDCANCEL;
    });
    // The shower's own answer is returned here, not the default of the style, which would be IDOK.
    EXPECT_EQ(MessageBox(nullptr, "outer", "c", MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "inner");
    EXPECT_TRUE(seam::Recorded().empty());
}

TEST_F(MsgSeam, FormatTextFollowsPrintfWithoutTrustingTheArguments) {
    struct Case {
        const char* format;
        std::vector<seam::Arg> args;
        std::string expected;
    };
    // Rows that need a second look: %hd keeps 16 bits, so 70000 - 65536 = 4464. A precision of 3
    // bytes would split the second two-byte character, so one character is left. Missing arguments
    // read as an empty text or 0, and a text given to %d as 0. %n writes nothing but uses up its
    // argument, since "x" and not "1" follows. A star takes its width from the arguments: 5 pads
    // 42, and 3 pads 7 on the right.
    const Case cases[] = {
        {"%s:%ld", {"a", 5}, "a:5"},
        {"(%x %X %u)", {-1, 255, -1}, "(ffffffff FF 4294967295)"},
        {"%lld %hd", {-1, 70000}, "-1 4464"},
        {"%05d|%-4s|%4s", {42, "ab", "cd"}, "00042|ab  |  cd"},
        {"%.3s", {"\x82\xa0\x82\xa2"}, "\x82\xa0"},  // never half a character
        {"%s %d", {}, " 0"},
        {"%d %s", {"text", 12}, "0 12"},
        {"%c%c", {'A', "BC"}, "AB"},
        {"100%%", {}, "100%"},
        {"%n%s", {1, "x"}, "x"},
        {"abc%", {}, "abc%"},
        {"%y", {1}, "%y"},
        {"%*d|%-*d|", {5, 42, 3, 7}, "   42|7  |"},
        {"%.2f %g", {3.14159, 2}, "3.14 2"},
        {"%s", {"\x83\x79%d"}, "\x83\x79%d"},  // an argument is never a format
    };
    for (const Case& c : cases) EXPECT_EQ(seam::FormatText(c.format, c.args), c.expected) << c.format;
    // A huge width in a format must not lead to an equally huge text; the result stays within 4096
    // bytes.
    EXPECT_LE(seam::FormatText("%999999999d", {1}).size(), 4096u);
}

// A dialog as the window layer would offer it to a script.
class FakeDialog : public seam::ModalDialog {
public:
    explicit FakeDialog(UINT id) : m_id(id) {}
    UINT TemplateId() const override { return m_id; }
    // Two controls exist, the field 1000 and the OK button. Text can be set in the field only, and
    // the OK button is the one that ends the dialog; calls for other ids return false.
    bool HasControl(int id) const override { return id == 1000 || id == IDOK; }
    std::string GetText(int) const override { return m_text; }
    bool SetText(int id, std::string_view t) override {
        if (id != 1000) return false;
        m_text = t;
        return true;
    }
    // Checks, selections and the enabled state have fixed answers, because the script under test
    // does not use them.
    int GetCheck(int) const override { return 0; }
    bool SetCheck(int, int) override { return false; }
    int GetSelection(int) const override { return -1; }
    bool SetSelection(int, int) override { return false; }
    bool IsEnabled(int) const override { return true; }
    bool PressButton(int id) override {
        if (id != IDOK) return false;
        m_ended = true;
        m_result = IDOK;
        return true;
    }
    bool IsEnded() const override { return m_ended; }
    int Result() const override { return m_result; }
    std::string m_text;

private:
    UINT m_id;
    bool m_ended = false;
    int m_result = 0;
};

TEST_F(MsgSeam, DialogScriptsOperateTheDialogThatRunsModally) {
    // Scripts are kept by template id, so this one runs for a dialog whose TemplateId is 866.
    seam::SetDialogScript(866, [](seam::ModalDialog& d) {
        d.SetText(1000, "5");
        d.PressButton(IDOK);
    });
    FakeDialog level(866);
    // The script has finished when the call returns, so the text and the result can be checked at
    // once. The return value tells whether there was a script for the dialog.
    EXPECT_TRUE(seam::RunDialogScript(level));
    EXPECT_EQ(level.m_text, "5");
    EXPECT_TRUE(level.IsEnded());
    EXPECT_EQ(level.Result(), IDOK);

    FakeDialog other(650);
    EXPECT_FALSE(seam::RunDialogScript(other));
    seam::RemoveDialogScript(866);
    FakeDialog again(866);
    EXPECT_FALSE(seam::RunDialogScript(again));
    // Dialogs are recorded in order whether or not a script was found, and the same id can appear
    // more than once.
    EXPECT_EQ(seam::RecordedDialogs(), (std::vector<UINT>{866, 650, 866}));
}

}  // namespace
