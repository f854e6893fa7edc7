// The partition sheet: code lists by part kind, the checks of its page,
// height snapping, the reset to the initial partition, and the runner that
// the partitions call.
#include "groupsheet.h"

#include <algorithm>
#include <cctype>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "medgroup.h"

namespace {

// Texts of the codes in the common library's string table: 512 to 515.
constexpr UINT kCodeText = 512;
// The smallest height a partition may have, in the internal unit.
constexpr int kLeastHeight = 60;
// Upper end of both line count spins; three typed characters, the limit in kLineChars, are enough
// for it.
constexpr int kLineCountMax = 127;
constexpr int kNameChars = 6;
constexpr int kInitNameChars = 3;
constexpr int kLengthChars = 5;
constexpr int kLineChars = 3;

// The codes one combo offers; extra marks a list that takes the new-block
// code in its second place when the caller asks for it.
struct CodeList {
    // Slots past count are zero, and 0 is itself a code, so only count tells where the list ends.
    int codes[3];
    int count;
    bool extra;
};

// The before side depends on whether the partition is fixed or floating; the after side has one
// list for both.
struct PartCodes {
    CodeList beforeFixed, beforeFloat, after;
};

// By part kind 0 to 7.
const PartCodes kPartCodes[] = {
    {{{1, 0}, 2, true}, {{1, 2}, 2, true}, {{1, 2}, 2, true}},
    {{{0}, 1, false}, {{0}, 1, false}, {{1, 0}, 2, false}},
    {{{0}, 1, false}, {{0}, 1, false}, {{0}, 1, false}},
    {{{2}, 1, false}, {{2}, 1, false}, {{2}, 1, false}},
    {{{2}, 1, false}, {{2}, 1, false}, {{0}, 1, false}},
    {{{0}, 1, false}, {{2}, 1, false}, {{1, 2}, 2, true}},
    {{{0}, 1, false}, {{0}, 1, false}, {{0}, 1, false}},
    {{{1, 0}, 2, false}, {{1, 0}, 2, false}, {{0}, 1, false}},
};

// Writes the offered codes in combo order. With list {1, 0}, extra set and a nonzero extraCode,
// out becomes 1, GRPCODE_NEWBLOCK, 0. Slots after the last code are not touched, so the caller
// must have filled out with -1 beforehand, and out needs room for one code more than count.
void FillCodes(int* out, const CodeList& list, int extraCode) {
    int n = 0;
    for (int i = 0; i < list.count; ++i) {
        out[n++] = list.codes[i];
        if (i == 0 && list.extra && extraCode) out[n++] = GRPCODE_NEWBLOCK;
    }
}

// The number a text begins with: its leading digits, 0 when there are none.
int LeadingNumber(const CString& text) {
    // The bound on value ends the loop before an int can overflow: the largest value that still
    // takes a digit is 99999999, which gives at most 999999999. Text such as "12 mm" gives 12, and
    // a leading sign or blank gives 0.
    int value = 0;
    for (LPCSTR p = text; *p && std::isdigit(static_cast<unsigned char>(*p)) && value < 100000000; ++p)
        value = value * 10 + (*p - '0');
    return value;
}

// The value goes from the internal unit to the shown one, and the unit's own text follows the
// number. TakeHeight and TakePosition later parse this same form back with UNITstrtof.
CString LengthText(int unit, int lp) { return UNITftostr(unit, LPtoUNIT(unit, lp)) + GetUNITStr(unit); }

// The part kinds whose partitions feed no lines after them.
bool NoLinesAfter(int partKind) { return partKind == 2 || partKind == 4 || partKind == 6 || partKind == 7; }

}  // namespace

// --- CPpgMedGroup ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPpgMedGroup, CPropertyPage)

BEGIN_MESSAGE_MAP(CPpgMedGroup, CPropertyPage)
    ON_BN_CLICKED(IDC_GRP_FIXED, OnRadioFixed)
    ON_BN_CLICKED(IDC_GRP_FLOAT, OnRadioFloat)
    ON_BN_CLICKED(IDC_GRP_OUTPUT, OnCheckOutput)
    ON_CBN_SELCHANGE(IDC_GRP_BEFORE_COMBO, OnSelchangeBefore)
    ON_CBN_SELCHANGE(IDC_GRP_AFTER_COMBO, OnSelchangeAfter)
END_MESSAGE_MAP()

