// Writing a stream's pages: one device context for the whole job, a page
// drawn per completed page of the stream.
#include "render.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "cupsjob.h"
#include "formview.h"
#include "plat/dc.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/sjis.h"
#include "qivprintstream.h"

namespace qivps {
namespace {

// The stream's numbered messages, written to the error output of the
// process (the engine's log takes the code itself through message 50).
struct Message {
    uint16_t code;
    int number;
    const char* text;
};

constexpr Message kMessages[] = {
    {QIVPS_RC_FILE, 1, "the output folder cannot be accessed"},
    {QIVPS_RC_PRINTER, 2, "the printer is not known"},
    {QIVPS_RC_DISKFULL, 3, "no space left for the output"},
    {QIVPS_RC_NOFORM, 4, "the form or overlay file is missing"},
    {QIVPS_RC_BADFORM, 5, "the form or overlay file is damaged or does not match the page"},
    {QIVPS_RC_MEDIA, 6, "a media image is missing or outside the media folder"},
    {QIVPS_RC_BARCODE, 7, "a bar code cannot be made from its data"},
    {QIVPS_RC_PARTITION, 8, "a partition does not fit the page"},
    {QIVPS_RC_DRIVER, 9, "the output could not be written"},
};

void Report(uint16_t code, const std::string& what) {
    const Message* m = nullptr;
    for (const Message& e : kMessages)
        if (e.code == code) m = &e;
    std::fprintf(stderr, "qivprintstream: message %d [%c%c] %s: %s\n", m ? m->number : 0,
                 static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), m ? m->text : "error",
                 plat::ToNativePath(what).c_str());
}

// path is a system path.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(plat::ToNativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int TenthMm(int units720) { return (units720 * 254 + 360) / 720; }

bool IsPdfPrinter(const std::string& device) { return device.empty() || device == plat::gdi::kPdfPrinterName; }

bool KnownPrinter(const std::string& utf8Name) {
    for (const auto& p : plat::gdi::Printers())
        if (p.name == utf8Name) return true;
    return false;
}

// The printer's paper source of a bin code of the attribute file; 0 for
// continuous forms, "NO" and none, which leave the printer's own.
short BinSource(const std::string& bin) {
    struct Bin {
        const char* code;
        short source;
    };
    static constexpr Bin kBins[] = {{"H1", DMBIN_UPPER}, {"H2", DMBIN_LOWER}, {"H3", DMBIN_MIDDLE},
                                    {"H4", DMBIN_LARGECAPACITY}, {"MA", DMBIN_MANUAL}, {"AT", DMBIN_AUTO}};
    for (const Bin& b : kBins)
        if (bin == b.code) return b.source;
    return 0;
}

// The job's context: a PDF file for the built-in printer, else the printer.
HDC OpenDevice(const Stream& s, const FormView& form, uint16_t& code) {
    const int w = form.Width() > 0 ? TenthMm(form.Width()) : 2100;
    const int h = form.Height() > 0 ? TenthMm(form.Height()) : 2970;
    if (IsPdfPrinter(s.attr.device)) {
        if (!IsFolder(s.attr.outDir.empty() ? "." : s.attr.outDir)) {
            code = QIVPS_RC_FILE;
            return nullptr;
        }
        HDC dc = plat::gdi::CreatePdfDC(PdfPath(s).c_str(), w, h);
        if (!dc) code = QIVPS_RC_DRIVER;
        return dc;
    }
    if (!KnownPrinter(plat::sjis::ToUtf8Lossy(s.attr.device))) {
        code = QIVPS_RC_PRINTER;
        return nullptr;
    }
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_COPIES | DM_DUPLEX | DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.dmCopies = static_cast<short>(s.attr.copies);
    mode.dmDuplex = s.attr.duplex ? DMDUP_VERTICAL : DMDUP_SIMPLEX;
    mode.dmPaperWidth = static_cast<short>(w);
    mode.dmPaperLength = static_cast<short>(h);
    if (const short bin = BinSource(s.attr.bin)) {
        mode.dmFields |= DM_DEFAULTSOURCE;
        mode.dmDefaultSource = bin;
    }
    HDC dc = CreateDC(nullptr, s.attr.device.c_str(), nullptr, &mode);
    if (!dc) code = QIVPS_RC_PRINTER;
    return dc;
}

uint16_t WriteFailure(const Stream& s) {
    struct statvfs fs {};
    const std::string dir = plat::ToNativePath(s.attr.outDir.empty() ? "." : s.attr.outDir);
    if (errno == ENOSPC || (statvfs(dir.c_str(), &fs) == 0 && fs.f_bavail == 0)) return QIVPS_RC_DISKFULL;
    return QIVPS_RC_DRIVER;
}

uint16_t DrawPages(const Stream& s, FormView& form, CDC& dc) {
    // One unit of the drawing is 1/720 inch on every device.
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    for (const Page& page : s.pages) {
        if (dc.StartPage() <= 0) return WriteFailure(s);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(720, 720);
        dc.SetViewportExt(dpiX, dpiY);
        if (uint16_t code = form.DrawPage(&dc, page)) return code;
        if (dc.EndPage() <= 0) return WriteFailure(s);
    }
    return 0;
}

}  // namespace

std::string PdfPath(const Stream& s) {
    std::string name = s.attr.title.empty() ? s.formName : s.attr.title;
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
    const std::string dir = s.attr.outDir.empty() ? "." : s.attr.outDir;
    return plat::ToNativePath(JoinPath(dir, name + ".pdf"));
}

uint16_t RenderStream(const Stream& s) {
    FormView form;
    form.SetCodeType(s.codeType);
    uint16_t code = form.Load(s.FormPath(), static_cast<size_t>(s.pageLength));
    if (code) {
        Report(code, "form " + s.FormPath());
        return code;
    }
    if (!s.OverlayPath().empty() && (code = form.LoadOverlay(s.OverlayPath()))) {
        Report(code, "overlay " + s.OverlayPath());
        return code;
    }
    form.MapFonts(s.attr.mapFonts);
    form.SetMediaFolder(s.attr.medDir);
    HDC hdc = OpenDevice(s, form, code);
    if (!hdc) {
        Report(code, "device " + (s.attr.device.empty() ? std::string("PDF") : s.attr.device));
        return code;
    }
    CDC dc;
    dc.Attach(hdc);
    DOCINFO doc{};
    doc.cbSize = sizeof doc;
    const std::string title = s.attr.title.empty() ? s.formName : s.attr.title;
    doc.lpszDocName = title.c_str();
    if (dc.StartDoc(&doc) <= 0) code = WriteFailure(s);
    if (!code) code = DrawPages(s, form, dc);
    if (code) {
        dc.AbortDoc();
        Report(code, "page output");
        return code;
    }
    if (dc.EndDoc() <= 0) {
        code = WriteFailure(s);
        Report(code, "end of document");
    }
    return code;
}

}  // namespace qivps
