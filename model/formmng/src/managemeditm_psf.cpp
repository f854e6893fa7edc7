// CManageMedItm: the form's side file (".psf" beside the ".pmd"). It keeps
// what the definition cannot hold: the grouping tree, the user locks, the
// layout of the three views and the repeat settings of repeated literals.
// Objects are named in it by the identities of the side-file lists. Every
// read leaves the model as it was when it fails, every failed write removes
// the key it was writing.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "cmnpath.h"
#include "ltrrepdata.h"
#include "managemeditm.h"
#include "meditem.h"
#include "ovditem.h"
#include "ovdline.h"
#include "plat/file.h"
#include "plat/kernel.h"
#include "psflist.h"
#include "qivpsfio.h"

namespace {

constexpr const char* kCommonKey = "/Item/Common";
constexpr const char* kRepeatKey = "/Item/Static/Repeat";
constexpr const char* kGroupKey = "/Item/Group";
constexpr const char* kLockKey = "/Item/Lock";

// The views in the order they are written and read.
struct ViewKey {
    const char* key;
    BYTE view;
};
constexpr ViewKey kViewKeys[] = {{"/Item/View/Preview", POSVIEW_PREVIEW},
                                 {"/Item/View/Fix", POSVIEW_FIX},
                                 {"/Item/View/All", POSVIEW_ALL}};

// Offsets in the form constants of the five counts the check identifier is
// made of.
constexpr int kCheckCounts[] = {74, 78, 80, 90, 94};

using COvdItemList = CTypedPtrList<CPtrList, COvdItem*>;

bool ReadAccepted(long check) { return check == PSFIO_CHECK_OK || check == PSFIO_CHECK_MISSING; }

// A repeated-literal entry's name is one key name below the repeat key: a
// "/" in it would reach other keys of the file.
bool IsEntryName(const CString& name) { return !name.IsEmpty() && name.Find('/') < 0; }

// Whether the store holds a value of that name under the current key, of
// whatever kind.
bool HasValue(CPsfio* psf, const char* name) {
    CString text;
    int number = 0;
    CStringList list;
    return psf->GetData(name, text) || psf->GetData(name, number) || psf->GetData(name, &list);
}

}  // namespace

// --- identities and paths -------------------------------------------------------------------------

CString CManageMedItm::GetPSFCheckID() {
    const tagmedConst& constants = m_medConst.GetMedConst();
    unsigned int counts[5];
    for (int i = 0; i < 5; ++i) {
        // Signed counts: a negative one prints as all eight digits of its
        // 32-bit form.
        const auto count = static_cast<int16_t>(constants.Word(kCheckCounts[i]));
        counts[i] = static_cast<unsigned int>(static_cast<int>(count));
    }
    CString id;
    id.Format("%.04x%.04x%.04x%.04x%.04x", counts[0], counts[1], counts[2], counts[3], counts[4]);
    return id;
}

CString CManageMedItm::GetPSFPath(const CString& path) {
    CString base = path;
    if (DscExtChk(path) != DSCEXT_NONE && base.GetLength() >= 4) base = base.Left(base.GetLength() - 4);
    return base + ".psf";
}

void CManageMedItm::SetUID(CMedItemList& items) {
    int number = 1;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CString id;
        id.Format("%d", number++);
        items.GetNext(pos)->SetItemUID(id);
    }
}

void CManageMedItm::SetUID(CGraphItemList& graphs) {
    int number = 1;
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        CString id;
        id.Format("%d", number++);
        graphs.GetNext(pos)->SetItemUID(id);
    }
}

void CManageMedItm::SetPSFList(CPSFMedList* items, CPSFOvdList* graphs) {
    if (items != nullptr) items->Add(&m_itemList);
    if (graphs == nullptr) return;
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;)
        graphs->Add(&m_groupList.GetNext(pos)->GetGraphItemList());
}

// --- the file -----------------------------------------------------------------------------------------

