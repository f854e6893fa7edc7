// Save preparation of the form item manager. The definition file stores a
// form as flat records: every field with its record position and field
// number, every repetition as a record of its own, and for forms with form
// data every item assigned to a head, body cell or foot. Before the records
// are written the model is expanded into that shape here: identifiers for
// every item, placeholders (CMedItemDummy) for the repetitions of data items,
// copies for the repetitions of literals, the crossing list and the radio
// group numbers. Everything made is owned by the save lists of the
// partitions, the dummy item list, the crossing list and the repeated-static
// list until DeleteItemDummy removes it.
#include <algorithm>
#include <new>
#include <set>

#include "cmnmessage.h"
#include "cmnname.h"
#include "ltrrepdata.h"
#include "managemeditm.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medspecial.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "plat/sjis.h"

// The counters and lists that run through one preparation.
struct CManageMedItm::SavePrep {
    CMapStringToString& names;  // item name -> identifier
    CStringList& partNames;     // identifiers must not equal a partition name
    int& recordPos;
    int& fieldNum;
    int& idCounter;
    int& dummyCounter;
};

namespace {

// Identifiers and placeholder names take four hexadecimal digits; while the
// identifier counter stays at or below this the third (sixth) character is
// replaced by a letter that marks the kind.
constexpr int kShortCounterMax = 0x0FFF;
constexpr int kCounterMax = 0xFFFF;
constexpr int kRecordPosLimit = 0x10000;
// Gap before each field of an unpacked record.
constexpr int kFieldGap = 5;
// Bytes of an item name that a literal copy keeps before its number, so that
// the name with three or four digits stays within the 32-byte name limit.
constexpr size_t kLtrCopyStem = CMN_ITEMNAME_MAX - 6;
constexpr int kErrDetailOutsideAreas = 11;

bool IsRecordGroup(CMedItem* item) {
    return item->GetKind() == MEDKIND_REC && item->GetRectype() == RECTYPE_GROUP;
}

// How often an item stands on the form: its repeat count when it repeats.
int RepeatCount(CMedItem* item) {
    return item->GetRepflag() == 1 && item->GetRepcnt() > 1 ? item->GetRepcnt() : 1;
}

// The item a placeholder stands for, the item itself otherwise.
CMedItem* BaseItem(CMedItem* item) {
    auto* dummy = item->IsDummy() ? dynamic_cast<CMedItemDummy*>(item) : nullptr;
    CMedItem* org = dummy != nullptr ? dummy->GetOrgParent() : nullptr;
    return org != nullptr ? org : item;
}

// Inclusive on every edge: the areas are given by their first and last unit.
bool AreaHolds(const CRect& rect, CPoint point) {
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

}  // namespace

// Messages of the save checks: shown only while save messages are on.
int CManageMedItm::SaveMessage(unsigned int message, int flag) {
    return m_dspSaveMessage ? frMessageBox(message, flag) : 1;
}

int CManageMedItm::SaveMessage3(unsigned int message, const char* text) {
    return m_dspSaveMessage ? frMessageBox3(message, text) : 1;
}

// --- identifiers ---------------------------------------------------------------------------------

// Takes the next identifier of the counter in the given format; one that
// equals a partition name is passed over. 0 (message 223) when the counter is
// used up.
int CManageMedItm::NextIdentifier(SavePrep& prep, const char* format, int replaceAt, char with, CString& id) {
    for (;;) {
        if (prep.idCounter > kCounterMax) {
            MngMessageBox(223, 0);
            return 0;
        }
        id.Format(format, prep.idCounter++);
        if (replaceAt >= 0 && prep.idCounter <= kShortCounterMax) id.SetAt(replaceAt, with);
        if (!FindSameName(id, &prep.partNames)) return 1;
    }
}

// An item bearing a name the map already has (a shared field) keeps that
// identifier; any other gets a new one.
int CManageMedItm::GiveIdentifier(SavePrep& prep, CMedItem* item) {
    CString id;
    if (prep.names.Lookup(item->GetItemName(), id)) return 1;
    const int ok = IsRecordGroup(item) ? NextIdentifier(prep, "MA%04X", 2, 'S', id)
                                       : NextIdentifier(prep, "IT%04X", 2, 'M', id);
    if (ok) prep.names.SetAt(item->GetItemName(), id);
    return ok;
}

// --- record positions ----------------------------------------------------------------------------

void CManageMedItm::SetRecordInf(CMedItem* item, int& recordPos, int& fieldNum) {
    if (item->GetType() == 0 && item->GetRectype() == RECTYPE_GROUP) return;
    // Type low nibble 15 holds no data of its own: no field number.
    const bool noField = (item->GetType() & 0x0F) == 0x0F;
    if (!IsShareCopy(item)) {
        if (!(GetMedConst()->Byte(MEDCONST_FLAG28) & MEDC28_PACKED)) recordPos += kFieldGap;
        item->SetRecptr(static_cast<WORD>(recordPos));
        ++fieldNum;
        item->SetFldnum(noField && m_formatType == 0 ? 0 : static_cast<WORD>(fieldNum));
        recordPos += item->GetLength();
        return;
    }
    // A share copy writes into the field of its origin.
    CMedItemList shares;
    CMedItem* origin = SearchShareItem(item->GetItemName(), shares);
    if (origin == nullptr) return;
    item->SetRecptr(origin->GetRecptr());
    item->SetFldnum(noField ? 0 : origin->GetFldnum());
}

// --- placeholders --------------------------------------------------------------------------------

// A placeholder for one repetition of base at 'at', named, identified and
// numbered, in the save list of the partition (or the dummy item list when
// base is no defined item). None (message shown) on failure.
CMedItemDummy* CManageMedItm::MakeDummy(SavePrep& prep, CMedItem* base, CPoint at, CMedGroup* group) {
    auto* dummy = new (std::nothrow) CMedItemDummy(at, base);
    if (dummy == nullptr) {
        MngMessageBox(2, 0);
        return nullptr;
    }
    CString name;
    name.Format("]DUMM%04X", prep.dummyCounter++);
    if (prep.idCounter <= kShortCounterMax) name.SetAt(5, 'Y');
    CString id;
    if (!NextIdentifier(prep, "]0%04X", -1, 0, id)) {
        delete dummy;
        return nullptr;
    }
    dummy->SetItemName(name);
    prep.names.SetAt(name, id);
    dummy->SetParent(base);
    dummy->SetRectype(base->GetRectype());
    dummy->SetGrpCRSS(base->GetGrpcrssID(), base->GetGrpcrssNum());
    SetRecordInf(dummy, prep.recordPos, prep.fieldNum);
    // A placeholder that no save list holds stays owned by the dummy list.
    if (!base->IsDefItem() || group == nullptr) m_dummyList.AddTail(dummy);
    if (group != nullptr) group->AddItem(dummy, 1);
    return dummy;
}

// Placeholders for the repetitions 2 ... count of the item itself.
int CManageMedItm::MakeRepeatDummies(SavePrep& prep, CMedItem* item, CMedGroup* group,
                                     CMedItemList* members) {
    const int count = RepeatCount(item);
    for (int j = 2; j <= count; ++j) {
        CMedItemDummy* dummy = MakeDummy(prep, item, item->GetRepPoint(j, item->GetItmPos()), group);
        if (dummy == nullptr) return 0;
        if (members != nullptr) members->AddTail(dummy);
    }
    return 1;
}

// A data item: listed, in the dummy list when it is not defined, in its
// partition's save list, then its own repetitions.
int CManageMedItm::PrepareItem(SavePrep& prep, CMedItem* item, CMedGroup* group, CMedItemList* members) {
    if (members != nullptr) members->AddTail(item);
    if (!item->IsDefItem()) m_dummyList.AddTail(item);
    if (group != nullptr) group->AddItem(item, 1);
    return MakeRepeatDummies(prep, item, group, members);
}

// The repetitions 2 ... count of a repeating record group: every member
// listed so far (a placeholder for its source item) again at the group's
// repeat position.
int CManageMedItm::MakeGroupRepeats(SavePrep& prep, CMedItem* group, CMedItemList& members, POSITION first) {
    const int count = RepeatCount(group);
    const int rootBody = group->IsRootBody();
    INT_PTR listed = 0;
    for (POSITION pos = first; pos; members.GetNext(pos)) ++listed;
    for (int j = 2; j <= count; ++j) {
        POSITION pos = first;
        for (INT_PTR k = 0; k < listed; ++k) {
            CMedItem* member = members.GetNext(pos);
            CMedItem* base = BaseItem(member);
            CMedItemDummy* dummy =
                MakeDummy(prep, base, group->GetRepPoint(j, member->GetItmPos()), SearchGroup(base));
            if (dummy == nullptr) return 0;
            if (rootBody) dummy->SetGrpCRSS(DENBODY_BODY, static_cast<WORD>(j));
            members.AddTail(dummy);
        }
    }
    return 1;
}

CMedItem* CManageMedItm::MakeItemDummyGroup(CMedItem* group, CMapStringToString& nameMap,
                                            CMedItemList& members, CStringList& partNames, int& recordPos,
                                            int& fieldNum, int& idCounter, int& dummyCounter) {
    SavePrep prep{nameMap, partNames, recordPos, fieldNum, idCounter, dummyCounter};
    POSITION pos = m_itemList.Find(group);
    if (pos == nullptr) return nullptr;
    m_itemList.GetNext(pos);
    CMedItemList listed;
    CMedItem* last = group;
    const int rootBody = group->IsRootBody();
    // Literal items stand after every data item and belong to no record.
    while (pos != nullptr) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (item->GetLevel() <= group->GetLevel() || item->IsLtr()) break;
        if (!GiveIdentifier(prep, item)) return nullptr;
        SetRecordInf(item, recordPos, fieldNum);
        if (IsRecordGroup(item)) {
            CMedItemList nested;
            last = MakeItemDummyGroup(item, nameMap, nested, partNames, recordPos, fieldNum, idCounter,
                                      dummyCounter);
            if (last == nullptr) return nullptr;
            listed.AddTail(&nested);
            pos = m_itemList.Find(last);
            m_itemList.GetNext(pos);
            continue;
        }
        if (rootBody) item->SetGrpCRSS(DENBODY_BODY, 1);
        if (!PrepareItem(prep, item, SearchGroup(item), &listed)) return nullptr;
        last = item;
    }
    if (!MakeGroupRepeats(prep, group, listed, listed.GetHeadPosition())) return nullptr;
    members.AddTail(&listed);
    return last;
}

