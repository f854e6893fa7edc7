// The test print: sample pages of the fixture forms through the journal
// stream, its command line, and the search for the form file.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "enginetest.h"
#include "journalstream.h"
#include "kemedcpy.h"
#include "mediafixture.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "qivengine.h"
#include "qivscpt.h"
#include "recordtest.h"
#include "scripttest.h"

namespace {

std::string Today() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return text;
}

// The test program's messages are boxes: the seam records them.
struct Box {
    int number;
    std::string text;
};

class TestPrint : public ::testing::Test {
protected:
    void SetUp() override {
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
    }
    void TearDown() override {
        iSheelf = 0;
        plat::msgseam::Clear();
    }
    std::vector<Box> Boxes() const {
        std::vector<Box> out;
        for (const auto& b : plat::msgseam::Recorded()) out.push_back({static_cast<int>(b.number) - 1000, b.text});
        return out;
    }
    // Runs the test print with these words after the program name (the
    // test's folder as the assets folder when `assets` is set).
    int Run(std::vector<std::string> words, bool assets = true) {
        if (assets) words.insert(words.begin(), {"-assetsdir", enginetest::SysPath("")});
        words.insert(words.begin(), "qivtest");
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        return qivtpmain(static_cast<int>(words.size()), argv.data());
    }
    // A fixture form written as a file of the size its header records.
    std::string FormFile(const std::string& name, const std::string& file) {
        const auto& h = m_forms.forms[name].header;
        return enginetest::WriteFile(file, std::string(h.lFileSize, 'p'));
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& c : m_journal.calls) {
            std::string s = c.name;
            for (const auto& a : c.args) s += " " + a;
            out.push_back(s);
        }
        return out;
    }
    // The base name of the run's form copy.
    static std::string CopyName() {
        std::string name = pPreTmpMedFileName;
        name = name.substr(name.find_last_of("\\/") + 1);
        return name.substr(0, name.find('.'));
    }
    int FirstNumber() const {
        auto m = Boxes();
        return m.empty() ? 0 : m[0].number;
    }
    enginetest::FixtureProvider m_forms;
    journalstream::Journal m_journal;
};

TEST_F(TestPrint, CardPageShowsTheSampleOfEveryKind) {
    m_forms.forms["CARD"].items[2].cAttr |= FR_ATTR_DATE;  // PRICE carries the date
    ASSERT_EQ(Run({"-m", FormFile("CARD", "CARD.pmd")}), 0);
    const auto writes = m_journal.Of("ps_write");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].args.at(0), "MK0001");  // the side record of the control item
    EXPECT_EQ(writes[1].args.at(0), "SCREEN");
    const std::string page = writes[1].page;
    EXPECT_EQ(page.substr(0, 12), recordtest::Mixed(std::string(10, 'X'), 12));
    EXPECT_EQ(page.substr(12, 6), "999999");
    EXPECT_EQ(page.substr(18, 9), Today() + " ");
    EXPECT_EQ(page.substr(27, 8), "\x82\x6D\x82\x6D\x82\x6D\x82\x6D");
    EXPECT_EQ(page.substr(35, 4), "9999");
    EXPECT_EQ(page.substr(39, 7), "9999999");
    EXPECT_EQ(page.substr(46, 10), "Bqivtest.b");
    const auto calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    // The stream opens on the printer information file, which names the
    // form's folder and then the work folder of the form copy it prints.
    EXPECT_EQ(calls[0].rfind("ps_open ", 0), 0u);
    std::string folder = enginetest::SysPath("x");
    folder.resize(folder.size() - 2);
    const std::string named = "MEDDIR \"" + folder + "\"\r\nOVLPDIR \"" + folder + "\"\r\nMEDSUF pmd\r\n";
    EXPECT_EQ(m_journal.openedContent.substr(0, named.size()), named);
    EXPECT_NE(m_journal.openedContent.find("\r\nMEDSUF  pmd\r\nOVLPSUF  ovd\r\n"), std::string::npos);
    EXPECT_EQ(calls[1], "ps_set_formatsize " + CopyName() + " 64");
    EXPECT_EQ(calls[2], "ps_set_overlay 1          0");
    EXPECT_EQ(calls.back(), "ps_close");
    EXPECT_EQ(GetFileAttributesA(pPreTmpMedFileName), INVALID_FILE_ATTRIBUTES);  // the copy is gone
}

