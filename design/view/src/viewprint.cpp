// Printing the layout and the print preview's recording. A print run saves
// the display state, applies what printing shows (the options' printed
// scale, the preview's choices after its Print button) and the zoom of the
// run, and puts everything back at its end. The preview does not draw the
// form on every repaint: the page is recorded once into a metafile, placed
// as the printer would place it, and recorded again whenever one of the
// preview's toggles changes what is shown.
#include <cmath>
#include <cstdio>

#include "childfrm.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "plat/metafile.h"
#include "plat/msgseam.h"
#include "preview.h"
#include "qivcommon.h"

namespace {

// The default printer's device name when printing was last prepared.
CString g_strDefaultPrinter;

// The page of the printed scale, around the form in the internal unit.
constexpr int kScaleMargin = 180;

const CKladeOptions* Options() {
    CKladeApp* app = KladeApp();
    return app ? app->m_pOptions : nullptr;
}

int LeftSpace() {
    const CKladeOptions* options = Options();
    return options ? options->LeftSpace : 0;
}

int UpSpace() {
    const CKladeOptions* options = Options();
    return options ? options->UpSpace : 0;
}

BOOL IsFitPrint() {
    const CKladeOptions* options = Options();
    return options ? options->IsFitPrint : 0;
}

CString DefaultPrinterName() {
    CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    CWinApp* app = AfxGetApp();
    if (!app || !app->GetPrinterDeviceDefaults(&dialog.m_pd)) return CString();
    return dialog.GetDeviceName();
}

// The printable area in 0.01 mm after the print offsets.
CSize AvailableArea(CDC* pDC) {
    return CSize(pDC->GetDeviceCaps(HORZSIZE) * 100 - LeftSpace() * 2540 / 720,
                 pDC->GetDeviceCaps(VERTSIZE) * 100 - UpSpace() * 2540 / 720);
}

// A printer that reports no paper size, or offsets past its paper, leave
// nothing to fit the form into: such a reduction would shrink the page to
// nothing or mirror it, so the page prints at its own size.
double SaneReduction(double percent) {
    if (percent > 0) return percent;
    char line[96];
    std::snprintf(line, sizeof line,
                  "Print reduction %.2f%% ignored: the printer reports no usable paper area", percent);
    plat::msgseam::Log(line);
    return 100.0;
}

// 1/720 inch to 0.01 mm, to the nearest.
LONG UnitsToHundredthMm(LONG units) {
    const LONG product = units * 2540;
    LONG q = product / 720;
    if (2 * (product % 720) >= 720) ++q;
    return q;
}

WORD ShownState(CKladeDoc* doc, BOOL printScale) {
    WORD show = 0;
    if (doc->GetGrid()->m_display) show |= PRINTSHOW_GRID;
    if (doc->IsOverlayShow()) show |= PRINTSHOW_OVERLAY;
    if (doc->IsPartitionLineShow()) show |= PRINTSHOW_PARTLINE;
    if (printScale) show |= PRINTSHOW_SCALE;
    return show;
}

void ApplyShown(CKladeDoc* doc, WORD show) {
    doc->GetGrid()->m_display = (show & PRINTSHOW_GRID) ? 1 : 0;
    doc->SetOverlayShow((show & PRINTSHOW_OVERLAY) != 0);
    doc->SetPartitionLineShow((show & PRINTSHOW_PARTLINE) != 0);
}

}  // namespace

// --- the print protocol ------------------------------------------------------------------------

void CKladeView::OnFilePrintPreview() {
    auto* state = new CPrintPreviewState;
    if (!DoPrintPreview(IDD_PREVIEWBAR, this, RUNTIME_CLASS(CMyPreviewView), state)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete state;
    }
}

BOOL CKladeView::OnPreparePrinting(CPrintInfo* pInfo) {
    g_strDefaultPrinter.Empty();
    g_strDefaultPrinter = DefaultPrinterName();
    // After the preview's Print button the run prints without its dialog.
    pInfo->m_bDirect = (m_wSavedShow & PRINTSHOW_PREVIEW) ? TRUE : FALSE;
    return DoPreparePrinting(pInfo);
}

