// Writing a stream's pages: one device context for the whole job, a page
// drawn per completed page of the stream.
#include "render.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#include "cupsjob.h"
#include "formview.h"
#include "plat/dc.h"
#include "plat/kernel.h"
#include "plat/metafile.h"
#include "plat/pdfjoin.h"
#include "plat/print.h"
#include "plat/sjis.h"
#include "qivprintstream.h"
#include "workers.h"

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
    {QIVPS_RC_PRINTER, 2, "the printer cannot be opened"},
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

std::string OutFolder(const Stream& s) { return s.attr.outDir.empty() ? "." : s.attr.outDir; }

// The pages a worker is given at a time: enough to keep its start and the
// join small beside the drawing, few enough that short jobs use every core.
constexpr size_t kWorkerChunkPages = 32;
// The chunks of a part: from 4 at a job's start and end, where the workers
// must finish together, to 32 (1,024 pages) in the middle of a long job,
// where fewer parts make a smaller file (each part embeds its own fonts).
constexpr size_t kShortestPartChunks = 4;
constexpr size_t kLongestPartChunks = 32;

int TenthMm(int units720) { return (units720 * 254 + 360) / 720; }

bool IsPdfPrinter(const std::string& device) {
    return device.empty() || device == plat::gdi::kPdfPrinterName;
}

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
    static constexpr Bin kBins[] = {{"H1", DMBIN_UPPER},         {"H2", DMBIN_LOWER},  {"H3", DMBIN_MIDDLE},
                                    {"H4", DMBIN_LARGECAPACITY}, {"MA", DMBIN_MANUAL}, {"AT", DMBIN_AUTO}};
    for (const Bin& b : kBins)
        if (bin == b.code) return b.source;
    return 0;
}

// The printer's bin of that name (the attribute file's bin name), 0 when it
// has none: the bin code decides then.
short NamedBin(const std::string& device, const std::string& name) {
    if (name.empty()) return 0;
    const int n = DeviceCapabilities(device.c_str(), nullptr, DC_BINS, nullptr, nullptr);
    if (n <= 0 || DeviceCapabilities(device.c_str(), nullptr, DC_BINNAMES, nullptr, nullptr) != n) return 0;
    std::vector<WORD> codes(static_cast<size_t>(n));
    std::vector<char> names(static_cast<size_t>(n) * 24);
    DeviceCapabilities(device.c_str(), nullptr, DC_BINS, reinterpret_cast<LPSTR>(codes.data()), nullptr);
    DeviceCapabilities(device.c_str(), nullptr, DC_BINNAMES, names.data(), nullptr);
    for (size_t i = 0; i < codes.size(); ++i)
        if (name == std::string(names.data() + 24 * i, strnlen(names.data() + 24 * i, 24)))
            return static_cast<short>(codes[i]);
    return 0;
}

// A folder that is missing or that this user cannot write into is the
// output folder's fault, not the driver's.
bool OutFolderWritable(const Stream& s) {
    const std::string dir = OutFolder(s);
    return IsFolder(dir) && access(plat::ToNativePath(dir).c_str(), W_OK | X_OK) == 0;
}

// The job's context on sheets of the given size (1/720 inch): a PDF file
// (the stream's, or the part file a worker draws) for the built-in printer,
// else the printer.
HDC OpenDevice(const Stream& s, const CompactSheet& sheet, const std::string& partPath, uint16_t& code) {
    const int w = TenthMm(sheet.width);
    const int h = TenthMm(sheet.height);
    if (IsPdfPrinter(s.attr.device)) {
        if (partPath.empty() && !OutFolderWritable(s)) {
            code = QIVPS_RC_FILE;
            return nullptr;
        }
        HDC dc = plat::gdi::CreatePdfDC(partPath.empty() ? PdfPath(s).c_str() : partPath.c_str(), w, h);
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
    short bin = NamedBin(s.attr.device, s.attr.binName);
    if (bin == 0) bin = BinSource(s.attr.bin);
    if (bin != 0) {
        mode.dmFields |= DM_DEFAULTSOURCE;
        mode.dmDefaultSource = bin;
    }
    HDC dc = CreateDC(nullptr, s.attr.device.c_str(), nullptr, &mode);
    if (!dc) code = QIVPS_RC_PRINTER;
    return dc;
}

// What failed, with the print system's reason when a queue refused the job.
std::string JobFailure(const std::string& what) {
    const std::string reason = plat::gdi::LastPrintSystemMessage();
    return reason.empty() ? what : what + ": " + plat::sjis::FromUtf8Lossy(reason);
}

uint16_t WriteFailure(const Stream& s) {
    // A print system queue that is gone, stopped, refuses jobs or cannot be reached.
    if (GetLastError() == ERROR_INVALID_PRINTER_NAME) return QIVPS_RC_PRINTER;
    struct statvfs fs {};
    const std::string dir = plat::ToNativePath(s.attr.outDir.empty() ? "." : s.attr.outDir);
    if (errno == ENOSPC || (statvfs(dir.c_str(), &fs) == 0 && fs.f_bavail == 0)) return QIVPS_RC_DISKFULL;
    return QIVPS_RC_DRIVER;
}

}  // namespace

