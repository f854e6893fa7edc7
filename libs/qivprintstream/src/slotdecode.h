// Turning a slot of a page record into the text an item prints.
//
// A slot is the item's bytes in the page image: a control prefix (when the
// form has one) whose first byte 'X' says the item is not printed on this
// page, then the value. Numbers are zoned: digits with the sign in the zone
// of the last byte (0x4 plus, 0x5 minus, 0x3 unsigned). Japanese values are
// filled with the double-byte blank; the text values that the engine
// keeps as mixed ones (every text but a Japanese one, on the current forms)
// begin, in forms without partition groups, with a 16-bit little-endian
// length. Texts of
// EUC-JP or UTF-8 data come back in Shift-JIS, as the items draw them.
#pragma once

#include <cstddef>
#include <string>

namespace qivps {

enum class SlotKind { Text, Japanese, Mixed, Number };

struct SlotField {
    size_t offset = 0;  // of the value, after the prefix
    size_t length = 0;  // bytes of the value
    size_t prefix = 0;  // bytes of the control prefix before the value
    SlotKind kind = SlotKind::Text;
    int places = 0;          // decimal places of a number
    bool lengthPrefix = false;  // texts: the value begins with its length
    int codeType = 0;           // texts: 0 Shift-JIS, 2 EUC-JP, 16 UTF-8 (the stream's code type)
};

struct SlotValue {
    bool skip = false;   // the prefix marks the item as not printed
    bool negative = false;
    std::string text;  // Shift-JIS; a number as digits with its point, empty when blank
};

// Decodes the slot of page (pageLength bytes); false when the slot leaves
// the page.
bool DecodeSlot(const char* page, size_t pageLength, const SlotField& field, SlotValue& out);

// Edits a number (digits and point, no sign) by the picture of its item's
// numeric edit. '9' is a digit always shown; 'Z', '*', '$', '-' and '+'
// are digit places that suppress leading zeros: blank ('*' in a picture
// with '*') up to the first significant digit or the first '9' place, and
// so are the separators (',' and ':') among them; from there on every
// place and separator is shown. A floating '$', '-' or '+' stands just left
// of the first digit shown. A single '-' or '+' in front and a trailing
// '-', '+', "CR" or "DB" carry the sign. A number longer than its picture
// keeps its rightmost digits. A picture without a '9' place prints zero as
// blanks. An empty picture gives the number with its leading zeros dropped
// and a '-' when negative.
std::string ApplyEditMask(const std::string& number, bool negative, const std::string& mask);

}  // namespace qivps
