// Locking and grouping the selection across form items, partition lines and
// overlay objects, and merging the objects of another overlay file into the
// document's overlay. Each is one undo step whose lists hold the live
// objects: the group structure itself is undone by the group managers.
#include <cstring>

#include "cmnmessage.h"
#include "cmnpath.h"
#include "dochost.h"
#include "fontmng.h"
#include "kladedoc.h"
#include "kldialog.h"
#include "medgroup.h"
#include "meditem.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "plat/file.h"
#include "posoutinfo.h"
#include "undokinds.h"

namespace {

// The string of the overlay file dialog's filter.
constexpr UINT kOvdFilter = 480;

}  // namespace

// --- lock ---------------------------------------------------------------------------------------

void CKladeDoc::LockSelect(BOOL lock) {
    // The managers change the locks and fill these lists with the objects they touched; the lists
    // then drive both the undo record and the redrawing.
    CMedItemList items;
    CGraphItemList lines;
    CManageOvdItm::OvdList objects;
    if (lock) {
        m_MedMng.LockSelect(&items, &lines);
        m_OvdMng.LockSelect(&objects);
    } else {
        m_MedMng.UnlockSelect(&items, &lines);
        m_OvdMng.UnlockSelect(&objects);
    }
    // Without this exit, a command that touched nothing would leave an empty undo step.
    if (items.IsEmpty() && lines.IsEmpty() && objects.IsEmpty()) return;
    // Without a record the lock stays as it is, unrecorded.
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record) record->SetKind(lock ? UNDO_LOCK : UNDO_UNLOCK, m_MedMng.GetEditMode());
    // Items go to list 0 and lines to list 21, both with the partition found by SearchGroup;
    // overlay objects go to list 18 without one. The redraw hint is sent even when there is no
    // record.
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (record) record->AddToList0Part(item, m_MedMng.SearchGroup(item));
        UpdateAllViews(nullptr, HINT_MEDITEM, item);
    }
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        COvdItemGraph* line = lines.GetNext(pos);
        if (record) record->AddToList21Part(line, m_MedMng.SearchGroup(line));
        UpdateAllViews(nullptr, HINT_OVDITEM, line);
    }
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* object = objects.GetNext(pos);
        if (record) record->AddToList18(object);
        UpdateAllViews(nullptr, HINT_OVDITEM, object);
    }
    if (record) m_UndoMng.AddUndo(record, TRUE);
}

// --- group --------------------------------------------------------------------------------------

// A partition line touched by grouping, selected again unless partition
// lines are hidden and its root group is a partition frame's own.
void CKladeDoc::ReselectGroupedLine(COvdItemGraph* line) {
    if (IsPartitionLineShow()) {
        UpdateAllViews(nullptr, HINT_OVDITEM, line);
        m_MedMng.AddGraphItemSelect(line);
        return;
    }
    COvdItemGrp* root = m_MedMng.GetMngGroupItem()->GetRootGroup(line);
    // Reached with partition lines hidden: a line in no group is redrawn but not selected.
    if (root == nullptr) {
        UpdateAllViews(nullptr, HINT_OVDITEM, line);
    } else if (root->GetCheckItem() == 2) {
        // The hint carries the root, not the line, and nothing is selected.
        UpdateAllViews(nullptr, HINT_OVDITEM, root);
    } else {
        UpdateAllViews(nullptr, HINT_OVDITEM, line);
        m_MedMng.AddGraphItemSelect(line);
    }
}

