// The grouping's edits and queries, and the rectangles of group items.
//
// Each edit records the nodes it changes before changing them, so that the
// open transaction can take it back. The form family works on the form maps
// of the live table, the overlay family on the overlay maps; in mode 3 a
// form group and its paired overlay group move together.
#include <algorithm>
#include <memory>

#include "cmndraw.h"
#include "itemgroup.h"
#include "meditem.h"
#include "mnggroupitem.h"
#include "mnggroupitem_table.h"
#include "ovdgroup.h"
#include "ovditem.h"

namespace {

// Walks up the parent chain from "of" and starts with "of" itself, so a node counts as its own
// ancestor. AddToGroup uses this to refuse loops: with A holding B, adding A to B finds A above B
// and is turned down. A loop in the parent chain would keep this walk from ending.
bool IsAncestorOrSelf(CGroupBase* node, CGroupBase* of) {
    for (CGroupBase* at = of; at != nullptr; at = at->GetParentGrp()) {
        if (at == node) return true;
    }
    return false;
}

// The cast rests on IsGroupItem alone, so a leaf or a null node gives null. Callers pass lookup
// results straight in and test just the result.
CGroupList* AsList(CGroupBase* node) {
    return node != nullptr && node->IsGroupItem() != 0 ? static_cast<CGroupList*>(node) : nullptr;
}

// The point by which the base item of a form group is chosen: the foot of a
// one-line text (where its characters stand), the top-left of anything else.
CPoint ReferencePoint(CMedItem* item) {
    // A one-line text at y 100 with a frame 20 high gives y 120, so a picture at y 110 counts as
    // higher although its top edge lies lower. Text boxes keep their top-left.
    CPoint pos = item->GetItmPos();
    if (item->IsText() != 0 && item->IsTextBox() == 0) pos.y += item->GetItmFrame().cy;
    return pos;
}

// Strict comparison: for two equal points the answer is false, so the item met first in the list
// stays the base. Smaller y is higher; x decides only between equal y.
bool HigherThenLefter(CPoint candidate, CPoint current) {
    return candidate.y < current.y || (candidate.y == current.y && candidate.x < current.x);
}

// What the two families of the grouping differ in: the kind of their group
// items and the table's map from a node back to its item.
template <class Item>
struct Family;

// The primary template has no body, so using the shared functions below with a type other than
// these two fails to compile.
template <>
struct Family<CMedItem> {
    static constexpr int kGroupKind = MEDKIND_GRP;
    static CMedItem* ItemOf(const CGroupTable& table, CGroupBase* node) { return table.MedItem(node); }
};

template <>
struct Family<COvdItem> {
    static constexpr int kGroupKind = OVD_KIND_GROUP;
    static COvdItem* ItemOf(const CGroupTable& table, CGroupBase* node) { return table.OvdItem(node); }
};

// A node already in another group leaves it first, so that every node
// stands in the member list of its parent alone. A group cannot go into
// itself or into one of its own members.
template <class Item, class RecFn>
void AddToGroup(CGroupTable& table, RecFn rec, Item* group, Item* item) {
    // A group that has no node, or whose node is a leaf, ends the call before anything is created
    // or recorded.
    CGroupList* groupNode = AsList(table.Node(group));
    if (groupNode == nullptr || item == nullptr) return;
    CGroupBase* node = table.Node(item);
    if (node == nullptr) {
        // A group item without a node is one this grouping let go.
        if (item->GetKind() == Family<Item>::kGroupKind) return;
        // A plain item gets its leaf node on its first add. The unique_ptr keeps the node until
        // Enter has returned, so a throw from Enter frees it; after the release the table holds
        // it.
        std::unique_ptr<CGroupBase> leaf(plat::NewOrThrow<CGroupBase>());
        table.Enter(item, leaf.get());
        node = leaf.release();
    } else if (IsAncestorOrSelf(node, groupNode)) {
        return;
    }
    // The refusals are all behind this point, so a rejected add leaves no record. Both nodes are
    // recorded here because the parent's member list and the child's parent link are about to
    // change.
    rec(groupNode);
    rec(node);
    // Moving from group A to group B changes A's list too, so A is recorded before the node is
    // taken out. When the node is already in the target group this step is skipped.
    if (CGroupList* old = AsList(node->GetParentGrp()); old != nullptr && old != groupNode) {
        rec(old);
        old->RemoveItem(node);
    }
    groupNode->AddItem(node);
}

// Takes the item out of its direct parent, not out of the outermost group. An item outside the
// table, or a root group, has no parent and nothing happens.
template <class Item, class RecFn>
void RemoveFromGroup(CGroupTable& table, RecFn rec, Item* item) {
    CGroupBase* node = table.Node(item);
    CGroupList* parent = node != nullptr ? AsList(node->GetParentGrp()) : nullptr;
    if (parent == nullptr) return;
    rec(parent);
    rec(node);
    parent->RemoveItem(node);
    // A leaf is in the table just for its membership, so it leaves with it. A subgroup stays,
    // keeps its members and is from now on a root.
    if (node->IsGroupItem() == 0) table.Drop(item);
}

// The outermost group leaves the table with its leaf members; its subgroups
// become roots. Its member list stays as it was, for undo.
template <class Item, class RecFn>
void ReleaseRoot(CGroupTable& table, RecFn rec, CGroupList* root) {
    // With a root R holding leaf a and subgroup S, and S holding b, the call drops a and R from
    // the table. S stays, has no parent, and still holds b.
    if (root == nullptr) return;
    POSITION pos = root->GetListPtr()->GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* member = root->GetListPtr()->GetNext(pos);
        if (member->IsGroupItem() != 0) {
            rec(member);
            // Only the member's parent link is cleared; the root's list still names it.
            // ReleaseGroup depends on that when it walks the list afterwards to find the new
            // roots.
            member->SetParentGrp(nullptr);
        } else {
            table.Drop(Family<Item>::ItemOf(table, member));
        }
    }
    // The root goes last, after its members have been handled. ReleaseGroup still reads the root
    // node after this, so dropping it from the table must not destroy it.
    table.Drop(Family<Item>::ItemOf(table, root));
}

