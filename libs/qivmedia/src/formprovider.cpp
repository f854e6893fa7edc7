// The form reader's provider over the form model: a stored form is opened
// with the model's own loader and its header, items and partitions are
// handed to the reader in the reader's records. The bytes of the file are
// read by the loader alone.
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "grid.h"
#include "itembase.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medconst.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtext.h"
#include "ovdline.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivmedia.h"
#include "slotlayout.h"

namespace qivmedia {
namespace {

// Level byte of the form constants: bit 7 marks the current family.
constexpr BYTE kCurrentLevelBit = 0x80;
constexpr BYTE kPaperCodeMask = 0x1F;
constexpr BYTE kPaperCustom = 15;
// Model format types: a slip or rectangle repeat, and a tack seal, whose
// body repeats over the page.
constexpr int kModelSlipFormat = 2;
constexpr int kModelSealFormat = 4;
// The name a tack seal's first partition reads under: the engine takes a
// form whose first group bears it for a label form.
constexpr const char* kSealGroupName = "TAC";
// Numeric edit attributes that print a number as a date or a time: such
// a value carries no sign.
constexpr WORD kEditDate = 0x0002 | 0x0004;
constexpr WORD kEditTime = 0x0400;
// The engine's media kind of an embedded bitmap, written before its name.
constexpr BYTE kMediaBitmap = 'B';
// Bytes the engine sizes its tables by: one item, one group.
constexpr uint32_t kItemAreaBytes = 64;
constexpr uint32_t kGroupAreaBytes = 6;

// The longest head of name that fits the field, never half a double-byte
// character.
void CopyName(char* field, size_t size, const std::string& name) {
    const size_t n = plat::sjis::CutLength(name, size - 1);
    std::memcpy(field, name.data(), n);
    field[n] = '\0';
}

void CopyName(char* field, size_t size, const CString& name) {
    CopyName(field, size, std::string(static_cast<const char*>(name)));
}

uint16_t Clamp16(long v) { return static_cast<uint16_t>(v < 0 ? 0 : (v > 0xFFFF ? 0xFFFF : v)); }

// A partition's spacing byte: the lines in the low 7 bits; after it, bit 7
// asks for a new page (a new block is a new page here). A new page before
// a partition has no bit of its own: the engine takes it from the
// partition before.
constexpr BYTE kSpacingBreak = 0x80;
constexpr BYTE kSpacingLines = 0x7F;

BYTE SpacingByte(unsigned int control, unsigned int lines, bool after) {
    if (control == GRPCTRL_LINES) return static_cast<BYTE>(lines > kSpacingLines ? kSpacingLines : lines);
    return after ? kSpacingBreak : 0;
}

// Whether item is record or lies below it.
bool IsWithin(CMedItem* item, CMedItem* record) {
    for (CMedItem* p = item; p; p = p->GetParent())
        if (p == record) return true;
    return false;
}

struct GroupEntry {
    FRGROUP group{};
    std::vector<std::string> members;
};

class ModelSource : public FormSource {
public:
    // FR_OK, or a negative code.
    int Load(const std::string& path);

    void Header(FRHEADER* header) override { *header = m_header; }
    int NextItem(FRITEM* item) override {
        if (m_nextItem >= m_items.size()) return FR_NOMORE;
        *item = m_items[m_nextItem++];
        return FR_DELIVERED;
    }
    int NextGroup(FRGROUP* group) override {
        if (m_nextGroup >= m_groups.size()) return FR_NOMORE;
        m_member = 0;
        *group = m_groups[m_nextGroup++].group;
        return FR_DELIVERED;
    }
    int NextMember(char* shortName) override {
        if (m_nextGroup == 0) return FR_ERR_ORDER;
        const std::vector<std::string>& members = m_groups[m_nextGroup - 1].members;
        if (m_member >= members.size()) return FR_NOMORE;
        std::strncpy(shortName, members[m_member++].c_str(), FR_SHORT - 1);
        return FR_DELIVERED;
    }

private:
    void FillHeader(uint32_t fileSize, size_t prefix);
    uint16_t BodyLines();
    FRITEM ItemRecord(CMedItem* item, BYTE type, BYTE subType);
    void UniqueShort(FRITEM& f) const;
    void AddItem(CMedItem* item);
    void MarkBodyEnd();
    void AddBarOptions();
    void AddShares();
    void AddGroups();

