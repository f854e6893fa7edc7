// The break dialogs: the settings of one item and the list of the items
// that have a break.
#include "dlgbreak.h"

#include <algorithm>
#include <string>

#include "cmnmessage.h"
#include "cmnname.h"
#include "meditem.h"
#include "plat/sjis.h"

namespace {

// Edits the break of one item in CDlgBreakInfo and shows the items that have a break as rows in
// CDlgBreakList. The editing dialog starts from members and name lists set before it opens, works
// on a separate check and radio value, and turns these back into the control byte in OnOK. The
// click handlers refresh those working members with UpdateData before EnableControls, which
// decides from members and name lists alone. The constants here are radio indexes as DDX_Radio
// counts them from IDC_BRK_PAGE.
const int kKindPage = 0;
const int kKindBlock = 1;
const int kKindPartOut = 2;

void Fill(CComboBox& box, CStringList* names) {
    if (names == nullptr) return;
    for (POSITION pos = names->GetHeadPosition(); pos != nullptr;) box.AddString(names->GetNext(pos));
}

bool NotEmpty(const CStringList* names) { return names != nullptr && !names->IsEmpty(); }

// Selects the entry of exactly that name; none when there is none.
void SelectExact(CComboBox& box, const CString& name) {
    // A failed search also gives -1, which SetCurSel takes as an order to clear the selection, so
    // an empty and an unlisted name end alike.
    box.SetCurSel(name.IsEmpty() ? -1 : box.FindStringExact(-1, name));
}

CString BoxText(CComboBox& box) {
    CString text;
    box.GetWindowText(text);
    return text;
}

}  // namespace

// --- CDlgBreakInfo ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgBreakInfo, CDialog)
    ON_BN_CLICKED(IDC_BRK_BREAK, OnBreak)
    ON_BN_CLICKED(IDC_BRK_PAGE, OnKind)
    ON_BN_CLICKED(IDC_BRK_BLOCK, OnKind)
    ON_BN_CLICKED(IDC_BRK_PARTOUT, OnKind)
    ON_CBN_KILLFOCUS(IDC_BRK_CHNAME, OnLeaveCH)
    ON_CBN_KILLFOCUS(IDC_BRK_CFNAME, OnLeaveCF)
END_MESSAGE_MAP()

CDlgBreakInfo::CDlgBreakInfo(CWnd* parent) : CDialog(IDD_BREAKINFO, parent) {}

CString CDlgBreakInfo::NormalizeName(const CString& text) {
    CString name = text;
    MyTrim(3, name);
    name.MakeUpper();  // single-byte letters only, never a trail byte
    const std::string_view bytes(static_cast<LPCSTR>(name), static_cast<size_t>(name.GetLength()));
    // The std::string supplies the terminating zero up to which the CString constructor reads.
    return CString(std::string(plat::sjis::Cut(bytes, BREAK_NAME_MAX)).c_str());
}

void CDlgBreakInfo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The boxes are only attached, their texts not exchanged, so UpdateData leaves a typed name
    // alone; BoxText reads it where needed.
    DDX_Control(pDX, IDC_BRK_CHNAME, m_boxCH);
    DDX_Control(pDX, IDC_BRK_CFNAME, m_boxCF);
    DDX_Check(pDX, IDC_BRK_BREAK, m_nBreakCheck);
    DDX_Radio(pDX, IDC_BRK_PAGE, m_nKindRadio);
}

