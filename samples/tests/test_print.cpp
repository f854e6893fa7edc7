// The samples printed end to end: qivmain5020 runs each sample's script on
// its data into a PDF file through the print-stream library it loads by
// name. The text of each page is read back with pdftotext, the first page's
// picture is compared with a small golden one, and the slip's bar codes are
// decoded back to their data.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <ZXing/ReadBarcode.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "goldenimage.h"
#include "plat/metafile.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "qivmain.h"
#include "samplemaker.h"
#include "testenv.h"

namespace {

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

std::string ReadAll(const std::string& path) {
    QFile in(QString::fromStdString(path));
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = in.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) out.push_back(part);
    return out;
}

// "1234567" as "1,234,567", "-607" as "-607".
std::string Grouped(const std::string& number) {
    if (!number.empty() && number[0] == '-') return "-" + Grouped(number.substr(1));
    const std::string& digits = number;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

class SamplePrint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string install = qivtest::PrivateRoot() + "/install/";
        QDir().mkpath(QString::fromStdString(install));
        QFile config(QString::fromStdString(install + "config.qiv"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(install.c_str()),
                      static_cast<DWORD>(install.size() + 1));
        RegCloseKey(key);
    }

    // Prints one sample into the test's output folder: qivmain5020's result.
    // The run starts in a folder of its own, not the samples'.
    // The title is the form's name; a multi-form run (`-grpdelimit` among
    // the extra words) names no script.
    int Print(const std::string& form, const std::string& data, bool utf8, int mode = 15,
              QivCallRecord* record = nullptr, const std::vector<std::string>& extra = {}) {
        m_out = qivtest::PrivateRoot() + "/pdf";
        std::filesystem::create_directories(m_out);
        const std::string dataPath = data.find('/') == std::string::npos ? std::string(QIV_SAMPLES_DIR) + "/" + data : data;
        std::vector<std::string> words = {"qivprint", "-assetsdir", QIV_SAMPLES_DIR, "-visualdir", m_out,
                                          "-title",   form,         "-n",            "PDF", "-l", "e",
                                          "-f",       dataPath};
        if (utf8) words.insert(words.end(), {"-indatacode", "utf8"});
        words.insert(words.end(), extra.begin(), extra.end());
        if (std::find(extra.begin(), extra.end(), "-grpdelimit") == extra.end()) words.push_back(form);
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        // The scripts find their forms from wherever the run starts.
        const std::string here = std::filesystem::current_path().string();
        EXPECT_EQ(chdir(qivtest::PrivateRoot().c_str()), 0);
        const int rc = qivmain5020(static_cast<int>(words.size()), argv.data(), mode, record);
        EXPECT_EQ(chdir(here.c_str()), 0);
        return rc;
    }

    std::string Pdf(const std::string& form) const { return m_out + "/" + form + ".pdf"; }

    // The text of each page.
    std::vector<std::string> Pages(const std::string& form) const {
        std::vector<std::string> pages = Split(Shell("pdftotext -enc UTF-8 -layout '" + Pdf(form) + "' -"), '\f');
        while (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
        return pages;
    }

    // The first page at 30 pixels per inch against its golden picture.
    void ExpectFirstPage(const std::string& form) {
        const std::string stem = m_out + "/" + form + "_first";
        Shell("pdftoppm -r 30 -png -f 1 -l 1 -singlefile '" + Pdf(form) + "' '" + stem + "'");
        const QImage first(QString::fromStdString(stem + ".png"));
        ASSERT_FALSE(first.isNull()) << form;
        qivtest::ExpectGolden((form + "_page1").c_str(), first.convertToFormat(QImage::Format_RGB32));
    }

    // The pictures of a PDF file as "width x height", one per use.
    static std::vector<std::string> Images(const std::string& pdf) {
        std::vector<std::string> out;
        std::istringstream lines(Shell("pdfimages -list '" + pdf + "'"));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream in(line);
            std::vector<std::string> f;
            for (std::string w; in >> w;) f.push_back(w);
            if (f.size() >= 5 && f[2] == "image") out.push_back(f[3] + "x" + f[4]);
        }
        return out;
    }

    std::string m_out;
};

