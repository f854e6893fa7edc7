// Printing the layout to the built-in PDF printer (the pages read back with
// poppler's tools), the display state saved and restored around a run, the
// reductions, and the preview: its recording, its toggles and what its
// Print and Close buttons leave to the next print.
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "kladeapp.h"
#include "kladeoptions.h"
#include "medconst.h"
#include "plat/metafile.h"
#include "plat/print.h"
#include "preview.h"
#include "viewfixture.h"

using viewtest::ViewForm;
namespace fs = std::filesystem;

namespace {

std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

fs::path PdfDir() { return fs::path(std::getenv("QIV_PDF_DIR")); }

void ClearPdfs() {
    std::error_code ec;
    fs::create_directories(PdfDir(), ec);
    for (const auto& entry : fs::directory_iterator(PdfDir(), ec)) fs::remove(entry.path(), ec);
}

// The one PDF the last run wrote.
std::string PrintedPdf() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PdfDir(), ec))
        if (entry.path().extension() == ".pdf") return entry.path().string();
    return std::string();
}

// The first page at 72 dpi (one pixel is 10 internal units).
QImage PageImage(const std::string& pdf) {
    const std::string stem = (PdfDir() / "page").string();
    Shell("pdftoppm -r 72 -f 1 -l 1 -png -singlefile '" + pdf + "' '" + stem + "'");
    return QImage(QString::fromStdString(stem + ".png"));
}

// The leftmost and topmost dark pixel of a page.
CPoint FirstInk(const QImage& page) {
    CPoint first(page.width(), page.height());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 160) {
                first.x = std::min<LONG>(first.x, x);
                first.y = std::min<LONG>(first.y, y);
            }
    return first;
}

struct PrintForm : ViewForm {
    CKladeOptions* options = nullptr;
    PrintForm() {
        if (!view) return;
        Build();
        options = run->app->m_pOptions;
        options->IsFitPrint = 1;
        options->IsPrintScale = 0;
        options->LeftSpace = 0;
        options->UpSpace = 0;
        SetPaper(CSize(5950, 8420));  // A4
        plat::gdi::ReloadPrinters();
        ClearPdfs();
    }
    void SetPaper(CSize size) {
        tagmedConst* c = mng->GetMedConst();
        c->SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(size.cx));
        c->SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(size.cy));
    }
    void Print() { view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0); }
    CMyPreviewView* OpenPreview() {
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
        plat::wnd::PumpMessages();
        return dynamic_cast<CMyPreviewView*>(AfxGetMainWnd()->GetDlgItem(AFX_IDW_PANE_FIRST));
    }
};

}  // namespace

TEST(ViewPrint, APrintRunRestoresTheViewAndPrintsTheScaleOnlyWhenAsked) {
    PrintForm f;
    ASSERT_NE(f.view, nullptr);
    f.view->SetZoom(150);
    for (int scale : {0, 1}) {
        SCOPED_TRACE(scale);
        ClearPdfs();
        f.options->IsPrintScale = scale;
        f.Print();
        const std::string pdf = PrintedPdf();
        ASSERT_FALSE(pdf.empty());
        const std::string text = Shell("pdftotext '" + pdf + "' -");
        EXPECT_EQ(text.find("In.") != std::string::npos, scale == 1) << text;
        // The zoom, the grid and the printed-scale flag are back, the words cleared.
        EXPECT_EQ(f.view->GetZoom(), 150);
        EXPECT_TRUE(f.doc->GetGrid()->m_display);
        EXPECT_EQ(f.view->m_bPrintScale, 1);
        EXPECT_EQ(f.view->m_wSavedShow, 0);
        EXPECT_EQ(f.view->m_wPrintShow, 0);
    }
}

