// Fuzzes the form names at the head of multi-form records: the first bytes
// choose the name field mode (a delimiter, a fixed length with or without a
// delimiter after it) and its length; the rest is a series of records, each
// checked against the current form as the record reader checks it, and the
// run moved to the next section whenever a record names another form.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "enginefuzz.h"
#include "kemform.h"
#include "qivalloc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qivfuzz::QuietEngineOutput(), true);
    (void)quiet;
    FuzzedDataProvider in(data, size);
    static const BYTE kModes[] = {',', '\t', ' ', '\\', KE_MF_FIXED, KE_MF_FIXED_DELIMIT};
    KEENVTbl env;
    std::memset(&env, 0, sizeof env);
    env.kecMultiForm = 1;
    env.kecGrpDelimit = in.PickValueInArray(kModes);
    env.kecGrpBytes = in.ConsumeIntegralInRange<int>(-1, 80);
    env.kecStartPageIdx = in.ConsumeIntegralInRange<int>(-1, 5);
    env.kecEndPage = in.ConsumeIntegralInRange<int>(-1, 9);
    std::strcpy(env.kecMFName, "FIRST");
    env.kecMFWork = static_cast<KeMFNode*>(Kefralloc(sizeof(KeMFNode)));
    if (!env.kecMFWork) return 0;
    env.kecMFWork->name = KeStrDup("FIRST");
    env.kecMFCurrent = env.kecMFWork;
    env.kecMFSectionPages = 1;
    ENVTBL table;
    std::memset(&table, 0, sizeof table);
    table.pKeEnv = &env;
    for (int records = 0; in.remaining_bytes() > 0 && records < 64; ++records) {
        std::string record = in.ConsumeRandomLengthString(512);
        const int peek = in.ConsumeBool() ? 1 : 0;
        int code = 0;
        const char* rest = KeMFDataChek(&env, record.c_str(), peek, &code);
        if (rest && (rest < record.c_str() || rest > record.c_str() + record.size())) __builtin_trap();
        if (!rest && code == 0 && !peek) {
            env.kecMFSectionPages += in.ConsumeIntegralInRange<int>(0, 3);
            env.kecMFEndOfInput = in.ConsumeBool();
            KeMFNode* section = nullptr;
            char script[64];
            if (KeChangeForm(&table, &section, script, sizeof script) == 1 && !section) __builtin_trap();
            int pageRet = 0, endPage = 0;
            KeMFPageRange(&env, &pageRet, &endPage);
        }
    }
    KeMFReset(&env);
    Kefrfree(env.kecMFWork->name);
    Kefrfree(env.kecMFWork);
    return 0;
}
