// CFormLoad: the order of the current-level load, the record table (records,
// nesting, shared copies, the body record) and the passes after it: form-wide
// ruled lines, the body area, bar-code add-ons, level-14 adjustments and the
// partitions' order and names.
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cmnmessage.h"
#include "formload.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "medrecords.h"
#include "medtext.h"
#include "ovdline.h"
#include "ovdrect.h"

namespace {

// The high half of the type code decides and the low half is ignored, so 0x41 and 0x4E both count
// as literals. Records() uses this test to place literals after the other items it did not reach.
bool IsLiteral(CMedItem* item) { return (item->GetType() & 0xF0) == 0x40; }

// Whether the body record of a form of format type 2 or 4 is the one named
// for the format kind.
bool IsBodyName(const CString& name, BYTE formatKind) {
    // The names are the designer's Japanese ones, in Shift-JIS.
    static const char* const kBody = "\x83\x7B\x83\x66\x83\x42";   // body
    static const char* const kRect = "\x8B\xE9\x8C\x60";           // rectangle
    static const char* const kSeal = "\x83\x56\x81\x5B\x83\x8B";   // seal
    return (formatKind == 2 && name == kBody) || (formatKind == 3 && name == kRect) ||
           (formatKind == 4 && name == kSeal);
}

}  // namespace

// Later steps read what earlier ones leave behind. Records() marks the body group and settles
// parents and list order, BodyStart() needs that mark and those parents, BodyData() copies the
// constants both have filled, and Addons() may count positions in the settled list. A non-zero
// result from PageAndUnits() ends the load before anything else is read.
int CFormLoad::LoadCurrent(CGrid& grid, unsigned char& textFlag, CString& text, CGraphItemList& formLines) {
    const int page = PageAndUnits();
    if (page != 0) return page;
    FormatType();
    Grid(grid);
    Fonts();
    if (Has(smd::kSlotGraphIdx)) {
        const int slot = smd::kSlotGraphIdx;
        // Maps the word at offset 4 of each 8-byte entry to that entry's own offset: the entry at
        // 8 is filed under the word at 12. A repeated key keeps the last entry, and a tail shorter
        // than 8 bytes is ignored.
        for (size_t at = 0; at + 8 <= Slot(slot).GetLength(); at += 8) m_graphIndex[Word(slot, at + 4)] = at;
    }
    LongNames();
    RepeatData();
    GroupCrossings();
    ExtensionIndex();
    RadioGroups();
    DecimalPlaces();
    BlockLayout();
    Partitions();
    Records();
    Colours();
    TextRecord(textFlag, text);
    BarSettings();
    FormLines(formLines);
    BodyStart();
    if (BodyData() != 0) return FORMLOAD_ERR_NOMEMORY;
    if (m_addons) Addons();
    if (m_level == 14) Level14();
    return PartitionNames();
}

// --- records -----------------------------------------------------------------------------------

void CFormLoad::ParentOf(CMedItem* object, CMedItemList& list) const {
    // Searching from the tail gives the nearest preceding group of a lower level. After a level 1
    // group and a level 2 group, a level 2 object gets the level 1 group, because 2 is not below
    // 2. Without a match the parent stays as it was.
    for (POSITION pos = list.GetTailPosition(); pos;) {
        CMedItem* candidate = list.GetPrev(pos);
        if (candidate->GetRectype() == RECTYPE_GROUP && candidate->GetLevel() < object->GetLevel()) {
            object->SetParent(candidate);
            return;
        }
    }
}

