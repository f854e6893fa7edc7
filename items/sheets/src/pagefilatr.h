// The first page of a record item (a field of the input record, a filler
// or a record group): name, length and decimals. It follows the form chosen
// on the record page each time it becomes active: a blank (filler) form
// takes no name, a Japanese form steps its length by two, and only a
// numeric form opens its decimals.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"

#define IDD_PAGE_FILATR 880
#define IDC_FIL_NAMELABEL 4005
#define IDC_FIL_NAME 4049
#define IDC_FIL_LENGTHLABEL 4060
#define IDC_FIL_LENGTH 4061
#define IDC_FIL_LENGTHSPIN 4062
#define IDC_FIL_DECIMALLABEL 4013
#define IDC_FIL_DECIMAL 4015
#define IDC_FIL_DECIMALSPIN 4041

class CPageFilAtr : public CItemPage {
    DECLARE_DYNCREATE(CPageFilAtr)
public:
    CPageFilAtr();
    ~CPageFilAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CString m_name, m_length, m_decimal;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    BYTE m_form = 0;
};
