// CManageMedItm: what lies under a point or inside a rectangle on the
// current layout, which partition holds an item, which item bears a name,
// and where the Tab key moves the selection. Each partition's items are
// tested from the end of its list, so that of overlapping items the one
// drawn last is found first; grouped items are found as their group's base
// item.
#include <vector>

#include "cmndraw.h"
#include "itemgroup.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "ovdgroup.h"
#include "ovdline.h"

namespace {

// The layout entries of the current view, in layout order.
std::vector<CPosOutInfo> Entries(CPosMng& layout) {
    // Works on a copy, so the callers can go through the entries by index and in both directions.
    std::vector<CPosOutInfo> out;
    CPosOutInfo entry;
    for (POSITION pos = layout.GetOutInfoHeadPosition(-1, POSMODE_CURRENT); pos;) {
        layout.GetOutInfoNext(pos, entry, -1, POSMODE_CURRENT);
        out.push_back(entry);
    }
    return out;
}

// The index of the first entry laying out the partition; -1 when none does.
int EntryIndex(const std::vector<CPosOutInfo>& entries, CMedGroup* group) {
    // Partitions are compared by name, not by pointer. If one is laid out more than once, the
    // first entry counts.
    if (group == nullptr) return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].GetMedGroup() != nullptr && entries[i].GetMedGroup()->GetName() == group->GetName())
            return static_cast<int>(i);
    return -1;
}

// A point more than this far above a block ends the search: the entries
// below it lie lower still.
constexpr int kHitAbove = 200;

// An item that is no group is its own base, and null stays null. A group may yield null if it has
// no base item, so callers compare the result or pass it to methods that accept null.
CMedItem* BaseOf(CMedItem* root) {
    auto* group = dynamic_cast<CMedItemGrp*>(root);
    return group != nullptr ? group->GetBaseItem() : root;
}

COvdItem* BaseOf(COvdItem* root) {
    auto* group = dynamic_cast<COvdItemGrp*>(root);
    return group != nullptr ? group->GetBaseItem() : root;
}

// Walks the layout's entries from the partition holding `from` (the whole
// layout when it is null), each partition's list from its end, and gives
// the first object `hits` accepts. The walk ends at the first block lying
// well below the point.
template <class Item, class ListOf, class Hits>
Item* WalkFromEnd(const std::vector<CPosOutInfo>& entries, CMedGroup* fromGroup, Item* from, CPoint point,
                  ListOf listOf, Hits hits) {
    // Without from the walk starts at the first entry, at the end of its list.
    size_t index = 0;
    POSITION start = nullptr;
    if (from != nullptr) {
        const int at = EntryIndex(entries, fromGroup);
        if (at < 0) return nullptr;
        index = static_cast<size_t>(at);
        start = listOf(fromGroup).Find(from);
        // Steps past from itself, so that passing the last hit gives the next object beneath it at
        // the same point.
        if (start != nullptr) listOf(fromGroup).GetPrev(start);
        // Either from was the first of its list or it is not in it; its partition has nothing left
        // to test, and the walk goes on with the next entry.
        if (start == nullptr) ++index;
    }
    for (bool first = from != nullptr; index < entries.size(); ++index, first = false) {
        const CPosOutInfo& entry = entries[index];
        const CPoint origin = entry.GetBlockRect().TopLeft();
        // Relies on entries being in order from top to bottom. With the point at y 100 a block
        // starting at 300 is still searched, since objects may reach above their block, but one at
        // 301 ends the walk.
        if (point.y + kHitAbove < entry.GetBlockRect().top) return nullptr;
        CMedGroup* group = entry.GetMedGroup();
        if (group == nullptr) continue;
        auto& list = listOf(group);
        // The saved start holds for the first entry only; the following lists are searched from
        // their tail.
        for (POSITION pos = (first && start != nullptr) ? start : list.GetTailPosition(); pos;) {
            Item* item = list.GetPrev(pos);
            if (hits(item, origin)) return item;
        }
    }
    return nullptr;
}

// Items sharing a name consist of one origin and its copies. Name searches skip the copies, so
// that the origin stands for them all.
bool IsShareCopyItem(CMedItem* item) { return item->GetShareItem() && !item->GetShareOrg(); }

}  // namespace

