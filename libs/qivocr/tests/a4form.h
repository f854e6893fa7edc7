// An A4 invoice as a scanner gives it, drawn on the spot: a heavy frame, a
// rule, a table of 3 x 4 cells and its words, turned by a small angle about
// the page's centre (as paper lies crooked on the glass) and sprinkled with
// specks of dust, then made the one-bit picture the library reads.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "scanfixture.h"

namespace a4 {

constexpr double kWidth = 8.27, kHeight = 11.69;  // inches

// A ruled line as drawn, in inches of the straight page, and its thickness
// in pixels at 300 dots per inch.
struct Rule {
    double x0, y0, x1, y1;
    int thickness300;
    bool Vertical() const { return x0 == x1; }
    double Length() const { return Vertical() ? y1 - y0 : x1 - x0; }
};

struct Word {
    double x, baseline;  // inches
    const char* text;    // UTF-8
    int points;
};

// The frame and the table's outline, inches.
struct Outline {
    double x0, y0, x1, y1;
};
constexpr Outline kFrame{0.5, 0.5, 7.77, 11.19};
constexpr Outline kTable{1.0, 4.0, 7.2, 6.0};
constexpr double kColumns[] = {1.0, 3.6, 5.4, 7.2};
constexpr double kRows[] = {4.0, 4.5, 5.0, 5.5, 6.0};

inline std::vector<Rule> Rules() {
    std::vector<Rule> rules = {
        {kFrame.x0, kFrame.y0, kFrame.x1, kFrame.y0, 6},
        {kFrame.x0, kFrame.y1, kFrame.x1, kFrame.y1, 6},
        {kFrame.x0, kFrame.y0, kFrame.x0, kFrame.y1, 6},
        {kFrame.x1, kFrame.y0, kFrame.x1, kFrame.y1, 6},
        {1.0, 2.5, 7.2, 2.5, 4},  // the rule under the heading
    };
    for (double y : kRows) rules.push_back({kTable.x0, y, kTable.x1, y, 4});
    for (double x : kColumns) rules.push_back({x, kTable.y0, x, kTable.y1, 4});
    return rules;
}

inline std::vector<Word> Words() {
    return {{3.3, 1.5, "請求書", 24}, {5.2, 1.95, "Invoice No.", 10}, {5.2, 2.25, "Date", 10},
            {1.0, 3.1, "顧客名", 12}, {1.0, 3.6, "住所", 12},         {1.2, 4.35, "品名", 11},
            {3.8, 4.35, "数量", 11},  {5.6, 4.35, "金額", 11},        {4.2, 6.7, "合計金額", 12}};
}

inline double TotalRuledLength() {
    double total = 0;
    for (const Rule& r : Rules()) total += r.Length();
    return total;
}

// Specks close beside two words, where they join the words' ink regions.
struct Speck {
    double x, y;  // inches
};
constexpr Speck kBesideWords[] = {{3.45, 1.18}, {4.36, 1.4}, {1.56, 3.05}};

// A page of ink below half grey, row by row (quicker than by pixel).
inline scan::Picture OneBit(const QImage& page, int resolution) {
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    scan::Picture p;
    p.width = grey.width(), p.height = grey.height(), p.resolution = resolution;
    p.bytesPerRow = ((p.width + 15) / 16) * 2;
    p.bits.assign(static_cast<size_t>(p.bytesPerRow) * static_cast<size_t>(p.height), 0);
    for (int y = 0; y < p.height; ++y) {
        const uchar* row = grey.constScanLine(y);
        uint8_t* out = p.bits.data() + static_cast<size_t>(y) * static_cast<size_t>(p.bytesPerRow);
        for (int x = 0; x < p.width; ++x)
            if (row[x] < 128) out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    return p;
}

// The page at a resolution, turned by 'degrees' (clockwise), with specks on
// 0.05 % of its pixels when 'speckled': single pixels, some 2 x 2.
inline scan::Picture Scan(int resolution, double degrees, bool speckled) {
    auto px = [&](double in) { return in * resolution; };
    QImage img(static_cast<int>(px(kWidth) + 0.5), static_cast<int>(px(kHeight) + 0.5), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(img.width() / 2.0, img.height() / 2.0);
    p.rotate(degrees);
    p.translate(-img.width() / 2.0, -img.height() / 2.0);
    for (const Rule& r : Rules()) {
        QPen pen(Qt::black, std::max(1.0, std::round(r.thickness300 * resolution / 300.0)));
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(px(r.x0), px(r.y0)), QPointF(px(r.x1), px(r.y1)));
    }
    p.setPen(Qt::black);
    for (const Word& w : Words()) {
        QFont f(QStringLiteral("IPAGothic"));
        f.setPixelSize(w.points * resolution / 72);
        p.setFont(f);
        p.drawText(QPointF(px(w.x), px(w.baseline)), QString::fromUtf8(w.text));
    }
    p.end();
    if (speckled) {
        const int side = std::max(1, resolution / 150);
        for (const Speck& s : kBesideWords)
            for (int dy = 0; dy < side; ++dy)
                for (int dx = 0; dx < side; ++dx)
                    img.setPixel(static_cast<int>(px(s.x)) + dx, static_cast<int>(px(s.y)) + dy,
                                 qRgb(0, 0, 0));
        std::mt19937 random(79);
        const long specks = static_cast<long>(img.width()) * img.height() / 2000;
        std::uniform_int_distribution<int> x(0, img.width() - 2), y(0, img.height() - 2);
        long inked = 0;
        for (long i = 0; inked < specks; ++i) {
            const int sx = x(random), sy = y(random);
            const int n = i % 8 == 0 ? side : 1;
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx) img.setPixel(sx + dx, sy + dy, qRgb(0, 0, 0));
            inked += n * n;
        }
    }
    return OneBit(img, resolution);
}

}  // namespace a4
