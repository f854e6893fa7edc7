// The rectangle-repeat page and the two tack-seal pages: the rectangles
// across and down with their size and start, the seals down and across,
// their margins, size and spacing, and whether they fit on the form.
#include <algorithm>

#include "cmnpaper.h"
#include "wizpages.h"
#include "wizres.h"
#include "wizscale.h"
#include "wizstrings.h"

// Collects the layout of forms made of equal pieces, either rectangles repeated across and down or
// tack seals, and stores it in the state shared through m_pMng. On the rectangle page a changed
// count leads to ComputeRanges, which divides the form anew and resets the sizes. The tack pages
// split the work: the first takes the counts and raises m_TacChanged, the second derives size and
// spacing from them and clears the flag. Next stores values after validation, and on the last tack
// page also after a check that the seals fit the form.
IMPLEMENT_DYNAMIC(CPpgWiz4Lab, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz4Tac, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz4Tac2, CWizPage)

using namespace qivwizard;

namespace {

constexpr UINT kCountMoved = WM_USER + 3;
constexpr int kLongest = 16200;  // 22.5 inches

// The default a range offers: one step below its top, unless that leaves it.
int BelowTop(int lower, int upper) { return upper - 1 >= lower ? upper - 1 : upper; }

// Takes a list so that an edit and its spin are switched in one call and cannot end up in
// different states.
void Enable(std::initializer_list<CWnd*> controls, bool on) {
    for (CWnd* control : controls) control->EnableWindow(on);
}

CString Text(const CWnd& edit) {
    CString text;
    edit.GetWindowText(text);
    return text;
}

}  // namespace

// --- rectangle repeat ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz4Lab, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_HEADER, OnHeader)
    ON_BN_CLICKED(IDC_WIZ_TAIL, OnRefresh)
    ON_EN_SETFOCUS(IDC_WIZ_TITLE, OnRefresh)
    ON_EN_KILLFOCUS(IDC_WIZ_TITLE, OnRefresh)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_LAB_DOWN_SPIN, OnDeltaposCount)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_LAB_ACROSS_SPIN, OnDeltaposCount)
    ON_MESSAGE(kCountMoved, OnCountMoved)
    ON_EN_KILLFOCUS(IDC_WIZ_LAB_DOWN, OnKillfocusDown)
    ON_EN_KILLFOCUS(IDC_WIZ_LAB_ACROSS, OnKillfocusAcross)
    ON_EN_KILLFOCUS(IDC_WIZ_LAB_HEIGHT, OnKillfocusHeight)
    ON_EN_KILLFOCUS(IDC_WIZ_LAB_WIDTH, OnKillfocusWidth)
END_MESSAGE_MAP()

CPpgWiz4Lab::CPpgWiz4Lab() : CWizPage(IDD_WIZ_LABEL) {}

void CPpgWiz4Lab::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_LAYOUT_PREVIEW, m_Preview);
}

