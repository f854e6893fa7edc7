// CFormLoad: the partitions of a current-level definition with their ruled
// lines and frames, and the items each partition lists, one object of the
// class its type byte names.
#include <cstring>
#include <memory>
#include <string>

#include "cmnmessage.h"
#include "fontmng.h"
#include "formload.h"
#include "itemed.h"
#include "ltrrepdata.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecords.h"
#include "medspecial.h"
#include "medtext.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "ovdrect.h"

namespace {

// Top bit of a link word. In a partition entry it sends the entry to MediaItem, in a content or
// attribute link it says the link is filled in, and in a crossing key it keeps ordinary items
// apart from media.
constexpr WORD kFlag = 0x8000;

CMedItemText* AsText(CMedItem* item) { return dynamic_cast<CMedItemText*>(item); }

// A high nibble of 4 marks fixed text, except with a low nibble of 14: 0x41 is a literal, while
// 0x4E goes on to the bar code case of the switch in OrdinaryItem.
bool IsLiteralType(BYTE type) { return (type & 0xF0) == 0x40 && (type & 0x0F) != 14; }

// Types whose items carry fonts.
bool IsTextType(BYTE type) {
    // Type 0 has to be refused here, because its low nibble 0 would pass the low <= 5 test below.
    if (type == 0) return false;
    const BYTE low = type & 0x0F;
    if ((type & 0xF0) == 0x40) return low != 14;
    // Low nibbles 6 to 10, 14 and 15 are left out, so zip items and bar codes get no fonts from
    // ItemFonts.
    return low <= 5 || (low >= 11 && low <= 13);
}

CString DefaultFont() { return MyLoadString(660); }

}  // namespace

// --- partitions ----------------------------------------------------------------------------------

void CFormLoad::Partitions() {
    // Index entries are 8 bytes: a name of up to 6 bytes, then a link word to the partition
    // record. Each record has a fixed head followed by 4-byte item entries, so one pass builds the
    // partition, its graphics and its items.
    const int idxSlot = smd::kSlotGrpIdx;
    if (!Has(idxSlot)) return;
    const int blockSlot = SlotOf(smd::kSlotGrpRec);
    const tagmedConst& c = Const();
    // Testing at + 8 against the length keeps a cut-off last entry from being read.
    for (size_t at = 0; at + 8 <= Slot(idxSlot).GetLength(); at += 8) {
        const WORD link = Word(idxSlot, at + 6);
        if (link & kFlag) continue;
        const size_t block = LinkOffset(link);
        medGroup record{};
        Read(blockSlot, block, &record, smd::kGrpRecHead);
        auto group = std::make_unique<CMedGroup>(&record);
        // Without MEDGRP_FINE the height and position count lines, so they are scaled by the pitch
        // and halved. With m_pitch 240, a height of 3 becomes 3 * 240 / 2 = 360.
        if (!(record.cFlag & MEDGRP_FINE)) {
            group->SetHeight(group->GetHeight() * static_cast<unsigned>(m_pitch) / 2u);
            group->SetPosInPage(static_cast<unsigned short>(group->GetPosInPage() * m_pitch / 2));
        }
        const BYTE placement = c.Byte(258) & 0x0F;
        // For these three placement values a partition of a fine form loses its own kind and page
        // position; both become 0. This runs before the kind 1 test below, which therefore no
        // longer matches such a partition.
        if (IsFine() && (placement == 1 || placement == 3 || placement == 4)) {
            group->SetKind(0);
            group->SetPosInPage(0);
        }
        // Kind 1 partitions of forms that are not fine, or whose level without its top bit is
        // below 3, get fixed print settings in place of what the record gave.
        if ((!IsFine() || (m_level & 0x7F) < 3) && group->GetKind() == 1) {
            group->SetBeforPrint(1);
            group->SetAfterPrint(0);
        }
        // Seven zeroed bytes for a name of six: the last one stays 0 and ends the string even when
        // the name fills its field.
        char name[7] = {};
        Read(idxSlot, at, name, 6);
        group->SetName(Trimmed(CString(name)));

        // The owner gives the partition up in each branch below, so this plain pointer is what the
        // graphics and items are added through.
        CMedGroup* partition = group.get();
        // Flagged partitions stay out of the group list. The first waits as the id partition, and
        // a later one becomes the zip partition and deletes the one held before it.
        // SpecialPartitions settles which of them remains.
        if (record.cContent & 0x02) {
            if (m_mng.GetIdGrp() == nullptr) {
                m_mng.SetIdGrp(group.release());
            } else {
                delete m_mng.GetZipGrp();
                m_mng.SetZipGrp(group.release());
            }
        } else {
            // The list gets the pointer before the owner lets go, so a throw from AddTail still
            // frees the partition.
            m_mng.GetGroupList().AddTail(group.get());
            group.release();
        }
        PartitionGraphics(partition, block);
        // The length is read as signed: a value of 0x8000 or more turns negative and gives no
        // items. A length of 40 gives (40 - 28) / 4 = 3 entries.
        const int16_t length = static_cast<int16_t>(Word(blockSlot, block));
        const int items = length > static_cast<int16_t>(smd::kGrpRecHead) ? (length - 28) / 4 : 0;
        for (int i = 0; i < items; ++i) {
            const size_t entry = block + smd::kGrpRecHead + 4u * static_cast<unsigned>(i);
            // The first word of an entry is an offset into a code table, the second a link to the
            // item's record.
            PartitionItem(partition, Word(blockSlot, entry), Word(blockSlot, entry + 2));
        }
    }
    // This has to wait until the loop is done, since it decides by whether the id partition has
    // received any items.
    SpecialPartitions();
}

