// The dialog that picks the kind of output item a record-only item becomes
// when it is dropped on a partition: ten radio buttons, each setting the
// kind and the text-box flag at once. With the restriction set (a character
// field) the numeric and Japanese kinds are not offered.
#pragma once

#include "plat/dialog.h"

#define IDD_DEFITEM 255
#define IDC_DEFITEM_ANK 1088
#define IDC_DEFITEM_NUM 1089
#define IDC_DEFITEM_MEDIA 1090
#define IDC_DEFITEM_MIX 1091
#define IDC_DEFITEM_JPN 1092
#define IDC_DEFITEM_BAR 1093
#define IDC_DEFITEM_KINDS 1094
#define IDC_DEFITEM_TEXTBOX 1095
#define IDC_DEFITEM_RADIO 1096
#define IDC_DEFITEM_CHECK 1097
#define IDC_DEFITEM_OCRB 1098

class CDlgDefItem : public CDialog {
public:
    explicit CDlgDefItem(CWnd* parent = nullptr);

    int GetKind() const { return m_nKind; }
    int GetTextBox() const { return m_nTextBox; }
    // Set before DoModal: the numeric and Japanese kinds are disabled.
    int m_nRestrict = 0;
    // The radio index dialog data exchange keeps for the first button.
    int m_nRadio = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnKind(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int m_nKind = 4;
    int m_nTextBox = 0;
};
