// Joining the PDF parts of a print run: pages in the runs' order, their
// text and fonts as the parts drew them, and a damaged part or runs that do
// not match the parts' pages refused with the old file left.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plat/dc.h"
#include "plat/pdfjoin.h"
#include "testenv.h"
#include "testshell.h"

namespace {

using plat::gdi::PdfPageRun;
using qivtest::Shell;

std::string Root() { return qivtest::PrivateRoot(); }

// A part whose pages say "<name> page <n>", in a Japanese and a Latin face.
void WritePart(const std::string& path, const std::string& name, int pages) {
    CDC dc;
    dc.Attach(plat::gdi::CreatePdfDC(path.c_str()));
    ASSERT_GT(dc.StartDoc(name.c_str()), 0);
    for (int page = 1; page <= pages; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(720, 720);
        dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        dc.Rectangle(360, 360, 5000, 2000);
        LOGFONT lf{};
        lf.lfHeight = -160;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        std::strcpy(lf.lfFaceName, SJ("ＭＳ 明朝"));
        CFont mincho;
        mincho.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&mincho);
        dc.TextOut(720, 720, SJ("請求書"));
        const std::string line = name + " page " + std::to_string(page);
        dc.TextOut(720, 1200, line.c_str());
        dc.SelectObject(old);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    dc.DeleteDC();
}

std::string PageText(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    return Shell("pdftotext -enc UTF-8 -f " + n + " -l " + n + " '" + pdf + "' -");
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PdfJoin : public ::testing::Test {
protected:
    void SetUp() override {
        parts = {Root() + "/a.pdf", Root() + "/b.pdf", Root() + "/c.pdf"};
        WritePart(parts[0], "A", 4);
        WritePart(parts[1], "B", 3);
        WritePart(parts[2], "C", 1);
        target = Root() + "/joined.pdf";
    }
    std::vector<std::string> parts;
    std::string target;
};

TEST_F(PdfJoin, PagesFollowTheRunsWithTheirTextAndFonts) {
    // Runs as a print run hands out chunks: two of A, two of B, C, the rest.
    const std::vector<PdfPageRun> runs = {{0, 2}, {1, 2}, {2, 1}, {0, 2}, {1, 1}};
    ASSERT_TRUE(plat::gdi::JoinPdfFiles(parts, runs, target)) << GetLastError();
    EXPECT_NE(Shell("pdfinfo '" + target + "'").find("Pages:           8\n"), std::string::npos);
    const char* expected[] = {"A page 1", "A page 2", "B page 1", "B page 2",
                              "C page 1", "A page 3", "A page 4", "B page 3"};
    for (int page = 1; page <= 8; ++page) {
        const std::string text = PageText(target, page);
        EXPECT_NE(text.find(expected[page - 1]), std::string::npos) << page << ": " << text;
        EXPECT_NE(text.find("請求書"), std::string::npos) << page;
    }
    // The document information is the first part's; every font embedded.
    const std::string info = Shell("pdfinfo '" + target + "'");
    EXPECT_NE(info.find("Title:           A\n"), std::string::npos) << info;
    const std::string fonts = Shell("pdffonts '" + target + "'");
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("Identity-H       no"), std::string::npos) << fonts;
    // A strict reader finds nothing to mend.
    EXPECT_EQ(Shell("pdfinfo '" + target + "' 2>&1 >/dev/null"), "");
}

TEST_F(PdfJoin, OnePartJoinsToTheSamePages) {
    ASSERT_TRUE(plat::gdi::JoinPdfFiles({parts[0]}, {{0, 4}}, target));
    for (int page = 1; page <= 4; ++page) EXPECT_EQ(PageText(target, page), PageText(parts[0], page)) << page;
    EXPECT_EQ(Shell("pdftoppm -r 36 -f 3 -l 3 -png '" + target + "' | md5sum"),
              Shell("pdftoppm -r 36 -f 3 -l 3 -png '" + parts[0] + "' | md5sum"));
}

TEST_F(PdfJoin, RefusesDamageAndRunsThatMissPagesAndKeepsTheOldFile) {
    {
        std::ofstream old(target, std::ios::binary);
        old << "old file";
    }
    // A part cut short, one with its table's offsets past its end, and runs
    // that take too many, too few or no pages of a part.
    const std::string bytes = Slurp(parts[1]);
    const std::string cut = Root() + "/cut.pdf", moved = Root() + "/moved.pdf";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::string shifted = bytes;
    const size_t xref = shifted.rfind("xref\n0 ");
    shifted.replace(shifted.find(" 00000 n", xref) - 10, 10, "9999999999");
    std::ofstream(moved, std::ios::binary) << shifted;
    struct Case {
        std::vector<std::string> parts;
        std::vector<PdfPageRun> runs;
    };
    const Case cases[] = {
        {{parts[0], cut}, {{0, 4}, {1, 3}}},
        {{parts[0], moved}, {{0, 4}, {1, 3}}},
        {{parts[0], Root() + "/missing.pdf"}, {{0, 4}, {1, 3}}},
        {{parts[0], parts[1]}, {{0, 5}, {1, 3}}},
        {{parts[0], parts[1]}, {{0, 4}, {1, 2}}},
        {{parts[0], parts[1]}, {{0, 4}, {2, 3}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(plat::gdi::JoinPdfFiles(cases[i].parts, cases[i].runs, target)) << i;
        EXPECT_EQ(Slurp(target), "old file") << i;
    }
    // No temporary is left beside the target.
    EXPECT_EQ(Shell("ls -A '" + Root() + "' | grep -c '^\\.joined'"), "0\n");
}

}  // namespace
