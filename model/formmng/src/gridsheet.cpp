// The grid sheet: filled from a grid, checked when its page is left, and
// written back after OK.
#include "gridsheet.h"

#include <cctype>
#include <string_view>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "grid.h"
#include "itemlimits.h"

namespace {

// The colour names of the line-colour list: texts 270 to 301 of the common library.
constexpr UINT kFirstColorName = 270;
constexpr int kColorCount = 32;

// A whole number as typed, blanks around it allowed; FALSE for anything else
// (a sign, a decimal point, a unit, more than nine digits).
BOOL ParseWhole(const CString& text, int& value) {
    // The view points into the text's own buffer, so trimming moves its ends and copies nothing.
    std::string_view s(static_cast<LPCSTR>(text));
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // Nine digits reach at most 999999999, which fits an int, so the sum below cannot overflow.
    if (s.empty() || s.size() > 9) return FALSE;
    int v = 0;
    for (char c : s) {
        // The cast matters: isdigit is undefined for a negative char, which characters beyond
        // ASCII can be.
        if (!std::isdigit(static_cast<unsigned char>(c))) return FALSE;
        // " 072 " runs through 0, 7 and 72; leading zeros do no harm.
        v = v * 10 + (c - '0');
    }
    // Written on success alone, so a caller's value survives a refused text.
    value = v;
    return TRUE;
}

CString Decimal(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// The whole number of a text, or fallback when it holds none.
int WholeOr(const CString& text, int fallback) {
    int value = 0;
    return ParseWhole(text, value) ? value : fallback;
}

// A length text ("72dt") in dots, or fallback when it is no length.
int LengthOr(const CString& text, int fallback) {
    float value = 0;
    return UNITstrchk(UNIT_DOT, text, &value) ? UNITtoLP(UNIT_DOT, value) : fallback;
}

void RangeOf(CWnd* page, int id, int low, int high) {
    // A control that is absent is passed over. The 32-bit message takes the low end first and the
    // high end second.
    if (CWnd* spin = page->GetDlgItem(id)) spin->SendMessage(UDM_SETRANGE32, low, high);
}

}  // namespace

CString GridLengthText(int length) {
    // Produces the form that LengthOr reads back, so both must keep to the same unit.
    return UNITftostr(UNIT_DOT, static_cast<float>(length)) + GetUNITStr(UNIT_DOT);
}

// --- CPpgGrid -------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPpgGrid, CPropertyPage)

BEGIN_MESSAGE_MAP(CPpgGrid, CPropertyPage)
    ON_BN_CLICKED(IDC_GRID_DISPLAY, OnCheckGrid)
    ON_BN_CLICKED(IDC_GRID_EMPHASIS, OnCheckEmphasis)
    ON_CBN_SELCHANGE(IDC_GRID_UNIT, OnSelchangeUnit)
END_MESSAGE_MAP()

CPpgGrid::CPpgGrid() : CPropertyPage(IDD_PPG_GRID) {
    // Added in table order, so name i belongs to colour i; the last id is 270 + 31 = 301.
    for (int i = 0; i < kColorCount; ++i) m_colorNames.AddTail(CString(MyLoadString(kFirstColorName + i)));
}

CPpgGrid::~CPpgGrid() = default;

void CPpgGrid::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // The numbers travel as plain text. DDX does not judge them, so a half-typed value raises no
    // message here, and OnKillActive does the checking.
    DDX_Check(pDX, IDC_GRID_FORCE, m_force);
    DDX_Check(pDX, IDC_GRID_DISPLAY, m_displayGrid);
    DDX_CBIndex(pDX, IDC_GRID_UNIT, m_unitIndex);
    DDX_CBIndex(pDX, IDC_GRID_COLOR, m_colorIndex);
    DDX_Check(pDX, IDC_GRID_EMPHASIS, m_emphasis);
    DDX_CBIndex(pDX, IDC_GRID_LINEKIND, m_lineKindIndex);
    DDX_Text(pDX, IDC_GRID_LENGTH_Y, m_lengthYText);
    DDX_Text(pDX, IDC_GRID_LENGTH_X, m_lengthXText);
    DDX_Text(pDX, IDC_GRID_DIVISION_Y, m_divisionYText);
    DDX_Text(pDX, IDC_GRID_DIVISION_X, m_divisionXText);
    DDX_Text(pDX, IDC_GRID_SPACE_Y, m_spaceYText);
    DDX_Text(pDX, IDC_GRID_SPACE_X, m_spaceXText);
    DDX_Text(pDX, IDC_GRID_EMPHASIS_Y, m_emphasisYText);
    DDX_Text(pDX, IDC_GRID_EMPHASIS_X, m_emphasisXText);
}

