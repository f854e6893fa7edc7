// CFormSave, the first walk: the length of every slot of the write table,
// the limits of the format, and the fields of the form constants that the
// sizes and the form's settings decide.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "blockinfo.h"
#include "formsave.h"
#include "grid.h"
#include "itemed.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "medspecial.h"
#include "medtext.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "ovdrect.h"

namespace {

constexpr uint32_t kSlotMax = 0xFFFF;
// Leaves 4 bytes below the 16-bit limit for what is added to a slot afterwards. Calc() adds at
// most an odd byte and two more: 65531 + 1 + 2 = 65534 still fits.
constexpr uint32_t kPoolMax = 0xFFFB;
// CalcRecordTable() applies this limit once more after the 4 to 7 padding bytes of the name pool.
constexpr uint32_t kNamePoolMax = 0xFFF7;

// Drops the high half of the type code, so 0x0F and 0x1F are both kind 15. It does not tell a
// literal from another item; callers check that separately.
BYTE TypeKind(CMedItem* item) { return item->GetType() & 0x0F; }

}  // namespace

// Collected during the walk and turned into form constants by WriteConstants(). Most counters run
// over the whole form, while maxItems, maxMixed, maxJapanese, maxWidth and maxLiterals hold the
// largest value reached by one partition.
struct CFormSave::Counts {
    int partitions = 0, items = 0, media = 0, literals = 0, bars = 0, others = 0, records = 0;
    int graphs = 0, textBoxes = 0, printGrp = 0, printGrpOwn = 0, dates = 0;
    int maxItems = 0, maxMixed = 0, maxJapanese = 0;
    int maxLength = 0, maxFrame = 0;
    size_t literalSum = 0, maxWidth = 0, maxLiterals = 0;
};

// The size walk and the fill use separate objects of this class, so m_len does not survive between
// them. What passes from one to the other is the write table, with its lengths, and the manager's
// form constants.
CFormSave::CFormSave(CManageMedItm& mng, tagICNVWK* table, bool older)
    : m_mng(mng), m_table(table), m_older(older) {}

// A dummy follows its parent: under a parent of kind 15 it counts as media whatever its own type
// says.
bool CFormSave::IsMediaItem(CMedItem* item) {
    if (TypeKind(item) == 15) return true;
    return item->IsDummy() && item->GetParent() != nullptr && TypeKind(item->GetParent()) == 15;
}

bool CFormSave::IsRecordForm() const {
    return (m_mng.GetMedConst()->Byte(MEDCONST_FLAG36) & MEDC36_CLASSIF) != 0;
}

// In a record form everything except type 32 counts. Elsewhere the older layout counts nothing,
// and the current one counts only type 1 records with decimal places. A dummy is judged by its
// original parent if it has one.
bool CFormSave::CountsAsRecordItem(CMedItem* item) const {
    if (IsRecordForm()) return item->GetRectype() != 32;
    if (m_older) return false;
    CMedItem* judged = item;
    if (auto* dummy = dynamic_cast<CMedItemDummy*>(item); dummy != nullptr && dummy->GetOrgParent() != nullptr)
        judged = dummy->GetOrgParent();
    auto* rec = dynamic_cast<CMedItemRec*>(judged);
    return judged->GetRectype() == 1 && rec != nullptr && rec->GetDecimal() != 0;
}

// The wrap check: the slot's length before, the record and 4 more bytes
// must stay within 16 bits.
bool CFormSave::Add(int slot, size_t size, bool wrapCheck) {
    // The sum is kept in 32 bits and grows even when the answer is false, so an overlong slot
    // stays recognisable for the final check in Calc(). With the wrap check, 65500 + 32 + 4 =
    // 65536 is refused; without it, 65532 passes.
    const uint32_t before = m_len[slot];
    m_len[slot] = before + static_cast<uint32_t>(size);
    if (wrapCheck) return before + size + 4 <= kSlotMax;
    return m_len[slot] <= kSlotMax;
}

// Tests before adding, unlike Add(): on refusal the slot's length is unchanged.
bool CFormSave::AddPool(int slot, size_t size) {
    if (m_len[slot] + size > kPoolMax) return false;
    m_len[slot] += static_cast<uint32_t>(size);
    return true;
}

