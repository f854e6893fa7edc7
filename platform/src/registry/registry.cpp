// The registry functions over the two root files.
//
// Each root keeps the tree of the file version it read last, with an open
// descriptor of that version; a call first compares the path's stamp with it
// and reads the file again only when another writer replaced it. A change
// waits for the lock of the file's writers, applies itself to the newest
// version and writes the whole file through before it returns. Handles name
// a root and a path, so a key deleted by another process is noticed
// (ERROR_KEY_DELETED) instead of reached through a stale pointer.
#include "plat/registry.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_set>

#include "registry/filestore.h"
#include "registry/regstore.h"
#include "registry/regtext.h"

namespace plat::reg {
namespace {

// Provides the Windows registry calls on top of two text files, one for the user and one for the
// machine. A public call takes g_mutex, turns its handle into a Target with Resolve, and then
// either reads through LoadRoot and FindTarget or passes a callback to Modify, which runs it on
// the newest tree and saves the result. The mutex is not recursive, so the helpers that run under
// it must not lock it again; DeleteKey is the helper that takes it itself. The enum values index
// g_roots.
enum RootId { kUser = 0, kMachine = 1 };

struct RootState {
    std::string path;  // the file the cache below belongs to
    // While this stays open the system cannot give the inode to another file, so a replacement
    // cannot be mistaken for the cached version by its inode number.
    int fd = -1;       // holds the cached version's inode
    filestore::FileStamp stamp;
    std::unique_ptr<Key> tree;
    // Belongs to the cached tree and is kept with it, because Modify needs to know about bad lines
    // even when it does not parse again.
    ParseReport report;
    // Drop leaves this alone, so that reading the same damaged version again does not repeat the
    // message.
    filestore::FileStamp reported;  // last damaged version reported

