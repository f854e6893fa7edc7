// The test print's entry qivtpmain: its command line, the form and its
// files, the stream, and the page through QivTp.
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "keenv.h"
#include "kemedcpy.h"
#include "keprjob.h"
#include "ketext.h"
#include "plat/kernel.h"
#include "prmaparam.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qiverr.h"
#include "qivgetcf.h"
#include "qivgetopt.h"
#include "qivlib.h"
#include "qivmedinf.h"
#include "qivpstream.h"
#include "qivtp.h"
#include "qivwin32.h"

namespace {

constexpr int kUsageText = 103;

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The state of one test print, released by its destructor whatever the
// outcome: the printer information file, the attribute files, WEXADLG, the
// form tables and the process-wide records the call set.
struct TestPrint {
    ENVTBL env{};
    KEENVTbl keEnv{};
    PrMAParam job{};
    bool jobMade = false;
    std::string assets, printer, formFile, formName, script, prtInf;
    bool optN = false, optM = false;
    QIVFILE* prtFile = nullptr;
    std::string wexadlg;  // the value to restore, empty when none was changed
    KEENVTbl* savedEnv = nullptr;
    int savedMode = 0;

    TestPrint() {
        savedEnv = pKeEnv;
        savedMode = iKeCallerMode;
        env.pKeEnv = &keEnv;
        keEnv.kecStartPageIdx = -1;
        keEnv.kecEndPage = -1;
        pKeEnv = &keEnv;
        iKeCallerMode = KE_CALLER_TESTPRINT;
        MedInfoFree();
    }
    ~TestPrint() {
        if (prtFile) Qiv1Win32_fclose(prtFile);
        if (jobMade) PrMADeleteFile(&job);
        if (!prtInf.empty() && !optN) DeleteFileA(prtInf.c_str());
        if (!wexadlg.empty()) SetEnvironmentVariableA("WEXADLG", wexadlg.c_str());
        if (pKePs) {
            KePsClose(pKePs, nullptr);
            pKePs = nullptr;
        }
        KeDelTmpFile(&keEnv);
        Kefrfree(keEnv.kecOvlPath);
        keEnv.kecOvlPath = nullptr;
        PrRAFreeRepAttr(&keEnv);
        MedInfoFree();
        std::memset(&stScptRun, 0, sizeof stScptRun);
        pKeEnv = savedEnv;
        iKeCallerMode = savedMode;
    }
};

std::string Unquote(const char* value) { return std::string(ke::Unquoted(value ? value : "")); }

// WEXADLG "Y" or "CAN" would let the print manager ask the user: "N" for
// the duration of the call.
void QuietDialogs(TestPrint& t) {
    char value[8] = "";
    DWORD n = GetEnvironmentVariableA("WEXADLG", value, sizeof value);
    if (n == 0 || n >= sizeof value) return;
    if (SameNoCase(value, "Y") || SameNoCase(value, "CAN")) {
        t.wexadlg = value;
        SetEnvironmentVariableA("WEXADLG", "N");
    }
}

int Usage() {
    qiverr(1, 0);
    qiverr(kUsageText, 1);
    return -2;
}

// A new printer information file in the temporary folder: 0, or -1 after
// message 12.
int CreatePrinterInfo(TestPrint& t) {
    char folder[MAX_PATH + 1] = "";
    char path[MAX_PATH + 1] = "";
    if (!GetTempPathA(sizeof folder, folder) || !GetTempFileNameA(folder, "QIV", 0, path)) return qiverr(12, 0), -1;
    t.prtInf = path;
    t.prtFile = Qiv1Win32_fopen(path, "w");
    if (!t.prtFile) return qiverr(12, 0), -1;
    return 0;
}

int PutLine(TestPrint& t, const std::string& line) {
    if (Qiv1Win32_fputs(line.c_str(), t.prtFile) < 0) {
        KE_FUNC_TRACE(KE_EV_WRITEERR_PRTINF, "Qiv1Win32_fputs");
        qiverr(12, 0);
        return -1;
    }
    return 0;
}

// Reads the options: 0, -2 after a usage error, -1 after another message.
int ParseOptions(TestPrint& t, int argc, char** argv) {
    QIVoptind = 0;
    for (int c; (c = QIVgetopt(argc, argv, "anm")) != -1;) {
        switch (c) {
        case 'a': {
            if (!QIVoptarg || !SameNoCase(QIVoptarg, "ssetsdir")) return Usage();
            iQivOptSkip = 1;
            const std::string v = Unquote(pcQivOptLongVal);
            if (v.empty()) return qiverr(170, 0), -1;
            t.assets = v;
            break;
        }
        case 'n': {
            const std::string v = Unquote(QIVoptarg);
            if (v.empty()) return qiverr(168, 0), -1;
            if (v.size() > KE_TP_PRINTER_MAX) return qiverr(291, 0), -1;
            t.printer = v;
            t.optN = true;
            break;
        }
        case 'm':
            if (t.optM) return Usage();
            t.formFile = Unquote(QIVoptarg);
            t.optM = true;
            break;
        default: return Usage();
        }
    }
    if (QIVoptind < argc && argv[QIVoptind]) t.formName = Unquote(argv[QIVoptind]);
    if (t.formName.empty() && !t.optM) return Usage();
    return 0;
}

int FixAssetsFolder(TestPrint& t) {
    if (t.assets.empty()) {
        char* v = qivgetcfg("RESOURCEDIR");
        qivgetcfg(nullptr);
        if (v == KE_CFG_ERROR) return -1;
        if (!v || !*v) return qiverr(254, 0), -1;
        t.assets = Unquote(v);
    }
    if (t.optN) {
        if (CreatePrinterInfo(t) < 0 || PutLine(t, "PRTDRV " + t.printer + "\n") < 0) return -1;
    }
    if (!t.formName.empty()) {
        char path[262] = "";
        KeConnectPath(t.assets.c_str(), t.formName.c_str(), path, sizeof path);
        t.script = std::string(path) + ".qiv";
    }
    // The stream opens on this file when no attribute file is made (a form
    // file given alone), so that run needs one as well.
    if (!t.prtFile && CreatePrinterInfo(t) < 0) return -1;
    return 0;
}

// The suffix of a candidate form file for the MEDSUF setting.
std::string Suffix(const ENVTBL& env, const char* fallback) {
    if (!env.caMedSuf[0]) return fallback;
    if (std::strcmp(env.caMedSuf, "NONE") == 0) return "";
    return std::string(".") + env.caMedSuf;
}

bool Readable(const std::string& path) {
    QIVFILE* f = Qiv1Win32_fopen(path.c_str(), "r");
    if (!f) return false;
    Qiv1Win32_fclose(f);
    return true;
}

// The form file: the -m file, else searched over MEDDIR. 0, or -1 after
// message 40.
int FindForm(TestPrint& t) {
    if (t.optM) return 0;
    const std::string base = t.env.caMedName[0] ? t.env.caMedName : t.formName;
    if (!t.env.caMedDir[0]) {
        char path[262] = "";
        KeConnectPath(t.assets.c_str(), base.c_str(), path, sizeof path);
        t.formFile = path + Suffix(t.env, ".pmd");
        return 0;
    }
    std::string candidate;
    std::string_view dirs(t.env.caMedDir);
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(';', start);
        if (end == std::string_view::npos) end = dirs.size();
        const std::string folder(dirs.substr(start, end - start));
        start = end + 1;
        if (folder.empty()) continue;
        candidate = folder + "\\" + base + Suffix(t.env, ".smd");
        if (Readable(candidate)) {
            t.formFile = candidate;
            return 0;
        }
    }
    qiverr(40, 0, candidate.c_str());
    return -1;
}

