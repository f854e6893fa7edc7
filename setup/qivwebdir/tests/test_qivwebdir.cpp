/*
 * Runs the alias library against a scratch copy of the server's folder layout and checks three
 * things after a call: the returned errno value, the exact message text and the files left on
 * disk. The fixture points the library at the scratch tree through QIV_APACHE_DIR and picks the
 * reload command through QIV_APACHE_RELOAD, so a test can make the reload pass or fail by changing
 * that variable. The command-line tests need no tree and run without the fixture. The last test
 * swaps in the real server's syntax check where the server is installed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qivwebdir.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// A missing or unreadable file gives an empty string and no error, so a check that some text is
// absent proves something only next to one that finds text.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test a tree of its own, so the checks for empty folders are not disturbed by aliases
// that another test left.
class WebDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter is raised before use, so the first tree is apache-1 and the next apache-2
        // under the same private root.
        m_dir = fs::path(qivtest::PrivateRoot()) / ("apache-" + std::to_string(++s_count));
        fs::create_directories(m_dir / "conf-available");
        fs::create_directories(m_dir / "conf-enabled");
        setenv("QIV_APACHE_DIR", m_dir.c_str(), 1);
        // The command true exits with 0, so reloads succeed by default. The variable belongs to
        // the whole process; setting it here also undoes a failing command left by an earlier
        // test.
        setenv("QIV_APACHE_RELOAD", "true", 1);
    }
    // Mirrors the library's file naming: "forms" becomes conf-available/qiv-forms.conf, and the
    // link in conf-enabled has the same file name.
    fs::path Available(const std::string& name) const { return m_dir / "conf-available" / ("qiv-" + name + ".conf"); }
    fs::path Enabled(const std::string& name) const { return m_dir / "conf-enabled" / ("qiv-" + name + ".conf"); }

    fs::path m_dir;
    static inline int s_count = 0;
};

TEST_F(WebDirTest, CreateWritesAndLinksRemoveUndoesBoth)
{
    char message[QIVWEBDIR_ERROR_TEXT] = "";
    ASSERT_EQ(CreateVirtualPath("forms", "/srv/qiv/forms", 0, message), 0) << message;
    std::string text = ReadAll(Available("forms"));
    EXPECT_NE(text.find("Alias \"/forms\" \"/srv/qiv/forms\""), std::string::npos);
    EXPECT_NE(text.find("Options None"), std::string::npos);
    // An empty file would pass this too; the two searches above rule that out.
    EXPECT_EQ(text.find("ExecCGI"), std::string::npos);
    ASSERT_TRUE(fs::is_symlink(Enabled("forms")));
    // read_symlink returns the stored target unresolved, which pins the link as relative to
    // conf-enabled.
    EXPECT_EQ(fs::read_symlink(Enabled("forms")), "../conf-available/qiv-forms.conf");
    // exists follows the link, so this holds only if the relative target leads to the written
    // file.
    EXPECT_TRUE(fs::exists(Enabled("forms")));

    // Any non-zero execute flag runs the folder's files; creating again over
    // an existing alias replaces it.
    ASSERT_EQ(CreateVirtualPath("forms", "/srv/qiv/cgi", 7, message), 0) << message;
    text = ReadAll(Available("forms"));
    EXPECT_NE(text.find("SetHandler cgi-script"), std::string::npos);
    EXPECT_NE(text.find("<Directory \"/srv/qiv/cgi\">"), std::string::npos);

    ASSERT_EQ(DeleteVirtualPath("forms", message), 0) << message;
    EXPECT_FALSE(fs::exists(Available("forms")));
    // is_symlink looks at the link itself. With the target gone, exists would be false even for a
    // link left dangling.
    EXPECT_FALSE(fs::is_symlink(Enabled("forms")));

    EXPECT_EQ(DeleteVirtualPath("forms", message), ENOENT);
    // The hexadecimal part is the returned errno value: ENOENT is 2.
    EXPECT_STREQ(message, "DeleteVirtualRoot: 471 (0x00000002)");
    EXPECT_EQ(HomeEditionCheck(), 0);
}

TEST_F(WebDirTest, HostileNamesAndFoldersNeverReachTheConfiguration)
{
    // The decimal number tells which argument was refused, 271 for the name and 317 for the
    // folder; 0x16 is 22, EINVAL, in both.
    struct Case {
        const char* name;
        const char* folder;
        const char* message;
    } cases[] = {
        {"", "/srv/a", "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"..", "/srv/a", "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"a/b", "/srv/a", "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"a\\b", "/srv/a", "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"a\"b", "/srv/a", "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"a\nAlias /x /", "/srv/a", "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"a\tb", "/srv/a", "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "/srv/a",
         "CreateVirtualRoot: Error 271 (0x00000016)"},
        {"ok", "", "CreateVirtualRoot: Error 317 (0x00000016)"},
        {"ok", "srv/a", "CreateVirtualRoot: Error 317 (0x00000016)"},
        {"ok", "/srv/../etc", "CreateVirtualRoot: Error 317 (0x00000016)"},
        {"ok", "/srv/a\">\n<Directory /", "CreateVirtualRoot: Error 317 (0x00000016)"},
        {"ok", "/srv/a\\", "CreateVirtualRoot: Error 317 (0x00000016)"},
    };
    for (const Case& c : cases) {
        char message[QIVWEBDIR_ERROR_TEXT];
        // Filled without a terminator, so the comparison below passes only if the call writes a
        // complete, terminated message.
        std::memset(message, 'x', sizeof message);
        EXPECT_EQ(CreateVirtualPath(c.name, c.folder, 0, message), EINVAL) << c.name << " " << c.folder;
        EXPECT_STREQ(message, c.message) << c.name << " " << c.folder;
        // Checked after each case, since one leftover file would make the later cases fail as
        // well.
        EXPECT_TRUE(fs::is_empty(m_dir / "conf-available"));
        EXPECT_TRUE(fs::is_empty(m_dir / "conf-enabled"));
    }
    char message[QIVWEBDIR_ERROR_TEXT];
    EXPECT_EQ(DeleteVirtualPath("../x", message), EINVAL);
    // Here the errno value is printed in decimal, unlike the messages of a refused create.
    EXPECT_STREQ(message, "DeleteVirtualDirectory failed: 22");
    // 64 bytes is the longest name.
    EXPECT_EQ(CreateVirtualPath(std::string(64, 'n').c_str(), "/srv/a", 0, message), 0) << message;
}

TEST_F(WebDirTest, FailedReloadRemovesWhatTheCreateWrote)
{
    char message[QIVWEBDIR_ERROR_TEXT] = "";
    // The command false runs but exits non-zero, which is reported as EIO. A command that cannot
    // be found is reported as ENOENT further down.
    setenv("QIV_APACHE_RELOAD", "false", 1);
    EXPECT_EQ(CreateVirtualPath("forms", "/srv/qiv/forms", 0, message), EIO);
    EXPECT_STREQ(message, "CreateVirtualRoot: Error 361 (0x00000005)");
    EXPECT_TRUE(fs::is_empty(m_dir / "conf-available"));
    EXPECT_TRUE(fs::is_empty(m_dir / "conf-enabled"));

    // A replaced alias gets its old configuration back.
    setenv("QIV_APACHE_RELOAD", "true", 1);
    // This create has to succeed first, so that the failing one below has an earlier configuration
    // to restore.
    ASSERT_EQ(CreateVirtualPath("forms", "/srv/old", 0, message), 0);
    setenv("QIV_APACHE_RELOAD", "qiv-no-such-reload-command", 1);
    EXPECT_EQ(CreateVirtualPath("forms", "/srv/new", 0, message), ENOENT);
    EXPECT_NE(ReadAll(Available("forms")).find("/srv/old"), std::string::npos);

    // A link of that name that points elsewhere is not taken over.
    fs::create_symlink("/etc/hosts", Enabled("other"));
    setenv("QIV_APACHE_RELOAD", "true", 1);
    EXPECT_EQ(CreateVirtualPath("other", "/srv/other", 0, message), EEXIST);
    // 0x11 is 17, EEXIST.
    EXPECT_STREQ(message, "CreateVirtualRoot: Error 295 (0x00000011)");
    EXPECT_FALSE(fs::exists(Available("other")));

    // Without the server's folders nothing can be written.
    fs::remove_all(m_dir / "conf-available");
    EXPECT_EQ(CreateVirtualPath("forms", "/srv/qiv/forms", 0, message), ENOENT);
    // Shares 271 with a refused name; only the errno part, 2 instead of 0x16, tells the two apart.
    EXPECT_STREQ(message, "CreateVirtualRoot: Error 271 (0x00000002)");
}

TEST(WebDirParms, CommandLines)
{
    // Permission and site are both 1 when their words are left out. After RD the optional number
    // is the site, so "RD a 3" gives site 3 and leaves the permission at 1.
    struct Case {
        std::vector<const char*> argv;
        bool ok;
        int operation;
        unsigned long permission;
        int site;
    } cases[] = {
        {{"exe", "CD", "/srv/a", "a"}, true, qivwebdir::kCreate, 1, 1},
        {{"exe", "CD", "/srv/a", "a", "4"}, true, qivwebdir::kCreate, 4, 1},
        {{"exe", "CD", "/srv/a", "a", "4", "2"}, true, qivwebdir::kCreate, 4, 2},
        {{"exe", "RD", "a"}, true, qivwebdir::kRemove, 1, 1},
        {{"exe", "RD", "a", "3"}, true, qivwebdir::kRemove, 1, 3},
        {{"exe", "cd", "/srv/a", "a"}, false, 0, 1, 1},
        {{"exe", "CD", "/srv/a"}, false, 0, 1, 1},
        {{"exe", "CD", "/srv/a", "a", "x"}, false, 0, 1, 1},
        {{"exe", "CD", "/srv/a", "a", "-1"}, false, 0, 1, 1},
        {{"exe", "RD", "a", "1", "1"}, false, 0, 1, 1},
        {{"exe", "RD"}, false, 0, 1, 1},
    };
    for (const Case& c : cases) {
        qivwebdir::Parms p;
        EXPECT_EQ(qivwebdir::ParseParms(int(c.argv.size()), c.argv.data(), p), c.ok) << c.argv.size();
        // For a refused command line the remaining expected values are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(p.operation, c.operation);
        EXPECT_EQ(p.permission, c.permission);
        EXPECT_EQ(p.site, c.site);
    }
    // The library serves one site and knows two permissions.
    char message[QIVWEBDIR_ERROR_TEXT];
    // The parser accepts a site of 2, as the table above shows, so this refusal comes from the
    // step that carries the operation out.
    const char* site2[] = {"exe", "CD", "/srv/a", "a", "1", "2"};
    EXPECT_EQ(qivwebdir::VirtualPathProc(6, site2, message), EINVAL);
    const char* perm2[] = {"exe", "CD", "/srv/a", "a", "2"};
    EXPECT_EQ(qivwebdir::VirtualPathProc(5, perm2, message), EINVAL);
    EXPECT_STREQ(message, "CreateVirtualRoot: Error 339 (0x00000016)");
}

// The configurations pass the server's own check: the reload command is the
// server's syntax check of a minimal configuration that includes them.
TEST_F(WebDirTest, ServerAcceptsTheConfigurations)
{
    const char* server = "/usr/sbin/apache2";
    const char* modules = "/usr/lib/apache2/modules";
    // The skip returns from the test at once, so nothing below runs on a machine without the
    // server.
    if (access(server, X_OK) != 0) GTEST_SKIP() << "the web server is not installed";
    fs::path conf = m_dir / "apache2.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server reads it. The paths go through string() because streaming a path object would add
    // quotes.
    std::ofstream(conf) << "ServerRoot " << m_dir.string() << "\n"
                        << "DefaultRuntimeDir " << m_dir.string() << "\n"
                        << "PidFile " << (m_dir / "pid").string() << "\n"
                        << "ErrorLog " << (m_dir / "error.log").string() << "\n"
                        << "Listen 127.0.0.1:18080\n"
                        << "LoadModule mpm_event_module " << modules << "/mod_mpm_event.so\n"
                        << "LoadModule authz_core_module " << modules << "/mod_authz_core.so\n"
                        << "LoadModule alias_module " << modules << "/mod_alias.so\n"
                        << "IncludeOptional conf-enabled/*.conf\n";
    // With -t the server only parses the configuration and exits, so its exit status becomes the
    // result of the reload.
    std::string check = std::string(server) + " -t -f " + conf.string();
    setenv("QIV_APACHE_RELOAD", check.c_str(), 1);
    char message[QIVWEBDIR_ERROR_TEXT] = "";
    ASSERT_EQ(CreateVirtualPath("forms", "/srv/qiv/forms", 0, message), 0) << message;
    // The execute variant has to parse with just the three modules loaded above.
    ASSERT_EQ(CreateVirtualPath("cgi", "/srv/qiv/cgi-bin", 1, message), 0) << message;
    ASSERT_EQ(DeleteVirtualPath("forms", message), 0) << message;

    // When the server's check fails (here over another enabled file with an
    // unknown directive), nothing of the new alias stays behind.
    std::ofstream(m_dir / "conf-enabled" / "broken.conf") << "NoSuchDirective on\n";
    // The new alias is rolled back although the error lies in another file, because the check
    // covers the whole configuration.
    EXPECT_EQ(CreateVirtualPath("again", "/srv/qiv/again", 0, message), EIO);
    EXPECT_FALSE(fs::exists(Available("again")));
    EXPECT_FALSE(fs::is_symlink(Enabled("again")));
}

}  // namespace
