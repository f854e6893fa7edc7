// The preview's page view.
#include "preview.h"

#include <algorithm>

#include "plat/gdi.h"

BEGIN_MESSAGE_MAP(CPreView, CScrollView)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

const COLORREF kLightGrey = RGB(192, 192, 192);

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

} // namespace

CPreView::CPreView() { SetScrollSizes(MM_TEXT, CSize(100, 100)); }

CPreView::~CPreView()
{
    if (m_hMeta != nullptr)
        DeleteEnhMetaFile(m_hMeta);
}

void CPreView::SetMetaFile(HENHMETAFILE hMeta)
{
    if (m_hMeta != nullptr)
        DeleteEnhMetaFile(m_hMeta);
    m_hMeta = nullptr;
    if (hMeta == nullptr) {
        m_pageExt = m_picExt = CSize(0, 0);
        SetScrollSizes(MM_TEXT, CSize(100, 100));
        if (GetSafeHwnd() != nullptr)
            Invalidate();
        return;
    }
    m_hMeta = CopyEnhMetaFile(hMeta, nullptr);
    SetRate(0);
}

CSize CPreView::FramePixels(bool rightBottom) const
{
    ENHMETAHEADER h{};
    GetEnhMetaFileHeader(m_hMeta, sizeof h, &h);
    const int dpi = ScreenDpi();
    const long w = rightBottom ? h.rclFrame.right : h.rclFrame.right - h.rclFrame.left + 1;
    const long v = rightBottom ? h.rclFrame.bottom : h.rclFrame.bottom - h.rclFrame.top + 1;
    return CSize(static_cast<int>(w * dpi / 2540), static_cast<int>(v * dpi / 2540));
}

void CPreView::SetRate(double zoom)
{
    if (zoom > 2.0 || zoom < 0)
        zoom = 0;
    m_dRate = zoom;
    if (m_hMeta == nullptr)
        return;
    const CSize page = FramePixels(false);
    double scale = zoom;
    if (scale == 0 && page.cx > 0 && page.cy > 0) {
        CRect client;
        GetClientRect(&client);
        scale = std::min(static_cast<double>(client.Width() - 21) / page.cx,
                         static_cast<double>(client.Height() - 21) / page.cy);
        scale = std::max(scale, 0.3);
    }
    m_dScale = scale;
    const CSize frame = FramePixels(true);
    m_pageExt = CSize(std::max(0, static_cast<int>(page.cx * scale) - 3),
                      std::max(0, static_cast<int>(page.cy * scale) - 3));
    m_picExt = CSize(std::max(0, static_cast<int>(frame.cx * scale) - 3),
                     std::max(0, static_cast<int>(frame.cy * scale) - 3));
    SetScrollSizes(MM_TEXT, m_pageExt);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CPreView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    const CPoint scroll = GetDeviceScrollPosition();
    CRect all(scroll.x, scroll.y, scroll.x + std::max(client.Width(), m_pageExt.cx + 4),
              scroll.y + std::max(client.Height(), m_pageExt.cy + 4));
    pDC->FillSolidRect(&all, kLightGrey);
    if (m_hMeta == nullptr)
        return;
    CRect page(0, 0, m_pageExt.cx, m_pageExt.cy);
    if (m_nCenter != 0) {
        if (m_pageExt.cx < client.Width() - 1)
            page.OffsetRect(client.Width() / 2 - m_pageExt.cx / 2, 0);
        if (m_pageExt.cy < client.Height() - 1)
            page.OffsetRect(0, client.Height() / 2 - m_pageExt.cy / 2);
    }
    CRect shadow = page;
    shadow.OffsetRect(2, 2);
    pDC->FillSolidRect(&shadow, RGB(0, 0, 0));
    pDC->FillSolidRect(&page, RGB(255, 255, 255));
    CBrush black;
    black.CreateSolidBrush(RGB(0, 0, 0));
    pDC->FrameRect(&page, &black);
    CRect picture(page.left, page.top, page.left + m_picExt.cx, page.top + m_picExt.cy);
    PlayEnhMetaFile(pDC->GetSafeHdc(), m_hMeta, &picture);
}

BOOL CPreView::OnEraseBkgnd(CDC* pDC)
{
    CBrush brush;
    brush.CreateSolidBrush(GetSysColor(COLOR_SCROLLBAR));
    FillOutsideRect(pDC, &brush);
    return TRUE;
}

void CPreView::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    CScrollView::OnLButtonDown(nFlags, point);
}
