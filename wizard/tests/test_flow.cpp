// The wizard's page flow: Next and Back through every form type with and
// without the interface, overlay-type and item-information pages, Finish
// and Cancel, the refusals of the pages built here, and the order in which
// the platform asks a page to be left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cmnpaper.h"
#include "cmnunit.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "ppswizard.h"
#include "wizfixture.h"
#include "wizres.h"

namespace {

// The wizard's printer list is in place before the platform first asks for printers.
const bool kPrinters = [] { return setenv("QIV_PRINTERS", QIV_WIZARD_TESTDATA "/printers.txt", 1) == 0; }();

using Sheet = plat::wnd::ScriptedSheet;
using Step = std::function<void(Sheet&, CPpsWizard&)>;

// Runs the wizard modally with a script that starts on the welcome page.
INT_PTR RunWizard(CPpsWizard& wizard, const Step& script) {
    // The application object has to exist before the sheet is run.
    plat::wnd::EnsureApplication();
    // The script is registered under the template of the page the sheet opens on. The lambda holds
    // script and wizard by reference, which is sound because DoModal runs it before this function
    // returns. The cast to a reference throws if the dialog is not a sheet.
    plat::msgseam::SetDialogScript(
        IDD_WIZ_WELCOME, [&](plat::msgseam::ModalDialog& d) { script(dynamic_cast<Sheet&>(d), wizard); });
    // DoModal returns once the script has closed the sheet, so a script has to end with Cancel or
    // Finish; the result is the code of that button.
    const INT_PTR result = wizard.DoModal();
    // Without this a later wizard would run a script whose references no longer exist.
    plat::msgseam::RemoveDialogScript(IDD_WIZ_WELCOME);
    return result;
}

// One move: 'N' Next, 'B' Back, 'F' Finish; a digit first checks that form type.
struct Move {
    // A refused move is written with the current page as its target, for example 'N' with
    // IDD_WIZ_INFOCHOICE while that page is open.
    char button;
    // Not compared for 'F', where the tables simply write 0.
    UINT expected;  // the page shown afterwards
    int formType = -1;
};

// A failed ASSERT leaves Walk but not the script that called it, so the script still reaches its
// Cancel and the sheet closes instead of staying open.
void Walk(Sheet& s, const std::vector<Move>& moves) {
    // Indexed by the form type of a move, so the order must stay card 0, slip 1, label 2, tack
    // seal 3, summary 4.
    const int typeButtons[] = {IDC_WIZ_CARD, IDC_WIZ_SLIP, IDC_WIZ_LABEL, IDC_WIZ_TACK, IDC_WIZ_SUMMARY};
    int step = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "move " << step++ << " " << m.button << " to " << m.expected);
        // The button is checked before the move because Next on the form-type page reads it. With
        // the default of -1 the choice already on the page stands.
        if (m.formType >= 0) {
            ASSERT_TRUE(s.SetCheck(typeButtons[m.formType], BST_CHECKED));
        }
        const int id = m.button == 'N' ? ID_WIZNEXT : (m.button == 'B' ? ID_WIZBACK : ID_WIZFINISH);
        ASSERT_TRUE(s.PressButton(id));
        // Finish closes the sheet, so there is no next page to compare.
        if (m.button != 'F') {
            ASSERT_EQ(s.ActivePageTemplate(), m.expected);
        }
    }
}

// Through the paper page on its A4 default to the form-type page.
const std::vector<Move> kToFormType = {{'N', IDD_WIZ_PAPER}, {'N', IDD_WIZ_FORMTYPE}};

