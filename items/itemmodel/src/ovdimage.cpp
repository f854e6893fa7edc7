// Overlay images: shared bitmap memory, drawing with a logical palette, size
// of the image data, checks, resizing, property and clipboard exchange.
#include "ovdimage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ovdcommon.h"
#include "propertydataovd.h"

// Holds an image object whose bitmap, a header block and a pixel block, sits in one Dib that
// copies of the image share by reference count. Packed data comes in through SetPackedBitmap,
// which lets OvdPackedDibSize check the header and work out the length before the blocks are
// allocated, and GetPackedBitmap joins the blocks again. Draw reads the same two blocks and
// chooses between a palette path and a direct colour path by bit depth. The property sheet may
// hand over a new bitmap, which replaces this image's reference and leaves other copies with the
// old one.
IMPLEMENT_DYNAMIC(COvdItemImage, COvdItem)

// The header and bits of one bitmap; released when the last image that
// shares it goes.
struct COvdItemImage::Dib {
    void* header = nullptr;
    void* bits = nullptr;
    Dib(void* h, void* b) : header(h), bits(b) {}
    // Frees both blocks in one go, so a header and its pixels must not belong to two Dib objects;
    // the deleted copy operations help to keep that rule.
    ~Dib() { qivitems::ovdcmn::DibFree(header, bits); }
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;
};