// The list: 25 records of the Shift-JIS data, twenty lines on the first
// page and five on the second, each line with its code, name, quantity and
// amount in the data's order; the mark column shows only where it is set.
TEST_F(SamplePrint, ListPrintsEveryRecordOnItsPage) {
    ASSERT_EQ(Print(samples::kListForm, "list_sjis.csv", false), 0);
    const std::vector<std::string> pages = Pages(samples::kListForm);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> records =
        Split(plat::sjis::ToUtf8Lossy(ReadAll(std::string(QIV_SAMPLES_DIR) + "/list_sjis.csv")), '\n');
    ASSERT_EQ(records.size(), 25u);
    size_t at[2] = {0, 0};
    for (size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string> f = Split(records[i], ',');
        ASSERT_GE(f.size(), 4u);
        const size_t page = i < 20 ? 0 : 1;
        const std::string& text = pages[page];
        const size_t code = text.find(f[0], at[page]);
        ASSERT_NE(code, std::string::npos) << f[0] << " on page " << page + 1;
        const std::string line = text.substr(code, text.find('\n', code) - code);
        for (const std::string& v : {f[1], f[2], Grouped(f[3])}) EXPECT_NE(line.find(v), std::string::npos) << line;
        EXPECT_EQ(line.find('*') != std::string::npos, f.size() > 4 && f[4] == "*") << line;
        at[page] = code + 1;
    }
    EXPECT_NE(pages[0].find("商品一覧表"), std::string::npos);
    // "page x of y" and the return's minus signs.
    for (size_t p = 0; p < pages.size(); ++p) {
        const size_t slash = pages[p].find("／");
        ASSERT_NE(slash, std::string::npos);
        const size_t start = pages[p].rfind('\n', slash) + 1, end = pages[p].find('\n', slash);
        std::istringstream line(pages[p].substr(start, end - start));
        std::vector<std::string> words;
        for (std::string w; line >> w;) words.push_back(w);
        EXPECT_EQ(words, (std::vector<std::string>{"商品一覧表", std::to_string(p + 1), "／", "2"}));
    }
    EXPECT_NE(pages[0].find("-607"), std::string::npos);
    ExpectFirstPage(samples::kListForm);
}

// A run longer than a thousand pages: the page number and the page count
// print whole on its first and last pages.
TEST_F(SamplePrint, ListNumbersAThousandPagesAndMore) {
    constexpr int kPages = 1234, kLines = 20;
    const std::string data = qivtest::PrivateRoot() + "/long.csv";
    {
        std::ofstream out(data, std::ios::binary);
        for (int i = 0; i < kPages * kLines; ++i) out << "A" << i << ",X,1,100,\n";
    }
    ASSERT_EQ(Print(samples::kListForm, data, false), 0);
    for (int page : {1, kPages}) {
        const std::string text = Shell("pdftotext -enc UTF-8 -layout -f " + std::to_string(page) + " -l " +
                                       std::to_string(page) + " '" + Pdf(samples::kListForm) + "' -");
        std::istringstream line(text.substr(0, text.find('\n')));
        std::vector<std::string> words;
        for (std::string w; line >> w;) words.push_back(w);
        EXPECT_EQ(words, (std::vector<std::string>{"商品一覧表", std::to_string(page), "／",
                                                   std::to_string(kPages)}));
    }
}

// A preview of one page of the list, as the print control asks for each:
// the page goes into the metafile the call record names, and no PDF. The
// second page, of five lines, records fewer drawing commands than the
// first, of twenty.
TEST_F(SamplePrint, PreviewWritesThePageIntoTheMetafile) {
    const std::string emf = qivtest::PrivateRoot() + "/PRM0000abcd.emf";
    std::vector<unsigned> records;
    for (const char* page : {"1", "2"}) {
        QivCallRecord record{};
        record.metaOut = 1;
        record.editPat = 1;
        record.metafile = emf.c_str();
        std::filesystem::remove_all(qivtest::PrivateRoot() + "/pdf");
        std::filesystem::remove(emf);
        ASSERT_EQ(Print(samples::kListForm, "list_sjis.csv", false, 13, &record, {"-r", page, "-e", page}), 0);
        EXPECT_FALSE(std::filesystem::exists(Pdf(samples::kListForm)));
        HENHMETAFILE mf = GetEnhMetaFile(emf.c_str());
        ASSERT_NE(mf, nullptr) << page;
        ENHMETAHEADER head{};
        ASSERT_EQ(GetEnhMetaFileHeader(mf, sizeof head, &head), sizeof head);
        records.push_back(head.nRecords);
        DeleteEnhMetaFile(mf);
    }
    EXPECT_GT(records[0], records[1] + 50);
}