// Finds the partition's graphics by the offset of its record, cut to a word, as the key into
// m_graphIndex. The index entry gives the number of graphics at +2 and the offset of the first at
// +6; from there each record's first byte leads to the next.
void CFormLoad::PartitionGraphics(CMedGroup* group, size_t blockOffset) {
    auto found = m_graphIndex.find(static_cast<WORD>(blockOffset));
    // A partition without graphics is normal, so a missing key or slot just ends the call.
    if (found == m_graphIndex.end() || !Has(smd::kSlotGraph)) return;
    const int slot = smd::kSlotGraph;
    const WORD count = Word(smd::kSlotGraphIdx, found->second + 2);
    size_t g = Word(smd::kSlotGraphIdx, found->second + 6);
    for (WORD n = 0; n < count; ++n) {
        const BYTE size = Byte(slot, g);
        const BYTE kind = Byte(slot, g + 1) & 0xF0;
        std::unique_ptr<COvdItemGraph> graph;
        if (kind == 0x30) {
            auto line = Rec<tagmedDiagonal>(slot, g);
            graph = std::make_unique<COvdItemLine>(&line);
        } else if (kind == 0x40 && size == sizeof(tagmedRectArb)) {
            // The extended record (its first byte, the length, 0x2A) carries
            // the dash data after the plain one: read whole, so that the
            // rectangle reads no byte beyond the record it was given.
            auto rect = Rec<tagmedRectArb>(slot, g);
            graph = std::make_unique<COvdItemRect>(&rect);
        } else if (kind == 0x40) {
            auto rect = Rec<tagmedRect>(slot, g);
            graph = std::make_unique<COvdItemRect>(&rect);
        } else {
            // An unknown kind ends the walk for this partition. Graphics added before it stay, and
            // those after it are not loaded.
            return;
        }
        // A record that gives no length would hold the walk in place.
        if (size == 0) throw CFormLoadDamage{};
        // The manager's colour tables are 32-bit and an overlay object takes
        // a table of unsigned long: the graphic keeps its own colours.
        graph->SetPrtlnOffset(static_cast<unsigned short>(g));
        // The partition takes the graphic over here. The size test comes earlier, so on a throw
        // graph still owns the object and frees it.
        group->AddItem(graph.release());
        g += size;
    }
}

// Resolves the id partition that Partitions set aside. With items in it, it becomes the zip
// partition and replaces the one held so far; an empty one is deleted and the present zip
// partition stays.
void CFormLoad::SpecialPartitions() {
    CMedGroup* id = m_mng.GetIdGrp();
    if (id == nullptr) return;
    // The manager lets go first, so that the partition is not held under both roles or left behind
    // as a deleted pointer.
    m_mng.SetIdGrp(nullptr);
    if (!id->GetItemList().IsEmpty()) {
        delete m_mng.GetZipGrp();
        m_mng.SetZipGrp(id);
    } else {
        delete id;
    }
}

