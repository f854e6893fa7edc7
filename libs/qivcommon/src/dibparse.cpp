// Checked reading of ".bmp" files and packed DIBs.
#include <cstring>

#include "dibitmap.h"

namespace qivcommon {

namespace {

constexpr LONG kMaxSide = 32768;         // pixels across or down
constexpr DWORD kMaxImage = 256u << 20;  // bytes of pixel bits

uint32_t Read32(std::string_view s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

}  // namespace

DWORD DibInfoSize(const BITMAPINFOHEADER& h) {
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 124) return 0;
    DWORD colours = h.biClrUsed;
    if (h.biBitCount <= 8) {
        DWORD most = 1u << h.biBitCount;
        if (colours == 0)
            colours = most;
        else if (colours > most)
            return 0;  // more colours than the depth holds
    } else if (colours > 256) {
        return 0;
    }
    DWORD masks = (h.biCompression == BI_BITFIELDS && h.biSize == sizeof(BITMAPINFOHEADER)) ? 12 : 0;
    return h.biSize + masks + colours * 4;
}

DWORD DibImageSize(const BITMAPINFOHEADER& h) {
    if (h.biWidth <= 0 || h.biWidth > kMaxSide || h.biHeight == 0 || h.biHeight > kMaxSide ||
        h.biHeight < -kMaxSide)
        return 0;
    unsigned long long stride = ((static_cast<unsigned long long>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    unsigned long long rows = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    unsigned long long bytes = stride * rows;
    return bytes > kMaxImage ? 0 : static_cast<DWORD>(bytes);
}

bool SplitDib(std::string_view bytes, DibParts& out) {
    size_t base = 0, bitsAt = 0;
    bool file = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    if (file) {
        if (bytes.size() < sizeof(BITMAPFILEHEADER)) return false;
        bitsAt = Read32(bytes, 10);
        base = sizeof(BITMAPFILEHEADER);
    }
    if (bytes.size() < base + sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER h;
    std::memcpy(&h, bytes.data() + base, sizeof h);
    if (!CDIBitmap::IsValidHeader(h)) return false;
    DWORD info = DibInfoSize(h), image = DibImageSize(h);
    if (bytes.size() - base < info) return false;
    if (!file) bitsAt = base + info;
    if (bitsAt < base + info || bitsAt > bytes.size() || bytes.size() - bitsAt < image) return false;
    out.header = bytes.substr(base, info);
    out.bits = bytes.substr(bitsAt, image);
    return true;
}

}  // namespace qivcommon

bool CDIBitmap::IsValidHeader(const BITMAPINFOHEADER& h) {
    if (h.biPlanes != 1) return false;
    switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        if (h.biCompression != BI_RGB) return false;
        break;
    case 16:
    case 32:
        if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
        break;
    default: return false;
    }
    return qivcommon::DibInfoSize(h) != 0 && qivcommon::DibImageSize(h) != 0;
}
