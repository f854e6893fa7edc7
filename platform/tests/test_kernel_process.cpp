// Processes: the command-line rules, argument vectors that reach the child
// unchanged, exit codes, waits with a time-out and termination.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plat/kernel.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

// A child that prints each of its arguments as "<arg>" on a line of its own.
const char* kPrintArgs = "for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done";

// Binary mode keeps the bytes as the child wrote them. A file that cannot be opened reads as an
// empty string, so missing output shows up as a failed comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Builds the text that kPrintArgs prints for the same vector. The brackets make blanks at the ends
// visible, and an empty argument still gives a line, "<>", so a lost one is noticed.
std::string Expected(const Args& args) {
    std::string out;
    for (const std::string& a : args) out += "<" + a + ">\n";
    return out;
}

class KernelProcess : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = qivtest::PrivateRoot() + "/process_" + info->name();
        // Files left by an earlier run would upset checks such as the one that trap.txt does not
        // exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string dir;
};

TEST(KernelCommandLine, SplitsByTheWindowSystemsRules) {
    // Backslashes are special only before a quote. Three and a quote, as in a\\\"b, give one
    // backslash and a literal quote; four and a quote give two backslashes, and the quote opens a
    // quoted part that keeps the blank in "b c". In a"b"" c d the doubled quote inside the quoted
    // part gives one quote without ending it, so the rest of the line is one argument.
    const std::pair<const char*, Args> cases[] = {
        {"prog a b", {"prog", "a", "b"}},
        {"  prog\t a  ", {"prog", "a"}},
        {R"("C:\Program Files\x.exe" -f)", {R"(C:\Program Files\x.exe)", "-f"}},
        {R"("C:\dir\" x)", {R"(C:\dir\)", "x"}},  // no escapes in the program name
        {R"(p "abc" d e)", {"p", "abc", "d", "e"}},
        {R"(p a\\\b d"e f"g h)", {"p", R"(a\\\b)", "de fg", "h"}},
        {R"(p a\\\"b c d)", {"p", R"(a\"b)", "c", "d"}},
        {R"(p a\\\\"b c" d e)", {"p", R"(a\\b c)", "d", "e"}},
        {R"(p a"b"" c d)", {"p", R"(ab" c d)"}},
        {R"(p "" x)", {"p", "", "x"}},
        {"p \"\x95\\\" x", {"p", "\x95\\", "x"}},  // the trail byte 0x5C escapes nothing
        {"", {}},
    };
    for (const auto& [line, args] : cases) EXPECT_EQ(plat::SplitCommandLine(line), args) << line;
}

TEST(KernelCommandLine, JoinGivesBackTheSameVector) {
    const Args args = {"/opt/my tools/prog",
                       "plain",
                       "two words",
                       "",
                       "say \"hi\"",
                       "end\\",
                       "mid\\\"q",
                       "a\\b\\",
                       "\x95\\",
                       "\x95\\\"",
                       "tab\there",
                       "\x88\"q"};  // a lead byte without its trail, then a quote
    // The round trip is checked, not the spelling of the joined line. The first element is a
    // program name, where backslashes escape nothing, so it cannot be quoted by the rules for the
    // others.
    EXPECT_EQ(plat::SplitCommandLine(plat::JoinCommandLine(args)), args);
}

