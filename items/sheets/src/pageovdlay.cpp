// The arrangement page of overlay texts.
#include "pageovdlay.h"

#include "cmnmessage.h"
#include "itemlimits.h"

namespace {

constexpr int kChoices = 5;
const unsigned char kAlignments[kChoices] = {0, 3, 2, 5, 4};
const UINT kPictures[kChoices] = {881, 883, 882, 884, 885};
const UINT kCaptions[kChoices] = {413, 414, 415, 416, 417};

int SizeLimit(int unit, int which, int) { return GetOvdPropSize(unit, which, 0); }

}  // namespace

IMPLEMENT_DYNCREATE(CPageOvdLay, COvdPage)

BEGIN_MESSAGE_MAP(CPageOvdLay, COvdPage)
    ON_BN_CLICKED(IDC_LAY_NONE, OnArrangement)
    ON_BN_CLICKED(IDC_LAY_JUSTIFY, OnArrangement)
    ON_BN_CLICKED(IDC_LAY_CENTER, OnArrangement)
    ON_BN_CLICKED(IDC_LAY_RIGHT, OnArrangement)
    ON_BN_CLICKED(IDC_LAY_AUTOWIDTH, OnArrangement)
END_MESSAGE_MAP()

CPageOvdLay::CPageOvdLay() : COvdPage(IDD_PAGE_OVDLAY) {}

CPageOvdLay::~CPageOvdLay() = default;

unsigned char CPageOvdLay::AlignmentOf(int index) { return index >= 0 && index < kChoices ? kAlignments[index] : 0; }
UINT CPageOvdLay::PictureOf(int index) { return index >= 0 && index < kChoices ? kPictures[index] : 0; }
UINT CPageOvdLay::CaptionOf(int index) { return index >= 0 && index < kChoices ? kCaptions[index] : 0; }

int CPageOvdLay::IndexOf(unsigned char alignment) {
    for (int i = 0; i < kChoices; ++i)
        if (kAlignments[i] == alignment) return i;
    return -1;
}

void CPageOvdLay::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_LAY_NONE, m_choice);
    DDX_Text(pDX, IDC_LAY_RANGE, m_range);
}

BOOL CPageOvdLay::OnInitDialog() {
    COvdPage::OnInitDialog();
    const NumField rows[] = {{IDC_LAY_RANGE, IDC_LAY_RANGESPIN, SizeLimit, 0, 1010}};
    SetupNumFields(rows, 1);
    CreateArrangeViews(m_picture, IDC_LAY_PICTURE, m_caption, IDC_LAY_CAPTION, m_font);
    SetLoaded();
    ResetData(m_pOvdData);
    return TRUE;
}

void CPageOvdLay::ResetData(CPropertyDataOvd* source) {
    if (!IsLoaded() || !source) return;
    const int index = IndexOf(source->GetAlignment());
    if (index != -1) m_choice = index;
    m_range = LPText(source->GetAlignRectWidth());
    if (source != m_pOvdData) m_pOvdData->CItemFontOvd::SetAlignment(source->GetAlignment());
}

void CPageOvdLay::ShowPicture() {
    // Nothing is chosen for a stored code without a button: no picture then.
    m_bitmap.DeleteObject();
    m_shownPicture = 0;
    const UINT picture = PictureOf(m_choice);
    if (picture && m_bitmap.LoadBitmap(picture)) m_shownPicture = picture;
    if (m_picture.m_hWnd) m_picture.SetBitmap(static_cast<HBITMAP>(m_bitmap.GetSafeHandle()));
    const UINT caption = CaptionOf(m_choice);
    if (m_caption.m_hWnd) m_caption.SetWindowText(caption ? MyLoadString(caption) : "");
}

void CPageOvdLay::ApplyEnabling() { Enable({IDC_LAY_RANGELABEL, IDC_LAY_RANGE, IDC_LAY_RANGESPIN}, m_choice != 0); }

BOOL CPageOvdLay::OnSetActive() {
    if (m_pOvdData->GetAlignment() == 0) {
        COvdMeasureDC measure(this);
        if (CDC* dc = measure.Get()) m_pOvdData->SetAlignRectWidth(m_pOvdData->GetCalcWidth(dc));
        m_range = LPText(m_pOvdData->GetAlignRectWidth());
    }
    ShowPicture();
    ApplyEnabling();
    WriteControls();
    return COvdPage::OnSetActive();
}

void CPageOvdLay::OnArrangement() {
    if (Writing()) return;
    const int before = m_choice;
    UpdateData(TRUE);
    if (m_choice == before) return;
    ApplyEnabling();
    ShowPicture();
}

BOOL CPageOvdLay::OnKillActive() {
    UpdateData(TRUE);
    if (m_choice != 0 && NumSpin(IDC_LAY_RANGE)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_LAY_RANGE, 1010, m_unit);
    if (m_choice >= 0) m_pOvdData->CItemFontOvd::SetAlignment(AlignmentOf(m_choice));
    m_pOvdData->SetAlignRectWidth(TextLP(m_range));
    return COvdPage::OnKillActive();
}
