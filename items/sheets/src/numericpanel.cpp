// The numeric edit format panel.
#include <cctype>
#include <string_view>

#include "cmnmessage.h"
#include "cmnname.h"
#include "dlgctl.h"
#include "formatpanels.h"

namespace {

// The controls of each option, for showing and enabling.
const int kSignControls[] = {IDC_NUM_SIGNGROUP, IDC_NUM_SIGNDISP, IDC_NUM_SIGNLABEL, IDC_NUM_SIGN};
const int kColorControls[] = {IDC_NUM_COLORGROUP, IDC_NUM_COLOREMPH, IDC_NUM_COLOR};
// The group box is in the list too, so OnInitDialog moves the frame and its contents by the same
// offset.
const int kSepControls[] = {IDC_NUM_SEPGROUP, IDC_NUM_SEPREPEAT, IDC_NUM_SEPLABEL, IDC_NUM_SEPCHAR};

}  // namespace

// The sign display and separator repeat boxes have no handler here; their state is read off the
// controls when SaveOptions or ToData runs.
BEGIN_MESSAGE_MAP(NumericFormatPanel, CCtlWnd)
    ON_LBN_SELCHANGE(IDC_NUM_LIST, OnSelchangeList)
    ON_BN_CLICKED(IDC_NUM_COLOREMPH, OnColorEmph)
    ON_CBN_KILLFOCUS(IDC_NUM_SIGN, OnKillfocusSign)
    ON_BN_CLICKED(IDC_NUM_DOTSUP, OnDotSup)
END_MESSAGE_MAP()

NumericFormatPanel::NumericFormatPanel(CWnd* parent) : CCtlWnd(IDD_PANEL_NUMERIC, parent) {}

// The panel keeps only the pointer, so the table must outlive its use here; a null table counts as
// no colours. The combo is handed pointers to the panel's members and fills its list only once it
// has a window. A call made before that takes effect when OnInitDialog calls this again with the
// stored values.
void NumericFormatPanel::SetColorTable(const COLORREF* table, int count) {
    m_colorTable = table;
    m_colorCount = table ? count : 0;
    m_colorNames.RemoveAll();
    for (int i = 0; i < m_colorCount; ++i) m_colorNames.AddTail(CString(MyLoadString(static_cast<UINT>(270 + i))));
    m_colorCombo.m_pColorTable = m_colorTable;
    m_colorCombo.m_nColorCount = m_colorCount;
    m_colorCombo.m_pNameList = &m_colorNames;
    if (m_colorCombo.m_hWnd) m_colorCombo.LoadList();
}

// Touches the cache alone: the controls keep what they show, and the next SaveOptions writes the
// offered ones back into it.
void NumericFormatPanel::ResetCache() { m_cache = Cache(); }

BOOL NumericFormatPanel::OnInitDialog() {
    CCtlWnd::OnInitDialog();
    m_colorCombo.SubclassDlgItem(IDC_NUM_COLOR, this);
    SetColorTable(m_colorTable, m_colorCount);
    for (int id : {IDC_NUM_CURRENCY, IDC_NUM_SEPCHAR})
        if (CEdit* edit = DlgCtl<CEdit>(this, id)) edit->LimitText(1);
    if (CComboBox* sign = DlgCtl<CComboBox>(this, IDC_NUM_SIGN)) {
        sign->LimitText(2);
        sign->SetCurSel(0);
    }
    if (m_editMode == 3) {
        Enable(IDC_NUM_DOTSUP, false);
        Show(IDC_NUM_DOTSUP, false);
    }
    // The separator group takes the sign group's place: only one of them
    // is shown at a time.
    CWnd* signGroup = GetDlgItem(IDC_NUM_SIGNGROUP);
    CWnd* sepGroup = GetDlgItem(IDC_NUM_SEPGROUP);
    if (signGroup && sepGroup) {
        CRect signRect, sepRect;
        signGroup->GetWindowRect(&signRect);
        sepGroup->GetWindowRect(&sepRect);
        // Taken once, before the loop moves the separator group itself. As a difference it holds
        // in screen and client coordinates alike: a sign group at top 50 and a separator group at
        // top 120 give -70 for each control.
        const CPoint offset(signRect.left - sepRect.left, signRect.top - sepRect.top);
        for (int id : kSepControls)
            if (CWnd* control = GetDlgItem(id)) {
                CRect rect;
                control->GetWindowRect(&rect);
                ScreenToClient(&rect);
                rect.OffsetRect(offset);
                control->MoveWindow(&rect);
            }
    }
    // ShowClass may have stored a class before the window existed. Setting m_class to 0xFF keeps
    // ShowClass from returning early because the class is unchanged, and from saving the still
    // unfilled controls as the options of a previous class.
    const int shown = m_class;
    m_class = 0xFF;
    ShowClass(shown >= 1 && shown <= 3 ? shown : 1);
    return TRUE;
}

