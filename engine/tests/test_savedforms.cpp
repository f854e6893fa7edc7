// Runs of the page writers over forms saved by the form model and read back
// through the real form reader: what the engine sends to the journal stream
// (calls, record and partition names, positions, page bytes) compared with
// what the forms' layouts give by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "journalstream.h"
#include "managemeditm.h"
#include "qivbill.h"
#include "qivpstream.h"
#include "qivshukei.h"
#include "qivtp.h"
#include "recordtest.h"
#include "savedforms.h"
#include "scripttest.h"
#include "testenv.h"

using recordtest::Def;

namespace {

// The saved forms, made once per test program in its private folder.
const std::string& FormPath(const std::string& name) {
    static std::map<std::string, std::string> paths;
    auto found = paths.find(name);
    if (found != paths.end()) return found->second;
    const std::map<std::string, std::unique_ptr<CManageMedItm> (*)()> builders = {
        {"CARD", savedforms::BuildCard},
        {"COLUMN", savedforms::BuildColumn},
        {"LABEL", savedforms::BuildLabel},
        {"SUMMARY", savedforms::BuildSummary}};
    std::unique_ptr<CManageMedItm> form = builders.at(name)();
    std::string path = savedforms::Save(*form, qivtest::PrivateRoot() + "/forms", name);
    EXPECT_FALSE(path.empty()) << name;
    return paths[name] = path;
}

class SavedForm : public recordtest::PathRun {
protected:
    void SetUp() override {
        PathRun::SetUp();
        pKePs = m_journal.Handle();
        iPageRet = -1;
        iEndPage = -1;
        iNotPrBar = 0;
        iConditionf = 0;
        cWarn = 0;
        std::memset(pExtTbl, 0, sizeof pExtTbl);
    }
    void TearDown() override {
        std::memset(pExtTbl, 0, sizeof pExtTbl);
        pKePs = nullptr;
        iSheelf = 0;
        QivFree();
        PathRun::TearDown();
    }
    bool Load(const std::string& form, const std::vector<Def>& defs) { return LoadPath(FormPath(form), defs); }
    // Runs the writer the form's format asks for over `data`.
    int Run(const std::string& data) {
        m_journal.calls.clear();
        m_journal.pageLength = m_env.iPageLength;
        Input(data);
        return m_env.cFormFormat == MED_FORMAT_SUMMARY ? QivShukei(&m_env) : QivBill(&m_env);
    }
    // Ends one run of a table so that the next can load its form.
    void EndRun() {
        if (pKeInFile) Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
        MedInfoFree();
        QivFree();
    }
    std::vector<std::string> Writes() const {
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
    EXTTBL* Para(BYTE kind, const char* part, const char* key = "", PROCTBL** proc = nullptr) {
        EXTTBL& e = m_paras.emplace_back();
        std::memset(&e, 0, sizeof e);
        e.cKind = kind;
        std::strncpy(e.caPartName, part, sizeof e.caPartName - 1);
        std::strncpy(e.caBreakItem, key, sizeof e.caBreakItem - 1);
        e.ppProc = proc;
        return &e;
    }
    // The summary table's paragraphs: page head, heads and feet of the
    // branch (level 1) and the department (level 2), the detail that adds
    // the amount to the three totals, and the page foot.
    void SummaryParagraphs() {
        for (const char* total : {"DEPTSUM", "BRSUM", "PAGESUM"}) {
            PROCTBL& p = m_statements.emplace_back();
            p = PROCTBL{};
            p.cKind = STMT_COMPUTE;
            std::strcpy(p.caName, total);
        }
        m_compute = {&m_statements[0], &m_statements[1], &m_statements[2], nullptr};
        const EXTTBL* paras[] = {Para(PARA_PAGE_HEAD, "PH"),      Para(PARA_CNTL_HEAD, "CH1", "BRANCH"),
                                 Para(PARA_CNTL_HEAD, "CH2", "DEPT"), Para(PARA_DETAIL, "DE", "", m_compute.data()),
                                 Para(PARA_CNTL_FOOT, "CF2", "DEPT"), Para(PARA_CNTL_FOOT, "CF1", "BRANCH"),
                                 Para(PARA_PAGE_FOOT, "PF")};
        for (size_t i = 0; i < std::size(paras); ++i) pExtTbl[i] = const_cast<EXTTBL*>(paras[i]);
        m_env.pPageHead = pExtTbl[0];
        m_env.pPageFoot = pExtTbl[6];
        m_env.cPaging = 'C';
    }
    journalstream::Journal m_journal;
    std::deque<EXTTBL> m_paras;
    std::deque<PROCTBL> m_statements;
    std::vector<PROCTBL*> m_compute;
};

const std::vector<Def> kSummaryDefs = {{"BRANCH", OPE_BREAK, 0, 1},       {"DEPT", OPE_BREAK, 0, 2},
                                       {"NAME"},
                                       {"AMT"},
                                       {"DEPTSUM", OPE_SUM, 0, 0, "AMT"}, {"BRSUM", OPE_SUM, 0, 0, "AMT"},
                                       {"PAGESUM", OPE_SUM, 0, 0, "AMT"}};

// Each saved form reads as what it is: its format, page record name,
// prefix, body and page geometry.
TEST_F(SavedForm, FormsReadAsWhatTheyAre) {
    const struct {
        const char* form;
        int label;
        BYTE format;
        const char* writeName;
        int prefix, bodyLines, bodyLineLength, pageLength;
        char post;
    } cases[] = {
        {"CARD", 0, MED_FORMAT_CARD, "PAGE", 0, 1, 0, 61, 1},
        {"COLUMN", 0, MED_FORMAT_COLUMN, "COLUMN", 5, 4, 23, 133, 0},
        {"LABEL", 1, MED_FORMAT_COLUMN, "TAC", 0, 1, 17, 51, 1},
        {"SUMMARY", 0, MED_FORMAT_SUMMARY, "", 0, 1, 0, 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        iSheelf = c.label;
        ASSERT_TRUE(Load(c.form, {})) << FirstNumber();
        EXPECT_EQ(m_env.cFormFormat, c.format);
        EXPECT_STREQ(caWriteName, c.writeName);
        EXPECT_EQ(m_env.cPrefixLen, c.prefix);
        EXPECT_EQ(m_env.iBodyLines, c.bodyLines);
        EXPECT_EQ(m_env.iBodyLineLen, c.bodyLineLength);
        EXPECT_EQ(m_env.iPageLength, c.pageLength);
        EXPECT_EQ(m_env.iLinePitch, savedforms::kPitch);
        EXPECT_EQ(cPost, c.post);
        EXPECT_EQ(iFreep, 1000);
        EXPECT_EQ(iRepeat, c.label ? 3 : 1);
        EndRun();
    }
}

// The column form's body ends before PG: the body items repeat over the
// lines, PG stands once after the last line.
TEST_F(SavedForm, BodyEndsAtTheItemAfterTheBodyRecord) {
    ASSERT_TRUE(Load("COLUMN", {})) << FirstNumber();
    const struct {
        const char* name;
        int offset;
        bool body;
    } items[] = {{"TITLE", 5, false}, {"LOGO", 20, false}, {"DNAME", 37, true}, {"DQTY", 50, true}, {"PG", 129, false}};
    for (const auto& i : items) {
        SCOPED_TRACE(i.name);
        MEDTBL* m = Item(i.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->sOffset, i.offset);
        EXPECT_EQ((m->cFlags & MED_FLAG_BODY) != 0, i.body);
    }
}

// The reader's item and partition details: a number edited as a date is
// unsigned and the date item, an embedded medium writes its media letter,
// a bar code with an add-on names the add-on's digits as its source, and
// the partitions carry their spacing (a fixed one its place).
TEST_F(SavedForm, ItemAndPartitionDetails) {
    ASSERT_TRUE(Load("CARD", {})) << FirstNumber();
    MEDTBL* day = Item("DAY");
    EXPECT_EQ(day->cDataKind, MED_KIND_NUMERIC | MED_KIND_UNSIGNED);
    EXPECT_EQ(day->cDateFlag, 1);
    EXPECT_EQ(Item("PRICE")->cDataKind, MED_KIND_NUMERIC);
    EXPECT_EQ(Item("PRICE")->cDateFlag, 0);
    EXPECT_EQ(Item("PRICE")->sPlaces, 2);
    MEDTBL* jan = Item("JAN");
    EXPECT_EQ(jan->cBarKind, 7);
    EXPECT_NE(jan->cRecFlags & MED_REC_BAROPTION, 0);
    ASSERT_NE(jan->pBarOption, nullptr);
    EXPECT_EQ(jan->pBarOption[4], 2);  // the add-on's length
    EXPECT_NE(Item("ADDON")->cRecFlags & MED_REC_BARSOURCE, 0);
    EXPECT_EQ(Item("NAME")->cRecFlags & MED_REC_BARSOURCE, 0);
    EndRun();

    ASSERT_TRUE(Load("COLUMN", {})) << FirstNumber();
    EXPECT_EQ(Item("LOGO")->cControl, 'B');
    EXPECT_EQ(Item("TITLE")->cControl, 0);
    EndRun();

    ASSERT_TRUE(Load("SUMMARY", {})) << FirstNumber();
    std::vector<std::string> groups;
    for (GRPTBL** g = pGrpTbl; *g; ++g)
        groups.push_back(std::string((*g)->caShort) + " " + std::to_string((*g)->cBefore) + " " +
                         std::to_string((*g)->cAfter) + " " + std::to_string((*g)->sStart) + " " +
                         std::to_string((*g)->sHeight));
    EXPECT_EQ(groups, (std::vector<std::string>{"PH 0 0 0 240", "CH1 1 0 0 120", "CH2 1 0 0 120", "DE 1 0 0 120",
                                                "CF2 1 0 0 120", "CF1 1 1 0 120", "PF 128 0 3480 120"}));
}

const std::vector<Def> kCardDefs = {{"NAME"}, {"CODE"}, {"PRICE"}, {"PG", OPE_SPAGE}, {"DAY"}, {"ZIP"}, {"JAN"},
                                    {"ADDON"}};

// The card's page, composed from its layout (no prefix; every text item is
// mixed and, in a form with partitions, carries no length word).
std::string CardPage(const std::string& name, const std::string& code, const std::string& price,
                     const std::string& page, const std::string& day, const std::string& zip,
                     const std::string& jan, const std::string& addon) {
    auto pad = [](std::string s, size_t n) { return s.append(n - s.size(), ' '); };
    return pad(name, 12) + code + price + page + day + zip + pad(jan, 13) + addon;
}

// One page per record, each after the postal record of the same page.
TEST_F(SavedForm, CardWritesOnePagePerRecord) {
    ASSERT_TRUE(Load("CARD", kCardDefs)) << FirstNumber();
    ASSERT_EQ(Run("\"Smith, J\",12,\"-1,234.5\",20261227,1000001,4901234567894,12\n"
                  "Lee,7,0.5,,2000002,,\n"),
              0);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"ZIP", "PAGE", "ZIP", "PAGE"}));
    const auto pages = Pages("PAGE");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], CardPage("Smith, J", "00001B", "00012345P", "0001", "20261227", "1000001", "4901234567894",
                                 "1B"));
    EXPECT_EQ(pages[1], CardPage("Lee", "00000G", "00000005@", "0002", "00000000", "2000002", "", "0@"));
    EXPECT_EQ(Pages("ZIP"), pages);
    EXPECT_EQ(m_keEnv.kecPagesOut, 2);
}

