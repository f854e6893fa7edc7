// The converter's work area: CSmdConverter, the one object through which the
// form model reaches the definition converter (qivcodeconv), and the layout
// of the slots a current-level form definition passes through.
//
// A save fills the write table: one zero-filled block (AllocWriteBlock) cut
// into consecutive slots, each filled from its start with CSmdSlotWriter and
// its rest filled as the slot's number asks; then WriteMain and ExitWrite. A
// load calls ReadMain and reads the read table's slots through CSmdSlot,
// which checks every offset, reference and length against the slot it points
// into, so that a damaged definition is refused and never read out of bounds.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>

#include "medconst.h"
#include "plat/cstring.h"
#include "plat/types.h"
#include "qivcodeconv.h"

// Detail code of an empty or missing path; the converter is not called.
#define SMDCNV_ERR_NOPATH (-254)

class CSmdConverter {
public:
    // Non-zero mode: a converter made to read; 0: one made to write.
    explicit CSmdConverter(int mode = 1);
    // A read converter releases the converter's read memory.
    ~CSmdConverter();
    // The records point into the object itself (the common record at its own
    // tables), and a read converter owns the converter's read memory: a copy
    // would point into the original and free that memory twice.
    CSmdConverter(const CSmdConverter&) = delete;
    CSmdConverter& operator=(const CSmdConverter&) = delete;

    // Reads the definition; the read kind is sent as 1, 2, or 0 for any other
    // value. SMDCNV_ERR_NOPATH for a null or empty path, else the converter's
    // result: 0 or more on success, a negative read code on failure.
    int ReadMain(const char* path, int kind);
    // Writes the write table. SMDCNV_ERR_NOPATH for a null or empty path,
    // else the converter's result (negative write codes on failure).
    int WriteMain(const char* path);
    // Releases the write block recorded in the memory record; the saver calls
    // it after every WriteMain. The converter's result.
    int ExitWrite();

    // Both give the start of the read table, CNVWK_WRITE_SLOTS slots behind
    // the start of the write table; slot 0 holds the form constants.
    tagICNVWK* GetWKTOP() { return m_table + CNVWK_WRITE_SLOTS; }
    tagICNVWK* GetWKTOPCONST() { return m_table + CNVWK_WRITE_SLOTS; }
    // The write table the saver fills.
    tagICNVWK* GetWriteTable() { return m_table; }

    // One zero-filled block of `length` bytes for every slot of a write,
    // recorded in the memory record so that ExitWrite releases it. Null when
    // memory runs out or a block is already recorded.
    BYTE* AllocWriteBlock(DWORD length);

    int GetMode() const { return m_mode; }
    // The read record: after a read, bytes 18 and 19 hold the stored
    // definition's option and level bytes.
    tagINMEDPB& GetInMedPB() { return m_inPB; }
    // The write record: the saver sets the level byte (19) before WriteMain.
    tagOUTMEDPB& GetOutMedPB() { return m_outPB; }
    const tagCNVCOMMON& GetCommon() const { return m_common; }
    const tagCNVMEMAREA& GetMemArea() const { return m_memArea; }
    const tagCNVSTATUS& GetStatus() const { return m_status; }

protected:
    void InitRead();
    void InitWrite();

private:
    int m_mode;
    tagCNVSTATUS m_status;
    tagCNVMEMAREA m_memArea;
    BYTE m_codeA[8];
    BYTE m_codeB[8];
    tagINMEDPB m_inPB;
    tagOUTMEDPB m_outPB;
    tagCNVCOMMON m_common;
    // The write table, then the read table that the converter fills: one
    // array, because the converter reaches the read table from the write
    // table's start.
    tagICNVWK m_table[CNVWK_WRITE_SLOTS + CNVWK_READ_SLOTS];
};

// --- the slot layout of current-level definitions ---------------------------------------

