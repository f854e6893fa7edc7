// The strings file a CUPS scheduler serves for a queue: the names of its
// options' values, one `"key" = "text";` a line ("media-source.tray-1" =
// "Tray 1"), with \" and \\ escapes inside the quotes.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plat::gdi::cups {

// The file's entries; lines that are not an entry are skipped, and at most
// 4,096 entries of at most 1,024 bytes each are kept.
std::map<std::string, std::string> ParseQueueStrings(std::string_view text);

}  // namespace plat::gdi::cups
