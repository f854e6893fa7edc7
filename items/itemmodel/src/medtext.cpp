// The text item base: defaults, the form-definition records (basic, text
// output, text box), the clipboard part, copying, the property sheet,
// resizing and placement checks. Measurement and drawing have files of
// their own.
#include "medtext.h"

#include <algorithm>
#include <cstring>

#include "cmnsettings.h"
#include "propertydata.h"
#include "sampletext.h"

namespace {

// Converts text items between their members and the form records, the clipboard part and the
// property sheet, and keeps font size and frame in step. Records hold twice the item's units in 16
// bits, so writers double through Twice and readers halve. A record's y is normally the baseline,
// while the item keeps its top edge. The text box flag changes several rules: without it the frame
// height follows the font size, with it the two are independent. Code that loads stored values
// calls the base class setters directly, to avoid the clamping and frame changes of SetFontSize.
WORD Twice(long v) { return static_cast<WORD>((v * 2) & 0xFFFF); }

// Record style byte <-> the bundle's style bits.
BYTE StyleToRecord(BYTE style) {
    // Just these four styles have a place in the record; other bits of the bundle are dropped.
    BYTE b = 0;
    if (style & FONTSTYLE_ERASELINE) b |= 0x80;
    if (style & FONTSTYLE_UNDERLINE) b |= 0x40;
    if (style & FONTSTYLE_ITALIC) b |= 0x01;
    if (style & FONTSTYLE_BOLD) b |= 0x02;
    return b;
}

// The exact inverse of StyleToRecord for the four styles, so a style survives writing and reading.
BYTE StyleFromRecord(BYTE b) {
    BYTE style = 0;
    if (b & 0x80) style |= FONTSTYLE_ERASELINE;
    if (b & 0x40) style |= FONTSTYLE_UNDERLINE;
    if (b & 0x01) style |= FONTSTYLE_ITALIC;
    if (b & 0x02) style |= FONTSTYLE_BOLD;
    return style;
}

// The position in the table is the colour index, and both conversions use this one table. The
// codes are distinct and below 64, which lets ColorCodeToIndex compare just the low six bits.
const BYTE kColorCodes[16] = {17, 16, 8, 7, 15, 11, 3, 4, 23, 48, 40, 39, 47, 43, 35, 55};

// Font size and pitches that the size bits of the attribute word choose.
struct SizeRule {
    // May hold several bits; one of them set in the attribute word is enough to choose the rule.
    WORD bits;
    WORD size;
    WORD latin;     // 0: unchanged
    WORD japanese;  // 0: unchanged
};
// Order matters, since the constructor stops at the first match: an attribute with both 0x8000 and
// 0x4000 gets size 70 with pitches 200 and 100. The last rule sets a size and leaves the pitches
// alone.
const SizeRule kSizeRules[] = {
    {0x8000, 70, 200, 100},  {0x4000, 90, 160, 80}, {0x2000, 120, 100, 50},
    {0x0640, 105, 200, 100}, {0x0030, 105, 0, 0},
};

}  // namespace

// --- colour codes -----------------------------------------------------------------------------

BYTE IndexToColorCode(int index) {
    if (index >= 0 && index < 16) return kColorCodes[index];
    // The second sixteen colours are coded by number with the top bit set: index 20 becomes 0x84,
    // and ColorCodeToIndex turns that back into 16 + 4 = 20.
    if (index >= 16 && index < 32) return static_cast<BYTE>(0x80 + (index - 16));
    return 0;
}

int ColorCodeToIndex(BYTE code) {
    if (code & 0x80) return 16 + (code & 15);
    for (int i = 0; i < 16; ++i)
        if (kColorCodes[i] == (code & 63)) return i;
    // An unknown code falls back to the first colour. This includes 0, the code IndexToColorCode
    // gives for an index out of range.
    return 0;
}

// --- bounded readers ----------------------------------------------------------------------------

