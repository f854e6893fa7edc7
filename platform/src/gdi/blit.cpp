// Bit-block transfers: pattern fills, copies and stretches between contexts
// with the raster operations, device-independent bitmaps drawn on a context,
// and the rows of a bitmap read and written as such bitmaps.
//
// A monochrome source paints its black pixels in the destination's text
// colour and its white pixels in the destination's background colour; a
// colour source copied onto a monochrome surface becomes white where it has
// the source's background colour and black elsewhere.
#include "gdi_internal.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

using namespace plat::gdi;

namespace {

// The truth table of a raster operation sits in bits 16 to 23 of its code, so SRCCOPY (0x00CC0020)
// gives 0xCC. The low word is dropped; the functions below work from this byte alone.
BYTE RopCode(DWORD rop) { return static_cast<BYTE>((rop >> 16) & 0xFF); }

// Index of a truth-table bit: pattern * 4 + source * 2 + destination.
bool UsesSource(DWORD rop) {
    // Shifting by two lines up each table bit where the source is 1 with its twin where the source
    // is 0. If the pairs agree, the source cannot change the result. For 0xCC the two sides are
    // 0x33 and 0, so the source counts; for PATCOPY's 0xF0 both are 0x30, so it does not.
    BYTE r = RopCode(rop);
    return ((r >> 2) & 0x33) != (r & 0x33);
}

// The same test for the pattern, whose 1 half is the high nibble: 0xF0 compares 0xF with 0 and
// needs the brush, while 0xCC compares 0xC with 0xC and does not.
bool UsesPattern(DWORD rop) {
    BYTE r = RopCode(rop);
    return ((r >> 4) & 0x0F) != (r & 0x0F);
}

// Evaluates the truth table on whole 32-bit pixels at once. Each set bit of code adds the AND of
// the three operands, inverted where that bit's index has a 0 for them. For 0xCC the bits 2, 3, 6
// and 7 are set; their terms cover every mix of p and d with s, so the OR is s itself.
QRgb Rop3(BYTE code, QRgb p, QRgb s, QRgb d) {
    QRgb out = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(code & (1 << i))) continue;
        QRgb term = ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
        out |= term;
    }
    // Inverting operands also inverts their alpha, so alpha is forced to opaque afterwards to keep
    // the pixel valid for an RGB32 surface.
    return out | 0xFF000000u;
}

// The composition mode that does a source-only raster operation; false when
// the operation needs the generic path.
bool SourceMode(DWORD rop, QPainter::CompositionMode* mode) {
    using M = QPainter::CompositionMode;
    // On false, *mode is left unwritten, so a caller has to test the result or assign a mode of
    // its own before using it.
    switch (rop) {
    case SRCCOPY: *mode = M::CompositionMode_Source; return true;
    case SRCAND: *mode = M::RasterOp_SourceAndDestination; return true;
    case SRCPAINT: *mode = M::RasterOp_SourceOrDestination; return true;
    case SRCINVERT: *mode = M::RasterOp_SourceXorDestination; return true;
    case NOTSRCCOPY: *mode = M::RasterOp_NotSource; return true;
    case SRCERASE: *mode = M::RasterOp_SourceAndNotDestination; return true;
    case NOTSRCERASE: *mode = M::RasterOp_NotSourceAndNotDestination; return true;
    case MERGEPAINT: *mode = M::RasterOp_NotSourceOrDestination; return true;
    default: return false;
    }
}

// Tells whether the painter's engine can do the RasterOp_ composition modes. The engine is null
// while a painter is not active, which counts as no.
bool RasterOps(QPainter* p) {
    QPaintEngine* e = p->paintEngine();
    return e != nullptr && e->hasFeature(QPaintEngine::RasterOpModes);
}

// A device rectangle from two logical corners, with the signs of its extents.
struct DevRect {
    // The flips are recorded before the rectangle is normalised, because afterwards the direction
    // of the extent can no longer be told from it.
    QRectF rect;  // normalised
    bool flipX = false;
    bool flipY = false;
};

// Maps both corners rather than the width and height, so a mirrored mapping and a negative extent
// both show up as a flip, and the two together cancel. Where logical and device units agree, x =
// 10 with w = -4 gives the corners 10 and 6, normalised to 6..10 and then moved by one, so the
// pixels 7, 8, 9 and 10 are covered.
DevRect DeviceExtent(DeviceContext* dc, int x, int y, int w, int h) {
    QPointF a = dc->DrawPoint(x, y), b = dc->DrawPoint(x + w, y + h);
    DevRect r;
    r.flipX = b.x() < a.x();
    r.flipY = b.y() < a.y();
    r.rect = QRectF(a, b).normalized();
    // A mirrored extent counts from its start pixel backwards: (x, -w)
    // covers x - w + 1 .. x, as the window system has it.
    if (!dc->Vector()) r.rect.translate(r.flipX ? 1 : 0, r.flipY ? 1 : 0);
    return r;
}

