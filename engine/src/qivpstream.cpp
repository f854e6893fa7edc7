// The bound print-stream calls and their wrappers.
#include "qivpstream.h"

#include "qiverr.h"

PSHANDLE pKePs = nullptr;
char caKePsOpenAddr[261] = "";
char caKePsFormName[261] = "";

namespace {

KePsCalls g_calls{};
bool g_bound = false;
uint16_t g_unboundCode = 0;

}  // namespace

void KePsBind(const KePsCalls* calls) {
    g_bound = calls != nullptr;
    g_calls = calls ? *calls : KePsCalls{};
}

PSHANDLE KePsOpen(const char* attrFile, int mode, uint16_t* rc, int flag) {
    if (!g_bound || !g_calls.ps_open) {
        g_unboundCode = KE_PS_UNBOUND;
        if (rc) *rc = KE_PS_UNBOUND;
        return nullptr;
    }
    return g_calls.ps_open(attrFile, mode, rc, flag);
}

int KePsClose(PSHANDLE stream, uint16_t* rc) {
    if (!g_bound || !g_calls.ps_close) {
        g_unboundCode = KE_PS_UNBOUND;
        if (rc) *rc = KE_PS_UNBOUND;
        return -1;
    }
    return g_calls.ps_close(stream, rc);
}

int KePsSetFormatSize(PSHANDLE stream, const char* formName, int pageLength) {
    if (!g_bound || !g_calls.ps_set_formatsize) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_set_formatsize(stream, formName, pageLength);
}

int KePsSetOverlay(PSHANDLE stream, int mode, const PSOVERLAY* overlay) {
    if (!g_bound || !g_calls.ps_set_overlay) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_set_overlay(stream, mode, overlay);
}

int KePsWrite(PSHANDLE stream, const char* recordName, const char* page) {
    if (!g_bound || !g_calls.ps_write) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_write(stream, nullptr, recordName, page, nullptr);
}

int KePsWritePartition(PSHANDLE stream, const char* shortName, int mode, int position, const char* page) {
    if (!g_bound || !g_calls.ps_write_partition) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_write_partition(stream, shortName, mode, position, page);
}

int KePsControl(PSHANDLE stream, int command, int value, const void* data) {
    if (!g_bound || !g_calls.ps_control_printer) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_control_printer(stream, command, value, data);
}

uint16_t KePsReturnCode(PSHANDLE stream) {
    if (!g_bound || !g_calls.ps_get_return_code) return g_unboundCode;
    return g_calls.ps_get_return_code(stream);
}

void KePsReportFailure(PSHANDLE stream, const char* call) {
    const uint16_t code = KePsReturnCode(stream);
    KeErrLogOutput(pKeEnv, call, -1, code);
    qiverr(KE_MSG_STREAM, 0, static_cast<int>(code >> 8), static_cast<int>(code & 0xFF));
}

int PsCloseOpen(int formatSize) {
    uint16_t code = 0;
    if (pKePs) KePsClose(pKePs, &code);
    code = 0;
    pKePs = KePsOpen(caKePsOpenAddr, 2, &code, 0);
    if (!pKePs) {
        KeErrLogOutput(pKeEnv, "ps_open", -1, code);
        qiverr(KE_MSG_STREAM, 0, static_cast<int>(code >> 8), static_cast<int>(code & 0xFF));
        return -1;
    }
    if (KePsSetFormatSize(pKePs, caKePsFormName, formatSize) != 0) {
        KePsReportFailure(pKePs, "ps_set_formatsize");
        return -1;
    }
    return 0;
}
