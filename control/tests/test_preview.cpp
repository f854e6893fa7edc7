// The preview inside the control, offscreen, over a stand-in engine that
// counts pages and records each requested page into the preview's metafile
// the way the print stream does.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>
#include <vector>

#include "ctrlres.h"
#include "dspmessage.h"
#include "goldenimage.h"
#include "plat/dc.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/print.h"
#include "plat/wnd.h"
#include "preview.h"
#include "qivctrl.h"
#include "qivctrlx.h"
#include "qivengine.h"

namespace seam = plat::msgseam;

namespace {

struct EngineCall {
    int mode;
    std::vector<std::string> args;
    // Returns the argument after the first exact match of the option, so {"-r", "2", "-e", "3"}
    // gives "3" for "-e". A missing option, or one standing last with nothing after it, gives an
    // empty string, which atol turns into 0 in FakeEngine.
    std::string Value(const char* option) const
    {
        // Written as i + 1 < size() rather than i < size() - 1, because the unsigned subtraction
        // would wrap for an empty list.
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == option)
                return args[i + 1];
        return {};
    }
};

// Shared by FakeEngine, which appends, and the tests, which mostly read back() as the latest run.
// SetUp empties it, so counts start at zero in each test.
std::vector<EngineCall> g_calls;
long g_pages = 3;
// Pages count from 1, so 0 picks no real page. A preview call without "-r" also reads as page 0
// and therefore fails while this is 0.
long g_failPage = 0;  // a preview of this page fails

// One page of A6 with a frame and a bar as wide as the page number,
// recorded into the preview's metafile as the print stream records it: on
// the 720-dpi reference, the paper as its frame.
bool WritePage(const char* metafile, long page)
{
    // The frame of an enhanced metafile is given in hundredths of a millimetre: 10500 by 14800 is
    // 105 by 148 mm.
    const RECT frame{0, 0, 10500, 14800};
    CMetaFileDC dc;
    if (metafile == nullptr ||
        !dc.CreateEnhanced(CDC::FromHandle(plat::gdi::ReferenceDC()), metafile, &frame, "page\0\0"))
        return false;
    // The mode must come before the extents, which the fixed mapping modes ignore. With 300 units
    // to the device's dots per inch, the coordinates below are 300ths of an inch on any device: at
    // 720 dpi, x = 60 falls on dot 144. The paper is then about 1240 units wide, so the black bar
    // ending at 1180 leaves 60 on either side.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(300, 300);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    dc.FillSolidRect(CRect(60, 60, 1180, 120), RGB(0, 0, 0));
    // Page 1 gets a bar from 60 to 360, page 2 to 660 and page 3 to 960, so a picture of the wrong
    // page differs visibly.
    dc.FillSolidRect(CRect(60, 200, 60 + 300 * static_cast<int>(page), 400), RGB(0, 0, 160));
    HENHMETAFILE done = dc.CloseEnhanced();
    if (done == nullptr)
        return false;
    // This frees the handle alone. The metafile on disk stays for the preview to load.
    DeleteEnhMetaFile(done);
    return true;
}

// Logs the call first, so that failing runs are counted too, then answers by mode: 11 and 14
// return the page count, 10 and 13 draw the single page named by "-r", and any other mode is taken
// as a print of the range "-r" to "-e".
int FakeEngine(int argc, char** argv, int mode, QivCallRecord* record)
{
    EngineCall call{mode, {}};
    for (int i = 0; i < argc; ++i)
        call.args.emplace_back(argv[i]);
    g_calls.push_back(call);
    if (mode == 11 || mode == 14)
        return static_cast<int>(g_pages);
    const long start = std::atol(call.Value("-r").c_str());
    if (mode == 10 || mode == 13) {
        if (start == g_failPage)
            return -1;
        return WritePage(record->metafile, start) ? 0 : -1;
    }
    const long end = std::atol(call.Value("-e").c_str());
    // Both ends count: "-r" 2 and "-e" 3 report 3 - 2 + 1 = 2 pages.
    record->pages[0] = static_cast<int32_t>(end - start + 1);
    return 0;
}

