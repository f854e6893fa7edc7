// Image lists (as Qt images with transparency) and the drag image that
// floats above the windows during a drag.
#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "plat/gdi.h"
#include "windows/controls_internal.h"
#include "windows/cursors.h"
#include "windows/host.h"

// Keeps image lists as equal-sized Qt images and shows one of them as the drag image. A handle is
// the address of its _IMAGELIST, but it is looked up in the Lists map before use, so an unknown or
// destroyed handle makes a call fail instead of being dereferenced. Bitmaps pass through
// ImageOfBitmap and AddStrip to become tiles, and ImageList_DrawEx puts a tile on a device
// context. All drag calls share one DragState: ImageList_BeginDrag fills it, ImageList_DragEnter
// makes it visible, and PlaceOverlay brings the overlay widget in line with it after later
// changes.
struct _IMAGELIST {
    int cx = 16;
    int cy = 16;
    UINT flags = 0;
    COLORREF bk = CLR_NONE;
    std::vector<QImage> images;  // ARGB32, cx x cy each
};

namespace plat::wnd::detail {
namespace {

// Made on first use and not destroyed at exit, so handles stay valid while other static objects
// are torn down.
std::unordered_map<HIMAGELIST, std::unique_ptr<_IMAGELIST>>& Lists() {
    static auto* lists = new std::unordered_map<HIMAGELIST, std::unique_ptr<_IMAGELIST>>;
    return *lists;
}

_IMAGELIST* ListOf(HIMAGELIST h) {
    auto it = Lists().find(h);
    return it == Lists().end() ? nullptr : it->second.get();
}

// Stretches to exactly cx by cy, without keeping the proportions, because the images of a list
// share one size.
QImage Fit(const QImage& img, int cx, int cy) {
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    if (out.size() != QSize(cx, cy))
        out = out.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out;
}

// Cuts a strip of images (the bitmap's width in pieces of cx) and makes the
// masked pixels transparent.
int AddStrip(_IMAGELIST* l, const QImage& strip, const QImage* mask, const COLORREF* maskColor) {
    if (strip.isNull() || l->cx <= 0) return -1;
    int first = static_cast<int>(l->images.size());
    // A strip 70 wide with cx 16 gives 4 tiles, and the last 6 columns are dropped. A strip
    // narrower than cx still gives one tile.
    int count = std::max(1, strip.width() / l->cx);
    // COLORREF holds red in the low byte and QRgb holds blue there, so the key is rebuilt by
    // channel: RGB(255, 128, 0) is 0x000080FF as COLORREF and 0xFFFF8000 as QRgb.
    QRgb key = maskColor ? qRgb(GetRValue(*maskColor), GetGValue(*maskColor), GetBValue(*maskColor)) : 0;
    for (int i = 0; i < count; ++i) {
        QImage tile = strip.copy(i * l->cx, 0, l->cx, l->cy).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < tile.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < tile.width(); ++x) {
                bool clear = false;
                // A mask bitmap takes precedence over the key colour. Its bright pixels become
                // transparent, and pixels beyond its edge stay opaque.
                if (mask && !mask->isNull()) {
                    int mx = i * l->cx + x;
                    if (mx < mask->width() && y < mask->height()) clear = qGray(mask->pixel(mx, y)) > 127;
                } else if (maskColor && (l->flags & ILC_MASK)) {
                    // Alpha is left out of the comparison, so only the colour decides.
                    clear = (line[x] & 0x00FFFFFFu) == (key & 0x00FFFFFFu);
                }
                // Alpha ends up as either 0 or 255; any partial alpha in the strip is lost.
                if (clear)
                    line[x] = 0;
                else
                    line[x] |= 0xFF000000u;
            }
        }
        l->images.push_back(tile);
    }
    // The index of the first new tile, which is what the add functions return; -1 above means
    // nothing was added.
    return first;
}

// --- the drag image -----------------------------------------------------------------------------------

