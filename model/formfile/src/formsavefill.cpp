// CFormSave, the second walk: every record written in place at its slot's
// current end, in the order and with the references the slot layout fixes.
// The slots were sized by Calc over the same prepared form, so every record
// fits; a writer never writes beyond its slot whatever happens.
#include <cstring>
#include <memory>
#include <vector>

#include "blockinfo.h"
#include "formsave.h"
#include "itemed.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "medspecial.h"
#include "medtext.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "ovdrect.h"

namespace {

// The low nibble of the type byte gives the item's kind, and the high nibble is tested apart from
// it, as in 0x40 for media types. The cast is there because GetType is called on a non-const item.
BYTE TypeKind(const CMedItem* item) { return const_cast<CMedItem*>(item)->GetType() & 0x0F; }

// Stores a word low byte first, one byte at a time, so the target may sit at an odd offset of a
// packed record. 0x1234 at offset 8 gives 0x34 in byte 8 and 0x12 in byte 9. The caller must keep
// at + 1 inside the record.
void SetWordAt(void* record, size_t at, WORD value) {
    auto* p = static_cast<BYTE*>(record);
    p[at] = static_cast<BYTE>(value & 0xFF);
    p[at + 1] = static_cast<BYTE>(value >> 8);
}

// Decides by type whether FillLetter may replace the font number of a record. In the 0x40 family
// only low nibble 14 is left out; elsewhere 0 to 5 and 11 to 13 qualify. So 0x46 carries a font
// and 0x06 does not, while type 0 is refused before its low nibble could pass.
bool CarriesFont(BYTE type) {
    if (type == 0) return false;
    const BYTE low = type & 0x0F;
    if ((type & 0xF0) == 0x40) return low != 14;
    return low <= 5 || (low >= 11 && low <= 13);
}

// Only a text item of kind 1 can need the longer letter record, and either a sign type or a sign
// colour flag is enough. LetterSize turns the answer into the record that FillLetter writes.
bool HasSign(CMedItem* item) {
    auto* text = dynamic_cast<CMedItemText*>(item);
    return text != nullptr && TypeKind(item) == 1 && (text->GetSigntype() != 0 || text->GetSigncolorflag() != 0);
}

}  // namespace

// Where one item's records went, for the references between them.
struct CFormSave::Place {
    size_t basicAt = 0;
    // Taken before FillLayout writes anything, so the letter record can point at a layout record
    // that follows later.
    size_t layoutAt = 0;
};

// Leaves out the 0x40 types and shared items without an origin. Fill uses this test to number the
// entries and FillRecordTable uses it to write them, so both must walk the same list with the same
// test or the add-on references point to wrong entries.
bool CFormSave::InRecordTable(CMedItem* item) {
    if ((item->GetType() & 0xF0) == 0x40) return false;
    return !(item->GetShareItem() != 0 && item->GetShareOrg() == 0);
}

// FillLetter picks its record type by comparing this size with sizeof, so the three records must
// keep different sizes. At the older level letter items and mixed items take the mixed record; at
// the current level only the share-24 setting decides.
size_t CFormSave::LetterSize(CMedItem* item) const {
    const bool mixlet = m_older ? (item->IsLtr() || item->GetKind() == MEDKIND_MIX) : item->IsShare24() != 0;
    if (mixlet) return sizeof(medoutMixlet);
    return HasSign(item) ? sizeof(medoutLetinfSign) : sizeof(medoutLetinf);
}

// An item (not a placeholder) with a print-group or date string, or at the
// current level a radio button or check box with one of its texts.
bool CFormSave::HasExtension(CMedItem* item) const {
    // These conditions repeat the ones in FillExtension and must change together with them.
    // FillLayout also relies on the answer when it puts a reference to the coming extension record
    // into the attributes.
    auto* text = dynamic_cast<CMedItemText*>(item);
    if (text == nullptr) return false;
    const BYTE low = TypeKind(item);
    if (low == 1 && text->GetFmtkind() == 2) return true;
    if (low >= 1 && low <= 4 && text->IsPrintGrp()) return true;
    if (m_older || (item->GetKind() != MEDKIND_RADIO && item->GetKind() != MEDKIND_CHECK)) return false;
    auto* rc = dynamic_cast<CItemRC*>(item);
    return rc != nullptr &&
           (!rc->GetCaption().IsEmpty() || !rc->GetSelectInfo().IsEmpty() || !rc->GetNoSelectInfo().IsEmpty());
}

