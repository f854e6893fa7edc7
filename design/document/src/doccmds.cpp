// Commands of the form document that act on the form as a whole or on the
// selection without the mouse: the four format dialogs, the colour palettes,
// hiding every partition, attribute inheritance, the break-item list, the
// colour-split display, the layout editor, and the block and page choice.
#include "dlgbreak.h"
#include "dochost.h"
#include "kladedoc.h"
#include "medgroup.h"
#include "meditem.h"
#include "ovdline.h"
#include "plat/winapp.h"
#include "posmng.h"
#include "undokinds.h"

namespace {

constexpr UINT kFirstBlockId = 32915;

}  // namespace

// --- the format dialogs ----------------------------------------------------------------------------

// The changed form items back into their partitions and selected, each
// beside the copy taken before the change.
void CKladeDoc::RecordItemFormats(CUndoRecord* record, CMedItemList& changed, CMedItemList& before) {
    POSITION c = changed.GetHeadPosition(), p = before.GetHeadPosition();
    while (c && p) {
        CMedItem* item = changed.GetNext(c);
        CMedItem* copy = before.GetNext(p);
        CMedGroup* part = m_MedMng.SearchGroup(item);
        m_UndoMng.AddMedItemPart(item, part, record, FALSE);
        m_UndoMng.AddMedItemPart(copy, part, record, TRUE);
        if (part) {
            // Taken out and added again: the partition sorts its items anew.
            part->DelItem(item);
            part->AddItem(item, 0);
        }
        m_MedMng.AddMedItemSelect(item);
    }
}

void CKladeDoc::RecordOvdFormats(CUndoRecord* record, CManageOvdItm::OvdList& changed,
                                 CManageOvdItm::OvdList& before) {
    POSITION c = changed.GetHeadPosition(), p = before.GetHeadPosition();
    while (c && p) {
        COvdItem* object = changed.GetNext(c);
        record->AddToList18(object);
        record->AddToList19(before.GetNext(p));
        m_OvdMng.AddOvdItemSelect(object);
    }
}

void CKladeDoc::RecordLineFormats(CUndoRecord* record, CGraphItemList& changed, CGraphItemList& before) {
    POSITION c = changed.GetHeadPosition(), p = before.GetHeadPosition();
    while (c && p) {
        COvdItemGraph* line = changed.GetNext(c);
        CMedGroup* part = m_MedMng.SearchGroup(line);
        record->AddToList21Part(line, part);
        record->AddToList22Part(before.GetNext(p), part);
        m_MedMng.AddGraphItemSelect(line);
    }
}

// A record of the kind after a dialog that changed something; none (the
// changes stay, unrecorded) when memory runs out.
CUndoRecord* CKladeDoc::NewFormatRecord(int kind) {
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return nullptr;
    record->SetKind(kind, m_MedMng.GetEditMode());
    ClearSelect(1);
    return record;
}

void CKladeDoc::PushFormatRecord(CUndoRecord* record) {
    m_UndoMng.AddUndo(record, TRUE);
    UpdateToolBars();
}

void CKladeDoc::OnItemFontDlg() {
    ResetEditState(1);
    CRect rect;
    GetSelectRect(&rect, TRUE);
    CMedItemList changed, before;
    if (!m_MedMng.FieldFontDlg(&changed, &before, GetUnitCode(), m_nBaseBottom, m_OvdMng.GetOvdType() != 0))
        return;
    CUndoRecord* record = NewFormatRecord(UNDO_ITEMFONT);
    if (record == nullptr) return;
    RecordItemFormats(record, changed, before);
    PushFormatRecord(record);
    CRectHint hint(rect);
    UpdateAllViews(nullptr, HINT_RECT, &hint);
    UpdateAllViews(nullptr, HINT_ITEMTEXTFRAME, &record->m_list0);
    m_MedMng.GetMngGroupItem()->ResetGroupInfo();
    UpdateAllViews(nullptr, HINT_TREE);
    UpdateAllViews(nullptr, HINT_SELECTFRAME);
}

void CKladeDoc::OnOvdFontDlg() {
    ResetEditState(1);
    CRect rect;
    GetSelectRect(&rect, TRUE);
    CManageOvdItm::OvdList changed, before;
    if (!m_OvdMng.OverlayFontDlg(&changed, &before, GetUnitCode())) return;
    CUndoRecord* record = NewFormatRecord(UNDO_OVDFONT);
    if (record == nullptr) return;
    RecordOvdFormats(record, changed, before);
    PushFormatRecord(record);
    CRectHint hint(rect);
    UpdateAllViews(nullptr, HINT_RECT, &hint);
    UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &record->m_list18);
    m_OvdMng.GroupMng.ResetGroupInfo();
    UpdateAllViews(nullptr, HINT_SELECTFRAME);
}

void CKladeDoc::OnOvdDrawDlg() {
    ResetEditState(1);
    UpdateAllViews(nullptr, HINT_SELECTION);
    CManageOvdItm::OvdList changed, before;
    if (!m_OvdMng.DrawObjectDlg(&changed, &before, GetUnitCode(), &m_RegData)) return;
    CUndoRecord* record = NewFormatRecord(UNDO_DRAWFORMAT);
    if (record == nullptr) return;
    RecordOvdFormats(record, changed, before);
    PushFormatRecord(record);
    m_OvdMng.GroupMng.ResetGroupInfo();
    UpdateAllViews(nullptr, HINT_SELECTFRAME);
}

