// The reference check of a current-level work area: every link a loader
// follows from one slot into another, and every length of a variable record,
// must lie inside its slot.
#include <unordered_set>

#include "blockinfo.h"
#include "medrecords.h"
#include "medtext.h"
#include "ovdrecords.h"
#include "smdconverter.h"

namespace {

using smd::Ref;

// Runs one check per slot or pair of slots over a table it only reads. The checks share
// m_groupStarts, which GroupRecords fills and the index checks consult.
class Checker {
public:
    explicit Checker(const tagICNVWK* table) : m_table(table) {}

    bool Run() {
        // GroupRecords has to come first, because GroupIndex and GraphIndex look up the record
        // starts it collects. The chain stops at the first check that fails.
        return GroupRecords() && GroupIndex() && ItemIndex() && MediaIndex() && GraphIndex() && Colors() &&
               Fonts() && Bodies() && Breaks() && ExtIndex() && Strings(smd::kSlotPrintGrp) &&
               Strings(smd::kSlotDate) && Blocks() && Radios() && NamePool();
    }

private:
    CSmdSlot Slot(int n) const { return CSmdSlot(m_table, n); }

    // A record whose first byte is its size, at least minSize, inside the slot.
    bool SizedByte(int slot, size_t offset, size_t minSize) const {
        BYTE size;
        const CSmdSlot s = Slot(slot);
        // The size byte counts itself, so the whole record is tested from the same offset. A size
        // below minSize fails before its extent is looked at.
        return s.GetByte(offset, size) && size >= minSize && s.At(offset, size) != nullptr;
    }
    // A text record (caption, notice): its first word is its size, at least 4.
    bool TextRecord(int slot, WORD ref) const {
        size_t at;
        WORD size;
        const CSmdSlot s = Slot(slot);
        // The first 4 bytes are secured before the size is read, and the full size is tested
        // afterwards. A reference of kRefFlag plus 5 leads to byte 10.
        return s.Resolve(Ref::FlaggedHalf, ref, 4, at) && s.GetWord(at, size) && size >= 4 &&
               s.At(at, size) != nullptr;
    }

    // A basic record (slot 9) and the letter record it names (slot 10).
    bool Basic(size_t at) const {
        tagmedBasic basic;
        if (!Slot(smd::kSlotBasic).Read(at, basic)) return false;
        if (!SizedByte(smd::kSlotLetter, basic.wHead, sizeof(medoutLetinf))) return false;
        // wFlags has three forms: flagged, it refers to a layout record; zero, there is nothing to
        // follow; otherwise it is half the offset of an item extension.
        if (smd::IsFlagged(basic.wFlags)) return Layout(basic.wFlags);
        size_t ext;
        return basic.wFlags == 0 || Slot(smd::kSlotItemExt).Resolve(Ref::Half, basic.wFlags, 1, ext);
    }

    // A layout record (slot 14) and its input attributes (slot 42).
    bool LayoutAt(size_t at) const {
        BYTE size;
        if (!SizedByte(smd::kSlotLayout, at, sizeof(tagmedfix12)) || !Slot(smd::kSlotLayout).GetByte(at, size))
            return false;
        WORD ref;
        // The reference to the input attributes sits at byte 34 in a record large enough for
        // tagmedfixRect and at byte 20 in a shorter one. An unflagged value there means no
        // attributes are linked.
        const size_t refAt = size >= sizeof(tagmedfixRect) ? 34 : 20;
        if (!Slot(smd::kSlotLayout).GetWord(at + refAt, ref)) return false;
        if (!smd::IsFlagged(ref)) return true;
        tagEdInAttr attr;
        if (!Slot(smd::kSlotInAttr).ReadRef(Ref::FlaggedHalf, ref, attr)) return false;
        // The extension reference is assembled low byte first from two reserved bytes, and it is
        // followed only when flagged.
        const WORD ext = static_cast<WORD>(attr.abRes20[0] | (attr.abRes20[1] << 8));
        medExtIdx idx;
        return !smd::IsFlagged(ext) || Slot(smd::kSlotExtIdx).ReadRef(Ref::FlaggedHalf, ext, idx);
    }
    bool Layout(WORD flaggedRef) const {
        size_t at;
        // One byte is enough to resolve the reference, since LayoutAt then reads the record's real
        // size and checks its extent.
        return Slot(smd::kSlotLayout).Resolve(Ref::FlaggedHalf, flaggedRef, 1, at) && LayoutAt(at);
    }

