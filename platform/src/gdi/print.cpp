// Printers: the printer list (print system, a list file, the built-in PDF
// printer), settings (DEVMODE), the default printer, printer contexts and
// their print jobs, and the window-less part of the print dialog.
#include "gdi_internal.h"

#include "cupsqueue.h"
#include "pdfdate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plat/inifile.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/registry.h"
#include "plat/sjis.h"

#ifndef ERROR_INVALID_PRINTER_NAME
#define ERROR_INVALID_PRINTER_NAME 1801L
#endif

namespace plat::gdi {

// --- papers and printers ------------------------------------------------------------------------

struct Paper {
    // A DMPAPER_ code, or for papers the window system has no code for, a number counted up from
    // DMPAPER_USER separately for each printer.
    short code;
    std::string name;  // UTF-8
    int width;         // 0.1 mm, portrait
    int height;
};

// A paper source as a DEVMODE names it. The code is what callers select by, while the source
// keyword travels to the print system in CupsOptions and is empty for printers that have none.
struct Bin {
    short code;
    std::string name;
    std::string source;  // print system queues: the input slot's media-source keyword
};

// Cups printers hand the finished PDF to a queue and keep the queue's resolution. Pdf and File
// printers share one path and leave the PDF at a target chosen by PdfTarget.
enum class PrinterKind { Pdf, Cups, File };

// One printer with what it can do. Values are copied out of the catalog, so a context keeps
// working with its own copy after the list is reloaded. The paper list must not be empty, because
// DefaultDevMode takes its first entry without a check; the code that builds printers falls back
// to StandardPapers for that reason.
struct Printer {
    std::string name, driver, port;
    PrinterKind kind = PrinterKind::Pdf;
    int dpi = 600;
    bool color = true;
    bool duplex = false;
    bool isDefault = false;
    std::vector<Paper> papers;
    std::vector<Bin> bins;
    int margins[4] = {0, 0, 0, 0};  // left, top, right, bottom in 0.1 mm
    // A value ending in ".pdf" is taken as one file that each job replaces, any other value as a
    // folder. Empty means the user's documents folder.
    std::string output;             // a PDF file or folder its jobs are written to
};

namespace {

// The table is built once and lives until the process ends, so the pointers StandardPaper returns
// into it stay valid.
const std::vector<Paper>& StandardPapers() {
    static const std::vector<Paper> papers = {
        {DMPAPER_A4, "A4", 2100, 2970},
        {DMPAPER_A3, "A3", 2970, 4200},
        {DMPAPER_A5, "A5", 1480, 2100},
        {DMPAPER_A6, "A6", 1050, 1480},
        {DMPAPER_B4, "B4 (JIS)", 2570, 3640},
        {DMPAPER_B5, "B5 (JIS)", 1820, 2570},
        {DMPAPER_LETTER, "Letter", 2159, 2794},
        {DMPAPER_LEGAL, "Legal", 2159, 3556},
        {DMPAPER_JAPANESE_POSTCARD, "Postcard", 1000, 1480},
    };
    return papers;
}

// Matches the full name or just its first word, ignoring case, so both "B5 (JIS)" and "b5" find
// DMPAPER_B5. Returns null for an unknown name.
const Paper* StandardPaper(const std::string& name) {
    QString key = QString::fromStdString(name).trimmed();
    for (const Paper& p : StandardPapers()) {
        QString pn = QString::fromStdString(p.name);
        if (key.compare(pn, Qt::CaseInsensitive) == 0 ||
            key.compare(pn.section(' ', 0, 0), Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

// MergeDevMode uses this for papers a caller asks for that the printer does not list itself.
const Paper* StandardPaper(short code) {
    for (const Paper& p : StandardPapers())
        if (p.code == code) return &p;
    return nullptr;
}

// Built anew on each call, so it needs neither the catalog nor its lock. CreatePdfDC relies on
// that to get a printer it can change freely.
Printer PdfPrinter() {
    Printer p;
    p.name = kPdfPrinterName;
    p.driver = "qiv-pdf";
    p.port = "FILE:";
    p.kind = PrinterKind::Pdf;
    p.papers = StandardPapers();
    p.bins = {{DMBIN_AUTO, "Automatic", ""}};
    // An unset or empty variable leaves the output empty, and PdfTarget then picks the folder.
    if (const char* dir = std::getenv("QIV_PDF_DIR"); dir != nullptr && *dir != '\0') p.output = dir;
    return p;
}

// Anything but these four words, an empty value included, counts as no.
bool YesNo(const QString& v) {
    QString s = v.trimmed().toLower();
    return s == "1" || s == "yes" || s == "true" || s == "on";
}

// The printer list file: "[name]" sections with "key = value" lines.
std::vector<Printer> ReadPrinterList(const std::string& path) {
    std::vector<Printer> out;
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened or is larger than 1 MiB gives an empty list rather than an
    // error, and LoadLocked still adds the PDF printer.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024) return out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // Points into the vector, which may move its elements when it grows. It is set again right
    // after each push_back, so it never outlives a reallocation.
    Printer* cur = nullptr;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';') || line.size() > 4096) continue;
        if (line.startsWith('[')) {
            qsizetype end = line.indexOf(']');
            // The name must have at least one character between the brackets. For "[Lab]" the
            // closing bracket is at 4 and mid(1, 3) gives "Lab"; for "[]" it is at 1 and the name
            // stays empty.
            QString name = end > 1 ? line.mid(1, end - 1).trimmed() : QString();
            if (name.isEmpty() || name.size() > 200 || out.size() >= 256) {
                // With no current printer, the keys below a refused heading are dropped instead of
                // changing the printer before it.
                cur = nullptr;
                continue;
            }
            // The new printer starts with usable defaults, so a section with no keys at all is
            // still complete.
            out.push_back(Printer{});
            cur = &out.back();
            cur->name = name.toStdString();
            cur->driver = "qiv-file";
            cur->port = "FILE:";
            cur->kind = PrinterKind::File;
            cur->papers = StandardPapers();
            cur->bins = {{DMBIN_AUTO, "Automatic", ""}};
            continue;
        }
        // Lines without "=", with nothing before it, or ahead of the first valid section are
        // ignored. The split is at the first "=", so a value may contain more of them.
        qsizetype eq = line.indexOf('=');
        if (cur == nullptr || eq <= 0) continue;
        QString key = line.left(eq).trimmed().toLower(), value = line.mid(eq + 1).trimmed();
        if (key == "driver")
            cur->driver = value.toStdString();
        else if (key == "port")
            cur->port = value.toStdString();
        else if (key == "resolution" || key == "dpi")
            cur->dpi = std::clamp(value.toInt(), 72, 2400);
        else if (key == "color" || key == "colour")
            cur->color = YesNo(value);
        else if (key == "duplex")
            cur->duplex = YesNo(value);
        else if (key == "default")
            cur->isDefault = YesNo(value);
        else if (key == "output")
            cur->output = value.toStdString();
        else if (key == "margins") {
            // Up to four numbers in the order left, top, right, bottom. Missing ones keep their
            // value of 0, and each is limited to 500, which is 50 mm.
            QStringList m = value.split(',');
            for (int i = 0; i < 4 && i < m.size(); ++i)
                cur->margins[i] = std::clamp(m[i].trimmed().toInt(), 0, 500);
        } else if (key == "papers") {
            std::vector<Paper> papers;
            // Each accepted custom paper takes the next code, so the codes depend on the order in
            // the file.
            short user = DMPAPER_USER;
            for (const QString& item : value.split(',')) {
                QString t = item.trimmed();
                // Empty items, and everything after the 64th accepted paper, are passed over.
                if (t.isEmpty() || papers.size() >= 64) continue;
                qsizetype e = t.indexOf('=');
                // "Label=1000x600" becomes a paper of 100 by 60 mm with the next user code.
                // Anything but exactly two dimensions gives 0 and is refused by the range check
                // below.
                if (e > 0) {  // "Name=WxH" in 0.1 mm
                    QStringList dims = t.mid(e + 1).split('x');
                    int w = dims.size() == 2 ? dims[0].trimmed().toInt() : 0;
                    int h = dims.size() == 2 ? dims[1].trimmed().toInt() : 0;
                    // From 10 mm to 2 m a side. The upper limit also keeps both sides within the
                    // short fields of a DEVMODE. A refused paper uses up no user code.
                    if (w >= 100 && h >= 100 && w <= 20000 && h <= 20000)
                        papers.push_back(Paper{user++, t.left(e).trimmed().toStdString(), w, h});
                } else if (const Paper* p = StandardPaper(t.toStdString())) {
                    // An item that is neither a custom size nor a standard name is left out
                    // without notice.
                    papers.push_back(*p);
                }
            }
            // A list with no usable entry keeps the standard papers, so the printer always has at
            // least one.
            if (!papers.empty()) cur->papers = papers;
        } else if (key == "bins") {
            std::vector<Bin> bins;
            for (const QString& item : value.split(',')) {
                QString t = item.trimmed();
                // The last "=" separates name and code, which lets the name itself contain one:
                // "Tray=A=257" is the bin "Tray=A" with code 257.
                qsizetype e = t.lastIndexOf('=');
                if (e <= 0 || bins.size() >= 64) continue;
                int code = t.mid(e + 1).trimmed().toInt();
                // The code must be positive and fit the short field of a DEVMODE; text that is not
                // a number reads as 0 and is refused too.
                if (code > 0 && code < 32768)
                    bins.push_back(Bin{static_cast<short>(code), t.left(e).trimmed().toStdString(), ""});
            }
            if (!bins.empty()) cur->bins = bins;
        }
    }
    return out;
}

// The window system's code of a paper of the print system's: the standard
// paper of that name or size, else the next user code.
short PaperCodeOf(const cups::QueuePaper& paper, short& user) {
    // The name is tried before the size. The size may be off by 0.2 mm a side, so a queue's 2160 x
    // 2794 paper still counts as Letter at 2159 x 2794.
    if (const Paper* p = StandardPaper(paper.name)) return p->code;
    for (const Paper& p : StandardPapers())
        if (std::abs(p.width - paper.width) <= 2 && std::abs(p.height - paper.height) <= 2) return p.code;
    // The counter belongs to the caller and runs across one queue's papers, so two unknown papers
    // never share a code.
    return user++;
}

// The window system's bin code of an input slot: the standard bin the
// stream's bin codes ask for (upper tray 1, lower tray 2, middle tray 3,
// large capacity tray 4), else the next user code.
short BinCodeOf(const std::string& source, const std::vector<Bin>& taken, short& user) {
    // Keywords are compared exactly, including case. Several keywords stand for one standard bin,
    // so the codes already given out are checked as well.
    struct Known {
        const char* source;
        short code;
    };
    static constexpr Known kKnown[] = {
        {"auto", DMBIN_AUTO},     {"tray-1", DMBIN_UPPER},         {"top", DMBIN_UPPER},
        {"tray-2", DMBIN_LOWER},  {"bottom", DMBIN_LOWER},         {"tray-3", DMBIN_MIDDLE},
        {"middle", DMBIN_MIDDLE}, {"tray-4", DMBIN_LARGECAPACITY}, {"large-capacity", DMBIN_LARGECAPACITY},
        {"manual", DMBIN_MANUAL}, {"envelope", DMBIN_ENVELOPE},    {"main", DMBIN_FORMSOURCE},
    };
    // If a queue has both "tray-1" and "top", the first one listed gets DMBIN_UPPER. The second
    // finds it taken and falls through to a user code, which keeps the bins distinguishable when a
    // DEVMODE selects one by code.
    for (const Known& k : kKnown)
        if (source == k.source &&
            std::none_of(taken.begin(), taken.end(), [&](const Bin& b) { return b.code == k.code; }))
            return k.code;
    return user++;
}

// Turns the print system's queues into printers, filling gaps with defaults: a queue without a
// model, address, papers or trays still gets a value for each.
std::vector<Printer> CupsPrinters() {
    std::vector<Printer> out;
    for (const cups::Queue& q : cups::ListQueues()) {
        Printer p;
        p.name = q.name;
        p.driver = q.makeModel.empty() ? std::string("cups") : q.makeModel;
        p.port = q.uri.empty() ? q.name : q.uri;
        p.kind = PrinterKind::Cups;
        p.isDefault = q.isDefault;
        p.dpi = q.dpi;
        p.color = q.color;
        p.duplex = q.duplex;
        short user = DMPAPER_USER;
        for (const cups::QueuePaper& paper : q.papers)
            p.papers.push_back(Paper{PaperCodeOf(paper, user), paper.name, paper.width, paper.height});
        if (p.papers.empty()) p.papers = StandardPapers();
        short userBin = DMBIN_USER;
        // The bins gathered so far are passed along as the taken ones, so the order of the queue's
        // sources decides which of them gets a standard code.
        for (const cups::QueueSource& s : q.sources)
            p.bins.push_back(Bin{BinCodeOf(s.keyword, p.bins, userBin), s.name, s.keyword});
        if (p.bins.empty()) p.bins = {{DMBIN_AUTO, "Automatic", ""}};
        out.push_back(std::move(p));
    }
    return out;
}

// The printer list, read once and then shared, and the registry value that follows the default
// printer. The mutex covers every field.
struct Catalog {
    std::mutex mutex;
    bool loaded = false;
    std::vector<Printer> printers;
    HKEY mirrorRoot = nullptr;
    std::string mirrorKey, mirrorValue;
};

// Allocated once and never deleted, so it can still be used by code that runs while static objects
// are being destroyed.
Catalog& Printers_() {
    static auto* c = new Catalog;
    return *c;
}

// The caller must hold the catalog's mutex. Does nothing until ReloadPrinters clears the loaded
// flag.
void LoadLocked(Catalog& c) {
    if (c.loaded) return;
    c.loaded = true;
    c.printers.clear();
    const char* list = std::getenv("QIV_PRINTERS");
    // A variable that is set but empty counts as a list without entries, which leaves the PDF
    // printer alone. Only an unset variable leads to the print system being asked.
    if (list != nullptr) {
        // A list of the settings replaces the print system's printers.
        if (*list != '\0') c.printers = ReadPrinterList(list);
    } else {
        // The queues are listed with the mutex held, so other threads asking for printers wait
        // until this is done.
        c.printers = CupsPrinters();
    }
    // The built-in printer's name is reserved. An entry with exactly that name is removed before
    // the real one is added, so a lookup by the name reaches the built-in printer.
    c.printers.erase(std::remove_if(c.printers.begin(), c.printers.end(),
                                    [](const Printer& p) { return p.name == kPdfPrinterName; }),
                     c.printers.end());
    // Added on every load and in last place, so the list is never empty and DefaultPrinterName has
    // something to fall back on.
    c.printers.push_back(PdfPrinter());
}

// Returns a copy, so callers can walk the list without holding the lock and are not disturbed by a
// reload.
std::vector<Printer> AllPrinters() {
    Catalog& c = Printers_();
    std::lock_guard<std::mutex> lock(c.mutex);
    LoadLocked(c);
    return c.printers;
}

// Null gives an empty text, and no more than 4096 bytes are looked at when there is no terminator.
std::string Utf8(LPCSTR sjis) {
    if (sjis == nullptr) return std::string();
    return plat::sjis::ToUtf8Lossy(std::string_view(sjis, strnlen(sjis, 4096)));
}

std::string Sjis(const std::string& utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

// Ignores case and returns a copy. If two printers have the same name, the first in the list wins.
std::optional<Printer> FindPrinter(const std::string& utf8Name) {
    for (const Printer& p : AllPrinters())
        if (QString::fromStdString(p.name).compare(QString::fromStdString(utf8Name), Qt::CaseInsensitive) ==
            0)
            return p;
    return std::nullopt;
}

// Tries the "device" entry of the "windows" profile section first, then the printer marked as
// default, then the PDF printer. The result is spelled as in the list, so callers may compare it
// exactly, as EnumPrinters does.
std::string DefaultPrinterName() {
    std::vector<Printer> all = AllPrinters();
    char buf[512] = {};
    ::GetProfileString("windows", "device", "", buf, sizeof(buf));
    std::string entry = plat::sjis::ToUtf8Lossy(std::string_view(buf, strnlen(buf, sizeof(buf))));
    // The entry has the form "name,driver,port" as SetDefaultPrinter writes it, so
    // "Office,cups,LPT1:" gives "Office". Without a comma the whole entry is the name.
    std::string name = entry.substr(0, entry.find(','));
    // A name that is no longer in the list is passed over, so a removed printer does not stay the
    // default.
    for (const Printer& p : all)
        if (!name.empty() &&
            QString::fromStdString(p.name).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            return p.name;
    for (const Printer& p : all)
        if (p.isDefault) return p.name;
    return kPdfPrinterName;
}

// --- settings ----------------------------------------------------------------------------------------

void CopyText(BYTE* dst, size_t size, const std::string& sjis) {
    // Clearing the whole field pads the text with zeros. The copy is limited to size - 1 bytes,
    // which leaves the last zero as terminator, so size must be at least 1.
    std::memset(dst, 0, size);
    size_t n = plat::sjis::CutLength(sjis, size - 1);
    std::memcpy(dst, sjis.data(), n);
}

// The settings a printer starts with: portrait, one copy, single-sided, its first bin, and A4
// where it has that paper. MergeDevMode changes this block rather than the caller's, so every
// field holds a valid value.
DEVMODE DefaultDevMode(const Printer& p) {
    DEVMODE dm{};
    CopyText(dm.dmDeviceName, CCHDEVICENAME, Sjis(p.name));
    dm.dmSpecVersion = DM_SPECVERSION;
    dm.dmDriverVersion = 0x0100;
    dm.dmSize = sizeof(DEVMODE);
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
                  DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_COLLATE |
                  DM_FORMNAME;
    dm.dmOrientation = DMORIENT_PORTRAIT;
    // The first paper stands in when the printer has no A4. The list must have at least one entry
    // here.
    const Paper* paper = &p.papers.front();
    for (const Paper& pp : p.papers)
        if (pp.code == DMPAPER_A4) paper = &pp;
    dm.dmPaperSize = paper->code;
    dm.dmPaperLength = static_cast<short>(paper->height);
    dm.dmPaperWidth = static_cast<short>(paper->width);
    dm.dmScale = 100;
    dm.dmCopies = 1;
    dm.dmDefaultSource = p.bins.empty() ? DMBIN_AUTO : p.bins.front().code;
    dm.dmPrintQuality = static_cast<short>(p.dpi);
    dm.dmYResolution = static_cast<short>(p.dpi);
    dm.dmColor = p.color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    dm.dmDuplex = DMDUP_SIMPLEX;
    dm.dmCollate = DMCOLLATE_FALSE;
    CopyText(dm.dmFormName, CCHFORMNAME, Sjis(paper->name));
    return dm;
}

// The printer's settings with the valid fields of `in` applied.
DEVMODE MergeDevMode(const Printer& p, const DEVMODE* in) {
    DEVMODE dm = DefaultDevMode(p);
    // Everything up to the form name has to be present in the caller's block. A null or shorter
    // one is ignored as a whole and the printer's defaults are returned.
    if (in == nullptr || in->dmSize < offsetof(DEVMODE, dmFormName)) return dm;
    // A field counts only when its bit is set here and its value passes the check; otherwise the
    // printer's default stays. The result keeps the default set of field bits, not the caller's.
    DWORD f = in->dmFields;
    if ((f & DM_ORIENTATION) &&
        (in->dmOrientation == DMORIENT_PORTRAIT || in->dmOrientation == DMORIENT_LANDSCAPE))
        dm.dmOrientation = in->dmOrientation;
    // Records whether the paper code led to known dimensions. The handling of explicit sizes
    // further down depends on it.
    bool sized = false;
    if (f & DM_PAPERSIZE) {
        for (const Paper& pp : p.papers)
            if (pp.code == in->dmPaperSize) {
                dm.dmPaperSize = pp.code;
                dm.dmPaperWidth = static_cast<short>(pp.width);
                dm.dmPaperLength = static_cast<short>(pp.height);
                CopyText(dm.dmFormName, CCHFORMNAME, Sjis(pp.name));
                sized = true;
            }
        // A standard paper is accepted even if the printer does not list it.
        if (!sized)
            if (const Paper* sp = StandardPaper(in->dmPaperSize)) {
                dm.dmPaperSize = sp->code;
                dm.dmPaperWidth = static_cast<short>(sp->width);
                dm.dmPaperLength = static_cast<short>(sp->height);
                CopyText(dm.dmFormName, CCHFORMNAME, Sjis(sp->name));
                sized = true;
            }
    }
    // An explicit length and width (a custom paper) win over the paper code.
    if ((f & DM_PAPERLENGTH) && (f & DM_PAPERWIDTH) && in->dmPaperLength >= 100 && in->dmPaperWidth >= 100 &&
        (!sized || in->dmPaperSize == DMPAPER_USER || !(f & DM_PAPERSIZE))) {
        // This is reached only when the code was missing, unknown or DMPAPER_USER. With DMPAPER_A4
        // and an explicit 1000 x 600 the page stays A4; with DMPAPER_USER it becomes 100 x 60 mm.
        // Both sides must be given and be at least 10 mm, so half a custom size changes nothing.
        dm.dmPaperLength = in->dmPaperLength;
        dm.dmPaperWidth = in->dmPaperWidth;
        // A code that matched one of the printer's own papers is kept, even when the explicit size
        // replaced the dimensions.
        if (!sized) dm.dmPaperSize = DMPAPER_USER;
    }
    if ((f & DM_SCALE) && in->dmScale >= 10 && in->dmScale <= 400) dm.dmScale = in->dmScale;
    if ((f & DM_COPIES) && in->dmCopies >= 1) dm.dmCopies = std::min<short>(in->dmCopies, 999);
    if (f & DM_DEFAULTSOURCE) {
        // A bin the printer does not have leaves its first bin selected.
        for (const Bin& b : p.bins)
            if (b.code == in->dmDefaultSource) dm.dmDefaultSource = b.code;
    }
    // A print system queue keeps its own resolution. The lower limit also turns away the negative
    // DMRES_ quality codes, which are not dots per inch.
    if ((f & DM_PRINTQUALITY) && in->dmPrintQuality >= 72 && in->dmPrintQuality <= 2400 &&
        p.kind != PrinterKind::Cups) {
        dm.dmPrintQuality = in->dmPrintQuality;
        // Both directions get the same value, since ApplyGeometry works with a single resolution
        // for width and height.
        dm.dmYResolution = in->dmPrintQuality;
    }
    // A printer without colour stays monochrome whatever is asked. The duplex setting below is
    // held to the printer's ability in the same way.
    if ((f & DM_COLOR) && (in->dmColor == DMCOLOR_COLOR || in->dmColor == DMCOLOR_MONOCHROME))
        dm.dmColor = p.color ? in->dmColor : DMCOLOR_MONOCHROME;
    if ((f & DM_DUPLEX) && in->dmDuplex >= DMDUP_SIMPLEX && in->dmDuplex <= DMDUP_HORIZONTAL)
        dm.dmDuplex = p.duplex ? in->dmDuplex : DMDUP_SIMPLEX;
    if ((f & DM_COLLATE) && (in->dmCollate == DMCOLLATE_TRUE || in->dmCollate == DMCOLLATE_FALSE))
        dm.dmCollate = in->dmCollate;
    return dm;
}

}  // namespace

// --- printer contexts -------------------------------------------------------------------------------

struct PrinterSetup {
    Printer printer;
    DEVMODE devmode{};
    std::string fixedOutput;               // CreatePdfDC: this file whatever the document says
    double widthMm = 210, heightMm = 297;  // as printed (orientation applied)
    int dpi = 600;
};

namespace {

// Works out the page size, resolution and device capabilities from the settings. At 600 dpi A4
// comes to 210 / 25.4 * 600 = 4960.6, rounded to 4961 pixels wide, and 7016 high.
void ApplyGeometry(PrinterSetup& s, Caps& caps) {
    const DEVMODE& dm = s.devmode;
    double w = dm.dmPaperWidth / 10.0, h = dm.dmPaperLength / 10.0;
    int m[4] = {s.printer.margins[0], s.printer.margins[1], s.printer.margins[2], s.printer.margins[3]};
    // Landscape swaps the sides here, so the rest of the code sees the page as it is read. The
    // margins move along in pairs: 10, 20, 30, 40 for left, top, right, bottom become 20, 10, 40,
    // 30.
    if (dm.dmOrientation == DMORIENT_LANDSCAPE) {
        std::swap(w, h);
        int l = m[0], t = m[1], r = m[2], b = m[3];
        m[0] = t;
        m[1] = l;
        m[2] = b;
        m[3] = r;
    }
    s.widthMm = w;
    s.heightMm = h;
    s.dpi = dm.dmPrintQuality > 0 ? dm.dmPrintQuality : s.printer.dpi;
    auto px = [&](double mm) { return static_cast<int>(std::lround(mm / 25.4 * s.dpi)); };
    caps.technology = DT_RASPRINTER;
    caps.logPixelsX = caps.logPixelsY = s.dpi;
    caps.physWidth = px(w);
    caps.physHeight = px(h);
    caps.physOffsetX = px(m[0] / 10.0);
    caps.physOffsetY = px(m[1] / 10.0);
    // The printable area is the sheet less the margins on both sides. On a small paper the margins
    // can use up the whole width, and the lower limit keeps the area at one pixel or more.
    caps.horzRes = std::max(1, caps.physWidth - caps.physOffsetX - px(m[2] / 10.0));
    caps.vertRes = std::max(1, caps.physHeight - caps.physOffsetY - px(m[3] / 10.0));
    bool color = dm.dmColor == DMCOLOR_COLOR;
    // Monochrome is reported as a device of one bit and two colours. The -1 is the customary
    // answer for devices with more colours than a palette count can express.
    caps.bitsPixel = color ? 24 : 1;
    caps.numColors = color ? -1 : 2;
    caps.rasterCaps = RC_BITBLT | RC_BANDING | RC_SCALING | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP |
                      RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB;
}

// Every printer context is made here, so its settings have always been through MergeDevMode. A
// null devmode gives the printer's defaults, and a non-empty fixedOutput overrides any target the
// document names.
HDC NewPrinterDC(const Printer& p, const DEVMODE* devmode, bool infoOnly, const std::string& fixedOutput) {
    auto setup = std::make_shared<PrinterSetup>();
    setup->printer = p;
    setup->devmode = MergeDevMode(p, devmode);
    setup->fixedOutput = fixedOutput;
    Caps caps;
    ApplyGeometry(*setup, caps);
    auto dc = std::make_unique<DeviceContext>(DcKind::Printer, caps);
    dc->infoOnly = infoOnly;
    dc->printer = setup;
    return AddDC(std::move(dc));
}

}  // namespace

// A null or empty device name means the default printer. An unknown name fails with
// ERROR_INVALID_PRINTER_NAME and does not fall back to another printer.
HDC CreatePrinterContext(LPCSTR device, const void* devmode, bool infoOnly) {
    std::string name = device != nullptr && *device != '\0' ? Utf8(device) : DefaultPrinterName();
    std::optional<Printer> p = FindPrinter(name);
    if (!p) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    return NewPrinterDC(*p, static_cast<const DEVMODE*>(devmode), infoOnly, std::string());
}

// Makes a context that prints to one given file on a page of any size, using a private copy of the
// PDF printer that never enters the list. The size limits are the same as for custom papers in the
// list file.
HDC CreatePdfDC(const char* utf8Path, int paperWidthTenthMm, int paperHeightTenthMm, int dpi) {
    if (utf8Path == nullptr || *utf8Path == '\0' || paperWidthTenthMm < 100 || paperHeightTenthMm < 100 ||
        paperWidthTenthMm > 20000 || paperHeightTenthMm > 20000 || dpi < 72 || dpi > 2400) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Printer p = PdfPrinter();
    p.dpi = dpi;
    DEVMODE dm = DefaultDevMode(p);
    dm.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
    // MergeDevMode honours the explicit width and length because of this code. The PDF printer has
    // no paper of its own under it, so 1000 x 600 passes through unchanged.
    dm.dmPaperSize = DMPAPER_USER;
    dm.dmPaperWidth = static_cast<short>(paperWidthTenthMm);
    dm.dmPaperLength = static_cast<short>(paperHeightTenthMm);
    // An exact standard size gets its proper code instead. The dimensions are then taken from the
    // code, which gives the same numbers.
    for (const Paper& paper : StandardPapers())
        if (paper.width == paperWidthTenthMm && paper.height == paperHeightTenthMm)
            dm.dmPaperSize = paper.code;
    return NewPrinterDC(p, &dm, false, utf8Path);
}

// --- print jobs ---------------------------------------------------------------------------------------

namespace {

// A file in the PDF folder named after the document, not replacing another.
QString PdfTarget(const PrinterSetup& s, const DOCINFO* di) {
    // The targets are tried from the most to the least specific: the context's fixed file, the
    // document's output name, the printer's own file, and last a new name in a folder.
    if (!s.fixedOutput.empty()) return QString::fromStdString(s.fixedOutput);
    QString output =
        di != nullptr && di->lpszOutput != nullptr ? QString::fromStdString(Utf8(di->lpszOutput)) : QString();
    // "FILE:" is the port name and not a path, so it counts as no output name given.
    if (!output.isEmpty() && output.compare("FILE:", Qt::CaseInsensitive) != 0) return output;
    QString where = QString::fromStdString(s.printer.output);
    // A printer set to a single file gets that same file for each job, without the numbering used
    // for folders.
    if (!where.isEmpty() && where.endsWith(".pdf", Qt::CaseInsensitive)) return where;
    // Without a configured folder the documents folder is used, and the home folder if the system
    // reports none.
    if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (where.isEmpty()) where = QDir::homePath();
    QDir().mkpath(where);
    QString name = di != nullptr && di->lpszDocName != nullptr ? QString::fromStdString(Utf8(di->lpszDocName))
                                                               : QString();
    // Path separators, control characters and some characters common in titles become underscores,
    // so "a/b:c" turns into "a_b_c" and the file stays directly in the folder.
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c.unicode() < 0x20 || c == ':' || c == '*' || c == '?') c = '_';
    name = name.trimmed();
    // A leading dot would make a hidden file or a name such as "..", so such titles are replaced
    // as a whole.
    if (name.isEmpty() || name.startsWith('.')) name = "document";
    // A title that already ends in ".pdf" loses it here, since it is appended again below.
    if (name.endsWith(".pdf", Qt::CaseInsensitive)) name.chop(4);
    QString candidate = QDir(where).filePath(name + ".pdf");
    // Numbering starts at 2: if "Report.pdf" exists, the next document of that title becomes
    // "Report (2).pdf".
    for (int n = 2; QFileInfo::exists(candidate) && n < 10000; ++n)
        candidate = QDir(where).filePath(QString("%1 (%2).pdf").arg(name).arg(n));
    return candidate;
}

// The width and height already have the orientation applied, so the layout is always portrait;
// asking for landscape would turn the page twice. The margins are zero because AttachSurface
// accounts for them through the origin.
QPageLayout LayoutOf(const PrinterSetup& s) {
    QPageSize size(QSizeF(s.widthMm, s.heightMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// A document being written as PDF. The writer writes through the date device into the file, and
// members are destroyed in reverse order, so the writer goes first while the two below it still
// exist.
struct PdfJob : PrintJob {
    std::unique_ptr<QFile> file;  // the temporary beside the target, created exclusively
    std::unique_ptr<PdfDateDevice> dated;  // what the writer writes the file through
    std::unique_ptr<QPdfWriter> writer;
    QString temp, target;
    // Counts started pages. StartPage uses it to tell the first page from later ones, and a job
    // that ends with 0 leaves no file.
    int pages = 0;
};

// The temporary of a PDF being written is ".<name>.<pid>.<random>.part"
// beside the target, so that the final rename stays on one file system.
QString TempPrefix(const QFileInfo& target) { return "." + target.fileName() + "."; }

// Removes the temporaries of earlier saves of the same target whose process
// is gone (a save that was killed); those of running saves stay.
void RemoveAbandonedTemps(const QFileInfo& target) {
    // For the target "Report.pdf" a temporary may be called ".Report.pdf.4711.AbC123.part". Taking
    // off the prefix ".Report.pdf." leaves "4711.AbC123.part", from which the process number is
    // read.
    const QString prefix = TempPrefix(target);
    QDir dir(target.absolutePath());
    // The names start with a dot, so hidden files have to be listed explicitly.
    const QStringList names = dir.entryList({prefix + "*.part"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix)) continue;  // the target's own name held wildcard characters
        const QStringList parts = name.mid(prefix.size()).split('.');
        bool numeric = false;
        // Anything but exactly three parts is some other file, for instance the temporary of a
        // target with a longer name, and stays.
        const long pid = parts.size() == 3 ? parts[0].toLong(&numeric) : 0;
        // Zero and negative numbers address groups of processes in kill, so they must not reach
        // the call below.
        if (!numeric || pid <= 0) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. EPERM means that it
        // does, but belongs to another user.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still running
        // unlink removes a planted link itself, never what it points to.
        ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    }
}

// Creates the temporary exclusively under a fresh name: a name planted in
// advance (a link to somewhere else) makes the create fail, never followed.
std::unique_ptr<QFile> CreateTemp(const QFileInfo& target, QString* path) {
    const QByteArray pattern =
        QFile::encodeName(QDir(target.absolutePath())
                              .filePath(TempPrefix(target) + QString::number(getpid()) + ".XXXXXX.part"));
    // mkostemps replaces the six X in place, so it needs a buffer of its own that can be changed.
    std::string name(pattern.constData(), static_cast<size_t>(pattern.size()));
    // mkostemps opens with O_CREAT | O_EXCL, mode 0600.
    const int fd = ::mkostemps(name.data(), 5, O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return nullptr;
    auto file = std::make_unique<QFile>();
    // From here on the QFile closes the descriptor. If it cannot take it over, both the descriptor
    // and the new file have to be cleared away by hand.
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(name.c_str());
        return nullptr;
    }
    *path = QFile::decodeName(name.c_str());
    return file;
}

// The mode a program's new file gets: 0666 under the process's umask
// (read from the process status, which leaves the umask untouched).
mode_t NewFileMode() {
    // Used when the status file cannot be read or has no such line; new files then get 0644.
    mode_t mask = 022;
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[128];
        unsigned value = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        std::fclose(f);
    }
    return 0666 & ~mask;
}

// Gives the finished PDF the permissions of the regular file it is about to replace, including the
// set-id and sticky bits. A missing target, or one that is a link, gets the mode of a new file.
mode_t ReplacedFileMode(const QString& target) {
    struct stat st;
    const std::string path = QFile::encodeName(target).toStdString();
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    return NewFileMode();
}

// A job for a print system queue: the pages are written into a private
// PDF file, which goes to the queue as one job when the document ends.
struct CupsJob : PdfJob {
    // The queue's name and the title shown for the job. The inherited target serves only to place
    // and name the temporary; the file is never renamed to it.
    std::string queue, title;
    cups::JobOptions options;
};

// Shared by all contexts and threads. The first job gets 1, so a number from StartDoc cannot be
// mistaken for a missing job.
std::atomic<int> g_jobIds{0};

// The print system's reason for the last job call of this thread that it
// refused.
thread_local std::string t_printSystemMessage;
// The file the last finished job of this thread wrote for the PDF printer.
thread_local std::string t_pdfWritten;

// The cast is unchecked and holds because StartDoc creates nothing but PdfJob and its subclass. A
// new kind of job needs a change here and in PagedDevice. The reference is good only as long as
// the job exists.
int& Pages(PrintJob* job) { return static_cast<PdfJob*>(job)->pages; }

QPagedPaintDevice* PagedDevice(PrintJob* job) { return static_cast<PdfJob*>(job)->writer.get(); }

// The job attributes of the printer's settings.
cups::JobOptions CupsOptions(const PrinterSetup& s) {
    const DEVMODE& dm = s.devmode;
    cups::JobOptions o;
    o.emplace_back("copies", std::to_string(dm.dmCopies));
    // Whether copies are collated matters only from the second copy on, so a single copy sends no
    // such attribute.
    if (dm.dmCopies > 1)
        o.emplace_back("multiple-document-handling", dm.dmCollate == DMCOLLATE_TRUE
                                                         ? "separate-documents-collated-copies"
                                                         : "separate-documents-uncollated-copies");
    // Sides are mentioned only to printers that can print on both. Vertical duplex turns the sheet
    // on its long edge, horizontal on the short one.
    if (s.printer.duplex)
        o.emplace_back("sides", dm.dmDuplex == DMDUP_VERTICAL     ? "two-sided-long-edge"
                                : dm.dmDuplex == DMDUP_HORIZONTAL ? "two-sided-short-edge"
                                                                  : "one-sided");
    // The medium is named by its shorter side first, whatever the orientation; A4 is passed as
    // 2100, 2970 for landscape as well. The turned page is already in the PDF.
    o.emplace_back("media", cups::MediaName(std::min(dm.dmPaperWidth, dm.dmPaperLength),
                                            std::max(dm.dmPaperWidth, dm.dmPaperLength)));
    // The queue's own default tray is left to it.
    for (const Bin& b : s.printer.bins)
        if (b.code == dm.dmDefaultSource && !b.source.empty() && &b != &s.printer.bins.front())
            o.emplace_back("media-source", b.source);
    // A printer that has no colour needs no request for monochrome.
    if (s.printer.color && dm.dmColor == DMCOLOR_MONOCHROME) o.emplace_back("print-color-mode", "monochrome");
    return o;
}

// Sends a CUPS job's finished file; false (with the last error and the
// print system's reason set) when the queue did not take it.
bool SubmitCupsJob(const CupsJob& job) {
    // Sends the temporary itself, so it must be complete and closed by now. EndPrintJob removes it
    // after this call.
    const cups::Outcome out =
        cups::SubmitPdf(job.queue, QFile::encodeName(job.temp).toStdString(), job.title, job.options);
    if (out) return true;
    t_printSystemMessage = out.failure;
    SetLastError(out.printerFault ? ERROR_INVALID_PRINTER_NAME : ERROR_WRITE_FAULT);
    return false;
}

// Connects a context to the device its job draws on. The origin moves to the corner of the
// printable area and drawing is clipped to that area, so position 0, 0 lies inside the margins.
// The clip is refreshed last because it has to follow the new visible region.
void AttachSurface(DeviceContext* dc, QPaintDevice* device, double scale) {
    dc->surface = std::make_shared<DeviceSurface>(device);
    dc->surfaceScale = scale;
    dc->origin = QPoint(dc->caps.physOffsetX, dc->caps.physOffsetY);
    dc->visible = QRegion(QRect(dc->origin, QSize(dc->caps.horzRes, dc->caps.vertRes)));
    dc->ClipChanged();
}

// Zero from the caller's procedure means stop. Without a procedure the job goes on.
bool AbortRequested(DeviceContext* dc) {
    return dc->abortProc != nullptr && !dc->abortProc(HandleOfDC(dc), 0);
}

}  // namespace

// Ends a job in every case: EndDoc passes false to deliver the file, cancelling and failures pass
// true to discard it. The outcome is reported only through the last error, which EndDoc reads
// afterwards.
void EndPrintJob(DeviceContext* dc, bool abort) {
    if (dc->job == nullptr) return;
    t_pdfWritten.clear();
    // Taking the job out first means the context counts as having none from here on, and the job
    // is destroyed on each way out of this function.
    std::unique_ptr<PrintJob> job = std::move(dc->job);
    // The painter must finish before the writer it paints on is destroyed below.
    if (dc->surface != nullptr) dc->surface->End();
    dc->surface.reset();
    // The context goes back to its state without a job, so a later StartDoc can attach a new
    // surface.
    dc->visible.reset();
    dc->origin = QPoint();
    dc->surfaceScale = 1.0;
    dc->ClipChanged();
    if (auto* pdf = dynamic_cast<PdfJob*>(job.get())) {
        pdf->writer.reset();  // finishes the file
        // The temporary is private while it is written; the finished file
        // gets the mode of the file it replaces, else that of any new file
        // (a link at the target is replaced, not followed, and gives no
        // mode). A file for the print system stays in
        // the private temporary folder and is gone once it is sent: only the
        // user's own PDF is forced to the disk.
        const bool durable = !plat::InPrivateTempFolder(QFile::encodeName(pdf->temp).toStdString());
        // The steps run in this order and stop at the first failure. An aborted job skips the
        // change of mode, as its file is deleted anyway.
        const bool written = pdf->file->flush() && (!durable || ::fsync(pdf->file->handle()) == 0) &&
                             (abort || ::fchmod(pdf->file->handle(), ReplacedFileMode(pdf->target)) == 0);
        // Closes the file before it is sent, renamed or removed.
        pdf->file.reset();
        // A document without pages leaves nothing behind and is no error, so EndDoc still
        // succeeds. Only a failed write of a document with pages sets the last error.
        if (abort || pdf->pages == 0 || !written) {
            QFile::remove(pdf->temp);
            if (!abort && pdf->pages != 0) SetLastError(ERROR_WRITE_FAULT);
            return;
        }
        // Tested only now because a CupsJob is a PdfJob too and needs all the steps above.
        if (auto* cups = dynamic_cast<CupsJob*>(pdf)) {
            // The result can be ignored here because a refusal has already set the last error. The
            // temporary is removed either way.
            SubmitCupsJob(*cups);
            QFile::remove(pdf->temp);
            return;
        }
        // Replace the target in one step: the old file stays until the new
        // one is whole and on disk. rename replaces a link at the target
        // itself, never the file it points to.
        std::string from = QFile::encodeName(pdf->temp).toStdString(),
                    to = QFile::encodeName(pdf->target).toStdString();
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            QFile::remove(pdf->temp);
            SetLastError(ERROR_WRITE_FAULT);
        } else {
            // Set only after the rename worked, so LastPdfWritten never names a file that was not
            // delivered.
            t_pdfWritten = to;
        }
        return;
    }
}

}  // namespace plat::gdi

using namespace plat::gdi;

// Opens the job's file and attaches the writer to the context, but draws nothing yet. Returns the
// job number, or SP_ERROR with the last error set.
int StartDoc(HDC hdc, const DOCINFO* lpdi) {
    DeviceContext* dc = FindDC(hdc);
    // Information contexts cannot print, and a context runs one job at a time.
    if (dc == nullptr || dc->kind != DcKind::Printer || dc->infoOnly || dc->printer == nullptr ||
        dc->job != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    EnsureGuiApp();
    PrinterSetup& s = *dc->printer;
    QString title = lpdi != nullptr && lpdi->lpszDocName != nullptr
                        ? QString::fromStdString(Utf8(lpdi->lpszDocName))
                        : QString();
    // Forgets the reason of an earlier job, so LastPrintSystemMessage speaks only of this one.
    t_printSystemMessage.clear();
    std::unique_ptr<PdfJob> job;
    if (s.printer.kind == PrinterKind::Cups) {
        // A queue that cannot take the job now fails before a page is drawn.
        if (const cups::Outcome ready = cups::CheckQueue(s.printer.name); !ready) {
            t_printSystemMessage = ready.failure;
            SetLastError(ERROR_INVALID_PRINTER_NAME);
            return SP_ERROR;
        }
        auto cups = std::make_unique<CupsJob>();
        cups->queue = s.printer.name;
        cups->title = title.isEmpty() ? std::string("document") : title.toStdString();
        cups->options = CupsOptions(s);
        // The file lies in the private temporary folder. EndPrintJob recognises that folder and
        // does not force the file to the disk.
        cups->target = QFile::decodeName(plat::PrivateTempFolder().c_str()) + "/job.pdf";
        job = std::move(cups);
    } else {
        job = std::make_unique<PdfJob>();
        job->target = PdfTarget(s, lpdi);
    }
    QFileInfo info(job->target);
    // The folder has to exist before the temporary can be created in it.
    QDir().mkpath(info.absolutePath());
    RemoveAbandonedTemps(info);
    job->file = CreateTemp(info, &job->temp);
    if (job->file == nullptr) {
        // Missing rights and a read-only file system are reported as access denied, everything
        // else as a write fault.
        SetLastError(errno == EACCES || errno == EPERM || errno == EROFS ? ERROR_ACCESS_DENIED
                                                                         : ERROR_WRITE_FAULT);
        return SP_ERROR;
    }
    job->dated = std::make_unique<PdfDateDevice>(job->file.get());
    job->writer = std::make_unique<QPdfWriter>(job->dated.get());
    // The writer gets the resolution the context reports, so one device pixel of the caller is one
    // unit of the writer and the surface scale can be 1.0.
    job->writer->setResolution(s.dpi);
    job->writer->setPageLayout(LayoutOf(s));
    job->writer->setTitle(title);
    job->writer->setCreator("qiv");
    AttachSurface(dc, job->writer.get(), 1.0);
    // The context takes over the job only after everything has succeeded; every earlier return
    // leaves it without one.
    dc->job = std::move(job);
    return ++g_jobIds;
}

int StartPage(HDC hDC) {
    DeviceContext* dc = FindDC(hDC);
    // Pages cannot nest: the previous one must have been closed by EndPage.
    if (dc == nullptr || dc->job == nullptr || dc->job->pageOpen) return SP_ERROR;
    if (AbortRequested(dc)) {
        EndPrintJob(dc, true);
        return SP_APPABORT;
    }
    int& pages = Pages(dc->job.get());
    // The writer begins with a page of its own, so newPage is called only from the second page on.
    // Calling it for the first would put an empty sheet in front.
    if (pages > 0) {
        if (dc->surface != nullptr) dc->surface->DrawHeldGlyphs();  // they belong to the page before
        // The layout has to be set before newPage to apply to the new page. This is how a paper or
        // orientation chosen with ResetDC takes effect.
        if (auto* pdf = dynamic_cast<PdfJob*>(dc->job.get()))
            pdf->writer->setPageLayout(LayoutOf(*dc->printer));
        PagedDevice(dc->job.get())->newPage();
    }
    // Without a painter nothing can be drawn, so the whole job is given up. The error is set after
    // the cleanup, so nothing done there can replace it.
    if (dc->surface->Painter() == nullptr) {
        EndPrintJob(dc, true);
        SetLastError(ERROR_WRITE_FAULT);
        return SP_ERROR;
    }
    dc->surface->stateOwner = nullptr;
    ++pages;
    dc->job->pageOpen = true;
    return 1;
}

// Closes the page for the caller only; the writer moves on when the next StartPage asks for a
// page. The abort procedure is consulted here too, and a stop discards the whole document.
int EndPage(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->job == nullptr || !dc->job->pageOpen) return SP_ERROR;
    dc->job->pageOpen = false;
    if (AbortRequested(dc)) {
        EndPrintJob(dc, true);
        return SP_APPABORT;
    }
    return 1;
}

// A page still open is counted as finished. Failures inside EndPrintJob become visible solely
// through the last error.
int EndDoc(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->job == nullptr) return SP_ERROR;
    dc->job->pageOpen = false;
    // Must be cleared first, or an error left by some earlier call would make a good job look
    // failed.
    SetLastError(ERROR_SUCCESS);
    EndPrintJob(dc, false);
    return GetLastError() == ERROR_SUCCESS ? 1 : SP_ERROR;
}

int AbortDoc(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->job == nullptr) return SP_ERROR;
    EndPrintJob(dc, true);
    return 1;
}

