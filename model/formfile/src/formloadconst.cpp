// CFormLoad: checked access to the work area, and the form-wide part of the
// current-level load: units and page size, format type, grid, fonts, the
// lookups built once per load, block layout, colours, the text record and the
// bar-code settings.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cmnmessage.h"
#include "cmnname.h"
#include "formload.h"
#include "ltrrepdata.h"
#include "medtext.h"
#include "plat/profile.h"

namespace {

// The string ends at the first zero byte. Entries and searches in the lookup maps must go through
// the same conversion, or equal codes would not meet.
std::string Key(const CString& text) { return std::string(static_cast<LPCSTR>(text)); }

}  // namespace

// The table must hold at least CNVWK_READ_SLOTS entries. The settings below are read from the
// constants once, so the constants have to be in place before the loader is built; LoadFile copies
// them first.
CFormLoad::CFormLoad(CManageMedItm& mng, const tagICNVWK* table, BYTE level)
    : m_mng(mng), m_level(level) {
    for (int n = 0; n < CNVWK_READ_SLOTS; ++n) m_slot[n] = CSmdSlot(table[n]);
    const tagmedConst& c = Const();
    m_ownSlots = (c.Byte(33) & 0x01) != 0;
    m_convertPos = (c.Byte(56) & 0x20) == 0;
    m_pitch = c.Byte(MEDCONST_PITCH90) ? 180 : 240;
}

bool CFormLoad::IsFine() const { return CMedConst::IsFineUnitLevel(m_level) != 0; }

// --- checked access ------------------------------------------------------------------------

BYTE CFormLoad::Byte(int slot, size_t offset) const {
    // Callers need no test of their own: a refused offset throws, and RunLoader in LoadFile turns
    // that into FORMLOAD_ERR_DAMAGED. Calls must therefore stay inside a loader run.
    BYTE value = 0;
    if (!m_slot[slot].GetByte(offset, value)) throw CFormLoadDamage{};
    return value;
}

WORD CFormLoad::Word(int slot, size_t offset) const {
    WORD value = 0;
    if (!m_slot[slot].GetWord(offset, value)) throw CFormLoadDamage{};
    return value;
}

void CFormLoad::Read(int slot, size_t offset, void* record, size_t size) const {
    // The whole range is checked before anything is copied, so a record that runs past the slot
    // leaves the target untouched.
    const BYTE* p = m_slot[slot].At(offset, size);
    if (p == nullptr) throw CFormLoadDamage{};
    std::memcpy(record, p, size);
}

// The top bit of a link is a flag and not part of the offset. With own slots the rest counts in
// words: 0x8010 gives 0x20, otherwise 0x10.
size_t CFormLoad::LinkOffset(WORD link) const {
    const size_t low = link & 0x7FFF;
    return m_ownSlots ? low * 2 : low;
}

CString CFormLoad::Text(int slot, size_t offset, size_t maxLen) const {
    CString text;
    if (!m_slot[slot].GetText(offset, maxLen, text)) throw CFormLoadDamage{};
    return text;
}

CString CFormLoad::Trimmed(CString text) {
    MyTrim(MYTRIM_RIGHT, text);
    return text;
}

CString CFormLoad::Code(int slot, size_t offset) const {
    // Six bytes are read into seven, so the last zero ends a code that fills the whole field.
    char code[7] = {};
    Read(slot, offset, code, 6);
    return Trimmed(CString(code));
}

// The record's first byte is its own size. Only an exact match reads the long form; any other
// value reads the short one, and the fields beyond it stay zero.
medoutMixlet CFormLoad::Letter(int slot, size_t offset) const {
    medoutMixlet letter{};
    const BYTE size = Byte(slot, offset);
    Read(slot, offset, &letter, size == sizeof(medoutMixlet) ? sizeof(medoutMixlet) : sizeof(medoutLetinf));
    return letter;
}

