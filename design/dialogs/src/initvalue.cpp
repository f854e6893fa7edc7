// The initial-value store: its built-in defaults, the profile round trip
// and the colour tables.
#include "initvalue.h"

#include <algorithm>
#include <cstring>

#include "cmnmessage.h"
#include "cmnpaper.h"
#include "plat/profile.h"

namespace {

// Holds the initial values as typed entries in m_regInit, keyed by section and entry name.
// SetDefault can fill any store; Load fills the live one, lays the profile over it and then
// repairs the static text and the partition's position, and Save writes it out. Colour tables have
// 32 entries: the first 16 come from m_crFixed, which SetDefault must have filled, and the other
// 16 from the store. The type used to write an entry must match the one used to read it.
const COLORREF kFixedPalette[16] = {0x000000,   0x00FF00, 0x0000FF, 0x00FFFF, 0xFF0000, 0xFF00FF,
                                    0x00FFFF00, 0xFFFFFF, 0xC0C0C0, 0x008000, 0x000080, 0x008080,
                                    0x800000,   0x800080, 0x808000, 0x808080};

// The commands in initcmds.cpp spell several of these paths out themselves, so a renamed section
// or entry has to be changed there too.
const char kMedConst[] = "Initial Value\\MedConst";
const char kOvdConst[] = "Initial Value\\OvdConst";
const char kPartition[] = "Initial Value\\Partition";
const char kGrid[] = "Initial Value\\Grid";
const char kFieldName[] = "Initial Value\\Item\\Field Name";
const char kString[] = "Initial Value\\Item\\String";
const char kFont[] = "Initial Value\\Item\\Font";
const char kNumFormat[] = "Initial Value\\Item\\Number Format";
const char kBarcode[] = "Initial Value\\Item\\Barcode";
const char kBarFim[] = "Initial Value\\Item\\Barcode FIM";
const char kLayout[] = "Initial Value\\Item\\String Layout";
const char kRadioCheck[] = "Initial Value\\Item\\Radio CheckBox";

// Writes the entries of one section: the key is "<section>\<entry>" and each
// kind goes through the store's overload of that kind.
class SectionWriter {
public:
    SectionWriter(CRegistryData* store, CString section) : m_store(store), m_section(section + "\\") {}
    CString Key(const char* entry) const { return m_section + entry; }
    // The type of the value picks the SetData overload, so the choice between Int, Byte, Char and
    // Word fixes how the entry must be read later.
    void Int(const char* entry, int value) const { m_store->SetData(Key(entry), value); }
    void Byte(const char* entry, unsigned char value) const { m_store->SetData(Key(entry), value); }
    void Char(const char* entry, char value) const { m_store->SetData(Key(entry), value); }
    void Word(const char* entry, unsigned short value) const { m_store->SetData(Key(entry), value); }
    void Text(const char* entry, const CString& value) const { m_store->SetData(Key(entry), value); }
    // The text is loaded from the resources at the time of the call, and the store holds the text
    // itself, not the id.
    void StringId(const char* entry, UINT id) const { Text(entry, CString(MyLoadString(id))); }
    void Size(const char* entry, int cx, int cy) const { m_store->SetData(Key(entry), CSize(cx, cy)); }
    void Point(const char* entry, int x, int y) const { m_store->SetData(Key(entry), CPoint(x, y)); }
    // Takes an array of exactly six words; another length does not compile. Each word is stored
    // low byte first whatever the machine's byte order: 20 becomes the bytes 20, 0, and 0x0102
    // would become 0x02, 0x01.
    void Bytes(const char* entry, const unsigned short (&words)[6]) const {
        unsigned char bytes[12];
        for (int i = 0; i < 6; ++i) {
            bytes[2 * i] = static_cast<unsigned char>(words[i] & 0xFF);
            bytes[2 * i + 1] = static_cast<unsigned char>(words[i] >> 8);
        }
        m_store->SetData(Key(entry), bytes, 12);
    }
    void NoSave(const char* entry) const { m_store->NoSaveKeyAdd(Key(entry)); }

private:
    CRegistryData* m_store;
    CString m_section;
};

void DefaultMedConst(CRegistryData* store) {
    SectionWriter w(store, kMedConst);
    // The printable area is the A4 sheet less a margin on both sides. It serves as both "Size" and
    // "Print Size" below, whereas the overlay section takes the whole sheet.
    const int printWidth = GetPaperWidth(PAPER_A4, 0) - 2 * GetMargin(0);
    const int printHeight = GetPaperHeight(PAPER_A4, 0) - 2 * GetMargin(1);
    w.Int("Separator 1", '.');
    w.Int("Separator 2", ',');
    w.Int("Paper Size", PAPER_A4);
    w.Int("Paper Orientation", 0);
    w.Int("Printing Method", 0);
    w.Int("Print Side", 192);
    w.Int("Paper Kind", 1);
    w.Int("Preprint Paper", 0);
    w.Int("Cmpct Print", 0);
    w.Int("Cmpct Type", 0);
    w.Int("UnderLine Type", 0);
    w.Int("Mix 2Byte", 8);
    w.Int("Pitch", 120);
    w.Int("Zoom Control", 0);
    w.Int("Zoom", 100);
    w.Int("Gutter Orientation", 0);
    w.Int("Gutter Orientation Width", 0);
    w.Int("Start Position Control", 0);
    w.Int("Block", 0);
    w.Int("Same BLock", 0);
    // Writes ten entries, "BLock Width 0" to "BLock Width 9". The odd capitals are part of the
    // key.
    for (int i = 0; i < 10; ++i) {
        CString entry;
        entry.Format("BLock Width %d", i);
        w.Int(entry, 0);
    }
    w.Int("Barcode SetFlag", 0);
    w.Int("Barcode CharGap", 0);
    w.Int("Barcode QuietCheck", 0);
    w.Int("Barcode QuietZone", 0);
    w.Word("BLock Count", 0);
    w.Text("Paper SizeName", "");
    w.Text("Barcode ElementRatio", "0103");
    w.Text("Barcode FNC1", "FB");
    w.Size("Size", printWidth, printHeight);
    w.Size("Print Size", printWidth, printHeight);
    w.Size("Custom Size", 0, 0);
    w.Point("Start Position", 0, 0);
}

void DefaultOvdConst(CRegistryData* store) {
    SectionWriter w(store, kOvdConst);
    w.Size("Size", GetPaperWidth(PAPER_A4, 0), GetPaperHeight(PAPER_A4, 0));
    // Paper size, orientation and underline type are bytes here but ints in the MedConst section,
    // so code cannot read both sections through one variable type.
    w.Byte("Paper Size", PAPER_A4);
    w.Byte("Paper Orientation", 0);
    w.Byte("UnderLine Type", 0);
}

void DefaultPartitionAndGrid(CRegistryData* store) {
    SectionWriter p(store, kPartition);
    p.StringId("Partition", 332);
    p.Int("Kind", 1);
    p.Int("Start Position", 0);
    p.Int("Height", 1440);
    p.Int("DisplayPartition", 1);
    p.Int("Output", 0);
    p.NoSave("Output");
    p.Int("Befor Control", 0);
    p.Int("Befor Line", 0);
    p.Int("After Control", 0);
    p.Int("After Line", 1);

    SectionWriter g(store, kGrid);
    g.Int("DisplayGrid", 1);
    g.Int("Force", 0);
    g.Int("Unit", 0);
    g.Int("LineKind", 0);
    g.Int("Color", 15);
    g.Int("Emphasis", 0);
    g.Size("Division", 10, 6);
    g.Size("Space", 5, 3);
    g.Size("Length", 72, 120);
    g.Size("Emphasis Interval", 5, 5);
}

void DefaultItems(CRegistryData* store) {
    struct Name {
        const char* entry;
        UINT id;
    };
    static const Name kNames[] = {
        {"Static", 324}, {"Number", 321},   {"Ank", 319},      {"OCR-B", 320},        {"Japan", 322},
        {"Mix", 319},    {"Bar Code", 328}, {"Built-in", 327}, {"Date", 325},         {"Time", 326},
        {"Filler", 330}, {"Group", 331},    {"Special", 329},  {"SpecialGroup", 333}, {"Radio", 677},
        {"Check", 678},  {"RdioGroup", 679}};
    SectionWriter names(store, kFieldName);
    // Entries may share a text: "Ank" and "Mix" both load 319 but remain separate keys that can be
    // changed one by one.
    for (const Name& n : kNames) names.StringId(n.entry, n.id);

    SectionWriter s(store, kString);
    s.StringId("Static", 389);
    s.StringId("Date", 390);
    s.StringId("Time", 385);
    s.Word("Date Attribute", 0);
    s.Word("Time Attribute", 0);
    s.Byte("Post", 32);
    s.NoSave("Post");

    SectionWriter f(store, kFont);
    f.StringId("Font 1", 387);
    f.StringId("Font 2", 388);
    f.Byte("Style", 0);
    f.Byte("X-Scale", 100);
    f.Word("Size", 105);
    f.Word("CPI 1", 100);
    f.Word("CPI 2", 50);
    f.Int("CPI 1 Check", 1);
    f.Int("CPI 2 Check", 1);
    f.Int("Color", 0);

    SectionWriter n(store, kNumFormat);
    n.Word("Kind", 1);
    n.NoSave("Kind");
    n.Word("Attribute", 0);
    n.Byte("Format Character", 0);
    n.Byte("Format", 0);
    n.Byte("Decimal", 0);
    n.Byte("Sign Type", 0);
    n.Byte("Sign Color", 0);
    n.Text("Sign Char", "");
    n.Int("Sign Color Check", 0);
    n.Int("Dot Deter", 0);

    SectionWriter b(store, kBarcode);
    b.Byte("Kind", 2);
    b.Byte("Attribute", 0);
    b.Byte("BarCodeDirection", 0);
    b.Byte("Add Record", 1);
    b.Byte("QRCode Correct Ratio", 1);
    b.Byte("QRCode Direction", 0);
    b.Int("Add Length", 2);

    SectionWriter(store, kBarFim).Byte("Kind", 213);

    SectionWriter l(store, kLayout);
    l.Byte("Layout", 0);
    l.Int("Prohibition of Suppress", 0);

    SectionWriter r(store, kRadioCheck);
    r.StringId("Radio Caption", 680);
    r.StringId("Radio SelectInfo", 682);
    r.StringId("Check Caption", 681);
    r.StringId("Check SelectInfo", 683);
}

// The figure sections of partition ruled lines (base "Float Line") and of
// overlay figures (base "OverLay", plain or in the QOV2-5 set).
void DefaultFigures(CRegistryData* store, const CString& base, bool qov25) {
    SectionWriter a(store, base + "\\Attribute");
    a.Byte("Kind", 1);
    a.Byte("Color", 0);
    a.Byte("End Cap", qov25 ? 2 : 1);
    a.Int("Width", qov25 ? 3 : 2);
    a.Word("Style Count", 2);
    static const unsigned short kPlain[6] = {2, 2, 1, 1, 1, 1};
    static const unsigned short kQov25[6] = {20, 20, 10, 10, 0, 0};
    // Both patterns have six words, so the entry is always 12 bytes long, whatever "Style Count"
    // says.
    a.Bytes("Style Pattern", qov25 ? kQov25 : kPlain);

    SectionWriter s(store, base + "\\Shade");
    // 0xE7 is 231 and lies outside a signed char, hence the explicit cast; where char is signed
    // the stored value is 231 - 256 = -25.
    s.Char("Kind", qov25 ? static_cast<char>(0xE7) : 0);
    s.Byte("Color", 0);
    s.Int("DisplayLine", 1);

    SectionWriter r(store, base + "\\Round");
    r.Word("Left-Top", 0);
    r.Word("Left-Bottom", 0);
    r.Word("Right-Top", 0);
    r.Word("Right-Bottom", 0);
}

// The QOV2-5 set has one entry more, "Char Direction", and loads the same text for both fonts.
// "Style" is a word here, unlike the byte in the item font section.
void DefaultOverlayText(CRegistryData* store, const CString& base, bool qov25) {
    SectionWriter a(store, base + "\\Attribute");
    a.StringId("String", 386);
    a.Byte("Direction", 0);
    if (qov25) a.Byte("Char Direction", 0);

    SectionWriter f(store, base + "\\Font");
    f.StringId("Font 1", qov25 ? 555 : 387);
    f.StringId("Font 2", qov25 ? 555 : 388);
    f.Word("Style", 0);
    f.Word("Size", 105);
    f.Byte("X-Scale", 100);
    f.Byte("Color", 0);
    f.Int("Space", 0);

    SectionWriter l(store, base + "\\String Layout");
    l.Byte("Layout", 0);
    l.Int("Width", 0);
}

}  // namespace

