// The form document: the property dialog of one form item and what its
// outcome carries into the form, as one undo step of kind 11: the item
// beside its copy from before the dialog, the share partners that follow a
// new name, length or number format, a bar code's add-on record, and the
// block breaks that a repeated body of fewer than two blocks drops.
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "itemgroup.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtext.h"
#include "ovdline.h"
#include "propertydata.h"
#include "undokinds.h"

namespace {

// Edit-attribute bits of numeric items.
constexpr WORD kEdatrSeparator = 0x1000;
constexpr WORD kEdatrAnyEdit = 0x407;
constexpr WORD kEdatrLengthEdit = 0x406;
constexpr WORD kEdatrSeparatorOn = 0x1200;
constexpr WORD kEdatrSeparatorOffMask = 0xED97;  // clears 0x1268
constexpr BYTE kFmtNumeric = 1;
constexpr BYTE kFmtDate = 2;
constexpr BYTE kFmtPostal = 8;
constexpr BYTE kBreakBlock = 2;

CItemFormat* FormatOf(CMedItem* item) { return dynamic_cast<CItemFormat*>(item); }

// Decimals and separator as the share rule reads them: none under a date
// format.
int DecimalsOf(CMedItem* item) {
    CItemFormat* f = FormatOf(item);
    return f && f->GetFmtkind() != kFmtDate ? f->GetUnder0() : 0;
}

BOOL SeparatorOf(CMedItem* item) {
    CItemFormat* f = FormatOf(item);
    return f && f->GetFmtkind() != kFmtDate && (f->GetEdatr() & kEdatrSeparator) ? TRUE : FALSE;
}

CMedItemBar* BarOf(CMedItem* item) {
    const int kind = item->GetKind();
    return kind == MEDKIND_BAR || kind == MEDKIND_BARFIM ? dynamic_cast<CMedItemBar*>(item) : nullptr;
}

}  // namespace

// What every item sheet is given: the unit, the form's format and document
// types, and the names of the other items for the duplicate check.
void CKladeDoc::FillItemData(CPropertyData& data, CMedItem* item, CStringList& names) {
    data.SetUnit(GetUnitCode());
    data.SetFormatType(m_MedMng.GetFormatType());
    data.SetDenType(m_MedMng.GetDenType());
    m_MedMng.GetItemNameList(names, item);
    data.SetNameList(&names);
}

int CKladeDoc::ItemPropertyDlg(CMedItem* item, BOOL addonPage, CRect editRect, CMedGroup* part) {
    (void)part;
    if (item->GetLockMode() != 0) return 0;
    CPropertyData data;
    CStringList names;
    FillItemData(data, item, names);
    // The caller gives the partition's area on the layout; the sheet checks
    // the item's own position, which is relative to its partition, so the
    // area is handed over with the partition's corner as its origin.
    editRect.OffsetRect(-editRect.left, -editRect.top);
    data.SetEditRect(editRect);
    data.SetRecCnt(static_cast<WORD>(m_MedMng.GetItemCount(1)));
    data.SetAddProperty(addonPage ? 1 : 0);
    int okDel = 1;
    if (CMedItemBar* bar = BarOf(item)) {
        CMedItem* addon = bar->GetAddonItem();
        if (addon && addon->GetParent()) {
            CMedItemList family;
            m_MedMng.GetChildMedItemList(family, addon->GetParent(), 0);
            if (family.GetCount() < 3) okDel = 0;
        }
    }
    data.SetOkDelAddData(okDel);
    data.SetChkULine(m_MedMng.IsChkULine());
    data.SetItemBaseBottom(m_nBaseBottom);
    data.SetOkRepRec(m_MedMng.EnableRepRec(item));
    const BOOL defined = item->IsDefItem();
    if (!defined) return m_MedMng.RecPropertyDlg(&data, item);
    data.SetOkPrintGrp(m_MedMng.EnablePrintGrp(item, m_MedMng.SearchGroup(item)));
    data.SetOkBreak(m_MedMng.EnableSetBreak(item));
    m_RegData.CopyItemFormat(&data, 1, REGFMT_ALL);
    data.SetQov25(m_OvdMng.GetOvdType() != 0 ? 1 : 0);
    item->SetAllItemCnt(static_cast<WORD>(m_MedMng.GetItemCount(0)));
    const int result = item->PropertyDlg(&data);
    if ((result & 1) && m_nSucceedAttribute) m_RegData.CopyPpData(&data, 0, 0);
    return result;
}

