// Commands of the application while the designer runs: About, close all,
// printer setup, the initial values, the states the application decides
// while no document answers, the services that reach every document, the
// clipboard blocks, and the active document that idle time tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "cmnpaper.h"
#include "cmnsettings.h"
#include "fontmng.h"
#include "kladeoptions.h"
#include "kladetempl.h"
#include "kladeview.h"
#include "mainfrm.h"
#include "plat/inifile.h"
#include "plat/print.h"
#include "shellres.h"
#include "shelltest.h"
#include "toolbars.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

// The script presses OK from inside the modal loop, so SendMessage returns only after the dialog
// has closed and both results can be checked straight away.
TEST(ShellCommands, AboutRunsModally) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    bool ran = false;
    seam::SetDialogScript(IDD_ABOUTBOX, [&](seam::ModalDialog& d) {
        ran = true;
        d.PressButton(IDOK);
    });
    // Drops what was recorded during the start, so that the list compared below holds this
    // command's dialog alone.
    seam::Clear();
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    seam::RemoveDialogScript(IDD_ABOUTBOX);
    EXPECT_TRUE(ran);
    EXPECT_EQ(seam::RecordedDialogs(), std::vector<UINT>{IDD_ABOUTBOX});
}

// Follows one idle pass that finds a new active document, then a second that finds the same one.
// The recording document counts its prompt updates, which tells the two apart.
TEST(ShellCommands, IdleTracksTheActiveDocument) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    shelltest::CRecordingDoc* doc = run.OpenRecordingForm();
    ASSERT_NE(doc, nullptr);
    // Opening the form may already have counted updates. With the counter at zero and the active
    // document forgotten, the next OnIdle has to notice a change.
    doc->m_nStatusTextUpdates = 0;
    run.app->m_pActiveDoc = nullptr;
    // Two pending flags give the idle pass something to use up; afterwards the flags must read 0.
    run.app->AddUpdateFlags(UPDATE_FORMAT | UPDATE_LINEINSERT);
    run.app->OnIdle(0);
    EXPECT_EQ(run.app->GetActiveDoc(), doc);
    EXPECT_EQ(doc->m_nStatusTextUpdates, 1);
    EXPECT_EQ(run.app->GetUpdateFlags(), 0u);
    // The same document again: no second prompt update.
    run.app->OnIdle(0);
    EXPECT_EQ(doc->m_nStatusTextUpdates, 1);
}

TEST(ShellCommands, RecreateAsksFirst) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    CKladeDoc* first = run.OpenDocument();
    struct Case {
        int answer;
        bool replaced;
    };
    // The order matters: No has to leave the first form in place so that Yes still has it to
    // replace. Both answers come from the queue filled by PushAnswer, one for each question.
    for (Case c : {Case{IDNO, false}, Case{IDYES, true}}) {
        seam::Clear();
        seam::PushAnswer(c.answer);
        run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_RECREATE);
        // ASSERT rather than EXPECT, since the next line reads element 0. Exactly one entry also
        // shows that closing the old form asked nothing further.
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, 4516u);
        CKladeDoc* now = run.OpenDocument();
        EXPECT_EQ(now != first, c.replaced);
        // One form at a time: the old one closed without a question.
        int count = 0;
        // Walks the documents of each template, not just the form template, so a leftover of
        // either kind would raise the count above 1.
        for (POSITION t = run.app->GetFirstDocTemplatePosition(); t;) {
            CDocTemplate* tmpl = run.app->GetNextDocTemplate(t);
            for (POSITION d = tmpl->GetFirstDocPosition(); d; ++count) tmpl->GetNextDoc(d);
        }
        EXPECT_EQ(count, 1);
    }
}

// FreeClipboardData clears the application's three handles without freeing the memory behind them.
// The third slot is null from the start, which covers an empty slot.
TEST(ShellCommands, ClipboardBlocksAreOnlyForgotten) {
    CKladeApp app;
    HGLOBAL blocks[3] = {GlobalAlloc(GMEM_MOVEABLE, 8), GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 8),
                         nullptr};
    app.SetClipItemData(blocks[0]);
    app.SetClipLineData(blocks[1]);
    app.SetClipOvdData(blocks[2]);
    app.FreeClipboardData();
    for (HGLOBAL h : app.m_hClipData) EXPECT_EQ(h, nullptr);
    // The blocks are still the owner's to free.
    for (HGLOBAL h : blocks) {
        // GlobalFree returns null on success, so this shows the block was still allocated after
        // the application let go of it.
        if (h) {
            EXPECT_EQ(GlobalFree(h), nullptr);
        }
    }
}

