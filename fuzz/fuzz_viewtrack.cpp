// The form view's drawing-track limits: arbitrary points, tools, heights,
// partitions and grids through LimitDrawTrack. The start always ends inside
// the edit area, and a form item's track never grows wider than 16200.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "grid.h"
#include "tracklimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Sizes as the model keeps them: 16-bit heights and an edit area of at
    // most 0xFFFF units; points from anywhere.
    CTrackLimits limits;
    limits.edit = CSize(in.ConsumeIntegralInRange(-100, 0xFFFF), in.ConsumeIntegralInRange(-100, 0xFFFF));
    limits.tool = in.ConsumeIntegralInRange(-1, 50);
    limits.category = in.ConsumeBool() ? in.ConsumeIntegralInRange(100, 104) : limits.tool;
    limits.itemHeight = in.ConsumeIntegral<uint16_t>();
    limits.ovdHeight = in.ConsumeIntegral<uint16_t>();
    limits.baseBottom = in.ConsumeBool();
    limits.floatOverPart = in.ConsumeBool();
    limits.square = in.ConsumeBool();
    CGrid grid;
    grid.m_force = in.ConsumeBool();
    grid.SetUnit(in.ConsumeIntegralInRange(0, 3));
    grid.SetForceInterval(in.ConsumeIntegralInRange(0, 10000), in.ConsumeIntegralInRange(0, 10000));
    grid.SetDivision(in.ConsumeIntegralInRange(0, 63), in.ConsumeIntegralInRange(0, 63));
    grid.SetGridRect(CRect(0, 0, 0xFFFF, 0xFFFF), in.ConsumeBool() ? 720 : 0);
    limits.grid = in.ConsumeBool() ? &grid : nullptr;
    const CRect part(in.ConsumeIntegralInRange(-100000, 100000), in.ConsumeIntegralInRange(-100000, 100000),
                     in.ConsumeIntegralInRange(-100000, 100000), in.ConsumeIntegralInRange(-100000, 100000));
    const int height = in.ConsumeIntegralInRange(0, 0xFFFF);
    const bool hasPart = in.ConsumeBool();
    limits.partAt = [&](CPoint, CRect& rect, int& h) {
        rect = part;
        h = height;
        return hasPart ? TRUE : FALSE;
    };
    CPoint start(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    CPoint end(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    const int allowed = LimitDrawTrack(limits, start, end);
    const CSize edit(limits.edit.cx < 0 ? 0 : limits.edit.cx, limits.edit.cy < 0 ? 0 : limits.edit.cy);
    if (start.x < 0 || start.x > edit.cx || start.y < 0 || start.y > edit.cy) std::abort();
    if (allowed && limits.category == 100 && !limits.square && std::abs(end.x - start.x) > 16200)
        std::abort();
    return 0;
}
