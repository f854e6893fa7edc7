// The print-script parser (module qivscpt): the file, its sections, the run
// settings of [ENVIRONMENT], their completion from the installation
// configuration, the [PRINTER] lines, and the dispatch of the other sections.
#include "qivscpt.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "plat/sjis.h"
#include "prmacheck.h"
#include "qivalloc.h"
#include "qivcasestr.h"
#include "qivdb.h"
#include "qiverr.h"
#include "qivgetcf.h"
#include "qivscpt_int.h"
#include "qivwin32.h"

// --- process-wide tables and settings ------------------------------------------------------
USRTBL* pUsrTbl[SCPT_USR_MAX + 1];
EXTTBL* pExtTbl[SCPT_EXT_MAX + 1];
int iZeroDiv = -1;
int iNotPrBar = -1;
int iPrintDiv = -1;
int iConditionf = 0;
int iSheelf = 0;
char cWarn = 0;
char cErrMsg = 0;
int iTpage = 0;
SCPTRUN stScptRun;

namespace {
// The parser's line buffer (the parser is not re-entrant: one print at a time).
char caScptLine[SCPT_LINE_BUF];
}  // namespace

int ScptNameWidth(int itemType) {
    switch (itemType) {
    case SCPT_ITEMTYPE_IT: return 16;
    case SCPT_ITEMTYPE_DD: return 32;
    default: return 6;
    }
}

// --- helpers shared by the line parsers ----------------------------------------------------
namespace scpt {

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

const char* ScanNumber(const char* p, const char* enders) {
    const char* q = p;
    if (*q == '+' || *q == '-') ++q;
    int digits = 0, points = 0;
    for (; *q && !std::strchr(enders, *q); ++q) {
        if (*q == '.') {
            if (++points > 1) return nullptr;
        } else if (*q >= '0' && *q <= '9') {
            if (++digits > SCPT_NUMBER_DIGITS) return nullptr;
        } else {
            return nullptr;
        }
    }
    return digits > 0 ? q : nullptr;
}

const char* ScanName(const char* p, int width, const char* enders) {
    const char* q = p;
    while (*q && !std::strchr(enders, *q)) {
        size_t n = plat::sjis::IsLeadByte(static_cast<unsigned char>(*q)) && q[1] ? 2 : 1;
        if (q + n - p > width) return nullptr;
        q += n;
    }
    return q == p ? nullptr : q;
}

const char* Keyword(const char* p, const char* word) {
    size_t n = std::strlen(word);
    return std::strncmp(p, word, n) == 0 ? p + n : nullptr;
}

int Fail(const Context& ctx, int number) {
    qiverr(number, 0, ctx.lineNo);
    return -1;
}

int NoMemory() {
    qiverr(10, 0);
    KE_MEM_TRACE();
    return -1;
}

}  // namespace scpt

using namespace scpt;

namespace {

// --- one line ------------------------------------------------------------------------------

// Cuts the comment (a "#" outside double quotes) and the line end off the
// line, in place. Neither "#" nor a double quote can be the second byte of a
// double-byte character, so the walk is byte by byte.
void StripLine(char* line) {
    bool quoted = false;
    for (char* p = line; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
        } else if (*p == '\n' || *p == '\r' || (*p == '#' && !quoted)) {
            *p = '\0';
            return;
        }
    }
}

// The text after the keyword with its blanks skipped, and whether only
// blanks follow a value that ends at `end`.
using ke::OnlyBlanks;

const char* WordEnd(const char* p) {
    while (*p && !IsBlank(*p)) ++p;
    return p;
}

// The end of a double-quoted text starting at p (on the closing quote), or
// null when it is not closed.
const char* QuoteEnd(const char* p) {
    const char* q = std::strchr(p + 1, '"');
    return q;
}

