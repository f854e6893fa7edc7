// The summary-table pages: which of the thirteen parts are used, the titles,
// the report header's print range and the columns of the class interface.
#include <algorithm>

#include "wizpages.h"
#include "wizres.h"
#include "wizscale.h"

// Three wizard pages gather the make-up of a summary table and write it to the wizard state that
// m_pMng points to. Each page redraws a small preview from its controls, checks the input before a
// move, and stores its values when Next is pressed. The first page also stores its preview codes
// in m_MltCodes, which the second page reads, so it has to be passed first. The second page goes
// on to the third if m_bClassIF is set and otherwise jumps straight to m_pPgWiz51A, where the
// third page leads as well.
IMPLEMENT_DYNAMIC(CPpgWiz4Mlt, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz4Mlt2, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz4Mlt3, CWizPage)

using namespace qivwizard;

namespace {

// Private messages that a page posts to itself from its spin handlers. The dialog manager uses
// WM_USER to WM_USER + 2 for its own messages, so new values must stay above those.
constexpr UINT kCountMoved = WM_USER + 4;
constexpr UINT kColumnMoved = WM_USER + 5;

// The summary groups in list order.
constexpr int kReportHead = 0;
// These are positions in the group list. Control headers take 2 to 5 and control footers 7 to 10;
// position 6 is set by none of these pages. The report footer has no constant: the second page
// finds it as the last group.
constexpr int kPageHead = 1;
constexpr int kFirstCtrlHead = 2;
constexpr int kFirstCtrlFoot = 7;
constexpr int kPageFoot = 11;

bool Checked(CWnd* page, int id) { return page->IsDlgButtonChecked(id) == BST_CHECKED; }

// Ids without a control on the page are skipped, so one list can serve pages with different
// templates.
void EnableIds(CWnd* page, std::initializer_list<int> ids, bool on) {
    for (int id : ids)
        if (CWnd* control = page->GetDlgItem(id)) control->EnableWindow(on);
}

}  // namespace

// --- page 1 ---------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz4Mlt, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_PAGEHEAD, OnPageHead)
    ON_BN_CLICKED(IDC_WIZ_PAGEFOOT, OnRefresh)
    ON_EN_SETFOCUS(IDC_WIZ_TITLE, OnRefresh)
    ON_EN_KILLFOCUS(IDC_WIZ_TITLE, OnRefresh)
    ON_EN_KILLFOCUS(IDC_WIZ_CTRLHEADS, OnRefresh)
    ON_EN_KILLFOCUS(IDC_WIZ_CTRLFEET, OnRefresh)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_CTRLHEADS_SPIN, OnDeltaposCount)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_CTRLFEET_SPIN, OnDeltaposCount)
    ON_MESSAGE(kCountMoved, OnCountMoved)
END_MESSAGE_MAP()

CPpgWiz4Mlt::CPpgWiz4Mlt() : CWizPage(IDD_WIZ_SUMMARY1) {}

void CPpgWiz4Mlt::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    // MFC runs this exchange from the base OnInitDialog, so m_Preview can be used only after that
    // call.
    DDX_Control(pDX, IDC_WIZ_SUMMARY_PREVIEW, m_Preview);
}

