// The options sheet and its pages.
#include "optsheet.h"

#include <cstdio>

#include <vector>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "itemlimits.h"
#include "plat/font.h"
#include "plat/gdi.h"
#include "plat/winapp.h"

// Lets the user edit the designer's options on the pages of a property sheet. A page's option
// members hold the values: OnInitDialog turns them into control contents, and OnKillActive reads
// the controls back, checks them and only then stores the results. A page that refuses in
// OnKillActive keeps the user on it with a message and the focus on the bad field. Lengths are
// kept in 1/720 inch and shown in a chosen unit, so they pass through a conversion in both
// directions.
IMPLEMENT_DYNCREATE(CPpgOptAtr, CPropertyPage)
IMPLEMENT_DYNCREATE(CPpgOptView, CPropertyPage)
IMPLEMENT_DYNCREATE(CPpgOptCode, CPropertyPage)
IMPLEMENT_DYNCREATE(CPpgOptPrint, CPropertyPage)
IMPLEMENT_DYNCREATE(CPpgOptOvd, CPropertyPage)

namespace {

// The number formed by the text's leading digits (0 without any).
int LeadingNumber(const CString& text) {
    // "12a" gives 12, while a leading blank or sign gives 0. The bound on value ends the loop
    // after six significant digits at the latest (99999 can still grow to 999999), so the int
    // cannot overflow.
    int value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// A length in 1/720 inch as the unit shows it, with the unit's suffix.
CString UnitText(int unit, int lp) { return UNITftostr(unit, LPtoUNIT(unit, lp)) + GetUNITStr(unit); }

// The faces of the enumeration, by the combo they go to.
struct FontLists {
    std::vector<CString> latin;
    std::vector<CString> japanese;
};

// Called once for each font family, with the address of a FontLists in lParam. A family can enter
// both lists. The non-zero return keeps the enumeration going and is also what EnumFontFamilies
// finally returns, so FillFontCombos can take 0 to mean that no family was seen.
int CALLBACK CollectFamily(const LOGFONT* lf, const TEXTMETRIC*, DWORD fontType, LPARAM lParam) {
    auto* lists = reinterpret_cast<FontLists*>(lParam);
    int targets = CPpgOptView::FamilyTargets(*lf, fontType);
    if (targets & OPTFONT_LATIN) lists->latin.emplace_back(lf->lfFaceName);
    if (targets & OPTFONT_JAPANESE) lists->japanese.emplace_back(lf->lfFaceName);
    return 1;
}

// Fills a font combo; an empty one is disabled, a filled one shows the face.
void FillCombo(CFontComboBox2& combo, const std::vector<CString>& faces, const CString& current) {
    for (const CString& face : faces) combo.AddFont(face, 1, 1, 0, 0);
    if (combo.GetCount() == 0)
        combo.EnableWindow(FALSE);
    else
        combo.SetFontText(current);
}

// The chosen face; an empty combo keeps the face the record had.
void ReadCombo(const CFontComboBox2& combo, CString& face) {
    if (combo.GetCount() == 0) return;
    CString chosen;
    combo.GetFontFace(chosen);
    if (!chosen.IsEmpty()) face = chosen;
}

}  // namespace

// --- the general page --------------------------------------------------------------------------

BOOL CPpgOptAtr::OnInitDialog() {
    // The controls are attached and the two strings formatted before the base call, because the
    // base class's OnInitDialog runs DoDataExchange and that copies the strings into the edits.
    // Formatted later, they would not reach the screen.
    m_editUndo.SubclassDlgItem(IDC_OPT_UNDO, this);
    m_spinUndo.SubclassDlgItem(IDC_OPT_UNDOSPIN, this);
    m_spinUndo.SetRange(1, 256);
    m_editUndo.SetLimitText(3);
    m_editUndo.OkDec(0);
    m_strUndo.Format("%d", m_nUndoCount);
    m_strMRU.Format("%d", m_nMRUCount);
    return CPropertyPage::OnInitDialog();
}

// The two counts travel as text, not as integers; OnKillActive turns them into numbers after its
// check.
void CPpgOptAtr::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_SAVESTYLE, m_nSaveStyle);
    DDX_Check(pDX, IDC_OPT_SUCCEED, m_nSucceed);
    DDX_Text(pDX, IDC_OPT_UNDO, m_strUndo);
    DDX_Text(pDX, IDC_OPT_MRU, m_strMRU);
}