// Whether a point hits any member of a root group, or of its linked overlay
// group.
int CManageMedItm::HitMember(CMedItem* root, CPoint point, CPoint origin) {
    CMedItemList members;
    // Expand resolves the root to its members, so a point in a gap between them is no hit.
    m_mngGroup.Expand(root, &members);
    for (POSITION pos = members.GetTailPosition(); pos;)
        if (members.GetPrev(pos)->HitTest(point, origin)) return 1;
    // Items and overlay graphics grouped together form two linked groups; the graphics side is
    // tested as well, so clicking on a line of the group finds its items.
    COvdItem* link = m_mngGroup.GetLinkItem(root);
    if (link == nullptr) return 0;
    CTypedPtrList<CPtrList, COvdItem*> graphs;
    m_mngGroup.Expand(link, &graphs);
    for (POSITION pos = graphs.GetTailPosition(); pos;)
        if (graphs.GetPrev(pos)->HitTest(point, origin)) return 1;
    return 0;
}

// Pass the item found last as from to step down through overlapping items at one point. Edit mode
// 3 has no hits at all.
CMedItem* CManageMedItm::HitTest(CPoint point, CMedItem* from) {
    if (m_editMode == 3) return nullptr;
    const std::vector<CPosOutInfo> entries = Entries(m_posMng);
    if (entries.empty()) return nullptr;
    return WalkFromEnd(
        entries, from != nullptr ? SearchGroup(from) : nullptr, from, point,
        [](CMedGroup* group) -> CMedItemList& { return group->GetItemList(); },
        [&](CMedItem* item, CPoint origin) {
            CMedItem* root = m_mngGroup.GetRootGroup(item);
            if (root == nullptr) return item->HitTest(point, origin) != 0;
            // Only the base item answers for its group, though every member is tested. The group
            // is thus found once, at the base's place in the list, and a later search from the
            // base does not find it again through another member.
            return BaseOf(root) == item && HitMember(root, point, origin) != 0;
        });
}

COvdItemGraph* CManageMedItm::HitTestGraphItem(CPoint point, COvdItemGraph* from) {
    if (m_editMode == 3) return nullptr;
    const std::vector<CPosOutInfo> entries = Entries(m_posMng);
    if (entries.empty()) return nullptr;
    return WalkFromEnd(
        entries, from != nullptr ? SearchGroup(from) : nullptr, from, point,
        [](CMedGroup* group) -> CGraphItemList& { return group->GetGraphItemList(); },
        [&](COvdItemGraph* graph, CPoint origin) {
            COvdItem* root = m_mngGroup.GetRootGroup(static_cast<COvdItem*>(graph));
            if (root == nullptr) return graph->HitTest(point, origin) != 0;
            // Groups mixed with items are found through their items.
            auto* linked = dynamic_cast<CMedItemGrp*>(m_mngGroup.GetLinkItem(root));
            // A linked item group with a base item is already found by the item search through
            // HitMember, so reporting the graphic too would give the same group twice. As with
            // items, only the base answers for a group.
            if ((linked != nullptr && linked->GetBaseItem() != nullptr) || BaseOf(root) != graph) return false;
            CTypedPtrList<CPtrList, COvdItem*> members;
            m_mngGroup.Expand(root, &members);
            for (POSITION pos = members.GetTailPosition(); pos;)
                if (members.GetPrev(pos)->HitTest(point, origin)) return true;
            return false;
        });
}

// Tests one given item instead of searching. A group is hit anywhere in its rectangle, gaps
// between members included, which is wider than the member test of the point search.
int CManageMedItm::HitTest(CMedItem* item, CPoint point) {
    if (m_editMode == 3 || item == nullptr) return 0;
    auto* group = item->GetKind() == MEDKIND_GRP ? dynamic_cast<CMedItemGrp*>(item) : nullptr;
    CRect part;
    // A group item is not itself in a partition's list, so its base item tells which partition's
    // corner to use.
    if (!GetPartRect(SearchGroup(group != nullptr ? group->GetBaseItem() : item), part)) return 0;
    if (group == nullptr) return item->HitTest(point, part.TopLeft());
    CRect rect = group->GetGrpRect();
    rect.NormalizeRect();
    // The group's rectangle is relative to the partition, the point to the layout, so the
    // rectangle is moved before the two are compared.
    rect.OffsetRect(part.TopLeft());
    return rect.PtInRect(point) ? 1 : 0;
}

