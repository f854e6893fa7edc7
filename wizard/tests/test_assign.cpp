// The item assignment page with its list and tree, driven by mouse and key
// messages through the platform's queue inside the running wizard: drags
// from the list to group and item nodes, moves in the tree, drops outside,
// Delete and the context menus; the group limit, the same-name question,
// record order and assigning every record to the body.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plat/dialog.h"
#include "plat/menu.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "ppswizard.h"
#include "wizfixture.h"
#include "wizres.h"
#include "wizrun.h"

namespace {

// Checks the assignment page by comparing text pictures after an action: the tree control, the
// state's group lists and the rows of the list. The fixture gives a test its own wizard, loads a
// catalogue or points it at a record file, and OnPage runs the wizard to the page before the test
// body acts on it. Helpers find nodes and rows by name and turn them into points for injected
// mouse messages, which take effect when the queue is pumped. Messages, beeps and popups are
// recorded outside the wizard, so they are drained before a test looks at them. The printer
// variable is set during static initialisation, before main runs the tests.
const bool kPrinters = [] { return setenv("QIV_PRINTERS", QIV_WIZARD_TESTDATA "/printers.txt", 1) == 0; }();

using Sheet = plat::wnd::ScriptedSheet;

// The tree as text: each group by its position, its items' names in brackets.
std::string TreeText(CWizGroupTree& tree) {
    std::string out;
    int group = 0;
    for (HTREEITEM g = tree.GetRootItem(); g != nullptr; g = tree.GetNextSiblingItem(g), ++group) {
        out += (out.empty() ? "" : " ") + std::to_string(group) + "[";
        for (HTREEITEM n = tree.GetChildItem(g); n != nullptr; n = tree.GetNextSiblingItem(n)) {
            out += tree.GetItemText(n).str();
            // Every item node carries its own item.
            auto* item = reinterpret_cast<CWizItem*>(tree.GetItemData(n));
            // A node whose data is null or belongs to an item of another name reads as "A?", so a
            // comparison with an expected tree also checks the link from node to item.
            if (item == nullptr || item->GetName() != tree.GetItemText(n)) out += "?";
            if (tree.GetNextSiblingItem(n) != nullptr) out += ",";
        }
        out += "]";
    }
    return out;
}

// The enabled groups of the state, written as TreeText writes the tree.
std::string StateText(CMngWizItem& mng) {
    std::string out;
    int group = 0;
    for (POSITION pos = mng.m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* g = mng.m_GroupList.GetNext(pos);
        // A disabled group takes no number, so the numbers agree with the positions in the tree:
        // with the first of three groups disabled, the other two read as 0 and 1.
        if (!g->GetEnable()) continue;
        out += (out.empty() ? "" : " ") + std::to_string(group++) + "[";
        for (POSITION at = g->m_ItemList.GetHeadPosition(); at != nullptr;) {
            CWizItem* item = g->m_ItemList.GetNext(at);
            // Without an item-information file, an item held by a group must also be marked as
            // selected; one that is not reads as "A!" and fails the comparison. With such a file
            // the mark is not looked at.
            out += item->GetName().str() + (item->GetSelect() || mng.m_bItemInfo ? "" : "!");
            // GetNext has already moved `at` on, so non-null here means that another item follows.
            if (at != nullptr) out += ",";
        }
        out += "]";
    }
    return out;
}

// Joins the first column's texts in row order, "A,B,C"; an empty list gives an empty string.
std::string ListText(CListCtrl& list) {
    std::string out;
    for (int row = 0; row < list.GetItemCount(); ++row)
        out += (row ? "," : "") + list.GetItemText(row, 0).str();
    return out;
}

// Steps `index` siblings on from the first root, so 0 is the first group; an index past the last
// group gives null.
HTREEITEM Group(CWizGroupTree& tree, int index) {
    HTREEITEM g = tree.GetRootItem();
    while (g != nullptr && index-- > 0) g = tree.GetNextSiblingItem(g);
    return g;
}

// Returns the first item node of that name in tree order, or null. Group nodes are not compared,
// and of two equal names only the first would be found.
HTREEITEM Node(CWizGroupTree& tree, const char* name) {
    for (HTREEITEM g = tree.GetRootItem(); g != nullptr; g = tree.GetNextSiblingItem(g))
        for (HTREEITEM n = tree.GetChildItem(g); n != nullptr; n = tree.GetNextSiblingItem(n))
            if (tree.GetItemText(n) == name) return n;
    return nullptr;
}

// The row is looked up at the moment of use because rows move up when one above them leaves the
// list; -1 means the name is not listed.
int Row(CListCtrl& list, const char* name) {
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == name) return row;
    return -1;
}

