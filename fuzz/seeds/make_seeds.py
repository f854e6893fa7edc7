#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets whose inputs are binary records
or small configuration files: fuzz/corpus/<target>/<seed>.

Each seed is built byte for byte as the target's reader expects it (packed
little-endian records, the sizes of the record headers in
items/itemmodel/include and platform/src/windows/templates.h), so that the
seeds pass the readers' checks and reach the code behind them. Run it again
after a record layout changes:

    python3 fuzz/seeds/make_seeds.py

Only the corpora of the targets listed in TARGETS are rewritten; every other
corpus is left alone.
"""

import os
import shutil
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.normpath(os.path.join(HERE, "..", "corpus"))


def pack(fmt, *values):
    return struct.pack("<" + fmt, *values)


def sjis(text):
    return text.encode("cp932")


def fixed(data, size):
    """Pads a record to its fixed size; a record that is too long is a bug here."""
    assert len(data) <= size, (len(data), size)
    return data + b"\0" * (size - len(data))


# --- packed device-independent bitmaps --------------------------------------------

BI_RGB, BI_BITFIELDS = 0, 3


def dib_header(width, height, bits, compression=BI_RGB, colours=0, size=40):
    head = pack("IiiHHIIiiII", size, width, height, 1, bits, compression, 0, 2835, 2835, colours, 0)
    return fixed(head, size)


def dib_stride(width, bits):
    return (width * bits + 31) // 32 * 4


def packed_dib(width, height, bits, compression=BI_RGB, colours=0, size=40, masks=None, fill=0x5A):
    """Header, colour table (or masks) and rows of a bitmap, as a clipboard holds it."""
    head = dib_header(width, height, bits, compression, colours, size)
    table = b""
    if bits <= 8:
        for i in range(colours or (1 << bits)):
            table += pack("BBBB", (i * 37) & 0xFF, (i * 91) & 0xFF, (i * 53) & 0xFF, 0)
    if masks is not None:
        if size == 40:
            table += pack("III", *masks)
        else:  # the masks are fields of the longer header
            head = head[:40] + pack("III", *masks) + head[52:]
    rows = bytes((fill + i) & 0xFF for i in range(dib_stride(width, bits) * abs(height)))
    return head + table + rows


def bmp_file(dib, gap=0):
    """A ".bmp" file: the file header, 'gap' unused bytes, then the packed bitmap's bits."""
    head_size = struct.unpack_from("<I", dib)[0]
    bits_count = struct.unpack_from("<H", dib, 14)[0]
    colours = struct.unpack_from("<I", dib, 32)[0]
    compression = struct.unpack_from("<I", dib, 16)[0]
    info = head_size + (4 * (colours or (1 << bits_count)) if bits_count <= 8 else 0)
    if compression == BI_BITFIELDS and head_size == 40:
        info += 12
    offset = 14 + info + gap
    body = dib[:info] + b"\0" * gap + dib[info:]
    return pack("2sIHHI", b"BM", 14 + len(body), 0, 0, offset) + body


def seeds_dibitmap():
    return {
        "file_mono.bmp": bmp_file(packed_dib(12, 3, 1)),
        "file_pal8_gap.bmp": bmp_file(packed_dib(5, 2, 8, colours=6), gap=6),
        "dib_pal4": packed_dib(7, 3, 4),
        "dib_pal8_used": packed_dib(3, 3, 8, colours=4),
        "dib_rgb24_topdown": packed_dib(3, -2, 24),
        "dib_bitfields16": packed_dib(4, 2, 16, BI_BITFIELDS, masks=(0xF800, 0x07E0, 0x001F)),
        "dib_rgb16": packed_dib(3, 2, 16),
        "dib_v4_bitfields32": packed_dib(2, 2, 32, BI_BITFIELDS, size=108,
                                         masks=(0xFF0000, 0x00FF00, 0x0000FF)),
        "dib_v5_rgb32": packed_dib(2, 1, 32, size=124),
    }


# --- compiled dialog templates, menus and accelerator tables -----------------------

WS_CHILD, WS_VISIBLE, WS_TABSTOP = 0x40000000, 0x10000000, 0x00010000
WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_MODALFRAME = 0x80000000, 0x00C00000, 0x00080000, 0x80
MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR = 0x1, 0x8, 0x10, 0x800
FVIRTKEY, FSHIFT, FCONTROL, FALT = 0x01, 0x04, 0x08, 0x10