void CKladeDoc::ApplyItemProperty(CMedItem* item, CMedItem* before, CUndoRecord* record,
                                  CMedItemList* shares) {
    if (!item->GetShareItem() || shares == nullptr) return;
    const BOOL numeric = before->GetKind() == MEDKIND_NUM;
    const CString name = item->GetItemName();
    const short length = item->GetLength();
    const BOOL renamed = name != before->GetItemName();
    const BOOL resized = length != before->GetLength();
    const BOOL decimals = numeric && DecimalsOf(item) != DecimalsOf(before);
    const BOOL separator = numeric && SeparatorOf(item) != SeparatorOf(before);
    if (!renamed && !resized && !decimals && !separator) return;
    CItemFormat* edited = FormatOf(item);
    const WORD edatr = edited ? edited->GetEdatr() : 0;
    for (POSITION pos = shares->GetHeadPosition(); pos;) {
        CMedItem* partner = shares->GetNext(pos);
        if (partner == item) continue;
        CMedItem* copy = m_MedMng.CreateCopyItem(partner, 0);
        if (copy == nullptr) continue;  // left as it is, out of the record
        CItemFormat* f = FormatOf(partner);
        if (partner->GetItemName() != name) partner->SetItemName(name);
        if (partner->GetLength() != length) {
            partner->SetLength(length);
            if (f && f->GetFmtkind() == kFmtPostal) {
                f->SetFmtkind(0);
            } else if (f && f->GetFmtkind() == kFmtNumeric) {
                if (f->GetEdatr() & kEdatrLengthEdit) f->SetEdatr(edatr);
            } else if (f && f->GetFmtkind() == kFmtDate) {
                f->SetFmtkind(kFmtNumeric);
                f->SetEdatr(edatr);
            }
        }
        if (numeric && f && edited) {
            const BOOL anyEdit = (f->GetEdatr() & kEdatrAnyEdit) != 0;
            if (f->GetUnder0() != edited->GetUnder0()) {
                f->SetUnder0(edited->GetUnder0());
                if (f->GetFmtkind() == kFmtDate) {
                    f->SetFmtkind(kFmtNumeric);
                    f->SetEdatr(edatr);
                } else if (anyEdit) {
                    f->SetEdatr(edatr);
                }
            }
            if (separator) {
                if (f->GetFmtkind() == kFmtDate) {
                    f->SetFmtkind(kFmtNumeric);
                    f->SetEdatr(edatr);
                } else if (anyEdit) {
                    f->SetEdatr(edatr);
                } else if (SeparatorOf(item)) {
                    f->SetEdatr(static_cast<WORD>(f->GetEdatr() | kEdatrSeparatorOn));
                } else {
                    f->SetEdatr(static_cast<WORD>(f->GetEdatr() & kEdatrSeparatorOffMask));
                }
            }
        }
        UpdateAllViews(nullptr, HINT_MEDITEM, partner);
        CMedGroup* part = m_MedMng.SearchGroup(partner);
        m_UndoMng.AddMedItemPart(partner, part, record, FALSE);
        m_UndoMng.AddMedItemPart(copy, part, record, TRUE);
    }
}

// A bar code's add-on record after the dialog: kept in the item list while
// the option is on, taken out when it went off. Lists 8, 9 and 10 get one
// entry each.
void CKladeDoc::RecordAddon(CMedItemBar* bar, CMedItem* oldAddon, CMedItem* oldCopy, CUndoRecord* record) {
    CMedItem* now = bar->GetAddonItem();
    CMedItem* inList = nullptr;
    CMedItem* taken = nullptr;
    CMedItem* before = nullptr;
    CMedItemList& items = m_MedMng.GetItemList();
    if (bar->IsAddon() && now) {
        if (items.Find(now) == nullptr) {
            delete oldCopy;
            oldCopy = nullptr;
            if (m_MedMng.InsertMedItemListAfter(now, nullptr, 1) == MEDINSERT_REFUSED) {
                // The form is full: the bar code goes without its add-on.
                bar->UncheckAddon();
                bar->SetAddonItem(nullptr);
                delete now;
                now = nullptr;
                frMessageBox(1500, 0);
            }
        } else {
            taken = oldCopy;
            oldCopy = nullptr;
        }
        if (now) {
            inList = now;
            before = m_MedMng.GetPrevMedItem(now);
        }
    } else if (oldAddon) {
        before = m_MedMng.GetPrevMedItem(oldAddon);
        m_MedMng.DelMedItemList(oldAddon);
        taken = oldAddon;
    }
    delete oldCopy;
    record->AddToList8(inList);
    record->AddToList9(taken);
    record->AddToList10(before);
}

// With fewer than two blocks in the body, block breaks are dropped.
void CKladeDoc::DropBlockBreaks(CMedItem* body, CUndoRecord* record) {
    if (body->GetRepX() >= 2) return;
    CMedItemList& items = m_MedMng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!item->IsBreak() || item->GetBreakCtrl() != kBreakBlock) continue;
        CMedItem* copy = m_MedMng.CreateCopyItem(item, 0);
        if (copy == nullptr) continue;
        CMedGroup* part = m_MedMng.SearchGroup(item);
        m_UndoMng.AddMedItemPart(item, part, record, FALSE);
        m_UndoMng.AddMedItemPart(copy, part, record, TRUE);
        item->SetBreak(0);
    }
}

