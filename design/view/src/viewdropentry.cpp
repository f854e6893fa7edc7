// Objects the tree pane drops on the view (command 272): a catalogue entry
// becomes items at the drop point; a record-only item of the record tree
// becomes an output item there, and an item that already is one is offered
// a shared placement. The tree sets the document's drop slot just before it
// sends the command; the view clears the slot it used.
#include "kladedoc.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "qivcommon.h"

void CKladeView::OnDropItem() {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr || (doc->m_pDropEntry == nullptr && doc->m_pDropRecItem == nullptr)) return;
    CItemEntry* entry = doc->m_pDropEntry;
    CMedItem* recordItem = entry == nullptr ? doc->m_pDropRecItem : nullptr;
    doc->m_pDropEntry = nullptr;
    doc->m_pDropRecItem = nullptr;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(cursor)) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CPoint point;
    PointerLP(dc.get(), point);
    CManageMedItm* mng = doc->GetMedMng();
    CMedGroup* part = mng->SearchGroup(point);
    CRect rect;
    if (part == nullptr || mng->GetEditMode() == 3 || !mng->GetPartRect(part, rect)) return;
    dc.reset();
    const int x = point.x - rect.left, y = point.y - rect.top;
    if (entry != nullptr) {
        CreateEntryItem(entry, part, x, y);
    } else if (mng->EnableCreateDefItem(recordItem)) {
        CreateDefItem(recordItem, part, x, y);
    } else if (frMessageBox(1995, 0) == IDOK) {
        CreateShareitem(recordItem, part, x, y, 1);
    }
}
