// Printed text of a one-bit picture, line by line, through the text
// recognition engine when the library was built with it.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "qivocr.h"

namespace qivocr {

struct TextLine {
    int x0, y0, x1, y1;  // the line's box, pixels, inclusive
    std::string text;    // Shift-JIS
};

struct TextResult {
    std::vector<TextLine> lines;
};

// True when the engine is built in and its Japanese and Latin data load.
bool TextEngineAvailable();

// Recognises the picture's text: each region of text (textregions.h) is
// given to the engine alone, so that it sees no ruled line. 'cancel' is polled while the engine works.
// QIVOCR_OK, QIVOCR_NOTEXT, QIVOCR_NOENGINE, QIVOCR_CANCELLED or
// QIVOCR_BADIMAGE.
int RecogniseText(const tagOCRIMAGE& image, const std::atomic<bool>& cancel, TextResult& out);

// The box that shows the progress while text is recognised, with a Cancel
// button. It is made, shown and destroyed on the thread of the application
// object whatever thread asks; without an application nothing is shown.
// Asked from another thread, the box is made and later destroyed by work
// queued to the application's thread, so neither side ever waits for the
// other.
class ProgressBox {
public:
    ProgressBox();
    ~ProgressBox();
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;
    const std::atomic<bool>& Cancelled() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace qivocr
