// Device contexts: their table, surfaces, state, mapping arithmetic, object
// selection, clipping and capabilities.
#include "gdi_internal.h"

#include <QApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "plat/sjis.h"

namespace plat::gdi {

// --- helpers ------------------------------------------------------------------------------

void EnsureGuiApp() {
    // Every text call asks; once the application stands, a flag answers
    // without the once-call's bookkeeping.
    static std::atomic<bool> made{false};
    // Pairs with the release store at the end: a thread that sees true here also sees the finished
    // application object.
    if (made.load(std::memory_order_acquire)) return;
    static std::once_flag once;
    std::call_once(once, [] {
        // An application object the process already has is used as it is. This return also skips
        // the platform choice and the locale reset below.
        if (QCoreApplication::instance() != nullptr) return;
        // With no platform named and neither an X nor a Wayland display in the environment, Qt
        // would find no display to connect to and abort the process; the offscreen platform needs
        // none.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
            !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt keeps referring to argc and argv for as long as the application object lives, so they
        // are static and not locals of this call.
        static int argc = 1;
        static char name[] = "qiv";
        static char* argv[] = {name, nullptr};
        // Lives for the whole process. A process has one application object
        // and its kind cannot change later: it is the widgets' kind, so that
        // a process that draws before it opens a window can still open one.
        new QApplication(argc, argv);
        // Qt takes the user's locale for the C library at construction; the
        // numbers drawn and parsed (printf, strtod) keep '.' decimals.
        std::setlocale(LC_NUMERIC, "C");
    });
    made.store(true, std::memory_order_release);
}

namespace {

QString ConvertSjis(std::string_view s) {
    std::u16string u = plat::sjis::ToUtf16Lossy(s);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

// Conversions of short Shift-JIS texts (field values, captions, face names)
// to UTF-16, by their bytes. Forms draw the same captions and many of the
// same values on every page. A conversion never changes, so nothing clears
// an entry; the cache only starts over when it holds kMaxEntries texts.
class SjisTextCache {
public:
    static constexpr size_t kMaxBytes = 64;
    static constexpr size_t kMaxEntries = 8192;

    // The lock is held through the conversion as well, so two threads asking for the same new text
    // convert it once. The result is returned by value: a QString shares its characters, so the
    // copy is cheap and stays valid after the map is cleared.
    QString Convert(std::string_view s) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_texts.find(s);
        if (it != m_texts.end()) return it->second;
        // Cleared before the insert, so the map holds at most 8,192 texts at any time. Clearing
        // everything spares the bookkeeping of ages that dropping single entries would need.
        if (m_texts.size() >= kMaxEntries) m_texts.clear();
        return m_texts.emplace(std::string(s), ConvertSjis(s)).first->second;
    }

private:
    // Lets the map be searched with a string_view, without making a key.
    struct Hash {
        using is_transparent = void;
        // A stored std::string and a string_view of the same bytes must hash alike for the search
        // to work; both go through this one operator as a string_view.
        size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
    };
    std::mutex m_mutex;
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};

// The cast matters where char is signed: the byte 0x82 would otherwise compare as -126 and pass
// for ASCII.
bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

// Three ways by content and length: pure ASCII is widened directly, other texts of up to 64 bytes
// go through the cache, and longer ones are converted on each call, so that long texts do not fill
// it. A null pointer or a length of zero or less gives a null QString; a length of -1 does not
// mean "up to the terminator".
QString FromSjis(const char* s, int n) {
    if (s == nullptr || n <= 0) return QString();
    const std::string_view bytes(s, static_cast<size_t>(n));
    // The code's single-byte half below 0x80 is ASCII itself.
    if (IsAscii(bytes)) return QString::fromLatin1(s, n);
    if (bytes.size() > SjisTextCache::kMaxBytes) return ConvertSjis(bytes);
    // Left undestroyed on purpose of order: text may still be converted while other statics are
    // torn down.
    static auto* cache = new SjisTextCache;
    return cache->Convert(bytes);
}

QString FromSjis(const std::string& s) { return FromSjis(s.data(), static_cast<int>(s.size())); }

// QString::size counts UTF-16 code units, the same units the view counts, so a character outside
// the basic plane takes two of them and is passed on whole.
std::string ToSjis(const QString& s) {
    return plat::sjis::FromUtf16Lossy(
        std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())));
}

// --- surfaces -------------------------------------------------------------------------------

Surface::~Surface() = default;

// Starts the painter on the first draw and leaves it active until End, so that later draws reuse
// it. Unless the caller asks to keep them, held glyphs are drawn first: what is painted next has
// to land on top of text that was put out before it. Null when there is no device or the painter
// cannot start.
QPainter* Surface::Painter(bool keepGlyphs) {
    if (!keepGlyphs) DrawHeldGlyphs();
    if (!m_painter.isActive()) {
        QPaintDevice* d = Device();
        if (d == nullptr || !m_painter.begin(d)) return nullptr;
        // A painter just begun carries no context's clip or transform. Without an owner the next
        // DeviceContext::Begin sets both again.
        stateOwner = nullptr;
    }
    return &m_painter;
}

// Gathers glyphs of one face and colour so that they go out as a single run. A change of either
// draws the run so far first: "ab" in red followed by "c" in blue makes two runs. Glyphs and
// positions are appended together and stay paired by index.
void Surface::HoldGlyph(const QRawFont& face, const QColor& color, quint32 glyph, const QPointF& at) {
    if (HoldsGlyphs() && (face != m_heldFace || color != m_heldColor)) DrawHeldGlyphs();
    m_heldFace = face;
    m_heldColor = color;
    m_heldGlyphs.append(glyph);
    m_heldPositions.append(at);
}

// Draws under whatever clip and transform the painter has at this moment, which is why
// DeviceContext::Begin calls it before changing either. If the painter is not active the held
// glyphs are dropped, not kept for the next one.
void Surface::DrawHeldGlyphs() {
    if (!HoldsGlyphs()) return;
    if (m_painter.isActive()) {
        // The pen is compared first to spare the engine a needless change. It is left in the
        // text's colour afterwards and not put back.
        if (m_painter.pen() != QPen(m_heldColor)) m_painter.setPen(m_heldColor);
        QGlyphRun run;
        run.setRawFont(m_heldFace);
        run.setGlyphIndexes(m_heldGlyphs);
        run.setPositions(m_heldPositions);
        m_painter.drawGlyphRun(QPointF(0, 0), run);
    }
    m_heldGlyphs.clear();
    m_heldPositions.clear();
}

// The order counts: held glyphs need the painter still active, and the save that Begin made on a
// recording must be matched by a restore before the painter ends. Calling it twice does no harm,
// and a later Painter call begins afresh.
void Surface::End() {
    DrawHeldGlyphs();
    if (m_painter.isActive()) {
        if (clipSaved) m_painter.restore();
        m_painter.end();
    }
    clipSaved = false;
    stateOwner = nullptr;
}

namespace {
// One surface per painted object, shared by every DC drawing on it while
// any of them lives; the map keeps weak references only.
template <class Target, class Surf>
class SurfaceRegistry {
public:
    static SurfaceRegistry& Get() {
        static auto* r = new SurfaceRegistry;  // never destroyed: surfaces may outlive static teardown
        return *r;
    }
    // Contexts on the same target get the same surface and with it the same painter, since Qt
    // allows only one active painter on a paint device. The caller holds the surface; the map does
    // not keep it alive.
    std::shared_ptr<Surf> For(Target* target) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_map.find(target);
        if (it != m_map.end()) {
            // The lock fails when the last owner has let go but Forget has not run yet. A new
            // surface then takes over the entry.
            if (auto s = it->second.lock()) return s;
        }
        auto s = std::make_shared<Surf>(target);
        m_map[target] = s;
        return s;
    }
    // Runs from the surface's destructor. Only an expired entry is erased: if For has meanwhile
    // put a new surface there for the same target, the entry belongs to that one and has to stay.
    void Forget(Target* target) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_map.find(target);
        if (it != m_map.end() && it->second.expired()) m_map.erase(it);
    }

private:
    std::mutex m_mutex;
    std::unordered_map<Target*, std::weak_ptr<Surf>> m_map;
};
}  // namespace

// The image must still exist here, because ending an active painter works on it. The entry for
// this address goes afterwards.
ImageSurface::~ImageSurface() {
    End();
    SurfaceRegistry<QImage, ImageSurface>::Get().Forget(m_image);
}

std::shared_ptr<ImageSurface> ImageSurface::For(QImage* image) {
    return SurfaceRegistry<QImage, ImageSurface>::Get().For(image);
}

DeviceSurface::~DeviceSurface() {
    End();
    SurfaceRegistry<QPaintDevice, DeviceSurface>::Get().Forget(m_device);
}

std::shared_ptr<DeviceSurface> DeviceSurface::For(QPaintDevice* device) {
    return SurfaceRegistry<QPaintDevice, DeviceSurface>::Get().For(device);
}

