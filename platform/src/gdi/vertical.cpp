// Vertical writing with the "@" faces: which characters stand upright, lie
// turned or take a vertical form, and where each is drawn on its line.
//
// A vertical face lays its line out as the desktop does: in the line's own
// frame the full-width characters are turned 90 degrees counter-clockwise
// and advance by the em, the half-width ones sit on the baseline as usual.
// Drawn with an escapement of 2700 the line runs top to bottom, so that the
// full-width characters stand upright and the half-width ones lie turned
// clockwise. Any other escapement turns the whole line with it.
//
// The vertical forms are made from the characters' own glyphs (the Qt in
// use offers no OpenType features): a bracket or a dash turned with the
// line as a half-width character is, which is what its vertical form is;
// a comma, a full stop or a small kana upright, moved to the upper right of
// its square. The text keeps its characters, so a PDF reads back as written.
#include "gdi_internal.h"

namespace plat::gdi {

namespace {

bool TurnedForm(char16_t c) {
    switch (c) {
    case 0x2010:  // hyphen
    case 0x2014:  // em dash
    case 0x2015:  // horizontal bar
    case 0x2025:  // two dot leader
    case 0x2026:  // ellipsis
    case 0x301C:  // wave dash
    case 0x30FC:  // long vowel mark
    case 0xFF08:  // full-width parentheses
    case 0xFF09:
    case 0xFF0D:  // full-width hyphen-minus
    case 0xFF1A:  // full-width colon and semicolon
    case 0xFF1B:
    case 0xFF1C:  // full-width less-than, equals, greater-than
    case 0xFF1D:
    case 0xFF1E:
    case 0xFF3B:  // full-width square brackets
    case 0xFF3D:
    case 0xFF5B:  // full-width braces
    case 0xFF5D:
    case 0xFF5E:  // full-width tilde
    case 0xFF5F:  // full-width white parentheses
    case 0xFF60: return true;
    default: return (c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301B);  // CJK brackets
    }
}

bool RaisedForm(char16_t c) {
    switch (c) {
    case 0x3001:  // ideographic comma and full stop
    case 0x3002:
    case 0xFF0C:  // full-width comma and full stop
    case 0xFF0E:
    // Small hiragana.
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x3095:
    case 0x3096:
    // Small katakana.
    case 0x30A1:
    case 0x30A3:
    case 0x30A5:
    case 0x30A7:
    case 0x30A9:
    case 0x30C3:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0x30EE:
    case 0x30F5:
    case 0x30F6: return true;
    default: return c >= 0x31F0 && c <= 0x31FF;  // small katakana for Ainu
    }
}

// The half-width characters: Latin-1, the half-width katakana and
// punctuation, and the half-width symbols.
bool HalfWidth(char16_t c) {
    return c < 0x100 || (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xFFE8 && c <= 0xFFEE);
}

}  // namespace

VerticalGlyph VerticalGlyphOf(char16_t c) {
    if (HalfWidth(c)) return VerticalGlyph::Turned;
    if (TurnedForm(c)) return VerticalGlyph::TurnedForm;
    if (RaisedForm(c)) return VerticalGlyph::RaisedForm;
    return VerticalGlyph::Upright;
}

void DrawVerticalText(QPainter* p, const DeviceContext* dc, const TextSetup& ts, const QString& text,
                      const std::vector<double>& adv, const QPointF& start, const QPointF& dir,
                      const QPointF& down, double scaleX, double scaleY) {
    const double em = ts.emRef * ts.refToDevY;
    const double ascent = ts.ascentRef * ts.refToDevY, descent = ts.descentRef * ts.refToDevY;
    // An upright character's square spans the em along the line, its
    // baseline where the font's ascent puts it; across, it is centred on
    // the line's cell.
    const double cell = std::max(ascent + descent, 1e-9);
    const double baselineInSquare = em * ascent / cell;
    const double squareMiddle = em * (descent - ascent) / (2 * cell);  // from the baseline, downwards
    const double across = (descent - ascent) / 2;                      // the cell's middle, along down
    const QPointF up = -down;
    // Underline and strike-out run along the whole line, not under each
    // character in its own frame.
    const QFont decorated = p->font();
    const bool underline = decorated.underline(), strikeOut = decorated.strikeOut();
    if (underline || strikeOut) {
        QFont plain = decorated;
        plain.setUnderline(false);
        plain.setStrikeOut(false);
        p->setFont(plain);
    }
    double pos = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const VerticalGlyph g = VerticalGlyphOf(c);
        QPointF origin = start + dir * pos;
        QPointF xAxis = dir, yAxis = down;
        if (g == VerticalGlyph::Upright || g == VerticalGlyph::RaisedForm) {
            const double width = ts.ref->Advance(c) * ts.k * ts.stretch * ts.refToDevX;
            xAxis = up;
            yAxis = dir;
            double shiftX = 0, shiftY = 0;
            if (g == VerticalGlyph::RaisedForm) {
                // The ink's middle mirrored through the square's middle: from
                // the lower left of the square to its upper right.
                const QRectF ink = ts.ref->Bounds(c);
                const double toDevX = ts.k * ts.stretch * ts.refToDevX, toDevY = ts.k * ts.refToDevY;
                shiftX = width - 2 * ink.center().x() * toDevX;
                shiftY = 2 * (squareMiddle - ink.center().y() * toDevY);
            }
            origin =
                start + dir * (pos + baselineInSquare + shiftY) + down * (across + width / 2) + up * shiftX;
        }
        const QTransform basis(xAxis.x(), xAxis.y(), yAxis.x(), yAxis.y(), origin.x(), origin.y());
        p->setTransform(QTransform::fromScale(scaleX, scaleY) * basis * dc->BaseTransform());
        p->drawText(QPointF(0, 0), QString(text[i]));
        pos += adv[static_cast<size_t>(i)];
    }
    dc->ResetTransform(p);
    if (underline || strikeOut) {
        p->setFont(decorated);
        const double toDev = ts.k * ts.refToDevY;
        const FontCacheEntry::Rules rules = ts.ref->LineRules();
        p->setPen(QPen(p->pen().color(), std::max(1.0, rules.width * toDev), Qt::SolidLine, Qt::FlatCap));
        auto rule = [&](double offset) {  // from the baseline towards the descent
            const QPointF from = start + down * offset;
            p->drawLine(QLineF(from, from + dir * pos));
        };
        if (underline) rule(rules.underline * toDev);
        if (strikeOut) rule(-rules.strikeOut * toDev);
    }
}

}  // namespace plat::gdi