// Null removes the procedure. StartPage and EndPage ask it through AbortRequested, so it takes
// effect at page boundaries.
int SetAbortProc(HDC hdc, ABORTPROC lpAbortProc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->kind != DcKind::Printer) return SP_ERROR;
    dc->abortProc = lpAbortProc;
    return 1;
}

HDC ResetDC(HDC hdc, const void* lpInitData) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return nullptr;
    // Contexts that are not printers, and calls without new settings, are left as they are and
    // still count as success.
    if (dc->kind != DcKind::Printer || dc->printer == nullptr || lpInitData == nullptr) return hdc;
    if (dc->job != nullptr && dc->job->pageOpen) {
        SetLastError(ERROR_INVALID_PARAMETER);  // only between pages
        return nullptr;
    }
    // The new settings are applied to the printer's defaults and not to the current ones. A field
    // the caller does not mark goes back to its default.
    dc->printer->devmode = MergeDevMode(dc->printer->printer, static_cast<const DEVMODE*>(lpInitData));
    ApplyGeometry(*dc->printer, dc->caps);
    // During a job the origin and visible area follow the new geometry at once. The page layout of
    // the PDF is set by the next StartPage.
    if (dc->job != nullptr) {
        dc->origin = QPoint(dc->caps.physOffsetX, dc->caps.physOffsetY);
        dc->visible = QRegion(QRect(dc->origin, QSize(dc->caps.horzRes, dc->caps.vertRes)));
        dc->ClipChanged();
    }
    return hdc;
}