// A host with no owner window whose visibility a test can switch. IsVisible reads the flag at each
// call, so a change takes effect without setting the site again.
class Site : public IQivCtrlSite {
public:
    bool visible = true;
    bool IsVisible() const override { return visible; }
    CWnd* GetOwnerWindow() const override { return nullptr; }
    void OnActivate(bool) override {}
    void OnFocus(bool) override {}
};

// Drives a real control whose engine entry is replaced by FakeEngine. The entry override, the
// dialog scripts and the g_ variables are shared by the whole process, so SetUp puts them in a
// known state before each test and TearDown takes the override and the scripts away again.
class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        // Messages recorded by an earlier test would break the checks that nothing was shown.
        seam::Clear();
        seam::ClearDialogScripts();
        g_calls.clear();
        g_pages = 3;
        g_failPage = 0;
        CQivCtrl::SetEntryOverride(&FakeEngine);
        m_ctrl.SetSite(&m_site);
        // Collects every status the control reports, in order. A run that succeeds leaves {1, 0},
        // and a failed page change leaves {1, -1, 0}. Tests clear the list before the step they
        // examine.
        m_ctrl.SetStatusInfo([this](short flg) { m_status.push_back(flg); });
        CQivCtrlProps& p = m_ctrl.Props();
        p.SetScriptFile("LIST");
        p.SetAssetsDir("assets");
        p.SetDataFile("list.dat");
        p.SetMessageMode(2);
        p.SetPreviewRate("75");
    }
    void TearDown() override
    {
        // Some tests make no window and one destroys it itself, so the handle is checked first.
        // The window goes while FakeEngine is still the entry.
        if (m_ctrl.GetSafeHwnd() != nullptr)
            m_ctrl.DestroyWindow();
        CQivCtrl::SetEntryOverride(nullptr);
        seam::ClearDialogScripts();
    }
    // Creates the control as a 640 by 400 popup and pumps the queue before looking for the
    // buttons. A failed ASSERT here leaves this helper alone; the calling test goes on.
    void Open()
    {
        ASSERT_TRUE(m_ctrl.CreateEx(0, nullptr, "qivctrl", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, nullptr,
                                    nullptr));
        plat::wnd::PumpMessages();
        ASSERT_TRUE(m_ctrl.ButtonsMade());
    }
    bool Enabled(int id) { return m_ctrl.ToolbarWindow(id)->IsWindowEnabled() != FALSE; }
    // Counts the mode 13 runs only, so page counts and prints in between do not disturb a
    // before-and-after comparison.
    int PreviewCalls() const
    {
        int n = 0;
        for (const EngineCall& c : g_calls)
            n += c.mode == 13 ? 1 : 0;
        return n;
    }
    // Sends the command a toolbar button sends: its id in the low word and notification 0, a
    // click, in the high word. SendMessage returns after the handling, so results can be checked
    // on the next line.
    void Press(int id) { m_ctrl.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }

    // Declared before the control, which is given its address, so that it is destroyed after the
    // control.
    Site m_site;
    CLumadriveCtrl m_ctrl;
    std::vector<short> m_status;
};

