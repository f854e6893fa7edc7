// Selection, hit tests and rectangle selection of the overlay manager.
//
// A selected object stands in SelectRootList by its root (its outermost
// group, or itself) and in SelectItemList by every leaf of that root; the
// locked count follows the roots' lock modes.
#include "manageovditm.h"

#include "cmndraw.h"
#include "ovdgroup.h"
#include "ovdline.h"

namespace {

// The rectangle selection's tolerance on every side.
constexpr int kRectTolerance = 2;

bool IsShadedRect(COvdItem* item) {
    if (item->GetCelKind() != OVD_CEL_FIGURE) return false;
    auto* graph = dynamic_cast<COvdItemGraph*>(item);
    return graph != nullptr && graph->GetGraphKind() == OVD_GRAPH_RECT && item->GetHatchON() != 0;
}

bool IsTextCell(COvdItem* item) { return item->GetCelKind() == OVD_CEL_TEXT; }

}  // namespace

COvdItem* CManageOvdItm::RootOf(COvdItem* item) const {
    COvdItem* root = GroupMng.GetRootGroup(item);
    return root != nullptr ? root : item;
}

bool CManageOvdItm::PassesCategory(COvdItem* item, int category) const {
    switch (category) {
    case OVD_HIT_TEXT: return IsTextCell(item);
    case OVD_HIT_FIGURE: return !IsTextCell(item) && !IsShadedRect(item);
    case OVD_HIT_SHADE: return IsShadedRect(item);
    default: return true;
    }
}

void CManageOvdItm::AddOvdItemSelect(COvdItem* item) {
    if (item == nullptr) return;
    COvdItem* root = RootOf(item);
    if (SelectRootList.Find(root) != nullptr) return;
    SelectRootList.AddTail(root);
    if (root->GetLockMode() != 0) ++m_lockedSelectCount;
    GroupMng.Expand(root, &SelectItemList);
}

void CManageOvdItm::DelOvdItemSelect(COvdItem* item) {
    if (item == nullptr) return;
    COvdItem* root = RootOf(item);
    POSITION at = SelectRootList.Find(root);
    if (at == nullptr) return;
    if (root->GetLockMode() != 0) --m_lockedSelectCount;
    SelectRootList.RemoveAt(at);
    OvdList leaves;
    GroupMng.Expand(root, &leaves);
    POSITION pos = leaves.GetHeadPosition();
    while (pos != nullptr) {
        POSITION leaf = SelectItemList.Find(leaves.GetNext(pos));
        if (leaf != nullptr) SelectItemList.RemoveAt(leaf);
    }
}

void CManageOvdItm::ClearSelect() {
    m_lockedSelectCount = 0;
    SelectItemList.RemoveAll();
    SelectRootList.RemoveAll();
}

void CManageOvdItm::UpdateStateOvdSelect() {
    OvdList copy;
    copy.AddTail(&SelectItemList);
    ClearSelect();
    POSITION pos = copy.GetHeadPosition();
    while (pos != nullptr) AddOvdItemSelect(copy.GetNext(pos));
}

int CManageOvdItm::GetStateOvdSelect(unsigned int mode) {
    const int roots = static_cast<int>(SelectRootList.GetCount());
    if (mode == 0) return roots;
    if (mode != 1 || m_lockedSelectCount == 0) return 0;
    if (m_lockedSelectCount == roots) return roots;
    return m_lockedSelectCount - roots;
}

void CManageOvdItm::GetSortSelect(OvdList* out) {
    if (out == nullptr) return;
    POSITION pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = OvdItemList.GetNext(pos);
        if (SelectItemList.Find(item) != nullptr) out->AddTail(item);
    }
}

COvdItem* CManageOvdItm::HitTest(CPoint point, COvdItem* start) {
    if (m_ovdType == 0) return HitTestSub(point, start, OVD_HIT_ANY);
    // The categories in a cycle from the start's own: the start's category
    // goes on below the start, the others begin again from the top.
    int order[3] = {OVD_HIT_FIGURE, OVD_HIT_SHADE, OVD_HIT_TEXT};
    if (start == nullptr || start->GetKind() == OVD_KIND_TEXT) {
        order[0] = OVD_HIT_TEXT;
        order[1] = OVD_HIT_FIGURE;
        order[2] = OVD_HIT_SHADE;
    } else if (start->GetKind() == OVD_KIND_RECT && start->GetHatchON() != 0) {
        order[0] = OVD_HIT_SHADE;
        order[1] = OVD_HIT_TEXT;
        order[2] = OVD_HIT_FIGURE;
    }
    for (int i = 0; i < 3; ++i) {
        COvdItem* hit = HitTestSub(point, i == 0 ? start : nullptr, order[i]);
        if (hit != nullptr) return hit;
    }
    return nullptr;
}

// A group is hit through any of its leaves and answered by its base object;
// its other members are passed over.
COvdItem* CManageOvdItm::TestObject(COvdItem* item, CPoint point, int category) const {
    COvdItemGrp* root = GroupMng.GetRootGroup(item);
    if (root == nullptr)
        return item->HitTest(point, CPoint(0, 0)) == 1 && PassesCategory(item, category) ? item : nullptr;
    COvdItem* base = root->GetBaseItem();
    if (item != base) return nullptr;
    OvdList leaves;
    GroupMng.Expand(root, &leaves);
    POSITION pos = leaves.GetTailPosition();
    while (pos != nullptr) {
        if (leaves.GetPrev(pos)->HitTest(point, CPoint(0, 0)) == 1)
            return PassesCategory(base, category) ? base : nullptr;
    }
    return nullptr;
}

COvdItem* CManageOvdItm::HitTestSub(CPoint point, COvdItem* start, int category) {
    // Topmost first; below the start when there is one (a start that is not
    // in the list walks from the top).
    POSITION pos = OvdItemList.GetTailPosition();
    if (start != nullptr) {
        POSITION at = OvdItemList.Find(start);
        if (at != nullptr) {
            pos = at;
            OvdItemList.GetPrev(pos);
        }
    }
    while (pos != nullptr) {
        COvdItem* hit = TestObject(OvdItemList.GetPrev(pos), point, category);
        if (hit != nullptr) return hit;
    }
    return nullptr;
}

void CManageOvdItm::HitTest(CRect rect) {
    rect.InflateRect(kRectTolerance, kRectTolerance);
    POSITION pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = OvdItemList.GetNext(pos);
        const CRect dsp = RootOf(item)->GetDspRect(TRUE, CPoint(0, 0));
        const CRect common = MyIntersectRect(dsp, rect);
        if (common != CRect(0, 0, 0, 0) && common == dsp) AddOvdItemSelect(item);
    }
}