// Removes one pair of enclosing double quotes from a text, in place.
void Unquote(char* text) {
    size_t n = std::strlen(text);
    if (n >= 2 && text[0] == '"' && text[n - 1] == '"') {
        std::memmove(text, text + 1, n - 2);
        text[n - 2] = '\0';
    }
}

std::string TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// --- the printer information file ------------------------------------------------------------

bool PrinterLinesWanted() {
    return stScptRun.pPrtInf && !stScptRun.iSecondPass && !stScptRun.iMedOption && !stScptRun.iPrtOption;
}

// Writes "KEY value\n"; false after a trace when the write failed.
bool WritePrinterLine(const char* key, const char* value) {
    std::string line = std::string(key) + " " + value + "\n";
    if (Qiv1Win32_fputs(line.c_str(), stScptRun.pPrtInf) < 0) {
        KE_FUNC_TRACE(KE_EV_WRITEERR_PRTINF, "PrtInf");
        return false;
    }
    return true;
}

// The MEDDIR and OVLPDIR lines, or the MEDSUF line. `fromScript` chooses
// whether a failure is reported (message 12) or only traced.
int WriteFormLines(bool medDir, const char* value, bool fromScript) {
    if (!PrinterLinesWanted()) return 0;
    bool ok = medDir ? WritePrinterLine("MEDDIR", value) && WritePrinterLine("OVLPDIR", value)
                     : WritePrinterLine("MEDSUF", value);
    if (ok) return 0;
    if (fromScript) qiverr(12, 0);
    return -1;
}

// A copy count the print stream could not take is refused here, at its
// line, rather than when the stream opens.
int CheckPrinterLine(const Context& ctx, const char* line) {
    const char* value = Keyword(line, "COPIES");
    if (!value || (*value && !IsBlank(*value))) return 0;
    if (!prma::SetCopyG(TrimRight(SkipBlanks(value)), nullptr, nullptr)) return Fail(ctx, 22);
    return 0;
}

void CopyPrinterLine(const char* line) {
    if (!stScptRun.pPrtInf || stScptRun.iFormFromData || stScptRun.iSecondPass) return;
    if (stScptRun.iPrtOption && Keyword(line, "PRTDRV")) return;
    if (stScptRun.iPreview && Keyword(line, "PRTDIALG")) return;
    std::string text = std::string(line) + "\n";
    if (Qiv1Win32_fputs(text.c_str(), stScptRun.pPrtInf) < 0) KE_FUNC_TRACE(KE_EV_WRITEERR_PRTINF, "PRINTER");
}

// --- [ENVIRONMENT] ---------------------------------------------------------------------------

// A key's value handler: `v` is the value (blanks skipped, comment and line
// end removed).
using KeyHandler = int (*)(Context& ctx, const char* v);

struct EnvKey {
    const char* word;
    bool skipFormOnly;
    bool skipFormFromData;
    KeyHandler handler;
};

// One word with only blanks after it; *end receives its end. False for an
// empty value or text after the word.
bool SingleWord(const char* v, const char** end) {
    *end = WordEnd(v);
    return *end != v && OnlyBlanks(*end);
}

// One of the listed words; the index, or -1.
int Choice(const char* v, std::initializer_list<const char*> words) {
    const char* end;
    if (!SingleWord(v, &end)) return -1;
    std::string_view w(v, static_cast<size_t>(end - v));
    int i = 0;
    for (const char* word : words) {
        if (w == word) return i;
        ++i;
    }
    return -1;
}