namespace smd {

// Slot numbers.
inline constexpr int kSlotConst = 0;       // form constants (tagmedConst)
inline constexpr int kSlotGrpIdx = 6;      // partition index (medGrpIdx)
inline constexpr int kSlotItemIdx = 7;     // ordinary-item index (medItemIdx)
inline constexpr int kSlotMediaIdx = 8;    // media-item index (medItemIdx)
inline constexpr int kSlotBasic = 9;       // basic records (tagmedBasic)
inline constexpr int kSlotLetter = 10;     // letter records (medoutLetinf and its long forms) and
                                           // record-item records (24 bytes: size 24, record type
                                           // code at byte 2, decimals at byte 11; read as medoutLetinf)
inline constexpr int kSlotItemExt = 11;    // literal texts, bar-code and postal-code extensions
inline constexpr int kSlotGrpRec = 12;     // partition records
inline constexpr int kSlotMedia = 13;      // media records (medIdEx)
inline constexpr int kSlotLayout = 14;     // layout records (tagmedfixRect, tagmedfix12)
inline constexpr int kSlotOutName = 22;    // output name record (medOutName)
inline constexpr int kSlotGraph = 28;      // partition graphics
inline constexpr int kSlotGraphIdx = 29;   // graphics index (medGraphIdx)
inline constexpr int kSlotColor = 33;      // colour table (medColorTbl)
inline constexpr int kSlotFont = 34;       // font table (medFontHead, medFontEntry, names)
inline constexpr int kSlotBody = 35;       // body table (medBodyHead, medBodyMember)
inline constexpr int kSlotBreak = 36;      // control-break records (medBreakRec)
inline constexpr int kSlotExtIdx = 37;     // extension index (medExtIdx)
inline constexpr int kSlotPrintGrp = 38;   // print-group strings (medExtStr)
inline constexpr int kSlotDate = 39;       // date strings (medExtStr)
inline constexpr int kSlotBlock = 40;      // block layout (tagDangInf, medBlockWidth)
inline constexpr int kSlotInAttr = 42;     // input attributes (tagEdInAttr)
inline constexpr int kSlotRadio = 46;      // radio-group table (medRadioHead, medRadioEntry)
inline constexpr int kSlotCaption = 49;    // captions (tagEdCaption)
inline constexpr int kSlotSelect = 53;     // selected-state texts (tagNoticeInf)
inline constexpr int kSlotNoSelect = 54;   // unselected-state texts (tagNoticeInf)
inline constexpr int kSlotPad56 = 56;      // padding: removed before the write
inline constexpr int kSlotNamePool = 59;   // name pool (medNameHead, medNameEntry)
inline constexpr int kSlotRecTbl = 61;     // record table (medRecTbl)
inline constexpr int kSlotPad64 = 64;      // padding: removed before the write

// A partition record in slot 12 starts with the first 28 bytes of the
// partition's medGroup (the rest of that record is zero and not stored),
// then one medGrpItem per item and the end mark; its first word is its
// length, 30 + 4 x items.
inline constexpr size_t kGrpRecHead = 28;
// Bytes 0 and 1 of a colour table written by a save; 132 and more carry back
// colours too.
inline constexpr WORD kColorTblLength = 68;
inline constexpr WORD kColorTblBackLength = 132;
inline constexpr size_t kNamePoolHead = 32;
inline constexpr size_t kRadioHead = 16;

}  // namespace smd

#pragma pack(push, 1)

// Partition index entry (slot 6).
struct medGrpIdx {
    char szName[6];   // 0: first six characters of the partition's name, blank-padded
    WORD wGroupRec;   // 6: half offset of the partition record (slot 12)
};
static_assert(sizeof(medGrpIdx) == 8);

// Item index entry: slot 7 for ordinary items, slot 8 for media items.
struct medItemIdx {
    char szCode[6];  // 0: the item's short code
    WORD wRecord;    // 6: slot 7: flagged half offset of the basic record (slot 9);
                     //    slot 8: half offset of the media record (slot 13)
};
static_assert(sizeof(medItemIdx) == 8);

// Item entry of a partition record (slot 12).
struct medGrpItem {
    WORD wIndex;   // 0: offset of the item's index entry (slot 7, or 8 for a media item)
    WORD wRecord;  // 2: half offset of its basic record (slot 9), or flagged half
                   //    offset of its media record (slot 13)
};
static_assert(sizeof(medGrpItem) == 4);

// Graphics index entry (slot 29), one per partition with graphics.
struct medGraphIdx {
    BYTE bSize;      // 0: 8
    BYTE bRes1;      // 1: 0
    WORD wCount;     // 2: number of graphics
    WORD wGroupRec;  // 4: offset of the partition record (slot 12)
    WORD wFirst;     // 6: offset of the first graphic (slot 28)
};
static_assert(sizeof(medGraphIdx) == 8);

// Colour table (slot 33; 68 bytes written in a 70-byte slot).
struct medColorEntry {
    BYTE bZero;   // 0: 0
    BYTE bRed;    // 1
    BYTE bGreen;  // 2
    BYTE bBlue;   // 3
};
struct medColorTbl {
    WORD wLength;              // 0: 68
    WORD wRes2;                // 2
    medColorEntry aColor[16];  // 4: the drawing colours in the manager's order
};
static_assert(sizeof(medColorTbl) == 68);

