// The font-size and line boxes of the format bar.
#include "fmtcombo.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <new>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnname.h"
#include "combocheck.h"
#include "plat/dc.h"
#include "qivvector.h"

// Two combo boxes check a typed text or a chosen row, keep the result and report it to their owner
// with WM_COMMAND. m_strLast holds the text last accepted or set, which comes back after a refusal
// or when the focus leaves. Results are stored before Notify, because SendMessage runs the owner's
// handler at once and it may read them. The line box finds a row's text in SharedList and its
// width, kind and value in the Row tables by the same index, so their order has to agree.
IMPLEMENT_DYNAMIC(CFontSizeCombo, CComboBox)
IMPLEMENT_DYNAMIC(CLineWidthCombo, CComboBox)

namespace {

// The box's 9-point font of the common face; message 2 when it cannot be had.
CFont* MakeBoxFont(CWnd& box) {
    CFont* font = nullptr;
    try {
        font = new CFont;
    } catch (const std::bad_alloc&) {
        frMessageBox(2, 0);
        return nullptr;
    }
    // The size is in tenths of a point. The box keeps only the font's handle, so the CFont has to
    // live until the combo's destructor deletes it.
    if (font->CreatePointFont(90, MyLoadString(56))) box.SetFont(font);
    return font;
}

CString TrimmedText(const CWnd& box) {
    CString text;
    box.GetWindowText(text);
    MyTrim(MYTRIM_BOTH, text);
    return text;
}

void SendToOwner(CWnd& box, UINT nID) {
    CWnd* owner = box.GetOwner() ? box.GetOwner() : box.GetParent();
    if (owner) owner->SendMessage(WM_COMMAND, nID, 0);
}

// Puts the last accepted text back, selected, with the focus in the box.
void PutBack(CComboBox& box, const CString& last) {
    box.SetWindowText(last);
    box.SetEditSel(0, -1);
    box.SetFocus();
}

// --- the line box's rows ------------------------------------------------------------------

const CLineWidthCombo::Row kNormalRows[] = {
    {2, 0, 0},  {5, 0, 0},  {10, 0, 0}, {15, 0, 0}, {20, 0, 0}, {25, 0, 0}, {30, 0, 0},
    {35, 0, 0}, {0, 1, 0},  {0, 2, 0},  {0, 3, 0},  {0, 4, 0},  {0, 8, 0},  {0, 9, 0},
    {0, 10, 0}, {0, 6, 0},  {30, 11, 0}, {0, 12, 15}, {0, 12, 30},
};
// Each row gives width in tenths of a point, kind and value. Thirteen rows are left here, against
// nineteen in the normal list; the first width is 3 instead of 2.
const CLineWidthCombo::Row kRestrictedRows[] = {
    {3, 0, 0},  {5, 0, 0},  {10, 0, 0}, {15, 0, 0}, {20, 0, 0}, {25, 0, 0}, {30, 0, 0},
    {35, 0, 0}, {0, 1, 0},  {0, 2, 0},  {0, 3, 0},  {0, 4, 0},  {0, 6, 0},
};
// In both tables the rows below 8 are plain widths and the rest are kinds.
constexpr int kFirstKindRow = 8;

// The list texts every line box shows, rebuilt when a box is made or changes mode.
std::array<CString, 20>& SharedList() {
    // Static, because the rows of a box keep pointers to these strings as item data.
    static std::array<CString, 20> list;
    return list;
}

void BuildSharedList(BOOL restricted) {
    auto& list = SharedList();
    for (int i = 0; i < 8; ++i) list[i] = MyLoadString(260 + i);
    for (int i = 0; i < 11; ++i) list[8 + i] = MyLoadString(520 + i);
    // Row 0 and rows 8 to 12 are replaced to follow kRestrictedRows: its last row is kind 6, row
    // 15 of the normal list, whose text is 520 + 7 = 527. Texts from row 13 on stay but are not
    // used in this mode.
    if (restricted) {
        list[0] = "0.3pt";
        const UINT kinds[] = {520, 521, 522, 523, 527};
        for (int i = 0; i < 5; ++i) list[8 + i] = MyLoadString(kinds[i]);
    }
}

}  // namespace

// --- CFontSizeCombo ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFontSizeCombo, CComboBox)
    ON_WM_CREATE()
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

CFontSizeCombo::~CFontSizeCombo() { delete m_pFont; }

int CFontSizeCombo::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    for (UINT id = 145; id <= 161; ++id) AddString(MyLoadString(id));
    m_pFont = MakeBoxFont(*this);
    LimitText(6);
    return 0;
}

