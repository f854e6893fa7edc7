// The underlay image's page.
#include "pagedraftimage.h"

#include <cstdint>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "hibitmap.h"
#include "itemlimits.h"

IMPLEMENT_DYNCREATE(CPageDraftImage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPageDraftImage, CPropertyPage)
    ON_BN_CLICKED(IDC_DRAFT_CHOOSE, OnChoose)
    ON_BN_CLICKED(IDC_DRAFT_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_DRAFT_FORE, OnFore)
    ON_BN_CLICKED(IDC_DRAFT_BACK, OnBack)
END_MESSAGE_MAP()

CPageDraftImage::CPageDraftImage() : CPropertyPage(IDD_PAGE_DRAFTIMAGE, 0) {}

CPageDraftImage::~CPageDraftImage() { delete m_pBitmap; }

void CPageDraftImage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_DRAFT_SHOW, m_nDsp);
}

BOOL CPageDraftImage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    struct Field {
        CNumberEdit& edit;
        CSpinCustomCtrl& spin;
        int editId, spinId;
        bool position;
    };
    Field fields[] = {
        {m_editY, m_spinY, IDC_DRAFT_Y, IDC_DRAFT_YSPIN, true},
        {m_editX, m_spinX, IDC_DRAFT_X, IDC_DRAFT_XSPIN, true},
        {m_editH, m_spinH, IDC_DRAFT_H, IDC_DRAFT_HSPIN, false},
        {m_editW, m_spinW, IDC_DRAFT_W, IDC_DRAFT_WSPIN, false},
    };
    const CString suffix = GetUNITStr(m_nUnit);
    for (Field& f : fields) {
        f.edit.SubclassDlgItem(f.editId, this);
        f.spin.SubclassDlgItem(f.spinId, this);
        f.spin.SetDec(GetUNITDec(m_nUnit));
        f.edit.AddUnit(suffix);
        if (GetUNITDec(m_nUnit) == 0) f.edit.OkDec(0);
        // A picture may start left of or above the form.
        const int high = f.position ? GetOvdPropPos(m_nUnit, 2) : GetOvdPropSize(m_nUnit, 2);
        const int low = f.position ? -high : GetOvdPropSize(m_nUnit, 1);
        if (f.position) f.edit.OkMinus(1);
        f.spin.SetRange(low, high);
        f.edit.Limit(GetPropLimit(high));
    }
    m_btnFore.SubclassDlgItem(IDC_DRAFT_FORE, this);
    m_btnBack.SubclassDlgItem(IDC_DRAFT_BACK, this);
    m_btnFore.SetColor(m_crFore);
    m_btnBack.SetColor(m_crBack);
    if (!m_strFileName.IsEmpty()) SetDlgItemText(IDC_DRAFT_FILE, m_strFileName);
    else if (CWnd* show = GetDlgItem(IDC_DRAFT_SHOW)) show->EnableWindow(FALSE);
    SetDlgItemText(IDC_DRAFT_X, LPText(m_nX));
    SetDlgItemText(IDC_DRAFT_Y, LPText(m_nY));
    SetDlgItemText(IDC_DRAFT_W, LPText(m_nWidth));
    SetDlgItemText(IDC_DRAFT_H, LPText(m_nHeight));
    return TRUE;
}

CString CPageDraftImage::LPText(int lp) const { return UNITftostr(m_nUnit, LPtoUNIT(m_nUnit, lp)); }

int CPageDraftImage::TextLP(int editId) const {
    CString text;
    GetDlgItemText(editId, text);
    return UNITtoLP(m_nUnit, UNITstrtof(text));
}

void CPageDraftImage::ReplaceBitmap(CBitmap* bitmap) {
    delete m_pBitmap;
    m_pBitmap = bitmap;
}

