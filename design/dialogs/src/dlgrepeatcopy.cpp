// The repeat-copy dialog: its controls, the counts kept consistent while the
// user types, the preview and the input check. The layout check on OK lives
// in repeatlayout.cpp.
#include "dlgrepeatcopy.h"

#include <algorithm>
#include <cstdlib>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "managemeditm.h"
#include "manageovditm.h"

// Collects the counts, pitches, direction and target kinds for copying the selection in a grid.
// Typing a horizontal or vertical count recomputes the total, and typing a total may enlarge one
// of the counts; m_bUpdating stops these two handlers from setting each other off. Each accepted
// change also goes into m_preview, which is then redrawn. OnOK runs CheckInput first and
// CheckLayout second, and closes the dialog only when both agree or the user accepts the counts
// CheckLayout proposes. The unit, the edit size and the two managers must be set before the dialog
// opens.
BEGIN_MESSAGE_MAP(CDlgRepeatCopy, CDialog)
    ON_EN_CHANGE(IDC_RC_HCOUNT, OnChangeCount)
    ON_EN_CHANGE(IDC_RC_VCOUNT, OnChangeCount)
    ON_EN_CHANGE(IDC_RC_TOTAL, OnChangeTotal)
    ON_EN_SETFOCUS(IDC_RC_VCOUNT, OnFocusVCount)
    ON_EN_SETFOCUS(IDC_RC_HCOUNT, OnFocusHCount)
    ON_EN_SETFOCUS(IDC_RC_TOTAL, OnFocusTotal)
    ON_EN_SETFOCUS(IDC_RC_HPITCH, OnFocusHPitch)
    ON_EN_SETFOCUS(IDC_RC_VPITCH, OnFocusVPitch)
    ON_EN_KILLFOCUS(IDC_RC_VCOUNT, OnLeaveField)
    ON_EN_KILLFOCUS(IDC_RC_HCOUNT, OnLeaveField)
    ON_EN_KILLFOCUS(IDC_RC_TOTAL, OnLeaveField)
    ON_EN_KILLFOCUS(IDC_RC_HPITCH, OnLeaveField)
    ON_EN_KILLFOCUS(IDC_RC_VPITCH, OnLeaveField)
    ON_BN_CLICKED(IDC_RC_RIGHT, OnRight)
    ON_BN_CLICKED(IDC_RC_DOWN, OnDown)
    ON_BN_CLICKED(IDC_RC_ITEM, OnTarget)
    ON_BN_CLICKED(IDC_RC_LINE, OnTarget)
    ON_BN_CLICKED(IDC_RC_OVDTEXT, OnTarget)
    ON_BN_CLICKED(IDC_RC_GRAPH, OnTarget)
END_MESSAGE_MAP()

namespace {

const int kCountChars = 3;
const int kPitchChars = 5;

// The quotient rounded up; a divisor of 0 or less counts as 1.
int CeilDiv(int a, int b) {
    if (b <= 0) b = 1;
    return a / b + (a % b != 0 ? 1 : 0);
}

}  // namespace

CDlgRepeatCopy::CDlgRepeatCopy(CWnd* parent) : CDialog(IDD_REPEATCOPY, parent) {}

// Trims a copy, so the caller's text stays as typed. An empty text and one that starts with no
// number both give 0; callers that need a grid raise this to 1.
int CDlgRepeatCopy::ReadCount(const CString& text) {
    CString copy = text;
    MyTrim(3, copy);
    if (copy.IsEmpty()) return 0;
    // A count never has more than three digits: a longer text cannot
    // overflow, it is refused by the spin's own check.
    const long value = std::strtol(copy, nullptr, 10);
    return static_cast<int>(std::clamp(value, -1000000L, 1000000L));
}

// Makes the default pitch equal to the size of the base rectangle, so that neighbouring copies
// touch without a gap. The texts are written in m_nUnit, which therefore has to be set before this
// call.
void CDlgRepeatCopy::SetBaseRect(CRect rect) {
    m_rectBase = rect;
    m_strHPitch = UNITftostr(m_nUnit, LPtoUNIT(m_nUnit, rect.Width())) + GetUNITStr(m_nUnit);
    m_strVPitch = UNITftostr(m_nUnit, LPtoUNIT(m_nUnit, rect.Height())) + GetUNITStr(m_nUnit);
}

// The pitch is held only as text, so the result has the precision of what the field shows, and
// m_nUnit must still be the unit the text was written in.
CSize CDlgRepeatCopy::GetPitch() const {
    return CSize(UNITtoLP(m_nUnit, UNITstrtof(m_strHPitch)), UNITtoLP(m_nUnit, UNITstrtof(m_strVPitch)));
}