// --- literal copies ------------------------------------------------------------------------------

// The next name "<stem><number>" that nothing bears yet. The stem is the
// base name cut on whole characters so that the full name keeps the item
// name limit.
CString CManageMedItm::LtrCopyName(const CString& base, CStringList& used, int& number) {
    const CString stem(plat::sjis::Cut(base.str(), kLtrCopyStem));
    while (number <= kCounterMax) {
        CString name;
        name.Format(number < 0x1000 ? "%s%03x" : "%s%04x", stem, number);
        ++number;
        if (!FindSameName(name, &used)) return name;
    }
    return CString();
}

// A repeated literal: one repeated-static entry under its identifier and a
// copy at each further repeat position.
int CManageMedItm::MakeLtrCopies(SavePrep& prep, CMedItem* item, CMedGroup* group, CStringList& used) {
    auto* ltr = dynamic_cast<CMedItemLtr*>(item);
    if (ltr == nullptr || group == nullptr) return 1;
    auto* entry = new (std::nothrow) CLtrRepData;
    if (entry == nullptr) {
        MngMessageBox(2, 0);
        return 0;
    }
    prep.names.Lookup(item->GetItemName(), entry->m_name);
    entry->CopyItemAtr(item);
    m_ltrRepList.AddTail(entry);
    int number = 1;
    const int count = RepeatCount(item);
    for (int j = 2; j <= count; ++j) {
        const CString name = LtrCopyName(item->GetItemName(), used, number);
        if (name.IsEmpty()) {
            MngMessageBox(223, 0);
            return 0;
        }
        auto* copy = new (std::nothrow) CMedItemLtr(ltr, item->GetRepPoint(j, item->GetItmPos()));
        if (copy == nullptr) {
            MngMessageBox(2, 0);
            return 0;
        }
        copy->SetItemName(name);
        copy->SetParent(item);
        copy->SetGrpCRSS(item->GetGrpcrssID(), item->GetGrpcrssNum());
        group->AddItem(copy, 1);
        used.AddTail(name);
        entry->m_itemList.AddTail(name);
        if (!GiveIdentifier(prep, copy)) return 0;
    }
    return 1;
}

