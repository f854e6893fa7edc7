// The number item: its edit format in the text-attribute records (with the
// sign record), the length that a frame width gives once the edit characters
// of the attribute are taken off, its sample text and the clipboard fields.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "cmnmessage.h"
#include "cmnsettings.h"
#include "medtextfonts.h"
#include "medtextkinds.h"
#include "plat/dc.h"
#include "plat/sjis.h"
#include "propertydata.h"
#include "sampletext.h"

namespace {

// Most digits of a number, and the default text measured for it (2 x 18 - 1).
constexpr int kMaxDigits = 18;
const char kNines[] = "99999999999999999999999999999999999";

// What an edit format costs when InitLength turns the characters that fit a frame into a digit
// count: e is taken off the count, m is the floor of the result, and s sizes the replacement frame
// when nothing is left.
struct Overhead {
    int e = 0;  // positions that are not digits
    int m = 1;  // least length
    int s = 1;  // characters the frame is widened to when nothing fits
};

// n is the number of positions that fit in the frame. The tests run in order of precedence: 0x0400
// hides 0x0006, both hide the grouping bit 0x0001, and the sign, prefix and comma bits below count
// only when none of those is set.
Overhead EditOverhead(WORD attr, BYTE separator, BYTE decimals, int n) {
    Overhead o;
    if (attr & 0x0400) {
        o = {8, 6, 8};
    } else if (attr & 0x0006) {
        o = {10, 8, 10};
    } else if (attr & 0x0001) {
        // The low three bits give the group size, 0 meaning 3. With 0x08 clear the separator
        // repeats: n = 11 and g = 3 give e = 11 / 4 = 2, so 9 digits and 2 separators. With 0x08
        // set there is one separator at most, and none while n is within the first group.
        int g = separator & 7;
        if (g == 0) g = 3;
        if (!(separator & 0x08)) {
            o.e = n / (g + 1);
            o.m = n - o.e;
        } else if (n > g) {
            o.e = 1;
            o.m = n - 1;
        }
        o.s = 1;
    } else {
        // Bits counted in both e and s also widen the fallback frame. The decimal point further
        // down goes into e alone, so it reduces the digits without widening that frame.
        if (attr & 0x1000) {
            const int sign = (attr & 0x0048) ? 2 : 1;
            o.e += sign;
            o.s += sign;
        }
        if (attr & 0x2000) {
            o.e += 1;
            o.s += 1;
        }
        if (decimals != 0) o.e += 1;
        // Commas share the positions left after the other characters, one in each four. With n =
        // 12 and a one-character sign, 11 / 4 = 2 commas make e = 3, leaving 9 digits. Three
        // positions or fewer get no comma, so this step must come after the others have been added
        // to e.
        if (attr & 0x4000) {
            int c = n - o.e;
            if (c > 3) {
                c /= 4;
                if (c + o.e >= n) --c;
                c = std::max(c, 0);
            } else {
                c = 0;
            }
            o.e += c;
        }
    }
    return o;
}

}  // namespace

CMedItemNum::CMedItemNum(DWORD* colortbl) { SetDefault(colortbl); }