BOOL CPpgWiz4Mlt::OnInitDialog() {
    CWizPage::OnInitDialog();
    SendDlgItemMessage(IDC_WIZ_TITLE, EM_LIMITTEXT, 40, 0);
    CheckDlgButton(IDC_WIZ_PAGEHEAD, BST_CHECKED);
    CheckDlgButton(IDC_WIZ_PAGEFOOT, BST_CHECKED);
    // The table holds references, so the loop below subclasses and sets up the member controls
    // themselves, not copies.
    const struct {
        CNumEditInt& edit;
        CSpinButtonCtrl& spin;
        int editId;
        int spinId;
    } counts[] = {{m_HeadsEdit, m_HeadsSpin, IDC_WIZ_CTRLHEADS, IDC_WIZ_CTRLHEADS_SPIN},
                  {m_FeetEdit, m_FeetSpin, IDC_WIZ_CTRLFEET, IDC_WIZ_CTRLFEET_SPIN}};
    for (const auto& c : counts) {
        c.edit.SubclassDlgItem(c.editId, this);
        c.spin.SubclassDlgItem(c.spinId, this);
        c.spin.SetBuddy(&c.edit);
        c.spin.SetRange32(0, 4);
        c.spin.SetPos32(1);
        // The text is written explicitly, so it does not depend on the spin control updating its
        // buddy.
        c.edit.SetWindowText("1");
        // One digit is enough for 0 to 4, but 5 to 9 can still be typed; Validate refuses those.
        c.edit.SetLimitText(1);
    }
    RefreshPreview();
    return TRUE;
}

BOOL CPpgWiz4Mlt::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    if (m_pMng->m_GroupList.GetCount() >= 5) RefreshPreview();
    return CWizPage::OnSetActive();
}

void CPpgWiz4Mlt::RefreshPreview() {
    // The preview draws at most two control headers and two footers, so larger counts are clamped
    // here only. Save reads the counts again, unclamped, for the parts themselves.
    const int heads = Clamp(EditInt(this, IDC_WIZ_CTRLHEADS), 0, 2);
    const int feet = Clamp(EditInt(this, IDC_WIZ_CTRLFEET), 0, 2);
    const bool typing = HasFocus(this, IDC_WIZ_TITLE);
    int head = 0;
    // Code 0 means no page header. With at least one control header the code is 1, without one it
    // is 3; one is added while the title has the focus. No control headers and the cursor in the
    // title give 4.
    if (Checked(this, IDC_WIZ_PAGEHEAD)) head = heads >= 1 ? (typing ? 2 : 1) : (typing ? 4 : 3);
    // The middle code packs both counts, headers times 16 plus footers. Three headers and one
    // footer are clamped to 2 and 1 and give 33. The second page relies on this: a value of 16 or
    // more means there is a control header.
    m_Preview.SetCodes(head, heads * 16 + feet, Checked(this, IDC_WIZ_PAGEFOOT) ? 1 : 0);
}

void CPpgWiz4Mlt::OnPageHead() {
    EnableIds(this, {IDC_WIZ_TITLE_LABEL, IDC_WIZ_TITLE}, Checked(this, IDC_WIZ_PAGEHEAD));
    RefreshPreview();
}

void CPpgWiz4Mlt::OnRefresh() { RefreshPreview(); }

void CPpgWiz4Mlt::OnDeltaposCount(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // UDN_DELTAPOS arrives before the spin control changes its position, so a redraw here would
    // still read the old count. The posted message is handled after the notification has returned
    // and the edit holds the new number.
    PostMessage(kCountMoved, 0, 0);
}

LRESULT CPpgWiz4Mlt::OnCountMoved(WPARAM, LPARAM) {
    RefreshPreview();
    return 0;
}

// Typed counts are not held by the spin range, so both are checked here. The first one out of
// range is reported and ends the check, headers before footers.
bool CPpgWiz4Mlt::Validate() {
    const struct {
        int id;
        UINT message;
    } counts[] = {{IDC_WIZ_CTRLHEADS, 473}, {IDC_WIZ_CTRLFEET, 474}};
    for (const auto& c : counts) {
        const int value = EditInt(this, c.id);
        if (value < 0 || value > 4) {
            Refuse(this, c.message, 0, c.id);
            return false;
        }
    }
    return true;
}

