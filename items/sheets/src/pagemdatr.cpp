// The embedded media item page.
#include "pagemdatr.h"

#include "cmnname.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

int PosLimit(int unit, int which, int) { return GetPropPos(unit, which, 0); }
int FilLimit(int unit, int which, int) { return GetPropFil(unit, which, 0); }
int LengthLimit(int, int which, int type) { return GetPropLen(which, type, 0, 0); }

}  // namespace

IMPLEMENT_DYNCREATE(CPageMdAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageMdAtr, CItemPage)
    ON_EN_SETFOCUS(IDC_MD_VERT, OnFocusVert)
    ON_EN_SETFOCUS(IDC_MD_HORZ, OnFocusHorz)
    ON_EN_SETFOCUS(IDC_MD_WIDTH, OnFocusWidth)
    ON_EN_SETFOCUS(IDC_MD_HEIGHT, OnFocusHeight)
    ON_EN_SETFOCUS(IDC_MD_NAME, OnFocusOther)
    ON_EN_SETFOCUS(IDC_MD_LENGTH, OnFocusOther)
    ON_BN_CLICKED(IDC_MD_CLIP, OnClickSwitch)
    ON_BN_CLICKED(IDC_MD_CENTRE, OnClickSwitch)
END_MESSAGE_MAP()

CPageMdAtr::CPageMdAtr() : CItemPage(IDD_PAGE_MDATR) {}

CPageMdAtr::~CPageMdAtr() = default;

void CPageMdAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MD_NAME, m_name);
    DDX_Text(pDX, IDC_MD_LENGTH, m_length);
    DDX_Text(pDX, IDC_MD_HORZ, m_horz);
    DDX_Text(pDX, IDC_MD_VERT, m_vert);
    DDX_Text(pDX, IDC_MD_WIDTH, m_width);
    DDX_Text(pDX, IDC_MD_HEIGHT, m_height);
    DDX_Check(pDX, IDC_MD_CENTRE, m_centre);
    DDX_Check(pDX, IDC_MD_CLIP, m_clip);
}

BOOL CPageMdAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    // In template order, each with the message of its refusal.
    const NumField rows[] = {
        {IDC_MD_LENGTH, IDC_MD_LENSPIN, LengthLimit, kCountField, 2703, m_pData->GetType() & 0xFF},
        {IDC_MD_VERT, IDC_MD_VERTSPIN, PosLimit, 0, 2519},
        {IDC_MD_HORZ, IDC_MD_HORZSPIN, PosLimit, 0, 2519},
        {IDC_MD_HEIGHT, IDC_MD_HEIGHTSPIN, FilLimit, 0, 2518},
        {IDC_MD_WIDTH, IDC_MD_WIDTHSPIN, FilLimit, 0, 2518},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    SendDlgItemMessage(IDC_MD_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));

    m_preview.m_nKind = 1;
    m_preview.m_nSelect = CPrvwWnd::kNoMark;
    CreateDiagram(m_preview, IDC_MD_PREVIEW);
    m_name = m_pData->GetItemName();
    m_length.Format("%d", m_pData->GetLength());
    LoadPlaceTexts(m_horz, m_vert, m_width, m_height);
    const BYTE display = m_pData->GetVsctrl();
    m_clip = (display & MDVS_CLIP) ? 1 : 0;
    m_centre = (display & MDVS_CENTRE) ? 1 : 0;
    EnableSwitches();
    SetLoaded();
    return TRUE;
}

BOOL CPageMdAtr::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

int CPageMdAtr::InputCheck() {
    if (!CheckItemName(IDC_MD_NAME, m_name)) return 0;
    return CheckNumFields();
}

BOOL CPageMdAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    m_pData->SetLength(static_cast<short>(LeadingNumber(m_length)));
    StorePlaceTexts(m_horz, m_vert, m_width, m_height);
    // Only the two switches change; the item's other display bits stay.
    BYTE display = m_pData->GetVsctrl();
    display = static_cast<BYTE>(m_clip ? display | MDVS_CLIP : display & ~MDVS_CLIP);
    display = static_cast<BYTE>(m_centre ? display | MDVS_CENTRE : display & ~MDVS_CENTRE);
    m_pData->SetVsctrl(display);
    return CItemPage::OnKillActive();
}

BOOL CPageMdAtr::OnApply() {
    if (!CheckItemOnOk()) return FALSE;
    return CItemPage::OnApply();
}

// The two switches are independent and always open.
void CPageMdAtr::EnableSwitches() {
    for (int id : {IDC_MD_CLIP, IDC_MD_CENTRE})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(TRUE);
}

void CPageMdAtr::OnClickSwitch() {
    UpdateData(TRUE);
    EnableSwitches();
}

void CPageMdAtr::Highlight(int part) {
    SelectDiagramPart(m_preview, part);
}
void CPageMdAtr::OnFocusVert() { Highlight(0); }
void CPageMdAtr::OnFocusHorz() { Highlight(1); }
void CPageMdAtr::OnFocusWidth() { Highlight(2); }
void CPageMdAtr::OnFocusHeight() { Highlight(3); }
void CPageMdAtr::OnFocusOther() { Highlight(CPrvwWnd::kNoMark); }
