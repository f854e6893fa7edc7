// The page of an overlay image: its position and size, a replacement read
// from a file, and on a QOV overlay the pixel density (which sizes the
// image from its pixels) and the image colour.
//
// A picture loaded here is two blocks (header and bits) with one owner at a
// time: the page while it holds them, the edited data once handed over (the
// image takes them on OK, and its dialog frees them on cancel). A pair the
// page replaces by a newer one is freed here, once, with the same call.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "ovdpage.h"
#include "preview.h"

#define IDD_PAGE_IMAGE 819
#define IDC_IMG_COLOR 4043
#define IDC_IMG_HEIGHTSPIN 4087
#define IDC_IMG_WIDTHLABEL 4093
#define IDC_IMG_WIDTHSPIN 4094
#define IDC_IMG_TOPLABEL 4096
#define IDC_IMG_TOP 4098
#define IDC_IMG_TOPSPIN 4100
#define IDC_IMG_LEFTLABEL 4103
#define IDC_IMG_LEFT 4106
#define IDC_IMG_LEFTSPIN 4108
#define IDC_IMG_DIAGRAM 4109
#define IDC_IMG_DENSITYLABEL 4121
#define IDC_IMG_COLORLABEL 4126
#define IDC_IMG_HEIGHT 4128
#define IDC_IMG_WIDTH 4130
#define IDC_IMG_HEIGHTLABEL 4134
#define IDC_IMG_SAMESIZE 4217
#define IDC_IMG_POSGROUP 4218
#define IDC_IMG_LOAD 4219
#define IDC_IMG_SIZEGROUP 4220
#define IDC_IMG_PREVIEWGROUP 4221
#define IDC_IMG_DENSITY 4378

namespace qivitems {
// Where the image page gets its pictures: the file the user chooses for a
// standard overlay, and a picture the user chooses and reads for a QOV one
// (a GDI bitmap the caller deletes, with its horizontal resolution in
// pixels per metre; 0 when nothing was loaded). Tests put their own here.
struct ImageFiles {
    BOOL (*chooseBitmap)(CWnd* owner, CString& path);
    int (*loadImage)(CWnd* owner, HBITMAP& bitmap, long& xPelsPerMeter);
};
void SetImageFiles(const ImageFiles& files);
const ImageFiles& GetImageFiles();
}  // namespace qivitems

class CPageImage : public COvdPage {
    DECLARE_DYNCREATE(CPageImage)
public:
    CPageImage();
    ~CPageImage() override;

    BOOL OnKillActive() override;

    // A density entry: what it stores, the resolution it writes and the
    // density down the picture (8 x 7.7 dots/mm is 203 across, 196 down).
    struct Density {
        int dpi;
        long xPelsPerMeter;
        long yPelsPerMeter;
        int yDpi;
    };
    static const Density& DensityOf(int index);
    // The entry of a stored density (400 dpi for an unknown one).
    static int IndexOfDpi(int dpi);
    // The entry nearest to a resolution in pixels per metre.
    static int IndexOfResolution(long pelsPerMeter);
    // Pixels at a density in 1/720 inch, rounded as the density change does.
    static long long PixelsToLP(long long pixels, int dpi);

    CString m_left, m_top, m_width, m_height;
    int m_sameSize = 0;
    int m_density = 1;  // the density list's index
    CRectPrvwWnd m_diagram;

    void* GetLoadedHeader() const { return m_header; }
    void* GetLoadedBits() const { return m_bits; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnLoad();
    afx_msg void OnDensity();
    afx_msg void OnColor();
    DECLARE_MESSAGE_MAP()

private:
    bool Qov() const { return m_qov; }
    void LoadBitmapFile();
    void LoadImageFile();
    // Hands a new pair to the data, freeing the pair it replaces.
    void TakeBlocks(void* header, void* bits);
    int PageMax() const;

    bool m_qov = false;
    int m_openDpi = 0;
    int m_openWidth = 0, m_openHeight = 0;
    void* m_header = nullptr;
    void* m_bits = nullptr;
    CStringList m_colorNames;
    CColorCmb m_colorCombo;
};