// The store starts empty; the commands find usable values in it only after Load or SetDefault.
CInitValue::CInitValue() : m_crFixed{}, m_byOvdType(0) { m_regInit.RemoveAll(); }

// Fills whichever store Store() settles on, so the commands can also use it for a temporary one.
// Existing entries with the same keys are overwritten, which is why Load calls it before reading
// the profile.
void CInitValue::SetDefault(CRegistryData* store) {
    store = Store(store);
    DefaultMedConst(store);
    DefaultOvdConst(store);
    DefaultPartitionAndGrid(store);
    DefaultItems(store);
    DefaultFigures(store, "Initial Value\\Float Line", false);
    DefaultFigures(store, "Initial Value\\OverLay", false);
    DefaultOverlayText(store, "Initial Value\\OverLay String", false);
    DefaultFigures(store, "Initial Value\\QOV2-5\\OverLay", true);
    DefaultOverlayText(store, "Initial Value\\QOV2-5\\OverLay String", true);

    // This sets the object's own palette even when the target is a temporary store. It gets the
    // same values each time, so repeated calls do no harm.
    std::memcpy(m_crFixed, kFixedPalette, sizeof m_crFixed);
    COLORREF table[32];
    // The whole table is made white, but a saving exchange writes only entries 16 to 31, so 16
    // item colours and 16 overlay colours start as 0xFFFFFF.
    for (COLORREF& c : table) c = 0xFFFFFF;
    ExchangeItemColor(table, TRUE, store);
    ExchangeOvdColor(table, TRUE, store);
}

