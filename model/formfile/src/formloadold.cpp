// CFormLoad: definitions of the older levels. Their positions are lines and
// columns, each line with the pitches of its code in the line table; they
// load into one partition, with form-wide ruled lines and, when the form has
// one, a repeating body made from the body lines.
#include <algorithm>
#include <memory>
#include <string>

#include "cmnmessage.h"
#include "formload.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "medrecords.h"
#include "medtext.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "ovdrect.h"

namespace {

// In the index tables read below this bit tells items from media: OldItems takes entries that have
// it, OldMedia those that do not.
constexpr WORD kFlag = 0x8000;
constexpr int kSlotLineCodes = 32;

CMedItemText* AsText(CMedItem* item) { return dynamic_cast<CMedItemText*>(item); }

bool IsLiteralType(BYTE type) { return (type & 0xF0) == 0x40 && (type & 0x0F) != 14; }

// Type 0 is refused by itself, because its low nibble would pass the last test. 0x4E, a bar code,
// is no text type although its high nibble is that of a literal.
bool IsTextType(BYTE type) {
    if (type == 0) return false;
    const BYTE low = type & 0x0F;
    if ((type & 0xF0) == 0x40) return low != 14;
    return low <= 5 || (low >= 11 && low <= 13);
}

// Pitch divided by a value read from the file; 0 leaves the value.
WORD DivideOrKeep(long value, long numerator, long divisor) {
    // The product is formed before the division, so little is lost: 360 * 10 / 12 gives 300.
    return divisor != 0 ? static_cast<WORD>(value * numerator / divisor) : static_cast<WORD>(value);
}

}  // namespace

// Works in a fixed order: the line pitches first, since all later conversions ask m_fcd, then page
// size and constants, the partition, its items, and the body last. It must run once per load,
// because it overwrites constants with their converted values.
int CFormLoad::LoadOlder(unsigned char& textFlag, CString& text, CGraphItemList& formLines) {
    m_older = true;
    tagmedConst& c = Const();
    if ((c.Byte(56) & 0x02) && Has(kSlotLineCodes)) {
        const CSmdSlot& codes = Slot(kSlotLineCodes);
        // The table is bounds-checked over its full length, but at most 256 bytes of it are passed
        // on.
        m_fcd.SetFcd(codes.At(0, codes.GetLength()), static_cast<WORD>(std::min<size_t>(codes.GetLength(), 256)));
        c.SetWord(MEDCONST_LINEPITCH, 240);
    } else {
        // Without line codes one pitch holds for the whole form: 180 if the constant is set,
        // otherwise 240.
        m_fcd.SetPitch(c.Byte(MEDCONST_PITCH90));
        c.SetWord(MEDCONST_LINEPITCH, c.Byte(MEDCONST_PITCH90) ? 180 : 240);
    }
    // Columns become half units: 80 columns give 80 * 144 / 2 = 5760. The height goes through
    // m_fcd, because lines can differ in pitch.
    const int width = static_cast<int16_t>(c.Word(MEDCONST_MEDWIDTH)) * 144 / 2;
    const int height = m_fcd.GetYSize(c.Word(MEDCONST_MEDHEIGHT)) / 2;
    c.SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(width));
    c.SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(height));
    // The test uses the int values, not the words just stored, so a size too large for 16 bits is
    // still noticed.
    if (width > FORMLOAD_PAGE_MAX || height > FORMLOAD_PAGE_MAX) {
        frMessageBox(118, 0);
        return FORMLOAD_ERR_OLDPAGE;
    }
    // These words are halved in place to match the halved page size.
    for (int at : {256, 108, 110, 386, 384, 98, 152, 154}) c.SetWord(at, static_cast<uint16_t>(c.Word(at) >> 1));
    const bool body = (c.Byte(MEDCONST_FLAG36) & 0x40) != 0;
    if (body) {
        m_mng.SetFormatType(2);
        m_mng.SetDenType(1);
    } else {
        m_mng.SetFormatType(1);
    }
    LongNames();

    // The one partition has kind 0 and the height of the whole page. Its name depends on whether
    // the form has a repeating body.
    auto group = std::make_unique<CMedGroup>();
    group->SetKind(0);
    group->SetHeight(static_cast<unsigned>(height));
    group->SetName(MyLoadString(body ? 227 : 226));
    CMedGroup* partition = group.get();
    m_mng.GetGroupList().AddTail(partition);
    // Released after the list has the pointer, so a throw from AddTail would still free the
    // partition.
    group.release();

    OldItems(partition);
    OldMedia(partition);
    OldRecords();
    TextRecord(textFlag, text);
    OldFormLines(formLines);
    // The body is made from items already in the manager's list and compares their final
    // positions, so it has to follow OldItems and OldMedia.
    if (body) return OldBody(partition);
    return 0;
}