    // Forgets the cached version and closes its descriptor. The null tree is what makes the next
    // LoadRoot read the file.
    void Drop() {
        if (fd >= 0) close(fd);
        fd = -1;
        tree.reset();
        stamp = filestore::FileStamp();
    }
};

// What an opened HKEY points to. Keeping names instead of a Key pointer lets the handle outlive
// the tree, which is thrown away whenever the file is read again.
struct Handle {
    RootId root;
    std::vector<std::string> path;
};

// Where a handle points: its root, the path below the root file, and whether
// it is a predefined key (which exists even when the file lacks it).
struct Target {
    RootId root = kUser;
    std::vector<std::string> path;
    bool predefined = false;
};

std::mutex g_mutex;
RootState g_roots[2];
// The handles given out and not yet closed. Resolve looks an address up here before using it, so a
// closed or foreign handle is refused without being dereferenced.
std::unordered_set<Handle*> g_handles;

// The environment is read at each call, and a variable that is set but empty counts as unset.
std::string RootPath(RootId id) {
    const char* env = std::getenv(id == kUser ? "QIV_USER_REGISTRY" : "QIV_MACHINE_REGISTRY");
    if (env != nullptr && env[0] != '\0') return env;
    return id == kUser ? filestore::SettingsFolder() + "/user.reg" : "/etc/qiv/machine.reg";
}

LONG ReadError(int err) { return err == EACCES || err == EPERM ? ERROR_ACCESS_DENIED : ERROR_CANTREAD; }

// A root file that cannot be written is reported as the window system reports
// a key the caller may not change; only a full disk has a code of its own.
LONG WriteError(int err) { return err == ENOSPC || err == EDQUOT ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED; }

void ReportDamage(RootState& st, const std::string& path, const ParseReport& report,
                  const filestore::FileStamp& stamp) {
    // One message per version of the file. A stamp that says the file does not exist is not taken
    // as a match.
    if (!report.Damaged() || (st.reported.exists && st.reported == stamp)) return;
    st.reported = stamp;
    if (report.badLines > 0) {
        std::fprintf(stderr,
                     "qiv: registry file %s: %d unreadable line(s) skipped, the first at line %d; "
                     "the file is copied to %s.bad before it is next changed\n",
                     path.c_str(), report.badLines, report.firstBadLine, path.c_str());
    } else {
        std::fprintf(stderr,
                     "qiv: registry file %s: the format line is missing; the values are read anyway\n",
                     path.c_str());
    }
}

// Keeps a damaged version beside the file before it is replaced, so that the
// lines that could not be read are not lost.
void KeepDamagedCopy(const std::string& path) {
    std::string bad = path + ".bad";
    // link fails when the target exists, so an older copy has to go first; only the latest damaged
    // version is kept.
    unlink(bad.c_str());
    // A hard link shares the inode. It keeps the old text as long as the file is then replaced by
    // a new one and not written in place.
    if (link(path.c_str(), bad.c_str()) != 0) {
        std::fprintf(stderr, "qiv: registry file %s: could not keep a copy as %s: %s\n", path.c_str(),
                     bad.c_str(), std::strerror(errno));
    }
}

// The current tree of a root (read again when the file changed).
const Key* LoadRoot(RootId id, LONG& result) {
    RootState& st = g_roots[id];
    std::string path = RootPath(id);
    filestore::FileStamp now;
    int err = filestore::StampPath(path, now);
    if (err != 0) {
        result = ReadError(err);
        return nullptr;
    }
    // The path is compared as well as the stamp, because the environment variable may name another
    // file than it did last time.
    if (st.tree != nullptr && st.path == path && st.stamp == now) {
        result = ERROR_SUCCESS;
        return st.tree.get();
    }
    st.Drop();
    std::string data;
    bool exists = false;
    int fd = -1;
    // The stamp is taken from the version actually read, not from the check above, since the file
    // may be replaced between the two calls.
    err = filestore::ReadFile(path, data, exists, &fd, &st.stamp);
    if (err != 0) {
        result = ReadError(err);
        return nullptr;
    }
    st.fd = fd;
    st.path = path;
    st.tree = Parse(data, st.report);
    ReportDamage(st, path, st.report, st.stamp);
    result = ERROR_SUCCESS;
    return st.tree.get();
}

// Applies a change to a root under its file's lock. The change returns an
// error code and sets `changed` when the file must be written.
LONG Modify(RootId id, const std::function<LONG(Key& root, bool& changed)>& change) {
    RootState& st = g_roots[id];
    std::string path = RootPath(id);
    LONG result = ERROR_SUCCESS;
    std::unique_ptr<Key> tree;
    // Runs inside UpdateFile with the current content. Returning false leaves the file as it is;
    // returning true has the new content written.
    auto fn = [&](std::string& content, bool exists, const filestore::FileStamp& current) -> bool {
        ParseReport report;
        bool fromCache = st.tree != nullptr && st.path == path && st.stamp == current;
        if (fromCache) {
            // The cached tree is moved out and changed in place, which spares a parse. It must be
            // put back if nothing is written.
            tree = std::move(st.tree);
            report = st.report;
        } else {
            tree = Parse(content, report);
            ReportDamage(st, path, report, current);
        }
        bool changed = false;
        result = change(*tree, changed);
        if (result != ERROR_SUCCESS || !changed) {
            // The tree goes back into the cache as it is. A change that returns an error or leaves
            // changed false must therefore not have altered the tree, or later reads would show
            // something the file does not hold.
            if (fromCache) st.tree = std::move(tree);
            return false;
        }
        // Serialize writes only what the parser understood, so the unreadable lines would vanish
        // with this write. A missing format line alone loses nothing and needs no copy.
        if (exists && report.badLines > 0) KeepDamagedCopy(path);
        content = Serialize(*tree);
        return true;
    };
    filestore::UpdateOptions options;
    // The user's file and folder are for their owner alone, while the machine's may be read by
    // everybody.
    options.newFileMode = id == kUser ? 0600 : 0644;
    options.createFolders = true;
    options.folderMode = id == kUser ? 0700 : 0755;
    int keepFd = -1;
    filestore::FileStamp newStamp;
    options.keepFd = &keepFd;
    options.newStamp = &newStamp;
    int err = filestore::UpdateFile(path, fn, options);
    if (err != 0) {
        // The cached tree may already have been moved out and changed, so after a failed write the
        // file must be read afresh.
        st.Drop();
        return WriteError(err);
    }
    // The written version becomes the cache together with its descriptor and stamp, so the next
    // call need not read back what was just saved.
    if (keepFd >= 0) {
        st.Drop();
        st.fd = keepFd;
        st.stamp = newStamp;
        st.path = path;
        st.tree = std::move(tree);
        // The file was just written from the tree, so the damage found in the older version no
        // longer applies.
        st.report = ParseReport();
    }
    return result;
}

LONG Resolve(HKEY h, Target& t) {
    // Both names lead to the top of the user's file; there is no level for single users in
    // between.
    if (h == HKEY_CURRENT_USER || h == HKEY_USERS) {
        t = Target{kUser, {}, true};
    } else if (h == HKEY_LOCAL_MACHINE) {
        t = Target{kMachine, {}, true};
    } else if (h == HKEY_CLASSES_ROOT) {
        // The classes are not a root of their own but a branch of the machine's file, so a key
        // made here also shows up under HKEY_LOCAL_MACHINE\Software\Classes.
        t = Target{kMachine, {"Software", "Classes"}, true};
    } else {
        auto* handle = reinterpret_cast<Handle*>(h);
        if (h == nullptr || g_handles.count(handle) == 0) return ERROR_INVALID_HANDLE;
        t = Target{handle->root, handle->path, false};
    }
    return ERROR_SUCCESS;
}

// Tells whether a full path is a place where a predefined key points: the top of either file, or
// Software\Classes in the machine's. DeleteKey relies on an empty path being caught here, because
// it needs a last part to remove.
bool IsPredefinedBase(const Target& t, const std::vector<std::string>& full) {
    if (full.empty()) return true;
    if (t.root == kMachine && full.size() == 2) {
        return regtext::EqualNoCase(full[0], "Software") && regtext::EqualNoCase(full[1], "Classes");
    }
    return false;
}

const Key& EmptyKey() {
    static const Key empty;
    return empty;
}

// The key a target names in a tree: nullptr with ERROR_KEY_DELETED when an
// opened key is gone; a predefined key that the file lacks reads as empty.
const Key* FindTarget(const Key& root, const Target& t, LONG& result) {
    const Key* k = root.Find(t.path);
    result = ERROR_SUCCESS;
    if (k != nullptr) return k;
    // A fresh installation has no file yet, and the predefined keys still have to open and
    // enumerate as empty ones.
    if (t.predefined) return &EmptyKey();
    result = ERROR_KEY_DELETED;
    return nullptr;
}

// The same for a change; a predefined key is created on the way.
Key* FindTargetForChange(Key& root, const Target& t, LONG& result, bool& changed) {
    result = ERROR_SUCCESS;
    if (!t.predefined) {
        Key* k = root.Find(t.path);
        // An opened key is not brought back to life: if another process deleted it, writing
        // through the old handle fails.
        if (k == nullptr) result = ERROR_KEY_DELETED;
        return k;
    }
    Key* k = &root;
    for (const std::string& part : t.path) {
        bool created = false;
        k = &k->CreateSubkey(part, &created);
        // Creating a predefined key is a change in itself, so it is reported even if the caller
        // then alters nothing more.
        changed = changed || created;
    }
    return k;
}

// Looks up the key of a handle for reading.
const Key* ReadKey(HKEY h, LONG& result) {
    Target t;
    result = Resolve(h, t);
    if (result != ERROR_SUCCESS) return nullptr;
    const Key* root = LoadRoot(t.root, result);
    if (root == nullptr) return nullptr;
    return FindTarget(*root, t, result);
}

std::vector<std::string> SubPath(LPCSTR sub) {
    return sub == nullptr ? std::vector<std::string>() : regtext::SplitPath(sub);
}

// The caller gets the only reference to the handle, and RegCloseKey frees it.
HKEY NewHandle(RootId root, std::vector<std::string> path) {
    auto* handle = new Handle{root, std::move(path)};
    g_handles.insert(handle);
    return reinterpret_cast<HKEY>(handle);
}

// Copies a name into a caller's buffer of *cch bytes; *cch becomes its length.
LONG CopyName(const std::string& name, LPSTR buffer, LPDWORD cch) {
    if (buffer == nullptr || cch == nullptr) return ERROR_INVALID_PARAMETER;
    // On input *cch counts the room for the NUL, on success it does not: the name "View" needs at
    // least 5 and returns 4. When the buffer is too small *cch stays unchanged, unlike in
    // CopyData.
    if (*cch < name.size() + 1) return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *cch = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// A null lpData asks for the size only and succeeds. With a 4-byte buffer for a 10-byte value the
// call copies nothing, sets *lpcbData to 10 and returns ERROR_MORE_DATA, so the caller can retry.
// The type is filled in either way.
LONG CopyData(const Value& v, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
    if (lpType != nullptr) *lpType = v.type;
    if (lpcbData == nullptr) return ERROR_SUCCESS;
    DWORD size = static_cast<DWORD>(v.data.size());
    if (lpData != nullptr) {
        if (*lpcbData < size) {
            *lpcbData = size;
            return ERROR_MORE_DATA;
        }
        std::memcpy(lpData, v.data.data(), size);
    }
    *lpcbData = size;
    return ERROR_SUCCESS;
}

}  // namespace
}  // namespace plat::reg

using namespace plat::reg;

// The access mask is ignored; whether a write is possible shows only when the file is written. A
// null or empty subkey gives a second handle to the same key.
LONG RegOpenKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult) {
    if (phkResult == nullptr) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    std::lock_guard lock(g_mutex);
    Target t;
    LONG result = Resolve(hKey, t);
    if (result != ERROR_SUCCESS) return result;
    const Key* root = LoadRoot(t.root, result);
    if (root == nullptr) return result;
    const Key* k = FindTarget(*root, t, result);
    if (k == nullptr) return result;
    std::vector<std::string> path = t.path;
    for (const std::string& part : SubPath(lpSubKey)) {
        k = k->FindSubkey(part);
        if (k == nullptr) return ERROR_FILE_NOT_FOUND;
        // The stored spelling is recorded, not the caller's. Lookups ignore case, so either would
        // find the key.
        path.push_back(k->name);
    }
    *phkResult = NewHandle(t.root, std::move(path));
    return ERROR_SUCCESS;
}

