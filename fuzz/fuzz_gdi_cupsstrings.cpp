// Fuzz target: a strings file as a print scheduler serves it for a queue.
// Every entry kept is within the reader's bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cupsstrings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto entries =
        plat::gdi::cups::ParseQueueStrings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (entries.size() > 4096) std::abort();
    for (const auto& [key, value] : entries)
        if (key.empty() || key.size() > 1024 || value.size() > 1024) std::abort();
    return 0;
}