// A title becomes one file name of the output folder, whatever it holds:
// every folder separator ("\\" and "/"), the drive colon, control characters
// and ".." become '_', and the name is cut on a whole character so that it
// fits the file system's name length with ".pdf" after it.
std::string PdfFileName(const std::string& title) {
    std::string name;
    for (size_t pos = 0; pos < title.size();) {
        const size_t len = plat::sjis::CharLength(title, pos);
        const unsigned char c = static_cast<unsigned char>(title[pos]);
        const bool unsafe = len == 1 && (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' ||
                                         (c == '.' && pos + 1 < title.size() && title[pos + 1] == '.'));
        if (unsafe && c == '.')
            name += "__", ++pos;
        else if (unsafe)
            name += '_';
        else
            name.append(title, pos, len);
        pos += len;
    }
    if (name.empty()) name = "_";
    constexpr size_t kMaxNativeBytes = 255 - 4;  // NAME_MAX less ".pdf"
    size_t keep = name.size();
    while (keep > 0) {
        const size_t over = plat::sjis::ToUtf8Lossy(name.substr(0, keep)).size();
        if (over <= kMaxNativeBytes) break;
        keep = plat::sjis::CutLength(name, keep - std::max<size_t>(1, (over - kMaxNativeBytes) / 3));
    }
    name.resize(keep);
    return name;
}

std::string PdfPath(const Stream& s) {
    const std::string name = PdfFileName(s.attr.title.empty() ? s.formName : s.attr.title);
    const std::string dir = s.attr.outDir.empty() ? "." : s.attr.outDir;
    return plat::ToNativePath(JoinPath(dir, name + ".pdf"));
}

Job::Job() = default;

Job::~Job() { Abort(); }

uint16_t Job::Fail(uint16_t code, const std::string& what) {
    if (m_code) return m_code;
    Report(code, what);
    Abort();
    m_code = code;
    return code;
}

uint16_t Job::LoadForm(const Stream& s) {
    if (m_code) return m_code;
    // The pages kept for the workers were written for the form before.
    if (m_workers)
        if (const uint16_t rc = m_workers->Flush()) return FailQuietly(rc);
    LoadFormAt(s.FormPath(), static_cast<size_t>(s.pageLength), s.codeType, s);
    if (m_workers)
        if (const uint16_t rc =
                m_workers->SetForm({s.FormPath(), static_cast<size_t>(s.pageLength), s.codeType}))
            return FailQuietly(rc);
    return 0;
}

void Job::LoadFormAt(const std::string& path, size_t pageLength, int codeType, const Stream& s) {
    m_form = std::make_unique<FormView>();
    m_form->SetCodeType(codeType);
    m_formWhat = "form " + path;
    m_formCode = m_form->Load(path, pageLength);
    if (m_formCode) return;  // told when a page is to be drawn on it
    m_form->MapFonts(s.attr.mapFonts);
    // Media images come from the folder the engine checked their names
    // against: the visual folder (the assets folder when none was given);
    // the form folder lines name the form copy's work folder.
    m_form->SetMediaFolder(s.attr.outDir.empty() ? s.attr.medDir : s.attr.outDir);
}