// Font table (slot 34): the header, its entries from byte 4, then the names,
// each ended by a zero byte; the slot is rounded up to four with zero bytes.
struct medFontHead {
    WORD wHeadSize;   // 0: 4 + 4 x entries
    WORD wNameBytes;  // 2: the slot's length minus the header size
};
struct medFontEntry {
    BYTE bFontNo;  // 0: font number
    BYTE bRes1;    // 1: 0
    WORD wName;    // 2: offset of the name in the slot
};
static_assert(sizeof(medFontHead) == 4 && sizeof(medFontEntry) == 4);

// Body table (slot 35): per body with members, the header and its members.
struct medBodyHead {
    WORD wLength;  // 0: 8 + 4 x members
    WORD wRes2;    // 2
    BYTE bKind;    // 4: 1 head, 2 repeated body, 3 tail
    BYTE bRes5;    // 5
    WORD wNumber;  // 6: the body's number
};
struct medBodyMember {
    BYTE bMedia;  // 0: 1 for a media item, else 0
    BYTE bRes1;   // 1
    WORD wIndex;  // 2: offset of the member's index entry (slot 7 or 8), 0 when it has none
};
static_assert(sizeof(medBodyHead) == 8 && sizeof(medBodyMember) == 4);

// Control-break record (slot 36).
struct medBreakRec {
    BYTE bSize;     // 0: 12
    BYTE bCtrl;     // 1: break control byte
    WORD wRecTbl;   // 2: offset of the item's record-table entry (slot 61)
    WORD wHeader;   // 4: bit 7 of bCtrl: offset of the named partition's index entry (slot 6)
    WORD wFooter;   // 6: bit 6 of bCtrl: the same for the footer partition
    BYTE abRes8[4]; // 8
};
static_assert(sizeof(medBreakRec) == 12);

// Extension index (slot 37). A field without its string is 0.
struct medExtIdx {
    BYTE bSize;      // 0: 16
    BYTE bRes1;      // 1
    WORD wBasic;     // 2: offset of the item's basic record (slot 9)
    WORD wPrintGrp;  // 4: offset of its print-group string (slot 38)
    WORD wDate;      // 6: offset of its date string (slot 39)
    WORD wSelect;    // 8: flagged half offset of its selected-state text (slot 53)
    WORD wNoSelect;  // 10: the same for its unselected-state text (slot 54)
    WORD wCaption;   // 12: the same for its caption (slot 49)
    WORD wRes14;     // 14
};
static_assert(sizeof(medExtIdx) == 16);

// Print-group and date string record (slots 38 and 39): the fixed part; the
// string follows from byte 4, ended by a zero byte, in a record of bSize bytes.
struct medExtStr {
    BYTE bSize;   // 0: string length rounded up to even + 6
    BYTE bFlags;  // 1: dates: 0x80 date attribute bit 15, 0x40 bit 8
    WORD wRes2;   // 2
};
static_assert(sizeof(medExtStr) == 4);

// Width entry of the block layout (slot 40), behind the tagDangInf.
struct medBlockWidth {
    WORD wWidth;     // 0: block width x2
    BYTE abRes2[6];  // 2
};
static_assert(sizeof(medBlockWidth) == 8);

// Radio-group table (slot 46): the header, then per group an entry followed
// by its name field of wNameSize bytes.
struct medRadioHead {
    WORD wLength;      // 0: the slot's length
    BYTE abRes2[14];   // 2
};
struct medRadioEntry {
    WORD wGroup;     // 0: group number, bit 15 clear
    WORD wNameSize;  // 2: the name field's size: name length + 4 - length % 4
    BYTE bFlags;     // 4: 0x40 the group has an input check
    BYTE abRes5[3];  // 5
};
static_assert(sizeof(medRadioHead) == 16 && sizeof(medRadioEntry) == 8);

// Name pool (slot 59): the header, then the entries, each followed by its
// name of bLength bytes without an end mark.
struct medNameHead {
    BYTE abRes0[8];    // 0
    WORD wFirst;       // 8: 32, the offset of the first entry
    WORD wTotal;       // 10: total length of the entries
    BYTE abRes12[20];  // 12
};
struct medNameEntry {
    char szCode[6];  // 0: short code
    WORD wRes6;      // 6: 0
    BYTE bFlag;      // 8: 1 when the name is empty or starts with a letter or digit
    BYTE bLength;    // 9: the name's length
};
static_assert(sizeof(medNameHead) == 32 && sizeof(medNameEntry) == 10);