// The drag image is drawn in the window DragEnter locked, as a child widget
// over its controls: Qt composes a child's transparent pixels with the window
// beneath, so the item's icon and label show and the rest is see-through on
// every display. (A translucent top-level window needs a compositing window
// manager; without one its transparent pixels come out black.) With no window
// locked, it floats as a top-level window shaped to its opaque pixels.
class DragOverlay : public QWidget {
public:
    DragOverlay() : QWidget(nullptr, TopLevelFlags()) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        setFocusPolicy(Qt::NoFocus);
        setProperty("qivNative", true);
    }
    QImage image;

    // Moves the overlay into the locked window (or out to the desktop).
    void Lock(QWidget* over) {
        // setParent hides a widget, so moving it on every drag step would make it flicker. After a
        // real change, PlaceOverlay shows it again.
        if (parentWidget() == over) return;
        setParent(over, over ? Qt::Widget : TopLevelFlags());
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // The shape of a top-level overlay: its pixels that are not transparent.
    void Shape() {
        // A child overlay is blended by Qt and needs no mask; an old one from its time as a
        // top-level window is removed.
        if (parentWidget() || image.isNull())
            clearMask();
        else
            setMask(QBitmap::fromImage(image.createAlphaMask()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setOpacity(0.7);
        p.drawImage(0, 0, image);
    }

private:
    static Qt::WindowFlags TopLevelFlags() {
        return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    }
};

// The state of the one drag that can run at a time. The overlay is visible only while dragging,
// entered and shown are all true. The position is that of the hot spot, so the image's top-left
// corner is at minus hotspot.
struct DragState {
    bool dragging = false;
    bool entered = false;
    bool shown = true;
    HWND lock = nullptr;
    POINT at{0, 0};
    QPoint hotspot;
    QImage image;
    QPoint cursorHot;
    QImage cursor;
    HIMAGELIST list = nullptr;      // a list of the drag image for GetDragImage
    QPointer<DragOverlay> overlay;  // a child of the locked window goes with it
};

DragState& Drag() {
    static auto* d = new DragState;
    return *d;
}

// With hotspot (8, 8), cursorHot (0, 0) and both images 32 by 32, the cursor lands at (8, 8) and
// the result is 40 by 40. Without a cursor image, the drag image is returned unchanged.
QImage Composed() {
    DragState& d = Drag();
    if (d.cursor.isNull()) return d.image;
    // The cursor image goes over the drag image at their hot spots.
    QPoint offset = d.hotspot - d.cursorHot;
    QRect box = QRect(QPoint(0, 0), d.image.size()).united(QRect(offset, d.cursor.size()));
    QImage out(box.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawImage(-box.topLeft(), d.image);
    p.drawImage(offset - box.topLeft(), d.cursor);
    return out;
}

// The widget of the locked window's rectangle (DragEnter's coordinates are
// relative to it), or null for the desktop.
QWidget* LockedWidget(HWND lock) {
    Window* w = lock ? Find(lock) : nullptr;
    return w && !w->destroyed ? w->host : nullptr;
}

void PlaceOverlay() {
    DragState& d = Drag();
    // Without a GUI the drag state is still kept, so GetDragImageState works; only the widget is
    // left out.
    if (!HaveGui()) return;
    bool visible = d.dragging && d.entered && d.shown;
    if (!visible) {
        if (d.overlay) d.overlay->hide();
        return;
    }
    // The QPointer turns null when the overlay is deleted along with the window it was a child of,
    // and a new one is made here.
    if (!d.overlay) d.overlay = new DragOverlay;
    QWidget* over = LockedWidget(d.lock);
    d.overlay->Lock(over);
    d.overlay->image = Composed();
    d.overlay->resize(d.overlay->image.size());
    d.overlay->Shape();
    QPoint at(d.at.x - d.hotspot.x(), d.at.y - d.hotspot.y());
    // A child overlay is placed relative to its parent, but a top-level one needs screen
    // coordinates, so the window's origin is added. With no lock, position (100, 50) and hotspot
    // (4, 6) give (96, 44).
    if (!over) {
        RECT wr{0, 0, 0, 0};
        if (d.lock) GetWindowRect(d.lock, &wr);
        at += QPoint(wr.left, wr.top);
    }
    d.overlay->move(at);
    // (The offscreen platform has no screen to float a top-level one over.)
    if (over || QGuiApplication::platformName() != QLatin1String("offscreen")) {
        d.overlay->show();
        d.overlay->raise();
    }
    d.overlay->update();
}

}  // namespace

bool IsImageList(HIMAGELIST list) { return ListOf(list) != nullptr; }

// A null image stands for a bad handle or an index out of range, and callers test for it with
// isNull().
QImage ImageOf(HIMAGELIST list, int index) {
    _IMAGELIST* l = ListOf(list);
    if (!l || index < 0 || index >= static_cast<int>(l->images.size())) return QImage();
    return l->images[static_cast<size_t>(index)];
}

SIZE ImageSize(HIMAGELIST list) {
    _IMAGELIST* l = ListOf(list);
    return l ? SIZE{l->cx, l->cy} : SIZE{0, 0};
}

// The new list has the size of the image and belongs to the caller. A null image has size 0, which
// ImageList_Create refuses, so the result is then null.
HIMAGELIST ImageListOf(const QImage& image) {
    HIMAGELIST h = ImageList_Create(image.width(), image.height(), ILC_COLOR32 | ILC_MASK, 1, 1);
    if (_IMAGELIST* l = ListOf(h)) l->images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    return h;
}

QImage ImageOfBitmap(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || GetObject(bitmap, sizeof bm, &bm) == 0 || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return QImage();
    std::vector<BYTE> bits(static_cast<size_t>(bm.bmWidthBytes) * bm.bmHeight);
    if (GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data()) == 0) return QImage();
    QImage img(bm.bmWidth, bm.bmHeight, QImage::Format_RGB32);
    for (int y = 0; y < bm.bmHeight; ++y) {
        // Rows are bmWidthBytes apart, which can be more than the pixels need, so the offset must
        // not be worked out from the width.
        const BYTE* row = bits.data() + static_cast<size_t>(y) * bm.bmWidthBytes;
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < bm.bmWidth; ++x) {
            if (bm.bmBitsPixel == 1) {
                // The leftmost pixel is the highest bit: x = 10 is in byte 1 under the bit 0x20.
                bool white = (row[x / 8] & (0x80 >> (x % 8))) != 0;
                out[x] = white ? 0xFFFFFFFFu : 0xFF000000u;
            } else {
                uint32_t v = 0;
                std::memcpy(&v, row + x * 4, 4);
                out[x] = 0xFF000000u | (v & 0x00FFFFFFu);
            }
        }
    }
    return img;
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

// Sizes from 1 to 4096 are accepted. The list starts empty, and the two unnamed count arguments
// have no effect because the vector grows as needed.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
    if (cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096) return nullptr;
    auto l = std::make_unique<_IMAGELIST>();
    l->cx = cx;
    l->cy = cy;
    l->flags = flags;
    // The address is taken before the move empties l. It stays the same when the map grows, since
    // the map holds only the pointer.
    HIMAGELIST h = l.get();
    Lists().emplace(h, std::move(l));
    return h;
}

