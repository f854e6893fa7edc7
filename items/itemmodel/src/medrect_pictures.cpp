// The placeholder pictures of rectangle items, drawn here pixel by pixel:
// a bar code, a two-dimensional code and a picture frame, each 32 x 29
// pixels. The screen pictures use a few of the 16 standard colours; the
// printing pictures only black and white.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "medrect.h"

namespace {

constexpr int kW = 32;
constexpr int kH = 29;
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kNavy = 0x000080,
                   kGreen = 0x008000, kYellow = 0xFFFF00, kSky = 0x00FFFF;

using Pixels = std::vector<uint32_t>;  // 0x00RRGGBB, row by row

void Fill(Pixels& p, int x0, int y0, int x1, int y1, uint32_t c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (x >= 0 && x < kW && y >= 0 && y < kH) p[static_cast<size_t>(y * kW + x)] = c;
}

// Bars of varying width over a digit line.
Pixels BarPicture(bool screen) {
    Pixels p(kW * kH, kWhite);
    static const int widths[] = {1, 1, 2, 1, 3, 1, 1, 2, 2, 1, 1, 3, 1, 2, 1, 1};
    int x = 2;
    bool bar = true;
    for (int w : widths) {
        if (x >= kW - 2) break;
        if (bar) Fill(p, x, 2, std::min(x + w, kW - 2), 21, kBlack);
        x += w;
        bar = !bar;
    }
    for (int d = 0; d < 6; ++d) Fill(p, 4 + d * 4, 23, 6 + d * 4, 26, screen ? kNavy : kBlack);
    Fill(p, 0, 0, kW, 1, screen ? kGrey : kBlack);
    Fill(p, 0, kH - 1, kW, kH, screen ? kGrey : kBlack);
    return p;
}

void Finder(Pixels& p, int x, int y) {
    Fill(p, x, y, x + 7, y + 7, kBlack);
    Fill(p, x + 1, y + 1, x + 6, y + 6, kWhite);
    Fill(p, x + 2, y + 2, x + 5, y + 5, kBlack);
}

// Three finder squares and a scatter of modules.
Pixels QrPicture(bool screen) {
    Pixels p(kW * kH, kWhite);
    const int ox = 4, oy = 2;  // a 25-module symbol centred in the picture
    Finder(p, ox, oy);
    Finder(p, ox + 18, oy);
    Finder(p, ox, oy + 18);
    uint32_t seed = 0x2545F491u;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) {
            const bool inFinder = (x < 8 && y < 8) || (x >= 17 && y < 8) || (x < 8 && y >= 17);
            seed = seed * 1103515245u + 12345u;
            if (!inFinder && ((seed >> 16) & 1)) Fill(p, ox + x, oy + y, ox + x + 1, oy + y + 1, kBlack);
        }
    if (screen) Fill(p, ox + 10, oy + 10, ox + 15, oy + 15, kNavy);
    return p;
}

// A framed landscape: sky, sun and a mountain.
Pixels MediaPicture(bool screen) {
    Pixels p(kW * kH, kWhite);
    Fill(p, 1, 1, kW - 1, kH - 1, kBlack);
    Fill(p, 3, 3, kW - 3, kH - 3, screen ? kSky : kWhite);
    if (screen)
        Fill(p, 21, 6, 26, 11, kYellow);
    else {
        Fill(p, 21, 6, 26, 11, kBlack);
        Fill(p, 22, 7, 25, 10, kWhite);
    }
    for (int y = 0; y < 12; ++y) Fill(p, 14 - y, 14 + y, 15 + y, 15 + y, screen ? kGreen : kBlack);
    Fill(p, 3, kH - 4, kW - 3, kH - 3, screen ? kGreen : kBlack);
    return p;
}

bool Picture(int id, Pixels& out) {
    switch (id) {
    case IDB_BAR_SCREEN: out = BarPicture(true); return true;
    case IDB_BAR_PRINT: out = BarPicture(false); return true;
    case IDB_QR_SCREEN: out = QrPicture(true); return true;
    case IDB_QR_PRINT: out = QrPicture(false); return true;
    case IDB_MEDIA_SCREEN: out = MediaPicture(true); return true;
    case IDB_MEDIA_PRINT: out = MediaPicture(false); return true;
    default: return false;
    }
}

uint32_t ToPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

}  // namespace

namespace qivitems::placeholder {

bool LoadPicture(CBitmap& bitmap, int id, const COLORMAP* map, int mapCount) {
    Pixels pixels;
    if (!Picture(id, pixels)) return false;
    if (map != nullptr && mapCount > 0) {
        for (uint32_t& px : pixels)
            for (int i = 0; i < mapCount; ++i)
                if (px == ToPixel(map[i].from)) {
                    px = ToPixel(map[i].to);
                    break;
                }
    }
    return bitmap.CreateBitmap(kW, kH, 1, 32, pixels.data());
}

}  // namespace qivitems::placeholder
