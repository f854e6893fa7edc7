// The form view's command table: every row reaches its handler, the update
// rules with the in-place editor open and closed, locks, the page preview
// layout, an overlay document and what the clipboard holds, and the
// editor's own clipboard while it is open.
#include <cstring>
#include <initializer_list>
#include <string>

#include "autoalign.h"
#include "dlgres.h"
#include "gridsheet.h"
#include "inplaceedit.h"
#include "kladeapp.h"
#include "kladetreeview.h"
#include "plat/clipboard.h"
#include "plat/msgseam.h"
#include "posmng.h"
#include "shellres.h"
#include "toolbars.h"
#include "undokinds.h"
#include "viewfixture.h"
#include "viewres.h"

using viewtest::ViewForm;
namespace seam = plat::msgseam;

namespace {

// What an update rule asked for.
struct Probe : CCmdUI {
    int enabled = -1;  // -1 untouched
    int check = -1;
    std::string text;
    // Any true value becomes 1, so a test can compare numbers and still tell a rule that ran from
    // the untouched -1.
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    void SetCheck(int n) override { check = n; }
    // The text is copied, so it outlives the caller's buffer; a null text becomes an empty one.
    void SetText(LPCTSTR t) override { text = t ? t : ""; }
};

// Each query gets a fresh probe, so nothing from an earlier one shows in the result. TRUE asks for
// a command without a handler to be disabled.
Probe Update(CCmdTarget* target, UINT id) {
    Probe probe;
    probe.m_nID = id;
    probe.DoUpdate(target, TRUE);
    return probe;
}

// This helper hides the system function of the same name, so the calls inside need the leading
// colons; without them it would call itself.
void EmptyClipboard() {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
}

void PutText(const char* text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // CF_TEXT ends at a zero byte, so the terminator is counted and copied too.
    const size_t size = std::strlen(text) + 1;
    // The block passes to the clipboard with SetClipboardData and is not freed here.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text, size);
    GlobalUnlock(block);
    ::SetClipboardData(CF_TEXT, block);
    ::CloseClipboard();
}

// The form all command tests start from: built, at a fixed window size, messages recorded, no
// dialog scripts, an empty clipboard and the first layout entry current. Without a view the three
// item pointers stay null.
struct CmdForm : ViewForm {
    CMedItem* title = nullptr;
    CMedItem* caption = nullptr;
    CMedItem* amount = nullptr;
    CmdForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        EmptyClipboard();
        title = mng->SearchItem("Title", 0);
        caption = mng->SearchItem("Caption", 0);
        amount = mng->SearchItem("Amount", 0);
        CPosMng* pos = mng->GetPosMng();
        // Several commands work on the current layout entry; paste, for one, is disabled while
        // there is none.
        pos->SetCurrentPos(pos->GetOutInfoHeadPosition(-1, POSVIEW_CURRENT), POSVIEW_CURRENT);
    }
    // The scripts live outside the fixture and may refer to a test's local variables, so they must
    // not outlast it.
    ~CmdForm() { seam::ClearDialogScripts(); }
    // Sends the command as a menu would, then pumps, so that messages the handler posted are also
    // done before a test looks at the result.
    void Command(UINT id) {
        view->SendMessage(WM_COMMAND, id, 0);
        plat::wnd::PumpMessages();
    }
    // Replaces the whole selection; an empty list leaves nothing selected. The frame is set last
    // because it has to follow the new selection.
    void Select(std::initializer_list<CMedItem*> items) {
        doc->ClearSelect(0);
        for (CMedItem* item : items) mng->AddMedItemSelect(item);
        view->SetSelectFrame();
    }
    // Items, partition lines and overlay objects are kept in three lists, so the count is their
    // sum.
    int Selected() {
        return static_cast<int>(mng->GetSelectRootList().GetCount() +
                                mng->GetSelectGraphRootList().GetCount() + ovd->SelectRootList.GetCount());
    }
    int Items() { return static_cast<int>(mng->GetItemList().GetCount()); }
    // The page preview layout, its first entry current.
    void PreviewMode() {
        // The mode is switched first and the entry looked up afterwards, so that the current entry
        // belongs to the new layout.
        mng->SetEditMode(3);
        CPosMng* pos = mng->GetPosMng();
        pos->SetCurrentPos(pos->GetOutInfoHeadPosition(-1, POSVIEW_CURRENT), POSVIEW_CURRENT);
    }
};

}  // namespace