void CKladeDoc::GroupSelect(BOOL ungroup) {
    CUndoRecord* record = m_UndoMng.NewRecord();
    // Unlike locking, grouping is not done at all without a record.
    if (record == nullptr) return;
    record->SetKind(ungroup ? UNDO_UNGROUP : UNDO_GROUP, m_MedMng.GetEditMode());
    CMngGroupItem* medGroups = m_MedMng.GetMngGroupItem();
    CMngGroupItem* ovdGroups = &m_OvdMng.GroupMng;
    // Both group managers must be recording before a group is made or released, since undo relies
    // on what they record. Each recording is closed below by RecStop or RecCancel.
    medGroups->RecStart();
    ovdGroups->RecStart();
    CMedItemList items;
    CGraphItemList lines;
    CManageOvdItm::OvdList objects;
    if (ungroup) {
        m_MedMng.ReleaseGroupItem(0, &items, &lines);
        m_OvdMng.ReleaseGroupItem(0, &objects);
    } else {
        m_MedMng.CreateGroupSelect(&items, &lines);
        m_OvdMng.CreateGroupSelect(&objects);
    }
    bool changed = false;
    // The two managers are judged separately. If only overlay groups changed, the form recording
    // is cancelled, the record gets just the overlay flag, and the step still counts as a change.
    if (medGroups->IsModify()) {
        medGroups->RecStop();
        record->SetMedGroupUndo(TRUE);
        changed = true;
    } else {
        medGroups->RecCancel();
    }
    if (ovdGroups->IsModify()) {
        ovdGroups->RecStop();
        record->SetOvdGroupUndo(TRUE);
        changed = true;
    } else {
        ovdGroups->RecCancel();
    }
    // The old selection goes first, so that the loops below rebuild it from the touched objects
    // alone. If no group changed, nothing is left selected.
    m_MedMng.ClearSelect();
    m_MedMng.ClearGraphSelect();
    m_OvdMng.ClearSelect();
    UpdateAllViews(nullptr, HINT_CLEARTRACKER, nullptr);
    if (changed) {
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* item = items.GetNext(pos);
            UpdateAllViews(nullptr, HINT_MEDITEM, item);
            m_MedMng.AddMedItemSelect(item);
            record->AddToList0Part(item, m_MedMng.SearchGroup(item));
        }
        for (POSITION pos = lines.GetHeadPosition(); pos;) {
            COvdItemGraph* line = lines.GetNext(pos);
            record->AddToList21Part(line, m_MedMng.SearchGroup(line));
            ReselectGroupedLine(line);
        }
        for (POSITION pos = objects.GetHeadPosition(); pos;) {
            COvdItem* object = objects.GetNext(pos);
            UpdateAllViews(nullptr, HINT_OVDITEM, object);
            m_OvdMng.AddOvdItemSelect(object);
            record->AddToList18(object);
        }
        // The record ends in one of two ways: handed to the undo manager when a group changed,
        // freed otherwise.
        m_UndoMng.AddUndo(record, TRUE);
    } else {
        m_UndoMng.FreeRecord(record, FALSE);
    }
    UpdateAllViews(nullptr, HINT_SELECTFRAME, nullptr);
}

// --- adding an overlay file ---------------------------------------------------------------------

int CKladeDoc::CheckOvdAddPath(CString& path) {
    // Room for ".ovd" unless the name already has a three-letter extension.
    const int dot = path.ReverseFind('.');
    // For "a.txt" the length 5 less the dot's position 1 less 1 gives 3, so 258 applies. For
    // "form.ab" it is 7 - 4 - 1 = 2, so 254 applies. A path that is too long returns message 203.
    const int limit = (dot >= 0 && path.GetLength() - dot - 1 == 3) ? 258 : 254;
    if (path.GetLength() > limit) return 203;
    char full[260] = {};
    LPSTR filePart = nullptr;
    CString name;
    // A path that ends in a backslash has no file part, so the name stays empty and no extension
    // is added.
    if (GetFullPathName(path.c_str(), sizeof full, full, &filePart) != 0 && filePart != nullptr)
        name = filePart;
    if (!name.IsEmpty()) {
        const CString tail = name.GetLength() >= 4 ? name.Right(4) : name;
        // An extension other than ".ovd" is kept and extended: "a.txt" becomes "a.txt.ovd". Path
        // and name grow together, and the caller sees the longer path through the reference.
        if (tail.CompareNoCase(".ovd") != 0) {
            path += ".ovd";
            name += ".ovd";
        }
    }
    // The second length test is needed because a path may have grown: 256 characters ending in
    // ".txt" pass the first limit but are 260 long here. The name check then gets an empty name.
    if (path.GetLength() > 258) name.Empty();
    switch (OvdNameChk(name.c_str())) {
    case -1: return 212;
    case -2: return 202;
    case -3: return 203;
    // Other results are accepted here, whereas CheckOvdSave refuses those it does not know.
    default: return 0;
    }
}

