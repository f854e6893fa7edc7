// The form-definition property data and its exchange with the initial
// values. Every entry moves with the store overload of its kind; a plain
// entry the store lacks leaves its target alone, while a bit merge always
// clears the bits it owns and ORs in the stored value (nothing when absent).
#include "meddesinfo.h"

#include <cstring>

#include "registrydata.h"

namespace {

// The two prefixes keep like-named entries apart: "Size", "Paper Size", "Paper Orientation" and
// "UnderLine Type" exist under both.
const char kMedConst[] = "Initial Value\\MedConst\\";
const char kOvdConst[] = "Initial Value\\OvdConst\\";

CString MedKey(const char* entry) { return CString(kMedConst) + entry; }
CString OvdKey(const char* entry) { return CString(kOvdConst) + entry; }

// The cast reads the 16 bits as signed: 0xFFF6 comes out as -10, not 65526.
short SignedWord(const tagmedConst& c, int off) { return static_cast<short>(c.Word(off)); }

// The bytes of the definition constants that one entry owns.
class ConstExchange {
public:
    // Keeps a pointer and a reference to the caller's store and block, so it must not outlive
    // them; writes land in that block directly. The save flag fixes one direction for the object's
    // life: nonzero copies the block to the store, zero the store to the block.
    ConstExchange(CRegistryData* store, tagmedConst& block, BOOL save)
        : m_store(store), m_c(block), m_save(save) {}

    void Byte(const char* entry, int off) {
        if (m_save) {
            m_store->SetData(MedKey(entry), static_cast<int>(m_c.Byte(off)));
        } else {
            unsigned char v = 0;
            // The local takes the value first, so the block is touched only when GetData reports
            // success.
            if (m_store->GetData(MedKey(entry), v)) m_c.SetByte(off, v);
        }
    }
    void Word(const char* entry, int off) {
        if (m_save) {
            m_store->SetData(MedKey(entry), m_c.Word(off));
        } else {
            unsigned short v = 0;
            if (m_store->GetData(MedKey(entry), v)) m_c.SetWord(off, v);
        }
    }
    // A size or a point: (first, second) to the words at the two offsets.
    template <typename Pair>
    void Pair2(const char* entry, int offFirst, int offSecond, bool isSigned) {
        // The flag matters only when saving. On reading, the casts to uint16_t fold -10 and 65526
        // back to the same word 0xFFF6, so that path needs no distinction.
        if (m_save) {
            const int a = isSigned ? SignedWord(m_c, offFirst) : m_c.Word(offFirst);
            const int b = isSigned ? SignedWord(m_c, offSecond) : m_c.Word(offSecond);
            m_store->SetData(MedKey(entry), Pair(a, b));
        } else {
            Pair v(0, 0);
            if (!m_store->GetData(MedKey(entry), v)) return;
            m_c.SetWord(offFirst, static_cast<uint16_t>(First(v)));
            m_c.SetWord(offSecond, static_cast<uint16_t>(Second(v)));
        }
    }
    // The bits 'keep' does not hold belong to the entry.
    void Merge(const char* entry, int off, unsigned char keep) {
        // The owned bits are saved in place, not shifted down: with keep 0xF3 and a byte of 0x59
        // the entry becomes 0x08.
        if (m_save) {
            m_store->SetData(MedKey(entry),
                             static_cast<int>(m_c.Byte(off) & static_cast<unsigned char>(~keep)));
        } else {
            // Must start at 0, because the result of GetData is not tested. The value is not
            // masked with ~keep either, so a stored bit outside the owned ones is ORed in too; the
            // zoom group depends on that for bit 2.
            unsigned char v = 0;
            m_store->GetData(MedKey(entry), v);
            m_c.SetByte(off, static_cast<uint8_t>((m_c.Byte(off) & keep) | v));
        }
    }
    void MergeReadOnly(const char* entry, int off, unsigned char keep) {
        if (m_save) return;
        Merge(entry, off, keep);
    }

    // T is deduced from the member, so the type of the field picks the store overload. Changing
    // that type changes how the entry is stored.
    template <typename T>
    void Member(const char* entry, T& member) {
        if (m_save) {
            m_store->SetData(MedKey(entry), member);
        } else {
            m_store->GetData(MedKey(entry), member);
        }
    }

private:
    // Pair2 finds the two halves through these overloads. Another pair type needs its own First
    // and Second, and a constructor from two ints.
    static int First(const CSize& s) { return s.cx; }
    static int Second(const CSize& s) { return s.cy; }
    static int First(const CPoint& p) { return p.x; }
    static int Second(const CPoint& p) { return p.y; }