// UpdateData must come first, since the strings still hold the old text until then. A failed check
// returns before either count is assigned, so both keep their former values.
BOOL CPpgOptAtr::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    if (m_spinUndo.NumCheck() != NUMCHECK_OK) {
        GetDlgItem(IDC_OPT_UNDO)->SetFocus();
        frMessageBox(2206);
        return FALSE;
    }
    m_nUndoCount = LeadingNumber(m_strUndo);
    m_nMRUCount = LeadingNumber(m_strMRU);
    return CPropertyPage::OnKillActive();
}

// --- the edit-screen page --------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgOptView, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_MEDCHECK, IDC_OPT_OVDCHECK, OnCheckChangedRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_USEFIELD, IDC_OPT_USEFIELD, OnCheckChangedRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_MEDCOLOR, IDC_OPT_OVDCOLOR, OnColorButton)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_FIELDCOLOR, IDC_OPT_FIELDCOLOR, OnColorButton)
END_MESSAGE_MAP()

BOOL CPpgOptView::OnInitDialog() {
    // Without a colour of its own the member takes the window colour before the button is painted
    // from it, so button and member agree from the start.
    if (!m_nUseField) m_crField = GetSysColor(COLOR_WINDOW);
    m_btnField.SubclassDlgItem(IDC_OPT_FIELDCOLOR, this);
    m_btnMed.SubclassDlgItem(IDC_OPT_MEDCOLOR, this);
    m_btnOvd.SubclassDlgItem(IDC_OPT_OVDCOLOR, this);
    m_btnField.SetColor(m_crField);
    m_btnMed.SetColor(m_crMed);
    m_btnOvd.SetColor(m_crOvd);
    // Has to run before the base call too: it formats m_strRound, which the first data exchange
    // writes to the edit.
    InitRoundCorner();
    m_cmbFontJP.SubclassDlgItem(IDC_OPT_FONTJP, this);
    m_cmbFont.SubclassDlgItem(IDC_OPT_FONT, this);
    m_cmbFontJP.SetRecentNum(0);
    FillFontCombos();
    BOOL result = CPropertyPage::OnInitDialog();
    EnableColorButtons();
    return result;
}

// Sets the edit and its spin up for the grid unit: suffix, decimals and the range from
// GetPropSize, where 1 asks for the low end and 2 for the high one. The text limit is the length
// of the high end, so a high end of 250 gives a limit of 3.
void CPpgOptView::InitRoundCorner() {
    m_editRound.SubclassDlgItem(IDC_OPT_ROUND, this);
    m_spinRound.SubclassDlgItem(IDC_OPT_ROUNDSPIN, this);
    const int unit = m_nGridUnit;
    const int high = GetPropSize(unit, 2);
    CString widest;
    widest.Format("%d", high);
    m_editRound.Limit(widest.GetLength());
    m_editRound.OkDec(GetUNITDec(unit));
    m_editRound.AddUnit(GetUNITStr(unit));
    m_spinRound.SetDec(GetUNITDec(unit));
    m_spinRound.SetRange(GetPropSize(unit, 1), high);
    m_strRound = UnitText(unit, m_nRoundCorner);
}

// Raster and other non-TrueType fonts give 0 and reach no combo. A TrueType family goes to the
// Latin list, and one reported with the Shift-JIS character set goes to both.
int CPpgOptView::FamilyTargets(const LOGFONT& lf, DWORD fontType) {
    if (!(fontType & TRUETYPE_FONTTYPE)) return 0;
    return OPTFONT_LATIN | (lf.lfCharSet == SHIFTJIS_CHARSET ? OPTFONT_JAPANESE : 0);
}

