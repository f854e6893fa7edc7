// The form document: selection, hit testing and the stacking order of the
// overlay objects.
//
// The selection lives in the managers: each class (form items, partition
// lines, overlay objects) has a list of selected roots (a grouped object is
// represented by its outermost group) and one of selected members. The
// managers' point hit tests report a grouped object by the base item of its
// root group, so that a group is found, compared and passed on as one.
#include <climits>

#include "cmnsettings.h"
#include "itemgroup.h"
#include "kladedoc.h"
#include "medgroup.h"
#include "ovdgroup.h"
#include "undokinds.h"

namespace {

// The class of the current object of a click cycle.
enum class HitClass { Item, Line, Overlay };

// Each side is compared on its own, so a rectangle of zero width or height still counts, where
// CRect's union would ignore it as empty. This also lets GetSelectRect start from an inverted
// rectangle: (INT_MAX, INT_MAX, 0, 0) widened by (10, 20, 10, 50) becomes (10, 20, 10, 50).
void Widen(CRect& bound, const CRect& r) {
    if (r.left < bound.left) bound.left = r.left;
    if (r.top < bound.top) bound.top = r.top;
    if (r.right > bound.right) bound.right = r.right;
    if (r.bottom > bound.bottom) bound.bottom = r.bottom;
}

}  // namespace

// 3 drops items and partition lines, 4 the overlay objects, other values all three classes.
// HINT_SELECTION goes out while the old selection is still in the lists and HINT_SELECTFRAME once
// they are cleared, so the two updates must stay on either side of the switch.
void CKladeDoc::ClearSelect(int which) {
    UpdateAllViews(nullptr, HINT_SELECTION);
    switch (which) {
    case 3:
        m_MedMng.ClearSelect();
        m_MedMng.ClearGraphSelect();
        break;
    case 4: m_OvdMng.ClearSelect(); break;
    default:
        m_MedMng.ClearSelect();
        m_OvdMng.ClearSelect();
        m_MedMng.ClearGraphSelect();
        break;
    }
    UpdateAllViews(nullptr, HINT_SELECTFRAME);
}

// Mode 1 releases the tool, 2 drops the selection and the tool, 3 clears only the band, 4 the band
// and the tool. Mode 1 keeps the selection, which ChangeOvdOrder relies on.
void CKladeDoc::ResetEditState(int mode) {
    if (mode == 2) ClearSelect(1);
    if (mode == 3 || mode == 4) UpdateAllViews(nullptr, HINT_CLEARBAND);
    if (mode == 1 || mode == 2 || mode == 4) SetTool(0);
    UpdateAllViews(nullptr, HINT_ENDEDIT);
}

// Replaces the selection rather than extending it. In edit mode 3 only overlay objects are tested,
// so items and lines stay unselected.
void CKladeDoc::SelectInRect(CRect frame) {
    ClearSelect(1);
    if (IsOverlayShow()) m_OvdMng.HitTest(frame);
    if (m_MedMng.GetEditMode() == 3) return;
    if (IsPartitionLineShow()) m_MedMng.HitTestGraphItem(frame);
    m_MedMng.HitTest(frame);
}

// Counts roots, so a group is one object. 0 is nothing, 1 one item, 2 one overlay object, 4 one
// line, 3 a mixture or several. With detail a single group gives 5, 6 or 7 instead of 1, 2 or 4.
int CKladeDoc::GetSelectKind(BOOL detail) {
    CMedItemList& items = m_MedMng.GetSelectRootList();
    CGraphItemList& lines = m_MedMng.GetSelectGraphRootList();
    CManageOvdItm::OvdList& ovds = m_OvdMng.SelectRootList;
    const INT_PTR nItems = items.GetCount();
    const INT_PTR nLines = lines.GetCount();
    const INT_PTR nOvds = ovds.GetCount();
    if (nItems == 0 && nLines == 0 && nOvds == 0) return 0;
    if (nItems == 1 && nLines == 0 && nOvds == 0) {
        if (detail && items.GetHead()->GetKind() == MEDKIND_GRP) return 5;
        return 1;
    }
    if (nItems == 0 && nLines == 0 && nOvds == 1) {
        if (detail && ovds.GetHead()->GetKind() == OVD_KIND_GROUP) return 6;
        return 2;
    }
    if (nItems == 0 && nLines == 1 && nOvds == 0) {
        if (detail && lines.GetHead()->GetKind() == OVD_KIND_GROUP) return 7;
        return 4;
    }
    // A group that holds both items and lines has a root in each list, so two roots can still be
    // one object. Without detail it counts as an item, and SelectAtPoint then cycles from its item
    // root.
    if (nItems == 1 && nLines == 1 && nOvds == 0 &&
        m_MedMng.GetMngGroupItem()->CmpGroup(items.GetHead(), lines.GetHead()))
        return detail ? 8 : 1;
    return 3;
}

