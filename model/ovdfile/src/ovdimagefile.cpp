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
    case 8: *colours = 4ull * (h.biClrUsed != 0 ? h.biClrUsed : (1ull << h.biBitCount)); break;
    case 16:
    case 32: *colours = h.biCompression == BI_BITFIELDS ? 12ull : 4ull * h.biClrUsed; break;
    default: *colours = 4ull * h.biClrUsed; break;
    }
    const long long height = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    *bits = h.biSizeImage != 0 ? h.biSizeImage
                               : ((static_cast<unsigned long long>(h.biBitCount) * static_cast<unsigned>(h.biWidth) + 31) /
                                  32 * 4) * static_cast<unsigned long long>(height);
}

}  // namespace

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
    o.W32(static_cast<uint32_t>(h.biHeight < 0 ? -h.biHeight : h.biHeight));
    o.B(h.biBitCount & 0xFF);
    o.B(h.biCompression == BI_RLE8 ? 1 : h.biCompression == BI_RLE4 ? 2 : 0);
    o.Zero(2);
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
        while (left > 256) {
            o.W16(0x8100);
            std::memcpy(o.At(), rest, 256);
            o.n += 256;
            rest += 256;
            left -= 256;
        }
        if (left > 0) {
            o.W16(static_cast<unsigned>((left + 1) & ~size_t(1)));
            std::memcpy(o.At(), rest, left);
            o.n += static_cast<int>(left);
            if (left % 2 != 0) o.B(0);
        }
    }
    *written = static_cast<unsigned long>(o.n);
    return 0;
}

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
        if (h.biWidth <= 0 || !KnownBitCount(h.biBitCount)) return -1;
        unsigned long long colours = 0, bits = 0;
        DibSizes(h, &colours, &bits);
        if (kInfo + colours + bits > e.len - 36) return -1;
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