TEST(ViewCommands, EveryRowHasItsHandlerAndItsRule) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    const UINT rows[] = {ID_VIEW_ZOOM200,    ID_VIEW_ZOOM150,      ID_VIEW_ZOOM100,      ID_VIEW_ZOOM75,
                         ID_VIEW_ZOOM50,     ID_VIEW_ZOOM30,       ID_ZOOM_COMBO,        ID_VIEW_RULER,
                         ID_EDIT_UNDO,       ID_EDIT_REDO,         ID_EDIT_CUT,          ID_EDIT_COPY,
                         ID_EDIT_PASTE,      ID_EDIT_PASTEHERE,    ID_VIEW_DELETE,       ID_EDIT_DELETEOBJECT,
                         ID_VIEW_AUTOALIGN,  ID_VIEW_SELECTALL,    ID_VIEW_TOP,          ID_VIEW_BOTTOM,
                         ID_VIEW_GRID,       ID_VIEW_PARTSHOW,     ID_VIEW_LITERALS,     ID_VIEW_REPEATCOPY,
                         ID_VIEW_LINEUPGRID, ID_VIEW_LOCK,         ID_VIEW_UNLOCK,       ID_FILE_PRINT,
                         ID_LAYOUT_PRINT,    ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW};
    for (UINT id : rows) {
        // With a handler info passed in, OnCmdMsg only reports who would handle the command.
        // Nothing runs, so the print rows can be asked here as well.
        AFX_CMDHANDLERINFO info{nullptr, nullptr};
        EXPECT_TRUE(f.view->OnCmdMsg(id, CN_COMMAND, nullptr, &info)) << id;
        // The view itself has to be the target, not another object on the command's route.
        EXPECT_EQ(info.pTarget, f.view) << id;
        const Probe rule = Update(f.view, id);
        // A rule counts as present if it touched the enabled state or the check mark; some
        // commands may set just one of them.
        EXPECT_TRUE(rule.enabled != -1 || rule.check != -1) << id;
    }
    // Shared items and record-only items wait for their operations.
    for (UINT id : {ID_VIEW_SHAREITEM, ID_VIEW_DEFTOREC}) EXPECT_EQ(Update(f.view, id).enabled, 0) << id;
}

