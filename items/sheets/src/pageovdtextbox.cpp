// The pages of an overlay text box.
#include "pageovdtextbox.h"

#include "cmnmessage.h"
#include "cmnunit.h"
#include "itemlimits.h"

namespace {

int PosLimit(int unit, int which, int) { return GetOvdPropPos(unit, which, 0); }
int SizeLimit(int unit, int which, int) { return GetOvdPropSize(unit, which, 0); }
int MarginLimit(int unit, int which, int) { return which == 1 ? 0 : GetOvdPropSize(unit, 2, 0); }
int LineHeightLimit(int, int which, int) {
    return which == 1 ? GetPropFontSize(1, 0) : GetOvdPropSize(OVD_UNIT_POINT, 2, 0);
}

// Line arrangements of the alignment buttons: top, bottom, centre.
const unsigned char kArrangements[3] = {2, 0, 1};

}  // namespace

// --- text, position and size --------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageOvdLtrAtr, COvdPage)

BEGIN_MESSAGE_MAP(CPageOvdLtrAtr, COvdPage)
END_MESSAGE_MAP()

CPageOvdLtrAtr::CPageOvdLtrAtr() : COvdPage(IDD_PAGE_OVDLTRATR) {}

CPageOvdLtrAtr::~CPageOvdLtrAtr() = default;

void CPageOvdLtrAtr::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OBOX_TOP, m_top);
    DDX_Text(pDX, IDC_OBOX_LEFT, m_left);
    DDX_Text(pDX, IDC_OBOX_HEIGHT, m_height);
    DDX_Text(pDX, IDC_OBOX_WIDTH, m_width);
    DDX_Text(pDX, IDC_OBOX_TEXT, m_text);
    DDX_Radio(pDX, IDC_OBOX_VERTICAL, m_direction);
}

BOOL CPageOvdLtrAtr::OnInitDialog() {
    COvdPage::OnInitDialog();
    const NumField rows[] = {
        {IDC_OBOX_TOP, IDC_OBOX_TOPSPIN, PosLimit, 0, 1008},
        {IDC_OBOX_LEFT, IDC_OBOX_LEFTSPIN, PosLimit, 0, 1008},
        {IDC_OBOX_HEIGHT, IDC_OBOX_HEIGHTSPIN, SizeLimit, 0, 1011},
        {IDC_OBOX_WIDTH, IDC_OBOX_WIDTHSPIN, SizeLimit, 0, 1011},
    };
    SetupNumFields(rows, 4);
    m_textEdit.SubclassDlgItem(IDC_OBOX_TEXT, this);
    m_textEdit.SetCheckChar(STREDIT_CHECK_TEXT);
    m_textEdit.SetAutoConvFlg(STREDIT_CONV_ASTYPED);
    m_textEdit.SetLimitText(10000);
    if (CWnd* holder = GetDlgItem(IDC_OBOX_DIAGRAM)) {
        m_diagram.Create("StrPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, DiagramRect(IDC_OBOX_DIAGRAM), holder,
                         IDC_OVD_CHARDIAGRAM);
        m_diagram.m_nOrient = m_pOvdData->IsVertical() == 1 ? 3 : 0;
        m_diagram.m_nSelect = 1;
        m_diagram.m_strSample = "AaBbYyZz";
    }
    const CPoint start = m_pOvdData->GetItmStrPos();
    const CPoint end = m_pOvdData->GetItmEndPos();
    m_top = LPText(start.y);
    m_left = LPText(start.x);
    m_height = LPText(end.y - start.y);
    m_width = LPText(end.x - start.x);
    m_text = m_pOvdData->GetString();
    m_direction = m_pOvdData->IsVertical() == 1 ? 0 : 1;
    return TRUE;
}

void CPageOvdLtrAtr::Mark(int part, int orientation) {
    if (!m_diagram.m_hWnd) return;
    m_diagram.m_nSelect = part;
    if (orientation >= 0) m_diagram.m_nOrient = orientation;
    m_diagram.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
}

BOOL CPageOvdLtrAtr::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == EN_SETFOCUS) {
        if (id == IDC_OBOX_LEFT) Mark(1);
        else if (id == IDC_OBOX_TOP) Mark(0);
        else if (id == IDC_OBOX_WIDTH || id == IDC_OBOX_HEIGHT || id == IDC_OBOX_TEXT) Mark(CPrvwWnd::kNoMark);
    } else if (code == BN_CLICKED) {
        if (id == IDC_OBOX_HORIZONTAL) Mark(CPrvwWnd::kNoMark, 0);
        else if (id == IDC_OBOX_VERTICAL) Mark(CPrvwWnd::kNoMark, 3);
    }
    return COvdPage::OnCommand(wParam, lParam);
}

BOOL CPageOvdLtrAtr::OnSetActive() {
    WriteControls();
    return COvdPage::OnSetActive();
}

