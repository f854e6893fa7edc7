// Device-independent bitmaps: sizes of their parts and their decoding into
// images. Every length is checked before it is read: a damaged header or
// too few bits give a null image, never a read past the data.
#include "gdi_internal.h"

#include <cstring>

namespace plat::gdi {

namespace {

constexpr LONG kMaxSide = 32767;
// Width and height are capped one by one and then as a product: 8192 x 8192 is exactly 67108864
// pixels and passes, while 32767 x 32767 passes the side test but fails this one.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

// Gatekeeper for DecodeDib and DibBitsSize: once it returns true, both sides are between 1 and
// kMaxSide, so later negation of the height and the stride arithmetic stay in range.
bool HeaderUsable(const BITMAPINFOHEADER& h) {
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 4096) return false;
    // The height is widened before it is negated, because the lowest LONG has no positive
    // counterpart in 32 bits.
    qint64 w = h.biWidth, ht = h.biHeight < 0 ? -static_cast<qint64>(h.biHeight) : h.biHeight;
    if (w <= 0 || ht <= 0 || w > kMaxSide || ht > kMaxSide) return false;
    if (static_cast<qint64>(w) * ht > kMaxPixels) return false;
    switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: break;
    default: return false;
    }
    switch (h.biCompression) {
    case BI_RGB: return true;
    // DecodeRle takes biHeight as a row count and fills from the bottom, so run-length data with a
    // negative, top-down height is refused.
    case BI_RLE8: return h.biBitCount == 8 && h.biHeight > 0;
    case BI_RLE4: return h.biBitCount == 4 && h.biHeight > 0;
    case BI_BITFIELDS: return h.biBitCount == 16 || h.biBitCount == 32;
    default: return false;
    }
}

// With biClrUsed at zero, a paletted image has the full table, such as 16 entries for 4 bits.
// Above 8 bits a palette is optional, but its entries still have to be counted to find where the
// pixels begin.
size_t PaletteEntries(const BITMAPINFOHEADER& h) {
    if (h.biBitCount <= 8) {
        size_t full = size_t(1) << h.biBitCount;
        return h.biClrUsed != 0 ? std::min<size_t>(h.biClrUsed, 65536) : full;
    }
    return std::min<size_t>(h.biClrUsed, 65536);
}

struct Masks {
    DWORD r, g, b;
};

int MaskShift(DWORD m) {
    int s = 0;
    // The test for zero ends the loop on an empty mask, which has no set bit to stop at.
    while (m != 0 && (m & 1) == 0) {
        m >>= 1;
        ++s;
    }
    return s;
}

// Counts the unbroken run of ones from the lowest set bit: 0x03E0 shifts down to 0x1F and gives 5.
int MaskBits(DWORD m) {
    m >>= MaskShift(m);
    int n = 0;
    while (m & 1) {
        m >>= 1;
        ++n;
    }
    return n;
}

// Scales one masked field to 0..255. Wide fields drop their low bits; narrow ones are stretched so
// that their maximum becomes 255. With mask 0x7C00, a field of 31 gives 255 and 16 gives 16 * 255
// / 31 = 131.
BYTE Channel(DWORD v, DWORD mask) {
    // An empty mask would make maxv zero and the division below fail.
    if (mask == 0) return 0;
    int bits = MaskBits(mask);
    DWORD c = (v & mask) >> MaskShift(mask);
    if (bits >= 8) return static_cast<BYTE>(c >> (bits - 8));
    DWORD maxv = (1u << bits) - 1;
    return static_cast<BYTE>(c * 255 / maxv);
}