// --- items -------------------------------------------------------------------------------------

void CFormLoad::PartitionItem(CMedGroup* group, WORD e0, WORD e1) {
    // The flag also decides how e0 is read: MediaItem looks it up in the media code table,
    // OrdinaryItem in the item code table.
    if (e1 & kFlag) {
        MediaItem(group, e0, e1);
    } else {
        OrdinaryItem(group, e0, e1);
    }
}

void CFormLoad::MediaItem(CMedGroup* group, WORD e0, WORD e1) {
    const int codeSlot = SlotOf(smd::kSlotMediaIdx);
    const int mediaSlot = SlotOf(smd::kSlotMedia);
    const CString code = Code(codeSlot, e0);
    const size_t at = LinkOffset(e1);
    medIdEx media{};
    // The record's first byte is its length. When it is not the extended size, just the common
    // head is read and the rest of media stays zero.
    Read(mediaSlot, at, &media, Byte(mediaSlot, at) == sizeof(medIdEx) ? sizeof(medIdEx) : sizeof(medId));
    // A code that begins with "]" or a record with bit 0 of bZero3 clear makes no item.
    if (code.Left(1) == "]" || !(media.id.bZero3 & 0x01)) return;
    // Line and column values are scaled before the constructor reads them: column 5 becomes 5 *
    // 144 = 720, and lines are multiplied by m_pitch.
    if (m_convertPos) {
        media.id.wPosY = static_cast<WORD>(media.id.wPosY * m_pitch);
        media.id.wPosX = static_cast<WORD>(media.id.wPosX * 144);
        media.id.wHeight = static_cast<WORD>(media.id.wHeight * m_pitch);
        media.id.wWidth = static_cast<WORD>(media.id.wWidth * 144);
    }
    auto item = std::make_unique<CMedItemMedia>(&media.id, ItemName(code));
    // Media and ordinary items share the crossing table. For e0 = 16 the key is 8 here and 0x8008
    // in OrdinaryItem, so entries of the two code tables cannot be taken for each other.
    if (auto cross = m_crossings.find(static_cast<WORD>(e0 >> 1)); cross != m_crossings.end())
        item->SetGrpCRSS(cross->second, 0);
    item->SetBasicTbl(Word(codeSlot, e0 + 6));
    if (media.id.bSize == sizeof(medIdEx) && (reinterpret_cast<const BYTE*>(&media)[17] & 0x80)) {
        const WORD layout = static_cast<WORD>(media.abRest[0] | media.abRest[1] << 8);
        const int layoutSlot = SlotOf(smd::kSlotLayout);
        const WORD attrLink = Word(layoutSlot, layout + 20u);
        if (attrLink & kFlag) {
            auto attr = Rec<tagEdInAttr>(SlotOf(smd::kSlotInAttr), LinkOffset(attrLink));
            item->SetContent(&attr);
        }
    }
    // Media go straight to Attach and skip the test for equal names in KeepItem.
    Attach(group, std::move(item));
}

// Follows two links: from the content link to a layout record, and from there to the attributes.
// The second link is at +20 in a 28-byte record and at +34 otherwise. If either lacks its flag the
// result is false and attr keeps what the caller put in it.
bool CFormLoad::EntryAttributes(WORD contentLink, tagEdInAttr& attr) const {
    if (!(contentLink & kFlag)) return false;
    const int layoutSlot = SlotOf(smd::kSlotLayout);
    const size_t content = LinkOffset(contentLink);
    const WORD attrLink = Word(layoutSlot, content + (Byte(layoutSlot, content) == 28 ? 20u : 34u));
    if (!(attrLink & kFlag)) return false;
    attr = Rec<tagEdInAttr>(SlotOf(smd::kSlotInAttr), LinkOffset(attrLink));
    return true;
}

