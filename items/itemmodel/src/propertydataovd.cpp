// The overlay property data: change flags, comparing setters, checks,
// tidying after a unit change, DataMix and the figure preview.
#include "propertydataovd.h"

#include <algorithm>
#include <cmath>

#include "itemlimits.h"
#include "ovdcommon.h"
#include "ovdrect.h"

namespace cmn = qivitems::ovdcmn;

CPropertyDataOvd::CPropertyDataOvd() {
    // CheckGrph tests floating figures against this rectangle. While it is empty at the origin,
    // any positive coordinate of such a figure fails.
    m_checkRect.SetRectEmpty();
    FlgClear();
}

// True only if the two values differ when seen in m_unit. Two unequal internal values can
// therefore count as equal, and the comparing setters then keep the stored one.
bool CPropertyDataOvd::Differs(int a, int b) const { return ::UNITCmp(m_unit, a, b) != 0; }

// --- marking setters ------------------------------------------------------------------------
void CPropertyDataOvd::SetFontSize(unsigned short size) {
    Raise(OVDCHG_FONTSIZE);
    m_fontSize = size;
}
void CPropertyDataOvd::SetFontColor(int color) {
    Raise(OVDCHG_FONTCOLOR);
    CItemFontOvd::SetFontColor(color);
}
void CPropertyDataOvd::SetFontName(CString name) {
    Raise(OVDCHG_FONTNAME);
    CItemFontOvd::SetFontName(name);
}
void CPropertyDataOvd::SetFontName2(CString name) {
    Raise(OVDCHG_FONTNAME2);
    CItemFontOvd::SetFontName2(name);
}
void CPropertyDataOvd::SetFontBold(int on) {
    // Bold and italic share one flag, so DataMix cannot tell which of them was changed and copies
    // both.
    Raise(OVDCHG_BOLDITALIC);
    CItemFontOvd::SetFontBold(on);
}
void CPropertyDataOvd::SetFontItalic(int on) {
    Raise(OVDCHG_BOLDITALIC);
    CItemFontOvd::SetFontItalic(on);
}
void CPropertyDataOvd::SetFontUnderline(int on) {
    Raise(OVDCHG_UNDERLINE);
    CItemFontOvd::SetFontUnderline(on);
}
void CPropertyDataOvd::SetStrScal(short scale) {
    Raise(OVDCHG_STRSCAL);
    CItemFontOvd::SetStrScal(scale);
}
void CPropertyDataOvd::SetLineKind(unsigned char kind) {
    Raise(OVDCHG_LINEKIND);
    CItemBorder::SetLineKind(kind);
}
void CPropertyDataOvd::SetLineWidth(int width) {
    Raise(OVDCHG_LINEWIDTH);
    CItemBorder::SetLineWidth(width);
}
void CPropertyDataOvd::SetLineColor(int color) {
    Raise(OVDCHG_LINECOLOR);
    CItemBorder::SetLineColor(color);
}
void CPropertyDataOvd::SetEndCap(unsigned char cap) {
    Raise(OVDCHG_ENDCAP);
    CItemBorder::SetEndCap(cap);
}
void CPropertyDataOvd::SetLineDsp(int flag) {
    Raise(OVDCHG_LINEDSP);
    CItemBorder::SetLineDsp(flag);
}
void CPropertyDataOvd::SetHatchshade(char shade) {
    Raise(OVDCHG_HATCHSHADE);
    CItemHatch::SetHatchshade(shade);
}
void CPropertyDataOvd::SetHatchColor(int color) {
    Raise(OVDCHG_HATCHCOLOR);
    CItemHatch::SetHatchColor(color);
}

// --- comparing setters -------------------------------------------------------------------------
void CPropertyDataOvd::SetSpace(int space) {
    // Zero is exempt from the comparison. If UNITCmp sees no difference between a stored 1 and a
    // new 0, the 0 is stored all the same, so a tiny remainder can be cleared. Setting 0 over 0
    // also raises the flag.
    if (!Differs(space, m_space) && space != 0) return;
    Raise(OVDCHG_SPACE);
    m_space = space;
}

