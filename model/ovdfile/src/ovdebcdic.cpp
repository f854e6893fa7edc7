// Element readers and writers of the printer overlay family (UNIX, Lorv and
// Mern types): texts in the WKC code, the one-bit raster images of the UNIX
// type, and the patterns drawn with lattice lines.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "cmnmessage.h"
#include "cmnqov.h"
#include "fontmng.h"
#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdimage.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "ovdwalk.h"

using namespace ovdfile;

namespace {

// Each row holds the up vector and then the base vector, x before y, with y pointing up: 0 is
// upright, 1 upside down, 2 a quarter turn counterclockwise and 3 a quarter turn clockwise. The
// writer sends these same rows, so writing and reading share one table.
constexpr int kUp[4][4] = {{0, 1, 1, 0}, {0, -1, -1, 0}, {-1, 0, 0, 1}, {1, 0, 0, -1}};

// The text direction (0 to 3) an orientation element gives by its up and
// base vectors; -1 for vectors of no direction.
int DirectionOf(const Elem& el) {
    // The match is exact: (0, 2) with (2, 0) points the same way as row 0 but still gives -1, and
    // the readers then keep the direction they had.
    for (int k = 0; k < 4; ++k)
        if (el.S(2) == kUp[k][0] && el.S(4) == kUp[k][1] && el.S(6) == kUp[k][2] && el.S(8) == kUp[k][3]) return k;
    return -1;
}

// Path written for a direction and the object's path, and its inverse.
constexpr int kPathOut[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 0, 1}, {2, 3, 1, 0}};
// Row by row the inverse of kPathOut, so the two must change together: for direction 2, path 0 is
// written as 3, and kPathIn[2][3] is 0 again.
constexpr int kPathIn[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 1, 0}, {3, 2, 0, 1}};

// Gives the spacing as a share of the character height, split into a signed whole part and a
// fraction of 65536 that is not negative. Space 30 at height 60 gives 0 and 32768; space -30 gives
// -1 and 32768, which is -1 + 0.5.
void SpacingCode(long long space2, long long height, int* whole, int* fraction) {
    *whole = *fraction = 0;
    if (space2 == 0 || height == 0) return;
    long long r = static_cast<long long>(static_cast<double>(space2) * 10000.0 / static_cast<double>(height));
    // A negative exact multiple is moved up by one, so that the rounding down below applies to it
    // too: -10000 becomes -9999 and leaves as whole -1 with fraction 6.
    if (r < 0 && r % 10000 == 0) r += 1;
    long long i = r / 10000;
    if (r < 0 && r % 10000 != 0) i -= 1;
    *whole = static_cast<int>(i);
    *fraction = static_cast<int>((r - 10000 * i) * 65536 / 10000);
}

// Font numbers start at 1. A number outside the list falls back to the first font, and an empty
// list gives an empty name.
CString FontAt(CManageOvdItm::OvdFontList& fonts, int number) {
    if (fonts.IsEmpty()) return CString();
    POSITION pos = number >= 1 && number <= fonts.GetCount() ? fonts.FindIndex(number - 1) : fonts.GetHeadPosition();
    return *fonts.GetAt(pos);
}

}  // namespace

// --- texts -----------------------------------------------------------------------------------

