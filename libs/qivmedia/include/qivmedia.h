// qivmedia: the form-definition reader of the print engine.
//
// The engine opens a stored form with fcrmain and walks it level by level:
// the header (frmdcst), the items (frmditm) and the partition groups with
// their members (frmdgrp). The reader hands out the values the engine takes
// from a form, in the records below; how they are stored in the ".pmd" file
// is the business of the form model, whose loader this library's provider
// uses; that provider is registered when the library loads, and a test may
// register one of its own (qivmedia::SetFormProvider). Without a provider no
// form can be opened.
//
// Every call returns 0 or 1 for success as documented and a negative code
// for failure; the codes are those the engine maps to its messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "plat/types.h"

// --- result codes ---------------------------------------------------------------------
#define FR_OK 0
#define FR_DELIVERED 1     // frmedchk, frflvchk, frmdcst, frmditm, frmdgrp
#define FR_NOMORE (-1)     // frmditm, frmdgrp: nothing left at this level
#define FR_ERR_NOMEM (-213)
#define FR_ERR_NOTFOUND (-209)  // the form file does not exist
#define FR_ERR_INUSE (-202)     // the form file is locked by another program
#define FR_ERR_READ (-204)      // the form file could not be read
#define FR_ERR_FORMAT (-251)    // not a form file, or no provider to read it
#define FR_ERR_UNSUPPORTED (-252)
#define FR_ERR_DAMAGED (-901)   // a value of the form lies outside its own bounds
#define FR_ERR_ORDER (-300)     // a call out of the walk's order

// --- type codes of a form item (FRITEM::cType) ---------------------------------------------
// The low 4 bits carry the kind; 0 means "see the secondary type".
#define FR_TYPE_SECONDARY 0  // FRITEM::cSubType: 0 alphanumeric, 1 numeric, 2 Japanese
#define FR_TYPE_NUMERIC 1
#define FR_TYPE_ALNUM 2
#define FR_TYPE_JAPANESE 3
#define FR_TYPE_MIXED 4
#define FR_TYPE_POSTAL 6
#define FR_TYPE_BARCODE 7
#define FR_TYPE_IDNUMERIC 8  // identification number: numeric
#define FR_TYPE_IDALNUM 9    // identification text: alphanumeric
#define FR_TYPE_CONTROL 14   // an item whose control byte is printed before its value
#define FR_TYPE_RECORD 16    // a record item: its members follow it
#define FR_TYPE_NONE 0xFF    // a kind that carries no data (never delivered)

#define FR_SUB_ALNUM 0
#define FR_SUB_NUMERIC 1
#define FR_SUB_JAPANESE 2

// Header version from which the extended body count and the item extensions exist.
#define FR_VERSION_EXT 131

// Form kinds (FRHEADER::cKind); kind 4 is not supported by the engine.
#define FR_KIND_UNSUPPORTED 4

// Attribute bits of an item (FRITEM::cEdit, FRITEM::cAttr).
#define FR_ATTR_DATE 0x02

// Record-area sharing of an item (FRITEM::cShare).
#define FR_SHARE_NONE 0
#define FR_SHARE_ORIGIN 1  // the share origin: the placement whose field it is
#define FR_SHARE_COPY 2    // a further placement, writing into the origin's field

#define FR_NAME 33   // data-definition and group names: 32 bytes and the terminator
#define FR_SHORT 7   // short names: 6 characters and the terminator
#define FR_REPTEXT 33
#define FR_BAROPTION 6

// The form's common settings.
struct FRHEADER {
    uint32_t lFileSize;    // bytes of the form file as the header records them
    uint32_t lItemArea;    // bytes of the item area
    uint32_t lGroupArea;   // bytes of the group area
    uint16_t sVersion;     // header version
    BYTE cCurrent;         // 1: a form of the current generation
    BYTE cKind;            // form kind
    BYTE cFormat;          // form format: 0-15 card, 0x20-0x2F grouped, 0x40 column or label, ...
    uint16_t sLinePitch;   // line pitch
    uint16_t sBodyLines;   // body lines per page (short count)
    uint16_t sBodyLinesExt;  // body lines per page (version 131 and later)
    uint16_t sPageLength;  // bytes of the page image
    uint16_t sPageDepth;   // depth of the page, in the unit of the line pitch
    BYTE cPartNameStyle;
    BYTE cPaperCode;       // 5 bits; 15 custom size
    uint16_t sPaperWidth;  // custom size only
    uint16_t sPaperHeight;
    BYTE cPrefix;      // items carry a control prefix
    BYTE cLongPrefix;  // the prefix is the long one
};

