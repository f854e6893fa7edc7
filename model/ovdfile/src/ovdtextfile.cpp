// Text elements: the attribute run and the text or text-box element of an
// overlay text, written and read for the native type and the printer
// overlay family.
#include <algorithm>
#include <cstring>
#include <vector>

#include "cmnmessage.h"
#include "cmnqov.h"
#include "fontmng.h"
#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdtext.h"
#include "ovdwalk.h"

using namespace ovdfile;

namespace {

// Indexed by the low three bits of the item's style. Styles 4 to 7 may also appear in the file
// with 0x800 added, as style 5 does with 0x104 or 0x904.
constexpr unsigned kStyleCodes[8] = {1, 4, 2, 6, 0x100, 0x104, 0x102, 0x106};
// One row for each text direction: x and y of the up vector, then x and y of the base vector. The
// writer puts the row out as it stands and TakeOrientation looks for an exact match.
constexpr int kUp[4][4] = {{0, 1, 1, 0}, {0, -1, -1, 0}, {-1, 0, 0, 1}, {1, 0, 0, -1}};

// Font numbers count from 1 in list order, as FontAt expects. A face that is not in the list gives
// -1, and WriteOvdString then leaves the text out.
int FontNumber(CManageOvdItm::OvdFontList& fonts, const CString& face) {
    int number = 0;
    for (POSITION pos = fonts.GetHeadPosition(); pos != nullptr;) {
        ++number;
        if (*fonts.GetNext(pos) == face) return number;
    }
    return -1;
}

CString FontAt(CManageOvdItm::OvdFontList& fonts, int number) {
    // A number past the list names no face: the first one stands in.
    if (fonts.IsEmpty()) return CString();
    POSITION pos = number >= 1 && number <= fonts.GetCount() ? fonts.FindIndex(number - 1) : fonts.GetHeadPosition();
    return *fonts.GetAt(pos);
}

// The spacing as a ratio of the height: whole part and 1/65536 fraction.
void SpacingCode(int space2, int height2, int* whole, int* fraction) {
    *whole = *fraction = 0;
    // No spacing needs no ratio, and a zero height would be a division by zero; both leave the two
    // parts at 0.
    if (space2 == 0 || height2 == 0) return;
    long long r = static_cast<long long>(static_cast<double>(space2) * 10000.0 / height2);
    // An exact negative multiple is moved up by one, so that the step below applies to it as well:
    // -10000 becomes -9999, which gives whole -1 and fraction 6.
    if (r < 0 && r % 10000 == 0) r += 1;
    long long i = r / 10000;
    // Rounds the whole part down so that the fraction is not negative: -5000 becomes -1 and 32768,
    // that is -1 plus one half.
    if (r < 0 && r % 10000 != 0) i -= 1;
    *whole = static_cast<int>(i);
    *fraction = static_cast<int>((r - 10000 * i) * 65536 / 10000);
}

// One partition holds the whole element: false when the parameters do not fit.
bool Fits(const std::vector<unsigned char>& params) { return params.size() <= 0x7FFF; }

// Lengths up to 30 fit in the low five bits of the header; from 31 on those bits are all set and a
// length word follows. The code must therefore come with these bits clear, and Fits must have
// accepted the parameters.
void Element(Out& o, unsigned code, const std::vector<unsigned char>& params) {
    const size_t length = params.size();
    if (length < 31) {
        o.W16(code | static_cast<unsigned>(length));
    } else {
        o.W16(code | 0x1F);
        o.W16(static_cast<unsigned>(length));
    }
    for (unsigned char b : params) o.B(b);
}

void Push16(std::vector<unsigned char>& v, unsigned x) {
    v.push_back(static_cast<unsigned char>(x >> 8));
    v.push_back(static_cast<unsigned char>(x));
}

// The y axis of the file points the other way, so y changes its sign. The cast keeps a negative
// value as its 16-bit pattern.
void PushPoint(std::vector<unsigned char>& v, CPoint p) {
    Push16(v, static_cast<uint16_t>(p.x));
    Push16(v, static_cast<uint16_t>(-p.y));
}

}  // namespace

