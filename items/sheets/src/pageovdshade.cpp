// The shading page of overlay figures.
#include "pageovdshade.h"

#include "cmnmessage.h"

namespace {

constexpr int kStandardEntries = 18, kQovEntries = 11;
const UINT kStandardBitmaps[kStandardEntries] = {0,   780, 781, 796, 783, 784, 785, 786, 787,
                                                 788, 789, 790, 791, 792, 793, 794, 795, 782};
const signed char kQovCodes[kQovEntries] = {-25, -9, -32, -10, -31, -29, -30, -28, -27, -26, -16};
const UINT kQovBitmaps[kQovEntries] = {0, 897, 899, 900, 906, 901, 902, 903, 904, 905, 898};

}  // namespace

IMPLEMENT_DYNCREATE(CPageOvdShade, COvdPage)

BEGIN_MESSAGE_MAP(CPageOvdShade, COvdPage)
    ON_CBN_SELCHANGE(IDC_SHADE_KIND, OnShadeChange)
    ON_CBN_SELCHANGE(IDC_SHADE_COLOR, OnColorChange)
    ON_BN_CLICKED(IDC_SHADE_FRAME, OnFrameClick)
END_MESSAGE_MAP()

CPageOvdShade::CPageOvdShade() : COvdPage(IDD_PAGE_OVDSHADE) {}

CPageOvdShade::~CPageOvdShade() = default;

int CPageOvdShade::EntryCount(unsigned char ovdType) { return ovdType == 0 ? kStandardEntries : kQovEntries; }

signed char CPageOvdShade::CodeOf(unsigned char ovdType, int index) {
    if (index < 0 || index >= EntryCount(ovdType)) return 0;
    if (ovdType != 0) return kQovCodes[index];
    return static_cast<signed char>(index == 0 ? 0 : -(8 + index));
}

UINT CPageOvdShade::BitmapOf(unsigned char ovdType, int index) {
    if (index < 0 || index >= EntryCount(ovdType)) return 0;
    return ovdType == 0 ? kStandardBitmaps[index] : kQovBitmaps[index];
}

int CPageOvdShade::IndexOf(unsigned char ovdType, signed char code) {
    for (int i = 0; i < EntryCount(ovdType); ++i)
        if (CodeOf(ovdType, i) == code) return i;
    return 0;
}

void CPageOvdShade::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SHADE_FRAME, m_frame);
    DDX_CBIndex(pDX, IDC_SHADE_COLOR, m_color);
    DDX_CBIndex(pDX, IDC_SHADE_KIND, m_shade);
}

COLORREF CPageOvdShade::TableColor(int index) const {
    const COLORREF* table = m_pOvdData->GetColortbl();
    return table && index >= 0 ? static_cast<COLORREF>(table[index]) : RGB(0, 0, 0);
}

BOOL CPageOvdShade::OnInitDialog() {
    COvdPage::OnInitDialog();
    m_ovdType = m_pOvdData->GetOvdType();
    m_mode = m_pOvdData->GetMode();

    m_colorCombo.SubclassDlgItem(IDC_SHADE_COLOR, this);
    LoadColorNames(m_colorNames);
    m_colorCombo.m_pNameList = &m_colorNames;
    m_colorCombo.m_pColorTable = ColorTable();
    m_colorCombo.m_nColorCount = ColorCount();
    m_colorCombo.LoadList();

    const int count = EntryCount(m_ovdType);
    const UINT firstName = m_ovdType == 0 ? 236 : 544;
    m_shadeNames.RemoveAll();
    for (int i = 0; i < count; ++i) {
        m_patterns[i] = BitmapOf(m_ovdType, i);
        m_shadeNames.AddTail(MyLoadString(firstName + static_cast<UINT>(i)));
    }
    m_shadeCombo.SubclassDlgItem(IDC_SHADE_KIND, this);
    m_shadeCombo.m_crHatch = TableColor(m_pOvdData->GetHatchColor());
    m_shadeCombo.m_crLine = TableColor(m_pOvdData->GetLineColor());
    m_shadeCombo.m_pNameList = &m_shadeNames;
    m_shadeCombo.m_pPatternIds = m_patterns;
    m_shadeCombo.m_nPatternCount = count;
    m_shadeCombo.LoadList();

    if (m_mode == OVD_MODE_GRAPHS) {
        SendDlgItemMessage(IDC_SHADE_FRAME, BM_SETSTYLE, BS_AUTO3STATE, 1);
        m_frame = 2;
        m_color = m_shade = -1;
    } else {
        SetLoaded();
        ResetData(m_pOvdData);
    }
    UpdatePreview();
    return TRUE;
}