LONG RegOpenKey(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
    return RegOpenKeyEx(hKey, lpSubKey, 0, KEY_ALL_ACCESS, phkResult);
}

// Walks the subkey path and creates what is missing. The disposition says "created" if at least
// one part of the path was new. Class, options, access mask and security attributes are ignored.
LONG RegCreateKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM, const _SECURITY_ATTRIBUTES*,
                    PHKEY phkResult, LPDWORD lpdwDisposition) {
    if (phkResult == nullptr) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    std::lock_guard lock(g_mutex);
    Target t;
    LONG result = Resolve(hKey, t);
    if (result != ERROR_SUCCESS) return result;
    std::vector<std::string> sub = SubPath(lpSubKey);
    std::vector<std::string> path;
    DWORD disposition = REG_OPENED_EXISTING_KEY;
    auto create = [&](Key& root, bool& changed) -> LONG {
        LONG r;
        Key* k = FindTargetForChange(root, t, r, changed);
        if (k == nullptr) return r;
        // path and disposition are set afresh here, so the result describes the tree this run
        // worked on.
        path = t.path;
        disposition = REG_OPENED_EXISTING_KEY;
        for (const std::string& part : sub) {
            bool created = false;
            k = &k->CreateSubkey(part, &created);
            if (created) {
                changed = true;
                disposition = REG_CREATED_NEW_KEY;
            }
            path.push_back(k->name);
        }
        return ERROR_SUCCESS;
    };
    // Opening an existing key writes nothing and needs no lock.
    const Key* root = LoadRoot(t.root, result);
    if (root == nullptr) return result;
    // Looks for the complete path first. If the base or a part of the subkey is missing, Modify
    // decides on the newest version whether to create it or to report a deleted key.
    const Key* k = root->Find(t.path);
    if (k != nullptr) k = k->Find(sub);
    if (k != nullptr) {
        bool unused = false;
        // The cast is sound because every part was just found in this same tree under the same
        // mutex, so the walk creates nothing and only collects the path.
        result = create(const_cast<Key&>(*root), unused);
    } else {
        result = Modify(t.root, create);
    }
    if (result != ERROR_SUCCESS) return result;
    *phkResult = NewHandle(t.root, std::move(path));
    if (lpdwDisposition != nullptr) *lpdwDisposition = disposition;
    return ERROR_SUCCESS;
}

