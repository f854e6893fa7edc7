// The window layer's resources: dialog templates, menus and accelerator
// tables, each compiled into one binary entry (type 5, 4 and 9) in the layout
// that docs/formats/resources.md describes and the platform layer reads.
#pragma once

#include <cstdint>
#include <map>

#include "checker.h"
#include "compiler.h"
#include "parser.h"

namespace qivrc {

// Each adds one binary entry to out; ids are checked against the others of
// their type in ids (keyed type << 32 | id).
void CompileDialog(Checker& c, const Node& n, ResourceSet& out, std::map<uint64_t, Location>& ids);
void CompileMenu(Checker& c, const Node& n, ResourceSet& out, std::map<uint64_t, Location>& ids);
void CompileAccelerators(Checker& c, const Node& n, ResourceSet& out, std::map<uint64_t, Location>& ids);

// Limits of the layouts.
constexpr size_t kMaxControls = 1024;
constexpr size_t kMaxMenuDepth = 8;
constexpr size_t kMaxMenuItems = 4096;
constexpr size_t kMaxAccelerators = 4096;

}  // namespace qivrc