// Each name costs its bytes plus a fixed entry head, so even an empty name takes space. The pool
// must stay below its own lower limit because padding follows.
bool CFormSave::AddName(const CString& name) {
    const size_t size = static_cast<size_t>(name.GetLength()) + sizeof(medNameEntry);
    if (m_len[smd::kSlotNamePool] + size > kNamePoolMax) return false;
    m_len[smd::kSlotNamePool] += static_cast<uint32_t>(size);
    return true;
}

// Returns the total block length, or 0 when a limit is exceeded; SaveFile() then reports and gives
// up the save. The order matters: partitions and tables fill m_len first, the padding follows, the
// record table completes the total, and the constants come last because they store that total.
int CFormSave::Calc(int outKind, const CString& outName, CGrid& grid, CMapStringToPtr& fonts,
                    CRadioGrpMap* radios) {
    std::fill(std::begin(m_len), std::end(m_len), 0u);
    CMedGroupList& groups = m_mng.GetGroupList();
    m_len[smd::kSlotConst] = sizeof(tagmedConst);
    m_len[smd::kSlotColor] = 70;
    m_len[smd::kSlotGrpIdx] = static_cast<uint32_t>(sizeof(medGrpIdx) * groups.GetCount());
    // The pool starts with its head, so it is never empty and CalcRecordTable() always pads it.
    m_len[smd::kSlotNamePool] = smd::kNamePoolHead;
    // The loader opens at most MEDGROUP_MAX list partitions (the
    // identification and postal-code partitions apart): a form with more
    // would be saved but could never be opened again.
    const int special = (m_mng.GetIdGrp() != nullptr ? 1 : 0) + (m_mng.GetZipGrp() != nullptr ? 1 : 0);
    // SaveFile() has appended the identification and postal-code partitions to this list before
    // the walk, so they are in the count and must be taken off again.
    if (groups.GetCount() - special > MEDGROUP_MAX) return 0;

    Counts n;
    for (POSITION pos = groups.GetHeadPosition(); pos;)
        if (!CalcPartition(groups.GetNext(pos), n)) return 0;
    if (!CalcRecordItems(n) || !CalcTables(outKind, outName, fonts, radios)) return 0;
    // Two closing bytes follow the item index. The partition index is part of the test, so a form
    // with partitions but no items gets them too.
    if (m_len[smd::kSlotGrpIdx] + m_len[smd::kSlotItemIdx] != 0) m_len[smd::kSlotItemIdx] += 2;
    for (int slot = smd::kSlotMediaIdx; slot <= smd::kSlotOutName; ++slot) {
        if (m_len[slot] == 0) continue;
        // Rounds up to an even length and adds two bytes: 13 and 14 both become 16. An empty slot
        // stays at 0, which SaveFile() takes as not present.
        m_len[slot] += (m_len[slot] & 1) + 2;
    }
    uint32_t total = 0;
    // Only slots up to 55 are summed here. CalcRecordTable() adds the breaks, the record table,
    // the name pool and the two padding slots, because the padding depends on the sum reached at
    // that point.
    for (int slot = 0; slot <= 55; ++slot) total += m_len[slot];
    if (!CalcRecordTable(total)) return 0;
    for (int slot = 0; slot < CNVWK_WRITE_SLOTS; ++slot) {
        // Several Add() calls above ignore their result, so this is where their overlong slots are
        // refused. The cast below it would otherwise cut the length to 16 bits.
        if (m_len[slot] > kSlotMax) return 0;
        m_table[slot].wLength = static_cast<WORD>(m_len[slot]);
    }
    WriteConstants(n, grid, outKind, outName, total);
    return static_cast<int>(total);
}

