// The profile side of the application object.
#include "plat/profile.h"

#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plat/inifile.h"
#include "plat/resource.h"
#include "plat/sjis.h"

// Keeps an application's settings in one of two stores: a profile file, or keys below Software in
// the user's registry tree. The constructor derives the names from the running program and starts
// with the file; a successful SetRegistryKey switches to the registry, and each profile call picks
// its store by testing m_pszRegistryKey for null. SetRegistryKey therefore belongs before the
// first profile call, or earlier values stay behind in the file. Registry reads go through
// ReadRegistryValue, which creates nothing, while writes go through GetSectionKey, which creates
// the missing keys.
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

// The application object constructed last; the constructor sets it and the destructor clears it.
CWinApp* g_app = nullptr;

// The program's file name without folder and extension, as Shift-JIS.
std::string ProgramName() {
    char buf[PATH_MAX];
    // readlink adds no terminating NUL, so the length it returns is what bounds the text.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : "qiv";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken as the
    // name.
    std::string name = path.substr(path.rfind('/') + 1);
    size_t dot = name.rfind('.');
    // Only the last extension goes, so "a.b.c" becomes "a.b"; a name that merely starts with a
    // dot, such as ".tool", is kept whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return plat::sjis::FromUtf8Lossy(name);
}

// Gives the member its own heap copy and releases the one before. The old string is freed first,
// so text must not point into it. A null text leaves the member null.
void Replace(LPCTSTR& member, const char* text) {
    free(const_cast<char*>(member));
    member = text == nullptr ? nullptr : strdup(text);
}

// A backslash already inside a part is kept, so a section called "View\Colors" names a key nested
// two levels deep.
std::string Join(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* p : parts) {
        if (!out.empty()) out += '\\';
        out += p;
    }
    return out;
}

// A whole text that is a decimal number (blanks around it allowed).
bool ParseDecimal(const std::string& text, int& value) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    // strtoll would skip other white space too (vertical tab, form feed).
    if (*p != '+' && *p != '-' && (*p < '0' || *p > '9')) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(p, &end, 10);
    // The range runs from INT_MIN up to UINT_MAX so that settings written as unsigned are read
    // too: "4294967295" is accepted and becomes -1 in the int, which turns back into 4294967295
    // when the caller casts it to UINT.
    if (end == p || errno == ERANGE || v < INT_MIN || v > UINT_MAX) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    value = static_cast<int>(v);
    return true;
}

std::string ToHex(const BYTE* data, UINT n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (UINT i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0x0F];
    }
    return out;
}

// The reverse of ToHex: pairs of digits without separators, so "0aff" gives the bytes 0A and FF.
// An odd length or another character fails, and bytes may then hold the part decoded so far. An
// empty text succeeds with no bytes.
bool FromHex(const std::string& text, std::string& bytes) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

}  // namespace

CWinApp* AfxGetApp() { return g_app; }

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    std::string exe = ProgramName();
    Replace(m_pszExeName, exe.c_str());
    Replace(m_pszAppName, lpszAppName != nullptr ? lpszAppName : exe.c_str());
    // While the file is in use this member holds a file name, such as "viewer.ini" for a program
    // called viewer.
    Replace(m_pszProfileName, (exe + ".ini").c_str());
    g_app = this;
}

CWinApp::~CWinApp() {
    ReleaseFramework();
    Replace(m_pszAppName, nullptr);
    Replace(m_pszExeName, nullptr);
    Replace(m_pszRegistryKey, nullptr);
    Replace(m_pszProfileName, nullptr);
    // An object constructed later may have taken the place already, and it must stay registered
    // when an older one goes.
    if (g_app == this) g_app = nullptr;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
    if (lpszRegistryKey == nullptr) return;
    Replace(m_pszRegistryKey, lpszRegistryKey);
    // From here on the member holds a key name instead of a file name. With the registry key
    // "Studio" and the application name "Viewer" the settings lie below Software\Studio\Viewer.
    Replace(m_pszProfileName, m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
    std::string text;
    // When the string cannot be loaded the object keeps the store it had.
    if (plat::res::LoadStringEntry(nIDRegistryKey, text)) SetRegistryKey(text.c_str());
}

// Creates the application's key if it is missing. The caller owns the handle and must close it;
// null means that no registry key is set or the call failed.
HKEY CWinApp::GetAppRegistryKey() {
    if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr) return nullptr;
    HKEY key = nullptr;
    std::string path = Join({"Software", m_pszRegistryKey, m_pszProfileName});
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_WRITE | KEY_READ, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection) {
    if (lpszSection == nullptr) return nullptr;
    HKEY app = GetAppRegistryKey();
    if (app == nullptr) return nullptr;
    HKEY key = nullptr;
    LONG rc = RegCreateKeyEx(app, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                             nullptr, &key, nullptr);
    // The section handle stands on its own, so the parent can be closed whether or not the
    // creation worked.
    RegCloseKey(app);
    return rc == ERROR_SUCCESS ? key : nullptr;
}

// Reading must not create keys: a profile that is only read stays unwritten.
HKEY CWinApp::OpenSectionKeyForRead(LPCTSTR lpszSection) const {
    if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr || lpszSection == nullptr) return nullptr;
    HKEY key = nullptr;
    std::string path = Join({"Software", m_pszRegistryKey, m_pszProfileName, lpszSection});
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
    return key;
}

