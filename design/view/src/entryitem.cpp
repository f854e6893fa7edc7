// Items made from catalogue entries dropped on the form view: one form item
// (and, for a bar code with an add-on, its record-only add-on item) from
// the entry, the document's initial values and the drop point, placed in
// the partition, selected and recorded as one undo step. Catalogue entries
// come from a file, so an entry's length is held to what its kind allows
// before the item is made.
#include <algorithm>
#include <memory>

#include "blockinfo.h"
#include "droputil.h"
#include "itementry.h"
#include "itemlimits.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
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

// The widest text frame a dropped entry gets, in the internal unit.
constexpr int kMaxTextWidth = 16200;
// The crossing codes of SetGrpCRSS.
constexpr WORD kCrossHead = 1;
constexpr WORD kCrossBody = 2;
constexpr WORD kCrossFoot = 3;

// Gives the option as an int, and 0 when the application object or its options are not there, so
// callers then treat a point as the top of the text.
int BaseBottom() {
    CKladeApp* app = KladeApp();
    return app && app->m_pOptions ? app->m_pOptions->IsBaseBottom : 0;
}

// Takes an item (and its add-on) out of the form's lists and frees them.
void DropNewItem(CManageMedItm* mng, CMedGroup* part, CMedItem* item, CMedItem* addOn) {
    // The lists hold raw pointers, so each object is taken off them before it is deleted.
    if (addOn) {
        mng->DelMedItemList(addOn);
        delete addOn;
    }
    // Callers pass a null partition until AddItem has run; after that the item must leave the
    // partition's list as well, or a dangling pointer would stay there.
    if (part && part->GetItemList().Find(item)) part->DelItem(item);
    mng->DelMedItemList(item);
    mng->DelMedItemSelect(item);
    delete item;
}

}  // namespace

// Holds the wanted length to the limit of the item's kind and stores it as a short from 0 to
// 0x7fff. Text boxes skip the limits for ANK, OCRB, JPN and MIX, while radio and check items work
// out their own length and ignore the argument.
void CKladeView::SetDefItemLength(CMedItem* item, int length) {
    const BOOL textBox = item->IsTextBox();
    int l = length;
    switch (item->GetKind()) {
    case MEDKIND_ANK:
    case MEDKIND_OCRB:
        if (!textBox) l = std::min(l, 999);
        break;
    case MEDKIND_NUM:
        if (auto* text = dynamic_cast<CMedItemText*>(item)) {
            // Clamped before narrowing: 40000 would turn negative as a short, and here it becomes
            // 32767.
            short s = static_cast<short>(std::clamp(l, 0, 0x7fff));
            unsigned char decimals = 0;
            // SetNumLength can change both arguments to suit the item's number format. The
            // decimals are dropped here, as FillEntryItem sets them later, and the length is then
            // capped at 18.
            SetNumLength(s, decimals, text->GetEdatr());
            l = std::min<int>(s, 18);
        }
        break;
    case MEDKIND_JPN:
        if (!textBox) l = std::min(l, 2996);
        // The length must be even, in text boxes too: 7 becomes 6. The cap of 2996 is even and
        // passes unchanged.
        if (l % 2) --l;
        break;
    case MEDKIND_MIX:
        if (!textBox) l = std::min(l, 2997);
        break;
    case MEDKIND_MEDIA: l = std::min(l, 240); break;
    case MEDKIND_RADIO:
        if (auto* radio = dynamic_cast<CMedItemRadio*>(item)) radio->CalcItemLen();
        return;
    case MEDKIND_CHECK:
        if (auto* check = dynamic_cast<CMedItemCheck*>(item)) check->CalcItemLen();
        return;
    default: break;
    }
    item->SetLength(static_cast<short>(std::clamp(l, 0, 0x7fff)));
}

