// Publishing a form's work files as one step: staged copies and backups
// named by a journal, a commit that is one rename of the journal, and the
// recovery that completes a committed step or rolls back any other.
#include "qivpublish.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "plat/kernel.h"

namespace qivpublish {

namespace {

constexpr std::array<std::string_view, 4> kExtensions = {".pmd", ".ovd", ".psf", ".qiv"};
constexpr std::string_view kMagic = "QIV PUBLISH 1";
constexpr size_t kJournalMax = 64 * 1024;

std::atomic<StepHook> g_stepHook{nullptr};
std::atomic<void*> g_stepHookContext{nullptr};

// A folder and a file name of one publishing step, native (UTF-8, "/").
struct Place {
    std::string folder;  // ends with "/"
    std::string name;    // file name of the target base (no extension)
    std::string Path(std::string_view file) const { return folder + std::string(file); }
    std::string Journal() const { return Path(name + ".publish"); }
    std::string JournalTemp() const { return Path(name + ".publish.tmp"); }
    std::string Target(std::string_view ext) const { return Path(name + std::string(ext)); }
    std::string Staged(std::string_view ext) const { return Target(ext) + ".new"; }
};

bool SplitNative(const std::string& systemPath, Place& place) {
    std::string native;
    if (!plat::ToNativePath(systemPath, native) || native.empty()) return false;
    const size_t slash = native.rfind('/');
    place.folder = slash == std::string::npos ? std::string("./") : native.substr(0, slash + 1);
    place.name = slash == std::string::npos ? native : native.substr(slash + 1);
    return !place.name.empty();
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// A read-only file (no write bit at all) is never replaced.
bool IsReadOnly(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

void Remove(const std::string& path) { unlink(path.c_str()); }

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The permission bits of a file of its own at path; `none` for a missing
// file (or a link, which the step replaces and never reads through).
mode_t ModeOf(const std::string& path, mode_t none) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & 0777) : none;
}

// The permission bits of a work file, which is read through a link.
mode_t WorkModeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0777;
}

// A file of the step made exclusively, private while it is made, and then
// given its mode. A file or link of the name is replaced, never written
// through.
int CreateStepFile(const std::string& path, mode_t mode) {
    Remove(path);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && fchmod(fd, mode) != 0) {
        close(fd);
        Remove(path);
        return -1;
    }
    return fd;
}

// A new file with the bytes of another, forced to the disk. It grants no
// more than its source does and no more than `limit`: a print script holds
// the database passwords, and its copies are no wider than the file itself
// or the file they replace.
bool CopyFresh(const std::string& from, const std::string& to, mode_t limit) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st;
    int out = fstat(in, &st) == 0 ? CreateStepFile(to, st.st_mode & 0777 & limit) : -1;
    bool ok = out >= 0;
    char buffer[64 * 1024];
    while (ok) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = WriteAll(out, buffer, static_cast<size_t>(n));
    }
    if (out >= 0) {
        ok = ok && fsync(out) == 0;
        ok = close(out) == 0 && ok;
    }
    close(in);
    if (!ok) Remove(to);
    return ok;
}

// The backup keeps the target's own file (its bytes and its mode): a second
// name for it, or a copy where the file system has no second names. Where
// the target grants what the work file does not, the backup is a copy with
// only what both grant, so that no file of the step is wider than the new one.
bool KeepBackup(const std::string& target, const std::string& backup, mode_t workMode) {
    Remove(backup);
    if ((ModeOf(target, 0) & ~workMode) == 0 && link(target.c_str(), backup.c_str()) == 0) return true;
    return CopyFresh(target, backup, workMode);
}

// The journal grants no more than the step's files do, and always lets its
// owner read it, so that the next recovery can.
bool WriteJournal(const Place& place, const Journal& journal, mode_t mode) {
    const std::string text = FormatJournal(journal, place.name);
    const std::string temp = place.JournalTemp();
    int fd = CreateStepFile(temp, (mode & 0666) | 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text.data(), text.size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), place.Journal().c_str()) == 0;
    if (!ok) Remove(temp);
    SyncFolder(place.folder);
    return ok;
}

// The journal's text, or false when there is none (or it cannot be read).
bool ReadJournal(const Place& place, std::string& text) {
    int fd = open(place.Journal().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    text.clear();
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > kJournalMax) break;
    }
    close(fd);
    return true;
}

// Every staged copy and backup of the step goes; the targets stay.
void RollBack(const Place& place, const Journal& journal) {
    for (std::string_view ext : kExtensions) Remove(place.Staged(ext));
    for (const JournalEntry& e : journal.entries)
        if (!e.backup.empty()) Remove(place.Path(e.backup));
    Remove(place.Journal());
    SyncFolder(place.folder);
}

// The step is done once the targets' renames are on the disk: the backups
// and the journal go, and the folder is flushed again.
void DropBackupsAndJournal(const Place& place, const Journal& journal) {
    SyncFolder(place.folder);
    for (const JournalEntry& e : journal.entries)
        if (!e.backup.empty()) Remove(place.Path(e.backup));
    Remove(place.Journal());
    SyncFolder(place.folder);
}

// Every staged copy replaces its target; then the backups go.
bool Complete(const Place& place, const Journal& journal) {
    for (const JournalEntry& e : journal.entries) {
        const std::string staged = place.Staged(e.ext);
        if (Exists(staged) && rename(staged.c_str(), place.Target(e.ext).c_str()) != 0) return false;
    }
    DropBackupsAndJournal(place, journal);
    return true;
}

