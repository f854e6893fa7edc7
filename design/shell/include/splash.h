// The start-up picture: a borderless window centred on the screen that goes
// after 750 ms or at the first key or mouse-button press.
#pragma once

#include <cstddef>
#include <vector>

#include "plat/gdi.h"
#include "plat/wnd.h"

#define IDB_SPLASH 127

class CSplashWnd : public CWnd {
public:
    // The picture's parts as its header gives them; only an 8-bit picture
    // with at most 256 colours whose pixels lie within the data is painted.
    struct Image {
        BITMAPINFOHEADER header{};
        std::vector<BYTE> info;  // an aligned copy of the header and the colour table
        const RGBQUAD* colors = nullptr;
        int colorCount = 0;
        const BYTE* bits = nullptr;
    };
    static BOOL ParseImage(const BYTE* data, size_t size, Image& image);

    static void EnableSplashScreen(BOOL bEnable) { c_bShowSplashWnd = bEnable; }
    static void ShowSplashScreen(CWnd* pParentWnd);
    static BOOL PreTranslateAppMessage(MSG* pMsg);
    static void HideSplashScreen();
    static CSplashWnd* Current() { return c_pSplashWnd; }

    ~CSplashWnd() override;

protected:
    CSplashWnd() = default;
    BOOL CreateSplash(CWnd* pParentWnd);
    void PostNcDestroy() override { delete this; }
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    CBitmap m_bitmap;
    static inline BOOL c_bShowSplashWnd = FALSE;
    static inline CSplashWnd* c_pSplashWnd = nullptr;
};
