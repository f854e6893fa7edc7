// The tree pane's commands and their states: view commands go on to the form
// view, editing commands to a tree's label editor while a label is edited,
// tree commands to the shown tree.
#include "cmnmessage.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "meditem.h"
#include "medrecord.h"
#include "mnggroupitem.h"
#include "plat/clipboard.h"
#include "plat/frame.h"
#include "posmng.h"
#include "undomng.h"

namespace {

// Runs the tree pane's commands and decides when their menu entries are enabled. Most handlers
// look at two things in turn: an open label editor, which takes undo, select all, delete and the
// clipboard first, and then m_nActiveCtrl, which names the tree that gets the command. The
// matching update handlers read the selection kept in m_pSelGroup, m_pSelItem and m_nSelClass,
// together with the document's manager and its preview mode. What belongs to the form view is sent
// there as a WM_COMMAND, so the work is finished when the sending call returns.
constexpr UINT kUndoHead = 2, kUndoTail = 0, kRedoHead = 3, kRedoTail = 1;
constexpr UINT kShowPart = 59, kHidePart = 58;
constexpr BYTE kViewMode = 0x80;

// The low four bits of an item's type that have no properties here.
bool IsTypeWithoutSheet(BYTE type) {
    // Bits above the low four are ignored: type 0x16 gives 6 and counts as having no sheet, type
    // 0x07 gives 7 and does not.
    const int low = type & 0x0F;
    return low == 6 || low == 8 || low == 9;
}

// Returns 0 for a null item, for a kind other than 11 and when the cast fails, so callers may pass
// the selection untested. OnUpdateProperty wants 0 and OnUpdateDefInfo wants another value; for
// one item in the record tree at most one of the two entries is therefore enabled, and both
// commands run OnProperty.
int RecordItemKind(CMedItem* item) {
    if (item == nullptr || item->GetKind() != 11) return 0;
    auto* rec = dynamic_cast<CMedItemRec*>(item);
    return rec != nullptr ? rec->GetRecItmKind() : 0;
}

}  // namespace

// Without a document the answer is FALSE, so an update handler has to test the document itself
// before it takes FALSE to mean that editing is possible.
BOOL CKladeTreeView::IsPreviewMode() const {
    CKladeDoc* doc = GetDocument();
    return doc != nullptr && doc->GetMedMng()->GetEditMode() == 3;
}

// No selected item counts as not locked. Callers test m_pSelItem for null as well, or an empty
// selection would enable the entry.
BOOL CKladeTreeView::IsSelItemLocked() const {
    return m_pSelItem != nullptr && m_pSelItem->GetLockMode() != 0;
}

// SendMessage returns after the form view has handled the command; OnToRecordItem relies on this
// when it takes the focus back. With no form view on the document the command is dropped.
void CKladeTreeView::SendToFormView(UINT nID) const {
    if (CKladeView* view = GetFormView()) view->SendMessage(WM_COMMAND, nID, 0);
}

// The number goes on unchanged, so the pane and the form view must use the same number for the
// same command.
void CKladeTreeView::OnViewCommand(UINT nID) { SendToFormView(nID); }

// Both print commands of the message map arrive here and reach the form view as ID_FILE_PRINT.
void CKladeTreeView::OnFilePrint() { SendToFormView(ID_FILE_PRINT); }

void CKladeTreeView::OnUpdatePrintPreview(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(0);
}

void CKladeTreeView::OnUpdateRulers(CCmdUI* pCmdUI) {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    pCmdUI->SetCheck(app != nullptr && app->GetRulerShow() ? 1 : 0);
}

void CKladeTreeView::OnSelectAll() {
    if (CEdit* edit = GetEditControl()) {
        // The range 0 to -1 selects the whole text of the edit control.
        edit->SetSel(0, -1);
        return;
    }
    CKladeView* view = GetFormView();
    if (view == nullptr) return;
    view->SendMessage(WM_COMMAND, 32809, 0);
    // The form view becomes the active view after selecting, so the commands that follow go to it
    // and not to this pane.
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(view);
}

// --- undo and redo ---------------------------------------------------------------------------------

