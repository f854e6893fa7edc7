// CManageMedItm: construction, messages, the partition and item lists, the
// selection, and what the form constants reach through their host.
#include "managemeditm.h"

#include "cmnmessage.h"
#include "cmnpaper.h"
#include "itemgroup.h"
#include "ltrrepdata.h"
#include "meditem.h"
#include "ovdgroup.h"
#include "ovdline.h"

namespace {

// The sixteen fixed drawing colours (0x00BBGGRR); the custom half starts white.
constexpr DWORD kBaseColors[16] = {
    0x000000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    0xC0C0C0, 0x008000, 0x000080, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
};

bool IsLiteral(CMedItem* item) { return (item->GetType() & 0xF0) == 0x40; }

}  // namespace

CManageMedItm::CManageMedItm() : m_medConst(this) {
    m_mngGroup.Initialize(3);
    tagmedConst& constants = m_medConst.GetMedConst();
    // An A4 sheet less the printer margin on both sides.
    constants.SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(8416 - 2 * GetMargin(1)));
    constants.SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(5954 - 2 * GetMargin(0)));
    for (int i = 0; i < 32; ++i) m_medColor[i] = i < 16 ? kBaseColors[i] : 0xFFFFFF;
    for (int& counter : m_autoName) counter = 1;
}

CManageMedItm::~CManageMedItm() {
    // The selection and the grouping only point into the lists below.
    m_selectItems.RemoveAll();
    m_selectRoots.RemoveAll();
    m_selectGraphs.RemoveAll();
    m_selectGraphRoots.RemoveAll();
    while (!m_itemList.IsEmpty()) delete m_itemList.RemoveHead();
    while (!m_groupList.IsEmpty()) delete m_groupList.RemoveHead();
    delete m_idGrp;
    delete m_zipGrp;
    delete m_denData;
    while (!m_ltrRepList.IsEmpty()) delete m_ltrRepList.RemoveHead();
}

int CManageMedItm::MngMessageBox(unsigned int message, int flag) {
    if (!m_dspMessage) return 1;
    return frMessageBox(message, flag);
}

int CManageMedItm::MngMessageBox3(unsigned int message, const char* text) {
    if (!m_dspMessage) return 1;
    return frMessageBox3(message, text);
}

void CManageMedItm::SetFormatType(int type) {
    m_formatType = type;
    if (type == 1) m_denType = 1;
    if (type == 2) m_denType = 0;
}

void CManageMedItm::SetDenData(CDenData* data) {
    if (data == m_denData) return;
    delete m_denData;
    m_denData = data;
}

// --- partition list ----------------------------------------------------------------------------

int CManageMedItm::InsertMedGroupAfter(CMedGroup* group, CMedGroup* after, int toTail) {
    if (m_groupList.GetCount() >= MEDGROUP_MAX) return 0;
    POSITION at = after != nullptr ? m_groupList.Find(after) : nullptr;
    if (toTail || (after != nullptr && at == nullptr)) {
        m_groupList.AddTail(group);
    } else if (after == nullptr) {
        m_groupList.AddHead(group);
    } else {
        m_groupList.InsertAfter(at, group);
    }
    return 1;
}

void CManageMedItm::DelMedGroup(CMedGroup* group) {
    POSITION at = m_groupList.Find(group);
    if (at != nullptr) m_groupList.RemoveAt(at);
}

CMedGroup* CManageMedItm::GetPrevMedGroup(CMedGroup* group) {
    POSITION at = m_groupList.Find(group);
    if (at == nullptr) return nullptr;
    m_groupList.GetPrev(at);
    return at != nullptr ? m_groupList.GetAt(at) : nullptr;
}

// --- item list -----------------------------------------------------------------------------------

int CManageMedItm::AddMedItem(CMedItem* item, CMedGroup* group, CMedItem* after) {
    const bool toGroup = item->IsDefItem() && group != nullptr;
    if (toGroup) group->AddItem(item, 0);
    const int result = InsertMedItemListAfter(item, after, 0);
    // A refused item must not stay behind in the partition: the caller
    // deletes it.
    if (result == MEDINSERT_REFUSED && toGroup) group->DelItem(item);
    return result;
}

int CManageMedItm::IsShareCopy(CMedItem* item) { return item->GetShareItem() && !item->GetShareOrg(); }

// Where an item inserted after a shared item goes: behind the run of items
// bearing the shared name, or, for the share origin of that name, before it.
POSITION CManageMedItm::SharePlacement(CMedItem* item, CMedItem* after) {
    POSITION at = m_itemList.Find(after);
    if (at == nullptr || !after->GetShareItem()) return at;
    const CString name = after->GetItemName();
    if (item->GetItemName() != name) {
        POSITION last = at;
        POSITION pos = at;
        m_itemList.GetNext(pos);
        while (pos != nullptr && m_itemList.GetAt(pos)->GetItemName() == name) {
            last = pos;
            m_itemList.GetNext(pos);
        }
        return last;
    }
    if (!item->GetShareOrg()) return at;
    POSITION pos = at;
    while (pos != nullptr && m_itemList.GetAt(pos)->GetItemName() == name) m_itemList.GetPrev(pos);
    // The run reaches the start: the item goes after the first item.
    return pos != nullptr ? pos : m_itemList.GetHeadPosition();
}

