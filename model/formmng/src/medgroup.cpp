// Partitions: defaults, item reading order, the medGroup record, the drag
// outline, the property sheet and the partition initial values.
#include "medgroup.h"

#include "cmnmessage.h"
#include "meditem.h"
#include "medspecial.h"
#include "medtext.h"
#include "ovdline.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "registrydata.h"

namespace {

// One runner serves all partitions. It is created empty on first use and stays so until
// SetSheetRunner is called, which is why PropertyDlg tests it.
CMedGroup::SheetRunner& Runner() {
    static CMedGroup::SheetRunner runner;
    return runner;
}

// One print control with its line count as a record byte; a new-block break
// also raises the block bit of byte 25.
uint8_t EncodeControl(unsigned int ctrl, unsigned int lines, uint8_t& flag2) {
    switch (ctrl) {
    // The count is clamped, not masked: one above MEDGRP_LINEMASK is stored as the mask value
    // instead of wrapping to a small number or reaching the break bit.
    case GRPCTRL_LINES: return static_cast<uint8_t>(lines > MEDGRP_LINEMASK ? MEDGRP_LINEMASK : lines);
    case GRPCTRL_NEWPAGE: return MEDGRP_BREAK;
    // The block bit is only ever raised here, so the caller has to pass a flag byte that was
    // cleared beforehand, as GetContent does.
    case GRPCTRL_NEWBLOCK: flag2 |= MEDGRP_NEWBLOCK; return MEDGRP_BREAK;
    default: return 0;
    }
}

// The record has one block bit for both breaks (byte 25, bit 7): a break
// before and a break after cannot differ in kind. Stored forms rely on that
// layout, so a partition with a new page before and a new block after reads
// back with new blocks on both sides.
void DecodeControl(uint8_t value, uint8_t flag2, unsigned int& ctrl, unsigned int& lines) {
    // The break bit takes precedence over the count bits, and the line count is reported as 0 for
    // both kinds of break.
    if (value & MEDGRP_BREAK) {
        lines = 0;
        ctrl = (flag2 & MEDGRP_NEWBLOCK) ? GRPCTRL_NEWBLOCK : GRPCTRL_NEWPAGE;
    } else {
        ctrl = GRPCTRL_LINES;
        lines = value & MEDGRP_LINEMASK;
    }
}

// A control other than the two breaks falls back to the lines choice, so the sheet always has a
// valid selection.
int ControlToChoice(unsigned int ctrl) {
    if (ctrl == GRPCTRL_NEWPAGE) return GRPCHOICE_NEWPAGE;
    if (ctrl == GRPCTRL_NEWBLOCK) return GRPCHOICE_NEWBLOCK;
    return GRPCHOICE_LINES;
}

// A sheet choice back to a control and its lines; lines only with choice 2.
void ChoiceToControl(int choice, unsigned int sheetLines, unsigned int& ctrl, unsigned int& lines) {
    if (choice == GRPCHOICE_NEWPAGE || choice == GRPCHOICE_NEWBLOCK) {
        ctrl = choice == GRPCHOICE_NEWPAGE ? GRPCTRL_NEWPAGE : GRPCTRL_NEWBLOCK;
        lines = 0;
    } else {
        ctrl = GRPCTRL_LINES;
        lines = sheetLines;
    }
}

CString RegKey(const char* entry) { return GetSection(REGSEC_PARTITION, 0) + "\\" + entry; }

// Reads or writes one int-valued field of an unsigned type.
void RegUInt(CRegistryData* store, int write, const char* entry, unsigned int& field) {
    // The local copy starts with the current field, and the field is written only when GetData
    // succeeds. A missing entry therefore leaves the value the partition already had.
    int value = static_cast<int>(field);
    if (write) {
        store->SetData(RegKey(entry), value);
    } else if (store->GetData(RegKey(entry), value)) {
        field = static_cast<unsigned int>(value);
    }
}

void RegInt(CRegistryData* store, int write, const char* entry, int& field) {
    if (write) {
        store->SetData(RegKey(entry), field);
    } else {
        store->GetData(RegKey(entry), field);
    }
}

}  // namespace

CMedGroup::CMedGroup() { SetDefault(); }

