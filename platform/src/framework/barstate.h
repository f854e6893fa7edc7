// The saved places of a frame's bars as the profile keeps them: one text
// entry per bar, read back with every field checked, so that a damaged or
// foreign entry is left out on its own (docs/formats/registry.md).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/types.h"

namespace plat::bars {

// Where a bar was: docked on a side (0 top, 1 bottom, 2 left, 3 right) in a
// row at an offset along it, floating (side 4) at a screen point and as wide
// as cx (its buttons wrapped to that width; 0: on one row), or in no dock
// (side -1, a bar that lays itself along an edge).
struct BarStateEntry {
    UINT id = 0;
    bool visible = true;
    int side = -1;
    int row = 0;
    int offset = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
};

constexpr int kSideNone = -1;
constexpr int kSideFloat = 4;
// More bars than any frame has: a larger count is damage.
constexpr int kMaxBarEntries = 64;
constexpr int kMaxRow = 63;
constexpr int kMaxCoordinate = 100000;

std::string FormatBarEntry(const BarStateEntry& entry);
// False when the text is not seven or eight decimal fields in range (an
// entry written before floating bars kept their width has seven).
bool ParseBarEntry(std::string_view text, BarStateEntry& out);
// The entries 0 .. count-1 that parse, the first of each bar id only; the
// count is cut to kMaxBarEntries.
std::vector<BarStateEntry> ReadBarEntries(int count, const std::function<std::string(int)>& entryText);

}  // namespace plat::bars