// Returns 1 once the item is placed, selected and recorded, otherwise 0. From the first list
// insertion on, each failure has to go through DropNewItem, because the form's list then refers to
// the item.
int CKladeView::CreateEntryItem(CItemEntry* entry, CMedGroup* part, int x, int y) {
    CKladeDoc* doc = GetDocument();
    if (!entry || !part || !doc) return 0;
    CManageMedItm* mng = doc->GetMedMng();
    CRegistryData* initial = doc->GetRegData();
    if (mng->GetItemCount(0) >= MEDITEM_MAX || mng->GetItemCount(1) >= MEDITEM_MAX) {
        frMessageBox(6384, 0);
        return 0;
    }
    const int kind = entry->GetKind();
    const int textBox = entry->IsTextBox();
    const int length = entry->GetLength();
    // A bar code with an add-on takes two places, so with MEDITEM_MAX - 1 items it is refused
    // although a single item would still fit.
    if (kind == MEDKIND_BAR && viewdrop::BarcodeAddOnInitial(initial) &&
        mng->GetItemCount(1) + 1 >= MEDITEM_MAX) {
        frMessageBox(6384, 0);
        return 0;
    }
    // A context that cannot be made has shown message 3; nothing is made.
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return 0;
    CMedItem* item = mng->CreateNewItem(kind, 0, initial, 0, textBox);
    if (!item) return 0;
    // Filling comes before placing, so that name and length are settled when PlaceEntryItem
    // measures the text frame.
    FillEntryItem(mng, initial, item, entry, length);
    PlaceEntryItem(dc.get(), item, entry, part, x, y);

    CMedItem* addOn = nullptr;
    // The item has to be in the list before SetNewItemCrossing, which reads its parent and may
    // take it out and insert it again.
    mng->InsertMedItemList(item, nullptr, 1, BaseBottom(), 1);
    auto* bar = dynamic_cast<CMedItemBar*>(item);
    if (kind == MEDKIND_BAR && bar && bar->IsAddon()) {
        auto* rec = dynamic_cast<CMedItemRec*>(mng->CreateNewItem(MEDKIND_REC, 0, initial, 1, 0));
        if (!rec) {
            DropNewItem(mng, nullptr, item, nullptr);
            return 0;
        }
        CStringList names;
        mng->GetItemNameList(names, nullptr);
        rec->SetItemName(AutoAddName(item->GetItemName(), &names));
        bar->SetAddonItem(rec);
        mng->InsertMedItemListAfter(rec, nullptr, 1);
        addOn = rec;
    }
    SetNewItemCrossing(item, mng, BaseBottom());
    // Tested after the crossing step because that step can give the item another parent. A bar
    // code with an add-on is not accepted under a parent whose repeat flag is set.
    if (addOn && item->GetParent() && item->GetParent()->GetRepflag()) {
        frMessageBox(508, 0);
        DropNewItem(mng, nullptr, item, addOn);
        return 0;
    }
    CRect partRect, itemRect;
    mng->GetPartRect(part, partRect);
    mng->GetItmRect(item, itemRect, 1);
    // The item's rectangle is relative to its partition; adding the partition's corner makes it
    // comparable with the band, which runs from the partition's left edge to the right edge of the
    // edit area.
    itemRect.OffsetRect(partRect.TopLeft());
    const CRect band(partRect.left, partRect.top, GetEditRect().right,
                     partRect.top + static_cast<int>(part->GetHeight()));
    CRect inside;
    inside.IntersectRect(itemRect, band);
    // The intersection equals the item's rectangle when the item lies wholly in the band, so an
    // overhang of one unit is enough to refuse the drop.
    if (inside != itemRect) {
        frMessageBox(6397, 0);
        DropNewItem(mng, nullptr, item, addOn);
        return 0;
    }

    // The item joins the partition after the last placement check, which is why the failures above
    // pass a null partition to DropNewItem and the one below passes the real one.
    part->AddItem(item, 0);
    if (item->IsText()) {
        CTypedPtrList<CPtrList, CMedItem*> measured;
        measured.AddTail(item);
        SetTextFrame(&measured, dc.get());
    }
    doc->ClearSelect(1);
    mng->AddMedItemSelect(item);
    SetMedTracker(dc.get(), item);
    InvalidateMedItem(dc.get(), item);

    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    if (!record) {
        DropNewItem(mng, part, item, addOn);
        return 0;
    }
    record->SetKind(79, mng->GetEditMode());
    // The category list goes into the record before SetDefined changes the entry further down;
    // keep that order.
    record->CopyCategoryList(&doc->GetEntryMng()->GetCategoryList());
    undo->AddMedItemPart(item, part, record, FALSE);
    // The add-on was never added to the partition, so it is recorded in a list of its own and not
    // through AddMedItemPart.
    if (addOn) record->AddToList8(addOn);
    undo->AddUndo(record, TRUE);
    entry->SetDefined(1);
    doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
    return 1;
}