// The device type makes the cast valid. For other devices the answer is null, and
// DeviceContext::Vector then treats the surface as one without pixels.
QImage* DeviceSurface::Image() {
    if (m_device != nullptr && m_device->devType() == QInternal::Image) return static_cast<QImage*>(m_device);
    return nullptr;
}

// --- capabilities --------------------------------------------------------------------------

Caps ScreenCaps() {
    // Without a running application or a screen the defaults of Caps stand. Unlike EnsureGuiApp,
    // this does not create an application.
    Caps c;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = app->primaryScreen()) {
            c.horzRes = s->geometry().width();
            c.vertRes = s->geometry().height();
        }
    }
    return c;
}

Caps ReferenceCaps() {
    Caps c;
    c.technology = DT_RASPRINTER;
    c.logPixelsX = c.logPixelsY = 720;
    // 210 mm / 25.4 * 720 = 5952.8, rounded to 5953, and 297 mm / 25.4 * 720 = 8418.9, rounded to
    // 8419.
    c.horzRes = c.physWidth = 5953;  // A4 at 720 units per inch
    c.vertRes = c.physHeight = 8419;
    c.bitsPixel = 24;
    c.rasterCaps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
                   RC_STRETCHBLT | RC_STRETCHDIB;
    return c;
}

// --- the context table -----------------------------------------------------------------------

namespace {
// The table owns the contexts. A handle is the address of its context but serves as a key only: it
// is looked up before anything behind it is touched, so an unknown handle ends in an error and not
// in a bad access.
struct DcTable {
    std::mutex mutex;
    std::unordered_map<const void*, std::unique_ptr<DeviceContext>> map;
    // Counts the contexts removed, so that a thread's last lookup can be
    // trusted again while no context has gone since (see FindDC).
    std::atomic<uint64_t> removals{0};
};
DcTable& Dcs() {
    static auto* t = new DcTable;
    return *t;
}
}  // namespace

HDC AddDC(std::unique_ptr<DeviceContext> dc) {
    if (dc == nullptr) return nullptr;
    // The handle has to be taken before the move below empties dc.
    HDC h = reinterpret_cast<HDC>(dc.get());
    DcTable& t = Dcs();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.map[h] = std::move(dc);
    return h;
}

