// The card page and the two slip pages: the form title, the slip's header
// and tail parts, the body's repetition and columns, and where the body
// starts and how high its lines are.
#include <algorithm>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "plat/resource.h"
#include "wizpages.h"
#include "wizres.h"
#include "wizscale.h"

// Collects the title of a card and the whole layout of a slip, and writes them to the wizard state
// shared through m_pMng. The card page only takes a title and goes on to the common page. The
// first slip page reads header, tail and repetition from its controls, mirrors them in a small
// preview and stores them on Next, raising m_DenChanged when something differs. The second slip
// page answers that flag, or a new form size, by working out fresh ranges and defaults for the
// body's start and line height, then clears it.
IMPLEMENT_DYNAMIC(CPpgWiz4Crd, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz4Den, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz4Den2, CWizPage)

using namespace qivwizard;

namespace {

constexpr UINT kSpinMoved = WM_USER + 2;
constexpr int kTitleBytes = 40;

// Holds a count to what the preview is given: 16 body lines are passed as 3, and 0 as 1.
int Clamp3(int value) { return Clamp(value, 1, 3); }

}  // namespace

// --- card -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz4Crd, CWizPage)
    ON_EN_SETFOCUS(IDC_WIZ_TITLE, OnSetfocusTitle)
    ON_EN_KILLFOCUS(IDC_WIZ_TITLE, OnKillfocusTitle)
END_MESSAGE_MAP()

CPpgWiz4Crd::CPpgWiz4Crd() : CWizPage(IDD_WIZ_CARD) {}

void CPpgWiz4Crd::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_CARD_PREVIEW, m_Picture);
}

BOOL CPpgWiz4Crd::OnInitDialog() {
    CWizPage::OnInitDialog();
    SendDlgItemMessage(IDC_WIZ_TITLE, EM_LIMITTEXT, kTitleBytes, 0);
    return TRUE;
}

// The control lets go of the old bitmap before it is deleted, so it never holds a dead handle. If
// the new one fails to load, Attach returns FALSE and the picture stays blank.
void CPpgWiz4Crd::ShowPicture(UINT id) {
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    m_Picture.SetBitmap(nullptr);
    m_bmpPicture.DeleteObject();
    if (m_bmpPicture.Attach(::LoadBitmap(module, MAKEINTRESOURCE(id))))
        m_Picture.SetBitmap(static_cast<HBITMAP>(m_bmpPicture));
}

void CPpgWiz4Crd::OnSetfocusTitle() { ShowPicture(IDB_WIZ_CARD_TITLE); }
void CPpgWiz4Crd::OnKillfocusTitle() { ShowPicture(IDB_WIZ_CARD_PLAIN); }

BOOL CPpgWiz4Crd::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPage::OnSetActive();
}

// The title is stored as the page loses activation, which leaves the Next and Back handlers with
// nothing to do but choose the page.
BOOL CPpgWiz4Crd::OnKillActive() {
    GetDlgItemText(IDC_WIZ_TITLE, m_pMng->m_Title);
    return CWizPage::OnKillActive();
}

LRESULT CPpgWiz4Crd::OnWizardNext() { return Jump(m_pMng->m_pPgWiz51A); }
LRESULT CPpgWiz4Crd::OnWizardBack() { return Jump(m_pMng->m_pPgWiz3); }

// --- slip page 1 --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz4Den, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_HEADER, OnHeader)
    ON_BN_CLICKED(IDC_WIZ_TAIL, OnRefresh)
    ON_BN_CLICKED(IDC_WIZ_COLUMNS, OnColumns)
    ON_EN_KILLFOCUS(IDC_WIZ_COLUMN, OnKillfocusCount)
    ON_EN_KILLFOCUS(IDC_WIZ_FOLD, OnKillfocusCount)
    ON_EN_KILLFOCUS(IDC_WIZ_REPEAT, OnRefresh)
    ON_EN_SETFOCUS(IDC_WIZ_TITLE, OnRefresh)
    ON_EN_KILLFOCUS(IDC_WIZ_TITLE, OnRefresh)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_REPEAT_SPIN, OnDeltaposCount)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_COLUMN_SPIN, OnDeltaposCount)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WIZ_FOLD_SPIN, OnDeltaposCount)
    ON_MESSAGE(kSpinMoved, OnSpinMoved)