// Each 24-byte entry is bound to an item found by name or to a newly made record, and the result
// is collected in `ordered`. That list is the final order, the place where parents are searched
// and the test for items already bound, so an object must be in it before the next entry is
// handled.
void CFormLoad::Records() {
    if (!Has(smd::kSlotRecTbl)) return;
    std::unordered_map<size_t, size_t> breaks;  // record-table offset -> break record
    if (Has(smd::kSlotBreak)) {
        // Break entries are 12 bytes long and point back by byte offset, not by index: the break
        // of record entry 3 carries 72, which the loop below looks up as 24 * j.
        for (size_t at = 0; at + 12 <= Slot(smd::kSlotBreak).GetLength(); at += 12)
            breaks[Word(smd::kSlotBreak, at + 2)] = at;
    }
    tagmedConst& c = Const();
    const BYTE formatKind = c.Byte(912);
    CMedItemList& items = m_mng.GetItemList();
    CMedItemList ordered;
    // Record items made here belong to no list until the end: a damaged
    // entry hands them to the manager before the load stops.
    std::vector<std::unique_ptr<CMedItem>> made;
    const size_t entries = Slot(smd::kSlotRecTbl).GetLength() / 24;
    try {
    for (size_t j = 0; j < entries; ++j) {
        auto record = Rec<medRecTbl>(smd::kSlotRecTbl, 24 * j);
        const BYTE kind = record.bRectype & 0xF0;
        CString name;
        if (kind != 0x20) {
            const CString code = Code(smd::kSlotRecTbl, 24 * j + 16);
            if (code.IsEmpty()) continue;  // an entry without code names nothing
            name = ItemName(code);
        }
        if (kind != 0x00 && kind != 0x10 && kind != 0x20) continue;
        // Only kind 0x00 may bind to an item that exists already. Kinds 0x10 and 0x20 always get a
        // new record, and kind 0x20 has no name at all.
        CMedItem* object = kind == 0x00 ? m_mng.SearchItem(name, 1) : nullptr;
        // An item bound by an earlier entry stays bound to that one.
        if (object != nullptr && ordered.Find(object) != nullptr) continue;
        if (object == nullptr) {
            // Kind 0x00 keeps the whole type byte, so 0x01 stays 1. For the other kinds the low
            // half is dropped: 0x12 becomes 0x10.
            auto rec = std::make_unique<CMedItemRec>(kind == 0x00 ? record.bRectype : kind);
            if (kind == 0x00) {
                const CString code = Code(smd::kSlotRecTbl, 24 * j + 16);
                // The decimals are keyed by the code stored in the entry, not by the item name
                // derived from it, so the code is read again here.
                auto dec = m_decimals.find(std::string(static_cast<LPCSTR>(code)));
                if (dec != m_decimals.end()) rec->SetDecimal(dec->second);
            }
            object = rec.get();
            // `made` takes ownership before the raw pointer enters `ordered`, so the handler at
            // the end can reach the record if a later step throws.
            made.push_back(std::move(rec));
            ordered.AddTail(object);
        } else {
            ordered.AddTail(object);
        }
        object->SetContent(&record);
        if ((object->GetRectype() & 0xF0) != 0x20) object->SetItemName(name);
        // Repeat distances are converted only for repeated objects. Older levels take both pitches
        // from the line at the object's position. Other forms without fine units use 144 across
        // and m_pitch down. The product is formed before halving, so a width of 3 gives 3 * 144 /
        // 2 = 216.
        if (m_older && object->GetRepflag()) {
            const WORD line = m_fcd.GetGyo(static_cast<WORD>(2 * object->GetItmPos().y));
            object->SetRepw(static_cast<WORD>(m_fcd.GetXpitch(line) * record.wRepw / 2));
            object->SetReph(static_cast<WORD>(m_fcd.GetYpitch(line) * record.wReph / 2));
        } else if (!IsFine() && object->GetRepflag()) {
            object->SetRepw(static_cast<WORD>(record.wRepw * 144 / 2));
            object->SetReph(static_cast<WORD>(record.wReph * m_pitch / 2));
        }
        const int format = m_mng.GetFormatType();
        // Word 392 serves as the body's pitch and as the sign that a body was found: once it is
        // non-zero, no later group is taken. The top bit of the level is masked off, so 0x82
        // counts as 2 and passes, while 0x83 counts as 3 and does not.
        if ((format == 2 || format == 4) && c.Word(392) == 0 && IsFine() && (m_level & 0x7F) < 3 &&
            object->GetRectype() == RECTYPE_GROUP && IsBodyName(object->GetItemName(), formatKind)) {
            object->SetItemName(MyLoadString(228));
            // BodyStart() recognises the body by this mark and not by its name.
            if (auto* rec = dynamic_cast<CMedItemRec*>(object)) rec->SetBody(1);
            c.SetWord(400, object->GetRepcnt());
            c.SetWord(402, object->GetReplim());
            c.SetByte(404, object->GetRepdir());
            // Length of the whole body area, distance times count: 480 repeated 20 times gives
            // 9600. BodyData() reads this word together with the ones around it.
            c.SetWord(390, static_cast<uint16_t>(object->GetReph() * object->GetRepY()));
            c.SetWord(392, object->GetReph());
            c.SetWord(394, object->GetRepw());
        }
        if (auto brk = breaks.find(24 * j); !m_older && brk != breaks.end() && object->IsBreak()) {
            const int brkSlot = smd::kSlotBreak;
            const BYTE control = Byte(brkSlot, brk->second + 1);
            auto partName = [&](size_t field) {
                // The break entry holds an offset into the partition index, where 6 bytes of name
                // are read. The seventh byte stays zero and ends the string.
                char text[7] = {};
                Read(smd::kSlotGrpIdx, Word(brkSlot, brk->second + field), text, 6);
                return Trimmed(CString(text));
            };
            if (control & 0x80) object->SetCHName(partName(4));
            if (control & 0x40) object->SetCFName(partName(6));
            object->SetBreakCtrl(control);
        }
        // The object is already at the tail: its parent is looked for before it.
        ordered.RemoveTail();
        ParentOf(object, ordered);
        ordered.AddTail(object);

        // Items after it that bear its name are its shared copies.
        POSITION pos = items.Find(object);
        // Steps past the object itself. A record made above is not in the manager's list yet, so
        // `pos` is null for it and no copies are searched.
        if (pos != nullptr) items.GetNext(pos);
        while (pos != nullptr) {
            CMedItem* copy = items.GetNext(pos);
            if (copy == object || copy->GetItemName() != name || ordered.Find(copy) != nullptr) continue;
            object->SetShareItem(1);
            // Only the first item of the name is marked as the origin; its copies get the share
            // mark alone.
            object->SetShareOrg(1);
            copy->SetShareItem(1);
            copy->SetContent(&record);
            if ((copy->GetRectype() & 0xF0) != 0x20) copy->SetItemName(name);
            ParentOf(copy, ordered);
            ordered.AddTail(copy);
        }
    }
    // The new records go to the manager before the list is put in order, so
    // that the reordering below allocates nothing.
    for (auto& rec : made) {
        // Ownership is released only after the list has taken the pointer. If AddTail throws, the
        // record is still owned and the handler can hand it over.
        items.AddTail(rec.get());
        rec.release();
    }
    } catch (...) {
        for (auto& rec : made) {
            // A null entry was handed over before the exception; adding it again would put a null
            // pointer in the list.
            if (rec == nullptr) continue;
            items.AddTail(rec.get());
            rec.release();
        }
        throw;
    }
    // Items in no record keep their place before the literals, so that the
    // manager still owns them.
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        // Items no entry reached follow in their old relative order, first those that are not
        // literals, then the literals in the second pass.
        if (!IsLiteral(item) && ordered.Find(item) == nullptr) ordered.AddTail(item);
    }
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (IsLiteral(item) && ordered.Find(item) == nullptr) ordered.AddTail(item);
    }
    // Both lists hold the same items now: the order is written in place.
    if (items.GetCount() == ordered.GetCount()) {
        POSITION to = items.GetHeadPosition();
        for (POSITION from = ordered.GetHeadPosition(); from && to;) {
            items.SetAt(to, ordered.GetNext(from));
            items.GetNext(to);
        }
    } else {
        items.RemoveAll();
        for (POSITION pos = ordered.GetHeadPosition(); pos;) items.AddTail(ordered.GetNext(pos));
    }
    if (!m_older) return;
    // The older levels insert the items anew, which settles their levels.
    items.RemoveAll();
    // The walk goes over `ordered` because the manager's list has just been emptied and is filled
    // again by the insertions.
    for (POSITION pos = ordered.GetHeadPosition(); pos;) {
        CMedItem* item = ordered.GetNext(pos);
        if (m_mng.InsertMedItemListAfter(item, nullptr, 1) == MEDINSERT_REFUSED) {
            // Past the item limit: kept all the same, and the load fails.
            items.AddTail(item);
            m_overLimit = true;
        }
    }
}