// --- the printer list -----------------------------------------------------------------------------------

namespace {

// Texts packed behind the records of an enumeration.
class Packer {
public:
    Packer(LPBYTE buf, DWORD size, size_t recordBytes) : m_buf(buf), m_size(size), m_strings(recordBytes) {}
    LPSTR Text(const std::string& sjis) {
        size_t n = sjis.size() + 1;
        LPSTR at = nullptr;
        if (Fits(n)) {
            at = reinterpret_cast<LPSTR>(m_buf + m_strings);
            std::memcpy(at, sjis.c_str(), n);
        }
        // The position advances even if the text did not fit, so that Needed reports the full
        // size.
        m_strings += n;
        return at;
    }
    void* Block(const void* data, size_t n) {
        // Rounds up to a multiple of 8, so that the structure behind the texts is aligned: 45
        // becomes 48, and 48 stays. The rounding is of the offset from the start of the buffer.
        m_strings = (m_strings + 7) & ~size_t(7);
        void* at = nullptr;
        if (Fits(n)) {
            at = m_buf + m_strings;
            std::memcpy(at, data, n);
        }
        m_strings += n;
        return at;
    }
    size_t Needed() const { return m_strings; }

private:
    bool Fits(size_t n) const { return m_buf != nullptr && m_strings + n <= m_size; }
    LPBYTE m_buf;
    DWORD m_size;
    size_t m_strings;
};

// A queue counts as a network printer if its port is an address with "://" that does not begin
// with "file:".
DWORD Attributes(const Printer& p, bool isDefault) {
    DWORD a = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_QUEUED;
    if (isDefault) a |= PRINTER_ATTRIBUTE_DEFAULT;
    if (p.kind == PrinterKind::Cups && p.port.find("://") != std::string::npos &&
        p.port.rfind("file:", 0) != 0)
        a |= PRINTER_ATTRIBUTE_NETWORK;
    return a;
}

}  // namespace

