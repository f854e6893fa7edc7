// CPropertyData: change-marking setters, setters that compare at the display
// precision, the calculation-item list and DataMix.
#include "propertydata.h"

#include "cmnunit.h"

CPropertyData::CPropertyData() = default;

CPropertyData::~CPropertyData() = default;

// --- marking setters -------------------------------------------------------------------------

void CPropertyData::SetItemColor(int color) {
    // Mark gets only the flag and runs before the value is stored, so setting the same colour
    // again also counts as a change. DataMix then copies on the flag alone. The other marking
    // setters work the same way.
    Mark(CHG_ITEMCOLOR);
    CItemBase::SetItemColor(color);
}
void CPropertyData::SetViewFlag(int flag) {
    Mark(CHG_VIEWFLAG);
    CItemIF::SetViewFlag(flag);
}
void CPropertyData::SetPrintFlag(int flag) {
    Mark(CHG_PRINTFLAG);
    CItemIF::SetPrintFlag(flag);
}
void CPropertyData::SetBackColorFlag(int flag) {
    Mark(CHG_BACKCOLORFLAG);
    CItemIF::SetBackColorFlag(flag);
}
void CPropertyData::SetBackColor(BYTE color) {
    Mark(CHG_BACKCOLOR);
    CItemIF::SetBackColor(color);
}
void CPropertyData::SetEditStyle(BYTE style) {
    Mark(CHG_EDITSTYLE);
    CItemIF::SetEditStyle(style);
}

void CPropertyData::SetFontSize(unsigned short size) {
    Mark(CHG_FONTSIZE);
    CItemFont::SetFontSize(size);
    // Without a text box the frame height is tied to the font size, so it follows each size change
    // while the width stays. The base setter is called directly because SetItmFrame of this class
    // would keep the old height whenever UNITCmp sees no difference in m_unit.
    if (m_textBox == 0) {
        CSize frame = GetItmFrame();
        frame.cy = size;
        CItemBase::SetItmFrame(frame);
    }
}
void CPropertyData::SetFontName(CString name) {
    Mark(CHG_FONTNAME);
    CItemFont::SetFontName(name);
}
void CPropertyData::SetFontName2(CString name) {
    Mark(CHG_FONTNAME2);
    CItemFont::SetFontName2(name);
}
void CPropertyData::SetXScal(BYTE scale) {
    Mark(CHG_XSCAL);
    CItemFont::SetXScal(scale);
}
void CPropertyData::SetFontisspace(int v) {
    Mark(CHG_FONTISSPACE);
    CItemFont::SetFontisspace(v);
}
void CPropertyData::SetCharSpace(unsigned short v) {
    Mark(CHG_CHARSPACE);
    CItemFont::SetCharSpace(v);
}
void CPropertyData::SetFontisspace2(int v) {
    Mark(CHG_FONTISSPACE2);
    CItemFont::SetFontisspace2(v);
}
void CPropertyData::SetCharSpace2(unsigned short v) {
    Mark(CHG_CHARSPACE2);
    CItemFont::SetCharSpace2(v);
}
void CPropertyData::SetFontUnderline(int v) {
    Mark(CHG_UNDERLINE);
    CItemFont::SetFontUnderline(v);
}
void CPropertyData::SetFontBold(int v) {
    Mark(CHG_BOLD);
    CItemFont::SetFontBold(v);
}
void CPropertyData::SetFontItalic(int v) {
    Mark(CHG_ITALIC);
    CItemFont::SetFontItalic(v);
}
void CPropertyData::SetFontEraseline(int v) {
    Mark(CHG_ERASELINE);
    CItemFont::SetFontEraseline(v);
}
// Separate from SetXScal, whose name differs only in the case of one letter: each has its own flag
// and its own base setter. DataMix looks at CHG_XSCAL, so mixing the two up changes what reaches
// the target.
void CPropertyData::SetXscal(BYTE v) {
    Mark(CHG_XSCAL_PLAIN);
    CItemFont::SetXscal(v);
}
void CPropertyData::SetYscal(BYTE v) {
    Mark(CHG_YSCAL);
    CItemFont::SetYscal(v);
}
void CPropertyData::SetAlignment(BYTE v) {
    Mark(CHG_ALIGNMENT);
    CItemFont::SetAlignment(v);
}

void CPropertyData::FlgClear() {
    // Taken by reference so that the assignment reaches the array. The values themselves stay;
    // DataMix copies nothing until a marking setter has run again.
    for (int& flag : m_chg) flag = 0;
}

// --- comparing setters -------------------------------------------------------------------------

int CPropertyData::Compared(int value, int old) const { return UNITCmp(m_unit, value, old) ? value : old; }

void CPropertyData::SetItmPos(CPoint& pos) {
    // Each axis is decided by itself. Compared hands back the new value only where UNITCmp reports
    // a difference in m_unit, so a coordinate that was merely rounded for display and passed back
    // does not move the item. If only x differs, the stored y is kept exactly.
    const CPoint old = GetItmPos();
    CPoint now(Compared(pos.x, old.x), Compared(pos.y, old.y));
    CItemBase::SetItmPos(now);
}

