// The overlay clipboard block.
#include "ovdclipboard.h"

#include <algorithm>
#include <cstring>

#include "ovdellipse.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"

namespace {

constexpr size_t kRecord = sizeof(tagOVDITMCBDATA);

// Copying the bytes avoids an unaligned read; the value is in the machine's own byte order, as
// WriteU32 leaves it.
uint32_t ReadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void WriteU32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// TRUE when [offset, offset + length) lies inside the block.
bool Inside(size_t size, uint64_t offset, uint64_t length) {
    // Subtracting instead of adding keeps the test from wrapping. For size 100, offset 90 and
    // length 20, 20 is more than the 10 left, so it fails. The first half guarantees that the
    // subtraction does not go below 0.
    return offset <= size && length <= size - offset;
}

}  // namespace

// The cel kind decides first, and kind is looked at only for figures. A null result makes the
// reader give up with OVDCB_ERR_KIND.
std::unique_ptr<COvdItem> OvdCreateForRecord(const tagOVDITMCBDATA& rec) {
    switch (rec.celKind) {
    case OVD_CEL_TEXT: return std::make_unique<COvdItemStr>();
    case OVD_CEL_IMAGE: return std::make_unique<COvdItemImage>();
    case OVD_CEL_FIGURE:
        switch (rec.kind) {
        case OVD_GRAPH_LINE: return std::make_unique<COvdItemLine>();
        case OVD_GRAPH_RECT: return std::make_unique<COvdItemRect>();
        case OVD_GRAPH_ELLIPSE: return std::make_unique<COvdItemEllipse>();
        default: return nullptr;
        }
    default: return nullptr;
    }
}

// Follows the chain from offset 0, building each item from its record and then attaching its text
// or bitmap. Items gather in a local vector and reach out only after the last record, so every
// error leaves out empty. An empty block is OVDCB_ERR_SHORT.
int OvdReadClipboardBlock(const void* data, size_t size, unsigned char ovdType, OvdItemVector& out) {
    out.clear();
    if (data == nullptr) return OVDCB_ERR_SHORT;
    const auto* bytes = static_cast<const uint8_t*>(data);
    OvdItemVector items;
    uint64_t offset = 0;
    for (;;) {
        if (!Inside(size, offset, kRecord)) return OVDCB_ERR_SHORT;
        tagOVDITMCBDATA rec;
        std::memcpy(&rec, bytes + offset, kRecord);
        std::unique_ptr<COvdItem> item = OvdCreateForRecord(rec);
        if (!item) return OVDCB_ERR_KIND;
        item->SetOvdType(ovdType);
        item->ConvertCB(&rec, 1);
        if (auto* text = dynamic_cast<COvdItemStr*>(item.get())) {
            // Data positions count from the start of the block, not from the record. The text has
            // an explicit length and needs no terminator.
            const uint32_t at = ReadU32(rec.dataPos);
            if (!Inside(size, at, rec.strByte)) return OVDCB_ERR_SHORT;
            text->SetString(CString(reinterpret_cast<const char*>(bytes + at), rec.strByte));
        } else if (auto* image = dynamic_cast<COvdItemImage*>(item.get())) {
            const uint32_t at = ReadU32(rec.dataPos + 4), length = ReadU32(rec.dataPos + 8);
            // Length 0 means an image without a bitmap, and its position is then not checked.
            if (length != 0) {
                if (!Inside(size, at, length)) return OVDCB_ERR_SHORT;
                if (!image->SetPackedBitmap(bytes + at, length)) return OVDCB_ERR_IMAGE;
            }
        }
        items.push_back(std::move(item));
        const uint32_t next = ReadU32(rec.chain);
        if (next == 0) break;
        // Records follow one another: a chain that goes back could loop.
        if (next < offset + kRecord) return OVDCB_ERR_CHAIN;
        offset = next;
    }
    out = std::move(items);
    return OVDCB_OK;
}

// All records come first, in list order, and texts and bitmaps are appended behind them. Null
// items are dropped beforehand, so record i always lies at i * kRecord. Three items get the chain
// values kRecord, 2 * kRecord and 0.
std::vector<BYTE> OvdWriteClipboardBlock(const std::vector<COvdItem*>& items) {
    std::vector<COvdItem*> list;
    for (COvdItem* item : items)
        if (item != nullptr) list.push_back(item);
    std::vector<BYTE> block(list.size() * kRecord, 0);
    for (size_t i = 0; i < list.size(); ++i) {
        tagOVDITMCBDATA rec;
        std::memset(&rec, 0, sizeof rec);
        list[i]->ConvertCB(&rec, 0);
        WriteU32(rec.chain, i + 1 < list.size() ? static_cast<uint32_t>((i + 1) * kRecord) : 0);
        if (auto* text = dynamic_cast<COvdItemStr*>(list[i])) {
            const CString s = text->GetString();
            // The block's size before the insert is where the text will begin. The text is cut at
            // 65535 bytes, the most strByte can hold, and the insert uses that same count.
            WriteU32(rec.dataPos, static_cast<uint32_t>(block.size()));
            rec.strByte = static_cast<uint16_t>(std::min(s.GetLength(), 65535));
            block.insert(block.end(), s.c_str(), s.c_str() + rec.strByte);
        } else if (auto* image = dynamic_cast<COvdItemImage*>(list[i])) {
            std::vector<BYTE> packed;
            if (image->GetPackedBitmap(packed)) {
                WriteU32(rec.dataPos + 4, static_cast<uint32_t>(block.size()));
                WriteU32(rec.dataPos + 8, static_cast<uint32_t>(packed.size()));
                block.insert(block.end(), packed.begin(), packed.end());
            }
        }
        // The record goes in last, when its positions are known. The address is taken afresh
        // because the inserts may have moved the block's storage.
        std::memcpy(block.data() + i * kRecord, &rec, kRecord);
    }
    return block;
}
