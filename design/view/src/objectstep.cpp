// One arrow-key step of the selection in the document's display unit.
#include "objectstep.h"

#include "cmnunit.h"
#include "plat/msg.h"

namespace {

float StepOf(int unit) {
    switch (unit) {
    case UNIT_INCH: return 0.01f;
    case UNIT_MM: return 0.1f;
    default: return 1.0f;  // dots
    }
}

// The offset of one coordinate moved by one step in the unit.
int StepOffset(int unit, int lp, bool forward) {
    float value = LPtoUNIT(unit, lp) + (forward ? StepOf(unit) : -StepOf(unit));
    return UNITtoLP(unit, value) - lp;
}

}  // namespace

int StepRectByUnit(int nUnitCode, UINT nVirtKey, CRect& rect, const CRect& limit) {
    CRect r = rect;
    if (nVirtKey == VK_LEFT || nVirtKey == VK_RIGHT)
        r.OffsetRect(StepOffset(nUnitCode, r.left, nVirtKey == VK_RIGHT), 0);
    else
        r.OffsetRect(0, StepOffset(nUnitCode, r.top, nVirtKey != VK_UP));
    if (r.top < limit.top) r.OffsetRect(0, limit.top - r.top);
    if (r.bottom > limit.bottom) r.OffsetRect(0, limit.bottom - r.bottom);
    if (r.left < limit.left) r.OffsetRect(limit.left - r.left, 0);
    if (r.right > limit.right) r.OffsetRect(limit.right - r.right, 0);
    if (r == rect) return 0;
    rect = r;
    return 1;
}
