// CManageMedItm: operations on the selection as a whole: aligning an item
// against a reference rectangle, grouping and dissolving groups, and the
// user lock with its closure over groups and shared names. The callers open
// and close the grouping transaction around them and record their own undo
// step from the lists these operations fill.
#include <set>

#include "cmndraw.h"
#include "itemgroup.h"
#include "managemeditm.h"
#include "meditem.h"
#include "medtext.h"
#include "ovdgroup.h"
#include "ovdline.h"

namespace {

using COvdItemList = CMngGroupItem::OvdList;

// Message numbers of the alignment refusals.
constexpr int kAlignLeavesPart = 1601;
constexpr int kAlignLeavesBound = 1602;

// Alignment choices of one axis, as the mode's nibble gives them.
constexpr int kAlignLow = 1;
constexpr int kAlignHigh = 2;
constexpr int kAlignCentre = 4;

bool IsUserLocked(CMedItem* item) { return (item->GetLockMode() & MEDLOCK_USER) != 0; }
bool IsUserLocked(COvdItem* item) { return (item->GetLockMode() & MEDLOCK_USER) != 0; }

// Whether the object's user lock is still to be changed: not yet locked when
// locking, locked when unlocking.
template <class T>
bool LockToChange(int lock, T* object) {
    return lock ? !IsUserLocked(object) : IsUserLocked(object);
}

void AddGraphs(const COvdItemList& from, CGraphItemList* to) {
    if (to == nullptr) return;
    for (POSITION pos = from.GetHeadPosition(); pos;) {
        if (auto* graph = dynamic_cast<COvdItemGraph*>(from.GetNext(pos))) to->AddTail(graph);
    }
}

void ToOvdList(CGraphItemList* from, COvdItemList& to) {
    if (from == nullptr) return;
    for (POSITION pos = from->GetHeadPosition(); pos;) to.AddTail(from->GetNext(pos));
}

}  // namespace

// --- alignment ---------------------------------------------------------------------------------------

// The shift along one axis that brings the extent starting at corner to the
// reference edge the choice names, kept inside the bounding edges.
int CManageMedItm::AlignShift(int how, int corner, int extent, int repeat, int refLow, int refHigh,
                              int boundLow, int boundHigh) {
    switch (how) {
    case kAlignLow: return (refLow < boundLow ? boundLow : refLow) - corner;
    case kAlignHigh:
        if (refHigh + repeat - extent > boundHigh) return boundHigh - repeat - corner;
        return refHigh - corner - extent;
    case kAlignCentre: return refLow + (refHigh - refLow - extent) / 2 - corner;
    default: return 0;
    }
}

CMedGroup* CManageMedItm::SetAutoAlignment(CMedItem* item, CDC* /*dc*/, CRect reference, CRect bounding,
                                           int mode, int /*unused*/, int& error) {
    CMedGroup* group = SearchGroup(item);
    if (group == nullptr) {
        error = kAlignLeavesBound;
        return nullptr;
    }
    CRect partRect;
    GetPartRect(group, partRect);
    const CPoint origin = partRect.TopLeft();
    CPoint oldPos = item->GetItmPos();
    const CPoint pagePos(oldPos.x + origin.x, oldPos.y + origin.y);

    CRect extent = item->GetItmRect();
    CRect repeat;
    GetItmRect(item, repeat, 0);
    if (CMedItemGrp* root = m_mngGroup.GetRootGroup(item)) {
        extent = MyUnionRect(root->GetGrpRect(), root->GetItmRect());
        repeat = root->GetCheckRect();
    }
    const CPoint corner(extent.left + origin.x, extent.top + origin.y);

    const int dx = AlignShift(mode & 0x0F, corner.x, extent.Width(), repeat.Width(), reference.left,
                              reference.right, bounding.left, bounding.right);
    const int dy = AlignShift((mode & 0xF0) >> 4, corner.y, extent.Height(), repeat.Height(), reference.top,
                              reference.bottom, bounding.top, bounding.bottom);

    // A refused alignment puts the item back where it was: a position taken
    // relative to another partition, or beyond the bounding rectangle, would
    // leave it misplaced in its own.
    auto refuse = [&](int message) -> CMedGroup* {
        item->SetItmPos(oldPos);
        error = message;
        return nullptr;
    };
    CMedGroup* landed = SetItemPos(item, CPoint(pagePos.x + dx, pagePos.y + dy));
    if (landed != group) return refuse(kAlignLeavesPart);
    if (corner.y + dy + repeat.Height() > bounding.bottom) return refuse(kAlignLeavesPart);
    if (corner.x + dx + repeat.Width() > bounding.right) return refuse(kAlignLeavesBound);

    // Taken out and added again, the item moves to the end of its
    // partition's list.
    group->DelItem(item);
    group->AddItem(item, 0);
    error = 0;
    return group;
}

// --- grouping ----------------------------------------------------------------------------------------

