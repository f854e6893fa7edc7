// The layout previews: pictures composed off screen from the library's
// bitmap layers, each copied or combined by AND at its place.
#include <algorithm>

#include "plat/dc.h"
#include "plat/resource.h"
#include "wizctrls.h"

IMPLEMENT_DYNAMIC(CWizLayoutPreview, CStatic)
IMPLEMENT_DYNAMIC(CWizSlipPreview, CWizLayoutPreview)
IMPLEMENT_DYNAMIC(CWizLabelPreview, CWizLayoutPreview)
IMPLEMENT_DYNAMIC(CWizSummaryPreview, CWizLayoutPreview)
IMPLEMENT_DYNAMIC(CWizColumnPreview, CWizLayoutPreview)

namespace {

constexpr int kW = 151;
constexpr int kH = 179;
constexpr int kFrameW = 164;  // summary page 2: the frame of the sheets
constexpr int kFrameH = 192;

}  // namespace

CWizLayoutPreview::~CWizLayoutPreview() { m_picture.DeleteObject(); }

bool CWizLayoutPreview::Begin(CDC& dc, CBitmap& bitmap, int w, int h, bool framed) {
    CClientDC client(m_hWnd != nullptr ? this : nullptr);
    if (!dc.CreateCompatibleDC(&client) || !bitmap.CreateCompatibleBitmap(&client, w, h)) return false;
    m_pOldBitmap = dc.SelectObject(&bitmap);
    if (framed) {
        dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
        CBrush black(RGB(0, 0, 0));
        CRect frame(1, 1, w, h);
        dc.FrameRect(&frame, &black);
    }
    return true;
}

void CWizLayoutPreview::Layer(CDC& dc, UINT id, int x, int y, int w, int h, bool andMode) {
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    CBitmap layer;
    if (!layer.Attach(::LoadBitmap(module, MAKEINTRESOURCE(id)))) return;
    CDC src;
    if (!src.CreateCompatibleDC(&dc)) return;
    CBitmap* old = src.SelectObject(&layer);
    dc.BitBlt(x, y, w, h, &src, 0, 0, andMode ? SRCAND : SRCCOPY);
    src.SelectObject(old);
}