END_MESSAGE_MAP()

CPpgWiz4Den::CPpgWiz4Den() : CWizPage(IDD_WIZ_SLIP1) {}

void CPpgWiz4Den::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_LAYOUT_PREVIEW, m_Preview);
    DDX_Check(pDX, IDC_WIZ_COLUMNS, m_bColumns);
}

BOOL CPpgWiz4Den::OnInitDialog() {
    CWizPage::OnInitDialog();
    SendDlgItemMessage(IDC_WIZ_TITLE, EM_LIMITTEXT, kTitleBytes, 0);
    CheckDlgButton(IDC_WIZ_HEADER, BST_CHECKED);
    CheckDlgButton(IDC_WIZ_TAIL, BST_CHECKED);
    // The last four numbers of a row are the lowest and highest count, the starting count and the
    // digits the field accepts. Columns start at 2, since one column would be no division at all.
    const struct {
        CNumEditInt& edit;
        CSpinButtonCtrl& spin;
        int editId, spinId, low, high, pos, chars;
    } counts[] = {{m_RepeatEdit, m_RepeatSpin, IDC_WIZ_REPEAT, IDC_WIZ_REPEAT_SPIN, 1, 16, 1, 2},
                  {m_ColumnEdit, m_ColumnSpin, IDC_WIZ_COLUMN, IDC_WIZ_COLUMN_SPIN, 1, 4, 2, 1},
                  {m_FoldEdit, m_FoldSpin, IDC_WIZ_FOLD, IDC_WIZ_FOLD_SPIN, 1, 16, 1, 2}};
    for (const auto& c : counts) {
        c.edit.SubclassDlgItem(c.editId, this);
        c.spin.SubclassDlgItem(c.spinId, this);
        // Both controls must be subclassed by now: the spin needs the window of its buddy edit.
        c.spin.SetBuddy(&c.edit);
        c.spin.SetRange32(c.low, c.high);
        c.spin.SetPos32(c.pos);
        c.edit.SetLimitText(c.chars);
        SetDlgItemInt(c.editId, c.pos);
    }
    // Comes last because it copies counts from one field to another and so needs the starting
    // values in place.
    ColumnsUpdate();
    return TRUE;
}

BOOL CPpgWiz4Den::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    // A slip's list has three groups; with fewer there is no header, body and tail to draw.
    if (m_pMng->m_GroupList.GetCount() >= 3) RefreshPreview();
    return CWizPage::OnSetActive();
}

// Packs the page's state into three codes for the preview, with the column count in the high four
// bits and the part's state in the low four. Two columns, a fold of 5 and the cursor in the title
// give 2*16+2 = 34 for the header, 2*16+3 = 35 for the body and, with a tail, 2*16+1 = 33.
void CPpgWiz4Den::RefreshPreview() {
    const bool header = IsDlgButtonChecked(IDC_WIZ_HEADER) == BST_CHECKED;
    const bool typing = HasFocus(this, IDC_WIZ_TITLE);
    const int headerState = header ? (typing ? 2 : 1) : 0;
    const int tailState = IsDlgButtonChecked(IDC_WIZ_TAIL) == BST_CHECKED ? 1 : 0;
    int columns = 1;
    int body = 0;
    if (IsDlgButtonChecked(IDC_WIZ_COLUMNS) == BST_CHECKED) {
        columns = Clamp3(EditInt(this, IDC_WIZ_COLUMN));
        body = Clamp3(EditInt(this, IDC_WIZ_FOLD));
    } else {
        body = Clamp3(EditInt(this, IDC_WIZ_REPEAT));
    }
    m_Preview.SetCodes(columns * 16 + headerState, columns * 16 + body, columns * 16 + tailState);
}

