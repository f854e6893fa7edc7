// Publishing a set of work files as one step: a whole step, a failing one,
// and every state a killed step can leave, each recovered to wholly the old
// or wholly the new set with no temporary left.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "qivpublish.h"
#include "testenv.h"

namespace fs = std::filesystem;
using qivpublish::Recovery;

namespace {

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const std::vector<std::string> kSet = {".pmd", ".ovd", ".psf", ".qiv"};

// A folder with an old published set FORM.* and new work files NFORM.*.
struct Folder {
    fs::path dir = fs::path(qivtest::PrivateRoot()) / "publish";
    Folder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const std::string& ext : kSet) {
            Write(dir / ("FORM" + ext), "old" + ext);
            Write(dir / ("NFORM" + ext), "new" + ext);
        }
    }
    std::string Work() const { return (dir / "NFORM").string(); }
    std::string Target() const { return (dir / "FORM").string(); }
    // "old", "new" or "mixed" for the published set.
    std::string Set() const {
        std::string seen;
        for (const std::string& ext : kSet) {
            const std::string bytes = qivtest::ReadFile(dir / ("FORM" + ext));
            const std::string which = bytes == "old" + ext ? "old" : bytes == "new" + ext ? "new" : "?";
            if (seen.empty()) seen = which;
            if (seen != which) return "mixed";
        }
        return seen;
    }
    // The files beside the two sets (journals, staged copies, backups).
    std::vector<std::string> Strays() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            bool set = false;
            for (const std::string& ext : kSet) set = set || name == "FORM" + ext || name == "NFORM" + ext;
            if (!set) names.push_back(name);
        }
        return names;
    }
};

// The modes of the script's staged copy and backup and of the journal, as
// they are just before the targets are replaced.
using StepModes = std::vector<std::pair<std::string, mode_t>>;
void NoteScriptStep(const std::string& folder, void* context) {
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        struct stat st {};
        const bool ofStep =
            name.find("FORM.qiv.") != std::string::npos || name.find(".publish") != std::string::npos;
        if (ofStep && lstat(e.path().c_str(), &st) == 0)
            static_cast<StepModes*>(context)->emplace_back(name, st.st_mode & 07777);
    }
}

}  // namespace

TEST(Publish, WholeStepReplacesTheSetAndLeavesNothingBeside) {
    Folder f;
    ASSERT_TRUE(qivpublish::PublishSet(f.Work(), f.Target(), kSet));
    EXPECT_EQ(f.Set(), "new");
    EXPECT_TRUE(f.Strays().empty());
    EXPECT_EQ(qivtest::ReadFile(f.dir / "NFORM.pmd"), "new.pmd");  // the work files stay
    EXPECT_EQ(qivpublish::Recover(f.Target()), Recovery::None);
}

TEST(Publish, AMissingWorkFileOrAReadOnlyTargetLeavesTheOldSet) {
    for (bool readOnly : {false, true}) {
        Folder f;
        if (readOnly)
            fs::permissions(f.dir / "FORM.qiv", fs::perms::owner_read);
        else
            fs::remove(f.dir / "NFORM.psf");
        EXPECT_FALSE(qivpublish::PublishSet(f.Work(), f.Target(), kSet));
        EXPECT_EQ(f.Set(), "old");
        EXPECT_TRUE(f.Strays().empty());
    }
}

TEST(Publish, ASymbolicLinkTargetIsReplacedNotWrittenThrough) {
    Folder f;
    Write(f.dir / "elsewhere", "keep");
    fs::remove(f.dir / "FORM.psf");
    fs::create_symlink(f.dir / "elsewhere", f.dir / "FORM.psf");
    ASSERT_TRUE(qivpublish::PublishSet(f.Work(), f.Target(), kSet));
    EXPECT_EQ(qivtest::ReadFile(f.dir / "elsewhere"), "keep");
    EXPECT_FALSE(fs::is_symlink(f.dir / "FORM.psf"));
    EXPECT_EQ(f.Set(), "new");
}

// A print script holds the database passwords: publishing never makes it
// readable by more users than its work file or the script it replaces, and
// no staged copy, backup or journal of the step is wider either.
TEST(Publish, EachFileKeepsTheStricterModeOfItsWorkFileAndItsTarget) {
    const std::string script = "[DB CONNECT]\nDBNAME DSN=x;UID=ann;PWD=SecretK1\nDBPASSWD SecretK2\n";
    const struct {
        const char* name;
        mode_t work, target;  // target 0: no published script yet
        mode_t published;
    } cases[] = {
        {"private work script, no published one", 0600, 0, 0600},
        {"private work script over a readable one", 0600, 0644, 0600},
        {"readable work script over a private one", 0644, 0600, 0600},
        {"each grants what the other does not", 0640, 0604, 0600},
        {"both readable", 0644, 0644, 0644},
    };
    const mode_t mask = umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        Write(f.dir / "NFORM.qiv", script);
        fs::permissions(f.dir / "NFORM.qiv", static_cast<fs::perms>(c.work));
        if (c.target)
            fs::permissions(f.dir / "FORM.qiv", static_cast<fs::perms>(c.target));
        else
            fs::remove(f.dir / "FORM.qiv");
        StepModes step;
        qivpublish::SetStepHook(NoteScriptStep, &step);
        const bool published = qivpublish::PublishSet(f.Work(), f.Target(), kSet);
        qivpublish::SetStepHook(nullptr, nullptr);
        ASSERT_TRUE(published);
        EXPECT_EQ(qivtest::ReadFile(f.dir / "FORM.qiv"), script);
        struct stat st {};
        ASSERT_EQ(stat((f.dir / "FORM.qiv").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.published);
        // The staged copy, the backup (when there was a target) and the journal.
        EXPECT_EQ(step.size(), c.target ? 3u : 2u);
        for (const auto& [name, mode] : step)
            EXPECT_EQ(mode & ~c.published, 0u) << name << " " << std::oct << mode;
    }
    umask(mask);
}

