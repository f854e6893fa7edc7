// Page blocks and the body grid of a form.
//
// CBlockInfo divides the page into side-by-side blocks (columns) into which
// partitions are laid out; the form-definition reader and writer keep it in
// the block record tagDangInf. CDenData is the body grid of forms of format
// types 2 and 4 (a head, repeated body cells and, for type 2, a foot);
// CDenBody is one area of the group-crossing list the save builds from it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "plat/collections.h"
#include "plat/geometry.h"
#include "plat/object.h"
#include "plat/types.h"

class CMedItem;

#pragma pack(push, 1)
// Header of the block record, followed by the block entries (8 bytes each,
// bytes 0-1 the block width in 1/1440 inch).
struct tagDangInf {
    uint8_t len;      // 16 + 8 x count
    uint8_t flags;    // bit 7: equal widths
    uint16_t count;   // entries: 1 with equal widths, else the block count
    uint8_t rsv[12];  // 0
};
#pragma pack(pop)
static_assert(sizeof(tagDangInf) == 16, "tagDangInf is 16 bytes");
static_assert(std::is_trivially_copyable_v<tagDangInf>, "tagDangInf is copied as bytes");

#define DANG_SAMEWIDTH 0x80
#define DANG_ENTRY_SIZE 8
#define BLOCK_MAX 10

class CBlockInfo : public CObject {
public:
    CBlockInfo() = default;
    ~CBlockInfo() override = default;

    void SetBlock(int on) { m_block = on; }
    int IsBlock() const { return m_block; }
    void SetSameBlock(int on) { m_same = on; }
    int IsSameBlock() const { return m_same; }
    unsigned short GetBlockCnt() const { return m_count; }
    // Keeps the count within 1..10: other values are ignored.
    void SetBlockCnt(unsigned short n);
    void SetBlockStart(int i, int pos);
    void SetBlockWidthRW(int i, int width);
    // -1 for a block outside the count.
    int GetBlockStart(int i) const;
    int GetBlockWidth(int i, int total) const;
    // Recomputes the starts from the widths (the argument is not used).
    void Width2Pos(int unused);
    void GetContent(tagDangInf* record) const;
    void SetContent(const tagDangInf* record);
    void Copy(const CBlockInfo* from);

private:
    bool InCount(int i) const { return i >= 0 && i < m_count; }

    int m_block = 0;
    unsigned short m_count = 1;
    int m_same = 0;
    unsigned int m_start[BLOCK_MAX] = {};
    unsigned int m_width[BLOCK_MAX] = {};
};

class CDenData : public CObject {
public:
    CDenData() = default;
    ~CDenData() override = default;
    // Where the foot starts: start position + length, wrapping at 16 bits.
    unsigned short GetTailStrPos() const { return static_cast<unsigned short>(m_strpos + m_len); }

    unsigned short m_strpos = 0;   // start of the body area
    unsigned short m_len = 0;      // height of the body area
    unsigned short m_pitch = 0;    // height of one body cell
    unsigned short m_width = 0;    // width of one body cell
    unsigned short m_count = 0;    // number of body cells
    unsigned short m_lineCnt = 0;  // cells before the grid wraps (0: none)
    unsigned char m_dir = 0;       // non-zero: across first; 0: down first
};

#define DENBODY_HEAD 1
#define DENBODY_BODY 2
#define DENBODY_FOOT 3

class CDenBody : public CObject {
public:
    CDenBody() = default;
    ~CDenBody() override = default;

    unsigned char m_kind = 0;     // DENBODY_*: the crossing its items carry
    unsigned short m_number = 0;  // 1-based number of a body cell
    CRect m_rect;
    CPtrList m_items;  // CMedItem*, not owned
};
