/*
 * Queries the registry afresh on each call; nothing is cached.
 */
#include "qivfolder.h"

#include "plat/registry.h"

extern "C" int CodeReadRegist(int* code) {
    if (!code) return -1;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, QIVFOLDER_ENVIRON_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    LONG rc =
        RegQueryValueEx(key, QIVFOLDER_INDATACODE, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // A two-byte REG_SZ such as "3" fits the DWORD buffer and can be read successfully, so type
    // and size are checked too.
    if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return -1;
    *code = static_cast<int>(value);
    return 0;
}