CMedGroup::CMedGroup(medGroup* record) {
    // The record carries no name, display flag or reserve word, so these keep the defaults set
    // here; the fields read below overwrite the others.
    SetDefault();
    m_ownGrid = (record->cFlag & MEDGRP_GRID) ? 1 : 0;
    // The part kind is tested in the record because m_partKind still holds its default until the
    // end of the constructor.
    m_chgPageOutput = (record->cPartKind == PARTKIND_CTRLHEAD && (record->cFlag & MEDGRP_CHGPAGE)) ? 1 : 0;
    m_kind = (record->cFlag & MEDGRP_FLOAT) ? 1 : 0;
    DecodeControl(record->cBefore, record->cFlag2, m_beforControl, m_beforPrint);
    DecodeControl(record->cAfter, record->cFlag2, m_afterControl, m_afterPrint);
    if (record->cFlag & MEDGRP_FINE) {
        // Fine records store doubled values, matching the factor in GetContent: a stored height of
        // 2880 becomes 1440.
        m_posInPage = static_cast<unsigned short>(record->wPos / 2);
        m_height = record->wHeight / 2u;
    } else {
        // Older levels: the reader of the definition converts these itself.
        m_posInPage = record->cOldPos;
        m_height = record->cOldHeight;
    }
    if (m_ownGrid) ReadGrid(*record);
    m_partKind = record->cPartKind;
}

CMedGroup::~CMedGroup() {
    // Graphic items belong to the partition and are deleted with it. The two item lists only refer
    // to their items, so they are emptied without deleting anything.
    POSITION pos = m_graphItems.GetHeadPosition();
    while (pos) delete m_graphItems.GetNext(pos);
    m_graphItems.RemoveAll();
    m_defItems.RemoveAll();
    m_saveItems.RemoveAll();
}

// Neither the item lists nor the settings in m_grid are touched. The result is a floating
// partition with no line fed before it and one after.
void CMedGroup::SetDefault() {
    m_height = 1440;
    m_name.Empty();
    m_ownGrid = 0;
    m_dspFlag = 1;
    m_kind = 1;
    m_posInPage = 0;
    m_chgPageOutput = 0;
    m_beforControl = GRPCTRL_LINES;
    m_afterControl = GRPCTRL_LINES;
    m_beforPrint = 0;
    m_afterPrint = 1;
    m_reserveWord = 1;
    m_partKind = PARTKIND_NONE;
}

void CMedGroup::SetLumadriveDefault(int, int breakAfter) {
    // Works from m_partKind, so the kind must be assigned before the call; otherwise the default
    // branch sets one line after the partition.
    switch (m_partKind) {
    case PARTKIND_REPORTHEAD:
        m_beforControl = GRPCTRL_LINES;
        m_beforPrint = 0;
        // Without breakAfter the existing control stays as it was, while the line count after the
        // report head becomes 0 in either case.
        if (breakAfter) m_afterControl = GRPCTRL_NEWPAGE;
        m_afterPrint = 0;
        break;
    case PARTKIND_PAGEHEAD:
    case PARTKIND_PAGEFOOT:
        m_beforControl = m_afterControl = GRPCTRL_LINES;
        m_beforPrint = m_afterPrint = 0;
        break;
    // Body partitions feed one line before themselves and none after, the reverse of the default
    // branch.
    case PARTKIND_CTRLHEAD:
    case PARTKIND_DETAIL:
    case PARTKIND_CTRLFOOT:
        m_beforControl = m_afterControl = GRPCTRL_LINES;
        m_beforPrint = 1;
        m_afterPrint = 0;
        break;
    case PARTKIND_REPORTFOOT:
        // m_beforPrint is left alone because EncodeControl ignores the count when the control is a
        // page break.
        m_beforControl = GRPCTRL_NEWPAGE;
        m_afterControl = GRPCTRL_LINES;
        m_afterPrint = 0;
        break;
    default:
        m_beforControl = m_afterControl = GRPCTRL_LINES;
        m_beforPrint = 0;
        m_afterPrint = 1;
        break;
    }
}