// Without a record the item keeps what the base constructor and SetRectype gave it. bPostal
// carries two things: it is stored whole as the separator, and its top bit also chooses between
// date and number.
CMedItemNum::CMedItemNum(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                         DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemText(basic, name, letinf, colortbl, bkcolortbl, defaultSize) {
    SetRectype(1);
    if (letinf == nullptr) return;
    CItemFormat::SetEdatr(letinf->wEdatr);
    SetEdchar(letinf->bEdchar);
    SetUnder0(letinf->bUnder0);
    SetExtsepa(letinf->bPostal);
    SetFmtkind((letinf->bPostal & 0x80) ? FMTKIND_DATE : FMTKIND_NUMERIC);
    // The downcast is valid only because bSize marks the longer sign record; a plain record ends
    // before these fields.
    if (letinf->bSize == MEDOUTLETINFSIGN_SIZE) {
        const auto* sign = static_cast<const medoutLetinfSign*>(letinf);
        SetSigntype(sign->bSigntype);
        // Bit 0x80 says that a colour is present, so the colour code's own top bit travels in
        // 0x40. 0xC5 is read as code 0x85, and 0x85 as code 0x05. GetContent packs it the same way
        // round.
        if (sign->bSigncolor & 0x80) {
            SetSigncolorflag(1);
            const BYTE code =
                (sign->bSigncolor & 0x40) ? (sign->bSigncolor & 0xBF) : (sign->bSigncolor & 0x3F);
            SetSigncolor(static_cast<BYTE>(ColorCodeToIndex(code)));
        }
        if (sign->bSigntype == 255) {
            // The length byte may claim up to 255 bytes; the record holds three.
            size_t n = std::min<size_t>(sign->bSignLen, NUM_SIGNCHAR_MAX);
            // The length is capped before the bytes are read, so strnlen stays inside the field
            // even without a terminator; WholeChars then works on that shortened length.
            n = strnlen(sign->szSign, n);
            n = qivitems::medtext::WholeChars(sign->szSign, n);
            SetSignchar(CString(sign->szSign, static_cast<int>(n)));
        }
    }
    SetDotDeter((letinf->bFlags19 & 0x40) ? 1 : 0);
}

CMedItemNum::~CMedItemNum() = default;

void CMedItemNum::SetDefault(DWORD* colortbl) {
    CMedItemText::SetDefault();
    SetType(MEDTYPE_NUM);
    SetFontName(MyLoadCString(IDS_TEXT_LATINFACE));
    SetFontSize(120);
    SetCharSpace(100);
    SetRectype(1);
    SetLevel(1);
    SetExtype(0);
    SetCtlflag(0x40);
    SetRepdir(0);
    SetFmtkind(FMTKIND_NUMERIC);
    SetItemColor(0);
    SetColortbl(colortbl);
}

// The top bit of bPostal is rewritten from the format kind, because the stored separator may still
// hold the bit from an earlier record while the kind has changed since.
void CMedItemNum::GetContent(medoutLetinf& r) {
    FillLetinf(r);
    r.bPostal = GetExtsepa();
    if (GetFmtkind() == FMTKIND_DATE)
        r.bPostal |= 0x80;
    else
        r.bPostal &= static_cast<BYTE>(~0x80);
    r.wEdatr = CItemFormat::GetEdatr();
    // The edit character is written only for formats with one of the bits 0x2000, 0x0400 or
    // 0x0007; the others get 0, whatever the item still holds.
    r.bEdchar = (CItemFormat::GetEdatr() & 0x2407) ? GetEdchar() : 0;
    r.bUnder0 = GetUnder0();
    if (GetDotDeter())
        r.bFlags19 |= 0x40;
    else
        r.bFlags19 &= static_cast<BYTE>(~0x40);
}

// The record is cleared first, so sign fields that do not apply stay 0. bSize is set after the
// base part is filled, since the constructor recognises a sign record by it.
void CMedItemNum::GetContent(medoutLetinfSign& r) {
    r = medoutLetinfSign{};
    GetContent(static_cast<medoutLetinf&>(r));
    r.bSize = MEDOUTLETINFSIGN_SIZE;
    r.bSigntype = GetSigntype();
    if (GetSigncolorflag()) {
        const BYTE code = IndexToColorCode(GetSigncolor());
        r.bSigncolor = static_cast<BYTE>(code | 0x80 | ((code & 0x80) ? 0x40 : 0));
    }
    if (GetSigntype() == 255) {
        const CString sign = GetSignchar();
        r.bSignLen = static_cast<BYTE>(std::min(sign.GetLength(), 4));
        qivitems::medrec::PutField(r.szSign, sizeof(r.szSign), sign);
    }
}

// The corners may come in any order. The frame height is the font size, not the height of the
// drag. Position and frame must be set before InitLength, which reads both when it has to build a
// replacement frame.
int CMedItemNum::SetItem(CDC* dc, CPoint a, CPoint b) {
    CRect rect(a, b);
    rect.NormalizeRect();
    CPoint pos = rect.TopLeft();
    CSize frame(rect.Width(), GetFontSize());
    CItemBase::SetItmPos(pos);
    CItemBase::SetItmFrame(frame);
    if (GetFmtkind() == FMTKIND_NUMERIC)
        InitLength(dc, GetItmFrame().cx, CString());
    else if (GetFmtkind() == FMTKIND_DATE)
        SetLength(8);
    short length = GetLength();
    unsigned char decimals = GetUnder0();
    SetNumLength(length, decimals, CItemFormat::GetEdatr());
    SetLength(length);
    SetUnder0(decimals);
    return 1;
}

// Counts how much of the sample fits into width, from its end backwards, and stores the digits
// left after the edit characters. Five positions with a one-character sign give length 4. Without
// a dc the length stays as it was.
void CMedItemNum::InitLength(CDC* dc, int width, CString text) {
    if (dc == nullptr) return;
    qivitems::medtext::TextFonts fonts;
    fonts.Create(*this, dc, true, false, false, 720);
    const CString sample = text.IsEmpty() ? CString(kNines) : text;
    // A character space of 100 gives a pitch of 72 units. The optional stays empty for fonts
    // without a set pitch, and the measured widths are then used alone.
    std::optional<double> pitch;
    if (GetFontisspace()) pitch = GetCharSpace() != 0 ? 7200.0 / GetCharSpace() : 0.0;

    // Character starts are collected going forward, because in Shift-JIS a trail byte cannot be
    // told from a single-byte character when reading backwards.
    std::vector<int> starts;
    for (int pos = 0; pos < sample.GetLength();
         pos += static_cast<int>(qivitems::medtext::CharLen(sample, pos)))
        starts.push_back(pos);
    int total = 0, n = 0, lastWidth = 0;
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        const size_t len = qivitems::medtext::CharLen(sample, *it);
        double w = std::abs(
            static_cast<int>(dc->GetTextExtent(static_cast<LPCSTR>(sample) + *it, static_cast<int>(len)).cx));
        if (pitch && static_cast<int>(w) < *pitch) w = *pitch;
        // Kept before the fit test, so that even a frame too narrow for one character leaves a
        // width for the fallback below.
        lastWidth = static_cast<int>(w);
        if (total + static_cast<int>(w) > width) break;
        total += pitch ? static_cast<int>(*pitch) : static_cast<int>(w);
        n += static_cast<int>(len);
        if (n > TEXT_MAXLENGTH) break;
    }
    fonts.Release();

    const Overhead o = EditOverhead(CItemFormat::GetEdatr(), GetExtsepa(), GetUnder0(), n);
    if (n > o.e) {
        SetLength(static_cast<short>(std::min(std::max(n - o.e, o.m), kMaxDigits)));
        return;
    }
    // Nothing fits: a frame for s characters, in tenths of an inch, inside the edit area.
    int frameWidth = (o.s * lastWidth + 71) / 72 * 72;
    // The width, just rounded up to whole steps of 72 (two characters of 50 give 144), is cut at
    // the right edge of the edit area. The outer max yields 0 when the item starts beyond that
    // edge.
    const int room = static_cast<int>(GetEditSize().cx) - GetItmPos().x;
    frameWidth = std::max(0, std::min(frameWidth, room));
    CSize frame(frameWidth, GetItmFrame().cy);
    CItemBase::SetItmFrame(frame);
    SetLength(static_cast<short>(o.m));
}

