// The tree pane: creation, layout, the shown tree and its refills, the update
// hints, activation, and the commands it routes.
#include "kladetreeview.h"

#include "childfrm.h"
#include "cmnmessage.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "meditem.h"
#include "medrecord.h"
#include "undomng.h"

// Keeps three trees and a tab strip in one view and shows one tree at a time, named by
// m_nActiveCtrl. A document hint refills the shown tree or a given one and sets its fill flag to
// 1; SetActiveCtrl reads the flags of the other two trees when the user switches, and refills the
// newly shown tree if one of them has changed since. Switching trees and deactivating the pane
// clear the selection members, and activation reads them back from the shown tree's selected node.
// The message map sends view commands on to the form view and keeps the tree commands here.
IMPLEMENT_DYNCREATE(CKladeTreeView, CView)

namespace {

constexpr int kMinWidth = 76;
constexpr int kTabWidth = 75;
// The trees start disabled and without WS_VISIBLE, so none shows until SetActiveCtrl picks one.
// TVS_EDITLABELS gives the label editor that GetEditControl looks for.
constexpr DWORD kTreeStyle =
    WS_CHILD | WS_DISABLED | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS;
// The order is that of the tabs: OnTabChanged uses the tab number as an index here, and
// OnInitialUpdate selects tab 1 for the record tree. Change both together.
constexpr UINT kTreeIds[3] = {IDC_GROUPTREE, IDC_RECORDTREE, IDC_ITEMLISTTREE};

}  // namespace

// Single commands are written as ranges of one because a range handler receives the command
// number, which OnViewCommand, OnEditClipboard and OnRecordCommand need. The ranges leave out
// numbers handled by the pane itself: 32810 to 32811 and 32813 go to the form view, while 32812
// between them renames.
BEGIN_MESSAGE_MAP(CKladeTreeView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_TREETAB_CHANGED, OnTabChanged)
    // Zoom, rulers, grid and going to the first and last item: the form view's.
    ON_COMMAND_RANGE(33771, 33771, OnViewCommand)
    ON_COMMAND_RANGE(32772, 32776, OnViewCommand)
    ON_COMMAND_RANGE(32872, 32872, OnViewCommand)
    ON_COMMAND_RANGE(32778, 32778, OnViewCommand)
    ON_UPDATE_COMMAND_UI(32778, OnUpdateRulers)
    ON_COMMAND_RANGE(32813, 32813, OnViewCommand)
    ON_COMMAND_RANGE(32810, 32811, OnViewCommand)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND_RANGE(ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_PREVIEW, OnViewCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdatePrintPreview)
    ON_COMMAND(32809, OnSelectAll)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    ON_COMMAND_RANGE(ID_EDIT_CUT, ID_EDIT_CUT, OnEditClipboard)
    ON_COMMAND_RANGE(ID_EDIT_COPY, ID_EDIT_COPY, OnEditClipboard)
    ON_COMMAND_RANGE(ID_EDIT_PASTE, ID_EDIT_PASTE, OnEditClipboard)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditClipboard)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditClipboard)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditClipboard)
    ON_COMMAND(32807, OnDelete)
    ON_UPDATE_COMMAND_UI(32807, OnUpdateDelete)
    ON_COMMAND(32812, OnRename)
    ON_UPDATE_COMMAND_UI(32812, OnUpdateRename)
    ON_COMMAND(32816, OnProperty)
    ON_UPDATE_COMMAND_UI(32816, OnUpdateProperty)
    ON_COMMAND(32934, OnProperty)
    ON_UPDATE_COMMAND_UI(32934, OnUpdateDefInfo)
    ON_COMMAND(32815, OnShowLiteral)
    ON_UPDATE_COMMAND_UI(32815, OnUpdateShowLiteral)
    ON_COMMAND(32814, OnGroupDisp)
    ON_UPDATE_COMMAND_UI(32814, OnUpdateGroupDisp)
    ON_COMMAND_RANGE(32853, 32853, OnRecordCommand)
    ON_COMMAND_RANGE(32851, 32852, OnRecordCommand)
    ON_COMMAND_RANGE(32893, 32893, OnRecordCommand)
    ON_UPDATE_COMMAND_UI(32853, OnUpdateRecordCommand)
    ON_UPDATE_COMMAND_UI_RANGE(32851, 32852, OnUpdateRecordCommand)
    ON_UPDATE_COMMAND_UI(32893, OnUpdateRecordCommand)
    ON_COMMAND(32897, OnToRecordItem)
    ON_UPDATE_COMMAND_UI(32897, OnUpdateToRecordItem)
END_MESSAGE_MAP()

