// The clipboard over Qt's: the content set between an open and a close is
// kept here (the handles as given) and published to Qt at the close; reading
// takes our own content directly, and converts what other programs put there.
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <strings.h>
#include <unistd.h>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gdi/gdi_internal.h"
#include "plat/clipboard.h"
#include "plat/gdi.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "plat/wnd.h"
#include "windows/clipboard_internal.h"
#include "windows/controls_internal.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

// Program calls fill the maps in one Clipboard object, Publish hands them to Qt at the close, and
// a serial stored with the data shows later whether Qt still holds them. Reads then take either
// the own handles (FromOwn) or Qt's data (FromQtClipboard), and handles made on the way are kept
// for the reader. Writing needs the order open, empty or set, close. Registered formats are
// numbered from this constant by their index in names.
constexpr UINT kFirstRegistered = 0xC000;
const char kSerialMime[] = "application/x-qiv-clipboard-serial";

// A bare handle without a destructor: dropping an entry without Free leaks what it holds.
struct Entry {
    HANDLE handle = nullptr;  // HGLOBAL, or HBITMAP for CF_BITMAP
};

// The one state all functions here share. Handles in both maps belong to the clipboard, so
// programs must not free what they get from it.
struct Clipboard {
    bool open = false;
    // Stays null when the clipboard was opened without a window, so open has to be tested
    // separately.
    HWND opener = nullptr;
    HWND owner = nullptr;
    bool changed = false;             // set since the open: publish at the close
    std::map<UINT, Entry> own;        // what this process put there, by format
    // Kept apart from own so that conversions are never enumerated or published as if a program
    // had set them.
    std::map<UINT, Entry> converted;  // handles made for readers
    std::string serial;               // the mark of our last publication
    unsigned long long counter = 0;
    std::vector<std::string> names;  // registered formats, from 0xC000
};

// Created at first use and never destroyed, so late calls during shutdown still find it.
Clipboard& C() {
    static auto* c = new Clipboard;
    return *c;
}

bool IsBitmapFormat(UINT f) { return f == CF_BITMAP; }

// A bitmap is a GDI object, everything else global memory, so the format decides how to release
// the handle. Clearing it afterwards makes a second call harmless.
void Free(UINT format, Entry& e) {
    if (!e.handle) return;
    if (IsBitmapFormat(format))
        DeleteObject(e.handle);
    else
        GlobalFree(e.handle);
    e.handle = nullptr;
}

void FreeAll(std::map<UINT, Entry>& m) {
    for (auto& [f, e] : m) Free(f, e);
    m.clear();
}

// Null without a GUI application, as in a console run; callers then work with the process's own
// content alone.
QClipboard* Qt() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    return QGuiApplication::clipboard();
}

// Our content is what Qt holds while the mark of our last publication is there.
bool QtHoldsOurs() {
    QClipboard* q = Qt();
    // Without Qt no other program can replace the content, so what is kept here counts as current.
    if (!q) return true;
    const QMimeData* m = q->mimeData();
    return m && !C().serial.empty() && m->data(kSerialMime) == QByteArray::fromStdString(C().serial);
}

// Empty for standard formats and for numbers not registered in this process.
std::string NameOf(UINT format) {
    if (format >= kFirstRegistered && format - kFirstRegistered < C().names.size())
        return C().names[format - kFirstRegistered];
    return {};
}

// The Qt format of a registered name or of a standard format without a Qt form.
QString MimeOf(UINT format) {
    std::string name = NameOf(format);
    // Formats without a registered name are told apart by number instead.
    if (name.empty()) return QLatin1String(kNumberedMimePrefix) + QString::number(format);
    std::string safe;
    static const char hex[] = "0123456789ABCDEF";
    // Other bytes become an underscore and two hex digits: "My Format" gives "My_20Format". The
    // underscore itself is escaped as _5F, so two different names can't end up the same.
    for (unsigned char ch : name) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
            ch == '-' || ch == '+') {
            safe += static_cast<char>(ch);
        } else {
            safe += '_';
            safe += hex[ch >> 4];
            safe += hex[ch & 15];
        }
    }
    return QStringLiteral("application/x-qiv-format.") + QString::fromLatin1(safe.c_str());
}

// Copies the whole block, including a terminator and anything after it; text readers cut it with
// UntilNul or WideUntilNul.
std::string Bytes(HANDLE h) {
    SIZE_T n = GlobalSize(h);
    const void* p = GlobalLock(h);
    std::string out;
    if (p && n > 0) out.assign(static_cast<const char*>(p), n);
    if (p) GlobalUnlock(h);
    return out;
}