uint16_t Job::LoadOverlay(const Stream& s) {
    if (m_code) return m_code;
    if (!m_form || m_formCode) return 0;
    if (m_workers)
        if (const uint16_t rc = m_workers->Flush()) return FailQuietly(rc);
    LoadOverlayAt(s.OverlayPath());
    if (m_workers)
        if (const uint16_t rc = m_workers->SetOverlay(s.OverlayPath())) return FailQuietly(rc);
    return 0;
}

void Job::LoadOverlayAt(const std::string& path) {
    if (!m_form || m_formCode) return;
    if (path.empty()) {
        m_form->DropOverlay();
        return;
    }
    m_formWhat = "overlay " + path;
    m_formCode = m_form->LoadOverlay(path);
}

CompactSheet CompactLayout(const std::string& compact, int width, int height) {
    CompactSheet sheet{width, height, {CompactCell{}}};
    if (width <= 0 || height <= 0) return sheet;
    if (compact == "2E") {
        sheet.width = height;
        sheet.height = width;
        const double scale = std::min(sheet.width / 2.0 / width, static_cast<double>(sheet.height) / height);
        const int dx = static_cast<int>((sheet.width / 2.0 - width * scale) / 2);
        const int dy = static_cast<int>((sheet.height - height * scale) / 2);
        sheet.cells = {{dx, dy, scale}, {sheet.width / 2 + dx, dy, scale}};
    } else if (compact == "4H" || compact == "4V") {
        const int w = width / 2, h = height / 2;
        sheet.cells = compact == "4H"
                          ? std::vector<CompactCell>{{0, 0, 0.5}, {w, 0, 0.5}, {0, h, 0.5}, {w, h, 0.5}}
                          : std::vector<CompactCell>{{0, 0, 0.5}, {0, h, 0.5}, {w, 0, 0.5}, {w, h, 0.5}};
    }
    return sheet;
}

// The sheet of the form loaded now.
CompactSheet Job::JobSheet(const Stream& s) const {
    return CompactLayout(s.attr.compact, m_form->Width() > 0 ? m_form->Width() : 5953,
                         m_form->Height() > 0 ? m_form->Height() : 8419);
}

// The device is opened for the first form drawn: its paper is the job's.
uint16_t Job::Open(const Stream& s) {
    if (m_dc || m_preview) return 0;
    if (!s.attr.metaOut.empty() && !s.attr.metaFile.empty()) {
        m_preview = true;
        return 0;
    }
    uint16_t code = 0;
    if (m_sheet.cells.empty()) m_sheet = JobSheet(s);
    HDC hdc = OpenDevice(s, m_sheet, m_partPath, code);
    if (!hdc)
        return Fail(code, code == QIVPS_RC_FILE
                              ? "output folder " + OutFolder(s)
                              : "device " + (s.attr.device.empty() ? std::string("PDF") : s.attr.device));
    m_dc = std::make_unique<CDC>();
    m_dc->Attach(hdc);
    DOCINFO doc{};
    doc.cbSize = sizeof doc;
    const std::string title = s.attr.title.empty() ? s.formName : s.attr.title;
    doc.lpszDocName = title.c_str();
    if (m_dc->StartDoc(&doc) <= 0) {
        if (GetLastError() == ERROR_ACCESS_DENIED)
            return Fail(QIVPS_RC_FILE, "output folder " + OutFolder(s));
        return Fail(WriteFailure(s), JobFailure("start of document"));
    }
    return 0;
}

// The preview's page: recorded at the resolution of the display or of the
// reference printer, as the attribute file asks, with the paper as frame.
uint16_t Job::DrawPreview(const Stream& s, const Page& page) {
    if (m_pages++ > 0) return 0;
    CDC* reference = s.attr.metaDc == "DSP" ? nullptr : CDC::FromHandle(plat::gdi::ReferenceDC());
    const int w = m_form->Width() > 0 ? m_form->Width() : 5953,
              h = m_form->Height() > 0 ? m_form->Height() : 8419;
    const RECT frame{0, 0, w * 2540 / 720, h * 2540 / 720};
    CMetaFileDC mf;
    if (!mf.CreateEnhanced(reference, s.attr.metaFile.c_str(), &frame, "qivprintstream\0page\0\0"))
        return Fail(QIVPS_RC_FILE, "metafile " + s.attr.metaFile);
    // The preview shows the page as it prints: the items draw in their
    // printed colours, not the designer's.
    mf.m_bPrinting = TRUE;
    mf.SetMapMode(MM_ANISOTROPIC);
    mf.SetWindowExt(720, 720);
    mf.SetViewportExt(mf.GetDeviceCaps(LOGPIXELSX), mf.GetDeviceCaps(LOGPIXELSY));
    const uint16_t rc = m_form->DrawPage(&mf, page);
    HENHMETAFILE done = mf.CloseEnhanced();
    if (rc) return Fail(rc, "page output");
    if (!done) return Fail(QIVPS_RC_DRIVER, "metafile " + s.attr.metaFile);
    DeleteEnhMetaFile(done);
    return 0;
}

