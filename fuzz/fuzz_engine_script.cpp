// Fuzzes the print-script parser: the input is the script file. Each input
// is parsed twice, in full and in the form-only pass, with replacement lists
// for the SQL and SET values and a printer information file, and the tables
// are freed again; the scan for the line a damaged script is refused at
// reads it too.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "enginefuzz.h"
#include "plat/kernel.h"
#include "qivdb.h"
#include "qivgetcf.h"
#include "qivscpt.h"

namespace {

std::string g_script, g_config, g_prtinf;

std::string TempFile(const char* prefix) {
    qivfuzz::ScratchFile file;
    file.Make(prefix);
    return file.native;
}

PROCTBL* g_proc[SCPT_PROC_MAX];
IFTBL* g_if[SCPT_IF_MAX];

void ParseOnce(int formOnly) {
    KEENVTbl run{};
    std::string config = plat::FromNativePath(g_config);
    run.kecIn0File = config.data();
    ENVTBL env{};
    env.pKeEnv = &run;
    env.pDbTbl = InitDbTbl();
    if (!env.pDbTbl) return;
    ParamSqlRep(env.pDbTbl, "\"'a;b';12;'x''y'\"");
    ParamSetRep(env.pDbTbl, "\"\"abc\";-1.5\"");
    stScptRun = SCPTRUN{};
    std::string prtinf = plat::FromNativePath(g_prtinf);
    stScptRun.pPrtInf = Qiv1Win32_fopen(prtinf.c_str(), "w");
    std::string script = plat::FromNativePath(g_script);
    ScriptInfo(script.c_str(), &env, g_proc, g_if, formOnly);
    if (stScptRun.pPrtInf) Qiv1Win32_fclose(stScptRun.pPrtInf);
    stScptRun = SCPTRUN{};
    ScriptTblFree(g_proc, g_if);
    KeDbTblFree(env.pDbTbl);
    qivgetcfg0(nullptr, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qivfuzz::QuietEngineOutput();
    g_script = TempFile("qivfuzzscpt");
    g_config = TempFile("qivfuzzcfg");
    g_prtinf = TempFile("qivfuzzprt");
    FILE* f = std::fopen(g_config.c_str(), "wb");
    if (!f) std::abort();
    std::fputs("ROUND HALF\nCURRENCY $\n", f);
    std::fclose(f);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(g_script.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    ParseOnce(0);
    ParseOnce(1);
    long line = 0;
    const int message = ScriptDamage(std::string_view(reinterpret_cast<const char*>(data), size), &line);
    if (message != 0 && (line < 1 || static_cast<size_t>(line) > size + 1)) std::abort();
    return 0;
}
