// The report attributes of a run: seven print attributes that may change
// from one report to the next, each taken from the script's report settings
// ("!REPORT") or from a data item named by its -item option.
#pragma once

#include <cstdint>

#include "keenv.h"

// Entry flags.
#define PRRA_REPORT 0x01     // the option is "!REPORT"
#define PRRA_ITEM 0x02       // the option names a data item
#define PRRA_APPLIES 0x10    // the attribute applies to this run's method
#define PRRA_CHANGED 0x20    // the current value differs from the one before
#define PRRA_MAPENTRY 0x20000  // read as the value of a map entry
#define PRRA_NOCASE 0x40000    // compared without regard to case

// One row of the constant attribute table.
struct PrRAttrInfo {
    const char* option;
    int section, key;
    const char* fallback;  // null: none
    uint32_t flags;        // PRRA_MAPENTRY, PRRA_NOCASE
    int printOnly;         // 1: applies to the print method only
    uint32_t checkKind;    // PrMACheckAttribute kind, 0 none
    int mapping;           // 0 none, 1 print side, 2 side change
};

// One entry of a run's table (five fields).
struct PrRAttrEntry {
    int32_t row;
    uint32_t flags;
    const PrRAttrInfo* info;
    const char* option;  // the run environment's text, not owned
    char* current;       // owned copy, or null
};

#define PRRA_COUNT 7
// Rows of the table.
#define PRRA_ROW_FORMSIZE 0
#define PRRA_ROW_FORMNAME 1
#define PRRA_ROW_PRINTBIN 2
#define PRRA_ROW_PRINTBINNAME 3
#define PRRA_ROW_COPIES 4
#define PRRA_ROW_PRINTSIDE 5
#define PRRA_ROW_SIDECHANGE 6
extern const PrRAttrInfo PrRAttrInfoTbl[PRRA_COUNT];

// Builds the table from the run environment's options (without an output
// scale the form size and name come from the script): 0, -1 memory, -2.
int PrRAMakeRepAttr(KEENVTbl* env);
// Prepares the table for one output run: 0 or -2.
int PrRAInit(KEENVTbl* env);
// Reads the "!REPORT" values from the script (its path, or the open handle
// when the path is null) into the entries `count` and `table`: 0, or a
// builder result code.
int PrRAGetScriptAttr(const char* scriptPath, int script, int count, PrRAttrEntry* table);
// Records a data item's value for one entry: 0 or -2.
int PrRASetAttrDataFromFile(PrRAttrEntry* entry, const char* value);
// Frees the run's report attribute table and clears its fields.
void PrRAFreeRepAttr(KEENVTbl* env);