void CPageDraftImage::OnChoose() {
    CHiBitmap loader(this);
    if (!loader.LoadImgLfile()) return;
    ReplaceBitmap(loader.DetachBitmap());
    m_nResolution = loader.GetResolution();
    m_strFileName = loader.GetPathName();
    SetDlgItemText(IDC_DRAFT_FILE, m_strFileName);
    BITMAP bm{};
    if (m_pBitmap == nullptr || !m_pBitmap->GetBitmap(&bm)) return;
    // A colour or grey picture lies under the form as it is, but only a
    // black-and-white one becomes overlay data: the user learns it now, not
    // when the conversion refuses it.
    if (bm.bmPlanes != 1 || bm.bmBitsPixel != 1) frMessageBox(3505, m_nUnit);
    if (CWnd* show = GetDlgItem(IDC_DRAFT_SHOW)) show->EnableWindow(TRUE);
    CheckDlgButton(IDC_DRAFT_SHOW, BST_CHECKED);
    const int64_t resolution = m_nResolution == 0 ? 400 : m_nResolution;
    // The picture's own size; the loader bounded it to 45 inches.
    SetDlgItemText(IDC_DRAFT_W, LPText(static_cast<int>(int64_t{bm.bmWidth} * 720 / resolution)));
    SetDlgItemText(IDC_DRAFT_H, LPText(static_cast<int>(int64_t{bm.bmHeight} * 720 / resolution)));
    m_bCleared = FALSE;
}

void CPageDraftImage::OnClear() {
    ReplaceBitmap(nullptr);
    m_nResolution = 0;
    m_strFileName.Empty();
    CheckDlgButton(IDC_DRAFT_SHOW, BST_UNCHECKED);
    if (CWnd* show = GetDlgItem(IDC_DRAFT_SHOW)) show->EnableWindow(FALSE);
    SetDlgItemText(IDC_DRAFT_FILE, MyLoadString(435));
    if (CWnd* clear = GetDlgItem(IDC_DRAFT_CLEAR)) GotoDlgCtrl(clear);
    m_bCleared = TRUE;
}

BOOL CPageDraftImage::PickColor(COLORREF& color, CColorBtn& button) {
    CColorDialog dialog(RGB(0, 0, 0), 0, nullptr);
    if (dialog.DoModal() != IDOK) return FALSE;
    color = dialog.GetColor();
    button.SetColor(color);
    return TRUE;
}

void CPageDraftImage::OnFore() { PickColor(m_crFore, m_btnFore); }

void CPageDraftImage::OnBack() { PickColor(m_crBack, m_btnBack); }

int CPageDraftImage::Refuse(int controlId, UINT message) {
    if (CWnd* control = GetDlgItem(controlId)) GotoDlgCtrl(control);
    frMessageBox(message, m_nUnit);
    return 0;
}

int CPageDraftImage::InputCheck() {
    if (m_spinY.NumCheck() != NUMCHECK_OK) return Refuse(IDC_DRAFT_Y, 1008);
    if (m_spinX.NumCheck() != NUMCHECK_OK) return Refuse(IDC_DRAFT_X, 1008);
    if (m_spinH.NumCheck() != NUMCHECK_OK) return Refuse(IDC_DRAFT_H, 1011);
    if (m_spinW.NumCheck() != NUMCHECK_OK) return Refuse(IDC_DRAFT_W, 1011);
    return 1;
}

BOOL CPageDraftImage::OnKillActive() {
    if (!InputCheck()) return FALSE;
    const int x = TextLP(IDC_DRAFT_X), y = TextLP(IDC_DRAFT_Y);
    const int width = TextLP(IDC_DRAFT_W), height = TextLP(IDC_DRAFT_H);
    const int limit = UNITtoLP(m_nUnit, DATAtoUNIT(m_nUnit, GetOvdPropSize(m_nUnit, 2)));
    // The picture must reach into the form and end within the largest overlay.
    const int64_t bottom = int64_t{y} + height, right = int64_t{x} + width;
    if (bottom > limit || bottom < 1) return Refuse(IDC_DRAFT_Y, 1007);
    if (right > limit || right < 1) return Refuse(IDC_DRAFT_X, 1007);
    m_nX = x, m_nY = y, m_nWidth = width, m_nHeight = height;
    return CPropertyPage::OnKillActive();
}