// Answers -1 with nothing counted as written when the object is no text, a face is missing from
// the list or the parameters do not fit. The state must then be as it was on entry, or the next
// text would leave out attributes that never reached the file.
int CManageOvdItm::WriteOvdString(COvdItem& object, unsigned char* out, int* written, OvdAttrState* s,
                                  OvdFontList& fonts) {
    *written = 0;
    auto* text = dynamic_cast<COvdItemStr*>(&object);
    if (text == nullptr) return -1;
    // A text box is laid out by its own element, so direction, path and alignment count as 0 for
    // the attributes both kinds share.
    const bool box = text->IsTextBox() != 0;
    const int d = box ? 0 : text->GetMjhouko() & 3, p = box ? 0 : text->GetOrientation() & 3;
    const int a = box ? 0 : text->GetAlignment(), w = box ? 0 : text->GetAlignRectWidth(), v = box ? 0 : text->GetStrRev();
    CPoint start = text->GetItmStrPos(), end = text->GetItmEndPos();
    CPoint moved = start;
    // Alignments 2 and 5 shift the reference point by v along the path, before the doubling. The
    // alignment frame further down is built from the unshifted start.
    if (a == 2 || a == 5) {
        if (p == 0) moved.x += v;
        if (p == 1) moved.x -= v;
        if (p == 2) moved.y -= v;
        if (p == 3) moved.y += v;
    }
    start = CPoint(start.x * 2, start.y * 2);
    end = CPoint(end.x * 2, end.y * 2);
    moved = CPoint(moved.x * 2, moved.y * 2);
    // Both are in file units: h is the full character height and half is half of it, which equals
    // the font size in item units.
    const int h = 2 * text->GetFontSize(), half = text->GetFontSize();
    unsigned short count = 0, bytes = 0;
    const CString str = text->GetString();
    const int c = GetFontMng()->GetStringCompse(str, &count, &bytes);
    const int c2 = c == COMPSE_SINGLE ? GetFontMng()->GetStringCompse2(str) : 0;
    const int n = count;
    Out o{out};
    // Writes a font selection only when the number differs from the last one, and answers false
    // before touching the state if the face is not listed.
    auto select = [&](const CString& face, unsigned which, int& last) {
        const int number = FontNumber(fonts, face);
        if (number < 0) return false;
        if (number != last) {
            o.W16(0x54A6);
            o.B(which);
            o.Zero(3);
            o.W16(static_cast<unsigned>(number));
            last = number;
        }
        return true;
    };
    const OvdAttrState saved = *s;
    if ((c == COMPSE_SINGLE || c == COMPSE_MIXED) && !select(text->GetFontName(), 2, s->AnkFontNo)) return -1;
    // The first selection may already have changed the state when this one fails, so the state is
    // put back. A failure of the first changes nothing and can return at once.
    if ((c == COMPSE_DOUBLE || c == COMPSE_MIXED || (c == COMPSE_SINGLE && (c2 == 2 || c2 == 3))) &&
        !select(text->GetFontName2(), 1, s->JpnFontNo)) {
        *s = saved;
        return -1;
    }
    if (s->Escape29 != 0) {
        o.W16(0x6026);
        o.W16(29);
        o.W16(2);
        o.W16(0);
        s->Escape29 = 0;
    }
    o.W16(0x5208);
    for (int i = 0; i < 4; ++i) o.W16(static_cast<uint16_t>(kUp[d][i]));
    if (p != s->TextPath) {
        o.W16(0x5222);
        o.W16(static_cast<unsigned>(p));
        s->TextPath = p;
    }
    if (h != s->CharHeight) {
        o.W16(0x51E2);
        o.W16(static_cast<unsigned>(h));
        s->CharHeight = h;
    }
    const int e = text->GetStrScal();
    if (e != s->CharScale) {
        o.W16(0x5184);
        o.W16(static_cast<unsigned>(e / 100));
        // The percentage is split into a whole part and 1/65536 steps: 150 gives 1 and 32768.
        o.W16(static_cast<unsigned>((e % 100) * 65536 / 100));
        s->CharScale = e;
    }
    int whole = 0, fraction = 0;
    // Both values are doubled, which leaves the ratio unchanged: a space of 5 at font size 20 is a
    // quarter of the height, whole 0 and fraction 16384.
    SpacingCode(2 * text->GetSpace(), h, &whole, &fraction);
    if (whole != s->SpaceInt || fraction != s->SpaceFrac) {
        o.W16(0x51A4);
        o.W16(static_cast<uint16_t>(whole));
        o.W16(static_cast<uint16_t>(fraction));
        s->SpaceInt = whole;
        s->SpaceFrac = fraction;
    }
    const int colour = OvdCodeFromColor(text->GetForColor());
    if (colour != s->TextColor) {
        o.W16(0x51C2);
        o.B(static_cast<unsigned>(colour));
        o.B(0);
        s->TextColor = colour;
    }
    unsigned style = kStyleCodes[text->GetStyle() & 7];
    if ((text->GetStyle() & 7) >= 4 && GetUlineMode() == 1) style |= 0x800;
    o.W16(0x5482);
    o.W16(style);

    std::vector<unsigned char> params;
    const unsigned char* textBytes = reinterpret_cast<const unsigned char*>(static_cast<const char*>(str));
    const int length = str.GetLength();
    if (!box) {
        o.W16(0x5266);
        o.W16(0);
        o.B(static_cast<unsigned>(a));
        o.B(p <= 1 ? 1 : 2);
        o.W16(0);
        if (a != 0) {
            const int W = 2 * w;
            CPoint f1, f2;
            // The frame extends W along the path and h across it. Which corner is the start
            // changes with the path, and ReadString undoes this by the same cases.
            switch (p) {
            case 0: f1 = start, f2 = CPoint(start.x + W, start.y + h); break;
            case 1: f1 = CPoint(start.x - W, start.y - h), f2 = start; break;
            case 2: f1 = CPoint(start.x, start.y - W), f2 = CPoint(start.x + h, start.y); break;
            default: f1 = CPoint(start.x - h, start.y), f2 = CPoint(start.x, start.y + W); break;
            }
            o.W16(0x528A);
            o.W16(0);
            o.Pt(f1);
            o.Pt(f2);
        }
        int X = moved.x, Y = -moved.y;
        // Moves from the item's start to the reference point of the file, by direction and path.
        // With font size 20 and y 50, case 0 gives -100 - 40 = -140. Terms with n step over the
        // characters of the text. ReadString turns this back, so the two switches belong together.
        switch (d * 4 + p) {
        case 0: Y -= h; break;
        case 1: X -= half * (n - 1), Y -= h; break;
        case 2: Y -= h; break;
        case 3: Y -= h * n; break;
        case 4: X += half * n; break;
        case 5: Y += h; break;
        case 6: X += half, Y += h * (n - 1); break;
        case 7: X += half; break;
        case 8: X += h * n, Y -= half; break;
        case 9: X += h, Y -= half; break;
        case 10: X += h; break;
        case 11: X += h, Y -= half * n; break;
        case 12: break;
        case 13: X -= h * (n - 1); break;
        case 14: Y += half * (n - 1); break;
        default: X -= h; break;
        }
        Push16(params, static_cast<uint16_t>(X));
        Push16(params, static_cast<uint16_t>(Y));
        Push16(params, 1);
        Push16(params, static_cast<unsigned>(length));
        params.insert(params.end(), textBytes, textBytes + length);
        // The parameters are padded to an even size, but the length stored before the text does
        // not count the pad byte.
        if (length % 2 != 0) params.push_back(0);
        if (!Fits(params)) {
            *s = saved;  // a text left out wrote nothing that counts
            return -1;
        }
        Element(o, 0x4080, params);
    } else {
        const uint16_t vertical = text->IsVertical() ? 1 : 0;
        const uint16_t option = text->GetOutoptionFlag() & 1;
        // The state keeps the margins in the order 0, 3, 2, 1, and ReadString loads them back in
        // the same order. The element itself holds them as 0, 1, 2, 3.
        const uint16_t margin[4] = {static_cast<uint16_t>(text->GetMargin(0)), static_cast<uint16_t>(text->GetMargin(3)),
                                    static_cast<uint16_t>(text->GetMargin(2)), static_cast<uint16_t>(text->GetMargin(1))};
        // The file holds the distance from line to line, so the font size is added to the line
        // space here and taken off again in ReadString.
        const uint16_t pitch = static_cast<uint16_t>(text->GetLineSpace() + text->GetFontSize());
        const uint8_t arrange = text->GetLineArrangement() <= 1 ? text->GetLineArrangement() : 2;
        // The layout is one element, so a change in any one value writes them all again.
        if (vertical != s->Vertical || option != s->OutOption || !std::equal(margin, margin + 4, s->Margin) ||
            pitch != s->LinePitch || arrange != s->LineArrange) {
            o.W16(0x5518);
            o.W16(vertical);
            o.W16(option);
            for (int side = 0; side < 4; ++side) o.W16(static_cast<unsigned>(text->GetMargin(side) * 2));
            o.W16(static_cast<unsigned>(pitch * 2));
            o.W16(arrange);
            o.Zero(8);
            s->Vertical = vertical;
            s->OutOption = option;
            std::copy(margin, margin + 4, s->Margin);
            s->LinePitch = pitch;
            s->LineArrange = arrange;
        }
        const CPoint low(std::min(start.x, end.x), std::min(start.y, end.y));
        PushPoint(params, low);
        // Height comes before width, and both count the end points: x from 10 to 50 is 20 to 100
        // in file units, so the width is 81.
        Push16(params, static_cast<unsigned>(std::abs(end.y - start.y) + 1));
        Push16(params, static_cast<unsigned>(std::abs(end.x - start.x) + 1));
        params.insert(params.end(), 4, 0);
        Push16(params, 1);
        Push16(params, static_cast<unsigned>(length));
        Push16(params, 0);
        params.insert(params.end(), textBytes, textBytes + length);
        if (length % 2 != 0) params.push_back(0);
        if (!Fits(params)) {
            *s = saved;  // a text left out wrote nothing that counts
            return -1;
        }
        Element(o, 0x4280, params);
    }
    *written = o.n;
    return 0;
}

