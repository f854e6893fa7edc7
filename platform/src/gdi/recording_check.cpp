// The bounded reader of recordings (QPicture data, format version 20, the
// layout Qt 6.0 to 6.4 write). It walks the stream as Qt's player would read
// it, record by record, and checks every kind, length, count and value
// against what the layer's own recordings hold, with fixed limits on lists,
// texts and images and on the drawing the whole recording may ask for.
#include "recording_check.h"

#include <QByteArrayView>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace plat::gdi {

namespace {

constexpr quint16 kFormat = kRecordingFormat;
constexpr quint32 kMaxRecords = 1000000;
constexpr double kMaxCoord = 1e7;  // device units; a metre at 10,000 dpi
constexpr double kMaxScale = 1e4;  // of a recorded world transform
constexpr double kMaxPenWidth = 1e4;
constexpr quint32 kMaxPoints = 100000;  // of one point list or path
constexpr quint32 kMaxDashes = 64;
constexpr quint32 kMaxText = 32768;  // UTF-16 units of one text
constexpr quint32 kMaxName = 256;    // of a font's family and style names
constexpr quint32 kMaxFamilies = 16;
constexpr quint32 kMaxRects = 2000;  // of a clip region (Qt unites them one by one)
constexpr quint32 kMaxImageSide = 16384;
constexpr double kMaxImagePixels = 16.0 * 1024 * 1024;
constexpr double kMaxTotalPixels = 64.0 * 1024 * 1024;
// Points, text units and dash segments of the whole recording: far more than
// any page holds, far less than what keeps the player busy for long.
constexpr double kMaxWork = 4e6;

// Record kinds (Qt's QPicturePrivate::PaintCommand) that the picture paint
// engine writes for the layer's drawing.
enum : quint8 {
    kEllipse = 7,
    kPolyline = 12,
    kPolygon = 13,
    kImage = 18,
    kTextItem = 21,
    kPath = 25,
    kBegin = 30,
    kEnd = 31,
    kBkColor = 40,
    kBkMode = 41,
    kBrushOrigin = 43,
    kFont = 45,
    kPen = 46,
    kBrush = 47,
    kWorldMatrix = 55,
    kClipRegion = 61,
    kClipPath = 62,
    kRenderHints = 63,
    kComposition = 64,
    kClipEnabled = 65,
    kOpacity = 66,
};

// Big-endian values of one span of bytes. A read past the end sets the fault
// once and yields zero, so a check reads on and tests the fault at the end.
class Span {
public:
    Span(const unsigned char* p, size_t n, RecordingFault* fault) : m_p(p), m_n(n), m_fault(fault) {}

    size_t Left() const { return m_n - m_at; }
    size_t At() const { return m_at; }
    const unsigned char* Here() const { return m_p + m_at; }
    bool Take(size_t k) {
        if (k > Left()) {
            Fail(RecordingFault::Truncated);
            m_at = m_n;
            return false;
        }
        m_at += k;
        return true;
    }
    quint8 U8() { return Take(1) ? m_p[m_at - 1] : 0; }
    quint16 U16() { return Take(2) ? qFromBigEndian<quint16>(m_p + m_at - 2) : 0; }
    quint32 U32() { return Take(4) ? qFromBigEndian<quint32>(m_p + m_at - 4) : 0; }
    qint32 I32() { return static_cast<qint32>(U32()); }
    double F64() {
        if (!Take(8)) return 0;
        const quint64 bits = qFromBigEndian<quint64>(m_p + m_at - 8);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    void Fail(RecordingFault f) const {
        if (*m_fault == RecordingFault::Ok) *m_fault = f;
    }
    bool Failed() const { return *m_fault != RecordingFault::Ok; }

private:
    const unsigned char* m_p;
    size_t m_n;
    size_t m_at = 0;
    RecordingFault* m_fault;
};

struct Pt {
    double x = 0, y = 0;
};

// The state the player carries from record to record, as far as it decides
// how much work a drawing record is.
struct PlayState {
    double scale = 1;  // of the world transform
    bool dashed = false;
    bool cosmetic = true;
    double penWidth = 0;
    double dashPeriod = 0;  // in pen widths
};

class Checker {
public:
    explicit Checker(RecordingFault* fault) : m_fault(fault) {}