LONG RegCreateKey(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
    return RegCreateKeyEx(hKey, lpSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, phkResult, nullptr);
}

// Closing a predefined key succeeds and does nothing. For other handles erase both checks and
// unregisters, so closing one twice gives ERROR_INVALID_HANDLE instead of a double delete.
LONG RegCloseKey(HKEY hKey) {
    std::lock_guard lock(g_mutex);
    if (hKey == HKEY_CURRENT_USER || hKey == HKEY_USERS || hKey == HKEY_LOCAL_MACHINE ||
        hKey == HKEY_CLASSES_ROOT)
        return ERROR_SUCCESS;
    auto* handle = reinterpret_cast<Handle*>(hKey);
    if (hKey == nullptr || g_handles.erase(handle) == 0) return ERROR_INVALID_HANDLE;
    delete handle;
    return ERROR_SUCCESS;
}

// There is nothing left to flush, since a change is in the file before its call returns. Only the
// handle is checked.
LONG RegFlushKey(HKEY hKey) {
    std::lock_guard lock(g_mutex);
    Target t;
    return Resolve(hKey, t);
}

namespace {

// Deletes the key at base + sub; `tree` also removes its subkeys.
LONG DeleteKey(HKEY hKey, LPCSTR lpSubKey, bool tree) {
    std::lock_guard lock(g_mutex);
    Target t;
    LONG result = Resolve(hKey, t);
    if (result != ERROR_SUCCESS) return result;
    std::vector<std::string> full = t.path;
    for (std::string& part : SubPath(lpSubKey)) full.push_back(std::move(part));
    // RegDeleteTree without a subkey empties the key but keeps it, which is why this case is
    // allowed on predefined keys too.
    bool clearOnly = tree && SubPath(lpSubKey).empty();
    if (!clearOnly && IsPredefinedBase(t, full)) return ERROR_ACCESS_DENIED;
    return Modify(t.root, [&](Key& root, bool& changed) -> LONG {
        // Tells a handle whose own key is gone from a subkey that was not there.
        if (!t.predefined && root.Find(t.path) == nullptr) return ERROR_KEY_DELETED;
        Key* target = root.Find(full);
        // Emptying a predefined key that the file lacks is already done, hence success.
        if (target == nullptr) return clearOnly ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
        if (clearOnly) {
            changed = !target->values.empty() || !target->subkeys.empty();
            target->values.clear();
            target->subkeys.clear();
            return ERROR_SUCCESS;
        }
        // Without tree only a key without subkeys may go; its values do not matter.
        if (!tree && !target->subkeys.empty()) return ERROR_ACCESS_DENIED;
        std::vector<std::string> parentPath(full.begin(), full.end() - 1);
        // The parent exists because the target was just found below it, and full is not empty
        // because IsPredefinedBase refused that case.
        root.Find(parentPath)->RemoveSubkey(full.back());
        changed = true;
        return ERROR_SUCCESS;
    });
}

}  // namespace

