// Fuzz target: a registry file of any content. It is read through the
// registry functions, every key and value is walked, one value is written,
// and the rewritten file is read again from a second path: it must give
// back exactly the tree that was written.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzzsupport.h"
#include "plat/registry.h"

namespace {

std::string g_folder;

// A file may describe a wide and deep tree; the walk reads a bounded part of
// it, so one input never takes minutes.
constexpr size_t kDumpLimit = 1 << 20;

void Dump(HKEY key, std::string& out, int depth) {
    if (depth > 64 || out.size() > kDumpLimit) return;
    char name[1024];
    std::string data(1 << 16, '\0');
    for (DWORD i = 0;; ++i) {
        DWORD cch = sizeof(name), type = 0, size = static_cast<DWORD>(data.size());
        LONG rc =
            RegEnumValue(key, i, name, &cch, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc != ERROR_SUCCESS) continue;
        out += "v:" + std::string(name, cch) + ":" + std::to_string(type) + ":" + data.substr(0, size) + "\n";
    }
    for (DWORD i = 0;; ++i) {
        DWORD cch = sizeof(name);
        LONG rc = RegEnumKeyEx(key, i, name, &cch, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc != ERROR_SUCCESS) continue;
        out += "k:" + std::string(name, cch) + "\n";
        HKEY sub = nullptr;
        if (out.size() > kDumpLimit) break;
        if (RegOpenKeyEx(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS) {
            Dump(sub, out, depth + 1);
            RegCloseKey(sub);
        }
    }
}

void Put(const std::string& path, const std::string& data) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = qivfuzz::ScratchFolder(
        "qivfuzz-reg");  // run with -close_fd_mask=2: damaged inputs are reported on stderr
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string first = g_folder + "/first.reg", second = g_folder + "/second.reg";
    Put(first, std::string(reinterpret_cast<const char*>(data), size));
    unlink((first + ".bad").c_str());
    setenv("QIV_USER_REGISTRY", first.c_str(), 1);
    std::string before;
    Dump(HKEY_CURRENT_USER, before, 0);

    DWORD v = 1;
    if (RegSetValueEx(HKEY_CURRENT_USER, "fuzz", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4) !=
        ERROR_SUCCESS)
        std::abort();
    std::string written;
    Dump(HKEY_CURRENT_USER, written, 0);

    Put(second, Get(first));
    setenv("QIV_USER_REGISTRY", second.c_str(), 1);
    std::string reread;
    Dump(HKEY_CURRENT_USER, reread, 0);
    if (reread != written) std::abort();
    return 0;
}