int CDlgRepeatCopy::GetTarget() const {
    return (m_nItemTarget ? RCTARGET_ITEM : 0) | (m_nLineTarget ? RCTARGET_LINE : 0) |
           (m_nOvdTextTarget ? RCTARGET_OVDTEXT : 0) | (m_nGraphTarget ? RCTARGET_GRAPH : 0);
}

void CDlgRepeatCopy::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_RC_LINE, m_nLineTarget);
    DDX_Check(pDX, IDC_RC_ITEM, m_nItemTarget);
    DDX_Check(pDX, IDC_RC_GRAPH, m_nGraphTarget);
    DDX_Check(pDX, IDC_RC_OVDTEXT, m_nOvdTextTarget);
    DDX_Text(pDX, IDC_RC_TOTAL, m_strTotal);
    DDX_Text(pDX, IDC_RC_HPITCH, m_strHPitch);
    DDX_Text(pDX, IDC_RC_HCOUNT, m_strHCount);
    DDX_Text(pDX, IDC_RC_VPITCH, m_strVPitch);
    DDX_Text(pDX, IDC_RC_VCOUNT, m_strVCount);
    // The radio group starts at IDC_RC_RIGHT, so m_nDirection is 0 for right first; OnInitDialog
    // and OnChangeTotal rely on that.
    DDX_Radio(pDX, IDC_RC_RIGHT, m_nDirection);
}

// Returns the target bits that the current selection can supply. A null manager adds none.
int CDlgRepeatCopy::SelectionKinds() const {
    int kinds = 0;
    if (m_pMngMedItm != nullptr) {
        if (!m_pMngMedItm->GetSelectList().IsEmpty()) kinds |= RCTARGET_ITEM;
        if (!m_pMngMedItm->GetSelectGraphList().IsEmpty()) kinds |= RCTARGET_LINE;
    }
    if (m_pMngOvdItm != nullptr) {
        for (POSITION pos = m_pMngOvdItm->SelectItemList.GetHeadPosition(); pos != nullptr;) {
            COvdItem* object = m_pMngOvdItm->SelectItemList.GetNext(pos);
            kinds |= object->IsText() ? RCTARGET_OVDTEXT : RCTARGET_GRAPH;
            // Once both overlay bits are set, further objects cannot change the result, so a long
            // selection is not walked to its end.
            if ((kinds & (RCTARGET_OVDTEXT | RCTARGET_GRAPH)) == (RCTARGET_OVDTEXT | RCTARGET_GRAPH)) break;
        }
    }
    return kinds;
}

