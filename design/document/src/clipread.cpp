// The readers of the three clipboard blocks. A block may come from any
// program, so each reader walks it through CClipBlock: records of their own
// size in a chain that only runs forward, texts and names ended inside the
// block, entries, areas, bitmaps and side data whole. Any damage gives 0
// with every object made so far deleted.
#include <new>
#include <vector>

#include "clipblock.h"
#include "dochost.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medconst.h"
#include "medrecord.h"
#include "medrecords.h"
#include "medtextkinds.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrecords.h"
#include "ovdtext.h"
#include "plat/clipboard.h"
#include "plat/kernel.h"
#include "plat/wnd.h"

using namespace clipblock;

// --- the bounded view -----------------------------------------------------------------------------

bool CClipBlock::Text(DWORD offset, DWORD room, CString& out) const {
    // Tested before the subtraction, which would otherwise wrap to a huge length for an offset
    // past the end.
    if (offset >= m_size) return false;
    size_t limit = m_size - offset;
    // A room of 0 means up to the end of the block. In a block of 100 bytes, offset 90 with room
    // 32 leaves 10 bytes to search.
    if (room != 0 && room < limit) limit = room;
    const void* zero = std::memchr(m_data + offset, 0, limit);
    // A text without its ending zero inside the limit counts as damage; it is not cut off, and out
    // keeps its old value.
    if (zero == nullptr) return false;
    out = CString(reinterpret_cast<const char*>(m_data + offset),
                  static_cast<int>(static_cast<const BYTE*>(zero) - (m_data + offset)));
    return true;
}

bool CClipBlock::FontEntry(DWORD offset, CString& out) const {
    // The whole entry must lie in the block, even if the name is short. The name may fill
    // kFontNameMax characters and needs its zero right after them at the latest.
    return Inside(offset, kFontEntry) && Text(offset, kFontNameMax + 1, out);
}

bool CClipBlock::AreaText(DWORD offset, CString& out) const {
    // Follows the same rule as a font entry: a complete area, with the zero found within
    // kAreaTextMax + 1 bytes.
    return Inside(offset, kArea) && Text(offset, kAreaTextMax + 1, out);
}

bool CClipBlock::Record(DWORD offset, DWORD recordSize, DWORD& next) const {
    // Comes first because the two reads below take bytes from inside the record.
    if (!Inside(offset, recordSize)) return false;
    if (GetU16(m_data + offset + kSizeAt) != recordSize) return false;
    next = GetU32(m_data + offset + kNextAt);
    // An offset of 0 ends the chain. Otherwise the next record must start at or after the end of
    // this one: at offset 100 with size 200, 300 is accepted and 250 refused. Since offsets only
    // grow, the readers' loops must end. The 64-bit sum cannot wrap.
    return next == 0 || uint64_t(next) >= uint64_t(offset) + recordSize;
}

