// The options sheet through the modal seam: a refused undo count or rounding
// value keeps the page and the focus, OK reaches every open document and the
// font manager, Cancel changes nothing; the pages the sheet holds unshown.
#include <gtest/gtest.h>

#include "fontmng.h"
#include "kladeoptions.h"
#include "optsheet.h"
#include "plat/dialog.h"
#include "plat/font.h"
#include "shellres.h"
#include "shelltest.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

// A test gets its own installation, a running application and one open document with a filled undo
// list. inst is declared before run, so the application is destroyed first.
struct OptionsRun {
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CKladeDoc* doc = nullptr;
    OptionsRun() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        doc = run->OpenDocument();
        // Ten empty records of the kinds 1 to 10, oldest first.
        for (int i = 1; i <= 10; ++i) {
            CUndoRecord* record = doc->GetUndoMng()->NewRecord();
            // The kind serves as a label: after a trim the numbers still listed tell which end was
            // cut.
            record->m_nKind = i;
            doc->GetUndoMng()->AddUndo(record, TRUE);
        }
    }
    // The kinds of the undo records, oldest first.
    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        CPtrList& list = doc->GetUndoMng()->m_UndoList;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            kinds.push_back(static_cast<CUndoRecord*>(list.GetNext(pos))->m_nKind);
        return kinds;
    }
    // SendMessage returns once the command is handled, so the modal sheet has run its script and
    // ended by then. The script has to be set before this call.
    void Options() { run->app->m_pMainWnd->SendMessage(WM_COMMAND, ID_OPTIONS); }
};

}  // namespace

TEST(ShellOptions, RefusedUndoCountKeepsThePageThenOkTrimsEveryDocument) {
    OptionsRun o;
    ASSERT_NE(o.doc, nullptr);
    bool stayed = false;
    seam::SetDialogScript(IDD_OPT_ATR, [&](seam::ModalDialog& d) {
        d.SetText(IDC_OPT_UNDO, "300");
        d.PressButton(IDOK);
        // Read inside the script, while the dialog exists: a refused OK leaves it open, so the
        // same script can go on with a good value.
        stayed = !d.IsEnded();
        d.SetText(IDC_OPT_UNDO, "3");
        d.PressButton(IDOK);
    });
    seam::Clear();
    o.Options();
    seam::RemoveDialogScript(IDD_OPT_ATR);
    EXPECT_TRUE(stayed);
    // Two presses of OK give one message: 300 is refused with it, 3 is taken silently.
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 2206u);
    EXPECT_EQ(o.run->app->m_pOptions->UndoCount, 3);
    // With a limit of 3 the seven oldest records go, kinds 1 to 7, and the newest stay in order.
    EXPECT_EQ(o.Kinds(), (std::vector<int>{8, 9, 10}));
}

TEST(ShellOptions, CancelAndUnchangedOkLeaveEverything) {
    for (int button : {IDCANCEL, IDOK}) {
        OptionsRun o;
        ASSERT_NE(o.doc, nullptr);
        const int mru = o.run->app->m_pOptions->MRUCount;
        seam::SetDialogScript(IDD_OPT_ATR, [&](seam::ModalDialog& d) {
            // Cancel needs a changed text to discard. On the OK pass a typed 3 would be applied
            // and would trim the list.
            if (button == IDCANCEL) d.SetText(IDC_OPT_UNDO, "3");
            d.PressButton(button);
        });
        o.Options();
        seam::RemoveDialogScript(IDD_OPT_ATR);
        EXPECT_EQ(o.run->app->m_pOptions->UndoCount, 10) << button;
        EXPECT_EQ(o.run->app->m_pOptions->MRUCount, mru) << button;
        EXPECT_EQ(o.Kinds().size(), 10u) << button;
    }
}

TEST(ShellOptions, ResizeHandleSizesOutsideTheThreeBecomeStandard) {
    struct Case {
        int stored;
        int afterOk;
    };
    for (Case c : {Case{4, 4}, Case{5, 6}, Case{8, 8}}) {
        OptionsRun o;
        // Set directly in the live options, because CKladeOptions::Load already turns a stored 5
        // into 6 and the sheet would not meet the odd size.
        o.run->app->m_pOptions->ResizeHandle = c.stored;
        seam::SetDialogScript(IDD_OPT_ATR, [&](seam::ModalDialog& d) { d.PressButton(IDOK); });
        o.Options();
        seam::RemoveDialogScript(IDD_OPT_ATR);
        EXPECT_EQ(o.run->app->m_pOptions->ResizeHandle, c.afterOk) << c.stored;
    }
}

namespace {

// Object() leads from the seam's dialog to the application's own sheet. The casts are to
// references, so a dialog or sheet of another type throws std::bad_cast.
CPpsOpt& SheetOf(seam::ModalDialog& d) {
    return dynamic_cast<CPpsOpt&>(*dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object());
}

// A window that is no combo box gives -1 just as a missing face does, so -1 proves the face absent
// only when another face was found in the same box.
int IndexOf(CWnd* combo, const char* face) {
    auto* box = dynamic_cast<CComboBox*>(combo);
    return box ? box->FindStringExact(-1, face) : -1;
}

}  // namespace