// The first list is taken by value, so kToFormType itself stays as it is for the next caller.
std::vector<Move> Then(std::vector<Move> a, const std::vector<Move>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Flow : public testing::Test {
protected:
    // Mode 1 leaves the interface page out, so that the first Next leads from the welcome page
    // straight to the paper page, as kToFormType expects. Paper entry 1 and orientation 0 give the
    // paper page a valid start.
    void SetUp() override {
        plat::msgseam::Clear();
        wizard.SetIFMode(1);
        wizard.m_PgWiz2.m_PaperIndex = 1;
        wizard.m_PgWiz2.m_Orientation = 0;
    }
    CPpsWizard wizard;
};

TEST_F(Flow, PathsOfEveryFormType) {
    // The rows walk forward and then back, because Back has to pass over the same pages that Next
    // left out. With an item-information file the card and the tack seal, which have a single
    // group, go from the list straight on, while the slip and the rectangle repeat, which have
    // several, still pass the assignment page. The columns page of the summary appears with the
    // class interface alone.
    const struct {
        const char* what;
        int classIF;
        // False takes the overlay-type page out of the sheet, so the page before it leads directly
        // to Finish.
        bool overlayPage;
        // True sets the item-information choice in advance; the choice page then leads to the list
        // page without further input.
        bool itemInfo;
        std::vector<Move> moves;
    } paths[] = {
        {"card",
         0,
         true,
         false,
         {{'N', IDD_WIZ_CARD, 0},
          {'N', IDD_WIZ_INFOCHOICE},
          {'N', IDD_WIZ_ASSIGN},
          {'N', IDD_WIZ_OVDTYPE},
          {'N', IDD_WIZ_FINISH},
          {'B', IDD_WIZ_OVDTYPE},
          {'B', IDD_WIZ_ASSIGN},
          {'B', IDD_WIZ_INFOCHOICE},
          {'B', IDD_WIZ_CARD},
          {'B', IDD_WIZ_FORMTYPE}}},
        {"slip",
         0,
         false,
         false,
         {{'N', IDD_WIZ_SLIP1, 1},
          {'N', IDD_WIZ_SLIP2},
          {'N', IDD_WIZ_INFOCHOICE},
          {'N', IDD_WIZ_ASSIGN},
          {'N', IDD_WIZ_FINISH},
          {'B', IDD_WIZ_ASSIGN},
          {'B', IDD_WIZ_INFOCHOICE},
          {'B', IDD_WIZ_SLIP2},
          {'B', IDD_WIZ_SLIP1},
          {'B', IDD_WIZ_FORMTYPE}}},
        {"rectangle repeat",
         0,
         true,
         false,
         {{'N', IDD_WIZ_LABEL, 2}, {'N', IDD_WIZ_INFOCHOICE}, {'B', IDD_WIZ_LABEL}, {'B', IDD_WIZ_FORMTYPE}}},
        {"tack seal",
         0,
         true,
         false,
         {{'N', IDD_WIZ_TACK1, 3},
          {'N', IDD_WIZ_TACK2},
          {'N', IDD_WIZ_INFOCHOICE},
          {'B', IDD_WIZ_TACK2},
          {'B', IDD_WIZ_TACK1},
          {'B', IDD_WIZ_FORMTYPE}}},
        {"summary, file interface: no columns page",
         0,
         true,
         false,
         {{'N', IDD_WIZ_SUMMARY1, 4},
          {'N', IDD_WIZ_SUMMARY2},
          {'N', IDD_WIZ_INFOCHOICE},
          {'B', IDD_WIZ_SUMMARY2},
          {'B', IDD_WIZ_SUMMARY1},
          {'B', IDD_WIZ_FORMTYPE}}},
        {"summary, class interface",
         1,
         true,
         false,
         {{'N', IDD_WIZ_SUMMARY1, 4},
          {'N', IDD_WIZ_SUMMARY2},
          {'N', IDD_WIZ_SUMMARY3},
          {'N', IDD_WIZ_INFOCHOICE},
          {'B', IDD_WIZ_SUMMARY3},
          {'B', IDD_WIZ_SUMMARY2}}},
        {"card with a file skips the assignment",
         0,
         false,
         true,
         {{'N', IDD_WIZ_CARD, 0},
          {'N', IDD_WIZ_INFOCHOICE},
          {'N', IDD_WIZ_INFOLIST},
          {'N', IDD_WIZ_FINISH},
          {'B', IDD_WIZ_INFOLIST},
          {'B', IDD_WIZ_INFOCHOICE}}},
        {"tack seal with a file and the overlay page",
         0,
         true,
         true,
         {{'N', IDD_WIZ_TACK1, 3},
          {'N', IDD_WIZ_TACK2},
          {'N', IDD_WIZ_INFOCHOICE},
          {'N', IDD_WIZ_INFOLIST},
          {'N', IDD_WIZ_OVDTYPE},
          {'B', IDD_WIZ_INFOLIST}}},
        {"slip with a file passes the list and the assignment",
         0,
         true,
         true,
         {{'N', IDD_WIZ_SLIP1, 1},
          {'N', IDD_WIZ_SLIP2},
          {'N', IDD_WIZ_INFOCHOICE},
          {'N', IDD_WIZ_INFOLIST},
          {'N', IDD_WIZ_ASSIGN},
          {'N', IDD_WIZ_ASSIGN},  // OK on 7020 puts the free records into the body
          {'N', IDD_WIZ_OVDTYPE},
          {'B', IDD_WIZ_ASSIGN},
          {'B', IDD_WIZ_INFOLIST}}},
        {"rectangle repeat with a file, no overlay page",
         0,
         false,
         true,
         {{'N', IDD_WIZ_LABEL, 2},
          {'N', IDD_WIZ_INFOCHOICE},
          {'N', IDD_WIZ_INFOLIST},
          {'N', IDD_WIZ_ASSIGN},
          {'N', IDD_WIZ_ASSIGN},
          {'N', IDD_WIZ_FINISH},
          {'B', IDD_WIZ_ASSIGN},
          {'B', IDD_WIZ_INFOLIST}}},
    };
    // Two valid items, enough for the list page to open. Rows without item information get the
    // path too, but their flag is 0 and the list page does not appear.
    const std::string info =
        wiztest::WriteFile("flow.ini", "[INFOMNG]\nBASIC=1\n[ITEMINFO]\nCode=Numeric,6\nName=Text,20\n");
    for (const auto& path : paths) {
        SCOPED_TRACE(path.what);
        // The wizard keeps its answers and groups, so each row starts with a new one rather than
        // the fixture's.
        CPpsWizard w;
        // Both modes fix the interface, so no row meets the interface page.
        w.SetIFMode(path.classIF ? 2 : 1);
        w.m_PgWiz2.m_PaperIndex = 1;
        w.m_PgWiz2.m_Orientation = 0;
        w.m_MngWizItem.m_OrgSize = CSize(5954, 8419);  // the designer's A4 form: its seals fit
        if (!path.overlayPage) w.DisableOvdTypePage();
        w.m_MngWizItem.m_bItemInfo = path.itemInfo ? 1 : 0;
        w.m_MngWizItem.m_strItemInfoFile = info.c_str();
        const INT_PTR result = RunWizard(w, [&](Sheet& s, CPpsWizard&) {
            Walk(s, Then(kToFormType, path.moves));
            // Runs even after a failed walk and gives the result that is checked below.
            s.PressButton(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

// Mode 0 lets the user choose on the interface page; modes 1 and 2 remove that page and fix the
// file or the class interface.
TEST_F(Flow, TheInterfacePageStaysOrGoesWithTheMode) {
    const struct {
        int mode;
        bool page;
        int classIF;
    } modes[] = {{0, true, 0}, {1, false, 0}, {2, false, 1}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        CPpsWizard w;
        w.SetIFMode(m.mode);
        // GetPageIndex is negative for a page that is not in the sheet.
        EXPECT_EQ(w.GetPageIndex(&w.m_PgWiz1b) >= 0, m.page);
        EXPECT_EQ(w.m_MngWizItem.m_bClassIF, m.classIF);
        // Exactly one page goes, so the overlay-type page and the others are still in the sheet in
        // all three modes.
        EXPECT_EQ(w.GetPageCount(), m.page ? 18 : 17);
    }
    // With the page, its choice becomes the class-interface flag.
    CPpsWizard w;
    w.SetIFMode(0);
    w.m_PgWiz2.m_PaperIndex = 1;
    w.m_PgWiz2.m_Orientation = 0;
    RunWizard(w, [](Sheet& s, CPpsWizard& wiz) {
        Walk(s, {{'N', IDD_WIZ_INTERFACE}});
        // Mode 0 starts with the flag at 0, which the page shows as the file interface.
        EXPECT_EQ(s.GetCheck(IDC_WIZ_FILEIF), BST_CHECKED);
        ASSERT_TRUE(s.SetCheck(IDC_WIZ_CLASSIF, BST_CHECKED));
        // Leaving with Next stores the choice, and going back twice afterwards does not undo it.
        Walk(s, {{'N', IDD_WIZ_PAPER}, {'B', IDD_WIZ_INTERFACE}, {'B', IDD_WIZ_WELCOME}});
        EXPECT_EQ(wiz.m_MngWizItem.m_bClassIF, 1);
        s.PressButton(IDCANCEL);
    });
    // Without it, Back on the paper page leads to the welcome page.
    RunWizard(wizard, [](Sheet& s, CPpsWizard&) {
        EXPECT_FALSE(s.IsEnabled(ID_WIZBACK));
        // In mode 1 the welcome text has more than one line; the test after this one expects a
        // single line for mode 2.
        EXPECT_NE(s.GetText(IDC_WIZ_EXPLAIN).find('\n'), std::string::npos);
        Walk(s, {{'N', IDD_WIZ_PAPER}, {'B', IDD_WIZ_WELCOME}});
        s.PressButton(IDCANCEL);
    });
}

TEST_F(Flow, AFixedClassInterfaceKeepsTheWelcomeTextsFirstLine) {
    CPpsWizard w;
    w.SetIFMode(2);
    RunWizard(w, [](Sheet& s, CPpsWizard&) {
        const std::string text = s.GetText(IDC_WIZ_EXPLAIN);
        EXPECT_FALSE(text.empty());
        // No line break is left, so nothing after the first line is shown.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        s.PressButton(IDCANCEL);
    });
}

TEST_F(Flow, OnlyNextOnTheOverlayPageStoresItsBox) {
    RunWizard(wizard, [](Sheet& s, CPpsWizard& w) {
        Walk(s, Then(kToFormType, {{'N', IDD_WIZ_CARD, 0},
                                   {'N', IDD_WIZ_INFOCHOICE},
                                   {'N', IDD_WIZ_ASSIGN},
                                   {'N', IDD_WIZ_OVDTYPE}}));
        // The box is checked once here. Back discards the answer as far as m_bQov5 is concerned,
        // but the page keeps its tick, so the later Next stores 1 without another click.
        ASSERT_TRUE(s.SetCheck(IDC_WIZ_QOV5, BST_CHECKED));
        Walk(s, {{'B', IDD_WIZ_ASSIGN}});
        // Still the initial 0, although the box was checked when the page was left.
        EXPECT_EQ(w.m_MngWizItem.m_bQov5, 0);
        Walk(s, {{'N', IDD_WIZ_OVDTYPE}, {'N', IDD_WIZ_FINISH}});
        EXPECT_EQ(w.m_MngWizItem.m_bQov5, 1);
        s.PressButton(IDCANCEL);
    });
}

TEST_F(Flow, FinishStoresTheLastAnswersAndReturnsTheFinishCode) {
    // Taking the page out also clears the pointer and the flag in the item manager, so that the
    // other pages see the same state as the sheet.
    wizard.DisableOvdTypePage();
    EXPECT_EQ(wizard.m_MngWizItem.m_pPgOvdtype, nullptr);
    EXPECT_EQ(wizard.m_MngWizItem.m_bOvdTypePage, 0);
    EXPECT_LT(wizard.GetPageIndex(&wizard.m_PgOvdtype), 0);
    const INT_PTR result = RunWizard(wizard, [](Sheet& s, CPpsWizard&) {
        Walk(s, Then(kToFormType, {{'N', IDD_WIZ_CARD, 0},
                                   {'N', IDD_WIZ_INFOCHOICE},
                                   {'N', IDD_WIZ_ASSIGN},
                                   {'N', IDD_WIZ_FINISH}}));
        EXPECT_TRUE(s.IsEnabled(ID_WIZFINISH));
        // The headings are on by default, so the test has to uncheck the box to see that Finish
        // really stores it.
        EXPECT_EQ(s.GetCheck(IDC_WIZ_HEADING), BST_CHECKED);
        ASSERT_TRUE(s.SetCheck(IDC_WIZ_HEADING, BST_UNCHECKED));
        Walk(s, {{'F', 0}});
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    // The number is checked beside the constant, so a redefined ID_WIZFINISH would be noticed.
    EXPECT_EQ(result, 12325);
    const CMngWizItem& m = wizard.m_MngWizItem;
    EXPECT_EQ(m.m_nFormType, WIZFORM_CARD);
    EXPECT_EQ(m.m_bHeading, 0);
    EXPECT_EQ(m.m_bFixedFormat, 1);
    // The card has a single group.
    ASSERT_EQ(m.m_GroupList.GetCount(), 1);
    EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{});
}

TEST_F(Flow, RecordModeHidesTheHeadingsAndAFailedScriptStillFinishes) {
    // Text without a length is accepted here, and the two items are counted again in the card's
    // group at the end.
    const std::string info =
        wiztest::WriteFile("finish.ini", "[INFOMNG]\nBASIC=1\n[ITEMINFO]\nA=Text\nB=Text\n");
    CMngWizItem& m = wizard.m_MngWizItem;
    m.m_bItemInfo = 1;
    m.m_strItemInfoFile = info.c_str();
    // The folder does not exist, so the script cannot be written and Finish has to report it.
    m.m_strScriptFile = (qivtest::PrivateRoot() + "/absent/form.qiv").c_str();
    const INT_PTR result = RunWizard(wizard, [](Sheet& s, CPpsWizard&) {
        Walk(s, Then(kToFormType, {{'N', IDD_WIZ_CARD, 0},
                                   {'N', IDD_WIZ_INFOCHOICE},
                                   {'N', IDD_WIZ_INFOLIST},
                                   {'N', IDD_WIZ_OVDTYPE}}));
        // Set on the overlay page and checked after Finish, to show that the failed script does
        // not lose the answers.
        ASSERT_TRUE(s.SetCheck(IDC_WIZ_QOV5, BST_CHECKED));
        Walk(s, {{'N', IDD_WIZ_FINISH}});
        // With a record file the headings cannot be changed, and m_bHeading keeps its 1.
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_HEADING));
        Walk(s, {{'F', 0}});
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_EQ(m.m_bHeading, 1);
    EXPECT_EQ(m.m_bQov5, 1);
    // Nothing was assigned: the record items went into the card's group.
    ASSERT_EQ(m.m_GroupList.GetCount(), 1);
    EXPECT_EQ(m.m_GroupList.GetHead()->m_ItemList.GetCount(), 2);
    // The failed script gives message 7028 and nothing else, while the result above is still the
    // Finish code.
    EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{7028});
}

TEST_F(Flow, TheFormTypeKeepsOrRebuildsItsGroups) {
    RunWizard(wizard, [](Sheet& s, CPpsWizard& w) {
        CMngWizItem& m = w.m_MngWizItem;
        Walk(s, Then(kToFormType, {{'N', IDD_WIZ_SLIP1, 1}}));
        ASSERT_EQ(m.m_GroupList.GetCount(), 3);
        // The address and the disabled state together serve as a marker: if the groups were
        // rebuilt, the state would be lost.
        CWizGroup* body = m.m_GroupList.GetHead();
        body->SetEnable(0);
        // No form type is given, so the slip stays chosen and its groups are expected to be the
        // same objects.
        Walk(s, {{'B', IDD_WIZ_FORMTYPE}, {'N', IDD_WIZ_SLIP1}});
        EXPECT_EQ(m.m_GroupList.GetHead(), body);
        EXPECT_EQ(body->GetEnable(), 0);
        // Another form type replaces the groups, so from here on the test reads the list again and
        // no longer uses body.
        Walk(s, {{'B', IDD_WIZ_FORMTYPE}, {'N', IDD_WIZ_LABEL, 2}});
        ASSERT_EQ(m.m_GroupList.GetCount(), 3);
        // Label also has three groups, so the count alone would not show the change; the enabled
        // state and the name do.
        EXPECT_EQ(m.m_GroupList.GetHead()->GetEnable(), 1);
        // The names are held in Shift-JIS and the source is UTF-8, so the expected text is
        // converted before comparing.
        EXPECT_EQ(m.m_GroupList.GetHead()->m_strName.str(), plat::sjis::FromUtf8Lossy("ﾍｯﾀﾞ部"));
        EXPECT_EQ(m.m_GroupList.GetHead()->m_bRepeat, 0);
        Walk(s, {{'B', IDD_WIZ_FORMTYPE}, {'N', IDD_WIZ_SUMMARY1, 4}});
        ASSERT_EQ(m.m_GroupList.GetCount(), 13);
        // FindIndex counts from 0, so this is the sixth of the 13 groups.
        POSITION pos = m.m_GroupList.FindIndex(5);
        EXPECT_EQ(m.m_GroupList.GetAt(pos)->m_strName.str(), plat::sjis::FromUtf8Lossy("制御頭書き(4)"));
        EXPECT_EQ(m.m_GroupList.GetAt(pos)->m_bRepeat, 1);
        EXPECT_EQ(m.m_GroupList.GetTail()->m_bRepeat, 0);
        // A click on the tack-seal picture, the top of its radio button, checks it.
        Walk(s, {{'B', IDD_WIZ_FORMTYPE}});
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(s);
        CWnd* tack = w.GetActivePage()->GetDlgItem(IDC_WIZ_TACK);
        ASSERT_NE(tack, nullptr);
        // BM_GETIMAGE returns the button's bitmap handle, so a value other than 0 proves that the
        // picture belongs to the button and not to a control beside it.
        EXPECT_NE(tack->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        CRect r;
        tack->GetClientRect(&r);
        // The point is given in the button's client area: the middle of its width and 10 units
        // below the top edge, which lies on the picture.
        plat::wnd::InjectMouse(tack->m_hWnd, WM_LBUTTONDOWN, CPoint(r.Width() / 2, 10));
        plat::wnd::InjectMouse(tack->m_hWnd, WM_LBUTTONUP, CPoint(r.Width() / 2, 10));
        // Lets the injected click be handled before its effect is checked.
        sd.Pump();
        EXPECT_EQ(s.GetCheck(IDC_WIZ_TACK), BST_CHECKED);
        // The summary was the last type chosen, so losing its check shows that the click worked as
        // a radio button does within its group.
        EXPECT_EQ(s.GetCheck(IDC_WIZ_SUMMARY), BST_UNCHECKED);
        EXPECT_EQ(sd.FocusId(), IDC_WIZ_TACK);
        // No form type is given on purpose: Walk would otherwise check the button itself and hide
        // a click that had no effect.
        Walk(s, {{'N', IDD_WIZ_TACK1}});
        EXPECT_EQ(m.m_GroupList.GetCount(), 1);
        s.PressButton(IDCANCEL);
    });
}

TEST_F(Flow, PageRefusalsKeepThePage) {
    // The item-information choice: an empty name, then a file that does not load.
    RunWizard(wizard, [](Sheet& s, CPpsWizard& w) {
        Walk(s, Then(kToFormType, {{'N', IDD_WIZ_CARD, 0}, {'N', IDD_WIZ_INFOCHOICE}}));
        // The file name can be entered once the use of a file is chosen.
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_INFO_FILE));
        ASSERT_TRUE(s.SetCheck(IDC_WIZ_INFO_USE, BST_CHECKED));
        EXPECT_TRUE(s.IsEnabled(IDC_WIZ_INFO_FILE));
        plat::msgseam::Clear();
        // The target is the page itself: Next is refused with 7021 for the empty name, and below
        // with 7022 for a path that does not load.
        Walk(s, {{'N', IDD_WIZ_INFOCHOICE}});
        const std::string missing = qivtest::PrivateRoot() + "/none.ini";
        s.SetText(IDC_WIZ_INFO_FILE, missing);
        Walk(s, {{'N', IDD_WIZ_INFOCHOICE}});
        EXPECT_EQ(wiztest::Numbers(), (std::vector<unsigned>{7021, 7022}));
        // Back still works and leaves the choice with that path.
        Walk(s, {{'B', IDD_WIZ_CARD}});
        // Back does not validate, so the choice and the unusable path are both stored.
        EXPECT_EQ(w.m_MngWizItem.m_bItemInfo, 1);
        EXPECT_EQ(w.m_MngWizItem.m_strItemInfoFile.str(), missing);
        s.PressButton(IDCANCEL);
    });
}

TEST_F(Flow, ThePaperPageRefusesWithItsMessagesUnitAndFocus) {
    // Unit 2 makes the page show millimetres, as the 80.0 below relies on.
    wizard.m_MngWizItem.m_nUnit = 2;
    RunWizard(wizard, [](Sheet& s, CPpsWizard& w) {
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(s);
        Walk(s, {{'N', IDD_WIZ_PAPER}});
        // The user-defined entry on a printer form of 80 × 80 mm: too short.
        ASSERT_TRUE(s.SetSelection(IDC_WIZ_PAPERSIZE, 9));
        const std::string tiny = "Tiny";
        CComboBox* box = static_cast<CComboBox*>(w.GetActivePage()->GetDlgItem(IDC_WIZ_PAPERNAME));
        ASSERT_NE(box, nullptr);
        // The search starts at -1, before the first entry, and covers the whole list; a negative
        // result would mean that the printer list lacks the name.
        const int index = box->FindStringExact(-1, tiny.c_str());
        ASSERT_GE(index, 0);
        ASSERT_TRUE(s.SetSelection(IDC_WIZ_PAPERNAME, index));
        // Choosing the name fills in the size of that printer form.
        EXPECT_EQ(s.GetText(IDC_WIZ_PAPER_LENGTH), "80.0");
        plat::msgseam::Clear();
        // Both directions are refused, unlike on the item-information page, and both put the focus
        // on the length, the value to change.
        for (int button : {ID_WIZNEXT, ID_WIZBACK}) {
            s.PressButton(button);
            EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_PAPER));
            EXPECT_EQ(sd.FocusId(), IDC_WIZ_PAPER_LENGTH);
        }
        // One message for each of the two presses.
        ASSERT_EQ(plat::msgseam::Recorded().size(), 2u);
        EXPECT_EQ(plat::msgseam::Recorded()[0].number, 450u);
        EXPECT_EQ(plat::msgseam::Recorded()[0].args, std::vector<std::string>{"2"});
        // Set while the box names a printer form.
        plat::msgseam::Clear();
        s.PressButton(IDC_WIZ_PAPERSET);
        EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{4522});
        EXPECT_EQ(sd.FocusId(), IDC_WIZ_PAPERNAME);
        // A double quote in the name.
        plat::msgseam::Clear();
        // Without a selection the box's own text counts as the name instead of an entry from the
        // list.
        box->SetCurSel(-1);
        box->SetWindowText("A\"B");
        // A usable size replaces the short one, so the name is all that is left to refuse and 4515
        // stands alone.
        w.m_MngWizItem.m_UserSize = CSize(5954, 8417);
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_PAPER));
        EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{4515});
        s.PressButton(IDCANCEL);
    });
}