// Walks the 8-byte entries of the item index, turns lines and columns into units and builds one
// item per usable entry. Unlike OrdinaryItem it reads no entry attributes, so type 4 becomes a
// mixed item here.
void CFormLoad::OldItems(CMedGroup* group) {
    const int codeSlot = SlotOf(smd::kSlotItemIdx);
    if (!Has(codeSlot)) return;
    const int basicSlot = SlotOf(smd::kSlotBasic);
    const int letterSlot = SlotOf(smd::kSlotLetter);
    const int extSlot = SlotOf(smd::kSlotItemExt);
    const bool fine = (Const().Byte(56) & 0x20) != 0;
    DWORD* colours = m_mng.GetMedColorHead();
    DWORD* back = m_mng.GetBackColorHead();
    for (size_t at = 0; at + 8 <= Slot(codeSlot).GetLength(); at += 8) {
        const WORD link = Word(codeSlot, at + 6);
        if (!(link & kFlag)) continue;
        // A code starting with 0xFF ends the table. The link is tested first, so an entry without
        // the flag is passed over whatever its code is.
        if (Byte(codeSlot, at) == 0xFF) break;
        auto basic = Rec<tagmedBasic>(basicSlot, LinkOffset(link));
        medoutMixlet letter = Letter(letterSlot, basic.wHead);
        const CString code = Code(codeSlot, at);
        if (code.Left(1) == "]") continue;
        const CString name = ItemName(code);
        const BYTE type = letter.bType;
        const BYTE low = type & 0x0F;
        WORD pitch;
        // In a fine form y is already in units, and GetGyo finds the line whose pitch applies. Bar
        // codes take this branch too: their constructor gets no half pitch, and their own
        // conversion follows further down.
        if (fine || low == 14) {
            pitch = m_fcd.GetYpitch(m_fcd.GetGyo(basic.wPosY));
        } else {
            // The line number is kept, because wPosY is overwritten below while the pitches are
            // still looked up by line.
            const WORD line = basic.wPosY;
            pitch = m_fcd.GetYpitch(line);
            basic.wPosX = static_cast<WORD>(basic.wPosX * m_fcd.GetXpitch(line));
            basic.wWidth = static_cast<WORD>(basic.wWidth * m_fcd.GetXpitch(line));
            // One unit before the start of the next line, which is the last unit of this one. The
            // start comes from the line table, as the lines above may differ in pitch.
            basic.wPosY = static_cast<WORD>(m_fcd.GetYfld(static_cast<WORD>(line + 1)) - 1);
        }
        const BYTE half = static_cast<BYTE>(pitch / 2);
        std::unique_ptr<CMedItem> item;
        if (IsLiteralType(type)) {
            const size_t textAt = LinkOffset(basic.wFlags);
            // A text that runs past the slot is cut to the bytes left. Damage is reported when
            // none are left for a text with a length.
            const size_t room = Slot(extSlot).GetLength() > textAt ? Slot(extSlot).GetLength() - textAt : 0;
            if (room == 0 && basic.wLength != 0) throw CFormLoadDamage{};
            std::string data(std::min<size_t>(room, basic.wLength), '\0');
            Read(extSlot, textAt, data.data(), data.size());
            item = std::make_unique<CMedItemLtr>(&basic, name, &letter, data.c_str(), colours, back, half,
                                                 static_cast<int>(data.size()));
        } else if (low == 1) {
            item = std::make_unique<CMedItemNum>(&basic, name, &letter, colours, back, half);
        } else if (low == 2) {
            item = CManageMedItm::AsReadItem(
                std::make_unique<CMedItemAnk>(&basic, name, &letter, colours, back, half));
        } else if (low == 3) {
            item = CManageMedItm::AsReadItem(
                std::make_unique<CMedItemJpn>(&basic, name, &letter, colours, back, half));
        } else if (low == 4) {
            item = std::make_unique<CMedItemMix>(&basic, name, &letter, colours, back, half);
        } else if (low == 14) {
            tagMEDAREABAREXT area = Rec<tagMEDAREABAREXT>(extSlot, LinkOffset(basic.wFlags));
            // Bar code kinds 7 and 8 are not loaded from these levels.
            if (area.bBc == 7 || area.bBc == 8) continue;
            if (!fine) {
                // Bar codes are placed by the top of their line, where text uses the bottom. The
                // height is looked up from the starting line, because the lines it spans need not
                // be equally high.
                const WORD line = basic.wPosY;
                basic.wPosX = static_cast<WORD>(basic.wPosX * m_fcd.GetXpitch(line));
                basic.wWidth = static_cast<WORD>(basic.wWidth * m_fcd.GetXpitch(line));
                basic.wPosY = m_fcd.GetYfld(line);
                area.wHeight = m_fcd.GetHeight(line, area.wHeight);
                area.wWidth = static_cast<WORD>(area.wWidth * m_fcd.GetXpitch(line));
            }
            item = std::make_unique<CMedItemBar>(&basic, name, &letter, &area, colours);
        } else {
            // Other types make no item; the walk goes on with the next entry.
            continue;
        }
        if (IsTextType(item->GetType())) {
            if (CMedItemText* t = AsText(item.get())) {
                const CString font = MyLoadString(660);
                if (low == 3) {
                    t->SetFontName2(font);
                } else {
                    t->SetFontName(font);
                }
                // With this bit clear the spacing is made ten times as large. It has to happen
                // before OlderLetterFields, which may divide the spacing by the width code.
                if (!(Const().Byte(MEDCONST_FLAG71) & 0x01))
                    t->SetCharSpace(static_cast<unsigned short>(t->GetCharSpace() * 10));
                if (low == 4 || (type & 0xF0) == 0x40) {
                    t->SetFontName2(font);
                    if (letter.bSize == sizeof(medoutMixlet)) t->SetFontName(font);
                }
                // Runs after the names above are set and chooses the font again from the flags of
                // the letter record.
                OlderLetterFields(item.get(), letter);
            }
        }
        // Items go to Attach without the name test of KeepItem, so equal names are both offered to
        // the form.
        Attach(group, std::move(item));
    }
}