template <class Item, class List>
void ExpandInto(const CGroupTable& table, CGroupBase* node, List* out) {
    // A leaf node adds nothing here; the public Expand handles that case by adding the item
    // itself.
    CGroupList* group = AsList(node);
    if (group == nullptr) return;
    CGroupBaseList leaves;
    group->ExpandList(&leaves, 0);
    POSITION pos = leaves.GetHeadPosition();
    while (pos != nullptr) {
        // Nodes for which the table has no item are passed over, so the result holds no null
        // entries.
        if (Item* item = Family<Item>::ItemOf(table, leaves.GetNext(pos))) out->AddTail(item);
    }
}

// Each item once, or its outermost group in its place.
template <class List, class RootFn>
void CollapseInto(List* items, List* out, RootFn rootOf) {
    // With a and b in group G and c in none, the list a, b, c becomes G, c. The order follows the
    // first appearance of each result.
    if (items == nullptr || out == nullptr) return;
    POSITION pos = items->GetHeadPosition();
    while (pos != nullptr) {
        auto* item = items->GetNext(pos);
        decltype(item) root = rootOf(item);
        if (root == nullptr) root = item;
        // The search covers all of "out", including what the caller had put there before, and
        // compares pointers. It is linear, so the cost grows with the product of the two list
        // lengths.
        if (out->Find(root) == nullptr) out->AddTail(root);
    }
}

template <class Group>
void UniteWith(Group* group, const CRect& grp, const CRect& draw, const CRect& track) {
    group->SetGrpRect(MyUnionRect(group->GetGrpRect(), grp));
    group->SetDrawRect(MyUnionRect(group->GetDrawRect(), draw));
    group->SetTrackRect(MyUnionRect(group->GetTrackRect(), track));
    group->SetCheckItem(3);
}

}  // namespace

// --- recorded forms --------------------------------------------------------------------------

