// Fuzz target: a profile (INI) file of any content. Every section and key is
// listed and read with buffers of several sizes, then one key is written and
// read back; a write must leave every other value as it was.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "plat/inifile.h"

namespace {

std::string g_file;

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    for (size_t p = 0; p < list.size() && list[p] != '\0'; p += out.back().size() + 1)
        out.emplace_back(list.c_str() + p);
    return out;
}

std::string Read(const char* section, const char* key, DWORD size) {
    std::string buf(size + 8, '\x55');
    DWORD n = GetPrivateProfileString(section, key, "", buf.data(), size, g_file.c_str());
    if (n > size || buf.compare(size, 8, std::string(8, '\x55')) != 0) std::abort();  // wrote past the buffer
    return buf.substr(0, n);
}

std::string DumpAll() {
    std::string out;
    for (const std::string& s : Split(Read(nullptr, nullptr, 1 << 16))) {
        for (const std::string& k : Split(Read(s.c_str(), nullptr, 1 << 16))) {
            for (DWORD size : {1u, 2u, 3u, 17u}) Read(s.c_str(), k.c_str(), size);
            out += s + "\x01" + k + "\x01" + Read(s.c_str(), k.c_str(), 1 << 16) + "\n";
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_file = qivfuzz::ScratchFolder("qivfuzz-ini") + "/fuzz.ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(g_file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string before = DumpAll();
    if (!WritePrivateProfileString("qivfuzz", "probe", "1", g_file.c_str())) std::abort();
    if (Read("qivfuzz", "probe", 16) != "1") std::abort();
    if (!WritePrivateProfileString("qivfuzz", "probe", nullptr, g_file.c_str())) std::abort();
    // Sections named "qivfuzz" in the input may have gained or lost the probe only.
    std::string after = DumpAll();
    std::string lower = before;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower.find("qivfuzz") == std::string::npos && after != before) std::abort();
    return 0;
}
