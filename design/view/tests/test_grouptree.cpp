// The group tree in a running designer's form window: its nodes per format
// type, the selection it reports, label edits typed into its editor and
// deletes answered through the message seam, each as one undo step.
#include <QApplication>
#include <QClipboard>

#include "goldenimage.h"
#include "grouptree.h"
#include "kladetreeview.h"
#include "medrecord.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "undokinds.h"
#include "undomng.h"
#include "viewfixture.h"

namespace {

struct Tree : viewtest::ViewForm {
    CKladeTreeView* pane = nullptr;
    CGroupTree* tree = nullptr;
    CMedItem* title = nullptr;
    CMedItem* caption = nullptr;
    CMedItem* amount = nullptr;
    CMedItem* total = nullptr;

    Tree() {
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        if (doc == nullptr) return;
        for (POSITION at = doc->GetFirstViewPosition(); at && !pane;)
            pane = dynamic_cast<CKladeTreeView*>(doc->GetNextView(at));
        Build();
        auto& items = mng->GetItemList();
        title = mng->SearchItem("Title", 1);
        caption = mng->SearchItem("Caption", 1);
        amount = mng->SearchItem("Amount", 1);
        total = mng->SearchItem("Total", 1);
        (void)items;
        tree = &pane->m_groupTree;
        pane->SetActiveCtrl(IDC_GROUPTREE, TRUE);
        tree->Fill();
    }
    ~Tree() { plat::msgseam::Clear(); }

    // Every node below the root, depth first: indentation, text, icon (its
    // place in the icon table), bold and expanded.
    std::vector<std::string> Nodes() {
        std::vector<std::string> rows;
        Walk(tree->GetRootItem(), 0, rows);
        return rows;
    }
    void Walk(HTREEITEM node, int depth, std::vector<std::string>& rows) {
        for (; node != nullptr; node = tree->GetNextSiblingItem(node)) {
            int image = -1, selected = -1;
            tree->GetItemImage(node, image, selected);
            int icon = -1;
            for (int i = 0; i < 26; ++i)
                if (tree->m_nImage[i] == image) icon = i + 1;
            std::string row(static_cast<size_t>(depth) * 2, ' ');
            row += tree->GetItemText(node).str() + " " + std::to_string(icon);
            if (tree->GetItemState(node, TVIS_BOLD) & TVIS_BOLD) row += " b";
            if (tree->GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED) row += " e";
            rows.push_back(row);
            Walk(tree->GetChildItem(node), depth + 1, rows);
        }
    }
    HTREEITEM Node(const char* name) { return tree->FindNodeByName(name); }
    std::vector<UINT> Messages() {
        std::vector<UINT> out;
        for (const auto& m : plat::msgseam::Recorded()) out.push_back(m.number);
        plat::msgseam::Clear();
        return out;
    }
    CUndoRecord* LastUndo() {
        CPtrList& list = doc->GetUndoMng()->m_UndoList;
        return list.IsEmpty() ? nullptr : static_cast<CUndoRecord*>(list.GetTail());
    }
    int UndoCount() { return static_cast<int>(doc->GetUndoMng()->m_UndoList.GetCount()); }
    // A drag of a node, moved to the centre of another (none: the tree's
    // bottom edge) and released.
    void Drag(HTREEITEM source, HTREEITEM target, bool release = true) {
        NMTREEVIEW note{};
        note.hdr.hwndFrom = tree->m_hWnd;
        note.hdr.idFrom = IDC_GROUPTREE;
        note.hdr.code = TVN_BEGINDRAG;
        note.itemNew.hItem = source;
        pane->SendMessage(WM_NOTIFY, IDC_GROUPTREE, reinterpret_cast<LPARAM>(&note));
        CRect rect;
        CPoint at(5, 5);
        if (target != nullptr && tree->GetItemRect(target, &rect, TRUE)) at = rect.CenterPoint();
        tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        if (release) tree->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    std::vector<std::string> Partitions() {
        std::vector<std::string> names;
        for (POSITION p = mng->GetGroupList().GetHeadPosition(); p;)
            names.push_back(mng->GetGroupList().GetNext(p)->GetName().str());
        return names;
    }
    // Types into the open label editor and ends it with Enter or Esc.
    void Type(const char* sjis, UINT endKey) {
        CEdit* edit = tree->GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        edit->SetSel(0, -1);
        plat::wnd::InjectText(sjis, edit->m_hWnd);
        plat::wnd::InjectKeyStroke(endKey, false, false, edit->m_hWnd);
        plat::wnd::PumpMessages();
    }
};

TEST(GroupTree, NodesFollowTheFormatType) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    const std::string form = f.doc->GetFormName().str();
    // A list form: named partitions, bold while shown in the view.
    f.body->SetTreeExpand(1);
    f.tree->Fill();
    EXPECT_EQ(f.Nodes(),
              (std::vector<std::string>{form + " 1 b e", "  HEAD 2 b", "    Title 7", "    Caption 12",
                                        "  BODY 3 b e", "    Amount 6", "    Total 6"}));
    // Hidden literals leave the tree only.
    f.tree->ToggleShowLiteral();
    EXPECT_FALSE(f.tree->IsShowLiteral());
    EXPECT_EQ(f.tree->FindNodeByName("Caption"), nullptr);
    EXPECT_EQ(f.mng->SearchItem("Caption", 1), f.caption);
    f.tree->ToggleShowLiteral();