// TRUE asks for the rectangle of the node's text instead of its whole line, so the point lies on
// the label, in the tree's client coordinates.
CPoint NodePoint(CWizGroupTree& tree, HTREEITEM node) {
    CRect r;
    tree.GetItemRect(node, &r, TRUE);
    return r.CenterPoint();
}

// The label part keeps the point on the name in the first column; it is in the list's client
// coordinates.
CPoint RowPoint(CListCtrl& list, int row) {
    CRect r;
    list.GetItemRect(row, &r, LVIR_LABEL);
    return r.CenterPoint();
}

// The commands of a popup, separators left out.
std::vector<UINT> Ids(const plat::wnd::PopupMenu& menu) {
    std::vector<UINT> ids;
    for (const auto& item : menu.items)
        if (item.id != 0) ids.push_back(item.id);
    return ids;
}

// Presses at `from` in `source`, moves in steps and releases at `to` in `target`.
void Drag(CWnd& source, CPoint from, CWnd& target, CPoint to, bool rightClickOnTheWay = false) {
    // Each point is relative to its own window. The three moves below end 9 to the right and 6
    // down, so a press at (20,30) reaches (29,36): the source sees travel with the button held, as
    // a drag needs.
    plat::wnd::InjectMouse(source.m_hWnd, WM_LBUTTONDOWN, from);
    for (int i = 1; i <= 3; ++i)
        plat::wnd::InjectMouse(source.m_hWnd, WM_MOUSEMOVE, CPoint(from.x + 3 * i, from.y + 2 * i),
                               MK_LBUTTON);
    // The source handles the press and the moves here, so the drag is under way before anything is
    // sent to the target.
    plat::wnd::PumpMessages();
    if (rightClickOnTheWay) {
        // The flags give the buttons held after the event: both while the right one is down, only
        // the left once it is up. The drag's own button thus stays pressed throughout.
        plat::wnd::InjectMouse(target.m_hWnd, WM_RBUTTONDOWN, to, MK_LBUTTON | MK_RBUTTON);
        plat::wnd::InjectMouse(target.m_hWnd, WM_RBUTTONUP, to, MK_LBUTTON);
        plat::wnd::PumpMessages();
    }
    // The last move tells the drag where the pointer is before the release drops there.
    plat::wnd::InjectMouse(target.m_hWnd, WM_MOUSEMOVE, to, MK_LBUTTON);
    plat::wnd::InjectMouse(target.m_hWnd, WM_LBUTTONUP, to);
    plat::wnd::PumpMessages();
}

// A missing row ends only this helper, as a fatal assertion returns from the function it stands
// in; the calling test runs on and its own comparisons follow.
void DragRow(CPpgWiz5& page, const char* name, CWnd& target, CPoint to) {
    const int row = Row(page.m_ItemList, name);
    ASSERT_GE(row, 0) << name;
    Drag(page.m_ItemList, RowPoint(page.m_ItemList, row), target, to);
}

// The node is found by the caller before the drag starts. The null check comes first because
// NodePoint needs a real node.
void DragRowToNode(CPpgWiz5& page, const char* name, HTREEITEM node) {
    ASSERT_NE(node, nullptr);
    DragRow(page, name, page.m_GroupTree, NodePoint(page.m_GroupTree, node));
}

// Fixture of the tests below. GoogleTest builds a new one for each test, so the wizard and its
// groups start fresh, while the recorded messages, beeps and popups belong to the process and must
// be emptied by hand.
class Assign : public testing::Test {
protected:
    void SetUp() override {
        plat::msgseam::Clear();
        // Taking the beeps and popups also resets them; the results are dropped because they stem
        // from earlier tests.
        plat::wnd::TakeBeeps();
        plat::wnd::TakeTrackedPopups();
        wizard.SetIFMode(1);
        wizard.m_PgWiz2.m_PaperIndex = 1;
        wizard.m_PgWiz2.m_Orientation = 0;
        wizard.DisableOvdTypePage();
    }
    // A popup script may capture locals of a test body by reference, so it must not stay installed
    // for the next test.
    void TearDown() override { plat::wnd::SetPopupMenuScript(nullptr); }