TEST_F(Preview, ShowsTheFirstPageAndPagesThrough)
{
    Open();
    EXPECT_EQ(m_ctrl.View(), 0);
    EXPECT_EQ(m_status, (std::vector<short>{1, 0}));
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 0);
    EXPECT_EQ(m_ctrl.Props().GetPageNumber(), 3);
    EXPECT_EQ(m_ctrl.GetNowViewPage(), 1);
    EXPECT_EQ(m_ctrl.GetNowViewRate(), 75);
    ASSERT_TRUE(m_ctrl.GetPreView()->HasPage());
    // The page came through a metafile of the private folder named with the
    // process; nothing of the run lies beside it.
    const std::string meta = plat::ToNativePath(m_ctrl.Driver().m_strMetafile.str());
    // A search backwards from position 0 can match at the start alone, which makes this a test
    // that the path begins with the private folder.
    EXPECT_EQ(meta.rfind(plat::PrivateTempFolder(), 0), 0u);
    EXPECT_NE(meta.find("PRM" + std::to_string(getpid()) + "_"), std::string::npos);
    struct stat st {};
    // Swaps the four characters of the extension for ".pdf" and expects stat to fail, meaning that
    // no such file exists.
    EXPECT_NE(stat((meta.substr(0, meta.size() - 4) + ".pdf").c_str(), &st), 0);
    EXPECT_EQ(g_calls.back().Value("-r"), "1");
    // On the first page the two buttons that go back are off and the two that go forward are on.
    // The last page, below, has them the other way round.
    EXPECT_FALSE(Enabled(5));
    EXPECT_FALSE(Enabled(6));
    EXPECT_TRUE(Enabled(7));
    EXPECT_TRUE(Enabled(8));
    EXPECT_TRUE(Enabled(9));
    qivtest::ExpectGolden("preview_page1", plat::wnd::GrabWindow(m_ctrl.GetSafeHwnd()));

    Press(7);
    EXPECT_EQ(m_ctrl.GetNowViewPage(), 2);
    EXPECT_EQ(g_calls.back().Value("-r"), "2");
    Press(8);
    EXPECT_EQ(m_ctrl.GetNowViewPage(), 3);
    EXPECT_TRUE(Enabled(5));
    EXPECT_TRUE(Enabled(6));
    EXPECT_FALSE(Enabled(7));
    EXPECT_FALSE(Enabled(8));
    EXPECT_EQ(m_ctrl.GetNowViewRate(), 75);  // later pages keep the zoom
    // Taken before the refused pages: an unchanged count shows that 9 and 0 were turned down
    // without running the engine, although SetViewPage returns 0 for them as it does on success.
    const int calls = PreviewCalls();
    EXPECT_EQ(m_ctrl.SetViewPage(9), 0);  // out of range: ignored
    EXPECT_EQ(m_ctrl.SetViewPage(0), 0);
    EXPECT_EQ(PreviewCalls(), calls);
    EXPECT_EQ(m_ctrl.GetNowViewPage(), 3);
    m_ctrl.DestroyWindow();
    EXPECT_NE(stat(meta.c_str(), &st), 0);  // the page on show goes with the window
}

TEST_F(Preview, FirstZoomFromPreviewRate)
{
    Open();
    // Runs a whole new preview for each rate and returns the zoom it opened with. EXPECT is used
    // because the fatal ASSERT macros cannot stand in a function that returns a value.
    auto first = [this](const char* rate) {
        m_ctrl.Props().SetPreviewRate(rate);
        EXPECT_EQ(m_ctrl.View(), 0) << rate;
        return m_ctrl.GetNowViewRate();
    };
    // The zoom at which the whole page fits depends on the window, so it is measured here and
    // compared instead of written as a number. The rates 250 and 20 lie outside 30 to 200 and fall
    // back to the same fit.
    const short whole = first("0");
    EXPECT_GE(whole, 30);
    EXPECT_EQ(first("250"), whole);
    EXPECT_EQ(first("20"), whole);
    EXPECT_GT(first("w"), whole);  // a tall page in a wide window
    EXPECT_EQ(first("75"), 75);
    // The preview reads the property without writing the zoom in use back to it.
    EXPECT_EQ(m_ctrl.Props().GetPreviewRate(), "75");
}

