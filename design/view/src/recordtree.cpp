// The record tree's nodes, icons, tooltips, selection, context menu, mouse
// and keys. Its editing commands are in recordtreecmd.cpp.
#include "recordtree.h"
#include "recordclass.h"

#include "cmnmessage.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "meditem.h"
#include "medrecord.h"
#include "plat/frame.h"
#include "plat/menu.h"
#include "posmng.h"
#include "treenodes.h"

namespace {

using namespace recordclass;

// The icons in image-list order and the image number each fills.
struct IconSlot {
    UINT icon;
    int image;
};
constexpr IconSlot kIcons[] = {
    {IDI_REC_ROOT, 0},       {IDI_REC_GROUP, 1},    {IDI_REC_FILLER, 2},     {IDI_REC_NUMERIC, 4},
    {IDI_REC_ANK, 5},        {IDI_REC_OCRB, 6},     {IDI_REC_KANJI, 7},      {IDI_REC_MIXED, 8},
    {IDI_REC_BARCODE, 9},    {IDI_REC_MEDIA, 10},   {IDI_REC_ANKBOX, 14},    {IDI_REC_KANJIBOX, 15},
    {IDI_REC_MIXEDBOX, 16},  {IDI_REC_POSTAL, 11},  {IDI_REC_RADIO, 17},     {IDI_REC_CHECK, 18},
    {IDI_REC_R_NUMERIC, 19}, {IDI_REC_R_MIXED, 21}, {IDI_REC_R_OCRB, 20},    {IDI_REC_R_MIXEDBOX, 24},
    {IDI_REC_R_RADIO, 25},   {IDI_REC_R_CHECK, 26}, {IDI_REC_R_BARCODE, 22}, {IDI_REC_R_MEDIA, 23},
};

constexpr UINT kTipTextId = 219;
constexpr UINT kLevelLabel = 466, kLengthLabel = 467, kRepeatLabel = 468, kNoRepeat = 469, kBreakSet = 470;
constexpr UINT kDecimalsLabel = 690, kChoicesLabel = 691;
constexpr UINT kGotoItem = 109;
constexpr BYTE kViewMode = 0x80;

}  // namespace

BEGIN_MESSAGE_MAP(CRecordTree, CTreeCtrl)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINRDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CRecordTree::~CRecordTree() { delete m_pDragImage; }

int CRecordTree::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    EnableToolTips(FALSE);
    if (!m_toolTip.Create(this)) return -1;
    if (!m_toolTip.AddTool(this, kTipTextId)) return -1;
    m_toolTip.Activate(FALSE);
    if (!m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 17, 17)) return -1;
    for (const IconSlot& slot : kIcons) {
        HICON icon = AfxGetApp()->LoadIcon(slot.icon);
        if (icon == nullptr) return -1;
        m_nImage[slot.image] = m_images.Add(icon);
        if (m_nImage[slot.image] < 0) return -1;
    }
    m_nImage[12] = m_nImage[13] = m_nImage[11];
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

CKladeTreeView* CRecordTree::GetPane() const { return dynamic_cast<CKladeTreeView*>(GetParent()); }

CKladeDoc* CRecordTree::GetDocument() const {
    CKladeTreeView* pane = GetPane();
    return pane != nullptr ? pane->GetDocument() : nullptr;
}

CManageMedItm* CRecordTree::GetMedMng() const {
    CKladeDoc* doc = GetDocument();
    return doc != nullptr ? doc->GetMedMng() : nullptr;
}

BOOL CRecordTree::IsCrtbyRec() const {
    CManageMedItm* mng = GetMedMng();
    return mng != nullptr && mng->GetMngScript()->GetCrtbyRec() != 0;
}

// --- nodes ------------------------------------------------------------------------------------------

