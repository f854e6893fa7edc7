// The postal code item page.
#include "pagepost.h"

#include "cmnname.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

constexpr BYTE kSevenDigits = 0x01, kDirectionBits = 0xC0;
constexpr int kUnitsPerTenth = 72;
const BYTE kMediumCodes[] = {0, 4, 2, 1, 3};

int PosLimit(int, int which, int) { return which == 1 ? 0 : 999; }

}  // namespace

IMPLEMENT_DYNCREATE(CPagePost, CItemPage)

BEGIN_MESSAGE_MAP(CPagePost, CItemPage)
    ON_BN_CLICKED(IDC_POST_MAKE, OnClick)
    ON_BN_CLICKED(IDC_POST_FIVE, OnClick)
    ON_BN_CLICKED(IDC_POST_SEVEN, OnClick)
    ON_BN_CLICKED(IDC_POST_VERTICAL, OnClick)
    ON_BN_CLICKED(IDC_POST_LEFT, OnClick)
    ON_BN_CLICKED(IDC_POST_RIGHT, OnClick)
    ON_CBN_SELCHANGE(IDC_POST_MEDIUM, OnMedium)
END_MESSAGE_MAP()

CPagePost::CPagePost() : CItemPage(IDD_PAGE_POST) {}

CPagePost::~CPagePost() = default;

BYTE CPagePost::MediumCode(int index) { return index >= 0 && index < 5 ? kMediumCodes[index] : 0; }

int CPagePost::MediumIndex(BYTE code) {
    for (int i = 0; i < 5; ++i)
        if (kMediumCodes[i] == code) return i;
    return -1;
}

void CPagePost::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_POST_MAKE, m_make);
    DDX_CBIndex(pDX, IDC_POST_MEDIUM, m_medium);
    DDX_Text(pDX, IDC_POST_NAME, m_name);
    DDX_Radio(pDX, IDC_POST_VERTICAL, m_direction);
    DDX_Radio(pDX, IDC_POST_SEVEN, m_digits);
    DDX_Text(pDX, IDC_POST_POS, m_pos);
    DDX_Text(pDX, IDC_POST_AREA, m_area);
    DDX_Text(pDX, IDC_POST_GROUP, m_group);
}

BOOL CPagePost::OnInitDialog() {
    CItemPage::OnInitDialog();
    // Seven digits are the only choice offered.
    for (int id : {IDC_POST_GROUPLABEL, IDC_POST_GROUP, IDC_POST_FIVE})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    const NumField rows[] = {{IDC_POST_POS, IDC_POST_POSSPIN, PosLimit, kCountField, 0}};
    SetupNumFields(rows, 1);
    SendDlgItemMessage(IDC_POST_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));
    SendDlgItemMessage(IDC_POST_GROUP, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(2)));
    if (m_pData->GetSpAction() == 1) {
        m_pData->SetZipinf(static_cast<BYTE>(m_pData->GetZipinf() | kSevenDigits));
        m_make = 0;
    } else {
        m_make = 1;
    }
    m_group = m_pData->GetGrpName();
    m_name = m_pData->GetItemName();
    m_area.Format("%d", m_pData->GetLength());
    m_pos.Format("%d", m_pData->GetZippos());
    const BYTE bits = m_pData->GetZipinf();
    const BYTE direction = bits & kDirectionBits;
    m_direction = direction == 0x40 ? 1 : direction == 0x80 ? 2 : 0;
    m_digits = (bits & kSevenDigits) ? 0 : 1;
    m_medium = MediumIndex(m_pData->GetUsage());
    UpdatePage();
    SetLoaded();
    return TRUE;
}

void CPagePost::UpdatePage() {
    const int ids[] = {IDC_POST_NAME, IDC_POST_GROUP, IDC_POST_FIVE, IDC_POST_SEVEN, IDC_POST_MEDIUM,
                       IDC_POST_VERTICAL, IDC_POST_LEFT, IDC_POST_RIGHT, IDC_POST_POS, IDC_POST_POSSPIN};
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_make != 0);
    if (!m_make) return;
    m_area = m_direction == 0 ? (m_digits == 0 ? "19" : "18") : "4";
    // Postcards take every direction; long envelopes no vertical one; other media only left.
    const bool vertical = m_medium == 0 || m_medium == 1;
    const bool right = m_medium >= 0 && m_medium <= 3;
    if (CWnd* control = GetDlgItem(IDC_POST_VERTICAL)) control->EnableWindow(vertical);
    if (CWnd* control = GetDlgItem(IDC_POST_RIGHT)) control->EnableWindow(right);
}

void CPagePost::Show() {
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

void CPagePost::OnClick() {
    if (m_showing) return;
    UpdateData(TRUE);
    UpdatePage();
    Show();
}

void CPagePost::OnMedium() {
    if (m_showing) return;
    UpdateData(TRUE);
    m_direction = m_medium == 0 || m_medium == 1 ? 0 : 1;
    UpdatePage();
    Show();
}

BOOL CPagePost::OnSetActive() {
    UpdatePage();
    Show();
    return CItemPage::OnSetActive();
}

int CPagePost::InputCheck() {
    if (const int message = GroupNameChk(m_group)) return Refuse(IDC_POST_GROUP, static_cast<UINT>(message), m_unit);
    if (SameNameChk(m_group, m_pData->GetGrpNameList())) return Refuse(IDC_POST_GROUP, 2511, m_unit);
    if (const int message = ItemNameChk2(m_name)) return Refuse(IDC_POST_NAME, static_cast<UINT>(message), m_unit);
    if (FindSameName(m_name, m_pData->GetNameList())) return Refuse(IDC_POST_NAME, 2507, m_unit);
    return 1;
}

BOOL CPagePost::OnKillActive() {
    m_showing = true;
    UpdateData(TRUE);
    m_showing = false;
    if (!m_make) {
        m_pData->SetSpAction(0);
        return CItemPage::OnKillActive();
    }
    if (!InputCheck()) return FALSE;
    m_pData->SetRectype(0);
    m_pData->SetItemName(m_name);
    m_pData->SetGrpName(m_group);
    BYTE bits = static_cast<BYTE>(m_pData->GetZipinf() & ~kDirectionBits);
    if (m_direction == 1) bits |= 0x40;
    else if (m_direction == 2) bits |= 0x80;
    bits = m_digits == 0 ? static_cast<BYTE>(bits | kSevenDigits) : static_cast<BYTE>(bits & ~kSevenDigits);
    m_pData->SetZipinf(bits);
    m_pData->SetUsage(MediumCode(m_medium));
    m_pData->SetLength(m_digits == 0 ? 7 : 5);
    CSize frame = m_pData->GetItmFrame();
    frame.cx = LeadingNumber(m_area) * kUnitsPerTenth;
    m_pData->SetItmFrame(frame);
    m_pData->SetZippos(static_cast<short>(LeadingNumber(m_pos)));
    return CItemPage::OnKillActive();
}
