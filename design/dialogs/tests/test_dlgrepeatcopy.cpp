// The repeat-copy dialog: the layout check on OK over a small form (each of
// its results, floating-line mode, zero pitches, the item limit), the counts
// kept consistent while typing, the input check's order and foci, and the
// Yes and No of a result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../../model/formmng/tests/medfixture.h"
#include "cmnunit.h"
#include "dlgrepeatcopy.h"
#include "manageovditm.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;
using medtest::MedFixture;

// A dialog on the fixture's form, an editing area of 6000 × 9000 and
// counts and pitches as typed.
struct Dialog {
    explicit Dialog(MedFixture& f) {
        dlg.m_pMngMedItm = &f.mng;
        dlg.m_pMngOvdItm = &ovd;
        dlg.m_nUnit = 4;  // dots
        dlg.m_sizeEdit = CSize(6000, 9000);
    }
    void Type(int v, int h, int t, int px = 0, int py = 0, int direction = 0) {
        dlg.m_strVCount.Format("%d", v);
        dlg.m_strHCount.Format("%d", h);
        dlg.m_strTotal.Format("%d", t);
        dlg.m_strHPitch = UNITftostr(dlg.m_nUnit, LPtoUNIT(dlg.m_nUnit, px));
        dlg.m_strVPitch = UNITftostr(dlg.m_nUnit, LPtoUNIT(dlg.m_nUnit, py));
        dlg.m_nDirection = direction;
    }
    int Check() { return dlg.CheckLayout(v, h, t); }

    CManageOvdItm ovd;
    CDlgRepeatCopy dlg;
    int v = 0, h = 0, t = 0;
};

int ItemsUsed(MedFixture& f) { return std::max(f.mng.GetItemCount(0), f.mng.GetItemCount(1)); }

TEST(RepeatCopyLayout, CountsFollowTheDirection) {
    MedFixture f;
    Dialog d(f);
    d.Type(1, 3, 11);
    EXPECT_EQ(d.Check(), 0);
    // The rows stay at most the rows typed, the total at most their copies.
    EXPECT_EQ(std::vector<int>({d.v, d.h, d.t}), std::vector<int>({1, 3, 3}));
    d.Type(9, 3, 11);
    EXPECT_EQ(d.Check(), 0);
    EXPECT_EQ(std::vector<int>({d.v, d.h, d.t}), std::vector<int>({4, 3, 11}));
    d.Type(2, 9, 5, 0, 0, 1);  // down: 2 per column, 3 columns
    EXPECT_EQ(d.Check(), 0);
    EXPECT_EQ(std::vector<int>({d.v, d.h, d.t}), std::vector<int>({2, 3, 5}));
}

TEST(RepeatCopyLayout, ObjectsInTwoPartitionsGive1973) {
    MedFixture f;
    f.mng.GetSelectList().AddTail(f.title);
    f.mng.GetSelectList().AddTail(f.mark);
    Dialog d(f);
    d.Type(2, 2, 4);
    EXPECT_EQ(d.Check(), 1973);
}

TEST(RepeatCopyLayout, CopiesPastThePartitionOrTheAreaAreCut) {
    MedFixture f;
    f.mng.GetSelectList().AddTail(f.mark);
    CRect area;
    ASSERT_TRUE(f.mng.GetRepeatRect(f.mark, area));
    CRect part;
    f.mng.GetPartRect(f.body, part);
    const int partBottom = part.top + static_cast<int>(f.body->GetHeight());
    Dialog d(f);

    // Across: (6000 - right) / 1000 + 1 fit.
    const int across = (6000 - area.right) / 1000 + 1;
    d.Type(1, 10, 10, 1000, 0);
    EXPECT_EQ(d.Check(), 1971);
    EXPECT_EQ(d.h, across);
    EXPECT_EQ(d.t, across);

    // Down: the body partition's foot bounds the copies.
    const int down = (partBottom - area.bottom) / 100 + 1;
    d.Type(50, 1, 50, 0, 100, 1);
    EXPECT_EQ(d.Check(), 1970);
    EXPECT_EQ(d.v, std::max(down, 1));

    // A zero pitch skips that direction's test.
    d.Type(50, 50, 100, 0, 0);
    EXPECT_EQ(d.Check(), 0);
    EXPECT_EQ(d.t, 100);
}