int CRecordTree::GetItemImage(CMedItem* item) const {
    const int kind = item->GetKind();
    int shown = kind;
    const BOOL byRecord = IsCrtbyRec();
    auto* rec = dynamic_cast<CMedItemRec*>(item);
    if (kind == MEDKIND_REC && byRecord && rec != nullptr)
        shown = rec->GetRecItmKind() != 0 ? rec->GetRecItmKind() : 11;
    const bool variant = byRecord && shown != kind;
    switch (shown) {
    case 1: return item->IsTextBox() ? 14 : 5;
    case 2: return variant ? 19 : 4;
    case 3: return item->IsTextBox() ? 15 : 7;
    case 4:
        if (variant) return rec != nullptr && rec->IsRecTextBox() ? 24 : 21;
        return item->IsTextBox() ? 16 : 8;
    case 8: return variant ? 23 : 10;
    case 9: return variant ? 22 : 9;
    case 10: return variant ? 20 : 6;
    case 11: return 2;
    case 12:
    case 13:
    case 14: return 11;
    case 21: return variant ? 25 : 17;
    case 22: return variant ? 26 : 18;
    default: return -1;
    }
}

int CRecordTree::Fill() {
    ++m_nFills;
    const BOOL visible = IsWindowVisible();
    if (visible) ShowWindow(SW_HIDE);
    DeleteAllItems();
    m_pTipItem = nullptr;
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr) return 1;
    const int rootImage = m_nImage[0];
    HTREEITEM root = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, doc->GetFormName(),
                                rootImage, rootImage, TVIS_BOLD, TVIS_BOLD, 0, TVI_ROOT, TVI_LAST);
    CMedItem* lastParent = nullptr;
    HTREEITEM parentNode = root;
    CMedItemList& list = doc->GetMedMng()->GetItemList();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CMedItem* item = list.GetNext(pos);
        if (item == nullptr) continue;
        if (item->GetShareItem() && !item->GetShareOrg()) continue;
        int image = IsGroup(item) ? 1 : IsFiller(item) ? 2 : GetItemImage(item);
        if (image < 0) continue;
        CMedItem* parent = item->GetParent();
        if (parent == nullptr) {
            parentNode = root;
        } else if (parent != lastParent || parentNode == root) {
            HTREEITEM found = FindNode(parent->GetItemName());
            parentNode = found != nullptr ? found : root;
        }
        lastParent = parent;
        const UINT state = item->GetRepflag() ? TVIS_BOLD : 0;
        HTREEITEM node = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM,
                                    item->GetItemName(), m_nImage[image], m_nImage[image], state, TVIS_BOLD,
                                    reinterpret_cast<LPARAM>(item), parentNode, TVI_LAST);
        (void)node;
    }
    // Groups open once their members are in: an empty node cannot expand.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        auto* rec = dynamic_cast<CMedItemRec*>(list.GetNext(pos));
        if (rec == nullptr || !IsGroup(rec) || !rec->GetTreeExpand()) continue;
        if (HTREEITEM node = FindNode(rec->GetItemName())) Expand(node, TVE_EXPAND);
    }
    if (m_bRootExpanded) Expand(root, TVE_EXPAND);
    if (visible) ShowWindow(SW_SHOWNA);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    UpdateTip(cursor);
    return 1;
}

CMedItem* CRecordTree::GetNodeItem(HTREEITEM hItem) const {
    CManageMedItm* mng = GetMedMng();
    if (hItem == nullptr || mng == nullptr) return nullptr;
    return mng->SearchItem(GetItemText(hItem), 1);
}

HTREEITEM CRecordTree::FindNode(const CString& text, HTREEITEM hStart) const {
    HTREEITEM node = hStart;
    if (node == nullptr) {
        HTREEITEM root = GetRootItem();
        node = root != nullptr ? GetChildItem(root) : nullptr;
    }
    for (; node != nullptr; node = GetNextSiblingItem(node)) {
        if (GetItemText(node) == text) return node;
        if (HTREEITEM child = GetChildItem(node))
            if (HTREEITEM found = FindNode(text, child)) return found;
    }
    return nullptr;
}

BOOL CRecordTree::IsValidNode(HTREEITEM hItem) const {
    return hItem != nullptr && GetParentItem(hItem) != nullptr;
}

