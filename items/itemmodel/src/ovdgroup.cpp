// Overlay groups.
#include "ovdgroup.h"

#include "ovdcommon.h"
#include "ovddraw.h"

// Gives a group a frame for its selection marks, a hit area and a displayed area, each kept in its
// own rectangle, so that changing one does not alter the others; a printing device gets nothing
// drawn.
IMPLEMENT_DYNAMIC(COvdItemGrp, COvdItemRect)

COvdItemGrp::COvdItemGrp(COvdItemGrp& src) : COvdItemRect(src) {
    m_grpRect = src.m_grpRect;
    m_drawRect = src.m_drawRect;
    m_trackRect = src.m_trackRect;
    m_baseItem = src.m_baseItem;
    m_checkFlag = src.m_checkFlag;
    m_checkRect = src.m_checkRect;
}

void COvdItemGrp::Draw(CDC* dc, unsigned long flags, int /*n*/, CPoint offset) {
    if (dc == nullptr || (flags & OVD_DRAW_SELECT) == 0 || dc->IsPrinting()) return;
    // Only the local copy is shifted by the offset, so repeated drawing does not move the stored
    // frame.
    CRect r = m_grpRect;
    r.OffsetRect(offset.x, offset.y);
    // A group's unlocked marks differ from a single object's.
    ::DrawSelect(dc, r, OVD_HANDLE_ALL, GetLockMode() != 0 ? 2 : 1);
}

BOOL COvdItemGrp::HitTest(CPoint point, CPoint offset) {
    CRect r = m_drawRect;
    r.OffsetRect(offset.x, offset.y);
    return r.PtInRect(point);
}

CRect COvdItemGrp::GetDspRect(BOOL clip, CPoint offset) {
    CRect r = m_trackRect;
    r.OffsetRect(offset.x, offset.y);
    return clip ? qivitems::ovddraw::ClipToEdit(r) : r;
}