void CKladeTreeView::OnEditUndo() {
    if (CEdit* edit = GetEditControl()) {
        edit->SendMessage(EM_UNDO);
        return;
    }
    if (CKladeDoc* doc = GetDocument()) {
        doc->ResetEditState(2);
        // FALSE plays the undo list back, TRUE in OnEditRedo the redo list. Both handlers reset
        // the edit state first.
        doc->UndoRedo(FALSE);
    }
}

void CKladeTreeView::OnEditRedo() {
    if (CKladeDoc* doc = GetDocument()) {
        doc->ResetEditState(2);
        doc->UndoRedo(TRUE);
    }
}

namespace {

// The undo or redo entry: its text names the newest record of the list.
void UpdateUndoEntry(CCmdUI* pCmdUI, CKladeDoc* doc, CPtrList& list, UINT head, UINT tail) {
    // The text is built as head, record name, tail. With an empty list the name is left out and
    // the entry is disabled, but its text is still set, so no name of an earlier record stays in
    // the menu.
    CString text = MyLoadString(head);
    if (!list.IsEmpty()) {
        CString name;
        // GetTail needs a list that is not empty, which the test above ensures. The list stores
        // plain pointers and the cast is unchecked, so nothing but CUndoRecord objects may be put
        // into it.
        doc->GetUndoText(name, static_cast<CUndoRecord*>(list.GetTail()));
        text += name;
    }
    text += MyLoadString(tail);
    pCmdUI->SetText(text);
    pCmdUI->Enable(!list.IsEmpty());
}

}  // namespace

void CKladeTreeView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    if (CEdit* edit = GetEditControl()) {
        // While a label is edited the entry follows the edit control's own undo buffer, and its
        // text is left as it was.
        pCmdUI->Enable(edit->CanUndo());
        return;
    }
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    UpdateUndoEntry(pCmdUI, doc, doc->GetUndoMng()->m_UndoList, kUndoHead, kUndoTail);
}

void CKladeTreeView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    UpdateUndoEntry(pCmdUI, doc, doc->GetUndoMng()->m_RedoList, kRedoHead, kRedoTail);
}

// --- the label editor's clipboard ------------------------------------------------------------------

void CKladeTreeView::OnEditClipboard(UINT nID) {
    CEdit* edit = GetEditControl();
    if (edit == nullptr) return;
    // Any number other than cut and copy ends as WM_PASTE. That holds because the message map
    // sends just the three clipboard commands here.
    const UINT message = nID == ID_EDIT_CUT ? WM_CUT : nID == ID_EDIT_COPY ? WM_COPY : WM_PASTE;
    edit->SendMessage(message);
}