    // Format 2: unnamed partitions of one icon, their items under the three
    // class nodes; an item of no class stays under the node of the item
    // after it, the partition for the last one (so before the class nodes).
    f.mng->SetFormatType(2);
    f.title->SetGrpCRSS(1, 0);
    f.caption->SetGrpCRSS(3, 0);
    f.amount->SetGrpCRSS(0, 0);
    f.total->SetGrpCRSS(0, 0);
    f.tree->m_bClassExpanded[2] = 1;
    f.tree->Fill();
    const std::string c1 = CString(MyLoadString(537)).str(), c2 = CString(MyLoadString(538)).str(),
                      c3 = CString(MyLoadString(539)).str();
    EXPECT_EQ(f.Nodes(),
              (std::vector<std::string>{form + " 1 b e", "   4 b", "    " + c1 + " 22", "      Title 7",
                                        "    " + c2 + " 23", "    " + c3 + " 24 e", "      Caption 12",
                                        "   4 b e", "    Amount 6", "    Total 6", "    " + c1 + " 22",
                                        "    " + c2 + " 23", "    " + c3 + " 24 e"}));
    // Class nodes are neither partition nor item nodes.
    HTREEITEM head = f.tree->GetChildItem(f.tree->GetRootItem());
    HTREEITEM firstClass = f.tree->GetChildItem(head);
    EXPECT_EQ(f.tree->GetNodeGroup(head), f.head);
    EXPECT_EQ(f.tree->GetNodeGroup(firstClass), nullptr);
    EXPECT_EQ(f.tree->GetNodeItem(firstClass), nullptr);
    f.tree->SelectItem(firstClass);
    EXPECT_EQ(f.pane->GetSelClass(), 1);
    EXPECT_EQ(f.pane->GetSelGroup(), nullptr);

    // Format 5 names its partitions again.
    f.mng->SetFormatType(5);
    f.tree->Fill();
    EXPECT_EQ(f.Nodes()[1], "  HEAD 2 b");
}

TEST(GroupTree, LooksAsDrawn) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    f.head->SetTreeExpand(1);
    f.body->SetTreeExpand(1);
    f.pane->SetWindowPos(nullptr, 0, 0, 220, 260, SWP_NOMOVE | SWP_NOZORDER);
    f.pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(220, 260));
    f.tree->Fill();
    f.tree->SelectItem(f.Node("Amount"));
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("group_tree", plat::wnd::GrabWindow(f.tree->m_hWnd));
}