// The pattern pixel of the selected brush at a device point, backgrounds
// opaque (a raster operation needs a colour everywhere).
class PatternSampler {
public:
    // Resolves the brush once, into either a tile or a single colour, so that At stays cheap
    // inside a pixel loop. The sampler keeps the context pointer and must not outlive it.
    explicit PatternSampler(DeviceContext* dc) : m_dc(dc) {
        // Without a brush the pattern operand is opaque black, the same value m_solid starts with.
        if (dc->BrushIsNull()) {
            m_solid = 0xFF000000u;
            return;
        }
        // The background mode is switched to OPAQUE just while MakeBrush runs and is put back at
        // once, so the caller's context is unchanged when the constructor returns.
        int saved = dc->st.bkMode;
        dc->st.bkMode = OPAQUE;
        QBrush b = dc->MakeBrush(*dc->st.brush);
        dc->st.bkMode = saved;
        if (b.style() == Qt::TexturePattern)
            m_tex = b.textureImage().convertToFormat(QImage::Format_RGB32);
        else
            m_solid = b.color().rgb();
    }
    // Takes device coordinates relative to the context, not to the surface. GenericRop subtracts
    // the context's origin before it calls, so the tile stays anchored to the brush origin.
    QRgb At(int dx, int dy) const {
        if (m_tex.isNull()) return m_solid;
        int w = m_tex.width(), h = m_tex.height();
        // The % of C++ keeps the sign of the dividend, so the width is added and the remainder
        // taken again. With a tile 8 wide and an offset of -3, this gives -3, then 5, then 5, a
        // valid column.
        int x = ((dx - m_dc->st.brushOrg.x) % w + w) % w;
        int y = ((dy - m_dc->st.brushOrg.y) % h + h) % h;
        return reinterpret_cast<const QRgb*>(m_tex.constScanLine(y))[x];
    }

private:
    // Borrowed; read on each At call for the current brush origin.
    DeviceContext* m_dc;
    // Null when the brush is a single colour, which is how At chooses between the two.
    QImage m_tex;
    QRgb m_solid = 0xFF000000u;
};

// Any raster operation, pixel by pixel, on a raster surface. src (if any) has
// the size of the destination rectangle.
bool GenericRop(DeviceContext* dc, const QRect& dest, const QImage* src, DWORD rop) {
    if (dc->surface == nullptr) return false;
    // A surface without an image has no pixels to read back, so the operation cannot be done here
    // and the caller gets false.
    QImage* out = dc->surface->Image();
    if (out == nullptr) return false;
    // dest is relative to the context; adding the origin makes it a surface rectangle, and the
    // intersection keeps the loops below inside the image's rows and columns.
    QRect target = dest.translated(dc->origin).intersected(out->rect());
    // Being wholly off the surface is not a failure: there is nothing to draw and the call
    // succeeds.
    if (target.isEmpty()) return true;
    QRegion area(target);
    // The pixels are written directly, without the painter, so its clipping would not apply. The
    // clip region has to be intersected by hand; no value means no clip.
    if (std::optional<QRegion> clip = dc->SurfaceClip()) area = area.intersected(*clip);
    PatternSampler pattern(dc);
    const BYTE code = RopCode(rop);
    // Turns a surface point into a source point. With dest at (5, 5) and an origin of (10, 0) the
    // shift is (15, 5), so surface column 15 reads source column 0. Columns cut off on the left by
    // the clip are skipped in the source as well.
    const QPoint shift = dest.topLeft() + dc->origin;
    // The rectangles of a QRegion do not overlap, so each pixel is combined once. An operation
    // that reads the destination, such as an XOR, would undo itself on a second pass.
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(out->scanLine(y));
            const QRgb* srow =
                src != nullptr ? reinterpret_cast<const QRgb*>(src->constScanLine(y - shift.y())) : nullptr;
            for (int x = r.left(); x <= r.right(); ++x) {
                // With no source the operand is 0, which is harmless for the source-free
                // operations PatternBlt sends here, since their table gives the same result for
                // either source value.
                QRgb s = srow != nullptr ? srow[x - shift.x()] : 0;
                QRgb p = pattern.At(x - dc->origin.x(), y - dc->origin.y());
                row[x] = Rop3(code, p, s, row[x]);
            }
        }
    }
    // Touch gets the rectangle in the context's coordinates, before the origin is added, as at its
    // other calls here.
    dc->Touch(dest);
    return true;
}