void CFontSizeCombo::SetSize(WORD wTenths) {
    CString text;
    // Tenths of a point: 105 shows "10.5" and 120 shows "12". A size outside 3 to 300 points
    // empties the box and the accepted text.
    if (wTenths >= 30 && wTenths <= 3000) {
        if (wTenths % 10)
            text.Format("%d.%d", wTenths / 10, wTenths % 10);
        else
            text.Format("%d", wTenths / 10);
    }
    m_strLast = text;
    SetWindowText(text);
    SetEditSel(-1, -1);
}

// Reads the accepted text, not the one being typed: "10.5" gives 105, and an empty text gives 0.
WORD CFontSizeCombo::GetSize() const {
    double v = 0;
    if (!combocheck::ReadDecimal(m_strLast.str(), v)) return 0;
    return static_cast<WORD>(std::trunc(v * 10.0));
}

void CFontSizeCombo::Notify() { SendToOwner(*this, ID_FONTSIZE_COMBO); }

void CFontSizeCombo::Refuse() {
    frMessageBox(2706, 0);
    PutBack(*this, m_strLast);
}

BOOL CFontSizeCombo::Validate() {
    ShowDropDown(FALSE);
    CString text = TrimmedText(*this);
    if (!combocheck::FontSize(text.str())) {
        Refuse();
        return FALSE;
    }
    m_strLast = text;
    Notify();
    return TRUE;
}

void CFontSizeCombo::OnSelChange() {
    int row = GetCurSel();
    if (row < 0) return;
    CString text;
    // The row's text is fetched from the list because the edit part may not show the new choice
    // yet.
    GetLBText(row, text);
    MyTrim(MYTRIM_BOTH, text);
    // false lets a list text with more than one decimal pass; the range of 3 to 300 still holds.
    if (!combocheck::FontSize(text.str(), false)) {
        Refuse();
        return;
    }
    m_strLast = text;
    Notify();
}

// Typed text that was not confirmed is dropped here.
void CFontSizeCombo::OnKillFocus() { SetWindowText(m_strLast); }

BOOL CFontSizeCombo::PreTranslateMessage(MSG* pMsg) {
    return ComboBoxKey(*this, pMsg) || CComboBox::PreTranslateMessage(pMsg);
}

// --- CLineWidthCombo -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CLineWidthCombo, CComboBox)
    ON_WM_CREATE()
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

CLineWidthCombo::CLineWidthCombo() { BuildSharedList(FALSE); }

CLineWidthCombo::~CLineWidthCombo() { delete m_pFont; }

const CLineWidthCombo::Row* CLineWidthCombo::Rows(BOOL bRestricted, int* count) {
    if (bRestricted) {
        *count = static_cast<int>(std::size(kRestrictedRows));
        return kRestrictedRows;
    }
    *count = static_cast<int>(std::size(kNormalRows));
    return kNormalRows;
}

BOOL CLineWidthCombo::PreCreateWindow(CREATESTRUCT& cs) {
    // Sorting would break the match between row numbers, the Row tables and the shared texts.
    cs.style &= ~static_cast<LONG>(CBS_OWNERDRAWVARIABLE | CBS_SORT);
    cs.style |= CBS_OWNERDRAWFIXED | CBS_DROPDOWN;
    return CComboBox::PreCreateWindow(cs);
}

int CLineWidthCombo::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    m_pFont = MakeBoxFont(*this);
    LimitText(10);
    return 0;
}

void CLineWidthCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) { lpMeasureItemStruct->itemHeight = 18; }

void CLineWidthCombo::FillList() {
    int count = 0;
    Rows(m_bRestricted, &count);
    auto& list = SharedList();
    for (int i = 0; i < count; ++i) {
        int at = AddString(list[i]);
        if (at >= 0) SetItemDataPtr(at, &list[i]);
    }
}

void CLineWidthCombo::SetMode(BOOL bRestricted) {
    // FillList reads the mode and the shared texts, so both are brought up to date first. OnCreate
    // adds no rows; they come from here.
    m_bRestricted = bRestricted;
    m_strLast.Empty();
    BuildSharedList(bRestricted);
    ResetContent();
    FillList();
}

void CLineWidthCombo::SetLineWidth(int nWidth) {
    CString text;
    // Widths are tenths of a point: 25 * 72 / 720.0 = 2.5 becomes "2.5 pt". Outside 1 to 200 the
    // text is empty.
    if (nWidth >= 1 && nWidth <= 200) text = combocheck::LineWidthText(nWidth * 72 / 720.0).c_str();
    if (text.IsEmpty()) {
        SetWindowText("");
    } else if (text != m_strLast) {
        // An unchanged text is not written again, which spares the caret and what is being typed.
        SetWindowText(text);
        SetEditSel(-1, -1);
    }
    m_strLast = text;
}

void CLineWidthCombo::Notify(UINT nID) { SendToOwner(*this, nID); }

void CLineWidthCombo::Refuse() {
    frMessageBox(m_bRestricted ? 1023 : 1002, 0);
    PutBack(*this, m_strLast);
}

