// Runs of the card and column forms through the journal stream: the pages
// and side records the writer sends, compared with pages composed by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journalstream.h"
#include "qivbill.h"
#include "recordtest.h"

using recordtest::Def;
using recordtest::Mixed;

namespace {

std::vector<std::pair<int, int>> g_divisions;  // (reason, pages written before it)
journalstream::Journal* g_journal = nullptr;

int RecordDivision(ENVTBL*, int reason) {
    g_divisions.emplace_back(reason, static_cast<int>(g_journal->Of("ps_write").size()));
    return 0;
}

class Writer : public recordtest::FormRun {
protected:
    void SetUp() override {
        FormRun::SetUp();
        g_journal = &m_journal;
        g_divisions.clear();
        pKePs = m_journal.Handle();
        m_journal.pageLength = 0;
        iPageRet = -1;
        iEndPage = -1;
        iNotPrBar = 0;
        cWarn = 0;
    }
    void TearDown() override {
        pKeDivideOutput = nullptr;
        pKePs = nullptr;
        QivFree();
        FormRun::TearDown();
    }
    // Runs the writer over `data` and keeps the pages it wrote.
    int Run(const std::string& data) {
        m_journal.pageLength = m_env.iPageLength;
        Input(data);
        return QivBill(&m_env);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : m_journal.Of("ps_write")) out.push_back(c.args.at(0));
        return out;
    }
    std::vector<std::string> Pages(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : m_journal.Of("ps_write"))
            if (c.args.at(0) == name) out.push_back(c.page);
        return out;
    }
    journalstream::Journal m_journal;
};

const std::vector<Def> kCardDefs = {{"NAME"}, {"CODE"}, {"PRICE"}, {"KANA"}, {"ZIP"}, {"MARK"}, {"PG", OPE_SPAGE}};

// The card form's page as composed by hand from its layout.
std::string CardPage(const std::string& name, const std::string& code, const std::string& price,
                     const std::string& kana, const std::string& page, const std::string& zip,
                     const std::string& mark) {
    std::string p = Mixed(name, 12) + code + price + kana + page + zip;
    p += mark.empty() ? std::string(10, '\0') : Mixed(mark, 10);
    return p + std::string(8, '\0');
}

TEST_F(Writer, CardFormWritesOnePagePerRecordWithItsSideRecords) {
    ASSERT_TRUE(Load("CARD", kCardDefs));
    const std::string a = "\x82\xa0", blank = "\x81\x40";
    ASSERT_EQ(Run("\"Smith, J\",12,\"-1,234.5\"," + a + ",1000001,img\n"
                  "Lee,7,0.5,,2000002,\n"),
              0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"MK0001", "SCREEN", "SCREEN"}));
    auto pages = Pages("SCREEN");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], CardPage("Smith, J", "00001B", "00012345P", a + blank + blank + blank, "0001",
                                 "1000001", "img"));
    EXPECT_EQ(pages[1], CardPage("Lee", "00000G", "00000005@", blank + blank + blank + blank, "0002",
                                 "2000002", ""));
    EXPECT_EQ(m_keEnv.kecPagesOut, 2);
}

TEST_F(Writer, NoDataGivesItsMessageAndNoWrite) {
    ASSERT_TRUE(Load("CARD", kCardDefs));
    EXPECT_EQ(Run("\n\n"), -1);
    EXPECT_EQ(FirstNumber(), 52);
    EXPECT_TRUE(m_journal.Of("ps_write").empty());
}

const std::vector<Def> kColumnDefs = {{"PG", OPE_SPAGE}, {"TITLE"}, {"DEPT"}, {"DNAME"}, {"DQTY"}};

std::string Records(int count, const std::string& dept = "A", int from = 1) {
    std::string data;
    for (int i = from; i < from + count; ++i) data += "T," + dept + ",n" + std::to_string(i) + "," + std::to_string(i) + "\n";
    return data;
}

// The first prefix byte of a body item's slot on line `line`.
char Prefix(const std::string& page, int offset, int line) { return page.at(static_cast<size_t>(offset - 3 + line * 19)); }

TEST_F(Writer, ColumnFormFillsBodyLinesAndMarksTheUnfilledOnes) {
    ASSERT_TRUE(Load("COLUMN", kColumnDefs));
    ASSERT_EQ(Run(Records(25)), 0);
    auto pages = Pages("ALLF");
    ASSERT_EQ(pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pages[p].substr(215, 4), "000" + std::to_string(p + 1));
        for (int line = 0; line < 10; ++line) {
            const bool filled = p < 2 || line < 5;
            EXPECT_EQ(Prefix(pages[p], 25, line) == 'X', !filled) << line;
            EXPECT_EQ(Prefix(pages[p], 36, line) == 'X', !filled) << line;
            if (filled) {
                const int n = p * 10 + line + 1;
                std::string qty = std::string(5 - std::to_string(n).size(), '0') + std::to_string(n);
                qty.back() = static_cast<char>(0x40 | (qty.back() & 0x0F));
                EXPECT_EQ(pages[p].substr(static_cast<size_t>(36 + line * 19), 5), qty);
                EXPECT_EQ(pages[p].substr(static_cast<size_t>(25 + line * 19), 8), Mixed("n" + std::to_string(n), 8));
            }
        }
    }
    EXPECT_EQ(m_keEnv.kecPagesOut, 3);
}