BOOL ImageList_Destroy(HIMAGELIST himl) {
    if (!ListOf(himl)) return FALSE;
    // The drag state must not keep a dead handle: a later list could get the same address and be
    // destroyed in its place.
    if (Drag().list == himl) Drag().list = nullptr;
    Lists().erase(himl);
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST himl) {
    _IMAGELIST* l = ListOf(himl);
    return l ? static_cast<int>(l->images.size()) : 0;
}

// Shrinking drops images from the end; growing adds fully transparent ones, which keep their place
// until replaced.
BOOL ImageList_SetImageCount(HIMAGELIST himl, UINT uNewCount) {
    _IMAGELIST* l = ListOf(himl);
    if (!l) return FALSE;
    QImage blank(l->cx, l->cy, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    l->images.resize(uNewCount, blank);
    return TRUE;
}

// With no mask, each pixel becomes opaque.
int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask) {
    _IMAGELIST* l = ListOf(himl);
    if (!l) return -1;
    QImage mask = hbmMask ? ImageOfBitmap(hbmMask) : QImage();
    return AddStrip(l, ImageOfBitmap(hbmImage), hbmMask ? &mask : nullptr, nullptr);
}

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) {
    _IMAGELIST* l = ListOf(himl);
    if (!l) return -1;
    UINT old = l->flags;
    // AddStrip heeds the key colour only when ILC_MASK is set, so the flag must be there before
    // the call. The list keeps it afterwards.
    l->flags |= ILC_MASK;
    int r = AddStrip(l, ImageOfBitmap(hbmImage), nullptr, &crMask);
    l->flags = old | ILC_MASK;
    return r;
}

int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon) {
    _IMAGELIST* l = ListOf(himl);
    const IconObject* icon = IconOf(hicon);
    if (!l || !icon || icon->image.isNull()) return -1;
    QImage img = Fit(icon->image, l->cx, l->cy);
    // An index out of range, -1 included, appends the icon instead of failing, so the returned
    // index can differ from the one passed.
    if (i < 0 || i >= static_cast<int>(l->images.size())) {
        l->images.push_back(img);
        return static_cast<int>(l->images.size()) - 1;
    }
    l->images[static_cast<size_t>(i)] = img;
    return i;
}