// Defaults go in first and the profile second; the other way round, the defaults would wipe out
// what was read. The repairs that follow change only the store in memory, and the profile gets
// them with the next Save. The return value is that of the profile read alone.
int CInitValue::Load(CWinApp* app) {
    m_regInit.RemoveAll();
    SetDefault(&m_regInit);
    const int result = m_regInit.UpdateData(app, 1);

    // The profile may hold the static text with CR LF line ends: the items
    // break lines at a bare LF.
    const CString staticKey = CString(kString) + "\\Static";
    CString text;
    if (m_regInit.GetData(staticKey, text)) {
        // "a\r\nb" becomes "a\nb"; a CR without an LF after it is left in place.
        text.Replace("\r\n", "\n");
        m_regInit.SetData(staticKey, text);
    }

    // A partition must fit on the paper, and no lower than the least height
    // the partition dialog accepts (a damaged profile may hold any height):
    // where shortening would leave less, its start moves up instead, never
    // above the top of the paper.
    CSize paper(0, 0);
    int start = 0;
    int height = 0;
    const CString startKey = CString(kPartition) + "\\Start Position";
    const CString heightKey = CString(kPartition) + "\\Height";
    m_regInit.GetData(CString(kMedConst) + "\\Size", paper);
    m_regInit.GetData(startKey, start);
    m_regInit.GetData(heightKey, height);
    // The sum of two large ints from the profile could overflow, so the arithmetic is done in long
    // long. A negative start counts as 0.
    long long newStart = std::max(start, 0);
    long long newHeight = height;
    // With a paper height of 15000, a start of 14000 and a height of 1440, the end would be 15440,
    // so the height is cut to 1000. A start beyond the paper, say 16000, gives -1000 here and
    // falls into the next branch.
    if (newStart + newHeight > paper.cy) newHeight = static_cast<long long>(paper.cy) - newStart;
    // Also catches a zero or negative height from the profile. If the cut height of 1000 were
    // below the minimum, the height would become the minimum and the start 15000 less that
    // minimum. On paper shorter than the minimum the start ends at 0 and the minimum height
    // stands.
    if (newHeight < INIT_MIN_PARTHEIGHT) {
        newHeight = INIT_MIN_PARTHEIGHT;
        if (newStart + newHeight > paper.cy)
            newStart = std::max(static_cast<long long>(paper.cy) - newHeight, 0LL);
    }
    // Entries are written back only if they changed. Both casts fit, since the results are bounded
    // by ints: the values read, the paper height and the minimum.
    if (newStart != start) m_regInit.SetData(startKey, static_cast<int>(newStart));
    if (newHeight != height) m_regInit.SetData(heightKey, static_cast<int>(newHeight));
    return result;
}

