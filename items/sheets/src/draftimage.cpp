// The underlay image of a form.
#include "draftimage.h"

#include "cmnmessage.h"
#include "ovlconvert.h"
#include "ovlgen.h"
#include "pagedraftimage.h"
#include "plat/propsheet.h"

CDraftImage::CDraftImage() = default;

CDraftImage::~CDraftImage() { delete m_pBitmap; }

void CDraftImage::SetArea(int x, int y, int width, int height) {
    m_nX = x;
    m_nY = y;
    m_nWidth = width;
    m_nHeight = height;
}

void CDraftImage::SetColors(COLORREF fore, COLORREF back) {
    m_crFore = fore;
    m_crBack = back;
}

void CDraftImage::SetImage(CBitmap* bitmap, int resolution, LPCSTR fileName) {
    if (bitmap != m_pBitmap) delete m_pBitmap;
    m_pBitmap = bitmap;
    m_nResolution = bitmap ? resolution : 0;
    m_strFileName = fileName ? fileName : "";
}

int CDraftImage::PropertyDlg(int unit) {
    CPageDraftImage page;
    CPropertySheet sheet(MyLoadString(364));
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    page.m_nUnit = unit;
    page.m_nDsp = m_nDspFlg;
    page.m_nX = m_nX;
    page.m_nY = m_nY;
    page.m_nHeight = m_nHeight;
    page.m_nWidth = m_nWidth;
    page.m_strFileName = m_strFileName;
    page.m_crFore = m_crFore;
    page.m_crBack = m_crBack;
    // A picture chosen on the page stays the page's, and goes with it, on Cancel.
    if (sheet.DoModal() != IDOK) return 0;
    m_nDspFlg = page.m_nDsp;
    SetArea(page.m_nX, page.m_nY, page.m_nWidth, page.m_nHeight);
    SetColors(page.m_crFore, page.m_crBack);
    m_strFileName = page.m_strFileName;
    if (page.m_pBitmap != nullptr) {
        delete m_pBitmap;
        m_pBitmap = page.m_pBitmap;
        m_nResolution = page.m_nResolution;
        page.m_pBitmap = nullptr;
    } else if (page.m_bCleared && m_strFileName.IsEmpty() && m_pBitmap != nullptr) {
        delete m_pBitmap;
        m_pBitmap = nullptr;
        m_nResolution = 0;
    }
    return 1;
}

void CDraftImage::Draw(CDC* pDC, COLORREF* colors, CRect* area) {
    (void)colors;
    (void)area;
    if (!m_nDspFlg || m_pBitmap == nullptr || pDC == nullptr) return;
    const COLORREF oldText = pDC->GetTextColor();
    const COLORREF oldBack = pDC->GetBkColor();
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC)) return;
    CBitmap* oldBitmap = memory.SelectObject(m_pBitmap);
    BITMAP bm{};
    m_pBitmap->GetBitmap(&bm);
    // A monochrome picture's black pixels take the text colour, its white
    // ones the background colour.
    pDC->SetTextColor(m_crFore);
    pDC->SetBkColor(m_crBack);
    pDC->StretchBlt(m_nX, m_nY, m_nWidth, m_nHeight, &memory, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
    memory.SelectObject(oldBitmap);
}

int CDraftImage::MessageOvlgen(unsigned char ovdType, unsigned short* shade, unsigned short* radius,
                               int* showScreen, int* convertText) {
    OvlConvertDlg dialog;
    dialog.m_ovdType = ovdType;
    dialog.m_bShowScreen = m_nShowScreen;
    const int result = static_cast<int>(dialog.DoModal());
    if (result != IDOK) return result;
    m_nShowScreen = dialog.m_bShowScreen;
    if (shade) *shade = dialog.ShadeValue();
    if (radius) *radius = dialog.RadiusValue();
    if (showScreen) *showScreen = dialog.m_bShowScreen;
    if (convertText) *convertText = dialog.m_bConvertText;
    return result;
}

int CDraftImage::CreateImageFile(CString& path, CWnd* owner, unsigned short shade, unsigned short radius,
                                 int showScreen, int convertText) {
    if (m_pBitmap == nullptr) return 0;
    COvlGen generator;
    generator.m_strFileName = m_strFileName;
    generator.m_pOwner = owner;
    generator.m_usShade = shade;
    generator.m_usRadius = radius;
    generator.m_bShowScreen = showScreen;
    generator.m_bConvertText = convertText;
    // The position in 1/1440 inch.
    if (generator.MakeOvlGen(m_pBitmap, m_nResolution, 2L * m_nX, 2L * m_nY) != 1) return 0;
    path = generator.m_strResultPath;
    return 1;
}