void CPageOvdShade::ResetData(CPropertyDataOvd* source) {
    if (!IsLoaded() || !source) return;
    m_color = source->GetHatchColor();
    m_shade = IndexOf(m_ovdType, static_cast<signed char>(source->GetHatchshade()));
    // Without shading the frame line is always drawn.
    m_frame = source->GetLineDsp() == 0 && m_shade != 0 ? 0 : 1;
    if (source == m_pOvdData) return;
    m_pOvdData->SetHatchColor(source->GetHatchColor());
    m_pOvdData->SetHatchshade(source->GetHatchshade());
    m_pOvdData->SetLineDsp(source->GetLineDsp());
}

void CPageOvdShade::ApplyEnabling() {
    if (m_ovdType != 0 && m_pOvdData->GetSubKind() != 0) {
        // A QOV frame with open sides takes no shading.
        Enable({IDC_SHADE_KINDLABEL, IDC_SHADE_KIND, IDC_SHADE_COLORLABEL, IDC_SHADE_COLOR, IDC_SHADE_FRAME}, false);
        return;
    }
    Enable({IDC_SHADE_KINDLABEL, IDC_SHADE_KIND, IDC_SHADE_COLORLABEL, IDC_SHADE_COLOR}, true);
    Enable({IDC_SHADE_FRAME}, m_shade != 0);
}

void CPageOvdShade::UpdatePreview() {
    if (!m_previewCreated) {
        m_previewCreated = m_preview.Create(nullptr, "GraphPreview", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                            SampleRect(IDC_SHADE_PREVIEWGROUP), this, IDC_OVD_GRAPHPREVIEW);
        if (m_previewCreated) m_preview.m_ovdType = m_ovdType;
    }
    if (m_previewCreated) m_preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_SAMPLE);
}

BOOL CPageOvdShade::OnSetActive() {
    m_pOvdData->SetGrphPrvw(&m_preview.m_graph);
    if (m_mode != OVD_MODE_SINGLE) m_preview.m_graph.graphKind = GRAPHPRV_RECT;
    ApplyEnabling();
    WriteControls();
    m_shadeCombo.m_crLine = m_pOvdData->GetLineDsp() ? TableColor(m_pOvdData->GetLineColor()) : RGB(255, 255, 255);
    m_shadeCombo.m_crHatch = TableColor(m_pOvdData->GetHatchColor());
    if (m_shadeCombo.m_hWnd) m_shadeCombo.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
    UpdatePreview();
    return COvdPage::OnSetActive();
}

BOOL CPageOvdShade::OnKillActive() {
    UpdateData(TRUE);
    if (m_color >= 0) m_pOvdData->SetHatchColor(m_color);
    if (m_shade >= 0) m_pOvdData->SetHatchshade(static_cast<char>(CodeOf(m_ovdType, m_shade)));
    if (m_frame != 2) m_pOvdData->SetLineDsp(m_frame);
    return COvdPage::OnKillActive();
}

void CPageOvdShade::OnShadeChange() {
    if (Writing()) return;
    UpdateData(TRUE);
    m_preview.m_graph.hatchShade = static_cast<unsigned char>(CodeOf(m_ovdType, m_shade));
    if (m_shade == 0) {
        m_frame = 1;
        m_preview.m_graph.lineDsp = 1;
    }
    ApplyEnabling();
    UpdatePreview();
    WriteControls();
}

void CPageOvdShade::OnColorChange() {
    if (Writing()) return;
    UpdateData(TRUE);
    if (m_color < 0) return;
    m_preview.m_graph.hatchColor = static_cast<unsigned char>(m_color);
    m_shadeCombo.m_crHatch = TableColor(m_color);
    if (m_shadeCombo.m_hWnd) m_shadeCombo.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
    UpdatePreview();
}

void CPageOvdShade::OnFrameClick() {
    if (Writing()) return;
    UpdateData(TRUE);
    const int flag = m_frame == 2 ? 1 : m_frame;
    m_preview.m_graph.lineDsp = flag;
    m_shadeCombo.m_crLine = flag ? TableColor(m_pOvdData->GetLineColor()) : RGB(255, 255, 255);
    if (m_shadeCombo.m_hWnd) m_shadeCombo.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
    UpdatePreview();
}