BOOL CPpgWiz4Lab::OnInitDialog() {
    CWizPage::OnInitDialog();
    CMngWizItem& mng = *m_pMng;
    SendDlgItemMessage(IDC_WIZ_TITLE, EM_LIMITTEXT, 40, 0);
    m_WidthEdit.SubclassDlgItem(IDC_WIZ_LAB_WIDTH, this);
    m_HeightEdit.SubclassDlgItem(IDC_WIZ_LAB_HEIGHT, this);
    m_AcrossEdit.SubclassDlgItem(IDC_WIZ_LAB_ACROSS, this);
    m_DownEdit.SubclassDlgItem(IDC_WIZ_LAB_DOWN, this);
    m_WidthSpin.SubclassDlgItem(IDC_WIZ_LAB_WIDTH_SPIN, this);
    m_HeightSpin.SubclassDlgItem(IDC_WIZ_LAB_HEIGHT_SPIN, this);
    m_StartEdit.SubclassDlgItem(IDC_WIZ_BODY_START, this);
    m_StartSpin.SubclassDlgItem(IDC_WIZ_BODY_START_SPIN, this);
    m_DownSpin.SubclassDlgItem(IDC_WIZ_LAB_DOWN_SPIN, this);
    m_AcrossSpin.SubclassDlgItem(IDC_WIZ_LAB_ACROSS_SPIN, this);
    for (CNumberEdit* edit : {&m_StartEdit, &m_WidthEdit, &m_HeightEdit}) {
        edit->AddUnit(mng.GetUnitStr());
        edit->SetLimitText(8);
    }
    for (CWizSpinCtrl* spin : {&m_StartSpin, &m_WidthSpin, &m_HeightSpin}) spin->SetDec(mng.GetUnitDec());
    CheckDlgButton(IDC_WIZ_HEADER, BST_CHECKED);
    CheckDlgButton(IDC_WIZ_TAIL, BST_CHECKED);
    SendDlgItemMessage(IDC_WIZ_DIRECTION, CB_SETCURSEL, 0, 0);
    // Each row gives the highest count and the digits its field accepts: 16 down needs two, 4
    // across needs one.
    const struct {
        CSpinButtonCtrl& spin;
        CNumEditInt& edit;
        int high;
        int chars;
    } counts[] = {{m_DownSpin, m_DownEdit, 16, 2}, {m_AcrossSpin, m_AcrossEdit, 4, 1}};
    for (const auto& c : counts) {
        // The buddy is set before range and position, so the spin already knows its edit when the
        // count of 1 arrives.
        c.spin.SetBuddy(&c.edit);
        c.spin.SetRange32(1, c.high);
        c.spin.SetPos32(1);
        c.edit.SetWindowText("1");
        c.edit.SetLimitText(c.chars);
    }
    // One rectangle down and one across: the sizes start as the whole form, until ComputeRanges
    // writes its own defaults.
    m_HeightEdit.SetWindowText(mng.SetDtoU(mng.m_FormSize.cy));
    m_WidthEdit.SetWindowText(mng.SetDtoU(mng.m_FormSize.cx));
    return TRUE;
}

BOOL CPpgWiz4Lab::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    if (m_pMng->m_GroupList.GetCount() >= 3) {
        RefreshPreview();
        // Ranges are worked out again for a different form size only, because doing so overwrites
        // the sizes and the start the user has typed.
        if (m_pMng->m_FormSize != m_RangesFor) {
            ComputeRanges();
            m_RangesFor = m_pMng->m_FormSize;
        }
    }
    return CWizPage::OnSetActive();
}

// The codes are laid out differently from the slip's. The header is 16, or 17 while its title has
// the focus, and 0 when off; the area holds the rows in the high four bits and the columns in the
// low four, both held to 3. Five down and two across give 3*16+2 = 50.
void CPpgWiz4Lab::RefreshPreview() {
    const bool typing = HasFocus(this, IDC_WIZ_TITLE);
    const int header = IsDlgButtonChecked(IDC_WIZ_HEADER) == BST_CHECKED ? (typing ? 17 : 16) : 0;
    const int area =
        Clamp(EditInt(this, IDC_WIZ_LAB_DOWN), 1, 3) * 16 + Clamp(EditInt(this, IDC_WIZ_LAB_ACROSS), 1, 3);
    m_Preview.SetCodes(header, area, IsDlgButtonChecked(IDC_WIZ_TAIL) == BST_CHECKED ? 1 : 0);
}