    bool Media(size_t at) const {
        medIdEx media;
        if (!Slot(smd::kSlotMedia).Read(at, media)) return false;
        // A media record names its layout by plain byte offset, whereas a basic record uses a
        // flagged half offset.
        const WORD layout = static_cast<WORD>(media.abRest[0] | (media.abRest[1] << 8));
        size_t l;
        return Slot(smd::kSlotLayout).Resolve(Ref::Offset, layout, 1, l) && LayoutAt(l);
    }

    // Partition records (slot 12): 28 bytes of the partition, the item
    // entries and the end mark, in a record whose first word is its length.
    bool GroupRecords() {
        const CSmdSlot s = Slot(smd::kSlotGrpRec);
        if (!s.IsPresent()) return true;
        // The smallest valid record is the head plus the 2 bytes of the end mark, a partition
        // without items. What lies between these two must divide evenly into item entries.
        return s.Walk(0, true, smd::kGrpRecHead + 2, [&](size_t at, size_t size) {
            if ((size - smd::kGrpRecHead - 2) % sizeof(medGrpItem) != 0 || !s.IsEndMark(at + size - 2)) return false;
            // The start is kept so that index entries can be required to hit the beginning of a
            // record and not merely some byte inside the slot.
            m_groupStarts.insert(at);
            // The bound leaves out the last 2 bytes, so the end mark is not read as an item.
            for (size_t e = at + smd::kGrpRecHead; e + 2 < at + size; e += sizeof(medGrpItem)) {
                medGrpItem item;
                if (!s.Read(e, item) || !GroupItem(item)) return false;
            }
            return true;
        });
    }
    bool GroupItem(const medGrpItem& item) const {
        size_t at;
        // The flag on wRecord decides which pair of slots the item uses: media index and media
        // record, or item index and basic record. The index link is a byte offset in both cases.
        // The record link is doubled, after removing the flag for media.
        if (smd::IsFlagged(item.wRecord)) {
            return Slot(smd::kSlotMediaIdx).Resolve(Ref::Offset, item.wIndex, sizeof(medItemIdx), at) &&
                   Slot(smd::kSlotMedia).Resolve(Ref::FlaggedHalf, item.wRecord, sizeof(medIdEx), at) && Media(at);
        }
        return Slot(smd::kSlotItemIdx).Resolve(Ref::Offset, item.wIndex, sizeof(medItemIdx), at) &&
               Slot(smd::kSlotBasic).Resolve(Ref::Half, item.wRecord, sizeof(tagmedBasic), at) && Basic(at);
    }

    // Fixed entries from the slot's start until the end mark or the slot's end.
    template <class T, class F>
    bool Entries(int slot, size_t start, F&& check) const {
        const CSmdSlot s = Slot(slot);
        // An absent slot or a remainder shorter than one entry ends the loop without an error, so
        // an empty index passes. A first byte of 0xFF already counts as the end, so a real entry
        // must not begin with that value.
        for (size_t at = start; s.At(at, sizeof(T)) != nullptr; at += sizeof(T)) {
            BYTE first;
            if (s.GetByte(at, first) && first == 0xFF) break;
            T entry;
            if (!s.Read(at, entry) || !check(entry)) return false;
        }
        return true;
    }

    bool GroupIndex() const {
        return Entries<medGrpIdx>(smd::kSlotGrpIdx, 0, [&](const medGrpIdx& e) {
            // wGroupRec holds half the byte offset: 15 stands for the record at byte 30. The
            // offset must be a start collected by GroupRecords.
            return m_groupStarts.count(static_cast<size_t>(e.wGroupRec) * 2) != 0;
        });
    }
    bool ItemIndex() const {
        return Entries<medItemIdx>(smd::kSlotItemIdx, 0, [&](const medItemIdx& e) {
            size_t at;
            if (!smd::IsFlagged(e.wRecord)) return true;  // passed over by the loader
            return Slot(smd::kSlotBasic).Resolve(Ref::FlaggedHalf, e.wRecord, sizeof(tagmedBasic), at) && Basic(at);
        });
    }
    bool MediaIndex() const {
        return Entries<medItemIdx>(smd::kSlotMediaIdx, 0, [&](const medItemIdx& e) {
            size_t at;
            return Slot(smd::kSlotMedia).Resolve(Ref::Half, e.wRecord, sizeof(medIdEx), at) && Media(at);
        });
    }

