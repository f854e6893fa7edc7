// The engine's entry: qivmain5020 reads the argument vector into the run
// environment, completes it from the installation configuration, learns
// the output methods from the print script and runs the driver once per
// method it performs.
#include "qivmain.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "kemform.h"
#include "ketext.h"
#include "plat/kernel.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "prmacheck.h"
#include "prmaparam.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivcharconv.h"
#include "qiverr.h"
#include "qivfolder.h"
#include "qivgetcf.h"
#include "qivgetopt.h"
#include "qivlib.h"
#include "qivmethod.h"
#include "qivpublish.h"
#include "qivscpt.h"
#include "qivscript.h"
#include "qivwin32.h"

const char kKeEntryLetters[] = "t:g:j:i:a:v:j:n:c:r:e:f:m:q:s:y:o:w:b:u:p:z:k:l:";

namespace {

// A refusal that ends the call: the message is already reported.
struct Refused {
    int result;  // -1, or -2 for the refusals a page-count run reports as such
};

char g_scriptTitle[66];
DWORD g_ttlLimits[8];

// The state of one call of the entry.
struct Call {
    KEENVTbl env{};
    QivCallRecord record{};
    const char* cfgFile = nullptr;  // the -in0 file once given
    bool explicitMsgMode = false;
    bool pageCount = false;         // caller mode maps to 11
    std::set<std::string> ignoredLogged;
};

bool Eq(const char* a, const char* b) { return a && b && strcasecmp(a, b) == 0; }

// The print script's key of the input code ([ENVIRONMENT] INDATACODE).
constexpr int kScriptKeyInDataCode = 42;

// The input codes by the names of the -indatacode option, which the print
// script's INDATACODE takes too.
const PrAssocStr* InputCodeNamed(std::string_view value) {
    static const PrAssocStr kCodes[] = {{"euc", KE_CODE_EUC},
                                        {"sjis", KE_CODE_SJIS},
                                        {"utf8", KE_CODE_UTF8},
                                        {"ucs2le", KE_CODE_UCS2LE},
                                        {"ucs2be", KE_CODE_UCS2BE}};
    return PrAssocStrGetData(kCodes, 5, std::string(ke::Unquoted(value)).c_str(), 0);
}

void RefuseWith(int number, int result = -1) {
    qiverr(number, 0);
    throw Refused{result};
}

// An owned copy of the value with its quotes removed (message 10 on memory).
char* Copy(const char* value) {
    int rc = 0;
    char* copy = ParamKESTRO(value, 0, &rc);
    if (!copy) {
        qiverr(10, 0);
        KE_MEM_TRACE();
        throw Refused{-1};
    }
    return copy;
}

void Replace(char*& field, char* value) {
    Kefrfree(field);
    field = value;
}

// A checked value: refusal messages by the check's result.
char* Checked(const char* value, unsigned long check, int refused, int inaccessible = 0, int missing = 0) {
    int rc = 0;
    char* copy = ParamKESTRO(value, check, &rc);
    if (copy) return copy;
    if (rc == 0) {
        qiverr(10, 0);
        KE_MEM_TRACE();
        throw Refused{-1};
    }
    if ((rc == PRMA_ERR_FILE || rc == PRMA_ERR_SHARING) && inaccessible) RefuseWith(inaccessible);
    if (rc == PRMA_ERR_NOTFOUND && missing) RefuseWith(missing);
    RefuseWith(refused);
    return nullptr;
}

// A page number: digits, optionally in double quotes, at least 1.
bool PageNumber(const char* value, int* out) {
    std::string v(ke::Unquoted(value ? value : ""));
    unsigned long n = 0;
    if (!prma::StrToNumber(v, 1, 0x7FFFFFFF, &n)) return false;
    *out = static_cast<int>(n);
    return true;
}

bool IsFolder(const char* path) {
    DWORD a = GetFileAttributesA(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// The -atmethod list: the bits of the words (at most 8), 0 when refused.
DWORD MethodMask(const char* value) {
    std::string v(ke::Unquoted(value ? value : ""));
    DWORD mask = 0;
    size_t start = 0;
    for (int words = 0; words < 8 && start <= v.size(); ++words) {
        size_t comma = v.find(',', start);
        std::string word = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (word.empty()) break;
        const KeMethodRow* hit = nullptr;
        for (const KeMethodRow& row : kKeMethods)
            if (word.size() <= std::strlen(row.word) && strncasecmp(row.word, word.c_str(), word.size()) == 0) {
                hit = &row;
                break;
            }
        if (!hit) return 0;
        mask |= hit->bit;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return mask;
}

// -grpdelimit: the delimiter code, or -1.
int GroupDelimiter(const char* value) {
    std::string v(ke::Unquoted(value ? value : ""));
    if (Eq(v.c_str(), "TAB")) return '\t';
    if (Eq(v.c_str(), "SPACE")) return ' ';
    if (Eq(v.c_str(), "FIXED")) return 1;
    if (Eq(v.c_str(), "FIXED_DELIMIT")) return 2;
    return v.size() == 1 ? static_cast<unsigned char>(v[0]) : -1;
}

// -ttlinfo: the file is created and kept open for the division titles.
HANDLE TitleInfoFile(const char* value) {
    std::string v(ke::Unquoted(value ? value : ""));
    if (v.empty() || v.size() > 260 || v.back() == '\\' || v.back() == '/') RefuseWith(255);
    HANDLE h = CreateFileA(v.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) RefuseWith(257);
    return h;
}

// The options the print control sends that change nothing in a run of this
// system (they address the print manager's job, the other output methods
// or their devices): accepted, logged once per call, ignored.
const char* const kNoEffect[] = {
    "generateday", "generatetime", "jobhresume", "joinnotes", "joincrewl", "jobwait", "jobpriority",
    "jobstart", "jobbanner", "inform", "in2", "in3", "in4", "in5", "keepdir", "keeppdf", "infaxrcvfile",
    "inemailrcvfile", "astream", "afax", "anotes", "acrewl", "aemail", "afile", "aapl", "tbqfaxrcvfile",
    "tbqmailrcv", "tbqkeepdir", "ttlcomment", "tbqmaker", "tbqnote1", "tbqnote2", "tbqnote3", "tbqnote4",
    "tbqterm", "tbqdeltype", "tbqsearch", "tbqmail", "tbqfaxsend", "tbqfaxrcv", "tbqfaxsubject",
    "tbqfaxcomment", "atfaxsend", "atfaxrcv", "atfaxsubject", "atfaxcomment", "atemailrcv", "gpdfmethod",
    "gpdfsubtitle", "gpdfauthor", "gpdfprint", "gpdfmodify", "gpdfselect", "gpdfarcmode", "gpdfembed",
    "gpdfpwd", "gpdfsecupwd", "gpdfannotate",
};

bool IsNoEffect(const std::string& name) {
    for (const char* n : kNoEffect)
        if (name == n) return true;
    return false;
}

// The run environment's report attribute of a long option, or -1.
int ReportAttrIndex(const std::string& name) {
    if (name == "itemprintbin") return 2;
    if (name == "itemprintbinname") return 3;
    if (name == "itemcopy") return 4;
    if (name == "itemprintside") return 5;
    return -1;
}

// One long option of the second pass.
void LongOption(Call& c, const std::string& name, const char* value) {
    KEENVTbl& env = c.env;
    if (!value) RefuseWith(1, c.pageCount ? -2 : -1);
    if (name == "assetsdir") {
        char* v = Copy(value);
        if (!IsFolder(v)) {
            Kefrfree(v);
            RefuseWith(170);
        }
        Replace(env.kecAssetsDir, v);
    } else if (name == "visualdir") {
        char* v = Copy(value);
        if (!IsFolder(v)) {
            Kefrfree(v);
            RefuseWith(171);
        }
        Replace(env.kecVisualDir, v);
    } else if (name == "title") {
        const std::string_view title = ke::Unquoted(value);
        if (title.size() > 64) RefuseWith(191);
        // An empty title is none: the output keeps the script's name.
        Replace(env.kecTitle, title.empty() ? nullptr : Copy(value));
    } else if (name == "atmethod") {
        DWORD mask = MethodMask(value);
        if (!mask) RefuseWith(243);
        env.kecMethodMask = mask;
    } else if (name == "atprtmode") {
        if (!Eq(std::string(ke::Unquoted(value)).c_str(), "output")) RefuseWith(242);
        env.kecPrintMode = 1;
    } else if (name == "atprintbin") {
        Replace(env.kecPrintBin, Checked(value, PRMA_CHK_BIN, 365));
    } else if (name == "atprintbinname") {
        Replace(env.kecPrintBinName, Copy(value));
    } else if (name == "atprintside") {
        Replace(env.kecPrintSide, Checked(value, PRMA_CHK_SIDE, 415));
    } else if (name == "atoutputscale") {
        Replace(env.kecOutputScale, Checked(value, PRMA_CHK_SCALE, 416));
        env.kecOutputScaleGiven = 1;
    } else if (name == "grpdelimit") {
        int d = GroupDelimiter(value);
        if (d < 0) RefuseWith(351);
        env.kecMultiForm = 1;
        env.kecGrpDelimit = static_cast<BYTE>(d);
    } else if (name == "grpbytes") {
        unsigned long n = 0;
        if (!prma::StrToNumber(std::string(ke::Unquoted(value)), 0, 0x7FFFFFFF, &n)) RefuseWith(352);
        env.kecGrpBytes = static_cast<int32_t>(n);
    } else if (name == "in0") {
        Replace(env.kecIn0File, Checked(value, PRMA_CHK_FILE, 256, 267, 268));
        qivgetcfg0(nullptr, nullptr);
        c.cfgFile = env.kecIn0File;
        env.kecConfigFromCaller = 1;
        if (!c.explicitMsgMode) {
            char* v = qivgetcfg0("ERRMSG", c.cfgFile);
            if (v == KE_CFG_ERROR) throw Refused{-1};
            if (v) env.kecMsgMode = (v[0] == 'N' || v[0] == 'n') ? 0 : 1;
        }
    } else if (name == "in1") {
        Replace(env.kecIn1File, Checked(value, 1, 163, 269, 270));
    } else if (name == "indatacode") {
        const PrAssocStr* row = InputCodeNamed(value);
        if (!row) RefuseWith(226);
        env.kecInDataCode = static_cast<BYTE>(row->value);
    } else if (name == "inovdfile") {
        Replace(env.kecOvdFile, Checked(value, PRMA_CHK_FILE, 251, 281, 282));
    } else if (int slot = ReportAttrIndex(name); slot >= 0) {
        Replace(env.kecRepAttr[slot], Copy(value));
    } else if (name == "ttlinfo") {
        if (env.kecTtlInfoFile) CloseHandle(env.kecTtlInfoFile);
        env.kecTtlInfoFile = nullptr;
        env.kecTtlInfoFile = TitleInfoFile(value);
    } else if (IsNoEffect(name)) {
        if (c.ignoredLogged.insert(name).second) {
            std::string line = "-" + name + ": accepted; it has no effect on this system";
            KeLogFileLevel1(nullptr, 0, line.c_str());
        }
    } else {
        // An unknown long name: a page-count run reports the ones of the
        // letters that only introduce long options as -2.
        bool letterOfLongs = std::strchr("aitv", name[0]) != nullptr;
        RefuseWith(1, c.pageCount && letterOfLongs ? -2 : -1);
    }
}

// One short option of the second pass.
void ShortOption(Call& c, int letter, const char* value) {
    KEENVTbl& env = c.env;
    switch (letter) {
    case 'b': case 'm': case 'o': case 'q': case 's': case 'u': case 'w': case 'y': return;  // the driver's
    case 'l': return;  // the first pass's
    case 'c': Replace(env.kecCopies, Checked(value, PRMA_CHK_COPIES, 169)); return;
    case 'e': {
        int n = 0;
        if (!PageNumber(value, &n)) RefuseWith(119);
        env.kecEndPage = n;
        return;
    }
    case 'r': {
        int n = 0;
        if (!PageNumber(value, &n)) RefuseWith(113);
        env.kecStartPageIdx = n - 1;
        return;
    }
    case 'f': {
        std::string v(ke::Unquoted(value));
        if (v.size() > 259) RefuseWith(290);
        ke::CopyField(env.kecDataFile, sizeof env.kecDataFile, v);
        return;
    }
    case 'n': {
        if (ke::Unquoted(value).empty()) RefuseWith(168);
        if (ke::Unquoted(value).size() > 220) RefuseWith(291);
        Replace(env.kecPrinterName, Copy(value));
        return;
    }
    case 'p': Replace(env.kecPrtInfFile, Checked(value, PRMA_CHK_FILE, 167, 283, 284)); return;
    default: RefuseWith(1, -1);
    }
}

// The long name of the word the parser just read ("" for a short option).
std::string LongName(int letter) {
    if (!QIVoptarg || !pcQivOptLongVal) return "";
    std::string name(1, static_cast<char>(letter));
    for (const char* p = QIVoptarg; *p; ++p) name += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return name;
}

bool IsLongLetter(int letter) { return letter > 0 && std::strchr("adghijktvx", letter) != nullptr; }

// Pass 1: only -l; a long option's value is skipped.
void FirstPass(Call& c, int argc, char** argv) {
    QIVoptind = 0;
    int letter;
    while ((letter = QIVgetopt(argc, argv, kKeEntryLetters)) != -1) {
        if (letter == 'l') {
            std::string v(ke::Unquoted(QIVoptarg ? QIVoptarg : ""));
            if (v == "e" || v == "m") {
                c.env.kecMsgMode = v == "m" ? 1 : 0;
                c.explicitMsgMode = true;
            } else {
                iQivOptSkip = pcQivOptLongVal != nullptr;
            }
        } else if (letter == '?' || IsLongLetter(letter)) {
            iQivOptSkip = pcQivOptLongVal != nullptr;
        }
    }
}

// Pass 2: every option by the option table.
void SecondPass(Call& c, int argc, char** argv) {
    QIVoptind = 0;
    int letter;
    while ((letter = QIVgetopt(argc, argv, kKeEntryLetters)) != -1) {
        if (letter == '?') RefuseWith(1, -1);
        if (letter == 'l') {
            std::string v(ke::Unquoted(QIVoptarg ? QIVoptarg : ""));
            if (v != "e" && v != "m") RefuseWith(1, c.pageCount ? -2 : -1);
            continue;
        }
        if (IsLongLetter(letter)) {
            std::string name = LongName(letter);
            const char* value = pcQivOptLongVal;
            if (name.empty()) RefuseWith(1, c.pageCount && std::strchr("aitv", letter) ? -2 : -1);
            iQivOptSkip = 1;
            LongOption(c, name, value);
            continue;
        }
        ShortOption(c, letter, QIVoptarg);
    }
}

// Per-report paper bins and the print side's table values.
void ReportAttributes(Call& c) {
    KEENVTbl& env = c.env;
    static char kReport[] = "!REPORT";
    char*& bin = env.kecRepAttr[2];
    char*& binName = env.kecRepAttr[3];
    if (bin && std::strcmp(bin, kReport) != 0 && binName && std::strcmp(binName, kReport) == 0) RefuseWith(407);
    if (bin && std::strcmp(bin, kReport) == 0) {
        if (binName && std::strcmp(binName, kReport) != 0) RefuseWith(408);
        if (!binName) binName = Copy(kReport);
    } else if (!bin && binName && std::strcmp(binName, kReport) == 0) {
        bin = Copy(kReport);
    }
    if (!env.kecOutputScaleGiven) {
        if (!env.kecRepAttr[0]) env.kecRepAttr[0] = Copy(kReport);
        if (!env.kecRepAttr[1]) env.kecRepAttr[1] = Copy(kReport);
    }
    int rc = PrRAMakeRepAttr(&env);
    if (rc == -1) RefuseWith(10);
    if (rc != 0) {
        qiverr(175, 0, "PrRAMakeRepAttr");
        throw Refused{-1};
    }
}

void PrintSide(Call& c) {
    if (!c.env.kecPrintSide) return;
    static const PrAssocStr kDuplex[] = {
        {"SINGLE", reinterpret_cast<intptr_t>("N")}, {"BOTH", reinterpret_cast<intptr_t>("Y")},
        {"SINGLEFOLLOW", reinterpret_cast<intptr_t>("N")}, {"BOTHFOLLOW", reinterpret_cast<intptr_t>("Y")}};
    static const PrAssocStr kSideChange[] = {
        {"SINGLE", reinterpret_cast<intptr_t>("1")}, {"BOTH", reinterpret_cast<intptr_t>("1")},
        {"SINGLEFOLLOW", reinterpret_cast<intptr_t>("0")}, {"BOTHFOLLOW", reinterpret_cast<intptr_t>("0")}};
    const PrAssocStr* d = PrAssocStrGetData(kDuplex, 4, c.env.kecPrintSide, 0);
    const PrAssocStr* s = PrAssocStrGetData(kSideChange, 4, c.env.kecPrintSide, 0);
    if (!d || !s) {
        qiverr(175, 0, "PrAssocStrGetData");
        throw Refused{-1};
    }
    c.env.kecDuplex = reinterpret_cast<const char*>(d->value);
    c.env.kecSideChange = reinterpret_cast<const char*>(s->value);
}

bool IsFullPath(std::string_view p) {
    return (!p.empty() && (p[0] == '\\' || p[0] == '/')) || (p.size() > 1 && p[1] == ':');
}

const char* Config(Call& c, const char* key);

// The print script's own input code, for a run that gives none: a form made
// in the designer names the code of its data beside the data's kind, so
// that it prints without a switch. A script without the key leaves the
// installation's setting; an unknown name is refused as the option's is.
void ScriptInputCode(Call& c, int argc, char** argv) {
    const char* given = c.env.kecScriptName ? c.env.kecScriptName
                        : QIVoptind < argc && argv[QIVoptind] ? argv[QIVoptind]
                                                              : nullptr;
    if (!given) return;
    std::string_view name = ke::Unquoted(given);
    char path[261] = "";
    if (IsFullPath(name)) ke::CopyField(path, sizeof path, name);
    else {
        // The assets folder of a run that names none is the configured one,
        // read for the script itself only later.
        const char* dir = c.env.kecAssetsDir ? c.env.kecAssetsDir : Config(c, "RESOURCEDIR");
        KeConnectPath(dir ? dir : "", std::string(name).c_str(), path, sizeof path);
    }
    const int h = PrScriptOpen((std::string(path) + ".qiv").c_str(), 0x108);
    if (h == -1) return;  // the run reports a missing script where it opens it
    char value[16] = "";
    const int read = PrScriptGetKeyValue(h, 0, kScriptKeyInDataCode, nullptr, value, sizeof value, 2);
    PrScriptClose(h, 0x1000000);
    if (read == -1 || value[0] == '\0') return;
    const PrAssocStr* row = InputCodeNamed(value);
    if (!row) RefuseWith(226);
    c.env.kecInDataCode = static_cast<BYTE>(row->value);
}

void InputCode(Call& c, int argc, char** argv) {
    KEENVTbl& env = c.env;
    if (env.kecInDataCode == KE_CODE_NONE && !env.kecMultiForm) ScriptInputCode(c, argc, argv);
    if (env.kecInDataCode == KE_CODE_NONE) {
        int code = 0;
        if (CodeReadRegist(&code) != 0) {
            char line[64];
            std::snprintf(line, sizeof line, "KEENVTbl::kecInDataCode InvalidCode[%d]", code);
            KeLogFileLevel1(nullptr, 0, line);
        }
        env.kecInDataCode = static_cast<BYTE>(code < 0 ? 255 : code > 255 ? 255 : code);
    }
    if (env.kecInDataCode > KE_CODE_EUC) {
        qiverr(398, 2);
        env.kecInDataCode = KE_CODE_SJIS;
    }
    env.kecCnvCode = (env.kecInDataCode == KE_CODE_UCS2LE || env.kecInDataCode == KE_CODE_UCS2BE)
                         ? KE_CODE_UTF8
                         : env.kecInDataCode;
    if (KeOpenCnvHandle(&env) != 0) throw Refused{-1};
    int detail = 0;
    env.kecCnvResult = PrCvCharSetEnv(env.kecCnvCode, &detail);
    if (env.kecCnvResult != 0) {
        if (detail == 2) RefuseWith(10);
        qiverr(178, 0, "PrCvCharSetEnv", detail);
        throw Refused{-1};
    }
}

// A configuration value (null when not set); a configuration error ends
// the call.
const char* Config(Call& c, const char* key) {
    char* v = qivgetcfg0(key, c.cfgFile);
    if (v == KE_CFG_ERROR) throw Refused{-1};
    return v;
}

DWORD TitleLimit(Call& c, const char* key, DWORD fallback) {
    const char* v = Config(c, key);
    if (!v) return fallback;
    unsigned long n = std::strtoul(v, nullptr, 10);
    return n == 0 ? 1 : n > 255 ? 255 : static_cast<DWORD>(n);
}

void ConfigKeys(Call& c) {
    KEENVTbl& env = c.env;
    if (!env.kecAssetsDir) {
        const char* v = Config(c, "RESOURCEDIR");
        if (!v || !*v) RefuseWith(254);
        env.kecAssetsDir = Copy(v);
    }
    env.kecOptFlags |= KE_OPT_NUMNULL | KE_OPT_BARNULL;
    if (const char* v = Config(c, "NUMNULL"); v && v[0] == 'Z') env.kecOptFlags &= ~KE_OPT_NUMNULL;
    if (const char* v = Config(c, "BARNULL"); v && v[0] == 'P') env.kecOptFlags &= ~KE_OPT_BARNULL;
    g_ttlLimits[0] = TitleLimit(c, "MAXLEN-TTL", 64);
    const char* mode = Config(c, "ATTL-MODE");
    g_ttlLimits[1] = mode && std::strcmp(mode, "2") == 0 ? 2 : mode && std::strcmp(mode, "3") == 0 ? 3 : 1;
    g_ttlLimits[2] = TitleLimit(c, "MAXLEN-ATTL-TTL", 30);
    g_ttlLimits[3] = TitleLimit(c, "MAXLEN-ATTL-KEY", 29);
    g_ttlLimits[4] = TitleLimit(c, "MAXLEN-ATTL-NUM", 3);
    g_ttlLimits[5] = TitleLimit(c, "MAXLEN-PTTL-TTL", 60);
    g_ttlLimits[6] = TitleLimit(c, "MAXLEN-PTTL-NUM", 3);
    env.kecTtlLimits = g_ttlLimits;
    const char* spool = Config(c, "CONTSPOOL");
    ke::CopyField(env.kecSpoolLevel, sizeof env.kecSpoolLevel, spool && *spool ? spool : "LV1");
    if (const char* v = Config(c, "RECORDCAL")) env.kecRecordCal = v[0] == 'Y';
    if (const char* v = Config(c, "BARNLEND")) env.kecBarNlEnd = v[0] == 'Y';
    qivgetcfg0(nullptr, nullptr);
}

void ScriptName(Call& c, int argc, char** argv) {
    KEENVTbl& env = c.env;
    if (!env.kecScriptName) {
        if (QIVoptind >= argc || !argv[QIVoptind]) RefuseWith(1);
        env.kecScriptName = Copy(argv[QIVoptind]);
    }
}

// After the configuration keys: the assets folder may be the configured one.
void ScriptPath(Call& c) {
    KEENVTbl& env = c.env;
    std::string_view name = ke::Unquoted(env.kecScriptName);
    char path[261] = "";
    if (IsFullPath(name)) ke::CopyField(path, sizeof path, name);
    else KeConnectPath(env.kecAssetsDir, std::string(name).c_str(), path, sizeof path);
    env.kecScriptPath = KeStrDup(path);
    if (!env.kecScriptPath) RefuseWith(10);
    // A form that the designer was killed while publishing is finished (or
    // put back) before its script and definition are read.
    qivpublish::Recover(path);
    ke::CopyCut(g_scriptTitle, sizeof g_scriptTitle, name);
    env.kecScriptTitle = g_scriptTitle;
    env.kecStartPageCopy = env.kecStartPageIdx;
    env.kecEndPageCopy = env.kecEndPage;
}

// A script the key-file reader refused as damaged: the parser's message
// naming the line, as the engine's own parse of it would. False when no
// line is to blame (the file changed under the run).
bool ReportDamagedScript(const std::string& path) {
    std::string native;
    if (!plat::ToNativePath(path, native)) return false;
    std::ifstream in(native, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long line = 0;
    const int message = ScriptDamage(bytes, &line);
    if (message == 0) return false;
    qiverr(message, 0, line);
    return true;
}

// The output methods the script selects (bits), after message 10, a parse
// message or 13 on failure.
DWORD ScriptMethods(Call& c) {
    std::string path = std::string(c.env.kecScriptPath) + ".qiv";
    int h = PrScriptOpen(path.c_str(), 0x108);
    if (h == -1) {
        const int error = PrScriptGetLastError(-1, 0, 0);
        if (error == QIVSCR_ERR_MEMORY) RefuseWith(10);
        if (error != QIVSCR_ERR_DAMAGED || !ReportDamagedScript(path)) qiverr(13, 0, path.c_str());
        throw Refused{-1};
    }
    DWORD mask = 0;
    for (const KeMethodRow& row : kKeMethods) {
        char value[2] = "";
        if (PrScriptGetKeyValue(h, 0, row.scriptKey, nullptr, value, sizeof value, 2) != -1 && value[0] == '1')
            mask |= row.bit;
    }
    PrScriptClose(h, 0x1000000);
    PrScriptCleanup();
    return mask;
}

// Runs the driver once as print (messages by run kind) and sets the
// method's page count; the result of the call.
int RunPrint(Call& c, int argc, char** argv, int mode, int startMsg, int okMsg, int failMsg) {
    c.env.kecOutMethod = KE_METHOD_PRINT | KE_METHOD_RUNFLAG;
    qiverr(startMsg, 1);
    c.env.kecPagesOut = 0;
    int rc = Kestromain(argc, argv, mode, &c.env);
    if (mode == 11) {
        qiverr(rc > 0 ? 185 : 186, rc > 0 ? 1 : 0);
        return rc;
    }
    c.record.pages[KeMethodPageSlot(KE_METHOD_PRINT)] = c.env.kecPagesOut;
    if (rc != 0) {
        qiverr(failMsg, 0);
        return -1;
    }
    qiverr(okMsg, 1);
    return 0;
}

int Dispatch(Call& c, int argc, char** argv, int mode) {
    switch (mode) {
    case 10:
        c.env.kecOptFlags |= KE_OPT_META;
        if (!c.env.kecPrinterName) c.env.kecOptFlags |= KE_OPT_META_NOPRN;
        return RunPrint(c, argc, argv, mode, 227, 228, 229);
    case 11: return RunPrint(c, argc, argv, mode, 184, 182, 186);
    case 12: return RunPrint(c, argc, argv, mode, 181, 182, 183);
    default: break;
    }
    DWORD mask = ScriptMethods(c);
    if (!mask) RefuseWith(204);
    if (c.env.kecMethodMask) {
        if (c.env.kecMethodMask & ~mask) RefuseWith(244);
        mask = c.env.kecMethodMask;
    }
    if ((mask & KeMethodByNumber(6)->bit) && c.env.kecEQuillState == 0) {
        HKEY key = nullptr;
        c.env.kecEQuillState =
            RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Ostrel\\Halvane/e-Quillroom", 0, KEY_READ, &key) ==
                    ERROR_SUCCESS
                ? 1
                : 2;
        if (key) RegCloseKey(key);
    }
    // Only the print method is performed here.
    mask &= KeMethodByNumber(KE_METHOD_PRINT)->bit;
    if (!mask) RefuseWith(204);
    c.env.kecMethodMask = mask;
    KeCheckSwGw();
    KeCheckSwFax();
    return RunPrint(c, argc, argv, mode, 181, 182, 183);
}

// The work folder: the configured one, when it names a folder.
void WorkFolder(Call& c) {
    char folder[261] = "";
    KeGetRegString(KE_REG_WORKDIR, folder, sizeof folder, "", KE_REGKEY_NETWORK);
    if (folder[0] && IsFolder(folder)) ke::CopyField(c.env.kecWorkDir, sizeof c.env.kecWorkDir, folder);
    KeSetWorkFolder(c.env.kecWorkDir[0] ? c.env.kecWorkDir : nullptr);
}

int MapMode(int mode) {
    switch (mode) {
    case 13: return 10;
    case 14: return 11;
    case 15: case 16: return 0;
    default: return mode;
    }
}

int Run(Call& c, int argc, char** argv, int mode) {
    KEENVTbl& env = c.env;
    // The log's texts are Shift-JIS like the arguments; its writer turns
    // the whole line into the file's code.
    std::string head, tail;
    plat::sjis::FromUtf8("[パラメタ解析処理開始] : ", head);
    plat::sjis::FromUtf8(" [パラメタ解析処理終了]", tail);
    KeLogFileLevel1(nullptr, 0, (head + KeLogArgs(argc, argv) + tail).c_str());
    if (const char* v = Config(c, "ERRMSG")) env.kecMsgMode = (v[0] == 'N' || v[0] == 'n') ? 0 : 1;
    FirstPass(c, argc, argv);
    WorkFolder(c);
    char dialog[8] = "";
    DWORD n = GetEnvironmentVariableA("WEXADLG", dialog, sizeof dialog);
    if (n > 0 && n < sizeof dialog && (Eq(dialog, "Y") || Eq(dialog, "CAN"))) env.kecNoDialog = 1;
    iKeCallerMode = env.kecCallerMode = mode;
    const int runMode = MapMode(mode);
    c.pageCount = runMode == 11;
    if (argc <= 1) RefuseWith(1);
    SecondPass(c, argc, argv);
    PrintSide(c);
    if (env.kecMultiForm && (env.kecGrpDelimit == 1 || env.kecGrpDelimit == 2) && env.kecGrpBytes == 0)
        RefuseWith(353);
    InputCode(c, argc, argv);
    if (env.kecMultiForm) {
        // The first record names the first form, whose script the run starts with.
        KeLogFileLevel1(nullptr, 0, "KeMFStart");
        if (int rc = KeMFStart(&env); rc != 0) RefuseWith(KeMFMessage(rc));
        Replace(env.kecScriptName, Copy(env.kecMFName));
    }
    ReportAttributes(c);
    ScriptName(c, argc, argv);
    ConfigKeys(c);
    ScriptPath(c);
    return Dispatch(c, argc, argv, runMode);
}

}  // namespace

char* ParamKESTRO(const char* value, unsigned long check, int* result) {
    if (result) *result = 0;
    if (!value) {
        if (result) *result = -1;
        return nullptr;
    }
    if (check) {
        int rc = PrMACheckParam(static_cast<DWORD>(check), value);
        if (rc != PRMA_OK) {
            if (result) *result = (rc == PRMA_ERR_FILE || rc == PRMA_ERR_SHARING || rc == PRMA_ERR_NOTFOUND) ? rc : -1;
            return nullptr;
        }
    }
    std::string_view v = value;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    char* copy = static_cast<char*>(Kefralloc(v.size() + 1));
    if (copy) ke::CopyBytes(copy, v.data(), v.size());
    return copy;
}

std::string KeLogArgs(int argc, char** argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc && argv && argv[i]; ++i) words.emplace_back(argv[i]);
    std::string line = KeMaskPassword(words);
    return line.empty() ? line : line + " ";
}

extern "C" QIV_ENGINE_API int qivmain5020(int argc, char** argv, int mode, QivCallRecord* record) {
    Call c;
    c.env.kecStartPageIdx = -1;
    c.env.kecEndPage = -1;
    c.env.kecInDataCode = KE_CODE_NONE;
    if (record) {
        c.record.owner = record->owner;
        c.record.prtDialog = record->prtDialog;
        c.record.metaDc = record->metaDc;
        c.record.metaOut = record->metaOut;
        c.record.editPat = record->editPat;
        c.record.metafile = record->metafile;
    }
    c.env.kecCallRecord = &c.record;
    KEENVTbl* outer = pKeEnv;
    pKeEnv = &c.env;
    int rc = -1;
    try {
        rc = Run(c, argc, argv, mode);
    } catch (const Refused& r) {
        rc = r.result;
    } catch (...) {
        // Nothing may leave the entry; whatever escaped was a failure.
        KeLogFileLevel1(nullptr, 0, "qivmain5020: unexpected failure");
        rc = -1;
    }
    if (record) *record = c.record;
    if (c.env.kecJob) {
        PrMADeleteFile(c.env.kecJob);
        Kefrfree(c.env.kecJob);
        c.env.kecJob = nullptr;
    }
    qivgetcfg0(nullptr, nullptr);
    KeSetWorkFolder(nullptr);
    KeFree(&c.env);
    pKeEnv = outer;
    if (MapMode(mode) == 11) return rc;
    return rc < 0 ? -1 : rc;
}

extern "C" QIV_ENGINE_API int qivmain(int argc, char** argv, int mode) {
    return qivmain5020(argc, argv, mode, nullptr);
}