// Switches between a plain repetition and columns times lines, carrying the line count across.
// With 2 columns chosen, a repeat of 3 becomes a fold of 3 and the repeat field then shows the
// product 6; switching back copies the fold, so the repeat is 3 again. The unused fields are
// disabled, not cleared.
void CPpgWiz4Den::ColumnsUpdate() {
    const bool on = IsDlgButtonChecked(IDC_WIZ_COLUMNS) == BST_CHECKED;
    for (int id : {IDC_WIZ_REPEAT, IDC_WIZ_REPEAT_SPIN})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!on);
    for (int id : {IDC_WIZ_COLUMN_LABEL, IDC_WIZ_COLUMN, IDC_WIZ_COLUMN_SPIN, IDC_WIZ_FOLD_LABEL,
                   IDC_WIZ_FOLD, IDC_WIZ_FOLD_SPIN})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    CString text;
    if (on) {
        // The repeat field now shows a product of up to 4 columns by 16 lines. The range has to
        // grow before BodyCountUpdate sets the position, or the spin could not take a value above
        // 16.
        m_RepeatSpin.SetRange32(1, 64);
        GetDlgItemText(IDC_WIZ_REPEAT, text);
        SetDlgItemText(IDC_WIZ_FOLD, text);
        m_FoldSpin.SetPos32(atoi(text) >= 2 ? atoi(text) : 1);
        BodyCountUpdate();
    } else {
        m_RepeatSpin.SetRange32(1, 16);
        GetDlgItemText(IDC_WIZ_FOLD, text);
        SetDlgItemText(IDC_WIZ_REPEAT, text);
        m_RepeatSpin.SetPos32(atoi(text) >= 2 ? atoi(text) : 1);
    }
    RefreshPreview();
}

void CPpgWiz4Den::BodyCountUpdate() {
    // Without columns the repeat field is the user's own entry and must not be overwritten.
    if (IsDlgButtonChecked(IDC_WIZ_COLUMNS) != BST_CHECKED) return;
    const int repeat = EditInt(this, IDC_WIZ_COLUMN) * EditInt(this, IDC_WIZ_FOLD);
    m_RepeatSpin.SetPos32(repeat);
    SetDlgItemInt(IDC_WIZ_REPEAT, repeat);
}

void CPpgWiz4Den::OnHeader() {
    const BOOL on = IsDlgButtonChecked(IDC_WIZ_HEADER) == BST_CHECKED;
    for (int id : {IDC_WIZ_TITLE_LABEL, IDC_WIZ_TITLE})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    RefreshPreview();
}

void CPpgWiz4Den::OnRefresh() { RefreshPreview(); }
void CPpgWiz4Den::OnColumns() { ColumnsUpdate(); }

// Serves both the column and the fold field: the product is brought up to date first, then the
// picture.
void CPpgWiz4Den::OnKillfocusCount() {
    BodyCountUpdate();
    RefreshPreview();
}

void CPpgWiz4Den::OnDeltaposCount(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // The spin writes its buddy after this answer: the page looks once it has.
    PostMessage(kSpinMoved, 0, 0);
}

LRESULT CPpgWiz4Den::OnSpinMoved(WPARAM, LPARAM) {
    BodyCountUpdate();
    RefreshPreview();
    return 0;
}

// Checks the fields that are in use and stops at the first one out of range. The plain repeat is
// tested against the spin's current range, which ColumnsUpdate set to 1 to 16; with columns, the
// fold and the column count are tested and their product needs no test of its own.
bool CPpgWiz4Den::Validate() {
    if (IsDlgButtonChecked(IDC_WIZ_COLUMNS) != BST_CHECKED) {
        int low = 0;
        int high = 0;
        m_RepeatSpin.GetRange32(low, high);
        const int repeat = EditInt(this, IDC_WIZ_REPEAT);
        if (repeat < low || repeat > high) {
            Refuse(this, 466, 0, IDC_WIZ_REPEAT);
            return false;
        }
    } else {
        const int fold = EditInt(this, IDC_WIZ_FOLD);
        if (fold < 1 || fold > 16) {
            Refuse(this, 468, 0, IDC_WIZ_FOLD);
            return false;
        }
        const int columns = EditInt(this, IDC_WIZ_COLUMN);
        if (columns < 1 || columns > 4) {
            Refuse(this, 467, 0, IDC_WIZ_COLUMN);
            return false;
        }
    }
    // The base class has the last word: if it refuses to give up the page, the wizard stays here.
    return CWizPage::OnKillActive() != FALSE;
}

