// Printers from a printer list of the settings (never the machine's), their
// capabilities and settings, the default printer, print jobs into PDF files
// checked with poppler, and the print dialog without a window.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "plat/inifile.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "testenv.h"
#include "testshell.h"

namespace {

using qivtest::Shell;

std::string Root() { return qivtest::PrivateRoot(); }


// Each test starts from the same printer list and no stored default printer. The environment
// variables stay set after a test; TearDown clears just the profile entry, so a test that changes
// QIV_PRINTERS relies on the next SetUp to put it back.
class GdiPrint : public ::testing::Test {
protected:
    // The order matters: the list is written and closed, then the variables point at it, and the
    // reload comes last, since the tests expect the printers of this list from their first call.
    void SetUp() override {
        list = Root() + "/printers.conf";
        std::ofstream f(list);
        // Lengths are in tenths of a millimetre: the Slip of 2100x1400 is 210 mm by 140 mm, and a
        // margin of 40 is 4 mm. Colour Jet gives nothing but the default mark, so what the tests
        // expect of its resolution and colour are the values of a printer that names none.
        f << "# printers of the test site\n"
          << "[Office Laser]\n"
          << "driver = laser driver\n"
          << "port = LPT1:\n"
          << "resolution = 300\n"
          << "color = no\n"
          << "papers = A4, A3, B5, Slip=2100x1400\n"
          << "bins = Upper=1, Lower=2, Manual=4\n"
          << "margins = 50, 40, 50, 40\n"
          << "output = " << Root() << "/laser.pdf\n"
          << "[Colour Jet]\n"
          << "default = yes\n";
        // Flushes the text to disk. Without it the reload below could read an empty or
        // half-written list while the stream is still open.
        f.close();
        setenv("QIV_PRINTERS", list.c_str(), 1);
        setenv("QIV_PDF_DIR", Root().c_str(), 1);
        // A null string deletes the entry. A device left there would win over the "default = yes"
        // of the list.
        WriteProfileString("windows", "device", nullptr);
        plat::gdi::ReloadPrinters();
    }
    void TearDown() override { WriteProfileString("windows", "device", nullptr); }

    // Returns the printer names in the order of enumeration, using the usual pair of calls: one
    // without a buffer that has to fail but report the size, and one that fills a buffer of that
    // size.
    std::vector<std::string> Names() {
        DWORD needed = 0, count = 0;
        EXPECT_FALSE(EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0,
                                  &needed, &count));
        // Read straight after the failing call, before another call can change the last error.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
        std::vector<BYTE> buf(needed);
        EXPECT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, buf.data(),
                                 needed, &needed, &count));
        std::vector<std::string> names;
        auto* info = reinterpret_cast<PRINTER_INFO_4*>(buf.data());
        // The names are copied into strings because the records lie in buf, which ends with this
        // method.
        for (DWORD i = 0; i < count; ++i) names.emplace_back(info[i].pPrinterName);
        return names;
    }

    std::string list;
};

TEST_F(GdiPrint, TheListOfTheSettingsReplacesTheMachinesPrinters) {
    // The printers of the list come first, in the order of the file, and the built-in PDF printer
    // follows them.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Office Laser", "Colour Jet", "PDF"}));
    // Level 2 records carry settings and attributes.
    DWORD needed = 0, count = 0;
    // The call just asks for the size, so its result is not looked at; the second call is the one
    // that has to succeed.
    EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
    std::vector<BYTE> buf(needed);
    ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, buf.data(), needed, &needed, &count));
    auto* info = reinterpret_cast<PRINTER_INFO_2*>(buf.data());
    // Has to hold before the records are indexed, so a shorter list ends the test here instead of
    // reading past the buffer.
    ASSERT_EQ(count, 3u);
    EXPECT_STREQ(info[0].pPortName, "LPT1:");
    EXPECT_STREQ(info[0].pDriverName, "laser driver");
    ASSERT_NE(info[0].pDevMode, nullptr);
    // From "color = no" in the list; the attribute below comes from the "default = yes" of the
    // second printer.
    EXPECT_EQ(info[0].pDevMode->dmColor, DMCOLOR_MONOCHROME);
    EXPECT_NE(info[1].Attributes & PRINTER_ATTRIBUTE_DEFAULT, 0u);
    // An empty list leaves the built-in printer alone, and it is the default.
    setenv("QIV_PRINTERS", "", 1);
    plat::gdi::ReloadPrinters();
    EXPECT_EQ(Names(), (std::vector<std::string>{"PDF"}));
    char name[64];
    // The size goes in as the room of the buffer and comes back as the length needed, which is why
    // it is set again before later calls.
    DWORD size = sizeof(name);
    ASSERT_TRUE(GetDefaultPrinter(name, &size));
    EXPECT_STREQ(name, "PDF");
}