// Expects counts that Validate has passed, since they are used as they are.
void CPpgWiz4Mlt::Save() {
    CMngWizItem& mng = *m_pMng;
    GetDlgItemText(IDC_WIZ_TITLE, mng.m_MltTitle);
    const int heads = EditInt(this, IDC_WIZ_CTRLHEADS);
    const int feet = EditInt(this, IDC_WIZ_CTRLFEET);
    SetPart(mng, kPageHead, Checked(this, IDC_WIZ_PAGEHEAD));
    // n control headers are CH 1 to CH n; n control footers the last n (CF n to CF 1).
    for (int i = 0; i < 4; ++i) SetPart(mng, kFirstCtrlHead + i, i < heads);
    // Footers are switched on from the end of their block. With a count of 2, i = 0 and 1 give 3
    // and 2, which are not below 2, while i = 2 and 3 give 1 and 0, so positions 9 and 10 are
    // enabled.
    for (int i = 0; i < 4; ++i) SetPart(mng, kFirstCtrlFoot + i, 3 - i < feet);
    SetPart(mng, kPageFoot, Checked(this, IDC_WIZ_PAGEFOOT));
    // The codes are recomputed from the controls before they are copied, so m_MltCodes matches the
    // parts just stored.
    RefreshPreview();
    for (int i = 0; i < 3; ++i) mng.m_MltCodes[i] = m_Preview.Code(i);
}

// A result of -1 keeps the wizard on this page; nothing is stored until the input has passed.
LRESULT CPpgWiz4Mlt::OnWizardNext() {
    if (!Validate()) return -1;
    Save();
    return CWizPage::OnWizardNext();
}

// Back checks the input as well but does not store it.
LRESULT CPpgWiz4Mlt::OnWizardBack() { return Validate() ? Jump(m_pMng->m_pPgWiz3) : -1; }

// --- page 2 ---------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz4Mlt2, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_REPORTHEAD, OnReportHead)
    ON_BN_CLICKED(IDC_WIZ_RH_ONEPAGE, OnReportHead)
    ON_BN_CLICKED(IDC_WIZ_RH_RANGE, OnReportHead)
    ON_BN_CLICKED(IDC_WIZ_REPORTFOOT, OnReportFoot)
    ON_BN_CLICKED(IDC_WIZ_RF_ONEPAGE, OnReportFoot)
    ON_BN_CLICKED(IDC_WIZ_RF_RANGE, OnReportFoot)
    ON_EN_SETFOCUS(IDC_WIZ_TITLE, OnRefresh)
    ON_EN_KILLFOCUS(IDC_WIZ_TITLE, OnRefresh)
END_MESSAGE_MAP()

CPpgWiz4Mlt2::CPpgWiz4Mlt2() : CWizPage(IDD_WIZ_SUMMARY2) {}

void CPpgWiz4Mlt2::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_SUMMARY_PREVIEW, m_Preview);
    // DDX_Radio turns each button group into an index: 0 for one page, 1 for a range, -1 if no
    // button is checked. The footer starts with none checked. The members follow the buttons only
    // after UpdateData(TRUE).
    DDX_Radio(pDX, IDC_WIZ_RH_ONEPAGE, m_nRHMode);
    DDX_Radio(pDX, IDC_WIZ_RF_ONEPAGE, m_nRFMode);
}

BOOL CPpgWiz4Mlt2::OnInitDialog() {
    CWizPage::OnInitDialog();
    CMngWizItem& mng = *m_pMng;
    SendDlgItemMessage(IDC_WIZ_TITLE, EM_LIMITTEXT, 40, 0);
    CheckDlgButton(IDC_WIZ_REPORTHEAD, BST_CHECKED);
    CheckDlgButton(IDC_WIZ_RH_ONEPAGE, BST_CHECKED);
    m_RHEdit.SubclassDlgItem(IDC_WIZ_RH_HEIGHT, this);
    m_RFEdit.SubclassDlgItem(IDC_WIZ_RF_HEIGHT, this);
    m_RHSpin.SubclassDlgItem(IDC_WIZ_RH_HEIGHT_SPIN, this);
    m_RFSpin.SubclassDlgItem(IDC_WIZ_RF_HEIGHT_SPIN, this);
    m_RHEdit.SetLimitText(8);
    for (CNumberEdit* edit : {&m_RHEdit, &m_RFEdit}) edit->AddUnit(mng.GetUnitStr());
    for (CWizSpinCtrl* spin : {&m_RHSpin, &m_RFSpin}) spin->SetDec(mng.GetUnitDec());
    CheckDlgButton(IDC_WIZ_REPORTFOOT, BST_UNCHECKED);
    CheckDlgButton(IDC_WIZ_RF_ONEPAGE, BST_UNCHECKED);
    // The spin controls must be subclassed and have their decimals set before their ranges are
    // computed.
    ComputeRanges();
    EnableHeader();
    EnableFooter();
    return TRUE;
}