// Writes the page to the shared state. Columns store both the lines and the total: 3 columns with
// a fold of 5 give multi 1, fold 5 and repeat 15, while a plain repeat of 5 gives multi 0, fold 1
// and repeat 5.
void CPpgWiz4Den::Save() {
    CMngWizItem& mng = *m_pMng;
    GetDlgItemText(IDC_WIZ_TITLE, mng.m_Title);
    const auto part = [&](int index, int check) {
        if (SetPart(mng, index, IsDlgButtonChecked(check) == BST_CHECKED)) mng.m_DenChanged = 1;
    };
    part(0, IDC_WIZ_HEADER);
    int multi = 0;
    int repeat = 0;
    int fold = 1;
    if (IsDlgButtonChecked(IDC_WIZ_COLUMNS) == BST_CHECKED) {
        multi = 1;
        fold = EditInt(this, IDC_WIZ_FOLD);
        repeat = EditInt(this, IDC_WIZ_COLUMN) * fold;
    } else {
        repeat = EditInt(this, IDC_WIZ_REPEAT);
    }
    // Must compare before the three assignments below. The flag is raised but not lowered here, so
    // a change the second page has not yet seen is not lost.
    if (multi != mng.m_DenMulti || repeat != mng.m_DenRepeat || fold != mng.m_DenFold) mng.m_DenChanged = 1;
    mng.m_DenMulti = multi;
    mng.m_DenRepeat = repeat;
    mng.m_DenFold = fold;
    part(2, IDC_WIZ_TAIL);
}

LRESULT CPpgWiz4Den::OnWizardNext() {
    if (!Validate()) return -1;
    // Has to run before the page changes, because the second page tests m_DenChanged as it becomes
    // active.
    Save();
    return CWizPage::OnWizardNext();
}

// Going back asks for valid counts too, but stores nothing.
LRESULT CPpgWiz4Den::OnWizardBack() {
    if (!Validate()) return -1;
    return Jump(m_pMng->m_pPgWiz3);
}

// --- slip page 2 --------------------------------------------------------------------------------------

CPpgWiz4Den2::CPpgWiz4Den2() : CWizPage(IDD_WIZ_SLIP2) {}

BOOL CPpgWiz4Den2::OnInitDialog() {
    CWizPage::OnInitDialog();
    m_StartEdit.SubclassDlgItem(IDC_WIZ_BODY_START, this);
    m_HeightEdit.SubclassDlgItem(IDC_WIZ_BODY_HEIGHT, this);
    m_StartSpin.SubclassDlgItem(IDC_WIZ_BODY_START_SPIN, this);
    m_HeightSpin.SubclassDlgItem(IDC_WIZ_BODY_HEIGHT_SPIN, this);
    for (CNumberEdit* edit : {&m_StartEdit, &m_HeightEdit}) {
        edit->SetLimitText(8);
        edit->AddUnit(m_pMng->GetUnitStr());
    }
    return TRUE;
}

BOOL CPpgWiz4Den2::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    // Without a change in the slip or the form size, the start and height typed earlier survive a
    // trip back and forth through the wizard.
    if (m_pMng->m_DenChanged || m_pMng->m_FormSize != m_DefaultsFor) {
        ComputeDefaults();
        m_pMng->m_DenChanged = 0;
        m_DefaultsFor = m_pMng->m_FormSize;
    }
    return CWizPage::OnSetActive();
}