// --- the preparation -----------------------------------------------------------------------------

int CManageMedItm::MakeItemDummy(CMapStringToString& nameMap) {
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;)
        m_groupList.GetNext(pos)->GetSaveItemList().RemoveAll();
    CStringList partNames;
    GetGroupNameList(partNames, nullptr);
    if (GetItemCount(0) > MEDITEM_MAX) {
        SaveMessage(222, 0);
        return 0;
    }
    while (!m_ltrRepList.IsEmpty()) delete m_ltrRepList.RemoveHead();
    // Names a literal copy must not take: every item's and partition's.
    CStringList used;
    GetItemNameList(used, nullptr);
    used.AddTail(&partNames);

    int recordPos = 0, fieldNum = 0, idCounter = 1, dummyCounter = 1;
    SavePrep prep{nameMap, partNames, recordPos, fieldNum, idCounter, dummyCounter};
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        CMedGroup* group = SearchGroup(item);
        if (!GiveIdentifier(prep, item)) return 0;
        if (item->IsLtr()) {
            if (group != nullptr) group->AddItem(item, 1);
            if (RepeatCount(item) > 1 && !MakeLtrCopies(prep, item, group, used)) return 0;
            continue;
        }
        if (item->GetKind() == MEDKIND_BARFIM) {
            if (group != nullptr) group->AddItem(item, 1);
            continue;
        }
        SetRecordInf(item, recordPos, fieldNum);
        if (IsRecordGroup(item)) {
            CMedItemList members;
            CMedItem* last = MakeItemDummyGroup(item, nameMap, members, partNames, recordPos, fieldNum,
                                                idCounter, dummyCounter);
            if (last == nullptr) return 0;
            pos = m_itemList.Find(last);
            m_itemList.GetNext(pos);
            continue;
        }
        if (!PrepareItem(prep, item, group, nullptr)) return 0;
    }
    if (recordPos >= kRecordPosLimit) {
        MngMessageBox(207, 0);
        return 0;
    }
    GetMedConst()->SetWord(MEDCONST_RECLEN, static_cast<uint16_t>(recordPos));
    return 1;
}

