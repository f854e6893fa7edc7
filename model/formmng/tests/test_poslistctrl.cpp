// The layout editor's table on its own, over the Preview view of the page
// layout's fixture form in a plain parent window: what each line shows, the
// cells that may be edited, the marks of page ends and what the parent is
// told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "plat/winapp.h"
#include "poslistctrl.h"
#include "posfixture.h"

namespace {

using posfix::Form;
using posfix::Lines;

// A window that keeps the commands its table sends.
class Parent : public CWnd {
public:
    std::vector<UINT> commands;
    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 480, 360, nullptr,
                        nullptr);
    }
    int Count(UINT id) const {
        int n = 0;
        for (UINT c : commands) n += c == id;
        return n;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class PosList : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        ASSERT_TRUE(parent.Make());
        ASSERT_TRUE(table.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(5, 5, 425, 305),
                                 &parent, 3125));
        form.Arm();
        view = form.mng.GetViewInfo(POSVIEW_PREVIEW);
        for (const char* n : {"A", "B"}) names.AddTail(n);
    }
    void TearDown() override {
        if (parent.m_hWnd) parent.DestroyWindow();
        plat::wnd::PumpMessages();
    }
    void Open(int showBlock = 0) {
        table.SetShowBlock(showBlock);
        table.SetViewList(view, &names);
    }
    // "column1|column2|column3" per line, "*" after a page's last line.
    Lines Shown() {
        Lines out;
        for (int i = 0; i < table.GetItemCount(); ++i) {
            std::string line = Short(table.GetItemText(i, 1));
            for (int col = 2; col < (table.GetShowBlock() ? 4 : 3); ++col) line += "|" + table.GetItemText(i, col).str();
            if (table.GetItemMark(i)) line += "*";
            out.push_back(line);
        }
        return out;
    }
    static std::string Short(const CString& text) {
        if (text == MyLoadString(513)) return "|page";
        if (text == MyLoadString(515)) return "|block";
        return text.str();
    }

    Form form{{.name = "A", .height = 600}, {.name = "B", .height = 300}};
    CPosViewInfo* view = nullptr;
    CStringList names;
    Parent parent;
    CPosListCtrl table;
};

TEST_F(PosList, LinesShowEachEntryWithItsPageAndBlock) {
    form.Blocks({0, 300});
    form.Arm();
    view = form.mng.GetViewInfo(POSVIEW_PREVIEW);
    form.Show(POSVIEW_PREVIEW, {"A", "B", "|block", "A", "|page", "B"});
    Open(1);
    // A break belongs to the page or block it ends.
    EXPECT_EQ(Shown(), (Lines{"A|  1| 1", "B|  1| 1", "|block|  1| 1", "A|  1| 2", "|page|  1| 2*", "B|  2| 1"}));
    EXPECT_EQ(parent.Count(POSLIST_CMD_UPDATED), 1);
    EXPECT_EQ(parent.Count(POSLIST_CMD_EDITED), 0);
    EXPECT_EQ(table.GetNextItem(-1, LVNI_SELECTED), 0);
    // Only the name column is chosen; the numbers only show.
    EXPECT_EQ(table.GetCellType(0, 1), LISTCELL_CHOICE);
    EXPECT_EQ(table.GetCellType(0, 2), LISTCELL_DISPLAY);
    EXPECT_EQ(table.GetCellType(0, 3), LISTCELL_DISPLAY);
}

TEST_F(PosList, LinesFromTheLimitOnShowNoPage) {
    view->InsertGroup("B", POSLIST_MAXSHOWN + 1, nullptr, 1);
    Open();
    ASSERT_EQ(table.GetItemCount(), POSLIST_MAXSHOWN + 1);
    EXPECT_EQ(table.GetItemText(POSLIST_MAXSHOWN - 1, 2), CString("333"));
    EXPECT_EQ(table.GetItemText(POSLIST_MAXSHOWN, 2), CString("-"));
}

TEST_F(PosList, AnEmptyViewOffersTheFirstNameToANewLine) {
    Open();
    EXPECT_EQ(table.GetItemCount(), 0);
    table.InsertLine(-1);
    ASSERT_TRUE(table.IsEditing());
    EXPECT_TRUE(table.IsNewLinePending());
    EXPECT_EQ(table.GetItemText(0, 1), CString("A"));
    EXPECT_EQ(table.GetChoices().GetCount(), 3);  // A, B and the page break
    table.EndCellEdit(FALSE);
    EXPECT_EQ(Shown(), (Lines{"A|  1"}));
    EXPECT_EQ(view->GetCount(), 1);
    EXPECT_EQ(view->GetIndex(view->GetCurrentPos()), 0);
    EXPECT_EQ(parent.Count(POSLIST_CMD_EDITED), 1);
    EXPECT_TRUE(table.IsChanged());
}

TEST_F(PosList, AutomaticEntriesAreNeitherEditedNorMovedNorDeleted) {
    form.Show(POSVIEW_PREVIEW, {"A", "B"});
    view->UpdateOutInfo(nullptr);
    view->GetEntry(view->GetHeadPosition())->SetAutoItem(1);
    Open();
    // Pagination keeps the mark of an entry it made itself.
    ASSERT_EQ(table.GetCellType(0, 1), LISTCELL_FIXED);
    EXPECT_FALSE(table.EditCell(0, 1));
    const int edited = parent.Count(POSLIST_CMD_EDITED);
    table.DeleteLine(0);
    table.MoveLineDown(0);
    table.MoveLineUp(1);  // nothing editable before it
    EXPECT_EQ(parent.Count(POSLIST_CMD_EDITED), edited);
    EXPECT_EQ(view->GetCount(), 2);
    EXPECT_EQ(Shown(), (Lines{"A|  1", "B|  1"}));
}

TEST_F(PosList, NothingHappensWithoutAViewOrNames) {
    table.SetViewList(nullptr, &names);
    table.SetViewList(view, nullptr);
    EXPECT_EQ(table.GetViewList(), nullptr);
    EXPECT_TRUE(parent.commands.empty());
}

}  // namespace