void CKladeTreeView::OnUpdateEditClipboard(CCmdUI* pCmdUI) {
    CEdit* edit = GetEditControl();
    if (edit == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (pCmdUI->m_nID == ID_EDIT_PASTE) {
        // Windows also offers CF_TEXT when Unicode text was copied, so this one format covers
        // both.
        pCmdUI->Enable(::IsClipboardFormatAvailable(CF_TEXT));
        return;
    }
    int start = 0, end = 0;
    edit->GetSel(start, end);
    // Equal ends mean a bare caret: 3 to 3 disables cut and copy, 0 to 5 enables them.
    pCmdUI->Enable(start != end);
}

// --- tree commands ---------------------------------------------------------------------------------

void CKladeTreeView::OnDelete() {
    if (CEdit* edit = GetEditControl()) {
        // Delete in an open label removes the marked text and returns, so the node being renamed
        // stays.
        edit->SendMessage(WM_CLEAR);
        return;
    }
    // The item list tree matches neither test, so the command does nothing while that tree is
    // shown.
    if (m_nActiveCtrl == IDC_GROUPTREE) m_groupTree.DeleteSelected();
    if (m_nActiveCtrl == IDC_RECORDTREE) m_recordTree.OnDelete();
}

void CKladeTreeView::OnUpdateDelete(CCmdUI* pCmdUI) {
    if (GetEditControl() != nullptr) {
        pCmdUI->Enable(TRUE);
        return;
    }
    CKladeDoc* doc = GetDocument();
    BOOL enable = FALSE;
    if (doc != nullptr && m_nActiveCtrl == IDC_GROUPTREE) {
        CManageMedItm* mng = doc->GetMedMng();
        // A group that may be deleted is judged by the locks found for it. If the manager refuses
        // the group, the decision falls to the selected item, and with no item the entry is
        // disabled.
        if (m_pSelGroup != nullptr && mng->EnableDeletePart(m_pSelGroup))
            enable = !mng->CheckLockItem(m_pSelGroup);
        else
            enable = m_pSelItem != nullptr && !IsPreviewMode() && !IsSelItemLocked();
    } else if (doc != nullptr && m_nActiveCtrl == IDC_RECORDTREE) {
        // The null test has to stay in front, since the manager is asked about the item next.
        enable = m_pSelItem != nullptr && doc->GetMedMng()->EnableDeleteItem(m_pSelItem) &&
                 !IsPreviewMode() && !IsSelItemLocked();
    }
    pCmdUI->Enable(enable);
}

void CKladeTreeView::OnRename() {
    if (m_nActiveCtrl == IDC_GROUPTREE) m_groupTree.RenameSelected();
    if (m_nActiveCtrl == IDC_RECORDTREE) m_recordTree.OnRename();
}

void CKladeTreeView::OnUpdateRename(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    BOOL enable = FALSE;
    if (doc != nullptr && m_nActiveCtrl == IDC_GROUPTREE) {
        // A group's name depends on EnableChgPartName alone; preview mode and the lock are looked
        // at just for an item.
        if (m_pSelGroup != nullptr && doc->GetMedMng()->EnableChgPartName())
            enable = TRUE;
        else
            enable = !IsPreviewMode() && m_pSelItem != nullptr && !IsSelItemLocked();
    } else if (doc != nullptr && m_nActiveCtrl == IDC_RECORDTREE) {
        enable = !IsPreviewMode() && m_pSelItem != nullptr &&
                 doc->GetMedMng()->EnableChgItemName(m_pSelItem) && !IsSelItemLocked();
    }
    pCmdUI->Enable(enable);
}

void CKladeTreeView::OnProperty() {
    if (m_nActiveCtrl == IDC_GROUPTREE) m_groupTree.EditProperty();
    if (m_nActiveCtrl == IDC_RECORDTREE) m_recordTree.OnProperty();
}

void CKladeTreeView::OnUpdateProperty(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    BOOL enable = FALSE;
    if (doc != nullptr && m_nActiveCtrl == IDC_GROUPTREE) {
        // The order of the cases matters. A locked item outside preview mode ends here with FALSE,
        // even if a group is set too. In preview mode an item does not stop the chain, and the
        // group tests below decide. The last case enables the entry when nothing is selected, as
        // after SetActiveCtrl has cleared the selection.
        if (m_pSelItem != nullptr && !IsPreviewMode())
            enable = !IsSelItemLocked();
        else if (m_pSelGroup != nullptr && doc->GetMedMng()->EnableDspPart())
            enable = TRUE;
        else if (m_nSelClass == 2 && !IsPreviewMode())
            enable = TRUE;
        else
            enable = m_nSelClass == 0 && m_pSelGroup == nullptr && m_pSelItem == nullptr;
    } else if (doc != nullptr && m_nActiveCtrl == IDC_RECORDTREE) {
        // Outside preview mode the entry is enabled with no item selected; with an item it needs
        // one that is not locked, has a sheet and has record kind 0.
        if (IsPreviewMode())
            enable = FALSE;
        else if (m_pSelItem == nullptr)
            enable = TRUE;
        else
            enable = !IsSelItemLocked() && !IsTypeWithoutSheet(m_pSelItem->GetType()) &&
                     RecordItemKind(m_pSelItem) == 0;
    }
    pCmdUI->Enable(enable);
}

void CKladeTreeView::OnUpdateDefInfo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nActiveCtrl == IDC_RECORDTREE && !IsPreviewMode() && m_pSelItem != nullptr &&
                   !IsSelItemLocked() && RecordItemKind(m_pSelItem) != 0);
}