BOOL CDlgRepeatCopy::OnInitDialog() {
    CDialog::OnInitDialog();
    CNumberEdit* edits[] = {&m_editTotal, &m_editHPitch, &m_editHCount, &m_editVPitch, &m_editVCount};
    const UINT editIds[] = {IDC_RC_TOTAL, IDC_RC_HPITCH, IDC_RC_HCOUNT, IDC_RC_VPITCH, IDC_RC_VCOUNT};
    CSpinCustomCtrl* spins[] = {&m_spinTotal, &m_spinHPitch, &m_spinHCount, &m_spinVPitch, &m_spinVCount};
    const UINT spinIds[] = {IDC_RC_TOTAL_SPIN, IDC_RC_HPITCH_SPIN, IDC_RC_HCOUNT_SPIN, IDC_RC_VPITCH_SPIN,
                            IDC_RC_VCOUNT_SPIN};
    // Each object is paired with its control by index, so the object and id arrays must keep the
    // same order. The objects are attached here, before the limits, units and ranges below are set
    // on them.
    for (int i = 0; i < 5; ++i)
        if (!edits[i]->SubclassDlgItem(editIds[i], this)) return FALSE;
    for (int i = 0; i < 5; ++i)
        if (!spins[i]->SubclassDlgItem(spinIds[i], this)) return FALSE;

    for (CNumberEdit* count : {&m_editTotal, &m_editHCount, &m_editVCount}) {
        count->OkDec(0);
        count->Limit(kCountChars);
    }
    for (CSpinCustomCtrl* count : {&m_spinTotal, &m_spinHCount, &m_spinVCount}) {
        count->SetDec(0);
        count->SetRange(1, RC_MAX_COUNT);
    }
    for (CSpinCustomCtrl* pitch : {&m_spinHPitch, &m_spinVPitch}) pitch->SetDec(GetUNITDec(m_nUnit));
    for (CNumberEdit* pitch : {&m_editHPitch, &m_editVPitch}) {
        pitch->AddUnit(GetUNITStr(m_nUnit));
        pitch->Limit(kPitchChars);
    }
    // The largest pitch is the size of the edit area, converted to the spin's own number form for
    // the current unit.
    m_spinHPitch.SetRange(0, UNITtoDATA(m_nUnit, LPtoUNIT(m_nUnit, m_sizeEdit.cx)));
    m_spinVPitch.SetRange(0, UNITtoDATA(m_nUnit, LPtoUNIT(m_nUnit, m_sizeEdit.cy)));

    // The loop over the targets below only disables boxes and never enables one, so the line
    // target stays off even if lines are selected.
    if (m_pMngMedItm != nullptr && m_pMngMedItm->EnableInsertFloatLine() == 0) {
        m_nLineTarget = 0;
        GetDlgItem(IDC_RC_LINE)->EnableWindow(FALSE);
    }
    const int kinds = SelectionKinds();
    struct Target {
        int bit;
        int* flag;
        UINT id;
    };
    const Target targets[] = {{RCTARGET_ITEM, &m_nItemTarget, IDC_RC_ITEM},
                              {RCTARGET_LINE, &m_nLineTarget, IDC_RC_LINE},
                              {RCTARGET_OVDTEXT, &m_nOvdTextTarget, IDC_RC_OVDTEXT},
                              {RCTARGET_GRAPH, &m_nGraphTarget, IDC_RC_GRAPH}};
    for (const Target& t : targets) {
        if (kinds & t.bit) continue;
        *t.flag = 0;
        GetDlgItem(t.id)->EnableWindow(FALSE);
    }
    // Must come before TargetsToPreview, which reads the controls back: the flags cleared above
    // would otherwise be overwritten by the old state of the check boxes.
    UpdateData(FALSE);

    CRect box;
    GetDlgItem(IDC_RC_PREVIEWBOX)->GetWindowRect(&box);
    // GetWindowRect gives screen coordinates, while a child window is placed in those of its
    // parent. The insets then leave room for the frame: a box of 200 by 150 gives a preview of 180
    // by 125.
    ScreenToClient(&box);
    box.left += 10;
    box.top += 15;
    box.right -= 10;
    box.bottom -= 10;
    const BOOL made =
        m_preview.Create("RepCopyPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, box, this, IDC_RC_PREVIEW);
    // An empty count is drawn as one column or row, so the preview has at least one cell.
    m_preview.m_nCols = std::max(ReadCount(m_strHCount), 1);
    m_preview.m_nRows = std::max(ReadCount(m_strVCount), 1);
    m_preview.m_bRightFirst = m_nDirection == 0;
    TargetsToPreview(TRUE);
    Redraw();
    return made;
}

// With initial set, it also records the opening flags in m_bInitTarget; later calls change only
// m_bTarget, so the preview keeps both states.
void CDlgRepeatCopy::TargetsToPreview(BOOL initial) {
    // The preview's order: items, partition lines, overlay text, graphics.
    const int flags[4] = {m_nItemTarget, m_nLineTarget, m_nOvdTextTarget, m_nGraphTarget};
    if (initial)
        for (int i = 0; i < 4; ++i) m_preview.m_bInitTarget[i] = flags[i] != 0;
    UpdateData(TRUE);
    const int now[4] = {m_nItemTarget, m_nLineTarget, m_nOvdTextTarget, m_nGraphTarget};
    for (int i = 0; i < 4; ++i) m_preview.m_bTarget[i] = now[i] != 0;
}

void CDlgRepeatCopy::Redraw() {
    if (m_preview.m_hWnd == nullptr) return;
    m_preview.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDlgRepeatCopy::Stress(int field) {
    m_preview.m_nSelect = field;
    Redraw();
}

CString CDlgRepeatCopy::CountText(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return text;
}

// Writing to an edit control raises its change notification. The flag mutes the handlers
// meanwhile; without it, a count set by OnChangeTotal would run OnChangeCount and replace the
// total being typed.
void CDlgRepeatCopy::SetCount(int id, int value) {
    CString text;
    text.Format("%d", value);
    m_bUpdating = TRUE;
    SetDlgItemText(id, text);
    m_bUpdating = FALSE;
}

// Reads the controls directly and leaves the members alone; OnOK picks up the new texts with
// UpdateData. Changes are ignored until the preview window exists.
void CDlgRepeatCopy::OnChangeCount() {
    if (m_bUpdating || m_preview.m_hWnd == nullptr) return;
    const int h = ReadCount(CountText(IDC_RC_HCOUNT));
    const int v = ReadCount(CountText(IDC_RC_VCOUNT));
    // Counts of 3 and 4 give a total of 12, or the cap if that is lower. An empty count makes the
    // total 0.
    SetCount(IDC_RC_TOTAL, std::min(h * v, RC_MAX_COUNT));
    m_preview.m_nCols = std::max(h, 1);
    m_preview.m_nRows = std::max(v, 1);
    Redraw();
}

// Enlarges the grid until it holds the typed total and never shrinks it. UpdateData comes first
// because the direction, the counts and the target flags tested by CheckInput are all read from
// members.
void CDlgRepeatCopy::OnChangeTotal() {
    if (m_bUpdating || m_preview.m_hWnd == nullptr) return;
    UpdateData(TRUE);
    int h = ReadCount(m_strHCount);
    int v = ReadCount(m_strVCount);
    const int t = ReadCount(m_strTotal);
    // With h = 3, v = 2 and a total of 7, right first gives v = CeilDiv(7, 3) = 3, and down first
    // gives h = CeilDiv(7, 2) = 4. A total of 5 already fits in 6 cells and changes nothing.
    // CheckInput runs silently, so a half-typed number brings up no message box.
    if (CheckInput(FALSE) && t > h * v && h * v < RC_MAX_COUNT) {
        if (m_nDirection == 0) {
            v = CeilDiv(t, h);
            SetCount(IDC_RC_VCOUNT, v);
        } else {
            h = CeilDiv(t, v);
            SetCount(IDC_RC_HCOUNT, h);
        }
    }
    m_preview.m_nCols = std::max(h, 1);
    m_preview.m_nRows = std::max(v, 1);
    Redraw();
}

void CDlgRepeatCopy::OnRight() {
    m_preview.m_bRightFirst = TRUE;
    Redraw();
}

void CDlgRepeatCopy::OnDown() {
    m_preview.m_bRightFirst = FALSE;
    Redraw();
}

void CDlgRepeatCopy::OnTarget() {
    TargetsToPreview(FALSE);
    Redraw();
}

// Stops at the first field that fails, in the order of the table, and then requires at least one
// target. With messages it reports the failure and moves the focus; without, it only answers.
BOOL CDlgRepeatCopy::CheckInput(BOOL messages) {
    struct Step {
        CSpinCustomCtrl* spin;
        UINT focus;
        UINT message;
        bool length;
    };
    const Step steps[] = {{&m_spinVCount, IDC_RC_VCOUNT, 1975, false},
                          {&m_spinHCount, IDC_RC_HCOUNT, 1974, false},
                          {&m_spinTotal, IDC_RC_TOTAL, 1976, false},
                          {&m_spinVPitch, IDC_RC_VPITCH, 1978, true},
                          {&m_spinHPitch, IDC_RC_HPITCH, 1977, true}};
    for (const Step& s : steps) {
        if (s.spin->NumCheck() == NUMCHECK_OK) continue;
        if (messages) {
            // Only the pitch messages are given the unit, since the counts have none.
            frMessageBox(s.message, s.length ? m_nUnit : 0);
            GotoDlgCtrl(GetDlgItem(s.focus));
        }
        return FALSE;
    }
    if (GetTarget() != 0) return TRUE;
    if (messages) {
        frMessageBox(1979, 0);
        const int kinds = SelectionKinds();
        const UINT order[4][2] = {{RCTARGET_ITEM, IDC_RC_ITEM},
                                  {RCTARGET_LINE, IDC_RC_LINE},
                                  {RCTARGET_OVDTEXT, IDC_RC_OVDTEXT},
                                  {RCTARGET_GRAPH, IDC_RC_GRAPH}};
        // Boxes of kinds missing from the selection were disabled at the start, so the focus goes
        // to the first kind that is present.
        for (const auto& o : order) {
            if (kinds & o[0]) {
                GotoDlgCtrl(GetDlgItem(o[1]));
                break;
            }
        }
    }
    return FALSE;
}

void CDlgRepeatCopy::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!CheckInput(TRUE)) return;
    int v = 0, h = 0, t = 0;
    // Note the order: vertical, horizontal, total. A result other than 0 is the id of a question,
    // and Yes accepts the counts returned in the three variables; with any other answer the dialog
    // stays open and its fields are unchanged.
    const int result = CheckLayout(v, h, t);
    if (result != 0) {
        if (frMessageBox(result, 0) != IDYES) return;
        m_strVCount.Format("%d", v);
        m_strHCount.Format("%d", h);
        m_strTotal.Format("%d", t);
        // Keeps the change handlers from recomputing the accepted total while all three counts are
        // being written.
        m_bUpdating = TRUE;
        UpdateData(FALSE);
        m_bUpdating = FALSE;
    }
    EndDialog(IDOK);
}
