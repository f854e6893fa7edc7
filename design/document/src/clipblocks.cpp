// The writers of the three clipboard blocks and the side data they carry:
// each block is sized whole first, then allocated zero-filled, so every
// byte that is not written stays zero.
#include <new>
#include <string_view>
#include <vector>

#include "clipblock.h"
#include "dochost.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecords.h"
#include "medtextkinds.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrecords.h"
#include "ovdtext.h"
#include "plat/clipboard.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "psflist.h"
#include "qivpsfio.h"

using namespace clipblock;

CString clipblock::CutText(const CString& text, DWORD max) {
    const std::string_view s(text.c_str(), static_cast<size_t>(text.GetLength()));
    if (s.size() <= max) return text;
    const size_t n = plat::sjis::CutLength(s, max);
    return CString(s.data(), static_cast<int>(n));
}

namespace {

const char* const kFormatNames[3] = {"PMD Item7 (Tessaline)", "PMD Line7 (Tessaline)",
                                     "OVD Item7 (Tessaline)"};

// The type byte's families that carry a second font name: the literal
// family (0x40 to 0x4F), Japanese (low nibble 3) and mixed (low nibble 4).
bool HasSecondFont(CMedItem* item) {
    const BYTE type = item->GetType();
    return (type & 0xF0) == 0x40 || (type & 0x0F) == 3 || (type & 0x0F) == 4;
}

// Items that carry a data-text area: numeric items of format kind 2 (their
// date data) and the literal family (the literal data).
bool HasDataArea(CMedItem* item, CString* text) {
    auto* t = dynamic_cast<CMedItemText*>(item);
    if (t == nullptr || !item->IsText()) return false;
    const int kind = item->GetKind();
    if (kind == MEDKIND_NUM && t->GetFmtkind() == 2) {
        if (text) *text = t->GetDatedata();
        return true;
    }
    if (kind == MEDKIND_LTR || kind == MEDKIND_DATE || kind == MEDKIND_TIME) {
        if (auto* ltr = dynamic_cast<CMedItemLtr*>(item)) {
            if (text) *text = ltr->GetPltdata();
            return true;
        }
    }
    return false;
}

bool HasPrintGrpArea(CMedItem* item) {
    auto* t = dynamic_cast<CMedItemText*>(item);
    return t != nullptr && item->IsText() && t->IsPrintGrp() && !t->GetPrintGrpStr().IsEmpty();
}

// The distinct names in order of first appearance; the index of a name.
struct FontTable {
    std::vector<CString> names;
    void Add(const CString& name) {
        for (const CString& n : names)
            if (n == name) return;
        names.push_back(name);
    }
    DWORD Index(const CString& name) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<DWORD>(i);
        return 0;
    }
};

// Writes the entry of name (once) and returns its offset.
DWORD PutFontEntry(BYTE* block, DWORD tableAt, const FontTable& fonts, const CString& name) {
    const DWORD at = tableAt + kFontEntry * fonts.Index(name);
    if (GetU16(block + at + kFontMarkAt) == 0) {
        const CString cut = CutText(name, kFontNameMax);
        std::memcpy(block + at, cut.c_str(), static_cast<size_t>(cut.GetLength()));
        PutU16(block + at + kFontMarkAt, static_cast<WORD>(kFontEntry));
    }
    return at;
}

// Writes text into the next area and returns its offset.
DWORD PutArea(BYTE* block, DWORD& next, const CString& text) {
    const DWORD at = next;
    const CString cut = CutText(text, kAreaTextMax);
    std::memcpy(block + at, cut.c_str(), static_cast<size_t>(cut.GetLength()));
    PutU16(block + at + kAreaMarkAt, static_cast<WORD>(kArea));
    next += kArea;
    return at;
}

// A movable zero-filled block of size bytes, locked at *data; none (and
// nothing left allocated) when either step fails.
HGLOBAL NewBlock(size_t size, BYTE** data) {
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (handle == nullptr) return nullptr;
    *data = static_cast<BYTE*>(GlobalLock(handle));
    if (*data == nullptr) {
        GlobalFree(handle);
        return nullptr;
    }
    std::memset(*data, 0, size);
    return handle;
}

// The header's side-data offset and the side data behind everything else.
void PutSideData(BYTE* block, DWORD at, const CByteArray& side) {
    if (side.GetSize() == 0) return;
    PutU32(block, at);
    std::memcpy(block + at, side.GetData(), static_cast<size_t>(side.GetSize()));
}

