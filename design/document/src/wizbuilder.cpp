// The form builder: the partitions, the repeat record and the titles of the
// five form types, the warnings at the end of a build and the fitting of
// every item into the form's width.
#include "wizbuilder.h"

#include <algorithm>

#include "cmnmessage.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "wizitem.h"

namespace {

// The step used for gaps: the main title starts this far down, and several item areas end this far
// above the next part.
constexpr int kLine = 120;
constexpr int kTitleWidth = 2160;
constexpr int kTitleHeight = 1080;
constexpr int kMaxWidth = 16200;
// The end of the editing area. It bounds the items' right edges in FitItemsToWidth and also the
// summed partition heights in BuildSummary.
constexpr int kEditEnd = 32400;
constexpr int kSummaryLeast = 720;
constexpr BYTE kTackSealBit = 4;

// A divisor that a zero answer cannot make zero.
int AtLeastOne(int value) { return value < 1 ? 1 : value; }

// A record the item list refuses is not kept.
BOOL AppendRecord(CManageMedItm* form, CMedItemRec*& record) {
    // The pointer is taken by reference so that a refused record is null for the caller too.
    // BuildSlip and BuildRectRepeat test it again before they pass it to SetSlipData; a plain copy
    // would leave them with a deleted object.
    if (record != nullptr && form->InsertMedItemListAfter(record, nullptr, TRUE) == MEDINSERT_REFUSED) {
        delete record;
        record = nullptr;
    }
    return record != nullptr;
}

}  // namespace

CWizFormBuilder::CWizFormBuilder(CMngWizItem* wizard, CManageMedItm* form, CRegistryData* initValues)
    : m_pWizard(wizard), m_pForm(form), m_pInitValues(initValues) {}

// Groups are found by place, and a place has a fixed role in each form type. An index outside the
// list gives null, so a builder can ask for an optional body or tail without checking the count.
CWizGroup* CWizFormBuilder::Group(int index) const {
    CWizGroupList& groups = m_pWizard->m_GroupList;
    if (index < 0 || index >= static_cast<int>(groups.GetCount())) return nullptr;
    return groups.GetAt(groups.FindIndex(index));
}

int CWizFormBuilder::FormWidth() const {
    // The stored word is read as signed: 0xFFFF gives -1, not 65535.
    return static_cast<int16_t>(m_pForm->GetMedConst()->Word(MEDCONST_MEDWIDTH));
}

int CWizFormBuilder::FormHeight() const {
    return static_cast<int16_t>(m_pForm->GetMedConst()->Word(MEDCONST_MEDHEIGHT));
}

// --- partitions and titles ---------------------------------------------------------------------------

// The manager has shown message 2 when it could not make the partition.
CMedGroup* CWizFormBuilder::NewGroup(CString name, CWizGroup* group, int height) {
    CMedGroup* part = m_pForm->CreateNewGroup(m_pInitValues);
    if (part == nullptr) return nullptr;
    part->SetName(name);
    // The partition takes its kind from the wizard group's repeat value; without a group it is 0,
    // which also switches off BeforPrint below.
    part->SetKind(group ? group->m_bRepeat : 0);
    // The height is stored unsigned, so a negative one is raised to 0 first; otherwise it would
    // turn into a huge value.
    part->SetHeight(static_cast<unsigned int>(std::max(height, 0)));
    part->SetPosInPage(0);
    if (part->GetKind() == 0) part->SetBeforPrint(FALSE);
    return part;
}

