// The print-script parser (module qivscpt) and the tables it fills.
//
// ScriptInfo reads a ".qiv" print script line by line into the run's
// environment table envTbl and four tables: the item definitions of the
// DATA FORMAT sections (pUsrTbl), the paragraphs of [CONTROL] (pExtTbl),
// their statements and their DETAIL conditions (the statement and condition
// tables the caller passes). Every syntax error stops the parse with the
// engine's numbered message and the line number; no partial result is used.
//
// The records pass only between the engine's own modules, so their pointer
// fields are native pointers; text fields keep their byte widths.
#pragma once

#include <string_view>

#include <cstdint>

#include "keenv.h"
#include "ketext.h"
#include "plat/types.h"
#include "qivwin32.h"

struct KEDBTBL;
struct CASETBL;
struct CONNECTSTRTBL;
struct MEDTBL;

// --- limits ------------------------------------------------------------------------------
#define SCPT_LINE_BUF 2176     // the line buffer: at most 2,175 bytes a line
#define SCPT_USR_MAX 2000      // DATA FORMAT lines (pUsrTbl has one more, null, entry)
#define SCPT_EXT_MAX 135       // paragraphs (pExtTbl has one more, null, entry)
#define SCPT_PROC_MAX 1024     // slots of the statement table (the first stays empty)
#define SCPT_IF_MAX 128        // DETAIL conditions
#define SCPT_NAME 33           // item and partition names: 32 bytes and the terminator
#define SCPT_OPERAND 99        // operand texts
#define SCPT_EXPR 1024         // CAL expression buffer
#define SCPT_STRING_MAX 32     // characters between the quotes of a string
#define SCPT_NUMBER_DIGITS 18  // digits of a number

// Item-name kinds and their widths.
#define SCPT_ITEMTYPE_AN 1  // alphanumeric names, 6 characters
#define SCPT_ITEMTYPE_IT 2  // item names, 16 characters
#define SCPT_ITEMTYPE_DD 3  // data-definition names, 32 characters

// Field types.
#define SCPT_FIELD_VARIABLE 1
#define SCPT_FIELD_FIXED 2
#define SCPT_FIELD_CSV 3
#define SCPT_FIELD_PRO 4

// Delimiter codes besides a plain character. While the script is read, NONE
// is kept as SCPT_DELIM_NONE; the completion stores it as 0.
#define SCPT_DELIM_NONE 1
#define SCPT_DELIM_SPACES 2  // one or more blanks

// Operator codes of a DATA FORMAT entry.
enum : BYTE {
    OPE_NONE = 0,
    OPE_ADD = 1,
    OPE_SUB = 2,
    OPE_MUL = 3,
    OPE_DIV = 4,
    OPE_CAL = 5,
    OPE_SUM = 6,
    OPE_SPAGE = 7,
    OPE_LINE = 8,
    OPE_BODY = 9,
    OPE_BODYT = 10,
    OPE_ALL = 11,
    OPE_SET = 12,
    OPE_STPAGE = 13,
    OPE_CVTZ2C = 14,
    OPE_BPAGE = 15,
    OPE_BREAK = 16,
    OPE_MEAN = 17,
    OPE_MAX = 18,
    OPE_MIN = 19,
    OPE_CNT = 20,
    OPE_MEDIA = 21,
    OPE_DASH = 32,
    OPE_SHARED = 48,
    OPE_PAGE = 80,
    OPE_TPAGE = 81,
    OPE_PAGEALL = 82,
    OPE_TPAGEALL = 83,
    OPE_CASE = 96,
    OPE_HEADSTR = 97,
    OPE_TAILSTR = 98,
    OPE_XMEDIA = 99,
    OPE_CONNECTSTR = 100,
};

// Paragraph kinds of [CONTROL].
enum : BYTE {
    PARA_PAGE_HEAD = 1,
    PARA_CNTL_HEAD = 2,
    PARA_DETAIL = 3,
    PARA_CNTL_FOOT = 4,
    PARA_PAGE_FOOT = 5,
    PARA_EXTRA_HEAD = 6,
    PARA_EXTRA_FOOT = 7,
    PARA_REPORT_HEAD = 8,
};

// Statement kinds.
enum : BYTE { STMT_COMPUTE = 1, STMT_MOVE = 2, STMT_SET = 3 };

// --- the tables ----------------------------------------------------------------------------

