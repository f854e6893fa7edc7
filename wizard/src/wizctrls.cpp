// The wizard's step-reporting spin, the paper preview, the wizard picture
// and the user-defined size dialog.
#include "wizctrls.h"

#include <cstring>
#include <vector>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "dibitmap.h"
#include "plat/dc.h"
#include "plat/resource.h"
#include "wizres.h"

// Draws the wizard's own controls and runs the dialog for a custom paper size. The paper preview
// works in two stages: SetPaper renders the sheet into m_bitmap, and DrawItem only copies that
// bitmap to the screen, so a new size shows up only through SetPaper. The picture control keeps no
// state and decodes its bitmap resource again on each paint. The spin lets its base class handle a
// step and then tells its parent window. The size dialog converts fixed inch limits into the
// current unit, gives them to its spins and checks both fields before it closes.
IMPLEMENT_DYNAMIC(CWizSpinCtrl, CSpinCustomCtrl)
IMPLEMENT_DYNAMIC(CWizPaperPreview, CStatic)
IMPLEMENT_DYNAMIC(CWizPicture, CStatic)

// --- CWizSpinCtrl --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWizSpinCtrl, CSpinCustomCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaposWiz)
END_MESSAGE_MAP()

void CWizSpinCtrl::OnDeltaposWiz(NMHDR* pNMHDR, LRESULT* pResult) {
    // The base class handles the step first, so the parent gets WM_WIZ_SPINSTEP only afterwards,
    // and synchronously. The result is then forced to 0, which for UDN_DELTAPOS lets the position
    // change go ahead.
    OnDeltapos(pNMHDR, pResult);
    if (CWnd* page = GetParent()) page->SendMessage(WM_WIZ_SPINSTEP, 0, 0);
    *pResult = 0;
}

// --- CWizPaperPreview ---------------------------------------------------------------------------------

namespace {

// Size of the off-screen bitmap in pixels. SetPaper and DrawItem both centre with these values, so
// they must agree on them.
constexpr int kPaperW = 152;
constexpr int kPaperH = 180;

// The outlines of the ten paper entries (index 3 is drawn smaller than its size).
constexpr int kOutline[10][2] = {{8417, 11909}, {5954, 8417}, {4198, 5954}, {2808, 4176},  {7286, 10318},
                                 {5162, 7286},  {2837, 4198}, {6120, 7920}, {6120, 10080}, {5954, 8417}};

}  // namespace

CWizPaperPreview::~CWizPaperPreview() { m_bitmap.DeleteObject(); }

// Indexes 0 to 8 take their size from kOutline; any other index uses the width and length passed
// in. The old bitmap is deleted first, so if creating the new one fails DrawItem paints only the
// background.
void CWizPaperPreview::SetPaper(int index, int landscape, int width, int length) {
    m_bitmap.DeleteObject();
    int w = 0;
    int l = 0;
    if (index >= 0 && index <= 8) {
        // One pixel stands for 80 table units: entry 0 becomes 8417 / 80 = 105 by 11909 / 80 =
        // 148, or 148 by 105 in landscape.
        w = kOutline[index][0] / 80;
        l = kOutline[index][1] / 80;
        if (landscape) std::swap(w, l);
    } else {
        w = landscape ? length : width;
        l = landscape ? width : length;
        // The side that needs more shrinking sets the scale for both, which keeps the proportions.
        // For 20000 by 10000 the quotients are 145 and 60, so the sheet becomes 137 by 68 pixels.
        int divisor = w / 137 > l / 165 ? w / 137 : l / 165;
        // The floor of 80 keeps small sheets at the same scale as the table entries and rules out
        // a division by zero for sizes below 137 by 165.
        if (divisor < 80) divisor = 80;
        w /= divisor;
        l /= divisor;
    }
    CClientDC client(this);
    CDC dc;
    if (!dc.CreateCompatibleDC(&client) || !m_bitmap.CreateCompatibleBitmap(&client, kPaperW, kPaperH))
        return;
    CBitmap* old = dc.SelectObject(&m_bitmap);
    dc.FillSolidRect(0, 0, kPaperW, kPaperH, GetSysColor(COLOR_BTNFACE));
    const int x = (kPaperW - w) / 2;
    const int y = (kPaperH - l) / 2;
    // The black sheet is offset by 3 pixels and drawn first; the white one then covers all but a
    // strip at the right and bottom, which reads as a shadow.
    dc.FillSolidRect(x + 3, y + 3, w, l, RGB(0, 0, 0));
    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = dc.SelectObject(&white);
    dc.Rectangle(x, y, x + w, y + l);
    // Both objects must leave the DC here: the brush is destroyed before the DC, and m_bitmap
    // can't be selected into the DC of DrawItem while this one still holds it.
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
    // Without a window there is nothing to repaint; the finished bitmap simply waits for the first
    // DrawItem.
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CWizPaperPreview::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect client(lpDrawItemStruct->rcItem);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    // No bitmap exists until SetPaper has succeeded, so the control then shows just the
    // button-face background.
    if (m_bitmap.GetSafeHandle() == nullptr) return;
    CDC mem;
    if (!mem.CreateCompatibleDC(&dc)) return;
    CBitmap* old = mem.SelectObject(&m_bitmap);
    // If the control is smaller than the bitmap the offsets turn negative, and the picture is
    // cropped evenly on both sides.
    dc.BitBlt(client.left + (client.Width() - kPaperW) / 2, client.top + (client.Height() - kPaperH) / 2,
              kPaperW, kPaperH, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

// --- CWizPicture ------------------------------------------------------------------------------------------

void CWizPicture::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    HRSRC res = ::FindResource(module, MAKEINTRESOURCE(IDB_WIZ_PICTURE), RT_BITMAP);
    HGLOBAL handle = res != nullptr ? LoadResource(module, res) : nullptr;
    const char* data = handle != nullptr ? static_cast<const char*>(LockResource(handle)) : nullptr;
    qivcommon::DibParts parts;
    // A resource that can't be found, loaded or split leaves the control unpainted, since nothing
    // has been drawn yet.
    if (data == nullptr || !qivcommon::SplitDib(std::string_view(data, SizeofResource(module, res)), parts))
        return;
    // The header is read through a copy: resource bytes need not be aligned.
    std::vector<BYTE> info(parts.header.begin(), parts.header.end());
    BITMAPINFOHEADER header;
    std::memcpy(&header, info.data(), sizeof header);
    CPalette palette;
    CPalette* oldPalette = nullptr;
    // Only 8-bit pictures get a palette. A biClrUsed of 0 means the full 256 colours in the DIB
    // format.
    if (header.biBitCount == 8) {
        const int colors = header.biClrUsed != 0 ? static_cast<int>(header.biClrUsed) : 256;
        std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(colors));
        auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
        log->palVersion = 0x300;
        log->palNumEntries = static_cast<WORD>(colors);
        for (int i = 0; i < colors; ++i) {
            RGBQUAD quad;
            // The colour table starts biSize bytes into the header block. Entries are converted
            // field by field because RGBQUAD stores blue first and PALETTEENTRY red first.
            std::memcpy(&quad, info.data() + header.biSize + sizeof(RGBQUAD) * static_cast<size_t>(i),
                        sizeof quad);
            PALETTEENTRY entry{quad.rgbRed, quad.rgbGreen, quad.rgbBlue, 0};
            std::memcpy(
                reinterpret_cast<BYTE*>(log->palPalEntry) + sizeof(PALETTEENTRY) * static_cast<size_t>(i),
                &entry, sizeof entry);
        }
        palette.CreatePalette(log);
        oldPalette = dc.SelectPalette(&palette, FALSE);
        dc.RealizePalette();
    }
    const CRect client(lpDrawItemStruct->rcItem);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    // A negative biHeight marks a top-down bitmap; the source height passed to StretchDIBits has
    // to be positive either way.
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    StretchDIBits(dc.GetSafeHdc(), client.left, client.top, client.Width(), client.Height(), 0, 0,
                  header.biWidth, height, parts.bits.data(), reinterpret_cast<const BITMAPINFO*>(info.data()),
                  DIB_RGB_COLORS, SRCCOPY);
    // The palette object dies at the end of this function, so the DC must get its former palette
    // back first.
    if (oldPalette != nullptr) dc.SelectPalette(oldPalette, FALSE);
}