TEST(ShellOptions, EditScreenPageFontsRoundingAndFieldColour) {
    OptionsRun o;
    ASSERT_NE(o.doc, nullptr);
    // No document open: the substitute fonts still reach the font manager.
    o.run->app->CloseAllDocuments(TRUE);
    // OK has to work without an active document. o.doc points at a closed document from here on
    // and is not used again.
    o.run->app->m_pActiveDoc = nullptr;
    // Filled by the script and checked after the sheet has ended. Apart from jpLatinOnly, the
    // defaults are values the checks refuse, so a script that did not run fails the test.
    struct Seen {
        bool stayed = false;
        int focus = 0;
        std::string roundText;
        int jpIndex = -1, latinMincho = -1, jpLatinOnly = -1;
        bool fieldEnabled = true;
        bool fieldOnEnabled = false;
        std::string colourStart;
    } seen;
    seam::SetDialogScript(IDD_OPT_ATR, [&](seam::ModalDialog& d) {
        auto& sheet = dynamic_cast<plat::wnd::ScriptedSheet&>(d);
        // Index 1 is the second page, which holds the controls used below. A failed ASSERT leaves
        // the lambda, not the test.
        ASSERT_TRUE(sheet.ClickTab(1));
        CPpgOptView& page = SheetOf(d).m_pageView;
        seen.roundText = d.GetText(IDC_OPT_ROUND);
        seen.jpIndex = IndexOf(page.GetDlgItem(IDC_OPT_FONTJP), "IPAGothic");
        seen.latinMincho = IndexOf(page.GetDlgItem(IDC_OPT_FONT), "IPAMincho");
        seen.jpLatinOnly = IndexOf(page.GetDlgItem(IDC_OPT_FONTJP), "DejaVu Sans");
        d.SetSelection(IDC_OPT_FONTJP, seen.jpIndex);
        // The overlay colour from the colour dialog, which starts at black.
        seam::SetDialogScript(QIV_IDD_COLOR, [&](seam::ModalDialog& c) {
            seen.colourStart = c.GetText(QIV_IDC_COLOR);
            c.SetText(QIV_IDC_COLOR, "00FF00");
            c.PressButton(IDOK);
        });
        d.PressButton(IDC_OPT_OVDCOLOR);
        seam::RemoveDialogScript(QIV_IDD_COLOR);
        // Switching the field colour off greys its button.
        d.PressButton(IDC_OPT_USEFIELD);
        seen.fieldOnEnabled = d.IsEnabled(IDC_OPT_FIELDCOLOR);
        // The option starts off: the first press enabled the colour button, this one greys it
        // again, and OK later stores the option as 0.
        d.PressButton(IDC_OPT_USEFIELD);
        seen.fieldEnabled = d.IsEnabled(IDC_OPT_FIELDCOLOR);
        // A rounding value beyond 45 inches is refused with the unit.
        d.SetText(IDC_OPT_ROUND, "99.00in");
        d.PressButton(IDOK);
        seen.stayed = !d.IsEnded();
        seen.focus = dynamic_cast<plat::wnd::ScriptedDialog&>(d).FocusId();
        d.SetText(IDC_OPT_ROUND, "1.00in");
        d.PressButton(IDOK);
    });
    seam::Clear();
    o.Options();
    seam::RemoveDialogScript(IDD_OPT_ATR);
    EXPECT_EQ(seen.roundText, "0.10in");  // 72/720 inch in the store's unit
    ASSERT_GE(seen.jpIndex, 0);
    EXPECT_GE(seen.latinMincho, 0);
    EXPECT_EQ(seen.jpLatinOnly, -1);  // a face without Japanese stays out of the Japanese list
    EXPECT_TRUE(seen.fieldOnEnabled);
    EXPECT_EQ(seen.colourStart, "000000");
    EXPECT_EQ(o.run->app->m_pOptions->OvdChangeColor, RGB(0, 255, 0));
    EXPECT_FALSE(seen.fieldEnabled);
    EXPECT_TRUE(seen.stayed);
    EXPECT_EQ(seen.focus, IDC_OPT_ROUND);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 2207u);
    EXPECT_EQ(seam::Recorded()[0].args, std::vector<std::string>{"in"});
    const CKladeOptions& now = *o.run->app->m_pOptions;
    // The store counts 720 units to the inch, so 1.00in becomes 720; the limit of 45 inches would
    // be 32400.
    EXPECT_EQ(now.RoundCorner, 720);
    EXPECT_EQ(std::string(now.FontJP), "IPAGothic");
    CString replacement;
    ASSERT_TRUE(GetFontMng()->GetReplaseFont(replacement, FONTKIND_JAPANESE));
    EXPECT_EQ(std::string(replacement), "IPAGothic");
    EXPECT_EQ(now.UseFieldColor, 0);
    // No field colour was picked; with the option off, OK leaves the system's window colour here.
    EXPECT_EQ(now.FieldColor, GetSysColor(COLOR_WINDOW));
}