int CManageMedItm::ReadSideFile(CPsfio* store, const CString& file, CString& dropped) {
    dropped.Empty();
    if (store == nullptr) return 0;
    if (store->FileLoad(file, 0)) return 1;
    // A missing side file is the usual case; one that is there could not be
    // read whole and is left out of the load.
    CFileStatus status;
    if (!CFile::GetStatus(file, status)) return 0;
    dropped = file;
    std::fprintf(stderr,
                 "qivmodel: the side file %s (%lld bytes) is damaged and was not read; its groups, locks, "
                 "partition layouts and repeated literals are dropped\n",
                 plat::ToNativePath(static_cast<const char*>(file)).c_str(),
                 static_cast<long long>(status.m_size));
    return 0;
}

int CManageMedItm::LoadPSFile(CPsfio* psf, CString path, int skipCheck) {
    if (!ReadSideFile(psf, GetPSFPath(path), m_droppedSideFile)) return 0;
    if (skipCheck) return 1;
    psf->ChgKey(kCommonKey);
    CString stored;
    const bool text = psf->GetData("CheckID", stored) != 0;
    // A file without an identifier belongs to any form; one whose
    // identifier differs, or is no text, belongs to another. Its contents
    // are dropped so that nothing of it can be read by mistake.
    if ((text && stored != GetPSFCheckID()) || (!text && HasValue(psf, "CheckID"))) {
        psf->Empty();
        return 0;
    }
    return 1;
}

int CManageMedItm::SavePSFile(CPsfio* psf, CString path) {
    if (psf == nullptr || !PSFComInfo(psf)) return 0;
    const CString file = GetPSFPath(path);
    // The overlay keeps its side data in the same file.
    CPsfio onDisk;
    if (onDisk.FileLoad(file, 0)) psf->Copy(&onDisk, "/Ovd");
    return psf->FileSave(file, PSFIO_MODE_CREATE | PSFIO_MODE_WRITE) ? 1 : 0;
}

int CManageMedItm::PSFComInfo(CPsfio* psf) {
    if (psf == nullptr) return 0;
    const tagmedConst& constants = m_medConst.GetMedConst();
    psf->CheckStart();
    psf->ChgKey(kCommonKey);
    psf->SetData("CheckID", GetPSFCheckID());
    psf->SetData("PSF", "2");
    psf->SetData("Tessaline", "V61L30");
    psf->SetData("PMD", static_cast<BYTE>(constants.Byte(MEDCONST_LEVEL)));
    psf->SetData("TargetAPP", static_cast<BYTE>(constants.Byte(MEDCONST_TARGETAPP)));
    return psf->CheckEnd() == PSFIO_CHECK_OK ? 1 : 0;
}

// --- repeated literals --------------------------------------------------------------------------------

int CManageMedItm::PSFStaticRep(CPsfio* psf, int write) {
    if (psf == nullptr) return 0;
    if (write) return WriteStaticRep(psf);
    // The entries join the list only when all of them were read; running
    // out of memory on the way takes back those that joined.
    CLtrRepList read;
    const INT_PTR had = m_ltrRepList.GetCount();
    int ok = 0;
    TRY {
        ok = ReadStaticRep(psf, read);
        while (ok && !read.IsEmpty()) {
            m_ltrRepList.AddTail(read.GetHead());
            read.RemoveHead();
        }
    }
    CATCH(CMemoryException, e) {
        MngMessageBox(2, 0);
        ok = 0;
        while (m_ltrRepList.GetCount() > had) delete m_ltrRepList.RemoveTail();
    }
    END_CATCH
    while (!read.IsEmpty()) delete read.RemoveHead();
    return ok;
}

int CManageMedItm::WriteStaticRep(CPsfio* psf) {
    psf->CheckStart();
    // Entries of an earlier write into the same store must not outlive it.
    psf->DelKey(kRepeatKey);
    CStringList names;
    for (POSITION pos = m_ltrRepList.GetHeadPosition(); pos;) {
        CLtrRepData* entry = m_ltrRepList.GetNext(pos);
        names.AddTail(entry->m_name);
        psf->ChgKey(kRepeatKey);
        psf->ChgKey(entry->m_name);
        psf->SetData("Direction", static_cast<BYTE>(entry->m_dir));
        psf->SetData("Count", static_cast<WORD>(entry->m_count));
        psf->SetData("Width", static_cast<WORD>(entry->m_width));
        psf->SetData("Height", static_cast<WORD>(entry->m_height));
        psf->SetData("Limit", static_cast<WORD>(entry->m_limit));
        psf->SetData("ItemList", &entry->m_itemList);
    }
    if (!names.IsEmpty()) {
        psf->ChgKey(kRepeatKey);
        psf->SetData("BaseItemList", &names);
    }
    if (psf->CheckEnd() == PSFIO_CHECK_OK) return 1;
    psf->DelKey(kRepeatKey);
    return 0;
}

