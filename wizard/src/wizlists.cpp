// The item list, the group tree and the record-item list: their icons,
// drags with the mouse capture, context menus and keys. The host page
// decides what a drop or a removal does to the groups.
#include "wizlists.h"

#include <iterator>

#include "plat/menu.h"
#include "plat/resource.h"

// Shows items as icon rows and tree nodes and turns mouse and key input into calls on the parent
// page, reached as a CWizAssignHost. SetupImages has to run before ImageOf can translate an icon
// id into an image index. A drag starts with BeginImage and SetCapture, goes on through MoveImage
// and finishes in EndImage, after which the host is told of the drop. The list keeps the capture
// during its own drag and forwards each move to the tree, which highlights the node below the
// pointer. Tree nodes below the top level carry a CWizItem pointer as their data.
IMPLEMENT_DYNAMIC(CWizItemList, CListCtrl)
IMPLEMENT_DYNAMIC(CWizGroupTree, CTreeCtrl)
IMPLEMENT_DYNAMIC(CWizRecItemList, CListCtrl)

namespace {

// The icons of each control in the order they are added: image i is icon kXxx[i].
constexpr int kListIcons[20] = {134, 136, 1015, 1017, 435,  137,  1022, 1025, 1023, 1019,
                                304, 303, 1053, 1051, 1049, 1048, 1052, 1054, 1055, 1050};
// The table lengths are repeated as plain numbers in SetupImages and ImageOf, so adding an icon
// means changing those counts and the size of m_indices as well.
constexpr int kTreeIcons[27] = {445, 433,  434,  134,  136,  1015, 1017, 435,  137,
                                436, 431,  430,  432,  1022, 1025, 1023, 1019, 304,
                                303, 1053, 1051, 1049, 1048, 1052, 1054, 1055, 1050};
constexpr int kRecIcons[8] = {1053, 1051, 1054, 1052, 1055, 1050, 1049, 1048};
// The leaves the name search looks at: the catalogue items' own icons,
// without the text-box alphanumeric and Japanese ones and without record icons.
constexpr int kSearchedIcons[10] = {134, 136, 1015, 1017, 435, 137, 1023, 1019, 304, 303};

// Creates a 16 × 16 list and adds the icons of this library; false when the list fails.
bool LoadImages(CImageList& list, const int* ids, int count, int* indices, int initial, int grow) {
    if (!list.Create(16, 16, ILC_COLOR, initial, grow)) return false;
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    for (int i = 0; i < count; ++i) {
        HICON icon = LoadIcon(module, MAKEINTRESOURCE(ids[i]));
        // The index is stored instead of assumed, because a missing icon gets -1 and shifts the
        // rest: if the second fails to load, the third becomes image 1. The function still returns
        // true then.
        indices[i] = icon != nullptr ? list.Add(icon) : -1;
    }
    return true;
}

// A result of -1 means either that the table has no such icon or that it failed to load.
int IndexIn(const int* ids, const int* indices, int count, int iconId) {
    for (int i = 0; i < count; ++i)
        if (ids[i] == iconId) return indices[i];
    return -1;
}

// Shows popup `menu` of this library at a screen point, owned by `owner`.
void ShowPopup(UINT menu, CPoint screen, CWnd* owner) {
    CMenu bar;
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    // The CMenu owns the loaded menu and destroys it when this function returns, after
    // TrackPopupMenu has finished. Commands go to the owner window.
    if (!bar.Attach(::LoadMenu(module, MAKEINTRESOURCE(menu)))) return;
    if (CMenu* popup = bar.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, owner);
}

CPoint MapPoint(const CWnd* from, const CWnd* to, CPoint point) {
    from->MapWindowPoints(const_cast<CWnd*>(to), &point, 1);
    return point;
}

// The WORD casts keep the low 16 bits, so negative coordinates survive the packing: -5 travels as
// 0xFFFB and reads back as -5 when taken as a signed short.
LPARAM PointParam(CPoint p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

}  // namespace

// The record flag picks the second icon set, and the text-box flag matters only for the three text
// kinds. WIZKIND_TEXT and WIZKIND_JTEXT ignore the record flag. The -1 for a null item or another
// kind passes through ImageOf as -1, since no table contains it.
int WizItemIconId(const CWizItem* item, bool record) {
    if (item == nullptr) return -1;
    const bool box = item->IsTextBox() != 0;
    switch (item->GetKind()) {
    case WIZKIND_TEXT: return box ? 1022 : 134;
    case WIZKIND_JTEXT: return box ? 1025 : 1015;
    case WIZKIND_NUMERIC: return record ? 1053 : 136;
    case WIZKIND_MTEXT: return record ? (box ? 1052 : 1051) : (box ? 1023 : 1017);
    case WIZKIND_MEDIA: return record ? 1049 : 435;
    case WIZKIND_BARCODE: return record ? 1048 : 137;
    case WIZKIND_OCRB: return record ? 1054 : 1019;
    case WIZKIND_RADIO: return record ? 1055 : 304;
    case WIZKIND_CHECK: return record ? 1050 : 303;
    default: return -1;
    }
}

// --- the drag image -----------------------------------------------------------------------------

void CWizDragState::BeginImage(CImageList* image, CWnd* over, CPoint at) {
    // Takes ownership of the image, which FreeImage later deletes. A null image is allowed: the
    // drag then runs without a picture, but its state and the drop still work.
    m_pDragImage = image;
    m_dragging = true;
    m_inside = true;
    CImageList::DragShowNolock(TRUE);
    if (image != nullptr) {
        // The hot spot inside the image stays at the corner, because callers subtract their own
        // offset from each position they pass.
        image->SetDragCursorImage(0, CPoint(0, 0));
        image->BeginDrag(0, CPoint(0, 0));
    }
    CImageList::DragEnter(over, at);
    CImageList::DragMove(at);
}

// Drags the image across the border between the control and its page. Each window needs the
// position in its own client coordinates. With the control at (100, 50) on the page, a point of
// (-4, 10) and a hot spot of (3, 5), the image enters the page at (93, 55). Returns whether the
// pointer is over the control.
bool CWizDragState::MoveImage(CWnd* control, CPoint point, CPoint hotSpot) {
    CWnd* page = control->GetParent();
    CRect client;
    control->GetClientRect(&client);
    const bool inside = client.PtInRect(point) != FALSE;
    const CPoint onPage = MapPoint(control, page, point);
    if (m_inside && !inside) {
        // DragLeave has to name the window that was entered last, which is what m_inside records;
        // the new window is entered only after that.
        CImageList::DragLeave(control);
        CImageList::DragEnter(page, onPage - hotSpot);
        m_inside = false;
    } else if (!m_inside && inside) {
        CImageList::DragLeave(page);
        CImageList::DragEnter(control, point - hotSpot);
        m_inside = true;
    } else {
        CImageList::DragMove((m_inside ? point : onPage) - hotSpot);
    }
    return m_inside;
}

void CWizDragState::EndImage(CWnd* control) {
    // The order matters: leave the window that shows the image, end the drag, and only then free
    // the image list it used. m_inside is not reset, so it still tells where the last move ended.
    CImageList::DragLeave(m_inside ? control : control->GetParent());
    CImageList::EndDrag();
    FreeImage();
    ReleaseCapture();
    m_dragging = false;
}

void CWizDragState::FreeImage() {
    // The pointer is cleared after the delete, so a further call does nothing.
    if (m_pDragImage == nullptr) return;
    m_pDragImage->DeleteImageList();
    delete m_pDragImage;
    m_pDragImage = nullptr;
}

// --- CWizItemList ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWizItemList, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CWizAssignHost* CWizItemList::Host() { return dynamic_cast<CWizAssignHost*>(GetParent()); }

BOOL CWizItemList::SetupImages() {
    if (!LoadImages(m_images, kListIcons, 20, m_indices, 6, 8)) return FALSE;
    SetImageList(&m_images, LVSIL_SMALL);
    return TRUE;
}

int CWizItemList::ImageOf(int iconId) const { return IndexIn(kListIcons, m_indices, 20, iconId); }

BOOL CWizItemList::DeleteItemAndSelect(int index) {
    if (!DeleteItem(index)) return FALSE;
    const int count = GetItemCount();
    // The row that moved up into the gap is selected, or the new last row if the end was deleted.
    // Of 5 rows, deleting row 1 selects row 1 again, and deleting row 4 selects row 3. An emptied
    // list selects nothing.
    if (count > 0) SetItemState(index < count - 1 ? index : count - 1, LVIS_SELECTED, LVIS_SELECTED);
    return TRUE;
}

void CWizItemList::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    // A second start during a running drag would overwrite the image pointer and lose the first
    // image.
    if (m_dragging) return;
    m_dragIndex = nm->iItem;
    CPoint origin(0, 0);
    CImageList* image = CreateDragImage(nm->iItem, &origin);
    // Distance from the image's corner to the pointer: an action point of (30, 44) and an origin
    // of (20, 40) give (10, 4). Subtracting it in every move keeps the image under the pointer as
    // it was picked up.
    m_hotSpot = CPoint(nm->ptAction) - origin;
    BeginImage(image, this, CPoint(nm->ptAction) - m_hotSpot);
    // With the capture the list goes on receiving moves and the button release when the pointer is
    // outside its window.
    SetCapture();
}

