// The grouping's side data: each group under "<key>/<identity>" with the
// identities of its members, "MedList" for a form group and "OvdList" for an
// overlay group (a paired group's list beside its partner's).
#include "itemgroup.h"
#include "meditem.h"
#include "mnggroupitem.h"
#include "mnggroupitem_table.h"
#include "ovdgroup.h"
#include "ovditem.h"
#include "psflist.h"
#include "qivpsfio.h"

namespace {

constexpr const char* kMedList = "MedList";
constexpr const char* kOvdList = "OvdList";

CString GroupID(int number) {
    CString id;
    id.Format("G%04X", number);
    return id;
}

CGroupList* AsGroupNode(CGroupBase* node) {
    return node != nullptr && node->IsGroupItem() != 0 ? static_cast<CGroupList*>(node) : nullptr;
}

// The groups made for one stored group name.
struct ReadGroup {
    CString name;
    CMedItemGrp* form = nullptr;
    COvdItemGrp* overlay = nullptr;
};

}  // namespace

void CMngGroupItem::ExpGrpBase(CGroupBaseList* nodes, CGroupBaseList* out) const {
    POSITION pos = nodes->GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* node = nodes->GetNext(pos);
        if (node->IsGroupItem() == 0 || out->Find(node) != nullptr) continue;
        // Subgroups before their group.
        CGroupBaseList below;
        static_cast<CGroupList*>(node)->GetGroupList(&below, 0);
        POSITION at = below.GetTailPosition();
        while (at != nullptr) {
            CGroupBase* sub = below.GetPrev(at);
            if (out->Find(sub) == nullptr) out->AddTail(sub);
        }
        out->AddTail(node);
    }
}

void CMngGroupItem::SetPSFInfo(CPSFMedList* formList, CPSFOvdList* overlayList) {
    // Numbers across the whole table: every form group, its paired overlay
    // group with the same identity, then the overlay groups without a pair.
    int number = 1;
    POSITION pos = m_table->m_nodeToMed.GetStartPosition();
    while (pos != nullptr) {
        CGroupBase* node = nullptr;
        CMedItem* item = nullptr;
        m_table->m_nodeToMed.GetNextAssoc(pos, node, item);
        if (node->IsGroupItem() == 0) continue;
        const CString id = GroupID(number++);
        item->SetItemUID(id);
        if (COvdItem* link = m_table->OvdItem(static_cast<CGroupList*>(node)->GetLinkGroup())) link->SetItemUID(id);
    }
    pos = m_table->m_nodeToOvd.GetStartPosition();
    while (pos != nullptr) {
        CGroupBase* node = nullptr;
        COvdItem* item = nullptr;
        m_table->m_nodeToOvd.GetNextAssoc(pos, node, item);
        if (node->IsGroupItem() == 0 || m_table->MedItem(static_cast<CGroupList*>(node)->GetLinkGroup()) != nullptr)
            continue;
        item->SetItemUID(GroupID(number++));
    }

    // The groups of the listed items join the lists.
    if (formList != nullptr) {
        MedList items, roots;
        for (POSITION at = formList->GetHeadPosition(); at != nullptr;) items.AddTail(formList->GetNext(at));
        T_Collapse(&items, &roots);
        CGroupBaseList rootNodes, groups;
        for (POSITION at = roots.GetHeadPosition(); at != nullptr;) {
            if (CGroupBase* node = m_table->Node(roots.GetNext(at))) rootNodes.AddTail(node);
        }
        ExpGrpBase(&rootNodes, &groups);
        for (POSITION at = groups.GetHeadPosition(); at != nullptr;) formList->Add(m_table->MedItem(groups.GetNext(at)));
    }
    if (overlayList != nullptr) {
        OvdList items, roots;
        for (POSITION at = overlayList->GetHeadPosition(); at != nullptr;) items.AddTail(overlayList->GetNext(at));
        T_Collapse(&items, &roots);
        CGroupBaseList rootNodes, groups;
        for (POSITION at = roots.GetHeadPosition(); at != nullptr;) {
            if (CGroupBase* node = m_table->Node(roots.GetNext(at))) rootNodes.AddTail(node);
        }
        ExpGrpBase(&rootNodes, &groups);
        for (POSITION at = groups.GetHeadPosition(); at != nullptr;)
            overlayList->Add(m_table->OvdItem(groups.GetNext(at)));
    }

    // Each listed item's node carries the item's identity in the lists.
    for (POSITION at = m_table->m_nodeToMed.GetStartPosition(); at != nullptr;) {
        CGroupBase* node = nullptr;
        CMedItem* item = nullptr;
        m_table->m_nodeToMed.GetNextAssoc(at, node, item);
        node->SetID(CString());
    }
    for (POSITION at = m_table->m_nodeToOvd.GetStartPosition(); at != nullptr;) {
        CGroupBase* node = nullptr;
        COvdItem* item = nullptr;
        m_table->m_nodeToOvd.GetNextAssoc(at, node, item);
        node->SetID(CString());
    }
    if (formList != nullptr) {
        for (POSITION at = formList->GetHeadPosition(); at != nullptr;) {
            CMedItem* item = formList->GetNext(at);
            CGroupBase* node = m_table->Node(item);
            if (node == nullptr) continue;
            const CString id = formList->GetID(item);
            node->SetID(id);
            if (CGroupList* group = AsGroupNode(node); group != nullptr && group->GetLinkGroup() != nullptr)
                group->GetLinkGroup()->SetID(id);
        }
    }
    if (overlayList != nullptr) {
        for (POSITION at = overlayList->GetHeadPosition(); at != nullptr;) {
            COvdItem* item = overlayList->GetNext(at);
            CGroupBase* node = m_table->Node(item);
            if (node == nullptr) continue;
            const CString id = overlayList->GetID(item);
            node->SetID(id);
            if (CGroupList* group = AsGroupNode(node); group != nullptr && group->GetLinkGroup() != nullptr)
                group->GetLinkGroup()->SetID(id);
        }
    }
}

