// The text form of one bar's saved place: "id,visible,side,row,offset,x,y,cx".
#include "framework/barstate.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace plat::bars {

std::string FormatBarEntry(const BarStateEntry& e) {
    return std::to_string(e.id) + ',' + (e.visible ? "1" : "0") + ',' + std::to_string(e.side) + ',' +
           std::to_string(e.row) + ',' + std::to_string(e.offset) + ',' + std::to_string(e.x) + ',' +
           std::to_string(e.y) + ',' + std::to_string(e.cx);
}

namespace {
// One decimal field up to the next comma (or the end), within [lo, hi];
// more tells whether a comma followed it.
bool Field(std::string_view& text, long long lo, long long hi, long long& out, bool& more) {
    size_t comma = text.find(',');
    std::string_view field = text.substr(0, comma);
    more = comma != std::string_view::npos;
    text = more ? text.substr(comma + 1) : std::string_view();
    if (field.empty() || field.size() > 12) return false;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, out);
    return ec == std::errc() && ptr == end && out >= lo && out <= hi;
}
}  // namespace

bool ParseBarEntry(std::string_view text, BarStateEntry& out) {
    long long v[8] = {};
    static const long long lo[8] = {1, 0, kSideNone, 0, 0, -kMaxCoordinate, -kMaxCoordinate, 0};
    static const long long hi[8] = {0xFFFF, 1, kSideFloat, kMaxRow, kMaxCoordinate, kMaxCoordinate, kMaxCoordinate,
                                    kMaxCoordinate};
    for (int i = 0; i < 8; ++i) {
        bool more = false;
        if (!Field(text, lo[i], hi[i], v[i], more)) return false;
        if (i == 6 && !more) break;  // the width came later: seven fields are whole
        if (more != (i < 7)) return false;
    }
    out.id = static_cast<UINT>(v[0]);
    out.visible = v[1] != 0;
    out.side = static_cast<int>(v[2]);
    out.row = static_cast<int>(v[3]);
    out.offset = static_cast<int>(v[4]);
    out.x = static_cast<int>(v[5]);
    out.y = static_cast<int>(v[6]);
    out.cx = static_cast<int>(v[7]);
    return true;
}

std::vector<BarStateEntry> ReadBarEntries(int count, const std::function<std::string(int)>& entryText) {
    std::vector<BarStateEntry> entries;
    if (count <= 0) return entries;
    // No frame has more bars: a larger count is damage, and only the entries
    // a frame could have written are looked at.
    count = std::min(count, kMaxBarEntries);
    std::set<UINT> seen;
    for (int i = 0; i < count; ++i) {
        BarStateEntry e;
        if (!ParseBarEntry(entryText(i), e)) continue;
        if (!seen.insert(e.id).second) continue;
        entries.push_back(e);
    }
    return entries;
}

}  // namespace plat::bars
