// The run environment of one engine call and the process-wide state that the
// entry records for the modules below it.
//
// KEENVTbl is zero-filled at entry, filled from the options and the
// installation configuration, read by every module through pKeEnv, and
// released by KeFree before the entry returns. Text fields are owned copies
// allocated with Kefralloc unless marked otherwise. The record passes only
// between the engine's own modules, so its fields hold native pointers.
#pragma once

#include <cstdint>

#include "plat/types.h"
#include "qivcharconv.h"
#include "qivengine.h"

// Output methods (the method byte of the run carries bit 7 besides the number).
#define KE_METHOD_PRINT 1
#define KE_METHOD_RUNFLAG 0x80

// Option flags (kecOptFlags).
#define KE_OPT_NUMNULL 0x01     // numeric null handling
#define KE_OPT_BARNULL 0x02     // bar-code null handling
#define KE_OPT_META_NOPRN 0x08  // metafile run without a printer name
#define KE_OPT_META 0x80        // metafile run

// Input codes (kecInDataCode).
#define KE_CODE_SJIS 0
#define KE_CODE_UCS2LE 1
#define KE_CODE_UCS2BE 2
#define KE_CODE_UTF8 3
#define KE_CODE_EUC 4
#define KE_CODE_NONE 255

// One section of a multi-form run: form name, page count, links. The first
// node is the run's multi-form work area.
struct KeMFNode {
    char* name;
    int32_t pages;
    KeMFNode* prev;
    KeMFNode* next;
};