// Derives the ranges of width, height and start from the form size and the two counts. It replaces
// the text of all three fields with defaults, so a caller that wants to keep a typed value has to
// save it first, as OnHeader does with the start.
void CPpgWiz4Lab::ComputeRanges() {
    CMngWizItem& mng = *m_pMng;
    const int width = static_cast<int>(mng.m_FormSize.cx);
    const int height = static_cast<int>(mng.m_FormSize.cy);
    // The counts are clamped: a cleared field divides by one.
    const int down = Clamp(EditInt(this, IDC_WIZ_LAB_DOWN), 1, 16);
    const int across = Clamp(EditInt(this, IDC_WIZ_LAB_ACROSS), 1, 4);
    SetDlgItemInt(IDC_WIZ_TOTAL, down * across);

    // The form's width shared among the columns, but at least 360: a form 5760 wide with 4 across
    // allows 1440, while 1200 wide would give 300 and is raised to 360. In that second case both
    // bounds are equal and the field is disabled.
    const int w = width / across > 360 ? width / across : 360;
    const int wLow = Truncated(mng, 360);
    const int wHigh = Truncated(mng, w);
    m_WidthSpin.SetRange(wLow, wHigh);
    // The width defaults to the top of its range, so the rectangles take up their full share of
    // the form.
    m_WidthEdit.SetWindowText(ScaledString(mng, wHigh));
    Enable({&m_WidthEdit, &m_WidthSpin}, wLow < wHigh);

    // Room for header and tail is set aside whether or not they are switched on. The integer
    // division comes first: a height of 7920 gives 7920/7 = 1131 and a tail line near 1131*6 =
    // 6786. The header takes 1131 here, and no less than 960 on lower forms.
    const int tailRoom = height - SnapToLine(height / 7 * 6);
    const int headerRoom = height / 7 > 960 ? height / 7 : 960;
    // Divided as floating point and held to at least 240, so a form too low for its rows still
    // yields a usable range.
    const double h = std::max(240.0, static_cast<double>(height - headerRoom - tailRoom) / down);
    const int hLow = Truncated(mng, 240);
    const int hHigh = Truncated(mng, static_cast<int>(h));
    m_HeightSpin.SetRange(hLow, hHigh);
    // One step below the top where that stays above the bottom, otherwise the bottom itself.
    m_HeightEdit.SetWindowText(ScaledString(mng, hHigh - 1 > hLow ? hHigh - 1 : hLow));
    Enable({&m_HeightEdit, &m_HeightSpin}, hLow < hHigh);

    const int sLow = Truncated(mng, 720);
    // The floor of 960 lies above the lower bound of 720, so the range stays open even on a very
    // low form.
    const int top = SnapToLine(height / 7) > 960 ? SnapToLine(height / 7) : 960;
    const int sHigh = Rounded(mng, top);
    if (IsDlgButtonChecked(IDC_WIZ_HEADER) == BST_CHECKED) {
        m_StartSpin.SetRange(sLow, sHigh);
        m_StartEdit.SetWindowText(ScaledString(mng, BelowTop(sLow, sHigh)));
        Enable({&m_StartEdit, &m_StartSpin}, true);
    } else {
        // Without a header the body starts at 0. Validate passes over the field because it is
        // disabled.
        m_StartSpin.SetRange(0, 0);
        m_StartEdit.SetWindowText(ScaledString(mng, 0));
        Enable({&m_StartEdit, &m_StartSpin}, false);
    }
    // Each run replaces the remembered start with the top of the range, converted back to form
    // units. OnHeader therefore keeps its own copy across the call.
    m_SavedStart = mng.wizUNITtoLP(static_cast<float>(sHigh / Scale(mng)));
    RefreshPreview();
}

// Switches the title and the start with the header. Going off remembers the start in form units
// before the field is set to 0; going on restores it. The order matters both ways, since the field
// and m_SavedStart are overwritten in between.
void CPpgWiz4Lab::OnHeader() {
    const bool on = IsDlgButtonChecked(IDC_WIZ_HEADER) == BST_CHECKED;
    Enable({GetDlgItem(IDC_WIZ_TITLE_LABEL), GetDlgItem(IDC_WIZ_TITLE), &m_StartEdit, &m_StartSpin}, on);
    if (on) {
        // The start comes back as it was when the header went off.
        const int saved = m_SavedStart;
        // Needed because an earlier run with the header off may have left the start's range at 0
        // to 0.
        ComputeRanges();
        m_SavedStart = saved;
        m_StartEdit.SetWindowText(m_pMng->SetDtoU(saved));
    } else {
        m_SavedStart = m_pMng->SetUtoD(Text(m_StartEdit));
        m_StartEdit.SetWindowText(ScaledString(*m_pMng, 0));
    }
    RefreshPreview();
}

