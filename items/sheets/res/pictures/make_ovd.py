#!/usr/bin/env python3
"""Writes the bitmaps of the overlay pages beside this script:

- shade_<id>.bmp: the 8 x 8 one-bit shading patterns (palette 0 black,
  1 white; rows from the top, high bit leftmost), byte for byte as the
  shading page and the graph preview use them;
- endcap_<id>.bmp: the three line ends of the ruled-line page;
- ptn_<id>.bmp: the nine frame shapes of the pattern page (open sides
  missing, the other corners rounded);
- ovdlay_<id>.bmp: the five arrangements of an overlay text in its range;
- pos_826.bmp: the background of the position diagrams.
The 24-bit pictures are drawn for this project."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

SHADES = {
    780: "7F FF FF FF F7 FF FF FF", 781: "7F FF F7 FF 7F FF F7 FF",
    782: "00 00 00 00 00 00 00 00", 783: "77 FF DD FF 77 FF DD FF",
    784: "77 DD 77 DD 77 DD 77 DD", 785: "55 BB 55 EE 55 BB 55 EE",
    786: "55 AA 55 BB 55 AA 55 BB", 787: "55 AB 55 AA 55 BA 55 AA",
    788: "55 AA 55 AA 55 AA 55 AA", 789: "22 55 88 55 22 55 88 55",
    790: "22 55 88 55 22 55 88 55", 791: "11 44 11 44 11 44 11 44",
    792: "00 44 00 11 00 44 00 11", 793: "00 10 00 01 00 10 00 01",
    794: "00 40 00 10 00 04 00 01", 795: "00 00 00 10 00 00 00 01",
    796: "7F FF F7 FF 7F FF F7 FF",
    897: "7F FF FF FF FF FF FF FF", 898: "00 00 00 00 00 00 00 00",
    899: "7F FF FF FF F7 FF FF FF", 900: "77 FF FF FF 77 FF FF FF",
    901: "77 FF DD FF 77 FF DD FF", 902: "77 FF EE FF DD FF BB FF",
    903: "55 FF AA FF 55 FF AA FF", 904: "55 AA 55 AA 55 AA 55 AA",
    905: "00 55 00 55 00 55 00 55", 906: "77 FF FF FF DD FF FF FF",
}


def mono_bmp(rows):
    """A bottom-up one-bit bitmap of 8 x 8 with a black and white palette."""
    data = b"".join(bytes([r, 0, 0, 0]) for r in reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 40, 8, 8, 1, 1, 0, len(data), 0, 0, 2, 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    offset = 14 + len(info) + len(palette)
    head = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
    return head + info + palette + data


def rgb_bmp(pixels):
    h, w = len(pixels), len(pixels[0])
    stride = (w * 3 + 3) & ~3
    data = b""
    for row in reversed(pixels):
        line = b"".join(bytes([b, g, r]) for r, g, b in row)
        data += line + b"\0" * (stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    head = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
    return head + info + data


def canvas(w, h):
    return [[(255, 255, 255)] * w for _ in range(h)]


def fill(p, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(p), y1)):
        for x in range(max(0, x0), min(len(p[0]), x1)):
            p[y][x] = colour


INK = (0, 0, 0)
GREY = (128, 128, 128)
BLUE = (32, 32, 96)


def endcap(kind):
    """A thick line (dark) between two end marks (grey): flat ends stop at
    the marks, square and round ones reach half the width beyond."""
    p = canvas(32, 16)
    for y in range(2, 14):
        p[y][8] = p[y][23] = GREY
    reach = 0 if kind == "flat" else 3
    for y in range(5, 11):
        for x in range(8 - reach, 24 + reach):
            if kind == "round" and (x < 8 or x > 23):
                d = (8 - x) if x < 8 else (x - 23)
                if (y - 7.5) ** 2 + d * d > 10:
                    continue
            p[y][x] = INK
    return p


def frame(open_sides):
    """A rounded frame 40 x 24 whose open sides (t, r, b, l) are left out;
    the corners next to an open side stay square."""
    w, h, r = 40, 24, 5
    p = canvas(w, h)
    left, top, right, bottom = 4, 4, w - 5, h - 5
    rounded = {
        "tl": "t" not in open_sides and "l" not in open_sides,
        "tr": "t" not in open_sides and "r" not in open_sides,
        "br": "b" not in open_sides and "r" not in open_sides,
        "bl": "b" not in open_sides and "l" not in open_sides,
    }
    def corner_cut(x, y):
        for name, cx, cy in (("tl", left + r, top + r), ("tr", right - r, top + r),
                             ("br", right - r, bottom - r), ("bl", left + r, bottom - r)):
            inx = x < left + r if "l" in name else x > right - r
            iny = y < top + r if "t" in name else y > bottom - r
            if inx and iny and rounded[name]:
                return cx, cy
        return None
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = {"t": y == top, "b": y == bottom, "l": x == left, "r": x == right}
            c = corner_cut(x, y)
            if c:
                d = ((x - c[0]) ** 2 + (y - c[1]) ** 2) ** 0.5
                if abs(d - r) < 0.7:
                    p[y][x] = INK
                continue
            if any(edge[s] and s not in open_sides for s in edge):
                p[y][x] = INK
    return p


def arrangement(kind):
    """Four characters in a range (grey frame) placed by an arrangement."""
    w, h = 96, 32
    p = canvas(w, h)
    left, right = 8, 87
    for x in range(left, right + 1):
        p[8][x] = p[24][x] = GREY
    for y in range(8, 25):
        p[y][left] = p[y][right] = GREY
    glyph, gap, n = 8, 2, 4
    total = n * glyph + (n - 1) * gap
    if kind == "justify":
        step = (right - left - 3 - glyph) / (n - 1)
        xs = [int(left + 2 + i * step) for i in range(n)]
        widths = [glyph] * n
    elif kind == "auto":
        g = (right - left - 3 - (n - 1) * gap) // n
        xs = [left + 2 + i * (g + gap) for i in range(n)]
        widths = [g] * n
    else:
        start = {"none": left + 2, "centre": left + 1 + (right - left - total) // 2,
                 "right": right - 1 - total}[kind]
        xs = [start + i * (glyph + gap) for i in range(n)]
        widths = [glyph] * n
    for x, gw in zip(xs, widths):
        fill(p, x, 12, x + gw, 21, BLUE)
    return p


def position_diagram():
    """A sheet corner with two rulers: the background of the diagrams."""
    p = canvas(64, 48)
    for x in range(0, 64):
        p[0][x] = GREY
    for y in range(0, 48):
        p[y][0] = GREY
    for x in range(0, 64, 8):
        for y in range(0, 4):
            p[y][x] = GREY
    for y in range(0, 48, 8):
        for x in range(0, 4):
            p[y][x] = GREY
    return p


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    for bid, text in SHADES.items():
        write("shade_%d.bmp" % bid, mono_bmp([int(b, 16) for b in text.split()]))
    for bid, kind in ((814, "flat"), (816, "square"), (815, "round")):
        write("endcap_%d.bmp" % bid, rgb_bmp(endcap(kind)))
    shapes = {803: "t", 804: "r", 805: "b", 806: "l", 807: "tr", 808: "br",
              809: "bl", 810: "tl", 817: ""}
    for bid, sides in shapes.items():
        write("ptn_%d.bmp" % bid, rgb_bmp(frame(sides)))
    for bid, kind in ((881, "none"), (883, "justify"), (882, "centre"),
                      (884, "right"), (885, "auto")):
        write("ovdlay_%d.bmp" % bid, rgb_bmp(arrangement(kind)))
    write("pos_826.bmp", rgb_bmp(position_diagram()))


if __name__ == "__main__":
    main()