// --- final passes --------------------------------------------------------------------------------

void CFormLoad::FormLines(CGraphItemList& formLines) {
    const int slot = smd::kSlotGraph;
    // With a graphics index present, LoadCurrent() has already filed its entries in m_graphIndex,
    // and the graphics slot is not read as form-wide lines.
    if (!Has(slot) || Has(smd::kSlotGraphIdx)) return;
    size_t at = 0;
    // The records have no common length: a line takes 10 bytes and a hatch 12, so the next offset
    // is known only once the kind is.
    while (at + 10 <= Slot(slot).GetLength()) {
        const BYTE kind = Byte(slot, at + 1) & 0xF0;
        if (kind == 0x00) {
            auto line = Rec<tagmedPrtLine>(slot, at);
            if (m_convertPos) {
                // Bit 0x40 of the attribute selects the unit of the length: m_pitch when set, 144
                // otherwise. A length of 5 without the bit becomes 720.
                line.length = static_cast<uint16_t>(line.length * ((line.attr & 0x40) ? m_pitch : 144));
                line.y = static_cast<uint16_t>(line.y * m_pitch);
                // Columns count from 1 and the converted position from 0: column 1 becomes 0,
                // column 11 becomes 1440. Rows are multiplied without that shift.
                line.x = static_cast<uint16_t>((line.x - 1) * 144);
            }
            formLines.AddTail(new COvdItemLine(&line));
            at += 10;
        } else if (kind == 0x10) {
            auto hatch = Rec<tagmedHatch>(slot, at);
            if (m_convertPos) {
                hatch.strY = static_cast<uint16_t>(hatch.strY * m_pitch);
                hatch.strX = static_cast<uint16_t>((hatch.strX - 1) * 144);
                hatch.endY = static_cast<uint16_t>(hatch.endY * m_pitch);
                hatch.endX = static_cast<uint16_t>((hatch.endX - 1) * 144);
            }
            formLines.AddTail(new COvdItemRect(&hatch));
            at += 12;
        } else {
            // The length of an unknown kind is not known, so the walk cannot go on. Lines added so
            // far stay.
            return;
        }
    }
}