int KeyMedDir(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 18);
    const char* end;
    if (*v == '"') {
        // One or more quoted folders joined by ";".
        end = v;
        for (;;) {
            const char* close = QuoteEnd(end);
            if (!close) return Fail(ctx, 16);
            end = close + 1;
            if (*end != ';') break;
            ++end;
            if (*end != '"') return Fail(ctx, 16);
        }
        if (!OnlyBlanks(end)) return Fail(ctx, 16);
    } else if (!SingleWord(v, &end)) {
        return Fail(ctx, 16);
    }
    size_t n = static_cast<size_t>(end - v);
    if (n > sizeof ctx.env->caMedDir - 1) {
        qiverr(51, 0, 260, ctx.lineNo);
        return -1;
    }
    std::string written(v, n);
    CopyField(ctx.env->caMedDir, sizeof ctx.env->caMedDir, v, end);
    // One quoted folder is kept without its quotes; a list keeps them, so
    // that the form search can split it.
    if (written.find("\";\"") == std::string::npos) Unquote(ctx.env->caMedDir);
    if (WriteFormLines(true, written.c_str(), true) != 0) return -1;
    return 0;
}

int KeyMedName(Context& ctx, const char* v) {
    const char* end;
    if (!*v) return Fail(ctx, 19);
    if (!SingleWord(v, &end)) return Fail(ctx, 16);
    std::string name(v, static_cast<size_t>(end - v));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (name.size() > sizeof ctx.env->caMedName - 1) {
        qiverr(51, 0, 8, ctx.lineNo);
        return -1;
    }
    std::strcpy(ctx.env->caMedName, name.c_str());
    return 0;
}

int KeyMedSuf(Context& ctx, const char* v) {
    const char* end;
    if (!*v) return Fail(ctx, 20);
    if (!SingleWord(v, &end)) return Fail(ctx, 16);
    std::string suffix(v, static_cast<size_t>(end - v));
    if (suffix != "NONE" && plat::sjis::CharCount(suffix) > 3) {
        qiverr(51, 0, 3, ctx.lineNo);
        return -1;
    }
    if (suffix.size() > sizeof ctx.env->caMedSuf - 1) {
        qiverr(51, 0, 3, ctx.lineNo);
        return -1;
    }
    std::strcpy(ctx.env->caMedSuf, suffix.c_str());
    return WriteFormLines(false, suffix.c_str(), true);
}

int KeyItemType(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 21);
    int i = Choice(v, {"AN", "IT"});
    if (i < 0) return Fail(ctx, 22);
    ctx.env->cItemType = static_cast<BYTE>(i == 0 ? SCPT_ITEMTYPE_AN : SCPT_ITEMTYPE_IT);
    return 0;
}

int KeyDataFile(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 23);
    const char *from = v, *to, *after;
    if (*v == '"') {
        const char* close = QuoteEnd(v);
        if (!close) return Fail(ctx, 22);
        from = v + 1;
        to = close;
        after = close + 1;
    } else {
        to = after = WordEnd(v);
    }
    if (!OnlyBlanks(after)) return Fail(ctx, 16);
    if (to - from > 260) {
        qiverr(51, 0, 260, ctx.lineNo);
        return -1;
    }
    CopyField(ctx.env->caDataFile, sizeof ctx.env->caDataFile, from, to);
    return 0;
}

int KeyFieldType(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 24);
    int i = Choice(v, {"VARIABLE", "FIXED", "CSV", "PRO"});
    if (i < 0) return Fail(ctx, 22);
    ctx.env->cFieldType = static_cast<BYTE>(i + 1);
    return 0;
}

int KeyDelimiter(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 25);
    static const BYTE codes[] = {'#', '*', SCPT_DELIM_NONE, ' ', '\t', SCPT_DELIM_SPACES};
    int i = Choice(v, {"SHARP", "ASTERISK", "NONE", "BLANK", "TAB", "SPACES"});
    if (i >= 0) {
        ctx.env->cDelimiter = codes[i];
        return 0;
    }
    const char* end;
    if (!SingleWord(v, &end) || end - v != 1) return Fail(ctx, 22);
    ctx.env->cDelimiter = static_cast<BYTE>(*v);
    return 0;
}

int KeyRound(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 64);
    int i = Choice(v, {"UP", "DOWN", "HALF"});
    if (i < 0) return Fail(ctx, 22);
    ctx.env->cRound = static_cast<BYTE>("UDH"[i]);
    return 0;
}