TEST(ViewCommands, ZoomRulersScrollingAndSelectAll) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    const struct {
        UINT id;
        // 100 % comes last, so the steps after the loop start from the normal zoom.
        int zoom;
    } zooms[] = {{ID_VIEW_ZOOM200, 200}, {ID_VIEW_ZOOM150, 150}, {ID_VIEW_ZOOM75, 75},
                 {ID_VIEW_ZOOM50, 50},   {ID_VIEW_ZOOM30, 30},   {ID_VIEW_ZOOM100, 100}};
    for (const auto& z : zooms) {
        f.Command(z.id);
        EXPECT_EQ(f.doc->GetZoom(), z.zoom) << z.id;
    }
    // The zoom box: its percent, through the frame as the bar sends it.
    CklToolBar* bars = KladeApp()->GetToolBarSet();
    if (bars && bars->m_pStandardBar && bars->m_pStandardBar->GetZoomCombo()) {
        // The text is typed, the box loses the focus and the messages are pumped before the
        // command is sent. The result is compared with the zoom the bar reports, not with a fixed
        // 75.
        bars->m_pStandardBar->GetZoomCombo()->SetWindowText("75%");
        bars->m_pStandardBar->GetZoomCombo()->SendMessage(WM_KILLFOCUS);
        plat::wnd::PumpMessages();
        f.Command(ID_ZOOM_COMBO);
        EXPECT_EQ(f.doc->GetZoom(), bars->m_pStandardBar->GetZoom());
        f.Command(ID_VIEW_ZOOM100);
    }

    // The rulers are switched twice, from whatever state the application had, and end as they
    // began.
    const BOOL shown = f.view->m_rulers.IsShow();
    f.Command(ID_VIEW_RULER);
    EXPECT_EQ(f.view->m_rulers.IsShow(), !shown);
    EXPECT_EQ(KladeApp()->GetRulerShow(), !shown);
    EXPECT_EQ(Update(f.view, ID_VIEW_RULER).check, shown ? 0 : 1);
    f.Command(ID_VIEW_RULER);
    EXPECT_EQ(f.view->m_rulers.IsShow(), shown);

    f.Command(ID_VIEW_BOTTOM);
    EXPECT_GT(f.view->GetScrollPos(SB_VERT), 0);
    f.Command(ID_VIEW_TOP);
    EXPECT_EQ(f.view->GetScrollPos(SB_VERT), 0);

    // Select all: four items, two partition lines, three overlay objects;
    // the page preview layout selects the overlay only.
    f.Command(ID_VIEW_SELECTALL);
    EXPECT_EQ(f.Selected(), 9);
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MULTI);
    f.PreviewMode();
    f.Command(ID_VIEW_SELECTALL);
    // Nine objects were selected before the switch, so 3 also shows that the form's items and
    // lines did not stay selected.
    EXPECT_EQ(f.Selected(), 3);
    EXPECT_TRUE(f.mng->GetSelectRootList().IsEmpty());
}

TEST(ViewCommands, CopyPasteCutAndDeleteWithTheFormSelection) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    f.amount->SetItemName("A1");
    f.Select({f.amount});
    f.Command(ID_EDIT_COPY);
    // The designer's block, a picture and the names.
    EXPECT_TRUE(f.doc->CanPasteItems());
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_BITMAP) || ::IsClipboardFormatAvailable(CF_DIB));
    EXPECT_EQ(viewtest::ClipboardText(), "A1\r\n");

    const int items = f.Items();
    const int steps = f.UndoSteps();
    f.Command(ID_EDIT_PASTE);
    EXPECT_EQ(f.Items(), items + 1);
    // A paste is one undo step.
    EXPECT_EQ(f.UndoSteps(), steps + 1);

    // At the menu point: the body's partition, snapped while the grid forces.
    f.doc->GetGrid()->SetForce(1);
    CRect band;
    f.mng->GetPartRect(f.body, band);
    // The offsets need not lie on the grid; the expected place is worked out below with the grid's
    // own Compulsion.
    f.view->SetRButtonUpPoint(band.TopLeft() + CPoint(1003, 407));
    f.Command(ID_EDIT_PASTEHERE);
    EXPECT_EQ(f.Items(), items + 2);
    // A pasted item is added at the end of the list, so the tail is the new one.
    CMedItem* pasted = f.mng->GetItemList().GetTail();
    EXPECT_EQ(f.mng->SearchGroup(pasted), f.body);
    CPoint snapped = band.TopLeft() + CPoint(1003, 407);
    f.doc->GetGrid()->Compulsion(snapped, f.view->GetEditRect());
    // An item's position is relative to its partition, while the snapped point is in form
    // coordinates, so the partition's corner is added before comparing.
    EXPECT_EQ(pasted->GetItmPos() + band.TopLeft(), snapped);

    f.Select({f.title});
    f.Command(ID_EDIT_CUT);
    EXPECT_EQ(f.mng->GetItemList().Find(f.title), nullptr);
    EXPECT_EQ(f.NewestKind(), UNDO_CUT);
    f.Command(ID_EDIT_UNDO);
    // Find looks for the pointer, so undo has to bring back the same object and not a copy of it.
    EXPECT_NE(f.mng->GetItemList().Find(f.title), nullptr);
    f.Command(ID_EDIT_REDO);
    EXPECT_EQ(f.mng->GetItemList().Find(f.title), nullptr);

    for (UINT id : {ID_VIEW_DELETE, ID_EDIT_DELETEOBJECT}) {
        // The victim is taken anew in each round, because the one before has left the list.
        CMedItem* victim = f.mng->GetItemList().GetTail();
        f.Select({victim});
        f.Command(id);
        EXPECT_EQ(f.mng->GetItemList().Find(victim), nullptr) << id;
        EXPECT_EQ(f.NewestKind(), UNDO_DELETE) << id;
    }
}