CGroupBase* CMngGroupItem::GetRootBase(CMedItem* item) const {
    // An item outside the table has no root. ReleaseGroup passes root items back through this
    // lookup, so a root node has to answer with itself.
    CGroupBase* node = m_table->Node(item);
    return node != nullptr ? node->GetRootGrp() : nullptr;
}

CGroupBase* CMngGroupItem::GetRootBase(COvdItem* item) const {
    CGroupBase* node = m_table->Node(item);
    return node != nullptr ? node->GetRootGrp() : nullptr;
}

// The link is set on both nodes, so T_GetLinkItem can start from either family. Both nodes must
// exist.
void CMngGroupItem::LinkItem(CGroupList* formNode, CGroupList* overlayNode) {
    formNode->SetLinkGroup(overlayNode);
    overlayNode->SetLinkGroup(formNode);
}

// Mode 1 makes a form group, mode 2 an overlay group, mode 3 both, linked. In another mode nothing
// is made and the caller's pointers are not written, so they should be set beforehand.
void CMngGroupItem::CreateGroup(CMedItemGrp** formGroup, COvdItemGrp** overlayGroup) {
    const bool form = m_mode == 1 || m_mode == 3;
    const bool overlay = m_mode == 2 || m_mode == 3;
    std::unique_ptr<CMedItemGrp> medItem;
    std::unique_ptr<COvdItemGrp> ovdItem;
    std::unique_ptr<CGroupList> medNode, ovdNode;
    // All items and nodes are allocated before the first one enters the table, so a failed
    // allocation leaves the table as it was.
    if (form) {
        medItem.reset(plat::NewOrThrow<CMedItemGrp>());
        medNode.reset(plat::NewOrThrow<CGroupList>());
    }
    if (overlay) {
        ovdItem.reset(plat::NewOrThrow<COvdItemGrp>());
        ovdNode.reset(plat::NewOrThrow<CGroupList>());
    }
    // The link is made before either node is entered, so both nodes already carry it when Rec is
    // called on them.
    if (form && overlay) LinkItem(medNode.get(), ovdNode.get());
    // Once a node is in the table the table owns it and its group item.
    if (form) {
        // The smart pointers still own the item and the node during Enter and give them up only
        // after it returns. Releasing earlier would leak both if Enter threw.
        m_table->Enter(medItem.get(), medNode.get());
        CGroupList* node = medNode.release();
        if (formGroup != nullptr) *formGroup = medItem.get();
        medItem.release();
        Rec(node);
    }
    if (overlay) {
        m_table->Enter(ovdItem.get(), ovdNode.get());
        CGroupList* node = ovdNode.release();
        if (overlayGroup != nullptr) *overlayGroup = ovdItem.get();
        ovdItem.release();
        Rec(node);
    }
}

// The T_ functions work on one family. The public AddItem and ReleaseGroup carry the change over
// to the linked group in mode 3.
void CMngGroupItem::T_AddItem(CMedItem* group, CMedItem* item) {
    AddToGroup(*m_table, [this](CGroupBase* node) { Rec(node); }, group, item);
}

void CMngGroupItem::T_AddItem(COvdItem* group, COvdItem* item) {
    AddToGroup(*m_table, [this](CGroupBase* node) { Rec(node); }, group, item);
}

void CMngGroupItem::T_RemoveItem(CMedItem* item) {
    RemoveFromGroup(*m_table, [this](CGroupBase* node) { Rec(node); }, item);
}

void CMngGroupItem::T_RemoveItem(COvdItem* item) {
    RemoveFromGroup(*m_table, [this](CGroupBase* node) { Rec(node); }, item);
}

void CMngGroupItem::T_ReleaseGroup(CMedItem* item) {
    // Any item of the tree will do, since the root is looked up first. An item in no group gives
    // null, which ReleaseRoot accepts.
    ReleaseRoot<CMedItem>(*m_table, [this](CGroupBase* node) { Rec(node); }, AsList(GetRootBase(item)));
}