// The counterpart for overlay graphics, with the same rule: a single graphic uses its own test, a
// group its whole rectangle.
int CManageMedItm::HitTest(COvdItemGraph* graph, CPoint point) {
    if (m_editMode == 3 || graph == nullptr) return 0;
    auto* group = graph->GetKind() == OVD_KIND_GROUP ? dynamic_cast<COvdItemGrp*>(graph) : nullptr;
    CRect part;
    if (!GetPartRect(SearchGroup(graph), part)) return 0;
    if (group == nullptr) return graph->HitTest(point, part.TopLeft()) ? 1 : 0;
    CRect rect = group->GetGrpRect();
    rect.NormalizeRect();
    rect.OffsetRect(part.TopLeft());
    return rect.PtInRect(point) ? 1 : 0;
}

namespace {

// A rectangle lies wholly inside the selection when their intersection is
// the rectangle itself.
bool WhollyInside(const CRect& rect, const CRect& selection) {
    CRect common;
    // IntersectRect gives zero for an empty intersection, so a rectangle without width or height
    // is never inside. A rectangle from 10 to 20 against a selection ending at 15 is cut to 10 to
    // 15, no longer equals itself and is left out.
    return common.IntersectRect(&rect, &selection) && common.EqualRect(&rect);
}

}  // namespace

// Adds to the selection without clearing it first, so a caller wanting a fresh selection must
// clear it beforehand.
void CManageMedItm::HitTest(CRect rect) {
    if (m_editMode == 3) return;
    // A selection dragged up or to the left has its edges swapped; IntersectRect needs them in
    // order.
    rect.NormalizeRect();
    for (const CPosOutInfo& entry : Entries(m_posMng)) {
        CMedGroup* group = entry.GetMedGroup();
        CRect common;
        const CRect block = entry.GetBlockRect();
        if (group == nullptr || !common.IntersectRect(&block, &rect)) continue;
        CMedItemList& items = group->GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* item = items.GetNext(pos);
            CRect itemRect;
            auto* root = dynamic_cast<CMedItemGrp*>(m_mngGroup.GetRootGroup(item));
            if (root != nullptr) {
                // Every member is measured by the root group's rectangle, so a group is taken in
                // whole or not at all.
                itemRect = root->GetDrawRect();
            } else {
                // If this fails the rectangle is empty, and WhollyInside then rejects the item.
                GetItmRect(item, itemRect, 1);
            }
            itemRect.OffsetRect(block.TopLeft());
            if (WhollyInside(itemRect, rect)) AddMedItemSelect(item);
        }
    }
}

void CManageMedItm::HitTestGraphItem(CRect rect) {
    if (m_editMode == 3) return;
    rect.NormalizeRect();
    // Two units of slack on each side let a graphic be taken whose edge lies just on or slightly
    // outside the selection.
    rect.InflateRect(2, 2);
    for (const CPosOutInfo& entry : Entries(m_posMng)) {
        CMedGroup* group = entry.GetMedGroup();
        const CRect block = entry.GetBlockRect();
        // Only partitions starting below the selection are skipped. Those ending above it are
        // still tested, as their graphics may reach further down.
        if (group == nullptr || block.top > rect.bottom) continue;
        CGraphItemList& graphs = group->GetGraphItemList();
        for (POSITION pos = graphs.GetHeadPosition(); pos;) {
            COvdItemGraph* graph = graphs.GetNext(pos);
            COvdItem* root = m_mngGroup.GetRootGroup(static_cast<COvdItem*>(graph));
            // GetDspRect receives the block's corner, so the result is already in layout
            // coordinates and needs no offset.
            const CRect graphRect = (root != nullptr ? root : graph)->GetDspRect(1, block.TopLeft());
            if (WhollyInside(graphRect, rect)) AddGraphItemSelect(graph);
        }
    }
}

// --- partitions ---------------------------------------------------------------------------------

CMedGroup* CManageMedItm::SearchGroup(CString name) {
    // The two special partitions are kept outside m_groupList and are therefore asked separately,
    // ahead of the list.
    if (m_idGrp != nullptr && m_idGrp->GetName() == name) return m_idGrp;
    if (m_zipGrp != nullptr && m_zipGrp->GetName() == name) return m_zipGrp;
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) {
        CMedGroup* group = m_groupList.GetNext(pos);
        if (group->GetName() == name) return group;
    }
    return nullptr;
}