// Trim cuts the undo and the redo list separately to the given count, dropping the oldest records.
// With 2, undo 1 to 5 becomes 4, 5 and redo 7 to 9 becomes 8, 9.
TEST(ShellCommands, UndoTrimKeepsTheNewest) {
    CUndoMng undo;
    auto add = [&](int kind, bool redo) {
        CUndoRecord* record = undo.NewRecord();
        record->m_nKind = kind;
        if (redo) {
            undo.AddRedo(record);
        } else {
            undo.AddUndo(record, FALSE);
        }
    };
    // Reads from head to tail, so the comparisons below check the order as well as the contents:
    // the newest record stays at the tail.
    auto kinds = [](CPtrList& list) {
        std::vector<int> out;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            out.push_back(static_cast<CUndoRecord*>(list.GetNext(pos))->m_nKind);
        return out;
    };
    for (int i = 1; i <= 5; ++i) add(i, false);
    for (int i = 7; i <= 9; ++i) add(i, true);
    undo.Trim(2);
    EXPECT_EQ(kinds(undo.m_UndoList), (std::vector<int>{4, 5}));
    EXPECT_EQ(kinds(undo.m_RedoList), (std::vector<int>{8, 9}));
    // A limit above the count removes nothing, so the two undo records stay.
    undo.Trim(10);
    EXPECT_EQ(undo.m_UndoList.GetCount(), 2);
}

// --- states while no document answers --------------------------------------------------------------

namespace {

// Remembers what the update handler asked for.
struct Probe : CCmdUI {
    int enabled = -1;  // -1 untouched
    int check = -1;
    bool textSet = false;
    std::string text;
    // Any nonzero BOOL becomes 1, so the tables can compare with plain 0, 1 and -1.
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    void SetCheck(int n) override { check = n; }
    void SetText(LPCTSTR t) override {
        // Recorded apart from the text, because a pane set to blank and a pane never touched would
        // both leave an empty string.
        textSet = true;
        text = t ? t : "";
    }
};

// Three documents beside the one a start opens: two forms and an overlay.
// Whether the user profile has been written (the test's own profile file).
bool ProfileWritten() {
    // Also false when the variable is unset. The file's mere existence counts; its contents are
    // not read.
    const char* file = std::getenv("QIV_USER_REGISTRY");
    return file && access(file, F_OK) == 0;
}

// The order is relied on by index: the form from the start is docs[0], the second form docs[1] and
// the overlay docs[2].
std::vector<CKladeDoc*> OpenThree(RunningApp& run) {
    std::vector<CKladeDoc*> docs{run.OpenDocument()};
    docs.push_back(dynamic_cast<CKladeDoc*>(run.app->m_pFormTemplate->OpenDocumentFile(nullptr)));
    docs.push_back(dynamic_cast<CKladeDoc*>(run.app->m_pOvdTemplate->OpenDocumentFile(nullptr)));
    return docs;
}

}  // namespace

