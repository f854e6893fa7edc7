// Stand-ins of the group and record trees (one root node each).
#include "grouptree.h"
#include "recordtree.h"

namespace {

int FillWithRoot(CTreeCtrl& tree, LPCTSTR text) {
    tree.DeleteAllItems();
    tree.InsertItem(text);
    return 1;
}

}  // namespace

int CGroupTree::Fill() {
    ++m_nFills;
    return FillWithRoot(*this, "FORM");
}

CMedGroup* CGroupTree::GetNodeGroup(HTREEITEM hItem) const {
    (void)hItem;
    return nullptr;
}

CMedItem* CGroupTree::GetNodeItem(HTREEITEM hItem) const {
    (void)hItem;
    return nullptr;
}

int CRecordTree::Fill() {
    ++m_nFills;
    return FillWithRoot(*this, "RECORD");
}

CMedItem* CRecordTree::GetNodeItem(HTREEITEM hItem) const {
    (void)hItem;
    return nullptr;
}
