// The partition insertion dialog: the kinds the form still takes, the
// next free numbers, and the check of the number typed.
#include "dlginsertpart.h"

#include <cmath>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "itemlimits.h"
#include "managemeditm.h"

// Lets the user choose a partition kind and, for CH, DE and CF, a number. OnInitDialog counts the
// groups m_pMngMedItm lists, disables the kinds that are used up and preselects the first free
// one. A click on a kind only moves m_nKind and the enabled controls; OnOK reads the form again
// and decides. The result is m_nKind plus m_strPartName, which is left empty for the kinds without
// a number. With a null m_pMngMedItm nothing is counted, proposed or searched.
BEGIN_MESSAGE_MAP(CDlgInsertPart, CDialog)
    ON_BN_CLICKED(IDC_IP_RH, OnKind)
    ON_BN_CLICKED(IDC_IP_PH, OnKind)
    ON_BN_CLICKED(IDC_IP_CH, OnKind)
    ON_BN_CLICKED(IDC_IP_DE, OnKind)
    ON_BN_CLICKED(IDC_IP_CF, OnKind)
    ON_BN_CLICKED(IDC_IP_PF, OnKind)
END_MESSAGE_MAP()

namespace {

const int kMaxCH = 16;
const int kMaxDE = 99;
const int kMaxCF = 16;
const int kPrefixLength = 2;  // "CH", "DE", "CF"

// What the numbered kinds need: their texts, controls and range.
struct NumberedKind {
    int kind;
    const char* prefix;
    UINT edit, spin, label;
    int max;
    UINT message;
};

// The rows stand in the order CH, DE, CF. OnInitDialog pairs them by index with its own arrays of
// edits, spins and texts, so a moved or added row needs the same change there.
const NumberedKind kNumbered[] = {
    {PARTKIND_CH, "CH", IDC_IP_CHNUM, IDC_IP_CHSPIN, IDC_IP_CHLABEL, kMaxCH, 2913},
    {PARTKIND_DE, "DE", IDC_IP_DENUM, IDC_IP_DESPIN, IDC_IP_DELABEL, kMaxDE, 2914},
    {PARTKIND_CF, "CF", IDC_IP_CFNUM, IDC_IP_CFSPIN, IDC_IP_CFLABEL, kMaxCF, 2913},
};

// A null result tells OnOK that the kind carries no number and needs no check.
const NumberedKind* Numbered(int kind) {
    for (const NumberedKind& n : kNumbered)
        if (n.kind == kind) return &n;
    return nullptr;
}

}  // namespace

void CDlgInsertPart::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_IP_ONEPAGE, m_nOnePage);
    DDX_Radio(pDX, IDC_IP_RH, m_nKindRadio);
    DDX_Text(pDX, IDC_IP_CFNUM, m_strCFNumber);
    DDX_Text(pDX, IDC_IP_CHNUM, m_strCHNumber);
    DDX_Text(pDX, IDC_IP_DENUM, m_strDENumber);
}