void CPpgWiz4Lab::OnRefresh() { RefreshPreview(); }

void CPpgWiz4Lab::OnDeltaposCount(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // The spin changes its edit after this notification returns. Posting delays the work until the
    // new count can be read.
    PostMessage(kCountMoved, 0, 0);
}

// A new count means a new share of the form, so ranges, sizes, total and preview follow it.
LRESULT CPpgWiz4Lab::OnCountMoved(WPARAM, LPARAM) {
    ComputeRanges();
    return 0;
}

// The new count resets the height, and the result goes to the shared state at once instead of
// waiting for Next.
void CPpgWiz4Lab::OnKillfocusDown() {
    ComputeRanges();
    m_pMng->m_LabHeight = m_pMng->SetUtoD(Text(m_HeightEdit));
}

// The same for the columns, with the width they reset.
void CPpgWiz4Lab::OnKillfocusAcross() {
    ComputeRanges();
    m_pMng->m_LabWidth = m_pMng->SetUtoD(Text(m_WidthEdit));
}

namespace {

// A typed size outside its spin's range becomes the nearest bound.
void SnapIntoRange(CMngWizItem& mng, CNumberEdit& edit, CWizSpinCtrl& spin) {
    int low = 0;
    int high = 0;
    spin.GetRange(low, high);
    // The typed number is brought to the spin's scaled steps: at a scale of 100, a text of 2.5 is
    // compared as 250. A value within the range leaves the text as it was typed.
    const double value = atof(Text(edit)) * Scale(mng);
    if (value < low) spin.SetValue(low);
    if (value > high) spin.SetValue(high);
}

}  // namespace

void CPpgWiz4Lab::OnKillfocusHeight() { SnapIntoRange(*m_pMng, m_HeightEdit, m_HeightSpin); }
void CPpgWiz4Lab::OnKillfocusWidth() { SnapIntoRange(*m_pMng, m_WidthEdit, m_WidthSpin); }

// Reports the first field that fails, in the order down, across, start, height, width. The counts
// come first because the ranges of the sizes were derived from them.
bool CPpgWiz4Lab::Validate() {
    CMngWizItem& mng = *m_pMng;
    const int down = EditInt(this, IDC_WIZ_LAB_DOWN);
    if (down < 1 || down > 16) {
        Refuse(this, 470, 0, IDC_WIZ_LAB_DOWN);
        return false;
    }
    const int across = EditInt(this, IDC_WIZ_LAB_ACROSS);
    if (across < 1 || across > 4) {
        Refuse(this, 469, 0, IDC_WIZ_LAB_ACROSS);
        return false;
    }
    int low = 0;
    int high = 0;
    // The start is tested only while its field is enabled, that is, with a header.
    if (m_StartEdit.IsWindowEnabled()) {
        m_StartSpin.GetRange(low, high);
        const int start = ScaledText(mng, Text(m_StartEdit));
        if (start > high || (start < low && low != high)) {
            // A start that is too low and one that is too high have messages of their own; the
            // height below does the same.
            Refuse(this, start > high ? 492 : 494, mng.m_nUnit, IDC_WIZ_BODY_START);
            return false;
        }
    }
    // Sizes are compared as scaled whole steps: the text of a default bound
    // read back in floating point may lie a hair beyond that bound.
    m_HeightSpin.GetRange(low, high);
    const int height = ScaledText(mng, Text(m_HeightEdit));
    if (height < low || height > high) {
        Refuse(this, height < low ? 495 : 493, mng.m_nUnit, IDC_WIZ_LAB_HEIGHT);
        return false;
    }
    m_WidthSpin.GetRange(low, high);
    const int width = ScaledText(mng, Text(m_WidthEdit));
    if (width < low || width > high) {
        Refuse(this, 471, mng.m_nUnit, IDC_WIZ_LAB_WIDTH);
        return false;
    }
    return true;
}