// Reads the media index in the way OldItems reads the item index, but takes the entries whose link
// has no flag.
void CFormLoad::OldMedia(CMedGroup* group) {
    const int codeSlot = smd::kSlotMediaIdx;
    if (!Has(codeSlot)) return;
    const bool fine = (Const().Byte(56) & 0x20) != 0;
    for (size_t at = 0; at + 8 <= Slot(codeSlot).GetLength(); at += 8) {
        const WORD link = Word(codeSlot, at + 6);
        if (link & kFlag) continue;
        if (Byte(codeSlot, at) == 0xFF) break;
        // The same link is counted in words or in bytes, depending on m_ownSlots: 0x0010 leads to
        // offset 32 or to offset 16.
        const size_t mediaAt = m_ownSlots ? link * 2u : link & 0x7FFFu;
        auto media = Rec<medId>(smd::kSlotMedia, mediaAt);
        const CString code = Code(codeSlot, at);
        if (code.Left(1) == "]" || !(media.bZero3 & 0x01)) continue;
        if (!fine) {
            // Kept apart because wPosY changes on the next line, while the width, height and
            // column conversions still need the line number.
            const WORD line = media.wPosY;
            media.wPosY = static_cast<WORD>(media.wPosY * m_fcd.GetYpitch(line));
            media.wPosX = static_cast<WORD>(media.wPosX * m_fcd.GetXpitch(line));
            media.wHeight = m_fcd.GetHeight(line, media.wHeight);
            media.wWidth = static_cast<WORD>(media.wWidth * m_fcd.GetXpitch(line));
        }
        auto item = std::make_unique<CMedItemMedia>(&media, ItemName(code));
        Attach(group, std::move(item));
    }
}

