// The radio button and check box item pages.
#include "pagebutton.h"

#include <algorithm>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

int PosLimit(int unit, int which, int) { return GetPropPos(unit, which, 0); }
int FilLimit(int unit, int which, int) { return GetPropFil(unit, which, 0); }

// Labels, values and selected-state texts take at most this many bytes.
constexpr int kTextLimit = 255;

}  // namespace

// --- attributes ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPageButtonAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageButtonAtr, CItemPage)
    ON_EN_SETFOCUS(IDC_BTN_VERT, OnFocusVert)
    ON_EN_SETFOCUS(IDC_BTN_HORZ, OnFocusHorz)
    ON_EN_SETFOCUS(IDC_BTN_AREA, OnFocusOther)
    ON_EN_SETFOCUS(IDC_BTN_LENGTH, OnFocusOther)
    ON_EN_SETFOCUS(IDC_BTN_NAME, OnFocusOther)
    ON_EN_SETFOCUS(IDC_BTN_CAPTION, OnFocusOther)
    ON_BN_CLICKED(IDC_BTN_RECALC, OnBtnRecalc)
END_MESSAGE_MAP()

CPageButtonAtr::CPageButtonAtr(UINT templateId, int previewKind)
    : CItemPage(templateId), m_previewKind(previewKind) {}

CPageButtonAtr::~CPageButtonAtr() = default;

void CPageButtonAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BTN_NAME, m_name);
    DDX_Text(pDX, IDC_BTN_AREA, m_area);
    DDX_Text(pDX, IDC_BTN_LENGTH, m_length);
    DDX_Text(pDX, IDC_BTN_HORZ, m_horz);
    DDX_Text(pDX, IDC_BTN_VERT, m_vert);
    DDX_Text(pDX, IDC_BTN_CAPTION, m_caption);
}

BOOL CPageButtonAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    // The length is the values page's to decide: a plain, closed field.
    const NumField rows[] = {
        {IDC_BTN_AREA, IDC_BTN_AREASPIN, FilLimit, 0, 2517},
        {IDC_BTN_VERT, IDC_BTN_VERTSPIN, PosLimit, 0, 2519},
        {IDC_BTN_HORZ, IDC_BTN_HORZSPIN, PosLimit, 0, 2519},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    SendDlgItemMessage(IDC_BTN_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));
    SendDlgItemMessage(IDC_BTN_CAPTION, EM_LIMITTEXT, kTextLimit);
    // The recalculation is kept, never offered.
    if (CWnd* recalc = GetDlgItem(IDC_BTN_RECALC)) recalc->ShowWindow(SW_HIDE);

    m_preview.m_nKind = m_previewKind;
    m_preview.m_nSelect = CPrvwWnd::kNoMark;
    m_preview.m_bBaseBottom = m_pData->GetItemBaseBottom() ? TRUE : FALSE;
    CreateDiagram(m_preview, IDC_BTN_PREVIEW);
    m_name = m_pData->GetItemName();
    m_length.Format("%d", m_pData->GetLength());
    m_area = LPText(m_pData->GetItmFrame().cx);
    const CPoint pos = ShownItemPos();
    m_horz = LPText(pos.x);
    m_vert = LPText(pos.y);
    m_caption = GetCaption();
    SetLoaded();
    return TRUE;
}

BOOL CPageButtonAtr::OnSetActive() {
    // The values page sets the length.
    m_length.Format("%d", m_pData->GetLength());
    if (CWnd* recalc = GetDlgItem(IDC_BTN_RECALC)) recalc->EnableWindow(m_pData->GetFontisspace() != 0);
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

int CPageButtonAtr::InputCheck() {
    if (!CheckItemName(IDC_BTN_NAME, m_name)) return 0;
    return CheckNumFields();
}

BOOL CPageButtonAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    m_pData->SetLength(static_cast<short>(LeadingNumber(m_length)));
    CSize frame = m_pData->GetItmFrame();
    frame.cx = TextLP(m_area);
    m_pData->SetItmFrame(frame);
    MyTrim(MYTRIM_RIGHT, m_caption);
    SetCaption(m_caption);
    return CItemPage::OnKillActive();
}

BOOL CPageButtonAtr::OnApply() {
    StoreItemPos(m_vert, m_horz);
    if (!CheckItemOnOk()) return FALSE;
    return CItemPage::OnApply();
}