TEST_F(Writer, BreakKeyChangeEndsThePage) {
    std::vector<Def> defs = kColumnDefs;
    defs[2].ope = OPE_BREAK;
    defs[2].level = 1;
    ASSERT_TRUE(Load("COLUMN", defs));
    ASSERT_EQ(Run(Records(4, "A") + Records(2, "B", 5)), 0);
    auto pages = Pages("ALLF");
    ASSERT_EQ(pages.size(), 2u);
    for (int line = 0; line < 10; ++line) EXPECT_EQ(Prefix(pages[0], 36, line) == 'X', line >= 4) << line;
    EXPECT_EQ(pages[0].substr(16, 6), Mixed("A", 6));
    // The record that changed the key opens the next page on line 0, and
    // that page shows its own number.
    EXPECT_EQ(pages[1].substr(16, 6), Mixed("B", 6));
    EXPECT_EQ(pages[1].substr(25, 8), Mixed("n5", 8));
    EXPECT_EQ(pages[1].substr(25 + 19, 8), Mixed("n6", 8));
    for (int line = 0; line < 10; ++line) EXPECT_EQ(Prefix(pages[1], 36, line) == 'X', line >= 2) << line;
    EXPECT_EQ(pages[0].substr(215, 4), "0001");
    EXPECT_EQ(pages[1].substr(215, 4), "0002");
}

TEST_F(Writer, BreakGroupLongerThanAPageContinuesWithAWarning) {
    std::vector<Def> defs = kColumnDefs;
    defs[2].ope = OPE_BREAK;
    defs[2].level = 1;
    ASSERT_TRUE(Load("COLUMN", defs));
    for (char warn : {'Y', 'N'}) {
        enginetest::EventCapture events;
        cWarn = warn;
        m_journal.calls.clear();
        ASSERT_EQ(Run(Records(12)), 0);
        EXPECT_EQ(Pages("ALLF").size(), 2u);
        auto m = scripttest::Messages(events);
        EXPECT_EQ(m.empty() ? 0 : m[0].number, warn == 'Y' ? 47 : 0);
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        cBunkaif = 0;
    }
}

TEST_F(Writer, PageRangeWritesExactlyItsPages) {
    const struct {
        int skip, count, result;
        std::vector<std::string> numbers;
    } cases[] = {
        {2, 2, KE_BILL_RANGE_END, {"0003", "0004"}},
        {0, 1, KE_BILL_RANGE_END, {"0001"}},
        {4, -1, 0, {"0005", "0006"}},
        {6, -1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip);
        ASSERT_TRUE(Load("CARD", kCardDefs));
        m_journal.calls.clear();
        iPageRet = c.skip;
        iEndPage = c.count;
        EXPECT_EQ(Run("a,1,1,,1,\na,2,1,,1,\na,3,1,,1,\na,4,1,,1,\na,5,1,,1,\na,6,1,,1,\n"), c.result);
        std::vector<std::string> numbers;
        for (const auto& p : Pages("SCREEN")) numbers.push_back(p.substr(35, 4));
        EXPECT_EQ(numbers, c.numbers);
        if (c.result == KE_BILL_RANGE_END) {
            // No record past the range is read.
            EXPECT_EQ(caInBuf[2], static_cast<char>('0' + c.skip + c.count));
        }
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
        MedInfoFree();
    }
}

