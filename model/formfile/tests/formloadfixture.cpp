/*
 * Builds a form definition in memory, has the converter write it to a file, and reads that file
 * back into a manager. The record builders append bytes to numbered slots and return offsets or
 * entry pairs, and later records embed those, so an item has to exist before the partition that
 * lists it. Long names and radio groups bypass the even-offset append and pack their own layouts.
 * Fonts are collected apart and become a slot when the area is written. The helpers at the end
 * load a file and let a test look at the resulting items.
 */
#include "formloadfixture.h"

#include <algorithm>

#include "grid.h"
#include "meditem.h"
#include "medbarcode.h"
#include "ovditem.h"
#include "ovdline.h"

namespace formloadtest {

namespace {

// The field is six bytes, blank-padded and without a terminator: "ID" becomes ID and four blanks,
// and a longer text is cut after six characters.
void CodeField(char* field, const char* text) {
    std::memset(field, ' ', 6);
    std::memcpy(field, text, std::min<size_t>(std::strlen(text), 6));
}

}  // namespace

// Halving drops the lowest bit, so the offset must be even. Offset 10 gives 5, or 0x8005 when
// flagged; from 0x10000 on, the half would run into the flag bit.
WORD Half(size_t offset, bool flagged) {
    return static_cast<WORD>((offset / 2) | (flagged ? 0x8000 : 0));
}

// Slot 0 gets its 1024 zero bytes first, because Const() is a view into them and the settings that
// follow write through it.
Area::Area(BYTE level, int width, int height) : m_level(level) {
    m_slots[0].assign(1024, 0);
    tagmedConst& c = Const();
    c.SetByte(MEDCONST_LEVEL, level);
    c.SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(height));
    c.SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(width));
    c.SetByte(MEDCONST_FLAG28, MEDC28_REQUIRED);
    c.SetByte(33, 0x01);
    c.SetByte(MEDCONST_FLAG36, MEDC36_FINE);
    c.SetByte(56, 0x20);
    c.SetByte(MEDCONST_FLAG71, 0x01);
    c.SetByte(158, 0xC0);
    c.SetByte(912, 1);
}

// The reference points into the slot's vector, so resizing or dropping slot 0 leaves it dangling.
tagmedConst& Area::Const() { return *reinterpret_cast<tagmedConst*>(m_slots[0].data()); }

// The padding byte goes in front of the new record, not behind it: a slot of 5 bytes is padded to
// 6 and the record starts at 6. A slot that does not exist yet is created empty by the map.
size_t Area::Put(int slot, const void* bytes, size_t size) {
    std::vector<BYTE>& s = m_slots[slot];
    if (s.size() % 2) s.push_back(0);
    const size_t at = s.size();
    const auto* p = static_cast<const BYTE*>(bytes);
    s.insert(s.end(), p, p + size);
    return at;
}

// Overwrites in place, low byte first, and grows a short slot with zeros. Tests use it to spoil
// one link of a finished form.
void Area::SetWord(int slot, size_t at, WORD value) {
    std::vector<BYTE>& s = m_slots[slot];
    if (s.size() < at + 2) s.resize(at + 2, 0);
    s[at] = static_cast<BYTE>(value & 0xFF);
    s[at + 1] = static_cast<BYTE>(value >> 8);
}

// Returns the plain byte offset of the index entry, while the link stored inside the entry is
// halved and flagged.
size_t Area::Code(const char* code, size_t basicAt) {
    medItemIdx entry{};
    CodeField(entry.szCode, code);
    entry.wRecord = Half(basicAt, true);
    return Put(smd::kSlotItemIdx, entry);
}