TEST_F(Preview, ZoomStepsBoxAndTypedRate)
{
    Open();
    ASSERT_EQ(m_ctrl.View(), 0);
    struct Step {
        const char* rate;
        int command;
        short expect;
        bool smlOn, lrgOn;
    };
    // A step goes to the next stop beyond the current zoom, not by a fixed amount: 60 goes up to
    // 75 or down to 50, and 151 goes down to 150. At 30 and 200 the zoom stays put and the button
    // for that direction is off.
    const Step steps[] = {
        {"60", 3, 75, true, true},  {"60", 2, 50, true, true},   {"30", 2, 30, false, true},
        {"200", 3, 200, true, false}, {"151", 2, 150, true, true}, {"100", 3, 150, true, true},
    };
    for (const Step& s : steps) {
        m_ctrl.Props().SetPreviewRate(s.rate);
        ASSERT_EQ(m_ctrl.View(), 0);
        // Drops the statuses of the View just made, so that the {1, 0} expected below belongs to
        // the button press.
        m_status.clear();
        Press(s.command);
        EXPECT_EQ(m_ctrl.GetNowViewRate(), s.expect) << s.rate << " " << s.command;
        EXPECT_EQ(Enabled(2), s.smlOn) << s.rate;
        EXPECT_EQ(Enabled(3), s.lrgOn) << s.rate;
        EXPECT_EQ(m_status, (std::vector<short>{1, 0}));
    }
    // A typed zoom out of range gives the box the current percentage back.
    CWnd* box = m_ctrl.ToolbarWindow(4);
    // The last row of the table left the zoom at 150, so "150%" is what the box must return to
    // after the refused 250.
    box->SetWindowText("250");
    m_ctrl.SendMessage(WM_LUMADRIVE_CMD, LUMADRIVE_CMD_EDITRATE, 0);
    CString text;
    box->GetWindowText(text);
    EXPECT_EQ(text, "150%");
    // Enter in the box's edit field takes the typed zoom.
    box->SetWindowText("40");
    // The injected key goes to the window with the focus, so the box must have it before Enter is
    // sent.
    box->SetFocus();
    plat::wnd::InjectKeyStroke(VK_RETURN);
    plat::wnd::PumpMessages();
    EXPECT_EQ(m_ctrl.GetNowViewRate(), 40);
    // The fit entries end with the number in the box, not the entry's text.
    EXPECT_EQ(m_ctrl.SetViewRate(3), 0);
    plat::wnd::PumpMessages();
    box->GetWindowText(text);
    // The fitted zoom depends on the window's size, so the expected text is built from the rate
    // the control reports.
    EXPECT_EQ(text, CString((std::to_string(m_ctrl.GetNowViewRate()) + "%").c_str()));
}

// The keys and the wheel page, zoom and scroll as the toolbar does, with the
// focus on the control or on its page view; the zoom box keeps its keys.
TEST_F(Preview, KeysAndWheelPageZoomAndScroll)
{
    Open();
    m_ctrl.Props().SetPreviewRate("100");
    ASSERT_EQ(m_ctrl.View(), 0);
    // Injected keys wait in the queue; pumping delivers them, so the page and zoom can be checked
    // when this returns.
    auto key = [](UINT vk, bool control = false) {
        plat::wnd::InjectKeyStroke(vk, false, control);
        plat::wnd::PumpMessages();
    };
    struct Case {
        UINT vk;
        long page;
        short rate;
    };
    // The rows form a chain, each starting where the one before it ended. The last row comes back
    // to 100 %, so the second round starts with the same zoom, and SetViewPage(1) resets the page.
    const Case cases[] = {
        {VK_NEXT, 2, 100},     {VK_NEXT, 3, 100},      {VK_NEXT, 3, 100},  // no page beyond the last
        {VK_HOME, 1, 100},     {VK_PRIOR, 1, 100},     {VK_END, 3, 100},
        {VK_PRIOR, 2, 100},    {VK_OEM_MINUS, 2, 75},  {VK_SUBTRACT, 2, 50},
        {VK_OEM_PLUS, 2, 75},  {VK_ADD, 2, 100},
    };
    for (bool onView : {false, true}) {
        (onView ? static_cast<CWnd*>(m_ctrl.GetPreView()) : &m_ctrl)->SetFocus();
        ASSERT_EQ(m_ctrl.SetViewPage(1), 0);
        for (const Case& c : cases) {
            key(c.vk);
            EXPECT_EQ(m_ctrl.GetNowViewPage(), c.page) << c.vk << " view " << onView;
            EXPECT_EQ(m_ctrl.GetNowViewRate(), c.rate) << c.vk << " view " << onView;
        }
    }
    // At 100 % the page is larger than the window: arrows and wheel scroll it.
    CPreView* view = m_ctrl.GetPreView();
    view->SetFocus();
    ASSERT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));
    key(VK_DOWN);
    key(VK_RIGHT);
    const CPoint lined = view->GetDeviceScrollPosition();
    CRect client;
    view->GetClientRect(&client);
    EXPECT_GT(lined.y, 0);
    // Whether a page at 100 % is wider than the view depends on the screen's resolution. The check
    // therefore asks that the right arrow scrolled exactly when there was something to scroll to.
    EXPECT_EQ(lined.x > 0, view->PageExtent().cx > client.Width()) << view->PageExtent().cx;
    key(VK_UP);
    key(VK_LEFT);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));
    // A negative delta turns the wheel towards the user, which moves down the page.
    plat::wnd::InjectWheel(view->GetSafeHwnd(), -WHEEL_DELTA, POINT{100, 100});
    plat::wnd::PumpMessages();
    EXPECT_GT(view->GetDeviceScrollPosition().y, 0);
    // Ctrl with the wheel zooms.
    plat::wnd::InjectWheel(view->GetSafeHwnd(), WHEEL_DELTA, POINT{100, 100}, MK_CONTROL);
    plat::wnd::PumpMessages();
    EXPECT_EQ(m_ctrl.GetNowViewRate(), 150);
    plat::wnd::InjectWheel(view->GetSafeHwnd(), -WHEEL_DELTA, POINT{100, 100}, MK_CONTROL);
    plat::wnd::PumpMessages();
    EXPECT_EQ(m_ctrl.GetNowViewRate(), 100);
    // In the zoom box a minus is typed, not a zoom.
    m_ctrl.ToolbarWindow(4)->SetFocus();
    key(VK_OEM_MINUS);
    EXPECT_EQ(m_ctrl.GetNowViewRate(), 100);
}