    CRegistryData* m_store;
    tagmedConst& m_c;
    BOOL m_save;
};

// Code 14 stands for list index 6 in the store only. ReadPaperSize puts MDI_PAPER_CUSTOM in the
// block instead, and ExchangePaper turns the index back into 14 on saving.
const int kPostcardCode = 14;
const int kPostcardIndex = 6;

}  // namespace

CMedDesInfo::CMedDesInfo() = default;

// The paper page's list index of a paper code's low five bits.
int CMedDesInfo::PaperIndexOf(unsigned char code) {
    // The mask drops the hopper bits: 0x44 gives paper index 1 here and hopper index 2 in
    // HopperIndexOf. Index 6 has no case because ReadPaperSize sets it, and 9 takes every code not
    // listed. The indexes below 9 are also rows of the preview's size table, so both must change
    // together.
    switch (code & 0x1F) {
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 20: return 4;
    case 21: return 5;
    case 7: return 7;
    case 8: return 8;
    default: return 9;
    }
}

int CMedDesInfo::HopperIndexOf(unsigned char code) {
    // The top three bits choose. 0x80, 0xA0 and 0xC0 have no case of their own and share index 4.
    switch (code & 0xE0) {
    case 0x00: return 0;
    case 0x20: return 1;
    case 0x40: return 2;
    case 0x60: return 3;
    case 0xE0: return 5;
    default: return 4;
    }
}

int CMedDesInfo::SideIndexOf(unsigned char side) {
    // Looks at the same two bits that the "Print Side" entry owns; the low six are ignored.
    switch (side & 0xC0) {
    case 0x40: return 1;
    case 0x80: return 2;
    case 0xC0: return 3;
    default: return 0;
    }
}

// The lists hold raw pointers from Add, so their entries have to be deleted explicitly.
CMedDesInfo::~CMedDesInfo() {
    FreeList(m_lstPH);
    FreeList(m_lstPF);
    FreeList(m_lstDE);
    FreeList(m_lstCF);
}

// The new entry belongs to the list from here on, and FreeList releases it. Names are not
// compared, so a repeated name gives a second entry.
void CMedDesInfo::Add(CPartPosList& list, const CString& name, int value, int fixed) {
    auto* entry = new tagPartPos;
    entry->name = name;
    entry->value = value;
    entry->fixed = fixed;
    list.AddTail(entry);
}