// Stores the page once it is valid, and returns -1 to stay here otherwise. Across goes to the H
// count and down to the V count. Lengths are converted from the user's unit to form units by
// SetUtoD.
LRESULT CPpgWiz4Lab::OnWizardNext() {
    if (!Validate()) return -1;
    CMngWizItem& mng = *m_pMng;
    GetDlgItemText(IDC_WIZ_TITLE, mng.m_Title);
    // Parts 0 and 2 are the header and tail rows of the group list, which this form type shares
    // with the slip.
    SetPart(mng, 0, IsDlgButtonChecked(IDC_WIZ_HEADER) == BST_CHECKED);
    SetPart(mng, 2, IsDlgButtonChecked(IDC_WIZ_TAIL) == BST_CHECKED);
    mng.m_LabDirection = static_cast<int>(SendDlgItemMessage(IDC_WIZ_DIRECTION, CB_GETCURSEL, 0, 0));
    mng.m_LabCountH = EditInt(this, IDC_WIZ_LAB_ACROSS);
    mng.m_LabCountV = EditInt(this, IDC_WIZ_LAB_DOWN);
    mng.m_LabWidth = mng.SetUtoD(Text(m_WidthEdit));
    mng.m_LabHeight = mng.SetUtoD(Text(m_HeightEdit));
    mng.m_BodyStart = mng.SetUtoD(Text(m_StartEdit));
    return Jump(mng.m_pPgWiz51A);
}

// Leaving backwards needs valid entries as well, but does not store them.
LRESULT CPpgWiz4Lab::OnWizardBack() { return Validate() ? Jump(m_pMng->m_pPgWiz3) : -1; }

// --- tack seal page 1 ------------------------------------------------------------------------------------

CPpgWiz4Tac::CPpgWiz4Tac() : CWizPage(IDD_WIZ_TACK1) {}

void CPpgWiz4Tac::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WIZ_TACK_ACROSS, m_nAcross);
    DDX_Text(pDX, IDC_WIZ_TACK_DOWN, m_nDown);
}

BOOL CPpgWiz4Tac::OnInitDialog() {
    CWizPage::OnInitDialog();
    m_DownEdit.SubclassDlgItem(IDC_WIZ_TACK_DOWN, this);
    m_AcrossEdit.SubclassDlgItem(IDC_WIZ_TACK_ACROSS, this);
    m_DownSpin.SubclassDlgItem(IDC_WIZ_TACK_DOWN_SPIN, this);
    m_AcrossSpin.SubclassDlgItem(IDC_WIZ_TACK_ACROSS_SPIN, this);
    m_DownSpin.SetBuddy(&m_DownEdit);
    m_AcrossSpin.SetBuddy(&m_AcrossEdit);
    // Both counts run from 1 to 16, the same limits that Validate repeats for numbers typed by
    // hand.
    for (CSpinButtonCtrl* spin : {&m_DownSpin, &m_AcrossSpin}) {
        spin->SetRange32(1, 16);
        spin->SetPos32(1);
    }
    m_DownEdit.SetLimitText(2);
    m_AcrossEdit.SetLimitText(2);
    return TRUE;
}

BOOL CPpgWiz4Tac::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    // Loaded before the base call, whose data exchange shows the members in the edits. The second
    // page may have lowered the counts in the shared state, and this brings them back here.
    m_nAcross = m_pMng->m_TacAcross;
    m_nDown = m_pMng->m_TacDown;
    m_AcrossSpin.SetPos32(m_nAcross);
    m_DownSpin.SetPos32(m_nDown);
    return CWizPage::OnSetActive();
}

