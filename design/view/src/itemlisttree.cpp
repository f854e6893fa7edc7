// The item-list tree: the catalogue's categories and entries, their tooltips,
// and entries dragged onto the form view.
#include "itemlisttree.h"

#include "cmnmessage.h"
#include "itementry.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "manageentryitm.h"
#include "managemeditm.h"
#include "plat/frame.h"
#include "treenodes.h"

namespace {

// The icons in image-list order, and the entry kind each stands for.
constexpr UINT kIcons[10] = {IDI_ITEMLIST_ROOT,    IDI_ITEMLIST_CATEGORY, IDI_ITEMLIST_OCRB,
                             IDI_ITEMLIST_NUMERIC, IDI_ITEMLIST_MIXED,    IDI_ITEMLIST_MIXEDBOX,
                             IDI_ITEMLIST_BARCODE, IDI_ITEMLIST_MEDIA,    IDI_ITEMLIST_RADIO,
                             IDI_ITEMLIST_CHECK};
// The enumerators follow kIcons position for position, because m_nImage goes to AddTreeIcons
// together with that table and is read back through these names. A new icon needs the same place
// in both lists and a higher count than the 10 passed in OnCreate.
enum IconIndex { kRoot, kCategory, kOcrB, kNumeric, kMixed, kMixedBox, kBarcode, kMedia, kRadio, kCheck };

constexpr UINT kEmptyCatalogue = 696;
constexpr UINT kLengthLabel = 467, kDecimalsLabel = 690, kChoicesLabel = 691;
constexpr UINT kTipTextId = 219;
constexpr UINT_PTR kScrollTimer = 1;

}  // namespace

// Reflection hands the tree the notifications that Windows addresses to its parent, so the pane
// needs no handlers for them.
BEGIN_MESSAGE_MAP(CItemListTree, CTreeCtrl)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
END_MESSAGE_MAP()

int CItemListTree::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    // The control's built-in tips are switched off, leaving m_toolTip as the one tip window, with
    // its text under the control of UpdateTip.
    EnableToolTips(FALSE);
    if (!m_toolTip.Create(this)) return -1;
    // A single tool covers the whole tree window. The text is exchanged as the pointer goes from
    // node to node, so entries need no tools of their own.
    if (!m_toolTip.AddTool(this, kTipTextId)) return -1;
    m_toolTip.Activate(FALSE);
    if (!m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 17, 17)) return -1;
    if (!AddTreeIcons(m_images, kIcons, 10, m_nImage)) return -1;
    // A tree control does not take ownership of its image list, so m_images has to live as long as
    // the window shows nodes.
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

CKladeTreeView* CItemListTree::GetPane() const { return dynamic_cast<CKladeTreeView*>(GetParent()); }

CKladeDoc* CItemListTree::GetDocument() const {
    CKladeTreeView* pane = GetPane();
    return pane != nullptr ? pane->GetDocument() : nullptr;
}

// Returns the image index for an entry, or -1 for a kind without an icon. Kinds 1 and 3, for
// example, get a text in TipText but -1 here, so Fill gives them no node.
int CItemListTree::EntryImage(const CItemEntry* entry) const {
    switch (const_cast<CItemEntry*>(entry)->GetKind()) {
    case 10: return m_nImage[kOcrB];
    case 2: return m_nImage[kNumeric];
    case 4: return m_nImage[const_cast<CItemEntry*>(entry)->IsTextBox() ? kMixedBox : kMixed];
    case 9: return m_nImage[kBarcode];
    case 8: return m_nImage[kMedia];
    case 21: return m_nImage[kRadio];
    case 22: return m_nImage[kCheck];
    default: return -1;
    }
}

// --- filling ---------------------------------------------------------------------------------------

