// The drop of a moved or copied selection: one undo step for the whole
// selection, each form item into the partition under its (group's) new
// corner, partition lines with their partitions, overlay objects on the
// page; one refused object puts everything back.
#include "dupcopy.h"
#include "itemgroup.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "medbarcode.h"
#include "medtext.h"
#include "mnggroupitem.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "posmng.h"
#include "posoutinfo.h"
#include "qivcommon.h"
#include "undomng.h"

namespace {

using COvdList = CTypedPtrList<CPtrList, COvdItem*>;

BOOL IsRectInRect(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

BOOL IsRectOverlap(const CRect& a, const CRect& b) {
    return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

CRect Normal(CRect r) {
    r.NormalizeRect();
    return r;
}

// The partition placed at a layout point in the current view, with its block.
CMedGroup* PartitionAt(CManageMedItm* mng, CPoint point, CRect& block) {
    CPosMng* pos = mng->GetPosMng();
    POSITION at = pos->Find(point, -1, POSVIEW_CURRENT);
    CPosOutInfo info;
    if (!at || !pos->GetOutInfo(at, info, POSVIEW_CURRENT) || !info.GetMedGroup()) return nullptr;
    block = info.GetBlockRect();
    return info.GetMedGroup();
}

// A form item's band message: only the partition's top or bottom crossed
// gives 1601 (1901 for a copy), anything else 1602 (1902).
UINT BandMessage(const CRect& r, const CRect& band, BOOL copy) {
    bool topOrBottom = IsRectOverlap(r, band) && r.left > band.left && r.right < band.right;
    return topOrBottom ? (copy ? 1901 : 1601) : (copy ? 1902 : 1602);
}

int BaseBottomOption() {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    return app && app->m_pOptions ? app->m_pOptions->IsBaseBottom : 0;
}

}  // namespace

// The work of one drop: what the closing and the roll-back need.
struct CKladeView::DropState {
    CUndoRecord* rec = nullptr;
    CDropSources sources;
    CRect page;
    CRect repaint;  // the old rectangles of the moved form items
    BOOL copied = FALSE, placed = FALSE;
};

void CKladeView::DropSelection(CDC* pDC, CRect rcNewDevice, CRect rcNewLayout, CRect rcOldLayout, int nHandle,
                               BOOL bCopy, BOOL bByMouse) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    DropState s;
    s.page = CRect(CPoint(0, 0), ::GetEditSize());
    s.repaint.SetRectEmpty();
    s.rec = doc->GetUndoMng()->NewRecord();
    if (!s.rec) {
        ResetTrackerAfterDrop(pDC, rcOldLayout);
        return;
    }
    CMngGroupItem* formGroups = mng->GetMngGroupItem();
    CMngGroupItem* ovdGroups = &ovd->GroupMng;
    formGroups->RecStart();
    ovdGroups->RecStart();
    UINT after = 0;  // a message shown after the roll-back
    BOOL done = FALSE;
    if (nHandle != CRectTracker::hitMiddle) {
        // Resizing a selection is not built yet: nothing is placed.
        done = TRUE;
    } else {
        s.rec->SetKind(5, mng->GetEditMode());
        if (bCopy && !DuplicateSelection(mng, ovd, doc->GetRegData(), s.rec, s.sources)) {
            formGroups->RecCancel();
            ovdGroups->RecCancel();
            ResetTrackerAfterDrop(pDC, rcOldLayout);
            delete s.rec;
            return;
        }
        CSize delta(rcNewLayout.left - rcOldLayout.left, rcNewLayout.top - rcOldLayout.top);
        done = MoveFormItems(s, delta, bCopy, bByMouse, after) && CheckRecordMembers(bByMouse) &&
               MovePartitionLines(s, delta, bCopy, bByMouse) && MoveOverlayObjects(s, delta, bCopy, bByMouse);
    }
    if (!done) {
        RollbackDrop(pDC, &s.rec, bCopy, rcOldLayout, s.sources);
        formGroups->RecCancel();
        ovdGroups->RecCancel();
        if (after) frMessageBox(after, 0);
        return;
    }
    CloseDrop(pDC, s, rcNewDevice, rcOldLayout);
}

BOOL CKladeView::MoveFormItems(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse, UINT& after) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CUndoMng* undo = GetDocument()->GetUndoMng();
    CMedItemList& items = mng->GetSelectList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* x = items.GetNext(pos);
        if (x->GetLockMode() && !bCopy) continue;
        CMedGroup* from = mng->SearchGroup(x);
        CRect fromRect;
        if (!from || !mng->GetPartRect(from, fromRect)) continue;
        CMedItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(x);
        CRect old;
        if (mng->GetItmRect(x, old, 1)) {
            old.OffsetRect(fromRect.TopLeft());
            old.NormalizeRect();
            CRect sum = s.repaint;
            s.repaint.UnionRect(&sum, &old);
        }
        CRect moved = x->GetItmRect();
        moved.OffsetRect(fromRect.left + delta.cx, fromRect.top + delta.cy);
        moved = Normal(moved);
        CRect ref = moved;
        if (root) {
            ref = root->GetGrpRect();
            ref.OffsetRect(fromRect.left + delta.cx, fromRect.top + delta.cy);
            ref = Normal(ref);
        }
        CRect block;
        CMedGroup* to = PartitionAt(mng, ref.TopLeft(), block);
        if (!to) {
            if (bByMouse) frMessageBox(1602, 0);
            return FALSE;
        }
        const CRect band(block.left, block.top, s.page.right, block.top + static_cast<int>(to->GetHeight()));
        if (!IsRectInRect(ref, band)) {
            if (bByMouse) frMessageBox(BandMessage(ref, band, bCopy), 0);
            return FALSE;
        }
        CMedItem* keep = nullptr;
        if (!bCopy && !(keep = mng->CreateCopyItem(x, 0))) return FALSE;  // message 2 shown
        CPoint at = moved.TopLeft() - block.TopLeft();
        x->SetItmPos(at);
        if (bCopy) {
            mng->DelMedItemList(x);
            mng->InsertMedItemList(x, nullptr, 1, BaseBottomOption(), 1);
        }
        auto restore = [&] {
            if (keep) {
                x->CopyItem(keep, 0);
                delete keep;
            }
        };
        auto* bar = x->GetKind() == MEDKIND_BAR ? dynamic_cast<CMedItemBar*>(x) : nullptr;
        if (bar && bar->IsAddon() && x->GetParent() && x->GetParent()->GetRepflag()) {
            restore();
            after = 508;
            return FALSE;
        }
        CRect placed;
        if (mng->GetItmRect(x, placed, 1)) {
            placed.OffsetRect(block.TopLeft());
            if (!IsRectInRect(Normal(placed), band)) {
                restore();
                if (bByMouse) after = BandMessage(ref, band, bCopy);
                return FALSE;
            }
        }
        if (x->IsText()) {
            auto* text = dynamic_cast<CMedItemText*>(x);
            if (text && text->IsPrintGrp() && !mng->EnablePrintGrp(x, to)) {
                text->SetPrintGrp(0);
                text->SetPrintGrpStr("");
            }
        }
        s.placed = TRUE;
        if (bCopy) s.copied = TRUE;
        from->DelItem(x);
        to->AddItem(x, 0);
        if (bCopy) {
            undo->AddMedItemPart(x, to, s.rec, FALSE);
        } else {
            undo->AddMedItemPart(x, from, s.rec, FALSE);
            undo->AddMedItemPart(keep, to, s.rec, TRUE);
        }
    }
    return TRUE;
}