BOOL CLineWidthCombo::Validate() {
    ShowDropDown(FALSE);
    CString text = TrimmedText(*this);
    // LineWidthOf knows the unit only as "PT".
    text.MakeUpper();
    int count = 0;
    const Row* rows = Rows(m_bRestricted, &count);
    const auto& list = SharedList();
    for (int r = kFirstKindRow; r < count; ++r) {
        if (text != list[r]) continue;
        // -1 marks that a kind was chosen, not a width.
        m_nWidth = -1;
        m_byKind = rows[r].kind;
        if (rows[r].kind == 12) m_wKindValue = rows[r].value;
        m_strLast.Empty();
        SetWindowText("");
        Notify(ID_LINE_KIND);
        return TRUE;
    }
    // "2.5 PT" gives width 25 and 2.5 points, shown as "2.5 pt". "0.25" is refused for its second
    // decimal and, in restricted mode, so is "0.2", since the least width there is 3.
    std::optional<combocheck::LineWidth> width = combocheck::LineWidthOf(text.str(), m_bRestricted);
    if (!width) {
        Refuse();
        return FALSE;
    }
    CString shown = combocheck::LineWidthText(width->points).c_str();
    SetWindowText(shown);
    m_nWidth = width->width;
    m_strLast = shown;
    Notify(ID_LINE_WIDTH);
    return TRUE;
}

void CLineWidthCombo::OnSelChange() {
    int row = GetCurSel();
    int count = 0;
    const Row* rows = Rows(m_bRestricted, &count);
    if (row < 0 || row >= count) return;
    CString text;
    GetLBText(row, text);
    SetWindowText(text);
    if (row >= kFirstKindRow) {
        m_nWidth = -1;
        m_byKind = rows[row].kind;
        // A kind-12 row of either list takes its value from the normal list's row.
        m_wKindValue = rows[row].kind == 12 ? kNormalRows[row].value : 0;
        m_strLast = text;
        Notify(ID_LINE_KIND);
        return;
    }
    m_nWidth = rows[row].width;
    m_byKind = 0;
    m_wKindValue = 0;
    m_strLast = text;
    Notify(ID_LINE_WIDTH);
}

void CLineWidthCombo::OnKillFocus() { SetWindowText(m_strLast); }

BOOL CLineWidthCombo::PreTranslateMessage(MSG* pMsg) {
    return ComboBoxKey(*this, pMsg) || CComboBox::PreTranslateMessage(pMsg);
}

void CLineWidthCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // An empty box asks with item -1, which the test below turns away.
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    int count = 0;
    const Row* rows = Rows(m_bRestricted, &count);
    if (row < 0 || row >= count) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int oldMode = dc->SetMapMode(MM_TEXT);
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const int d = dc->GetDeviceCaps(LOGPIXELSY);
    CRect rc(lpDrawItemStruct->rcItem);

    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&rc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF textColor = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    const COLORREF oldText = dc->SetTextColor(textColor);

    const auto* text = reinterpret_cast<const CString*>(lpDrawItemStruct->itemData);
    CRect rcText(rc.left + 3, rc.top, rc.left + 3 + 60, rc.bottom);
    if (text) dc->DrawText(*text, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);

    // The sample, kept clear of the row's ends by half the normal row's width.
    const int h = (kNormalRows[row].width * d / 1440) / 2;
    const int y = (rc.top + rc.bottom) / 2;
    FOEXTLINE line{};
    // Tenths of a point to pixels, rounded: 35 at 96 dots per inch is (3360 + 360) / 720 = 5.
    line.width = (rows[row].width * d + 360) / 720;
    // Plain width rows have kind 0 and are drawn as kind 1.
    line.kind = ExLineKind(rows[row].kind ? rows[row].kind : 1);
    line.cap = 3;
    line.color = textColor;
    line.unitsPerInch = d;
    if (line.kind == FOLINE_USER) {
        line.dashCount = 4;
        line.dash[0] = 4, line.dash[1] = 3, line.dash[2] = 2, line.dash[3] = 1;
    } else if (line.kind == FOLINE_WAVE) {
        line.waveWidth = (kNormalRows[row].value * d + 360) / 720;
    }
    foExtLine(dc->GetSafeHdc(), rcText.right + h + 3, y, rc.right - 3 - h, y, &line);

    if (row == kFirstKindRow) {
        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* old = dc->SelectObject(&black);
        dc->MoveTo(rc.left, rc.top);
        dc->LineTo(rc.right, rc.top);
        // The old pen goes back before black is destroyed, since GDI should not delete a selected
        // pen.
        dc->SelectObject(old);
    }
    dc->SetTextColor(oldText);
    dc->SetBkMode(oldBk);
    dc->SetMapMode(oldMode);
}
