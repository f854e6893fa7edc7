#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <acl/libacl.h>
#include <sys/acl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "plat/kernel.h"
#include "qivacl.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// An access list as "tag:permissions" texts, the named group as "group".
std::map<std::string, std::string> ReadList(const fs::path& path, acl_type_t type)
{
    std::map<std::string, std::string> out;
    acl_t acl = acl_get_file(path.c_str(), type);
    if (acl == nullptr) return out;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t perms;
        acl_get_tag_type(entry, &tag);
        acl_get_permset(entry, &perms);
        std::string p;
        p += acl_get_perm(perms, ACL_READ) == 1 ? 'r' : '-';
        p += acl_get_perm(perms, ACL_WRITE) == 1 ? 'w' : '-';
        p += acl_get_perm(perms, ACL_EXECUTE) == 1 ? 'x' : '-';
        std::string name = tag == ACL_USER_OBJ ? "user_obj"
                           : tag == ACL_GROUP_OBJ ? "group_obj"
                           : tag == ACL_OTHER     ? "other"
                           : tag == ACL_MASK      ? "mask"
                           : tag == ACL_GROUP     ? "group"
                                                  : "user";
        if (tag == ACL_GROUP) {
            auto* gid = static_cast<gid_t*>(acl_get_qualifier(entry));
            name += ":" + std::to_string(*gid);
            acl_free(gid);
        }
        out[name] = p;
    }
    acl_free(acl);
    return out;
}

class AclTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(qivtest::PrivateRoot()) / ("acl-" + std::to_string(++s_count));
        fs::create_directories(m_dir);
        m_gid = getgid();
        setenv("QIV_ADMIN_GROUP", getgrgid(m_gid)->gr_name, 1);
        if (acl_t probe = acl_get_file(m_dir.c_str(), ACL_TYPE_DEFAULT); probe == nullptr) {
            GTEST_SKIP() << "no access lists on this file system";
        } else {
            acl_free(probe);
        }
    }
    std::map<std::string, std::string> Expected(const char* everyone) const
    {
        return {{"user_obj", everyone}, {"group_obj", everyone}, {"other", everyone},
                {"group:" + std::to_string(m_gid), "rwx"}, {"mask", "rwx"}};
    }

    fs::path m_dir;
    gid_t m_gid = 0;
    static inline int s_count = 0;
};

TEST_F(AclTest, EveryoneAndAdministrators)
{
    struct Case {
        int mode;
        bool folder;
        const char* everyone;
    } cases[] = {
        {1, false, "r-x"}, {0, false, "rwx"}, {2, false, "rwx"},
        // Folders follow the mode as files do: read and execute in mode 1.
        {1, true, "r-x"}, {0, true, "rwx"},
    };
    for (const Case& c : cases) {
        fs::path path = m_dir / ("t" + std::to_string(c.mode) + (c.folder ? "d" : "f"));
        if (c.folder) {
            fs::create_directory(path);
        } else {
            std::ofstream(path) << "x";
        }
        ASSERT_EQ(KeSetSecurityFileAndDir(c.mode, c.folder, path.c_str()), 1) << path;
        EXPECT_EQ(ReadList(path, ACL_TYPE_ACCESS), Expected(c.everyone)) << path;
        if (c.folder) {
            EXPECT_EQ(ReadList(path, ACL_TYPE_DEFAULT), Expected(c.everyone)) << path;
        }
    }
}

TEST_F(AclTest, WhatIsCreatedInAFolderInherits)
{
    fs::path folder = m_dir / "programs";
    fs::create_directory(folder);
    ASSERT_EQ(KeSetSecurityFileAndDir(1, 1, folder.c_str()), 1);
    int fd = open((folder / "new").c_str(), O_CREAT | O_WRONLY | O_EXCL, 0777);
    ASSERT_GE(fd, 0);
    close(fd);
    fs::create_directory(folder / "sub");
    EXPECT_EQ(ReadList(folder / "new", ACL_TYPE_ACCESS), Expected("r-x"));
    EXPECT_EQ(ReadList(folder / "sub", ACL_TYPE_DEFAULT), Expected("r-x"));
}

TEST_F(AclTest, FailuresGiveZero)
{
    fs::path file = m_dir / "file";
    std::ofstream(file) << "x";
    EXPECT_EQ(KeSetSecurityFileAndDir(1, 0, (m_dir / "missing").c_str()), 0);
    EXPECT_EQ(KeSetSecurityFileAndDir(1, 0, nullptr), 0);
    // A file system without access lists.
    EXPECT_EQ(KeSetSecurityFileAndDir(1, 0, "/proc/self/comm"), 0);
    // A file has no default list.
    EXPECT_EQ(KeSetSecurityFileAndDir(1, 1, file.c_str()), 0);
    setenv("QIV_ADMIN_GROUP", "qiv-no-such-group", 1);
    EXPECT_EQ(KeSetSecurityFileAndDir(1, 0, file.c_str()), 0);
    EXPECT_EQ(ReadList(file, ACL_TYPE_ACCESS).count("mask"), 0u);
}

TEST_F(AclTest, OrdinalTwoIsTheSameEntry)
{
    using Entry = int (*)(int, int, const char*);
    auto entry = reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, plat::OrdinalSymbolName("qivacl", 2).c_str()));
    ASSERT_NE(entry, nullptr);
    fs::path file = m_dir / "file";
    std::ofstream(file) << "x";
    ASSERT_EQ(entry(0, 0, file.c_str()), 1);
    EXPECT_EQ(ReadList(file, ACL_TYPE_ACCESS), Expected("rwx"));
}

}  // namespace
