// The overlay figure pages' sample.
#include "graphpreview.h"

#include <algorithm>

#include "cmndraw.h"

namespace {

// The QOV shadings drawn with a pattern brush, by code.
struct QovShade {
    // Signed, because DrawGraph and DrawRect cast the hatchShade byte to signed char before they
    // look it up: a stored 247 arrives as -9 and finds bitmap 897.
    signed char code;
    UINT bitmap;
};
const QovShade kQovShades[] = {
    {-9, 897}, {-32, 899}, {-10, 900}, {-31, 906}, {-29, 901}, {-30, 902}, {-28, 903}, {-27, 904}, {-26, 905},
};
constexpr signed char kQovNoShade = -25;
// Not in kQovShades, so DrawRect must test for it before the lookup, which would return 0 and
// leave the rectangle unfilled.
constexpr signed char kQovSolid = -16;

// A client rectangle (pixels) inset per side, in logical units.
CRect LogicalRect(CDC* dc, CRect pixels) {
    // Converts with the mapping the DC has at the moment, so SetDrawDC has to run first.
    dc->DPtoLP(&pixels);
    return pixels;
}

}  // namespace

BEGIN_MESSAGE_MAP(GraphPreviewWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

UINT GraphPreviewWnd::QovShadeBitmap(signed char code) {
    for (const QovShade& shade : kQovShades)
        if (shade.code == code) return shade.bitmap;
    return 0;
}

COLORREF GraphPreviewWnd::TableColor(int index) const {
    // The index is used as it stands and must lie within the page's table; without a table the
    // colour is black.
    return m_graph.colorTbl ? static_cast<COLORREF>(m_graph.colorTbl[index]) : RGB(0, 0, 0);
}

FOEXTLINE GraphPreviewWnd::LineRecord() const {
    FOEXTLINE line{};
    // The zeroed record (kind 0, no outline) goes back for a rectangle or ellipse whose lineDsp is
    // not 1; a ruled line is its own figure and ignores lineDsp.
    if (m_graph.graphKind != GRAPHPRV_LINE && m_graph.lineDsp != 1) return line;
    // A width of 0 is raised to 1, and the dash lengths below are computed from this raised width.
    line.width = std::max(1, m_graph.lineWidth);
    line.kind = ExLineKind(m_graph.lineKind);
    line.cap = ExEndCap(m_graph.endCap);
    line.color = TableColor(m_graph.lineColor);
    // Matches the 720 given to SetDrawDC in DrawGraph; change the two together.
    line.unitsPerInch = 720;
    if (line.kind == FOLINE_USER) {
        line.dashCount = m_graph.styleCount;
        WORD lengths[6] = {};
        GetLineStyleAspectToLength(OVD_LINEKIND_USER, line.width, m_graph.style, 6, lengths, 6);
        for (int i = 0; i < 6; ++i) line.dash[i] = lengths[i];
    } else if (line.kind == FOLINE_WAVE) {
        line.waveWidth = m_graph.waveWidth;
    }
    return line;
}

FOEXTFORM GraphPreviewWnd::FormRecord(int height) const {
    FOEXTFORM form{};
    form.form = ExRectForm(m_graph.subKind);
    // No corner is rounder than half the rectangle is high.
    const auto half = static_cast<unsigned short>(std::max(0, height / 2));
    // With a height of 300 the limit is 150, so a radius of 200 becomes 150 and one of 100 stays.
    // The std::max above keeps a negative height from wrapping to a huge unsigned limit.
    form.roundLeftTop = std::min(m_graph.lupRound, half);
    form.roundRightTop = std::min(m_graph.rupRound, half);
    form.roundRightBottom = std::min(m_graph.rdownRound, half);
    form.roundLeftBottom = std::min(m_graph.ldownRound, half);
    return form;
}

void GraphPreviewWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawGraph(&dc, client);
}