TEST(ViewPrint, OffsetsShiftThePageAndAnOversizedFormIsReduced) {
    PrintForm f;
    ASSERT_NE(f.view, nullptr);
    f.doc->GetGrid()->m_display = 0;
    f.doc->SetOverlayShow(FALSE);
    f.options->IsFitPrint = 0;
    f.Print();
    const CPoint plain = FirstInk(PageImage(PrintedPdf()));
    ASSERT_LT(plain.x, 200);

    // One inch to the right and half an inch down: 72 and 36 pixels at 72 dpi.
    ClearPdfs();
    f.options->LeftSpace = 720;
    f.options->UpSpace = 360;
    f.Print();
    const CPoint shifted = FirstInk(PageImage(PrintedPdf()));
    EXPECT_NEAR(shifted.x - plain.x, 72, 2);
    EXPECT_NEAR(shifted.y - plain.y, 36, 2);

    // A form twice as wide as A4 prints at about half its size.
    ClearPdfs();
    f.options->IsFitPrint = 1;
    f.options->LeftSpace = 0;
    f.options->UpSpace = 0;
    f.SetPaper(CSize(11900, 8420));
    f.Print();
    const CPoint reduced = FirstInk(PageImage(PrintedPdf()));
    EXPECT_NEAR(reduced.x, plain.x / 2, 3);
    EXPECT_NEAR(reduced.y, plain.y / 2, 3);
}

TEST(ViewPrint, ReductionsFitThePageAndNeverEnlargeIt) {
    PrintForm f;
    ASSERT_NE(f.view, nullptr);
    const std::string path = (PdfDir() / "measure.pdf").string();
    HDC hdc = plat::gdi::CreatePdfDC(path.c_str());  // A4: 210 x 297 mm
    CDC* dc = CDC::FromHandle(hdc);
    f.view->m_bPrintScale = 0;
    struct Case {
        CSize paper;
        int left, up;
        double percent;
    };
    const Case cases[] = {
        {{5950, 8420}, 0, 0, 29700.0 / (8420 / 720.0 * 25.4)},
        {{11900, 8420}, 0, 0, 21000.0 / (11900 / 720.0 * 25.4)},
        {{5950, 8420}, 720, 0, (21000.0 - 2540) / (5950 / 720.0 * 25.4)},
        {{0, 8420}, 0, 0, 100.0},
        // Offsets beyond the paper: no reduction at all, not a negative one.
        {{5950, 8420}, 9000, 0, 100.0},
    };
    for (const Case& c : cases) {
        f.SetPaper(c.paper);
        f.options->LeftSpace = c.left;
        f.options->UpSpace = c.up;
        EXPECT_NEAR(f.view->GetAutoZoomValue(dc), c.percent, 0.01) << c.paper.cx << " " << c.left;
    }
    // The recording's frame: 0.01 mm rounded to the nearest, the scale's
    // margin included while it is printed.
    f.options->LeftSpace = 0;
    f.SetPaper(CSize(5950, 8420));
    for (BOOL scale : {FALSE, TRUE}) {
        f.view->m_bPrintScale = scale;
        HENHMETAFILE emf = nullptr;
        ASSERT_TRUE(f.view->CreatePreviewMetaFile(&emf, dc));
        ENHMETAHEADER header{};
        ASSERT_NE(GetEnhMetaFileHeader(emf, sizeof header, &header), 0u);
        const int w = scale ? 6130 : 5950, h = scale ? 8600 : 8420;
        EXPECT_EQ(header.rclFrame.right, (w * 2540 + 360) / 720);
        EXPECT_EQ(header.rclFrame.bottom, (h * 2540 + 360) / 720);
        char description[64] = {};
        GetEnhMetaFileDescription(emf, sizeof description, description);
        EXPECT_STREQ(description, "Tessaline");
        EXPECT_NEAR(f.view->GetAutoZoomValue(dc, emf),
                    std::min(21000.0 / header.rclFrame.right, 29700.0 / header.rclFrame.bottom) * 100.0,
                    0.01);
        DeleteEnhMetaFile(emf);
    }
    ::DeleteDC(hdc);
}