namespace qivitems::medtext {

// Copies no more than avail bytes and clears the output first, so fields that a shorter form lacks
// read as zero. A null or too short source returns false with the output cleared.
bool ReadLetinf(const void* src, size_t avail, medoutMixlet& out) {
    out = medoutMixlet{};
    if (src == nullptr || avail < sizeof(medoutLetinf)) return false;
    const BYTE claimed = *static_cast<const BYTE*>(src);
    size_t take = sizeof(medoutLetinf);
    // The first byte states the record's own size, and just the two known longer sizes are
    // believed; any other value is read as the short form.
    if (claimed == MEDOUTMIXLET_SIZE || claimed == MEDOUTLETINFSIGN_SIZE) take = claimed;
    if (take > avail) take = sizeof(medoutLetinf);
    std::memcpy(&out, src, take);
    // A long form cut short is read as the short form it still holds.
    if (take == sizeof(medoutLetinf) && claimed > sizeof(medoutLetinf)) out.bSize = sizeof(medoutLetinf);
    return true;
}

bool ReadUrl(const void* src, size_t avail, CString& url) {
    return qivitems::medrec::ReadTextRecord(src, avail, url);
}

}  // namespace qivitems::medtext

// --- construction ---------------------------------------------------------------------------------

CMedItemText::CMedItemText() { CMedItemText::SetDefault(); }

CMedItemText::~CMedItemText() = default;

void CMedItemText::SetDefault() {
    CMedItem::SetDefault();
    CItemFont::SetDefault();
    CItemFormat::SetDefault();
    // The members are reset after the three base classes. The colour tables become null, which
    // GetMedDrawColor treats as black.
    m_attrBits = 0;
    m_colortbl = nullptr;
    m_printGrp = 0;
    m_printGrpStr.Empty();
    m_dspString.Empty();
    m_dspFlag = 0;
    m_textLength = 0;
    m_startOffset = 0;
    m_charGap = 0;
    m_compress = 100;
    m_alignFlag = 1;
    m_equalPitch = 0;
    m_textBox = 0;
    m_lineSpace = 0;
    m_upMargin = m_downMargin = m_leftMargin = m_rightMargin = 0;
    m_revBaseline = 0;
    m_charWidths.clear();
    m_wordWrap = 0;
    m_bkColortbl = nullptr;
}

