// The attribute bundles of form items: defaults, copies with masks, repeat
// geometry and the help-text record.
#include "itembase.h"

namespace {
// Rounds up by adding b - 1 before the integer division: 10 by 4 is 13 / 4 = 3. The unsigned
// parameters keep the sum from wrapping at 16 bits. b must not be zero, so both callers deal with
// a zero m_replim first.
WORD CeilDiv(unsigned a, unsigned b) { return static_cast<WORD>((a + b - 1) / b); }
}  // namespace

// --- CItemBase ------------------------------------------------------------------------

CItemBase::CItemBase() { SetDefault(); }

void CItemBase::SetDefault() {
    m_type = 0;
    m_pos = CPoint(0, 0);
    m_frame = CSize(0, 0);
    m_length = 0;
    m_color = 0;
    m_name.Empty();
    m_orgName.Empty();
}

// The mask bits name what the target keeps, so a set bit suppresses that field and a mask of 0
// copies the lot. Type, length and color have no bit and are taken over with every mask. A null
// source, or the item itself, leaves the target unchanged.
void CItemBase::CopyItem(CItemBase* source, int mask) {
    if (source == nullptr || source == this) return;
    m_type = source->m_type;
    m_length = source->m_length;
    m_color = source->m_color;
    if (!(mask & ITEMCOPY_KEEP_POS)) m_pos = source->m_pos;
    if (!(mask & ITEMCOPY_KEEP_FRAME)) m_frame = source->m_frame;
    if (!(mask & ITEMCOPY_KEEP_NAME)) m_name = source->m_name;
    if (!(mask & ITEMCOPY_KEEP_ORGNAME)) m_orgName = source->m_orgName;
}

// --- CItemRecord ------------------------------------------------------------------------

CItemRecord::CItemRecord() { SetDefault(); }

void CItemRecord::SetDefault() {
    m_rectype = 0;
    m_level = 1;
    m_extype = 0;
    m_ctlflag = 0x40;
    m_repflag = 0;
    m_repdir = 0;
    m_repcnt = 0;
    m_repw = 1;
    m_reph = 1;
    m_replim = 0;
    m_shareItem = 0;
    m_shareOrg = 0;
    m_break = 0;
    m_breakCtrl = 0;
    m_chName.Empty();
    m_cfName.Empty();
}

// The repeat fields have no mask bit and travel together, because GetRepX and GetRepY combine
// m_repdir, m_repcnt and m_replim. Copying only some of them would give a grid that neither item
// had.
void CItemRecord::CopyItem(CItemRecord* source, int mask) {
    if (source == nullptr || source == this) return;
    m_rectype = source->m_rectype;
    m_extype = source->m_extype;
    m_ctlflag = source->m_ctlflag;
    m_repflag = source->m_repflag;
    m_repdir = source->m_repdir;
    m_repcnt = source->m_repcnt;
    m_repw = source->m_repw;
    m_reph = source->m_reph;
    m_replim = source->m_replim;
    if (!(mask & ITEMCOPY_KEEP_LEVEL)) m_level = source->m_level;
    if (!(mask & ITEMCOPY_KEEP_SHARE)) m_shareItem = source->m_shareItem;
    if (!(mask & ITEMCOPY_KEEP_SHAREORG)) m_shareOrg = source->m_shareOrg;
    // One bit covers the four break fields, so the target keeps either its own set or the
    // source's, and never a mixture.
    if (!(mask & ITEMCOPY_KEEP_BREAK)) {
        m_break = source->m_break;
        m_breakCtrl = source->m_breakCtrl;
        m_chName = source->m_chName;
        m_cfName = source->m_cfName;
    }
}

// Number of columns of the repeat grid. m_repdir 1 fills across first and 0 fills down first,
// while m_replim is the greatest count in the filling direction, with 0 for no limit. With
// m_repcnt 10, m_replim 4 and m_repdir 1 this gives 4 columns and GetRepY gives CeilDiv(10, 4) = 3
// rows, the last one partly filled.
WORD CItemRecord::GetRepX() const {
    if (m_replim == 0) return m_repdir == 1 ? m_repcnt : 1;
    if (m_repdir == 1) return m_repcnt < m_replim ? m_repcnt : m_replim;
    return CeilDiv(m_repcnt, m_replim);
}

