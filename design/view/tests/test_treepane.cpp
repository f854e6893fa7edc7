// The tree pane in a running designer's form window: the shown tree and its
// refills, the hints, the tab strip's widths, the item-list tree's nodes and
// tooltips, and the commands it routes.
#include "goldenimage.h"
#include "itementry.h"
#include "kladetreeview.h"
#include "manageentryitm.h"
#include "viewfixture.h"

namespace {

struct Pane : viewtest::ViewForm {
    CKladeTreeView* pane = nullptr;
    Pane() {
        if (doc == nullptr) return;
        for (POSITION at = doc->GetFirstViewPosition(); at && !pane;)
            pane = dynamic_cast<CKladeTreeView*>(doc->GetNextView(at));
    }
    // A catalogue of two categories with an entry of every kind.
    void Catalogue() {
        auto& list = doc->GetEntryMng()->GetCategoryList();
        struct E {
            const char* name;
            int kind;
            int textBox;
            int defined;
        };
        const E first[] = {{"Code", 10, 0, 0}, {"Qty", 2, 0, 1},  {"Memo", 4, 0, 0}, {"Note", 4, 1, 0},
                           {"Bar", 9, 0, 0},   {"Logo", 8, 0, 0}, {"Pay", 21, 0, 0}, {"Ok", 22, 0, 0},
                           {"Alpha", 1, 0, 0}, {"Kanji", 3, 0, 0}};
        AddCategory(list, "First", first, first + 10);
        const E second[] = {{"Amount", 2, 0, 0}};
        AddCategory(list, "Second", second, second + 1);
    }
    template <class It>
    static void AddCategory(CManageEntryItm::CategoryList& list, const char* name, It begin, It end) {
        auto* category = new CCategory;
        category->SetName(name);
        for (It e = begin; e != end; ++e) {
            auto* entry = new CItemEntry;
            entry->SetItemName(e->name);
            entry->SetCategory(name);
            entry->SetKind(e->kind);
            entry->SetLength(12);
            entry->SetTextBox(e->textBox);
            entry->SetDefined(e->defined);
            entry->SetSelectInfo("A,B");
            category->GetEntryList().AddTail(entry);
        }
        list.AddTail(category);
    }
    std::vector<std::string> Children(CTreeCtrl& tree, HTREEITEM parent) {
        std::vector<std::string> texts;
        for (HTREEITEM n = tree.GetChildItem(parent); n; n = tree.GetNextSiblingItem(n))
            texts.push_back(tree.GetItemText(n).str());
        return texts;
    }
    BOOL Enabled(UINT id, CTestCmdUI* probe = nullptr) {
        CTestCmdUI local;
        CTestCmdUI& p = probe ? *probe : local;
        p.m_nID = id;
        p.DoUpdate(pane, FALSE);
        return p.m_bEnabled;
    }
};

TEST(TreePane, FirstTabFollowsTheFormAndTabsRefillWhatOthersSaw) {
    Pane f;
    ASSERT_NE(f.pane, nullptr);
    // A new card form opens on the record tab; a list form on the group tab.
    EXPECT_EQ(f.pane->GetActiveCtrl(), static_cast<UINT>(IDC_RECORDTREE));
    f.mng->SetFormatType(0);
    f.pane->OnInitialUpdate();
    EXPECT_EQ(f.pane->GetActiveCtrl(), static_cast<UINT>(IDC_GROUPTREE));
    EXPECT_EQ(f.pane->m_tab.GetCurSel(), 0);
    EXPECT_TRUE(f.pane->m_groupTree.IsWindowVisible());
    EXPECT_FALSE(f.pane->m_recordTree.IsWindowVisible());
    f.mng->GetMngScript()->SetCrtbyRec(1);
    f.pane->OnInitialUpdate();
    EXPECT_EQ(f.pane->GetActiveCtrl(), static_cast<UINT>(IDC_RECORDTREE));
    f.mng->GetMngScript()->SetCrtbyRec(0);
    f.pane->OnInitialUpdate();

    // A change seen by the group tree refills the record tree when its tab
    // comes; back on the group tab nothing is refilled.
    const int groupFills = f.pane->m_groupTree.m_nFills;
    f.doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
    EXPECT_EQ(f.pane->m_groupTree.m_nFills, groupFills + 1);
    EXPECT_EQ(f.pane->m_bGroupFilled, 1);
    const int recordFills = f.pane->m_recordTree.m_nFills;
    EXPECT_EQ(f.pane->SetActiveCtrl(IDC_RECORDTREE, TRUE), static_cast<UINT>(IDC_GROUPTREE));
    EXPECT_EQ(f.pane->m_recordTree.m_nFills, recordFills + 1);
    EXPECT_EQ(f.pane->m_bGroupFilled, 1);
    EXPECT_EQ(f.pane->m_bRecordFilled, 0);
    f.pane->SetActiveCtrl(IDC_GROUPTREE, TRUE);
    EXPECT_EQ(f.pane->m_groupTree.m_nFills, groupFills + 1);  // the record tree saw no change
    // The group tree's mark stays until another tree is refilled for it.
    f.pane->SetActiveCtrl(IDC_RECORDTREE, TRUE);
    EXPECT_EQ(f.pane->m_recordTree.m_nFills, recordFills + 2);
    EXPECT_EQ(f.pane->SetActiveCtrl(4711, TRUE), 0u);
    EXPECT_EQ(f.pane->GetSelItem(), nullptr);
    EXPECT_EQ(f.pane->GetSelClass(), 0);

    // With the pane hidden hints 1 and 8 change nothing; 18 to 20 still fill.
    f.pane->SetActiveCtrl(IDC_GROUPTREE, TRUE);
    f.doc->SetTreeShow(FALSE);
    const int before = f.pane->m_groupTree.m_nFills;
    f.doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
    f.doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
    EXPECT_EQ(f.pane->m_groupTree.m_nFills, before);
    EXPECT_EQ(f.pane->RefillTrees(FALSE), 1);
    f.doc->UpdateAllViews(nullptr, HINT_GRPTREE, nullptr);
    f.doc->UpdateAllViews(nullptr, HINT_RECTREE, nullptr);
    EXPECT_EQ(f.pane->m_groupTree.m_nFills, before + 1);
    EXPECT_EQ(f.pane->m_bRecordFilled, 1);
    f.doc->SetTreeShow(TRUE);
}

TEST(TreePane, TabsShrinkWithThePaneDownToItsLeast) {
    Pane f;
    ASSERT_NE(f.pane, nullptr);
    struct Case {
        int width, tab;
    };
    for (Case c : {Case{300, 75}, Case{242, 75}, Case{241, 75}, Case{200, 61}, Case{100, 28}, Case{60, 20}}) {
        f.pane->SetWindowPos(nullptr, 0, 0, c.width, 300, SWP_NOMOVE | SWP_NOZORDER);
        f.pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.width, 300));
        CRect tab;
        f.pane->m_tab.GetItemRect(0, &tab);
        EXPECT_NEAR(tab.Width(), c.tab, 1) << c.width;
        CRect strip;
        f.pane->m_tab.GetWindowRect(&strip);
        EXPECT_EQ(strip.Width(), std::max(c.width, 76)) << c.width;
    }
}