size_t Area::Partition(const char* name, const std::vector<std::pair<WORD, WORD>>& items, BYTE content,
                       BYTE partKind) {
    std::vector<BYTE> block(smd::kGrpRecHead, 0);
    // Two items give 38, stored as 0x26 0x00. The length is split over two bytes because a
    // partition of 2000 items needs 8030.
    const size_t length = 30 + 4 * items.size();
    block[0] = static_cast<BYTE>(length & 0xFF);
    block[1] = static_cast<BYTE>(length >> 8);
    block[2] = content;
    block[3] = MEDGRP_FINE;
    block[10] = 0xA0;  // height 800 x2
    block[11] = 0x0F;
    block[24] = partKind;
    for (auto [e0, e1] : items) {
        for (WORD w : {e0, e1}) {
            block.push_back(static_cast<BYTE>(w & 0xFF));
            block.push_back(static_cast<BYTE>(w >> 8));
        }
    }
    block.push_back(0xFF);
    block.push_back(0xFF);
    // The block goes in before its index entry, which has to carry the block's half offset.
    const size_t at = Put(smd::kSlotGrpRec, block.data(), block.size());
    medGrpIdx idx{};
    std::memset(idx.szName, ' ', 6);
    std::memcpy(idx.szName, name, std::min<size_t>(std::strlen(name), 6));
    idx.wGroupRec = Half(at);
    Put(smd::kSlotGrpIdx, idx);
    return at;
}

// Works from the far end of the chain: letter record, basic record, index entry, since each holds
// the offset of the one before. The letter link is a plain byte offset, the link to the basic
// record a half offset, and the basic record takes y before x.
std::pair<WORD, WORD> Area::Item(const char* code, BYTE type, WORD x, WORD y, WORD width, WORD length,
                                 WORD extLink, BYTE font) {
    medoutLetinf letter{};
    letter.bSize = sizeof letter;
    letter.bType = type;
    letter.bRes15 = font;
    letter.wFontSize = 100;
    const size_t letterAt = Put(smd::kSlotLetter, letter);
    const tagmedBasic basic{static_cast<WORD>(letterAt), extLink, y, x, width, length, 0, 0};
    const size_t basicAt = Put(smd::kSlotBasic, basic);
    return {static_cast<WORD>(Code(code, basicAt)), Half(basicAt)};
}

// The text is stored without a terminator; its length travels in the basic record, 5 for "Title".
std::pair<WORD, WORD> Area::Literal(const char* code, const char* text, WORD x, WORD y) {
    const size_t textAt = Put(smd::kSlotItemExt, text, std::strlen(text));
    return Item(code, 0x42, x, y, 400, static_cast<WORD>(std::strlen(text)), Half(textAt));
}

// The item reaches its input attributes over two flagged links: basic record to layout record, and
// from byte 19 of that record's rest to the attributes.
std::pair<WORD, WORD> Area::Choice(const char* code, BYTE inputKind, WORD group, WORD x, WORD y) {
    tagEdInAttr attr{};
    attr.bSize = sizeof attr;
    attr.bEntryKind = inputKind;
    attr.wInitSelect = group;
    const size_t attrAt = Put(smd::kSlotInAttr, attr);
    tagmedfix12 fix{};
    fix.bSize = sizeof fix;
    const WORD ref = Half(attrAt, true);
    std::memcpy(fix.abRest + 19, &ref, 2);
    const size_t fixAt = Put(smd::kSlotLayout, fix);
    return Item(code, 0x04, x, y, 0, 4, Half(fixAt, true));
}

// The extension link is unflagged here, unlike the layout link of Choice. The add-on value is
// stored as given, so the caller passes a byte offset.
std::pair<WORD, WORD> Area::Bar(const char* code, BYTE kind, WORD x, WORD y, BYTE bcinf, WORD addon) {
    tagMEDAREABAREXT area{};
    area.bSize = sizeof area;
    area.bBc = kind;
    area.wHeight = 400;
    area.wWidth = 800;
    area.bBcinf = bcinf;
    area.wAddon = addon;
    const size_t areaAt = Put(smd::kSlotItemExt, area);
    return Item(code, 0x0E, x, y, 800, 8, Half(areaAt));
}

void Area::Record(const char* code, BYTE rectype, BYTE level, WORD repcnt, BYTE extype) {
    medRecTbl r{};
    r.bSize = sizeof r;
    r.bLevel = level;
    r.bRectype = rectype;
    r.wRepcnt = repcnt;
    r.bExtype = extype;
    // Data records of defined items carry the defined-item control flag.
    if ((rectype & 0xF0) == 0) r.bCtlflag = 0x40;
    // Without a repeat count the height and limit stay zero; with one, the limit equals the count.
    if (repcnt != 0) {
        r.wReph = 200;
        r.wReplim = repcnt;
    }
    if (code != nullptr) CodeField(reinterpret_cast<char*>(r.abZero), code);
    Put(smd::kSlotRecTbl, r);
}

