// Fuzzes the number and byte readers of the profile calls: GetPrivateProfileInt
// on a profile file, GetProfileInt on the system's own profile,
// CWinApp::GetProfileInt on a profile file and on a text value in the
// registry, and CWinApp::GetProfileBinary on the hexadecimal text of a profile
// file. The input is the value's text. Checks:
//   - every profile file reads the same number;
//   - a value that is a plain decimal number in the range of int reads as
//     that number everywhere; a registry text holding anything but blanks,
//     signs and digits reads as the default;
//   - a binary value round-trips through its written form, and hexadecimal
//     text reads back as the bytes it spells.
#include <unistd.h>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzzsupport.h"
#include "plat/inifile.h"
#include "plat/profile.h"
#include "plat/registry.h"

namespace {

constexpr int kDefault = -424242;
std::string g_folder;

void Check(bool ok) {
    if (!ok) std::abort();
}

// The number a text spells when it is nothing but an optional sign and one to
// nine digits (well inside int), as every reader must take it.
bool PlainNumber(const std::string& text, int& value) {
    size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (text.size() <= i || text.size() - i > 9) return false;
    for (size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return false;
    value = std::atoi(text.c_str());
    return true;
}

bool IsHexText(const std::string& text) {
    if (text.size() % 2 != 0) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = qivfuzz::ScratchFolder("qivfuzz-num");
    setenv("XDG_CONFIG_HOME", g_folder.c_str(), 1);
    setenv("QIV_USER_REGISTRY", (g_folder + "/user.reg").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(std::strlen(text.c_str()));  // the calls take C strings
    if (text.empty() || text.find_first_of("\r\n") != std::string::npos) return 0;
    const std::string file = g_folder + "/numbers.ini";
    unlink(file.c_str());
    Check(WritePrivateProfileString("n", "v", text.c_str(), file.c_str()));

    // The value as the profile file gives it back (blanks and quotes around
    // it are not part of it).
    std::string stored;
    Check(plat::ReadProfileValue("n", "v", file.c_str(), stored));
    const UINT fromFile = GetPrivateProfileInt("n", "v", kDefault, file.c_str());
    CWinApp app("qivfuzz");
    free(const_cast<char*>(app.m_pszProfileName));
    app.m_pszProfileName = strdup(file.c_str());
    Check(app.GetProfileInt("n", "v", kDefault) == fromFile);
    Check(WriteProfileString("n", "v", text.c_str()));
    Check(GetProfileInt("n", "v", kDefault) == fromFile);  // the system's own profile

    int plain = 0;
    if (!stored.empty() && PlainNumber(stored, plain)) Check(fromFile == static_cast<UINT>(plain));
    const bool isPlain = PlainNumber(text, plain);

    // The same text as a registry value of the application.
    app.SetRegistryKey("QivFuzz");
    Check(app.WriteProfileString("n", "v", text.c_str()));
    const UINT fromRegistry = app.GetProfileInt("n", "v", kDefault);
    if (isPlain) Check(fromRegistry == static_cast<UINT>(plain));
    if (text.find_first_not_of(" \t+-0123456789") != std::string::npos)
        Check(fromRegistry == static_cast<UINT>(kDefault));

    // Binary values through the profile file: the written form reads back
    // as the same bytes, and a hexadecimal text as the bytes it spells.
    CWinApp plainApp("qivfuzzbin");
    free(const_cast<char*>(plainApp.m_pszProfileName));
    plainApp.m_pszProfileName = strdup(file.c_str());
    Check(plainApp.WriteProfileBinary("b", "raw", reinterpret_cast<LPBYTE>(text.data()),
                                      static_cast<UINT>(text.size())));
    LPBYTE bytes = nullptr;
    UINT count = 0;
    Check(plainApp.GetProfileBinary("b", "raw", &bytes, &count));
    Check(count == text.size() && std::memcmp(bytes, text.data(), count) == 0);
    delete[] bytes;
    bytes = nullptr;
    const BOOL asHex = plainApp.GetProfileBinary("n", "v", &bytes, &count);
    Check((asHex != FALSE) == IsHexText(stored));
    if (asHex) {
        Check(count == stored.size() / 2);
        for (UINT i = 0; i < count; ++i)
            Check(bytes[i] == std::strtoul(stored.substr(2 * i, 2).c_str(), nullptr, 16));
    }
    delete[] bytes;
    return 0;
}