LONG RegDeleteKey(HKEY hKey, LPCSTR lpSubKey) {
    if (lpSubKey == nullptr) return ERROR_INVALID_PARAMETER;
    return DeleteKey(hKey, lpSubKey, false);
}

LONG RegDeleteTree(HKEY hKey, LPCSTR lpSubKey) { return DeleteKey(hKey, lpSubKey, true); }

LONG RegQueryValueEx(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                     LPDWORD lpcbData) {
    if (lpData != nullptr && lpcbData == nullptr) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_mutex);
    LONG result;
    const Key* k = ReadKey(hKey, result);
    if (k == nullptr) return result;
    // A null name and an empty name both mean the key's default value, which is stored under the
    // empty name.
    const Value* v = k->FindValue(lpValueName == nullptr ? "" : lpValueName);
    if (v == nullptr) return ERROR_FILE_NOT_FOUND;
    return CopyData(*v, lpType, lpData, lpcbData);
}

LONG RegSetValueEx(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
    if (lpData == nullptr && cbData > 0) return ERROR_INVALID_PARAMETER;
    std::string name = lpValueName == nullptr ? "" : lpValueName;
    std::string data =
        lpData == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(lpData), cbData);
    // Text is stored with its NUL even if the caller left it out of the count: "ab" with a count
    // of 2 is kept as 3 bytes. Readers can then rely on it, and the file shows the value as
    // readable text.
    if ((dwType == REG_SZ || dwType == REG_EXPAND_SZ) && (data.empty() || data.back() != '\0')) data += '\0';

    std::lock_guard lock(g_mutex);
    Target t;
    LONG result = Resolve(hKey, t);
    if (result != ERROR_SUCCESS) return result;
    // Writing what the file already holds changes nothing and costs no write.
    if (const Key* root = LoadRoot(t.root, result)) {
        // If the key is not found here, the change below settles whether it was deleted or has yet
        // to be created.
        const Key* k = root->Find(t.path);
        const Value* v = k == nullptr ? nullptr : k->FindValue(name);
        if (v != nullptr && v->type == dwType && v->data == data) return ERROR_SUCCESS;
    } else {
        return result;
    }
    return Modify(t.root, [&](Key& root, bool& changed) -> LONG {
        LONG r;
        Key* k = FindTargetForChange(root, t, r, changed);
        if (k == nullptr) return r;
        if (Value* v = k->FindValue(name)) {
            // Checked again because another process may have written the same value after the look
            // without the lock.
            if (v->type == dwType && v->data == data) return ERROR_SUCCESS;
            // An existing value keeps its place and the spelling of its name; only type and data
            // change.
            v->type = dwType;
            v->data = data;
        } else {
            k->values.push_back(Value{name, dwType, data});
        }
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValue(HKEY hKey, LPCSTR lpValueName) {
    std::string name = lpValueName == nullptr ? "" : lpValueName;
    std::lock_guard lock(g_mutex);
    Target t;
    LONG result = Resolve(hKey, t);
    if (result != ERROR_SUCCESS) return result;
    return Modify(t.root, [&](Key& root, bool& changed) -> LONG {
        Key* k = root.Find(t.path);
        // A predefined key the file lacks simply has no such value, while for an opened key it
        // means that the key was deleted.
        if (k == nullptr) return t.predefined ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
        if (!k->RemoveValue(name)) return ERROR_FILE_NOT_FOUND;
        changed = true;
        return ERROR_SUCCESS;
    });
}

// Each call looks at the current tree, so a key added or deleted between two calls may shift the
// indexes. A caller that deletes while enumerating should ask for index 0 again. Classes and write
// times are not kept and come back as empty and zero.
LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD, LPSTR lpClass,
                  LPDWORD lpcchClass, FILETIME* lpftLastWriteTime) {
    std::lock_guard lock(g_mutex);
    LONG result;
    const Key* k = ReadKey(hKey, result);
    if (k == nullptr) return result;
    if (dwIndex >= k->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    auto it = k->subkeys.begin();
    std::advance(it, dwIndex);
    result = CopyName(it->second->name, lpName, lpcchName);
    if (result != ERROR_SUCCESS) return result;
    if (lpClass != nullptr && lpcchClass != nullptr && *lpcchClass > 0) lpClass[0] = '\0';
    if (lpcchClass != nullptr) *lpcchClass = 0;
    if (lpftLastWriteTime != nullptr) *lpftLastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}

// cchName is a copy, so the length of the name does not reach the caller; the NUL marks its end.
LONG RegEnumKey(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName) {
    return RegEnumKeyEx(hKey, dwIndex, lpName, &cchName, nullptr, nullptr, nullptr, nullptr);
}

LONG RegEnumValue(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName, LPDWORD,
                  LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
    if (lpData != nullptr && lpcbData == nullptr) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_mutex);
    LONG result;
    const Key* k = ReadKey(hKey, result);
    if (k == nullptr) return result;
    if (dwIndex >= k->values.size()) return ERROR_NO_MORE_ITEMS;
    const Value& v = k->values[dwIndex];
    // The name is copied before the data. If the data buffer then proves too small,
    // *lpcchValueName already holds the bare length and must be reset before a retry.
    result = CopyName(v.name, lpValueName, lpcchValueName);
    if (result != ERROR_SUCCESS) return result;
    return CopyData(v, lpType, lpData, lpcbData);
}

// Gives the counts and the sizes to allocate for an enumeration. The longest names are counted
// without the NUL, so a name buffer needs one byte more; the largest data size is in bytes and
// includes the NUL of stored text.
LONG RegQueryInfoKey(HKEY hKey, LPSTR lpClass, LPDWORD lpcchClass, LPDWORD, LPDWORD lpcSubKeys,
                     LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                     LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                     FILETIME* lpftLastWriteTime) {
    std::lock_guard lock(g_mutex);
    LONG result;
    const Key* k = ReadKey(hKey, result);
    if (k == nullptr) return result;
    DWORD maxSub = 0, maxName = 0, maxData = 0;
    for (const auto& [folded, sub] : k->subkeys) maxSub = std::max<DWORD>(maxSub, sub->name.size());
    for (const Value& v : k->values) {
        maxName = std::max<DWORD>(maxName, v.name.size());
        maxData = std::max<DWORD>(maxData, v.data.size());
    }
    if (lpClass != nullptr && lpcchClass != nullptr && *lpcchClass > 0) lpClass[0] = '\0';
    if (lpcchClass != nullptr) *lpcchClass = 0;
    if (lpcSubKeys != nullptr) *lpcSubKeys = static_cast<DWORD>(k->subkeys.size());
    if (lpcbMaxSubKeyLen != nullptr) *lpcbMaxSubKeyLen = maxSub;
    if (lpcbMaxClassLen != nullptr) *lpcbMaxClassLen = 0;
    if (lpcValues != nullptr) *lpcValues = static_cast<DWORD>(k->values.size());
    if (lpcbMaxValueNameLen != nullptr) *lpcbMaxValueNameLen = maxName;
    if (lpcbMaxValueLen != nullptr) *lpcbMaxValueLen = maxData;
    if (lpcbSecurityDescriptor != nullptr) *lpcbSecurityDescriptor = 0;
    if (lpftLastWriteTime != nullptr) *lpftLastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}

std::string plat::RegistryFile(HKEY root) {
    if (root == HKEY_CURRENT_USER || root == HKEY_USERS) return RootPath(kUser);
    if (root == HKEY_LOCAL_MACHINE || root == HKEY_CLASSES_ROOT) return RootPath(kMachine);
    return {};
}
