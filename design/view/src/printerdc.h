// The default printer's context, mapped at a zoom for 720 units an inch,
// for laying out and checking items as they will print. Without a default
// printer there is none (DC() null) and the caller measures on the screen.
#pragma once

#include "plat/print.h"
#include "plat/winapp.h"
#include "qivcommon.h"

namespace viewprinter {

class PrinterDC {
public:
    explicit PrinterDC(int zoom) {
        CPrintDialog printer(FALSE,
                             PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
        // Without an application object (a test of a part alone), the
        // platform's defaults.
        CWinApp* app = AfxGetApp();
        if (app ? app->GetPrinterDeviceDefaults(&printer.m_pd)
                : plat::gdi::GetPrinterDeviceDefaults(&printer.m_pd))
            m_hdc = printer.CreatePrinterDC();
        // The device blocks are the application's own.
        printer.m_pd.hDevMode = printer.m_pd.hDevNames = nullptr;
        printer.m_pd.hDC = nullptr;
        if (!m_hdc) return;
        m_dc.Attach(m_hdc);
        SetDrawPrintDC(m_hdc, zoom, zoom, 720);
    }
    ~PrinterDC() {
        if (!m_hdc) return;
        m_dc.Detach();
        ::DeleteDC(m_hdc);
    }
    PrinterDC(const PrinterDC&) = delete;
    PrinterDC& operator=(const PrinterDC&) = delete;
    CDC* DC() { return m_hdc ? &m_dc : nullptr; }

private:
    HDC m_hdc = nullptr;
    CDC m_dc;
};

}  // namespace viewprinter
