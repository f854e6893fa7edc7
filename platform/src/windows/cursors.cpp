// Cursors and icons: stock ones, ones loaded from the module resources (.cur
// and .ico files), and drawing an icon on a device context.
#include <QBuffer>
#include <QPainter>
#include <QPixmap>

#include "windows/cursors.h"

#include <cstring>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/resource.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

// Owns the icon and cursor objects behind the handles and makes, finds and draws them. A handle is
// the address of its IconObject, so IconOf finds it by looking that address up in Icons().
// LoadCursor and LoadIcon go through FromResource, then the stock functions, and cache the handle
// in Loaded(), so a repeated load returns the same one. DecodeIconFile turns file bytes into an
// image, which MakeIcon registers and DrawImageOn later paints. Both maps are allocated once and
// not freed, which keeps handles valid even while other static objects are being destroyed.
std::unordered_map<HICON, std::unique_ptr<IconObject>>& Icons() {
    static auto* icons = new std::unordered_map<HICON, std::unique_ptr<IconObject>>;
    return *icons;
}

// Loaded resources: one handle per (module, type, id), as LoadCursor shares them.
std::map<std::tuple<std::string, int, UINT>, HICON>& Loaded() {
    static auto* loaded = new std::map<std::tuple<std::string, int, UINT>, HICON>;
    return *loaded;
}

// Little-endian whatever the host: the bytes 2C 01 give 0x012C, which is 300.
uint16_t U16(const BYTE* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const BYTE* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Maps a cursor id to a Qt shape, or to -1 when the id is not a stock one; the callers treat any
// negative shape as not found.
int StockShape(UINT id) {
    switch (id) {
    case 32512: return Qt::ArrowCursor;
    case 32513: return Qt::IBeamCursor;
    case 32514: return Qt::WaitCursor;
    case 32515: return Qt::CrossCursor;
    case 32516: return Qt::UpArrowCursor;
    case 32640:
    case 32646: return Qt::SizeAllCursor;
    case 32642: return Qt::SizeFDiagCursor;
    case 32643: return Qt::SizeBDiagCursor;
    case 32644: return Qt::SizeHorCursor;
    case 32645: return Qt::SizeVerCursor;
    case 32648: return Qt::ForbiddenCursor;
    case 32649: return Qt::PointingHandCursor;
    case 32650: return Qt::BusyCursor;
    case 32651: return Qt::WhatsThisCursor;
    default: return -1;
    }
}

HICON StockCursor(UINT id) {
    int shape = StockShape(id);
    if (shape < 0) return nullptr;
    // The middle number keeps kinds apart: cursors use 1 and icons 3, so id 32512 can be cached as
    // both.
    auto key = std::make_tuple(std::string("#stock"), 1, id);
    auto it = Loaded().find(key);
    if (it != Loaded().end()) return it->second;
    auto obj = std::make_unique<IconObject>();
    obj->cursor = true;
    obj->shape = shape;
    // The address is taken before the move; the object stays put on the heap even when the map
    // rehashes.
    auto h = reinterpret_cast<HICON>(obj.get());
    Icons().emplace(h, std::move(obj));
    Loaded()[key] = h;
    return h;
}

// Draws a 32 by 32 disc on first use, its colour picked by the id, and caches it. Ids outside
// 32512 to 32517 give null.
HICON StockIcon(UINT id) {
    if (id < 32512 || id > 32517) return nullptr;
    auto key = std::make_tuple(std::string("#stock"), 3, id);
    auto it = Loaded().find(key);
    if (it != Loaded().end()) return it->second;
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QColor c = id == 32513 ? QColor(200, 0, 0) : id == 32515 ? QColor(230, 180, 0) : QColor(0, 90, 200);
    p.setBrush(c);
    p.setPen(Qt::black);
    p.drawEllipse(2, 2, 27, 27);
    // The painter has to finish before the image it paints on is converted and stored.
    p.end();
    HICON h = MakeIcon(img, QPoint(16, 16), false);
    Loaded()[key] = h;
    return h;
}

// Looks in the module of the given instance, then the current module, then each chained module,
// and stops at the first that has the resource. Null means it was not found or did not decode.
HICON FromResource(HINSTANCE inst, UINT id, bool cursor) {
    plat::res::Type type = cursor ? plat::res::Type::Cursor : plat::res::Type::Icon;
    std::string module;
    plat::res::Bytes bytes;
    std::string named = plat::res::ModuleName(inst);
    if (!named.empty()) {
        bytes = plat::res::FindResource(inst, type, id);
        module = named;
    }
    if (!bytes) {
        if (HINSTANCE cur = plat::res::CurrentModule()) {
            bytes = plat::res::FindResource(cur, type, id);
            module = plat::res::ModuleName(cur);
        }
    }
    if (!bytes) {
        for (const std::string& m : plat::res::ChainModules()) {
            bytes = plat::res::FindResource(m.c_str(), type, id);
            if (bytes) {
                module = m;
                break;
            }
        }
    }
    if (!bytes) return nullptr;
    // Keyed by the module that supplied the bytes, not the one asked for, so requests through
    // different instances share one handle.
    auto key = std::make_tuple(module, cursor ? 1 : 3, id);
    auto it = Loaded().find(key);
    if (it != Loaded().end()) return it->second;
    QImage img;
    QPoint hot;
    if (!DecodeIconFile(bytes.data, bytes.size, cursor, img, hot)) return nullptr;
    HICON h = MakeIcon(img, hot, cursor);
    Loaded()[key] = h;
    return h;
}

}  // namespace

