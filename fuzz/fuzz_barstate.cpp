// The reader of saved bar places: a count and one text entry per bar, as the
// profile keeps them. The input's first line is the count, each further line
// an entry. Every entry read back must write out and read in again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/barstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    int count = static_cast<int>(std::strtol(lines[0].c_str(), nullptr, 10));
    std::vector<plat::bars::BarStateEntry> entries = plat::bars::ReadBarEntries(count, [&](int i) {
        size_t at = static_cast<size_t>(i) + 1;
        return at < lines.size() ? lines[at] : std::string();
    });
    if (entries.size() > static_cast<size_t>(plat::bars::kMaxBarEntries)) std::abort();
    for (const plat::bars::BarStateEntry& e : entries) {
        plat::bars::BarStateEntry again;
        if (!plat::bars::ParseBarEntry(plat::bars::FormatBarEntry(e), again)) std::abort();
        if (again.id != e.id || again.visible != e.visible || again.side != e.side || again.row != e.row ||
            again.offset != e.offset || again.x != e.x || again.y != e.y || again.cx != e.cx)
            std::abort();
    }
    return 0;
}