// An entry is ten bytes of head, with the code, two blanks and the name length in the last byte,
// then the bare name. Entries are not padded to even offsets. The total leaves out the pool head:
// "Amount" adds 16, "Row" 13, together 29.
void Area::LongName(const char* code, const char* name) {
    std::vector<BYTE>& pool = m_slots[smd::kSlotNamePool];
    if (pool.empty()) {
        pool.assign(smd::kNamePoolHead, 0);
        pool[8] = smd::kNamePoolHead;
    }
    char entry[10] = {};
    CodeField(entry, code);
    entry[6] = entry[7] = ' ';
    entry[9] = static_cast<char>(std::strlen(name));
    pool.insert(pool.end(), entry, entry + 10);
    pool.insert(pool.end(), name, name + std::strlen(name));
    const WORD total = static_cast<WORD>(pool.size() - smd::kNamePoolHead);
    pool[10] = static_cast<BYTE>(total & 0xFF);
    pool[11] = static_cast<BYTE>(total >> 8);
}

void Area::Font(BYTE number, const char* name) { m_fonts.emplace_back(number, name); }

void Area::RadioGroup(WORD group, const char* name, BYTE flags) {
    std::vector<BYTE>& s = m_slots[smd::kSlotRadio];
    if (s.empty()) s.assign(smd::kRadioHead, 0);
    const size_t n = std::strlen(name);
    // Rounds up to a multiple of four and leaves room for at least one zero: 7 characters take 8
    // bytes, 8 take 12.
    const WORD size = static_cast<WORD>(n + 4 - n % 4);
    medRadioEntry e{group, size, flags, {}};
    const auto* p = reinterpret_cast<const BYTE*>(&e);
    s.insert(s.end(), p, p + sizeof e);
    std::vector<BYTE> field(size, 0);
    std::memcpy(field.data(), name, n);
    s.insert(s.end(), field.begin(), field.end());
}

// The font slot is rebuilt here from the collected fonts; with none collected, a slot filled by
// hand stays as it is. Two fonts give a head of 12 bytes, so the first name starts at 12 and its
// offset goes into bytes 6 and 7.
bool Area::Write(const std::string& path) {
    if (!m_fonts.empty()) {
        std::vector<BYTE>& s = m_slots[smd::kSlotFont];
        const size_t head = 4 + 4 * m_fonts.size();
        s.assign(head, 0);
        s[0] = static_cast<BYTE>(head & 0xFF);
        s[1] = static_cast<BYTE>(head >> 8);
        for (size_t i = 0; i < m_fonts.size(); ++i) {
            const size_t at = s.size();
            s[4 + 4 * i] = m_fonts[i].first;
            s[6 + 4 * i] = static_cast<BYTE>(at & 0xFF);
            s[7 + 4 * i] = static_cast<BYTE>(at >> 8);
            s.insert(s.end(), m_fonts[i].second.begin(), m_fonts[i].second.end());
            s.push_back(0);
        }
    }
    CSmdConverter writer(0);
    tagICNVWK* table = writer.GetWriteTable();
    // The table points straight into the vectors, so no slot may change before WriteMain returns.
    for (auto& [n, bytes] : m_slots) table[n] = {bytes.data(), static_cast<WORD>(bytes.size()), 1};
    writer.GetOutMedPB().bLevel = m_level;
    return writer.WriteMain(path.c_str()) == 0;
}

// Grid, flag and text are thrown away; a test that checks them calls LoadFile itself.
int Load(CManageMedItm& mng, const std::string& path, int readSideFile) {
    CGrid grid;
    unsigned char flag = 0;
    CString text;
    CTypedPtrList<CPtrList, COvdItemGraph*> lines;
    const int result = mng.LoadFile(path.c_str(), grid, flag, text, lines, readSideFile);
    while (!lines.IsEmpty()) delete lines.RemoveHead();
    return result;
}

std::vector<int> Kinds(CManageMedItm& mng) {
    std::vector<int> kinds;
    CMedItemList& items = mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) kinds.push_back(items.GetNext(pos)->GetKind());
    return kinds;
}

// Items without a long name are found under their code with a bracket in front, such as [ANK001.
CMedItem* Find(CManageMedItm& mng, const char* name) { return mng.SearchItem(name, 1); }

}  // namespace formloadtest
