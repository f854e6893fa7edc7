// Stream restart and division output.
#include "kedivide.h"

#include <cstdio>
#include <cstring>

#include "keprjob.h"
#include "plat/kernel.h"
#include "qivbill.h"
#include "qiverr.h"
#include "qivmethod.h"
#include "qivpstream.h"

KEDIVCTX stKeDivCtx{};

namespace {

int Report(const char* call, uint16_t code) {
    KeErrLogOutput(pKeEnv, call, -1, code);
    qiverr(KE_MSG_STREAM, 0, static_cast<int>(code >> 8), static_cast<int>(code & 0xFF));
    return -1;
}

int Reopen(const char* address, const char* formName, int pageLength, const PSOVERLAY* overlay) {
    uint16_t rc = 0;
    pKePs = ke_ps_open(address, 2, &rc, 0, nullptr);
    if (!pKePs) return Report("ps_open", rc);
    if (KePsSetFormatSize(pKePs, formName, pageLength) != 0)
        return Report("ps_set_formatsize", KePsReturnCode(pKePs));
    if (overlay) {
        KeLogOutput(19, pKeEnv, nullptr);
        if (KePsSetOverlay(pKePs, 1, overlay) != 0) return Report("ps_set_overlay", KePsReturnCode(pKePs));
    }
    return 0;
}

int Close() {
    uint16_t rc = 0;
    PSHANDLE stream = pKePs;
    pKePs = nullptr;
    if (stream && KePsClose(stream, &rc) != 0) return Report("ps_close", rc);
    return 0;
}

}  // namespace

// The run driver records the address it opened the stream on: the stream
// attribute file, so the pages after a restart keep the printer, the copies
// and every other setting of that file (the printer information file holds
// only a part).
int PsCloseOpen(int formatSize) {
    if (!caKePsOpenAddr[0]) return -1;
    if (Close() != 0) return -1;
    return Reopen(caKePsOpenAddr, caKePsFormName, formatSize, nullptr);
}

namespace {

// The automatic title of the context's next division, its line in the title
// information file and the division attributes of the stream attribute
// file: 0, or -1 after its message.
int DivisionTitle(KEDIVCTX* c, int flags) {
    const int method = KeMethodDivisionCode(c->env->kecOutMethod & 0x7F);
    int titleFlags = flags;
    if (c->division && c->division->titleItem[0]) titleFlags |= 1;
    if (c->division && c->division->titleItem[1]) titleFlags |= 2;
    ++c->divisionNumber;
    int pages[2] = {0, 0};
    int rc = PrGetAutoTitle(method, titleFlags, 0, c->divisionNumber, pages, c->title, sizeof c->title, nullptr);
    if (rc == -3) return qiverr(249, 0), -1;
    if (rc == -2) return qiverr(247, 0), -1;
    if (rc != 0) KE_ERR_TRACE(0);
    if (c->env->kecTtlInfoFile) {
        char line[300];
        int n = std::snprintf(line, sizeof line, "%d,%s\r\n", method, c->title);
        DWORD written = 0;
        if (n < 0 || !WriteFile(c->env->kecTtlInfoFile, line, static_cast<DWORD>(n), &written, nullptr) ||
            written != static_cast<DWORD>(n)) {
            KE_ERR_TRACE(258);
            qiverr(258, 0);
        }
    }
    rc = PrSetDivAttrFile(method, c->openAddress, c->title, nullptr);
    if (rc == -2) return qiverr(247, 0), -1;
    if (rc == -1) return qiverr(10, 0), -1;
    if (rc != 0) KE_ERR_TRACE(0);
    return 0;
}

}  // namespace

int KeFirstDivision(KEDIVCTX* c) {
    if (!c || !c->env) {
        qiverr(247, 0);
        return -1;
    }
    if (!c->division) return 0;
    return DivisionTitle(c, 0);
}

int KeDivideOutput(KEDIVCTX* c, int flags) {
    if (!c || !c->env || !flags) {
        qiverr(247, 0);
        return -1;
    }
    if (Close() != 0) return -1;
    if (DivisionTitle(c, flags) != 0) return -1;
    return Reopen(c->openAddress, c->formName, c->pageLength, &c->overlay);
}

int KeDivideStep(ENVTBL* /*envTbl*/, int reason) {
    if (reason == KE_DIV_PAGES) return PsCloseOpen(stKeDivCtx.pageLength);
    return KeDivideOutput(&stKeDivCtx, reason);
}