void CManageMedItm::CreateGroupSelect(CMedItemList* groupedItems, CGraphItemList* groupedGraphs) {
    std::set<CMedGroup*> done;
    CPosOutInfo entry;
    for (POSITION pos = m_posMng.GetOutInfoHeadPosition(-1, POSMODE_CURRENT); pos;) {
        m_posMng.GetOutInfoNext(pos, entry, -1, POSMODE_CURRENT);
        CMedGroup* part = entry.GetMedGroup();
        // A partition shown twice is grouped once.
        if (part == nullptr || !done.insert(part).second) continue;
        CMedItemList items;
        for (POSITION at = m_selectItems.GetHeadPosition(); at;) {
            CMedItem* item = m_selectItems.GetNext(at);
            if (item->GetLockMode() == 0 && SearchGroup(item) == part) items.AddTail(item);
        }
        CGraphItemList graphs;
        for (POSITION at = m_selectGraphs.GetHeadPosition(); at;) {
            COvdItemGraph* graph = m_selectGraphs.GetNext(at);
            if (graph->GetLockMode() == 0 && SearchGroup(graph) == part) graphs.AddTail(graph);
        }
        CreateGroupItem(&items, &graphs, groupedItems, groupedGraphs);
    }
    UpdateStateSelect();
}

CMedItemGrp* CManageMedItm::CreateGroupItem(CMedItemList* items, CGraphItemList* graphs,
                                            CMedItemList* groupedItems, CGraphItemList* groupedGraphs) {
    CMedItemGrp* formGroup = nullptr;
    // Running out of memory part way leaves the half-made group to the
    // caller's cancel of the transaction.
    TRY {
        CMedItemList itemRoots;
        if (items != nullptr) m_mngGroup.Collapse(items, &itemRoots);
        COvdItemList graphList, graphRoots;
        ToOvdList(graphs, graphList);
        m_mngGroup.Collapse(&graphList, &graphRoots);
        if (itemRoots.GetCount() + graphRoots.GetCount() < 2) return nullptr;
        if (itemRoots.GetCount() == 1 && graphRoots.GetCount() == 1 &&
            m_mngGroup.CmpGroup(itemRoots.GetHead(), graphRoots.GetHead()))
            return nullptr;

        COvdItemGrp* overlayGroup = nullptr;
        m_mngGroup.CreateGroup(&formGroup, &overlayGroup);
        if (formGroup == nullptr) return nullptr;
        if (overlayGroup != nullptr) overlayGroup->SetFloat(1);
        for (POSITION pos = itemRoots.GetHeadPosition(); pos;) {
            CMedItem* root = itemRoots.GetNext(pos);
            m_mngGroup.AddItem(formGroup, root);
            if (groupedItems != nullptr) groupedItems->AddTail(root);
        }
        for (POSITION pos = graphRoots.GetHeadPosition(); pos;) {
            COvdItem* root = graphRoots.GetNext(pos);
            if (overlayGroup != nullptr) m_mngGroup.AddItem(overlayGroup, root);
            auto* graph = dynamic_cast<COvdItemGraph*>(root);
            if (groupedGraphs != nullptr && graph != nullptr) groupedGraphs->AddTail(graph);
        }
        m_mngGroup.ResetGroupInfo(formGroup);
    }
    CATCH(CMemoryException, e) {
        MngMessageBox(2, 0);
        return nullptr;
    }
    END_CATCH
    return formGroup;
}

void CManageMedItm::ReleaseGroupItem(int all, CMedItemList* releasedItems, CGraphItemList* releasedGraphs) {
    CMedItemList itemRoots;
    m_mngGroup.Collapse(&m_selectItems, &itemRoots);
    COvdItemList graphList, graphRoots;
    ToOvdList(&m_selectGraphs, graphList);
    m_mngGroup.Collapse(&graphList, &graphRoots);

    CMedItemList itemGroups;
    for (POSITION pos = itemRoots.GetHeadPosition(); pos;) {
        CMedItem* root = itemRoots.GetNext(pos);
        if (root->GetKind() == MEDKIND_GRP) itemGroups.AddTail(root);
    }
    // An overlay group paired with a form group of the selection goes with
    // that group; dissolving it again would touch a group already gone.
    COvdItemList graphGroups;
    for (POSITION pos = graphRoots.GetHeadPosition(); pos;) {
        COvdItem* root = graphRoots.GetNext(pos);
        if (root->GetKind() != OVD_KIND_GROUP) continue;
        CMedItem* link = m_mngGroup.GetLinkItem(root);
        if (link == nullptr || itemGroups.Find(link) == nullptr) graphGroups.AddTail(root);
    }
    if (releasedItems != nullptr) m_mngGroup.Expand(&itemGroups, releasedItems);
    if (releasedGraphs != nullptr) {
        COvdItemList members;
        for (POSITION pos = graphRoots.GetHeadPosition(); pos;) {
            COvdItem* root = graphRoots.GetNext(pos);
            if (root->GetKind() == OVD_KIND_GROUP) m_mngGroup.Expand(root, &members);
        }
        AddGraphs(members, releasedGraphs);
    }
    for (POSITION pos = itemGroups.GetHeadPosition(); pos;) {
        CMedItem* root = itemGroups.GetNext(pos);
        if (all)
            m_mngGroup.ReleaseGroupAll(root);
        else
            m_mngGroup.ReleaseGroup(root);
    }
    for (POSITION pos = graphGroups.GetHeadPosition(); pos;) {
        COvdItem* root = graphGroups.GetNext(pos);
        if (all)
            m_mngGroup.ReleaseGroupAll(root);
        else
            m_mngGroup.ReleaseGroup(root);
    }
    UpdateStateSelect();
}