// The offset of an object from the reference point (16 bits, as stored).
WORD Shift(WORD value, int by) { return static_cast<WORD>(value - by); }

// Record i of n of a lines or overlay block: the object's own fields, the
// record size, both points moved by -(dx, dy) and the chain.
BYTE* PutOvdRecord(BYTE* block, DWORD i, DWORD n, COvdItem* object, int dx, int dy) {
    BYTE* rec = block + kHeader + kOvdRecord * i;
    auto* record = reinterpret_cast<tagOVDITMCBDATA*>(rec);
    object->ConvertCB(record, 0);
    PutU16(rec + kSizeAt, static_cast<WORD>(kOvdRecord));
    record->strX = Shift(record->strX, dx);
    record->endX = Shift(record->endX, dx);
    record->strY = Shift(record->strY, dy);
    record->endY = Shift(record->endY, dy);
    if (i + 1 < n) PutU32(rec + kNextAt, kHeader + kOvdRecord * (i + 1));
    return rec;
}

// One room of texts: the chip help of any item, the radio and check texts.
struct ItemTexts {
    CString chipHelp, group, select, noSelect, caption;
    int kind = 0;
};

ItemTexts TextsOf(CMedItem* item) {
    ItemTexts t;
    t.kind = item->GetKind();
    t.chipHelp = item->GetChipHelp();
    if (auto* radio = dynamic_cast<CMedItemRadio*>(item); radio && t.kind == MEDKIND_RADIO) {
        t.group = radio->GetRadioGroup();
        t.select = radio->GetSelectInfo();
        t.noSelect = radio->GetNoSelectInfo();
        t.caption = radio->GetCaption();
    } else if (auto* check = dynamic_cast<CMedItemCheck*>(item); check && t.kind == MEDKIND_CHECK) {
        t.select = check->GetSelectInfo();
        t.noSelect = check->GetNoSelectInfo();
        t.caption = check->GetCaption();
    }
    return t;
}

}  // namespace

UINT CKladeDoc::GetCBFormat(int block) {
    if (block < 0 || block > 2) return 0;
    CKladeDocHost* host = GetKladeDocHost();
    const UINT id = host ? host->GetClipFormat(block) : 0;
    return id != 0 ? id : RegisterClipboardFormat(kFormatNames[block]);
}

// --- side data ------------------------------------------------------------------------------------

namespace {

// [u32 size][image] of the store; the array unchanged when no image can be
// made, empty when the store holds nothing.
void TakeImage(const CPsfio& store, CByteArray& side) {
    LPBYTE image = nullptr;
    DWORD size = 0;
    if (!store.MemSave(&image, &size)) return;
    if (store.GetCount() == 0) {
        side.RemoveAll();
    } else {
        try {
            side.SetSize(static_cast<int>(4 + size));
            PutU32(side.GetData(), size);
            std::memcpy(side.GetData() + 4, image, size);
        } catch (const std::bad_alloc&) {
            side.RemoveAll();
        }
    }
    CPsfio::MemFree(image);
}

}  // namespace

void CKladeDoc::MakeMedPSFData(CByteArray& side) {
    m_MedMng.SetUID(m_MedMng.GetSelectList());
    m_MedMng.SetUID(m_MedMng.GetSelectGraphList());
    CPsfio store;
    CPSFMedList items;
    items.Add(&m_MedMng.GetSelectList());
    CPSFOvdList lines;
    lines.Add(&m_MedMng.GetSelectGraphList());
    m_MedMng.PSFGroup(&store, &items, &lines, 1);
    TakeImage(store, side);
}

void CKladeDoc::MakeOvdPSFData(CByteArray& side) {
    m_OvdMng.SetUID(&m_OvdMng.SelectItemList);
    CPsfio store;
    CPSFOvdList objects;
    objects.Add(&m_OvdMng.SelectItemList);
    m_OvdMng.PSFGroup(&store, &objects, 1);
    TakeImage(store, side);
}

// --- items block ----------------------------------------------------------------------------------

DWORD CKladeDoc::GetCBRecordAreaSize(CMedItemList& items) {
    DWORD room = 0;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        const ItemTexts t = TextsOf(items.GetNext(pos));
        // Chip help travels when there is one; blocks without keep their
        // old layout.
        if (!t.chipHelp.IsEmpty()) room += static_cast<DWORD>(t.chipHelp.GetLength()) + 1;
        if (t.kind == MEDKIND_RADIO) room += static_cast<DWORD>(t.group.GetLength()) + 1;
        if (t.kind == MEDKIND_RADIO || t.kind == MEDKIND_CHECK)
            room +=
                static_cast<DWORD>(t.select.GetLength() + t.noSelect.GetLength() + t.caption.GetLength()) + 3;
    }
    return room;
}