int CItemListTree::Fill() {
    // The window is hidden during the rebuild so that half-filled states are not painted. It is
    // hidden and shown again only if it was visible, and each exit below has to restore it.
    const BOOL visible = IsWindowVisible();
    if (visible) ShowWindow(SW_HIDE);
    DeleteAllItems();
    CKladeDoc* doc = GetDocument();
    CManageEntryItm::CategoryList* categories =
        doc != nullptr ? &doc->GetEntryMng()->GetCategoryList() : nullptr;
    // No document and an empty catalogue end alike: one bold node with a message, no icon, no item
    // data and no children.
    if (categories == nullptr || categories->IsEmpty()) {
        HTREEITEM root =
            InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE,
                       MyLoadString(kEmptyCatalogue), -1, -1, TVIS_BOLD, TVIS_BOLD, 0, TVI_ROOT, TVI_LAST);
        (void)root;
        if (visible) ShowWindow(SW_SHOWNA);
        return 1;
    }
    const int rootImage = m_nImage[kRoot];
    HTREEITEM root = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, ITEMLIST_ROOT_TEXT,
                                rootImage, rootImage, TVIS_BOLD, TVIS_BOLD, 0, TVI_ROOT, TVI_LAST);
    for (POSITION pos = categories->GetHeadPosition(); pos != nullptr;) {
        CCategory* category = categories->GetNext(pos);
        if (category == nullptr) continue;
        const int image = m_nImage[kCategory];
        // The item data is a plain pointer to the catalogue's object, which the tree does not own.
        // After categories or entries are deleted the tree has to be refilled before the pointer
        // is used again.
        HTREEITEM node =
            InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, category->GetName(), image,
                       image, 0, 0, reinterpret_cast<LPARAM>(category), root, TVI_LAST);
        for (POSITION e = category->GetEntryList().GetHeadPosition(); e != nullptr;) {
            CItemEntry* entry = category->GetEntryList().GetNext(e);
            if (entry == nullptr) continue;
            const int entryImage = EntryImage(entry);
            if (entryImage < 0) continue;
            const UINT state = entry->IsDefined() ? TVIS_BOLD : 0;
            // The state mask is TVIS_BOLD in both cases, so a state of 0 gives an undefined entry
            // plain text.
            InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM,
                       entry->GetItemName(), entryImage, entryImage, state, TVIS_BOLD,
                       reinterpret_cast<LPARAM>(entry), node, TVI_LAST);
        }
        // Expanding waits until the children are in, since a node without children cannot expand.
        // TVM_EXPAND sends no TVN_ITEMEXPANDED, which matters here: OnItemExpanded toggles the
        // stored flag and would otherwise undo the state being restored.
        if (category->IsExpanded()) Expand(node, TVE_EXPAND);
    }
    if (m_bRootExpanded) Expand(root, TVE_EXPAND);
    if (visible) ShowWindow(SW_SHOWNA);
    // The rebuild can put another node under a resting pointer without any mouse message, so the
    // tip is worked out again from the current cursor position.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    UpdateTip(cursor);
    return 1;
}

// Finds the entry by the node's text and its parent's text, not by the item data. The root has no
// parent and yields null, as does a tree without a document.
CItemEntry* CItemListTree::GetNodeEntry(HTREEITEM hItem) const {
    if (hItem == nullptr) return nullptr;
    HTREEITEM parent = GetParentItem(hItem);
    CKladeDoc* doc = GetDocument();
    if (parent == nullptr || doc == nullptr) return nullptr;
    return doc->GetEntryMng()->SearchItem(GetItemText(hItem), GetItemText(parent));
}

// Searches depth first through hStart and its following siblings; null starts at the first
// category. A node matches when both its own text and its parent's text fit, so equal entry names
// in two categories stay apart.
HTREEITEM CItemListTree::FindNode(const CString& category, const CString& entry, HTREEITEM hStart) const {
    HTREEITEM node = hStart;
    if (node == nullptr) {
        HTREEITEM root = GetRootItem();
        node = root != nullptr ? GetChildItem(root) : nullptr;
    }
    for (; node != nullptr; node = GetNextSiblingItem(node)) {
        // The child is tested before the recursion because a null start means the first category:
        // passing null down would restart the search from there without end.
        if (HTREEITEM child = GetChildItem(node))
            if (HTREEITEM found = FindNode(category, entry, child)) return found;
        HTREEITEM parent = GetParentItem(node);
        if (parent != nullptr && GetItemText(node) == entry && GetItemText(parent) == category) return node;
    }
    return nullptr;
}

void CItemListTree::OnItemExpanded(NMHDR* pNotifyStruct, LRESULT* pResult) {
    auto* note = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct);
    HTREEITEM node = note->itemNew.hItem;
    HTREEITEM parent = node != nullptr ? GetParentItem(node) : nullptr;
    if (node != nullptr && parent == nullptr) {
        // The flags are toggled, not read from the notification, so each notification must stand
        // for one real change. A node without a parent is the root; one whose parent is the root
        // is a category.
        m_bRootExpanded = !m_bRootExpanded;
    } else if (parent != nullptr && GetParentItem(parent) == nullptr) {
        if (auto* category = reinterpret_cast<CCategory*>(GetItemData(node)))
            category->SetExpanded(category->IsExpanded() ? 0 : 1);
    }
    *pResult = 0;
}

// A nonzero result refuses the edit. Node texts thus stay as Fill wrote them, which the lookup by
// name in GetNodeEntry depends on.
void CItemListTree::OnBeginLabelEdit(NMHDR* /*pNotifyStruct*/, LRESULT* pResult) { *pResult = 1; }

void CItemListTree::OnSelChanged(NMHDR* /*pNotifyStruct*/, LRESULT* pResult) { *pResult = 0; }

// --- tooltips --------------------------------------------------------------------------------------