int KeyOvl(Context& ctx, const char* v) {
    int i = Choice(v, {"Y", "y", "N", "n"});
    if (i < 0) return Fail(ctx, 16);
    if (ctx.env->pKeEnv) ctx.env->pKeEnv->kecOverlay = static_cast<BYTE>(i < 2 ? 'Y' : 'N');
    return 0;
}

int KeyPaging(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 69);
    int i = Choice(v, {"CF", "PF", "MD"});
    if (i < 0) return Fail(ctx, 22);
    ctx.env->cPaging = static_cast<BYTE>("CPM"[i]);
    return 0;
}

int KeyFormType(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 69);
    int i = Choice(v, {"LABEL", "NONE"});
    if (i < 0) return Fail(ctx, 22);
    iSheelf = i == 0 ? 1 : 0;
    return 0;
}

int KeyZeroDiv(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 69);
    int i = Choice(v, {"ZERO", "ERR"});
    if (i < 0) return Fail(ctx, 22);
    iZeroDiv = i == 0 ? 1 : 0;
    return 0;
}

int KeySkipBcd(Context& ctx, const char* v) {
    const char* end;
    if (!*v) {
        iNotPrBar = 0;
        return 0;
    }
    if (!SingleWord(v, &end)) return Fail(ctx, 16);
    iNotPrBar = (end - v == 1 && (*v == 'Y' || *v == 'y')) ? 1 : 0;
    return 0;
}

int Command(Context& ctx, const char* v, char* field) {
    std::string text = TrimRight(v);
    if (text.empty()) return Fail(ctx, 34);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (text.size() > 127) {
        qiverr(51, 0, 127, ctx.lineNo);
        return -1;
    }
    std::strcpy(field, text.c_str());
    return 0;
}

int KeyBefExec(Context& ctx, const char* v) { return Command(ctx, v, ctx.env->caBefExec); }
int KeyAftExec(Context& ctx, const char* v) { return Command(ctx, v, ctx.env->caAftExec); }

int KeyPageDiv(Context& ctx, const char* v) {
    const char* end;
    if (!SingleWord(v, &end)) return Fail(ctx, 16);
    long n = 0;
    for (const char* p = v; p < end; ++p) {
        if (*p < '0' || *p > '9') return Fail(ctx, 16);
        if (n < 100000000) n = n * 10 + (*p - '0');
    }
    iPrintDiv = static_cast<int>(n);
    return 0;
}

int KeyErrMsg(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 64);
    int i = Choice(v, {"N", "n", "Y", "y"});
    if (i < 0) return Fail(ctx, 16);
    cErrMsg = i < 2 ? 1 : 0;
    KeSetScriptErrMsgOff(cErrMsg);
    return 0;
}

int KeyCurrency(Context& ctx, const char* v) {
    const char* end;
    if (!SingleWord(v, &end) || end - v != 1) return Fail(ctx, 16);
    ctx.env->cCurrency = static_cast<BYTE>(*v);
    return 0;
}

int KeyWarnMsg(Context& ctx, const char* v) {
    const char* end;
    if (!SingleWord(v, &end) || end - v != 1) return Fail(ctx, 16);
    cWarn = *v;
    return 0;
}

int KeyCondition(Context& ctx, const char* v) {
    if (!*v) return Fail(ctx, 69);
    int i = Choice(v, {"ALL", "ONCE"});
    if (i < 0) return Fail(ctx, 22);
    iConditionf = i == 0 ? 1 : 0;
    return 0;
}