void CKladeDoc::AddOverlayFile() {
    ResetEditState(2);
    CKlFileDialog dialog(TRUE, nullptr, "*.ovd", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         MyLoadString(kOvdFilter), nullptr);
    // Replaces the dialog's own buffer and has to outlive it. Its 520 bytes exceed the limit of
    // 258, so an overlong path can still reach CheckOvdAddPath and be reported there.
    char buffer[520] = "*.ovd";
    dialog.m_ofn.lpstrFile = buffer;
    dialog.m_ofn.nMaxFile = sizeof buffer;
    dialog.m_ofn.Flags |= OFN_PATHMUSTEXIST;
    if (dialog.DoModal() != IDOK) return;
    CString path = dialog.GetPathName();
    if (const UINT message = CheckOvdAddPath(path)) {
        frMessageBox(message, 0);
        return;
    }
    // Passes on the checked path, which may have gained ".ovd", not the dialog's own.
    OvdFileProperty(path.c_str(), FALSE);
}

namespace {

// The overlay's own attributes, which a merged file must not change.
struct OvdOwnAttributes {
    // Holds the sixteen colours that start at index 16 of the overlay's colour table.
    COLORREF customColors[16];
    short width, height;
    unsigned char paper, mode, uline;
    int qov5, qov2;
    char created[13];
    CString loadName;

    void Take(CManageOvdItm& ovd) {
        std::memcpy(customColors, ovd.GetOvdColorHead() + 16, sizeof customColors);
        width = ovd.GetWidthSize();
        height = ovd.GetHightSize();
        paper = ovd.GetPrtPaper();
        mode = ovd.GetPrtMode();
        uline = ovd.GetUlineMode();
        qov5 = ovd.GetQov5Flg();
        qov2 = ovd.GetQov2Flg();
        // Zeroed first, so the text is empty rather than random if nothing is written to it.
        std::memset(created, 0, sizeof created);
        ovd.GetCreateDateString(created);
        loadName = ovd.GetLoadFileName();
    }
    // Mirrors Take: an attribute added to one has to be added to the other, or a merge would
    // change it.
    void PutBack(CManageOvdItm& ovd) {
        std::memcpy(ovd.GetOvdColorHead() + 16, customColors, sizeof customColors);
        ovd.SetWidthSize(width);
        ovd.SetHightSize(height);
        ovd.SetPrtPaper(paper);
        ovd.SetPrtMode(mode);
        ovd.SetUlineMode(uline);
        ovd.SetQov5Flg(qov5);
        ovd.SetQov2Flg(qov2);
        ovd.SetCreateDateString(created);
        ovd.SetLoadFileName(loadName);
    }
};

}  // namespace

