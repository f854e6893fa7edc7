// The opening pages: welcome, interface and paper.
#include <cmath>

#include "cmnmessage.h"
#include "cmnpaper.h"
#include "cmnunit.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/profile.h"
#include "wizpages.h"
#include "wizres.h"

// Runs the pages that greet the user, choose the interface and choose the paper, and leaves the
// results in the shared CMngWizItem. The paper page does most of the work: a size comes from the
// fixed table, from a form of the default printer or from the user's own entry, and is held in
// portrait with a separate orientation. OnInitDialog records the starting choice, the handlers
// keep edits and preview in step, OnKillActive checks the size, and OnWizardNext turns it into
// m_FormSize. Sizes are logical units, 720 to the inch.
IMPLEMENT_DYNAMIC(CPpgWiz1, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz1b, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz2, CWizPage)

namespace {

// 3.5 inches times 720 units gives 2520; both limits are themselves allowed.
constexpr int kMinLength = 2520;   // 3.5 inches
constexpr int kMaxLength = 16200;  // 22.5 inches
// The list entry for a size that does not come from the table; it is also the last row of kPapers.
constexpr int kUserIndex = 9;

// A sheet in logical units with its paper code. A4, for instance, is 5954 wide, and 5954 / 720 is
// 8.27 inches.
struct PaperRow {
    int width;
    int length;
    int code;
};

// The paper page's table, portrait, by the index of its list.
constexpr PaperRow kPapers[] = {
    {8417, 11909, 3}, {5954, 8417, 4},  {4198, 5954, 5}, {2974, 4198, 6},  {7286, 10318, 20},
    {5162, 7286, 21}, {2837, 4198, 15}, {6120, 7920, 7}, {6120, 10080, 8}, {5954, 8417, 15},
};

// A size with one side at zero counts as not set.
bool Set(CSize size) { return size.cx != 0 && size.cy != 0; }

}  // namespace

// --- welcome -------------------------------------------------------------------------------------

CPpgWiz1::CPpgWiz1() : CWizPage(IDD_WIZ_WELCOME) {}

void CPpgWiz1::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_PICTURE, m_Picture);
}

BOOL CPpgWiz1::OnSetActive() {
    Buttons(PSWIZB_NEXT);
    return CWizPage::OnSetActive();
}

BOOL CPpgWiz1::OnInitDialog() {
    CWizPage::OnInitDialog();
    // With the class interface fixed by the caller, the second line (the
    // form types to come) is left out.
    if (m_pMng->GetIFMode() == 2) {
        CString text;
        GetDlgItemText(IDC_WIZ_EXPLAIN, text);
        // Cuts at the last line break; a text without one is left as it is.
        if (const int cut = text.ReverseFind('\n'); cut >= 0) SetDlgItemText(IDC_WIZ_EXPLAIN, text.Left(cut));
    }
    return TRUE;
}

// --- interface ---------------------------------------------------------------------------------------

CPpgWiz1b::CPpgWiz1b() : CWizPage(IDD_WIZ_INTERFACE) {}

BOOL CPpgWiz1b::OnInitDialog() {
    CWizPage::OnInitDialog();
    // The file interface is the starting choice, whatever m_bClassIF holds; Next then overwrites
    // that field.
    CheckDlgButton(IDC_WIZ_FILEIF, BST_CHECKED);
    return TRUE;
}

BOOL CPpgWiz1b::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPage::OnSetActive();
}

LRESULT CPpgWiz1b::OnWizardNext() {
    m_pMng->m_bClassIF = IsDlgButtonChecked(IDC_WIZ_CLASSIF) == BST_CHECKED ? 1 : 0;
    return CWizPage::OnWizardNext();
}

// --- paper ------------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz2, CWizPage)
    ON_CBN_SELCHANGE(IDC_WIZ_PAPERSIZE, OnSelchangePaperSize)
    ON_BN_CLICKED(IDC_WIZ_PORTRAIT, OnPortrait)
    ON_BN_CLICKED(IDC_WIZ_LANDSCAPE, OnLandscape)
    ON_CBN_SELCHANGE(IDC_WIZ_PAPERNAME, OnSelchangePaperName)
    ON_CBN_SETFOCUS(IDC_WIZ_PAPERNAME, OnSetfocusPaperName)
    ON_CBN_KILLFOCUS(IDC_WIZ_PAPERNAME, OnKillfocusPaperName)
    ON_BN_CLICKED(IDC_WIZ_PAPERSET, OnSetButton)