// The four corner radii follow the rule of SetSpace: an unnoticeable change is dropped unless it
// is to zero, and the flag goes up only when the value is stored.
#define OVD_ROUND_SETTER(name, field, flag)         \
    void CPropertyDataOvd::name(unsigned short r) { \
        if (!Differs(r, field) && r != 0) return;   \
        Raise(flag);                                \
        field = r;                                  \
    }
OVD_ROUND_SETTER(SetRupRound, m_rupRound, OVDCHG_RUPROUND)
OVD_ROUND_SETTER(SetRdownRound, m_rdownRound, OVDCHG_RDOWNROUND)
OVD_ROUND_SETTER(SetLupRound, m_lupRound, OVDCHG_LUPROUND)
OVD_ROUND_SETTER(SetLdownRound, m_ldownRound, OVDCHG_LDOWNROUND)
#undef OVD_ROUND_SETTER

void CPropertyDataOvd::SetAlignRectWidth(int width) {
    // No flag is raised for the width, the margins and the positions: they belong to the single
    // item and DataMix does not carry them. Zero gets no special treatment here either.
    if (Differs(width, m_alignRectWidth)) m_alignRectWidth = width;
}
void CPropertyDataOvd::SetUpMargin(unsigned int m) {
    if (Differs(static_cast<int>(m), static_cast<int>(m_upMargin))) m_upMargin = m;
}
void CPropertyDataOvd::SetDownMargin(unsigned int m) {
    if (Differs(static_cast<int>(m), static_cast<int>(m_downMargin))) m_downMargin = m;
}
void CPropertyDataOvd::SetLeftMargin(unsigned int m) {
    if (Differs(static_cast<int>(m), static_cast<int>(m_leftMargin))) m_leftMargin = m;
}
void CPropertyDataOvd::SetRightMargin(unsigned int m) {
    if (Differs(static_cast<int>(m), static_cast<int>(m_rightMargin))) m_rightMargin = m;
}
void CPropertyDataOvd::SetItmStrPos(CPoint& pt) {
    // x and y are compared separately, so an unchanged axis keeps its exact stored value while the
    // other moves.
    if (Differs(pt.x, m_strPos.x)) m_strPos.x = pt.x;
    if (Differs(pt.y, m_strPos.y)) m_strPos.y = pt.y;
}
void CPropertyDataOvd::SetItmEndPos(CPoint& pt) {
    if (Differs(pt.x, m_endPos.x)) m_endPos.x = pt.x;
    if (Differs(pt.y, m_endPos.y)) m_endPos.y = pt.y;
}

// Covers the array to its end, so a flag added to it is cleared without a change here.
void CPropertyDataOvd::FlgClear() { std::fill(std::begin(m_changed), std::end(m_changed), FALSE); }

// --- operations ------------------------------------------------------------------------------------
void CPropertyDataOvd::SetDefault() {
    // Neither m_graphKind nor m_subKind has a flag in the list below, and DataMix copies neither:
    // the defaults change them in this object only.
    m_graphKind = 16;
    SetLineKind(1);
    SetLineColor(0);
    SetLineWidth(2);
    SetEndCap(1);
    SetHatchshade(0);
    SetHatchColor(0);
    SetLineDsp(1);
    m_subKind = 0;
    // Written straight to the fields, so no flag goes up with them; the loop below raises the four
    // round flags.
    m_rupRound = m_rdownRound = m_lupRound = m_ldownRound = 0;
    // With these flags up, DataMix hands the defaults to a target even where they equal the values
    // held before. What arrives still depends on the target's kind.
    for (OvdChangeFlag f : {OVDCHG_LINEKIND, OVDCHG_LINECOLOR, OVDCHG_LINEWIDTH, OVDCHG_ENDCAP,
                            OVDCHG_HATCHSHADE, OVDCHG_HATCHCOLOR, OVDCHG_LINEDSP, OVDCHG_RUPROUND,
                            OVDCHG_RDOWNROUND, OVDCHG_LUPROUND, OVDCHG_LDOWNROUND})
        Raise(f);
}

