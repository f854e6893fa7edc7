// Pages drawn from a hand-built form: the values of each page reach the
// PDF file in their items, and damaged input ends with a code and no file.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <ZXing/ReadBarcode.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "formloadfixture.h"
#include "formview.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "medbarcode.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/metafile.h"
#include "plat/print.h"
#include "meditem.h"
#include "medrecords.h"
#include "qivprintstream.h"
#include "render.h"
#include "cupsscheduler.h"
#include "goldenimage.h"
#include "testenv.h"

namespace {

struct PSOVERLAY {
    char caName[8];
    int32_t lReserved;
    int32_t lPages;
};

std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

std::string Root() { return qivtest::PrivateRoot(); }

// A data record of the record table with the item's data length (the
// fixture's own records carry none).
void DataRecord(formloadtest::Area& a, const char* code, WORD length) {
    medRecTbl r{};
    r.bSize = sizeof r;
    r.bLevel = 1;
    r.bRectype = 0x01;
    r.bCtlflag = 0x40;
    r.wLength = length;
    std::memset(r.abZero, ' ', 6);
    std::memcpy(r.abZero, code, std::min<size_t>(std::strlen(code), 6));
    a.Put(smd::kSlotRecTbl, r);
}

// A card form: a literal, a number, a text and a Japanese item, each in
// its own record.
bool WriteCardForm(const std::string& path) {
    formloadtest::Area a;
    a.LongName("NUM001", "Amount");
    a.LongName("ANK001", "Code");
    a.LongName("JPN001", "Name");
    const auto lit = a.Literal("LIT001", "Invoice", 1000, 1000);
    const auto num = a.Item("NUM001", 0x01, 1000, 2000, 1600, 6);
    const auto ank = a.Item("ANK001", 0x02, 1000, 3000, 1600, 8);
    const auto jpn = a.Item("JPN001", 0x03, 1000, 4000, 2400, 8);
    a.Partition("HEADER", {lit, num, ank, jpn});
    DataRecord(a, "NUM001", 6);
    DataRecord(a, "ANK001", 8);
    DataRecord(a, "JPN001", 8);
    return a.Write(path);
}

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        m_out = Root() + "/out";
        std::filesystem::remove_all(m_out);
        std::filesystem::create_directories(m_out);
        ASSERT_TRUE(WriteCardForm(Root() + "/CARD.pmd"));
    }

    std::string Attr(const std::string& extra = {}) {
        const std::string path = Root() + "/stream.atr";
        std::ofstream(path, std::ios::binary) << "TITLE \"card\"\nMEDDIR " << Root() << "\nMEDSUF pmd\nVISUALDIR "
                                              << m_out << "\n" << extra;
        return path;
    }

    // The page image of one record: the slots in the form's order.
    std::string Page(const std::string& amount, const std::string& code, const std::string& name) {
        qivps::FormView form;
        EXPECT_EQ(form.Load(Root() + "/CARD.pmd", 22), 0);
        std::string page(22, ' ');
        for (const qivps::Field& f : form.Fields()) {
            const std::string name2 = static_cast<const char*>(f.item->GetItemName());
            const std::string& v = name2 == "Amount" ? amount : name2 == "Code" ? code : name;
            page.replace(f.slot.offset, std::min(v.size(), f.slot.length), v.substr(0, f.slot.length));
        }
        return page;
    }

    // Runs one stream of pages; the close's code.
    uint16_t Run(const std::string& attr, const std::vector<std::string>& pages, const char* form = "CARD") {
        uint16_t rc = 0;
        void* s = ps_open(attr.c_str(), 2, &rc, 0);
        EXPECT_NE(s, nullptr);
        if (!s) return rc;
        EXPECT_EQ(ps_set_formatsize(s, form, 22), 0);
        PSOVERLAY none{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, 0, 0};
        EXPECT_EQ(ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&none)), 0);
        // A card page is one whole-page record, as the engine's writers
        // send it; ejects after it would be blank pages.
        for (const std::string& p : pages) EXPECT_EQ(ps_write(s, nullptr, "SCREEN", p.data(), nullptr), 0);
        for (int i = 0; i < m_blankAfter; ++i) EXPECT_EQ(ps_control_printer(s, 0, 0, nullptr), 0);
        ps_close(s, &rc);
        return rc;
    }

    std::string m_out;
    int m_blankAfter = 0;  // ejects after the last page
};