// Sets a text item's position from its record, in half units. Items that are not text, and records
// without a content link, keep the position their constructor gave them.
void CFormLoad::PlaceText(CMedItem* item, const tagmedBasic& basic, WORD contentLink) {
    CMedItemText* text = AsText(item);
    if (text == nullptr || !(contentLink & kFlag)) return;
    const int layoutSlot = SlotOf(smd::kSlotLayout);
    const size_t content = LinkOffset(contentLink);
    // A layout record of this size describes a fixed box. The position is then halved as it
    // stands, with no shift for the font, and the box itself is passed on.
    if (Byte(layoutSlot, content) == sizeof(tagmedfixRect)) {
        CPoint pos(basic.wPosX / 2, basic.wPosY / 2);
        text->SetItmPos(pos);
        auto box = Rec<tagmedfixRect>(layoutSlot, content);
        text->SetContent(&box);
        return;
    }
    // Here the stored y is the lower edge of the text, so the font size is taken off to reach the
    // top. With wPosY 480 and font size 120 the result is 240 - 120 + 1 = 121; with wPosY 200 it
    // would be -19 and becomes 0.
    const int y = basic.wPosY / 2 - static_cast<int>(text->GetFontSize()) + 1;
    CPoint pos(basic.wPosX / 2, y < 1 ? 0 : y);
    text->SetItmPos(pos);
}