// Needs LongNames to have run. A code without a long name is shown as itself behind a bracket, so
// "AB" becomes "[AB".
CString CFormLoad::ItemName(const CString& code) const {
    auto found = m_longNames.find(Key(code));
    return found != m_longNames.end() ? found->second : CString("[") + code;
}

bool CFormLoad::HasLongName(const CString& code) const { return m_longNames.count(Key(code)) != 0; }

// --- units and page ----------------------------------------------------------------------------

int CFormLoad::PageAndUnits() {
    // The sizes are rewritten in place in the constants, so a second run on the same record would
    // scale them again.
    tagmedConst& c = Const();
    int width = static_cast<int16_t>(c.Word(MEDCONST_MEDWIDTH));
    int height = static_cast<int16_t>(c.Word(MEDCONST_MEDHEIGHT));
    if (IsFine()) {
        width /= 2;
        height /= 2;
    } else {
        // Older sizes count columns and lines: 80 columns become 80 * 144 / 2 = 5760, and 66 lines
        // at pitch 240 become 7920.
        width = width * 144 / 2;
        height = height * m_pitch / 2;
        c.SetWord(MEDCONST_LINEPITCH, static_cast<uint16_t>(m_pitch));
    }
    c.SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(width));
    c.SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(height));
    // The full int is tested as well as its 16-bit form, because the stored word can wrap: 1000
    // columns give 72000, which would be stored as a harmless-looking 6464.
    if (static_cast<int16_t>(width) > FORMLOAD_PAGE_MAX || static_cast<int16_t>(height) > FORMLOAD_PAGE_MAX ||
        width > FORMLOAD_PAGE_MAX || height > FORMLOAD_PAGE_MAX) {
        frMessageBox(118, 0);
        return FORMLOAD_ERR_PAGE;
    }
    // These words are halved at every level, unlike the page size, whose scaling depends on the
    // level.
    for (int at : {256, 108, 110, 386, 384, 98, 152, 154, 388, 390, 392, 394})
        c.SetWord(at, static_cast<uint16_t>(c.Word(at) >> 1));
    return 0;
}

void CFormLoad::FormatType() {
    const tagmedConst& c = Const();
    if (!IsFine()) {
        // Older levels know only this one case; without the bit the manager keeps the format type
        // it has.
        if (c.Byte(MEDCONST_FLAG36) & 0x80) m_mng.SetFormatType(5);
        return;
    }
    // Byte 912 decides unless it is 0, then byte 258 does. A 3 in either byte sets type 3 first
    // and type 2 last; the density differs, 0 from byte 912 and 1 from byte 258.
    const int kind = c.Byte(912);
    switch (kind) {
    case 3:
        m_mng.SetFormatType(3);
        m_mng.SetDenType(0);
        m_mng.SetFormatType(2);
        break;
    case 2:
        m_mng.SetFormatType(2);
        m_mng.SetDenType(1);
        break;
    case 1: m_mng.SetFormatType(1); break;
    case 0:
        if (c.Byte(258) == 3) {
            m_mng.SetFormatType(3);
            m_mng.SetFormatType(2);
            m_mng.SetDenType(1);
        } else {
            m_mng.SetFormatType(c.Byte(258));
        }
        break;
    default: m_mng.SetFormatType(kind); break;
    }
}

void CFormLoad::Grid(CGrid& grid) {
    const tagmedConst& c = Const();
    // Without this bit the grid keeps the settings it came with; the cursor setting below is taken
    // either way.
    if (c.Byte(33) & 0x02) {
        grid.SetUnit(c.Byte(896) & 0x0F);
        const BYTE flags = c.Byte(897);
        grid.m_display = (flags & 0x80) ? 1 : 0;
        grid.m_force = (flags & 0x40) ? 1 : 0;
        grid.SetEmphasis((flags & 0x20) ? 1 : 0);
        grid.SetColor(ColorCodeToIndex(c.Byte(898)));
        grid.SetLine(c.Byte(899));
        grid.SetSpace(c.Byte(906), c.Byte(904));
        // Bytes 905 and 907 change meaning with the unit: expansion units for inch and centimetre,
        // a forced interval for fixed. The unit must be set before this point.
        const int unit = grid.GetUnit();
        if (unit == GRIDUNIT_INCH || unit == GRIDUNIT_CM) {
            grid.SetExpUnit(c.Byte(907), c.Byte(905));
        } else if (unit == GRIDUNIT_FIXED) {
            grid.SetForceInterval(c.Byte(907), c.Byte(905));
        }
        grid.SetEmphasisInterval(c.Byte(909), c.Byte(910));
    }
    m_mng.SetCursorSet(c.Byte(911));
}