void CRecordTree::OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult) {
    auto* note = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct);
    if (CKladeTreeView* pane = GetPane()) {
        pane->SetSelItem(nullptr);
        pane->SetSelGroup(nullptr);
        HTREEITEM node = note->itemNew.hItem;
        if (IsValidNode(node)) pane->SetSelItem(GetNodeItem(node));
    }
    *pResult = 0;
}

void CRecordTree::OnItemExpanded(NMHDR* pNotifyStruct, LRESULT* pResult) {
    auto* note = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct);
    HTREEITEM node = note->itemNew.hItem;
    if (node != nullptr && GetParentItem(node) == nullptr) {
        m_bRootExpanded = !m_bRootExpanded;
    } else if (IsValidNode(node)) {
        auto* rec = dynamic_cast<CMedItemRec*>(GetNodeItem(node));
        if (rec != nullptr && IsGroup(rec)) rec->SetTreeExpand(!rec->GetTreeExpand());
    }
    *pResult = 0;
}

// --- the item list's neighbours --------------------------------------------------------------------

CMedItem* CRecordTree::GetFirstMember(CMedItem* group) const {
    CManageMedItm* mng = GetMedMng();
    if (mng == nullptr || group == nullptr) return nullptr;
    CMedItemList& list = mng->GetItemList();
    POSITION pos = list.Find(group);
    if (pos != nullptr) list.GetNext(pos);
    while (pos != nullptr) {
        CMedItem* item = list.GetNext(pos);
        if (IsLiteral(item)) return nullptr;
        if (item->GetParent() == group) return item;
    }
    return nullptr;
}

CMedItem* CRecordTree::GetNextSibling(CMedItem* item) const {
    CManageMedItm* mng = GetMedMng();
    if (mng == nullptr || item == nullptr) return nullptr;
    CMedItemList& list = mng->GetItemList();
    POSITION pos = list.Find(item);
    if (pos != nullptr) list.GetNext(pos);
    while (pos != nullptr) {
        CMedItem* next = list.GetNext(pos);
        if (IsLiteral(next)) return nullptr;
        if (next->GetParent() == item->GetParent()) return next;
    }
    return nullptr;
}

void CRecordTree::GetTwins(CMedItem* item, CTypedPtrList<CPtrList, CMedItem*>& list) const {
    list.RemoveAll();
    CManageMedItm* mng = GetMedMng();
    if (item->GetShareItem() && mng != nullptr) {
        mng->SearchShareItem(item->GetItemName(), list);
        if (!list.IsEmpty()) return;
    }
    list.AddTail(item);
}

void CRecordTree::GetSubtree(CMedItem* item, CTypedPtrList<CPtrList, CMedItem*>& list) const {
    GetTwins(item, list);
    CManageMedItm* mng = GetMedMng();
    if (mng == nullptr) return;
    // Members follow their group in the list, depth first: each item whose
    // parent is already in the subtree belongs to it.
    CMedItemList& items = mng->GetItemList();
    POSITION pos = items.Find(item);
    if (pos != nullptr) items.GetNext(pos);
    while (pos != nullptr) {
        CMedItem* next = items.GetNext(pos);
        if (IsLiteral(next)) break;
        CMedItem* parent = next->GetParent();
        if (parent != nullptr && list.Find(parent) != nullptr && list.Find(next) == nullptr)
            list.AddTail(next);
    }
}

void CRecordTree::RefreshKeepTop(HTREEITEM hItem) {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr) return;
    if (hItem == nullptr) {
        doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
        return;
    }
    const CString text = GetItemText(hItem);
    int distance = 0;
    HTREEITEM first = GetFirstVisibleItem();
    for (HTREEITEM n = first != nullptr ? GetNextVisibleItem(first) : nullptr; n != nullptr && n != hItem;
         n = GetNextVisibleItem(n))
        ++distance;
    doc->UpdateAllViews(nullptr, HINT_ALL, nullptr);
    HTREEITEM node = FindNode(text);
    if (node == nullptr) return;
    for (int i = 0; i <= distance; ++i) {
        HTREEITEM up = GetPrevVisibleItem(node);
        if (up == nullptr) break;
        node = up;
    }
    SelectSetFirstVisible(node);
}