// Valid only while Fill runs: the pointers are set at its start and cleared at its end.
CSmdSlotWriter& CFormSave::W(int slot) { return *m_writer[slot]; }

// A reference the layout can always express: the slots are at most 65535
// bytes and records start at even offsets where half offsets point.
WORD CFormSave::Ref(smd::Ref kind, size_t offset) const {
    WORD ref = 0;
    smd::MakeRef(kind, offset, ref);
    return ref;
}

// A font number stays as the item wrote it when its face has no number.
void CFormSave::SetFontNumber(BYTE& field, const CString& name) const {
    // The map holds pointers to unsigned short numbers, of which the low byte goes into the
    // record. An empty name or a face missing from the map leaves the field untouched.
    void* entry = nullptr;
    if (!name.IsEmpty() && m_fonts->Lookup(name, entry))
        field = static_cast<BYTE>(*static_cast<unsigned short*>(entry));
}

// Lookup leaves the string alone when the name is not in the map, so an item without a code yields
// an empty string.
CString CFormSave::CodeOf(CMedItem* item) const {
    CString code;
    m_codes->Lookup(item->GetItemName(), code);
    return code;
}

// Runs the steps in an order their lookups depend on. Partitions and record items fill m_itemIdx
// and m_partIdx, which the body table and the break records read afterwards, and the name pool
// total is complete only after the record table. The two maps are kept by address, so they must
// live until the walk ends.
void CFormSave::Fill(int outKind, CMapStringToString& codes, CMapStringToPtr& fonts, const CString& outName,
                     CRadioGrpMap* radios) {
    m_codes = &codes;
    m_fonts = &fonts;
    // This local vector owns the writers; m_writer only borrows them, which is why the array is
    // set to null before the vector goes away.
    std::vector<std::unique_ptr<CSmdSlotWriter>> writers;
    for (int slot = 0; slot < CNVWK_WRITE_SLOTS; ++slot) {
        writers.push_back(std::make_unique<CSmdSlotWriter>(m_table, slot));
        m_writer[slot] = writers.back().get();
    }
    // The record table's entries, for the add-on references of bar codes.
    size_t entries = 0;
    CMedItemList& all = m_mng.GetItemList();
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CMedItem* item = all.GetNext(pos);
        // The offsets are worked out ahead of the table itself, because a bar code is written
        // during the partitions and may name an add-on item anywhere in the list. The first entry
        // gets 0, the third 2 * sizeof(medRecTbl).
        if (InRecordTable(item)) m_recIdx[item] = sizeof(medRecTbl) * entries++;
    }

    FillConstants();
    // The head is reserved as zeros so that the first name entry lands behind it. FillEnd sets its
    // words once the total is known.
    if (m_table[smd::kSlotNamePool].pData != nullptr) W(smd::kSlotNamePool).PutZero(smd::kNamePoolHead);
    // FillTables later puts the slot length into the first word of this reserved head.
    if (m_table[smd::kSlotRadio].pData != nullptr) W(smd::kSlotRadio).PutZero(smd::kRadioHead);
    bool first = true;
    CMedGroupList& groups = m_mng.GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos; first = false) FillPartition(groups.GetNext(pos), first);
    FillRecordItems();
    FillTables(outKind, outName, radios);
    FillRecordTable();
    FillEnd();
    for (CSmdSlotWriter*& w : m_writer) w = nullptr;
}

// The directory goes into the form's own constants first and is therefore part of the copy. Only
// the copy is prepared for the slot, so later readers such as FillTables still see the unprepared
// values.
void CFormSave::FillConstants() {
    tagmedConst& c = Const();
    smd::WriteDirectory(c, m_table);
    tagmedConst copy = c;
    smd::PrepareConstCopy(copy, m_mng.GetMngScript()->GetScriptPsize());
    W(smd::kSlotConst).Put(copy);
}

