// The record tree in a running designer's form window: its nodes for list
// and card forms and for a form built by records, tooltips, renames through
// the label editor, deletes and their refusals, levels, inserts and break
// information, each change one undo step with its lists.
#include <algorithm>

#include "dlgbreak.h"
#include "dlgres.h"
#include "goldenimage.h"
#include "kladetreeview.h"
#include "medrecord.h"
#include "plat/menu.h"
#include "plat/msgseam.h"
#include "reclevel.h"
#include "undomng.h"
#include "viewfixture.h"

namespace {

struct RecordForm : viewtest::ViewForm {
    CKladeTreeView* pane = nullptr;
    CRecordTree* tree = nullptr;
    CMedItemRec* group = nullptr;
    CMedItemRec* recA = nullptr;
    CMedItemRec* recB = nullptr;

    RecordForm() {
        if (doc == nullptr) return;
        for (POSITION at = doc->GetFirstViewPosition(); at && !pane;)
            pane = dynamic_cast<CKladeTreeView*>(doc->GetNextView(at));
        if (pane == nullptr) return;
        tree = &pane->m_recordTree;
        Build();
        // After the output items: a group of two record-only items, the
        // second repeated three times.
        group = Record("Grp", RECTYPE_GROUP, 1, nullptr);
        group->SetTreeExpand(1);
        recA = Record("RecA", 0, 2, group);
        recB = Record("RecB", 0, 2, group);
        recB->SetRepflag(1);
        recB->SetRepcnt(3);
        pane->SetActiveCtrl(IDC_RECORDTREE, TRUE);
        tree->Fill();
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
    }
    ~RecordForm() {
        plat::msgseam::ClearDialogScripts();
        plat::msgseam::Clear();
    }
    CMedItemRec* Record(const char* name, BYTE rectype, int level, CMedItem* parent) {
        auto* item = new CMedItemRec(rectype);
        item->SetItemName(name);
        item->SetLevel(static_cast<BYTE>(level));
        item->SetParent(parent);
        item->SetLength(4);
        EXPECT_NE(mng->InsertMedItemListAfter(item, nullptr, 1), MEDINSERT_REFUSED) << name;
        return item;
    }
    // Every node below the root, depth first: "parent/text image bold expanded".
    std::vector<std::string> Nodes() {
        std::vector<std::string> out;
        Walk(tree->GetChildItem(tree->GetRootItem()), out);
        return out;
    }
    void Walk(HTREEITEM node, std::vector<std::string>& out) {
        for (; node != nullptr; node = tree->GetNextSiblingItem(node)) {
            int image = -1, selected = -1;
            tree->GetItemImage(node, image, selected);
            int number = -1;
            for (int i = 0; i < 27; ++i)
                if (tree->m_nImage[i] == image && number < 0 && i != 12 && i != 13) number = i;
            HTREEITEM parent = tree->GetParentItem(node);
            out.push_back(tree->GetItemText(parent).str() + "/" + tree->GetItemText(node).str() + " " +
                          std::to_string(number) + (tree->GetItemState(node, TVIS_BOLD) ? " bold" : "") +
                          (tree->GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED ? " open" : ""));
            Walk(tree->GetChildItem(node), out);
        }
    }
    void Select(const char* name) {
        HTREEITEM node = tree->FindNode(name);
        ASSERT_NE(node, nullptr) << name;
        tree->SelectItem(node);
        ASSERT_EQ(pane->GetSelItem(), mng->SearchItem(name, 1));
    }
    // Ends a label edit of the node with a text, as the editor reports it.
    void EndEdit(const char* name, const char* text) {
        NMTVDISPINFO info{};
        info.hdr.hwndFrom = tree->m_hWnd;
        info.hdr.idFrom = IDC_RECORDTREE;
        info.hdr.code = TVN_ENDLABELEDIT;
        info.item.hItem = tree->FindNode(name);
        std::string copy = text;
        info.item.pszText = copy.data();
        pane->SendMessage(WM_NOTIFY, IDC_RECORDTREE, reinterpret_cast<LPARAM>(&info));
    }
    int Steps() { return doc->GetUndoMng()->m_UndoList.GetCount(); }
    CUndoRecord* Last() { return static_cast<CUndoRecord*>(doc->GetUndoMng()->m_UndoList.GetTail()); }
    std::vector<UINT> Messages() {
        std::vector<UINT> out;
        for (const auto& m : plat::msgseam::Recorded()) out.push_back(m.number);
        return out;
    }
};

TEST(RecordTree, NodesFollowTheRecordForEveryFormatType) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    const std::string form = f.doc->GetFormName().str();
    // Literals are not shown; a group opens as its flag says; a repeated
    // item is bold.
    const std::vector<std::string> expected = {form + "/Total 4",    form + "/Amount 4", form + "/Title 5",
                                               form + "/Grp 1 open", "Grp/RecA 2",       "Grp/RecB 2 bold"};
    for (int type : {0, 2, 5}) {
        f.mng->SetFormatType(type);
        f.tree->Fill();
        EXPECT_EQ(f.Nodes(), expected) << type;
    }
    EXPECT_NE(f.tree->GetItemState(f.tree->GetRootItem(), TVIS_BOLD), 0u);

