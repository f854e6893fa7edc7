// Texts of the wizard's string table and profile reading of any length.
#include "wizstrings.h"

#include <cctype>
#include <climits>

#include "cmnmessage.h"
#include "plat/inifile.h"
#include "plat/msgseam.h"
#include "plat/resource.h"

namespace qivwizard {

CString WizString(UINT id) {
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    std::string text;
    plat::res::LoadStringEntry(module, id, text);
    return CString(text.c_str());
}

void ShowWizText(UINT id, const CString& first, const CString& second) {
    const std::string text = plat::msgseam::FormatText(
        WizString(id).c_str(), {plat::msgseam::Arg(first), plat::msgseam::Arg(second)});
    frMessageBox2(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

std::vector<CString> ReadKeyNames(LPCSTR section, LPCSTR path) {
    // The section's lines rather than its key list: the list names a key
    // once, the lines show every repetition, which the readers refuse. The
    // call cuts a list that does not fit; grow until it fits.
    std::vector<char> buffer(16384, '\0');
    DWORD got = 0;
    for (;;) {
        got = GetPrivateProfileSection(section, buffer.data(), static_cast<DWORD>(buffer.size()), path);
        if (got + 2 < buffer.size() || buffer.size() >= (1u << 30)) break;
        buffer.assign(buffer.size() * 2, '\0');
    }
    std::vector<CString> names;
    for (DWORD at = 0; at < got && buffer[at] != '\0';) {
        const CString line(buffer.data() + at);
        at += static_cast<DWORD>(line.GetLength()) + 1;
        const int equals = line.Find('=');
        names.push_back(equals < 0 ? line : line.Left(equals));
    }
    return names;
}

CString ReadValue(LPCSTR section, LPCSTR key, LPCSTR path) {
    std::string value;
    if (!plat::ReadProfileValue(section, key, path, value)) return CString();
    return CString(value.c_str());
}

int FieldNumber(const CString& text, int n) {
    int at = 0;
    const int length = text.GetLength();
    for (int skipped = 0; skipped < n; ++skipped) {
        const int comma = text.Find(',', at);
        if (comma < 0) return 0;
        at = comma + 1;
    }
    // atoi's reading: blanks, a sign, digits.
    while (at < length && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < length && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    return negative ? 0 : static_cast<int>(value);
}

}  // namespace qivwizard