// A brush-only (or destination-only) operation over a device rectangle.
bool PatternBlt(DeviceContext* dc, const QRectF& r, DWORD rop) {
    // The painter is fetched before the empty check, so a context that cannot be drawn on reports
    // failure even for an empty rectangle.
    QPainter* p = dc->Begin();
    if (p == nullptr) return false;
    if (r.isEmpty()) return true;
    using M = QPainter::CompositionMode;
    // Aligns textured brushes to the context's brush origin, matching what PatternSampler does by
    // hand on the generic path.
    p->setBrushOrigin(QPointF(dc->st.brushOrg.x, dc->st.brushOrg.y));
    switch (rop) {
    case BLACKNESS:
        p->setCompositionMode(M::CompositionMode_Source);
        p->fillRect(r, dc->Color(RGB(0, 0, 0)));
        break;
    case WHITENESS:
        p->setCompositionMode(M::CompositionMode_Source);
        p->fillRect(r, dc->Color(RGB(255, 255, 255)));
        break;
    case PATCOPY:
        // A null brush paints nothing and still counts as success; the area is not reported as
        // touched.
        if (dc->BrushIsNull()) return true;
        p->fillRect(r, dc->MakeBrush(*dc->st.brush));
        break;
    case DSTINVERT:
        // Inverting needs the old destination. An engine without raster operation modes cannot
        // provide it, so the call draws nothing and reports success.
        if (!RasterOps(p)) return true;
        p->setCompositionMode(M::RasterOp_NotDestination);
        // RasterOp_NotDestination ignores the source colour; black is just a value fillRect needs.
        p->fillRect(r, Qt::black);
        break;
    case PATINVERT:
        // Same rule as for DSTINVERT, and a null brush also leaves the destination as it is.
        if (!RasterOps(p) || dc->BrushIsNull()) return true;
        p->setCompositionMode(M::RasterOp_SourceXorDestination);
        p->fillRect(r, dc->MakeBrush(*dc->st.brush));
        break;
    case 0x00AA0029u:  // destination unchanged
        return true;
    default:
        // Operations without a case of their own need the destination's pixels. A vector device
        // has none to read.
        if (dc->Vector()) {
            // A vector device can only paint: the brush, as PATCOPY would.
            if (!dc->BrushIsNull()) p->fillRect(r, dc->MakeBrush(*dc->st.brush));
            break;
        }
        // Returns directly because GenericRop reports the touched area itself. toRect rounds the
        // device rectangle to whole pixels.
        return GenericRop(dc, r.toRect(), nullptr, rop);
    }
    dc->Touch(r);
    return true;
}