    // Graphics index (slot 29) and the graphics it counts (slot 28).
    bool GraphIndex() const {
        return Entries<medGraphIdx>(smd::kSlotGraphIdx, 0, [&](const medGraphIdx& e) {
            // Here wGroupRec is compared as a byte offset, without doubling.
            if (m_groupStarts.count(e.wGroupRec) == 0) return false;
            // Graphics differ in size, so each one's code byte tells where the next begins. An
            // unknown code gives size 0 and fails, because the walk could not continue. A count of
            // 0 passes without looking at wFirst.
            size_t at = e.wFirst;
            for (WORD i = 0; i < e.wCount; ++i) {
                BYTE code;
                if (!Slot(smd::kSlotGraph).GetByte(at, code)) return false;
                const size_t size = GraphSize(code);
                if (size == 0 || Slot(smd::kSlotGraph).At(at, size) == nullptr) return false;
                at += size;
            }
            return true;
        });
    }
    static size_t GraphSize(BYTE code) {
        switch (code) {
        case 0x10: return sizeof(tagmedDiagonal);
        case 0x20: return sizeof(tagmedDiagonalArb);
        case 0x1E: return sizeof(tagmedRect);
        case 0x2A: return sizeof(tagmedRectArb);
        default: return 0;
        }
    }

    bool Colors() const {
        const CSmdSlot s = Slot(smd::kSlotColor);
        WORD length;
        if (!s.IsPresent()) return true;
        if (!s.GetWord(0, length)) return false;
        // The length word selects which of two table sizes must fit, the one with the back part or
        // the plain medColorTbl; the word itself is not used as the extent.
        const size_t need = length >= smd::kColorTblBackLength ? smd::kColorTblBackLength : sizeof(medColorTbl);
        return s.At(0, need) != nullptr;
    }

    // Font table (slot 34): the header inside the slot, every name inside it.
    bool Fonts() const {
        const CSmdSlot s = Slot(smd::kSlotFont);
        medFontHead head;
        if (!s.IsPresent()) return true;
        if (!s.Read(0, head) || head.wHeadSize < sizeof head || s.At(0, head.wHeadSize) == nullptr) return false;
        // wHeadSize covers the header and its entries, so it also fixes how many entries there
        // are. Each wName counts from the slot's start, not from the end of the header.
        for (size_t at = sizeof head; at + sizeof(medFontEntry) <= head.wHeadSize; at += sizeof(medFontEntry)) {
            medFontEntry e;
            if (!s.Read(at, e) || s.At(e.wName, 1) == nullptr) return false;
        }
        return true;
    }

    // Body table (slot 35): blocks of a header and members.
    bool Bodies() const {
        const CSmdSlot s = Slot(smd::kSlotBody);
        if (!s.IsPresent()) return true;
        return s.Walk(0, true, sizeof(medBodyHead), [&](size_t at, size_t size) {
            // The member part must be a whole number of entries, otherwise the loop below would
            // read past the block's end.
            if ((size - sizeof(medBodyHead)) % sizeof(medBodyMember) != 0) return false;
            for (size_t m = at + sizeof(medBodyHead); m < at + size; m += sizeof(medBodyMember)) {
                medBodyMember member;
                size_t idx;
                if (!s.Read(m, member)) return false;
                // The lowest bit of bMedia selects the index that wIndex points into. A wIndex of
                // 0 means there is no link, so it is not resolved.
                const int target = (member.bMedia & 1) ? smd::kSlotMediaIdx : smd::kSlotItemIdx;
                if (member.wIndex != 0 && !Slot(target).Resolve(Ref::Offset, member.wIndex, sizeof(medItemIdx), idx))
                    return false;
            }
            return true;
        });
    }

    bool Breaks() const {
        return Entries<medBreakRec>(smd::kSlotBreak, 0, [&](const medBreakRec& e) {
            size_t at;
            // Break records have a fixed size, and the size byte must equal it exactly. The record
            // table link is required, while a header or footer of 0 stands for none.
            if (e.bSize != sizeof(medBreakRec) ||
                !Slot(smd::kSlotRecTbl).Resolve(Ref::Offset, e.wRecTbl, sizeof(medRecTbl), at))
                return false;
            for (WORD part : {e.wHeader, e.wFooter})
                if (part != 0 && !Slot(smd::kSlotGrpIdx).Resolve(Ref::Offset, part, sizeof(medGrpIdx), at))
                    return false;
            return true;
        });
    }

