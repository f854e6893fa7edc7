// How the form view paints: its layers at two zooms, the partition lines
// dimmed when hidden, the band around the current partition, the drawing
// track that erases itself, and the printed scale along the page edges.
#include "goldenimage.h"
#include "viewfixture.h"
#include "viewres.h"

using viewtest::ViewForm;

namespace {

// The fixed client size matters, because the golden images are compared with what is painted at
// this size. Without a view the constructor stops early, so each test checks the view before using
// the form.
struct DrawForm : ViewForm {
    DrawForm() {
        if (!view) return;
        Build();
        Resize(500, 340);
    }
    // Makes the partition of the index-th layout entry current.
    void Current(int index) {
        CPosMng* pos = mng->GetPosMng();
        pos->SetCurrentLock(0, POSVIEW_EVERY);
        for (POSITION at = pos->GetOutInfoHeadPosition(-1, POSVIEW_CURRENT); at;) {
            // GetOutInfoNext moves the position on, so the entry's own position is kept for
            // SetCurrentPos. With index 1 the first entry counts down to 0 and the second matches;
            // after that index is negative and nothing matches again. An index past the end
            // changes nothing.
            const POSITION here = at;
            CPosOutInfo info;
            pos->GetOutInfoNext(at, info, -1, POSVIEW_CURRENT);
            if (index-- == 0) pos->SetCurrentPos(here, POSVIEW_CURRENT);
        }
    }
};

}  // namespace

TEST(ViewDraw, LayersAtTwoZoomsAndHiddenPartitionLines) {
    DrawForm f;
    ASSERT_NE(f.view, nullptr);
    // Layout lines stay off for all three pictures. The first and the last share the zoom, so they
    // differ in the setup only by the hidden partition lines.
    f.doc->SetLayoutLineShow(FALSE);
    f.view->SetZoom(50);
    qivtest::ExpectGolden("form_zoom50", f.Paint());
    f.view->SetZoom(100);
    qivtest::ExpectGolden("form_zoom100", f.Paint());
    f.doc->SetPartitionLineShow(FALSE);
    f.view->SetZoom(50);
    qivtest::ExpectGolden("form_lines_hidden", f.Paint());
}

TEST(ViewDraw, InsertBandAroundTheCurrentPartition) {
    DrawForm f;
    ASSERT_NE(f.view, nullptr);
    f.view->SetZoom(50);
    f.Current(1);
    const QImage image = f.Paint();
    qivtest::ExpectGolden("form_insert_band", image);
    // The band's lines run down to the right in the shadow colour, every
    // fourth pixel, with the background between them.
    CPosMng* pos = f.mng->GetPosMng();
    CPosOutInfo info;
    ASSERT_TRUE(pos->GetOutInfo(pos->GetCurrentPos(POSVIEW_CURRENT), info, POSVIEW_CURRENT));
    std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
    CRect block = info.GetBlockRect();
    dc->LPtoDP(&block);
    const QRgb shadow = qRgb(GetRValue(GetSysColor(COLOR_BTNSHADOW)), GetGValue(GetSysColor(COLOR_BTNSHADOW)),
                             GetBValue(GetSysColor(COLOR_BTNSHADOW)));
    // Two pixels above the block lies inside the band. The 40 columns scanned hold exactly 10
    // lines at one line in four, whatever the pattern's phase at the block's left edge.
    const int y = block.top - 2;
    int lines = 0;
    for (int x = block.left + 20; x < block.left + 60; ++x) lines += image.pixel(x, y) == shadow;
    EXPECT_EQ(lines, 10);
}

TEST(ViewDraw, InsertBandBitmapIsTheDiagonalPattern) {
    ViewForm f;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_INSERTBAND));
    BITMAP info{};
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 8);
    EXPECT_EQ(info.bmHeight, 8);
    EXPECT_EQ(info.bmBitsPixel, 1);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* old = memory.SelectObject(&bitmap);
    // Row 0 is black at x 0 and 4, row 1 at 1 and 5, so each row shifts the pattern one pixel to
    // the right and it repeats after four rows.
    for (int r = 0; r < 8; ++r)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(memory.GetPixel(x, r) == RGB(0, 0, 0), x % 4 == r % 4) << x << "," << r;
    memory.SelectObject(old);
}

TEST(ViewDraw, ATrackDrawnTwiceErasesItself) {
    DrawForm f;
    ASSERT_NE(f.view, nullptr);
    const QImage before = f.Paint();
    struct Case {
        int tool;
        CPoint start, end;
    };
    // The text case has equal start and end points, yet it must still leave a visible mark, since
    // the first drawing has to differ from the picture before it.
    const Case cases[] = {
        {0, {600, 300}, {2600, 1200}},    // a rectangle
        {31, {600, 300}, {2600, 1200}},   // a line
        {28, {1200, 900}, {1200, 900}},   // overlay text: a cross
        {30, {2600, 300}, {3200, 1500}},  // an ellipse
    };
    for (const Case& c : cases) {
        f.doc->SetTool(c.tool);
        std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
        f.view->DrawTrack(dc.get(), c.start, c.end, FALSE);
        dc.reset();
        // BackingImage gives access to the window's live picture. The copy keeps the state after
        // the first drawing, apart from what the second one does.
        const QImage once = plat::wnd::BackingImage(f.view->m_hWnd)->copy();
        EXPECT_NE(once, before) << c.tool;
        dc = f.view->CreateDrawDC();
        f.view->DrawTrack(dc.get(), c.start, c.end, FALSE);
        dc.reset();
        EXPECT_EQ(plat::wnd::BackingImage(f.view->m_hWnd)->copy(), before) << c.tool;
    }
    f.doc->SetTool(0);
}

