// The registry: keys and typed values kept in two text files, one for the
// current user (HKEY_CURRENT_USER, also HKEY_USERS) and one for the machine
// (HKEY_LOCAL_MACHINE; HKEY_CLASSES_ROOT is its subkey Software\Classes).
//
//   user file:    $QIV_USER_REGISTRY, by default $XDG_CONFIG_HOME/qiv/user.reg
//                 (XDG_CONFIG_HOME defaults to ~/.config)
//   machine file: $QIV_MACHINE_REGISTRY, by default /etc/qiv/machine.reg
//
// Every change is written through to its file before the call returns, under
// a lock and by atomic replacement, so another process sees it at once and
// concurrent writers lose nothing. Names are compared without regard to the
// case of single-byte letters and keep the case they were created with.
// Functions return the error code (LONG) instead of setting the last error.
#pragma once

#include <string>

#include "plat/types.h"

typedef DWORD REGSAM;
typedef DWORD* PDWORD;
struct _SECURITY_ATTRIBUTES;  // defined with the kernel's file functions

// --- predefined keys ------------------------------------------------------------
#define QIV_PREDEFINED_HKEY(v) (reinterpret_cast<HKEY>(static_cast<uintptr_t>(v)))
#define HKEY_CLASSES_ROOT QIV_PREDEFINED_HKEY(0x80000000u)
#define HKEY_CURRENT_USER QIV_PREDEFINED_HKEY(0x80000001u)
#define HKEY_LOCAL_MACHINE QIV_PREDEFINED_HKEY(0x80000002u)
#define HKEY_USERS QIV_PREDEFINED_HKEY(0x80000003u)

// --- value types ------------------------------------------------------------------
#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_DWORD_LITTLE_ENDIAN 4
#define REG_DWORD_BIG_ENDIAN 5
#define REG_LINK 6
#define REG_MULTI_SZ 7
#define REG_QWORD 11

// --- access rights (recorded; every handle may read, writes need the root's
// file to be writable) ------------------------------------------------------------
#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_EXECUTE 0x20019
#define KEY_ALL_ACCESS 0xF003F

// --- options and dispositions ------------------------------------------------------
#define REG_OPTION_RESERVED 0x0000
#define REG_OPTION_NON_VOLATILE 0x0000
#define REG_OPTION_VOLATILE 0x0001
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2

#ifndef ERROR_KEY_DELETED
#define ERROR_KEY_DELETED 1018L
#endif

// --- keys -------------------------------------------------------------------------------
// lpSubKey may hold several names separated by '\' (a trail byte 0x5C of a
// double-byte character is no separator); NULL or "" opens the key itself.
LONG RegOpenKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);
LONG RegOpenKey(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult);
// Creates every missing key of the path; *lpdwDisposition tells whether the
// last one was created (REG_CREATED_NEW_KEY) or existed (REG_OPENED_EXISTING_KEY).
LONG RegCreateKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                    REGSAM samDesired, const _SECURITY_ATTRIBUTES* lpSecurityAttributes, PHKEY phkResult,
                    LPDWORD lpdwDisposition);
LONG RegCreateKey(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult);
LONG RegCloseKey(HKEY hKey);
// Every change is already on disk when it returns; this only checks the handle.
LONG RegFlushKey(HKEY hKey);
// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED when it has some).
LONG RegDeleteKey(HKEY hKey, LPCSTR lpSubKey);
// Deletes a key with all its subkeys and values; with NULL or "" only the
// subkeys and values of hKey go, hKey itself stays.
LONG RegDeleteTree(HKEY hKey, LPCSTR lpSubKey);

// --- values -----------------------------------------------------------------------------
// NULL or "" names the key's default value.
// With lpData NULL and lpcbData given, only the size is returned. A buffer that
// is too small gives ERROR_MORE_DATA with the needed size in *lpcbData and is
// left as it was; *lpType is set in both cases.
LONG RegQueryValueEx(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                     LPDWORD lpcbData);
// Stores exactly the bytes given, except that a REG_SZ or REG_EXPAND_SZ text
// without its terminating NUL gets one. Setting the value it already has
// writes nothing.
LONG RegSetValueEx(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                   DWORD cbData);
LONG RegDeleteValue(HKEY hKey, LPCSTR lpValueName);

// --- enumeration and information ------------------------------------------------------
// Subkeys come in the order of their names without regard to case, values in
// the order they were first written. *lpcchName is the buffer size in bytes on
// entry and the name's length without its NUL on return.
LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD lpReserved,
                  LPSTR lpClass, LPDWORD lpcchClass, FILETIME* lpftLastWriteTime);
LONG RegEnumKey(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName);
LONG RegEnumValue(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName, LPDWORD lpReserved,
                  LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData);
LONG RegQueryInfoKey(HKEY hKey, LPSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved, LPDWORD lpcSubKeys,
                     LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                     LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                     FILETIME* lpftLastWriteTime);

// The narrow-character names the system's code also uses.
#define RegOpenKeyExA RegOpenKeyEx
#define RegOpenKeyA RegOpenKey
#define RegCreateKeyExA RegCreateKeyEx
#define RegCreateKeyA RegCreateKey
#define RegDeleteKeyA RegDeleteKey
#define RegDeleteTreeA RegDeleteTree
#define RegQueryValueExA RegQueryValueEx
#define RegSetValueExA RegSetValueEx
#define RegDeleteValueA RegDeleteValue
#define RegEnumKeyExA RegEnumKeyEx
#define RegEnumKeyA RegEnumKey
#define RegEnumValueA RegEnumValue
#define RegQueryInfoKeyA RegQueryInfoKey

namespace plat {
// The file that holds a predefined root now (after the environment variables);
// empty for a handle that is not a predefined key.
std::string RegistryFile(HKEY root);
}  // namespace plat