TEST_F(GdiPrint, DefaultPrinterFollowsTheProfileEntry) {
    char name[64];
    DWORD size = sizeof(name);
    ASSERT_TRUE(GetDefaultPrinter(name, &size));
    EXPECT_STREQ(name, "Colour Jet");
    // Making a printer the default writes the profile entry as name, driver and port joined by
    // commas, the form that is read back below.
    ASSERT_TRUE(SetDefaultPrinter("Office Laser"));
    char entry[128] = {};
    GetProfileString("windows", "device", "", entry, sizeof(entry));
    EXPECT_STREQ(entry, "Office Laser,laser driver,LPT1:");
    size = sizeof(name);
    ASSERT_TRUE(GetDefaultPrinter(name, &size));
    EXPECT_STREQ(name, "Office Laser");
    // A name outside the list is refused.
    EXPECT_FALSE(SetDefaultPrinter("No Such Printer"));
    // An entry naming a printer that is gone falls back to the list's default.
    WriteProfileString("windows", "device", "Gone Printer,x,y");
    size = sizeof(name);
    ASSERT_TRUE(GetDefaultPrinter(name, &size));
    EXPECT_STREQ(name, "Colour Jet");
    // Too small on purpose: "Colour Jet" has 10 characters and needs a terminator, so the failing
    // call has to report 11.
    size = 3;
    EXPECT_FALSE(GetDefaultPrinter(name, &size));
    EXPECT_EQ(size, 11u);
}

TEST_F(GdiPrint, CapabilitiesOfAPrinter) {
    // Without an output buffer the call just counts: A4, A3, B5 and Slip make 4. The port may also
    // be null, as in the calls that follow.
    EXPECT_EQ(DeviceCapabilities("Office Laser", "LPT1:", DC_PAPERS, nullptr, nullptr), 4);
    // Paper names lie in fixed fields of 64 characters with no pointers between them, so the
    // fourth name starts at offset 3 * 64 = 192.
    std::vector<char> names(4 * 64);
    ASSERT_EQ(DeviceCapabilities("Office Laser", nullptr, DC_PAPERNAMES, names.data(), nullptr), 4);
    EXPECT_STREQ(&names[3 * 64], "Slip");
    // One POINT for each paper, in tenths of a millimetre and in the order of the list: A4 is 2100
    // by 2970 and the Slip, at index 3, is 1400 long.
    std::vector<POINT> sizes(4);
    DeviceCapabilities("Office Laser", nullptr, DC_PAPERSIZE, reinterpret_cast<LPSTR>(sizes.data()), nullptr);
    EXPECT_EQ(sizes[0].x, 2100);
    EXPECT_EQ(sizes[0].y, 2970);
    EXPECT_EQ(sizes[3].y, 1400);
    WORD bins[3] = {};
    ASSERT_EQ(DeviceCapabilities("Office Laser", nullptr, DC_BINS, reinterpret_cast<LPSTR>(bins), nullptr),
              3);
    // The number given in the list is handed through as the bin's id: "Manual=4" is DMBIN_MANUAL.
    EXPECT_EQ(bins[2], DMBIN_MANUAL);
    // Bin names have fields of 24 characters, not the 64 of paper names, so the second one starts
    // at offset 24.
    std::vector<char> binNames(3 * 24);
    DeviceCapabilities("Office Laser", nullptr, DC_BINNAMES, binNames.data(), nullptr);
    EXPECT_STREQ(&binNames[24], "Lower");
    EXPECT_EQ(DeviceCapabilities("Office Laser", nullptr, DC_COLORDEVICE, nullptr, nullptr), 0);
    EXPECT_EQ(DeviceCapabilities("Colour Jet", nullptr, DC_COLORDEVICE, nullptr, nullptr), 1);
    // An unknown printer gives -1, which sets it apart from a capability that is 0, such as colour
    // on the laser above.
    EXPECT_EQ(DeviceCapabilities("No Such Printer", nullptr, DC_PAPERS, nullptr, nullptr), -1);
}