// Reads the edits directly, ahead of the data exchange in OnWizardNext, so that a count out of
// range is met by the wizard's own message.
bool CPpgWiz4Tac::Validate() {
    const int down = EditInt(this, IDC_WIZ_TACK_DOWN);
    if (down < 1 || down > 16) {
        Refuse(this, 476, 0, IDC_WIZ_TACK_DOWN);
        return false;
    }
    const int across = EditInt(this, IDC_WIZ_TACK_ACROSS);
    if (across < 1 || across > 16) {
        Refuse(this, 477, 0, IDC_WIZ_TACK_ACROSS);
        return false;
    }
    return true;
}

LRESULT CPpgWiz4Tac::OnWizardNext() {
    if (!Validate() || !UpdateData(TRUE)) return -1;
    CMngWizItem& mng = *m_pMng;
    // The flag goes up for a real change alone; raising it without one would make the second page
    // throw away the sizes typed there.
    if (m_nAcross != mng.m_TacAcross || m_nDown != mng.m_TacDown) {
        mng.m_TacAcross = m_nAcross;
        mng.m_TacDown = m_nDown;
        mng.m_TacChanged = 1;
    }
    return CWizPage::OnWizardNext();
}

LRESULT CPpgWiz4Tac::OnWizardBack() { return Validate() ? Jump(m_pMng->m_pPgWiz3) : -1; }

// --- tack seal page 2 ------------------------------------------------------------------------------------

CPpgWiz4Tac2::CPpgWiz4Tac2() : CWizPage(IDD_WIZ_TACK2) {}

BOOL CPpgWiz4Tac2::OnInitDialog() {
    CWizPage::OnInitDialog();
    CMngWizItem& mng = *m_pMng;
    const struct {
        CNumberEdit& edit;
        CWizSpinCtrl& spin;
        int editId;
        int spinId;
    } fields[] = {{m_TopEdit, m_TopSpin, IDC_WIZ_TACK_TOP, IDC_WIZ_TACK_TOP_SPIN},
                  {m_LeftEdit, m_LeftSpin, IDC_WIZ_TACK_LEFT, IDC_WIZ_TACK_LEFT_SPIN},
                  {m_WidthEdit, m_WidthSpin, IDC_WIZ_TACK_WIDTH, IDC_WIZ_TACK_WIDTH_SPIN},
                  {m_HeightEdit, m_HeightSpin, IDC_WIZ_TACK_HEIGHT, IDC_WIZ_TACK_HEIGHT_SPIN},
                  {m_SpaceXEdit, m_SpaceXSpin, IDC_WIZ_TACK_SPACE_X, IDC_WIZ_TACK_SPACE_X_SPIN},
                  {m_SpaceYEdit, m_SpaceYSpin, IDC_WIZ_TACK_SPACE_Y, IDC_WIZ_TACK_SPACE_Y_SPIN}};
    for (const auto& f : fields) {
        f.edit.SubclassDlgItem(f.editId, this);
        f.spin.SubclassDlgItem(f.spinId, this);
        f.edit.SetLimitText(8);
        f.edit.AddUnit(mng.GetUnitStr());
    }
    // The margins depend on neither count, so they get their range once here. The other four
    // fields wait for ComputeDefaults.
    for (CWizSpinCtrl* spin : {&m_TopSpin, &m_LeftSpin}) {
        spin->SetDec(mng.GetUnitDec());
        spin->SetRange(0, Truncated(mng, kLongest));
    }
    m_TopEdit.SetWindowText(mng.SetDtoU(GetMargin(1)));
    m_LeftEdit.SetWindowText(mng.SetDtoU(GetMargin(0)));
    return TRUE;
}

BOOL CPpgWiz4Tac2::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    // Sizes and spacing are derived from the counts and the form, so a change in either makes them
    // stale. Otherwise the user's entries are kept.
    if (m_pMng->m_TacChanged || m_pMng->m_FormSize != m_DefaultsFor) {
        ComputeDefaults();
        m_pMng->m_TacChanged = 0;
        m_DefaultsFor = m_pMng->m_FormSize;
    }
    return CWizPage::OnSetActive();
}

