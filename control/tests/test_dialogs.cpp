// The print dialogs, the page selection, the file and folder dialogs, the
// path helpers and the status notifier, offscreen through the modal seam.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ctrlres.h"
#include "ctrlwidgets.h"
#include "dspmessage.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/print.h"
#include "plat/wnd.h"
#include "prtdlg.h"
#include "qivctrlx.h"

namespace seam = plat::msgseam;

namespace {

// Drives the control's dialogs without a user: a test installs a script for a dialog id, DoModal
// runs it, and the script types, presses buttons and notes what the dialog shows. Message boxes
// are recorded by the seam, and the tests compare their text and caption with the expected ones.
// Scripts and recordings are shared state, so the fixture clears both before a test and removes
// the scripts after it. The path helpers need no window and are tested without the fixture.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    // Scripts capture locals of the test by reference, so none may stay installed once the test
    // has returned.
    void TearDown() override { seam::ClearDialogScripts(); }
    // Gives an empty string when nothing was recorded, which is what the accepted case expects as
    // its message.
    static std::string LastText() { return seam::Recorded().empty() ? "" : seam::Recorded().back().text; }
};

TEST_F(Dialogs, PrintDialogCorrectsWrongRangesAndCopies)
{
    struct Case {
        const char* start;
        const char* end;
        const char* copies;
        const char* message;    // empty: the dialog closes
        const char* newStart;   // what the dialog shows afterwards
        const char* newEnd;
    };
    // With three pages, 0-5 and 3-2 are both refused and the fields go back to 1-3. The third row
    // has a good range, so 2-3 stays and only the copies change from 0 to 1. The last row is
    // accepted.
    const Case cases[] = {
        {"0", "5", "1", "指定されたページに誤りがあります。\n", "1", "3"},
        {"3", "2", "1", "指定されたページに誤りがあります。\n", "1", "3"},
        {"2", "3", "0", "指定された部数に誤りがあります。\n", "2", "3"},
        {"2", "3", "2", "", "2", "3"},
    };
    for (const Case& c : cases) {
        // LastText looks at the newest message, so one left from the previous case would be taken
        // for this one's.
        seam::Clear();
        bool ended = false;
        std::string start, end, copies;
        seam::SetDialogScript(IDD_PRTDIALOG, [&](seam::ModalDialog& d) {
            // The start and end fields are checked to be enabled once the page range is chosen, so
            // this press comes before the typing.
            d.PressButton(IDC_RANGE_PAGES);
            EXPECT_TRUE(d.IsEnabled(IDC_RANGE_START));
            d.SetText(IDC_RANGE_START, c.start);
            d.SetText(IDC_RANGE_END, c.end);
            d.SetText(IDC_COPIES, c.copies);
            d.PressButton(IDOK);
            // Read before the cancel below, which would end the dialog in the refused cases too.
            ended = d.IsEnded();
            start = d.GetText(IDC_RANGE_START);
            end = d.GetText(IDC_RANGE_END);
            copies = d.GetText(IDC_COPIES);
            // A refused OK leaves the dialog open; cancelling it lets DoModal return, hence the
            // IDCANCEL expected below.
            if (!ended)
                d.PressButton(IDCANCEL);
        });
        CPrtDialog dlg;
        dlg.SetMaxPage(3);
        dlg.SetPrtnum(1);
        // Starts in a mode other than the 2 expected at the end, so the result shows that the
        // button's choice was taken over.
        dlg.SetPagemode(1);
        INT_PTR r = dlg.DoModal();
        const bool refused = *c.message != '\0';
        EXPECT_EQ(ended, !refused) << c.start << "-" << c.end;
        EXPECT_EQ(r, refused ? IDCANCEL : IDOK);
        EXPECT_EQ(LastText(), CDspMessage::Sjis(c.message)) << c.start << "-" << c.end;
        if (refused) {
            EXPECT_EQ(seam::Recorded().back().caption, CDspMessage::Sjis("印刷"));
            EXPECT_EQ(start, c.newStart);
            EXPECT_EQ(end, c.newEnd);
            if (std::string(c.copies) == "0") {
                EXPECT_EQ(copies, "1");
            }
        } else {
            EXPECT_EQ(dlg.GetPagemode(), 2);
            EXPECT_EQ(dlg.GetStartPage(), 2);
            EXPECT_EQ(dlg.GetEndPage(), 3);
            EXPECT_EQ(dlg.GetPrtnum(), 2);
        }
    }
}