// Fills an array of records followed by their texts in one buffer. Callers usually call twice,
// first to learn the size. The name argument is not used.
BOOL EnumPrinters(DWORD Flags, LPSTR, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf, LPDWORD pcbNeeded,
                  LPDWORD pcReturned) {
    if (pcbNeeded == nullptr || pcReturned == nullptr ||
        (Level != 1 && Level != 2 && Level != 4 && Level != 5)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<Printer> all = AllPrinters();
    std::string def = DefaultPrinterName();
    // This flag wins over the others and reduces the list to the one default printer.
    if (Flags & PRINTER_ENUM_DEFAULT) {
        all.erase(std::remove_if(all.begin(), all.end(), [&](const Printer& p) { return p.name != def; }),
                  all.end());
    } else if (!(Flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NAME))) {
        all.clear();  // remote and shared lists are empty: there is no network of this kind
    }
    size_t recordSize = Level == 1   ? sizeof(PRINTER_INFO_1)
                        : Level == 2 ? sizeof(PRINTER_INFO_2)
                        : Level == 4 ? sizeof(PRINTER_INFO_4)
                                     : sizeof(PRINTER_INFO_5);
    size_t records = recordSize * all.size();
    // First pass measures, second pass fills when it fits.
    Packer measure(nullptr, 0, records);
    std::vector<DEVMODE> modes;
    // This pass must place the same texts and blocks as the filling pass below. A text added to
    // only one of them makes the reported size wrong.
    for (const Printer& p : all) {
        std::string name = Sjis(p.name);
        measure.Text(name);
        if (Level == 1) {
            measure.Text(name + "," + Sjis(p.driver) + "," + Sjis(p.port));
            measure.Text(std::string());
        } else if (Level == 2) {
            // Five texts in the order port, driver, share name, comment, location. The last three
            // are empty but still take one byte each for the terminator.
            for (int i = 0; i < 5; ++i)
                measure.Text(Sjis(i == 0 ? p.port : i == 1 ? p.driver : std::string()));
            measure.Text("RAW");
            DEVMODE dm = DefaultDevMode(p);
            measure.Block(&dm, sizeof(dm));
        } else if (Level == 4) {
            measure.Text(std::string());
        } else {
            measure.Text(Sjis(p.port));
        }
    }
    *pcbNeeded = static_cast<DWORD>(measure.Needed());
    *pcReturned = 0;
    // A null buffer is answered like one that is too small, and the needed size has already been
    // stored for the caller.
    if (pPrinterEnum == nullptr || cbBuf < *pcbNeeded) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // Members that are not filled in below are therefore null or zero.
    std::memset(pPrinterEnum, 0, *pcbNeeded);
    // Starts at the same offset as the measuring packer, so the alignment of the DEVMODE blocks
    // adds the same padding in both passes.
    Packer pack(pPrinterEnum, cbBuf, records);
    for (size_t i = 0; i < all.size(); ++i) {
        const Printer& p = all[i];
        bool isDefault = p.name == def;
        std::string name = Sjis(p.name);
        LPBYTE rec = pPrinterEnum + i * recordSize;
        if (Level == 1) {
            auto* r = reinterpret_cast<PRINTER_INFO_1*>(rec);
            r->Flags = 0x00800000;  // a printer, not a container of printers
            r->pName = pack.Text(name);
            r->pDescription = pack.Text(name + "," + Sjis(p.driver) + "," + Sjis(p.port));
            r->pComment = pack.Text(std::string());
        } else if (Level == 2) {
            auto* r = reinterpret_cast<PRINTER_INFO_2*>(rec);
            r->pPrinterName = pack.Text(name);
            r->pPortName = pack.Text(Sjis(p.port));
            r->pDriverName = pack.Text(Sjis(p.driver));
            r->pShareName = pack.Text(std::string());
            r->pComment = pack.Text(std::string());
            r->pLocation = pack.Text(std::string());
            r->pDatatype = pack.Text("RAW");
            DEVMODE dm = DefaultDevMode(p);
            r->pDevMode = static_cast<LPDEVMODE>(pack.Block(&dm, sizeof(dm)));
            r->Attributes = Attributes(p, isDefault);
            r->Priority = r->DefaultPriority = 1;
        } else if (Level == 4) {
            auto* r = reinterpret_cast<PRINTER_INFO_4*>(rec);
            r->pPrinterName = pack.Text(name);
            r->pServerName = pack.Text(std::string());
            r->Attributes = Attributes(p, isDefault);
        } else {
            auto* r = reinterpret_cast<PRINTER_INFO_5*>(rec);
            r->pPrinterName = pack.Text(name);
            r->pPortName = pack.Text(Sjis(p.port));
            r->Attributes = Attributes(p, isDefault);
            r->DeviceNotSelectedTimeout = 15000;
            r->TransmissionRetryTimeout = 45000;
        }
    }
    *pcReturned = static_cast<DWORD>(all.size());
    return TRUE;
}

