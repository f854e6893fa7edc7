// The group tree: its nodes and fills, the selection it reports to the pane,
// expansion, keys, the context menu, properties and showing or hiding a
// partition.
#include "grouptree.h"

#include "cmnmessage.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "meditem.h"
#include "plat/frame.h"
#include "posmng.h"
#include "treenodes.h"

namespace {

// The order must match IconIndex, since m_nImage is filled in this order and read by those values.
constexpr UINT kIcons[26] = {
    IDI_GROUPTREE_ROOT,   IDI_GROUPTREE_PART,   IDI_GROUPTREE_PART0,  IDI_GROUPTREE_PARTNONE,
    IDI_GROUPTREE_ITEM,   IDI_GROUPTREE_NUM,    IDI_GROUPTREE_ANK,    IDI_GROUPTREE_OCRB,
    IDI_GROUPTREE_JPN,    IDI_GROUPTREE_MIX,    IDI_GROUPTREE_BAR,    IDI_GROUPTREE_LTR,
    IDI_GROUPTREE_MEDIA,  IDI_GROUPTREE_DATE,   IDI_GROUPTREE_TIME,   IDI_GROUPTREE_SPARE1,
    IDI_GROUPTREE_SPARE2, IDI_GROUPTREE_ANKBOX, IDI_GROUPTREE_JPNBOX, IDI_GROUPTREE_MIXBOX,
    IDI_GROUPTREE_LTRBOX, IDI_GROUPTREE_CLASS1, IDI_GROUPTREE_CLASS2, IDI_GROUPTREE_CLASS3,
    IDI_GROUPTREE_RADIO,  IDI_GROUPTREE_CHECK};
// kTime is 14 and the two spare icons take 15 and 16 without a name, which is why kAnkBox is set
// to 17. The three class values must stay consecutive, as Fill adds 0 to 2 to kClass1.
enum IconIndex {
    kRoot,
    kPart,
    kPart0,
    kPartNone,
    kItem,
    kNum,
    kAnk,
    kOcrB,
    kJpn,
    kMix,
    kBar,
    kLtr,
    kMedia,
    kDate,
    kTime,
    kAnkBox = 17,
    kJpnBox,
    kMixBox,
    kLtrBox,
    kClass1,
    kClass2,
    kClass3,
    kRadio,
    kCheck
};
// The class nodes' texts, first to third.
constexpr UINT kClassText[3] = {537, 538, 539};
// Passed to the position manager by both IsShownInView and ToggleGroupDisp, so that the bold mark
// and the toggle look at the same occurrences.
constexpr BYTE kViewMode = 0x80;
constexpr UINT kGoToItem = 109;
// Includes the item data, because each partition and item node carries its object pointer there.
constexpr UINT kNodeMask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;

// Fill leaves these kinds out while m_bShowLiteral is off.
bool IsLiteralKind(int kind) { return kind == MEDKIND_LTR || kind == MEDKIND_DATE || kind == MEDKIND_TIME; }

}  // namespace

// Reflected notifications reach the tree itself instead of its parent, so the pane learns of a new
// selection through OnSelChanged.
BEGIN_MESSAGE_MAP(CGroupTree, CTreeCtrl)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_WM_TIMER()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_GROUPTREE_LIMITLABEL, OnLimitLabel)
END_MESSAGE_MAP()

CGroupTree::~CGroupTree() { delete m_pDragImage; }

// Returning -1 makes the creation of the window fail. The image list starts with room for 24
// pictures and grows by 24, which covers the 26 icons.
int CGroupTree::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_images.Create(16, 16, ILC_COLOR24, 24, 24)) return -1;
    if (!AddTreeIcons(m_images, kIcons, 26, m_nImage)) return -1;
    // The control keeps just the handle and does not own the list, so m_images has to live as long
    // as the tree uses it.
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

CKladeTreeView* CGroupTree::GetPane() const { return dynamic_cast<CKladeTreeView*>(GetParent()); }

// Null when the tree has no pane of the expected class; GetMedMng passes that on, so callers test
// the result.
CKladeDoc* CGroupTree::GetDocument() const {
    CKladeTreeView* pane = GetPane();
    return pane != nullptr ? pane->GetDocument() : nullptr;
}

