// The form constants: the 1024-byte header record every form definition
// starts with (tagmedConst), its defaults, the checks of a loaded header, the
// fields kept in step with the partitions and the form data, the print lines
// of format type 5 and the lowest definition level a form's contents need.
//
// CMedConst works for the form item manager, which owns the items and the
// partitions; it reaches them through CMedConstHost.
#pragma once

#include <cstdint>
#include <cstring>

#include "medgroup.h"
#include "plat/collections.h"
#include "plat/cstring.h"

class CMedItem;

#pragma pack(push, 1)
// Fields are read and written through the byte offsets they have in the
// record; every multi-byte field is little-endian. Bytes no code here names
// are carried unchanged.
struct tagmedConst {
    uint8_t bytes[1024];

    uint8_t Byte(int off) const { return bytes[off]; }
    void SetByte(int off, uint8_t v) { bytes[off] = v; }
    uint16_t Word(int off) const { return static_cast<uint16_t>(bytes[off] | (bytes[off + 1] << 8)); }
    void SetWord(int off, uint16_t v) {
        bytes[off] = static_cast<uint8_t>(v & 0xFF);
        bytes[off + 1] = static_cast<uint8_t>(v >> 8);
    }
    void Zero(int off, int count) { std::memset(bytes + off, 0, static_cast<size_t>(count)); }
};
#pragma pack(pop)
static_assert(sizeof(tagmedConst) == 1024, "tagmedConst is a 1024-byte record");

// Byte offsets of the named fields.
#define MEDCONST_LEVEL 13
#define MEDCONST_MEDHEIGHT 20
#define MEDCONST_MEDWIDTH 22
#define MEDCONST_RECLEN 24
#define MEDCONST_BACKCOLOR 26
#define MEDCONST_FLAG28 28
#define MEDCONST_FLAG29 29
#define MEDCONST_DECPOINT 30
#define MEDCONST_SEPARATOR 31
#define MEDCONST_FLAG36 36
#define MEDCONST_ULINE 54
#define MEDCONST_PAPERSIZE 60
#define MEDCONST_PITCH90 63
#define MEDCONST_FLAG71 71
#define MEDCONST_LINEPITCH 256
#define MEDCONST_PRTSTART 388
#define MEDCONST_PRT390 390
#define MEDCONST_PRT392 392
#define MEDCONST_PRTEND 394
#define MEDCONST_PARTFLAG 396
#define MEDCONST_PARTCOUNT3 397
#define MEDCONST_FDCOUNT 400
#define MEDCONST_FDPERLINE 402
#define MEDCONST_FDDIR 404
#define MEDCONST_BACKCOLOR2 419
#define MEDCONST_TARGETAPP 908

// Bits of the flag bytes.
#define MEDC28_REQUIRED 0x80
#define MEDC28_REFUSED 0x20
#define MEDC28_PACKED 0x04
#define MEDC29_CHECKED 0x08
#define MEDC36_CLASSIF 0x04
#define MEDC36_LEVEL131 0x08
#define MEDC36_FINE 0x20
#define MEDC36_NEWER 0x80

// Levels of a definition: bit 7 marks the current family (129-136).
#define MEDLEVEL_FAMILY 0x80
#define MEDLEVEL_MAXFAMILY 136
#define MEDLEVEL_MAXOLD 15
// Bytes of the converter's read parameter block that the header check reads.
#define INMEDPB_REFUSE 18
#define INMEDPB_LEVEL 19

// The form data of a form of another format type than 5 (the page blocks'
// forms-control data).
struct CMedFormData {
    uint16_t start = 0;
    uint16_t length = 0;
    uint16_t rowPitch = 0;
    uint16_t columnWidth = 0;
    uint16_t count = 0;
    uint16_t perLine = 0;
    uint8_t direction = 0;
};

// What the form constants need of the form item manager and its page layout.
class CMedConstHost {
public:
    virtual ~CMedConstHost() = default;
    virtual CTypedPtrList<CPtrList, CMedItem*>& GetItemList() = 0;
    virtual CTypedPtrList<CPtrList, CMedGroup*>& GetGroupList() = 0;
    virtual int GetFormatType() = 0;
    // Blocks in use (the page blocks' IsBlock).
    virtual int IsBlock() = 0;
    virtual int GetBarChkBarcode() = 0;
    // The placeholder list of the last save preparation is empty.
    virtual int IsDummyListEmpty() = 0;
    // 0 without form data.
    virtual int GetFormData(CMedFormData& data) = 0;
    // The manager's numbered message (1 without showing it when messages are
    // off).
    virtual int MngMessageBox(unsigned int message, int flag) = 0;

    // The page layout steps of InitPosMng; each gives 0 on failure.
    virtual int PosCreateInfo(int formatType) = 0;
    virtual int PosSetDesInfo(tagmedConst* constants) = 0;
    virtual void PosSetGroupList() = 0;
    virtual void PosShowGroup(const CString& name) = 0;
    virtual int PosUpdateOutInfo() = 0;
};

class CMedConst {
public:
    explicit CMedConst(CMedConstHost* host);

    tagmedConst& GetMedConst() { return m_medConst; }

    void InitMedConst();
    // pb: the converter's read parameter block.
    int checkInMed(const uint8_t* pb);
    // The checked mark (no added byte) that a definition passing the header
    // check carries in memory.
    void MarkChecked();
    static int IsFineUnitLevel(uint8_t level);
    uint8_t GetSia(int atLeast131);
    void SetPartFlag();
    int GetDeepestRecLevel();
    int CheckPrintLine(int unit);
    void SetDefaultPrintLine();
    int InitPosMng();

    int IsClassIF() const { return (m_medConst.Byte(MEDCONST_FLAG36) & MEDC36_CLASSIF) ? 1 : 0; }
    int IsChkULine() const { return (m_medConst.Byte(MEDCONST_ULINE) & 0x80) ? 1 : 0; }
    uint8_t GetDspBackColor() const { return m_medConst.Byte(MEDCONST_BACKCOLOR); }
    uint8_t GetDspBackColor2() const { return m_medConst.Byte(MEDCONST_BACKCOLOR2); }

private:
    // Each rule of GetSia over the items; non-zero when one needs its level.
    int NeedsLevel136();
    int NeedsLevel135();
    int NeedsLevel134();
    int NeedsLevel133();
    int NeedsLevel132();
    int NeedsLevel131();
    CMedGroup* LastGroupOfKind(uint8_t partKind);
    void DefaultSeparators();

    CMedConstHost* m_host;
    tagmedConst m_medConst;
};