const std::vector<Def> kColumnDefs = {{"PG", OPE_SPAGE}, {"TITLE"}, {"LOGO"}, {"DNAME"}, {"DQTY"}};

std::string ColumnRecords(int count, int from = 1) {
    std::string data;
    for (int i = from; i < from + count; ++i)
        data += "T" + std::to_string(i) + ",logo.bmp,n" + std::to_string(i) + "," + std::to_string(i) + "\n";
    return data;
}

// The column form's page composed by hand: the head, `filled` body lines
// from record `first` on, the unfilled ones marked "X" in the first byte of
// each prefix, and the page number after the body; the medium's prefix
// begins with its letter, every other prefix byte stays zero.
std::string ColumnPage(const std::string& title, int first, int filled, const std::string& page) {
    std::string p(133, '\0');
    auto put = [&p](size_t at, const std::string& v) { p.replace(at, v.size(), v); };
    put(5, title + std::string(10 - title.size(), ' '));
    put(15, "B");
    put(20, "logo.bmp    ");
    for (int line = 0; line < 4; ++line) {
        const size_t base = 23u * static_cast<size_t>(line);
        if (line >= filled) {
            // An unfilled line keeps the page's first fill: blanks and
            // zeros.
            put(32 + base, "X");
            put(37 + base, std::string(8, ' '));
            put(45 + base, "X");
            put(50 + base, "00000");
            continue;
        }
        const std::string n = std::to_string(first + line);
        put(37 + base, "n" + n + std::string(7 - n.size(), ' '));
        std::string qty = std::string(5 - n.size(), '0') + n;
        qty.back() = static_cast<char>(0x40 | (qty.back() & 0x0F));
        put(50 + base, qty);
    }
    put(129, page);
    return p;
}