// The pointer returned is borrowed: the table keeps ownership, and it is valid until RemoveDC
// takes the context out. A null or unknown handle sets ERROR_INVALID_HANDLE, so callers here just
// return their own failure value.
DeviceContext* FindDC(HDC hdc) {
    if (hdc != nullptr) {
        DcTable& t = Dcs();
        // The same context is looked up for every call of a drawing; the
        // thread's last hit holds while no context has been removed.
        struct LastHit {
            HDC hdc = nullptr;
            DeviceContext* dc = nullptr;
            uint64_t removals = 0;
        };
        thread_local LastHit last;
        // Read before the search. If a context is removed between this line and the lock, the
        // count remembered below is already out of date and the next call searches the table
        // again.
        const uint64_t removals = t.removals.load(std::memory_order_acquire);
        // The handle alone would not do: a deleted handle would still match here and give a
        // pointer to freed memory. After any removal the count differs and the match fails.
        if (last.hdc == hdc && last.removals == removals) return last.dc;
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.map.find(hdc);
        if (it != t.map.end()) {
            last = LastHit{hdc, it->second.get(), removals};
            return it->second.get();
        }
    }
    ::SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

HDC HandleOfDC(const DeviceContext* dc) { return reinterpret_cast<HDC>(const_cast<DeviceContext*>(dc)); }

// Hands the context to the caller, so its destructor runs after the table's mutex is released and
// may itself take other locks.
std::unique_ptr<DeviceContext> RemoveDC(HDC hdc) {
    DcTable& t = Dcs();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.map.find(hdc);
    if (it == t.map.end()) return nullptr;
    std::unique_ptr<DeviceContext> dc = std::move(it->second);
    t.map.erase(it);
    // Makes the last hit of every thread stale at once, whichever context it named. Each thread
    // then pays one search to get a new one.
    t.removals.fetch_add(1, std::memory_order_release);
    return dc;
}

// --- the context ------------------------------------------------------------------------------

DeviceContext::DeviceContext(DcKind k, const Caps& c) : kind(k), caps(c) {
    // A new context starts with stock objects, so its pen, brush, font and palette are set before
    // anything is selected. The bitmap stays null; CreateCompatibleDC fills it in for memory
    // contexts.
    st.pen = std::static_pointer_cast<PenObj>(StockObject(BLACK_PEN));
    st.brush = std::static_pointer_cast<BrushObj>(StockObject(WHITE_BRUSH));
    st.font = DefaultFont();
    st.palette = std::static_pointer_cast<PaletteObj>(StockObject(DEFAULT_PALETTE));
}

// Cuts the links that lead back to this context: the handles in its wrapper objects, the mark on
// selected bitmaps and the surface's state owner. A surface can outlive the context, and a later
// context may be allocated at the same address; with the old owner left in place, Begin could take
// the old clip for the new context's own.
DeviceContext::~DeviceContext() {
    HDC self = HandleOfDC(this);
    if (temp != nullptr) {
        temp->m_hDC = nullptr;
        temp->m_hAttribDC = nullptr;
    }
    if (attached != nullptr) {
        if (attached->m_hDC == self) attached->m_hDC = nullptr;
        if (attached->m_hAttribDC == self) attached->m_hAttribDC = nullptr;
    }
    if (st.bitmap != nullptr && !st.bitmap->stock) st.bitmap->selectedInto = nullptr;
    // A bitmap may be reachable only through a saved state. Its mark is cleared only if it still
    // names this context, as it may have been selected into another one since the state was saved.
    for (auto& s : saved)
        if (s.bitmap != nullptr && s.bitmap != st.bitmap && s.bitmap->selectedInto == this)
            s.bitmap->selectedInto = nullptr;
    if (surface != nullptr && surface->stateOwner == this) surface->stateOwner = nullptr;
    // A bitmap's surface stays with the bitmap, so its painter would otherwise remain active on
    // it. Ending it also draws the glyphs still held.
    if (kind == DcKind::Memory && surface != nullptr) surface->End();
}

POINT DeviceContext::ToDevice(int x, int y) const {
    QPointF f = ToDeviceF(x, y);
    return POINT{RoundDevice(f.x()), RoundDevice(f.y())};
}

// The inverse of the mapping to device units. With a viewport origin of 100, a scale of 2 and a
// window origin of 10, device x 140 gives (140 - 100) / 2 + 10 = 30. The scale is a divisor here,
// which is why the extent setters refuse zero.
QPointF DeviceContext::ToLogicalF(double x, double y) const {
    return QPointF((x - st.viewportOrg.x) / ScaleX() + st.windowOrg.x,
                   (y - st.viewportOrg.y) / ScaleY() + st.windowOrg.y);
}

POINT DeviceContext::ToLogical(int x, int y) const {
    QPointF f = ToLogicalF(x, y);
    return POINT{RoundDevice(f.x()), RoundDevice(f.y())};
}

// The surface decides when there is one: any context drawing into an image counts as pixels,
// whatever its kind. Without a surface, printers and metafiles count as vector devices by their
// kind.
bool DeviceContext::Vector() const {
    if (surface != nullptr) return surface->Image() == nullptr;
    return kind == DcKind::Printer || kind == DcKind::Metafile;
}

// Pixels need whole coordinates, while a vector device keeps the fraction. Logical 3 at a scale of
// 0.4 is 1.2 on a vector device and 1 in an image, with origins at zero.
QPointF DeviceContext::DrawPoint(int x, int y) const {
    QPointF f = ToDeviceF(x, y);
    if (Vector()) return f;
    return QPointF(RoundDevice(f.x()), RoundDevice(f.y()));
}

// The corners are kept in the order given. In a mode whose y grows upwards the height can come out
// negative; Touch normalizes such a rectangle before using it.
QRectF DeviceContext::DeviceRect(int l, int t, int r, int b) const {
    QPointF a = DrawPoint(l, t), c = DrawPoint(r, b);
    return QRectF(a, c);
}

void DeviceContext::SetExtentsForMode() {
    // Logical units per inch of the fixed modes: tenths of a millimetre make 254 to the inch,
    // twentieths of a point 1440.
    int upi = 0;
    switch (st.mapMode) {
    case MM_LOMETRIC: upi = 254; break;
    case MM_HIMETRIC: upi = 2540; break;
    case MM_LOENGLISH: upi = 100; break;
    case MM_HIENGLISH: upi = 1000; break;
    case MM_TWIPS: upi = 1440; break;
    case MM_TEXT:
        st.windowExt = SIZE{1, 1};
        st.viewportExt = SIZE{1, 1};
        return;
    default: return;  // isotropic and anisotropic keep the extents they had
    }
    // Exact physical units from the device's resolution, y growing upwards.
    st.windowExt = SIZE{upi, upi};
    // For MM_LOMETRIC at 96 dpi the window extent is 254 and the viewport extent 96 by -96: 254
    // units, which are 25.4 mm, cover 96 pixels, and the minus sign turns the y axis upwards.
    st.viewportExt = SIZE{caps.logPixelsX, -caps.logPixelsY};
}

// Changes the viewport extents only, and only downwards in size; the window extents stay as set.
// The signs are kept, so a flipped axis stays flipped. Each change of mode or extents has to be
// followed by this call, or the two axes of MM_ISOTROPIC drift apart.
void DeviceContext::AdjustIsotropic() {
    if (st.mapMode != MM_ISOTROPIC) return;
    // Device units per inch covered by one logical unit, per axis; the larger
    // one is brought down to the smaller so that a unit is equally long both ways.
    double sx = std::fabs(double(st.viewportExt.cx) / st.windowExt.cx) / caps.logPixelsX;
    double sy = std::fabs(double(st.viewportExt.cy) / st.windowExt.cy) / caps.logPixelsY;
    // Window 100 by 100 and viewport 200 by 300 at 96 dpi both ways: sx is 2/96 and sy 3/96, so
    // the y extent is brought down to 100 * 2/96 * 96 = 200 and the viewport becomes 200 by 200.
    if (sx < sy) {
        long v = std::lround(std::fabs(double(st.windowExt.cy)) * sx * caps.logPixelsY);
        st.viewportExt.cy = static_cast<LONG>(st.viewportExt.cy < 0 ? -v : v);
        // Rounding can reach zero, as for a window extent of 1 at a scale of 0.001. A zero extent
        // would make the scale zero and ToLogicalF divide by it, so one device unit is kept.
        if (st.viewportExt.cy == 0) st.viewportExt.cy = st.windowExt.cy < 0 ? -1 : 1;
    } else if (sy < sx) {
        long v = std::lround(std::fabs(double(st.windowExt.cx)) * sy * caps.logPixelsX);
        st.viewportExt.cx = static_cast<LONG>(st.viewportExt.cx < 0 ? -v : v);
        if (st.viewportExt.cx == 0) st.viewportExt.cx = st.windowExt.cx < 0 ? -1 : 1;
    }
}

COLORREF DeviceContext::Resolve(COLORREF c) const {
    COLORREF rgb = c & 0x00FFFFFFu;
    // A high byte of 1 marks a palette index, whose low word picks the entry. An index past the
    // end wraps round: 25 in a palette of 20 entries takes entry 5. Any other high byte is dropped
    // and the low three bytes count as red, green and blue.
    if ((c >> 24) == 0x01) {
        const auto& pal = st.palette != nullptr
                              ? st.palette->entries
                              : std::static_pointer_cast<PaletteObj>(StockObject(DEFAULT_PALETTE))->entries;
        if (!pal.empty()) {
            const PALETTEENTRY& e = pal[(c & 0xFFFF) % pal.size()];
            rgb = RGB(e.peRed, e.peGreen, e.peBlue);
        }
    }
    if (MonoSurface()) {
        // A mono surface knows black and white only, so the colour's brightness decides. Pure
        // green gives 255 * 59 / 100 = 150 and turns white, pure red gives 76 and turns black.
        int lum = (GetRValue(rgb) * 30 + GetGValue(rgb) * 59 + GetBValue(rgb) * 11) / 100;
        rgb = lum >= 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    return rgb;
}

QColor DeviceContext::Color(COLORREF c) const {
    COLORREF rgb = Resolve(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The selected clip is kept in the context's device units and moved by the origin here; the
// visible region is already in the surface's units. No value means drawing is not clipped at all,
// whereas a region that is present but empty lets nothing through.
std::optional<QRegion> DeviceContext::SurfaceClip() const {
    std::optional<QRegion> r;
    if (st.clip) r = st.clip->translated(origin);
    if (visible) r = r ? r->intersected(*visible) : *visible;
    return r;
}

// The way to the painter for drawing: it returns the surface's painter with this context's clip
// and transform in force. Null means nothing may be drawn, as for an information context, one
// without a surface, or a printer with no open page. The painter stays the surface's; whoever
// draws must not end it.
QPainter* DeviceContext::Begin(bool keepGlyphs) {
    if (infoOnly || surface == nullptr) return nullptr;
    if (kind == DcKind::Printer && (job == nullptr || !job->pageOpen)) return nullptr;
    QPainter* p = surface->Painter(keepGlyphs);
    if (p == nullptr) return nullptr;
    const QTransform base = BaseTransform();
    if (surface->stateOwner != this || surface->clipSerial != clipSerial || p->transform() != base)
        surface->DrawHeldGlyphs();  // held glyphs keep the clip and transform they were drawn in
    // Contexts share surfaces, so the clip on the painter may be another context's, or an older
    // one of this context, which a differing serial shows. Otherwise the clip is left alone, since
    // setting it costs time and output.
    if (surface->stateOwner != this || surface->clipSerial != clipSerial) {
        std::optional<QRegion> c = SurfaceClip();
        // On a recording the former clip is undone by going back to the saved state, and the new
        // one is intersected with what is in force there instead of replacing it. Exactly one save
        // is open afterwards, which clipSaved tells End. Other surfaces simply replace or switch
        // off the clip.
        if (surface->recording) {
            if (surface->clipSaved) p->restore();
            p->save();
            surface->clipSaved = true;
            // A painter takes a clip through the transform set at that moment. The region is in
            // surface units, so only the surface scale may be in force here; the context's full
            // transform follows further down.
            p->setTransform(QTransform::fromScale(surfaceScale, surfaceScale));
            if (c) p->setClipRegion(*c, Qt::IntersectClip);
        } else {
            p->setTransform(QTransform::fromScale(surfaceScale, surfaceScale));
            if (c)
                p->setClipRegion(*c);
            else
                p->setClipping(false);
        }
        surface->stateOwner = this;
        surface->clipSerial = clipSerial;
    }
    // Setting an unchanged transform still makes the engine take it again.
    if (p->transform() != base) p->setTransform(base);
    p->setRenderHint(QPainter::Antialiasing, false);
    // ApplyRop2 can leave another composition mode on the shared painter, so these settings are
    // put back for every draw instead of being trusted to stay.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setBackgroundMode(Qt::TransparentMode);
    return p;
}

void DeviceContext::Touch(const QRectF& r) {
    ++drawCount;
    QRect a = r.normalized().toAlignedRect().adjusted(-1, -1, 1, 1);
    damage = damage.united(a);
    if (boundsEnabled) bounds = bounds.united(a);
}

// Hatches and dashes are laid out in pixels of 96 to the inch and would shrink to almost nothing
// on a fine vector device. At 600 dpi the factor is 600 / 96 = 6.25, rounded to 6; in an image it
// stays 1.
int DeviceContext::PatternScale() const {
    if (!Vector()) return 1;
    return std::max(1, RoundDevice(caps.logPixelsX / 96.0));
}

// The horizontal scale alone sets the width, for lines in both directions. A pen of 3 at a scale
// of 0.1 is 0.3 wide on a vector device and one whole pixel in an image, so that it does not
// vanish. Zero is passed on as zero.
double DeviceContext::DevicePenWidth(const PenObj& pen) const {
    if (pen.width == 0) return 0;
    double w = pen.width * std::fabs(ScaleX());
    if (!Vector()) w = std::max(1, RoundDevice(w));
    return w;
}

// Builds the pen in device units from the context's present scale and colours, so it has to be
// made again when these change. The forced colour, where ApplyRop2 gave one, replaces the pen's
// own.
QPen DeviceContext::MakePen(const PenObj& pen, std::optional<QColor> forceColor) const {
    int style = pen.Style();
    if (style == PS_NULL) return QPen(Qt::NoPen);
    QPen qp(forceColor ? *forceColor : Color(pen.color));
    double w = DevicePenWidth(pen);
    bool thin = w <= 1.0;
    // A pen of width zero is one pixel of whatever device draws it: in a
    // recording it stays one pixel when the recording is played larger or
    // smaller, its dashes counted in the player's pixels.
    const bool hairline = thin && (!Vector() || (pen.width == 0 && Recording()));
    if (hairline) {
        // Width zero together with the cosmetic flag keeps the line one pixel wide under any
        // transform.
        qp.setWidth(0);
        qp.setCosmetic(true);
        qp.setCapStyle(Qt::FlatCap);  // a line leaves out its last pixel
        qp.setJoinStyle(Qt::MiterJoin);
    } else {
        // A pen that is not a hairline but comes out thinner than one device unit is raised to one
        // unit.
        qp.setWidthF(thin ? 1.0 : w);
        Qt::PenCapStyle cap = Qt::RoundCap;
        Qt::PenJoinStyle join = Qt::RoundJoin;
        // Only an extended geometric pen brings its own caps and joins. Other wide pens get round
        // ones, other thin pens flat caps and mitred joins.
        if (pen.extended && pen.geometric) {
            switch (pen.style & PS_ENDCAP_MASK) {
            case PS_ENDCAP_SQUARE: cap = Qt::SquareCap; break;
            case PS_ENDCAP_FLAT: cap = Qt::FlatCap; break;
            default: cap = Qt::RoundCap; break;
            }
            switch (pen.style & PS_JOIN_MASK) {
            case PS_JOIN_BEVEL: join = Qt::BevelJoin; break;
            case PS_JOIN_MITER: join = Qt::MiterJoin; break;
            default: join = Qt::RoundJoin; break;
            }
        } else if (thin) {
            cap = Qt::FlatCap;
            join = Qt::MiterJoin;
        }
        qp.setCapStyle(cap);
        qp.setJoinStyle(join);
    }
    // Styled lines. A pen of CreatePen wider than one device unit draws solid,
    // as the window system draws it.
    bool styled = style == PS_DASH || style == PS_DOT || style == PS_DASHDOT || style == PS_DASHDOTDOT ||
                  style == PS_ALTERNATE || style == PS_USERSTYLE;
    // An extended pen keeps its pattern at any width; a plain one only while it is thin.
    if (styled && (pen.extended || thin)) {
        QList<qreal> dashes;
        bool geometricDashes = pen.extended && pen.geometric && !thin;
        if (style == PS_USERSTYLE) {
            // Qt counts dash lengths in pen widths. A user dash of 10 at a scale of 2 with a pen 4
            // units wide gives 10 * 2 / 4 = 5 widths, which are the 20 device units that 10
            // logical units cover.
            double unit = geometricDashes ? std::fabs(ScaleX()) / std::max(w, 1.0) : 1.0;
            if (!geometricDashes && !hairline) unit = PatternScale();
            // The lower limit keeps an entry of zero from becoming a dash or gap without any
            // length.
            for (DWORD d : pen.userStyle) dashes << std::max(0.01, d * unit);
            // Qt takes dashes and gaps in pairs, so an odd list repeats its last entry: 3, 2, 5
            // becomes 3, 2, 5, 5.
            if (dashes.size() % 2 == 1) dashes << dashes.last();
        } else if (geometricDashes) {
            switch (style) {
            case PS_DASH: dashes = {3, 1}; break;
            case PS_DOT: dashes = {1, 1}; break;
            case PS_DASHDOT: dashes = {3, 1, 1, 1}; break;
            default: dashes = {3, 1, 1, 1, 1, 1}; break;
            }
        } else {
            // The lengths alternate between line and gap and are meant for a pen one pixel wide:
            // PS_DASH draws 18 and leaves out 6.
            switch (style) {
            case PS_DASH: dashes = {18, 6}; break;
            case PS_DOT: dashes = {3, 3}; break;
            case PS_DASHDOT: dashes = {9, 6, 3, 6}; break;
            case PS_DASHDOTDOT: dashes = {9, 3, 3, 3, 3, 3}; break;
            default: dashes = {1, 1}; break;
            }
            if (!hairline) {
                // On a vector device of 600 dpi the factor is 6, so a thin pen's dash of 18
                // becomes 108 units.
                int f = PatternScale();
                for (auto& d : dashes) d *= f;
            }
        }
        qp.setDashPattern(dashes);
    }
    return qp;
}

namespace {

// The 8 x 8 hatch of the window system; set = line.
bool HatchBit(int hatch, int x, int y) {
    // x and y run from 0 to 7 within one tile. The diagonals meet across tiles: the line that
    // leaves at 7, 7 enters the next tile at 0, 0.
    switch (hatch) {
    case HS_HORIZONTAL: return y == 4;
    case HS_VERTICAL: return x == 4;
    case HS_FDIAGONAL: return x == y;      // "\" from the top left
    case HS_BDIAGONAL: return x + y == 7;  // "/" from the bottom left
    case HS_CROSS: return x == 4 || y == 4;
    case HS_DIAGCROSS: return x == y || x + y == 7;
    default: return false;
    }
}

QImage Scaled(const QImage& img, int f) {
    if (f <= 1) return img;
    // The fast transformation repeats pixels without blending them, so the pattern keeps sharp
    // edges and its exact colours.
    return img.scaled(img.width() * f, img.height() * f, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

// Takes the colours, background mode and palette as they are now. A brush made earlier does not
// follow later changes of the context, so it has to be made for the draw at hand.
QBrush DeviceContext::MakeBrush(const BrushObj& brush, std::optional<QColor> forceColor) const {
    switch (brush.style) {
    case BS_NULL: return QBrush(Qt::NoBrush);
    case BS_SOLID: return QBrush(forceColor ? *forceColor : Color(brush.color));
    case BS_HATCHED: {
        QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
        QRgb line = (forceColor ? *forceColor : Color(brush.color)).rgba();
        // In transparent mode the gaps between the hatch lines get alpha 0, and what lies on the
        // surface shows through them.
        QRgb back = st.bkMode == OPAQUE ? Color(st.bkColor).rgba() : 0u;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) img.setPixel(x, y, HatchBit(brush.hatch, x, y) ? line : back);
        return QBrush(Scaled(img, PatternScale()));
    }
    default: {
        if (brush.pattern.isNull()) return QBrush(Qt::NoBrush);
        // Shares its pixels with the stored pattern until the first write through scanLine, which
        // gives this image its own copy. The brush object itself is not changed.
        QImage img = brush.pattern;
        // A mono pattern has no colours of its own: dark pixels take the context's text colour,
        // light ones its background colour. With a forced colour both become that colour, so the
        // pattern turns into an even fill.
        if (brush.monoPattern || forceColor) {
            QRgb fore = (forceColor ? *forceColor : Color(st.textColor)).rgb();
            QRgb back = forceColor ? fore : Color(st.bkColor).rgb();
            img = img.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < img.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < img.width(); ++x) row[x] = qGray(row[x]) >= 128 ? back : fore;
            }
        } else if (MonoSurface()) {
            // Each pixel goes through the black and white decision in Resolve. The rows are read
            // as 32-bit pixels, so the stored pattern has to be in such a format; only the branch
            // above converts it.
            for (int y = 0; y < img.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < img.width(); ++x)
                    row[x] = Color(RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x]))).rgb();
            }
        }
        return QBrush(Scaled(img, PatternScale()));
    }
    }
}

