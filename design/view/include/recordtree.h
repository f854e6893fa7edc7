// The record tree, the tree pane's middle tree: the form's record definition.
// The root carries the form name; below it every record item appears once,
// under the group item that holds it, in record order. The tree edits the
// record definition too: renames in place, levels, break information, item
// properties, inserts of record-only and group items, deletes. Every change
// goes through the form manager and is one undo step of the document.
#pragma once

#include "plat/collections.h"
#include "plat/controls.h"

class CKladeDoc;
class CKladeTreeView;
class CManageMedItm;
class CMedItem;
class CUndoRecord;

// The icons, by resource id.
#define IDI_REC_ROOT 129
#define IDI_REC_GROUP 174
#define IDI_REC_FILLER 172
#define IDI_REC_NUMERIC 136
#define IDI_REC_ANK 134
#define IDI_REC_OCRB 1019
#define IDI_REC_KANJI 1015
#define IDI_REC_MIXED 1017
#define IDI_REC_BARCODE 137
#define IDI_REC_MEDIA 176
#define IDI_REC_ANKBOX 1022
#define IDI_REC_KANJIBOX 1025
#define IDI_REC_MIXEDBOX 1023
#define IDI_REC_POSTAL 173
#define IDI_REC_RADIO 304
#define IDI_REC_CHECK 303
#define IDI_REC_R_NUMERIC 1053
#define IDI_REC_R_MIXED 1051
#define IDI_REC_R_OCRB 1054
#define IDI_REC_R_MIXEDBOX 1052
#define IDI_REC_R_RADIO 1055
#define IDI_REC_R_CHECK 1050
#define IDI_REC_R_BARCODE 1048
#define IDI_REC_R_MEDIA 1049
// The context menu.
#define IDR_RECORDTREE_POPUP 133

class CRecordTree : public CTreeCtrl {
public:
    CRecordTree() = default;
    ~CRecordTree() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Rebuilds every node from the form's item list. 1.
    int Fill();
    // The item a node names (its text), shared items by their master.
    CMedItem* GetNodeItem(HTREEITEM hItem) const;
    // The first node, depth first from the start (the root's first child
    // without one), whose text is the given text.
    HTREEITEM FindNode(const CString& text, HTREEITEM hStart = nullptr) const;
    // The node exists and is not the root.
    BOOL IsValidNode(HTREEITEM hItem) const;
    // The image number of an item's node, or -1 when the item is not shown.
    int GetItemImage(CMedItem* item) const;
    using CTreeCtrl::GetItemImage;
    // The tooltip's one line for an item.
    CString GetTipText(CMedItem* item) const;
    // Opens the context menu at a point (client coordinates).
    void ShowContextMenu(CPoint point);

    // The item list's neighbours, as the record's rules read them.
    CMedItem* GetFirstMember(CMedItem* group) const;
    CMedItem* GetNextSibling(CMedItem* item) const;
    // The item (all its twins when shared) and every item below it.
    void GetSubtree(CMedItem* item, CTypedPtrList<CPtrList, CMedItem*>& list) const;
    // Refills all views and keeps the node's distance from the top.
    void RefreshKeepTop(HTREEITEM hItem);

    void OnDelete();
    void OnRename();
    void OnProperty();
    void OnLevel();
    void OnInsertRecordOnly();
    void OnInsertGroup();
    void OnBreakInfo();
    // Changes a record item of a form built by record through dialog 514.
    void EditRecItemDef(CMedItem* item);
    // Removes an item from the record (one undo step); 1 done, 0 refused.
    int DeleteRecordItem(CMedItem* item);
    // The drag (either button) of a node's records: a move inside the tree,
    // a drop of the record item on the form view.
    int StartDrag(HTREEITEM hItem);
    void EndDrag(UINT message);
    void CancelDrag();
    void AutoScroll();
    // Moves the dragged records to the drop node: into a group (bInside) or
    // after it; 1 moved, 0 refused with everything as before.
    int MoveRecord(BOOL bInside);
    void DropOnFormView();
    // Puts the records of a move's undo record back where they were.
    static void RestoreMoved(CUndoRecord* record, CManageMedItm* mng);
    // Gives the group the level and each member that had it one more,
    // down the tree; 0 when a level would pass 48.
    int SetLevelDeep(CMedItem* group, int level);

    // Members, in order.
    CToolTipCtrl m_toolTip;
    CImageList m_images;
    CImageList* m_pDragImage = nullptr;
    int m_bDragging = 0;
    int m_bDragInTree = 1;
    HTREEITEM m_hDragItem = nullptr;
    HTREEITEM m_hDropItem = nullptr;
    int m_bRootExpanded = 1;
    int m_nImage[27] = {};
    int m_bMenuOnRClick = 0;
    UINT m_nTimer = 0;
    CPoint m_ptMouse{0, 0};
    CMedItem* m_pTipItem = nullptr;
    // How often the nodes were rebuilt.
    int m_nFills = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnItemExpanded(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnRClick(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CKladeTreeView* GetPane() const;
    CKladeDoc* GetDocument() const;
    CManageMedItm* GetMedMng() const;
    BOOL IsCrtbyRec() const;
    void UpdateTip(CPoint point);
    void RelayToTip(UINT message, UINT nFlags, CPoint point);
    // The item, or all its twins when it is shared.
    void GetTwins(CMedItem* item, CTypedPtrList<CPtrList, CMedItem*>& list) const;
    // Selects the node of an item's name (the root when none), focused.
    void SelectByName(const CString& name);
    void EditAgain(HTREEITEM hItem);
    void DragMoveTo(CPoint point);
    void StopDragImage();
    void EndDragState();
    // Steps of a move: the records put at their new place, each checked;
    // a defined item inside its partition; the cross-reference id.
    BOOL PlaceMoved(CTypedPtrList<CPtrList, CMedItem*>& subtree, CTypedPtrList<CPtrList, CMedItem*>& twins,
                    CMedItem* newParent, int delta, CMedItem*& anchor, UINT& message);
    BOOL FitsPartition(CMedItem* item, UINT& message);
    BOOL CrossGroups(CMedItem* dragged, CTypedPtrList<CPtrList, CMedItem*>& twins);
};
