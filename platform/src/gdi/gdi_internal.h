// Inside of the drawing layer: the objects behind the handles, the surfaces a
// device context paints on, and the device context itself with its state and
// its own mapping arithmetic. Shared by the files of src/gdi only.
#pragma once

// Qt first: the system's headers define macros (near, far, ...) that must not
// reach Qt's declarations.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QRawFont>
#include <QRegion>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plat/dc.h"
#include "plat/font.h"
#include "plat/gdi.h"
#include "plat/vertical.h"

namespace plat::gdi {

class DeviceContext;
class Surface;

// --- objects ---------------------------------------------------------------------------

struct Object {
    explicit Object(DWORD t) : type(t) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const DWORD type;                  // OBJ_*
    bool stock = false;                // stock objects are never deleted
    CGdiObject* attached = nullptr;    // the class-library object that owns the handle
    std::unique_ptr<CGdiObject> temp;  // wrapper handed out by FromHandle
};
using ObjectRef = std::shared_ptr<Object>;

struct PenObj : Object {
    PenObj() : Object(OBJ_PEN) {}
    DWORD style = PS_SOLID;  // the whole style word (type, end cap, join, style)
    int width = 0;           // logical units; 0 = one device pixel
    COLORREF color = 0;
    bool extended = false;         // made by ExtCreatePen
    bool geometric = false;        // width scales with the mapping
    std::vector<DWORD> userStyle;  // PS_USERSTYLE lengths (logical units for geometric pens)
    UINT brushStyle = BS_SOLID;
    ULONG_PTR brushHatch = 0;
    int Style() const { return static_cast<int>(style & PS_STYLE_MASK); }
};

struct BrushObj : Object {
    BrushObj() : Object(OBJ_BRUSH) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
    QImage pattern;                   // BS_PATTERN / BS_DIBPATTERN: RGB32 pixels
    bool monoPattern = false;         // paints 0 bits in the text colour, 1 bits in the background colour
    HBITMAP patternBitmap = nullptr;  // the handle the brush was made from (LOGBRUSH.lbHatch)
};

struct BitmapObj : Object {
    BitmapObj() : Object(OBJ_BITMAP) {}
    ~BitmapObj() override;
    QImage image;  // RGB32; a monochrome bitmap holds only black and white
    bool mono = false;
    int bitsPixel = 32;    // what GetObject reports
    SIZE dimension{0, 0};  // SetBitmapDimensionEx
    DeviceContext* selectedInto = nullptr;
    std::shared_ptr<Surface> surface;  // made when the bitmap is selected into a memory context
};

struct FontCacheEntry;
struct FontObj : Object {
    FontObj() : Object(OBJ_FONT) {}
    ~FontObj() override;
    LOGFONT lf{};
    // Resolved lazily (needs the font database); guarded by cacheMutex.
    std::mutex cacheMutex;
    bool resolved = false;
    QFont base;                               // family, weight, italic, underline, strike-out; no size
    bool cjk = false;                         // the family covers Japanese (half-width advance = em / 2)
    bool vertical = false;                    // the face began with "@" (see VerticalGlyph)
    std::shared_ptr<FontCacheEntry> metrics;  // shared by every font object of the same face and style
};

struct PaletteObj : Object {
    PaletteObj() : Object(OBJ_PAL) {}
    std::vector<PALETTEENTRY> entries;
};

struct RegionObj : Object {
    RegionObj() : Object(OBJ_REGION) {}
    QRegion region;
};

HGDIOBJ AddObject(ObjectRef obj);
ObjectRef FindObject(HGDIOBJ h);
template <class T>
std::shared_ptr<T> Find(HGDIOBJ h, DWORD type) {
    ObjectRef o = FindObject(h);
    if (o == nullptr || o->type != type) return nullptr;
    return std::static_pointer_cast<T>(o);
}
inline std::shared_ptr<PenObj> FindPen(HGDIOBJ h) { return Find<PenObj>(h, OBJ_PEN); }
inline std::shared_ptr<BrushObj> FindBrush(HGDIOBJ h) { return Find<BrushObj>(h, OBJ_BRUSH); }
inline std::shared_ptr<BitmapObj> FindBitmap(HGDIOBJ h) { return Find<BitmapObj>(h, OBJ_BITMAP); }
inline std::shared_ptr<FontObj> FindFont(HGDIOBJ h) { return Find<FontObj>(h, OBJ_FONT); }
inline std::shared_ptr<PaletteObj> FindPalette(HGDIOBJ h) { return Find<PaletteObj>(h, OBJ_PAL); }
inline std::shared_ptr<RegionObj> FindRegion(HGDIOBJ h) { return Find<RegionObj>(h, OBJ_REGION); }
HGDIOBJ HandleOf(const Object* o);
ObjectRef StockObject(int index);
// The 1 x 1 monochrome bitmap a new memory context holds.
std::shared_ptr<BitmapObj> DefaultBitmap();
// The brush behind a FillRect argument: a handle, or a system colour index + 1.
std::shared_ptr<BrushObj> BrushArgument(HBRUSH hbr);
// The region's kind: NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const QRegion& r);

// A bitmap's pixels as 8 x 8 (or larger) pattern image, RGB32.
QImage PatternImageOf(const BitmapObj& bmp);
// Decodes a packed device-independent bitmap to RGB32. pal is used for
// DIB_PAL_COLORS; with bitsSize the bits are checked against their length.
// A null image on damage.
QImage DecodeDib(const BITMAPINFO* info, const void* bits, UINT usage, const std::vector<PALETTEENTRY>* pal,
                 size_t bitsSize = SIZE_MAX, bool* monochrome = nullptr);
// A packed bitmap (header, colour table, bits) of size bytes, every part checked.
QImage DecodePackedDib(const BYTE* data, size_t size, UINT usage, const std::vector<PALETTEENTRY>* pal,
                       bool* monochrome = nullptr);
// Bytes needed by the bits the header describes, or SIZE_MAX when the header is unusable.
size_t DibBitsSize(const BITMAPINFOHEADER& h);
// Bytes of the colour table that follows the header.
size_t DibColorTableSize(const BITMAPINFOHEADER& h, UINT usage);

// --- surfaces ----------------------------------------------------------------------------

// What device contexts paint on. One QPainter per surface, shared by every
// context that paints there; the context that draws applies its own state.
class Surface {
public:
    virtual ~Surface();
    virtual QPaintDevice* Device() = 0;
    // Pixel access for raster surfaces; null for vector ones.
    virtual QImage* Image() { return nullptr; }
    bool Raster() { return Image() != nullptr; }
    // The active painter, begun when needed; null when the device refuses.
    // Glyphs held back are drawn first unless keepGlyphs is set.
    QPainter* Painter(bool keepGlyphs = false);
    void End();

