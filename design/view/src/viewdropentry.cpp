// Objects the tree pane drops on the view (command 272): a catalogue entry
// becomes items at the drop point. The tree sets the document's drop slot
// just before it sends the command; the view clears the slot it used.
#include "kladedoc.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "medgroup.h"

void CKladeView::OnDropItem() {
    CKladeDoc* doc = GetDocument();
    if (doc == nullptr || (doc->m_pDropEntry == nullptr && doc->m_pDropRecItem == nullptr)) return;
    CItemEntry* entry = doc->m_pDropEntry;
    doc->m_pDropEntry = nullptr;
    // A record item becomes output items once those are built; until then
    // its drop is let go.
    doc->m_pDropRecItem = nullptr;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect client;
    GetClientRect(&client);
    if (entry == nullptr || !client.PtInRect(cursor)) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CPoint point;
    PointerLP(dc.get(), point);
    CManageMedItm* mng = doc->GetMedMng();
    CMedGroup* part = mng->SearchGroup(point);
    CRect rect;
    if (part == nullptr || mng->GetEditMode() == 3 || !mng->GetPartRect(part, rect)) return;
    dc.reset();
    CreateEntryItem(entry, part, point.x - rect.left, point.y - rect.top);
}