bool CFormSave::CalcPartition(CMedGroup* group, Counts& n) {
    if (++n.partitions > FORMSAVE_PARTITION_MAX) return false;
    CMedItemList& items = group->GetSaveItemList();
    n.maxItems = std::max(n.maxItems, static_cast<int>(items.GetCount()));
    // One record per partition: its head, 2 bytes and 4 for each item. Ten items take the head
    // plus 42 bytes.
    Add(smd::kSlotGrpRec, smd::kGrpRecHead + 2 + 4 * static_cast<size_t>(items.GetCount()), false);
    // These four start anew for every partition. CalcItem() adds to them by reference, and
    // afterwards only the maxima are kept.
    size_t width = 0, literals = 0;
    int japanese = 0, mixed = 0;
    for (POSITION pos = items.GetHeadPosition(); pos;)
        if (!CalcItem(items.GetNext(pos), n, width, literals, japanese, mixed)) return false;
    n.maxWidth = std::max(n.maxWidth, width);
    n.maxLiterals = std::max(n.maxLiterals, literals);
    n.maxJapanese = std::max(n.maxJapanese, japanese);
    n.maxMixed = std::max(n.maxMixed, mixed);

    CGraphItemList& graphs = group->GetGraphItemList();
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        COvdItemGraph* graph = graphs.GetNext(pos);
        size_t size = 0;
        if (dynamic_cast<COvdItemLine*>(graph) != nullptr) {
            const int kind = graph->GetLineKind();
            // Line kinds 6 and 12 need the larger-layout structure of their own; for rectangles
            // only kind 6 does. The fill has to choose by the same kinds, or the lengths no longer
            // match.
            size = (kind == 6 || kind == 12) ? sizeof(tagmedDiagonalArb) : sizeof(tagmedDiagonal);
        } else if (dynamic_cast<COvdItemRect*>(graph) != nullptr) {
            size = graph->GetLineKind() == 6 ? sizeof(tagmedRectArb) : sizeof(tagmedRect);
        }
        ++n.graphs;
        if (!Add(smd::kSlotGraph, size)) return false;
    }
    // One index entry for each partition that has graphics, however many it has.
    if (!graphs.IsEmpty()) Add(smd::kSlotGraphIdx, sizeof(medGraphIdx), false);
    return true;
}

