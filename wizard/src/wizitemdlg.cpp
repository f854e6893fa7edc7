// The property dialogs of catalogue items (424) and of their frames (425).
#include "wizitemdlg.h"

#include "cmnmessage.h"
#include "cmnname.h"
#include "plat/controls.h"
#include "wizres.h"
#include "wizstrings.h"

namespace qivwizard {

// Checks and collects the properties of one item in two modal dialogs, which share this name
// check. The caller sets the flags, limits and name lists before DoModal; OnInitDialog then shapes
// the controls to match, and OnOK validates. The checks run one after another, and the first
// failure shows its message, puts the focus on the field at fault and leaves the dialog open. The
// members may already hold the refused input by then, so callers should read them only after IDOK.
int CheckItemName(const CString& name, const CStringList* names1, const CStringList* names2) {
    if (const int message = ItemNameChk2(name); message != 0) {
        frMessageBox(message, 0);
        return message;
    }
    // A null list is skipped, so a dialog whose lists were never set applies the naming rule
    // alone.
    if (names1 != nullptr && names1->Find(name) != nullptr) {
        frMessageBox(489, 0);
        return 489;
    }
    if (names2 != nullptr && names2->Find(name) != nullptr) {
        frMessageBox(490, 0);
        return 490;
    }
    return 0;
}

void FocusControl(CDialog& dialog, int control, bool select) {
    CWnd* wnd = dialog.GetDlgItem(control);
    if (wnd == nullptr) return;
    dialog.GotoDlgCtrl(wnd);
    // The range 0 to -1 selects the whole text of an edit control, so typing replaces the refused
    // entry.
    if (select) wnd->SendMessage(EM_SETSEL, 0, -1);
}

}  // namespace qivwizard

using qivwizard::CheckItemName;
using qivwizard::FocusControl;