// Reads the basic record, the letter record it points to and, by type, the extension data, then
// builds the item and adds attributes, fonts, date and group data. Each early return drops the
// item before any list knows it.
void CFormLoad::OrdinaryItem(CMedGroup* group, WORD e0, WORD e1) {
    const int codeSlot = SlotOf(smd::kSlotItemIdx);
    const int basicSlot = SlotOf(smd::kSlotBasic);
    const int letterSlot = SlotOf(smd::kSlotLetter);
    const int extSlot = SlotOf(smd::kSlotItemExt);
    const CString code = Code(codeSlot, e0);
    const size_t basicAt = LinkOffset(e1);
    auto basic = Rec<tagmedBasic>(basicSlot, basicAt);
    medoutMixlet letter = Letter(letterSlot, basic.wHead);
    if (m_convertPos) {
        basic.wPosY = static_cast<WORD>((basic.wPosY + 1) * m_pitch - 1);
        basic.wPosX = static_cast<WORD>(basic.wPosX * 144);
        basic.wWidth = static_cast<WORD>(basic.wWidth * 144);
    }
    if (code.Left(1) == "]") return;
    const CString name = ItemName(code);
    const BYTE type = letter.bType;
    const BYTE low = type & 0x0F;
    const BYTE half = static_cast<BYTE>(m_pitch / 2);
    DWORD* colours = m_mng.GetMedColorHead();
    DWORD* back = m_mng.GetBackColorHead();
    std::unique_ptr<CMedItem> item;
    tagEdInAttr attr{};
    bool hasAttr = false;

    if (IsLiteralType(type)) {
        // A literal whose code is in m_copyCodes is not loaded as an item of its own.
        if (m_copyCodes.count(std::string(static_cast<LPCSTR>(code)))) return;
        const size_t textAt = LinkOffset(basic.wFlags);
        // The text is cut to what the slot still holds: with 100 bytes in the slot, an offset of
        // 90 and a length of 20, 10 bytes are read. Damage is reported when nothing at all is left
        // for a text that should have a length.
        const size_t room = Slot(extSlot).GetLength() > textAt ? Slot(extSlot).GetLength() - textAt : 0;
        if (room == 0 && basic.wLength != 0) throw CFormLoadDamage{};
        std::string data(std::min<size_t>(room, basic.wLength), '\0');
        Read(extSlot, textAt, data.data(), data.size());
        // The short letter record has no wTopFlag, so the size is checked before the content link
        // is used.
        if (letter.bSize == sizeof(medoutMixlet)) hasAttr = EntryAttributes(letter.wTopFlag, attr);
        // Literals with entry kind 3 or 7 make no item.
        if (hasAttr && (attr.bEntryKind == 3 || attr.bEntryKind == 7)) return;
        // The count passed last is that of the bytes really read, which can be lower than
        // basic.wLength.
        item = std::make_unique<CMedItemLtr>(&basic, name, &letter, data.c_str(), colours, back, half,
                                             static_cast<int>(data.size()));
        if (letter.bSize == sizeof(medoutMixlet)) PlaceText(item.get(), basic, letter.wTopFlag);
        // The repeat data is looked up by the raw code, not by the name that ItemName made from
        // it.
        if (auto rep = m_repeat.find(std::string(static_cast<LPCSTR>(code))); rep != m_repeat.end()) {
            const CLtrRepData* data2 = rep->second;
            item->SetRepflag(1);
            item->SetRepdir(data2->m_dir);
            item->SetRepcnt(data2->m_count);
            item->SetReplim(data2->m_limit);
            item->SetRepw(data2->m_width);
            item->SetReph(data2->m_height);
        }
    } else {
        switch (low) {
        case 1: {
            // A numeric item with a sign of its own keeps it in the longer
            // record: read all of it, not the common head alone.
            if (letter.bSize == MEDOUTLETINFSIGN_SIZE) {
                auto sign = Rec<medoutLetinfSign>(letterSlot, basic.wHead);
                item = std::make_unique<CMedItemNum>(&basic, name, &sign, colours, back, half);
            } else {
                item = std::make_unique<CMedItemNum>(&basic, name, &letter, colours, back, half);
            }
            break;
        }
        case 2: {
            item = CManageMedItm::AsReadItem(
                std::make_unique<CMedItemAnk>(&basic, name, &letter, colours, back, half));
            break;
        }
        case 3:
            item = CManageMedItm::AsReadItem(
                std::make_unique<CMedItemJpn>(&basic, name, &letter, colours, back, half));
            break;
        case 4:
            // The entry kind picks the class: none or up to 2 gives a mixed item, 4 a radio
            // button, 5 a check box.
            hasAttr = EntryAttributes(basic.wFlags, attr);
            if (!hasAttr || attr.bEntryKind <= 2) {
                item = std::make_unique<CMedItemMix>(&basic, name, &letter, colours, back, half);
            } else if (attr.bEntryKind == 4) {
                item = std::make_unique<CMedItemRadio>(&basic, name, &letter, colours, back, half);
            } else if (attr.bEntryKind == 5) {
                item = std::make_unique<CMedItemCheck>(&basic, name, &letter, colours, back, half);
            } else {
                return;  // input kinds the format does not define for mixed items
            }
            // attr starts zeroed and EntryAttributes leaves it alone on failure, so this test
            // needs no look at hasAttr.
            if (attr.bEntryKind == 4 || attr.bEntryKind == 5) ChoiceTexts(item.get(), attr);
            break;
        case 6: {
            auto zip = Rec<medZipExt>(extSlot, LinkOffset(basic.wFlags));
            auto sp = std::make_unique<CMedItemSp>(&basic, name, &letter, &zip, colours, half);
            sp->SetUsage(Const().Byte(62));
            item = std::move(sp);
            break;
        }
        case 14: {
            const size_t extAt = LinkOffset(basic.wFlags);
            tagMEDQRCODE qr{};
            // The first byte tells whether the full record or just its common area is stored. For
            // the short form the remaining fields of qr stay zero.
            Read(extSlot, extAt, &qr, Byte(extSlot, extAt) == sizeof(tagMEDQRCODE) ? sizeof qr : sizeof qr.area);
            const BYTE kind = qr.area.bBc;
            // Bar code kinds 7 and 8 are loaded for fine forms and dropped for others.
            if (!IsFine() && (kind == 7 || kind == 8)) return;
            if (m_convertPos) {
                basic.wPosY = static_cast<WORD>(basic.wPosY - (m_pitch - 1));
                qr.area.wHeight = static_cast<WORD>(qr.area.wHeight * m_pitch);
                qr.area.wWidth = static_cast<WORD>(qr.area.wWidth * 144);
            }
            std::unique_ptr<CMedItemBar> bar;
            if (kind >= 213 && kind <= 215) {
                bar = std::make_unique<CMedItemBarFIM>(&basic, name, &letter, &qr.area, colours);
            } else {
                bar = std::make_unique<CMedItemBar>(&basic, name, &letter, &qr.area, colours);
                // For bar codes wCharSpace of the letter record serves as the content link.
                // Attributes are taken just from a 28-byte layout record.
                const WORD content = letter.wCharSpace;
                if ((content & kFlag) && Byte(SlotOf(smd::kSlotLayout), LinkOffset(content)) == 28)
                    hasAttr = EntryAttributes(content, attr);
            }
            if (bar->IsAddon()) m_addons = true;
            item = std::move(bar);
            break;
        }
        default: return;  // no class for this type
        }
        // Here the content link comes from the basic record; literals, which use wFlags for their
        // text, passed the one from the letter record.
        if (item->IsText()) PlaceText(item.get(), basic, basic.wFlags);
        // Type 4 read its attributes in the switch, since they chose its class; types 1 to 3 read
        // them here.
        if (low == 1 || low == 2 || low == 3) hasAttr = EntryAttributes(basic.wFlags, attr);
    }

    if (auto cross = m_crossings.find(static_cast<WORD>((e0 >> 1) | kFlag)); cross != m_crossings.end())
        item->SetGrpCRSS(cross->second, 0);
    item->SetBasicTbl(Word(codeSlot, e0 + 6));
    // A literal's entry attributes only decide whether it is loaded.
    if (hasAttr && !IsLiteralType(type)) item->SetContent(&attr);
    if (IsTextType(item->GetType())) ItemFonts(item.get(), letter);
    // m_extensions is keyed by the offset of the basic record, so that offset is handed on along
    // with the item.
    DateAndPrintGroup(item.get(), static_cast<WORD>(basicAt));
    RadioGroup(item.get());
    // Storing comes last: the name test and both lists see a finished item, and a throw before
    // this point frees it.
    KeepItem(group, std::move(item));
}