    // Single characters drawn on a PDF device one call at a time (the
    // system's items draw their text so) are held back and reach the
    // device as one run of glyphs, which it writes with one font and
    // position setup instead of one for each character. Held glyphs share
    // the face and the colour; the painter's clip and transform do not
    // change while any are held, since every other use of the painter draws
    // them first (Painter(), End(), a new page).
    void HoldGlyph(const QRawFont& face, const QColor& color, quint32 glyph, const QPointF& at);
    void DrawHeldGlyphs();
    bool HoldsGlyphs() const { return !m_heldGlyphs.isEmpty(); }
    bool Active() const { return m_painter.isActive(); }

    // The state last applied to the painter, so that repeated drawing by the
    // same context does not set it again.
    const DeviceContext* stateOwner = nullptr;
    uint64_t clipSerial = 0;
    // A recording (QPicture) keeps its clips inside a saved painter state, so
    // that a picture played back can only narrow the player's own clip.
    bool recording = false;
    bool clipSaved = false;

protected:
    QPainter m_painter;

private:
    QRawFont m_heldFace;
    QColor m_heldColor;
    QList<quint32> m_heldGlyphs;
    QList<QPointF> m_heldPositions;  // baseline starts in the painter's coordinates
};

// A caller's image (a window's backing image). Shared by every context on it.
class ImageSurface : public Surface {
public:
    explicit ImageSurface(QImage* image) : m_image(image) {}
    ~ImageSurface() override;
    QPaintDevice* Device() override { return m_image; }
    QImage* Image() override { return m_image; }
    static std::shared_ptr<ImageSurface> For(QImage* image);

private:
    QImage* m_image;
};

// The pixels of a bitmap object.
class BitmapSurface : public Surface {
public:
    explicit BitmapSurface(BitmapObj* bmp) : m_bmp(bmp) {}
    ~BitmapSurface() override { End(); }
    QPaintDevice* Device() override { return &m_bmp->image; }
    QImage* Image() override { return &m_bmp->image; }

private:
    BitmapObj* m_bmp;
};

// Any other paint device (QPicture recordings, PDF writers, printers).
class DeviceSurface : public Surface {
public:
    explicit DeviceSurface(QPaintDevice* device) : m_device(device) {
        recording = device != nullptr && device->devType() == QInternal::Picture;
    }
    ~DeviceSurface() override;
    // The one surface of a caller's paint device, shared by its contexts.
    static std::shared_ptr<DeviceSurface> For(QPaintDevice* device);
    QPaintDevice* Device() override { return m_device; }
    QImage* Image() override;

private:
    QPaintDevice* m_device;
};

// --- device contexts -----------------------------------------------------------------------

struct Caps {
    int technology = DT_RASDISPLAY;
    int logPixelsX = 96;
    int logPixelsY = 96;
    int horzRes = 1920;  // printable area, device units
    int vertRes = 1080;
    int physWidth = 0;  // whole page (printers)
    int physHeight = 0;
    int physOffsetX = 0;
    int physOffsetY = 0;
    int bitsPixel = 32;
    int numColors = -1;
    int rasterCaps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
                     RC_STRETCHBLT | RC_FLOODFILL | RC_STRETCHDIB;
};
Caps ScreenCaps();
Caps ReferenceCaps();

struct DcState {
    std::shared_ptr<PenObj> pen;
    std::shared_ptr<BrushObj> brush;
    std::shared_ptr<FontObj> font;
    std::shared_ptr<BitmapObj> bitmap;
    std::shared_ptr<PaletteObj> palette;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF dcBrushColor = RGB(255, 255, 255);
    COLORREF dcPenColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFillMode = ALTERNATE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    int charExtra = 0;
    int breakExtra = 0;
    int breakCount = 0;
    DWORD mapperFlags = 0;
    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    POINT brushOrg{0, 0};
    POINT current{0, 0};
    std::optional<QRegion> clip;  // device units of the context
};

enum class DcKind { Image, Memory, Printer, Info, Metafile, Device };

// A print job running on a printer context (print.cpp) and a recording
// running on a metafile context (metafile.cpp).
struct PrintJob {
    virtual ~PrintJob() = default;
    bool pageOpen = false;
};
struct PrinterSetup;
struct MetafileRecording {
    virtual ~MetafileRecording() = default;
};

class DeviceContext {
public:
    DeviceContext(DcKind kind, const Caps& caps);
    ~DeviceContext();