// The counting pass and the page-count-only run compose every page and
// write none; the counting pass hands the count back for the printing pass.
TEST_F(Writer, CountingPassesWriteNothing) {
    const struct {
        int mode, result, totalPages;
    } cases[] = {{1, KE_BILL_RECOUNT, 3}, {2, 3, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(Load("COLUMN", kColumnDefs));
        m_journal.calls.clear();
        iTpage = c.mode;
        iTpgeNo = 0;
        EXPECT_EQ(Run(Records(21)), c.result);
        EXPECT_EQ(iTpgeNo, c.totalPages);
        EXPECT_EQ(Pages("ALLF").size(), c.mode == 0 ? 3u : 0u);
        EXPECT_EQ(pKeInFile == nullptr, c.mode == 1);  // the counting pass closes the input
        if (pKeInFile) Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
        MedInfoFree();
    }
    iTpage = 0;
}

TEST_F(Writer, PageCountDivisionRunsBeforePagesThreeAndFive) {
    ASSERT_TRUE(Load("CARD", kCardDefs));
    m_env.iPagesPerDiv = 2;
    pKeDivideOutput = RecordDivision;
    ASSERT_EQ(Run("a,1,1,,1,\na,2,1,,1,\na,3,1,,1,\na,4,1,,1,\na,5,1,,1,\n"), 0);
    EXPECT_EQ(Pages("SCREEN").size(), 5u);
    EXPECT_EQ(g_divisions, (std::vector<std::pair<int, int>>{{KE_DIV_PAGES, 2}, {KE_DIV_PAGES, 4}}));
}

// A new division key reaches the division step as its title shows it: a
// zoned number as text with its sign.
TEST_F(Writer, DivisionKeyIsCopiedForTheTitle) {
    std::vector<Def> defs = kCardDefs;
    defs[1].ope = OPE_BREAK;
    defs[1].level = 1;
    ASSERT_TRUE(Load("CARD", defs));
    Item("CODE")->cDivKey = 1;
    static std::string* key = nullptr;
    std::string seen;
    key = &seen;
    pKeDivideOutput = [](ENVTBL* env, int reason) {
        *key += std::to_string(reason) + ":" + (env->pDivKeyCopy ? env->pDivKeyCopy : "") + ";";
        return RecordDivision(env, reason);
    };
    ASSERT_EQ(Run("a,1,1,,1,\na,1,1,,1,\na,-2,1,,1,\n"), 0);
    EXPECT_EQ(seen, "65536:-000002;");
    EXPECT_EQ(g_divisions, (std::vector<std::pair<int, int>>{{KE_DIV_KEY, 2}}));
    EXPECT_EQ(m_env.cDivPending, 0);
}

// A counting pass copies input that cannot be read twice (here a server's)
// for the printing pass.
TEST_F(Writer, CountingPassKeepsACopyOfServerInput) {
    ASSERT_TRUE(Load("CARD", kCardDefs));
    const std::string path = enginetest::WriteFile("copy.tmp", "");
    fpTmp = Qiv1Win32_fopen(path.c_str(), "w");
    ASSERT_NE(fpTmp, nullptr);
    iTpage = 1;
    iSvrFlag = 1;
    EXPECT_EQ(Run("a,1,1,,1,\n\nb,2,1,,1,"), KE_BILL_RECOUNT);
    iTpage = 0;
    iSvrFlag = 0;
    Qiv1Win32_fclose(fpTmp);
    fpTmp = nullptr;
    // Both records, the last closed with a line feed; the empty line dropped.
    EXPECT_EQ(enginetest::ReadFile("copy.tmp"), "a,1,1,,1,\r\nb,2,1,,1,\r\n");
}

TEST_F(Writer, StreamFailureIsReportedWithItsCode) {
    ASSERT_TRUE(Load("CARD", kCardDefs));
    m_journal.failCall = "ps_write";
    m_journal.failAt = 1;
    m_journal.failCode = ('P' << 8) | 'W';
    EXPECT_EQ(Run("a,1,1,,1,\na,2,1,,1,\n"), -1);
    auto m = scripttest::Messages(m_events);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0].number, 50);
    EXPECT_EQ(m[0].values, (std::vector<std::string>{"P", "W"}));
}

// Labels: a row takes as many records as the label group repeats; a row
// cut short by the end of the data leaves its other labels zeroed. A form
// with partition groups and a postal item sends the postal record first.
TEST_F(Writer, LabelRowsAndThePostalRecord) {
    iSheelf = 1;
    ASSERT_TRUE(Load("LABEL", {{"LNAME"}, {"LZIP"}}));
    ASSERT_EQ(iRepeat, 3);
    ASSERT_EQ(Run("a,1000001\nb,1000002\nc,1000003\nd,1000004\n"), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ZIP", "LABEL", "ZIP", "LABEL"}));
    auto pages = Pages("LABEL");
    ASSERT_EQ(pages.size(), 2u);
    const auto label = [](const std::string& page, int k) { return page.substr(static_cast<size_t>(k * 17), 17); };
    EXPECT_EQ(label(pages[0], 0), "a         1000001");
    EXPECT_EQ(label(pages[0], 2), "c         1000003");
    EXPECT_EQ(label(pages[1], 0), "d         1000004");
    EXPECT_EQ(label(pages[1], 1), std::string(17, '\0'));
    EXPECT_EQ(label(pages[1], 2), std::string(17, '\0'));
    iSheelf = 0;
}

TEST(BlockStore, BlocksAndTheirLimit) {
    QivFree();
    char* a = static_cast<char*>(QivAlloc(KE_ALLOC_BLOCK));
    char* b = static_cast<char*>(QivAlloc(KE_ALLOC_BLOCK));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(QivAlloc(KE_ALLOC_BLOCK + 1), nullptr);
    char* c = static_cast<char*>(QivAlloc(3));
    char* d = static_cast<char*>(QivAlloc(1));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(d) % 4, 0u);
    EXPECT_EQ(d - c, 4);
    for (int i = 3; i < KE_ALLOC_BLOCKS; ++i) ASSERT_NE(QivAlloc(KE_ALLOC_BLOCK), nullptr) << i;
    EXPECT_EQ(QivAlloc(KE_ALLOC_BLOCK), nullptr);  // a 101st block
    QivFree();
}

}  // namespace