void CPpgWiz4Mlt2::ComputeRanges() {
    CMngWizItem& mng = *m_pMng;
    // Never under one inch, though the unit's step may fall short of it.
    int lower = Truncated(mng, 720);
    // The lower limit is converted back to logical units to see whether truncation took it under
    // 720. If a step were one millimetre, 25 steps would come to about 709, so the limit would
    // become 26.
    if (mng.wizUNITtoLP(static_cast<float>(lower / Scale(mng))) < 720) ++lower;
    // Half the form height is the same upper limit that Validate applies to typed text.
    const int upper = Truncated(mng, static_cast<int>(mng.m_FormSize.cy / 2));
    m_RHSpin.SetRange(lower, upper);
    m_RFSpin.SetRange(lower, upper);
}

BOOL CPpgWiz4Mlt2::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    CMngWizItem& mng = *m_pMng;
    const int height = static_cast<int>(mng.m_FormSize.cy);
    // The heights are proposed anew only if the form height differs from the one they were made
    // for, so the user's entries survive a plain return to the page.
    if (height != m_nHeightFor) {
        // A fifth of the form, but never under 720: a height of 7200 gives 1440, while 3000 would
        // give 600 and is raised to 720.
        const CString fifth = mng.SetDtoU(std::max(720, height / 5));
        m_RHEdit.SetWindowText(fifth);
        m_RFEdit.SetWindowText(fifth);
        m_nHeightFor = height;
        ComputeRanges();
    }
    // Until Next has stored a report title, each activation proposes the page title from the first
    // page. A stored title is left alone.
    if (mng.m_Title.IsEmpty()) SetDlgItemText(IDC_WIZ_TITLE, mng.m_MltTitle);
    RefreshPreview();
    return CWizPage::OnSetActive();
}

void CPpgWiz4Mlt2::EnableHeader() {
    const bool on = Checked(this, IDC_WIZ_REPORTHEAD);
    EnableIds(this, {IDC_WIZ_TITLE_LABEL, IDC_WIZ_TITLE, IDC_WIZ_RH_ONEPAGE, IDC_WIZ_RH_RANGE}, on);
    // The height can be edited only if the header is on and its range button is chosen.
    EnableIds(this, {IDC_WIZ_RH_HEIGHT, IDC_WIZ_RH_HEIGHT_SPIN}, on && Checked(this, IDC_WIZ_RH_RANGE));
}

// The footer's controls are hidden: its enabling only follows its own buttons.
void CPpgWiz4Mlt2::EnableFooter() {
    const bool on = Checked(this, IDC_WIZ_REPORTFOOT);
    EnableIds(this, {IDC_WIZ_RF_ONEPAGE, IDC_WIZ_RF_RANGE}, on);
    EnableIds(this, {IDC_WIZ_RF_HEIGHT, IDC_WIZ_RF_HEIGHT_SPIN}, on && Checked(this, IDC_WIZ_RF_RANGE));
}

void CPpgWiz4Mlt2::OnReportHead() {
    EnableHeader();
    RefreshPreview();
}

// No footer state goes into the preview codes, so there is nothing to redraw.
void CPpgWiz4Mlt2::OnReportFoot() { EnableFooter(); }
void CPpgWiz4Mlt2::OnRefresh() { RefreshPreview(); }