END_MESSAGE_MAP()

CPpgWiz2::CPpgWiz2() : CWizPage(IDD_WIZ_PAPER) {}

CPpgWiz2::~CPpgWiz2() {
    // The array came from KEEnumForms and is kept for FormSize, so it is released here and not in
    // FillPaperNames.
    if (m_pFormSizes != nullptr) LocalFree(m_pFormSizes);
}

// An index outside the table, such as -1 for no selection, falls back to row 1, A4.
int CPpgWiz2::TableWidth(int index) { return kPapers[index >= 0 && index <= 9 ? index : 1].width; }
int CPpgWiz2::TableLength(int index) { return kPapers[index >= 0 && index <= 9 ? index : 1].length; }
// Stops at 8, unlike the two above: the code in row 9 is not used, since a user size is reported
// as PAPER_CUSTOM.
int CPpgWiz2::TableCode(int index) { return index >= 0 && index <= 8 ? kPapers[index].code : PAPER_CUSTOM; }

int CPpgWiz2::IndexOfCode(int code) { return PaperIndexOfCode(code); }

void CPpgWiz2::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WIZ_PAPER_PREVIEW, m_Preview);
    DDX_CBIndex(pDX, IDC_WIZ_PAPERSIZE, m_PaperIndex);
    DDX_Text(pDX, IDC_WIZ_PAPER_WIDTH, m_WidthText);
    DDX_Radio(pDX, IDC_WIZ_PORTRAIT, m_Orientation);
    DDX_Text(pDX, IDC_WIZ_PAPER_LENGTH, m_LengthText);
    DDX_Text(pDX, IDC_WIZ_PAPERNAME_FIELD, m_PaperName);
}

// Asks the button, not m_Orientation, which lags behind until the next UpdateData(TRUE).
bool CPpgWiz2::IsLandscape() const { return IsDlgButtonChecked(IDC_WIZ_PORTRAIT) != BST_CHECKED; }

BOOL CPpgWiz2::OnInitDialog() {
    // Must come before the base call, which loads the controls from the members. The low five bits
    // of m_PaperCode hold the paper.
    if (m_PaperIndex == -1) m_PaperIndex = IndexOfCode(m_PaperCode & 0x1F);
    CWizPage::OnInitDialog();
    m_WidthEdit.SubclassDlgItem(IDC_WIZ_PAPER_WIDTH, this);
    m_LengthEdit.SubclassDlgItem(IDC_WIZ_PAPER_LENGTH, this);
    m_WidthSpin.SubclassDlgItem(IDC_WIZ_WIDTH_SPIN, this);
    m_LengthSpin.SubclassDlgItem(IDC_WIZ_LENGTH_SPIN, this);
    const CString unit = GetUNITStr(m_pMng->m_nUnit);
    const int decimals = m_pMng->GetUnitDec();
    const double scale = std::pow(10.0, decimals);
    // The spin controls count in whole numbers, so limits are scaled by the decimals: at two
    // decimals, 3.5 becomes 350.
    const int low = static_cast<int>(m_pMng->wizLPtoUNIT(kMinLength) * scale);
    const int high = static_cast<int>(m_pMng->wizLPtoUNIT(kMaxLength) * scale);
    for (CNumberEdit* edit : {&m_WidthEdit, &m_LengthEdit}) {
        edit->AddUnit(unit);
        edit->SetLimitText(static_cast<UINT>(m_pMng->GetUnitStr().GetLength() + 5));
    }
    for (CWizSpinCtrl* spin : {&m_WidthSpin, &m_LengthSpin}) {
        spin->SetDec(decimals);
        spin->SetRange(low, high);
    }
    // OnWizardNext compares with these starting values to tell whether the paper was changed.
    m_nInitIndex = m_PaperIndex;
    m_InitOrientation = static_cast<BYTE>(m_Orientation);
    m_PaperNameBox.SubclassDlgItem(IDC_WIZ_PAPERNAME, this);
    m_PaperNameBox.LimitText(256);

    CPrintDialog printer(FALSE, 0x14000C);
    CWinApp* app = AfxGetApp();
    const BOOL found = app != nullptr ? app->GetPrinterDeviceDefaults(&printer.m_pd)
                                      : plat::gdi::GetPrinterDeviceDefaults(&printer.m_pd);
    FillPaperNames(found ? printer.GetDeviceName() : CString());

    // Must be set before OnSelchangePaperSize runs, which shows m_UserSize for a user size without
    // a selected form.
    m_pMng->m_UserSize = CSize(m_pMng->SetUtoD(m_WidthText), m_pMng->SetUtoD(m_LengthText));
    m_InitName = m_PaperName;
    m_InitUserSize = m_pMng->m_UserSize;
    OnSelchangePaperSize();
    // Sizes below the smallest sheet start at it.
    CString text;
    for (CNumberEdit* edit : {&m_WidthEdit, &m_LengthEdit}) {
        edit->GetWindowText(text);
        if (m_pMng->SetUtoD(text) < kMinLength) edit->SetWindowText(m_pMng->SetDtoU(kMinLength));
    }
    // The edits were changed directly, past the data exchange, so the members have to catch up
    // before the preview uses them.
    m_WidthEdit.GetWindowText(m_WidthText);
    m_LengthEdit.GetWindowText(m_LengthText);
    m_Preview.SetPaper(m_PaperIndex, m_Orientation, m_pMng->SetUtoD(m_WidthText),
                       m_pMng->SetUtoD(m_LengthText));
    return TRUE;
}