TEST(ShellOptions, FamiliesGoToTheCombosByOutlineAndJapanese) {
    struct Case {
        BYTE charSet;
        DWORD type;
        int targets;
    };
    const Case cases[] = {
        {SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, OPTFONT_LATIN | OPTFONT_JAPANESE},
        {ANSI_CHARSET, TRUETYPE_FONTTYPE, OPTFONT_LATIN},
        {SHIFTJIS_CHARSET, RASTER_FONTTYPE, 0},
        {ANSI_CHARSET, 0, 0},
    };
    for (const Case& c : cases) {
        // The outline type is the gate: a Shift-JIS raster face gets no combo although its
        // character set would fit. Among outline faces, Shift-JIS adds the Japanese combo to the
        // Latin one.
        LOGFONT lf{};
        lf.lfCharSet = c.charSet;
        EXPECT_EQ(CPpgOptView::FamilyTargets(lf, c.type), c.targets) << int(c.charSet) << " " << c.type;
    }
}

TEST(ShellOptions, PagesBuiltButNotShown) {
    plat::wnd::EnsureApplication();
    // The sheet shows the first two pages only.
    {
        CPpsOpt sheet("x");
        EXPECT_EQ(sheet.GetPageCount(), 2);
    }
    // Run on their own, the three pages keep their rules: the print page
    // checks the top offset first, then the left one.
    CPpgOptPrint print;
    print.m_nUnit = 1;
    // At 720 units to the inch these are 1.00in and 0.50in.
    print.m_nUpSpace = 720;
    print.m_nLeftSpace = 360;
    std::vector<int> focus;
    std::string upText;
    seam::SetDialogScript(IDD_OPT_PRINT, [&](seam::ModalDialog& d) {
        auto& scripted = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        upText = d.GetText(IDC_OPT_UPSPACE);
        d.SetText(IDC_OPT_UPSPACE, "99.00in");
        // Both fields are wrong at once, so the focus after the first OK shows which is checked
        // first.
        d.SetText(IDC_OPT_LEFTSPACE, "99.00in");
        d.PressButton(IDOK);
        focus.push_back(scripted.FocusId());
        d.SetText(IDC_OPT_UPSPACE, "0.50in");
        d.PressButton(IDOK);
        focus.push_back(scripted.FocusId());
        d.SetText(IDC_OPT_LEFTSPACE, "0.25in");
        d.PressButton(IDOK);
    });
    seam::Clear();
    {
        // The sheet keeps a pointer to the page, so the page is declared outside this block and
        // outlives it; its values can still be read afterwards.
        CPropertySheet sheet("x");
        sheet.AddPage(&print);
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
    seam::RemoveDialogScript(IDD_OPT_PRINT);
    EXPECT_EQ(upText, "1.00in");
    EXPECT_EQ(focus, (std::vector<int>{IDC_OPT_UPSPACE, IDC_OPT_LEFTSPACE}));
    // One message for each refused OK, not for each bad field: the first OK met two bad values and
    // reported one.
    ASSERT_EQ(seam::Recorded().size(), 2u);
    for (const auto& m : seam::Recorded()) EXPECT_EQ(m.number, 2210u);
    EXPECT_EQ(print.m_nUpSpace, 360);
    EXPECT_EQ(print.m_nLeftSpace, 180);

    // Not editable: the code page's box is greyed, the overlay page keeps
    // only the radio of the current target.
    CPpgOptCode code;
    CPpgOptOvd ovd;
    ovd.m_nOvdTarget = 2;
    bool adjustEnabled = true;
    std::vector<bool> radios;
    seam::SetDialogScript(IDD_OPT_CODE, [&](seam::ModalDialog& d) {
        adjustEnabled = d.IsEnabled(IDC_OPT_NOADJUST);
        ASSERT_TRUE(dynamic_cast<plat::wnd::ScriptedSheet&>(d).ClickTab(1));
        // The result follows the order of this list, not of the numbers: target 2 leaves the entry
        // at index 2 enabled, id 1268.
        for (int id : {1267, 1270, 1268, 1269}) radios.push_back(d.IsEnabled(id));
        d.PressButton(IDCANCEL);
    });
    {
        CPropertySheet sheet("x");
        sheet.AddPage(&code);
        sheet.AddPage(&ovd);
        sheet.DoModal();
    }
    seam::RemoveDialogScript(IDD_OPT_CODE);
    EXPECT_FALSE(adjustEnabled);
    EXPECT_EQ(radios, (std::vector<bool>{false, false, true, false}));
}
