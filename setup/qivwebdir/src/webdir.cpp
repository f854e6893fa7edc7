// The web folder of an installer: an alias of the local web server, kept as one
// drop-in configuration file per folder and switched on by a link beside the
// server's other enabled configurations.
#include "qivwebdir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "plat/atomicfile.h"
#include "plat/kernel.h"

namespace qivwebdir {
namespace {

// Step numbers carried by the messages, so that a failure can be placed.
enum Step {
    kStepConfig = 271,      // the name, the site, writing the configuration
    kStepLink = 295,        // enabling it
    kStepFolder = 317,      // the aliased folder
    kStepPermission = 339,  // the access permission
    kStepReload = 361,      // the server's reload after a create
    kStepUnlink = 447,      // disabling
    kStepRemove = 471,      // removing the configuration
    kStepReloadRemove = 495 // the server's reload after a removal
};

const size_t kMaxName = 64;

void Message(char* errorText, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Message(char* errorText, const char* format, ...)
{
    if (errorText == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(errorText, QIVWEBDIR_ERROR_TEXT, format, args);
    va_end(args);
}

std::string Setting(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

std::string ServerDir() { return Setting("QIV_APACHE_DIR", "/etc/apache2"); }
std::string FileName(const std::string& name) { return "qiv-" + name + ".conf"; }
std::string AvailablePath(const std::string& name) { return ServerDir() + "/conf-available/" + FileName(name); }
std::string EnabledPath(const std::string& name) { return ServerDir() + "/conf-enabled/" + FileName(name); }
std::string LinkTarget(const std::string& name) { return "../conf-available/" + FileName(name); }

bool HasForbiddenByte(const std::string& text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\'') return true;
    }
    return false;
}

// Runs the reload command: 0, or an errno value.
int Reload()
{
    std::vector<std::string> argv;
    std::istringstream words(Setting("QIV_APACHE_RELOAD", "apache2ctl graceful"));
    for (std::string word; words >> word;) argv.push_back(word);
    if (argv.empty()) return EINVAL;
    int code = plat::RunProcess(argv);
    if (code == -1) return ENOENT;
    return code == 0 ? 0 : EIO;
}

std::optional<std::string> ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The link in the enabled folder: 0 when it is there (made now or before).
int Link(const std::string& name, bool& made)
{
    made = false;
    std::string link = EnabledPath(name);
    if (symlink(LinkTarget(name).c_str(), link.c_str()) == 0) {
        made = true;
        return 0;
    }
    int error = errno;
    if (error == EEXIST) {
        char target[4096];
        ssize_t n = readlink(link.c_str(), target, sizeof target);
        if (n > 0 && std::string(target, size_t(n)) == LinkTarget(name)) return 0;
    }
    return error;
}

int CreateVirtualRoot(const Parms& p, char* errorText)
{
    auto fail = [errorText](int step, int error) {
        Message(errorText, "CreateVirtualRoot: Error %d (0x%08x)", step, unsigned(error));
        return error;
    };
    if (!IsValidName(p.name) || p.site != 1) return fail(kStepConfig, EINVAL);
    if (!IsValidFolder(p.folder)) return fail(kStepFolder, EINVAL);
    if (p.permission != 1 && p.permission != 4) return fail(kStepPermission, EINVAL);

    std::string conf = AvailablePath(p.name);
    std::optional<std::string> before = ReadText(conf);
    if (!plat::ReplaceNativeFileAtomically(conf, ConfigText(p.name, p.folder, p.permission)))
        return fail(kStepConfig, errno != 0 ? errno : EIO);

    // Whatever this call wrote goes again when a later step fails, so that a
    // configuration the server refuses never stays enabled.
    bool linked = false;
    auto undo = [&]() {
        if (linked) unlink(EnabledPath(p.name).c_str());
        if (before) plat::ReplaceNativeFileAtomically(conf, *before);
        else unlink(conf.c_str());
    };
    if (int error = Link(p.name, linked); error != 0) {
        undo();
        return fail(kStepLink, error);
    }
    if (int error = Reload(); error != 0) {
        undo();
        return fail(kStepReload, error);
    }
    return 0;
}

int DeleteVirtualRoot(const Parms& p, char* errorText)
{
    if (!IsValidName(p.name) || p.site != 1) {
        Message(errorText, "DeleteVirtualDirectory failed: %d", EINVAL);
        return EINVAL;
    }
    if (unlink(EnabledPath(p.name).c_str()) != 0 && errno != ENOENT) {
        int error = errno;
        Message(errorText, "DeleteVirtualRoot: Error %d (0x%08x)", kStepUnlink, unsigned(error));
        return error;
    }
    if (unlink(AvailablePath(p.name).c_str()) != 0) {
        int error = errno;
        Message(errorText, "DeleteVirtualRoot: %d (0x%08x)", kStepRemove, unsigned(error));
        return error;
    }
    if (int error = Reload(); error != 0) {
        Message(errorText, "DeleteVirtualRoot: Error %d (0x%08x)", kStepReloadRemove, unsigned(error));
        return error;
    }
    return 0;
}

bool ParseNumber(const char* text, unsigned long& value)
{
    if (text == nullptr || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoul(text, &end, 10);
    return errno == 0 && *end == '\0';
}

}  // namespace

bool IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxName || name == "." || name == "..") return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    return !HasForbiddenByte(name);
}

bool IsValidFolder(const std::string& folder)
{
    if (folder.empty() || folder[0] != '/' || HasForbiddenByte(folder)) return false;
    // A backslash would escape the closing quote of the configuration's string.
    if (folder.find('\\') != std::string::npos) return false;
    std::istringstream parts(folder);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part == "..") return false;
    }
    return true;
}