CMedItemText::CMedItemText(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                           DWORD* bkcolortbl, BYTE defaultSize) {
    CMedItemText::SetDefault();
    // Both tables are borrowed, not copied, so the caller must keep them alive as long as the item
    // uses them.
    m_colortbl = colortbl;
    m_bkColortbl = bkcolortbl;
    if (name != nullptr) SetItemName(name);
    // Without a text record the position record is not read either; the item keeps its defaults,
    // name and tables.
    if (letinf == nullptr) return;
    const bool longForm = letinf->bSize == MEDOUTMIXLET_SIZE;
    // The size byte alone decides this cast, so a caller passing that size must really hand over
    // the long structure. ReadLetinf keeps to this by lowering the size of a record that was cut
    // short.
    const medoutMixlet* mix = longForm ? static_cast<const medoutMixlet*>(letinf) : nullptr;

    // Size and pitches: the first rule whose bit is set.
    const WORD attr = letinf->wAttr;
    WORD size = defaultSize;
    // This bit means that the record states size and pitch itself. In the long form the extra
    // fields carry the size and first pitch, and the short form's pitch field becomes the second
    // pitch.
    if (attr & 0x1000) {
        if (mix != nullptr) {
            size = mix->wFontSizeL;
            SetCharSpace(mix->wCharSpaceL);
            SetCharSpace2(letinf->wCharSpace);
        } else {
            size = letinf->wFontSize;
            SetCharSpace(letinf->wCharSpace);
        }
    } else {
        for (const SizeRule& rule : kSizeRules) {
            if (!(attr & rule.bits)) continue;
            size = rule.size;
            if (rule.latin != 0) SetCharSpace(rule.latin);
            if (rule.japanese != 0) SetCharSpace2(rule.japanese);
            break;
        }
    }
    // A pitch of zero would leave no usable value, so 100 and 50 take its place.
    if (GetCharSpace() == 0) SetCharSpace(100);
    if (GetCharSpace2() == 0) SetCharSpace2(50);
    // The base setter stores the size as read, even outside 30 to 3000, which leaves it for
    // StandUpCheck to report.
    CItemFont::SetFontSize(size);

    // Position and frame; the record's y is the baseline unless flagged as the top.
    const BYTE type = letinf->bType;
    if (basic != nullptr) {
        CPoint pos(basic->wPosX / 2, 0);
        // The height comes from the font size; a text box gets its real height later from
        // SetContent.
        CSize frame(basic->wWidth / 2, size);
        const int y = basic->wPosY / 2;
        const bool literal = (type & 0xF0) == 0x40;
        // Types 0x40 to 0x4F carry the top flag in the long form alone, so a short record of such
        // a type is read as a baseline. The other types have it in the basic record.
        const bool topGiven =
            literal ? (mix != nullptr && (mix->wTopFlag & 0x8000)) : (basic->wFlags & 0x8000) != 0;
        // With a stored y of 400 and size 90, the baseline is 200 and the top 200 - 90 + 1 = 111.
        // A baseline too near the edge gives 0 instead of a negative top.
        pos.y = topGiven ? y : std::max(0, y - size + 1);
        CItemBase::SetItmPos(pos);
        CItemBase::SetItmFrame(frame);
        SetLength(static_cast<short>(basic->wLength));
    }
    SetType(type);
    m_attrBits = attr & 0x10AD;
    SetFontStyle(StyleFromRecord(letinf->bStyle));
    // Uses the record's own field, not the pitch filled in above, so a defaulted pitch does not
    // count as a given one.
    SetFontisspace(letinf->wCharSpace != 0 ? 1 : 0);
    // The alignment and flag bytes are read only if the record claims to be long enough to hold
    // them.
    if (letinf->bSize >= MEDOUTLETINF_SIZE) {
        const BYTE code = letinf->bAlign & 0x70;
        // Codes outside 0x10 to 0x50 become 0.
        SetAlignment(code >= 0x10 && code <= 0x50 ? code : 0);
        m_revBaseline = (letinf->bAlign & 0x08) ? 1 : 0;
        SetFbSuppress((letinf->bFlags19 & 0x80) ? 1 : 0);
    }
    SetXscal(letinf->bXscal == 0 ? 100 : letinf->bXscal);
    m_printGrp = (letinf->bFlags & 0x80) ? 1 : 0;
    SetItemColor(ColorCodeToIndex(letinf->bColor));
    SetBackColorFlag(0);
}

// --- font size, display string, colours ------------------------------------------------------------

void CMedItemText::SetFontSize(unsigned short size) {
    // A size of 20 is stored as 30. Outside a text box the frame height is then set to the clamped
    // value, so callers that set a frame first may see its height change.
    const unsigned short clamped = std::clamp<unsigned short>(size, 30, 3000);
    CItemFont::SetFontSize(clamped);
    if (!m_textBox) {
        CSize frame(GetItmFrame().cx, clamped);
        CItemBase::SetItmFrame(frame);
    }
}

CString CMedItemText::GetDspStr() {
    // The flag decides, not the string, so an empty text given through SetDspString is still shown
    // as empty.
    if (m_dspFlag) return m_dspString;
    return GetDspString(static_cast<unsigned char>(GetKind()), GetLength(), 0, 0, 0, 0, 0);
}

void CMedItemText::SetDspString(CString text) {
    m_dspString = text;
    m_dspFlag = 1;
}