const IconObject* IconOf(HICON icon) {
    auto it = Icons().find(icon);
    return it == Icons().end() ? nullptr : it->second.get();
}

HICON MakeIcon(const QImage& image, QPoint hotspot, bool cursor) {
    auto obj = std::make_unique<IconObject>();
    obj->image = image.convertToFormat(QImage::Format_ARGB32);
    obj->hotspot = hotspot;
    obj->cursor = cursor;
    auto h = reinterpret_cast<HICON>(obj.get());
    Icons().emplace(h, std::move(obj));
    return h;
}

// An unknown handle falls back to the arrow, and a stock shape takes precedence over the image,
// which stock cursors leave empty.
QCursor QtCursorOf(HCURSOR cursor) {
    const IconObject* o = IconOf(cursor);
    if (!o) return QCursor(Qt::ArrowCursor);
    if (o->shape >= 0) return QCursor(static_cast<Qt::CursorShape>(o->shape));
    return QCursor(QPixmap::fromImage(o->image), o->hotspot.x(), o->hotspot.y());
}

bool DecodeIconFile(const BYTE* data, size_t size, bool cursor, QImage& image, QPoint& hotspot) {
    if (!data || size < 6 || U16(data) != 0) return false;
    uint16_t type = U16(data + 2);
    uint16_t count = U16(data + 4);
    // The header takes 6 bytes and each directory entry 16, so a file with 3 entries needs at
    // least 54 bytes before any entry is read.
    if ((type != 1 && type != 2) || count == 0 || 6 + static_cast<size_t>(count) * 16 > size) return false;
    // The largest image of the file.
    size_t best = 0;
    int bestArea = -1;
    for (size_t i = 0; i < count; ++i) {
        const BYTE* e = data + 6 + i * 16;
        // A size byte of 0 stands for 256, which does not fit in a byte.
        int w = e[0] ? e[0] : 256;
        int h = e[1] ? e[1] : 256;
        uint32_t bytes = U32(e + 8);
        uint32_t offset = U32(e + 12);
        // Subtracting from size, rather than adding offset and bytes, avoids 32-bit overflow.
        // Entries reaching past the end are skipped, not fatal.
        if (offset > size || bytes > size - offset || bytes < 8) continue;
        // With 16x16 (256) and 32x32 (1024) the second wins; on a tie the earlier entry stays.
        if (w * h > bestArea) {
            bestArea = w * h;
            best = i;
        }
    }
    if (bestArea < 0) return false;
    const BYTE* e = data + 6 + best * 16;
    uint32_t bytes = U32(e + 8);
    uint32_t offset = U32(e + 12);
    // In a cursor file these two entry fields hold the hotspot; in an icon file they hold planes
    // and bit depth.
    hotspot = type == 2 ? QPoint(U16(e + 4), U16(e + 6)) : QPoint(0, 0);
    const BYTE* img = data + offset;
    if (bytes >= 8 && std::memcmp(img, "\x89PNG", 4) == 0) {
        image = QImage::fromData(img, static_cast<int>(bytes), "PNG");
    } else {
        // One image as an .ico file, which Qt's decoder reads.
        if (bytes < 40) return false;
        // Bit depth comes from the bitmap header, because a cursor's entry has the hotspot in its
        // place.
        uint16_t bpp = U16(img + 14);
        std::vector<BYTE> ico(6 + 16 + bytes);
        ico[2] = 1;
        ico[4] = 1;
        std::memcpy(ico.data() + 6, e, 16);
        ico[6 + 4] = 1;
        ico[6 + 5] = 0;
        ico[6 + 6] = static_cast<BYTE>(bpp & 0xFF);
        ico[6 + 7] = static_cast<BYTE>(bpp >> 8);
        // The image now follows a 6-byte header and one 16-byte entry, so its offset becomes 22.
        // The copied size field still holds.
        uint32_t off = 22;
        std::memcpy(ico.data() + 6 + 12, &off, 4);
        std::memcpy(ico.data() + 22, img, bytes);
        image = QImage::fromData(ico.data(), static_cast<int>(ico.size()), "ICO");
    }
    (void)cursor;
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_ARGB32);
    return true;
}