void GraphPreviewWnd::DrawGraph(CDC* dc, const CRect& clientPixels) {
    // Paired with RestoreDC at the end, so a caller that draws into its own picture gets its
    // mapping and colours back.
    const int saved = dc->SaveDC();
    SetDrawDC(dc->GetSafeHdc(), 100, 100, 720);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    CRect client = LogicalRect(dc, clientPixels);
    CBrush background;
    background.CreateSolidBrush(window);
    dc->FillRect(&client, &background);

    // A QOV overlay has no dash pattern of its own.
    if (m_ovdType != 0 && m_graph.lineKind == OVD_LINEKIND_USER) m_graph.lineKind = 2;
    // Has to follow the replacement of the user line kind above, because LineRecord reads
    // m_graph.lineKind. That replacement is written to the field itself and so outlasts the paint.
    FOEXTLINE line = LineRecord();
    const auto code = static_cast<signed char>(m_graph.hatchShade);
    // GDI paints a monochrome pattern brush in the DC's text and background colours, so they are
    // set before the figure is drawn.
    if (m_graph.graphKind != GRAPHPRV_LINE && code != 0) {
        dc->SetTextColor(TableColor(m_graph.hatchColor));
        dc->SetBkColor(window);
    }
    const CRect& px = clientPixels;
    if (m_graph.graphKind == GRAPHPRV_RECT) {
        // Margins are taken in pixels and converted afterwards: a client of 200 by 100 leaves a
        // rectangle of 150 by 60 pixels.
        DrawRect(dc, LogicalRect(dc, CRect(px.left + 25, px.top + 20, px.right - 25, px.bottom - 20)), line);
    } else if (m_graph.graphKind == GRAPHPRV_LINE) {
        const CRect ends = LogicalRect(dc, CRect(px.left + 20, px.top + 20, px.right - 20, px.bottom - 20));
        SetDrawDC(dc->GetSafeHdc(), 100, 100, 720);
        foExtLine(dc->GetSafeHdc(), ends.left, ends.top, ends.right, ends.bottom, &line, 0);
    } else if (m_graph.graphKind == GRAPHPRV_ELLIPSE) {
        // A QOV overlay of type 2 or 3 knows only circles.
        const bool circle = m_ovdType == 2 || m_ovdType == 3;
        // For a client of 200 by 100 the ellipse is 140 by 80 pixels and the circle 80 by 80.
        const int h = px.Height() - 20;
        const int w = circle ? h : px.Width() - 60;
        const CPoint centre = px.CenterPoint();
        // The right side is the left side plus w, not the centre plus w / 2, so an odd size is
        // kept: 81 runs from -40 to +41.
        const CRect box =
            LogicalRect(dc, CRect(centre.x - w / 2, centre.y - h / 2, centre.x - w / 2 + w, centre.y - h / 2 + h));
        // Only the standard overlay shades its ellipse; for the QOV types the code is replaced by
        // 0.
        const int fill = ExHatchPattern(m_ovdType == 0 ? code : 0);
        foExtEllipse(dc->GetSafeHdc(), box.CenterPoint().x, box.CenterPoint().y, box.Width() / 2,
                     box.Height() / 2, fill, 0, &line, 0);
    }
    dc->RestoreDC(saved);
}

// The line record is taken by value, so turning a wave into a solid frame does not reach the
// caller's copy.
void GraphPreviewWnd::DrawRect(CDC* dc, const CRect& rect, FOEXTLINE line) {
    const FOEXTFORM form = FormRecord(rect.Height());
    // A wave cannot run round corners: the frame is solid.
    if (line.kind == FOLINE_WAVE) line.kind = FOLINE_SOLID;
    const auto code = static_cast<signed char>(m_graph.hatchShade);
    int fill = FOFILL_NONE;
    CBitmap pattern;
    CBrush brush;
    CBrush* oldBrush = nullptr;
    if (m_ovdType == 0) {
        fill = ExHatchPattern(code);
    } else if (code == kQovSolid) {
        fill = FOFILL_SOLID;
    } else if (const UINT bitmap = QovShadeBitmap(code); bitmap != 0 && code != kQovNoShade) {
        // If the bitmap cannot be loaded or the brush not created, the fill stays FOFILL_NONE and
        // the frame is still drawn.
        if (pattern.LoadBitmap(bitmap) && brush.CreatePatternBrush(&pattern)) {
            oldBrush = dc->SelectObject(&brush);
            fill = FOFILL_BRUSH;
        }
    }
    foExtRectangle(dc->GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom, fill, 0, &line, &form, 0);
    // The brush is a local object and must leave the DC before its destructor deletes it.
    if (oldBrush) dc->SelectObject(oldBrush);
}