def text(value):
    data = sjis(value) if isinstance(value, str) else value
    return pack("H", len(data)) + data


def control(cid, cls, caption, x, y, cx, cy, style=0, items=(), image=0, help_id=0):
    out = pack("iII4h", cid, WS_CHILD | WS_VISIBLE | style, 0, x, y, cx, cy)
    out += text(cls) + text(caption) + pack("IIH", image, help_id, len(items))
    return out + b"".join(text(i) for i in items)


def dialog(controls, caption="Settings", face="", points=0, italic=0, cls="", menu=0, cx=180, cy=96):
    out = b"QDLG" + pack("HH", 1, 0)
    out += pack("II4h", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, cx, cy)
    out += pack("HHBB", points, 700 if points else 400, italic, 128)
    out += text(face) + text(caption) + text(cls) + pack("IIH", menu, 0, len(controls))
    return out + b"".join(controls)


def menu_list(rows):
    """rows: (kind, flags, id, text, children) with kind 0 item, 1 popup, 2 separator."""
    out = pack("H", len(rows))
    for kind, flags, mid, caption, children in rows:
        out += pack("BBII", kind, 0, flags, mid) + text(caption)
        if kind == 1:
            out += menu_list(children)
    return out


def menu(rows):
    return b"QMNU" + pack("HH", 1, 0) + menu_list(rows)


def accelerators(keys):
    out = b"QACC" + pack("HH", 1, len(keys))
    for flags, key, cmd in keys:
        out += pack("BBHHH", flags, 0, key, cmd, 0)
    return out


def seeds_wnd_templates():
    ok_cancel = [
        control(1, "BUTTON", "OK", 70, 76, 50, 14, WS_TABSTOP | 0x1),
        control(2, "BUTTON", "Cancel", 124, 76, 50, 14, WS_TABSTOP),
    ]
    form = [
        control(-1, "STATIC", "&Name:", 7, 9, 40, 8),
        control(1001, "EDIT", "", 50, 7, 120, 12, WS_TABSTOP | 0x80),
        control(1002, "COMBOBOX", "", 50, 24, 120, 60, WS_TABSTOP | 0x3, items=("A4", "B5", "Letter")),
        control(1003, "LISTBOX", "", 7, 40, 60, 30, WS_TABSTOP, items=(sjis("帳票"), "Slip")),
        control(1004, "BUTTON", "&Preview", 70, 40, 60, 12, WS_TABSTOP | 0x3),
        control(1005, "STATIC", "", 140, 40, 20, 20, 0x0E, image=201),
    ] + ok_cancel
    # The menu of the editor: popups with commands, separators and a nested popup.
    file_menu = [
        (0, 0, 0xE100, "&New\tCtrl+N", []),
        (0, 0, 0xE101, "&Open...\tCtrl+O", []),
        (2, MF_SEPARATOR, 0, "", []),
        (1, MF_POPUP, 0, "Recent", [(0, MF_GRAYED, 0xE110, "(none)", [])]),
        (2, MF_SEPARATOR, 0, "", []),
        (0, 0, 0xE141, "E&xit", []),
    ]
    view_menu = [(0, MF_CHECKED, 0xE800, "&Toolbar", []), (0, 0, 0xE801, sjis("表示(&G)"), [])]
    return {
        "dialog_ok_cancel": bytes([0]) + dialog(ok_cancel),
        "dialog_form": bytes([3]) + dialog(form, caption=sjis("印刷設定"), face="Gothic", points=9, menu=100),
        "dialog_class_italic": bytes([0]) + dialog([], caption="", face="Mincho", points=12, italic=1,
                                                    cls="QivPanel", cx=0, cy=0),
        "menu_editor": bytes([1]) + menu([(1, MF_POPUP, 0, "&File", file_menu), (1, MF_POPUP, 0, "&View", view_menu),
                                          (0, 0, 0xE140, "&About", [])]),
        "menu_empty": bytes([4]) + menu([]),
        "accel_editor": bytes([2]) + accelerators([
            (FVIRTKEY | FCONTROL, ord("N"), 0xE100),
            (FVIRTKEY | FCONTROL, ord("O"), 0xE101),
            (FVIRTKEY | FCONTROL | FSHIFT, ord("S"), 0xE103),
            (FVIRTKEY | FALT, 0x73, 0xE141),
            (0, ord("?"), 0xE140),
        ]),
        "accel_empty": bytes([5]) + accelerators([]),
    }