void CPropertyDataOvd::RemakeData() {
    int a;
    // The allowance, in internal units, that is taken off or added after the rounding below: 3 for
    // unit 1, 1 for units 2 and 3, otherwise nothing.
    switch (m_unit) {
    case 1: a = 3; break;
    case 2:
    case 3: a = 1; break;
    default: a = 0; break;  // the internal unit and any other code need none
    }
    // Converting to the display unit and back leaves the nearest value that the unit can express
    // by these conversions.
    auto round = [this](int v) { return ::UNITtoLP(m_unit, ::LPtoUNIT(m_unit, v)); };
    CPoint s(round(m_strPos.x), round(m_strPos.y));
    // A start at 0 stays at 0, since taking the allowance off would push it below the origin. In
    // unit 1 a rounded x of 240 becomes 237.
    if (s.x != 0) s.x -= a;
    if (s.y != 0) s.y -= a;
    // The setter compares in m_unit, so an axis where the shift is not noticeable keeps its stored
    // value.
    SetItmStrPos(s);
    const int w = round(m_alignRectWidth);
    // The upper limit goes through the same unit conversion, so that it is comparable with the
    // rounded width.
    const int m = ::UNITtoLP(m_unit, ::DATAtoUNIT(m_unit, ::GetOvdPropPos(m_unit, 2, 0)));
    // Only alignment 4 at exactly this scale narrows the area; every other case widens it, but not
    // beyond m. In unit 1 a rounded width of 1000 becomes 997 or, if m allows, 1003.
    if (m_alignment == 4 && m_strScal == ::GetPropScal(2, 0))
        SetAlignRectWidth(w - a);
    else
        SetAlignRectWidth(std::min(w + a, m));
}

int CPropertyDataOvd::CheckArea(CDC* dc) {
    cmn::StrLayout l;
    l.pos = m_strPos;
    l.endPos = m_endPos;
    // A text box is checked by its two corners alone, so the string fields are not filled in.
    if (m_textBox) return cmn::ChkOvdRectString(dc, l);
    l.space = m_space;
    l.percent = m_strScal;
    l.size = m_fontSize;
    l.text = m_text;
    l.orientation = m_orientation;
    l.direction = m_mjhouko;
    // This check needs neither the device context nor the fonts, alignment and area width. They
    // are set only for the last path, so a field it comes to need must be filled above this line.
    if (m_ovdType != 0) return cmn::ChkOvdStringQOV(l, m_ovdType);
    l.mode = m_alignment;
    l.area = m_alignRectWidth;
    l.bold = GetFontBold();
    l.italic = GetFontItalic();
    l.ankFont = m_fontName;
    l.jpnFont = m_fontName2;
    // Derived from the text on each call, so it cannot fall out of step with m_text.
    l.count = cmn::StringCompse(m_text);
    return cmn::ChkOvdString(dc, l);
}

int CPropertyDataOvd::CheckRectItem() {
    return cmn::CheckRectItem(CRect(m_strPos, m_endPos), m_fontSize, static_cast<int>(m_lineHeight),
                              static_cast<int>(m_upMargin), static_cast<int>(m_downMargin),
                              static_cast<int>(m_leftMargin), static_cast<int>(m_rightMargin));
}