    void Record(quint8 kind, Span& s);
    void Header(Span& s, quint32* records);

private:
    void Value(Span& s, bool ok) const {
        if (!ok) s.Fail(RecordingFault::Value);
    }
    void Limit(Span& s, bool ok) const {
        if (!ok) s.Fail(RecordingFault::Limit);
    }
    double Coord(Span& s) {
        const double v = s.F64();
        Value(s, std::isfinite(v) && std::fabs(v) <= kMaxCoord);
        return v;
    }
    Pt Point(Span& s) {
        Pt p;
        p.x = Coord(s);
        p.y = Coord(s);
        return p;
    }
    // A QRectF: position and size; returns its perimeter.
    double Rect(Span& s) {
        Point(s);
        const double w = Coord(s), h = Coord(s);
        return 2 * (std::fabs(w) + std::fabs(h));
    }
    void Flag(Span& s, quint8 last) { Value(s, s.U8() <= last); }
    // A list of points; returns the length of the line through them.
    double Points(Span& s, bool closed);
    double Path(Span& s);
    void Color(Span& s);
    double Transform(Span& s);
    void Image(Span& s);
    void Png(Span& s);
    void Brush(Span& s);
    void Pen(Span& s);
    void String(Span& s, quint32 maxUnits);
    void Font(Span& s);
    void Region(Span& s);
    // Work of one drawing: its points or units, and the dash segments of a
    // styled outline of the given length.
    void Draw(Span& s, double units, double outline);

