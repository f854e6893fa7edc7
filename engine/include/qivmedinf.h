// Form information: the form's items, partition groups and page geometry,
// read through qivmedia into the engine's own tables.
//
// MedInfo reads the stored form once per run, after the print script: the
// item table pMedTbl (qivmedtbl.h), the partition group table pGrpTbl (only
// summary-table forms fill it), the geometry fields of envTbl and the page
// record name. Every length, offset, height and member read from the form is
// checked against the page image before the tables are used, so a damaged
// form is refused with a numbered message instead of being written past its
// page. OperatorSet then prepares each item for the operator that the
// script's DATA FORMAT entry assigned to it.
#pragma once

#include <cstdint>

#include "qivmedia.h"
#include "qivmedtbl.h"
#include "qivscpt.h"

// Members of one partition group, and of one record item.
#define GRP_ITEM_MAX 128
#define MED_PART_MAX 256
// Entries of the item table beyond those the item area can hold (items built
// by the engine itself: record members and the like).
#define MED_TBL_SPARE 2001
// Bytes one item takes in the reader's item area, and one group in its group area.
#define MED_ITEM_AREA_BYTES 64
#define MED_GROUP_AREA_BYTES 6

// Form formats (envTbl->cFormFormat).
#define MED_FORMAT_CARD 0x00
#define MED_FORMAT_GROUPED 0x20
#define MED_FORMAT_COLUMN 0x40
#define MED_FORMAT_SUMMARY 0xA0

// Record flags (MEDTBL::cRecFlags).
#define MED_REC_LAYOUT 0x01
#define MED_REC_HEAD 0x02
#define MED_REC_BODY 0x04
#define MED_REC_BARSOURCE 0x40
#define MED_REC_BAROPTION 0x80

// One partition group of a summary-table form.
struct GRPTBL {
    char caName[SCPT_NAME];
    char caShort[7];
    BYTE cBefore;  // low 7 bits lines before; 0x80 fixed position
    BYTE cAfter;   // low 7 bits lines after; 0x80 new page after
    uint16_t sStart;
    uint16_t sHeight;
    BYTE cFlag;
    MEDTBL* pItems[GRP_ITEM_MAX + 1];  // null-terminated
};

// The chain of total pages, one node per division.
struct KETPGNODE {
    int32_t iCount;
    KETPGNODE* pNext;
};

// --- process-wide results of the form reader ---------------------------------------------
extern GRPTBL** pGrpTbl;   // null-terminated, or null for forms without groups
extern char caWriteName[8];  // page record name
extern int cRhInfo;        // report head: 1 as tall as the page, 2 shorter, 0 none
extern char cPost;         // a postal-code item exists
extern char cDenBody;      // while reading: the items belong to the body
extern int iMukouPos;      // while reading: running offset of items without their own
extern int iBodyWork;      // while reading: body line length
extern char cMedCurrent;   // the form is of the current generation
extern KETPGNODE* pTpgChain;  // head of the total-page chain, or null

// Reads the form at `path` (the form file's full system path): 0, or -1
// after a reported error (no table is left half built).
int MedInfo(const char* path, ENVTBL* envTbl);
// Builds one item record into *slot; `record` 1 builds the names only.
// 0, or -1 after message 10.
int ItemInfo(const FRITEM* item, MEDTBL** slot, ENVTBL* envTbl, const char* name, int record);
// 0 when the file at `path` has `size` bytes, else -1 after a message.
int checkPmdSize(const char* path, long size);
// Prepares the item for the operator of its DATA FORMAT entry: 0, or -1
// after a message.
int OperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item);
// Whether the run divides its output: by page count, or by a division key
// among the form's items.
bool MedRunDivides(const ENVTBL* envTbl);
// Releases the item and group tables of the form (end of the run).
void MedInfoFree();

// The body-line bit of a form: the page holds several body lines.
inline bool MedMultiLine(const ENVTBL* envTbl) {
    return (envTbl->cFormFormat & MED_FORMAT_COLUMN) != 0 || envTbl->iBodyLines > 1;
}