TEST_F(Dialogs, OnePagePrintsThePageOnShow)
{
    seam::SetDialogScript(IDD_PRTDIALOG, [](seam::ModalDialog& d) {
        // With a single page there is nothing to choose: the range controls are all disabled,
        // while the "all" button still shows as checked.
        for (int id : {IDC_RANGE_THIS, IDC_RANGE_ALL, IDC_RANGE_PAGES, IDC_RANGE_START, IDC_RANGE_END})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_EQ(d.GetCheck(IDC_RANGE_ALL), BST_CHECKED);
        d.PressButton(IDOK);
    });
    CPrtDialog dlg;
    dlg.SetMaxPage(1);
    dlg.SetThisPage(1);
    dlg.SetPagemode(1);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Mode 1 went in, yet 0 comes back, with start and end both set to the page on show.
    EXPECT_EQ(dlg.GetPagemode(), 0);
    EXPECT_EQ(dlg.GetStartPage(), 1);
    EXPECT_EQ(dlg.GetEndPage(), 1);
}

TEST_F(Dialogs, PageSelectionRefusesPagesOutOfRange)
{
    // One value lies below the first page and one above the maximum of 5.
    for (const char* typed : {"0", "9"}) {
        seam::Clear();
        std::string after;
        seam::SetDialogScript(IDD_PAGESLCT, [&](seam::ModalDialog& d) {
            EXPECT_EQ(d.GetText(IDC_SLCT_PAGE), "2");
            d.SetText(IDC_SLCT_PAGE, typed);
            d.PressButton(IDOK);
            // A refused page keeps the dialog open and puts the preset 2 back. The field is read
            // at once, before the valid 3 replaces it.
            EXPECT_FALSE(d.IsEnded());
            after = d.GetText(IDC_SLCT_PAGE);
            d.SetText(IDC_SLCT_PAGE, "3");
            d.PressButton(IDOK);
        });
        CPageSlct dlg;
        dlg.SetMaxPage(5);
        dlg.SetThisPage(2);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetSelectPage(), 3);
        EXPECT_EQ(after, "2");
        // Exactly one message: the first OK is refused, and the second, with page 3, adds none.
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].text, CDspMessage::Sjis("値が正しくありません。\n1から5の間で指定してください。"));
        EXPECT_EQ(seam::Recorded()[0].caption, CDspMessage::Sjis("ページの選択"));
    }
}

TEST_F(Dialogs, PrinterBoxSelectsThePresetOrAnEmptyEntry)
{
    // A printer list of the test's own, with Office as the default, fixes the names and counts
    // expected below.
    const std::string list = plat::PrivateTempFolder() + "/printers.txt";
    FILE* f = std::fopen(list.c_str(), "w");
    std::fputs("[Office]\ndefault = yes\n[Proof]\n", f);
    std::fclose(f);
    // The variable has to be set before the reload for the new list to take effect.
    setenv("QIV_PRINTERS", list.c_str(), 1);
    plat::gdi::ReloadPrinters();
    struct Case {
        const char* preset;
        const char* shown;  // the selected entry
        int count;          // entries of the box
    };
    // Three entries are Office, Proof and the built-in printer. The preset "Gone" matches none of
    // them, so an empty fourth entry is added and selected; without a preset the default, Office,
    // is selected.
    for (Case c : {Case{"Proof", "Proof", 3}, Case{"Gone", "", 4}, Case{"", "Office", 3}}) {
        std::string shown;
        int count = 0;
        seam::SetDialogScript(IDD_SELECTPRINTER, [&](seam::ModalDialog& d) {
            auto* box = plat::FromHandleAs<CComboBox>(
                ::GetDlgItem(dynamic_cast<plat::wnd::ScriptedDialog&>(d).Hwnd(), IDC_PRT_NAME));
            count = box->GetCount();
            CString text;
            box->GetLBText(box->GetCurSel(), text);
            shown = text.str();
            d.PressButton(IDOK);
        });
        CLumadrivePrtDlg dlg;
        dlg.SetPrinterName(c.preset);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, c.shown) << c.preset;
        EXPECT_EQ(count, c.count) << c.preset;  // the list is filled anew for every dialog
        EXPECT_EQ(dlg.GetPrinterName().str(), c.shown);
        // A printer counts as proposed only when no preset was given; a preset, known or not,
        // leaves this empty.
        EXPECT_EQ(dlg.GetProposedPrinter(), *c.preset == '\0' ? "Office" : "");
    }
    // The setting belongs to the whole process, so it is cleared and the printers reloaded for the
    // tests that follow.
    setenv("QIV_PRINTERS", "", 1);
    plat::gdi::ReloadPrinters();
}

TEST_F(Dialogs, AboutBoxByDispatchId)
{
    std::string caption;
    seam::SetDialogScript(IDD_LUMADRIVE_ABOUT, [&](seam::ModalDialog& d) {
        CString text;
        dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object()->GetWindowText(text);
        caption = text.str();
        d.PressButton(IDOK);
    });
    CLumadriveCtrl ctrl;
    // Starts at -1 so that the 0 checked below must have been written by Invoke.
    long r = -1;
    // -552 is the standard dispatch id of AboutBox.
    ASSERT_TRUE(ctrl.Invoke(-552, {}, &r));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(caption, "LumaconEx");
}