void CWizLayoutPreview::Show(CDC& dc, CBitmap& bitmap) {
    dc.SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
    m_picture.DeleteObject();
    m_picture.Attach(bitmap.Detach());
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CWizLayoutPreview::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (m_picture.GetSafeHandle() == nullptr) return;
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect client(lpDrawItemStruct->rcItem);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    BITMAP bm{};
    m_picture.GetBitmap(&bm);
    CDC mem;
    if (!mem.CreateCompatibleDC(&dc)) return;
    CBitmap* old = mem.SelectObject(&m_picture);
    dc.BitBlt((client.Width() - bm.bmWidth) / 2, (client.Height() - bm.bmHeight) / 2, bm.bmWidth, bm.bmHeight,
              &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

// --- slip -------------------------------------------------------------------------------------------

void CWizSlipPreview::SetCodes(int header, int body, int tail) {
    if (m_codes[0] == header && m_codes[1] == body && m_codes[2] == tail) return;
    CDC dc;
    CBitmap bitmap;
    if (!Begin(dc, bitmap, kW, kH, true)) return;
    const int columns = body >> 4;
    const UINT row = columns == 2 ? 465 : (columns == 3 ? 467 : 469);
    for (int i = 0; i < (body & 15); ++i) Layer(dc, row, 7, 69 + 22 * i, 138, 23, false);
    if (header & 15) {
        UINT head = 464;
        if (header == 0x21 || header == 0x22) head = 466;
        if (header == 0x31 || header == 0x32) head = 468;
        Layer(dc, head, 7, 47, 136, 23, true);
        const bool titled = header == 0x12 || header == 0x22 || header == 0x32;
        Layer(dc, titled ? 509 : 508, 47, 7, 99, 27, false);
    }
    if (tail & 15) Layer(dc, 470, 80, 143, 63, 23, true);
    Show(dc, bitmap);
    m_codes[0] = header;
    m_codes[1] = body;
    m_codes[2] = tail;
}

// --- rectangle repeat ----------------------------------------------------------------------------------

void CWizLabelPreview::SetCodes(int header, int area, int tail) {
    if (m_codes[0] == header && m_codes[1] == area && m_codes[2] == tail) return;
    CDC dc;
    CBitmap bitmap;
    if (!Begin(dc, bitmap, kW, kH, true)) return;
    UINT repeat = 503;
    switch (area) {
    case 0x12: repeat = 493; break;
    case 0x13: repeat = 494; break;
    case 0x21: repeat = 495; break;
    case 0x22: repeat = 496; break;
    case 0x23: repeat = 497; break;
    case 0x31: repeat = 498; break;
    case 0x32: repeat = 499; break;
    case 0x33: repeat = 500; break;
    default: break;
    }
    Layer(dc, repeat, 6, 32, 141, 129, false);
    if (header != 0) Layer(dc, header == 0x11 ? 492 : 502, 47, 9, 55, 13, false);
    if (tail != 0) Layer(dc, 501, 8, 167, 135, 7, true);
    Show(dc, bitmap);
    m_codes[0] = header;
    m_codes[1] = area;
    m_codes[2] = tail;
}

// --- summary tables ---------------------------------------------------------------------------------------

void CWizSummaryPreview::DrawPage1(CDC& dc, int header, int body, int footer, int x, int y) {
    const int heads = body >> 4;
    const int feet = body & 15;
    const UINT bodyId = heads <= 2 && feet <= 2 ? static_cast<UINT>(472 + 3 * heads + feet) : 476;
    Layer(dc, bodyId, x + 3, y + 38, 146, 121, false);
    if (header != 0) Layer(dc, 482, x + 3, y + 3, 146, 36, true);
    if (header == 2 || header == 4) Layer(dc, 483, x + 52, y + 9, 44, 11, false);
    if (header == 3 || header == 4) Layer(dc, 484, x + 16, y + 29, 118, 9, false);
    if (footer != 0) Layer(dc, 481, x + 3, y + 158, 146, 19, true);
}

void CWizSummaryPreview::SetCodes(int header, int body, int footer) {
    if (m_codes[0] == -2 && m_codes[1] == header && m_codes[2] == body && m_codes[3] == footer) return;
    CDC dc;
    CBitmap bitmap;
    if (!Begin(dc, bitmap, kW, kH, true)) return;
    DrawPage1(dc, header, body, footer, 0, 0);
    Show(dc, bitmap);
    // The first code marks page 1's picture, which page 2's codes never match.
    m_codes[0] = -2;
    m_codes[1] = header;
    m_codes[2] = body;
    m_codes[3] = footer;
}

void CWizSummaryPreview::SetCodes(int report, int header, int body, int footer) {
    if (m_codes[0] == report && m_codes[1] == header && m_codes[2] == body && m_codes[3] == footer) return;
    CDC dc;
    CBitmap bitmap;
    if (report >= 0x10 && report <= 0x1F) {
        // One page of report header alone.
        if (!Begin(dc, bitmap, kFrameW, kFrameH, false)) return;
        Layer(dc, 485, 0, 0, kFrameW, kFrameH, false);
        if (report == 0x11) Layer(dc, 486, 53, 58, 44, 11, false);
    } else {
        if (!Begin(dc, bitmap, kFrameW, kFrameH, false)) return;
        dc.FillSolidRect(0, 0, kFrameW, kFrameH, RGB(255, 255, 255));
        CBrush black(RGB(0, 0, 0));
        CRect frame(1, 1, kW, kH);
        dc.FrameRect(&frame, &black);
        DrawPage1(dc, report == 0 ? header : 0, body, footer, 0, 0);
        Layer(dc, 488, 0, 0, kFrameW, kFrameH, true);
        if (report != 0) {
            Layer(dc, 487, 3, 3, 146, 36, false);
            if (report == 0x21 || report == 0x23) Layer(dc, 471, 52, 9, 44, 11, false);
            if (report == 0x22 || report == 0x23) Layer(dc, 505, 16, 29, 118, 9, false);
        }
    }
    Show(dc, bitmap);
    m_codes[0] = report;
    m_codes[1] = header;
    m_codes[2] = body;
    m_codes[3] = footer;
}

// --- columns
// ------------------------------------------------------------------------------------------------

void CWizColumnPreview::SetCode(int columns) {
    columns = std::clamp(columns, 1, 3);
    if (m_code == columns) return;
    CDC dc;
    CBitmap bitmap;
    if (!Begin(dc, bitmap, kW, kH, false)) return;
    Layer(dc, 511, 0, 0, kW, kH, false);
    if (columns == 1)
        Layer(dc, 512, 25, 46, 42, 100, false);
    else
        for (int i = 0; i < columns; ++i) Layer(dc, 512, 7 + 48 * i, 46, 42, 100, false);
    Show(dc, bitmap);
    m_code = columns;
}