void CKladeDoc::EditItemProperty(CMedItem* item, BOOL fromTree) {
    if (item == nullptr) return;
    BOOL addonPage = FALSE;
    if (item->GetKind() == MEDKIND_REC) {
        auto* rec = dynamic_cast<CMedItemRec*>(item);
        // An add-on whose bar code is not found stays a record item.
        if (rec && rec->IsAddon())
            if (CMedItem* bar = m_MedMng.SearchBarcode(item)) {
                item = bar;
                addonPage = TRUE;
            }
    }
    const BOOL defined = item->IsDefItem();
    CMedGroup* part = m_MedMng.SearchGroup(item);
    CRect oldRect(0, 0, 0, 0);
    CRect editRect(0, 0, 0, 0);
    CRect partRect;
    if (defined && part && m_MedMng.GetPartRect(part, partRect)) {
        m_MedMng.GetItmRect(item, oldRect, 1);
        oldRect.OffsetRect(partRect.TopLeft());
        editRect = CRect(partRect.left, partRect.top, GetEditSize().cx,
                         partRect.top + static_cast<int>(part->GetHeight()));
    }
    CMedItem* copy = m_MedMng.CreateCopyItem(item, 0);
    if (copy == nullptr) return;
    CMedItemList shares;
    if (item->GetShareItem()) m_MedMng.SearchShareItem(item->GetItemName(), shares);
    CMedItemBar* bar = BarOf(item);
    CMedItem* oldAddon = bar ? bar->GetAddonItem() : nullptr;
    CMedItem* oldAddonCopy = nullptr;
    if (oldAddon) {
        oldAddonCopy = m_MedMng.CreateCopyItem(oldAddon, 0);
        if (oldAddonCopy == nullptr) {
            delete copy;
            return;
        }
    }
    const BOOL body = m_MedMng.IsBodyRgrp(item);
    CDenData* den = m_MedMng.GetDenData();
    const short startBefore = body && den ? static_cast<short>(den->m_strpos) : 0;

    const int result = ItemPropertyDlg(item, addonPage, editRect, part);
    if (result != 1) {
        delete copy;
        delete oldAddonCopy;
        if (defined) UpdateAllViews(nullptr, HINT_MEDITEM, item);
        if (defined && !fromTree) UpdateAllViews(nullptr, HINT_TRACKITEM, item);
        return;
    }
    if (item->IsText()) {
        CMedItemList measured;
        measured.AddTail(item);
        UpdateAllViews(nullptr, HINT_ITEMTEXTFRAME, &measured);
    }
    if (defined) {
        if (CMedItemGrp* root = m_MedMng.GetMngGroupItem()->GetRootGroup(item))
            m_MedMng.GetMngGroupItem()->ResetGroupInfo(root);
        CRectHint hint(oldRect);
        UpdateAllViews(nullptr, HINT_RECT, &hint);
        UpdateAllViews(nullptr, HINT_MEDITEM, item);
    }
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) {
        delete copy;
        delete oldAddonCopy;
        SetTool(45);
        return;
    }
    record->SetKind(UNDO_PROPERTY, m_MedMng.GetEditMode());
    m_UndoMng.AddMedItemPart(item, part, record, FALSE);
    m_UndoMng.AddMedItemPart(copy, part, record, TRUE);
    ApplyItemProperty(item, copy, record, &shares);
    if (bar)
        RecordAddon(bar, oldAddon, oldAddonCopy, record);
    else
        delete oldAddonCopy;
    if (body) {
        record->m_nBodyStartAfter = den ? static_cast<short>(den->m_strpos) : 0;
        record->m_nBodyStartBefore = startBefore;
        DropBlockBreaks(item, record);
    }
    m_UndoMng.AddUndo(record, TRUE);
    if (defined && part) {
        part->DelItem(item);
        part->AddItem(item, 0);
    }
    const BOOL group = item->GetRectype() == RECTYPE_GROUP;
    if (fromTree) {
        if (group) UpdateAllViews(nullptr, HINT_VIEWALL);
    } else {
        UpdateAllViews(nullptr, group ? HINT_ALL : HINT_TREE);
    }
    UpdateToolBars();
    if (defined && !fromTree) UpdateAllViews(nullptr, HINT_TRACKITEM, item);
}

// The properties of what is selected: one form item, one overlay object or
// one partition line; anything else opens the definition's properties.
void CKladeDoc::OnSelectionProperty() {
    ResetEditState(4);
    switch (GetSelectKind(FALSE)) {
    case 1: EditItemProperty(m_MedMng.GetSelectList().GetHead(), FALSE); break;
    case 2: EditOvdProperty(m_OvdMng.SelectItemList.GetHead()); break;
    case 4: EditOvdProperty(m_MedMng.GetSelectGraphList().GetHead()); break;
    default:
        ClearSelect(1);
        EditDocProperties();
        break;
    }
}

void CKladeDoc::OnUpdateSelectionProperty(CCmdUI* pCmdUI) {
    const int kind = GetSelectKind(TRUE);
    pCmdUI->Enable((kind == 0 || kind == 1 || kind == 2 || kind == 4) && !m_bInPreview &&
                   GetSelectState(1) != 1);
}
