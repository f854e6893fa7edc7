// The page of an overlay image.
#include "pageimage.h"

#include <algorithm>
#include <cstdlib>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "dibitmap.h"
#include "itemlimits.h"
#include "kldialog.h"
#include "ovdcommon.h"

// The image pages' file dialog and picture reader of the common library.
#include "hibitmap.h"
#include "pffiledlg.h"

namespace {

const CPageImage::Density kDensities[6] = {
    {480, 18720, 18720, 480}, {400, 15600, 15600, 400}, {300, 11700, 11700, 300},
    {240, 9360, 9360, 240},   {200, 7800, 7800, 200},   {203, 8000, 7700, 196},
};
constexpr int kDefaultDensity = 1;
constexpr int kMaxPath = 258;

int PosLimit(int unit, int which, int) { return GetOvdPropPos(unit, which, 0); }
int SizeLimit(int unit, int which, int) { return GetOvdPropSize(unit, which, 0); }

BOOL ChooseBitmapFile(CWnd* owner, CString& path) {
    (void)owner;
    const CString filter = MyLoadString(404);
    CPfFileDialog dialog(TRUE, "*.bmp", "*.bmp", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, filter, nullptr);
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

int LoadPicture(CWnd* owner, HBITMAP& bitmap, long& xPelsPerMeter) {
    CHiBitmap reader(owner);
    if (reader.LoadImgLfile2() != 1) return 0;
    CBitmap* picture = reader.DetachBitmap();
    if (!picture) return 0;
    bitmap = static_cast<HBITMAP>(picture->Detach());
    delete picture;
    xPelsPerMeter = reader.GetXPelsPerMeter();
    return bitmap ? 1 : 0;
}

qivitems::ImageFiles g_files = {ChooseBitmapFile, LoadPicture};

LONG HeaderWidth(const void* header) { return static_cast<const BITMAPINFOHEADER*>(header)->biWidth; }
LONG HeaderHeight(const void* header) {
    const LONG h = static_cast<const BITMAPINFOHEADER*>(header)->biHeight;
    return h < 0 ? -h : h;
}

}  // namespace

namespace qivitems {
void SetImageFiles(const ImageFiles& files) { g_files = files; }
const ImageFiles& GetImageFiles() { return g_files; }
}  // namespace qivitems

IMPLEMENT_DYNCREATE(CPageImage, COvdPage)

BEGIN_MESSAGE_MAP(CPageImage, COvdPage)
    ON_BN_CLICKED(IDC_IMG_LOAD, OnLoad)
    ON_CBN_SELCHANGE(IDC_IMG_DENSITY, OnDensity)
    ON_CBN_SELCHANGE(IDC_IMG_COLOR, OnColor)
END_MESSAGE_MAP()

CPageImage::CPageImage() : COvdPage(IDD_PAGE_IMAGE) {}

CPageImage::~CPageImage() = default;

const CPageImage::Density& CPageImage::DensityOf(int index) {
    return kDensities[index >= 0 && index < 6 ? index : kDefaultDensity];
}

int CPageImage::IndexOfDpi(int dpi) {
    for (int i = 0; i < 6; ++i)
        if (kDensities[i].dpi == dpi) return i;
    return kDefaultDensity;
}

int CPageImage::IndexOfResolution(long pelsPerMeter) {
    // Halfway between neighbouring resolutions.
    if (pelsPerMeter > 17160) return 0;
    if (pelsPerMeter > 13650) return 1;
    if (pelsPerMeter > 10530) return 2;
    if (pelsPerMeter > 8580) return 3;
    if (pelsPerMeter > 3900) return 4;
    return kDefaultDensity;
}

long long CPageImage::PixelsToLP(long long pixels, int dpi) { return (pixels * 7200 / dpi + 5) / 10; }

void CPageImage::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_IMG_LEFT, m_left);
    DDX_Text(pDX, IDC_IMG_TOP, m_top);
    DDX_Text(pDX, IDC_IMG_WIDTH, m_width);
    DDX_Text(pDX, IDC_IMG_HEIGHT, m_height);
    DDX_Check(pDX, IDC_IMG_SAMESIZE, m_sameSize);
    if (m_qov) DDX_CBIndex(pDX, IDC_IMG_DENSITY, m_density);
}