void CFormLoad::OldRecords() { Records(); }

void CFormLoad::OldFormLines(CGraphItemList& formLines) {
    const int slot = smd::kSlotGraph;
    // With a graphics index the records belong to partitions and are loaded by way of it; just a
    // slot without one holds form-wide lines.
    if (!Has(slot) || Has(smd::kSlotGraphIdx)) return;
    const bool fine = (Const().Byte(56) & 0x20) != 0;
    size_t at = 0;
    // Ten bytes is the shortest record handled here, so a shorter remainder ends the walk. Steps
    // are fixed by kind, 10 bytes for a line and 12 for a hatch, and an unknown kind stops the
    // walk as its length is not known.
    while (at + 10 <= Slot(slot).GetLength()) {
        const BYTE kind = Byte(slot, at + 1) & 0xF0;
        if (kind == 0x00) {
            auto line = Rec<tagmedPrtLine>(slot, at);
            if (!fine) {
                // The row is saved before y is replaced, since the length and x are converted by
                // it.
                const WORD row = line.y;
                // With bit 0x40 the length counts lines downwards, otherwise columns across, so
                // the two need different pitches.
                line.length = (line.attr & 0x40) ? m_fcd.GetHeight(row, line.length)
                                                 : static_cast<uint16_t>(line.length * m_fcd.GetXpitch(row));
                line.y = m_fcd.GetYfld(row);
                // Columns count from 1: at a pitch of 144, column 1 gives 0 and column 5 gives
                // 576.
                line.x = static_cast<uint16_t>(m_fcd.GetXpitch(row) * (line.x - 1));
            }
            formLines.AddTail(new COvdItemLine(&line));
            at += 10;
        } else if (kind == 0x10) {
            auto hatch = Rec<tagmedHatch>(slot, at);
            if (!fine) {
                // Each x is converted before its y, because the pitch is looked up by the row that
                // y still holds. Swapping the two lines would look it up by a position in units.
                hatch.strX = static_cast<uint16_t>(m_fcd.GetXpitch(hatch.strY) * (hatch.strX - 1));
                hatch.strY = m_fcd.GetYfld(hatch.strY);
                hatch.endX = static_cast<uint16_t>(m_fcd.GetXpitch(hatch.endY) * (hatch.endX - 1));
                hatch.endY = m_fcd.GetYfld(hatch.endY);
            }
            formLines.AddTail(new COvdItemRect(&hatch));
            at += 12;
        } else {
            return;
        }
    }
}