TEST_F(GdiPrint, PrinterContextsFollowTheirSettings) {
    DEVMODE dm{};
    dm.dmSize = sizeof(dm);
    // Names the members that count. A value set in the structure without its flag here is not a
    // request to change that setting.
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    dm.dmOrientation = DMORIENT_LANDSCAPE;
    dm.dmPaperSize = DMPAPER_A4;
    dm.dmCopies = 2;
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Office Laser", nullptr, &dm));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
    // In landscape the long side lies across: 297 mm * 300 / 25.4 = 3507.9, rounded to 3508, and
    // 210 mm gives 2480.
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 3508);  // 297 mm across
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), 2480);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 47);  // 4 mm
    // The printable width is the sheet less the margin on both sides: 3508 - 94 = 3414 pixels,
    // which is 297 - 8 = 289 mm.
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 3508 - 2 * 47);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 289);
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), 2);
    EXPECT_NE(dc.GetDeviceCaps(RASTERCAPS) & RC_BITBLT, 0);
    // Nothing is drawn outside a page.
    EXPECT_FALSE(dc.Rectangle(0, 0, 100, 100));
    // An unknown printer gives no context.
    EXPECT_EQ(CreateDC(nullptr, "No Such Printer", nullptr, nullptr), nullptr);
    // The reference device and the printer measure alike.
    LOGFONT lf{};
    // 105 units at 720 to the inch are 10.5 points. The mapping set below gives the printer the
    // same unit as the reference device, so the two extents can be compared without scaling.
    lf.lfHeight = -105;
    std::strcpy(lf.lfFaceName, SJ("ＭＳ Ｐゴシック"));
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    // 720 logical units cover 300 device pixels, one inch at this printer's resolution.
    dc.SetViewportExt(300, 300);
    CDC& ref = *CDC::FromHandle(plat::gdi::ReferenceDC());
    dc.SelectObject(&font);
    ref.SelectObject(&font);
    CString text = SJ("ご請求金額のお知らせ");
    EXPECT_EQ(dc.GetTextExtent(text), ref.GetTextExtent(text));
    // The font has to leave both contexts before it is destroyed. The reference context is shared
    // with other code, and the local font goes before dc because it was declared after it.
    ref.SelectStockObject(SYSTEM_FONT);
    dc.SelectStockObject(SYSTEM_FONT);
}

// Draws one page of text in two fonts and a frame.
void DrawPage(CDC& dc, const char* title, int page) {
    // Maps 720 logical units to an inch whatever the resolution, so the same coordinates give the
    // same page on a 300 and a 600 dpi device. A page must be open, as drawing outside one fails.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    dc.Rectangle(360, 360, 5000, 2000);
    LOGFONT lf{};
    // 160 / 720 of an inch, or 16 points. Height and character set carry over to the second font,
    // as just the face name is replaced before it is created.
    lf.lfHeight = -160;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, SJ("ＭＳ 明朝"));
    CFont mincho;
    mincho.CreateFontIndirect(&lf);
    std::strcpy(lf.lfFaceName, "OCR-B");
    CFont ocrb;
    ocrb.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&mincho);
    dc.TextOut(720, 720, SJ(title));
    dc.SelectObject(&ocrb);
    CString number;
    // Padded to five digits so a test can search for one exact string: page 7 reads "OCR 00007".
    number.Format("OCR %05d", page);
    dc.TextOut(720, 1200, number);
    // Both fonts are destroyed when this function returns, so neither may stay selected in the
    // caller's context.
    dc.SelectObject(old);
}