HANDLE GlobalOf(const std::string& bytes) {
    // Empty content still gets a block of one zero byte, since a size of 0 is what
    // SetClipboardData treats as an invalid handle.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    if (!h) return nullptr;
    void* p = GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        return nullptr;
    }
    if (!bytes.empty())
        std::memcpy(p, bytes.data(), bytes.size());
    else
        static_cast<char*>(p)[0] = 0;
    GlobalUnlock(h);
    return h;
}

std::string UntilNul(const std::string& s) { return s.substr(0, s.find('\0')); }

std::u16string WideUntilNul(const std::string& bytes) {
    // An odd last byte is dropped: 7 bytes give 3 units. The bytes are copied because a string's
    // buffer need not be aligned for 16-bit access.
    std::u16string w(bytes.size() / 2, u'\0');
    std::memcpy(w.data(), bytes.data(), w.size() * 2);
    return w.substr(0, w.find(u'\0'));
}

std::string WideBytes(const std::u16string& w) {
    // Includes the terminator that c_str() guarantees: two units make 6 bytes.
    std::string out(reinterpret_cast<const char*>(w.c_str()), (w.size() + 1) * 2);
    return out;
}

// --- pictures
// ----------------------------------------------------------------------------------------------------

QImage ImageOfPackedDib(const std::string& dib) {
    QImage img = plat::gdi::DecodePackedDib(reinterpret_cast<const BYTE*>(dib.data()), dib.size(),
                                            DIB_RGB_COLORS, nullptr);
    // Null passes through unconverted, so callers can test isNull() for data that couldn't be
    // decoded.
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

// Writes a 24-bit DIB: the header, then the pixel rows, with no colour table in between.
std::string PackedDibOf(const QImage& source) {
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = img.width();
    h.biHeight = img.height();
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = 0;
    // Rows are padded to a multiple of 4 bytes: 5 pixels need 15 bytes, and (120 + 31) / 32 * 4
    // gives 16.
    size_t stride = ((static_cast<size_t>(img.width()) * 24 + 31) / 32) * 4;
    h.biSizeImage = static_cast<DWORD>(stride * img.height());
    std::string out(sizeof h + h.biSizeImage, '\0');
    std::memcpy(out.data(), &h, sizeof h);
    for (int y = 0; y < img.height(); ++y) {
        // A positive height means the bottom row comes first, so in a picture 3 rows high the top
        // line y = 0 is written as row 2.
        auto* row = reinterpret_cast<unsigned char*>(out.data() + sizeof h + (img.height() - 1 - y) * stride);
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            row[x * 3] = static_cast<unsigned char>(qBlue(in[x]));
            row[x * 3 + 1] = static_cast<unsigned char>(qGreen(in[x]));
            row[x * 3 + 2] = static_cast<unsigned char>(qRed(in[x]));
        }
    }
    return out;
}

// Copies the pixels into a tightly packed 32-bit buffer, because CreateBitmap takes no stride. The
// top byte, which Format_RGB32 sets to 0xFF, is cleared.
HBITMAP BitmapOf(const QImage& source) {
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> bits(static_cast<size_t>(img.width()) * img.height());
    for (int y = 0; y < img.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            bits[static_cast<size_t>(y) * img.width() + x] = in[x] & 0x00FFFFFFu;
    }
    return CreateBitmap(img.width(), img.height(), 1, 32, bits.data());
}

// --- what is there
// ---------------------------------------------------------------------------------------------

bool OwnHas(UINT f) { return C().own.count(f) && C().own[f].handle; }

bool OwnText() { return OwnHas(CF_TEXT) || OwnHas(CF_UNICODETEXT) || OwnHas(CF_OEMTEXT); }
bool OwnPicture() { return OwnHas(CF_DIB) || OwnHas(CF_BITMAP); }