// --- crossing list -------------------------------------------------------------------------------

CDenBody* CManageMedItm::AddCrsEntry(int kind, int number, CRect rect) {
    auto* entry = new (std::nothrow) CDenBody;
    if (entry == nullptr) return nullptr;
    entry->m_kind = static_cast<unsigned char>(kind);
    entry->m_number = static_cast<unsigned short>(number);
    entry->m_rect = rect;
    m_grpCrsList.AddTail(entry);
    return entry;
}

// The head (format type 2), one entry per body cell, the foot (type 2).
int CManageMedItm::MakeCrsEntries(const CDenData& den) {
    tagmedConst& consts = *GetMedConst();
    const int width = consts.Word(MEDCONST_MEDWIDTH);
    const int height = consts.Word(MEDCONST_MEDHEIGHT);
    if (m_formatType == 2) {
        const int start = den.m_strpos != 0 ? den.m_strpos : 1;
        if (AddCrsEntry(DENBODY_HEAD, 0, CRect(0, 0, width, start - 1)) == nullptr) return 0;
        consts.SetByte(MEDCONST_PARTFLAG, consts.Byte(MEDCONST_PARTFLAG) | 0x40);
    }
    const int perLine = den.m_lineCnt;
    for (int i = 1; i <= den.m_count; ++i) {
        int column, row;
        if (perLine == 0) {
            column = den.m_dir != 0 ? i - 1 : 0;
            row = den.m_dir != 0 ? 0 : i - 1;
        } else if (den.m_dir != 0) {
            column = (i - 1) % perLine;
            row = (i - 1) / perLine;
        } else {
            column = (i - 1) / perLine;
            row = (i - 1) % perLine;
        }
        const int left = column * den.m_width;
        const int top = den.m_strpos + row * den.m_pitch;
        if (AddCrsEntry(DENBODY_BODY, i, CRect(left, top, left + den.m_width - 1, top + den.m_pitch - 1)) ==
            nullptr)
            return 0;
    }
    if (m_formatType == 2) {
        const int tail = std::min<int>(den.GetTailStrPos(), height);
        if (AddCrsEntry(DENBODY_FOOT, 0, CRect(0, tail, width, height)) == nullptr) return 0;
        consts.SetByte(MEDCONST_PARTFLAG, consts.Byte(MEDCONST_PARTFLAG) | 0x20);
    }
    return 1;
}