TEST_F(Preview, FailedPageChangeRestoresThePageOnShow)
{
    Open();
    ASSERT_EQ(m_ctrl.View(), 0);
    // Set after the first View, so page 1 is on show and there is something to restore. Page 2
    // then fails inside FakeEngine.
    g_failPage = 2;
    m_status.clear();
    // The call returns 0 even though the page failed; the -1 among the statuses is what tells the
    // host.
    EXPECT_EQ(m_ctrl.SetViewPage(2), 0);
    EXPECT_EQ(m_status, (std::vector<short>{1, -1, 0}));
    EXPECT_EQ(m_ctrl.GetNowViewPage(), 1);
    EXPECT_TRUE(m_ctrl.GetPreView()->HasPage());
    EXPECT_TRUE(Enabled(1));
    EXPECT_TRUE(Enabled(7));
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 0);
}

TEST_F(Preview, SinglePageAndTheToolbarWithoutPrinterButton)
{
    // Set before Open, because the toolbar is made there and leaves button 13 out.
    m_ctrl.Props().SetDspBtnSelectPrinter(FALSE);
    g_pages = 1;
    Open();
    CRect r;
    m_ctrl.ToolbarWindow(2)->GetWindowRect(&r);
    m_ctrl.ScreenToClient(&r);
    EXPECT_EQ(r.left, 35);
    EXPECT_EQ(m_ctrl.ToolbarWindow(13)->GetSafeHwnd(), nullptr);
    ASSERT_EQ(m_ctrl.View(), 0);
    for (int id : {5, 6, 7, 8, 9})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(1));
    // A resized control lays its page view out again; the zoom stays.
    const short zoom = m_ctrl.GetNowViewRate();
    m_ctrl.MoveWindow(0, 0, 800, 500);
    m_ctrl.GetPreView()->GetWindowRect(&r);
    m_ctrl.ScreenToClient(&r);
    // With the control at 800 by 500 the view starts at (3, 30) and leaves 3 at the right and 5 at
    // the bottom: 800 - 3 - 3 = 794 and 500 - 30 - 5 = 465.
    EXPECT_EQ(r, CRect(3, 30, 3 + 794, 30 + 465));
    EXPECT_EQ(m_ctrl.GetNowViewRate(), zoom);
}