// Sets the painter up for the context's drawing mode and returns false when nothing is to be
// drawn. It belongs after Begin, which resets the composition mode, and before MakePen and
// MakeBrush, which take the forced colour. Black and white need no raster operation: they force
// the colour and paint normally.
bool DeviceContext::ApplyRop2(QPainter* p, std::optional<QColor>* forceColor) const {
    using M = QPainter::CompositionMode;
    M mode = M::CompositionMode_SourceOver;
    switch (st.rop2) {
    case R2_NOP: return false;
    case R2_BLACK: *forceColor = QColor(0, 0, 0); break;
    case R2_WHITE: *forceColor = QColor(255, 255, 255); break;
    case R2_NOT: mode = M::RasterOp_NotDestination; break;
    case R2_XORPEN: mode = M::RasterOp_SourceXorDestination; break;
    case R2_NOTXORPEN: mode = M::RasterOp_NotSourceXorDestination; break;
    case R2_MASKPEN: mode = M::RasterOp_SourceAndDestination; break;
    case R2_MERGEPEN: mode = M::RasterOp_SourceOrDestination; break;
    case R2_NOTCOPYPEN: mode = M::RasterOp_NotSource; break;
    case R2_MASKNOTPEN: mode = M::RasterOp_NotSourceAndDestination; break;
    case R2_MASKPENNOT: mode = M::RasterOp_SourceAndNotDestination; break;
    case R2_MERGENOTPEN: mode = M::RasterOp_NotSourceOrDestination; break;
    case R2_MERGEPENNOT: mode = M::RasterOp_SourceOrNotDestination; break;
    case R2_NOTMASKPEN: mode = M::RasterOp_NotSourceOrNotDestination; break;
    case R2_NOTMERGEPEN: mode = M::RasterOp_NotSourceAndNotDestination; break;
    default: break;
    }
    if (mode != M::CompositionMode_SourceOver) {
        // Only some paint engines offer raster operations. R2_NOT turns round what is already
        // there and has no pen colour in it, so its substitute is black where the others keep the
        // pen.
        QPaintEngine* e = p->paintEngine();
        if (e == nullptr || !e->hasFeature(QPaintEngine::RasterOpModes)) {
            // A vector device cannot combine with what is already there; the
            // nearest it can do is to paint the pen's own colour.
            if (st.rop2 == R2_NOT) *forceColor = QColor(0, 0, 0);
            mode = M::CompositionMode_SourceOver;
        }
    }
    p->setCompositionMode(mode);
    return true;
}

}  // namespace plat::gdi

using namespace plat::gdi;

// --- creating and deleting contexts ---------------------------------------------------------

