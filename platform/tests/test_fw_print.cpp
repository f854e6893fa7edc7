// Printing through the view's print protocol to the built-in PDF printer
// (the pages checked with poppler), the print dialog, and the print
// preview taking the main frame's place until it is closed.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fwsample.h"
#include "goldenimage.h"
#include "plat/bars.h"
#include "plat/menu.h"
#include "plat/sjis.h"
#include "testenv.h"

namespace seam = plat::msgseam;
using fwsample::Program;
using fwsample::SampleDoc;
using fwsample::Trace;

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

std::string PdfOf(const char* docTitle) { return std::string(std::getenv("QIV_PDF_DIR")) + "/" + docTitle + ".pdf"; }

INT_PTR CancelDialog(CPrintDialog&) { return IDCANCEL; }

class Printing : public Program {
protected:
    void SetUp() override {
        Program::SetUp();
        plat::gdi::ReloadPrinters();
        doc = app.NewDoc();
        ASSERT_NE(doc, nullptr);
        doc->m_text = "hello";
        view = app.ViewOf(doc);
        Trace().clear();
    }
    void TearDown() override {
        plat::gdi::SetPrintDialogRunner(nullptr);
        Program::TearDown();
    }
    SampleDoc* doc = nullptr;
    fwsample::SampleView* view = nullptr;
};

}  // namespace

TEST_F(Printing, DirectPrintRunsTheProtocolOverEveryPage) {
    view->m_pages = 3;
    std::remove(PdfOf("Sample1").c_str());
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"prepare", "begin", "page 1", "page 2", "page 3", "end"}));
    std::string pdf = PdfOf("Sample1");
    std::string text = Shell("pdftotext '" + pdf + "' -");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);  // one form feed a page
    EXPECT_NE(text.find("Page 1 of hello"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 3 of hello"), std::string::npos) << text;
}

TEST_F(Printing, AViewThatGivesNoPageCountPrintsOnePage) {
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"prepare", "begin", "page 1", "end"}));
}

TEST_F(Printing, ACancelledPrintDialogPrintsNothing) {
    plat::gdi::SetPrintDialogRunner(CancelDialog);
    std::remove(PdfOf("Sample1").c_str());
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_EQ(Trace(), std::vector<std::string>{"prepare"});
    EXPECT_EQ(Shell("ls '" + PdfOf("Sample1") + "' 2>/dev/null"), "");
}

TEST_F(Printing, PreviewHoldsTheMainFrameUntilItIsClosed) {
    CFrameWnd* main = app.m_pMain;
    HMENU menu = ::GetMenu(main->m_hWnd);
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"prepare preview", "begin"}));
    ASSERT_TRUE(main->InPreviewMode());
    auto* preview = dynamic_cast<CPreviewView*>(main->GetActiveView());
    ASSERT_NE(preview, nullptr);
    // The menu kept, the MDI area hidden, the preview in its place with its
    // dialog bar above.
    EXPECT_EQ(::GetMenu(main->m_hWnd), menu);
    EXPECT_FALSE(::IsWindowVisible(app.m_pMain->m_hWndMDIClient));
    EXPECT_EQ(main->GetDlgItem(AFX_IDW_PANE_FIRST), preview);
    auto* bar = dynamic_cast<CDialogBar*>(main->GetDlgItem(AFX_IDW_PREVIEW_BAR));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(preview->GetToolBar(), bar);
    CRect barRect, previewRect;
    bar->GetWindowRect(&barRect);
    preview->GetWindowRect(&previewRect);
    EXPECT_EQ(barRect.bottom, previewRect.top);
    // The commands of the preview reach it before the documents' views.
    EXPECT_EQ(preview->GetDocument(), doc);

    // The page is white on the grey work area and shows what the view printed.
    preview->UpdateWindow();
    plat::wnd::PumpMessages();
    QImage shot = plat::wnd::GrabWindow(preview->m_hWnd);
    CRect page = preview->PageRect();
    ASSERT_FALSE(page.IsRectEmpty());
    EXPECT_NE(shot.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(page.left + 1, page.bottom - 2), qRgb(255, 255, 255));
    int dark = 0;
    for (int y = page.top; y < page.bottom; ++y)
        for (int x = page.left; x < page.right; ++x)
            if (qGray(shot.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 0);

    // The bar's buttons follow the zoom at idle time.
    app.OnIdle(0);
    EXPECT_FALSE(bar->GetDlgItem(AFX_ID_PREVIEW_ZOOMOUT)->IsWindowEnabled());
    EXPECT_TRUE(bar->GetDlgItem(AFX_ID_PREVIEW_ZOOMIN)->IsWindowEnabled());
    bar->SendMessage(WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_ZOOMIN, BN_CLICKED),
                     reinterpret_cast<LPARAM>(bar->GetDlgItem(AFX_ID_PREVIEW_ZOOMIN)->m_hWnd));
    EXPECT_EQ(preview->GetZoomState(), CPreviewView::ZOOM_MIDDLE);
    EXPECT_GT(preview->PageRect().Width(), page.Width());

    Trace().clear();
    main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"end preview", "end"}));
    EXPECT_FALSE(main->InPreviewMode());
    EXPECT_EQ(::GetMenu(main->m_hWnd), menu);
    EXPECT_TRUE(::IsWindowVisible(app.m_pMain->m_hWndMDIClient));
    EXPECT_EQ(main->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_EQ(main->GetDlgItem(AFX_IDW_PANE_FIRST)->m_hWnd, app.m_pMain->m_hWndMDIClient);
    EXPECT_EQ(app.ViewOf(doc), view);
    POSITION pos = doc->GetFirstViewPosition();
    doc->GetNextView(pos);
    EXPECT_EQ(pos, nullptr);  // the preview left the document's views
}

