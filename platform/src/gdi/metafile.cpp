// Metafiles: contexts that record into a QPicture, the metafile objects
// behind HENHMETAFILE, their file form and their playback.
#include "gdi_internal.h"
#include "recording_check.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cstring>

#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "plat/metafile.h"
#include "plat/sjis.h"

namespace plat::gdi {

namespace {

constexpr char kMagic[8] = {'Q', 'I', 'V', 'E', 'M', 'F', '0', '2'};
constexpr size_t kPrefix = 8 + 4;  // magic, total size
constexpr size_t kDescriptionAt = kPrefix + sizeof(ENHMETAHEADER);
constexpr size_t kDigest = 32;  // SHA-256 of everything before it
constexpr size_t kMaxMetafile = 256u * 1024 * 1024;

struct Recording : MetafileRecording {
    QPicture picture{kRecordingFormat};  // the layout the bounded reader knows
    std::string file;                    // Shift-JIS path, empty for a memory metafile
    bool frameGiven = false;
    RECT frame{0, 0, 0, 0};   // 0.01 mm
    std::string description;  // NUL-separated, ends with two NULs
    Caps ref;
    bool old = false;  // made by CreateMetaFile
};

}  // namespace

// A finished metafile.
struct Metafile {
    ENHMETAHEADER header{};
    std::string description;
    QByteArray picture;  // QPicture data
    bool old = false;
};

namespace {

struct MetafileTable {
    std::mutex mutex;
    std::unordered_map<const void*, std::shared_ptr<Metafile>> map;
};

MetafileTable& Table() {
    static auto* t = new MetafileTable;
    return *t;
}

HENHMETAFILE AddMetafile(std::shared_ptr<Metafile> m) {
    HENHMETAFILE h = m.get();
    MetafileTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.map[h] = std::move(m);
    return h;
}

std::shared_ptr<Metafile> FindMetafile(HANDLE h) {
    MetafileTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.map.find(h);
    if (it == t.map.end()) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second;
}

template <class T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof(T));
}

// The bytes of a metafile as stored in a file.
std::string Serialise(const Metafile& m) {
    std::string out;
    out.append(kMagic, sizeof(kMagic));
    DWORD total = static_cast<DWORD>(kDescriptionAt + m.description.size() +
                                     static_cast<size_t>(m.picture.size()) + kDigest);
    Put(out, total);
    ENHMETAHEADER h = m.header;
    h.nBytes = total;
    h.nDescription = static_cast<DWORD>(m.description.size());
    h.offDescription = static_cast<DWORD>(kDescriptionAt);
    Put(out, h);
    out += m.description;
    out.append(m.picture.constData(), static_cast<size_t>(m.picture.size()));
    QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(out.data(), static_cast<qsizetype>(out.size())), QCryptographicHash::Sha256);
    out.append(digest.constData(), kDigest);
    return out;
}

// The reference device's resolution from the header (device units per inch).
double ResolutionOf(LONG units, LONG millimetres) { return units * 25.4 / millimetres; }

// Sizes and frame within what a real device gives: a damaged header must not
// turn into an absurd scale when the picture is played.
bool GeometryUsable(const ENHMETAHEADER& h) {
    constexpr LONG kMaxUnits = 1000000, kMaxMm = 100000, kMaxFrame = 10000000;
    if (h.szlDevice.cx < 1 || h.szlDevice.cy < 1 || h.szlDevice.cx > kMaxUnits || h.szlDevice.cy > kMaxUnits)
        return false;
    if (h.szlMillimeters.cx < 1 || h.szlMillimeters.cy < 1 || h.szlMillimeters.cx > kMaxMm ||
        h.szlMillimeters.cy > kMaxMm)
        return false;
    for (double dpi : {ResolutionOf(h.szlDevice.cx, h.szlMillimeters.cx),
                       ResolutionOf(h.szlDevice.cy, h.szlMillimeters.cy)})
        if (dpi < 10 || dpi > 20000) return false;
    for (LONG v : {h.rclFrame.left, h.rclFrame.top, h.rclFrame.right, h.rclFrame.bottom})
        if (v < -kMaxFrame || v > kMaxFrame) return false;
    return true;
}