COLORREF CMedItemText::GetMedDrawColor(BYTE index) {
    if (GetMedColorFlg() == 1) return CMedItem::GetMedDrawColor();
    // The index is limited to 31, so a table passed to this class needs 32 entries.
    if (m_colortbl == nullptr || index > 31) return RGB(0, 0, 0);
    return m_colortbl[index];
}

void CMedItemText::GetRewriteRect(CRect& rect) {
    if (!GetFontItalic()) return;
    // Slanted text reaches past its frame, so the area grows by one font size, but not past the
    // edit width and never inward. With right edge 1000 and size 90, an edit width of 1050 gives
    // 1050, and one of 900 leaves 1000.
    rect.right = std::min<long>(rect.right + GetFontSize(), std::max<long>(rect.right, GetEditSize().cx));
}

void CMedItemText::SetMargin(int side, unsigned value) {
    switch (side) {
    case TEXTMARGIN_TOP: m_upMargin = value; break;
    case TEXTMARGIN_BOTTOM: m_downMargin = value; break;
    case TEXTMARGIN_RIGHT: m_rightMargin = value; break;
    case TEXTMARGIN_LEFT: m_leftMargin = value; break;
    default: break;
    }
}

unsigned CMedItemText::GetMargin(int side) const {
    switch (side) {
    case TEXTMARGIN_TOP: return m_upMargin;
    case TEXTMARGIN_BOTTOM: return m_downMargin;
    case TEXTMARGIN_RIGHT: return m_rightMargin;
    case TEXTMARGIN_LEFT: return m_leftMargin;
    default: return 0;
    }
}

// --- records -----------------------------------------------------------------------------------------

void CMedItemText::GetContent(tagmedBasic& record) {
    CMedItem::GetContent(record);
    if (!m_textBox) {
        // Replaces the y written by the base class with the baseline, the reverse of the
        // constructor: top 111 and height 90 give 200, stored as 400. A text box keeps the base
        // class value.
        const long base = (GetItmPos().y + GetItmFrame().cy - 1) & 0xFFFF;
        record.wPosY = Twice(base);
    }
}

void CMedItemText::FillLetinf(medoutLetinf& r) {
    r = medoutLetinf{};
    r.bSize = MEDOUTLETINF_SIZE;
    r.bType = GetType();
    const int group = IsPrintGrp();
    r.bFlags = static_cast<BYTE>(0x23 | (group ? 0x80 : 0) | (GetShareItem() ? 0x04 : 0));
    // The group word is set only when the group also has a string, while the flag bit above needs
    // just the group.
    r.wGroup = (group && !GetPrintGrpStr().IsEmpty()) ? 0x0080 : 0;
    r.bColor = IndexToColorCode(GetItemColor());
    // The constant includes 0x1000, so reading this record back takes the explicit size and pitch
    // and does not use kSizeRules.
    WORD attr = 0x108C | m_attrBits;
    // Recomputed from the present scale, because the kept attribute bits may still hold the state
    // from when the item was read.
    if (GetXScal() != 100)
        attr |= 0x0020;
    else
        attr &= static_cast<WORD>(~0x0020);
    r.wAttr = attr;
    r.bStyle = StyleToRecord(GetFontStyle());
    r.bXscal = GetXScal();
    r.bAlign = static_cast<BYTE>(GetAlignment() | (m_revBaseline ? 0x08 : 0));
    r.bFlags19 = IsFbSuppress() ? 0x80 : 0;
    // Zero tells the constructor that no pitch was given; it then clears the flag again and falls
    // back to 100.
    r.wCharSpace = GetFontisspace() ? GetCharSpace() : 0;
    r.wFontSize = GetFontSize();
}

void CMedItemText::GetContent(medoutLetinf& record) { FillLetinf(record); }

