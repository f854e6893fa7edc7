// CManageMedItm: automatic names of items, partitions and radio groups, and
// the tab order of the input items.
#include <cstdlib>

#include "cmnmessage.h"
#include "cmnname.h"
#include "managemeditm.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "plat/sjis.h"
#include "registrydata.h"

namespace {

// Last number an item name can carry, and also the most names one call tries. Both uses rely on
// the same value: from any starting counter, 9999 tries visit 1 to 9999 once each.
constexpr int kItemNameLimit = 9999;
constexpr int kGroupNameLimit = 999;
// Bytes of a present name kept as the prefix of its numbered form.
constexpr size_t kKeepSingle = 26;
// Two bytes shorter than the single-byte form because widened digits take two bytes each: 24 + 4 *
// 2 = 32 bytes for the finished name, against 26 + 4 = 30.
constexpr size_t kKeepDouble = 24;
// Stored tab indexes with this bit go after all others.
constexpr unsigned kTabLate = 0x8000000;

// Only the first character decides, so a name that starts single-byte counts as single even if
// double-byte characters follow. Empty text gives false.
bool StartsDouble(const CString& text) {
    return !text.IsEmpty() && plat::sjis::IsLeadByte(static_cast<unsigned char>(text[0])) &&
           plat::sjis::CharLength(text.str(), 0) == 2;
}

// The present name cut to what leaves room for the number, on a whole
// character.
CString KeepPrefix(const CString& name) {
    const size_t keep = StartsDouble(name) ? kKeepDouble : kKeepSingle;
    return CString(plat::sjis::Cut(name.str(), keep));
}

}  // namespace

CString CManageMedItm::NamePrefix(CRegistryData* store, const char* keyWord) {
    CString prefix;
    // Without a store the prefix stays empty, and the names made from it are bare digits such as
    // 0001.
    if (store != nullptr) store->GetData(RegKey(REGSEC_FIELDNAME, keyWord), prefix);
    return prefix;
}

// The prefix followed by the counter, which is then advanced and wraps to 1
// past its limit. A double-byte prefix takes double-byte digits.
CString CManageMedItm::NumberedName(const CString& prefix, int& counter, int limit, const char* format) {
    CString candidate;
    if (!StartsDouble(prefix)) {
        CString full(format);
        // The prefix is an argument and not part of the format, so a percent sign in it stays
        // plain text. With "%04u", prefix AB and counter 7 give AB0007.
        candidate.Format(("%s" + full).c_str(), prefix, static_cast<unsigned>(counter));
    } else {
        CString digits;
        digits.Format(format, static_cast<unsigned>(counter));
        // Widening comes after formatting so that the padding zeros are converted too.
        candidate = prefix + ConvStr(digits, 1, CONVSTR_DIGITS | CONVSTR_BLANK);
    }
    // The counter moves on whether or not the name proves free. The caller's loop thus sees a new
    // number on each pass, and a family counter resumes from there on the next call.
    if (++counter > limit) counter = 1;
    return candidate;
}

// The counter and key word of an item's family; the counter is none for the
// special items, which number from 1 on every call.
int* CManageMedItm::NameCounter(CMedItem* item, const char** keyWord) {
    // The record type is tested before the kind, so a group or filler record gets its own family
    // whatever its kind says. Each return sets the key word first and then yields the counter's
    // address.
    if (item->GetRectype() == RECTYPE_GROUP) return *keyWord = "Group", &m_autoName[MEDNAME_RGROUP];
    if (item->GetRectype() == RECTYPE_FILLER) return *keyWord = "Filler", &m_autoName[MEDNAME_FILLER];
    switch (item->GetKind()) {
    case MEDKIND_ANK: return *keyWord = "Ank", &m_autoName[MEDNAME_ANK];
    case MEDKIND_NUM: return *keyWord = "Number", &m_autoName[MEDNAME_NUM];
    case MEDKIND_JPN: return *keyWord = "Japan", &m_autoName[MEDNAME_JPN];
    case MEDKIND_MIX: return *keyWord = "Mix", &m_autoName[MEDNAME_MIX];
    case MEDKIND_LTR: return *keyWord = "Static", &m_autoName[MEDNAME_LTR];
    case MEDKIND_DATE: return *keyWord = "Date", &m_autoName[MEDNAME_DATE];
    case MEDKIND_TIME: return *keyWord = "Time", &m_autoName[MEDNAME_TIME];
    case MEDKIND_MEDIA: return *keyWord = "Built-in", &m_autoName[MEDNAME_MEDIA];
    case MEDKIND_BAR:
    case MEDKIND_BARFIM: return *keyWord = "Bar Code", &m_autoName[MEDNAME_BAR];
    case MEDKIND_OCRB: return *keyWord = "OCR-B", &m_autoName[MEDNAME_OCRB];
    case MEDKIND_SP26:
    case MEDKIND_SP28:
    case MEDKIND_SP29: return *keyWord = "Special", nullptr;
    case MEDKIND_RADIO: return *keyWord = "Radio", &m_autoName[MEDNAME_RADIO];
    case MEDKIND_CHECK: return *keyWord = "Check", &m_autoName[MEDNAME_CHECK];
    // Kinds not listed draw from the same number sequence as filler records.
    default: return *keyWord = "Filler", &m_autoName[MEDNAME_FILLER];
    }
}