// Literal items stand after every other item.
void CManageMedItm::PlaceAtEnd(CMedItem* item) {
    if (IsLiteral(item)) {
        m_itemList.AddTail(item);
        return;
    }
    POSITION pos = m_itemList.GetTailPosition();
    while (pos != nullptr && IsLiteral(m_itemList.GetAt(pos))) m_itemList.GetPrev(pos);
    if (pos == nullptr) {
        m_itemList.AddHead(item);
    } else {
        m_itemList.InsertAfter(pos, item);
    }
}

// Takes the record level of the neighbour at the head and keeps it in
// 1..48.
int CManageMedItm::FixLevel(CMedItem* item) {
    POSITION head = m_itemList.GetHeadPosition();
    CMedItem* first = m_itemList.GetAt(head);
    if (first == item) {
        m_itemList.GetNext(head);
        if (head != nullptr && !IsLiteral(m_itemList.GetAt(head)))
            item->SetLevel(m_itemList.GetAt(head)->GetLevel());
    } else if (first->GetLevel() >= item->GetLevel()) {
        item->SetLevel(first->GetLevel());
    }
    if (item->GetLevel() < 1) {
        item->SetLevel(1);
        return MEDINSERT_LEVELFIXED;
    }
    if (item->GetLevel() > MEDLEVEL_MAX) {
        item->SetLevel(MEDLEVEL_MAX);
        return MEDINSERT_LEVELFIXED;
    }
    return MEDINSERT_DONE;
}

int CManageMedItm::InsertMedItemListAfter(CMedItem* item, CMedItem* after, int append) {
    if (!IsLiteral(item) && GetItemCount(1) > MEDITEM_MAX - 1) return MEDINSERT_REFUSED;
    if (item->IsDefItem() && GetItemCount(0) > MEDITEM_MAX - 1) return MEDINSERT_REFUSED;
    bool placed = false;
    if (!append) {
        if (after == nullptr) {
            m_itemList.AddHead(item);
            placed = true;
        } else if (POSITION at = SharePlacement(item, after); at != nullptr) {
            m_itemList.InsertAfter(at, item);
            placed = true;
        }
    }
    if (!placed) PlaceAtEnd(item);
    return FixLevel(item);
}

// The crossing of a new item in a form with form data: head, body or foot by
// its page position. 0 when the current view lays out no partition.
int CManageMedItm::DecideCrossing(CMedItem* item, int& crossing) {
    if (m_formatType == 4) {
        crossing = 2;
        return 1;
    }
    CPosOutInfo entry;
    bool found = false;
    for (POSITION pos = m_posMng.GetOutInfoHeadPosition(-1, POSMODE_CURRENT); pos && !found;) {
        m_posMng.GetOutInfoNext(pos, entry, -1, POSMODE_CURRENT);
        found = entry.GetMedGroup() != nullptr;
    }
    if (!found) return 0;
    int y = item->GetItmPos().y;
    if (item->IsText() && !item->IsTextBox()) y += item->GetItmFrame().cy;
    y += entry.GetBlockRect().top;
    const int start = m_denData != nullptr ? m_denData->m_strpos : 0;
    const int length = m_denData != nullptr ? m_denData->m_len : 0;
    crossing = y < start ? 1 : (y < start + length ? 2 : 3);
    return 1;
}

int CManageMedItm::InsertMedItemList(CMedItem* item, CMedItem* after, int append, int, int setCrossing) {
    if (m_formatType < 2 || m_formatType > 4 || !item->IsDefItem())
        return InsertMedItemListAfter(item, after, append);
    if (setCrossing) {
        int crossing = 0;
        if (!DecideCrossing(item, crossing)) return MEDINSERT_REFUSED;
        item->SetGrpCRSS(static_cast<WORD>(crossing), 0);
    }
    CMedItem* body = nullptr;
    if (!IsLiteral(item) && item->GetGrpcrssID() == 2) {
        for (POSITION pos = m_itemList.GetHeadPosition(); pos && body == nullptr;) {
            CMedItem* candidate = m_itemList.GetNext(pos);
            if (IsBodyRgrp(candidate)) body = candidate;
        }
    }
    // Without a body record group the item goes in as any other.
    if (body == nullptr) return InsertMedItemListAfter(item, after, append);
    item->SetParent(body);
    CMedItemList members;
    GetChildMedItemList(members, body, 0);
    POSITION second = members.GetHeadPosition();
    members.GetNext(second);
    item->SetLevel(second != nullptr ? members.GetAt(second)->GetLevel()
                                     : static_cast<BYTE>(body->GetLevel() + 1));
    return InsertMedItemListAfter(item, members.GetTail(), 0);
}

