// Fuzzes the CAL expression evaluator: the input is the expression (at most
// the 1,023 bytes that a script line keeps), evaluated over a few numeric
// items whose first value takes raw bytes of the input, so that damaged
// digits are met too.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "enginefuzz.h"
#include "qivalloc.h"
#include "qivcal.h"
#include "qivlib2.h"

namespace {

struct Item {
    MEDTBL record{};
    char buffer[40] = {};
};

Item g_items[5];
MEDTBL* g_table[6];

void Define(int i, const char* name, int length, int places, const char* value) {
    MEDTBL& m = g_items[i].record;
    std::memset(&m, 0, sizeof m);
    std::strcpy(m.caName, name);
    m.cDataKind = MED_KIND_NUMERIC;
    m.sLength = static_cast<uint16_t>(length);
    m.sSlotLength = static_cast<uint16_t>(length);
    m.sPlaces = static_cast<uint16_t>(places);
    m.pValue = g_items[i].buffer;
    std::memcpy(m.pValue, value, static_cast<size_t>(length));
    g_table[i] = &m;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qivfuzz::QuietEngineOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first four bytes become the raw value of item A.
    char raw[5] = "0000";
    size_t take = size < 4 ? size : 4;
    std::memcpy(raw, data, take);
    Define(0, "A", 4, 1, raw);
    Define(1, "B", 4, 0, "001\x32");
    Define(2, "C-D", 6, 3, "00250\x30");
    Define(3, "N", 18, 2, "12345678901234567\x58");
    Define(4, "T", 9, 3, "000000000");
    g_table[5] = nullptr;
    std::string expression(reinterpret_cast<const char*>(data + take), size - take);
    if (expression.size() > SCPT_EXPR - 1) expression.resize(SCPT_EXPR - 1);
    expression.erase(std::find(expression.begin(), expression.end(), '\0'), expression.end());
    MEDTBL* target = &g_items[4].record;
    target->pExpr = expression.c_str();
    iZeroDiv = size % 2 ? 1 : 0;
    for (char round : {'D', 'H', 'U'}) OperateCal(g_table, target, 0, 0, round);
    if (target->pWork) {
        Kefrfree(target->pWork);
        target->pWork = nullptr;
    }
    return 0;
}