// Body lines fill the page; the last page marks its unfilled lines, the
// medium its letter; the head shows the page's last record.
TEST_F(SavedForm, ColumnFormFillsItsBodyLines) {
    ASSERT_TRUE(Load("COLUMN", kColumnDefs)) << FirstNumber();
    ASSERT_EQ(Run(ColumnRecords(6)), 0);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"COLUMN", "COLUMN"}));
    const auto pages = Pages("COLUMN");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], ColumnPage("T4", 1, 4, "0001"));
    EXPECT_EQ(pages[1], ColumnPage("T6", 5, 2, "0002"));
}

// Three labels a page; the last page's labels past the data stay zeroed.
TEST_F(SavedForm, LabelFormFillsItsRows) {
    iSheelf = 1;
    ASSERT_TRUE(Load("LABEL", {{"LNAME"}, {"LZIP"}})) << FirstNumber();
    ASSERT_EQ(Run("a,1000001\nb,1000002\nc,1000003\nd,1000004\n"), 0);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"ZIP", "TAC", "ZIP", "TAC"}));
    const auto pages = Pages("TAC");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], "a         1000001b         1000002c         1000003");
    EXPECT_EQ(pages[1], "d         1000004" + std::string(34, '\0'));
}

// A partition write as the journal shows it: name, mode and position, then
// the values of the partition's own items (numbers with their sign).
std::string PartitionWrite(const journalstream::Call& c) {
    const std::string& p = c.page;
    std::string out = c.args.at(0) + " " + c.args.at(1) + " " + c.args.at(2);
    const struct {
        const char* part;
        size_t at, length;
        bool number;
    } parts[] = {{"CH1", 10, 6, false}, {"CH2", 16, 6, false}, {"DE", 22, 8, false}, {"DE", 30, 6, true},
                 {"CF2", 36, 8, true},  {"CF1", 44, 8, true},  {"PF", 52, 8, true}};
    for (const auto& s : parts)
        if (c.args.at(0) == s.part) {
            const std::string v = p.substr(s.at, s.length);
            out += " " + (s.number ? scripttest::Show(v) : v);
        }
    return out;
}