BOOL CKladeView::CheckRecordMembers(BOOL bByMouse) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CMedItemList& items = mng->GetSelectList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* x = items.GetNext(pos);
        if (x->GetParent() && !mng->EnableAddGroupItem(x, mng->SearchGroup(x), 0)) {
            if (bByMouse) frMessageBox(7011, 0);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CKladeView::MovePartitionLines(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CManageOvdItm* ovd = GetDocument()->GetManageOvdItm();
    CGraphItemList& selected = mng->GetSelectGraphList();
    // Partitions in layout order, each partition's lines in order, with the
    // predecessor of each selected one.
    struct Entry {
        COvdItemGraph* line;
        COvdItemGraph* before;
    };
    std::vector<Entry> order;
    for (POSITION p = mng->GetGroupList().GetHeadPosition(); p;) {
        CMedGroup* part = mng->GetGroupList().GetNext(p);
        COvdItemGraph* before = nullptr;
        for (POSITION q = part->GetGraphItemList().GetHeadPosition(); q;) {
            COvdItemGraph* g = part->GetGraphItemList().GetNext(q);
            if (selected.Find(g)) order.push_back({g, before});
            before = g;
        }
    }
    for (const Entry& e : order) {
        COvdItemGraph* g = e.line;
        if (g->GetLockMode() && !bCopy) continue;
        CMedGroup* own = mng->SearchGroup(g);
        CMedGroup* target = own;
        COvdItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(g);
        if (root && root->GetCheckItem() == 3)
            if (CMedItemGrp* link = mng->GetMngGroupItem()->GetLinkItem(root))
                if (CMedItem* base = link->GetBaseItem())
                    if (CMedGroup* p = mng->SearchGroup(base)) target = p;
        bool crossing = target != own;
        CRect ownRect, targetRect;
        if (!own || !mng->GetPartRect(own, ownRect) || !mng->GetPartRect(target, targetRect)) continue;
        CPoint start = g->GetItmStrPos(), end = g->GetItmEndPos();
        CPoint shift(delta.cx, delta.cy);
        if (crossing) shift += ownRect.TopLeft() - targetRect.TopLeft();
        start += shift;
        end += shift;
        if (start.y < 0 || end.y < 0) {
            if (bByMouse) frMessageBox(1603, 0);
            return FALSE;
        }
        const int height = static_cast<int>(own->GetHeight());
        if (!mng->EnableFloatLineOverPart() && (start.y > height || end.y > height)) {
            if (bByMouse) frMessageBox(1604, 0);
            return FALSE;
        }
        CRect r(start, end);
        if (!IsRectInRect(Normal(r), s.page)) {
            if (bByMouse) frMessageBox(bCopy ? 1902 : 1602, 0);
            return FALSE;
        }
        COvdItemGraph* keep = nullptr;
        if (!bCopy) {
            COvdItem* made = ovd->CreateCopyItem(g);
            keep = dynamic_cast<COvdItemGraph*>(made);
            if (!keep) {
                delete made;
                return FALSE;  // message 2 shown
            }
        }
        g->SetItmRect(r, start, end);
        if (crossing) {
            own->DelItem(g);
            target->AddItem(g);
        }
        if (bCopy) {
            s.rec->AddToList21Part(g, target);
        } else {
            s.rec->AddToList21Part(g, own);
            s.rec->AddToList22Part(keep, target);
            s.rec->m_list23.AddTail(e.before);
        }
    }
    return TRUE;
}

BOOL CKladeView::MoveOverlayObjects(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse) {
    CManageOvdItm* ovd = GetDocument()->GetManageOvdItm();
    COvdList objects;
    ovd->GetSortSelect(&objects);
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* v = objects.GetNext(pos);
        if (v->GetLockMode() && !bCopy) continue;
        CPoint start = v->GetItmStrPos() + CPoint(delta.cx, delta.cy);
        CPoint end = v->GetItmEndPos() + CPoint(delta.cx, delta.cy);
        CRect r = v->GetItmRect();
        r.OffsetRect(delta.cx, delta.cy);
        if (!IsRectInRect(Normal(r), s.page)) {
            if (bByMouse) frMessageBox(bCopy ? 1902 : 1602, 0);
            return FALSE;
        }
        COvdItem* keep = nullptr;
        if (!bCopy && !(keep = ovd->CreateCopyItem(v))) return FALSE;  // message 2 shown
        v->SetItmRect(r, start, end);
        s.rec->AddToList18(v);
        if (keep) s.rec->AddToList19(keep);
    }
    return TRUE;
}