// Both positions are read before the index entry and the group record are written, so they name
// the start of each. The index position is kept under the partition's name for the headers and
// footers of break records.
void CFormSave::FillPartition(CMedGroup* group, bool first) {
    const size_t grpRecAt = W(smd::kSlotGrpRec).GetPos();
    m_partIdx[static_cast<LPCSTR>(group->GetName())] = W(smd::kSlotGrpIdx).GetPos();
    smd::PutGrpIdx(W(smd::kSlotGrpIdx), group->GetName(), grpRecAt);
    FillGraphics(group, grpRecAt);

    CMedItemList& items = group->GetSaveItemList();
    medGroup record{};
    group->GetContent(record);
    BYTE head[smd::kGrpRecHead];
    std::memcpy(head, &record, sizeof head);
    // The length covers the head, four bytes for each item and two for the end mark. With 3 items
    // it is kGrpRecHead + 14.
    SetWordAt(head, 0, static_cast<WORD>(smd::kGrpRecHead + 2 + 4 * items.GetCount()));
    // Only the first partition carries this bit, and only when the form has an id or zip group.
    if (first && (m_mng.GetIdGrp() != nullptr || m_mng.GetZipGrp() != nullptr)) head[25] |= 0x01;
    W(smd::kSlotGrpRec).Put(head, sizeof head);
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        const CString code = CodeOf(item);
        // A placeholder adds no name entry and must not raise the total either, since the total
        // has to match the entries written.
        if (!item->IsDummy()) {
            m_namePoolTotal += sizeof(medNameEntry) + static_cast<size_t>(item->GetItemName().GetLength());
            smd::PutNameEntry(W(smd::kSlotNamePool), code, item->GetItemName());
        }
        // The four bytes are reserved here and filled by FillMedia or FillOrdinary straight in the
        // slot memory. The position has to be read before PutZero moves the end.
        const size_t entry = W(smd::kSlotGrpRec).GetPos();
        W(smd::kSlotGrpRec).PutZero(4);
        if (IsMediaItem(item))
            FillMedia(item, code, entry);
        else
            FillOrdinary(item, code, entry);
    }
    W(smd::kSlotGrpRec).PutEndMark();
}

// Runs before the group record is put, so grpRecAt is where that record is about to begin. A
// partition without graphics gets no index entry at all.
void CFormSave::FillGraphics(CMedGroup* group, size_t grpRecAt) {
    CGraphItemList& graphs = group->GetGraphItemList();
    if (graphs.IsEmpty()) return;
    medGraphIdx idx{8, 0, static_cast<WORD>(graphs.GetCount()), static_cast<WORD>(grpRecAt),
                    static_cast<WORD>(W(smd::kSlotGraph).GetPos())};
    W(smd::kSlotGraphIdx).Put(idx);
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        COvdItemGraph* graph = graphs.GetNext(pos);
        CSmdSlotWriter& w = W(smd::kSlotGraph);
        // Each graphic remembers the offset of its own record, so this must come before the Put
        // below.
        graph->SetPrtlnOffset(static_cast<unsigned short>(w.GetPos()));
        const int kind = graph->GetLineKind();
        if (auto* line = dynamic_cast<COvdItemLine*>(graph)) {
            // Lines use the Arb record for kinds 6 and 12, whereas rectangles use theirs for kind
            // 6 alone.
            if (kind == 6 || kind == 12) {
                tagmedDiagonalArb r{};
                line->GetContent(r);
                w.Put(r);
            } else {
                tagmedDiagonal r{};
                line->GetContent(r);
                w.Put(r);
            }
        } else if (auto* rect = dynamic_cast<COvdItemRect*>(graph)) {
            if (kind == 6) {
                tagmedRectArb r{};
                rect->GetContent(r);
                w.Put(r);
            } else {
                tagmedRect r{};
                rect->GetContent(r);
                w.Put(r);
            }
        }
    }
}

