// The item tracker's rectangle adjustment: arbitrary trackers (kind, size
// rules, insets, limits, grid, zoom and origin) take arbitrary pixel
// rectangles through AdjustRect for every handle. A move never changes the
// object's size; the pixel rectangle given back is the stored one's.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "cmndraw.h"
#include "grid.h"
#include "itemtracker.h"
#include "plat/dc.h"
#include "plat/wnd.h"

namespace {

CRect AnyRect(FuzzedDataProvider& in) {
    int l = in.ConsumeIntegral<int16_t>(), t = in.ConsumeIntegral<int16_t>();
    int r = in.ConsumeIntegral<int16_t>(), b = in.ConsumeIntegral<int16_t>();
    return CRect(l, t, r, b);
}

void Configure(FuzzedDataProvider& in, CItemTracker& tracker, CGrid& grid) {
    static const BYTE kinds[] = {0,  19, 23, 27, 28, 29, 30,  31,  32, 33,
                                 34, 38, 41, 46, 47, 48, 100, 101, 102};
    tracker.Reset();
    tracker.m_byKind = in.PickValueInArray(kinds);
    tracker.m_byOrientation = in.ConsumeIntegralInRange<BYTE>(0, 4);
    tracker.m_byOvdType = in.ConsumeIntegralInRange<BYTE>(0, 3);
    tracker.m_bOcrB = in.ConsumeBool();
    tracker.m_bHatched = in.ConsumeBool();
    tracker.m_nSnapHandle = in.ConsumeIntegralInRange(-1, 9);
    // The limits are the view's (edit area, partition bands): normal
    // rectangles; the object and the pointer are anywhere.
    tracker.m_rectMoveLimit = AnyRect(in);
    tracker.m_rectMoveLimit.NormalizeRect();
    tracker.m_rectSizeLimit = AnyRect(in);
    tracker.m_rectSizeLimit.NormalizeRect();
    tracker.m_rectLP = AnyRect(in);
    tracker.m_sizeMin = CSize(in.ConsumeIntegralInRange(0, 16), in.ConsumeIntegralInRange(0, 16));
    grid.m_force = in.ConsumeBool();
    grid.SetUnit(in.ConsumeIntegralInRange(0, 3));
    grid.SetForceInterval(in.ConsumeIntegralInRange(0, 32767), in.ConsumeIntegralInRange(0, 32767));
    grid.SetDivision(in.ConsumeIntegralInRange(0, 63), in.ConsumeIntegralInRange(0, 63));
    grid.SetGridRect(CRect(0, 0, 32400, 32400), 720);
    plat::wnd::InjectKey(VK_SHIFT, in.ConsumeBool());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CDC* dc = [] {
        auto* made = new CDC;
        made->CreateCompatibleDC(nullptr);
        return made;
    }();
    FuzzedDataProvider in(data, size);
    CItemTracker tracker;
    CGrid grid;
    tracker.m_pDC = dc;
    tracker.m_pGrid = &grid;
    Configure(in, tracker, grid);
    int zoom = in.ConsumeIntegralInRange(30, 500);
    dc->SetMapMode(MM_TEXT);
    SetDrawDC(dc->GetSafeHdc(), zoom, zoom, 720);
    dc->SetWindowOrg(in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>());
    while (in.remaining_bytes() > 0) {
        int handle = in.ConsumeIntegralInRange(-1, 9);
        CRect before = tracker.m_rectLP;
        CRect pixels = AnyRect(in);
        tracker.AdjustRect(handle, &pixels);
        if (handle != CRectTracker::hitMiddle) continue;
        if (tracker.m_rectLP.Size() != before.Size()) std::abort();
        CRect stored = tracker.m_rectLP;
        dc->LPtoDP(&stored);
        if (pixels != stored) std::abort();
    }
    return 0;
}