    // Call it before OnPage, so that the items are there when the page fills its list.
    void Catalogue(const std::string& text) {
        ASSERT_TRUE(wizard.m_MngWizItem.LoadIniFile(wiztest::WriteFile("assign.ini", text).c_str()));
        // Messages from loading are dropped, so later expectations see only what the page itself
        // reports.
        plat::msgseam::Clear();
    }
    // Writes the file and sets the mode and path; nothing is parsed here. The wizard takes the
    // records in while it runs, so an error in the text would show only then.
    void Records(const std::string& items) {
        const std::string path =
            wiztest::WriteFile("records.ini", "[INFOMNG]\nBASIC=1\n[ITEMINFO]\n" + items);
        wizard.m_MngWizItem.m_bItemInfo = 1;
        wizard.m_MngWizItem.m_strItemInfoFile = path.c_str();
    }

    // Runs the wizard to the assignment page of a form type, then `body` on it.
    void OnPage(int formType, const std::function<void(Sheet&, CPpgWiz5&)>& body) {
        // The body runs while the wizard is open, so the page's controls have windows and take
        // messages. The wizard member itself outlives the run.
        wiztest::RunToPage(wizard, formType, IDD_WIZ_ASSIGN, [&](Sheet& s) { body(s, wizard.m_PgWiz5); });
    }

    // Tests reach the pages and the state through this object; the state's m_GroupList is what
    // StateText reads.
    CPpsWizard wizard;
};

// One category with four items of different kinds. C also has decimals, length 6 and 2 places,
// which the list's column 2 must show.
const char kThree[] = "[GROUP]\nCat=1\n[Cat]\nA=Text,10\nB=JText,8\nC=Numeric,6,2\nD=RectText,20\n";