void CMedItemText::GetContent(tagmedfixRect& r) {
    r = tagmedfixRect{};
    r.bSize = MEDFIXRECT_SIZE;
    r.bType = 0x20;
    r.bWrap = m_wordWrap ? 0x80 : 0;
    r.wHeight = Twice(GetItmFrame().cy);
    r.wWidth = Twice(GetItmFrame().cx);
    r.wUpMargin = Twice(m_upMargin);
    r.wDownMargin = Twice(m_downMargin);
    r.wLeftMargin = Twice(m_leftMargin);
    r.wRightMargin = Twice(m_rightMargin);
    // Stored as the distance between lines, not the gap: size 90 with space 10 gives a pitch of
    // 200 in record units.
    r.wLinePitch = Twice(static_cast<long>(GetFontSize()) + m_lineSpace);
}

void CMedItemText::SetContent(tagmedfixRect* r) {
    if (r == nullptr) return;
    m_textBox = 1;
    CSize frame(r->wWidth / 2, r->wHeight / 2);
    CItemBase::SetItmFrame(frame);
    // A pitch below the font size leaves no space between lines.
    const int space = r->wLinePitch / 2 - static_cast<int>(GetFontSize());
    m_lineSpace = space > 0 ? static_cast<unsigned>(space) : 0;
    m_upMargin = r->wUpMargin / 2;
    m_downMargin = r->wDownMargin / 2;
    m_leftMargin = r->wLeftMargin / 2;
    m_rightMargin = r->wRightMargin / 2;
    if (r->bWrap & 0x80) m_wordWrap = 1;
}

// --- copying and the clipboard -------------------------------------------------------------------

void CMedItemText::CopyItem(CMedItem* source, int mask) {
    if (source == nullptr || source == this) return;
    CMedItem::CopyItem(source, mask);
    auto* src = dynamic_cast<CMedItemText*>(source);
    // A source that is not a text item still passes on its common part, copied above.
    if (src == nullptr) return;
    CItemFont::CopyItem(src, mask);
    CItemFormat::CopyItem(src, mask);
    // The table pointer is shared, not duplicated. With the keep flag the target stays with its
    // own table and colour indexes are looked up there.
    if (!(mask & ITEMCOPY_KEEP_COLORTBL)) m_colortbl = src->m_colortbl;
    m_attrBits = src->m_attrBits;
    m_textLength = src->m_textLength;
    m_startOffset = src->m_startOffset;
    m_charGap = src->m_charGap;
    m_alignFlag = src->m_alignFlag;
    m_equalPitch = src->m_equalPitch;
    m_compress = src->m_compress;
    m_printGrp = src->m_printGrp;
    m_printGrpStr = src->m_printGrpStr;
    m_textBox = src->m_textBox;
    m_lineSpace = src->m_lineSpace;
    m_upMargin = src->m_upMargin;
    m_downMargin = src->m_downMargin;
    m_leftMargin = src->m_leftMargin;
    m_rightMargin = src->m_rightMargin;
    m_revBaseline = src->m_revBaseline;
    m_wordWrap = src->m_wordWrap;
    m_charWidths = src->m_charWidths;
}