# --- form item records -----------------------------------------------------------------

MEDITMCB_SIZE = 312


def med_basic(y=480, x=720, width=1440, length=10, recptr=0, field=1, flags=0):
    """tagmedBasic (16 bytes)."""
    return pack("8H", 0, flags, y, x, width, length, recptr, field)


def letinf(kind, size=24, flags=0x23, color=0, edatr=0, edchar=0, under0=0, attr=0x108C, style=0,
           xscal=100, align=0, flags19=0, pitch=100, font=105, tail=b""):
    """medoutLetinf (24 bytes) and its 32- and 36-byte forms (the tail)."""
    head = pack("BBBBHBBHBBHBBBBBBHH", size, 0, kind, flags, 0, color, 0, edatr, edchar, under0, attr, style,
                0, xscal, 0, align, flags19, pitch, font)
    assert len(head) == 24
    return fixed(head + tail, size)


def mixlet(kind, top=0, **kw):
    tail = pack("HBBBBHHH", kw.get("attr", 0x108C), kw.get("style", 0), 0, kw.get("xscal", 100), 0, top,
                kw.get("pitch", 100), kw.get("font", 105))
    return letinf(kind, size=36, tail=tail, **kw)


def letinf_sign(kind, sign_type=255, sign=b"-", **kw):
    tail = pack("BBBB4s", sign_type, 0x80 | 3, len(sign), 0, fixed(sign, 4))
    return letinf(kind, size=32, tail=tail, **kw)


def ed_in_attr(kind=1, show=0, entry_flags=0, check_flags=0, min_number=0, tab=1, select=0):
    """tagEdInAttr (32 bytes)."""
    rec = pack("B3sBB2sBBB5sHH", 32, b"", kind, show, b"", entry_flags, check_flags, min_number, b"", tab, select)
    return fixed(rec, 32)


def rec_table(rectype=1, level=1, length=10, ctl=0, repcnt=0, repdir=0, extype=0, repw=0, reph=0, replim=0,
              brk=0x2020):
    """medRecTbl (24 bytes)."""
    return pack("BBHBBHBBHHH6sH", 24, level, length, rectype, ctl, repcnt, repdir, extype, repw, reph, replim,
                b"", brk)


