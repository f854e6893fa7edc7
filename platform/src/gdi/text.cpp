// Text output and measurement.
//
// Extents and metrics come from the reference device (720 units per inch,
// unhinted outlines), so a logical extent does not depend on the device the
// context is on. Glyphs are drawn at the device's own size; characters are
// placed one by one only when a width array, a character extra or
// justification asks for it.
#include "gdi_internal.h"

#include <QFontMetricsF>
#include <QGlyphRun>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "plat/sjis.h"
#include "plat/trace.h"

using namespace plat::gdi;

namespace {

// Shift-JIS text with the byte length of each character, so that a width
// array (one entry per byte) can be applied to characters.
struct Run {
    // One code unit for each entry of bytes. Decode keeps the two the same length, and DrawRun
    // walks them with one index.
    QString text;
    std::vector<int> bytes;  // bytes of each character of text
};

// Splits the bytes into characters first, then converts the whole text in one go and compares the
// counts. Only when they differ is the slower conversion, character by character, needed. A null
// pointer or a count of zero or less gives an empty run.
Run Decode(const char* s, int n) {
    Run r;
    if (s == nullptr || n <= 0) return r;
    r.bytes.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n;) {
        auto b = static_cast<unsigned char>(s[i]);
        // A lead byte at the very end has no second byte and counts as a character of one byte, so
        // nothing past s[n - 1] is read.
        int len = plat::sjis::IsLeadByte(b) && i + 1 < n ? 2 : 1;
        r.bytes.push_back(len);
        i += len;
    }
    r.text = FromSjis(s, n);
    if (r.text.size() == static_cast<qsizetype>(r.bytes.size())) return r;
    // A character that does not convert to one code unit: convert one by one.
    r.text.clear();
    int at = 0;
    for (int len : r.bytes) {
        QString c = FromSjis(s + at, len);
        // Whatever converts to no code unit or to several becomes one U+FFFD. Without that the
        // text and the byte lengths would drift apart, and a width array would be applied to the
        // wrong characters.
        r.text.append(c.size() == 1 ? c.at(0) : QChar(0xFFFD));
        at += len;
    }
    return r;
}

// The characters of Decode alone, without the byte lengths (measuring needs
// no more; most texts convert one code unit a character at the first try).
QString DecodeText(const char* s, int n) {
    QString text = FromSjis(s, n);
    // Counted by the same lead byte rule as in Decode, so a text is measured with as many
    // characters as it is drawn with.
    qsizetype chars = 0;
    for (int i = 0; i < n; ++chars)
        i += plat::sjis::IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n ? 2 : 1;
    if (text.size() == chars) return text;
    return Decode(s, n).text;
}

// Logical extra space after each character: the character extra and the
// justification's share for break characters.
double ExtraAfter(const DeviceContext* dc, QChar c) {
    double extra = dc->st.charExtra;
    // The share stays a fraction: a breakExtra of 10 over a breakCount of 4 gives each blank 2.5,
    // so four blanks add up to exactly 10. Testing breakCount first also keeps the division from
    // meeting zero.
    if (dc->st.breakCount > 0 && c == QChar(' ')) extra += double(dc->st.breakExtra) / dc->st.breakCount;
    return extra;
}

// Width of the text in logical units (not rounded).
double LogicalWidth(DeviceContext* dc, const TextSetup& ts, const QString& text) {
    // The advances are summed in reference units and scaled once at the end, while the extras are
    // logical already and are summed apart. GetTextExtentExPoint repeats this order of operations;
    // a change here has to be made there too.
    double ref = 0, extra = 0;
    for (QChar c : text) {
        ref += ts.Advance(c.unicode());
        extra += ExtraAfter(dc, c);
    }
    return ref * ts.refToLogX + extra;
}

// Ascent and descent are rounded separately and then added, as GetTextMetrics does for tmHeight.
// Rounding their sum instead could make an extent one unit off the reported text height.
int CellHeight(const TextSetup& ts) {
    return RoundDevice(ts.ascentRef * ts.refToLogY) + RoundDevice(ts.descentRef * ts.refToLogY);
}

// Looks the context up for the measuring functions and makes sure the Qt application object exists
// before fonts are used. A null result is passed on for the caller to refuse.
DeviceContext* MeasuringDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc != nullptr) EnsureGuiApp();
    return dc;
}

}  // namespace

// --- measurement --------------------------------------------------------------------------------