// Finds the top of the body from the smallest vertical position among its direct children. The
// body must come before its children in the list, since children seen earlier are not considered.
// A start already stored in word 388 is kept.
void CFormLoad::BodyStart() {
    tagmedConst& c = Const();
    const int format = m_mng.GetFormatType();
    if ((format != 2 && format != 4) || c.Word(388) != 0 || !IsFine() || (m_level & 0x7F) >= 3) return;
    CMedItem* body = nullptr;
    int lowest = INT_MAX;
    CMedItemList& items = m_mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        auto* rec = dynamic_cast<CMedItemRec*>(item);
        if (item->GetRectype() == RECTYPE_GROUP && rec != nullptr && rec->IsBody()) {
            body = item;
        } else if (body != nullptr && item->GetType() != 0 && !(item->GetType() & 0x40) &&
                   item->GetParent() == body) {
            lowest = std::min(lowest, static_cast<int>(item->GetItmPos().y));
        }
    }
    // The start lies 8 units above the topmost child where there is room: 100 gives 92, but 5
    // stays 5. With no child, or a topmost child at 0, word 388 is left at 0.
    if (lowest != INT_MAX && lowest > 0) c.SetWord(388, static_cast<uint16_t>(lowest > 8 ? lowest - 8 : lowest));
}