void CWizFormBuilder::AddTitle(CMedGroup* part, int x, int y, int cross, BOOL pageTitle) {
    CString text = pageTitle ? m_pWizard->m_MltTitle : m_pWizard->m_Title;
    if (text.IsEmpty()) return;
    // The cast gives null both when no item could be made and when it is of another class; the
    // form is then built without a title.
    auto* title = dynamic_cast<CMedItemLtr*>(m_pForm->CreateNewItem(MEDKIND_LTR, 0, m_pInitValues, 0, 0));
    if (title == nullptr) return;
    CPoint pos(x, y);
    title->SetItmPos(pos);
    // The frame shrinks only when the room left is from 0 to 1079. A height of 2000 leaves 710 and
    // gives a frame of 710; a height of 3000 leaves 1710 and gives the full 1080, as does a
    // negative room.
    int room = static_cast<int>(part->GetHeight()) - 1290;
    CSize frame(kTitleWidth, room >= 0 && room < kTitleHeight ? room : kTitleHeight);
    title->SetItmFrame(frame);
    m_pForm->SetAutoName(title, m_pInitValues, 0);
    title->SetPltdata(text);
    // The text's own size: its box becomes one line of it, as the form file
    // keeps a literal, and lies over nothing placed below it.
    title->SetFontSize(210);
    title->SetAlignment(16);
    // Fixed spacing keeps the proportions of the larger characters.
    if (title->GetFontisspace()) {
        // Halving uses whole numbers and stops at 1: a spacing of 5 becomes 2, and a spacing of 1
        // stays 1 instead of vanishing.
        title->SetCharSpace(static_cast<unsigned short>(std::max(title->GetCharSpace() / 2, 1)));
        title->SetCharSpace2(static_cast<unsigned short>(std::max(title->GetCharSpace2() / 2, 1)));
    }
    title->SetGrpCRSS(static_cast<WORD>(cross), 0);
    part->AddItem(title, 0);
    if (m_pForm->InsertMedItemListAfter(title, nullptr, TRUE) == MEDINSERT_REFUSED) {
        // The title was already added to the partition, so it has to leave that list before it is
        // deleted, or the partition would keep a dangling pointer.
        part->DelItem(title);
        delete title;
    }
}

void CWizFormBuilder::AddMainTitle(CMedGroup* part, int cross) {
    // Centres the title: a form width of 10800 gives (10800 - 2160) / 2 = 4320 as its left edge.
    AddTitle(part, (FormWidth() - kTitleWidth) / 2, kLine, cross, FALSE);
}

// Must run after the items have been added. The flags collect what happened during the build, so a
// warning appears at most once however many items caused it, and the width fitting can only reach
// items already in the form's list.
void CWizFormBuilder::ReportWarnings() {
    const struct {
        BOOL set;
        UINT message;
    } warnings[] = {
        {m_bEditReplaced, 482}, {m_bSampleAdded, 463}, {m_bCountReduced, 499}, {m_bBeyondWidth, 461}};
    for (const auto& w : warnings)
        if (w.set) frMessageBox(w.message, 0);
    FitItemsToWidth();
}

// Works on the form's whole item list and changes only left edges and widths, never heights.
void CWizFormBuilder::FitItemsToWidth() {
    CMedItemList& items = m_pForm->GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        CPoint at = item->GetItmPos();
        CSize frame = item->GetItmFrame();
        // The width limit comes first, so the edge test below works with the shortened width.
        frame.cx = std::min<int>(frame.cx, kMaxWidth);
        // An item starting past the edge is moved to 30960 and cut to at most 1440, so it ends at
        // 32400 or before. One that merely reaches over keeps its place: from 30000 with a width
        // of 5000 it is cut to 2400.
        if (at.x > kEditEnd) {
            at.x = kEditEnd - 1440;
            frame.cx = std::min<int>(frame.cx, 1440);
        } else if (at.x + frame.cx > kEditEnd) {
            frame.cx = kEditEnd - at.x;
        }
        item->SetItmPos(at);
        item->SetItmFrame(frame);
    }
}

// --- the repeat record and the form data -------------------------------------------------------------

CMedItemRec* CWizFormBuilder::NewRepeatRecord() {
    // A failed allocation is turned into null plus message 2 here, so callers only test the
    // pointer. The caller owns the record until AppendRecord hands it to the form.
    CMedItemRec* record = nullptr;
    TRY { record = new CMedItemRec(RECTYPE_GROUP); }
    CATCH(CMemoryException, e) { record = nullptr; }
    END_CATCH
    if (record == nullptr) {
        frMessageBox(2, 0);
        return nullptr;
    }
    record->SetItemName(MyLoadString(228));
    record->SetRepflag(TRUE);
    if (Fixed()) record->SetBody(TRUE);
    return record;
}

