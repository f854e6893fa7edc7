// The map from section and key numbers to the names of the text. It is the
// only place where a number meets a name: the reader, the writer and every
// caller go through it, so a script written here is what the engine reads.
//
// Numbers come from the callers (designer, wizard, print control, engine and
// its attribute-file builder); names of the engine's own sections and
// keywords are those of its script grammar. Names of the print-manager
// sections never begin with an engine section name, and names added to the
// environment section never begin with an engine keyword, because the engine
// matches both as prefixes (a table test checks it).
#include "qivscriptmap.h"

#include <algorithm>
#include <cstring>

namespace qivscript {
namespace {

// These short names fill the role column of the table. Within these lookups only Role::Engine
// changes a result, and only on the key rows of section 0, where IsEngineKeyword looks for it.
// Changing the role of such a row is therefore more than a label: it switches its keyword between
// prefix matching and whole-name matching wherever ResolveKey is used.
constexpr Role E = Role::Engine;
// The keys of section 1 carry this role, although the section's own row is marked as Engine.
// Prefix matching does not apply to them either way, because IsEngineKeyword turns down every
// section but 0.
constexpr Role P = Role::Passed;
// Found only on keys of section 0, such as RESOURCEDIR or NUMNULL. They stand beside engine
// keywords but are matched as whole names, so a longer keyword that merely begins with one of them
// is not taken for it.
constexpr Role S = Role::Settings;
// The macros that follow put this role on each row they make. QIVSCR_SWITCHES joins its text to
// every name as adjacent string literals and counts keys up from its base: ("STG", 12) gives
// STGHOLD as key 12 through STGKEEP15 as key 20. Each use takes nine numbers of section 8, so a
// single row added there needs a number outside those runs, as 9 to 11 are. QIVSCR_JOB_KEYS leaves
// out 16 and 18, which therefore have no name in any job section.
constexpr Role L = Role::Library;

// The keys of a job section; the eight methods share them.
#define QIVSCR_JOB_KEYS(s)                                                      \
    {s, 0, "TITLE", L, "job title"}, {s, 1, "OWNER", L, "job owner"},           \
        {s, 2, "SPOOL", L, "@SPOOL, @HOLD or @HOLD_SV"},                        \
        {s, 3, "JOBOPT3", L, "job switch, @YES when absent"},                   \
        {s, 4, "JOBOPT4", L, "job value 4 of the run"},                         \
        {s, 5, "COPIES", L, "copies counted by the print manager"},             \
        {s, 6, "JOBOPT6", L, "job value 6 of the run"},                         \
        {s, 7, "JOBOPT7", L, "job option kept by switch KEEP7"},                \
        {s, 8, "JOBOPT8", L, "job option kept with JOBOPT7"},                   \
        {s, 9, "JOBOPT9", L, "job option kept by switch KEEP9"},                \
        {s, 10, "JOBOPT10", L, "job option kept with JOBOPT9"},                 \
        {s, 11, "RELEASE", L, "@YES: the held job is released at RELEASETIME"}, \
        {s, 12, "RELEASETIME", L, "hold-release time"},                         \
        {s, 13, "JOBOPT13", L, "job switch, @NO for methods other than print"}, \
        {s, 14, "JOBOPT14", L, "job option kept by switch KEEP14"},             \
        {s, 15, "JOBOPT15", L, "job option kept by switch KEEP15"},             \
        {s, 17, "JOBOPT17", L, "job switch, @NO or @YES"}, {                    \
        s, 19, "BINNAME", L, "paper bin name of the job"                        \
    }

// The nine job switches of one method in the job-switch section.
#define QIVSCR_SWITCHES(m, k)                                                                               \
    {8, (k) + 0, m "HOLD", L, "1: hold the job"}, {8, (k) + 1, m "SW1", L, "reserved switch"},              \
        {8, (k) + 2, m "HOLDMODE", L, "hold mode, @HOLD_SV keeps the job"},                                 \
        {8, (k) + 3, m "KEEP4", L, "1: keep JOBOPT4"},                                                      \
        {8, (k) + 4, m "KEEP7", L, "1: keep JOBOPT7 and JOBOPT8"},                                          \
        {8, (k) + 5, m "KEEP9", L, "1: keep JOBOPT9 and JOBOPT10"},                                         \
        {8, (k) + 6, m "RELEASE", L, "hold-release time"}, {8, (k) + 7, m "KEEP14", L, "1: keep JOBOPT14"}, \
    {                                                                                                       \
        8, (k) + 8, m "KEEP15", L, "1: keep JOBOPT15"                                                       \
    }

// The keys of a fax section (the fax method's and the storage method's fax).
#define QIVSCR_FAX_KEYS(s)                                                                               \
    {s, 0, "RCVCOUNT", L, "number of RECEIVERnnnn keys"}, {s, 1, "FAXNUMBER", L, "single receiver"},     \
        {s, 2, "SENDER", L, "sender"}, {s, 3, "SUBJECT", L, "subject"}, {s, 4, "COMMENT", L, "comment"}, \
        {s, 5, "COVER", L, "cover page, @YES when absent"}, {                                            \
        s, 6, "LINE", L, "line, @OUTSIDE when absent"                                                    \
    }

// A row holds section number, key number, name, role and a description; key -1 marks the row that
// names the section itself. The pair of numbers must be unique, and so must each section name,
// because the searches stop at the first match. Key names may repeat in different sections, as
// TITLE does. Gaps are allowed: 12 is no section and resolves to an error. Sections 2 to 7 have no
// key rows, so their keys can be reached by name only. A section's number also decides its place
// when it is created, so renumbering moves it in newly written text.
const MapRow kTable[] = {
    // --- sections -----------------------------------------------------------------
    {0, -1, "ENVIRONMENT", E, "run settings"},
    {1, -1, "PRINTER", E, "printer lines copied into the printer information file"},
    {2, -1, "DATA FORMAT RH", E, "input fields of the report head, keyed by item name"},
    {3, -1, "DATA FORMAT", E, "input fields, keyed by item name"},
    {4, -1, "CONTROL", E, "paragraphs"},
    {5, -1, "DB CONNECT", E, "database connection"},
    {6, -1, "SQL RH", E, "SQL of the report-head row"},
    {7, -1, "SQL", E, "SQL of the detail rows"},
    {8, -1, "JOB SWITCHES", L, "job switches of every output method"},
    {9, -1, "JOB PRINT", L, "job of the print method"},
    {10, -1, "STORAGE", L, "electronic-storage attributes"},
    {11, -1, "JOB STORAGE", L, "job of the electronic-storage method"},
    {13, -1, "STORAGE FAX", L, "fax of the electronic-storage method"},
    {15, -1, "FAX", L, "fax attributes"},
    {16, -1, "JOB FAX", L, "job of the fax method"},
    {17, -1, "DELIVERY NOTES", L, "delivery to a Notes database"},
    {18, -1, "JOB NOTES", L, "job of the Notes method"},
    {19, -1, "DELIVERY GROUPWARE", L, "delivery to groupware"},
    {20, -1, "JOB GROUPWARE", L, "job of the groupware method"},
    {21, -1, "DELIVERY FILE", L, "delivery to a file"},
    {22, -1, "JOB FILE", L, "job of the file method"},
    {23, -1, "DELIVERY MAIL", L, "delivery by e-mail"},
    {24, -1, "JOB MAIL", L, "job of the e-mail method"},
    {25, -1, "DELIVERY APPLICATION", L, "delivery to an application"},
    {26, -1, "JOB APPLICATION", L, "job of the application method"},
    {30, -1, "PDF", L, "PDF document attributes"},

    // --- 0 ENVIRONMENT (also the keys of the installation settings) -------------
    {0, 0, "JOBUSER", L, "job owner for jobs whose run gives none"},
    {0, 1, "MEDNAME", E, "form name"},
    {0, 2, "MEDDIR", E, "form folder, or quoted folders joined by ;"},
    {0, 3, "MEDSUF", E, "form file suffix or NONE"},
    {0, 4, "DATAFILE", E, "input data file"},
    {0, 5, "ITEMTYPE", E, "AN or IT"},
    {0, 6, "FIELDTYPE", E, "VARIABLE, FIXED, CSV or PRO"},
    {0, 7, "DELIMITER", E, "field delimiter"},
    {0, 8, "ROUND", E, "UP, DOWN or HALF"},
    {0, 9, "PAGING", E, "CF, PF or MD"},
    {0, 10, "FORMTYPE", E, "LABEL or NONE"},
    {0, 11, "OUTPRINT", L, "1: the print method is selected"},
    {0, 12, "OUTSTORAGE", L, "1: electronic storage is selected"},
    {0, 13, "OUTFAX", L, "1: fax is selected"},
    {0, 14, "OUTNOTES", L, "1: Notes is selected"},
    {0, 15, "OUTGROUPWARE", L, "1: groupware is selected"},
    {0, 16, "OUTFILE", L, "1: file output is selected"},
    {0, 17, "OUTMAIL", L, "1: e-mail is selected"},
    {0, 18, "OUTAPPL", L, "1: application output is selected"},
    {0, 19, "DEVSTORAGE", L, "device of electronic storage"},
    {0, 20, "DEVFAX", L, "device of fax"},
    {0, 21, "DEVNOTES", L, "device of Notes"},
    {0, 22, "DEVGROUPWARE", L, "device of groupware"},
    {0, 23, "DEVFILE", L, "device of file output"},
    {0, 24, "DEVMAIL", L, "device of e-mail"},
    {0, 25, "DEVAPPL", L, "device of application output"},
    {0, 26, "CURRENCY", E, "currency sign"},
    {0, 27, "ERRMSG", E, "N: messages go to the event report"},
    {0, 28, "WARNMSG", E, "N: no warning 47"},
    {0, 29, "CONDITION", E, "ALL or ONCE"},
    {0, 30, "RESOURCEDIR", S, "form resource folder"},
    {0, 31, "ZERODIV", E, "ZERO or ERR"},
    {0, 32, "SKIPBCD", E, "Y: bar codes are not printed"},
    {0, 33, "BEFEXEC", E, "command run before the output"},
    {0, 34, "AFTEXEC", E, "command run after the output"},
    {0, 35, "PAGEDIV", E, "pages per print stream"},
    {0, 36, "PRTINF", S, "printer information file"},
    {0, 37, "NUMNULL", S, "ZERO or SUPPRESS"},
    {0, 38, "BARNULL", S, "SPACE or SUPPRESS"},
    {0, 39, "CONTSPOOL", S, "spool level"},
    {0, 40, "RECORDCAL", S, "Y: calculate per record"},
    {0, 41, "BARNLEND", S, "Y: bar-code line end"},
    {0, 42, "INDATACODE", L, "input code when the run gives none: sjis, utf8, euc, ucs2le or ucs2be"},
    {0, 46, "ORIENT", L, "PO portrait or LA landscape"},
    {0, 47, "FORMSIZE", L, "paper size: A3 A4 A5 A6 B4 B5 PS LT LG NO OT"},
    {0, 48, "FORMNAME", L, "name of a printer-defined paper (quoted)"},
    {0, 49, "OVL", E, "Y print the overlay, N pre-printed paper"},

    // --- 1 PRINTER (also the lines of the printer information and stream files) --
    {1, 0, "TITLE", P, "title of the output"},
    {1, 1, "PRTDRV", P, "printer or output device"},
    {1, 2, "PRTRSV2", P, "reserved; taken out of every stream file"},
    {1, 3, "PRTRSV3", P, "reserved; taken out of every stream file"},
    {1, 4, "OUTKIND", P, "TBQ electronic storage, PDF document"},
    {1, 5, "OUTATTR", P, "attribute file of that output"},
    {1, 7, "ORIENT", P, "older orientation: PO, LA or LP"},
    {1, 8, "COPIES", P, "copies"},
    {1, 9, "PAPERKIND", P, "C cut sheets, F continuous forms"},
    {1, 10, "CONTBINNAME", P, "map entry: bin name of continuous forms"},
    {1, 11, "PRINTBIN", P, "paper bin: CF H1 H2 H3 H4 MA NO AT"},
    {1, 12, "BINNAME", P, "map entry: bin code to bin name"},
    {1, 13, "PAPERSIZE", P, "older paper size"},
    {1, 14, "PAPERNAME", P, "map entry: OT to the printer paper name"},
    {1, 17, "XPOS10", P, "print position x, tenths of an inch"},
    {1, 18, "YPOS10", P, "print position y, tenths of an inch"},
    {1, 19, "XPOS100", P, "print position x, hundredths"},
    {1, 20, "YPOS100", P, "print position y, hundredths"},
    {1, 21, "USERPAPER", P, "Y: the paper is a named printer paper"},
    {1, 22, "DUPLEX", P, "N single-sided, Y both sides"},
    {1, 23, "LINEMODE", P, "L or U"},
    {1, 24, "MEDDIR", P, "folder of the form"},
    {1, 25, "MEDSUF", P, "suffix of the form"},
    {1, 26, "OVLPDIR", P, "folder of the overlay"},
    {1, 27, "OVLPNAME", P, "name of the overlay"},
    {1, 28, "OVLPSUF", P, "suffix of the overlay"},
    {1, 29, "VISUALDIR", P, "folder of the visual output"},
    {1, 30, "PRTRSV30", P, "reserved; taken out of every stream file"},
    {1, 31, "PRTRSV31", P, "reserved; taken out of every stream file"},
    {1, 32, "PRTRSV32", P, "reserved; taken out of every stream file"},
    {1, 33, "PRTRSV33", P, "reserved; taken out of every stream file"},
    {1, 34, "PRTRSV34", P, "reserved; taken out of every stream file"},
    {1, 35, "PRTRSV35", P, "reserved; taken out of every stream file"},
    {1, 36, "PRTRSV36", P, "reserved; taken out of every stream file"},
    {1, 38, "COMPACT", P, "compact printing: NO, 2E, 4H or 4V"},
    {1, 39, "PRTOPT39", P, "switch, N when absent"},
    {1, 40, "PDFFILE", P, "PDF file of the file method"},
    {1, 42, "ATTRFILE", P, "1 in every stream attribute file"},
    {1, 50, "METAOUT", P, "metafile output: RP, MP or FP"},
    {1, 51, "PRTDIALG", P, "Y: show the print dialog"},
    {1, 52, "EDITPAT", P, "N: editing allowed"},
    {1, 53, "METADC", P, "DSP display or PRT printer"},
    {1, 54, "METAFILE", P, "metafile path"},
    {1, 55, "MAPFONT", P, "map entry: font name to font name"},
    {1, 56, "WKCEXTN", P, "Y: EUC input"},
    {1, 57, "CONTSPOOL", P, "spool level"},
    {1, 58, "BAR128DATALEN", P, "bar-code data length mode"},
    {1, 59, "PRTPAGE", P, "page range of a web run"},
    {1, 60, "LOGICALSIZE", P, "U: logical paper size"},

    // --- 8 JOB SWITCHES --------------------------------------------------------------
    QIVSCR_SWITCHES("PRT", 0),
    {8, 9, "STGRETAIN", L, "1: keep the retention term"},
    {8, 10, "STGMAIL", L, "1: mail the storage notice"},
    {8, 11, "STGMAILKIND", L, "mail kind of the storage notice"},
    QIVSCR_SWITCHES("STG", 12),
    QIVSCR_SWITCHES("FAX", 39),
    {8, 48, "NTSLINK", L, "1: keep the Notes link"},
    QIVSCR_SWITCHES("NTS", 49),
    {8, 58, "GRWOPT5", L, "1: keep the groupware option 5"},
    QIVSCR_SWITCHES("GRW", 59),
    QIVSCR_SWITCHES("FIL", 68),
    {8, 77, "MALOPT12", L, "1: keep the e-mail option 12"},
    QIVSCR_SWITCHES("MAL", 78),
    QIVSCR_SWITCHES("APL", 87),
    {8, 101, "SIDECHANGE", L, "0 or 1"},
    {8, 102, "JOBBINNAME", L, "1: name the job's paper bin"},
    {8, 103, "JOBBINCODE", L, "bin code of the job's paper bin"},

    // --- job sections -------------------------------------------------------------------
    QIVSCR_JOB_KEYS(9),

    // --- 10 STORAGE ------------------------------------------------------------------------
    {10, 0, "MAKER", L, "maker value"},
    {10, 2, "TITLE", L, "title"},
    {10, 3, "OWNER", L, "owner"},
    {10, 4, "STGOPT4", L, "storage value"},
    {10, 5, "STGOPT5", L, "storage value"},
    {10, 6, "STGOPT6", L, "storage value"},
    {10, 7, "STGOPT7", L, "storage value"},
    {10, 8, "STGOPT8", L, "storage value"},
    {10, 9, "DATEKIND", L, "4: DATE holds a date"},
    {10, 10, "DATE", L, "storage date"},
    {10, 11, "RETENTION", L, "retention term"},
    {10, 12, "DELETEKIND", L, "deletion kind 0 or 1"},
    {10, 16, "MAILKIND", L, "0 none, 1 entry, 2 file"},
    {10, 17, "MAILTO", L, "mail receiver"},
    {10, 18, "MAILOPT", L, "mail option, 2 when absent"},
    {10, 19, "SEARCHKIND", L, "search kind 0 or 1"},
    {10, 22, "OVERLAY", L, "overlay path"},
    {10, 25, "STGSET26", L, "0 when STGOPT26 is given"},
    {10, 26, "STGOPT26", L, "storage value 26"},

    QIVSCR_JOB_KEYS(11),
    QIVSCR_FAX_KEYS(13),
    QIVSCR_FAX_KEYS(15),
    QIVSCR_JOB_KEYS(16),

    // --- delivery sections ---------------------------------------------------------------
    {17, 0, "DATABASE", L, "Notes database"},
    {17, 3, "SERVER", L, "Notes server"},
    {17, 4, "SUBJECT", L, "subject, removed when the run gives a title"},
    {17, 5, "LINK", L, "link"},
    QIVSCR_JOB_KEYS(18),
    {19, 0, "PLACE", L, "groupware place"},
    {19, 1, "ACCOUNT", L, "groupware account"},
    {19, 2, "SERVER", L, "groupware server"},
    {19, 5, "GRWOPT5", L, "groupware option"},
    QIVSCR_JOB_KEYS(20),
    {21, 0, "PDFFILE", L, "file name of the PDF"},
    QIVSCR_JOB_KEYS(22),
    {23, 0, "MAILTO", L, "receivers joined by commas"},
    {23, 12, "MALOPT12", L, "e-mail option"},
    QIVSCR_JOB_KEYS(24),
    QIVSCR_JOB_KEYS(26),

    // --- 30 PDF ---------------------------------------------------------------------------------
    {30, 1, "TITLE", L, "title"},
    {30, 2, "SUBTITLE", L, "subtitle"},
    {30, 3, "AUTHOR", L, "author"},
    {30, 4, "OPENPASSWORD", L, "password to open"},
    {30, 5, "SECURITYPASSWORD", L, "password of the security settings"},
    {30, 6, "PRINT", L, "ON or OFF"},
    {30, 7, "MODIFY", L, "ON or OFF"},
    {30, 8, "SELECT", L, "ON or OFF"},
    {30, 9, "ANNOTATE", L, "ON or OFF"},
    {30, 10, "COMPRESS", L, "ON or OFF"},
    {30, 11, "EMBED", L, "font embedding: FONT, WKC, USER, ... ALL, NONE"},
    {30, 13, "LAYOUT", L, "pages per sheet 2 or 4"},
    {30, 14, "PDFOPT14", L, "ON or OFF, ON when absent"},
};

#undef QIVSCR_JOB_KEYS
#undef QIVSCR_SWITCHES
#undef QIVSCR_FAX_KEYS

}  // namespace

// The span views the constant array itself, so it stays valid for the whole run and nothing is
// copied. It includes the section rows, so a loop that wants keys has to pass over those with key
// -1.
std::span<const MapRow> MapTable() { return kTable; }

// Shared by both number-to-name lookups. The key is compared as a plain number, so -1 finds the
// row of the section itself: (8, -1) gives "JOB SWITCHES", while (8, 0) gives "PRTHOLD". The
// pointer leads into the constant table and must not be freed.
const MapRow* FindKey(int section, int key) {
    for (const MapRow& row : kTable) {
        // Both numbers have to agree, since key numbers start again in each section: key 0 is
        // JOBUSER in section 0 but TITLE in section 1. The scan is linear and does not rely on the
        // rows being sorted.
        if (row.section == section && row.key == key) return &row;
    }
    // Reached for a gap in the numbering as well as for an unknown section: (0, 43) has no row,
    // although 42 and 46 do.
    return nullptr;
}

// Null tells ResolveSection that the number is unknown, and it then records QIVSCR_ERR_PARAM. A
// name that is returned is a string literal, so it can be kept without copying.
const char* SectionName(int section) {
    const MapRow* row = FindKey(section, -1);
    return row ? row->name : nullptr;
}

const char* KeyName(int section, int key) {
    // Without this test key -1 would find the section's own row, and KeyName(0, -1) would hand out
    // "ENVIRONMENT" as if it were a keyword.
    if (key < 0) return nullptr;
    const MapRow* row = FindKey(section, key);
    // Null makes ResolveKey fail unless the caller gave a name. In section 1, key 5 gives
    // "OUTATTR" and key 6 gives null.
    return row ? row->name : nullptr;
}

// The reverse of SectionName, used through SectionOrder to place a new section among those already
// in the text. With FAX (15) and PDF (30) present, a new JOB FAX has order 16 and goes before PDF.
int SectionNumber(std::string_view name) {
    for (const MapRow& row : kTable) {
        // The key test keeps keywords from passing as sections: without it "TITLE" would return 1
        // from the PRINTER rows. The name comparison covers the whole text and is case-sensitive,
        // so "DATA FORMAT RH" gives 2 and "DATA FORMAT" gives 3, whichever row comes first.
        if (row.key == -1 && name == row.name) return row.section;
    }
    // No section uses -1, so it can stand for a name the table does not know. EnsureSection passes
    // over such sections when it looks for the place of a new one.
    return -1;
}

// The answer becomes Target::prefix. When it is true, a line whose keyword merely begins with the
// key counts as that key, and the value starts right after it: PAGINGCF is read as PAGING with the
// value CF.
bool IsEngineKeyword(int section, std::string_view name) {
    // Flat files whose key numbers do not apply arrive here with -1 and get whole-name matching. A
    // flat file tied to section 0 is treated like the ENVIRONMENT section.
    if (section != 0) return false;
    // The given name itself is compared in full; the prefix rule is for lines of the text, not for
    // this argument. "MEDDIR" gives true, "MEDDIRX" false.
    return std::any_of(std::begin(kTable), std::end(kTable), [&](const MapRow& row) {
        // The test for key >= 0 shuts out the row that names section 0, which has the Engine role
        // too; otherwise "ENVIRONMENT" would count as a keyword.
        return row.section == 0 && row.key >= 0 && row.role == Role::Engine && name == row.name;
    });
}

}  // namespace qivscript
