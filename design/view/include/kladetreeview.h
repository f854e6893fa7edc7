// The tree pane: the left column of a form window. A view of the form
// document that draws nothing itself; it owns a tab strip at its bottom edge
// and three trees above it, of which one is shown at a time:
//   tab 0  the group tree (partitions and their items),   id 1000
//   tab 1  the record tree (record items by level),       id 1001
//   tab 2  the item-list tree (the item catalogue),       id 1321
// It keeps the trees in step with the document's update hints, remembers
// what is selected in them for the commands, and routes the commands that
// reach it: tree commands to the shown tree, view commands to the form view,
// editing commands to a tree's label editor while a label is edited.
#pragma once

#include "grouptree.h"
#include "itemlisttree.h"
#include "plat/controls.h"
#include "plat/view.h"
#include "recordtree.h"

class CKladeDoc;
class CKladeView;
class CMedGroup;
class CMedItem;

// Tree and tab strip ids, and the tab strip's command to the pane.
#define IDC_GROUPTREE 1000
#define IDC_RECORDTREE 1001
#define IDC_TREETAB 1002
#define IDC_ITEMLISTTREE 1321
#define ID_TREETAB_CHANGED 108
// The tab strip's images: three of 16 pixels, red transparent.
#define IDB_TREETABS 202

// The tab strip: three tabs with images, a caption font of its own and
// tooltips that follow the pointer from tab to tab.
class CTreeTabCtrl : public CTabCtrl {
public:
    CTreeTabCtrl() = default;

    CImageList m_images;
    int m_nImage[3] = {0, 0, 0};
    CToolTipCtrl m_toolTip;
    CPoint m_ptLast{0, 0};
    CFont m_font;
    LOGFONT m_logFont{};

    // The tab that holds a point (client coordinates), or -1.
    int TabAt(CPoint point) const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSelChange(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};

class CKladeTreeView : public CView {
    DECLARE_DYNCREATE(CKladeTreeView)
public:
    CKladeTreeView();

    CKladeDoc* GetDocument() const;

    UINT GetActiveCtrl() const { return m_nActiveCtrl; }
    // Shows the tree of that id (refilled first when another tree saw a
    // change after it); the id that was active, or 0 for an unknown id.
    UINT SetActiveCtrl(UINT nID, BOOL bShow);
    // Refills the shown tree (bShown) or all three; the last fill's result.
    int RefillTrees(BOOL bShown);
    // The document's form view, or none.
    CKladeView* GetFormView() const;
    // The shown group or record tree's label editor while a label is edited.
    CEdit* GetEditControl() const;

    CMedGroup* GetSelGroup() const { return m_pSelGroup; }
    void SetSelGroup(CMedGroup* group) { m_pSelGroup = group; }
    CMedItem* GetSelItem() const { return m_pSelItem; }
    void SetSelItem(CMedItem* item) { m_pSelItem = item; }
    int GetSelClass() const { return m_nSelClass; }
    void SetSelClass(int selClass) { m_nSelClass = selClass; }
    void SetGroupFilled(BOOL filled) { m_bGroupFilled = filled; }
    BOOL IsShowLiteral() const { return m_groupTree.IsShowLiteral(); }

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    // Members, in order.
    CTreeTabCtrl m_tab;
    CGroupTree m_groupTree;
    CRecordTree m_recordTree;
    CItemListTree m_itemListTree;
    UINT m_nActiveCtrl = 0;
    CMedGroup* m_pSelGroup = nullptr;
    CMedItem* m_pSelItem = nullptr;
    int m_nSelClass = 0;
    int m_bGroupFilled = 0;
    int m_bRecordFilled = 0;
    int m_bListFilled = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnTabChanged();
    // Commands sent on unchanged to the form view.
    afx_msg void OnViewCommand(UINT nID);
    afx_msg void OnFilePrint();
    afx_msg void OnUpdatePrintPreview(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRulers(CCmdUI* pCmdUI);
    afx_msg void OnSelectAll();
    afx_msg void OnEditUndo();
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnEditRedo();
    afx_msg void OnUpdateEditRedo(CCmdUI* pCmdUI);
    afx_msg void OnEditClipboard(UINT nID);
    afx_msg void OnUpdateEditClipboard(CCmdUI* pCmdUI);
    afx_msg void OnDelete();
    afx_msg void OnUpdateDelete(CCmdUI* pCmdUI);
    afx_msg void OnRename();
    afx_msg void OnUpdateRename(CCmdUI* pCmdUI);
    afx_msg void OnProperty();
    afx_msg void OnUpdateProperty(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDefInfo(CCmdUI* pCmdUI);
    afx_msg void OnShowLiteral();
    afx_msg void OnUpdateShowLiteral(CCmdUI* pCmdUI);
    afx_msg void OnGroupDisp();
    afx_msg void OnUpdateGroupDisp(CCmdUI* pCmdUI);
    afx_msg void OnRecordCommand(UINT nID);
    afx_msg void OnUpdateRecordCommand(CCmdUI* pCmdUI);
    afx_msg void OnToRecordItem();
    afx_msg void OnUpdateToRecordItem(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The tree of an id, or none.
    CTreeCtrl* TreeOf(UINT nID);
    int* FlagOf(UINT nID);
    int FillTree(UINT nID);
    BOOL IsPreviewMode() const;
    BOOL IsSelItemLocked() const;
    void SendToFormView(UINT nID) const;
};
