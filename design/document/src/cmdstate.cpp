// The enable, check and text rules of the form document's commands that no
// other file owns: the format dialogs and palettes, the overlay pattern,
// rounding and hatch, zoom, partition display, inheritance, break list,
// colour split, layout editor, pages, the block menu and the five
// status-bar panes.
#include "cmnmessage.h"
#include "dochost.h"
#include "kladedoc.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "ovdtext.h"
#include "plat/menu.h"
#include "posmng.h"

namespace {

constexpr UINT kFirstBlockId = 32915;
constexpr int kBlockIds = 10;  // 32915 up to 32924
constexpr int kRoundTool = 44;
constexpr int kOcrBKind = 10;

BOOL StatusBarBlank() {
    CKladeDocHost* host = GetKladeDocHost();
    return host && host->IsStatusBarBlank();
}

BOOL HasCelKind(CManageOvdItm::OvdList& objects, int cel) {
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        if (objects.GetNext(pos)->GetCelKind() == cel) return TRUE;
    return FALSE;
}

}  // namespace

// --- format dialogs and palettes ----------------------------------------------------------------

void CKladeDoc::OnUpdateItemFontDlg(CCmdUI* pCmdUI) {
    CMedItemList& items = m_MedMng.GetSelectList();
    const int kind = GetSelectKind(TRUE);
    BOOL text = FALSE;
    for (POSITION pos = items.GetHeadPosition(); pos && !text;) {
        CMedItem* item = items.GetNext(pos);
        text = item->IsText() && item->GetKind() != kOcrBKind;
    }
    pCmdUI->Enable(!m_bInPreview && !items.IsEmpty() && m_MedMng.GetStateMedSelect(1) < 1 &&
                   (kind == 3 || kind == 5 || kind == 8) && text);
}

// 32818 texts (cell kind 2), 32819 figures (cell kind 1).
void CKladeDoc::OnUpdateOvdFormatDlg(CCmdUI* pCmdUI) {
    CManageOvdItm::OvdList& objects = m_OvdMng.SelectItemList;
    const int kind = GetSelectKind(TRUE);
    pCmdUI->Enable(!m_bInPreview && !objects.IsEmpty() && m_OvdMng.GetStateOvdSelect(1) < 1 &&
                   (kind == 3 || kind == 6) && HasCelKind(objects, pCmdUI->m_nID == 32818 ? 2 : 1));
}

void CKladeDoc::OnUpdateLineDrawDlg(CCmdUI* pCmdUI) {
    const int kind = GetSelectKind(TRUE);
    pCmdUI->Enable(!m_bInPreview && !m_MedMng.GetSelectGraphList().IsEmpty() &&
                   m_MedMng.GetStateGraphSelect(1) < 1 && (kind == 3 || kind == 7 || kind == 8));
}

void CKladeDoc::OnUpdateNotPrinting(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bInPreview); }

void CKladeDoc::OnUpdateOvdPalette(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bInPreview && m_OvdMng.GetOvdType() == 0);
}

void CKladeDoc::OnUpdateRoundCorner(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bInPreview);
    pCmdUI->SetCheck(m_nTool == kRoundTool);
}

// Under a printer overlay type a form document cannot hatch form objects
// and overlay objects in one go.
void CKladeDoc::OnUpdateHatch(CCmdUI* pCmdUI) {
    const BOOL formRoots =
        !m_MedMng.GetSelectRootList().IsEmpty() || !m_MedMng.GetSelectGraphRootList().IsEmpty();
    const BOOL mixed = formRoots && !m_OvdMng.SelectRootList.IsEmpty();
    pCmdUI->Enable(!m_bInPreview && !(m_OvdMng.GetOvdType() != 0 && IsMedDoc() && mixed));
    pCmdUI->SetCheck(0);
}

void CKladeDoc::OnUpdateZoom(CCmdUI* pCmdUI) {
    int percent = 0;
    switch (pCmdUI->m_nID) {
    case 33771: percent = 200; break;
    case 32772: percent = 150; break;
    case 32773: percent = 100; break;
    case 32774: percent = 75; break;
    case 32775: percent = 50; break;
    case 32776: percent = 30; break;
    default: return;
    }
    pCmdUI->SetCheck(m_nZoom == percent);
}

// --- partitions, inheritance, breaks, colour split ---------------------------------------------

void CKladeDoc::OnUpdateHideAllPartitions(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bInPreview && m_MedMng.EnableDspPart() &&
                   m_MedMng.GetPosMng()->GetOutInfoHeadPosition(-2, POSMODE_CURRENT) != nullptr);
}

void CKladeDoc::OnUpdateSucceedAttribute(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bInPreview);
    pCmdUI->SetCheck(m_nSucceedAttribute != 0);
}

void CKladeDoc::OnUpdateBreakList(CCmdUI* pCmdUI) {
    const int format = m_MedMng.GetFormatType();
    pCmdUI->Enable(!m_bInPreview && (format == 5 || format == 2) && m_MedMng.IsClassIF());
}

void CKladeDoc::OnUpdateColorSplit(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bInPreview);
    pCmdUI->SetCheck(m_bColorSplit);
}

// --- the "Preview" tab: layout editor and pages ------------------------------------------------

BOOL CKladeDoc::IsPreviewTab() { return IsMedDoc() && m_MedMng.GetEditMode() == 3; }