void CKladeView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CKladeDoc* doc = GetDocument();
    if (!doc) return;
    pInfo->m_nNumPreviewPages = 1;
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    if (!ovd->OvdItemList.IsEmpty()) SetTextFrame(&ovd->OvdItemList, nullptr);
    if (!mng->GetItemList().IsEmpty()) SetTextFrame(&mng->GetItemList(), nullptr);

    BOOL record = TRUE;
    if (pInfo->m_bPreview) {
        m_bPlayPreview = 1;
        doc->SetInPreview(TRUE);
        if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame())) frame->EnableModeTabs(FALSE);
        doc->SetStdBarPreview();
        doc->SetFmtBarPreview();
        m_wSavedShow = PRINTSHOW_PREVIEW;
    } else if (m_wPrintShow & PRINTSHOW_FROMPREVIEW) {
        // The preview's Print button carried its choices into this run.
        m_wPrintShow &= static_cast<WORD>(~PRINTSHOW_FROMPREVIEW);
        record = FALSE;
    } else {
        m_wSavedShow = 0;
        m_wPrintShow = 0;
        m_bPlayPreview = 0;
    }
    if (record) {
        m_wSavedShow |= ShownState(doc, m_bPrintScale);
        const CKladeOptions* options = Options();
        m_wPrintShow = m_wSavedShow;
        if (options && options->IsPrintScale)
            m_wPrintShow |= PRINTSHOW_SCALE;
        else
            m_wPrintShow &= static_cast<WORD>(~PRINTSHOW_SCALE);
    }
    ApplyShown(doc, m_wPrintShow);
    m_bPrintScale = (m_wPrintShow & PRINTSHOW_SCALE) ? 1 : 0;

    m_nSavedZoom = GetZoom();
    int zoom = 100;
    if (!pInfo->m_bPreview && IsFitPrint()) {
        const double reduction = GetAutoZoomValue(pDC);
        if (reduction < 100.0) zoom = static_cast<int>(reduction);
    }
    doc->SetZoom(zoom);
}

void CKladeView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    (void)pDC;
    (void)pInfo;
    CKladeDoc* doc = GetDocument();
    if (!doc) return;
    if (DefaultPrinterName() != g_strDefaultPrinter) {
        // Another printer was chosen: fonts, margins and colour follow it.
        if (CKladeApp* app = KladeApp()) {
            app->RebuildFontList();
            app->UpdateDocMargins();
            app->UpdateAllDocuments(HINT_ALL, nullptr);
            app->UpdateColorPrint();
        }
    }
    doc->SetZoom(m_nSavedZoom);
    if (m_wPrintShow != m_wSavedShow) {
        ApplyShown(doc, m_wSavedShow);
        m_bPrintScale = 1;
    }
    if (!(m_wPrintShow & PRINTSHOW_FROMPREVIEW)) {
        m_wSavedShow = 0;
        m_wPrintShow = 0;
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CKladeView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) {
    CKladeDoc* doc = GetDocument();
    m_bPlayPreview = 0;
    if (doc) {
        doc->SetInPreview(FALSE);
        if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame())) frame->EnableModeTabs(TRUE);
        doc->SetStdBarPreview();
        doc->SetFmtBarPreview();
    }
    if (pInfo && pInfo->m_bPreview && m_hPreviewEmf) {
        DeleteEnhMetaFile(m_hPreviewEmf);
        m_hPreviewEmf = nullptr;
    }
    auto* preview = dynamic_cast<CMyPreviewView*>(pView);
    if (preview && preview->m_bPrinted == 1 && doc)
        m_wPrintShow = ShownState(doc, m_bPrintScale) | PRINTSHOW_FROMPREVIEW;
    else
        m_wPrintShow = 0;
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
}

// --- reductions ----------------------------------------------------------------------------------

CSize CKladeView::GetPrintPageSize() {
    CKladeDoc* doc = GetDocument();
    CSize page = doc->IsMedDoc() ? doc->GetMedPaperSize() : doc->GetOvdPrintSize();
    if (m_bPrintScale) page += CSize(kScaleMargin, kScaleMargin);
    return page;
}