// Writes the media record and, at the current level, a chain behind it: media record to layout
// record to input attributes. Each reference is the target slot's present end, so it must be taken
// before the target is put.
void CFormSave::FillMedia(CMedItem* item, const CString& code, size_t entry) {
    const size_t mediaAt = W(smd::kSlotMedia).GetPos();
    BYTE* e = m_table[smd::kSlotGrpRec].pData + entry;
    SetWordAt(e, 0, static_cast<WORD>(W(smd::kSlotMediaIdx).GetPos()));
    // In the group entry a media reference is flagged and an ordinary one is plain. The index
    // entries do it the other way round, plain for media and flagged for ordinary items, so the
    // two forms must not be swapped.
    SetWordAt(e, 2, Ref(smd::Ref::FlaggedHalf, mediaAt));
    m_itemIdx[item] = W(smd::kSlotMediaIdx).GetPos();
    const WORD half = Ref(smd::Ref::Half, mediaAt);
    smd::PutItemIdx(W(smd::kSlotMediaIdx), code, half);
    item->SetBasicTbl(half);
    // A placeholder gives the record of its parent at its own position.
    CMedItem* source = item;
    // The older level has only the short record, without layout or attributes.
    if (m_older) {
        medId id{};
        source->GetContent(id);
        W(smd::kSlotMedia).Put(id);
        return;
    }
    medIdEx media{};
    source->GetContent(media);
    auto* bytes = reinterpret_cast<BYTE*>(&media);
    bytes[17] |= 0x80;
    // This word is the plain byte offset of the layout record, while the layout record's own word
    // 20 below is a flagged half offset.
    SetWordAt(bytes, 20, static_cast<WORD>(W(smd::kSlotLayout).GetPos()));
    W(smd::kSlotMedia).Put(media);
    tagmedfix12 fix{};
    source->GetContent(fix);
    SetWordAt(&fix, 20, Ref(smd::Ref::FlaggedHalf, W(smd::kSlotInAttr).GetPos()));
    W(smd::kSlotLayout).Put(fix);
    tagEdInAttr attr{};
    source->GetContent(attr);
    W(smd::kSlotInAttr).Put(attr);
}

// Writes the basic record first, with references to records that do not exist yet, and then the
// records themselves. The references hold because each is the current end of its slot and nothing
// else is put there before the matching Fill call.
void CFormSave::FillOrdinary(CMedItem* item, const CString& code, size_t entry) {
    const size_t basicAt = W(smd::kSlotBasic).GetPos();
    BYTE* e = m_table[smd::kSlotGrpRec].pData + entry;
    SetWordAt(e, 0, static_cast<WORD>(W(smd::kSlotItemIdx).GetPos()));
    SetWordAt(e, 2, Ref(smd::Ref::Half, basicAt));
    m_itemIdx[item] = W(smd::kSlotItemIdx).GetPos();
    const WORD basicRef = Ref(smd::Ref::FlaggedHalf, basicAt);
    smd::PutItemIdx(W(smd::kSlotItemIdx), code, basicRef);
    item->SetBasicTbl(basicRef);

    tagmedBasic basic{};
    item->GetContent(basic);
    Refs refs;
    const bool dummy = item->IsDummy() != 0;
    if (dummy) {
        // A placeholder shares the letter and data records of its parent, which works only when
        // the parent was written earlier. Otherwise the references keep their defaults.
        if (auto found = m_refs.find(item->GetParent()); found != m_refs.end()) refs = found->second;
    } else {
        refs.letter = static_cast<WORD>(W(smd::kSlotLetter).GetPos());
        const BYTE low = TypeKind(item);
        // These three cases are the ones for which FillData writes to the extension data slot.
        // Texts point to their layout instead, under the same condition by which FillLayout writes
        // one for them.
        if (item->IsLtr() || low == 14 || low == 6) {
            refs.data = Ref(smd::Ref::Half, W(smd::kSlotItemExt).GetPos());
            refs.hasData = true;
        } else if (item->IsText() && (!m_older || item->IsTextBox())) {
            refs.data = Ref(smd::Ref::FlaggedHalf, W(smd::kSlotLayout).GetPos());
            refs.hasData = true;
        }
    }
    SetWordAt(&basic, 0, refs.letter);
    // Without a data record the word stays as GetContent left it.
    if (refs.hasData) SetWordAt(&basic, 2, refs.data);
    W(smd::kSlotBasic).Put(basic);

    // Must be stored before FillExtension, which looks the entry up again and adds the string
    // positions that later placeholders copy.
    m_refs[item] = refs;
    Place place;
    place.basicAt = basicAt;
    // A placeholder stops at its basic record, apart from an extension record that repeats its
    // parent's strings.
    if (!dummy) {
        place.layoutAt = W(smd::kSlotLayout).GetPos();
        FillLetter(item, place);
        FillLayout(item);
        FillData(item);
    }
    FillExtension(item, basicAt);
}

