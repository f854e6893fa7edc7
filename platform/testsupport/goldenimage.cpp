/*
 * Renders drawings into memory and judges them pixel by pixel. A picture goes either to the golden
 * comparison, which loads the stored PNG and has Differences count deviating pixels, or to
 * InkRows, which looks for solid horizontal lines. Nothing is kept between calls; the environment
 * is read at each comparison.
 */
#include "goldenimage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace qivtest {

QImage Picture(int w, int h, const std::function<void(CDC*)>& draw) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CDC dc(&image);
        dc.SetMapMode(MM_ANISOTROPIC);
        // Ten logical units make one pixel, so a 720-unit line spans 72 pixels.
        dc.SetWindowExt(720, 720);
        dc.SetViewportExt(72, 72);
        draw(&dc);
    }
    return image;
}

// Walks a's size, so b must be at least as large; at drift 96 a summed distance of 97 counts, 96
// does not.
int Differences(const QImage& a, const QImage& b, int drift) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                drift)
                ++n;
        }
    return n;
}

void ExpectGoldenIn(const std::string& folder, const char* name, const QImage& image, int drift) {
    const std::string path = folder + "/" + name + ".png";
    const char* update = std::getenv("QIV_UPDATE_GOLDEN");
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return;
    }
    QImage golden(QString::fromStdString(path));
    ASSERT_FALSE(golden.isNull()) << "no golden picture " << path;
    // Differences relies on this; a failed ASSERT leaves only this function, and the calling test
    // continues.
    ASSERT_EQ(golden.size(), image.size());
    golden = golden.convertToFormat(QImage::Format_RGB32);
    // Rounds down: 200 x 100 pixels allow 40, fewer than 500 allow none.
    const int allowed = image.width() * image.height() / 500;  // 0.2 % for font edges that move
    const int diff = Differences(golden, image, drift);
    if (diff > allowed) image.save(QString::fromStdString(path + ".actual.png"), "PNG");
    EXPECT_LE(diff, allowed) << name << ": " << diff << " pixels differ (picture beside the golden one)";
}

int InkRows(const QImage& image, const QRect& band, double share, int drift) {
    // A band wholly outside the picture leaves nothing to scan and gives 0.
    const QRect r = band & image.rect();
    int rows = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int ink = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            ink += 3 * 255 - (qRed(p) + qGreen(p) + qBlue(p)) > drift;
        }
        rows += ink >= share * r.width();
    }
    return rows;
}

}  // namespace qivtest
