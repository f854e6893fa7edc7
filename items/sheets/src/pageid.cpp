// The ID item page.
#include "pageid.h"

#include "cmnname.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

constexpr BYTE kIdNumeric = 0x28, kIdAlpha = 0x29;
constexpr int kUnitsPerByte = 72;  // one byte of the ID field is a tenth of an inch

int Digits(int value) {
    int digits = 1;
    while (value >= 10) value /= 10, ++digits;
    return digits;
}

}  // namespace

IMPLEMENT_DYNCREATE(CPageId, CItemPage)

BEGIN_MESSAGE_MAP(CPageId, CItemPage)
    ON_BN_CLICKED(IDC_ID_CREATE, OnChange)
    ON_BN_CLICKED(IDC_ID_NUMERIC, OnChange)
    ON_BN_CLICKED(IDC_ID_ALPHA, OnChange)
    ON_EN_UPDATE(IDC_ID_LENGTH, OnChange)
END_MESSAGE_MAP()

CPageId::CPageId() : CItemPage(IDD_PAGE_ID) { m_psp.dwFlags |= PSP_HASHELP; }

CPageId::~CPageId() = default;

void CPageId::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ID_CREATE, m_create);
    DDX_Text(pDX, IDC_ID_GROUP, m_group);
    DDX_Radio(pDX, IDC_ID_NUMERIC, m_kind);
    DDX_Text(pDX, IDC_ID_NAME, m_name);
    DDX_Text(pDX, IDC_ID_LENGTH, m_length);
    DDX_Radio(pDX, IDC_ID_FRONT, m_side);
    DDX_Text(pDX, IDC_ID_AREA, m_area);
}

BOOL CPageId::OnInitDialog() {
    CItemPage::OnInitDialog();
    m_type = m_pData->GetType();
    auto limit = [](int unit, int which, int) { (void)unit; return GetPropLen(which, kIdNumeric, 0, 0); };
    const NumField rows[] = {{IDC_ID_LENGTH, IDC_ID_LENGTHSPIN, limit, kCountField, 2801}};
    SetupNumFields(rows, 1);
    SendDlgItemMessage(IDC_ID_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));
    SendDlgItemMessage(IDC_ID_GROUP, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(2)));
    if (m_pData->GetSpAction() == 1) {
        m_create = 0;
        m_length = "1";
    } else {
        m_create = 1;
        m_length.Format("%d", m_pData->GetLength());
    }
    if (m_type == kIdNumeric) m_kind = 0;
    else if (m_type == kIdAlpha) m_kind = 1;
    m_group = m_pData->GetGrpName();
    m_name = m_pData->GetItemName();
    m_side = m_pData->GetReverse() ? 1 : 0;
    UpdateIdControls();
    SetLoaded();
    return TRUE;
}

void CPageId::UpdateIdControls() {
    bool switched = false;
    if (m_create) {
        const BYTE wanted = m_kind == 0 ? kIdNumeric : m_kind == 1 ? kIdAlpha : m_type;
        switched = wanted != m_type;
        m_type = wanted;
    }
    for (int id : {IDC_ID_NUMERIC, IDC_ID_ALPHA, IDC_ID_NAME, IDC_ID_GROUP, IDC_ID_LENGTH, IDC_ID_LENGTHSPIN,
                   IDC_ID_FRONT, IDC_ID_BACK})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_create != 0);
    const int high = GetPropLen(2, m_type, 0, 0);
    NumSpin(IDC_ID_LENGTH)->SetRange(GetPropLen(1, m_type, 0, 0), high);
    NumEdit(IDC_ID_LENGTH)->Limit(Digits(high));
    int n = LeadingNumber(m_length);
    // A kind just switched cuts a length its new maximum cannot hold.
    if (switched && n > high) {
        n = high;
        m_length.Format("%d", n);
    }
    m_area.Format("%d", m_kind == 0 ? (n + 1) / 2 : n);
}

void CPageId::OnChange() {
    if (m_updating) return;
    m_updating = true;
    UpdateData(TRUE);
    UpdateIdControls();
    UpdateData(FALSE);
    m_updating = false;
}

BOOL CPageId::OnSetActive() {
    m_updating = true;
    UpdateData(FALSE);
    m_updating = false;
    return CItemPage::OnSetActive();
}

int CPageId::InputCheck() {
    if (m_pData->GetSpAction() == 1 && m_pData->CheckItemCnt(1) == 0) return Refuse(IDC_ID_GROUP, 504, m_unit);
    if (const int message = GroupNameChk(m_group)) return Refuse(IDC_ID_GROUP, static_cast<UINT>(message), m_unit);
    if (SameNameChk(m_group, m_pData->GetGrpNameList())) return Refuse(IDC_ID_GROUP, 2511, m_unit);
    if (const int message = ItemNameChk2(m_name)) return Refuse(IDC_ID_NAME, static_cast<UINT>(message), m_unit);
    if (FindSameName(m_name, m_pData->GetNameList())) return Refuse(IDC_ID_NAME, 2507, m_unit);
    if (NumSpin(IDC_ID_LENGTH)->NumCheck() != NUMCHECK_OK)
        return Refuse(IDC_ID_LENGTH, m_type == kIdNumeric ? 2801 : 2802, m_unit);
    return 1;
}

BOOL CPageId::OnKillActive() {
    m_updating = true;
    UpdateData(TRUE);
    m_updating = false;
    if (!m_create) {
        // No ID item wanted: nothing else is checked or stored.
        m_pData->SetSpAction(0);
        return CItemPage::OnKillActive();
    }
    if (!InputCheck()) return FALSE;
    m_pData->SetRectype(m_type == kIdNumeric ? 1 : 0);
    m_pData->SetType(m_type);
    m_pData->SetItemName(m_name);
    m_pData->SetGrpName(m_group);
    m_pData->SetReverse(m_side == 1 ? 1 : 0);
    m_pData->SetLength(static_cast<short>(LeadingNumber(m_length)));
    CSize frame = m_pData->GetItmFrame();
    frame.cx = LeadingNumber(m_area) * kUnitsPerByte;
    m_pData->SetItmFrame(frame);
    return CItemPage::OnKillActive();
}