namespace {

// The position is clamped into the range: 0 in a range of 1 to 18 becomes 1. The caller's member
// is not changed by this.
void SetSpin(CDialog& dialog, int spin, int low, int high, int pos) {
    dialog.SendDlgItemMessage(spin, UDM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
    dialog.SendDlgItemMessage(spin, UDM_SETPOS32, 0, pos < low ? low : (pos > high ? high : pos));
}

// Bounds the number of typed characters, not the value: three characters still admit 999, so OnOK
// has to check the range itself.
void LimitEdit(CDialog& dialog, int edit, int chars) {
    dialog.SendDlgItemMessage(edit, EM_LIMITTEXT, chars, 0);
}

void ShowControl(CDialog& dialog, int id, bool show) {
    if (CWnd* wnd = dialog.GetDlgItem(id)) {
        // Hiding is not enough, because the mnemonic of a hidden control can still fire in a
        // Windows dialog; disabling it stops that.
        wnd->EnableWindow(show);
        wnd->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

// Moves a control's left-top corner onto another's, keeping its size.
void MoveOnto(CDialog& dialog, int id, int place) {
    CWnd* wnd = dialog.GetDlgItem(id);
    CWnd* target = dialog.GetDlgItem(place);
    if (wnd == nullptr || target == nullptr) return;
    CRect at, own;
    target->GetWindowRect(&at);
    wnd->GetWindowRect(&own);
    // SetWindowPos places a child in its parent's client coordinates, while GetWindowRect reports
    // screen ones.
    dialog.ScreenToClient(&at);
    wnd->SetWindowPos(nullptr, at.left, at.top, own.Width(), own.Height(), SWP_NOZORDER | SWP_NOSIZE);
}

}  // namespace

// --- dialog 424 ---------------------------------------------------------------------------------

CDlgWizItemProp::CDlgWizItemProp(CWnd* parent) : CDialog(IDD_WIZ_ITEMPROP, parent) {}

void CDlgWizItemProp::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WIZ_NAME, m_strName);
    // Only the fields in use are exchanged, so a hidden one can't make UpdateData fail and its
    // member keeps the caller's value. The flags must therefore be fixed before the dialog opens.
    if (!m_bSelect) DDX_Text(pDX, IDC_WIZ_LENGTH, m_nLength);
    if (m_bNumeric) DDX_Text(pDX, IDC_WIZ_DEC, m_nUnder0);
    if (m_bSelect) DDX_Text(pDX, IDC_WIZ_SELINFO, m_strSelectInfo);
}

BOOL CDlgWizItemProp::OnInitDialog() {
    CDialog::OnInitDialog();
    SetSpin(*this, IDC_WIZ_LENGTH_UD, m_nMinLength, m_nMaxLength, m_nLength);
    LimitEdit(*this, IDC_WIZ_NAME, 32);
    LimitEdit(*this, IDC_WIZ_LENGTH, 3);
    ShowControl(*this, IDC_WIZ_SEL_LABEL, m_bSelect != 0);
    ShowControl(*this, IDC_WIZ_SELINFO, m_bSelect != 0);
    const bool decimals = m_bNumeric != 0;
    if (decimals) {
        // The decimals spin only knows the overall maximum; that decimals may not exceed the
        // current length is left to OnOK.
        SetSpin(*this, IDC_WIZ_DEC_UD, 0, m_nMaxLength, m_nUnder0);
        LimitEdit(*this, IDC_WIZ_DEC, 2);
    } else if (m_bSelect) {
        // The selection text takes the place of the length field. The hidden controls still have a
        // window rectangle, so they can serve as targets for MoveOnto.
        for (int id : {IDC_WIZ_LENGTH_LABEL, IDC_WIZ_LENGTH, IDC_WIZ_LENGTH_UD})
            ShowControl(*this, id, false);
        MoveOnto(*this, IDC_WIZ_SEL_LABEL, IDC_WIZ_LENGTH_LABEL);
        MoveOnto(*this, IDC_WIZ_SELINFO, IDC_WIZ_LENGTH);
        LimitEdit(*this, IDC_WIZ_SELINFO, 255);
    }
    if (!decimals)
        for (int id : {IDC_WIZ_DEC_LABEL, IDC_WIZ_DEC, IDC_WIZ_DEC_UD}) ShowControl(*this, id, false);
    // Runs after the spins are set up, so the edits end up showing the member values.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgWizItemProp::Refuse(int control, bool select) { FocusControl(*this, control, select); }

void CDlgWizItemProp::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (CheckItemName(m_strName, m_pNames1, m_pNames2) != 0) return Refuse(IDC_WIZ_NAME);
    // Both limits are inclusive. Selection items skip the test because their length was never read
    // from the dialog.
    if (!m_bSelect && (m_nLength < m_nMinLength || m_nLength > m_nMaxLength)) {
        const std::string text =
            plat::msgseam::FormatText(qivwizard::WizString(IDS_WIZ_BADLENGTH).c_str(),
                                      {plat::msgseam::Arg(m_strKind), plat::msgseam::Arg(m_nMinLength),
                                       plat::msgseam::Arg(m_nMaxLength)});
        frMessageBox2(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return Refuse(IDC_WIZ_LENGTH);
    }
    // With the limits 2 to 256 that CWizItem sets for this kind, 3 passes the range test but is
    // refused here, while 4 is accepted.
    if (m_bJapanese && m_nLength % 2 != 0) {
        frMessageBox2(qivwizard::WizString(IDS_WIZ_ODDLENGTH).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return Refuse(IDC_WIZ_LENGTH);
    }
    if (m_bNumeric) {
        // Two separate messages: with a maximum of 18, 19 decimals fail here, while 5 decimals for
        // a length of 4 pass this test and fail the next one.
        if (m_nUnder0 < 0 || m_nUnder0 > m_nMaxLength) {
            frMessageBox(454, 0);
            return Refuse(IDC_WIZ_DEC);
        }
        if (m_nUnder0 > m_nLength) {
            frMessageBox(2702, 0);
            return Refuse(IDC_WIZ_DEC);
        }
    }
    if (m_bSelect) {
        // Trimming comes before the empty test, so an entry of nothing but trailing blanks counts
        // as missing.
        MyTrim(MYTRIM_RIGHT, m_strSelectInfo);
        if (m_strSelectInfo.IsEmpty()) {
            frMessageBox(6368, 0);
            return Refuse(IDC_WIZ_SELINFO, false);
        }
        // Writes the trimmed text back into the edit, so control and member agree when the dialog
        // closes.
        UpdateData(FALSE);
    }
    EndDialog(IDOK);
}

// --- dialog 425 ------------------------------------------------------------------------------

CDlgWizFrameProp::CDlgWizFrameProp(CWnd* parent) : CDialog(IDD_WIZ_FRAMEPROP, parent) {}

void CDlgWizFrameProp::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WIZ_NAME, m_strName);
    DDX_Text(pDX, IDC_WIZ_FRAME_HEIGHT, m_nHeight);
    DDX_Text(pDX, IDC_WIZ_FRAME_WIDTH, m_nWidth);
}

BOOL CDlgWizFrameProp::OnInitDialog() {
    CDialog::OnInitDialog();
    LimitEdit(*this, IDC_WIZ_NAME, 32);
    // These spin ranges repeat the limits tested in OnOK; change both together.
    SetSpin(*this, IDC_WIZ_FRAME_HEIGHT_UD, 1, 12, m_nHeight);
    SetSpin(*this, IDC_WIZ_FRAME_WIDTH_UD, 1, 20, m_nWidth);
    LimitEdit(*this, IDC_WIZ_FRAME_HEIGHT, 2);
    LimitEdit(*this, IDC_WIZ_FRAME_WIDTH, 2);
    UpdateData(FALSE);
    return TRUE;
}

void CDlgWizFrameProp::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (CheckItemName(m_strName, m_pNames1, m_pNames2) != 0) return FocusControl(*this, IDC_WIZ_NAME);
    // Typed text can bypass the spin range, hence the test here. Width is reported before height
    // when both are wrong: 21 by 13 shows message 456 first.
    if (m_nWidth < 1 || m_nWidth > 20) {
        frMessageBox(456, 0);
        return FocusControl(*this, IDC_WIZ_FRAME_WIDTH);
    }
    if (m_nHeight < 1 || m_nHeight > 12) {
        frMessageBox(455, 0);
        return FocusControl(*this, IDC_WIZ_FRAME_HEIGHT);
    }
    EndDialog(IDOK);
}