uint16_t Job::DrawPage(const Stream& s, const Page& page) {
    if (m_code) return m_code;
    if (!m_form) return Fail(QIVPS_RC_ORDER, "page before its form");
    if (m_formCode) return Fail(m_formCode, m_formWhat);
    if (!m_workersChecked)
        if (const uint16_t rc = StartWorkers(s)) return rc;
    if (m_workers) {
        ++m_pages;
        const uint16_t rc = m_workers->Add(page);
        return rc ? FailQuietly(rc) : 0;
    }
    if (const uint16_t rc = Open(s)) return rc;
    if (m_preview) return DrawPreview(s, page);
    CDC& dc = *m_dc;
    const size_t perSheet = m_sheet.cells.size();
    const size_t slot = static_cast<size_t>(m_pages) % perSheet;
    if (slot == 0 && dc.StartPage() <= 0) return Fail(WriteFailure(s), "page output");
    // One unit of the drawing is 1/720 inch on every device, scaled into
    // the page's cell of the sheet.
    const CompactCell& cell = m_sheet.cells[slot];
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    dc.SetViewportExt(static_cast<int>(dpiX * cell.scale + 0.5), static_cast<int>(dpiY * cell.scale + 0.5));
    dc.SetViewportOrg(cell.x * dpiX / 720, cell.y * dpiY / 720);
    if (const uint16_t rc = m_form->DrawPage(&dc, page)) return Fail(rc, "page output");
    ++m_pages;
    if (slot + 1 == perSheet && dc.EndPage() <= 0) return Fail(WriteFailure(s), "page output");
    return 0;
}

uint16_t Job::Finish(const Stream& s) {
    if (m_code) return m_code;
    if (!m_form) return 0;  // no form was set: nothing to write
    if (m_formCode) return Fail(m_formCode, m_formWhat);
    if (m_workers) return FinishWithWorkers(s);
    if (const uint16_t rc = Open(s)) return rc;
    if (m_preview) return 0;
    // A sheet that compact printing left part-filled.
    if (m_pages % static_cast<int>(m_sheet.cells.size()) != 0 && m_dc->EndPage() <= 0) {
        const uint16_t rc = WriteFailure(s);
        return Fail(rc, "page output");
    }
    if (m_dc->EndDoc() <= 0) {
        const uint16_t rc = WriteFailure(s);
        m_dc.reset();
        return Fail(rc, JobFailure("end of document"));
    }
    m_dc.reset();
    if (IsPdfPrinter(s.attr.device) && m_pages > 0) NoteWrittenFile(PdfPath(s));
    return 0;
}

namespace {

std::mutex g_writtenLock;
std::deque<std::string> g_written;  // a deque: texts handed out stay where they are

}  // namespace

void NoteWrittenFile(const std::string& nativePath) {
    std::lock_guard<std::mutex> lock(g_writtenLock);
    g_written.push_back(nativePath);
}

const char* WrittenFile(size_t index) {
    std::lock_guard<std::mutex> lock(g_writtenLock);
    return index < g_written.size() ? g_written[index].c_str() : nullptr;
}

void Job::Abort() {
    m_workers.reset();  // kills the workers, removes their parts
    if (!m_dc) return;
    m_dc->AbortDoc();
    m_dc.reset();
}

uint16_t Job::FailQuietly(uint16_t code) {
    if (m_workers) m_detail = m_workers->WorkerEnd();
    Abort();
    m_code = code;
    return code;
}