BOOL CPpgGrid::OnInitDialog() {
    // The colour list must hold its entries before the selection is set.
    m_colorCombo.SubclassDlgItem(IDC_GRID_COLOR, this);
    m_colorCombo.m_pColorTable = m_colorTable;
    // Without a colour table the count is 0, so the list is not told of colours that are not
    // there.
    m_colorCombo.m_nColorCount = m_colorTable ? kColorCount : 0;
    m_colorCombo.m_pNameList = &m_colorNames;
    m_colorCombo.LoadList();
    CPropertyPage::OnInitDialog();

    const int intervalChars = GetPropLimit(GRIDPPG_INTERVAL_MAX);
    // One row of the setup list below: a whole-number field, its control id and its spin's id. The
    // edit is held by reference because the member itself must be attached to the control.
    struct Whole {
        CNumberEdit& edit;
        int id;
        int spin;
    };
    for (const Whole& w : {Whole{m_editSpaceY, IDC_GRID_SPACE_Y, IDC_GRID_SPACE_Y_SPIN},
                           Whole{m_editSpaceX, IDC_GRID_SPACE_X, IDC_GRID_SPACE_X_SPIN},
                           Whole{m_editDivisionY, IDC_GRID_DIVISION_Y, IDC_GRID_DIVISION_Y_SPIN},
                           Whole{m_editDivisionX, IDC_GRID_DIVISION_X, IDC_GRID_DIVISION_X_SPIN},
                           Whole{m_editEmphasisY, IDC_GRID_EMPHASIS_Y, IDC_GRID_EMPHASIS_Y_SPIN},
                           Whole{m_editEmphasisX, IDC_GRID_EMPHASIS_X, IDC_GRID_EMPHASIS_X_SPIN}}) {
        w.edit.SubclassDlgItem(w.id, this);
        w.edit.OkDec(0);
        w.edit.Limit(intervalChars);
        // The spin gets the same bounds that CheckInterval applies to the typed text.
        RangeOf(this, w.spin, GRIDPPG_INTERVAL_MIN, GRIDPPG_INTERVAL_MAX);
    }

    const int lengthChars = GetPropLimit(GRIDPPG_LENGTH_MAX);
    // As above for the two lengths, but here the spin is a member too, because OnKillActive asks
    // it to check the number.
    struct Length {
        CNumberEdit& edit;
        int id;
        CSpinCustomCtrl& spin;
        int spinId;
    };
    for (const Length& l : {Length{m_editLengthY, IDC_GRID_LENGTH_Y, m_spinLengthY, IDC_GRID_LENGTH_Y_SPIN},
                            Length{m_editLengthX, IDC_GRID_LENGTH_X, m_spinLengthX, IDC_GRID_LENGTH_X_SPIN}}) {
        l.edit.SubclassDlgItem(l.id, this);
        // The field shows its unit behind the number, so the edit must accept that text.
        l.edit.AddUnit(GetUNITStr(UNIT_DOT));
        l.edit.OkDec(0);
        l.edit.Limit(lengthChars);
        l.spin.SubclassDlgItem(l.spinId, this);
        l.spin.SetRange(GRIDPPG_LENGTH_MIN, GRIDPPG_LENGTH_MAX);
    }
    return TRUE;
}

