// Module resources: every module registers the tables compiled from its res/
// files when it is loaded; lookups search the current resource module first and
// then every registered module in load order, as the class library's resource
// chain does.
//
// A module is known by its name (the library's name, such as "qivplatform").
// Each module has one HINSTANCE value for the life of the process; the handle
// of a loaded library may be bound to a module name, so that calls given that
// handle find the library's tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plat/types.h"

// --- resource types ------------------------------------------------------------
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_VERSION MAKEINTRESOURCE(16)

#ifndef ERROR_RESOURCE_DATA_NOT_FOUND
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#endif
#ifndef ERROR_RESOURCE_TYPE_NOT_FOUND
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#endif
#ifndef ERROR_RESOURCE_NAME_NOT_FOUND
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#endif

namespace plat::res {

enum class Type : UINT {
    Cursor = 1,
    Bitmap = 2,
    Icon = 3,
    Menu = 4,
    Dialog = 5,
    String = 6,
    Accelerator = 9,
    Data = 10,
    Message = 11,
    Version = 16,
};

// --- compiled tables -------------------------------------------------------------
// qivrc writes these records; each array is sorted by id (binaries by type,
// then id) and lives as long as the module is loaded.
struct StringEntry {
    UINT id;
    const char* text;  // Shift-JIS, not necessarily NUL-free
    UINT length;
};

struct MessageEntry {
    UINT id;
    const char* text;  // Shift-JIS
    UINT length;
    UINT style;           // MB_* buttons, icon, default button and flags
    const char* caption;  // Shift-JIS; empty = the caller's caption
    UINT captionLength;
    UINT helpId;  // 0 = none
};

struct BinaryEntry {
    UINT type;  // Type
    UINT id;
    const BYTE* data;  // the embedded file's bytes as they are
    size_t size;
};

// Layout of ModuleTables; a module compiled against another layout is refused.
constexpr UINT kTablesLayout = 1;

struct ModuleTables {
    UINT layout;
    const char* module;
    const char* source;  // the resource file's name, for diagnostics
    const StringEntry* strings;
    size_t stringCount;
    const MessageEntry* messages;
    size_t messageCount;
    const BinaryEntry* binaries;
    size_t binaryCount;
};

// Called by the compiled resources when their module is loaded and unloaded.
// A module may register several tables (one per resource file); within a
// module, the first table that holds an id wins.
void RegisterModule(const ModuleTables* tables);
void UnregisterModule(const ModuleTables* tables);

// --- modules and handles ------------------------------------------------------------
// The handle of a module name, made on first use and valid for the whole run
// (also while the module is not loaded: lookups then find nothing).
HINSTANCE ModuleHandle(const char* module);
// The module name of a handle (its own or one bound to it); empty when unknown.
std::string ModuleName(HINSTANCE handle);
// Makes 'handle' (such as the handle of a loaded library) stand for the named
// module in every call that takes a handle. False when the handle already
// stands for another module.
bool BindModuleHandle(HINSTANCE handle, const char* module);
// Names of the modules in the chain, in load order.
std::vector<std::string> ChainModules();

// The current resource module: searched before the chain. Null (the start) means
// only the chain is searched.
HINSTANCE CurrentModule();
void SetCurrentModule(HINSTANCE handle);

// --- strings --------------------------------------------------------------------------
// Looks up a string-table entry of the resource chain. The bytes are
// Shift-JIS. Returns false when no module has the entry.
bool LoadStringEntry(UINT id, std::string& out);
// Looks up a string of the module a handle stands for. A null handle, or one
// that stands for no module (such as the program's own instance), searches the
// current module and the chain, as LoadString does.
bool LoadStringEntry(HINSTANCE module, UINT id, std::string& out);

// Registers one string-table entry of a module (used by tests and by code
// that makes texts at run time); it hides a compiled entry of the same id.
void AddStringEntry(const char* module, UINT id, std::string text);

// --- messages ------------------------------------------------------------------------
struct MessageText {
    std::string text;  // Shift-JIS
    UINT style = 0;
    std::string caption;  // empty = the caller's caption
    UINT helpId = 0;
};

bool LoadMessageEntry(UINT id, MessageText& out);
bool LoadMessageEntry(HINSTANCE module, UINT id, MessageText& out);
void AddMessageEntry(const char* module, UINT id, MessageText message);

// --- any resource as bytes ---------------------------------------------------------
struct Bytes {
    const BYTE* data = nullptr;
    size_t size = 0;
    bool found = false;
    explicit operator bool() const { return found; }
    std::string_view view() const { return {reinterpret_cast<const char*>(data), size}; }
};

// Finds a resource of exactly one module (an unknown module or handle finds
// nothing): the text of a string or a message, or the bytes of an embedded file. Compiled resources stay
// valid while their module is loaded; an added entry stays valid until it is replaced.
Bytes FindResource(const char* module, Type type, UINT id);
Bytes FindResource(HINSTANCE module, Type type, UINT id);

// Drops every entry added at run time and the current module (tests).
void ResetAddedEntries();

}  // namespace plat::res

// --- the system's names -------------------------------------------------------------
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstRes);

// Copies string uID into lpBuffer as the window system does: at most
// cchBufferMax - 1 bytes, cut on a character boundary, always NUL-terminated;
// returns the bytes copied (0 when absent, then the buffer holds ""). A null
// hInstance searches the current module and then the chain.
int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);
#define LoadStringA LoadString

// Embedded files by number (MAKEINTRESOURCE ids and RT_* types). Strings and
// messages are read with LoadString and the message seam, not here.
HRSRC FindResource(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID LockResource(HGLOBAL hResData);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
BOOL FreeResource(HGLOBAL hResData);
#define FindResourceA FindResource