// Sizes one item in all slots it touches and adds it to the counters. The order of the cases
// matters: media items leave first, then literals, then bar codes, and the rest goes through
// CalcOther(). False means that a limit was exceeded and the whole save is refused.
bool CFormSave::CalcItem(CMedItem* item, Counts& n, size_t& width, size_t& literals, int& japanese, int& mixed) {
    if (++n.items > FORMSAVE_ITEM_MAX) return false;
    n.maxLength = std::max(n.maxLength, static_cast<int>(item->GetLength()));
    n.maxFrame = std::max(n.maxFrame, static_cast<int>(item->GetItmFrame().cx * 2));
    if (!AddName(item->GetItemName())) return false;
    const bool dummy = item->IsDummy() != 0;
    // Media items use an index and an identification slot of their own. By returning here they
    // stay out of the basic, letter and width sums, though their name, length and frame have been
    // counted.
    if (IsMediaItem(item)) {
        ++n.media;
        Add(smd::kSlotMediaIdx, sizeof(medItemIdx), false);
        Add(smd::kSlotMedia, m_older ? sizeof(medId) : sizeof(medIdEx), false);
        if (!m_older) {
            Add(smd::kSlotLayout, sizeof(tagmedfix12), false);
            Add(smd::kSlotInAttr, sizeof(tagEdInAttr), false);
        }
        return true;
    }
    Add(smd::kSlotItemIdx, sizeof(medItemIdx), false);
    Add(smd::kSlotBasic, sizeof(tagmedBasic), false);
    if (!dummy) {
        // A dummy has an index entry and a basic record like other items, but no letter record.
        if (!Add(smd::kSlotLetter, LetterSize(item))) return false;
        if (!m_older) Add(smd::kSlotInAttr, sizeof(tagEdInAttr), false);
    }
    if (dummy) {
        // A dummy below a text box raises the text box count and adds no layout bytes.
        CMedItem* parent = item->GetParent();
        if (parent != nullptr && parent->IsText() && parent->IsTextBox()) ++n.textBoxes;
    } else if (m_older) {
        if (item->IsText() && item->IsTextBox()) {
            ++n.textBoxes;
            // The older layout keeps a layout record for text boxes only. In the current one every
            // text has one, of a different structure for text boxes, and bar codes have one as
            // well.
            if (!Add(smd::kSlotLayout, sizeof(tagmedfixRect), false)) return false;
        }
    } else {
        if (item->IsText()) {
            if (item->IsTextBox()) ++n.textBoxes;
            if (!Add(smd::kSlotLayout, item->IsTextBox() ? sizeof(tagmedfixRect) : sizeof(tagmedfix12)))
                return false;
        }
        if (item->GetKind() == MEDKIND_BAR && !Add(smd::kSlotLayout, sizeof(tagmedfix12))) return false;
    }
    // The larger of frame width and length, each first raised to at least 0: a frame of -5 and a
    // length of 12 give 12. Without that, a negative value would turn into a huge unsigned size.
    const size_t extent = std::max<size_t>(static_cast<size_t>(std::max<long>(item->GetItmFrame().cx, 0)),
                                           static_cast<size_t>(std::max<short>(item->GetLength(), 0)));
    if (item->IsLtr()) {
        ++n.literals;
        const size_t length = static_cast<size_t>(std::max<short>(item->GetLength(), 0));
        n.literalSum += length;
        literals += length;
        // Literals add to the partition's width as the items at the end of this method do; media
        // items and bar codes do not.
        width += extent;
        auto* ltr = dynamic_cast<CMedItemLtr*>(item);
        const size_t text = ltr != nullptr ? static_cast<size_t>(ltr->GetPltdata().GetLength()) : 0;
        // The text is padded to an even length, 5 bytes taking 6. A dummy literal is counted but
        // stores no text.
        return dummy || Add(smd::kSlotItemExt, text + (text & 1));
    }
    if (TypeKind(item) == 14) {
        ++n.bars;
        if (dummy) return true;
        const BYTE bc = static_cast<CMedItemBar*>(item)->GetBc();
        // Codes 216 to 218 take the QR structure in the current layout. The older one uses the
        // common bar-code structure for them too.
        const bool qr = !m_older && bc >= 216 && bc <= 218;
        return Add(smd::kSlotItemExt, qr ? sizeof(tagMEDQRCODE) : sizeof(tagMEDAREABAREXT));
    }
    if (!CalcOther(item, n)) return false;
    if (TypeKind(item) == 3) ++japanese;
    if (TypeKind(item) == 4) ++mixed;
    width += extent;
    return true;
}