// Output name record (slot 22): the fixed part; the name follows from byte 4.
struct medOutName {
    BYTE bLength;      // 0: the slot's length, or 255 above 254 in the long forms
    BYTE bForm;        // 1: form code; bit 7 marks the long forms
    WORD wLongLength;  // 2: the slot's length in the long forms, else 0
};
static_assert(sizeof(medOutName) == 4);

#pragma pack(pop)

namespace smd {

// --- references ---------------------------------------------------------------------
// References between records are 16-bit values counted from the start of the
// slot they point into: byte offsets, half offsets (offset / 2) or flagged
// half offsets (half offset | 0x8000). A reference that does not fit its 16
// bits, and an odd offset as a half offset, are faults of the writer.
inline constexpr WORD kRefFlag = 0x8000;

enum class Ref { Offset, Half, FlaggedHalf };

// The 16-bit reference to a byte offset; false when it cannot be expressed.
bool MakeRef(Ref kind, size_t offset, WORD& ref);
inline bool IsFlagged(WORD ref) { return (ref & kRefFlag) != 0; }

// Fill byte of the part of a slot its records leave free: 0xFF for slots 7
// to 63 except slot 34, whose rounding bytes stay 0; 0 for the others.
BYTE FillByteOf(int slot);

// Empties the padding slots 56 and 64 before a write.
void ClearPaddingSlots(tagICNVWK* table);

// The directory of the slots in the form constants, as a save writes it into
// them: per slot, a 32-bit offset of the slot's data from the start of slot
// 0 (0 when the slot is empty) and a 16-bit length; bytes 172 to 175 repeat
// slot 9's offset, bytes 230 and 231 hold the sum of the lengths of slots 9,
// 10 and 11, and the entries of slots 15, 41, 43, 44, 45, 47, 48, 50, 51, 52
// and 55 are 0. Every slot lies in the block that starts with slot 0. False
// (nothing written) when a filled slot lies before slot 0 or slot 0 is empty.
bool WriteDirectory(tagmedConst& constants, const tagICNVWK* table);

struct DirEntry {
    int slot;
    int offsetAt;  // byte of the 32-bit offset in the form constants
    int lengthAt;  // byte of the 16-bit length
};
// Every slot of the directory, slots 33 to 55 included.
const DirEntry* Directory(size_t& count);

// The copy of the form constants in slot 0, changed after the directory is
// written: the 16-bit values at 20, 22, 98, 108, 110, 152, 154, 256 and 384
// to 394 doubled (the model counts 1/720 inch, the file 1/1440 inch); the
// paper fields 386 and 384 5670 and 8392 for the print script's paper size
// 6, kept for size 9, 0 for any other; bytes 26, 418 and 419 zero.
void PrepareConstCopy(tagmedConst& copy, int scriptPaperSize);

// Follows the references between the slots of a current-level work area and
// the lengths of their variable records: partition index and records, item
// and media index entries, basic, media, layout and input-attribute records,
// graphics index and graphics, colour and font tables, bodies, control
// breaks, extension index with its strings and texts, block layout, radio
// groups and the name pool. A reference whose kind depends on the item (the
// layout reference of a letter record) is followed when its flag says it is
// one. 1 when every one lies whole inside the slot it points into, 0 at the
// first that does not: a read failure of the definition.
int CheckWorkArea(const tagICNVWK* table);

}  // namespace smd

class CSmdSlotWriter;
class CBlockInfo;

namespace smd {

// --- record writers: each puts one record at the writer's end, in the shape
// the slot layout fixes, and answers false (nothing written) when it does not
// fit the slot or its fields.

// Partition index entry: the first six bytes of the name, blank-padded, and
// the half offset of the partition record.
bool PutGrpIdx(CSmdSlotWriter& w, const CString& name, size_t grpRecOffset);
// Item index entry: the six-byte short code and a reference made by the caller.
bool PutItemIdx(CSmdSlotWriter& w, const CString& code, WORD ref);
// Print-group or date string record: n = the string's length (1 when below
// 2), size n rounded up to even + 6, the string from byte 4 with its end mark.
bool PutExtStr(CSmdSlotWriter& w, const CString& text, BYTE flags);
// The flags byte of a date string record from the date attributes.
BYTE DateStrFlags(WORD dateatr);
// Radio-group entry with its name field (name length + 4 - length % 4).
bool PutRadioEntry(CSmdSlotWriter& w, WORD group, const CString& name, bool inputCheck);
// Name-pool entry: short code, flag (1 for an empty name or one that starts
// with an ASCII letter or digit), length and the name without end mark.
bool PutNameEntry(CSmdSlotWriter& w, const CString& code, const CString& name);
// Colour table of the 16 drawing colours (bytes 0 and 1 = 68).
bool PutColorTable(CSmdSlotWriter& w, const COLORREF (&colors)[16]);
// Block layout: the tagDangInf of the blocks and one width entry (width x2)
// per entry its count field names.
bool PutBlockLayout(CSmdSlotWriter& w, const CBlockInfo& blocks, int formWidth);

// The output name record fills its whole slot (length L): form code by the
// output name kind and the name, the name in capitals from byte 4, at most
// L - 4 bytes of it. False when the slot is shorter than 4 bytes.
BYTE OutNameForm(int kind, const CString& name);
bool WriteOutName(tagICNVWK& slot, int kind, const CString& name);

// One font of the font table: its number and face name.
struct FontName {
    BYTE number;
    CString name;
};
// Bytes of a font table for these names: the header, the entries and the
// names with their end marks, rounded up to four.
size_t FontTableSize(const FontName* fonts, size_t count);
// Writes the whole font table into its slot, which must have that size at
// least; the rest of the slot is zero.
bool WriteFontTable(tagICNVWK& slot, const FontName* fonts, size_t count);

}  // namespace smd