// --- click selection ------------------------------------------------------------------------------

void CKladeDoc::SelectAtPoint(CPoint point) {
    const BOOL preview = m_MedMng.GetEditMode() == 3;
    const BOOL lines = IsPartitionLineShow();
    const BOOL ovds = IsOverlayShow();
    CMngGroupItem* grouping = m_MedMng.GetMngGroupItem();
    // Read before anything is cleared, because it decides whether the click continues a cycle.
    // With items A and B, line L and overlay O under the point, repeated clicks select A, B, L, O
    // and then A again. Kinds 0 and 3 have no single current object and go to the plain selection.
    const int kind = GetSelectKind(FALSE);

    auto selectItem = [&](CMedItem* item) {
        ClearSelect(1);
        m_MedMng.AddMedItemSelect(item);
    };
    auto selectLine = [&](COvdItemGraph* line) {
        ClearSelect(1);
        m_MedMng.AddGraphItemSelect(line);
    };
    auto selectOvd = [&](COvdItem* ovd) {
        ClearSelect(1);
        m_OvdMng.AddOvdItemSelect(ovd);
    };
    // A null start searches from the beginning; the cast picks the item overload of HitTest.
    auto firstItem = [&]() { return m_MedMng.HitTest(point, static_cast<CMedItem*>(nullptr)); };
    auto firstLine = [&]() { return lines ? m_MedMng.HitTestGraphItem(point, nullptr) : nullptr; };
    auto firstOvd = [&]() { return ovds ? m_OvdMng.HitTest(point, nullptr) : nullptr; };

    if ((kind == 1 || kind == 4) && !preview) {
        // The current object and the member its root group is found by.
        if (kind == 1) {
            CMedItem* current = m_MedMng.GetSelectRootList().GetHead();
            CMedItemGrp* group = grouping->GetRootGroup(current);
            // The hit test reports a group by its base item, so the search has to continue from
            // that item; the root group itself would not be recognised as the starting point.
            CMedItem* start = group ? group->GetBaseItem() : current;
            if (m_MedMng.HitTest(group ? group : current, point)) {
                if (CMedItem* next = m_MedMng.HitTest(point, start)) return selectItem(next);
                if (COvdItemGraph* line = firstLine()) return selectLine(line);
                if (COvdItem* ovd = firstOvd()) return selectOvd(ovd);
                // Nothing else was hit, so the cycle wraps to the first item. If that is the
                // current object or belongs to its group, the selection is left as it is, without
                // a needless clear and redraw. The group test is needed because a base item never
                // equals the group pointer in current.
                CMedItem* first = firstItem();
                if (first && first != current && !(group && grouping->GetRootGroup(first) == group))
                    selectItem(first);
                return;
            }
        } else {
            COvdItemGraph* current = m_MedMng.GetSelectGraphRootList().GetHead();
            COvdItemGrp* group = grouping->GetRootGroup(current);
            auto* start = static_cast<COvdItemGraph*>(group ? group->GetBaseItem() : current);
            // A click outside the current line or its group ends the cycle and falls through to
            // the plain selection. Inside it, the order is further lines, overlay objects, items,
            // then the first line again.
            if (m_MedMng.HitTest(group ? group : current, point)) {
                if (COvdItemGraph* next = lines ? m_MedMng.HitTestGraphItem(point, start) : nullptr)
                    return selectLine(next);
                if (COvdItem* ovd = firstOvd()) return selectOvd(ovd);
                if (CMedItem* item = firstItem()) return selectItem(item);
                COvdItemGraph* first = firstLine();
                if (first && first != current && !(group && grouping->GetRootGroup(first) == group))
                    selectLine(first);
                return;
            }
        }
    } else if (kind == 2) {
        COvdItem* current = m_OvdMng.SelectRootList.GetHead();
        COvdItemGrp* group = m_OvdMng.GroupMng.GetRootGroup(current);
        COvdItem* start = group ? group->GetBaseItem() : current;
        if (current->HitTest(point, CPoint(0, 0))) {
            if (COvdItem* next = ovds ? m_OvdMng.HitTest(point, start) : nullptr) return selectOvd(next);
            if (CMedItem* item = firstItem()) return selectItem(item);
            if (COvdItemGraph* line = firstLine()) return selectLine(line);
            COvdItem* first = firstOvd();
            if (first && first != current && !(group && m_OvdMng.GroupMng.GetRootGroup(first) == group))
                selectOvd(first);
            return;
        }
    }

    // Plain selection: the first object under the point, by class.
    if (CMedItem* item = preview ? nullptr : firstItem()) return selectItem(item);
    if (COvdItemGraph* line = preview ? nullptr : firstLine()) return selectLine(line);
    if (COvdItem* ovd = firstOvd()) return selectOvd(ovd);
    // A click on empty ground deselects everything.
    ClearSelect(1);
}

