// Device-independent bitmaps: a BITMAPINFO (header and colour table) and the
// pixel bits, as the clipboard and the underlay image hand them around.
//
// The object holds two pointers. SetBitHeader and SetBitData attach blocks
// the caller keeps; CreateCopy, LoadDIB and DDBtoDIB make blocks of this
// library, which stay valid after the object is gone until Free releases
// them (Free never releases attached blocks). The destructor releases
// nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/types.h"

class CDIBitmap {
public:
    CDIBitmap() = default;
    virtual ~CDIBitmap() = default;

    void SetBitHeader(BITMAPINFO* header);
    void SetBitData(void* bits);
    BITMAPINFO* GetBitHeader() const { return m_header; }
    void* GetBitData() const { return m_bits; }

    // Bytes of the header with its colour table; of the pixel bits. 0 for a
    // header the library does not take (see IsValidHeader).
    DWORD GetBitmapinfoSize() const;
    DWORD GetImageByteSize() const;

    // Gives 'target' its own copy of both blocks (its earlier blocks of this
    // library are released). FALSE without a valid header and bits.
    BOOL CreateCopy(CDIBitmap* target) const;
    // Releases the blocks this library made; forgets attached ones.
    void Free();

    // Results of LoadDIB and DDBtoDIB.
    enum { kLoaded = 1, kCannotOpen = 2, kNotBitmap = -1, kNoMemory = -2 };
    // Reads a ".bmp" file (Shift-JIS path).
    int LoadDIB(LPCSTR path);
    // The bytes of a ".bmp" file or of a packed DIB (header, colours, bits).
    int LoadFromBytes(std::string_view bytes);
    // Converts a GDI bitmap into a 24-bit DIB.
    int DDBtoDIB(CDC* dc, CBitmap* bitmap);
    // Reads the picture of the clipboard (its own or another program's):
    // 1 read, 2 no picture there or no clipboard, -1 a damaged picture or
    // one too large, -2 no memory.
    int GetClipboardData(CDC* dc, int mode);

    // True when a header describes an uncompressed or bit-field bitmap of
    // 1, 4, 8, 16, 24 or 32 bits per pixel whose sizes are within bounds.
    static bool IsValidHeader(const BITMAPINFOHEADER& header);

private:
    void Release();
    BITMAPINFO* m_header = nullptr;
    void* m_bits = nullptr;
    bool m_ownHeader = false;
    bool m_ownBits = false;
};

namespace qivcommon {
// The parts of a ".bmp" file or packed DIB, checked against the bytes:
// false for anything damaged, truncated or of a kind not taken.
struct DibParts {
    std::string_view header;  // BITMAPINFOHEADER and colour table
    std::string_view bits;
};
bool SplitDib(std::string_view bytes, DibParts& out);
// Sizes of a valid header (0 for an invalid one).
DWORD DibInfoSize(const BITMAPINFOHEADER& header);
DWORD DibImageSize(const BITMAPINFOHEADER& header);
}  // namespace qivcommon