CString CItemListTree::TipText(CItemEntry* entry) const {
    CString text;
    if (entry == nullptr) return text;
    CKladeTreeView* pane = GetPane();
    CKladeView* view = pane != nullptr ? pane->GetFormView() : nullptr;
    int length = entry->GetLength();
    switch (entry->GetKind()) {
    case 9:
        // A barcode's stored length is translated by the form view; without a view the stored
        // number is shown as it is. The case then shares the plain length format below.
        if (view != nullptr) length = view->GetBarcodeKindLength(length);
        [[fallthrough]];
    case 1:
    case 3:
    case 4:
    case 8:
    case 10: text.Format("%s %d", MyLoadString(kLengthLabel), length); break;
    case 2: {
        BYTE decimals = entry->GetUnder0();
        // The decimals go in by address, so the view can change them along with the length. With
        // no view, a length of 8 and 2 decimals appear unchanged after their two labels.
        if (view != nullptr) length = view->GetNumberFormatLength(length, &decimals);
        text.Format("%s %d, %s %d", MyLoadString(kLengthLabel), length, MyLoadString(kDecimalsLabel),
                    static_cast<int>(decimals));
        break;
    }
    case 21:
    case 22:
        text.Format("%s%s", MyLoadString(kChoicesLabel), static_cast<LPCSTR>(entry->GetSelectInfo()));
        break;
    default: break;
    }
    return text;
}

void CItemListTree::UpdateTip(CPoint point) {
    if (m_toolTip.GetSafeHwnd() == nullptr) return;
    UINT flags = 0;
    HTREEITEM node = HitTest(point, &flags);
    HTREEITEM parent = node != nullptr ? GetParentItem(node) : nullptr;
    // Only a node with a grandparent is an entry: the root has no parent and a category's parent
    // is the root. TVHT_ONITEM leaves out the blank space beside the label.
    const bool onEntry = parent != nullptr && GetParentItem(parent) != nullptr && (flags & TVHT_ONITEM) != 0;
    if (!onEntry) {
        // Forgetting the entry as well as hiding the tip lets the same entry show its tip again
        // when the pointer returns to it.
        m_toolTip.Activate(FALSE);
        m_toolTip.UpdateTipText("", this);
        m_pTipEntry = nullptr;
        return;
    }
    CItemEntry* entry = GetNodeEntry(node);
    // Moving about within one entry leaves its tip alone; setting it again on each move would
    // restart it.
    if (entry == nullptr || entry == m_pTipEntry) return;
    // Switching off first takes down the old entry's tip, so the new text appears as a fresh tip.
    m_toolTip.Activate(FALSE);
    m_toolTip.UpdateTipText(TipText(entry), this);
    m_toolTip.Activate(TRUE);
    m_pTipEntry = entry;
}

void CItemListTree::RelayToTip(UINT message, UINT nFlags, CPoint point) {
    RelayToTooltip(m_toolTip, *this, message, nFlags, point);
}

// --- mouse and keys --------------------------------------------------------------------------------

void CItemListTree::OnLButtonDown(UINT nFlags, CPoint point) {
    // The focus brings later key presses to this window, where OnKeyDown looks for Escape during a
    // drag.
    if (GetFocus() != this) SetFocus();
    RelayToTip(WM_LBUTTONDOWN, nFlags, point);
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CItemListTree::OnMButtonDown(UINT nFlags, CPoint point) {
    RelayToTip(WM_MBUTTONDOWN, nFlags, point);
    CTreeCtrl::OnMButtonDown(nFlags, point);
}

void CItemListTree::OnRButtonDown(UINT nFlags, CPoint point) {
    RelayToTip(WM_RBUTTONDOWN, nFlags, point);
    // A right press during a drag cancels it and goes no further, so the tree does not also treat
    // it as an ordinary right click.
    if (m_bDragging) {
        CancelDrag();
        return;
    }
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

void CItemListTree::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging) {
        // A left release passes TRUE to EndDrag, while the middle and right buttons pass FALSE.
        // The base class gets the release in either case.
        EndDrag(TRUE);
    } else {
        RelayToTip(WM_LBUTTONUP, nFlags, point);
    }
    CTreeCtrl::OnLButtonUp(nFlags, point);
}

void CItemListTree::OnMButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging)
        EndDrag(FALSE);
    else
        RelayToTip(WM_MBUTTONUP, nFlags, point);
    CTreeCtrl::OnMButtonUp(nFlags, point);
}

void CItemListTree::OnRButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging)
        EndDrag(FALSE);
    else
        RelayToTip(WM_RBUTTONUP, nFlags, point);
    CTreeCtrl::OnRButtonUp(nFlags, point);
}

void CItemListTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // While dragging, every key is swallowed and Escape alone has an effect, so the keyboard
    // cannot shift the selection under the drag.
    if (m_bDragging) {
        if (nChar == VK_ESCAPE) CancelDrag();
        return;
    }
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CItemListTree::OnKillFocus(CWnd* pNewWnd) {
    // A nonzero m_nTimer marks a running timer; it is cleared with the timer so that a second loss
    // of focus does nothing.
    if (m_nTimer != 0) {
        KillTimer(kScrollTimer);
        m_nTimer = 0;
    }
    CTreeCtrl::OnKillFocus(pNewWnd);
}