// The keys in the order they are tried; no key begins with another one.
const EnvKey kEnvKeys[] = {
    {"MEDDIR", false, true, KeyMedDir},
    {"MEDNAME", false, true, KeyMedName},
    {"MEDSUF", false, true, KeyMedSuf},
    {"ITEMTYPE", true, true, KeyItemType},
    {"DATAFILE", true, true, KeyDataFile},
    {"FIELDTYPE", true, false, KeyFieldType},
    {"DELIMITER", true, false, KeyDelimiter},
    {"ROUND", true, false, KeyRound},
    {"OVL", false, false, KeyOvl},
    {"PAGING", true, false, KeyPaging},
    {"FORMTYPE", false, true, KeyFormType},
    {"ZERODIV", true, true, KeyZeroDiv},
    {"SKIPBCD", true, false, KeySkipBcd},
    {"BEFEXEC", true, true, KeyBefExec},
    {"AFTEXEC", true, true, KeyAftExec},
    {"PAGEDIV", true, true, KeyPageDiv},
    {"ERRMSG", false, false, KeyErrMsg},
    {"CURRENCY", false, false, KeyCurrency},
    {"WARNMSG", false, true, KeyWarnMsg},
    {"CONDITION", true, false, KeyCondition},
};

int EnvironmentLine(Context& ctx, const char* line) {
    for (const EnvKey& key : kEnvKeys) {
        const char* v = Keyword(line, key.word);
        if (!v) continue;
        if ((key.skipFormOnly && ctx.formOnly) || (key.skipFormFromData && stScptRun.iFormFromData)) return 0;
        return key.handler(ctx, SkipBlanks(v));
    }
    return 0;  // a key of another reader
}

// --- sections ------------------------------------------------------------------------------

struct SectionName {
    const char* name;
    Section section;
};

// Tried in this order; the longer names first where one begins with another.
const SectionName kSections[] = {
    {"ENVIRONMENT", Section::Environment},
    {"DATA FORMAT RH", Section::DataFormatRh},
    {"DATA FORMAT", Section::DataFormat},
    {"CONTROL", Section::Control},
    {"PRINTER", Section::Printer},
    {"DB CONNECT", Section::DbConnect},
    {"SQL RH", Section::SqlRh},
    {"SQL", Section::Sql},
};

// The section a section line opens; -1 after the message.
int ParseSectionLine(const Context& ctx, const char* line, Section* out) {
    const char* p = SkipBlanks(line + 1);
    // The closing bracket, walking by characters: "]" may be a trail byte.
    std::string_view s(p);
    size_t close = plat::sjis::FindChar(s, ']');
    if (close == std::string_view::npos) return Fail(ctx, 15);
    if (!OnlyBlanks(p + close + 1)) return Fail(ctx, 16);
    std::string name = TrimRight(s.substr(0, close));
    *out = Section::Ignored;
    for (const SectionName& sec : kSections) {
        if (name.compare(0, std::strlen(sec.name), sec.name) == 0) {
            *out = sec.section;
            break;
        }
    }
    return 0;
}

bool DbSectionsSkipped(const Context& ctx) {
    return ctx.formOnly || (ctx.env->pKeEnv && ctx.env->pKeEnv->kecMultiForm);
}

// Opening a section: the completion from the configuration, the item-name
// width of the data formats, and which SQL section counts.
int OpenSection(Context& ctx, Section section) {
    if (ctx.section == Section::Control) EndParagraph(ctx);
    ctx.section = section;
    if (section == Section::DataFormat || section == Section::DataFormatRh) {
        if (section == Section::DataFormat && !ctx.configDone) {
            ctx.configDone = true;
            if (ConfigInfo(ctx.env) != 0) return -1;
        }
        ctx.env->cItemType = SCPT_ITEMTYPE_DD;
        if (!ctx.setRepChecked && !ctx.formOnly) {
            ctx.setRepChecked = true;
            if (ctx.env->pDbTbl && ScptCheckSetRep(ctx.env->pDbTbl) != 0) return -1;
        }
    }
    if (section == Section::SqlRh || section == Section::Sql) {
        KEDBTBL* db = ctx.env->pDbTbl;
        int32_t* seen = db ? (section == Section::SqlRh ? &db->iRhSqlSeen : &db->iSqlSeen) : nullptr;
        ctx.keepSql = seen && !*seen && !DbSectionsSkipped(ctx);
        if (seen) *seen = 1;
    }
    return 0;
}

