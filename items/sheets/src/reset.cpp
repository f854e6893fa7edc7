// The choice dialog of a reset to stored initial values.
#include "reset.h"

#include "plat/dialog.h"
#include "plat/controls.h"

namespace {

class ResetChoiceDlg : public CDialog {
public:
    ResetChoiceDlg() : CDialog(IDD_RESET_CHOICE) {}

    int m_select = 0;
    int m_pageCount = 1;
    CString m_sheetName;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Radio(pDX, IDC_RESET_ALLTABS, m_select);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The template's caption and text follow the sheet's title.
        CString caption;
        GetWindowText(caption);
        SetWindowText(m_sheetName + caption);
        if (CWnd* text = GetDlgItem(IDC_RESET_SHEETNAME)) {
            CString prompt;
            text->GetWindowText(prompt);
            text->SetWindowText(m_sheetName + prompt);
        }
        // One page leaves nothing to choose between.
        const BOOL choose = m_pageCount >= 2;
        for (int id : {IDC_RESET_ALLTABS, IDC_RESET_OPENTAB})
            if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(choose);
        return TRUE;
    }
};

}  // namespace

int CReset::DoModal() {
    ResetChoiceDlg dialog;
    dialog.m_select = m_select;
    dialog.m_pageCount = m_pageCount;
    dialog.m_sheetName = m_sheetName;
    const int result = static_cast<int>(dialog.DoModal());
    m_select = dialog.m_select;
    return result;
}