void CPpgWiz4Mlt2::RefreshPreview() {
    const int* codes = m_pMng->m_MltCodes;
    const bool typing = HasFocus(this, IDC_WIZ_TITLE);
    int report = 0;
    if (Checked(this, IDC_WIZ_REPORTHEAD)) {
        // One page gives 16. A range gives 32 if the first page chose control headers and 34 if
        // not. One is added while the title has the focus, so a range without control headers
        // gives 35 during typing.
        if (Checked(this, IDC_WIZ_RH_RANGE))
            report = (codes[1] >= 16 ? 32 : 34) + (typing ? 1 : 0);
        else
            report = typing ? 17 : 16;
    }
    // The report header's code comes first, followed by the three codes of the first page in their
    // stored order.
    m_Preview.SetCodes(report, codes[0], codes[1], codes[2]);
}

bool CPpgWiz4Mlt2::Validate() {
    CMngWizItem& mng = *m_pMng;
    const struct {
        int check;
        int range;
        CNumberEdit& edit;
        UINT message;
        int id;
    } parts[] = {{IDC_WIZ_REPORTHEAD, IDC_WIZ_RH_RANGE, m_RHEdit, 475, IDC_WIZ_RH_HEIGHT},
                 {IDC_WIZ_REPORTFOOT, IDC_WIZ_RF_RANGE, m_RFEdit, 483, IDC_WIZ_RF_HEIGHT}};
    for (const auto& p : parts) {
        // A height counts only if its part is on and set to a range; otherwise whatever stands in
        // the field does not block the move.
        if (!Checked(this, p.check) || !Checked(this, p.range)) continue;
        CString text;
        p.edit.GetWindowText(text);
        const int value = mng.SetUtoD(text);
        // The comparison is made in logical units after conversion, because typed text bypasses
        // the spin limits.
        if (value < 720 || value > mng.m_FormSize.cy / 2) {
            Refuse(this, p.message, mng.m_nUnit, p.id);
            return false;
        }
    }
    return true;
}

LRESULT CPpgWiz4Mlt2::OnWizardNext() {
    // UpdateData must run before the modes are stored, as it brings m_nRHMode and m_nRFMode up to
    // date with the radio buttons.
    if (!Validate() || !UpdateData(TRUE)) return -1;
    CMngWizItem& mng = *m_pMng;
    GetDlgItemText(IDC_WIZ_TITLE, mng.m_Title);
    CString text;
    SetPart(mng, kReportHead, Checked(this, IDC_WIZ_REPORTHEAD));
    mng.m_RHMode = m_nRHMode;
    // The height is stored only for a range; with one page the earlier m_RHRange stays in the
    // state.
    if (m_nRHMode == 1) {
        m_RHEdit.GetWindowText(text);
        mng.m_RHRange = mng.SetUtoD(text);
    }
    // The report footer is addressed as the last group, so the group list must be complete by now.
    // With thirteen parts this is position 12.
    SetPart(mng, static_cast<int>(mng.m_GroupList.GetCount()) - 1, Checked(this, IDC_WIZ_REPORTFOOT));
    mng.m_RFMode = m_nRFMode;
    if (m_nRFMode == 1) {
        m_RFEdit.GetWindowText(text);
        mng.m_RFRange = mng.SetUtoD(text);
    }
    return mng.m_bClassIF ? CWizPage::OnWizardNext() : Jump(mng.m_pPgWiz51A);
}

LRESULT CPpgWiz4Mlt2::OnWizardBack() { return Validate() ? CWizPage::OnWizardBack() : -1; }

// --- page 3 ---------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz4Mlt3, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_MLT_COLUMNS, OnColumns)
    ON_EN_KILLFOCUS(IDC_WIZ_MLT_COLUMN, OnRefresh)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_MLT_COLUMN_SPIN, OnDeltaposColumn)
    ON_MESSAGE(kColumnMoved, OnColumnMoved)