void CWizItemList::OnMouseMove(UINT nFlags, CPoint point) {
    if (!m_dragging) {
        Default();
        return;
    }
    MoveImage(this, point, m_hotSpot);
    // The list holds the capture: the tree learns of the move from here.
    if (CWizAssignHost* host = Host())
        if (CWizGroupTree* tree = host->AssignTree())
            tree->SendMessage(WM_MOUSEMOVE, nFlags, PointParam(MapPoint(this, tree, point)));
}

void CWizItemList::OnLButtonUp(UINT nFlags, CPoint point) {
    (void)nFlags;
    if (m_dragging) {
        // The flag reflects the last mouse move. The rectangle test below also catches a release
        // point outside the list that no move had reported.
        const bool outside = !m_inside;
        EndImage(this);
        CRect client;
        GetClientRect(&client);
        // Released over the list itself: the drag is cancelled.
        if (outside || !client.PtInRect(point))
            if (CWizAssignHost* host = Host())
                host->ListDrop(MapPoint(this, GetParent(), point), m_dragIndex);
    }
    Default();
}

void CWizItemList::OnRButtonDown(UINT, CPoint) {
    // Right-button input is swallowed during a drag, so the control can't react to a click in the
    // middle of it.
    if (!m_dragging) Default();
}

void CWizItemList::OnRButtonDblClk(UINT, CPoint) {
    if (!m_dragging) Default();
}