TEST(ViewPrint, PreviewTogglesRecordAgainAndItsButtonsDecideTheNextPrint) {
    PrintForm f;
    ASSERT_NE(f.view, nullptr);
    CMyPreviewView* preview = f.OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(f.view->m_bPlayPreview, 1);
    EXPECT_TRUE(f.doc->IsInPreview());
    EXPECT_EQ(f.view->GetZoom(), 100);
    preview->UpdateWindow();
    plat::wnd::PumpMessages();
    HENHMETAFILE first = f.view->m_hPreviewEmf;
    ASSERT_NE(first, nullptr);
    // The grid toggle records the page again.
    preview->SendMessage(WM_COMMAND, IDC_PV_GRID, 0);
    plat::wnd::PumpMessages();
    EXPECT_NE(f.view->m_hPreviewEmf, nullptr);
    EXPECT_FALSE(f.doc->GetGrid()->m_display);

    // Close: the recording goes, the next print asks for its dialog.
    preview->SendMessage(WM_COMMAND, IDC_PV_CLOSE, 0);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->m_hPreviewEmf, nullptr);
    EXPECT_EQ(f.view->m_bPlayPreview, 0);
    EXPECT_FALSE(f.doc->IsInPreview());
    EXPECT_EQ(f.view->m_wPrintShow, 0);
    EXPECT_EQ(f.view->m_wSavedShow, 0);

    // Print: the run starts at once with the preview's choices (no grid,
    // the scale shown), and the view gets its own display back afterwards.
    f.doc->GetGrid()->m_display = 1;
    preview = f.OpenPreview();
    ASSERT_NE(preview, nullptr);
    preview->SendMessage(WM_COMMAND, IDC_PV_GRID, 0);
    f.view->m_bPrintScale = 1;
    ClearPdfs();
    int dialogs = 0;
    static int* counter = nullptr;
    counter = &dialogs;
    plat::gdi::SetPrintDialogRunner([](CPrintDialog&) -> INT_PTR {
        ++*counter;
        return IDOK;
    });
    preview->SendMessage(WM_COMMAND, IDC_PV_PRINT, 0);
    plat::wnd::PumpMessages();
    plat::gdi::SetPrintDialogRunner(nullptr);
    EXPECT_EQ(dialogs, 0);
    const std::string pdf = PrintedPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_NE(Shell("pdftotext '" + pdf + "' -").find("In."), std::string::npos);
    EXPECT_TRUE(f.doc->GetGrid()->m_display);
    EXPECT_EQ(f.view->m_wPrintShow, 0);
    EXPECT_EQ(f.view->m_wSavedShow, 0);
}

TEST(ViewPrint, AnotherPrinterChosenForTheRunRefreshesEveryDocument) {
    PrintForm f;
    ASSERT_NE(f.view, nullptr);
    // The print dialog's user makes another printer the default.
    plat::gdi::SetPrintDialogRunner([](CPrintDialog&) -> INT_PTR {
        DEVMODE dm{};
        std::strcpy(reinterpret_cast<char*>(dm.dmDeviceName), "Other");
        plat::gdi::SetPrinterDeviceDefaults(plat::gdi::NewDevModeBlock(dm),
                                            plat::gdi::NewDevNamesBlock("qiv-file", "Other", "FILE:"));
        return IDOK;
    });
    f.Hints().clear();
    f.view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    plat::gdi::SetPrintDialogRunner(nullptr);
    EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_ALL), f.Hints().end());
    // The same printer again: nothing to refresh.
    plat::gdi::ReloadPrinters();
    DEVMODE dm{};
    std::strcpy(reinterpret_cast<char*>(dm.dmDeviceName), plat::gdi::kPdfPrinterName);
    plat::gdi::SetPrinterDeviceDefaults(
        plat::gdi::NewDevModeBlock(dm),
        plat::gdi::NewDevNamesBlock("qiv-pdf", plat::gdi::kPdfPrinterName, "FILE:"));
    f.Hints().clear();
    f.Print();
    EXPECT_EQ(std::find(f.Hints().begin(), f.Hints().end(), HINT_ALL), f.Hints().end());
}
