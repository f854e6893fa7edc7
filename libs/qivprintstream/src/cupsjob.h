// The options of a print job from the stream's attributes, as name and
// value pairs in the print system's own terms.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "streamattr.h"

namespace qivps {

using JobOptions = std::vector<std::pair<std::string, std::string>>;

// copies, sides and media-source, in that order; a bin code the print
// system has no source for ("CF", "NO", or none given) adds no media-source.
JobOptions CupsJobOptions(const StreamAttr& attr);

}  // namespace qivps