namespace {

constexpr size_t kHeader = sizeof(BITMAPINFOHEADER);

// Bytes of the colour table as the overlay file counts them.
unsigned long ColorTableBytes(const BITMAPINFOHEADER& h) {
    switch (h.biBitCount) {
    case 1:
    case 4:
    // A colour count of 0 means the full table, so 8 bits give 4 * 256 = 1024 bytes and 4 bits
    // give 64.
    case 8: return 4ul * (h.biClrUsed != 0 ? h.biClrUsed : (1ul << h.biBitCount));
    case 16:
    case 32: return h.biCompression == BI_BITFIELDS ? 12ul : 4ul * h.biClrUsed;
    case 24: return 4ul * h.biClrUsed;
    default: return 0;
    }
}

// Bytes of the rows a bitmap of this header really has.
unsigned long long RowBytes(const BITMAPINFOHEADER& h) {
    // Each row is rounded up to whole 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31)
    // / 32 = 8 units, so 32 bytes.
    const unsigned long long stride =
        ((static_cast<unsigned long long>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    // A negative height marks a top-down bitmap; it is widened before the sign changes because the
    // lowest 32-bit value has no positive counterpart.
    const long long height = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    return stride * static_cast<unsigned long long>(height);
}

}  // namespace

size_t OvdPackedDibSize(const void* data, size_t size) {
    if (data == nullptr || size < kHeader) return 0;
    BITMAPINFOHEADER h;
    std::memcpy(&h, data, kHeader);
    // The limit of 65535 a side keeps the later 64-bit sums far from overflow: the largest bitmap
    // of 32 bits needs about 17 GB, which a 32-bit count could not hold.
    if (h.biSize != kHeader || h.biWidth <= 0 || h.biWidth > 65535 || h.biHeight == 0 || h.biHeight > 65535 ||
        h.biHeight < -65535)
        return 0;
    const int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return 0;
    if (h.biClrUsed > 256) return 0;
    if (bpp <= 8 && h.biClrUsed > (1u << bpp)) return 0;
    const bool rle = h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4;
    if (h.biCompression == BI_BITFIELDS && bpp != 16 && bpp != 32) return 0;
    if (h.biCompression == BI_RLE8 && bpp != 8) return 0;
    if (h.biCompression == BI_RLE4 && bpp != 4) return 0;
    if (h.biCompression > BI_BITFIELDS) return 0;
    // The length of run-length data cannot be derived from width and height, so the header must
    // state it.
    if (rle && (h.biSizeImage == 0 || h.biHeight < 0)) return 0;
    // Uncompressed pixels count as the larger of the stated size and the computed rows, so a
    // stated size of 0 or one too small cannot make the block shorter than its rows.
    const unsigned long long pixels =
        rle ? h.biSizeImage : std::max<unsigned long long>(RowBytes(h), h.biSizeImage);
    const unsigned long long needed = kHeader + ColorTableBytes(h) + pixels;
    return needed <= size ? static_cast<size_t>(needed) : 0;
}

COvdItemImage::COvdItemImage() { SetDefault(); }

COvdItemImage::COvdItemImage(COvdItemImage& src) {
    SetDefault();
    CopyItem(&src, 0);
}

COvdItemImage::~COvdItemImage() = default;

void COvdItemImage::SetDefault() {
    SetCelKind(OVD_CEL_IMAGE);
    m_strPos = m_endPos = CPoint(0, 0);
    SetFloat(0);
    m_colorTbl = nullptr;
    m_imgType = 0;
    m_compr = 0;
    m_foreColor = 0;
    m_dspCode = 0;
    m_pixel = CSize(0, 0);
    m_attr = 0;
}

void COvdItemImage::CopyItem(COvdItem* src, int mask) {
    if (src == nullptr || src == this) return;
    COvdItem::CopyItem(src, mask);
    auto* img = dynamic_cast<COvdItemImage*>(src);
    if (img == nullptr) return;
    m_imgType = img->m_imgType;
    m_compr = img->m_compr;
    m_foreColor = img->m_foreColor;
    m_dib = img->m_dib;  // shared: released when the last image goes
    m_dspCode = img->m_dspCode;
    m_pixel = img->m_pixel;
    m_attr = img->m_attr;
}

void COvdItemImage::SetBitmap(void* header, void* bits) {
    // The image takes over both blocks. Replacing or dropping them only releases this image's
    // share, so copies made earlier keep the old bitmap.
    if (header == nullptr && bits == nullptr) {
        m_dib.reset();
        return;
    }
    m_dib = std::make_shared<Dib>(header, bits);
}

BOOL COvdItemImage::SetPackedBitmap(const void* data, size_t size) {
    const size_t needed = OvdPackedDibSize(data, size);
    if (needed == 0) return FALSE;
    BITMAPINFOHEADER h;
    std::memcpy(&h, data, kHeader);
    const size_t headerBytes = kHeader + ColorTableBytes(h);
    // Cannot go below zero, since needed already contains the header and table. For 10 x 10 pixels
    // of 8 bits with a full table, needed is 40 + 1024 + 120 = 1184, of which 1064 go to the
    // header block and 120 to the pixels.
    const size_t bitsBytes = needed - headerBytes;
    void* header = qivitems::ovdcmn::DibAlloc(headerBytes);
    void* bits = qivitems::ovdcmn::DibAlloc(bitsBytes);
    if (header == nullptr || bits == nullptr) {
        qivitems::ovdcmn::DibFree(header, bits);
        return FALSE;
    }
    std::memcpy(header, data, headerBytes);
    std::memcpy(bits, static_cast<const BYTE*>(data) + headerBytes, bitsBytes);
    SetBitmap(header, bits);
    return TRUE;
}

BOOL COvdItemImage::GetPackedBitmap(std::vector<BYTE>& out) const {
    const BITMAPINFOHEADER* h = GetBitinfohed();
    if (h == nullptr || GetBitinfo() == nullptr) return FALSE;
    // The header was checked when it came in: its sizes are those of the
    // two blocks it owns.
    const size_t total = OvdPackedDibSize(h, SIZE_MAX);
    const size_t headerBytes = kHeader + ColorTableBytes(*h);
    if (total < headerBytes) return FALSE;
    out.resize(total);
    std::memcpy(out.data(), h, headerBytes);
    std::memcpy(out.data() + headerBytes, GetBitinfo(), total - headerBytes);
    return TRUE;
}

BITMAPINFOHEADER* COvdItemImage::GetBitinfohed() const {
    return m_dib ? static_cast<BITMAPINFOHEADER*>(m_dib->header) : nullptr;
}

void* COvdItemImage::GetBitinfo() const { return m_dib ? m_dib->bits : nullptr; }

long COvdItemImage::GetBitmapShareCount() const { return m_dib ? m_dib.use_count() : 0; }

unsigned long COvdItemImage::CalcImageSize() {
    if (m_imgType == 0xF1 || m_imgType == 0xF2 || m_imgType == 0xF3) return 0;
    if (m_imgType != OVD_IMG_DIB) return 0xFFFFFFFFul;
    const BITMAPINFOHEADER* h = GetBitinfohed();
    if (h == nullptr) return static_cast<unsigned long>(kHeader);
    unsigned long long pixels = h->biSizeImage;
    if (pixels == 0) pixels = RowBytes(*h);
    return static_cast<unsigned long>(kHeader + ColorTableBytes(*h) + pixels);
}

BOOL COvdItemImage::HitTest(CPoint point, CPoint /*offset*/) { return GetItmRect().PtInRect(point); }

void COvdItemImage::Draw(CDC* dc, unsigned long flags, int /*n*/, CPoint /*offset*/) {
    if (dc == nullptr) return;
    BITMAPINFOHEADER* h = GetBitinfohed();
    void* bits = GetBitinfo();
    if ((flags & OVD_DRAW_NOITEM) == 0) {
        if (m_imgType != OVD_IMG_DIB || h == nullptr || bits == nullptr) return;
        const CRect r = GetItmRect();
        int c = qivitems::ovdcmn::DibColorCount(h);
        const int bpp = h->biBitCount;
        const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(h) + kHeader);
        if (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24) {
            if (bpp == 24) c = 256;
            std::vector<BYTE> lpBytes(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * 256, 0);
            auto* lp = reinterpret_cast<LOGPALETTE*>(lpBytes.data());
            lp->palVersion = 0x300;
            lp->palNumEntries = static_cast<WORD>(c);
            PALETTEENTRY* e = lp->palPalEntry;
            if (bpp == 1 && GetOvdType() == 1 && c == 2) {
                // A one-bit image of the printer overlay draws its 0 pixels in
                // the fore colour.
                const COLORREF fore = m_colorTbl != nullptr && m_foreColor < 32 ? m_colorTbl[m_foreColor] : 0;
                e[0] = PALETTEENTRY{GetRValue(fore), GetGValue(fore), GetBValue(fore), 0};
                e[1] = PALETTEENTRY{255, 255, 255, 0};
            } else if (bpp == 24) {
                // Spreads the index over 8 red, 8 green and 4 blue steps: 77 gives red 32 * 5 =
                // 160, green 32 * 1 = 32 and blue 64 * 1 = 64.
                for (int i = 0; i < 256; ++i)
                    e[i] =
                        PALETTEENTRY{static_cast<BYTE>(32 * (i % 8)), static_cast<BYTE>(32 * ((i / 8) % 8)),
                                     static_cast<BYTE>(64 * (i / 64)), 0};
            } else {
                for (int i = 0; i < c; ++i)
                    e[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
            }
            CPalette palette;
            palette.CreatePalette(lp);
            // The palette must be selected and realized before the bits are drawn, because
            // DIB_PAL_COLORS reads the table as indexes into the palette of the device context.
            CPalette* oldPalette = dc->SelectPalette(&palette, FALSE);
            dc->RealizePalette();
            // A private header followed by 16-bit indexes takes the place of the RGB table; the
            // shared bitmap itself stays unchanged.
            std::vector<BYTE> info(kHeader + sizeof(WORD) * c);
            std::memcpy(info.data(), h, kHeader);
            auto* indexes = reinterpret_cast<WORD*>(info.data() + kHeader);
            for (int i = 0; i < c; ++i) indexes[i] = static_cast<WORD>(i);
            StretchDIBits(dc->m_hDC, r.left, r.top, r.Width(), r.Height(), 0, 0, h->biWidth,
                          std::abs(h->biHeight), bits, reinterpret_cast<const BITMAPINFO*>(info.data()),
                          DIB_PAL_COLORS, SRCCOPY);
            // The old palette goes back before the local one is destroyed, since a GDI object
            // should not be deleted while it is selected.
            dc->SelectPalette(oldPalette, FALSE);
        } else {
            StretchDIBits(dc->m_hDC, r.left, r.top, r.Width(), r.Height(), 0, 0, h->biWidth,
                          std::abs(h->biHeight), bits, reinterpret_cast<const BITMAPINFO*>(h), DIB_RGB_COLORS,
                          SRCCOPY);
        }
    }
    if ((flags & OVD_DRAW_SELECT) != 0 && !dc->IsPrinting())
        ::DrawSelect(dc, GetDspRect(FALSE, CPoint(0, 0)), OVD_HANDLE_ALL, GetLockMode() != 0 ? 2 : 0);
}

int COvdItemImage::StandUpCheck(int correct, CPoint /*offset*/) {
    CPoint s = m_strPos, e = m_endPos;
    ::CRectCheck check;
    // The checker gets the addresses of local copies, so a correction changes s and e first and
    // reaches the item only if the steps needed succeed.
    check.SetAttributes(&s, &e, 0, 0);
    int r = check.Check();
    if (correct != 1 || (r & 0x0F) == 0) return r;
    // Bits 1 and 4 call for a width correction, 2 and 8 for a height correction; 0x05 therefore
    // corrects the width alone.
    if ((r & (0x1 | 0x4)) && !check.CorrectWidth()) return r;
    if ((r & (0x2 | 0x8)) && !check.CorrectHeight()) return r;
    m_strPos = s;
    m_endPos = e;
    return check.Check();
}

BOOL COvdItemImage::SetResizeRect2(CDC* /*dc*/, CRect& newRect, CPoint offset, CRect limit) {
    if (GetOvdType() == 1) {
        // The printer overlay keeps an image's size: it follows the new
        // rectangle's top-left corner.
        CRect target = newRect;
        CRect item = GetItmRect();
        // Moves by the difference of the top-left corners: an item at (10,10)-(110,60) with a new
        // rectangle starting at (30,40) ends at (30,40)-(130,90) if the limit allows it. The
        // result comes back in item.
        SetMoveRect(target, item, offset, limit);
        newRect = item;
        return TRUE;
    }
    // No offset is subtracted, in keeping with HitTest and Draw, which ignore theirs.
    CPoint tl = newRect.TopLeft(), br = newRect.BottomRight();
    SetItmRect(newRect, tl, br);
    return TRUE;
}

CSize COvdItemImage::ResolutionOf(unsigned char code) {
    switch (code) {
    case 0xB1: return CSize(480, 480);
    case 0xC1: return CSize(240, 240);
    case 0xC3: return CSize(200, 200);
    case 0xC4: return CSize(300, 300);
    case 0xF1: return CSize(203, 196);
    default: return CSize(400, 400);
    }
}

// Reverses ResolutionOf from the horizontal value alone. A code that ResolutionOf does not list is
// shown as 400 and so becomes 0xB3 if the sheet is accepted with that value.
unsigned char COvdItemImage::CodeOfResolution(int horizontal) {
    switch (horizontal) {
    case 240: return 0xC1;
    case 200: return 0xC3;
    case 203: return 0xF1;
    case 300: return 0xC4;
    case 480: return 0xB1;
    default: return 0xB3;
    }
}

BOOL COvdItemImage::PropertyDlg(CPropertyDataOvd* data) {
    if (data == nullptr) return FALSE;
    data->SetKind(OVD_KIND_IMAGE);
    data->SetForColor(m_foreColor);
    data->SetImgDsp(ResolutionOf(m_dspCode));
    data->SetPixel(m_pixel);
    const BOOL accepted = COvdItem::PropertyDlg(data);
    if (!accepted) {
        // A bitmap the sheet loaded is not kept.
        if (data->GetBitinfo() != nullptr) {
            qivitems::ovdcmn::DibFree(data->GetBitinfohed(), data->GetBitinfo());
            data->SetBitinfohed(nullptr);
            data->SetBitinfo(nullptr);
        }
        return FALSE;
    }
    if (data->GetBitinfo() != nullptr) {
        SetBitmap(data->GetBitinfohed(), data->GetBitinfo());
        // Ownership has passed to the image, so data must forget the blocks or they could be freed
        // twice.
        data->SetBitinfohed(nullptr);
        data->SetBitinfo(nullptr);
    }
    m_foreColor = data->GetForColor();
    m_dspCode = CodeOfResolution(data->GetImgDsp().cx);
    m_pixel = data->GetPixel();
    return TRUE;
}

BOOL COvdItemImage::ConvertCB(tagOVDITMCBDATA* r, int toItem) {
    if (!COvdItem::ConvertCB(r, toItem)) return FALSE;
    if (toItem == 0) {
        r->imgType = m_imgType;
        // Type 0 exchanges only the image type on top of the common fields; the bitmap itself is
        // not part of this exchange.
        if (GetOvdType() != 0) {
            r->color = m_foreColor;
            r->imgAttr = m_attr;
            r->imgDsp = m_dspCode;
            r->pixelCx = static_cast<uint16_t>(m_pixel.cx);
            r->pixelCy = static_cast<uint16_t>(m_pixel.cy);
        }
    } else {
        m_imgType = r->imgType;
        if (GetOvdType() != 0) {
            m_foreColor = r->color;
            m_attr = r->imgAttr;
            m_dspCode = static_cast<unsigned char>(r->imgDsp & 0xFF);
            m_pixel = CSize(r->pixelCx, r->pixelCy);
        }
    }
    return TRUE;
}
