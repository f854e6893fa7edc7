// The samples of the overlay pages: the graph preview's records and its
// pictures (styled lines, a rounded shaded rectangle, a QOV pattern fill, a
// circle), and the overlay text in four orientations with its guides and
// underline.
#include <gtest/gtest.h>

#include <functional>

#include "fontmng.h"
#include "goldenimage.h"
#include "graphpreview.h"
#include "ovdstrpreview.h"
#include "itempage.h"
#include "plat/dialog.h"
#include "plat/wnd.h"
#include "reset.h"

namespace {

// Tests the overlay previews at three levels: the records built for the figure library, the drawn
// pictures, and a live window's repaint. Each test sets the preview's public fields or setters
// directly, with Graph() giving the graph samples a common start that a test then overrides. The
// record test calls LineRecord(), FormRecord() and QovShadeBitmap() without drawing. The picture
// tests draw into a qivtest::Picture and compare it with the golden image of the same name. Both
// kinds of preview are given this one colour table. Its entries 0 to 4 are black, red, green, blue
// and grey (COLORREF keeps red in the low byte), and the rest are zero, so black.
COLORREF g_colors[32] = {0x000000, 0x0000FF, 0x00A000, 0xFF0000, 0x808080};

class OvdPreview : public ::testing::Test {
protected:
    // The font manager is registered by address, so it has to be set before a preview works with
    // fonts and has to outlive that use.
    void SetUp() override {
        plat::wnd::EnsureApplication();
        SetFontMng(&m_fonts);
    }
    // Clears the global pointer while m_fonts still exists; otherwise it would dangle once the
    // fixture is destroyed after each test.
    void TearDown() override { SetFontMng(nullptr); }
    CFontMng m_fonts;
};

// Stores only a pointer to g_colors, and turns the outline on with line kind 1 and width 20.
// Callers change single fields afterwards, so this call must come first or it overwrites their
// values.
void Graph(GraphPreviewWnd& preview, unsigned char type, unsigned char kind) {
    preview.m_ovdType = type;
    preview.m_graph.colorTbl = g_colors;
    preview.m_graph.graphKind = kind;
    preview.m_graph.lineKind = 1;
    preview.m_graph.lineWidth = 20;
    preview.m_graph.lineDsp = 1;
}

TEST_F(OvdPreview, RecordsHandedToTheFigureLibrary) {
    struct Case {
        const char* what;
        unsigned char type, kind, lineKind;
        int lineDsp;
        LONG libraryKind;
    };
    // The first two rows both have lineDsp 0: the line still gets its dash, while the rectangle
    // loses its outline.
    const Case cases[] = {
        {"a line is always outlined", 0, GRAPHPRV_LINE, 2, 0, FOLINE_DASH},
        {"a frame whose line is off has none", 0, GRAPHPRV_RECT, 1, 0, FOLINE_NONE},
        {"the user's dash on type 0", 0, GRAPHPRV_RECT, 6, 1, FOLINE_USER},
        {"a wave", 0, GRAPHPRV_LINE, 12, 1, FOLINE_WAVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GraphPreviewWnd preview;
        Graph(preview, c.type, c.kind);
        preview.m_graph.lineKind = c.lineKind;
        preview.m_graph.lineDsp = c.lineDsp;
        // Replaces the 20 from Graph() to reach the lower limit of the width.
        preview.m_graph.lineWidth = 0;
        preview.m_graph.styleCount = 4;
        // Only the first styleCount entries, 3 1 1 1, count as dashes; the two zeros fill up the
        // array.
        const unsigned short aspects[6] = {3, 1, 1, 1, 0, 0};
        std::copy(aspects, aspects + 6, preview.m_graph.style);
        const FOEXTLINE line = preview.LineRecord();
        EXPECT_EQ(line.kind, c.libraryKind);
        // With no outline only the kind matters, so the other fields are not checked.
        if (c.libraryKind == FOLINE_NONE) continue;
        EXPECT_EQ(line.width, 1);  // never thinner than one unit
        EXPECT_EQ(line.unitsPerInch, 720);
        if (c.libraryKind == FOLINE_USER) {
            EXPECT_EQ(line.dashCount, 4);
            EXPECT_EQ(line.dash[0], 3);
        }
    }
    // No corner is rounder than half the rectangle's height.
    GraphPreviewWnd rect;
        Graph(rect, 0, GRAPHPRV_RECT);
    rect.m_graph.lupRound = 500;
    rect.m_graph.rdownRound = 40;
    // For a height of 300 the limit is 150: 500 is cut to 150, while 40 is below it and stays.
    const FOEXTFORM form = rect.FormRecord(300);
    EXPECT_EQ(form.roundLeftTop, 150);
    EXPECT_EQ(form.roundRightBottom, 40);
    EXPECT_EQ(GraphPreviewWnd::QovShadeBitmap(-27), 904u);
    EXPECT_EQ(GraphPreviewWnd::QovShadeBitmap(-25), 0u);
}

TEST_F(OvdPreview, GraphGoldenPictures) {
    struct Case {
        const char* name;
        int w, h;
        std::function<void(CDC*, int, int)> draw;
    };
    const Case cases[] = {
        {"graph_styled_lines", 160, 120,
         [](CDC* dc, int w, int) {
             // The dash, user and wave kinds of the record test, each in its own band 40 pixels
             // high: 0-40, 40-80 and 80-120.
             const unsigned char kinds[3] = {2, 6, 12};
             for (int i = 0; i < 3; ++i) {
                 GraphPreviewWnd p;
        Graph(p, 0, GRAPHPRV_LINE);
                 p.m_graph.lineKind = kinds[i];
                 p.m_graph.lineColor = static_cast<unsigned char>(i + 1);
                 p.m_graph.styleCount = 4;
                 const unsigned short aspects[6] = {4, 1, 1, 1, 0, 0};
                 std::copy(aspects, aspects + 6, p.m_graph.style);
                 p.m_graph.waveWidth = 30;
                 p.DrawGraph(dc, CRect(0, 40 * i, w, 40 * i + 40));
             }
         }},
        {"graph_round_shaded_rect", 160, 100,
         [](CDC* dc, int w, int h) {
             GraphPreviewWnd p;
        Graph(p, 0, GRAPHPRV_RECT);
             // The shade field is an unsigned char, so -13 is stored as 243; the negative number
             // is the one the shade is known by.
             p.m_graph.hatchShade = static_cast<unsigned char>(-13);
             p.m_graph.hatchColor = 3;
             p.m_graph.lupRound = p.m_graph.rdownRound = 200;
             p.DrawGraph(dc, CRect(0, 0, w, h));
         }},
        {"graph_qov_pattern_fill", 160, 100,
         [](CDC* dc, int w, int h) {
             GraphPreviewWnd p;
        Graph(p, 1, GRAPHPRV_RECT);
             // The shade for which QovShadeBitmap() gives 904 in the record test, here with type
             // 1.
             p.m_graph.hatchShade = static_cast<unsigned char>(-27);
             p.m_graph.hatchColor = 1;
             p.DrawGraph(dc, CRect(0, 0, w, h));
         }},
        {"graph_type2_circle", 160, 100,
         [](CDC* dc, int w, int h) {
             GraphPreviewWnd p;
        Graph(p, 2, GRAPHPRV_ELLIPSE);
             p.m_graph.hatchShade = static_cast<unsigned char>(-13);
             p.DrawGraph(dc, CRect(0, 0, w, h));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's size is used both for the picture and for the rectangle drawn, so the figure
        // fills the image.
        qivtest::ExpectGolden(c.name, qivtest::Picture(c.w, c.h, [&](CDC* dc) { c.draw(dc, c.w, c.h); }));
    }
}

TEST_F(OvdPreview, TextInFourOrientationsWithGuidesAndUnderline) {
    for (unsigned char orientation = 0; orientation < 4; ++orientation) {
        // The cast prints a number; an unsigned char would be streamed as a character.
        SCOPED_TRACE(int(orientation));
        OvdStringPreviewWnd preview;
        preview.SetColorTable(g_colors);
        preview.SetChkULine(1);
        preview.SetSampleKind(3);
        preview.m_font.SetFontSize(140);
        preview.m_font.SetFontUnderline(1);
        preview.m_font.SetFontColor(1);
        preview.m_font.SetOrientation(orientation);
        // Orientations 0, 1 and 2 pass their own number, but 3 goes with 0.
        preview.m_font.SetMjhouko(orientation == 3 ? 0 : orientation);
        preview.m_font.SetSpace(10);
        const int side = 140;
        const QImage picture =
            qivtest::Picture(side, side, [&](CDC* dc) { preview.DrawSample(dc, CRect(0, 0, side, side)); });
        // Indexed by orientation, so the order must follow the loop.
        const char* names[4] = {"ovdtext_orient0", "ovdtext_orient1", "ovdtext_orient2", "ovdtext_orient3"};
        qivtest::ExpectGolden(names[orientation], picture);
    }
}

// A page asks its sample to repaint with the redraw flags of the samples;
// the window then shows the figure, not an empty frame.
TEST_F(OvdPreview, APageRedrawPaintsTheSample) {
    // The preview is a WS_CHILD window and needs an existing parent.
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_RESET_CHOICE, nullptr));
    GraphPreviewWnd preview;
    Graph(preview, 0, GRAPHPRV_RECT);
    preview.m_graph.hatchShade = static_cast<unsigned char>(-16);
    ASSERT_TRUE(preview.Create(nullptr, "GraphPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 120, 80), &host,
                               773));
    preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_SAMPLE);
    const QImage* painted = plat::wnd::BackingImage(preview.m_hWnd);
    // An assertion, since the loops below dereference the pointer.
    ASSERT_NE(painted, nullptr);
    // Counts dark pixels, those with a grey value below 128, so the check needs no golden image
    // and tolerates small drawing differences.
    int ink = 0;
    for (int y = 0; y < painted->height(); ++y)
        for (int x = 0; x < painted->width(); ++x) ink += qGray(painted->pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(ink, 200);
    // The child is destroyed first, while its parent still exists.
    preview.DestroyWindow();
    host.DestroyWindow();
}

}  // namespace