// One form item.
struct FRITEM {
    BYTE cType;         // FR_TYPE_
    BYTE cSubType;      // FR_SUB_ when the type's low bits are 0
    BYTE cControl;      // control byte of FR_TYPE_CONTROL (an embedded medium's media letter)
    BYTE cBarKind;      // bar-code kind of FR_TYPE_BARCODE
    uint16_t sDataLength;    // 0: the item has no data length of its own
    uint16_t sLayoutLength;  // layout length
    uint16_t sOffset;        // slot offset (only with a data length)
    uint16_t sPlaces;        // decimal places
    uint16_t sLineOffset;
    uint16_t sRepeat;   // 0 or 1: no repeat
    BYTE cBodyEnd;      // the body ends before this item (the first one after the body record's)
    BYTE cBody;         // record items: this record is the body
    BYTE cEdit;         // editing attribute bits (any set: numeric printed unsigned; a date or time edit)
    BYTE cAttr;         // attribute byte (FR_ATTR_DATE)
    BYTE cGroupInd;     // suppress repeated values
    uint16_t sMembers;  // record items: members that follow
    char caShort[FR_SHORT];
    char caName[FR_NAME];
    // The item extension (header version 131 and later).
    BYTE cHasExt;
    uint16_t sExtPlaces;  // decimal places of a numeric body item
    BYTE cExtBarKind;     // a more exact bar-code kind, 0 none
    char caRepText[FR_REPTEXT];  // text shown for a repeated value, empty none
    BYTE cHasBarOption;
    BYTE baBarOption[FR_BAROPTION];  // a 32-bit and a 16-bit value: option bits and direction, add-on length
    char caBarSource[FR_SHORT];      // short name of the item the option names, empty none
    // Record-area sharing: further placements of one data item bear its
    // name and write into its one field. The share origin is the first;
    // each copy names the origin, the origin its first copy.
    BYTE cShare;                     // FR_SHARE_
    char caSharePartner[FR_SHORT];   // short name of the other side, empty none
};

// One partition group.
struct FRGROUP {
    char caName[FR_NAME];
    char caShort[FR_SHORT];
    BYTE cBefore;  // low 7 bits lines before; 0x80 fixed position
    BYTE cAfter;   // low 7 bits lines after; 0x80 new page after
    uint16_t sStart;   // place of a fixed partition, 0 for a relative one
    uint16_t sHeight;  // both in the unit of the header's line pitch
    BYTE cFlag;
};

namespace qivmedia {

// One opened form, as the provider reads it.
class FormSource {
public:
    virtual ~FormSource() = default;
    virtual void Header(FRHEADER* header) = 0;
    // FR_DELIVERED, FR_NOMORE, or a negative code.
    virtual int NextItem(FRITEM* item) = 0;
    virtual int NextGroup(FRGROUP* group) = 0;
    // The next member's short name (FR_SHORT bytes).
    virtual int NextMember(char* shortName) = 0;
};

// Opens forms by path.
class FormProvider {
public:
    virtual ~FormProvider() = default;
    // FR_OK with *source set, or a negative code.
    virtual int Open(const char* path, std::unique_ptr<FormSource>* source) = 0;
};

// Registers the provider (not owned; null removes it).
void SetFormProvider(FormProvider* provider);
FormProvider* GetFormProvider();

// The item library's kind codes (GetKind) and the reader's type codes: one
// table. FR_TYPE_NONE for a kind that carries no data; a type of
// FR_TYPE_SECONDARY comes with its secondary type.
struct KindType {
    int itemKind;
    BYTE type;
    BYTE subType;
};
const KindType* KindTypeTable(size_t* count);
// The type of an item kind; false for a kind the table does not know.
bool TypeOfKind(int itemKind, BYTE* type, BYTE* subType);

}  // namespace qivmedia

// The reader's control block: one per open form.
struct FRCTL {
    qivmedia::FormSource* pSource;
    int iLevel;     // last level checked with frflvchk
    int iState;     // 0 closed, 1 open, 2 header checked, 3 walk initialised
    int iGroupOpen; // a group was delivered and its members may follow
    FRHEADER stHeader;
};

extern "C" {
// Opens the form at `path` (a system path). `options` and `mode` are carried.
int fcrmain(FRCTL* ctl, const char* path, int options, int mode);
// Checks the form's header set: FR_DELIVERED, or a negative code.
int frmedchk(FRCTL* ctl);
// Initialises the item walk: FR_OK.
int frmdinit(FRCTL* ctl);
// Allows reading of `level` (1 header, 2 items, 3 groups): FR_DELIVERED.
int frflvchk(FRCTL* ctl, int level, int flag);
// Copies the common settings: FR_DELIVERED.
int frmdcst(FRCTL* ctl, FRHEADER* header);
// The next item: FR_DELIVERED, FR_NOMORE, or a negative code.
int frmditm(FRCTL* ctl, FRITEM* item);
// Mode 1 the next group into *group; mode 2 the next member of the group just
// delivered into `member` (FR_SHORT bytes).
int frmdgrp(FRCTL* ctl, int mode, FRGROUP* group, char* member);
// Closes the form: FR_OK.
int fcrcancel(FRCTL* ctl);
// Zero-filled memory, or null; frfree takes null.
void* fralloc(size_t size);
void frfree(void* block);
}
