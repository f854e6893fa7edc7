// Record-area shared items: a further placement of one data item, with the
// same name and field, at another position. The first share makes the item
// the share origin; every placement carries the shared-item flag and they
// stand one after another in the form's item list.
#include <algorithm>
#include <memory>

#include "droputil.h"
#include "itemlimits.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medtext.h"
#include "qivcommon.h"
#include "undomng.h"

namespace {

// The item that a new placement of the source follows: the source itself
// when it is not shared yet, else the last placement of its share set.
CMedItem* ShareAnchor(CManageMedItm* mng, CMedItem* source) {
    if (!source->GetShareItem()) return source;
    CMedItemList set;
    mng->SearchShareItem(source->GetItemName(), set);
    return set.IsEmpty() ? source : set.GetTail();
}

}  // namespace

int CKladeView::CreateShareitem(CMedItem* source, CMedGroup* part, int x, int y, int dropped) {
    CKladeDoc* doc = GetDocument();
    if (!doc || !source || !part) return 0;
    CManageMedItm* mng = doc->GetMedMng();
    if (!mng->EnableShare(source)) return 0;
    if (mng->GetItemCount(0) >= MEDITEM_MAX) {
        frMessageBox(1963, 0);
        return 0;
    }
    if (!mng->EnableAddGroupItem(source, part, 1)) {
        frMessageBox(7011, 0);
        return 0;
    }
    // Without a context nothing has changed yet: the answer is 0.
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return 0;
    CPoint at;
    if (!PlaceShare(source, part, x, y, dropped, at)) {
        frMessageBox(1962, 0);
        return 0;
    }

    // The record is opened before anything changes: without one nothing is made.
    CUndoMng* undo = doc->GetUndoMng();
    std::unique_ptr<CUndoRecord> record(undo->NewRecord());
    if (!record) return 0;
    std::unique_ptr<CMedItem> before(mng->CreateCopyItem(source, 0));
    if (!before) {
        frMessageBox(2, 0);
        return 0;
    }
    CMedItem* after = ShareAnchor(mng, source);
    if (!source->GetShareItem()) {
        source->SetShareItem(1);
        source->SetShareOrg(1);
    }
    CMedItem* share = mng->CreateCopyItem(source, ITEMCOPY_KEEP_SHAREORG);
    if (!share) {
        frMessageBox(2, 0);
        source->CopyItem(before.get(), 0);
        return 0;
    }
    share->SetItmPos(at);
    if (mng->InsertMedItemListAfter(share, after, 0) == MEDINSERT_REFUSED) {
        // The form's count of all items is full.
        frMessageBox(1963, 0);
        delete share;
        source->CopyItem(before.get(), 0);
        return 0;
    }
    part->AddItem(share, 0);
    if (share->IsText()) {
        CTypedPtrList<CPtrList, CMedItem*> measured;
        measured.AddTail(share);
        SetTextFrame(&measured, dc.get());
    }
    doc->ClearSelect(1);
    mng->AddMedItemSelect(share);
    SetMedTracker(dc.get(), share);
    InvalidateMedItem(dc.get(), share);

    record->SetKind(29, mng->GetEditMode());
    record->AddToList1Part(share, part);
    record->AddToList0(source);
    record->AddToList2(before.release());
    undo->AddUndo(record.release(), TRUE);
    doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
    return 1;
}

BOOL CKladeView::PlaceShare(CMedItem* source, CMedGroup* part, int x, int y, int dropped, CPoint& at) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    const CSize frame = source->GetItmFrame();
    const int w = frame.cx, h = frame.cy;
    const int height = static_cast<int>(part->GetHeight());
    if (height < h) return FALSE;
    // A drop of a single-line text with the base-bottom option names the
    // lower-left corner.
    const BOOL lowerLeft =
        dropped && viewdrop::BaseBottomOption() && source->IsText() && !source->IsTextBox();
    if (lowerLeft) {
        y = std::min(std::max(y, h), height);
    } else {
        y = std::max(y, 0);
        if (y + h > height) y = height - h;
    }
    // The right edge of the edit area in form units, whatever the zoom.
    const int editWidth = GetEditRect().right;
    x = std::max(x, 0);
    if (x + w > editWidth) x = editWidth - w;
    CGrid* grid = doc->GetGrid();
    if (dropped && grid->m_force) {
        CRect partRect;
        mng->GetPartRect(part, partRect);
        const CRect editRect = GetEditRect();
        const CRect limit =
            lowerLeft ? CRect(partRect.left, partRect.top + h, editRect.right, partRect.top + height)
                      : CRect(partRect.left, partRect.top, editRect.right, partRect.top + height - h);
        CPoint p(x + partRect.left, y + partRect.top);
        if (!grid->Compulsion(p, limit)) return FALSE;
        x = p.x - partRect.left;
        y = p.y - partRect.top;
    }
    if (lowerLeft) y -= h;
    at = CPoint(x, y);
    return TRUE;
}
