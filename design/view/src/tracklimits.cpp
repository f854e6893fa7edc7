// The limits of a drawing track: while a new object is dragged out with an
// insert tool the track stays inside the edit area, keeps the tool's fixed
// or minimum height and its width limit, stays in its partition, snaps to
// the grid and, for some tools, stays square.
#include "tracklimits.h"

#include <algorithm>
#include <cstdlib>

#include "grid.h"

namespace {

constexpr int kOcrBHeight = 120;
constexpr int kMaxTrackWidth = 16200;

// Insert tools the limits know by number.
constexpr int kToolOcrB = 11;
constexpr int kToolTextBox = 29;

// The end no further than the width limit across from the start.
void LimitWidth(const CPoint& start, CPoint& end) {
    end.x = std::clamp(end.x, start.x - kMaxTrackWidth, start.x + kMaxTrackWidth);
}

// A snap that leaves the track lower than h is taken back for y.
void SnapKeepingHeight(const CGrid* grid, const CPoint& start, CPoint& end, const CRect& area, int h) {
    const int y = end.y;
    grid->Compulsion(end, area);
    if (std::abs(end.y - start.y) < h) end.y = y;
}

}  // namespace

int LimitDrawTrack(const CTrackLimits& limits, CPoint& start, CPoint& end) {
    const CSize edit(std::max<int>(0, limits.edit.cx), std::max<int>(0, limits.edit.cy));
    for (CPoint* p : {&start, &end}) {
        p->x = std::clamp<int>(p->x, 0, edit.cx);
        p->y = std::clamp<int>(p->y, 0, edit.cy);
    }
    const BOOL force = limits.grid && limits.grid->m_force;
    const CGrid* grid = limits.grid;
    const int category = limits.category;
    switch (category) {
    case 100: {
        const int h = limits.tool == kToolOcrB ? kOcrBHeight : limits.itemHeight;
        end.y = limits.baseBottom ? start.y - h : start.y + h;
        LimitWidth(start, end);
        break;
    }
    case 101:
    case 102: {
        const int h = category == 101 ? limits.itemHeight : 0;
        if (category == 101) {
            if (end.y >= start.y && end.y - start.y < h) end.y = start.y + h;
            if (end.y < start.y && start.y - end.y < h) end.y = start.y - h;
        }
        CRect r;
        int height = 0;
        if (!limits.partAt || !limits.partAt(start, r, height)) return 0;
        const int bottom = r.top + height;
        if (end.y < r.top) {
            end.y = r.top;
            if (category == 101 && std::abs(end.y - start.y) < h) end.y = start.y + h;
        }
        if (end.y > bottom) {
            end.y = bottom;
            if (category == 101 && std::abs(end.y - start.y) < h) end.y = start.y - h;
        }
        LimitWidth(start, end);
        if (force) {
            const CRect area(r.left, r.top, edit.cx, bottom);
            if (category == 101)
                SnapKeepingHeight(grid, start, end, area, h);
            else
                grid->Compulsion(end, area);
        }
        break;
    }
    case 103: {
        CRect r;
        int height = 0;
        if (!limits.partAt || !limits.partAt(start, r, height)) return 0;
        const int bottom = r.top + height;
        const BOOL over = limits.floatOverPart;
        if (end.y < r.top) end.y = r.top;
        if (!over && end.y > bottom) end.y = bottom;
        if (force) grid->Compulsion(end, CRect(r.left, r.top, edit.cx, over ? edit.cy : bottom));
        break;
    }
    case 104:
        if (limits.tool == kToolTextBox) {
            const int h = limits.ovdHeight;
            if (end.y > start.y && end.y - start.y < h) {
                end.y = start.y + h >= edit.cy ? start.y - h : start.y + h;
            } else if (end.y <= start.y && start.y - end.y < h) {
                end.y = start.y - h <= 0 ? start.y + h : start.y - h;
            }
            if (force) SnapKeepingHeight(grid, start, end, CRect(0, 0, edit.cx, edit.cy), h);
        }
        break;
    default: break;
    }
    if (limits.square) {
        CRect r(start, end);
        r.NormalizeRect();
        if (r.Width() < r.Height())
            end.y = end.y >= start.y ? start.y + r.Width() : start.y - r.Width();
        else if (r.Width() > r.Height())
            end.x = end.x >= start.x ? start.x + r.Height() : start.x - r.Height();
    }
    return 1;
}