    DcKind kind;
    Caps caps;
    DcState st;
    std::vector<DcState> saved;
    bool infoOnly = false;             // an information context: no output
    std::shared_ptr<Surface> surface;  // where drawing goes (memory contexts: the selected bitmap's)
    QPoint origin;                     // device (0, 0) on the surface
    std::optional<QRegion> visible;    // surface pixels the context may touch
    uint64_t clipSerial = 1;           // changes whenever the effective clip changes
    QRect damage;                      // device units touched since TakeDamage
    QRect bounds;                      // SetBoundsRect / GetBoundsRect
    uint32_t drawCount = 0;            // drawing calls that reached the surface
    bool boundsEnabled = false;
    CDC* attached = nullptr;
    std::unique_ptr<CDC> temp;
    std::unique_ptr<PrintJob> job;
    std::shared_ptr<PrinterSetup> printer;  // printer contexts: the printer and its settings
    double surfaceScale = 1.0;              // surface pixels per device unit
    std::shared_ptr<MetafileRecording> meta;
    ABORTPROC abortProc = nullptr;

    // --- mapping ---
    double ScaleX() const { return double(st.viewportExt.cx) / st.windowExt.cx; }
    double ScaleY() const { return double(st.viewportExt.cy) / st.windowExt.cy; }
    QPointF ToDeviceF(double x, double y) const {
        return QPointF((x - st.windowOrg.x) * ScaleX() + st.viewportOrg.x,
                       (y - st.windowOrg.y) * ScaleY() + st.viewportOrg.y);
    }
    POINT ToDevice(int x, int y) const;
    POINT ToLogical(int x, int y) const;
    QPointF ToLogicalF(double x, double y) const;
    // A point ready for painting: whole device units on raster surfaces.
    QPointF DrawPoint(int x, int y) const;
    // A logical rectangle as device units (left/top/right/bottom, not normalised).
    QRectF DeviceRect(int l, int t, int r, int b) const;
    bool Vector() const;
    // Drawing goes into a metafile's recording.
    bool Recording() const { return surface != nullptr && surface->recording; }
    void SetExtentsForMode();
    void AdjustIsotropic();