CPpgMedGroup::CPpgMedGroup() : CPropertyPage(IDD_PPG_MEDGROUP) {
    // -1 ends a code list, so both lists count as empty until BuildControlLists fills them.
    std::fill(std::begin(m_beforeCodes), std::end(m_beforeCodes), -1);
    std::fill(std::begin(m_afterCodes), std::end(m_afterCodes), -1);
}

CPpgMedGroup::~CPpgMedGroup() = default;

// The combos get their windows in the first exchange, which the base OnInitDialog starts. Until
// then they have no m_hWnd, which CodeAt allows for.
void CPpgMedGroup::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRP_BEFORE_COMBO, m_beforeCombo);
    DDX_Control(pDX, IDC_GRP_AFTER_COMBO, m_afterCombo);
    DDX_Text(pDX, IDC_GRP_NAME, m_nameText);
    DDX_Radio(pDX, IDC_GRP_FIXED, m_fixKind);
    DDX_Text(pDX, IDC_GRP_POSITION, m_positionText);
    DDX_Text(pDX, IDC_GRP_HEIGHT, m_partHeightText);
    DDX_Text(pDX, IDC_GRP_AFTER_LINES, m_afterLinesText);
    DDX_Text(pDX, IDC_GRP_BEFORE_LINES, m_beforeLinesText);
    DDX_Check(pDX, IDC_GRP_OUTPUT, m_outputCheck);
}

// Ids without a control on the page are skipped.
void CPpgMedGroup::Enable(std::initializer_list<int> ids, BOOL on) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

// The base call comes first because it attaches the combos that LoadValues fills. Limits, units
// and ranges follow, and the stored values are turned into texts last. Those texts reach the edits
// in OnSetActive.
BOOL CPpgMedGroup::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (CEdit* name = plat::FromHandleAs<CEdit>(::GetDlgItem(m_hWnd, IDC_GRP_NAME)))
        name->SetLimitText(m_initMode ? kInitNameChars : kNameChars);
    // The page-change output is kept for the partition but never offered.
    if (CWnd* output = GetDlgItem(IDC_GRP_OUTPUT)) {
        output->EnableWindow(!m_initMode && m_outputAllowed);
        output->ShowWindow(SW_HIDE);
    }
    if (!m_kindEditable) Enable({IDC_GRP_FIXED, IDC_GRP_FLOAT}, FALSE);
    if (!m_nameEditable) Enable({IDC_GRP_NAME}, FALSE);
    if (!m_positionEditable) Enable({IDC_GRP_POSITION, IDC_GRP_POSITION_SPIN}, FALSE);

    m_editPosition.SubclassDlgItem(IDC_GRP_POSITION, this);
    m_editPartHeight.SubclassDlgItem(IDC_GRP_HEIGHT, this);
    m_editBeforeLines.SubclassDlgItem(IDC_GRP_BEFORE_LINES, this);
    m_editAfterLines.SubclassDlgItem(IDC_GRP_AFTER_LINES, this);
    m_spinPosition.SubclassDlgItem(IDC_GRP_POSITION_SPIN, this);
    m_spinPartHeight.SubclassDlgItem(IDC_GRP_HEIGHT_SPIN, this);
    m_spinBeforeLines.SubclassDlgItem(IDC_GRP_BEFORE_LINES_SPIN, this);
    m_spinAfterLines.SubclassDlgItem(IDC_GRP_AFTER_LINES_SPIN, this);
    m_spinPosition.SetDec(GetUNITDec(m_unit));
    m_spinPartHeight.SetDec(GetUNITDec(m_unit));
    m_editPosition.AddUnit(GetUNITStr(m_unit));
    m_editPartHeight.AddUnit(GetUNITStr(m_unit));

    // The spins count in whole steps of the shown unit, so both bounds are converted before they
    // become a range.
    const int low = UNITtoDATA(m_unit, LPtoUNIT(m_unit, m_minHeight));
    const int high = UNITtoDATA(m_unit, LPtoUNIT(m_unit, m_maxHeight));
    m_spinPartHeight.SetRange(low, high);
    // Bounds that come out equal in the shown unit leave nothing to choose, even if they differ
    // slightly in the internal unit.
    if (low == high) Enable({IDC_GRP_HEIGHT_SPIN, IDC_GRP_HEIGHT, IDC_GRP_HEIGHT_LABEL}, FALSE);
    // The start leaves room for the smallest height below it.
    const int positionMax = UNITtoDATA(m_unit, LPtoUNIT(m_unit, m_areaLimit)) - low;
    // With a limit of 1000 steps and a smallest height of 100, the spin stops at 900. TakePosition
    // still checks the sum with the real height.
    m_spinPosition.SetRange(0, positionMax);
    if (positionMax == 0) Enable({IDC_GRP_POSITION_SPIN, IDC_GRP_POSITION, IDC_GRP_POSITION_LABEL}, FALSE);
    m_spinBeforeLines.SetRange(0, kLineCountMax);
    m_spinAfterLines.SetRange(0, kLineCountMax);
    // Must run before LoadValues, which writes m_height into the text the user sees.
    if (m_areaLimit < m_height) m_height = m_areaLimit;

    m_editPosition.Limit(kLengthChars);
    m_editPartHeight.Limit(kLengthChars);
    for (CNumberEdit* lines : {&m_editBeforeLines, &m_editAfterLines}) {
        lines->Limit(kLineChars);
        // Line counts are whole numbers, so these edits take no decimals.
        lines->OkDec(0);
    }
    // LoadValues returns at once while this is 0, since it needs the combo windows; set it before
    // the call.
    m_loaded = 1;
    LoadValues();
    return TRUE;
}