TEST_F(GdiPrint, PagesOfAPdfHaveTheirTextAndEmbeddedFonts) {
    std::string path = Root() + "/invoice.pdf";
    HDC h = plat::gdi::CreatePdfDC(path.c_str());
    ASSERT_NE(h, nullptr);
    CDC dc;
    // Hands the handle to dc, which deletes it from here on; h must not be deleted as well.
    dc.Attach(h);
    ASSERT_GT(dc.StartDoc("Invoice"), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        DrawPage(dc, "請求書 第一号", page);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    dc.DeleteDC();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    // UTF-8 output is asked for so the Japanese text can be compared with the literals of this
    // source.
    std::string text = Shell("pdftotext -enc UTF-8 '" + path + "' -");
    EXPECT_NE(text.find("請求書"), std::string::npos) << text;
    EXPECT_NE(text.find("OCR 00001"), std::string::npos) << text;
    EXPECT_NE(text.find("OCR 00002"), std::string::npos) << text;
    std::string fonts = Shell("pdffonts '" + path + "'");
    // The page asked for a face named in Shift-JIS, so this also shows that the substitute reached
    // the file.
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("OCR"), std::string::npos) << fonts;
    // Every font line says "yes" in the embedded column.
    size_t lines = 0, embedded = 0;
    // The table of pdffonts starts below a rule of dashes. If there is no rule, pos stays npos,
    // the loop is skipped and the check for two lines fails.
    std::string::size_type pos = fonts.find("------");
    pos = fonts.find('\n', pos);
    // pos stands on the line break before a row. The last row may lack its own break; then next is
    // npos, the rest of the text is taken and the loop ends.
    while (pos != std::string::npos && pos + 1 < fonts.size()) {
        std::string::size_type next = fonts.find('\n', pos + 1);
        std::string line =
            fonts.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        if (!line.empty()) {
            ++lines;
            if (line.find(" yes ") != std::string::npos) ++embedded;
        }
        pos = next;
    }
    // Keeps the comparison below from passing on an empty table, where 0 equals 0. DrawPage uses
    // two fonts, so two rows is the least.
    EXPECT_GE(lines, 2u);
    EXPECT_EQ(embedded, lines) << fonts;
    std::string info = Shell("pdfinfo '" + path + "'");
    std::string::size_type at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // Skips the six characters of "Pages:"; atoi passes over the blanks that follow.
    EXPECT_EQ(std::atoi(info.c_str() + at + 6), 2) << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
}

// The darkest grey of a square of a page rendered at 72 dots per inch
// (one dot per ten logical units of DrawSingles' mapping).
int Darkest(const std::string& pdf, int page, int left, int top, int side) {
    // A fixed name that each call overwrites; -singlefile keeps pdftoppm from adding a page number
    // to it.
    const std::string base = Root() + "/singles";
    Shell("pdftoppm -gray -r 72 -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" + pdf +
          "' '" + base + "'");
    std::ifstream in(base + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    in >> magic >> width >> height >> maxval;
    // Exactly one whitespace byte ends the header. A formatted read here would also swallow pixels
    // whose value happens to be that of a blank or line break.
    in.get();
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    // Starts at white, so a square wholly off the page gives 255. The square is clipped at the
    // right and bottom edges; left and top must not be negative.
    int darkest = 255;
    for (int y = top; y < top + side && y < height; ++y)
        for (int x = left; x < left + side && x < width; ++x)
            darkest = std::min<int>(darkest, pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                                    static_cast<size_t>(x)]);
    // A file that is missing or shorter than its header promises leaves the stream failed and
    // gives -1, which is not a grey a pixel can have.
    return in ? darkest : -1;
}