// Writes one letter record of the type LetterSize chose, replaces its font numbers by those of the
// font map and, where the record holds it, adds the reference to the layout that FillLayout writes
// next.
void CFormSave::FillLetter(CMedItem* item, Place& place) {
    auto* font = dynamic_cast<CItemFont*>(item);
    const bool fonts = font != nullptr && CarriesFont(item->GetType());
    const size_t size = LetterSize(item);
    const bool box = item->IsText() && item->IsTextBox();
    const bool hasLayout = m_older ? box : (item->IsText() || item->GetKind() == MEDKIND_BAR);
    const WORD layoutRef = Ref(smd::Ref::FlaggedHalf, place.layoutAt);
    CSmdSlotWriter& w = W(smd::kSlotLetter);
    if (size == sizeof(medoutMixlet)) {
        medoutMixlet r{};
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->GetContent(r);
        auto* bytes = reinterpret_cast<BYTE*>(&r);
        if (fonts) {
            // The first letter part at byte 15 takes the second font name, and the second part at
            // byte 27 takes the first.
            SetFontNumber(bytes[15], font->GetFontName2());
            SetFontNumber(bytes[27], font->GetFontName());
        }
        if (item->IsLtr() && hasLayout) SetWordAt(bytes, 30, layoutRef);
        w.Put(r);
        return;
    }
    if (size == sizeof(medoutLetinfSign)) {
        medoutLetinfSign r{};
        if (auto* num = dynamic_cast<CMedItemNum*>(item)) num->GetContent(r);
        if (fonts) SetFontNumber(reinterpret_cast<BYTE*>(&r)[15], font->GetFontName());
        w.Put(r);
        return;
    }
    medoutLetinf r{};
    item->GetContent(r);
    if (fonts) {
        // Kind 3 is set in the second font; all other kinds here use the first.
        const CString name = TypeKind(item) == 3 ? font->GetFontName2() : font->GetFontName();
        SetFontNumber(reinterpret_cast<BYTE*>(&r)[15], name);
    }
    // A bar code's layout is reached from the letter record, since the data word of a basic record
    // with low type 14 already points to the bar code data.
    if (!m_older && item->GetKind() == MEDKIND_BAR) SetWordAt(&r, 20, layoutRef);
    w.Put(r);
}

// The older level writes a layout for text boxes only, and no attributes. The current level gives
// each text and bar code a layout record and an attribute record, linked through word 34 of the
// box form or word 20 of the plain one.
void CFormSave::FillLayout(CMedItem* item) {
    const bool box = item->IsText() && item->IsTextBox();
    CSmdSlotWriter& layout = W(smd::kSlotLayout);
    if (m_older) {
        if (!box) return;
        tagmedfixRect r{};
        static_cast<CMedItemText*>(item)->GetContent(r);
        layout.Put(r);
        return;
    }
    if (!item->IsText() && item->GetKind() != MEDKIND_BAR) return;
    const WORD attrRef = Ref(smd::Ref::FlaggedHalf, W(smd::kSlotInAttr).GetPos());
    if (box) {
        tagmedfixRect r{};
        static_cast<CMedItemText*>(item)->GetContent(r);
        SetWordAt(&r, 34, attrRef);
        layout.Put(r);
    } else {
        tagmedfix12 r{};
        item->GetContent(r);
        SetWordAt(&r, 20, attrRef);
        layout.Put(r);
    }
    tagEdInAttr attr{};
    item->GetContent(attr);
    // FillExtension puts the extension record at exactly this position, as nothing else is added
    // to that slot in between.
    if (item->IsText() && HasExtension(item))
        SetWordAt(&attr, 20, Ref(smd::Ref::FlaggedHalf, W(smd::kSlotExtIdx).GetPos()));
    W(smd::kSlotInAttr).Put(attr);
}