// The MEDDIR, OVLPDIR and MEDSUF lines of a form or printer from the
// command line; then the file is complete.
int FinishPrinterInfo(TestPrint& t) {
    if (!t.prtFile) return 0;
    if (t.optN || t.optM) {
        const size_t slash = t.formFile.find_last_of("\\/");
        const std::string folder = slash == std::string::npos ? "." : t.formFile.substr(0, slash);
        const std::string file = slash == std::string::npos ? t.formFile : t.formFile.substr(slash + 1);
        const size_t point = file.find('.');
        const std::string suffix = point == std::string::npos ? "NONE" : file.substr(point + 1);
        if (PutLine(t, "MEDDIR \"" + folder + "\"\n") < 0 || PutLine(t, "OVLPDIR \"" + folder + "\"\n") < 0 ||
            PutLine(t, "MEDSUF " + suffix + "\n") < 0)
            return -1;
    }
    Qiv1Win32_fclose(t.prtFile);
    t.prtFile = nullptr;
    return 0;
}

int MakeAttributeFiles(TestPrint& t) {
    if (t.formName.empty()) return 0;
    t.job.type = KE_METHOD_PRINT;
    t.job.fileFlags = PRMA_FILE_STREAM;
    t.job.runFlags = PRMA_RUN_PRINT;
    t.job.scriptPath = t.script.data();
    t.job.printerInfoPath = t.prtInf.data();
    t.job.defaultTitle = t.formName.data();
    t.job.assetsDir = t.assets.data();
    t.job.reportTable = t.keEnv.kecRepAttrTbl;
    t.job.reportCount = t.keEnv.kecRepAttrCount;
    const int rc = PrMACreateFile(&t.job);
    switch (rc) {
    case PRMA_OK: t.jobMade = true; return 0;
    case PRMA_ERR_ACCESS: case PRMA_ERR_SHARING: qiverr(287, 0, "PrMACreateFile"); break;
    case PRMA_ERR_RESOURCES: case PRMA_ERR_NOTFOUND: qiverr(210, 0, "PrMACreateFile"); break;
    case PRMA_ERR_DISKFULL: qiverr(209, 0, "PrMACreateFile"); break;
    case PRMA_ERR_NODEVICE: qiverr(202, 0); break;
    case PRMA_ERR_MEMORY: qiverr(10, 0); break;
    default: qiverr(175, 0, "PrMACreateFile"); break;
    }
    return -1;
}