void CPageButtonAtr::OnBtnRecalc() {
    UpdateData(TRUE);
    const float width = static_cast<float>(m_pData->GetFontSize()) * static_cast<float>(m_pData->GetXScal()) / 100.0f;
    m_area = GetAutoLenRC(m_unit, m_caption, static_cast<int>(width), m_pData->GetCharSpace(),
                          m_pData->GetCharSpace2(), UNITstrtof(m_horz));
    UpdateData(FALSE);
}

void CPageButtonAtr::Highlight(int part) {
    SelectDiagramPart(m_preview, part);
}
void CPageButtonAtr::OnFocusVert() { Highlight(0); }
void CPageButtonAtr::OnFocusHorz() { Highlight(1); }
void CPageButtonAtr::OnFocusOther() { Highlight(CPrvwWnd::kNoMark); }

IMPLEMENT_DYNCREATE(CPageRadioAtr, CPageButtonAtr)
CPageRadioAtr::CPageRadioAtr() : CPageButtonAtr(IDD_PAGE_RADIOATR, 5) {}
CString CPageRadioAtr::GetCaption() const { return m_pData->GetRCaption(); }
void CPageRadioAtr::SetCaption(const CString& caption) { m_pData->SetRCaption(caption); }

IMPLEMENT_DYNCREATE(CPageCheckBoxAtr, CPageButtonAtr)
CPageCheckBoxAtr::CPageCheckBoxAtr() : CPageButtonAtr(IDD_PAGE_CHECKBOXATR, 6) {}
CString CPageCheckBoxAtr::GetCaption() const { return m_pData->GetCCaption(); }
void CPageCheckBoxAtr::SetCaption(const CString& caption) { m_pData->SetCCaption(caption); }

// --- values --------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPageButtonValues, CItemPage)

CPageButtonValues::CPageButtonValues(UINT templateId, int selectedId, int notSelectedId)
    : CItemPage(templateId), m_selectedId(selectedId), m_notSelectedId(notSelectedId) {}

CPageButtonValues::~CPageButtonValues() = default;

void CPageButtonValues::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, m_selectedId, m_selected);
    DDX_Text(pDX, m_notSelectedId, m_notSelected);
}

BOOL CPageButtonValues::OnInitDialog() {
    CItemPage::OnInitDialog();
    SendDlgItemMessage(m_selectedId, EM_LIMITTEXT, kTextLimit);
    SendDlgItemMessage(m_notSelectedId, EM_LIMITTEXT, kTextLimit);
    m_selected = GetSelected();
    m_notSelected = m_pData->GetNoSelectInfo();
    SetLoaded();
    return TRUE;
}

BOOL CPageButtonValues::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

// The values stand for a state in the data: blanks at either end are no
// part of them.
int CPageButtonValues::InputCheck() {
    if (m_selected.IsEmpty()) return Refuse(m_selectedId, 6368, 0);
    CString other = m_notSelected;
    MyTrim(MYTRIM_BOTH, other);
    if (m_selected == other) return Refuse(m_selectedId, 6369, 0);
    return 1;
}

BOOL CPageButtonValues::OnKillActive() {
    UpdateData(TRUE);
    MyTrim(MYTRIM_BOTH, m_selected);
    if (!InputCheck()) return FALSE;
    SetSelected(m_selected);
    MyTrim(MYTRIM_BOTH, m_notSelected);
    m_pData->SetNoSelectInfo(m_notSelected);
    const int longer = std::max(GetSelected().GetLength(), m_pData->GetNoSelectInfo().GetLength());
    m_pData->SetLength(static_cast<short>(3 * longer));
    return CItemPage::OnKillActive();
}

IMPLEMENT_DYNCREATE(CPageRadio, CPageButtonValues)
CPageRadio::CPageRadio() : CPageButtonValues(IDD_PAGE_RADIO, IDC_RADIO_SELECTED, IDC_RADIO_NOTSELECTED) {}
CString CPageRadio::GetSelected() const { return m_pData->GetRSelectInfo(); }
void CPageRadio::SetSelected(const CString& value) { m_pData->SetRSelectInfo(value); }

IMPLEMENT_DYNCREATE(CPageCheckBox, CPageButtonValues)
CPageCheckBox::CPageCheckBox() : CPageButtonValues(IDD_PAGE_CHECKBOX, IDC_CHECK_SELECTED, IDC_CHECK_NOTSELECTED) {}
CString CPageCheckBox::GetSelected() const { return m_pData->GetCSelectInfo(); }
void CPageCheckBox::SetSelected(const CString& value) { m_pData->SetCSelectInfo(value); }