// A metafile from its stored bytes; null when the bytes are damaged.
std::shared_ptr<Metafile> Parse(const BYTE* data, size_t size) {
    if (data == nullptr || size < kDescriptionAt + kDigest || size > kMaxMetafile) return nullptr;
    if (std::memcmp(data, kMagic, sizeof(kMagic)) != 0) return nullptr;
    DWORD total;
    std::memcpy(&total, data + 8, 4);
    if (total != size) return nullptr;
    // A damaged byte anywhere is found here, before the recording is read.
    QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size - kDigest)),
        QCryptographicHash::Sha256);
    if (std::memcmp(digest.constData(), data + size - kDigest, kDigest) != 0) return nullptr;
    auto m = std::make_shared<Metafile>();
    std::memcpy(&m->header, data + kPrefix, sizeof(ENHMETAHEADER));
    const ENHMETAHEADER& h = m->header;
    if (h.iType != EMR_HEADER || h.dSignature != ENHMETA_SIGNATURE || h.nSize != sizeof(ENHMETAHEADER) ||
        h.offDescription != kDescriptionAt || h.nDescription > size - kDescriptionAt - kDigest ||
        h.nBytes != total)
        return nullptr;
    if (!GeometryUsable(h)) return nullptr;
    m->description.assign(reinterpret_cast<const char*>(data + kDescriptionAt), h.nDescription);
    size_t pictureAt = kDescriptionAt + h.nDescription;
    // The check sums only find accidents; the recording's every record is
    // read by the bounded reader before Qt's player may see it.
    if (CheckRecording(data + pictureAt, size - kDigest - pictureAt) != RecordingFault::Ok) return nullptr;
    m->picture = QByteArray(reinterpret_cast<const char*>(data + pictureAt),
                            static_cast<qsizetype>(size - kDigest - pictureAt));
    QPicture probe;
    QBuffer buf(&m->picture);
    if (!buf.open(QIODevice::ReadOnly) || !probe.load(&buf)) return nullptr;
    return m;
}

bool WriteFile(const std::string& sjisPath, const Metafile& m) {
    return plat::ReplaceFileAtomically(sjisPath.c_str(), Serialise(m));
}

std::string DescriptionOf(LPCSTR d) {
    // Only the first text is taken: the caller may pass a single string,
    // whose end must not be read past.
    std::string s;
    if (d != nullptr) s.assign(d, strnlen(d, 4096));
    s.push_back('\0');
    s.push_back('\0');
    return s;
}

HDC NewRecording(HDC hdcRef, LPCSTR file, const RECT* frame, LPCSTR description, bool old) {
    // A recording stores the painter's font with every saved state: the font
    // database must exist before the first command.
    EnsureGuiApp();
    Caps caps = ScreenCaps();
    if (hdcRef != nullptr) {
        DeviceContext* ref = FindDC(hdcRef);
        if (ref == nullptr) return nullptr;
        caps = ref->caps;
    }
    auto rec = std::make_shared<Recording>();
    rec->file = file != nullptr ? std::string(file) : std::string();
    rec->description = DescriptionOf(description);
    rec->ref = caps;
    rec->old = old;
    if (frame != nullptr && frame->right > frame->left && frame->bottom > frame->top) {
        rec->frameGiven = true;
        rec->frame = *frame;
    }
    auto dc = std::make_unique<DeviceContext>(DcKind::Metafile, caps);
    dc->surface = std::make_shared<DeviceSurface>(&rec->picture);
    dc->meta = rec;
    return AddDC(std::move(dc));
}

}  // namespace

void CloseMetafileRecording(DeviceContext* dc) {
    if (dc->surface != nullptr) dc->surface->End();
    dc->surface.reset();
    dc->meta.reset();
}