BOOL CDlgInsertPart::OnInitDialog() {
    CDialog::OnInitDialog();
    bool rh = false, ph = false, pf = false;
    int ch = 0, de = 0, cf = 0;
    if (m_pMngMedItm != nullptr) {
        const CString rhText = MyLoadString(472), phText = MyLoadString(473), pfText = MyLoadString(477);
        const CString chText = MyLoadString(474), deText = MyLoadString(475), cfText = MyLoadString(476);
        CMedGroupList& groups = m_pMngMedItm->GetGroupList();
        for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;) {
            const CString name = groups.GetNext(pos)->GetName();
            rh = rh || name == rhText;
            ph = ph || name == phText;
            pf = pf || name == pfText;
            const CString head = name.Left(kPrefixLength);
            ch += head == chText ? 1 : 0;
            de += head == deText ? 1 : 0;
            cf += head == cfText ? 1 : 0;
        }
    }
    // The order matters: the first row that is not disabled becomes the preselected kind. With RH
    // and PH both present, that is CH as long as fewer than 16 groups start with its text.
    const struct {
        UINT id;
        bool disabled;
        int kind;
    } order[] = {{IDC_IP_RH, rh, PARTKIND_RH},       {IDC_IP_PH, ph, PARTKIND_PH},
                 {IDC_IP_CH, ch >= 16, PARTKIND_CH}, {IDC_IP_DE, de >= 100, PARTKIND_DE},
                 {IDC_IP_CF, cf >= 16, PARTKIND_CF}, {IDC_IP_PF, pf, PARTKIND_PF}};
    m_nKind = 0;
    for (const auto& o : order) {
        if (o.disabled) {
            GetDlgItem(o.id)->EnableWindow(FALSE);
        } else if (m_nKind == 0) {
            m_nKind = o.kind;
        }
    }
    // Keeps the radio index below from becoming -1, which DDX_Radio takes as no button chosen.
    if (m_nKind == 0) m_nKind = PARTKIND_RH;
    // Radio indexes start at 0 and kinds at 1, so the buttons must follow the order of the kind
    // codes. OnKind and OnOK add the 1 back.
    m_nKindRadio = m_nKind - 1;

    CNumberEdit* edits[] = {&m_editCH, &m_editDE, &m_editCF};
    CSpinCustomCtrl* spins[] = {&m_spinCH, &m_spinDE, &m_spinCF};
    CString* texts[] = {&m_strCHNumber, &m_strDENumber, &m_strCFNumber};
    for (int i = 0; i < 3; ++i) {
        const NumberedKind& n = kNumbered[i];
        edits[i]->SubclassDlgItem(n.edit, this);
        spins[i]->SubclassDlgItem(n.spin, this);
        spins[i]->SetRange(1, n.max);
        edits[i]->OkDec(0);
        edits[i]->Limit(GetPropLimit(n.max));
        if (m_pMngMedItm != nullptr) *texts[i] = m_pMngMedItm->GetGrpAutoName(n.kind).Mid(kPrefixLength);
    }
    // CDialog::OnInitDialog has already run the data exchange, before the radio index and the
    // proposed numbers were known, so they are sent to the controls here.
    UpdateData(FALSE);
    EnableControls();
    return TRUE;
}

void CDlgInsertPart::EnableControls() {
    GetDlgItem(IDC_IP_ONEPAGE)->EnableWindow(m_nKind == PARTKIND_RH);
    for (const NumberedKind& n : kNumbered)
        for (UINT id : {n.label, n.edit, n.spin}) GetDlgItem(id)->EnableWindow(m_nKind == n.kind);
}

void CDlgInsertPart::OnKind() {
    UpdateData(TRUE);
    m_nKind = m_nKindRadio + 1;
    EnableControls();
}

void CDlgInsertPart::OnOK() {
    UpdateData(TRUE);
    m_nKind = m_nKindRadio + 1;
    const NumberedKind* n = Numbered(m_nKind);
    if (n == nullptr) {
        m_strPartName.Empty();
        EndDialog(IDOK);
        return;
    }
    // A reference, so that the Format below rewrites the member which UpdateData(FALSE) then
    // shows.
    CString& text = n->kind == PARTKIND_CH   ? m_strCHNumber
                    : n->kind == PARTKIND_DE ? m_strDENumber
                                             : m_strCFNumber;
    // Checked as a decimal before it becomes an int: a text past the range
    // (or none at all) is refused, never cast.
    const double value = std::trunc(static_cast<double>(UNITstrtof(text)));
    UINT message = 0;
    CString name;
    // For CH, "16.5" is cut to 16 and accepted, while "0.9" becomes 0 and "17" stays 17, and both
    // are refused. The negated form also refuses a NaN, for which both comparisons are false.
    if (!(value >= 1 && value <= n->max)) {
        message = n->message;
    } else {
        // Brings the text to its plain form before the name is built: "05" becomes "5" and the
        // name "CH5", so the search compares one spelling.
        text.Format("%d", static_cast<int>(value));
        name = CString(n->prefix) + text;
        if (m_pMngMedItm != nullptr && m_pMngMedItm->SearchGroup(name) != nullptr) message = 2916;
    }
    if (message != 0) {
        UpdateData(FALSE);
        frMessageBox(message, 0);
        GotoDlgCtrl(GetDlgItem(n->edit));
        return;
    }
    UpdateData(FALSE);
    m_strPartName = name;
    EndDialog(IDOK);
}
