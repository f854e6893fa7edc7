// The date and time item pages.
#include "pagedateatr.h"

#include "cmnname.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

int FieldLimit(int unit, int which, int) { return GetPropFil(unit, which, 0); }
int PosLimit(int unit, int which, int) { return GetPropPos(unit, which, 0); }

}  // namespace

IMPLEMENT_DYNAMIC(CPageStampAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageStampAtr, CItemPage)
    ON_EN_SETFOCUS(IDC_ATR_VERT, OnFocusVert)
    ON_EN_SETFOCUS(IDC_ATR_HORZ, OnFocusHorz)
    ON_EN_KILLFOCUS(IDC_ATR_VERT, OnFocusLeft)
    ON_EN_KILLFOCUS(IDC_ATR_HORZ, OnFocusLeft)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageStampAtr::CPageStampAtr(UINT templateId, const char* sample) : CItemPage(templateId), m_sample(sample) {}

CPageStampAtr::~CPageStampAtr() { delete m_panel; }

void CPageStampAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ATR_NAME, m_name);
    DDX_Text(pDX, IDC_STAMP_LENGTH, m_length);
    DDX_Text(pDX, IDC_ATR_HORZ, m_horz);
    DDX_Text(pDX, IDC_ATR_VERT, m_vert);
}

BOOL CPageStampAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    const NumField rows[] = {
        {IDC_STAMP_LENGTH, IDC_STAMP_LENGTHSPIN, FieldLimit, 0, 2517},
        {IDC_ATR_VERT, IDC_ATR_VERTSPIN, PosLimit, 0, 2519},
        {IDC_ATR_HORZ, IDC_ATR_HORZSPIN, PosLimit, 0, 2519},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    SendDlgItemMessage(IDC_ATR_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));

    if (CWnd* holder = GetDlgItem(IDC_STAMP_PANEL)) {
        CRect rect;
        holder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // Inside the group box's frame, below its caption.
        rect.DeflateRect(6, CaptionDepth(IDC_STAMP_PANEL), 6, 6);
        m_panel = MakePanel();
        m_panel->CtlCreate(rect, this, holder);
    }
    m_preview.m_nOrient = 0;
    m_preview.m_nSelect = CPrvwWnd::kNoMark;
    m_preview.m_strSample = m_sample;
    CreateDiagram(m_preview, IDC_STAMP_PREVIEW);
    m_name = m_pData->GetItemName();
    m_length = LPText(m_pData->GetItmFrame().cx);
    const CPoint pos = ShownItemPos();
    m_horz = LPText(pos.x);
    m_vert = LPText(pos.y);
    FillPanel();
    SetLoaded();
    return TRUE;
}

void CPageStampAtr::Highlight(int part) {
    SelectDiagramPart(m_preview, part);
}

void CPageStampAtr::OnFocusVert() { Highlight(0); }
void CPageStampAtr::OnFocusHorz() { Highlight(1); }
void CPageStampAtr::OnFocusLeft() { Highlight(CPrvwWnd::kNoMark); }

void CPageStampAtr::OnDestroy() {
    if (m_panel && m_panel->m_hWnd) m_panel->DestroyWindow();
    delete m_panel;
    m_panel = nullptr;
    CItemPage::OnDestroy();
}

BOOL CPageStampAtr::OnSetActive() {
    UpdateData(FALSE);
    if (m_panel) m_panel->CtlUpdateData(FALSE);
    return CItemPage::OnSetActive();
}

int CPageStampAtr::InputCheck() {
    if (!CheckItemName(IDC_ATR_NAME, m_name)) return 0;
    if (!CheckNumFields()) return 0;
    return CheckPanel();
}

BOOL CPageStampAtr::OnKillActive() {
    UpdateData(TRUE);
    if (m_panel) m_panel->CtlUpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    CSize frame = m_pData->GetItmFrame();
    frame.cx = TextLP(m_length);
    m_pData->SetItmFrame(frame);
    const CString format = StorePanel();
    m_pData->SetLength(static_cast<short>(format.GetLength()));
    return CItemPage::OnKillActive();
}

BOOL CPageStampAtr::OnApply() {
    StoreItemPos(m_vert, m_horz);
    if (!CheckItemOnOk()) return FALSE;
    return CItemPage::OnApply();
}

// --- the date page ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageDateAtr, CPageStampAtr)

CPageDateAtr::CPageDateAtr() : CPageStampAtr(IDD_PAGE_DATEATR, "YYYYMMDD") {}

CCtlWnd* CPageDateAtr::MakePanel() {
    auto* panel = new DateFormatPanel(this);
    panel->SetItemType(m_pData->GetType());
    return panel;
}

void CPageDateAtr::FillPanel() {
    if (!Panel()) return;
    Panel()->SetDateAtr(m_pData->GetDateatr());
    Panel()->SetDateStr(m_pData->GetDatedata());
}

int CPageDateAtr::CheckPanel() {
    if (!Panel()) return 1;
    // The panel focuses its string and shows its own message.
    return Panel()->Check() == 0 ? 1 : 0;
}

CString CPageDateAtr::StorePanel() {
    if (!Panel()) return m_pData->GetDatedata();
    m_pData->SetDateatr(Panel()->GetDateAtr());
    m_pData->SetDatedata(Panel()->GetDateStr());
    return Panel()->GetDateStr();
}

// --- the time page ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageTimeAtr, CPageStampAtr)

CPageTimeAtr::CPageTimeAtr() : CPageStampAtr(IDD_PAGE_TIMEATR, "HH:MM:SS") {}

CCtlWnd* CPageTimeAtr::MakePanel() { return new StringFormatPanel(this); }

void CPageTimeAtr::FillPanel() {
    if (!Panel()) return;
    Panel()->SetAttribute(m_pData->GetTimeatr());
    Panel()->SetString(m_pData->GetTimedata());
}

int CPageTimeAtr::CheckPanel() {
    if (!Panel()) return 1;
    // The panel focuses its string and shows its own message.
    return Panel()->Check() == 0 ? 1 : 0;
}

CString CPageTimeAtr::StorePanel() {
    if (!Panel()) return m_pData->GetTimedata();
    m_pData->SetTimeatr(Panel()->GetAttribute());
    m_pData->SetTimedata(Panel()->GetString());
    return Panel()->GetString();
}