// An item that is neither a literal nor a bar code: its extension strings
// and texts, the partition counts and the form constants some kinds decide.
bool CFormSave::CalcOther(CMedItem* item, Counts& n) {
    // Set when the item needs an entry in the extension index. An item with several extension
    // strings still gets a single entry.
    bool extension = false;
    const BYTE low = TypeKind(item);
    if (item->IsDummy()) {
        // A dummy takes part in its parent text's extension: it gets an index entry, but the
        // string itself is sized only once, with the parent.
        auto* parent = dynamic_cast<CMedItemText*>(item->GetParent());
        if (parent != nullptr) {
            const BYTE plow = TypeKind(parent);
            if (plow == 1 && parent->GetFmtkind() == 2) extension = true;
            if (plow >= 1 && plow <= 4 && parent->IsPrintGrp()) {
                extension = true;
                ++n.printGrp;
            }
        }
    } else if (auto* text = dynamic_cast<CMedItemText*>(item)) {
        auto strSize = [](const CString& s) {
            // At least one byte of text, rounded up to even, plus 6: an empty string takes 8
            // bytes, 4 characters take 10 and 5 take 12.
            const size_t len = std::max<size_t>(static_cast<size_t>(s.GetLength()), 1);
            return len + (len & 1) + 6;
        };
        if (low == 1 && text->GetFmtkind() == 2) {
            if (!AddPool(smd::kSlotDate, strSize(text->GetDatedata()))) return false;
            extension = true;
            ++n.dates;
        }
        if (low >= 1 && low <= 4 && text->IsPrintGrp()) {
            if (!AddPool(smd::kSlotPrintGrp, strSize(text->GetPrintGrpStr()))) return false;
            extension = true;
            ++n.printGrp;
            // Counts only the texts that store a string themselves, while printGrp includes the
            // dummies below them.
            ++n.printGrpOwn;
        }
        auto* rc = dynamic_cast<CItemRC*>(item);
        const int kind = item->GetKind();
        if (!m_older && rc != nullptr && (kind == MEDKIND_RADIO || kind == MEDKIND_CHECK)) {
            const std::pair<int, CString> texts[] = {{smd::kSlotCaption, rc->GetCaption()},
                                                     {smd::kSlotSelect, rc->GetSelectInfo()},
                                                     {smd::kSlotNoSelect, rc->GetNoSelectInfo()}};
            for (const auto& [slot, s] : texts) {
                if (s.IsEmpty()) continue;
                // The size exceeds the text by 5 to 8 bytes and stays a multiple of 4: 3
                // characters take 8 bytes, 4 to 7 take 12. Empty texts are skipped and take
                // nothing.
                if (!AddPool(slot, 8 + 4 * (static_cast<size_t>(s.GetLength()) / 4))) return false;
                extension = true;
            }
        }
    }
    if (extension) Add(smd::kSlotExtIdx, sizeof(medExtIdx), false);
    tagmedConst& c = Const();
    if (auto* sp = dynamic_cast<CMedItemSp*>(item)) {
        if (low == 6) {
            Add(smd::kSlotItemExt, sizeof(medZipExt), false);
            // The size walk writes this constant directly, so with several such items the last one
            // decides.
            c.SetByte(62, sp->GetUsage());
        }
        // Only bit 0x40 is replaced. WriteConstants() later changes other bits of byte 56, so the
        // value set here survives.
        if (low == 8 || low == 9)
            c.SetByte(56, static_cast<BYTE>((c.Byte(56) & ~0x40) | (sp->GetReverse() ? 0x40 : 0)));
    }
    ++n.others;
    return true;
}

// Record items get index and basic entries like the items of the partitions and share those slots,
// so this must run before Calc() closes and pads them.
bool CFormSave::CalcRecordItems(Counts& n) {
    CMedItemList& records = m_mng.GetDummyItemList();
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        CMedItem* item = records.GetNext(pos);
        if (!CountsAsRecordItem(item)) continue;
        ++n.records;
        Add(smd::kSlotItemIdx, sizeof(medItemIdx), false);
        Add(smd::kSlotBasic, sizeof(tagmedBasic), false);
        if (!item->IsDummy() && !Add(smd::kSlotLetter, sizeof(medoutLetinf))) return false;
    }
    return true;
}

bool CFormSave::CalcTables(int outKind, const CString& outName, CMapStringToPtr& fonts, CRadioGrpMap* radios) {
    // Names of up to 8 characters take a fixed 12 bytes, longer ones 4 plus their length: 9
    // characters give 13, which the padding in Calc() brings to 16.
    if (outKind != 0) m_len[smd::kSlotOutName] = outName.GetLength() < 9 ? 12u : 4u + outName.GetLength();
    if (!fonts.IsEmpty()) {
        // A head of 4 bytes, 4 per face name, then each name with one byte more. Two names of 10
        // characters give 4 + 8 + 22 = 34, rounded up to 36.
        uint32_t size = 4 + 4 * static_cast<uint32_t>(fonts.GetCount());
        CString name;
        void* value = nullptr;
        for (POSITION pos = fonts.GetStartPosition(); pos;) {
            fonts.GetNextAssoc(pos, name, value);
            size += static_cast<uint32_t>(name.GetLength()) + 1;
        }
        if (size > kPoolMax) return false;
        m_len[smd::kSlotFont] = (size + 3) & ~3u;
    }
    if (m_mng.GetDenData() != nullptr) {
        uint32_t size = 0;
        CPtrList& bodies = m_mng.GetGrpCrsList();
        for (POSITION pos = bodies.GetHeadPosition(); pos;) {
            auto* body = static_cast<CDenBody*>(bodies.GetNext(pos));
            // Bodies without items are left out. If none has items, the slot stays at 0 instead of
            // holding just its two closing bytes.
            if (!body->m_items.IsEmpty()) size += 8 + 4 * static_cast<uint32_t>(body->m_items.GetCount());
        }
        m_len[smd::kSlotBody] = size != 0 ? size + 2 : 0;
    }
    CBlockInfo* blocks = m_mng.GetBlockInfo();
    // Equal blocks are described once: three different blocks take 16 + 24 = 40 bytes, three equal
    // ones 24.
    if (blocks->IsBlock())
        m_len[smd::kSlotBlock] = 16 + 8 * (blocks->IsSameBlock() ? 1u : static_cast<uint32_t>(blocks->GetBlockCnt()));
    // The older layout passes no map and so has no radio slot.
    if (radios != nullptr && !radios->IsEmpty()) {
        m_len[smd::kSlotRadio] = smd::kRadioHead;
        CString name;
        int value = 0;
        for (POSITION pos = radios->GetStartPosition(); pos;) {
            radios->GetNextAssoc(pos, name, value);
            if (!AddPool(smd::kSlotRadio, 12 + 4 * (static_cast<size_t>(name.GetLength()) / 4))) return false;
        }
    }
    return true;
}