void CMngGroupItem::T_ReleaseGroup(COvdItem* item) {
    ReleaseRoot<COvdItem>(*m_table, [this](CGroupBase* node) { Rec(node); }, AsList(GetRootBase(item)));
}

void CMngGroupItem::T_Expand(CGroupBase* node, MedList* out) const { ExpandInto<CMedItem>(*m_table, node, out); }

void CMngGroupItem::T_Expand(CGroupBase* node, OvdList* out) const { ExpandInto<COvdItem>(*m_table, node, out); }

void CMngGroupItem::T_Collapse(MedList* items, MedList* out) const {
    CollapseInto(items, out, [this](CMedItem* item) -> CMedItem* { return T_GetRootGroup(item); });
}

void CMngGroupItem::T_Collapse(OvdList* items, OvdList* out) const {
    CollapseInto(items, out, [this](COvdItem* item) -> COvdItem* { return T_GetRootGroup(item); });
}

CMedItemGrp* CMngGroupItem::T_GetRootGroup(CMedItem* item) const {
    // For a group that is itself a root the result is that same group. A plain item outside any
    // group gives null, which CollapseInto takes as a sign to keep the item.
    CGroupList* root = AsList(GetRootBase(item));
    return root != nullptr ? dynamic_cast<CMedItemGrp*>(m_table->MedItem(root)) : nullptr;
}

COvdItemGrp* CMngGroupItem::T_GetRootGroup(COvdItem* item) const {
    CGroupList* root = AsList(GetRootBase(item));
    return root != nullptr ? dynamic_cast<COvdItemGrp*>(m_table->OvdItem(root)) : nullptr;
}

COvdItemGrp* CMngGroupItem::T_GetLinkItem(CMedItem* group) const {
    // The link joins nodes, not items, so the way leads from item to node, across the link, and
    // back through the other family's map. The group must still be in the table for this to work.
    CGroupList* node = AsList(m_table->Node(group));
    return node != nullptr ? dynamic_cast<COvdItemGrp*>(m_table->OvdItem(node->GetLinkGroup())) : nullptr;
}

CMedItemGrp* CMngGroupItem::T_GetLinkItem(COvdItem* group) const {
    CGroupList* node = AsList(m_table->Node(group));
    return node != nullptr ? dynamic_cast<CMedItemGrp*>(m_table->MedItem(node->GetLinkGroup())) : nullptr;
}

// --- public edits ----------------------------------------------------------------------------

void CMngGroupItem::AddItem(CMedItem* group, CMedItem* item) {
    T_AddItem(group, item);
    // Only group items have a partner. With form groups F1 and F2 linked to overlay groups O1 and
    // O2, adding F2 to F1 also adds O2 to O1; adding a plain form item touches the form family
    // alone.
    if (m_mode == 3 && item != nullptr && item->GetKind() == MEDKIND_GRP) {
        COvdItemGrp* linkGroup = T_GetLinkItem(group);
        COvdItemGrp* linkItem = T_GetLinkItem(item);
        // Calls the one-family form, not AddItem, which would cross the link back and start over.
        if (linkGroup != nullptr && linkItem != nullptr) T_AddItem(linkGroup, linkItem);
    }
}

void CMngGroupItem::AddItem(COvdItem* group, COvdItem* item) {
    T_AddItem(group, item);
    if (m_mode == 3 && item != nullptr && item->GetKind() == OVD_KIND_GROUP) {
        CMedItemGrp* linkGroup = T_GetLinkItem(group);
        CMedItemGrp* linkItem = T_GetLinkItem(item);
        if (linkGroup != nullptr && linkItem != nullptr) T_AddItem(linkGroup, linkItem);
    }
}

void CMngGroupItem::RemoveItem(CMedItem* item) { T_RemoveItem(item); }

void CMngGroupItem::RemoveItem(COvdItem* item) { T_RemoveItem(item); }