// With a null output the list queries return only the number of entries. The output buffer carries
// no size, so the caller must have made it large enough from that count. A failure returns -1.
int DeviceCapabilities(LPCSTR pDevice, LPCSTR, WORD fwCapability, LPSTR pOutput, const DEVMODE* pDevMode) {
    std::optional<Printer> found = FindPrinter(pDevice != nullptr ? Utf8(pDevice) : DefaultPrinterName());
    if (!found) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return -1;
    }
    const Printer& p = *found;
    // Only the resolution and field queries look at the settings; the others describe the printer
    // itself.
    DEVMODE dm = MergeDevMode(p, pDevMode);
    int n = 0;
    switch (fwCapability) {
    case DC_PAPERS:
        n = static_cast<int>(p.papers.size());
        if (pOutput != nullptr)
            for (int i = 0; i < n; ++i) {
                WORD code = static_cast<WORD>(p.papers[static_cast<size_t>(i)].code);
                // The buffer is a plain char pointer and may not be aligned for wider types, so
                // the values are copied bytewise.
                std::memcpy(pOutput + 2 * i, &code, 2);
            }
        return n;
    case DC_PAPERNAMES:
        n = static_cast<int>(p.papers.size());
        if (pOutput != nullptr)
            for (int i = 0; i < n; ++i)
                CopyText(reinterpret_cast<BYTE*>(pOutput) + 64 * i, 64,
                         Sjis(p.papers[static_cast<size_t>(i)].name));
        return n;
    case DC_PAPERSIZE:
        n = static_cast<int>(p.papers.size());
        if (pOutput != nullptr)
            for (int i = 0; i < n; ++i) {
                POINT size{p.papers[static_cast<size_t>(i)].width, p.papers[static_cast<size_t>(i)].height};
                std::memcpy(pOutput + sizeof(POINT) * i, &size, sizeof(POINT));
            }
        return n;
    case DC_BINS:
        n = static_cast<int>(p.bins.size());
        if (pOutput != nullptr)
            for (int i = 0; i < n; ++i) {
                WORD code = static_cast<WORD>(p.bins[static_cast<size_t>(i)].code);
                std::memcpy(pOutput + 2 * i, &code, 2);
            }
        return n;
    case DC_BINNAMES:
        n = static_cast<int>(p.bins.size());
        if (pOutput != nullptr)
            for (int i = 0; i < n; ++i)
                CopyText(reinterpret_cast<BYTE*>(pOutput) + 24 * i, 24,
                         Sjis(p.bins[static_cast<size_t>(i)].name));
        return n;
    case DC_ENUMRESOLUTIONS:
        if (pOutput != nullptr) {
            // There is exactly one resolution, given as a pair of horizontal and vertical values.
            LONG res[2] = {dm.dmPrintQuality, dm.dmYResolution};
            std::memcpy(pOutput, res, sizeof(res));
        }
        return 1;
    case DC_FIELDS: return static_cast<int>(dm.dmFields);
    case DC_SIZE: return sizeof(DEVMODE);
    case DC_EXTRA: return 0;
    case DC_VERSION: return DM_SPECVERSION;
    case DC_DRIVER: return 0x0100;
    case DC_ORIENTATION: return 90;
    case DC_COPIES: return 999;
    case DC_COLLATE: return 1;
    case DC_DUPLEX: return p.duplex ? 1 : 0;
    case DC_COLORDEVICE: return p.color ? 1 : 0;
    case DC_TRUETYPE: return 0;
    case DC_MINEXTENT: return MAKELONG(100, 100);
    case DC_MAXEXTENT: {
        int w = 0, h = 0;
        for (const Paper& pp : p.papers) {
            w = std::max(w, pp.width);
            h = std::max(h, pp.height);
        }
        // The widest and the longest paper may be different ones. Each half of the result is a
        // signed 16-bit number, hence the limit.
        return MAKELONG(std::min(w, 32767), std::min(h, 32767));
    }
    default: SetLastError(ERROR_NOT_SUPPORTED); return -1;
    }
}