// Fills in the counts shown, then sets ranges and defaults for seal size and spacing. The margins
// are left alone. It runs when the page opens after a change, and again from Fits when the counts
// have been cut.
void CPpgWiz4Tac2::ComputeDefaults() {
    CMngWizItem& mng = *m_pMng;
    // The counts divide the form: a count below one (the state is public) counts as one.
    const int across = std::max(1, mng.m_TacAcross);
    const int down = std::max(1, mng.m_TacDown);
    const CString format = WizString(IDS_WIZ_SEAL_COUNT);
    CString text;
    text.Format(format, mng.m_TacDown);
    SetDlgItemText(IDC_WIZ_TACK_DOWN_SHOWN, text);
    text.Format(format, mng.m_TacAcross);
    SetDlgItemText(IDC_WIZ_TACK_ACROSS_SHOWN, text);
    for (CNumberEdit* edit : {&m_WidthEdit, &m_HeightEdit, &m_SpaceXEdit, &m_SpaceYEdit})
        edit->AddUnit(mng.GetUnitStr());
    for (CWizSpinCtrl* spin : {&m_WidthSpin, &m_HeightSpin, &m_SpaceXSpin, &m_SpaceYSpin})
        spin->SetDec(mng.GetUnitDec());
    const int width = static_cast<int>(mng.m_FormSize.cx);
    const int height = static_cast<int>(mng.m_FormSize.cy);
    const struct {
        CNumberEdit& edit;
        CWizSpinCtrl& spin;
        int least;
        int share;
    } sizes[] = {{m_WidthEdit, m_WidthSpin, 360, width / across},
                 {m_HeightEdit, m_HeightSpin, 240, height / down}};
    // The largest seal is its share of the form: 5760 wide with 4 across gives 1440. Where the
    // share is not above the least size, as with 4800/16 = 300 against 360, the range starts and
    // ends from 360 and the field is disabled.
    for (const auto& s : sizes) {
        const int room = s.share > s.least ? s.share : s.least;
        const int lower = Truncated(mng, s.least);
        const int upper = Rounded(mng, room);
        s.spin.SetRange(lower, upper);
        s.edit.SetWindowText(ScaledString(mng, BelowTop(lower, upper)));
        Enable({&s.edit, &s.spin}, s.share > s.least);
    }
    // Spacing starts at 0 and may grow to a full share of the form. Size and spacing can each be
    // in range and still be too much together, which is what Fits looks at.
    m_SpaceXSpin.SetRange(0, Rounded(mng, width / across));
    m_SpaceYSpin.SetRange(0, Rounded(mng, height / down));
    m_SpaceXEdit.SetWindowText(ScaledString(mng, 0));
    m_SpaceYEdit.SetWindowText(ScaledString(mng, 0));
}

bool CPpgWiz4Tac2::Validate() {
    CMngWizItem& mng = *m_pMng;
    for (const auto& [edit, id] :
         {std::pair{&m_TopEdit, IDC_WIZ_TACK_TOP}, std::pair{&m_LeftEdit, IDC_WIZ_TACK_LEFT}}) {
        const CString text = Text(*edit);
        const int value = mng.SetUtoD(text);
        // Margins are compared in form units, not in scaled steps as the fields below. An empty
        // field is refused outright, so that it is not taken for a margin of 0.
        if (text.IsEmpty() || value < 0 || value > kLongest) {
            Refuse(this, 4505, mng.m_nUnit, id);
            return false;
        }
    }
    const struct {
        CNumberEdit& edit;
        CWizSpinCtrl& spin;
        UINT message;
        int argument;
        int id;
    } fields[] = {{m_HeightEdit, m_HeightSpin, 479, mng.m_nUnit, IDC_WIZ_TACK_HEIGHT},
                  {m_WidthEdit, m_WidthSpin, 478, mng.m_nUnit, IDC_WIZ_TACK_WIDTH},
                  {m_SpaceYEdit, m_SpaceYSpin, 481, 0, IDC_WIZ_TACK_SPACE_Y},
                  {m_SpaceXEdit, m_SpaceXSpin, 480, mng.m_nUnit, IDC_WIZ_TACK_SPACE_X}};
    // The bounds are those ComputeDefaults gave the spins, so the test follows the current counts
    // and form size.
    for (const auto& f : fields) {
        int low = 0;
        int high = 0;
        f.spin.GetRange(low, high);
        const int value = ScaledText(mng, Text(f.edit));
        if (value < low || value > high) {
            Refuse(this, f.message, f.argument, f.id);
            return false;
        }
    }
    return true;
}