CKladeTreeView::CKladeTreeView() = default;

// Null without a document or with one of another class; the methods here test for it before use.
CKladeDoc* CKladeTreeView::GetDocument() const { return dynamic_cast<CKladeDoc*>(m_pDocument); }

void CKladeTreeView::OnDraw(CDC* /*pDC*/) {}

// --- creation and layout ---------------------------------------------------------------------------

int CKladeTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    EnableToolTips(FALSE);
    // A placeholder size; OnSize gives the tab and the trees their real places.
    const CRect small(0, 0, 5, 5);
    if (!m_tab.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM | TCS_FIXEDWIDTH | TCS_FORCELABELLEFT |
                          TCS_TOOLTIPS | TCS_FOCUSNEVER,
                      small, this, IDC_TREETAB))
        return -1;
    for (UINT id : kTreeIds) {
        CTreeCtrl* tree = TreeOf(id);
        // Returning -1 makes Windows give up the whole pane, so no later code meets a pane with
        // part of its trees.
        if (!tree->Create(kTreeStyle, small, this, id)) return -1;
        tree->ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    }
    return 0;
}

void CKladeTreeView::OnSize(UINT nType, int cx, int cy) {
    // The width as delivered is kept apart, because the layout goes on with at least kMinWidth
    // while the splitter test below needs the real value.
    const int asked = cx;
    const int width = std::max(cx, kMinWidth);
    CView::OnSize(nType, width, cy);
    // A size message can come before OnCreate has made the tab, and there is nothing to lay out
    // then.
    if (m_tab.GetSafeHwnd() == nullptr) return;
    CRect tabRect;
    m_tab.GetItemRect(0, &tabRect);
    const int h = tabRect.Height();
    CRect client;
    GetClientRect(&client);
    int tabWidth = kTabWidth;
    // A narrow pane shares its width among the three tabs: 200 pixels give (200 - 16) / 3 = 61
    // each, 40 would give 8 and is raised to 20. At 241 the result is 75, the same as kTabWidth,
    // so the tabs do not jump at the limit.
    if (client.Width() < 242) tabWidth = std::max((client.Width() - 16) / 3, 20);
    m_tab.SetItemSize(CSize(tabWidth, h));

    if (auto* splitter = dynamic_cast<CSplitWnd*>(GetParent());
        splitter != nullptr && splitter->IsTreeShown()) {
        int current = 0, minimum = 0;
        splitter->GetColumnInfo(0, current, minimum);
        // If the pane got less than the column's minimum, the column is widened again: 50 asked
        // with a minimum of 76 sets 76. RecalcLayout moves the panes, so OnSize may run again from
        // inside this call.
        if (asked < minimum) {
            splitter->SetColumnInfo(0, width, kMinWidth);
            splitter->RecalcLayout();
        }
    }
    // The tab strip takes the bottom and the trees the rest: with a height of 400 and tabs of 20,
    // the strip lies at 380 and the trees are 380 high. SWP_NOMOVE leaves the trees at the offset
    // that OnActivateView gave them.
    m_tab.SetWindowPos(nullptr, 0, cy - h, width, h, SWP_NOZORDER);
    for (UINT id : kTreeIds)
        TreeOf(id)->SetWindowPos(nullptr, 0, 0, width, cy - h, SWP_NOMOVE | SWP_NOZORDER);
}

// --- the shown tree --------------------------------------------------------------------------------

CTreeCtrl* CKladeTreeView::TreeOf(UINT nID) {
    // Unknown numbers give null. Loops over kTreeIds can do without a test, but code that passes
    // m_nActiveCtrl must check, as SetActiveCtrl stores any number it is given.
    switch (nID) {
    case IDC_GROUPTREE: return &m_groupTree;
    case IDC_RECORDTREE: return &m_recordTree;
    case IDC_ITEMLISTTREE: return &m_itemListTree;
    default: return nullptr;
    }
}

// Gives the address of the flag, so callers can change it. It must know the same numbers as
// TreeOf, since SetActiveCtrl uses the result untested once TreeOf has found a tree.
int* CKladeTreeView::FlagOf(UINT nID) {
    switch (nID) {
    case IDC_GROUPTREE: return &m_bGroupFilled;
    case IDC_RECORDTREE: return &m_bRecordFilled;
    case IDC_ITEMLISTTREE: return &m_bListFilled;
    default: return nullptr;
    }
}

int CKladeTreeView::FillTree(UINT nID) {
    switch (nID) {
    case IDC_GROUPTREE: return m_groupTree.Fill();
    case IDC_RECORDTREE: return m_recordTree.Fill();
    case IDC_ITEMLISTTREE: return m_itemListTree.Fill();
    default: return 0;
    }
}

