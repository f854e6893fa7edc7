// Image elements: the bitmap form of the native type and the one-bit raster
// form of the UNIX type, cut into partitions on writing and taken whole (the
// body reader joined the partitions) on reading.
#include <algorithm>
#include <cstring>
#include <vector>

#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdimage.h"
#include "ovdwalk.h"

using namespace ovdfile;

namespace {

constexpr size_t kInfo = sizeof(BITMAPINFOHEADER);
static_assert(sizeof(BITMAPINFOHEADER) == 40, "bitmap header");

bool KnownBitCount(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

// Colour table and bits of a bitmap by its header (the sizes the file uses).
void DibSizes(const BITMAPINFOHEADER& h, unsigned long long* colours, unsigned long long* bits) {
    switch (h.biBitCount) {
    case 1:
    case 4:
    // An unset biClrUsed means a full table: at 8 bits, 256 entries of 4 bytes.
    case 8: *colours = 4ull * (h.biClrUsed != 0 ? h.biClrUsed : (1ull << h.biBitCount)); break;
    case 16:
    case 32: *colours = h.biCompression == BI_BITFIELDS ? 12ull : 4ull * h.biClrUsed; break;
    default: *colours = 4ull * h.biClrUsed; break;
    }
    // Widening before the negation keeps the lowest LONG from overflowing. Without biSizeImage,
    // rows are padded to 32 bits: 10 pixels of 24 bits take (240 + 31) / 32 * 4 = 32 bytes.
    const long long height = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    *bits = h.biSizeImage != 0 ? h.biSizeImage
                               : ((static_cast<unsigned long long>(h.biBitCount) * static_cast<unsigned>(h.biWidth) + 31) /
                                  32 * 4) * static_cast<unsigned long long>(height);
}

}  // namespace

// Lays down 36 bytes of fields, then the packed bitmap with its header. Nothing bounds the output
// here, so out must hold the fields, the bitmap, two bytes for each further partition and a
// padding byte.
int CManageOvdItm::WriteOvdImage(COvdItem& object, unsigned char* out, unsigned long* written, OvdAttrState* /*s*/) {
    *written = 0;
    auto* image = dynamic_cast<COvdItemImage*>(&object);
    // Only a bitmap has an element that reads back.
    if (image == nullptr || image->GetImgType() != OVD_IMG_DIB) return -1;
    std::vector<BYTE> packed;
    if (!image->GetPackedBitmap(packed) || packed.size() < kInfo) return -1;
    BITMAPINFOHEADER h;
    std::memcpy(&h, packed.data(), kInfo);
    Out o{out};
    o.W16(0x415F);
    o.W16(0);
    o.W16(18);
    o.W16(3);
    const CPoint a = image->GetItmStrPos(), b = image->GetItmEndPos();
    o.Pt(CPoint(a.x * 2, a.y * 2));
    o.Pt(CPoint(b.x * 2, b.y * 2));
    o.B(image->GetImgType());
    o.B(23);
    o.Zero(6);
    o.W32(static_cast<uint32_t>(h.biWidth));
    // ReadImage goes by the embedded header, which keeps the height's sign, and not by these
    // copies.
    o.W32(static_cast<uint32_t>(h.biHeight < 0 ? -h.biHeight : h.biHeight));
    o.B(h.biBitCount & 0xFF);
    o.B(h.biCompression == BI_RLE8 ? 1 : h.biCompression == BI_RLE4 ? 2 : 0);
    o.Zero(2);
    // 1000 packed bytes give 1032, so the first partition takes 224 of them, three more take 256
    // each and the last takes 8.
    const size_t data = 32 + packed.size();
    if (data <= 256) {
        Put16(out + 2, static_cast<unsigned>(data));
        std::memcpy(o.At(), packed.data(), packed.size());
        o.n += static_cast<int>(packed.size());
    } else {
        Put16(out + 2, 0x8100);
        std::memcpy(o.At(), packed.data(), kInfo);
        o.n += static_cast<int>(kInfo);
        const unsigned char* rest = packed.data() + kInfo;
        size_t left = packed.size() - kInfo;
        size_t take = std::min<size_t>(left, 256 - 72);
        std::memcpy(o.At(), rest, take);
        o.n += static_cast<int>(take);
        rest += take;
        left -= take;
        // A remainder of exactly 256 is left for the closing partition, whose word lacks the high
        // bit. Without such a word DecodeElement would run on into the next element.
        while (left > 256) {
            o.W16(0x8100);
            std::memcpy(o.At(), rest, 256);
            o.n += 256;
            rest += 256;
            left -= 256;
        }
        if (left > 0) {
            // The word counts an even number: 7 bytes are announced as 8 and a zero byte is added.
            o.W16(static_cast<unsigned>((left + 1) & ~size_t(1)));
            std::memcpy(o.At(), rest, left);
            o.n += static_cast<int>(left);
            if (left % 2 != 0) o.B(0);
        }
    }
    *written = static_cast<unsigned long>(o.n);
    return 0;
}

// Without a bitmap element the result is -1 even if the walk succeeds. A refusal can leave the
// object with a changed foreground colour.
int CManageOvdItm::ReadImage(unsigned char* element, unsigned long* consumed, COvdItem* object, OvdAttrState* state) {
    auto* image = dynamic_cast<COvdItemImage*>(object);
    if (image == nullptr) return -1;
    image->SetForColor(state->ImageColor);
    int counted = 0;
    bool taken = false;
    const int r = WalkElements(*this, element, &counted, [&](const Elem& e) -> int {
        if (e.code == kEscape && e.Ident() == 8) {
            image->SetForColor(ColourOf(state, e.B(6)));
            return 0;
        }
        if (e.code != kGdp || e.Ident() != 18) return 0;
        // The element holds the bitmap it describes, or it is refused.
        if (e.len < 36 + kInfo) return -1;
        BITMAPINFOHEADER h;
        std::memcpy(&h, e.p + 36, kInfo);
        // DibSizes casts the width to unsigned, where a negative one would turn huge, so it is
        // refused first.
        if (h.biWidth <= 0 || !KnownBitCount(h.biBitCount)) return -1;
        unsigned long long colours = 0, bits = 0;
        DibSizes(h, &colours, &bits);
        if (kInfo + colours + bits > e.len - 36) return -1;
        // The computed size leaves out a padding byte at the end of the element.
        if (!image->SetPackedBitmap(e.p + 36, static_cast<size_t>(kInfo + colours + bits))) return -1;
        const CPoint a = OvdGetPoint(e.p + 8), b = OvdGetPoint(e.p + 12);
        CPoint s(a.x / 2, a.y / 2), t(b.x / 2, b.y / 2);
        image->SetItmStrPos(s);
        image->SetItmEndPos(t);
        image->SetImgType(static_cast<unsigned char>(e.B(16)));
        taken = true;
        return 1;
    });
    *consumed = static_cast<unsigned long>(counted);
    if (r != 0) return r;
    return taken ? 0 : -1;
}

// --- the UNIX form ---------------------------------------------------------------------------

namespace {

// Bytes of one raster row: the 32-bit-aligned row less its whole bytes of
// alignment.
long RasterRow(long bpp, long width) {
    // For 50 one-bit pixels the stride is 81 / 32 * 4 = 8, the remainder 18 takes off one byte,
    // and 7 bytes hold the row.
    const long stride = (bpp * width + 31) / 32 * 4;
    const long r = (bpp * width) % 32;
    if (r >= 1 && r <= 8) return stride - 3;
    if (r >= 9 && r <= 16) return stride - 2;
    if (r >= 17 && r <= 24) return stride - 1;
    return stride;
}

struct Raster {
    const unsigned char* bits = nullptr;
    long stride = 0, row = 0, height = 0, tailBits = 0;
};

// The result only points into the object's bitmap. An empty one has row 0, by which RasterByte
// would divide, so callers check bits first.
Raster RasterOf(const BITMAPINFOHEADER* h, const void* bits) {
    Raster r;
    if (h == nullptr || bits == nullptr || h->biWidth <= 0) return r;
    r.bits = static_cast<const unsigned char*>(bits);
    r.stride = (static_cast<long>(h->biBitCount) * h->biWidth + 31) / 32 * 4;
    r.row = RasterRow(h->biBitCount, h->biWidth);
    r.height = h->biHeight < 0 ? -static_cast<long>(h->biHeight) : h->biHeight;
    r.tailBits = (static_cast<long>(h->biBitCount) * h->biWidth) % 8;
    return r;
}

// Byte number n (counted from the end) of the raster as the file holds it.
unsigned char RasterByte(const Raster& r, long n) {
    // Counting down walks the stored rows from last to first, but each row from left to right.
    // With 10 rows of 7 bytes, n = 70 is row 9, column 0 and n = 1 is row 0, column 6. A bottom-up
    // bitmap thus comes out top line first.
    const long row = (n - 1) / r.row, col = r.row - 1 - (n - 1) % r.row;
    unsigned char b = static_cast<unsigned char>(~r.bits[row * r.stride + col]);
    // The complement sets clear padding bits, so those past the width are masked off: 50 one-bit
    // pixels keep the top 2 bits of the last byte.
    if (col == r.row - 1 && r.tailBits != 0) b = static_cast<unsigned char>(b & (0xFF << (8 - r.tailBits)));
    return b;
}

// The partition body: up to `limit` raster bytes, counted down.
int RasterPartition(const Raster& r, unsigned char* out, long limit, long* remaining) {
    int n = 0;
    while (n < limit && *remaining > 0) out[n++] = RasterByte(r, (*remaining)--);
    return n;
}

}  // namespace

// Writes the fields and the first partition; while remaining is above zero the caller must go on
// with WriteOvdImage5_2, or the element stays open. An object without a bitmap writes nothing and
// still returns 0, unlike in WriteOvdImage.
int CManageOvdItm::WriteOvdImage5(COvdItem& object, unsigned char* out, unsigned long* written, OvdAttrState* s,
                                  long* remaining) {
    *written = 0;
    *remaining = 0;
    auto* image = dynamic_cast<COvdItemImage*>(&object);
    if (image == nullptr || image->GetBitinfohed() == nullptr || image->GetBitinfo() == nullptr) return 0;
    Out o{out};
    const int colour = image->GetForColor() & 0xFF;
    // The state remembers the last colour written, so the escape appears only on a change.
    if (colour != s->ImageColor) {
        o.W16(0x6026);
        o.W16(8);
        o.W16(2);
        o.B(static_cast<unsigned>(colour));
        o.B(0);
        s->ImageColor = colour;
    }
    const Raster raster = RasterOf(image->GetBitinfohed(), image->GetBitinfo());
    *remaining = raster.row * raster.height;
    unsigned char* head = o.At();
    o.W16(0x415F);
    o.W16(0);
    o.W16(4);
    o.W16(3);
    const CPoint a = image->GetItmStrPos(), b = image->GetItmEndPos();
    o.Pt(CPoint(a.x * 2, a.y * 2));
    o.Pt(CPoint(b.x * 2, b.y * 2));
    o.Pt(CPoint(b.x * 2, b.y * 2));
    o.B(0xF0);
    o.B(7);
    o.B(0xF9);
    o.B(image->GetImgDsp());
    // ReadImage5 derives its rows from these two words, while the raster bytes follow the bitmap
    // header, so both must agree.
    o.W16(static_cast<uint16_t>(image->GetPixel().cx));
    o.W16(static_cast<uint16_t>(image->GetPixel().cy));
    // 24 field bytes and 232 raster bytes fill 256. A one-bit raster of 50 by 100 has 700 bytes:
    // 232 here, then 256 and 212.
    int n = raster.bits != nullptr ? RasterPartition(raster, o.At(), 232, remaining) : 0;
    o.n += n;
    const int length = 24 + n;
    if (length % 2 != 0) o.B(0);
    // Follows RasterPartition because what is still left decides the continuation bit.
    Put16(head + 2, static_cast<unsigned>((length + 1) & ~1) | (*remaining > 0 ? 0x8000u : 0u));
    *written = static_cast<unsigned long>(o.n);
    return 0;
}

// Writes one further partition per call, with remaining as the only position kept. The raster is
// derived anew each time, so the object's bitmap must not change between calls.
int CManageOvdItm::WriteOvdImage5_2(COvdItem& object, unsigned char* out, unsigned long* written,
                                    OvdAttrState* /*s*/, long* remaining) {
    *written = 0;
    auto* image = dynamic_cast<COvdItemImage*>(&object);
    const Raster raster = image != nullptr ? RasterOf(image->GetBitinfohed(), image->GetBitinfo()) : Raster{};
    if (raster.bits == nullptr) {
        *remaining = 0;
        return 0;
    }
    const int n = RasterPartition(raster, out + 2, 256, remaining);
    int total = 2 + n;
    if (n % 2 != 0) out[total++] = 0;
    Put16(out, static_cast<unsigned>((n + 1) & ~1) | (*remaining > 0 ? 0x8000u : 0u));
    *written = static_cast<unsigned long>(total);
    return 0;
}

// Rebuilds a one-bit bitmap, undoing the complement and row order of RasterByte. Unlike ReadImage
// it refuses other escapes and other kGdp kinds instead of skipping them.
int CManageOvdItm::ReadImage5(unsigned char* element, unsigned long* consumed, COvdItem* object, OvdAttrState* state) {
    auto* image = dynamic_cast<COvdItemImage*>(object);
    if (image == nullptr) return -1;
    image->SetForColor(state->ImageColor);
    int counted = 0;
    bool taken = false;
    const int r = WalkElements(*this, element, &counted, [&](const Elem& e) -> int {
        if (e.code == kEscape) {
            if (e.Ident() != 8) return -1;
            image->SetForColor(e.B(6) == 7 ? 0 : static_cast<int>(e.B(6)));
            return 0;
        }
        if (e.code != kGdp) return 0;
        if (e.Ident() != 4) return -1;
        const long width = e.W(24), height = e.W(26);
        const long row = RasterRow(1, width);
        // The element holds the raster it describes, or it is refused.
        if (width == 0 || height == 0 || e.len < 28 || static_cast<size_t>(row * height) > e.len - 28) return -1;
        const long stride = (width + 31) / 32 * 4;
        std::vector<unsigned char> dib(kInfo + 8 + static_cast<size_t>(stride * height), 0);
        BITMAPINFOHEADER h{};
        h.biSize = kInfo;
        h.biWidth = static_cast<LONG>(width);
        h.biHeight = static_cast<LONG>(height);
        h.biPlanes = 1;
        h.biBitCount = 1;
        std::memcpy(dib.data(), &h, kInfo);
        static const unsigned char ink[8][3] = {{0, 0, 0},   {0, 255, 0},   {255, 0, 0}, {255, 255, 0},
                                                {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {0, 0, 0}};
        const unsigned char* c = ink[std::min(image->GetForColor(), 7)];
        unsigned char* table = dib.data() + kInfo;
        // Table entries run blue, green, red; ink runs red, green, blue. A set file bit becomes a
        // clear one and so picks entry 0, the ink, against white in entry 1.
        table[0] = c[2], table[1] = c[1], table[2] = c[0];
        table[4] = table[5] = table[6] = 255;
        unsigned char* bits = table + 8;
        const long tail = width % 8;
        // i reads forward while n counts down, so the first file byte lands at the start of the
        // last stored row.
        for (long n = row * height, i = 0; n > 0; --n, ++i) {
            const long rr = (n - 1) / row, col = row - 1 - (n - 1) % row;
            unsigned char b = static_cast<unsigned char>(~e.p[28 + i]);
            if (col == row - 1 && tail != 0) b = static_cast<unsigned char>(b & (0xFF << (8 - tail)));
            bits[rr * stride + col] = b;
        }
        if (!image->SetPackedBitmap(dib.data(), dib.size())) return -1;
        const CPoint a = OvdGetPoint(e.p + 8), b = OvdGetPoint(e.p + 12);
        CPoint s(a.x / 2, a.y / 2), t(b.x / 2, b.y / 2);
        image->SetItmStrPos(s);
        image->SetItmEndPos(t);
        image->SetImgType(static_cast<unsigned char>(e.B(20)));
        image->SetComprType(e.B(22));
        image->SetImgDsp(static_cast<unsigned char>(e.B(23)));
        image->SetPixel(CSize(static_cast<int>(width), static_cast<int>(height)));
        taken = true;
        return 1;
    });
    *consumed = static_cast<unsigned long>(counted);
    if (r != 0) return r;
    return taken ? 0 : -1;
}