// The record table, control breaks and record names, the padding slots and
// the end marks; total grows to the block's length, a multiple of 256.
bool CFormSave::CalcRecordTable(uint32_t& total) {
    tagmedConst& c = Const();
    // The bit is cleared first so that it reflects the present items; one shared item in the
    // record table sets it again. WriteConstants() only adds other bits to this byte.
    c.SetByte(MEDCONST_FLAG28, static_cast<BYTE>(c.Byte(MEDCONST_FLAG28) & ~0x01));
    CMedItemList& items = m_mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!InRecordTable(item)) continue;
        if (item->GetShareItem()) c.SetByte(MEDCONST_FLAG28, static_cast<BYTE>(c.Byte(MEDCONST_FLAG28) | 0x01));
        if (!Add(smd::kSlotRecTbl, sizeof(medRecTbl))) return false;
        if (item->IsBreak()) Add(smd::kSlotBreak, sizeof(medBreakRec), false);
        // Only records add their name here. The names of the partitions' items were counted in
        // CalcItem(), and a type 32 record has none to store.
        if (item->GetType() == 0 && item->GetRectype() != 32 && !AddName(item->GetItemName())) return false;
    }
    uint32_t& pool = m_len[smd::kSlotNamePool];
    // The current layout rounds to a multiple of 4 with at least 4 bytes added: 100 becomes 104
    // and 101 becomes 108. The older one adds the remainder plus 4, so 101 becomes 106.
    const uint32_t pad = m_older ? (pool % 4) + 4 : (pool % 4 != 0 ? 8 - pool % 4 : 4);
    if (pool + pad > kNamePoolMax) return false;
    pool += pad;
    if (m_len[smd::kSlotBreak] != 0) {
        m_len[smd::kSlotBreak] += 2;
        total += m_len[smd::kSlotBreak];
    }
    for (int slot : {smd::kSlotExtIdx, smd::kSlotPrintGrp, smd::kSlotDate, smd::kSlotCaption, smd::kSlotSelect,
                     smd::kSlotNoSelect})
        if (m_len[slot] != 0) m_len[slot] += 2;
    total += m_len[smd::kSlotRecTbl];
    // Fills up to the next multiple of 256, so the name pool starts on such a boundary. A total of
    // 1000 gets 24 bytes; 1024 gets a full 256, so this slot is never empty.
    m_len[smd::kSlotPad56] = 256 - total % 256;
    total += m_len[smd::kSlotPad56];
    total += pool;
    // The same again behind the name pool: 1024 plus a pool of 108 is 1132, and 148 more bytes
    // make 1280.
    m_len[smd::kSlotPad64] = 256 - total % 256;
    total += m_len[smd::kSlotPad64];
    return true;
}

