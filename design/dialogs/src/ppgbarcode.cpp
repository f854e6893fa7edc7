// The bar code page and the definition fonts page.
#include "ppgbarcode.h"

#include <cstdlib>
#include <cstring>

#include "cmnmessage.h"
#include "cmnsettings.h"
#include "dlgres.h"
#include "meddesinfo.h"
#include "plat/sjis.h"

namespace {

// An element text of the stored ratio: two digits, one leading "0" dropped.
CString ElementText(const CString& ratio, int start) {
    // For "0210", start 0 gives "2" and start 2 gives "10".
    CString text = ratio.Mid(start, 2);
    if (!text.IsEmpty() && text[0] == '0') text = text.Mid(1);
    return text;
}

// Two capital hexadecimal digits, not "00".
bool IsFnc1(const CString& text) {
    // strspn counts the leading characters from the set, so 2 means both belong to it; "1a" is
    // refused for its small letter. An empty text fails here too, so OnKillActive lets it pass
    // before asking.
    return text.GetLength() == 2 && text != "00" && std::strspn(text.c_str(), "0123456789ABCDEF") == 2;
}

}  // namespace

// --- CPpgBarcode ------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpgBarcode, CPpgMedDesBase)

BEGIN_MESSAGE_MAP(CPpgBarcode, CPpgMedDesBase)
    ON_BN_CLICKED(IDC_BC_QUIET, OnClicked)
    ON_BN_CLICKED(IDC_BC_GIVEN, OnClicked)
END_MESSAGE_MAP()

CPpgBarcode::CPpgBarcode() : CPpgMedDesBase(IDD_PPG_BARCODE) {}

void CPpgBarcode::DoDataExchange(CDataExchange* pDX) {
    CPpgMedDesBase::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BC_QUIET, m_nQuietGiven);
    DDX_Text(pDX, IDC_BC_FNC1, m_strFnc1);
    DDX_Text(pDX, IDC_BC_WIDE, m_strWide);
    DDX_Text(pDX, IDC_BC_NARROW, m_strNarrow);
    // DDX_Radio counts from the first button of the group, so 0 stands for IDC_BC_OUTSIDE.
    DDX_Radio(pDX, IDC_BC_OUTSIDE, m_nQuietSide);
    DDX_Text(pDX, IDC_BC_GAP, m_strGap);
    DDX_Check(pDX, IDC_BC_GIVEN, m_nGiven);
}

BOOL CPpgBarcode::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_editGap.SubclassDlgItem(IDC_BC_GAP, this);
    m_spinGap.SubclassDlgItem(IDC_BC_GAPSPIN, this);
    m_editNarrow.SubclassDlgItem(IDC_BC_NARROW, this);
    m_editWide.SubclassDlgItem(IDC_BC_WIDE, this);
    m_spinNarrow.SubclassDlgItem(IDC_BC_NARROWSPIN, this);
    m_spinWide.SubclassDlgItem(IDC_BC_WIDESPIN, this);
    m_editFnc1.SubclassDlgItem(IDC_BC_FNC1, this);
    // The digit limits match the spin ranges: four digits for 7200, two for 99.
    m_editGap.Limit(4);
    m_editNarrow.Limit(2);
    m_editWide.Limit(2);
    m_editFnc1.SetLimitText(2);
    m_spinGap.SetRange(0, 7200);
    m_spinNarrow.SetRange(1, 99);
    m_spinWide.SetRange(2, 99);
    for (CNumberEdit* edit : {&m_editGap, &m_editNarrow, &m_editWide}) edit->OkDec(0);
    // Must be set before LoadData, which returns at once without it. LoadData fills members only;
    // the controls receive them in OnSetActive.
    m_bInitialized = 1;
    LoadData();
    return TRUE;
}

void CPpgBarcode::LoadData() {
    if (!m_bInitialized) return;
    CMedDesInfo* info = m_pMedDesInfo;
    m_nGiven = info->GetBarChkBarcode();
    m_strGap.Format("%d", info->GetBarCharGap());
    m_nQuietGiven = info->GetBarQuietZone();
    m_nQuietSide = info->GetBarDrawQuietZone();
    m_strFnc1 = info->GetBarFuncCharFnc1();
    const CString ratio = info->GetBarElementProportion();
    // An empty ratio leaves both element texts as they are.
    if (!ratio.IsEmpty()) {
        m_strNarrow = ElementText(ratio, 0);
        m_strWide = ElementText(ratio, 2);
    }
}

// Works from the members, not the controls, so a caller reacting to a click must run
// UpdateData(TRUE) first.
void CPpgBarcode::UpdateControls() {
    const BOOL given = m_nGiven != 0;
    for (UINT id : {IDC_BC_GAPLABEL, IDC_BC_GAP, IDC_BC_GAPSPIN, IDC_BC_RATIOGROUP, IDC_BC_NARROWLABEL,
                    IDC_BC_NARROW, IDC_BC_NARROWSPIN, IDC_BC_WIDELABEL, IDC_BC_WIDE, IDC_BC_WIDESPIN,
                    IDC_BC_QUIET, IDC_BC_FNC1LABEL, IDC_BC_FNC1})
        GetDlgItem(id)->EnableWindow(given);
    // The side buttons need both check boxes: with the settings given but no quiet zone they stay
    // disabled.
    for (UINT id : {IDC_BC_INSIDE, IDC_BC_OUTSIDE}) GetDlgItem(id)->EnableWindow(given && m_nQuietGiven != 0);
}

