// The format bar in the running designer: its boxes come and go with the
// docking side, the font and line lists follow the document, the colour
// swatches keep their image slots, and what a box or a well chooses reaches
// the document through the frame.
#include <gtest/gtest.h>

#include "fmtcombo.h"
#include "goldenimage.h"
#include "mainfrm.h"
#include "shelltest.h"
#include "textcmb.h"
#include "toolbars.h"
#include "wells.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

struct Designer {
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CklToolBar* bars = nullptr;
    CFormatToolBar* fmt = nullptr;
    shelltest::CRecordingDoc* doc = nullptr;
    CFrameWnd* frame = nullptr;
    Designer() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        bars = run->app->GetToolBarSet();
        fmt = bars ? bars->m_pFmtBar : nullptr;
        frame = dynamic_cast<CFrameWnd*>(run->app->m_pMainWnd);
        doc = run->OpenRecordingForm();
    }
    // The commands that reached the document since the last call.
    std::vector<UINT> Commands() {
        plat::wnd::PumpMessages();
        std::vector<UINT> out = doc->m_formatCommands;
        doc->m_formatCommands.clear();
        return out;
    }
    void Dock(UINT side) {
        frame->DockControlBar(fmt, side);
        frame->RecalcLayout();
    }
};

std::vector<UINT> Ids(CToolBar* bar) {
    std::vector<UINT> ids;
    for (int i = 0; i < bar->GetToolBarCtrl().GetButtonCount(); ++i) ids.push_back(bar->GetItemID(i));
    return ids;
}

CString Text(CWnd* wnd) {
    CString text;
    wnd->GetWindowText(text);
    return text;
}

}  // namespace

TEST(ShellFormatBar, BoxesGoWithTheLeftSideAndComeBack) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    ASSERT_NE(d.fmt, nullptr);
    const std::vector<UINT> withBoxes = {32856, 0,     32857, 0,     32873, 32874, 32875, 61480, 0,
                                         32854, 32855, 0,     32858, 0,     32876, 32877, 0,     32816};
    EXPECT_EQ(Ids(d.fmt), withBoxes);
    ASSERT_NE(d.fmt->GetFontSizeBox(), nullptr);
    // Windows NT is what the platform reports: the line box is 125 pixels wide.
    CRect line;
    d.fmt->GetItemRect(12, &line);
    EXPECT_EQ(line.Width(), 125);

    d.Dock(AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(d.fmt->GetFontCombo(), nullptr);
    EXPECT_EQ(d.fmt->GetFontSizeBox(), nullptr);
    EXPECT_EQ(d.fmt->GetLineCombo(), nullptr);
    EXPECT_EQ(Ids(d.fmt),
              (std::vector<UINT>{32873, 32874, 32875, 61480, 0, 32854, 32855, 0, 32876, 32877, 0, 32816}));
    // Without the boxes the getters give their fallbacks.
    EXPECT_EQ(d.fmt->GetFontFace().str(), "");
    EXPECT_EQ(d.fmt->GetFontSize(), 0);
    EXPECT_EQ(d.fmt->GetLineWidth(), -1);
    EXPECT_EQ(d.fmt->GetLineFlag(), 1);
    EXPECT_EQ(d.fmt->GetLineValue(), 0);

    // Back at the top the boxes return in their places and the document
    // puts its values back through the refresh they ask for: with nothing
    // selected and no tool, the defaults of the item font and the partition
    // line sections.
    d.fmt->SetFontStyle(TRUE, FALSE, FALSE, FALSE);
    d.doc->m_refreshes.clear();
    d.Dock(AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(Ids(d.fmt), withBoxes);
    ASSERT_NE(d.fmt->GetFontCombo(), nullptr);
    EXPECT_GT(d.fmt->GetFontCombo()->GetCount(), 0);
    d.run->app->OnIdle(0);
    plat::wnd::PumpMessages();
    ASSERT_FALSE(d.doc->m_refreshes.empty());
    for (UINT id : d.doc->m_refreshes) EXPECT_EQ(id, 232u);
    EXPECT_EQ(Text(d.fmt->GetFontSizeBox()).str(), "10.5");
    EXPECT_EQ(Text(d.fmt->GetLineCombo()).str(), "0.2 pt");
    EXPECT_EQ(d.fmt->GetFontFace().str(), "IPAMincho");
    EXPECT_FALSE(d.fmt->GetToolBarCtrl().IsButtonChecked(32873));
}

TEST(ShellFormatBar, ListsFollowTheDocument) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    struct Case {
        bool form;
        BYTE ovdType;
        int mode;
    };
    for (const Case& c : {Case{true, 0, 1}, Case{true, 2, 3}, Case{false, 0, 1}, Case{false, 1, 2}}) {
        SCOPED_TRACE(c.mode);
        CKladeDoc* doc = c.form ? static_cast<CKladeDoc*>(d.doc) : new CKlOvdDoc;
        doc->GetManageOvdItm()->SetOvdType(static_cast<BYTE>(c.ovdType));
        EXPECT_EQ(CFormatToolBar::ListMode(doc), c.mode);
        if (!c.form) delete doc;
    }
    EXPECT_EQ(CFormatToolBar::ListMode(nullptr), 1);

    CFontComboBox2* fonts = d.fmt->GetFontCombo();
    ASSERT_NE(fonts, nullptr);
    d.fmt->InitFontList(1);
    const int all = fonts->GetCount();
    ASSERT_GT(all, 2);
    // An overlay of a printer type offers exactly its two faces, no recent ones.
    d.fmt->InitFontList(2);
    ASSERT_EQ(fonts->GetCount(), 2);
    CString face;
    fonts->GetLBText(0, face);
    EXPECT_EQ(face.str(), CString::FromUtf8("プリンタゴシック").str());
    fonts->GetLBText(1, face);
    EXPECT_EQ(face.str(), CString::FromUtf8("プリンタ明朝").str());
    EXPECT_EQ(fonts->GetRecentCount(), 0);
    d.fmt->InitFontList(3);
    EXPECT_EQ(fonts->GetCount(), all + 2);

    // The line box: 19 rows, or the 13 of the printer overlays.
    d.fmt->SetLineWidthMode(2);
    EXPECT_TRUE(d.fmt->GetLineCombo()->IsRestricted());
    EXPECT_EQ(d.fmt->GetLineCombo()->GetCount(), 13);
    d.fmt->SetLineWidthMode(1);
    EXPECT_EQ(d.fmt->GetLineCombo()->GetCount(), 19);
}