int CManageOvdItm::WriteOvdString25(COvdItem& object, unsigned char* out, int* written, OvdAttrState* s,
                                    OvdFontList& /*fonts*/, void* /*converter*/) {
    *written = 0;
    // A text that is left out also returns 0; what tells the caller is *written, which stays 0
    // until the whole text element is out.
    auto* text = dynamic_cast<COvdItemStr*>(&object);
    if (text == nullptr) return 0;
    // For type 1 most elements are left out when the state already holds their value; for the
    // other types they are written with every text.
    const bool unix = m_ovdType == 1;
    const int d = text->GetMjhouko() & 3, p = text->GetOrientation() & 3;
    // From the model's 1/720 inch to the file's 1/1440.
    const CPoint start(text->GetItmStrPos().x * 2, text->GetItmStrPos().y * 2);
    const int e = text->GetStrScal();
    const CString str = text->GetString();
    unsigned short count = 0, bytes = 0;
    GetFontMng()->GetStringCompse(str, &count, &bytes);
    const int n = count;
    const bool j = text->GetFontName2() == CString(MyLoadString(556));

    // The text first: a text whose converted form starts with a single-byte
    // character cannot be read back, and is left out.
    const unsigned char* from = reinterpret_cast<const unsigned char*>(static_cast<const char*>(str));
    std::vector<unsigned char> converted(2 * static_cast<size_t>(str.GetLength()) + 8, 0);
    bool substituted = false;
    const size_t k = CurrentWkcConverter().fromSjis(from, static_cast<size_t>(str.GetLength()), converted.data(),
                                                    converted.size(), &substituted, GetIconvMode());
    // Nothing has touched the state yet, so leaving here needs no restoring.
    if (k == 0 || converted[0] == 0x29) return 0;

    // Kept for the exit further down: if the text proves too long, the elements written so far are
    // dropped, and a state that still counted them as written would make later texts leave them
    // out.
    const OvdAttrState saved = *s;
    Out o{out};
    if (unix) {
        const int font = j ? 3 : 1;
        if (font != s->JpnFontNo) {
            // The low five bits of a header word are the length of the parameters: 0x5142 is
            // kFontIndex with 2 bytes.
            o.W16(0x5142);
            o.W16(static_cast<unsigned>(font));
            s->JpnFontNo = font;
        }
    }
    if (!unix || s->Escape29 != 0) {
        o.W16(0x6026);
        o.W16(29);
        o.W16(2);
        o.W16(0);
        s->Escape29 = 0;
    }
    // Written for type 1 as well, whatever the direction of the text before.
    o.W16(0x5208);
    for (int i = 0; i < 4; ++i) o.W16(static_cast<uint16_t>(kUp[d][i]));
    const int path = kPathOut[d][p];
    if (!unix || path != s->TextPath) {
        o.W16(0x5222);
        o.W16(static_cast<unsigned>(path));
        s->TextPath = path;
    }
    unsigned short value = 0;
    const unsigned short doubled = static_cast<unsigned short>(2 * text->GetFontSize());
    if (unix)
        GetQov5StringDpi(doubled, &value, m_ovdType);
    else
        GetQov2StringDpi(doubled, &value, m_ovdType);
    const int h = value;
    if (!unix || h != s->CharHeight) {
        o.W16(0x51E2);
        o.W16(static_cast<unsigned>(h));
        s->CharHeight = h;
    }
    if (!unix || e != s->CharScale) {
        // The percentage as a whole part and a fraction of 65536: 150 gives 1 and 32768.
        o.W16(0x5184);
        o.W16(static_cast<unsigned>(e / 100));
        o.W16(static_cast<unsigned>((e % 100) * 65536 / 100));
        s->CharScale = e;
    }
    int whole = 0, fraction = 0;
    SpacingCode(2LL * text->GetSpace(), h, &whole, &fraction);
    if (!unix || whole != s->SpaceInt || fraction != s->SpaceFrac) {
        o.W16(0x51A4);
        o.W16(static_cast<uint16_t>(whole));
        o.W16(static_cast<uint16_t>(fraction));
        s->SpaceInt = whole;
        s->SpaceFrac = fraction;
    }
    const int colour = OvdCodeFromColor(text->GetForColor());
    if (!unix || colour != s->TextColor) {
        o.W16(0x51C2);
        o.B(static_cast<unsigned>(colour));
        o.B(0);
        s->TextColor = colour;
    }
    // The character cell and pitches of the printer family.
    const long long r = h == 0 ? 0 : static_cast<long long>(static_cast<double>(2LL * text->GetSpace()) * 10000.0 / h);
    // Wc and Hc are the cell, Pw and Ph the step from one character to the next. At height 60 and
    // scale 100 the cell is 60 by 60 for type 1 and 90 by 90 for type 2.
    long long Wc = 0, Hc = 0;
    if (unix) Wc = static_cast<long long>(h) * e / 100, Hc = h;
    else if (m_ovdType == 2) Wc = static_cast<long long>(h * e * 1.5 / 100), Hc = static_cast<long long>(h * 1.5);
    else Hc = static_cast<long long>(h) * 15 / 10, Wc = e / 100 * Hc;
    // The step is the cell plus the spacing, rounded: height 60 with r 5000 adds 30.
    long long Pw = Wc + (h * r + 5000) / 10000, Ph = Hc + (h * r + 5000) / 10000;
    // In directions 2 and 3 the characters lie on their side, so width and height change places.
    if (d == 2 || d == 3) std::swap(Wc, Hc), std::swap(Pw, Ph);
    // Y is negated because the file's y axis points up.
    long long X = start.x, Y = -start.y;
    const long long m = n - 1;
    // Moves the start from the model's corner to the file's reference point, by direction and
    // path. With Hc 90 a start at Y -200 goes to -290 in case 0. m counts the steps between
    // characters, so a single character adds none. ReadString2 makes the opposite move in each
    // case; a change here needs the same change there.
    switch (d * 4 + p) {
    case 0: Y -= Hc; break;
    case 1: X -= Pw * m + Wc; break;
    case 2: break;
    case 3: X -= Wc, Y -= Hc + m * Ph; break;
    case 4: X += Wc + Pw * m; break;
    case 5: Y += Hc; break;
    case 6: X += Wc, Y += Hc + m * Ph; break;
    case 7: break;
    case 8: X += Wc + Pw * m, Y -= Hc; break;
    case 9: break;
    case 10: X += Wc; break;
    case 11: Y -= Hc + m * Ph; break;
    case 12: break;
    case 13: X -= Pw * m + Wc, Y += Hc; break;
    case 14: Y += Hc + m * Ph; break;
    default: X -= Wc; break;
    }
    std::vector<unsigned char> params;
    auto push16 = [&](long long v) {
        params.push_back(static_cast<unsigned char>(static_cast<uint16_t>(v) >> 8));
        params.push_back(static_cast<unsigned char>(v));
    };
    push16(X);
    push16(Y);
    push16(1);
    push16(0);  // count, set below
    const size_t textStart = params.size();
    params.push_back(0x28);
    if (!unix) {
        params.insert(params.end(), {0x30, 0xE1, 0x30, 0xB5});
        if (j) params.insert(params.end(), {0x30, 0xF7});
    }
    params.insert(params.end(), converted.begin(), converted.begin() + static_cast<long>(k));
    if (!unix) {
        if (j) params.insert(params.end(), {0x30, 0xF8});
        params.push_back(0x29);
    }
    // Counts the lead and trail bytes with the text, but not the 0 that type 1 adds next. For 4
    // converted bytes it is 5 for type 1 and 10 for the others, or 14 with the F7 and F8 pairs;
    // the readers subtract the same amounts.
    const size_t c = params.size() - textStart;
    if (unix) params.push_back(0);
    // One partition holds the whole text, or the text cannot be written.
    if (params.size() > 0x7FFF) {
        *s = saved;
        // *written is still 0, so the bytes already put into out do not count.
        return 0;
    }
    params[6] = static_cast<unsigned char>(c >> 8);
    params[7] = static_cast<unsigned char>(c);
    // The length bits hold at most 30; 31 in them, as in 0x409F, says that the length follows in a
    // word of its own.
    if (params.size() < 31) {
        o.W16(0x4080 | static_cast<unsigned>(params.size()));
    } else {
        o.W16(0x409F);
        o.W16(static_cast<unsigned>(params.size()));
    }
    for (unsigned char b : params) o.B(b);
    *written = o.n;
    return 0;
}