// Breaks on two levels: a department's foot closes each department, a
// branch's foot each branch and, before it, the department's foot even
// where the department stays the same; heads print with the new values,
// feet with the finished group's totals. Every relative partition goes one
// line below the one before; the branch foot leaves a line after it, so the
// next head comes two lines down; the fixed page foot stands at its start
// line. Thirty lines hold the whole run.
TEST_F(SavedForm, SummaryBreaksOnTwoLevels) {
    ASSERT_TRUE(Load("SUMMARY", kSummaryDefs)) << FirstNumber();
    ASSERT_EQ(m_env.cFormFormat, MED_FORMAT_SUMMARY);
    SummaryParagraphs();
    ASSERT_EQ(Run("A,X,a1,1\nA,X,a2,2\nA,Y,a3,4\nB,Y,b1,8\n"), 0) << FirstNumber();
    std::vector<std::string> got;
    for (const auto& c : m_journal.calls) got.push_back(c.name == "ps_write_partition" ? PartitionWrite(c) : c.name);
    EXPECT_EQ(got, (std::vector<std::string>{"PH 0 0", "CH1 0 1 A     ", "CH2 0 1 X     ",
                                             "DE 0 1 a1       000001+", "DE 0 1 a2       000002+",
                                             "CF2 0 1 00000003+", "CH2 0 1 Y     ", "DE 0 1 a3       000004+",
                                             "CF2 0 1 00000004+", "CF1 0 1 00000007+", "CH1 0 2 B     ",
                                             "CH2 0 1 Y     ", "DE 0 1 b1       000008+", "CF2 0 1 00000008+",
                                             "CF1 0 1 00000008+", "PF 2 3480 00000015+"}));
    // The page foot's whole page: the last record's values, the feet's
    // totals back at zero after their feet, the page total; the title has
    // no entry and stays empty.
    const std::string last = m_journal.calls.back().page;
    EXPECT_EQ(last, std::string(10, '\0') + "B     Y     b1      00000H" + "00000000" + "00000000" + "0000001E");
    EXPECT_EQ(m_keEnv.kecPagesOut, 1);
}