void CFormSave::FillData(CMedItem* item) {
    CSmdSlotWriter& w = W(smd::kSlotItemExt);
    const BYTE low = TypeKind(item);
    if (item->IsLtr()) {
        auto* ltr = dynamic_cast<CMedItemLtr*>(item);
        CString text = ltr != nullptr ? ltr->GetPltdata() : CString();
        // A blank keeps the length even, 5 characters becoming 6, so that the next record starts
        // where a half offset can point to it.
        if (text.GetLength() & 1) text += " ";
        w.Put(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    } else if (low == 14) {
        auto* bar = static_cast<CMedItemBar*>(item);
        const BYTE bc = bar->GetBc();
        // Codes 216 to 218 use their own record at the current level; at the older level they fall
        // through to the general bar code record.
        if (!m_older && bc >= 216 && bc <= 218) {
            tagMEDQRCODE r{};
            bar->GetContent(r);
            w.Put(r);
            return;
        }
        tagMEDAREABAREXT r{};
        bar->GetContent(r);
        if (bar->IsAddon()) {
            auto found = m_recIdx.find(bar->GetAddonItem());
            // The reference is the byte offset Fill computed for the add-on item's table entry, or
            // 0 when the item has none.
            SetWordAt(&r, 8, static_cast<WORD>(found != m_recIdx.end() ? found->second : 0));
        }
        w.Put(r);
    } else if (low == 6) {
        if (auto* sp = dynamic_cast<CMedItemSp*>(item)) {
            medZipExt r{};
            sp->GetContent(r);
            w.Put(r);
        }
    }
}

// Writes the extension record and the strings it refers to. A placeholder gets a record of its own
// but shares its parent's print-group and date strings; if the parent has neither, nothing is
// written, even when it has button texts.
void CFormSave::FillExtension(CMedItem* item, size_t basicAt) {
    const bool dummy = item->IsDummy() != 0;
    Refs& refs = m_refs[item];
    if (dummy) {
        auto found = m_refs.find(item->GetParent());
        if (found == m_refs.end() || (found->second.printGrp == 0 && found->second.date == 0)) return;
        refs.printGrp = found->second.printGrp;
        refs.date = found->second.date;
    } else if (!HasExtension(item)) {
        return;
    }
    medExtIdx ext{};
    ext.bSize = sizeof ext;
    ext.wBasic = static_cast<WORD>(basicAt);
    if (!dummy) {
        auto* text = static_cast<CMedItemText*>(item);
        const BYTE low = TypeKind(item);
        if (low == 1 && text->GetFmtkind() == 2) {
            // Positions are kept plus one, because 0 is a real position and has to differ from "no
            // string". The first date string, at 0, is remembered as 1 and goes into the record as
            // 0 again.
            refs.date = W(smd::kSlotDate).GetPos() + 1;
            smd::PutExtStr(W(smd::kSlotDate), text->GetDatedata(), smd::DateStrFlags(text->GetDateatr()));
        }
        if (low >= 1 && low <= 4 && text->IsPrintGrp()) {
            refs.printGrp = W(smd::kSlotPrintGrp).GetPos() + 1;
            smd::PutExtStr(W(smd::kSlotPrintGrp), text->GetPrintGrpStr(), 0);
        }
        auto* rc = dynamic_cast<CItemRC*>(item);
        const int kind = item->GetKind();
        if (!m_older && rc != nullptr && (kind == MEDKIND_RADIO || kind == MEDKIND_CHECK)) {
            // Lets the item build its text in a buffer as large as the room left in the slot, then
            // copies only the length reported. An empty string or a length of 0 or less leaves the
            // field zero and the slot unchanged.
            auto put = [&](int slot, WORD& field, const CString& s, auto write) {
                if (s.IsEmpty()) return;
                CSmdSlotWriter& w = W(slot);
                std::vector<BYTE> buffer(w.GetRoom());
                const int length = write(buffer.data(), buffer.size());
                if (length <= 0) return;
                field = Ref(smd::Ref::FlaggedHalf, w.GetPos());
                w.Put(buffer.data(), static_cast<size_t>(length));
            };
            put(smd::kSlotCaption, ext.wCaption, rc->GetCaption(), [&](BYTE* p, size_t n) {
                return rc->GetContentCap(reinterpret_cast<tagEdCaption*>(p), n);
            });
            put(smd::kSlotSelect, ext.wSelect, rc->GetSelectInfo(), [&](BYTE* p, size_t n) {
                return rc->GetContentSInfo(reinterpret_cast<tagNoticeInf*>(p), n);
            });
            put(smd::kSlotNoSelect, ext.wNoSelect, rc->GetNoSelectInfo(), [&](BYTE* p, size_t n) {
                return rc->GetContentNSInfo(reinterpret_cast<tagNoticeInf*>(p), n);
            });
        }
    }
    if (refs.printGrp != 0) ext.wPrintGrp = static_cast<WORD>(refs.printGrp - 1);
    if (refs.date != 0) ext.wDate = static_cast<WORD>(refs.date - 1);
    W(smd::kSlotExtIdx).Put(ext);
}

// Handles the items that stand outside the partitions: each gets an index entry and a basic
// record, and real ones a fixed letter record too. It runs before the tables so that the body
// table can find these items in m_itemIdx.
void CFormSave::FillRecordItems() {
    CMedItemList& records = m_mng.GetDummyItemList();
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        CMedItem* item = records.GetNext(pos);
        if (!CountsAsRecordItem(item)) continue;
        const size_t basicAt = W(smd::kSlotBasic).GetPos();
        m_itemIdx[item] = W(smd::kSlotItemIdx).GetPos();
        smd::PutItemIdx(W(smd::kSlotItemIdx), CodeOf(item), Ref(smd::Ref::FlaggedHalf, basicAt));
        tagmedBasic basic{};
        item->GetContent(basic);
        Refs& refs = m_refs[item];
        if (item->IsDummy()) {
            // A placeholder points to its parent's letter record and, further down, writes none of
            // its own.
            if (auto found = m_refs.find(item->GetParent()); found != m_refs.end()) refs.letter = found->second.letter;
        } else {
            refs.letter = static_cast<WORD>(W(smd::kSlotLetter).GetPos());
        }
        SetWordAt(&basic, 0, refs.letter);
        W(smd::kSlotBasic).Put(basic);
        if (item->IsDummy()) continue;
        BYTE record[sizeof(medoutLetinf)] = {};
        record[0] = sizeof record;
        if (IsRecordForm()) {
            const BYTE rectype = item->GetRectype();
            // The record types are renumbered here: 0 becomes 2, 1 stays 1, 2 becomes 3 and the
            // rest become 0.
            record[2] = rectype == 0 ? 2 : rectype == 1 ? 1 : rectype == 2 ? 3 : 0;
        } else {
            record[2] = 1;
            if (auto* rec = dynamic_cast<CMedItemRec*>(item)) record[11] = rec->GetDecimal();
        }
        W(smd::kSlotLetter).Put(record, sizeof record);
    }
}