BOOL GetTextExtentPoint32(HDC hdc, LPCSTR lpString, int cbString, LPSIZE lpSize) {
    DeviceContext* dc = MeasuringDC(hdc);
    // A null string is accepted with a count of zero; the extent is then no width and the height
    // of one line.
    if (dc == nullptr || lpSize == nullptr || cbString < 0 || (lpString == nullptr && cbString > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TextSetup ts;
    PrepareText(dc, ts);
    // Rounded once for the whole text, so the fractions of the single characters do not add up to
    // an error.
    lpSize->cx = RoundDevice(LogicalWidth(dc, ts, DecodeText(lpString, cbString)));
    lpSize->cy = CellHeight(ts);
    return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR lpString, int cbString, LPSIZE lpSize) {
    return GetTextExtentPoint32(hdc, lpString, cbString, lpSize);
}

BOOL GetTextExtentExPoint(HDC hdc, LPCSTR lpszStr, int cchString, int nMaxExtent, LPINT lpnFit, LPINT alpDx,
                          LPSIZE lpSize) {
    DeviceContext* dc = MeasuringDC(hdc);
    if (dc == nullptr || cchString < 0 || (lpszStr == nullptr && cchString > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TextSetup ts;
    PrepareText(dc, ts);
    // One code unit a character, its bytes told by its lead byte.
    const QString text = DecodeText(lpszStr, cchString);
    // Summed as LogicalWidth sums, so that each partial width is the extent
    // of its prefix to the last bit.
    double ref = 0, extra = 0, pos = 0;
    // Both count bytes, not characters. fitBytes is taken from at after a whole character, so the
    // fitting part never ends inside a double-byte one.
    int fitBytes = 0, at = 0;
    bool fitting = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ref += ts.Advance(text[i].unicode());
        extra += ExtraAfter(dc, text[i]);
        pos = ref * ts.refToLogX + extra;
        const int len =
            plat::sjis::IsLeadByte(static_cast<unsigned char>(lpszStr[at])) && at + 1 < cchString ? 2 : 1;
        // The array has one entry per byte, and both bytes of a character get the width up to its
        // end: a double-byte character 20 wide and then a single-byte one 10 wide give 20, 20, 30.
        if (alpDx != nullptr)
            for (int k = 0; k < len; ++k) alpDx[at + k] = RoundDevice(pos);
        at += len;
        // A negative nMaxExtent sets no limit. Once a character fails to fit, fitting stays false,
        // so a later width made smaller by a negative extra cannot bring characters back in. The
        // loop still runs to the end, because alpDx and lpSize cover the whole string.
        if (fitting && (nMaxExtent < 0 || RoundDevice(pos) <= nMaxExtent))
            fitBytes = at;
        else
            fitting = false;
    }
    if (lpnFit != nullptr) *lpnFit = fitBytes;
    if (lpSize != nullptr) {
        lpSize->cx = RoundDevice(pos);
        lpSize->cy = CellHeight(ts);
    }
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC lptm) {
    DeviceContext* dc = MeasuringDC(hdc);
    if (dc == nullptr || lptm == nullptr) return FALSE;
    TextSetup ts;
    PrepareText(dc, ts);
    const FontObj& f = *ts.font;
    const FontCacheEntry& m = *ts.ref;
    // Fields not set below, such as tmOverhang, stay zero.
    std::memset(lptm, 0, sizeof(TEXTMETRIC));
    lptm->tmAscent = RoundDevice(ts.ascentRef * ts.refToLogY);
    lptm->tmDescent = RoundDevice(ts.descentRef * ts.refToLogY);
    // The sum of the two rounded parts, so height equals ascent plus descent exactly and agrees
    // with CellHeight.
    lptm->tmHeight = lptm->tmAscent + lptm->tmDescent;
    // What the cell has beyond the em: a height of 20 with an em of 16 leaves 4. It is held at 0
    // for a face whose em is larger than its cell.
    lptm->tmInternalLeading = std::max<LONG>(0, lptm->tmHeight - RoundDevice(ts.emRef * ts.refToLogY));
    lptm->tmExternalLeading = RoundDevice(m.leading * ts.k * ts.refToLogY);
    // With cjk set, half an em is used in place of the face's own average, the usual width of a
    // single-byte character in such fonts. Tabbed chooses its average in the same way.
    double avg = f.cjk ? ts.emRef / 2 : m.averageCharWidth * ts.k;
    // Never below 1, as programs divide by this width.
    lptm->tmAveCharWidth = std::max<LONG>(1, RoundDevice(avg * ts.stretch * ts.refToLogX));
    lptm->tmMaxCharWidth = std::max<LONG>(1, RoundDevice(m.maxWidth * ts.k * ts.stretch * ts.refToLogX));
    // A weight of 0 in a LOGFONT means no preference, so it is reported as normal.
    lptm->tmWeight = f.lf.lfWeight == 0 ? FW_NORMAL : f.lf.lfWeight;
    lptm->tmDigitizedAspectX = dc->caps.logPixelsX;
    lptm->tmDigitizedAspectY = dc->caps.logPixelsY;
    lptm->tmFirstChar = 0x20;
    lptm->tmLastChar = 0xFC;
    lptm->tmDefaultChar = 0x1F;
    lptm->tmBreakChar = 0x20;
    lptm->tmItalic = f.lf.lfItalic;
    lptm->tmUnderlined = f.lf.lfUnderline;
    lptm->tmStruckOut = f.lf.lfStrikeOut;
    const bool fixed = m.fixedPitch;
    // The high four bits hold the family. One named in the LOGFONT is reported as given; otherwise
    // it is chosen by whether the face has a fixed pitch.
    BYTE family = f.lf.lfPitchAndFamily & 0xF0;
    if (family == 0) family = fixed ? FF_MODERN : FF_SWISS;
    // TMPF_FIXED_PITCH reads the wrong way round in the Windows interface: the bit is set for a
    // font of variable pitch and clear for a fixed one.
    lptm->tmPitchAndFamily =
        static_cast<BYTE>(family | TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? 0 : TMPF_FIXED_PITCH));
    // DEFAULT_CHARSET is a request and not a character set, so a definite one is reported in its
    // place.
    lptm->tmCharSet =
        f.lf.lfCharSet != DEFAULT_CHARSET ? f.lf.lfCharSet : (f.cjk ? SHIFTJIS_CHARSET : ANSI_CHARSET);
    return TRUE;
}

int GetTextFace(HDC hdc, int nCount, LPSTR lpFaceName) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    std::shared_ptr<FontObj> f = dc->st.font != nullptr ? dc->st.font : DefaultFont();
    // The name asked for is reported, not the face it resolves to. strnlen is used because a name
    // may fill all LF_FACESIZE bytes and leave no terminator.
    std::string face(f->lf.lfFaceName, strnlen(f->lf.lfFaceName, LF_FACESIZE));
    if (face.empty()) {
        // Without a name the font has to be resolved to learn its family. The lock is held over
        // both the resolving and the reading of base, since the font object is shared.
        std::lock_guard<std::mutex> lock(f->cacheMutex);
        ResolveFont(*f);
        face = ToSjis(f->base.family());
    }
    // A null buffer asks for the size needed, terminator included, whereas the copying path
    // returns the length without it: for "Arial" 6 and 5.
    if (lpFaceName == nullptr) return static_cast<int>(face.size()) + 1;
    if (nCount <= 0) return 0;
    // One byte is kept back for the terminator, so with nCount = 1 there is room for nothing else.
    size_t n = plat::sjis::CutLength(face, static_cast<size_t>(nCount - 1));
    std::memcpy(lpFaceName, face.data(), n);
    lpFaceName[n] = '\0';
    return static_cast<int>(n);
}

BOOL GetCharWidth32(HDC hdc, UINT iFirstChar, UINT iLastChar, LPINT lpBuffer) {
    DeviceContext* dc = MeasuringDC(hdc);
    // The order of the two codes is tested first; with them reversed, the unsigned difference
    // would wrap to a huge number.
    if (dc == nullptr || lpBuffer == nullptr || iLastChar < iFirstChar || iLastChar - iFirstChar > 0x10000) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TextSetup ts;
    PrepareText(dc, ts);
    for (UINT c = iFirstChar; c <= iLastChar; ++c) {
        char bytes[2];
        int n = 0;
        // A code above 0xFF is a double-byte character with its lead byte in the high half: 0x82A0
        // becomes the bytes 82 and A0, in the order Decode expects.
        if (c > 0xFF) bytes[n++] = static_cast<char>((c >> 8) & 0xFF);
        bytes[n++] = static_cast<char>(c & 0xFF);
        Run run = Decode(bytes, n);
        double w = 0;
        // Bare advances: the character extra and the justification are not counted. As each width
        // is also rounded by itself, their sum can differ from the extent of the same text.
        for (QChar q : run.text) w += ts.Advance(q.unicode());
        lpBuffer[c - iFirstChar] = RoundDevice(w * ts.refToLogX);
    }
    return TRUE;
}

BOOL GetCharWidth(HDC hdc, UINT iFirstChar, UINT iLastChar, LPINT lpBuffer) {
    return GetCharWidth32(hdc, iFirstChar, iLastChar, lpBuffer);
}

// --- output --------------------------------------------------------------------------------------

namespace {

// Where a run lies on the device. dir and down are unit vectors at right angles, so each point of
// the text's box is start plus a distance along one and a distance along the other, whatever the
// escapement.
struct Placed {
    QPointF start;     // baseline start, device units
    QPointF dir;       // along the baseline
    QPointF down;      // from the baseline towards the descent
    double total = 0;  // device length of the text
};

// Holds the characters back on a PDF device as their glyphs at their places
// on the baseline, to reach the device with the characters that follow
// (see Surface::HoldGlyph). The glyphs are taken at the exact size, so a
// size between whole pixels needs no transform. A glyph without a text
// layout is what the layout of one character in one font, without shaping,
// draws there. False when the layout would do more: a character the face
// lacks (taken from another font), a surrogate half, underline or
// strike-out, a turned, stretched or vertical text, or another device; the caller
// then draws the text.
bool HoldGlyphs(DeviceContext* dc, QPainter* p, const TextSetup& ts, double em, bool aliased, const Run& run,
                const std::vector<double>& adv, const QPointF& start, const QColor& ink) {
    if (p->paintEngine() == nullptr || p->paintEngine()->type() != QPaintEngine::Pdf) return false;
    if (ts.escapement != 0 || ts.vertical || std::fabs(ts.stretch - 1) > 1e-9) return false;
    if (ts.font->base.underline() || ts.font->base.strikeOut() || ts.font->base.overline()) return false;
    for (QChar c : run.text)
        if (c.isSurrogate()) return false;
    QRawFont face;
    QList<quint32> glyphs;
    // The last test, and like the others it comes before the first HoldGlyph. A false result
    // therefore leaves no part of this run held, and the caller can draw all of it without
    // doubling a character.
    if (!ts.ref->DeviceGlyphs(em, aliased, run.text, &glyphs, &face)) return false;
    double pos = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Places come from adv, so a width array and extra spacing are kept. Stepping along x
        // alone is enough because turned text was turned away above.
        dc->surface->HoldGlyph(face, ink, glyphs[i], start + QPointF(pos, 0));
        pos += adv[static_cast<size_t>(i)];
    }
    return true;
}

// The way out for ExtTextOut, Tabbed and DrawText. It works out the device advance of each
// character, places the baseline by the text alignment, paints the backgrounds, then holds or
// draws the glyphs, and last moves the current position if the alignment asks for it. False means
// only that there was no painter.
bool DrawRun(DeviceContext* dc, int x, int y, UINT options, const RECT* lprc, const Run& run,
             const INT* lpDx) {
    // Characters drawn without a box or a background may be held back with
    // the ones before them; anything else draws them first.
    const bool holdable = !(options & (ETO_OPAQUE | ETO_CLIPPED)) && dc->st.bkMode != OPAQUE;
    QPainter* p = dc->Begin(holdable);
    if (p == nullptr) return false;
    // Held glyphs belong to earlier calls, so they must be out before this call paints a box or a
    // background; otherwise they would come out on top of it.
    if (!holdable) dc->surface->DrawHeldGlyphs();
    TextSetup ts;
    PrepareText(dc, ts);
    // Taken without its sign, because advances are lengths; their direction is in pl.dir.
    const double sx = std::fabs(dc->ScaleX());
    const bool updateCp = (dc->st.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the caller's x and y are ignored and the text starts at the current
    // position, which is moved on at the end.
    if (updateCp) {
        x = dc->st.current.x;
        y = dc->st.current.y;
    }

    // Advances in device units.
    const qsizetype n = run.text.size();
    std::vector<double> adv(static_cast<size_t>(n));
    // Stays true only while the font's own spacing is right, so that the whole text can go out in
    // one drawText. A width array or any extra space clears it.
    bool uniform = lpDx == nullptr;
    int at = 0;
    for (qsizetype i = 0; i < n; ++i) {
        int len = run.bytes[static_cast<size_t>(i)];
        double a;
        // The array has an entry per byte, so a double-byte character takes the sum of two:
        // entries 5, 5, 8 give advances of 10 and 8 for a double-byte and a single-byte character.
        // That is why at steps by bytes while i steps by characters.
        if (lpDx != nullptr) {
            double d = lpDx[at];
            if (len == 2) d += lpDx[at + 1];
            a = d * sx;
        } else {
            double extra = ExtraAfter(dc, run.text[i]);
            if (extra != 0) uniform = false;
            a = ts.Advance(run.text[i].unicode()) * ts.refToDevX + extra * sx;
        }
        adv[static_cast<size_t>(i)] = a;
        at += len;
    }
    Placed pl;
    for (double a : adv) pl.total += a;
    const double theta = ts.escapement * M_PI / 180.0;
    // The escapement turns anticlockwise while device y grows downwards, hence the minus sign. At
    // 90 degrees dir is (0, -1), up the page, and down is (1, 0).
    pl.dir = QPointF(std::cos(theta), -std::sin(theta));
    pl.down = QPointF(std::sin(theta), std::cos(theta));
    const double ascent = ts.ascentRef * ts.refToDevY, descent = ts.descentRef * ts.refToDevY;
    double along = 0, across = 0;
    // TA_CENTER contains the bit of TA_RIGHT, so it serves as the mask and the masked value is
    // compared whole; testing the bit of TA_RIGHT alone would also match centred text. TA_BASELINE
    // does the same for the vertical part.
    switch (dc->st.textAlign & TA_CENTER) {
    case TA_RIGHT: along = -pl.total; break;
    case TA_CENTER: along = -pl.total / 2; break;
    default: break;
    }
    switch (dc->st.textAlign & TA_BASELINE) {
    case TA_BASELINE: break;
    case TA_BOTTOM: across = -descent; break;
    default: across = ascent; break;  // TA_TOP
    }
    QPointF ref = dc->DrawPoint(x, y);
    // From the reference point to the start of the baseline. Right and top aligned at (200, 50),
    // with a total of 100 and an ascent of 12, the text starts at (100, 62).
    pl.start = ref + pl.dir * along + pl.down * across;

    const bool mono = dc->MonoSurface();
    // The painter's state is saved only for a clip of the call's own.
    const bool clipped = (options & ETO_CLIPPED) && lprc != nullptr;
    if (clipped) p->save();
    if ((options & (ETO_OPAQUE | ETO_CLIPPED)) && lprc != nullptr) {
        // Normalized because a mirrored axis can put the right edge before the left one.
        QRectF r = dc->DeviceRect(lprc->left, lprc->top, lprc->right, lprc->bottom).normalized();
        if (options & ETO_OPAQUE) {
            // This does not depend on n, so a call without text still fills its rectangle.
            p->fillRect(r, dc->Color(dc->st.bkColor));
            dc->Touch(r);
        }
        // A recording only ever narrows the clip: played back, a replacing
        // clip would let the text out of the player's own.
        if (clipped)
            p->setClipRect(r, p->hasClipping() || dc->Recording() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    // The corners go round the text cell in order, from the top at the start of the text, so they
    // can be drawn as a polygon that turns with the escapement.
    const QPointF corners[4] = {pl.start - pl.down * ascent, pl.start - pl.down * ascent + pl.dir * pl.total,
                                pl.start + pl.down * descent + pl.dir * pl.total, pl.start + pl.down * descent};
    // Turned text can have any corner outermost, so the upright bounds are gathered from all four.
    QPointF low = corners[0], high = corners[0];
    for (const QPointF& c : corners) {
        low = QPointF(std::min(low.x(), c.x()), std::min(low.y(), c.y()));
        high = QPointF(std::max(high.x(), c.x()), std::max(high.y(), c.y()));
    }
    const QRectF boxBounds(low, high);
    if (!(options & ETO_OPAQUE) && dc->st.bkMode == OPAQUE && n > 0) {
        QPolygonF box(std::begin(corners), std::end(corners));
        p->setPen(Qt::NoPen);
        p->setBrush(dc->Color(dc->st.bkColor));
        p->drawPolygon(box);
    }
    if (n > 0) {
        // The device font at a whole pixel size; the rest of the size, the
        // width scale and the escapement go into the painter's transform.
        const double emDev = ts.emRef * ts.refToDevY;
        // An em of 12.4 takes a font of 12 pixels and a scaleY of about 1.033. The lower limit of
        // 1 keeps the division below from meeting zero.
        const int pixels = std::clamp(static_cast<int>(std::lround(emDev)), 1, 20000);
        const bool aliased = mono || ts.font->lf.lfQuality == NONANTIALIASED_QUALITY;
        const double scaleY = emDev / pixels, scaleX = scaleY * ts.stretch;
        const QColor ink = dc->Color(dc->st.textColor);
        const bool plain = std::fabs(scaleX - 1) < 1e-9 && std::fabs(scaleY - 1) < 1e-9 && ts.escapement == 0;
        // When the glyphs are held nothing is painted now, and the painter's font, pen and
        // transform are left alone.
        const bool held = holdable && HoldGlyphs(dc, p, ts, emDev, aliased, run, adv, pl.start, ink);
        if (!held) {
            // Text that could have been held may still have older glyphs waiting here. They go out
            // first, to keep the order of drawing.
            dc->surface->DrawHeldGlyphs();
            // A font or pen set again unchanged still makes a vector device
            // write its state again.
            const QFont font = ts.ref->DeviceFont(pixels, aliased);
            if (p->font() != font) p->setFont(font);
            if (p->pen() != QPen(ink)) p->setPen(ink);
            p->setRenderHint(QPainter::TextAntialiasing, !mono);
            if (ts.vertical) {
                DrawVerticalText(p, dc, ts, run.text, adv, pl.start, pl.dir, pl.down, scaleX, scaleY);
            } else if (plain && uniform) {
                p->drawText(pl.start, run.text);
            } else {
                // A point is scaled first, then turned, then moved to the start of the baseline,
                // as QTransform applies the last step added first. Qt turns clockwise on a y axis
                // that points down, so the escapement is negated to agree with pl.dir.
                QTransform t = QTransform::fromTranslate(pl.start.x(), pl.start.y());
                t.rotate(-ts.escapement);
                t.scale(scaleX, scaleY);
                // The base transform is applied after the text's own. It must be put back by
                // ResetTransform below, or whatever is drawn next would be scaled and turned like
                // this text.
                p->setTransform(t * dc->BaseTransform());
                if (uniform) {
                    p->drawText(QPointF(0, 0), run.text);
                } else {
                    double pos = 0;
                    for (qsizetype i = 0; i < n; ++i) {
                        // pos is in device units but the painter now scales by scaleX, so it is
                        // divided out: at a scale of 2, a character 30 units along is drawn at 15.
                        p->drawText(QPointF(pos / scaleX, 0), QString(run.text[i]));
                        pos += adv[static_cast<size_t>(i)];
                    }
                }
                dc->ResetTransform(p);
            }
        }
        // Reported for held glyphs too, though they reach the device later.
        dc->Touch(boxBounds);
    }
    if (clipped) p->restore();

    if (updateCp) {
        // Counted from the reference point and not from pl.start, so the shift for top or bottom
        // alignment does not get into the current position. Left aligned text moves it forward by
        // the total, right aligned text moves it back, and centred text leaves it.
        QPointF end = ref;
        if ((dc->st.textAlign & TA_CENTER) == TA_LEFT)
            end = ref + pl.dir * pl.total;
        else if ((dc->st.textAlign & TA_CENTER) == TA_RIGHT)
            end = ref - pl.dir * pl.total;
        QPointF l = dc->ToLogicalF(end.x(), end.y());
        dc->st.current = POINT{RoundDevice(l.x()), RoundDevice(l.y())};
    }
    return true;
}

}  // namespace

BOOL ExtTextOut(HDC hdc, int X, int Y, UINT fuOptions, const RECT* lprc, LPCSTR lpString, UINT cbCount,
                const INT* lpDx) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // A null string with a count of zero goes on, so that a call can paint just its opaque
    // rectangle.
    if (lpString == nullptr && cbCount > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    EnsureGuiApp();
    // Decode counts in int. A larger count is cut to the greatest int, as it would otherwise turn
    // negative and give an empty run.
    Run run = Decode(lpString, static_cast<int>(std::min<UINT>(cbCount, 0x7FFFFFFF)));
    return DrawRun(dc, X, Y, fuOptions, lprc, run, lpDx) ? TRUE : FALSE;
}

BOOL TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpString, int cbString) {
    // Tested before the cast, which would turn -1 into a count of over four thousand million.
    if (cbString < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOut(hdc, nXStart, nYStart, 0, nullptr, lpString, static_cast<UINT>(cbString), nullptr);
}

namespace {

// The logical x of the tab stop after pos (relative to the origin).
double NextTab(double pos, int nTabs, const INT* tabs, double defaultStep) {
    // The stops are multiples of the step. Floor plus one always moves on, even from a stop: with
    // a step of 80, both 30 and 0 go to 80, and 80 goes to 160.
    if (nTabs <= 0 || tabs == nullptr) return (std::floor(pos / defaultStep) + 1) * defaultStep;
    // A single entry is an interval that repeats: with 50, position 120 goes on to 150. An
    // interval of at least 1 avoids a division by zero.
    if (nTabs == 1) {
        double step = std::max(1, std::abs(tabs[0]));
        return (std::floor(pos / step) + 1) * step;
    }
    // Takes the first entry beyond pos, so the list is expected in ascending order.
    for (int i = 0; i < nTabs; ++i)
        if (std::abs(tabs[i]) > pos) return std::abs(tabs[i]);
    return pos + defaultStep;
}

// Measures (and with draw set, draws) text with tabs; returns the width.
double Tabbed(HDC hdc, DeviceContext* dc, int x, int y, const char* s, int n, int nTabs, const INT* tabs,
              int origin, bool draw) {
    TextSetup ts;
    PrepareText(dc, ts);
    double avg = ts.font->cjk ? ts.emRef / 2 : ts.ref->averageCharWidth * ts.k;
    // Tab stops lie eight average characters apart by default. At least 1, since NextTab divides
    // by it.
    double step = std::max(1.0, 8 * avg * ts.refToLogX);
    // Kept relative to the tab origin, as NextTab expects: x = 30 with an origin of 10 starts at
    // 20. The origin is added again for drawing, and the starting value is taken off for the
    // returned width.
    double pos = x - origin;
    int start = 0;
    // Runs one step past the text, so that the end closes the last piece just as a tab would. s[n]
    // itself is not read, because end is tested first.
    for (int i = 0; i <= n; ++i) {
        bool end = i == n;
        if (!end && s[i] != '\t') {
            // A lead byte takes the next byte with it, as in Decode, so the text is cut only
            // between characters.
            if (plat::sjis::IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < n) ++i;
            continue;
        }
        Run run = Decode(s + start, i - start);
        if (draw && !run.text.isEmpty()) {
            // pos is already the left edge of the piece, so the horizontal alignment is set aside
            // for the call and only the vertical part is kept. The context's own value must come
            // back afterwards.
            UINT align = dc->st.textAlign;
            dc->st.textAlign = (align & TA_BASELINE) | TA_LEFT;
            DrawRun(dc, RoundDevice(pos + origin), y, 0, nullptr, run, nullptr);
            dc->st.textAlign = align;
        }
        // The width is added unrounded; only the place given to DrawRun is rounded, so long lines
        // gather no error.
        pos += LogicalWidth(dc, ts, run.text);
        // The end of the text is no tab, so the width stops at the last character.
        if (!end) pos = NextTab(pos, nTabs, tabs, step);
        start = i + 1;
    }
    (void)hdc;
    return pos - (x - origin);
}

}  // namespace

LONG TabbedTextOut(HDC hDC, int X, int Y, LPCSTR lpString, int nCount, int nTabPositions,
                   const INT* lpnTabStopPositions, int nTabOrigin) {
    DeviceContext* dc = FindDC(hDC);
    if (dc == nullptr || nCount < 0 || (lpString == nullptr && nCount > 0)) return 0;
    EnsureGuiApp();
    double w = Tabbed(hDC, dc, X, Y, lpString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin, true);
    TextSetup ts;
    PrepareText(dc, ts);
    // Width in the low word, height in the high word. The failures above return 0.
    return MAKELONG(RoundDevice(w), CellHeight(ts));
}

DWORD GetTabbedTextExtent(HDC hDC, LPCSTR lpString, int nCount, int nTabPositions,
                          const INT* lpnTabStopPositions) {
    DeviceContext* dc = MeasuringDC(hDC);
    if (dc == nullptr || nCount < 0 || (lpString == nullptr && nCount > 0)) return 0;
    double w = Tabbed(hDC, dc, 0, 0, lpString, nCount, nTabPositions, lpnTabStopPositions, 0, false);
    TextSetup ts;
    PrepareText(dc, ts);
    return static_cast<DWORD>(MAKELONG(RoundDevice(w), CellHeight(ts)));
}

// --- DrawText ----------------------------------------------------------------------------------------

namespace {

struct Line {
    std::string text;   // Shift-JIS, prefixes removed
    // Relative to text and -1 for none. Code that cuts or splits text has to move or clear it, as
    // DrawText does after Wrap.
    int mnemonic = -1;  // byte offset of the character to underline
};

// Removes '&' prefixes: "&x" underlines x, "&&" is one '&'.
Line StripPrefix(const std::string& s, UINT fmt) {
    Line l;
    if (fmt & DT_NOPREFIX) {
        l.text = s;
        return l;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        // "&File" becomes "File" with mnemonic 0, and "A&&B" becomes "A&B" with none. An '&' at
        // the very end has nothing to mark and stays as text. Only the first marked character
        // counts.
        if (s[i] == '&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != '&' && l.mnemonic < 0 && !(fmt & DT_HIDEPREFIX))
                l.mnemonic = static_cast<int>(l.text.size());
        }
        // Copies the character whole, so the mnemonic offset always falls on its first byte.
        // Taking at least one byte keeps the loop moving.
        size_t len = plat::sjis::CharLength(s, i);
        l.text.append(s, i, std::max<size_t>(len, 1));
        i += std::max<size_t>(len, 1) - 1;
    }
    if (fmt & DT_PREFIXONLY) {
        std::string only(l.text.size(), ' ');
        if (l.mnemonic >= 0) only[static_cast<size_t>(l.mnemonic)] = '_';
        l.text = only;
    }
    return l;
}

std::string ExpandTabs(const std::string& s, UINT fmt) {
    // With DT_TABSTOP the second byte of the format is the tab size. A size of zero falls back to
    // 8, since the column is divided by it below.
    int tab = (fmt & DT_TABSTOP) ? static_cast<int>((fmt >> 8) & 0xFF) : 8;
    if (tab <= 0) tab = 8;
    std::string out;
    int col = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\t' && (fmt & DT_EXPANDTABS)) {
            // Fills up to the next multiple of the tab size: from column 3 with a size of 8 it
            // adds 5 blanks, from column 8 a full 8. Columns are bytes, so a double-byte character
            // counts as two.
            int spaces = tab - col % tab;
            out.append(static_cast<size_t>(spaces), ' ');
            col += spaces;
            continue;
        }
        out.push_back(s[i]);
        ++col;
    }
    return out;
}

double Width(DeviceContext* dc, const TextSetup& ts, const std::string& s) {
    return LogicalWidth(dc, ts, Decode(s.data(), static_cast<int>(s.size())).text);
}

// Splits a paragraph into lines no wider than maxWidth. A line breaks at a
// blank, or between two double-byte characters (Japanese text has no blanks;
// not with DT_NOFULLWIDTHCHARBREAK), at the last such place that fits; an
// ASCII word is never split unless it alone is too wide for a line.
std::vector<std::string> Wrap(DeviceContext* dc, const TextSetup& ts, const std::string& para,
                              double maxWidth, UINT fmt) {
    const bool wideBreaks = !(fmt & DT_NOFULLWIDTHCHARBREAK);
    std::vector<std::string> out;
    std::string rest = para;
    while (!rest.empty()) {
        if (Width(dc, ts, rest) <= maxWidth) {
            out.push_back(rest);
            break;
        }
        // Byte offsets into rest: the end of the last character that fits and the last place to
        // break. A lastBreak of 0 means none, as cutting there would give an empty line.
        size_t fit = 0, lastBreak = 0;
        bool prevWide = false;
        for (size_t i = 0; i < rest.size();) {
            const size_t len = std::max<size_t>(plat::sjis::CharLength(rest, i), 1);
            const bool wide = len == 2;
            // Noted before the width is tested, so a blank that itself no longer fits is still a
            // place to break: if just "abc" fits, "abc def" is cut at 3.
            if (rest[i] == ' ' || (wideBreaks && wide && prevWide)) lastBreak = i;
            if (Width(dc, ts, rest.substr(0, i + len)) > maxWidth) break;
            prevWide = wide;
            i += len;
            fit = i;
        }
        // The last break is preferred. Without one, the line takes what fits, but at least one
        // character, or a box narrower than a character would never let the loop end. With
        // DT_NOFULLWIDTHCHARBREAK the line instead runs to the next blank, even past maxWidth.
        size_t cut;
        if (lastBreak > 0)
            cut = lastBreak;
        else if (!wideBreaks) {
            size_t blank = rest.find(' ');
            cut = blank == std::string::npos ? rest.size() : blank;
        } else
            cut = std::max<size_t>(fit, plat::sjis::CharLength(rest, 0));
        out.push_back(rest.substr(0, cut));
        // Blanks at the break belong to neither line. DrawText repeats this skip to follow the
        // offsets, so the two must stay alike.
        size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') ++next;
        rest = rest.substr(next);
    }
    // An empty paragraph still gives one line, so blank lines keep their height.
    if (out.empty()) out.emplace_back();
    return out;
}

std::string Ellipsized(DeviceContext* dc, const TextSetup& ts, const std::string& s, double maxWidth) {
    if (Width(dc, ts, s) <= maxWidth) return s;
    std::string cut = s;
    while (!cut.empty()) {
        // PrevChar gives the start of the last character, so a double-byte one is removed whole.
        // In a box too narrow for the dots everything goes, and "..." is returned although it does
        // not fit.
        cut.resize(plat::sjis::PrevChar(cut, cut.size()));
        if (Width(dc, ts, cut + "...") <= maxWidth) break;
    }
    return cut + "...";
}

}  // namespace

int DrawText(HDC hDC, LPCSTR lpString, int nCount, LPRECT lpRect, UINT uFormat) {
    DeviceContext* dc = FindDC(hDC);
    if (dc == nullptr || lpRect == nullptr || (lpString == nullptr && nCount != 0)) return 0;
    EnsureGuiApp();
    // A negative count means that the string ends at its terminator. A null string has been
    // refused by then unless the count is 0.
    std::string text =
        nCount < 0 ? std::string(lpString) : std::string(lpString, static_cast<size_t>(nCount));
    TextSetup ts;
    PrepareText(dc, ts);
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    const int lineHeight = tm.tmHeight + ((uFormat & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    const int down = dc->ScaleY() < 0 ? -1 : 1;  // logical direction of the next line
    const double boxWidth = std::fabs(double(lpRect->right - lpRect->left));

    // Paragraphs, then lines.
    std::vector<Line> lines;
    std::vector<std::string> paras;
    if (uFormat & DT_SINGLELINE) {
        std::string one;
        for (char c : text)
            if (c != '\r' && c != '\n') one.push_back(c);
        paras.push_back(one);
    } else {
        std::string cur;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                paras.push_back(cur);
                cur.clear();
                // A carriage return with a line feed after it is one break; either of them alone
                // is a break too.
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                continue;
            }
            size_t len = std::max<size_t>(plat::sjis::CharLength(text, i), 1);
            cur.append(text, i, len);
            i += len - 1;
        }
        paras.push_back(cur);
    }
    for (const std::string& para : paras) {
        Line l = StripPrefix(ExpandTabs(para, uFormat), uFormat);
        if ((uFormat & DT_WORDBREAK) && !(uFormat & DT_SINGLELINE)) {
            // The offset in l.text where the current piece starts, used to hand the mnemonic to
            // the piece that holds it. "Save file" with mnemonic 5, cut after "Save": 4 bytes and
            // the blank are consumed, so "file" starts at 5 and its mnemonic is 0.
            size_t consumed = 0;
            for (const std::string& piece : Wrap(dc, ts, l.text, boxWidth, uFormat)) {
                Line w;
                w.text = piece;
                if (l.mnemonic >= static_cast<int>(consumed) &&
                    l.mnemonic < static_cast<int>(consumed + piece.size()))
                    w.mnemonic = l.mnemonic - static_cast<int>(consumed);
                consumed += piece.size();
                while (consumed < l.text.size() && l.text[consumed] == ' ') ++consumed;
                lines.push_back(w);
            }
        } else {
            if (uFormat & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) {
                l.text = Ellipsized(dc, ts, l.text, boxWidth);
                if (l.mnemonic >= static_cast<int>(l.text.size())) l.mnemonic = -1;
            }
            lines.push_back(l);
        }
    }

    int maxWidth = 0;
    for (const Line& l : lines) maxWidth = std::max(maxWidth, RoundDevice(Width(dc, ts, l.text)));
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    if (uFormat & DT_CALCRECT) {
        // Only right and bottom are set and nothing is drawn. The signs keep the rectangle facing
        // the way it did, mirrored or with y growing upwards.
        lpRect->right = lpRect->left + maxWidth * (lpRect->right >= lpRect->left ? 1 : -1);
        lpRect->bottom = lpRect->top + totalHeight * down;
        return totalHeight;
    }

    int y = lpRect->top;
    if (uFormat & DT_SINGLELINE) {
        int boxHeight = std::abs(lpRect->bottom - lpRect->top);
        // In a box 30 high, a line of 20 starts 5 below the top. If the line is taller than the
        // box the difference is negative and it starts above the top.
        if (uFormat & DT_VCENTER)
            y = lpRect->top + (boxHeight - lineHeight) / 2 * down;
        else if (uFormat & DT_BOTTOM)
            y = lpRect->bottom - lineHeight * down;
    }
    const int firstY = y;
    UINT align = dc->st.textAlign;
    // Each line's left and top are worked out here, so DrawRun has to take them as such. This also
    // drops TA_UPDATECP, which would make it ignore x and y. The old value is put back after the
    // loop, so no return may come in between.
    dc->st.textAlign = TA_LEFT | TA_TOP;
    UINT options = (uFormat & DT_NOCLIP) ? 0 : ETO_CLIPPED;
    for (const Line& l : lines) {
        int w = RoundDevice(Width(dc, ts, l.text));
        int x = lpRect->left;
        if (uFormat & DT_CENTER)
            x = lpRect->left + (static_cast<int>(boxWidth) - w) / 2;
        else if (uFormat & DT_RIGHT)
            x = lpRect->right - w;
        Run run = Decode(l.text.data(), static_cast<int>(l.text.size()));
        if (options == ETO_CLIPPED && w > static_cast<int>(boxWidth) && plat::trace::On())
            plat::trace::Line("text cut " + plat::trace::Quoted(l.text) + " need=" + std::to_string(w) +
                              " box=" + std::to_string(static_cast<int>(boxWidth)));
        // The rectangle serves only as the clip here, since ETO_OPAQUE is never among the options.
        DrawRun(dc, x, y, options, lpRect, run, nullptr);
        if (l.mnemonic >= 0) {
            // Underline the mnemonic character.
            double x0 = x + Width(dc, ts, l.text.substr(0, static_cast<size_t>(l.mnemonic)));
            size_t len = std::max<size_t>(plat::sjis::CharLength(l.text, static_cast<size_t>(l.mnemonic)), 1);
            // Both ends are measured as widths from the start of the line, the way the text itself
            // is placed, so the underline stays under its character.
            double x1 = x + Width(dc, ts, l.text.substr(0, static_cast<size_t>(l.mnemonic) + len));
            // One unit past the baseline, in the direction of the next line: with y = 40 and an
            // ascent of 12 that is 53, or 27 where y grows upwards.
            int uy = y + (tm.tmAscent + 1) * down;
            // A pen of width 0 draws a line one device pixel wide at any scale.
            HPEN pen = CreatePen(PS_SOLID, 0, dc->st.textColor);
            HGDIOBJ old = SelectObject(hDC, pen);
            // MoveToEx and LineTo move the current position, and the underline needs the plain
            // copying mode to show in the text colour. Both belong to the caller, so they are kept
            // and put back.
            POINT cur = dc->st.current;
            int rop = dc->st.rop2;
            dc->st.rop2 = R2_COPYPEN;
            MoveToEx(hDC, RoundDevice(x0), uy, nullptr);
            LineTo(hDC, RoundDevice(x1), uy);
            dc->st.rop2 = rop;
            dc->st.current = cur;
            // The old pen goes back in first, because an object should not be deleted while it is
            // selected.
            SelectObject(hDC, old);
            DeleteObject(pen);
        }
        y += lineHeight * down;
    }
    dc->st.textAlign = align;
    // For centred or bottom text the height counts from the top of the rectangle to the foot of
    // the text: the line of 20 that starts 5 down returns 25.
    return (uFormat & (DT_VCENTER | DT_BOTTOM)) ? std::abs(firstY - lpRect->top) + totalHeight : totalHeight;
}