// Items are ordered by the line they are read on: their top line, or their
// bottom line for items whose text is read at its baseline (every item that
// is not a text box, apart from media and bar codes and the placeholders
// that stand for them).
int CMedGroup::SortLine(CMedItem* item) {
    int y = item->GetItmPos().y;
    // This is the last line inside the frame, not the one below it: y 100 with height 20 gives
    // 119.
    int bottom = y + item->GetItmFrame().cy - 1;
    switch (item->GetKind()) {
    case MEDKIND_MEDIA:
    case MEDKIND_BAR:
    case MEDKIND_BARFIM: return y;
    // A placeholder has to sort like the item it stands for, or swapping one for the other would
    // change the reading order. The parent kind is tested first; a missing parent then falls back
    // to the top line.
    case MEDKIND_DUMMY: {
        auto* dummy = static_cast<CMedItemDummy*>(item);
        int parentKind = dummy->GetParentKind();
        if (parentKind == MEDKIND_BAR || parentKind == MEDKIND_BARFIM || parentKind == MEDKIND_MEDIA)
            return y;
        CMedItem* parent = dummy->GetOrgParent();
        return (parent && parent->IsText() && !parent->IsTextBox()) ? bottom : y;
    }
    default: return item->IsTextBox() ? y : bottom;
    }
}

// Keeps the chosen list sorted by reading line and then by x. The place is worked out only at
// insertion, so an item that is moved or resized afterwards must be taken out and added again to
// stay in order.
void CMedGroup::AddItem(CMedItem* item, int toSaveList) {
    CTypedPtrList<CPtrList, CMedItem*>& list = toSaveList ? m_saveItems : m_defItems;
    int line = SortLine(item);
    int x = item->GetItmPos().x;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext advances pos, so the position of the item being compared is saved for the
        // insertion.
        POSITION at = pos;
        CMedItem* other = list.GetNext(pos);
        int otherLine = SortLine(other);
        if (otherLine > line || (otherLine == line && other->GetItmPos().x >= x)) {
            list.InsertBefore(at, item);
            return;
        }
    }
    list.AddTail(item);
}

void CMedGroup::DelItem(CMedItem* item) {
    // Only the m_defItems list is searched; an entry in the save list remains, and the item is not
    // deleted.
    if (POSITION pos = m_defItems.Find(item)) m_defItems.RemoveAt(pos);
}

void CMedGroup::AddItem(COvdItemGraph* item) { m_graphItems.AddTail(item); }

int CMedGroup::InsertGraphItemListAfter(COvdItemGraph* item, COvdItemGraph* after, int atEnd) {
    // atEnd overrides the reference item. Otherwise a null reference means the head of the list,
    // and a reference that is not in this partition means the tail, so the item is always
    // inserted.
    if (atEnd) {
        m_graphItems.AddTail(item);
    } else if (after) {
        POSITION pos = m_graphItems.Find(after);
        if (pos) {
            m_graphItems.InsertAfter(pos, item);
        } else {
            m_graphItems.AddTail(item);
        }
    } else {
        m_graphItems.AddHead(item);
    }
    return 1;
}

void CMedGroup::DelItem(COvdItemGraph* item) {
    // The item is unlinked, not deleted. From here the destructor no longer frees it, so the
    // caller has to take it over.
    if (POSITION pos = m_graphItems.Find(item)) m_graphItems.RemoveAt(pos);
}

void CMedGroup::GetContent(medGroup& record) {
    // The content, flag and grid bits below are combined with OR, so leftovers in the caller's
    // record would show up as false settings.
    record = medGroup{};
    for (POSITION pos = m_defItems.GetHeadPosition(); pos;) {
        BYTE type = m_defItems.GetNext(pos)->GetType();
        BYTE high = type & 0xF0, low = type & 0x0F;
        // The two nibbles are judged separately, so one item can raise two bits: type 0x26 adds
        // 0x40 for its high nibble and 0x02 for its low one, giving 0x42.
        if (high == 0x20) record.cContent |= 0x40;
        if (high == 0x40) record.cContent |= 0x10;
        if (low == 6 || low == 8 || low == 9) record.cContent |= 0x02;
        if (low == 14) record.cContent |= 0x08;
        if (low == 15) record.cContent |= 0x04;
    }
    // Records are always written in fine units. The reader halves position and height only when it
    // sees this flag, so the flag and the doubling below must stay together.
    record.cFlag = MEDGRP_FINE;
    if (m_ownGrid) record.cFlag |= MEDGRP_GRID;
    if (m_kind == 1) record.cFlag |= MEDGRP_FLOAT;
    if (m_partKind == PARTKIND_CTRLHEAD && m_chgPageOutput) record.cFlag |= MEDGRP_CHGPAGE;
    record.cBefore = EncodeControl(m_beforControl, m_beforPrint, record.cFlag2);
    record.cAfter = EncodeControl(m_afterControl, m_afterPrint, record.cFlag2);
    // A floating partition has no position of its own and stores 0; a fixed one at 720 stores
    // 1440. Position and height must not exceed 32767 to fit in 16 bits after doubling.
    record.wPos = static_cast<uint16_t>(m_kind == 0 ? m_posInPage * 2u : 0u);
    record.wHeight = static_cast<uint16_t>(m_height * 2u);
    WriteGrid(record);
    record.cPartKind = m_partKind;
}