CMedGroup* CManageMedItm::SearchGroup(CPoint point) {
    // Find is not asked about points left of or above the layout.
    if (point.x < 0 || point.y < 0) return nullptr;
    POSITION pos = m_posMng.Find(point, -1, POSMODE_CURRENT);
    CPosOutInfo entry;
    if (pos == nullptr || !m_posMng.GetOutInfo(pos, entry, POSMODE_CURRENT)) return nullptr;
    return entry.GetMedGroup();
}

POSITION CManageMedItm::SearchGroupEdge(CPoint point, int zoom) {
    if (point.y < 0) return nullptr;
    if (zoom == 0) zoom = 100;
    POSITION pos = m_posMng.Find(point.y, -1, -1, POSMODE_CURRENT);
    CPosOutInfo entry;
    if (pos == nullptr || !m_posMng.GetOutInfo(pos, entry, POSMODE_CURRENT)) return nullptr;
    // Gives the entry only when the point is close above its lower edge. The reach shrinks as the
    // zoom grows, in whole numbers: below 18 at zoom 100, below 9 at 200, below 36 at 50. A zoom
    // of 0 was turned into 100 above, which also avoids dividing by zero.
    return entry.GetBlockRect().bottom - point.y < 1800 / zoom ? pos : nullptr;
}

// Null is returned for a group without a base item and for items that IsDefItem rejects, so
// callers must be ready for it.
CMedGroup* CManageMedItm::SearchGroup(CMedItem* item) {
    if (item == nullptr) return nullptr;
    if (item->GetKind() == MEDKIND_GRP) {
        auto* group = dynamic_cast<CMedItemGrp*>(item);
        item = group != nullptr ? group->GetBaseItem() : nullptr;
        if (item == nullptr) return nullptr;
    }
    if (!item->IsDefItem()) return nullptr;
    // For the special partitions only the head of the list is compared, and the check for an empty
    // list must come first because GetHead needs an element.
    for (CMedGroup* special : {m_idGrp, m_zipGrp})
        if (special != nullptr && !special->GetItemList().IsEmpty() &&
            special->GetItemList().GetHead() == item)
            return special;
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) {
        CMedGroup* group = m_groupList.GetNext(pos);
        if (group->GetItemList().Find(item) != nullptr) return group;
    }
    return nullptr;
}

CMedGroup* CManageMedItm::SearchGroup(COvdItemGraph* graph) {
    if (graph == nullptr) return nullptr;
    if (graph->GetKind() == OVD_KIND_GROUP) {
        auto* group = dynamic_cast<COvdItemGrp*>(graph);
        // The base may be an overlay item of another class; the cast then gives null and no
        // partition is found.
        graph = group != nullptr ? dynamic_cast<COvdItemGraph*>(group->GetBaseItem()) : nullptr;
        if (graph == nullptr) return nullptr;
    }
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) {
        CMedGroup* group = m_groupList.GetNext(pos);
        if (group->GetGraphItemList().Find(graph) != nullptr) return group;
    }
    return nullptr;
}

// --- items ------------------------------------------------------------------------------------------

CMedItem* CManageMedItm::SearchItem(CString name, int any) {
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (!IsShareCopyItem(item) && (any || item->IsDefItem()) && item->GetItemName() == name) return item;
    }
    return nullptr;
}

// Leaving out except makes this fit for checking whether another item already uses a name.
CMedItem* CManageMedItm::SearchItem(CMedItem* except, CString name) {
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (!IsShareCopyItem(item) && item != except && item->GetItemName() == name) return item;
    }
    return nullptr;
}

// Fills list with all items sharing the name, the origin among them, after emptying it. The return
// value is the origin, or null if there is none, even when list holds copies.
CMedItem* CManageMedItm::SearchShareItem(CString name, CMedItemList& list) {
    list.RemoveAll();
    CMedItem* origin = nullptr;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (!item->GetShareItem() || item->GetItemName() != name) continue;
        list.AddTail(item);
        if (item->GetShareOrg()) origin = item;
    }
    return origin;
}

// The link runs from the barcode to its add-on record, so the record's barcode can only be found
// by going through the items and comparing their GetAddonItem.
CMedItem* CManageMedItm::SearchBarcode(CMedItem* record) {
    auto* rec =
        record != nullptr && record->GetKind() == MEDKIND_REC ? dynamic_cast<CMedItemRec*>(record) : nullptr;
    if (rec == nullptr || !rec->IsAddon()) return nullptr;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (item->GetKind() != MEDKIND_BAR && item->GetKind() != MEDKIND_BARFIM) continue;
        auto* bar = dynamic_cast<CMedItemBar*>(item);
        if (bar != nullptr && bar->GetAddonItem() == rec) return item;
    }
    return nullptr;
}