    CManageMedItm m_mng;
    std::vector<slotlayout::FormSlot> m_slots;
    FRHEADER m_header{};
    std::vector<FRITEM> m_items;
    std::vector<CMedItem*> m_delivered;
    std::vector<GroupEntry> m_groups;
    size_t m_nextItem = 0;
    size_t m_nextGroup = 0;
    size_t m_member = 0;
};

int ModelSource::Load(const std::string& path) {
    struct stat st {};
    const std::string native = plat::ToNativePath(path);
    if (stat(native.c_str(), &st) != 0) return FR_ERR_NOTFOUND;
    if (!S_ISREG(st.st_mode)) return FR_ERR_READ;
    m_mng.SetDspMessageFlag(0);
    CGrid grid;
    unsigned char textFlag = 0;
    CString text;
    CTypedPtrList<CPtrList, COvdItemGraph*> lines;
    const int loaded = m_mng.LoadFile(path.c_str(), grid, textFlag, text, lines, 0);
    while (!lines.IsEmpty()) delete lines.RemoveHead();
    if (loaded != 1) return FR_ERR_FORMAT;
    const size_t recordLength = m_mng.GetMedConst()->Word(MEDCONST_RECLEN);
    if (!slotlayout::FormSlots(m_mng, recordLength, m_slots)) return FR_ERR_DAMAGED;

    CMedItemList& items = m_mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        // Members of a record follow their record, wherever the list has them.
        if (item->GetParent() == nullptr) AddItem(item);
    }
    MarkBodyEnd();
    AddBarOptions();
    AddShares();
    AddGroups();
    FillHeader(static_cast<uint32_t>(st.st_size), m_slots.empty() ? 0 : m_slots.front().place.prefix);
    return FR_OK;
}

void ModelSource::FillHeader(uint32_t fileSize, size_t prefix) {
    const tagmedConst& c = *m_mng.GetMedConst();
    FRHEADER& h = m_header;
    h.lFileSize = fileSize;
    h.lItemArea = static_cast<uint32_t>(2 + kItemAreaBytes * m_items.size());
    h.lGroupArea = static_cast<uint32_t>(2 + kGroupAreaBytes * m_groups.size());
    const BYTE level = c.Byte(MEDCONST_LEVEL);
    h.sVersion = level;
    h.cCurrent = (level & kCurrentLevelBit) ? 1 : 0;
    // A form with partitions is a grouped one: its first group names what
    // it is (the loader names a card's "PAGE" and a slip's "COLUMN"; a tack
    // seal's is delivered as "TAC"). Without partitions a slip or a seal is
    // a column form, anything else a card.
    const int formatType = m_mng.GetFormatType();
    if (!m_groups.empty()) h.cFormat = 0x20;
    else h.cFormat = formatType == kModelSlipFormat || formatType == kModelSealFormat ? 0x40 : 0x00;
    h.sLinePitch = c.Word(MEDCONST_LINEPITCH);
    h.sBodyLines = BodyLines();
    h.sBodyLinesExt = h.sBodyLines;
    h.sPageLength = c.Word(MEDCONST_RECLEN);
    // The page's depth, like the partitions' places and heights, in the
    // unit of the line pitch: the summary writer adds pitches to them.
    const uint16_t height = c.Word(MEDCONST_MEDHEIGHT);
    h.sPageDepth = height;
    h.cPaperCode = c.Byte(MEDCONST_PAPERSIZE) & kPaperCodeMask;
    if (h.cPaperCode == kPaperCustom) {
        h.sPaperWidth = c.Word(MEDCONST_MEDWIDTH);
        h.sPaperHeight = height;
    }
    h.cPrefix = prefix ? 1 : 0;
    h.cLongPrefix = prefix == 5 ? 1 : 0;
}

// The lines of the repeating body: the repeat count of the record the
// engine takes for the body (the body record, or in a grouped form any
// repeated record). A tack seal's repeats are the labels of one row, read
// in one go, so its page holds a single body line.
uint16_t ModelSource::BodyLines() {
    if (m_mng.GetFormatType() == kModelSealFormat) return 1;
    for (const FRITEM& f : m_items)
        if (f.cType == FR_TYPE_RECORD && f.sRepeat > 1 && (f.cBody || !m_groups.empty())) return f.sRepeat;
    return 1;
}

FRITEM ModelSource::ItemRecord(CMedItem* item, BYTE type, BYTE subType) {
    FRITEM f{};
    f.cType = type;
    f.cSubType = subType;
    CopyName(f.caName, FR_NAME, item->GetItemName());
    CopyName(f.caShort, FR_SHORT, item->GetItemName());
    f.sLayoutLength = Clamp16(item->GetLength());
    for (const slotlayout::FormSlot& s : m_slots)
        if (s.item == item) {
            f.sDataLength = Clamp16(static_cast<long>(s.place.length));
            f.sOffset = Clamp16(static_cast<long>(s.place.offset));
        }
    if (item->GetRepflag()) f.sRepeat = item->GetRepcnt();
    if (auto* fmt = dynamic_cast<CItemFormat*>(item)) {
        f.sPlaces = fmt->GetUnder0();
        // A number edited as a date or a time prints without a sign; one
        // edited as a date is the form's date item as well.
        if (type == FR_TYPE_NUMERIC) {
            f.cEdit = static_cast<BYTE>((fmt->GetEdatr() & (kEditDate | kEditTime)) ? 1 : 0);
            if (fmt->GetEdatr() & kEditDate) f.cAttr |= FR_ATTR_DATE;
        }
    }
    if (auto* bar = dynamic_cast<CMedItemBar*>(item)) f.cBarKind = bar->GetBc();
    if (type == FR_TYPE_CONTROL) f.cControl = kMediaBitmap;
    // A print group shows a value once for a run of equal values, and its
    // text, if any, in place of the repeats.
    if (auto* text = dynamic_cast<CMedItemText*>(item); text && text->IsPrintGrp()) {
        f.cGroupInd = 1;
        CopyName(f.caRepText, FR_REPTEXT, text->GetPrintGrpStr());
    }
    // The item extension exists from the header version that brought it.
    if (m_mng.GetMedConst()->Byte(MEDCONST_LEVEL) >= FR_VERSION_EXT) {
        f.cHasExt = 1;
        f.sExtPlaces = f.sPlaces;
    }
    return f;
}

// The engine finds partition members and bar-code sources by short name:
// two items whose names begin alike get their heads told apart by a
// number at the end.
void ModelSource::UniqueShort(FRITEM& f) const {
    auto taken = [this](const char* name) {
        for (const FRITEM& other : m_items)
            if (std::strcmp(other.caShort, name) == 0) return true;
        return false;
    };
    const std::string head = f.caShort;
    for (int n = 1; taken(f.caShort) && n < 100000; ++n) {
        const std::string number = std::to_string(n);
        CopyName(f.caShort, FR_SHORT, head.substr(0, plat::sjis::CutLength(head, FR_SHORT - 1 - number.size())) + number);
    }
}

void ModelSource::AddItem(CMedItem* item) {
    BYTE type = FR_TYPE_NONE;
    BYTE subType = 0;
    if (!TypeOfKind(item->GetKind(), &type, &subType) || type == FR_TYPE_NONE) return;
    FRITEM f = ItemRecord(item, type, subType);
    UniqueShort(f);
    std::vector<CMedItem*> members;
    if (type == FR_TYPE_RECORD) {
        if (auto* rec = dynamic_cast<CMedItemRec*>(item)) f.cBody = rec->IsBody() ? 1 : 0;
        CMedItemList& items = m_mng.GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* m = items.GetNext(pos);
            if (m->GetParent() == item) members.push_back(m);
        }
        f.sMembers = Clamp16(static_cast<long>(members.size()));
    }
    m_items.push_back(f);
    m_delivered.push_back(item);
    for (CMedItem* m : members) AddItem(m);
}