int DbConnectLine(Context& ctx, const char* line) {
    if (DbSectionsSkipped(ctx) || !ctx.env->pDbTbl) return 0;
    int rc = ScptDbConnect(line, ctx.env->pDbTbl);
    if (rc == -2) return NoMemory();
    if (rc != 0) return Fail(ctx, 405);
    return 0;
}

int SqlLine(Context& ctx, const char* line, bool reportHead) {
    KEDBTBL* db = ctx.env->pDbTbl;
    if (!ctx.keepSql || !db || db->pConnect->kind != QIVDB_KIND_SERVER) return 0;
    int which = reportHead ? 1 : 2;
    int32_t& count = reportHead ? db->iRhCount : db->iSqlCount;
    int32_t cap = reportHead ? db->iRhCap : db->iSqlCap;
    if (count + 1 >= cap && SqlTblAlloc(db, which) != 0) return NoMemory();
    if (ScptSql(line, reportHead ? db->ppRhSql : db->ppSql, count) != 0) return NoMemory();
    ++count;
    return 0;
}

int Line(Context& ctx, char* raw) {
    StripLine(raw);
    const char* line = SkipBlanks(raw);
    if (!*line) return 0;
    if (*line == '[') {
        Section section;
        if (ParseSectionLine(ctx, line, &section) != 0) return -1;
        return OpenSection(ctx, section);
    }
    switch (ctx.section) {
    case Section::None: return Fail(ctx, 15);
    case Section::Environment: return EnvironmentLine(ctx, line);
    case Section::DataFormat:
    case Section::DataFormatRh:
        if (ctx.formOnly) return 0;
        return DataFormatLine(ctx, line, ctx.section == Section::DataFormatRh);
    case Section::Control: return ctx.formOnly ? 0 : ControlLine(ctx, line);
    case Section::Printer:
        if (CheckPrinterLine(ctx, line) != 0) return -1;
        CopyPrinterLine(line);
        return 0;
    case Section::DbConnect: return DbConnectLine(ctx, line);
    case Section::SqlRh: return SqlLine(ctx, line, true);
    case Section::Sql: return SqlLine(ctx, line, false);
    case Section::Ignored: return 0;
    }
    return 0;
}

void ResetSettings() {
    iZeroDiv = -1;
    iNotPrBar = -1;
    iPrintDiv = -1;
    iConditionf = 0;
    iSheelf = 0;
    cWarn = 0;
    cErrMsg = 0;
    KeSetScriptErrMsgOff(0);  // the switch belongs to the script being read
}

// The end of the file: the SQL statements are built (not in the form-only
// pass) and the configuration is released.
int Finish(Context& ctx) {
    if (ctx.section == Section::Control) EndParagraph(ctx);
    if (!ctx.formOnly && ctx.env->pDbTbl && ctx.env->pDbTbl->pConnect->kind == QIVDB_KIND_SERVER &&
        SetSqlToDbExeTbl(ctx.env->pDbTbl) != 0)
        return -1;
    return 0;
}

}  // namespace

// --- completion from the installation configuration ------------------------------------------

int iExecFromConfig = 0;