// Copies the repeat layout out of the finished record, so the sizes and counts must be set before.
// If memory runs out it returns without a message and the form gets no new data.
void CWizFormBuilder::SetSlipData(CMedItemRec* record, int bodyStart) {
    CDenData* data = nullptr;
    TRY { data = new CDenData; }
    CATCH(CMemoryException, e) { data = nullptr; }
    END_CATCH
    if (data == nullptr) return;
    data->m_strpos = static_cast<unsigned short>(bodyStart);
    // The length of the whole repeat area is the height of one repeat times the number of repeats
    // downwards.
    data->m_len = static_cast<unsigned short>(record->GetReph() * record->GetRepY());
    data->m_pitch = record->GetReph();
    data->m_width = record->GetRepw();
    data->m_count = record->GetRepcnt();
    data->m_lineCnt = record->GetReplim();
    data->m_dir = record->GetRepdir();
    m_pForm->SetDenData(data);
}

// --- the builders ------------------------------------------------------------------------------------

CMedGroup* CWizFormBuilder::BuildCard() {
    CWizGroup* group = Group(0);
    if (group == nullptr) return nullptr;
    const int height = FormHeight();
    CMedGroup* part = NewGroup(MyLoadString(226), group, height);
    if (part == nullptr) return nullptr;
    AddMainTitle(part, WIZCROSS_NONE);
    // With ItemInfo set the items are added without a vertical area; otherwise AddItems receives
    // the band from 600 to the rounded form height. The other builders make the same choice.
    if (ItemInfo())
        AddRecordItems(part, group, nullptr, WIZCROSS_NONE);
    else
        AddItems(part, group, 600, RoundToLine(height), WIZCROSS_NONE);
    ReportWarnings();
    return part;
}

CMedGroup* CWizFormBuilder::BuildSlip() {
    CWizGroup* header = Group(0);
    // The header group is required even if it is switched off, because the partition takes its
    // kind from it.
    if (header == nullptr) return nullptr;
    CWizGroup* body = Group(1);
    CWizGroup* tail = Group(2);
    CMngWizItem& w = *m_pWizard;
    const int height = FormHeight();
    const int top = w.m_BodyStart;
    const int pitch = w.m_BodyHeight;
    CMedGroup* part = NewGroup(MyLoadString(227), header, height);
    if (part == nullptr) return nullptr;
    const BOOL withHeader = header->GetEnable();
    if (withHeader) {
        AddMainTitle(part, WIZCROSS_HEAD);
        if (ItemInfo())
            AddRecordItems(part, header, nullptr, WIZCROSS_HEAD);
        else
            AddItems(part, header, 480, top - kLine, WIZCROSS_HEAD);
    }
    CMedItemRec* record = NewRepeatRecord();
    if (record != nullptr) {
        const int fold = AtLeastOne(w.m_DenFold);
        // With several columns the fold value is the number of rows: a repeat of 20 and a fold of
        // 10 give 10 rows and 2 columns. Otherwise all repeats stand below each other.
        int rows = w.m_DenMulti ? fold : w.m_DenRepeat;
        const int columns = AtLeastOne(w.m_DenRepeat / fold);
        // The tail takes what lies below three quarters of the height, the same line at which its
        // items start further down.
        const int tailHeight = w.IsTailPart() ? height - RoundToLine((height / 4) * 3) : 0;
        const int paperHeight = w.m_FormSize.cy;
        const int paperWidth = w.m_FormSize.cx;
        // Start 4800, 20 rows of 720 and a tail of 4200 need 23400. On paper 16800 high, (16800 -
        // 4800 - 4200) / 720 gives 10 rows, and the user is told of the reduction. At least one
        // row is kept.
        if (top + pitch * rows + tailHeight > paperHeight) {
            m_bCountReduced = TRUE;
            rows = AtLeastOne((paperHeight - top - tailHeight) / AtLeastOne(pitch));
        }
        record->SetReplim(static_cast<WORD>(rows));
        record->SetRepw(static_cast<WORD>(w.m_DenMulti ? paperWidth / columns : paperWidth));
        // Computed after the reduction, so the total matches the rows that are really left: 10
        // rows in 2 columns make 20.
        record->SetRepcnt(static_cast<WORD>(w.m_DenMulti ? rows * columns : rows));
        record->SetReph(static_cast<WORD>(pitch));
        // Body items are tied to the repeat record, so they are added only if the form has
        // accepted it. Without it the header and tail are still built.
        if (AppendRecord(m_pForm, record) && body != nullptr) {
            if (ItemInfo())
                AddRecordItems(part, body, record, WIZCROSS_BODY);
            else if (withHeader)
                AddRowItems(part, body, part, top - kLine, top + pitch, record, WIZCROSS_BODY);
            else
                AddRowItems(part, body, nullptr, top, top + pitch, record, WIZCROSS_BODY);
        }
    }
    if (tail != nullptr && tail->GetEnable()) {
        if (ItemInfo())
            AddRecordItems(part, tail, nullptr, WIZCROSS_TAIL);
        else
            AddRowItems(part, tail, part, RoundToLine((height / 4) * 3), RoundToLine(height), nullptr,
                        WIZCROSS_TAIL);
    }
    ReportWarnings();
    // The record is null here if it could not be made or was refused.
    if (Fixed() && record != nullptr) SetSlipData(record, top);
    return part;
}

