// The report attributes of a run: the print attributes that may change from
// one report to the next (form size, form name, paper bin, paper bin name,
// copies, print side and side change). An -item option names where each
// value comes from: "!REPORT" the print script, any other value a data item.
// The table lives in the run environment (kecRepAttrTbl, kecRepAttrCount,
// kecRepAttrSummary); it passes only between the engine's own modules, so
// its entries hold native pointers.
#pragma once

#include <cstdint>

#include "keenv.h"
#include "prmaassoc.h"

// Entry flags.
#define PRRA_REPORT 0x01      // the option is "!REPORT"
#define PRRA_ITEM 0x02        // the option names a data item
#define PRRA_APPLIES 0x10     // the attribute applies to this run's output method
#define PRRA_CHANGED 0x20     // the current value differs from the one before
#define PRRA_MAPENTRY 0x20000  // read as the value of a map entry
#define PRRA_NOCASE 0x40000    // compared without regard to case

#define PRRA_ROWS 7
// Rows of the definitions (the order of the table).
#define PRRA_ROW_FORMSIZE 0
#define PRRA_ROW_FORMNAME 1
#define PRRA_ROW_PRINTBIN 2
#define PRRA_ROW_PRINTBINNAME 3
#define PRRA_ROW_COPIES 4
#define PRRA_ROW_PRINTSIDE 5
#define PRRA_ROW_SIDECHANGE 6

// The definition of one report attribute.
struct PRRATTRINFO {
    const char* option;        // the option, as messages name it
    int section;               // source in the print script
    int key;
    const char* defaultValue;  // null: none
    DWORD rowFlags;            // PRRA_MAPENTRY, PRRA_NOCASE
    bool printOnly;            // applies to the print method only
    int checkKind;             // kind of PrMACheckAttribute, 0 none
    const PRASSOC* map;        // data values are mapped through this table, or null
    int mapCount;
};
extern const PRRATTRINFO PrRAttrInfoTbl[PRRA_ROWS];

// One entry of a run's table.
struct PRREPATTR {
    int32_t row;
    DWORD flags;               // PRRA_
    const PRRATTRINFO* info;
    const char* option;        // the option's value (a text of the run environment)
    char* value;               // the current value (owned), or null
};

// Builds the table from the run environment's options: 0, -1 no memory,
// -2 no environment.
int PrRAMakeRepAttr(KEENVTbl* env);
// Prepares the table for one output run (method 1 to 8): 0 or -2.
int PrRAInit(KEENVTbl* env, int method);
// Records a data item's value for one entry: 0, -1 no memory, -2 a null
// entry or value, or a value the entry's map does not know. An empty value
// keeps the current one.
int PrRASetAttrDataFromFile(PRREPATTR* entry, const char* value);
// Frees the run's report attribute table and clears its fields.
void PrRAFreeRepAttr(KEENVTbl* env);
