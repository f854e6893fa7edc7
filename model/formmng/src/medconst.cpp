// Form constants: defaults, header checks, part flags, print lines and the
// definition level a form needs.
#include "medconst.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "cmnunit.h"
#include "medbarcode.h"
#include "meditem.h"
#include "medrecord.h"
#include "medtext.h"
#include "medtextkinds.h"
#include "ovdline.h"

namespace {

// Byte ranges (offset, count) that the defaults clear.
constexpr std::pair<int, int> kClearedRanges[] = {
    {9, 3},   {26, 2},   {34, 2},  {46, 2},   {48, 6},   {55, 1},  {57, 2},   {62, 1},   {64, 4},
    {68, 3},  {72, 2},   {76, 2},  {84, 2},   {86, 2},   {92, 2},  {97, 1},   {98, 2},   {104, 2},
    {114, 2}, {122, 2},  {128, 4}, {132, 2},  {136, 4},  {140, 4}, {144, 4},  {148, 4},  {152, 2},
    {154, 2}, {212, 12}, {250, 6}, {259, 1},  {260, 2},  {262, 6}, {268, 12}, {280, 20}, {300, 12},
    {312, 6}, {324, 8},  {336, 4}, {340, 16}, {356, 12}, {370, 2}, {372, 8},  {380, 4},
};

// Gives null for an item that is not text, so callers must test the result before calling a
// text-only getter. The cast itself is unchecked and relies entirely on IsText.
CMedItemText* AsText(CMedItem* item) { return item->IsText() ? static_cast<CMedItemText*>(item) : nullptr; }

BYTE LowNibble(CMedItem* item) { return item->GetType() & 0x0F; }

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Stops at the first match, so an empty list gives false and the predicate may not see later
// items. Predicates must therefore not depend on visiting the whole list.
template <class Pred>
bool AnyItem(CTypedPtrList<CPtrList, CMedItem*>& items, Pred pred) {
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        if (pred(items.GetNext(pos))) return true;
    }
    return false;
}

}  // namespace

// The record is value-initialised before the body runs because InitMedConst reads several bytes
// and keeps some of their bits, so they need defined contents.
CMedConst::CMedConst(CMedConstHost* host) : m_host(host), m_medConst{} { InitMedConst(); }

// The two characters are replaced as a pair even when only one is missing. With ',' as decimal
// point and no separator, filling in just the separator would make both a comma; setting both
// gives '.' and ','.
void CMedConst::DefaultSeparators() {
    if (m_medConst.Byte(MEDCONST_DECPOINT) == 0 || m_medConst.Byte(MEDCONST_SEPARATOR) == 0) {
        m_medConst.SetByte(MEDCONST_DECPOINT, '.');
        m_medConst.SetByte(MEDCONST_SEPARATOR, ',');
    }
}