// The pixels of a source context's device rectangle, converted for the
// destination (monochrome rules), or a null image.
QImage SourcePixels(DeviceContext* src, const QRect& rect, DeviceContext* dest) {
    // A null image stands for "no pixels to read": no source context, no surface, or a surface
    // without an image. StretchBlt turns it into an error.
    if (src == nullptr || src->surface == nullptr) return QImage();
    QImage* img = src->surface->Image();
    if (img == nullptr) return QImage();
    // copy takes the pixels out of the surface, so a blit within one surface reads the old content
    // even where the two areas overlap. Parts of the rectangle beyond the image are filled with 0.
    // RGB32 is needed because the loops below and in GenericRop read rows as QRgb.
    QImage part = img->copy(rect.translated(src->origin)).convertToFormat(QImage::Format_RGB32);
    bool srcMono = src->MonoSurface();
    bool destMono = dest->MonoSurface();
    if (srcMono && !destMono) {
        // The colours come from the destination context, not from the source. They are fetched
        // once, before the loop.
        QRgb fore = dest->Color(dest->st.textColor).rgb(), back = dest->Color(dest->st.bkColor).rgb();
        for (int y = 0; y < part.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
            // Grey 128 is the dividing line: at or above it a pixel counts as white and takes the
            // background colour, below it the text colour.
            for (int x = 0; x < part.width(); ++x) row[x] = qGray(row[x]) >= 128 ? back : fore;
        }
    } else if (destMono && !srcMono) {
        // Alpha is forced to opaque here and in the comparison, so that only red, green and blue
        // decide. The match is exact: with a white background colour 0xFFFFFF becomes white, and
        // 0xFEFEFE already becomes black. This is how a mask is made from a colour picture.
        QRgb back = src->Color(src->st.bkColor).rgb() | 0xFF000000u;
        for (int y = 0; y < part.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                row[x] = (row[x] | 0xFF000000u) == back ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    return part;
}

// The picture drawn before with the same pixels, else img itself. A PDF
// embeds an image once per document when the same image (by its key) comes
// back, so a logo that an overlay draws on every page is stored once.
QImage SharedImage(const QImage& img) {
    struct Entry {
        size_t hash;
        QImage image;
    };
    // The list is shared by every caller in the process, so the lock below guards both the search
    // and the insertion.
    static std::mutex lock;
    static std::deque<Entry> recent;
    constexpr size_t kKept = 16;
    constexpr qsizetype kLargest = 4 * 1024 * 1024;  // at most 64 MB held
    // Large pictures skip the cache. With 16 entries of at most 4 MB each the list stays within
    // the 64 MB named above.
    if (img.sizeInBytes() > kLargest) return img;
    // The size goes in as the seed, so that equal bytes with a different shape, say 20 x 10 and 10
    // x 20, tend to hash apart. Hashing is done before the lock is taken, so other threads do not
    // wait for it.
    const size_t hash = qHashBits(img.constBits(), static_cast<size_t>(img.sizeInBytes()),
                                  static_cast<size_t>(img.width()) * 31 + static_cast<size_t>(img.height()));
    std::lock_guard<std::mutex> hold(lock);
    // The hash merely rules out most entries quickly. The full comparison decides, so a collision
    // cannot return the wrong picture. The stored image is what must be returned, since it carries
    // the key seen before.
    for (const Entry& e : recent)
        if (e.hash == hash && e.image == img) return e.image;
    // Storing a QImage shares its pixel data instead of copying it. New entries go to the front
    // and a hit does not move its entry, so the one dropped below is the one added longest ago.
    recent.push_front(Entry{hash, img});
    if (recent.size() > kKept) recent.pop_back();
    return img;
}

// Puts an image (already in the destination's colours) into a device
// rectangle of dc with a raster operation that reads the source.
bool PutImage(DeviceContext* dc, const DevRect& dest, QImage img, bool mirrorX, bool mirrorY, DWORD rop) {
    QPainter* p = dc->Begin();
    if (p == nullptr) return false;
    // Nothing to place or no pixels to place counts as success.
    if (dest.rect.isEmpty() || img.isNull()) return true;
    // Mirroring comes before scaling, as the image is drawn into a normalised rectangle that no
    // longer knows its direction.
    if (mirrorX || mirrorY) img = img.mirrored(mirrorX, mirrorY);
    bool smooth = dc->st.stretchMode == HALFTONE;
    QPainter::CompositionMode mode;
    // mode holds a value only if simple is true; the vector branch assigns one itself otherwise,
    // and the raster branch does not use it then.
    bool simple = SourceMode(rop, &mode);
    if (dc->Vector()) {
        // Vector devices take the image as it is and scale it themselves.
        if (!simple || !RasterOps(p)) mode = QPainter::CompositionMode_SourceOver;
        // A raster operation the engine cannot do has become SourceOver by now, which paints the
        // image plainly over what is there.
        p->setCompositionMode(mode);
        p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p->drawImage(dest.rect, SharedImage(img));
        dc->Touch(dest.rect);
        return true;
    }
    // On a raster surface the image is brought to the exact pixel size first, so drawImage copies
    // one to one and GenericRop gets a source as large as its destination.
    QRect target = dest.rect.toRect();
    if (img.size() != target.size())
        img = img.scaled(target.size(), Qt::IgnoreAspectRatio,
                         smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    // Smooth scaling can mix black and white into greys. A monochrome surface holds just the two,
    // so each pixel is pushed back to one of them at grey 128.
    if (dc->MonoSurface()) {
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) row[x] = qGray(row[x]) >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    if (simple) {
        p->setCompositionMode(mode);
        p->drawImage(target.topLeft(), img);
        dc->Touch(dest.rect);
        return true;
    }
    // Operations that SourceMode does not know are worked out pixel by pixel on the image prepared
    // above.
    return GenericRop(dc, target, &img, rop);
}

}  // namespace

BOOL PatBlt(HDC hdc, int nXLeft, int nYLeft, int nWidth, int nHeight, DWORD dwRop) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // There is no source context in this call, so an operation that needs one is refused before
    // anything is drawn.
    if (UsesSource(dwRop)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PatternBlt(dc, DeviceExtent(dc, nXLeft, nYLeft, nWidth, nHeight).rect, dwRop) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC hdcDest, int xd, int yd, int wd, int hd, HDC hdcSrc, int xs, int ys, int ws, int hs,
                DWORD dwRop) {
    DeviceContext* dc = FindDC(hdcDest);
    if (dc == nullptr) return FALSE;
    DevRect dest = DeviceExtent(dc, xd, yd, wd, hd);
    // Decided before hdcSrc is looked up, so a source-free operation such as BLACKNESS works with
    // a null source handle.
    if (!UsesSource(dwRop)) return PatternBlt(dc, dest.rect, dwRop) ? TRUE : FALSE;
    DeviceContext* src = FindDC(hdcSrc);
    if (src == nullptr) return FALSE;
    // The source corners go through the source context's own mapping, which may differ from the
    // destination's in scale and direction.
    POINT a = src->ToDevice(xs, ys), b = src->ToDevice(xs + ws, ys + hs);
    // QRect counts its second corner as inside, hence the -1: corners at 10 and 14 give the
    // columns 10 to 13, four pixels.
    QRect srcRect = QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                          QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1));
    bool srcFlipX = b.x < a.x, srcFlipY = b.y < a.y;
    // A mirrored extent starts at its first pixel and runs backwards, as in DeviceExtent. Corners
    // 13 and 9 give 9..12, moved to 10..13.
    srcRect.translate(srcFlipX ? 1 : 0, srcFlipY ? 1 : 0);
    if (srcRect.isEmpty() || dest.rect.isEmpty()) return TRUE;
    QImage part = SourcePixels(src, srcRect, dc);
    if (part.isNull()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Operations with both pattern and source have no composition mode, so the source is mirrored
    // and scaled here and handed to GenericRop. On a vector device PutImage takes them and paints
    // the image alone.
    if (UsesPattern(dwRop) && !dc->Vector()) {
        QRect target = dest.rect.toRect();
        // Mirroring is needed only when exactly one side is flipped on an axis; two flips cancel
        // out.
        if (dest.flipX != srcFlipX || dest.flipY != srcFlipY)
            part = part.mirrored(dest.flipX != srcFlipX, dest.flipY != srcFlipY);
        if (part.size() != target.size())
            part = part.scaled(
                target.size(), Qt::IgnoreAspectRatio,
                dc->st.stretchMode == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation);
        // GenericRop does not ask for the painter itself, so this check gives the same failure as
        // PutImage when the context cannot be drawn on.
        if (dc->Begin() == nullptr) return FALSE;
        return GenericRop(dc, target, &part, dwRop) ? TRUE : FALSE;
    }
    return PutImage(dc, dest, part, dest.flipX != srcFlipX, dest.flipY != srcFlipY, dwRop) ? TRUE : FALSE;
}

// Equal logical sizes do not promise equal device sizes: when the two contexts map units
// differently, the stretch underneath still scales.
BOOL BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc, int nXSrc, int nYSrc,
            DWORD dwRop) {
    return StretchBlt(hdcDest, nXDest, nYDest, nWidth, nHeight, hdcSrc, nXSrc, nYSrc, nWidth, nHeight, dwRop);
}

