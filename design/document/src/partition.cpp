// The form document: partitions inserted, edited and deleted, each one undo
// step (kinds 31, 35 and 32).
//
// Every step makes its undo record before it changes the form, so that a
// record that cannot be had leaves the form as it was.
#include <array>

#include "cmnmessage.h"
#include "cmnsettings.h"
#include "dlginsertpart.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "undokinds.h"

namespace {

constexpr int kMaxPartitions = 999;
// A summary-table form holds at most its 135 named partitions.
constexpr int kMaxSummaryPartitions = 135;
constexpr long kLeastFreeHeight = 60;
constexpr int kSummaryFormat = 5;
constexpr BYTE kPartControlHeader = 3;
constexpr BYTE kPartControlFooter = 5;

// The 136 partition names of a summary-table form in print order.
const std::array<CString, 136>& NameOrder() {
    static const std::array<CString, 136> names = [] {
        std::array<CString, 136> n;
        int i = 0;
        n[i++] = "RH";
        n[i++] = "PH";
        for (int k = 1; k <= 16; ++k) n[i++].Format("CH%d", k);
        n[i++] = "DE";
        for (int k = 1; k <= 99; ++k) n[i++].Format("DE%d", k);
        for (int k = 16; k >= 1; --k) n[i++].Format("CF%d", k);
        n[i++] = "PF";
        n[i++] = "RF";
        return n;
    }();
    return names;
}

}  // namespace

// The partition after which a summary partition goes: the nearest one
// before it in the name order that the form has. A name outside the order
// goes to the end.
CMedGroup* CKladeDoc::FindPartitionPlace(const CString& name, BOOL& toTail) {
    const auto& order = NameOrder();
    toTail = FALSE;
    int index = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        if (order[i] == name) {
            index = i;
            break;
        }
    if (index < 0) {
        toTail = TRUE;
        return nullptr;
    }
    CMedGroupList& parts = m_MedMng.GetGroupList();
    for (int j = index; j >= 0; --j)
        for (POSITION pos = parts.GetHeadPosition(); pos;) {
            CMedGroup* part = parts.GetNext(pos);
            if (part->GetName() == order[j]) return part;
        }
    return nullptr;
}

CMedGroup* CKladeDoc::InsertPartition(int kind, CString name) {
    if (m_MedMng.GetGroupCount() >= kMaxPartitions) {
        frMessageBox(601, 0);
        return nullptr;
    }
    const long freeHeight =
        static_cast<long>(GetEditSize().cy) - static_cast<long>(m_MedMng.CalcGroupHeight());
    if (freeHeight < kLeastFreeHeight) {
        frMessageBox(604, 0);
        return nullptr;
    }
    CMedGroup* part = m_MedMng.CreateNewGroup(&m_RegData);
    if (part == nullptr) return nullptr;
    if (name.IsEmpty() || m_MedMng.SearchGroup(name) != nullptr)
        m_MedMng.SetAutoName(part, &m_RegData, 0, kind);
    else
        part->SetName(name);
    part->GetGrid()->CopyGrid(&m_Grid);
    if (static_cast<long>(part->GetHeight()) > freeHeight) part->SetHeight(static_cast<unsigned>(freeHeight));
    return part;
}

int CKladeDoc::AddPartition(CMedGroup* part, BOOL byNameOrder) {
    BOOL toTail = TRUE;
    CMedGroup* after = byNameOrder ? FindPartitionPlace(part->GetName(), toTail) : nullptr;
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return 0;
    CPosMng* pos = m_MedMng.GetPosMng();
    record->SetShowView(static_cast<BYTE>(pos->GetCurrentView() | 1));
    if (pos->Rec(4)) record->SetPosView(4);
    m_MedMng.InsertMedGroupAfter(part, after, toTail ? 1 : 0);
    pos->AddMedGroup(part);
    pos->ShowGroup(part->GetName(), 1, 1, 1);
    if (m_MedMng.GetEditMode() == 2) pos->ShowGroup(part->GetName(), 1, 0, POSMODE_CURRENT);
    if (m_MedMng.GetEditMode() != 3) UpdatePagePos(TRUE);
    UpdateAllViews(nullptr, HINT_ALL);
    record->SetKind(UNDO_INSERTPART, m_MedMng.GetEditMode());
    record->m_list13.AddTail(part);
    record->AddToList15(m_MedMng.GetPrevMedGroup(part));
    m_UndoMng.AddUndo(record, TRUE);
    return 1;
}