namespace plat::gdi {
HDC CreatePrinterContext(LPCSTR device, const void* devmode, bool infoOnly);  // print.cpp
}

// The name DISPLAY in either place, or a driver without a device, gives a context for information
// only: it can be measured and asked, but Begin returns no painter for it. Everything else goes to
// the printer side, also when both names are null.
HDC CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void* lpInitData) {
    (void)lpszOutput;
    auto isDisplay = [](LPCSTR s) { return s != nullptr && strcasecmp(s, "DISPLAY") == 0; };
    if (isDisplay(lpszDriver) || (lpszDriver != nullptr && lpszDevice == nullptr) || isDisplay(lpszDevice)) {
        auto dc = std::make_unique<DeviceContext>(DcKind::Info, ScreenCaps());
        dc->infoOnly = true;
        return AddDC(std::move(dc));
    }
    return CreatePrinterContext(lpszDevice, lpInitData, false);
}

// Makes the same choice as CreateDC; the difference is the last argument to CreatePrinterContext,
// which asks for an information context.
HDC CreateIC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void* lpInitData) {
    auto isDisplay = [](LPCSTR s) { return s != nullptr && strcasecmp(s, "DISPLAY") == 0; };
    if (isDisplay(lpszDriver) || isDisplay(lpszDevice) || (lpszDriver != nullptr && lpszDevice == nullptr))
        return CreateDC(lpszDriver, lpszDevice, lpszOutput, lpInitData);
    return CreatePrinterContext(lpszDevice, lpInitData, true);
}

// Takes over the capabilities of the given context and nothing else: pen, font, mapping and clip
// start at their defaults. A null handle means compatible with the screen, while an unknown one
// fails.
HDC CreateCompatibleDC(HDC hdc) {
    Caps caps = ScreenCaps();
    if (hdc != nullptr) {
        DeviceContext* src = FindDC(hdc);
        if (src == nullptr) return nullptr;
        caps = src->caps;
    }
    auto dc = std::make_unique<DeviceContext>(DcKind::Memory, caps);
    auto bmp = DefaultBitmap();
    dc->st.bitmap = bmp;
    // The surface stays with the bitmap once it is made, so another context that selects the
    // bitmap later draws through the same one.
    if (bmp->surface == nullptr) bmp->surface = std::make_shared<BitmapSurface>(bmp.get());
    dc->surface = bmp->surface;
    return AddDC(std::move(dc));
}

namespace plat::gdi {
void EndPrintJob(DeviceContext* dc, bool abort);  // print.cpp
void CloseMetafileRecording(DeviceContext* dc);   // metafile.cpp
std::unique_ptr<DeviceContext> RemoveDC(HDC hdc);
}  // namespace plat::gdi

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // The job and the recording are closed while the context is still in the table, so a lookup of
    // its handle during that work succeeds. A job still open at this point is ended as aborted,
    // not printed.
    if (dc->job != nullptr) EndPrintJob(dc, true);
    if (dc->meta != nullptr) CloseMetafileRecording(dc);
    // The context is destroyed when this pointer leaves the function; from here on the handle is
    // unknown to FindDC.
    std::unique_ptr<DeviceContext> owned = RemoveDC(hdc);
    return owned != nullptr ? TRUE : FALSE;
}

namespace plat::gdi {

// Draws into the caller's image, which is not owned here and has to outlive the context. Contexts
// on the same image share one surface, each with its own origin, visible area and resolution.
HDC CreateImageDC(QImage* image, const ImageDCOptions& options) {
    if (image == nullptr || image->isNull()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Caps caps = ScreenCaps();
    caps.technology = options.technology;
    caps.logPixelsX = options.dpiX > 0 ? options.dpiX : 96;
    caps.logPixelsY = options.dpiY > 0 ? options.dpiY : 96;
    // A display context goes on reporting the screen's size; for other technologies the image is
    // the page and gives both the printable and the physical size.
    if (options.technology != DT_RASDISPLAY) {
        caps.horzRes = caps.physWidth = image->width();
        caps.vertRes = caps.physHeight = image->height();
    }
    auto dc = std::make_unique<DeviceContext>(DcKind::Image, caps);
    dc->surface = ImageSurface::For(image);
    dc->origin = QPoint(options.origin.x, options.origin.y);
    if (options.visible != nullptr) {
        const RECT& v = *options.visible;
        // A RECT leaves out its right and bottom edge, while a QRect built from two corners
        // includes both. Left 0 and right 10 become columns 0 to 9, ten in all.
        dc->visible = QRegion(QRect(QPoint(v.left, v.top), QPoint(v.right - 1, v.bottom - 1)));
    }
    return AddDC(std::move(dc));
}

HDC CreatePaintDeviceDC(QPaintDevice* device, int technology) {
    if (device == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Images have their own registry. Going through CreateImageDC keeps one surface per image; a
    // DeviceSurface for it would be a second painter on the same pixels.
    if (device->devType() == QInternal::Image) {
        ImageDCOptions o;
        o.technology = technology;
        o.dpiX = device->logicalDpiX();
        o.dpiY = device->logicalDpiY();
        return CreateImageDC(static_cast<QImage*>(device), o);
    }
    Caps caps;
    caps.technology = technology;
    caps.logPixelsX = device->logicalDpiX();
    caps.logPixelsY = device->logicalDpiY();
    caps.horzRes = caps.physWidth = device->width();
    caps.vertRes = caps.physHeight = device->height();
    auto dc = std::make_unique<DeviceContext>(DcKind::Device, caps);
    dc->surface = DeviceSurface::For(device);
    return AddDC(std::move(dc));
}

// Gives the area drawn on since the last call and starts over, so a second call without drawing in
// between returns FALSE and an empty rectangle. The edges are device units with right and bottom
// left out, hence the added one.
BOOL TakeDamage(HDC hdc, RECT* deviceRect) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || deviceRect == nullptr) return FALSE;
    QRect d = dc->damage;
    dc->damage = QRect();
    if (d.isEmpty()) {
        *deviceRect = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *deviceRect = RECT{d.left(), d.top(), d.right() + 1, d.bottom() + 1};
    return TRUE;
}

// Made on the first call and the same for the whole process. It must not be given to DeleteDC,
// because the static would go on handing out the removed handle.
HDC ReferenceDC() {
    static HDC ref = [] {
        auto dc = std::make_unique<DeviceContext>(DcKind::Info, ReferenceCaps());
        dc->infoOnly = true;
        return AddDC(std::move(dc));
    }();
    return ref;
}

const QImage* ImageOf(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->surface == nullptr) return nullptr;
    return dc->surface->Image();
}

}  // namespace plat::gdi

// --- capabilities --------------------------------------------------------------------------

int GetDeviceCaps(HDC hdc, int nIndex) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    const Caps& c = dc->caps;
    // 5953 units at 720 dpi are 5953 * 25.4 / 720 = 210.008, reported as 210 mm.
    auto mm = [](int units, int dpi) { return static_cast<int>(std::lround(units * 25.4 / dpi)); };
    bool printer = c.technology == DT_RASPRINTER;
    switch (nIndex) {
    case DRIVERVERSION: return 0x0400;
    case TECHNOLOGY: return c.technology;
    case HORZSIZE: return mm(c.horzRes, c.logPixelsX);
    case VERTSIZE: return mm(c.vertRes, c.logPixelsY);
    case HORZRES: return c.horzRes;
    case VERTRES: return c.vertRes;
    case BITSPIXEL: return c.bitsPixel;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMMARKERS: return 0;
    case NUMFONTS: return 0;
    case NUMCOLORS: return c.numColors;
    case PDEVICESIZE: return 0;
    case CURVECAPS: return 0x01FF;
    case LINECAPS: return 0x00FE;
    case POLYGONALCAPS: return 0x00FF;
    case TEXTCAPS: return 0x7E9F;
    case CLIPCAPS: return 1;
    case RASTERCAPS: return c.rasterCaps;
    // The axes are crossed on purpose: a pixel gets narrower as the horizontal resolution grows.
    // At 600 by 300 dpi it is 300 wide to 600 high.
    case ASPECTX: return c.logPixelsY;
    case ASPECTY: return c.logPixelsX;
    case ASPECTXY: return static_cast<int>(std::lround(std::hypot(c.logPixelsX, c.logPixelsY)));
    case LOGPIXELSX: return c.logPixelsX;
    case LOGPIXELSY: return c.logPixelsY;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 20;
    case COLORRES: return 24;
    // Paper size and margins have a meaning for printers only, so other technologies answer 0 here
    // even where the fields are filled.
    case PHYSICALWIDTH: return printer ? c.physWidth : 0;
    case PHYSICALHEIGHT: return printer ? c.physHeight : 0;
    case PHYSICALOFFSETX: return printer ? c.physOffsetX : 0;
    case PHYSICALOFFSETY: return printer ? c.physOffsetY : 0;
    case SCALINGFACTORX: return 0;
    case SCALINGFACTORY: return 0;
    case VREFRESH: return printer ? 0 : 60;
    case DESKTOPVERTRES: return c.vertRes;
    case DESKTOPHORZRES: return c.horzRes;
    case BLTALIGNMENT: return 0;
    default: return 0;
    }
}