void CPpgWiz2::FillPaperNames(const CString& printerName) {
    LPSTR names = nullptr;
    SIZE* sizes = nullptr;
    int count = 0;
    // Without a printer name or its forms the name box stays empty, and the user can still enter a
    // size.
    if (printerName.IsEmpty() || !KEEnumForms(printerName, &names, &sizes, &count)) return;
    if (m_pFormSizes != nullptr) LocalFree(m_pFormSizes);
    m_pFormSizes = sizes;
    m_nFormCount = count;
    m_FormNames.RemoveAll();
    if (names != nullptr && sizes != nullptr) {
        for (int i = 0; i < count; ++i) {
            // Names lie in fixed slots of 64 bytes, so entry 2 starts at byte 128.
            const CString name(names + 64 * i);
            m_PaperNameBox.AddString(name);
            m_FormNames.AddTail(name);
            // Turns tenths of a millimetre into millimetres, 2100 into 210. It works in place on
            // the array m_pFormSizes points to, so it has to be done before FormSize is called
            // below.
            sizes[i].cx /= 10;
            sizes[i].cy /= 10;
        }
        const CString unit = GetUNITStr(m_pMng->m_nUnit);
        const int u = m_pMng->m_nUnit;
        for (int i = 0; i < m_PaperNameBox.GetCount(); ++i) {
            CString name;
            m_PaperNameBox.GetLBText(i, name);
            // Looked up by name, because a sorted box need not list the forms in the order of the
            // array.
            CSize size;
            if (!FormSize(name, size)) continue;
            CString sizeText, tip;
            sizeText.Format("%sx%s%s", UNITftostr(u, LPtoUNIT(u, size.cx)).c_str(),
                            UNITftostr(u, LPtoUNIT(u, size.cy)).c_str(), unit.c_str());
            tip.Format("%s(%s)", name.c_str(), sizeText.c_str());
            m_PaperNameBox.SetItemTip(i, tip);
        }
    }
    if (names != nullptr) LocalFree(names);
}

bool CPpgWiz2::FormSize(const CString& name, CSize& size) const {
    int i = 0;
    // List and array advance together, so position i in one belongs to i in the other. Of equal
    // names the first wins.
    for (POSITION pos = m_FormNames.GetHeadPosition(); pos != nullptr && i < m_nFormCount; ++i) {
        if (m_FormNames.GetNext(pos) == name && m_pFormSizes != nullptr) {
            size = CSize(UNITtoLP(UNIT_MM, static_cast<float>(m_pFormSizes[i].cx)),
                         UNITtoLP(UNIT_MM, static_cast<float>(m_pFormSizes[i].cy)));
            return true;
        }
    }
    // A miss gives 0 x 0, which callers that ignore the result go on to treat as no size.
    size = CSize(0, 0);
    return false;
}

