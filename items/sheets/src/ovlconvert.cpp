// The conversion options dialog.
#include "ovlconvert.h"

#include "cmnmessage.h"

namespace {

// The shade entries: overlay type 0 offers eight of the shading page's
// patterns and returns their codes; the other types offer their eleven
// patterns and return the index.
struct ShadeEntry {
    UINT name;
    UINT bitmap;
    unsigned short value;
};
const ShadeEntry kShadesType0[] = {
    {236, 0, 0},   {237, 780, 2}, {238, 781, 3}, {239, 796, 6},
    {241, 784, 7}, {245, 788, 8}, {249, 792, 9}, {253, 782, 10},
};
const ShadeEntry kShadesQov[] = {
    {544, 0, 0},   {545, 897, 1}, {546, 899, 2}, {547, 900, 3}, {548, 906, 4},  {549, 901, 5},
    {550, 902, 6}, {551, 903, 7}, {552, 904, 8}, {553, 905, 9}, {554, 898, 10},
};

// Fixed radii of "小", "中", "大": 0.1, 0.15 and 0.2 inch.
const unsigned short kFixedRadius[] = {1, 72, 108, 144};

}  // namespace

BEGIN_MESSAGE_MAP(OvlConvertDlg, CDialog)
    ON_BN_CLICKED(IDC_OVLCNV_AUTO, OnAuto)
    ON_BN_CLICKED(IDC_OVLCNV_FIXED, OnFixed)
    ON_BN_CLICKED(IDC_OVLCNV_TEXT, OnText)
END_MESSAGE_MAP()

OvlConvertDlg::OvlConvertDlg(CWnd* parent) : CDialog(IDD_OVL_CONVERT, parent) {}

OvlConvertDlg::~OvlConvertDlg() = default;

void OvlConvertDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_OVLCNV_AUTO, m_nRound);
    DDX_CBIndex(pDX, IDC_OVLCNV_SHADE, m_nShade);
    DDX_CBIndex(pDX, IDC_OVLCNV_RADIUS, m_nRadius);
    DDX_Check(pDX, IDC_OVLCNV_SHOW, m_bShowScreen);
    DDX_Check(pDX, IDC_OVLCNV_TEXT, m_bConvertText);
}

BOOL OvlConvertDlg::OnInitDialog() {
    m_nRound = 0;
    m_nShade = 0;
    m_nRadius = 0;
    CDialog::OnInitDialog();
    m_shadeCmb.SubclassDlgItem(IDC_OVLCNV_SHADE, this);
    const ShadeEntry* entries = m_ovdType == 0 ? kShadesType0 : kShadesQov;
    m_nShadeCount = m_ovdType == 0 ? 8 : 11;
    m_shadeNames.RemoveAll();
    for (int i = 0; i < m_nShadeCount; ++i) {
        m_shadeNames.AddTail(MyLoadCString(entries[i].name));
        m_shadeBitmaps[i] = entries[i].bitmap;
    }
    m_shadeCmb.m_crHatch = RGB(0, 0, 0);
    m_shadeCmb.m_crLine = RGB(0, 0, 0);
    m_shadeCmb.m_pNameList = &m_shadeNames;
    m_shadeCmb.m_pPatternIds = m_shadeBitmaps;
    m_shadeCmb.m_nPatternCount = m_nShadeCount;
    m_shadeCmb.LoadList();
    m_shadeCmb.SetCurSel(0);
    if (CWnd* radius = GetDlgItem(IDC_OVLCNV_RADIUS)) radius->EnableWindow(FALSE);
    m_bConvertText = 1;
    UpdateData(FALSE);
    ShowTextChoice();
    return TRUE;
}

void OvlConvertDlg::ShowTextChoice() {
    if (CWnd* show = GetDlgItem(IDC_OVLCNV_SHOW)) show->EnableWindow(m_bConvertText ? TRUE : FALSE);
}

void OvlConvertDlg::OnAuto() {
    if (CWnd* radius = GetDlgItem(IDC_OVLCNV_RADIUS)) radius->EnableWindow(FALSE);
}

void OvlConvertDlg::OnFixed() {
    if (CWnd* radius = GetDlgItem(IDC_OVLCNV_RADIUS)) radius->EnableWindow(TRUE);
}

void OvlConvertDlg::OnText() {
    UpdateData(TRUE);
    // The recognition can be shown only while text is converted.
    if (!m_bConvertText) m_bShowScreen = 0;
    ShowTextChoice();
    UpdateData(FALSE);
}

unsigned short OvlConvertDlg::ShadeValue() const {
    if (m_ovdType != 0) return static_cast<unsigned short>(m_nShade < 0 ? 0 : m_nShade);
    return m_nShade > 0 && m_nShade < 8 ? kShadesType0[m_nShade].value : 0;
}

unsigned short OvlConvertDlg::RadiusValue() const {
    if (m_nRound != 1) return 0;
    return m_nRadius >= 0 && m_nRadius < 4 ? kFixedRadius[m_nRadius] : 1;
}
