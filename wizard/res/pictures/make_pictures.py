#!/usr/bin/env python3
"""Draws the wizard's pictures, written beside this script: the form-type
pictures (457 to 463), the wizard picture (461, 8 bits per pixel), the
layers of the layout previews (464 to 512) and the three icons of the
new-form choice (447, 2020, 2021) and the
16 x 16 icons of the item list and the group tree. Every picture is drawn here, for this
project: plain shapes in a few colours, no outside artwork."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (160, 160, 160)
LIGHT = (224, 224, 224)
DARK = (96, 96, 96)
BLUE = (70, 110, 190)
PALE = (200, 215, 240)
GREEN = (90, 150, 90)
PALEGREEN = (210, 235, 210)
ORANGE = (220, 140, 50)
PALEORANGE = (250, 225, 190)


class Canvas:
    def __init__(self, w, h, fill=WHITE):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def fill(self, x, y, w, h, c):
        for yy in range(max(0, y), min(self.h, y + h)):
            row = self.px[yy]
            for xx in range(max(0, x), min(self.w, x + w)):
                row[xx] = c

    def frame(self, x, y, w, h, c):
        self.fill(x, y, w, 1, c)
        self.fill(x, y + h - 1, w, 1, c)
        self.fill(x, y, 1, h, c)
        self.fill(x + w - 1, y, 1, h, c)

    def box(self, x, y, w, h, inside, border=DARK):
        self.fill(x, y, w, h, inside)
        self.frame(x, y, w, h, border)

    def text(self, x, y, w, c=DARK, h=2):
        """A line of text as a bar."""
        self.fill(x, y, w, h, c)

    def save(self, name):
        stride = (self.w * 3 + 3) & ~3
        rows = []
        for y in range(self.h - 1, -1, -1):
            line = b"".join(bytes((b, g, r)) for (r, g, b) in self.px[y])
            rows.append(line + b"\0" * (stride - self.w * 3))
        bits = b"".join(rows)
        header = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
        data = b"BM" + struct.pack("<IHHI", 14 + 40 + len(bits), 0, 0, 54) + header + bits
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)

    def save8(self, name):
        colours = []
        index = {}
        for row in self.px:
            for c in row:
                if c not in index:
                    index[c] = len(colours)
                    colours.append(c)
        assert len(colours) <= 256
        stride = (self.w + 3) & ~3
        bits = b"".join(bytes(index[c] for c in self.px[y]) + b"\0" * (stride - self.w)
                        for y in range(self.h - 1, -1, -1))
        table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in colours)
        header = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 8, 0, len(bits), 2835, 2835,
                             len(colours), 0)
        offset = 14 + 40 + len(table)
        data = b"BM" + struct.pack("<IHHI", offset + len(bits), 0, 0, offset) + header + table + bits
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)

    def save_icon(self, name):
        """A 32 x 32 icon of 32 bits per pixel; white is transparent."""
        xor = b"".join(bytes((b, g, r, 0 if (r, g, b) == WHITE else 255)) for y in range(self.h - 1, -1, -1)
                       for (r, g, b) in self.px[y])
        mask_stride = ((self.w + 31) // 32) * 4
        mask = b""
        for y in range(self.h - 1, -1, -1):
            bits = 0
            line = bytearray(mask_stride)
            for x in range(self.w):
                if self.px[y][x] == WHITE:
                    line[x // 8] |= 0x80 >> (x % 8)
            mask += bytes(line)
        header = struct.pack("<IiiHHIIiiII", 40, self.w, self.h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        image = header + xor + mask
        data = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", self.w, self.h, 0, 0, 1, 32, len(image), 22) + image
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


def sheet(c, x, y, w, h):
    c.box(x, y, w, h, WHITE, GREY)


# --- form-type pictures (96 x 72) -------------------------------------------------------------------
def form_card():
    c = Canvas(96, 72)
    sheet(c, 24, 4, 48, 64)
    for i in range(6):
        c.text(30, 12 + i * 8, 14, BLUE)
        c.box(46, 10 + i * 8, 20, 6, PALE, BLUE)
    c.save("form_457.bmp")


def form_slip():
    c = Canvas(96, 72)
    sheet(c, 24, 4, 48, 64)
    c.text(38, 9, 20, DARK, 3)
    c.box(28, 16, 40, 8, PALE, BLUE)
    for i in range(4):
        c.frame(28, 26 + i * 7, 40, 8, GREEN)
        c.text(31, 29 + i * 7, 22, GREEN)
    c.box(44, 56, 24, 8, PALEORANGE, ORANGE)
    c.save("form_458.bmp")


def form_label():
    c = Canvas(96, 72)
    sheet(c, 24, 4, 48, 64)
    for row in range(3):
        for col in range(2):
            c.box(28 + col * 21, 9 + row * 19, 18, 16, PALEGREEN, GREEN)
            c.text(31 + col * 21, 14 + row * 19, 10, GREEN)
    c.save("form_459.bmp")


def form_summary():
    c = Canvas(96, 72)
    sheet(c, 24, 4, 48, 64)
    c.box(28, 8, 40, 8, PALE, BLUE)
    c.box(28, 18, 40, 5, PALEORANGE, ORANGE)
    for i in range(5):
        c.fill(28, 25 + i * 5, 40, 1, GREY)
        c.text(30, 27 + i * 5, 24, DARK, 1)
    c.box(28, 51, 40, 5, PALEORANGE, ORANGE)
    c.box(28, 58, 40, 6, PALE, BLUE)
    c.save("form_462.bmp")


def form_tack():
    c = Canvas(96, 72)
    sheet(c, 24, 4, 48, 64)
    for row in range(4):
        for col in range(2):
            c.box(28 + col * 21, 8 + row * 15, 18, 12, WHITE, DARK)
            c.text(31 + col * 21, 11 + row * 15, 12, BLUE)
            c.text(31 + col * 21, 15 + row * 15, 8, BLUE)
    c.save("form_463.bmp")


# --- the wizard picture (158 x 135, 8 bits) -------------------------------------------------------------
def wizard_picture():
    c = Canvas(158, 135, (236, 242, 250))
    for i in range(3):
        sheet(c, 22 + i * 10, 14 + i * 8, 70, 90)
    x, y = 42, 30
    c.box(x + 6, y + 8, 58, 12, PALE, BLUE)
    for i in range(5):
        c.frame(x + 6, y + 24 + i * 9, 58, 9, GREEN)
        c.text(x + 10, y + 27 + i * 9, 30, GREEN)
    c.box(x + 30, y + 72, 34, 10, PALEORANGE, ORANGE)
    # A wand across the sheets.
    for i in range(44):
        c.fill(104 + i, 108 - i, 4, 4, DARK)
    c.fill(146, 58, 8, 8, ORANGE)
    c.fill(148, 54, 4, 16, ORANGE)
    c.fill(142, 60, 16, 4, ORANGE)
    c.save8("wizard_461.bmp")


# --- slip preview layers ----------------------------------------------------------------------------------
def columns_row(name, w, h, columns, colour, pale, andMode):
    c = Canvas(w, h)
    part = w // columns
    for i in range(columns):
        x = i * part
        c.box(x + 1, 1, part - 2, h - 2, pale, colour)
        c.text(x + 5, h // 2 - 1, max(6, part // 2), colour)
    c.save(name)


def slip_layers():
    columns_row("slip_464.bmp", 136, 23, 1, BLUE, PALE, True)
    columns_row("slip_466.bmp", 136, 23, 2, BLUE, PALE, True)
    columns_row("slip_468.bmp", 136, 23, 3, BLUE, PALE, True)
    columns_row("slip_469.bmp", 138, 23, 1, GREEN, PALEGREEN, False)
    columns_row("slip_465.bmp", 138, 23, 2, GREEN, PALEGREEN, False)
    columns_row("slip_467.bmp", 138, 23, 3, GREEN, PALEGREEN, False)
    tail = Canvas(63, 23)
    tail.box(1, 1, 61, 21, PALEORANGE, ORANGE)
    tail.text(6, 10, 30, ORANGE)
    tail.save("slip_470.bmp")
    for name, dated in (("slip_508.bmp", False), ("slip_509.bmp", True)):
        t = Canvas(99, 27)
        t.text(14, 10, 56, BLACK, 5)
        t.fill(14, 18, 56, 1, BLACK)
        if dated:
            t.box(76, 4, 20, 9, LIGHT, DARK)
            t.text(79, 8, 14, DARK, 1)
        t.save(name)


# --- rectangle-repeat preview layers -------------------------------------------------------------------------
def label_layers():
    areas = {493: (1, 2), 494: (1, 3), 495: (2, 1), 496: (2, 2), 497: (2, 3), 498: (3, 1), 499: (3, 2),
             500: (3, 3), 503: (1, 1)}
    for ident, (down, across) in areas.items():
        c = Canvas(141, 129)
        cw = (141 - 4) // across
        ch = (129 - 4) // down
        for r in range(down):
            for k in range(across):
                x, y = 2 + k * cw, 2 + r * ch
                c.box(x + 2, y + 2, cw - 4, ch - 4, PALEGREEN, GREEN)
                for line in range(min(3, (ch - 12) // 8)):
                    c.text(x + 6, y + 8 + line * 8, max(6, cw - 16), GREEN)
        c.save("label_%d.bmp" % ident)
    for ident, titled in ((492, True), (502, False)):
        c = Canvas(55, 13)
        c.box(0, 0, 55, 13, PALE, BLUE)
        c.text(8, 5, 39 if titled else 20, BLUE, 3 if titled else 2)
        c.save("label_%d.bmp" % ident)
    tail = Canvas(135, 7)
    tail.box(0, 0, 135, 7, PALEORANGE, ORANGE)
    tail.text(6, 3, 60, ORANGE, 1)
    tail.save("label_501.bmp")


# --- summary-table preview layers ---------------------------------------------------------------------------------
def summary_body(heads, feet):
    c = Canvas(146, 121)
    y = 2
    for i in range(heads):
        c.box(2, y, 142, 10, PALEORANGE, ORANGE)
        c.text(6, y + 4, 40 - i * 8, ORANGE)
        y += 12
    bottom = 121 - 2 - feet * 12
    while y + 8 <= bottom:
        c.fill(2, y + 7, 142, 1, GREY)
        c.text(6, y + 3, 30, DARK, 1)
        c.text(60, y + 3, 24, DARK, 1)
        c.text(110, y + 3, 28, DARK, 1)
        y += 9
    for i in range(feet):
        fy = 121 - 2 - (feet - i) * 12
        c.box(2, fy, 142, 10, PALEORANGE, ORANGE)
        c.text(100, fy + 4, 38, ORANGE)
    return c


def summary_layers():
    for heads in range(3):
        for feet in range(3):
            summary_body(heads, feet).save("summary_%d.bmp" % (472 + 3 * heads + feet))
    head = Canvas(146, 36)
    head.box(0, 0, 146, 36, PALE, BLUE)
    head.text(110, 4, 30, BLUE, 1)
    head.save("summary_482.bmp")
    mark = Canvas(44, 11)
    mark.text(2, 3, 40, BLACK, 5)
    mark.save("summary_483.bmp")
    rule = Canvas(118, 9)
    for x in (0, 30, 60, 90):
        rule.text(x + 2, 3, 24, BLUE, 3)
    rule.fill(0, 8, 118, 1, BLUE)
    rule.save("summary_484.bmp")
    foot = Canvas(146, 19)
    foot.box(0, 0, 146, 19, PALE, BLUE)
    foot.text(62, 8, 22, BLUE)
    foot.save("summary_481.bmp")
    # Summary page 2: the report header alone, its title, its band and the
    # frame of the sheets behind page 1.
    alone = Canvas(164, 192)
    sheet(alone, 0, 0, 151, 179)
    alone.box(3, 3, 146, 173, (235, 225, 245), (120, 80, 160))
    alone.save("summary_485.bmp")
    for ident, colour in ((486, (120, 80, 160)), (471, (120, 80, 160))):
        t = Canvas(44, 11)
        t.text(2, 3, 40, colour, 5)
        t.save("summary_%d.bmp" % ident)
    band = Canvas(146, 36)
    band.box(0, 0, 146, 36, (235, 225, 245), (120, 80, 160))
    band.save("summary_487.bmp")
    frame = Canvas(164, 192)
    for k in (1, 2):
        off = 6 * k
        frame.fill(151 + off - 6, off, 1, 179, GREY)
        frame.fill(off, 179 + off - 6, 151, 1, GREY)
    frame.save("summary_488.bmp")
    rule = Canvas(118, 9)
    for x in (0, 40, 80):
        rule.text(x + 2, 3, 32, (120, 80, 160), 3)
    rule.save("summary_505.bmp")
    back = Canvas(151, 179)
    back.frame(1, 1, 150, 178, BLACK)
    back.box(7, 8, 138, 30, PALE, BLUE)
    back.text(50, 20, 50, BLUE, 4)
    back.save("summary_511.bmp")
    column = Canvas(42, 100)
    column.box(0, 0, 42, 100, WHITE, GREEN)
    column.box(0, 0, 42, 12, PALEGREEN, GREEN)
    for i in range(9):
        column.fill(0, 20 + i * 9, 42, 1, GREY)
        column.text(4, 15 + i * 9, 20, DARK, 1)
    column.save("summary_512.bmp")


# --- icons of the new-form choice ---------------------------------------------------------------------------------
def icons():
    wizard = Canvas(32, 32)
    wizard.box(5, 3, 18, 24, WHITE, DARK)
    for i in range(4):
        wizard.text(8, 8 + i * 4, 10, BLUE)
    for i in range(14):
        wizard.fill(14 + i, 28 - i, 2, 2, DARK)
    wizard.fill(26, 10, 4, 4, ORANGE)
    wizard.fill(27, 8, 2, 8, ORANGE)
    wizard.fill(25, 11, 8, 2, ORANGE)
    wizard.save_icon("select_2020.ico")
    blank = Canvas(32, 32)
    blank.box(7, 3, 18, 26, (250, 250, 250), DARK)
    blank.fill(19, 3, 6, 6, LIGHT)
    blank.save_icon("select_2021.ico")
    overlay = Canvas(32, 32)
    overlay.box(7, 3, 18, 26, (250, 250, 250), DARK)
    overlay.frame(10, 7, 12, 6, GREEN)
    overlay.fill(10, 16, 12, 1, GREEN)
    overlay.fill(10, 20, 12, 1, GREEN)
    overlay.fill(15, 16, 1, 9, GREEN)
    overlay.save_icon("select_447.ico")


# --- icons of the item list and the group tree (16 x 16) ----------------------------------------------------------
# An item icon is a small field box in the kind's colour with the kind's mark;
# a record item's box has a dark band on its left; a text-box variant a
# second box behind the first. Group icons are folders in the part's colour.
ITEM_KINDS = {
    # icon id: (colour, mark, text box, record)
    134: (BLUE, "A", False, False), 136: (GREEN, "9", False, False), 1015: (ORANGE, "J", False, False),
    1017: (DARK, "M", False, False), 435: (GREEN, "P", False, False), 137: (BLACK, "B", False, False),
    1022: (BLUE, "A", True, False), 1025: (ORANGE, "J", True, False), 1023: (DARK, "M", True, False),
    1019: (BLUE, "O", False, False), 304: (ORANGE, "R", False, False), 303: (GREEN, "C", False, False),
    1053: (GREEN, "9", False, True), 1051: (DARK, "M", False, True), 1049: (GREEN, "P", False, True),
    1048: (BLACK, "B", False, True), 1052: (DARK, "M", True, True), 1054: (BLUE, "O", False, True),
    1055: (ORANGE, "R", False, True), 1050: (GREEN, "C", False, True),
}
GROUP_COLOURS = {445: GREY, 433: BLUE, 434: GREEN, 436: ORANGE, 431: (150, 90, 170), 430: (60, 140, 160),
                 432: (170, 110, 60)}
# 3 x 5 strokes of the marks.
MARKS = {
    "A": ["010", "101", "111", "101", "101"], "9": ["111", "101", "111", "001", "111"],
    "J": ["001", "001", "001", "101", "111"], "M": ["101", "111", "111", "101", "101"],
    "P": ["110", "101", "110", "100", "100"], "B": ["110", "101", "110", "101", "110"],
    "O": ["111", "101", "101", "101", "111"], "R": ["110", "101", "110", "101", "101"],
    "C": ["111", "100", "100", "100", "111"],
}


def mark(c, x, y, letter, colour):
    for row, bits in enumerate(MARKS[letter]):
        for col, bit in enumerate(bits):
            if bit == "1":
                c.fill(x + col * 2, y + row * 2, 2, 2, colour)


def item_icons():
    for icon, (colour, letter, textbox, record) in ITEM_KINDS.items():
        c = Canvas(16, 16)
        if textbox:
            c.box(4, 0, 12, 12, LIGHT, colour)
        c.box(0, 3, 13, 13, (250, 250, 250), colour)
        if record:
            c.fill(1, 4, 3, 11, DARK)
        mark(c, 5, 5, letter, colour)
        c.save_icon("item_%d.ico" % icon)
    for icon, colour in GROUP_COLOURS.items():
        c = Canvas(16, 16)
        c.box(1, 2, 7, 3, colour, DARK)
        c.box(1, 4, 14, 10, colour, DARK)
        c.fill(3, 7, 10, 1, (250, 250, 250))
        c.save_icon("group_%d.ico" % icon)


# --- pictures of the card page and of slip page 2 (151 x 179) ------------------------------------------------------
def card_pictures():
    for name, title in (("card_490.bmp", LIGHT), ("card_489.bmp", ORANGE)):
        c = Canvas(151, 179)
        sheet(c, 20, 6, 110, 166)
        c.box(40, 14, 70, 14, title, DARK)
        c.text(50, 20, 50, DARK)
        for i in range(8):
            c.text(30, 42 + i * 15, 30, GREY)
            c.box(66, 39 + i * 15, 54, 9, PALE, BLUE)
        c.save(name)


def slip_body_picture():
    c = Canvas(151, 179)
    sheet(c, 20, 6, 110, 166)
    c.box(26, 12, 98, 22, PALEGREEN, GREEN)
    # The body lines: the first two, dots for however many the first page
    # asked for, and the last; the picture names no count of its own.
    for y in (44, 60, 108):
        c.box(26, y, 98, 14, PALE, BLUE)
    for y in (80, 88, 96):
        c.fill(74, y, 3, 3, BLUE)
    # The start position and the line height as arrows at the left.
    c.fill(12, 6, 1, 38, ORANGE)
    c.fill(10, 42, 5, 1, ORANGE)
    c.fill(16, 44, 1, 14, DARK)
    c.fill(14, 44, 5, 1, DARK)
    c.fill(14, 57, 5, 1, DARK)
    c.save("slip_507.bmp")


def tack_pictures():
    # 491: the seals counted down and across; 506: a seal's margins and size.
    c = Canvas(151, 179)
    sheet(c, 20, 6, 110, 166)
    for row in range(5):
        for col in range(3):
            c.box(26 + col * 34, 12 + row * 31, 30, 27, PALE, BLUE)
    c.save("tack_491.bmp")
    c = Canvas(151, 179)
    sheet(c, 20, 6, 110, 166)
    for row in range(5):
        for col in range(3):
            c.box(34 + col * 32, 24 + row * 29, 28, 25, PALE if (row, col) != (0, 0) else PALEORANGE, BLUE)
    c.fill(34, 8, 1, 16, ORANGE)
    c.fill(20, 36, 14, 1, ORANGE)
    c.save("tack_506.bmp")


def info_picture():
    # 551: a data file whose items become the form's record.
    c = Canvas(128, 112)
    c.box(8, 10, 44, 58, WHITE, DARK)
    for i in range(6):
        c.text(13, 18 + i * 8, 30, GREY)
    c.fill(56, 38, 14, 3, ORANGE)
    c.fill(66, 34, 3, 11, ORANGE)
    sheet(c, 74, 10, 46, 92)
    for i in range(5):
        c.box(80, 18 + i * 16, 34, 10, PALE, BLUE)
    c.save("info_551.bmp")


if __name__ == "__main__":
    form_card()
    form_slip()
    form_label()
    form_summary()
    form_tack()
    wizard_picture()
    slip_layers()
    label_layers()
    summary_layers()
    icons()
    item_icons()
    card_pictures()
    slip_body_picture()
    tack_pictures()
    info_picture()