TEST(ViewCommands, UpdateRulesOfTheSelectionLocksAndPreview) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    struct Case {
        const char* what;
        int state;  // 0 nothing, 1 one unlocked, 2 all locked, 3 some locked, 4 preview print
        // The enabled state wanted for each command, 0 or 1. Cut stands for both delete commands
        // too, which follow the same rule.
        int cut, copy, align, lineup, repeat, lock, unlock;
    };
    // Align shows how the rules combine: one object gives 0, two with one of them locked give 1,
    // two locked ones give 0. In the mixed pair one free object is enough for cut, and lock and
    // unlock are both on.
    const Case cases[] = {
        {"nothing selected", 0, 0, 0, 0, 0, 0, 0, 0},    {"one unlocked item", 1, 1, 1, 0, 1, 1, 1, 0},
        {"every object locked", 2, 0, 1, 0, 0, 1, 0, 1}, {"some locked", 3, 1, 1, 1, 1, 1, 1, 1},
        {"a print under way", 4, 1, 1, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Locks stay on the items from one case to the next: the title locked for the mixed pair
        // would otherwise still be locked for the cases after it. Both items start unlocked each
        // time.
        f.title->Unlock(0xFF);
        f.caption->Unlock(0xFF);
        if (c.state == 2 || c.state == 3) f.title->Lock(1);
        if (c.state == 2) f.caption->Lock(1);
        // Set in each round, so it also switches the preview state off again for cases that do not
        // want it.
        f.doc->SetInPreview(c.state == 4);
        if (c.state == 0) f.Select({});
        if (c.state == 1 || c.state == 4) f.Select({f.caption});
        if (c.state == 2 || c.state == 3) f.Select({f.title, f.caption});
        EXPECT_EQ(Update(f.view, ID_EDIT_CUT).enabled, c.cut);
        EXPECT_EQ(Update(f.view, ID_VIEW_DELETE).enabled, c.cut);
        EXPECT_EQ(Update(f.view, ID_EDIT_DELETEOBJECT).enabled, c.cut);
        EXPECT_EQ(Update(f.view, ID_EDIT_COPY).enabled, c.copy);
        EXPECT_EQ(Update(f.view, ID_VIEW_AUTOALIGN).enabled, c.align);
        EXPECT_EQ(Update(f.view, ID_VIEW_LINEUPGRID).enabled, c.lineup);
        EXPECT_EQ(Update(f.view, ID_VIEW_REPEATCOPY).enabled, c.repeat);
        EXPECT_EQ(Update(f.view, ID_VIEW_LOCK).enabled, c.lock);
        EXPECT_EQ(Update(f.view, ID_VIEW_UNLOCK).enabled, c.unlock);
    }
    // The checks below need the normal state again, and the last case left the preview on.
    f.doc->SetInPreview(FALSE);
    f.title->Unlock(0xFF);
    f.caption->Unlock(0xFF);

    // Hiding the current partition: its text, and never an automatic entry.
    Probe hide = Update(f.view, ID_VIEW_PARTSHOW);
    EXPECT_EQ(hide.text, static_cast<LPCSTR>(MyLoadCString(59)));
    EXPECT_EQ(hide.enabled, 1);
    // Without a current entry there is no partition to hide, so the command goes off.
    f.mng->GetPosMng()->SetCurrentPos(nullptr, POSVIEW_CURRENT);
    EXPECT_EQ(Update(f.view, ID_VIEW_PARTSHOW).enabled, 0);

    // Literals: only while the pane shows its group tree.
    CKladeTreeView* pane = nullptr;
    // GetNextView moves the position on, so the loop ends at the first tree pane or after the last
    // view.
    for (POSITION at = f.doc->GetFirstViewPosition(); at && !pane;)
        pane = dynamic_cast<CKladeTreeView*>(f.doc->GetNextView(at));
    ASSERT_NE(pane, nullptr);
    pane->SetActiveCtrl(IDC_GROUPTREE, TRUE);
    const BOOL literals = pane->IsShowLiteral();
    // The rule depends on which tree is active in the pane, so the test picks the group tree first
    // and the record tree at the end.
    EXPECT_EQ(Update(f.view, ID_VIEW_LITERALS).enabled, 1);
    f.Command(ID_VIEW_LITERALS);
    EXPECT_EQ(pane->IsShowLiteral(), !literals);
    EXPECT_EQ(Update(f.view, ID_VIEW_LITERALS).check, literals ? 0 : 1);
    pane->SetActiveCtrl(IDC_RECORDTREE, TRUE);
    EXPECT_EQ(Update(f.view, ID_VIEW_LITERALS).enabled, 0);
}