int CManageMedItm::ReadStaticRep(CPsfio* psf, CLtrRepList& read) {
    psf->CheckStart();
    psf->ChgKey(kRepeatKey);
    CStringList names;
    psf->GetData("BaseItemList", &names);
    for (POSITION pos = names.GetHeadPosition(); pos;) {
        const CString name = names.GetNext(pos);
        if (!IsEntryName(name)) {
            psf->CheckEnd();
            return 0;
        }
        std::unique_ptr<CLtrRepData> made(new (std::nothrow) CLtrRepData);
        if (made == nullptr) {
            MngMessageBox(2, 0);
            psf->CheckEnd();
            return 0;
        }
        CLtrRepData* entry = made.get();
        read.AddTail(entry);
        made.release();
        entry->m_name = name;
        psf->ChgKey(kRepeatKey);
        psf->ChgKey(name);
        psf->GetData("Direction", entry->m_dir);
        psf->GetData("Count", entry->m_count);
        psf->GetData("Width", entry->m_width);
        psf->GetData("Height", entry->m_height);
        psf->GetData("Limit", entry->m_limit);
        psf->GetData("ItemList", &entry->m_itemList);
    }
    return ReadAccepted(psf->CheckEnd()) ? 1 : 0;
}

// --- groups ---------------------------------------------------------------------------------------------

int CManageMedItm::PSFGroup(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs, int write) {
    if (psf == nullptr) return 0;
    if (write) {
        m_mngGroup.SetPSFInfo(items, graphs);
        psf->DelKey(kGroupKey);
        if (m_mngGroup.PSFOutGrp(psf, kGroupKey)) return 1;
        psf->DelKey(kGroupKey);
        return 0;
    }
    // The read adds the groups it makes to the lists; a failed read takes
    // them out again together with the groups.
    CMedItemList itemsBefore;
    COvdItemList graphsBefore;
    int opened = 0;
    int ok = 0;
    TRY {
        for (POSITION pos = items != nullptr ? items->GetHeadPosition() : nullptr; pos;)
            itemsBefore.AddTail(items->GetNext(pos));
        for (POSITION pos = graphs != nullptr ? graphs->GetHeadPosition() : nullptr; pos;)
            graphsBefore.AddTail(graphs->GetNext(pos));
        m_mngGroup.RecStart();
        opened = 1;
        ok = m_mngGroup.PSFInGrp(psf, kGroupKey, items, graphs);
    }
    CATCH(CMemoryException, e) {
        MngMessageBox(2, 0);
        ok = 0;
    }
    END_CATCH
    if (ok) {
        m_mngGroup.RecStop();
        return 1;
    }
    // Before the bracket opened nothing had changed.
    if (!opened) return 0;
    m_mngGroup.RecCancel();
    if (items != nullptr) {
        items->RemoveAll();
        items->Add(&itemsBefore);
    }
    if (graphs != nullptr) {
        graphs->RemoveAll();
        graphs->Add(&graphsBefore);
    }
    return 0;
}

// --- locks ----------------------------------------------------------------------------------------------

int CManageMedItm::PSFLock(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs, int write) {
    if (psf == nullptr) return 0;
    if (write) return WriteLock(psf, items, graphs);
    CMedItemList locked;
    COvdItemList lockedGraphs;
    int ok = 0;
    TRY { ok = ReadLock(psf, items, graphs, locked, lockedGraphs); }
    CATCH(CMemoryException, e) {
        MngMessageBox(2, 0);
        ok = 0;
    }
    END_CATCH
    if (ok) return 1;
    // Only what this read locked is unlocked again: the objects are as
    // they were before it.
    for (POSITION pos = locked.GetHeadPosition(); pos;) locked.GetNext(pos)->Unlock(MEDLOCK_USER);
    for (POSITION pos = lockedGraphs.GetHeadPosition(); pos;) lockedGraphs.GetNext(pos)->Unlock(MEDLOCK_USER);
    return 0;
}