CManageMedItm* CGroupTree::GetMedMng() const {
    CKladeDoc* doc = GetDocument();
    return doc != nullptr ? doc->GetMedMng() : nullptr;
}

// --- nodes -----------------------------------------------------------------------------------------

BOOL CGroupTree::IsGroupNode(HTREEITEM hItem) const {
    // Partition nodes are the direct children of the root; the level alone decides, and the node's
    // data is not looked at.
    if (hItem == nullptr) return FALSE;
    HTREEITEM parent = GetParentItem(hItem);
    return parent != nullptr && parent == GetRootItem();
}

BOOL CGroupTree::IsItemNode(HTREEITEM hItem) const {
    if (hItem == nullptr) return FALSE;
    HTREEITEM parent = GetParentItem(hItem);
    if (parent == nullptr || parent == GetRootItem()) return FALSE;
    CManageMedItm* mng = GetMedMng();
    // With classes shown, the children of a partition are class nodes and items lie one level
    // deeper: root, partition, class, item. Without classes the items hang directly under the
    // partition.
    return mng == nullptr || !mng->IsViewGrpcrass() || !IsGroupNode(parent);
}

// The level test must come before the cast, because the root's data is 0 and a class node's data
// is a number from 1 to 3, not a pointer.
CMedGroup* CGroupTree::GetNodeGroup(HTREEITEM hItem) const {
    return IsGroupNode(hItem) ? reinterpret_cast<CMedGroup*>(GetItemData(hItem)) : nullptr;
}

CMedItem* CGroupTree::GetNodeItem(HTREEITEM hItem) const {
    return IsItemNode(hItem) ? reinterpret_cast<CMedItem*>(GetItemData(hItem)) : nullptr;
}

// ANK, JPN, MIX and LTR have a second picture for text boxes; kinds without a case of their own
// get the general item picture.
int CGroupTree::ItemImage(CMedItem* item) const {
    const bool box = item->IsTextBox() != 0;
    switch (item->GetKind()) {
    case MEDKIND_NUM: return m_nImage[kNum];
    case MEDKIND_ANK: return m_nImage[box ? kAnkBox : kAnk];
    case MEDKIND_OCRB: return m_nImage[kOcrB];
    case MEDKIND_JPN: return m_nImage[box ? kJpnBox : kJpn];
    case MEDKIND_MIX: return m_nImage[box ? kMixBox : kMix];
    case MEDKIND_BAR:
    case MEDKIND_BARFIM: return m_nImage[kBar];
    case MEDKIND_LTR: return m_nImage[box ? kLtrBox : kLtr];
    case MEDKIND_MEDIA: return m_nImage[kMedia];
    case MEDKIND_DATE: return m_nImage[kDate];
    case MEDKIND_TIME: return m_nImage[kTime];
    case MEDKIND_RADIO: return m_nImage[kRadio];
    case MEDKIND_CHECK: return m_nImage[kCheck];
    default: return m_nImage[kItem];
    }
}

BOOL CGroupTree::IsShownInView(CMedGroup* group) const {
    CManageMedItm* mng = GetMedMng();
    return mng != nullptr && group != nullptr &&
           mng->GetPosMng()->Find(group->GetName(), -1, kViewMode) != nullptr;
}

