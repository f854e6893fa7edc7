// Golden-picture helpers of the drawing tests of every module: a white picture
// drawn at 72 pixels per inch with a logical unit of 1/720 inch, and its
// comparison with a PNG kept in the module's tests/golden/ folder, which the
// build names to each test program (QIV_GOLDEN_DIR). QIV_UPDATE_GOLDEN=1
// writes the pictures anew instead of comparing.
#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "plat/dc.h"

namespace qivtest {

// Colour distance (sum over red, green and blue) a pixel may drift before it
// counts as different: enough for antialiased font edges, far below a wrong
// colour.
constexpr int kGoldenColourDrift = 96;

// Draws on a white picture of w x h pixels whose logical unit is 1/720 inch.
QImage Picture(int w, int h, const std::function<void(CDC*)>& draw);

// Pixels of two pictures of the same size whose colours differ by more than
// drift (0: any difference counts).
int Differences(const QImage& a, const QImage& b, int drift = kGoldenColourDrift);

// Compares image with <folder>/<name>.png; up to 0.2 % of the pixels may
// differ (anti-aliased edges that move), far fewer than a missing rule or
// glyph. On failure the picture is saved beside the golden one. A missing
// golden picture fails: pictures are only written with QIV_UPDATE_GOLDEN=1.
void ExpectGoldenIn(const std::string& folder, const char* name, const QImage& image,
                    int drift = kGoldenColourDrift);

#ifdef QIV_GOLDEN_DIR
// The same with the test program's own golden folder.
inline void ExpectGolden(const char* name, const QImage& image, int drift = kGoldenColourDrift) {
    ExpectGoldenIn(QIV_GOLDEN_DIR, name, image, drift);
}
#endif

// Rows of band in which at least share of the pixels are ink (farther than
// the drift from white). An underline or strike-out drawn across a text is
// such a row; glyphs alone never are. A whole-picture comparison is too
// coarse for one-pixel rules, so tests check them with this.
int InkRows(const QImage& image, const QRect& band, double share = 0.9, int drift = kGoldenColourDrift);

}  // namespace qivtest
