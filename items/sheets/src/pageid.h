// The page of the form's ID item: whether the form has one (the create
// box), digits or letters and digits, its group's name, its name, its
// length and the side of the sheet it is printed on; the area in bytes
// follows the kind and length as they are typed. With the create box
// cleared every field closes and leaving records that no ID item is wanted.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"

#define IDD_PAGE_ID 874
#define IDC_ID_CREATE 4257
#define IDC_ID_GROUPLABEL 4264
#define IDC_ID_GROUP 4265
#define IDC_ID_NUMERIC 4000
#define IDC_ID_ALPHA 4001
#define IDC_ID_NAMELABEL 4005
#define IDC_ID_NAME 4049
#define IDC_ID_LENGTHLABEL 4060
#define IDC_ID_LENGTH 4061
#define IDC_ID_LENGTHSPIN 4062
#define IDC_ID_SIDEGROUP 4266
#define IDC_ID_FRONT 4258
#define IDC_ID_BACK 4259
#define IDC_ID_AREALABEL 4057
#define IDC_ID_AREA 4058

class CPageId : public CItemPage {
    DECLARE_DYNCREATE(CPageId)
public:
    CPageId();
    ~CPageId() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    int m_create = 0, m_kind = -1, m_side = -1;
    CString m_length, m_area, m_name, m_group;
    BYTE GetIdType() const { return m_type; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnChange();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void UpdateIdControls();

    BYTE m_type = 0;
    bool m_updating = false;
};