// --- lookups ---------------------------------------------------------------------------------

void CFormLoad::Fonts() {
    // At this level the names come from the user's profile, under the keys "000" to "255", and the
    // font slot is not looked at.
    if (m_level == 14) {
        CWinApp* app = AfxGetApp();
        for (int i = 0; i < 256; ++i) {
            char entry[8];
            std::snprintf(entry, sizeof entry, "%03d", i);
            m_fonts[i] = app != nullptr ? app->GetProfileString("Options\\Font No\\Printer", entry, "Courier New")
                                        : CString("Courier New");
        }
        return;
    }
    if (!Has(smd::kSlotFont)) return;
    const int slot = smd::kSlotFont;
    const WORD head = Word(slot, 0);
    // The head word is the table length including its own 4 bytes: 24 gives 5 entries, and
    // anything below 4 gives none.
    const size_t entries = std::min<size_t>(head >= 4 ? (head - 4u) / 4u : 0u, 256);
    for (size_t i = 0; i < entries; ++i) {
        const size_t at = 4 + 4 * i;
        const BYTE number = Byte(slot, at);
        // The number is a byte, so it cannot leave the 256 names; a repeated number keeps the last
        // name.
        m_fonts[number] = Text(slot, Word(slot, at + 2), 255);
    }
}

void CFormLoad::LongNames() {
    const int slot = smd::kSlotNamePool;
    if (!Has(slot)) return;
    const WORD first = Word(slot, 8);
    if (first == 0) return;
    size_t at = first;
    // Signed, because the last entry may overshoot the pool length; the count then turns negative
    // and the loop ends.
    long left = Word(slot, 10);
    const BYTE format = Const().Byte(158) & 0xC0;
    while (left > 0) {
        char code[9] = {};
        Read(slot, at, code, 8);
        const CString key = Trimmed(CString(code));
        CString name;
        size_t step;
        // In this format entries vary in length: a length byte of 5 makes a step of 15. The step
        // is at least 10 even for an empty name, so the loop moves on.
        if (format == 0xC0) {
            const BYTE length = Byte(slot, at + 9);
            std::string bytes(length, '\0');
            Read(slot, at + 10, bytes.data(), length);
            name = bytes.c_str();
            step = 10u + length;
        } else {
            char field[17] = {};
            Read(slot, at + 8, field, 16);
            // The oldest pools pad names with full-width blanks.
            if (format == 0) {
                // Turning the pairs into plain blanks lets Trimmed cut them off. The first pair is
                // left as it is.
                for (int p = 2; p <= 14; p += 2) {
                    if (static_cast<BYTE>(field[p]) == 0x81 && static_cast<BYTE>(field[p + 1]) == 0x40)
                        field[p] = field[p + 1] = ' ';
                }
            }
            name = field;
            step = 24;
        }
        m_longNames[Key(key)] = Trimmed(name);
        at += step;
        left -= static_cast<long>(step);
    }
}

// The map holds pointers into the manager's list, so it is usable only while those entries live.
// The codes of all repeats go into one common set.
void CFormLoad::RepeatData() {
    CTypedPtrList<CPtrList, CLtrRepData*>& list = m_mng.GetLtrRepList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CLtrRepData* data = list.GetNext(pos);
        m_repeat[Key(data->m_name)] = data;
        for (POSITION c = data->m_itemList.GetHeadPosition(); c;) m_copyCodes.insert(Key(data->m_itemList.GetNext(c)));
    }
}