void CKladeTreeView::OnShowLiteral() {
    if (m_nActiveCtrl == IDC_GROUPTREE) m_groupTree.ToggleShowLiteral();
}

void CKladeTreeView::OnUpdateShowLiteral(CCmdUI* pCmdUI) {
    const BOOL group = m_nActiveCtrl == IDC_GROUPTREE;
    pCmdUI->Enable(group);
    pCmdUI->SetCheck(group && m_groupTree.IsShowLiteral() ? 1 : 0);
}

void CKladeTreeView::OnGroupDisp() {
    if (m_nActiveCtrl == IDC_GROUPTREE) m_groupTree.ToggleGroupDisp();
}

void CKladeTreeView::OnUpdateGroupDisp(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    UINT text = kShowPart;
    BOOL enable = FALSE;
    if (doc != nullptr && m_nActiveCtrl == IDC_GROUPTREE && !IsPreviewMode() && m_pSelGroup != nullptr) {
        CManageMedItm* mng = doc->GetMedMng();
        const bool shown = mng->GetPosMng()->Find(m_pSelGroup->GetName(), static_cast<POSITION>(nullptr),
                                                  kViewMode) != nullptr;
        text = shown ? kShowPart : kHidePart;
        // The manager and the tree must both allow the change. The text above is chosen apart from
        // this, so a disabled entry can still carry either text.
        enable = mng->EnableDspPart() && m_groupTree.CanToggleGroupDisp(m_pSelGroup);
    }
    // The text is set on each update, also when no group is selected, so the entry does not keep
    // the wording of an earlier selection.
    pCmdUI->SetText(MyLoadString(text));
    pCmdUI->Enable(enable);
}

void CKladeTreeView::OnRecordCommand(UINT nID) {
    if (m_nActiveCtrl != IDC_RECORDTREE) return;
    switch (nID) {
    case 32853: m_recordTree.OnLevel(); break;
    case 32851: m_recordTree.OnInsertRecordOnly(); break;
    case 32852: m_recordTree.OnInsertGroup(); break;
    case 32893: m_recordTree.OnBreakInfo(); break;
    default: break;
    }
}

void CKladeTreeView::OnUpdateRecordCommand(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    BOOL enable = doc != nullptr && m_nActiveCtrl == IDC_RECORDTREE && !IsPreviewMode();
    // Command 32851 works without a selected item, the others need one. For 32852 with an item
    // selected, this test passes and EnableInsertRgrp decides; 32853 has no further test and is
    // enabled here.
    if (enable && pCmdUI->m_nID != 32851) enable = m_pSelItem != nullptr;
    // The document is used without a null test because enable can be TRUE here just when it was
    // found.
    if (enable && pCmdUI->m_nID == 32852) enable = doc->GetMedMng()->EnableInsertRgrp(m_pSelItem);
    if (enable && pCmdUI->m_nID == 32893) enable = doc->GetMedMng()->EnableSetBreak(m_pSelItem);
    pCmdUI->Enable(enable);
}

void CKladeTreeView::OnToRecordItem() {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr || m_nActiveCtrl != IDC_RECORDTREE || m_pSelItem == nullptr ||
        !m_pSelItem->IsDefItem())
        return;
    // The message to the form view carries a command number and no item, so the item is put into
    // the manager's selection before the command is sent.
    doc->GetMedMng()->AddMedItemSelect(m_pSelItem);
    SendToFormView(32897);
    // The focus returns to the tree after the form view has finished, so the user can go on with
    // the keyboard there.
    m_recordTree.SetFocus();
}

void CKladeTreeView::OnUpdateToRecordItem(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    BOOL enable =
        doc != nullptr && m_nActiveCtrl == IDC_RECORDTREE && !IsPreviewMode() && m_pSelItem != nullptr;
    if (enable) {
        CManageMedItm* mng = doc->GetMedMng();
        enable = !mng->GetMngGroupItem()->IsGroupElement(m_pSelItem) && mng->EnableDefItemToRec(m_pSelItem);
    }
    pCmdUI->Enable(enable);
}
