// The image loader of the image pages: the user chooses a BMP, PNG or TIFF
// file, which is read into a GDI bitmap with its resolution. A one-bit
// picture stays a monochrome bitmap (0 bits black, 1 bits white); any other
// becomes a 32-bit colour bitmap.
//
// A picture file is outside input: its header is read first, and a picture
// without pixels, with more than kMaxPictureSide pixels on a side or
// kMaxPicturePixels in all, or larger than 45 inches at its resolution, is
// refused before its pixels are decoded or used (sizes in 64 bits).
#pragma once

#include <string_view>
#include <vector>

#include "plat/cstring.h"
#include "plat/gdi.h"
#include "plat/types.h"

class CWnd;

class CHiBitmap {
public:
    explicit CHiBitmap(CWnd* owner = nullptr);
    // Deletes a loaded bitmap that nobody took (DetachBitmap).
    virtual ~CHiBitmap();
    CHiBitmap(const CHiBitmap&) = delete;
    CHiBitmap& operator=(const CHiBitmap&) = delete;

    // Asks for a picture file and reads it: 1 loaded, 0 nothing chosen or
    // the file refused (message 112 for a file that cannot be read, 7 for a
    // picture too large). LoadImgLfile is the underlay's call (resolution
    // in dots per inch), LoadImgLfile2 the overlay image's (pixels per
    // metre); both load alike.
    int LoadImgLfile();
    int LoadImgLfile2();
    // Reads a file without asking, with the same checks and messages.
    int LoadFile(LPCSTR path);

    // The bitmap loaded last (owned by this object until detached).
    CBitmap* GetBitmap() const { return m_bitmap; }
    // Hands the bitmap over: the caller deletes it.
    CBitmap* DetachBitmap();
    // Dots per inch of the file, 0 when it gives none.
    int GetResolution() const { return m_resolution; }
    // Pixels per metre of the file, 0 when it gives none.
    LONG GetXPelsPerMeter() const { return m_xPelsPerMeter; }
    LONG GetYPelsPerMeter() const { return m_yPelsPerMeter; }
    // The path of the file read (Shift-JIS).
    CString GetPathName() const { return m_path; }

private:
    int Choose();
    CWnd* m_owner;
    CBitmap* m_bitmap = nullptr;
    int m_resolution = 0;
    LONG m_xPelsPerMeter = 0, m_yPelsPerMeter = 0;
    CString m_path;
};

namespace qivcommon {

constexpr int kMaxPictureSide = 45 * 1200;
constexpr long long kMaxPicturePixels = 150'000'000;

// A picture read from the bytes of a file, in the rows CreateBitmap takes:
// one bit per pixel (rows of an even byte count) or four bytes (blue,
// green, red, 0).
struct PictureData {
    int width = 0, height = 0;
    int bitsPixel = 0;  // 1 or 32
    LONG xPelsPerMeter = 0, yPelsPerMeter = 0;  // 0: the file gives none
    std::vector<BYTE> bits;
};

enum PictureResult { kPictureRead = 1, kPictureDamaged = 0, kPictureTooLarge = -1 };

// Reads a BMP, PNG or TIFF file's bytes (TIFF when Qt's image plugins are
// installed).
int ReadPicture(std::string_view bytes, PictureData& out);

// Pixels per metre to dots per inch, rounded.
int PictureDotsPerInch(LONG pelsPerMeter);

// Pixels at a resolution (0 taken as 400 dpi) to 1/720 inch, in 64 bits.
long long PictureLength(long long pixels, int dotsPerInch);

}  // namespace qivcommon
