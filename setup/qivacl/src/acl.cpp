// Access lists through libacl. An access list in its minimal form has the
// owner, owning-group and other entries; adding a named group needs a mask,
// which is computed from the entries so that nothing granted is masked away.
#include "qivacl.h"

#include <grp.h>
#include <sys/acl.h>
#include <sys/types.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string AdminGroup()
{
    const char* name = std::getenv("QIV_ADMIN_GROUP");
    return name != nullptr && *name != '\0' ? name : "sudo";
}

bool LookUpGroup(const std::string& name, gid_t& gid)
{
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return false;
    gid = found->gr_gid;
    return true;
}

bool AddEntry(acl_t& acl, acl_tag_t tag, const gid_t* qualifier, bool write)
{
    acl_entry_t entry;
    acl_permset_t perms;
    if (acl_create_entry(&acl, &entry) != 0 || acl_set_tag_type(entry, tag) != 0) return false;
    if (qualifier != nullptr && acl_set_qualifier(entry, qualifier) != 0) return false;
    if (acl_get_permset(entry, &perms) != 0 || acl_clear_perms(perms) != 0) return false;
    if (acl_add_perm(perms, ACL_READ) != 0 || acl_add_perm(perms, ACL_EXECUTE) != 0) return false;
    if (write && acl_add_perm(perms, ACL_WRITE) != 0) return false;
    return acl_set_permset(entry, perms) == 0;
}

// The list: every user with write access or without, the admins' group with it.
acl_t BuildList(bool everyoneWrites, gid_t admins)
{
    acl_t acl = acl_init(5);
    if (acl == nullptr) return nullptr;
    bool ok = AddEntry(acl, ACL_USER_OBJ, nullptr, everyoneWrites) &&
              AddEntry(acl, ACL_GROUP_OBJ, nullptr, everyoneWrites) &&
              AddEntry(acl, ACL_OTHER, nullptr, everyoneWrites) && AddEntry(acl, ACL_GROUP, &admins, true) &&
              acl_calc_mask(&acl) == 0 && acl_valid(acl) == 0;
    if (!ok) {
        acl_free(acl);
        return nullptr;
    }
    return acl;
}

}  // namespace

extern "C" int KeSetSecurityFileAndDir(int mode, int isFolder, const char* path)
{
    gid_t admins = 0;
    if (path == nullptr || !LookUpGroup(AdminGroup(), admins)) return 0;
    // Read and execute only in mode 1, for folders as for files: write access
    // to a program folder would let any user replace the installed programs.
    acl_t acl = BuildList(mode != 1, admins);
    if (acl == nullptr) return 0;
    // The default list first: it fails on a file given as a folder, which
    // then keeps its old list.
    bool ok = !isFolder || acl_set_file(path, ACL_TYPE_DEFAULT, acl) == 0;
    ok = ok && acl_set_file(path, ACL_TYPE_ACCESS, acl) == 0;
    acl_free(acl);
    return ok ? 1 : 0;
}

extern "C" int qivacl_ordinal_2(int mode, int isFolder, const char* path)
{
    return KeSetSecurityFileAndDir(mode, isFolder, path);
}
