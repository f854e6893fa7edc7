#!/usr/bin/env python3
"""Draws the tree pane's pictures, written beside this script: the three
16 x 16 tab images of bitmap 202 (red is transparent) and the icons of the
item-list and record trees. The item icons are the wizard's own drawing (its item list
shows the same kinds), so its script draws them here too; the root, the
category and the embedded-media icons are drawn here. Plain shapes in a
few colours, no outside artwork."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "wizard", "res", "pictures"))
import make_pictures as wiz  # noqa: E402

RED = (255, 0, 0)


def save_here(canvas, name, kind):
    wiz.HERE = HERE
    getattr(canvas, kind)(name)


def tab_images():
    c = wiz.Canvas(48, 16, RED)
    # 0: the group tree, a folder of partitions.
    c.box(1, 2, 7, 3, wiz.BLUE, wiz.DARK)
    c.box(1, 4, 14, 10, wiz.BLUE, wiz.DARK)
    c.fill(3, 7, 10, 1, (250, 250, 250))
    c.fill(3, 10, 10, 1, (250, 250, 250))
    # 1: the record tree, levels stepping in.
    for i, (x, w) in enumerate(((17, 12), (20, 10), (23, 8), (20, 10))):
        c.box(x, 1 + i * 4, w, 3, wiz.PALEGREEN, wiz.GREEN)
    # 2: the item list, a catalogue page with entries.
    c.box(34, 1, 12, 14, (250, 250, 250), wiz.DARK)
    for i in range(4):
        c.fill(36, 4 + i * 3, 2, 2, wiz.ORANGE)
        c.text(39, 4 + i * 3, 5, wiz.DARK)
    save_here(c, "tabs_202.bmp", "save")


def item_icon(icon):
    """An item kind's icon as the wizard's item list draws it."""
    colour, letter, textbox, record = wiz.ITEM_KINDS[icon]
    c = wiz.Canvas(16, 16)
    if textbox:
        c.box(4, 0, 12, 12, wiz.LIGHT, colour)
    c.box(0, 3, 13, 13, (250, 250, 250), colour)
    wiz.mark(c, 5, 5, letter, colour)
    save_here(c, "item_%d.ico" % icon, "save_icon")


def tree_icons():
    for icon in (1019, 136, 1017, 1023, 137, 304, 303):
        item_icon(icon)
    media = wiz.Canvas(16, 16)
    media.box(0, 3, 13, 13, (250, 250, 250), wiz.GREEN)
    media.fill(3, 9, 7, 4, wiz.GREEN)
    media.fill(5, 6, 3, 3, wiz.ORANGE)
    save_here(media, "item_176.ico", "save_icon")
    root = wiz.Canvas(16, 16)
    root.box(2, 1, 12, 14, (250, 250, 250), wiz.DARK)
    root.fill(11, 1, 3, 3, wiz.LIGHT)
    for i in range(4):
        root.text(4, 5 + i * 2, 8, wiz.BLUE, 1)
    save_here(root, "root_1046.ico", "save_icon")
    category = wiz.Canvas(16, 16)
    category.box(1, 2, 7, 3, wiz.ORANGE, wiz.DARK)
    category.box(1, 4, 14, 10, wiz.ORANGE, wiz.DARK)
    save_here(category, "category_1047.ico", "save_icon")


# The record tree's own icons: the kinds the item list does not show, the
# grey record variants, and the root, group, filler and postal-code pictures.
# Icons 129, 134, 1015, 1022 and 1025 are the group tree's (one resource each).
RECORD_ICONS = (1053, 1051, 1054, 1052, 1055, 1050, 1048, 1049)
GREY = (128, 128, 128)
# 3 x 5 strokes of the marks the wizard does not draw.
OWN_MARKS = {"F": ["111", "100", "110", "100", "100"], "$": ["111", "110", "111", "011", "111"]}


def own_mark(c, x, y, letter, colour):
    for row, bits in enumerate(OWN_MARKS[letter]):
        for col, bit in enumerate(bits):
            if bit == "1":
                c.fill(x + col * 2, y + row * 2, 2, 2, colour)


def record_icons():
    for icon in RECORD_ICONS:
        colour, letter, textbox, record = wiz.ITEM_KINDS[icon]
        if record:
            colour = GREY
        c = wiz.Canvas(16, 16)
        if textbox:
            c.box(4, 0, 12, 12, wiz.LIGHT, colour)
        c.box(0, 3, 13, 13, (250, 250, 250), colour)
        wiz.mark(c, 5, 5, letter, colour)
        save_here(c, "record_%d.ico" % icon, "save_icon")
    boxes = wiz.Canvas(16, 16)
    for i in range(3):
        boxes.box(1 + i * 2, 1 + i * 4, 12, 5, wiz.PALEGREEN, wiz.GREEN)
    save_here(boxes, "record_174.ico", "save_icon")
    for icon, letter, colour in ((172, "F", GREY), (173, "$", wiz.ORANGE)):
        c = wiz.Canvas(16, 16)
        c.box(0, 3, 13, 13, (250, 250, 250), colour)
        own_mark(c, 5, 5, letter, colour)
        save_here(c, "record_%d.ico" % icon, "save_icon")
def group_icons():
    """The group tree's icons that the item list does not show."""
    for icon in (134, 1015, 1022, 1025):
        item_icon(icon)
    # The form (also any item without an icon of its own): a sheet.
    form = wiz.Canvas(16, 16)
    form.box(2, 1, 12, 14, (250, 250, 250), wiz.DARK)
    for i in range(5):
        form.text(4, 3 + i * 2, 8, wiz.DARK, 1)
    save_here(form, "form_129.ico", "save_icon")
    # Partitions: a band, blue for list partitions, green for the others,
    # grey where partitions are not shown apart.
    for icon, colour in ((170, wiz.GREEN), (171, wiz.BLUE), (248, wiz.GREY)):
        c = wiz.Canvas(16, 16)
        c.box(0, 4, 16, 8, wiz.LIGHT, colour)
        c.fill(2, 6, 12, 4, colour)
        save_here(c, "part_%d.ico" % icon, "save_icon")
    # Fixed literal, date, time and the spare icons: a sheet with a mark.
    for icon, colour, box in ((135, wiz.DARK, False), (1024, wiz.DARK, True), (177, wiz.ORANGE, False),
                              (178, wiz.BLUE, False), (1016, wiz.GREY, False), (1014, wiz.GREY, False)):
        c = wiz.Canvas(16, 16)
        if box:
            c.box(4, 0, 12, 12, wiz.LIGHT, colour)
        c.box(0, 3, 13, 13, (250, 250, 250), colour)
        if icon == 177:
            c.box(3, 6, 7, 7, wiz.PALEORANGE, colour)
        elif icon == 178:
            c.box(3, 6, 7, 7, wiz.PALE, colour)
            c.fill(6, 7, 1, 3, colour)
            c.fill(6, 9, 3, 1, colour)
        else:
            for i in range(3):
                c.text(3, 7 + i * 2, 7, colour, 1)
        save_here(c, "item_%d.ico" % icon, "save_icon")
    # Cross-reference classes: a folder with one, two or three bars.
    for icon, bars in ((270, 1), (269, 2), (271, 3)):
        c = wiz.Canvas(16, 16)
        c.box(1, 2, 7, 3, wiz.PALEGREEN, wiz.DARK)
        c.box(1, 4, 14, 10, wiz.PALEGREEN, wiz.DARK)
        for i in range(bars):
            c.fill(4 + i * 3, 7, 2, 5, wiz.GREEN)
        save_here(c, "class_%d.ico" % icon, "save_icon")


if __name__ == "__main__":
    tab_images()
    tree_icons()
    record_icons()
    group_icons()