TEST(ShellFormatBar, SwatchesKeepTheirImageSlots) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    CImageList* images = d.fmt->GetToolBarCtrl().GetImageList();
    ASSERT_NE(images, nullptr);
    const int count = images->GetImageCount();
    const int item = d.fmt->SwatchImage(32854);
    const int graphic = d.fmt->SwatchImage(32855);
    ASSERT_GE(item, 0);
    for (COLORREF c : {RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 0)}) {
        d.fmt->SetColorButton(c, RGB(255, 255, 255));
        d.fmt->SetColorButton2(RGB(0, 0, 0), c);
        d.fmt->SetItemColor(c);
    }
    EXPECT_EQ(images->GetImageCount(), count);
    EXPECT_EQ(d.fmt->SwatchImage(32854), item);
    EXPECT_EQ(d.fmt->SwatchImage(32855), graphic);

    // The two buttons as they look: a red item colour on white, and a blue
    // line on yellow (after the document's own refresh, which blanks them).
    plat::wnd::PumpMessages();
    d.fmt->SetColorButton(RGB(255, 0, 0), RGB(255, 255, 255));
    d.fmt->SetColorButton2(RGB(0, 0, 255), RGB(255, 255, 0));
    QImage bar = plat::wnd::GrabWindow(d.fmt->m_hWnd);
    CRect left, right;
    d.fmt->GetItemRect(9, &left);
    d.fmt->GetItemRect(10, &right);
    qivtest::ExpectGolden("colour_swatches",
                          bar.copy(left.left, left.top, right.right - left.left, left.Height()));
}