// Falls back to code 0 for a code the list does not offer. If 0 is missing too, SelectCode finds
// no place: a list of only {2} asked for 1 yields 0, index -1, and an empty selection.
int CPpgMedGroup::ValidCode(const int* codes, int code) { return CodeIndex(codes, code) >= 0 ? code : 0; }

// The place of a code in a list, or -1. The slot bound matters for a full list, which has no
// closing -1.
int CPpgMedGroup::CodeIndex(const int* codes, int code) {
    for (int i = 0; i < GRPCODE_SLOTS && codes[i] != -1; ++i)
        if (codes[i] == code) return i;
    return -1;
}

// Translates the combo's selection into a code. This works because BuildControlLists adds the
// strings in the order of the codes, so a place in the combo is an index into the list; keep the
// two in step. No window or no selection gives -1.
int CPpgMedGroup::CodeAt(const CComboBox& combo, const int* codes) {
    const int place = combo.m_hWnd ? combo.GetCurSel() : -1;
    return place >= 0 && place < GRPCODE_SLOTS ? codes[place] : -1;
}

// GRPCODE_NORMAL is a choice on the page but is not stored as such: it is saved as GRPCODE_LINES
// with the line count the partition already had.
int CPpgMedGroup::StoreCode(int code) { return code == GRPCODE_NORMAL ? GRPCODE_LINES : code; }

// A code that is not in the list gives -1, which clears the combo's selection.
void CPpgMedGroup::SelectCode(CComboBox& combo, const int* codes, int code) {
    combo.SetCurSel(CodeIndex(codes, code));
}

// Turns the stored values into page contents, both at start and after a reset. The order matters:
// the lists must exist before a code can be selected, and the selections must stand before
// SetLineTexts, which reads them to decide whether a number is shown.
void CPpgMedGroup::LoadValues() {
    if (!m_loaded) return;
    // Radio index 0 is the fixed partition, 1 the floating one.
    BuildControlLists(m_fixKind == 0);
    m_positionText = LengthText(m_unit, m_position);
    m_partHeightText = LengthText(m_unit, m_height);
    SelectCode(m_afterCombo, m_afterCodes, ValidCode(m_afterCodes, m_afterControl));
    SelectCode(m_beforeCombo, m_beforeCodes, ValidCode(m_beforeCodes, m_beforeControl));
    SetLineTexts(m_beforeLines, m_afterLines);
    m_outputCheck = m_outputAllowed ? m_output : 0;
}