// The older letter fields: spacing, size multiple, width code and the
// printer font of the letter record.
void CFormLoad::OlderLetterFields(CMedItem* item, const medoutMixlet& letter) {
    // Called by OldItems and by ItemFonts, after both have set names and spacing, which this
    // method partly replaces. Items that are not text are left alone.
    CMedItemText* text = AsText(item);
    if (text == nullptr) return;
    const bool fine = (Const().Byte(56) & 0x20) != 0;
    const bool longForm = letter.bSize == sizeof(medoutMixlet);
    const auto flags = static_cast<int16_t>(letter.wAttr);
    // With this flag the spacing comes straight from the record and replaces the value scaled by
    // the caller. The long record has its own second spacing and font size; the short one uses
    // wCharSpace for both.
    if (flags & 0x1000) {
        text->SetCharSpace(static_cast<unsigned short>(letter.wCharSpace * 10));
        CSize frame = text->GetItmFrame();
        if (longForm) {
            text->SetCharSpace2(static_cast<unsigned short>(letter.wCharSpaceL * 5));
            text->SetFontSize(letter.wFontSize);
            // The frame width is divided by the spacing in tenths: a width of 1200 with a spacing
            // of 20 becomes 1200 * 10 / 20 = 600.
            if (!fine) frame.cx = DivideOrKeep(frame.cx, 10, letter.wCharSpaceL);
        } else {
            text->SetCharSpace2(static_cast<unsigned short>(letter.wCharSpace * 5));
            if (!fine) frame.cx = DivideOrKeep(frame.cx, 10, letter.wCharSpace);
        }
        text->SetItmFrame(frame);
    }
    const int n = letter.bRes17;
    // Enlarged text keeps its lower edge: with font size 120 and n = 2, y 500 moves up to 380 and
    // the size becomes 240. The position must be worked out first, while the font size is still
    // the single one.
    if (n > 1) {
        CPoint pos = text->GetItmPos();
        const int y = pos.y - (n - 1) * static_cast<int>(text->GetFontSize());
        pos.y = y > 0 ? y : 0;
        text->SetItmPos(pos);
        text->SetFontSize(static_cast<unsigned short>(n * text->GetFontSize()));
    }
    const int k = letter.bXscal;
    // The horizontal scale sets the width code against the size multiple n: single width at double
    // height gives 50, and double width at single height gives 200.
    if (k == 0) {
        text->SetXscal(100);
    } else if (k == 1) {
        text->SetXscal(n > 1 ? 50 : 100);
    } else {
        // Wider characters share out the spacing: 60 with k = 3 becomes 60 / 3 + 1 = 21.
        text->SetCharSpace(static_cast<unsigned short>(text->GetCharSpace() / k + 1));
        text->SetCharSpace2(static_cast<unsigned short>(text->GetCharSpace2() / k + 1));
        if (k == 2) {
            text->SetXscal(n > 1 ? 100 : 200);
        } else {
            // For codes above 2 the two factors are compared: k = 4 with n = 2 gives 200, with n =
            // 4 it gives 100.
            text->SetXscal(k > n ? 200 : 100);
        }
    }
    // Each of these flags forces half width and overrides the scale found above, so the test has
    // to stay after it.
    if (flags & (0x400 | 0x200 | 0x40)) text->SetXscal(50);
    const CString font = MyLoadString((flags & 0x100) ? 661 : 660);
    text->SetFontName(font);
    const BYTE type = item->GetType();
    const BYTE low = type & 0x0F;
    // The second font name is set for types 3 and 4 and for literals; other types keep the one
    // they have.
    if (low == 4 || low == 3 || (type & 0xF0) == 0x40) text->SetFontName2(font);
}

