// Print-stream jobs (module Keprjob): the open with retry and the table
// that turns a stream return code into its specific message.
#include "keprjob.h"

#include <string>

#include "plat/kernel.h"
#include "qiverr.h"
#include "qivscpt.h"

namespace {

int g_budget = 100;

uint16_t Code(char a, char b) {
    return static_cast<uint16_t>((static_cast<unsigned char>(a) << 8) | static_cast<unsigned char>(b));
}

bool Transient(uint16_t code) {
    for (const char* c : {"10", "21", "22", "23", "86", "9C"})
        if (code == Code(c[0], c[1])) return true;
    return false;
}

struct MsgHandle {
    int32_t first, second;
    int message;
};

// Searched in order; the codes without a message of their own keep 50.
const MsgHandle MsgHandleTbl[25] = {
    {'0', '9', 50},  {'1', '0', 292}, {'1', '8', 325}, {'1', '3', 397}, {'2', '0', 391},
    {'2', '1', 293}, {'2', '2', 294}, {'2', '3', 293}, {'2', '6', 326}, {'3', '2', 327},
    {'4', '0', 50},  {'4', '2', 295}, {'4', '4', 392}, {'4', '7', 296}, {'6', '2', 329},
    {'8', '6', 299}, {'9', '1', 50},  {'9', 'H', 50},  {'9', 'M', 50},  {'C', '4', 393},
    {'C', '7', 394}, {'C', 'X', 297}, {'G', 'G', 335}, {'G', 'H', 298}, {'G', 'M', 395},
};

}  // namespace

PSHANDLE ke_ps_open(const char* path, int mode, uint16_t* rc, int reserved, ENVTBL* env) {
    KEENVTbl* run = env ? env->pKeEnv : pKeEnv;
    uint16_t local = 0;
    uint16_t* code = rc ? rc : &local;
    while (g_budget > 0) {
        // The library's code type holds for the one stream opened next.
        KePsSendRunCodeType();
        PSHANDLE stream = KePsOpen(path, mode, code, reserved);
        if (stream) return stream;
        KeErrLogOutput(run, "ke_ps_open:Retry", g_budget, *code);
        if (!Transient(*code)) return nullptr;
        Sleep(50);
        --g_budget;
    }
    return nullptr;
}

int KePsRetryBudget() { return g_budget; }
void KeSetPsRetryBudgetForTest(int budget) { g_budget = budget; }

int KePsFuncError(int messageNumber, const int32_t* first, const int32_t* second, const int32_t* /*extra*/) {
    if (!first || !second) return messageNumber;
    for (const MsgHandle& row : MsgHandleTbl)
        if (row.first == *first && row.second == *second) return row.message;
    return messageNumber;
}