// Text drawn a character a call, as the items draw theirs: every character
// lands on its own page, in its colour, and under what is drawn after it.
TEST_F(GdiPrint, CharactersDrawnOneByOneKeepTheirPageColourAndOrder) {
    const std::string path = Root() + "/singles.pdf";
    HDC h = plat::gdi::CreatePdfDC(path.c_str());
    ASSERT_NE(h, nullptr);
    CDC dc;
    dc.Attach(h);
    LOGFONT lf{};
    // 216 * 600 / 720 = 180 and 216 * 1200 / 720 = 360.
    lf.lfHeight = -216;  // a whole number of device pixels at 600 or 1200 dots per inch
    std::strcpy(lf.lfFaceName, "OCR-B");
    CFont font;
    font.CreateFontIndirect(&lf);
    // One call of length 1 for each character, moving 120 units to the right each time.
    auto singles = [&](const char* text, int x, int y) {
        for (const char* c = text; *c != '\0'; ++c, x += 120) dc.TextOut(x, y, c, 1);
    };
    ASSERT_GT(dc.StartDoc("Singles"), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(720, 720);
        dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        dc.SetBkMode(TRANSPARENT);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextColor(RGB(0, 0, 0));
        singles(page == 1 ? "PAGE" : "NEXT", 720, 720);
        dc.SetTextColor(RGB(255, 0, 0));
        // Four steps of 120 from 720 end at 1200, so this word joins the one before it without a
        // gap: the page reads "PAGEONE" although the colour changed in between.
        singles(page == 1 ? "ONE" : "TWO", 1200, 720);
        // A character covered by a white box drawn after it, and one beside
        // it left as it is.
        dc.SetTextColor(RGB(0, 0, 0));
        singles("W", 720, 2400);
        CBrush white(RGB(255, 255, 255));
        // Surrounds the character at (720, 2400) and ends at 960, well left of the second one at
        // 2720.
        CRect box(660, 2340, 960, 2700);
        dc.FillRect(&box, &white);
        singles("W", 2720, 2400);
        dc.SelectObject(old);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    dc.DeleteDC();
    const std::string first = Shell("pdftotext -f 1 -l 1 '" + path + "' -");
    const std::string second = Shell("pdftotext -f 2 -l 2 '" + path + "' -");
    // Found at position 0, so nothing comes before it, in particular no character that belongs to
    // the other page.
    EXPECT_EQ(first.find("PAGEONE"), 0u) << first;
    EXPECT_EQ(second.find("NEXTTWO"), 0u) << second;
    // Ten logical units are one pixel here: the character at (720, 2400) starts at pixel (72,
    // 240), and the box covers pixels 66 to 96 across and 234 to 270 down, which holds the whole
    // square tested.
    EXPECT_EQ(Darkest(path, 1, 70, 238, 20), 255) << "the box covers the character before it";
    EXPECT_LT(Darkest(path, 1, 270, 238, 20), 128) << "the character beside it is drawn";
}

// A vertical text on a printer's job: a column down from its point, whose
// text reads back in writing order.
TEST_F(GdiPrint, VerticalTextOnAPrinterRunsDownAndStaysText) {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Office Laser", nullptr, nullptr));
    ASSERT_GT(dc.StartDoc("Vertical job"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    LOGFONT lf{};
    lf.lfHeight = -160;
    // In tenths of a degree: 270 degrees turns the line to run downwards. The "@" before the face
    // name asks for its vertical form.
    lf.lfEscapement = 2700;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, SJ("@ＭＳ 明朝"));
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const CString text = SJ("東京都、ケーキ。");
    dc.TextOut(3600, 720, text, text.GetLength());
    dc.SelectObject(old);
    // The page's pixel at 72 dots per inch of the point.
    const int x = 360 + dc.GetDeviceCaps(PHYSICALOFFSETX) * 72 / dc.GetDeviceCaps(LOGPIXELSX);
    // 720 units are 72 pixels at this scale. The logical origin is the corner of the printable
    // area while the rendered image starts at the edge of the sheet, so the offset is added: 47
    // device pixels at 300 dpi are 47 * 72 / 300 = 11.
    const int y = 72 + dc.GetDeviceCaps(PHYSICALOFFSETY) * 72 / dc.GetDeviceCaps(LOGPIXELSY);
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
    const std::string laser = Root() + "/laser.pdf";
    // With -raw the text comes in the order it was written to the page, not in one worked out from
    // its layout.
    std::string read = Shell("pdftotext -raw -enc UTF-8 '" + laser + "' -");
    // Line breaks between the characters and the form feed after the page come from pdftotext, not
    // from the text drawn.
    std::erase_if(read, [](char c) { return c == '\n' || c == '\f'; });
    EXPECT_EQ(read, "東京都、ケーキ。");
    // The column stands left of the point, 16 pixels wide, from it down.
    EXPECT_LT(Darkest(laser, 1, x - 15, y + 2, 14), 128) << "the first character";
    // At 16 pixels a character, the seventh square covers 96 to 112 below the point, so y + 100
    // falls on the last kana.
    EXPECT_LT(Darkest(laser, 1, x - 15, y + 100, 14), 128) << "a character further down";
    EXPECT_EQ(Darkest(laser, 1, x + 2, y, 40), 255) << "nothing right of the point";
}

TEST_F(GdiPrint, JobsGoToThePrintersOutputAndAbortLeavesNothing) {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, "Office Laser", nullptr, nullptr));
    ASSERT_GT(dc.StartDoc("Laser job"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, "印刷", 7);
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
    std::string laser = Root() + "/laser.pdf";
    EXPECT_NE(Shell("pdftotext '" + laser + "' -").find("OCR 00007"), std::string::npos);
    // An aborted job leaves the previous output as it was and no part file.
    QFile before(QString::fromStdString(laser));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The whole file is kept, since the check after the abort is byte for byte.
    QByteArray old = before.readAll();
    before.close();
    // The same context takes a second job once the first has ended.
    ASSERT_GT(dc.StartDoc("Laser job"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, "中止", 8);
    // Called with the page still open: an abort does not need EndPage first.
    EXPECT_GT(dc.AbortDoc(), 0);
    QFile after(QString::fromStdString(laser));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    // Counts the names that contain "part"; -a is needed because temporaries start with a dot. No
    // other file in this folder may have those letters in its name.
    EXPECT_EQ(Shell("ls -a '" + Root() + "' | grep -c part"), "0\n");
    // The built-in printer names its file after the document, in its folder.
    CDC pdf;
    ASSERT_TRUE(pdf.CreateDC(nullptr, "PDF", nullptr, nullptr));
    DOCINFO di{};
    di.cbSize = sizeof(di);
    // The slash cannot stand in a file name and is expected as an underscore. The folder is the
    // one SetUp put into QIV_PDF_DIR.
    di.lpszDocName = "Report/2024";
    ASSERT_GT(pdf.StartDoc(&di), 0);
    pdf.StartPage();
    DrawPage(pdf, "帳票", 1);
    pdf.EndPage();
    pdf.EndDoc();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Root() + "/Report_2024.pdf")));
}