// --- device-independent bitmaps on a context ----------------------------------------------------

namespace {

// Returns a reference into the palette object, not a copy. With no palette selected the stock
// default one is used.
const std::vector<PALETTEENTRY>& SelectedPalette(DeviceContext* dc) {
    if (dc->st.palette != nullptr) return dc->st.palette->entries;
    return std::static_pointer_cast<PaletteObj>(StockObject(DEFAULT_PALETTE))->entries;
}

}  // namespace

// Returns the number of source rows used, or 0 on failure. The bitmap is decoded whole, cropped to
// the source rectangle and then placed like any other image; text and background colours play no
// part in its conversion.
int StretchDIBits(HDC hdc, int XDest, int YDest, int nDestWidth, int nDestHeight, int XSrc, int YSrc,
                  int nSrcWidth, int nSrcHeight, const void* lpBits, const BITMAPINFO* lpBitsInfo,
                  UINT iUsage, DWORD dwRop) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    if (lpBits == nullptr || lpBitsInfo == nullptr ||
        (iUsage != DIB_RGB_COLORS && iUsage != DIB_PAL_COLORS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    QImage img = DecodeDib(lpBitsInfo, lpBits, iUsage, &SelectedPalette(dc));
    if (img.isNull()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Source coordinates count from the bottom row of a bottom-up bitmap.
    bool bottomUp = lpBitsInfo->bmiHeader.biHeight > 0;
    // A negative width runs backwards from XSrc and includes it: XSrc = 9 with width -4 gives
    // min(9, 6) = 6 and a width of 4, columns 6 to 9.
    int sx = std::min(XSrc, XSrc + nSrcWidth + 1 * (nSrcWidth < 0)), sw = std::abs(nSrcWidth);
    int sh = std::abs(nSrcHeight);
    int syLow = std::min(YSrc, YSrc + nSrcHeight + 1 * (nSrcHeight < 0));
    // The decoded image has its top row first. For a bottom-up bitmap 100 rows high, YSrc = 0 with
    // 10 rows becomes row 90, the last ten rows of the image.
    int sy = bottomUp ? img.height() - (syLow + sh) : syLow;
    QRect srcRect(sx, sy, sw, sh);
    if (srcRect.isEmpty()) return 0;
    QImage part = img.copy(srcRect);
    DevRect dest = DeviceExtent(dc, XDest, YDest, nDestWidth, nDestHeight);
    // The source is flipped by a negative size, the destination by its sign or its mapping; only a
    // difference between them mirrors the picture.
    bool mirrorX = dest.flipX != (nSrcWidth < 0);
    bool mirrorY = dest.flipY != (nSrcHeight < 0);
    if (!UsesSource(dwRop)) return PatternBlt(dc, dest.rect, dwRop) ? sh : 0;
    // Mirrors the pattern-and-source branch of StretchBlt: the image must reach the target's size
    // before GenericRop indexes it.
    if (UsesPattern(dwRop) && !dc->Vector()) {
        QRect target = dest.rect.toRect();
        if (mirrorX || mirrorY) part = part.mirrored(mirrorX, mirrorY);
        if (part.size() != target.size()) part = part.scaled(target.size());
        if (dc->Begin() == nullptr) return 0;
        return GenericRop(dc, target, &part, dwRop) ? sh : 0;
    }
    return PutImage(dc, dest, part, mirrorX, mirrorY, dwRop) ? sh : 0;
}

int SetDIBitsToDevice(HDC hdc, int XDest, int YDest, DWORD dwWidth, DWORD dwHeight, int XSrc, int YSrc,
                      UINT uStartScan, UINT cScanLines, const void* lpvBits, const BITMAPINFO* lpbmi,
                      UINT fuColorUse) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return 0;
    // The upper limit keeps the unsigned sizes within range for the signed arithmetic that
    // follows.
    if (lpvBits == nullptr || lpbmi == nullptr || dwWidth > 32767 || dwHeight > 32767) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const BITMAPINFOHEADER& h = lpbmi->bmiHeader;
    int fullHeight = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    // With the whole bitmap at hand this is an unscaled StretchDIBits. The result is then the
    // count of scan lines supplied, not the rows drawn.
    if (uStartScan == 0 && cScanLines >= static_cast<UINT>(fullHeight)) {
        int n = StretchDIBits(hdc, XDest, YDest, static_cast<int>(dwWidth), static_cast<int>(dwHeight), XSrc,
                              YSrc, static_cast<int>(dwWidth), static_cast<int>(dwHeight), lpvBits, lpbmi,
                              fuColorUse, SRCCOPY);
        return n > 0 ? fullHeight : 0;
    }
    // A band of scan lines: decode it alone and place it where its rows lie.
    if (h.biHeight <= 0 || cScanLines == 0 || uStartScan >= static_cast<UINT>(fullHeight)) return 0;
    // Clamped to what is left of the bitmap: 100 rows, start 90 and 20 lines asked leave 10. The
    // start was checked to be below the height, so the subtraction cannot wrap.
    UINT lines = std::min<UINT>(cScanLines, static_cast<UINT>(fullHeight) - uStartScan);
    // The header and its colour table are copied so that the height can be changed without writing
    // to the caller's const data.
    std::vector<BYTE> info(h.biSize + DibColorTableSize(h, fuColorUse));
    std::memcpy(info.data(), lpbmi, info.size());
    auto* band = reinterpret_cast<BITMAPINFO*>(info.data());
    // The bits hold just the band, so the header must claim no more rows than that. The image size
    // described the full bitmap and is cleared with it.
    band->bmiHeader.biHeight = static_cast<LONG>(lines);
    band->bmiHeader.biSizeImage = 0;
    QImage img = DecodeDib(band, lpvBits, fuColorUse, &SelectedPalette(dc));
    if (img.isNull()) return 0;
    // Scan lines count from the bottom. With 100 rows, start 20 and 10 lines, the band's top is
    // row 70, so it covers rows 70 to 79.
    int bandTop = fullHeight - static_cast<int>(uStartScan + lines);
    // The wanted part in top-down rows of the full bitmap. YSrc = 0 and a height of 40 give rows
    // 60 to 99, of which the band above supplies 70 to 79.
    QRect want(XSrc, fullHeight - (YSrc + static_cast<int>(dwHeight)), static_cast<int>(dwWidth),
               static_cast<int>(dwHeight));
    QRect have(0, bandTop, img.width(), img.height());
    QRect part = want.intersected(have);
    // A band outside the wanted part draws nothing but still counts as processed, so a caller
    // feeding bands one after another can go on.
    if (part.isEmpty()) return static_cast<int>(lines);
    // The band's image starts at its own row 0, so the overlap is moved up by bandTop before it is
    // cut out.
    QImage piece = img.copy(part.translated(0, -bandTop));
    // The destination moves by as much as the overlap lies inside the wanted part; in the example
    // dy is YDest + 10.
    int dx = XDest + (part.left() - want.left()), dy = YDest + (part.top() - want.top());
    DevRect dest = DeviceExtent(dc, dx, dy, part.width(), part.height());
    return PutImage(dc, dest, piece, false, false, SRCCOPY) ? static_cast<int>(lines) : 0;
}

// --- rows of a bitmap as a device-independent bitmap ---------------------------------------------

namespace {

// The fixed colour tables GetDIBits writes for 4 and 8 bits per pixel.
std::vector<QRgb> StandardTable(int bpp) {
    std::vector<QRgb> t;
    if (bpp == 1) return {0xFF000000u, 0xFFFFFFFFu};
    if (bpp == 4) {
        static const QRgb vga[16] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                     0xFF008080, 0xFF808080, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                     0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
        t.assign(vga, vga + 16);
        return t;
    }
    // 8 bits: a 6 x 6 x 6 colour cube followed by greys.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) t.push_back(qRgb(r * 51, g * 51, b * 51));
    // The cube fills the entries 0 to 215. The 40 greys run evenly from entry 216 with value 0 to
    // entry 255 with 39 * 255 / 39 = 255.
    while (t.size() < 256) {
        int v = static_cast<int>((t.size() - 216) * 255 / 39);
        t.push_back(qRgb(v, v, v));
    }
    return t;
}

// Picks the entry with the smallest squared distance in red, green and blue. On a tie the lower
// index wins, so black maps to entry 0 of the 8-bit table and not to the black at 216.
int Nearest(const std::vector<QRgb>& table, QRgb c) {
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
    // taken as a start.
    long bestDist = 1L << 30;
    for (size_t i = 0; i < table.size(); ++i) {
        long dr = qRed(table[i]) - qRed(c), dg = qGreen(table[i]) - qGreen(c),
             db = qBlue(table[i]) - qBlue(c);
        long d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
            if (d == 0) break;
        }
    }
    return best;
}

}  // namespace