TEST(GroupTree, SelectionAndExpansionReachThePaneAndTheModel) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    f.tree->SelectItem(f.Node("Amount"));
    EXPECT_EQ(f.pane->GetSelItem(), f.amount);
    EXPECT_EQ(f.pane->GetSelGroup(), nullptr);
    f.tree->SelectItem(f.Node("BODY"));
    EXPECT_EQ(f.pane->GetSelGroup(), f.body);
    EXPECT_EQ(f.pane->GetSelItem(), nullptr);
    f.tree->SelectItem(f.tree->GetRootItem());
    EXPECT_EQ(f.pane->GetSelGroup(), nullptr);
    EXPECT_EQ(f.pane->GetSelClass(), 0);

    // A partition's expansion lives in the partition and survives a refill.
    HTREEITEM body = f.Node("BODY");
    f.tree->Expand(body, TVE_EXPAND);
    NMTREEVIEW note{};
    note.hdr.hwndFrom = f.tree->m_hWnd;
    note.hdr.idFrom = IDC_GROUPTREE;
    note.hdr.code = TVN_ITEMEXPANDED;
    note.action = TVE_EXPAND;
    note.itemNew.hItem = body;
    f.pane->SendMessage(WM_NOTIFY, IDC_GROUPTREE, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(f.body->GetTreeExpand(), 1);
    f.doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
    EXPECT_NE(f.tree->GetItemState(f.Node("BODY"), TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    EXPECT_EQ(f.tree->GetItemState(f.Node("HEAD"), TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
}

TEST(GroupTree, LabelEditsRenameOrReopenTheEditor) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    // An item: another item's name is refused and the editor opens again.
    f.tree->SetFocus();
    f.tree->SelectItem(f.Node("Amount"));
    f.tree->RenameSelected();
    f.Type("Total", VK_RETURN);
    EXPECT_EQ(f.Messages(), (std::vector<UINT>{2507}));
    EXPECT_NE(f.tree->GetEditControl(), nullptr);
    EXPECT_EQ(f.amount->GetItemName().str(), "Amount");
    f.Type("Sum", VK_ESCAPE);
    EXPECT_EQ(f.tree->GetEditControl(), nullptr);
    EXPECT_EQ(f.amount->GetItemName().str(), "Amount");
    EXPECT_EQ(f.UndoCount(), 0);
    // The unchanged name opens no undo step; a new one is one of kind 10.
    f.tree->RenameSelected();
    f.Type("Amount", VK_RETURN);
    EXPECT_EQ(f.UndoCount(), 0);
    f.tree->RenameSelected();
    f.Type("Sum", VK_RETURN);
    EXPECT_EQ(f.amount->GetItemName().str(), "Sum");
    EXPECT_EQ(f.tree->GetItemText(f.tree->FindItemNode(f.amount)).str(), "Sum");
    ASSERT_NE(f.LastUndo(), nullptr);
    EXPECT_EQ(f.LastUndo()->GetKind(), UNDO_RENAMEITEM);
    ASSERT_EQ(f.LastUndo()->m_list0.GetCount(), 1);
    EXPECT_EQ(f.LastUndo()->m_list0.GetHead(), f.amount);
    EXPECT_EQ(f.LastUndo()->m_list2.GetHead()->GetItemName().str(), "Amount");

    // A partition: another partition's name gives 2511 and reopens the
    // editor; a new name renames its output entries too.
    f.tree->SelectItem(f.Node("BODY"));
    f.tree->RenameSelected();
    f.Type("HEAD", VK_RETURN);
    EXPECT_EQ(f.Messages(), (std::vector<UINT>{2511}));
    EXPECT_NE(f.tree->GetEditControl(), nullptr);
    f.Type("LINES", VK_RETURN);
    EXPECT_EQ(f.body->GetName().str(), "LINES");
    EXPECT_EQ(f.LastUndo()->GetKind(), UNDO_RENAMEPART);
    EXPECT_EQ(f.LastUndo()->m_list13.GetHead(), f.body);
    EXPECT_EQ(f.LastUndo()->m_list14.GetHead()->GetName().str(), "BODY");
    EXPECT_NE(f.mng->GetPosMng()->Find(CString("LINES"), -1, 0x80), nullptr);
    EXPECT_EQ(f.mng->GetPosMng()->Find(CString("BODY"), -1, 0x80), nullptr);
}

TEST(GroupTree, PastedNamesAreCutToTheLimitOnACharacter) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    // 31 bytes of letters and then double-byte characters: the editor keeps
    // 31 bytes, never half a character.
    const std::string sjis = std::string(31, 'A') + CString::FromUtf8("名前名前").str();
    QApplication::clipboard()->setText(QString::fromStdString(CString(sjis.c_str()).ToUtf8()));
    f.tree->SetFocus();
    f.tree->SelectItem(f.Node("Amount"));
    f.tree->RenameSelected();
    CEdit* edit = f.tree->GetEditControl();
    ASSERT_NE(edit, nullptr);
    edit->SetSel(0, -1);
    edit->Paste();
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text.str(), std::string(31, 'A'));
    f.Type("", VK_ESCAPE);
}

TEST(GroupTree, DeletesAskAndSelectANeighbour) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    // An item: the next one of its partition is selected.
    f.tree->SelectItem(f.Node("Amount"));
    f.tree->DeleteSelected();
    EXPECT_EQ(f.mng->SearchItem("Amount", 1), nullptr);
    EXPECT_EQ(f.pane->GetSelItem(), f.total);
    ASSERT_NE(f.LastUndo(), nullptr);
    EXPECT_EQ(f.LastUndo()->GetKind(), UNDO_GRPTREEDELETE);
    EXPECT_EQ(f.LastUndo()->m_list0.GetHead(), f.amount);
    EXPECT_EQ(f.LastUndo()->m_list6.GetHead(), f.body);
    // The last item of a partition: the partition.
    f.tree->DeleteSelected();
    EXPECT_EQ(f.pane->GetSelGroup(), f.body);
    EXPECT_EQ(f.UndoCount(), 2);

    // A partition: anything but OK keeps it.
    plat::msgseam::PushAnswer(IDCANCEL);
    f.tree->DeleteSelected();
    EXPECT_EQ(f.Messages(), (std::vector<UINT>{2516}));
    EXPECT_EQ(f.mng->SearchGroup(CString("BODY")), f.body);
    EXPECT_EQ(f.pane->GetSelGroup(), f.body);
    // OK deletes it and selects the partition before it.
    plat::msgseam::PushAnswer(IDOK);
    f.tree->DeleteSelected();
    EXPECT_EQ(f.mng->SearchGroup(CString("BODY")), nullptr);
    EXPECT_EQ(f.pane->GetSelGroup(), f.head);
    EXPECT_EQ(f.tree->FindNodeByName("BODY"), nullptr);
}

