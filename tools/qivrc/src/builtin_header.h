// The platform layer's header of window styles, menu flags and key codes,
// compiled into qivrc so that every resource file knows those names.
#pragma once

namespace qivrc {

extern const char* const kBuiltinHeaderName;
extern const char* const kBuiltinHeader;

}  // namespace qivrc