void CPropertyData::SetItmFrame(CSize& frame) {
    const CSize old = GetItmFrame();
    // The same rule as for the position, applied to width and height separately. The caller's
    // frame is not modified.
    CSize now(Compared(frame.cx, old.cx), Compared(frame.cy, old.cy));
    CItemBase::SetItmFrame(now);
}

// The cast back to WORD loses nothing, since Compared returns one of its two arguments and both
// were WORDs.
void CPropertyData::SetRepw(WORD v) { CItemRecord::SetRepw(static_cast<WORD>(Compared(v, GetRepw()))); }
void CPropertyData::SetReph(WORD v) { CItemRecord::SetReph(static_cast<WORD>(Compared(v, GetReph()))); }
void CPropertyData::SetBodyStart(WORD v) { m_bodyStart = static_cast<WORD>(Compared(v, m_bodyStart)); }
void CPropertyData::SetUpMargin(unsigned v) {
    // Compared works in int, so the margin passes through int and back. What comes out is either v
    // or the stored margin, never something in between.
    m_upMargin = static_cast<unsigned>(Compared(static_cast<int>(v), static_cast<int>(m_upMargin)));
}
void CPropertyData::SetDownMargin(unsigned v) {
    m_downMargin = static_cast<unsigned>(Compared(static_cast<int>(v), static_cast<int>(m_downMargin)));
}
void CPropertyData::SetLeftMargin(unsigned v) {
    m_leftMargin = static_cast<unsigned>(Compared(static_cast<int>(v), static_cast<int>(m_leftMargin)));
}
void CPropertyData::SetRightMargin(unsigned v) {
    m_rightMargin = static_cast<unsigned>(Compared(static_cast<int>(v), static_cast<int>(m_rightMargin)));
}

void CPropertyData::SetBaseBottomItmPos(CPoint& point) {
    // The caller gives the bottom of the text while the item stores its top. With font size 200
    // and a stored y of 1000 the bottom compared is 1200; a point.y of 1500 therefore stores y =
    // 1300.
    CPoint now = GetItmPos();
    now.x = Compared(point.x, now.x);
    const int size = GetFontSize();
    if (UNITCmp(m_unit, point.y, now.y + size)) {
        // The caller's point is converted as well: after a change it holds the top position. Where
        // UNITCmp sees no difference it keeps the bottom value it came with.
        point.y -= size;
        now.y = point.y;
    }
    // Both axes have been compared by now, so the base setter stores them as they are.
    CItemBase::SetItmPos(now);
}

// --- checks ---------------------------------------------------------------------------------------

void CPropertyData::SetCheckInfo(CRepeatInfo* info, unsigned short count) {
    // The repeat count and repeat information go in first, because GetMyItemCnt takes no arguments
    // and can answer only from what m_layChk holds. With the repeat flag off the count is 0,
    // whatever GetRepcnt still returns.
    m_layChk.SetRepCount(GetRepflag() ? GetRepcnt() : 0);
    m_layChk.SetRepeatInfo(info);
    // A count that does not exceed the item's own copies (the all-item count
    // left at 1 by a caller that never set it) leaves no other items: the
    // difference must not wrap round to 65535.
    const int mine = m_layChk.GetMyItemCnt();
    // A count of 12 with 3 own copies leaves 9 others, and a count of 1 with 3 own copies leaves
    // 0. A negative answer from GetMyItemCnt also gives 0.
    m_otherItems = count != 0 && mine >= 0 && count > mine ? static_cast<WORD>(count - mine) : 0;
}

int CPropertyData::CheckItemCnt(int count) {
    // Tries a repeat count without storing it in the item. It stays in m_layChk afterwards, which
    // is why CheckArea sets the item's own count again. SetCheckInfo has to run first, since it
    // supplies m_otherItems.
    m_layChk.SetRepCount(count);
    const int mine = m_layChk.GetMyItemCnt();
    // The limit is 2000 items in total: 1990 others and 10 copies pass, 11 copies fail. An own
    // count of -1 is an error and fails regardless of the others.
    return (mine != -1 && m_otherItems + mine < 2001) ? 1 : 0;
}

int CPropertyData::CheckArea(CDC* dc) {
    // m_layChk outlives the call and the item's setters do not update it, so everything is handed
    // over afresh. Otherwise the check would run on values from an earlier call, such as the trial
    // count of CheckItemCnt.
    const CSize frame = GetItmFrame();
    m_layChk.SetStartPos(GetItmPos());
    // The checker gets the frame height as its size, not GetFontSize. The two agree without a text
    // box because SetFontSize copies the size into the frame.
    m_layChk.SetSize(frame.cy);
    m_layChk.SetItemArea(frame.cx);
    m_layChk.SetEditRect(m_editRect);
    m_layChk.SetRepCount(GetRepflag() ? GetRepcnt() : 0);
    m_layChk.SetRepLimit(GetReplim());
    m_layChk.SetRepWidth(GetRepw());
    m_layChk.SetRepHeight(GetReph());
    m_layChk.SetRepDirection(GetRepdir());
    return m_layChk.ChkItemString(dc);
}