int CMngGroupItem::PSFOutGrp(CPsfio* psf, const char* key) {
    if (psf == nullptr || key == nullptr) return 0;
    CGroupBaseList roots;
    RootGroups(m_mode == 2 ? 1 : 0, &roots);
    POSITION pos = roots.GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* root = roots.GetNext(pos);
        if (root->GetID().IsEmpty()) continue;
        if (PSFOutBase(psf, key, root) == 0) return 0;
    }
    return 1;
}

int CMngGroupItem::PSFOutGrp(CPsfio* psf, const char* key, CMedItem* item) {
    CGroupList* root = AsGroupNode(GetRootBase(item));
    if (psf == nullptr || key == nullptr || root == nullptr) return 0;
    return PSFOutBase(psf, key, root);
}

int CMngGroupItem::PSFOutGrp(CPsfio* psf, const char* key, COvdItem* item) {
    CGroupList* root = AsGroupNode(GetRootBase(item));
    if (psf == nullptr || key == nullptr || root == nullptr) return 0;
    return PSFOutBase(psf, key, root);
}

// The root first, then every group below it, each before its subgroups.
int CMngGroupItem::PSFOutBase(CPsfio* psf, const char* key, CGroupBase* root) {
    psf->CheckStart();
    CGroupBaseList groups;
    groups.AddTail(root);
    static_cast<CGroupList*>(root)->GetGroupList(&groups, 1);
    POSITION pos = groups.GetHeadPosition();
    while (pos != nullptr) {
        auto* group = static_cast<CGroupList*>(groups.GetNext(pos));
        const CString id = group->GetID();
        if (id.IsEmpty()) return 0;
        psf->ChgKey(key);
        psf->ChgKey(id);
        const bool overlay = m_table->OvdItem(group) != nullptr;
        CStringList ids;
        group->GetIDList(&ids);
        psf->SetData(overlay ? kOvdList : kMedList, &ids);
        if (CGroupList* link = group->GetLinkGroup()) {
            link->GetIDList(&ids);
            psf->SetData(overlay ? kMedList : kOvdList, &ids);
        }
    }
    return psf->CheckEnd() == PSFIO_CHECK_OK ? 1 : 0;
}