def text_record(value):
    """tagEdTextRec: the size (text rounded up to four with a byte to spare), two bytes, the text."""
    data = sjis(value)
    size = 4 + (len(data) // 4 + 1) * 4
    return fixed(pack("HH", size, 0) + data, size)


def chip_help(head, value):
    """tagChipHelpS: six head bytes, two bytes, the padded length n (10 + n a multiple of 4), the text."""
    data = sjis(value)
    n = len(data) + 1
    while (10 + n) % 4:
        n += 1
    return fixed(head, 6) + pack("HH", 0, n) + fixed(data, n)


def clipboard_item(name, kind, typ, x=720, y=480, length=10, width=1440, height=240, next_at=0, **fields):
    """tagMEDITMCBDATA (312 bytes) of one copied item; 'fields' sets named bytes by offset."""
    rec = bytearray(MEDITMCB_SIZE)
    struct.pack_into("<HHIHHHHHHBBB", rec, 0, MEDITMCB_SIZE, 0, next_at, x, y, length, 0, height, width, typ,
                     fields.get("ocrb", 0), fields.get("color", 0))
    struct.pack_into("<HHHBBBB", rec, 26, fields.get("fmtkind", 0), fields.get("attr", 0), fields.get("edatr", 0),
                     fields.get("extsepa", 0), fields.get("edchar", 0), fields.get("under0", 0), 0)
    struct.pack_into("<HHH", rec, 36, 100, fields.get("font", 105), 50)
    struct.pack_into("<f", rec, 44, fields.get("pitch", 0.0))
    struct.pack_into("<BBBBBBBB", rec, 50, 0, fields.get("align", 0), fields.get("style", 0), 100, 100,
                     fields.get("compress", 100), fields.get("bc", 0), fields.get("bcdir", 0))
    struct.pack_into("<BBBBHHHHB", rec, 80, fields.get("rectype", 1), fields.get("extype", 0), 0,
                     fields.get("repdir", 0), fields.get("repcnt", 0), fields.get("replim", 0),
                     fields.get("repw", 0), fields.get("reph", 0), 1 if fields.get("repcnt", 0) else 0)
    struct.pack_into("<4sBBBB", rec, 104, fields.get("sign", b""), fields.get("signtype", 0), 0, 0,
                     fields.get("textbox", 0))
    struct.pack_into("<I64si", rec, 124, fields.get("uid", 1), sjis(name), kind)
    struct.pack_into("<BBBBBBBB12s", rec, 196, 1, 1, 0, 0, fields.get("link", 0), fields.get("cmd", 0), 0, 0,
                     fields.get("literal", b""))
    struct.pack_into("<BBBBI", rec, 216, fields.get("input", 0), fields.get("readonly", 0),
                     fields.get("password", 0), 0, fields.get("select", 0))
    struct.pack_into("<BBBBIBB", rec, 224, fields.get("maxchk", 0), 0, fields.get("minchk", 0), 0,
                     fields.get("minnum", 0), fields.get("initsel", 0), 0)
    struct.pack_into("<BBBB", rec, 300, fields.get("qrdiv", 0), fields.get("qrerr", 0), 0, 0)
    return bytes(rec)


def clipboard_block(records):
    """Clipboard records laid out one after the other, each pointing at the next."""
    out = b""
    for i, rec in enumerate(records):
        nxt = MEDITMCB_SIZE * (i + 1) if i + 1 < len(records) else 0
        out += rec[:4] + pack("I", nxt) + rec[8:]
    return out


def seeds_items_records():
    ank = clipboard_item("CUSTNAME", 2, 0x22, length=20, ocrb=1)
    num = clipboard_item("AMOUNT", 3, 0x21, x=2880, length=9, edatr=0x0101, under0=2, sign=b"-", signtype=255)
    rect = clipboard_item("FRAME01", 9, 0x10, width=4320, height=960, style=0x02)
    button = clipboard_item("SEND", 20, 0x44, cmd=2, literal=b"BTN01", input=1, readonly=1, minchk=1, minnum=3)
    return {
        "block_three": clipboard_block([ank, num, rect]),
        "block_one_button": clipboard_block([button]),
        "text_record": text_record("Please enter the amount"),
        "text_record_sjis": text_record("お届け先の住所"),
        "chip_help": chip_help(b"HLP001", "Customer name"),
        "rec_table_repeat": rec_table(rectype=1, repcnt=5, repdir=1, repw=0, reph=480, replim=5),
        "rec_table_break": rec_table(rectype=16, extype=0x10, brk=24) + rec_table(rectype=32, level=2),
        "entry_attr_list": ed_in_attr(kind=2, entry_flags=0x40, check_flags=0xC0, min_number=1, tab=3, select=2),
        "entry_attr_password": ed_in_attr(kind=1, show=0x40, entry_flags=0x82),
    }


def seeds_items_text():
    return {
        "ank": med_basic(length=8) + letinf(0x22) + b"ABCD1234",
        "ank_ocrb_scaled": med_basic(flags=0x8000) + letinf(0x22, flags=0x2B, attr=0x108C | 0x20, xscal=150),
        "jpn_print_group": med_basic(length=4) + letinf(0x23, flags=0x23 | 0x80, style=0x42) + sjis("帳票"),
        "num_sign": med_basic(length=9) + letinf_sign(0x21, edatr=0x0101, edchar=0x2C, under0=2) + b"-1234567",
        "num_date": med_basic(length=8) + letinf(0x21, edatr=0x0201, flags19=0x40),
        "mix_long": med_basic(length=12) + mixlet(0x24, style=0x01) + sjis("ＡＢＣ商事"),
        "literal_top": med_basic() + mixlet(0x44, top=0x8000, align=0x10) + sjis("合計金額"),
        # Long enough for the clipboard record read from the start of the input.
        "literal_with_record": med_basic() + mixlet(0x44, align=0x20) + sjis("ご請求書 " * 30),
        # The hyperlink reader takes the same bytes as the text output record:
        # a size of 24 read as both, with an address in the record's body.
        "url_in_letinf": med_basic() + pack("HH", 24, 0) + b"http://host/a?b=1" + b"\0" * 3 + b"tail",
    }


def seeds_items_kinds():
    def area(kind, size=12, height=960, width=2880, inf=0, direction=0, addon=0, qr=b""):
        return fixed(pack("BBHHBBHH", size, kind, height, width, inf, direction, addon, 0) + qr, size)

    tail_entry = ed_in_attr(kind=1, entry_flags=0x40, check_flags=0x80, tab=2)
    cb = clipboard_item("ENTRY01", 24, 0x24, input=1, maxchk=1, initsel=1)

    def full(head, value):
        """Records read one after another by the button, choice and entry kinds."""
        return med_basic(length=len(value)) + fixed(head, 36) + tail_entry + cb + value

    return {
        "bar_qr": med_basic() + area(216, size=16, qr=pack("BBBB", 15, 2, 1, 0)),
        "bar_addon": med_basic() + area(101, inf=0x80 | 0x02, addon=48),
        "bar_fim": med_basic() + area(213, inf=0x01),
        "media_id": med_basic() + pack("BBBBHHHHHHHH", 20, 0, 0x20, 0, 480, 720, 240, 1440, 0, 10, 0, 3),
        "special_zip": med_basic() + pack("BBHH", 6, 0x41, 120, 0) + b"\0" * 18,
        "record_table": med_basic() + rec_table(rectype=1, repcnt=3, repdir=2, reph=480, replim=3),
        "entry_text": full(mixlet(0x24), b"Initial"),
        "entry_number": full(mixlet(0x21), b"12345678"),
        "button_literal": full(mixlet(0x44), sjis("送信")),
        "bar_entry": full(area(216, size=16, qr=pack("BBBB", 25, 1, 0, 0)), b"0123456789"),
    }


# --- overlay clipboard blocks ----------------------------------------------------------

OVD_RECORD = 140


def ovd_record(cel, kind, x0, y0, x1, y1, color=0, **f):
    rec = bytearray(OVD_RECORD)
    struct.pack_into("<BBB", rec, 8, cel, kind, color)
    struct.pack_into("<HHHH", rec, 12, x0, y0, x1, y1)
    if cel == 2:
        struct.pack_into("<HHHBBHhhBBH", rec, 20, f["num"], f["bytes"], f.get("style", 0), f.get("dir", 0),
                         f.get("orient", 0), f.get("size", 105), f.get("space", 0), f.get("scale", 100),
                         f.get("align", 0), 0, f.get("align_width", 0))
        struct.pack_into("<HHH", rec, 42, f.get("frame_cx", 0), f.get("frame_cy", 0), 0)
        struct.pack_into("<f", rec, 52, f.get("extra", 0.0))
        struct.pack_into("<BBBBHHHHHH", rec, 116, f.get("box", 0), f.get("vertical", 0), f.get("arrange", 0), 0,
                         f.get("line_space", 0), 20, 20, 20, 20, 0)
    if cel == 1:
        struct.pack_into("<BBHHH", rec, 60, f.get("line", 1), f.get("cap", 0), f.get("width", 10),
                         f.get("wave", 0), len(f.get("dashes", ())))
        struct.pack_into("<6H", rec, 68, *fixed_list(f.get("dashes", ()), 6))
        struct.pack_into("<BbBBHHHH", rec, 80, f.get("open", 0), f.get("shade", 0), f.get("shade_color", 0),
                         f.get("frame", 1), *f.get("round", (0, 0, 0, 0)))
    if cel == 3:
        struct.pack_into("<BBxxHxxHH", rec, 92, f.get("img_type", 1), f.get("img_attr", 0), f.get("img_dsp", 1),
                         f.get("px", 0), f.get("py", 0))
    struct.pack_into("<i", rec, 136, f.get("id", 1))
    return rec


def fixed_list(values, n):
    return list(values) + [0] * (n - len(values))


def ovd_block(objects):
    """objects: (record, data) pairs; the data of each record follows all records."""
    records = b""
    data = b""
    base = OVD_RECORD * len(objects)
    for i, (rec, payload) in enumerate(objects):
        rec = bytearray(rec)
        struct.pack_into("<I", rec, 0, OVD_RECORD * (i + 1) if i + 1 < len(objects) else 0)
        if rec[8] == 2:
            struct.pack_into("<I", rec, 104, base + len(data))
        if rec[8] == 3 and payload:
            struct.pack_into("<II", rec, 108, base + len(data), len(payload))
        data += payload
        records += bytes(rec)
    return records + data


def seeds_items_ovd():
    line = ovd_record(1, 0, 100, 100, 2000, 100, color=1, line=6, cap=2, width=14, dashes=(40, 20, 10, 20), id=1)
    wave = ovd_record(1, 0, 100, 300, 2000, 300, line=12, wave=30, id=2)
    rect = ovd_record(1, 16, 200, 200, 3000, 1500, color=2, shade=-3, shade_color=4, round=(60, 60, 0, 0),
                      open=0x01, id=3)
    ellipse = ovd_record(1, 80, 400, 400, 1200, 900, shade=5, frame=0, id=4)
    label = sjis("御見積書")
    text = ovd_record(2, 0x23, 500, 500, 0, 0, color=3, num=4, bytes=len(label), style=0x02, size=180,
                      scale=120, align=0x10, align_width=1800, id=5)
    box_text = sjis("Line one\r\nLine two")
    box = ovd_record(2, 0x24, 600, 700, 2600, 1400, num=len(box_text), bytes=len(box_text), box=1, arrange=1,
                     line_space=30, frame_cx=2000, frame_cy=700, extra=1.5, orient=2, id=6)
    vertical = ovd_record(2, 0x23, 3000, 200, 0, 0, num=2, bytes=4, box=1, vertical=1, dir=1, id=7)
    bitmap = packed_dib(8, 4, 1)
    image = ovd_record(3, 0, 100, 2000, 900, 2400, color=0, px=8, py=4, id=8)
    image24 = ovd_record(3, 0, 1000, 2000, 1200, 2200, px=2, py=2, img_type=2, id=9)
    empty_image = ovd_record(3, 0, 0, 0, 100, 100, id=10)
    return {
        "line_dashed": ovd_block([(line, b"")]),
        "figures": ovd_block([(wave, b""), (rect, b""), (ellipse, b"")]),
        "text": ovd_block([(text, label)]),
        "text_box": ovd_block([(box, box_text), (vertical, sjis("縦書"))]),
        "image_mono": ovd_block([(image, bitmap)]),
        "image_rgb_and_empty": ovd_block([(image24, packed_dib(2, 2, 24)), (empty_image, b"")]),
        "mixed": ovd_block([(line, b""), (text, label), (rect, b""), (image, bitmap)]),
    }


# --- the initial-value store's texts -----------------------------------------------------

def seeds_items_regdata():
    return {
        "point": b"120,-45",
        "point_signs_blanks": b" +7, \t-2147483647",
        "point_overflow": b"2147483648,-2147483649",
        "y_only": b"42",
        "bytes_lower": b"00ff10a5c3",
        "bytes_upper_odd": b"DEADBEEF0",
        "bytes_long": bytes(b"0123456789abcdef" * 12),
        "junk_digits": b"zz,1g",
    }


# --- the drawing layer's settings file (printer list and font substitutes) --------------

def seeds_gdi_settings():
    return {
        "printers_office": (
            b"# printers for the test runs\n"
            b"[Office Laser]\n"
            b"resolution = 300\n"
            b"color = no\n"
            b"papers = A4, A3, Slip=2100x1400\n"
            b"bins = Upper=1, Lower=2, Manual=4\n"
            b"margins = 50, 40, 50, 40\n"
            b"output = /tmp/qiv-fuzz-laser.pdf\n"),
        "printers_two_default": (
            b"; two printers, the second the default\r\n"
            b"[Slip Printer]\r\n"
            b"driver = qiv-file\r\n"
            b"port = LPT1:\r\n"
            b"duplex = yes\r\n"
            b"papers = Postcard, B5, Letter, Legal, A5, A6, B4\r\n"
            b"[Colour]\r\n"
            b"default = yes\r\n"
            b"resolution = 2400\r\n"
            b"bins = Automatic=7, Tray=32767\r\n"
            b"output = /tmp\r\n"),
        "printers_bad_values": (
            b"[Odd]\n"
            b"resolution = 71\n"
            b"color = maybe\n"
            b"papers = Tiny=99x99, Huge=20001x100, A4\n"
            b"bins = Zero=0, Big=32768\n"
            b"margins = 501, -1, 0\n"
            b"unknown = 1\n"
            b"orphan line\n"
            b"[]\n"
            b"[" + b"p" * 201 + b"]\n"),
        "fontsubst": (
            "# faces of the forms\n"
            "Tessa = \"Family That Is Missing\", serif\n"
            "@OCR-B = monospace\n"
            "明朝 = sans-serif\n"
            "Mincho = \"IPAMincho\", serif\n"
            "no equals sign here\n"
            "Tessa = monospace\n").encode("utf-8"),
        "printers_and_fonts": (
            "[ラベル]\n"
            "papers = Label=1000x500\n"
            "Gothic = sans-serif\n"
            "ｏｃｒ－ｂ = \"OCR B\", monospace\n").encode("utf-8"),
    }


# --- profile (INI) files -------------------------------------------------------------------

def seeds_profile_file():
    return {
        "simple_crlf.ini": b"[General]\r\nName=Form 1\r\nCount=12\r\n\r\n[Paths]\r\nData=/var/qiv\r\n",
        "simple_lf.ini": b"; settings\n[Window]\nLeft = 10 \nTop=\t20\nState='max'\nTitle=\"A \"quoted\" one\"\n",
        "duplicates.ini": b"[A]\nk=1\nk=2\n[a]\nK=3\nother=x\n[B]\n=empty key\nnoequals\n",
        "sjis_sections.ini": b"[" + sjis("帳票ゾ") + b"]\r\n" + sjis("項目") + b"=" + sjis("値") + b"\r\n"
                              b"[Last]\r\nx=1",
        "probe_section.ini": b"[QivFuzz]\nprobe=0\nkeep=yes\n[qivfuzz]\nprobe=again\n",
        "before_first_section.ini": b"loose=1\n  ;comment\n [ Spaced ] \n key with blanks = value with blanks \n"
                                    b"\r[Stray]\r\nv=\"'\"\n",
    }


# --- registry files -------------------------------------------------------------------------

def seeds_registry_file():
    layout = (
        'QIVREG 1\n'
        '"RootValue"=sz:"a value of the root key itself"\n'
        '[Software\\Tarvex\\QIV2000]\n'
        '"InstallPath"=sz:"/opt/qiv/"\n'
        '[Software\\Tarvex\\QIV2000\\qivdesign]\n'
        '"InterFaceMode"=dword:00000001\n'
        '[Software\\Tarvex\\QIV2000\\qivdesign\\V6.0\\Options\\General]\n'
        '"Font"=sz:"日本語 ｶﾅ"\n'
        '"FieldColor"=dword:7fffffff\n'
        '"Placement"=binary:2c 00 00 00 00 00 00 00\n'
        '"Folders"=multi:"C:\\data","D:\\more data"\n'
        '"Temp"=expand:"%25TEMP%25\\qiv"\n'
        '"Big"=hex(11):00 10 00 00 00 00 00 00\n'
        '[Software\\Tarvex\\QIV2000\\Empty Key]\n')
    damaged = (
        'QIVREG 1\r\n'
        '[Software\\Good]\r\n'
        '"Kept"=dword:0000002a\r\n'
        '"BadHex"=binary:0g\r\n'
        '"NoQuote=sz:"x"\r\n'
        'garbage \xff\xfe\x01\r\n'
        '"Unknown"=float:1.5\r\n'
        '  # a comment\r\n'
        '"AlsoKept" = sz:"yes"\r\n'
        '[Software\\Bad%G1]\r\n'
        '"Orphan"=sz:"must not land in Good"\r\n'
        '[Software\\Good]\r\n'
        '"Last"=sz:"no newline at the end"')
    odd_shapes = (
        '\ufeffQIVREG 1\r\n'
        '[]\r\n'
        '""=sz:"default value"\r\n'
        '[Software\\Names [with] brackets]\r\n'
        '"%22quoted%22"=sz:"100%25"\r\n'
        '"EmptyList"=multi:\r\n'
        '"NoBytes"=binary:\r\n'
        '"Short"=dword:0x1F\r\n'
        '"Caps"=dword:ABCDEF\r\n'
        '"NulInside"=hex(1):61 00 62 00\r\n'
        '"Odd"=hex(0):\r\n'
        '"Lead"=sz:"%81"\r\n'
        '; the key again\r\n'
        '[software\\names [with] brackets]\r\n'
        '"Again"=sz:"same key"\r\n')
    return {
        "layout.reg": layout.encode("utf-8"),
        "damaged.reg": damaged.encode("latin-1"),
        "odd_shapes.reg": odd_shapes.encode("utf-8"),
        "no_format_line.reg": b'[Software\\A\\B\\C]\n"v"=dword:1\n[Software\\A]\n"w"=sz:""\n',
        "root_only.reg": b'QIVREG 1\n"fuzz"=dword:00000000\n"x"=sz:"y"\n',
    }


# --- picture files of the image loader and pictures for the recognition -------------


def png_file(width, height, rows, bit_depth=1, colour_type=0, dpm=None):
    """A PNG of grey (colour type 0) or RGB (2) rows, each row's bytes as given."""
    import zlib

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + \
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head)
    if dpm:
        out += chunk(b"pHYs", struct.pack(">IIB", dpm, dpm, 1))
    return out + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def seeds_hibitmap():
    mono = packed_dib(16, 4, 1, colours=2, fill=0x0F)
    return {
        "mono.bmp": bmp_file(mono),
        "colour24.bmp": bmp_file(packed_dib(3, 2, 24)),
        "mono_300dpi.png": png_file(10, 3, [b"\x7f\xc0", b"\x7f\xc0", b"\x00\x00"], dpm=11811),
        "rgb.png": png_file(2, 2, [b"\xff\x00\x00\x00\xff\x00", b"\x00\x00\xff\xff\xff\xff"],
                            bit_depth=8, colour_type=2),
        "cut.png": png_file(10, 3, [b"\x7f\xc0"] * 3)[:45],
    }