TEST(ShellCommands, WithoutADocumentTheApplicationDecidesTheStates) {
    struct Case {
        UINT id;
        int enabled;
        int check;
        bool blankText;
    };
    // Neighbouring ids mark where the ranges end: 32789 is greyed while 32790 is untouched, 32871
    // is greyed while 32872 is not, and pane 237 goes blank while 238 keeps its text.
    const Case cases[] = {
        // Insert tools, displays, grid, hatch, layout lines, underlay: off and greyed.
        {32780, 0, 0, false},
        {32789, 0, 0, false},
        {32799, 0, 0, false},
        {32803, 0, 0, false},
        {32843, 0, 0, false},
        {32844, 0, 0, false},
        {32861, 0, 0, false},
        {32869, 0, 0, false},
        {32880, 0, 0, false},
        {32887, 0, 0, false},
        {32840, 0, 0, false},
        {32841, 0, 0, false},
        {32870, 0, 0, false},
        {32871, 0, 0, false},
        {32876, 0, 0, false},
        {32896, 0, 0, false},
        {32909, 0, 0, false},
        // The status-bar panes go blank.
        {233, 0, -1, true},
        {235, 0, -1, true},
        {237, 0, -1, true},
        // The overlay initial values stay at hand.
        {ID_INIT_GRAPH, 1, -1, false},
        {ID_INIT_OVDSTRING, 1, -1, false},
        {ID_INIT_OVDCOLOR, 1, -1, false},
        // Outside every range: nothing said.
        {32790, -1, -1, false},
        {32872, -1, -1, false},
        {238, -1, -1, false},
    };
    // An application object that is never started has no window and no document, so the updates
    // can only be answered by its own handlers.
    CKladeApp app;
    for (const Case& c : cases) {
        Probe probe;
        probe.m_nID = c.id;
        // FALSE stops DoUpdate from disabling a command that has no handler. With TRUE the rows
        // outside the ranges would read 0 instead of the untouched -1.
        probe.DoUpdate(&app, FALSE);
        EXPECT_EQ(probe.enabled, c.enabled) << c.id;
        EXPECT_EQ(probe.check, c.check) << c.id;
        EXPECT_EQ(probe.textSet, c.blankText) << c.id;
        EXPECT_EQ(probe.text, "") << c.id;
    }
    // The format commands are swallowed, not left to disable.
    for (UINT id : {32840u, 32841u, 32856u, 32857u, 221u, 227u})
        EXPECT_TRUE(app.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
}

// Documents close in the order of the list. docs[0] is unmodified and goes without a question,
// docs[1] asks, and Cancel ends the run there, so docs[2] stays open although it has nothing to
// save.
TEST(ShellCommands, CloseAllStopsAtTheFirstCancelledQuestion) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    std::vector<CKladeDoc*> docs = OpenThree(run);
    ASSERT_EQ(run.app->GetAllDocuments(), docs);
    // A form the wizard made starts modified: here only the second one is.
    for (CKladeDoc* doc : docs) doc->SetModifiedFlag(FALSE);
    docs[1]->SetModifiedFlag(TRUE);
    seam::Clear();
    seam::PushAnswer(IDCANCEL);
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_CLOSE_ALL);
    EXPECT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(run.app->GetAllDocuments(), (std::vector<CKladeDoc*>{docs[1], docs[2]}));
    // Answered No this time: everything closes.
    seam::Clear();
    // Cancel left docs[1] open and still modified, so the second run asks about it again and needs
    // an answer of its own.
    seam::PushAnswer(IDNO);
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_CLOSE_ALL);
    EXPECT_TRUE(run.app->GetAllDocuments().empty());
}

