// The view's commands on one selected form item's record placement: a
// shared placement of it (32888) and its return to a record-only item
// (32897, also sent by the tree pane).
#include "kladedoc.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "meditem.h"

namespace {

// The one plain form item the selection holds (no group, nothing else), or null.
CMedItem* PlainSelectedItem(CKladeDoc* doc) {
    if (doc == nullptr || doc->GetSelectKind(TRUE) != 1) return nullptr;
    CMedItemList& roots = doc->GetMedMng()->GetSelectRootList();
    return roots.IsEmpty() ? nullptr : roots.GetHead();
}

}  // namespace

void CKladeView::OnShareItem() {
    CMedItem* item = PlainSelectedItem(GetDocument());
    CMedGroup* part = item != nullptr ? GetDocument()->GetMedMng()->SearchGroup(item) : nullptr;
    if (part == nullptr) return;
    const CPoint at = item->GetItmPos();
    CreateShareitem(item, part, at.x + 50, at.y + 50, 0);
}

void CKladeView::OnUpdateShareItem(CCmdUI* pCmdUI) {
    CMedItem* item = PlainSelectedItem(GetDocument());
    pCmdUI->Enable(item != nullptr && GetDocument()->GetMedMng()->EnableShare(item));
}

void CKladeView::OnDefToRecItem() {
    CMedItem* item = PlainSelectedItem(GetDocument());
    if (item != nullptr && item->IsDefItem()) ChangeDefItemToRecItem(item);
}

void CKladeView::OnUpdateDefToRecItem(CCmdUI* pCmdUI) {
    CKladeDoc* doc = GetDocument();
    CMedItem* item = PlainSelectedItem(doc);
    pCmdUI->Enable(item != nullptr && doc->GetMedMng()->EnableDefItemToRec(item) &&
                   doc->GetSelectState(1) != 1);
}
