// Fuzz target: Shift-JIS text as the drawing layer measures and draws it.
// The first byte chooses DrawText's format bits and the face; the rest is the
// text, lone lead bytes, broken pairs, prefixes, tabs and line ends included.
// Every call that splits the text into characters sees it: extents, fits,
// width arrays, tabbed output and DrawText's lines, word breaks, prefixes and
// ellipses.
#include <QImage>

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat/dc.h"

// The target compiles the drawing family into itself for coverage while the
// platform library it links carries the same definitions.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

namespace {

// Gothic and Mincho in Shift-JIS, and a Latin face.
const char* const kFaces[] = {"\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e",
                              "\x82\x6c\x82\x72 \x96\xbe\x92\xa9", "OCR-B"};

constexpr UINT kFormats[] = {
    DT_WORDBREAK,  DT_SINGLELINE | DT_VCENTER, DT_END_ELLIPSIS,     DT_EXPANDTABS, DT_NOPREFIX, DT_HIDEPREFIX,
    DT_PREFIXONLY, DT_NOFULLWIDTHCHARBREAK,    DT_CENTER | DT_RIGHT};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Qt's warnings would drown the fuzzer's own output.
    static const bool quiet =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)quiet;
    if (size < 1 || size > 4096) return 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const uint8_t choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int n = static_cast<int>(text.size());
    UINT format = 0;
    for (size_t i = 0; i < sizeof(kFormats) / sizeof(kFormats[0]); ++i)
        if (choice & (1u << (i % 8))) format |= kFormats[i];

    QImage img(96, 48, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    HDC dc = plat::gdi::CreateImageDC(&img);
    LOGFONT lf{};
    lf.lfHeight = -12;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfUnderline = choice & 1;
    lf.lfEscapement = (choice & 0x80) ? 900 : 0;
    std::strncpy(lf.lfFaceName, kFaces[choice % 3], LF_FACESIZE - 1);
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, font);

    SIZE extent{};
    GetTextExtentPoint32(dc, text.data(), n, &extent);
    int fit = 0;
    std::vector<int> dx(text.size() + 1, 0);
    GetTextExtentExPoint(dc, text.data(), n, 60, &fit, dx.data(), &extent);
    if (fit < 0 || fit > n) abort();
    std::vector<INT> widths(text.size() + 1, 7);
    ExtTextOut(dc, 2, 2, ETO_CLIPPED, nullptr, text.data(), static_cast<UINT>(n), widths.data());
    TextOut(dc, 2, 20, text.data(), n);
    const INT tabs[] = {24, 48};
    TabbedTextOut(dc, 0, 30, text.data(), n, 2, tabs, 0);
    RECT box{0, 0, 80, 40};
    DrawText(dc, text.data(), n, &box, format | DT_CALCRECT);
    RECT draw{0, 0, 80, 40};
    DrawText(dc, text.data(), n, &draw, format);

    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return 0;
}