void CMngGroupItem::ReleaseGroup(CMedItem* item) {
    // The root node is fetched before the release because the table can no longer find it
    // afterwards, and its member list is needed below.
    CGroupList* root = AsList(GetRootBase(item));
    if (root == nullptr) return;
    CMedItem* rootItem = m_table->MedItem(root);
    if (m_mode == 3) {
        // The partner goes first: its lookup starts from rootItem's node in the table, and the
        // release of rootItem takes that node out.
        if (COvdItemGrp* link = T_GetLinkItem(rootItem)) T_ReleaseGroup(link);
    }
    T_ReleaseGroup(rootItem);
    POSITION pos = root->GetListPtr()->GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* member = root->GetListPtr()->GetNext(pos);
        // The former subgroups are roots now, and their rectangles are measured anew.
        // ResetGroupInfo includes their linked overlay groups.
        if (member->IsGroupItem() != 0) ResetGroupInfo(m_table->MedItem(member));
    }
}

void CMngGroupItem::ReleaseGroup(COvdItem* item) {
    CGroupList* root = AsList(GetRootBase(item));
    if (root == nullptr) return;
    COvdItem* rootItem = m_table->OvdItem(root);
    // Same order as in the form version, with the families exchanged: find and release the partner
    // while this root can still be looked up.
    if (m_mode == 3) {
        if (CMedItemGrp* link = T_GetLinkItem(rootItem)) T_ReleaseGroup(link);
    }
    T_ReleaseGroup(rootItem);
    POSITION pos = root->GetListPtr()->GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* member = root->GetListPtr()->GetNext(pos);
        // For a linked subgroup this passes on to the form group, which measures both sides.
        if (member->IsGroupItem() != 0) ResetGroupInfo(m_table->OvdItem(member));
    }
}

// Dissolves the root group, then each group that was below it, outer ones
// first: when its turn comes each is a root of its own. Without an item,
// every root group of the family.
template <class Item, class List>
void CMngGroupItem::ReleaseAllOf(Item* item) {
    List items;
    if (item == nullptr) {
        // The roots are copied into a list before the first release, since releasing changes the
        // map they come from. The items in that list are not null, so the recursion goes one level
        // deep.
        GetChildList(static_cast<Item*>(nullptr), &items);
        POSITION pos = items.GetHeadPosition();
        while (pos != nullptr) ReleaseAllOf<Item, List>(items.GetNext(pos));
        return;
    }
    CGroupList* root = AsList(GetRootBase(item));
    if (root == nullptr) return;
    CGroupBaseList groups;
    // The root is put in front by hand, ahead of the groups that GetGroupList adds from below it.
    groups.AddTail(root);
    root->GetGroupList(&groups, 1);
    POSITION pos = groups.GetHeadPosition();
    while (pos != nullptr) items.AddTail(Family<Item>::ItemOf(*m_table, groups.GetNext(pos)));
    // ReleaseGroup dissolves the root above the item it is given, so the order matters. With R
    // holding S and S holding T, the order R, S, T releases all three. With R, T, S the second
    // call would dissolve S, the third would find S gone, and T would remain.
    pos = items.GetHeadPosition();
    while (pos != nullptr) ReleaseGroup(items.GetNext(pos));
}

void CMngGroupItem::ReleaseGroupAll(CMedItem* item) { ReleaseAllOf<CMedItem, MedList>(item); }

void CMngGroupItem::ReleaseGroupAll(COvdItem* item) { ReleaseAllOf<COvdItem, OvdList>(item); }

void CMngGroupItem::ReleaseGroupAll() {
    // In mode 3 this first call also releases the linked overlay groups; the second then takes the
    // overlay groups still in the table.
    ReleaseGroupAll(static_cast<CMedItem*>(nullptr));
    ReleaseGroupAll(static_cast<COvdItem*>(nullptr));
}

// --- queries ---------------------------------------------------------------------------------

CMedItemGrp* CMngGroupItem::GetRootGroup(CMedItem* item) const { return T_GetRootGroup(item); }

COvdItemGrp* CMngGroupItem::GetRootGroup(COvdItem* item) const { return T_GetRootGroup(item); }