void CKladeView::CloseDrop(CDC* pDC, DropState& s, CRect rcNewDevice, CRect rcOldLayout) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CMngGroupItem* formGroups = mng->GetMngGroupItem();
    CMngGroupItem* ovdGroups = &ovd->GroupMng;
    CUndoRecord* rec = s.rec;
    if (rec->m_list0.IsEmpty() && rec->m_list21.IsEmpty() && rec->m_list18.IsEmpty()) {
        formGroups->RecCancel();
        ovdGroups->RecCancel();
        delete rec;
    } else {
        if (formGroups->IsModify()) {
            formGroups->RecStop();
            rec->SetMedGroupUndo(TRUE);
        } else {
            formGroups->RecCancel();
        }
        if (ovdGroups->IsModify()) {
            ovdGroups->RecStop();
            rec->SetOvdGroupUndo(TRUE);
        } else {
            ovdGroups->RecCancel();
        }
        doc->GetUndoMng()->AddUndo(rec, TRUE);
        for (CMedItemList* list : {&rec->m_list0, &rec->m_list2})
            for (POSITION p = list->GetHeadPosition(); p;) InvalidateMedItem(pDC, list->GetNext(p));
        for (CGraphItemList* list : {&rec->m_list21, &rec->m_list22})
            for (POSITION p = list->GetHeadPosition(); p;) InvalidateOvdItem(pDC, list->GetNext(p));
        for (COvdList* list : {&rec->m_list18, &rec->m_list19})
            for (POSITION p = list->GetHeadPosition(); p;) InvalidateOvdItem(pDC, list->GetNext(p));
    }
    // The groups of the selection recomputed.
    for (POSITION p = mng->GetSelectRootList().GetHeadPosition(); p;)
        if (CMedItem* root = mng->GetSelectRootList().GetNext(p); root->GetKind() == MEDKIND_GRP)
            formGroups->ResetGroupInfo(root);
    for (POSITION p = mng->GetSelectGraphRootList().GetHeadPosition(); p;)
        if (COvdItemGraph* root = mng->GetSelectGraphRootList().GetNext(p); root->GetKind() == 6)
            formGroups->ResetGroupInfo(root);
    for (POSITION p = ovd->SelectRootList.GetHeadPosition(); p;)
        if (COvdItem* root = ovd->SelectRootList.GetNext(p); root->GetKind() == 6)
            ovdGroups->ResetGroupInfo(root);
    SetSelectFrame();
    WidenForGroup(rcOldLayout);
    CRect old = Normal(rcOldLayout);
    CRect dirty;
    dirty.UnionRect(&s.repaint, &old);
    pDC->LPtoDP(&dirty);
    dirty = Normal(dirty);
    dirty.InflateRect(8, 8);
    dirty.left -= 1;
    dirty.top -= 1;
    InvalidateRect(&dirty, TRUE);
    InvalidateRect(&rcNewDevice, TRUE);
    if (s.copied) doc->UpdateAllViews(nullptr, HINT_RECTREE);
    if (s.placed) doc->UpdateAllViews(nullptr, HINT_GRPTREE);
    doc->UpdateToolBars();
}

