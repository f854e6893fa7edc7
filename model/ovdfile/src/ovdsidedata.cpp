// CManageOvdItm: the overlay's side data. The overlay file has no room for
// the designer's groups and locks; they live in the ".psf" file beside it,
// under "/Ovd", the objects named by their identities ("OV1", "OV2", ...).
// The file is accepted only when it was written for the objects that read
// back ("CheckID", the number of them in hexadecimal). A failed write
// removes the key it was writing; a failed read leaves groups and locks as
// they were.
#include <vector>

#include "managemeditm.h"
#include "manageovditm.h"
#include "ovditem.h"
#include "psflist.h"
#include "qivpsfio.h"

namespace {

constexpr const char* kCommonKey = "/Ovd/Common";
constexpr const char* kGroupKey = "/Ovd/Group";
constexpr const char* kLockKey = "/Ovd/Lock";
constexpr const char* kFormKey = "/Item";  // the form's side data in the same file
constexpr unsigned char kUserLock = 1;

CString CheckID(int count) {
    CString id;
    id.Format("%x", static_cast<unsigned int>(count));
    return id;
}

bool ReadAccepted(long check) { return check == PSFIO_CHECK_OK || check == PSFIO_CHECK_MISSING; }

}  // namespace

CString CManageOvdItm::GetPSFPath(const char* path) {
    CString base(path != nullptr ? path : "");
    if (base.GetLength() >= 4 && base.Right(4).CompareNoCase(".ovd") == 0) base = base.Left(base.GetLength() - 4);
    return base + ".psf";
}

void CManageOvdItm::SetUID(CTypedPtrList<CPtrList, COvdItem*>* objects) {
    if (objects == nullptr) return;
    int number = 1;
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;) {
        CString id;
        id.Format("%d", number++);
        objects->GetNext(pos)->SetItemUID(id);
    }
}

void CManageOvdItm::SetPSFList(CPSFOvdList* list) {
    if (list == nullptr) return;
    // An object without an identity (one the last save could not write)
    // cannot be named in the side data.
    for (POSITION pos = OvdItemList.GetHeadPosition(); pos != nullptr;) {
        COvdItem* item = OvdItemList.GetNext(pos);
        if (!item->GetItemUID().IsEmpty()) list->Add(item);
    }
}

// --- the file ----------------------------------------------------------------------------------

int CManageOvdItm::LoadPSFile(CPsfio* store, const char* path, int skipCheck) {
    if (!CManageMedItm::ReadSideFile(store, GetPSFPath(path), m_droppedSideFile)) return 0;
    if (skipCheck) return 1;
    // Read without a check bracket: a file without "CheckID" belongs to any
    // overlay, one with another value to other objects.
    store->ChgKey(kCommonKey);
    CString stored;
    if (store->GetData("CheckID", stored) && stored != CheckID(m_loadItemCount)) return 0;
    return 1;
}

int CManageOvdItm::SavePSFile(CPsfio* store, const char* path) {
    if (store == nullptr) return 0;
    PSFComInfo(store);
    const CString file = GetPSFPath(path);
    // A form of the same name keeps its side data in the same file.
    CPsfio onDisk;
    onDisk.FileLoad(file, 0);
    store->Copy(&onDisk, kFormKey);
    return store->FileSave(file, PSFIO_MODE_CREATE | PSFIO_MODE_WRITE) ? 1 : 0;
}

int CManageOvdItm::PSFComInfo(CPsfio* store) {
    if (store == nullptr) return 0;
    store->CheckStart();
    store->ChgKey(kCommonKey);
    // What the last save wrote is what a reload gives back.
    store->SetData("CheckID", CheckID(m_writtenCount));
    store->SetData("PSF", "2");
    store->SetData("Tessaline", "V61L30");
    store->SetData("Date", CString(m_createDate));
    store->SetData("Edition", static_cast<WORD>(m_edhition));
    return store->CheckEnd() == PSFIO_CHECK_OK ? 1 : 0;
}

// --- groups and locks --------------------------------------------------------------------------

int CManageOvdItm::PSFGroup(CPsfio* store, CPSFOvdList* list, int save) {
    if (store == nullptr) return 0;
    if (save) {
        GroupMng.SetPSFInfo(nullptr, list);
        const int r = GroupMng.PSFOutGrp(store, kGroupKey);
        if (r == 0) store->DelKey(kGroupKey);  // no partial group tree stays
        return r;
    }
    GroupMng.RecStart();
    const int r = GroupMng.PSFInGrp(store, kGroupKey, nullptr, list);
    if (r != 0)
        GroupMng.RecStop();
    else
        GroupMng.RecCancel();
    return r;
}

int CManageOvdItm::PSFLock(CPsfio* store, CPSFOvdList* list, int save) {
    if (store == nullptr || list == nullptr) return 0;
    if (save) {
        CStringList ids;
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            COvdItem* item = list->GetNext(pos);
            if ((item->GetLockMode() & kUserLock) == 0) continue;
            const CString id = list->GetID(item);
            if (!id.IsEmpty()) ids.AddTail(id);
        }
        store->CheckStart();
        store->DelKey(kLockKey);
        store->ChgKey(kLockKey);
        if (!ids.IsEmpty()) store->SetData("OvdList", &ids);
        if (store->CheckEnd() == PSFIO_CHECK_OK) return 1;
        store->DelKey(kLockKey);
        return 0;
    }
    store->CheckStart();
    store->ChgKey(kLockKey);
    CStringList ids;
    store->GetData("OvdList", &ids);
    // Only what this read locks is unlocked again on failure: an object that
    // was locked before stays so.
    std::vector<COvdItem*> locked;
    bool ok = true;
    for (POSITION pos = ids.GetHeadPosition(); pos != nullptr && ok;) {
        const CString id = ids.GetNext(pos);
        COvdItem* item = id.IsEmpty() ? nullptr : list->GetPtr(id);
        ok = item != nullptr;
        if (ok && (item->GetLockMode() & kUserLock) == 0) {
            item->Lock(kUserLock);
            locked.push_back(item);
        }
    }
    if (ReadAccepted(store->CheckEnd()) && ok) return 1;
    for (COvdItem* item : locked) item->Unlock(kUserLock);
    return 0;
}

// --- in the load and the save ------------------------------------------------------------------

void CManageOvdItm::ReadSideData(const char* path, bool renumber) {
    CPsfio store;
    if (!LoadPSFile(&store, path, 0)) return;
    // Objects of a file that keeps no identities get theirs now: the side
    // data can only name an object whose identity is its own.
    if (renumber) RenumberSharedIDs();
    CPSFOvdList list;
    SetPSFList(&list);
    GroupMng.RecStart();
    if (PSFGroup(&store, &list, 0) && PSFLock(&store, &list, 0))
        GroupMng.RecStop();
    else
        GroupMng.RecCancel();
}

void CManageOvdItm::WriteSideData(const char* path) {
    CPsfio store;
    CPSFOvdList list;
    SetPSFList(&list);
    PSFGroup(&store, &list, 1);
    PSFLock(&store, &list, 1);
    SavePSFile(&store, path);
}