void CKladeDoc::OnLineDrawDlg() {
    ResetEditState(1);
    UpdateAllViews(nullptr, HINT_SELECTION);
    CGraphItemList changed, before;
    if (!m_MedMng.DrawObjectDlg(&changed, &before, GetUnitCode(), &m_RegData)) return;
    CUndoRecord* record = NewFormatRecord(UNDO_DRAWFORMAT);
    if (record == nullptr) return;
    RecordLineFormats(record, changed, before);
    PushFormatRecord(record);
    m_MedMng.GetMngGroupItem()->ResetGroupInfo();
    UpdateAllViews(nullptr, HINT_SELECTFRAME);
}

// --- colour palettes: no undo step ---------------------------------------------------------------

void CKladeDoc::PaletteChanged() {
    SetModifiedFlag(TRUE);
    UpdateToolBars();
    UpdateAllViews(nullptr, HINT_VIEWALL);
}

void CKladeDoc::OnItemPalette() {
    if (m_MedMng.CustomColorDlg()) PaletteChanged();
}

void CKladeDoc::OnOvdPalette() {
    if (m_OvdMng.CustomColorDlg()) PaletteChanged();
}

// --- partitions and display ------------------------------------------------------------------------

// In the "Preview" tab hiding is one undo step of the page placement.
void CKladeDoc::OnHideAllPartitions() {
    ResetEditState(2);
    CUndoRecord* record = nullptr;
    if (m_MedMng.GetEditMode() == 3) {
        record = m_UndoMng.NewRecord();
        if (record == nullptr) return;
        CPosMng* pos = m_MedMng.GetPosMng();
        const BYTE view = pos->GetCurrentView();
        if (pos->Rec(view)) record->SetPosView(view);
    }
    m_MedMng.HideAllGroup();
    UpdatePagePos(TRUE);
    if (record) {
        record->SetKind(UNDO_PARTDISPLAY, m_MedMng.GetEditMode());
        m_UndoMng.AddUndo(record, TRUE);
    }
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKladeDoc::OnSucceedAttribute() {
    ResetEditState(2);
    SetSucceedAttribute(GetSucceedAttribute() ? 0 : 1);
}

// The break items in the order of the item list; of shared items only the
// source of the share.
void CKladeDoc::CollectBreakItems(CMedItemList& items) {
    CMedItemList& all = m_MedMng.GetItemList();
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CMedItem* item = all.GetNext(pos);
        if (item->IsBreak() && (item->GetShareItem() == 0 || item->GetShareOrg() != 0)) items.AddTail(item);
    }
}

void CKladeDoc::OnBreakList() {
    CMedItemList items;
    CollectBreakItems(items);
    CDlgBreakList dialog(AfxGetMainWnd());
    dialog.SetItemList(&items);
    dialog.DoModal();
}

// The option colours split form items and overlay objects apart.
void CKladeDoc::OnColorSplit() {
    ResetEditState(2);
    const CDocOptions* options = nullptr;
    if (CKladeDocHost* host = GetKladeDocHost()) options = host->GetDocOptions();
    const CDocOptions none;
    if (options == nullptr) options = &none;
    if (!m_bColorSplit) {
        m_bColorSplit = TRUE;
        m_MedMng.SetColorFlg(options->MedChangeColorCheck ? 1 : 0);
        if (options->MedChangeColorCheck) m_MedMng.SetDrawcolor(options->MedChangeColor);
        m_OvdMng.SetColorFlg(options->OvdChangeColorCheck ? 1 : 0);
        if (options->OvdChangeColorCheck) m_OvdMng.SetDrawcolor(options->OvdChangeColor);
    } else {
        m_bColorSplit = FALSE;
        m_MedMng.SetColorFlg(0);
        m_OvdMng.SetColorFlg(0);
    }
    UpdateAllViews(nullptr, HINT_VIEWALL);
}

// --- page placement --------------------------------------------------------------------------------

void CKladeDoc::OnLayoutEditor() {
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return;
    CPosMng* pos = m_MedMng.GetPosMng();
    if (!pos->Rec(4)) {
        m_UndoMng.FreeRecord(record, FALSE);
        return;
    }
    record->SetPosView(4);
    if (pos->EditList(&m_MedMng.GetGroupList(), POSMODE_CURRENT)) {
        record->SetKind(UNDO_LAYOUTEDIT, m_MedMng.GetEditMode());
        m_UndoMng.AddUndo(record, TRUE);
        UpdateStatusText();
        UpdateAllViews(nullptr, HINT_ALL);
    } else {
        m_UndoMng.FreeRecord(record, FALSE);
        pos->RecCancel(4, 0);
    }
}

// Block b of the ids from 32915; nothing on a form without blocks, for a
// block it lacks or for the current block.
void CKladeDoc::OnChooseBlock(UINT nID) {
    const int block = static_cast<int>(nID - kFirstBlockId);
    CBlockInfo* info = m_MedMng.GetBlockInfo();
    CPosMng* pos = m_MedMng.GetPosMng();
    if (!info->IsBlock() || block >= info->GetBlockCnt() || block == pos->GetCurrentBlock()) return;
    pos->SetCurrentBlock(block);
    if (m_MedMng.GetEditMode() == 3) pos->SetCurrentPos(nullptr, POSMODE_CURRENT);
    UpdateAllViews(nullptr, HINT_VIEWALL);
}

// Pages count from 1.
void CKladeDoc::GoToPage(int step) {
    CPosMng* pos = m_MedMng.GetPosMng();
    const int page = pos->GetCurrentPage(POSMODE_CURRENT) + step;
    if (page < 1 || (step > 0 && page > pos->GetMaxPage(POSMODE_CURRENT))) return;
    pos->SetCurrentPage(page, POSMODE_CURRENT);
    pos->SetCurrentPos(nullptr, POSMODE_CURRENT);
    UpdateStatusText();
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKladeDoc::OnPrevPage() { GoToPage(-1); }

void CKladeDoc::OnNextPage() { GoToPage(1); }