// Opens the stream on the attribute file (the printer information file
// when none was made) and sets the form copy's size and its overlay.
int OpenStream(TestPrint& t) {
    const char* target = t.jobMade && t.job.outputFiles[0] ? t.job.outputFiles[0] : t.prtInf.c_str();
    uint16_t code = 0;
    KePsSetRunCodeType(0, 0);  // the sample values are Shift-JIS
    pKePs = ke_ps_open(target, 2, &code, 0, &t.env);
    if (!pKePs) {
        KeErrLogOutput(&t.keEnv, "ps_open", -1, code);
        qiverr(KE_MSG_STREAM, 0, static_cast<int>(code >> 8), static_cast<int>(code & 0xFF));
        return -1;
    }
    if (KePsSetFormatSize(pKePs, t.keEnv.kecMedStreamName, t.env.iPageLength) != 0) {
        KePsReportFailure(pKePs, "ps_set_formatsize");
        return -1;
    }
    PSOVERLAY overlay{};
    std::memset(overlay.caName, ' ', sizeof overlay.caName);
    std::memcpy(overlay.caName, t.keEnv.kecOvlName, strnlen(t.keEnv.kecOvlName, sizeof overlay.caName));
    if (KePsSetOverlay(pKePs, 1, &overlay) != 0) {
        KePsReportFailure(pKePs, "ps_set_overlay");
        return -1;
    }
    return 0;
}

int Run(TestPrint& t, int argc, char** argv) {
    KeLogGetReg(&t.keEnv);
    QuietDialogs(t);
    if (argc < 2) return Usage();
    if (int rc = ParseOptions(t, argc, argv); rc != 0) return rc;
    if (int rc = PrRAMakeRepAttr(&t.keEnv); rc != 0) {
        if (rc == -1) qiverr(10, 0);
        else qiverr(175, 0, "PrRAMakeRepAttr");
        return -1;
    }
    if (FixAssetsFolder(t) < 0) return -1;
    if (!t.script.empty()) {
        stScptRun = SCPTRUN{};
        stScptRun.pPrtInf = t.prtFile;
        stScptRun.iMedOption = t.optM;
        stScptRun.iPrtOption = t.optN;
        if (ScriptInfo(t.script.c_str(), &t.env, nullptr, nullptr, 1) != 0) return -1;
    }
    if (FindForm(t) < 0 || MedInfo(t.formFile.c_str(), &t.env) != 0) return -1;
    if (FinishPrinterInfo(t) < 0) return -1;
    // The stream prints a copy of the form from the work folder; the
    // printer information file learns where it lies.
    if (KeMedCopy(t.formFile.c_str(), t.prtInf.c_str(), &t.keEnv) != 0) return -1;
    if (MakeAttributeFiles(t) < 0 || OpenStream(t) < 0) return -1;
    return QivTp(&t.env) == 0 ? 0 : -1;
}

}  // namespace

extern "C" QIV_ENGINE_API int qivtpmain(int argc, char** argv) {
    TestPrint t;
    return Run(t, argc, argv);
}
