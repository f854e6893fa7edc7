// The update rules of the form view's command table: which entries are
// enabled, checked or relabelled, with the in-place editor open and closed.
#include "cmnmessage.h"
#include "inplaceedit.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "plat/clipboard.h"
#include "posmng.h"
#include "undomng.h"

namespace {

// Texts of the undo and redo entries: head, the edit's name, accelerator.
constexpr UINT kUndoHead = 2;
constexpr UINT kRedoHead = 3;
constexpr UINT kUndoTail = 0;
constexpr UINT kRedoTail = 1;
// The text of the entry that hides the current partition.
constexpr UINT kHidePartText = 59;

// Edits of the tree pane (renames, partitions, levels, records): their undo
// waits while the pane is hidden.
bool IsTreeEdit(int kind) {
    return kind == 10 || kind == 32 || kind == 35 || kind == 36 || (kind >= 42 && kind <= 48);
}

// Something selected and not every selected object locked.
bool HasUnlocked(CKladeDoc* doc) { return doc->GetSelectKind(FALSE) != 0 && doc->GetSelectState(1) != 1; }

bool EditorHasSelection(CInPlaceEdit* edit) {
    int start = 0, end = 0;
    edit->GetSel(start, end);
    return start != end;
}

bool ClipboardHasText(HWND owner) {
    if (!::OpenClipboard(owner)) return false;
    const bool text = ::GetClipboardData(CF_TEXT) != nullptr;
    ::CloseClipboard();
    return text;
}

// The paste entry with the editor closed.
bool CanPaste(CKladeDoc* doc) {
    CManageMedItm* mng = doc->GetMedMng();
    const bool items = doc->CanPasteItems();
    const bool lines = doc->CanPasteLines();
    const bool objects = doc->CanPasteOvdItems();
    const bool image = doc->GetManageOvdItm()->GetOvdType() == 0 &&
                       (::IsClipboardFormatAvailable(CF_DIB) || ::IsClipboardFormatAvailable(CF_BITMAP));
    if (!items && !lines && !objects && !image) return false;
    if (!doc->IsMedDoc()) return objects;
    if ((items || lines) &&
        (mng->GetPosMng()->GetCurrentPos(POSVIEW_CURRENT) == nullptr || mng->GetEditMode() == 3))
        return false;
    if (lines && !items && !objects && !image && !mng->EnableInsertFloatLine()) return false;
    return true;
}

}  // namespace

void CKladeView::OnUpdateViewRuler(CCmdUI* pCmdUI) {
    CKladeApp* app = KladeApp();
    pCmdUI->SetCheck(app && app->GetRulerShow() ? 1 : 0);
}

void CKladeView::UpdateUndoEntry(CCmdUI* pCmdUI, BOOL redo) {
    CKladeDoc* doc = GetDocument();
    CPtrList& list = redo ? doc->GetUndoMng()->m_RedoList : doc->GetUndoMng()->m_UndoList;
    auto* newest = list.IsEmpty() ? nullptr : static_cast<CUndoRecord*>(list.GetTail());
    CString text = MyLoadString(redo ? kRedoHead : kUndoHead);
    if (newest) doc->GetUndoText(text, newest);
    text += MyLoadString(redo ? kRedoTail : kUndoTail);
    pCmdUI->SetText(text);
    pCmdUI->Enable(newest && (doc->IsTreeShow() || !IsTreeEdit(newest->GetKind())));
}

void CKladeView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    if (m_pEdit) {
        pCmdUI->Enable(m_pEdit->CanUndo());
        return;
    }
    UpdateUndoEntry(pCmdUI, FALSE);
}

void CKladeView::OnUpdateEditRedo(CCmdUI* pCmdUI) { UpdateUndoEntry(pCmdUI, TRUE); }

void CKladeView::OnUpdateEditCut(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pEdit ? EditorHasSelection(m_pEdit) : HasUnlocked(GetDocument()));
}

void CKladeView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pEdit ? EditorHasSelection(m_pEdit) : GetDocument()->GetSelectKind(FALSE) != 0);
}

void CKladeView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pEdit ? ClipboardHasText(m_hWnd) : CanPaste(GetDocument()));
}

void CKladeView::OnUpdateAutoAlign(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_tracker.m_byKind == TRACKER_MULTI && GetDocument()->GetSelectState(1) != 1);
}

void CKladeView::OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CKladeView::OnUpdateHidePartition(CCmdUI* pCmdUI) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CPosOutInfo current;
    pCmdUI->SetText(MyLoadString(kHidePartText));
    pCmdUI->Enable(mng->EnableInsertPart() && mng->GetPosMng()->GetCurrentOutInfo(current, POSVIEW_CURRENT) &&
                   !current.IsAutoItem());
}

void CKladeView::OnUpdateSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetDocument()->GetSelectKind(FALSE) != 0);
}

void CKladeView::OnUpdateLineupGrid(CCmdUI* pCmdUI) { pCmdUI->Enable(HasUnlocked(GetDocument())); }

void CKladeView::OnUpdateLock(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    pCmdUI->Enable(HasUnlocked(doc) && !doc->IsInPreview());
}

void CKladeView::OnUpdateUnlock(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    pCmdUI->Enable(doc->GetSelectState(1) != 0 && !doc->IsInPreview());
}

// Record-area shared items and turning output items into record-only items
// have no operation of the view yet: their entries stay disabled.
void CKladeView::OnUpdateNotBuilt(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CKladeView::OnUpdatePrintPreview(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(0);
}
