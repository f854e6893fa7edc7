// The page of a postal code item: whether it is made, its name, seven
// digits, the mail medium, the direction the code is inserted in and the
// position of its frame. The media decide which directions are open; the
// field length follows digits and direction. Nothing is written while the
// make box is cleared.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"

#define IDD_PAGE_POST 873
#define IDC_POST_MAKE 4257
#define IDC_POST_GROUPLABEL 4295
#define IDC_POST_GROUP 4265
#define IDC_POST_NAMELABEL 4005
#define IDC_POST_NAME 4049
#define IDC_POST_DIGITSLABEL 4060
#define IDC_POST_SEVEN 4003
#define IDC_POST_FIVE 4002
#define IDC_POST_MEDIUMLABEL 4264
#define IDC_POST_MEDIUM 4261
#define IDC_POST_DIRLABEL 4296
#define IDC_POST_VERTICAL 4262
#define IDC_POST_LEFT 4263
#define IDC_POST_RIGHT 4260
#define IDC_POST_POSLABEL 4297
#define IDC_POST_POS 4066
#define IDC_POST_POSSPIN 4067
#define IDC_POST_POSUNIT 4298
#define IDC_POST_AREALABEL 4057
#define IDC_POST_AREA 4058

class CPagePost : public CItemPage {
    DECLARE_DYNCREATE(CPagePost)
public:
    CPagePost();
    ~CPagePost() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // The medium code stored for a combo index, and back (-1 none).
    static BYTE MediumCode(int index);
    static int MediumIndex(BYTE code);

    int m_make = 0, m_medium = -1, m_direction = -1, m_digits = -1;
    CString m_name, m_pos, m_area, m_group;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnClick();
    afx_msg void OnMedium();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void UpdatePage();
    void Show();
    bool m_showing = false;
};
