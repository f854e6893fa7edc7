// The native overlay writer of the recognition library.
#include "ovdnative.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace qivocr {

namespace {

constexpr size_t kHeader = 256, kSecond = 128, kPrologue = 840;
constexpr unsigned kBlack = 0x07;  // file code of colour 0
constexpr int kEndCap = 1;         // square line ends

// Big-endian output.
struct Out {
    std::string bytes;
    void B(unsigned v) { bytes += static_cast<char>(v & 0xFF); }
    void W(int v) {
        const auto u = static_cast<uint16_t>(v);
        B(u >> 8), B(u);
    }
    void D(uint32_t v) { W(static_cast<int>(v >> 16)), W(static_cast<int>(v & 0xFFFF)); }
    void Hex(const char* hex) {
        for (size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
            unsigned v = 0;
            std::sscanf(hex + i, "%2x", &v);
            B(v);
        }
    }
    // A point of the model (1/720 inch, y down) in file units: doubled, y up.
    void Pt(int x, int y) { W(std::clamp(2 * x, -32768, 32767)), W(std::clamp(-2 * y, -32768, 32767)); }
};

// Colour table entries 0 to 17 in file-code order, then 16 custom white.
constexpr unsigned char kTableRgb[18][3] = {
    {255, 255, 255}, {0, 0, 0},   {255, 0, 0},     {255, 255, 0}, {0, 0, 255},     {255, 0, 255},
    {0, 255, 255},   {0, 0, 0},   {255, 255, 255}, {0, 255, 0},   {192, 192, 192}, {128, 0, 0},
    {128, 128, 0},   {0, 0, 128}, {128, 0, 128},   {0, 128, 128}, {0, 128, 0},     {128, 128, 128}};

void Escape(Out& o, int id, int value) { o.W(0x6026), o.W(id), o.W(2), o.W(value); }

void Escape32(Out& o, int id, uint32_t value) { o.W(0x6028), o.W(id), o.W(4), o.D(value); }

// Begin metafile, the font list, and the picture's settings up to the
// first object.
void Descriptors(Out& o) {
    o.W(0x0020);
    o.W(0x11BF), o.W(42), o.W(0x0028);
    char face[40] = {};
    std::memcpy(face, kOvlTextFace, std::min(sizeof face, std::strlen(kOvlTextFace)));
    for (char c : face) o.B(static_cast<unsigned char>(c));
    o.Hex(
        "1022000111020008"
        "602C00070008FFFF000000000000"
        "006020620000"
        "20A20000"
        "20C8FF70A00060000000"
        "20E400000000"
        "60280012000400010000"
        "0080"
        "30220010"
        "30820001"
        "30A8800080007FFF7FFF"
        "6026000200020003");
    o.W(0x5082), o.B(kBlack), o.B(0);
    o.Hex("51620001");
    o.W(0x51C2), o.B(kBlack), o.B(0);
    o.Hex("524400010005");
    o.W(0x52E2), o.B(kBlack), o.B(0);
    o.W(0x53A2), o.B(kBlack), o.B(0);
    o.W(0x545F), o.W(2 + 4 * 34), o.W(0);
    for (int i = 0; i < 34; ++i) {
        const unsigned char* rgb = i < 18 ? kTableRgb[i] : kTableRgb[0];
        o.B(rgb[0]), o.B(rgb[1]), o.B(rgb[2]), o.B(0);
    }
    // The three line styles, escapes 30 and 31, the end caps, the edition.
    o.Hex(
        "6030003F000CBFFF0000000000020078001E"
        "6030003F000CBFFE000000000002001E0030"
        "6034003F0010BFFD00000000000400B4001E001E001E"
        "6026001E00020000"
        "6026001F00020000"
        "6026000B00020000"
        "6026001400020000"
        "6026004400020005"
        "6026001700020001"
        "60300045000C000433313030000000000000"
        "6026004600020001"
        "0000");
}

void LineAttributes(Out& o, int width) {
    o.W(0x5062), o.W(2 * width);
    o.W(0x5042), o.W(1);  // solid
    o.W(0x5082), o.B(kBlack), o.B(0);
    Escape(o, 11, kEndCap);
}

void Line(Out& o, const OvlObject& l) {
    LineAttributes(o, l.width);
    o.W(0x4048), o.Pt(l.x0, l.y0), o.Pt(l.x1, l.y1);
}

void Fill(Out& o, int hatch) {
    if (hatch == 0) {
        o.W(0x52C2), o.W(4);  // empty
        return;
    }
    o.W(0x52C2), o.W(3);
    o.W(0x52E2), o.B(kBlack), o.B(0);
    o.W(0x5302), o.W(hatch);
}

// A rectangle with square corners: its edge, its fill, the rectangle.
void SquareRect(Out& o, const OvlObject& r, int hatch) {
    o.W(0x53C2), o.W(1);
    o.W(0x5382), o.W(2 * r.width);
    o.W(0x5362), o.W(1);
    o.W(0x53A2), o.B(kBlack), o.B(0);
    Escape(o, 20, kEndCap);
    Fill(o, hatch);
    o.W(0x4168), o.Pt(r.x0, r.y0), o.Pt(r.x1, r.y1);
}

struct Box {
    int L, T, R, B, r;  // file units (doubled), y down
};

void FilePt(Out& o, int x, int y) { o.W(std::clamp(x, -32768, 32767)), o.W(std::clamp(-y, -32768, 32767)); }

// The fill of a rounded rectangle: a region of four three-point arcs.
void RoundFill(Out& o, const Box& b, int hatch) {
    constexpr uint32_t kRegion = 0xF005;  // fill code 5, all four corners
    const int r = b.r, d = static_cast<int>(std::sqrt(static_cast<double>(r) * r / 2.0));
    Escape32(o, 9, kRegion);
    o.W(0x53C2), o.W(0);
    Fill(o, hatch);
    o.W(0x4144), o.W(1), o.W(0);
    const int arcs[4][6] = {
        {b.R - r, b.T, b.R - r + d, b.T + r - d, b.R, b.T + r},  // right-upper
        {b.R, b.B - r, b.R - r + d, b.B - r + d, b.R - r, b.B},  // right-lower
        {b.L + r, b.B, b.L + r - d, b.B - r + d, b.L, b.B - r},  // left-lower
        {b.L, b.T + r, b.L + r - d, b.T + r - d, b.L + r, b.T},  // left-upper
    };
    for (const auto& a : arcs) {
        o.W(0x41AC);
        for (int k = 0; k < 6; k += 2) FilePt(o, a[k], a[k + 1]);
    }
    o.W(0x4144), o.W(2), o.W(0);
    Escape32(o, 19, kRegion);
}

// The outline of a rounded rectangle: a pattern of its four sides and four
// centre arcs.
void RoundOutline(Out& o, const Box& b, int width) {
    constexpr uint32_t kPattern = 0xFF04;  // whole rectangle, all four corners rounded
    const int r = b.r, h = width;
    Escape32(o, 9, kPattern);
    LineAttributes(o, width);
    const int sides[4][4] = {
        {b.L + r + h, b.T, b.R - r - h, b.T},
        {b.R, b.T + r + h, b.R, b.B - r - h},
        {b.L + r + h, b.B, b.R - r - h, b.B},
        {b.L, b.T + r + h, b.L, b.B - r - h},
    };
    for (const auto& s : sides) o.W(0x4048), FilePt(o, s[0], s[1]), FilePt(o, s[2], s[3]);
    // Centre and first unit vector of each corner: left-upper, right-upper,
    // right-lower, left-lower.
    const int arcs[4][6] = {
        {b.L + r, b.T + r, 0, 1, -1, 0},
        {b.R - r, b.T + r, 1, 0, 0, 1},
        {b.R - r, b.B - r, 0, -1, 1, 0},
        {b.L + r, b.B - r, -1, 0, 0, -1},
    };
    for (const auto& a : arcs) {
        o.W(0x41EE), FilePt(o, a[0], a[1]);
        for (int k = 2; k < 6; ++k) o.W(a[k]);
        o.W(r);
    }
    Escape32(o, 19, kPattern);
}

void Rect(Out& o, const OvlObject& r) {
    const int hatch = OvlHatchShade(r.shade);
    const int x0 = std::min(r.x0, r.x1), x1 = std::max(r.x0, r.x1), y0 = std::min(r.y0, r.y1),
              y1 = std::max(r.y0, r.y1);
    // No corner is rounder than half the rectangle's smaller side.
    const int radius = std::clamp(r.radius, 0, std::min(x1 - x0, y1 - y0) / 2);
    if (radius == 0) {
        OvlObject square = r;
        square.x0 = x0, square.y0 = y0, square.x1 = x1, square.y1 = y1;
        SquareRect(o, square, hatch);
        return;
    }
    const Box b{2 * x0, 2 * y0, 2 * x1, 2 * y1, 2 * radius};
    if (hatch != 0) RoundFill(o, b, hatch);
    RoundOutline(o, b, r.width);
}

// One element in its short or long form.
void Element(Out& o, unsigned code, const std::string& params) {
    if (params.size() < 31) {
        o.W(static_cast<int>(code | params.size()));
    } else {
        o.W(static_cast<int>(code | 0x1F));
        o.W(static_cast<int>(params.size()));
    }
    o.bytes += params;
}

// A text standing upright, read from left to right, its reference point on
// the baseline at the bottom of its character cell.
void Text(Out& o, const OvlObject& t) {
    const int size = std::clamp(t.fontSize, 1, 16383);
    o.Hex(
        "54A6020000000001"
        "6026001D00020000"
        "52080000000100010000"
        "52220000");
    o.W(0x51E2), o.W(2 * size);
    o.Hex(
        "518400010000"
        "51A400000000");
    o.W(0x51C2), o.B(kBlack), o.B(0);
    o.Hex(
        "54820001"
        "5266000000010000");
    // Texts longer than one partition holds are cut on a character boundary.
    std::string bytes = t.text.substr(0, t.text.find('\0'));
    size_t keep = 0;
    for (size_t i = 0; i < bytes.size() && i < 0x7F00;) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const size_t n = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        if (i + n > bytes.size()) break;
        i += n;
        keep = i;
    }
    bytes.resize(keep);
    Out p;
    p.Pt(t.x0, t.y0 + size);
    p.W(1), p.W(static_cast<int>(bytes.size()));
    p.bytes += bytes;
    if (bytes.size() % 2 != 0) p.B(0);
    Element(o, 0x4080, p.bytes);
}