void CManageMedItm::DelMedItemList(CMedItem* item) {
    POSITION at = m_itemList.Find(item);
    if (at != nullptr) m_itemList.RemoveAt(at);
}

void CManageMedItm::DelMedItem(CMedItem* item) {
    if (item->IsDefItem()) {
        CMedGroup* group = SearchGroup(item);
        if (group != nullptr) group->DelItem(item);
    }
    DelMedItemList(item);
}

CMedItem* CManageMedItm::GetPrevMedItem(CMedItem* item) {
    POSITION at = m_itemList.Find(item);
    if (at == nullptr) return nullptr;
    m_itemList.GetPrev(at);
    return at != nullptr ? m_itemList.GetAt(at) : nullptr;
}

int CManageMedItm::GetItemCount(int mode) {
    int count = 0;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (mode == 0) {
            if (item->IsDefItem()) count += GetRepItemCount(item);
        } else if (!IsLiteral(item) && !IsShareCopy(item)) {
            ++count;
        }
    }
    return count;
}

int CManageMedItm::GetRepItemCount(CMedItem* item) {
    int count = 1;
    for (CMedItem* at = item; at != nullptr; at = at->GetParent())
        if (at->GetRepflag() == 1 && at->GetRepcnt() > 1) count *= at->GetRepcnt();
    return count;
}

// --- selection ---------------------------------------------------------------------------------------

CMedItem* CManageMedItm::SelectRoot(CMedItem* item) {
    CMedItem* root = m_mngGroup.GetRootGroup(item);
    return root != nullptr ? root : item;
}

COvdItemGraph* CManageMedItm::SelectRoot(COvdItemGraph* graph) {
    auto* root = dynamic_cast<COvdItemGraph*>(m_mngGroup.GetRootGroup(static_cast<COvdItem*>(graph)));
    return root != nullptr ? root : graph;
}

namespace {

// The linked group of the other family when it stands for something (it has
// a base item).
COvdItemGraph* LinkedGraph(CMngGroupItem& groups, CMedItem* root) {
    if (root->GetKind() != MEDKIND_GRP) return nullptr;
    auto* link = dynamic_cast<COvdItemGrp*>(groups.GetLinkItem(root));
    return (link != nullptr && link->GetBaseItem() != nullptr) ? link : nullptr;
}

CMedItem* LinkedItem(CMngGroupItem& groups, COvdItemGraph* root) {
    if (root->GetKind() != OVD_KIND_GROUP) return nullptr;
    auto* link = dynamic_cast<CMedItemGrp*>(groups.GetLinkItem(static_cast<COvdItem*>(root)));
    return (link != nullptr && link->GetBaseItem() != nullptr) ? link : nullptr;
}

}  // namespace

void CManageMedItm::AddMedItemSelect(CMedItem* item) {
    CMedItem* root = SelectRoot(item);
    if (m_selectRoots.Find(root) != nullptr) return;
    m_selectRoots.AddTail(root);
    if (root->GetLockMode() != 0) ++m_lockSelect;
    CMedItemList members;
    m_mngGroup.Expand(root, &members);
    m_selectItems.AddTail(&members);
    if (COvdItemGraph* link = LinkedGraph(m_mngGroup, root)) AddGraphItemSelect(link);
}

void CManageMedItm::DelMedItemSelect(CMedItem* item) {
    CMedItem* root = SelectRoot(item);
    POSITION at = m_selectRoots.Find(root);
    if (at == nullptr) return;
    if (root->GetLockMode() != 0) --m_lockSelect;
    m_selectRoots.RemoveAt(at);
    CMedItemList members;
    m_mngGroup.Expand(root, &members);
    for (POSITION pos = members.GetHeadPosition(); pos;) {
        POSITION found = m_selectItems.Find(members.GetNext(pos));
        if (found != nullptr) m_selectItems.RemoveAt(found);
    }
    if (COvdItemGraph* link = LinkedGraph(m_mngGroup, root)) DelGraphItemSelect(link);
}

void CManageMedItm::AddGraphItemSelect(COvdItemGraph* graph) {
    COvdItemGraph* root = SelectRoot(graph);
    if (m_selectGraphRoots.Find(root) != nullptr) return;
    m_selectGraphRoots.AddTail(root);
    if (root->GetLockMode() != 0) ++m_lockGraphSelect;
    CTypedPtrList<CPtrList, COvdItem*> members;
    m_mngGroup.Expand(static_cast<COvdItem*>(root), &members);
    for (POSITION pos = members.GetHeadPosition(); pos;)
        if (auto* member = dynamic_cast<COvdItemGraph*>(members.GetNext(pos))) m_selectGraphs.AddTail(member);
    if (CMedItem* link = LinkedItem(m_mngGroup, root)) AddMedItemSelect(link);
}