int CMedItemText::ConvertCB(tagMEDITMCBDATA* r, int direction) {
    if (CMedItem::ConvertCB(r, direction) == 0) return 0;
    auto flag = [](int v) { return static_cast<BYTE>(v ? 1 : 0); };
    if (direction == 0) {
        r->wAttrBits = m_attrBits;
        r->bPrintGrp = flag(m_printGrp);
        r->wCharSpace = GetCharSpace();
        r->wFontSize = GetFontSize();
        r->wCharSpace2 = GetCharSpace2();
        // Copies the float's bits unchanged into the integer field, so the value returns exactly,
        // without rounding.
        std::memcpy(&r->dwEqualPitch, &m_equalPitch, sizeof(float));
        r->bFontisspace = flag(GetFontisspace());
        r->bFontisspace2 = flag(GetFontisspace2());
        r->bAlignFlag = static_cast<BYTE>(m_alignFlag & 0xFF);
        r->bAlignment = GetAlignment();
        r->bStyle = GetFontStyle();
        r->bXscal = GetXScal();
        r->bYscal = GetYscal();
        r->bCompress = m_compress;
        r->bFbSuppress = flag(IsFbSuppress());
        r->bTextBox = flag(m_textBox);
        r->wLineSpace = static_cast<WORD>(m_lineSpace);
        r->wUpMargin = static_cast<WORD>(m_upMargin);
        r->wDownMargin = static_cast<WORD>(m_downMargin);
        r->wLeftMargin = static_cast<WORD>(m_leftMargin);
        r->wRightMargin = static_cast<WORD>(m_rightMargin);
        r->bRevBaseline = flag(m_revBaseline);
        r->bWordWrap = flag(m_wordWrap);
        return 1;
    }
    m_attrBits = r->wAttrBits;
    m_printGrp = r->bPrintGrp;
    SetCharSpace(r->wCharSpace);
    // The base setter is needed here: the class's own one would clamp the size and resize the
    // frame, judging by a text box flag that is not loaded until further down.
    CItemFont::SetFontSize(r->wFontSize);
    SetCharSpace2(r->wCharSpace2);
    std::memcpy(&m_equalPitch, &r->dwEqualPitch, sizeof(float));
    SetFontisspace(r->bFontisspace);
    SetFontisspace2(r->bFontisspace2);
    m_alignFlag = r->bAlignFlag;
    SetAlignment(r->bAlignment);
    SetFontStyle(r->bStyle);
    SetXscal(r->bXscal);
    SetYscal(r->bYscal);
    m_compress = r->bCompress;
    SetFbSuppress(r->bFbSuppress);
    m_textBox = r->bTextBox;
    m_lineSpace = r->wLineSpace;
    m_upMargin = r->wUpMargin;
    m_downMargin = r->wDownMargin;
    m_leftMargin = r->wLeftMargin;
    m_rightMargin = r->wRightMargin;
    m_revBaseline = r->bRevBaseline;
    m_wordWrap = r->bWordWrap;
    return 1;
}

// --- property sheet ---------------------------------------------------------------------------------

int CMedItemText::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    // The property data is itself a font and a format bundle, so both are copied in as a whole;
    // the remaining members go one by one.
    data->CItemFont::CopyItem(this, 0);
    data->CItemFormat::CopyItem(this, 0, GetFmtkind());
    data->SetColortbl(m_colortbl);
    data->SetMaxColor(32);
    data->SetPrintGrp(IsPrintGrp());
    data->SetPrintGrpStr(GetPrintGrpStr());
    data->SetTextBox(IsTextBox());
    // The sheet works with the full line height, so the space is added to the font size here and
    // taken off again afterwards.
    data->SetLineHeight(GetFontSize() + m_lineSpace);
    data->SetUpMargin(GetMargin(TEXTMARGIN_TOP));
    data->SetDownMargin(GetMargin(TEXTMARGIN_BOTTOM));
    data->SetLeftMargin(GetMargin(TEXTMARGIN_LEFT));
    data->SetRightMargin(GetMargin(TEXTMARGIN_RIGHT));
    data->SetRevBaseline(m_revBaseline);
    data->SetWordWrap(m_wordWrap);
    // Up to this point the item has not been changed here; the values are taken back only on
    // success.
    if (CMedItem::PropertyDlg(data) == 0) return 0;
    CItemFormat::CopyItem(data, 0, data->GetFmtkind());
    CItemFont::CopyItem(data, 0);
    SetPrintGrp(data->IsPrintGrp());
    SetPrintGrpStr(data->GetPrintGrpStr());
    // Uses the font size from the sheet, since it may have changed too: height 100 with a new size
    // of 120 gives -20, stored as no extra space.
    const int space = static_cast<int>(data->GetLineHeight()) - static_cast<int>(data->GetFontSize());
    m_lineSpace = space > 0 ? static_cast<unsigned>(space) : 0;
    SetMargin(TEXTMARGIN_TOP, data->GetUpMargin());
    SetMargin(TEXTMARGIN_BOTTOM, data->GetDownMargin());
    SetMargin(TEXTMARGIN_LEFT, data->GetLeftMargin());
    SetMargin(TEXTMARGIN_RIGHT, data->GetRightMargin());
    m_revBaseline = data->IsRevBaseline();
    m_wordWrap = data->IsWordWrap();
    return 1;
}