void CKladeTreeView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // The base class calls OnUpdate with hint 0, so the flags are cleared after it. With all three
    // at 0 the SetActiveCtrl call below fills nothing, and RefillTrees then fills the trees once.
    m_bGroupFilled = m_bRecordFilled = m_bListFilled = 0;
    CKladeDoc* doc = GetDocument();
    BOOL records = FALSE;
    if (doc != nullptr) {
        CManageMedItm* mng = doc->GetMedMng();
        const int type = mng->GetFormatType();
        // Format types other than 0 and 5 open on the record tree without asking the script; types
        // 0 and 5 do so just when GetCrtbyRec gives 1.
        records = (type != 0 && type != 5) || mng->GetMngScript()->GetCrtbyRec() == 1;
    }
    // Setting the tab from code sends no change notice, so SetActiveCtrl has to be called as well.
    m_tab.SetCurSel(records ? 1 : 0);
    SetActiveCtrl(records ? IDC_RECORDTREE : IDC_GROUPTREE, TRUE);
    RefillTrees(FALSE);
}

void CKladeTreeView::OnTabChanged() {
    const int tab = m_tab.GetCurSel();
    // GetCurSel gives -1 with no tab selected; the range test keeps that out of the array index.
    if (tab >= 0 && tab < 3) SetActiveCtrl(kTreeIds[tab], TRUE);
}

// Returns the number of the tree active before, or 0 if the new number names no tree. The new
// number is stored in both cases.
UINT CKladeTreeView::SetActiveCtrl(UINT nID, BOOL bShow) {
    const UINT before = m_nActiveCtrl;
    m_nActiveCtrl = nID;
    UINT result = before;
    CTreeCtrl* shown = TreeOf(nID);
    if (shown == nullptr) result = 0;
    if (bShow && shown != nullptr) {
        // The other two in the order group, record, item list.
        UINT others[2];
        int n = 0;
        // The number is known to be one of the three here, as TreeOf found a tree, so exactly two
        // others remain and the array is filled.
        for (UINT id : kTreeIds)
            if (id != nID) others[n++] = id;
        int* own = FlagOf(nID);
        int* y = FlagOf(others[0]);
        int* z = FlagOf(others[1]);
        // A 1 at another tree means that it was refilled after a change this tree has not seen.
        // Example: a hint refills the group tree and sets its flag. Switching to the records fills
        // them, since the group flag is 1, and leaves group 1, record 0, list 0. Switching on to
        // the item list fills that too, while going back to the group tree finds both others at 0
        // and fills nothing.
        if (*y == 1 || *z == 1) {
            FillTree(nID);
            *own = 0;
            // One changed tree stays marked, the first in order if both were, so that the tree not
            // yet visited is still filled when its turn comes.
            if (*y != 0) {
                *y = 1;
                *z = 0;
            } else if (*z != 0) {
                *y = 0;
                *z = 1;
            }
        }
        for (UINT id : kTreeIds) {
            CTreeCtrl* tree = TreeOf(id);
            tree->EnableWindow(id == nID);
            tree->ShowWindow(id == nID ? SW_SHOW : SW_HIDE);
        }
        if (HTREEITEM root = shown->GetRootItem()) shown->Select(root, TVGN_CARET);
        shown->SetFocus();
    }
    // Selecting the root above may send a selection notice, so the members are cleared after it.
    // This happens with bShow FALSE too, as the old selection belongs to the tree just left.
    m_pSelItem = nullptr;
    m_pSelGroup = nullptr;
    m_nSelClass = 0;
    return result;
}

int CKladeTreeView::RefillTrees(BOOL bShown) {
    CKladeDoc* doc = GetDocument();
    // With no document or a hidden tree pane there is nothing to fill, and that counts as success.
    if (doc == nullptr || !doc->IsTreeShow()) return 1;
    if (bShown) {
        // Just the shown tree is filled and marked; the others catch up in SetActiveCtrl. The flag
        // is set whatever the fill returns.
        int* flag = FlagOf(m_nActiveCtrl);
        if (flag == nullptr) return 0;
        const int result = FillTree(m_nActiveCtrl);
        *flag = 1;
        return result;
    }
    // The first tree that fails ends the loop, and those after it keep their old contents. The
    // flags are not touched.
    for (UINT id : kTreeIds)
        if (FillTree(id) == 0) return 0;
    return 1;
}

CKladeView* CKladeTreeView::GetFormView() const {
    CDocument* doc = m_pDocument;
    if (doc == nullptr) return nullptr;
    for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
        CView* view = doc->GetNextView(pos);
        // The class test is what makes the static cast below valid. The first form view in the
        // document's list is taken.
        if (view != this && view != nullptr && view->IsKindOf(RUNTIME_CLASS(CKladeView)))
            return static_cast<CKladeView*>(view);
    }
    return nullptr;
}