// Mirror of GetRepX with the directions exchanged: 10 repeats, limit 4 and m_repdir 0 give 4 rows
// here and 3 columns there. A change to one method has to be matched in the other, or the grid no
// longer holds m_repcnt cells.
WORD CItemRecord::GetRepY() const {
    if (m_replim == 0) return m_repdir == 0 ? m_repcnt : 1;
    if (m_repdir == 0) return m_repcnt < m_replim ? m_repcnt : m_replim;
    return CeilDiv(m_repcnt, m_replim);
}

// --- CItemSave ------------------------------------------------------------------------------

void CItemSave::SetBasicTbl(WORD v) {
    // The number and the identifier built from it are set together so that they stay in step. Four
    // hexadecimal digits hold the whole WORD range: 26 becomes "B001A".
    m_basicTbl = v;
    m_uid.Format("B%04X", static_cast<unsigned>(v));
}

// --- CItemIF --------------------------------------------------------------------------------

CItemIF::CItemIF() { SetDefault(); }

void CItemIF::SetDefault() {
    m_viewFlag = 1;
    m_printFlag = 1;
    m_backColorFlag = 1;
    m_backColor = 8;
    m_tabOrder = 0;
    m_editStyle = 0;
}

// The mask is ignored, since the bundle is assigned as a whole.
void CItemIF::CopyItem(CItemIF* source, int /*mask*/) {
    if (source == nullptr || source == this) return;
    *this = *source;
}

int CItemIF::GetContentChipHelp(tagChipHelpS* record, const char* head, size_t capacity) {
    return qivitems::medrec::WriteChipHelp(record, capacity, head, m_chipHelp);
}

// --- CItemFont ------------------------------------------------------------------------------

CItemFont::CItemFont() { SetDefault(); }

void CItemFont::SetDefault() {
    m_style = 0;
    m_size = 0;
    m_name.Empty();
    m_isspace = 0;
    m_space = 0;
    m_name2.Empty();
    m_isspace2 = 0;
    m_space2 = 0;
    m_alignment = 0;
    m_xscal = 100;
    m_yscal = 0;
    m_fbSuppress = 0;
}

void CItemFont::CopyItem(CItemFont* source, int /*mask*/) {
    if (source == nullptr || source == this) return;
    *this = *source;
}

// --- CItemFormat ----------------------------------------------------------------------------

CItemFormat::CItemFormat() { SetDefault(); }

void CItemFormat::SetDefault() {
    m_fmtkind = 0;
    m_edatr = 0;
    m_numGroup = NumGroup{0, 0, 0, 0};
    m_signchar.Empty();
    m_signcolorflag = 0;
    m_signcolor = 2;
    m_dotDeter = 0;
    m_dateatr = 0;
    m_datedata.Empty();
    m_timeatr = 0;
    m_timedata.Empty();
    m_ltratr = 0;
    m_ltrdata.Empty();
    m_postatr = 0;
}

// Holds the list of fields that make up the numeric format, so the copy by kind carries them over
// as one unit.
void CItemFormat::CopyNumericGroup(const CItemFormat& source) {
    m_edatr = source.m_edatr;
    m_numGroup = source.m_numGroup;
    m_signchar = source.m_signchar;
    m_signcolorflag = source.m_signcolorflag;
    m_signcolor = source.m_signcolor;
    m_dotDeter = source.m_dotDeter;
}

// Takes over only the fields belonging to kind and leaves those of the other kinds as they were.
// An unlisted kind changes nothing but m_fmtkind.
void CItemFormat::CopyItem(CItemFormat* source, int /*mask*/, unsigned short kind) {
    // Set before the source is checked, so a null source or a self copy still switches the kind.
    // The value comes from the argument and not from source->m_fmtkind.
    m_fmtkind = kind;
    if (source == nullptr || source == this) return;
    switch (kind) {
    case FMTKIND_NUMERIC: CopyNumericGroup(*source); break;
    case FMTKIND_DATE:
        m_dateatr = source->m_dateatr;
        m_datedata = source->m_datedata;
        break;
    case FMTKIND_TIME:
        m_timeatr = source->m_timeatr;
        m_timedata = source->m_timedata;
        break;
    case FMTKIND_POSTAL: m_postatr = source->m_postatr; break;
    case FMTKIND_LITERAL:
        m_ltratr = source->m_ltratr;
        m_ltrdata = source->m_ltrdata;
        break;
    default: break;
    }
}

// Unlike the overload with a kind, this one replaces the fields of every kind, m_fmtkind included.
void CItemFormat::CopyItem(CItemFormat* source, int /*mask*/) {
    if (source == nullptr || source == this) return;
    *this = *source;
}