// The formats there are now, in their order of enumeration.
std::vector<UINT> Available() {
    std::vector<UINT> out;
    // Skips formats already listed, so one the program set itself keeps its place when the derived
    // ones are added.
    auto add = [&](UINT f) {
        for (UINT g : out)
            if (g == f) return;
        out.push_back(f);
    };
    if (QtHoldsOurs()) {
        // The map is sorted, so these come in order of format number, not in the order they were
        // set.
        for (auto& [f, e] : C().own)
            if (e.handle) add(f);
        // Any one text format makes all three readable, as FromOwn converts between them; the same
        // holds for the two picture formats.
        if (OwnText()) {
            add(CF_TEXT);
            add(CF_UNICODETEXT);
            add(CF_OEMTEXT);
        }
        if (OwnPicture()) {
            add(CF_DIB);
            add(CF_BITMAP);
        }
        return out;
    }
    QClipboard* q = Qt();
    const QMimeData* m = q ? q->mimeData() : nullptr;
    if (!m) return out;
    for (size_t i = 0; i < C().names.size(); ++i) {
        UINT f = kFirstRegistered + static_cast<UINT>(i);
        if (m->hasFormat(MimeOf(f))) add(f);
    }
    if (ForeignText(*m)) {
        add(CF_TEXT);
        add(CF_UNICODETEXT);
        add(CF_OEMTEXT);
    }
    if (OffersImage(*m)) {
        add(CF_DIB);
        add(CF_BITMAP);
    }
    for (UINT f : ForeignNumberedFormats(*m)) add(f);
    return out;
}

// Our own content as the text and picture others read.
std::string OwnSjisText() {
    // The 8-bit formats are preferred since they need no conversion; CF_OEMTEXT is read in the
    // same encoding as CF_TEXT.
    if (OwnHas(CF_TEXT)) return UntilNul(Bytes(C().own[CF_TEXT].handle));
    if (OwnHas(CF_OEMTEXT)) return UntilNul(Bytes(C().own[CF_OEMTEXT].handle));
    if (OwnHas(CF_UNICODETEXT)) {
        std::u16string w = WideUntilNul(Bytes(C().own[CF_UNICODETEXT].handle));
        return FromQt(QString::fromUtf16(w.data(), static_cast<qsizetype>(w.size())));
    }
    return {};
}

QString OwnQtText() {
    // UTF-16 is taken first, since a detour through Shift-JIS can lose characters.
    if (OwnHas(CF_UNICODETEXT)) {
        std::u16string w = WideUntilNul(Bytes(C().own[CF_UNICODETEXT].handle));
        return QString::fromUtf16(w.data(), static_cast<qsizetype>(w.size()));
    }
    return ToQt(OwnSjisText());
}

QImage OwnImage() {
    if (OwnHas(CF_DIB)) return ImageOfPackedDib(Bytes(C().own[CF_DIB].handle));
    if (OwnHas(CF_BITMAP)) return ImageOfBitmap(static_cast<HBITMAP>(C().own[CF_BITMAP].handle));
    return QImage();
}

// The owner hears that its content is gone (WM_DESTROYCLIPBOARD) and is
// an owner no more. sync: sent at once (EmptyClipboard), else posted (Qt
// tells of another program's content from inside its own event handling).
void OwnerLoses(bool sync) {
    Clipboard& c = C();
    HWND owner = c.owner;
    // Cleared before the message goes out, so a handler that calls back in finds no owner and
    // isn't told twice.
    c.owner = nullptr;
    if (!owner || !IsWindow(owner)) return;
    if (sync)
        SendMessage(owner, WM_DESTROYCLIPBOARD, 0, 0);
    else
        PostMessage(owner, WM_DESTROYCLIPBOARD, 0, 0);
}

// Another program's content replaces ours: Qt says so when it changes.
void WatchForeignContent(QClipboard* q) {
    // One connection serves the whole run; without the flag each Publish would add another.
    static bool watching = false;
    if (watching) return;
    watching = true;
    QObject::connect(q, &QClipboard::dataChanged, q, [] {
        // Our own publication raises this signal too, but then the serial matches and nothing
        // happens.
        if (!C().serial.empty() && !QtHoldsOurs()) OwnerLoses(false);
    });
}

void Publish() {
    QClipboard* q = Qt();
    if (!q) return;
    WatchForeignContent(q);
    auto* m = new QMimeData;
    // Process id and counter make each publication distinct, for example 4321:1 and then 4321:2.
    // It is stored before setMimeData, because the change signal compares against it.
    C().serial = std::to_string(getpid()) + ":" + std::to_string(++C().counter);
    m->setData(kSerialMime, QByteArray::fromStdString(C().serial));
    if (OwnText()) m->setText(OwnQtText());
    if (OwnPicture()) {
        QImage img = OwnImage();
        if (!img.isNull()) m->setImageData(img);
    }
    for (auto& [f, e] : C().own) {
        // Text and pictures have already gone out in Qt's own forms; what remains is published as
        // raw bytes under its MIME name.
        if (!e.handle || f == CF_TEXT || f == CF_UNICODETEXT || f == CF_OEMTEXT || f == CF_DIB ||
            f == CF_BITMAP)
            continue;
        std::string b = Bytes(e.handle);
        m->setData(MimeOf(f), QByteArray(b.data(), static_cast<qsizetype>(b.size())));
    }
    // Qt takes ownership of m here.
    q->setMimeData(m);
}

