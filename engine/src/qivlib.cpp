// Registry, path and run-environment helpers (module qivlib).
#include "qivlib.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ketext.h"
#include "plat/kernel.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "prmaparam.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivcharconv.h"
#include "qivcmnutil.h"
#include "qiverr.h"

namespace {

const char* RegistryKeyPath(int key) {
    switch (key) {
    case KE_REGKEY_PRODUCT: return "SOFTWARE\\Tarvex\\QIV2000";
    case KE_REGKEY_NETWORK: return "SOFTWARE\\Tarvex\\QIV2000\\EnvironSet\\Network";
    default: return nullptr;
    }
}

void CopyFallback(char* buffer, int size, const char* fallback) {
    if (size > 0) ke::CopyCut(buffer, static_cast<size_t>(size), fallback ? fallback : "");
}

// The start of the file name in a path: after the last "\" or "/" that is not
// the trail byte of a double-byte character.
size_t NameStart(std::string_view path) {
    size_t start = 0;
    for (size_t i = 0; i < path.size(); i = plat::sjis::NextChar(path, i)) {
        if (path[i] == '\\' || path[i] == '/' || (i == 1 && path[i] == ':')) start = i + 1;
    }
    return start;
}

void FreeText(char*& text) {
    Kefrfree(text);
    text = nullptr;
}

// Opens one converter into its slot; on failure reports and returns false.
bool OpenConverter(KEENVTbl* env, int slot, const char* to, const char* from) {
    int detail = 0;
    env->kecCnvHandle[slot] = PrCvStartCharConv(to, from, &detail);
    if (env->kecCnvHandle[slot]) return true;
    int number = detail == PRCV_DETAIL_NOMEMORY ? 10 : 400;
    qiverr(number, 0);
    KE_ERR_TRACE(number);
    return false;
}

using CheckFunc = int (*)();

void LogLibraryError(const char* library, const char* what, int line) {
    char text[512];
    std::snprintf(text, sizeof text, "%s %s Err[%s-%d-%d]", library, what, KeSourceName(__FILE__), line,
                  static_cast<int>(GetLastError()));
    KeLogFileLevel1(nullptr, 0, text);
}

// An optional library that is not installed: its functions are off. The
// log says so once per process, as information, not as an error.
void LogLibraryAbsent(const char* library) {
    static std::vector<std::string> told;
    for (const std::string& t : told)
        if (t == library) return;
    told.emplace_back(library);
    KeLogFile(nullptr, 0, (std::string(library) + " is not installed: its functions are not used").c_str());
}

}  // namespace

void KeGetRegString(const char* value, char* buffer, int size, const char* fallback, int key) {
    if (!buffer || size <= 0) return;
    const char* path = RegistryKeyPath(key);
    HKEY hkey = nullptr;
    if (!path || RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &hkey) != ERROR_SUCCESS) {
        CopyFallback(buffer, size, fallback);
        return;
    }
    std::string data(static_cast<size_t>(size), '\0');
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(size);
    LONG rc = RegQueryValueEx(hkey, value, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes);
    RegCloseKey(hkey);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        CopyFallback(buffer, size, fallback);
        return;
    }
    data.resize(std::min<size_t>(bytes, data.size()));
    size_t nul = data.find('\0');
    if (nul != std::string::npos) data.resize(nul);
    if (data.size() >= static_cast<size_t>(size)) {
        CopyFallback(buffer, size, fallback);
        return;
    }
    std::memcpy(buffer, data.c_str(), data.size() + 1);
}

void KeConnectPath(const char* folder, const char* name, char* out, int size) {
    if (!folder || !name || !out || size <= 0) return;
    size_t folderLen = std::strlen(folder);
    size_t nameLen = std::strlen(name);
    if (folderLen + nameLen + 1 >= static_cast<size_t>(size)) return;
    std::string joined = folder;
    if (!joined.empty() && !PrCmnIsLastChar(folder, '\\')) joined += '\\';
    joined += name;
    std::memcpy(out, joined.c_str(), joined.size() + 1);
}

void KeDividePath(const char* path, char* folder, char* name, char* extension) {
    std::string_view p = path ? path : "";
    size_t start = NameStart(p);
    std::string_view file = p.substr(start);
    size_t dot = std::string_view::npos;
    for (size_t i = 0; i < file.size(); i = plat::sjis::NextChar(file, i))
        if (file[i] == '.') dot = i;
    std::string_view base = dot == std::string_view::npos ? file : file.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot + 1);
    // Each part's buffer holds a whole path.
    auto put = [](char* out, std::string_view v) { ke::CopyField(out, v.size() + 1, v); };
    put(folder, p.substr(0, start));
    put(name, base);
    put(extension, ext);
}

bool KeSetEnvTemp(const char* folder) {
    if (!folder || !*folder) return false;
    if (!SetEnvironmentVariableA("TMP", folder)) return false;
    return SetEnvironmentVariableA("TEMP", folder) != FALSE;
}

int KeOpenCnvHandle(KEENVTbl* env) {
    if (!env) return -1;
    bool ok = true;
    if (env->kecCnvCode == KE_CODE_UTF8) {
        ok = OpenConverter(env, KE_CNV_TO_INPUT, "UTF8", "sjis") &&
             OpenConverter(env, KE_CNV_FROM_INPUT, "sjis", "UTF8");
    } else if (env->kecCnvCode == KE_CODE_EUC) {
        ok = OpenConverter(env, KE_CNV_TO_INPUT, "u90", "sjis") &&
             OpenConverter(env, KE_CNV_FROM_INPUT, "sjis", "u90");
    }
    if (!ok) return -1;
    if (env->kecInDataCode == KE_CODE_UCS2LE)
        ok = OpenConverter(env, KE_CNV_UCS2, "UTF8", "UCS2LE");
    else if (env->kecInDataCode == KE_CODE_UCS2BE)
        ok = OpenConverter(env, KE_CNV_UCS2, "UTF8", "UCS2");
    return ok ? 0 : -1;
}

