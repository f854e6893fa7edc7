// The one call of the overlay-file writer that this library makes: it hands
// over the overlay objects it made and the path of the file to write, which
// becomes a native overlay (ovdnative.h).
#pragma once

#include <string>
#include <vector>

#include "ovdnative.h"

namespace qivocr {

// Writes the objects into the file (Shift-JIS path), replacing what it
// held (beside and renamed, keeping the file's permissions). True on success.
bool OvdWriteObjects(const char* path, const std::vector<OvlObject>& objects);

// The objects of the last OvdWriteObjects call of this process (what the
// detection tests look at).
std::vector<OvlObject> LastWrittenObjects();

}  // namespace qivocr
