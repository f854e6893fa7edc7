// The overlay objects of one clipboard block: a chain of 140-byte records
// (tagOVDITMCBDATA), one per object, followed by the data they point to.
//
// Layout of the block (little-endian):
//   - the records, the first at offset 0; bytes 0-3 of a record hold the
//     offset of the next record from the start of the block (0 for the last),
//     bytes 4-7 are 0;
//   - bytes 104-107 of a text's record: offset of its text (the record's byte
//     count gives the length); bytes 108-111 and 112-115 of an image's record:
//     offset and length of its packed bitmap (header, colour table, bits),
//     both 0 when the image has no bitmap.
// Every offset and length is checked against the block before it is used; a
// damaged block yields no object at all.
#pragma once

#include <memory>
#include <vector>

#include "ovditem.h"

// Results of the reader.
#define OVDCB_OK 0
#define OVDCB_ERR_SHORT 1  // a record or its data lies beyond the block
#define OVDCB_ERR_KIND 2   // a record of no known kind
#define OVDCB_ERR_CHAIN 3  // the chain runs backwards or loops
#define OVDCB_ERR_IMAGE 4  // a bitmap whose sizes do not fit its bytes

using OvdItemVector = std::vector<std::unique_ptr<COvdItem>>;

// Reads the objects of a block; ovdType is the overlay type of the overlay
// they are pasted into (it decides how some fields are read). On failure out
// is left empty.
int OvdReadClipboardBlock(const void* data, size_t size, unsigned char ovdType, OvdItemVector& out);

// Writes the block of the objects (null entries are passed over).
std::vector<BYTE> OvdWriteClipboardBlock(const std::vector<COvdItem*>& items);

// A new, empty object for a record's cell kind and figure kind; null when the
// record names no kind.
std::unique_ptr<COvdItem> OvdCreateForRecord(const tagOVDITMCBDATA& rec);
