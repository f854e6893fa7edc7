// Grouping and locking of the selection, the objects' identities in side
// data, and objects at negative positions.
//
// Every grouping and locking operation ends by rebuilding the selection from
// its leaves, so the roots and the locked count follow the new groups and
// locks. The caller brackets grouping edits with GroupMng's RecStart and
// RecStop (RecCancel on failure).
#include "manageovditm.h"

#include <set>

#include "cmnmessage.h"
#include "ovdgroup.h"

namespace {

constexpr UINT kMsgNoMemory = 2;
// Identity editions that number the objects by position.
constexpr unsigned short kLastNumberedEdition = 1;

void AppendTo(CManageOvdItm::OvdList* out, COvdItem* item) {
    if (out != nullptr) out->AddTail(item);
}

}  // namespace

void CManageOvdItm::CreateGroupSelect(OvdList* out) {
    OvdList unlocked;
    POSITION pos = SelectItemList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = SelectItemList.GetNext(pos);
        if (item->GetLockMode() == 0) unlocked.AddTail(item);
    }
    CreateGroupItem(&unlocked, out);
    UpdateStateOvdSelect();
}

COvdItemGrp* CManageOvdItm::CreateGroupItem(OvdList* objects, OvdList* out) {
    OvdList roots;
    GroupMng.Collapse(objects, &roots);
    if (roots.GetCount() < 2) return nullptr;
    COvdItemGrp* group = nullptr;
    TRY { GroupMng.CreateGroup(nullptr, &group); }
    CATCH(CMemoryException, e) {
        frMessageBox(kMsgNoMemory, 0);
        return nullptr;
    }
    END_CATCH
    if (group == nullptr) return nullptr;
    POSITION pos = roots.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* root = roots.GetNext(pos);
        GroupMng.AddItem(group, root);
        AppendTo(out, root);
    }
    GroupMng.ResetGroupInfo(group);
    return group;
}

void CManageOvdItm::ReleaseGroupItem(int all, OvdList* out) {
    OvdList roots;
    GroupMng.Collapse(&SelectItemList, &roots);
    POSITION pos = roots.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* root = roots.GetNext(pos);
        if (root->GetKind() != OVD_KIND_GROUP || root->GetLockMode() != 0) continue;
        GroupMng.Expand(root, out);
        if (all != 0)
            GroupMng.ReleaseGroupAll(root);
        else
            GroupMng.ReleaseGroup(root);
    }
    UpdateStateOvdSelect();
}

void CManageOvdItm::LockSelect(OvdList* out) {
    POSITION pos = SelectItemList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = SelectItemList.GetNext(pos);
        if ((item->GetLockMode() & 1) != 0) continue;
        AppendTo(out, item);
        if (COvdItemGrp* root = GroupMng.GetRootGroup(item)) root->Lock(1);
        item->Lock(1);
    }
    UpdateStateOvdSelect();
}

void CManageOvdItm::UnlockSelect(OvdList* out) {
    POSITION pos = SelectItemList.GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = SelectItemList.GetNext(pos);
        if ((item->GetLockMode() & 1) == 0) continue;
        AppendTo(out, item);
        if (COvdItemGrp* root = GroupMng.GetRootGroup(item)) root->Unlock(1);
        item->Unlock(1);
    }
    UpdateStateOvdSelect();
}

void CManageOvdItm::SetItemUniqueID(unsigned short edition, COvdItem* object, int number) {
    if (object == nullptr || edition > kLastNumberedEdition) return;
    CString id;
    id.Format("OV%x", number);
    object->SetItemUID(id);
}

void CManageOvdItm::SetUniqueIDAllItem(unsigned short edition) {
    int number = 0;
    POSITION pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr) SetItemUniqueID(edition, OvdItemList.GetNext(pos), ++number);
    // Editions that keep the identities as read may leave some empty or
    // shared; side data can only name objects whose identity is their own.
    if (edition > kLastNumberedEdition) RenumberSharedIDs();
}

int CManageOvdItm::RenumberSharedIDs() {
    std::set<CString> seen;
    bool shared = false;
    POSITION pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr && !shared) {
        const CString id = OvdItemList.GetNext(pos)->GetItemUID();
        shared = id.IsEmpty() || !seen.insert(id).second;
    }
    if (!shared) return 0;
    int number = 0;
    pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr) SetItemUniqueID(0, OvdItemList.GetNext(pos), ++number);
    return 1;
}

int CManageOvdItm::ChkUnder0data(OvdList* objects) {
    if (objects == nullptr) return 0;
    POSITION pos = objects->GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = objects->GetNext(pos);
        if (item->GetItmStrPos().x < 0 || item->GetItmEndPos().x < 0) return 1;
    }
    return 0;
}

void CManageOvdItm::OffsetOvdPosition(int offset, OvdList* objects) {
    if (objects == nullptr) return;
    POSITION pos = objects->GetHeadPosition();
    while (pos != nullptr) {
        COvdItem* item = objects->GetNext(pos);
        CPoint start = item->GetItmStrPos(), end = item->GetItmEndPos();
        start.x += offset;
        end.x += offset;
        item->SetItmStrPos(start);
        item->SetItmEndPos(end);
    }
}

short CManageOvdItm::GetOvdChkPosUnder0() {
    // Type 3 readers compare x with minus twice the designer's offset; the
    // other types only with -1.
    if (m_ovdType == 3) return static_cast<short>(-2LL * m_ovdOffset);
    return -1;
}