// Works in place on whatever the record holds: bytes that are neither cleared nor set here keep
// their value. That lets checkInMed run it over a loaded header as well as the constructor over a
// new one.
void CMedConst::InitMedConst() {
    tagmedConst& c = m_medConst;
    std::memset(c.bytes, ' ', 8);
    // The numbered offsets written below lie in the gaps between these ranges: {9, 3} clears bytes
    // 9 to 11, and byte 12 gets its own value. A new range must not swallow a byte whose old bits
    // are kept further down.
    for (const auto& [off, count] : kClearedRanges) c.Zero(off, count);
    c.SetByte(8, 12);
    c.SetByte(12, 10);
    c.SetByte(14, 61);
    c.SetByte(15, 30);
    // The mask drops bits 0x40 and 0x10, then 0x80, 0x08 and 0x02 are forced on; the other bits
    // survive. A byte of 0x75 becomes 0x25 and then 0xAF.
    c.SetByte(MEDCONST_FLAG28, static_cast<uint8_t>((c.Byte(MEDCONST_FLAG28) & 0xAF) | 0x8A));
    c.SetByte(MEDCONST_FLAG29, 0x28);
    DefaultSeparators();
    c.SetByte(32, 4);
    // Only the two low bits are carried over, so 0xFF ends as 0x47 and 0x00 as 0x44.
    c.SetByte(33, static_cast<uint8_t>((c.Byte(33) & 3) | 0x44));
    // Drops the highest and the lowest bit and leaves the six between them as they were.
    c.SetByte(56, c.Byte(56) & 0x7E);
    c.SetByte(59, c.Byte(59) & 0xF0);
    // Zero counts as "not set"; a size already present at this point is kept.
    if (c.Byte(MEDCONST_PAPERSIZE) == 0) c.SetByte(MEDCONST_PAPERSIZE, 4);
    c.SetByte(61, c.Byte(61) & 1);
    c.SetByte(MEDCONST_FLAG71, c.Byte(MEDCONST_FLAG71) | 1);
    c.SetByte(96, 100);
    // Words 108 and 110 are copies of the form height and width as they stand now. Nothing here
    // refreshes them when the size changes later.
    c.SetWord(108, c.Word(MEDCONST_MEDHEIGHT));
    c.SetWord(110, c.Word(MEDCONST_MEDWIDTH));
    // CheckPrintLine reads this word as the height of one line, so the pitch byte has to be right
    // before the defaults run. Any nonzero pitch byte selects 90.
    c.SetWord(MEDCONST_LINEPITCH, c.Byte(MEDCONST_PITCH90) ? 90 : 120);
}

// Level 14 counts as fine although it lacks the family bit; 13 without that bit does not.
int CMedConst::IsFineUnitLevel(uint8_t level) { return ((level & MEDLEVEL_FAMILY) || level == 14) ? 1 : 0; }

// The level comes from the caller's block, but the flags come from m_medConst, so the header must
// be loaded there before the call. Each refusal shows a message and returns 0 with the record
// unchanged; only a header that passes every test is marked and completed.
int CMedConst::checkInMed(const uint8_t* pb) {
    uint8_t level = pb[INMEDPB_LEVEL];
    bool family = (level & MEDLEVEL_FAMILY) != 0;
    // The family bit is part of the number being compared, so levels with it and levels without it
    // need separate upper limits.
    if ((family && level > MEDLEVEL_MAXFAMILY) || (!family && level > MEDLEVEL_MAXOLD)) {
        m_host->MngMessageBox(102, 0);
        return 0;
    }
    uint8_t flag28 = m_medConst.Byte(MEDCONST_FLAG28);
    if (pb[INMEDPB_REFUSE] != 0 || !(flag28 & MEDC28_REQUIRED)) {
        m_host->MngMessageBox(116, 0);
        return 0;
    }
    if (flag28 & MEDC28_REFUSED) {
        m_host->MngMessageBox(117, 0);
        return 0;
    }
    uint8_t flag36 = m_medConst.Byte(MEDCONST_FLAG36);
    bool fine = IsFineUnitLevel(level) != 0;
    // Level and header must agree on the units. A fine level needs MEDC36_FINE; an older level is
    // refused when MEDC36_NEWER stands alone, yet passes when MEDC36_FINE is set beside it.
    if ((fine && !(flag36 & MEDC36_FINE)) || (!fine && (flag36 & MEDC36_NEWER) && !(flag36 & MEDC36_FINE))) {
        m_host->MngMessageBox(102, 0);
        return 0;
    }
    MarkChecked();
    DefaultSeparators();
    // A header of a fine level keeps its loaded constants; an older one is run through the
    // defaults, which retain just the bytes and bits they do not overwrite.
    if (!fine) InitMedConst();
    return 1;
}

void CMedConst::MarkChecked() {
    m_medConst.SetByte(MEDCONST_FLAG29, m_medConst.Byte(MEDCONST_FLAG29) | MEDC29_CHECKED);
}

// Each cast is allowed only because the kind was tested first. Record items count only with record
// type 1 and a nonzero decimal setting.
int CMedConst::NeedsLevel136() {
    return AnyItem(m_host->GetItemList(), [](CMedItem* item) {
        switch (item->GetKind()) {
        case MEDKIND_REC:
            return item->GetRectype() == 1 && static_cast<CMedItemRec*>(item)->GetDecimal() != 0;
        case MEDKIND_NUM: return static_cast<CMedItemNum*>(item)->IsDecimalInsert() != 0;
        case MEDKIND_BAR: return IsOneOf(static_cast<CMedItemBar*>(item)->GetBc(), {216, 217, 218});
        default: return false;
        }
    });
}

