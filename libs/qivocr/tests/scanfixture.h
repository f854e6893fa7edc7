// A scanned form made on the spot: ruled lines, a grid table, a frame with
// rounded corners and a few printed words, drawn at a resolution and turned
// into the one-bit picture the library reads (a set bit is ink).
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <string>
#include <vector>

#include "qivocr.h"

namespace scan {

struct Picture {
    int width = 0, height = 0, bytesPerRow = 0, resolution = 0;
    std::vector<uint8_t> bits;
    tagOCRIMAGE Record() const {
        tagOCRIMAGE r{};
        r.width = static_cast<uint16_t>(width);
        r.height = r.rows = static_cast<uint16_t>(height);
        r.bytesPerRow = static_cast<uint16_t>(bytesPerRow);
        r.resolution = static_cast<uint16_t>(resolution);
        r.bits = bits.data();
        return r;
    }
};

inline Picture FromImage(const QImage& grey, int resolution) {
    Picture p;
    p.width = grey.width(), p.height = grey.height(), p.resolution = resolution;
    p.bytesPerRow = ((p.width + 15) / 16) * 2;
    p.bits.assign(static_cast<size_t>(p.bytesPerRow) * static_cast<size_t>(p.height), 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (qGray(grey.pixel(x, y)) < 128)
                p.bits[static_cast<size_t>(y) * static_cast<size_t>(p.bytesPerRow) +
                       static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return p;
}

// The return codes of one whole conversion, step by step; a step not taken
// keeps QIVOCR_OK.
struct Codes {
    int init = QIVOCR_OK, table = QIVOCR_OK, result = QIVOCR_OK, text = QIVOCR_OK, write = QIVOCR_OK;
};

// Converts 'pic' as the underlay conversion does, in the library's order of
// calls: lines, boxes and tables into blocks sized by the counts, the text
// when 'text' is set, and the overlay written to 'path' with the shade and
// corner radius given (through SEL_cvt_qov5ex with the text, SEL_cvt_qov5
// without). Every step runs whatever the one before returned, so that a
// caller sees all the codes; the file is left for the caller to read or
// remove, and qivocr::LastWrittenObjects holds what was written.
inline Codes Convert(const Picture& pic, const std::string& path, bool text, unsigned short shade = 0,
                     unsigned short radius = 1) {
    Codes codes;
    tagOCRIMAGE image = pic.Record();
    tagOCRCOUNT count{};
    codes.init = SEL_ocr_init();
    codes.table = SEL_ocr_table(image, &count);
    std::vector<unsigned char> lines(size_t{count.lines} * QIVOCR_LINE_SIZE),
        boxes(size_t{count.boxes} * QIVOCR_BOX_SIZE), tables(size_t{count.tables} * QIVOCR_TABLE_SIZE);
    tagOCRRESULT result{};
    result.lines = {lines.data(), count.lines, 0};
    result.boxes = {boxes.data(), count.boxes, 0};
    result.tables = {tables.data(), count.tables, 0};
    codes.result = SEL_ocr_result(&result);
    if (text) {
        QIVOCRTEXT texts = nullptr;
        codes.text = SEL_ocr_textrst(image, &texts, 0);
        codes.write = SEL_cvt_qov5ex(&image, &count, &result, path.c_str(), shade, radius, texts, 0);
        SEL_ocr_textend(texts);
    } else {
        codes.write = SEL_cvt_qov5(&image, &count, &result, path.c_str(), shade, radius);
    }
    SEL_ocr_end();
    return codes;
}

// Inches to pixels at the resolution.
inline int Px(double inches, int resolution) { return static_cast<int>(inches * resolution + 0.5); }

// The form, 4 x 3 inches: a lone horizontal rule at 0.5 inch from 0.5 to
// 3.5 inches; a frame from (0.5, 0.8) to (3.5, 1.6) with corners rounded by
// 0.1 inch; a table of 3 x 2 cells from (0.5, 1.9) to (3.5, 2.7); the words
// "INVOICE" and "請求書" above the rule when 'words' is set.
inline QImage DrawForm(int resolution, bool words) {
    QImage img(Px(4, resolution), Px(3, resolution), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int t = std::max(1, resolution / 100);  // about 0.7 point
    QPen pen(Qt::black, t);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    auto px = [&](double in) { return Px(in, resolution); };
    p.drawLine(px(0.5), px(0.5), px(3.5), px(0.5));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(px(0.5), px(0.8), px(3.0), px(0.8)), px(0.1), px(0.1));
    p.drawPath(frame);
    for (double y : {1.9, 2.3, 2.7}) p.drawLine(px(0.5), px(y), px(3.5), px(y));
    for (double x : {0.5, 1.5, 2.5, 3.5}) p.drawLine(px(x), px(1.9), px(x), px(2.7));
    if (words) {
        QFont latin(QStringLiteral("IPAGothic"));
        latin.setPixelSize(px(0.2));
        p.setFont(latin);
        p.drawText(QPoint(px(0.6), px(0.42)), QStringLiteral("INVOICE"));
        p.drawText(QPoint(px(2.2), px(0.42)), QString::fromUtf8("請求書"));
    }
    p.end();
    return img;
}

}  // namespace scan