// Fills one slot from its start. Every record is put at the current end;
// nothing is ever written beyond the slot.
class CSmdSlotWriter {
public:
    CSmdSlotWriter(tagICNVWK* table, int slot);

    size_t GetPos() const { return m_pos; }
    size_t GetRoom() const { return m_length - m_pos; }
    // The place of the bytes written, or null (nothing written) when they do
    // not fit the slot.
    BYTE* Put(const void* bytes, size_t size);
    template <class T>
    T* Put(const T& record) {
        return reinterpret_cast<T*>(Put(&record, sizeof(T)));
    }
    // Size bytes of zero at the current end.
    BYTE* PutZero(size_t size);
    // A 16-bit value at the current end.
    bool PutWord(WORD value);
    // The end mark 0xFF 0xFF.
    bool PutEndMark() { return PutWord(0xFFFF); }
    // Fills the rest of the slot with its fill byte (smd::FillByteOf).
    void FillRest();

private:
    BYTE* m_data;
    size_t m_length;
    size_t m_pos = 0;
    int m_slot;
};

// A read slot seen through bounds checks. Every accessor takes its offsets
// and lengths from the caller (that is, from the file) and answers false or
// null when the bytes asked for do not lie whole inside the slot.
class CSmdSlot {
public:
    CSmdSlot() = default;
    explicit CSmdSlot(const tagICNVWK& slot)
        : m_data(slot.pData), m_length(slot.pData != nullptr ? slot.wLength : 0) {}
    CSmdSlot(const tagICNVWK* table, int slot) : CSmdSlot(table[slot]) {}

    bool IsPresent() const { return m_data != nullptr; }
    size_t GetLength() const { return m_length; }

    // The bytes [offset, offset + size), or null.
    const BYTE* At(size_t offset, size_t size) const;
    bool GetByte(size_t offset, BYTE& value) const;
    bool GetWord(size_t offset, WORD& value) const;
    bool GetDword(size_t offset, DWORD& value) const;
    // A record of the item model or of the layout above, copied out.
    template <class T>
    bool Read(size_t offset, T& record) const {
        const BYTE* p = At(offset, sizeof(T));
        if (p == nullptr) return false;
        std::memcpy(&record, p, sizeof(T));
        return true;
    }
    // The bytes from offset to its first zero byte, at most maxLen of them; the
    // text ends at the slot's end when no zero byte comes first. False when
    // offset lies beyond the slot.
    bool GetText(size_t offset, size_t maxLen, CString& text) const;
    // 0xFF 0xFF at offset.
    bool IsEndMark(size_t offset) const;

    // The byte offset a reference of the given kind points at, when `size`
    // bytes from there lie inside this slot. A flagged half offset must carry
    // its flag.
    bool Resolve(smd::Ref kind, WORD ref, size_t size, size_t& offset) const;
    template <class T>
    bool ReadRef(smd::Ref kind, WORD ref, T& record) const {
        size_t offset;
        return Resolve(kind, ref, sizeof(T), offset) && Read(offset, record);
    }

    // Walks records laid one after another from `start`, each giving its own
    // size in its first byte (wordSize false) or first 16-bit word (true).
    // The walk ends at the slot's end or at an end mark; it stops with false
    // at a size below minSize or reaching beyond the slot, or when the
    // visitor answers false.
    bool Walk(size_t start, bool wordSize, size_t minSize,
              const std::function<bool(size_t offset, size_t size)>& visit) const;

private:
    const BYTE* m_data = nullptr;
    size_t m_length = 0;
};
