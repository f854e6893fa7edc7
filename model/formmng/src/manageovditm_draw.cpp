// Drawing an overlay and its selection marks.
//
// The native overlay draws its objects in list order. The printer overlay
// family prints shading under everything and texts over everything whatever
// the list order, so the screen draws them in three passes: shaded
// rectangles, then the other figures and images, then the texts.
#include "manageovditm.h"

#include "plat/dc.h"

namespace {

// The underline flag the objects of a native overlay draw with.
int UnderlineFlag(unsigned char ovdType, unsigned char ulineMode) {
    return ovdType == 0 && ulineMode == 1 ? 1 : 0;
}

}  // namespace

void CManageOvdItm::SetOvdColorItem() {
    POSITION pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = OvdItemList.GetNext(pos);
        item->SetOvdColorFlg(m_colorFlg);
        item->SetOvdDrawColor(m_drawcolor);
    }
}

// One walk over the list: the objects of the category (OVD_HIT_ANY: all); a
// printing context gets every one, a screen only those meeting the clip.
void CManageOvdItm::DrawPass(CDC* dc, const CRect& clip, int underline, int category) {
    POSITION pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = OvdItemList.GetNext(pos);
        if (!PassesCategory(item, category)) continue;
        if (!dc->IsPrinting() && !item->HitTest(clip, CPoint(0, 0))) continue;
        item->Draw(dc, 0, underline, CPoint(0, 0));
    }
}

void CManageOvdItm::Draw(CDC* dc, CRect clip) {
    if (dc == nullptr) return;
    SetOvdColorItem();
    if (m_ovdType == 0) {
        DrawPass(dc, clip, UnderlineFlag(m_ovdType, m_ulineMode), OVD_HIT_ANY);
        return;
    }
    DrawPass(dc, clip, 0, OVD_HIT_SHADE);
    DrawPass(dc, clip, 0, OVD_HIT_FIGURE);
    DrawPass(dc, clip, 0, OVD_HIT_TEXT);
}

void CManageOvdItm::DrawSelect(CDC* dc, CRect clip) {
    if (dc == nullptr || dc->IsPrinting()) return;
    const int underline = UnderlineFlag(m_ovdType, m_ulineMode);
    POSITION pos = SelectRootList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* root = SelectRootList.GetNext(pos);
        if (root->HitTest(clip, CPoint(0, 0))) root->Draw(dc, OVD_DRAW_MARKS, underline, CPoint(0, 0));
    }
}