void CMngGroupItem::Expand(CMedItem* item, MedList* out) const {
    // A group is replaced by its members; an item that is no group, in the table or not, is added
    // as it is. Results are appended, so "out" keeps its earlier entries.
    if (item == nullptr || out == nullptr) return;
    CGroupBase* node = m_table->Node(item);
    if (node != nullptr && node->IsGroupItem() != 0)
        T_Expand(node, out);
    else
        out->AddTail(item);
}

void CMngGroupItem::Expand(COvdItem* item, OvdList* out) const {
    if (item == nullptr || out == nullptr) return;
    CGroupBase* node = m_table->Node(item);
    if (node != nullptr && node->IsGroupItem() != 0)
        T_Expand(node, out);
    else
        out->AddTail(item);
}

void CMngGroupItem::Expand(MedList* items, MedList* out) const {
    // Nothing removes duplicates: with G holding a and b, the list G, a gives a, b, a. "out" must
    // be a different list from "items", because a plain item appended to the list being walked
    // would be walked again without end.
    if (items == nullptr) return;
    POSITION pos = items->GetHeadPosition();
    while (pos != nullptr) Expand(items->GetNext(pos), out);
}

void CMngGroupItem::Expand(OvdList* items, OvdList* out) const {
    if (items == nullptr) return;
    POSITION pos = items->GetHeadPosition();
    while (pos != nullptr) Expand(items->GetNext(pos), out);
}

void CMngGroupItem::Collapse(MedList* items, MedList* out) const { T_Collapse(items, out); }

void CMngGroupItem::Collapse(OvdList* items, OvdList* out) const { T_Collapse(items, out); }

// Root groups in the order their nodes entered the table.
void CMngGroupItem::RootGroups(int overlay, CGroupBaseList* out) const {
    // The two maps have different value types, so the start and the step are each written twice;
    // only the node is used.
    POSITION pos = overlay != 0 ? m_table->m_nodeToOvd.GetStartPosition() : m_table->m_nodeToMed.GetStartPosition();
    while (pos != nullptr) {
        CGroupBase* node = nullptr;
        if (overlay != 0) {
            COvdItem* item = nullptr;
            m_table->m_nodeToOvd.GetNextAssoc(pos, node, item);
        } else {
            CMedItem* item = nullptr;
            m_table->m_nodeToMed.GetNextAssoc(pos, node, item);
        }
        // Both tests are needed: a subgroup is a group but has a parent, and a leaf is no group
        // even if it had no parent.
        if (node->IsGroupItem() != 0 && node->GetParentGrp() == nullptr) out->AddTail(node);
    }
}

void CMngGroupItem::GetChildList(CMedItem* group, MedList* out) const {
    if (out == nullptr) return;
    CGroupBaseList nodes;
    // A null group stands for the top level and gives the root groups. Otherwise the result is the
    // direct members, subgroups included but not opened; a plain item gives an empty result.
    if (group == nullptr) {
        RootGroups(0, &nodes);
    } else if (CGroupList* node = AsList(m_table->Node(group))) {
        nodes.AddTail(node->GetListPtr());
    }
    POSITION pos = nodes.GetHeadPosition();
    while (pos != nullptr) {
        if (CMedItem* item = m_table->MedItem(nodes.GetNext(pos))) out->AddTail(item);
    }
}

void CMngGroupItem::GetChildList(COvdItem* group, OvdList* out) const {
    if (out == nullptr) return;
    CGroupBaseList nodes;
    // Same rule as for the form family, read from the overlay map.
    if (group == nullptr) {
        RootGroups(1, &nodes);
    } else if (CGroupList* node = AsList(m_table->Node(group))) {
        nodes.AddTail(node->GetListPtr());
    }
    POSITION pos = nodes.GetHeadPosition();
    while (pos != nullptr) {
        if (COvdItem* item = m_table->OvdItem(nodes.GetNext(pos))) out->AddTail(item);
    }
}

COvdItemGrp* CMngGroupItem::GetLinkItem(CMedItem* group) const { return T_GetLinkItem(group); }

CMedItemGrp* CMngGroupItem::GetLinkItem(COvdItem* group) const { return T_GetLinkItem(group); }