TEST(ShellFormatBar, UpdateHandlersFollowDocumentAndPreview) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    CToolBarCtrl& ctrl = d.fmt->GetToolBarCtrl();
    auto update = [&] {
        d.fmt->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        return std::vector<BOOL>{ctrl.IsButtonEnabled(32873), ctrl.IsButtonEnabled(32854),
                                 ctrl.IsButtonEnabled(32855), d.fmt->GetFontSizeBox()->IsWindowEnabled()};
    };
    EXPECT_EQ(update(), (std::vector<BOOL>{TRUE, TRUE, TRUE, TRUE}));
    d.fmt->SetPreview(TRUE);
    EXPECT_EQ(update(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE}));
    d.fmt->SetPreview(FALSE);

    // An overlay of a printer type: no font styles, no item colour.
    CKlOvdDoc ovd;
    ovd.GetManageOvdItm()->SetOvdType(1);
    d.run->app->m_pActiveDoc = &ovd;
    EXPECT_EQ(update(), (std::vector<BOOL>{FALSE, FALSE, TRUE, TRUE}));

    // No document: everything off, the boxes emptied.
    d.fmt->SetFontSize(100);
    d.fmt->SetLineWidth(10);
    d.run->app->m_pActiveDoc = nullptr;
    EXPECT_EQ(update(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE}));
    EXPECT_EQ(Text(d.fmt->GetFontSizeBox()).str(), "");
    EXPECT_EQ(Text(d.fmt->GetLineCombo()).str(), "");
    EXPECT_EQ(d.fmt->GetLineCombo()->GetLastText().str(), "");
    d.run->app->OnIdle(0);

    // Style pushes check only the style and rounding buttons.
    d.fmt->SetFontStyle(TRUE, FALSE, TRUE, FALSE);
    d.fmt->CheckButton(32877, TRUE);
    d.fmt->CheckButton(32854, TRUE);
    EXPECT_EQ((std::vector<BOOL>{ctrl.IsButtonChecked(32873), ctrl.IsButtonChecked(32874),
                                 ctrl.IsButtonChecked(32875), ctrl.IsButtonChecked(32877),
                                 ctrl.IsButtonChecked(32854)}),
              (std::vector<BOOL>{TRUE, FALSE, TRUE, TRUE, FALSE}));
}

TEST(ShellFormatBar, ChoicesReachTheDocument) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    d.Commands();
    seam::Clear();
    // A typed size, a typed width and a chosen kind row.
    CFontSizeCombo* size = d.fmt->GetFontSizeBox();
    size->SetWindowText("12");
    EXPECT_TRUE(size->Validate());
    EXPECT_EQ(d.fmt->GetFontSize(), 120);
    CLineWidthCombo* line = d.fmt->GetLineCombo();
    line->SetWindowText("1.5pt");
    EXPECT_TRUE(line->Validate());
    line->SetCurSel(9);
    d.fmt->SendMessage(WM_COMMAND, MAKEWPARAM(ID_LINE_COMBO, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(line->m_hWnd));
    EXPECT_EQ(d.Commands(), (std::vector<UINT>{32857, 222, 221}));
    EXPECT_EQ(d.fmt->GetLineFlag(), 2);
    EXPECT_EQ(d.fmt->GetLineWidth(), -1);

    // A face chosen in the font box.
    CFontComboBox2* fonts = d.fmt->GetFontCombo();
    ASSERT_GT(fonts->GetCount(), 0);
    fonts->SetCurSel(0);
    CString first;
    fonts->GetLBText(0, first);
    d.fmt->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FONTNAME_COMBO, CBN_SELENDOK),
                       reinterpret_cast<LPARAM>(fonts->m_hWnd));
    EXPECT_EQ(d.Commands(), std::vector<UINT>{32856});
    EXPECT_EQ(d.fmt->GetFontFace().str(), first.str());

    // The wells open from the frame's commands and answer through it.
    d.frame->SendMessage(WM_COMMAND, 32854, 0);
    CColorWell* colors = d.fmt->GetColorWell();
    ASSERT_TRUE(colors->IsWindowVisible());
    EXPECT_TRUE(d.fmt->GetToolBarCtrl().IsButtonPressed(32854));
    CPoint cell = wellgeom::CellRect(colors->GetLayout(), 5).CenterPoint();
    colors->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(cell.x, cell.y));
    colors->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
    EXPECT_FALSE(colors->IsWindowVisible());
    EXPECT_FALSE(d.fmt->GetToolBarCtrl().IsButtonPressed(32854));
    EXPECT_EQ(d.bars->GetWellColor(), 5);

    d.frame->SendMessage(WM_COMMAND, 32876, 0);
    CPatternWell* patterns = d.fmt->GetPatternWell();
    ASSERT_TRUE(patterns->IsWindowVisible());
    cell = wellgeom::CellRect(patterns->GetLayout(), 20).CenterPoint();
    patterns->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
    patterns->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
    EXPECT_EQ(d.bars->GetHatchPattern(), -11);
    EXPECT_FALSE(d.bars->IsHatchValid());
    EXPECT_EQ(d.Commands(), (std::vector<UINT>{224, 227}));
}

