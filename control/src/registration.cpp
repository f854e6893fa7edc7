// Self-registration of the control. Every value is set, never appended, so
// registering twice leaves the same single set of entries.
#include "qivctrlreg.h"

#include <dlfcn.h>

#include <string>

#include "plat/kernel.h"
#include "plat/registry.h"
#include "proppages.h"

namespace {

using namespace qivreg;

// Writes and removes the entries under HKEY_CLASSES_ROOT that describe the control: its type
// library with two interfaces, its class with the ProgID, and the classes of its property pages.
// DllRegisterServer finds this library's own path, then registers the type library, the class and
// the pages in that order, stopping at the first failure with a code for the group concerned.
// DllUnregisterServer takes the groups in the same order through Remove, which counts an absent
// key as success, so it can run again on a registry already cleared.
bool SetText(const std::string& key, const char* name, const std::string& value)
{
    HKEY h = nullptr;
    if (RegCreateKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size includes the terminating zero, as REG_SZ data requires. A null name sets the key's
    // default value.
    LONG rc = RegSetValueEx(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1));
    RegCloseKey(h);
    return rc == ERROR_SUCCESS;
}

// For keys such as Insertable and Control, whose mere presence is the information; no value is
// written.
bool MakeKey(const std::string& key)
{
    HKEY h = nullptr;
    if (RegCreateKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(h);
    return true;
}

bool Remove(const std::string& key)
{
    // Subkeys go with the key, so one call on a class also removes its InprocServer32 and
    // MiscStatus.
    LONG rc = RegDeleteTree(HKEY_CLASSES_ROOT, key.c_str());
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

// This library's own file, in the system's path form.
std::string LibraryPath()
{
    Dl_info info{};
    // The address of a function defined here makes dladdr name this library and not the program
    // that loaded it. An empty result ends registration with kSelfRegTypeLib.
    if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 || info.dli_fname == nullptr)
        return std::string();
    return plat::FromNativePath(info.dli_fname);
}

const std::string kTypeLibKey = std::string("TypeLib\\") + kTypeLibId;

bool RegisterTypeLib(const std::string& lib)
{
    const std::string v = kTypeLibKey + "\\" + kTypeLibVersion;
    // Below the version come the locale, 0 for neutral, and the platform, whose value is the
    // library's path.
    bool ok = SetText(v, nullptr, kTypeLibName) && SetText(v + "\\0\\linux", nullptr, lib) &&
              SetText(v + "\\FLAGS", nullptr, "0");
    for (auto [id, name] : {std::pair{kDispatchId, "_DQivctrl5020"}, {kEventsId, "_DQivctrl5020Events"}}) {
        const std::string k = std::string("Interface\\") + id;
        ok = ok && SetText(k, nullptr, name) && SetText(k + "\\TypeLib", nullptr, kTypeLibId) &&
             SetText(k + "\\TypeLib", "Version", kTypeLibVersion);
    }
    return ok;
}

bool RegisterClass(const std::string& lib)
{
    const std::string c = std::string("CLSID\\") + kClassId;
    const std::string p = kProgId;
    // The chain runs in order and stops at the first entry that can't be written.
    return SetText(c, nullptr, kTypeName) && SetText(c + "\\ProgID", nullptr, kProgId) &&
           SetText(c + "\\InprocServer32", nullptr, lib) &&
           SetText(c + "\\InprocServer32", "ThreadingModel", "Apartment") &&
           SetText(c + "\\ToolboxBitmap32", nullptr, lib + ", 1") && MakeKey(c + "\\Insertable") &&
           MakeKey(c + "\\Control") && SetText(c + "\\MiscStatus", nullptr, "0") &&
           SetText(c + "\\MiscStatus\\1", nullptr, std::to_string(kMiscStatus)) &&
           SetText(c + "\\TypeLib", nullptr, kTypeLibId) && SetText(c + "\\Version", nullptr, kTypeLibVersion) &&
           SetText(p, nullptr, kTypeName) && SetText(p + "\\CLSID", nullptr, kClassId) &&
           MakeKey(p + "\\Insertable");
}

// The type library's key goes once no other version is left in it.
bool UnregisterTypeLib()
{
    bool ok = Remove(kTypeLibKey + "\\" + kTypeLibVersion);
    HKEY h = nullptr;
    // A type library key that is already gone doesn't open, and the step is skipped.
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, kTypeLibKey.c_str(), 0, KEY_READ, &h) == ERROR_SUCCESS) {
        char name[64];
        bool empty = RegEnumKey(h, 0, name, sizeof name) != ERROR_SUCCESS;
        // The handle is closed before the key it refers to is deleted.
        RegCloseKey(h);
        if (empty)
            ok = Remove(kTypeLibKey) && ok;
    }
    // Remove stands left of && so that the second key is still tried after the first fails. When
    // registering, ok stands first and a failure stops further writes.
    for (const char* id : {kDispatchId, kEventsId})
        ok = Remove(std::string("Interface\\") + id) && ok;
    return ok;
}

// Each property page's class: its type name and this library as its server.
bool RegisterPages(const std::string& lib)
{
    bool ok = true;
    for (const PageClass& page : PageClasses()) {
        const std::string c = std::string("CLSID\\") + page.classId;
        ok = ok && SetText(c, nullptr, PageTypeName(page).str()) && SetText(c + "\\InprocServer32", nullptr, lib);
    }
    return ok;
}

bool UnregisterPages()
{
    bool ok = true;
    for (const PageClass& page : PageClasses())
        ok = Remove(std::string("CLSID\\") + page.classId) && ok;
    return ok;
}

} // namespace

extern "C" long DllRegisterServer()
{
    const std::string lib = LibraryPath();
    if (lib.empty() || !RegisterTypeLib(lib))
        return kSelfRegTypeLib;
    if (!RegisterClass(lib) || !RegisterPages(lib))
        return kSelfRegClass;
    return 0;
}

extern "C" long DllUnregisterServer()
{
    if (!UnregisterTypeLib())
        return kSelfRegTypeLib;
    // The ProgID is a key of its own beside CLSID, so removing the class doesn't take it along.
    if (!Remove(std::string("CLSID\\") + kClassId) || !Remove(kProgId) || !UnregisterPages())
        return kSelfRegClass;
    return 0;
}