// Returns 0 when there is no undo record or the load failed, and 1 otherwise, even if the file
// added no objects.
int CKladeDoc::OvdFileProperty(LPCTSTR path, BOOL fromImage) {
    ResetEditState(2);
    // Doubles as the index of the first merged object: with five objects at 0 to 4, the new ones
    // start at 5. This relies on the load adding at the tail of the list.
    const int before = m_OvdMng.OvdItemList.GetCount();
    OvdOwnAttributes own;
    own.Take(m_OvdMng);
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return 0;
    record->SetKind(fromImage ? UNDO_DRAFTTOOVD : UNDO_ADDOVDFILE, m_MedMng.GetEditMode());
    CMngGroupItem* groups = &m_OvdMng.GroupMng;
    // Started before the load, so that groups which come in with the file are part of the undo
    // step.
    groups->RecStart();
    // Done before the load, so the loop reaches the objects already in the overlay and not the
    // incoming ones.
    for (POSITION pos = m_OvdMng.OvdItemList.GetHeadPosition(); pos;)
        m_OvdMng.OvdItemList.GetNext(pos)->SetItemUID(CString());
    const int result = m_OvdMng.LoadFile(path, fromImage ? 4 : 2, &m_RegData);
    // Put back before the result is looked at, so a failed load cannot leave the file's attributes
    // behind either.
    own.PutBack(m_OvdMng);
    if (result == 2) {
        frMessageBox(119, 0);
        SetOverlayAvailable(TRUE);
    }
    // Only these three results give up; result 2 has already shown its message. After any other
    // result, the object count decides whether something was added.
    if (result == -1 || result == 2 || result == 6) {
        UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &m_OvdMng.OvdItemList);
        UpdateAllViews(nullptr, HINT_ALL, nullptr);
        m_UndoMng.FreeRecord(record, FALSE);
        groups->RecCancel();
        return 0;
    }
    // Has to come before the IsModify test below, because it may itself make a group that the
    // recording must include.
    if (!m_OvdMng.OvdItemList.IsEmpty()) SelectMergedObjects(record, before, fromImage);
    if (m_OvdMng.OvdItemList.GetCount() != before) {
        m_UndoMng.AddUndo(record, TRUE);
        if (groups->IsModify()) {
            groups->RecStop();
            record->SetOvdGroupUndo(TRUE);
        } else {
            groups->RecCancel();
        }
    } else {
        // The count is unchanged, so there is nothing to undo: the user is told, and both the
        // record and the group recording are dropped.
        frMessageBox(172, 0);
        m_UndoMng.FreeRecord(record, FALSE);
        groups->RecCancel();
    }
    SetModifiedFlag(TRUE);
    SetOverlayAvailable(TRUE);
    // The font manager learns the merged faces before the format bar is set up again.
    if (CFontMng* fonts = GetFontMng()) {
        CStringList faces;
        m_OvdMng.CollectFontFace(faces);
        for (POSITION pos = faces.GetHeadPosition(); pos;) fonts->AddFontFace(faces.GetNext(pos));
    }
    if (CKladeDocHost* host = GetKladeDocHost()) host->InitFormatBar(GetToolBarMode());
    UpdateAllViews(nullptr, HINT_SELECTFRAME, nullptr);
    UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &m_OvdMng.OvdItemList);
    groups->ResetGroupInfo();
    UpdateAllViews(nullptr, HINT_ALL, nullptr);
    return 1;
}

// The objects read behind the first `from`: unlocked, selected, recorded,
// and (from a file) made one group.
void CKladeDoc::SelectMergedObjects(CUndoRecord* record, int from, BOOL fromImage) {
    // Whatever was selected before must go, or CreateGroupSelect below would pull it into the new
    // group.
    m_OvdMng.ClearSelect();
    // If nothing was added, the index equals the count, FindIndex gives null and the loop does not
    // run.
    POSITION pos = m_OvdMng.OvdItemList.FindIndex(from);
    while (pos) {
        COvdItem* object = m_OvdMng.OvdItemList.GetNext(pos);
        // A grouped object's root is unlocked as well as the object itself. This repeats for each
        // member of the group, as the loop goes by object.
        if (COvdItemGrp* root = m_OvdMng.GroupMng.GetRootGroup(object)) root->Unlock(1);
        object->Unlock(1);
        m_OvdMng.AddOvdItemSelect(object);
        record->AddToList18(object);
    }
    if (!fromImage) {
        // CreateGroupSelect needs a list to fill, but its contents are not used: the loop above
        // has already recorded the objects.
        CManageOvdItm::OvdList grouped;
        m_OvdMng.CreateGroupSelect(&grouped);
    }
}

// --- commands -----------------------------------------------------------------------------------

