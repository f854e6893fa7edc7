// Stand-in of the group tree (one root node).
#include "grouptree.h"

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