void CPpgOptView::FillFontCombos() {
    CWnd* main = AfxGetMainWnd();
    // With no main window there is no device context and enumerated stays 0. Both combos are then
    // disabled and empty, and ReadCombo later leaves the stored faces as they were.
    CDC* dc = main && main->m_hWnd ? main->GetDC() : nullptr;
    FontLists lists;
    int enumerated = dc ? EnumFontFamilies(dc->m_hDC, nullptr, CollectFamily, reinterpret_cast<LPARAM>(&lists)) : 0;
    if (dc) main->ReleaseDC(dc);
    if (!enumerated) {
        m_cmbFontJP.EnableWindow(FALSE);
        m_cmbFont.EnableWindow(FALSE);
        return;
    }
    FillCombo(m_cmbFontJP, lists.japanese, m_strFontJP);
    FillCombo(m_cmbFont, lists.latin, m_strFont);
}

void CPpgOptView::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_MEDCHECK, m_nMedCheck);
    DDX_Check(pDX, IDC_OPT_OVDCHECK, m_nOvdCheck);
    DDX_Check(pDX, IDC_OPT_USEFIELD, m_nUseField);
    DDX_Check(pDX, IDC_OPT_BASEBOTTOM, m_nBaseBottom);
    DDX_Radio(pDX, IDC_OPT_HANDLE_SMALL, m_nHandle);
    DDX_Text(pDX, IDC_OPT_ROUND, m_strRound);
}

// Works from the members, not from the check boxes, so a caller reacting to a click must run
// UpdateData(TRUE) first.
void CPpgOptView::EnableColorButtons() {
    m_btnMed.EnableWindow(m_nMedCheck);
    m_btnOvd.EnableWindow(m_nOvdCheck);
    m_btnField.EnableWindow(m_nUseField);
}

void CPpgOptView::OnCheckChangedRange(UINT) {
    UpdateData(TRUE);
    // Without a colour of its own the edit area shows the system's window colour.
    if (!m_nUseField) m_btnField.SetColor(GetSysColor(COLOR_WINDOW));
    EnableColorButtons();
}

void CPpgOptView::OnColorButton(UINT nID) {
    // An id that is neither IDC_OPT_MEDCOLOR nor IDC_OPT_OVDCOLOR means the field button. The same
    // choice is made again below for the member, and the two must stay in step.
    CColorBtn& button = nID == IDC_OPT_MEDCOLOR ? m_btnMed : nID == IDC_OPT_OVDCOLOR ? m_btnOvd : m_btnField;
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() != IDOK) return;
    button.SetColor(dialog.GetColor());
    COLORREF& field = nID == IDC_OPT_MEDCOLOR ? m_crMed : nID == IDC_OPT_OVDCOLOR ? m_crOvd : m_crField;
    field = dialog.GetColor();
}

// Nothing is stored until the round corner passes its check. The colours come from the buttons,
// which hold the latest choice as well as the window colour set when the field colour is switched
// off.
BOOL CPpgOptView::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    if (m_spinRound.NumCheck() != NUMCHECK_OK) {
        GetDlgItem(IDC_OPT_ROUND)->SetFocus();
        frMessageBox(2207, GetUNITStr(m_nGridUnit));
        return FALSE;
    }
    m_crField = m_btnField.GetColor();
    m_crMed = m_btnMed.GetColor();
    m_crOvd = m_btnOvd.GetColor();
    // The reverse of UnitText: the text becomes a number in the grid unit and then 1/720 inch.
    m_nRoundCorner = UNITtoLP(m_nGridUnit, UNITstrtof(m_strRound));
    ReadCombo(m_cmbFontJP, m_strFontJP);
    ReadCombo(m_cmbFont, m_strFont);
    return CPropertyPage::OnKillActive();
}

// --- the pages built but not shown -------------------------------------------------------------------

BOOL CPpgOptCode::OnInitDialog() {
    BOOL result = CPropertyPage::OnInitDialog();
    // Without m_bEditable the box still shows its state but cannot be changed.
    GetDlgItem(IDC_OPT_NOADJUST)->EnableWindow(m_bEditable);
    return result;
}

