// Atomic replacement: the new file or the old one, never a part, and no
// temporary file left behind whatever fails.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// The other process of the killed-run tests: this program started again with
// QIV_TEST_CHILD set. "killed-run" makes the private folder, puts a file into
// it and is killed; "good-run" makes its folder and ends normally.
[[maybe_unused]] const bool g_childDone = [] {
    const char* step = std::getenv("QIV_TEST_CHILD");
    if (step == nullptr) return false;
    const std::string& folder = plat::PrivateTempFolder();
    if (folder.empty()) _exit(1);
    std::ofstream(folder + "/form.pmd") << "copy of the form";
    if (std::strcmp(step, "killed-run") == 0) raise(SIGKILL);
    std::exit(0);
}();

// Runs this program as a child in the temporary folder tmp; its wait status.
int RunChild(const char* step, const std::string& tmp) {
    return qivtest::RunSelf({{"QIV_TEST_CHILD", step}, {"TMPDIR", tmp}});
}

class KernelAtomic : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = qivtest::PrivateRoot() + "/atomic_" + info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = dir + "/form.pmd";
        std::ofstream(target, std::ios::binary) << "old contents";
    }
    std::string Contents(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The names in the folder: only what the test made, no temporary file.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string dir, target;
};

TEST_F(KernelAtomic, ReplacesAndKeepsThePermissions) {
    chmod(target.c_str(), 0640);
    ASSERT_TRUE(plat::ReplaceFileAtomically(plat::FromNativePath(target).c_str(), "new contents"));
    EXPECT_EQ(Contents(target), "new contents");
    EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(0640));
    EXPECT_EQ(Names(), std::vector<std::string>{"form.pmd"});

    ASSERT_TRUE(plat::ReplaceNativeFileAtomically(dir + "/new.qiv", "made"));
    EXPECT_EQ(Contents(dir + "/new.qiv"), "made");
}

TEST_F(KernelAtomic, ALinkKeepsPointingAtTheReplacedFile) {
    fs::create_symlink("form.pmd", dir + "/link.pmd");
    ASSERT_TRUE(plat::ReplaceNativeFileAtomically(dir + "/link.pmd", "through the link"));
    EXPECT_TRUE(fs::is_symlink(dir + "/link.pmd"));
    EXPECT_EQ(Contents(target), "through the link");
}

TEST_F(KernelAtomic, RefusalsLeaveTheOldFile) {
    EXPECT_FALSE(plat::ReplaceNativeFileAtomically(dir + "/missing/form.pmd", "x"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    chmod(target.c_str(), 0444);
    EXPECT_FALSE(plat::ReplaceNativeFileAtomically(target, "x"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    chmod(target.c_str(), 0644);

    // A handle that denies writing keeps the file as it is.
    HANDLE h = CreateFileA(plat::FromNativePath(target).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(plat::ReplaceNativeFileAtomically(target, "x"));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    CloseHandle(h);

    EXPECT_EQ(Contents(target), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"form.pmd"});
}

TEST_F(KernelAtomic, AFailedWriteLeavesTheOldFile) {
    // Files may not grow past 4 bytes: the write of the new contents fails.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = {4, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = plat::ReplaceNativeFileAtomically(target, "far more than four bytes");
    DWORD err = GetLastError();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    EXPECT_EQ(err, ERROR_DISK_FULL);
    EXPECT_EQ(Contents(target), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"form.pmd"});
}

TEST_F(KernelAtomic, AFailedRenameLeavesNoTemporaryFile) {
    plat::AtomicFile file(target);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("new"));
    // Meanwhile the name has become a folder that is not empty.
    fs::remove(target);
    fs::create_directory(target);
    std::ofstream(target + "/inside") << "x";
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Names(), std::vector<std::string>{"form.pmd"});
}

// A save killed half-way leaves its temporary; the next save of the target
// removes it, and keeps the one of a save still running.
TEST_F(KernelAtomic, TheNextSaveRemovesTheTemporariesOfKilledSaves) {
    for (int i = 0; i < 3; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            plat::AtomicFile file(target);
            if (file.Open() && file.Write("half of the new")) raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // Each killed save removed the temporary of the one before it.
    EXPECT_EQ(Names().size(), 2u);
    const std::string running = ".form.pmd." + std::to_string(getppid()) + ".abcdef";
    std::ofstream(dir + "/" + running) << "being written";
    ASSERT_TRUE(plat::ReplaceNativeFileAtomically(target, "new contents"));
    EXPECT_EQ(Contents(target), "new contents");
    EXPECT_EQ(Names(), (std::vector<std::string>{running, "form.pmd"}));
}

// The private folder of a killed run (the attribute files and the form copy
// in it) goes when a later run makes its own; that one's goes at its end.
TEST_F(KernelAtomic, ALaterRunRemovesThePrivateFolderOfAKilledRun) {
    fs::remove(target);
    ASSERT_TRUE(WIFSIGNALED(RunChild("killed-run", dir)));
    ASSERT_TRUE(WIFSIGNALED(RunChild("killed-run", dir)));
    ASSERT_EQ(Names().size(), 1u);  // the second run removed the first one's folder
    EXPECT_EQ(Names()[0].substr(0, 4), "qiv-");
    fs::create_directory(dir + "/qiv-other");  // not a private folder's name
    const int status = RunChild("good-run", dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"qiv-other"});
}

TEST_F(KernelAtomic, AnAbandonedSaveChangesNothing) {
    {
        plat::AtomicFile file = plat::AtomicFile::FromSystemPath(plat::FromNativePath(target).c_str());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("half of the new"));
        EXPECT_EQ(Names().size(), 2u);  // the old file and the one being written
    }
    EXPECT_EQ(Contents(target), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"form.pmd"});

    plat::AtomicFile file(target);
    ASSERT_TRUE(file.Open());
    file.Write("x");
    file.Abort();
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(Contents(target), "old contents");
}

}  // namespace