namespace {

std::shared_ptr<Metafile> Finish(DeviceContext* dc) {
    auto rec = std::static_pointer_cast<Recording>(dc->meta);
    if (dc->surface != nullptr) dc->surface->End();
    if (rec->picture.size() == 0) {
        QPainter empty(&rec->picture);  // nothing was drawn: still a valid recording
    }
    auto m = std::make_shared<Metafile>();
    m->old = rec->old;
    m->picture = QByteArray(rec->picture.data(), static_cast<qsizetype>(rec->picture.size()));
    m->description = rec->description;
    ENHMETAHEADER& h = m->header;
    h.iType = EMR_HEADER;
    h.nSize = sizeof(ENHMETAHEADER);
    h.dSignature = ENHMETA_SIGNATURE;
    h.nVersion = 0x10000;
    h.nHandles = 1;
    h.nRecords = dc->drawCount + 2;  // the header and the end count as records too
    QRect drawn = dc->damage.adjusted(1, 1, -1, -1);
    if (drawn.isEmpty())
        h.rclBounds = RECT{0, 0, -1, -1};
    else
        h.rclBounds = RECT{drawn.left(), drawn.top(), drawn.right(), drawn.bottom()};
    const Caps& c = rec->ref;
    if (rec->frameGiven) {
        h.rclFrame = rec->frame;
    } else if (!drawn.isEmpty()) {
        auto mm100 = [](int px, int dpi) { return static_cast<LONG>(std::lround(px * 2540.0 / dpi)); };
        h.rclFrame =
            RECT{mm100(drawn.left(), c.logPixelsX), mm100(drawn.top(), c.logPixelsY),
                 mm100(drawn.right() + 1, c.logPixelsX) - 1, mm100(drawn.bottom() + 1, c.logPixelsY) - 1};
    }
    h.szlDevice = SIZE{c.horzRes, c.vertRes};
    h.szlMillimeters = SIZE{static_cast<LONG>(std::lround(c.horzRes * 25.4 / c.logPixelsX)),
                            static_cast<LONG>(std::lround(c.vertRes * 25.4 / c.logPixelsY))};
    h.nDescription = static_cast<DWORD>(m->description.size());
    h.offDescription = static_cast<DWORD>(kDescriptionAt);
    h.nBytes = static_cast<DWORD>(kDescriptionAt + m->description.size() +
                                  static_cast<size_t>(m->picture.size()) + kDigest);
    return m;
}

// The transform that puts the recording's frame onto a device rectangle;
// false when it would scale beyond reason (nothing is played then).
bool FrameTransform(const Metafile& m, const QRectF& dest, QTransform* out) {
    const ENHMETAHEADER& h = m.header;
    double dpiX = ResolutionOf(h.szlDevice.cx, h.szlMillimeters.cx);
    double dpiY = ResolutionOf(h.szlDevice.cy, h.szlMillimeters.cy);
    // The frame's right and bottom lie inside it: its extent is one 0.01 mm more.
    double fx = h.rclFrame.left * dpiX / 2540.0, fy = h.rclFrame.top * dpiY / 2540.0;
    double fw = (h.rclFrame.right - h.rclFrame.left + 1) * dpiX / 2540.0;
    double fh = (h.rclFrame.bottom - h.rclFrame.top + 1) * dpiY / 2540.0;
    if (fw <= 0 || fh <= 0) return false;
    double sx = dest.width() / fw, sy = dest.height() / fh;
    // Whole pixels stay whole: a frame that maps within half a unit per side
    // of the rectangle is played at its own scale.
    if (std::fabs(fw - dest.width()) < 0.5) sx = 1;
    if (std::fabs(fh - dest.height()) < 0.5) sy = 1;
    // No device asks for more than a printer's page from a screen recording
    // (about 25 times); a damaged header asking for more is declined.
    for (double scale : {sx, sy})
        if (!std::isfinite(scale) || std::fabs(scale) > 100 || std::fabs(scale) < 0.001) return false;
    QTransform t;
    t.translate(dest.left() - fx * sx, dest.top() - fy * sy);
    t.scale(sx, sy);
    *out = t;
    return true;
}

bool Play(DeviceContext* dc, const Metafile& m, const QTransform& toDevice) {
    EnsureGuiApp();  // a recording with text needs the font database
    QPainter* p = dc->Begin();
    if (p == nullptr) return false;
    const QTransform toSurface = toDevice * dc->BaseTransform();
    const double scale =
        std::min(std::hypot(toSurface.m11(), toSurface.m12()), std::hypot(toSurface.m21(), toSurface.m22()));
    QPicture pic;
    QByteArray data = RecordingForPlay(m.picture, scale);
    QBuffer buf(&data);
    if (!buf.open(QIODevice::ReadOnly) || !pic.load(&buf)) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    // The recording's own extent, mapped, must stay within any real device.
    // Qt leaves texts, clips and straight lines out of that extent, so an
    // empty one still has drawing to play.
    QRectF extent = toDevice.mapRect(QRectF(pic.boundingRect()));
    if (extent.width() > 1e6 || extent.height() > 1e6) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    p->save();
    p->setTransform(toSurface);
    // A picture played on a device of another resolution is scaled by Qt to
    // that resolution; the transform already does all the scaling.
    QPaintDevice* device = p->device();
    p->scale(double(pic.logicalDpiX()) / device->logicalDpiX(),
             double(pic.logicalDpiY()) / device->logicalDpiY());
    p->drawPicture(0, 0, pic);
    p->restore();
    dc->surface->stateOwner = nullptr;
    return true;
}

}  // namespace

}  // namespace plat::gdi

