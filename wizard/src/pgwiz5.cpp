// The item assignment page: the groups of the new form with their items in
// a tree, the free items in a list. The assignment itself lives in the
// wizard state (each group's item list and each item's assigned mark); the
// tree and the list are views of it, rebuilt on activation when the form
// type, the file choice, the file or the groups changed since the last visit.
// Tree nodes are resolved through their item data, never through their text,
// so that items of the same name never stand for each other.
#include <algorithm>

#include "cmnmessage.h"
#include "mngwizitem.h"
#include "wizpages.h"
#include "wizres.h"
#include "wizstrings.h"

// The page works in two modes, told apart by Record(): catalogue items are shown by category and
// go where the user puts them, while records from a file are kept in record-number order within
// their group. Drops, double clicks and the Add button meet in AddRowToNode, which hands over to
// AddCatalogue or AddRecord; RemoveNode is the way back, and TreeMove carries an item between
// groups. Each of these has to change the group's item list, the tree and, where an item enters or
// leaves it, the free list in one go. OnSetActive compares the state with what was seen before to
// decide on a rebuild, and Next and Back note the file path for that comparison.
IMPLEMENT_DYNAMIC(CPpgWiz5, CWizPage)

using qivwizard::WizString;

namespace {

// The most items a group may take in catalogue mode, tested through m_nLimit by AddCatalogue and
// TreeMove.
constexpr int kLimit = 100;
constexpr UINT kTreeItemMask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;

// Rows out of range, including the -1 of SelectedRow and RowOf, give null, so callers can pass a
// search result on unchecked.
CWizItem* RowItem(const CListCtrl& list, int row) {
    return row >= 0 && row < list.GetItemCount() ? reinterpret_cast<CWizItem*>(list.GetItemData(row))
                                                 : nullptr;
}

// Compares item pointers, not names, and gives -1 for an item that is not shown.
int RowOf(const CListCtrl& list, const CWizItem* item) {
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (RowItem(list, row) == item) return row;
    return -1;
}

int SelectedRow(const CListCtrl& list) {
    POSITION pos = list.GetFirstSelectedItemPosition();
    return pos != nullptr ? list.GetNextSelectedItem(pos) : -1;
}

// Null for an item that is not a record; callers use this as their type test.
const CWizItemRec* AsRecord(const CWizItem* item) { return dynamic_cast<const CWizItemRec*>(item); }

// The four columns start a quarter of the list wide each; the names, with
// their pictures, take more when they need it, at most half the list, so
// that a name of a few letters can be read (the list scrolls sideways to
// the other columns).
void FitNameColumn(CListCtrl& list) {
    CRect client;
    list.GetClientRect(&client);
    const int quarter = client.Width() / 4;
    // This width fits both the header and the longest name; it is read back below and then
    // limited.
    list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    const int wanted = list.GetColumnWidth(0);
    // In a list 400 wide the limits are 100 and 200: a wanted width of 60 becomes 100, 150 stays
    // and 260 becomes 200. std::clamp needs an upper bound not below the lower one, which std::max
    // ensures.
    list.SetColumnWidth(0, std::clamp(wanted, quarter, std::max(quarter, client.Width() / 2)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CPpgWiz5, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_ADD, OnAdd)
    ON_BN_CLICKED(IDC_WIZ_REMOVE_BUTTON, OnRemove)
    ON_BN_CLICKED(IDC_WIZ_PROPERTY, OnProperty)
    ON_COMMAND(ID_WIZ_LISTPROP, OnListProperty)
    ON_COMMAND(ID_WIZ_TREEPROP, OnTreeProperty)
    ON_COMMAND(ID_WIZ_ADD, OnAddCommand)
    ON_COMMAND(ID_WIZ_REMOVE, OnRemoveCommand)
    ON_CBN_SELCHANGE(IDC_WIZ_CATEGORY, OnSelchangeCategory)
    ON_NOTIFY(NM_SETFOCUS, IDC_WIZ_TREE, OnTreeSetFocus)
    ON_NOTIFY(NM_SETFOCUS, IDC_WIZ_ITEMS, OnListSetFocus)
END_MESSAGE_MAP()

CPpgWiz5::CPpgWiz5() : CWizPage(IDD_WIZ_ASSIGN) {}

BOOL CPpgWiz5::OnInitDialog() {
    CWizPage::OnInitDialog();
    SendDlgItemMessage(IDC_WIZ_CATEGORY, CB_RESETCONTENT, 0, 0);
    for (POSITION pos = m_pMng->m_CategoryList.GetHeadPosition(); pos != nullptr;) {
        const CString name = m_pMng->m_CategoryList.GetNext(pos);
        SendDlgItemMessage(IDC_WIZ_CATEGORY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    // With no categories the selection fails and m_nCategory keeps its value.
    if (SendDlgItemMessage(IDC_WIZ_CATEGORY, CB_SETCURSEL, 0, 0) != CB_ERR) m_nCategory = 0;
    m_ItemList.SubclassDlgItem(IDC_WIZ_ITEMS, this);
    m_GroupTree.SubclassDlgItem(IDC_WIZ_TREE, this);
    m_ItemList.SetupImages();
    m_GroupTree.SetupImages();
    CRect client;
    m_ItemList.GetClientRect(&client);
    const UINT heads[] = {IDS_WIZ_COL_NAME, IDS_WIZ_COL_LENGTH, IDS_WIZ_COL_DEC, IDS_WIZ_COL_SELINFO};
    // The column numbers are fixed here: 0 name, 1 length, 2 decimals, 3 selection info. FillList
    // and OnListProperty write to them by number.
    for (int i = 0; i < 4; ++i)
        m_ItemList.InsertColumn(i, WizString(heads[i]), LVCFMT_LEFT, client.Width() / 4, i);
    return TRUE;
}

void CPpgWiz5::ShowMode() {
    const bool record = Record();
    // The help topic follows the mode as well.
    m_nIDHelp = record ? 518 : IDD_WIZ_ASSIGN;
    SetDlgItemText(IDC_WIZ_ASSIGN_TEXT, WizString(record ? IDS_WIZ_REC_TEXT : IDS_WIZ_CAT_TEXT));
    SetDlgItemText(IDC_WIZ_TREE_LABEL, WizString(record ? IDS_WIZ_REC_TREE : IDS_WIZ_CAT_TREE));
    SetDlgItemText(IDC_WIZ_REMOVE_BUTTON, WizString(record ? IDS_WIZ_REC_REMOVE : IDS_WIZ_CAT_REMOVE));
    SetDlgItemText(IDC_WIZ_ADD, WizString(record ? IDS_WIZ_REC_ADD : IDS_WIZ_CAT_ADD));
    for (int id : {IDC_WIZ_NOTE, IDC_WIZ_CATEGORY_LABEL, IDC_WIZ_CATEGORY, IDC_WIZ_PROPERTY})
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(record ? SW_HIDE : SW_SHOW);
            // Hiding alone would leave a control's Alt key working, so the controls are disabled
            // too.
            control->EnableWindow(!record);
        }
}

BOOL CPpgWiz5::OnSetActive() {
    ShowMode();
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    CMngWizItem& mng = *m_pMng;
    // The four values that decide whether the tree and the list still show the present state.
    const bool unchanged = mng.m_nFormType == m_nTypeSeen && mng.m_bItemInfo == m_bInfoSeen &&
                           mng.m_strItemInfoFile == m_strPathSeen && mng.m_bGroupChanged == 0;
    // Only catalogue mode takes this short way; in record mode the views are rebuilt on each
    // activation.
    if (!Record() && unchanged) {
        m_nLimit = kLimit;
        // Makes the first focus that reaches the tree go to the list, see OnTreeSetFocus.
        m_bFirstActive = 1;
        return CWizPage::OnSetActive();
    }
    // Another mode, or another file, makes the earlier assignment meaningless.
    if (mng.m_bItemInfo != m_bInfoSeen || (mng.m_bItemInfo && mng.m_strItemInfoFile != m_strPathSeen))
        mng.ClearGrpItemList();
    // The path is not noted here: OnWizardNext and OnWizardBack store m_strPathSeen when the page
    // is left.
    m_bInfoSeen = mng.m_bItemInfo;
    // Both controls must know the mode before they are filled.
    m_ItemList.SetRecordMode(mng.m_bItemInfo);
    m_GroupTree.SetRecordMode(mng.m_bItemInfo);
    FillList();
    FillTree();
    m_nTypeSeen = mng.m_nFormType;
    // Cleared only after both views have been rebuilt from the changed groups.
    mng.m_bGroupChanged = 0;
    if (!Record()) {
        const UINT note = mng.m_nFormType == WIZFORM_CARD      ? IDS_WIZ_NOTE_CARD
                          : mng.m_nFormType == WIZFORM_SUMMARY ? IDS_WIZ_NOTE_SUMMARY
                                                               : IDS_WIZ_NOTE_OTHER;
        SetDlgItemText(IDC_WIZ_NOTE, WizString(note));
        m_nLimit = kLimit;
    }
    m_bFirstActive = 1;
    return CWizPage::OnSetActive();
}

// --- the views ---------------------------------------------------------------------------------------

int CPpgWiz5::CategoryShown() {
    return static_cast<int>(SendDlgItemMessage(IDC_WIZ_CATEGORY, CB_GETCURSEL, 0, 0));
}

// Without an argument the whole list is rebuilt. With one, only that item is inserted, at the
// place its order in the source gives it, and the other rows stay.
void CPpgWiz5::FillList(CWizItem* only) {
    const bool record = Record();
    int category = 0;
    if (!record) {
        category = CategoryShown();
        if (category < 0) return;
        m_nCategory = category;
        // An item of a category not on show needs no row now; it appears when its category is
        // chosen, since its assigned mark is off.
        if (only != nullptr && only->GetCategory() != category) return;
    }
    CWnd* focus = GetFocus();
    if (only == nullptr) m_ItemList.DeleteAllItems();
    CWizItemPtrList& source = record ? m_pMng->m_RecItemList : m_pMng->m_ItemList;
    // If the groups hold as many items as the file has records, none is free and the loop is
    // skipped.
    const bool allAssigned = record && m_pMng->GetGrpItemCount() == source.GetCount();
    int row = 0;
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr && !allAssigned;) {
        CWizItem* item = source.GetNext(pos);
        if (item->GetSelect() || item->GetCategory() != category) continue;
        if (only != nullptr && item != only) {
            // Rows already shown are counted to find the insert position. With A, B, C in the
            // source and A and C on show, returning B counts A and inserts at row 1, between them.
            if (RowOf(m_ItemList, item) >= 0) ++row;
            continue;
        }
        // InsertRecord sets no assigned mark, so a record already placed is recognised by looking
        // up its name in the groups.
        if (record && m_pMng->SearchTreeItem(item->GetName()) != nullptr) continue;
        const int image = m_ItemList.ImageOf(WizItemIconId(item, record));
        const int at = m_ItemList.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row, item->GetName(), 0, 0,
                                             image, reinterpret_cast<LPARAM>(item));
        const int kind = item->GetKind();
        // Radio and check items show their selection info in place of a length.
        const bool choice = kind == WIZKIND_RADIO || kind == WIZKIND_CHECK;
        if (!choice) m_ItemList.SetItemText(at, 1, item->GetLengthStr());
        if (kind == WIZKIND_NUMERIC) {
            // A numeric item is either a catalogue item or a record. The cast that does not fit
            // gives null, so one of the two writes the decimals.
            if (const auto* num = dynamic_cast<CWizItemNum*>(item))
                m_ItemList.SetItemText(at, 2, num->GetUnder0Str());
            if (const auto* rec = AsRecord(item)) m_ItemList.SetItemText(at, 2, rec->GetUnder0Str());
        }
        if (choice) {
            if (const auto* rc = dynamic_cast<CWizItemRC*>(item))
                m_ItemList.SetItemText(at, 3, rc->GetSelectInfo());
            if (const auto* rec = AsRecord(item)) m_ItemList.SetItemText(at, 3, rec->GetSelectInfo());
        }
        ++row;
    }
    FitNameColumn(m_ItemList);
    if (m_ItemList.GetItemCount() > 0) {
        // After a full rebuild no row has the focus, so the first one is selected; after a single
        // insert the focused row is kept.
        int focused = m_ItemList.GetNextItem(-1, LVNI_FOCUSED);
        if (focused < 0) focused = 0;
        m_ItemList.SetItemState(focused, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
        m_ItemList.Update(focused);
    }
    // If the user is in the category box, the focus stays there, so that several categories can be
    // stepped through with the keyboard. Otherwise it goes to the list.
    CWnd* box = GetDlgItem(IDC_WIZ_CATEGORY);
    if (focus != nullptr && box != nullptr && focus->m_hWnd == box->m_hWnd)
        box->SetFocus();
    else
        m_ItemList.SetFocus();
}

int CPpgWiz5::GroupImage(const CWizGroup* group) const {
    // Ends as the group's index in the full group list, switched-off groups included; a group not
    // in the list would give the count.
    int position = 0;
    for (POSITION pos = m_pMng->m_GroupList.GetHeadPosition(); pos != nullptr; ++position)
        if (m_pMng->m_GroupList.GetNext(pos) == group) break;
    int icon = 436;
    // Slips and labels choose the picture by position, summaries by whether the group repeats.
    // Types without a case keep the default.
    switch (m_pMng->m_nFormType) {
    case WIZFORM_SLIP:
    case WIZFORM_LABEL: icon = position == 0 ? 431 : position == 1 ? 430 : position == 2 ? 432 : 436; break;
    case WIZFORM_TACK: icon = 430; break;
    case WIZFORM_SUMMARY: icon = group->m_bRepeat ? 433 : 434; break;
    default: break;
    }
    return m_GroupTree.ImageOf(icon);
}

void CPpgWiz5::FillTree() {
    m_GroupTree.DeleteAllItems();
    for (POSITION pos = m_pMng->m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* group = m_pMng->m_GroupList.GetNext(pos);
        // A switched-off group gets no node, but its item list is not touched.
        if (!group->GetEnable()) continue;
        const int image = GroupImage(group);
        // Group nodes carry 0 as item data and item nodes carry their item pointer.
        HTREEITEM node = m_GroupTree.InsertItem(kTreeItemMask, group->m_strName, image, image, 0, 0, 0,
                                                TVI_ROOT, TVI_LAST);
        for (POSITION at = group->m_ItemList.GetHeadPosition(); at != nullptr;) {
            CWizItem* item = group->m_ItemList.GetNext(at);
            const int icon = m_GroupTree.GetItemIcon(item);
            // Nodes are added in the order of the group's list. Later inserts rely on both having
            // the same order.
            m_GroupTree.InsertItem(kTreeItemMask, item->GetName(), icon, icon, 0, 0,
                                   reinterpret_cast<LPARAM>(item), node, TVI_LAST);
        }
        m_GroupTree.Expand(node, TVE_EXPAND);
    }
}

CWizGroup* CPpgWiz5::NodeGroup(HTREEITEM node) {
    if (node == nullptr) return nullptr;
    // A top-level node carries no item, so its group is looked up by the node's text. This needs
    // group names that differ from one another.
    if (m_GroupTree.GetParentItem(node) == nullptr) return m_pMng->SearchGroup(m_GroupTree.GetItemText(node));
    CWizItem* item = m_GroupTree.NodeItem(node);
    return item != nullptr ? m_pMng->SearchGroup(item) : nullptr;
}

void CPpgWiz5::EnableButtons(bool add, bool property) {
    if (CWnd* button = GetDlgItem(IDC_WIZ_ADD)) button->EnableWindow(add);
    // Properties stay disabled in record mode, whatever the caller asks for.
    if (CWnd* button = GetDlgItem(IDC_WIZ_PROPERTY)) button->EnableWindow(property && !Record());
}

// --- assignment ---------------------------------------------------------------------------------------

void CPpgWiz5::AddRowToNode(int row, HTREEITEM target) {
    CWizItem* item = RowItem(m_ItemList, row);
    if (item == nullptr || target == nullptr) return;
    if (Record())
        AddRecord(item, target, row);
    else
        AddCatalogue(item, target, row);
}

void CPpgWiz5::AddCatalogue(CWizItem* item, HTREEITEM target, int row) {
    // The tree's name search passes over some kinds of items: the groups are
    // asked as well, so that one name is never assigned twice.
    HTREEITEM same = m_GroupTree.FindItemNode(item->GetName(), TVI_ROOT);
    // Finds the node of an assigned item that the name search in the tree did not report.
    if (same == nullptr)
        if (CWizItem* shown = m_pMng->SearchTreeItem(item->GetName()))
            same = m_GroupTree.FindNodeOfItem(shown);
    if (same != nullptr) {
        // Cancel leaves everything as it was; any other answer replaces the assigned item of that
        // name.
        if (frMessageBox(488, 0) == IDCANCEL) return;
        if (same == target) {
            // The target is about to be deleted, so a neighbour must take its part. With A, B, C
            // and B replaced, the target becomes A and the new item lands in B's place. If B comes
            // first, the new item goes after the next one; if B is alone, it goes under the group.
            HTREEITEM prev = m_GroupTree.GetPrevSiblingItem(same);
            HTREEITEM next = m_GroupTree.GetNextSiblingItem(same);
            target = prev != nullptr ? prev : next != nullptr ? next : m_GroupTree.GetParentItem(same);
        }
        RemoveNode(same);
        row = RowOf(m_ItemList, item);  // the item given back may have taken a row before this one
        if (row < 0) return;
    }
    CWizGroup* group = NodeGroup(target);
    if (group == nullptr) return;
    // Tested after the removal above, so an item replaced within the same group no longer counts.
    if (group->m_ItemList.GetCount() >= m_nLimit) {
        frMessageBox(452, 0);
        return;
    }
    // Dropped on a group, the item becomes its first; dropped on an item, it comes right after
    // that one.
    if (m_GroupTree.GetParentItem(target) == nullptr) {
        group->m_ItemList.AddHead(item);
    } else {
        POSITION at = group->m_ItemList.Find(m_GroupTree.NodeItem(target));
        if (at == nullptr) return;
        group->m_ItemList.InsertAfter(at, item);
    }
    // The mark keeps FillList from offering the item again. It is set only once the item is in a
    // group.
    item->SetSelect(1);
    m_ItemList.DeleteItem(row);
    // The tree gets the same target as the group's list did, so that both keep one order.
    m_GroupTree.InsertWizItem(item, target);
}

void CPpgWiz5::AddRecord(CWizItem* item, HTREEITEM target, int row) {
    CWizGroup* group = NodeGroup(target);
    // InsertRecord returns without a word for an item that is not a record. The test is made here
    // too, or the row would be deleted although nothing was placed.
    if (group == nullptr || AsRecord(item) == nullptr) return;
    InsertRecord(group, item, target);
    m_ItemList.DeleteItem(row);
}

void CPpgWiz5::InsertRecord(CWizGroup* group, CWizItem* item, HTREEITEM at) {
    const auto* rec = AsRecord(item);
    if (rec == nullptr) return;
    POSITION pos = group->m_ItemList.GetHeadPosition();
    // Stops at the first member with a higher record number. Among 2, 5 and 9 a record 7 goes
    // before 9, and one with an equal number would go after it. Members that are not records are
    // passed over.
    while (pos != nullptr) {
        const auto* member = AsRecord(group->m_ItemList.GetAt(pos));
        if (member != nullptr && member->GetrecNumber() > rec->GetrecNumber()) break;
        group->m_ItemList.GetNext(pos);
    }
    if (pos != nullptr)
        group->m_ItemList.InsertBefore(pos, item);
    else
        group->m_ItemList.AddTail(item);
    m_GroupTree.InsertWizItem(item, m_GroupTree.FindRecInsertPos(rec, at));
}

void CPpgWiz5::RemoveNode(HTREEITEM node) {
    CWizItem* item = m_GroupTree.NodeItem(node);
    // The group is found through the item it holds, so this must come before the item is taken
    // out.
    CWizGroup* group = item != nullptr ? m_pMng->SearchGroup(item) : nullptr;
    if (group == nullptr) return;
    if (POSITION at = group->m_ItemList.Find(item)) group->m_ItemList.RemoveAt(at);
    // Must be cleared before FillList runs, which leaves out items still marked as assigned.
    item->SetSelect(0);
    m_GroupTree.DeleteItemAndSelect(node);
    // Record mode rebuilds the whole list; catalogue mode puts back just this item, if its
    // category is on show.
    if (Record())
        FillList();
    else
        FillList(item);
    if (m_pMng->GetGrpItemCount() == 0) m_ItemList.SetFocus();
    EnableButtons(true, true);
}

void CPpgWiz5::AfterAdd() {
    // Once the last free item is gone there is nothing left to add, so the focus moves to the tree
    // and removing is offered.
    if (m_ItemList.GetItemCount() == 0) {
        m_GroupTree.SetFocus();
        if (CWnd* button = GetDlgItem(IDC_WIZ_REMOVE_BUTTON)) button->EnableWindow(TRUE);
    }
}

void CPpgWiz5::AssignAll() {
    CWizGroup* body = m_pMng->SearchGroup(WizString(IDS_WIZ_GRP_BODY));
    if (body == nullptr || m_GroupTree.GetCount() == 0) return;
    // Refilled first, so that the rows are exactly the records still free.
    FillList();
    HTREEITEM node = m_GroupTree.GetRootItem();
    while (node != nullptr && m_GroupTree.GetItemText(node) != body->m_strName)
        node = m_GroupTree.GetNextSiblingItem(node);
    if (node == nullptr) return;
    // The rows stay in the list during the loop, so the row numbers do not shift; they are cleared
    // together afterwards.
    for (int row = 0; row < m_ItemList.GetItemCount(); ++row)
        InsertRecord(body, RowItem(m_ItemList, row), node);
    m_ItemList.DeleteAllItems();
}

// True only if the body group holds an item and its node in the tree has a child. A body that is
// missing, empty or not shown gives false.
bool CPpgWiz5::BodyCheck() {
    CWizGroup* body = m_pMng->SearchGroup(WizString(IDS_WIZ_GRP_BODY));
    if (body == nullptr || body->m_ItemList.IsEmpty()) return false;
    for (HTREEITEM node = m_GroupTree.GetRootItem(); node != nullptr;
         node = m_GroupTree.GetNextSiblingItem(node))
        if (m_GroupTree.GetItemText(node) == body->m_strName)
            return m_GroupTree.GetChildItem(node) != nullptr;
    return false;
}

// --- what the controls call ---------------------------------------------------------------------------

void CPpgWiz5::ListDrop(CPoint pagePoint, int row) {
    CPoint point = pagePoint;
    // The drop point is in page coordinates, while HitTest expects those of the tree.
    MapWindowPoints(&m_GroupTree, &point, 1);
    HTREEITEM node = m_GroupTree.HitTest(point);
    if (node == nullptr) return;
    AddRowToNode(row, node);
    AfterAdd();
}

void CPpgWiz5::ListDblClk(int row) {
    // A double click has no drop point, so the selected node is the target; without one nothing
    // happens.
    HTREEITEM node = m_GroupTree.GetSelectedItem();
    if (node == nullptr) return;
    AddRowToNode(row, node);
    AfterAdd();
}

void CPpgWiz5::ListItemChanged(const NMLISTVIEW& change) {
    // While the wizard is being cancelled, changes in the list must not move the focus or touch
    // the buttons.
    if (m_bCancelling) return;
    m_ItemList.SetFocus();
    // Only a row that turns from unselected to selected enables the buttons; any other change
    // disables them. When the selection moves, the list reports the old row first and the new one
    // after it, so the buttons end up enabled.
    const bool selected = change.iItem >= 0 && (change.uChanged & LVIF_STATE) != 0 &&
                          (change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0;
    EnableButtons(selected, selected);
}

void CPpgWiz5::TreeSelChanged(const NMTREEVIEW& change) {
    // Only items can be removed or have properties, so a selected group disables both buttons.
    const bool itemNode =
        change.itemNew.hItem != nullptr && m_GroupTree.GetParentItem(change.itemNew.hItem) != nullptr;
    if (CWnd* button = GetDlgItem(IDC_WIZ_REMOVE_BUTTON)) button->EnableWindow(itemNode);
    if (CWnd* button = GetDlgItem(IDC_WIZ_PROPERTY)) button->EnableWindow(itemNode && !Record());
}

void CPpgWiz5::TreeMove(HTREEITEM from, HTREEITEM to) {
    CWizItem* item = m_GroupTree.NodeItem(from);
    // Both groups are resolved before anything is deleted, because the lookup needs the item in
    // its list and the nodes in the tree.
    CWizGroup* source = item != nullptr ? m_pMng->SearchGroup(item) : nullptr;
    CWizGroup* target = NodeGroup(to);
    if (source == nullptr || target == nullptr || from == to) return;
    // Within a group the record number fixes the order, so such a move would change nothing.
    if (Record() && target == source) return;
    // A move inside one group does not raise its count and is allowed even when the group is full.
    if (!Record() && target != source && target->m_ItemList.GetCount() >= m_nLimit) {
        frMessageBox(452, 0);
        return;
    }
    m_GroupTree.DeleteItem(from);
    // Taken out before it is inserted again, so that a move within one group never leaves the item
    // there twice. Moving A onto C in A, B, C gives B, C, A. The assigned mark stays, as the item
    // remains in a group.
    if (POSITION at = source->m_ItemList.Find(item)) source->m_ItemList.RemoveAt(at);
    if (Record()) {
        InsertRecord(target, item, to);
    } else if (m_GroupTree.GetParentItem(to) == nullptr) {
        target->m_ItemList.AddHead(item);
        m_GroupTree.InsertWizItem(item, to);
    } else {
        POSITION at = target->m_ItemList.Find(m_GroupTree.NodeItem(to));
        if (at != nullptr)
            target->m_ItemList.InsertAfter(at, item);
        else
            target->m_ItemList.AddTail(item);
        m_GroupTree.InsertWizItem(item, to);
    }
}

void CPpgWiz5::TreeRemove(HTREEITEM node) {
    if (Dragging()) return;
    // Callers pass null to mean the selected node.
    if (node == nullptr) node = m_GroupTree.GetSelectedItem();
    if (node == nullptr || m_GroupTree.GetParentItem(node) == nullptr) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    RemoveNode(node);
}

// --- buttons, commands and focus ---------------------------------------------------------------------

void CPpgWiz5::OnAdd() {
    if (Dragging()) return;
    const int row = SelectedRow(m_ItemList);
    if (row < 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    // With no node selected nothing is added, and the steps below only select the row again.
    if (HTREEITEM node = m_GroupTree.GetSelectedItem()) AddRowToNode(row, node);
    const int count = m_ItemList.GetItemCount();
    if (count > 0) {
        // The row that moved up takes the selection. Adding row 1 of 4 selects row 1 again; adding
        // the last of 3 rows leaves 2, so row 1 is selected.
        const int next = row < count ? row : count - 1;
        m_ItemList.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_ItemList.SetFocus();
    } else {
        AfterAdd();
    }
}

void CPpgWiz5::OnAddCommand() {
    const int row = SelectedRow(m_ItemList);
    if (row >= 0) ListDblClk(row);
}

void CPpgWiz5::OnRemove() {
    if (Dragging()) return;
    TreeRemove(nullptr);
    // The focus stays in the tree while there is something left to remove.
    if (m_pMng->GetGrpItemCount() > 0)
        m_GroupTree.SetFocus();
    else
        m_ItemList.SetFocus();
    EnableButtons(true, true);
}

void CPpgWiz5::OnRemoveCommand() { TreeRemove(nullptr); }

void CPpgWiz5::OnProperty() {
    if (Dragging()) return;
    // Pressing the button takes the focus from both views, so the flag tells which of them had it
    // last.
    if (m_bListFocus)
        OnListProperty();
    else
        OnTreeProperty();
}

void CPpgWiz5::OnListProperty() {
    const int row = SelectedRow(m_ItemList);
    CWizItem* item = RowItem(m_ItemList, row);
    if (item == nullptr || item->GetName().IsEmpty()) return;
    CStringList names;
    CStringList none;
    m_pMng->MakeItemNameList(names, item->GetCategory());
    // The row is rewritten only if the dialog reports a change, with the same rule as in FillList:
    // no length for radio and check items.
    if (item->PropertyDlg(names, none)) {
        const int kind = item->GetKind();
        const bool choice = kind == WIZKIND_RADIO || kind == WIZKIND_CHECK;
        m_ItemList.SetItemText(row, 0, item->GetName());
        // A new name may need another column width.
        FitNameColumn(m_ItemList);
        CString text;
        if (!choice) {
            text.Format("%d", item->GetLength());
            m_ItemList.SetItemText(row, 1, text);
        }
        if (const auto* num = dynamic_cast<CWizItemNum*>(item)) {
            text.Format("%d", num->GetUnder0());
            m_ItemList.SetItemText(row, 2, text);
        }
        if (const auto* rc = dynamic_cast<CWizItemRC*>(item))
            m_ItemList.SetItemText(row, 3, rc->GetSelectInfo());
    }
    m_ItemList.SetFocus();
    EnableButtons(true, true);
}

void CPpgWiz5::OnTreeProperty() {
    HTREEITEM node = m_GroupTree.GetSelectedItem();
    CWizItem* item = m_GroupTree.NodeItem(node);
    if (item == nullptr || m_GroupTree.GetItemText(node).IsEmpty()) return;
    CStringList names;
    CStringList shown;
    m_pMng->MakeItemNameList(names, item->GetCategory());
    m_GroupTree.CollectItemNames(shown, TVI_ROOT);
    // The tree's name search passes over text-box items: their names are taken from the groups.
    for (POSITION pos = m_pMng->m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* group = m_pMng->m_GroupList.GetNext(pos);
        for (POSITION at = group->m_ItemList.GetHeadPosition(); at != nullptr;) {
            const CString name = group->m_ItemList.GetNext(at)->GetName();
            // Added only if not yet there, so names found by both searches appear once.
            if (shown.Find(name) == nullptr) shown.AddTail(name);
        }
    }
    // The name is updated through the node the item was taken from, so another node with the same
    // text is not affected.
    if (item->PropertyDlg(names, shown)) m_GroupTree.SetItemText(node, item->GetName());
    m_GroupTree.SetFocus();
}

void CPpgWiz5::OnSelchangeCategory() {
    if (CategoryShown() < 0) return;
    m_nCategory = CategoryShown();
    FillList();
}

void CPpgWiz5::OnTreeSetFocus(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    m_bListFocus = 0;
    if (CWnd* button = GetDlgItem(IDC_WIZ_PROPERTY))
        button->EnableWindow(m_GroupTree.NodeItem(m_GroupTree.GetSelectedItem()) != nullptr && !Record());
    if (!m_bFirstActive) return;
    // The first focus after an activation belongs to the list.
    m_bFirstActive = 0;
    // The flag is already off at this point, so the user can move to the tree afterwards without
    // being sent back.
    m_ItemList.SetFocus();
    if (Record() && m_ItemList.GetItemCount() > 0)
        m_ItemList.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
}

void CPpgWiz5::OnListSetFocus(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    m_bListFocus = 1;
    // Clears a drop highlight that may still stand in the tree.
    m_GroupTree.SelectDropTarget(nullptr);
    const int row = SelectedRow(m_ItemList);
    if (CWnd* button = GetDlgItem(IDC_WIZ_PROPERTY)) button->EnableWindow(row >= 0 && !Record());
    if (row >= 0) m_ItemList.Update(row);
}

// --- moves -----------------------------------------------------------------------------------------------

LRESULT CPpgWiz5::OnWizardNext() {
    if (Dragging()) return -1;
    const bool slipOrLabel = m_pMng->m_nFormType == WIZFORM_SLIP || m_pMng->m_nFormType == WIZFORM_LABEL;
    // Only slips and labels read from a file must have all their records placed before the page is
    // left.
    if (Record() && slipOrLabel) {
        if (m_ItemList.GetItemCount() > 0) {
            // OK puts them into the body; the user sees the result and presses Next again.
            if (frMessageBox(7020, 0) == IDOK) AssignAll();
            return -1;
        }
        // All records may have been put into other groups; the body still needs at least one.
        if (!BodyCheck()) {
            frMessageBox(7030, 0);
            return -1;
        }
    }
    // Noted only when the page is really left, for the comparison at the next activation.
    m_strPathSeen = m_pMng->m_strItemInfoFile;
    return m_pMng->m_bOvdTypePage ? Jump(m_pMng->m_pPgOvdtype) : Jump(m_pMng->m_pPgWiz6);
}

LRESULT CPpgWiz5::OnWizardBack() {
    if (Dragging()) return -1;
    // Without a file choice an empty path is noted. If the state still names a file, the paths
    // then differ and the next activation rebuilds the views.
    m_strPathSeen = m_pMng->m_bItemInfo ? m_pMng->m_strItemInfoFile : CString();
    switch (m_pMng->m_nFormType) {
    case WIZFORM_CARD:
    case WIZFORM_TACK:
    case WIZFORM_SUMMARY: return Jump(m_pMng->m_pPgWiz51A);
    case WIZFORM_SLIP:
    // With a file, slips and labels came through their own page, so Back leads there instead.
    case WIZFORM_LABEL: return m_pMng->m_bItemInfo ? Jump(m_pMng->m_pPgWiz51B) : Jump(m_pMng->m_pPgWiz51A);
    default: return Jump(m_pMng->m_pPgWiz3);
    }
}

BOOL CPpgWiz5::OnQueryCancel() {
    // Closing the wizard during a drag is refused, as are adding, removing, properties, Next and
    // Back.
    if (Dragging()) {
        MessageBeep(MB_ICONEXCLAMATION);
        return FALSE;
    }
    return CWizPage::OnQueryCancel();
}

void CPpgWiz5::OnCancel() {
    // Set before the base call, so that list changes during closing are ignored by
    // ListItemChanged.
    m_bCancelling = 1;
    CWizPage::OnCancel();
}