TEST(ViewCommands, UndoLabelsNameTheEditAndWaitForAHiddenPane) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    Probe undo = Update(f.view, ID_EDIT_UNDO);
    EXPECT_EQ(undo.enabled, 0);
    // With nothing to undo the label is just the two fixed strings, with no edit's name between
    // them.
    EXPECT_EQ(undo.text, std::string(MyLoadString(2)) + MyLoadString(0));
    f.Select({f.amount});
    f.Command(ID_VIEW_DELETE);
    undo = Update(f.view, ID_EDIT_UNDO);
    EXPECT_EQ(undo.enabled, 1);
    CString name;
    // The name is read while the deletion is still the newest undo step. The redo label below must
    // carry the same name after the step has changed lists.
    f.doc->GetUndoText(name, f.LastUndo());
    EXPECT_EQ(undo.text, std::string(MyLoadString(2)) + static_cast<LPCSTR>(name) + MyLoadString(0));
    f.Command(ID_EDIT_UNDO);
    Probe redo = Update(f.view, ID_EDIT_REDO);
    EXPECT_EQ(redo.enabled, 1);
    EXPECT_EQ(redo.text, std::string(MyLoadString(3)) + static_cast<LPCSTR>(name) + MyLoadString(1));

    // The tree pane's edits wait while it is hidden; the form's do not.
    f.doc->SetTreeShow(FALSE);
    // The redo step is a deletion on the form, so hiding the pane leaves it enabled.
    EXPECT_EQ(Update(f.view, ID_EDIT_REDO).enabled, 1);
    // Each round puts a record of one kind on top of the undo list, and the rule looks at the
    // newest. The records are empty and are not undone here.
    for (int kind : {10, 32, 35, 36, 42, 48}) {
        CUndoRecord* r = f.doc->NewUndoRecord(kind);
        f.doc->PushUndoRecord(r);
        EXPECT_EQ(Update(f.view, ID_EDIT_UNDO).enabled, 0) << kind;
    }
    f.doc->SetTreeShow(TRUE);
    // The newest record is still the one of kind 48; showing the pane is the one thing that
    // changed.
    EXPECT_EQ(Update(f.view, ID_EDIT_UNDO).enabled, 1);
}