int CMngGroupItem::CmpGroup(CMedItem* group, COvdItem* link) const {
    // The null test on the link matters: T_GetLinkItem gives null for a group without a partner,
    // and that would compare equal to a null link.
    if (group == nullptr || link == nullptr || group->GetKind() != MEDKIND_GRP) return 0;
    return T_GetLinkItem(group) == link ? 1 : 0;
}

// Having a node is the whole test. Plain items get one when added to a group and lose it on
// removal or release, while group items have one from their creation, so an empty or root group
// also answers 1.
int CMngGroupItem::IsGroupElement(CMedItem* item) const { return m_table->Node(item) != nullptr ? 1 : 0; }

int CMngGroupItem::IsGroupElement(COvdItem* item) const { return m_table->Node(item) != nullptr ? 1 : 0; }

int CMngGroupItem::GetCount(CMedItem* item) const {
    MedList leaves;
    // Counts what Expand yields: an item outside any group counts 1, and null counts 0.
    Expand(item, &leaves);
    return leaves.GetCount();
}

int CMngGroupItem::GetCount(COvdItem* item) const {
    OvdList leaves;
    Expand(item, &leaves);
    return leaves.GetCount();
}

// --- group rectangles --------------------------------------------------------------------------

void CMngGroupItem::CalcRect(CMedItem* group) {
    auto* grp = dynamic_cast<CMedItemGrp*>(group);
    CGroupList* node = AsList(m_table->Node(group));
    if (grp == nullptr || node == nullptr) return;
    MedList leaves;
    // Measures the expanded members, not the stored rectangles of subgroups, so a subgroup's
    // rectangles need not be current beforehand.
    T_Expand(node, &leaves);
    CPoint topLeft(0, 0), bottomRight(0, 0);
    CMedItem* base = nullptr;
    CPoint baseRef;
    POSITION pos = leaves.GetHeadPosition();
    while (pos != nullptr) {
        CMedItem* item = leaves.GetNext(pos);
        const CPoint at = item->GetItmPos();
        const CSize size = item->GetItmFrame();
        // A null base marks the first item, whose position is taken as it is. The test works
        // because base is set further down in the same pass, so these lines must stay above that
        // step.
        if (base == nullptr || at.x < topLeft.x) topLeft.x = at.x;
        if (base == nullptr || at.y < topLeft.y) topLeft.y = at.y;
        bottomRight.x = std::max<int>(bottomRight.x, at.x + size.cx);
        bottomRight.y = std::max<int>(bottomRight.y, at.y + size.cy);
        const CPoint ref = ReferencePoint(item);
        if (base == nullptr || HigherThenLefter(ref, baseRef)) {
            base = item;
            baseRef = ref;
        }
    }
    CPoint pos0 = topLeft;
    // Items at (10,20) sized 30 by 10 and at (50,5) sized 20 by 40 give the corners (10,5) and
    // (70,45), so the frame is 60 by 40. A group without items ends with an empty rectangle at the
    // origin and a null base.
    CSize frame(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    grp->SetItmPos(pos0);
    grp->SetItmFrame(frame);
    CRect rect(topLeft, bottomRight);
    rect.NormalizeRect();
    grp->SetGrpRect(rect);
    // On the form side the three rectangles start out equal; uniting with an overlay partner can
    // make them differ.
    grp->SetDrawRect(rect);
    grp->SetTrackRect(rect);
    grp->SetBaseItem(base);
    grp->SetCheckItem(1);
}

void CMngGroupItem::CalcRect(COvdItem* group) {
    auto* grp = dynamic_cast<COvdItemGrp*>(group);
    CGroupList* node = AsList(m_table->Node(group));
    if (grp == nullptr || node == nullptr) return;
    OvdList leaves;
    T_Expand(node, &leaves);
    CPoint start(0, 0), end(0, 0);
    CRect draw, track;
    COvdItem* base = nullptr;
    POSITION pos = leaves.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = leaves.GetNext(pos);
        const CRect r = item->GetItmRect();
        // Read before base is set at the end of the pass, so that the first item gives the
        // starting corners rather than being compared with (0,0).
        const bool first = base == nullptr;
        start.x = first ? r.left : std::min<int>(start.x, r.left);
        start.y = first ? r.top : std::min<int>(start.y, r.top);
        end.x = first ? r.right : std::max<int>(end.x, r.right);
        end.y = first ? r.bottom : std::max<int>(end.y, r.bottom);
        // Draw and track extents come from the item's display rectangles, asked for with TRUE and
        // FALSE, and are kept apart from the plain item rectangle that gives the corners.
        draw = MyUnionRect(draw, item->GetDspRect(TRUE, CPoint(0, 0)));
        track = MyUnionRect(track, item->GetDspRect(FALSE, CPoint(0, 0)));
        // Overlay items are compared by their top-left corner alone; the foot rule for one-line
        // text belongs to the form family.
        if (first || HigherThenLefter(r.TopLeft(), base->GetItmRect().TopLeft())) base = item;
    }
    grp->SetItmStrPos(start);
    grp->SetItmEndPos(end);
    CRect rect(start, end);
    rect.NormalizeRect();
    grp->SetGrpRect(rect);
    grp->SetDrawRect(draw);
    grp->SetTrackRect(track);
    grp->SetBaseItem(base);
    // The group takes over the float setting of its base item. An empty group has no base and
    // keeps the setting it had.
    if (base != nullptr) grp->SetFloat(base->GetFloat());
    grp->SetCheckItem(2);
}