// The first item after the body record and its members ends the body: the
// engine takes every item from the body record on for a body item until
// one is marked.
void ModelSource::MarkBodyEnd() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const FRITEM& f = m_items[i];
        const bool body = f.cType == FR_TYPE_RECORD && (f.cBody || (!m_groups.empty() && f.sRepeat > 1));
        if (!body) continue;
        CMedItem* record = m_delivered[i];
        size_t next = i + 1;
        while (next < m_items.size() && IsWithin(m_delivered[next], record)) ++next;
        if (next < m_items.size()) m_items[next].cBodyEnd = 1;
        return;
    }
}

// A bar code with an add-on names the item that holds the add-on's digits
// (the add-on record's first data member, else the record itself). The
// option's 32-bit value carries the bar code's option bits and print
// direction, its 16-bit value the add-on's length.
void ModelSource::AddBarOptions() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        auto* bar = dynamic_cast<CMedItemBar*>(m_delivered[i]);
        CMedItemRec* addon = bar && bar->IsAddon() ? bar->GetAddonItem() : nullptr;
        if (!addon) continue;
        const char* record = nullptr;
        const char* member = nullptr;
        uint16_t length = 0;
        for (size_t k = 0; k < m_items.size(); ++k) {
            if (m_delivered[k] == addon) record = m_items[k].caShort;
            if (m_delivered[k]->GetParent() == addon && m_items[k].cType != FR_TYPE_RECORD) {
                if (!member) member = m_items[k].caShort;
                length = static_cast<uint16_t>(length + m_items[k].sDataLength);
            }
        }
        FRITEM& f = m_items[i];
        f.cHasBarOption = 1;
        // Both values little-endian, as every value of the form.
        f.baBarOption[0] = bar->GetBcinf();
        f.baBarOption[1] = bar->GetBcdir();
        f.baBarOption[4] = static_cast<BYTE>(length & 0xFF);
        f.baBarOption[5] = static_cast<BYTE>(length >> 8);
        if (const char* source = member ? member : record) CopyName(f.caBarSource, FR_SHORT, std::string(source));
    }
}