    // Collapsing the group and the root survives a refill.
    for (HTREEITEM node : {f.tree->FindNode("Grp"), f.tree->GetRootItem()}) {
        NMTREEVIEW note{};
        note.hdr.hwndFrom = f.tree->m_hWnd;
        note.hdr.code = TVN_ITEMEXPANDED;
        note.itemNew.hItem = node;
        f.pane->SendMessage(WM_NOTIFY, IDC_RECORDTREE, reinterpret_cast<LPARAM>(&note));
    }
    EXPECT_EQ(f.group->GetTreeExpand(), 0);
    EXPECT_EQ(f.tree->m_bRootExpanded, 0);
    f.tree->Fill();
    EXPECT_EQ(f.tree->GetItemState(f.tree->FindNode("Grp"), TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    f.tree->m_bRootExpanded = 1;

    // Built by records: record items show their record kind in grey, and the
    // tooltip tells length and decimals.
    f.mng->GetMngScript()->SetCrtbyRec(1);
    f.recA->SetRecItmKind(2);
    f.recA->SetDecimal(1);
    f.recB->SetRecItmKind(22);
    f.recB->SetRecSelectInfo("Y,N");
    f.tree->Fill();
    auto sjis = [](const char* utf8) { return CString::FromUtf8(utf8).str(); };
    EXPECT_EQ(f.Nodes()[4], "Grp/RecA 19");
    EXPECT_EQ(f.Nodes()[5], "Grp/RecB 26 bold");
    const std::string tip = f.tree->GetTipText(f.recA).str();
    EXPECT_EQ(tip.rfind(MyLoadString(466), 0), 0u) << tip;
    EXPECT_NE(tip.find(std::string(MyLoadString(690)) + "1  "), std::string::npos) << tip;
    EXPECT_NE(f.tree->GetTipText(f.recB).str().find(sjis("Y,N")), std::string::npos);
    f.recA->SetRecItmKind(0);
    f.tree->Fill();
    EXPECT_EQ(f.Nodes()[4], "Grp/RecA 2");
    f.mng->GetMngScript()->SetCrtbyRec(0);

    // The selection reaches the pane; the root selects nothing.
    f.Select("RecB");
    f.tree->SelectItem(f.tree->GetRootItem());
    EXPECT_EQ(f.pane->GetSelItem(), nullptr);
}

TEST(RecordTree, RenamesAreOneUndoStepAndRefusalsChangeNothing) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    const int steps = f.Steps();
    // The same text, an empty one and a name in use change nothing.
    f.EndEdit("RecA", "RecA");
    f.EndEdit("RecA", "");
    f.EndEdit("RecA", "Amount");
    EXPECT_EQ(f.Messages(), std::vector<UINT>{2507});
    // Pasted text longer than a name, or with a line end, is refused by the
    // naming rules; each refusal reopens the editor on the node.
    for (const char* bad : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "Rec\nA"}) {
        plat::msgseam::Clear();
        f.EndEdit("RecA", bad);
        EXPECT_EQ(f.Messages().size(), 1u) << bad;
        EXPECT_NE(f.tree->GetEditControl(), nullptr) << bad;
        f.tree->EndEditLabelNow(TRUE);
    }
    EXPECT_EQ(f.Steps(), steps);
    EXPECT_EQ(f.recA->GetItemName().str(), "RecA");
    f.EndEdit("RecA", "Field");
    EXPECT_EQ(f.recA->GetItemName().str(), "Field");
    ASSERT_EQ(f.Steps(), steps + 1);
    EXPECT_EQ(f.Last()->GetKind(), 10);
    ASSERT_EQ(f.Last()->m_list0.GetCount(), 1);
    EXPECT_EQ(f.Last()->m_list0.GetHead(), f.recA);
    EXPECT_EQ(f.Last()->m_list2.GetHead()->GetItemName().str(), "RecA");
    EXPECT_NE(f.tree->FindNode("Field"), nullptr);
    EXPECT_EQ(f.pane->m_bRecordFilled, 1);
    f.doc->UndoRedo(FALSE);
    EXPECT_EQ(f.recA->GetItemName().str(), "RecA");
}