// With keepName set, a name that no item bears is left alone, and a taken one is extended by a
// number. Otherwise the name is built from the family's registry prefix. If all 9999 numbers are
// taken, the item keeps its present name.
void CManageMedItm::SetAutoName(CMedItem* item, CRegistryData* store, int keepName) {
    int local = 1;
    int* counter = &local;
    CString prefix;
    if (keepName) {
        if (SearchItem(item->GetItemName(), 1) == nullptr) return;
        // The counter stays the local one here, so the family counters do not move. Digits already
        // in the name remain part of the prefix: a taken ABC0001 becomes ABC00010001, then
        // ABC00010002 if that is taken too.
        prefix = KeepPrefix(item->GetItemName());
    } else {
        const char* keyWord = nullptr;
        int* family = NameCounter(item, &keyWord);
        if (family != nullptr) counter = family;
        prefix = NamePrefix(store, keyWord);
    }
    // Every number in use would loop for ever: one round is the most tried.
    for (int tries = 0; tries < kItemNameLimit; ++tries) {
        CString candidate = NumberedName(prefix, *counter, kItemNameLimit, "%04u");
        if (SearchItem(candidate, 1) == nullptr) {
            item->SetItemName(candidate);
            return;
        }
    }
}

void CManageMedItm::SetAutoName(CMedGroup* group, CRegistryData* store, int special, int partKind) {
    int local = 1;
    int* counter = special ? &local : &m_autoName[MEDNAME_PARTITION];
    CString prefix;
    if (special) {
        prefix = NamePrefix(store, "SpecialGroup");
    } else if (store != nullptr) {
        store->GetData(RegKey(REGSEC_PARTITION, "Partition"), prefix);
    }
    // Special partitions are numbered only in format type 0, ordinary ones in all types but 5. The
    // rest take fixed texts, and partKind matters only for an ordinary partition in format type 5.
    const bool numbered = special ? m_formatType == 0 : m_formatType != 5;
    for (int tries = 0; tries < kGroupNameLimit; ++tries) {
        CString candidate;
        if (numbered) {
            candidate = NumberedName(prefix, *counter, kGroupNameLimit, "%03u");
        } else {
            candidate = special ? CString(MyLoadString(334)) : GetGrpAutoName(partKind);
        }
        // A fixed name that is taken gives no free name: the partition keeps
        // the one it has.
        if (candidate.IsEmpty()) return;
        if (SearchGroup(candidate) == nullptr) {
            group->SetName(candidate);
            return;
        }
        // A fixed text would be the same on the next pass, so another try could not succeed.
        if (!numbered) return;
    }
}

// Gives a name that is free at the time of the call, or an empty one when the kind is outside 1 to
// 7 or its names are used up. The caller takes empty as the sign to leave the partition unchanged.
CString CManageMedItm::GetGrpAutoName(int partKind) {
    static constexpr UINT kTexts[8] = {0, 472, 473, 474, 475, 476, 477, 478};
    if (partKind < 1 || partKind > 7) return CString();
    const CString text(MyLoadString(kTexts[partKind]));
    const bool counted = partKind == 3 || partKind == 4 || partKind == 5;
    if (!counted) return SearchGroup(text) == nullptr ? text : CString();
    // Kind 4 starts at 0, which stands for the bare text, and goes on with text1, text2 and so on.
    // Kinds 3 and 5 start at text1. The bare text of kind 4 is the one EnableDeletePart compares
    // with.
    for (unsigned n = partKind == 4 ? 0 : 1; n <= static_cast<unsigned>(kGroupNameLimit); ++n) {
        CString candidate = text;
        if (n != 0) candidate.Format("%s%u", text, n);
        if (SearchGroup(candidate) == nullptr) return candidate;
    }
    return CString();
}

void CManageMedItm::SetAutoNameRGroup(CMedItem* radio, CRegistryData* store, int keepName) {
    auto* button = dynamic_cast<CMedItemRadio*>(radio);
    if (button == nullptr) return;
    int local = 1;
    int* counter = &m_autoNameRGroup;
    CString prefix = NamePrefix(store, "RdioGroup");
    if (keepName) {
        if (SearchItem(button->GetRadioGroup(), 1) == nullptr) return;
        prefix = getsuccesionname(button->GetRadioGroup());
        // An extended name counts from 1 on its own and leaves the shared group counter where it
        // was.
        counter = &local;
    }
    for (int tries = 0; tries < kItemNameLimit; ++tries) {
        CString candidate;
        // Unlike NumberedName, this adds single-byte digits after any prefix.
        candidate.Format("%s%04u", prefix, static_cast<unsigned>(*counter));
        if (++*counter > kItemNameLimit) *counter = 1;
        // Items and radio groups must not share a name, so a candidate has to be free among both.
        if (SearchItem(candidate, 1) == nullptr && SearchRGroupItem(candidate) == nullptr) {
            button->SetRadioGroup(candidate);
            return;
        }
    }
}

