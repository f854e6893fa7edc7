// The form document: the property sheet of one overlay object or partition
// line (undo kind 11), and the form's ID and postal-code items inserted,
// changed or deleted in their special partitions (undo kinds 40 and 41).
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "kladedoc.h"
#include "medgroup.h"
#include "meditem.h"
#include "ovdline.h"
#include "propertydata.h"
#include "propertydataovd.h"
#include "undokinds.h"

namespace {

// The actions of the composite item's sheet; a sheet closed without OK is 3.
constexpr int kSpDelete = 0;
constexpr int kSpInsert = 1;
constexpr int kSpChange = 2;
constexpr int kSpCancel = 3;
constexpr BYTE kTypeId = 0x28;
constexpr BYTE kTypeZip = 0x26;

}  // namespace

void CKladeDoc::EditOvdProperty(COvdItem* ovd) {
    if (ovd == nullptr || ovd->GetLockMode() != 0) return;
    auto* line = ovd->GetFloat() ? dynamic_cast<COvdItemGraph*>(ovd) : nullptr;
    CMedGroup* part = line ? m_MedMng.SearchGroup(line) : nullptr;
    if (part == nullptr) line = nullptr;
    CPoint offset(0, 0);
    CRect partRect;
    if (line && m_MedMng.GetPartRect(part, partRect)) offset = partRect.TopLeft();
    const CRect oldRect = ovd->GetDspRect(1, offset);
    COvdItem* copy = m_OvdMng.CreateCopyItem(ovd);
    if (copy == nullptr) return;

    CPropertyDataOvd data;
    data.SetUnit(GetUnitCode());
    const CSize edit = GetEditSize();
    if (line && !m_MedMng.EnableFloatLineOverPart())
        data.SetCheckRect(CRect(0, 0, edit.cx, static_cast<int>(part->GetHeight())));
    else
        data.SetCheckRect(CRect(0, 0, edit.cx, edit.cy));
    const BOOL text = ovd->GetCelKind() == 2;
    if (text) data.SetChkULine(m_OvdMng.GetUlineMode() == 1 ? 1 : 0);
    if (ovd->PropertyDlg(&data) != 1) {
        delete copy;
        UpdateAllViews(nullptr, HINT_OVDITEM, ovd);
        UpdateAllViews(nullptr, HINT_TRACKOVD, ovd);
        return;
    }
    if (m_nSucceedAttribute) {
        // Partition lines and overlay figures keep initial values apart.
        if (text)
            m_RegData.CopyPpDataOvdStr(&data, 0);
        else
            m_RegData.CopyPpDataOvdGraph(&data, ovd->GetFloat(), 0, 0);
    }
    if (text) {
        CManageOvdItm::OvdList measured;
        measured.AddTail(ovd);
        UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &measured);
    }
    CRectHint hint(oldRect);
    UpdateAllViews(nullptr, HINT_RECT, &hint);
    UpdateAllViews(nullptr, HINT_OVDITEM, ovd);
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) {
        delete copy;
        SetTool(45);
        return;
    }
    record->SetKind(UNDO_PROPERTY, m_MedMng.GetEditMode());
    if (line) {
        m_UndoMng.AddGraphItemPart(line, part, record, FALSE);
        m_UndoMng.AddGraphItemPart(static_cast<COvdItemGraph*>(copy), part, record, TRUE);
    } else {
        record->AddToList18(ovd);
        record->AddToList19(copy);
    }
    m_UndoMng.AddUndo(record, TRUE);
    UpdateToolBars();
    UpdateAllViews(nullptr, HINT_TRACKOVD, ovd);
}