double CKladeView::GetAutoZoomValue(CDC* pDC) {
    const CSize page = GetPrintPageSize();
    const double width = page.cx / 720.0 * 25.4;
    const double height = page.cy / 720.0 * 25.4;
    if (width == 0 || height == 0) return 100.0;
    const CSize area = AvailableArea(pDC);
    return SaneReduction(std::min(area.cx / width, area.cy / height));
}

double CKladeView::GetAutoZoomValue(CDC* pDC, HENHMETAFILE hEmf) {
    ENHMETAHEADER header{};
    if (!GetEnhMetaFileHeader(hEmf, sizeof header, &header)) return 100.0;
    const LONG right = header.rclFrame.right;
    const LONG bottom = header.rclFrame.bottom;
    if (right == 0 || bottom == 0) return 100.0;
    const CSize area = AvailableArea(pDC);
    return SaneReduction(std::min(area.cx * 100.0 / right, area.cy * 100.0 / bottom));
}

// --- the preview recording ----------------------------------------------------------------------

BOOL CKladeView::CreatePreviewMetaFile(HENHMETAFILE* phEmf, CDC* pDC) {
    std::unique_ptr<CClientDC> client;
    try {
        client = std::make_unique<CClientDC>(this);
    } catch (CResourceException* e) {
        e->Delete();
        frMessageBox(3, 0);
        return FALSE;
    }
    const CSize page = GetPrintPageSize();
    const CRect frame(0, 0, UnitsToHundredthMm(page.cx), UnitsToHundredthMm(page.cy));
    CMetaFileDC meta;
    if (!meta.CreateEnhanced(client.get(), nullptr, &frame, "Tessaline")) return FALSE;
    meta.SetAttribDC(pDC->GetSafeHdc());
    meta.m_bPrinting = pDC->IsPrinting();
    const int saved = meta.SaveDC();
    const int zoom = GetZoom();
    if (!meta.IsPrinting()) {
        SetDrawDC(meta.GetSafeHdc(), zoom, zoom, 720);
        SetDrawOrigin(&meta);
    } else {
        if (CKladeApp* app = KladeApp()) app->UpdateColorPrint();
        SetDrawDC(meta.GetSafeHdc(), zoom, zoom, 720);
    }
    m_bPlayPreview = 0;
    OnDraw(&meta);
    m_bPlayPreview = 1;
    meta.RestoreDC(saved);
    *phEmf = meta.CloseEnhanced();
    return *phEmf != nullptr;
}

void CKladeView::RemakePreviewMetaFile(CDC* pDC) {
    if (m_hPreviewEmf) DeleteEnhMetaFile(m_hPreviewEmf);
    m_hPreviewEmf = nullptr;
    if (pDC) CreatePreviewMetaFile(&m_hPreviewEmf, pDC);
}

void CKladeView::PlayPreview(CDC* pDC) {
    if (!m_hPreviewEmf && !CreatePreviewMetaFile(&m_hPreviewEmf, pDC)) {
        m_bPlayPreview = 0;
        return;
    }
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(m_hPreviewEmf, sizeof header, &header);
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    const int shift = m_bPrintScale ? kScaleMargin : 0;
    CRect target(dpiX * shift / 720, dpiY * shift / 720, dpiX * header.rclFrame.right / 2540,
                 dpiY * header.rclFrame.bottom / 2540);
    if (IsFitPrint()) {
        const double zoom = GetAutoZoomValue(pDC, m_hPreviewEmf);
        if (zoom < 100.0) {
            target.left = static_cast<LONG>(target.left * zoom / 100.0);
            target.top = static_cast<LONG>(target.top * zoom / 100.0);
            target.right = static_cast<LONG>(target.right * zoom / 100.0);
            target.bottom = static_cast<LONG>(target.bottom * zoom / 100.0);
        }
    }
    target.OffsetRect(dpiX * LeftSpace() / 720, dpiY * UpSpace() / 720);
    PlayEnhMetaFile(pDC->GetSafeHdc(), m_hPreviewEmf, &target);
}