TEST_F(Preview, RefusedAndDeferredViews)
{
    // A second control, used because the fixture's has a visible site from the start. It takes the
    // fixture's settings, reports into the same m_status and has no window until CreateEx below.
    CLumadriveCtrl early;
    early.SetStatusInfo([this](short flg) { m_status.push_back(flg); });
    early.Props() = m_ctrl.Props();
    // Before any preview the page methods do nothing.
    EXPECT_EQ(early.SetViewPage(2), 0);
    EXPECT_EQ(early.ShowSlctPage(), 0);
    EXPECT_TRUE(seam::RecordedDialogs().empty());
    // No window yet: the preview waits for it, and so does the run's end.
    EXPECT_EQ(early.View(), 0);
    EXPECT_EQ(m_status, (std::vector<short>{1}));
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 1);
    ASSERT_TRUE(early.CreateEx(0, nullptr, "qivctrl", WS_POPUP, 0, 0, 640, 400, nullptr, nullptr));
    plat::wnd::PumpMessages();
    EXPECT_EQ(m_status, (std::vector<short>{1, 0}));
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 0);
    EXPECT_EQ(early.GetNowViewPage(), 1);
    // An invisible host: refused without a box.
    Site hidden;
    hidden.visible = false;
    early.SetSite(&hidden);
    m_status.clear();
    // The refusal shows in the return value alone. The statuses are the same {1, 0} as for a good
    // run, with no -1 between them.
    EXPECT_EQ(early.View(), -3);
    EXPECT_EQ(m_status, (std::vector<short>{1, 0}));
    EXPECT_TRUE(seam::Recorded().empty());
    // TearDown looks after m_ctrl only, so this window is destroyed here, while its site is still
    // alive.
    early.DestroyWindow();
}

TEST_F(Preview, DeferredViewOfAControlThatNeverGetsAWindow)
{
    {
        // The inner block ends the control's life while its preview still waits. RunBusy is static
        // and shared by all controls, so a count left at 1 would reach the fixture's control too.
        CLumadriveCtrl gone;
        gone.Props() = m_ctrl.Props();
        EXPECT_EQ(gone.View(), 0);
        EXPECT_EQ(CLumadriveCtrl::RunBusy(), 1);
    }
    // Destroying it ends its run: later runs are not refused.
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 0);
    Open();
    EXPECT_EQ(m_ctrl.View(), 0);
}

TEST_F(Preview, PrintFromThePreviewTakesTheDialogsRange)
{
    // Turns the choice of printer off, which the script sees as a disabled name field.
    m_ctrl.Props().SetDspSelectPrinter(FALSE);
    Open();
    ASSERT_EQ(m_ctrl.View(), 0);
    // The script runs while PreviewPrint has its dialog open, so it must be registered first. It
    // changes the start to 2 and leaves the end at 3, the page count offered by the dialog.
    seam::SetDialogScript(IDD_PRTDIALOG, [](seam::ModalDialog& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_PRT_NAME));
        EXPECT_EQ(d.GetCheck(IDC_RANGE_ALL), BST_CHECKED);
        EXPECT_EQ(d.GetText(IDC_RANGE_END), "3");
        d.PressButton(IDC_RANGE_PAGES);
        d.SetText(IDC_RANGE_START, "2");
        d.SetText(IDC_COPIES, "4");
        d.PressButton(IDOK);
    });
    m_status.clear();
    EXPECT_EQ(m_ctrl.PreviewPrint(), 0);
    // A reference into the vector, good only until another engine call is appended. Nothing below
    // starts one.
    const EngineCall& print = g_calls.back();
    EXPECT_EQ(print.mode, 15);
    EXPECT_EQ(print.Value("-r"), "2");
    EXPECT_EQ(print.Value("-e"), "3");
    EXPECT_EQ(print.Value("-c"), "4");
    EXPECT_EQ(m_ctrl.Props().GetPrintOutputPages(), 2);
    EXPECT_EQ(m_status, (std::vector<short>{1, 0}));
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 0);
    EXPECT_TRUE(Enabled(1));
}