BOOL ImageList_Replace(HIMAGELIST himl, int i, HBITMAP hbmImage, HBITMAP hbmMask) {
    _IMAGELIST* l = ListOf(himl);
    if (!l || i < 0 || i >= static_cast<int>(l->images.size())) return FALSE;
    // The strip is cut into a scratch list of the same tile size, so a bitmap that can't be read
    // leaves the old image in place. Only the first tile is used.
    _IMAGELIST tmp = *l;
    tmp.images.clear();
    QImage mask = hbmMask ? ImageOfBitmap(hbmMask) : QImage();
    if (AddStrip(&tmp, ImageOfBitmap(hbmImage), hbmMask ? &mask : nullptr, nullptr) < 0) return FALSE;
    l->images[static_cast<size_t>(i)] = tmp.images.front();
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST himl, int i) {
    _IMAGELIST* l = ListOf(himl);
    if (!l) return FALSE;
    if (i == -1) {
        l->images.clear();
        return TRUE;
    }
    if (i < 0 || i >= static_cast<int>(l->images.size())) return FALSE;
    // Later images move down by one, so indexes stored for them must be adjusted: after removing
    // 2, the old 3 is 2.
    l->images.erase(l->images.begin() + i);
    return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy, COLORREF rgbBk,
                      COLORREF, UINT fStyle) {
    _IMAGELIST* l = ListOf(himl);
    if (!l || i < 0 || i >= static_cast<int>(l->images.size()) || !hdcDst) return FALSE;
    // The copy shares its pixels until it is painted on, so the blend below doesn't alter the
    // list's image.
    QImage img = l->images[static_cast<size_t>(i)];
    if (fStyle & (ILD_BLEND25 | ILD_BLEND50)) {
        // Selected or focused: mixed with the highlight colour.
        COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
        QColor c(GetRValue(hl), GetGValue(hl), GetBValue(hl), (fStyle & ILD_BLEND50) ? 128 : 64);
        QPainter p(&img);
        // SourceAtop keeps the image's own alpha, so the highlight tints the visible pixels and
        // leaves transparent ones clear. Alpha 128 is about half and 64 about a quarter.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(img.rect(), c);
    }
    // CLR_DEFAULT takes the list's background colour. If the result is CLR_NONE, or
    // ILD_TRANSPARENT is set, the image is drawn with its transparency.
    COLORREF bk = rgbBk == CLR_DEFAULT ? l->bk : rgbBk;
    if (bk != CLR_NONE && !(fStyle & ILD_TRANSPARENT)) {
        QImage filled(img.size(), QImage::Format_ARGB32);
        filled.fill(QColor(GetRValue(bk), GetGValue(bk), GetBValue(bk)));
        QPainter p(&filled);
        p.drawImage(0, 0, img);
        img = filled;
    }
    // A dx or dy of zero means the full tile size, which is what ImageList_Draw relies on.
    DrawImageOn(hdcDst, x, y, dx > 0 ? dx : l->cx, dy > 0 ? dy : l->cy, img);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle) {
    return ImageList_DrawEx(himl, i, hdcDst, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, fStyle);
}

HICON ImageList_GetIcon(HIMAGELIST himl, int i, UINT) {
    QImage img = ImageOf(himl, i);
    if (img.isNull()) return nullptr;
    return MakeIcon(img, QPoint(img.width() / 2, img.height() / 2), false);
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    _IMAGELIST* l = ListOf(himl);
    if (!l) return FALSE;
    if (cx) *cx = l->cx;
    if (cy) *cy = l->cy;
    return TRUE;
}

BOOL ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* pImageInfo) {
    _IMAGELIST* l = ListOf(himl);
    if (!l || !pImageInfo || i < 0 || i >= static_cast<int>(l->images.size())) return FALSE;
    std::memset(pImageInfo, 0, sizeof *pImageInfo);
    // The place the image would have in one horizontal strip: index 2 in a 16 by 16 list gives
    // (32, 0, 48, 16). The other fields stay zero.
    pImageInfo->rcImage = RECT{i * l->cx, 0, (i + 1) * l->cx, l->cy};
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
    _IMAGELIST* l = ListOf(himl);
    if (!l) return CLR_NONE;
    COLORREF old = l->bk;
    l->bk = clrBk;
    return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST himl) {
    _IMAGELIST* l = ListOf(himl);
    return l ? l->bk : CLR_NONE;
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE hi, LPCSTR lpbmp, int cx, int cGrow, COLORREF crMask) {
    HBITMAP bmp = LoadBitmap(hi, lpbmp);
    // A bitmap not found in the given module is looked for once more with a null instance.
    if (!bmp && hi) bmp = LoadBitmap(nullptr, lpbmp);
    if (!bmp) return nullptr;
    BITMAP bm{};
    GetObject(bmp, sizeof bm, &bm);
    HIMAGELIST h =
        ImageList_Create(cx, bm.bmHeight, ILC_COLOR32 | (crMask != CLR_NONE ? ILC_MASK : 0), 4, cGrow);
    if (h) {
        if (crMask != CLR_NONE)
            ImageList_AddMasked(h, bmp, crMask);
        else
            ImageList_Add(h, bmp, nullptr);
    }
    // The tiles are copies, so the bitmap is no longer needed, whether or not the list was made.
    DeleteObject(bmp);
    return h;
}

