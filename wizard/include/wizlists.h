// The controls that carry the item assignment: the list of free items, the
// tree of groups with their items, and the record-item list of the item
// definition page. The list and the tree detect drags, drops, keys and
// menus; what they do to the groups is decided by the host page through
// CWizAssignHost.
#pragma once

#include "plat/controls.h"
#include "wizitem.h"
#include "wizres.h"

class CWizGroupTree;

// What the list and the tree call on the page that holds them (their parent).
class CWizAssignHost {
public:
    virtual ~CWizAssignHost() = default;
    // A list drag released outside the list: the point in the page's client coordinates.
    virtual void ListDrop(CPoint pagePoint, int row) = 0;
    virtual void ListDblClk(int row) = 0;
    // A change of a list row; iItem -1 when the list became empty.
    virtual void ListItemChanged(const NMLISTVIEW& change) = 0;
    virtual void TreeSelChanged(const NMTREEVIEW& change) = 0;
    virtual void TreeMove(HTREEITEM from, HTREEITEM to) = 0;
    // Null for the tree's selection.
    virtual void TreeRemove(HTREEITEM node) = 0;
    // The tree that a list drag forwards its moves to.
    virtual CWizGroupTree* AssignTree() = 0;
};

// The icon resource of an item (-1 for a kind without one): record items
// (`record`) have icons of their own, text boxes too for some kinds.
int WizItemIconId(const CWizItem* item, bool record);

// What the drag of the list and of the tree share: the drag image and the
// window it is drawn over (the control, or the page while outside).
class CWizDragState {
public:
    CWizDragState() = default;
    virtual ~CWizDragState() { FreeImage(); }
    CWizDragState(const CWizDragState&) = delete;
    CWizDragState& operator=(const CWizDragState&) = delete;
    bool Dragging() const { return m_dragging; }

protected:
    // Begins showing `image` entered into `over` at `at`.
    void BeginImage(CImageList* image, CWnd* over, CPoint at);
    // Moves the image, switching it between the control and its page as the
    // point leaves or enters the control's client rectangle (`point` in the
    // control's client coordinates); true while inside.
    bool MoveImage(CWnd* control, CPoint point, CPoint hotSpot);
    void EndImage(CWnd* control);
    void FreeImage();

    CImageList* m_pDragImage = nullptr;
    bool m_dragging = false;
    bool m_inside = false;
};

class CWizItemList : public CListCtrl, public CWizDragState {
    DECLARE_DYNAMIC(CWizItemList)
public:
    CWizItemList() = default;

    BOOL SetupImages();
    // The image index of an icon resource (-1 when it is not in the list).
    int ImageOf(int iconId) const;
    BOOL DeleteItemAndSelect(int index);
    void SetRecordMode(BOOL record) { m_bRecord = record; }
    BOOL GetRecordMode() const { return m_bRecord; }

protected:
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CWizAssignHost* Host();
    CImageList m_images;
    int m_indices[20] = {};
    int m_dragIndex = -1;
    CPoint m_hotSpot{0, 0};
    BOOL m_bRecord = FALSE;
};

class CWizGroupTree : public CTreeCtrl, public CWizDragState {
    DECLARE_DYNAMIC(CWizGroupTree)
public:
    CWizGroupTree() = default;

    BOOL SetupImages();
    int ImageOf(int iconId) const;
    int GetItemIcon(const CWizItem* item) const;
    HTREEITEM InsertWizItem(CWizItem* item, HTREEITEM at);
    BOOL DeleteItemAndSelect(HTREEITEM node);
    HTREEITEM FindItemNode(const CString& name, HTREEITEM parent) const;
    void CollectItemNames(CStringList& names, HTREEITEM parent) const;
    HTREEITEM FindRecInsertPos(const CWizItemRec* item, HTREEITEM at) const;
    // The item node whose item data is `item` (any image), else null.
    HTREEITEM FindNodeOfItem(const CWizItem* item) const;
    // The item of an item node (its item data); null for group nodes.
    CWizItem* NodeItem(HTREEITEM node) const;
    void SetRecordMode(BOOL record) { m_bRecord = record; }
    BOOL GetRecordMode() const { return m_bRecord; }

    CString m_strUnused;

protected:
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CWizAssignHost* Host();
    // Whether a leaf's image is one the name search looks at.
    bool IsSearchedImage(int image) const;
    void EndDrag(CPoint point);
    CImageList m_images;
    int m_indices[27] = {};
    HTREEITEM m_dragNode = nullptr;
    HTREEITEM m_dropNode = nullptr;
    BOOL m_bRecord = FALSE;
};

class CWizRecItemList : public CListCtrl {
    DECLARE_DYNAMIC(CWizRecItemList)
public:
    BOOL SetupImages();
    int ImageOf(int iconId) const;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CImageList m_images;
    int m_indices[8] = {};
};