TEST(ViewCommands, PasteFollowsTheClipboardTheDocumentAndTheLayout) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTE).enabled, 0);  // empty
    PutText("words");
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTE).enabled, 0);  // text is for the editor
    f.Select({f.amount});
    f.Command(ID_EDIT_COPY);
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTE).enabled, 1);
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTEHERE).enabled, 1);
    // No current layout entry, or the page preview layout: no form items.
    f.mng->GetPosMng()->SetCurrentPos(nullptr, POSVIEW_CURRENT);
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTE).enabled, 0);
    // PreviewMode sets a current entry again, so the 0 that follows comes from the layout and not
    // from a missing entry.
    f.PreviewMode();
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTE).enabled, 0);
    // The overlay's objects paste there, at the top-left of what is shown.
    f.doc->ClearSelect(0);
    f.ovd->AddOvdItemSelect(f.ovd->OvdItemList.GetHead());
    f.Command(ID_EDIT_COPY);
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTE).enabled, 1);
    const int objects = static_cast<int>(f.ovd->OvdItemList.GetCount());
    f.Command(ID_EDIT_PASTE);
    EXPECT_EQ(static_cast<int>(f.ovd->OvdItemList.GetCount()), objects + 1);

    // An overlay document takes overlay objects only.
    auto* ovdDoc = dynamic_cast<CKladeDoc*>(f.run->app->m_pOvdTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(ovdDoc, nullptr);
    CKladeView* ovdView = nullptr;
    for (POSITION at = ovdDoc->GetFirstViewPosition(); at && !ovdView;)
        ovdView = dynamic_cast<CKladeView*>(ovdDoc->GetNextView(at));
    ASSERT_NE(ovdView, nullptr);
    // The clipboard still holds the overlay object copied above, which this document accepts.
    EXPECT_EQ(Update(ovdView, ID_EDIT_PASTE).enabled, 1);
    f.mng->GetPosMng()->SetCurrentPos(f.mng->GetPosMng()->GetOutInfoHeadPosition(-1, POSVIEW_CURRENT),
                                      POSVIEW_CURRENT);
    // Back in the form's own layout, the item can be selected and copied. The clipboard then holds
    // a form item, and the overlay document must turn it down.
    f.mng->SetEditMode(0);
    f.Select({f.amount});
    f.Command(ID_EDIT_COPY);
    EXPECT_EQ(Update(ovdView, ID_EDIT_PASTE).enabled, 0);
}

TEST(ViewCommands, TheEditorTakesTheClipboardAndUndoButNotRedo) {
    CmdForm f;
    ASSERT_TRUE(f.view && f.caption);
    // A form step to redo while the editor is open.
    f.Select({f.amount});
    f.Command(ID_VIEW_DELETE);
    f.Command(ID_EDIT_UNDO);
    ASSERT_NE(f.mng->GetItemList().Find(f.amount), nullptr);

    f.Select({f.caption});
    f.view->SetLtrEdit(INPLACE_LITERAL, f.caption, nullptr, CRect(0, 0, 0, 0));
    ASSERT_NE(f.view->m_pEdit, nullptr);
    CInPlaceEdit* edit = f.view->m_pEdit;
    edit->SetWindowText("hello world");
    // A caret without selected text switches copy, cut and delete off, although the form still has
    // the caption selected: the rules ask the editor while it is open.
    edit->SetSel(0, 0);
    EXPECT_EQ(Update(f.view, ID_EDIT_COPY).enabled, 0);
    EXPECT_EQ(Update(f.view, ID_EDIT_CUT).enabled, 0);
    EXPECT_EQ(Update(f.view, ID_VIEW_DELETE).enabled, 0);
    edit->SetSel(0, 5);
    EXPECT_EQ(Update(f.view, ID_EDIT_COPY).enabled, 1);
    EXPECT_EQ(Update(f.view, ID_VIEW_DELETE).enabled, 1);
    EXPECT_EQ(Update(f.view, ID_VIEW_SELECTALL).enabled, 1);
    // Ctrl+C copies the editor's text, not the form selection.
    plat::wnd::InjectKeyStroke('C', false, true, edit->m_hWnd);
    plat::wnd::PumpMessages();
    EXPECT_EQ(viewtest::ClipboardText(), "hello");
    EXPECT_FALSE(f.doc->CanPasteItems());
    // The clipboard holds plain text and no designer block, which would disable paste on the form;
    // the open editor can take it.
    EXPECT_EQ(Update(f.view, ID_EDIT_PASTE).enabled, 1);
    // Position 11 is the end of "hello world", so the paste is appended there.
    edit->SetSel(11, 11);
    f.Command(ID_EDIT_PASTE);
    CString typed;
    edit->GetWindowText(typed);
    EXPECT_STREQ(typed, "hello worldhello");
    EXPECT_EQ(Update(f.view, ID_EDIT_UNDO).enabled, edit->CanUndo() ? 1 : 0);
    f.Command(ID_VIEW_SELECTALL);
    int start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    // The pasted text is 16 characters long, and the selection runs from 0 to 16.
    EXPECT_EQ(end, typed.GetLength());
    EXPECT_EQ(f.Selected(), 1);  // the form's selection stays
    // Closing this editor must leave the form's redo step in place, because the part below redoes
    // it.
    f.view->EditEnd(FALSE);

    // Redo is the form's, even with an editor open: the editor closes
    // (an unchanged text records nothing) and the form's step is redone.
    f.view->SetLtrEdit(INPLACE_LITERAL, f.caption, nullptr, CRect(0, 0, 0, 0));
    ASSERT_NE(f.view->m_pEdit, nullptr);
    plat::wnd::InjectKeyStroke('Y', false, true, f.view->m_pEdit->m_hWnd);
    plat::wnd::PumpMessages();
    // Both effects are needed: the editor is gone, and the item deleted at the start is deleted
    // again.
    EXPECT_EQ(f.view->m_pEdit, nullptr);
    EXPECT_EQ(f.mng->GetItemList().Find(f.amount), nullptr);
}

