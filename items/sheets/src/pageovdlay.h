// The arrangement page of overlay texts: none, justified, centred,
// right-aligned or automatic character width within a character range, with
// a picture and a sentence of each. With no arrangement the range is the
// width the text needs, measured on the default printer.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "ovdpage.h"

#define IDD_PAGE_OVDLAY 875
#define IDC_LAY_GROUP 4269
#define IDC_LAY_NONE 4270
#define IDC_LAY_JUSTIFY 4271
#define IDC_LAY_CENTER 4272
#define IDC_LAY_AUTOWIDTH 4273
#define IDC_LAY_RIGHT 4274
#define IDC_LAY_CAPTION 4275
#define IDC_LAY_PREVIEWGROUP 4276
#define IDC_LAY_PICTURE 4277
#define IDC_LAY_RANGE 4281
#define IDC_LAY_RANGESPIN 4282
#define IDC_LAY_RANGELABEL 4283

class CPageOvdLay : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdLay)
public:
    CPageOvdLay();
    ~CPageOvdLay() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyDataOvd* source) override;

    // Alignment code, picture and sentence of each button; the button of a
    // code (-1 for a code without one).
    static unsigned char AlignmentOf(int index);
    static UINT PictureOf(int index);
    static UINT CaptionOf(int index);
    static int IndexOf(unsigned char alignment);

    int m_choice = -1;
    CString m_range;
    UINT m_shownPicture = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnArrangement();
    DECLARE_MESSAGE_MAP()

private:
    void ShowPicture();
    void ApplyEnabling();

    CStatic m_picture, m_caption;
    CBitmap m_bitmap;
    CFont m_font;
};