// A literal goes to the area that holds its position, any other item to the
// entry of its crossing.
CDenBody* CManageMedItm::FindCrsEntry(CMedItem* item) {
    for (POSITION pos = m_grpCrsList.GetHeadPosition(); pos;) {
        auto* entry = static_cast<CDenBody*>(m_grpCrsList.GetNext(pos));
        if (item->IsLtr()) {
            if (AreaHolds(entry->m_rect, item->GetItmPos())) return entry;
        } else if (entry->m_kind == item->GetGrpcrssID() &&
                   (entry->m_kind != DENBODY_BODY || entry->m_number == item->GetGrpcrssNum())) {
            return entry;
        }
    }
    return nullptr;
}

// An item taken out of a save list: what the preparation made is deleted at
// once, since no list owns it any more.
void CManageMedItm::DropMadeItem(CMedItem* item) {
    if (m_itemList.Find(item) == nullptr && m_dummyList.Find(item) == nullptr) delete item;
}

int CManageMedItm::AssignCrsEntries(CMedGroup* group) {
    const int height = GetMedConst()->Word(MEDCONST_MEDHEIGHT);
    const bool typeTwo = m_formatType == 2;
    bool asked = false, dropping = false;
    CMedItemList& list = group->GetSaveItemList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION at = pos;
        CMedItem* item = list.GetNext(pos);
        if (item->GetItmPos().y > height) {
            MngMessageBox(227, 0);
            return 0;
        }
        if (CDenBody* entry = FindCrsEntry(item)) {
            entry->m_items.AddTail(item);
            continue;
        }
        // Without save messages nobody can agree to drop items: the save fails.
        if (!asked) {
            asked = true;
            dropping = m_dspSaveMessage && SaveMessage(typeTwo ? 215 : 216, 0) == IDOK;
        }
        if (!dropping) {
            MngMessageBox3(typeTwo ? 217 : 218, BaseItem(item)->GetItemName());
            m_errDetail = kErrDetailOutsideAreas;
            return 0;
        }
        list.RemoveAt(at);
        DropMadeItem(item);
    }
    return 1;
}

int CManageMedItm::MakeGrpCRSList() {
    if ((m_formatType != 2 && m_formatType != 4) || m_denData == nullptr) return 1;
    GetMedConst()->SetByte(MEDCONST_PARTFLAG, 0);
    while (!m_grpCrsList.IsEmpty()) delete static_cast<CDenBody*>(m_grpCrsList.RemoveHead());
    if (!MakeCrsEntries(*m_denData)) {
        SaveMessage(2, 0);
        return 0;
    }
    return m_groupList.IsEmpty() ? 1 : AssignCrsEntries(m_groupList.GetHead());
}