TEST_F(Printing, APreviewThatCannotStartGivesTheFrameBack) {
    HMENU menu = ::GetMenu(app.m_pMain->m_hWnd);
    view->m_failPrepare = true;
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"prepare preview", "preview failed"}));
    EXPECT_FALSE(app.m_pMain->InPreviewMode());
    EXPECT_EQ(::GetMenu(app.m_pMain->m_hWnd), menu);
    EXPECT_TRUE(::IsWindowVisible(app.m_pMain->m_hWndMDIClient));
    EXPECT_EQ(app.m_pMain->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_EQ(app.m_pMain->GetDlgItem(AFX_IDW_PANE_FIRST)->m_hWnd, app.m_pMain->m_hWndMDIClient);
    POSITION pos = doc->GetFirstViewPosition();
    doc->GetNextView(pos);
    EXPECT_EQ(pos, nullptr);
}

TEST_F(Printing, ThePreviewsPrintButtonClosesItAndPrints) {
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    Trace().clear();
    app.m_pMain->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"end preview", "end", "prepare", "begin", "page 1", "end"}));
    EXPECT_FALSE(app.m_pMain->InPreviewMode());
}

// The built-in PDF printer asks nowhere where its file goes: the status bar
// names the file written, as the user sees paths.
TEST_F(Printing, ThePrintNamesThePdfFileItWroteInTheStatusBar) {
    CWnd status;
    ASSERT_TRUE(status.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), app.m_pMain,
                                AFX_IDW_STATUS_BAR));
    plat::wnd::PumpMessages();  // the frames' first prompts
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    app.m_pMain->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
    plat::wnd::PumpMessages();
    // In the PDF folder, named after the document (with a number when a file
    // of that name is there).
    const std::string written = plat::gdi::LastPdfWritten();
    const std::string stem = PdfOf(static_cast<LPCTSTR>(doc->GetTitle()));
    EXPECT_EQ(written.substr(0, stem.size() - 4), stem.substr(0, stem.size() - 4));
    EXPECT_TRUE(std::filesystem::is_regular_file(written)) << written;
    CString text;
    status.GetWindowText(text);
    EXPECT_EQ(std::string(text), plat::ShownPath(written));
    status.DestroyWindow();
}

