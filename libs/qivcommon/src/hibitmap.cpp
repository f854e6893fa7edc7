// Picture files read into GDI bitmaps.
#include "hibitmap.h"

#include <fstream>
#include <memory>

#include "cmnmessage.h"
#include "pffiledlg.h"
#include "plat/kernel.h"
#include "plat/sjis.h"

namespace {

// No picture file larger than this is read.
constexpr std::streamoff kMaxFileBytes = 256LL * 1024 * 1024;

}  // namespace

CHiBitmap::CHiBitmap(CWnd* owner) : m_owner(owner) {}

CHiBitmap::~CHiBitmap() { delete m_bitmap; }

// Ownership passes to the caller. Clearing the member keeps the destructor from deleting the same
// bitmap; the result is null when nothing is loaded.
CBitmap* CHiBitmap::DetachBitmap() {
    CBitmap* b = m_bitmap;
    m_bitmap = nullptr;
    return b;
}

int CHiBitmap::LoadImgLfile() { return Choose(); }

int CHiBitmap::LoadImgLfile2() { return Choose(); }

int CHiBitmap::Choose() {
    const std::string filter = plat::sjis::FromUtf8Lossy(
        "イメージ ファイル (*.bmp;*.png;*.tif;*.tiff)|*.bmp;*.png;*.tif;*.tiff|"
        "すべてのファイル (*.*)|*.*||");
    CPfFileDialog dialog(TRUE, "*.bmp", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                         filter.c_str(), m_owner);
    // Cancelling returns 0 like a failed load, but shows no message and keeps the bitmap already
    // held.
    if (dialog.DoModal() != IDOK) return 0;
    return LoadFile(dialog.GetPathName());
}

int CHiBitmap::LoadFile(LPCSTR path) {
    std::string native;
    std::string bytes;
    bool readable = path != nullptr && plat::ToNativePath(path, native);
    if (readable) {
        // Opening at the end lets tellg give the file length, so the limit is checked before
        // memory is reserved.
        std::ifstream in(native, std::ios::binary | std::ios::ate);
        std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        // A failed open gives -1 and an empty file 0; both count as unreadable and are reported as
        // a damaged picture.
        readable = length > 0 && length <= kMaxFileBytes;
        if (readable) {
            bytes.resize(static_cast<size_t>(length));
            in.seekg(0);
            readable = static_cast<bool>(in.read(bytes.data(), length));
        }
    }
    qivcommon::PictureData picture;
    int result = readable ? qivcommon::ReadPicture(bytes, picture) : qivcommon::kPictureDamaged;
    if (result != qivcommon::kPictureRead) {
        frMessageBox(result == qivcommon::kPictureTooLarge ? 7 : 112, 0);
        return 0;
    }
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateBitmap(picture.width, picture.height, 1, static_cast<UINT>(picture.bitsPixel),
                              picture.bits.data())) {
        frMessageBox(2, 0);
        return 0;
    }
    // The old bitmap goes only after the new one has been created, so every failure above leaves
    // the previous picture, its resolution and its path as they were.
    delete m_bitmap;
    m_bitmap = bitmap.release();
    m_xPelsPerMeter = picture.xPelsPerMeter;
    m_yPelsPerMeter = picture.yPelsPerMeter;
    // The single resolution value comes from the horizontal density alone; the vertical one is
    // just stored.
    m_resolution = qivcommon::PictureDotsPerInch(picture.xPelsPerMeter);
    m_path = path;
    return 1;
}