TEST(CtrlPaths, HelpersKeepRootsAndDoubleByteCharacters)
{
    // 0x955C: a character whose second byte is a backslash.
    const std::string hyou = "\x95\x5C";
    struct Case {
        std::string in, delLastYen;
    };
    // One trailing backslash is dropped, as in "C:\forms\", but the roots "C:\", "\\" and "\" stay
    // whole, and so does a doubled one at the end. The double-byte character must keep its second
    // byte, though it equals a backslash.
    const Case cases[] = {
        {"C:\\", "C:\\"},         {"\\\\", "\\\\"},           {"C:\\forms\\", "C:\\forms"},
        {"C:\\forms\\\\", "C:\\forms\\\\"}, {"C:\\" + hyou, "C:\\" + hyou}, {"\\", "\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrmCmnDelLastYen(c.in.c_str()).str(), c.delLastYen) << c.in;

    EXPECT_EQ(PrmCmnDelSpaceTabCrLf("  abc \r\n"), "abc");
    // Text made up only of blanks and tabs comes back empty.
    EXPECT_EQ(PrmCmnDelSpaceTabCrLf("\t "), "");

    struct Join {
        std::string folder, name, joined;
    };
    // A backslash is put in only where the folder lacks one, and an empty folder gives the bare
    // name. After the double-byte character one is still needed, because its last byte is not a
    // separator.
    const Join joins[] = {
        {"C:\\forms", "a.qiv", "C:\\forms\\a.qiv"}, {"C:\\", "a.qiv", "C:\\a.qiv"}, {"", "a.qiv", "a.qiv"},
        {"\\\\", "srv", "\\\\srv"}, {"C:\\forms\\", "a", "C:\\forms\\a"}, {"C:\\" + hyou, "a", "C:\\" + hyou + "\\a"},
    };
    for (const Join& j : joins) {
        CString folder(j.folder.c_str());
        PrmCmnConnectPath(folder, j.name.c_str());
        EXPECT_EQ(folder.str(), j.joined) << j.folder;
    }
}

// A window that keeps the status notices it receives.
class StatusTarget : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_YVO_STATUS) {
            notices.emplace_back(wParam, lParam);
            // Status notices end here; other messages go on to CWnd, which the window needs in
            // order to be created and destroyed.
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(Dialogs, StatusNotifierAndToolTips)
{
    StatusTarget target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "target", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    {
        // The inner block ends the notifier's life before the notices are compared, since its
        // destructor sends one too.
        CYvoSendStatus status(target.GetSafeHwnd(), 7);
        status.SendStatus(42);
        CYvoSendStatus nowhere;  // made without a window: silent
        nowhere.SendStatus(5);
    }
    using Notice = std::pair<WPARAM, LPARAM>;
    // The first number is the id given to the notifier. Construction sends 1, the call sends 42
    // and destruction sends 2; the notifier without a window adds nothing.
    EXPECT_EQ(target.notices, (std::vector<Notice>{{7, 1}, {7, 42}, {7, 2}}));

    CVZBtn button;
    // The default tip is there before the button has a window.
    EXPECT_EQ(button.GetTipText().str(), CDspMessage::Sjis("終了"));
    ASSERT_TRUE(button.Create("b", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &target, 9));
    button.SetTipText("tip");
    EXPECT_EQ(button.GetTipText(), "tip");
    target.DestroyWindow();
}

TEST_F(Dialogs, FileAndFolderChoice)
{
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
        d.SetText(QIV_IDC_PATH, "C:\\data\\b.dat");
        d.PressButton(IDOK);
    });
    const CString start = "C:\\data\\a.dat";
    qivctrl::CKlFileDialog file(TRUE, "*.dat", "*.dat", OFN_HIDEREADONLY, "データ(*.DAT)|*.dat||");
    // The dialog is given a pointer, so start has to outlive DoModal.
    file.m_pStartPath = &start;
    ASSERT_EQ(file.DoModal(), IDOK);
    EXPECT_EQ(file.GetPathName(), "C:\\data\\b.dat");

    seam::SetDialogScript(QIV_IDD_FOLDER, [](seam::ModalDialog& d) {
        d.SetText(QIV_IDC_PATH, "C:\\forms");
        d.PressButton(IDOK);
    });
    CString folder;
    // The starting folder has blanks around it and a trailing backslash. OK returns 1 and puts the
    // typed path in folder.
    EXPECT_EQ(CPrmBrowseDir::BrowseDir(nullptr, "t", "l", "  C:\\old\\ ", 17, 1, folder), 1);
    EXPECT_EQ(folder, "C:\\forms");
    // Replaces the script above for the same dialog id; cancelling makes BrowseDir return 0.
    seam::SetDialogScript(QIV_IDD_FOLDER, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    EXPECT_EQ(CPrmBrowseDir::BrowseDir(nullptr, "t", "l", "", 17, 1, folder), 0);
}

} // namespace