// Builds the whole tree anew from the form. All node handles held before this call become invalid,
// so callers that want to return to a node must remember its object.
int CGroupTree::Fill() {
    ++m_nFills;
    const BOOL visible = IsWindowVisible();
    // Hidden during the refill so that the single insertions are not painted. A tree that was
    // hidden before stays hidden.
    if (visible) ShowWindow(SW_HIDE);
    DeleteAllItems();
    CKladeDoc* doc = GetDocument();
    const int rootImage = m_nImage[kRoot];
    HTREEITEM root = InsertItem(kNodeMask, doc != nullptr ? doc->GetFormName() : CString(), rootImage,
                                rootImage, TVIS_BOLD, TVIS_BOLD, 0, TVI_ROOT, TVI_LAST);
    CManageMedItm* mng = GetMedMng();
    if (mng != nullptr) {
        const bool classes = mng->IsViewGrpcrass() != 0;
        const bool names = mng->EnableDspPartName() != 0;
        const bool parts = mng->EnableDspPart() != 0;
        CMedGroupList& groups = mng->GetGroupList();
        // The list is walked from its tail and each node is inserted first, which restores the
        // list's order: C, B, A put in front one after another read A, B, C.
        for (POSITION pos = groups.GetTailPosition(); pos != nullptr;) {
            CMedGroup* group = groups.GetPrev(pos);
            if (group == nullptr) break;
            // The plain picture is used when parts may not be displayed; otherwise kind 0 has its
            // own picture and the other kinds share one.
            const int image = m_nImage[!parts ? kPartNone : group->GetKind() == 0 ? kPart0 : kPart];
            HTREEITEM node = InsertItem(kNodeMask, names ? group->GetName() : CString(), image, image,
                                        IsShownInView(group) ? TVIS_BOLD : 0, TVIS_BOLD,
                                        reinterpret_cast<LPARAM>(group), root, TVI_FIRST);
            HTREEITEM classNode[3] = {};
            for (int c = 2; classes && c >= 0; --c) {
                const int classImage = m_nImage[kClass1 + c];
                // The class number, c + 1, is stored as data; OnSelChanged and OnItemExpanded read
                // it back. Running from 2 down to 0 leaves the first class on top.
                classNode[c] = InsertItem(kNodeMask, MyLoadString(kClassText[c]), classImage, classImage, 0,
                                          0, c + 1, node, TVI_FIRST);
            }
            HTREEITEM parent = node;
            CTypedPtrList<CPtrList, CMedItem*>& items = group->GetItemList();
            for (POSITION at = items.GetTailPosition(); at != nullptr;) {
                CMedItem* item = items.GetPrev(at);
                if (item == nullptr) continue;
                const int id = item->GetGrpcrssID();
                // An item whose class is outside 1 to 3 stays under the parent used last in this
                // backward walk. The parent is chosen before the literal test, so a hidden literal
                // still sets it for the items that follow.
                if (classes && id >= 1 && id <= 3) parent = classNode[id - 1];
                if (IsLiteralKind(item->GetKind()) && !m_bShowLiteral) continue;
                const int itemImage = ItemImage(item);
                InsertItem(kNodeMask, item->GetItemName(), itemImage, itemImage, 0, 0,
                           reinterpret_cast<LPARAM>(item), parent, TVI_FIRST);
            }
            // Nodes are opened after their children exist, since an empty node does not expand.
            // Expanding by a call sends no TVN_ITEMEXPANDED, so the flags toggled in
            // OnItemExpanded stay as they are.
            for (int c = 0; classes && c < 3; ++c)
                if (m_bClassExpanded[c]) Expand(classNode[c], TVE_EXPAND);
            if (group->GetTreeExpand() == 1) Expand(node, TVE_EXPAND);
        }
    }
    if (m_bRootExpanded) Expand(root, TVE_EXPAND);
    if (visible) ShowWindow(SW_SHOWNA);
    return 1;
}

// Collects the start node, its following siblings and everything below them, children ahead of
// their parent. A partition with items a and b gives a, b, partition; a null start adds nothing.
void CGroupTree::CollectNodes(HTREEITEM hStart, std::vector<HTREEITEM>& nodes) const {
    for (HTREEITEM node = hStart; node != nullptr; node = GetNextSiblingItem(node)) {
        CollectNodes(GetChildItem(node), nodes);
        nodes.push_back(node);
    }
}

// Searches from hStart on, or from the first partition when it is null. Items come before their
// partition in the collected order, so an item wins over a partition of the same name. Class nodes
// match neither test.
HTREEITEM CGroupTree::FindNodeByName(const CString& name, HTREEITEM hStart) const {
    std::vector<HTREEITEM> nodes;
    CollectNodes(hStart != nullptr ? hStart : GetChildItem(GetRootItem()), nodes);
    for (HTREEITEM node : nodes) {
        if (CMedGroup* group = GetNodeGroup(node)) {
            if (group->GetName() == name) return node;
        } else if (CMedItem* item = GetNodeItem(node)) {
            if (item->GetItemName() == name) return node;
        }
    }
    return nullptr;
}