void CPpgOptCode::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_NOADJUST, m_nNoAdjust);
}

BOOL CPpgOptOvd::OnInitDialog() {
    BOOL result = CPropertyPage::OnInitDialog();
    // The radios in their order: Windows, UNIX, Lorv, Mern.
    static const UINT kRadios[4] = {1267, 1270, 1268, 1269};
    // On a page that is not editable only the chosen radio stays enabled: target 2 leaves 1268
    // usable and greys the rest. DDX_Radio numbers the group's buttons in tab order, so the table
    // must follow that order and not the ids.
    for (int i = 0; i < 4; ++i) GetDlgItem(kRadios[i])->EnableWindow(m_bEditable || i == m_nOvdTarget);
    return result;
}

void CPpgOptOvd::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_OPT_OVD_WINDOWS, m_nOvdTarget);
}

// Unlike the round corner, the offset has no string member and no DDX entry. The text is written
// straight to the edit here, and OnKillActive fetches it from there by the control's id.
void CPpgOptPrint::InitOffset(CNumberEdit& edit, CSpinCustomCtrl& spin, UINT editId, UINT spinId, int lp) {
    edit.SubclassDlgItem(editId, this);
    spin.SubclassDlgItem(spinId, this);
    const int high = GetPropPos(m_nUnit, 2);
    edit.Limit(GetPropLimit(high));
    edit.OkDec(GetUNITDec(m_nUnit));
    edit.AddUnit(GetUNITStr(m_nUnit));
    spin.SetDec(GetUNITDec(m_nUnit));
    spin.SetRange(GetPropPos(m_nUnit, 1), high);
    edit.SetWindowText(UnitText(m_nUnit, lp));
}

BOOL CPpgOptPrint::OnInitDialog() {
    InitOffset(m_editUp, m_spinUp, IDC_OPT_UPSPACE, IDC_OPT_UPSPIN, m_nUpSpace);
    InitOffset(m_editLeft, m_spinLeft, IDC_OPT_LEFTSPACE, IDC_OPT_LEFTSPIN, m_nLeftSpace);
    return CPropertyPage::OnInitDialog();
}

void CPpgOptPrint::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_FITPRINT, m_nFitPrint);
    DDX_Check(pDX, IDC_OPT_PRINTSCALE, m_nPrintScale);
    DDX_Check(pDX, IDC_OPT_PRINTGRID, m_nPrintGrid);
}

BOOL CPpgOptPrint::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    // The top offset is checked first, then the left one.
    const struct {
        // The references lead to the page's own members, so assigning o.value below changes
        // m_nUpSpace or m_nLeftSpace directly.
        CSpinCustomCtrl& spin;
        UINT edit;
        int& value;
    } offsets[] = {{m_spinUp, IDC_OPT_UPSPACE, m_nUpSpace}, {m_spinLeft, IDC_OPT_LEFTSPACE, m_nLeftSpace}};
    for (const auto& o : offsets) {
        if (o.spin.NumCheck() == NUMCHECK_OK) continue;
        GetDlgItem(o.edit)->SetFocus();
        frMessageBox(2210, GetUNITStr(m_nUnit));
        return FALSE;
    }
    // A second pass, entered only when both offsets are valid: a bad left offset must not leave a
    // new top offset already stored.
    for (const auto& o : offsets) {
        char text[64] = {};
        GetDlgItemText(static_cast<int>(o.edit), text, sizeof text);
        o.value = UNITtoLP(m_nUnit, UNITstrtof(text));
    }
    return CPropertyPage::OnKillActive();
}

// --- the sheet --------------------------------------------------------------------------------------

CPpsOpt::CPpsOpt(LPCTSTR caption) : CPropertySheet(caption) {
    // AddPage keeps only the address. The pages are members of the sheet and so live as long as it
    // does; their order here is the order of the tabs.
    AddPage(&m_pageAtr);
    AddPage(&m_pageView);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}