// Rebuilds both lists and combos, which drops both selections, so each caller has to select again
// afterwards. When the controls are not editable or the part kind is outside the table, both lists
// stay empty and CodeAt returns -1.
void CPpgMedGroup::BuildControlLists(BOOL fixed) {
    std::fill(std::begin(m_beforeCodes), std::end(m_beforeCodes), -1);
    std::fill(std::begin(m_afterCodes), std::end(m_afterCodes), -1);
    m_beforeCombo.ResetContent();
    m_afterCombo.ResetContent();
    if (m_controlEditable && m_partKind >= 0 && m_partKind < static_cast<int>(std::size(kPartCodes))) {
        const PartCodes& part = kPartCodes[m_partKind];
        FillCodes(m_beforeCodes, fixed ? part.beforeFixed : part.beforeFloat, m_extraCode);
        FillCodes(m_afterCodes, part.after, m_extraCode);
    }
    for (int i = 0; i < GRPCODE_SLOTS && m_beforeCodes[i] != -1; ++i)
        m_beforeCombo.AddString(MyLoadString(kCodeText + m_beforeCodes[i]));
    for (int i = 0; i < GRPCODE_SLOTS && m_afterCodes[i] != -1; ++i)
        m_afterCombo.AddString(MyLoadString(kCodeText + m_afterCodes[i]));
}

// Shows a count only on a side whose selected code is GRPCODE_LINES and blanks the text otherwise.
// The count itself stays in the member, so it can be shown again when the user returns to that
// code. Passing -1 leaves a side's text alone.
void CPpgMedGroup::SetLineTexts(int before, int after) {
    auto text = [](int code, int count) {
        CString s;
        if (code == GRPCODE_LINES) s.Format("%d", count);
        return s;
    };
    if (before != -1) m_beforeLinesText = text(CodeAt(m_beforeCombo, m_beforeCodes), before);
    if (after != -1) m_afterLinesText = text(CodeAt(m_afterCombo, m_afterCodes), after);
}

// Works from the current selections, so the handlers call it after they have rebuilt or reselected
// the combos.
void CPpgMedGroup::EnableControls() {
    if (m_positionEditable) {
        int low = 0, high = 0;
        m_spinPosition.GetRange(low, high);
        const BOOL on = IsDlgButtonChecked(IDC_GRP_FIXED) == BST_CHECKED && low != high;
        Enable({IDC_GRP_POSITION_LABEL, IDC_GRP_POSITION, IDC_GRP_POSITION_SPIN}, on);
    }
    if (!m_controlEditable) {
        Enable({IDC_GRP_BEFORE_FRAME, IDC_GRP_BEFORE_COMBO, IDC_GRP_BEFORE_LABEL, IDC_GRP_BEFORE_LINES_LABEL,
                IDC_GRP_BEFORE_LINES, IDC_GRP_BEFORE_LINES_SPIN, IDC_GRP_AFTER_FRAME, IDC_GRP_AFTER_COMBO,
                IDC_GRP_AFTER_LABEL, IDC_GRP_AFTER_LINES_LABEL, IDC_GRP_AFTER_LINES, IDC_GRP_AFTER_LINES_SPIN},
               FALSE);
        // Without editable controls the lists are empty, and the loop below has nothing to decide.
        return;
    }
    struct Side {
        CComboBox& combo;
        const int* codes;
        int label, edit, spin;
    };
    for (const Side& s :
         {Side{m_beforeCombo, m_beforeCodes, IDC_GRP_BEFORE_LINES_LABEL, IDC_GRP_BEFORE_LINES,
               IDC_GRP_BEFORE_LINES_SPIN},
          Side{m_afterCombo, m_afterCodes, IDC_GRP_AFTER_LINES_LABEL, IDC_GRP_AFTER_LINES, IDC_GRP_AFTER_LINES_SPIN}}) {
        // One code leaves nothing to choose.
        s.combo.EnableWindow(!m_outputCheck && s.combo.GetCount() >= 2);
        // The count fields are usable just while the side's code is GRPCODE_LINES, the same
        // condition under which SetLineTexts fills them.
        Enable({s.label, s.edit, s.spin}, CodeAt(s.combo, s.codes) == GRPCODE_LINES);
    }
}

