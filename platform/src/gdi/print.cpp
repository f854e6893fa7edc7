// Printers: print contexts and print jobs.
#include "gdi_internal.h"

using namespace plat::gdi;

namespace plat::gdi {

HDC CreatePrinterContext(LPCSTR, const void*, bool) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

void EndPrintJob(DeviceContext* dc, bool) { dc->job.reset(); }

}  // namespace plat::gdi

HDC ResetDC(HDC hdc, const void*) { return FindDC(hdc) != nullptr ? hdc : nullptr; }
int StartDoc(HDC, const DOCINFO*) { return SP_ERROR; }
int StartPage(HDC) { return SP_ERROR; }
int EndPage(HDC) { return SP_ERROR; }
int EndDoc(HDC) { return SP_ERROR; }
int AbortDoc(HDC) { return SP_ERROR; }
int SetAbortProc(HDC, ABORTPROC) { return SP_ERROR; }

namespace plat::gdi {
HDC CreatePdfDC(const char*, int, int, int) { return nullptr; }
}
