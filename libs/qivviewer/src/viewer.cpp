// The form viewer: the saved form's page recorded by the print stream, as a
// preview run of the print control records it, and shown in a dialog; Print
// runs the stream again on the chosen printer.
#include "qivviewer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>

#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "qivmedia.h"
#include "qivprintstream.h"

struct PSOVERLAY {
    char caName[8];
    int32_t lReserved;
    int32_t lPages;
};

namespace {

constexpr size_t kOverlayName = 8;

std::string FormPath(const ViewerForm& f, const char* suffix) { return f.folder + "\\" + f.name + suffix; }

bool Exists(const std::string& systemPath) {
    return GetFileAttributesA(systemPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The form's page length from its header; false when the reader refuses it.
bool ReadHeader(ViewerForm& f) {
    FRCTL ctl{};
    if (fcrmain(&ctl, FormPath(f, ".pmd").c_str(), 0, 0) < 0) return false;
    FRHEADER header{};
    const bool ok = frmedchk(&ctl) == FR_DELIVERED && frmdinit(&ctl) == FR_OK &&
                    frflvchk(&ctl, 1, 1) == FR_DELIVERED && frmdcst(&ctl, &header) == FR_DELIVERED;
    fcrcancel(&ctl);
    f.pageLength = header.sPageLength;
    return ok && f.pageLength > 0;
}

// A two-character stream code as text.
std::string CodeText(uint16_t rc) { return {static_cast<char>(rc >> 8), static_cast<char>(rc & 0xFF)}; }

// True when the text can stand as a value of the attribute file: the file
// has a line per key, values in double quotes and no escapes, so a control
// character or a double quote would end the value or add lines of its own.
// (Neither byte can be the second byte of a Shift-JIS character.)
bool FitsAttributeFile(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F || b == '"';
    });
}

// One run of the stream over a blank page of the form. `metafile` records
// the page for the window; without it the page goes to the printer. A
// name, folder or printer the attribute file cannot hold is refused.
uint16_t RunStream(const ViewerForm& f, const std::string& metafile) {
    const std::string attr = plat::PrivateTempFolder() + "/viewer.atr";
    for (const std::string* value : {&f.name, &f.folder, &f.printer, &metafile, &attr})
        if (!FitsAttributeFile(*value)) return QIVPS_RC_BADATTR;
    {
        std::ofstream out(attr, std::ios::binary | std::ios::trunc);
        out << "TITLE \"" << f.name << "\"\nMEDDIR " << f.folder << "\nMEDSUF pmd\nOVLPDIR " << f.folder
            << "\nVISUALDIR " << f.folder << "\n";
        if (!f.printer.empty()) out << "PRTDRV \"" << f.printer << "\"\n";
        if (!metafile.empty()) out << "METAOUT FP\nMETADC DSP\nMETAFILE " << metafile << "\n";
        if (!out.flush()) return QIVPS_RC_FILE;
    }
    const std::string attrPath = plat::FromNativePath(attr);
    uint16_t rc = 0;
    void* s = ps_open(attrPath.c_str(), 2, &rc, 0);
    if (s == nullptr) return rc != 0 ? rc : QIVPS_RC_FILE;
    PSOVERLAY overlay{};
    std::memset(overlay.caName, ' ', sizeof overlay.caName);
    if (f.overlay) std::memcpy(overlay.caName, f.name.data(), f.name.size());
    const std::string blank(static_cast<size_t>(f.pageLength), ' ');
    const bool ok = ps_set_formatsize(s, f.name.c_str(), f.pageLength) == 0 &&
                    ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&overlay)) == 0 &&
                    ps_write(s, nullptr, "SCREEN", blank.data(), nullptr) == 0;
    if (!ok) rc = ps_get_return_code(s);
    uint16_t closed = 0;
    if (ps_close(s, &closed) != 0 && rc == 0) rc = closed != 0 ? closed : QIVPS_RC_DRIVER;
    DeleteFileA(attrPath.c_str());
    return rc;
}

}  // namespace

