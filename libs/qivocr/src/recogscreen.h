// The recognition screen: the scanned picture with what was found marked on
// it (ruled lines in blue, boxes in green, texts in red with what was read),
// shown before the overlay is made of it. OK takes what was found; Cancel
// ends the conversion.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "detect.h"
#include "qivocr.h"
#include "textrecog.h"

namespace qivocr {

// The picture, scaled to fit the screen, with the marks on it.
QImage MarkedPicture(const tagOCRIMAGE& image, const Detection& found, const TextResult& texts);

// Where the labels with what was read go on a picture of the given size:
// one label of sizes[i] for each box[i], above its box where there is room,
// else below it, else as near as there is room; no label covers another or
// runs out of the picture (a label wider than the picture is cut to it).
std::vector<QRect> PlaceLabels(const std::vector<QRect>& boxes, const std::vector<QSize>& sizes,
                               const QSize& picture);

// Shows the screen and waits for the answer: QIVOCR_OK when what was found
// is taken, QIVOCR_CANCELLED when it is refused (or nobody answers: no
// script of the modal seam and no person at a display). Without an
// application there is no screen and what was found is taken. Asked from any thread: the screen is
// made, shown and destroyed on the application's thread, and a caller on
// another thread waits there for the answer.
int AskRecognitionScreen(const tagOCRIMAGE& image, const Detection& found, const TextResult& texts);

}  // namespace qivocr