TEST_F(Preview, PrintOutDialogKeepsTheEarlierPageCount)
{
    Open();
    ASSERT_EQ(m_ctrl.View(), 0);
    m_ctrl.Props().SetOpenPrtDlg(TRUE);
    seam::SetDialogScript(IDD_PRTDIALOG1, [](seam::ModalDialog& d) {
        EXPECT_TRUE(d.IsEnabled(IDC_RANGE_PAGES));
        d.PressButton(IDC_RANGE_PAGES);
        d.SetText(IDC_RANGE_START, "2");
        d.SetText(IDC_RANGE_END, "3");
        d.PressButton(IDOK);
        // Pressing OK marks the dialog as ended at once, while the rest of the script still runs.
        EXPECT_TRUE(d.IsEnabled(IDOK) && d.IsEnded());
    });
    EXPECT_EQ(m_ctrl.PrintOut(), 0);
    EXPECT_EQ(g_calls.back().Value("-r"), "2");
    EXPECT_EQ(g_calls.back().Value("-e"), "3");
    // Replaces the script registered above for the same template. A cancelled dialog makes
    // PrintOut return 1 where a finished print returned 0.
    seam::SetDialogScript(IDD_PRTDIALOG1, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    const size_t calls = g_calls.size();
    EXPECT_EQ(m_ctrl.PrintOut(), 1);
    EXPECT_EQ(g_calls.size(), calls);  // cancelled: nothing printed
}

TEST_F(Preview, PrinterChoiceRunsThePreviewAgainForAnotherPrinter)
{
    const std::string list = plat::PrivateTempFolder() + "/printers.txt";
    FILE* f = std::fopen(list.c_str(), "w");
    std::fputs("[Office]\n[Proof]\n", f);
    std::fclose(f);
    // The new list takes effect with the reload, so both steps come before the control looks for a
    // printer.
    setenv("QIV_PRINTERS", list.c_str(), 1);
    plat::gdi::ReloadPrinters();
    // With no printer named, the script's installed PRTDRV printer is taken.
    const std::string assets = plat::PrivateTempFolder() + "/assets";
    std::filesystem::create_directories(assets);
    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before View reads it. Its name matches the "LIST" set in SetUp.
    std::ofstream(assets + "/LIST.qiv") << "[ENVIRONMENT]\nMEDNAME LIST\n[PRINTER]\nPRTDRV Office\n";
    m_ctrl.Props().SetAssetsDir(plat::FromNativePath(assets).c_str());
    Open();
    ASSERT_EQ(m_ctrl.View(), 0);
    EXPECT_EQ(m_ctrl.Props().GetPrinterName(), "Office");
    EXPECT_EQ(g_calls.back().Value("-n"), "Office");
    seam::SetDialogScript(IDD_SELECTPRINTER, [this](seam::ModalDialog& d) {
        // The choice holds the run: a run asked for meanwhile is refused.
        EXPECT_EQ(m_ctrl.PageCount(), -2);
        // The seam's dialog interface is left for the real window here, because the test needs the
        // text of the selected entry and the index of another one.
        auto* box = plat::FromHandleAs<CComboBox>(
            ::GetDlgItem(dynamic_cast<plat::wnd::ScriptedDialog&>(d).Hwnd(), IDC_PRT_NAME));
        CString chosen;
        box->GetLBText(box->GetCurSel(), chosen);
        EXPECT_EQ(chosen, "Office");
        d.SetSelection(IDC_PRT_NAME, box->FindStringExact(-1, "Proof"));
        d.PressButton(IDOK);
    });
    const int before = PreviewCalls();
    m_status.clear();
    EXPECT_EQ(m_ctrl.SelectPrinter(), 0);
    EXPECT_EQ(m_ctrl.Props().GetPrinterName(), "Proof");
    EXPECT_EQ(PreviewCalls(), before + 1);
    EXPECT_EQ(g_calls.back().Value("-n"), "Proof");
    // Only the first and last status are pinned down; what is reported between them is left open.
    EXPECT_EQ(m_status.front(), 1);
    EXPECT_EQ(m_status.back(), 0);
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 0);
    // The same printer again: no new preview.
    seam::SetDialogScript(IDD_SELECTPRINTER, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
    EXPECT_EQ(m_ctrl.SelectPrinter(), 0);
    EXPECT_EQ(PreviewCalls(), before + 1);
    // The environment and the printer list outlast the test, so neither is left pointing at the
    // file written above.
    setenv("QIV_PRINTERS", "", 1);
    plat::gdi::ReloadPrinters();
}

} // namespace