// --- state ---------------------------------------------------------------------------------

static void SelectBitmapState(DeviceContext* dc, const std::shared_ptr<BitmapObj>& bmp) {
    // Selecting the bitmap that is already in place must not end its painter or cause the clip to
    // be applied again.
    if (dc->st.bitmap == bmp) return;
    if (dc->st.bitmap != nullptr && !dc->st.bitmap->stock) {
        dc->st.bitmap->selectedInto = nullptr;
        // Draws the glyphs still held and ends the painter, so the bitmap's pixels are complete
        // once it is out of the context.
        if (dc->st.bitmap->surface != nullptr) dc->st.bitmap->surface->End();
    }
    dc->st.bitmap = bmp;
    if (bmp != nullptr) {
        if (!bmp->stock) bmp->selectedInto = dc;
        if (bmp->surface == nullptr) bmp->surface = std::make_shared<BitmapSurface>(bmp.get());
        dc->surface = bmp->surface;
    }
    // The surface is a different one now, so the clip has to be applied to its painter at the next
    // draw.
    dc->ClipChanged();
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    // The copy holds references to the selected objects, so they live on while the state is on the
    // stack. The number returned is the new depth, counted from 1, and is what RestoreDC accepts.
    dc->saved.push_back(dc->st);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int nSavedDC) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    int n = static_cast<int>(dc->saved.size());
    // Negative numbers count back from the latest state: with three saved, -1 gives level 3 and -3
    // gives level 1.
    int level = nSavedDC < 0 ? n + nSavedDC + 1 : nSavedDC;  // 1-based index of the state to restore
    if (nSavedDC == 0 || level < 1 || level > n) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Taken out of the stack rather than copied: no object's count moves.
    DcState s = std::move(dc->saved[static_cast<size_t>(level - 1)]);
    // The restored level goes as well as those above it: restoring level 2 of 3 leaves one state
    // on the stack.
    dc->saved.resize(static_cast<size_t>(level - 1));
    // The bitmap is taken out and the present one put in its place, so that SelectBitmapState sees
    // the change and releases the old bitmap properly. Moved in with the rest, the two would look
    // equal there and the surface would stay the old one.
    std::shared_ptr<BitmapObj> bmp = s.bitmap;
    s.bitmap = dc->st.bitmap;
    // A clip restored unchanged is not applied to the painter again (a
    // vector device writes every clip it is given).
    const bool sameClip = dc->st.clip == s.clip;
    dc->st = std::move(s);
    if (dc->kind == DcKind::Memory) SelectBitmapState(dc, bmp);
    if (!sameClip) dc->ClipChanged();
    return TRUE;
}

// The context keeps a reference of its own to what is selected. The return value is the handle of
// the object replaced, which callers use to put it back; only a region answers differently.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hgdiobj) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return nullptr;
    ObjectRef o = FindObject(hgdiobj);
    if (o == nullptr) return nullptr;
    switch (o->type) {
    case OBJ_PEN: {
        HGDIOBJ old = HandleOf(dc->st.pen.get());
        dc->st.pen = std::static_pointer_cast<PenObj>(o);
        return old;
    }
    case OBJ_BRUSH: {
        HGDIOBJ old = HandleOf(dc->st.brush.get());
        dc->st.brush = std::static_pointer_cast<BrushObj>(o);
        return old;
    }
    case OBJ_FONT: {
        HGDIOBJ old = HandleOf(dc->st.font.get());
        dc->st.font = std::static_pointer_cast<FontObj>(o);
        return old;
    }
    case OBJ_BITMAP: {
        auto bmp = std::static_pointer_cast<BitmapObj>(o);
        // Bitmaps go into memory contexts only, and into one at a time, since the surface follows
        // the bitmap. The stock bitmap is exempt: new memory contexts can all stand on it at once.
        if (dc->kind != DcKind::Memory ||
            (bmp->selectedInto != nullptr && bmp->selectedInto != dc && !bmp->stock)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        HGDIOBJ old = HandleOf(dc->st.bitmap.get());
        SelectBitmapState(dc, bmp);
        return old;
    }
    case OBJ_REGION: {
        // A region is copied into the clip and not held, so there is no former object to return.
        // The result is the kind of the new clip, dressed as a handle.
        int kind = SelectClipRgn(hdc, hgdiobj);
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(kind));
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return nullptr;
    switch (uObjectType) {
    // Plain and extended pens share one slot, so both questions get the same answer.
    case OBJ_PEN:
    case OBJ_EXTPEN: return HandleOf(dc->st.pen.get());
    case OBJ_BRUSH: return HandleOf(dc->st.brush.get());
    case OBJ_FONT: return HandleOf(dc->st.font.get());
    case OBJ_BITMAP: return HandleOf(dc->st.bitmap.get());
    case OBJ_PAL: return HandleOf(dc->st.palette.get());
    default: return nullptr;
    }
}

HPALETTE SelectPalette(HDC hdc, HPALETTE hpal, BOOL /*bForceBackground*/) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return nullptr;
    auto p = FindPalette(hpal);
    if (p == nullptr) return nullptr;
    HPALETTE old = HandleOf(dc->st.palette.get());
    dc->st.palette = p;
    return old;
}

UINT RealizePalette(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return GDI_ERROR;
    // Every surface holds true colour: a palette maps colours, it claims no
    // entries of a device palette.
    return 0;
}

COLORREF GetNearestColor(HDC hdc, COLORREF crColor) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    // Goes through the same step as drawing, so the answer is the colour a pen or brush would
    // really get: black or white on a mono surface.
    return dc->Resolve(crColor);
}

COLORREF SetDCBrushColor(HDC hdc, COLORREF crColor) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    COLORREF old = dc->st.dcBrushColor;
    dc->st.dcBrushColor = crColor;
    return old;
}

COLORREF SetDCPenColor(HDC hdc, COLORREF crColor) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    COLORREF old = dc->st.dcPenColor;
    dc->st.dcPenColor = crColor;
    return old;
}

UINT GetBoundsRect(HDC hdc, LPRECT lprcBounds, UINT flags) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lprcBounds == nullptr) return 0;
    if (dc->bounds.isEmpty())
        *lprcBounds = RECT{0, 0, 0, 0};
    else {
        POINT a = dc->ToLogical(dc->bounds.left(), dc->bounds.top());
        // The bounds are kept in device units with the last column and row included. One is added
        // before mapping, as a RECT names the edge just past them.
        POINT b = dc->ToLogical(dc->bounds.right() + 1, dc->bounds.bottom() + 1);
        *lprcBounds = RECT{a.x, a.y, b.x, b.y};
    }
    // Worked out before a reset below, so the result describes the bounds that were just handed
    // out.
    UINT r = (dc->bounds.isEmpty() ? DCB_RESET : DCB_SET) | (dc->boundsEnabled ? DCB_ENABLE : DCB_DISABLE);
    if (flags & DCB_RESET) dc->bounds = QRect();
    return r;
}

UINT SetBoundsRect(HDC hdc, const RECT* lprcBounds, UINT flags) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    UINT r = (dc->bounds.isEmpty() ? DCB_RESET : DCB_SET) | (dc->boundsEnabled ? DCB_ENABLE : DCB_DISABLE);
    // The reset comes before the accumulation: both flags together replace the old bounds by the
    // given rectangle.
    if (flags & DCB_RESET) dc->bounds = QRect();
    if ((flags & DCB_ACCUMULATE) && lprcBounds != nullptr) {
        POINT a = dc->ToDevice(lprcBounds->left, lprcBounds->top);
        POINT b = dc->ToDevice(lprcBounds->right, lprcBounds->bottom);
        dc->bounds = dc->bounds.united(QRect(QPoint(a.x, a.y), QPoint(b.x - 1, b.y - 1)).normalized());
    }
    if (flags & DCB_ENABLE) dc->boundsEnabled = true;
    // Checked last, so with both flags given the collecting ends up switched off.
    if (flags & DCB_DISABLE) dc->boundsEnabled = false;
    return r;
}

BOOL GdiFlush() { return TRUE; }

// --- attributes ---------------------------------------------------------------------------------

#define QIV_DC_ATTRIBUTE(type, getName, setName, member, fail)          \
    type getName(HDC hdc) {                                             \
        DeviceContext* dc = FindDC(hdc);                                \
        return dc != nullptr ? static_cast<type>(dc->st.member) : fail; \
    }