void CMedDesInfo::FreeList(CPartPosList& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

// No size is passed: the caller's block must span at least sizeof m_medConst bytes and must not
// overlap the member, as memcpy requires. A nonzero 'out' copies from this object to the caller.
void CMedDesInfo::CopyMedConst(void* block, BOOL out) {
    if (out) {
        std::memcpy(block, &m_medConst, sizeof m_medConst);
    } else {
        std::memcpy(&m_medConst, block, sizeof m_medConst);
    }
}

void CMedDesInfo::CopyBlockInfo(CBlockInfo* info, BOOL out) {
    if (out) {
        info->Copy(&m_blockInfo);
    } else {
        m_blockInfo.Copy(info);
    }
}

// The order matters. Zoom must follow bind, because the bind merge would clear the bit 2 that zoom
// ORs into the shared flag byte. The block group needs the print width the paper group reads, and
// the overlay group reads back the underline the paper group saved. The result is 1 whichever
// entries were found.
int CMedDesInfo::ExchangeRegistry(CRegistryData* store, BOOL save) {
    ExchangePaper(store, save);
    ExchangeBind(store, save);
    ExchangeZoom(store, save);
    ExchangeBlock(store, save);
    ExchangeOvdPaper(store, save);
    ExchangeBarcode(store, save);
    return 1;
}

void CMedDesInfo::ReadPaperSize(BYTE code) {
    // PaperIndexOf would give 9 for code 14, so index 6 is set directly. Any other code goes into
    // the block as it is: 5 gives paper index 2 and hopper index 0.
    if (code == kPostcardCode) {
        code = MDI_PAPER_CUSTOM;
        m_nPaperIndex = kPostcardIndex;
    } else {
        m_nPaperIndex = PaperIndexOf(code);
    }
    m_medConst.SetByte(MEDCONST_PAPERSIZE, code);
    m_nHopperIndex = HopperIndexOf(code);
}

void CMedDesInfo::ExchangePaper(CRegistryData* store, BOOL save) {
    ConstExchange x(store, m_medConst, save);
    x.Pair2<CSize>("Size", MEDCONST_MEDWIDTH, MEDCONST_MEDHEIGHT, true);
    x.Byte("Separator 1", MEDCONST_DECPOINT);
    x.Byte("Separator 2", MEDCONST_SEPARATOR);
    if (save) {
        // The index decides, because the block's byte holds the custom code for index 6 as well.
        const int code =
            m_nPaperIndex == kPostcardIndex ? kPostcardCode : m_medConst.Byte(MEDCONST_PAPERSIZE);
        store->SetData(MedKey("Paper Size"), code);
    } else {
        unsigned char code = 0;
        if (store->GetData(MedKey("Paper Size"), code)) ReadPaperSize(code);
    }
    x.Member("Paper Kind", m_nPaperKind);
    x.Member("Paper SizeName", m_strPrtPaperName);
    x.Member("Preprint Paper", m_nPreprint);
    if (save) {
        store->SetData(MedKey("Paper Orientation"), static_cast<int>(m_medConst.Byte(MDI_ORIENT)));
    } else {
        unsigned char orient = 0;
        if (store->GetData(MedKey("Paper Orientation"), orient)) {
            // Any nonzero value becomes 1, and the index follows the byte. Without the entry both
            // keep what they had.
            m_medConst.SetByte(MDI_ORIENT, orient != 0 ? 1 : 0);
            m_nOrientIndex = m_medConst.Byte(MDI_ORIENT) == 1 ? 1 : 0;
        }
    }
    // Owns bit 7, so the saved value is 0 or 0x80; the overlay group compares with 0x80.
    x.Merge("UnderLine Type", MEDCONST_ULINE, 0x7F);
    x.Merge("Mix 2Byte", MEDCONST_FLAG29, 0xF7);
    x.MergeReadOnly("Control Separation", MEDCONST_FLAG28, 0xFB);
    x.Word("Pitch", MEDCONST_LINEPITCH);
    x.Pair2<CSize>("Custom Size", MDI_CUSTOMWIDTH, MDI_CUSTOMHEIGHT, false);
    x.Merge("Printing Method", MDI_PRTMETHOD, 0xF3);
    x.Merge("Print Side", MDI_PRTSIDE, 0x3F);
    // Taken after the merge. If the entry is absent the merge has cleared both side bits, and the
    // index becomes 0.
    if (!save) m_nSideIndex = SideIndexOf(m_medConst.Byte(MDI_PRTSIDE));
}

void CMedDesInfo::ExchangeBind(CRegistryData* store, BOOL save) {
    ConstExchange x(store, m_medConst, save);
    x.Byte("Gutter Orientation", MDI_GUTTER);
    x.Word("Gutter Orientation Width", MDI_GUTTERWIDTH);
    x.Pair2<CPoint>("Start Position", MDI_ORIGINX, MDI_ORIGINY, false);
    // Owns bit 2, which the preview tests to choose between the stored origin and the margins.
    x.Merge("Start Position Control", MEDCONST_FLAG71, 0xFB);
}

void CMedDesInfo::ExchangeZoom(CRegistryData* store, BOOL save) {
    ConstExchange x(store, m_medConst, save);
    // Saved with bit 2 (the bind group's), read without it: after a read
    // bit 2 is the OR of both entries.
    if (save) {
        store->SetData(MedKey("Zoom Control"), static_cast<int>(m_medConst.Byte(MEDCONST_FLAG71) & 0x1E));
    } else {
        // Clears bits 1, 3 and 4 but keeps bit 2. With 0x04 left by the bind group and 0x0A
        // stored, the byte becomes 0x0E.
        x.Merge("Zoom Control", MEDCONST_FLAG71, 0xE5);
    }
    x.Byte("Zoom", MDI_ZOOM);
    x.Pair2<CSize>("Print Size", MDI_ZOOMWIDTH, MDI_ZOOMHEIGHT, false);
    x.Member("Cmpct Print", m_nCmpctPrint);
    x.Member("Cmpct Type", m_nCmpctType);
}

void CMedDesInfo::ExchangeBlock(CRegistryData* store, BOOL save) {
    const int printWidth = SignedWord(m_medConst, MEDCONST_MEDWIDTH);
    if (save) {
        store->SetData(MedKey("Block"), m_blockInfo.IsBlock());
        // With blocks off just the flag is written, and the read below stops at the same point.
        if (!m_blockInfo.IsBlock()) return;
        store->SetData(MedKey("BLock Count"), m_blockInfo.GetBlockCnt());
        store->SetData(MedKey("Same BLock"), m_blockInfo.IsSameBlock());
        for (int i = 0; i < m_blockInfo.GetBlockCnt(); ++i) {
            CString entry;
            entry.Format("BLock Width %d", i);
            store->SetData(MedKey(entry), m_blockInfo.GetBlockWidth(i, printWidth));
        }
        return;
    }
    int on = 0;
    if (store->GetData(MedKey("Block"), on)) m_blockInfo.SetBlock(on);
    // Tests the object, not 'on': when the entry is absent the present state decides whether the
    // rest is read.
    if (!m_blockInfo.IsBlock()) return;
    unsigned short count = 0;
    // The count has to be set before the widths, since it bounds the loop that reads them.
    if (store->GetData(MedKey("BLock Count"), count)) m_blockInfo.SetBlockCnt(count);
    int same = 0;
    if (store->GetData(MedKey("Same BLock"), same)) m_blockInfo.SetSameBlock(same);
    for (int i = 0; i < m_blockInfo.GetBlockCnt(); ++i) {
        CString entry;
        entry.Format("BLock Width %d", i);
        int width = 0;
        if (store->GetData(MedKey(entry), width)) m_blockInfo.SetBlockWidthRW(i, width);
    }
    // Runs last, once the count, the same-block flag and the widths are in place.
    m_blockInfo.Width2Pos(printWidth);
}

void CMedDesInfo::ExchangeOvdPaper(CRegistryData* store, BOOL save) {
    if (save) {
        store->SetData(OvdKey("Size"), CSize(m_nWidthSize, m_nHightSize));
        store->SetData(OvdKey("Paper Size"), static_cast<int>(m_byPrtPaper));
        store->SetData(OvdKey("Paper Orientation"), static_cast<int>(m_byPrtMode));
        // The overlay's underline follows the form's, which the paper group
        // has stored before in the same exchange.
        int formUnderline = 0;
        store->GetData(MedKey("UnderLine Type"), formUnderline);
        store->SetData(OvdKey("UnderLine Type"), formUnderline == 0x80 ? 1 : 0);
        return;
    }
    CSize size(0, 0);
    if (store->GetData(OvdKey("Size"), size)) {
        m_nWidthSize = static_cast<short>(size.cx);
        m_nHightSize = static_cast<short>(size.cy);
    }
    store->GetData(OvdKey("Paper Size"), m_byPrtPaper);
    store->GetData(OvdKey("Paper Orientation"), m_byPrtMode);
    store->GetData(OvdKey("UnderLine Type"), m_byUlineMode);
}

void CMedDesInfo::ExchangeBarcode(CRegistryData* store, BOOL save) {
    if (save) {
        store->SetData(MedKey("Barcode SetFlag"), GetBarChkBarcode());
        store->SetData(MedKey("Barcode CharGap"), GetBarCharGap());
        store->SetData(MedKey("Barcode ElementRatio"), GetBarElementProportion());
        store->SetData(MedKey("Barcode QuietCheck"), GetBarQuietZone());
        store->SetData(MedKey("Barcode QuietZone"), static_cast<int>(GetBarDrawQuietZone()));
        store->SetData(MedKey("Barcode FNC1"), GetBarFuncCharFnc1());
        return;
    }
    // Shared by several entries. Each setter runs only if its own read succeeded, so a value left
    // from one entry does not reach the next setter.
    int value = 0;
    if (store->GetData(MedKey("Barcode SetFlag"), value)) SetBarChkBarcode(value);
    if (store->GetData(MedKey("Barcode CharGap"), value)) SetBarCharGap(value);
    CString text;
    if (store->GetData(MedKey("Barcode ElementRatio"), text)) SetBarElementProportion(text);
    if (store->GetData(MedKey("Barcode QuietCheck"), value)) SetBarQuietZone(value);
    unsigned char zone = 0;
    if (store->GetData(MedKey("Barcode QuietZone"), zone)) SetBarDrawQuietZone(zone);
    if (store->GetData(MedKey("Barcode FNC1"), text)) SetBarFuncCharFnc1(text);
}