BOOL CDlgBreakInfo::OnInitDialog() {
    // Must come first: its data exchange attaches the combo boxes that Fill and LimitText use.
    CDialog::OnInitDialog();
    Fill(m_boxCH, m_pCHNames);
    Fill(m_boxCF, m_pCFNames);
    m_boxCH.LimitText(BREAK_NAME_MAX);
    m_boxCF.LimitText(BREAK_NAME_MAX);
    m_nBreakCheck = m_nBreak;
    if (m_nBreak) {
        // Page and block are compared as whole values, but the part output kind is tested by bits,
        // since its two flags can be set together.
        if (m_byBreakCtrl == BREAK_PAGE) {
            m_nKindRadio = kKindPage;
        } else if (m_byBreakCtrl == BREAK_BLOCK) {
            m_nKindRadio = kKindBlock;
        } else if (m_byBreakCtrl & (BREAK_CHOUT | BREAK_CFOUT)) {
            m_nKindRadio = kKindPartOut;
            SelectExact(m_boxCH, m_strCHName);
            SelectExact(m_boxCF, m_strCFName);
        }
    }
    EnableControls();
    UpdateData(FALSE);
    return TRUE;
}

bool CDlgBreakInfo::HasNames() const { return NotEmpty(m_pCHNames) || NotEmpty(m_pCFNames); }

// The conditions nest: the part output button needs the break on, m_nPartOutEnable and a name in
// either list; a name box also needs that kind chosen and names in its own list. With all of these
// met, two CH names and an empty CF list, the CH label and box are enabled and the CF pair stays
// disabled.
void CDlgBreakInfo::EnableControls() {
    const bool on = m_nBreakCheck != 0;
    const bool partOut = m_nPartOutEnable != 0 && HasNames() && on;
    const bool names = partOut && m_nKindRadio == kKindPartOut;
    const struct {
        UINT id;
        bool enabled;
    } rules[] = {
        {IDC_BRK_CTRLGROUP, on},
        {IDC_BRK_PAGE, on},
        {IDC_BRK_BLOCK, m_nBlockEnable != 0 && on},
        {IDC_BRK_PARTOUT, partOut},
        {IDC_BRK_PARTGROUP, names},
        {IDC_BRK_CHLABEL, names && NotEmpty(m_pCHNames)},
        {IDC_BRK_CHNAME, names && NotEmpty(m_pCHNames)},
        {IDC_BRK_CFLABEL, names && NotEmpty(m_pCFNames)},
        {IDC_BRK_CFNAME, names && NotEmpty(m_pCFNames)},
    };
    for (const auto& r : rules)
        if (CWnd* control = GetDlgItem(r.id)) control->EnableWindow(r.enabled);
}

void CDlgBreakInfo::OnBreak() {
    UpdateData(TRUE);
    // DDX_Radio yields -1 while no kind is chosen, so switching the break on picks the page kind;
    // a kind chosen earlier is kept.
    if (m_nBreakCheck && m_nKindRadio < 0) {
        m_nKindRadio = kKindPage;
        UpdateData(FALSE);
    }
    EnableControls();
}

void CDlgBreakInfo::OnKind() {
    UpdateData(TRUE);
    EnableControls();
}

// Writes the normalised name back, so the box shows the form that OnOK compares with the list.
void CDlgBreakInfo::Normalize(CComboBox& box, CString& name) {
    name = NormalizeName(BoxText(box));
    box.SetWindowText(name);
}

bool CDlgBreakInfo::Listed(CComboBox& box, const CString& name) {
    const int index = box.FindStringExact(-1, name);
    if (index < 0) return false;
    CString entry;
    box.GetLBText(index, entry);
    return entry == name;  // the search ignores case; the names may not
}