BOOL GetDefaultPrinter(LPSTR pszBuffer, LPDWORD pcchBuffer) {
    if (pcchBuffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string name = Sjis(DefaultPrinterName());
    // The size includes the terminator: "Office" needs 7 bytes. The same number is stored for the
    // caller on success and when the buffer is too small.
    DWORD need = static_cast<DWORD>(name.size() + 1);
    if (pszBuffer == nullptr || *pcchBuffer < need) {
        *pcchBuffer = need;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(pszBuffer, name.c_str(), need);
    *pcchBuffer = need;
    return TRUE;
}

// Null selects the PDF printer. The choice is written to the profile, where DefaultPrinterName
// looks first, and then copied to the registry value if one was named.
BOOL SetDefaultPrinter(LPCSTR pszPrinter) {
    std::optional<Printer> p =
        FindPrinter(pszPrinter != nullptr ? Utf8(pszPrinter) : std::string(kPdfPrinterName));
    if (!p) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return FALSE;
    }
    std::string entry = Sjis(p->name + "," + p->driver + "," + p->port);
    // If the profile cannot be written, the registry copy is left alone, so it does not get ahead
    // of the real setting.
    if (!::WriteProfileString("windows", "device", entry.c_str())) return FALSE;
    Catalog& c = Printers_();
    HKEY root;
    std::string key, value;
    {
        // The target is copied out under the lock, so the registry calls below run without holding
        // up other users of the printer list.
        std::lock_guard<std::mutex> lock(c.mutex);
        root = c.mirrorRoot;
        key = c.mirrorKey;
        value = c.mirrorValue;
    }
    if (root != nullptr) {
        HKEY h = nullptr;
        // The registry value is a mere copy: failing to write it does not change the result, since
        // the profile entry already counts.
        if (RegCreateKeyEx(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr) ==
            ERROR_SUCCESS) {
            RegSetValueEx(h, value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(entry.c_str()),
                          static_cast<DWORD>(entry.size() + 1));
            RegCloseKey(h);
        }
    }
    return TRUE;
}

namespace plat::gdi {

// A summary for callers that need no papers or bins. Names stay in UTF-8, unlike the window-system
// calls, which convert them.
std::vector<PrinterDescription> Printers() {
    std::vector<PrinterDescription> out;
    for (const Printer& p : AllPrinters())
        out.push_back(
            PrinterDescription{p.name, p.driver, p.port, p.color, p.dpi, p.kind == PrinterKind::Pdf});
    return out;
}

// Kept per thread, so it must be asked on the thread that ran the job.
std::string LastPrintSystemMessage() { return t_printSystemMessage; }

std::string LastPdfWritten() { return t_pdfWritten; }

// Only marks the list as old; the next request for printers reads it again. Open contexts keep the
// copy they were made with.
void ReloadPrinters() {
    Catalog& c = Printers_();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.loaded = false;
}

// Names the registry value that SetDefaultPrinter keeps in step. The key is stored as given and
// must stay open while it is set here; a null root turns the copying off.
void SetDefaultPrinterRegistryValue(HKEY root, const char* subKey, const char* valueName) {
    Catalog& c = Printers_();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.mirrorRoot = root;
    c.mirrorKey = subKey != nullptr ? subKey : "";
    c.mirrorValue = valueName != nullptr ? valueName : "";
}

}  // namespace plat::gdi

// --- printer handles ------------------------------------------------------------------------------------

namespace {
// Holds only the name. The printer is looked up again at each use, so a handle sees changes after
// a reload and can also outlive its printer.
struct PrinterHandle {
    std::string name;
};
std::mutex g_handleMutex;
// The handles now open. A value passed in is searched for here by address before it is used, so an
// unknown one is refused without being dereferenced.
std::set<PrinterHandle*> g_handles;
}  // namespace

// A null name opens the default printer. The handle belongs to the caller until ClosePrinter; the
// defaults argument is ignored.
BOOL OpenPrinter(LPSTR pPrinterName, LPHANDLE phPrinter, PRINTER_DEFAULTS*) {
    if (phPrinter == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::optional<Printer> p =
        FindPrinter(pPrinterName != nullptr ? Utf8(pPrinterName) : DefaultPrinterName());
    if (!p) {
        *phPrinter = nullptr;
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return FALSE;
    }
    auto* h = new PrinterHandle{p->name};
    std::lock_guard<std::mutex> lock(g_handleMutex);
    g_handles.insert(h);
    *phPrinter = h;
    return TRUE;
}

BOOL ClosePrinter(HANDLE hPrinter) {
    std::lock_guard<std::mutex> lock(g_handleMutex);
    auto it = g_handles.find(static_cast<PrinterHandle*>(hPrinter));
    if (it == g_handles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete *it;
    g_handles.erase(it);
    return TRUE;
}

// Reports or checks settings without showing any window. The name behind the handle is preferred,
// and the device name counts only when the handle is not an open one.
LONG DocumentProperties(HWND, HANDLE hPrinter, LPSTR pDeviceName, PDEVMODE pDevModeOutput,
                        PDEVMODE pDevModeInput, DWORD fMode) {
    std::string name;
    {
        std::lock_guard<std::mutex> lock(g_handleMutex);
        auto it = g_handles.find(static_cast<PrinterHandle*>(hPrinter));
        // Copied under the lock, because another thread may close the handle right after it is
        // released.
        if (it != g_handles.end()) name = (*it)->name;
    }
    if (name.empty() && pDeviceName != nullptr) name = Utf8(pDeviceName);
    std::optional<Printer> p = FindPrinter(name);
    if (!p) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return -1;
    }
    // Mode 0 asks for the size of the settings block instead of its content.
    if (fMode == 0) return sizeof(DEVMODE);
    // The result is built in a local block, so the input and output may be the same memory.
    // Without DM_IN_BUFFER the printer's defaults are returned.
    DEVMODE dm = MergeDevMode(*p, (fMode & DM_IN_BUFFER) ? pDevModeInput : nullptr);
    if (fMode & DM_OUT_BUFFER) {
        if (pDevModeOutput == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return -1;
        }
        *pDevModeOutput = dm;
    }
    return IDOK;
}

// --- the print dialog --------------------------------------------------------------------------------------

namespace {

std::atomic<PrintDialogRunner> g_runner{nullptr};

// The application-wide printer settings. The two memory blocks belong to this object and are freed
// when they are replaced.
struct AppDefaults {
    std::mutex mutex;
    HGLOBAL devMode = nullptr;
    HGLOBAL devNames = nullptr;
    std::string printer;  // the printer they were made for
    // Set when the application supplied both blocks itself. They are then kept even if the default
    // printer changes.
    bool explicitSet = false;
};

AppDefaults& Defaults() {
    static auto* d = new AppDefaults;
    return *d;
}

HGLOBAL DevModeBlock(const DEVMODE& dm) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVMODE));
    if (h == nullptr) return nullptr;
    std::memcpy(GlobalLock(h), &dm, sizeof(DEVMODE));
    GlobalUnlock(h);
    return h;
}