// --- tab order -------------------------------------------------------------------------------------

namespace {

bool TabStop(CMedItem* item) {
    // Of the items that share a definition, only the original can take a place in the tab order.
    if (item->GetShareItem() && !item->GetShareOrg()) return false;
    if (!item->IsDefItem()) return false;
    const int kind = item->GetKind();
    if (kind == MEDKIND_LTR) {
        auto* ltr = dynamic_cast<CMedItemLtr*>(item);
        return ltr != nullptr && ltr->GetHyperLinkFlag();
    }
    return kind != MEDKIND_MEDIA && kind != MEDKIND_BAR;
}

// True when 'item' goes before 'listed' in the order of the mode.
bool GoesBefore(CMedItem* item, CMedItem* listed, int mode) {
    // An equal position or index also counts as before, so of two equal items the one inserted
    // later comes first. Mode 1 goes by column: (10,50) precedes (20,5). The default goes by row
    // and puts (20,5) first.
    const CPoint a = item->GetItmPos();
    const CPoint b = listed->GetItmPos();
    switch (mode) {
    case 1: return b.x > a.x || (b.x == a.x && b.y >= a.y);
    case 2: return listed->GetTabOrder() >= item->GetTabOrder();
    default: return b.y > a.y || (b.y == a.y && b.x >= a.x);
    }
}

void InsertOrdered(CMedItemList& list, CMedItem* item, int mode) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos past the element it returns, so the place to insert at has to be saved
        // beforehand.
        POSITION at = pos;
        if (GoesBefore(item, list.GetNext(pos), mode)) {
            list.InsertBefore(at, item);
            return;
        }
    }
    list.AddTail(item);
}

}  // namespace

// Fills the list in tab order, with two side effects on the model: items that are no tab stop get
// index 0, and a mode other than 1 or 2 resets the form's cursor setting to 0.
void CManageMedItm::GetItemPosList(CMedItemList& list, int orderMode) {
    if (orderMode != 1 && orderMode != 2) {
        m_cursorSet = 0;
        orderMode = 0;
    }
    CMedItemList late;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (!TabStop(item)) {
            item->SetTabOrder(0);
            continue;
        }
        // The late bit counts only when ordering by stored index. Items with 0x8000003, 5 and
        // 0x8000001, met in that order, come out as 5, 0x8000001, 0x8000003.
        if (orderMode != 2 || !(item->GetTabOrder() & kTabLate)) {
            InsertOrdered(list, item, orderMode);
            continue;
        }
        // Equal indexes keep the order in which they were met.
        POSITION at = late.GetHeadPosition();
        while (at != nullptr && late.GetAt(at)->GetTabOrder() <= item->GetTabOrder()) late.GetNext(at);
        if (at == nullptr) {
            late.AddTail(item);
        } else {
            late.InsertBefore(at, item);
        }
    }
    list.AddTail(&late);
}

// Renumbers the tab stops from 1 and remembers their former indexes by item name until
// SetReturnDefaultTabOrder. Items must keep their names in between, or their index comes back as
// 0. A second call before the return replaces the remembered indexes with the renumbered ones.
void CManageMedItm::SetDefaultTabOrder() {
    CMedItemList list;
    GetItemPosList(list, m_cursorSet);
    m_tabOrderMap.RemoveAll();
    unsigned index = 1;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedItem* item = list.GetNext(pos);
        CString stored;
        // The old index must be read before SetTabOrder overwrites it. It is stored as signed
        // text, and the cast after strtol restores the same bits.
        stored.Format("%d", static_cast<int>(item->GetTabOrder()));
        m_tabOrderMap.SetAt(item->GetItemName(), stored);
        item->SetTabOrder(index++);
    }
}

void CManageMedItm::SetReturnDefaultTabOrder() {
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        CString stored;
        const bool found = m_tabOrderMap.Lookup(item->GetItemName(), stored);
        // Items that were no tab stop are not in the map and get 0, the value GetItemPosList had
        // already given them.
        item->SetTabOrder(found ? static_cast<unsigned>(std::strtol(stored, nullptr, 10)) : 0);
    }
    m_tabOrderMap.RemoveAll();
}

void CManageMedItm::CalcUserSetTabOrder() {
    // The count is compared as unsigned, so a negative one such as -1 (0xFFFFFFFF) passes, while
    // 100 returns here.
    if (m_cursorSet != 2 || static_cast<unsigned>(m_addTabIndexCnt) < 0xEFFFFFFFu) return;
    CMedItemList list;
    GetItemPosList(list, 2);
    unsigned index = 1;
    // Renumbering clears the late bit but keeps the order: 3, 7 and 0x8000001 become 1, 2 and 3.
    for (POSITION pos = list.GetHeadPosition(); pos;) list.GetNext(pos)->SetTabOrder(index++);
    m_addTabIndexCnt = 1;
}