CMedGroup* CWizFormBuilder::BuildRectRepeat() {
    CWizGroup* header = Group(0);
    if (header == nullptr) return nullptr;
    CWizGroup* body = Group(1);
    CWizGroup* tail = Group(2);
    CMngWizItem& w = *m_pWizard;
    const int height = FormHeight();
    const int top = w.m_BodyStart;
    CMedGroup* part = NewGroup(MyLoadString(227), header, height);
    if (part == nullptr) return nullptr;
    if (header->GetEnable()) {
        AddMainTitle(part, WIZCROSS_HEAD);
        if (ItemInfo())
            AddRecordItems(part, header, nullptr, WIZCROSS_HEAD);
        else
            AddItems(part, header, 600, top, WIZCROSS_HEAD);
    }
    CMedItemRec* record = NewRepeatRecord();
    if (record != nullptr) {
        const BOOL downFirst = w.m_LabDirection != 0;
        // The direction and the limit set below belong together: the limit counts the cells down
        // when filling goes down first, and the cells across otherwise.
        record->SetRepdir(downFirst ? 0 : 1);
        record->SetRepw(static_cast<WORD>(w.m_LabWidth));
        record->SetReph(static_cast<WORD>(w.m_LabHeight));
        const int tailHeight = w.IsTailPart() ? height - RoundToLine((height / 7) * 6) : 0;
        if (top + w.m_LabHeight * w.m_LabCountV + tailHeight > w.m_FormSize.cy) {
            m_bCountReduced = TRUE;
            // The reduced count is written back to the wizard's own data, unlike the local row
            // count in BuildSlip. Start 1200, 6 cells of 2400 and a tail of 2400 need 18000; with
            // 16800 available, 13200 / 2400 leaves 5.
            w.m_LabCountV = AtLeastOne((w.m_FormSize.cy - top - tailHeight) / AtLeastOne(w.m_LabHeight));
        }
        record->SetRepcnt(static_cast<WORD>(w.m_LabCountH * w.m_LabCountV));
        record->SetReplim(static_cast<WORD>(downFirst ? w.m_LabCountV : w.m_LabCountH));
        if (AppendRecord(m_pForm, record) && body != nullptr) {
            if (ItemInfo())
                AddRecordItems(part, body, record, WIZCROSS_BODY);
            else
                AddCellItems(part, body, CPoint(0, top), CSize(w.m_LabWidth, w.m_LabHeight), record,
                             WIZCROSS_BODY);
        }
    }
    if (tail != nullptr && tail->GetEnable()) {
        if (ItemInfo())
            AddRecordItems(part, tail, nullptr, WIZCROSS_TAIL);
        else
            AddItems(part, tail, RoundToLine((height / 7) * 6), RoundToLine(height), WIZCROSS_TAIL);
    }
    ReportWarnings();
    // Unlike the other two callers, this one does not ask Fixed(): the data is set whenever the
    // form has taken the record.
    if (record != nullptr) SetSlipData(record, top);
    return part;
}

