// The new-form choice dialog.
#include "dlgselect.h"

#include "plat/resource.h"
#include "wizres.h"

// Lets the user pick by radio button what kind of form to start, with m_nSelect carrying the
// choice through the data exchange. The template holds three rows, and OnInitDialog loads their
// pictures and then fits the rows to m_bNoBlank and m_bOvdOption. Both flags must therefore be set
// before the dialog is shown.
CDlgSelect::CDlgSelect(CWnd* parent) : CDialog(IDD_WIZ_SELECT, parent) {}

CDlgSelect::~CDlgSelect() = default;

void CDlgSelect::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_WIZ_SEL_WIZARD, m_nSelect);
}

BOOL CDlgSelect::OnInitDialog() {
    CDialog::OnInitDialog();
    // The icons are this library's: the template's loader looks in the program's resources.
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    const struct {
        int control;
        UINT icon;
    } pictures[] = {{IDC_WIZ_SEL_WIZARD_PIC, IDI_WIZ_WIZARD},
                    {IDC_WIZ_SEL_BLANK_PIC, IDI_WIZ_BLANK},
                    {IDC_WIZ_SEL_OVERLAY_PIC, IDI_WIZ_OVERLAY}};
    for (const auto& p : pictures)
        if (HICON icon = LoadIcon(module, MAKEINTRESOURCE(p.icon)))
            SendDlgItemMessage(p.control, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    if (m_bNoBlank) {
        // The overlay row moves up into the blank form's place.
        GetDlgItem(IDC_WIZ_SEL_BLANK_PIC)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_WIZ_SEL_BLANK)->ShowWindow(SW_HIDE);
        MoveCtlWindow(GetDlgItem(IDC_WIZ_SEL_OVERLAY_PIC), GetDlgItem(IDC_WIZ_SEL_BLANK_PIC));
        MoveCtlWindow(GetDlgItem(IDC_WIZ_SEL_OVERLAY), GetDlgItem(IDC_WIZ_SEL_BLANK));
    }
    // Both flags can apply at once: the overlay row is then moved first and destroyed here, and
    // the wizard choice stands alone.
    if (!m_bOvdOption) {
        GetDlgItem(IDC_WIZ_SEL_OVERLAY_PIC)->DestroyWindow();
        GetDlgItem(IDC_WIZ_SEL_OVERLAY)->DestroyWindow();
    }
    // The base class has already run the exchange, so the wizard choice gets its mark even when
    // m_nSelect is -1.
    CheckDlgButton(IDC_WIZ_SEL_WIZARD, BST_CHECKED);
    SetDefID(IDOK);
    return TRUE;
}

void CDlgSelect::MoveCtlWindow(CWnd* control, CWnd* place) {
    if (control == nullptr || place == nullptr) return;
    CRect at, own;
    place->GetWindowRect(&at);
    control->GetWindowRect(&own);
    // SetWindowPos places a child control in client coordinates, while GetWindowRect gives screen
    // ones.
    ScreenToClient(&at);
    control->SetWindowPos(nullptr, at.left, at.top, own.Width(), own.Height(), SWP_NOZORDER | SWP_NOSIZE);
}
