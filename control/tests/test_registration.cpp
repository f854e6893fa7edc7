// Registering the control into the test's private registry.
#include <gtest/gtest.h>

#include <string>

#include "plat/registry.h"
#include "qivctrlreg.h"

namespace {

// The default (or named) text of a class-root key; "<none>" when missing.
std::string Text(const std::string& key, const char* name = nullptr)
{
    HKEY h = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
        return "<none>";
    // Any failed query, such as for a value that was never set, answers the same text as a missing
    // key, so callers cannot tell the two apart.
    char buf[512] = "";
    DWORD size = sizeof buf;
    DWORD type = 0;
    LONG rc = RegQueryValueEx(h, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(h);
    return rc == ERROR_SUCCESS ? std::string(buf) : "<none>";
}

// Counts direct subkeys by raising the index until the enumeration fails. A missing key gives -1,
// so it stays distinct from an existing key without subkeys, which gives 0.
int SubKeys(const std::string& key)
{
    HKEY h = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
        return -1;
    int n = 0;
    char name[256];
    while (RegEnumKey(h, static_cast<DWORD>(n), name, sizeof name) == ERROR_SUCCESS)
        ++n;
    RegCloseKey(h);
    return n;
}

TEST(CtrlRegistration, TwiceLeavesOneSetAndUnregisterRemovesIt)
{
    const std::string cls = std::string("CLSID\\") + qivreg::kClassId;
    const std::string lib = std::string("TypeLib\\") + qivreg::kTypeLibId;
    struct Entry {
        std::string key;
        const char* name;
        std::string value;
    };
    const Entry entries[] = {
        {cls, nullptr, "Qivctrl V5.0L20 Control"},
        {cls + "\\ProgID", nullptr, "QIVCTRL5020.Qivctrl5020.1"},
        {cls + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {cls + "\\MiscStatus\\1", nullptr, "197009"},
        {cls + "\\TypeLib", nullptr, qivreg::kTypeLibId},
        {"QIVCTRL5020.Qivctrl5020.1\\CLSID", nullptr, qivreg::kClassId},
        {lib + "\\1.1", nullptr, "QIVCTRL5020Lib"},
        {std::string("Interface\\") + qivreg::kEventsId, nullptr, "_DQivctrl5020Events"},
        {"CLSID\\{C7F55F86-6DA3-4D6B-B60E-1A0CCA5D6AD3}", nullptr, "Qivctrl V5.0L20 Property Page"},
        {"CLSID\\{C7F55F87-6DA3-4D6B-B60E-1A0CCA5D6AD3}", nullptr, "FAX"},
    };
    // The second round registers over the first; the same values and subkey counts must come out,
    // so nothing is added twice.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(DllRegisterServer(), 0);
        for (const Entry& e : entries)
            EXPECT_EQ(Text(e.key, e.name), e.value) << e.key;
        EXPECT_EQ(SubKeys(lib), 1);
        EXPECT_EQ(SubKeys("QIVCTRL5020.Qivctrl5020.1"), 2);  // CLSID, Insertable
    }
    EXPECT_NE(Text(cls + "\\InprocServer32").find("qivctrlx"), std::string::npos);
    ASSERT_EQ(DllUnregisterServer(), 0);
    for (const Entry& e : entries)
        EXPECT_EQ(Text(e.key, e.name), "<none>") << e.key;
    EXPECT_EQ(SubKeys(lib), -1);
    // Unregistering with nothing left to remove must still succeed.
    EXPECT_EQ(DllUnregisterServer(), 0);
}

} // namespace