// Changes one object and keeps the rest of the selection. The result tells whether an object was
// hit, not whether the selection changed: a selected object with allowRemove FALSE stays selected
// and still gives TRUE.
BOOL CKladeDoc::ToggleSelectAt(int x, int y, BOOL allowRemove) {
    const CPoint point(x, y);
    if (m_MedMng.GetEditMode() != 3) {
        if (CMedItem* item = m_MedMng.HitTest(point, static_cast<CMedItem*>(nullptr))) {
            // The member list is searched, not the root list: a grouped object is hit as its base
            // item, while the root list holds its outermost group.
            if (m_MedMng.GetSelectList().Find(item) == nullptr)
                m_MedMng.AddMedItemSelect(item);
            else if (allowRemove)
                m_MedMng.DelMedItemSelect(item);
            return TRUE;
        }
        if (COvdItemGraph* line =
                IsPartitionLineShow() ? m_MedMng.HitTestGraphItem(point, nullptr) : nullptr) {
            if (m_MedMng.GetSelectGraphList().Find(line) == nullptr)
                m_MedMng.AddGraphItemSelect(line);
            else if (allowRemove)
                m_MedMng.DelGraphItemSelect(line);
            return TRUE;
        }
    }
    if (COvdItem* ovd = IsOverlayShow() ? m_OvdMng.HitTest(point, nullptr) : nullptr) {
        if (m_OvdMng.SelectItemList.Find(ovd) == nullptr)
            m_OvdMng.AddOvdItemSelect(ovd);
        else if (allowRemove)
            m_OvdMng.DelOvdItemSelect(ovd);
        return TRUE;
    }
    return FALSE;
}

// --- the selection's rectangle --------------------------------------------------------------------

