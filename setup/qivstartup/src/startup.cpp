// The drop-in file of the login shells, read, edited and replaced as a whole.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "plat/atomicfile.h"
#include "qivstartup.h"

namespace {

std::string DropInPath()
{
    const char* dir = std::getenv("QIV_PROFILE_D");
    return std::string(dir != nullptr && *dir != '\0' ? dir : "/etc/profile.d") + "/qiv.sh";
}

// The file's text; empty when it does not exist, nothing when it cannot be read.
std::optional<std::string> ReadDropIn(const std::string& path, bool missingIsEmpty)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (missingIsEmpty && errno == ENOENT) return std::string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

extern "C" int AddToStartupFile(const char* folder)
{
    if (folder == nullptr || !qivstartup::IsValidFolder(folder)) return 0;
    std::string path = DropInPath();
    std::optional<std::string> text = ReadDropIn(path, true);
    if (!text) return 0;
    std::string edited = qivstartup::AddPathEntry(*text, folder);
    if (edited == *text) return 1;
    return plat::ReplaceNativeFileAtomically(path, edited) ? 1 : 0;
}

extern "C" int DeleteFromStartupFile(const char* folder)
{
    if (folder == nullptr || !qivstartup::IsValidFolder(folder)) return 0;
    std::string path = DropInPath();
    std::optional<std::string> text = ReadDropIn(path, false);
    if (!text) return 0;
    std::string edited = qivstartup::RemovePathEntry(*text, folder);
    // The file is ours alone: once nothing is left in it, it goes.
    if (edited.empty()) return std::remove(path.c_str()) == 0 ? 1 : 0;
    return plat::ReplaceNativeFileAtomically(path, edited) ? 1 : 0;
}