void CFormSave::FillTables(int outKind, const CString& outName, CRadioGrpMap* radios) {
    if (m_table[smd::kSlotOutName].pData != nullptr)
        smd::WriteOutName(m_table[smd::kSlotOutName], outKind, outName);
    // The table carries the custom colours, at the palette indexes of the
    // colour codes 0x80 to 0x8F (16 to 31), where the loader puts them back;
    // the basic colours 0 to 15 are fixed and not stored.
    COLORREF colors[16];
    for (int k = 0; k < 16; ++k)
        colors[k] = m_mng.GetMngDrawColor(ColorCodeToIndex(static_cast<BYTE>(0x80 | k)));
    smd::PutColorTable(W(smd::kSlotColor), colors);
    FillFontTable();
    FillBodyTable();
    if (m_table[smd::kSlotBlock].pData != nullptr)
        smd::PutBlockLayout(W(smd::kSlotBlock), *m_mng.GetBlockInfo(), Const().Word(MEDCONST_MEDWIDTH));
    if (radios != nullptr && m_table[smd::kSlotRadio].pData != nullptr) {
        CString name;
        int value = 0;
        for (POSITION pos = radios->GetStartPosition(); pos;) {
            radios->GetNextAssoc(pos, name, value);
            // The map value packs two things: the low 15 bits are the number and the top bit is a
            // flag. 0x8003 gives number 3 with the flag set.
            smd::PutRadioEntry(W(smd::kSlotRadio), static_cast<WORD>(value & 0x7FFF), name, (value & 0x8000) != 0);
        }
        SetWordAt(m_table[smd::kSlotRadio].pData, 0, m_table[smd::kSlotRadio].wLength);
    }
}

// The map is walked in its hash order, not by number, so each name is collected together with its
// number before the whole slot is written.
void CFormSave::FillFontTable() {
    if (m_table[smd::kSlotFont].pData == nullptr) return;
    std::vector<smd::FontName> names;
    CString name;
    void* value = nullptr;
    for (POSITION pos = m_fonts->GetStartPosition(); pos;) {
        m_fonts->GetNextAssoc(pos, name, value);
        names.push_back({static_cast<BYTE>(*static_cast<unsigned short*>(value)), name});
    }
    smd::WriteFontTable(m_table[smd::kSlotFont], names.data(), names.size());
}

