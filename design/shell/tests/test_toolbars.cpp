// The toolbar set in the running designer: the five bars and their rows,
// toggles from the context menu, the toolbar dialog, the tool-tip switch and
// the refresh requests that idle time serves.
#include <gtest/gtest.h>

#include "mainfrm.h"
#include "shelltest.h"
#include "toolbars.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

struct Designer {
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CklToolBar* bars = nullptr;
    shelltest::CRecordingDoc* doc = nullptr;
    Designer() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        bars = run->app->GetToolBarSet();
        doc = run->OpenRecordingForm();  // the active document from here on
    }
    std::vector<BOOL> Shown() const {
        return {bars->IsStandardShown(), bars->IsFormatShown(), bars->IsItemShown(), bars->IsGraphicShown(),
                bars->IsPartLineShown()};
    }
};

const std::vector<BOOL> kAllShown(5, TRUE);

}  // namespace

TEST(ShellToolBars, FiveBarsOnTwoSides) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    ASSERT_NE(d.bars, nullptr);
    EXPECT_EQ(d.Shown(), kAllShown);
    struct Case {
        CBaseToolBar* bar;
        UINT id;
        int buttons;
        const char* title;
    };
    for (const Case& c : {Case{d.bars->m_pStandardBar, IDW_STANDARDBAR, 26, "標準"},  // with the zoom box
                          Case{d.bars->m_pFmtBar, IDW_FORMATBAR, 18, "書式"},         // with the three boxes
                          Case{d.bars->m_pItemBar, IDW_ITEMBAR, 12, "項目挿入"},
                          Case{d.bars->m_pGraphicBar, IDW_GRAPHICBAR, 14, "図形挿入"},
                          Case{d.bars->m_pPartLineBar, IDW_PARTLINEBAR, 10, "パーティション罫線"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(static_cast<UINT>(c.bar->GetDlgCtrlID()), c.id);
        EXPECT_EQ(c.bar->GetToolBarCtrl().GetButtonCount(), c.buttons);
        CString title;
        c.bar->GetWindowText(title);
        EXPECT_EQ(title.str(), CString::FromUtf8(c.title).str());
    }
    // On a frame wide enough, the three insert bars share one bottom row, left to right.
    CWnd* frame = d.run->app->m_pMainWnd;
    frame->MoveWindow(0, 0, 1000, 700);
    static_cast<CFrameWnd*>(frame)->RecalcLayout();
    CRect item, part, graphic;
    d.bars->m_pItemBar->GetWindowRect(&item);
    d.bars->m_pPartLineBar->GetWindowRect(&part);
    d.bars->m_pGraphicBar->GetWindowRect(&graphic);
    EXPECT_EQ(item.top, part.top);
    EXPECT_EQ(part.top, graphic.top);
    EXPECT_LT(item.left, part.left);
    EXPECT_LT(part.left, graphic.left);
    CRect standard;
    d.bars->m_pStandardBar->GetWindowRect(&standard);
    EXPECT_LT(standard.bottom, item.top);

    // On a narrow one every bar goes on in more lines and stays inside the frame.
    frame->MoveWindow(0, 0, 420, 700);
    static_cast<CFrameWnd*>(frame)->RecalcLayout();
    CRect client;
    frame->GetClientRect(&client);
    frame->ClientToScreen(&client);
    for (CBaseToolBar* bar :
         {static_cast<CBaseToolBar*>(d.bars->m_pStandardBar), static_cast<CBaseToolBar*>(d.bars->m_pFmtBar),
          static_cast<CBaseToolBar*>(d.bars->m_pItemBar), static_cast<CBaseToolBar*>(d.bars->m_pGraphicBar),
          static_cast<CBaseToolBar*>(d.bars->m_pPartLineBar)}) {
        CRect rc;
        bar->GetWindowRect(&rc);
        EXPECT_LE(rc.right, client.right) << bar->GetDlgCtrlID();
        EXPECT_GE(rc.left, client.left) << bar->GetDlgCtrlID();
    }
    d.bars->m_pItemBar->GetWindowRect(&item);
    d.bars->m_pGraphicBar->GetWindowRect(&graphic);
    EXPECT_NE(item.top, graphic.top);
}

TEST(ShellToolBars, TogglesFromAnyBarsMenu) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    // The graphics bar's menu hides the standard bar, the item bar's shows it again.
    d.bars->m_pGraphicBar->SendMessage(WM_COMMAND, ID_TOGGLE_STANDARDBAR);
    EXPECT_FALSE(d.bars->IsStandardShown());
    d.bars->m_pItemBar->SendMessage(WM_COMMAND, ID_TOGGLE_STANDARDBAR);
    EXPECT_TRUE(d.bars->IsStandardShown());
    d.bars->m_pFmtBar->SendMessage(WM_COMMAND, ID_TOGGLE_PARTLINEBAR);
    EXPECT_FALSE(d.bars->IsPartLineShown());
    d.bars->ToggleBar(12345);  // not a toggle
    EXPECT_EQ(d.Shown(), (std::vector<BOOL>{TRUE, TRUE, TRUE, TRUE, FALSE}));

    // The context menu checks the shown bars and sends the choice to the clicked bar.
    std::vector<UINT> checked;
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& menu) {
        for (const auto& item : menu.items)
            if (item.state & MF_CHECKED) checked.push_back(item.id);
        return static_cast<UINT>(ID_TOGGLE_FORMATBAR);
    });
    d.bars->TrackContextMenu(d.bars->m_pItemBar, 10, 10);
    plat::wnd::SetPopupMenuScript(nullptr);
    plat::wnd::PumpMessages();
    EXPECT_EQ(checked, (std::vector<UINT>{ID_TOGGLE_STANDARDBAR, ID_TOGGLE_ITEMBAR, ID_TOGGLE_GRAPHICBAR,
                                          ID_TOGGLE_FORMATBAR}));
    EXPECT_FALSE(d.bars->IsFormatShown());
}