BEGIN_MESSAGE_MAP(CViewerPage, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CViewerPage::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(128, 128, 128));
    ENHMETAHEADER head{};
    if (m_hMeta == nullptr || GetEnhMetaFileHeader(m_hMeta, sizeof head, &head) != sizeof head) return;
    // The page fitted into the window with a margin, its shape kept.
    const double w = head.rclFrame.right - head.rclFrame.left + 1,
                 h = head.rclFrame.bottom - head.rclFrame.top + 1;
    const int margin = 8;
    const double scale = std::min((client.Width() - 2 * margin) / w, (client.Height() - 2 * margin) / h);
    if (scale <= 0) return;
    const int pw = static_cast<int>(w * scale), ph = static_cast<int>(h * scale);
    CRect page(client.left + (client.Width() - pw) / 2, client.top + (client.Height() - ph) / 2, 0, 0);
    page.right = page.left + pw;
    page.bottom = page.top + ph;
    CRect shadow = page;
    shadow.OffsetRect(3, 3);
    dc.FillSolidRect(&shadow, RGB(64, 64, 64));
    dc.FillSolidRect(&page, RGB(255, 255, 255));
    PlayEnhMetaFile(dc.GetSafeHdc(), m_hMeta, &page);
}

CViewerDlg::CViewerDlg(const ViewerForm& form, HENHMETAFILE page, CWnd* owner)
    : CDialog(IDD_VIEWER, owner), m_form(form), m_hMeta(page) {}

BOOL CViewerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_VW_INFO, (m_form.name + "  1 / 1").c_str());
    CRect frame(0, 0, 100, 100);
    if (CWnd* placeholder = GetDlgItem(IDC_VW_PAGE)) {
        placeholder->GetWindowRect(&frame);
        ScreenToClient(&frame);
        placeholder->ShowWindow(SW_HIDE);
    }
    m_page.m_hMeta = m_hMeta;
    m_page.Create(nullptr, "ViewerPage", WS_CHILD | WS_VISIBLE | WS_BORDER, frame, this, IDC_VW_PAGEVIEW);
    return TRUE;
}

BOOL CViewerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_VW_PRINT && HIWORD(wParam) == BN_CLICKED) {
        if (const uint16_t rc = RunStream(m_form, std::string()))
            plat::msgseam::ShowNumbered(QIVVIEWER_MSG_PRINT, {m_form.name, CodeText(rc)}, GetSafeHwnd());
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

int CQivViewerImpl::Run(const char* folder, const char* name, const char* printer) {
    ViewerForm f;
    f.folder = folder != nullptr ? folder : "";
    f.name = name != nullptr ? name : "";
    f.printer = printer != nullptr ? printer : "";
    while (!f.folder.empty() && (f.folder.back() == '\\' || f.folder.back() == '/')) f.folder.pop_back();
    const std::string form = FormPath(f, ".pmd");
    if (f.name.empty() || !ReadHeader(f)) {
        plat::msgseam::ShowNumbered(QIVVIEWER_MSG_FORM, {form});
        return 0;
    }
    f.overlay = f.name.size() <= kOverlayName && Exists(FormPath(f, ".ovd"));
    const std::string metafile = plat::FromNativePath(plat::PrivateTempFolder() + "/viewer.emf");
    HENHMETAFILE page = nullptr;
    if (RunStream(f, metafile) == 0) page = GetEnhMetaFile(metafile.c_str());
    DeleteFileA(metafile.c_str());
    if (page == nullptr) {
        plat::msgseam::ShowNumbered(QIVVIEWER_MSG_FORM, {form});
        return 0;
    }
    CViewerDlg dialog(f, page);
    dialog.DoModal();
    DeleteEnhMetaFile(page);
    return 1;
}

extern "C" {

CQivViewer* qivviewer_ordinal_1(void* storage) {
    return storage != nullptr ? new (storage) CQivViewerImpl : nullptr;
}

int qivviewer_ordinal_3(CQivViewer* viewer, const char* folder, const char* name, const char* printer) {
    return viewer != nullptr ? viewer->Run(folder, name, printer) : 0;
}

void qivviewer_ordinal_2(CQivViewer* viewer) {
    if (viewer != nullptr) viewer->~CQivViewer();
}

}  // extern "C"