void CKladeView::WidenForGroup(CRect& rcOldLayout) {
    if (m_tracker.m_byKind != TRACKER_GROUP || m_tracker.m_nHandle == CRectTracker::hitMiddle) return;
    rcOldLayout.NormalizeRect();
    rcOldLayout.top -= m_tracker.m_nMarginTop;
    rcOldLayout.bottom += m_tracker.m_nMarginBottom;
    rcOldLayout.left -= m_tracker.m_nMarginLeft;
    rcOldLayout.right += m_tracker.m_nMarginRight;
}

void CKladeView::RollbackDrop(CDC* pDC, CUndoRecord** ppRec, BOOL bCopy, CRect rcOldLayout,
                              CDropSources& sources) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CUndoRecord* rec = ppRec ? *ppRec : nullptr;
    if (rec && !bCopy) {
        POSITION copy = rec->m_list2.GetTailPosition(), before = rec->m_list6.GetTailPosition();
        POSITION after = rec->m_list7.GetTailPosition();
        for (POSITION p = rec->m_list0.GetTailPosition(); p && copy && before && after;) {
            CMedItem* item = rec->m_list0.GetPrev(p);
            CMedItem* keep = rec->m_list2.GetPrev(copy);
            CMedGroup* from = rec->m_list6.GetPrev(before);
            CMedGroup* to = rec->m_list7.GetPrev(after);
            InvalidateMedItem(pDC, item);
            mng->dataExchangeMedItem(item, keep);
            to->DelItem(item);
            from->AddItem(item, 0);
            InvalidateMedItem(pDC, item);
            delete keep;
        }
        POSITION gcopy = rec->m_list22.GetTailPosition(), gpred = rec->m_list23.GetTailPosition();
        POSITION gbefore = rec->m_list24.GetTailPosition(), gafter = rec->m_list25.GetTailPosition();
        for (POSITION p = rec->m_list21.GetTailPosition(); p && gcopy && gpred && gbefore && gafter;) {
            COvdItemGraph* g = rec->m_list21.GetPrev(p);
            COvdItemGraph* keep = rec->m_list22.GetPrev(gcopy);
            COvdItemGraph* pred = rec->m_list23.GetPrev(gpred);
            CMedGroup* from = rec->m_list24.GetPrev(gbefore);
            CMedGroup* to = rec->m_list25.GetPrev(gafter);
            ovd->dataExchangeOvdItem(g, keep);
            if ((rec->GetKind() == 5 || rec->GetKind() == 6) && from != to) {
                to->DelItem(g);
                from->InsertGraphItemListAfter(g, pred, 0);
            }
            InvalidateOvdItem(pDC, g);
            InvalidateOvdItem(pDC, keep);
            delete keep;
        }
        POSITION ocopy = rec->m_list19.GetTailPosition();
        for (POSITION p = rec->m_list18.GetTailPosition(); p && ocopy;) {
            COvdItem* v = rec->m_list18.GetPrev(p);
            COvdItem* keep = rec->m_list19.GetPrev(ocopy);
            ovd->dataExchangeOvdItem(v, keep);
            InvalidateOvdItem(pDC, v);
            InvalidateOvdItem(pDC, keep);
            delete keep;
        }
    }
    if (bCopy) RestoreDropSources(mng, ovd, sources);
    // The record's lists point at what is restored or freed above.
    if (rec) {
        for (CMedItemList* l : {&rec->m_list0, &rec->m_list2, &rec->m_list8}) l->RemoveAll();
        for (CGraphItemList* l : {&rec->m_list21, &rec->m_list22, &rec->m_list23}) l->RemoveAll();
        rec->m_list18.RemoveAll();
        rec->m_list19.RemoveAll();
        delete rec;
        *ppRec = nullptr;
    }
    WidenForGroup(rcOldLayout);
    ResetTrackerAfterDrop(pDC, rcOldLayout);
    CRect old = Normal(rcOldLayout);
    pDC->LPtoDP(&old);
    old = Normal(old);
    InvalidateRect(&old, TRUE);
}