// Gives a radio button or check box its caption and its two state texts. The link to them lies in
// two bytes of the attributes, low byte first; without its flag the item keeps the texts it has.
void CFormLoad::ChoiceTexts(CMedItem* item, const tagEdInAttr& attr) {
    auto* rc = dynamic_cast<CItemRC*>(item);
    const WORD extLink = static_cast<WORD>(attr.abRes20[0] | attr.abRes20[1] << 8);
    if (rc == nullptr || !(extLink & kFlag)) return;
    const int extSlot = smd::kSlotExtIdx;
    const size_t ext = LinkOffset(extLink);
    auto text = [&](size_t field, int slot) -> CString {
        const WORD link = Word(extSlot, ext + field);
        // A text starts after a 4-byte head and is read up to a limit of 1024.
        return (link & kFlag) ? Text(slot, LinkOffset(link) + 4, 1024) : CString();
    };
    // The link is tested before the setter is called, so a missing text does not overwrite the
    // item's own with an empty string.
    if (Word(extSlot, ext + 12) & kFlag) rc->SetCaption(text(12, smd::kSlotCaption));
    if (Word(extSlot, ext + 8) & kFlag) rc->SetSelectInfo(text(8, smd::kSlotSelect));
    if (Word(extSlot, ext + 10) & kFlag) rc->SetNoSelectInfo(text(10, smd::kSlotNoSelect));
}

// Sets font names and character spacing from the letter record. An empty entry in the font table
// falls back to the default font.
void CFormLoad::ItemFonts(CMedItem* item, const medoutMixlet& letter) {
    CMedItemText* text = AsText(item);
    if (text == nullptr) return;
    CString name = m_fonts[letter.bRes15];
    if (name.IsEmpty()) name = DefaultFont();
    switch (item->GetKind()) {
    case 3:
    case 20:
    case 21:
    case 22:
    case 23:
    case 25:
        text->SetFontName(name);
        text->SetFontName2(name);
        break;
    default: text->SetFontName(name); break;
    }
    // With bit 0 of this flag byte clear the spacing is stored in units ten times as large, so 3
    // becomes 30.
    if (!(Const().Byte(MEDCONST_FLAG71) & 0x01))
        text->SetCharSpace(static_cast<unsigned short>(text->GetCharSpace() * 10));
    // These items use two fonts: the record's main font becomes the second name, and the first
    // comes from bRes27, which just the long record has.
    if (item->IsShare24()) {
        text->SetFontName2(name);
        if (letter.bSize == sizeof(medoutMixlet)) {
            CString first = m_fonts[letter.bRes27];
            text->SetFontName(first.IsEmpty() ? DefaultFont() : first);
        }
        if (GetFontMng()->GetCode(text->GetFontName2()) == 2) text->SetFontName2(MyLoadString(388));
    }
    // This has to come last. It sets the font name again and may divide the spacing, so it works
    // on the tenfold value from above.
    if (!IsFine()) OlderLetterFields(item, letter);
}