TEST(ViewCommands, AlignmentRequestsRecordTheirReferenceAndMode) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    struct Case {
        const char* what;
        bool multiple, area;
        // The flags left by the request before, which the dialog page starts from; want holds the
        // flags after OK.
        WORD last;
        int wantVertical, wantHorizontal;  // what the page starts with
        WORD want;
    };
    // One object keeps the vertical part alone: 0x12 comes back as 0x1110, with the 2 dropped and
    // 0x1100 added. Several objects keep both parts: 0x41 becomes 0x1241. Flags with the area
    // option, 0x2220, come back unchanged.
    const Case cases[] = {
        {"one object, nothing asked before: vertical, at once", false, false, 0, 1, 0, 0x1100},
        {"one object, top and right: vertical alone stays", false, false, 0x12, 1, 0, 0x1110},
        {"a multiple selection, centre and left", true, false, 0x41, 1, 1, 0x1241},
        {"the area option kept: the area tool", true, true, 0x2220, 1, 0, 0x2220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.multiple)
            f.Select({f.amount, f.title});
        else
            f.Select({f.amount});
        f.view->m_wAlignFlags = c.last;
        // The page gives 0 or 1, so -1 remains and fails the checks if the dialog did not open.
        int vertical = -1, horizontal = -1;
        // The script runs while the dialog is open and reads both boxes before OK closes it. It
        // writes to this round's variables, so each round sets its own script.
        seam::SetDialogScript(IDD_PPG_AUTOALIGN, [&](seam::ModalDialog& m) {
            vertical = m.GetCheck(IDC_AA_VERTICAL);
            horizontal = m.GetCheck(IDC_AA_HORIZONTAL);
            m.PressButton(IDOK);
        });
        // The tool is put back first, so that tool 49 afterwards can only come from this request.
        f.doc->SetTool(0);
        // Straight to the handler: the menu entry wants a multiple selection.
        f.view->OnCmdMsg(ID_VIEW_AUTOALIGN, CN_COMMAND, nullptr, nullptr);
        plat::wnd::PumpMessages();
        EXPECT_EQ(vertical, c.wantVertical);
        EXPECT_EQ(horizontal, c.wantHorizontal);
        EXPECT_EQ(f.view->m_wAlignFlags, c.want);
        EXPECT_EQ(f.doc->GetTool() == 49, c.area);
        // For one object the reference is its own rectangle. The item's rectangle is relative to
        // the body partition and is moved by that partition's corner to form coordinates.
        if (!c.multiple) {
            CRect r;
            f.mng->GetItmRect(f.amount, r, 0);
            CRect band;
            f.mng->GetPartRect(f.body, band);
            r.OffsetRect(band.TopLeft());
            EXPECT_EQ(f.view->m_rcAlignBase, r);
        }
    }
}