// A result that is not null tells the command handlers that a label is being edited. The item list
// tree has no such case here.
CEdit* CKladeTreeView::GetEditControl() const {
    if (m_nActiveCtrl == IDC_GROUPTREE) return m_groupTree.GetEditControl();
    if (m_nActiveCtrl == IDC_RECORDTREE) return m_recordTree.GetEditControl();
    return nullptr;
}

// --- hints, activation, focus ----------------------------------------------------------------------

void CKladeTreeView::OnUpdate(CView* /*pSender*/, LPARAM lHint, CObject* /*pHint*/) {
    switch (lHint) {
    case HINT_ALL:
    case HINT_TREE: RefillTrees(TRUE); break;
    // The hints for a single tree fill it whether it is shown or not, and without the IsTreeShow
    // test of RefillTrees.
    case HINT_RECTREE: {
        m_recordTree.Fill();
        CKladeDoc* doc = GetDocument();
        // The selected item may have left the document with this change. It is looked up in the
        // item list and dropped if absent, so later update handlers do not use it.
        if (m_pSelItem != nullptr && doc != nullptr &&
            doc->GetMedMng()->GetItemList().Find(m_pSelItem) == nullptr)
            m_pSelItem = nullptr;
        m_bRecordFilled = 1;
        break;
    }
    case HINT_GRPTREE:
        m_groupTree.Fill();
        m_bGroupFilled = 1;
        break;
    case HINT_ITEMTREE:
        m_itemListTree.Fill();
        m_bListFilled = 1;
        break;
    default: break;
    }
}

void CKladeTreeView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CRect client, tabClient;
    GetClientRect(&client);
    if (m_tab.GetSafeHwnd() != nullptr) m_tab.GetClientRect(&tabClient);
    const int w = client.Width();
    const int h = client.Height() - tabClient.Height();
    CTreeCtrl* shown = TreeOf(m_nActiveCtrl);
    if (bActivate) {
        if (CKladeDoc* doc = GetDocument()) doc->ResetEditState(2);
        CMedGroup* group = nullptr;
        CMedItem* item = nullptr;
        if (shown != nullptr) {
            HTREEITEM node = shown->GetSelectedItem();
            if (node != nullptr) {
                // The root stands for no group and no item, so both stay null for it.
                if (node != shown->GetRootItem()) {
                    if (m_nActiveCtrl == IDC_GROUPTREE) {
                        group = m_groupTree.GetNodeGroup(node);
                        item = m_groupTree.GetNodeItem(node);
                    } else if (m_nActiveCtrl == IDC_RECORDTREE) {
                        item = m_recordTree.GetNodeItem(node);
                    }
                }
                // Deactivation takes away just the highlight, and the tree still knows its
                // selected node, so the highlight can be put back on the same node.
                shown->SetItemState(node, TVIS_SELECTED, TVIS_SELECTED);
            } else if (HTREEITEM root = shown->GetRootItem()) {
                shown->SelectItem(root);
            }
        }
        // Stored after the tree calls, so a notice sent by selecting the root cannot leave another
        // value behind.
        m_pSelGroup = group;
        m_pSelItem = item;
    } else {
        if (shown != nullptr)
            if (HTREEITEM node = shown->GetSelectedItem()) shown->SetItemState(node, 0, TVIS_SELECTED);
        // With the selection cleared, update handlers that run while another view is active find
        // no item to act on.
        m_pSelGroup = nullptr;
        m_pSelItem = nullptr;
    }
    // An active pane shows a one-pixel margin round its tree.
    const int b = bActivate ? 1 : 0;
    // With 200 by 380 pixels left above the tabs, an active pane places its trees at 1, 1 with 198
    // by 378, an inactive one at 0, 0 with the full size. Trees without a window yet are passed
    // over.
    for (UINT id : kTreeIds)
        if (CTreeCtrl* tree = TreeOf(id); tree->GetSafeHwnd() != nullptr)
            tree->SetWindowPos(nullptr, b, b, w - 2 * b, h - 2 * b, SWP_NOZORDER);
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// The pane has nothing to type into, so the focus goes straight on to the shown tree.
void CKladeTreeView::OnSetFocus(CWnd* pOldWnd) {
    CView::OnSetFocus(pOldWnd);
    if (CTreeCtrl* shown = TreeOf(m_nActiveCtrl); shown != nullptr && shown->GetSafeHwnd() != nullptr)
        shown->SetFocus();
}
