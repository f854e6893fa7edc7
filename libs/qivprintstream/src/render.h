// Drawing a stream's pages and writing them out.
#pragma once

#include <cstdint>
#include <string>

#include "stream.h"

namespace qivps {

// Loads the stream's form and overlay, draws every page and writes the job
// (a PDF file or a print job): 0 or a two-character code, after a numbered
// message in the log. No partial file is left under the target's name.
uint16_t RenderStream(const Stream& stream);

// The PDF file of the built-in printer: the title (the form name when there
// is none) in the output folder, as a UTF-8 path.
std::string PdfPath(const Stream& stream);

}  // namespace qivps
