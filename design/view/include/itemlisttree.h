// The item-list tree, the tree pane's third tree: the item catalogue's
// categories and, below each, the entries that describe ready-made items.
// The user reads an entry's length or choices in a tooltip and drags an
// entry onto the form view, which makes items of it (command 272). The tree
// changes nothing in the catalogue but the expanded state of its
// categories; its labels cannot be edited.
#pragma once

#include "plat/controls.h"

class CCategory;
class CItemEntry;
class CKladeDoc;
class CKladeTreeView;

// The catalogue file whose name the root shows.
#define ITEMLIST_ROOT_TEXT "Rvlnwiz.ini"
// The icons, in the order of the image list.
#define IDI_ITEMLIST_ROOT 1046
#define IDI_ITEMLIST_CATEGORY 1047
#define IDI_ITEMLIST_OCRB 1019
#define IDI_ITEMLIST_NUMERIC 136
#define IDI_ITEMLIST_MIXED 1017
#define IDI_ITEMLIST_MIXEDBOX 1023
#define IDI_ITEMLIST_BARCODE 137
#define IDI_ITEMLIST_MEDIA 176
#define IDI_ITEMLIST_RADIO 304
#define IDI_ITEMLIST_CHECK 303
// The command through which the form view takes a dropped entry.
#define ID_DROP_ENTRY 272

class CItemListTree : public CTreeCtrl {
public:
    CItemListTree() = default;

    // Rebuilds every node from the catalogue. 1.
    int Fill();
    // The entry a node stands for, looked up by its and its parent's texts.
    CItemEntry* GetNodeEntry(HTREEITEM hItem) const;
    // The first node below (or from) a start node whose text is the entry
    // name and whose parent's text is the category name.
    HTREEITEM FindNode(const CString& category, const CString& entry, HTREEITEM hStart = nullptr) const;
    // The tooltip's text for an entry ("" when it has none).
    CString TipText(CItemEntry* entry) const;
    // The image index of an entry's node, or -1 for a kind not listed.
    int EntryImage(const CItemEntry* entry) const;

    // Members, in order.
    CToolTipCtrl m_toolTip;
    CImageList m_images;
    CImageList* m_pDragImage = nullptr;
    int m_bDragging = 0;
    int m_bDragInTree = 1;
    HTREEITEM m_hDragSource = nullptr;
    HTREEITEM m_hDropTarget = nullptr;
    int m_bRootExpanded = 1;
    int m_nImage[10] = {};
    UINT m_nTimer = 0;
    CPoint m_ptMouse{0, 0};
    CItemEntry* m_pTipEntry = nullptr;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnItemExpanded(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CKladeTreeView* GetPane() const;
    CKladeDoc* GetDocument() const;
    void UpdateTip(CPoint point);
    void RelayToTip(UINT message, UINT nFlags, CPoint point);
    void DragScroll();
    void EndDrag(BOOL bDrop);
    void CancelDrag();
    void StopDrag();
    void DropOnView();
    void SelectEntryNode(CItemEntry* entry);
};