void CKladeDoc::OnUpdateLayoutEditor(CCmdUI* pCmdUI) { pCmdUI->Enable(IsPreviewTab()); }

void CKladeDoc::OnUpdatePrevPage(CCmdUI* pCmdUI) {
    CPosMng* pos = m_MedMng.GetPosMng();
    pCmdUI->Enable(IsPreviewTab() && pos->GetErrCode(POSMODE_CURRENT) == 0 &&
                   pos->GetCurrentPage(POSMODE_CURRENT) > 1);
}

void CKladeDoc::OnUpdateNextPage(CCmdUI* pCmdUI) {
    CPosMng* pos = m_MedMng.GetPosMng();
    pCmdUI->Enable(IsPreviewTab() && pos->GetErrCode(POSMODE_CURRENT) == 0 &&
                   pos->GetCurrentPage(POSMODE_CURRENT) != pos->GetMaxPage(POSMODE_CURRENT));
}

// --- the block menu ----------------------------------------------------------------------------

// The menu holds one item per block of the form: 32915 stands for block 1
// of any form, and the items after it are deleted or appended as the
// block count asks whenever the menu opens.
void CKladeDoc::OnUpdateBlock(CCmdUI* pCmdUI) {
    if (pCmdUI->m_pSubMenu != nullptr) return;
    CBlockInfo* info = m_MedMng.GetBlockInfo();
    int count = 0, current = 0;
    if (info->IsBlock()) {
        count = info->GetBlockCnt();
        current = m_MedMng.GetPosMng()->GetCurrentBlock();
    }
    const int block = static_cast<int>(pCmdUI->m_nID - kFirstBlockId);
    if (block == 0) {
        if (CMenu* menu = pCmdUI->m_pMenu) RebuildBlockMenu(menu, count);
        CString text;
        if (count == 0) {
            text = MyLoadString(559);
        } else {
            text.Format(MyLoadString(558), 1, 1);
        }
        pCmdUI->SetText(text);
        pCmdUI->Enable(count != 0);
    }
    pCmdUI->SetCheck(block == current);
}

void CKladeDoc::RebuildBlockMenu(CMenu* menu, int count) {
    for (int i = 1; i < kBlockIds; ++i) {
        const UINT id = kFirstBlockId + static_cast<UINT>(i);
        const BOOL present = menu->GetMenuState(id, MF_BYCOMMAND) != static_cast<UINT>(-1);
        if (present && count <= i) {
            menu->DeleteMenu(id, MF_BYCOMMAND);
        } else if (!present && count > i) {
            CString text;
            text.Format(MyLoadString(558), i + 1, i + 1);
            menu->InsertMenu(static_cast<UINT>(-1), MF_BYPOSITION, id, text);
        }
    }
}

// --- the status-bar panes ------------------------------------------------------------------------

void CKladeDoc::OnUpdateGridForcePane(CCmdUI* pCmdUI) {
    if (StatusBarBlank()) return;
    pCmdUI->SetText(MyLoadString(61));
    pCmdUI->Enable(m_Grid.IsForce() == 1);
}

void CKladeDoc::OnUpdateUnitPane(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    UpdateUnitPane();
}

void CKladeDoc::OnUpdatePositionPane(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CKladeDoc::OnUpdateObjectPane(CCmdUI* pCmdUI) {
    if (StatusBarBlank()) return;
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(SelectedObjectName());
}

// The kind of the last selected object as the pane names it.
CString CKladeDoc::SelectedObjectName() {
    UINT id = 0;
    switch (GetSelectKind(TRUE)) {
    case 1: return m_MedMng.GetSelectList().GetTail()->GetItemName();
    case 2: id = OvdObjectNameId(m_OvdMng.SelectItemList.GetTail()); break;
    case 4: {
        const int figure = m_MedMng.GetSelectGraphList().GetTail()->GetGraphKind();
        id = figure == 0 ? 73 : (figure == 16 || figure == 32) ? 74 : 0;
        break;
    }
    case 5:
    case 6:
    case 7:
    case 8: id = 79; break;
    default: break;
    }
    return id ? CString(MyLoadString(id)) : CString();
}

UINT CKladeDoc::OvdObjectNameId(COvdItem* object) {
    switch (object->GetCelKind()) {
    case 2: return static_cast<COvdItemStr*>(object)->IsTextBox() ? 78 : 68;
    case 1: {
        const int figure = static_cast<COvdItemGraph*>(object)->GetGraphKind();
        if (figure == 0) return 69;
        if (figure == 16 || figure == 32) return 70;
        if (figure == 48 || figure == 80) return 71;
        return 0;
    }
    case 3: return 72;
    default: return 0;
    }
}

// String 75 and, for exactly one form item and nothing else, its length
// right-aligned to three places.
void CKladeDoc::OnUpdateLengthPane(CCmdUI* pCmdUI) {
    if (StatusBarBlank()) return;
    pCmdUI->Enable(TRUE);
    CString text = MyLoadString(75);
    CMedItemList& items = m_MedMng.GetSelectList();
    if (items.GetCount() == 1 && m_OvdMng.SelectItemList.IsEmpty() &&
        m_MedMng.GetSelectGraphList().IsEmpty()) {
        CString length;
        length.Format(" %3d", static_cast<int>(items.GetHead()->GetLength()));
        text += length;
    }
    pCmdUI->SetText(text);
}