// The owner made the published script private: the next save keeps it so.
TEST(Publish, APublishedScriptMadePrivateStaysPrivate) {
    const mode_t mask = umask(022);
    Folder f;
    Write(f.dir / "NFORM.qiv", "[DB CONNECT]\nDBPASSWD SecretK2\n");
    ASSERT_TRUE(qivpublish::PublishSet(f.Work(), f.Target(), kSet));
    fs::permissions(f.dir / "FORM.qiv", fs::perms::owner_read | fs::perms::owner_write);
    Write(f.dir / "NFORM.qiv", "[DB CONNECT]\nDBPASSWD SecretK3\n");
    ASSERT_TRUE(qivpublish::PublishSet(f.Work(), f.Target(), kSet));
    EXPECT_EQ(qivtest::ReadFile(f.dir / "FORM.qiv"), "[DB CONNECT]\nDBPASSWD SecretK3\n");
    struct stat st {};
    ASSERT_EQ(stat((f.dir / "FORM.qiv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(f.Strays().empty());
    umask(mask);
}

// The states a kill leaves, made by hand: each is recovered to one whole set.
TEST(Publish, RecoveryOfEveryKilledState) {
    struct Case {
        const char* name;
        void (*leave)(Folder&);
        Recovery recovery;
        const char* set;
    } cases[] = {
        {"journal being written", [](Folder& f) { Write(f.dir / "FORM.publish.tmp", "QIV PUB"); },
         Recovery::None, "old"},
        {"staging",
         [](Folder& f) {
             Write(f.dir / "FORM.publish",
                   "QIV PUBLISH 1\nSTATE STAGED\nFILE .pmd NFORM.pmd.bak\nFILE .ovd "
                   "NFORM.ovd.bak\nFILE .psf NFORM.psf.bak\nFILE .qiv NFORM.qiv.bak\n");
             Write(f.dir / "FORM.pmd.new", "new.pmd");
             Write(f.dir / "NFORM.pmd.bak", "old.pmd");
             Write(f.dir / "FORM.ovd.new", "ne");
         },
         Recovery::RolledBack, "old"},
        {"committed, two replaced",
         [](Folder& f) {
             Write(f.dir / "FORM.publish",
                   "QIV PUBLISH 1\nSTATE COMMITTED\nFILE .pmd NFORM.pmd.bak\nFILE .ovd "
                   "NFORM.ovd.bak\nFILE .psf NFORM.psf.bak\nFILE .qiv NFORM.qiv.bak\n");
             for (const char* ext : {".pmd", ".ovd"}) {
                 Write(f.dir / (std::string("FORM") + ext), std::string("new") + ext);
                 Write(f.dir / (std::string("NFORM") + ext + ".bak"), std::string("old") + ext);
             }
             for (const char* ext : {".psf", ".qiv"}) {
                 Write(f.dir / (std::string("FORM") + ext + ".new"), std::string("new") + ext);
                 Write(f.dir / (std::string("NFORM") + ext + ".bak"), std::string("old") + ext);
             }
         },
         Recovery::Completed, "new"},
        {"damaged journal",
         [](Folder& f) {
             Write(f.dir / "FORM.publish", "QIV PUBLISH 1\nSTATE COMMITTED\nFILE .pmd ../../x.pmd.bak\n");
             Write(f.dir / "FORM.pmd.new", "new.pmd");
         },
         Recovery::RolledBack, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        c.leave(f);
        EXPECT_EQ(qivpublish::Recover(f.Target()), c.recovery);
        EXPECT_EQ(f.Set(), c.set);
        EXPECT_TRUE(f.Strays().empty()) << f.Strays().front();
    }
}

TEST(Publish, JournalNamesStayInTheirFolder) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"QIV PUBLISH 1\nSTATE STAGED\nFILE .pmd -\n", true},
        {"QIV PUBLISH 1\nSTATE COMMITTED\nFILE .pmd N A.pmd.bak\nFILE .qiv -\n", true},
        {"QIV PUBLISH 1\nSTATE STAGED\n", false},                            // no file
        {"QIV PUBLISH 1\nSTATE STAGED\nFILE .pmd -", false},                 // cut short
        {"QIV PUBLISH 1\nSTATE DONE\nFILE .pmd -\n", false},                 // no such state
        {"QIV PUBLISH 1\nSTATE STAGED\nFILE .exe -\n", false},               // no such extension
        {"QIV PUBLISH 1\nSTATE STAGED\nFILE .pmd a/b.pmd.bak\n", false},     // another folder
        {"QIV PUBLISH 1\nSTATE STAGED\nFILE .pmd NFORM.qiv.bak\n", false},   // another kind's name
        {"QIV PUBLISH 1\nSTATE STAGED\nFILE .pmd -\nFILE .pmd -\n", false},  // one kind twice
        {"QIV PUBLISH 2\nSTATE STAGED\nFILE .pmd -\n", false},               // another version
    };
    for (const Case& c : cases) {
        qivpublish::Journal journal;
        EXPECT_EQ(qivpublish::ParseJournal(c.text, "FORM", journal), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(qivpublish::FormatJournal(journal, "FORM"), c.text);
        }
    }
}