TEST(GroupTree, PartitionsShowAndHideByEditMode) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    // HEAD is of kind 1, BODY of kind 0.
    struct Case {
        int mode;
        bool head, body;
    };
    for (Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        f.mng->SetEditMode(c.mode);
        EXPECT_EQ(f.tree->CanToggleGroupDisp(f.head) != 0, c.head) << c.mode;
        EXPECT_EQ(f.tree->CanToggleGroupDisp(f.body) != 0, c.body) << c.mode;
    }
    f.mng->SetEditMode(0);
    // A shown partition is hidden (its node no longer bold) and shown again.
    f.tree->SelectItem(f.Node("BODY"));
    f.tree->ToggleGroupDisp();
    EXPECT_EQ(f.mng->GetPosMng()->Find(CString("BODY"), -1, 0x80), nullptr);
    EXPECT_EQ(f.tree->GetItemState(f.Node("BODY"), TVIS_BOLD) & TVIS_BOLD, 0u);
    f.tree->SelectItem(f.Node("BODY"));
    f.tree->ToggleGroupDisp();
    EXPECT_NE(f.mng->GetPosMng()->Find(CString("BODY"), -1, 0x80), nullptr);
    EXPECT_NE(f.tree->GetItemState(f.Node("BODY"), TVIS_BOLD) & TVIS_BOLD, 0u);
}

TEST(GroupTree, DoubleClickSelectsTheItemInTheFormView) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    f.body->SetTreeExpand(1);
    f.tree->Fill();
    auto doubleClick = [&](const char* name) {
        CRect rect;
        ASSERT_TRUE(f.tree->GetItemRect(f.Node(name), &rect, TRUE));
        const CPoint at = rect.CenterPoint();
        f.tree->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    };
    // In preview mode nothing is selected.
    f.mng->SetEditMode(3);
    doubleClick("Amount");
    EXPECT_TRUE(f.mng->GetSelectList().IsEmpty());
    f.mng->SetEditMode(0);
    doubleClick("Amount");
    EXPECT_NE(f.mng->GetSelectList().Find(f.amount), nullptr);
}

