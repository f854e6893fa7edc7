// The corner rounding page of overlay rectangles.
#include "pageovdround.h"

#include "cmnunit.h"
#include "itemlimits.h"

namespace {

// Left top, left bottom, right top, right bottom: the check's order.
const int kEdits[4] = {IDC_ROUND_LUP, IDC_ROUND_LDOWN, IDC_ROUND_RUP, IDC_ROUND_RDOWN};
const int kSpins[4] = {IDC_ROUND_LUPSPIN, IDC_ROUND_LDOWNSPIN, IDC_ROUND_RUPSPIN, IDC_ROUND_RDOWNSPIN};

int PosLimit(int unit, int which, int) { return GetOvdPropPos(unit, which, 0); }

unsigned short Radius(const CPropertyDataOvd* data, int corner) {
    switch (corner) {
        case 0: return data->GetLupRound();
        case 1: return data->GetLdownRound();
        case 2: return data->GetRupRound();
        default: return data->GetRdownRound();
    }
}

void SetRadius(CPropertyDataOvd* data, int corner, unsigned short value) {
    switch (corner) {
        case 0: data->SetLupRound(value); break;
        case 1: data->SetLdownRound(value); break;
        case 2: data->SetRupRound(value); break;
        default: data->SetRdownRound(value); break;
    }
}

}  // namespace

IMPLEMENT_DYNCREATE(CPageOvdRound, COvdPage)

BEGIN_MESSAGE_MAP(CPageOvdRound, COvdPage)
    ON_EN_UPDATE(IDC_ROUND_LUP, OnLupEdit)
    ON_EN_UPDATE(IDC_ROUND_LDOWN, OnLdownEdit)
    ON_EN_UPDATE(IDC_ROUND_RUP, OnRupEdit)
    ON_EN_UPDATE(IDC_ROUND_RDOWN, OnRdownEdit)
END_MESSAGE_MAP()

CPageOvdRound::CPageOvdRound() : COvdPage(IDD_PAGE_OVDROUND) {}

CPageOvdRound::~CPageOvdRound() = default;

void CPageOvdRound::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    for (int corner = 0; corner < 4; ++corner) DDX_Text(pDX, kEdits[corner], m_radius[corner]);
}

BOOL CPageOvdRound::OnInitDialog() {
    COvdPage::OnInitDialog();
    m_mode = m_pOvdData->GetMode();
    const NumField rows[] = {
        {kEdits[0], kSpins[0], PosLimit, 0, 1010},
        {kEdits[1], kSpins[1], PosLimit, 0, 1010},
        {kEdits[2], kSpins[2], PosLimit, 0, 1010},
        {kEdits[3], kSpins[3], PosLimit, 0, 1010},
    };
    SetupNumFields(rows, 4);
    if (m_mode == OVD_MODE_GRAPHS) {
        for (CString& text : m_radius) text.Empty();
    } else {
        SetLoaded();
        ResetData(m_pOvdData);
    }
    CreatePreview();
    return TRUE;
}

void CPageOvdRound::ResetData(CPropertyDataOvd* source) {
    if (!IsLoaded() || !source) return;
    for (int corner = 0; corner < 4; ++corner) m_radius[corner] = LPText(Radius(source, corner));
    if (source == m_pOvdData) return;
    for (int corner = 0; corner < 4; ++corner) SetRadius(m_pOvdData, corner, Radius(source, corner));
}

void CPageOvdRound::CreatePreview() {
    if (m_previewCreated) return;
    m_previewCreated = m_preview.Create(nullptr, "GraphPreview", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                        SampleRect(IDC_ROUND_FRAME), this, IDC_OVD_GRAPHPREVIEW);
    m_preview.m_ovdType = m_pOvdData->GetOvdType();
}

void CPageOvdRound::UpdatePreview() {
    CreatePreview();
    if (m_previewCreated) m_preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_SAMPLE);
}

BOOL CPageOvdRound::OnSetActive() {
    int lt = 1, lb = 1, rt = 1, rb = 1;
    GetRoundFlg(static_cast<BYTE>(m_pOvdData->GetSubKind()), lt, lb, rt, rb);
    Enable({IDC_ROUND_LUP}, lt != 0);
    Enable({IDC_ROUND_LDOWN}, lb != 0);
    Enable({IDC_ROUND_RUP}, rt != 0);
    Enable({IDC_ROUND_RDOWN}, rb != 0);
    m_pOvdData->SetGrphPrvw(&m_preview.m_graph);
    if (m_mode != OVD_MODE_SINGLE) m_preview.m_graph.graphKind = GRAPHPRV_RECT;
    WriteControls();
    UpdatePreview();
    return COvdPage::OnSetActive();
}

int CPageOvdRound::InputCheck() {
    for (int corner = 0; corner < 4; ++corner) {
        const int result = NumSpin(kEdits[corner])->NumCheck();
        if (result == NUMCHECK_OK || (m_mode == OVD_MODE_GRAPHS && result == NUMCHECK_EMPTY)) continue;
        return Refuse(kEdits[corner], 1010, m_unit);
    }
    return 1;
}

BOOL CPageOvdRound::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    for (int corner = 0; corner < 4; ++corner)
        if (!m_radius[corner].IsEmpty())
            SetRadius(m_pOvdData, corner, static_cast<unsigned short>(TextLP(m_radius[corner])));
    return COvdPage::OnKillActive();
}

BOOL CPageOvdRound::OnApply() { return COvdPage::OnApply(); }

void CPageOvdRound::CornerEdited(int corner) {
    if (Writing()) return;
    UpdateData(TRUE);
    const auto value = static_cast<unsigned short>(TextLP(m_radius[corner]));
    switch (corner) {
        case 0: m_preview.m_graph.lupRound = value; break;
        case 1: m_preview.m_graph.ldownRound = value; break;
        case 2: m_preview.m_graph.rupRound = value; break;
        default: m_preview.m_graph.rdownRound = value; break;
    }
    UpdatePreview();
}

void CPageOvdRound::OnLupEdit() { CornerEdited(0); }
void CPageOvdRound::OnLdownEdit() { CornerEdited(1); }
void CPageOvdRound::OnRupEdit() { CornerEdited(2); }
void CPageOvdRound::OnRdownEdit() { CornerEdited(3); }