// Copies the body constants into the object the manager keeps for formats 2 and 4. It must run
// after Records() and BodyStart(), because later changes to the constants do not reach the copy.
int CFormLoad::BodyData() {
    const int format = m_mng.GetFormatType();
    if (format != 2 && format != 4) return 0;
    const tagmedConst& c = Const();
    auto* data = new CDenData;
    data->m_strpos = c.Word(388);
    data->m_len = c.Word(390);
    data->m_pitch = c.Word(392);
    data->m_width = c.Word(394);
    data->m_count = c.Word(400);
    data->m_lineCnt = c.Word(402);
    data->m_dir = c.Byte(404);
    m_mng.SetDenData(data);
    return 0;
}

void CFormLoad::Addons() {
    CMedItemList& items = m_mng.GetItemList();
    const int slot = smd::kSlotRecTbl;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        auto* bar = dynamic_cast<CMedItemBar*>(item);
        if ((item->GetType() & 0x0F) != 14 || bar == nullptr || !bar->IsAddon()) continue;
        const WORD v = bar->GetAddonNumber();
        CMedItem* target = nullptr;
        // The add-on number is read in two ways. If it is the offset of a record entry whose byte
        // 9 is 9, the target is searched by that entry's name; an entry without a long name is
        // passed over.
        if (Has(slot) && Slot(slot).At(v, 24) != nullptr && Byte(slot, v + 9u) == 9) {
            const CString code = Code(slot, v + 16u);
            if (!HasLongName(code)) continue;
            target = m_mng.SearchItem(ItemName(code), 1);
        } else {
            // Otherwise it counts list positions in steps of 24: 72 gives index 3, the fourth
            // item. Beyond the end of the list the target stays null.
            int index = v / 24;
            for (POSITION at = items.GetHeadPosition(); at && target == nullptr; --index) {
                CMedItem* candidate = items.GetNext(at);
                if (index == 0) target = candidate;
            }
        }
        if (target == nullptr) continue;
        auto* rec = dynamic_cast<CMedItemRec*>(target);
        // A target that is not a plain record clears the add-on setting, whereas a target that was
        // not found at all leaves it unchanged.
        if (target->GetType() != 0 || target->GetRectype() == 0x20 || rec == nullptr) {
            bar->UncheckAddon();
        } else {
            rec->SetAddon(1);
            bar->SetAddonItem(rec);
        }
    }
}

// Bit 0x40 is added to the control flags of texts and rectangles without touching their other
// bits; every group gets the same two after settings.
void CFormLoad::Level14() {
    CMedItemList& items = m_mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (item->IsText()) {
            if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetFontName2(MyLoadString(397));
            item->SetCtlflag(static_cast<BYTE>(item->GetCtlflag() | 0x40));
        }
        if (item->IsRect()) item->SetCtlflag(static_cast<BYTE>(item->GetCtlflag() | 0x40));
    }
    CMedGroupList& groups = m_mng.GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        CMedGroup* group = groups.GetNext(pos);
        group->SetAfterControl(0);
        group->SetAfterPrint(1);
    }
}

// Format 5 is only sorted. For formats 1 and 2 the first partition must bear the fixed name;
// partitions behind it keep theirs.
int CFormLoad::PartitionNames() {
    const int format = m_mng.GetFormatType();
    if (format == 5) return m_mng.SortMultiMedGroup() ? 0 : FORMLOAD_ERR_SORT;
    CMedGroupList& groups = m_mng.GetGroupList();
    if (groups.IsEmpty()) return 0;
    CMedGroup* first = groups.GetHead();
    if (format == 1 && first->GetName() != "PAGE") first->SetName("PAGE");
    if (format == 2 && first->GetName() != "COLUMN") first->SetName("COLUMN");
    return 0;
}