TEST(ViewDraw, PrintedScaleAlongThePageEdges) {
    DrawForm f;
    ASSERT_NE(f.view, nullptr);
    // The page at 72 dpi, shifted as printing does for the scale.
    auto print = [&](int unit, CSize division) {
        CGrid* grid = f.doc->GetGrid();
        grid->SetUnit(unit);
        grid->SetDivision(division);
        QImage image(640, 880, QImage::Format_RGB32);
        image.fill(Qt::white);
        plat::gdi::ImageDCOptions options;
        options.dpiX = options.dpiY = 72;
        options.technology = DT_RASPRINTER;
        CDC dc;
        // The DC draws into image, so it is detached and deleted before the image is returned.
        dc.Attach(plat::gdi::CreateImageDC(&image, options));
        dc.m_bPrinting = TRUE;
        SetDrawPrintDC(dc.GetSafeHdc(), 100, 100, 720);
        CPoint shift(180, 180);
        // The shift is given in logical units but a viewport origin is in device units, so it is
        // converted first, while the old origin still applies.
        dc.LPtoDP(&shift);
        dc.SetViewportOrg(shift);
        f.view->DrawPrintScale(&dc);
        ::DeleteDC(dc.Detach());
        return image;
    };
    qivtest::ExpectGolden("scale_mm", print(GRIDUNIT_CM, CSize(10, 10)));
    qivtest::ExpectGolden("scale_dot", print(GRIDUNIT_FIXED, CSize(10, 10)));
    // No division on an axis: that axis has no ticks, and nothing fails.
    const QImage bare = print(GRIDUNIT_INCH, CSize(0, 0));
    const QImage inches = print(GRIDUNIT_INCH, CSize(10, 10));
    EXPECT_NE(bare, inches);
    // Only while printing, and only with the printed scale on.
    f.view->m_bPrintScale = FALSE;
    // Two settings that would give different scales must now give the same picture, which shows
    // that neither the unit nor the division leaves a trace.
    EXPECT_EQ(print(GRIDUNIT_CM, CSize(10, 10)), print(GRIDUNIT_FIXED, CSize(0, 0)));
}

TEST(ViewDraw, PrintedPageCarriesTheFormAndItsScale) {
    DrawForm f;
    ASSERT_NE(f.view, nullptr);
    const std::string pdf = qivtest::PrivateRoot() + "/page.pdf";
    CDC dc;
    dc.Attach(plat::gdi::CreatePdfDC(pdf.c_str(), 2100, 2970, 150));
    // Set by hand because no print loop runs here, and it must be in place before OnDraw, since
    // the scale appears only while printing.
    dc.m_bPrinting = TRUE;
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "form";
    ASSERT_GT(dc.StartDoc(&info), 0);
    dc.StartPage();
    CPrintInfo print;
    f.view->OnPrepareDC(&dc, &print);
    f.view->OnDraw(&dc);
    dc.EndPage();
    dc.EndDoc();
    ::DeleteDC(dc.Detach());
    const std::string png = qivtest::PrivateRoot() + "/page";
    // Needs pdftoppm on the path. With -singlefile it adds no page number to the name, so the
    // output is page.png as loaded below. A failing run stops the test before a missing picture is
    // read.
    ASSERT_EQ(std::system(("pdftoppm -r 36 -png -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    // The pixel format of a loaded PNG depends on its contents, so it is brought to RGB32 before
    // the comparison.
    qivtest::ExpectGolden("printed_page", page.convertToFormat(QImage::Format_RGB32));
}

TEST(ViewDraw, PartitionBandsRepaintAroundTheirBlocks) {
    DrawForm f;
    ASSERT_NE(f.view, nullptr);
    f.Current(0);
    CPosMng* pos = f.mng->GetPosMng();
    const POSITION head = pos->GetCurrentPos(POSVIEW_CURRENT);
    ASSERT_NE(head, nullptr);
    CPosOutInfo info;
    pos->GetOutInfo(head, info, POSVIEW_CURRENT);
    std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
    CRect outer = info.GetBlockRect();
    dc->LPtoDP(&outer);
    outer.NormalizeRect();
    // The band is expected to reach 4 pixels beyond the block on each side. The result is cut to
    // the client area, because a window's invalid region never extends past it.
    outer.InflateRect(4, 4);
    CRect client;
    f.view->GetClientRect(&client);
    outer.IntersectRect(&outer, &client);
    // Empties the invalid region, so that Dirty reports only what the next call adds.
    f.Validate();
    f.view->InvalidateGroupEdge(head);
    EXPECT_EQ(f.Dirty(), outer);
    f.Validate();
    // A null position must invalidate nothing.
    f.view->InvalidateGroupEdge(nullptr);
    EXPECT_EQ(f.Dirty(), CRect(0, 0, 0, 0));
    // With the rulers hidden the view repaints the bands itself when a
    // point makes another partition current.
    f.view->m_rulers.Show(FALSE);
    // The point lies in another partition than the first layout entry, so the current position has
    // to change.
    f.view->SetPartPos(500, 1000);
    EXPECT_NE(pos->GetCurrentPos(POSVIEW_CURRENT), head);
}