int ConfigInfo(ENVTBL* envTbl) {
    const char* in0 = envTbl->pKeEnv ? envTbl->pKeEnv->kecIn0File : nullptr;
    bool failed = false;
    // The value of a key, null when not set; a read error ends the completion.
    auto get = [&](const char* key) -> const char* {
        if (failed) return nullptr;
        char* v = qivgetcfg0(key, in0);
        if (v == KE_CFG_ERROR) {
            failed = true;
            return nullptr;
        }
        return v;
    };
    const char* v;
    if (!envTbl->caPrtInf[0] && (v = get("PRTINF")))
        CopyField(envTbl->caPrtInf, sizeof envTbl->caPrtInf, v, v + std::strlen(v));
    if (!envTbl->caMedDir[0] && (v = get("MEDDIR"))) {
        std::string written = v;
        CopyField(envTbl->caMedDir, sizeof envTbl->caMedDir, v, v + std::strlen(v));
        if (written.find("\";\"") == std::string::npos) Unquote(envTbl->caMedDir);
        if (WriteFormLines(true, written.c_str(), false) != 0) return -1;
    }
    if (!envTbl->caMedSuf[0] && (v = get("MEDSUF"))) {
        CopyField(envTbl->caMedSuf, sizeof envTbl->caMedSuf, v, v + std::strlen(v));
        if (WriteFormLines(false, envTbl->caMedSuf, false) != 0) return -1;
    }
    if (!envTbl->cItemType)
        envTbl->cItemType = (v = get("ITEMTYPE")) ? static_cast<BYTE>(v[0]) : SCPT_ITEMTYPE_AN;
    if (!envTbl->cFieldType)
        envTbl->cFieldType = (v = get("FIELDTYPE")) ? static_cast<BYTE>(v[0]) : SCPT_FIELD_VARIABLE;
    if (!envTbl->cDelimiter && (v = get("DELIMITER"))) envTbl->cDelimiter = static_cast<BYTE>(v[0]);
    if (!envTbl->cRound) envTbl->cRound = (v = get("ROUND")) ? static_cast<BYTE>(v[0]) : 'D';
    if (!envTbl->cPaging) envTbl->cPaging = (v = get("PAGING")) ? static_cast<BYTE>(v[0]) : 'C';
    for (char* field : {envTbl->caBefExec, envTbl->caAftExec}) {
        if (field[0] || !(v = get(field == envTbl->caBefExec ? "BEFEXEC" : "AFTEXEC"))) continue;
        std::string text = TrimRight(v);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
        CopyField(field, 128, text.data(), text.data() + text.size());
        iExecFromConfig |= field == envTbl->caBefExec ? 1 : 2;
    }
    if (iZeroDiv < 0 && (v = get("ZERODIV"))) iZeroDiv = v[0] == 'Z' ? 1 : 0;
    if (iNotPrBar < 0 && (v = get("SKIPBCD"))) iNotPrBar = (v[0] == 'Y' || v[0] == 'y') ? 1 : 0;
    if (iPrintDiv < 0 && (v = get("PAGEDIV"))) iPrintDiv = std::atoi(v);
    if (!envTbl->cCurrency) envTbl->cCurrency = (v = get("CURRENCY")) ? static_cast<BYTE>(v[0]) : '\\';
    if (!cWarn && (v = get("WARNMSG"))) cWarn = v[0] == 'Y' ? 'Y' : 'N';
    if (failed) return -1;

    // The delimiter of a fixed-length input is none or one blank; otherwise a
    // missing one follows the field type.
    if (envTbl->cFieldType == SCPT_FIELD_FIXED) {
        if (envTbl->cDelimiter != SCPT_DELIM_NONE) envTbl->cDelimiter = ' ';
    } else if (!envTbl->cDelimiter) {
        envTbl->cDelimiter = envTbl->cFieldType == SCPT_FIELD_CSV ? ',' : '|';
    }
    if (envTbl->cDelimiter == SCPT_DELIM_NONE) envTbl->cDelimiter = 0;
    return 0;
}

// --- the lines the key-file reader refuses ---------------------------------------------------