// --- reading ---------------------------------------------------------------------------------

namespace {

struct TextRun {
    int h = 0;           // working height, file units
    int e = 100;         // expansion
    int d = 0, p = 0;    // direction and path
    int s = 0;           // spacing ratio of this run (1/10000 of the height)
    // Tells whether this run brought its own spacing. Outside the qov5 case, spacing from earlier
    // texts is not used for the position.
    bool spacing = false;
    int X = 0, Y = 0;    // reference point, file coordinates
    bool aligned = false;
    CPoint frameA, frameB;
};

// Tries the exact vectors of kUp first. Other vectors are accepted if the base is 1000 long along
// an axis; they give the direction and a slant. Anything else leaves text, run and state
// unchanged.
void TakeOrientation(COvdItemStr* text, OvdAttrState* state, const Elem& e, TextRun& run) {
    const int ux = e.S(2), uy = e.S(4), bx = e.S(6), by = e.S(8);
    for (int d = 0; d < 4; ++d)
        if (ux == kUp[d][0] && uy == kUp[d][1] && bx == kUp[d][2] && by == kUp[d][3]) {
            run.d = d;
            text->SetMjhouko(static_cast<unsigned char>(d));
            text->SetUprad(90);
            state->TextDirection = d;
            return;
        }
    long long t = 0;
    bool known = true;
    int direction = run.d;
    // The quotient in 1/65536, worked out with one decimal digit more for rounding. A zero divisor
    // gives 0, which ends as an upright 90.
    auto ratio = [](long long num, long long den) { return den == 0 ? 0LL : ((num * 65536 * 10) / den + 5) / 10; };
    if (bx == 1000 && by == 0) direction = 0, t = ux == 0 ? 0 : ratio(uy, ux);
    else if (bx == 0 && by == 1000) direction = 2, t = uy == 0 ? 0 : ratio(-ux, uy);
    else if (bx == -1000 && by == 0) direction = 1, t = ux == 0 ? 0 : ratio(uy, ux);
    else if (bx == 0 && by == -1000) direction = 3, t = uy == 0 ? 0 : ratio(ux, -uy);
    else known = false;
    if (!known) return;
    // The limits are the tangents of 45, 60 and 75 degrees in 1/65536, and the slant is rounded up
    // to the next of these. Up (300,1000) on base (1000,0) gives 218453 and so 75. A slant the
    // other way is negative and becomes 90.
    const int slant = t > 0 && t <= 65536 ? 45 : t > 0 && t <= 113512 ? 60 : t > 0 && t <= 244584 ? 75 : 90;
    run.d = direction;
    text->SetMjhouko(static_cast<unsigned char>(direction));
    text->SetUprad(static_cast<unsigned short>(slant));
    state->TextDirection = direction;
}

// The reverse of kStyleCodes, with 0 for a code not found there. Meeting a code with 0x800 also
// switches the underline mode of the whole manager, which WriteOvdString consults later.
int StyleNumber(unsigned code, CManageOvdItm& m) {
    for (int i = 0; i < 8; ++i) {
        if (kStyleCodes[i] == code) return i;
        if (i >= 4 && (kStyleCodes[i] | 0x800) == code) {
            m.SetUlineMode(1);
            return i;
        }
    }
    return 0;
}

}  // namespace

