// Dialog 514: the definition of one record item.
#include "dlgsetitemrec.h"

#include "cmnmessage.h"
#include "cmnname.h"
#include "plat/controls.h"
#include "wizitem.h"
#include "wizitemdlg.h"
#include "wizres.h"

namespace {

// The kind list of the template, by index.
struct KindRow {
    int kind;
    // Tells apart the two WIZKIND_MTEXT rows, which share a kind: index 1 holds 0, index 3 holds
    // 1.
    int textBox;
    int bound;  // the length is lowered to it when the entry is chosen; 0 none
    // Shown by OnOK when the length is out of range; 0 for the choice kinds, whose length is not
    // checked there.
    UINT lengthMessage;
};

// The order must match the combo box entries: m_nKindIndex indexes this table, and the switch in
// SetItemData maps the kinds back to the same positions.
constexpr KindRow kKinds[] = {
    {WIZKIND_NUMERIC, 0, 18, 2601}, {WIZKIND_MTEXT, 0, 2997, 2834}, {WIZKIND_OCRB, 0, 999, 2506},
    {WIZKIND_MTEXT, 1, 0, 2835},    {WIZKIND_RADIO, 0, 0, 0},       {WIZKIND_CHECK, 0, 0, 0},
    {WIZKIND_BARCODE, 0, 0, 2835},  {WIZKIND_MEDIA, 0, 240, 2703},
};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);

bool IsChoice(int kind) { return kind == WIZKIND_RADIO || kind == WIZKIND_CHECK; }

// Three times the selection information's bytes, as the form sizes a choice.
int ChoiceLength(const CString& info) { return 3 * info.GetLength(); }

void Enable(CDialog& dialog, std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* wnd = dialog.GetDlgItem(id)) wnd->EnableWindow(enable);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSetItemRec, CDialog)
    ON_CBN_SELCHANGE(IDC_WIZ_ITEMKIND, OnSelchangeCmbItmkind)
    ON_EN_KILLFOCUS(IDC_WIZ_REC_SELINFO, OnKillfocusEditItmselect)
END_MESSAGE_MAP()

CDlgSetItemRec::CDlgSetItemRec(CWnd* parent) : CDialog(IDD_WIZ_SETITEMREC, parent) {}

void CDlgSetItemRec::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WIZ_NAME, m_strName);
    DDX_CBIndex(pDX, IDC_WIZ_ITEMKIND, m_nKindIndex);
    DDX_Text(pDX, IDC_WIZ_LENGTH, m_nLength);
    DDX_Text(pDX, IDC_WIZ_REC_DEC, m_nUnder0);
    DDX_Text(pDX, IDC_WIZ_REC_SELINFO, m_strSelectInfo);
}

BOOL CDlgSetItemRec::OnInitDialog() {
    CDialog::OnInitDialog();
    SetItemData(0);
    SetLenMax();
    SetMask();
    // Taken after SetItemData(0), so the original length of a choice is the computed one: 18 for
    // the six bytes of "Select".
    m_nOrgLength = m_nLength;
    m_nOrgUnder0 = m_nUnder0;
    m_strOrgSelectInfo = m_strSelectInfo;
    // The base class filled the controls before the index and a choice's length were derived, so
    // they are filled again.
    UpdateData(FALSE);
    return TRUE;
}

// Direction 0 goes from m_nKind and m_bTextBox to the list index. Other values go from the chosen
// index to the kind and clear the fields that kind does not use.
void CDlgSetItemRec::SetItemData(int direction) {
    if (direction == 0) {
        switch (m_nKind) {
        case WIZKIND_NUMERIC: m_nKindIndex = 0; break;
        case WIZKIND_MTEXT: m_nKindIndex = m_bTextBox ? 3 : 1; break;
        case WIZKIND_MEDIA: m_nKindIndex = 7; break;
        case WIZKIND_BARCODE: m_nKindIndex = 6; break;
        case WIZKIND_OCRB: m_nKindIndex = 2; break;
        case WIZKIND_RADIO: m_nKindIndex = 4; break;
        case WIZKIND_CHECK: m_nKindIndex = 5; break;
        default: break;
        }
        if (IsChoice(m_nKind)) m_nLength = ChoiceLength(m_strSelectInfo);
        SendDlgItemMessage(IDC_WIZ_ITEMKIND, CB_SETCURSEL, static_cast<WPARAM>(m_nKindIndex), 0);
        return;
    }
    if (m_nKindIndex < 0 || m_nKindIndex >= kKindCount) return;
    const KindRow& row = kKinds[m_nKindIndex];
    m_nKind = row.kind;
    if (m_nKind != WIZKIND_NUMERIC) m_nUnder0 = 0;
    if (!IsChoice(m_nKind)) m_strSelectInfo.Empty();
    m_bTextBox = row.textBox;
    // With entry 1 a length of 3000 becomes 2997 and a shorter one stays; a bound of 0 leaves the
    // length alone.
    if (row.bound != 0 && m_nLength > row.bound) m_nLength = row.bound;
    if (IsChoice(m_nKind)) m_nLength = ChoiceLength(m_strSelectInfo);
}