BOOL CPageImage::OnInitDialog() {
    COvdPage::OnInitDialog();
    m_qov = m_pOvdData->GetOvdType() != 0;
    const NumField rows[] = {
        {IDC_IMG_TOP, IDC_IMG_TOPSPIN, PosLimit, 0, 1008},
        {IDC_IMG_LEFT, IDC_IMG_LEFTSPIN, PosLimit, 0, 1008},
        {IDC_IMG_HEIGHT, IDC_IMG_HEIGHTSPIN, SizeLimit, 0, 1011},
        {IDC_IMG_WIDTH, IDC_IMG_WIDTHSPIN, SizeLimit, 0, 1011},
    };
    SetupNumFields(rows, 4);
    if (m_qov) {
        m_colorCombo.SubclassDlgItem(IDC_IMG_COLOR, this);
        LoadColorNames(m_colorNames);
        m_colorCombo.m_pNameList = &m_colorNames;
        m_colorCombo.m_pColorTable = ColorTable();
        m_colorCombo.m_nColorCount = ColorCount();
        m_colorCombo.LoadList();
        m_colorCombo.SetCurSel(m_pOvdData->GetForColor());
        m_density = IndexOfDpi(m_pOvdData->GetImgDsp().cx);
        m_openDpi = DensityOf(m_density).dpi;
    } else {
        Show({IDC_IMG_COLOR, IDC_IMG_COLORLABEL, IDC_IMG_DENSITYLABEL, IDC_IMG_DENSITY}, false);
        Enable({IDC_IMG_DENSITYLABEL, IDC_IMG_COLORLABEL}, false);
    }
    if (CWnd* same = GetDlgItem(IDC_IMG_SAMESIZE)) {
        same->ModifyStyle(WS_VISIBLE, 0);
        same->EnableWindow(FALSE);
    }
    if (CWnd* holder = GetDlgItem(IDC_IMG_DIAGRAM)) {
        m_diagram.Create("StrPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, DiagramRect(IDC_IMG_DIAGRAM), holder,
                         IDC_OVD_RECTDIAGRAM);
        m_diagram.m_nSelect = CPrvwWnd::kNoMark;
        m_diagram.m_nSub = 3;
        m_diagram.m_nKind = 3;
    }
    const CPoint start = m_pOvdData->GetItmStrPos();
    const CPoint end = m_pOvdData->GetItmEndPos();
    m_left = LPText(start.x);
    m_top = LPText(start.y);
    m_width = LPText(end.x - start.x);
    m_height = LPText(end.y - start.y);
    if (m_qov) {
        // The size follows the pixels and the density.
        m_openWidth = end.x - start.x;
        m_openHeight = end.y - start.y;
        Enable({IDC_IMG_WIDTH, IDC_IMG_HEIGHT}, false);
    }
    m_pOvdData->SetBitinfohed(m_header);
    m_pOvdData->SetBitinfo(m_bits);
    WriteControls();
    return TRUE;
}

BOOL CPageImage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_SETFOCUS && m_diagram.m_hWnd) {
        int mark = -1;
        switch (LOWORD(wParam)) {
            case IDC_IMG_TOP: mark = 0; break;
            case IDC_IMG_LEFT: mark = 1; break;
            case IDC_IMG_HEIGHT: mark = 3; break;
            case IDC_IMG_WIDTH: mark = 2; break;
            default: break;
        }
        if (mark >= 0) {
            m_diagram.m_nSelect = mark;
            m_diagram.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
        }
    }
    return COvdPage::OnCommand(wParam, lParam);
}

int CPageImage::PageMax() const { return UNITtoLP(m_unit, DATAtoUNIT(m_unit, GetOvdPropSize(m_unit, 2, 0))); }

void CPageImage::TakeBlocks(void* header, void* bits) {
    // The pair handed over before is replaced: nobody else holds it now.
    if (m_header || m_bits) qivitems::ovdcmn::DibFree(m_header, m_bits);
    m_header = header;
    m_bits = bits;
    m_pOvdData->SetBitinfohed(m_header);
    m_pOvdData->SetBitinfo(m_bits);
}

void CPageImage::OnLoad() {
    if (Writing()) return;
    if (Qov()) LoadImageFile();
    else LoadBitmapFile();
}

void CPageImage::LoadBitmapFile() {
    CString path;
    if (!g_files.chooseBitmap || !g_files.chooseBitmap(this, path)) return;
    if (path.GetLength() > kMaxPath) {
        frMessageBox(2524, 0);
        return;
    }
    CDIBitmap dib;
    switch (dib.LoadDIB(path)) {
        case CDIBitmap::kLoaded: break;
        case CDIBitmap::kCannotOpen: frMessageBox(112, 0); return;
        case CDIBitmap::kNotBitmap: frMessageBox(1400, 0); return;
        case CDIBitmap::kNoMemory: frMessageBox(2, 0); return;
        default: return;
    }
    TakeBlocks(dib.GetBitHeader(), dib.GetBitData());
}