// Loads the text from the state, lets the run overwrite it up to the text or text box element, and
// then works out faces and position. The position has to wait, since it needs the final height,
// expansion, spacing and path.
int CManageOvdItm::ReadString(unsigned char* element, int* consumed, COvdItem* object, OvdFontList& fonts,
                              OvdAttrState* state, void* /*converter*/) {
    auto* text = dynamic_cast<COvdItemStr*>(object);
    if (text == nullptr) return -1;
    const bool qov5 = GetQov5Flg() != 0;
    text->SetStyle(static_cast<unsigned short>(state->TextStyle));
    text->SetMjhouko(static_cast<unsigned char>(state->TextDirection));
    text->SetFontSize(static_cast<unsigned short>(state->CharHeight));
    text->SetForColor(state->TextColor);
    text->SetSpace(state->CharSpace);
    text->SetStrScal(static_cast<short>(state->CharScale));
    text->SetAlignment(static_cast<unsigned char>(state->Alignment));
    text->SetVertical(state->Vertical);
    text->SetMargin(0, state->Margin[0]);
    text->SetMargin(3, state->Margin[1]);
    text->SetMargin(2, state->Margin[2]);
    text->SetMargin(1, state->Margin[3]);
    text->SetLineSpace(state->LinePitch);
    text->SetLineArrangement(state->LineArrange);
    text->SetTextBox(0);
    text->SetOutoptionFlag(state->OutOption);
    text->SetFontName(FontAt(fonts, state->AnkFontNo));
    text->SetFontName2(FontAt(fonts, state->JpnFontNo));
    TextRun run;
    // The reader takes CharHeight in the state as the font size itself and doubles it here.
    // WriteOvdString keeps the doubled height in the same field.
    run.h = 2 * text->GetFontSize();
    if (m_ovdType == 1) {
        unsigned short v = 0;
        GetQov5StringDpi(static_cast<unsigned short>(run.h), &v, 1);
        run.h = v;
    }
    run.p = state->TextPath & 3;
    text->SetOrientation(static_cast<unsigned char>(run.p));
    run.d = text->GetMjhouko() & 3;
    run.e = state->CharScale;
    bool isBox = false, refused = false;
    // The number of two-byte cells. It is set only where the text is converted; otherwise it stays
    // 0.
    int n = 0;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& e) -> int {
        switch (e.code) {
        case kFontIndex:
            text->SetFontName2(FontAt(fonts, e.W(2)));
            state->JpnFontNo = e.W(2);
            return 0;
        case kFontSelect:
            if (e.B(2) == 2) {
                text->SetFontName(FontAt(fonts, e.W(6)));
                state->AnkFontNo = e.W(6);
            } else {
                text->SetFontName2(FontAt(fonts, e.W(6)));
                state->JpnFontNo = e.W(6);
            }
            return 0;
        case kOrientation: TakeOrientation(text, state, e, run); return 0;
        case kTextPath:
            run.p = e.B(3) & 3;
            text->SetOrientation(static_cast<unsigned char>(run.p));
            state->TextPath = run.p;
            return 0;
        case kCharHeight:
            run.h = e.W(2);
            // The font size may be converted first, while run.h keeps the file's own height for
            // the position. The state is not updated, so the next text starts from its old height
            // again.
            text->SetFontSize(static_cast<unsigned short>((qov5 ? GetQov5StringSize(e.W(2)) : e.W(2)) / 2));
            return 0;
        case kExpansion:
            // Rounding the fraction up makes good what the writer cut off: 33 percent is stored as
            // 21626 and comes back as 33.
            run.e = (e.W(2) * 100 + (e.W(4) * 100 + 65535) / 65536) & 0xFF;
            text->SetStrScal(static_cast<short>(run.e));
            return 0;
        case kSpacing: {
            // Rebuilds the ratio in 1/10000 of the height: a fraction of 16384 gives 2500.
            // SpaceInt times 10000 plus SpaceFrac adds up to s again, which the position relies on
            // below.
            const int s = e.S(2) * 10000 + (e.W(4) * 10000 + 32768) / 65536;
            int i = s / 100000;
            if (s < 0) i -= 1;
            state->SpaceInt = i;
            state->SpaceFrac = s - 10000 * i;
            run.s = s;
            run.spacing = true;
            // Halved because run.h is twice the item's units: 2500 at height 40 gives 1250 * 40 /
            // 10000 = 5. The height is the one known so far, so its element has to come before the
            // spacing.
            const long long q = (s + i) / 2, h = static_cast<uint16_t>(run.h);
            text->SetSpace(static_cast<int>(q > 0 ? (q * h + 5000) / 10000 : (q * h - 5000) / 10000));
            return 0;
        }
        case kTextColour: text->SetForColor(ColourOf(state, e.B(2))); return 0;
        case kStyle: text->SetStyle(static_cast<unsigned short>(StyleNumber(e.W(2), *this))); return 0;
        case kAlignment: text->SetAlignment(static_cast<unsigned char>(e.B(4))); return 0;
        case kAlignFrame: {
            run.aligned = true;
            run.frameA = CPoint(e.S(4) / 2, -e.S(6) / 2);
            run.frameB = CPoint(e.S(8) / 2, -e.S(10) / 2);
            // Right for a horizontal path. For paths 2 and 3 the width is set again from the y
            // distance once the frame is used.
            text->SetAlignRectWidth(run.frameB.x - run.frameA.x);
            return 0;
        }
        case kTextBoxLayout:
            text->SetVertical(e.B(3) == 1);
            text->SetOutoptionFlag(e.W(4) & 1);
            text->SetMargin(0, e.W(6) / 2u);
            text->SetMargin(3, e.W(12) / 2u);
            text->SetMargin(2, e.W(10) / 2u);
            text->SetMargin(1, e.W(8) / 2u);
            text->SetLineSpace(e.W(14) / 2u);
            text->SetLineArrangement(static_cast<unsigned char>(e.W(16) <= 1 ? e.W(16) : 2));
            return 0;
        case kText: {
            // The indexes below are those of an element with a separate length word. Without that
            // word everything lies two bytes earlier.
            const int t = e.Params() == 4 ? 0 : -2;
            run.X = e.S(static_cast<size_t>(t + 4));
            run.Y = e.S(static_cast<size_t>(t + 6));
            const size_t c = e.W(static_cast<size_t>(t + 10));
            const size_t at = static_cast<size_t>(t + 12);
            // The text is at most what the element holds.
            const size_t have = e.len > at ? std::min(c, e.len - at) : 0;
            std::vector<unsigned char> bytes(e.p + std::min(at, e.len), e.p + std::min(at, e.len) + have);
            if (!qov5) {
                // Cutting at the first zero byte also drops the pad byte of an odd length.
                const size_t z = static_cast<size_t>(std::find(bytes.begin(), bytes.end(), 0) - bytes.begin());
                text->SetString(CString(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(z)));
                return 1;
            }
            size_t k = 0;
            // Passes over leading 0x28 bytes singly and 0x30 bytes with the one that follows. A
            // 0x29 here refuses the whole text; the message and the -1 come after the walk.
            while (k < bytes.size()) {
                if (bytes[k] == 0x28) ++k;
                else if (bytes[k] == 0x30) k += 2;
                else if (bytes[k] == 0x29) {
                    refused = true;
                    return 1;
                } else break;
            }
            // A 0x30 at the very end takes k past the data, and the second limit then gives 0
            // bytes to convert.
            const size_t convert = std::min(c >= 1 ? c - 1 : 0, bytes.size() > k ? bytes.size() - k : 0);
            std::vector<unsigned char> out(2 * convert + 2, 0);
            bool substituted = false;
            const size_t got = CurrentWkcConverter().toSjis(bytes.data() + k, convert, out.data(), out.size(),
                                                            &substituted, GetIconvMode());
            // The flag keeps a file with many such texts from showing the message for each one.
            if (substituted && m_syukutai == 0) {
                frMessageBox(174);
                m_syukutai = 1;
            }
            const size_t z = static_cast<size_t>(std::find(out.begin(), out.begin() + static_cast<long>(got), 0) - out.begin());
            text->SetString(CString(reinterpret_cast<const char*>(out.data()), static_cast<int>(z)));
            text->SetStyle(0);
            n = static_cast<int>(got / 2);
            return 1;
        }
        case kTextBox: {
            isBox = true;
            const int t = e.Params() == 4 ? 0 : -2;
            const int x = e.S(static_cast<size_t>(t + 4)), y = -e.S(static_cast<size_t>(t + 6));
            const int height = e.W(static_cast<size_t>(t + 8)), width = e.W(static_cast<size_t>(t + 10));
            // The stored sizes include both end points, hence the -1: x 20 and width 81 end at
            // 100, which is 50 in item units.
            CPoint s(x / 2, y / 2), f((x + width - 1) / 2, (y + height - 1) / 2);
            text->SetItmStrPos(s);
            text->SetItmEndPos(f);
            const size_t c = e.W(static_cast<size_t>(t + 18));
            const size_t at = static_cast<size_t>(t + 22);
            const size_t have = e.len > at ? std::min(c, e.len - at) : 0;
            const char* from = reinterpret_cast<const char*>(e.p + std::min(at, e.len));
            text->SetString(CString(from, static_cast<int>(strnlen(from, have))));
            text->SetTextBox(1);
            return 1;
        }
        default: return 0;
        }
    });
    if (r != 0) return r;
    if (refused) {
        if (m_ankString == 0) {
            frMessageBox(173);
            m_ankString = 1;
        }
        return -1;
    }
    // Faces by the characters the text holds.
    const CString str = text->GetString();
    const int c = GetFontMng()->GetStringCompse(str, nullptr, nullptr);
    if (c == COMPSE_SINGLE && GetFontMng()->GetStringCompse2(str) == COMPSE_SINGLE)
        text->SetFontName2(CString(MyLoadString(397)));
    if (c == COMPSE_DOUBLE) text->SetFontName(text->GetFontName2());
    if (isBox) {
        const unsigned space = text->GetLineSpace();
        // Until here the line space holds the stored line distance. The values are unsigned, so a
        // distance smaller than the font size is set to 0 instead of wrapping round.
        text->SetLineSpace(space >= text->GetFontSize() ? space - text->GetFontSize() : 0);
        return 0;
    }
    int d = run.d, p = run.p;
    if (qov5) {
        static const int P[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 1, 0}, {3, 2, 0, 1}};
        // Here the stored path is relative to the direction; the table turns it into the item's
        // own path, as direction 1 with path 0 gives 1.
        p = P[d][p];
        text->SetOrientation(static_cast<unsigned char>(p));
    }
    long long h = run.h, W = (h * run.e + 50) / 100;
    long long ratio = qov5 ? state->SpaceInt * 10000LL + state->SpaceFrac + state->SpaceInt : (run.spacing ? run.s : 0);
    // A zero width leaves no ratio to scale: the pitch is then the cell.
    if ((p == 0 || p == 1) && W != 0) ratio = h * ratio / W;
    long long Pw = W + (W * ratio + 5000) / 10000, Ph = h + (h * ratio + 5000) / 10000;
    // Directions 2 and 3 lie a quarter turn round, so width and height change roles together with
    // their pitches.
    if (d == 2 || d == 3) std::swap(W, h), std::swap(Pw, Ph);
    long long X = run.X, Y = run.Y;
    const long long k = n - 1;
    // The way back from the reference point to the item's start, still in file units with y
    // upwards. In case 0 a Y of -140 with height 40 becomes -100, which is y 50 in the item.
    switch (d * 4 + p) {
    case 0: Y += h; break;
    case 1: X += W + Pw * k; break;
    case 2: break;
    case 3: X += W, Y += h + Ph * k; break;
    case 4: X -= W + Pw * k; break;
    case 5: Y -= h; break;
    case 6: X -= W, Y -= h + Ph * k; break;
    case 7: break;
    case 8: X -= W + Pw * k, Y += h; break;
    case 9: break;
    case 10: X -= W; break;
    case 11: Y += h + Ph * k; break;
    case 12: break;
    case 13: X += W + Pw * k, Y -= h; break;
    case 14: Y -= h + Ph * k; break;
    default: X += W; break;
    }
    // Must come before the 16-bit casts below, where a negative coordinate would turn into a large
    // positive one.
    if (X < 0) X = 0;
    if (Y > 0) Y = 0;
    CPoint start(static_cast<uint16_t>(X / 2), static_cast<uint16_t>(-Y / 2));
    // An alignment frame replaces the computed start. Each path takes the corner that
    // WriteOvdString used as the start when it built the frame.
    if (text->GetAlignment() != 0 && run.aligned) {
        const CPoint A = run.frameA, B = run.frameB;
        switch (p) {
        case 1: start = B; break;
        case 2: start = CPoint(A.x, B.y), text->SetAlignRectWidth(B.y - A.y); break;
        case 3: start = CPoint(B.x, A.y), text->SetAlignRectWidth(B.y - A.y); break;
        default: start = A, text->SetAlignRectWidth(B.x - A.x); break;
        }
    }
    text->SetItmStrPos(start);
    text->SetItmEndPos(start);
    // The direction is kept when it equals the path, or for direction 0 with path 3 in types other
    // than 0. Otherwise the path becomes the direction, and m_convStrFlag records that a text was
    // changed.
    const bool keep = d == p || (d == 0 && p == 3 && m_ovdType != 0);
    if (!keep) {
        text->SetMjhouko(static_cast<unsigned char>(p));
        m_convStrFlag = 1;
        if (d == 0 && p == 3 && m_ovdType == 0) m_convStrFlag2 = 1;
    }
    return 0;
}