TEST(ShellToolBars, DialogShowsBarsAndSwitchesTips) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    auto press = [&](UINT button, std::function<void(seam::ModalDialog&)> fill) {
        seam::SetDialogScript(IDD_TOOLBAR, [&](seam::ModalDialog& dlg) {
            fill(dlg);
            dlg.PressButton(static_cast<int>(button));
        });
        BOOL result = d.bars->ShowToolBarDialog();
        seam::RemoveDialogScript(IDD_TOOLBAR);
        return result;
    };
    // Cancel changes nothing and still succeeds.
    EXPECT_TRUE(press(IDCANCEL, [](seam::ModalDialog& dlg) {
        dlg.SetCheck(IDC_TB_ITEM, BST_UNCHECKED);
        dlg.SetCheck(IDC_TB_TOOLTIPS, BST_UNCHECKED);
    }));
    EXPECT_EQ(d.Shown(), kAllShown);
    EXPECT_TRUE(d.bars->IsToolTipsOn());

    std::vector<int> filled;
    EXPECT_TRUE(press(IDOK, [&](seam::ModalDialog& dlg) {
        for (int id :
             {IDC_TB_STANDARD, IDC_TB_FORMAT, IDC_TB_ITEM, IDC_TB_GRAPHIC, IDC_TB_PARTLINE, IDC_TB_TOOLTIPS})
            filled.push_back(dlg.GetCheck(id));
        dlg.SetCheck(IDC_TB_ITEM, BST_UNCHECKED);
        dlg.SetCheck(IDC_TB_TOOLTIPS, BST_UNCHECKED);
    }));
    EXPECT_EQ(filled, std::vector<int>(6, BST_CHECKED));
    EXPECT_EQ(d.Shown(), (std::vector<BOOL>{TRUE, TRUE, FALSE, TRUE, TRUE}));
    EXPECT_FALSE(d.bars->IsToolTipsOn());
    // Tips off and on again: fly-by and dynamic sizing stay on every bar.
    EXPECT_TRUE(press(IDOK, [](seam::ModalDialog& dlg) { dlg.SetCheck(IDC_TB_TOOLTIPS, BST_CHECKED); }));
    for (CBaseToolBar* bar :
         {static_cast<CBaseToolBar*>(d.bars->m_pStandardBar), static_cast<CBaseToolBar*>(d.bars->m_pFmtBar),
          static_cast<CBaseToolBar*>(d.bars->m_pItemBar), static_cast<CBaseToolBar*>(d.bars->m_pGraphicBar),
          static_cast<CBaseToolBar*>(d.bars->m_pPartLineBar)}) {
        const DWORD want = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
        EXPECT_EQ(bar->GetBarStyle() & want, want);
    }
}