BOOL CPpgGrid::OnSetActive() {
    // The three handlers bring the enabled state in line with the controls. They read the controls
    // themselves, so the values must have been transferred before.
    OnCheckGrid();
    OnCheckEmphasis();
    OnSelchangeUnit();
    return CPropertyPage::OnSetActive();
}

void CPpgGrid::Enable(std::initializer_list<int> ids, BOOL on) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

void CPpgGrid::OnCheckGrid() {
    // Asks the control, because m_displayGrid keeps the old state until the next UpdateData(TRUE).
    const BOOL on = IsDlgButtonChecked(IDC_GRID_DISPLAY) == BST_CHECKED;
    Enable({IDC_GRID_LINEKIND_LABEL, IDC_GRID_LINEKIND, IDC_GRID_COLOR_LABEL, IDC_GRID_COLOR}, on);
}

void CPpgGrid::OnCheckEmphasis() {
    const BOOL on = IsDlgButtonChecked(IDC_GRID_EMPHASIS) == BST_CHECKED;
    Enable({IDC_GRID_EMPHASIS_X_LABEL, IDC_GRID_EMPHASIS_Y_LABEL, IDC_GRID_EMPHASIS_X, IDC_GRID_EMPHASIS_X_SPIN,
            IDC_GRID_EMPHASIS_Y, IDC_GRID_EMPHASIS_Y_SPIN},
           on);
}

void CPpgGrid::OnSelchangeUnit() {
    // Brings m_unitIndex up to the new selection; the other members are refreshed along with it.
    UpdateData(TRUE);
    // With no valid selection the fields stay enabled or disabled as they were.
    if (m_unitIndex < GRIDCMB_INCH || m_unitIndex > GRIDCMB_DOT) return;
    // Inch and millimetre snap to ruler divisions, dots to a length.
    const BOOL divided = m_unitIndex != GRIDCMB_DOT;
    Enable({IDC_GRID_DIVISION_LABEL, IDC_GRID_DIVISION_X_LABEL, IDC_GRID_DIVISION_Y_LABEL, IDC_GRID_DIVISION_X,
            IDC_GRID_DIVISION_Y, IDC_GRID_DIVISION_X_SPIN, IDC_GRID_DIVISION_Y_SPIN},
           divided);
    Enable({IDC_GRID_LENGTH_LABEL, IDC_GRID_LENGTH_X_LABEL, IDC_GRID_LENGTH_Y_LABEL, IDC_GRID_LENGTH_X,
            IDC_GRID_LENGTH_Y, IDC_GRID_LENGTH_X_SPIN, IDC_GRID_LENGTH_Y_SPIN},
           !divided);
}

BOOL CPpgGrid::Refuse(int id, UINT message) {
    // The message comes first; once it is closed, the focus goes to the field with its whole text
    // selected, ready to be typed over.
    frMessageBox(message, 0);
    if (CEdit* edit = plat::FromHandleAs<CEdit>(::GetDlgItem(m_hWnd, id))) {
        GotoDlgCtrl(edit);
        edit->SetSel(0, -1);
    }
    // Lets a caller refuse and return in one statement.
    return FALSE;
}

BOOL CPpgGrid::CheckInterval(int id) {
    CString text;
    // Reads the control itself, so the check does not depend on an earlier UpdateData. An empty
    // text, a sign or a decimal point fails in ParseWhole, and a number outside the bounds in the
    // comparison.
    GetDlgItemText(id, text);
    int value = 0;
    if (ParseWhole(text, value) && value >= GRIDPPG_INTERVAL_MIN && value <= GRIDPPG_INTERVAL_MAX) return TRUE;
    return Refuse(id, 2050);
}

