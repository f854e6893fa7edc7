// Fuzzes the entry's handling of option values: the argument vector as the
// log shows it (every password value masked), the value checks of the
// attribute builder by kind, the quote removal, and the report attributes
// taking data values.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "enginefuzz.h"
#include "prmacheck.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivmain.h"

namespace {

const unsigned long kKinds[] = {PRMA_CHK_DATE,   PRMA_CHK_RESUME, PRMA_CHK_COPIES, PRMA_CHK_FIELDS2,
                                PRMA_CHK_FIELDS3, PRMA_CHK_EMBED,  PRMA_CHK_BIN,    PRMA_CHK_TERM,
                                PRMA_CHK_YESNO,  PRMA_CHK_SEARCH, PRMA_CHK_MAIL,   PRMA_CHK_LIST,
                                PRMA_CHK_TIME,   PRMA_CHK_PRIORITY, PRMA_CHK_SIDE, PRMA_CHK_SCALE};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qivfuzz::QuietEngineOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words = qivfuzz::Words(data, size, "qiv");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string logged = KeLogArgs(static_cast<int>(words.size()), argv.data());
    // A separate password value never appears in the line unless the same
    // text stands elsewhere in the vector too.
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string& before = words[i - 1];
        if (before != "-w" && before != "-W" && before != "-gpdfpwd" && before != "-gpdfsecupwd") continue;
        if (words[i].size() < 9 || words[i].find("********") != std::string::npos) continue;
        size_t elsewhere = 0;
        for (size_t j = 1; j < words.size(); ++j)
            if (j != i && words[j].find(words[i]) != std::string::npos) ++elsewhere;
        if (!elsewhere && logged.find(words[i]) != std::string::npos) std::abort();
    }

    KEENVTbl env{};
    env.kecOutMethod = 129;
    env.kecRepAttr[5] = KeStrDup("ITEM");
    if (PrRAMakeRepAttr(&env) != 0 || PrRAInit(&env) != 0) std::abort();
    auto* table = static_cast<PrRAttrEntry*>(env.kecRepAttrTbl);
    for (size_t i = 1; i < words.size(); ++i) {
        const char* w = words[i].c_str();
        for (unsigned long kind : kKinds) (void)PrMACheckParam(static_cast<DWORD>(kind), w);
        (void)PrMACheckAttribute(PRMA_CHK_COPYATTR, w);
        const std::string copy = prma::CopyAndDelDblQ(w);
        if (copy.size() > words[i].size()) std::abort();
        int rc = 0;
        if (char* v = ParamKESTRO(w, 0, &rc)) Kefrfree(v);
        (void)PrRASetAttrDataFromFile(&table[i % PRRA_COUNT], w);
    }
    PrRAFreeRepAttr(&env);
    Kefrfree(env.kecRepAttr[5]);
    return 0;
}