namespace {

// The bytes of the text element behind the text count (t is the offset that
// makes the long form's offsets hold).
std::vector<unsigned char> TextBytes(const Elem& e, size_t* count) {
    const long t = e.Params() == 4 ? 0 : -2;
    *count = e.W(static_cast<size_t>(t + 10));
    // *count stays the number the element declares, while the bytes returned stop at the element's
    // end. The two can differ, so callers compare them before indexing by the count.
    const size_t at = static_cast<size_t>(t + 12);
    const size_t have = e.len > at ? std::min(*count, e.len - at) : 0;
    const unsigned char* p = e.p + std::min(at, e.len);
    return std::vector<unsigned char>(p, p + have);
}

}  // namespace

int CManageOvdItm::ReadString2(unsigned char* element, int* consumed, COvdItem* object, OvdFontList& fonts,
                               OvdAttrState* state, void* /*converter*/) {
    // The attributes come first from the state and are then overridden by the elements before the
    // text. The position can be worked out only after the walk, when direction, path, size and
    // spacing are all known.
    auto* text = dynamic_cast<COvdItemStr*>(object);
    if (text == nullptr) return -1;
    text->SetStyle(0);
    text->SetMjhouko(static_cast<unsigned char>(state->TextDirection));
    text->SetFontSize(static_cast<unsigned short>(state->CharHeight));
    text->SetForColor(state->TextColor);
    text->SetSpace(state->CharSpace);
    text->SetStrScal(static_cast<short>(state->CharScale));
    text->SetAlignment(static_cast<unsigned char>(state->Alignment));
    text->SetTextBox(0);
    const CString first(MyLoadString(m_ovdType == 0 ? 397 : 555));
    // Applied when the text carries the pair 30 F7; a font index element met before the text
    // replaces it.
    CString marker(MyLoadString(m_ovdType == 0 ? 398 : 556));
    text->SetFontName(first);
    text->SetFontName2(first);
    long long h = 2 * text->GetFontSize();
    int p = state->TextPath & 3, d = text->GetMjhouko() & 3, e = state->CharScale;
    long long s = 0;
    int X = 0, Y = 0;
    bool refused = false;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& el) -> int {
        switch (el.code) {
        case kFontIndex:
            marker = FontAt(fonts, el.W(2));
            text->SetFontName2(marker);
            state->JpnFontNo = el.W(2);
            return 0;
        case kOrientation:
            if (const int k = DirectionOf(el); k >= 0) {
                d = k;
                text->SetMjhouko(static_cast<unsigned char>(k));
                text->SetUprad(90);
                state->TextDirection = k;
            }
            return 0;
        case kTextPath:
            // The mask keeps the path within the rows of kPathIn.
            p = el.B(3) & 3;
            state->TextPath = p;
            return 0;
        case kCharHeight:
            h = el.W(2);
            // The size is halved to the model's unit, rounding up; h keeps the raw file value for
            // the geometry after the walk.
            text->SetFontSize(static_cast<unsigned short>((GetQov2StringSize(el.W(2)) + 1) / 2));
            return 0;
        case kExpansion:
            // Rounding the fraction up undoes the writer's truncation: 33 percent is written as
            // 21626, which reads back as 33.
            e = (el.W(2) * 100 + (el.W(4) * 100 + 65535) / 65536) & 0xFF;
            text->SetStrScal(static_cast<short>(e));
            return 0;
        case kSpacing: {
            // Back to ten-thousandths of the height: -1 and 32768 give -5000.
            s = el.S(2) * 10000LL + (el.W(4) * 10000LL + 32768) / 65536;
            // The step of one below zero balances the halving: -5000 becomes -5001 and then -2500.
            // At h2 60 that gives a space of -15, as +5000 gives 15. The height used is the one
            // known so far, so a height element must come before the spacing.
            long long i = s / 100000;
            if (s < 0) i -= 1;
            unsigned short h2 = 0;
            GetQov2StringDpi(static_cast<unsigned short>(h), &h2, m_ovdType);
            const long long q = (s + i) / 2;
            text->SetSpace(static_cast<int>(q > 0 ? (q * h2 + 5000) / 10000 : (q * h2 - 5000) / 10000));
            return 0;
        }
        case kTextColour: text->SetForColor(ColourOf(state, el.B(2))); return 0;
        case kText: {
            const long t = el.Params() == 4 ? 0 : -2;
            X = el.S(static_cast<size_t>(t + 4));
            Y = el.S(static_cast<size_t>(t + 6));
            size_t c = 0;
            const std::vector<unsigned char> bytes = TextBytes(el, &c);
            size_t k = 0;
            bool markerPair = false;
            // Skips the codes in front of the text: 28 alone, 30 with the byte behind it. A lone
            // 30 at the very end takes k one past the bytes, which is why k is limited before each
            // use below. 29 in front refuses the text, and the writer leaves such texts out.
            while (k < bytes.size()) {
                if (bytes[k] == 0x28) ++k;
                else if (bytes[k] == 0x30) {
                    if (k + 1 < bytes.size() && bytes[k + 1] == 0xF7) markerPair = true, text->SetFontName2(marker);
                    k += 2;
                } else if (bytes[k] == 0x29) {
                    refused = true;
                    return 1;
                } else break;
            }
            // Takes off what the writer added around the text: 10 counted bytes leave 4, and 14
            // with both pairs leave 4 as well. The trailing pair is looked for only when the
            // declared count lies within the bytes present.
            long long length = static_cast<long long>(c) - 6 - (markerPair ? 2 : 0);
            if (c >= 3 && c <= bytes.size() && bytes[c - 3] == 0x30 && bytes[c - 2] == 0xF8) length -= 2;
            // A count that is too small or too large ends as 0 or as the bytes that remain.
            length = std::clamp<long long>(length, 0, static_cast<long long>(bytes.size() - std::min(k, bytes.size())));
            std::vector<unsigned char> out(2 * static_cast<size_t>(length) + 2, 0);
            bool substituted = false;
            const size_t got = CurrentWkcConverter().toSjis(bytes.data() + std::min(k, bytes.size()),
                                                            static_cast<size_t>(length), out.data(), out.size(),
                                                            &substituted, GetIconvMode());
            // The flag keeps the message to one while it stays set; the text is still read, with
            // its substitutes.
            if (substituted && m_syukutai == 0) {
                frMessageBox(174);
                m_syukutai = 1;
            }
            // The string ends at the first zero byte, even if the converter returned more.
            const size_t z = static_cast<size_t>(std::find(out.begin(), out.begin() + static_cast<long>(got), 0) - out.begin());
            text->SetString(CString(reinterpret_cast<const char*>(out.data()), static_cast<int>(z)));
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
        // The object is refused each time, also when the message is no longer shown.
        return -1;
    }
    const CString str = text->GetString();
    const int c = GetFontMng()->GetStringCompse(str, nullptr, nullptr);
    // A text of one kind of character gets the same font in both places: the first font for
    // single-byte text, the second for double-byte text.
    if (c == COMPSE_SINGLE && GetFontMng()->GetStringCompse2(str) == COMPSE_SINGLE) text->SetFontName2(first);
    if (c == COMPSE_DOUBLE) text->SetFontName(text->GetFontName2());
    const int n = static_cast<int>(str.GetLength() / 2);
    // Done after the walk because the path means something different in each direction, and the
    // two elements may come in either order.
    p = kPathIn[d][p];
    text->SetOrientation(static_cast<unsigned char>(p));
    long long W = (h * e + 50) / 100;
    long long ratio = s;
    // Spacing is a share of the height, but Pw below multiplies by the width, so the share is
    // rescaled: height 60, width 30 and 5000 give 10000, and both ways the gap is 30. A width of 0
    // is passed over to avoid the division.
    if ((p == 0 || p == 1) && W != 0) ratio = h * ratio / W;
    long long hh = h * 15 / 10, WW = W * 15 / 10;
    long long Pw = WW + (W * ratio + 5000) / 10000, Ph = hh + (h * ratio + 5000) / 10000;
    if (d == 2 || d == 3) std::swap(WW, hh), std::swap(Pw, Ph);
    long long x = X, y = Y;
    const long long m = n - 1;
    // Undoes the shift of WriteOvdString25 case by case, leading back to the model's corner; cases
    // 2, 7, 9 and 12 have no shift there either.
    switch (d * 4 + p) {
    case 0: y += hh; break;
    case 1: x += WW + Pw * m; break;
    case 3: x += WW, y += hh + Ph * m; break;
    case 4: x -= WW + Pw * m; break;
    case 5: y -= hh; break;
    case 6: x -= WW, y -= hh + Ph * m; break;
    case 8: x -= WW + Pw * m, y += hh; break;
    case 10: x -= WW; break;
    case 11: y += hh + Ph * m; break;
    case 13: x += WW + Pw * m, y -= hh; break;
    case 14: y -= hh + Ph * m; break;
    case 15: x += WW; break;
    default: break;
    }
    // A start left of or above the page is pulled to its edge; above means positive, since y still
    // points up here.
    if (x < 0) x = 0;
    if (y > 0) y = 0;
    CPoint start(static_cast<uint16_t>(x / 2), static_cast<uint16_t>(-y / 2));
    text->SetItmStrPos(start);
    text->SetItmEndPos(start);
    // Where direction and orientation differ, the direction is set to the orientation and the flag
    // records the change. Direction 0 with orientation 3 is kept as it is unless the type is 0.
    if (!(d == p || (d == 0 && p == 3 && m_ovdType != 0))) {
        text->SetMjhouko(static_cast<unsigned char>(p));
        m_convStrFlag = 1;
        if (d == 0 && p == 3 && m_ovdType == 0) m_convStrFlag2 = 1;
    }
    return 0;
}

int CManageOvdItm::ReadString_Mern(unsigned char* element, int* consumed, COvdItem* object, OvdFontList& fonts,
                                   OvdAttrState* state, void* /*converter*/) {
    // Works like ReadString2, but takes both fonts from the file's list, has a second set of
    // heights and spacings when GetQov5Flg is set, and refuses the combinations of direction and
    // path it cannot place.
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
    text->SetTextBox(0);
    text->SetFontName(FontAt(fonts, state->AnkFontNo));
    text->SetFontName2(FontAt(fonts, state->JpnFontNo));
    unsigned short h2 = 0, h5 = 0;
    // Both heights start from the state's size, so a text without a height element still has a
    // cell to be placed by.
    GetQov2StringDpi(static_cast<unsigned short>(2 * text->GetFontSize()), &h2, 3);
    GetQov5StringDpi(static_cast<unsigned short>(2 * text->GetFontSize()), &h5, 1);
    int p = state->TextPath & 3, d = text->GetMjhouko() & 3, e = state->CharScale;
    int X = 0, Y = 0;
    size_t kept = 0;
    bool refused = false;
    const int r = WalkElements(*this, element, consumed, [&](const Elem& el) -> int {
        switch (el.code) {
        case kFontIndex:
            text->SetFontName2(FontAt(fonts, el.W(2)));
            state->JpnFontNo = el.W(2);
            return 0;
        case kOrientation:
            if (const int k = DirectionOf(el); k >= 0) {
                d = k;
                text->SetMjhouko(static_cast<unsigned char>(k));
                text->SetUprad(90);
                state->TextDirection = k;
            }
            return 0;
        case kTextPath:
            p = el.B(3) & 3;
            state->TextPath = p;
            return 0;
        case kCharHeight: {
            unsigned v = el.W(2);
            if (qov5) {
                // h5 keeps the raw height for the cell, while the switch turns v into the height
                // of the other scale: 89 becomes 64, and an unlisted 300 becomes 200.
                h5 = static_cast<unsigned short>(v);
                switch (v) {
                case 59: v = 40; break;
                case 89: v = 64; break;
                case 139: v = 96; break;
                case 179: v = 120; break;
                case 209: v = 144; break;
                case 239: v = 160; break;
                case 358: v = 256; break;
                case 717: v = 512; break;
                default: v = v * 144 / 216; break;
                }
            }
            v = GetQov2StringSize(static_cast<unsigned short>(v));
            GetQov2StringDpi(static_cast<unsigned short>(v), &h2, 3);
            text->SetFontSize(static_cast<unsigned short>((v + 1) / 2));
            return 0;
        }
        case kExpansion:
            e = (el.W(2) * 100 + (el.W(4) * 100 + 65535) / 65536) & 0xFF;
            text->SetStrScal(static_cast<short>(e));
            return 0;
        case kSpacing: {
            long long s = el.S(2) * 10000LL + (el.W(4) * 10000LL + 32768) / 65536;
            if (qov5 && h2 != 0) {
                // Here the spacing is relative to a cell of h5, so the step is worked out first
                // and then expressed as a share of h2 beyond a cell of 1.5 times h2. With h5 89,
                // h2 64 and no spacing this is 89 - 96 = -7, so s is -1093.
                const double v = h5 + h5 * static_cast<double>(s) / 10000.0;
                s = static_cast<long long>((v - h2 * 15 / 10) / h2 * 10000);
            }
            long long i = s / 100000;
            if (s < 0) i -= 1;
            const long long q = s + i;
            // Dividing by 20000 instead of 10000 also halves to the model's unit, which
            // ReadString2 does in a separate step.
            text->SetSpace(static_cast<int>(q > 0 ? (q * h2 + 5000) / 20000 : (q * h2 - 5000) / 20000));
            return 0;
        }
        case kTextColour: text->SetForColor(ColourOf(state, el.B(2))); return 0;
        case kText: {
            const long t = el.Params() == 4 ? 0 : -2;
            X = el.S(static_cast<size_t>(t + 4));
            Y = el.S(static_cast<size_t>(t + 6));
            size_t c = 0;
            const std::vector<unsigned char> bytes = TextBytes(el, &c);
            size_t k = 0;
            bool markerPair = false;
            while (k < bytes.size()) {
                if (bytes[k] == 0x28) ++k;
                else if (bytes[k] == 0x30) {
                    if (k + 1 < bytes.size() && bytes[k + 1] == 0xF7)
                        markerPair = true, text->SetFontName2(CString(MyLoadString(556)));
                    k += 2;
                } else if (bytes[k] == 0x29) {
                    refused = true;
                    return 1;
                } else break;
            }
            // With qov5 only the leading 28 is counted beside the text, so one byte comes off.
            long long length = qov5 ? static_cast<long long>(c) - 1 : static_cast<long long>(c) - 6 - (markerPair ? 2 : 0);
            if (!qov5 && c >= 3 && c <= bytes.size() && bytes[c - 3] == 0x30 && bytes[c - 2] == 0xF8) length -= 2;
            length = std::clamp<long long>(length, 0, static_cast<long long>(bytes.size() - std::min(k, bytes.size())));
            // The number of characters below is taken from these bytes before conversion, two to a
            // character.
            kept = static_cast<size_t>(length);
            std::vector<unsigned char> out(2 * kept + 2, 0);
            bool substituted = false;
            const size_t got = CurrentWkcConverter().toSjis(bytes.data() + std::min(k, bytes.size()), kept, out.data(),
                                                            out.size(), &substituted, GetIconvMode());
            if (substituted && m_syukutai == 0) {
                frMessageBox(174);
                m_syukutai = 1;
            }
            const size_t z = static_cast<size_t>(std::find(out.begin(), out.begin() + static_cast<long>(got), 0) - out.begin());
            text->SetString(CString(reinterpret_cast<const char*>(out.data()), static_cast<int>(z)));
            text->SetStyle(0);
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
    const long long n = static_cast<long long>(kept / 2);
    p = kPathIn[d][p];
    text->SetOrientation(static_cast<unsigned char>(p));
    // What passes is 0, 3, 5, 8, 10, 11, 12, 14 and 15 in the numbering d * 4 + p, exactly the
    // cases handled in the switch below. Allowing another pair here needs a case there.
    const bool drop = (d == 0 && (p == 1 || p == 2)) || (d == 1 && p != 1) || (d == 2 && p == 1) || (d == 3 && p == 1);
    if (drop) {
        if (m_skipStrFlag == 0) {
            frMessageBox(187);
            m_skipStrFlag = 1;
        }
        return -1;
    }
    const long long H = qov5 ? h5 : h2 * 15 / 10;
    const long long W = e / 100 * H;
    long long Pv = H + 2LL * text->GetSpace(), Pw = W + 2LL * text->GetSpace();
    if (qov5) {
        // The amount by which 1.5 times h2 exceeds the raw height of the same size: for h2 64 it
        // is 96 - 89 = 7, for 256 it is 384 - 358 = 26.
        const int k = h2 == 64 ? 7 : h2 == 96 ? 5 : h2 == 120 || h2 == 160 ? 1 : h2 == 256 ? 26 : h2 == 512 ? 51 : 0;
        const int dp = d * 4 + p;
        if (dp == 3 || dp == 8 || dp == 6 || dp == 13) Pv += k;
        if (dp == 1 || dp == 11 || dp == 4 || dp == 14) Pw += k;
    }
    (void)Pw;
    long long x = X, y = Y;
    switch (d * 4 + p) {
    case 0: y += H; break;
    case 3: x += W, y += H + Pv * (n - 1); break;
    case 5: y -= H; break;
    case 10: x -= H; break;
    // Orientation 3 becomes 2, so the text is placed like case 10; cases 12 and 14 likewise end up
    // as case 15. m_convStrFlag records that the text was changed.
    case 11:
        text->SetOrientation(2);
        m_convStrFlag = 1;
        x -= H;
        break;
    case 15: x += H; break;
    case 12:
    case 14:
        m_convStrFlag = 1;
        text->SetOrientation(3);
        x += H;
        break;
    case 8: m_convStrFlag = 1; break;
    default: break;
    }
    const uint16_t threshold = static_cast<uint16_t>(GetOvdChkPosUnder0());
    // Coordinates were read as signed, so a large x arrives negative. Below the threshold its 16
    // bits count as unsigned, from there on as signed: with a threshold of 40000, 36000 gives
    // 18000, while -10 gives -5.
    const int sx = static_cast<uint16_t>(x) < threshold ? static_cast<uint16_t>(x) / 2 : static_cast<int16_t>(x) / 2;
    // y is always taken as unsigned after the sign change: -40000 was read as 25536, turns back
    // into 40000 and gives 20000.
    CPoint start(sx, static_cast<uint16_t>(-y / 2));
    text->SetItmStrPos(start);
    text->SetItmEndPos(start);
    const CString str = text->GetString();
    const int c = GetFontMng()->GetStringCompse(str, nullptr, nullptr);
    if (c == COMPSE_SINGLE && GetFontMng()->GetStringCompse2(str) == COMPSE_SINGLE)
        text->SetFontName2(CString(MyLoadString(397)));
    if (c == COMPSE_DOUBLE) text->SetFontName(text->GetFontName2());
    return 0;
}