CMedGroup* CWizFormBuilder::BuildTackSeal() {
    CWizGroup* group = Group(0);
    if (group == nullptr) return nullptr;
    CMngWizItem& w = *m_pWizard;
    tagmedConst* c = m_pForm->GetMedConst();
    // The bit is added to the byte, so the other flags in it are kept.
    c->SetByte(MEDCONST_FLAG71, static_cast<BYTE>(c->Byte(MEDCONST_FLAG71) | kTackSealBit));
    // The margin is narrowed as a signed value and stored as its bit pattern, so -120 is kept as
    // 0xFF88 and reads back as -120.
    c->SetWord(MDI_ORIGINY, static_cast<uint16_t>(static_cast<int16_t>(w.m_TacMargin.y)));
    c->SetWord(MDI_ORIGINX, static_cast<uint16_t>(static_cast<int16_t>(w.m_TacMargin.x)));
    CMedGroup* part = NewGroup(MyLoadString(229), group, FormHeight());
    if (part == nullptr) return nullptr;
    CMedItemRec* record = NewRepeatRecord();
    // Labels cannot do without the repeat, so here a missing or refused record ends the build. The
    // partition has not been handed to the caller yet and is deleted.
    if (record == nullptr) {
        delete part;
        return nullptr;
    }
    // Two labels across and six down give a count of 12 with a limit of 6, filled downwards.
    record->SetRepcnt(static_cast<WORD>(w.m_TacAcross * w.m_TacDown));
    record->SetReplim(static_cast<WORD>(w.m_TacDown));
    record->SetRepdir(0);
    // The repeat step includes the gap between labels, while the items are laid out in the bare
    // label size. A label 5000 wide with a gap of 200 repeats every 5200.
    record->SetRepw(static_cast<WORD>(w.m_TacWidth + w.m_TacSpaceX));
    record->SetReph(static_cast<WORD>(w.m_TacHeight + w.m_TacSpaceY));
    if (!AppendRecord(m_pForm, record)) {
        delete part;
        return nullptr;
    }
    if (ItemInfo())
        AddRecordItems(part, group, record, WIZCROSS_BODY);
    else
        AddCellItems(part, group, CPoint(0, 0), CSize(w.m_TacWidth, w.m_TacHeight), record, WIZCROSS_BODY);
    ReportWarnings();
    if (Fixed()) SetSlipData(record, 0);
    return part;
}

// --- the summary table -------------------------------------------------------------------------------

CMedGroup* CWizFormBuilder::NewSummaryPart(UINT nameId, int number, CWizGroup* group, int height,
                                           int partKind, BOOL onePage) {
    CString name = MyLoadString(nameId);
    // A number above 0 is appended to the name, which tells the up to four control headers or
    // footers apart; 0 is for parts that occur once.
    if (number > 0) name.Format("%s%d", MyLoadString(nameId), number);
    CMedGroup* part = NewGroup(name, group, height);
    if (part == nullptr) return nullptr;
    if (Fixed()) part->SetPartKind(static_cast<unsigned char>(partKind));
    part->SetLumadriveDefault(m_pWizard->m_bClassIF, onePage);
    return part;
}

