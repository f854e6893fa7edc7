// The shading page of overlay rectangles and ellipses: the shade, its
// colour and whether the frame line is drawn, with a live sample. The
// standard overlay offers 18 shades, a QOV overlay 11. Several figures
// (mode 3) open with nothing chosen and the frame line undecided.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "graphpreview.h"
#include "linecmb.h"
#include "ovdpage.h"

#define IDD_PAGE_OVDSHADE 776
#define IDC_SHADE_FRAME 4123
#define IDC_SHADE_KINDLABEL 4139
#define IDC_SHADE_KIND 4140
#define IDC_SHADE_COLORLABEL 4141
#define IDC_SHADE_COLOR 4142
#define IDC_SHADE_PREVIEWGROUP 4186

class CPageOvdShade : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdShade)
public:
    CPageOvdShade();
    ~CPageOvdShade() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyDataOvd* source) override;

    // The shade entries of an overlay type: code and pattern bitmap by index.
    static int EntryCount(unsigned char ovdType);
    static signed char CodeOf(unsigned char ovdType, int index);
    static UINT BitmapOf(unsigned char ovdType, int index);
    // The entry of a code; 0 for a code the type does not list.
    static int IndexOf(unsigned char ovdType, signed char code);

    GraphPreviewWnd m_preview;
    int m_frame = 0;  // 0 off, 1 on, 2 undecided
    int m_color = -1;
    int m_shade = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnShadeChange();
    afx_msg void OnColorChange();
    afx_msg void OnFrameClick();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyEnabling();
    void UpdatePreview();
    COLORREF TableColor(int index) const;

    int m_mode = OVD_MODE_SINGLE;
    unsigned char m_ovdType = 0;
    BOOL m_previewCreated = FALSE;
    UINT m_patterns[18] = {};
    CStringList m_colorNames, m_shadeNames;
    CShadeCmb m_shadeCombo;
    CColorCmb m_colorCombo;
};
