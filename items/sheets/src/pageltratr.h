// The first page of a fixed literal item: name, position, area length (or
// a text box's width and height) and the literal's text, whose byte count is
// the item's length. A literal on one line takes no line feed; a text box
// keeps its lines.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "numedit.h"
#include "pageankatr.h"

#define IDD_PAGE_LTRATR 754
#define IDC_LTR_TEXTLABEL 4007
#define IDC_LTR_TEXT 4044
#define IDC_LTR_NAMELABEL 4051
#define IDC_LTR_PREVIEW 4074

class CPageLtrAtr : public CItemPage {
    DECLARE_DYNCREATE(CPageLtrAtr)
public:
    CPageLtrAtr();
    ~CPageLtrAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CCharPrvwWnd m_preview;
    CStringEdit m_textEdit;
    CString m_name, m_area, m_height, m_horz, m_vert, m_text;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFocusOther();
    afx_msg void OnFocusVert();
    afx_msg void OnFocusHorz();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void SetTextBoxLayout(int textBox);
    void Highlight(int part);
};