using namespace plat::gdi;

HDC CreateEnhMetaFile(HDC hdcRef, LPCSTR lpFilename, const RECT* lpRect, LPCSTR lpDescription) {
    return NewRecording(hdcRef, lpFilename, lpRect, lpDescription, false);
}

HENHMETAFILE CloseEnhMetaFile(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->kind != DcKind::Metafile || dc->meta == nullptr) return nullptr;
    auto rec = std::static_pointer_cast<Recording>(dc->meta);
    std::shared_ptr<Metafile> m = Finish(dc);
    std::string file = rec->file;
    dc->meta.reset();
    dc->surface.reset();
    DeleteDC(hdc);
    if (!file.empty() && !WriteFile(file, *m)) return nullptr;
    return AddMetafile(m);
}

HENHMETAFILE GetEnhMetaFile(LPCSTR lpszMetaFile) {
    if (lpszMetaFile == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A system path, as the recording was written under: backslashes are separators.
    QFile f(QString::fromStdString(plat::ToNativePath(lpszMetaFile)));
    if (!f.open(QIODevice::ReadOnly)) {
        SetLastError(f.exists() ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (f.size() > static_cast<qint64>(kMaxMetafile)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    QByteArray bytes = f.readAll();
    std::shared_ptr<Metafile> m =
        Parse(reinterpret_cast<const BYTE*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    if (m == nullptr) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return AddMetafile(m);
}

HENHMETAFILE CopyEnhMetaFile(HENHMETAFILE hemfSrc, LPCSTR lpszFile) {
    std::shared_ptr<Metafile> src = FindMetafile(hemfSrc);
    if (src == nullptr) return nullptr;
    auto copy = std::make_shared<Metafile>(*src);
    if (lpszFile != nullptr && !WriteFile(lpszFile, *copy)) return nullptr;
    return AddMetafile(copy);
}

BOOL DeleteEnhMetaFile(HENHMETAFILE hemf) {
    MetafileTable& t = Table();
    std::shared_ptr<Metafile> gone;
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.map.find(hemf);
    if (it == t.map.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    gone = std::move(it->second);
    t.map.erase(it);
    return TRUE;
}

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE hemf, const RECT* lpRect) {
    DeviceContext* dc = FindDC(hdc);
    std::shared_ptr<Metafile> m = FindMetafile(hemf);
    if (dc == nullptr || m == nullptr || lpRect == nullptr) return FALSE;
    const RECT& f = m->header.rclFrame;
    if (f.right < f.left || f.bottom < f.top) return TRUE;  // an empty picture
    QRectF dest = dc->DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    QTransform toDevice;
    if (!FrameTransform(*m, dest, &toDevice)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!Play(dc, *m, toDevice)) return FALSE;
    dc->Touch(dest);
    return TRUE;
}

UINT GetEnhMetaFileHeader(HENHMETAFILE hemf, UINT cbBuffer, LPENHMETAHEADER lpemh) {
    std::shared_ptr<Metafile> m = FindMetafile(hemf);
    if (m == nullptr) return 0;
    if (lpemh == nullptr) return sizeof(ENHMETAHEADER);
    UINT n = std::min<UINT>(cbBuffer, sizeof(ENHMETAHEADER));
    std::memcpy(lpemh, &m->header, n);
    return n;
}

UINT GetEnhMetaFileDescription(HENHMETAFILE hemf, UINT cchBuffer, LPSTR lpszDescription) {
    std::shared_ptr<Metafile> m = FindMetafile(hemf);
    if (m == nullptr) return GDI_ERROR;
    UINT n = static_cast<UINT>(m->description.size());
    if (lpszDescription == nullptr) return n;
    n = std::min(n, cchBuffer);
    std::memcpy(lpszDescription, m->description.data(), n);
    return n;
}

UINT GetEnhMetaFileBits(HENHMETAFILE hemf, UINT cbBuffer, LPBYTE lpbBuffer) {
    std::shared_ptr<Metafile> m = FindMetafile(hemf);
    if (m == nullptr) return 0;
    std::string bytes = Serialise(*m);
    if (lpbBuffer == nullptr) return static_cast<UINT>(bytes.size());
    if (cbBuffer < bytes.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpbBuffer, bytes.data(), bytes.size());
    return static_cast<UINT>(bytes.size());
}

HENHMETAFILE SetEnhMetaFileBits(UINT cbBuffer, const BYTE* lpData) {
    std::shared_ptr<Metafile> m = Parse(lpData, cbBuffer);
    if (m == nullptr) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return AddMetafile(m);
}

HDC CreateMetaFile(LPCSTR lpszFile) { return NewRecording(nullptr, lpszFile, nullptr, nullptr, true); }

HMETAFILE CloseMetaFile(HDC hdc) { return CloseEnhMetaFile(hdc); }

BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf) {
    DeviceContext* dc = FindDC(hdc);
    std::shared_ptr<Metafile> m = FindMetafile(hmf);
    if (dc == nullptr || m == nullptr) return FALSE;
    // Recorded units are logical units of the destination.
    QTransform t;
    t.translate(dc->st.viewportOrg.x, dc->st.viewportOrg.y);
    t.scale(dc->ScaleX(), dc->ScaleY());
    t.translate(-dc->st.windowOrg.x, -dc->st.windowOrg.y);
    return Play(dc, *m, t) ? TRUE : FALSE;
}

BOOL DeleteMetaFile(HMETAFILE hmf) { return DeleteEnhMetaFile(hmf); }

// --- CMetaFileDC ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

BOOL CMetaFileDC::Create(LPCSTR lpszFilename) {
    if (m_hDC != nullptr) return FALSE;
    HDC h = ::CreateMetaFile(lpszFilename);
    if (h == nullptr) return FALSE;
    Attach(h);
    return TRUE;
}

BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCSTR lpszFileName, LPCRECT lpBounds, LPCSTR lpszDescription) {
    if (m_hDC != nullptr) return FALSE;
    HDC ref = pDCRef != nullptr ? pDCRef->m_hDC : nullptr;
    HDC h = ::CreateEnhMetaFile(ref, lpszFileName, lpBounds, lpszDescription);
    if (h == nullptr) return FALSE;
    // The recording answers its own queries until another context is made
    // the attribute context.
    Attach(h);
    return TRUE;
}

HMETAFILE CMetaFileDC::Close() { return CloseEnhanced(); }

HENHMETAFILE CMetaFileDC::CloseEnhanced() {
    if (m_hDC == nullptr) return nullptr;
    HDC h = Detach();
    return ::CloseEnhMetaFile(h);
}
