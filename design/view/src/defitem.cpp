// Output items made from record-only items, and back. A record-only item
// dropped from the record tree on a partition becomes a printed item of a
// chosen kind at the drop point; a selected output item turns back into a
// record-only field. Either way the new item takes the old one's place in
// the item list, its name and its record binding, and the change is one
// undo step.
#include <algorithm>
#include <memory>

#include "cmnname.h"
#include "dlgdefitem.h"
#include "droputil.h"
#include "itemlimits.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medtext.h"
#include "qivcommon.h"
#include "registrydata.h"
#include "sampletext.h"
#include "undomng.h"

namespace {

// The widest text frame a new output item gets, and a non-text item's frame.
constexpr int kMaxTextWidth = 16200;
const CSize kPlainFrame(400, 200);

// The length a new bar code takes from a field's length.
void SetBarcodeLength(CMedItemBar* bar, int length) {
    if (bar->IsFixLen()) return;
    int l = length;
    switch (bar->GetBc()) {
    case 1: l = std::clamp(l, 3, 34); break;
    case 216:
    case 217: break;
    default: l = std::min(l, 999); break;
    }
    bar->SetLength(static_cast<short>(std::clamp(l, 0, 0x7fff)));
}

// The record binding a new item takes from the item it replaces; repeats
// too unless it is a radio button or a check box.
void CopyBinding(CMedItem* to, CMedItem* from, BOOL repeats) {
    to->SetParent(from->GetParent());
    to->SetLevel(from->GetLevel());
    to->SetBreak(from->IsBreak());
    to->SetCHName(from->GetCHName());
    to->SetCFName(from->GetCFName());
    if (!repeats) return;
    to->SetRepflag(from->GetRepflag());
    to->SetRepdir(from->GetRepdir());
    to->SetRepcnt(from->GetRepcnt());
    to->SetReplim(from->GetReplim());
}

}  // namespace

// What the record-only item of a drop becomes: its output kind recorded
// by the wizard, the numeric or Japanese kind of its field, or the kind
// picked in the dialog. FALSE when the dialog was cancelled.
BOOL CKladeView::ChooseDefKind(CMedItemRec* rec, int recordedKind, int& kind, int& textBox) {
    textBox = 0;
    switch (rec->GetRectype()) {
    case 0:
        if (recordedKind != 0) {
            kind = recordedKind;
            textBox = rec->IsRecTextBox();
            return TRUE;
        }
        break;
    case 1: kind = recordedKind != 0 ? recordedKind : MEDKIND_NUM; return TRUE;
    case 2: kind = MEDKIND_JPN; return TRUE;
    default: break;
    }
    CDlgDefItem dialog(this);
    dialog.m_nRestrict = rec->GetRectype() == 0 ? 1 : 0;
    if (dialog.DoModal() != IDOK) return FALSE;
    kind = dialog.GetKind();
    textBox = dialog.GetTextBox();
    return TRUE;
}

// The length and decimals the wizard recorded, held to what the initial
// bar code kind or number format requires (7016, 7017: OK takes it); 0
// without a recorded kind. FALSE when the user declined.
BOOL CKladeView::RecordedDefLength(CMedItemRec* rec, int recordedKind, int& length, BYTE& decimals) {
    length = 0;
    decimals = 0;
    if (recordedKind == 0) return TRUE;
    length = rec->GetLength();
    decimals = rec->GetDecimal();
    if (recordedKind == MEDKIND_BAR) {
        const int wanted = GetBarcodeKindLength(length);
        if (wanted != length) {
            if (frMessageBox(7016, 0) != IDOK) return FALSE;
            length = wanted;
        }
    } else if (recordedKind == MEDKIND_NUM) {
        BYTE d = decimals;
        const int wanted = GetNumberFormatLength(length, &d);
        if (wanted != length || d != decimals) {
            if (frMessageBox(7017, 0) != IDOK) return FALSE;
            length = wanted;
            decimals = d;
        }
    }
    return TRUE;
}