// A multi-form file: each record names its form, and one PDF holds the
// list pages and the slip in the order of the data. Each list section
// counts its own pages ahead ("page 1 of 1").
TEST_F(SamplePrint, MultiFormFilePrintsEachFormInTurn) {
    const std::string data = qivtest::PrivateRoot() + "/multi.csv";
    std::ofstream(data, std::ios::binary) << samples::Sjis(
        "LIST,A10001,りんご,3,360,\nLIST,A10002,みかん,4,480,*\n"
        "OVERLAY,株式会社山田商店,4901234567894,SLIP-0001,1234567890\nLIST,A10003,もも,5,600,\n");
    ASSERT_EQ(Print("MULTI", data, false, 15, nullptr, {"-grpdelimit", ","}), 0);
    const std::vector<std::string> pages = Pages("MULTI");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("A10002"), std::string::npos);
    EXPECT_NE(pages[1].find("株式会社山田商店"), std::string::npos);
    EXPECT_NE(pages[1].find("納品書"), std::string::npos);  // the slip's overlay
    EXPECT_NE(pages[2].find("A10003"), std::string::npos);
    EXPECT_EQ(pages[2].find("A10001"), std::string::npos);
    for (size_t p : {0u, 2u}) EXPECT_NE(pages[p].find("1 ／"), std::string::npos) << pages[p];
}

// A printed amount ("-3,000") as a number; false for anything else.
bool Amount(const std::string& word, long* value) {
    std::string digits;
    for (char c : word)
        if (c != ',') digits += c;
    if (digits.empty() || digits.find_first_not_of("-0123456789") != std::string::npos) return false;
    *value = std::stol(digits);
    return true;
}

// The summary runs over three pages. Every page has its head (title and
// page number) and its foot with the total of the details on it; each
// department, branch and the whole report end with their exact totals on
// the page of their last detail, in the order of the data; a return prints
// with its minus sign.
TEST_F(SamplePrint, SummaryOverSeveralPages) {
    ASSERT_EQ(Print(samples::kSummaryForm, "summary_utf8.csv", true), 0);
    // The feet the data asks for, in its order.
    std::vector<std::string> want;
    long dept = 0, branch = 0, grand = 0;
    std::string lastDept, lastBranch;
    const std::vector<std::string> rows =
        Split(ReadAll(std::string(QIV_SAMPLES_DIR) + "/summary_utf8.csv"), '\n');
    ASSERT_GE(rows.size(), 80u);
    for (const std::string& row : rows) {
        const std::vector<std::string> f = Split(row, ',');
        ASSERT_EQ(f.size(), 4u) << row;
        if (!lastDept.empty() && (f[1] != lastDept || f[0] != lastBranch))
            want.push_back("部門計 " + std::to_string(dept)), dept = 0;
        if (!lastBranch.empty() && f[0] != lastBranch)
            want.push_back("支店計 " + std::to_string(branch)), branch = 0;
        const long amount = std::stol(f[3]);
        dept += amount, branch += amount, grand += amount;
        lastDept = f[1], lastBranch = f[0];
    }
    want.push_back("部門計 " + std::to_string(dept));
    want.push_back("支店計 " + std::to_string(branch));
    want.push_back("総合計 " + std::to_string(grand));

    const std::vector<std::string> pages = Pages(samples::kSummaryForm);
    ASSERT_EQ(pages.size(), 3u);
    std::vector<std::string> feet;
    size_t details = 0;
    bool negative = false;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<std::string> lines = Split(pages[p], '\n');
        long onPage = 0, pageFoot = 0;
        bool head = false, foot = false, detailHere = false;
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            if (words.empty()) continue;
            long value = 0;
            const bool number = Amount(words.back(), &value);
            if (words[0] == "支店別売上集計表") {
                head = words.size() == 2 && words[1] == std::to_string(p + 1);
            } else if (words[0] == "頁計" && number) {
                foot = true, pageFoot = value;
            } else if ((words[0] == "部門計" || words[0] == "支店計" || words[0] == "総合計") && number) {
                // A foot stands on the page of its group's last detail.
                EXPECT_TRUE(detailHere) << line;
                feet.push_back(words[0] + " " + std::to_string(value));
            } else if (words.size() == 3 && number) {
                onPage += value, ++details, detailHere = true;
                negative |= value < 0 && words.back()[0] == '-';
            }
        }
        EXPECT_TRUE(head);
        EXPECT_TRUE(foot);
        EXPECT_EQ(pageFoot, onPage);
    }
    EXPECT_EQ(details, rows.size());
    EXPECT_TRUE(negative);
    EXPECT_EQ(feet, want);
    ExpectFirstPage(samples::kSummaryForm);
}