// --- CDlgWizUserSize --------------------------------------------------------------------------------------

CDlgWizUserSize::CDlgWizUserSize(CWnd* parent) : CDialog(IDD_WIZ_USERSIZE, parent) {}

void CDlgWizUserSize::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WIZ_USER_WIDTH, m_strWidth);
    DDX_Text(pDX, IDC_WIZ_USER_LENGTH, m_strLength);
}

BOOL CDlgWizUserSize::OnInitDialog() {
    CDialog::OnInitDialog();
    // 3.50 to 22.50 inches in the unit's whole steps.
    const int low = UNITtoDATA(m_nUnit, LPtoUNIT(m_nUnit, UNITtoLP(UNIT_INCH, DATAtoUNIT(UNIT_INCH, 350))));
    // Both limits go from inches through the logical unit into m_nUnit, so the spins count in the
    // same steps as the fields.
    const int high = UNITtoDATA(m_nUnit, LPtoUNIT(m_nUnit, UNITtoLP(UNIT_INCH, DATAtoUNIT(UNIT_INCH, 2250))));
    // The controls must be subclassed before the calls below, which act on their windows through
    // these members.
    m_WidthEdit.SubclassDlgItem(IDC_WIZ_USER_WIDTH, this);
    m_LengthEdit.SubclassDlgItem(IDC_WIZ_USER_LENGTH, this);
    m_WidthSpin.SubclassDlgItem(IDC_WIZ_USER_WIDTH_UD, this);
    m_LengthSpin.SubclassDlgItem(IDC_WIZ_USER_LENGTH_UD, this);
    CString digits;
    // The digit count of the upper limit becomes the edit limit: a high of 2250 passes 4 to Limit.
    digits.Format("%d", high);
    for (CSpinCustomCtrl* spin : {&m_WidthSpin, &m_LengthSpin}) {
        spin->SetRange(low, high);
        spin->SetDec(GetUNITDec(m_nUnit));
    }
    for (CNumberEdit* edit : {&m_WidthEdit, &m_LengthEdit}) {
        edit->Limit(digits.GetLength());
        edit->AddUnit(GetUNITStr(m_nUnit));
    }
    // The base OnInitDialog has already transferred the strings once, before the edits were
    // subclassed; this writes them again with limits and unit in place.
    UpdateData(FALSE);
    return TRUE;
}

// The width is checked before the length, and the first failure keeps the dialog open with the
// focus in that field. Text is read into the members only after both pass, so a refused entry
// leaves m_strWidth and m_strLength as they were.
void CDlgWizUserSize::OnOK() {
    const struct {
        CSpinCustomCtrl& spin;
        CNumberEdit& edit;
    } fields[] = {{m_WidthSpin, m_WidthEdit}, {m_LengthSpin, m_LengthEdit}};
    for (const auto& field : fields) {
        if (field.spin.NumCheck() != NUMCHECK_OK) {
            frMessageBox(450, m_nUnit);
            GotoDlgCtrl(&field.edit);
            return;
        }
    }
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}