TEST_F(Render, SlotsFollowTheFormsItems) {
    qivps::FormView form;
    ASSERT_EQ(form.Load(Root() + "/CARD.pmd", 22), 0);
    std::vector<std::pair<size_t, size_t>> layout;
    for (const qivps::Field& f : form.Fields()) layout.emplace_back(f.slot.offset, f.slot.length);
    EXPECT_EQ(layout, (std::vector<std::pair<size_t, size_t>>{{0, 6}, {6, 8}, {14, 8}}));
    // With three more bytes per item the layout takes a control prefix.
    qivps::FormView prefixed;
    ASSERT_EQ(prefixed.Load(Root() + "/CARD.pmd", 31), 0);
    EXPECT_EQ(prefixed.Fields()[1].slot.offset, 12u);
    // Records the values do not fit are refused.
    qivps::FormView tooShort;
    EXPECT_EQ(tooShort.Load(Root() + "/CARD.pmd", 21), QIVPS_RC_BADFORM);
}

TEST_F(Render, EveryPagesValuesReachThePdf) {
    const std::vector<std::string> pages = {Page("00012D", "A-100", "\x8e\x52\x93\x63\x81\x40\x81\x40"),
                                            Page("00345E", "B-200", "\x97\xe9\x96\xd8\x81\x40\x81\x40")};
    const mode_t mask = umask(022);
    ASSERT_EQ(Run(Attr(), pages), 0);
    umask(mask);
    const std::string pdf = m_out + "/card.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The file has the mode of any new file under the umask.
    struct stat st {};
    ASSERT_EQ(stat(pdf.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    // Written over a file its owner made private, the PDF stays private.
    ASSERT_EQ(chmod(pdf.c_str(), 0600), 0);
    ASSERT_EQ(Run(Attr(), pages), 0);
    ASSERT_EQ(stat(pdf.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    const std::string text = Shell("pdftotext -enc UTF-8 -layout '" + pdf + "' -");
    const size_t page2 = text.find('\f');
    ASSERT_NE(page2, std::string::npos) << text;
    // The fixture gives a literal a narrow frame, which cuts it.
    for (const char* v : {"Inv", "000124", "A-100", "山田"}) {
        const size_t at = text.find(v);
        EXPECT_LT(at, page2) << v << "\n" << text;
    }
    for (const char* v : {"003455", "B-200", "鈴木"}) {
        const size_t at = text.find(v, page2);
        EXPECT_NE(at, std::string::npos) << v << "\n" << text;
    }
    EXPECT_NE(Shell("pdffonts '" + pdf + "'").find("IPA"), std::string::npos);
    Shell("pdftoppm -r 40 -f 1 -l 1 -png '" + pdf + "' '" + Root() + "/card'");
    const QImage first(QString::fromStdString(Root() + "/card-1.png"));
    ASSERT_FALSE(first.isNull());
    qivtest::ExpectGolden("card_page1", first.convertToFormat(QImage::Format_RGB32));
}

// Compact printing: the cells of a sheet for each key, and five pages on
// sheets of four make two sheets whose second holds the fifth page alone.
TEST_F(Render, CompactPrintingPutsPagesOnASheet) {
    struct Case {
        const char* compact;
        int width, height;
        std::vector<std::pair<int, int>> places;
    };
    const Case cases[] = {
        {"NO", 5953, 8419, {{0, 0}}},
        {"", 5953, 8419, {{0, 0}}},
        {"2E", 5953, 8419, {{0, 0}, {4209, 0}}},
        {"4H", 6000, 8000, {{0, 0}, {3000, 0}, {0, 4000}, {3000, 4000}}},
        {"4V", 6000, 8000, {{0, 0}, {0, 4000}, {3000, 0}, {3000, 4000}}},
    };
    for (const Case& c : cases) {
        const qivps::CompactSheet sheet = qivps::CompactLayout(c.compact, c.width, c.height);
        std::vector<std::pair<int, int>> places;
        for (const qivps::CompactCell& cell : sheet.cells) places.emplace_back(cell.x, cell.y);
        EXPECT_EQ(places, c.places) << c.compact;
        // Every cell lies on the sheet whole.
        for (const qivps::CompactCell& cell : sheet.cells) {
            EXPECT_LE(cell.x + c.width * cell.scale, sheet.width + 1) << c.compact;
            EXPECT_LE(cell.y + c.height * cell.scale, sheet.height + 1) << c.compact;
        }
    }
    EXPECT_EQ(qivps::CompactLayout("2E", 5953, 8419).width, 8419);  // the sheet turned across

    std::vector<std::string> pages;
    for (const char* code : {"A-1", "A-2", "A-3", "A-4", "A-5"}) pages.push_back(Page("000001", code, ""));
    ASSERT_EQ(Run(Attr("COMPACT 4H\n"), pages), 0);
    const std::string info = Shell("pdfinfo '" + m_out + "/card.pdf'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    const std::string text = Shell("pdftotext -enc UTF-8 '" + m_out + "/card.pdf' -");
    EXPECT_LT(text.find("A-4"), text.find('\f')) << text;
    EXPECT_GT(text.find("A-5"), text.find('\f')) << text;

    // The white pages that complete a sheet: two ejects after the fifth
    // page are two blank pages.
    m_blankAfter = 2;
    ASSERT_EQ(Run(Attr(), pages), 0);
    EXPECT_NE(Shell("pdfinfo '" + m_out + "/card.pdf'").find("Pages:           7"), std::string::npos);
}

// A preview run records its first page into the metafile the attribute
// file names and writes no PDF.
TEST_F(Render, PreviewRecordsThePageIntoItsMetafile) {
    const std::string emf = Root() + "/PRM00000001.emf";
    std::filesystem::remove(emf);
    const std::vector<std::string> pages = {Page("00012D", "A-100", ""), Page("00345E", "B-200", "")};
    ASSERT_EQ(Run(Attr("METAOUT FP\nMETADC PRT\nMETAFILE " + emf + "\n"), pages), 0);
    EXPECT_TRUE(std::filesystem::is_empty(m_out));  // no PDF
    HENHMETAFILE mf = GetEnhMetaFile(emf.c_str());
    ASSERT_NE(mf, nullptr);
    ENHMETAHEADER head{};
    ASSERT_EQ(GetEnhMetaFileHeader(mf, sizeof head, &head), sizeof head);
    EXPECT_GT(head.nRecords, 3u);
    // The frame is the form's paper (the fixture's 5500 by 7500 units, in
    // 0.01 mm) and what was drawn lies on it from the values' column on.
    EXPECT_EQ(head.rclFrame.right, 5500 * 2540 / 720);
    EXPECT_EQ(head.rclFrame.bottom, 7500 * 2540 / 720);
    EXPECT_EQ(head.rclBounds.left, 500);
    EXPECT_GT(head.rclBounds.bottom, head.rclBounds.top);
    DeleteEnhMetaFile(mf);
}

// Bad input: a code and no file under the target's name.
TEST_F(Render, FailuresLeaveNoFile) {
    const std::vector<std::string> pages = {Page("000001", "A", "")};
    struct Case {
        const char* extra;
        const char* form;
        uint16_t code;
    };
    std::ofstream(Root() + "/BROKEN.pmd", std::ios::binary) << std::string(600, 'p');
    const Case cases[] = {
        {"", "NONE", QIVPS_RC_NOFORM},
        {"", "BROKEN", QIVPS_RC_BADFORM},
        {"PRTDRV NOSUCHPRINTER\n", "CARD", QIVPS_RC_PRINTER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(Attr(c.extra), pages, c.form), c.code) << c.form << c.extra;
        EXPECT_FALSE(std::filesystem::exists(m_out + "/card.pdf")) << c.form;
        EXPECT_TRUE(std::filesystem::is_empty(m_out)) << c.form;
    }
    std::filesystem::remove_all(m_out);
    EXPECT_EQ(Run(Attr(), pages), QIVPS_RC_FILE);
    // A folder the user cannot write into is the output folder's code too,
    // not a faulty driver's (for root, whom no mode stops, a folder of a
    // file system that takes no files).
    std::filesystem::create_directories(m_out);
    std::filesystem::permissions(m_out,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string readOnly = Attr();
    if (geteuid() == 0) {
        readOnly = Root() + "/readonly.atr";
        std::ofstream(readOnly, std::ios::binary)
            << "TITLE \"card\"\nMEDDIR " << Root() << "\nMEDSUF pmd\nVISUALDIR /sys\n";
    }
    EXPECT_EQ(Run(readOnly, pages), QIVPS_RC_FILE);
    std::filesystem::permissions(m_out, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(m_out));
}

// Whatever the title holds, the PDF file is one file of the output folder.
TEST_F(Render, TheTitleBecomesOneFileNameInTheOutputFolder) {
    std::string longJapanese;
    for (int i = 0; i < 150; ++i) longJapanese += "\x93\xfa\x96\x7b";  // "Japan", 3 UTF-8 bytes a character
    const std::string cases[] = {"..\\..\\victim", "../../victim", "sub\\x",    "sub/x",
                                 "C:\\forms\\x",   "C:x",          "..",        ".",
                                 "a\nb\tc\x7f",    "\x95\x5c\\x",  longJapanese};
    for (const std::string& title : cases) {
        qivps::Stream s;
        s.attr.title = title;
        s.attr.outDir = m_out;
        const std::filesystem::path pdf = qivps::PdfPath(s);
        const std::string name = pdf.filename().native();
        EXPECT_EQ(pdf.parent_path(), m_out) << title;
        EXPECT_LE(name.size(), 255u) << title;
        EXPECT_EQ(pdf.extension(), ".pdf") << title;
        for (unsigned char c : name) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << title;
        EXPECT_FALSE(QString::fromStdString(name).contains(QChar(0xFFFD)))
            << title;  // cut on a whole character
    }
    // A real run with a title that climbs out of the folder writes inside it.
    EXPECT_EQ(Run(Attr("TITLE \"..\\..\\victim\"\n"), {Page("000001", "A", "")}), 0);
    EXPECT_FALSE(std::filesystem::exists(m_out + "/../../victim.pdf"));
    EXPECT_TRUE(std::filesystem::exists(m_out + "/______victim.pdf"));
}

}  // namespace

namespace {

// Bar codes of the data decode back to it from the page's picture.
TEST(RenderBars, JanAndQrDecodeBackToTheirData) {
    formloadtest::Area a;
    auto bar = [&](const char* code, BYTE kind, WORD x, WORD y, WORD w, WORD h, WORD length) {
        tagMEDAREABAREXT area{};
        area.bSize = sizeof area;
        area.bBc = kind;
        area.wHeight = h;
        area.wWidth = w;
        const size_t at = a.Put(smd::kSlotItemExt, area);
        DataRecord(a, code, length);
        return a.Item(code, 0x0E, x, y, w, length, formloadtest::Half(at));
    };
    const auto jan = bar("JAN001", 2, 1000, 3000, 3000, 1400, 12);
    const auto qr = bar("QR0001", 216, 1000, 8000, 3000, 3000, 24);
    a.Partition("HEADER", {jan, qr});
    const std::string root = Root() + "/bars";
    std::filesystem::create_directories(root);
    ASSERT_TRUE(a.Write(root + "/BARS.pmd"));
    const std::string attr = root + "/bars.atr";
    std::ofstream(attr, std::ios::binary) << "TITLE bars\nMEDDIR " << root << "\nVISUALDIR " << root << "\n";

    std::string page = "490123456789https://example.test/q/1    ";
    uint16_t rc = 0;
    void* s = ps_open(attr.c_str(), 2, &rc, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(ps_set_formatsize(s, "BARS", 36), 0);
    ASSERT_EQ(ps_write(s, nullptr, "SCREEN", page.data(), nullptr), 0);
    ASSERT_EQ(ps_close(s, &rc), 0) << std::hex << rc;
    Shell("pdftoppm -r 200 -png -f 1 -l 1 '" + root + "/bars.pdf' '" + root + "/bars'");
    QImage image(QString::fromStdString(root + "/bars-1.png"));
    ASSERT_FALSE(image.isNull());
    image = image.convertToFormat(QImage::Format_RGB32);
    struct Case {
        ZXing::BarcodeFormat format;
        const char* text;
    };
    for (const Case& c : {Case{ZXing::BarcodeFormat::EAN13, "4901234567894"},
                          Case{ZXing::BarcodeFormat::QRCode, "https://example.test/q/1"}}) {
        ZXing::DecodeHints hints;
        hints.setFormats(c.format);
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::BGRX,
                                    static_cast<int>(image.bytesPerLine()));
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        ASSERT_TRUE(result.isValid()) << c.text;
        const std::string text(c.text);
        EXPECT_EQ(result.text(), std::wstring(text.begin(), text.end()));
    }
}

}  // namespace

namespace {

// The top of each word on the first page, in points, by pdftotext's boxes.
std::vector<std::pair<std::string, double>> WordTops(const std::string& pdf) {
    const std::string html = Shell("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    std::vector<std::pair<std::string, double>> out;
    for (size_t at = html.find("<word"); at != std::string::npos; at = html.find("<word", at + 1)) {
        const size_t y = html.find("yMin=\"", at);
        const size_t text = html.find('>', at);
        const size_t end = html.find("</word>", text);
        if (y == std::string::npos || end == std::string::npos) break;
        out.emplace_back(html.substr(text + 1, end - text - 1), std::stod(html.substr(y + 6)));
    }
    return out;
}

// Partitions placed relative to the one before (mode 0) or at a start line
// (mode 2), as a summary writer sends them.
TEST(RenderPartitions, RelativeAndAbsolutePlaces) {
    formloadtest::Area a;
    a.Const().SetByte(912, 4);  // a summary table: partitions keep their names
    DataRecord(a, "DEV001", 6);
    const auto item = a.Item("DEV001", 0x02, 1000, 230, 2000, 6);
    a.Partition("DE", {item});
    const std::string root = Root() + "/parts";
    std::filesystem::create_directories(root);
    ASSERT_TRUE(a.Write(root + "/PARTS.pmd"));
    const std::string attr = root + "/parts.atr";
    std::ofstream(attr, std::ios::binary) << "TITLE parts\nMEDDIR " << root << "\nVISUALDIR " << root << "\n";

    uint16_t rc = 0;
    void* s = ps_open(attr.c_str(), 2, &rc, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(ps_set_formatsize(s, "PARTS", 6), 0);
    struct Write {
        const char* value;
        int mode, position;
    };
    // Mode 2 places a partition at a start line in the pitch's unit (1/720
    // inch): 600 is five lines of 1/6 inch, 3600 thirty.
    for (const Write& w :
         {Write{"FIRST ", 2, 600}, Write{"SECOND", 0, 1}, Write{"THIRD ", 0, 3}, Write{"FOURTH", 2, 3600}})
        ASSERT_EQ(ps_write_partition(s, "DE", w.mode, w.position, w.value), 0) << w.value;
    ASSERT_EQ(ps_close(s, &rc), 0) << std::hex << rc;

    std::map<std::string, double> top;
    for (const auto& [word, y] : WordTops(root + "/parts.pdf")) top[word] = y;
    ASSERT_EQ(top.size(), 4u);
    // Lines of 1/6 inch are 12 points; the fixture's partition is 2000
    // units (200 points) high. Mode 0 counts from the previous partition's
    // last line: 1 is right below it, 3 leaves two lines free.
    const double line = 12.0, height = 200.0;
    EXPECT_NEAR(top["SECOND"] - top["FIRST"], height, 0.5);
    EXPECT_NEAR(top["THIRD"] - top["SECOND"], height + 2 * line, 0.5);
    EXPECT_NEAR(top["FOURTH"] - top["FIRST"], 25 * line, 0.5);

    // A partition that leaves the page ends the job with its code, no file.
    std::filesystem::remove(root + "/parts.pdf");
    s = ps_open(attr.c_str(), 2, &rc, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(ps_set_formatsize(s, "PARTS", 6), 0);
    ASSERT_EQ(ps_write_partition(s, "DE", 2, 70 * 120, "LATE  "), 0);
    EXPECT_EQ(ps_close(s, &rc), -1);
    EXPECT_EQ(rc, QIVPS_RC_PARTITION);
    EXPECT_FALSE(std::filesystem::exists(root + "/parts.pdf"));
}

}  // namespace

namespace {

template <class T>
T* MakeOverlayItem(CManageOvdItm& m, CPoint a, CPoint b) {
    auto* item = new T;
    item->SetDefault();
    item->SetColortbl(m.GetOvdColorHead());
    item->SetOvdType(m.GetOvdType());
    item->SetItmStrPos(a);
    item->SetItmEndPos(b);
    m.AddOvdItem(item);
    return item;
}

// An overlay of ruled lines, a rounded frame and texts, saved through the
// overlay file layer.
void WriteOverlay(const std::string& path) {
    CManageOvdItm m;
    m.SetOvdType(0);
    m.SetPrtPaper(4);
    m.SetPrtMode(0);
    m.SetWidthSize(5760);
    m.SetHightSize(7920);
    for (int y : {1800, 2800, 3800}) {
        auto* line = MakeOverlayItem<COvdItemLine>(m, {500, y}, {5000, y});
        line->SetLineWidth(4);
        line->SetForColor(1);
    }
    auto* frame = MakeOverlayItem<COvdItemRect>(m, {400, 600}, {5100, 4400});
    frame->SetLineWidth(6);
    frame->SetForColor(1);
    for (auto set : {&COvdItemRect::SetRupRound, &COvdItemRect::SetRdownRound, &COvdItemRect::SetLupRound,
                     &COvdItemRect::SetLdownRound})
        (frame->*set)(200);
    auto* title = MakeOverlayItem<COvdItemStr>(m, {3000, 1000}, {3000, 1000});
    title->SetString(CString("\x90\xbf\x8b\x81\x8f\x91 OVERLAY"));  // Japanese "invoice"
    title->SetFontSize(160);
    title->SetStrScal(100);
    title->SetForColor(1);
    ASSERT_EQ(m.SaveFile(nullptr, path.c_str()), 1);
}

TEST_F(Render, TheOverlayDrawsUnderThePage) {
    WriteOverlay(Root() + "/OVL1.ovd");
    const std::string page = Page("000077", "C-300", "\x8d\xb2\x93\xa1\x81\x40\x81\x40");
    uint16_t rc = 0;
    void* s = ps_open(Attr("OVLPDIR " + Root() + "\n").c_str(), 2, &rc, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(ps_set_formatsize(s, "CARD", 22), 0);
    PSOVERLAY overlay{{'O', 'V', 'L', '1', ' ', ' ', ' ', ' '}, 0, 0};
    ASSERT_EQ(ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&overlay)), 0);
    ASSERT_EQ(ps_write(s, nullptr, "SCREEN", page.data(), nullptr), 0);
    // The white page that completes a sheet: no overlay, one eject.
    PSOVERLAY none{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, 0, 1};
    ASSERT_EQ(ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&none)), 0);
    ASSERT_EQ(ps_control_printer(s, 0, 0, nullptr), 0);
    ASSERT_EQ(ps_close(s, &rc), 0) << std::hex << rc;
    const std::string pdf = m_out + "/card.pdf";
    const std::string text = Shell("pdftotext -enc UTF-8 '" + pdf + "' -");
    for (const char* v : {"請求書", "OVERLAY", "000077", "C-300", "佐藤"})
        EXPECT_LT(text.find(v), text.find('\f')) << v << "\n" << text;
    const std::string white = Shell("pdftotext -enc UTF-8 -f 2 -l 2 '" + pdf + "' -");
    EXPECT_EQ(white.find_first_not_of(" \n\f"), std::string::npos) << white;
    Shell("pdftoppm -r 40 -f 1 -l 1 -png '" + pdf + "' '" + Root() + "/overlay'");
    const QImage first(QString::fromStdString(Root() + "/overlay-1.png"));
    ASSERT_FALSE(first.isNull());
    qivtest::ExpectGolden("overlay_page1", first.convertToFormat(QImage::Format_RGB32));

    // A damaged overlay ends the job with its code and leaves no file.
    std::filesystem::remove(pdf);
    std::ofstream(Root() + "/OVL1.ovd", std::ios::binary) << std::string(300, '\x01');
    s = ps_open(Attr("OVLPDIR " + Root() + "\n").c_str(), 2, &rc, 0);
    ASSERT_EQ(ps_set_formatsize(s, "CARD", 22), 0);
    ASSERT_EQ(ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&overlay)), 0);
    ASSERT_EQ(ps_write(s, nullptr, "SCREEN", page.data(), nullptr), 0);
    EXPECT_EQ(ps_close(s, &rc), -1);
    EXPECT_EQ(rc, QIVPS_RC_BADFORM);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A date item keeps its picture in the form and prints the day of the
// job written by it; the card's data items print beside it as before.
TEST_F(Render, ADateItemPrintsTheDayOfTheJob) {
    formloadtest::Area a;
    a.LongName("NUM001", "Amount");
    a.LongName("ANK001", "Code");
    a.LongName("JPN001", "Name");
    const char* picture = "YYYY/MM/DD";
    const size_t textAt = a.Put(smd::kSlotItemExt, picture, std::strlen(picture));
    const auto date = a.Item("DAT001", 0x4B, 1000, 1000, 1600, static_cast<WORD>(std::strlen(picture)),
                             formloadtest::Half(textAt));
    const auto num = a.Item("NUM001", 0x01, 1000, 2000, 1600, 6);
    const auto ank = a.Item("ANK001", 0x02, 1000, 3000, 1600, 8);
    const auto jpn = a.Item("JPN001", 0x03, 1000, 4000, 2400, 8);
    a.Partition("HEADER", {date, num, ank, jpn});
    DataRecord(a, "NUM001", 6);
    DataRecord(a, "ANK001", 8);
    DataRecord(a, "JPN001", 8);
    ASSERT_TRUE(a.Write(Root() + "/CARD.pmd"));
    auto today = [] {
        const std::time_t now = std::time(nullptr);
        std::tm day{};
        localtime_r(&now, &day);
        char text[16];
        std::strftime(text, sizeof text, "%Y/%m/%d", &day);
        return std::string(text);
    };
    const std::string before = today();
    ASSERT_EQ(Run(Attr(), {Page("00012D", "A-100", "\x8e\x52\x93\x63\x81\x40\x81\x40")}), 0);
    const std::string after = today();
    const std::string text = Shell("pdftotext -enc UTF-8 '" + m_out + "/card.pdf' -");
    EXPECT_EQ(text.find(picture), std::string::npos) << text;
    EXPECT_TRUE(text.find(before) != std::string::npos || text.find(after) != std::string::npos) << text;
    EXPECT_NE(text.find("A-100"), std::string::npos) << text;
}

}  // namespace

namespace {

// A real job goes to a queue of the test's own scheduler with the stream's
// copies and sides and the printer's bin that the attribute file names; a
// queue that is stopped, or deleted while the job is sent, ends the stream
// with the printer code and a message that names the printer, and nothing
// is queued.
TEST_F(Render, ARealJobReachesAPrintSystemQueue) {
    qivtest::CupsScheduler& cups = qivtest::CupsScheduler::Get();
    cups.AddQueue("Counter");
    plat::gdi::ReloadPrinters();
    EXPECT_EQ(Run(Attr("PRTDRV \"Counter\"\nCOPIES 2\nDUPLEX Y\nPRINTBIN H1\nBINNAME \"H1\" \"Manual Feed\"\n"),
                  {Page("000001", "CUPS", "")}),
              0);
    const auto job = cups.NewJob("Counter");
    qivtest::ExpectJob(job, {{"job-name", "card"},
                             {"copies", "2"},
                             {"sides", "two-sided-long-edge"},
                             {"media-source", "manual"}});
    EXPECT_NE(Shell("pdftotext '" + cups.Output("Counter") + "' -").find("CUPS"), std::string::npos);

    cups.StopQueue("Counter");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(Attr("PRTDRV \"Counter\"\n"), {Page("000002", "STOP", "")}), QIVPS_RC_PRINTER);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("message 2 [10]"), std::string::npos) << message;
    EXPECT_NE(message.find("printer \"Counter\": the printer is stopped"), std::string::npos) << message;
    cups.StartQueue("Counter");
    EXPECT_EQ(cups.Jobs("Counter", "all").size(), 1u);

    // The queue deleted while the job is drawn and sent.
    uint16_t rc = 0;
    void* s = ps_open(Attr("PRTDRV \"Counter\"\n").c_str(), 2, &rc, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(ps_set_formatsize(s, "CARD", 22), 0);
    PSOVERLAY none{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, 0, 0};
    ASSERT_EQ(ps_set_overlay(s, 1, reinterpret_cast<const ::PSOVERLAY*>(&none)), 0);
    for (const char* amount : {"000003", "000004"})
        EXPECT_EQ(ps_write(s, nullptr, "SCREEN", Page(amount, "GONE", "").data(), nullptr), 0);
    cups.DeleteQueue("Counter");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ps_close(s, &rc), -1);
    EXPECT_EQ(rc, QIVPS_RC_PRINTER);
    const std::string gone = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(gone.find("message 2 [10]"), std::string::npos) << gone;
    EXPECT_NE(gone.find("end of document: printer \"Counter\": creating the job failed"), std::string::npos)
        << gone;
    EXPECT_TRUE(cups.Jobs("Counter", "all").empty());
}

}  // namespace

namespace {

// Media images come from the form's folder only: a name with a folder part
// or a file that is missing ends the job with the media code.
TEST(RenderMedia, ImagesFromTheMediaFolderOnly) {
    formloadtest::Area a;
    medId id{};
    id.bSize = sizeof id;
    id.bBlank = 0x20;
    id.bZero3 = 0x01;
    id.wPosX = 1440;
    id.wPosY = 1440;
    id.wWidth = 2880;
    id.wHeight = 2880;
    id.wLength = 12;
    const size_t at = a.Put(smd::kSlotMedia, id);
    medItemIdx entry{};
    std::memset(entry.szCode, ' ', 6);
    std::memcpy(entry.szCode, "IMG001", 6);
    const size_t idx = a.Put(smd::kSlotMediaIdx, entry);
    a.Partition("HEADER", {{static_cast<WORD>(idx), formloadtest::Half(at, true)}});
    DataRecord(a, "IMG001", 12);
    const std::string root = Root() + "/media";
    std::filesystem::create_directories(root);
    ASSERT_TRUE(a.Write(root + "/PIC.pmd"));
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(root + "/logo.png")));
    std::filesystem::create_directories(Root() + "/elsewhere");
    ASSERT_TRUE(red.save(QString::fromStdString(Root() + "/elsewhere/out.png")));
    std::filesystem::create_symlink(Root() + "/elsewhere/out.png", root + "/link.png");
    const std::string attr = root + "/pic.atr";
    // The form folder lines end with the form copy's work folder, which
    // holds no images: they come from the visual folder.
    std::ofstream(attr, std::ios::binary) << "TITLE pic\nMEDDIR " << root << "\nMEDDIR " << Root()
                                          << "/elsewhere\nVISUALDIR " << root << "\n";

    struct Case {
        const char* name;
        uint16_t code;
    };
    for (const Case& c : {Case{"../elsewhere", QIVPS_RC_MEDIA}, Case{"nothere.png ", QIVPS_RC_MEDIA},
                          Case{"link.png    ", QIVPS_RC_MEDIA},
                          Case{"logo.png    ", 0}}) {
        std::filesystem::remove(root + "/pic.pdf");
        uint16_t rc = 0;
        void* s = ps_open(attr.c_str(), 2, &rc, 0);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(ps_set_formatsize(s, "PIC", 12), 0);
        ASSERT_EQ(ps_write(s, nullptr, "SCREEN", c.name, nullptr), 0);
        ps_close(s, &rc);
        EXPECT_EQ(rc, c.code) << c.name;
        EXPECT_EQ(std::filesystem::exists(root + "/pic.pdf"), c.code == 0) << c.name;
    }
    Shell("pdftoppm -r 20 -png -f 1 -l 1 '" + root + "/pic.pdf' '" + root + "/pic'");
    const QImage page = QImage(QString::fromStdString(root + "/pic-1.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // The image fills its frame: one to three inches from the corner.
    const QRgb inside = page.pixel(40, 40), outside = page.pixel(10, 10);
    EXPECT_TRUE(qRed(inside) > 240 && qGreen(inside) < 16 && qBlue(inside) < 16) << std::hex << inside;
    EXPECT_TRUE(qRed(outside) > 240 && qGreen(outside) > 240 && qBlue(outside) > 240) << std::hex << outside;
}

}  // namespace

namespace {

// A job of many pages on several workers: the same PDF as on one core, and
// a page that fails in a worker fails the job with its code, leaving no
// file and no part.
class RenderWorkers : public Render {
protected:
    void TearDown() override { unsetenv("QIV_PRINT_WORKERS"); }

    // Runs the pages on `workers` workers and moves the PDF to `name`.
    uint16_t RunOn(int workers, const std::vector<std::string>& pages, const std::string& name) {
        setenv("QIV_PRINT_WORKERS", std::to_string(workers).c_str(), 1);
        const uint16_t rc = Run(Attr(), pages);
        if (rc == 0) std::filesystem::rename(m_out + "/card.pdf", Root() + "/" + name);
        return rc;
    }
};

TEST_F(RenderWorkers, SeveralWorkersPrintTheSamePagesAsOne) {
    // Enough pages for several chunks of every worker, and a last chunk
    // that is not full.
    std::vector<std::string> pages;
    for (int i = 1; i <= 301; ++i) {
        char amount[8], code[16];
        std::snprintf(amount, sizeof amount, "%06d", i * 7);
        std::snprintf(code, sizeof code, "P-%05d", i);
        pages.push_back(Page(amount, code, i % 2 ? "\x8e\x52\x93\x63\x81\x40\x81\x40" : ""));
    }
    ASSERT_EQ(RunOn(1, pages, "one.pdf"), 0);
    ASSERT_EQ(RunOn(3, pages, "three.pdf"), 0);
    const std::string one = Root() + "/one.pdf", three = Root() + "/three.pdf";
    EXPECT_EQ(Shell("pdftotext -enc UTF-8 '" + three + "' -"), Shell("pdftotext -enc UTF-8 '" + one + "' -"));
    for (const char* page : {"1", "150", "301"}) {
        const std::string range = std::string(" -f ") + page + " -l " + page + " ";
        EXPECT_EQ(Shell("pdftoppm -r 72 -png" + range + "'" + three + "' | md5sum"),
                  Shell("pdftoppm -r 72 -png" + range + "'" + one + "' | md5sum"))
            << page;
    }
    EXPECT_LE(std::filesystem::file_size(three), std::filesystem::file_size(one) * 11 / 10);
    // Nothing is left of the parts.
    const std::string parts = Shell("find '" + plat::PrivateTempFolder() + "' -name '*part*'");
    EXPECT_EQ(parts, "");
}

TEST_F(RenderWorkers, AFailingPageInAWorkerFailsTheJob) {
    // A hundred good pages, then one whose data a JAN bar code cannot take,
    // in the fourth chunk: the first worker's second.
    formloadtest::Area a;
    tagMEDAREABAREXT area{};
    area.bSize = sizeof area;
    area.bBc = 2;  // JAN: digits only
    area.wHeight = 1400;
    area.wWidth = 3000;
    const size_t at = a.Put(smd::kSlotItemExt, area);
    DataRecord(a, "JAN001", 12);
    a.Partition("HEADER", {a.Item("JAN001", 0x0E, 1000, 3000, 3000, 12, formloadtest::Half(at))});
    ASSERT_TRUE(a.Write(Root() + "/BARS.pmd"));
    for (int workers : {1, 3}) {
        setenv("QIV_PRINT_WORKERS", std::to_string(workers).c_str(), 1);
        uint16_t rc = 0;
        void* s = ps_open(Attr().c_str(), 2, &rc, 0);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(ps_set_formatsize(s, "BARS", 12), 0);
        // The writes go on until one is refused: at once on one core, a
        // little later from a worker.
        for (int i = 0; i < 200; ++i) {
            const std::string data = i == 100 ? "ABCDEFGHIJKL" : "490123456789";
            if (ps_write(s, nullptr, "SCREEN", data.data(), nullptr) != 0) break;
        }
        ps_close(s, &rc);
        EXPECT_EQ(rc, QIVPS_RC_BARCODE) << workers << " " << std::hex << rc;
        EXPECT_TRUE(std::filesystem::is_empty(m_out)) << workers;
        EXPECT_EQ(Shell("find '" + plat::PrivateTempFolder() + "' -name '*part*'"), "") << workers;
    }
}

}  // namespace