int CPropertyDataOvd::CheckGrph() {
    // The result is 0 when the figure passes, otherwise the code of one failure.
    int r = 0;
    CPoint s = m_strPos, e = m_endPos;
    if (GetFloat()) {
        const CRect& c = m_checkRect;
        // Both ends are tested because the start need not be the upper or left one. The tests are
        // not exclusive and a later one overwrites r: a figure beyond both the top and the right
        // edge reports 0x40, not 0x10.
        if (c.top > s.y || c.top > e.y) r = 0x10;
        if (c.bottom < s.y || c.bottom < e.y) r = 0x80;
        if (c.left > s.x || c.left > e.x) r = 0x20;
        if (c.right < s.x || c.right < e.x) r = 0x40;
        if (r != 0) return r;
    }
    switch (m_kind) {
    case 5:
        // 32400 itself is still allowed. x is tested first, so a figure too large in both
        // directions reports 0x40.
        if (e.x > 32400)
            r = 0x40;
        else if (e.y > 32400)
            r = 0x80;
        break;
    case 2: {
        ::CRectCheck check;
        // The checker gets the addresses of the local copies, so the item's own positions cannot
        // be altered through them.
        check.SetAttributes(&s, &e, m_lineWidth, m_lineDsp);
        // The corner order is left up, left down, right up, right down. The four arguments have
        // the same type, so the compiler does not notice a swap.
        check.SetAttributeRounds(m_lupRound, m_ldownRound, m_rupRound, m_rdownRound, GetHatchshade() != 0);
        r = check.Check();
        break;
    }
    case 3: {
        ::CRectCheck check;
        check.SetAttributes(&s, &e, m_lineWidth, m_lineDsp);
        r = check.Check();
        break;
    }
    default: break;
    }
    // A position error takes precedence over an unsuitable line kind.
    if (r != 0) return r;
    // A wave is accepted only for kind 1 with width 2 or 5, and a thick line only from 20 to 200,
    // both included. Failures use 0x40 as well, so the code alone does not tell them from a figure
    // too far right.
    if (m_lineKind == OVD_LINEKIND_WAVE && !(m_kind == 1 && (m_lineWidth == 2 || m_lineWidth == 5)))
        r = 0x40;
    else if (m_lineKind == OVD_LINEKIND_THICK && (m_lineWidth < 20 || m_lineWidth > 200))
        r = 0x40;
    return r;
}

int CPropertyDataOvd::GetCalcWidth(CDC* dc) {
    // The width follows from the text and its font settings; m_alignRectWidth has no part in it.
    return cmn::CalcStrlen(dc, m_text, m_fontName, m_fontName2, m_fontSize, m_space, m_space, m_strScal,
                           GetFontBold(), GetFontItalic())
        .cx;
}

