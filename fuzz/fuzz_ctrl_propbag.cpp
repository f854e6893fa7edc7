// The control's property-bag reader over any bytes. A bag that reads must
// write out and read back to the same bag.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "propbag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bag(reinterpret_cast<const char*>(data), size);
    CQivCtrlProps props;
    if (!qivbag::Read(bag, props)) return 0;
    const std::string out = qivbag::Write(props, true);
    CQivCtrlProps again;
    if (!qivbag::Read(out, again)) std::abort();
    if (qivbag::Write(again, true) != out) std::abort();
    return 0;
}
