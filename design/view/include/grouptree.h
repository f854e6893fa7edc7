// The group tree, the tree pane's first tree: the form at the root, its
// partitions in form order below it and the items each partition holds;
// where the format shows cross-reference classes, each partition gets three
// class nodes and its items are sorted under them. The user renames,
// deletes, shows or hides and opens partitions and items here. The tree
// keeps no model data: every fill rebuilds its nodes from the form manager
// and every change goes through the form manager, the undo manager and the
// document's hints.
#pragma once

#include <vector>

#include "plat/controls.h"

class CKladeDoc;
class CKladeTreeView;
class CKladeView;
class CManageMedItm;
class CMedGroup;
class CMedItem;

// The icons, in the order of the image list (m_nImage).
#define IDI_GROUPTREE_ROOT 129
#define IDI_GROUPTREE_PART 170
#define IDI_GROUPTREE_PART0 171
#define IDI_GROUPTREE_PARTNONE 248
#define IDI_GROUPTREE_ITEM 129
#define IDI_GROUPTREE_NUM 136
#define IDI_GROUPTREE_ANK 134
#define IDI_GROUPTREE_OCRB 1019
#define IDI_GROUPTREE_JPN 1015
#define IDI_GROUPTREE_MIX 1017
#define IDI_GROUPTREE_BAR 137
#define IDI_GROUPTREE_LTR 135
#define IDI_GROUPTREE_MEDIA 176
#define IDI_GROUPTREE_DATE 177
#define IDI_GROUPTREE_TIME 178
#define IDI_GROUPTREE_SPARE1 1016
#define IDI_GROUPTREE_SPARE2 1014
#define IDI_GROUPTREE_ANKBOX 1022
#define IDI_GROUPTREE_JPNBOX 1025
#define IDI_GROUPTREE_MIXBOX 1023
#define IDI_GROUPTREE_LTRBOX 1024
#define IDI_GROUPTREE_CLASS1 270
#define IDI_GROUPTREE_CLASS2 269
#define IDI_GROUPTREE_CLASS3 271
#define IDI_GROUPTREE_RADIO 304
#define IDI_GROUPTREE_CHECK 303
// The context menu.
#define IDR_GROUPTREE_POPUP 132
// The form view's command that places a partition dropped on it.
#define ID_DROP_GROUP 217
// Posted when a label edit begins: bounds the editor by the name limits.
#define WM_GROUPTREE_LIMITLABEL (WM_APP + 0x162)

class CGroupTree : public CTreeCtrl {
public:
    CGroupTree() = default;
    ~CGroupTree() override;
    CGroupTree(const CGroupTree&) = delete;
    CGroupTree& operator=(const CGroupTree&) = delete;

    // Rebuilds every node. 1.
    int Fill();
    BOOL IsShowLiteral() const { return m_bShowLiteral; }
    // Hides or shows fixed literals, dates and times, and refills.
    void ToggleShowLiteral();
    // Shows or hides the selected partition in the current view.
    void ToggleGroupDisp();
    // Whether the edit mode lets that partition be shown or hidden.
    BOOL CanToggleGroupDisp(CMedGroup* group) const;
    void DeleteSelected();
    // Opens the label editor on a selected partition or item node.
    void RenameSelected();
    void EditProperty();
    // The partition of a partition node / the item of an item node, or none.
    CMedGroup* GetNodeGroup(HTREEITEM hItem) const;
    CMedItem* GetNodeItem(HTREEITEM hItem) const;
    BOOL IsGroupNode(HTREEITEM hItem) const;
    BOOL IsItemNode(HTREEITEM hItem) const;
    // The image index of an item's node.
    int ItemImage(CMedItem* item) const;
    // The first partition or item node named so, from a start node (none:
    // the root's first child), its following siblings and their children.
    HTREEITEM FindNodeByName(const CString& name, HTREEITEM hStart = nullptr) const;
    HTREEITEM FindItemNode(CMedItem* item) const;
    HTREEITEM FindGroupNode(CMedGroup* group) const;
    // Deletes one item as one undo step; 0 when refused.
    int DeleteItem(CMedItem* item);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Members, in order.
    CImageList m_images;
    CImageList* m_pDragImage = nullptr;
    int m_bDragging = 0;
    int m_bDragInTree = 1;
    HTREEITEM m_hDragSource = nullptr;
    HTREEITEM m_hDropTarget = nullptr;
    int m_bRootExpanded = 1;
    int m_nImage[26] = {};
    int m_bShowLiteral = 1;
    int m_bRClickMenu = 1;
    UINT m_nTimer = 0;
    CPoint m_ptMouse{0, 0};
    HTREEITEM m_hLastHit = nullptr;
    int m_bClassExpanded[3] = {0, 0, 0};
    // Fills so far (the pane's refill rules are checked by it).
    int m_nFills = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnItemExpanded(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnRClick(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnLimitLabel(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CKladeTreeView* GetPane() const;
    CKladeDoc* GetDocument() const;
    CManageMedItm* GetMedMng() const;
    CKladeView* GetFormView() const;
    void DragScroll();
    void StopDrag();
    void ClearDrag();
    void EndDrag();
    void CancelDrag();
    void DropOnView(CMedGroup* group);
    void MovePartition(CMedGroup* group, HTREEITEM hTarget);
    // Moves an item to the class of the node it was dropped on; 1 when moved.
    int MoveItemCrossClass(CMedItem* item, HTREEITEM hTarget);
    void ShowContextMenu(CPoint point);
    void EditLabelAgain(HTREEITEM hItem);
    BOOL RefuseLabel(HTREEITEM hItem, int message);
    void LimitLabel();
    void RenameGroup(HTREEITEM hItem, const CString& text);
    void RenameItem(HTREEITEM hItem, const CString& text);
    void DeleteSelectedGroup(CMedGroup* group);
    void DeleteSelectedItem(CMedItem* item);
    void RefreshKeepScroll(HTREEITEM hAnchor);
    BOOL IsShownInView(CMedGroup* group) const;
    void CollectNodes(HTREEITEM hStart, std::vector<HTREEITEM>& nodes) const;
};