// Each row runs one initial-values command twice, first cancelled and then confirmed. Cancel must
// change neither store nor documents. OK keeps the value in the store, and where copied is true it
// also carries the command's section into both open forms.
TEST(ShellCommands, InitialValuesReachEveryDocumentInTheirSection) {
    struct Case {
        UINT command;
        int activeOvdType;  // -1: no overlay document made active
        BOOL ovdTarget;
        const char* key;  // a value of the section the sheet shows and OK keeps
        int value;
        bool copied;  // the section reaches the open documents
    };
    // The overlay commands use the "QOV2-5" sections when the active overlay is of type 2 or 3, or
    // when no overlay is active and the target option is TRUE. Otherwise ID_INIT_GRAPH uses the
    // plain "OverLay" section.
    const Case cases[] = {
        {ID_INIT_ITEM, -1, FALSE, "Initial Value\\Item\\Font\\Size", 240, true},
        {ID_INIT_FLOATLINE, -1, FALSE, "Initial Value\\Float Line\\Attribute\\Width", 5, true},
        {ID_INIT_PARTITION, -1, FALSE, "Initial Value\\Partition\\Height", 2000, true},
        {ID_INIT_GRAPH, -1, FALSE, "Initial Value\\OverLay\\Attribute\\Width", 4, true},
        {ID_INIT_GRAPH, 2, FALSE, "Initial Value\\QOV2-5\\OverLay\\Attribute\\Width", 4, true},
        {ID_INIT_OVDSTRING, 3, FALSE, "Initial Value\\QOV2-5\\OverLay String\\Font\\Size", 200, true},
        {ID_INIT_OVDSTRING, -1, TRUE, "Initial Value\\QOV2-5\\OverLay String\\Font\\Size", 200, true},
        {ID_INIT_GRID, -1, FALSE, "Initial Value\\Grid\\Color", 3, false},
        {ID_INIT_MEDDES, -1, FALSE, "Initial Value\\MedConst\\Zoom", 80, false},
        {ID_INIT_ITEMCOLOR, -1, FALSE, "Initial Value\\Item Color\\3", 0x123456, false},
        {ID_INIT_OVDCOLOR, -1, FALSE, "Initial Value\\OverLay Color\\4", 0x654321, false},
    };
    // A value of another section that the store holds and no document does.
    const char* kOther = "Initial Value\\Grid\\Width";
    Installation inst;
    inst.AddForm("NEWONE", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case starts without a profile. Otherwise the values saved by the case before would
        // be loaded again, and the check that nothing is written before exit would fail.
        std::remove(std::getenv("QIV_USER_REGISTRY"));
        RunningApp run("NEWONE");
        ASSERT_TRUE(run.started);
        std::vector<CKladeDoc*> docs = OpenThree(run);
        docs.pop_back();  // two open forms; the overlay document only decides the section
        if (c.activeOvdType >= 0) {
            CKladeDoc* ovd =
                run.app->m_pOvdTemplate->GetFirstDocPosition() ? run.app->GetAllDocuments().back() : nullptr;
            ASSERT_NE(ovd, nullptr);
            ovd->GetManageOvdItm()->SetOvdType(static_cast<BYTE>(c.activeOvdType));
            run.app->m_pActiveDoc = ovd;
        }
        // As the options sheet's OK leaves them.
        run.app->m_pOptions->OvdTarget = c.ovdTarget;
        // An active overlay overrides this on the next step. The row with type 2 ends with 2 in
        // the store, while the row with -1 and TRUE keeps 1.
        run.app->m_pInitValue->SetOvdType(static_cast<BYTE>(c.ovdTarget));
        // The command gives the store the active document's overlay type first.
        if (c.activeOvdType >= 0) run.app->m_pInitValue->SetOvdType(static_cast<BYTE>(c.activeOvdType));
        CRegistryData& store = run.app->m_pInitValue->m_regInit;
        // Set in the store after the documents were opened, so a form that holds the value later
        // can only have received it through the command.
        store.SetData(c.key, c.value);
        store.SetData(kOther, 77);
        CRegistryData before;
        before.CopyAll(&store);

        // Cancel: the store and the documents as they were.
        seam::Clear();
        // No script is set yet. This pass also records which dialog the command opens, and that id
        // is used below to script OK, so the table need not name it.
        run.app->m_pMainWnd->SendMessage(WM_COMMAND, c.command);
        const std::vector<UINT> shown = seam::RecordedDialogs();
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(store.SameContents(before));
        for (CKladeDoc* doc : docs) {
            int value = 0;
            // A form may hold the key with a value of its own; only finding the case's own number
            // there counts as a copy.
            EXPECT_FALSE(doc->GetRegData()->GetData(c.key, value) && value == c.value);
        }

        // OK: the section the command names, and nothing else, in each form.
        seam::SetDialogScript(shown.front(), [](seam::ModalDialog& d) { d.PressButton(IDOK); });
        run.app->m_pMainWnd->SendMessage(WM_COMMAND, c.command);
        seam::ClearDialogScripts();
        int kept = 0;
        EXPECT_TRUE(store.GetData(c.key, kept));
        EXPECT_EQ(kept, c.value);
        for (CKladeDoc* doc : docs) {
            int value = 0;
            EXPECT_EQ(doc->GetRegData()->GetData(c.key, value) && value == c.value, c.copied);
            // The marker 77 must stay out of the forms in every row, the grid row included, since
            // that command copies nothing.
            EXPECT_FALSE(doc->GetRegData()->GetData(kOther, value) && value == 77);
        }
        // Nothing reaches the profile before the main window closes.
        EXPECT_FALSE(ProfileWritten());
        // The run has to end inside the loop for the profile to be written, and the next case then
        // deletes that file.
        run.Exit();
        EXPECT_TRUE(ProfileWritten());
    }
}

