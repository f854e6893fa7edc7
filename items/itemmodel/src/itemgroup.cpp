// The group item: its frame and its selection frame.
#include "itemgroup.h"

#include "cmndraw.h"

// The runtime class names CObject as the base: the group is created by name
// from the side file, and CMedItem itself has no runtime class of its own.
IMPLEMENT_DYNCREATE(CMedItemGrp, CObject)

CMedItemGrp::CMedItemGrp() {
    CSize frame(720, 720);
    CItemBase::SetItmFrame(frame);
}

CMedItemGrp::~CMedItemGrp() = default;

void CMedItemGrp::Draw(CDC* dc, CPoint offset, DWORD mode, int, int) {
    if (mode != 1 && mode != 2) return;
    CRect rect = m_grpRect;
    rect.OffsetRect(offset);
    DrawSelect(dc, rect, SELMASK_ALL, GetLockMode() != 0 ? SELSTYLE_LOCKED : SELSTYLE_GROUP);
}
