// A partition the group tree drops on the view (command 217) is laid out in
// the current view. In preview it is one undo step and may be repeated
// (the repeat-count dialog asks when the form manager wants it); in the
// other modes a partition not yet laid out is shown once, with no undo step.
#include "kladedoc.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "posmng.h"
#include "preview.h"
#include "undomng.h"

void CKladeView::OnDropGroup() {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_pDropGroup == nullptr) return;
    CMedGroup* group = doc->m_pDropGroup;
    doc->m_pDropGroup = nullptr;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(cursor)) return;
    CManageMedItm* mng = doc->GetMedMng();
    CPosMng* pos = mng->GetPosMng();
    if (mng->GetEditMode() == 3) {
        ShowDroppedGroupInPreview(group);
        return;
    }
    if (pos->Find(group->GetName(), static_cast<POSITION>(nullptr), POSVIEW_CURRENT) != nullptr) return;
    mng->SetGroupDisp(1, group, nullptr);
    doc->UpdatePagePos(TRUE);
    doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
}

void CKladeView::ShowDroppedGroupInPreview(CMedGroup* group) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CPosMng* pos = mng->GetPosMng();
    UINT count = 1;
    if (mng->IsDispGroupRepNumDialog(group)) {
        CPreviewRepeatDlg dialog(this);
        dialog.m_nRepeat = 1;
        if (dialog.DoModal() != IDOK) return;
        count = dialog.m_nRepeat > 0 ? dialog.m_nRepeat : 1;
    }
    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    if (record == nullptr) return;
    const BYTE view = pos->GetCurrentView();
    const BOOL recorded = pos->Rec(view);
    if (recorded) record->SetPosView(view);
    // The count occurrences go where the view stands; the first becomes current.
    POSITION shown = pos->ShowGroup(group->GetName(), static_cast<int>(count), 0, POSVIEW_CURRENT);
    if (shown != nullptr) {
        pos->SetCurrentPos(shown, POSVIEW_CURRENT);
        record->SetKind(76, mng->GetEditMode());
        undo->AddUndo(record, TRUE);
    } else {
        delete record;
        if (recorded) pos->RecCancel(view, 0);
    }
    doc->UpdatePagePos(TRUE);
    doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
}
