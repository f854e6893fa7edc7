// Main of every test program: each test process gets a private folder that
// holds its registry roots, its XDG configuration, state and runtime folders
// and its temporary files, so tests never touch the user's or the machine's
// settings and can run in parallel.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testenv.h"

namespace {
std::string g_root;
}

#ifdef QIV_SANITIZE
// Options of the sanitizer runtimes, read before main: every test program
// stops at its first report, and leaks are checked against the suppressions
// file that lists the leaks of outside libraries (fontconfig's caches).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0:allocator_may_return_null=1";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
extern "C" const char* __lsan_default_options() {
    return "suppressions=" QIV_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
#endif

namespace qivtest {
const std::string& PrivateRoot() { return g_root; }

int RunSelf(const std::vector<std::pair<std::string, std::string>>& env) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execl("/proc/self/exe", "test-child", nullptr);
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return status;
}
}  // namespace qivtest

int main(int argc, char** argv) {
#ifdef QIV_SANITIZE
    // Programs a test starts (the converter, the print front end) are no
    // test programs: they take the same allowed leaks from the environment.
    setenv("LSAN_OPTIONS", __lsan_default_options(), 0);
#endif
    std::string templ = (std::filesystem::temp_directory_path() / "qivtest.XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) {
        perror("mkdtemp");
        return 2;
    }
    g_root = templ;
    namespace fs = std::filesystem;
    fs::create_directories(g_root + "/config");
    fs::create_directories(g_root + "/machine");
    fs::create_directories(g_root + "/tmp");
    setenv("XDG_CONFIG_HOME", (g_root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_root + "/data").c_str(), 1);
    setenv("QIV_USER_REGISTRY", (g_root + "/config/user.reg").c_str(), 1);
    setenv("QIV_MACHINE_REGISTRY", (g_root + "/machine/machine.reg").c_str(), 1);
    setenv("TMPDIR", (g_root + "/tmp").c_str(), 1);
    // The trace log (under the state folder) is the process's own too,
    // whatever the user's environment names. Where no runtime folder is set,
    // the windowing library would make one in the temporary folder and leave
    // it: the process gets its own. One that is set is kept, since a
    // compositor the test talks to has its socket there.
    setenv("XDG_STATE_HOME", (g_root + "/state").c_str(), 1);
    unsetenv("QIV_TRACE_FILE");
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        fs::create_directories(g_root + "/runtime");
        fs::permissions(g_root + "/runtime", fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", (g_root + "/runtime").c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QIV_MESSAGE_MODE", "record", 1);
    // Tests never reach the machine's printers: only the built-in PDF printer
    // exists unless a test names a printer list, and PDF output goes here.
    fs::create_directories(g_root + "/pdf");
    setenv("QIV_PRINTERS", "", 0);
    setenv("QIV_PDF_DIR", (g_root + "/pdf").c_str(), 1);

    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    if (std::getenv("QIV_KEEP_TEST_ROOT") == nullptr) {
        std::error_code ec;
        fs::remove_all(g_root, ec);
    }
    return rc;
}
