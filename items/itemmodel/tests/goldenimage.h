// Golden-picture helpers of the drawing tests: a white picture drawn at 72
// pixels per inch with a logical unit of 1/720 inch, and its comparison with a
// PNG kept in tests/golden/. QIV_UPDATE_GOLDEN=1 writes the pictures anew
// instead of comparing.
#pragma once

#include <QImage>
#include <functional>

#include "plat/dc.h"

namespace itemtest {

// Colour distance (sum over red, green and blue) a pixel may drift before it
// counts as different: enough for antialiased font edges, far below a wrong
// colour.
constexpr int kGoldenColourDrift = 96;

// Draws on a white picture of w x h pixels whose logical unit is 1/720 inch.
QImage Picture(int w, int h, const std::function<void(CDC*)>& draw);

// Pixels of two pictures of the same size whose colours differ by more than
// drift (0: any difference counts).
int Differences(const QImage& a, const QImage& b, int drift = kGoldenColourDrift);

// Compares image with tests/golden/<name>.png; up to 1 % of the pixels may
// differ. On failure the picture is saved beside the golden one.
void ExpectGolden(const char* name, const QImage& image, int drift = kGoldenColourDrift);

}  // namespace itemtest