void CKladeDoc::InsertPartitionByKind() {
    ResetEditState(2);
    CDlgInsertPart dialog;
    dialog.SetManageMedItm(&m_MedMng);
    if (dialog.DoModal() != IDOK) return;
    const int kind = dialog.GetKind();
    CMedGroup* part = InsertPartition(kind, dialog.GetPartName());
    if (part == nullptr) return;
    part->SetPartKind(static_cast<BYTE>(kind));
    const int paperHeight = GetMedPaperSize().cy;
    switch (kind) {
    case PARTKIND_RH:
        part->SetKind(0);
        part->SetPosInPage(0);
        if (dialog.GetOnePage()) part->SetHeight(static_cast<unsigned>(paperHeight));
        break;
    case PARTKIND_PH:
        part->SetKind(0);
        part->SetPosInPage(0);
        break;
    case PARTKIND_CH:
    case PARTKIND_DE: part->SetKind(1); break;
    case PARTKIND_PF:
        part->SetKind(0);
        part->SetPosInPage(static_cast<unsigned short>(paperHeight - static_cast<int>(part->GetHeight())));
        break;
    default: break;
    }
    part->SetPartKind(static_cast<BYTE>(kind));
    part->SetLumadriveDefault(m_MedMng.IsClassIF(), dialog.GetOnePage());
    if (!AddPartition(part, TRUE)) delete part;
}

void CKladeDoc::OnInsertPartitionCmd() {
    ResetEditState(2);
    if (m_MedMng.GetFormatType() == kSummaryFormat) {
        InsertPartitionByKind();
        return;
    }
    CMedGroup* part = InsertPartition(0, CString());
    if (part && !AddPartition(part, FALSE)) delete part;
}

void CKladeDoc::OnUpdateInsertPartitionCmd(CCmdUI* pCmdUI) {
    const BOOL summary = m_MedMng.GetFormatType() == kSummaryFormat;
    const int count = m_MedMng.GetGroupCount();
    pCmdUI->Enable(m_MedMng.GetEditMode() != 3 && !m_bInPreview && m_MedMng.EnableInsertPart() &&
                   count < kMaxPartitions && (!summary || count < kMaxSummaryPartitions));
    if (summary) pCmdUI->SetText(MyLoadString(57));
}

// --- properties ------------------------------------------------------------------------------------

int CKladeDoc::EditPartProperty(CMedGroup* part) {
    ResetEditState(2);
    if (part == nullptr) return 0;
    const CString oldName = part->GetName();
    CMedGroup* copy = m_MedMng.CreateCopyGroup(part);
    if (copy == nullptr) return 0;
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) {
        delete copy;
        return 0;
    }
    CStringList names;
    m_MedMng.GetGroupNameList(names, part);
    const int paperHeight = GetMedPaperSize().cy;
    const int result = part->PropertyDlg(
        m_MedMng.GetMedColorHead(), m_MedMng.GetEditMode(), &names, paperHeight,
        m_MedMng.GetMinGroupHeight(part),
        static_cast<int>(m_MedMng.GetMaxGroupHeight(part, static_cast<unsigned>(paperHeight))),
        m_MedMng.GetBlockInfo()->IsBlock(), GetUnitCode(), m_MedMng.EnableChgPartName(),
        m_MedMng.EnableChgPartKind(part), m_MedMng.EnableChgPartStrPos(part),
        m_MedMng.EnableSetPrintChgPage(part), m_MedMng.EnableChgPartPrintCtrl(part), nullptr);
    if (result != IDOK) {
        delete copy;
        delete record;
        return 0;
    }
    CPosMng* pos = m_MedMng.GetPosMng();
    record->SetKind(UNDO_PARTPROPERTY, m_MedMng.GetEditMode());
    record->m_list13.AddTail(part);
    record->m_list14.AddTail(copy);
    if (pos->Rec(4)) record->SetPosView(4);
    m_UndoMng.AddUndo(record, TRUE);
    if (part->GetName() != oldName) pos->ChgGroupName(oldName, part->GetName());
    pos->KeepVisibleState_F(part->GetName());
    UpdatePagePos(TRUE);
    UpdateAllViews(nullptr, HINT_VIEWALL);
    return 1;
}

// --- deletion -------------------------------------------------------------------------------------------

// Whether a record item would keep no child once the partition's items are
// gone: the deletion is refused then.
BOOL CKladeDoc::LeavesEmptyRecord(CMedGroup* part) {
    CMedItemList& items = m_MedMng.GetItemList();
    CMedItemList& gone = part->GetItemList();
    for (POSITION pos = items.GetTailPosition(); pos;) {
        CMedItem* item = items.GetPrev(pos);
        if (item->GetRectype() != RECTYPE_GROUP || gone.Find(item) != nullptr) continue;
        CMedItemList family;
        m_MedMng.GetChildMedItemList(family, item, 0);
        int left = 0;
        for (POSITION f = family.GetHeadPosition(); f;) {
            CMedItem* member = family.GetNext(f);
            if (member != item && gone.Find(member) == nullptr) ++left;
        }
        if (left == 0) return TRUE;
    }
    return FALSE;
}

