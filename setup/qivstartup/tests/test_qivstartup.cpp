#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qivstartup.h"
#include "testenv.h"

namespace fs = std::filesystem;
using qivstartup::AddPathEntry;
using qivstartup::RemovePathEntry;

namespace {

TEST(StartupLines, Add)
{
    struct Case {
        const char* text;
        const char* added;
    } cases[] = {
        {"", "PATH=\"/opt/app:$PATH\"\n"},
        {"umask 022", "umask 022\nPATH=\"/opt/app:$PATH\"\n"},
        {"PATH=/usr/bin\n", "PATH=/opt/app:/usr/bin\n"},
        {"export PATH=/usr/bin\n", "export PATH=/opt/app:/usr/bin\n"},
        {"  PATH=\"/a:$PATH\"; export PATH\n", "  PATH=\"/opt/app:/a:$PATH\"; export PATH\n"},
        {"PATH=\n", "PATH=/opt/app\n"},
        {"PATH=\"\"\n", "PATH=\"/opt/app\"\n"},
        {"PATH=\"\"/a:$PATH\n", "PATH=\"/opt/app:\"/a:$PATH\n"},
        // The last assignment is the one that counts; comments are no assignments.
        {"PATH=/a\nPATH=/b\n# PATH=/c\n", "PATH=/a\nPATH=/opt/app:/b\n# PATH=/c\n"},
        {"# PATH=/c\n", "# PATH=/c\nPATH=\"/opt/app:$PATH\"\n"},
        {"MYPATH=/c\n", "MYPATH=/c\nPATH=\"/opt/app:$PATH\"\n"},
        // Already there, in any PATH line: untouched.
        {"PATH=/opt/app:/b\nPATH=/c\n", "PATH=/opt/app:/b\nPATH=/c\n"},
        {"PATH=\"/x:/opt/app\"\n", "PATH=\"/x:/opt/app\"\n"},
        // Only whole entries count.
        {"PATH=/opt/app2\n", "PATH=/opt/app:/opt/app2\n"},
        {"PATH=/OPT/APP\n", "PATH=/opt/app:/OPT/APP\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(AddPathEntry(c.text, "/opt/app"), c.added) << c.text;
    // Outside quotes a folder that is not a plain word is quoted, so that the
    // shell never reads a part of it as a command.
    EXPECT_EQ(AddPathEntry("PATH=/b\n", "/opt/my app"), "PATH=\"/opt/my app\":/b\n");
    EXPECT_EQ(AddPathEntry("PATH=/b\n", "/opt/a;b"), "PATH=\"/opt/a;b\":/b\n");
    EXPECT_EQ(AddPathEntry("PATH='/b'\n", "/opt/a;b"), "PATH='/opt/a;b:/b'\n");
}

TEST(StartupLines, Remove)
{
    struct Case {
        const char* text;
        const char* removed;
    } cases[] = {
        {"PATH=\"/opt/app:$PATH\"\n", ""},
        {"export PATH=/opt/app:${PATH}\nX=1\n", "X=1\n"},
        {"PATH=/a:/opt/app\n", "PATH=/a\n"},
        {"PATH=/opt/app:/a:/opt/app:/b\n", "PATH=/a:/b\n"},
        {"PATH=\"/a:/opt/app\"; export PATH\n", "PATH=\"/a\"; export PATH\n"},
        {"PATH=/opt/app\n", ""},
        {"PATH=/opt/app2:/opt/ap\n", "PATH=/opt/app2:/opt/ap\n"},
        {"# PATH=/opt/app\n", "# PATH=/opt/app\n"},
        {"PATH=$PATH\n", ""},
        {"PATH=/a:/opt/app", "PATH=/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemovePathEntry(c.text, "/opt/app"), c.removed) << c.text;
}

TEST(StartupLines, RefusedFolders)
{
    for (const char* folder : {"", "opt/app", "/opt/a:b", "/opt/$HOME", "/opt/`id`", "/opt/a\"b", "/opt/a'b",
                               "/opt/a\\b", "/opt/a\nrm -rf /"}) {
        EXPECT_FALSE(qivstartup::IsValidFolder(folder)) << folder;
        EXPECT_EQ(AddToStartupFile(folder), 0) << folder;
    }
    EXPECT_TRUE(qivstartup::IsValidFolder("/opt/qiv/bin"));
}

std::string RunShell(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    if (pipe != nullptr) pclose(pipe);
    return out;
}

TEST(StartupFile, ALoginShellFindsTheFolderFirst)
{
    fs::path dir = fs::path(qivtest::PrivateRoot()) / "profile.d";
    fs::create_directories(dir);
    setenv("QIV_PROFILE_D", dir.c_str(), 1);
    fs::path file = dir / "qiv.sh";

    EXPECT_EQ(DeleteFromStartupFile("/opt/qiv/bin"), 0);  // no file yet
    ASSERT_EQ(AddToStartupFile("/opt/qiv/bin"), 1);
    ASSERT_EQ(AddToStartupFile("/opt/qiv/bin"), 1);
    std::string shell = "PATH=/usr/bin:/bin sh -c '. " + file.string() + "; echo \"$PATH\"'";
    EXPECT_EQ(RunShell(shell), "/opt/qiv/bin:/usr/bin:/bin\n");

    ASSERT_EQ(AddToStartupFile("/opt/qiv/tools"), 1);
    EXPECT_EQ(RunShell(shell), "/opt/qiv/tools:/opt/qiv/bin:/usr/bin:/bin\n");

    ASSERT_EQ(DeleteFromStartupFile("/opt/qiv/tools"), 1);
    EXPECT_EQ(RunShell(shell), "/opt/qiv/bin:/usr/bin:/bin\n");
    ASSERT_EQ(DeleteFromStartupFile("/opt/qiv/bin"), 1);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