void CDlgSetItemRec::SetLenMax() {
    switch (m_nKind) {
    case WIZKIND_NUMERIC: m_nMaxLength = 18; break;
    case WIZKIND_MTEXT: m_nMaxLength = m_bTextBox ? 9999 : 2997; break;
    case WIZKIND_MEDIA: m_nMaxLength = 240; break;
    case WIZKIND_BARCODE: m_nMaxLength = 9999; break;
    case WIZKIND_OCRB: m_nMaxLength = 999; break;
    // The choice kinds keep the previous maximum; OnOK does not check their length against it.
    default: break;
    }
}

// Reads m_nMaxLength, so SetLenMax must have run for the current kind. All three control groups
// are enabled first and the unused ones disabled afterwards, so nothing stays grey from the kind
// chosen before.
void CDlgSetItemRec::SetMask() {
    SendDlgItemMessage(IDC_WIZ_LENGTH_UD, UDM_SETRANGE32, 1, m_nMaxLength);
    SendDlgItemMessage(IDC_WIZ_LENGTH_UD, UDM_SETPOS32, 0, m_nLength);
    SendDlgItemMessage(IDC_WIZ_NAME, EM_LIMITTEXT, 32, 0);
    // Four digits are enough for the largest maximum, 9999.
    SendDlgItemMessage(IDC_WIZ_LENGTH, EM_LIMITTEXT, 4, 0);
    const auto lengthIds = {IDC_WIZ_LENGTH_LABEL, IDC_WIZ_LENGTH, IDC_WIZ_LENGTH_UD};
    const auto decimalIds = {IDC_WIZ_DEC_LABEL, IDC_WIZ_REC_DEC, IDC_WIZ_DEC_UD};
    const auto selectIds = {IDC_WIZ_SEL_LABEL, IDC_WIZ_REC_SELINFO};
    Enable(*this, lengthIds, TRUE);
    Enable(*this, decimalIds, TRUE);
    Enable(*this, selectIds, TRUE);
    if (m_nKind == WIZKIND_NUMERIC) {
        Enable(*this, selectIds, FALSE);
        SendDlgItemMessage(IDC_WIZ_DEC_UD, UDM_SETRANGE32, 0, m_nMaxLength);
        SendDlgItemMessage(IDC_WIZ_DEC_UD, UDM_SETPOS32, 0, m_nUnder0);
        SendDlgItemMessage(IDC_WIZ_REC_DEC, EM_LIMITTEXT, 2, 0);
    } else if (IsChoice(m_nKind)) {
        Enable(*this, lengthIds, FALSE);
        Enable(*this, decimalIds, FALSE);
        SendDlgItemMessage(IDC_WIZ_REC_SELINFO, EM_LIMITTEXT, 255, 0);
    } else {
        Enable(*this, decimalIds, FALSE);
        Enable(*this, selectIds, FALSE);
    }
}

// Gives a newly chosen kind its starting values, based on the length the dialog opened with and
// not the one typed since. An original 500 becomes 18 for WIZKIND_NUMERIC and 240 for
// WIZKIND_MEDIA; an original 0 becomes 12.
void CDlgSetItemRec::SetInitData() {
    const int org = m_nOrgLength;
    switch (m_nKind) {
    case WIZKIND_NUMERIC:
        m_nLength = org >= 19 ? 18 : (org != 0 && m_nLength != 0 ? org : 12);
        // Decimals stay only while they equal the original ones. A detour through another kind has
        // set them to 0, and they then remain 0.
        if (m_nUnder0 != m_nOrgUnder0) m_nUnder0 = 0;
        return;
    case WIZKIND_RADIO:
    case WIZKIND_CHECK:
        // An untouched original text survives a switch between radio and check. After a detour
        // through a kind that empties it, the default comes in, with length 18 or 15.
        if (m_strOrgSelectInfo.IsEmpty() || m_strSelectInfo != m_strOrgSelectInfo)
            m_strSelectInfo = m_nKind == WIZKIND_RADIO ? "Select" : "Check";
        m_nUnder0 = 0;
        m_nLength = ChoiceLength(m_strSelectInfo);
        return;
    case WIZKIND_MTEXT:
        m_nLength = org > m_nMaxLength ? m_nMaxLength : (org != 0 && m_nLength != 0 ? org : 12);
        break;
    case WIZKIND_MEDIA: m_nLength = org >= 241 ? 240 : (org != 0 && m_nLength != 0 ? org : 12); break;
    case WIZKIND_BARCODE: m_nLength = org > 9999 ? 9999 : (org != 0 && m_nLength != 0 ? org : 12); break;
    case WIZKIND_OCRB: m_nLength = org > 999 ? 999 : (org != 0 && m_nLength != 0 ? org : 12); break;
    default: break;
    }
    m_nUnder0 = 0;
    m_strSelectInfo.Empty();
    if (m_nKind != WIZKIND_MTEXT) m_bTextBox = 0;
}