void CWizItemList::OnRButtonUp(UINT, CPoint) {
    if (!m_dragging) Default();
}

void CWizItemList::OnContextMenu(CWnd*, CPoint point) {
    if (m_dragging) return;
    const CPoint client = [&] {
        CPoint p = point;
        ScreenToClient(&p);
        return p;
    }();
    // The message brings screen coordinates, while HitTest wants client ones. The menu opens only
    // over a row, and its commands go to the page.
    if (HitTest(client) < 0) return;
    ShowPopup(m_bRecord ? IDM_WIZ_LIST_REC : IDM_WIZ_LIST, point, GetParent());
}

void CWizItemList::OnDblClk(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    POSITION pos = GetFirstSelectedItemPosition();
    // A double-click with no row selected is ignored; otherwise the first selected row is
    // reported.
    if (pos == nullptr) return;
    const int row = GetNextSelectedItem(pos);
    if (CWizAssignHost* host = Host()) host->ListDblClk(row);
}

void CWizItemList::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (CWizAssignHost* host = Host()) host->ListItemChanged(*reinterpret_cast<NMLISTVIEW*>(pNMHDR));
}

void CWizItemList::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    // Only the last row's going is told: the host disables the list's buttons.
    if (GetItemCount() > 1) return;
    // The notification arrives while the row is still counted, so a count of 1 means the list is
    // about to become empty. The host gets a copy with index -1, and the control's own structure
    // stays untouched.
    NMLISTVIEW change = *reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    change.iItem = -1;
    if (CWizAssignHost* host = Host()) host->ListItemChanged(change);
}

// --- CWizGroupTree ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWizGroupTree, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CWizAssignHost* CWizGroupTree::Host() { return dynamic_cast<CWizAssignHost*>(GetParent()); }

BOOL CWizGroupTree::SetupImages() {
    if (!LoadImages(m_images, kTreeIcons, 27, m_indices, 13, 16)) return FALSE;
    SetImageList(&m_images, TVSIL_NORMAL);
    return TRUE;
}

int CWizGroupTree::ImageOf(int iconId) const { return IndexIn(kTreeIcons, m_indices, 27, iconId); }

int CWizGroupTree::GetItemIcon(const CWizItem* item) const {
    return ImageOf(WizItemIconId(item, m_bRecord != FALSE));
}

CWizItem* CWizGroupTree::NodeItem(HTREEITEM node) const {
    // Top-level nodes are groups, whose data must not be read as an item, so they give null. Each
    // node below them has to carry a CWizItem pointer for the cast to hold.
    if (node == nullptr || GetParentItem(node) == nullptr) return nullptr;
    return reinterpret_cast<CWizItem*>(GetItemData(node));
}