    // --- colours ---
    QColor Color(COLORREF c) const;
    bool MonoSurface() const { return kind == DcKind::Memory && st.bitmap != nullptr && st.bitmap->mono; }
    COLORREF Resolve(COLORREF c) const;  // palette indexes and monochrome surfaces resolved

    // --- painting ---
    // The painter with this context's clip and base transform, or null when the
    // context cannot draw now (no surface, no page, information context).
    // keepGlyphs leaves glyphs held on the surface for one more (text only).
    QPainter* Begin(bool keepGlyphs = false);
    QPainter* Painter() { return Begin(); }
    // The clip in surface pixels (visible part and the context's clip), or
    // nullopt when nothing limits drawing.
    std::optional<QRegion> SurfaceClip() const;
    void ClipChanged() { ++clipSerial; }
    void Touch(const QRectF& deviceRect);
    QTransform BaseTransform() const {
        QTransform t;
        t.scale(surfaceScale, surfaceScale);
        t.translate(origin.x(), origin.y());
        return t;
    }
    void ResetTransform(QPainter* p) const { p->setTransform(BaseTransform()); }

    // Pens and brushes as Qt sees them. forceColor replaces the colour
    // (R2_BLACK, R2_WHITE). A null pen/brush gives Qt::NoPen / Qt::NoBrush.
    QPen MakePen(const PenObj& pen, std::optional<QColor> forceColor = std::nullopt) const;
    QBrush MakeBrush(const BrushObj& brush, std::optional<QColor> forceColor = std::nullopt) const;
    double DevicePenWidth(const PenObj& pen) const;
    bool PenIsNull() const { return st.pen == nullptr || st.pen->Style() == PS_NULL; }
    bool BrushIsNull() const { return st.brush == nullptr || st.brush->style == BS_NULL; }
    // Sets the composition mode for the raster operation; false for R2_NOP.
    bool ApplyRop2(QPainter* p, std::optional<QColor>* forceColor) const;
    int PatternScale() const;
};

// Looks a context up by handle; null (and ERROR_INVALID_HANDLE) when unknown.
DeviceContext* FindDC(HDC hdc);
HDC AddDC(std::unique_ptr<DeviceContext> dc);
HDC HandleOfDC(const DeviceContext* dc);

// GDI-rounded conversion of a device value (half a unit goes up).
inline int RoundDevice(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Conversion of the system's Shift-JIS text at the edge.
QString FromSjis(const char* s, int n);
QString FromSjis(const std::string& s);
std::string ToSjis(const QString& s);

// Makes sure a Qt GUI application exists (fonts and text need one).
void EnsureGuiApp();

// --- text ----------------------------------------------------------------------------------

// A font measured at a whole reference size; the entry scales results to the
// exact size asked. Shared by every font object of the same face and style
// and kept for the process; what it holds never changes once taken.
struct FontCacheEntry {
    FontCacheEntry(const QFont& f, int pixels);
    const int refPixels;  // integer pixel size the metrics were taken at
    const QFont font;
    const QFontMetricsF metrics;
    // The metrics asked on every call, read once.
    const qreal ascent, descent, leading, averageCharWidth, maxWidth;
    const bool fixedPitch;
    qreal Advance(char16_t c);
    // The ink of the character drawn at the origin, reference pixels.
    QRectF Bounds(char16_t c);
    // Underline and strike-out: their thickness and their distances below
    // and above the baseline, reference pixels.
    struct Rules {
        qreal width, underline, strikeOut;
    };
    Rules LineRules();
    // The font at a device pixel size, aliased for monochrome surfaces and
    // non-antialiased fonts. The same QFont object for the same size, so that
    // Qt finds its loaded glyphs again; kept until the entry goes.
    QFont DeviceFont(int pixels, bool aliased);
    // The glyphs of the characters in the face at an exact device em (any
    // fraction of a pixel), false when the face lacks one of them. Kept by
    // character with the face, one face for each size in 1/1024 pixel.
    bool DeviceGlyphs(double em, bool aliased, const QString& text, QList<quint32>* glyphs, QRawFont* face);

private:
    struct DeviceFace {
        QFont font;
    };
    DeviceFace& Face(int pixels, bool aliased);  // the caller holds m_mutex
    struct GlyphFace {
        QRawFont raw;
        std::unordered_map<char16_t, quint32> glyphs;
    };

    qreal m_ascii[128];  // advances of the ASCII characters, taken at creation
    std::mutex m_mutex;  // guards the maps: entries are shared between threads
    std::unordered_map<char16_t, qreal> m_advances;
    std::unordered_map<int, DeviceFace> m_deviceFonts;      // by pixels * 2 + aliased
    std::unordered_map<long long, GlyphFace> m_glyphFaces;  // by em in 1/1024 pixel * 2 + aliased
};

// Everything needed to measure and draw text of the selected font on a context.
struct TextSetup {
    std::shared_ptr<FontObj> font;
    FontCacheEntry* ref = nullptr;  // reference metrics
    double emRef = 0;               // em height at 720 units per inch
    double k = 1;                   // emRef / ref->refPixels
    double stretch = 1;             // horizontal scale from lfWidth
    double refToLogX = 1;           // reference pixels -> logical units
    double refToLogY = 1;
    double refToDevX = 1;  // reference pixels -> device units
    double refToDevY = 1;
    double ascentRef = 0, descentRef = 0;
    double escapement = 0;  // degrees, counter-clockwise
    bool vertical = false;  // a vertical face: upright characters advance by the em
    double Advance(char16_t c) const {
        if (vertical && StandsUpright(c)) return emRef;
        return ref->Advance(c) * k * stretch;
    }
    static bool StandsUpright(char16_t c) {
        const VerticalGlyph g = VerticalGlyphOf(c);
        return g == VerticalGlyph::Upright || g == VerticalGlyph::RaisedForm;
    }
};
bool PrepareText(DeviceContext* dc, TextSetup& ts);

// Draws the characters of a vertical face one at a time as VerticalGlyph
// says, from the baseline start along dir, down pointing from the baseline
// towards the descent (device units); adv holds each character's advance.
// The painter holds the device font, scaled by scaleX and scaleY to the size.
void DrawVerticalText(QPainter* p, const DeviceContext* dc, const TextSetup& ts, const QString& text,
                      const std::vector<double>& adv, const QPointF& start, const QPointF& dir,
                      const QPointF& down, double scaleX, double scaleY);
std::shared_ptr<FontObj> DefaultFont();
void ResolveFont(FontObj& f);

}  // namespace plat::gdi