// RLE-compressed rows, bottom-up, bounded by the data's length.
bool DecodeRle(const BITMAPINFOHEADER& h, const BYTE* data, size_t size, const std::vector<QRgb>& colors,
               QImage& img) {
    const int w = h.biWidth, ht = h.biHeight;
    const bool four = h.biCompression == BI_RLE4;
    int x = 0, y = 0;  // y counts rows from the bottom
    size_t i = 0;
    // Pixels outside the image are dropped, yet x still advances, so an overlong run doesn't wrap
    // into the next row. An index past a short palette wraps round: 20 in a table of 16 picks
    // entry 4.
    auto put = [&](int index) {
        if (x < w && y < ht) {
            QRgb c = colors.empty() ? 0xFF000000u : colors[static_cast<size_t>(index) % colors.size()];
            reinterpret_cast<QRgb*>(img.scanLine(ht - 1 - y))[x] = c;
        }
        ++x;
    };
    // Each step needs a whole byte pair. Data that ends between steps without an end marker still
    // counts as success, and the pixels not reached keep the fill colour set by DecodeDib.
    while (i + 1 < size) {
        BYTE count = data[i], value = data[i + 1];
        i += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of the value, high half first: count 5 with
            // value 0x3A gives 3, A, 3, A, 3.
            for (int k = 0; k < count; ++k) put(four ? ((k & 1) ? (value & 0x0F) : (value >> 4)) : value);
            continue;
        }
        switch (value) {
        case 0:  // end of line
            x = 0;
            ++y;
            break;
        case 1:  // end of bitmap
            return true;
        case 2:  // delta
            if (i + 1 >= size) return false;
            x += data[i];
            y += data[i + 1];
            i += 2;
            break;
        default: {  // absolute run
            // Absolute runs are padded to an even length: 5 pixels of 4 bits take 3 bytes and
            // occupy 4.
            size_t bytes = four ? (static_cast<size_t>(value) + 1) / 2 : value;
            size_t padded = (bytes + 1) & ~size_t(1);
            if (i + bytes > size) return false;
            for (int k = 0; k < value; ++k) {
                BYTE b = data[i + static_cast<size_t>(four ? k / 2 : k)];
                put(four ? ((k & 1) ? (b & 0x0F) : (b >> 4)) : b);
            }
            // The pad byte may be absent at the very end of the data, so the step is limited to
            // what remains.
            i += std::min(padded, size - i);
            break;
        }
        }
        if (y >= ht) return true;
    }
    return true;
}

}  // namespace

size_t DibColorTableSize(const BITMAPINFOHEADER& h, UINT usage) {
    // SIZE_MAX marks an unusable header; DecodePackedDib tests for it before adding the size to
    // anything.
    if (h.biSize < sizeof(BITMAPINFOHEADER)) return SIZE_MAX;
    size_t entry = usage == DIB_PAL_COLORS ? sizeof(WORD) : sizeof(RGBQUAD);
    // Headers shorter than the version-2 one (52 bytes) keep the three colour
    // masks of BI_BITFIELDS after them; longer ones hold them at offset 40.
    size_t masks = (h.biCompression == BI_BITFIELDS && h.biSize < 52) ? 12 : 0;
    return masks + PaletteEntries(h) * entry;
}