// Turns the body lines into one repeating record: stores the repeat data, finds or makes the body
// item, gives it the items of the first repeat as children, and removes items of the later
// repeats.
int CFormLoad::OldBody(CMedGroup* group) {
    const tagmedConst& c = Const();
    const BYTE first = c.Byte(39), lines = c.Byte(40), count = c.Byte(41);
    auto* data = new CDenData;
    data->m_strpos = static_cast<WORD>(m_fcd.GetYfld(first) / 2);
    // Heights are asked for from the first body line, then halved like the page size. With 20
    // lines and 5 repeats, one repeat is as high as the 4 lines from there.
    data->m_len = static_cast<WORD>(m_fcd.GetHeight(first, lines) / 2);
    // Without a repeat count one repeat takes the whole body.
    data->m_pitch = count != 0 ? static_cast<WORD>(m_fcd.GetHeight(first, static_cast<WORD>(lines / count)) / 2)
                               : data->m_len;
    data->m_width = c.Word(MEDCONST_MEDWIDTH);
    data->m_count = count;
    data->m_lineCnt = count;
    data->m_dir = 0;
    // The manager gets the pointer, yet data is read further down, so the object must stay alive
    // while this method runs.
    m_mng.SetDenData(data);
    const int start = data->m_strpos, repeatHeight = data->m_pitch, total = data->m_len;

    CMedItemList& items = m_mng.GetItemList();
    CMedItem* body = nullptr;
    for (POSITION pos = items.GetHeadPosition(); pos && body == nullptr;) {
        CMedItem* item = items.GetNext(pos);
        // A loaded item with bit 0 of its control flag set already is the body, and no new one is
        // made.
        if (item->GetCtlflag() & 0x01) body = item;
    }
    bool children = false;
    if (body != nullptr) {
        // One child is enough to know, so the loop ends at the first item whose parent is the
        // body.
        for (POSITION pos = items.GetHeadPosition(); pos && !children;) children = items.GetNext(pos)->GetParent() == body;
    } else {
        auto made = std::make_unique<CMedItemRec>(static_cast<BYTE>(RECTYPE_GROUP));
        made->SetBody(1);
        body = made.get();
        if (items.IsEmpty()) {
            items.AddTail(body);
            made.release();
        } else {
            POSITION pos = items.GetHeadPosition();
            POSITION at = nullptr;
            while (pos != nullptr) {
                // GetNext moves pos on, so the place of the item just tested has to be kept for
                // InsertBefore.
                POSITION here = pos;
                // The body goes in front of the first item at or below its start. If there is none
                // it goes to the end and has no children yet.
                if (items.GetNext(pos)->GetItmPos().y >= start) {
                    at = here;
                    break;
                }
            }
            if (at == nullptr) {
                items.AddTail(body);
                made.release();
            } else {
                items.InsertBefore(at, body);
                made.release();
                for (POSITION p = at; p;) {
                    CMedItem* item = items.GetNext(p);
                    // Items of the first repeat become children at level 2; literals stay outside.
                    // With start 1000 and a repeat height of 400, an item at 1399 is taken and one
                    // at 1400 is not.
                    if (!(item->GetType() & 0x40) && item->GetItmPos().y < start + repeatHeight &&
                        (item->GetType() & 0xF0) != 0x40) {
                        item->SetParent(body);
                        item->SetLevel(2);
                        children = true;
                    }
                }
            }
        }
    }
    // These settings are made for a found body as well as a new one, so a found one loses its own
    // name and repeat values.
    body->SetItemName(MyLoadString(228));
    body->SetRepdir(0);
    body->SetRepflag(1);
    body->SetRepcnt(data->m_count);
    body->SetReplim(data->m_lineCnt);
    body->SetRepw(data->m_width);
    body->SetReph(data->m_pitch);
    body->SetLevel(1);
    // A body without children gets one small item at its start position, so that the record is not
    // empty.
    if (!children) {
        CMedItem* item = m_mng.CreateItem(MEDKIND_ANK, 0, 0);
        if (item == nullptr) return FORMLOAD_ERR_NOMEMORY;
        if (auto* text = AsText(item)) text->SetColortbl(m_mng.GetMedColorHead());
        item->SetItemName("BODY01");
        item->SetLength(5);
        CSize frame(360, 120);
        item->SetItmFrame(frame);
        item->SetParent(body);
        item->SetLevel(2);
        CPoint pos(0, start);
        item->SetItmPos(pos);
        // A refused item was not taken over, so it is deleted here and the limit is noted. The
        // message below appears in either case.
        if (m_mng.AddMedItem(item, group, body) == MEDINSERT_REFUSED) {
            delete item;
            m_overLimit = true;
        }
        m_mng.MngMessageBox(463, 0);
    }
    // The first repeat stands for all, so items in the others are removed. With start 1000, repeat
    // height 400 and total 2000, those from 1400 to 2999 go, while literals stay.
    if (count >= 2) {
        CMedItemList& members = group->GetItemList();
        for (POSITION pos = members.GetHeadPosition(); pos;) {
            // GetNext has moved pos past the item before it is deleted, so the loop does not step
            // from a removed entry.
            CMedItem* item = members.GetNext(pos);
            const int y = item->GetItmPos().y;
            if (!(item->GetType() & 0x40) && (item->GetType() & 0xF0) != 0x40 && y >= start + repeatHeight &&
                y < start + total) {
                // The manager has to drop the item before it is deleted, or its lists would keep a
                // dead pointer.
                m_mng.DelMedItem(item);
                delete item;
            }
        }
    }
    return 0;
}
