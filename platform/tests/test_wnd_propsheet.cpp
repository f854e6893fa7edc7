// Property sheets and wizards run modally through the dialog seam: pages made
// when first shown, pages that refuse to be left, OK applying the pages in
// order, Cancel applying nothing, Apply and Help, and the wizard's moves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../src/windows/windowtexts.h"
#include "plat/msgseam.h"
#include "plat/propsheet.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "res/wnd_dialog_ids.h"

namespace {

namespace seam = plat::msgseam;

// Page texts and recorded box arguments are compared as converted bytes, so each Japanese literal
// has to pass through here, both where it is typed into a control and where it is expected back.
std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }
CString JS(const char* utf8) { return CString(J(utf8).c_str()); }

// What the sheet edits; the pages write it only when they are applied.
struct Record {
    // These defaults are the values the tests look for when nothing was applied: "A" and a width
    // of 100.
    CString name = "A";
    int width = 100;
    int height = 50;
};

// One list shared by every page, so the order of events across pages can be checked. SetUp empties
// it before each test.
std::vector<std::string> g_events;

// Edits a copy of the name. OnInitDialog loads m_name from the record, OnKillActive takes in and
// checks what was typed, and only OnApply writes the record.
class NamePage : public CPropertyPage {
public:
    NamePage() : CPropertyPage(IDD_PAGE_NAME) {}
    // Not owned, and read without a check in OnInitDialog, so it must be set before the page is
    // first shown. The fixture does this in SetUp.
    Record* record = nullptr;
    CString m_name;
    int inits = 0;
    int activations = 0;
    BOOL skipSize = FALSE;
    BOOL refuseCancel = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_name); }
    BOOL OnInitDialog() override {
        ++inits;
        // Set before the base call, because the base runs the data exchange that puts m_name into
        // the edit field. Loaded afterwards, the field would show an empty name.
        m_name = record->name;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        ++activations;
        g_events.push_back("active name");
        // As the wizard's first page it offers Next alone, which leaves Back disabled. An ordinary
        // sheet has no such buttons to set.
        if (GetSheet()->IsWizard()) GetSheet()->SetWizardButtons(PSWIZB_NEXT);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        // The base call reads the field into m_name, so it has to come before the check for an
        // empty name. Otherwise the check would look at the value from the previous exchange.
        if (!CPropertyPage::OnKillActive()) return FALSE;
        if (m_name.IsEmpty()) {
            seam::ShowNumbered(IDM_NAME_EMPTY);
            GotoDlgCtrl(GetDlgItem(IDC_NAME));
            return FALSE;
        }
        // Noted only once the page has agreed to be left, so a refusal leaves no "left name"
        // entry.
        g_events.push_back("left name");
        return TRUE;
    }
    BOOL OnApply() override {
        g_events.push_back("apply name");
        // Relies on OnKillActive having run for this page since the last edit. No exchange is done
        // here, so m_name is written as it stands.
        record->name = m_name;
        return TRUE;
    }
    void OnReset() override { g_events.push_back("reset name"); }
    // FALSE keeps the sheet open when Cancel is pressed.
    BOOL OnQueryCancel() override { return !refuseCancel; }
    LRESULT OnWizardNext() override {
        g_events.push_back("next name");
        // The result picks the move: 0 is the ordinary step to the following page, while a
        // template id goes to the page made from that template. With skipSize set, the wizard
        // passes from the name page to the done page.
        return skipSize ? IDD_PAGE_DONE : 0;
    }
};

