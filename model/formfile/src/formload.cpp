// Loading a form definition into a new form manager: the converter reads the
// file, the level picks the loader, the result is held against the model's
// limits and the page layout is set up. Also the messages of the converter's
// read codes and the partition order of format-type-5 forms.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "cmnmessage.h"
#include "formload.h"
#include "meditem.h"
#include "mnggroupitem.h"
#include "plat/kernel.h"
#include "psflist.h"
#include "qivpsfio.h"

namespace {

CFormSideFile g_noSideFile;
CFormSideFile* g_sideFile = &g_noSideFile;

// Format flags of an older level that the current-level loader cannot take.
constexpr BYTE kFormatMask = 0xE0;

}  // namespace

int CFormSideFile::LoadStatic(CManageMedItm& mng, CPsfio& store, const char* path) {
    return mng.LoadPSFile(&store, CString(path), 0) && mng.PSFStaticRep(&store, 0);
}

void CFormSideFile::ApplyAfterLoad(CManageMedItm& mng, CPsfio& store) {
    CPSFMedList items;
    CPSFOvdList graphs;
    mng.SetPSFList(&items, &graphs);
    // Groups and locks stand or fall together: a failure of either takes back
    // every group the read made.
    CMngGroupItem* grouping = mng.GetMngGroupItem();
    grouping->RecStart();
    if (mng.PSFGroup(&store, &items, &graphs, 0) && mng.PSFLock(&store, &items, &graphs, 0))
        grouping->RecStop();
    else
        grouping->RecCancel();
    mng.PSFView(&store, 0);
}

CFormSideFile* SetFormSideFile(CFormSideFile* sideFile) {
    CFormSideFile* before = g_sideFile == &g_noSideFile ? nullptr : g_sideFile;
    g_sideFile = sideFile != nullptr ? sideFile : &g_noSideFile;
    return before;
}

void CManageMedItm::ErrMsgReadMain(int code, const char* path) {
    switch (code) {
    case -401:
    case -227:
    case -226:
    case -223: MngMessageBox(2, 0); break;
    case -254:
    case -225:
    case -208: MngMessageBox(110, 0); break;
    case -253: MngMessageBox(109, 0); break;
    case -252: MngMessageBox(102, 0); break;
    case -251: MngMessageBox(108, 0); break;
    case -224: MngMessageBox(122, 0); break;
    case -217:
    case -216:
    case -212:
    case -211:
    case -209: MngMessageBox(121, 0); break;
    case -202: MngMessageBox3(120, plat::ShownPath(path != nullptr ? path : "").c_str()); break;
    default: MngMessageBox(101, 0); break;
    }
}

namespace {

// Runs one loader and turns a damaged work area into its own result; memory
// failures pass on to LoadFile.
template <class Load>
int RunLoader(Load load) {
    try {
        return load();
    } catch (const CFormLoadDamage&) {
        return FORMLOAD_ERR_DAMAGED;
    }
}

}  // namespace

