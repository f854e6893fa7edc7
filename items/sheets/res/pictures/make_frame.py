#!/usr/bin/env python3
"""Draws bitmap 826, the frame under the position diagrams of the item
pages: a white field with a ruler along its top and left edges, ticks every
5 pixels and longer ones every 25. The diagram window lies over the field,
7 pixels in from the left and 6 from the top, so the rulers stay visible.
Larger than any placeholder; the placeholder shows its top-left part.
Writes frame_826.bmp (24-bit) beside this script."""
import os
import struct

W, H = 240, 220
LEFT, TOP = 7, 6
FACE = (212, 208, 200)
RULE = (96, 96, 96)
FIELD = (255, 255, 255)


def write_bmp(path, pixels):
    pad = (4 - (W * 3) % 4) % 4
    data = b"".join(
        b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in line) + b"\0" * pad for line in reversed(pixels))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + data)


def draw():
    pixels = [[FIELD if x >= LEFT and y >= TOP else FACE for x in range(W)] for y in range(H)]
    for x in range(LEFT, W, 5):
        length = TOP if (x - LEFT) % 25 == 0 else TOP // 2
        for y in range(TOP - length, TOP):
            pixels[y][x] = RULE
    for y in range(TOP, H, 5):
        length = LEFT if (y - TOP) % 25 == 0 else LEFT // 2
        for x in range(LEFT - length, LEFT):
            pixels[y][x] = RULE
    # The rulers' base lines.
    for x in range(LEFT - 1, W):
        pixels[TOP - 1][x] = RULE
    for y in range(TOP - 1, H):
        pixels[y][LEFT - 1] = RULE
    return pixels


if __name__ == "__main__":
    write_bmp(os.path.join(os.path.dirname(os.path.abspath(__file__)), "frame_826.bmp"), draw())