TEST_F(KernelProcess, ArgumentsReachTheChildUnchanged) {
    const Args args = {"two words", "say \"hi\"", "back\\slash", "", "tab\there", "\xE8\xA1\xA8"};
    // With sh -c the word after the script becomes $0. Without the extra "sh" the shell would take
    // "two words" for it, and "$@" would start one argument late.
    Args argv = {"/bin/sh", "-c", kPrintArgs, "sh"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string out = dir + "/spawn.txt";
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    plat::SpawnOptions options;
    options.stdoutFd = fd;
    EXPECT_EQ(plat::RunProcess(argv, options), 0);
    close(fd);
    EXPECT_EQ(ReadAll(out), Expected(args));
}

TEST_F(KernelProcess, CreateProcessSplitsTheCommandLine) {
    // The script as one quoted argument, then arguments with blanks, quotes,
    // backslashes and a Shift-JIS character whose trail byte is 0x5C.
    std::string cmd =
        std::string("/bin/sh -c \"for a in \\\"$@\\\"; do printf '<%s>\\n' \\\"$a\\\"; done\" sh ") +
        R"("two words" "say \"hi\"" back\slash "trail\\" "" )" + "\"\x95\x5C\"";
    std::string outName = plat::FromNativePath(dir + "/create.txt");
    HANDLE out =
        CreateFileA(outName.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = out;
    PROCESS_INFORMATION pi;
    // CreateProcessA takes a command line it may write to, so it gets a copy. The range leaves out
    // the terminating zero, which is added by hand.
    std::vector<char> line(cmd.begin(), cmd.end());
    line.push_back('\0');
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    EXPECT_NE(pi.dwProcessId, 0u);
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
    // Starts at a value other than 0, so a call that stores nothing cannot pass for a clean exit.
    DWORD code = 99;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(CloseHandle(pi.hThread));
    EXPECT_TRUE(CloseHandle(pi.hProcess));
    CloseHandle(out);
    // cmd holds the last argument as Shift-JIS 0x95 0x5C, and the child receives the same
    // character as UTF-8, E8 A1 A8. The two backslashes in "trail\\" stand before the closing
    // quote and give one.
    EXPECT_EQ(ReadAll(dir + "/create.txt"),
              Expected({"two words", "say \"hi\"", "back\\slash", "trail\\", "", "\xE8\xA1\xA8"}));
}

TEST_F(KernelProcess, AnUnquotedProgramPathWithBlanks) {
    // "<dir>/my tools/conv" must run, not a file named like the shorter start.
    fs::create_directories(dir + "/my tools");
    std::ofstream(dir + "/my tools/conv")
        << "#!/bin/sh\necho converted \"$@\" > \"$(dirname \"$0\")/out.txt\"\n";
    // This name is what remains of the conv path when it is cut at the blank in "my tools". If
    // that file were run, trap.txt would exist.
    std::ofstream(dir + "/my") << "#!/bin/sh\necho trap > \"$(dirname \"$0\")/trap.txt\"\n";
    // Both scripts need the execute bit. Without it on the second one, a missing trap.txt would
    // prove nothing.
    fs::permissions(dir + "/my tools/conv", fs::perms::owner_all);
    fs::permissions(dir + "/my", fs::perms::owner_all);
    std::string cmd = plat::FromNativePath(dir + "/my tools/conv") + " -f \"a b.qiv\"";
    std::vector<char> line(cmd.begin(), cmd.end());
    line.push_back('\0');
    STARTUPINFOA si = {};
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    EXPECT_EQ(ReadAll(dir + "/my tools/out.txt"), "converted -f a b.qiv\n");
    EXPECT_FALSE(fs::exists(dir + "/trap.txt"));
}

TEST_F(KernelProcess, EnvironmentAndFolderOfTheChild) {
    std::string out = dir + "/env.txt";
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    plat::SpawnOptions options;
    options.stdoutFd = fd;
    options.workingDirectory = dir;
    options.environment = Args{"QIV_CHILD=seen"};
    EXPECT_EQ(plat::RunProcess({"/bin/sh", "-c", "echo \"$QIV_CHILD $(pwd)\""}, options), 0);
    close(fd);
    // The shell may name the folder by its real path, so symbolic links in dir are resolved for
    // the comparison.
    EXPECT_EQ(ReadAll(out), "seen " + fs::canonical(dir).string() + "\n");
}

TEST_F(KernelProcess, ExitCodesWaitsAndTermination) {
    EXPECT_EQ(plat::RunProcess({"/bin/sh", "-c", "exit 3"}), 3);

    HANDLE h = plat::SpawnProcess({"sleep", "30"});  // found on PATH
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(h, 20), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(h, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_TRUE(TerminateProcess(h, 42));
    // Termination need not be complete when the call returns. The wait comes first because the
    // code could otherwise still read STILL_ACTIVE.
    EXPECT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(h, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_OBJECT_0);  // stays signalled
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_FALSE(GetExitCodeProcess(h, &code));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
}

TEST_F(KernelProcess, MissingProgramsAreReported) {
    // Three failures are kept apart: a bare name that the search does not find, a path whose
    // folder does not exist, and a file that is there but has no execute bit.
    EXPECT_EQ(plat::SpawnProcess({"qiv-no-such-program"}), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(plat::SpawnProcess({dir + "/missing/prog"}), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    std::ofstream(dir + "/plain.txt") << "not a program";
    EXPECT_EQ(plat::SpawnProcess({dir + "/plain.txt"}), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

    char cmd[] = "qiv-no-such-program -x";
    STARTUPINFOA si = {};
    PROCESS_INFORMATION pi;
    EXPECT_FALSE(CreateProcessA(nullptr, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // WinExec returns the error code itself, and a result above 31 means that the program was
    // started.
    EXPECT_EQ(WinExec("qiv-no-such-program.exe -x", 8), ERROR_FILE_NOT_FOUND);
    EXPECT_GT(WinExec("true.exe", 8), 31u);  // ".exe" is tried without it
}

}  // namespace
