// The first page of an embedded media item: name, length (1 to 240),
// position, size, and two display switches of the item's display byte:
// clipping and centred display.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"
#include "preview.h"

#define IDD_PAGE_MDATR 756
#define IDC_MD_NAMELABEL 4051
#define IDC_MD_NAME 4014
#define IDC_MD_LENLABEL 4060
#define IDC_MD_LENGTH 4061
#define IDC_MD_LENSPIN 4062
#define IDC_MD_LENRANGE 4046
#define IDC_MD_POSGROUP 4105
#define IDC_MD_VERTLABEL 4065
#define IDC_MD_VERT 4066
#define IDC_MD_VERTSPIN 4067
#define IDC_MD_HORZLABEL 4068
#define IDC_MD_HORZ 4069
#define IDC_MD_HORZSPIN 4070
#define IDC_MD_SIZEGROUP 4031
#define IDC_MD_HEIGHTLABEL 4029
#define IDC_MD_HEIGHT 4016
#define IDC_MD_HEIGHTSPIN 4042
#define IDC_MD_WIDTHLABEL 4063
#define IDC_MD_WIDTH 4017
#define IDC_MD_WIDTHSPIN 4064
#define IDC_MD_CLIP 4047
#define IDC_MD_CENTRE 4048
#define IDC_MD_PREVIEW 4071

// Bits of the display byte the page owns.
#define MDVS_CLIP 0x40
#define MDVS_CENTRE 0x10

class CPageMdAtr : public CItemPage {
    DECLARE_DYNCREATE(CPageMdAtr)
public:
    CPageMdAtr();
    ~CPageMdAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CRectPrvwWnd m_preview;
    CString m_name, m_length, m_horz, m_vert, m_width, m_height;
    int m_centre = 0, m_clip = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFocusVert();
    afx_msg void OnFocusHorz();
    afx_msg void OnFocusWidth();
    afx_msg void OnFocusHeight();
    afx_msg void OnFocusOther();
    afx_msg void OnClickSwitch();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void EnableSwitches();
    void Highlight(int part);
};