void CManageMedItm::DelGraphItemSelect(COvdItemGraph* graph) {
    COvdItemGraph* root = SelectRoot(graph);
    POSITION at = m_selectGraphRoots.Find(root);
    if (at == nullptr) return;
    if (root->GetLockMode() != 0) --m_lockGraphSelect;
    m_selectGraphRoots.RemoveAt(at);
    CTypedPtrList<CPtrList, COvdItem*> members;
    m_mngGroup.Expand(static_cast<COvdItem*>(root), &members);
    for (POSITION pos = members.GetHeadPosition(); pos;) {
        auto* member = dynamic_cast<COvdItemGraph*>(members.GetNext(pos));
        POSITION found = member != nullptr ? m_selectGraphs.Find(member) : nullptr;
        if (found != nullptr) m_selectGraphs.RemoveAt(found);
    }
    if (CMedItem* link = LinkedItem(m_mngGroup, root)) DelMedItemSelect(link);
}

void CManageMedItm::ClearSelect() {
    CMedItemList copy;
    copy.AddTail(&m_selectItems);
    for (POSITION pos = copy.GetHeadPosition(); pos;) DelMedItemSelect(copy.GetNext(pos));
    m_lockSelect = 0;
}

void CManageMedItm::ClearGraphSelect() {
    CGraphItemList copy;
    copy.AddTail(&m_selectGraphs);
    for (POSITION pos = copy.GetHeadPosition(); pos;) DelGraphItemSelect(copy.GetNext(pos));
    m_lockGraphSelect = 0;
}

void CManageMedItm::UpdateStateSelect() {
    CMedItemList items;
    items.AddTail(&m_selectItems);
    CGraphItemList graphs;
    graphs.AddTail(&m_selectGraphs);
    m_selectItems.RemoveAll();
    m_selectRoots.RemoveAll();
    m_selectGraphs.RemoveAll();
    m_selectGraphRoots.RemoveAll();
    m_lockSelect = 0;
    m_lockGraphSelect = 0;
    for (POSITION pos = items.GetHeadPosition(); pos;) AddMedItemSelect(items.GetNext(pos));
    for (POSITION pos = graphs.GetHeadPosition(); pos;) AddGraphItemSelect(graphs.GetNext(pos));
}

namespace {

// 0 none locked, the count when all are, else the negative difference.
int LockState(int what, int roots, int locked) {
    if (what == 0) return roots;
    if (what != 1 || locked == 0) return 0;
    return locked == roots ? roots : locked - roots;
}

}  // namespace

int CManageMedItm::GetStateMedSelect(int what) {
    return LockState(what, static_cast<int>(m_selectRoots.GetCount()), m_lockSelect);
}

int CManageMedItm::GetStateGraphSelect(int what) {
    return LockState(what, static_cast<int>(m_selectGraphRoots.GetCount()), m_lockGraphSelect);
}

void CManageMedItm::GetSortGraphSelect(CGraphItemList& list) {
    for (POSITION gpos = m_groupList.GetHeadPosition(); gpos;) {
        CGraphItemList& graphs = m_groupList.GetNext(gpos)->GetGraphItemList();
        for (POSITION pos = graphs.GetHeadPosition(); pos;) {
            COvdItemGraph* graph = graphs.GetNext(pos);
            if (m_selectGraphs.Find(graph) != nullptr) list.AddTail(graph);
        }
    }
}

// --- the form constants' host ------------------------------------------------------------------------

int CManageMedItm::GetFormData(CMedFormData& data) {
    if (m_denData == nullptr) return 0;
    data.start = m_denData->m_strpos;
    data.length = m_denData->m_len;
    data.rowPitch = m_denData->m_pitch;
    data.columnWidth = m_denData->m_width;
    data.count = m_denData->m_count;
    data.perLine = m_denData->m_lineCnt;
    data.direction = m_denData->m_dir;
    return 1;
}

int CManageMedItm::PosCreateInfo(int formatType) { return m_posMng.CreateInfo(formatType); }

int CManageMedItm::PosSetDesInfo(tagmedConst* constants) {
    return m_posMng.SetDesInfo(constants, &m_blockInfo);
}

void CManageMedItm::PosSetGroupList() { m_posMng.SetGroupList(m_groupList); }

void CManageMedItm::PosShowGroup(const CString& name) {
    m_posMng.ShowGroup(name, nullptr, 0, POSMODE_CURRENT);
}

int CManageMedItm::PosUpdateOutInfo() { return m_posMng.UpdateOutInfo(POSMODE_CURRENT); }
