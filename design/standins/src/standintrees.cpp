// Stand-in of the record tree (one root node).
#include "recordtree.h"

namespace {

int FillWithRoot(CTreeCtrl& tree, LPCTSTR text) {
    tree.DeleteAllItems();
    tree.InsertItem(text);
    return 1;
}

}  // namespace

int CRecordTree::Fill() {
    ++m_nFills;
    return FillWithRoot(*this, "RECORD");
}

CMedItem* CRecordTree::GetNodeItem(HTREEITEM hItem) const {
    (void)hItem;
    return nullptr;
}