bool CClipBlock::SideData(CByteArray& side) const {
    // The first four bytes of a block give the offset of its side data, which begins with its own
    // length.
    if (!Inside(0, 4)) return false;
    const DWORD at = GetU32(m_data);
    if (!Inside(at, 4)) return false;
    const DWORD size = GetU32(m_data + at);
    // A length of 0 is valid and leaves the array as it was passed in.
    if (size == 0) return true;
    // Added in 64 bits, so that an offset near the top of the 32-bit range cannot wrap to a small
    // one and pass the test.
    if (!Inside(uint64_t(at) + 4, size)) return false;
    try {
        side.SetSize(static_cast<int>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::memcpy(side.GetData(), m_data + at + 4, size);
    return true;
}

namespace {

// The private copy of one format's data on the clipboard. present is FALSE
// when the format is not there; ok is FALSE when the clipboard could not be
// opened or the copy not made.
struct ClipCopy {
    std::vector<BYTE> bytes;
    bool present = false;
    // Starts as false, so that each early way out of the copy counts as a failure unless it says
    // otherwise.
    bool ok = false;
};

ClipCopy CopyFromClipboard(UINT format) {
    ClipCopy copy;
    CKladeDocHost* host = GetKladeDocHost();
    if (!OpenClipboard(host ? host->GetClipboardWindow() : nullptr)) return copy;
    HANDLE data = GetClipboardData(format);
    // No data under this format is a normal case: ok without present, which the callers turn into
    // success with nothing read.
    if (data == nullptr) {
        CloseClipboard();
        copy.ok = true;
        return copy;
    }
    copy.present = true;
    // The size may be larger than what the source program asked for, as the system can round it
    // up. The readers therefore follow offsets and do not expect the data to end exactly here.
    const SIZE_T size = GlobalSize(data);
    const void* bytes = GlobalLock(data);
    if (bytes != nullptr) {
        try {
            // With a copy of its own, the reader can make objects and update views after the
            // clipboard is closed. The handle belongs to the clipboard and is only unlocked, not
            // freed.
            copy.bytes.assign(static_cast<const BYTE*>(bytes), static_cast<const BYTE*>(bytes) + size);
            // Reached only when the lock and the copy both worked; a failed lock leaves ok false
            // with present true.
            copy.ok = true;
        } catch (const std::bad_alloc&) {
            copy.ok = false;
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return copy;
}

template <class LIST>
void DeleteAll(LIST& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

// Kind and variant of CreateNewItem for the kind stored at 192; FALSE for
// the kinds that cannot be created from a record (those records are left
// out of the paste).
bool CreationKind(LONG stored, int& kind, int& variant) {
    variant = 0;
    // The list has gaps: a stored 11 gives FALSE, for example, and the reader goes on with the
    // next record. Kind 3 is the one that needs a variant.
    switch (stored) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 17:
    case 21:
    case 22: kind = static_cast<int>(stored); return true;
    case 3:
        kind = 3;
        variant = 2;
        return true;
    default: return false;
    }
}

// The offset in a record field, and the text it points to when not 0.
bool OptionalText(const CClipBlock& block, const BYTE* rec, DWORD field, CString& out, bool& present) {
    // An offset of 0 means no text, which is a success that leaves out untouched. Callers must
    // test present first, since out may still hold the text of an earlier field.
    const DWORD at = GetU32(rec + field);
    present = at != 0;
    return !present || block.Text(at, 0, out);
}

// Radio, check and chip-help texts into the item. A missing caption sets an
// empty one; other missing texts keep the initial values.
bool GetCBTexts(CMedItem* item, const BYTE* rec, const CClipBlock& block) {
    CString text;
    bool present = false;
    // The help text is read for every kind of item, before the kinds without further texts leave
    // below.
    if (!OptionalText(block, rec, kChipHelpAt, text, present)) return false;
    if (present) item->SetChipHelp(text);
    const int kind = item->GetKind();
    CItemRC* rc = nullptr;
    if (kind == MEDKIND_RADIO) {
        auto* radio = dynamic_cast<CMedItemRadio*>(item);
        if (radio == nullptr) return false;
        if (!OptionalText(block, rec, kRadioGroupAt, text, present)) return false;
        if (present) radio->SetRadioGroup(text);
        // Radio and check items share the select, no-select and caption texts, which are read once
        // below through the common class.
        rc = radio;
    } else if (kind == MEDKIND_CHECK) {
        rc = dynamic_cast<CMedItemCheck*>(item);
        if (rc == nullptr) return false;
    }
    if (rc == nullptr) return true;
    if (!OptionalText(block, rec, kSelectAt, text, present)) return false;
    if (present) rc->SetSelectInfo(text);
    if (!OptionalText(block, rec, kNoSelectAt, text, present)) return false;
    if (present) rc->SetNoSelectInfo(text);
    if (!OptionalText(block, rec, kCaptionAt, text, present)) return false;
    // Set in either case, unlike the texts above, so a caption given when the item was created
    // does not remain.
    rc->SetCaption(present ? text : CString());
    return true;
}

// Fonts, data text and print-group text of a text item.
bool GetTextData(CMedItemText* text, const BYTE* rec, const CClipBlock& block) {
    CString s;
    // An offset of 0 keeps the font the new item started with; one that is not 0 must lead to a
    // complete entry, or the whole block is refused.
    if (DWORD at = GetU32(rec + kFontAt)) {
        if (!block.FontEntry(at, s)) return false;
        text->SetFontName(s);
    }
    if (DWORD at = GetU32(rec + kFont2At)) {
        if (!block.FontEntry(at, s)) return false;
        text->SetFontName2(s);
    }
    const int kind = text->GetKind();
    if (DWORD at = GetU32(rec + kDataAt)) {
        // The area is checked before the kind is looked at, so a bad offset is refused even for an
        // item that makes no use of the text.
        if (!block.AreaText(at, s)) return false;
        if (kind == MEDKIND_NUM && text->GetFmtkind() == 2) {
            text->SetDatedata(s);
        } else if (kind == MEDKIND_LTR || kind == MEDKIND_DATE || kind == MEDKIND_TIME) {
            if (auto* ltr = dynamic_cast<CMedItemLtr*>(text)) ltr->SetPltdata(s);
        }
    }
    // Followed only if the item has its print-group mark, which ConvertCB must have set before. An
    // empty text keeps the initial one.
    if (DWORD at = GetU32(rec + kPrintGrpAt); at != 0 && text->IsPrintGrp()) {
        if (!block.AreaText(at, s)) return false;
        if (!s.IsEmpty()) text->SetPrintGrpStr(s);
    }
    return true;
}

void MoveBy(COvdItem* object, int x, int y) {
    // Both ends move by the same distance, so length and direction stay as copied.
    CPoint s = object->GetItmStrPos(), e = object->GetItmEndPos();
    s.Offset(x, y);
    e.Offset(x, y);
    object->SetItmStrPos(s);
    object->SetItmEndPos(e);
}

}  // namespace

// --- items ----------------------------------------------------------------------------------------

CMedItem* CKladeDoc::CreateMedItemCB(const tagMEDITMCBDATA* record, int x, int y) {
    int kind = 0, variant = 0;
    // Null means a kind that cannot be created, or a failed creation. The caller of this method
    // owns the item it gets.
    if (record == nullptr || !CreationKind(record->lKind, kind, variant)) return nullptr;
    CMedItem* item = m_MedMng.CreateNewItem(kind, variant, &m_RegData, 0, 0);
    if (item == nullptr) return nullptr;
    // ConvertCB takes a pointer it may write through, so it works on a copy and the caller's
    // record stays as read.
    tagMEDITMCBDATA copy = *record;
    item->ConvertCB(&copy, 1);
    CPoint pos = item->GetItmPos();
    // The record's position is relative to the paste point, which is added here. Which partition
    // the item belongs to is settled later, in CheckPastedItems.
    pos.Offset(x, y);
    item->CItemBase::SetItmPos(pos);
    // A mixed item's added byte follows the form's no-added-byte flag.
    if (item->GetType() == 0x24) {
        if (auto* text = dynamic_cast<CMedItemText*>(item)) {
            const bool noAddByte = (m_MedMng.GetMedConst()->Byte(29) & 0x08) != 0;
            text->SetAddByte(noAddByte ? 0 : 1);
            // With the added byte, a length of 2 or less is raised to 3.
            if (text->GetAddByte() && text->GetLength() <= 2) text->SetLength(3);
        }
    }
    return item;
}

int CKladeDoc::ReadMedItemBlock(const BYTE* data, size_t size, CMedItemList& items, CMedItemList& addons,
                                int x, int y, CByteArray& side) {
    const CClipBlock block(data, size);
    // The new objects are collected here and reach the caller's lists only after the last check,
    // so a failure leaves those lists unchanged.
    CMedItemList made, madeAddons;
    auto fail = [&]() {
        DeleteAll(made);
        DeleteAll(madeAddons);
        return 0;
    };
    if (!block.Inside(0, kHeader)) return fail();
    // At least one record is required, as the first is read without a test for an empty chain.
    for (DWORD at = kHeader, next = 0;; at = next) {
        if (!block.Record(at, kItemRecord, next)) return fail();
        tagMEDITMCBDATA record;
        // Copied out because the offset comes from the block and need not be aligned for the
        // structure.
        std::memcpy(&record, data + at, sizeof record);
        int kind = 0, variant = 0;
        // A kind that cannot be created is left out, but its link is still followed. A creation
        // that fails for a valid kind refuses the block.
        if (CreationKind(record.lKind, kind, variant)) {
            CMedItem* item = CreateMedItemCB(&record, x, y);
            if (item == nullptr) return fail();
            // Added at once, so that fail() also deletes this item if one of its texts turns out
            // to be damaged.
            made.AddTail(item);
            const BYTE* rec = data + at;
            auto* text = dynamic_cast<CMedItemText*>(item);
            if (text && item->IsText() && !GetTextData(text, rec, block)) return fail();
            if (!GetCBTexts(item, rec, block)) return fail();
            if (auto* bar = dynamic_cast<CMedItemBar*>(item); bar && bar->IsAddon()) {
                // The add-on has no record of its own; its type and length are stored in the
                // record of the bar code.
                CMedItem* add = m_MedMng.CreateNewItem(MEDKIND_REC, record.bAddRectype, &m_RegData, 1, 0);
                auto* addRec = dynamic_cast<CMedItemRec*>(add);
                if (addRec == nullptr) {
                    delete add;
                    return fail();
                }
                addRec->SetLength(static_cast<short>(record.wAddLen));
                addRec->SetAddon(1);
                bar->SetAddonItem(addRec);
                // The bar code only points to the add-on; this list owns it and later becomes the
                // addons list of the paste.
                madeAddons.AddTail(addRec);
            }
        }
        if (next == 0) break;
    }
    CByteArray sideData;
    // The last step that can fail. The caller's array and lists are filled after it.
    if (!block.SideData(sideData)) return fail();
    side.Copy(sideData);
    items.AddTail(&made);
    addons.AddTail(&madeAddons);
    // The list still holds the pointers, as AddTail copied them, although the caller's lists now
    // own the objects.
    UpdateAllViews(nullptr, HINT_ITEMTEXTFRAME, &made);
    return 1;
}

int CKladeDoc::ReadMedItemCBData(CMedItemList& items, CMedItemList& addons, int x, int y, CByteArray& side) {
    const ClipCopy copy = CopyFromClipboard(GetCBFormat(CB_ITEMS));
    // Tested before present: a clipboard that could not be opened is an error, while a missing
    // format means nothing to read.
    if (!copy.ok) return 0;
    if (!copy.present) return 1;
    return ReadMedItemBlock(copy.bytes.data(), copy.bytes.size(), items, addons, x, y, side);
}

// --- partition lines and frames -------------------------------------------------------------------

COvdItemGraph* CKladeDoc::CreateGraphItemCB(const tagOVDITMCBDATA* record, int x, int y) {
    if (record == nullptr || record->celKind != OVD_CEL_FIGURE) return nullptr;
    int kind = 0;
    unsigned char sub = 0;
    // Partition lines and frames are the two figures accepted. The reader takes null as damage,
    // whereas the item reader leaves out an unknown kind.
    if (record->kind == 0x00) {
        kind = OVD_KIND_LINE;
    } else if (record->kind == 0x10) {
        kind = OVD_KIND_RECT;
        sub = record->subKind;
    } else {
        return nullptr;
    }
    COvdItem* object = m_OvdMng.CreateNewItem(kind, 1, &m_RegData, m_MedMng.GetMedColorHead(), 0, sub);
    auto* line = dynamic_cast<COvdItemGraph*>(object);
    if (line == nullptr) {
        // An object of another class has no other owner yet and must be deleted here.
        delete object;
        return nullptr;
    }
    tagOVDITMCBDATA copy = *record;
    line->ConvertCB(&copy, 1);
    // Set after ConvertCB, so that the line floats whatever the record said.
    line->SetFloat(1);
    MoveBy(line, x, y);
    return line;
}

int CKladeDoc::ReadGraphItemBlock(const BYTE* data, size_t size, CGraphItemList& lines, int x, int y,
                                  CByteArray& side) {
    const CClipBlock block(data, size);
    CGraphItemList made;
    auto fail = [&]() {
        DeleteAll(made);
        return 0;
    };
    if (!block.Inside(0, kHeader)) return fail();
    for (DWORD at = kHeader, next = 0;; at = next) {
        if (!block.Record(at, kOvdRecord, next)) return fail();
        tagOVDITMCBDATA record;
        std::memcpy(&record, data + at, sizeof record);
        COvdItemGraph* line = CreateGraphItemCB(&record, x, y);
        // One record that is not a line or frame refuses the whole block, and the lines made so
        // far are deleted.
        if (line == nullptr) return fail();
        made.AddTail(line);
        if (next == 0) break;
    }
    CByteArray sideData;
    if (!block.SideData(sideData)) return fail();
    side.Copy(sideData);
    // Hands over the lines after the side data has been read, the last step that could fail.
    lines.AddTail(&made);
    return 1;
}

int CKladeDoc::ReadGraphItemCBData(CGraphItemList& lines, int x, int y, CByteArray& side) {
    const ClipCopy copy = CopyFromClipboard(GetCBFormat(CB_LINES));
    if (!copy.ok) return 0;
    if (!copy.present) return 1;
    return ReadGraphItemBlock(copy.bytes.data(), copy.bytes.size(), lines, x, y, side);
}

// --- overlay objects ------------------------------------------------------------------------------

COvdItem* CKladeDoc::CreateOvdItemCB(const tagOVDITMCBDATA* record, int x, int y) {
    if (record == nullptr) return nullptr;
    int kind = 0;
    unsigned char sub = 0;
    // Figures are told apart by kind, texts and images by celKind alone. Only a rectangle passes
    // on its subKind; the others are created with 0.
    if (record->celKind == OVD_CEL_FIGURE && record->kind == 0x00) {
        kind = OVD_KIND_LINE;
    } else if (record->celKind == OVD_CEL_FIGURE && record->kind == 0x10) {
        kind = OVD_KIND_RECT;
        sub = record->subKind;
    } else if (record->celKind == OVD_CEL_FIGURE && record->kind == 0x50) {
        kind = OVD_KIND_ELLIPSE;
    } else if (record->celKind == OVD_CEL_TEXT) {
        kind = OVD_KIND_TEXT;
    } else if (record->celKind == OVD_CEL_IMAGE) {
        kind = OVD_KIND_IMAGE;
    } else {
        return nullptr;
    }
    COvdItem* object = m_OvdMng.CreateNewItem(kind, 0, &m_RegData, m_OvdMng.GetOvdColorHead(), 0, sub);
    if (object == nullptr) return nullptr;
    // Takes the type of this document's overlay, which ReadOvdItemBlock has already compared with
    // the type in the block.
    object->SetOvdType(m_OvdMng.GetOvdType());
    tagOVDITMCBDATA copy = *record;
    object->ConvertCB(&copy, 1);
    MoveBy(object, x, y);
    return object;
}

namespace {

// The fonts and text of a text object, the bitmap of an image object.
bool CompleteOvdItem(COvdItem* object, const BYTE* rec, const CClipBlock& block) {
    if (auto* str = dynamic_cast<COvdItemStr*>(object)) {
        CString s;
        if (DWORD at = GetU32(rec + kOvdFontAt)) {
            if (!block.FontEntry(at, s)) return false;
            str->SetFontName(s);
        }
        if (DWORD at = GetU32(rec + kOvdFont2At)) {
            if (!block.FontEntry(at, s)) return false;
            str->SetFontName2(s);
        }
        if (DWORD at = GetU32(rec + kOvdDataAt)) {
            // Limited only by the end of the block, unlike the texts of form items, which must fit
            // an area of fixed size.
            if (!block.Text(at, 0, s)) return false;
            str->SetString(s);
        }
        return true;
    }
    if (auto* image = dynamic_cast<COvdItemImage*>(object)) {
        const DWORD at = GetU32(rec + kOvdDataAt);
        // An image without a bitmap is accepted and stays empty.
        if (at == 0) return true;
        // Ensures that the offset lies within the block, so the remaining size computed below
        // cannot wrap.
        if (!block.Inside(at, 1)) return false;
        // The bitmap's own header says how many bytes it needs; the item
        // library checks them against what the block holds.
        const size_t need = OvdPackedDibSize(block.Data() + at, block.Size() - at);
        // A need of 0 means the header was not accepted. Otherwise exactly the needed bytes are
        // passed on, not the rest of the block.
        return need != 0 && image->SetPackedBitmap(block.Data() + at, need);
    }
    return true;
}

}  // namespace

int CKladeDoc::ReadOvdItemBlock(const BYTE* data, size_t size, CManageOvdItm::OvdList& objects, int x, int y,
                                CByteArray& side) {
    const CClipBlock block(data, size);
    CManageOvdItm::OvdList made;
    auto fail = [&]() {
        DeleteAll(made);
        return 0;
    };
    // Has to come before the type byte is read, since data may be shorter than a header.
    if (!block.Inside(0, kHeader)) return fail();
    // Overlay objects never cross between overlays of different types.
    if (data[kOvdTypeAt] != m_OvdMng.GetOvdType()) return fail();
    for (DWORD at = kHeader, next = 0;; at = next) {
        if (!block.Record(at, kOvdRecord, next)) return fail();
        tagOVDITMCBDATA record;
        std::memcpy(&record, data + at, sizeof record);
        COvdItem* object = CreateOvdItemCB(&record, x, y);
        if (object == nullptr) return fail();
        // The object joins the list before its fonts, text or bitmap are read, so that fail()
        // deletes it if one of them is damaged.
        made.AddTail(object);
        if (!CompleteOvdItem(object, data + at, block)) return fail();
        if (next == 0) break;
    }
    CByteArray sideData;
    if (!block.SideData(sideData)) return fail();
    side.Copy(sideData);
    objects.AddTail(&made);
    // Sent after the handover, so the views get finished objects; the list passed is the local
    // one, which does not own them any more.
    UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &made);
    return 1;
}

int CKladeDoc::ReadOvdItemCBData(CManageOvdItm::OvdList& objects, int x, int y, CByteArray& side) {
    const ClipCopy copy = CopyFromClipboard(GetCBFormat(CB_OVD));
    if (!copy.ok) return 0;
    if (!copy.present) return 1;
    return ReadOvdItemBlock(copy.bytes.data(), copy.bytes.size(), objects, x, y, side);
}