namespace {

constexpr size_t kMaxScriptBytes = 16u << 20;  // the key-file reader's limit of a whole file

// The message for one line (without its line end), 0 when it is sound;
// `sawSection` is kept from line to line. The comment and the quotes are
// found byte by byte: neither '#' nor '"' is ever the second byte of a
// character; ']' may be, so it is looked for by characters.
int LineDamage(std::string_view text, bool& sawSection) {
    if (text.find('\0') != std::string_view::npos) return 16;
    if (text.size() > SCPT_LINE_BUF - 1) return 34;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == '#' && !quoted) {
            text = text.substr(0, i);
            break;
        }
    }
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    const std::string_view content = text.substr(begin, end - begin);
    if (content.empty()) return 0;
    if (content.front() != '[') return sawSection ? 0 : 15;
    const size_t close = plat::sjis::FindChar(content, ']', 1);
    if (close == plat::sjis::npos) return 15;
    if (close + 1 != content.size()) return 16;
    sawSection = true;
    return 0;
}

}  // namespace

int ScriptDamage(std::string_view bytes, long* line) {
    bool sawSection = false;
    long number = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        ++number;
        const size_t nl = bytes.find('\n', pos);
        std::string_view text =
            bytes.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? bytes.size() : nl + 1;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        int message = pos > kMaxScriptBytes ? 34 : LineDamage(text, sawSection);
        if (message) {
            if (line) *line = number;
            return message;
        }
    }
    return 0;
}

// --- the parser ------------------------------------------------------------------------------

int ScriptInfo(const char* path, ENVTBL* envTbl, PROCTBL** procTbl, IFTBL** ifTbl, int formOnly) {
    ResetSettings();
    Context ctx;
    ctx.env = envTbl;
    ctx.procTbl = procTbl;
    ctx.ifTbl = ifTbl;
    ctx.formOnly = formOnly != 0;

    QIVFILE* file = Qiv1Win32_fopen(path, "r");
    if (!file) {
        KE_FUNC_TRACE(KE_EV_OPENERR, path);
        qiverr(13, 0, path);
        return -1;
    }
    int rc = 0;
    for (;;) {
        QivWinGetmsg();
        char* line = Qiv1Win32_fgets(caScptLine, sizeof caScptLine, file);
        if (!line) {
            if (Qiv1Win32_ferror(file) != 0) {
                KE_FUNC_TRACE(KE_EV_READERR, path);
                qiverr(14, 0, path);
                rc = -1;
            }
            break;
        }
        ++ctx.lineNo;
        size_t len = std::strlen(line);
        if (len == sizeof caScptLine - 1 && line[len - 1] != '\n') {
            // The buffer is full: the line is refused unless only its line
            // feed (or the end of the file) is left.
            char probe[2];
            if (Qiv1Win32_fgets(probe, sizeof probe, file) && probe[0] != '\n') {
                rc = Fail(ctx, 34);
                break;
            }
        }
        if ((rc = Line(ctx, line)) != 0) break;
    }
    if (rc == 0) rc = Finish(ctx);
    if (ctx.configDone) qivgetcfg0(nullptr, nullptr);
    Qiv1Win32_fclose(file);
    return rc;
}

void ScriptTblFree(PROCTBL** procTbl, IFTBL** ifTbl) {
    for (USRTBL*& entry : pUsrTbl) {
        if (!entry) continue;
        if (entry->pExpr) Kefrfree(entry->pExpr);
        FreeCaseTbl(entry->pCase);
        FreeConnectStrTbl(entry->pConnect);
        Kefrfree(entry);
        entry = nullptr;
    }
    for (EXTTBL*& entry : pExtTbl) {
        if (entry) Kefrfree(entry);
        entry = nullptr;
    }
    if (procTbl) {
        for (int i = 0; i < SCPT_PROC_MAX; ++i) {
            if (procTbl[i]) Kefrfree(procTbl[i]);
            procTbl[i] = nullptr;
        }
    }
    if (ifTbl) {
        for (int i = 0; i < SCPT_IF_MAX; ++i) {
            if (ifTbl[i]) Kefrfree(ifTbl[i]);
            ifTbl[i] = nullptr;
        }
    }
}
