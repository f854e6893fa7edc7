// The splash window and the reader of its picture.
#include "splash.h"

#include <cstring>
#include <vector>

#include "plat/dc.h"
#include "plat/resource.h"
#include "plat/winapp.h"

#ifndef WM_NCRBUTTONDOWN
#define WM_NCRBUTTONDOWN 0x00A4
#endif
#ifndef WM_NCMBUTTONDOWN
#define WM_NCMBUTTONDOWN 0x00A7
#endif

// Shows a borderless picture window at start-up and takes it down after 750 ms or at the first key
// or mouse press. ShowSplashScreen makes the one window that c_pSplashWnd points to, OnCreate
// centres it and starts the timer, and both the timer and PreTranslateAppMessage end in
// HideSplashScreen. OnPaint reads the picture from the resource through ParseImage and draws it
// with its own palette.
BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CSplashWnd::ParseImage(const BYTE* data, size_t size, Image& image) {
    image = Image{};
    // An embedded file keeps its 14-byte file header.
    if (size >= 14 && data[0] == 'B' && data[1] == 'M') {
        data += 14;
        size -= 14;
    }
    if (!data || size < sizeof(BITMAPINFOHEADER)) return FALSE;
    // Resource bytes need not be aligned: the header is read through a copy.
    BITMAPINFOHEADER copy;
    std::memcpy(&copy, data, sizeof copy);
    const BITMAPINFOHEADER* header = &copy;
    if (header->biSize < sizeof(BITMAPINFOHEADER) || header->biSize > size) return FALSE;
    if (header->biBitCount != 8 || header->biWidth <= 0 || header->biHeight == 0) return FALSE;
    // A colour count of 0 stands for the full 256 of an 8-bit picture.
    int colors = header->biClrUsed != 0 ? static_cast<int>(header->biClrUsed) : 256;
    if (header->biClrUsed > 256) return FALSE;
    // A negative height marks rows stored top down. It is widened before the sign is turned, so
    // the lowest 32-bit value does not overflow.
    size_t height = header->biHeight < 0 ? 0u - static_cast<size_t>(static_cast<long long>(header->biHeight))
                                         : static_cast<size_t>(header->biHeight);
    // Rows are padded to 4 bytes: a width of 10 gives (80 + 31) / 32 * 4 = 12.
    size_t stride = (static_cast<size_t>(header->biWidth) * 8 + 31) / 32 * 4;
    size_t bitsAt = header->biSize + static_cast<size_t>(colors) * sizeof(RGBQUAD);
    // The first test must come first, or size - bitsAt would wrap around. Dividing by the stride
    // avoids a product that could overflow.
    if (bitsAt > size || height > (size - bitsAt) / stride) return FALSE;
    image.header = copy;
    image.info.assign(data, data + bitsAt);
    // The colours point into the image's own info buffer, while bits points into the caller's
    // data, which must outlive the image.
    image.colors = reinterpret_cast<const RGBQUAD*>(image.info.data() + header->biSize);
    image.colorCount = colors;
    image.bits = data + bitsAt;
    return TRUE;
}

CSplashWnd::~CSplashWnd() {
    // Clearing the pointer here also covers the delete after a failed CreateSplash, so a later
    // ShowSplashScreen can try again.
    if (c_pSplashWnd == this) c_pSplashWnd = nullptr;
}

void CSplashWnd::ShowSplashScreen(CWnd* pParentWnd) {
    if (!c_bShowSplashWnd || c_pSplashWnd) return;
    c_pSplashWnd = new CSplashWnd;
    if (!c_pSplashWnd->CreateSplash(pParentWnd))
        delete c_pSplashWnd;
    else
        c_pSplashWnd->UpdateWindow();
}

BOOL CSplashWnd::PreTranslateAppMessage(MSG* pMsg) {
    if (!c_pSplashWnd) return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
        HideSplashScreen();
        break;
    default:
        break;
    }
    // The press goes on to its window as usual.
    return FALSE;
}

void CSplashWnd::HideSplashScreen() {
    if (c_pSplashWnd) c_pSplashWnd->DestroyWindow();
    // Repaints at once the part of the main window that the splash covered.
    if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) main->UpdateWindow();
}

BOOL CSplashWnd::CreateSplash(CWnd* pParentWnd) {
    if (!m_bitmap.LoadBitmap(IDB_SPLASH)) return FALSE;
    // The loaded bitmap only supplies the window's size here; OnPaint goes back to the resource
    // for the pixels.
    BITMAP bm{};
    m_bitmap.GetBitmap(&bm);
    LPCTSTR cls = AfxRegisterWndClass(0, AfxGetApp()->LoadStandardCursor(IDC_ARROW));
    return CreateEx(0, cls, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, bm.bmWidth, bm.bmHeight,
                    pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

int CSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CenterWindow();
    SetTimer(1, 750, nullptr);
    return 0;
}

void CSplashWnd::OnTimer(UINT_PTR) { HideSplashScreen(); }

void CSplashWnd::OnPaint() {
    CPaintDC dc(this);
    HRSRC res = FindResource(nullptr, MAKEINTRESOURCE(IDB_SPLASH), RT_BITMAP);
    HGLOBAL handle = res ? LoadResource(nullptr, res) : nullptr;
    const BYTE* data = handle ? static_cast<const BYTE*>(LockResource(handle)) : nullptr;
    Image image;
    if (!data || !ParseImage(data, SizeofResource(nullptr, res), image)) return;
    // A palette of the picture's own colours, then its pixels as they are.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(image.colorCount));
    auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(image.colorCount);
    for (int i = 0; i < image.colorCount; ++i) {
        // RGBQUAD stores blue first and PALETTEENTRY red first, so the colours are moved field by
        // field.
        PALETTEENTRY entry{image.colors[i].rgbRed, image.colors[i].rgbGreen, image.colors[i].rgbBlue, 0};
        std::memcpy(reinterpret_cast<BYTE*>(palette->palPalEntry) + sizeof(PALETTEENTRY) * static_cast<size_t>(i),
                    &entry, sizeof entry);
    }
    CPalette pal;
    pal.CreatePalette(palette);
    CPalette* old = dc.SelectPalette(&pal, FALSE);
    dc.RealizePalette();
    const BITMAPINFOHEADER* h = &image.header;
    // Both extents need a positive height; the sign kept in image.info still tells StretchDIBits
    // the row order.
    int height = h->biHeight < 0 ? -h->biHeight : h->biHeight;
    StretchDIBits(dc.GetSafeHdc(), 0, 0, h->biWidth, height, 0, 0, h->biWidth, height, image.bits,
                  reinterpret_cast<const BITMAPINFO*>(image.info.data()), DIB_RGB_COLORS, SRCCOPY);
    // The old palette goes back before pal is destroyed, since a palette must not be deleted while
    // a device context holds it.
    dc.SelectPalette(old, FALSE);
}