// Stores the counters, the settings and the final total. It runs after every size is known, and
// where it keeps bits of a byte, those were set by the walk or belong to the form.
void CFormSave::WriteConstants(const Counts& n, CGrid& grid, int outKind, const CString& outName, uint32_t total) {
    tagmedConst& c = Const();
    c.SetByte(10, 0);
    c.SetByte(12, 10);
    c.SetByte(14, 61);
    c.SetByte(15, 30);
    c.SetByte(MEDCONST_FLAG28, static_cast<BYTE>(c.Byte(MEDCONST_FLAG28) | 0x8A));
    c.SetByte(33, static_cast<BYTE>(c.Byte(33) | 0x47));
    // Everything but the classification bit is reset, so the answer of IsRecordForm() is the same
    // before and after this line.
    c.SetByte(MEDCONST_FLAG36, static_cast<BYTE>((c.Byte(MEDCONST_FLAG36) & MEDC36_CLASSIF) | 0x28));
    m_mng.GetMedConstMng()->SetPartFlag();
    for (int b = 37; b <= 45; ++b) c.SetByte(b, 0);
    c.SetByte(56, static_cast<BYTE>((c.Byte(56) & ~0x03) | 0x20));
    c.SetByte(63, 0);
    c.SetByte(MEDCONST_FLAG71, static_cast<BYTE>(c.Byte(MEDCONST_FLAG71) | 0x01));
    const std::pair<int, int> words[] = {
        {74, n.others},          {78, n.literals},     {80, n.bars},
        {82, n.records},         {88, n.media},        {90, n.media},
        {94, n.graphs},          {100, n.maxLength},   {102, n.maxFrame},
        {106, static_cast<int>(n.literalSum)},         {112, n.maxItems},
        {116, n.maxMixed},       {118, n.maxJapanese}, {124, static_cast<int>(n.maxWidth)},
        {126, static_cast<int>(n.maxLiterals)},        {134, n.textBoxes},
        {156, 16},               {406, n.printGrp},    {408, n.printGrpOwn},
        {410, n.dates},
        {412, m_mng.GetBlockInfo()->IsBlock() ? m_mng.GetBlockInfo()->GetBlockCnt() : 0},
    };
    // Each value is stored as a 16-bit word; higher bits of a larger sum are dropped.
    for (auto [at, value] : words) c.SetWord(at, static_cast<uint16_t>(value));
    c.SetByte(158, 0xC0);
    c.SetByte(159, 30);
    const int format = m_mng.GetFormatType();
    c.SetByte(258, static_cast<BYTE>(format == 2 ? 3 : format));
    if (m_older) {
        // The older layout has no use for the bar-code fields and the 48 bytes from 916 on, so
        // values left from a newer form are cleared.
        for (int b : {420, 422, 423, 424, 425, 426, 427, 428, 429}) c.SetByte(b, 0);
        for (int b = 916; b < 964; ++b) c.SetByte(b, 0);
    } else {
        WriteBarConstants(c);
        c.SetByte(911, static_cast<BYTE>(m_mng.GetCursorSet()));
    }
    WriteGridConstants(c, grid);
    // Format 2 with type 0 is stored as 3. On loading, this byte selects the name by which
    // Records() recognises the body group.
    c.SetByte(912, static_cast<BYTE>(format == 2 && m_mng.GetDenType() == 0 ? 3 : format));

    // A long output name, or one that is not a short identifier, needs the
    // newer level.
    bool shortId = outName.GetLength() <= 8;
    // At most 8 characters, a letter first, then letters or digits: FORM01 passes, 1FORM does not,
    // and an empty name passes. The test for below 0x80 comes first, so bytes of double-byte
    // characters never reach the character functions.
    for (int i = 0; shortId && i < outName.GetLength(); ++i) {
        const BYTE ch = static_cast<BYTE>(outName[i]);
        shortId = ch < 0x80 && (i == 0 ? std::isalpha(ch) : std::isalnum(ch));
    }
    const int flag = (outKind == 1 && !shortId) || outKind == 2 ? 1 : 0;
    c.SetByte(MEDCONST_LEVEL, m_mng.GetMedConstMng()->GetSia(flag));
    // The total is split into two words, low half first: 70000 is stored as 4464 and 1.
    c.SetWord(16, static_cast<uint16_t>(total & 0xFFFF));
    c.SetWord(18, static_cast<uint16_t>(total >> 16));
    c.SetByte(10, 0);
}