TEST(ShellCommands, ServicesReachEveryDocument) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    std::vector<CKladeDoc*> docs = OpenThree(run);
    std::vector<CKladeView*> views;
    // A document can have other views besides its form view, such as the tree pane. The cast
    // filters them out, leaving one view for each document.
    for (CKladeDoc* doc : docs) {
        POSITION pos = doc->GetFirstViewPosition();
        while (pos)
            if (auto* view = dynamic_cast<CKladeView*>(doc->GetNextView(pos))) views.push_back(view);
    }
    ASSERT_EQ(views.size(), 3u);
    auto* frame = dynamic_cast<CMainFrame*>(run.app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(run.app->GetStatusBar(), frame->GetStatusBar());
    EXPECT_EQ(run.app->IsToolTipsOn(), frame->GetToolBarSet()->IsToolTipsOn());
    for (CKladeView* view : views) shelltest::Hints(view).clear();
    // The lists were just cleared, so a single 16 in each shows that every view was told exactly
    // once.
    run.app->UpdateAllDocuments(16, nullptr);
    for (CKladeView* view : views) EXPECT_EQ(shelltest::Hints(view), std::vector<LPARAM>{16});

    // The margins are global, not held by a document. They are set first, then pushed to the
    // documents, and put back to 0 below for the tests that follow.
    SetMargin(0, 120);
    SetMargin(1, 85);
    run.app->UpdateDocMargins();
    for (CKladeDoc* doc : docs)
        EXPECT_EQ(std::make_pair(doc->GetDocMargin(0), doc->GetDocMargin(1)), std::make_pair(120, 85));
    SetMargin(0, 0);
    SetMargin(1, 0);

    // The font list is emptied and refilled from the device (the new forms use no face of their own).
    run.app->RebuildFontList();
    CString face;
    std::vector<std::string> faces;
    // Restarts the enumeration, which then hands out one face at a time until it returns false.
    GetFontMng()->InitializeGetFontFace();
    while (GetFontMng()->GetNextFontFace(face, 0)) faces.emplace_back(face);
    EXPECT_FALSE(faces.empty());
    // A refill without emptying the list first would show this face twice.
    EXPECT_EQ(std::count(faces.begin(), faces.end(), faces.front()), 1);

    // Colour tables and the font-list mask follow the active document.
    struct MaskCase {
        CKladeDoc* active;
        BYTE ovdType;
        int mask;
    };
    // A form always has bit 1 and gains bit 2 with overlay type 2, giving 3. An overlay document
    // has one bit only: type 0 gives 1 and type 1 gives 2. Without an active document the mask is
    // 1.
    for (MaskCase m : {MaskCase{nullptr, 0, 1}, MaskCase{docs[0], 0, 1}, MaskCase{docs[0], 2, 3},
                       MaskCase{docs[2], 0, 1}, MaskCase{docs[2], 1, 2}}) {
        if (m.active) m.active->GetManageOvdItm()->SetOvdType(m.ovdType);
        run.app->m_pActiveDoc = m.active;
        EXPECT_EQ(run.app->GetFontListMask(), m.mask);
        EXPECT_EQ(run.app->GetMedColorHead(), m.active ? m.active->GetMedMng()->GetMedColorHead() : nullptr);
        EXPECT_EQ(run.app->GetOvdColorHead(),
                  m.active ? m.active->GetManageOvdItm()->GetOvdColorHead() : nullptr);
    }
    run.app->m_pActiveDoc = nullptr;
}

namespace {

// The print setup dialog's answer: the printer it switches to, or none.
std::string g_setupChoice;
// Stands in for the user in the setup dialog. The choice comes through the global because the
// runner is handed nothing but the dialog. An empty choice cancels before the default device is
// touched.
INT_PTR ChoosePrinter(CPrintDialog& dialog) {
    if (g_setupChoice.empty()) return IDCANCEL;
    ::WriteProfileString("windows", "device", (g_setupChoice + ",qiv-file,FILE:").c_str());
    // GetDefaults fills in the handles for the default printer without showing a dialog, so the
    // device has to be written to the profile first.
    CPrintDialog chosen(TRUE);
    if (!chosen.GetDefaults()) return IDCANCEL;
    dialog.m_pd.hDevMode = chosen.m_pd.hDevMode;
    dialog.m_pd.hDevNames = chosen.m_pd.hDevNames;
    return IDOK;
}

}  // namespace