// --- locking -----------------------------------------------------------------------------------------

void CManageMedItm::GetShareItemEx(int lock, CMedItemList* items, CMedItemList* result) {
    if (items == nullptr || result == nullptr) return;
    auto add = [result](CMedItem* item) {
        if (result->Find(item) == nullptr) result->AddTail(item);
    };
    for (POSITION pos = items->GetHeadPosition(); pos;) {
        CMedItem* item = items->GetNext(pos);
        if (!LockToChange(lock, item)) continue;
        if (!item->GetShareItem()) {
            add(item);
            continue;
        }
        CMedItemList sharing;
        SearchShareItem(item->GetItemName(), sharing);
        for (POSITION at = sharing.GetHeadPosition(); at;) add(sharing.GetNext(at));
    }
}

void CManageMedItm::GetLockList(int lock, CMedItemList* items, CGraphItemList* graphs) {
    if (items != nullptr) {
        GetShareItemEx(lock, &m_selectItems, items);
        // Every member of a group the list touches, and every item sharing a
        // name with one, until nothing more joins.
        for (int before = -1; before != items->GetCount();) {
            before = items->GetCount();
            CMedItemList roots, members;
            m_mngGroup.Collapse(items, &roots);
            m_mngGroup.Expand(&roots, &members);
            GetShareItemEx(lock, &members, items);
        }
    }
    if (graphs == nullptr) return;
    for (POSITION pos = m_selectGraphs.GetHeadPosition(); pos;) {
        COvdItemGraph* graph = m_selectGraphs.GetNext(pos);
        if (LockToChange(lock, graph) && graphs->Find(graph) == nullptr) graphs->AddTail(graph);
    }
    if (items == nullptr) return;
    // A group that holds items and graphics locks its graphics with it.
    CMedItemList roots;
    m_mngGroup.Collapse(items, &roots);
    for (POSITION pos = roots.GetHeadPosition(); pos;) {
        auto* group = dynamic_cast<CMedItemGrp*>(roots.GetNext(pos));
        if (group == nullptr || group->GetCheckItem() != 3) continue;
        COvdItemGrp* link = m_mngGroup.GetLinkItem(group);
        if (link == nullptr) continue;
        COvdItemList members;
        m_mngGroup.Expand(link, &members);
        for (POSITION at = members.GetHeadPosition(); at;) {
            auto* graph = dynamic_cast<COvdItemGraph*>(members.GetNext(at));
            if (graph != nullptr && LockToChange(lock, graph) && graphs->Find(graph) == nullptr)
                graphs->AddTail(graph);
        }
    }
}

void CManageMedItm::LockObjects(int lock, CMedItemList& items, CGraphItemList& graphs) {
    auto apply = [lock](auto* object) {
        if (lock)
            object->Lock(MEDLOCK_USER);
        else
            object->Unlock(MEDLOCK_USER);
    };
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        apply(item);
        if (CMedItemGrp* root = m_mngGroup.GetRootGroup(item)) apply(root);
    }
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        COvdItemGraph* graph = graphs.GetNext(pos);
        apply(graph);
        if (COvdItemGrp* root = m_mngGroup.GetRootGroup(static_cast<COvdItem*>(graph))) apply(root);
    }
    UpdateStateSelect();
}

void CManageMedItm::LockSelect(CMedItemList* items, CGraphItemList* graphs) {
    CMedItemList ownItems;
    CGraphItemList ownGraphs;
    CMedItemList& itemList = items != nullptr ? *items : ownItems;
    CGraphItemList& graphList = graphs != nullptr ? *graphs : ownGraphs;
    GetLockList(1, &itemList, &graphList);
    LockObjects(1, itemList, graphList);
}

void CManageMedItm::UnlockSelect(CMedItemList* items, CGraphItemList* graphs) {
    CMedItemList ownItems;
    CGraphItemList ownGraphs;
    CMedItemList& itemList = items != nullptr ? *items : ownItems;
    CGraphItemList& graphList = graphs != nullptr ? *graphs : ownGraphs;
    GetLockList(0, &itemList, &graphList);
    LockObjects(0, itemList, graphList);
}

int CManageMedItm::CheckLockItem(CMedGroup* group) {
    if (group == nullptr) return 0;
    CMedItemList& items = group->GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        if (SelectRoot(items.GetNext(pos))->GetLockMode() != 0) return 1;
    }
    CGraphItemList& graphs = group->GetGraphItemList();
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        if (SelectRoot(graphs.GetNext(pos))->GetLockMode() != 0) return 1;
    }
    return 0;
}

int CManageMedItm::ResetAddByte(int value) {
    int any = 0;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (item->GetType() != 0x24) continue;
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetAddByte(value);
        any = 1;
    }
    return any;
}