bool CWinApp::ReadRegistryValue(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD& type,
                                std::string& data) const {
    HKEY key = OpenSectionKeyForRead(lpszSection);
    if (key == nullptr) return false;
    DWORD size = 0;
    // Asks only for the type and the size, so that the buffer can be made to fit.
    LONG rc = RegQueryValueEx(key, lpszEntry, nullptr, &type, nullptr, &size);
    // The value may grow between the two calls when another process writes it.
    while (rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA) {
        // After ERROR_MORE_DATA size holds the newer, larger length, so the next round allocates
        // enough.
        data.assign(size, '\0');
        rc = RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size);
        // The value may also have shrunk since the size was asked for, and the surplus zero bytes
        // must go.
        if (rc == ERROR_SUCCESS) data.resize(size);
        if (rc != ERROR_MORE_DATA) break;
    }
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

// Falls back to nDefault when the value is missing, has another type or is text that is no plain
// decimal number. A negative default comes back as its unsigned equivalent.
UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
    if (m_pszRegistryKey == nullptr)
        return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    DWORD type = 0;
    std::string data;
    if (!ReadRegistryValue(lpszSection, lpszEntry, type, data)) return static_cast<UINT>(nDefault);
    if (type == REG_DWORD && data.size() == 4) {
        DWORD v;
        std::memcpy(&v, data.data(), 4);
        return v;
    }
    int value = 0;
    // Registry text is stored with its NUL, which would make the number parse wrongly as part of
    // the string, so the text is cut at the first one.
    if (type == REG_SZ && ParseDecimal(data.substr(0, data.find('\0')), value))
        return static_cast<UINT>(value);
    return static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
    if (m_pszRegistryKey == nullptr) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", nValue);
        return ::WritePrivateProfileString(lpszSection, lpszEntry, text, m_pszProfileName);
    }
    if (lpszEntry == nullptr) return FALSE;
    HKEY key = GetSectionKey(lpszSection);
    if (key == nullptr) return FALSE;
    DWORD v = static_cast<DWORD>(nValue);
    LONG rc = RegSetValueEx(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof(v));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
    std::string value;
    if (m_pszRegistryKey == nullptr) {
        // The default is used only when the entry cannot be read; an entry that is present but
        // empty gives an empty string.
        if (plat::ReadProfileValue(lpszSection, lpszEntry, m_pszProfileName, value)) return CString(value);
        return CString(lpszDefault);
    }
    DWORD type = 0;
    if (ReadRegistryValue(lpszSection, lpszEntry, type, value) && (type == REG_SZ || type == REG_EXPAND_SZ))
        return CString(value.substr(0, value.find('\0')));
    return CString(lpszDefault);
}

// In the registry a null entry deletes the whole section and a null value deletes the one entry.
// Deleting something that does not exist returns FALSE.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
    if (m_pszRegistryKey == nullptr)
        return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    if (lpszSection == nullptr) return FALSE;
    if (lpszEntry == nullptr) {
        // The whole section goes, nested sections below it included.
        HKEY app = nullptr;
        std::string path = Join({"Software", m_pszRegistryKey, m_pszProfileName});
        if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &app) != ERROR_SUCCESS) return FALSE;
        // RegDeleteTree with an empty subkey empties the key it is given, which here would wipe
        // the settings of the whole application.
        LONG rc = lpszSection[0] == '\0' ? ERROR_INVALID_PARAMETER : RegDeleteTree(app, lpszSection);
        RegCloseKey(app);
        return rc == ERROR_SUCCESS;
    }
    if (lpszValue == nullptr) {
        // The opening call that creates nothing is used here, so that deleting an entry of a
        // missing section does not leave an empty section behind.
        HKEY key = OpenSectionKeyForRead(lpszSection);
        if (key == nullptr) return FALSE;
        LONG rc = RegDeleteValue(key, lpszEntry);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS;
    }
    HKEY key = GetSectionKey(lpszSection);
    if (key == nullptr) return FALSE;
    // The length includes the terminating NUL, so "abc" is stored as 4 bytes.
    LONG rc = RegSetValueEx(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                            static_cast<DWORD>(std::strlen(lpszValue) + 1));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

// On success the caller owns the array and must release it with delete[]. On failure the two
// outputs are null and 0. An empty value succeeds with a one-byte array and a count of 0, so the
// pointer is not null.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
    if (ppData == nullptr || pBytes == nullptr) return FALSE;
    *ppData = nullptr;
    *pBytes = 0;
    std::string data;
    if (m_pszRegistryKey == nullptr) {
        std::string text;
        if (!plat::ReadProfileValue(lpszSection, lpszEntry, m_pszProfileName, text) || !FromHex(text, data))
            return FALSE;
    } else {
        DWORD type = 0;
        if (!ReadRegistryValue(lpszSection, lpszEntry, type, data) || type != REG_BINARY) return FALSE;
    }
    *ppData = new BYTE[data.size() == 0 ? 1 : data.size()];
    std::memcpy(*ppData, data.data(), data.size());
    *pBytes = static_cast<UINT>(data.size());
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes) {
    if (pData == nullptr && nBytes > 0) return FALSE;
    if (m_pszRegistryKey == nullptr) {
        // The file holds text only, so the bytes are written as hex digits that GetProfileBinary
        // decodes again.
        std::string text = ToHex(pData, nBytes);
        return ::WritePrivateProfileString(lpszSection, lpszEntry, text.c_str(), m_pszProfileName);
    }
    if (lpszEntry == nullptr) return FALSE;
    HKEY key = GetSectionKey(lpszSection);
    if (key == nullptr) return FALSE;
    LONG rc = RegSetValueEx(key, lpszEntry, 0, REG_BINARY, pData, nBytes);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}