// The detail's name is a print group: a name equal to the one above it
// shows the group's text instead, except on the first detail after a
// break.
TEST_F(SavedForm, RepeatedNamesShowThePrintGroupText) {
    ASSERT_TRUE(Load("SUMMARY", kSummaryDefs)) << FirstNumber();
    SummaryParagraphs();
    ASSERT_EQ(Run("A,X,a1,1\nA,X,a1,2\nA,X,a2,4\nA,Y,a2,8\n"), 0) << FirstNumber();
    std::vector<std::string> names;
    for (const auto& c : m_journal.Of("ps_write_partition"))
        if (c.args.at(0) == "DE") names.push_back(c.page.substr(22, 8));
    EXPECT_EQ(names, (std::vector<std::string>{"a1      ", "--      ", "a2      ", "a2      "}));
}

// The test print over the saved card: every item its kind's sample, the
// date item today's date, the bar code nines; the postal record first.
TEST_F(SavedForm, TestPrintFillsTheCardWithSamples) {
    ASSERT_TRUE(Load("CARD", {})) << FirstNumber();
    m_journal.pageLength = m_env.iPageLength;
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char today[48];
    std::snprintf(today, sizeof today, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    ASSERT_EQ(QivTp(&m_env), 0) << FirstNumber();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"ZIP", "PAGE"}));
    const auto pages = Pages("PAGE");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], std::string(12, 'X') + "999999" + "999999999" + "9999" + today + "9999999" +
                            std::string(13, '9') + "99");
}

// No record at all: the writer's message and not one write, whatever the
// form.
TEST_F(SavedForm, NoDataGivesItsMessageAndNoWrite) {
    const struct {
        const char* form;
        std::vector<Def> defs;
    } cases[] = {{"CARD", kCardDefs}, {"COLUMN", kColumnDefs}, {"LABEL", {{"LNAME"}, {"LZIP"}}}, {"SUMMARY", kSummaryDefs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        enginetest::EventCapture events;
        iSheelf = std::string(c.form) == "LABEL" ? 1 : 0;
        ASSERT_TRUE(Load(c.form, c.defs)) << FirstNumber();
        if (m_env.cFormFormat == MED_FORMAT_SUMMARY) SummaryParagraphs();
        EXPECT_EQ(Run("\n\n"), -1);
        const auto messages = scripttest::Messages(events);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0].number, 52);
        EXPECT_TRUE(m_journal.Of("ps_write").empty());
        EXPECT_TRUE(m_journal.Of("ps_write_partition").empty());
        EndRun();
    }
}

// A page range writes exactly its pages: those before it are composed and
// not written, and a range that ends before the data stops the run.
TEST_F(SavedForm, PageRangeWritesExactlyItsPages) {
    const std::string cards = "a,1,1,,1,,\nb,2,1,,1,,\nc,3,1,,1,,\nd,4,1,,1,,\ne,5,1,,1,,\n";
    const std::string labels = "a,1\nb,2\nc,3\nd,4\ne,5\nf,6\ng,7\n";
    const struct {
        const char* form;
        std::string data;
        int skip, count, result;
        std::vector<std::string> keys;  // the page number, or a label page's first name
    } cases[] = {
        {"CARD", cards, 1, 2, KE_BILL_RANGE_END, {"0002", "0003"}},
        {"CARD", cards, 3, -1, 0, {"0004", "0005"}},
        {"COLUMN", ColumnRecords(10), 1, -1, 0, {"0002", "0003"}},
        {"COLUMN", ColumnRecords(10), 0, 1, KE_BILL_RANGE_END, {"0001"}},
        {"LABEL", labels, 1, 1, KE_BILL_RANGE_END, {"d"}},
        {"LABEL", labels, 2, -1, 0, {"g"}},
    };
    for (const auto& c : cases) {
        const std::string form = c.form;
        SCOPED_TRACE(form + " " + std::to_string(c.skip) + " " + std::to_string(c.count));
        iSheelf = form == "LABEL" ? 1 : 0;
        ASSERT_TRUE(Load(form, form == "CARD" ? kCardDefs : form == "COLUMN" ? kColumnDefs
                                                                           : std::vector<Def>{{"LNAME"}, {"LZIP"}}))
            << FirstNumber();
        iPageRet = c.skip;
        iEndPage = c.count;
        EXPECT_EQ(Run(c.data), c.result);
        std::vector<std::string> keys;
        for (const std::string& page : Pages(caWriteName)) {
            if (form == "CARD") keys.push_back(page.substr(27, 4));
            if (form == "COLUMN") keys.push_back(page.substr(129, 4));
            if (form == "LABEL") keys.push_back(page.substr(0, 1));
        }
        EXPECT_EQ(keys, c.keys);
        EndRun();
    }
}

}  // namespace