void CKladeView::FillEntryItem(CManageMedItm* mng, CRegistryData* initial, CMedItem* item, CItemEntry* entry,
                               int length) {
    const int kind = item->GetKind();
    if (auto* bar = dynamic_cast<CMedItemBar*>(item)) {
        // A bar code ignores the entry's length: a fixed-length kind keeps what it has, and the
        // others start with 12.
        if (!bar->IsFixLen()) bar->SetLength(12);
    } else {
        SetDefItemLength(item, length);
    }
    if (kind == MEDKIND_NUM) {
        if (auto* text = dynamic_cast<CMedItemText*>(item)) {
            if (!text->GetExtsepa()) {
                text->SetUnder0(entry->GetUnder0());
            } else {
                short l = item->GetLength();
                // SetNumLength works on these two locals and may change either, so both are
                // written back. Without the extra separator setting the entry's decimals are taken
                // as they stand.
                unsigned char decimals = entry->GetUnder0();
                SetNumLength(l, decimals, text->GetEdatr());
                item->SetLength(l);
                text->SetUnder0(decimals);
            }
        }
    }
    item->SetItemName(entry->GetItemName());
    mng->SetAutoName(item, initial, 1);
    if (auto* radio = dynamic_cast<CMedItemRadio*>(item)) {
        radio->SetCaption(entry->GetItemName());
        radio->SetSelectInfo(entry->GetSelectInfo());
        mng->SetAutoNameRGroup(item, initial, 0);
        // SetDefItemLength already ran CalcItemLen, but before the choices were known; it has to
        // run again now that the select info is set.
        radio->CalcItemLen();
    } else if (auto* check = dynamic_cast<CMedItemCheck*>(item)) {
        check->SetCaption(entry->GetItemName());
        check->SetSelectInfo(entry->GetSelectInfo());
        check->CalcItemLen();
    }
}

// The point is relative to the partition. Text items get a measured frame, and other items keep
// the frame of the entry.
void CKladeView::PlaceEntryItem(CDC* pDC, CMedItem* item, CItemEntry* entry, CMedGroup* part, int x, int y) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    const int kind = item->GetKind();
    const int margin = kind == MEDKIND_RADIO || kind == MEDKIND_CHECK ? 25 : 5;
    CSize frame = entry->GetItmFrame();
    auto* text = item->IsText() ? dynamic_cast<CMedItemText*>(item) : nullptr;
    if (text) {
        text->SetTextFrame(pDC);
        // A measured length of 400 gives 405 with the margin of 5, while 16198 would give 16203
        // and is held to 16200.
        frame.cx = std::min(text->GetTextlength() + margin, kMaxTextWidth);
        frame.cy = text->GetFontSize();
    }
    CRect partRect;
    mng->GetPartRect(part, partRect);
    CPoint at(x, y);
    CGrid* grid = doc->GetGrid();
    if (grid->m_force) {
        // The grid works in the coordinates of the whole edit area, so the partition's corner is
        // added for the snap and taken off again.
        at += partRect.TopLeft();
        grid->Compulsion(at, GetEditRect());
        at -= partRect.TopLeft();
    }
    // With the base at the bottom the drop point marks the lower edge of the text: y 500 with font
    // size 100 is stored as 400. This follows the snap, so the lower edge is what sits on the
    // grid.
    if (BaseBottom() && text && !item->IsTextBox()) at.y -= text->GetFontSize();
    item->SetItmPos(at);
    const int limit = UNITtoLP(1, GetPropPos(1, 2, 0) / 100.0f);
    // The width is cut and the position kept: at x 900 with a limit of 1000, a width of 300
    // becomes 100.
    if (at.x + frame.cx > limit) frame.cx = limit - at.x;
    item->SetItmFrame(frame);
    item->SetLevel(1);
}