// Searches by the name of the radio group, not of the item, and gives the first button belonging
// to it.
CMedItem* CManageMedItm::SearchRGroupItem(CString name) {
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (IsShareCopyItem(item) || item->GetKind() != MEDKIND_RADIO) continue;
        auto* radio = dynamic_cast<CMedItemRadio*>(item);
        if (radio != nullptr && radio->GetRadioGroup() == name) return item;
    }
    return nullptr;
}

void CManageMedItm::GetItemNameList(CStringList& list, CMedItem* except) {
    const bool sharedExcept = except != nullptr && except->GetShareItem();
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (item == except || IsShareCopyItem(item)) continue;
        // If except is a shared copy, its origin is a different item with the same name. Skipping
        // by name keeps except's own name out of the list in that case too.
        if (sharedExcept && item->GetItemName() == except->GetItemName()) continue;
        list.AddTail(item->GetItemName());
    }
}

// Appends to the list, the partitions in list order first and then the special ones that exist.
void CManageMedItm::GetGroupNameList(CStringList& list, CMedGroup* except) {
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) {
        CMedGroup* group = m_groupList.GetNext(pos);
        if (group != except) list.AddTail(group->GetName());
    }
    for (CMedGroup* special : {m_idGrp, m_zipGrp})
        if (special != nullptr && special != except) list.AddTail(special->GetName());
}

// --- Tab key ------------------------------------------------------------------------------------------

CMedItem* CManageMedItm::FirstOrLastItem(int forward) {
    const std::vector<CPosOutInfo> entries = Entries(m_posMng);
    for (size_t n = 0; n < entries.size(); ++n) {
        // Backwards the entries are read from the end: with three of them, n = 0, 1, 2 gives index
        // 2, 1, 0.
        CMedGroup* group = entries[forward ? n : entries.size() - 1 - n].GetMedGroup();
        if (group == nullptr || group->GetItemList().IsEmpty()) continue;
        return forward ? group->GetItemList().GetHead() : group->GetItemList().GetTail();
    }
    return nullptr;
}

// Steps on from a single selected item or group. With none or several selected, or when the
// selected one is not on the layout, it starts again at the first or last item.
CMedItem* CManageMedItm::SearchNextSelectMedItem(int forward) {
    if (GetItemCount(0) == 0) return nullptr;
    if (m_selectRoots.GetCount() != 1) return FirstOrLastItem(forward);
    CMedItem* selected = m_selectRoots.GetHead();
    CMedItem* base = BaseOf(selected);
    CMedGroup* group = SearchGroup(base);
    const std::vector<CPosOutInfo> entries = Entries(m_posMng);
    const int at = EntryIndex(entries, group);
    // Also covers a null partition, so group can be used without a test from here on.
    if (at < 0) return FirstOrLastItem(forward);

    CMedItemList& items = group->GetItemList();
    POSITION pos = items.Find(base);
    // Moves off the selected item first, otherwise the loop would return it again.
    if (pos != nullptr && forward) items.GetNext(pos);
    if (pos != nullptr && !forward) items.GetPrev(pos);
    while (pos != nullptr) {
        CMedItem* item = forward ? items.GetNext(pos) : items.GetPrev(pos);
        CMedItem* root = m_mngGroup.GetRootGroup(item);
        // Members of the selected group are passed over, and another group is stopped at only on
        // its base item, so one key press moves by a whole group.
        if (root == nullptr || (root != selected && BaseOf(root) == item)) return item;
    }
    // On to the next laid-out partition with items, round the ends; every
    // entry is visited once at most, so a layout without items ends it.
    const int count = static_cast<int>(entries.size());
    for (int step = 1; step <= count; ++step) {
        // Adding count before the second remainder keeps the index from going negative: with three
        // entries, at 0 and one step back, -1 becomes 2. The last step returns to the starting
        // partition, so with a single partition the selection wraps round within it.
        const int index = ((forward ? at + step : at - step) % count + count) % count;
        CMedGroup* next = entries[static_cast<size_t>(index)].GetMedGroup();
        if (next == nullptr || next->GetItemList().IsEmpty()) continue;
        return forward ? next->GetItemList().GetHead() : next->GetItemList().GetTail();
    }
    return nullptr;
}