// Refuses to be left in two ways: the width is checked by the data exchange, the height by the
// page's own test in OnKillActive. The two show different messages, so the tests can tell which
// one stopped the move.
class SizePage : public CPropertyPage {
public:
    SizePage() : CPropertyPage(IDD_PAGE_SIZE) {}
    Record* record = nullptr;
    int m_width = 0;
    int m_height = 0;
    int inits = 0;
    CSpinButtonCtrl m_spin;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_WIDTH_SPIN, m_spin);
        DDX_Text(pDX, IDC_WIDTH, m_width);
        // Must directly follow the exchange of IDC_WIDTH, since a failed check puts the focus on
        // the control exchanged last. A width of 1000 is above 500, so the focus lands in the
        // width field.
        DDV_MinMaxInt(pDX, m_width, 1, 500);
        DDX_Text(pDX, IDC_HEIGHT, m_height);
    }
    BOOL OnInitDialog() override {
        ++inits;
        m_width = record->width;
        m_height = record->height;
        // Comes after the members are loaded and before the spin button is used: this call shows
        // the two numbers and also attaches m_spin to its window, which SetRange needs.
        CPropertyPage::OnInitDialog();
        m_spin.SetRange(1, 500);
        return TRUE;
    }
    BOOL OnSetActive() override {
        g_events.push_back("active size");
        if (GetSheet()->IsWizard()) GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        if (!CPropertyPage::OnKillActive()) return FALSE;
        // Both ends are allowed, so 1 and 300 pass. A typed "0" gives m_height 0, which is below
        // 1: the focus goes to the height field, the message is recorded and the page stays.
        if (m_height < 1 || m_height > 300) {
            GotoDlgCtrl(GetDlgItem(IDC_HEIGHT));
            seam::ShowNumbered(IDM_SIZE_RANGE, {J("高さ"), 1, 300});
            return FALSE;
        }
        g_events.push_back("left size");
        return TRUE;
    }
    BOOL OnApply() override {
        g_events.push_back("apply size");
        record->width = m_width;
        record->height = m_height;
        return TRUE;
    }
    void OnReset() override { g_events.push_back("reset size"); }
};

// Has no record and no data exchange. Its answer is picked up when Finish is pressed, because a
// wizard does not call OnApply on its pages.
class DonePage : public CPropertyPage {
public:
    DonePage() : CPropertyPage(IDD_PAGE_DONE) {}
    BOOL finished = FALSE;
    // Stays -1 until Finish reads the check box, so "never read" differs from both unchecked (0)
    // and checked (1).
    int keep = -1;

protected:
    BOOL OnSetActive() override {
        g_events.push_back("active done");
        // Sets the wizard buttons without asking IsWizard, so this page belongs in wizards only.
        // Asking for Finish puts that button in the place of Next.
        GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnWizardFinish() override {
        finished = TRUE;
        // Read here because the page still has its window. After DoModal returns, the check box
        // can no longer be asked.
        keep = plat::FromHandleAs<CButton>(::GetDlgItem(m_hWnd, IDC_KEEP))->GetCheck();
        return CPropertyPage::OnWizardFinish();
    }
};

// GoogleTest builds a new fixture for each test, so the record and both pages start from their
// defaults every time. The seam's mode, messages and scripts are global and have to be reset by
// hand.
class WndPropSheet : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        g_events.clear();
        name.record = &record;
        size.record = &record;
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    // Returns all messages recorded since SetUp, not just those since the last call, so a later
    // snapshot starts with the entries of an earlier one.
    std::vector<UINT> Numbers() {
        std::vector<UINT> out;
        for (const seam::RecordedMessage& m : seam::Recorded()) out.push_back(m.number);
        return out;
    }

    Record record;
    NamePage name;
    SizePage size;
};

// The cast is to a reference, so a dialog that is not a sheet throws std::bad_cast instead of
// giving null.
plat::wnd::ScriptedSheet& Sheet(seam::ModalDialog& d) { return dynamic_cast<plat::wnd::ScriptedSheet&>(d); }