// Walks one slip form through a chain of drags and a Delete, checking tree, state and list after
// each link of the chain.
TEST_F(Assign, DragsFromTheListAndInTheTree) {
    Catalogue(kThree);
    OnPage(WIZFORM_SLIP, [&](Sheet&, CPpgWiz5& page) {
        CWizGroupTree& tree = page.m_GroupTree;
        CMngWizItem& mng = wizard.m_MngWizItem;
        EXPECT_EQ(ListText(page.m_ItemList), "A,B,C,D");
        // A slip form offers three groups here, while the card form in the next test offers one.
        EXPECT_EQ(TreeText(tree), "0[] 1[] 2[]");
        // Each kind shows its own picture in the list.
        for (const auto& [name, icon] :
             std::vector<std::pair<const char*, int>>{{"A", 134}, {"B", 1015}, {"D", 1022}}) {
            LVITEM lv{};
            lv.mask = LVIF_IMAGE;
            lv.iItem = Row(page.m_ItemList, name);
            ASSERT_TRUE(page.m_ItemList.GetItem(&lv));
            EXPECT_EQ(lv.iImage, page.m_ItemList.ImageOf(icon)) << name;
            // Two equal negative indexes would satisfy the comparison above, so the picture must
            // also exist.
            EXPECT_GE(lv.iImage, 0);
        }
        EXPECT_EQ(page.m_ItemList.GetItemText(Row(page.m_ItemList, "C"), 2).str(), "2");

        // Each step starts from the tree the one before it left, so the order matters: B dropped
        // on group 1 gives [B,A] only because A is already there. The lambdas look up nodes when
        // they run, not when the table is built. A step put in between changes the expected texts
        // of those after it.
        const struct {
            const char* what;
            std::function<void()> act;
            const char* tree;
            const char* list;
        } steps[] = {
            {"row onto a group node goes first", [&] { DragRowToNode(page, "A", Group(tree, 1)); },
             "0[] 1[A] 2[]", "B,C,D"},
            {"another onto the group goes before it", [&] { DragRowToNode(page, "B", Group(tree, 1)); },
             "0[] 1[B,A] 2[]", "C,D"},
            {"onto an item node follows it", [&] { DragRowToNode(page, "C", Node(tree, "B")); },
             "0[] 1[B,C,A] 2[]", "D"},
            {"released over the list itself: nothing",
             [&] { DragRow(page, "D", page.m_ItemList, CPoint(20, 60)); }, "0[] 1[B,C,A] 2[]", "D"},
            {"released outside any node: nothing",
             [&] {
                 CRect r;
                 tree.GetClientRect(&r);
                 // The corner 4 pixels in from the right and bottom must be free of nodes, which
                 // holds for a tree as small as this one.
                 DragRow(page, "D", tree, CPoint(r.right - 4, r.bottom - 4));
             },
             "0[] 1[B,C,A] 2[]", "D"},
            {"a tree node onto another group",
             [&] { Drag(tree, NodePoint(tree, Node(tree, "A")), tree, NodePoint(tree, Group(tree, 0))); },
             "0[A] 1[B,C] 2[]", "D"},
            {"a group node does not move",
             [&] { Drag(tree, NodePoint(tree, Group(tree, 2)), tree, NodePoint(tree, Node(tree, "B"))); },
             "0[A] 1[B,C] 2[]", "D"},
            {"onto itself: nothing",
             [&] { Drag(tree, NodePoint(tree, Node(tree, "C")), tree, NodePoint(tree, Node(tree, "C"))); },
             "0[A] 1[B,C] 2[]", "D"},
            {"onto an item node of another group",
             [&] { Drag(tree, NodePoint(tree, Node(tree, "C")), tree, NodePoint(tree, Node(tree, "A"))); },
             "0[A,C] 1[B] 2[]", "D"},
            {"dragged off the tree it goes back to the list",
             [&] { Drag(tree, NodePoint(tree, Node(tree, "B")), page, CPoint(4, 4)); }, "0[A,C] 1[] 2[]",
             "B,D"},
            {"Delete takes the selected item out",
             [&] {
                 tree.SelectItem(Node(tree, "A"));
                 // The key goes to the tree's own window, and it acts on the selection made just
                 // before.
                 tree.SetFocus();
                 plat::wnd::InjectKeyStroke(VK_DELETE, false, false, tree.m_hWnd);
                 plat::wnd::PumpMessages();
             },
             "0[C] 1[] 2[]", "A,B,D"},
            {"a right click during a list drag neither ends it nor opens a menu",
             [&] {
                 // `true` adds the right click. It lands on the tree while the list is the one
                 // dragging, and the drop must still succeed.
                 Drag(page.m_ItemList, RowPoint(page.m_ItemList, Row(page.m_ItemList, "D")), tree,
                      NodePoint(tree, Group(tree, 2)), true);
             },
             "0[C] 1[] 2[D]", "A,B"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            // A drag left open would swallow the mouse messages of the next step, so both controls
            // are asked.
            EXPECT_FALSE(page.m_ItemList.Dragging());
            EXPECT_FALSE(tree.Dragging());
            EXPECT_EQ(TreeText(tree), step.tree);
            // The tree and the state are held to the same text, so a move that changed only one of
            // them fails.
            EXPECT_EQ(StateText(mng), step.tree);
            EXPECT_EQ(ListText(page.m_ItemList), step.list);
        }
        // Checked once for the whole chain: the right click during the drag opened no menu, and
        // none of the steps raised a message.
        EXPECT_TRUE(plat::wnd::TakeTrackedPopups().empty());
        EXPECT_TRUE(plat::msgseam::Recorded().empty());
        // Delete on a group node only beeps.
        plat::wnd::TakeBeeps();
        tree.SelectItem(Group(tree, 1));
        plat::wnd::InjectKeyStroke(VK_DELETE, false, false, tree.m_hWnd);
        plat::wnd::PumpMessages();
        // The beeps were emptied just before, so this counts the one from the key stroke; the tree
        // text below shows that nothing was removed.
        EXPECT_EQ(plat::wnd::TakeBeeps(), 1);
        EXPECT_EQ(TreeText(tree), "0[C] 1[] 2[D]");
    });
}

// Right clicks open menus whose answer is scripted, so the chosen command runs without a user.
TEST_F(Assign, ContextMenusOfTheListAndTheTree) {
    Catalogue(kThree);
    OnPage(WIZFORM_CARD, [&](Sheet&, CPpgWiz5& page) {
        CWizGroupTree& tree = page.m_GroupTree;
        std::vector<plat::wnd::PopupMenu> seen;
        UINT choice = ID_WIZ_ADD;
        // Stands in for the user at a popup: it keeps the menu for inspection and returns the
        // command. `choice` is captured by reference, so assigning to it later changes the next
        // answer.
        plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& m) {
            seen.push_back(m);
            return choice;
        });
        auto rightClick = [](CWnd& w, CPoint p) {
            plat::wnd::InjectMouse(w.m_hWnd, WM_RBUTTONDOWN, p, MK_RBUTTON);
            plat::wnd::InjectMouse(w.m_hWnd, WM_RBUTTONUP, p);
            plat::wnd::PumpMessages();
        };
        // Add puts the selected row into the selected node, so the group is chosen before the menu
        // is opened.
        tree.SelectItem(Group(tree, 0));
        // Index -1 applies to all rows: the old selection is cleared first, leaving B as the only
        // selected row.
        page.m_ItemList.SetItemState(-1, 0, LVIS_SELECTED);
        page.m_ItemList.SetItemState(Row(page.m_ItemList, "B"), LVIS_SELECTED, LVIS_SELECTED);
        rightClick(page.m_ItemList, RowPoint(page.m_ItemList, Row(page.m_ItemList, "B")));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(Ids(seen[0]), (std::vector<UINT>{ID_WIZ_ADD, ID_WIZ_LISTPROP}));
        // The page owns the menu, not the list, so the chosen command is sent to the page.
        EXPECT_EQ(seen[0].owner, page.m_hWnd);
        EXPECT_EQ(TreeText(tree), "0[B]");
        // The tree's menu removes the item it was opened on; group nodes have none.
        choice = ID_WIZ_REMOVE;
        rightClick(tree, NodePoint(tree, Group(tree, 0)));
        // Still one menu: the click on the group node opened none.
        EXPECT_EQ(seen.size(), 1u);
        rightClick(tree, NodePoint(tree, Node(tree, "B")));
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(Ids(seen[1]), (std::vector<UINT>{ID_WIZ_REMOVE, ID_WIZ_TREEPROP}));
        EXPECT_EQ(TreeText(tree), "0[]");
        // B returns to its catalogue place between A and C instead of going to the end.
        EXPECT_EQ(ListText(page.m_ItemList), "A,B,C,D");
    });
}