BOOL CPageOvdLtrAtr::OnKillActive() {
    UpdateData(TRUE);
    m_text.TrimRight();
    if (NumSpin(IDC_OBOX_HEIGHT)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_OBOX_HEIGHT, 1011, m_unit);
    if (NumSpin(IDC_OBOX_WIDTH)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_OBOX_WIDTH, 1011, m_unit);
    if (NumSpin(IDC_OBOX_TOP)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_OBOX_TOP, 1008, m_unit);
    if (NumSpin(IDC_OBOX_LEFT)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_OBOX_LEFT, 1008, m_unit);
    if (m_text.IsEmpty()) return Refuse(IDC_OBOX_TEXT, 1013, m_unit);
    CPoint start(TextLP(m_left), TextLP(m_top));
    m_pOvdData->SetItmStrPos(start);
    // The end follows the start as stored, which a position left as shown keeps.
    const CPoint kept = m_pOvdData->GetItmStrPos();
    CPoint end(kept.x + TextLP(m_width), kept.y + TextLP(m_height));
    m_pOvdData->SetItmEndPos(end);
    m_pOvdData->SetString(m_text);
    m_pOvdData->SetVertical(m_direction == 0 ? 1 : 0);
    // The writing direction lives in the vertical flag alone.
    m_pOvdData->SetOrientation(0);
    m_pOvdData->SetMjhouko(0);
    m_pOvdData->CItemFontOvd::SetAlignment(0);
    return COvdPage::OnKillActive();
}

BOOL CPageOvdLtrAtr::OnApply() {
    int result = 0;
    {
        COvdMeasureDC measure(this);
        if (CDC* dc = measure.Get()) result = m_pOvdData->CheckArea(dc);
    }
    if (result == 6) {
        frMessageBox(1007, m_unit);
        return FALSE;
    }
    if (const int message = GetCheckRectItemMsg(m_pOvdData->CheckRectItem())) {
        frMessageBox(static_cast<UINT>(message), m_unit);
        return FALSE;
    }
    return COvdPage::OnApply();
}

// --- line height, margins and alignment ------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageOvdRectAtr, COvdPage)

CPageOvdRectAtr::CPageOvdRectAtr() : COvdPage(IDD_PAGE_OVDRECTATR) {}

CPageOvdRectAtr::~CPageOvdRectAtr() = default;

int CPageOvdRectAtr::ChoiceOf(unsigned char arrangement) {
    for (int i = 0; i < 3; ++i)
        if (kArrangements[i] == arrangement) return i;
    return -1;
}

unsigned char CPageOvdRectAtr::ArrangementOf(int choice) { return choice >= 0 && choice < 3 ? kArrangements[choice] : 0; }

void CPageOvdRectAtr::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OLAYOUT_LINEHEIGHT, m_lineHeight);
    DDX_Text(pDX, IDC_OLAYOUT_UP, m_up);
    DDX_Text(pDX, IDC_OLAYOUT_DOWN, m_down);
    DDX_Text(pDX, IDC_OLAYOUT_LEFT, m_left);
    DDX_Text(pDX, IDC_OLAYOUT_RIGHT, m_right);
    DDX_Radio(pDX, IDC_OLAYOUT_TOP, m_alignment);
    DDX_Check(pDX, IDC_OLAYOUT_FIXEDWIDTH, m_fixedWidth);
}

BOOL CPageOvdRectAtr::OnInitDialog() {
    COvdPage::OnInitDialog();
    const NumField rows[] = {
        {IDC_OLAYOUT_LINEHEIGHT, IDC_OLAYOUT_LINEHEIGHTSPIN, LineHeightLimit, OVD_UNIT_POINT, 1020},
        {IDC_OLAYOUT_UP, IDC_OLAYOUT_UPSPIN, MarginLimit, 0, 1021},
        {IDC_OLAYOUT_DOWN, IDC_OLAYOUT_DOWNSPIN, MarginLimit, 0, 1021},
        {IDC_OLAYOUT_LEFT, IDC_OLAYOUT_LEFTSPIN, MarginLimit, 0, 1021},
        {IDC_OLAYOUT_RIGHT, IDC_OLAYOUT_RIGHTSPIN, MarginLimit, 0, 1021},
    };
    SetupNumFields(rows, 5);
    NumEdit(IDC_OLAYOUT_LINEHEIGHT)->AddUnit(GetUNITStr(OVD_UNIT_POINT));
    m_lineHeight = UNITftostr(OVD_UNIT_POINT, LPtoUNIT(OVD_UNIT_POINT, static_cast<int>(m_pOvdData->GetLineHeight())));
    m_up = LPText(static_cast<int>(m_pOvdData->GetUpMargin()));
    m_down = LPText(static_cast<int>(m_pOvdData->GetDownMargin()));
    m_left = LPText(static_cast<int>(m_pOvdData->GetLeftMargin()));
    m_right = LPText(static_cast<int>(m_pOvdData->GetRightMargin()));
    m_alignment = ChoiceOf(m_pOvdData->GetLineArrangement());
    m_fixedWidth = (m_pOvdData->GetOutoptionFlag() & 1) ? 1 : 0;
    WriteControls();
    return TRUE;
}

BOOL CPageOvdRectAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!CheckNumFields()) return FALSE;
    m_pOvdData->SetLineHeight(static_cast<unsigned int>(UNITtoLP(OVD_UNIT_POINT, UNITstrtof(m_lineHeight))));
    m_pOvdData->SetUpMargin(static_cast<unsigned int>(TextLP(m_up)));
    m_pOvdData->SetDownMargin(static_cast<unsigned int>(TextLP(m_down)));
    m_pOvdData->SetLeftMargin(static_cast<unsigned int>(TextLP(m_left)));
    m_pOvdData->SetRightMargin(static_cast<unsigned int>(TextLP(m_right)));
    if (m_alignment >= 0) m_pOvdData->SetLineArrangement(ArrangementOf(m_alignment));
    const unsigned short flags = m_pOvdData->GetOutoptionFlag();
    m_pOvdData->SetOutoptionFlag(static_cast<unsigned short>(m_fixedWidth ? (flags | 1) : (flags & ~1)));
    return COvdPage::OnKillActive();
}