// Body lines and labels are all filled; a summary table writes every
// partition, with an eject after a report head of its own page.
TEST_F(TestPrint, ColumnLabelAndSummaryForms) {
    ASSERT_EQ(Run({"-m", FormFile("COLUMN", "COLUMN.pmd")}), 0);
    auto pages = m_journal.Of("ps_write");
    ASSERT_EQ(pages.size(), 1u);
    for (int line = 0; line < 10; ++line) {
        EXPECT_EQ(pages[0].page.substr(static_cast<size_t>(36 + line * 19), 5), "99999") << line;
        EXPECT_EQ(pages[0].page.substr(static_cast<size_t>(25 + line * 19), 8),
                  recordtest::Mixed("XXXXXX", 8))
            << line;
    }

    m_journal.calls.clear();
    iSheelf = 1;
    ASSERT_EQ(Run({"-m", FormFile("LABEL", "LABEL.pmd")}), 0);
    pages = m_journal.Of("ps_write");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].args.at(0), "ZIP");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(pages[1].page.substr(static_cast<size_t>(k * 17 + 10), 7), "9999999") << k;
    iSheelf = 0;

    m_journal.calls.clear();
    ASSERT_EQ(Run({"-m", FormFile("SUMMARY", "SUMMARY.pmd")}), 0);
    std::vector<std::string> sent;
    for (const auto& c : Calls())
        if (c.rfind("ps_write_partition", 0) == 0 || c.rfind("ps_control_printer", 0) == 0) sent.push_back(c);
    EXPECT_EQ(sent, (std::vector<std::string>{"ps_write_partition RH0001 0 0", "ps_control_printer 0 0",
                                              "ps_write_partition PH0001 0 0", "ps_write_partition DE0001 0 0"}));
}

TEST_F(TestPrint, CommandLineFaults) {
    const std::string card = FormFile("CARD", "CARD.pmd");
    const struct {
        std::vector<std::string> words;
        int result, message;
    } cases[] = {
        {{"-alpha", "dir", "-m", card}, -2, 1},
        {{"-x", "v", "-m", card}, -2, 1},
        {{"-m", card, "-m", card}, -2, 1},
        {{"-assetsdir", "\"\"", "-m", card}, -1, 170},
        {{"-n", std::string(221, 'P'), "-m", card}, -1, 291},
        {{"-n", "\"\"", "-m", card}, -1, 168},
        {{"-m", enginetest::SysPath("NONE.pmd")}, -1, 126},
    };
    EXPECT_EQ(Run({}, false), -2);  // no argument at all
    EXPECT_EQ(FirstNumber(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "(none)" : c.words[0]);
        plat::msgseam::Clear();
        EXPECT_EQ(Run(c.words), c.result);
        EXPECT_EQ(FirstNumber(), c.message);
        if (c.result == -2) {
            auto m = Boxes();
            ASSERT_EQ(m.size(), 2u);
            EXPECT_EQ(m[1].number, 103);  // the usage text follows
        }
        EXPECT_TRUE(m_journal.Of("ps_write").empty());
    }
}

// A form name finds its script in the assets folder and its form file
// through MEDDIR and MEDSUF, and the page goes out through the attribute
// file made for it.
TEST_F(TestPrint, FormFileFromTheScript) {
    namespace fs = std::filesystem;
    fs::create_directories(enginetest::NativePath("one"));
    fs::create_directories(enginetest::NativePath("two"));
    FormFile("CARD", "two/CARD");
    const std::string dirs = enginetest::SysPath("one") + ";" + enginetest::SysPath("two");
    const struct {
        std::string env;
        int result, message;
        std::string named;
    } cases[] = {
        {"MEDDIR \"" + dirs + "\"\nMEDSUF NONE\n", 0, 0, ""},
        // The message shows the path tried with "/" between its parts.
        {"MEDDIR \"" + dirs + "\"\nMEDSUF PMD\n", -1, 40, enginetest::NativePath("two") + "/CARD.PMD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        plat::msgseam::Clear();
        m_journal.calls.clear();
        enginetest::WriteFile("CARD.qiv", "[ENVIRONMENT]\n" + c.env);
        EXPECT_EQ(Run({"CARD"}), c.result);
        auto m = Boxes();
        EXPECT_EQ(FirstNumber(), c.message);
        if (c.message) {
            ASSERT_FALSE(m.empty());
            EXPECT_NE(m[0].text.find(c.named), std::string::npos) << m[0].text;
            EXPECT_TRUE(m_journal.Of("ps_open").empty());
            continue;
        }
        const auto opened = m_journal.Of("ps_open");
        ASSERT_EQ(opened.size(), 1u);
        // Opened on the stream attribute file, which is removed after the page.
        EXPECT_EQ(m_journal.openedContent.rfind("TITLE \"CARD\"", 0), 0u) << m_journal.openedContent;
        EXPECT_EQ(GetFileAttributesA(opened[0].args.at(0).c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(m_journal.Of("ps_write").size(), 2u);
        EXPECT_EQ(m_journal.Of("ps_set_formatsize").at(0).args.at(0), CopyName());
    }
}

}  // namespace