// Searches by pointer, so a renamed item is still found, while a literal left out by Fill gives
// null. The null test is needed because GetNodeItem returns null for partition and class nodes,
// which would otherwise match.
HTREEITEM CGroupTree::FindItemNode(CMedItem* item) const {
    std::vector<HTREEITEM> nodes;
    CollectNodes(GetChildItem(GetRootItem()), nodes);
    for (HTREEITEM node : nodes)
        if (item != nullptr && GetNodeItem(node) == item) return node;
    return nullptr;
}

// Compares pointers as FindItemNode does, and a null group likewise finds nothing.
HTREEITEM CGroupTree::FindGroupNode(CMedGroup* group) const {
    std::vector<HTREEITEM> nodes;
    CollectNodes(GetChildItem(GetRootItem()), nodes);
    for (HTREEITEM node : nodes)
        if (group != nullptr && GetNodeGroup(node) == group) return node;
    return nullptr;
}

// Node handles do not survive the refill of hint 1: the anchor's object
// finds its new node, and the rows above it are scrolled back into place.
void CGroupTree::RefreshKeepScroll(HTREEITEM hAnchor) {
    // The objects are read from the anchor before the update, because afterwards its handle is no
    // longer valid.
    CMedGroup* group = GetNodeGroup(hAnchor);
    CMedItem* item = GetNodeItem(hAnchor);
    int offset = -1;
    if (hAnchor != nullptr) {
        int k = 0;
        // Counts the rows from the first visible one to the anchor: as the third row it gets
        // offset 2. An anchor scrolled off above the window is not met and leaves -1, so no
        // scrolling follows.
        for (HTREEITEM node = GetFirstVisibleItem(); node != nullptr; node = GetNextVisibleItem(node), ++k)
            if (node == hAnchor) {
                offset = k;
                break;
            }
    }
    if (CKladeDoc* doc = GetDocument()) doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
    if (offset < 0) return;
    HTREEITEM node = group != nullptr ? FindGroupNode(group) : item != nullptr ? FindItemNode(item) : nullptr;
    // A root or class node has no object to search for, so the root serves as the anchor instead.
    if (hAnchor != nullptr && group == nullptr && item == nullptr) node = GetRootItem();
    // Steps up as many rows as lay above the anchor; if the tree has fewer, the node ends up null
    // and the scroll position is left alone.
    for (int k = 0; node != nullptr && k < offset; ++k) node = GetPrevVisibleItem(node);
    if (node != nullptr) SelectSetFirstVisible(node);
}

// --- selection, expansion, keys and mouse ------------------------------------------------------------

void CGroupTree::OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    // The pane gets an item, a partition or a class number, and the other two are cleared.
    // EditProperty and the context menu depend on at most one being set.
    CKladeTreeView* pane = GetPane();
    if (pane == nullptr) return;
    HTREEITEM node = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct)->itemNew.hItem;
    pane->SetSelItem(GetNodeItem(node));
    pane->SetSelGroup(GetNodeGroup(node));
    // A class node is found by exclusion: a node that is neither the root, nor a partition, nor an
    // item.
    const bool classNode =
        node != nullptr && node != GetRootItem() && !IsItemNode(node) && !IsGroupNode(node);
    pane->SetSelClass(classNode ? static_cast<int>(GetItemData(node)) : 0);
}

void CGroupTree::OnItemExpanded(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM node = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct)->itemNew.hItem;
    if (node == nullptr || IsItemNode(node)) return;
    if (node == GetRootItem()) {
        // The root and class flags are flipped on each notification, while a partition stores the
        // state read from the node. Fill uses all three to open the new tree as the old one was.
        m_bRootExpanded = !m_bRootExpanded;
    } else if (CMedGroup* group = GetNodeGroup(node)) {
        group->SetTreeExpand((GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED) != 0 ? 1 : 0);
    } else {
        const DWORD_PTR number = GetItemData(node);
        // The flag is shared by all partitions: opening class 1 under one of them opens it under
        // each at the next Fill.
        int& flag = m_bClassExpanded[number == 1 ? 0 : number == 2 ? 1 : 2];
        flag = !flag;
    }
}

void CGroupTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // While dragging, every key but Escape is swallowed, so nothing can be deleted or renamed in
    // the middle of a drag.
    if (m_bDragging && nChar != VK_ESCAPE) return;
    HTREEITEM selected = GetSelectedItem();
    const bool editable = IsItemNode(selected) || IsGroupNode(selected);
    if (nChar == VK_DELETE && editable) DeleteSelected();
    if (nChar == VK_F2 && editable) {
        EditLabel(selected);
        // Comes after EditLabel, since the edit control to be limited does not exist before it.
        LimitLabel();
    }
    if (nChar == VK_ESCAPE && m_bDragging) CancelDrag();
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CGroupTree::PreTranslateMessage(MSG* pMsg) {
    // While a label is being edited the message goes on unchanged, so the edit control keeps its
    // own context menu.
    if (GetEditControl() == nullptr) {
        // F10 arrives as a system key, hence both messages are checked. The keyboard menu opens at
        // the middle of the selected label, and the message is consumed even with nothing
        // selected.
        const bool shiftF10 = (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
                              pMsg->wParam == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (shiftF10 || pMsg->message == WM_CONTEXTMENU) {
            CRect rect;
            HTREEITEM selected = GetSelectedItem();
            if (selected != nullptr && GetItemRect(selected, &rect, TRUE))
                ShowContextMenu(rect.CenterPoint());
            return TRUE;
        }
    }
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

void CGroupTree::OnLButtonDown(UINT nFlags, CPoint point) {
    if (GetFocus() != this) SetFocus();
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CGroupTree::OnRButtonDown(UINT nFlags, CPoint point) {
    // During a drag the right button cancels it. The cleared flag keeps OnRClick from opening a
    // menu for the same click.
    if (m_bDragging) {
        CancelDrag();
        m_bRClickMenu = 0;
        return;
    }
    m_bRClickMenu = 1;
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

void CGroupTree::OnRClick(NMHDR* /*pNotifyStruct*/, LRESULT* pResult) {
    *pResult = 0;
    if (m_bRClickMenu) {
        // The notification carries no position, so the cursor is read and converted to the tree's
        // coordinates.
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        ShowContextMenu(cursor);
    }
    // Set again each time, so that a suppressed menu affects one click and not the next.
    m_bRClickMenu = 1;
}

void CGroupTree::ShowContextMenu(CPoint point) {
    HTREEITEM node = HitTest(point);
    // Selecting the node under the pointer runs OnSelChanged, so the pane already refers to that
    // node when the menu opens.
    if (node != nullptr) SelectItem(node);
    CMenu menu;
    if (!menu.LoadMenu(IDR_GROUPTREE_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(0);
    CKladeTreeView* pane = GetPane();
    if (popup == nullptr || pane == nullptr) return;
    // Over the root, a class node or no node the commands must not act on an
    // object selected before.
    CMedItem* savedItem = nullptr;
    CMedGroup* savedGroup = nullptr;
    // The pane's item and partition are cleared while the menu is open and put back together once
    // it has closed.
    if (!IsItemNode(node) && !IsGroupNode(node)) {
        savedItem = pane->GetSelItem();
        savedGroup = pane->GetSelGroup();
        pane->SetSelItem(nullptr);
        pane->SetSelGroup(nullptr);
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, AfxGetApp()->m_pMainWnd);
    if (savedItem != nullptr || savedGroup != nullptr) {
        pane->SetSelItem(savedItem);
        pane->SetSelGroup(savedGroup);
    }
}

// --- the commands ----------------------------------------------------------------------------------

void CGroupTree::ToggleShowLiteral() {
    m_bShowLiteral = !m_bShowLiteral;
    // Literals are left out when the nodes are made, so the switch takes effect through a full
    // refill.
    Fill();
}

void CGroupTree::ToggleGroupDisp() {
    CMedGroup* group = GetNodeGroup(GetSelectedItem());
    CKladeDoc* doc = GetDocument();
    if (group == nullptr || doc == nullptr) return;
    CManageMedItm* mng = doc->GetMedMng();
    // A null result means the partition is not shown, and the call below then asks for 1, to show
    // it; otherwise it asks for 0.
    POSITION shown = mng->GetPosMng()->Find(group->GetName(), static_cast<POSITION>(nullptr), kViewMode);
    // No position: one occurrence is shown where the view puts it.
    mng->SetGroupDisp(shown == nullptr ? 1 : 0, group, nullptr);
    // The page positions are brought up to date before the views, so that they draw with the new
    // ones.
    doc->UpdatePagePos(TRUE);
    doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
}

BOOL CGroupTree::CanToggleGroupDisp(CMedGroup* group) const {
    CManageMedItm* mng = GetMedMng();
    if (mng == nullptr || group == nullptr) return FALSE;
    // Edit mode 0 allows each partition, mode 1 those of kind 1, mode 2 those of kind 0, and other
    // modes none.
    switch (mng->GetEditMode()) {
    case 0: return TRUE;
    case 1: return group->GetKind() == 1;
    case 2: return group->GetKind() == 0;
    default: return FALSE;
    }
}

// Takes the first that is set of partition, item and class 2, and falls back to the document's
// properties; the root and classes 1 and 3 therefore lead there.
void CGroupTree::EditProperty() {
    CKladeTreeView* pane = GetPane();
    CKladeDoc* doc = GetDocument();
    if (pane == nullptr || doc == nullptr) return;
    if (CMedGroup* group = pane->GetSelGroup()) {
        HTREEITEM anchor = FindNodeByName(group->GetName());
        if (doc->EditPartProperty(group)) RefreshKeepScroll(anchor);
        // The refill has replaced the nodes, so the partition is looked up again, by pointer
        // because its name may have been changed in the dialog.
        if (HTREEITEM node = FindGroupNode(group)) SelectItem(node);
    } else if (CMedItem* item = pane->GetSelItem()) {
        HTREEITEM anchor = FindItemNode(item);
        doc->EditItemProperty(item, TRUE);
        RefreshKeepScroll(anchor);
        if (HTREEITEM node = FindItemNode(item)) SelectItem(node);
    } else if (pane->GetSelClass() == 2) {
        CManageMedItm* mng = doc->GetMedMng();
        CMedItemList& items = mng->GetItemList();
        CMedItem* body = nullptr;
        // A class node has no object of its own, so the list is searched from its head and the
        // loop stops at the first item that IsBodyRgrp accepts.
        for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
            body = items.GetNext(pos);
            if (body != nullptr && mng->IsBodyRgrp(body)) break;
        }
        if (body != nullptr) doc->EditItemProperty(body, TRUE);
    } else {
        doc->EditDocProperties();
        if (HTREEITEM root = GetRootItem()) SelectSetFirstVisible(root);
    }
    // The property dialog takes the focus; the tree gets it back so that keys keep working there.
    SetFocus();
}

// Double click: an item shown in the current view is selected in the form
// view and scrolled to there.
void CGroupTree::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
    // The point decides, not the selection, so a double click on empty space gives no item and
    // ends here.
    CMedItem* item = GetNodeItem(HitTest(point));
    CManageMedItm* mng = GetMedMng();
    CKladeTreeView* pane = GetPane();
    if (item == nullptr || mng == nullptr || pane == nullptr || mng->GetEditMode() == 3) return;
    // An item without a partition also stops here, since IsShownInView answers FALSE for null.
    if (!IsShownInView(mng->SearchGroup(item))) return;
    CKladeView* view = pane->GetFormView();
    if (view == nullptr) return;
    // The item is selected before the command goes out. SendMessage returns after the form view
    // has handled it, so the view becomes active last.
    mng->AddMedItemSelect(item);
    view->SendMessage(WM_COMMAND, kGoToItem, 0);
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(view);
}
