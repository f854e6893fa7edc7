// The run driver (Kestromain): one output run from the script and the form
// to the closed print stream, with the counting pass of the total pages and
// one way out after any error.
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "keattr.h"
#include "kedatacnv.h"
#include "kedivide.h"
#include "kemedcpy.h"
#include "kemform.h"
#include "keprjob.h"
#include "ketext.h"
#include "plat/kernel.h"
#include "prmaparam.h"
#include "prmkwin32.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivbill.h"
#include "qivdatain.h"
#include "qivdb.h"
#include "qivdivide.h"
#include "qiverr.h"
#include "qivgetopt.h"
#include "qivlib.h"
#include "qivmain.h"
#include "qivmedinf.h"
#include "qivmethod.h"
#include "qivpstream.h"
#include "qivrecin.h"
#include "qivscpt.h"
#include "qivscript.h"
#include "qivshukei.h"
#include "qivwin32.h"

namespace {

// The driver's process-wide working state, cleared at the start of a run.
struct DriverState {
    ENVTBL envTbl;
    PROCTBL* proc[SCPT_PROC_MAX];
    IFTBL* ifs[SCPT_IF_MAX];
    KEDBTBL* db;            // the database record of the run (input or not)
    bool dbInput;           // the script reads a database
    char formPath[261];     // the form file
    char scriptFile[266];   // the script path with ".qiv"
    char prtInfPath[261];   // the printer information file
    QIVFILE* prtInf;        // open while it is being written
    int formOption;         // 1 the form came from -m
    int printerOption;      // 2 the printer came from -n
    bool webRun;
    int webStart, webEnd;   // a web run's page range (0 none), for PRTPAGE
    bool pageCount;
    PRDIVINFO division;
    bool divisionHeld;
    KEMFFORMATTR formAttr;  // multi-form: the current form's attributes and the previous form's sheet
};

DriverState g_run;
char* g_noFiles[6] = {};

const char kLetters[] = "t:g:i:p:n:c:a:v:l:r:e:f:m:q:s:y:o:w:b:u:";

// The way out of a run: the message is already reported.
struct Abort {
    int result;
};

[[noreturn]] void Fail(int number) {
    if (number > 0) {
        qiverr(number, 0);
        KE_ERR_TRACE(number);
    }
    throw Abort{-1};
}

template <typename... Values>
[[noreturn]] void FailWith(int number, const Values&... values) {
    qiverr(number, 0, values...);
    KE_ERR_TRACE(number);
    throw Abort{-1};
}

// Clears the tables of a run (also its start).
void ClearTables() {
    ScriptTblFree(g_run.proc, g_run.ifs);
    KeRecInFree();
    MedInfoFree();
    QivFree();
    std::memset(pUsrTbl, 0, sizeof pUsrTbl);
    std::memset(pExtTbl, 0, sizeof pExtTbl);
    if (g_run.db) KeDbTblFree(g_run.db);
    g_run.db = nullptr;
    g_run.dbInput = false;
    if (g_run.divisionHeld) PrFreeDivisionInfo(&g_run.division);
    g_run.divisionHeld = false;
}

// Options the driver evaluates (the entry checked the others).
void ReadOptions(int argc, char** argv, KEENVTbl* env) {
    QIVoptind = 0;
    int letter;
    while ((letter = QIVgetopt(argc, argv, kLetters)) != -1) {
        if (letter == 'a' || letter == 'g' || letter == 'i' || letter == 't' || letter == 'v' || letter == '?') {
            iQivOptSkip = pcQivOptLongVal != nullptr;
            continue;
        }
        const char* v = QIVoptarg;
        switch (letter) {
        case 'm': {
            std::string_view f = ke::Unquoted(v ? v : "");
            if (f.size() > 259) Fail(289);
            ke::CopyField(g_run.formPath, sizeof g_run.formPath, f);
            g_run.formOption = 1;
            break;
        }
        case 'n': g_run.printerOption = 2; break;
        case 'b': ParamDbName(g_run.db, v); break;
        case 'u': ParamDbUser(g_run.db, v); break;
        case 'w': ParamDbPasswd(g_run.db, v); break;
        case 'q': ParamSqlRep(g_run.db, v); break;
        case 's': ParamSetRep(g_run.db, v); break;
        case 'y': {
            int number = ParamDbType(v, g_run.db->pConnect);
            if (number) Fail(number);
            break;
        }
        case 'o':
            if (ParamDbTmout(v, g_run.db) != 0) Fail(144);
            break;
        default: break;
        }
    }
    (void)env;
}

// The page range of the run into the writers' counters.
void PageRange(KEENVTbl* env) {
    const int start = env->kecStartPageIdx;
    const int end = env->kecEndPage;
    if (start >= 0 && end > 0 && end < start + 1) Fail(120);
    g_run.webStart = g_run.webEnd = 0;
    if (g_run.webRun && (start >= 0 || end > 0)) {
        // A web server's run leaves the range to the print manager.
        g_run.webStart = start >= 0 ? start + 1 : 1;
        g_run.webEnd = end > 0 ? end : 0;
        iPageRet = iEndPage = -1;
        iPgeRetf = 0;
        return;
    }
    iPageRet = start >= 0 ? start : -1;
    iEndPage = end > 0 ? (start >= 0 ? end - start : end) : -1;
    iPgeRetf = 0;
}

// Creates the printer information file in the temporary folder.
void CreatePrinterInfo() {
    char folder[MAX_PATH + 1] = "";
    DWORD len = KeTempFolder(sizeof folder, folder);
    if (len == 0 || len >= sizeof folder || GetTempFileNameA(folder, "QIV", 0, g_run.prtInfPath) == 0) {
        KE_FUNC_TRACE(KE_EV_OPENERR, g_run.prtInfPath);
        Fail(12);
    }
    g_run.prtInf = Qiv1Win32_fopen(g_run.prtInfPath, "w");
    if (!g_run.prtInf) {
        KE_FUNC_TRACE(KE_EV_OPENERR, g_run.prtInfPath);
        Fail(12);
    }
}

void PutPrinterLine(const std::string& line, bool report) {
    if (g_run.prtInf && Qiv1Win32_fputs(line.c_str(), g_run.prtInf) >= 0) return;
    KE_FUNC_TRACE(KE_EV_WRITEERR_PRTINF, g_run.prtInfPath);
    if (report) Fail(12);
}

void ClosePrinterInfo() {
    if (!g_run.prtInf) return;
    if (Qiv1Win32_fflush(g_run.prtInf) != 0) {
        Qiv1Win32_fclose(g_run.prtInf);
        g_run.prtInf = nullptr;
        FailWith(176, g_run.prtInfPath, static_cast<long>(GetLastError()));
    }
    Qiv1Win32_fclose(g_run.prtInf);
    g_run.prtInf = nullptr;
}

// BEFEXEC and AFTEXEC: started from an argument vector (the platform
// splits the command by the command-line rules; no shell) and not waited
// for, as before. A command that came from a configuration file the caller
// named with -in0 is refused: that file is the caller's data, not the
// installation's, and may not start programs.
void RunCommand(const char* command, bool fromConfig, const char* key) {
    if (!command[0]) return;
    KEENVTbl* env = g_run.envTbl.pKeEnv;
    if (fromConfig && env && env->kecConfigFromCaller) {
        KeLogFileLevel1(nullptr, 0, (std::string(key) + " refused (from the -in0 configuration): " + command).c_str());
        FailWith(122, command);
    }
    KeLogFileLevel1(nullptr, 0, (std::string(key) + ": " + command).c_str());
    if (WinExec(command, 8) < 32) FailWith(122, command);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The full path of a file as a message names it.
std::string FullPath(const std::string& path) {
    char full[MAX_PATH] = "";
    const DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return n > 0 && n < sizeof full ? std::string(full) : path;
}

// The form file: -m, else MEDNAME (or the script path) in the MEDDIR list.
void FormPath(KEENVTbl* env) {
    if (g_run.formOption) return;
    ENVTBL& e = g_run.envTbl;
    std::string name = e.caMedName[0] ? std::string(ke::Unquoted(e.caMedName)) : std::string(env->kecScriptPath);
    std::string suffix = e.caMedSuf[0] ? (strcasecmp(e.caMedSuf, "NONE") == 0 ? "" : std::string(".") + e.caMedSuf)
                                       : std::string();
    if (e.caMedDir[0]) {
        if (!e.caMedSuf[0]) suffix = ".smd";
        std::string list = e.caMedDir, tried;
        size_t start = 0;
        while (start <= list.size()) {
            size_t semi = list.find(';', start);
            std::string folder(ke::Unquoted(list.substr(start, semi == std::string::npos ? std::string::npos : semi - start)));
            char joined[261] = "";
            KeConnectPath(folder.c_str(), (name + suffix).c_str(), joined, sizeof joined);
            tried = joined;
            if (Exists(tried)) {
                ke::CopyField(g_run.formPath, sizeof g_run.formPath, tried);
                return;
            }
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        FailWith(40, tried.c_str());
    }
    if (!e.caMedSuf[0]) suffix = ".pmd";
    const std::string path = name + suffix;
    // A name without a folder is taken in the current folder; a run that
    // does not find it there says which file it looked for.
    if (!Exists(path)) FailWith(40, FullPath(path).c_str());
    ke::CopyField(g_run.formPath, sizeof g_run.formPath, path);
}

// Division information of the form for the method.
void Division(KEENVTbl* env) {
    int detail = 0;
    const int code = KeMethodDivisionCode(env->kecOutMethod & 0x7F);
    if (PrGetDivisionInfo(g_run.formPath, code, &g_run.division, &detail) != 0) {
        if (detail == 3) Fail(10);
        if (detail == 4) Fail(246);
        FailWith(245, static_cast<long>(detail));
    }
    g_run.divisionHeld = true;
    if (g_run.division.divided && g_run.dbInput) Fail(260);
    if (g_run.division.divided && env->kecMultiForm) Fail(362);
}

// Copies the rest of `from` into a private temporary file, rewound, so
// that both passes of a run read the same input.
QIVFILE* Spool(const std::function<bool(std::string*)>& next) {
    QIVFILE* tmp = Qiv1Win32_tmpfile();
    if (!tmp) Fail(10);
    std::string line;
    while (next(&line)) {
        line += '\n';
        if (Qiv1Win32_fwrite(line.data(), 1, line.size(), tmp) != line.size()) {
            Qiv1Win32_fclose(tmp);
            Fail(12);
        }
    }
    if (Qiv1Win32_fflush(tmp) != 0 || Qiv1Win32_fseek(tmp, 0, 0) != 0) {
        Qiv1Win32_fclose(tmp);
        Fail(12);
    }
    return tmp;
}

// Opens the run's input into pKeInFile.
void OpenInput(KEENVTbl* env, bool secondPass, bool nextForm) {
    // The next section of a multi-form run goes on reading where the record
    // reader left the input: at the first record of the new form.
    if (pKeInFile && nextForm) return;
    // The counting pass of a multi-form section read through a handle of
    // its own: the run's handle still stands at the section's first record.
    if (pKeInFile && secondPass && env->kecMultiForm) return;
    if (pKeInFile) {
        if (secondPass && Qiv1Win32_fseek(pKeInFile, 0, 0) == 0) return;
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
    }
    if (g_run.dbInput) {
        KeLogOutput(8, env, nullptr);
        if (QivDbExec(g_run.db) != 0) throw Abort{-1};
        char buffer[KEDB_LINE_MAX + 1];
        int rc = 0;
        pKeInFile = Spool([&](std::string* line) {
            rc = DbDataRead(buffer, g_run.db, 0);
            if (rc != 0) return false;
            *line = buffer;
            return true;
        });
        if (rc < 0) throw Abort{-1};
        DbClean(g_run.db);
        env->kecInputShared = 1;
        return;
    }
    std::string file = env->kecDataFile[0] ? env->kecDataFile : g_run.envTbl.caDataFile;
    if (file.empty()) {
        char joined[261] = "";
        KeConnectPath(env->kecAssetsDir, (std::string(ke::Unquoted(env->kecScriptName)) + ".dat").c_str(), joined,
                      sizeof joined);
        file = joined;
        KeLogOutput(7, env, nullptr);
    }
    if (file == "stdin") {
        pKeInFile = Spool([](std::string* line) {
            // Byte by byte, so that a NUL byte does not end the line (the
            // record reader drops it) and a long line stays whole. The old
            // end-of-file mark ends the input where it is its last byte.
            line->clear();
            int c = 0;
            while ((c = std::getc(stdin)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
            if (c == EOF && !line->empty() && line->back() == '\x1A') line->pop_back();
            return c != EOF || !line->empty();
        });
        env->kecInputShared = 1;
        return;
    }
    pKeInFile = Qiv1Win32_fopen(file.c_str(), "r");
    if (!pKeInFile) {
        KE_FUNC_TRACE(KE_EV_OPENERR, file.c_str());
        FailWith(44, FullPath(file).c_str());
    }
    ke::CopyField(env->kecDataFile, sizeof env->kecDataFile, file);
    if (env->kecCallerMode == 2) {
        char skip[261];
        for (int i = 0; i < 3; ++i) Qiv1Win32_fgets(skip, sizeof skip, pKeInFile);
    }
}

void ScriptReportAttributes(KEENVTbl* env) {
    if (!(env->kecRepAttrSummary & 1)) return;
    int rc = PrRAGetScriptAttr(g_run.scriptFile, -1, env->kecRepAttrCount,
                               static_cast<PrRAttrEntry*>(env->kecRepAttrTbl));
    switch (rc) {
    case 0: return;
    case PRMA_ERR_SHARING: case PRMA_ERR_ACCESS: Fail(287);
    case PRMA_ERR_RESOURCES: FailWith(210, "PrRAGetScriptAttr");
    case PRMA_ERR_DISKFULL: FailWith(209, "PrRAGetScriptAttr");
    case PRMA_ERR_NOTFOUND: FailWith(13, g_run.scriptFile);
    case PRMA_ERR_MEMORY: Fail(10);
    default: FailWith(175, "PrRAGetScriptAttr");
    }
}

// The attribute files of the call, made at its first run.
void AttributeFiles(KEENVTbl* env) {
    if (env->kecJob) return;
    env->kecJob = static_cast<PrMAParam*>(Kefralloc(sizeof(PrMAParam)));
    if (!env->kecJob) Fail(10);
    KeLogOutput(4, env, nullptr);
    if (!SubPrmkCallWin32API_WaitFileReady(g_run.prtInfPath))
        FailWith(210, "SubPrmkCallWin32API_WaitFileReady");
    if (KeAttrFile(env, env->kecJob, g_run.scriptFile, g_run.prtInfPath) != 0) throw Abort{-1};
}

void StreamFailure(const char* call, uint16_t code) {
    KeErrLogOutput(g_run.envTbl.pKeEnv, call, -1, code);
    qiverr(KE_MSG_STREAM, 0, static_cast<int>(code >> 8), static_cast<int>(code & 0xFF));
    throw Abort{-1};
}

PSOVERLAY Overlay(const KEENVTbl* env) {
    PSOVERLAY o{};
    std::memcpy(o.caName, env->kecOvlName[0] ? env->kecOvlName : "        ", 8);
    return o;
}

// Sets the format size and the overlay of the open stream.
void StreamSetUp(KEENVTbl* env) {
    KeLogOutput(18, env, nullptr);
    if (KePsSetFormatSize(pKePs, env->kecMedStreamName, g_run.envTbl.iPageLength) != 0)
        StreamFailure("ps_set_formatsize", KePsReturnCode(pKePs));
    KeLogOutput(19, env, nullptr);
    PSOVERLAY overlay = Overlay(env);
    if (KePsSetOverlay(pKePs, 1, &overlay) != 0) StreamFailure("ps_set_overlay", KePsReturnCode(pKePs));
    if (env->kecOutputScaleGiven && env->kecOutputScale) {
        KeLogOutput(27, env, nullptr);
        if (KePsControl(pKePs, 13, 89, env->kecOutputScale) != 0)
            StreamFailure("ps_control_printer", KePsReturnCode(pKePs));
    }
}

// A form's attributes as the section's script gives them: each entry is set
// only when the script names a value.
void FormAttributes() {
    KEMFFORMATTR& a = g_run.formAttr;
    for (KEMFATTR* entry : {&a.formSize, &a.customSize, &a.binName, &a.binText, &a.copies, &a.printSide, &a.sides,
                            &a.sideChange})
        *entry = KEMFATTR{};
    a.iPagesPerSide = 1;
    int h = PrScriptOpen(g_run.scriptFile, 8);
    if (h == -1) FailWith(13, g_run.scriptFile);
    auto take = [&](KEMFATTR& entry, int row) {
        const PrRAttrInfo& info = PrRAttrInfoTbl[row];
        char value[KE_ATTR_TEXT_MAX + 1] = "";
        int got = -1;
        if (info.flags & PRRA_MAPENTRY) {
            char name[2050] = "";
            got = PrScriptGetMAPINFO(h, info.section, info.key, nullptr, name, sizeof name, value, sizeof value, 3);
        } else {
            got = PrScriptGetKeyValue(h, info.section, info.key, nullptr, value, sizeof value, 3);
        }
        if (got == -1 || !value[0]) return;
        ke::CopyField(entry.caValue, sizeof entry.caValue, value);
        entry.cFlag |= KE_MFATTR_SET;
    };
    take(a.formSize, PRRA_ROW_FORMSIZE);
    take(a.binName, PRRA_ROW_PRINTBIN);
    take(a.binText, PRRA_ROW_PRINTBINNAME);
    take(a.copies, PRRA_ROW_COPIES);
    take(a.printSide, PRRA_ROW_PRINTSIDE);
    take(a.sideChange, PRRA_ROW_SIDECHANGE);
    // Both sides of a sheet are printed when the print side says so.
    if (a.printSide.cFlag & KE_MFATTR_SET) a.sides = a.printSide;
    PrScriptClose(h, 0x1000000);
}

// The failure of a multi-form attribute call named `call`.
[[noreturn]] void AttributeFailure(int rc, uint16_t code, const char* call) {
    if (rc == KE_ATTR_STREAM) StreamFailure(call, code);
    if (rc == KE_MF_ERR_MEMORY) Fail(10);
    FailWith(175, call);
}

// The attribute changes of the section's form, after the previous form's
// last sheet is completed with blank pages.
void FormChanges(KEENVTbl* env) {
    FormAttributes();
    uint16_t code = 0;
    if (int rc = KeMFOutputWhitePages(&g_run.envTbl, env, &g_run.formAttr, &code); rc != 0)
        AttributeFailure(rc, code, "KeMFOutputWhitePages");
    if (int rc = KeMFChangeAttributes(&g_run.envTbl, env, &g_run.formAttr, &code); rc != 0)
        AttributeFailure(rc, code, "KeMFChangeAttributes");
}

void OpenStream(KEENVTbl* env) {
    if (pKePs && env->kecMultiForm) {
        // The stream of a multi-form run stays open from form to form.
        StreamSetUp(env);
        FormChanges(env);
        stKeDivCtx.formName = env->kecMedStreamName;
        ke::CopyField(caKePsFormName, sizeof caKePsFormName, env->kecMedStreamName);
        stKeDivCtx.pageLength = g_run.envTbl.iPageLength;
        stKeDivCtx.overlay = Overlay(env);
        return;
    }
    if (KePsLoad(KE_PS_LIBRARY) != 0) StreamFailure("ps_open", KE_PS_UNBOUND);
    stKeDivCtx = KEDIVCTX{};
    stKeDivCtx.env = env;
    stKeDivCtx.openAddress = env->kecJob->outputFiles[0];
    stKeDivCtx.formName = env->kecMedStreamName;
    stKeDivCtx.pageLength = g_run.envTbl.iPageLength;
    stKeDivCtx.overlay = Overlay(env);
    stKeDivCtx.division = g_run.division.divided ? &g_run.division : nullptr;
    // A divided form takes its first division's title before the stream
    // opens on the attribute file that carries it.
    if (KeFirstDivision(&stKeDivCtx) != 0) throw Abort{-1};
    // The code type holds for this run's streams, the reopened ones too;
    // Shift-JIS input sets none.
    const int code = env->kecInDataCode;
    if (code == KE_CODE_EUC) KePsSetRunCodeType(2, 1);
    else if (code == KE_CODE_UTF8 || code == KE_CODE_UCS2LE || code == KE_CODE_UCS2BE) KePsSetRunCodeType(16, 0);
    else KePsSetRunCodeType(0, 0);
    KeLogOutput(6, env, env->kecJob);
    uint16_t rc = 0;
    pKePs = ke_ps_open(env->kecJob->outputFiles[0], 2, &rc, 0, &g_run.envTbl);
    if (!pKePs) StreamFailure("ps_open", rc);
    StreamSetUp(env);
    if (env->kecMultiForm) FormChanges(env);
    // Restarts and divisions reopen on the same attribute file.
    ke::CopyField(caKePsOpenAddr, sizeof caKePsOpenAddr, env->kecJob->outputFiles[0]);
    ke::CopyField(caKePsFormName, sizeof caKePsFormName, env->kecMedStreamName);
    g_run.envTbl.iPagesPerDiv = iPrintDiv > 0 ? iPrintDiv : 0;
    pKeDivideOutput = (g_run.envTbl.iPagesPerDiv > 0 || stKeDivCtx.division) ? KeDivideStep : nullptr;
}

void CloseStream(KEENVTbl* env, bool cancel) {
    if (!pKePs) return;
    if (cancel) {
        KeLogOutput(20, env, nullptr);
        if (KePsControl(pKePs, 6, 0, nullptr) != 0) KeErrLogOutput(env, "ps_control_printer", -1, KePsReturnCode(pKePs));
    }
    KeLogOutput(12, env, nullptr);
    uint16_t rc = 0;
    PSHANDLE stream = pKePs;
    pKePs = nullptr;
    if (KePsClose(stream, &rc) != 0) {
        KeErrLogOutput(env, "ps_close", -1, rc);
        if (!cancel) {
            qiverr(KE_MSG_STREAM, 0, static_cast<int>(rc >> 8), static_cast<int>(rc & 0xFF));
            throw Abort{-1};
        }
    }
}

bool KeepFiles() {
    char keep[4] = "";
    DWORD n = GetEnvironmentVariableA("KEDELFILE", keep, sizeof keep);
    return n > 0 && n < sizeof keep && (keep[0] == 'N' || keep[0] == 'n') && keep[1] == '\0';
}

// Deletes the printer information file (and with it the call's attribute
// files) unless KEDELFILE asks to keep them.
void DeletePrinterInfo(KEENVTbl* env) {
    if (!g_run.prtInfPath[0]) return;
    if (KeepFiles()) {
        // Kept for inspection: the record forgets the files without deleting them.
        for (char*& path : env->kecJob ? env->kecJob->outputFiles : g_noFiles) {
            Kefrfree(path);
            path = nullptr;
        }
        return;
    }
    DeleteFileA(g_run.prtInfPath);
    g_run.prtInfPath[0] = '\0';
    if (!g_run.pageCount && env->kecJob) PrMADeleteFile(env->kecJob);
}

// The script and the printer information file.
void ReadScript(KEENVTbl* env, bool secondPass) {
    std::string script = std::string(env->kecScriptPath) + ".qiv";
    ke::CopyField(g_run.scriptFile, sizeof g_run.scriptFile, script);
    if (!secondPass && !g_run.prtInfPath[0]) CreatePrinterInfo();
    stScptRun = SCPTRUN{};
    stScptRun.pPrtInf = secondPass ? nullptr : g_run.prtInf;
    stScptRun.iMedOption = g_run.formOption;
    stScptRun.iPrtOption = g_run.printerOption;
    stScptRun.iSecondPass = secondPass;
    stScptRun.iPreview = env->kecOptFlags & KE_OPT_META ? 1 : 0;
    iExecFromConfig = 0;
    KeLogOutput(2, env, nullptr);
    int rc = ScriptInfo(g_run.scriptFile, &g_run.envTbl, g_run.proc, g_run.ifs, 0);
    stScptRun.pPrtInf = nullptr;
    if (rc != 0) throw Abort{-1};
    g_run.dbInput = g_run.db->pConnect && g_run.db->pConnect->kind == QIVDB_KIND_SERVER;
    if (g_run.prtInf) {
        if (env->kecInDataCode == KE_CODE_EUC) PutPrinterLine("WKCEXTN Y\n", false);
        PutPrinterLine(std::string("CONTSPOOL ") + env->kecSpoolLevel + "\n", true);
        if (env->kecBarNlEnd) PutPrinterLine("BAR128DATALEN  NL1\n", true);
        if (!g_run.formOption && !g_run.printerOption) ClosePrinterInfo();
    }
    if (!secondPass) RunCommand(g_run.envTbl.caBefExec, iExecFromConfig & 1, "BEFEXEC");
    const BYTE field = g_run.envTbl.cFieldType;
    if ((field == SCPT_FIELD_VARIABLE || field == SCPT_FIELD_CSV) && g_run.envTbl.cDelimiter == 0) Fail(88);
}

// The web range as the printer information file's PRTPAGE line.
void WebRange() {
    if (!g_run.webStart) return;
    QIVFILE* file = Qiv1Win32_fopen(g_run.prtInfPath, "a+");
    if (!file) Fail(12);
    char line[64];
    if (g_run.webEnd && g_run.webEnd != g_run.webStart)
        std::snprintf(line, sizeof line, "PRTPAGE %d-%d\n", g_run.webStart, g_run.webEnd);
    else
        std::snprintf(line, sizeof line, "PRTPAGE %d\n", g_run.webStart);
    const bool ok = Qiv1Win32_fputs(line, file) >= 0;
    Qiv1Win32_fclose(file);
    if (!ok) Fail(12);
}

// A form with a postal-code item prints its code through the stream's
// postal record ("ZIP"); the item itself takes its value as a mixed text.
void PostalAsMixed() {
    if (!cPost) return;
    for (MEDTBL** p = pMedTbl; p && *p; ++p)
        if (MedKind(*p) == MED_KIND_POSTAL) {
            (*p)->cDataKind = static_cast<BYTE>(((*p)->cDataKind & ~MED_KIND_MASK) | MED_KIND_MIXED);
            return;
        }
}

void ReadForm(KEENVTbl* env) {
    FormPath(env);
    KeLogOutput(3, env, nullptr);
    if (MedInfo(g_run.formPath, &g_run.envTbl) != 0) throw Abort{-1};
    if (g_run.dbInput && g_run.db->iRhCount > 0 && g_run.envTbl.cFormFormat != MED_FORMAT_SUMMARY) Fail(161);
    PostalAsMixed();
    if (g_run.prtInf && (g_run.formOption || g_run.printerOption) && !env->kecMultiForm) {
        std::string folder(std::strlen(g_run.formPath) + 1, '\0'), ext(folder.size(), '\0');
        KeDividePath(g_run.formPath, folder.data(), nullptr, ext.data());
        folder = folder.c_str();
        while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
        PutPrinterLine("MEDDIR \"" + folder + "\"\n", true);
        PutPrinterLine("OVLPDIR \"" + folder + "\"\n", true);
        PutPrinterLine("MEDSUF " + (ext.c_str()[0] ? std::string(ext.c_str()) : std::string("NONE")) + "\n", true);
        ClosePrinterInfo();
    } else if (g_run.prtInf && (g_run.formOption || g_run.printerOption)) {
        // A multi-form run takes no form-folder lines (each section's form
        // copy brings its own), but the file the script left open for them
        // is complete: the form copy appends to it.
        ClosePrinterInfo();
    }
}

// One pass: the result of the page writer (KE_BILL_RECOUNT asks for the
// printing pass).
// The next section of a multi-form run: its script becomes the run's
// script. False when the run has no further section.
bool ChangeForm(KEENVTbl* env) {
    KeLogFileLevel1(nullptr, 0, (std::string("KeChangeForm [") + env->kecMFName + "]").c_str());
    KeMFNode* section = nullptr;
    char script[266] = "";
    const int rc = KeChangeForm(&g_run.envTbl, &section, script, sizeof script);
    if (rc == 0) return false;
    if (rc < 0) Fail(KeMFMessage(rc));
    char* path = KeStrDup(env->kecMFFormPath);
    char* name = KeStrDup(env->kecMFName);
    if (!path || !name) {
        Kefrfree(path);
        Kefrfree(name);
        Fail(10);
    }
    Kefrfree(env->kecScriptPath);
    Kefrfree(env->kecScriptName);
    env->kecScriptPath = path;
    env->kecScriptName = name;
    return true;
}

int Pass(int argc, char** argv, KEENVTbl* env, bool secondPass, bool nextForm = false) {
    ClearTables();
    g_run.envTbl = ENVTBL{};
    g_run.envTbl.pKeEnv = env;
    g_run.db = InitDbTbl();
    if (!g_run.db) Fail(10);
    g_run.envTbl.pDbTbl = g_run.db;
    g_run.webRun = [] {
        char id[8] = "";
        DWORD n = GetEnvironmentVariableA("_VZ_ID", id, sizeof id);
        return n > 0;
    }();
    iKeWebRun = g_run.webRun;
    ReadOptions(argc, argv, env);
    PageRange(env);
    g_run.db->cInCode = env->kecInDataCode;
    if (!g_run.pageCount && PrRAInit(env) != 0) FailWith(175, "PrRAInit");
    if (nextForm && !ChangeForm(env)) {
        env->kecMFChanged = 0;
        CloseStream(env, false);
        return 0;
    }
    if (env->kecMultiForm && !g_run.webRun) KeMFPageRange(env, &iPageRet, &iEndPage);

    ReadScript(env, secondPass);
    if (g_run.pageCount) iTpage = 2;
    else if (secondPass) iTpage = 0;
    ReadForm(env);
    if (!secondPass && !nextForm) WebRange();
    Division(env);
    // The script's literals meet data of another code in that code.
    if (env->kecInDataCode >= KE_CODE_UCS2LE && env->kecInDataCode <= KE_CODE_EUC) {
        KeLogFileLevel1(nullptr, 0, "KeDataCnv()");
        if (KeDataCnv(&g_run.envTbl) != 0) throw Abort{-1};
    }
    if (!pUsrTbl[0]) Fail(97);
    if (KeItemInputSetup(&g_run.envTbl) != 0) throw Abort{-1};
    g_run.envTbl.pDbTbl = nullptr;  // the writers read the spooled rows as a file
    OpenInput(env, secondPass, nextForm);
    if (!g_run.pageCount) ScriptReportAttributes(env);
    // The printing pass keeps the form copy and the lines of the counting pass.
    if (!secondPass && KeMedCopy(g_run.formPath, g_run.prtInfPath, env) != 0) throw Abort{-1};
    AttributeFiles(env);

    // The counting pass and a page-count run write nothing: no stream.
    if (iTpage == 0) OpenStream(env);
    int rc;
    if (g_run.envTbl.cFormFormat == MED_FORMAT_SUMMARY) {
        KeLogOutput(10, env, nullptr);
        rc = QivShukei(&g_run.envTbl);
    } else {
        KeLogOutput(9, env, nullptr);
        rc = QivBill(&g_run.envTbl);
    }
    if (rc == KE_BILL_RECOUNT) {
        // A multi-form run's stream holds the earlier sections' pages.
        if (pKePs && !env->kecMultiForm) CloseStream(env, true);
        return rc;
    }
    if (rc < 0 && rc != KE_BILL_RECOUNT) throw Abort{-1};
    // A multi-form section that ended at another form's record leaves the
    // stream open for the next section; the stream has taken this section's
    // form when its format size was set.
    if (env->kecMultiForm && env->kecMFChanged) {
        KeDelTmpFile(env);
        return rc;
    }
    KeLogOutput(11, env, nullptr);
    // The form copy is the stream's until the stream is closed.
    CloseStream(env, false);
    KeDelTmpFile(env);
    RunCommand(g_run.envTbl.caAftExec, iExecFromConfig & 2, "AFTEXEC");
    return rc;
}

// The pages the run wrote: the writers count every page they produced,
// skipped ones included.
int PagesWritten(const KEENVTbl* env) {
    const int skipped = !g_run.webRun && env->kecStartPageIdx > 0 ? env->kecStartPageIdx : 0;
    return env->kecPagesOut > skipped ? env->kecPagesOut - skipped : 0;
}

void Cleanup(KEENVTbl* env, bool failed) {
    if (g_run.prtInf) {
        Qiv1Win32_fclose(g_run.prtInf);
        g_run.prtInf = nullptr;
    }
    if (pKeInFile) {
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
    }
    if (failed) CloseStream(env, true);
    if (failed && !g_run.pageCount) KeDelTmpFile(env);
    DeletePrinterInfo(env);
    if (g_run.db) DbClean(g_run.db);
    ClearTables();
    stScptRun = SCPTRUN{};
    pKeDivideOutput = nullptr;
    stKeDivCtx = KEDIVCTX{};
    caKePsOpenAddr[0] = caKePsFormName[0] = '\0';
    KeMFReset(env);
    g_run.formAttr = KEMFFORMATTR{};
    iTpage = 0;
    iTpgeNo = 0;
}

}  // namespace

// The run, or one section of a multi-form run: a counting pass first when
// its form counts its pages, then the printing pass over the same records.
// The counting pass stopped at the next form's record, which named that
// form the current one; the printing pass starts again from the section's
// own form and the page counts it began with.
int Section(int argc, char** argv, KEENVTbl* env, bool nextForm) {
    const int32_t runPages = env->kecRunPages, methodPages = env->kecMethodPages, pagesOut = env->kecPagesOut;
    const std::string name = env->kecMFName, nameData = env->kecMFNameData;
    int rc = Pass(argc, argv, env, false, nextForm);
    if (rc != KE_BILL_RECOUNT) return rc;
    env->kecRunPages = runPages;
    env->kecMethodPages = methodPages;
    env->kecPagesOut = pagesOut;
    if (env->kecMultiForm) {
        ke::CopyField(env->kecMFName, sizeof env->kecMFName, name);
        ke::CopyField(env->kecMFNameData, sizeof env->kecMFNameData, nameData);
        env->kecMFChanged = 0;
        env->kecMFSectionPages = 1;
    }
    return Pass(argc, argv, env, true);
}

int Kestromain(int argc, char** argv, int mode, KEENVTbl* env) {
    if (!env) return -1;
    g_run.prtInfPath[0] = '\0';
    g_run.prtInf = nullptr;
    g_run.formOption = g_run.printerOption = 0;
    g_run.formPath[0] = '\0';
    g_run.pageCount = mode == 11;
    iViewFlag = mode == 10;
    iSvrFlag = 0;
    MsgBoxFlag = mode == 11 ? 0 : env->kecMsgMode;
    env->kecRunPages = env->kecMethodPages = env->kecPagesOut = 0;
    iTpage = 0;
    iTpgeNo = 0;
    int result = 0;
    bool failed = false;
    try {
        int rc = Section(argc, argv, env, false);
        // The sections of a multi-form run, one form after the other.
        while (rc >= 0 && env->kecMultiForm && env->kecMFChanged) rc = Section(argc, argv, env, true);
        if (g_run.pageCount) {
            result = rc;
        } else {
            const int total = env->kecPagesOut;
            if (!g_run.webRun && env->kecStartPageIdx >= 0 && env->kecStartPageIdx + 1 > total) {
                qiverr(133, 0, static_cast<long>(env->kecStartPageIdx + 1), static_cast<long>(total));
                result = -1;
            }
            env->kecPagesOut = PagesWritten(env);
        }
    } catch (const Abort& a) {
        failed = true;
        result = a.result;
        env->kecPagesOut = 0;  // the output of a failed run is cancelled
    }
    Cleanup(env, failed);
    return result;
}
