// The text box layout page: the line height, the four inner margins, the
// lines aligned to the top or the bottom of the box, and word wrapping for
// alphanumeric and mixed items. The box's own position and size are on the
// item's first page, which also checks on OK that lines and margins fit.
//
// The line height is shown in points whatever the page's unit; the margins
// in the page's unit.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"

#define IDD_PAGE_RECTATR 768
#define IDC_RECT_LINELABEL 4328
#define IDC_RECT_LINE 4329
#define IDC_RECT_LINESPIN 4330
#define IDC_RECT_MARGINGROUP 4343
#define IDC_RECT_TOPLABEL 4331
#define IDC_RECT_TOP 4332
#define IDC_RECT_TOPSPIN 4333
#define IDC_RECT_BOTTOMLABEL 4335
#define IDC_RECT_BOTTOM 4334
#define IDC_RECT_BOTTOMSPIN 4336
#define IDC_RECT_LEFTLABEL 4337
#define IDC_RECT_LEFT 4338
#define IDC_RECT_LEFTSPIN 4339
#define IDC_RECT_RIGHTLABEL 4340
#define IDC_RECT_RIGHT 4341
#define IDC_RECT_RIGHTSPIN 4342
#define IDC_RECT_ALIGNTOP 4345
#define IDC_RECT_ALIGNBOTTOM 4344
#define IDC_RECT_WORDWRAP 4380

class CPageRectAtr : public CItemPage {
    DECLARE_DYNCREATE(CPageRectAtr)
public:
    CPageRectAtr();
    ~CPageRectAtr() override;

    BOOL OnKillActive() override;

    CString m_bottom, m_left, m_lineHeight, m_right, m_top;
    int m_align = -1;  // 0 top, 1 bottom
    int m_wordWrap = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck() { return CheckNumFields(); }
};
