// The print stream's reading of outside input: the lines of its attribute
// file (the printer section the engine copies from the print script) and
// the slots of a page record decoded and edited by a picture, and the
// picture taken as a date item's (it comes from the form file). The input
// is the attribute lines, a NUL, the page bytes, a NUL and the picture.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "datepicture.h"
#include "slotdecode.h"
#include "streamattr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    const size_t cut = in.find('\0');
    const std::string lines = in.substr(0, cut);
    const std::string rest = cut == std::string::npos ? std::string() : in.substr(cut + 1);
    const size_t cut2 = rest.find('\0');
    const std::string page = rest.substr(0, cut2);
    const std::string picture = cut2 == std::string::npos ? std::string() : rest.substr(cut2 + 1);

    qivps::StreamAttr attr;
    for (size_t at = 0; at <= lines.size();) {
        size_t end = lines.find('\n', at);
        if (end == std::string::npos) end = lines.size();
        qivps::TakeAttrLine(lines.substr(at, end - at), attr);
        at = end + 1;
    }
    // Slots of every kind at offsets and lengths taken from the page's own
    // first bytes, so they may reach past its end.
    const auto byte = [&](size_t i) { return i < page.size() ? static_cast<unsigned char>(page[i]) : 0u; };
    for (int kind = 0; kind < 4; ++kind) {
        qivps::SlotField field;
        field.offset = byte(0);
        field.length = byte(1);
        field.prefix = byte(2) % 6;
        field.kind = static_cast<qivps::SlotKind>(kind);
        field.places = byte(3) % 20;
        field.lengthPrefix = (byte(4) & 1) != 0;
        field.codeType = (byte(4) & 6) == 2 ? 2 : (byte(4) & 6) == 4 ? 16 : 0;
        qivps::SlotValue v;
        if (qivps::DecodeSlot(page.data(), page.size(), field, v) && kind == 3)
            qivps::ApplyEditMask(v.text, v.negative, picture);
    }
    // Any day, in or out of the calendar's ranges, by any picture.
    std::tm day{};
    day.tm_year = static_cast<int>(byte(5)) * 8 - 900;
    day.tm_mon = static_cast<int>(byte(6)) % 14 - 1;
    day.tm_mday = static_cast<int>(byte(7)) % 33;
    day.tm_wday = static_cast<int>(byte(8)) % 9 - 1;
    qivps::FormatDatePicture(picture, day, (byte(9) & 1) != 0);
    return 0;
}