// The placements of a shared item: each copy names its origin (the one
// whose field they all write into), the origin its first copy. The short
// names are told apart already, so the engine finds the other side by them.
void ModelSource::AddShares() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        CMedItem* item = m_delivered[i];
        if (!item->GetShareItem()) continue;
        const bool origin = item->GetShareOrg() != 0;
        m_items[i].cShare = origin ? FR_SHARE_ORIGIN : FR_SHARE_COPY;
        for (size_t k = 0; k < m_items.size(); ++k) {
            CMedItem* other = m_delivered[k];
            if (k == i || !other->GetShareItem() || other->GetItemName() != item->GetItemName()) continue;
            // An origin's partner is the first copy; a copy's the origin.
            if ((origin && other->GetShareOrg()) || (!origin && !other->GetShareOrg())) continue;
            CopyName(m_items[i].caSharePartner, FR_SHORT, std::string(m_items[k].caShort));
            break;
        }
    }
}

void ModelSource::AddGroups() {
    const int formatType = m_mng.GetFormatType();
    CMedGroupList& groups = m_mng.GetGroupList();
    for (POSITION gp = groups.GetHeadPosition(); gp;) {
        CMedGroup* g = groups.GetNext(gp);
        GroupEntry e;
        std::string name = static_cast<const char*>(g->GetName());
        if (m_groups.empty() && formatType == kModelSealFormat && name != "LABEL") name = kSealGroupName;
        CopyName(e.group.caName, FR_NAME, name);
        CopyName(e.group.caShort, FR_SHORT, name);
        // Place and height in the unit of the form's line pitch; a fixed
        // partition stands at its place (bit 7 before), a relative one
        // follows the one before it.
        const bool fixed = g->GetKind() == 0;
        e.group.sStart = fixed ? g->GetPosInPage() : 0;
        e.group.sHeight = Clamp16(static_cast<long>(g->GetHeight()));
        e.group.cBefore = SpacingByte(g->GetBeforControl(), g->GetBeforPrint(), false);
        if (fixed) e.group.cBefore |= kSpacingBreak;
        e.group.cAfter = SpacingByte(g->GetAfterControl(), g->GetAfterPrint(), true);
        CMedItemList& members = g->GetItemList();
        for (POSITION pos = members.GetHeadPosition(); pos;) {
            CMedItem* item = members.GetNext(pos);
            for (size_t i = 0; i < m_delivered.size(); ++i)
                if (m_delivered[i] == item) e.members.emplace_back(m_items[i].caShort);
        }
        m_groups.push_back(std::move(e));
    }
}

class ModelProvider : public FormProvider {
public:
    int Open(const char* path, std::unique_ptr<FormSource>* source) override {
        auto s = std::make_unique<ModelSource>();
        const int rc = s->Load(path);
        if (rc < 0) return rc;
        *source = std::move(s);
        return FR_OK;
    }
};

ModelProvider g_modelProvider;

// The library opens real forms as soon as it is loaded; a test that brings
// forms of its own registers its provider in place of this one.
const bool g_registered = [] {
    if (!GetFormProvider()) SetFormProvider(&g_modelProvider);
    return true;
}();

}  // namespace
}  // namespace qivmedia