HGLOBAL DevNamesBlock(const std::string& driver, const std::string& device, const std::string& port,
                      bool isDefault) {
    // The 3 is for the terminators. With the 8-byte header, "cups", "Office" and "FILE:" start at
    // 8, 13 and 20, and the block has 26 bytes.
    size_t size = sizeof(DEVNAMES) + driver.size() + device.size() + port.size() + 3;
    // The offsets are 16-bit fields, so a larger block could not be described.
    if (size > 0xFFFF) return nullptr;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size);
    if (h == nullptr) return nullptr;
    auto* p = static_cast<BYTE*>(GlobalLock(h));
    auto* dn = reinterpret_cast<DEVNAMES*>(p);
    size_t at = sizeof(DEVNAMES);
    dn->wDriverOffset = static_cast<WORD>(at);
    std::memcpy(p + at, driver.c_str(), driver.size() + 1);
    at += driver.size() + 1;
    dn->wDeviceOffset = static_cast<WORD>(at);
    std::memcpy(p + at, device.c_str(), device.size() + 1);
    at += device.size() + 1;
    dn->wOutputOffset = static_cast<WORD>(at);
    std::memcpy(p + at, port.c_str(), port.size() + 1);
    dn->wDefault = isDefault ? DN_DEFAULTPRN : 0;
    GlobalUnlock(h);
    return h;
}