// Stores a handle made for a reader and frees the previous one for that format. A converted handle
// is thus good only until the same format is converted again or the content changes.
HANDLE Keep(UINT format, HANDLE h) {
    if (!h) return nullptr;
    Entry& e = C().converted[format];
    Free(format, e);
    e.handle = h;
    return h;
}

HANDLE FromOwn(UINT f) {
    // A format the program set itself is returned as the very same handle, without a copy.
    if (OwnHas(f)) return C().own[f].handle;
    switch (f) {
    case CF_TEXT:
    case CF_OEMTEXT:
        if (!OwnText()) return nullptr;
        // The string's own terminator isn't part of its size, so one is appended: "abc" becomes a
        // block of 4 bytes.
        return Keep(f, GlobalOf(OwnSjisText() + std::string(1, '\0')));
    case CF_UNICODETEXT: {
        if (!OwnText()) return nullptr;
        QString t = OwnQtText();
        return Keep(f, GlobalOf(WideBytes(std::u16string(reinterpret_cast<const char16_t*>(t.utf16()),
                                                         static_cast<size_t>(t.size())))));
    }
    case CF_DIB: {
        QImage img = OwnImage();
        return img.isNull() ? nullptr : Keep(f, GlobalOf(PackedDibOf(img)));
    }
    case CF_BITMAP: {
        QImage img = OwnImage();
        return img.isNull() ? nullptr : Keep(f, BitmapOf(img));
    }
    default: return nullptr;
    }
}

HANDLE FromQtClipboard(UINT f) {
    QClipboard* q = Qt();
    const QMimeData* m = q ? q->mimeData() : nullptr;
    if (!m) return nullptr;
    switch (f) {
    case CF_TEXT:
    case CF_OEMTEXT: {
        std::optional<QString> text = ForeignText(*m);
        if (!text) return nullptr;
        QString t = *text;
        // All line ends are first reduced to \n and then widened. Doing only the second step would
        // turn an existing \r\n into \r\r\n.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return Keep(f, GlobalOf(FromQt(t) + std::string(1, '\0')));
    }
    case CF_UNICODETEXT: {
        std::optional<QString> t = ForeignText(*m);
        if (!t) return nullptr;
        return Keep(f, GlobalOf(WideBytes(std::u16string(reinterpret_cast<const char16_t*>(t->utf16()),
                                                         static_cast<size_t>(t->size())))));
    }
    case CF_DIB:
    case CF_BITMAP: {
        QImage img = ForeignImage(*m);
        if (img.isNull()) return nullptr;
        return Keep(f, f == CF_DIB ? GlobalOf(PackedDibOf(img)) : static_cast<HANDLE>(BitmapOf(img)));
    }
    default: {
        QString mime = MimeOf(f);
        if (!m->hasFormat(mime)) return nullptr;
        QByteArray b = m->data(mime);
        return Keep(f, GlobalOf(std::string(b.constData(), static_cast<size_t>(b.size()))));
    }
    }
}

}  // namespace