void CPropertyDataOvd::DataMix(CPropertyDataOvd* t) {
    if (t == nullptr) return;
    // Shading is withheld from a target with a nonzero m_ovdType if it is of kind 3, or of kind 2
    // with a nonzero sub kind. Kind 2 with sub kind 0 takes it under any type.
    const bool hatchAllowed =
        !(t->m_ovdType != 0 && (t->m_kind == 3 || (t->m_kind == 2 && t->m_subKind != 0)));
    const int kind = t->m_kind;
    // The target's kind decides what it can take, not the kind of this object. Text ends with the
    // return below, so figure attributes never reach it.
    if (kind == 4) {
        if (m_changed[OVDCHG_BOLDITALIC]) {
            t->SetFontBold(GetFontBold());
            t->SetFontItalic(GetFontItalic());
        }
        if (m_changed[OVDCHG_UNDERLINE]) t->SetFontUnderline(GetFontUnderline());
        if (m_changed[OVDCHG_FONTSIZE]) t->SetFontSize(m_fontSize);
        if (m_changed[OVDCHG_FONTNAME]) t->SetFontName(m_fontName);
        if (m_changed[OVDCHG_FONTNAME2]) t->SetFontName2(m_fontName2);
        if (m_changed[OVDCHG_SPACE]) t->SetSpace(m_space);
        if (m_changed[OVDCHG_STRSCAL]) t->SetStrScal(m_strScal);
        if (m_changed[OVDCHG_FONTCOLOR]) t->SetFontColor(m_fontColor);
        // Size and scale determine the least spacing, so this comes after the copies and reads the
        // target's new values. The spacing is only ever raised: with a least value of 10, 12 stays
        // as it is.
        if (m_changed[OVDCHG_SPACE] || m_changed[OVDCHG_STRSCAL] || m_changed[OVDCHG_FONTSIZE]) {
            // Orientation 3 with m_mjhouko 0 is measured at 100, whatever scale the target holds.
            const int s = (t->m_orientation == 3 && t->m_mjhouko == 0) ? 100 : t->m_strScal;
            const int least = ::GetMinSpace(t->m_fontSize, s);
            if (t->m_space < least) t->SetSpace(least);
        }
        return;
    }
    if (kind == 2) {
        // Filled from the target's sub kind, not from that of this object. A corner whose flag is
        // 0 keeps its radius even if it is marked here.
        int lt, lb, rt, rb;
        ::GetRoundFlg(t->m_subKind, lt, lb, rt, rb);
        if (m_changed[OVDCHG_LUPROUND] && lt) t->SetLupRound(m_lupRound);
        if (m_changed[OVDCHG_LDOWNROUND] && lb) t->SetLdownRound(m_ldownRound);
        if (m_changed[OVDCHG_RUPROUND] && rt) t->SetRupRound(m_rupRound);
        if (m_changed[OVDCHG_RDOWNROUND] && rb) t->SetRdownRound(m_rdownRound);
    }
    if (kind == 2 || kind == 3) {
        if (hatchAllowed) {
            if (m_changed[OVDCHG_HATCHSHADE]) t->SetHatchshade(GetHatchshade());
            if (m_changed[OVDCHG_HATCHCOLOR]) t->SetHatchColor(GetHatchColor());
            // Reads the target's shade, so the shade has to be copied first. If the target ends
            // with shade 0, the line display is set to 1 even when m_lineDsp is 0 here.
            if (m_changed[OVDCHG_LINEDSP]) t->SetLineDsp(t->GetHatchshade() == 0 ? 1 : m_lineDsp);
        }
    }
    if (kind == 1 || kind == 2 || kind == 3) {
        if (m_changed[OVDCHG_LINEKIND]) {
            t->SetLineKind(m_lineKind);
            // A user-defined line means nothing without its pattern, so count and lengths go along
            // with the kind. This object's m_ovdType decides whether the whole table or just the
            // four lengths are passed.
            if (m_lineKind == OVD_LINEKIND_USER) {
                t->SetStyleCount(m_styleCount);
                if (m_ovdType == 0)
                    t->CItemBorder::SetStyle(CItemBorder::m_style, OVD_STYLE_MAX);
                else
                    t->SetStyleLeng(m_styleLeng[0], m_styleLeng[1], m_styleLeng[2], m_styleLeng[3]);
            } else if (kind == 1 && m_lineKind == OVD_LINEKIND_WAVE &&
                       (m_waveWidth == 15 || m_waveWidth == 30)) {
                // Only 15 and 30 are passed on, and only to kind 1; with another width the target
                // becomes a wave but keeps its own wave width.
                t->SetWaveWidth(m_waveWidth);
            }
        }
        if (m_changed[OVDCHG_LINEWIDTH]) t->SetLineWidth(m_lineWidth);
        if (m_changed[OVDCHG_LINECOLOR]) t->SetLineColor(m_lineColor);
        if (m_changed[OVDCHG_ENDCAP]) t->SetEndCap(m_endCap);
    }
}

void CPropertyDataOvd::SetGrphPrvw(tagOVDGRAPHPREVIEW* p) {
    if (p == nullptr) return;
    p->colorTbl = m_colorTbl;
    p->graphKind = m_graphKind;
    // With a nonzero m_ovdType a user-defined line is previewed as kind 2. Only the preview
    // structure gets the substitute; m_lineKind stays.
    p->lineKind = (m_ovdType != 0 && m_lineKind == OVD_LINEKIND_USER) ? 2 : m_lineKind;
    p->lineColor = m_lineColor;
    p->lineWidth = m_lineWidth;
    p->endCap = m_endCap;
    p->hatchShade = static_cast<unsigned char>(GetHatchshade());
    p->hatchColor = GetHatchColor();
    p->lineDsp = m_lineDsp;
    p->subKind = m_subKind;
    // Corners that the sub kind does not round are previewed with radius 0, while the stored radii
    // survive for a later change of sub kind.
    int lt, lb, rt, rb;
    ::GetRoundFlg(m_subKind, lt, lb, rt, rb);
    p->lupRound = lt ? m_lupRound : 0;
    p->ldownRound = lb ? m_ldownRound : 0;
    p->rupRound = rt ? m_rupRound : 0;
    p->rdownRound = rb ? m_rdownRound : 0;
    p->styleCount = m_styleCount;
    // Copies the whole source table whatever m_styleCount says, so p->style must be at least as
    // long as m_style.
    std::copy(std::begin(CItemBorder::m_style), std::end(CItemBorder::m_style), p->style);
    p->waveWidth = m_waveWidth;
}