// The new output item's length, name, frame, position and record binding.
void CKladeView::FillDefItem(CDC* pDC, CMedItem* item, CMedItemRec* rec, CMedGroup* part, CPoint at,
                             int recordedKind, int length, BYTE decimals) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    const int kind = item->GetKind();
    const BOOL choice = kind == MEDKIND_RADIO || kind == MEDKIND_CHECK;
    if (auto* rc = dynamic_cast<CItemRC*>(item); rc && recordedKind != 0) {
        rc->SetCaption(rec->GetItemName());
        rc->SetSelectInfo(rec->GetRecSelectInfo());
    }
    auto* text = item->IsText() ? dynamic_cast<CMedItemText*>(item) : nullptr;
    if (length != 0) {
        item->SetLength(static_cast<short>(std::clamp(length, 0, 0x7fff)));
        if (kind == MEDKIND_NUM && text) text->SetUnder0(decimals);
    } else if (auto* bar = dynamic_cast<CMedItemBar*>(item)) {
        SetBarcodeLength(bar, rec->GetLength());
    } else {
        SetDefItemLength(item, rec->GetLength());
    }
    item->SetItemName(rec->GetItemName());
    CSize frame = kPlainFrame;
    if (text) {
        CTypedPtrList<CPtrList, CMedItem*> measured;
        measured.AddTail(item);
        SetTextFrame(&measured, pDC);
        text->SetTextFrame(pDC);
        frame.cx = std::min(text->GetTextlength() + (choice ? 25 : 5), kMaxTextWidth);
        frame.cy = text->GetFontSize();
    }
    CGrid* grid = GetDocument()->GetGrid();
    if (grid->m_force) {
        CRect partRect;
        mng->GetPartRect(part, partRect);
        at += partRect.TopLeft();
        grid->Compulsion(at, GetEditRect());
        at -= partRect.TopLeft();
    }
    if (viewdrop::BaseBottomOption() && text && !item->IsTextBox()) at.y -= text->GetFontSize();
    item->SetItmPos(at);
    if (recordedKind != 0) {
        const int limit = UNITtoLP(1, GetPropPos(1, 2, 0) / 100.0f);
        if (at.x + frame.cx > limit) frame.cx = limit - at.x;
    }
    item->SetItmFrame(frame);
    CopyBinding(item, rec, !choice);
    if (!choice) {
        item->SetRepw(static_cast<WORD>(frame.cx));
        item->SetReph(static_cast<WORD>(frame.cy));
    }
    // A recorded length brought its own decimals (perhaps those 7017 set).
    if (kind == MEDKIND_NUM && text && !text->GetExtsepa() && length == 0) text->SetUnder0(rec->GetDecimal());
}

// Undoes the exchange: the add-on the bar code was given (whether or not
// the sheet kept it) and the new item out of the form and freed, the
// record-only item back after the item that preceded it.
void CKladeView::PutBackRecItem(CMedItem* item, CMedItemRec* rec, CMedItem* previous) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    if (auto* bar = dynamic_cast<CMedItemBar*>(item)) {
        if (CMedItemRec* addOn = bar->GetAddonItem()) {
            mng->DelMedItemList(addOn);
            bar->SetAddonItem(nullptr);
            delete addOn;
        }
    }
    mng->DelMedItemSelect(item);
    mng->DelMedItemList(item);
    mng->InsertMedItemListAfter(rec, previous, 0);
    delete item;
}