TEST(RecordTree, DeletesKeepEveryGroupAMember) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    const int steps = f.Steps();
    // RecA goes; RecB, now the group's only member, is refused with 1960.
    f.Select("RecA");
    f.tree->OnDelete();
    ASSERT_EQ(f.Steps(), steps + 1);
    EXPECT_EQ(f.Last()->GetKind(), 45);
    EXPECT_EQ(f.Last()->m_list1.GetHead(), f.recA);
    EXPECT_EQ(f.mng->SearchItem("RecA", 1), nullptr);
    EXPECT_EQ(f.tree->FindNode("RecA"), nullptr);
    EXPECT_EQ(f.pane->GetSelItem(), f.recB);  // the next item is selected
    f.tree->OnDelete();
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1960});
    EXPECT_EQ(f.Steps(), steps + 1);
    // The group itself may go: its member moves up with the group's level.
    f.Select("Grp");
    f.tree->OnDelete();
    ASSERT_EQ(f.Steps(), steps + 2);
    EXPECT_EQ(f.Last()->m_list0.GetHead(), f.recB);
    EXPECT_EQ(f.Last()->m_list2.GetHead()->GetLevel(), 2);
    EXPECT_EQ(f.recB->GetParent(), nullptr);
    EXPECT_EQ(f.recB->GetLevel(), 1);
    EXPECT_EQ(f.Nodes().back(), f.doc->GetFormName().str() + "/RecB 2 bold");

    // An output item leaves its partition, and the undo puts it back there.
    CMedItem* amount = f.mng->SearchItem("Amount", 1);
    f.Select("Amount");
    f.tree->OnDelete();
    ASSERT_EQ(f.Steps(), steps + 3);
    EXPECT_EQ(f.Last()->m_list6.GetHead(), f.body);
    EXPECT_EQ(f.mng->SearchGroup(amount), nullptr);
    f.doc->UndoRedo(FALSE);
    EXPECT_EQ(f.mng->SearchGroup(amount), f.body);
    EXPECT_NE(f.tree->FindNode("Amount"), nullptr);
}

TEST(RecordTree, LevelsInsertsAndBreaksAreUndoSteps) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    const int steps = f.Steps();
    // The level dialog changes every member of the group together.
    plat::msgseam::SetDialogScript(IDD_REC_LEVEL, [](plat::msgseam::ModalDialog& d) {
        d.SetText(IDC_LEVEL_EDIT, "5");
        d.PressButton(IDOK);
    });
    f.Select("RecA");
    f.tree->OnLevel();
    EXPECT_EQ(f.recA->GetLevel(), 5);
    EXPECT_EQ(f.recB->GetLevel(), 5);
    ASSERT_EQ(f.Steps(), steps + 1);
    EXPECT_EQ(f.Last()->GetKind(), 42);
    EXPECT_EQ(f.Last()->m_list0.GetCount(), 2);
    EXPECT_EQ(f.Last()->m_list2.GetHead()->GetLevel(), 2);

    // A record-only item after the selection, at its level in its group.
    f.tree->OnInsertRecordOnly();
    ASSERT_EQ(f.Steps(), steps + 2);
    EXPECT_EQ(f.Last()->GetKind(), 43);
    CMedItem* added = f.Last()->m_list0.GetHead();
    EXPECT_EQ(added->GetParent(), f.group);
    EXPECT_EQ(added->GetLevel(), 5);
    EXPECT_EQ(f.Last()->m_list4.GetHead(), f.recA);
    EXPECT_EQ(f.pane->GetSelItem(), added);

    // A group around a repeated item is refused; around RecA it takes its
    // place and level, and RecA goes one down.
    f.Select("RecB");
    f.tree->OnInsertGroup();
    EXPECT_EQ(f.Messages(), std::vector<UINT>{7010});
    f.Select("RecA");
    f.tree->OnInsertGroup();
    ASSERT_EQ(f.Steps(), steps + 3);
    EXPECT_EQ(f.Last()->GetKind(), 44);
    CMedItem* made = f.Last()->m_list1.GetHead();
    EXPECT_EQ(made->GetRectype(), RECTYPE_GROUP);
    EXPECT_EQ(made->GetParent(), f.group);
    EXPECT_EQ(made->GetLevel(), 5);
    EXPECT_EQ(f.recA->GetParent(), made);
    EXPECT_EQ(f.recA->GetLevel(), 6);

    // Break information: applied with its undo record, copies in list 12.
    plat::msgseam::SetDialogScript(IDD_BREAKINFO, [](plat::msgseam::ModalDialog& d) {
        d.SetCheck(IDC_BRK_BREAK, BST_CHECKED);
        d.PressButton(IDOK);
    });
    f.Select("RecB");
    f.tree->OnBreakInfo();
    EXPECT_EQ(f.recB->IsBreak(), 1);
    ASSERT_EQ(f.Steps(), steps + 4);
    EXPECT_EQ(f.Last()->GetKind(), 52);
    EXPECT_EQ(f.Last()->m_list11.GetHead(), f.recB);
    EXPECT_EQ(f.Last()->m_list12.GetHead()->IsBreak(), 0);
    // Cancelled, nothing changes.
    plat::msgseam::RemoveDialogScript(IDD_BREAKINFO);
    f.tree->OnBreakInfo();
    EXPECT_EQ(f.Steps(), steps + 4);
}