// With the bar-code check off, every field here is written as 0, whatever the manager still holds
// for it. With it on, byte 420 keeps its remaining bits.
void CFormSave::WriteBarConstants(tagmedConst& c) {
    const bool check = m_mng.GetBarChkBarcode() != 0;
    if (!check) {
        c.SetByte(420, 0);
    } else {
        BYTE b = static_cast<BYTE>(c.Byte(420) | 0x01);
        b = static_cast<BYTE>((b & ~0x80) | (m_mng.GetBarQuietZone() ? 0x80 : 0));
        b = static_cast<BYTE>((b & ~0x40) | (m_mng.GetBarDrawQuietZone() == 1 ? 0x40 : 0));
        c.SetByte(420, b);
    }
    const CString proportion = m_mng.GetBarElementProportion();
    // The proportion is a string of two two-digit numbers: 2530 gives 25 for byte 422 and 30 for
    // byte 423.
    auto twoDigits = [&](int from) {
        const CString part = proportion.Mid(from, 2);
        return static_cast<BYTE>(std::atoi(static_cast<LPCSTR>(part)));
    };
    const bool hasProportion = check && !proportion.IsEmpty();
    c.SetByte(422, hasProportion ? twoDigits(0) : 0);
    c.SetByte(423, hasProportion ? twoDigits(2) : 0);
    const uint32_t gap = check ? static_cast<uint32_t>(m_mng.GetBarCharGap()) : 0;
    c.SetWord(424, static_cast<uint16_t>(gap & 0xFFFF));
    c.SetWord(426, static_cast<uint16_t>(gap >> 16));
    const CString fnc1 = m_mng.GetBarFuncCharFnc1();
    const bool hasFnc1 = check && !fnc1.IsEmpty();
    c.SetByte(428, hasFnc1 ? static_cast<BYTE>(fnc1[0]) : 0);
    c.SetByte(429, hasFnc1 && fnc1.GetLength() > 1 ? static_cast<BYTE>(fnc1[1]) : 0);
}

void CFormSave::WriteGridConstants(tagmedConst& c, CGrid& grid) {
    const BYTE unit = static_cast<BYTE>(grid.GetUnit() & 0x0F);
    // The unit fills both halves of the byte: 3 is stored as 0x33.
    c.SetByte(896, static_cast<BYTE>(unit | unit << 4));
    // The three top bits are rebuilt from the grid, and the lower five keep their stored value.
    BYTE flags = static_cast<BYTE>(c.Byte(897) & ~0xE0);
    if (grid.m_display) flags |= 0x80;
    if (grid.m_force) flags |= 0x40;
    if (grid.IsEmphasis()) flags |= 0x20;
    c.SetByte(897, flags);
    c.SetByte(898, IndexToColorCode(grid.GetColor()));
    c.SetByte(899, static_cast<BYTE>(grid.GetLine()));
    c.SetWord(900, static_cast<uint16_t>(grid.CalcLUnit().cx));
    c.SetByte(904, static_cast<BYTE>(grid.GetSpace().cy));
    c.SetByte(906, static_cast<BYTE>(grid.GetSpace().cx));
    // Bytes 905 and 907 have a meaning that depends on the unit. For units other than these three
    // they keep what the constants held before.
    if (grid.GetUnit() == GRIDUNIT_INCH || grid.GetUnit() == GRIDUNIT_CM) {
        c.SetByte(905, static_cast<BYTE>(grid.GetExpUnit().cy));
        c.SetByte(907, static_cast<BYTE>(grid.GetExpUnit().cx));
    } else if (grid.GetUnit() == GRIDUNIT_FIXED) {
        c.SetByte(905, static_cast<BYTE>(grid.GetForceInterval().cy));
        c.SetByte(907, static_cast<BYTE>(grid.GetForceInterval().cx));
    }
    c.SetByte(908, 7);
    // Here the horizontal value comes first, whereas in bytes 904 to 907 the vertical ones precede
    // the horizontal ones.
    c.SetByte(909, static_cast<BYTE>(grid.GetEmphasisInterval().cx));
    c.SetByte(910, static_cast<BYTE>(grid.GetEmphasisInterval().cy));
}