int CKladeView::CreateDefItem(CMedItem* recordItem, CMedGroup* part, int x, int y) {
    CKladeDoc* doc = GetDocument();
    auto* rec = dynamic_cast<CMedItemRec*>(recordItem);
    if (!doc || !rec || !part) return 0;
    CManageMedItm* mng = doc->GetMedMng();
    if (!mng->EnableCreateDefItem(rec)) return 0;
    if (mng->GetRepItemCount(rec) + mng->GetItemCount(0) > MEDITEM_MAX) {
        frMessageBox(1964, 0);
        return 0;
    }
    if (!mng->EnableAddGroupItem(rec, part, 1)) {
        frMessageBox(7011, 0);
        return 0;
    }
    const int recordedKind = mng->GetMngScript()->GetCrtbyRec() ? rec->GetRecItmKind() : 0;
    int kind = 0, textBox = 0;
    if (!ChooseDefKind(rec, recordedKind, kind, textBox)) return 0;
    CRegistryData* initial = doc->GetRegData();
    if (kind == MEDKIND_BAR && viewdrop::BarcodeAddOnInitial(initial) &&
        mng->GetItemCount(1) >= MEDITEM_MAX) {
        frMessageBox(1964, 0);
        return 0;
    }
    // Without a context nothing has changed yet: the answer is 0.
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return 0;
    int length = 0;
    BYTE decimals = 0;
    if (!RecordedDefLength(rec, recordedKind, length, decimals)) return 0;
    CMedItem* item = mng->CreateNewItem(kind, 0, initial, 0, textBox);
    if (!item) return 0;
    FillDefItem(dc.get(), item, rec, part, CPoint(x, y), recordedKind, length, decimals);

    CMedItem* previous = mng->GetPrevMedItem(rec);
    mng->DelMedItemList(rec);
    mng->InsertMedItemListAfter(item, previous, 0);
    if (!AttachDefAddOn(item, rec)) {
        PutBackRecItem(item, rec, previous);
        return 0;
    }
    CRect partRect;
    mng->GetPartRect(part, partRect);
    // The partition's band in form units: the sheet's limit and the fit check.
    const CRect band(partRect.left, partRect.top, GetEditRect().right,
                     partRect.top + static_cast<int>(part->GetHeight()));
    if (recordedKind == 0 && !(doc->ItemPropertyDlg(item, FALSE, band, part) & 1)) {
        PutBackRecItem(item, rec, previous);
        doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
        return 1;
    }
    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    if (!record) {
        PutBackRecItem(item, rec, previous);
        return 0;
    }
    SetNewItemCrossing(item, mng, viewdrop::BaseBottomOption());
    UINT refusal = 0;
    CRect itemRect;
    mng->GetItmRect(item, itemRect, 1);
    itemRect.OffsetRect(partRect.TopLeft());
    if (!viewdrop::IsRectInRect(itemRect, band))
        refusal = recordedKind != 0 ? 1980 : 1951;
    else if (viewdrop::AddonOf(item) && item->GetParent() && item->GetParent()->GetRepflag())
        refusal = 508;
    if (refusal != 0) {
        frMessageBox(refusal, 0);
        PutBackRecItem(item, rec, previous);
        delete record;
        return 0;
    }
    PlaceDefItem(dc.get(), item, part);
    RecordDefItem(record, item, rec, previous, part, recordedKind != 0 ? 81 : 51);
    doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
    return 1;
}

// A new bar code with an add-on gets its record-only add-on item, named
// after the field; FALSE when it cannot be made.
BOOL CKladeView::AttachDefAddOn(CMedItem* item, CMedItemRec* rec) {
    auto* bar = dynamic_cast<CMedItemBar*>(item);
    if (!bar || !bar->IsAddon()) return TRUE;
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    auto* addOn = dynamic_cast<CMedItemRec*>(mng->CreateNewItem(MEDKIND_REC, 0, doc->GetRegData(), 1, 0));
    if (!addOn) return FALSE;
    CStringList names;
    mng->GetItemNameList(names, nullptr);
    addOn->SetItemName(AutoAddName(rec->GetItemName(), &names));
    bar->SetAddonItem(addOn);
    mng->InsertMedItemListAfter(addOn, nullptr, 1);
    return TRUE;
}