TEST_F(WndPropSheet, PagesRefuseToBeLeftAndOkAppliesThemInOrder) {
    CPropertySheet sheet(JS("レコード"));
    // Takes the Apply button away, which the script confirms through HasControl. It has to be set
    // before DoModal builds the sheet.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&name);
    sheet.AddPage(&size);
    bool sizeMadeLazily = false;
    std::vector<int> focus;
    std::vector<std::vector<UINT>> boxes;
    // A sheet has no template of its own, so its script is filed under the template of its start
    // page. The script runs inside DoModal, which is why it may capture the test's locals by
    // reference.
    seam::SetDialogScript(IDD_PAGE_NAME, [&](seam::ModalDialog& d) {
        plat::wnd::ScriptedSheet& s = Sheet(d);
        EXPECT_EQ(s.PageCount(), 2);
        EXPECT_EQ(s.ActivePage(), 0);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_PAGE_NAME));
        EXPECT_FALSE(d.HasControl(ID_APPLY_NOW));
        EXPECT_FALSE(d.HasControl(IDHELP));
        // Taken before the first click on the second tab, while the size page should have neither
        // a window nor an OnInitDialog call.
        sizeMadeLazily = size.m_hWnd == nullptr && size.inits == 0;
        EXPECT_EQ(d.GetText(IDC_NAME), "A");

        d.SetText(IDC_NAME, "");
        EXPECT_FALSE(s.ClickTab(1));  // the name page refuses
        EXPECT_EQ(s.ActivePage(), 0);
        focus.push_back(s.FocusId());
        boxes.push_back(Numbers());

        d.SetText(IDC_NAME, J("帳票"));
        EXPECT_TRUE(s.ClickTab(1));
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_PAGE_SIZE));
        EXPECT_EQ(d.GetText(IDC_WIDTH), "100");

        d.SetText(IDC_WIDTH, "1000");  // beyond the check of the data exchange
        d.PressButton(IDOK);
        // A refused OK leaves the sheet running, so the script can correct the field and press
        // again.
        EXPECT_FALSE(d.IsEnded());
        focus.push_back(s.FocusId());
        d.SetText(IDC_WIDTH, "120");
        d.SetText(IDC_HEIGHT, "0");  // refused by the page's own check
        d.PressButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
        focus.push_back(s.FocusId());
        boxes.push_back(Numbers());

        d.SetText(IDC_HEIGHT, "80");
        d.PressButton(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(sizeMadeLazily);
    EXPECT_EQ(name.inits, 1);
    EXPECT_EQ(size.inits, 1);
    EXPECT_EQ(focus, (std::vector<int>{IDC_NAME, IDC_WIDTH, IDC_HEIGHT}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], (std::vector<UINT>{IDM_NAME_EMPTY}));
    // The second snapshot holds the first one's entry too: the empty name, then width 1000, then
    // height 0.
    EXPECT_EQ(boxes[1], (std::vector<UINT>{IDM_NAME_EMPTY, IDS_WND_PARSE_INT_RANGE, IDM_SIZE_RANGE}));
    std::vector<seam::RecordedMessage> all = seam::Recorded();
    // The limits were passed as the integers 1 and 300 but are recorded as text.
    EXPECT_EQ(all.back().args, (std::vector<std::string>{J("高さ"), "1", "300"}));
    // OK: the current page agreed, then every page made was applied, in page order.
    std::vector<std::string> tail(g_events.end() - 3, g_events.end());
    // Only the last OK got past the height check, so "left size" stands directly before the two
    // applies.
    EXPECT_EQ(tail, (std::vector<std::string>{"left size", "apply name", "apply size"}));
    EXPECT_EQ(record.name, JS("帳票"));
    EXPECT_EQ(record.width, 120);
    EXPECT_EQ(record.height, 80);
    // Ending the sheet destroys the windows but not the C++ objects, so their members can still be
    // read here.
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(name.m_hWnd, nullptr);
}