    bool ExtIndex() const {
        return Entries<medExtIdx>(smd::kSlotExtIdx, 0, [&](const medExtIdx& e) {
            size_t at;
            // The basic record is the one mandatory link; the others are skipped when 0. Print
            // group and date are byte offsets of records with a size byte, while the three texts
            // are flagged half offsets of records with a size word.
            if (!Slot(smd::kSlotBasic).Resolve(Ref::Offset, e.wBasic, sizeof(tagmedBasic), at)) return false;
            if (e.wPrintGrp != 0 && !SizedByte(smd::kSlotPrintGrp, e.wPrintGrp, sizeof(medExtStr))) return false;
            if (e.wDate != 0 && !SizedByte(smd::kSlotDate, e.wDate, sizeof(medExtStr))) return false;
            const struct {
                int slot;
                WORD ref;
            } texts[] = {{smd::kSlotSelect, e.wSelect}, {smd::kSlotNoSelect, e.wNoSelect}, {smd::kSlotCaption, e.wCaption}};
            for (const auto& t : texts)
                if (t.ref != 0 && !TextRecord(t.slot, t.ref)) return false;
            return true;
        });
    }

    bool Strings(int slot) const {
        const CSmdSlot s = Slot(slot);
        // The visitor accepts everything, because Walk itself already verifies each record's size
        // and extent.
        return !s.IsPresent() || s.Walk(0, false, sizeof(medExtStr), [](size_t, size_t) { return true; });
    }

    // Block layout (slot 40): the record and as many width entries as it counts.
    bool Blocks() const {
        const CSmdSlot s = Slot(smd::kSlotBlock);
        tagDangInf dang;
        if (!s.IsPresent()) return true;
        // The widths follow the record directly. With a count of 0 only the record itself has to
        // fit.
        return s.Read(0, dang) && s.At(sizeof dang, static_cast<size_t>(dang.count) * sizeof(medBlockWidth)) != nullptr;
    }

    // Radio groups (slot 46): entries with their name fields behind the header.
    bool Radios() const {
        const CSmdSlot s = Slot(smd::kSlotRadio);
        if (!s.IsPresent()) return true;
        if (s.At(0, smd::kRadioHead) == nullptr) return false;
        size_t at = smd::kRadioHead;
        // The list ends at the end mark or when less than one entry is left. The name field's size
        // is part of the step, so it has to be verified before moving on.
        while (s.At(at, sizeof(medRadioEntry)) != nullptr && !s.IsEndMark(at)) {
            medRadioEntry e;
            if (!s.Read(at, e) || s.At(at + sizeof e, e.wNameSize) == nullptr) return false;
            at += sizeof e + e.wNameSize;
        }
        return true;
    }

    // Name pool (slot 59): entries of 10 bytes and their names fill wTotal bytes.
    bool NamePool() const {
        const CSmdSlot s = Slot(smd::kSlotNamePool);
        medNameHead head;
        if (!s.IsPresent()) return true;
        if (!s.Read(0, head)) return false;
        // A first offset of 0 marks an empty pool, which is valid.
        if (head.wFirst == 0) return true;
        if (s.At(head.wFirst, head.wTotal) == nullptr) return false;
        size_t at = head.wFirst;
        const size_t end = at + head.wTotal;
        while (at < end) {
            medNameEntry e;
            // The comparisons work on the bytes left, in an order that keeps the subtractions from
            // going below zero. With 15 bytes left, the entry takes 10, so a name length of 5
            // passes and 6 fails. The loop therefore ends exactly at wTotal.
            if (end - at < sizeof e || !s.Read(at, e) || end - at - sizeof e < e.bLength) return false;
            at += sizeof e + e.bLength;
        }
        return true;
    }

    const tagICNVWK* m_table;
    std::unordered_set<size_t> m_groupStarts;  // byte offsets of the partition records
};

}  // namespace

// Returns 1 when every check passes, and 0 on a failed check or a null table.
int smd::CheckWorkArea(const tagICNVWK* table) { return table != nullptr && Checker(table).Run() ? 1 : 0; }