// Uses 102 items so that one group can be filled, a second can take one more, and one is left over
// to be refused.
TEST_F(Assign, AGroupHoldsAHundredItems) {
    std::string text = "[GROUP]\nCat=1\n[Cat]\n";
    for (int i = 0; i < 102; ++i) text += "I" + std::to_string(i) + "=Text,4\n";
    Catalogue(text);
    OnPage(WIZFORM_SLIP, [&](Sheet&, CPpgWiz5& page) {
        CWizGroupTree& tree = page.m_GroupTree;
        // An added row leaves the list, so row 0 is the next item each time. I0 to I99 go in, each
        // to the front, and the group reads I99 down to I0.
        for (int i = 0; i < 100; ++i) page.AddRowToNode(0, Group(tree, 1));
        // The limit counts per group: I100 still fits into group 0 with group 1 full, and no
        // message has come up.
        page.AddRowToNode(0, Group(tree, 0));
        EXPECT_TRUE(plat::msgseam::Recorded().empty());
        const std::string full = TreeText(tree);
        page.AddRowToNode(0, Group(tree, 1));
        page.AddRowToNode(0, Node(tree, "I0"));
        // One refusal for the drop on the group node and one for the drop on an item node inside
        // it; I101 stays in the list.
        EXPECT_EQ(wiztest::Numbers(), (std::vector<unsigned>{452, 452}));
        EXPECT_EQ(TreeText(tree), full);
        EXPECT_EQ(ListText(page.m_ItemList), "I101");
        // A move into the full group is refused; inside it the item changes place.
        page.TreeMove(Node(tree, "I100"), Group(tree, 1));
        // The numbers add up because nothing clears them in between, so a third entry means that
        // the move was refused too.
        EXPECT_EQ(wiztest::Numbers().size(), 3u);
        EXPECT_EQ(TreeText(tree), full);
        page.TreeMove(Node(tree, "I0"), Group(tree, 1));
        // rfind with position 0 tests the beginning only. I0 was last in its group, and dropped on
        // the group node it comes first, with I99 next; the full group does not block this.
        EXPECT_EQ(TreeText(tree).rfind("0[I100] 1[I0,I99,", 0), 0u);
        EXPECT_EQ(StateText(wizard.m_MngWizItem), TreeText(tree));
    });
}

