// Device-independent bitmaps.
#include "dibitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plat/clipboard.h"
#include "plat/kernel.h"

namespace {

constexpr off_t kMaxFile = 300L << 20;

void* Duplicate(const void* data, size_t size) {
    void* block = std::malloc(size > 0 ? size : 1);
    if (block != nullptr && size > 0) std::memcpy(block, data, size);
    return block;
}

// 0 read, 2 cannot open, -1 not a bitmap (too big to be one), -2 memory.
int ReadWhole(LPCSTR path, std::string& out) {
    std::string native;
    if (path == nullptr || !plat::ToNativePath(path, native)) return CDIBitmap::kCannotOpen;
    int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return CDIBitmap::kCannotOpen;
    struct stat st;
    int result = 0;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        result = CDIBitmap::kCannotOpen;
    else if (st.st_size > kMaxFile)
        result = CDIBitmap::kNotBitmap;
    if (result == 0) {
        try {
            out.resize(static_cast<size_t>(st.st_size));
        } catch (const std::bad_alloc&) {
            result = CDIBitmap::kNoMemory;
        }
    }
    size_t done = 0;
    while (result == 0 && done < out.size()) {
        ssize_t n = read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (result == 0 && done != out.size()) result = CDIBitmap::kCannotOpen;
    close(fd);
    return result;
}

}  // namespace

void CDIBitmap::SetBitHeader(BITMAPINFO* header) {
    if (m_ownHeader) std::free(m_header);
    m_header = header;
    m_ownHeader = false;
}

void CDIBitmap::SetBitData(void* bits) {
    if (m_ownBits) std::free(m_bits);
    m_bits = bits;
    m_ownBits = false;
}

DWORD CDIBitmap::GetBitmapinfoSize() const {
    return m_header != nullptr && IsValidHeader(m_header->bmiHeader)
               ? qivcommon::DibInfoSize(m_header->bmiHeader)
               : 0;
}

DWORD CDIBitmap::GetImageByteSize() const {
    return m_header != nullptr && IsValidHeader(m_header->bmiHeader)
               ? qivcommon::DibImageSize(m_header->bmiHeader)
               : 0;
}

BOOL CDIBitmap::CreateCopy(CDIBitmap* target) const {
    DWORD info = GetBitmapinfoSize(), image = GetImageByteSize();
    if (target == nullptr || target == this || info == 0 || m_bits == nullptr) return FALSE;
    void* header = Duplicate(m_header, info);
    void* bits = Duplicate(m_bits, image);
    if (header == nullptr || bits == nullptr) {
        std::free(header);
        std::free(bits);
        return FALSE;
    }
    target->Free();
    target->m_header = static_cast<BITMAPINFO*>(header);
    target->m_bits = bits;
    target->m_ownHeader = target->m_ownBits = true;
    return TRUE;
}

void CDIBitmap::Release() {
    if (m_ownHeader) std::free(m_header);
    if (m_ownBits) std::free(m_bits);
    m_header = nullptr;
    m_bits = nullptr;
    m_ownHeader = m_ownBits = false;
}

void CDIBitmap::Free() { Release(); }

int CDIBitmap::LoadFromBytes(std::string_view bytes) {
    qivcommon::DibParts parts;
    if (!qivcommon::SplitDib(bytes, parts)) return kNotBitmap;
    void* header = Duplicate(parts.header.data(), parts.header.size());
    void* bits = Duplicate(parts.bits.data(), parts.bits.size());
    if (header == nullptr || bits == nullptr) {
        std::free(header);
        std::free(bits);
        return kNoMemory;
    }
    Release();
    m_header = static_cast<BITMAPINFO*>(header);
    m_bits = bits;
    m_ownHeader = m_ownBits = true;
    return kLoaded;
}

int CDIBitmap::LoadDIB(LPCSTR path) {
    std::string bytes;
    int read = ReadWhole(path, bytes);
    if (read != 0) return read;
    return LoadFromBytes(bytes);
}

int CDIBitmap::DDBtoDIB(CDC* dc, CBitmap* bitmap) {
    if (bitmap == nullptr || bitmap->GetSafeHandle() == nullptr) return kNotBitmap;
    BITMAP bm{};
    if (bitmap->GetBitmap(&bm) == 0 || bm.bmWidth <= 0 || bm.bmHeight <= 0) return kNotBitmap;
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = bm.bmWidth;
    h.biHeight = bm.bmHeight;
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    if (!IsValidHeader(h)) return kNotBitmap;
    DWORD image = qivcommon::DibImageSize(h);
    h.biSizeImage = image;
    auto* header = static_cast<BITMAPINFO*>(Duplicate(&h, sizeof h));
    void* bits = std::malloc(image);
    if (header == nullptr || bits == nullptr) {
        std::free(header);
        std::free(bits);
        return kNoMemory;
    }
    HDC hdc = dc != nullptr && dc->GetSafeHdc() != nullptr ? dc->GetSafeHdc() : plat::gdi::ReferenceDC();
    if (GetDIBits(hdc, static_cast<HBITMAP>(bitmap->GetSafeHandle()), 0, static_cast<UINT>(bm.bmHeight), bits,
                  header, DIB_RGB_COLORS) == 0) {
        std::free(header);
        std::free(bits);
        return kNotBitmap;
    }
    Release();
    m_header = header;
    m_bits = bits;
    m_ownHeader = m_ownBits = true;
    return kLoaded;
}

// The clipboard hands every picture as a packed DIB (CF_DIB), converting
// another program's picture or a CF_BITMAP to it; the bytes are outside input
// and go through the same checks as a file's. The picture is taken as it
// is in both modes: the image tool itself gives a mainframe overlay's image
// its resolution.
int CDIBitmap::GetClipboardData(CDC* /*dc*/, int /*mode*/) {
    if (!::IsClipboardFormatAvailable(CF_DIB) && !::IsClipboardFormatAvailable(CF_BITMAP)) return kCannotOpen;
    if (!::OpenClipboard(nullptr)) return kCannotOpen;
    int result = kCannotOpen;
    if (HANDLE handle = ::GetClipboardData(CF_DIB)) {
        auto* memory = static_cast<HGLOBAL>(handle);
        const SIZE_T size = GlobalSize(memory);
        const void* bytes = GlobalLock(memory);
        if (bytes == nullptr || size == 0)
            result = kNotBitmap;
        else if (size > static_cast<SIZE_T>(kMaxFile))
            result = kNotBitmap;  // refused before anything is allocated
        else
            result = LoadFromBytes(std::string_view(static_cast<const char*>(bytes), size));
        if (bytes != nullptr) GlobalUnlock(memory);
    }
    ::CloseClipboard();
    return result;
}