void NumericFormatPanel::DoDataExchange(CDataExchange* pDX) { CCtlWnd::DoDataExchange(pDX); }

void NumericFormatPanel::Enable(int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

void NumericFormatPanel::Show(int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

CString NumericFormatPanel::TextOf(int id) const {
    CString text;
    if (CWnd* control = GetDlgItem(id)) control->GetWindowText(text);
    return text;
}

void NumericFormatPanel::SetText(int id, const CString& text) {
    if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

int NumericFormatPanel::Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0; }

void NumericFormatPanel::SetChecked(int id, int state) { CheckDlgButton(id, state ? BST_CHECKED : BST_UNCHECKED); }

// The list row is used directly as an index into m_table, which works because ShowClass adds the
// texts in table order; the list box must not sort. The result is 0 without a window, a table or a
// selection.
WORD NumericFormatPanel::SelectedAttribute() const {
    if (!m_table || !m_hWnd) return 0;
    const auto* list = DlgCtl<CListBox>(this, IDC_NUM_LIST);
    const int row = list ? list->GetCurSel() : -1;
    if (row < 0) return 0;
    return m_table[row].wEdatr;
}

// Searches only the table of the class now shown, up to the row whose lMsg is -1. Both values must
// match, so a format looked up with sub code 0xFFFF is found only in a row that holds 0xFFFF.
int NumericFormatPanel::RowOf(WORD attribute, WORD subCode) const {
    if (!m_table) return -1;
    for (int i = 0; m_table[i].lMsg != -1; ++i)
        if (m_table[i].wEdatr == attribute && m_table[i].wSepa == subCode) return i;
    return -1;
}

// The argument must be the format whose options are on screen, not the one just selected. Options
// it does not offer are skipped, so their cached values survive a visit to such a format, although
// UpdateEnabling has reset the controls.
void NumericFormatPanel::SaveOptions(WORD a) {
    if (!m_hWnd) return;
    if (OffersSignDisplay(a)) m_cache.signDisp = Checked(IDC_NUM_SIGNDISP);
    if (OffersSignChar(a)) m_cache.signText = TextOf(IDC_NUM_SIGN);
    if (OffersColor(a)) {
        m_cache.colorEmph = Checked(IDC_NUM_COLOREMPH);
        // The colour is stored only while emphasis is on, so the last choice is still there when
        // the box is ticked again.
        if (m_cache.colorEmph && m_colorCombo.GetCurSel() >= 0) m_cache.colorIndex = m_colorCombo.GetCurSel();
    }
    if (OffersCurrency(a)) m_cache.currency = TextOf(IDC_NUM_CURRENCY);
    if (OffersSepChar(a)) m_cache.sepText = TextOf(IDC_NUM_SEPCHAR);
    if (OffersSepRepeat(a)) m_cache.sepRepeat = Checked(IDC_NUM_SEPREPEAT);
    if (OffersDotSup()) m_cache.dotSup = Checked(IDC_NUM_DOTSUP);
}

// Counterpart of SaveOptions. UpdateEnabling has to follow, since it resets what the format does
// not offer and enables the colour list according to the emphasis box set here.
void NumericFormatPanel::LoadOptions(WORD a) {
    if (!m_hWnd) return;
    if (OffersSignDisplay(a)) SetChecked(IDC_NUM_SIGNDISP, m_cache.signDisp);
    if (OffersSignChar(a)) SetText(IDC_NUM_SIGN, m_cache.signText);
    if (OffersColor(a)) {
        SetChecked(IDC_NUM_COLOREMPH, m_cache.colorEmph);
        m_colorCombo.SetCurSel(m_cache.colorEmph ? m_cache.colorIndex : -1);
    }
    if (OffersCurrency(a)) SetText(IDC_NUM_CURRENCY, m_cache.currency);
    if (OffersSepChar(a)) SetText(IDC_NUM_SEPCHAR, m_cache.sepText);
    if (OffersSepRepeat(a)) SetChecked(IDC_NUM_SEPREPEAT, m_cache.sepRepeat);
    if (OffersDotSup()) SetChecked(IDC_NUM_DOTSUP, m_cache.dotSup);
}

void NumericFormatPanel::UpdateEnabling(WORD a) {
    if (!m_hWnd) return;
    // An option the format does not offer is greyed and set back.
    Enable(IDC_NUM_SIGNDISP, OffersSignDisplay(a));
    if (!OffersSignDisplay(a)) SetChecked(IDC_NUM_SIGNDISP, 0);
    Enable(IDC_NUM_SIGNLABEL, OffersSignChar(a));
    Enable(IDC_NUM_SIGN, OffersSignChar(a));
    if (!OffersSignChar(a))
        if (auto* sign = DlgCtl<CComboBox>(this, IDC_NUM_SIGN)) sign->SetCurSel(-1);
    Enable(IDC_NUM_COLOREMPH, OffersColor(a));
    if (!OffersColor(a)) SetChecked(IDC_NUM_COLOREMPH, 0);
    // Reads the check box, so the box must already hold its value for this format.
    Enable(IDC_NUM_COLOR, OffersColor(a) && Checked(IDC_NUM_COLOREMPH));
    Enable(IDC_NUM_CURLABEL, OffersCurrency(a));
    Enable(IDC_NUM_CURRENCY, OffersCurrency(a));
    if (!OffersCurrency(a)) SetText(IDC_NUM_CURRENCY, "\\");
    Enable(IDC_NUM_SEPLABEL, OffersSepChar(a));
    Enable(IDC_NUM_SEPCHAR, OffersSepChar(a));
    if (!OffersSepChar(a)) SetText(IDC_NUM_SEPCHAR, ".");
    Enable(IDC_NUM_SEPREPEAT, OffersSepRepeat(a));
    if (!OffersSepRepeat(a)) SetChecked(IDC_NUM_SEPREPEAT, 0);
    Enable(IDC_NUM_DOTSUP, OffersDotSup());
    if (!OffersDotSup()) SetChecked(IDC_NUM_DOTSUP, 0);
}

// Sign and separator controls occupy the same place after OnInitDialog, so the two conditions must
// stay exclusive: classes 1 and 2 show the sign, class 3 the separator.
void NumericFormatPanel::ShowControls() {
    const bool plainOrCurrency = m_class == 1 || m_class == 2;
    Show(IDC_NUM_CURLABEL, m_class == 2);
    Show(IDC_NUM_CURRENCY, m_class == 2);
    for (int id : kSignControls) Show(id, plainOrCurrency);
    for (int id : kColorControls) Show(id, plainOrCurrency);
    for (int id : kSepControls) Show(id, m_class == 3);
    Show(IDC_NUM_DOTSUP, plainOrCurrency && m_editMode != 3);
}

// A number outside 1 to 3 or the class already shown changes nothing. Otherwise the old class is
// saved first, then table and list are replaced, then the options of the row selected in the new
// list are loaded.
void NumericFormatPanel::ShowClass(int numClass) {
    if (numClass < 1 || numClass > 3 || numClass == m_class) return;
    if (!m_hWnd) {
        // Shown once the panel has its window.
        m_class = numClass;
        return;
    }
    auto* list = DlgCtl<CListBox>(this, IDC_NUM_LIST);
    // Has to come before m_class, m_table and the list change, because the position and the
    // options still belong to the old class. No selection is remembered as row 0.
    if (m_class >= 1 && m_class <= 3) {
        m_listPos[m_class - 1] = list->GetCurSel() >= 0 ? list->GetCurSel() : 0;
        SaveOptions(m_shownAtr);
    }
    m_class = numClass;
    m_table = GetNumTbl(static_cast<BYTE>(numClass));
    list->ResetContent();
    for (int i = 0; m_table && m_table[i].lMsg != -1; ++i) list->AddString(MyLoadString(static_cast<UINT>(m_table[i].lMsg)));
    list->SetCurSel(m_listPos[numClass - 1]);
    m_shownAtr = SelectedAttribute();
    LoadOptions(m_shownAtr);
    UpdateEnabling(m_shownAtr);
    ShowControls();
}

// When this notification arrives the list already has its new selection, while m_shownAtr still
// names the old format. The controls are therefore saved under m_shownAtr before it is replaced.
void NumericFormatPanel::OnSelchangeList() {
    SaveOptions(m_shownAtr);
    m_shownAtr = SelectedAttribute();
    LoadOptions(m_shownAtr);
    UpdateEnabling(m_shownAtr);
}

void NumericFormatPanel::OnColorEmph() {
    if (Checked(IDC_NUM_COLOREMPH)) {
        Enable(IDC_NUM_COLOR, true);
        m_colorCombo.SetCurSel(m_cache.colorIndex);
    } else {
        // Unticking only greys the list, so the selection is taken into the cache here for the
        // next tick.
        if (m_colorCombo.GetCurSel() >= 0) m_cache.colorIndex = m_colorCombo.GetCurSel();
        Enable(IDC_NUM_COLOR, false);
    }
}

// ToData looks the text up with FindStringExact, where blanks around it would count.
void NumericFormatPanel::OnKillfocusSign() {
    CString text = TextOf(IDC_NUM_SIGN);
    MyTrim(MYTRIM_BOTH, text);
    SetText(IDC_NUM_SIGN, text);
}

// Kept apart from m_dotDeter: ToDisp ticks the box when this is set and otherwise goes by
// m_dotDeter.
void NumericFormatPanel::OnDotSup() { m_dotClicked = Checked(IDC_NUM_DOTSUP); }

// Shows the data members in the controls. The row is sought in the current class's table only, so
// the class of the format should be shown beforehand; otherwise the display falls back to class 1.
int NumericFormatPanel::ToDisp() {
    if (!m_hWnd) return 1;
    // The bits 0x0100 (all zero) and 0x0800 (sign display) are options, not part of the table key:
    // 0x0940 is looked up as 0x0040. With bit 0 set, the low three bits of m_extsepa select among
    // rows of the same attribute.
    const WORD k = static_cast<WORD>(m_edatr & ~0x0900);
    const WORD sub = (k & 0x0001) ? static_cast<WORD>(m_extsepa & 0x07) : 0xFFFF;
    int row = RowOf(k, sub);
    if (row < 0) {
        // A format the lists do not hold shows as the plain number.
        ShowClass(1);
        // Index into class 1's table counted from 0, so it depends on the order of that table.
        row = 9;
    }
    auto* list = DlgCtl<CListBox>(this, IDC_NUM_LIST);
    list->SetCurSel(row);
    m_shownAtr = SelectedAttribute();
    const WORD a = m_shownAtr;
    // Cached values go in first and the data's values over them. What the data does not settle
    // keeps the cached value, such as the sign text for a sign type from 3 to 0xFE.
    LoadOptions(a);
    SetChecked(IDC_NUM_ALLZERO, (m_edatr & 0x0100) ? 1 : 0);
    if (OffersSignDisplay(a)) SetChecked(IDC_NUM_SIGNDISP, (m_edatr & 0x0800) ? 1 : 0);
    if (OffersSignChar(a)) {
        auto* sign = DlgCtl<CComboBox>(this, IDC_NUM_SIGN);
        if (m_signtype <= 2) sign->SetCurSel(m_signtype);
        else if (m_signtype == 0xFF) SetText(IDC_NUM_SIGN, m_signchar);
    }
    if (OffersColor(a)) {
        SetChecked(IDC_NUM_COLOREMPH, m_signcolorflag ? 1 : 0);
        m_colorCombo.SetCurSel(m_signcolorflag ? m_signcolor : -1);
    }
    if (OffersCurrency(a)) SetText(IDC_NUM_CURRENCY, CString(static_cast<char>(m_edchar), 1));
    if (OffersSepChar(a)) SetText(IDC_NUM_SEPCHAR, m_edchar ? CString(static_cast<char>(m_edchar), 1) : CString());
    // The bit is inverted: 0x08 set means no repetition. An m_extsepa of 0x0A thus shows sub code
    // 2 with the box unticked.
    if (OffersSepRepeat(a)) SetChecked(IDC_NUM_SEPREPEAT, (m_extsepa & 0x08) ? 0 : 1);
    if (OffersDotSup()) SetChecked(IDC_NUM_DOTSUP, m_dotClicked ? 1 : m_dotDeter);
    UpdateEnabling(a);
    // Brings the cache in line with the display, so that switching to another format carries the
    // data's options along.
    SaveOptions(a);
    return 1;
}

// Tests only the first byte of the currency or separator text; a refusal moves the focus there,
// shows the message and returns 0. The separator is tested only for formats that offer repetition
// and no currency.
int NumericFormatPanel::Check() {
    const WORD a = SelectedAttribute();
    if (OffersCurrency(a)) {
        const CString currency = TextOf(IDC_NUM_CURRENCY);
        UINT message = 0;
        if (currency.IsEmpty()) {
            message = 2609;
        } else {
            // The cast matters here and for the separator: a plain char above 0x7F may be
            // negative, which isdigit and isalnum do not accept and which would miss the range
            // test below.
            const unsigned char c = static_cast<unsigned char>(currency[0]);
            if (std::isdigit(c) || std::string_view("ABCDNPRSVXZ*+-,.;()/=\"").find(static_cast<char>(c)) !=
                                       std::string_view::npos)
                message = 2608;
        }
        if (message) {
            GotoDlgCtrl(GetDlgItem(IDC_NUM_CURRENCY));
            frMessageBox(message, 0);
            return 0;
        }
    } else if (OffersSepRepeat(a)) {
        const CString text = TextOf(IDC_NUM_SEPCHAR);
        // An empty separator counts as a blank and passes, just as ToData stores it.
        const unsigned char c = text.IsEmpty() ? ' ' : static_cast<unsigned char>(text[0]);
        if (std::isalnum(c) || (c >= 0xA6 && c <= 0xDD)) {
            GotoDlgCtrl(GetDlgItem(IDC_NUM_SEPCHAR));
            frMessageBox(2607, 0);
            return 0;
        }
    }
    return 1;
}

// Returns 0 only when Check refuses, and no format member has been changed by then. Without a
// window or a selected row it returns 1 and leaves the format as it was.
int NumericFormatPanel::ToData() {
    if (!m_hWnd) return 1;
    UpdateData(TRUE);
    if (!Check()) return 0;
    const auto* list = DlgCtl<CListBox>(this, IDC_NUM_LIST);
    const int row = list->GetCurSel();
    if (!m_table || row < 0) return 1;
    const WORD a = m_table[row].wEdatr;
    // Starting from the table's attribute drops the old option bits; those ticked are added again
    // below.
    m_edatr = a;
    if (Checked(IDC_NUM_ALLZERO)) m_edatr |= 0x0100;
    if (OffersSignDisplay(a) && Checked(IDC_NUM_SIGNDISP)) m_edatr |= 0x0800;
    // Composes what ToDisp takes apart. A row with bit 0 set and wSepa 2 gives 2, or 0x0A when
    // repetition is unticked. The table's sub code replaces the default 2, so the 0x08 flag must
    // be added last.
    BYTE sepa = 0;
    if (OffersSepChar(a)) sepa = 2;
    if (a & 0x0001) sepa = static_cast<BYTE>(m_table[row].wSepa);
    if (OffersSepRepeat(a) && !Checked(IDC_NUM_SEPREPEAT)) sepa |= 0x08;
    m_extsepa = sepa;
    m_signchar.Empty();
    m_signtype = 0;
    if (OffersSignChar(a)) {
        const CString text = TextOf(IDC_NUM_SIGN);
        const auto* sign = DlgCtl<CComboBox>(this, IDC_NUM_SIGN);
        const int found = sign->FindStringExact(-1, text);
        // The first three list entries are stored by index, and another text as type 0xFF with the
        // text itself.
        if (found < 0 || found > 2) {
            m_signtype = 0xFF;
            m_signchar = text;
        } else {
            m_signtype = static_cast<BYTE>(found);
        }
    }
    const bool emph = OffersColor(a) && Checked(IDC_NUM_COLOREMPH);
    m_signcolorflag = emph ? 1 : 0;
    m_signcolor = emph && m_colorCombo.GetCurSel() >= 0 ? static_cast<BYTE>(m_colorCombo.GetCurSel()) : 0;
    // One byte serves both separator and currency; for a format offering both, a currency that is
    // not empty would win.
    m_edchar = 0;
    if (OffersSepChar(a)) {
        const CString text = TextOf(IDC_NUM_SEPCHAR);
        m_edchar = text.IsEmpty() ? ' ' : static_cast<BYTE>(text[0]);
    }
    if (OffersCurrency(a)) {
        const CString text = TextOf(IDC_NUM_CURRENCY);
        if (!text.IsEmpty()) m_edchar = static_cast<BYTE>(text[0]);
    }
    m_dotDeter = Checked(IDC_NUM_DOTSUP);
    return 1;
}