// Paints in two passes through a one-bit mask and a colour bitmap. Alpha is not blended: below 128
// a pixel is left out, from 128 up it is drawn solid. A size of zero or less means the image's
// own.
void DrawImageOn(HDC hdc, int x, int y, int cx, int cy, const QImage& source) {
    if (!hdc || source.isNull()) return;
    if (cx <= 0) cx = source.width();
    if (cy <= 0) cy = source.height();
    QImage img = source.size() == QSize(cx, cy)
                     ? source.convertToFormat(QImage::Format_ARGB32)
                     : source.scaled(cx, cy).convertToFormat(QImage::Format_ARGB32);
    // Mask rows are padded to whole 16-bit words: a width of 20 gives 4 bytes.
    int maskStride = ((cx + 15) / 16) * 2;
    std::vector<BYTE> mask(static_cast<size_t>(maskStride) * cy, 0);
    std::vector<uint32_t> color(static_cast<size_t>(cx) * cy, 0);
    for (int row = 0; row < cy; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(row));
        for (int col = 0; col < cx; ++col) {
            QRgb px = line[col];
            if (qAlpha(px) < 128) {
                // The leftmost pixel is the highest bit: column 10 sets 0x20 in byte 1.
                mask[static_cast<size_t>(row) * maskStride + col / 8] |= static_cast<BYTE>(0x80 >> (col % 8));
            } else {
                color[static_cast<size_t>(row) * cx + col] = px & 0x00FFFFFFu;
            }
        }
    }
    HBITMAP hMask = CreateBitmap(cx, cy, 1, 1, mask.data());
    HBITMAP hColor = CreateBitmap(cx, cy, 1, 32, color.data());
    HDC mem = CreateCompatibleDC(hdc);
    // A one-bit source is blitted in the target's colours, so set mask bits must become white and
    // clear ones black. The caller's colours are put back below.
    COLORREF oldBk = SetBkColor(hdc, RGB(255, 255, 255));
    COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(mem, hMask);
    // AND keeps the target where the mask is white and blackens it elsewhere; the OR after it
    // fills in the colours, and transparent pixels, stored as 0, change nothing.
    BitBlt(hdc, x, y, cx, cy, mem, 0, 0, SRCAND);
    SelectObject(mem, hColor);
    BitBlt(hdc, x, y, cx, cy, mem, 0, 0, SRCPAINT);
    // The bitmaps must be out of the context before they can be deleted.
    SelectObject(mem, old);
    SetBkColor(hdc, oldBk);
    SetTextColor(hdc, oldText);
    DeleteDC(mem);
    DeleteObject(hMask);
    DeleteObject(hColor);
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR lpCursorName) {
    if (!IS_INTRESOURCE(lpCursorName)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpCursorName));
    HCURSOR h = hInstance ? FromResource(hInstance, id, true) : StockCursor(id);
    // An instance that lacks the id still gets the stock cursor.
    if (!h && hInstance) h = StockCursor(id);
    if (!h) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return h;
}

HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (!IS_INTRESOURCE(lpIconName)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpIconName));
    HICON h = hInstance ? FromResource(hInstance, id, false) : StockIcon(id);
    if (!h && hInstance) h = StockIcon(id);
    if (!h) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return h;
}

HANDLE LoadImage(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad) {
    (void)fuLoad;
    switch (type) {
    case IMAGE_BITMAP: return LoadBitmap(hInst, name);
    case IMAGE_CURSOR: return LoadCursor(hInst, name);
    case IMAGE_ICON: {
        HICON h = LoadIcon(hInst, name);
        if (!h || cx <= 0 || cy <= 0) return h;
        const IconObject* o = IconOf(h);
        // The cached icon is shared, so another size gets a new handle instead of altering it.
        if (!o || o->image.isNull() || o->image.size() == QSize(cx, cy)) return h;
        return MakeIcon(o->image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), o->hotspot,
                        false);
    }
    default: return nullptr;
    }
}

// Only reports whether the handle is known. The object stays, since loaded handles are shared
// through the cache.
BOOL DestroyCursor(HCURSOR hCursor) { return IconOf(hCursor) ? TRUE : FALSE; }
BOOL DestroyIcon(HICON hIcon) { return IconOf(hIcon) ? TRUE : FALSE; }

HICON CopyIcon(HICON hIcon) {
    const IconObject* o = IconOf(hIcon);
    if (!o) return nullptr;
    HICON h = MakeIcon(o->image, o->hotspot, o->cursor);
    // MakeIcon leaves the shape at -1, so a copied stock cursor needs it carried over.
    const_cast<IconObject*>(IconOf(h))->shape = o->shape;
    return h;
}

BOOL DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT, HBRUSH, UINT) {
    const IconObject* o = IconOf(hIcon);
    if (!o || o->image.isNull()) return FALSE;
    DrawImageOn(hdc, xLeft, yTop, cxWidth, cyWidth, o->image);
    return TRUE;
}

BOOL DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
    // Zero width and height make DrawImageOn use the icon's own size.
    return DrawIconEx(hDC, X, Y, hIcon, 0, 0, 0, nullptr, DI_NORMAL);
}