BOOL CPpgBarcode::OnSetActive() {
    UpdateData(FALSE);
    UpdateControls();
    return CPpgMedDesBase::OnSetActive();
}

void CPpgBarcode::OnClicked() {
    UpdateData(TRUE);
    UpdateControls();
}

// Returns FALSE so that OnKillActive can return the call itself, which keeps the page active with
// the focus on the field at fault.
BOOL CPpgBarcode::Refuse(UINT message, UINT focus) {
    frMessageBox(message, 0);
    GotoDlgCtrl(GetDlgItem(focus));
    return FALSE;
}

BOOL CPpgBarcode::OnKillActive() {
    UpdateData(TRUE);
    CMedDesInfo* info = m_pMedDesInfo;
    // While the settings are not given every field is disabled: what the
    // user cannot edit refuses nothing and keeps its stored value.
    if (!m_nGiven) {
        info->SetBarChkBarcode(0);
        return CPpgMedDesBase::OnKillActive();
    }
    // Every check comes before the first setter, so a refused page leaves the stored settings
    // untouched.
    if (m_spinGap.NumCheck() != NUMCHECK_OK) return Refuse(6370, IDC_BC_GAP);
    // atoi gives 0 for an empty text, which the range checks below then refuse.
    const int narrow = std::atoi(m_strNarrow);
    const int wide = std::atoi(m_strWide);
    if (narrow < 1 || narrow > 99) return Refuse(6371, IDC_BC_NARROW);
    if (wide < 2 || wide > 99) return Refuse(6372, IDC_BC_WIDE);
    // Equal widths pass: 5 and 5 are accepted, 6 and 5 are not.
    if (narrow > wide) return Refuse(6373, IDC_BC_NARROW);
    if (!m_strFnc1.IsEmpty() && !IsFnc1(m_strFnc1)) return Refuse(6374, IDC_BC_FNC1);
    info->SetBarChkBarcode(m_nGiven);
    info->SetBarCharGap(std::atoi(m_strGap));
    info->SetBarQuietZone(m_nQuietGiven);
    info->SetBarDrawQuietZone(static_cast<BYTE>(m_nQuietSide));
    info->SetBarFuncCharFnc1(m_strFnc1);
    CString ratio;
    // Two digits each, padded with zeros: 2 and 5 make "0205". LoadData cuts the text at positions
    // 0 and 2, so the width of each half must stay fixed.
    ratio.Format("%02d%02d", narrow, wide);
    info->SetBarElementProportion(ratio);
    return CPpgMedDesBase::OnKillActive();
}

// --- CPpgDscFont ------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpgDscFont, CPpgMedDesBase)

CPpgDscFont::CPpgDscFont() : CPpgMedDesBase(IDD_PPG_DSCFONT) {}

void CPpgDscFont::DoDataExchange(CDataExchange* pDX) {
    CPpgMedDesBase::DoDataExchange(pDX);
    DDX_LBIndex(pDX, IDC_DF_FORMFONTS, m_nFontIndex);
    DDX_LBIndex(pDX, IDC_DF_OVDFONTS, m_nOvdFontIndex);
}

// Returns the selection to start with: 0 for the first face, -1 when there is nothing to select. A
// null list greys the label as well as the list box, an empty one just the list box.
int CPpgDscFont::Fill(CStringList* faces, UINT labelId, UINT listId) {
    if (faces == nullptr) {
        GetDlgItem(labelId)->EnableWindow(FALSE);
        GetDlgItem(listId)->EnableWindow(FALSE);
        return -1;
    }
    if (faces->IsEmpty()) {
        GetDlgItem(listId)->EnableWindow(FALSE);
        return -1;
    }
    auto* list = plat::FromHandleAs<CListBox>(GetDlgItem(listId)->m_hWnd);
    for (POSITION pos = faces->GetHeadPosition(); pos != nullptr;) list->AddString(faces->GetNext(pos));
    return 0;
}

BOOL CPpgDscFont::OnInitDialog() {
    m_pFontList = m_pMedDesInfo->GetFontList();
    m_pOvdFontList = m_pMedDesInfo->GetOvdFontList();
    // The list boxes are filled before the base OnInitDialog at the end, because that call
    // transfers the indexes to the controls and an index can be selected only once its entry
    // exists.
    m_nFontIndex = Fill(m_pFontList, IDC_DF_FORMLABEL, IDC_DF_FORMFONTS);
    if (GetOvdOption() != 0) {
        SetDlgItemText(IDC_DF_OVDLABEL, plat::sjis::FromUtf8Lossy("ｵｰﾊﾞﾚｲ文字").c_str());
        m_nOvdFontIndex = Fill(m_pOvdFontList, IDC_DF_OVDLABEL, IDC_DF_OVDFONTS);
    } else {
        // Without the overlay option the second list is hidden and not filled.
        GetDlgItem(IDC_DF_OVDFONTS)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_DF_OVDLABEL)->ShowWindow(SW_HIDE);
    }
    m_bInitialized = 1;
    return CPropertyPage::OnInitDialog();
}