CRect* CKladeDoc::GetSelectRect(CRect* out, BOOL display) {
    // Inverted on purpose, so that the first Widen call sets left and top.
    CRect bound(INT_MAX, INT_MAX, 0, 0);
    CRect part;
    CMedItemList& items = m_MedMng.GetSelectRootList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        CMedGroup* group = m_MedMng.SearchGroup(item);
        // Item coordinates are relative to their part, so an item whose part has no rectangle
        // cannot be placed and is left out.
        if (group == nullptr || !m_MedMng.GetPartRect(group, part)) continue;
        CRect r = item->GetItmRect();
        r.OffsetRect(part.TopLeft());
        Widen(bound, r);
    }
    CGraphItemList& lines = m_MedMng.GetSelectGraphRootList();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        COvdItemGraph* line = lines.GetNext(pos);
        CMedGroup* group = m_MedMng.SearchGroup(line);
        if (group == nullptr || !m_MedMng.GetPartRect(group, part)) continue;
        // GetDspRect takes the part's origin as an argument, whereas GetItmRect needs the shift
        // afterwards. Shifting both would count the origin twice.
        CRect r = display ? line->GetDspRect(1, part.TopLeft()) : line->GetItmRect();
        if (!display) r.OffsetRect(part.TopLeft());
        Widen(bound, r);
    }
    if (IsOverlayShow()) {
        CManageOvdItm::OvdList& ovds = m_OvdMng.SelectRootList;
        for (POSITION pos = ovds.GetHeadPosition(); pos;) {
            COvdItem* ovd = ovds.GetNext(pos);
            Widen(bound, display ? ovd->GetDspRect(1, CPoint(0, 0)) : ovd->GetItmRect());
        }
    }
    // With nothing selected the start value is still inverted; normalizing makes it (0, 0,
    // INT_MAX, INT_MAX), and the clipping below cuts that to the whole edit area. Callers that
    // need to tell this case apart must check the selection first.
    bound.NormalizeRect();
    const CSize edit = GetEditSize();
    if (bound.left < 0) bound.left = 0;
    if (bound.top < 0) bound.top = 0;
    if (bound.right > edit.cx) bound.right = edit.cx;
    if (bound.bottom > edit.cy) bound.bottom = edit.cy;
    *out = bound;
    return out;
}

// --- stacking order ---------------------------------------------------------------------------------

void CKladeDoc::ChangeOvdOrder(BOOL toFront) {
    ResetEditState(1);
    CManageOvdItm::OvdList& selected = m_OvdMng.SelectItemList;
    if (selected.IsEmpty()) return;
    // The selected members in drawing order (front) or reversed (back).
    CManageOvdItm::OvdList work;
    // Walking the drawing list, not the selection, keeps the relative order of the moved objects.
    // For A and C out of A B C D, the front case works through A, C and gives B D A C; the back
    // case works through C, A, each put first, and gives A C B D.
    for (POSITION pos = m_OvdMng.OvdItemList.GetHeadPosition();
         pos && work.GetCount() < selected.GetCount();) {
        COvdItem* ovd = m_OvdMng.OvdItemList.GetNext(pos);
        if (selected.Find(ovd) == nullptr) continue;
        if (toFront)
            work.AddTail(ovd);
        else
            work.AddHead(ovd);
    }
    // The record is obtained before the list is touched, so a failure leaves the order unchanged.
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return;
    record->SetKind(toFront ? UNDO_TOFRONT : UNDO_TOBACK, m_MedMng.GetEditMode());
    for (POSITION pos = work.GetHeadPosition(); pos;) {
        COvdItem* ovd = work.GetNext(pos);
        // The predecessor must be found before the object is taken out. GetPrev steps the position
        // back, leaving null for the first object, and that null is what the record stores.
        POSITION at = m_OvdMng.OvdItemList.Find(ovd);
        m_OvdMng.OvdItemList.GetPrev(at);
        record->AddToList18(ovd);
        // Entries run parallel to list 18 and describe the list at this step, not at the start.
        // Moving A and B of A B C to the front stores null for both, since A has already gone when
        // B is handled; they therefore fit only when undone in reverse order.
        record->m_list20.AddTail(at ? m_OvdMng.OvdItemList.GetAt(at) : nullptr);
        m_OvdMng.DelOvdItem(ovd);
        if (toFront)
            m_OvdMng.AddOvdItem(ovd);
        else
            m_OvdMng.InsertOvdItemListAfter(ovd, nullptr, 0);
        UpdateAllViews(nullptr, HINT_OVDITEM, ovd);
    }
    m_UndoMng.AddUndo(record, TRUE);
    ClearSelect(1);
}
