// Stand-in until grouping lands: CMngGroupItem with only the operations the
// form item manager calls, kept as plain parent links without undo. A group
// made here is a CMedItemGrp (and, in mode 3, a linked COvdItemGrp) that the
// grouping owns and deletes.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "itemgroup.h"
#include "ovdgroup.h"
#include "plat/collections.h"
#include "plat/object.h"

class CMngGroupItem : public CObject {
public:
    CMngGroupItem() { Initialize(3); }
    ~CMngGroupItem() override { Initialize(0); }
    CMngGroupItem(const CMngGroupItem&) = delete;
    CMngGroupItem& operator=(const CMngGroupItem&) = delete;

    // Forgets every group and deletes the group items made here.
    void Initialize(int mode) {
        m_medParent.clear();
        m_ovdParent.clear();
        m_medMembers.clear();
        m_ovdMembers.clear();
        m_medLink.clear();
        m_ovdLink.clear();
        m_medGroups.clear();
        m_ovdGroups.clear();
        m_mode = mode;
    }

    // Makes a form group (modes 1 and 3) and an overlay group (modes 2 and
    // 3); mode 3 links the two.
    void CreateGroup(CMedItemGrp** formGroup, COvdItemGrp** overlayGroup) {
        CMedItemGrp* med = nullptr;
        COvdItemGrp* ovd = nullptr;
        if (m_mode == 1 || m_mode == 3) {
            m_medGroups.push_back(std::make_unique<CMedItemGrp>());
            med = m_medGroups.back().get();
            m_medMembers[med];
            if (formGroup != nullptr) *formGroup = med;
        }
        if (m_mode == 2 || m_mode == 3) {
            m_ovdGroups.push_back(std::make_unique<COvdItemGrp>());
            ovd = m_ovdGroups.back().get();
            m_ovdMembers[ovd];
            if (overlayGroup != nullptr) *overlayGroup = ovd;
        }
        if (med != nullptr && ovd != nullptr) {
            m_medLink[med] = ovd;
            m_ovdLink[ovd] = med;
        }
    }

    void AddItem(CMedItem* group, CMedItem* item) { Attach(m_medParent, m_medMembers, group, item); }
    void AddItem(COvdItem* group, COvdItem* item) { Attach(m_ovdParent, m_ovdMembers, group, item); }

    // The outermost group holding the item, the item itself for a root
    // group, none for an item in no group.
    CMedItem* GetRootGroup(CMedItem* item) { return Root(m_medParent, m_medMembers, item); }
    COvdItem* GetRootGroup(COvdItem* item) { return Root(m_ovdParent, m_ovdMembers, item); }

    // Appends the item, or every leaf below a group.
    void Expand(CMedItem* item, CTypedPtrList<CPtrList, CMedItem*>* out) { Leaves(m_medMembers, item, out); }
    void Expand(COvdItem* item, CTypedPtrList<CPtrList, COvdItem*>* out) { Leaves(m_ovdMembers, item, out); }

    COvdItem* GetLinkItem(CMedItem* group) {
        auto it = m_medLink.find(group);
        return it == m_medLink.end() ? nullptr : it->second;
    }
    CMedItem* GetLinkItem(COvdItem* group) {
        auto it = m_ovdLink.find(group);
        return it == m_ovdLink.end() ? nullptr : it->second;
    }

private:
    template <class T>
    static void Attach(std::map<T*, T*>& parent, std::map<T*, std::vector<T*>>& members, T* group, T* item) {
        if (group == nullptr || item == nullptr || members.count(group) == 0) return;
        parent[item] = group;
        members[group].push_back(item);
    }
    template <class T>
    static T* Root(std::map<T*, T*>& parent, std::map<T*, std::vector<T*>>& members, T* item) {
        if (item == nullptr) return nullptr;
        T* root = nullptr;
        if (members.count(item) != 0) root = item;
        for (auto it = parent.find(item); it != parent.end(); it = parent.find(it->second)) root = it->second;
        return root;
    }
    template <class T>
    static void Leaves(std::map<T*, std::vector<T*>>& members, T* item, CTypedPtrList<CPtrList, T*>* out) {
        if (item == nullptr || out == nullptr) return;
        auto it = members.find(item);
        if (it == members.end()) {
            out->AddTail(item);
            return;
        }
        for (T* member : it->second) Leaves(members, member, out);
    }

    int m_mode = 0;
    std::map<CMedItem*, CMedItem*> m_medParent;
    std::map<COvdItem*, COvdItem*> m_ovdParent;
    std::map<CMedItem*, std::vector<CMedItem*>> m_medMembers;
    std::map<COvdItem*, std::vector<COvdItem*>> m_ovdMembers;
    std::map<CMedItem*, COvdItem*> m_medLink;
    std::map<COvdItem*, CMedItem*> m_ovdLink;
    std::vector<std::unique_ptr<CMedItemGrp>> m_medGroups;
    std::vector<std::unique_ptr<COvdItemGrp>> m_ovdGroups;
};