// The groups stand in fixed places: 0 report head, 1 page head, 2 to 5 control headers, 6 detail,
// 7 to 10 control footers, 11 page foot, 12 report foot. The partitions are returned in printing
// order through the list; only an empty group list gives FALSE.
BOOL CWizFormBuilder::BuildSummary(CMedGroupPtrList& parts) {
    if (m_pWizard->m_GroupList.IsEmpty()) return FALSE;
    CMngWizItem& w = *m_pWizard;
    const int height = FormHeight();
    const int width = FormWidth();
    const int titleX = (width - kTitleWidth) / 2;
    const BOOL placed = !ItemInfo();
    auto enabled = [this](int index) {
        CWizGroup* g = Group(index);
        return g != nullptr && g->GetEnable();
    };
    // Sums the heights made so far. The report head and foot are sized from it, which is why they
    // are built last.
    int total = 0;
    CMedGroup* last = nullptr;    // the last partition made but the detail
    CMedGroup* recent = nullptr;  // the last partition made
    auto made = [&](CMedGroup* part, BOOL keepAsLast) {
        total += static_cast<int>(part->GetHeight());
        recent = part;
        if (keepAsLast) last = part;
    };

    if (enabled(1)) {
        // A fifth of the form height but at least 720: a height of 16800 gives 3360, while 3000
        // would give only 600 and is raised.
        const int h = std::max(RoundToLine(height / 5), kSummaryLeast);
        if (CMedGroup* part = NewSummaryPart(473, 0, Group(1), h, PARTKIND_PAGEHEAD, FALSE)) {
            AddTitle(part, titleX, 0, WIZCROSS_NONE, TRUE);
            if (placed) AddItems(part, Group(1), 480, h - kLine, WIZCROSS_NONE);
            parts.AddTail(part);
            made(part, TRUE);
        }
    }
    for (int n = 1; n <= 4; ++n) {
        // A header that is switched off leaves a gap in the numbering: with the second one off,
        // the names run 1, 3, 4. A failed partition ends the loop instead, so its message is not
        // repeated for the rest.
        if (!enabled(1 + n)) continue;
        const int h = RoundToLine(height / 7);
        CMedGroup* part = NewSummaryPart(474, n, Group(1 + n), h, PARTKIND_CTRLHEAD, FALSE);
        if (part == nullptr) break;
        if (placed) AddItems(part, Group(1 + n), 0, h - kLine, WIZCROSS_NONE);
        parts.AddTail(part);
        made(part, TRUE);
    }
    {
        const int h = RoundToLine(height / 7);
        // The detail is made even if its group is missing; it then has kind 0 and no items. Its
        // row items are given the partition made just before it, or null if there is none.
        if (CMedGroup* part = NewSummaryPart(475, 0, Group(6), h, PARTKIND_DETAIL, FALSE)) {
            if (placed && Group(6) != nullptr)
                AddRowItems(part, Group(6), last, 0, h, nullptr, WIZCROSS_NONE);
            parts.AddTail(part);
            made(part, FALSE);
        }
    }
    for (int n = 4; n >= 1; --n) {
        const int index = 11 - n;  // control footers 4 to 1 in places 7 to 10
        if (!enabled(index)) continue;
        const int h = RoundToLine(height / 7);
        CMedGroup* part = NewSummaryPart(476, n, Group(index), h, PARTKIND_CTRLFOOT, FALSE);
        if (part == nullptr) break;
        if (placed) AddRowItems(part, Group(index), part, 0, h, nullptr, WIZCROSS_NONE);
        parts.AddTail(part);
        made(part, TRUE);
    }
    if (enabled(11)) {
        const int h = RoundToLine(height / 5);
        if (CMedGroup* part = NewSummaryPart(477, 0, Group(11), h, PARTKIND_PAGEFOOT, FALSE)) {
            // The page foot is placed from the bottom: a form height of 16800 and a foot of 3360
            // put it at 13440.
            part->SetPosInPage(static_cast<unsigned short>(std::max(height - h, 0)));
            if (placed) AddItems(part, Group(11), 0, h, WIZCROSS_NONE);
            parts.AddTail(part);
            made(part, TRUE);
        }
    }
    if (enabled(0)) {
        int h = w.m_RHMode == 1 ? w.m_RHRange : height;
        // 720 is held back for what follows. With 20000 used and a head of 16800 the sum is 37520,
        // so the head is cut to about half of the remaining 12400 and a report foot still finds
        // room.
        if (total + h + kSummaryLeast > kEditEnd) {
            frMessageBox(497, 0);
            h = std::max(RoundToLine((kEditEnd - total) / 2), 0);
        }
        if (CMedGroup* part = NewSummaryPart(472, 0, Group(0), h, PARTKIND_REPORTHEAD, w.m_RHMode != 1)) {
            AddTitle(part, titleX, kLine, WIZCROSS_NONE, FALSE);
            if (placed) AddItems(part, Group(0), 480, h - kLine, WIZCROSS_NONE);
            // Built late for its height, but it belongs before all the others, hence AddHead.
            parts.AddHead(part);
            made(part, TRUE);
        }
    }
    if (enabled(12)) {
        int h = w.m_RFMode == 1 ? w.m_RFRange : height;
        // The total now includes the report head, so the foot can take all that is left of 32400,
        // down to 0.
        if (total + h > kEditEnd) {
            frMessageBox(498, 0);
            h = std::max(RoundToLine(kEditEnd - total), 0);
        }
        if (CMedGroup* part = NewSummaryPart(478, 0, Group(12), h, PARTKIND_REPORTFOOT, FALSE)) {
            if (placed) AddItems(part, Group(12), 0, h, WIZCROSS_NONE);
            parts.AddTail(part);
            made(part, TRUE);
        }
    }
    // When the items are not laid out, the first group that has any gives its items to the
    // partition made last, and the search stops there.
    if (!placed && recent != nullptr) {
        for (POSITION pos = w.m_GroupList.GetHeadPosition(); pos;) {
            CWizGroup* g = w.m_GroupList.GetNext(pos);
            if (g->m_ItemList.IsEmpty()) continue;
            AddRecordItems(recent, g, nullptr, WIZCROSS_NONE);
            break;
        }
    }
    ReportWarnings();
    return TRUE;
}