int CMedConst::NeedsLevel135() {
    // The host's own bar code check can settle the question before any item is looked at.
    if (m_host->GetBarChkBarcode()) return 1;
    return AnyItem(m_host->GetItemList(), [](CMedItem* item) {
        int kind = item->GetKind();
        // The length limit is exclusive: 999 does not ask for this level, 1000 does. This test
        // covers items of every kind, while the font test below needs a text item.
        if (kind == MEDKIND_RADIO || kind == MEDKIND_CHECK || item->GetLength() > 999) return true;
        CMedItemText* text = AsText(item);
        return text && text->GetFontEraseline() != 0;
    });
}

int CMedConst::NeedsLevel134() {
    return AnyItem(m_host->GetItemList(), [](CMedItem* item) {
        if (item->GetKind() == MEDKIND_BARFIM) return true;
        return item->GetKind() == MEDKIND_BAR &&
               IsOneOf(static_cast<CMedItemBar*>(item)->GetBc(), {9, 194, 195, 197, 198, 210, 211, 212});
    });
}

int CMedConst::NeedsLevel133() {
    if (m_host->IsBlock()) return 1;
    return AnyItem(m_host->GetItemList(), [](CMedItem* item) {
        CMedItemText* text = AsText(item);
        if (text && (text->IsWordWrap() || text->IsFbSuppress())) return true;
        // Find gives an index or -1, so a line break as the very first character, index 0, also
        // counts.
        if (item->GetKind() == MEDKIND_LTR && static_cast<CMedItemLtr*>(item)->GetPltdata().Find('\n') >= 0) {
            return true;
        }
        // Being a break item is not enough here; bit 0 of its control must be set. A break without
        // that bit is left to NeedsLevel131.
        return item->IsBreak() && (item->GetBreakCtrl() & 1);
    });
}

int CMedConst::NeedsLevel132() {
    bool items = AnyItem(m_host->GetItemList(), [](CMedItem* item) {
        CMedItemText* text = AsText(item);
        if (!text) return false;
        if (text->IsTextBox()) return true;
        // The sign, sign colour and date tests apply only to texts whose low type nibble is 1.
        // Format kind 2 without date bit 0x100 does not match here, and NeedsLevel131 picks it up.
        return LowNibble(item) == 1 && (text->GetSigntype() || text->GetSigncolorflag() ||
                                        (text->GetFmtkind() == 2 && (text->GetDateatr() & 0x100)));
    });
    if (items) return 1;
    CTypedPtrList<CPtrList, CMedGroup*>& groups = m_host->GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        CTypedPtrList<CPtrList, COvdItemGraph*>& graphs = groups.GetNext(pos)->GetGraphItemList();
        for (POSITION g = graphs.GetHeadPosition(); g;) {
            COvdItemGraph* graph = graphs.GetNext(g);
            int kind = graph->GetGraphKind(), line = graph->GetLineKind();
            // Graphics are searched partition by partition once no item has matched. Only lines
            // and rectangles count, and only with line kind 6 or 8 to 12; kind 7 is outside both
            // conditions.
            if ((kind == OVD_GRAPH_LINE || kind == OVD_GRAPH_RECT) &&
                (line == 6 || (line >= 8 && line <= 12)))
                return 1;
        }
    }
    return 0;
}

int CMedConst::NeedsLevel131() {
    // The header flags can demand the level on their own, even for a form without items.
    if ((m_medConst.Byte(MEDCONST_FLAG28) & MEDC28_PACKED) ||
        (m_medConst.Byte(MEDCONST_FLAG36) & MEDC36_LEVEL131)) {
        return 1;
    }
    return AnyItem(m_host->GetItemList(), [](CMedItem* item) {
        BYTE low = LowNibble(item);
        if (low == 15 || item->IsBreak()) return true;
        CMedItemText* text = AsText(item);
        if (!text) return false;
        if (low == 1 && text->GetFmtkind() == 2) return true;
        return low >= 1 && low <= 4 && text->IsPrintGrp();
    });
}

