// The underlay image of a form: a scanned picture of a paper form shown
// under the layout as a guide, where it lies on the form (1/720 inch from
// the form's origin, possibly left of or above it), the area it is
// stretched into, its two colours and whether it is shown.
//
// The form document owns one for its whole life: the view calls Draw, the
// display command toggles the flag, the underlay command runs PropertyDlg,
// and the conversion command runs MessageOvlgen and CreateImageFile, which
// turn the picture into an overlay file through the recognition library.
#pragma once

#include "plat/cstring.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/object.h"

class CWnd;

class CDraftImage : public CObject {
public:
    CDraftImage();
    ~CDraftImage() override;
    CDraftImage(const CDraftImage&) = delete;
    CDraftImage& operator=(const CDraftImage&) = delete;

    void SetDspFlg(int flag) { m_nDspFlg = flag; }
    int IsDsp() const { return m_nDspFlg; }

    // The one-page sheet of the underlay in the display unit; 1 after OK.
    int PropertyDlg(int unit);
    // Draws the picture stretched into its area; the colours and the area
    // the caller passes are not used.
    void Draw(CDC* pDC, COLORREF* colors, CRect* area);

    // The conversion's options dialog for the overlay type; the four
    // outputs are written only when it ends with OK (1).
    int MessageOvlgen(unsigned char ovdType, unsigned short* shade, unsigned short* radius, int* showScreen,
                      int* convertText);
    // Converts the picture into an overlay file: 1 with the file's path in
    // path (the caller deletes the file), 0 without a picture or when the
    // conversion failed (its message shown, no file left).
    int CreateImageFile(CString& path, CWnd* owner, unsigned short shade, unsigned short radius,
                        int showScreen, int convertText);

    // What the document keeps and restores of the underlay.
    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    int GetHeight() const { return m_nHeight; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetForeColor() const { return m_crFore; }
    COLORREF GetBackColor() const { return m_crBack; }
    const CString& GetFileName() const { return m_strFileName; }
    CBitmap* GetBitmap() const { return m_pBitmap; }
    int GetResolution() const { return m_nResolution; }
    void SetArea(int x, int y, int width, int height);
    void SetColors(COLORREF fore, COLORREF back);
    // Takes the picture over (null removes it); the old one is deleted.
    void SetImage(CBitmap* bitmap, int resolution, LPCSTR fileName);

private:
    int m_nDspFlg = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nHeight = 1;
    int m_nWidth = 1;
    COLORREF m_crFore = RGB(215, 205, 183);
    COLORREF m_crBack = RGB(255, 255, 255);
    CString m_strFileName;
    CBitmap* m_pBitmap = nullptr;
    int m_nResolution = 0;
    // The conversion's "show the recognition screen" tick, as the user left
    // it, for the next conversion of this form.
    int m_nShowScreen = 0;
};