// The list's name column is a quarter of the list wide, wider where the
// names with their pictures need it, at most half; the other columns stay a
// quarter each.
TEST_F(Assign, TheNameColumnFitsTheNames) {
    // Three categories for the three cases: a name that fits a quarter, names that may need more,
    // and one of 32 capitals that needs more than half.
    Catalogue(
        "[GROUP]\nShort=1\nSales=2\nLong=3\n[Short]\nA=Text,4\n[Sales]\nCODE=Text,6\n"
        "AMOUNT=Numeric,9\nSDATE=Text,10\n[Long]\nNAMEOFTHIRTYTWOLETTERSINCAPITALS=Text,4\n");
    OnPage(WIZFORM_SLIP, [&](Sheet&, CPpgWiz5& page) {
        CListCtrl& list = page.m_ItemList;
        CRect client;
        list.GetClientRect(&client);
        const int quarter = client.Width() / 4;
        // With a width of 0 the comparisons below would hold without proving anything.
        ASSERT_GT(quarter, 0);
        // CB_SETCURSEL changes the selection without notifying the parent, so CBN_SELCHANGE is
        // sent by hand; without it the list would keep the old category.
        auto category = [&](int index) {
            page.SendDlgItemMessage(IDC_WIZ_CATEGORY, CB_SETCURSEL, index, 0);
            page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZ_CATEGORY, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(page.GetDlgItem(IDC_WIZ_CATEGORY)->m_hWnd));
        };
        EXPECT_EQ(ListText(list), "A");
        EXPECT_EQ(list.GetColumnWidth(0), quarter);
        category(1);
        EXPECT_EQ(ListText(list), "CODE,AMOUNT,SDATE");
        EXPECT_GE(list.GetColumnWidth(0), list.GetStringWidth("AMOUNT") + 16);
        EXPECT_LE(list.GetColumnWidth(0), client.Width() / 2);
        category(2);
        EXPECT_EQ(list.GetColumnWidth(0), client.Width() / 2);
        // The other columns do not shrink to make room: in a list 400 wide the columns are 200 and
        // three times 100, together 500.
        for (int column = 1; column < 4; ++column) EXPECT_EQ(list.GetColumnWidth(column), quarter) << column;
    });
}

// Two items may share a name across categories, but the tree shows a name once, so adding the
// second asks whether it replaces the first.
TEST_F(Assign, ANameTheTreeShowsIsAskedFor) {
    // X of the second category is named like X of the first, T like a text box of the first.
    Catalogue("[GROUP]\nOne=1\nTwo=2\n[One]\nX=Text,4\nT=RectText,4\n[Two]\nX=Numeric,4\nT=Text,4\n");
    OnPage(WIZFORM_CARD, [&](Sheet&, CPpgWiz5& page) {
        CWizGroupTree& tree = page.m_GroupTree;
        CMngWizItem& mng = wizard.m_MngWizItem;
        page.AddRowToNode(Row(page.m_ItemList, "X"), Group(tree, 0));
        page.AddRowToNode(Row(page.m_ItemList, "T"), Group(tree, 0));
        // T was added last and a drop on the group goes to the front, so it stands before X.
        ASSERT_EQ(TreeText(tree), "0[T,X]");
        page.SendDlgItemMessage(IDC_WIZ_CATEGORY, CB_SETCURSEL, 1, 0);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZ_CATEGORY, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(page.GetDlgItem(IDC_WIZ_CATEGORY)->m_hWnd));
        ASSERT_EQ(ListText(page.m_ItemList), "X,T");
        for (const char* name : {"X", "T"}) {
            SCOPED_TRACE(name);
            // The second argument is the category's index, so these are two different items with
            // one name.
            CWizItem* old = mng.SearchItem(name, 0);
            CWizItem* fresh = mng.SearchItem(name, 1);
            plat::msgseam::Clear();
            // The answer is queued before the call because the question comes up inside
            // AddRowToNode.
            plat::msgseam::PushAnswer(IDCANCEL);
            page.AddRowToNode(Row(page.m_ItemList, name), Group(tree, 0));
            EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{488});
            // The node's text would be the same for either item, so the item behind it is
            // compared: after Cancel it is still the old one.
            EXPECT_EQ(tree.GetItemData(Node(tree, name)), reinterpret_cast<DWORD_PTR>(old));
            plat::msgseam::PushAnswer(IDOK);
            page.AddRowToNode(Row(page.m_ItemList, name), Group(tree, 0));
            EXPECT_EQ(tree.GetItemData(Node(tree, name)), reinterpret_cast<DWORD_PTR>(fresh));
            // Replacing must also release the old item: its mark is cleared and no group holds it.
            EXPECT_FALSE(old->GetSelect());
            EXPECT_TRUE(fresh->GetSelect());
            EXPECT_EQ(mng.SearchGroup(old), nullptr);
        }
        EXPECT_EQ(TreeText(tree), "0[T,X]");
        EXPECT_EQ(StateText(mng), "0[T,X]");
        EXPECT_EQ(ListText(page.m_ItemList), "");
        // The last row's going is told to the page: nothing is left to add.
        EXPECT_FALSE(page.GetDlgItem(IDC_WIZ_ADD)->IsWindowEnabled());
    });
}