// The rules are taken from the newest level down; the first that any item
// matches decides.
uint8_t CMedConst::GetSia(int atLeast131) {
    if (NeedsLevel136()) return 136;
    if (NeedsLevel135()) return 135;
    if (NeedsLevel134()) return 134;
    if (NeedsLevel133()) return 133;
    if (NeedsLevel132()) return 132;
    // For this class the remaining item rules no longer matter: the result is 131 with an empty
    // dummy list and 132 otherwise, so atLeast131 has no effect.
    if (IsClassIF()) return m_host->IsDummyListEmpty() ? 131 : 132;
    if (NeedsLevel131()) return 131;
    // Only the exact value 1 raises the minimum; another nonzero argument still gives 129.
    return atLeast131 == 1 ? 131 : 129;
}

void CMedConst::SetPartFlag() {
    tagmedConst& c = m_medConst;
    // The three counters are incremented below, so they must start from zero or a second call
    // would add to the first.
    c.Zero(MEDCONST_PARTCOUNT3, 3);
    if (m_host->GetFormatType() == 5) {
        uint8_t flags = 0;
        CTypedPtrList<CPtrList, CMedGroup*>& groups = m_host->GetGroupList();
        for (POSITION pos = groups.GetHeadPosition(); pos;) {
            uint8_t kind = groups.GetNext(pos)->GetPartKind();
            switch (kind) {
            case PARTKIND_REPORTHEAD: flags |= 0x80; break;
            case PARTKIND_PAGEHEAD: flags |= 0x40; break;
            case PARTKIND_PAGEFOOT: flags |= 0x20; break;
            case PARTKIND_REPORTFOOT: flags |= 0x10; break;
            case PARTKIND_CTRLHEAD:
            case PARTKIND_DETAIL:
            case PARTKIND_CTRLFOOT: {
                // The kind doubles as an index into the three counter bytes. This holds only while
                // the control head, detail and control foot kinds are consecutive values in the
                // order of those bytes.
                int off = MEDCONST_PARTCOUNT3 + kind - PARTKIND_CTRLHEAD;
                c.SetByte(off, static_cast<uint8_t>(c.Byte(off) + 1));
                break;
            }
            default: break;
            }
        }
        c.SetByte(MEDCONST_PARTFLAG, flags);
        return;
    }
    // Cleared before the host is asked, so that when GetFormData fails no print words or counts
    // from an earlier call remain.
    c.Zero(MEDCONST_PRTSTART, 8);
    c.Zero(MEDCONST_FDCOUNT, 4);
    c.SetByte(MEDCONST_FDDIR, 0);
    CMedFormData data;
    if (!m_host->GetFormData(data)) {
        c.SetByte(MEDCONST_PARTFLAG, 0);
        return;
    }
    c.SetWord(MEDCONST_PRTSTART, data.start);
    c.SetWord(MEDCONST_PRT390, data.length);
    c.SetWord(MEDCONST_PRT392, data.rowPitch);
    c.SetWord(MEDCONST_PRTEND, data.columnWidth);
    c.SetWord(MEDCONST_FDCOUNT, data.count);
    c.SetWord(MEDCONST_FDPERLINE, data.perLine);
    c.SetByte(MEDCONST_FDDIR, data.direction);
}

int CMedConst::GetDeepestRecLevel() {
    int deepest = 0;
    CTypedPtrList<CPtrList, CMedItem*>& items = m_host->GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        // Items with type bit 0x40 are left out of the depth. With no other items the result is 0.
        if (!(item->GetType() & 0x40)) deepest = std::max(deepest, static_cast<int>(item->GetLevel()));
    }
    return deepest;
}

