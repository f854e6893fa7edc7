#include "cupsjob.h"

namespace qivps {
namespace {

struct BinSource {
    const char* bin;
    const char* source;
};

// The paper bins of the attribute file and the input slots of the print
// system's common vocabulary. Continuous forms have no input slot there:
// the printer's own default feeds them.
constexpr BinSource kBins[] = {
    {"H1", "tray-1"}, {"H2", "tray-2"}, {"H3", "tray-3"}, {"H4", "tray-4"},
    {"MA", "manual"}, {"AT", "auto"},
};

}  // namespace

JobOptions CupsJobOptions(const StreamAttr& a) {
    JobOptions o;
    o.emplace_back("copies", std::to_string(a.copies));
    o.emplace_back("sides", a.duplex ? "two-sided-long-edge" : "one-sided");
    for (const BinSource& b : kBins)
        if (a.bin == b.bin) o.emplace_back("media-source", b.source);
    return o;
}

}  // namespace qivps