TEST_F(WndPropSheet, CancelAppliesNothing) {
    CPropertySheet sheet("x");
    sheet.AddPage(&name);
    sheet.AddPage(&size);
    name.refuseCancel = TRUE;
    seam::SetDialogScript(IDD_PAGE_NAME, [&](seam::ModalDialog& d) {
        d.SetText(IDC_NAME, J("別名"));
        // Leaving the name page moves the new name into m_name, yet the record must keep "A"
        // because OnApply is not called.
        EXPECT_TRUE(Sheet(d).ClickTab(1));
        // Within 1 to 500, and the height is still 50, so the page lets itself be left on the next
        // click.
        d.SetText(IDC_WIDTH, "7");
        EXPECT_TRUE(Sheet(d).ClickTab(0));
        d.PressButton(IDCANCEL);  // the page refuses the cancel
        EXPECT_FALSE(d.IsEnded());
        name.refuseCancel = FALSE;
        d.PressButton(IDCANCEL);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // rfind with position 0 matches only at the start of the string, so this fails for any event
    // beginning with "apply".
    for (const std::string& e : g_events) EXPECT_EQ(e.rfind("apply", 0), std::string::npos) << e;
    std::vector<std::string> tail(g_events.end() - 2, g_events.end());
    // Both pages had been shown, so both are reset, in page order.
    EXPECT_EQ(tail, (std::vector<std::string>{"reset name", "reset size"}));
    EXPECT_EQ(record.name, CString("A"));
    EXPECT_EQ(record.width, 100);
}

TEST_F(WndPropSheet, UnscriptedSheetEndsWithCancel) {
    CPropertySheet sheet("x");
    sheet.AddPage(&name);
    sheet.AddPage(&size);
    // Before the sheet has a window this only chooses the start page, and with it the id the run
    // is recorded under.
    sheet.SetActivePage(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    std::vector<UINT> ran = seam::RecordedDialogs();
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.back(), static_cast<UINT>(IDD_PAGE_SIZE));  // known by its start page
    EXPECT_EQ(name.inits, 0);                                 // never shown, never made
    EXPECT_EQ(size.inits, 1);
    CPropertySheet empty("none");
    // A sheet without pages does not run and reports -1, which differs from a cancel.
    EXPECT_EQ(empty.DoModal(), -1);
}

TEST_F(WndPropSheet, ApplyAndHelpButtons) {
    CPropertySheet sheet("x");
    // One page with help is enough for the sheet to have a Help button. Whether it is enabled
    // follows the active page.
    size.m_psp.dwFlags |= PSP_HASHELP;
    sheet.AddPage(&name);
    sheet.AddPage(&size);
    seam::SetDialogScript(IDD_PAGE_NAME, [&](seam::ModalDialog& d) {
        EXPECT_TRUE(d.HasControl(ID_APPLY_NOW));
        EXPECT_FALSE(d.IsEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(d.HasControl(IDHELP));
        EXPECT_FALSE(d.IsEnabled(IDHELP));  // the name page has no help
        name.SetModified();
        EXPECT_TRUE(d.IsEnabled(ID_APPLY_NOW));
        d.SetText(IDC_NAME, "B");
        // Apply writes the record and disables itself again, but the sheet stays open. The later
        // Cancel does not take the written name back.
        EXPECT_TRUE(d.PressButton(ID_APPLY_NOW));
        EXPECT_FALSE(d.IsEnded());
        EXPECT_FALSE(d.IsEnabled(ID_APPLY_NOW));
        EXPECT_EQ(record.name, CString("B"));
        Sheet(d).ClickTab(1);
        EXPECT_TRUE(d.IsEnabled(IDHELP));
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(record.name, CString("B"));  // applied before the cancel
}

// A sheet that adds a button of its own beside the pages, as the designer's do.
class ResetSheet : public CPropertySheet {
public:
    ResetSheet() : CPropertySheet("reset") {}
    CButton reset;
    CRect okRect, pageRect, resetRect;
    int resets = 0;

protected:
    BOOL OnInitDialog() override {
        // The base call comes first, because the page and the OK button measured below must
        // already exist.
        BOOL r = CPropertySheet::OnInitDialog();
        GetPage(0)->GetWindowRect(&pageRect);
        GetDlgItem(IDOK)->GetWindowRect(&okRect);
        // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
        // client coordinates.
        ScreenToClient(&pageRect);
        ScreenToClient(&okRect);
        // Lines up with the page's left edge and takes its row and width from OK. With the page at
        // 10 and an OK button 75 wide, it spans 10 to 85.
        CRect rc(pageRect.left, okRect.top, pageRect.left + okRect.Width(), okRect.bottom);
        reset.Create("Reset", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rc, this, IDC_RESET);
        // Measured from the created window and not copied from rc, so the test compares where the
        // button really is.
        reset.GetWindowRect(&resetRect);
        ScreenToClient(&resetRect);
        return r;
    }
    afx_msg void OnReset() { ++resets; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ResetSheet, CPropertySheet)
    ON_BN_CLICKED(IDC_RESET, OnReset)
END_MESSAGE_MAP()

TEST_F(WndPropSheet, SheetLayoutAndOwnButtons) {
    ResetSheet sheet;
    sheet.AddPage(&name);
    // Starts at -1 so that a script that never ran cannot be taken for a button that was not
    // counted.
    int resets = -1;
    seam::SetDialogScript(IDD_PAGE_NAME, [&](seam::ModalDialog& d) {
        d.PressButton(IDC_RESET);
        resets = sheet.resets;
        d.PressButton(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(sheet.pageRect.IsRectEmpty());
    EXPECT_LT(sheet.pageRect.bottom, sheet.okRect.top);
    EXPECT_EQ(sheet.resetRect.left, sheet.pageRect.left);
    EXPECT_EQ(sheet.resetRect.top, sheet.okRect.top);
    // The page is as large as its template says, in its font's dialog units.
    EXPECT_GT(sheet.pageRect.Width(), 200);
}

TEST_F(WndPropSheet, ModelessSheetKeepsItsPages) {
    CPropertySheet sheet("modeless");
    sheet.AddPage(&name);
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(sheet.GetPageCount(), 1);
    CTabCtrl* tab = sheet.GetTabControl();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetItemCount(), 1);
    // Adding to a sheet that is already open gives the tab control its new item at once, though
    // the page's window is checked only after it is activated.
    sheet.AddPage(&size);
    EXPECT_EQ(tab->GetItemCount(), 2);
    EXPECT_TRUE(sheet.SetActivePage(&size));
    EXPECT_EQ(sheet.GetActivePage(), &size);
    EXPECT_NE(size.m_hWnd, nullptr);
    EXPECT_FALSE(name.IsWindowVisible());
    EXPECT_TRUE(size.IsWindowVisible());
    // Removing the active page destroys its window, and the sheet then shows the page that is
    // left.
    sheet.RemovePage(&size);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &name);
    EXPECT_EQ(size.m_hWnd, nullptr);
    EXPECT_TRUE(name.IsWindowVisible());
    sheet.DestroyWindow();
}

// Alt and a label's letter on the shown page move the focus to the control
// after the label, also while one of the sheet's own buttons has it.
TEST_F(WndPropSheet, APagesLabelMnemonicAnswersFromTheSheetsButtons) {
    CPropertySheet sheet("mnemonics");
    sheet.AddPage(&size);
    ASSERT_TRUE(sheet.Create());
    CWnd* ok = sheet.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    ok->SetFocus();
    // The first letter is sent while OK has the focus, the second while the height field has it,
    // so both starting places are covered.
    for (const auto& [letter, id] : {std::pair{'h', IDC_HEIGHT}, std::pair{'w', IDC_WIDTH}}) {
        MSG m{};
        m.hwnd = ::GetFocus();
        m.message = WM_SYSCHAR;
        m.wParam = static_cast<WPARAM>(letter);
        m.lParam = 1 << 29;  // Alt held
        // The message is handed over directly, without a queue. TRUE means the sheet used it up as
        // a mnemonic.
        EXPECT_TRUE(sheet.PreTranslateMessage(&m));
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), id) << letter;
    }
    sheet.DestroyWindow();
}

// A sheet that keeps the commands that reach it.
class CommandSheet : public CPropertySheet {
public:
    CommandSheet() : CPropertySheet("commands") {}
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // Noted before the base call, since handling OK or Cancel may close the sheet.
        commands.push_back(LOWORD(wParam));
        return CPropertySheet::OnCommand(wParam, lParam);
    }
};

// Enter while a push button of the page has the focus (the one that opened a
// file chooser, which gave it the focus back) is the sheet's default button's;
// a button of the sheet's own with the focus takes Enter itself.
TEST_F(WndPropSheet, EnterOnAPagesPushButtonIsTheSheetsDefaultButtons) {
    // Each pass builds a new sheet, because the Enter it sends may end the one it is given.
    for (bool onPage : {true, false}) {
        CommandSheet sheet;
        sheet.AddPage(&size);
        ASSERT_TRUE(sheet.Create());
        CButton choose;
        // Its parent is the page and not the sheet, which is the case under test. Should Enter
        // press this button, its own id would miss the expected IDOK.
        ASSERT_TRUE(choose.Create("Choose", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 60, 25), &size,
                                  IDC_RESET));
        CWnd* focus = onPage ? &choose : sheet.GetDlgItem(IDCANCEL);
        ASSERT_NE(focus, nullptr);
        focus->SetFocus();
        MSG m{};
        m.hwnd = focus->m_hWnd;
        m.message = WM_KEYDOWN;
        m.wParam = VK_RETURN;
        m.lParam = 1;
        EXPECT_TRUE(sheet.PreTranslateMessage(&m));
        EXPECT_EQ(sheet.commands, std::vector<UINT>{static_cast<UINT>(onPage ? IDOK : IDCANCEL)}) << onPage;
        // The command may already have destroyed the window, so it is destroyed here only if it is
        // still there.
        if (sheet.m_hWnd) sheet.DestroyWindow();
    }
}

TEST_F(WndPropSheet, WizardMovesAndFinishes) {
    CPropertySheet sheet("wizard");
    DonePage done;
    sheet.AddPage(&name);
    sheet.AddPage(&size);
    sheet.AddPage(&done);
    sheet.SetWizardMode();
    std::vector<UINT> seen;
    seam::SetDialogScript(IDD_PAGE_NAME, [&](seam::ModalDialog& d) {
        plat::wnd::ScriptedSheet& s = Sheet(d);
        // Delivers what is still waiting in the queue before the state of the buttons is read.
        s.Pump();
        EXPECT_FALSE(d.HasControl(AFX_IDC_TAB_CONTROL));
        EXPECT_FALSE(d.IsEnabled(ID_WIZBACK));
        EXPECT_TRUE(d.IsEnabled(ID_WIZNEXT));
        d.SetText(IDC_NAME, "");
        d.PressButton(ID_WIZNEXT);  // OnWizardNext, then the page refuses to be left
        seen.push_back(s.ActivePageTemplate());
        d.SetText(IDC_NAME, "W");
        d.PressButton(ID_WIZNEXT);
        seen.push_back(s.ActivePageTemplate());
        EXPECT_TRUE(d.IsEnabled(ID_WIZBACK));
        d.PressButton(ID_WIZBACK);
        seen.push_back(s.ActivePageTemplate());
        name.skipSize = TRUE;  // Next goes straight to the last page
        d.PressButton(ID_WIZNEXT);
        seen.push_back(s.ActivePageTemplate());
        EXPECT_FALSE(d.PressButton(ID_WIZNEXT));  // Finish has taken its place
        d.SetCheck(IDC_KEEP, BST_CHECKED);
        EXPECT_TRUE(d.PressButton(ID_WIZFINISH));
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    // An empty name stays on the name page, "W" moves on to the size page, Back returns to the
    // name page, and skipSize leads to the last page.
    EXPECT_EQ(seen, (std::vector<UINT>{IDD_PAGE_NAME, IDD_PAGE_SIZE, IDD_PAGE_NAME, IDD_PAGE_DONE}));
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(done.keep, BST_CHECKED);
    ASSERT_FALSE(seam::Recorded().empty());
    EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(IDM_NAME_EMPTY));
    // A wizard applies nothing: the pages read their answers themselves.
    for (const std::string& e : g_events) EXPECT_EQ(e.rfind("apply", 0), std::string::npos) << e;
    // Fixes the number itself, so a changed constant is noticed even though the checks by name
    // would still pass.
    EXPECT_EQ(ID_WIZFINISH, 12325);
}

// A wizard page that moves by itself and stays (-1), as the designer's pages do.
class JumpPage : public CPropertyPage {
public:
    // Uses the name page's template, so the script is again filed under IDD_PAGE_NAME, but it
    // needs no record.
    JumpPage() : CPropertyPage(IDD_PAGE_NAME) {}
    CPropertyPage* target = nullptr;

protected:
    LRESULT OnWizardNext() override {
        GetSheet()->SetActivePage(target);
        // The move has already been made by SetActivePage. The -1 tells the sheet to make none of
        // its own, where 0 would ask for the ordinary step as well.
        return -1;
    }
};

TEST_F(WndPropSheet, WizardPageThatActivatesAnotherAndStays) {
    CPropertySheet sheet("wizard");
    JumpPage jump;
    DonePage done;
    jump.target = &done;
    sheet.AddPage(&jump);
    sheet.AddPage(&size);
    sheet.AddPage(&done);
    sheet.SetWizardMode();
    UINT after = 0;
    seam::SetDialogScript(IDD_PAGE_NAME, [&](seam::ModalDialog& d) {
        d.PressButton(ID_WIZNEXT);
        after = Sheet(d).ActivePageTemplate();
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(after, static_cast<UINT>(IDD_PAGE_DONE));
    // The size page lies between the two but was jumped over, so it was never made.
    EXPECT_EQ(size.inits, 0);
}

}  // namespace
