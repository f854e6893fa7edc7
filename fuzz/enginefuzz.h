// Set-up that the engine's fuzz targets share.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "qivcmnutil.h"

namespace qivfuzz {

// Engine runs write no trace, show no message box and send no event report,
// so a fuzz run neither fills the disk nor the system log.
inline void QuietEngineOutput() {
    setenv("QIV_TRACE_FILE", "/dev/null", 1);
    setenv("QIV_MESSAGE_MODE", "log", 1);
    setenv("QIV_MESSAGE_LOG", "/dev/null", 1);
    qivcmnutil::SetEventHook([](DWORD, const std::vector<std::string>&, void*) {}, nullptr);
}

}  // namespace qivfuzz