// One DATA FORMAT line.
struct USRTBL {
    BYTE cRhFlag;               // 1 for lines of [DATA FORMAT RH]
    char caName[SCPT_NAME];     // item name
    uint16_t sLength;           // input field length, 0 when not given
    BYTE cOpe;                  // OPE_
    BYTE cMediaKind;            // 'B', 'J', 'O' or 'V' for MEDIA and XMEDIA
    uint16_t sBreakLevel;       // 1 to 16 for BREAK
    uint16_t sRep;              // 1 to 999 for REP, else 0
    char* pExpr;                // CAL expression (SCPT_EXPR bytes), else null
    char caOpe1[SCPT_OPERAND];  // first operand as written
    char caOpe2[SCPT_OPERAND];  // second operand of ADD, SUB, MUL, DIV
    MEDTBL* pOpeItem;           // operand item of XMEDIA, HEADSTR, TAILSTR (set-up)
    CASETBL* pCase;             // CASE list
    CONNECTSTRTBL* pConnect;    // CONNECTSTR list
};

// One statement of a paragraph.
struct PROCTBL {
    BYTE cKind;                  // STMT_
    char caName[SCPT_NAME];      // the item (COMPUTE, SET) or the MOVE source
    char caValue[SCPT_OPERAND];  // the MOVE target or the SET value
};

// One clause of a DETAIL condition (134 bytes).
struct IFCLAUSE {
    char caName[SCPT_NAME];
    char caOpe[2];               // one or two characters; 'E' 'L' marks ELSE
    char caValue[SCPT_OPERAND];  // a string with its quotes, or a number
};
static_assert(sizeof(IFCLAUSE) == 134, "a condition clause holds 134 bytes");

struct IFTBL {
    IFCLAUSE clause[3];  // unused clauses have an empty name
};

// One paragraph line of [CONTROL].
struct EXTTBL {
    BYTE cKind;                   // PARA_
    char caBreakItem[SCPT_NAME];  // CNTL-HEAD and CNTL-FOOT
    char caPartName[SCPT_NAME];   // partition name
    IFTBL* pIf;                   // DETAIL condition, or null
    PROCTBL** ppProc;             // first statement of the paragraph's run
};

// The run's environment table: what the script and the installation
// configuration set, and (filled later by the form reader) the form's
// geometry.
struct ENVTBL {
    BYTE cFormOnly;        // nonzero: only the form-related keys are read
    char caPrtInf[261];    // printer information file (configuration PRTINF)
    char caMedName[9];     // form name, 8 characters
    char caMedDir[781];    // form folder or list of folders, 780 characters
    char caMedSuf[5];      // form suffix (3 characters) or "NONE"
    BYTE cItemType;        // SCPT_ITEMTYPE_ (0 unset)
    char caDataFile[261];  // input data file
    BYTE cFieldType;       // SCPT_FIELD_ (0 unset)
    BYTE cDelimiter;       // separator, SCPT_DELIM_ code, 0 none (after completion)
    BYTE cRound;           // 'U', 'D', 'H' (0 unset)
    BYTE cPaging;          // 'C', 'P', 'M' (0 unset)
    BYTE cCurrency;        // currency sign (0 unset)
    int32_t iRhCount;      // [DATA FORMAT RH] lines
    EXTTBL* pPageHead;     // the PAGE-HEAD paragraph, or null
    EXTTBL* pPageFoot;
    EXTTBL* pExtraHead;
    EXTTBL* pExtraFoot;
    char caBefExec[128];  // command run before the output
    char caAftExec[128];  // command run after the output
    KEDBTBL* pDbTbl;      // the database record (set by the run driver)
    KEENVTbl* pKeEnv;     // the run record (set by the run driver)
    // Filled by the form reader: geometry and the control prefix.
    int32_t iLinePitch;
    BYTE cFormFormat;  // 0 card, 0x40 column or label, 0xA0 summary table
    int32_t iBodyLines;
    int32_t iPageLength;
    int32_t iPageDepth;
    BYTE cPartNameStyle;
    BYTE cPaperSize;
    int32_t iPaperWidth;
    int32_t iPaperHeight;
    BYTE cPrefixLen;  // control prefix before every slot: 0, 3 or 5
    int32_t iBodyLineLen;  // bytes between two body lines of the page image
    BYTE cCurrentForm;     // the form is of the current generation
    // Set by the run driver before the page writers run.
    int32_t iPagesPerDiv;  // pages per division; 0 none
    // The break items by level 1 to 16 (index 0 unused), set by the form reader.
    MEDTBL* pBreakItem[17];
    // Set by the page writers: the division key changed and the next output
    // belongs to a new division; the key as the division's title shows it
    // (the key item's length and 2 bytes, in the run's block store).
    BYTE cDivPending;
    char* pDivKeyCopy;
};