// --- radio groups --------------------------------------------------------------------------------

int CManageMedItm::MakeRadioGrpMap(CRadioGrpMap& map) {
    int next = 0;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        auto* radio = item->GetKind() == MEDKIND_RADIO ? dynamic_cast<CMedItemRadio*>(item) : nullptr;
        if (radio == nullptr) continue;
        int number = 0;
        if (map.Lookup(radio->GetRadioGroup(), number)) {
            radio->SetRGrpID(static_cast<unsigned>(number & ~0x8000));
            continue;
        }
        number = next++;
        map.SetAt(radio->GetRadioGroup(), number | (radio->GetRdoInputChk() ? 0x8000 : 0));
        radio->SetRGrpID(static_cast<unsigned>(number));
    }
    return 1;
}

// --- medium checks -------------------------------------------------------------------------------

// The checks belong to the save messages: with them off, nothing is checked.
int CManageMedItm::IsItemInMedSize() {
    if (!m_dspSaveMessage) return 1;
    const unsigned height = GetMedConst()->Word(MEDCONST_MEDHEIGHT);
    const int width = GetMedConst()->Word(MEDCONST_MEDWIDTH);
    bool askedWidth = false;
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) {
        CMedGroup* group = m_groupList.GetNext(pos);
        if (group == m_idGrp || group == m_zipGrp) continue;
        if (group->GetHeight() > height) {
            SaveMessage(230, 0);
            return 0;
        }
        CMedItemList& list = group->GetSaveItemList();
        for (POSITION at = list.GetHeadPosition(); at;) {
            CMedItem* item = list.GetNext(at);
            const CPoint p = item->GetItmPos();
            const CSize frame = item->GetItmFrame();
            if (p.y + frame.cy > static_cast<int>(group->GetHeight())) {
                SaveMessage3(229, BaseItem(item)->GetItemName());
                return 0;
            }
            if (!askedWidth && p.x + frame.cx > width) {
                askedWidth = true;
                if (SaveMessage(209, 0) != IDYES) return 0;
            }
        }
    }
    return 1;
}

int CManageMedItm::IsLineInMedSize() {
    const int width = GetMedConst()->Word(MEDCONST_MEDWIDTH);
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) {
        CGraphItemList& graphs = m_groupList.GetNext(pos)->GetGraphItemList();
        for (POSITION at = graphs.GetHeadPosition(); at;) {
            COvdItemGraph* graph = graphs.GetNext(at);
            const int kind = graph->GetGraphKind();
            if (kind != OVD_GRAPH_LINE && kind != OVD_GRAPH_RECT) continue;
            if (graph->GetItmStrPos().x > width || graph->GetItmEndPos().x > width) return 0;
        }
    }
    return 1;
}

// --- undoing -------------------------------------------------------------------------------------

void CManageMedItm::DeleteItemDummy() {
    for (CMedGroup* special : {m_idGrp, m_zipGrp}) {
        POSITION at = special != nullptr ? m_groupList.Find(special) : nullptr;
        if (at != nullptr) m_groupList.RemoveAt(at);
    }
    // What is not in the item list was made by the preparation; an item can
    // stand in a save list and the dummy list at once, and is deleted once.
    std::set<CMedItem*> owned, deleted;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) owned.insert(m_itemList.GetNext(pos));
    auto release = [&](CMedItemList& list) {
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            CMedItem* item = list.GetNext(pos);
            if (owned.count(item) == 0 && deleted.insert(item).second) delete item;
        }
        list.RemoveAll();
    };
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;)
        release(m_groupList.GetNext(pos)->GetSaveItemList());
    for (CMedGroup* special : {m_idGrp, m_zipGrp})
        if (special != nullptr) release(special->GetSaveItemList());
    release(m_dummyList);
    while (!m_grpCrsList.IsEmpty()) delete static_cast<CDenBody*>(m_grpCrsList.RemoveHead());
    while (!m_ltrRepList.IsEmpty()) delete m_ltrRepList.RemoveHead();
}
