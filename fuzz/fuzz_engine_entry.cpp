// Fuzzes the entry's handling of option values: the argument vector as the
// log shows it (every password value masked), the value checks of the
// attribute builder by kind, the quote removal, and the report attributes
// taking data values.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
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

std::vector<std::string_view> BlankSeparated(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        out.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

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
    // A separate password value never stands as a word of the line unless
    // the same text is a word elsewhere in the vector too. Whole words are
    // compared: the neighbouring words, joined by blanks, or a mask beside
    // the rest of an option can spell any value as a part of the line. A
    // value with a blank of its own cannot be told from its neighbours.
    const std::vector<std::string_view> loggedWords = BlankSeparated(logged);
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string& before = words[i - 1];
        if (before != "-w" && before != "-W" && before != "-gpdfpwd" && before != "-gpdfsecupwd") continue;
        const std::string& value = words[i];
        if (value.empty() || value.find(' ') != std::string::npos ||
            value.find("********") != std::string::npos)
            continue;  // the mask itself is a word of the line
        bool elsewhere = false;
        for (size_t j = 1; j < words.size(); ++j)
            if (j != i) elsewhere = elsewhere || words[j].find(value) != std::string::npos;
        if (elsewhere) continue;
        for (std::string_view w : loggedWords)
            if (w == value) std::abort();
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
