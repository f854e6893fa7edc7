// Readers of what other programs put on the clipboard, as Qt offers it: MIME
// types with their bytes. Each reader works on the offered bytes alone, so
// damaged or hostile data gives nothing, never a fault.
#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

#include "plat/types.h"

class QMimeData;

namespace plat::wnd::detail {

// The text offered: from "text/plain;charset=..." in an encoding this layer
// reads (UTF-8 first, then the others in the order offered: Shift-JIS,
// EUC-JP, UTF-16, Latin-1), else Qt's own plain text; cut at the first NUL.
// Nothing when no text is offered.
std::optional<QString> ForeignText(const QMimeData& data);

// The picture offered: the first image file (image/png, image/bmp, ...) that
// decodes, else Qt's own image; null when none does.
QImage ForeignImage(const QMimeData& data);
// Whether a picture is offered at all (without decoding it).
bool OffersImage(const QMimeData& data);

// The standard formats another of our processes published by number
// ("application/x-qiv-cf-<n>", n below the registered range).
std::vector<UINT> ForeignNumberedFormats(const QMimeData& data);

// The MIME prefix of those numbered formats.
inline constexpr char kNumberedMimePrefix[] = "application/x-qiv-cf-";

}  // namespace plat::wnd::detail