TEST_F(Flow, ThePaperPageGivesTheFormSize) {
    // Two different margins, so a mix-up of the two directions would change the expected sizes.
    SetMargin(0, 100);
    SetMargin(1, 50);
    // When another entry is chosen the form is the paper less the margin on both sides: entry 4
    // gives 7286 - 2 × 100 by 10318 - 2 × 50. In landscape the margins turn with the paper, so the
    // postcard's long side loses 100 and its short side 200. Turning the unchanged paper swaps the
    // previous 5000 × 7000 and takes no margin off.
    const struct {
        const char* what;
        int index;
        int orientation;
        std::function<void(Sheet&)> change;
        CSize form;
        int code;
    } cases[] = {
        {"nothing changed but the orientation: the previous size turned", 1, 0,
         [](Sheet& s) { s.SetCheck(IDC_WIZ_LANDSCAPE, BST_CHECKED); }, CSize(7000, 5000), 4},
        {"another entry: its size less the margins", 1, 0,
         [](Sheet& s) { s.SetSelection(IDC_WIZ_PAPERSIZE, 4); }, CSize(7286 - 200, 10318 - 100), 20},
        {"the postcard in landscape", 1, 0,
         [](Sheet& s) {
             s.SetSelection(IDC_WIZ_PAPERSIZE, 6);
             s.SetCheck(IDC_WIZ_LANDSCAPE, BST_CHECKED);
         },
         CSize(4198 - 100, 2837 - 200), 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPpsWizard w;
        w.SetIFMode(1);
        w.m_PgWiz2.m_PaperIndex = c.index;
        w.m_PgWiz2.m_Orientation = c.orientation;
        // The size of the form before the wizard; it differs from the paper sizes in the table, so
        // the first case shows that it was taken over.
        w.m_MngWizItem.m_OrgSize = CSize(5000, 7000);
        RunWizard(w, [&](Sheet& s, CPpsWizard&) {
            Walk(s, {{'N', IDD_WIZ_PAPER}});
            // The change is made on the open paper page, and the following Next works out the form
            // size.
            c.change(s);
            Walk(s, {{'N', IDD_WIZ_FORMTYPE}});
            s.PressButton(IDCANCEL);
        });
        // Next stored the size, and the Cancel that closed the sheet does not take it back.
        EXPECT_EQ(w.m_MngWizItem.m_FormSize, c.form);
        // The low five bits hold the paper code; the mask leaves out whatever the higher bits
        // carry.
        EXPECT_EQ(w.m_PgWiz2.m_PaperCode & 0x1F, c.code);
    }
    // The designer's paper code opens the page on its entry.
    CPpsWizard w;
    w.SetIFMode(1);
    // The reverse of the second case: there entry 4 gave code 20, here code 20 selects entry 4
    // without an index being set.
    w.m_PgWiz2.m_PaperCode = 20;
    w.m_PgWiz2.m_Orientation = 0;
    RunWizard(w, [](Sheet& s, CPpsWizard&) {
        Walk(s, {{'N', IDD_WIZ_PAPER}});
        EXPECT_EQ(s.GetSelection(IDC_WIZ_PAPERSIZE), 4);
        s.PressButton(IDCANCEL);
    });
    // The margins are not part of the wizard object, so they are put back to 0 for the tests that
    // follow.
    SetMargin(0, 0);
    SetMargin(1, 0);
}

// A form on a user-defined paper with no printer paper name: the page opens
// on that size, not on a form of the default printer, and Next hands it on.
TEST_F(Flow, AUserDefinedPaperWithoutANameKeepsItsSize) {
    CPpsWizard w;
    w.SetIFMode(1);
    w.m_MngWizItem.m_nUnit = 2;
    w.m_PgWiz2.m_PaperIndex = 9;
    w.m_PgWiz2.m_Orientation = 0;
    // The size is handed over as text in the current unit, here millimetres, just as the page
    // shows it.
    w.m_PgWiz2.m_WidthText = "100.0";
    w.m_PgWiz2.m_LengthText = "150.0";
    w.m_MngWizItem.m_OrgSize = CSize(2700, 4100);
    // The expected size uses the same unit conversion, so rounding cannot make the comparison
    // fail.
    const CSize user(UNITtoLP(UNIT_MM, 100.0f), UNITtoLP(UNIT_MM, 150.0f));
    RunWizard(w, [&](Sheet& s, CPpsWizard&) {
        Walk(s, {{'N', IDD_WIZ_PAPER}});
        // No printer form may be selected, because a selection would put its own size into the two
        // boxes.
        EXPECT_EQ(s.GetSelection(IDC_WIZ_PAPERNAME), CB_ERR);
        EXPECT_EQ(s.GetText(IDC_WIZ_PAPERNAME), "");
        EXPECT_EQ(s.GetText(IDC_WIZ_PAPER_WIDTH), "100.0");
        EXPECT_EQ(s.GetText(IDC_WIZ_PAPER_LENGTH), "150.0");
        Walk(s, {{'N', IDD_WIZ_FORMTYPE}});
        s.PressButton(IDCANCEL);
    });
    // An empty paper name is accepted without a message, in contrast to a name with a double
    // quote.
    EXPECT_TRUE(plat::msgseam::Recorded().empty());
    EXPECT_EQ(w.m_MngWizItem.m_UserSize, user);
    EXPECT_EQ(w.m_MngWizItem.m_FormSize, CSize(2700, 4100));  // nothing changed: the form keeps its size
    EXPECT_EQ(w.m_PgWiz2.m_PaperName, CString());
}

// A page that notes how the platform asks it to be left.
class ProbePage : public CPropertyPage {
public:
    // The log is held by reference, so it has to outlive the page; both pages of the test write to
    // the same one.
    ProbePage(UINT id, std::string& log) : CPropertyPage(id), m_log(log) {}
    LRESULT OnWizardNext() override {
        m_log += "next ";
        // The base class still decides, so the probe changes nothing in the order it records.
        return CPropertyPage::OnWizardNext();
    }
    BOOL OnKillActive() override {
        m_log += "kill ";
        return CPropertyPage::OnKillActive();
    }

private:
    std::string& m_log;
};

TEST(WizardOrder, NextIsAskedBeforeThePageIsLeft) {
    plat::wnd::EnsureApplication();
    // Declared before the pages and therefore destroyed after them.
    std::string log;
    ProbePage first(IDD_WIZ_CARD, log);
    ProbePage second(IDD_WIZ_SLIP1, log);
    CPropertySheet sheet("probe");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.SetWizardMode();
    // The sheet opens on the first page, so the script is registered under that page's template.
    plat::msgseam::SetDialogScript(IDD_WIZ_CARD, [](plat::msgseam::ModalDialog& d) {
        d.PressButton(ID_WIZNEXT);
        d.PressButton(IDCANCEL);
    });
    sheet.DoModal();
    plat::msgseam::RemoveDialogScript(IDD_WIZ_CARD);
    // Next is asked first and the page is left afterwards, so a page can refuse in OnWizardNext
    // before its OnKillActive runs. The log is compared whole, which also shows that Cancel on the
    // second page adds no further entry.
    EXPECT_EQ(log, "next kill ");
}

}  // namespace