// The DEVNAMES text at an offset, bounded by the block.
CString DevNamesText(HGLOBAL h, int which) {
    if (h == nullptr) return CString();
    // The block may come from a caller, so neither the offset nor the terminator is relied on: the
    // size limits both, and a bad offset gives an empty text.
    SIZE_T size = GlobalSize(h);
    auto* p = static_cast<const BYTE*>(GlobalLock(h));
    CString out;
    if (p != nullptr && size >= sizeof(DEVNAMES)) {
        const auto* dn = reinterpret_cast<const DEVNAMES*>(p);
        WORD off = which == 0 ? dn->wDriverOffset : which == 1 ? dn->wDeviceOffset : dn->wOutputOffset;
        if (off < size)
            out = CString(reinterpret_cast<const char*>(p + off),
                          static_cast<int>(strnlen(reinterpret_cast<const char*>(p + off), size - off)));
    }
    GlobalUnlock(h);
    return out;
}

// Creates both blocks for the default printer, with the texts converted to the window system's
// encoding. On success the caller owns them.
bool MakeDefaults(HGLOBAL* devMode, HGLOBAL* devNames, std::string* printerName) {
    std::string name = DefaultPrinterName();
    std::optional<Printer> p = FindPrinter(name);
    if (!p) return false;
    *devMode = DevModeBlock(DefaultDevMode(*p));
    *devNames = DevNamesBlock(Sjis(p->driver), Sjis(p->name), Sjis(p->port), true);
    if (printerName != nullptr) *printerName = name;
    return *devMode != nullptr && *devNames != nullptr;
}

}  // namespace

namespace plat::gdi {

HGLOBAL NewDevModeBlock(const DEVMODE& dm) { return DevModeBlock(dm); }

// Copies the texts as they are, without conversion, and does not mark the printer as the default.
HGLOBAL NewDevNamesBlock(const std::string& driver, const std::string& device, const std::string& port) {
    return DevNamesBlock(driver, device, port, false);
}

// The runner takes over CPrintDialog::DoModal entirely. Null returns to the unattended behaviour.
void SetPrintDialogRunner(PrintDialogRunner runner) { g_runner.store(runner); }

// Hands out the shared blocks, not copies. They remain owned here, and a later call may free them
// once the default printer has changed, so callers must neither free nor keep them.
BOOL GetPrinterDeviceDefaults(PRINTDLG* pd) {
    if (pd == nullptr) return FALSE;
    AppDefaults& d = Defaults();
    std::lock_guard<std::mutex> lock(d.mutex);
    std::string current = DefaultPrinterName();
    // Blocks are made when one is missing, or when the default printer changed since they were
    // made automatically.
    if (d.devMode == nullptr || d.devNames == nullptr || (!d.explicitSet && d.printer != current)) {
        if (d.devMode != nullptr) GlobalFree(d.devMode);
        if (d.devNames != nullptr) GlobalFree(d.devNames);
        d.devMode = d.devNames = nullptr;
        d.explicitSet = false;
        if (!MakeDefaults(&d.devMode, &d.devNames, &d.printer)) return FALSE;
    }
    pd->hDevMode = d.devMode;
    pd->hDevNames = d.devNames;
    return TRUE;
}

// Takes ownership of both blocks. A block passed in again is not freed, and null handles clear the
// settings so that the next request builds new ones.
void SetPrinterDeviceDefaults(HGLOBAL hDevMode, HGLOBAL hDevNames) {
    AppDefaults& d = Defaults();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (d.devMode != nullptr && d.devMode != hDevMode) GlobalFree(d.devMode);
    if (d.devNames != nullptr && d.devNames != hDevNames) GlobalFree(d.devNames);
    d.devMode = hDevMode;
    d.devNames = hDevNames;
    d.explicitSet = hDevMode != nullptr && hDevNames != nullptr;
}

}  // namespace plat::gdi

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
    // Also clears the two handles, which GetDefaults requires to be null.
    std::memset(&m_pd, 0, sizeof(m_pd));
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nFromPage = m_pd.nToPage = 0xFFFF;
    m_pd.nMinPage = m_pd.nMaxPage = 1;
    m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal() {
    if (PrintDialogRunner runner = g_runner.load()) return runner(*this);
    // Unattended: the current settings (or the default printer's) as they are.
    if (m_pd.hDevNames == nullptr && !GetDefaults()) return IDCANCEL;
    if (m_pd.Flags & PD_RETURNDC)
        m_pd.hDC = CreatePrinterDC();
    else if (m_pd.Flags & PD_RETURNIC)
        m_pd.hDC = CreateIC(nullptr, GetDeviceName(), nullptr, GetDevMode());
    return IDOK;
}

BOOL CPrintDialog::GetDefaults() {
    // As the window system's dialog: defaults go only into empty handles.
    if (m_pd.hDevMode != nullptr || m_pd.hDevNames != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!MakeDefaults(&m_pd.hDevMode, &m_pd.hDevNames, nullptr)) return FALSE;
    if (m_pd.Flags & PD_RETURNDC) m_pd.hDC = CreatePrinterDC();
    return TRUE;
}

// The settings are copied while the context is made, so the block can be unlocked right
// afterwards. Without device names there is no printer to open.
HDC CPrintDialog::CreatePrinterDC() {
    if (m_pd.hDevNames == nullptr) return nullptr;
    CString device = GetDeviceName();
    LPDEVMODE dm = m_pd.hDevMode != nullptr ? static_cast<LPDEVMODE>(GlobalLock(m_pd.hDevMode)) : nullptr;
    // A block too small for a DEVMODE is ignored, and the context gets the printer's own defaults.
    if (dm != nullptr && GlobalSize(m_pd.hDevMode) < sizeof(DEVMODE)) dm = nullptr;
    m_pd.hDC = ::CreateDC(nullptr, device, nullptr, dm);
    if (m_pd.hDevMode != nullptr) GlobalUnlock(m_pd.hDevMode);
    return m_pd.hDC;
}

// The block is returned locked, so each successful call needs a matching GlobalUnlock, as
// GetCopies and PrintCollate do.
LPDEVMODE CPrintDialog::GetDevMode() const {
    if (m_pd.hDevMode == nullptr || GlobalSize(m_pd.hDevMode) < sizeof(DEVMODE)) return nullptr;
    return static_cast<LPDEVMODE>(GlobalLock(m_pd.hDevMode));
}

CString CPrintDialog::GetDriverName() const { return DevNamesText(m_pd.hDevNames, 0); }
CString CPrintDialog::GetDeviceName() const { return DevNamesText(m_pd.hDevNames, 1); }
CString CPrintDialog::GetPortName() const { return DevNamesText(m_pd.hDevNames, 2); }

// With PD_USEDEVMODECOPIES the count is kept in the settings block and the dialog's own field is
// not consulted. A missing block counts as one copy.
int CPrintDialog::GetCopies() const {
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODE dm = GetDevMode();
        int n = dm != nullptr ? dm->dmCopies : 1;
        if (dm != nullptr) GlobalUnlock(m_pd.hDevMode);
        return n;
    }
    return m_pd.nCopies;
}

// Reads from the same place as GetCopies, so the count and the collation always come from one
// source.
BOOL CPrintDialog::PrintCollate() const {
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODE dm = GetDevMode();
        BOOL c = dm != nullptr && dm->dmCollate == DMCOLLATE_TRUE;
        if (dm != nullptr) GlobalUnlock(m_pd.hDevMode);
        return c;
    }
    return (m_pd.Flags & PD_COLLATE) != 0;
}

// Gives -1 unless a page range was chosen, because the stored numbers have no meaning then.
int CPrintDialog::GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
int CPrintDialog::GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