int CManageMedItm::LoadFile(const char* path, CGrid& grid, unsigned char& textFlag, CString& text,
                            CTypedPtrList<CPtrList, COvdItemGraph*>& formLines, int readSideFile) {
    m_errDetail = 0;
    // Out of memory anywhere in the load: message 2 whatever the message
    // flag, and the converter's memory goes with the converter.
    try {
        auto cnv = std::make_unique<CSmdConverter>(1);
        const int read = cnv->ReadMain(path, 0);
        if (read < 0) {
            ErrMsgReadMain(read, path);
            m_errDetail = read;
            return 0;
        }
        const tagINMEDPB& pb = cnv->GetInMedPB();
        const BYTE level = pb.bLevel;
        if (!CMedConst::IsFineUnitLevel(level)) m_oldLevel = 1;

        const CSmdSlot constants(cnv->GetWKTOPCONST()[0]);
        tagmedConst& c = m_medConst.GetMedConst();
        if (constants.IsPresent()) {
            const size_t n = std::min<size_t>(constants.GetLength(), sizeof c);
            std::memcpy(c.bytes, constants.At(0, n), n);
        }
        if (m_oldLevel && (c.Byte(MEDCONST_FLAG36) & kFormatMask) == 0x20) {
            MngMessageBox(102, 0);
            return 0;
        }
        // The header's refusals are shown whatever the message flag says.
        const int shown = m_dspMessage, shownSave = m_dspSaveMessage;
        m_dspMessage = 1;
        // The header check reads the option and level bytes at their places
        // in the record as the file layer lays it out; the record in memory
        // holds native pointers before them.
        uint8_t pbBytes[INMEDPB_LEVEL + 1] = {};
        pbBytes[INMEDPB_REFUSE] = pb.bOption;
        pbBytes[INMEDPB_LEVEL] = pb.bLevel;
        const int header = m_medConst.checkInMed(pbBytes);
        m_dspMessage = shown;
        m_dspSaveMessage = shownSave;
        if (!header) return 0;

        CPsfio store;
        const bool sideFile = !m_oldLevel && readSideFile && g_sideFile->LoadStatic(*this, store, path);
        CFormLoad loader(*this, cnv->GetWKTOP(), level);
        int result;
        if (m_oldLevel && !(c.Byte(MEDCONST_FLAG36) & 0x20)) {
            result = RunLoader([&] { return loader.LoadOlder(textFlag, text, formLines); });
        } else {
            result = RunLoader([&] { return loader.LoadCurrent(grid, textFlag, text, formLines); });
        }
        switch (result) {
        case 0: break;
        case FORMLOAD_ERR_NOMEMORY:
            frMessageBox(2, 0);
            m_errDetail = FORMLOAD_DETAIL_NOMEMORY;
            return 0;
        case FORMLOAD_ERR_SORT:
            MngMessageBox(101, 0);
            m_errDetail = FORMLOAD_DETAIL_SORT;
            return 0;
        case FORMLOAD_ERR_DAMAGED:
            MngMessageBox(101, 0);
            m_errDetail = FORMLOAD_ERR_DAMAGED;
            return 0;
        default: m_errDetail = result; return 0;
        }
        if (loader.IsOverLimit() || GetItemCount(0) > MEDITEM_MAX) {
            frMessageBox(103, 0);
            return 0;
        }
        if (GetGroupCount() > MEDGROUP_MAX) {
            frMessageBox(104, 0);
            return 0;
        }
        if (m_oldLevel && m_medConst.GetDeepestRecLevel() > 2) {
            MngMessageBox(124, 0);
            return 0;
        }
        if (!m_medConst.InitPosMng()) {
            m_errDetail = FORMLOAD_DETAIL_NOMEMORY;
            return 0;
        }
        ResetGrpID(0);
        if (sideFile) g_sideFile->ApplyAfterLoad(*this, store);
        return 1;
    } catch (CMemoryException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    frMessageBox(2, 0);
    m_errDetail = FORMLOAD_DETAIL_NOMEMORY;
    return 0;
}

int CManageMedItm::SortMultiMedGroup() {
    CMedGroupList ordered;
    bool detail = false;
    auto take = [&](const CString& name, BYTE partKind, bool noPrintLines) {
        CMedGroup* group = SearchGroup(name);
        if (group == nullptr || ordered.Find(group) != nullptr) return false;
        group->SetPartKind(partKind);
        if (noPrintLines) {
            group->SetBeforPrint(0);
            group->SetAfterPrint(0);
        }
        ordered.AddTail(group);
        return true;
    };
    auto numbered = [](UINT id, unsigned n) {
        CString name;
        name.Format("%s%u", MyLoadString(id), n);
        return name;
    };
    take(MyLoadString(472), PARTKIND_REPORTHEAD, true);
    take(MyLoadString(473), PARTKIND_PAGEHEAD, true);
    take(MyLoadString(474), PARTKIND_CTRLHEAD, false);
    for (unsigned n = 1; n <= 16; ++n) take(numbered(474, n), PARTKIND_CTRLHEAD, false);
    detail = take(MyLoadString(475), PARTKIND_DETAIL, false);
    if (!detail) return 0;
    for (unsigned n = 1; n <= 99; ++n) take(numbered(475, n), PARTKIND_DETAIL, false);
    take(MyLoadString(476), PARTKIND_CTRLFOOT, false);
    for (unsigned n = 16; n >= 1; --n) take(numbered(476, n), PARTKIND_CTRLFOOT, false);
    take(MyLoadString(477), PARTKIND_PAGEFOOT, true);
    take(MyLoadString(478), PARTKIND_REPORTFOOT, true);
    // Partitions that match no name leave the list; the manager frees them
    // as it frees the others.
    CMedGroupList left;
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) {
        CMedGroup* group = m_groupList.GetNext(pos);
        if (ordered.Find(group) == nullptr) left.AddTail(group);
    }
    m_groupList.RemoveAll();
    for (POSITION pos = ordered.GetHeadPosition(); pos;) m_groupList.AddTail(ordered.GetNext(pos));
    for (POSITION pos = left.GetHeadPosition(); pos;) delete left.GetNext(pos);
    return 1;
}