TEST(RepeatCopyLayout, TheItemLimitCutsTheTotalAndSkipsAWeightOfZero) {
    MedFixture f;
    // One more repetition of the repeated item brings the form to 1999.
    f.mark->SetRepcnt(static_cast<WORD>(f.mark->GetRepcnt() + 1999 - ItemsUsed(f)));
    ASSERT_EQ(ItemsUsed(f), 1999);
    f.mng.GetSelectList().AddTail(f.title);
    Dialog d(f);
    d.Type(1, 3, 3, 0, 0);
    EXPECT_EQ(d.Check(), 1972);
    EXPECT_EQ(d.t, 2);

    // A form past the limit with partition lines alone: nothing divides by 0.
    f.mark->SetRepcnt(static_cast<WORD>(f.mark->GetRepcnt() + 50));
    MedFixture lines;
    lines.mark->SetRepcnt(3000);
    lines.mng.GetSelectGraphList().AddTail(lines.rule);
    Dialog only(lines);
    only.dlg.m_nItemTarget = 0;
    only.Type(1, 3, 3);
    EXPECT_EQ(only.Check(), 0);
    EXPECT_EQ(only.t, 3);
}

TEST(RepeatCopyLayout, FloatingLinesAreBoundByTheEditingArea) {
    MedFixture f;
    f.mng.GetSelectGraphList().AddTail(f.rule);  // 100..5800 wide in the body
    Dialog d(f);
    d.dlg.m_nItemTarget = 0;
    d.Type(1, 5, 5, 1000, 0);
    // Bound by the partition: moved into the page, too wide for a second copy.
    EXPECT_EQ(d.Check(), 1971);
    EXPECT_EQ(d.h, 1);
    f.mng.SetFloatLineMode(1);
    d.dlg.m_nGraphTarget = 0;
    d.Type(1, 5, 5, 0, 1000);
    // Free: the rule at the top of the body fits many times down the area.
    EXPECT_EQ(d.Check(), 0);
    d.Type(20, 1, 20, 0, 1000, 1);
    EXPECT_EQ(d.Check(), 1970);
    EXPECT_EQ(d.v, (9000 - f.rule->GetItmRect().bottom) / 1000 + 1);
}

// --- the dialog through the modal seam -----------------------------------------------------

class RepeatCopyDialog : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        m_fixture.mng.GetSelectList().AddTail(m_fixture.mark);
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    MedFixture m_fixture;
};