// The grid bytes are written whatever the own-grid flag says; the reader
// takes them back only with the flag.
void CMedGroup::WriteGrid(medGroup& record) {
    uint8_t unit = static_cast<uint8_t>(m_grid.GetUnit() & 0x0F);
    // The unit is repeated in both halves of the byte, so unit 3 is stored as 0x33. ReadGrid uses
    // only the lower half.
    record.cGridUnit = static_cast<uint8_t>(unit | (unit << 4));
    if (m_grid.m_display) record.cGridFlag |= MEDGRP_GRIDDISP;
    if (m_grid.m_force) record.cGridFlag |= MEDGRP_GRIDFORCE;
    record.cGridColor = IndexToColorCode(m_grid.GetColor());
    record.cGridLine = static_cast<uint8_t>(m_grid.GetLine());
    // A derived value: ReadGrid does not take it back but sets the unit, spacing and division it
    // depends on.
    record.wGridLUnit = static_cast<uint16_t>(m_grid.CalcLUnit().cx);
    CSize space = m_grid.GetSpace(), div = m_grid.GetDivision();
    record.cGridSpaceY = static_cast<uint8_t>(space.cy);
    record.cGridDivY = static_cast<uint8_t>(div.cy);
    record.cGridSpaceX = static_cast<uint8_t>(space.cx);
    record.cGridDivX = static_cast<uint8_t>(div.cx);
}

void CMedGroup::ReadGrid(const medGroup& record) {
    m_grid.SetUnit(record.cGridUnit & 0x0F);
    m_grid.m_display = (record.cGridFlag & MEDGRP_GRIDDISP) ? 1 : 0;
    m_grid.m_force = (record.cGridFlag & MEDGRP_GRIDFORCE) ? 1 : 0;
    m_grid.SetColor(ColorCodeToIndex(record.cGridColor));
    m_grid.SetLine(record.cGridLine);
    m_grid.SetSpace(record.cGridSpaceX, record.cGridSpaceY);
    m_grid.SetExpUnit(record.cGridDivX, record.cGridDivY);
}

// Copies size, position, controls and grid, but not the item lists, the part kind or the display
// flag. Flag bit 4 lets the target keep its own name.
void CMedGroup::CopyGrp(CMedGroup* from, int flags) {
    m_height = from->m_height;
    m_kind = from->m_kind;
    m_posInPage = from->m_posInPage;
    m_chgPageOutput = from->m_chgPageOutput;
    m_beforControl = from->m_beforControl;
    m_afterControl = from->m_afterControl;
    m_beforPrint = from->m_beforPrint;
    m_afterPrint = from->m_afterPrint;
    if (!(flags & 4)) m_name = from->m_name;
    m_ownGrid = from->m_ownGrid;
    m_grid = from->m_grid;
}

