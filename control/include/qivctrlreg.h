// Registration of the control: its class, program identifier, interfaces and
// type library, written into the registry's class root.
#pragma once

#include "plat/types.h"

namespace qivreg {

constexpr const char* kClassId = "{C7F55F83-6DA3-4D6B-B60E-1A0CCA5D6AD3}";
constexpr const char* kProgId = "QIVCTRL5020.Qivctrl5020.1";
constexpr const char* kTypeName = "Qivctrl V5.0L20 Control";
constexpr const char* kTypeLibId = "{C7F55F80-6DA3-4D6B-B60E-1A0CCA5D6AD3}";
constexpr const char* kTypeLibName = "QIVCTRL5020Lib";
constexpr const char* kTypeLibVersion = "1.1";
constexpr const char* kDispatchId = "{C7F55F81-6DA3-4D6B-B60E-1A0CCA5D6AD3}";
constexpr const char* kEventsId = "{C7F55F82-6DA3-4D6B-B60E-1A0CCA5D6AD3}";
constexpr DWORD kMiscStatus = 0x30191;

constexpr long kSelfRegTypeLib = static_cast<long>(0x80040200);
constexpr long kSelfRegClass = static_cast<long>(0x80040201);

} // namespace qivreg

extern "C" {
// Writes every entry (again, harmlessly, when they exist); 0 or a SELFREG code.
long DllRegisterServer();
// Removes them; 0 or a SELFREG code.
long DllUnregisterServer();
}
