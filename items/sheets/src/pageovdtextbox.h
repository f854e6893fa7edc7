// The two pages of an overlay text box: its text, position, size and
// writing direction; and its line height, margins, vertical alignment of
// the lines and output with fixed character width.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "numedit.h"
#include "ovdpage.h"
#include "preview.h"

#define IDD_PAGE_OVDLTRATR 895
#define IDD_PAGE_OVDRECTATR 896

#define IDC_OBOX_HEIGHT 4016
#define IDC_OBOX_WIDTH 4017
#define IDC_OBOX_HEIGHTSPIN 4042
#define IDC_OBOX_WIDTHSPIN 4064
#define IDC_OBOX_TEXT 4089
#define IDC_OBOX_TOP 4097
#define IDC_OBOX_TOPSPIN 4099
#define IDC_OBOX_LEFT 4104
#define IDC_OBOX_LEFTSPIN 4107
#define IDC_OBOX_DIAGRAM 4110
#define IDC_OBOX_POSGROUP 4216
#define IDC_OBOX_VERTICAL 4366
#define IDC_OBOX_HORIZONTAL 4367

#define IDC_OLAYOUT_LINEHEIGHT 4329
#define IDC_OLAYOUT_LINEHEIGHTSPIN 4330
#define IDC_OLAYOUT_UP 4332
#define IDC_OLAYOUT_UPSPIN 4333
#define IDC_OLAYOUT_DOWN 4334
#define IDC_OLAYOUT_DOWNSPIN 4336
#define IDC_OLAYOUT_LEFT 4338
#define IDC_OLAYOUT_LEFTSPIN 4339
#define IDC_OLAYOUT_RIGHT 4341
#define IDC_OLAYOUT_RIGHTSPIN 4342
#define IDC_OLAYOUT_MARGINGROUP 4343
#define IDC_OLAYOUT_BOTTOM 4344
#define IDC_OLAYOUT_TOP 4345
#define IDC_OLAYOUT_CENTER 4365
#define IDC_OLAYOUT_FIXEDWIDTH 4370

class CPageOvdLtrAtr : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdLtrAtr)
public:
    CPageOvdLtrAtr();
    ~CPageOvdLtrAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CString m_top, m_left, m_height, m_width, m_text;
    int m_direction = 1;  // 0 vertical, 1 horizontal
    CCharPrvwWnd m_diagram;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void Mark(int part, int orientation = -1);
    CStringEdit m_textEdit;
};

class CPageOvdRectAtr : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdRectAtr)
public:
    CPageOvdRectAtr();
    ~CPageOvdRectAtr() override;

    BOOL OnKillActive() override;

    // The button of a stored line arrangement (-1 outside 0 to 2), and back.
    static int ChoiceOf(unsigned char arrangement);
    static unsigned char ArrangementOf(int choice);

    CString m_lineHeight, m_up, m_down, m_left, m_right;
    int m_alignment = -1;
    int m_fixedWidth = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