TEST_F(GdiPrint, SettingsChangeBetweenPagesAndJobsKeepTheirOrder) {
    std::string path = Root() + "/mixed.pdf";
    HDC h = plat::gdi::CreatePdfDC(path.c_str());
    CDC dc;
    dc.Attach(h);
    EXPECT_EQ(dc.StartPage(), SP_ERROR);  // no document yet
    ASSERT_GT(dc.StartDoc("Mixed"), 0);
    EXPECT_EQ(dc.StartDoc("Again"), SP_ERROR);
    EXPECT_EQ(dc.EndPage(), SP_ERROR);  // no page open
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, "縦", 1);
    DEVMODE dm{};
    dm.dmSize = sizeof(dm);
    // Just the orientation is flagged, so the paper stays A4 and its sides change places.
    dm.dmFields = DM_ORIENTATION;
    dm.dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_EQ(dc.ResetDC(&dm), nullptr);  // not while a page is open
    dc.EndPage();
    // Allowed between two pages of a running job; the document stays open and the next page takes
    // the new orientation.
    ASSERT_NE(dc.ResetDC(&dm), nullptr);
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, "横", 2);
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
    // With a page range pdfinfo prints a size for each page instead of one for the document.
    std::string info = Shell("pdfinfo -f 1 -l 2 '" + path + "'");
    EXPECT_NE(info.find("Page    1 size:  595 x 842"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  842 x 595"), std::string::npos) << info;
}

TEST_F(GdiPrint, PrintDialogWithoutAWindow) {
    CPrintDialog dlg(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    // Fills m_pd with the default printer without showing anything; the getters below read from
    // it.
    ASSERT_TRUE(dlg.GetDefaults());
    EXPECT_EQ(dlg.GetDeviceName(), "Colour Jet");
    EXPECT_EQ(dlg.GetCopies(), 1);
    HDC h = dlg.CreatePrinterDC();
    ASSERT_NE(h, nullptr);
    // Colour Jet has no resolution line, so this is the value used when the list gives none.
    EXPECT_EQ(GetDeviceCaps(h, LOGPIXELSX), 600);
    DeleteDC(h);
    // The two memory blocks belong to the caller of GetDefaults and outlive the dialog object, as
    // does the context deleted above.
    GlobalFree(dlg.m_pd.hDevMode);
    GlobalFree(dlg.m_pd.hDevNames);
    // The application's defaults are kept and handed out again.
    PRINTDLG a{}, b{};
    ASSERT_TRUE(plat::gdi::GetPrinterDeviceDefaults(&a));
    ASSERT_TRUE(plat::gdi::GetPrinterDeviceDefaults(&b));
    // Equal handles mean both callers share one pair of blocks owned by the application, which is
    // why they are not freed here.
    EXPECT_EQ(a.hDevMode, b.hDevMode);
    EXPECT_EQ(a.hDevNames, b.hDevNames);
    // Unattended DoModal answers OK with a printer context.
    CPrintDialog run(FALSE);
    EXPECT_EQ(run.DoModal(), IDOK);
    EXPECT_NE(run.m_pd.hDC, nullptr);
    DeleteDC(run.m_pd.hDC);
    GlobalFree(run.m_pd.hDevMode);
    GlobalFree(run.m_pd.hDevNames);
    // Settings of a printer through its handle.
    HANDLE printer = nullptr;
    char name[] = "Office Laser";
    ASSERT_TRUE(OpenPrinter(name, &printer, nullptr));
    DEVMODE dm{};
    // With no buffer and mode 0 the call returns the size of the settings instead of a dialog
    // answer.
    EXPECT_EQ(DocumentProperties(nullptr, printer, name, nullptr, nullptr, 0),
              static_cast<LONG>(sizeof(DEVMODE)));
    // DM_OUT_BUFFER copies the printer's settings into dm without asking the user; the 300 below
    // is the resolution of the list.
    EXPECT_EQ(DocumentProperties(nullptr, printer, name, &dm, nullptr, DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(dm.dmYResolution, 300);
    EXPECT_TRUE(ClosePrinter(printer));
    // The first close ended the handle, so a second one has to be refused.
    EXPECT_FALSE(ClosePrinter(printer));
}

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, which fails the
// comparisons made with it.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A process id that no process has: a child that has already ended.
pid_t EndedProcess() {
    pid_t child = fork();
    // The child leaves by _exit so it does not run the exit handlers or flush the buffers it
    // copied from the test process.
    if (child == 0) _exit(0);
    // Without the wait the child would remain as a zombie and its id would still count as in use.
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(GdiPrint, APdfTemporaryIsNeverAPlantedLinkAndKilledSavesLeaveNothing) {
    const std::string dir = Root() + "/planted";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir)));
    const std::string victim = dir + "/victim.txt";
    // The stream is a temporary that closes at the end of the statement, so the content is on disk
    // before the links are made.
    std::ofstream(victim) << "keep me";
    // Links at the names a temporary had before, and one that looks like a
    // temporary of a save still running (this process).
    const std::string self = std::to_string(getpid());
    // Each link leads to the victim, so a save that opened one of these names for writing would
    // overwrite "keep me".
    for (const std::string& name : {".report.pdf." + self + ".part", std::string(".report.pdf.part"),
                                    ".report.pdf." + self + ".AAAAAA.part"})
        ASSERT_EQ(symlink(victim.c_str(), (dir + "/" + name).c_str()), 0) << name;
    // What a killed save left: removed by the next save of the same file.
    const std::string killed = dir + "/.report.pdf." + std::to_string(EndedProcess()) + ".Zq3xY9.part";
    std::ofstream(killed) << "half a PDF";
    // Also left by an ended process, and different from the killed save just in the name of its
    // target, so it shows what the cleanup goes by.
    const std::string other = dir + "/.other.pdf." + std::to_string(EndedProcess()) + ".Zq3xY9.part";
    std::ofstream(other) << "another file's";

    const std::string target = dir + "/report.pdf";
    HDC h = plat::gdi::CreatePdfDC(target.c_str());
    ASSERT_NE(h, nullptr);
    CDC dc;
    dc.Attach(h);
    ASSERT_GT(dc.StartDoc("Report"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, "報告", 1);
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    dc.DeleteDC();

    // Shows that nothing was written through the links; the next check shows that the PDF did
    // arrive under its own name.
    EXPECT_EQ(Slurp(victim), "keep me");
    EXPECT_EQ(Slurp(target).substr(0, 5), "%PDF-");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(killed)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(other)))
        << "only temporaries of the same file are removed";
    QStringList left = QDir(QString::fromStdString(dir))
                           .entryList({".report.pdf.*"}, QDir::Files | QDir::Hidden | QDir::System);
    // Sorted so the order is fixed: after the common start the digits of the process id come
    // before the "p" of "part", and "A" comes before "p".
    left.sort();
    EXPECT_EQ(left,
              QStringList({".report.pdf." + QString::fromStdString(self) + ".AAAAAA.part",
                           ".report.pdf." + QString::fromStdString(self) + ".part", ".report.pdf.part"}))
        << "the planted links stay, no temporary is left";
}

}  // namespace