void CPpgWiz2::ShowSize(CSize size) {
    // An unset size empties both edits instead of showing zeros.
    const bool any = Set(size);
    m_WidthEdit.SetWindowText(any ? m_pMng->SetDtoU(size.cx) : CString());
    m_LengthEdit.SetWindowText(any ? m_pMng->SetDtoU(size.cy) : CString());
    m_Preview.SetPaper(kUserIndex, IsLandscape() ? 1 : 0, size.cx, size.cy);
}

void CPpgWiz2::OnSelchangePaperSize() {
    const int index = static_cast<int>(SendDlgItemMessage(IDC_WIZ_PAPERSIZE, CB_GETCURSEL, 0, 0));
    const int landscape = IsLandscape() ? 1 : 0;
    if (index >= 0 && index < kUserIndex) {
        m_WidthEdit.SetWindowText(m_pMng->SetDtoU(kPapers[index].width));
        m_LengthEdit.SetWindowText(m_pMng->SetDtoU(kPapers[index].length));
        // A table sheet is known to the preview by its index, so no size is passed.
        m_Preview.SetPaper(index, landscape, 0, 0);
    } else if (index == kUserIndex) {
        CString text;
        m_PaperNameBox.GetWindowText(text);
        CSize size(0, 0);
        // No form is selected: the user's size is shown, unless there is neither a size nor a
        // typed name; then the first form is selected, if there is one.
        if (m_PaperNameBox.GetCurSel() < 0) {
            if (text.IsEmpty() && !Set(m_pMng->m_UserSize)) {
                if (m_PaperNameBox.GetCount() > 0) {
                    m_PaperNameBox.SetCurSel(0);
                    m_PaperNameBox.GetLBText(0, text);
                    FormSize(text, size);
                }
            } else {
                size = m_pMng->m_UserSize;
            }
        } else {
            FormSize(text, size);
        }
        ShowSize(size);
    }
    // Width and length are for display here, whichever paper is chosen; a user size is changed
    // through the name box or the Set button.
    for (int id : {IDC_WIZ_PAPER_LENGTH, IDC_WIZ_PAPER_WIDTH, IDC_WIZ_PAPER_LENGTH_LABEL,
                   IDC_WIZ_PAPER_WIDTH_LABEL, IDC_WIZ_LENGTH_SPIN, IDC_WIZ_WIDTH_SPIN})
        if (CWnd* wnd = GetDlgItem(id)) wnd->EnableWindow(FALSE);
    for (int id : {IDC_WIZ_PAPERNAME_LABEL, IDC_WIZ_PAPERNAME, IDC_WIZ_PAPERSET})
        if (CWnd* wnd = GetDlgItem(id)) wnd->EnableWindow(index == kUserIndex);
}

void CPpgWiz2::OnPortrait() {
    const int index = static_cast<int>(SendDlgItemMessage(IDC_WIZ_PAPERSIZE, CB_GETCURSEL, 0, 0));
    CString w, l;
    m_WidthEdit.GetWindowText(w);
    m_LengthEdit.GetWindowText(l);
    // Turning the sheet changes the preview alone. The edits keep the portrait size, and
    // OnWizardNext swaps the sides.
    m_Preview.SetPaper(index, 0, m_pMng->SetUtoD(w), m_pMng->SetUtoD(l));
}

void CPpgWiz2::OnLandscape() {
    const int index = static_cast<int>(SendDlgItemMessage(IDC_WIZ_PAPERSIZE, CB_GETCURSEL, 0, 0));
    CString w, l;
    m_WidthEdit.GetWindowText(w);
    m_LengthEdit.GetWindowText(l);
    m_Preview.SetPaper(index, 1, m_pMng->SetUtoD(w), m_pMng->SetUtoD(l));
}

void CPpgWiz2::OnSelchangePaperName() {
    UpdateData(TRUE);
    const int sel = m_PaperNameBox.GetCurSel();
    if (sel < 0) return;
    CString name;
    // While the selection is changing, the edit part of the box still shows the old text, so the
    // name is taken from the list.
    m_PaperNameBox.GetLBText(sel, name);
    CSize size;
    FormSize(name, size);
    ShowSize(size);
    m_LastName = name;
}