END_MESSAGE_MAP()

CPpgWiz4Mlt3::CPpgWiz4Mlt3() : CWizPage(IDD_WIZ_SUMMARY3) {}

void CPpgWiz4Mlt3::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_TACK_PICTURE, m_Preview);
}

BOOL CPpgWiz4Mlt3::OnInitDialog() {
    CWizPage::OnInitDialog();
    CheckDlgButton(IDC_WIZ_MLT_COLUMNS, BST_UNCHECKED);
    m_ColumnEdit.SubclassDlgItem(IDC_WIZ_MLT_COLUMN, this);
    m_ColumnSpin.SubclassDlgItem(IDC_WIZ_MLT_COLUMN_SPIN, this);
    m_ColumnSpin.SetBuddy(&m_ColumnEdit);
    m_ColumnSpin.SetRange32(2, 10);
    m_ColumnSpin.SetPos32(2);
    m_ColumnEdit.SetWindowText("2");
    // Two digits are needed for the upper limit of 10.
    m_ColumnEdit.SetLimitText(2);
    EnableIds(this, {IDC_WIZ_MLT_COLUMN_LABEL, IDC_WIZ_MLT_COLUMN, IDC_WIZ_MLT_COLUMN_SPIN}, false);
    m_Preview.SetCode(1);
    return TRUE;
}

BOOL CPpgWiz4Mlt3::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPage::OnSetActive();
}

// Counts above three are drawn as three, so 7 columns look like 3 here; the stored count is not
// affected.
void CPpgWiz4Mlt3::RefreshPreview() {
    // The preview draws one, two or three columns.
    m_Preview.SetCode(Checked(this, IDC_WIZ_MLT_COLUMNS) ? Clamp(EditInt(this, IDC_WIZ_MLT_COLUMN), 2, 3)
                                                         : 1);
}

void CPpgWiz4Mlt3::OnColumns() {
    EnableIds(this, {IDC_WIZ_MLT_COLUMN_LABEL, IDC_WIZ_MLT_COLUMN, IDC_WIZ_MLT_COLUMN_SPIN},
              Checked(this, IDC_WIZ_MLT_COLUMNS));
    RefreshPreview();
}

void CPpgWiz4Mlt3::OnRefresh() { RefreshPreview(); }

void CPpgWiz4Mlt3::OnDeltaposColumn(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // Posted for the same reason as on the first page: the edit still shows the old number at this
    // point.
    PostMessage(kColumnMoved, 0, 0);
}

LRESULT CPpgWiz4Mlt3::OnColumnMoved(WPARAM, LPARAM) {
    RefreshPreview();
    return 0;
}

bool CPpgWiz4Mlt3::Validate() {
    // With the box off the number is not used, so a bad one left in the field does not hold the
    // user here.
    if (!Checked(this, IDC_WIZ_MLT_COLUMNS)) return true;
    const int columns = EditInt(this, IDC_WIZ_MLT_COLUMN);
    if (columns >= 2 && columns <= 10) return true;
    Refuse(this, 496, 0, IDC_WIZ_MLT_COLUMN);
    return false;
}

LRESULT CPpgWiz4Mlt3::OnWizardNext() {
    if (!Validate()) return -1;
    CMngWizItem& mng = *m_pMng;
    // Cleared first, so that turning the box off undoes an earlier choice. m_MltColumns then keeps
    // its old value and means something only while m_MltMulti is 1.
    mng.m_MltMulti = 0;
    if (Checked(this, IDC_WIZ_MLT_COLUMNS)) {
        mng.m_MltMulti = 1;
        mng.m_MltColumns = Clamp(EditInt(this, IDC_WIZ_MLT_COLUMN), 2, 10);
    }
    return Jump(mng.m_pPgWiz51A);
}

LRESULT CPpgWiz4Mlt3::OnWizardBack() { return Validate() ? CWizPage::OnWizardBack() : -1; }
