// STAND-IN until the grouping tree with undo lands (see ovdgroupstandin.h).
#include "ovdgroupstandin.h"

#include <algorithm>

#include "cmndraw.h"
#include "ovdgroup.h"

namespace ovdstandin {

CMngGroupItem::CMngGroupItem() = default;
CMngGroupItem::~CMngGroupItem() = default;

void CMngGroupItem::Initialize(int mode) {
    m_mode = mode;
    m_recording = false;
}

COvdItemGrp* CMngGroupItem::AsGroup(COvdItem* object) const {
    auto* group = dynamic_cast<COvdItemGrp*>(object);
    return group != nullptr && m_members.count(group) != 0 ? group : nullptr;
}

void CMngGroupItem::CreateGroup(CMedItemGrp** formGroup, COvdItemGrp** overlayGroup) {
    if (formGroup != nullptr) *formGroup = nullptr;
    // The class library's memory exception, as the callers expect it.
    auto group = plat::CallOrThrowMemory([] { return std::make_unique<COvdItemGrp>(); });
    COvdItemGrp* raw = group.get();
    plat::CallOrThrowMemory([&] {
        m_owned.reserve(m_owned.size() + 1);
        m_members[raw];
    });
    m_owned.push_back(std::move(group));
    if (overlayGroup != nullptr) *overlayGroup = raw;
}

void CMngGroupItem::Detach(COvdItem* member) {
    auto it = m_parent.find(member);
    if (it == m_parent.end()) return;
    auto& siblings = m_members[it->second];
    siblings.erase(std::remove(siblings.begin(), siblings.end(), member), siblings.end());
    m_parent.erase(it);
}

void CMngGroupItem::AddItem(COvdItem* group, COvdItem* member) {
    COvdItemGrp* g = AsGroup(group);
    if (g == nullptr || member == nullptr || member == group) return;
    Detach(member);
    m_members[g].push_back(member);
    m_parent[member] = g;
}

void CMngGroupItem::ReleaseGroup(COvdItem* group) {
    COvdItemGrp* g = AsGroup(group);
    if (g == nullptr) return;
    auto parentIt = m_parent.find(g);
    COvdItemGrp* parent = parentIt != m_parent.end() ? parentIt->second : nullptr;
    const std::vector<COvdItem*> members = m_members[g];
    for (COvdItem* member : members) m_parent.erase(member);
    if (parent != nullptr) {
        // The members take the group's place among its siblings.
        auto& siblings = m_members[parent];
        auto at = std::find(siblings.begin(), siblings.end(), g);
        at = siblings.erase(at);
        siblings.insert(at, members.begin(), members.end());
        for (COvdItem* member : members) m_parent[member] = parent;
        m_parent.erase(g);
    }
    m_members.erase(g);
}

void CMngGroupItem::ReleaseGroupAll(COvdItem* object) {
    COvdItem* root = GetRootGroup(object);
    if (root == nullptr) root = object;
    COvdItemGrp* g = AsGroup(root);
    if (g == nullptr) return;
    const std::vector<COvdItem*> members = m_members[g];
    ReleaseGroup(g);
    for (COvdItem* member : members) ReleaseGroupAll(member);
}

void CMngGroupItem::ResetGroupInfo(COvdItem* group) {
    COvdItemGrp* g = AsGroup(group);
    if (g == nullptr) return;
    OvdList leaves;
    Expand(g, &leaves);
    CRect all;
    POSITION pos = leaves.GetHeadPosition();
    while (pos != nullptr) all = MyUnionRect(all, leaves.GetNext(pos)->GetDspRect(FALSE, CPoint(0, 0)));
    g->SetGrpRect(all);
    g->SetDrawRect(all);
    g->SetTrackRect(all);
    CPoint start = all.TopLeft(), end = all.BottomRight();
    g->SetItmStrPos(start);
    g->SetItmEndPos(end);
    g->SetBaseItem(leaves.IsEmpty() ? nullptr : leaves.GetHead());
}

COvdItemGrp* CMngGroupItem::GetRootGroup(COvdItem* object) const {
    COvdItemGrp* root = nullptr;
    auto it = m_parent.find(object);
    while (it != m_parent.end()) {
        root = it->second;
        it = m_parent.find(root);
    }
    return root;
}

void CMngGroupItem::Expand(COvdItem* object, OvdList* out) const {
    if (object == nullptr || out == nullptr) return;
    auto it = m_members.find(dynamic_cast<COvdItemGrp*>(object));
    if (it == m_members.end()) {
        out->AddTail(object);
        return;
    }
    for (COvdItem* member : it->second) Expand(member, out);
}

void CMngGroupItem::Collapse(OvdList* objects, OvdList* out) const {
    if (objects == nullptr || out == nullptr) return;
    POSITION pos = objects->GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* object = objects->GetNext(pos);
        COvdItem* root = GetRootGroup(object);
        if (root == nullptr) root = object;
        if (out->Find(root) == nullptr) out->AddTail(root);
    }
}

}  // namespace ovdstandin