int CMngGroupItem::PSFInGrp(CPsfio* psf, const char* key, CPSFMedList* formList, CPSFOvdList* overlayList) {
    if (psf == nullptr || key == nullptr) return 0;
    psf->CheckStart();
    // A side file without groups has no key here: nothing to build.
    CStringList names;
    psf->GetChildList(key, &names);
    POSITION pos = names.GetHeadPosition();
    while (pos != nullptr) {
        if (!qivmodel::IsGroupID(names.GetNext(pos))) return 0;
    }
    if (PSFInGroups(psf, key, names, formList, overlayList) == 0) return 0;
    const long check = psf->CheckEnd();
    return check == PSFIO_CHECK_OK || check == PSFIO_CHECK_MISSING ? 1 : 0;
}

// Makes a group (a pair in mode 3) per name, then fills each from its
// member lists. Every identity is checked before it is looked up; one that
// is damaged or names no object ends the read with 0, leaving the groups
// made so far to the caller's RecCancel.
int CMngGroupItem::PSFInGroups(CPsfio* psf, const char* key, const CStringList& names, CPSFMedList* formList,
                               CPSFOvdList* overlayList) {
    CTypedPtrList<CPtrList, ReadGroup*> made;
    struct Owner {
        CTypedPtrList<CPtrList, ReadGroup*>& list;
        ~Owner() {
            while (!list.IsEmpty()) delete list.RemoveHead();
        }
    } owner{made};
    POSITION pos = names.GetHeadPosition();
    while (pos != nullptr) {
        auto* group = plat::NewOrThrow<ReadGroup>();
        made.AddTail(group);
        group->name = names.GetNext(pos);
        CreateGroup(&group->form, &group->overlay);
        if (group->form != nullptr) {
            group->form->SetItemUID(group->name);
            if (formList != nullptr) formList->Add(group->form);
        }
        if (group->overlay != nullptr) {
            group->overlay->SetItemUID(group->name);
            if (overlayList != nullptr) overlayList->Add(group->overlay);
        }
    }
    pos = made.GetHeadPosition();
    while (pos != nullptr) {
        ReadGroup* group = made.GetNext(pos);
        psf->ChgKey(key);
        psf->ChgKey(group->name);
        if (formList != nullptr && group->form != nullptr) {
            CStringList ids;
            psf->GetData(kMedList, &ids);
            for (POSITION at = ids.GetHeadPosition(); at != nullptr;) {
                const CString id = ids.GetNext(at);
                CMedItem* item = qivmodel::IsSideDataID(id) ? formList->GetPtr(id) : nullptr;
                if (item == nullptr) return 0;
                AddItem(group->form, item);
            }
        }
        if (overlayList != nullptr && group->overlay != nullptr) {
            CStringList ids;
            psf->GetData(kOvdList, &ids);
            for (POSITION at = ids.GetHeadPosition(); at != nullptr;) {
                const CString id = ids.GetNext(at);
                COvdItem* item = qivmodel::IsSideDataID(id) ? overlayList->GetPtr(id) : nullptr;
                if (item == nullptr) return 0;
                AddItem(group->overlay, item);
            }
        }
    }
    pos = made.GetHeadPosition();
    while (pos != nullptr) {
        ReadGroup* group = made.GetNext(pos);
        if (group->form != nullptr)
            ResetGroupInfo(group->form);
        else if (group->overlay != nullptr)
            ResetGroupInfo(group->overlay);
    }
    return 1;
}