TEST(ShellCommands, PrinterSetupRefreshesColourAndOnlyAnotherPrinterTheViews) {
    std::string list = qivtest::PrivateRoot() + "/printers.conf";
    shelltest::WriteFile(list, "[Colour]\ndefault = yes\n[Mono]\ncolor = no\n");
    // The list must be written and named in the environment before ReloadPrinters reads it.
    setenv("QIV_PRINTERS", list.c_str(), 1);
    plat::gdi::ReloadPrinters();
    ::WriteProfileString("windows", "device", "Colour,qiv-file,FILE:");
    plat::gdi::SetPrinterDeviceDefaults(nullptr, nullptr);
    plat::gdi::SetPrintDialogRunner(ChoosePrinter);
    {
        // The inner block ends the application before the printer settings are put back underneath
        // it.
        Installation inst;
        inst.AddForm("NEWONE", false);
        RunningApp run("NEWONE");
        ASSERT_TRUE(run.started);
        EXPECT_EQ(GetColorPrint(), 1);
        CKladeDoc* doc = run.OpenDocument();
        POSITION pos = doc->GetFirstViewPosition();
        auto* view = dynamic_cast<CKladeView*>(doc->GetNextView(pos));
        ASSERT_NE(view, nullptr);
        struct Case {
            std::string choice;  // empty: cancelled
            int colour;
            std::vector<LPARAM> hints;
        };
        // The rows build on each other, each starting from the printer the one before left. Cancel
        // and choosing "Colour" again send no hints; "Mono" and the return to "Colour" each send
        // 13, 16 and 1, in that order.
        const Case cases[] = {
            {"", 1, {}},
            {"Colour", 1, {}},  // the same printer again
            {"Mono", 0, {13, 16, 1}},
            {"Colour", 1, {13, 16, 1}},
        };
        for (const Case& c : cases) {
            g_setupChoice = c.choice;
            shelltest::Hints(view).clear();
            run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP);
            EXPECT_EQ(GetColorPrint(), c.colour) << c.choice;
            EXPECT_EQ(shelltest::Hints(view), c.hints) << c.choice;
        }
    }
    // The runner, default device, printer list and colour flag outlive this test, so each is reset
    // here.
    plat::gdi::SetPrintDialogRunner(nullptr);
    ::WriteProfileString("windows", "device", nullptr);
    plat::gdi::SetPrinterDeviceDefaults(nullptr, nullptr);
    setenv("QIV_PRINTERS", "", 1);
    plat::gdi::ReloadPrinters();
    SetColorPrint(1);
}

TEST(ShellCommands, TheProgramIconShowsInAbout) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    HICON icon = run.app->LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    // The program's own picture, not the desktop's stock one.
    EXPECT_NE(icon, ::LoadIcon(nullptr, IDI_APPLICATION));
    HICON shown = nullptr;
    seam::SetDialogScript(IDD_ABOUTBOX, [&](seam::ModalDialog& d) {
        // The scripted dialog is backed by a real window. Walking its children finds the picture
        // without knowing the control's id, as controls that hold no icon answer the message with
        // 0.
        HWND about = dynamic_cast<plat::wnd::ScriptedDialog&>(d).Hwnd();
        for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (HICON h = reinterpret_cast<HICON>(SendMessage(child, STM_GETIMAGE, IMAGE_ICON, 0))) shown = h;
        d.PressButton(IDOK);
    });
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    seam::RemoveDialogScript(IDD_ABOUTBOX);
    EXPECT_EQ(shown, icon);
}

TEST(ShellCommands, ToolbarsCommandRunsTheToolbarDialog) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    // Cancel closes the dialog without applying anything, as only its opening is checked here.
    seam::SetDialogScript(IDD_TOOLBAR, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    seam::Clear();
    run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    seam::RemoveDialogScript(IDD_TOOLBAR);
    EXPECT_EQ(seam::RecordedDialogs(), std::vector<UINT>{IDD_TOOLBAR});
}