// These lines produce the getters only; the setters stand below, as their checks differ. The last
// argument is the value returned for an unknown handle.
QIV_DC_ATTRIBUTE(COLORREF, GetTextColor, SetTextColor, textColor, CLR_INVALID)
QIV_DC_ATTRIBUTE(COLORREF, GetBkColor, SetBkColor, bkColor, CLR_INVALID)
QIV_DC_ATTRIBUTE(int, GetBkMode, SetBkMode, bkMode, 0)
QIV_DC_ATTRIBUTE(int, GetROP2, SetROP2, rop2, 0)
QIV_DC_ATTRIBUTE(int, GetStretchBltMode, SetStretchBltMode, stretchMode, 0)
QIV_DC_ATTRIBUTE(int, GetPolyFillMode, SetPolyFillMode, polyFillMode, 0)
QIV_DC_ATTRIBUTE(int, GetArcDirection, SetArcDirection, arcDirection, 0)
QIV_DC_ATTRIBUTE(UINT, GetTextAlign, SetTextAlign, textAlign, GDI_ERROR)
QIV_DC_ATTRIBUTE(int, GetTextCharacterExtra, SetTextCharacterExtra, charExtra, static_cast<int>(0x80000000))
QIV_DC_ATTRIBUTE(int, GetMapMode, SetMapMode, mapMode, 0)
#undef QIV_DC_ATTRIBUTE

COLORREF SetTextColor(HDC hdc, COLORREF crColor) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    COLORREF old = dc->st.textColor;
    dc->st.textColor = crColor;
    return old;
}

COLORREF SetBkColor(HDC hdc, COLORREF crColor) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    COLORREF old = dc->st.bkColor;
    dc->st.bkColor = crColor;
    return old;
}

int SetBkMode(HDC hdc, int iBkMode) {
    DeviceContext* dc = FindDC(hdc);
    // Zero can stand for failure because neither mode has that value. A refused mode leaves the
    // old one in force.
    if (dc == nullptr || (iBkMode != TRANSPARENT && iBkMode != OPAQUE)) return 0;
    int old = dc->st.bkMode;
    dc->st.bkMode = iBkMode;
    return old;
}

int SetROP2(HDC hdc, int fnDrawMode) {
    DeviceContext* dc = FindDC(hdc);
    // The drawing modes are consecutive numbers from R2_BLACK to R2_WHITE, so a range check covers
    // them.
    if (dc == nullptr || fnDrawMode < R2_BLACK || fnDrawMode > R2_WHITE) return 0;
    int old = dc->st.rop2;
    dc->st.rop2 = fnDrawMode;
    return old;
}

int SetStretchBltMode(HDC hdc, int iStretchMode) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || iStretchMode < BLACKONWHITE || iStretchMode > HALFTONE) return 0;
    int old = dc->st.stretchMode;
    dc->st.stretchMode = iStretchMode;
    return old;
}

int SetPolyFillMode(HDC hdc, int iPolyFillMode) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || (iPolyFillMode != ALTERNATE && iPolyFillMode != WINDING)) return 0;
    int old = dc->st.polyFillMode;
    dc->st.polyFillMode = iPolyFillMode;
    return old;
}

int SetArcDirection(HDC hdc, int ArcDirection) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || (ArcDirection != AD_CLOCKWISE && ArcDirection != AD_COUNTERCLOCKWISE)) return 0;
    int old = dc->st.arcDirection;
    dc->st.arcDirection = ArcDirection;
    return old;
}

UINT SetTextAlign(HDC hdc, UINT fMode) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return GDI_ERROR;
    UINT old = dc->st.textAlign;
    // Bits outside the mask are dropped without an error, so GetTextAlign may return less than was
    // set.
    dc->st.textAlign = fMode & TA_MASK;
    return old;
}

int SetTextCharacterExtra(HDC hdc, int nCharExtra) {
    DeviceContext* dc = FindDC(hdc);
    // Negative spacing is a valid setting, so failure has a value of its own far outside any
    // sensible spacing.
    if (dc == nullptr) return static_cast<int>(0x80000000);
    int old = dc->st.charExtra;
    dc->st.charExtra = nCharExtra;
    return old;
}

BOOL SetTextJustification(HDC hdc, int nBreakExtra, int nBreakCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // A count of zero or less switches justification off, and the extra is cleared with it so that
    // none is left over.
    dc->st.breakExtra = nBreakCount > 0 ? nBreakExtra : 0;
    dc->st.breakCount = std::max(0, nBreakCount);
    return TRUE;
}

DWORD SetMapperFlags(HDC hdc, DWORD dwFlag) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return GDI_ERROR;
    DWORD old = dc->st.mapperFlags;
    dc->st.mapperFlags = dwFlag;
    return old;
}

BOOL SetBrushOrgEx(HDC hdc, int nXOrg, int nYOrg, LPPOINT lppt) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lppt != nullptr) *lppt = dc->st.brushOrg;
    dc->st.brushOrg = POINT{nXOrg, nYOrg};
    return TRUE;
}

BOOL GetBrushOrgEx(HDC hdc, LPPOINT lppt) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lppt == nullptr) return FALSE;
    *lppt = dc->st.brushOrg;
    return TRUE;
}

// --- mapping ---------------------------------------------------------------------------------

int SetMapMode(HDC hdc, int fnMapMode) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || fnMapMode < MM_TEXT || fnMapMode > MM_ANISOTROPIC) return 0;
    int old = dc->st.mapMode;
    dc->st.mapMode = fnMapMode;
    // The fixed modes write their extents here, while the isotropic one inherits those of the mode
    // before. These may differ per axis, so they are levelled right after.
    dc->SetExtentsForMode();
    dc->AdjustIsotropic();
    return old;
}

BOOL SetWindowOrgEx(HDC hdc, int X, int Y, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lpPoint != nullptr) *lpPoint = dc->st.windowOrg;
    // The clip needs no update: it is kept in device units, which a new logical mapping does not
    // move.
    dc->st.windowOrg = POINT{X, Y};
    return TRUE;
}

BOOL GetWindowOrgEx(HDC hdc, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lpPoint == nullptr) return FALSE;
    *lpPoint = dc->st.windowOrg;
    return TRUE;
}

BOOL OffsetWindowOrgEx(HDC hdc, int nXOffset, int nYOffset, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lpPoint != nullptr) *lpPoint = dc->st.windowOrg;
    // Counted in logical units; the viewport counterpart below counts in device units.
    dc->st.windowOrg.x += nXOffset;
    dc->st.windowOrg.y += nYOffset;
    return TRUE;
}

BOOL SetViewportOrgEx(HDC hdc, int X, int Y, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lpPoint != nullptr) *lpPoint = dc->st.viewportOrg;
    dc->st.viewportOrg = POINT{X, Y};
    return TRUE;
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lpPoint == nullptr) return FALSE;
    *lpPoint = dc->st.viewportOrg;
    return TRUE;
}

BOOL OffsetViewportOrgEx(HDC hdc, int nXOffset, int nYOffset, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lpPoint != nullptr) *lpPoint = dc->st.viewportOrg;
    dc->st.viewportOrg.x += nXOffset;
    dc->st.viewportOrg.y += nYOffset;
    return TRUE;
}

static bool ScalableMode(const DeviceContext* dc) {
    return dc->st.mapMode == MM_ISOTROPIC || dc->st.mapMode == MM_ANISOTROPIC;
}

BOOL SetWindowExtEx(HDC hdc, int nXExtent, int nYExtent, LPSIZE lpSize) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lpSize != nullptr) *lpSize = dc->st.windowExt;
    if (!ScalableMode(dc)) return TRUE;  // the fixed modes ignore new extents
    if (nXExtent == 0 || nYExtent == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    dc->st.windowExt = SIZE{nXExtent, nYExtent};
    // In isotropic mode this may shrink the viewport, and a later call does not grow it back. The
    // window extents are therefore best set before the viewport extents.
    dc->AdjustIsotropic();
    return TRUE;
}

BOOL GetWindowExtEx(HDC hdc, LPSIZE lpSize) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lpSize == nullptr) return FALSE;
    *lpSize = dc->st.windowExt;
    return TRUE;
}

BOOL SetViewportExtEx(HDC hdc, int nXExtent, int nYExtent, LPSIZE lpSize) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lpSize != nullptr) *lpSize = dc->st.viewportExt;
    if (!ScalableMode(dc)) return TRUE;
    if (nXExtent == 0 || nYExtent == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    dc->st.viewportExt = SIZE{nXExtent, nYExtent};
    // In isotropic mode a window of 1000 by 1000 with a viewport set to 800 by 600 ends with 600
    // by 600 at equal resolutions, so GetViewportExtEx may differ from what was passed in.
    dc->AdjustIsotropic();
    return TRUE;
}

BOOL GetViewportExtEx(HDC hdc, LPSIZE lpSize) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lpSize == nullptr) return FALSE;
    *lpSize = dc->st.viewportExt;
    return TRUE;
}