int CInitValue::Save(CWinApp* app) { return m_regInit.UpdateData(app, 0); }

// Moves colours between a table of 32 entries and the keys "<section>\1" to "<section>\16".
// Loading fills the whole table, with the fixed palette in the lower half; saving reads only the
// upper half, so changes to the fixed colours are lost. Before the first SetDefault the fixed half
// is all zero.
void CInitValue::ExchangeColor(CString section, COLORREF* table, BOOL save, CRegistryData* store) {
    store = Store(store);
    section += "\\";
    if (!save) std::memcpy(table, m_crFixed, sizeof m_crFixed);
    for (int n = 1; n <= 16; ++n) {
        CString key;
        key.Format("%s%d", static_cast<LPCSTR>(section), n);
        if (save) {
            // Keys count from 1 while the upper half starts at 16, so key 1 belongs to table[16]
            // and key 16 to table[31].
            store->SetData(key, static_cast<int>(table[15 + n]));
        } else {
            int value = 0;
            store->GetData(key, value);
            table[15 + n] = static_cast<COLORREF>(value);
        }
    }
}

void CInitValue::ExchangeItemColor(COLORREF* table, BOOL save, CRegistryData* store) {
    ExchangeColor(INITSEC_ITEMCOLOR, table, save, store);
}

void CInitValue::ExchangeOvdColor(COLORREF* table, BOOL save, CRegistryData* store) {
    ExchangeColor(INITSEC_OVDCOLOR, table, save, store);
}

// The type is held twice, here and in the store, and the commands ask the store for it. Setting it
// through this method keeps the two equal.
void CInitValue::SetOvdType(BYTE type) {
    m_byOvdType = type;
    m_regInit.SetOvdType(type);
}

// Translates the grid's stored unit into the code that the sheets receive: 1 gives 2 and 3 gives
// 4. Anything else gives 1, including the default 0 and a damaged value from the profile, so
// callers get only 1, 2 or 4.
int CInitValue::GetGridUnit() const {
    int unit = 0;
    m_regInit.GetData(CString(kGrid) + "\\Unit", unit);
    switch (unit) {
    case 1: return 2;
    case 3: return 4;
    default: return 1;
    }
}