TEST(GroupTree, ARecordKeepsItsLastMember) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    CMedItem* record = f.mng->CreateItem(MEDKIND_REC, RECTYPE_GROUP, 0);
    record->SetItemName("Rec");
    f.mng->AddMedItem(record, nullptr, nullptr);
    CMedItem* other = f.mng->CreateItem(MEDKIND_REC, RECTYPE_GROUP, 0);
    other->SetItemName("Other");
    f.mng->AddMedItem(other, nullptr, nullptr);
    f.amount->SetParent(record);
    f.total->SetParent(record);
    f.tree->Fill();
    f.tree->SelectItem(f.Node("Total"));
    f.tree->DeleteSelected();
    EXPECT_EQ(f.mng->SearchItem("Total", 1), nullptr);
    // Another record group does not stand in for a member of this record.
    f.tree->SelectItem(f.Node("Amount"));
    f.tree->DeleteSelected();
    EXPECT_EQ(f.Messages(), (std::vector<UINT>{1701}));
    EXPECT_EQ(f.mng->SearchItem("Amount", 1), f.amount);
    EXPECT_EQ(f.pane->GetSelItem(), f.amount);
    EXPECT_EQ(f.UndoCount(), 1);
}

TEST(GroupTree, PartitionsReorderByDragAndEveryDragEnds) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    f.tree->SetFocus();
    // Onto its own node: nothing changes, no undo step.
    f.Drag(f.Node("BODY"), f.Node("BODY"));
    EXPECT_EQ(f.Partitions(), (std::vector<std::string>{"HEAD", "BODY"}));
    EXPECT_EQ(f.UndoCount(), 0);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    EXPECT_EQ(::GetCapture(), nullptr);
    // Onto the root: to the head of the list, one step of kind 47.
    f.Drag(f.Node("BODY"), f.tree->GetRootItem());
    EXPECT_EQ(f.Partitions(), (std::vector<std::string>{"BODY", "HEAD"}));
    ASSERT_NE(f.LastUndo(), nullptr);
    EXPECT_EQ(f.LastUndo()->GetKind(), UNDO_MOVEPART);
    EXPECT_EQ(f.LastUndo()->m_list13.GetHead(), f.body);
    EXPECT_EQ(f.LastUndo()->m_list15.GetHead(), f.head);
    EXPECT_EQ(f.LastUndo()->m_list16.GetHead(), nullptr);
    EXPECT_EQ(f.pane->GetSelGroup(), f.body);
    EXPECT_EQ(::GetCapture(), nullptr);
    // Onto another partition: after it.
    f.Drag(f.Node("BODY"), f.Node("HEAD"));
    EXPECT_EQ(f.Partitions(), (std::vector<std::string>{"HEAD", "BODY"}));
    EXPECT_EQ(f.LastUndo()->m_list16.GetHead(), f.head);
    EXPECT_EQ(f.UndoCount(), 2);
    // Esc and the right button cancel without a change.
    f.Drag(f.Node("BODY"), f.tree->GetRootItem(), false);
    EXPECT_EQ(f.tree->m_bDragging, 1);
    f.tree->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    EXPECT_EQ(f.tree->m_pDragImage, nullptr);
    f.Drag(f.Node("BODY"), f.tree->GetRootItem(), false);
    f.tree->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, 0);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    EXPECT_EQ(f.tree->m_bRClickMenu, 0);
    EXPECT_EQ(f.Partitions(), (std::vector<std::string>{"HEAD", "BODY"}));
    EXPECT_EQ(::GetCapture(), nullptr);
    // In preview mode a partition is not dragged; nor is an item of a form
    // without classes.
    f.mng->SetEditMode(3);
    f.Drag(f.Node("BODY"), f.tree->GetRootItem(), false);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    f.mng->SetEditMode(1);
    f.Drag(f.Node("Amount"), f.tree->GetRootItem(), false);
    EXPECT_EQ(f.tree->m_bDragging, 0);
}