// While the preview is shown its bar's mnemonics come before the menu bar's
// (Alt+F here names both the menu and a button), and Page Down and Page Up
// scroll a page zoomed beyond the window.
TEST_F(Printing, ThePreviewBarsMnemonicsAndPageKeysComeFirst) {
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    auto* preview = dynamic_cast<CPreviewView*>(app.m_pMain->GetActiveView());
    ASSERT_NE(preview, nullptr);
    CWnd* zoomIn = preview->GetToolBar()->GetDlgItem(AFX_ID_PREVIEW_ZOOMIN);
    ASSERT_NE(zoomIn, nullptr);
    zoomIn->SetWindowText(plat::sjis::FromUtf8Lossy("拡大(&F)").c_str());
    std::vector<plat::wnd::PopupMenu> shown;
    plat::wnd::SetPopupMenuScript([&](const plat::wnd::PopupMenu& p) {
        shown.push_back(p);
        return 0u;
    });
    // Keys as the X server delivers them, to the widget with the focus.
    auto type = [](int key, Qt::KeyboardModifiers held, const char* text) {
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : plat::wnd::WidgetOf(::GetFocus());
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, held, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, held, text);
        QCoreApplication::sendEvent(target, &release);
        plat::wnd::PumpMessages();
    };
    type(Qt::Key_F, Qt::AltModifier, "f");
    EXPECT_EQ(preview->GetZoomState(), CPreviewView::ZOOM_MIDDLE);
    EXPECT_TRUE(shown.empty());
    app.OnIdle(0);  // the bar's buttons take their states
    type(Qt::Key_F, Qt::AltModifier, "f");
    EXPECT_EQ(preview->GetZoomState(), CPreviewView::ZOOM_IN);
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(preview->GetStyle() & WS_VSCROLL);
    CRect client;
    preview->GetClientRect(&client);
    const CPoint top = preview->PageRect().TopLeft();
    type(Qt::Key_PageDown, Qt::NoModifier, "");
    EXPECT_EQ(preview->PageRect().TopLeft(), CPoint(top.x, top.y - client.Height() * 9 / 10));
    type(Qt::Key_PageUp, Qt::NoModifier, "");
    EXPECT_EQ(preview->PageRect().TopLeft(), top);
    // With the zoom at its end its button is off, and Alt+F the menu's; Alt+O
    // is the bar's Zoom Out.
    app.OnIdle(0);
    type(Qt::Key_F, Qt::AltModifier, "f");
    EXPECT_EQ(shown.size(), 1u);
    type(Qt::Key_O, Qt::AltModifier, "o");
    EXPECT_EQ(preview->GetZoomState(), CPreviewView::ZOOM_MIDDLE);
    plat::wnd::SetPopupMenuScript(nullptr);
    app.m_pMain->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
}

TEST_F(Printing, ClosingTheDocumentFromTheMenuDuringThePreviewEndsThePreviewFirst) {
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    ASSERT_TRUE(app.m_pMain->InPreviewMode());
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
    EXPECT_FALSE(app.m_pMain->InPreviewMode());
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(::IsWindow(app.m_pMain->m_hWnd));
    EXPECT_EQ(app.DocCount(), 0);
}

TEST_F(Printing, ClosingTheProgramDuringThePreviewEndsOnlyThePreview) {
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    ASSERT_TRUE(app.m_pMain->InPreviewMode());
    app.m_pMain->SendMessage(WM_CLOSE);
    EXPECT_NE(app.m_pMainWnd, nullptr);
    EXPECT_FALSE(app.m_pMain->InPreviewMode());
    EXPECT_EQ(app.DocCount(), 1);
}

TEST_F(Printing, PrintToOnTheCommandLinePrintsOnTheNamedPrinterAndEnds) {
    std::string root = qivtest::PrivateRoot();
    std::string list = root + "/printers.conf";
    FILE* f = std::fopen(list.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "[Proof]\ndriver = proof driver\nport = LPT2:\noutput = %s/proof.pdf\n", root.c_str());
    std::fclose(f);
    setenv("QIV_PRINTERS", list.c_str(), 1);
    plat::gdi::ReloadPrinters();
    std::string path = root + "/printed.smp";
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    doc->OnCloseDocument();

    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    info.m_strFileName = path.c_str();
    info.m_strPrinterName = "Proof";
    info.m_strDriverName = "proof driver";
    info.m_strPortName = "LPT2:";
    Trace().clear();
    EXPECT_FALSE(app.ProcessShellCommand(info));  // printed, so the program ends
    EXPECT_EQ(Trace(), (std::vector<std::string>{"prepare", "begin", "page 1", "end"}));
    EXPECT_NE(Shell("pdftotext '" + root + "/proof.pdf' -").find("Page 1 of hello"), std::string::npos);
    // A printer that does not exist fails the start without printing.
    info.m_strPrinterName = "Nowhere";
    Trace().clear();
    EXPECT_FALSE(app.ProcessShellCommand(info));
    EXPECT_TRUE(Trace().empty());

    setenv("QIV_PRINTERS", "", 1);
    plat::gdi::ReloadPrinters();
    plat::gdi::SetPrinterDeviceDefaults(nullptr, nullptr);
}