// For run-length data the result is biSizeImage as the header gives it, which may be zero.
// Otherwise rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, hence 32 bytes a row.
size_t DibBitsSize(const BITMAPINFOHEADER& h) {
    if (!HeaderUsable(h)) return SIZE_MAX;
    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) return h.biSizeImage;
    size_t stride = ((static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    size_t rows = static_cast<size_t>(h.biHeight < 0 ? -static_cast<qint64>(h.biHeight) : h.biHeight);
    return stride * rows;
}

// The length of the colour table isn't passed in, so info must be followed by as many bytes as
// DibColorTableSize reports. A bitsSize of SIZE_MAX means the length of the bits is unknown, and
// the caller must then ensure that they are complete.
QImage DecodeDib(const BITMAPINFO* info, const void* bitsPtr, UINT usage,
                 const std::vector<PALETTEENTRY>* pal, size_t bitsSize, bool* monochrome) {
    if (monochrome != nullptr) *monochrome = false;
    if (info == nullptr || bitsPtr == nullptr) return QImage();
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (!HeaderUsable(h)) return QImage();
    const BYTE* bits = static_cast<const BYTE*>(bitsPtr);
    const BYTE* table = reinterpret_cast<const BYTE*>(info) + h.biSize;
    const int w = h.biWidth;
    const bool topDown = h.biHeight < 0;
    const int ht = topDown ? -h.biHeight : h.biHeight;

    // Colour table.
    std::vector<QRgb> colors;
    Masks masks{0, 0, 0};
    if (h.biBitCount <= 8) {
        size_t n = PaletteEntries(h);
        colors.resize(n);
        for (size_t i = 0; i < n; ++i) {
            if (usage == DIB_PAL_COLORS) {
                WORD idx;
                std::memcpy(&idx, table + i * 2, 2);
                PALETTEENTRY e{0, 0, 0, 0};
                // Palette entries here are indices into pal, wrapped to its size; without a
                // palette every colour becomes black.
                if (pal != nullptr && !pal->empty()) e = (*pal)[idx % pal->size()];
                colors[i] = qRgb(e.peRed, e.peGreen, e.peBlue);
            } else {
                const BYTE* q = table + i * 4;
                // An RGBQUAD stores blue first, then green and red.
                colors[i] = qRgb(q[2], q[1], q[0]);
            }
        }
        if (monochrome != nullptr && h.biBitCount == 1 && n >= 2) {
            *monochrome = (colors[0] == 0xFF000000u && colors[1] == 0xFFFFFFFFu) ||
                          (colors[0] == 0xFFFFFFFFu && colors[1] == 0xFF000000u);
        }
    } else if (h.biCompression == BI_BITFIELDS) {
        const BYTE* m = h.biSize < 52 ? table : reinterpret_cast<const BYTE*>(&h) + 40;
        std::memcpy(&masks.r, m, 4);
        std::memcpy(&masks.g, m + 4, 4);
        std::memcpy(&masks.b, m + 8, 4);
    } else if (h.biBitCount == 16) {
        masks = {0x7C00, 0x03E0, 0x001F};
    } else {
        masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    }

    QImage img(w, ht, QImage::Format_RGB32);
    if (img.isNull()) return QImage();
    // Run-length data can skip pixels through deltas and early line ends, so the image needs a
    // defined colour beforehand.
    img.fill(0xFF000000u);

    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) {
        size_t size = h.biSizeImage;
        // The smaller of the two known lengths wins: biSizeImage 500 with 300 bytes present reads
        // 300. A zero biSizeImage falls back to bitsSize.
        if (bitsSize != SIZE_MAX) size = size == 0 ? bitsSize : std::min(size, bitsSize);
        if (size == 0 || size == SIZE_MAX) return QImage();
        if (!DecodeRle(h, bits, size, colors, img)) return QImage();
        return img;
    }

    const size_t stride = ((static_cast<size_t>(w) * h.biBitCount + 31) / 32) * 4;
    if (bitsSize != SIZE_MAX && stride * static_cast<size_t>(ht) > bitsSize) return QImage();
    auto color = [&](size_t i) -> QRgb { return colors.empty() ? 0xFF000000u : colors[i % colors.size()]; };
    for (int row = 0; row < ht; ++row) {
        const BYTE* src = bits + stride * static_cast<size_t>(row);
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(topDown ? row : ht - 1 - row));
        for (int x = 0; x < w; ++x) {
            switch (h.biBitCount) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1, bit 5.
            case 1: out[x] = color((src[x >> 3] >> (7 - (x & 7))) & 1); break;
            case 4: out[x] = color((x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4)); break;
            case 8: out[x] = color(src[x]); break;
            case 16: {
                DWORD v = src[2 * x] | (static_cast<DWORD>(src[2 * x + 1]) << 8);
                out[x] = qRgb(Channel(v, masks.r), Channel(v, masks.g), Channel(v, masks.b));
                break;
            }
            case 24: out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            case 32: {
                DWORD v;
                std::memcpy(&v, src + 4 * x, 4);
                out[x] = qRgb(Channel(v, masks.r), Channel(v, masks.g), Channel(v, masks.b));
                break;
            }
            }
        }
    }
    return img;
}

QImage DecodePackedDib(const BYTE* data, size_t size, UINT usage, const std::vector<PALETTEENTRY>* pal,
                       bool* monochrome) {
    if (monochrome != nullptr) *monochrome = false;
    if (data == nullptr || size < sizeof(BITMAPINFOHEADER)) return QImage();
    BITMAPINFOHEADER h;
    std::memcpy(&h, data, sizeof(h));
    size_t table = DibColorTableSize(h, usage);
    // Comparing with size - h.biSize, after biSize is known to fit, avoids a sum that could
    // overflow.
    if (table == SIZE_MAX || h.biSize > size || table > size - h.biSize) return QImage();
    // The header and its colour table are read in place: keep them aligned.
    std::vector<BYTE> head(data, data + h.biSize + table);
    size_t offset = h.biSize + table;
    // DecodeDib writes into an image with its own pixels, so head may be freed on return.
    return DecodeDib(reinterpret_cast<const BITMAPINFO*>(head.data()), data + offset, usage, pal,
                     size - offset, monochrome);
}

}  // namespace plat::gdi