int CManageMedItm::WriteLock(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs) {
    CStringList medIds, ovdIds;
    for (POSITION pos = items != nullptr ? items->GetHeadPosition() : nullptr; pos;) {
        CMedItem* item = items->GetNext(pos);
        if ((item->GetLockMode() & MEDLOCK_USER) == 0) continue;
        const CString id = items->GetID(item);
        if (!id.IsEmpty() && medIds.Find(id) == nullptr) medIds.AddTail(id);
    }
    for (POSITION pos = graphs != nullptr ? graphs->GetHeadPosition() : nullptr; pos;) {
        COvdItem* graph = graphs->GetNext(pos);
        if ((graph->GetLockMode() & MEDLOCK_USER) == 0) continue;
        const CString id = graphs->GetID(graph);
        if (!id.IsEmpty() && ovdIds.Find(id) == nullptr) ovdIds.AddTail(id);
    }
    psf->CheckStart();
    psf->DelKey(kLockKey);
    psf->ChgKey(kLockKey);
    if (!medIds.IsEmpty()) psf->SetData("MedList", &medIds);
    if (!ovdIds.IsEmpty()) psf->SetData("OvdList", &ovdIds);
    if (psf->CheckEnd() == PSFIO_CHECK_OK) return 1;
    psf->DelKey(kLockKey);
    return 0;
}

int CManageMedItm::ReadLock(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs, CMedItemList& locked,
                            COvdItemList& lockedGraphs) {
    psf->CheckStart();
    psf->ChgKey(kLockKey);
    CStringList medIds, ovdIds;
    psf->GetData("MedList", &medIds);
    psf->GetData("OvdList", &ovdIds);
    if (!ReadAccepted(psf->CheckEnd())) return 0;
    for (POSITION pos = medIds.GetHeadPosition(); pos;) {
        const CString id = medIds.GetNext(pos);
        CMedItem* item = id.IsEmpty() || items == nullptr ? nullptr : items->GetPtr(id);
        if (item == nullptr) return 0;
        if (item->GetLockMode() & MEDLOCK_USER) continue;
        // Listed before it is locked, so that a failure can always undo it.
        locked.AddTail(item);
        item->Lock(MEDLOCK_USER);
    }
    for (POSITION pos = ovdIds.GetHeadPosition(); pos;) {
        const CString id = ovdIds.GetNext(pos);
        COvdItem* graph = id.IsEmpty() || graphs == nullptr ? nullptr : graphs->GetPtr(id);
        if (graph == nullptr) return 0;
        if (graph->GetLockMode() & MEDLOCK_USER) continue;
        lockedGraphs.AddTail(graph);
        graph->Lock(MEDLOCK_USER);
    }
    return 1;
}

// --- views ----------------------------------------------------------------------------------------------

int CManageMedItm::PSFView(CPsfio* psf, int write) {
    // Only these form types keep their views in the side file.
    if (m_formatType != 0 && m_formatType != 5) return 1;
    if (psf == nullptr) return 0;
    if (write) {
        for (const ViewKey& view : kViewKeys) {
            if (m_posMng.PSFSave(psf, view.key, view.view)) continue;
            for (const ViewKey& drop : kViewKeys) psf->DelKey(drop.key);
            return 0;
        }
        return 1;
    }
    // Without a record of every view a failed read could not be undone.
    if (!m_posMng.Rec(POSVIEW_EVERY)) return 0;
    int ok = 1;
    for (const ViewKey& view : kViewKeys) {
        if (!m_posMng.PSFLoad(psf, view.key, view.view)) {
            ok = 0;
            break;
        }
    }
    m_posMng.RecCancel(POSVIEW_EVERY, ok ? 0 : 1);
    return ok;
}