// Adds date data and the print group to items whose low type is 1 to 4. The extension entry, found
// by the offset of the basic record, holds the date offset at +6 and the print group offset at +4.
void CFormLoad::DateAndPrintGroup(CMedItem* item, WORD basicOffset) {
    CMedItemText* text = AsText(item);
    const BYTE low = item->GetType() & 0x0F;
    if (text == nullptr || low < 1 || low > 4) return;
    auto found = m_extensions.find(basicOffset);
    if (found == m_extensions.end()) return;
    const int extSlot = smd::kSlotExtIdx;
    if (low == 1 && text->GetFmtkind() == 2) {
        const WORD dateAt = Word(extSlot, found->second + 6);
        const BYTE flags = Byte(smd::kSlotDate, dateAt + 1u);
        // Both bits are cleared first, so the file's flags decide them alone: flags 0xC0 sets
        // 0x8100, flags 0x40 sets 0x0100, and the other bits stay.
        WORD attr = static_cast<WORD>(text->GetDateatr() & ~0x8100);
        if (flags & 0x80) attr |= 0x8000;
        if (flags & 0x40) attr |= 0x0100;
        text->SetDateatr(attr);
        text->SetDatedata(Text(smd::kSlotDate, dateAt + 4u, 255));
    }
    if (text->IsPrintGrp()) {
        const WORD groupAt = Word(extSlot, found->second + 4);
        text->SetPrintGrpStr(Text(smd::kSlotPrintGrp, groupAt + 4u, 255));
    }
}

void CFormLoad::RadioGroup(CMedItem* item) {
    const int kind = item->GetKind();
    if (kind == MEDKIND_RADIO) {
        auto* radio = static_cast<CMedItemRadio*>(item);
        const unsigned group = radio->GetRGrpID();
        // The group number comes from the file, so it is checked against the table. The same index
        // is used for m_radioFlags, which must be at least as long as m_radioNames.
        if (group < m_radioNames.size()) {
            radio->SetRadioGroup(m_radioNames[group]);
            radio->SetRdoInputChk((m_radioFlags[group] & 0x40) ? 1 : 0);
        }
    }
    // A frame width of 0 means that none was given, so the item works out its own. This follows
    // ChoiceTexts, so the caption is already in place.
    if ((kind == MEDKIND_RADIO || kind == MEDKIND_CHECK) && item->GetItmFrame().cx == 0) {
        if (kind == MEDKIND_RADIO) {
            static_cast<CMedItemRadio*>(item)->CalItmFrame();
        } else {
            static_cast<CMedItemCheck*>(item)->CalItmFrame();
        }
    }
}

// Returning without Attach drops the item, because the owner passed in frees it. The name search
// runs just when the form is not fine and has no record table.
void CFormLoad::KeepItem(CMedGroup* group, std::unique_ptr<CMedItem> item) {
    // Older definitions without a record table may name two items alike:
    // the first one stays.
    if (!(IsFine() || Has(smd::kSlotRecTbl) || m_mng.SearchItem(item->GetItemName(), 1) == nullptr)) return;
    Attach(group, std::move(item));
}

// Puts the item into the partition's list and the form's list, or into neither. Until both have
// it, item remains the owner, so each failing path unlinks it from the partition and leaves the
// freeing to item.
void CFormLoad::Attach(CMedGroup* group, std::unique_ptr<CMedItem> item) {
    CMedItem* kept = item.get();
    int inserted = MEDINSERT_REFUSED;
    group->AddItem(kept, 0);
    try {
        inserted = m_mng.InsertMedItemListAfter(kept, nullptr, 1);
    } catch (...) {
        group->DelItem(kept);
        throw;
    }
    if (inserted == MEDINSERT_REFUSED) {
        // The form holds the most items it may: the load fails on the limit.
        group->DelItem(kept);
        // The call returns normally and the walk goes on with the next item; this flag is what
        // carries the failure out.
        m_overLimit = true;
        return;
    }
    // Both lists now point to the object, so the local owner must let go without deleting it.
    item.release();
}