TEST(ViewCommands, GridPartitionsRepeatCopyLineUpAndLocks) {
    CmdForm f;
    ASSERT_NE(f.view, nullptr);
    // The grid sheet: OK marks the document, Cancel does not.
    f.doc->SetModifiedFlag(FALSE);
    seam::SetDialogScript(IDD_PPG_GRID, [](seam::ModalDialog& m) { m.PressButton(IDCANCEL); });
    f.Command(ID_VIEW_GRID);
    EXPECT_FALSE(f.doc->IsModified());
    seam::SetDialogScript(IDD_PPG_GRID, [](seam::ModalDialog& m) { m.PressButton(IDOK); });
    f.Command(ID_VIEW_GRID);
    EXPECT_TRUE(f.doc->IsModified());

    // Hiding the current partition in the page preview layout: one step of
    // kind 76 that undo takes back.
    f.PreviewMode();
    CPosMng* pos = f.mng->GetPosMng();
    // PreviewMode makes the first entry current, and that is the one the command hides. It is the
    // head if the layout shows it, otherwise the body.
    const CString first =
        pos->Find(static_cast<CString>("HEAD"), static_cast<POSITION>(nullptr), POSVIEW_CURRENT) ? "HEAD"
                                                                                                 : "BODY";
    const int steps = f.UndoSteps();
    f.Command(ID_VIEW_PARTSHOW);
    EXPECT_EQ(pos->Find(first, static_cast<POSITION>(nullptr), POSVIEW_CURRENT), nullptr);
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.NewestKind(), UNDO_PARTDISPLAY);
    f.Command(ID_EDIT_UNDO);
    EXPECT_NE(pos->Find(first, static_cast<POSITION>(nullptr), POSVIEW_CURRENT), nullptr);
    // Undo brought the partition back; the steps below work on form items and need the normal
    // layout with a current entry.
    f.mng->SetEditMode(0);
    pos->SetCurrentPos(pos->GetOutInfoHeadPosition(-1, POSVIEW_CURRENT), POSVIEW_CURRENT);

    // Repeat copy: two copies to the right.
    f.Select({f.amount});
    const int items = f.Items();
    seam::SetDialogScript(IDD_REPEATCOPY, [](seam::ModalDialog& m) {
        // The total counts the original, so 3 adds two items.
        m.SetText(IDC_RC_TOTAL, "3");
        m.PressButton(IDOK);
    });
    f.Command(ID_VIEW_REPEATCOPY);
    EXPECT_EQ(f.Items(), items + 2);
    EXPECT_EQ(f.NewestKind(), UNDO_REPEATCOPY);

    // Line-up to the grid.
    f.Select({f.title});
    f.doc->GetGrid()->SetForce(1);
    // The title is moved by 7 units both ways, so that lining up has something to correct. The
    // check looks at the recorded step, not at the final position.
    CPoint off = f.title->GetItmPos() + CPoint(7, 7);
    f.title->SetItmPos(off);
    f.Command(ID_VIEW_LINEUPGRID);
    EXPECT_EQ(f.NewestKind(), UNDO_GRIDALIGN);

    // Locks: the tracker shows the one object's new state.
    f.Command(ID_VIEW_LOCK);
    EXPECT_NE(f.title->GetLockMode(), 0);
    EXPECT_EQ(f.view->m_tracker.m_byLock, f.title->GetLockMode());
    f.Command(ID_VIEW_UNLOCK);
    EXPECT_EQ(f.title->GetLockMode(), 0);
    EXPECT_EQ(f.view->m_tracker.m_byLock, 0);
}