// With a record file, a drop decides only the group; the place inside it follows the order of the
// file.
TEST_F(Assign, RecordsKeepTheirOrderAndGoToTheBody) {
    Records("R0=Numeric,4\nR1=Text,4\nR2=Numeric,4\nR3=Text,4\nR4=Numeric,4\nR5=Text,4\nR6=Numeric,4\n");
    Catalogue(kThree);
    OnPage(WIZFORM_SLIP, [&](Sheet& s, CPpgWiz5& page) {
        CWizGroupTree& tree = page.m_GroupTree;
        CMngWizItem& mng = wizard.m_MngWizItem;
        EXPECT_FALSE(page.GetDlgItem(IDC_WIZ_CATEGORY)->IsWindowVisible());
        EXPECT_EQ(ListText(page.m_ItemList), "R0,R1,R2,R3,R4,R5,R6");
        DragRowToNode(page, "R5", Group(tree, 0));
        DragRowToNode(page, "R2", Group(tree, 0));
        DragRowToNode(page, "R6", Node(tree, "R2"));
        // Catalogue items dropped this way would read R2,R6,R5; records are put back into file
        // order.
        EXPECT_EQ(TreeText(tree), "0[R2,R5,R6] 1[] 2[]");
        // Within its own group a record does not move.
        Drag(tree, NodePoint(tree, Node(tree, "R6")), tree, NodePoint(tree, Node(tree, "R2")));
        EXPECT_EQ(TreeText(tree), "0[R2,R5,R6] 1[] 2[]");
        Drag(tree, NodePoint(tree, Node(tree, "R5")), tree, NodePoint(tree, Group(tree, 2)));
        EXPECT_EQ(TreeText(tree), "0[R2,R6] 1[] 2[R5]");
        EXPECT_EQ(ListText(page.m_ItemList), "R0,R1,R3,R4");
        // Next: Cancel on 7020 keeps everything; OK fills the body and stays.
        plat::msgseam::PushAnswer(IDCANCEL);
        // Four records are still unassigned, so Next asks first. Cancel leaves the page and the
        // list as they are.
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_ASSIGN));
        EXPECT_EQ(ListText(page.m_ItemList), "R0,R1,R3,R4");
        plat::msgseam::PushAnswer(IDOK);
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_ASSIGN));
        // The four left over go into group 1, the body, in file order. The wizard stays here, so a
        // further Next is needed to go on.
        EXPECT_EQ(TreeText(tree), "0[R2,R6] 1[R0,R1,R3,R4] 2[R5]");
        EXPECT_EQ(StateText(mng), TreeText(tree));
        // Each of the two presses asked once.
        EXPECT_EQ(wiztest::Numbers(), (std::vector<unsigned>{7020, 7020}));
        // An empty body stops Next with 7030.
        for (const char* name : {"R0", "R1", "R3", "R4"}) page.TreeMove(Node(tree, name), Group(tree, 2));
        plat::msgseam::Clear();
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{7030});
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_ASSIGN));
        page.TreeMove(Node(tree, "R3"), Group(tree, 1));
        s.PressButton(ID_WIZNEXT);
        // R3 fills the body again and no record is left in the list, so Next goes through without
        // a question.
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_FINISH));
        // Back and forth without a change keeps the assignment.
        s.PressButton(ID_WIZBACK);
        // R5 was in group 2 before the others arrived, yet it stands last: moves between groups
        // keep file order as well.
        EXPECT_EQ(TreeText(tree), "0[R2,R6] 1[R3] 2[R0,R1,R4,R5]");
    });
}

