// Cursors and icons behind HCURSOR / HICON: stock shapes and the .cur / .ico
// files of the module resources, as Qt images and cursors.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

#include "plat/types.h"

namespace plat::wnd::detail {

struct IconObject {
    QImage image;  // ARGB32, transparent where the icon is
    QPoint hotspot;
    bool cursor = false;
    int shape = -1;  // a standard Qt cursor shape, or -1
};

// The object behind a handle, or null for a handle that names none.
const IconObject* IconOf(HICON icon);
// A new handle for an image (kept for the run).
HICON MakeIcon(const QImage& image, QPoint hotspot, bool cursor);
QCursor QtCursorOf(HCURSOR cursor);
// Draws an ARGB image on a device context, leaving the transparent pixels.
void DrawImageOn(HDC hdc, int x, int y, int cx, int cy, const QImage& image);
// Decodes .ico / .cur bytes (the largest image); false for damaged data.
bool DecodeIconFile(const BYTE* data, size_t size, bool cursor, QImage& image, QPoint& hotspot);

}  // namespace plat::wnd::detail
