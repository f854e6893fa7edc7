// The default installation of the command-line front ends: where no
// installation is registered, the one beside the program (share/qiv next to
// its bin folder, in the build tree as in an installed tree) is named in a
// private registry file for the process, so that the engine finds its
// config.qiv there; the forms go to the user's own folder (qivuserdir.h).
// The file lies in the process's private temporary folder: it goes with the
// folder at exit, and a killed run's folder is cleared by the next run that
// makes its own.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plat/kernel.h"
#include "plat/registry.h"
#include "qivengine.h"
#include "qivuserdir.h"

namespace {

bool InstallationRegistered() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char folder[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH, type = 0;
    const LONG rc = RegQueryValueEx(key, "InstallPath", nullptr, &type, reinterpret_cast<BYTE*>(folder), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS && type == REG_SZ && folder[0];
}

// share/qiv beside the program's folder, when it holds config.qiv.
std::string DefaultInstallation() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path folder = program.parent_path().parent_path() / "share" / "qiv";
    return std::filesystem::is_regular_file(folder / "config.qiv", ec) ? folder.string() : std::string();
}

std::string g_registryFile;

}  // namespace

extern "C" QIV_ENGINE_API int QivUseDefaultInstallation(void) {
    if (!g_registryFile.empty() || InstallationRegistered()) return 0;
    const std::string folder = DefaultInstallation();
    if (folder.empty()) return 0;  // the run says what is missing
    const std::string& temp = plat::PrivateTempFolder();
    if (temp.empty()) return 0;
    std::string name = temp + "/install-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) return 0;
    const std::string text = "QIVREG 1\n[Software\\Tarvex\\QIV2000]\n\"InstallPath\"=sz:\"" + folder + "/\"\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    g_registryFile = name;
    if (!written) return 0;
    setenv("QIV_MACHINE_REGISTRY", name.c_str(), 1);
    QivUseUserFolder(folder);
    return 1;
}