Recovery RecoverLocked(const Place& place) {
    Remove(place.JournalTemp());
    std::string text;
    if (!ReadJournal(place, text)) return Recovery::None;
    Journal journal;
    // A journal that is not whole was never committed: its rename is the
    // commit, and only a whole one is renamed.
    if (!ParseJournal(text, place.name, journal) || !journal.committed) {
        RollBack(place, journal);
        return Recovery::RolledBack;
    }
    return Complete(place, journal) ? Recovery::Completed : Recovery::Failed;
}

// The folder is locked while a step is made or recovered, so that a print
// run and a save never work on one step at once.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        m_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0)
            while (flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~FolderLock() {
        if (m_fd >= 0) close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd = -1;
};

bool ValidName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool NextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;  // every line ends with a line feed
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

bool IsKnownExtension(std::string_view ext) {
    for (std::string_view known : kExtensions)
        if (ext == known) return true;
    return false;
}

bool ParseJournal(std::string_view text, std::string_view targetName, Journal& out) {
    out = Journal();
    if (text.size() > kJournalMax || !ValidName(targetName)) return false;
    std::string_view line;
    if (!NextLine(text, line) || line != kMagic) return false;
    if (!NextLine(text, line)) return false;
    if (line == "STATE STAGED")
        out.committed = false;
    else if (line == "STATE COMMITTED")
        out.committed = true;
    else
        return false;
    while (NextLine(text, line)) {
        if (line.substr(0, 5) != "FILE ") return false;
        line.remove_prefix(5);
        const size_t space = line.find(' ');
        if (space == std::string_view::npos) return false;
        JournalEntry entry{std::string(line.substr(0, space)), std::string(line.substr(space + 1))};
        if (!IsKnownExtension(entry.ext)) return false;
        for (const JournalEntry& e : out.entries)
            if (e.ext == entry.ext) return false;
        if (entry.backup == "-") {
            entry.backup.clear();
        } else if (!ValidName(entry.backup) || !EndsWith(entry.backup, entry.ext + ".bak")) {
            return false;
        }
        out.entries.push_back(std::move(entry));
    }
    return text.empty() && !out.entries.empty();
}

std::string FormatJournal(const Journal& journal, std::string_view targetName) {
    (void)targetName;
    std::string text(kMagic);
    text += journal.committed ? "\nSTATE COMMITTED\n" : "\nSTATE STAGED\n";
    for (const JournalEntry& e : journal.entries)
        text += "FILE " + e.ext + " " + (e.backup.empty() ? std::string("-") : e.backup) + "\n";
    return text;
}

void SetStepHook(StepHook hook, void* context) {
    g_stepHookContext.store(context);
    g_stepHook.store(hook);
}

Recovery Recover(const std::string& targetBase) {
    Place place;
    if (!SplitNative(targetBase, place)) return Recovery::None;
    if (!Exists(place.Journal()) && !Exists(place.JournalTemp())) return Recovery::None;
    FolderLock lock(place.folder);
    return RecoverLocked(place);
}

bool PublishSet(const std::string& workBase, const std::string& targetBase,
                const std::vector<std::string>& exts) {
    Place place, work;
    if (!SplitNative(targetBase, place) || !SplitNative(workBase, work) || work.folder != place.folder ||
        work.name == place.name || exts.empty())
        return false;
    FolderLock lock(place.folder);
    if (RecoverLocked(place) == Recovery::Failed) return false;
    Journal journal;
    // Each published file keeps the stricter of its work file's mode and the
    // mode of the target it replaces (only what both grant).
    mode_t journalMode = 0777;
    for (const std::string& ext : exts) {
        if (!IsKnownExtension(ext) || IsReadOnly(place.Target(ext))) return false;
        journal.entries.push_back(
            {ext, Exists(place.Target(ext)) ? work.name + ext + ".bak" : std::string()});
        journalMode &= WorkModeOf(work.Target(ext)) & ModeOf(place.Target(ext), 0777);
    }
    // 1. The journal names the step before any file of it exists.
    if (!WriteJournal(place, journal, journalMode)) return false;
    // 2. The staged copies and the backups.
    for (const JournalEntry& e : journal.entries) {
        const std::string target = place.Target(e.ext);
        const bool staged = CopyFresh(work.Target(e.ext), place.Staged(e.ext), ModeOf(target, 0777));
        if (!staged || (!e.backup.empty() &&
                        !KeepBackup(target, place.Path(e.backup), WorkModeOf(work.Target(e.ext))))) {
            RollBack(place, journal);
            return false;
        }
    }
    // 3. The commit: from here on the step is completed, now or by the next
    // one who finds the journal.
    journal.committed = true;
    if (!WriteJournal(place, journal, journalMode)) {
        RollBack(place, journal);
        return false;
    }
    if (StepHook hook = g_stepHook.load()) hook(place.folder, g_stepHookContext.load());
    // 4. The targets are replaced; a replacement that fails puts back those
    // already made from their backups, and a target that was not there goes.
    for (size_t i = 0; i < journal.entries.size(); ++i) {
        const JournalEntry& e = journal.entries[i];
        if (rename(place.Staged(e.ext).c_str(), place.Target(e.ext).c_str()) == 0) continue;
        for (size_t j = 0; j < i; ++j) {
            const JournalEntry& done = journal.entries[j];
            if (done.backup.empty())
                Remove(place.Target(done.ext));
            else
                rename(place.Path(done.backup).c_str(), place.Target(done.ext).c_str());
        }
        RollBack(place, journal);
        return false;
    }
    DropBackupsAndJournal(place, journal);
    return true;
}

}  // namespace qivpublish