// The item-list order of the record items, by name.
std::vector<std::string> Order(CManageMedItm* mng) {
    std::vector<std::string> out;
    for (POSITION pos = mng->GetItemList().GetHeadPosition(); pos != nullptr;) {
        CMedItem* item = mng->GetItemList().GetNext(pos);
        if ((item->GetType() >> 4) != 4 && (item->GetType() >> 4) != 6)
            out.push_back(item->GetItemName().str() + ":" + std::to_string(item->GetLevel()));
    }
    return out;
}

TEST(RecordTree, MovesFollowTheDropAndRefusalsPutAllBack) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    const int steps = f.Steps();
    auto move = [&](const char* from, const char* to, BOOL inside) {
        f.tree->m_hDragItem = f.tree->FindNode(from);
        f.tree->m_hDropItem = to != nullptr ? f.tree->FindNode(to) : f.tree->GetRootItem();
        plat::msgseam::Clear();
        return f.tree->MoveRecord(inside);
    };
    // A repeated group with one row; an item with a break may not go below
    // it (1961), and the refusal, found after the records were taken out,
    // puts them back as they were.
    CMedItemRec* repeated = f.Record("Rep", RECTYPE_GROUP, 1, nullptr);
    f.Record("Row", 0, 2, repeated);
    repeated->SetRepflag(1);
    f.recA->SetBreak(1);
    f.tree->Fill();
    const std::vector<std::string> start = Order(f.mng);
    EXPECT_EQ(move("RecA", "Rep", TRUE), 0);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1961});
    EXPECT_EQ(Order(f.mng), start);
    EXPECT_EQ(f.recA->GetParent(), f.group);
    EXPECT_EQ(f.recA->IsBreak(), 1);
    f.recA->SetBreak(0);
    // A repeated item into a group or beside a member: 7010.
    EXPECT_EQ(move("RecB", "RecA", TRUE), 0);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{7010});
    // The group dropped on its own member is refused without a message.
    EXPECT_EQ(move("Grp", "RecA", TRUE), 0);
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(Order(f.mng), start);
    EXPECT_EQ(f.Steps(), steps);

    // RecA to the root: the head of the record at the first item's level.
    const int headLevel = f.mng->GetItemList().GetHead()->GetLevel();
    ASSERT_EQ(move("RecA", nullptr, TRUE), 1);
    EXPECT_EQ(f.mng->GetItemList().GetHead(), f.recA);
    EXPECT_EQ(f.recA->GetParent(), nullptr);
    EXPECT_EQ(f.recA->GetLevel(), headLevel);
    ASSERT_EQ(f.Steps(), steps + 1);
    EXPECT_EQ(f.Last()->GetKind(), 46);
    EXPECT_EQ(f.Last()->m_list0.GetHead(), f.recA);
    EXPECT_EQ(f.Last()->m_list2.GetHead()->GetParent(), f.group);
    EXPECT_TRUE(f.Last()->m_list5.IsEmpty());
    EXPECT_EQ(f.pane->GetSelItem(), f.recA);
    // RecB, now the group's only member, cannot leave it: 1960.
    EXPECT_EQ(move("RecB", "Total", TRUE), 0);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1960});
    // Back into the group by the left button: before its first member, at
    // that member's level; the undo puts it back at the head.
    ASSERT_EQ(move("RecA", "Grp", TRUE), 1);
    EXPECT_EQ(Order(f.mng), start);
    EXPECT_EQ(f.recA->GetParent(), f.group);
    EXPECT_EQ(f.recA->GetLevel(), 2);
    f.doc->UndoRedo(FALSE);
    EXPECT_EQ(f.mng->GetItemList().GetHead(), f.recA);
    EXPECT_EQ(f.recA->GetParent(), nullptr);
    EXPECT_EQ(f.recA->GetLevel(), 1);
    EXPECT_EQ(f.doc->GetUndoMng()->m_RedoList.GetCount(), 1);
    f.doc->UndoRedo(TRUE);
    EXPECT_EQ(f.recA->GetParent(), f.group);
    EXPECT_EQ(Order(f.mng), start);
    // By the right button on the group: after its last member, beside it.
    ASSERT_EQ(move("RecA", "Grp", FALSE), 1);
    const std::vector<std::string> order = Order(f.mng);
    auto after = std::find(order.begin(), order.end(), "RecB:2");
    ASSERT_NE(after, order.end());
    EXPECT_EQ(*(after + 1), "RecA:1");
    EXPECT_EQ(f.recA->GetParent(), nullptr);
    EXPECT_EQ(f.Last()->m_list5.GetHead(), f.recB);
}

