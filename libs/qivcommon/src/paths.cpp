// File names and folders of form definitions and overlays.
#include "cmnpath.h"

#include <string>
#include <string_view>

#include "plat/inifile.h"
#include "plat/kernel.h"
#include "plat/profile.h"
#include "plat/registry.h"
#include "plat/sjis.h"

namespace sj = plat::sjis;

namespace {

// Offset just behind the last separator, 0 when there is none.
size_t NameStart(std::string_view path) {
    // The walk goes character by character because the second byte of a Shift-JIS character can
    // have the value of a backslash; a plain byte search would cut such a name in half. For
    // "C:\a\b.pmd" the last separator is at 4, so the result is 5.
    size_t start = 0;
    for (size_t pos = 0; pos < path.size(); pos = sj::NextChar(path, pos)) {
        if (sj::CharLength(path, pos) == 1 && (path[pos] == '\\' || path[pos] == '/')) start = pos + 1;
    }
    return start;
}

// The size test comes first so that the subtraction cannot wrap. The boundary test keeps the tail
// from matching at the second byte of a double-byte character.
bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && sj::IsCharBoundary(s, s.size() - tail.size()) &&
           sj::CompareNoCase(s.substr(s.size() - tail.size()), tail) == 0;
}

// Linux keeps names of at most 255 bytes, measured in the file system's UTF-8.
constexpr size_t kNameMax = 255;

// Shared by both name checks. A name that cannot be converted to UTF-8 gets the same answer as one
// that is too long. The converted length counts: 86 kanji of three UTF-8 bytes each make 258 bytes
// and are refused, although they are only 172 bytes here.
int CheckFileName(LPCSTR name) {
    if (name == nullptr || *name == '\0') return NAMECHK_BAD_CHAR;
    std::string_view s = name;
    std::string native;
    if (!sj::ToUtf8(s, native) || native.size() > kNameMax) return NAMECHK_TOO_LONG;
    for (size_t pos = 0; pos < s.size(); pos = sj::NextChar(s, pos)) {
        // Double-byte characters are skipped whole, since their second byte may equal a backslash
        // or a vertical bar.
        if (sj::CharLength(s, pos) != 1) continue;
        unsigned char c = static_cast<unsigned char>(s[pos]);
        if (c < 0x20 || c == 0x7F) return NAMECHK_BAD_CHAR;
        if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return NAMECHK_BAD_CHAR;
    }
    if (s == "." || s == "..") return NAMECHK_BAD_CHAR;
    return NAMECHK_OK;
}

// True when the name is a dot and an extension only.
bool OnlyExtension(std::string_view s) {
    // The search for a further dot starts at 1, so ".pmd" is an extension only while ".a.pmd" has
    // a base name.
    return !s.empty() && s[0] == '.' && sj::FindChar(s, '.', 1) == sj::npos;
}

}  // namespace

// A path that ends with a separator gives an empty name, as does a null path.
CString GetFileName(LPCSTR path) {
    if (path == nullptr) return CString();
    std::string_view s = path;
    return CString(s.substr(NameStart(s)));
}

// The separator stays on the folder, so this result followed by that of GetFileName gives the path
// back. A bare file name gives an empty folder.
CString MakePmdPath(LPCSTR path) {
    if (path == nullptr) return CString();
    std::string_view s = path;
    return CString(s.substr(0, NameStart(s)));
}

// Takes either a name with its extension or the bare extension without the dot; "apmd" is neither
// and gives DSCEXT_NONE.
int DscExtChk(LPCSTR text) {
    if (text == nullptr) return DSCEXT_NONE;
    std::string_view s = text;
    if (EndsWithNoCase(s, ".pmd") || sj::CompareNoCase(s, "pmd") == 0) return DSCEXT_PMD;
    if (EndsWithNoCase(s, ".pxd") || sj::CompareNoCase(s, "pxd") == 0) return DSCEXT_PXD;
    return DSCEXT_NONE;
}

int DscNameChk(LPCSTR name) {
    // This has to run first: it refuses a null name, from which OnlyExtension could not build its
    // string view.
    int result = CheckFileName(name);
    if (result != NAMECHK_OK) return result;
    return OnlyExtension(name) ? NAMECHK_BAD_CHAR : NAMECHK_OK;
}

// Differs from DscNameChk in one answer: a name like ".ovd" is reported as lacking its base, not
// as holding a bad character.
int OvdNameChk(LPCSTR name) {
    int result = CheckFileName(name);
    if (result != NAMECHK_OK) return result;
    return OnlyExtension(name) ? NAMECHK_NO_BASE : NAMECHK_OK;
}

// Whatever follows the last separator is dropped, so a folder must be passed with its separator at
// the end. The result is 1 only when the free space is known to be smaller than bytes; a failed
// query gives 0, like sufficient space.
int frCheckDiskFreeSpace(LPCSTR path, UINT bytes) {
    CString folder = MakePmdPath(path);
    std::string native(1, '.');  // no folder: the current one
    if (!folder.IsEmpty() && !plat::ToNativePath(folder.str(), native)) return 0;
    plat::DiskSpace space;
    if (!plat::QueryDiskSpace(native, space)) return 0;
    return space.freeToCaller < bytes ? 1 : 0;
}

BOOL GetAppFolder(CString& folder, int maxPath) {
    CWinApp* app = AfxGetApp();
    // With a null module, GetModuleFileNameA names the program of the process itself.
    HMODULE module =
        app != nullptr && app->m_pszAppName != nullptr ? GetModuleHandleA(app->m_pszAppName) : nullptr;
    std::string name(static_cast<size_t>(maxPath) + 1, '\0');
    const DWORD n = GetModuleFileNameA(module, name.data(), static_cast<DWORD>(name.size()));
    // A result that fills the buffer means a path cut short. In this case, as in the other
    // failures, folder keeps its old value.
    if (n == 0 || n >= name.size()) return FALSE;
    std::string full(static_cast<size_t>(maxPath) + 1, '\0');
    const DWORD m = GetFullPathNameA(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (m == 0 || m >= full.size()) return FALSE;
    folder = full.c_str();
    folder = folder.Left(folder.ReverseFind('\\') + 1);
    return TRUE;
}

namespace {

bool IsFile(const CString& path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The installation folder, ending with its separator; empty when none is registered.
CString InstallFolder() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return CString();
    // The buffer is zeroed and one byte longer than the size passed on, because a registry string
    // may be stored without its terminating zero.
    char folder[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH, type = 0;
    const LONG rc =
        RegQueryValueEx(key, "InstallPath", nullptr, &type, reinterpret_cast<BYTE*>(folder), &size);
    RegCloseKey(key);
    CString path = rc == ERROR_SUCCESS && type == REG_SZ ? CString(folder) : CString();
    if (!path.IsEmpty() && path.Right(1) != "\\" && path.Right(1) != "/") path += "\\";
    return path;
}

}  // namespace

// Looks beside the program first, then in the data folder, then in the installation folder, and
// the first existing file wins. When none exists the path passed in comes back, so the result may
// name a file that is not there.
CString FindCatalogueFile(const CString& besideProgram) {
    if (IsFile(besideProgram)) return besideProgram;
    const CString name = GetFileName(besideProgram);
    const CString own = CString(plat::FromNativePath(plat::DataFolder()).c_str()) + "\\" + name;
    if (IsFile(own)) return own;
    const CString folder = InstallFolder();
    if (!folder.IsEmpty() && IsFile(folder + name)) return folder + name;
    return besideProgram;
}