TEST(ShellToolBars, RefreshBitsReachTheDocument) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    ASSERT_NE(d.doc, nullptr);
    d.run->app->OnIdle(0);
    plat::wnd::PumpMessages();
    d.doc->m_refreshes.clear();
    // The document's zoom and preview flag, which its refresh gives the standard bar.
    d.doc->SetZoom(150);
    d.doc->SetInPreview(TRUE);
    d.bars->m_pStandardBar->SetZoom(100);
    struct Case {
        UINT flags;
        std::vector<UINT> commands;
    };
    const std::vector<Case> cases = {
        {UPDATE_STANDARD, {231}},
        {UPDATE_ITEMINSERT | UPDATE_GRAPHINSERT, {229, 230}},
        {UPDATE_FORMAT, {232}},   // posted: it arrives once the queue runs
        {UPDATE_LINEINSERT, {}},  // never served
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        d.run->app->AddUpdateFlags(c.flags);
        d.run->app->OnIdle(0);
        plat::wnd::PumpMessages();
        EXPECT_EQ(d.doc->m_refreshes, c.commands);
        EXPECT_EQ(d.run->app->GetUpdateFlags(), 0u);
        d.doc->m_refreshes.clear();
    }
    EXPECT_EQ(d.bars->m_pStandardBar->GetZoom(), 150);
    EXPECT_TRUE(d.bars->m_pStandardBar->IsPreview());
    EXPECT_TRUE(d.bars->m_pFmtBar->IsPreview());
    d.doc->SetInPreview(FALSE);
    d.bars->RequestRefresh();
    EXPECT_EQ(d.run->app->GetUpdateFlags(),
              static_cast<UINT>(UPDATE_STANDARD | UPDATE_FORMAT | UPDATE_ITEMINSERT | UPDATE_GRAPHINSERT |
                                UPDATE_LINEINSERT));
}

TEST(ShellToolBars, ZoomBoxGoesWithTheLeftSideAndComesBack) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    auto* frame = dynamic_cast<CFrameWnd*>(d.run->app->m_pMainWnd);
    CStandardToolBar* bar = d.bars->m_pStandardBar;
    ASSERT_NE(bar->GetZoomCombo(), nullptr);
    bar->SetZoom(150);
    frame->DockControlBar(bar, AFX_IDW_DOCKBAR_LEFT);
    frame->RecalcLayout();
    EXPECT_EQ(bar->GetZoomCombo(), nullptr);
    EXPECT_EQ(bar->GetToolBarCtrl().GetButtonCount(), 24);
    EXPECT_EQ(bar->GetZoom(), 150);
    frame->DockControlBar(bar, AFX_IDW_DOCKBAR_TOP);
    frame->RecalcLayout();
    ASSERT_NE(bar->GetZoomCombo(), nullptr);
    EXPECT_EQ(bar->GetToolBarCtrl().GetButtonCount(), 26);
    EXPECT_EQ(bar->GetZoom(), 150);
    CString text;
    bar->GetZoomCombo()->GetWindowText(text);
    EXPECT_EQ(text.str(), "150%");

    // Typed texts: accepted ones reach the frame, refused ones put the last
    // percent back. The form view takes an accepted percent, and the box
    // then shows the document's zoom.
    namespace seam = plat::msgseam;
    struct Case {
        const char* typed;
        BOOL ok;
        int zoom;
        const char* shown;
    };
    for (const Case& c :
         {Case{"500", TRUE, 500, "500%"}, Case{"30%", TRUE, 30, "30%"}, Case{"29", FALSE, 30, "30%"},
          Case{"100x", FALSE, 30, "30%"}, Case{"75 %", TRUE, 75, "75%"}}) {
        SCOPED_TRACE(c.typed);
        seam::Clear();
        bar->GetZoomCombo()->SetWindowText(c.typed);
        EXPECT_EQ(bar->GetZoomCombo()->Validate(), c.ok);
        EXPECT_EQ(bar->GetZoom(), c.zoom);
        bar->GetZoomCombo()->GetWindowText(text);
        EXPECT_EQ(text.str(), c.shown);
    }
    // Leaving the box shows the percent with a blank, which the box accepts again.
    bar->GetZoomCombo()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_ZOOM_COMBO, CBN_KILLFOCUS),
                                     reinterpret_cast<LPARAM>(bar->GetZoomCombo()->m_hWnd));
    bar->GetZoomCombo()->GetWindowText(text);
    EXPECT_EQ(text.str(), "75 %");
    EXPECT_TRUE(bar->GetZoomCombo()->Validate());
}