// The whole list is walked and the last match wins. Null means that no partition has this kind,
// which both print line methods handle.
CMedGroup* CMedConst::LastGroupOfKind(uint8_t partKind) {
    CMedGroup* last = nullptr;
    CTypedPtrList<CPtrList, CMedGroup*>& groups = m_host->GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        CMedGroup* group = groups.GetNext(pos);
        if (group->GetPartKind() == partKind) last = group;
    }
    return last;
}

// Returns 1 when the caller may go on and 0 only when the user cancels a warning. Forms of another
// class or format type pass untested.
int CMedConst::CheckPrintLine(int unit) {
    if (!IsClassIF() || m_host->GetFormatType() != 5) return 1;
    CMedGroup* head = LastGroupOfKind(PARTKIND_PAGEHEAD);
    CMedGroup* foot = LastGroupOfKind(PARTKIND_PAGEFOOT);
    int pitch = m_medConst.Word(MEDCONST_LINEPITCH);
    int start = 0;
    if (head) {
        int height = static_cast<int>(head->GetHeight());
        // The earliest start is one line above the bottom of the page head. A head at 240 with
        // height 720 and pitch 120 gives 840; a head lower than one line gives its own top
        // instead.
        start = height < pitch ? head->GetPosInPage() : head->GetPosInPage() + height - pitch;
    }
    int end = foot ? foot->GetPosInPage() : m_medConst.Word(MEDCONST_MEDHEIGHT);
    // A stored line that shows as the computed one in the unit is the
    // computed one, rounded by the display.
    if (!UNITCmp(unit, start, m_medConst.Word(MEDCONST_PRTSTART))) {
        m_medConst.SetWord(MEDCONST_PRTSTART, static_cast<uint16_t>(start));
    }
    // Taking over the computed value first prevents the warnings below from firing on a mere
    // rounding difference. An adjusted value stays in the record even if the user then cancels.
    if (!UNITCmp(unit, end, m_medConst.Word(MEDCONST_PRTEND))) {
        m_medConst.SetWord(MEDCONST_PRTEND, static_cast<uint16_t>(end));
    }
    // Stored lines outside the computed range are warned about, not corrected. The second question
    // appears only if the first was not cancelled.
    if (m_medConst.Word(MEDCONST_PRTSTART) < start && m_host->MngMessageBox(4513, 0) == IDCANCEL) return 0;
    if (m_medConst.Word(MEDCONST_PRTEND) > end && m_host->MngMessageBox(4514, 0) == IDCANCEL) return 0;
    return 1;
}

void CMedConst::SetDefaultPrintLine() {
    if (!IsClassIF() || m_host->GetFormatType() != 5) return;
    CMedGroup* head = LastGroupOfKind(PARTKIND_PAGEHEAD);
    CMedGroup* foot = LastGroupOfKind(PARTKIND_PAGEFOOT);
    // The default starts at the bottom edge of the page head: position 240 and height 720 give
    // 960. CheckPrintLine subtracts a line and computes 840, so this default lies within its
    // limit.
    unsigned int start = head ? head->GetPosInPage() + head->GetHeight() : 0u;
    uint16_t end = foot ? foot->GetPosInPage() : m_medConst.Word(MEDCONST_MEDHEIGHT);
    m_medConst.SetWord(MEDCONST_PRTSTART, static_cast<uint16_t>(start));
    // Both middle words start out equal to the end line; without a page foot that is the form
    // height.
    m_medConst.SetWord(MEDCONST_PRT390, end);
    m_medConst.SetWord(MEDCONST_PRT392, end);
    m_medConst.SetWord(MEDCONST_PRTEND, end);
}

// The steps build on one another: position info, then the constants, then the group list, and only
// after that each partition by name. A failure in either of the first two returns 0 before any
// group is passed on.
int CMedConst::InitPosMng() {
    if (!m_host->PosCreateInfo(m_host->GetFormatType())) return 0;
    if (!m_host->PosSetDesInfo(&m_medConst)) return 0;
    m_host->PosSetGroupList();
    CTypedPtrList<CPtrList, CMedGroup*>& groups = m_host->GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos;) m_host->PosShowGroup(groups.GetNext(pos)->GetName());
    m_host->PosUpdateOutInfo();
    return 1;
}