// The slip: one page per record on its overlay; the JAN and QR codes of the
// first slip decode back to the data.
TEST_F(SamplePrint, SlipsCarryTheirDataAndBarCodes) {
    ASSERT_EQ(Print(samples::kOverlayForm, "slips_utf8.csv", true), 0);
    const std::vector<std::string> pages = Pages(samples::kOverlayForm);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("株式会社山田商店"), std::string::npos);
    EXPECT_NE(pages[0].find("1234567890"), std::string::npos);
    EXPECT_NE(pages[1].find("有限会社佐藤製作所"), std::string::npos);
    EXPECT_NE(pages[1].find("2345678901"), std::string::npos);
    for (const char* caption : {"納品書", "お客様名", "伝票番号"}) EXPECT_NE(pages[0].find(caption), std::string::npos);

    // The bar codes are shapes, not pictures: they decode at a screen's
    // resolution (drawn without smoothing, as a screen shows shapes on its
    // pixels) and at a printer's, and the only picture in the file is the
    // overlay's logo. The slip's number is in the OCR-B face.
    for (const char* dpi : {"72", "300"}) {
        const std::string stem = m_out + "/slip_bars" + dpi;
        Shell("pdftoppm -r " + std::string(dpi) + " -aaVector no -png -f 1 -l 1 -singlefile '" +
              Pdf(samples::kOverlayForm) + "' '" + stem + "'");
        QImage image(QString::fromStdString(stem + ".png"));
        ASSERT_FALSE(image.isNull());
        image = image.convertToFormat(QImage::Format_RGB32);
        struct Case {
            ZXing::BarcodeFormat format;
            std::wstring text;
        };
        for (const Case& c : {Case{ZXing::BarcodeFormat::EAN13, L"4901234567894"},
                              Case{ZXing::BarcodeFormat::QRCode, L"SLIP-0001 山田商店"}}) {
            ZXing::DecodeHints hints;
            hints.setFormats(c.format);
            const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                        ZXing::ImageFormat::BGRX, static_cast<int>(image.bytesPerLine()));
            const ZXing::Result result = ZXing::ReadBarcode(view, hints);
            ASSERT_TRUE(result.isValid()) << static_cast<int>(c.format) << " at " << dpi << " dpi";
            EXPECT_EQ(result.text(), c.text);
        }
    }
    EXPECT_EQ(Images(Pdf(samples::kOverlayForm)), (std::vector<std::string>{"16x16", "16x16"}));
    EXPECT_NE(Shell("pdffonts '" + Pdf(samples::kOverlayForm) + "'").find("OCRB"), std::string::npos);
    ExpectFirstPage(samples::kOverlayForm);
}

// A thousand slips: the logo that the overlay draws on every page is
// stored once in the file, by a run on one core and by a run on several
// (whose parts each have it: the join keeps one).
TEST_F(SamplePrint, ARepeatedPictureIsStoredOnce) {
    const std::string data = qivtest::PrivateRoot() + "/slips1000.csv";
    {
        std::ofstream out(data, std::ios::binary);
        for (int i = 1; i <= 1000; ++i)
            out << "株式会社山田商店,4901234567894,SLIP-" << i << ",12345" << 10000 + i << "\n";
    }
    for (const char* workers : {"1", "3"}) {
        setenv("QIV_PRINT_WORKERS", workers, 1);
        ASSERT_EQ(Print(samples::kOverlayForm, data, true), 0);
        unsetenv("QIV_PRINT_WORKERS");
        const std::string list = Shell("pdfimages -list '" + Pdf(samples::kOverlayForm) + "'");
        std::set<std::string> objects;
        size_t images = 0;
        std::istringstream lines(list);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream in(line);
            std::vector<std::string> f;
            for (std::string w; in >> w;) f.push_back(w);
            if (f.size() < 12 || f[2] != "image") continue;
            ++images;
            objects.insert(f[10]);
        }
        EXPECT_EQ(images, 1000u) << workers;
        EXPECT_EQ(objects.size(), 1u) << workers;
    }
}

}  // namespace