struct KEENVTbl {
    char* kecTitle;                // -title
    char* kecAssetsDir;            // -assetsdir, else RESOURCEDIR
    char kecDataFile[261];         // -f, quotes removed
    char* kecVisualDir;            // -visualdir
    char* kecScriptTitle;          // not owned: a static 66-byte buffer
    BYTE kecOutMethod;             // method number with bit 7 (129 for print)
    char* kecIn0File;              // -in0 (also the configuration source when given)
    char* kecIn1File;              // -in1
    char* kecPrtInfFile;           // -p
    int32_t kecPrintMode;          // 1 after -atprtmode output
    char* kecPrinterName;          // -n
    char* kecCopies;               // -c
    BYTE kecOptFlags;              // KE_OPT_
    BYTE kecInDataCode;            // KE_CODE_
    DWORD* kecTtlLimits;           // not owned: the title-limit table (8 entries)
    HANDLE kecTtlInfoFile;         // -ttlinfo, open
    int32_t kecMsgMode;            // 0 no message boxes, 1 message boxes
    char* kecOvdFile;              // -inovdfile
    QivCallRecord* kecCallRecord;  // not owned: the entry's copy of the call record
    int32_t kecStartPageIdx;       // -r minus 1; -1 not given
    int32_t kecEndPage;            // -e; -1 not given
    int32_t kecStartPage0;         // the start page index when given, else 0
    int32_t kecCallerMode;         // the mode as the caller passed it
    BYTE kecMultiForm;             // 1 with -grpdelimit
    char* kecScriptName;           // the script name (multi-form: of the current section)
    BYTE kecGrpDelimit;            // tab, blank, 1 FIXED, 2 FIXED_DELIMIT, or the character
    char* kecScriptPath;           // resolved script path without extension
    int32_t kecGrpBytes;           // -grpbytes
    KeMFNode* kecMFWork;           // multi-form work area and section list
    int32_t kecStartPageCopy;
    int32_t kecEndPageCopy;
    char* kecPrintBin;      // -atprintbin
    char* kecPrintBinName;  // -atprintbinname
    char* kecRepAttr[6];  // form size, form name, -itemprintbin, -itemprintbinname, -itemcopy, -itemprintside
    char* kecPrintSide;   // -atprintside
    const char* kecDuplex;      // not owned: what the print side maps to (a table value)
    const char* kecSideChange;  // not owned: likewise
    char* kecOutputScale;       // -atoutputscale
    int32_t kecOutputScaleGiven;
    int32_t kecEQuillState;      // 0 not asked, 1 document generator present, 2 absent
    BYTE kecCnvCode;             // the input code with UCS-2 replaced by UTF-8
    int32_t kecCnvResult;        // result of PrCvCharSetEnv
    PRCVHANDLE kecCnvHandle[3];  // KeOpenCnvHandle: to the input code, back, UCS-2 to UTF-8
    char kecSpoolLevel[8];       // CONTSPOOL, default "LV1"
    BYTE kecRecordCal;           // RECORDCAL "Y"
    BYTE kecBarNlEnd;            // BARNLEND "Y"
    // Report attributes of the run: the table, its entry count and the
    // summary word (bit 0 some option is "!REPORT", bit 1 some names an item).
    void* kecRepAttrTbl;
    int32_t kecRepAttrCount;
    DWORD kecRepAttrSummary;
    // Log settings read by KeLogGetReg (test print only).
    char kecLogFile[262];
    DWORD kecLogSize;
    // OVL of the print script: 'Y' print the overlay, 'N' do not, 0 not given.
    BYTE kecOverlay;
    // Page counters of the run, kept by the page writers.
    int32_t kecRunPages;     // the run's page counter (PAGE-ALL)
    int32_t kecMethodPages;  // the output method's page counter
    int32_t kecPagesOut;     // pages output
    BYTE kecDivTotals;       // total pages are counted per division
    BYTE kecInputShared;     // a counting pass leaves the input file open
    // Set up by the entry for the run driver.
    char kecWorkDir[261];        // the configured work folder ("" the system's temporary folder)
    BYTE kecNoDialog;            // WEXADLG asked the stream to show no dialog for this run
    BYTE kecConfigFromCaller;    // the configuration was read from the caller's -in0 file
    DWORD kecMethodMask;         // output methods selected (bits of qivmethod.h)
    struct PrMAParam* kecJob;    // the attribute files of the call (made at the first run)
    // The form copy of the run (KeMedCopy) and what the stream is told of it.
    BYTE kecPrtInfReady;         // multi-form: the printer information file is prepared
    BYTE kecRegOverlay;          // the overlay is registered with the print manager
    char kecMedStreamName[261];  // base name of the form copy (the stream's form name)
    char* kecMedCopyPath;        // the ".pmd" copy in the work folder
    char* kecMedTmpName;         // the first temporary name made for it
    char* kecMFOverlayName;      // not owned: the overlay name of a multi-form section
    char kecOvlName[9];          // overlay name for the stream; 8 blanks: none
    char* kecOvlPath;            // the overlay beside the form (260 bytes)
    // Multi-form state (kemform.h): the section being printed and how the
    // run got there.
    char kecMFName[261];         // current form name, in the engine's code
    char kecMFNameData[261];     // current form name in the data's code (input codes 1 to 4)
    char kecMFFirstData[261];    // first form name in the data's code
    char kecMFFormPath[261];     // the form folder joined with the current form name
    BYTE kecMFChanged;           // a record named another form
    BYTE kecMFEndOfInput;        // the record reader met the end of the input file
    KeMFNode* kecMFCurrent;      // the current section
    KeMFNode* kecMFReplayStart;  // first section of a replay with the total pages known
    BYTE kecMFReplay;            // a replay is running
    int32_t kecMFSectionPages;   // pages of the current section (starts at 1)
    int32_t kecMFEarlierPages;   // pages of every earlier section
    int32_t kecMFStartPage;      // working copy of the start page index (-1 not given)
    int32_t kecMFEndPage;        // working copy of the end page (-1 not given)
};

// Converter slots of kecCnvHandle.
#define KE_CNV_TO_INPUT 0    // Shift-JIS to the input's code
#define KE_CNV_FROM_INPUT 1  // the input's code to Shift-JIS
#define KE_CNV_UCS2 2        // UCS-2 to UTF-8

// --- process-wide state recorded by the entry --------------------------------------
// The run environment of the call in progress (null outside a call).
extern KEENVTbl* pKeEnv;
// The caller mode as passed to the entry (read by the message writer).
extern int iKeCallerMode;
// Set by the run driver for a run on behalf of a web server.
extern int iKeWebRun;