// Sets the crossing code for format types 2, 3 and 4 from the item's height on the form and its
// parent record. The user is asked when the position and a record with other items disagree.
void CKladeView::SetNewItemCrossing(CMedItem* item, CManageMedItm* mng, int baseBottom) {
    const int type = mng->GetFormatType();
    if (type != 2 && type != 3 && type != 4) return;
    CMedItem* record = item->GetParent();
    const BOOL bodyRecord = record && mng->IsBodyRgrp(record);
    if (type == 4) {
        item->SetGrpCRSS(kCrossBody, 0);
        if (!bodyRecord) PlaceItemAgain(item, mng, baseBottom);
        return;
    }
    int y = item->GetItmPos().y;
    auto* text = item->IsText() ? dynamic_cast<CMedItemText*>(item) : nullptr;
    // Undoes the shift made by PlaceEntryItem, so that the comparison uses the drop height: 400
    // plus font size 100 is 500 again.
    if (baseBottom && text && !item->IsTextBox()) y += text->GetFontSize();
    CDenData* den = mng->GetDenData();
    const int hs = den ? den->m_strpos : 0;
    const int hb = den ? den->m_len : 0;
    // Whether the item's record holds other items besides it.
    auto recordHasOthers = [&]() {
        if (!record) return FALSE;
        CMedItemList children;
        mng->GetChildMedItemList(children, record, 0);
        // Three entries are needed before the record counts as holding others; a list of two still
        // counts as none.
        return children.GetCount() >= 3 ? TRUE : FALSE;
    };
    // Both edges belong to the body: with hs 1000 and hb 500, y 1000 and 1500 are inside and 1501
    // is outside. Without DenData both values are 0.
    const BOOL outside = y < hs || y > hs + hb;
    if (outside && bodyRecord) {
        if (!recordHasOthers()) {
            item->SetGrpCRSS(kCrossBody, 0);
        } else if (frMessageBox(1967, 0) == IDYES) {
            // The parent is cleared and the level taken from the head of the list before the item
            // is inserted again, so the old record does not decide its new place.
            item->SetParent(nullptr);
            CMedItemList& items = mng->GetItemList();
            if (!items.IsEmpty()) item->SetLevel(items.GetHead()->GetLevel());
            PlaceItemAgain(item, mng, baseBottom);
        } else {
            item->SetGrpCRSS(kCrossBody, 0);
        }
    } else if (outside) {
        item->SetGrpCRSS(y < hs ? kCrossHead : kCrossFoot, 0);
    } else if (!bodyRecord) {
        if (!record || !recordHasOthers())
            item->SetGrpCRSS(kCrossHead, 0);
        else if (frMessageBox(1967, 0) == IDNO)
            item->SetGrpCRSS(kCrossHead, 0);
        else
            PlaceItemAgain(item, mng, baseBottom);
    } else {
        item->SetGrpCRSS(kCrossBody, 0);
    }
}

// Moves the item to the place its present position gives it. It must leave the list before it is
// inserted again, or it would be listed twice; the object itself is not freed.
void CKladeView::PlaceItemAgain(CMedItem* item, CManageMedItm* mng, int baseBottom) {
    mng->DelMedItemList(item);
    mng->InsertMedItemList(item, nullptr, 1, baseBottom, 1);
}