void CKladeView::ResetTrackerAfterDrop(CDC* pDC, CRect rcOldLayout) {
    if (m_tracker.m_byKind == TRACKER_MULTIDRAG) m_tracker.m_byKind = TRACKER_MULTI;
    CRect r = Normal(m_tracker.m_rect);
    InvalidateRect(&r, TRUE);
    if (m_tracker.m_byKind == TRACKER_MULTI) {
        SetSelectionTracker(pDC, rcOldLayout);
        return;
    }
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    switch (doc->GetSelectKind(FALSE)) {
    case 1:
        if (!mng->GetSelectRootList().IsEmpty()) SetMedTracker(pDC, mng->GetSelectRootList().GetHead());
        break;
    case 4:
        if (!mng->GetSelectGraphRootList().IsEmpty())
            SetOvdTracker(pDC, mng->GetSelectGraphRootList().GetHead());
        break;
    case 2:
        if (!doc->GetManageOvdItm()->SelectRootList.IsEmpty())
            SetOvdTracker(pDC, doc->GetManageOvdItm()->SelectRootList.GetHead());
        break;
    default: break;
    }
}

void CKladeView::DeleteSelectedObjects() {
    ::DeleteSelectedObjects(GetDocument()->GetMedMng(), GetDocument()->GetManageOvdItm());
}