// Works in three steps: a bit count of 0 just describes the bitmap, null bits fill the header and
// colour table, and otherwise rows are converted too. The context has to be valid, but its palette
// is not consulted.
int GetDIBits(HDC hdc, HBITMAP hbmp, UINT uStartScan, UINT cScanLines, LPVOID lpvBits, LPBITMAPINFO lpbi,
              UINT uUsage) {
    DeviceContext* dc = FindDC(hdc);
    auto bmp = FindBitmap(hbmp);
    if (dc == nullptr || bmp == nullptr || lpbi == nullptr ||
        lpbi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& h = lpbi->bmiHeader;
    const QImage& img = bmp->image;
    if (h.biBitCount == 0) {
        // Only the description is asked for.
        h.biWidth = img.width();
        // A positive height describes the bitmap as bottom-up.
        h.biHeight = img.height();
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(bmp->mono ? 1 : 32);
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(DibBitsSize(h));
        return 1;
    }
    int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The caller's width and height are replaced by the bitmap's; just the sign of the height is
    // kept, because it chooses the row order. A height of 0 counts as bottom-up.
    h.biWidth = img.width();
    if (h.biHeight == 0) h.biHeight = img.height();
    h.biHeight = h.biHeight < 0 ? -img.height() : img.height();
    h.biPlanes = 1;
    h.biCompression = BI_RGB;
    // Worked out after width, height and bit count are settled, as it depends on them.
    h.biSizeImage = static_cast<DWORD>(DibBitsSize(h));
    std::vector<QRgb> table;
    if (bpp <= 8) {
        table = StandardTable(bpp);
        h.biClrUsed = 0;
        // The table follows the header, whose length is biSize. The caller must provide the room:
        // for 8 bits per pixel that is 256 entries of 4 bytes, or of 2 bytes with DIB_PAL_COLORS.
        auto* q = reinterpret_cast<BYTE*>(lpbi) + h.biSize;
        for (size_t i = 0; i < table.size(); ++i) {
            if (uUsage == DIB_PAL_COLORS) {
                // Palette entries are written as the plain sequence 0, 1, 2 and so on.
                WORD idx = static_cast<WORD>(i);
                std::memcpy(q + 2 * i, &idx, 2);
            } else {
                q[4 * i] = static_cast<BYTE>(qBlue(table[i]));
                q[4 * i + 1] = static_cast<BYTE>(qGreen(table[i]));
                q[4 * i + 2] = static_cast<BYTE>(qRed(table[i]));
                q[4 * i + 3] = 0;
            }
        }
    }
    if (lpvBits == nullptr)
        return static_cast<int>(std::min<UINT>(cScanLines, static_cast<UINT>(img.height())));
    const int height = img.height();
    // Rows are padded to a multiple of 4 bytes. Five pixels at 24 bits are 120 bits; (120 + 31) /
    // 32 is 4, so the row takes 16 bytes.
    const size_t stride = ((static_cast<size_t>(img.width()) * bpp + 31) / 32) * 4;
    const bool topDown = h.biHeight < 0;
    int copied = 0;
    for (UINT line = uStartScan; line < uStartScan + cScanLines && line < static_cast<UINT>(height); ++line) {
        int srcRow = topDown ? static_cast<int>(line) : height - 1 - static_cast<int>(line);
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(srcRow));
        BYTE* out = static_cast<BYTE*>(lpvBits) + stride * (line - uStartScan);
        // Must come before the pixels: the 1 and 4 bit cases OR their bits in, and the row padding
        // and the fourth byte of 32-bit pixels rely on being 0.
        std::memset(out, 0, stride);
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = in[x];
            switch (bpp) {
            case 1:
                // The leftmost pixel is the highest bit. Pixel 10 goes to byte 1 with the mask
                // 0x80 >> 2 = 0x20.
                if (qGray(c) >= 128) out[x >> 3] |= static_cast<BYTE>(0x80 >> (x & 7));
                break;
            case 4: {
                int i = Nearest(table, c);
                // Two pixels share a byte: the even one takes the high nibble, the odd one the
                // low.
                out[x >> 1] |= static_cast<BYTE>((x & 1) ? i : (i << 4));
                break;
            }
            case 8: out[x] = static_cast<BYTE>(Nearest(table, c)); break;
            case 24:
                out[3 * x] = static_cast<BYTE>(qBlue(c));
                out[3 * x + 1] = static_cast<BYTE>(qGreen(c));
                out[3 * x + 2] = static_cast<BYTE>(qRed(c));
                break;
            default:
                out[4 * x] = static_cast<BYTE>(qBlue(c));
                out[4 * x + 1] = static_cast<BYTE>(qGreen(c));
                out[4 * x + 2] = static_cast<BYTE>(qRed(c));
                break;
            }
        }
        ++copied;
    }
    return copied;
}