def ocr_picture(width, height, res, x, y, rows):
    """The fuzz input of the preparation: sizes, resolution, origin, then the rows."""
    return bytes([width - 1, height - 1]) + pack("Hhh", res, x, y) + b"".join(rows)


def seeds_ocr_picture():
    # 64 x 24 pixels, rows of 8 bytes, 0 bits black: a rule across row 4, a
    # frame of rows 10 and 20 between columns 8 and 55.
    w, h, bpr = 64, 24, 8
    paper = b"\xff" * bpr
    rows = [paper] * h
    rows[4] = b"\x00" * bpr
    frame_side = bytearray(paper)
    frame_side[1] &= 0x7F
    frame_side[6] &= 0xFE
    for r in range(10, 21):
        rows[r] = bytes(frame_side)
    rows[10] = rows[20] = b"\xff" + b"\x00" * 6 + b"\xff"
    return {
        "origin0.bin": ocr_picture(w, h, 40, 0, 0, rows),
        "right_below.bin": ocr_picture(w, h, 40, -360, -144, rows),
        "cut.bin": ocr_picture(w, h, 40, 100, 36, rows),
        "noise.bin": ocr_picture(16, 8, 0, -7, 3, [bytes([(i * 37) & 0xFF, (i * 91) & 0xFF]) for i in range(8)]),
    }


TARGETS = {
    "fuzz_dibitmap": seeds_dibitmap,
    "fuzz_wnd_templates": seeds_wnd_templates,
    "fuzz_items_records": seeds_items_records,
    "fuzz_items_text": seeds_items_text,
    "fuzz_items_kinds": seeds_items_kinds,
    "fuzz_items_ovd": seeds_items_ovd,
    "fuzz_items_regdata": seeds_items_regdata,
    "fuzz_gdi_settings": seeds_gdi_settings,
    "fuzz_profile_file": seeds_profile_file,
    "fuzz_registry_file": seeds_registry_file,
    "fuzz_hibitmap": seeds_hibitmap,
    "fuzz_ocr_picture": seeds_ocr_picture,
}


def main(args):
    wanted = args or list(TARGETS)
    for target in wanted:
        seeds = TARGETS[target]()
        folder = os.path.join(CORPUS, target)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for name, data in sorted(seeds.items()):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        print(f"{target}: {len(seeds)} seeds")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