// The width of item names for an item-name kind.
int ScptNameWidth(int itemType);

// --- process-wide tables and settings ------------------------------------------------------
extern USRTBL* pUsrTbl[SCPT_USR_MAX + 1];
extern EXTTBL* pExtTbl[SCPT_EXT_MAX + 1];

// Settings the parser sets; each is reset at the start of a parse.
extern int iZeroDiv;     // -1 unset, 1 ZERO, 0 ERR
extern int iNotPrBar;    // -1 unset, 1 SKIPBCD Y, 0 otherwise
extern int iPrintDiv;    // -1 unset, else pages per print stream
extern int iConditionf;  // 1 ALL, 0 ONCE
extern int iSheelf;      // 1 LABEL, 0 NONE
extern char cWarn;       // 'Y', 'N', or 0 unset
extern char cErrMsg;     // 1 after ERRMSG N, else 0
// Total-page mode: 0 none, 1 TPAGE or STPAGE, 2 a run that only counts pages
// (set by the run driver), 3 TPAGE-ALL. Not reset by the parser.
extern int iTpage;

// What the run driver tells the parser about the run.
struct SCPTRUN {
    QIVFILE* pPrtInf;   // the printer information file being built, or null
    int iMedOption;     // the form was given as an option of the run
    int iPrtOption;     // the printer was given as an option of the run
    int iSecondPass;    // the printing pass after a counting pass
    int iPreview;       // a preview run: PRTDIALG lines are dropped
    int iFormFromData;  // multi-form data chose the form
};
extern SCPTRUN stScptRun;
// Which of BEFEXEC (bit 0) and AFTEXEC (bit 1) the completion took from the
// configuration rather than the script (the run driver clears it).
extern int iExecFromConfig;

// --- the parser ------------------------------------------------------------------------------

// Parses the script at `path` (a system path). `procTbl` has SCPT_PROC_MAX
// slots and `ifTbl` SCPT_IF_MAX; both may be null in the form-only pass.
// 0 when the whole file was read; -1 after a reported error.
int ScriptInfo(const char* path, ENVTBL* envTbl, PROCTBL** procTbl, IFTBL** ifTbl, int formOnly);

// The first line of a script's bytes that the key-file reader refuses
// (counted from 1) and the parser's message for it: 34 a line over the line
// buffer (a comment too), 15 a section line without "]" or text before the
// first section, 16 text after the "]" or a NUL byte. 0 when every line is
// sound.
int ScriptDamage(std::string_view bytes, long* line);

// Completes the settings from the installation configuration; 0, or -1 when
// the configuration cannot be read (message already reported).
int ConfigInfo(ENVTBL* envTbl);

// Parses a DETAIL condition starting at its "(": the position after it, 0 for
// a malformed condition (the caller reports message 33), or -1 when memory
// ran out (message 10 reported).
intptr_t IfInfo(const char* text, IFTBL** slot, int nameWidth, int lineNo);

// Parses one statement line into slots from `slot` up to (not including)
// `limit`: the slot after the last record written, or null after its message.
PROCTBL** ProcInfo(const char* line, PROCTBL** slot, PROCTBL** limit, int nameWidth, int lineNo);

// Frees every record of the script tables and clears them (the run driver's
// clean-up of a run).
void ScriptTblFree(PROCTBL** procTbl, IFTBL** ifTbl);

// --- helpers shared by the script's line parsers ---------------------------------------------
namespace scpt {

using ke::IsBlank;
const char* SkipBlanks(const char* p);
// Reads a number operand: digits, at most one point, a sign only first, at
// most 18 digits, ended by a byte of `enders` or the end. Returns the end, or
// null when malformed.
const char* ScanNumber(const char* p, const char* enders);
// Reads an item name of at most `width` bytes (never splitting a double-byte
// character) ended by a byte of `enders` or the end; null when it is empty or
// longer.
const char* ScanName(const char* p, int width, const char* enders);
// Copies [from, to) into a field of `size` bytes with its terminator.
using ke::CopyField;

}  // namespace scpt