TEST_F(Printing, GoldenPreviewPage) {
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    auto* preview = dynamic_cast<CPreviewView*>(app.m_pMain->GetActiveView());
    ASSERT_NE(preview, nullptr);
    app.OnIdle(0);  // the bar's buttons take their states
    preview->UpdateWindow();
    plat::wnd::PumpMessages();
    qivtest::ExpectGoldenIn(std::string(QIV_PLATFORM_TESTS) + "/golden", "fw_preview_page",
                            plat::wnd::GrabWindow(app.m_pMain->m_hWnd));
    app.m_pMain->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
}

TEST_F(Printing, PreviewShowsTwoPagesSideBySideAndScrollsWhenZoomed) {
    view->m_pages = 3;
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    auto* preview = dynamic_cast<CPreviewView*>(app.m_pMain->GetActiveView());
    ASSERT_NE(preview, nullptr);
    CRect client;
    preview->GetClientRect(&client);
    auto send = [&](UINT id) { app.m_pMain->SendMessage(WM_COMMAND, id, 0); };
    auto draw = [&] {
        Trace().clear();
        preview->Invalidate();
        preview->UpdateWindow();
        plat::wnd::PumpMessages();
        return Trace();
    };

    // Two pages: the current one and the next, each drawn by the view, side by
    // side inside the window at the same size.
    send(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(preview->GetPagesShown(), 2u);
    EXPECT_EQ(draw(), (std::vector<std::string>{"page 1", "page 2"}));
    CRect first = preview->PageRect(0), second = preview->PageRect(1);
    EXPECT_EQ(first.Size(), second.Size());
    EXPECT_GT(second.left, first.right);
    EXPECT_EQ(first.top, second.top);
    EXPECT_TRUE(CRect().IntersectRect(&client, &second) && second.right <= client.right);
    // On the last page there is no page beside it.
    send(AFX_ID_PREVIEW_NEXT);
    send(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview->GetPagesShown(), 1u);
    EXPECT_EQ(draw(), (std::vector<std::string>{"page 3"}));
    send(AFX_ID_PREVIEW_PREV);

    // Zoomed, one page larger than the window, with scroll bars that move it.
    send(AFX_ID_PREVIEW_ZOOMIN);
    send(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ(preview->GetPagesShown(), 1u);
    EXPECT_TRUE(preview->GetStyle() & WS_VSCROLL);
    preview->GetClientRect(&client);
    CRect page = preview->PageRect();
    EXPECT_GT(page.Height(), client.Height());
    struct Case {
        UINT msg, code;
        CPoint offset;  // the page's corner moved by this much
    };
    const Case cases[] = {
        {WM_VSCROLL, SB_LINEDOWN, CPoint(0, -client.Height() * 9 / 100)},
        {WM_VSCROLL, SB_TOP, CPoint(0, 0)},
        {WM_HSCROLL, SB_PAGEDOWN, CPoint(-client.Width() * 9 / 10, 0)},
        {WM_HSCROLL, SB_TOP, CPoint(0, 0)},
    };
    for (const Case& c : cases) {
        preview->SendMessage(c.msg, MAKEWPARAM(c.code, 0), 0);
        EXPECT_EQ(preview->PageRect().TopLeft(), page.TopLeft() + c.offset) << c.msg << " " << c.code;
    }
    // To the end: the page's foot shows, with its margin, at the window's foot.
    preview->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    EXPECT_LT(preview->PageRect().bottom, client.bottom);
    EXPECT_GT(preview->PageRect().bottom, client.bottom - 20);
    EXPECT_EQ(draw(), (std::vector<std::string>{"page 2"}));
    // Back to the fitting zoom: no scrolling, two pages again.
    send(AFX_ID_PREVIEW_ZOOMOUT);
    send(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(preview->GetScrollOffset(), CPoint(0, 0));
    EXPECT_FALSE(preview->GetStyle() & WS_VSCROLL);
    EXPECT_EQ(preview->GetPagesShown(), 2u);
    send(AFX_ID_PREVIEW_CLOSE);
}