// Leaving the page and coming back keeps the groups, while switching from the catalogue to a
// record file clears them.
TEST_F(Assign, TheAssignmentStaysUntilTheModeChanges) {
    Catalogue(kThree);
    OnPage(WIZFORM_SLIP, [&](Sheet& s, CPpgWiz5& page) {
        CWizGroupTree& tree = page.m_GroupTree;
        page.AddRowToNode(Row(page.m_ItemList, "B"), Group(tree, 1));
        s.PressButton(ID_WIZBACK);
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_ASSIGN));
        EXPECT_EQ(TreeText(tree), "0[] 1[B] 2[]");
        EXPECT_EQ(ListText(page.m_ItemList), "A,C,D");
        // Choosing a file empties every group.
        s.PressButton(ID_WIZBACK);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
        // Called while the wizard is running, this supplies the file; the check box and the path
        // are then set on the page as a user would do it.
        Records("R0=Numeric,4\n");
        s.SetCheck(IDC_WIZ_INFO_USE, BST_CHECKED);
        s.SetText(IDC_WIZ_INFO_FILE, wizard.m_MngWizItem.m_strItemInfoFile.str());
        // Two steps: with a file in use, the page listing the definitions comes between the choice
        // and the assignment.
        s.PressButton(ID_WIZNEXT);
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_ASSIGN));
        EXPECT_EQ(TreeText(tree), "0[] 1[] 2[]");
        // The catalogue item must lose its mark too, not merely its node, or it would still count
        // as assigned.
        EXPECT_FALSE(wizard.m_MngWizItem.SearchItem("B", 0)->GetSelect());
        EXPECT_EQ(ListText(page.m_ItemList), "R0");
    });
}

// Changes a record's kind on the definition page and checks that the change survives leaving the
// page and returning.
TEST_F(Assign, TheDefinitionListShowsAndChangesTheRecords) {
    Records("Code=Numeric,6,2\nName=Text,20\nKind=Radio,abc\n");
    Catalogue(kThree);
    OnPage(WIZFORM_SLIP, [&](Sheet& s, CPpgWiz5&) {
        s.PressButton(ID_WIZBACK);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOLIST));
        CListCtrl& list = wizard.m_PgWiz51B.m_RecList;
        // Writes a row as its five columns joined by "|" and its picture, for example
        // "Code|kind|6|2| #n", so one comparison covers them all.
        auto row = [&](int r) {
            std::string out;
            for (int c = 0; c < 5; ++c) out += (c ? "|" : "") + list.GetItemText(r, c).str();
            LVITEM lv{};
            lv.mask = LVIF_IMAGE;
            lv.iItem = r;
            list.GetItem(&lv);
            return out + " #" + std::to_string(lv.iImage);
        };
        auto image = [&](int icon) {
            return " #" + std::to_string(wizard.m_PgWiz51B.m_RecList.ImageOf(icon));
        };
        ASSERT_EQ(list.GetItemCount(), 3);
        // The expected kind is converted from the source's UTF-8 to the Shift-JIS text the list
        // holds.
        EXPECT_EQ(row(0), "Code|" + plat::sjis::FromUtf8Lossy("数字項目") + "|6|2|" + image(1053));
        EXPECT_EQ(row(2), "Kind|" + plat::sjis::FromUtf8Lossy("ﾗｼﾞｵﾎﾞﾀﾝ項目") + "|||abc" + image(1055));
        // The numeric item becomes a check box: its picture, no length nor decimals, its choice text.
        plat::msgseam::SetDialogScript(IDD_WIZ_SETITEMREC, [](plat::msgseam::ModalDialog& d) {
            d.SetSelection(IDC_WIZ_ITEMKIND, 5);
            d.PressButton(IDOK);
        });
        // The dialog script must be in place before the command, because SendMessage returns only
        // after the dialog has been answered.
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        wizard.m_PgWiz51B.SendMessage(WM_COMMAND, ID_WIZ_CHANGEDEF, 0);
        plat::msgseam::RemoveDialogScript(IDD_WIZ_SETITEMREC);
        // The old length 6 and 2 decimals are gone, and the choice text is filled in although the
        // script entered none.
        EXPECT_EQ(row(0), "Code|" + plat::sjis::FromUtf8Lossy("ﾁｪｯｸﾎﾞｯｸｽ項目") + "|||Check" + image(1050));
        // The same file again is not read anew: the change stays.
        s.PressButton(ID_WIZBACK);
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOLIST));
        // Reading the file again would bring back the numeric item with 6 and 2.
        EXPECT_EQ(row(0), "Code|" + plat::sjis::FromUtf8Lossy("ﾁｪｯｸﾎﾞｯｸｽ項目") + "|||Check" + image(1050));
        // A double-click without a selected row does nothing.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        plat::wnd::InjectMouse(list.m_hWnd, WM_LBUTTONDBLCLK, CPoint(200, 100));
        plat::wnd::PumpMessages();
        EXPECT_TRUE(plat::msgseam::Recorded().empty());
    });
}

}  // namespace
