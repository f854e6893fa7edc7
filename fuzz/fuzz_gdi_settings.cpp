// Fuzz target: a settings file of the drawing layer, read once as the printer
// list and once as the font substitution table. Every printer it yields is
// enumerated and asked for its capabilities and a context; a few faces are
// resolved through the table.
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "fuzzsupport.h"
#include "plat/font.h"
#include "plat/print.h"

// The target compiles the drawing family into itself for coverage while the
// platform library it links carries the same definitions.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Qt's warnings about refused input would drown the fuzzer's own output.
    static const bool quiet =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)quiet;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static const std::string path = [] {
        qivfuzz::ScratchFile file;
        file.Make("qiv-fuzz-settings");
        return file.native;
    }();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    setenv("QIV_PRINTERS", path.c_str(), 1);
    setenv("QIV_FONT_SUBST", path.c_str(), 1);
    plat::gdi::ReloadPrinters();
    plat::gdi::ReloadFontSubstitutes();
    DWORD needed = 0, count = 0;
    EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
    std::vector<BYTE> buf(needed);
    if (EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, buf.data(), needed, &needed, &count)) {
        auto* info = reinterpret_cast<PRINTER_INFO_2*>(buf.data());
        for (DWORD i = 0; i < count; ++i) {
            int papers = DeviceCapabilities(info[i].pPrinterName, nullptr, DC_PAPERNAMES, nullptr, nullptr);
            if (papers > 0 && papers < 1000) {
                std::vector<char> names(static_cast<size_t>(papers) * 64);
                DeviceCapabilities(info[i].pPrinterName, nullptr, DC_PAPERNAMES, names.data(), nullptr);
            }
            HDC dc = CreateIC(nullptr, info[i].pPrinterName, nullptr, info[i].pDevMode);
            if (dc != nullptr) {
                GetDeviceCaps(dc, HORZRES);
                DeleteDC(dc);
            }
        }
    }
    for (const char* face : {"MS Mincho", "OCR-B", "Tessa", ""}) plat::gdi::ResolveFace(face);
    return 0;
}