void CPpgWiz2::PaperNameChanged(bool gainedFocus) {
    CString text;
    m_PaperNameBox.GetWindowText(text);
    // Coming back to an unchanged name does nothing; leaving the box refreshes the size in either
    // case.
    if (gainedFocus && text == m_LastName) return;
    CSize size;
    // A name that is not a printer form stands for the user's own size, if one is set.
    if (!FormSize(text, size)) size = Set(m_pMng->m_UserSize) ? m_pMng->m_UserSize : CSize(0, 0);
    m_LastName = text;
    ShowSize(size);
}

void CPpgWiz2::OnSetfocusPaperName() { PaperNameChanged(true); }
void CPpgWiz2::OnKillfocusPaperName() { PaperNameChanged(false); }

void CPpgWiz2::OnSetButton() {
    CString text;
    m_PaperNameBox.GetWindowText(text);
    CSize size;
    // A printer form brings its own size, so none can be entered under its name; the message sends
    // the user back to the name.
    if (FormSize(text, size)) {
        frMessageBox(4522, 0);
        m_PaperNameBox.SetFocus();
        return;
    }
    const int u = m_pMng->m_nUnit;
    // The dialog starts from the last user size, or from A4 when there is none.
    CSize start = Set(m_pMng->m_UserSize) ? m_pMng->m_UserSize
                                          : CSize(UNITtoLP(UNIT_INCH, 8.27f), UNITtoLP(UNIT_INCH, 11.69f));
    CDlgWizUserSize dlg(this);
    dlg.m_nUnit = u;
    dlg.m_strWidth = UNITftostr(u, LPtoUNIT(u, start.cx));
    dlg.m_strLength = UNITftostr(u, LPtoUNIT(u, start.cy));
    if (dlg.DoModal() != IDOK) return;
    // Cancel has returned already, so the old size is replaced on OK alone. ShowSize puts the new
    // one in the edits, whose text OnKillActive checks against the limits.
    m_pMng->m_UserSize =
        CSize(UNITtoLP(u, UNITstrtof(dlg.m_strWidth)), UNITtoLP(u, UNITstrtof(dlg.m_strLength)));
    ShowSize(m_pMng->m_UserSize);
}

BOOL CPpgWiz2::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    UpdateData(TRUE);
    const bool user = m_PaperIndex == kUserIndex;
    for (int id : {IDC_WIZ_PAPERNAME_LABEL, IDC_WIZ_PAPERNAME, IDC_WIZ_PAPERSET})
        if (CWnd* wnd = GetDlgItem(id)) wnd->EnableWindow(user);
    if (user) {
        // The size is taken from the text again and each side raised to the smallest sheet: 1800,
        // or 2.5 inches, becomes 2520. Size and text change together, and UpdateData(FALSE) below
        // shows the text.
        m_pMng->m_UserSize = CSize(m_pMng->SetUtoD(m_WidthText), m_pMng->SetUtoD(m_LengthText));
        if (m_pMng->m_UserSize.cx < kMinLength) {
            m_pMng->m_UserSize.cx = kMinLength;
            m_WidthText = m_pMng->SetDtoU(kMinLength);
        }
        if (m_pMng->m_UserSize.cy < kMinLength) {
            m_pMng->m_UserSize.cy = kMinLength;
            m_LengthText = m_pMng->SetDtoU(kMinLength);
        }
    }
    // Keeps the first focus on the name box from reloading the size of an unchanged name.
    m_LastName = m_PaperName;
    // A known form is selected, so that later GetCurSel calls see it; another name is put in as
    // plain text.
    const int found = m_PaperNameBox.FindStringExact(-1, m_PaperName);
    if (!m_PaperName.IsEmpty() && found >= 0)
        m_PaperNameBox.SetCurSel(found);
    else
        m_PaperNameBox.SetWindowText(m_PaperName);
    UpdateData(FALSE);
    return CWizPage::OnSetActive();
}