void CKladeView::PlaceDefItem(CDC* pDC, CMedItem* item, CMedGroup* part) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    part->AddItem(item, 0);
    if (item->IsText()) {
        CTypedPtrList<CPtrList, CMedItem*> measured;
        measured.AddTail(item);
        SetTextFrame(&measured, pDC);
    }
    doc->ClearSelect(1);
    mng->AddMedItemSelect(item);
    SetMedTracker(pDC, item);
    InvalidateMedItem(pDC, item);
}

// The undo step of a new output item. The property sheet may have taken a
// bar code's add-on away (its created item is freed) or given it one (put
// into the item list).
void CKladeView::RecordDefItem(CUndoRecord* record, CMedItem* item, CMedItemRec* rec, CMedItem* previous,
                               CMedGroup* part, int kind) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    record->SetKind(kind, mng->GetEditMode());
    doc->GetUndoMng()->AddMedItemPart(item, part, record, FALSE);
    record->AddToList2(rec);
    record->AddToList4(mng->GetPrevMedItem(item));
    record->AddToList5(previous);
    if (auto* bar = dynamic_cast<CMedItemBar*>(item)) {
        CMedItemRec* addOn = bar->GetAddonItem();
        if (addOn && !bar->IsAddon()) {
            mng->DelMedItemList(addOn);
            bar->SetAddonItem(nullptr);
            delete addOn;
            addOn = nullptr;
        } else if (addOn && !mng->GetItemList().Find(addOn)) {
            mng->InsertMedItemListAfter(addOn, nullptr, 1);
        }
        if (addOn) {
            record->AddToList8(addOn);
            record->AddToList9(nullptr);
            record->AddToList10(mng->GetPrevMedItem(addOn));
        }
    }
    doc->GetUndoMng()->AddUndo(record, TRUE);
}

int CKladeView::ChangeDefItemToRecItem(CMedItem* item) {
    CKladeDoc* doc = GetDocument();
    if (!doc || !item) return 0;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return 0;
    int recordType = 0;
    switch (item->GetKind()) {
    case MEDKIND_NUM: recordType = 1; break;
    case MEDKIND_ANK:
    case MEDKIND_JPN:
    case MEDKIND_MIX:
    case MEDKIND_MEDIA:
    case MEDKIND_BAR:
    case MEDKIND_OCRB:
    case MEDKIND_RADIO:
    case MEDKIND_CHECK: break;
    default: return 0;
    }
    CManageMedItm* mng = doc->GetMedMng();
    auto* rec =
        dynamic_cast<CMedItemRec*>(mng->CreateNewItem(MEDKIND_REC, recordType, doc->GetRegData(), 0, 0));
    if (!rec) return 0;
    rec->SetLength(item->GetLength());
    rec->SetItemName(item->GetItemName());
    CopyBinding(rec, item, TRUE);
    if (recordType == 1)
        if (auto* text = dynamic_cast<CMedItemText*>(item)) rec->SetDecimal(text->GetUnder0());
    doc->ClearSelect(1);
    CMedGroup* part = mng->SearchGroup(item);
    if (!part) {
        delete rec;
        return 0;
    }
    // The record is opened before anything changes: without one nothing does.
    std::unique_ptr<CUndoRecord> record(doc->GetUndoMng()->NewRecord());
    if (!record) {
        delete rec;
        return 0;
    }
    InvalidateMedItem(dc.get(), item);
    part->DelItem(item);
    CMedItem* previous = mng->GetPrevMedItem(item);
    mng->DelMedItemList(item);
    mng->InsertMedItemListAfter(rec, previous, 0);
    record->SetKind(53, mng->GetEditMode());
    record->AddToList0Part(rec, nullptr);
    record->AddToList2Part(item, part);
    doc->GetUndoMng()->AddUndo(record.release(), TRUE);
    doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
    return 1;
}