void CRecordTree::SelectByName(const CString& name) {
    HTREEITEM node = FindNode(name);
    SelectItem(node != nullptr ? node : GetRootItem());
    SetFocus();
}

// --- tooltips --------------------------------------------------------------------------------------

CString CRecordTree::GetTipText(CMedItem* item) const {
    CString text, part;
    if (IsDefinedOutput(item)) {
        text.Format("%s%d  %s%d  ", MyLoadString(kLevelLabel), item->GetLevel(), MyLoadString(kLengthLabel),
                    item->GetLength());
    } else {
        text.Format("%s%d  ", MyLoadString(kLevelLabel), item->GetLevel());
        auto* rec = dynamic_cast<CMedItemRec*>(item);
        const int kind = rec != nullptr && IsCrtbyRec() ? rec->GetRecItmKind() : 0;
        switch (kind) {
        case 2:
            part.Format("%s%d  %s%d  ", MyLoadString(kLengthLabel), item->GetLength(),
                        MyLoadString(kDecimalsLabel), rec->GetDecimal());
            break;
        case 4:
        case 8:
        case 9:
        case 10: part.Format("%s%d  ", MyLoadString(kLengthLabel), item->GetLength()); break;
        case 21:
        case 22:
            part.Format("%s%s  ", MyLoadString(kChoicesLabel), static_cast<LPCSTR>(rec->GetRecSelectInfo()));
            break;
        default: break;
        }
        text += part;
    }
    if (item->GetRepflag()) {
        part.Format("%s%d", MyLoadString(kRepeatLabel), item->GetRepcnt());
        text += part;
    } else {
        text += MyLoadString(kNoRepeat);
    }
    if (item->IsBreak()) text += MyLoadString(kBreakSet);
    return text;
}

void CRecordTree::UpdateTip(CPoint point) {
    if (m_toolTip.GetSafeHwnd() == nullptr) return;
    UINT flags = 0;
    HTREEITEM node = HitTest(point, &flags);
    CMedItem* item = IsValidNode(node) && (flags & TVHT_ONITEM) != 0 ? GetNodeItem(node) : nullptr;
    if (item == nullptr) {
        m_toolTip.Activate(FALSE);
        m_toolTip.UpdateTipText("", this);
        m_pTipItem = nullptr;
        return;
    }
    if (item == m_pTipItem) return;
    m_toolTip.Activate(FALSE);
    m_toolTip.UpdateTipText(GetTipText(item), this);
    m_toolTip.Activate(TRUE);
    m_pTipItem = item;
}

void CRecordTree::RelayToTip(UINT message, UINT nFlags, CPoint point) {
    RelayToTooltip(m_toolTip, *this, message, nFlags, point);
}

// --- context menu ----------------------------------------------------------------------------------