BOOL CPpgGrid::OnKillActive() {
    // The spacing applies to every unit and is checked regardless of the choice below.
    if (!CheckInterval(IDC_GRID_SPACE_Y) || !CheckInterval(IDC_GRID_SPACE_X)) return FALSE;
    UpdateData(TRUE);
    // Just the fields of the chosen snapping form are checked. The others are disabled, so the
    // user could not correct them; StoreGrid has fallbacks for their texts.
    if (m_unitIndex == GRIDCMB_INCH || m_unitIndex == GRIDCMB_MM) {
        if (!CheckInterval(IDC_GRID_DIVISION_Y) || !CheckInterval(IDC_GRID_DIVISION_X)) return FALSE;
    } else if (m_unitIndex == GRIDCMB_DOT) {
        // The spin takes a length only as typed: no decimals, nothing beyond its range.
        if (m_spinLengthY.NumCheck() != NUMCHECK_OK) return Refuse(IDC_GRID_LENGTH_Y, 2051);
        if (m_spinLengthX.NumCheck() != NUMCHECK_OK) return Refuse(IDC_GRID_LENGTH_X, 2051);
    }
    // The emphasis intervals count just while the box is ticked, as they are disabled otherwise.
    if (m_emphasis) {
        if (!CheckInterval(IDC_GRID_EMPHASIS_X) || !CheckInterval(IDC_GRID_EMPHASIS_Y)) return FALSE;
    }
    return CPropertyPage::OnKillActive();
}

// --- CPpsGrid -------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpsGrid, CPropertySheet)

BEGIN_MESSAGE_MAP(CPpsGrid, CPropertySheet)
    ON_BN_CLICKED(IDC_BTN_RESET, OnBtnReset)
END_MESSAGE_MAP()

CPpsGrid::CPpsGrid(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
    CommonConstruct();
}

CPpsGrid::CPpsGrid(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    CommonConstruct();
}

CPpsGrid::~CPpsGrid() = default;

void CPpsGrid::CommonConstruct() {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The page is a member of the sheet, so it lives as long as the sheet and is never deleted
    // separately.
    AddPage(&m_page);
}

void CPpsGrid::LoadGrid(const CGrid& grid, int unitIndex) {
    // Fills the page's members, not its controls, so it belongs before DoModal; the page's first
    // data exchange then shows them. The unit index is a combo position that the caller has
    // already converted.
    m_page.m_force = grid.m_force;
    m_page.m_displayGrid = grid.m_display;
    m_page.m_unitIndex = unitIndex;
    m_page.m_colorIndex = grid.GetColor();
    m_page.m_lineKindIndex = static_cast<int>(grid.GetLine());
    m_page.m_emphasis = grid.IsEmphasis();
    m_page.m_spaceXText = Decimal(grid.GetSpace().cx);
    m_page.m_spaceYText = Decimal(grid.GetSpace().cy);
    m_page.m_divisionXText = Decimal(grid.GetExpUnit().cx);
    m_page.m_divisionYText = Decimal(grid.GetExpUnit().cy);
    // Lengths carry their unit in the text, unlike the plain numbers around them.
    m_page.m_lengthXText = GridLengthText(grid.GetForceInterval().cx);
    m_page.m_lengthYText = GridLengthText(grid.GetForceInterval().cy);
    m_page.m_emphasisXText = Decimal(grid.GetEmphasisInterval().cx);
    m_page.m_emphasisYText = Decimal(grid.GetEmphasisInterval().cy);
}