void CFormLoad::GroupCrossings() {
    const int slot = smd::kSlotBody;
    if (!Has(slot)) return;
    const size_t length = Slot(slot).GetLength();
    size_t at = 0;
    while (at + 8 < length) {
        const WORD blockLength = Word(slot, at);
        // A length below the 8-byte head would make the member count wrap, and a zero would keep
        // the loop in place forever.
        if (blockLength < 8) throw CFormLoadDamage{};
        const BYTE group = Byte(slot, at + 4);
        for (size_t m = 0; m < (blockLength - 8u) / 4u; ++m) {
            const size_t member = at + 8 + 4 * m;
            const bool media = (Byte(slot, member) & 0x01) != 0;
            const WORD offset = Word(slot, member + 2);
            // Halving frees the top bit, which then tells the two kinds apart: offset 0x0040 gives
            // key 0x0020 for media and 0x8020 otherwise.
            const WORD key = media ? static_cast<WORD>(offset >> 1) : static_cast<WORD>((offset >> 1) | 0x8000);
            m_crossings[key] = group;
        }
        at += blockLength;
    }
}

void CFormLoad::ExtensionIndex() {
    const int slot = smd::kSlotExtIdx;
    if (!Has(slot)) return;
    // Maps the word at +2 to the offset of its 16-byte entry; an incomplete entry at the end is
    // ignored.
    for (size_t at = 0; at + 16 <= Slot(slot).GetLength(); at += 16) m_extensions[Word(slot, at + 2)] = at;
}

void CFormLoad::RadioGroups() {
    const int slot = smd::kSlotRadio;
    if (!Has(slot)) return;
    const size_t length = Slot(slot).GetLength();
    // Sized from the slot length with four to spare: 40 bytes give (40 - 16) / 12 + 4 = 6. Records
    // with a higher group number are read past but not kept.
    const size_t count = (length >= 16 ? (length - 16) / 12 : 0) + 4;
    m_radioNames.assign(count, CString());
    m_radioFlags.assign(count, 0);
    size_t at = 16;
    while (at + 12 <= length) {
        const WORD group = Word(slot, at);
        const WORD size = Word(slot, at + 2);
        const BYTE flags = Byte(slot, at + 4);
        std::string bytes(size, '\0');
        Read(slot, at + 8, bytes.data(), size);
        if (group < count) {
            m_radioNames[group] = Trimmed(CString(bytes.c_str()));
            m_radioFlags[group] = flags;
        }
        at += 8u + size;
    }
}

void CFormLoad::DecimalPlaces() {
    const int slot = SlotOf(smd::kSlotItemIdx);
    if (!Has(slot)) return;
    for (size_t at = 0; at + 8 <= Slot(slot).GetLength(); at += 8) {
        const WORD link = Word(slot, at + 6);
        // This test comes before the end mark, so an 0xFF entry stops the loop only if its link
        // has the top bit set.
        if (!(link & 0x8000)) continue;
        if (Byte(slot, at) == 0xFF) break;
        const size_t basic = LinkOffset(link);
        // The path runs from index entry to basic record to letter record, whose offset is the
        // first word of the basic record and is used as it stands.
        const size_t letter = Word(SlotOf(smd::kSlotBasic), basic);
        const CString code = Code(slot, at);
        const int letterSlot = SlotOf(smd::kSlotLetter);
        if (code.Left(1) != "]" && Byte(letterSlot, letter + 2) == 1 && Byte(letterSlot, letter + 11) != 0)
            m_decimals[Key(code)] = Byte(letterSlot, letter + 11);
    }
}