// The meaning of the position depends on its level: below an item node the new one is added as the
// next sibling, while a group node takes it as its first child. The node stores just the pointer,
// so the item must live as long as its node.
HTREEITEM CWizGroupTree::InsertWizItem(CWizItem* item, HTREEITEM at) {
    const int image = GetItemIcon(item);
    HTREEITEM parent = GetParentItem(at);
    HTREEITEM node =
        parent != nullptr
            ? InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, item->GetName(), image,
                         image, 0, 0, reinterpret_cast<LPARAM>(item), parent, at)
            : InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, item->GetName(), image,
                         image, 0, 0, reinterpret_cast<LPARAM>(item), at, TVI_FIRST);
    if (node != nullptr) {
        SelectItem(node);
        SelectDropTarget(node);
    }
    return node;
}

BOOL CWizGroupTree::DeleteItemAndSelect(HTREEITEM node) {
    // The neighbours are read first because the handle is invalid after the deletion. The next
    // sibling is preferred, then the previous one; with neither, SelectItem gets null and clears
    // the selection.
    HTREEITEM next = GetNextSiblingItem(node);
    HTREEITEM prev = GetPrevSiblingItem(node);
    if (!DeleteItem(node)) return FALSE;
    if (GetCount() > 0) SelectItem(next != nullptr ? next : prev);
    return TRUE;
}

bool CWizGroupTree::IsSearchedImage(int image) const {
    for (int icon : kSearchedIcons)
        if (image >= 0 && ImageOf(icon) == image) return true;
    return false;
}

// Searches depth first and returns the first match in tree order. Only leaves with a searched icon
// are compared by text; other nodes are descended into, and a leaf with another icon simply has no
// children to yield a match.
HTREEITEM CWizGroupTree::FindItemNode(const CString& name, HTREEITEM parent) const {
    for (HTREEITEM node = GetChildItem(parent); node != nullptr; node = GetNextSiblingItem(node)) {
        int image = -1;
        int selected = -1;
        GetItemImage(node, image, selected);
        if (!ItemHasChildren(node) && IsSearchedImage(image)) {
            if (GetItemText(node) == name) return node;
        } else if (HTREEITEM hit = FindItemNode(name, node)) {
            return hit;
        }
    }
    return nullptr;
}

void CWizGroupTree::CollectItemNames(CStringList& names, HTREEITEM parent) const {
    for (HTREEITEM node = GetChildItem(parent); node != nullptr; node = GetNextSiblingItem(node)) {
        int image = -1;
        int selected = -1;
        GetItemImage(node, image, selected);
        // Uses the same leaf test as FindItemNode, so a name collected here can also be found
        // there. Duplicate names are added as often as they occur.
        if (!ItemHasChildren(node) && IsSearchedImage(image))
            names.AddTail(GetItemText(node));
        else
            CollectItemNames(names, node);
    }
}

// Compares item pointers, not names, and looks only at the direct children of the top-level
// groups.
HTREEITEM CWizGroupTree::FindNodeOfItem(const CWizItem* item) const {
    for (HTREEITEM group = GetRootItem(); group != nullptr; group = GetNextSiblingItem(group))
        for (HTREEITEM node = GetChildItem(group); node != nullptr; node = GetNextSiblingItem(node))
            if (reinterpret_cast<const CWizItem*>(GetItemData(node)) == item) return node;
    return nullptr;
}

// Finds the position to hand to InsertWizItem so that record numbers stay ascending: a group means
// first child, an item means right after it. Among 1, 3 and 5, a new 4 stops at 5 and returns the
// node of 3; 0 returns the group, and 7 the node of 5. An equal number goes after the existing
// one. The children must already be in order, and a child that is no record item ends the search
// with the group.
HTREEITEM CWizGroupTree::FindRecInsertPos(const CWizItemRec* item, HTREEITEM at) const {
    HTREEITEM group = GetParentItem(at) != nullptr ? GetParentItem(at) : at;
    HTREEITEM prev = nullptr;
    HTREEITEM child = GetChildItem(group);
    if (child == nullptr) return group;
    for (; child != nullptr; prev = child, child = GetNextSiblingItem(child)) {
        const auto* rec = dynamic_cast<const CWizItemRec*>(reinterpret_cast<CWizItem*>(GetItemData(child)));
        if (rec == nullptr) return group;
        if (rec->GetrecNumber() > item->GetrecNumber()) return prev != nullptr ? prev : group;
    }
    return prev;
}

void CWizGroupTree::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    const CPoint point(nm->ptDrag);
    HTREEITEM node = HitTest(point);
    // Groups can't be dragged, only the nodes below them.
    if (m_dragging || node == nullptr || GetParentItem(node) == nullptr) return;
    m_dragNode = node;
    // Cleared so that a release before any node was hovered over can't reuse the target of an
    // earlier drag.
    m_dropNode = nullptr;
    BeginImage(CreateDragImage(node), this, point);
    SetCapture();
}