// Pages that take a sheet each, for the built-in PDF printer, go to workers
// when more than one core may draw them; the output folder is checked at
// the first page then, as a job drawn here checks it.
uint16_t Job::StartWorkers(const Stream& s) {
    m_workersChecked = true;
    if (!m_partPath.empty() || m_dc || m_preview) return 0;
    if (!s.attr.metaOut.empty() && !s.attr.metaFile.empty()) return 0;
    if (!IsPdfPrinter(s.attr.device) || CompactLayout(s.attr.compact, 1, 1).cells.size() != 1) return 0;
    const size_t workers = WorkerCount();
    if (workers < 2 || !CanForkWorkers()) return 0;
    if (!OutFolderWritable(s)) return Fail(QIVPS_RC_FILE, "output folder " + OutFolder(s));
    m_workers =
        std::make_unique<PageWorkers>(workers, kWorkerChunkPages, kShortestPartChunks, kLongestPartChunks,
                                      [this, &s](int fd, size_t) { return RunWorker(fd, s); });
    return 0;
}

uint16_t Job::FinishWithWorkers(const Stream& s) {
    if (!m_workers->Started()) {
        // A job shorter than a chunk is drawn here, as on one core.
        const std::vector<Page> pages = m_workers->TakeKept();
        m_workers.reset();
        m_pages -= static_cast<int>(pages.size());
        for (const Page& page : pages)
            if (const uint16_t rc = DrawPage(s, page)) return rc;
        return Finish(s);
    }
    std::vector<plat::gdi::PdfPageRun> runs;
    if (const uint16_t rc = m_workers->Finish(runs)) return FailQuietly(rc);
    // The join writes beside the target only now, so that a run killed
    // while its workers draw leaves nothing in the output folder.
    std::vector<std::string> parts;
    for (size_t i = 0; i < runs.size(); ++i) parts.push_back(PageWorkers::PartPath(i));
    const bool joined = plat::gdi::JoinPdfFiles(parts, runs, PdfPath(s));
    const uint16_t rc = joined ? 0 : WriteFailure(s);
    m_workers.reset();  // removes the parts
    if (rc) return Fail(rc, "page output");
    NoteWrittenFile(PdfPath(s));
    return 0;
}

// The fork's copy of the job draws the parts it is sent, each into its own
// file, as a job on one core draws its pages, and reports its code and pages
// at the end. Every part has the paper of the job's first form, which the
// fork holds: a job on one core opens its device there.
int Job::RunWorker(int fd, const Stream& s) {
    m_workers->ForgetInWorker();
    m_workers.reset();
    m_sheet = JobSheet(s);
    m_pages = 0;
    uint16_t rc = 0;
    char type = 0;
    std::string payload;
    while (!rc && PageWorkers::Read(fd, type, payload)) {
        if (type == PageWorkers::kPage) {
            Page page;
            rc = !m_partPath.empty() && PageWorkers::DecodePage(payload, page) ? DrawPage(s, page)
                                                                               : QIVPS_RC_DRIVER;
        } else if (type == PageWorkers::kPart) {
            size_t part = 0;
            if (!PageWorkers::DecodePart(payload, part)) rc = QIVPS_RC_DRIVER;
            m_partPath = PageWorkers::PartPath(part);
        } else if (type == PageWorkers::kPartEnd) {
            // Every page has a part, and every part a page.
            size_t part = 0;
            rc = PageWorkers::DecodePart(payload, part) && m_dc && m_partPath == PageWorkers::PartPath(part)
                     ? Finish(s)
                     : QIVPS_RC_DRIVER;
            if (!rc) PageWorkers::ReportPart(fd, part);
            m_partPath.clear();
        } else if (type == PageWorkers::kForm) {
            WorkerFormat format;
            if (PageWorkers::DecodeForm(payload, format))
                LoadFormAt(format.formPath, format.pageLength, format.codeType, s);
            else
                rc = QIVPS_RC_DRIVER;
        } else if (type == PageWorkers::kOverlay) {
            LoadOverlayAt(payload);
        } else {
            rc = QIVPS_RC_DRIVER;
        }
    }
    if (!rc && m_dc) rc = QIVPS_RC_DRIVER;  // a part that was never ended
    PageWorkers::Report(fd, rc, m_pages);
    return 0;
}

}  // namespace qivps