HIMAGELIST ImageList_Duplicate(HIMAGELIST himl) {
    _IMAGELIST* l = ListOf(himl);
    if (!l) return nullptr;
    // The size passed the same check when the source was made, so this create can't be refused for
    // it. The assignment then copies images and background colour too.
    HIMAGELIST h = ImageList_Create(l->cx, l->cy, l->flags, 0, 0);
    *ListOf(h) = *l;
    return h;
}

// --- drag images
// --------------------------------------------------------------------------------------------

BOOL ImageList_BeginDrag(HIMAGELIST himlTrack, int iTrack, int dxHotspot, int dyHotspot) {
    QImage img = ImageOf(himlTrack, iTrack);
    if (img.isNull()) return FALSE;
    DragState& d = Drag();
    d.dragging = true;
    // Nothing shows until ImageList_DragEnter. Clearing the cursor below means
    // ImageList_SetDragCursorImage has to be called after this function.
    d.entered = false;
    d.shown = true;
    d.image = img;
    d.hotspot = QPoint(dxHotspot, dyHotspot);
    d.cursor = QImage();
    // A drag begun without ending the last one would otherwise leave its list behind. The new list
    // holds a copy, so the source list may be destroyed during the drag.
    if (d.list) ImageList_Destroy(d.list);
    d.list = ImageListOf(img);
    return TRUE;
}

void ImageList_EndDrag() {
    DragState& d = Drag();
    d.dragging = false;
    d.entered = false;
    d.lock = nullptr;
    d.cursor = QImage();
    // A handle obtained from ImageList_GetDragImage stops working here.
    if (d.list) {
        HIMAGELIST l = d.list;
        d.list = nullptr;
        ImageList_Destroy(l);
    }
    PlaceOverlay();
}

BOOL ImageList_DragEnter(HWND hwndLock, int x, int y) {
    DragState& d = Drag();
    if (!d.dragging) return FALSE;
    d.entered = true;
    d.lock = hwndLock;
    d.at = POINT{x, y};
    PlaceOverlay();
    return TRUE;
}

BOOL ImageList_DragLeave(HWND) {
    DragState& d = Drag();
    // The drag itself goes on: moves still update the position, but the overlay stays hidden until
    // the next ImageList_DragEnter.
    d.entered = false;
    PlaceOverlay();
    return TRUE;
}

BOOL ImageList_DragMove(int x, int y) {
    DragState& d = Drag();
    if (!d.dragging) return FALSE;
    d.at = POINT{x, y};
    PlaceOverlay();
    return TRUE;
}

BOOL ImageList_SetDragCursorImage(HIMAGELIST himlDrag, int iDrag, int dxHotspot, int dyHotspot) {
    QImage img = ImageOf(himlDrag, iDrag);
    if (img.isNull()) return FALSE;
    DragState& d = Drag();
    d.cursor = img;
    d.cursorHot = QPoint(dxHotspot, dyHotspot);
    PlaceOverlay();
    return TRUE;
}

BOOL ImageList_DragShowNolock(BOOL fShow) {
    // Kept apart from entered, so hiding the image for a repaint loses neither the lock nor the
    // position.
    Drag().shown = fShow != 0;
    PlaceOverlay();
    return TRUE;
}

HIMAGELIST ImageList_GetDragImage(POINT* ppt, POINT* pptHotspot) {
    DragState& d = Drag();
    if (!d.dragging) return nullptr;
    if (ppt) *ppt = d.at;
    if (pptHotspot) *pptHotspot = POINT{d.hotspot.x(), d.hotspot.y()};
    // The drag state still owns this list, so the caller must not destroy it. It holds the drag
    // image without the cursor.
    return d.list;
}

namespace plat::wnd {

DragImageState GetDragImageState() {
    DragState& d = Drag();
    DragImageState s;
    s.dragging = d.dragging;
    s.shown = d.dragging && d.entered && d.shown;
    s.lock = d.lock;
    s.at = d.at;
    // ImageList_EndDrag leaves the image in place, so the size of the last drag is still reported
    // after it ends.
    s.size = SIZE{d.image.width(), d.image.height()};
    return s;
}

QImage ImageListImage(HIMAGELIST list, int index) { return ImageOf(list, index); }

}  // namespace plat::wnd