void CFormLoad::BlockLayout() {
    const int slot = smd::kSlotBlock;
    if (!Has(slot)) return;
    CBlockInfo* blocks = m_mng.GetBlockInfo();
    blocks->SetBlock(1);
    const auto dang = Rec<tagDangInf>(slot, 0);
    blocks->SetContent(&dang);
    if (blocks->IsSameBlock()) blocks->SetBlockCnt(Const().Word(412));
    const WORD n = Word(slot, 2);
    // Halved like the page width, so the positions worked out below fit only after PageAndUnits
    // has scaled that width.
    for (WORD i = 0; i < n; ++i) blocks->SetBlockWidthRW(i, Word(slot, 16 + 8u * i) / 2);
    blocks->Width2Pos(Const().Word(MEDCONST_MEDWIDTH));
}

// --- settings after the records -----------------------------------------------------------

void CFormLoad::Colours() {
    const int slot = smd::kSlotColor;
    if (!Has(slot)) return;
    // Background colours follow the 16 text colours, at 5 + 64 = 69, and are read only if the
    // table's own length covers them.
    const bool back = Word(slot, 0) >= smd::kColorTblBackLength;
    auto colour = [&](size_t at) {
        // The lowest byte comes first: 0x10, 0x20, 0x30 give 0x302010.
        return static_cast<DWORD>(Byte(slot, at) | Byte(slot, at + 1) << 8 | Byte(slot, at + 2) << 16);
    };
    for (int k = 0; k < 16; ++k) {
        const int index = ColorCodeToIndex(static_cast<BYTE>(0x80 | k));
        if (index < 0 || index >= 32) continue;
        m_mng.GetMedColorHead()[index] = colour(5 + 4u * k);
        if (back) m_mng.GetBackColorHead()[index] = colour(69 + 4u * k);
    }
}

void CFormLoad::TextRecord(unsigned char& textFlag, CString& text) {
    const int slot = smd::kSlotOutName;
    if (!Has(slot)) return;
    const BYTE flag = Byte(slot, 1);
    // The length includes the 4-byte head. A long text sets the top flag bit and keeps its length
    // in a word, since one byte ends at 255.
    const size_t length = (flag & 0x80) ? Word(slot, 2) : Byte(slot, 0);
    textFlag = flag;
    if (length < 4) {
        text.Empty();
        return;
    }
    // A length of 20 gives 16 bytes at a fine level but 8 at an older one.
    const size_t textLength = IsFine() ? std::min<size_t>(length - 4, 520) : std::min<size_t>(length - 4, 8);
    // The text lies whole in the slot, or the record is damaged.
    if (Slot(slot).At(4, textLength) == nullptr) throw CFormLoadDamage{};
    text = Text(slot, 4, textLength);
    if (!IsFine()) text = Trimmed(text);
}

void CFormLoad::BarSettings() {
    const tagmedConst& c = Const();
    m_mng.SetBarChkBarcode(0);
    const BYTE flags = c.Byte(420);
    // Without this bit the other bar-code bytes are not read and fixed defaults apply.
    if (!(flags & 0x01)) {
        m_mng.SetBarElementProportion("0103");
        m_mng.SetBarFuncCharFnc1("FB");
        return;
    }
    m_mng.SetBarChkBarcode(1);
    if (flags & 0x80) {
        m_mng.SetBarQuietZone(1);
        if (flags & 0x40) m_mng.SetBarDrawQuietZone(1);
    } else {
        m_mng.SetBarQuietZone(0);
    }
    if (c.Byte(422) != 0) {
        CString proportion;
        // Two digits each: 1 and 3 give "0103". A zero first byte leaves the proportion unset
        // here.
        proportion.Format("%02d%02d", c.Byte(422), c.Byte(423));
        m_mng.SetBarElementProportion(proportion);
    }
    // The low word is stored first: 2 at 424 and 1 at 426 give 65538.
    m_mng.SetBarCharGap(static_cast<int32_t>(c.Word(424) | static_cast<uint32_t>(c.Word(426)) << 16));
    if (c.Byte(428) != 0) {
        const char fnc1[3] = {static_cast<char>(c.Byte(428)), static_cast<char>(c.Byte(429)), 0};
        m_mng.SetBarFuncCharFnc1(fnc1);
    }
}
