// Publishing the work files: every failure puts the replaced targets back,
// read-only targets keep their attribute, and planted links are replaced.
#include "docfiles.h"

using docfiles::Files;
using docfiles::Read;
using docfiles::Write;
namespace fs = std::filesystem;

namespace {

const char* const kKinds[] = {".pmd", ".ovd", ".psf", ".qiv"};

// Work files "NEW<ext>" and targets "OLD<ext>" of all four kinds.
void Plant(Files& f) {
    for (const char* ext : kKinds) {
        Write(f.Work(ext), std::string("NEW") + ext);
        Write(f.Target(ext), std::string("OLD") + ext);
    }
}

bool ReadOnly(const std::string& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

}  // namespace

TEST(BackupFiles, PublishesEveryKind) {
    Files f;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    Plant(f);
    ASSERT_TRUE(doc->BackupFiles(TRUE));
    for (const char* ext : kKinds) {
        EXPECT_EQ(Read(f.Target(ext)), std::string("NEW") + ext);
        EXPECT_FALSE(fs::exists(f.Work(ext) + std::string(".bak")));
    }
    // Without the script and without a work overlay those stay alone.
    Plant(f);
    fs::remove(f.Work(".ovd"));
    ASSERT_TRUE(doc->BackupFiles(FALSE));
    EXPECT_EQ(Read(f.Target(".ovd")), "OLD.ovd");
    EXPECT_EQ(Read(f.Target(".qiv")), "OLD.qiv");
    EXPECT_EQ(Read(f.Target(".psf")), "NEW.psf");
}

// Each kind fails at its backup (a folder where the backup goes) or at its
// copy (a folder for a work file): every target is as before, no backup of
// ours is left.
TEST(BackupFiles, FailureRows) {
    for (const char* failing : kKinds) {
        for (bool atBackup : {true, false}) {
            SCOPED_TRACE(std::string(failing) + (atBackup ? " backup" : " copy"));
            Files f;
            auto doc = f.NewForm();
            ASSERT_TRUE(doc);
            Plant(f);
            const std::string blocked = atBackup ? f.Work(failing) + ".bak" : f.Work(failing);
            fs::remove(blocked);
            fs::create_directory(blocked);
            EXPECT_FALSE(doc->BackupFiles(TRUE));
            for (const char* ext : kKinds) {
                EXPECT_EQ(Read(f.Target(ext)), std::string("OLD") + ext) << ext;
                const std::string bak = f.Work(ext) + std::string(".bak");
                if (bak != blocked) {
                    EXPECT_FALSE(fs::exists(bak)) << ext;
                }
            }
        }
    }
}

TEST(BackupFiles, NewTargetIsRemovedAgain) {
    Files f;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    Plant(f);
    fs::remove(f.Target(".pmd"));
    fs::remove(f.Work(".psf"));
    EXPECT_FALSE(doc->BackupFiles(TRUE));
    EXPECT_FALSE(fs::exists(f.Target(".pmd")));
    EXPECT_EQ(Read(f.Target(".ovd")), "OLD.ovd");
}

TEST(BackupFiles, ReadOnlyRoundTrip) {
    Files f;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    Plant(f);
    fs::permissions(f.Target(".psf"), fs::perms::owner_read);
    EXPECT_FALSE(doc->BackupFiles(TRUE));  // a read-only target is not replaced
    EXPECT_EQ(Read(f.Target(".pmd")), "OLD.pmd");
    EXPECT_EQ(Read(f.Target(".psf")), "OLD.psf");
    EXPECT_TRUE(ReadOnly(f.Target(".psf")));
    EXPECT_FALSE(fs::exists(f.Work(".psf") + std::string(".bak")));
    // A moved file keeps its read-only attribute.
    Write(f.host.folder / "ro", "RO");
    fs::permissions(f.host.folder / "ro", fs::perms::owner_read);
    EXPECT_TRUE(doc->RenameFile((f.host.folder / "ro").string().c_str(), f.Target(".ovd").c_str()));
    EXPECT_EQ(Read(f.Target(".ovd")), "RO");
    EXPECT_TRUE(ReadOnly(f.Target(".ovd")));
}

TEST(BackupFiles, PlantedLinksAreReplacedNotFollowed) {
    Files f;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    Plant(f);
    const fs::path victim = f.host.folder / "victim";
    Write(victim, "VICTIM");
    fs::create_symlink(victim, f.Work(".pmd") + std::string(".bak"));
    fs::remove(f.Target(".psf"));
    fs::create_symlink(victim, f.Target(".psf"));
    ASSERT_TRUE(doc->BackupFiles(TRUE));
    EXPECT_EQ(Read(victim), "VICTIM");
    EXPECT_FALSE(fs::is_symlink(f.Target(".psf")));
    EXPECT_EQ(Read(f.Target(".psf")), "NEW.psf");
    EXPECT_FALSE(fs::exists(fs::symlink_status(f.Work(".pmd") + std::string(".bak"))));
}