void CPpsGrid::LoadReset(const CGrid& grid, int unitIndex) {
    // Makes OnInitDialog add the reset button, so this too must be called before DoModal.
    m_hasReset = 1;
    // The values are copied, so the initial grid is not needed once this returns. The numbers stay
    // numbers and become texts when a reset is done.
    m_resetForce = grid.m_force;
    m_resetDisplayGrid = grid.m_display;
    m_resetUnitIndex = unitIndex;
    m_resetColorIndex = grid.GetColor();
    m_resetLineKind = static_cast<int>(grid.GetLine());
    m_resetSpaceX = grid.GetSpace().cx;
    m_resetSpaceY = grid.GetSpace().cy;
    m_resetDivisionX = grid.GetExpUnit().cx;
    m_resetDivisionY = grid.GetExpUnit().cy;
    m_resetLengthX = grid.GetForceInterval().cx;
    m_resetLengthY = grid.GetForceInterval().cy;
    m_resetEmphasis = grid.IsEmphasis();
    m_resetEmphasisX = grid.GetEmphasisInterval().cx;
    m_resetEmphasisY = grid.GetEmphasisInterval().cy;
}

void CPpsGrid::StoreGrid(CGrid& grid) const {
    // The page's members outlive its window, so they can still be read after DoModal. The unit is
    // not written here; the caller converts and sets it.
    const CPpgGrid& p = m_page;
    grid.m_display = p.m_displayGrid;
    grid.m_force = p.m_force;
    grid.SetColor(p.m_colorIndex);
    // The fields of the other snapping form were not checked (they could not
    // be edited): a text that holds no number keeps the grid's value.
    const CSize division = grid.GetExpUnit();
    // With dots chosen, a division text such as "x" was never checked; it then leaves the grid's
    // own division in place, for each axis separately.
    grid.SetExpUnit(WholeOr(p.m_divisionXText, division.cx), WholeOr(p.m_divisionYText, division.cy));
    grid.SetLine(static_cast<UINT>(p.m_lineKindIndex));
    const CSize space = grid.GetSpace();
    grid.SetSpace(WholeOr(p.m_spaceXText, space.cx), WholeOr(p.m_spaceYText, space.cy));
    const CSize force = grid.GetForceInterval();
    // Works the same way for the lengths when inch or millimetre is chosen.
    grid.SetForceInterval(LengthOr(p.m_lengthXText, force.cx), LengthOr(p.m_lengthYText, force.cy));
    grid.SetEmphasis(p.m_emphasis);
    const CSize emphasis = grid.GetEmphasisInterval();
    grid.SetEmphasisInterval(WholeOr(p.m_emphasisXText, emphasis.cx), WholeOr(p.m_emphasisYText, emphasis.cy));
}

BOOL CPpsGrid::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    // Comes after the base call, since Create needs the windows of the page and of OK to place the
    // button.
    if (m_hasReset) m_reset.Create(this);
    return result;
}

void CPpsGrid::OnBtnReset() {
    // A cancelled question leaves all fields as they are.
    if (!CSheetReset::Confirm(this) || !m_hasReset) return;
    CPpgGrid& p = m_page;
    // The reset changes just what the page shows. The grid itself is written after OK, so the
    // sheet can still be cancelled.
    p.m_force = m_resetForce;
    p.m_displayGrid = m_resetDisplayGrid;
    p.m_colorIndex = m_resetColorIndex;
    p.m_unitIndex = m_resetUnitIndex;
    p.m_lineKindIndex = m_resetLineKind;
    p.m_spaceYText = Decimal(m_resetSpaceY);
    p.m_spaceXText = Decimal(m_resetSpaceX);
    p.m_divisionYText = Decimal(m_resetDivisionY);
    p.m_divisionXText = Decimal(m_resetDivisionX);
    p.m_lengthYText = GridLengthText(m_resetLengthY);
    p.m_lengthXText = GridLengthText(m_resetLengthX);
    p.m_emphasisYText = Decimal(m_resetEmphasisY);
    p.m_emphasisXText = Decimal(m_resetEmphasisX);
    p.m_emphasis = m_resetEmphasis;
    // Moves the members into the controls; this must come before OnSetActive, whose handlers read
    // the controls.
    p.UpdateData(FALSE);
    // Setting a check box or a combo from code sends no click or selection message, so the enabled
    // states have to be renewed by hand.
    p.OnSetActive();
}