TEST(TreePane, ItemListShowsPlacedKindsAndKeepsExpansion) {
    Pane f;
    ASSERT_NE(f.pane, nullptr);
    CItemListTree& tree = f.pane->m_itemListTree;
    f.doc->GetEntryMng()->DelCategoryList(&f.doc->GetEntryMng()->GetCategoryList());
    tree.Fill();
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root).str(), CString::FromUtf8("(項目カタログなし)").str());
    EXPECT_EQ(tree.GetItemState(root, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));

    f.Catalogue();
    f.pane->SetActiveCtrl(IDC_ITEMLISTTREE, TRUE);
    tree.Fill();
    EXPECT_TRUE(tree.IsWindowVisible());
    root = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemText(root).str(), "Rvlnwiz.ini");
    EXPECT_EQ(f.Children(tree, root), (std::vector<std::string>{"First", "Second"}));
    HTREEITEM first = tree.GetChildItem(root);
    // Alphanumeric and Japanese entries are not listed.
    EXPECT_EQ(f.Children(tree, first),
              (std::vector<std::string>{"Code", "Qty", "Memo", "Note", "Bar", "Logo", "Pay", "Ok"}));
    struct Icon {
        const char* name;
        int index;
        bool bold;
    };
    for (Icon c :
         {Icon{"Code", 2, false}, Icon{"Qty", 3, true}, Icon{"Memo", 4, false}, Icon{"Note", 5, false},
          Icon{"Bar", 6, false}, Icon{"Logo", 7, false}, Icon{"Pay", 8, false}, Icon{"Ok", 9, false}}) {
        HTREEITEM node = tree.FindNode("First", c.name);
        ASSERT_NE(node, nullptr) << c.name;
        int image = -1, selected = -1;
        tree.GetItemImage(node, image, selected);
        EXPECT_EQ(image, tree.m_nImage[c.index]) << c.name;
        EXPECT_EQ(tree.GetItemState(node, TVIS_BOLD) != 0, c.bold) << c.name;
        EXPECT_EQ(tree.GetNodeEntry(node)->GetItemName().str(), c.name);
    }

    // A category's expansion lives in the category and survives a refill.
    tree.Expand(first, TVE_EXPAND);
    NMTREEVIEW note{};
    note.hdr.hwndFrom = tree.m_hWnd;
    note.hdr.code = TVN_ITEMEXPANDED;
    note.action = TVE_EXPAND;
    note.itemNew.hItem = first;
    note.hdr.idFrom = IDC_ITEMLISTTREE;
    f.pane->SendMessage(WM_NOTIFY, IDC_ITEMLISTTREE, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(f.doc->GetEntryMng()->GetCategoryList().GetHead()->IsExpanded(), 1);
    tree.Fill();
    first = tree.GetChildItem(tree.GetRootItem());
    EXPECT_NE(tree.GetItemState(first, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    HTREEITEM second = tree.GetNextSiblingItem(first);
    EXPECT_EQ(tree.GetItemState(second, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
}

TEST(TreePane, ItemListTooltipsAndDragsInPreview) {
    Pane f;
    ASSERT_NE(f.pane, nullptr);
    f.Catalogue();
    CItemListTree& tree = f.pane->m_itemListTree;
    tree.Fill();
    auto entry = [&](const char* name) { return f.doc->GetEntryMng()->SearchItem(name, "First"); };
    auto sjis = [](const std::string& utf8) { return CString::FromUtf8(utf8.c_str()).str(); };
    EXPECT_EQ(tree.TipText(entry("Memo")).str(), sjis("桁数 12"));
    EXPECT_EQ(tree.TipText(entry("Qty")).str(), sjis("桁数 12, 小数桁数 0"));
    EXPECT_EQ(tree.TipText(entry("Pay")).str(), sjis("選択肢: A,B"));
    // A bar code shows the length a new bar code gets under the initial kind.
    const int barLength = f.view->GetBarcodeKindLength(12);
    EXPECT_EQ(tree.TipText(entry("Bar")).str(), sjis("桁数 " + std::to_string(barLength)));

    // In preview mode a drag does not start.
    f.mng->SetEditMode(3);
    NMTREEVIEW note{};
    note.hdr.hwndFrom = tree.m_hWnd;
    note.hdr.code = TVN_BEGINDRAG;
    note.itemNew.hItem = tree.FindNode("First", "Memo");
    note.hdr.idFrom = IDC_ITEMLISTTREE;
    f.pane->SendMessage(WM_NOTIFY, IDC_ITEMLISTTREE, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(tree.m_bDragging, 0);
    // Outside it the entry's drag starts, and Esc cancels it whole.
    f.mng->SetEditMode(1);
    f.pane->SendMessage(WM_NOTIFY, IDC_ITEMLISTTREE, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(tree.m_bDragging, 1);
    EXPECT_EQ(tree.m_hDragSource, note.itemNew.hItem);
    tree.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(tree.m_bDragging, 0);
    EXPECT_EQ(tree.m_pDragImage, nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), note.itemNew.hItem);
    // A category is not dragged.
    note.itemNew.hItem = tree.GetChildItem(tree.GetRootItem());
    f.pane->SendMessage(WM_NOTIFY, IDC_ITEMLISTTREE, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(tree.m_bDragging, 1);  // it starts, but its image never follows
    tree.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(tree.m_bDragging, 0);
}

TEST(TreePane, CommandsFollowTheShownTree) {
    Pane f;
    ASSERT_NE(f.pane, nullptr);
    // The undo entry names nothing with an empty list and is greyed.
    CTestCmdUI undo;
    EXPECT_FALSE(f.Enabled(ID_EDIT_UNDO, &undo));
    EXPECT_FALSE(f.Enabled(ID_EDIT_REDO));
    // Properties of the root: the form's own, in either tree.
    f.pane->SetActiveCtrl(IDC_GROUPTREE, TRUE);
    EXPECT_TRUE(f.Enabled(32816));
    EXPECT_TRUE(f.Enabled(32815));
    EXPECT_FALSE(f.Enabled(32807));  // nothing selected
    f.pane->SetActiveCtrl(IDC_RECORDTREE, TRUE);
    EXPECT_TRUE(f.Enabled(32816));
    EXPECT_TRUE(f.Enabled(32851));
    EXPECT_FALSE(f.Enabled(32852));
    EXPECT_FALSE(f.Enabled(32815));
    f.pane->SetActiveCtrl(IDC_ITEMLISTTREE, TRUE);
    for (UINT id : {32807u, 32812u, 32816u, 32934u, 32815u, 32814u, 32853u, 32851u, 32852u, 32893u, 32897u})
        EXPECT_FALSE(f.Enabled(id)) << id;
    EXPECT_TRUE(f.Enabled(ID_FILE_PRINT_PREVIEW));
}

}  // namespace

// The item-list tree with a catalogue of every kind, and the tab strip with
// its three tabs, the record tree's chosen.
TEST(TreePane, ItemListAndTabsLookAsDrawn) {
    Pane f;
    ASSERT_NE(f.pane, nullptr);
    f.Catalogue();
    f.pane->SetWindowPos(nullptr, 0, 0, 220, 300, SWP_NOMOVE | SWP_NOZORDER);
    f.pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(220, 300));
    f.pane->SetActiveCtrl(IDC_ITEMLISTTREE, TRUE);
    CItemListTree& tree = f.pane->m_itemListTree;
    tree.Fill();
    for (HTREEITEM n = tree.GetChildItem(tree.GetRootItem()); n; n = tree.GetNextSiblingItem(n))
        tree.Expand(n, TVE_EXPAND);
    tree.SelectItem(tree.FindNode("First", "Memo"));
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("itemlist_tree", plat::wnd::GrabWindow(tree.m_hWnd));
    f.pane->SetActiveCtrl(IDC_RECORDTREE, TRUE);
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("tree_tabs", plat::wnd::GrabWindow(f.pane->m_tab.m_hWnd));
}