void CMngGroupItem::ResetGroupInfo(CMedItem* group) {
    CGroupList* node = AsList(m_table->Node(group));
    auto* grp = dynamic_cast<CMedItemGrp*>(group);
    if (node == nullptr || grp == nullptr) return;
    // Both sides are measured afresh before they are united, so a union from an earlier call does
    // not linger and the rectangles can shrink again.
    CalcRect(group);
    COvdItemGrp* link = T_GetLinkItem(group);
    if (link == nullptr) return;
    CalcRect(link);
    CGroupList* linkNode = node->GetLinkGroup();
    // An empty group measures as a rectangle at the origin. Uniting with it could stretch the
    // partner to (0,0), so each side then keeps its own measure.
    if (node->GetListPtr()->IsEmpty() || linkNode->GetListPtr()->IsEmpty()) return;
    // Copies, because the next call changes grp. With (0,0)-(50,20) on the form side and
    // (40,10)-(90,60) on the overlay side, both groups end with (0,0)-(90,60).
    const CRect grpRect = grp->GetGrpRect(), drawRect = grp->GetDrawRect(), trackRect = grp->GetTrackRect();
    UniteWith(grp, link->GetGrpRect(), link->GetDrawRect(), link->GetTrackRect());
    UniteWith(link, grpRect, drawRect, trackRect);
}

void CMngGroupItem::ResetGroupInfo(COvdItem* group) {
    CGroupList* node = AsList(m_table->Node(group));
    if (node == nullptr) return;
    // The form overload measures and unites both sides, and it reaches the overlay group through
    // CalcRect, so the two overloads do not call each other in a circle.
    if (CMedItemGrp* link = T_GetLinkItem(group)) {
        ResetGroupInfo(link);
        return;
    }
    CalcRect(group);
}

void CMngGroupItem::ResetGroupInfo() {
    // Mode 3 starts from the form roots, as mode 1 does; linked overlay groups are reached through
    // them. Mode 2 has no form groups to start from and walks the overlay roots.
    const int overlay = m_mode == 2 ? 1 : 0;
    if (m_mode != 1 && m_mode != 2 && m_mode != 3) return;
    CGroupBaseList roots;
    // The roots are gathered into a list of their own first, so the map is not being walked while
    // the groups are measured.
    RootGroups(overlay, &roots);
    POSITION pos = roots.GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* root = roots.GetNext(pos);
        if (overlay != 0)
            ResetGroupInfo(m_table->OvdItem(root));
        else
            ResetGroupInfo(m_table->MedItem(root));
    }
}