void CKladeDoc::OnGroup() { GroupSelect(FALSE); }
void CKladeDoc::OnUngroup() { GroupSelect(TRUE); }

// Ungrouping needs an unlocked group among the selected roots.
void CKladeDoc::OnUpdateUngroup(CCmdUI* pCmdUI) {
    // The three root lists are searched in turn, and the first unlocked group ends the whole
    // search.
    bool group = false;
    CMedItemList& items = m_MedMng.GetSelectRootList();
    for (POSITION pos = items.GetHeadPosition(); pos && !group;) {
        CMedItem* item = items.GetNext(pos);
        group = item->GetLockMode() == 0 && item->GetKind() == MEDKIND_GRP;
    }
    CGraphItemList& lines = m_MedMng.GetSelectGraphRootList();
    for (POSITION pos = lines.GetHeadPosition(); pos && !group;) {
        COvdItemGraph* line = lines.GetNext(pos);
        group = line->GetLockMode() == 0 && line->GetKind() == OVD_KIND_GROUP;
    }
    for (POSITION pos = m_OvdMng.SelectRootList.GetHeadPosition(); pos && !group;) {
        COvdItem* object = m_OvdMng.SelectRootList.GetNext(pos);
        group = object->GetLockMode() == 0 && object->GetKind() == OVD_KIND_GROUP;
    }
    pCmdUI->Enable(group);
}

void CKladeDoc::OnUpdateAddOverlayFile(CCmdUI* pCmdUI) { pCmdUI->Enable(IsOverlayAvailable()); }

// Grouping needs several objects: two unlocked overlay roots, or two
// unlocked form or line roots in one partition of the current page that
// are not already the two halves of one group.
void CKladeDoc::OnUpdateGroup(CCmdUI* pCmdUI) {
    if (GetSelectKind(FALSE) != 3) {
        pCmdUI->Enable(FALSE);
        return;
    }
    int overlayRoots = 0;
    for (POSITION pos = m_OvdMng.SelectRootList.GetHeadPosition(); pos;)
        overlayRoots += m_OvdMng.SelectRootList.GetNext(pos)->GetLockMode() == 0;
    BOOL enable = overlayRoots >= 2;
    CPosMng* placement = m_MedMng.GetPosMng();
    // Runs only when the overlay roots did not suffice, and stops at the first partition that
    // qualifies. One root in each of two partitions counts as 1 and 1, so grouping stays disabled.
    for (POSITION out = placement->GetOutInfoHeadPosition(-1, POSMODE_CURRENT); out && !enable;) {
        CPosOutInfo entry;
        placement->GetOutInfoNext(out, entry, -1, POSMODE_CURRENT);
        CMedGroup* part = entry.GetMedGroup();
        CMedItem* item = nullptr;
        COvdItemGraph* line = nullptr;
        int items = 0, lines = 0;
        CMedItemList& itemRoots = m_MedMng.GetSelectRootList();
        for (POSITION pos = itemRoots.GetHeadPosition(); pos;) {
            CMedItem* root = itemRoots.GetNext(pos);
            // Besides counting, this keeps the last match, which is the sole one when the count is
            // 1.
            if (root->GetLockMode() == 0 && m_MedMng.SearchGroup(root) == part) ++items, item = root;
        }
        CGraphItemList& lineRoots = m_MedMng.GetSelectGraphRootList();
        for (POSITION pos = lineRoots.GetHeadPosition(); pos;) {
            COvdItemGraph* root = lineRoots.GetNext(pos);
            if (root->GetLockMode() == 0 && m_MedMng.SearchGroup(root) == part) ++lines, line = root;
        }
        // The counts are tested first, so CmpGroup is called only when both pointers are set.
        const bool halves = items == 1 && lines == 1 && m_MedMng.GetMngGroupItem()->CmpGroup(item, line);
        // One item and one line of the same group make 2 but stay disabled; two items and one line
        // make 3 and enable the command.
        enable = items + lines >= 2 && !halves;
    }
    pCmdUI->Enable(enable);
}