CString CMedItemNum::GetDspStr() {
    if (IsDspString()) return CMedItemText::GetDspStr();
    switch (GetFmtkind()) {
    case FMTKIND_NUMERIC:
        return GetDspString(MEDKIND_NUM, GetLength(), CItemFormat::GetEdatr(), GetUnder0(), GetExtsepa(),
                            GetEdchar(), GetDotDeter());
    case FMTKIND_DATE: return GetDatedata();
    default: return CString();
    }
}

int CMedItemNum::GetDsplength() {
    // The number's own sample, also for the kinds built on it.
    return GetDspString(MEDKIND_NUM, GetLength(), CItemFormat::GetEdatr(), GetUnder0(), GetExtsepa(),
                        GetEdchar(), GetDotDeter())
        .GetLength();
}

// With mask bit 0x10 the length survives only if the source's edit attribute has a bit of 0x0406;
// otherwise it becomes 0. A source that is no text item leaves the length to the base copy.
void CMedItemNum::CopyItem(CMedItem* source, int mask) {
    CMedItemText::CopyItem(source, mask);
    auto* src = dynamic_cast<CMedItemText*>(source);
    if (src == nullptr || src == this) return;
    if (mask & 0x10)
        SetLength((src->CItemFormat::GetEdatr() & 0x0406) ? src->GetLength() : 0);
    else
        SetLength(src->GetLength());
}

// Direction 0 fills the record, other values fill the item. wEdatr holds the date attribute for a
// date and the edit attribute for a number, so the kind must be known before it is used, and a
// date returns before the number fields are touched.
int CMedItemNum::ConvertCB(tagMEDITMCBDATA* r, int direction) {
    if (CMedItemText::ConvertCB(r, direction) == 0) return 0;
    if (direction == 0) {
        r->wFmtkind = GetFmtkind();
        if (GetFmtkind() == FMTKIND_DATE) {
            r->wEdatr = GetDateatr();
            return 1;
        }
        r->wEdatr = CItemFormat::GetEdatr();
        r->bExtsepa = GetExtsepa();
        r->bEdchar = GetEdchar();
        r->bUnder0 = GetUnder0();
        qivitems::medrec::PutField(r->szSignchar, sizeof(r->szSignchar), GetSignchar());
        r->bSigntype = GetSigntype();
        r->bSigncolorflag = static_cast<BYTE>(GetSigncolorflag() ? 1 : 0);
        r->bSigncolor = GetSigncolor();
        r->bDecimalInsert = static_cast<BYTE>(GetDotDeter() ? 1 : 0);
        return 1;
    }
    SetFmtkind(r->wFmtkind);
    if (GetFmtkind() == FMTKIND_DATE) {
        SetDateatr(r->wEdatr);
        return 1;
    }
    CItemFormat::SetEdatr(r->wEdatr);
    SetExtsepa(r->bExtsepa);
    SetEdchar(r->bEdchar);
    SetUnder0(r->bUnder0);
    SetSignchar(qivitems::medrec::GetField(r->szSignchar, sizeof(r->szSignchar)));
    SetSigntype(r->bSigntype);
    SetSigncolorflag(r->bSigncolorflag != 0 ? 1 : 0);
    SetSigncolor(r->bSigncolor);
    SetDotDeter(r->bDecimalInsert);
    return 1;
}

int CMedItemNum::PropertyDlg(CPropertyData* data) { return CMedItemText::PropertyDlg(data); }