void CKladeDoc::PutCBTexts(CMedItem* item, BYTE* record, BYTE* block, DWORD& text) {
    const ItemTexts t = TextsOf(item);
    auto put = [&](const CString& s, DWORD field) {
        if (s.IsEmpty()) return;
        std::memcpy(block + text, s.c_str(), static_cast<size_t>(s.GetLength()));
        PutU32(record + field, text);
        text += static_cast<DWORD>(s.GetLength()) + 1;
    };
    put(t.chipHelp, kChipHelpAt);
    if (t.kind == MEDKIND_RADIO) put(t.group, kRadioGroupAt);
    if (t.kind != MEDKIND_RADIO && t.kind != MEDKIND_CHECK) return;
    put(t.select, kSelectAt);
    put(t.noSelect, kNoSelectAt);
    put(t.caption, kCaptionAt);
}

HGLOBAL CKladeDoc::MakeMedItemCBData(int x, int y, const CByteArray& side) {
    CMedItemList& items = m_MedMng.GetSelectList();
    const DWORD n = static_cast<DWORD>(items.GetCount());
    if (n == 0) return nullptr;
    FontTable fonts;
    DWORD areas = 0, printGrps = 0;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        auto* text = dynamic_cast<CMedItemText*>(item);
        if (text == nullptr || !item->IsText()) continue;
        if (!text->GetFontName().IsEmpty()) fonts.Add(text->GetFontName());
        if (HasSecondFont(item) && !text->GetFontName2().IsEmpty()) fonts.Add(text->GetFontName2());
        if (HasDataArea(item, nullptr)) ++areas;
        if (HasPrintGrpArea(item)) ++printGrps;
    }
    const DWORD textAt = kHeader + kItemRecord * n;
    const DWORD fontAt = textAt + GetCBRecordAreaSize(items);
    const DWORD areaAt = fontAt + kFontEntry * static_cast<DWORD>(fonts.names.size());
    const DWORD groupAt = areaAt + kArea * areas;
    const DWORD sideAt = groupAt + kArea * printGrps;
    BYTE* block = nullptr;
    HGLOBAL handle = NewBlock(sideAt + static_cast<size_t>(side.GetSize()), &block);
    if (handle == nullptr) return nullptr;
    PutSideData(block, sideAt, side);

    DWORD text = textAt, area = areaAt, group = groupAt, i = 0;
    for (POSITION pos = items.GetHeadPosition(); pos; ++i) {
        CMedItem* item = items.GetNext(pos);
        BYTE* rec = block + kHeader + kItemRecord * i;
        auto* record = reinterpret_cast<tagMEDITMCBDATA*>(rec);
        item->ConvertCB(record, 0);
        PutU16(rec + kSizeAt, static_cast<WORD>(kItemRecord));
        CRect part(0, 0, 0, 0);
        if (CMedGroup* g = m_MedMng.SearchGroup(item)) m_MedMng.GetPartRect(g, part);
        PutU16(rec + kItemX, Shift(GetU16(rec + kItemX), x - part.left));
        PutU16(rec + kItemY, Shift(GetU16(rec + kItemY), y - part.top));
        if (i + 1 < n) PutU32(rec + kNextAt, kHeader + kItemRecord * (i + 1));
        if (auto* t = dynamic_cast<CMedItemText*>(item); t && item->IsText()) {
            if (!t->GetFontName().IsEmpty())
                PutU32(rec + kFontAt, PutFontEntry(block, fontAt, fonts, t->GetFontName()));
            if (HasSecondFont(item) && !t->GetFontName2().IsEmpty())
                PutU32(rec + kFont2At, PutFontEntry(block, fontAt, fonts, t->GetFontName2()));
            CString data;
            if (HasDataArea(item, &data)) PutU32(rec + kDataAt, PutArea(block, area, data));
            if (HasPrintGrpArea(item)) PutU32(rec + kPrintGrpAt, PutArea(block, group, t->GetPrintGrpStr()));
        }
        PutCBTexts(item, rec, block, text);
    }
    GlobalUnlock(handle);
    return handle;
}

// --- lines block ----------------------------------------------------------------------------------

