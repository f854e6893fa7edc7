// The form copy and the printer information file lines (module kemedcpy).
#include "kemedcpy.h"

#include <cstring>
#include <string>

#include "ketext.h"
#include "plat/kernel.h"
#include "prmkwin32.h"
#include "qivalloc.h"
#include "qiverr.h"
#include "qivlib.h"
#include "qivwin32.h"

char pPreTmpMedFileName[261] = "";

namespace {

const char kNoOverlay[] = "        ";

// A run of mode 10, 13 or 20 shows or records its pages instead of printing.
bool PreviewMode(const KEENVTbl* env) {
    return env->kecCallerMode == 10 || env->kecCallerMode == 13 || env->kecCallerMode == 20;
}

bool Put(QIVFILE* file, const std::string& line) {
    if (Qiv1Win32_fputs(line.c_str(), file) >= 0) return true;
    KE_FUNC_TRACE(KE_EV_WRITEERR_PRTINF, "PrtInf");
    return false;
}

std::string Extension(const std::string& path) {
    std::string ext(path.size() + 1, '\0');
    KeDividePath(path.c_str(), nullptr, nullptr, ext.data());
    return ext.c_str();
}

std::string Folder(const std::string& path) {
    std::string folder(path.size() + 1, '\0');
    KeDividePath(path.c_str(), folder.data(), nullptr, nullptr);
    folder = folder.c_str();
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

std::string BaseName(const std::string& path) {
    std::string name(path.size() + 1, '\0');
    KeDividePath(path.c_str(), nullptr, name.data(), nullptr);
    return name.c_str();
}

void SetOverlayName(KEENVTbl* env, const std::string& name) {
    std::memcpy(env->kecOvlName, kNoOverlay, 8);
    env->kecOvlName[8] = '\0';
    ke::CopyBytes(env->kecOvlName, name.data(), name.size() < 8 ? name.size() : 8);
}

// A unique name in the work folder that differs from the previous run's.
bool UniqueName(const char* folder, std::string* chosen) {
    char name[MAX_PATH + 16];
    if (GetTempFileNameA(folder, "~OM", 0, name) == 0) {
        qiverr(176, 0, folder, static_cast<long>(GetLastError()));
        return false;
    }
    if (std::strcmp(name, pPreTmpMedFileName) == 0) {
        char second[MAX_PATH + 16];
        if (GetTempFileNameA(folder, "~OM", 0, second) == 0) {
            qiverr(176, 0, folder, static_cast<long>(GetLastError()));
            return false;
        }
        if (!SubPrmkCallWin32API_DeleteFile(name)) qiverr(177, 0, name);
        std::strcpy(name, second);
    }
    *chosen = name;
    return true;
}

// The overlay lines; false after a reported error.
bool Overlay(QIVFILE* file, const std::string& formPath, KEENVTbl* env) {
    if (env->kecOvdFile) {
        const std::string ovd = env->kecOvdFile;
        Put(file, "OVLPDIR  " + Folder(ovd) + "\n");
        Put(file, "OVLPSUF  " + Extension(ovd) + "\n");
        SetOverlayName(env, BaseName(ovd));
        return true;
    }
    std::string ovd = formPath.size() >= 3 ? formPath.substr(0, formPath.size() - 3) + "ovd" : formPath;
    const std::string folder = Folder(formPath);
    Put(file, "OVLPDIR  " + folder + "\n");
    if (GetFileAttributesA(ovd.c_str()) == INVALID_FILE_ATTRIBUTES) {
        SetOverlayName(env, "");
        return true;
    }
    const std::string base = BaseName(ovd);
    SetOverlayName(env, env->kecMultiForm && env->kecMFOverlayName ? env->kecMFOverlayName : base);
    if (!env->kecOvlPath) {
        env->kecOvlPath = static_cast<char*>(Kefralloc(260));
        if (!env->kecOvlPath) return qiverr(10, 0), false;
    }
    char joined[260] = "";
    KeConnectPath(folder.c_str(), (base + ".ovd").c_str(), joined, sizeof joined);
    std::memcpy(env->kecOvlPath, joined, sizeof joined);
    if (env->kecRegOverlay && !PreviewMode(env)) {
        SetOverlayName(env, "");
        if ((env->kecOutMethod & 0x7F) == 2) Put(file, "OVLPNAME  " + base + "\n");
    }
    return true;
}

void MetafileLines(QIVFILE* file, const QivCallRecord* r) {
    if (!r || !r->metaOut) return;
    Put(file, r->metaOut == 2 ? "METAOUT RP\n" : r->metaOut == 3 ? "METAOUT MP\n" : "METAOUT FP\n");
    Put(file, r->prtDialog ? "PRTDIALG Y\n" : "PRTDIALG N\n");
    Put(file, r->editPat ? "EDITPAT N\n" : "EDITPAT Y\n");
    Put(file, r->metaDc == 1 ? "METADC DSP\n" : "METADC PRT\n");
    if (r->metafile) Put(file, std::string("METAFILE ") + r->metafile + "\n");
}

int Copy(const std::string& formPath, QIVFILE* file, KEENVTbl* env) {
    char folder[MAX_PATH + 1] = "";
    DWORD len = KeTempFolder(sizeof folder, folder);
    if (len == 0 || len >= sizeof folder) {
        qiverr(176, 0, folder, static_cast<long>(GetLastError()));
        return -1;
    }
    std::string work = folder;
    while (work.size() > 1 && (work.back() == '\\' || work.back() == '/')) work.pop_back();
    Put(file, "MEDDIR  " + work + "\n");
    Put(file, "MEDSUF  pmd\n");
    Put(file, "OVLPSUF  ovd\n");
    std::string chosen;
    if (!UniqueName(folder, &chosen)) return -1;
    ke::CopyField(pPreTmpMedFileName, sizeof pPreTmpMedFileName, chosen);
    Kefrfree(env->kecMedTmpName);
    env->kecMedTmpName = KeStrDup(chosen.c_str());
    const std::string base = BaseName(chosen);
    ke::CopyField(env->kecMedStreamName, sizeof env->kecMedStreamName, base);
    const size_t dot = chosen.find_last_of('.');
    const std::string copy = (dot == std::string::npos ? chosen : chosen.substr(0, dot)) + ".pmd";
    if (!SubPrmkCallWin32API_CopyFile(formPath.c_str(), copy.c_str(), FALSE)) {
        qiverr(176, 0, copy.c_str(), static_cast<long>(GetLastError()));
        KE_ERR_TRACE(176);
        return -1;
    }
    KeResetReadonly(copy.c_str());
    Kefrfree(env->kecMedCopyPath);
    env->kecMedCopyPath = KeStrDup(copy.c_str());
    if (!env->kecMedCopyPath || !env->kecMedTmpName) return qiverr(10, 0), -1;
    if (!Overlay(file, formPath, env)) return -1;
    MetafileLines(file, env->kecCallRecord);
    return 0;
}

}  // namespace

int KeMedCopy(const char* formPath, const char* printerInfoPath, KEENVTbl* env) {
    if (!formPath || !printerInfoPath || !env) return -1;
    const bool prepared = env->kecMultiForm && env->kecPrtInfReady;
    QIVFILE* file = prepared ? nullptr : Qiv1Win32_fopen(printerInfoPath, "a+");
    if (!prepared && !file) {
        KE_FUNC_TRACE(KE_EV_OPENERR, printerInfoPath);
        qiverr(12, 0);
        return -1;
    }
    if (!file) return 0;
    int rc = Copy(formPath, file, env);
    if (rc == 0 && Qiv1Win32_fflush(file) != 0) qiverr(176, 0, printerInfoPath, static_cast<long>(GetLastError()));
    Qiv1Win32_fclose(file);
    return rc;
}

int KeDelTmpFile(KEENVTbl* env) {
    if (!env) return 0;
    for (char** path : {&env->kecMedCopyPath, &env->kecMedTmpName}) {
        if (!*path) continue;
        if (GetFileAttributesA(*path) != INVALID_FILE_ATTRIBUTES && !SubPrmkCallWin32API_DeleteFile(*path))
            qiverr(177, 0, *path);
        Kefrfree(*path);
        *path = nullptr;
    }
    return 0;
}

void KeResetReadonly(const char* path) {
    DWORD a = GetFileAttributesA(path);
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesA(path, a & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}