TEST(RecordTree, DragsEndOnEveryButtonAndEscape) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    HTREEITEM recA = f.tree->FindNode("RecA");
    // In preview no drag starts; the root is never dragged.
    f.mng->SetEditMode(3);
    EXPECT_EQ(f.tree->StartDrag(recA), 1);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    f.mng->SetEditMode(1);
    EXPECT_EQ(f.tree->StartDrag(f.tree->GetRootItem()), 0);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    // Escape, a right press and a middle release end a drag and move nothing.
    const std::vector<std::string> start = Order(f.mng);
    for (UINT end : {UINT(WM_KEYDOWN), UINT(WM_RBUTTONDOWN), UINT(WM_MBUTTONUP)}) {
        ASSERT_EQ(f.tree->StartDrag(recA), 0);
        EXPECT_EQ(f.tree->m_bDragging, 1);
        EXPECT_NE(f.tree->m_pDragImage, nullptr);
        f.tree->m_hDropItem = f.tree->GetRootItem();
        f.tree->SendMessage(end, end == WM_KEYDOWN ? VK_ESCAPE : 0, 0);
        EXPECT_EQ(f.tree->m_bDragging, 0) << end;
        EXPECT_EQ(f.tree->m_pDragImage, nullptr) << end;
        EXPECT_EQ(::GetCapture(), nullptr) << end;
        recA = f.tree->FindNode("RecA");
    }
    EXPECT_EQ(f.tree->m_bMenuOnRClick, 0);
    EXPECT_EQ(Order(f.mng), start);
    // A left release on the root moves the record there.
    ASSERT_EQ(f.tree->StartDrag(recA), 0);
    f.tree->m_hDropItem = f.tree->GetRootItem();
    f.tree->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(f.mng->GetItemList().GetHead(), f.recA);
    EXPECT_EQ(f.tree->m_bDragging, 0);
}

// The context menu opened by its key on the tree, the command chosen in it;
// the items it offered.
std::vector<plat::wnd::PopupMenu::Item> ChooseByKey(RecordForm& f, UINT command) {
    std::vector<plat::wnd::PopupMenu::Item> seen;
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& p) {
        seen = p.items;
        return command;
    });
    MSG msg{};
    msg.hwnd = f.tree->m_hWnd;
    msg.message = WM_CONTEXTMENU;
    EXPECT_TRUE(f.tree->PreTranslateMessage(&msg));
    plat::wnd::PumpMessages();
    plat::wnd::SetPopupMenuScript(nullptr);
    return seen;
}