HGLOBAL CKladeDoc::MakeGraphItemCBData(int x, int y, const CByteArray& side) {
    CGraphItemList lines;
    m_MedMng.GetSortGraphSelect(lines);
    const DWORD n = static_cast<DWORD>(lines.GetCount());
    if (n == 0) return nullptr;
    const DWORD sideAt = kHeader + kOvdRecord * n;
    BYTE* block = nullptr;
    HGLOBAL handle = NewBlock(sideAt + static_cast<size_t>(side.GetSize()), &block);
    if (handle == nullptr) return nullptr;
    PutSideData(block, sideAt, side);
    DWORD i = 0;
    for (POSITION pos = lines.GetHeadPosition(); pos; ++i) {
        COvdItemGraph* line = lines.GetNext(pos);
        CRect part(0, 0, 0, 0);
        if (CMedGroup* g = m_MedMng.SearchGroup(line)) m_MedMng.GetPartRect(g, part);
        PutOvdRecord(block, i, n, line, x - part.left, y - part.top);
    }
    GlobalUnlock(handle);
    return handle;
}

// --- overlay block --------------------------------------------------------------------------------

HGLOBAL CKladeDoc::MakeOvdItemCBData(int x, int y, const CByteArray& side) {
    CManageOvdItm::OvdList objects;
    m_OvdMng.GetSortSelect(&objects);
    const DWORD n = static_cast<DWORD>(objects.GetCount());
    if (n == 0) return nullptr;
    FontTable fonts;
    DWORD texts = 0;
    std::vector<std::vector<BYTE>> images;
    try {
        for (POSITION pos = objects.GetHeadPosition(); pos;) {
            COvdItem* object = objects.GetNext(pos);
            if (auto* str = dynamic_cast<COvdItemStr*>(object); str && object->GetCelKind() == OVD_CEL_TEXT) {
                texts += static_cast<DWORD>(str->GetString().GetLength()) + 1;
                fonts.Add(str->GetFontName());
                fonts.Add(str->GetFontName2());
            } else if (auto* image = dynamic_cast<COvdItemImage*>(object);
                       image && object->GetCelKind() == OVD_CEL_IMAGE) {
                images.emplace_back();
                image->GetPackedBitmap(images.back());
            }
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    size_t imageBytes = 0;
    for (const auto& bits : images) imageBytes += bits.size();
    const DWORD fontAt = kHeader + kOvdRecord * n;
    const DWORD textAt = fontAt + kFontEntry * static_cast<DWORD>(fonts.names.size());
    const DWORD imageAt = textAt + texts;
    const uint64_t sideAt = uint64_t(imageAt) + imageBytes;
    if (sideAt + static_cast<uint64_t>(side.GetSize()) > 0xFFFFFFFFu) return nullptr;
    BYTE* block = nullptr;
    HGLOBAL handle = NewBlock(static_cast<size_t>(sideAt) + static_cast<size_t>(side.GetSize()), &block);
    if (handle == nullptr) return nullptr;
    PutSideData(block, static_cast<DWORD>(sideAt), side);
    block[kOvdTypeAt] = m_OvdMng.GetOvdType();

    DWORD text = textAt, image = imageAt, i = 0;
    size_t nextImage = 0;
    for (POSITION pos = objects.GetHeadPosition(); pos; ++i) {
        COvdItem* object = objects.GetNext(pos);
        BYTE* rec = PutOvdRecord(block, i, n, object, x, y);
        if (auto* str = dynamic_cast<COvdItemStr*>(object); str && object->GetCelKind() == OVD_CEL_TEXT) {
            PutU32(rec + kOvdFontAt, PutFontEntry(block, fontAt, fonts, str->GetFontName()));
            PutU32(rec + kOvdFont2At, PutFontEntry(block, fontAt, fonts, str->GetFontName2()));
            const CString s = str->GetString();
            std::memcpy(block + text, s.c_str(), static_cast<size_t>(s.GetLength()));
            PutU32(rec + kOvdDataAt, text);
            text += static_cast<DWORD>(s.GetLength()) + 1;
        } else if (dynamic_cast<COvdItemImage*>(object) && object->GetCelKind() == OVD_CEL_IMAGE) {
            const std::vector<BYTE>& bits = images[nextImage++];
            if (bits.empty()) continue;
            std::memcpy(block + image, bits.data(), bits.size());
            PutU32(rec + kOvdDataAt, image);
            image += static_cast<DWORD>(bits.size());
        }
    }
    GlobalUnlock(handle);
    return handle;
}