void Date(std::string& image, size_t at) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04u%02u%02u%02u%02u",
                  static_cast<unsigned>(local.tm_year + 1900) % 10000u,
                  static_cast<unsigned>(local.tm_mon + 1) % 100u, static_cast<unsigned>(local.tm_mday) % 100u,
                  static_cast<unsigned>(local.tm_hour) % 100u, static_cast<unsigned>(local.tm_min) % 100u);
    image.replace(at, 12, text, 12);
}

void Put32(std::string& image, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        image[at + static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

}  // namespace

int OvlHatchShade(int shade) {
    static const int kEntries[][2] = {{2, 1}, {3, 2}, {6, 3}, {7, 5}, {8, 9}, {9, 13}, {10, 17}};
    for (const auto& e : kEntries)
        if (e[0] == shade) return -(8 + e[1]);
    return 0;
}

std::string NativeOverlay(const std::vector<OvlObject>& objects) {
    Out elements;
    Descriptors(elements);
    for (const OvlObject& obj : objects) {
        if (obj.kind == kOvlRect)
            Rect(elements, obj);
        else if (obj.kind == kOvlText)
            Text(elements, obj);
        else
            Line(elements, obj);
    }
    elements.Hex("00A00040");

    // Header, second block and the body's prologue of an A4 portrait page.
    std::string image(kHeader + kSecond + kPrologue, '\0');
    image.replace(0, 4, "\x01\x00\x32\x0A", 4);
    Date(image, 24);
    Date(image, 36);
    image.replace(186, 8, "**OVLP**");
    image.replace(194, 4, "\x41\x34\x01\x00", 4);
    image.replace(198, 4, "\x50\x20\x02\x00", 4);
    image.replace(234, 4, "\x00\x52\x00\x74", 4);
    image.replace(kHeader, 5, "\x81\x00\x00\x00\x0C", 5);
    const size_t body = kHeader + kSecond;
    image.replace(body, 7, "03\x2BKVT\x00", 7);
    Out tail;
    tail.Hex(
        "F1118000F1108000"
        "F0040014");
    tail.bytes.append(20, '\0');
    tail.Hex(
        "F1108000"
        "F5000020"
        "F400000400010001"
        "F40100020000"
        "F4020008FF70600060000000"
        "F40300028080");
    image.replace(body + 768, tail.bytes.size(), tail.bytes);

    // The element stream: one segment, then the trailer.
    Out stream;
    stream.W(0xF401);
    stream.D(static_cast<uint32_t>(elements.bytes.size()));
    stream.bytes += elements.bytes;
    stream.Hex("F0000000F0000000F0000000");
    image += stream.bytes;
    const size_t bodyLength = image.size() - body;
    Put32(image, 230, static_cast<uint32_t>(bodyLength));
    const size_t padded = std::max<size_t>(256, (bodyLength + 255) / 256 * 256);
    image.append(padded - bodyLength, '\0');
    return image;
}

}  // namespace qivocr
