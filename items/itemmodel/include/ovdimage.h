// COvdItemImage (kind 5, cell kind 3): a device-independent bitmap placed in
// a rectangle, with image type, compression, resolution (display) code, size
// in pixels and a colour index for one-bit images.
//
// The bitmap memory (header with its colour table, and the bits) is shared
// by an image and its copies and released once, when the last of them goes.
// Images are never floating: the offset arguments are ignored.
#pragma once

#include <memory>
#include <vector>

#include "ovditem.h"

// Image types.
#define OVD_IMG_DIB 0xF0

class COvdItemImage : public COvdItem {
    DECLARE_DYNAMIC(COvdItemImage)
public:
    COvdItemImage();
    COvdItemImage(COvdItemImage& src);
    ~COvdItemImage() override;

    using COvdItem::HitTest;
    void SetDefault();
    void SetForColor(int color) override { m_foreColor = static_cast<unsigned char>(color); }
    int GetForColor() override { return m_foreColor; }
    void CopyItem(COvdItem* src, int mask) override;
    BOOL HitTest(CPoint point, CPoint offset) override;
    void Draw(CDC* dc, unsigned long flags, int n, CPoint offset) override;
    int StandUpCheck(int correct, CPoint offset) override;
    BOOL SetResizeRect2(CDC* dc, CRect& newRect, CPoint offset, CRect limit) override;
    BOOL PropertyDlg(CPropertyDataOvd* data) override;
    BOOL ConvertCB(tagOVDITMCBDATA* rec, int toItem) override;

    void SetImgType(unsigned char type) { m_imgType = type; }
    unsigned char GetImgType() const { return m_imgType; }
    void SetComprType(int code) { m_compr = static_cast<unsigned char>(code); }
    unsigned char GetComprType() const { return m_compr; }
    void SetImgDsp(unsigned char code) { m_dspCode = code; }
    unsigned char GetImgDsp() const { return m_dspCode; }
    void SetPixel(CSize size) { m_pixel = size; }
    CSize GetPixel() const { return m_pixel; }
    void SetImgAttr(unsigned char attr) { m_attr = attr; }
    unsigned char GetImgAttr() const { return m_attr; }

    // Bytes of the image data as the overlay file holds it: header, colour
    // table and pixels for a bitmap; 0 for types 0xF1 to 0xF3; 0xFFFFFFFF for
    // any other type.
    unsigned long CalcImageSize();

    // Takes over a header (followed by its colour table) and bits allocated
    // with the common library's bitmap memory; the previous bitmap is released
    // once no copy refers to it.
    void SetBitmap(void* header, void* bits);
    // Copies a packed bitmap (header, colour table, bits) of size bytes after
    // checking every size it claims against size; FALSE (nothing changed) when
    // the bytes do not hold the bitmap they describe.
    BOOL SetPackedBitmap(const void* data, size_t size);
    // The bitmap as one packed block (header, colour table, bits); FALSE
    // without a bitmap.
    BOOL GetPackedBitmap(std::vector<BYTE>& out) const;
    BITMAPINFOHEADER* GetBitinfohed() const;
    void* GetBitinfo() const;
    // How many images share this bitmap (0 without one).
    long GetBitmapShareCount() const;

    // The resolution of a display code (400 x 400 for an unknown code) and the
    // code of a horizontal resolution (0xB3 for an unknown one).
    static CSize ResolutionOf(unsigned char code);
    static unsigned char CodeOfResolution(int horizontal);

private:
    struct Dib;
    unsigned char m_imgType = 0;
    unsigned char m_compr = 0;
    unsigned char m_foreColor = 0;
    unsigned char m_dspCode = 0;
    CSize m_pixel;
    unsigned char m_attr = 0;
    std::shared_ptr<Dib> m_dib;
};

// The bytes a packed bitmap needs by its own header (header, colour table,
// pixels), or 0 when the header is damaged (sizes negative, too large or not
// a known layout). size is the number of bytes present: nothing beyond it is
// read.
size_t OvdPackedDibSize(const void* data, size_t size);