// SetItemData settles the kind, SetLenMax its maximum and SetMask the controls, in that order.
// When the entry really changed, SetInitData replaces the values, so SetMask runs once more to
// give the spin controls the new positions.
void CDlgSetItemRec::OnSelchangeCmbItmkind() {
    if (!UpdateData(TRUE)) return;
    const int before = m_nKind;
    const int beforeBox = m_bTextBox;
    SetItemData(1);
    SetLenMax();
    SetMask();
    // The box flag is compared too, because entries 1 and 3 have the same kind.
    if (m_nKind != before || m_bTextBox != beforeBox) {
        SetInitData();
        SetMask();
        UpdateData(FALSE);
    }
}

// The length box is disabled for choices, so their length follows the selection text here.
void CDlgSetItemRec::OnKillfocusEditItmselect() {
    if (!UpdateData(TRUE)) return;
    m_nLength = ChoiceLength(m_strSelectInfo);
    UpdateData(FALSE);
}

void CDlgSetItemRec::Refuse(int control, bool select) { qivwizard::FocusControl(*this, control, select); }

// The first check that fails shows its message, passes its control to Refuse and leaves the dialog
// open; EndDialog is reached only when all of them pass.
void CDlgSetItemRec::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (const int message = ItemNameChk2(m_strName); message != 0) {
        frMessageBox(message, 0);
        return Refuse(IDC_WIZ_NAME);
    }
    // The list must not hold the item's own name, or confirming an unchanged name would be refused
    // as a duplicate.
    if (m_pNameList != nullptr && m_pNameList->Find(m_strName) != nullptr) {
        frMessageBox(2507, 0);
        return Refuse(IDC_WIZ_NAME);
    }
    if (!IsChoice(m_nKind) && (m_nLength < m_nMinLength || m_nLength > m_nMaxLength)) {
        UINT message = 2835;
        // Kind and box flag must both match, which gives 2834 for entry 1 and 2835 for entry 3.
        for (const KindRow& row : kKinds)
            if (row.kind == m_nKind && row.textBox == m_bTextBox) {
                message = row.lengthMessage;
                break;
            }
        frMessageBox(message, 0);
        return Refuse(IDC_WIZ_LENGTH);
    }
    if (m_nKind == WIZKIND_NUMERIC) {
        if (m_nUnder0 < 0 || m_nUnder0 > m_nMaxLength) {
            frMessageBox(2708, 0);
            return Refuse(IDC_WIZ_REC_DEC);
        }
        // Decimals may equal the length: 5 with length 5 passes, 6 is refused.
        if (m_nUnder0 > m_nLength) {
            frMessageBox(2702, 0);
            return Refuse(IDC_WIZ_REC_DEC);
        }
    }
    if (IsChoice(m_nKind)) {
        // Trimmed before the test, so a text of blanks counts as empty.
        MyTrim(MYTRIM_RIGHT, m_strSelectInfo);
        if (m_strSelectInfo.IsEmpty()) {
            frMessageBox(6368, 0);
            return Refuse(IDC_WIZ_REC_SELINFO, false);
        }
        UpdateData(FALSE);
    }
    // Normalises the fields once more; a choice's length is recomputed because trimming may have
    // shortened its text.
    SetItemData(1);
    EndDialog(IDOK);
}

// --- the record item's side --------------------------------------------------------------------

BOOL CWizItemRec::ItemInfoChgDlg(CStringList& names) {
    RemoveOwnName(names);
    CDlgSetItemRec dlg(nullptr);
    // The dialog keeps only the pointer, so the list has to live until DoModal returns.
    dlg.m_pNameList = &names;
    dlg.m_strName = GetName();
    dlg.m_nKind = GetKind();
    dlg.m_bTextBox = IsTextBox();
    dlg.m_nLength = GetLength();
    dlg.m_nUnder0 = m_nUnder0;
    dlg.m_strSelectInfo = m_strSelectInfo;
    // Nothing has been written to the item yet, so cancelling leaves its definition as it was.
    if (dlg.DoModal() != IDOK) return FALSE;
    SetName(dlg.m_strName);
    SetKind(dlg.m_nKind);
    SetLength(static_cast<short>(dlg.m_nLength));
    m_nUnder0 = static_cast<unsigned char>(dlg.m_nUnder0);
    m_strSelectInfo = dlg.m_strSelectInfo;
    if (dlg.m_nKind == WIZKIND_MTEXT) SetTextBox(dlg.m_bTextBox);
    return TRUE;
}
