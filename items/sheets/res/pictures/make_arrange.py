#!/usr/bin/env python3
"""Draws the arrangement pictures of the arrangement page: a field (grey
frame) with its characters (dark blocks) placed by each arrangement, for
numeric, alphanumeric, Japanese and mixed items. Writes arrange_<id>.bmp
(24-bit, 96 x 32) beside this script."""
import os
import struct

W, H = 96, 32
LEFT, RIGHT, TOP, BOTTOM = 4, 91, 8, 24
GLYPH_TOP, GLYPH_BOTTOM = 11, 21
GAP = 2

# Glyph widths of each row's sample: narrow single-byte and wide double-byte.
ROWS = [
    (854, [5, 5, 5, 5, 5], True),       # numeric: digits, placed from the right
    (836, [5, 5, 5, 5, 5], False),      # alphanumeric
    (842, [10, 10, 10], False),         # Japanese
    (848, [10, 10, 5, 5], False),       # mixed, literal, date, time, initial values
]


def place(widths, arrangement, numeric):
    """Left edges and widths of the glyphs for one arrangement (0 to 5)."""
    span = RIGHT - LEFT - 1
    if arrangement == 4:  # compressed: narrower glyphs, no gaps
        widths = [max(2, w * 6 // 10) for w in widths]
    total = sum(widths) + GAP * (len(widths) - 1)
    if arrangement == 1:  # both ends
        gap = (span - sum(widths)) / (len(widths) - 1)
        xs, x = [], LEFT + 1
        for w in widths:
            xs.append(int(x))
            x += w + gap
        return list(zip(xs, widths))
    if arrangement == 2:  # equal cells, each glyph centred
        cell = span / len(widths)
        return [(int(LEFT + 1 + cell * i + (cell - w) / 2), w) for i, w in enumerate(widths)]
    if arrangement == 3:
        start = LEFT + 1 + (span - total) // 2
    else:
        at_right = numeric != (arrangement == 5)
        start = RIGHT - 1 - total if at_right else LEFT + 2
    xs, x = [], start
    for w in widths:
        xs.append(x)
        x += w + GAP
    return list(zip(xs, widths))


def picture(glyphs):
    pixels = [[(255, 255, 255)] * W for _ in range(H)]
    for x in range(LEFT, RIGHT + 1):
        pixels[TOP][x] = pixels[BOTTOM][x] = (128, 128, 128)
    for y in range(TOP, BOTTOM + 1):
        pixels[y][LEFT] = pixels[y][RIGHT] = (128, 128, 128)
    for gx, gw in glyphs:
        for y in range(GLYPH_TOP, GLYPH_BOTTOM):
            for x in range(gx, gx + gw):
                pixels[y][x] = (32, 32, 96)
    return pixels


def write_bmp(path, pixels):
    row = W * 3
    pad = (4 - row % 4) % 4
    data = b"".join(
        b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in line) + b"\0" * pad for line in reversed(pixels))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + data)


here = os.path.dirname(os.path.abspath(__file__))
for first, widths, numeric in ROWS:
    for arrangement in range(6):
        write_bmp(os.path.join(here, "arrange_%d.bmp" % (first + arrangement)),
                  picture(place(widths, arrangement, numeric)))
