// The layout editor run offscreen through the modal seam on the Preview view
// of the page layout's fixture form: inserting, replacing, deleting and
// moving rows, the buttons each row allows, the page field's refusals, the
// status line, and OK replacing the view while Cancel leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "dlglayoutedit.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "posfixture.h"

namespace {

namespace seam = plat::msgseam;
using posfix::Form;
using posfix::Lines;
using posfix::Part;

// Numbers of the recorded messages in the order they were shown, so a test can compare both which
// came and how often.
std::vector<UINT> Numbers() {
    std::vector<UINT> out;
    for (const seam::RecordedMessage& m : seam::Recorded()) out.push_back(m.number);
    return out;
}

// The dialog as the script reaches it, with what a user does to its table.
struct Editor {
    seam::ModalDialog& d;
    CDlgLayoutEdit& dlg;
    CPosListCtrl& table;

    // The members are set in the order of their declaration, and table needs dlg to be set first.
    // All three are references into the running dialog, so an Editor is good only inside its
    // script.
    explicit Editor(seam::ModalDialog& dialog)
        : d(dialog),
          dlg(*dynamic_cast<CDlgLayoutEdit*>(dynamic_cast<plat::wnd::ScriptedDialog&>(dialog).Object())),
          table(dlg.GetTable()) {}

    // A click on a row.
    void Focus(int row) {
        const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
        table.SetItemState(row, both, both);
    }
    // Picks a text in the open in-place choice and takes it.
    void Choose(const CString& text) {
        // A failed ASSERT leaves only this helper; the script that called it goes on.
        // EndCellEdit(FALSE) takes the choice, while TRUE, used by the cases below, cancels it.
        auto* combo = dynamic_cast<CComboBox*>(table.GetCellEditor());
        ASSERT_NE(combo, nullptr);
        const int at = combo->FindStringExact(-1, text);
        ASSERT_GE(at, 0) << text.c_str();
        combo->SetCurSel(at);
        table.EndCellEdit(FALSE);
    }
    // The choices the open editor offers.
    std::vector<std::string> Offered() {
        // Stays empty when no choice is open, so a test that expects entries fails without a
        // crash.
        std::vector<std::string> out;
        auto* combo = dynamic_cast<CComboBox*>(table.GetCellEditor());
        if (combo == nullptr) return out;
        CString s;
        for (int i = 0; i < combo->GetCount(); ++i) {
            combo->GetLBText(i, s);
            out.push_back(Short(s));
        }
        return out;
    }
    // One text per row: the entry and its page ("|page" for a page break).
    Lines Rows() const {
        Lines out;
        for (int i = 0; i < table.GetItemCount(); ++i) {
            std::string page = table.GetItemText(i, 2).str();
            // Drops the blanks in front of the number. For a cell that is empty or all blanks,
            // find_first_not_of gives npos and the whole text is erased.
            page.erase(0, page.find_first_not_of(' '));
            out.push_back(Short(table.GetItemText(i, 1)) + " " + page);
        }
        return out;
    }
    // GetColumn fails at the first index past the last column, and that index is the count.
    int Columns() const {
        LVCOLUMN column{};
        column.mask = LVCF_WIDTH;
        int n = 0;
        while (table.GetColumn(n, &column)) ++n;
        return n;
    }
    // Enabled states of Add, Delete, Move up, Move down as "1011".
    std::string Buttons() const {
        std::string out;
        for (int id : {IDC_LAYOUT_ADD, IDC_LAYOUT_DELETE, IDC_LAYOUT_UP, IDC_LAYOUT_DOWN})
            out += d.IsEnabled(id) ? '1' : '0';
        return out;
    }
    // Replaces the resource texts of the two breaks with fixed marks, so the expected rows do not
    // depend on the wording of the resources.
    static std::string Short(const CString& text) {
        if (text == MyLoadString(513)) return "|page";
        if (text == MyLoadString(515)) return "|block";
        return text.str();
    }
};

using Script = std::function<void(Editor&)>;

class LayoutEdit : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    // Opens the editor on a view of the form, laid out as the form manager
    // keeps it (unless the view is to keep more entries than the manager
    // lets it hold); the script acts, then OK unless it ended the dialog.
    int Edit(Form& f, Script script, BYTE view = POSVIEW_PREVIEW, bool layOut = true) {
        // The layout must be up to date before the dialog opens. Tests that overfill the view pass
        // false, since this step would not let it keep the surplus entries.
        if (layOut) f.mng.UpdateOutInfo(view);
        seam::SetDialogScript(IDD_LAYOUTEDIT, [&](seam::ModalDialog& d) {
            Editor e(d);
            script(e);
            // A script that has already pressed OK or Cancel successfully must not get a second
            // OK. The result of EditList is 1 after OK and 0 after Cancel.
            if (!d.IsEnded()) d.PressButton(IDOK);
        });
        return f.mng.EditList(&f.groups, view);
    }
    // Keeps what stands before the first blank of each layout line, so the tests compare the order
    // of entries without their positions.
    static Lines Names(Form& f, BYTE view = POSVIEW_PREVIEW) {
        Lines out;
        for (const std::string& line : f.Layout(view)) out.push_back(line.substr(0, line.find(' ')));
        return out;
    }
};

