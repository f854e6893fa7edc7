// The control's property bag: every property as one "Name=value" line after a
// version line (docs/formats/control-property-bag.md).
#pragma once

#include <string>
#include <string_view>

#include "qivctrlprops.h"

namespace qivbag {

constexpr int kMajor = 1;
constexpr int kMinor = 1;
constexpr size_t kMaxBagBytes = 1 << 20;
constexpr size_t kMaxValueBytes = 32768;

// The passwords are written only when withPasswords is set.
std::string Write(const CQivCtrlProps& props, bool withPasswords);
// Replaces every property with the bag's value or its default; false, with
// the properties untouched, for a damaged bag.
bool Read(std::string_view bag, CQivCtrlProps& props);

// The same through a file (system path); the file is replaced atomically.
bool WriteFile(const char* path, const CQivCtrlProps& props, bool withPasswords);
bool ReadFile(const char* path, CQivCtrlProps& props);

} // namespace qivbag
