// Turns the statements of a resource file into the tables of a module:
// string tables, message tables and embedded binary files (bitmaps, icons,
// cursors, raw data). Texts are stored as Shift-JIS bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diag.h"

namespace qivrc {

// Resource type codes, as the run-time lookup knows them (plat/resource.h).
enum ResourceType : uint32_t {
    kTypeCursor = 1,
    kTypeBitmap = 2,
    kTypeIcon = 3,
    kTypeMenu = 4,
    kTypeDialog = 5,
    kTypeString = 6,
    kTypeAccelerator = 9,
    kTypeData = 10,
    kTypeMessage = 11,
    kTypeVersion = 16,
};

struct StringRes {
    uint32_t id = 0;
    std::string text;  // Shift-JIS
    Location loc;
};

struct MessageRes {
    uint32_t id = 0;
    std::string text;     // Shift-JIS
    uint32_t style = 0;   // MB_* buttons, icon, default button and flags
    std::string caption;  // Shift-JIS; empty = the caller's caption
    uint32_t help = 0;    // help context id, 0 = none
    Location loc;
};

struct BinaryRes {
    uint32_t type = 0;
    uint32_t id = 0;
    std::string data;  // the file's bytes as they are
    std::string path;
    Location loc;
};

struct ResourceSet {
    std::string module;
    std::string source;                // the input file's name, for the generated comment
    std::vector<StringRes> strings;    // sorted by id
    std::vector<MessageRes> messages;  // sorted by id
    std::vector<BinaryRes> binaries;   // sorted by type, then id
    std::vector<std::string> dependencies;
};

struct Options {
    std::string module;
    std::vector<std::string> includeDirs;
};

// Compiles a resource file (and what it includes). Returns false when an
// error was reported; the set is then incomplete.
bool CompileFile(const std::string& path, const Options& options, ResourceSet& out, Diagnostics& diag);
// The same for text that has no file of its own (tests).
bool CompileText(const std::string& name, std::string_view text, const Options& options, ResourceSet& out,
                 Diagnostics& diag);

// Limits of what a resource may hold.
constexpr size_t kMaxTextBytes = 65535;
constexpr uint64_t kMaxBinaryBytes = 64u << 20;

}  // namespace qivrc