TEST(GroupTree, ItemsMoveBetweenClasses) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    f.mng->SetFormatType(2);
    f.title->SetGrpCRSS(1, 0);
    f.caption->SetGrpCRSS(3, 0);
    f.head->SetTreeExpand(1);
    f.tree->m_bClassExpanded[0] = f.tree->m_bClassExpanded[2] = 1;
    f.tree->Fill();
    HTREEITEM headNode = f.tree->FindGroupNode(f.head);
    HTREEITEM class1 = f.tree->GetChildItem(headNode);
    // The caption dropped on the title: the title's class.
    f.Drag(f.tree->FindItemNode(f.caption), f.tree->FindItemNode(f.title));
    EXPECT_EQ(f.caption->GetGrpcrssID(), 1);
    ASSERT_NE(f.LastUndo(), nullptr);
    EXPECT_EQ(f.LastUndo()->GetKind(), UNDO_GRPTREEMOVE);
    EXPECT_EQ(f.LastUndo()->m_list0.GetHead(), f.caption);
    EXPECT_EQ(f.LastUndo()->m_list2.GetHead()->GetGrpcrssID(), 3);
    EXPECT_EQ(f.pane->GetSelItem(), f.caption);
    // Dropped on its own class or on a partition: nothing.
    class1 = f.tree->GetChildItem(f.tree->FindGroupNode(f.head));
    f.Drag(f.tree->FindItemNode(f.caption), class1);
    f.Drag(f.tree->FindItemNode(f.caption), f.tree->FindGroupNode(f.body));
    EXPECT_EQ(f.UndoCount(), 1);
    EXPECT_EQ(::GetCapture(), nullptr);
}

}  // namespace

// Menu 132 opens on the selected node by the context-menu key and by
// Shift+F10, and its choice reaches the tree through the pane.
TEST(GroupTree, ContextMenuByKeyRunsItsCommand) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    if (CFrameWnd* frame = f.pane->GetParentFrame()) frame->SetActiveView(f.pane);
    f.tree->SetFocus();
    std::vector<plat::wnd::PopupMenu::Item> seen;
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& p) {
        seen = p.items;
        return 32815u;  // the literal switch
    });
    const bool shown = f.tree->m_bShowLiteral != 0;
    for (bool shiftF10 : {false, true}) {
        seen.clear();
        f.tree->SelectItem(f.Node("BODY"));
        if (shiftF10) {
            plat::wnd::InjectKeyStroke(VK_F10, true, false, f.tree->m_hWnd);
        } else {
            f.tree->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(f.tree->m_hWnd), 0);
        }
        plat::wnd::PumpMessages();
        ASSERT_EQ(seen.size(), 7u) << shiftF10;  // separators are not listed
        const UINT ids[] = {32807, 32812, 32814, 32815, 32903, 32904, 32816};
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(seen[i].id, ids[i]) << i;
        EXPECT_EQ(f.tree->m_bShowLiteral != 0, shiftF10 ? shown : !shown) << shiftF10;
    }
    plat::wnd::SetPopupMenuScript(nullptr);
}

// While a drag rests in the band of the tree's bottom row, the tree's
// timer scrolls it a row at a time; out of the band the timer stops.
TEST(GroupTree, DragScrollsInTheBandByItsTimer) {
    Tree f;
    ASSERT_NE(f.pane, nullptr);
    f.head->SetTreeExpand(1);
    f.body->SetTreeExpand(1);
    f.pane->SetWindowPos(nullptr, 0, 0, 200, 90, SWP_NOMOVE | SWP_NOZORDER);
    f.pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 90));
    f.tree->Fill();
    f.tree->SetFocus();
    f.Drag(f.Node("HEAD"), f.Node("HEAD"), false);
    ASSERT_EQ(f.tree->m_bDragging, 1);
    CRect client;
    f.tree->GetClientRect(&client);
    const HTREEITEM top = f.tree->GetFirstVisibleItem();
    f.tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, client.bottom - 2));
    EXPECT_EQ(f.tree->m_nTimer, 1u);
    const HTREEITEM first = f.tree->GetFirstVisibleItem();
    EXPECT_NE(first, top);
    // The queue's timer steps on while the pointer rests there.
    for (int i = 0; i < 40 && f.tree->GetFirstVisibleItem() == first; ++i) {
        ::Sleep(25);
        plat::wnd::PumpMessages();
    }
    EXPECT_NE(f.tree->GetFirstVisibleItem(), first);
    f.tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, client.Height() / 2));
    EXPECT_EQ(f.tree->m_nTimer, 0u);
    f.tree->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    EXPECT_EQ(f.Partitions(), (std::vector<std::string>{"HEAD", "BODY"}));
}