// Items of other partitions lose the control-break name of the deleted
// control header or footer; the copies as they were go to list 12. A copy
// that cannot be made leaves its item as it is.
void CKladeDoc::DropBreakNames(CMedGroup* part, CUndoRecord* record) {
    const BYTE kind = part->GetPartKind();
    if (kind != kPartControlHeader && kind != kPartControlFooter) return;
    const CString name = part->GetName();
    CMedItemList& items = m_MedMng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!item->IsBreak()) continue;
        const BOOL header = item->GetCHName() == name;
        if (!header && item->GetCFName() != name) continue;
        CMedItem* copy = m_MedMng.CreateCopyItem(item, 0);
        if (copy == nullptr) continue;
        if (header) {
            item->SetCHName(CString());
            if (item->GetCFName().IsEmpty()) item->SetBreak(0);
        } else {
            item->SetCFName(CString());
            if (item->GetCHName().IsEmpty()) item->SetBreak(0);
        }
        record->AddToList11(item);
        record->AddToList12(copy);
    }
}

// Shared items whose partners went: one left becomes unshared, several
// without an origin get the first as origin; list 1 and the copies list 3.
void CKladeDoc::RepairShares(CStringList& names, CUndoRecord* record) {
    for (POSITION pos = names.GetTailPosition(); pos;) {
        const CString name = names.GetPrev(pos);
        CMedItemList sharing;
        CMedItem* origin = m_MedMng.SearchShareItem(name, sharing);
        if (sharing.IsEmpty() || (sharing.GetCount() > 1 && origin != nullptr)) continue;
        CMedItem* item = sharing.GetHead();
        CMedItem* copy = m_MedMng.CreateCopyItem(item, 0);
        if (copy == nullptr) continue;
        if (sharing.GetCount() == 1) {
            item->SetShareItem(0);
            item->SetShareOrg(0);
        } else {
            item->SetShareOrg(1);
        }
        record->AddToList1(item);
        record->AddToList3(copy);
    }
}

int CKladeDoc::DeletePartition(CMedGroup* part) {
    if (part == nullptr) return 0;
    if (LeavesEmptyRecord(part)) {
        frMessageBox(1701, 0);
        return 0;
    }
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return 0;
    CMedGroup* before = m_MedMng.GetPrevMedGroup(part);
    CMngGroupItem* grouping = m_MedMng.GetMngGroupItem();
    m_MedMng.ClearSelect();
    m_MedMng.ClearGraphSelect();
    grouping->RecStart();
    for (POSITION pos = part->GetItemList().GetHeadPosition(); pos;)
        m_MedMng.AddMedItemSelect(part->GetItemList().GetNext(pos));
    for (POSITION pos = part->GetGraphItemList().GetHeadPosition(); pos;)
        m_MedMng.AddGraphItemSelect(part->GetGraphItemList().GetNext(pos));
    m_MedMng.ReleaseGroupItem(1, nullptr, nullptr);
    m_MedMng.UpdateStateSelect();
    m_MedMng.ClearSelect();
    m_MedMng.ClearGraphSelect();
    m_MedMng.DelMedGroup(part);

    record->SetKind(UNDO_DELETEPART, m_MedMng.GetEditMode());
    record->m_list13.AddTail(part);
    record->AddToList15(before);
    CPosMng* pos = m_MedMng.GetPosMng();
    const CString name = part->GetName();
    BYTE layout = 0;
    if (pos->Find(name, static_cast<POSITION>(nullptr), 1)) layout |= 1;
    if (pos->Find(name, static_cast<POSITION>(nullptr), 2)) layout |= 2;
    record->SetShowView(layout);
    if (pos->Rec(4)) record->SetPosView(4);
    pos->DelMedGroup(part);
    UpdatePagePos(TRUE);

    CStringList shared;
    for (POSITION at = part->GetItemList().GetHeadPosition(); at;) {
        CMedItem* item = part->GetItemList().GetNext(at);
        record->AddToList4(m_MedMng.GetPrevMedItem(item));
        if (item->GetShareItem() && shared.Find(item->GetItemName()) == nullptr)
            shared.AddTail(item->GetItemName());
        m_MedMng.DelMedItemList(item);
        m_MedMng.DelMedItemSelect(item);
        if (item->GetKind() != MEDKIND_BAR) continue;
        auto* bar = dynamic_cast<CMedItemBar*>(item);
        CMedItem* addon = bar ? bar->GetAddonItem() : nullptr;
        CMedItem* addonBefore = nullptr;
        if (addon) {
            addonBefore = m_MedMng.GetPrevMedItem(addon);
            m_MedMng.DelMedItemList(addon);
        }
        record->AddToList9(addon);
        record->AddToList10(addonBefore);
    }
    DropBreakNames(part, record);
    RepairShares(shared, record);
    if (grouping->IsModify()) {
        grouping->RecStop();
        record->SetMedGroupUndo(TRUE);
    } else {
        grouping->RecCancel();
    }
    m_UndoMng.AddUndo(record, TRUE);
    UpdateAllViews(nullptr, HINT_VIEWALL);
    return 1;
}