// Page 1000 high: A, B and C of 300 each, so that a page takes three.
Form* ThreeParts() {
    // The caller owns the form; the tests hold it in a unique_ptr.
    auto* f = new Form({{.name = "A", .height = 300}, {.name = "B", .height = 300}, {.name = "C", .height = 300}});
    f->Arm();
    return f;
}

// Each case checks twice: the rows while the dialog is open, and the view after OK. An edit that
// changes only the table, or only the view, therefore fails.
TEST_F(LayoutEdit, EachEditReachesTheViewOnOk) {
    const CString page(MyLoadString(513));
    struct Case {
        const char* what;
        std::initializer_list<const char*> list;
        Script act;
        Lines rows;      // the table after the edit
        Lines view;      // the view after OK
    };
    const Case cases[] = {
        {"add after the focused row", {"A", "B"},
         [](Editor& e) {
             e.Focus(0);
             e.d.PressButton(IDC_LAYOUT_ADD);
             EXPECT_EQ(e.Buttons(), "1000") << "while the choice is open";
             EXPECT_EQ(e.table.GetItemText(1, 1), CString("A")) << "the new row offers its anchor";
             e.Choose("C");
         },
         {"A 1", "C 1", "B 1"}, {"A", "C", "B"}},
        {"add a page break: what follows moves to the next page", {"A", "B"},
         [&](Editor& e) {
             e.Focus(0);
             e.d.PressButton(IDC_LAYOUT_ADD);
             // The break itself counts to the page it ends, so it shows page 1 and B after it
             // shows page 2.
             e.Choose(page);
         },
         {"A 1", "|page 1", "B 2"}, {"A", "|page", "B"}},
        {"add without a focused row goes after the last", {"A", "B"},
         [](Editor& e) {
             // Clears both states on row 0, leaving no row as the anchor for Add. The new A then
             // comes after B and not after the first row.
             e.table.SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
             e.d.PressButton(IDC_LAYOUT_ADD);
             e.Choose("A");
         },
         {"A 1", "B 1", "A 1"}, {"A", "B", "A"}},
        {"a fourth partition of 300 starts page 2", {"A", "B", "C"},
         [](Editor& e) {
             e.Focus(2);
             e.d.PressButton(IDC_LAYOUT_ADD);
             // Three parts fill 900 of 1000; the fourth would reach 1200 and moves on to page 2.
             e.Choose("A");
         },
         {"A 1", "B 1", "C 1", "A 2"}, {"A", "B", "C", "A"}},
        {"a choice on a row replaces its entry", {"A", "B"},
         [](Editor& e) {
             // Opens the choice on an existing row, without Add, so the number of rows stays the
             // same.
             ASSERT_TRUE(e.table.EditCell(1, 1));
             e.Choose("C");
         },
         {"A 1", "C 1"}, {"A", "C"}},
        {"delete the focused row", {"A", "B", "C"},
         [](Editor& e) {
             e.Focus(1);
             e.d.PressButton(IDC_LAYOUT_DELETE);
             // C moves up from index 2 to 1, so the focus keeps its index while the entry under it
             // changes.
             EXPECT_EQ(e.table.GetNextItem(-1, LVNI_FOCUSED), 1) << "the row after it takes its place";
         },
         {"A 1", "C 1"}, {"A", "C"}},
        {"delete the last row", {"A", "B"},
         [](Editor& e) {
             e.Focus(1);
             e.d.PressButton(IDC_LAYOUT_DELETE);
             // No row follows the deleted one, so the focus goes to the row before it.
             EXPECT_EQ(e.table.GetNextItem(-1, LVNI_FOCUSED), 0);
         },
         {"A 1"}, {"A"}},
        {"delete the only row: the table takes the focus from the disabled button", {"A"},
         [](Editor& e) {
             e.Focus(0);
             e.d.PressButton(IDC_LAYOUT_DELETE);
             EXPECT_EQ(e.Buttons(), "1000");
             // Delete is disabled once the table is empty, and a disabled control must not keep
             // the keyboard focus.
             EXPECT_EQ(dynamic_cast<plat::wnd::ScriptedDialog&>(e.d).FocusId(), IDC_LAYOUT_LIST);
         },
         {}, {}},
        {"move up", {"A", "B", "C"},
         [](Editor& e) {
             e.Focus(2);
             e.d.PressButton(IDC_LAYOUT_UP);
             EXPECT_EQ(e.table.GetNextItem(-1, LVNI_FOCUSED), 1) << "the moved row keeps the focus";
         },
         {"A 1", "C 1", "B 1"}, {"A", "C", "B"}},
        {"move down", {"A", "B", "C"},
         [](Editor& e) {
             e.Focus(0);
             e.d.PressButton(IDC_LAYOUT_DOWN);
             EXPECT_EQ(e.table.GetNextItem(-1, LVNI_FOCUSED), 1);
         },
         {"B 1", "A 1", "C 1"}, {"B", "A", "C"}},
        {"move up on the first row does nothing", {"A", "B"},
         [](Editor& e) {
             e.Focus(0);
             // The button is disabled on the first row, so the command goes straight to the
             // dialog. This shows that the handler itself checks the row and does not rely on the
             // button state.
             e.dlg.SendMessage(WM_COMMAND, IDC_LAYOUT_UP, 0);
         },
         {"A 1", "B 1"}, {"A", "B"}},
        {"move down on the last row does nothing", {"A", "B"},
         [](Editor& e) {
             e.Focus(1);
             // Same route for the other end of the table, where Move down is disabled.
             e.dlg.SendMessage(WM_COMMAND, IDC_LAYOUT_DOWN, 0);
         },
         {"A 1", "B 1"}, {"A", "B"}},
        {"a cancelled new row goes and the buttons come back", {"A", "B"},
         [](Editor& e) {
             e.Focus(1);
             e.d.PressButton(IDC_LAYOUT_ADD);
             // The new row is in the table as soon as Add is pressed, before anything is chosen.
             // Cancelling has to remove it again and give the focus back to row 1, the last of
             // two, which allows all but Move down.
             EXPECT_EQ(e.table.GetItemCount(), 3);
             e.table.EndCellEdit(TRUE);
             EXPECT_EQ(e.table.GetNextItem(-1, LVNI_FOCUSED), 1);
             EXPECT_EQ(e.Buttons(), "1110");
         },
         {"A 1", "B 1"}, {"A", "B"}},
        {"a cancelled choice on a row keeps its entry", {"A", "B"},
         [](Editor& e) {
             ASSERT_TRUE(e.table.EditCell(0, 1));
             e.table.EndCellEdit(TRUE);
         },
         {"A 1", "B 1"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Form> f(ThreeParts());
        f->Show(POSVIEW_PREVIEW, c.list);
        Lines rows;
        const int result = Edit(*f, [&](Editor& e) {
            c.act(e);
            // Read inside the script, because the table exists only while the dialog runs.
            rows = e.Rows();
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Names(*f), c.view);
        // OK leaves the view without a current position, unlike Cancel, which keeps it.
        EXPECT_EQ(f->mng.GetViewInfo(POSVIEW_PREVIEW)->GetCurrentPos(), nullptr);
    }
}

TEST_F(LayoutEdit, CancelLeavesTheViewAsItWas) {
    std::unique_ptr<Form> f(ThreeParts());
    f->Show(POSVIEW_PREVIEW, {"A", "B"});
    CPosViewInfo* view = f->mng.GetViewInfo(POSVIEW_PREVIEW);
    // Sets a position that is not null, so the check at the end would notice if Cancel cleared it.
    view->SetCurrentPos(view->GetTailPosition());
    const int result = Edit(*f, [](Editor& e) {
        // Deletes A, adds C after B and fills in the page, so Cancel has several kinds of edit to
        // discard.
        e.Focus(0);
        e.d.PressButton(IDC_LAYOUT_DELETE);
        e.d.PressButton(IDC_LAYOUT_ADD);
        e.Choose("C");
        e.d.SetText(IDC_LAYOUT_PAGE, "1");
        e.d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Names(*f), (Lines{"A", "B"}));
    EXPECT_EQ(view->GetCurrentPos(), view->GetTailPosition());
}

// Frame partitions of a print-line form that pagination places by itself.
struct FrameForm : Form {
    FrameForm()
        : Form({{.name = "RH", .height = 100, .pos = 0, .partKind = PARTKIND_REPORTHEAD},
                {.name = "PH", .height = 100, .pos = 100, .partKind = PARTKIND_PAGEHEAD},
                {.name = "PF", .height = 100, .pos = 850, .partKind = PARTKIND_PAGEFOOT},
                {.name = "RF", .height = 50, .pos = 800, .partKind = PARTKIND_REPORTFOOT},
                {.name = "D", .height = 300, .partKind = PARTKIND_DETAIL}},
               5) {
        PrintLines(200, 800, 800, 800);
        Arm();
    }
};

TEST_F(LayoutEdit, ButtonsFollowTheFocusedRow) {
    struct Case {
        const char* what;
        bool frame;
        std::initializer_list<const char*> list;
        int focus;  // -1: none
        const char* buttons;  // Add, Delete, Move up, Move down
    };
    // On the frame form two head rows come before the listed entries, so the first D is at row 2.
    // Its Move up is off because only automatic rows stand above it. An automatic row can be
    // neither deleted nor moved, which leaves Add alone.
    const Case cases[] = {
        {"an empty list", false, {}, -1, "1000"},
        {"the first row", false, {"A", "B", "C"}, 0, "1101"},
        {"a middle row", false, {"A", "B", "C"}, 1, "1111"},
        {"the last row", false, {"A", "B", "C"}, 2, "1110"},
        {"an automatic row", true, {"D", "D"}, 0, "1000"},
        {"the first row the user placed, after automatic ones", true, {"D", "D"}, 2, "1101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Form> f(c.frame ? new FrameForm : ThreeParts());
        f->Show(POSVIEW_PREVIEW, c.list);
        std::string buttons;
        // The states are read after the focus change and before Cancel, while the dialog still has
        // its buttons.
        Edit(*f, [&](Editor& e) {
            if (c.focus >= 0) e.Focus(c.focus);
            buttons = e.Buttons();
            e.d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST_F(LayoutEdit, AddStopsAtTheEntriesAListHolds) {
    std::unique_ptr<Form> f(ThreeParts());
    // Leaves room for exactly one more entry. With three parts of 300 to a page, the last of the
    // 999 rows falls on page 999 / 3 = 333.
    f->mng.GetViewInfo(POSVIEW_PREVIEW)->InsertGroup("A", POS_MAXENTRY - 1, nullptr, 1);
    const int result = Edit(*f, [](Editor& e) {
        e.Focus(POS_MAXENTRY - 2);
        EXPECT_EQ(e.Buttons(), "1110");
        e.d.PressButton(IDC_LAYOUT_ADD);
        // The open row already counts as an entry, so Add is off as well. With room left in the
        // list, the same moment shows "1000".
        EXPECT_EQ(e.Buttons(), "0000") << "the 999th entry is being added";
        e.Choose("B");
        EXPECT_EQ(e.table.GetItemCount(), POS_MAXENTRY);
        // The full list blocks only Add; deleting and moving stay possible as the focused row
        // allows.
        EXPECT_EQ(e.Buttons(), "0110");
        e.Focus(0);
        EXPECT_EQ(e.Buttons(), "0101") << "Add stays off";
        // Line 999 and later would show no page.
        EXPECT_EQ(e.table.GetItemText(POS_MAXENTRY - 1, 2), CString("333"));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(f->mng.GetViewInfo(POSVIEW_PREVIEW)->GetCount(), POS_MAXENTRY);
}

TEST_F(LayoutEdit, ChoicesLeaveOutWhatPaginationPlaces) {
    struct Case {
        const char* what;
        std::function<Form*()> make;
        BYTE view;
        Lines offered;
        int columns;
    };
    // Preview offers only D and the page break on the frame form, as the other four would be
    // placed twice if the user could add them. The All view offers all five. Blocks add both a
    // block break to the choices and a fourth column.
    const Case cases[] = {
        {"print-line form in Preview: no frame partitions", [] { return new FrameForm; }, POSVIEW_PREVIEW,
         {"D", "|page"}, 3},
        {"print-line form in the All view: every partition", [] { return new FrameForm; }, POSVIEW_ALL,
         {"RH", "PH", "PF", "RF", "D", "|page"}, 3},
        {"a page with blocks: block breaks and their column",
         [] {
             Form* f = ThreeParts();
             f->Blocks({0, 300});
             // ThreeParts has already armed the form, but the blocks come after that, so it is
             // armed once more.
             f->Arm();
             return f;
         },
         POSVIEW_PREVIEW, {"A", "B", "C", "|block", "|page"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Form> f(c.make());
        Lines offered;
        int columns = 0;
        Edit(
            *f,
            [&](Editor& e) {
                // The choices exist only while the cell editor is open, so Add comes first and
                // Cancel after they are read. The view is empty here, so Add has to work without
                // an anchor row.
                e.d.PressButton(IDC_LAYOUT_ADD);
                offered = e.Offered();
                columns = e.Columns();
                e.d.PressButton(IDCANCEL);
            },
            c.view);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(columns, c.columns);
    }
}

TEST_F(LayoutEdit, ThePageFieldIsCheckedOnOk) {
    struct Case {
        const char* what;
        bool badLayout;  // a partition taller than the page
        std::initializer_list<const char*> list;
        const char* page;
        std::vector<UINT> messages;
        bool ended;
        int current;  // the view's page after OK
    };
    // A, B, C and A take two pages, so 2 is accepted and 3 refused with 4601. A partition of 1200
    // does not fit the page of 1000; with that error there is no last page to compare with, so 5
    // passes and only the empty field is refused, with 4605.
    const Case cases[] = {
        {"a page of the layout", false, {"A", "B", "C", "A"}, "2", {}, true, 2},
        {"beyond the last page", false, {"A", "B", "C", "A"}, "3", {4601}, false, 0},
        {"page 0", false, {"A"}, "0", {4601}, false, 0},
        {"an empty list takes page 1 whatever the field holds", false, {}, "7", {}, true, 1},
        {"a layout with an error takes any page the field can hold", true, {"T", "A"}, "5", {}, true, 5},
        {"a layout with an error and an empty field", true, {"T", "A"}, "", {4605}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Form> f(ThreeParts());
        if (c.badLayout) {
            f->Add({.name = "T", .height = 1200});
            f->Arm();
        }
        f->Show(POSVIEW_PREVIEW, c.list);
        // Only messages from pressing OK may count in the comparison below.
        seam::Clear();
        bool ended = true;
        int focus = 0;
        const int result = Edit(*f, [&](Editor& e) {
            e.d.SetText(IDC_LAYOUT_PAGE, c.page);
            e.d.PressButton(IDOK);
            // Both values are read before Cancel, since they describe the dialog as the refused OK
            // left it.
            ended = e.d.IsEnded();
            focus = dynamic_cast<plat::wnd::ScriptedDialog&>(e.d).FocusId();
            // A refused OK leaves the dialog open. Without this Cancel, Edit would press OK again
            // and record the same message a second time.
            if (!ended) e.d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(Numbers(), c.messages);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(result, c.ended ? 1 : 0);
        if (c.ended)
            EXPECT_EQ(f->mng.GetViewInfo(POSVIEW_PREVIEW)->GetCurrentPage(), c.current);
        else
            EXPECT_EQ(focus, IDC_LAYOUT_PAGE);
    }
}

TEST_F(LayoutEdit, TheStatusLineNamesTheLayoutError) {
    struct Case {
        const char* what;
        std::function<void(Form&)> change;
        std::string status;
    };
    // Builds the expected text from the same resource string as the dialog, with the partition
    // name filled in, so the test holds no wording of its own.
    auto format = [](UINT id, const char* name) {
        CString text;
        text.Format(MyLoadString(id), name);
        return text.str();
    };
    const Case cases[] = {
        {"a layout without error", [](Form&) {}, ""},
        {"a partition taller than the page",
         [](Form& f) {
             // Only A is in the view, yet the error names B: the height check covers the
             // partitions of the form, not just those in the list.
             f.Group("B")->SetHeight(1200);
         },
         format(566, "B")},
        {"more entries than a list holds",
         [](Form& f) { f.mng.GetViewInfo(POSVIEW_PREVIEW)->InsertGroup("A", POS_MAXENTRY, nullptr, 1); },
         MyLoadString(571)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Form> f(ThreeParts());
        f->Show(POSVIEW_PREVIEW, {"A"});
        // The change comes after Show, and Edit is told not to lay out again, so the editor itself
        // has to find the error. In the last case the view holds one entry more than allowed,
        // POS_MAXENTRY on top of the A already there.
        c.change(*f);
        std::string status;
        Edit(
            *f,
            [&](Editor& e) {
                status = e.d.GetText(IDC_LAYOUT_STATUS);
                e.d.PressButton(IDCANCEL);
            },
            POSVIEW_PREVIEW, false);
        EXPECT_EQ(status, c.status);
    }
    // Codes that the cases above do not bring about are tried directly. Text 567 takes no name, so
    // the "X" must not appear, while 570 has the name filled in. An unknown code such as 99 gives
    // an empty text.
    EXPECT_EQ(CDlgLayoutEdit::StatusText(POSERR_MODE, ""), CString("Err"));
    EXPECT_EQ(CDlgLayoutEdit::StatusText(POSERR_PH_RH, "X"), CString(MyLoadString(567)));
    EXPECT_EQ(CDlgLayoutEdit::StatusText(POSERR_PF_END, "PF").str(), format(570, "PF"));
    EXPECT_EQ(CDlgLayoutEdit::StatusText(99, "X"), CString(""));
}

TEST_F(LayoutEdit, TooManyEntriesAreTrimmedOnlyWhenTheUserAgrees) {
    std::unique_ptr<Form> f(ThreeParts());
    f->mng.GetViewInfo(POSVIEW_PREVIEW)->InsertGroup("A", POS_MAXENTRY + 1, nullptr, 1);
    bool endedOnCancel = true;
    const int result = Edit(*f, [&](Editor& e) {
        // The answer must be queued before OK is pressed, because the question is asked during the
        // press. Declined, the dialog stays open with its surplus row; agreed, the list is cut to
        // POS_MAXENTRY and the dialog ends.
        seam::PushAnswer(IDCANCEL);
        e.d.PressButton(IDOK);
        endedOnCancel = e.d.IsEnded();
        EXPECT_EQ(e.table.GetItemCount(), POS_MAXENTRY + 1);
        seam::PushAnswer(IDOK);
        e.d.PressButton(IDOK);
        EXPECT_EQ(e.table.GetItemCount(), POS_MAXENTRY);
    }, POSVIEW_PREVIEW, false);
    EXPECT_FALSE(endedOnCancel);
    // The question comes once for each OK. The second one ended the dialog, so Edit adds no third.
    EXPECT_EQ(Numbers(), (std::vector<UINT>{4602, 4602}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(f->mng.GetViewInfo(POSVIEW_PREVIEW)->GetCount(), POS_MAXENTRY);
}

}  // namespace