std::string ConfigText(const std::string& name, const std::string& folder, unsigned long permission)
{
    std::string text = "# Web folder \"" + name + "\" of an installed program; written by qivwebdir.\n";
    text += "Alias \"/" + name + "\" \"" + folder + "\"\n";
    text += "<Directory \"" + folder + "\">\n";
    if (permission == 4) {
        text += "    Options +ExecCGI\n";
        text += "    SetHandler cgi-script\n";
    } else {
        text += "    Options None\n";
    }
    text += "    AllowOverride None\n";
    text += "    Require all granted\n";
    text += "</Directory>\n";
    return text;
}

bool ParseParms(int argc, const char* const* argv, Parms& parms)
{
    parms = Parms{};
    if (argc < 3 || argv == nullptr || argv[1] == nullptr) return false;
    unsigned long site = 1;
    if (std::strcmp(argv[1], "CD") == 0) {
        if (argc < 4 || argc > 6) return false;
        parms.operation = kCreate;
        parms.folder = argv[2];
        parms.name = argv[3];
        if (argc > 4 && !ParseNumber(argv[4], parms.permission)) return false;
        if (argc > 5 && !ParseNumber(argv[5], site)) return false;
    } else if (std::strcmp(argv[1], "RD") == 0) {
        if (argc > 4) return false;
        parms.operation = kRemove;
        parms.name = argv[2];
        if (argc > 3 && !ParseNumber(argv[3], site)) return false;
    } else {
        return false;
    }
    if (site > 0x7FFFFFFF) return false;
    parms.site = int(site);
    return parms.name != nullptr && (parms.operation == kRemove || parms.folder != nullptr);
}

int VirtualPathProc(int argc, const char* const* argv, char* errorText)
{
    Parms parms;
    if (!ParseParms(argc, argv, parms)) {
        Message(errorText, "ParseParms failed: %d", EINVAL);
        return EINVAL;
    }
    return parms.operation == kCreate ? CreateVirtualRoot(parms, errorText) : DeleteVirtualRoot(parms, errorText);
}

}  // namespace qivwebdir

extern "C" int CreateVirtualPath(const char* name, const char* physicalPath, int executeFlag, char* errorText)
{
    if (name == nullptr || physicalPath == nullptr) return EINVAL;
    const char* argv[] = {"exe", "CD", physicalPath, name, executeFlag != 0 ? "4" : "1"};
    return qivwebdir::VirtualPathProc(5, argv, errorText);
}

extern "C" int DeleteVirtualPath(const char* name, char* errorText)
{
    if (name == nullptr) return EINVAL;
    const char* argv[] = {"exe", "RD", name};
    return qivwebdir::VirtualPathProc(3, argv, errorText);
}

extern "C" int HomeEditionCheck() { return 0; }