void CKladeDoc::CreateCompositeItem(CMedGroup* special, int kind) {
    ResetEditState(2);
    CMedItem* item = nullptr;
    CMedGroup* part = special;
    CMedItem* itemCopy = nullptr;
    CMedGroup* partCopy = nullptr;
    const BOOL created = special == nullptr;
    if (created) {
        item = m_MedMng.CreateNewItem(13, 0, &m_RegData, 0, 0);
        if (item == nullptr) return;
        part = m_MedMng.CreateGroup();
        if (part == nullptr) {
            delete item;
            return;
        }
        item->SetType(kind == UNDO_IDITEM ? kTypeId : kTypeZip);
        m_MedMng.SetAutoName(item, &m_RegData, 0);
        m_MedMng.SetAutoName(part, &m_RegData, 1, 0);
        part->AddItem(item, 0);
    } else {
        if (special->GetItemList().IsEmpty()) return;
        item = special->GetItemList().GetHead();
        partCopy = m_MedMng.CreateCopyGroup(special);
        itemCopy = m_MedMng.CreateCopyItem(item, 0);
        if (partCopy == nullptr || itemCopy == nullptr) {
            delete partCopy;
            delete itemCopy;
            return;
        }
    }
    // What is freed when the step ends without a change: the new objects,
    // or the copies of the existing ones.
    auto dropAll = [&] {
        if (created) {
            part->DelItem(item);
            delete item;
            delete part;
        }
        delete itemCopy;
        delete partCopy;
    };

    CPropertyData data;
    CStringList itemNames;
    CStringList partNames;
    FillItemData(data, item, itemNames);
    m_MedMng.GetGroupNameList(partNames, part);
    data.SetGrpNameList(&partNames);
    data.SetGrpName(part->GetName());
    data.SetSpAction(created ? kSpInsert : kSpChange);
    item->SetAllItemCnt(static_cast<WORD>(m_MedMng.GetItemCount(0)));
    const int action = item->PropertyDlg(&data) == 1 ? data.GetSpAction() : kSpCancel;
    if (action == kSpCancel || (created && action != kSpInsert) || (!created && action == kSpInsert)) {
        dropAll();
        return;
    }
    if (action == kSpDelete && item->GetParent()) {
        CMedItemList family;
        m_MedMng.GetChildMedItemList(family, item->GetParent(), 0);
        if (family.GetCount() <= 2) {
            frMessageBox(1701, 0);
            dropAll();
            return;
        }
    }
    // The inserted item must find room in the form's item list.
    if (action == kSpInsert && m_MedMng.InsertMedItemListAfter(item, nullptr, 1) == MEDINSERT_REFUSED) {
        frMessageBox(1500, 0);
        dropAll();
        return;
    }
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) {
        if (action == kSpInsert) m_MedMng.DelMedItemList(item);
        dropAll();
        return;
    }
    part->SetName(data.GetGrpName());
    record->SetKind(kind, m_MedMng.GetEditMode());
    switch (action) {
    case kSpInsert:
        if (kind == UNDO_IDITEM)
            m_MedMng.SetIdGrp(part);
        else
            m_MedMng.SetZipGrp(part);
        record->AddToList0Part(item, part);
        record->AddToList4(m_MedMng.GetPrevMedItem(item));
        break;
    case kSpChange:
        record->AddToList0Part(item, part);
        record->AddToList2(itemCopy);
        record->m_list7.AddTail(partCopy);
        itemCopy = nullptr;
        partCopy = nullptr;
        break;
    default:  // delete
        if (kind == UNDO_IDITEM)
            m_MedMng.SetIdGrp(nullptr);
        else
            m_MedMng.SetZipGrp(nullptr);
        record->AddToList4(m_MedMng.GetPrevMedItem(item));
        m_MedMng.DelMedItemList(item);
        record->AddToList2(item);
        record->m_list7.AddTail(part);
        break;
    }
    delete itemCopy;
    delete partCopy;
    m_UndoMng.AddUndo(record, TRUE);
    UpdateAllViews(nullptr, HINT_TREE);
}

void CKladeDoc::OnInsertIdItem() { CreateCompositeItem(m_MedMng.GetIdGrp(), UNDO_IDITEM); }

void CKladeDoc::OnInsertZipItem() { CreateCompositeItem(m_MedMng.GetZipGrp(), UNDO_ZIPITEM); }

void CKladeDoc::OnUpdateInsertIdItem(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_MedMng.GetEditMode() != 3 && !m_bInPreview && m_MedMng.EnableInsertId());
    pCmdUI->SetText(MyLoadString(m_MedMng.GetIdGrp() ? 51 : 50));
}

void CKladeDoc::OnUpdateInsertZipItem(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_MedMng.GetEditMode() != 3 && !m_bInPreview && m_MedMng.EnableInsertZip());
    pCmdUI->SetText(MyLoadString(m_MedMng.GetZipGrp() ? 53 : 52));
}