// A window that goes away with the clipboard open closes it implicitly, changes published.
// Otherwise open would stay set and every later OpenClipboard would fail.
void ForgetClipboardWindow(HWND hwnd) {
    Clipboard& c = C();
    if (c.open && c.opener == hwnd) {
        if (c.changed) Publish();
        c.open = false;
        c.opener = nullptr;
        c.changed = false;
    }
    // Only the ownership ends; the content stays available.
    if (c.owner == hwnd) c.owner = nullptr;
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

BOOL OpenClipboard(HWND hWndNewOwner) {
    Clipboard& c = C();
    // Null is accepted and opens the clipboard without a window; a handle that is no window is
    // refused.
    if (hWndNewOwner && !IsWindow(hWndNewOwner)) return FALSE;
    // Opens don't nest: a second one fails even from the same window.
    if (c.open) {
        SetLastError(5 /* ERROR_ACCESS_DENIED */);
        return FALSE;
    }
    c.open = true;
    c.opener = hWndNewOwner;
    c.changed = false;
    if (!QtHoldsOurs()) {
        // Another program's content: ours is gone, and so is what was made for readers.
        FreeAll(c.own);
        FreeAll(c.converted);
        OwnerLoses(false);
        c.serial.clear();
    }
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = C();
    if (!c.open) return FALSE;
    // Everything set since the open goes out as one publication; an open used only for reading
    // publishes nothing.
    if (c.changed) Publish();
    c.open = false;
    c.opener = nullptr;
    c.changed = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& c = C();
    if (!c.open) return FALSE;
    FreeAll(c.own);
    FreeAll(c.converted);
    // The old owner is told before the opener takes over. If both are the same window, it gets the
    // message and is then owner again.
    OwnerLoses(true);
    c.owner = c.opener;
    c.changed = true;
    return TRUE;
}

// On success the handle belongs to the clipboard and the caller must not free it; on a null result
// it is still the caller's.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
    Clipboard& c = C();
    if (!c.open || uFormat == 0 || !hMem) return nullptr;
    if (IsBitmapFormat(uFormat)) {
        BITMAP bm{};
        if (GetObject(hMem, sizeof bm, &bm) == 0) return nullptr;
    } else if (GlobalSize(hMem) == 0) {
        return nullptr;
    }
    Entry& e = c.own[uFormat];
    // Setting the same handle again must not free it, or the entry would keep a dead one.
    if (e.handle != hMem) Free(uFormat, e);
    e.handle = hMem;
    // A changed format makes the conversions made from the old content stale.
    FreeAll(c.converted);
    c.changed = true;
    return hMem;
}

HANDLE GetClipboardData(UINT uFormat) {
    Clipboard& c = C();
    if (!c.open) return nullptr;
    // Changes not yet published aren't in Qt, so the serial can't vouch for them; the changed flag
    // sends the read to our own content.
    if (c.changed || QtHoldsOurs()) return FromOwn(uFormat);
    return FromQtClipboard(uFormat);
}

BOOL IsClipboardFormatAvailable(UINT format) {
    for (UINT f : Available())
        if (f == format) return TRUE;
    return FALSE;
}

int CountClipboardFormats() { return static_cast<int>(Available().size()); }

// Starts with 0 and continues with the format last returned. The list is rebuilt on each call; 0
// marks the end, and also a format no longer in the list.
UINT EnumClipboardFormats(UINT format) {
    if (!C().open) return 0;
    std::vector<UINT> all = Available();
    if (format == 0) return all.empty() ? 0 : all.front();
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i] == format) return all[i + 1];
    return 0;
}

UINT RegisterClipboardFormat(LPCSTR lpszFormat) {
    if (!lpszFormat || !*lpszFormat) return 0;
    auto& names = C().names;
    // Names match without regard to case, so registering one again returns the number it already
    // has.
    for (size_t i = 0; i < names.size(); ++i)
        if (strcasecmp(names[i].c_str(), lpszFormat) == 0) return kFirstRegistered + static_cast<UINT>(i);
    // Stops at 0x3FFF names, the last being 0xFFFE, so the numbers stay within 16 bits.
    if (names.size() >= 0x3FFF) return 0;
    names.emplace_back(lpszFormat);
    return kFirstRegistered + static_cast<UINT>(names.size() - 1);
}

int GetClipboardFormatName(UINT format, LPSTR lpszFormatName, int cchMaxCount) {
    std::string name = NameOf(format);
    if (!lpszFormatName || cchMaxCount <= 0) return 0;
    // A standard format has no registered name: the buffer becomes an empty string and the result
    // is 0.
    if (name.empty()) {
        lpszFormatName[0] = 0;
        return 0;
    }
    size_t n = plat::sjis::CutLength(name, static_cast<size_t>(cchMaxCount) - 1);
    std::memcpy(lpszFormatName, name.data(), n);
    lpszFormatName[n] = 0;
    return static_cast<int>(n);
}

// Null can also mean that the clipboard is open but was opened without a window.
HWND GetOpenClipboardWindow() { return C().open ? C().opener : nullptr; }
HWND GetClipboardOwner() { return QtHoldsOurs() && IsWindow(C().owner) ? C().owner : nullptr; }

BOOL CWnd::OpenClipboard() { return ::OpenClipboard(m_hWnd); }
CWnd* PASCAL CWnd::GetOpenClipboardWindow() { return CWnd::FromHandle(::GetOpenClipboardWindow()); }
CWnd* PASCAL CWnd::GetClipboardOwner() { return CWnd::FromHandle(::GetClipboardOwner()); }