void CWizGroupTree::OnMouseMove(UINT nFlags, CPoint point) {
    (void)nFlags;
    if (auto* list = dynamic_cast<CWizItemList*>(GetCapture()); list != nullptr && list->Dragging()) {
        // A list drag forwarded here: the node under the point shows where the item would go.
        SelectDropTarget(HitTest(point));
        // Repaints the highlight at once instead of waiting for the next paint message.
        UpdateWindow();
        return;
    }
    if (!m_dragging) {
        Default();
        return;
    }
    // Outside the tree the image moves on, but the drop target is left alone; EndDrag treats such
    // a release as a removal.
    if (!MoveImage(this, point, CPoint(0, 0))) return;
    if (HTREEITEM node = HitTest(point)) {
        // The drag image is hidden while the highlight changes, because the tree's repainting
        // underneath it would leave traces on the screen.
        CImageList::DragShowNolock(FALSE);
        SelectDropTarget(node);
        m_dropNode = node;
        CImageList::DragShowNolock(TRUE);
    }
}

void CWizGroupTree::EndDrag(CPoint point) {
    (void)point;
    // The drag state is saved and cleared before the host is called, since the host may delete or
    // move the very node that was dragged. Released outside the tree the node is removed; released
    // on another node, which may be a group, it is moved; on itself nothing happens.
    const bool inside = m_inside;
    EndImage(this);
    SelectDropTarget(nullptr);
    HTREEITEM dragged = m_dragNode;
    m_dragNode = nullptr;
    CWizAssignHost* host = Host();
    if (host == nullptr) return;
    if (!inside)
        host->TreeRemove(dragged);
    else if (m_dropNode != nullptr && m_dropNode != dragged)
        host->TreeMove(dragged, m_dropNode);
}

void CWizGroupTree::OnLButtonUp(UINT, CPoint point) {
    // The drag is finished first, then the control still gets the release for its default
    // handling.
    if (m_dragging) EndDrag(point);
    Default();
}

void CWizGroupTree::OnRButtonUp(UINT, CPoint point) {
    // A release that ends a drag opens no menu.
    if (m_dragging) {
        EndDrag(point);
        return;
    }
    Default();
}

void CWizGroupTree::OnRClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    CPoint screen;
    // NM_RCLICK carries no position, so the pointer is asked for and converted for the hit test.
    GetCursorPos(&screen);
    CPoint client = screen;
    ScreenToClient(&client);
    HTREEITEM node = HitTest(client);
    // Group nodes have no menu; the answer 1 also keeps the default one away.
    *pResult = 1;
    if (node == nullptr || GetParentItem(node) == nullptr) return;
    // A right click doesn't select by itself in a tree control. Selecting first lets the host
    // learn of the node through OnSelChanged before a menu command arrives.
    SelectItem(node);
    ShowPopup(m_bRecord ? IDM_WIZ_TREE_REC : IDM_WIZ_TREE, screen, GetParent());
}

void CWizGroupTree::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (CWizAssignHost* host = Host()) host->TreeSelChanged(*reinterpret_cast<NMTREEVIEW*>(pNMHDR));
    // The selection stays visible while the list has the focus.
    SelectDropTarget(GetSelectedItem());
}

void CWizGroupTree::OnKeyDown(UINT nChar, UINT, UINT) {
    // The host gets null instead of a node here, unlike after a drag, which names the dragged
    // node. The key is then passed on to the control as usual.
    if (nChar == VK_DELETE)
        if (CWizAssignHost* host = Host()) host->TreeRemove(nullptr);
    Default();
}

// --- CWizRecItemList ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWizRecItemList, CListCtrl)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

BOOL CWizRecItemList::SetupImages() {
    if (!LoadImages(m_images, kRecIcons, 8, m_indices, 6, 8)) return FALSE;
    SetImageList(&m_images, LVSIL_SMALL);
    return TRUE;
}

// Record rows have only the eight icons of kRecIcons, so an id from the other tables alone, such
// as 134, gives -1.
int CWizRecItemList::ImageOf(int iconId) const { return IndexIn(kRecIcons, m_indices, 8, iconId); }

void CWizRecItemList::OnContextMenu(CWnd*, CPoint point) {
    CPoint client = point;
    ScreenToClient(&client);
    // The screen point is kept for the menu and the converted copy is used for the hit test; a
    // click beside the rows opens nothing.
    if (HitTest(client) >= 0) ShowPopup(IDM_WIZ_RECLIST, point, GetParent());
}
