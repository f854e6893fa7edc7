// The clipboard picture reader with the image tool's preparation: any bytes
// another program puts on the clipboard as a bitmap are either refused or
// become a picture whose header the mainframe preparation can take, giving
// a known display code and an image of a size that fits its pixels.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dibitmap.h"
#include "kladeview.h"
#include "ovdimage.h"
#include "plat/clipboard.h"
#include "plat/wnd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        plat::wnd::EnsureApplication();
        return true;
    }();
    (void)ready;
    if (!::OpenClipboard(nullptr)) return 0;
    ::EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (block) {
        if (size) std::memcpy(GlobalLock(block), data, size), GlobalUnlock(block);
        ::SetClipboardData(CF_DIB, block);
    }
    ::CloseClipboard();
    CDIBitmap picture;
    if (picture.GetClipboardData(nullptr, 1) != CDIBitmap::kLoaded) return 0;
    if (!picture.GetBitHeader() || !picture.GetBitData()) std::abort();
    COvdItemImage image;
    CKladeView::PrepareMainframeImage(&image, &picture.GetBitHeader()->bmiHeader);
    switch (image.GetImgDsp()) {
    case 0xB1:
    case 0xB3:
    case 0xC4:
    case 0xC1:
    case 0xC3: break;
    default: std::abort();
    }
    const CSize extent = image.GetItmEndPos() - image.GetItmStrPos();
    if (extent.cx < 0 || extent.cy < 0) std::abort();
    image.SetBitmap(picture.GetBitHeader(), picture.GetBitData());
    image.CalcImageSize();
    return 0;
}