TEST(RecordTree, ContextMenuByKeyRunsItsCommandOnTheSelection) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    if (CFrameWnd* frame = f.pane->GetParentFrame()) frame->SetActiveView(f.pane);
    f.Select("RecA");
    const std::vector<plat::wnd::PopupMenu::Item> seen = ChooseByKey(f, 32807);
    ASSERT_EQ(seen.size(), 7u);  // separators are not listed
    EXPECT_EQ(seen[0].id, 32807u);
    EXPECT_EQ(seen[5].id, 32934u);
    EXPECT_EQ(seen[6].id, 32893u);
    EXPECT_EQ(seen[0].state & MF_GRAYED, 0u);
    EXPECT_NE(seen[6].state & MF_GRAYED, 0u);  // breaks belong to list forms
    // The chosen delete reached the tree through the pane.
    EXPECT_EQ(f.mng->SearchItem("RecA", 1), nullptr);
    // While a label is edited the key opens no menu.
    f.Select("RecB");
    ASSERT_NE(f.tree->EditLabel(f.tree->GetSelectedItem()), nullptr);
    MSG msg{};
    msg.hwnd = f.tree->m_hWnd;
    msg.message = WM_CONTEXTMENU;
    EXPECT_FALSE(f.tree->PreTranslateMessage(&msg));
    f.tree->EndEditLabelNow(TRUE);
}

// The break settings of a list form's item are chosen from the context
// menu: their dialog opens on the selected item and its answer is stored.
TEST(RecordTree, BreakSettingsAreChosenFromTheMenu) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    if (CFrameWnd* frame = f.pane->GetParentFrame()) frame->SetActiveView(f.pane);
    f.mng->SetFormatType(5);
    tagmedConst& constants = f.mng->GetMedConstMng()->GetMedConst();
    constants.SetByte(MEDCONST_FLAG36, constants.Byte(MEDCONST_FLAG36) | MEDC36_CLASSIF);
    f.Select("RecA");
    plat::msgseam::SetDialogScript(IDD_BREAKINFO, [](plat::msgseam::ModalDialog& d) {
        d.SetCheck(IDC_BRK_BREAK, BST_CHECKED);
        d.PressButton(IDOK);
    });
    const std::vector<plat::wnd::PopupMenu::Item> seen = ChooseByKey(f, 32893);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[6].state & MF_GRAYED, 0u);
    EXPECT_EQ(f.recA->IsBreak(), 1);
    EXPECT_EQ(f.recA->GetBreakCtrl(), BREAK_PAGE);
}

TEST(RecordTree, LooksAsDrawn) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    f.pane->SetWindowPos(nullptr, 0, 0, 200, 260, SWP_NOMOVE | SWP_NOZORDER);
    f.pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 260));
    f.tree->Fill();
    f.tree->SelectItem(f.tree->FindNode("RecA"));
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("record_tree", plat::wnd::GrabWindow(f.tree->m_hWnd));
    // Built by records: the record kinds' grey icons.
    f.mng->GetMngScript()->SetCrtbyRec(1);
    f.recA->SetRecItmKind(2);
    f.recB->SetRecItmKind(4);
    f.recB->SetRecTextBox(1);
    f.tree->Fill();
    f.tree->SelectItem(f.tree->FindNode("Grp"));
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("record_tree_byrecord", plat::wnd::GrabWindow(f.tree->m_hWnd));
    f.mng->GetMngScript()->SetCrtbyRec(0);
}

}  // namespace

// While a record drag rests in the band of the bottom row the tree's timer
// scrolls it; out of the band the timer stops and Esc moves nothing.
TEST(RecordTree, DragScrollsInTheBandByItsTimer) {
    RecordForm f;
    ASSERT_NE(f.tree, nullptr);
    f.pane->SetWindowPos(nullptr, 0, 0, 200, 90, SWP_NOMOVE | SWP_NOZORDER);
    f.pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 90));
    f.tree->Fill();
    f.tree->SetFocus();
    const std::vector<std::string> start = Order(f.mng);
    ASSERT_EQ(f.tree->StartDrag(f.tree->FindNode("Title")), 0);
    ASSERT_EQ(f.tree->m_bDragging, 1);
    CRect client;
    f.tree->GetClientRect(&client);
    const HTREEITEM top = f.tree->GetFirstVisibleItem();
    // Over a row, then into the band below it.
    f.tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, client.Height() / 2));
    f.tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, client.bottom - 2));
    EXPECT_EQ(f.tree->m_nTimer, 1u);
    const HTREEITEM first = f.tree->GetFirstVisibleItem();
    EXPECT_NE(first, top);
    for (int i = 0; i < 40 && f.tree->GetFirstVisibleItem() == first; ++i) {
        ::Sleep(25);
        plat::wnd::PumpMessages();
    }
    EXPECT_NE(f.tree->GetFirstVisibleItem(), first);
    f.tree->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, client.Height() / 2));
    EXPECT_EQ(f.tree->m_nTimer, 0u);
    f.tree->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(f.tree->m_bDragging, 0);
    EXPECT_EQ(Order(f.mng), start);
}