BOOL CPpgMedGroup::OnSetActive() {
    EnableControls();
    // Sends the member texts and checks prepared by LoadValues to the controls.
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

void CPpgMedGroup::OnRadioFixed() {
    UpdateData(TRUE);
    // The rebuild clears both combos. The after list does not depend on fixed or floating, so the
    // saved place still means the same code.
    const int afterPlace = m_afterCombo.GetCurSel();
    BuildControlLists(TRUE);
    SelectCode(m_beforeCombo, m_beforeCodes, GRPCODE_NORMAL);
    m_afterCombo.SetCurSel(afterPlace);
    // Keeps a typed count before SetLineTexts may blank it. An empty text carries no count, so the
    // stored one stays.
    if (!m_beforeLinesText.IsEmpty()) m_beforeLines = LeadingNumber(m_beforeLinesText);
    SetLineTexts(m_beforeLines, -1);
    EnableControls();
    UpdateData(FALSE);
}

void CPpgMedGroup::OnRadioFloat() {
    UpdateData(TRUE);
    const int afterPlace = m_afterCombo.GetCurSel();
    BuildControlLists(FALSE);
    // A floating partition starts out with a line count before it, and SetLineTexts below then
    // shows m_beforeLines.
    SelectCode(m_beforeCombo, m_beforeCodes, GRPCODE_LINES);
    m_afterCombo.SetCurSel(afterPlace);
    SetLineTexts(m_beforeLines, -1);
    EnableControls();
    UpdateData(FALSE);
}

void CPpgMedGroup::OnSelchangeBefore() {
    UpdateData(TRUE);
    // The text still belongs to the previous code while the combo already holds the new one. Save
    // the count first, because SetLineTexts blanks the text if the new code is not GRPCODE_LINES.
    if (!m_beforeLinesText.IsEmpty()) m_beforeLines = LeadingNumber(m_beforeLinesText);
    SetLineTexts(m_beforeLines, -1);
    EnableControls();
    UpdateData(FALSE);
}

void CPpgMedGroup::OnSelchangeAfter() {
    UpdateData(TRUE);
    if (!m_afterLinesText.IsEmpty()) m_afterLines = LeadingNumber(m_afterLinesText);
    // -1 for the before side keeps whatever the user has typed there.
    SetLineTexts(-1, m_afterLines);
    EnableControls();
    UpdateData(FALSE);
}

void CPpgMedGroup::OnCheckOutput() {
    UpdateData(TRUE);
    if (m_outputCheck) m_beforeControl = m_afterControl = GRPCODE_NEWPAGE;
    EnableControls();
    UpdateData(FALSE);
}

// Shows the message, moves the focus to the control at fault and returns FALSE, so a check can
// return its result directly. Pass select only for edits, where the whole text gets marked for
// retyping.
BOOL CPpgMedGroup::Refuse(int id, UINT message, BOOL select) {
    frMessageBox(message, m_unit);
    if (CEdit* edit = plat::FromHandleAs<CEdit>(::GetDlgItem(m_hWnd, id))) {
        GotoDlgCtrl(edit);
        if (select) edit->SetSel(0, -1);
    }
    return FALSE;
}

// Reads the typed height, snaps it to a bound, then checks it. The result goes to the caller's
// variable and not to m_height, so a later refusal leaves the stored height as it was.
BOOL CPpgMedGroup::TakeHeight(int& height) {
    // A number with more decimals than the unit shows is refused, not rounded.
    int data = 0;
    if (!m_spinPartHeight.GetValue(data)) return Refuse(IDC_GRP_HEIGHT, 2902, TRUE);
    height = m_height;
    const float typed = UNITstrtof(m_partHeightText);
    // The stored height is replaced only when the text differs from it in the shown unit.
    // Otherwise opening and closing the page could shift the height by a rounding error.
    if (UNITCmpLU(m_unit, height, typed)) height = UNITtoLP(m_unit, typed);
    // A height that shows as one of the bounds is that bound exactly.
    for (int bound : {kLeastHeight, m_minHeight, m_maxHeight})
        if (UNITCmp(m_unit, height, bound) == 0) {
            height = bound;
            break;
        }
    // Snapping has to come before these tests, or a height that reads the same as a bound could be
    // refused. With a minimum of 100 and a maximum of 500, 50 and 501 give message 2902, while 80
    // gives 2912.
    if (height < kLeastHeight || height > m_maxHeight) return Refuse(IDC_GRP_HEIGHT, 2902, TRUE);
    if (height < m_minHeight) return Refuse(IDC_GRP_HEIGHT, 2912, TRUE);
    return TRUE;
}

// Needs the height already accepted by TakeHeight, because start and height together must fit the
// area.
BOOL CPpgMedGroup::TakePosition(int height, int& position) {
    if (IsDlgButtonChecked(IDC_GRP_FIXED) != BST_CHECKED) {
        position = 0;  // a floating partition has no start
        return TRUE;
    }
    if (m_spinPosition.NumCheck() != NUMCHECK_OK) return Refuse(IDC_GRP_POSITION, 2901, TRUE);
    position = m_position;
    const float typed = UNITstrtof(m_positionText);
    // As with the height, an unchanged text keeps the exact stored start.
    if (UNITCmpLU(m_unit, position, typed)) position = UNITtoLP(m_unit, typed);
    // Reaching the limit exactly is allowed: with a limit of 1000 and a height of 300, 700 passes
    // and 701 is refused.
    if (position + height > m_areaLimit) return Refuse(IDC_GRP_POSITION, 2901, FALSE);
    return TRUE;
}

BOOL CPpgMedGroup::CheckControls() {
    if (!m_controlEditable) return TRUE;
    const int before = CodeAt(m_beforeCombo, m_beforeCodes);
    const int after = CodeAt(m_afterCombo, m_afterCodes);
    // A new page on one side and a new block on the other cannot be stored.
    if ((before == GRPCODE_NEWPAGE && after == GRPCODE_NEWBLOCK) ||
        (before == GRPCODE_NEWBLOCK && after == GRPCODE_NEWPAGE))
        return Refuse(IDC_GRP_AFTER_COMBO, 2917, FALSE);
    // A count is checked only where GRPCODE_LINES is selected; for other codes its field is blank
    // and disabled.
    if (before == GRPCODE_LINES && m_spinBeforeLines.NumCheck() != NUMCHECK_OK)
        return Refuse(IDC_GRP_BEFORE_LINES, 2905, TRUE);
    if (after == GRPCODE_LINES && m_spinAfterLines.NumCheck() != NUMCHECK_OK)
        return Refuse(IDC_GRP_AFTER_LINES, 2906, TRUE);
    return TRUE;
}

// Writes through references straight into the members, so it may run only after CheckControls has
// accepted both sides.
void CPpgMedGroup::StoreControls() {
    struct Side {
        const CComboBox& combo;
        const int* codes;
        const CString& text;
        int& control;
        int& lines;
    };
    for (const Side& s : {Side{m_beforeCombo, m_beforeCodes, m_beforeLinesText, m_beforeControl, m_beforeLines},
                          Side{m_afterCombo, m_afterCodes, m_afterLinesText, m_afterControl, m_afterLines}}) {
        const int code = CodeAt(s.combo, s.codes);
        // A combo without a selection leaves the stored control as it was.
        if (code < 0) continue;
        s.control = StoreCode(code);
        // Tests the selected code and not the stored one. GRPCODE_NORMAL is stored as
        // GRPCODE_LINES too, but its text is blank, and reading it would turn the kept count into
        // 0.
        if (code == GRPCODE_LINES) s.lines = LeadingNumber(s.text);
        if (code == GRPCODE_NEWPAGE || code == GRPCODE_NEWBLOCK) s.lines = 0;
    }
    // Comes after the loop so that it overrides a count just stored for the after side.
    if (NoLinesAfter(m_partKind)) m_afterLines = 0;
}

// The property sheet calls this when the page is left and on OK; FALSE keeps the page open. All
// checks run before position, height and controls are written. The name is the exception, since
// UpdateData has already put it in m_nameText.
BOOL CPpgMedGroup::OnKillActive() {
    UpdateData(TRUE);
    // GroupNameChk returns the number of the message to show, or 0 for an acceptable name.
    if (const int rule = GroupNameChk(m_nameText)) return Refuse(IDC_GRP_NAME, static_cast<UINT>(rule), TRUE);
    // The initial partition is not compared with existing names, nor is any name when the caller
    // gave no list.
    if (!m_initMode && m_nameList && FindSameName(m_nameText, m_nameList)) return Refuse(IDC_GRP_NAME, 2511, TRUE);
    int height = 0, position = 0;
    // The order counts: TakePosition uses the height that TakeHeight has just set.
    if (!TakeHeight(height) || !TakePosition(height, position) || !CheckControls()) return FALSE;
    m_position = position;
    m_height = height;
    if (m_controlEditable) StoreControls();
    if (m_outputAllowed) m_output = m_outputCheck;
    return CPropertyPage::OnKillActive();
}

// --- CPpsMedGroup ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpsMedGroup, CPropertySheet)

BEGIN_MESSAGE_MAP(CPpsMedGroup, CPropertySheet)
    ON_BN_CLICKED(IDC_BTN_RESET, OnBtnReset)
END_MESSAGE_MAP()

CPpsMedGroup::CPpsMedGroup(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CPpsMedGroup::CPpsMedGroup(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CPpsMedGroup::~CPpsMedGroup() = default;

INT_PTR CPpsMedGroup::DoModal() {
    // Set before the page window is created, because its OnInitDialog picks the name limit by this
    // flag.
    m_page.m_initMode = m_hasReset;
    // A page may be added once only, so a second DoModal on the same sheet skips this.
    if (GetPageIndex(&m_page) < 0) AddPage(&m_page);
    return CPropertySheet::DoModal();
}

BOOL CPpsMedGroup::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    SetWindowText(MyLoadString(m_hasReset ? 373 : 345));
    // The reset button exists only when the caller supplied defaults to return to.
    if (m_hasReset) m_reset.Create(this);
    return result;
}

// Copies the defaults into the page's members, then lets LoadValues rebuild lists and texts.
// Nothing reaches the caller yet: RunMedGroupSheet copies values back after OK, so Cancel still
// undoes a reset.
void CPpsMedGroup::OnBtnReset() {
    if (!m_hasReset || !CSheetReset::Confirm(this)) return;
    CPpgMedGroup& p = m_page;
    p.m_nameText = m_resetName;
    p.m_fixKind = m_resetKind ? 1 : 0;
    p.m_output = m_resetOutput;
    p.m_position = m_resetPosition;
    p.m_height = m_resetHeight;
    p.m_afterLines = m_resetAfterLines;
    p.m_afterControl = m_resetAfterControl;
    p.m_beforeLines = m_resetBeforeLines;
    p.m_beforeControl = m_resetBeforeControl;
    p.LoadValues();
    p.OnSetActive();
}

// --- the partitions' runner -----------------------------------------------------------------

int RunMedGroupSheet(CMedGroupSheetData& data) {
    CPpsMedGroup sheet("");
    if (data.hasDefault) {
        sheet.m_hasReset = 1;
        sheet.m_resetName = data.defName;
        sheet.m_resetKind = data.defFloating;
        sheet.m_resetOutput = data.defChgPage;
        sheet.m_resetPosition = data.defPos;
        sheet.m_resetHeight = data.defHeight;
        sheet.m_resetAfterLines = data.defAfterLines;
        sheet.m_resetAfterControl = data.defAfterChoice;
        sheet.m_resetBeforeLines = data.defBeforLines;
        sheet.m_resetBeforeControl = data.defBeforChoice;
    }
    CPpgMedGroup& p = sheet.m_page;
    p.m_nameText = data.name;
    p.m_fixKind = data.floating ? 1 : 0;
    p.m_output = data.chgPage;
    p.m_position = data.pos;
    p.m_height = data.height;
    p.m_beforeControl = data.beforChoice;
    p.m_afterControl = data.afterChoice;
    p.m_beforeLines = data.beforLines;
    p.m_afterLines = data.afterLines;
    p.m_partKind = data.partKind;
    p.m_nameList = data.names;
    p.m_areaLimit = data.paperHeight;
    p.m_minHeight = data.minHeight;
    p.m_maxHeight = data.maxHeight;
    p.m_extraCode = data.block;
    p.m_unit = data.unit;
    p.m_nameEditable = data.canName;
    p.m_kindEditable = data.canPartKind;
    p.m_positionEditable = data.canPos;
    p.m_outputAllowed = data.canChgPage;
    p.m_controlEditable = data.canCtrl;
    const int result = static_cast<int>(sheet.DoModal());
    // Anything but OK leaves data untouched, although the page's own members may have changed.
    if (result != IDOK) return result;
    data.name = p.m_nameText;
    data.height = p.m_height;
    data.floating = p.m_fixKind == 1 ? 1 : 0;
    data.pos = p.m_position;
    data.beforChoice = p.m_beforeControl;
    data.afterChoice = p.m_afterControl;
    data.beforLines = p.m_beforeLines;
    data.afterLines = p.m_afterLines;
    data.chgPage = p.m_output;
    return result;
}

namespace {

// Partitions open this sheet from the moment the library is loaded.
struct SheetInstaller {
    // Runs during static initialization, so SetSheetRunner must not rely on globals of other
    // source files, which may not be constructed yet. The object is never used again; its
    // constructor is its whole purpose.
    SheetInstaller() { CMedGroup::SetSheetRunner(RunMedGroupSheet); }
} g_sheetInstaller;

}  // namespace