int CPropertyData::CheckRectItem() {
    // The margins go in as up, down, left, right. All are plain ints, so a swapped pair would
    // compile without a warning.
    CRectItemChk check(GetItmFrame(), GetFontSize(), static_cast<int>(m_lineHeight),
                       static_cast<int>(m_upMargin), static_cast<int>(m_downMargin),
                       static_cast<int>(m_leftMargin), static_cast<int>(m_rightMargin));
    return check.CheckRectItem();
}

// --- kinds' values -------------------------------------------------------------------------------

void CPropertyData::SetBc(BYTE v) {
    // Kind 17 has a field of its own, so its value and that of the other kinds do not overwrite
    // each other. GetBc makes the same test, so m_kind must be set before either call.
    if (m_kind == 17)
        m_bcFim = v;
    else
        m_bc = v;
}

BYTE CPropertyData::GetBc() const { return m_kind == 17 ? m_bcFim : m_bc; }

void CPropertyData::SetCalcItem(CStringList* list) {
    // Emptied before the source is read, so a null list clears the items. The list passed in must
    // not be m_calcItem itself.
    m_calcItem.RemoveAll();
    if (list == nullptr) return;
    POSITION pos = list->GetHeadPosition();
    while (pos != nullptr) {
        const CString& text = list->GetNext(pos);
        if (text.IsEmpty()) {
            // All or nothing: one empty text discards the items already added. "A", "", "C" leaves
            // an empty list, not "A".
            m_calcItem.RemoveAll();
            return;
        }
        m_calcItem.AddTail(text);
    }
}

// --- DataMix ---------------------------------------------------------------------------------------

// Fonts by the target's type: numeric and alphanumeric items take only the
// Latin font, Japanese items only the Japanese font, the others both (their
// two pitch flags together).
void CPropertyData::ApplyFonts(CPropertyData* target) {
    const BYTE type = target->GetType();
    if (type == 0x21 || type == 0x22) {
        if (m_chg[CHG_FONTNAME]) target->SetFontName(GetFontName());
        if (m_chg[CHG_FONTISSPACE]) target->SetFontisspace(GetFontisspace());
        if (m_chg[CHG_CHARSPACE]) target->SetCharSpace(GetCharSpace());
        return;
    }
    if (type == 0x23) {
        if (m_chg[CHG_FONTNAME2]) target->SetFontName2(GetFontName2());
        if (m_chg[CHG_FONTISSPACE2]) target->SetFontisspace2(GetFontisspace2());
        if (m_chg[CHG_CHARSPACE2]) target->SetCharSpace2(GetCharSpace2());
        return;
    }
    if (m_chg[CHG_FONTNAME]) target->SetFontName(GetFontName());
    if (m_chg[CHG_FONTNAME2]) target->SetFontName2(GetFontName2());
    if (m_chg[CHG_FONTISSPACE] || m_chg[CHG_FONTISSPACE2]) {
        // One raised flag is enough to copy both values, so the target's other pitch flag is
        // overwritten even if it was not changed here.
        target->SetFontisspace(GetFontisspace());
        target->SetFontisspace2(GetFontisspace2());
    }
    if (m_chg[CHG_CHARSPACE]) target->SetCharSpace(GetCharSpace());
    if (m_chg[CHG_CHARSPACE2]) target->SetCharSpace2(GetCharSpace2());
}

void CPropertyData::DataMix(CPropertyData* target) {
    // Copies only what is marked in this object. It goes through the target's own setters, so the
    // target's flags are raised too and its comparing rules apply.
    if (target == nullptr || target == this) return;
    // Bold and italic travel as a pair: changing only bold here also gives the target this
    // object's italic setting.
    if (m_chg[CHG_BOLD] || m_chg[CHG_ITALIC]) {
        target->SetFontBold(GetFontBold());
        target->SetFontItalic(GetFontItalic());
    }
    if (m_chg[CHG_UNDERLINE]) target->SetFontUnderline(GetFontUnderline());
    if (m_chg[CHG_ERASELINE]) target->SetFontEraseline(GetFontEraseline());
    if (m_chg[CHG_FONTSIZE]) {
        // For an item positioned by its bottom the top moves so that the bottom stays put. At y
        // 1000, going from size 200 to 300 gives y 900, and the bottom remains 1200. This must
        // precede SetFontSize, because the target's old size is needed.
        if (target->GetItemBaseBottom() == 1) {
            CPoint pos = target->GetItmPos();
            pos.y = pos.y + target->GetFontSize() - GetFontSize();
            target->SetItmPos(pos);
        }
        target->SetFontSize(GetFontSize());
    }
    ApplyFonts(target);
    if (m_chg[CHG_XSCAL]) target->SetXScal(GetXScal());
    if (m_chg[CHG_ITEMCOLOR]) target->SetItemColor(GetItemColor());
}