    RecordingFault* m_fault;
    PlayState m_state;
    double m_work = 0;
    double m_pixels = 0;
};

double Checker::Points(Span& s, bool closed) {
    const quint32 n = s.U32();
    Limit(s, n <= kMaxPoints);
    if (s.Failed() || n > s.Left() / 16) {
        s.Fail(RecordingFault::Truncated);
        return 0;
    }
    double length = 0;
    Pt first, prev;
    for (quint32 i = 0; i < n; ++i) {
        Pt p = Point(s);
        if (i == 0)
            first = p;
        else
            length += std::hypot(p.x - prev.x, p.y - prev.y);
        prev = p;
    }
    if (closed && n > 1) length += std::hypot(first.x - prev.x, first.y - prev.y);
    m_work += n;
    return length;
}

// A QPainterPath: its elements (a curve is one element and two data
// elements), the start of its last subpath and its fill rule. An empty path
// is its count alone.
double Checker::Path(Span& s) {
    const qint32 n = s.I32();
    Value(s, n >= 0);
    Limit(s, n <= static_cast<qint32>(kMaxPoints));
    if (s.Failed()) return 0;
    if (static_cast<size_t>(n) > s.Left() / 20) {
        s.Fail(RecordingFault::Truncated);
        return 0;
    }
    if (n == 0) return 0;
    enum { kMoveTo = 0, kLineTo = 1, kCurveTo = 2, kCurveData = 3 };
    double length = 0;
    Pt prev;
    int dataDue = 0;  // curve data elements still owed by the last curve
    for (qint32 i = 0; i < n; ++i) {
        const qint32 type = s.I32();
        const Pt p = Point(s);
        const bool expected = dataDue > 0
                                  ? type == kCurveData
                                  : (type >= kMoveTo && type <= kCurveTo && (i > 0 || type == kMoveTo));
        Value(s, expected);
        if (s.Failed()) return 0;
        if (type == kCurveTo)
            dataDue = 2;
        else if (type == kCurveData)
            --dataDue;
        if (type != kMoveTo) length += std::hypot(p.x - prev.x, p.y - prev.y);
        prev = p;
    }
    Value(s, dataDue == 0);
    const qint32 start = s.I32();
    Value(s, start >= 0 && start < n);
    const qint32 rule = s.I32();
    Value(s, rule == Qt::OddEvenFill || rule == Qt::WindingFill);
    m_work += n;
    return length;
}

// A QColor: its colour model and five 16-bit fields.
void Checker::Color(Span& s) {
    Value(s, s.U8() <= QColor::ExtendedRgb);
    s.Take(10);
}

// A QTransform: nine numbers, affine; returns its largest scale.
double Checker::Transform(Span& s) {
    double m[9];
    for (double& v : m) v = s.F64();
    for (double v : m) Value(s, std::isfinite(v));
    if (s.Failed()) return 1;
    Value(s, m[2] == 0 && m[5] == 0 && m[8] == 1);
    for (int i : {0, 1, 3, 4}) Value(s, std::fabs(m[i]) <= kMaxScale);
    Value(s, std::fabs(m[6]) <= kMaxCoord && std::fabs(m[7]) <= kMaxCoord);
    return std::max(std::hypot(m[0], m[1]), std::hypot(m[3], m[4]));
}

// A QImage: a null marker, then the picture as PNG.
void Checker::Image(Span& s) {
    const qint32 marker = s.I32();
    Value(s, marker == 0 || marker == 1);
    if (marker == 1 && !s.Failed()) Png(s);
}

// A PNG stream: its chunks up to IEND, the first one the header with sizes
// under the limits, and the whole stream decodes. The player reads the image
// straight from the recording and goes on reading wherever the decoder
// stopped: a stream that fails part way would turn the bytes after that
// point into records that nobody checked. One that decodes is read by the
// player exactly up to the end of IEND.
void Checker::Png(Span& s) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const unsigned char* sig = s.Here();
    const size_t start = s.At();
    if (!s.Take(sizeof kSignature)) return;
    Value(s, std::memcmp(sig, kSignature, sizeof kSignature) == 0);
    quint32 width = 0, height = 0;
    for (bool first = true; !s.Failed(); first = false) {
        const quint32 length = s.U32();
        const unsigned char* type = s.Here();
        if (!s.Take(4)) return;
        if (length > s.Left()) {
            s.Fail(RecordingFault::Truncated);
            return;
        }
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        Value(s, header == first);
        if (header) {
            Value(s, length == 13);
            Span h(s.Here(), length, m_fault);
            width = h.U32();
            height = h.U32();
            Limit(s, width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
                         double(width) * height <= kMaxImagePixels);
            m_pixels += double(width) * height;
            Limit(s, m_pixels <= kMaxTotalPixels);
        }
        s.Take(size_t(length) + 4);  // the data and its CRC
        if (std::memcmp(type, "IEND", 4) == 0) break;
    }
    if (s.Failed()) return;
    const QImage image = QImage::fromData(QByteArrayView(sig, static_cast<qsizetype>(s.At() - start)), "PNG");
    Value(s, !image.isNull() && image.width() == static_cast<int>(width) &&
                 image.height() == static_cast<int>(height));
}

// A QBrush: style, colour, a texture image for a pattern, its transform.
void Checker::Brush(Span& s) {
    const quint8 style = s.U8();
    // Gradients are never recorded; the texture pattern is the last style.
    Value(s, style <= Qt::TexturePattern && style != Qt::LinearGradientPattern &&
                 style != Qt::RadialGradientPattern && style != Qt::ConicalGradientPattern);
    Color(s);
    if (style == Qt::TexturePattern) Image(s);
    Transform(s);
}

// A QPen: style bits, cosmetic flag, width, brush, miter limit, dash list,
// dash offset and the default-width flag.
void Checker::Pen(Span& s) {
    const unsigned bits = s.U16();
    const unsigned styleMask = Qt::MPenStyle, capMask = Qt::MPenCapStyle, joinMask = Qt::MPenJoinStyle;
    const unsigned style = bits & styleMask, cap = bits & capMask, join = bits & joinMask;
    Value(s,
          (bits & ~(styleMask | capMask | joinMask)) == 0 && style <= Qt::CustomDashLine && cap != capMask);
    Value(s, join == Qt::MiterJoin || join == Qt::BevelJoin || join == Qt::RoundJoin ||
                 join == Qt::SvgMiterJoin);
    const quint8 cosmetic = s.U8();
    Value(s, cosmetic <= 1);
    const double width = s.F64();
    Value(s, std::isfinite(width) && width >= 0 && width <= kMaxPenWidth);
    Brush(s);
    const double miter = s.F64();
    Value(s, std::isfinite(miter) && miter >= 0 && miter <= kMaxPenWidth);
    const quint32 n = s.U32();
    Limit(s, n <= kMaxDashes);
    double period = 0;
    for (quint32 i = 0; i < n && !s.Failed(); ++i) {
        const double d = s.F64();
        Value(s, std::isfinite(d) && d >= 0 && d <= kMaxCoord);
        period += d;
    }
    const double offset = s.F64();
    Value(s, std::isfinite(offset) && std::fabs(offset) <= kMaxCoord);
    Flag(s, 1);
    // Qt's own patterns when the list is empty.
    if (n == 0) {
        switch (style) {
        case Qt::DashLine: period = 6; break;
        case Qt::DotLine: period = 3; break;
        case Qt::DashDotLine: period = 9; break;
        case Qt::DashDotDotLine: period = 12; break;
        default: break;
        }
    }
    m_state.dashed = style >= Qt::DashLine && style <= Qt::CustomDashLine;
    m_state.cosmetic = cosmetic != 0 || width == 0;
    m_state.penWidth = width;
    m_state.dashPeriod = period;
}

// A QString: its byte count (all ones for a null string), then UTF-16.
void Checker::String(Span& s, quint32 maxUnits) {
    const quint32 bytes = s.U32();
    if (bytes == 0xFFFFFFFFu) return;
    Value(s, bytes % 2 == 0);
    Limit(s, bytes / 2 <= maxUnits);
    if (!s.Failed()) s.Take(bytes);
    m_work += bytes / 2;
}

// A QFont as version 20 writes it.
void Checker::Font(Span& s) {
    String(s, kMaxName);  // family
    String(s, kMaxName);  // style name
    const double points = s.F64();
    const qint32 pixels = s.I32();
    Value(s, points == -1 || (std::isfinite(points) && points > 0 && points <= 8192));
    Value(s, pixels == -1 || (pixels > 0 && pixels <= 16384));
    s.U8();   // style hint
    s.U16();  // style strategy
    const quint16 weight = s.U16();
    Value(s, weight >= 1 && weight <= 1000);
    s.U8();  // style, underline, strike-out ... bits
    const quint16 stretch = s.U16();
    Value(s, stretch <= 4000);
    s.U8();                        // extended bits
    for (int i = 0; i < 2; ++i) {  // letter and word spacing, 1/64 units
        const qint32 spacing = s.I32();
        Value(s, spacing >= -(1 << 22) && spacing <= (1 << 22));
    }
    Flag(s, QFont::PreferFullHinting);
    Flag(s, QFont::Capitalize);
    const quint32 families = s.U32();
    Limit(s, families <= kMaxFamilies);
    for (quint32 i = 0; i < families && !s.Failed(); ++i) String(s, kMaxName);
}

// A QRegion: a byte array holding its rectangles (left, top, right, bottom).
void Checker::Region(Span& s) {
    const quint32 bytes = s.U32();
    if (bytes == 0 || bytes == 0xFFFFFFFFu) return;
    if (bytes > s.Left()) {
        s.Fail(RecordingFault::Truncated);
        return;
    }
    Span r(s.Here(), bytes, m_fault);
    s.Take(bytes);
    constexpr qint32 kRects = 10;  // QRGN_RECTS, the only form Qt writes
    Value(s, r.I32() == kRects);
    const quint32 n = r.U32();
    Limit(s, n <= kMaxRects);
    if (s.Failed()) return;
    Value(s, r.Left() == size_t(n) * 16);
    for (quint32 i = 0; i < n && !s.Failed(); ++i) {
        qint64 v[4];
        for (qint64& c : v) {
            c = r.I32();
            Value(s, std::abs(c) <= static_cast<qint64>(kMaxCoord));
        }
        Value(s, v[2] >= v[0] - 1 && v[3] >= v[1] - 1);
    }
    m_work += n;
}

void Checker::Draw(Span& s, double units, double outline) {
    m_work += units;
    if (m_state.dashed) {
        // Dashes are measured in pen widths, on the device for cosmetic pens.
        const double unit =
            m_state.cosmetic ? std::max(m_state.penWidth, 1.0) : m_state.penWidth * m_state.scale;
        const double period = unit * m_state.dashPeriod;
        if (!(period > 0)) {
            s.Fail(RecordingFault::Work);
            return;
        }
        m_work += outline * m_state.scale / period;
    }
    if (!(m_work <= kMaxWork)) s.Fail(RecordingFault::Work);
}

void Checker::Record(quint8 kind, Span& s) {
    switch (kind) {
    case kEllipse: Draw(s, 4, Rect(s)); break;
    case kPolyline: Draw(s, 0, Points(s, false)); break;
    case kPolygon: {
        const double outline = Points(s, true);
        Flag(s, 1);  // winding
        Draw(s, 0, outline);
        break;
    }
    case kImage:
        Rect(s);
        Image(s);
        Rect(s);  // source rectangle
        s.U32();  // conversion flags
        Draw(s, 1, 0);
        break;
    case kTextItem: {
        Point(s);
        String(s, kMaxText);
        Font(s);
        s.U32();  // render flags
        const double dpiScale = s.F64(), justify = s.F64();
        Value(s, std::isfinite(dpiScale) && dpiScale >= 0.01 && dpiScale <= 100);
        Value(s, std::isfinite(justify) && justify >= 0 && justify <= kMaxCoord);
        Draw(s, 1, 0);
        break;
    }
    case kPath: Draw(s, 0, Path(s)); break;
    case kEnd: break;
    case kBkColor: Color(s); break;
    case kBkMode: Flag(s, Qt::OpaqueMode); break;
    case kBrushOrigin: Point(s); break;
    case kFont: Font(s); break;
    case kPen: Pen(s); break;
    case kBrush: Brush(s); break;
    case kWorldMatrix:
        m_state.scale = Transform(s);
        Flag(s, 1);  // combine
        break;
    case kClipRegion:
        Region(s);
        Flag(s, Qt::IntersectClip);
        break;
    case kClipPath:
        Path(s);
        Flag(s, Qt::IntersectClip);
        break;
    case kRenderHints: s.U32(); break;
    case kComposition: Value(s, s.U32() <= QPainter::RasterOp_NotDestination); break;
    case kClipEnabled: Flag(s, 1); break;
    case kOpacity: {
        const double o = s.F64();
        Value(s, o >= 0 && o <= 1);
        break;
    }
    default: s.Fail(RecordingFault::Kind); break;
    }
    if (!s.Failed() && s.Left() != 0) s.Fail(RecordingFault::Length);
}

// Tag, check sum, version, then the opening record: the bounding rectangle
// (left, top, width, height) and the number of records that follow.
void Checker::Header(Span& s, quint32* records) {
    const unsigned char* tag = s.Here();
    if (!s.Take(4) || std::memcmp(tag, "QPIC", 4) != 0) {
        s.Fail(RecordingFault::Header);
        return;
    }
    const quint16 sum = s.U16();
    const auto rest =
        QByteArrayView(reinterpret_cast<const char*>(s.Here()), static_cast<qsizetype>(s.Left()));
    const quint16 major = s.U16(), minor = s.U16();
    const quint8 begin = s.U8(), length = s.U8();
    if (s.Failed() || qChecksum(rest) != sum || major != kFormat || minor != 0 || begin != kBegin ||
        length != 4) {
        s.Fail(RecordingFault::Header);
        return;
    }
    const qint32 left = s.I32(), top = s.I32(), width = s.I32(), height = s.I32();
    *records = s.U32();
    if (s.Failed()) return;
    for (qint32 v : {left, top, width, height})
        if (std::abs(static_cast<double>(v)) > kMaxCoord) s.Fail(RecordingFault::Header);
    if (width < 0 || height < 0 || *records < 1) s.Fail(RecordingFault::Header);
    if (*records > kMaxRecords) s.Fail(RecordingFault::Limit);
}

double GetF64(const char* p) {
    const quint64 bits = qFromBigEndian<quint64>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

void PutF64(char* p, double d) {
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    qToBigEndian(bits, p);
}

// Where a pen's values lie in its record (see Checker::Pen): style bits,
// cosmetic flag, width, the brush (style, colour, transform), miter limit,
// then the dash list's count.
constexpr size_t kPenCosmetic = 2, kPenWidth = 3, kPenBrushStyle = 11;
constexpr size_t kPenDashCount = kPenBrushStyle + 1 + 11 + 72 + 8;

// The smaller of a transform's two axis scales: a line drawn under it is
// at least that many device pixels wide per unit of its pen.
double AxisScale(const QTransform& t) {
    return std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// A pen record drawn at scale device pixels per unit of its width: one that
// would be thinner than a pixel becomes a one-pixel pen, its dashes (counted
// in pen widths, now in pixels) as long as they were, though never a period
// shorter than two pixels.
void WidenPen(char* v, size_t n, double scale) {
    if (n < kPenDashCount + 4) return;
    const auto* u = reinterpret_cast<const unsigned char*>(v);
    if (u[kPenCosmetic] != 0 || u[kPenBrushStyle] == Qt::TexturePattern) return;
    const double pixels = GetF64(v + kPenWidth) * scale;
    if (!(pixels > 0 && pixels < 1)) return;
    const quint32 count = qFromBigEndian<quint32>(v + kPenDashCount);
    const size_t dashesAt = kPenDashCount + 4;
    if (count > kMaxDashes || n < dashesAt + (size_t(count) + 1) * 8) return;
    v[kPenCosmetic] = 1;
    PutF64(v + kPenWidth, 0);
    double period = 0;
    for (quint32 i = 0; i < count; ++i) period += GetF64(v + dashesAt + 8 * i);
    double f = pixels;
    if (period > 0 && period * f < 2) f = 2 / period;
    for (quint32 i = 0; i <= count; ++i) {  // the dashes and the dash offset
        char* d = v + dashesAt + 8 * i;
        PutF64(d, GetF64(d) * f);
    }
}

}  // namespace

QByteArray RecordingForPlay(const QByteArray& recording, double scale) {
    QByteArray out(recording.constData(), recording.size());
    char* d = out.data();
    const size_t size = static_cast<size_t>(out.size());
    constexpr size_t kFirstRecord = 32, kRecordCount = 28;
    if (size < kFirstRecord) return out;
    const quint32 records = qFromBigEndian<quint32>(d + kRecordCount);
    QTransform world;
    // A pen is written before the drawing that uses it, the world matrix
    // possibly after it: the pen is sized at the first line it draws.
    size_t penAt = 0, penLength = 0;
    size_t at = kFirstRecord;
    for (quint32 i = 0; i < records && size - at >= 2; ++i) {
        const auto kind = static_cast<quint8>(d[at]);
        size_t length = static_cast<quint8>(d[at + 1]);
        at += 2;
        if (length == 255) {
            if (size - at < 4) break;
            length = qFromBigEndian<quint32>(d + at);
            at += 4;
        }
        if (length > size - at) break;
        const char* v = d + at;
        switch (kind) {
        case kPen:
            penAt = at;
            penLength = length;
            break;
        case kWorldMatrix:
            if (length >= 73) {
                double m[9];
                for (int k = 0; k < 9; ++k) m[k] = GetF64(v + 8 * k);
                const QTransform t(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
                world = v[72] != 0 ? t * world : t;
            }
            break;
        case kEllipse:
        case kPolyline:
        case kPolygon:
        case kPath:
            if (penLength != 0) WidenPen(d + penAt, penLength, scale * AxisScale(world));
            penLength = 0;
            break;
        default: break;
        }
        at += length;
    }
    const quint16 sum = qChecksum(QByteArrayView(out).sliced(6));
    qToBigEndian(sum, d + 4);
    return out;
}

RecordingFault CheckRecording(const unsigned char* data, size_t size) {
    RecordingFault fault = RecordingFault::Ok;
    if (data == nullptr) return RecordingFault::Header;
    Span s(data, size, &fault);
    Checker checker(&fault);
    quint32 records = 0;
    checker.Header(s, &records);
    for (quint32 i = 0; i < records && fault == RecordingFault::Ok; ++i) {
        if (s.Left() == 0) return RecordingFault::Count;
        const quint8 kind = s.U8();
        quint32 length = s.U8();
        if (length == 255) length = s.U32();
        if (fault != RecordingFault::Ok) break;
        if (length > s.Left()) return RecordingFault::Truncated;
        // The end record closes the recording and only the last one may be it.
        if ((kind == kEnd) != (i + 1 == records)) return RecordingFault::Count;
        Span payload(s.Here(), length, &fault);
        s.Take(length);
        checker.Record(kind, payload);
    }
    if (fault == RecordingFault::Ok && s.Left() != 0) fault = RecordingFault::Length;
    return fault;
}

}  // namespace plat::gdi