void CPageImage::LoadImageFile() {
    HBITMAP handle = nullptr;
    long pelsPerMeter = 0;
    if (!g_files.loadImage || g_files.loadImage(this, handle, pelsPerMeter) == 0 || !handle) return;
    CBitmap picture;
    picture.Attach(handle);
    const int index = IndexOfResolution(pelsPerMeter);
    const Density& density = DensityOf(index);
    CDIBitmap dib;
    {
        CClientDC dc(this);
        if (dib.DDBtoDIB(&dc, &picture) != CDIBitmap::kLoaded) return;
    }
    void* header = dib.GetBitHeader();
    // A picture that would reach past the largest image is refused whole.
    const long long width = HeaderWidth(header) * 720LL / density.dpi;
    const long long height = HeaderHeight(header) * 720LL / density.yDpi;
    if (width > PageMax() || height > PageMax()) {
        qivitems::ovdcmn::DibFree(header, dib.GetBitData());
        frMessageBox(1007, m_unit);
        return;
    }
    auto* info = static_cast<BITMAPINFOHEADER*>(header);
    info->biXPelsPerMeter = density.xPelsPerMeter;
    info->biYPelsPerMeter = density.xPelsPerMeter;
    TakeBlocks(header, dib.GetBitData());
    m_pOvdData->SetImgDsp(CSize(density.dpi, density.dpi));
    m_pOvdData->SetPixel(CSize(HeaderWidth(header), HeaderHeight(header)));
    UpdateData(TRUE);
    m_width = LPText(static_cast<int>(width));
    m_height = LPText(static_cast<int>(height));
    m_density = index;
    WriteControls();
}

void CPageImage::OnDensity() {
    if (Writing()) return;
    UpdateData(TRUE);
    const Density& density = DensityOf(m_density);
    m_pOvdData->SetImgDsp(CSize(density.dpi, density.dpi));
    long long width = 0, height = 0;
    if (m_header) {
        auto* info = static_cast<BITMAPINFOHEADER*>(m_header);
        info->biXPelsPerMeter = density.xPelsPerMeter;
        info->biYPelsPerMeter = density.yPelsPerMeter;
        width = PixelsToLP(HeaderWidth(m_header), density.dpi);
        height = PixelsToLP(HeaderHeight(m_header), density.yDpi);
    } else {
        // Always from the opening size, so that going back restores it.
        const int openYDpi = m_openDpi == 203 ? 196 : m_openDpi;
        width = (static_cast<long long>(m_openWidth) * m_openDpi * 10 / density.dpi + 5) / 10;
        height = (static_cast<long long>(m_openHeight) * openYDpi * 10 / density.yDpi + 5) / 10;
    }
    const long long cap = 1000000000LL;
    m_width = LPText(static_cast<int>(std::min(width, cap)));
    m_height = LPText(static_cast<int>(std::min(height, cap)));
    WriteControls();
}

void CPageImage::OnColor() {
    if (Writing()) return;
    const int index = m_colorCombo.GetCurSel();
    if (index >= 0) m_pOvdData->SetForColor(static_cast<unsigned char>(index));
}

BOOL CPageImage::OnKillActive() {
    UpdateData(TRUE);
    if (NumSpin(IDC_IMG_TOP)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_IMG_TOP, 1008, m_unit);
    if (NumSpin(IDC_IMG_LEFT)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_IMG_LEFT, 1008, m_unit);
    if (NumSpin(IDC_IMG_HEIGHT)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_IMG_HEIGHT, 1011, m_unit);
    if (NumSpin(IDC_IMG_WIDTH)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_IMG_WIDTH, 1011, m_unit);
    CPoint start(TextLP(m_left), TextLP(m_top));
    CPoint end(start.x + TextLP(m_width), start.y + TextLP(m_height));
    const int max = PageMax();
    if (end.y > max) return Refuse(IDC_IMG_TOP, 1007, m_unit);
    if (end.x > max) return Refuse(IDC_IMG_LEFT, 1007, m_unit);
    m_pOvdData->SetItmStrPos(start);
    m_pOvdData->SetItmEndPos(end);
    return COvdPage::OnKillActive();
}