// --- resizing and placement checks ------------------------------------------------------------------

void CMedItemText::SetResizeRect(CDC*, CRect& rect, int handle, CPoint origin) {
    rect.NormalizeRect();
    rect.OffsetRect(-origin.x, -origin.y);
    CPoint pos = rect.TopLeft();
    CItemBase::SetItmPos(pos);
    // Handle 8 and values out of range only move the item.
    if (handle == 8 || handle > 8 || handle < 0) return;
    CSize frame = GetItmFrame();
    // Handles 0 to 3 change both directions, 5 and 7 the width, 4 and 6 the height.
    const bool width = handle <= 3 || handle == 5 || handle == 7;
    const bool height = handle <= 3 || handle == 4 || handle == 6;
    if (width) frame.cx = rect.Width();
    if (height) frame.cy = rect.Height();
    CItemBase::SetItmFrame(frame);
    // Outside a text box, dragging the height sets the font size, and SetFontSize then adjusts the
    // frame: a height of 20 ends as 30. The clamp comes before the cast because 65600 would
    // otherwise wrap to 64.
    if (height && !m_textBox)
        SetFontSize(static_cast<unsigned short>(std::clamp<long>(rect.Height(), 0, 0xFFFF)));
}

void CMedItemText::SetResizeRect2(CDC*, CRect& rect, CPoint origin) {
    rect.OffsetRect(-origin.x, -origin.y);
    CPoint pos = rect.TopLeft();
    CItemBase::SetItmPos(pos);
    CSize frame(rect.Width(), rect.Height());
    CItemBase::SetItmFrame(frame);
    // A text box keeps its font and takes just the new frame. Otherwise the height goes through
    // SetFontSize, which can change the frame set above.
    if (!m_textBox) SetFontSize(static_cast<unsigned short>(std::clamp<long>(rect.Height(), 0, 0xFFFF)));
}

int CMedItemText::StandUpCheck(int correct, CRect& area) {
    int status = 0;
    const unsigned size = GetFontSize();
    // Handled before the rectangle is read, because correcting the size also changes the frame
    // height that the placement tests measure.
    if (size < 30 || size > 3000) {
        status |= 0x1000;
        if (correct) {
            SetFontSize(static_cast<unsigned short>(size < 30 ? 30 : 3000));
            CSize frame(GetItmFrame().cx, GetFontSize());
            CItemBase::SetItmFrame(frame);
            status &= ~0x1000;
        }
    }
    CRect rect = GetItmRect();
    // The item's y is relative to the area, so it is shifted to compare with the area's edges.
    rect.OffsetRect(0, area.top);
    if (rect.left < 0) status |= 0x20;
    if (rect.right > 32400) status |= 0x40;
    if (rect.top < area.top) status |= 0x10;
    if (rect.bottom > area.bottom) status |= 0x80;
    // Correction moves the item without resizing it, and each step works on the rectangle as the
    // one before left it. A right edge at 32500 moves the item 100 to the left.
    if (correct && (status & 0xF0)) {
        if (rect.left < 0) rect.OffsetRect(-rect.left, 0);
        if (rect.right > 32400) rect.OffsetRect(32400 - rect.right, 0);
        if (rect.top < area.top) rect.OffsetRect(0, area.top - rect.top);
        if (rect.bottom > area.bottom) rect.OffsetRect(0, area.bottom - rect.bottom);
        // The position is kept relative to the area, as it was read.
        CPoint pos(rect.left, rect.top - area.top);
        CItemBase::SetItmPos(pos);
        status &= ~0xF0;
    }
    return status;
}