void KeFree(KEENVTbl* env) {
    if (!env) return;
    for (char** text : {&env->kecTitle, &env->kecAssetsDir, &env->kecVisualDir, &env->kecIn0File,
                        &env->kecIn1File, &env->kecPrtInfFile, &env->kecPrinterName, &env->kecCopies,
                        &env->kecOvdFile, &env->kecScriptName, &env->kecScriptPath, &env->kecPrintBin,
                        &env->kecPrintBinName, &env->kecPrintSide, &env->kecOutputScale})
        FreeText(*text);
    for (char*& text : env->kecRepAttr) FreeText(text);
    for (char** text : {&env->kecMedCopyPath, &env->kecMedTmpName, &env->kecOvlPath}) FreeText(*text);
    if (env->kecTtlInfoFile && env->kecTtlInfoFile != INVALID_HANDLE_VALUE) CloseHandle(env->kecTtlInfoFile);
    env->kecTtlInfoFile = nullptr;
    if (env->kecRepAttrTbl) PrRAFreeRepAttr(env);
    for (KeMFNode* node = env->kecMFWork; node;) {
        KeMFNode* next = node->next;
        Kefrfree(node->name);
        Kefrfree(node);
        node = next;
    }
    env->kecMFWork = nullptr;
    PrCvCharResetEnv();
    for (PRCVHANDLE& h : env->kecCnvHandle) {
        if (h) PrCvEndCharConv(h);
        h = nullptr;
    }
}

int KeAttrFile(KEENVTbl* env, PrMAParam* job, const char* script, const char* printerInfo) {
    if (!env || !job) return PRMA_ERR_PARAM;
    int method = env->kecOutMethod & 0x7F;
    job->type = method;
    job->fileFlags = PRMA_FILE_STREAM;
    if (method == KE_METHOD_PRINT) job->deviceName = env->kecPrinterName;
    job->scriptPath = const_cast<char*>(script);
    job->printerInfoPath = const_cast<char*>(printerInfo);
    job->defaultTitle = env->kecScriptTitle;
    job->title = env->kecTitle;
    job->assetsDir = env->kecAssetsDir;
    job->visualFolder = env->kecVisualDir;
    job->inputFiles[0] = env->kecIn1File;
    job->copies = env->kecCopies;
    job->printBin = env->kecPrintBin;
    job->printBinName = env->kecPrintBinName;
    job->printSide = const_cast<char*>(env->kecDuplex);
    job->sideChange = const_cast<char*>(env->kecSideChange);
    job->pdfState = env->kecEQuillState;
    job->reportCount = env->kecRepAttrCount;
    job->reportTable = env->kecRepAttrTbl;
    job->runFlags = (env->kecOptFlags & KE_OPT_META) ? PRMA_RUN_PREVIEW : PRMA_RUN_PRINT;
    if ((env->kecOptFlags & KE_OPT_META) && (env->kecOptFlags & KE_OPT_META_NOPRN))
        job->runFlags |= PRMA_RUN_NODEVICE;

    int rc = PrMACreateFile(job);
    switch (rc) {
    case PRMA_OK: return 0;
    case PRMA_ERR_MEMORY:
        qiverr(10, 0);
        KE_MEM_TRACE();
        break;
    case PRMA_ERR_NODEVICE: qiverr(202, 0); break;
    case PRMA_ERR_SHARING:
    case PRMA_ERR_ACCESS: qiverr(287, 0, "PrMACreateFile"); break;
    case PRMA_ERR_NOTFOUND:
    case PRMA_ERR_RESOURCES: qiverr(210, 0, "PrMACreateFile"); break;
    case PRMA_ERR_DISKFULL: qiverr(209, 0, "PrMACreateFile"); break;
    default: qiverr(175, 0, "PrMACreateFile"); break;
    }
    return rc;
}

int KeCheckSwGw() {
    HMODULE lib = LoadLibraryA("spoolwardgw.dll");
    if (!lib) {
        LogLibraryAbsent("spoolwardgw.dll");
        return 0;
    }
    auto check = reinterpret_cast<CheckFunc>(GetProcAddress(lib, "PrGw_CheckFuncEnable"));
    int result = 1;
    if (!check)
        LogLibraryError("spoolwardgw.dll", "GetProcAddress()", __LINE__);
    else
        result = check();
    FreeLibrary(lib);
    return result;
}

int KeCheckSwFax() {
    HMODULE lib = LoadLibraryA("spoolwardfax.dll");
    if (!lib) {
        LogLibraryAbsent("spoolwardfax.dll");
        return 0;
    }
    int result = 0;
    auto install = reinterpret_cast<CheckFunc>(GetProcAddress(lib, "PrFax_CheckInstall"));
    if (!install) {
        LogLibraryError("spoolwardfax.dll", "GetProcAddress()", __LINE__);
    } else {
        result = install();
        if (result == 0) {
            auto client = reinterpret_cast<CheckFunc>(GetProcAddress(lib, "PrFax_CheckNTClientInstall"));
            if (!client) {
                LogLibraryError("spoolwardfax.dll", "GetProcAddress()", __LINE__);
                result = 0;
            } else {
                result = client();
            }
        }
    }
    FreeLibrary(lib);
    return result;
}