// A click on the rounding button arms the rounded-corner tool (44); a
// second click ends it. The button shows the tool's state in between.
TEST(ShellFormatBar, RoundingButtonArmsAndEndsItsTool) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    CRect rc;
    d.fmt->GetItemRect(d.fmt->CommandToIndex(32877), &rc);
    auto click = [&] {
        d.fmt->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
        d.fmt->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
        plat::wnd::PumpMessages();
        d.run->app->OnIdle(0);
    };
    click();
    EXPECT_EQ(d.doc->GetTool(), 44);
    EXPECT_TRUE(d.fmt->GetToolBarCtrl().IsButtonChecked(32877));
    click();
    EXPECT_EQ(d.doc->GetTool(), 0);
    EXPECT_FALSE(d.fmt->GetToolBarCtrl().IsButtonChecked(32877));
}

TEST(ShellFormatBar, WellsOpenInTheDocumentsMode) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    CColorWell* colors = d.fmt->GetColorWell();
    CPatternWell* patterns = d.fmt->GetPatternWell();
    struct Case {
        BYTE ovdType;
        BOOL graphicTarget;
        UINT command;
        int cells;  // of the well that opens
    };
    for (const Case& c : {Case{0, FALSE, 32854, 32}, Case{0, FALSE, 32855, 32}, Case{2, FALSE, 32855, 16},
                          Case{0, TRUE, 32876, 35}, Case{1, FALSE, 32876, 35}, Case{1, TRUE, 32876, 21}}) {
        SCOPED_TRACE(c.command * 10 + c.ovdType);
        d.doc->GetManageOvdItm()->SetOvdType(static_cast<BYTE>(c.ovdType));
        // A graphic insert tool makes the printer overlay's objects the target.
        d.doc->SetTool(c.graphicTarget ? 30 : 0);
        // Opening any well takes the mark off the rounding button.
        d.fmt->CheckButton(32877, TRUE);
        d.frame->SendMessage(WM_COMMAND, c.command, 0);
        CMiniFrameWnd* well = c.command == 32876 ? static_cast<CMiniFrameWnd*>(patterns) : colors;
        ASSERT_TRUE(well->IsWindowVisible());
        EXPECT_EQ((c.command == 32876 ? patterns->GetLayout() : colors->GetLayout()).cells, c.cells);
        EXPECT_FALSE(d.fmt->GetToolBarCtrl().IsButtonChecked(32877));
        EXPECT_TRUE(d.fmt->GetToolBarCtrl().IsButtonPressed(static_cast<int>(c.command)));
        well->SendMessage(WM_KILLFOCUS, 0, 0);
        EXPECT_FALSE(d.fmt->GetToolBarCtrl().IsButtonPressed(static_cast<int>(c.command)));
    }
}

TEST(ShellFormatBar, FloatingKeepsTheBoxesInsideTheBar) {
    Designer d;
    ASSERT_TRUE(d.run->started);
    d.frame->FloatControlBar(d.fmt, CPoint(100, 300));
    d.frame->RecalcLayout();
    plat::wnd::PumpMessages();
    ASSERT_TRUE(d.fmt->IsFloating());
    ASSERT_NE(d.fmt->GetLineCombo(), nullptr);
    CRect bar, line;
    d.fmt->GetWindowRect(&bar);
    d.fmt->GetLineCombo()->GetWindowRect(&line);
    EXPECT_GE(bar.right, line.right);
    EXPECT_EQ(d.fmt->GetToolBarCtrl().GetButtonCount(), 18);
    qivtest::ExpectGolden("format_floating", plat::wnd::GrabWindow(d.fmt->GetParentFrame()->m_hWnd));
}