void CDlgBreakInfo::OnOK() {
    UpdateData(TRUE);
    m_nBreak = m_nBreakCheck;
    // With the break off, the names and the control byte keep their former values and nothing is
    // checked.
    if (!m_nBreak) {
        EndDialog(IDOK);
        return;
    }
    if (m_nKindRadio == kKindPartOut) {
        // Pressing Enter can reach OnOK while a name box still has the focus, before its
        // kill-focus handler has run, so the names are normalised again here.
        const CString ch = NormalizeName(BoxText(m_boxCH));
        const CString cf = NormalizeName(BoxText(m_boxCF));
        UINT message = 0;
        CWnd* focus = nullptr;
        // One name is enough, and an empty one beside it passes. The first failure decides the
        // message and the box that gets the focus.
        if (ch.IsEmpty() && cf.IsEmpty()) {
            message = 1990;
            focus = &m_boxCH;
        } else if (!ch.IsEmpty() && !Listed(m_boxCH, ch)) {
            message = 1991;
            focus = &m_boxCH;
        } else if (!cf.IsEmpty() && !Listed(m_boxCF, cf)) {
            message = 1991;
            focus = &m_boxCF;
        }
        if (message != 0) {
            frMessageBox(message, 0);
            GotoDlgCtrl(focus);
            return;
        }
        m_strCHName = ch;
        m_strCFName = cf;
    }
    switch (m_nKindRadio) {
    case kKindPage: m_byBreakCtrl = BREAK_PAGE; break;
    case kKindBlock: m_byBreakCtrl = BREAK_BLOCK; break;
    case kKindPartOut:
        // At least one flag results, as two empty names were refused above: a CH name with an
        // empty CF name gives BREAK_CHOUT alone.
        m_byBreakCtrl = static_cast<BYTE>((m_strCHName.IsEmpty() ? 0 : BREAK_CHOUT) |
                                          (m_strCFName.IsEmpty() ? 0 : BREAK_CFOUT));
        break;
    default: m_byBreakCtrl = 0; break;
    }
    EndDialog(IDOK);
}

// --- CDlgBreakList ------------------------------------------------------------------------------

namespace {
const int kKindColumn = 80;
const int kScrollRoom = 24;
const int kEdgeRoom = 6;
}  // namespace

// The three name columns share what the fixed kind column and the edge or scroll bar room leave. A
// width of 400 gives (400 - 24 - 80) / 3 = 98 with a scroll bar and 104 without; a list too narrow
// for the fixed parts gives 0, not a negative width.
int CDlgBreakList::NameColumnWidth(int listWidth, bool scrollBar) {
    const int width = (listWidth - (scrollBar ? kScrollRoom : kEdgeRoom) - kKindColumn) / 3;
    return std::max(width, 0);
}

void CDlgBreakList::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRK_LIST, m_list);
}

BOOL CDlgBreakList::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    // The text background is set apart from the list background; without this the rows' texts
    // could stand on another colour.
    m_list.SetTextBkColor(::GetSysColor(COLOR_BTNFACE));
    const int count = m_pItemList != nullptr ? static_cast<int>(m_pItemList->GetCount()) : 0;
    CRect client;
    m_list.GetClientRect(&client);
    const int w = NameColumnWidth(client.Width(), m_list.GetCountPerPage() < count);
    m_list.InsertColumn(0, MyLoadString(517), LVCFMT_LEFT, w, 0);
    m_list.InsertColumn(1, MyLoadString(579), LVCFMT_LEFT, kKindColumn, 1);
    m_list.InsertColumn(2, MyLoadString(518), LVCFMT_LEFT, w, 2);
    m_list.InsertColumn(3, MyLoadString(519), LVCFMT_LEFT, w, 3);
    // Leaves only after the columns exist, so a null list still shows its headings.
    if (m_pItemList == nullptr) return TRUE;
    int row = 0;
    for (POSITION pos = m_pItemList->GetHeadPosition(); pos != nullptr;) {
        CMedItem* item = m_pItemList->GetNext(pos);
        // Items without a break do not advance row, which keeps the inserted rows consecutive.
        if (!item->IsBreak()) continue;
        m_list.InsertItem(row, item->GetItemName());
        const BYTE kind = item->GetBreakCtrl();
        if (kind == BREAK_PAGE) {
            m_list.SetItemText(row, 1, MyLoadString(513));
        } else if (kind == BREAK_BLOCK) {
            m_list.SetItemText(row, 1, MyLoadString(515));
        } else if (kind & (BREAK_CHOUT | BREAK_CFOUT)) {
            m_list.SetItemText(row, 1, MyLoadString(516));
            m_list.SetItemText(row, 2, item->GetCHName());
            m_list.SetItemText(row, 3, item->GetCFName());
        }
        ++row;
    }
    if (count > 0) m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
}