// Sets range, default and enabled state of both fields. Ranges are whole steps of the user's unit,
// scaled by its decimals, while the form size is in the form's own units; Truncated, Rounded and
// ScaledString stand between the two.
void CPpgWiz4Den2::ComputeDefaults() {
    CMngWizItem& mng = *m_pMng;
    const int decimals = mng.GetUnitDec();
    for (CNumberEdit* edit : {&m_StartEdit, &m_HeightEdit}) edit->AddUnit(mng.GetUnitStr());
    m_StartSpin.SetDec(decimals);
    m_HeightSpin.SetDec(decimals);
    const int height = static_cast<int>(mng.m_FormSize.cy);
    CWizGroup* header = GroupAt(mng, 0);
    if (header != nullptr && header->GetEnable()) {
        const int lower = Truncated(mng, 720);
        const int top = std::max(720, SnapToLine(height / 4));
        const int upper = Rounded(mng, top + 240);
        m_StartSpin.SetRange(lower, upper);
        // Offers one step below the top of the range, or the top itself when the range has no room
        // for that step.
        m_StartEdit.SetWindowText(ScaledString(mng, upper - 1 >= lower ? upper - 1 : upper));
        m_StartEdit.EnableWindow(TRUE);
    } else {
        // A body without a header starts at 0. The empty range also tells Validate to leave this
        // field untested.
        m_StartSpin.SetRange(0, 0);
        m_StartEdit.SetWindowText(ScaledString(mng, 0));
        m_StartEdit.EnableWindow(FALSE);
    }
    // A count of 0 (never stored by page 1, but the state is public) counts as one line.
    int lines = mng.m_DenMulti ? mng.m_DenFold : mng.m_DenRepeat;
    // With columns the lines counted are those of one column, since columns stand side by side: 3
    // columns of 5 need room for 5 lines, not 15.
    if (lines < 1) lines = 1;
    const bool tail = !mng.m_GroupList.IsEmpty() && mng.m_GroupList.GetTail()->GetEnable();
    // The highest line allowed. On a form 7920 high with 5 lines, a tail leaves 7920*7/16/5 = 693,
    // and no tail leaves (5940-240)/5 = 1140. With a tail and 16 lines the share would be 216, so
    // the floor of 240 applies.
    const int room = std::max(240, tail ? (height * 7 / 16) / lines : (height * 3 / 4 - 240) / lines);
    const int lower = Truncated(mng, 240);
    const int upper = Rounded(mng, room);
    m_HeightSpin.SetRange(lower, upper);
    // When both bounds fall on the same step there is nothing to choose, and the field and its
    // spin are disabled.
    m_HeightEdit.EnableWindow(lower != upper);
    m_HeightSpin.EnableWindow(lower != upper);
    m_HeightEdit.SetWindowText(ScaledString(mng, lower));
}

bool CPpgWiz4Den2::Validate() {
    const struct {
        CNumberEdit& edit;
        CWizSpinCtrl& spin;
        UINT message;
        int id;
    } fields[] = {{m_StartEdit, m_StartSpin, 484, IDC_WIZ_BODY_START},
                  {m_HeightEdit, m_HeightSpin, 485, IDC_WIZ_BODY_HEIGHT}};
    for (const auto& f : fields) {
        int low = 0;
        int high = 0;
        f.spin.GetRange(low, high);
        CString text;
        f.edit.GetWindowText(text);
        const int value = ScaledText(*m_pMng, text);
        // A range of a single value is skipped: its field is disabled and shows what
        // ComputeDefaults wrote.
        if (low != high && (value < low || value > high)) {
            Refuse(this, f.message, m_pMng->m_nUnit, f.id);
            return false;
        }
    }
    return true;
}

// Stores the two measures converted to form units, after Validate has compared them as scaled
// steps. Without a header the start field reads 0 and that is what is stored.
LRESULT CPpgWiz4Den2::OnWizardNext() {
    if (!Validate()) return -1;
    CString text;
    m_StartEdit.GetWindowText(text);
    m_pMng->m_BodyStart = m_pMng->SetUtoD(text);
    m_HeightEdit.GetWindowText(text);
    m_pMng->m_BodyHeight = m_pMng->SetUtoD(text);
    return Jump(m_pMng->m_pPgWiz51A);
}

LRESULT CPpgWiz4Den2::OnWizardBack() { return Validate() ? CWizPage::OnWizardBack() : -1; }