// An XOR outline: drawing the same call twice erases it.
void CMedGroup::DrawTrack(int mode, CPoint from, CPoint to, CDC* dc) {
    // XOR with a white pen inverts the colour bits under the dashes, so a second pass restores
    // them. The two calls need identical points and mode.
    CPen pen(PS_DASH, 1, RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    int oldRop = dc->SetROP2(R2_XORPEN);
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->MoveTo(from.x, to.y);
    dc->LineTo(to.x, to.y);
    // Mode 2 draws both horizontal edges, at from.y and to.y; any other mode draws just the one at
    // to.y.
    if (mode == 2) {
        dc->MoveTo(from.x, from.y);
        dc->LineTo(to.x, from.y);
    }
    // The old objects go back before the local pen is destroyed, because a pen must not be deleted
    // while it is selected into a device context.
    dc->SetROP2(oldRop);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void CMedGroup::SetSheetRunner(SheetRunner runner) { Runner() = std::move(runner); }

void CMedGroup::FillSheet(CMedGroupSheetData& data, CMedGroup* defaults) {
    data.partKind = m_partKind;
    data.name = m_name;
    data.height = static_cast<int>(m_height);
    data.pos = m_posInPage;
    data.floating = m_kind;
    data.chgPage = m_chgPageOutput;
    data.beforLines = static_cast<int>(m_beforPrint);
    data.afterLines = static_cast<int>(m_afterPrint);
    data.beforChoice = ControlToChoice(m_beforControl);
    data.afterChoice = ControlToChoice(m_afterControl);
    // Without a default partition the default fields and hasDefault keep what the data structure
    // started with.
    if (!defaults) return;
    data.hasDefault = 1;
    data.defName = defaults->m_name;
    data.defChgPage = defaults->m_chgPageOutput;
    data.defHeight = static_cast<int>(defaults->m_height);
    data.defPos = defaults->m_posInPage;
    data.defFloating = defaults->m_kind;
    data.defBeforChoice = ControlToChoice(defaults->m_beforControl);
    data.defAfterChoice = ControlToChoice(defaults->m_afterControl);
    data.defBeforLines = static_cast<int>(defaults->m_beforPrint);
    data.defAfterLines = static_cast<int>(defaults->m_afterPrint);
}

void CMedGroup::ApplySheet(const CMedGroupSheetData& data) {
    m_name = data.name;
    m_height = static_cast<unsigned int>(data.height);
    // A floating partition loses its position here, in line with GetContent, which stores 0 for
    // it. The kind must be settled first because the line count below depends on it.
    if (data.floating == 1) {
        m_kind = 1;
        m_posInPage = 0;
    } else {
        m_kind = 0;
        m_posInPage = static_cast<unsigned short>(data.pos);
    }
    // A fixed partition starts where it stands: no lines are fed before it.
    unsigned int beforLines = m_kind == 1 ? static_cast<unsigned int>(data.beforLines) : 0u;
    // Only the line count is suppressed for a fixed partition. Three lines before it become 0,
    // while a chosen page or block break is kept.
    ChoiceToControl(data.beforChoice, beforLines, m_beforControl, m_beforPrint);
    ChoiceToControl(data.afterChoice, static_cast<unsigned int>(data.afterLines), m_afterControl,
                    m_afterPrint);
    m_chgPageOutput = data.chgPage;
}

int CMedGroup::PropertyDlg(DWORD*, int, CStringList* names, int paperHeight, int minHeight, int maxHeight,
                           int block, int unit, int canName, int canPartKind, int canPos, int canChgPage,
                           int canCtrl, CMedGroup* defaults) {
    // Both checks run before the sheet opens and return 2, the value of IDCANCEL, so a caller sees
    // a refusal as a cancelled dialog. The partition is left unchanged.
    if (minHeight > static_cast<int>(m_height)) {
        frMessageBox(2919, unit);
        return 2;
    }
    if (minHeight > paperHeight) {
        frMessageBox(2918, unit);
        return 2;
    }
    if (!Runner()) return 2;
    CMedGroupSheetData data;
    data.names = names;
    data.paperHeight = paperHeight;
    data.minHeight = minHeight;
    data.maxHeight = maxHeight;
    data.block = block;
    data.unit = unit;
    data.canName = canName;
    data.canPartKind = canPartKind;
    data.canPos = canPos;
    data.canChgPage = canChgPage;
    data.canCtrl = canCtrl;
    FillSheet(data, defaults);
    // The sheet works on the copy in data, so any result other than IDOK leaves the partition
    // exactly as it was.
    int result = Runner()(data);
    if (result == IDOK) ApplySheet(data);
    return result;
}

// One method serves both directions so that loading and saving use the same keys. The key texts,
// including the spelling "Befor", are part of the stored data: changing one would make existing
// entries unreachable. The grid and part kind are not stored.
int CMedGroup::SetRegistry(CRegistryData* store, int write) {
    if (write) {
        store->SetData(RegKey("Partition"), m_name);
        store->SetData(RegKey("Start Position"), m_posInPage);
    } else {
        store->GetData(RegKey("Partition"), m_name);
        store->GetData(RegKey("Start Position"), m_posInPage);
    }
    RegInt(store, write, "Kind", m_kind);
    RegUInt(store, write, "Height", m_height);
    RegInt(store, write, "Output", m_chgPageOutput);
    RegUInt(store, write, "Befor Control", m_beforControl);
    RegUInt(store, write, "Befor Line", m_beforPrint);
    RegUInt(store, write, "After Control", m_afterControl);
    RegUInt(store, write, "After Line", m_afterPrint);
    return 1;
}