// Writes a head for each body that has members, followed by the members. It needs m_itemIdx
// complete, so it has to stay behind the partitions and the record items.
void CFormSave::FillBodyTable() {
    if (m_table[smd::kSlotBody].pData == nullptr) return;
    CPtrList& bodies = m_mng.GetGrpCrsList();
    for (POSITION pos = bodies.GetHeadPosition(); pos;) {
        auto* body = static_cast<CDenBody*>(bodies.GetNext(pos));
        if (body->m_items.IsEmpty()) continue;
        // The length is 8 for the head plus 4 for each member, so 3 members give 20.
        medBodyHead head{static_cast<WORD>(8 + 4 * body->m_items.GetCount()), 0, body->m_kind, 0, body->m_number};
        W(smd::kSlotBody).Put(head);
        for (POSITION m = body->m_items.GetHeadPosition(); m;) {
            auto* item = static_cast<CMedItem*>(body->m_items.GetNext(m));
            auto found = m_itemIdx.find(item);
            // The first byte tells which index the offset belongs to: 1 for the media index, 0 for
            // the ordinary item index. An item that was never indexed gets offset 0.
            medBodyMember member{static_cast<BYTE>(IsMediaItem(item) ? 1 : 0), 0,
                                 static_cast<WORD>(found != m_itemIdx.end() ? found->second : 0)};
            W(smd::kSlotBody).Put(member);
        }
    }
}

// Writes the entries in the same order in which Fill numbered them, and adds a break record for
// each item that breaks.
void CFormSave::FillRecordTable() {
    CMedItemList& items = m_mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!InRecordTable(item)) continue;
        const size_t at = W(smd::kSlotRecTbl).GetPos();
        medRecTbl rec{};
        item->GetContent(rec);
        // Record type 32 gets no code, so its field is all blanks.
        const CString code = item->GetRectype() == 32 ? CString() : CodeOf(item);
        // The code is padded with blanks, cut at the field size and has no terminating zero. A
        // code of "AB" leaves blanks from the third byte on.
        std::memset(rec.abZero, ' ', sizeof rec.abZero);
        std::memcpy(rec.abZero, static_cast<LPCSTR>(code), std::min<size_t>(code.GetLength(), sizeof rec.abZero));
        W(smd::kSlotRecTbl).Put(rec);
        if (item->IsBreak()) {
            medBreakRec brk{};
            brk.bSize = sizeof brk;
            brk.bCtrl = item->GetBreakCtrl();
            // The break record points back to its table entry, whose position was read before the
            // entry was put.
            brk.wRecTbl = static_cast<WORD>(at);
            auto partition = [&](const CString& name) -> WORD {
                auto found = m_partIdx.find(static_cast<LPCSTR>(name));
                return found != m_partIdx.end() ? static_cast<WORD>(found->second) : 0;
            };
            // Header and footer are looked up only when their control bit is set, and a name that
            // matches no partition gives 0.
            if (brk.bCtrl & 0x80) brk.wHeader = partition(item->GetCHName());
            if (brk.bCtrl & 0x40) brk.wFooter = partition(item->GetCFName());
            W(smd::kSlotBreak).Put(brk);
        }
        // Items of type 0 add their name here, under the same counting as in FillPartition, so
        // that the pool total stays equal to the sum of its entries.
        if (item->GetType() == 0 && item->GetRectype() != 32) {
            m_namePoolTotal += sizeof(medNameEntry) + static_cast<size_t>(item->GetItemName().GetLength());
            smd::PutNameEntry(W(smd::kSlotNamePool), CodeOf(item), item->GetItemName());
        }
    }
}

// Has to run last: the name pool total is final only now, and filling the rest of a slot leaves no
// room for further records.
void CFormSave::FillEnd() {
    if (BYTE* pool = m_table[smd::kSlotNamePool].pData) {
        // Word 8 tells where the entries begin and word 10 how many bytes they take, without the
        // head.
        SetWordAt(pool, 8, static_cast<WORD>(smd::kNamePoolHead));
        SetWordAt(pool, 10, static_cast<WORD>(m_namePoolTotal));
    }
    smd::ClearPaddingSlots(m_table);
    // The output name and the font table fill their whole slots themselves.
    for (int slot = 7; slot <= 64; ++slot)
        if (m_table[slot].pData != nullptr && slot != smd::kSlotOutName && slot != smd::kSlotFont)
            W(slot).FillRest();
}
