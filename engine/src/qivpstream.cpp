// The bound print-stream calls and their wrappers.
#include "qivpstream.h"

#include <string>
#include <type_traits>

#include "plat/kernel.h"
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

int KePsLoad(const char* library) {
    if (g_bound) return 0;
    HMODULE module = LoadLibraryA(library);
    if (!module) {
        KeLogFileLevel1(nullptr, 0, (std::string("LoadLibrary ") + library).c_str());
        return -1;
    }
    KePsCalls calls{};
    bool complete = true;
    auto bind = [&](auto& slot, const char* name) {
        FARPROC address = GetProcAddress(module, name);
        if (!address) {
            KeLogFileLevel1(nullptr, 0, (std::string("GetProcAddress ") + library + " " + name).c_str());
            complete = false;
            return;
        }
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
    };
    bind(calls.ps_open, "ps_open");
    bind(calls.ps_set_codetype, "ps_set_codetype");
    bind(calls.ps_set_formatsize, "ps_set_formatsize");
    bind(calls.ps_set_overlay, "ps_set_overlay");
    bind(calls.ps_control_printer, "ps_control_printer");
    bind(calls.ps_write, "ps_write");
    bind(calls.ps_write_partition, "ps_write_partition");
    bind(calls.ps_get_return_code, "ps_get_return_code");
    bind(calls.ps_close, "ps_close");
    if (!complete) return -1;
    // A library without the detail of its codes is still the whole stream.
    calls.ps_get_return_detail = reinterpret_cast<decltype(calls.ps_get_return_detail)>(
        GetProcAddress(module, "ps_get_return_detail"));
    KePsBind(&calls);
    return 0;
}

PSHANDLE KePsOpen(const char* attrFile, int mode, uint16_t* rc, int flag) {
    if (!g_bound || !g_calls.ps_open) {
        if (rc) *rc = KE_PS_UNBOUND;
        g_unboundCode = KE_PS_UNBOUND;
        return nullptr;
    }
    return g_calls.ps_open(attrFile, mode, rc, flag);
}

int KePsSetCodeType(int codeType, int flag) {
    if (!g_bound || !g_calls.ps_set_codetype) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_set_codetype(codeType, flag);
}

namespace {
int g_runCodeType = 0;
int g_runCodeFlag = 0;
}  // namespace

void KePsSetRunCodeType(int codeType, int flag) {
    g_runCodeType = codeType;
    g_runCodeFlag = flag;
}

int KePsSendRunCodeType() { return g_runCodeType ? KePsSetCodeType(g_runCodeType, g_runCodeFlag) : 0; }

int KePsSetFormatSize(PSHANDLE stream, const char* formName, int pageLength) {
    if (!g_bound || !g_calls.ps_set_formatsize) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_set_formatsize(stream, formName, pageLength);
}

int KePsSetOverlay(PSHANDLE stream, int mode, const PSOVERLAY* overlay) {
    if (!g_bound || !g_calls.ps_set_overlay) return g_unboundCode = KE_PS_UNBOUND, -1;
    return g_calls.ps_set_overlay(stream, mode, overlay);
}

int KePsClose(PSHANDLE stream, uint16_t* rc) {
    if (!g_bound || !g_calls.ps_close) {
        if (rc) *rc = KE_PS_UNBOUND;
        g_unboundCode = KE_PS_UNBOUND;
        return -1;
    }
    return g_calls.ps_close(stream, rc);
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

const char* KePsReturnDetail(PSHANDLE stream) {
    if (!g_bound || !g_calls.ps_get_return_detail) return nullptr;
    const char* detail = g_calls.ps_get_return_detail(stream);
    return detail && *detail ? detail : nullptr;
}

void KePsReportFailure(PSHANDLE stream, const char* call) {
    const uint16_t code = KePsReturnCode(stream);
    KeErrLogOutput(pKeEnv, call, -1, code);
    qiverr(KE_MSG_STREAM, 0, static_cast<int>(code >> 8), static_cast<int>(code & 0xFF));
}