TEST_F(RepeatCopyDialog, TypingKeepsTheCountsConsistent) {
    Dialog d(m_fixture);
    d.dlg.SetBaseRect(CRect(0, 0, 300, 120));
    std::string total, vertical, hpitch;
    int cols = 0, rows = 0;
    seam::SetDialogScript(IDD_REPEATCOPY, [&](seam::ModalDialog& m) {
        hpitch = m.GetText(IDC_RC_HPITCH);
        m.SetText(IDC_RC_HCOUNT, "20");
        m.SetText(IDC_RC_VCOUNT, "20");
        total = m.GetText(IDC_RC_TOTAL);
        m.SetText(IDC_RC_VCOUNT, "1");
        m.SetText(IDC_RC_HCOUNT, "3");
        m.SetText(IDC_RC_TOTAL, "11");
        vertical = m.GetText(IDC_RC_VCOUNT);
        cols = d.dlg.m_preview.m_nCols;
        rows = d.dlg.m_preview.m_nRows;
        m.PressButton(IDCANCEL);
    });
    EXPECT_EQ(d.dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(total, "100");
    EXPECT_EQ(vertical, "4");
    EXPECT_EQ(cols, 3);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(hpitch, std::string(static_cast<LPCSTR>(UNITftostr(4, LPtoUNIT(4, 300)) + GetUNITStr(4))));
}

TEST_F(RepeatCopyDialog, TheInputCheckRunsInOrderWithItsFoci) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> texts;
        UINT message;
        int focus;
    };
    const Case cases[] = {
        {"vertical count", {{IDC_RC_VCOUNT, "0"}, {IDC_RC_HCOUNT, "0"}}, 1975, IDC_RC_VCOUNT},
        {"horizontal count", {{IDC_RC_HCOUNT, "101"}}, 1974, IDC_RC_HCOUNT},
        {"total", {{IDC_RC_TOTAL, ""}}, 1976, IDC_RC_TOTAL},
        {"vertical pitch", {{IDC_RC_VPITCH, "99999"}, {IDC_RC_HPITCH, "99999"}}, 1978, IDC_RC_VPITCH},
        {"horizontal pitch", {{IDC_RC_HPITCH, "99999"}}, 1977, IDC_RC_HPITCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        Dialog d(m_fixture);
        int focus = 0;
        seam::SetDialogScript(IDD_REPEATCOPY, [&](seam::ModalDialog& m) {
            for (const auto& [id, text] : c.texts) m.SetText(id, text);
            m.PressButton(IDOK);
            focus = ::GetDlgCtrlID(::GetFocus());
            m.PressButton(IDCANCEL);
        });
        EXPECT_EQ(d.dlg.DoModal(), IDCANCEL);
        ASSERT_FALSE(seam::Recorded().empty());
        EXPECT_EQ(seam::Recorded().front().number, c.message);
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(RepeatCopyDialog, LinesOnAFormWithoutThemLeaveNoTarget) {
    MedFixture card(1);  // a card takes no partition ruled lines
    card.mng.GetSelectGraphList().AddTail(card.rule);
    Dialog d(card);
    seam::SetDialogScript(IDD_REPEATCOPY, [&](seam::ModalDialog& m) {
        EXPECT_FALSE(m.IsEnabled(IDC_RC_LINE));
        m.PressButton(IDOK);
        m.PressButton(IDCANCEL);
    });
    EXPECT_EQ(d.dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded().front().number, 1979u);
    EXPECT_EQ(d.dlg.GetTarget(), 0);
}

TEST_F(RepeatCopyDialog, YesTakesTheAdjustedCountsNoKeepsTheDialog) {
    m_fixture.mark->SetRepcnt(static_cast<WORD>(m_fixture.mark->GetRepcnt() + 1999 - ItemsUsed(m_fixture)));
    m_fixture.mng.GetSelectList().RemoveAll();
    m_fixture.mng.GetSelectList().AddTail(m_fixture.title);
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        seam::Clear();
        seam::PushAnswer(answer);
        Dialog d(m_fixture);
        bool open = false;
        seam::SetDialogScript(IDD_REPEATCOPY, [&](seam::ModalDialog& m) {
            m.SetText(IDC_RC_HCOUNT, "3");
            m.PressButton(IDOK);
            open = !m.IsEnded();
            if (open) m.PressButton(IDCANCEL);
        });
        const INT_PTR result = d.dlg.DoModal();
        EXPECT_EQ(seam::Recorded().front().number, 1972u);
        if (answer == IDYES) {
            EXPECT_EQ(result, IDOK);
            EXPECT_FALSE(open);
            EXPECT_EQ(d.dlg.GetTotalCount(), 2);
            EXPECT_EQ(d.dlg.GetLineCount(), 3);
            EXPECT_EQ(d.dlg.GetDirection(), 1);
            EXPECT_EQ(d.dlg.GetTarget(), RCTARGET_ITEM);
        } else {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_TRUE(open);
        }
    }
}

}  // namespace