// Tells whether the seals and the gaps between them fit the form in both directions. If they do
// not, the user is asked whether the counts may be cut; either answer returns false and keeps the
// wizard on this page.
bool CPpgWiz4Tac2::Fits() {
    CMngWizItem& mng = *m_pMng;
    const int width = static_cast<int>(mng.m_FormSize.cx);
    const int height = static_cast<int>(mng.m_FormSize.cy);
    const int sealW = mng.SetUtoD(Text(m_WidthEdit));
    const int sealH = mng.SetUtoD(Text(m_HeightEdit));
    const int spaceX = mng.SetUtoD(Text(m_SpaceXEdit));
    const int spaceY = mng.SetUtoD(Text(m_SpaceYEdit));
    // A row of n seals has n-1 gaps; adding one spacing to the form's side allows a plain product
    // on the other. One unit is allowed as tolerance. Four seals of 1380 with gaps of 80 on a
    // width of 5760 give 5841 against 1460*4 = 5840 and fit; gaps of 81 give 5842 against 5844 and
    // do not.
    if (width + spaceX + 1 >= (sealW + spaceX) * mng.m_TacAcross &&
        height + spaceY + 1 >= (sealH + spaceY) * mng.m_TacDown)
        return true;
    if (frMessageBox(460, 0) == IDOK) {
        // Seals at least half an inch wide and a third of an inch high.
        mng.m_TacAcross = std::min(mng.m_TacAcross, std::max(1, width / 360));
        // Counts are lowered but never raised, and stay at 1 or more: by the same rule, a width of
        // 1000 allows 1000/360 = 2 across, so 4 becomes 2 and 1 stays 1.
        mng.m_TacDown = std::min(mng.m_TacDown, std::max(1, height / 240));
        // The old sizes belonged to the old counts. New defaults are shown, and the user presses
        // Next again to accept them.
        ComputeDefaults();
    }
    return false;
}

LRESULT CPpgWiz4Tac2::OnWizardNext() {
    // Validate comes first, so Fits multiplies values already known to lie within their ranges.
    if (!Validate() || !Fits()) return -1;
    CMngWizItem& mng = *m_pMng;
    // The margin is kept as a point, with the left margin as x and the top margin as y.
    mng.m_TacMargin = CPoint(mng.SetUtoD(Text(m_LeftEdit)), mng.SetUtoD(Text(m_TopEdit)));
    mng.m_TacWidth = mng.SetUtoD(Text(m_WidthEdit));
    mng.m_TacHeight = mng.SetUtoD(Text(m_HeightEdit));
    mng.m_TacSpaceX = mng.SetUtoD(Text(m_SpaceXEdit));
    mng.m_TacSpaceY = mng.SetUtoD(Text(m_SpaceYEdit));
    return Jump(mng.m_pPgWiz51A);
}

// Returns to the page of the counts without storing sizes; the controls keep what was typed unless
// the counts or the form then change.
LRESULT CPpgWiz4Tac2::OnWizardBack() { return Validate() ? CWizPage::OnWizardBack() : -1; }