BOOL CPpgWiz2::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    // A user size was chosen but neither a form nor a size given. Declining the offer keeps the
    // page open at the Set button; accepting takes A4.
    if (m_PaperIndex == kUserIndex && m_PaperNameBox.GetCurSel() < 0 && !Set(m_pMng->m_UserSize)) {
        if (frMessageBox(4521, 0) != IDOK) {
            if (CWnd* set = GetDlgItem(IDC_WIZ_PAPERSET)) GotoDlgCtrl(set);
            return FALSE;
        }
        const int w = UNITtoLP(UNIT_INCH, 8.27f);
        const int l = UNITtoLP(UNIT_INCH, 11.69f);
        const int m0 = GetMargin(0);
        const int m1 = GetMargin(1);
        // The margins come off as Next takes them: across from the portrait width.
        m_pMng->m_FormSize =
            m_Orientation == 1 ? CSize(l - 2 * m1, w - 2 * m0) : CSize(w - 2 * m0, l - 2 * m1);
        m_pMng->m_UserSize = CSize(w, l);
        // The range check below reads these members, so they must hold the new size by then.
        m_WidthText = m_pMng->SetDtoU(w);
        m_LengthText = m_pMng->SetDtoU(l);
        m_Preview.SetPaper(kUserIndex, m_Orientation == 1, w, l);
    }
    if (m_PaperIndex == kUserIndex) {
        const struct {
            const CString& text;
            CNumberEdit& edit;
        } fields[] = {{m_LengthText, m_LengthEdit}, {m_WidthText, m_WidthEdit}};
        // Length comes first, so when both are out of range the focus goes to the length.
        for (const auto& field : fields) {
            const int value = m_pMng->SetUtoD(field.text);
            if (value < kMinLength || value > kMaxLength) {
                frMessageBox(450, m_pMng->m_nUnit);
                GotoDlgCtrl(&field.edit);
                field.edit.SetSel(0, -1);
                return FALSE;
            }
        }
    }
    // The name box takes no part in the data exchange, so its text is fetched by hand.
    m_PaperNameBox.GetWindowText(m_PaperName);
    if (m_PaperName.Find('"') >= 0) {
        frMessageBox(4515, m_pMng->m_nUnit);
        GotoDlgCtrl(&m_PaperNameBox);
        return FALSE;
    }
    // Copies the name into IDC_WIZ_PAPERNAME_FIELD; otherwise the next UpdateData(TRUE) would
    // bring that field's old text back into m_PaperName.
    UpdateData(FALSE);
    return CWizPage::OnKillActive();
}

LRESULT CPpgWiz2::OnWizardNext() {
    UpdateData(TRUE);
    // Replaces the paper in the low five bits and keeps the upper three: 0x43 with A4, code 4,
    // becomes 0x44.
    m_PaperCode = static_cast<BYTE>((m_PaperCode & 0xE0) | (TableCode(m_PaperIndex) & 0x1F));
    const int m0 = GetMargin(0);
    const int m1 = GetMargin(1);
    const int index = m_PaperIndex >= 0 && m_PaperIndex <= kUserIndex ? m_PaperIndex : 1;
    const bool landscape = m_Orientation == 1;
    CSize form(kPapers[index].width, kPapers[index].length);
    if (index == kUserIndex) form = CSize(m_pMng->SetUtoD(m_WidthText), m_pMng->SetUtoD(m_LengthText));
    // The sides are swapped before the margins come off, so margin 0 stays with the portrait
    // width. A4 landscape is 8417 x 5954; margins of 100 and 200 leave 8017 x 5754.
    if (landscape) form = CSize(form.cy, form.cx);
    CString boxText;
    m_PaperNameBox.GetWindowText(boxText);
    if (m_PaperNameBox.GetCurSel() >= 0) {
        CSize size;
        FormSize(boxText, size);
        m_pMng->m_UserSize = size;
    }
    bool unchanged = index == m_nInitIndex;
    // For a user size the same index is not enough: the name must match as well, and without a
    // selected form the size too.
    if (unchanged && index == kUserIndex) {
        unchanged = boxText == m_InitName &&
                    (m_PaperNameBox.GetCurSel() >= 0 || m_pMng->m_UserSize == m_InitUserSize);
    }
    if (!unchanged) {
        if (landscape)
            form = CSize(form.cx - 2 * m1, form.cy - 2 * m0);
        else
            form = CSize(form.cx - 2 * m0, form.cy - 2 * m1);
        m_pMng->m_FormSize = form;
    } else {
        // With the paper unchanged the original form size is kept and no margins are taken off
        // again; a changed orientation just swaps its sides.
        const CSize org = m_pMng->m_OrgSize;
        m_pMng->m_FormSize = m_Orientation != m_InitOrientation ? CSize(org.cy, org.cx) : org;
    }
    return CWizPage::OnWizardNext();
}