// Decodes the given scan lines as a bitmap of their own and paints them over the matching rows.
// hdc may be null, in which case palette indices go through the default palette. Stock bitmaps are
// refused, and a height of 0 or less yields 0.
int SetDIBits(HDC hdc, HBITMAP hbmp, UINT uStartScan, UINT cScanLines, const void* lpvBits,
              const BITMAPINFO* lpbmi, UINT fuColorUse) {
    auto bmp = FindBitmap(hbmp);
    DeviceContext* dc = hdc != nullptr ? FindDC(hdc) : nullptr;
    if (bmp == nullptr || lpvBits == nullptr || lpbmi == nullptr || bmp->stock) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const BITMAPINFOHEADER& h = lpbmi->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biHeight <= 0 || cScanLines == 0) return 0;
    // The inner minimum keeps the unsigned subtraction from wrapping: with 10 rows and a start of
    // 15 it takes 10 from 10, leaving 0 lines.
    UINT lines = std::min<UINT>(cScanLines, static_cast<UINT>(h.biHeight) -
                                                std::min<UINT>(uStartScan, static_cast<UINT>(h.biHeight)));
    if (lines == 0) return 0;
    std::vector<BYTE> info(h.biSize + DibColorTableSize(h, fuColorUse));
    std::memcpy(info.data(), lpbmi, info.size());
    auto* band = reinterpret_cast<BITMAPINFO*>(info.data());
    band->bmiHeader.biHeight = static_cast<LONG>(lines);
    band->bmiHeader.biSizeImage = 0;
    const std::vector<PALETTEENTRY>* pal =
        dc != nullptr ? &SelectedPalette(dc)
                      : &std::static_pointer_cast<PaletteObj>(StockObject(DEFAULT_PALETTE))->entries;
    QImage img = DecodeDib(band, lpvBits, fuColorUse, pal);
    if (img.isNull()) return 0;
    // Same bottom-up count as in SetDIBitsToDevice: 100 rows, start 20 and 10 lines put the band
    // at row 70.
    int top = h.biHeight - static_cast<int>(uStartScan + lines);
    // Qt allows one active painter per image, so the surface's painting is ended before another
    // painter is opened on it.
    if (bmp->surface != nullptr) bmp->surface->End();
    {
        QPainter p(&bmp->image);
        // Source mode replaces the old pixels instead of blending with them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, top, img);
    }
    // The painter's scope has closed by now, which it must before the image under it is replaced.
    // PatternImageOf reads the freshly drawn pixels.
    if (bmp->mono) bmp->image = PatternImageOf(*bmp);
    return static_cast<int>(lines);
}