// Changes the extents only when both axes work out. A zero denominator, a result of zero or one
// beyond the range of int leaves them as they were.
static BOOL ScaleExtent(SIZE& ext, int xn, int xd, int yn, int yd) {
    if (xd == 0 || yd == 0) return FALSE;
    // Widened and multiplied before dividing: 100 scaled by 3 / 2 gives 150, where dividing first
    // would give 100.
    long long cx = static_cast<long long>(ext.cx) * xn / xd;
    long long cy = static_cast<long long>(ext.cy) * yn / yd;
    if (cx == 0 || cy == 0 || cx > INT_MAX || cx < INT_MIN || cy > INT_MAX || cy < INT_MIN) return FALSE;
    ext = SIZE{static_cast<LONG>(cx), static_cast<LONG>(cy)};
    return TRUE;
}

BOOL ScaleWindowExtEx(HDC hdc, int Xnum, int Xdenom, int Ynum, int Ydenom, LPSIZE lpSize) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // Written before the checks, so the caller gets the old extents even if the scaling is
    // refused.
    if (lpSize != nullptr) *lpSize = dc->st.windowExt;
    if (!ScalableMode(dc)) return TRUE;
    if (!ScaleExtent(dc->st.windowExt, Xnum, Xdenom, Ynum, Ydenom)) return FALSE;
    dc->AdjustIsotropic();
    return TRUE;
}

BOOL ScaleViewportExtEx(HDC hdc, int Xnum, int Xdenom, int Ynum, int Ydenom, LPSIZE lpSize) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    if (lpSize != nullptr) *lpSize = dc->st.viewportExt;
    if (!ScalableMode(dc)) return TRUE;
    if (!ScaleExtent(dc->st.viewportExt, Xnum, Xdenom, Ynum, Ydenom)) return FALSE;
    dc->AdjustIsotropic();
    return TRUE;
}

BOOL LPtoDP(HDC hdc, LPPOINT lpPoints, int nCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || (lpPoints == nullptr && nCount > 0)) return FALSE;
    // Converts in place. A count of zero or less touches nothing and still succeeds, even with a
    // null pointer.
    for (int i = 0; i < nCount; ++i) lpPoints[i] = dc->ToDevice(lpPoints[i].x, lpPoints[i].y);
    return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT lpPoints, int nCount) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || (lpPoints == nullptr && nCount > 0)) return FALSE;
    // Both directions round, so going there and back can lose detail: at a scale of 0.1 with
    // origins at zero, logical 13 becomes device 1 and returns as 10.
    for (int i = 0; i < nCount; ++i) lpPoints[i] = dc->ToLogical(lpPoints[i].x, lpPoints[i].y);
    return TRUE;
}

BOOL GetDCOrgEx(HDC hdc, LPPOINT lpPoint) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lpPoint == nullptr) return FALSE;
    *lpPoint = POINT{dc->origin.x(), dc->origin.y()};
    return TRUE;
}

// --- clipping -----------------------------------------------------------------------------

namespace {

// The whole drawable area in device units of the context.
QRegion DeviceBounds(const DeviceContext* dc) {
    // The size from the capabilities serves where there is no image. With one, the image's own
    // rectangle counts, seen from the context: an origin of 20, 10 puts the image's top left
    // corner at -20, -10.
    QRect r(0, 0, dc->caps.horzRes, dc->caps.vertRes);
    if (dc->surface != nullptr) {
        if (QImage* img = dc->surface->Image())
            r = QRect(-dc->origin.x(), -dc->origin.y(), img->width(), img->height());
    }
    QRegion reg(r);
    // The visible region is in surface units and is moved back by the origin, the reverse of what
    // SurfaceClip does.
    if (dc->visible) reg = reg.intersected(dc->visible->translated(-dc->origin));
    return reg;
}

// Sorts the corners first, as an axis may run backwards in the present mapping. Right and bottom
// are left out: 0 to 10 covers pixels 0 to 9. A rectangle without area gives an empty one, and
// clipping to that hides everything.
QRect LogicalToDeviceRect(const DeviceContext* dc, int l, int t, int r, int b) {
    POINT a = dc->ToDevice(l, t), c = dc->ToDevice(r, b);
    int x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    if (x1 <= x0 || y1 <= y0) return QRect();
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

int ClipKind(const DeviceContext* dc) {
    // Without a clip the drawable area counts as one plain rectangle.
    if (!dc->st.clip) return SIMPLEREGION;
    return RegionKind(*dc->st.clip);
}

}  // namespace

int SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

// The region is taken in device units as it stands; neither mapping nor scale is applied to it. It
// is combined with the clip by value, so the caller may change or delete the region afterwards.
int ExtSelectClipRgn(HDC hdc, HRGN hrgn, int fnMode) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return ERROR;
    if (hrgn == nullptr) {
        // A missing region has a meaning only for a plain copy, where it removes the clip.
        if (fnMode != RGN_COPY) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
        }
        dc->st.clip.reset();
        dc->ClipChanged();
        return SIMPLEREGION;
    }
    auto rgn = FindRegion(hrgn);
    if (rgn == nullptr) return ERROR;
    // With no clip selected the whole drawable area stands in for it, so that taking a region away
    // or inverting it has something to work on.
    QRegion current = dc->st.clip ? *dc->st.clip : DeviceBounds(dc);
    QRegion r;
    switch (fnMode) {
    case RGN_COPY: r = rgn->region; break;
    case RGN_AND: r = current.intersected(rgn->region); break;
    case RGN_OR: r = current.united(rgn->region); break;
    case RGN_XOR: r = current.xored(rgn->region); break;
    case RGN_DIFF: r = current.subtracted(rgn->region); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return ERROR;
    }
    // An empty result is stored as a clip that hides everything. That is not the same as reset
    // above, which removes the limit.
    dc->st.clip = r;
    dc->ClipChanged();
    return ClipKind(dc);
}

int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return ERROR;
    QRegion rect(LogicalToDeviceRect(dc, l, t, r, b));
    // Without a clip the rectangle itself becomes the clip, with no need for the drawable area.
    dc->st.clip = dc->st.clip ? dc->st.clip->intersected(rect) : rect;
    dc->ClipChanged();
    return ClipKind(dc);
}

int ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return ERROR;
    QRegion rect(LogicalToDeviceRect(dc, l, t, r, b));
    // Taking away needs a finite area to start from, unlike the intersection above.
    QRegion current = dc->st.clip ? *dc->st.clip : DeviceBounds(dc);
    dc->st.clip = current.subtracted(rect);
    dc->ClipChanged();
    return ClipKind(dc);
}

int OffsetClipRgn(HDC hdc, int nXOffset, int nYOffset) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return ERROR;
    if (dc->st.clip) {
        // An offset is a distance, so it is scaled but not moved by the origins: 5 logical units
        // at a scale of 2 shift the clip by 10.
        int dx = RoundDevice(nXOffset * dc->ScaleX()), dy = RoundDevice(nYOffset * dc->ScaleY());
        dc->st.clip->translate(dx, dy);
        dc->ClipChanged();
    }
    return ClipKind(dc);
}

int GetClipBox(HDC hdc, LPRECT lprc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lprc == nullptr) return ERROR;
    QRegion area = DeviceBounds(dc);
    // Kept within the drawable area, so the box is bounded even if the clip reaches beyond it or
    // none is set.
    if (dc->st.clip) area = area.intersected(*dc->st.clip);
    if (area.isEmpty()) {
        *lprc = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    QRect b = area.boundingRect();
    // The box is returned in logical units. In a mode with y upwards its top is the larger number.
    POINT p0 = dc->ToLogical(b.left(), b.top());
    POINT p1 = dc->ToLogical(b.right() + 1, b.bottom() + 1);
    *lprc = RECT{p0.x, p0.y, p1.x, p1.y};
    return RegionKind(area);
}

int GetClipRgn(HDC hdc, HRGN hrgn) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return -1;
    auto rgn = FindRegion(hrgn);
    if (rgn == nullptr) return -1;
    // 0 tells that there is no clip, and the caller's region is left untouched; 1 means it now
    // holds a copy, and -1 a bad handle.
    if (!dc->st.clip) return 0;
    rgn->region = *dc->st.clip;
    return 1;
}

BOOL PtVisible(HDC hdc, int X, int Y) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // Tested by the device pixel the point falls on, so logical points that round to the same
    // pixel get the same answer.
    POINT p = dc->ToDevice(X, Y);
    QRegion area = DeviceBounds(dc);
    if (dc->st.clip) area = area.intersected(*dc->st.clip);
    return area.contains(QPoint(p.x, p.y)) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* lprc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || lprc == nullptr) return FALSE;
    QRect r = LogicalToDeviceRect(dc, lprc->left, lprc->top, lprc->right, lprc->bottom);
    // A rectangle that shrinks to nothing in device units covers no pixel and counts as not
    // visible.
    if (r.isEmpty()) return FALSE;
    QRegion area = DeviceBounds(dc);
    if (dc->st.clip) area = area.intersected(*dc->st.clip);
    // One shared pixel is enough; the rectangle need not lie inside the clip as a whole.
    return area.intersects(r) ? TRUE : FALSE;
}