void CRecordTree::ShowContextMenu(CPoint point) {
    HTREEITEM node = HitTest(point);
    if (node != nullptr) SelectItem(node);
    CMenu menu;
    if (!menu.LoadMenu(IDR_RECORDTREE_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr) return;
    CKladeTreeView* pane = GetPane();
    CMedItem* kept = nullptr;
    const bool cleared = pane != nullptr && !IsValidNode(node);
    if (cleared) {
        kept = pane->GetSelItem();
        pane->SetSelItem(nullptr);
        pane->SetSelGroup(nullptr);
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, AfxGetApp()->m_pMainWnd);
    if (cleared && kept != nullptr) pane->SetSelItem(kept);
}

void CRecordTree::OnRClick(NMHDR* /*pNotifyStruct*/, LRESULT* pResult) {
    if (m_bMenuOnRClick) {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        ShowContextMenu(cursor);
    }
    m_bMenuOnRClick = 1;
    *pResult = 0;
}

BOOL CRecordTree::PreTranslateMessage(MSG* pMsg) {
    const bool shiftF10 = (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
                          pMsg->wParam == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (GetEditControl() == nullptr && (shiftF10 || pMsg->message == WM_CONTEXTMENU)) {
        CRect rect;
        HTREEITEM node = GetSelectedItem();
        if (node != nullptr && GetItemRect(node, &rect, TRUE)) ShowContextMenu(rect.CenterPoint());
        return TRUE;
    }
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

// --- mouse and keys --------------------------------------------------------------------------------

void CRecordTree::OnLButtonDown(UINT nFlags, CPoint point) {
    if (GetFocus() != this) SetFocus();
    RelayToTip(WM_LBUTTONDOWN, nFlags, point);
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CRecordTree::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging)
        EndDrag(WM_LBUTTONUP);
    else
        RelayToTip(WM_LBUTTONUP, nFlags, point);
    CTreeCtrl::OnLButtonUp(nFlags, point);
}

void CRecordTree::OnMButtonDown(UINT nFlags, CPoint point) {
    RelayToTip(WM_MBUTTONDOWN, nFlags, point);
    CTreeCtrl::OnMButtonDown(nFlags, point);
}

void CRecordTree::OnMButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging)
        EndDrag(WM_MBUTTONUP);
    else
        RelayToTip(WM_MBUTTONUP, nFlags, point);
    CTreeCtrl::OnMButtonUp(nFlags, point);
}

void CRecordTree::OnRButtonDown(UINT nFlags, CPoint point) {
    // The right press that ends a drag opens no menu.
    if (m_bDragging) {
        CancelDrag();
        m_bMenuOnRClick = 0;
        return;
    }
    m_bMenuOnRClick = 1;
    RelayToTip(WM_RBUTTONDOWN, nFlags, point);
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

void CRecordTree::OnRButtonUp(UINT nFlags, CPoint point) {
    if (m_bDragging)
        EndDrag(WM_RBUTTONUP);
    else
        RelayToTip(WM_RBUTTONUP, nFlags, point);
    CTreeCtrl::OnRButtonUp(nFlags, point);
}

void CRecordTree::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    if (m_bDragging) {
        DragMoveTo(point);
    } else {
        AutoScroll();
        RelayToTip(WM_MOUSEMOVE, nFlags, point);
        UpdateTip(point);
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

void CRecordTree::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
    HTREEITEM node = HitTest(point);
    CMedItem* item = IsValidNode(node) ? GetNodeItem(node) : nullptr;
    CManageMedItm* mng = GetMedMng();
    if (item == nullptr || mng == nullptr || !IsOutput(item) || IsSpecial(item) || mng->GetEditMode() == 3)
        return;
    CTypedPtrList<CPtrList, CMedItem*> twins;
    GetTwins(item, twins);
    for (POSITION pos = twins.GetHeadPosition(); pos != nullptr;) {
        CMedItem* twin = twins.GetNext(pos);
        CMedGroup* part = mng->SearchGroup(twin);
        if (part != nullptr &&
            mng->GetPosMng()->Find(part->GetName(), static_cast<POSITION>(nullptr), kViewMode) != nullptr)
            mng->AddMedItemSelect(twin);
    }
    if (mng->GetSelectList().IsEmpty()) return;
    CKladeTreeView* pane = GetPane();
    CKladeView* view = pane != nullptr ? pane->GetFormView() : nullptr;
    if (view == nullptr) return;
    view->SendMessage(WM_COMMAND, kGotoItem, 0);
    if (CFrameWnd* frame = pane->GetParentFrame()) frame->SetActiveView(view);
}

void CRecordTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_bDragging) {
        if (nChar == VK_ESCAPE) CancelDrag();
        return;
    }
    HTREEITEM node = GetSelectedItem();
    if (nChar == VK_DELETE && IsValidNode(node)) OnDelete();
    if (nChar == VK_F2 && IsValidNode(node)) EditLabel(node);
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
