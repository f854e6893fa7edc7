// A summary table through the journal stream: page head, control heads and
// feet of one break level, details with a running total, and the page foot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journalstream.h"
#include "qivpstream.h"
#include "qivshukei.h"
#include "recordtest.h"

using recordtest::Def;

namespace {

// Runs QivShukei on a few comma-separated records and compares the calls the journal stream
// recorded with the expected run of partitions, ejects and restarts. SetUp builds the SUMMARY
// form; a test may change that form, but only before Load, which turns it and the item list into
// the engine's tables. Next the test fills the global pExtTbl with entries from Para, points m_env
// at the page head and foot, supplies the data with Input and runs. Tests that loop over cases
// release the input file and tables after each round, because the engine keeps them in globals.
class SummaryTable : public recordtest::FormRun {
protected:
    void SetUp() override {
        FormRun::SetUp();
        // Engine output goes through this global handle, so pointing it at the journal is what
        // lets the tests read back each stream call.
        pKePs = m_journal.Handle();
        iPageRet = -1;
        iEndPage = -1;
        iConditionf = 0;
        // Zeroing the whole table also leaves null entries behind the last paragraph a test
        // stores, however many it uses.
        std::memset(pExtTbl, 0, sizeof pExtTbl);
        // KEY 4 @0, NAME 6 @4, AMT numeric 5 @10, TOTAL numeric 7 @15; a
        // line is 6 units, the page 60 with its foot fixed at 54.
        auto& f = m_forms.forms["SUMMARY"];
        f.header = enginetest::FixHeader(0x20, 40, 60, 1, 0);
        f.items = {enginetest::FixItem(FR_TYPE_ALNUM, "AN0001", "KEY", 4, 0),
                   enginetest::FixItem(FR_TYPE_ALNUM, "AN0002", "NAME", 6, 4),
                   enginetest::FixItem(FR_TYPE_NUMERIC, "NM0001", "AMT", 5, 10),
                   enginetest::FixItem(FR_TYPE_NUMERIC, "NM0002", "TOTAL", 7, 15)};
        // Tests reach these groups by index, so their order matters: 0 PH, 1 CH, 2 DE, 3 CF, 4 PF,
        // 5 DX. DX carries the same items as DE, so two detail paragraphs can be told apart by
        // partition name alone.
        f.groups = {enginetest::FixGroup("PH", "PH0001", 0, 6, {}),
                    enginetest::FixGroup("CH", "CH0001", 0, 6, {"AN0001"}),
                    enginetest::FixGroup("DE", "DE0001", 0, 6, {"AN0002", "NM0001"}),
                    enginetest::FixGroup("CF", "CF0001", 0, 6, {"NM0002"}),
                    enginetest::FixGroup("PF", "PF0001", 54, 6, {}),
                    enginetest::FixGroup("DX", "DX0001", 0, 6, {"AN0002", "NM0001"})};
        for (int g : {1, 2, 3, 5}) f.groups[g].group.cBefore = 1;
        f.groups[4].group.cBefore = 0x80;
    }
    // The globals point into members of this fixture. They are cleared before QivFree and before
    // the members are destroyed, so neither the clean-up nor the next test finds the old
    // paragraphs or journal.
    void TearDown() override {
        std::memset(pExtTbl, 0, sizeof pExtTbl);
        pKePs = nullptr;
        QivFree();
        FormRun::TearDown();
    }
    // Builds one paragraph entry and keeps it in m_paras, so the pointer is good until that deque
    // is cleared or the test ends. Both names are copied one byte short of their field; the memset
    // before supplies the terminator even for a name that fills it.
    EXTTBL* Para(BYTE kind, const char* part, const char* key = "", PROCTBL** proc = nullptr) {
        EXTTBL& e = m_paras.emplace_back();
        std::memset(&e, 0, sizeof e);
        e.cKind = kind;
        std::strncpy(e.caPartName, part, sizeof e.caPartName - 1);
        std::strncpy(e.caBreakItem, key, sizeof e.caBreakItem - 1);
        e.ppProc = proc;
        return &e;
    }
    journalstream::Journal m_journal;
    // A deque, because adding at its end leaves the earlier entries where they are; pExtTbl and
    // m_env hold their addresses while more are added.
    std::deque<EXTTBL> m_paras;
};

TEST_F(SummaryTable, FeetPrintTheFinishedGroupAndHeadsTheNewOne) {
    ASSERT_TRUE(Load("SUMMARY", {{"KEY", OPE_BREAK, 0, 1}, {"NAME"}, {"AMT"}, {"TOTAL", OPE_SUM, 0, 0, "AMT"}}))
        << FirstNumber();
    ASSERT_EQ(m_env.cFormFormat, MED_FORMAT_SUMMARY);
    m_env.cPaging = 'C';
    PROCTBL compute{};
    compute.cKind = STMT_COMPUTE;
    std::strcpy(compute.caName, "TOTAL");
    // The list ends with a null pointer and is attached to the detail paragraph. It lives on the
    // stack, which is enough because the run finishes inside this test.
    PROCTBL* statements[] = {&compute, nullptr};
    const EXTTBL* paras[] = {Para(PARA_PAGE_HEAD, "PH"), Para(PARA_CNTL_HEAD, "CH", "KEY"),
                             Para(PARA_DETAIL, "DE", "", statements), Para(PARA_CNTL_FOOT, "CF", "KEY"),
                             Para(PARA_PAGE_FOOT, "PF")};
    // The cast only drops the const added by the local array; the entries Para returns are not
    // const objects.
    for (size_t i = 0; i < std::size(paras); ++i) pExtTbl[i] = const_cast<EXTTBL*>(paras[i]);
    // The page head and foot are named a second time through m_env, so these indexes must follow
    // the order of paras above.
    m_env.pPageHead = pExtTbl[0];
    m_env.pPageFoot = pExtTbl[4];
    m_journal.pageLength = m_env.iPageLength;
    Input("A,a1,1\nA,a2,2\nB,b1,4\n");
    ASSERT_EQ(QivShukei(&m_env), 0) << FirstNumber();

    std::vector<std::string> got;
    for (const auto& c : m_journal.Of("ps_write_partition")) {
        // Every recorded call has its own copy of the page text, so a value can be checked as it
        // stood when that partition was written.
        const std::string& p = c.page;
        std::string what = c.args[0];
        // Each partition is checked by the items it prints, cut out at the offsets laid down in
        // SetUp. Show turns a numeric item into digits and a sign, so the five bytes of AMT for 2
        // read 00002+.
        if (what == "CH0001") what += ":" + p.substr(0, 4);
        if (what == "DE0001") what += ":" + p.substr(4, 6) + scripttest::Show(p.substr(10, 5));
        if (what == "CF0001") what += ":" + scripttest::Show(p.substr(15, 7));
        got.push_back(what);
    }
    // The third record changes KEY from A to B. The foot for A comes first and shows 1 + 2 = 3,
    // then the head shows B. The sum starts afresh for the new group, so the last foot shows 4 and
    // not 7.
    EXPECT_EQ(got, (std::vector<std::string>{"PH0001", "CH0001:A   ", "DE0001:a1    00001+", "DE0001:a2    00002+",
                                             "CF0001:0000003+", "CH0001:B   ", "DE0001:b1    00004+",
                                             "CF0001:0000004+", "PF0001"}));
    EXPECT_EQ(m_keEnv.kecPagesOut, 1);
}

// Relative partitions are sent with their before-lines and the after-lines
// of the one before them (1: on the next line, each more a free line); the
// fixed page foot goes to its start line. The page breaks where the lines
// they take on the paper reach the foot.
TEST_F(SummaryTable, PartitionsFollowOneAnother) {
    auto& f = m_forms.forms["SUMMARY"];
    f.groups[2].group.cAfter = 1;   // a free line after every detail
    f.groups[3].group.cBefore = 3;  // two free lines above the foot
    ASSERT_TRUE(Load("SUMMARY", {{"KEY", OPE_BREAK, 0, 1}, {"NAME"}, {"AMT"}}));
    m_env.cPaging = 'P';
    const EXTTBL* paras[] = {Para(PARA_PAGE_HEAD, "PH"), Para(PARA_DETAIL, "DE"),
                             Para(PARA_CNTL_FOOT, "CF", "KEY"), Para(PARA_PAGE_FOOT, "PF")};
    for (size_t i = 0; i < std::size(paras); ++i) pExtTbl[i] = const_cast<EXTTBL*>(paras[i]);
    m_env.pPageHead = pExtTbl[0];
    m_env.pPageFoot = pExtTbl[3];
    // Drops whatever was recorded before the run, so the comparison starts with the first call of
    // QivShukei.
    m_journal.calls.clear();
    // PH takes lines 0-6; each detail 6 and a free one: 6-12, 18-24, 30-36,
    // 42-48; a fifth (54-60) would pass the foot at 54.
    Input("A,1,1\nA,2,1\nA,3,1\nA,4,1\nA,5,1\n");
    ASSERT_EQ(QivShukei(&m_env), 0) << FirstNumber();
    std::vector<std::string> got;
    for (const auto& call : m_journal.calls) {
        if (call.name == "ps_write_partition")
            got.push_back(call.args[0].substr(0, 2) + " " + call.args[1] + " " + call.args[2]);
        // A printer control call counts as an eject only when its first argument is 0.
        if (call.name == "ps_control_printer" && call.args[0] == "0") got.push_back("EJECT");
    }
    EXPECT_EQ(got, (std::vector<std::string>{"PH 0 0", "DE 0 1", "DE 0 2", "DE 0 2", "DE 0 2", "PF 2 54",
                                             "EJECT", "PH 0 0", "DE 0 1", "CF 0 4", "PF 2 54"}));
}

// Each faulty paragraph list must make the run return -1 with its own message and send nothing: an
// empty list, a page head without a detail, and a detail naming a partition the form does not
// have.
TEST_F(SummaryTable, MissingParagraphsAndPartitions) {
    ASSERT_TRUE(Load("SUMMARY", {{"KEY"}, {"NAME"}, {"AMT"}}));
    Input("A,a1,1\n");
    const struct {
        std::vector<std::pair<BYTE, const char*>> paras;
        int message;
    } cases[] = {
        {{}, 27},
        {{{PARA_PAGE_HEAD, "PH"}}, 89},
        {{{PARA_DETAIL, "NOPE"}}, 48},
    };
    for (const auto& c : cases) {
        enginetest::EventCapture events;
        // The table still points at the entries of the previous case, so it is emptied together
        // with them before new ones are stored.
        m_paras.clear();
        std::memset(pExtTbl, 0, sizeof pExtTbl);
        for (size_t i = 0; i < c.paras.size(); ++i) pExtTbl[i] = Para(c.paras[i].first, c.paras[i].second);
        EXPECT_EQ(QivShukei(&m_env), -1);
        auto m = scripttest::Messages(events);
        // Only the first message is compared; 0 stands for no message at all, so a silent failure
        // shows up as a mismatch.
        EXPECT_EQ(m.empty() ? 0 : m[0].number, c.message);
        EXPECT_TRUE(m_journal.Of("ps_write_partition").empty());
    }
}

// A report head as tall as the page has a page of its own.
// With PAGEDIV the stream restarts after every so many pages; here after
// the report head's own page.
TEST_F(SummaryTable, ReportHeadOnAPageOfItsOwn) {
    auto& f = m_forms.forms["SUMMARY"];
    // The head is 60 units tall, the full page height given in SetUp. Inserting it at the front
    // moves every other group up by one index.
    f.groups.insert(f.groups.begin(), enginetest::FixGroup("RH", "RH0001", 0, 60, {"AN0001"}));
    const struct {
        int printDiv;
        // With -1 the stream stays open throughout. With 1 it is opened again after one page,
        // which here is the report head's own, so RESTART follows that eject. The second page is
        // the last and brings no further restart.
        std::vector<std::string> sent;
    } cases[] = {
        {-1, {"RH0001", "EJECT", "PH0001", "DE0001", "DE0001", "PF0001"}},
        {1, {"RH0001", "EJECT", "RESTART", "PH0001", "DE0001", "DE0001", "PF0001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printDiv);
        ASSERT_TRUE(Load("SUMMARY", {{"KEY"}, {"NAME"}, {"AMT"}}));
        ASSERT_EQ(cRhInfo, 1);
        const EXTTBL* paras[] = {Para(PARA_REPORT_HEAD, "RH"), Para(PARA_PAGE_HEAD, "PH"), Para(PARA_DETAIL, "DE"),
                                 Para(PARA_PAGE_FOOT, "PF")};
        for (size_t i = 0; i < std::size(paras); ++i) pExtTbl[i] = const_cast<EXTTBL*>(paras[i]);
        m_env.pPageHead = pExtTbl[1];
        m_env.pPageFoot = pExtTbl[3];
        m_env.cPaging = 'C';
        iPrintDiv = c.printDiv;
        // The restart must open the stream under this name; any other name is listed as "?" below
        // and fails the comparison.
        std::strcpy(caKePsOpenAddr, "prtinf.tmp");
        m_journal.calls.clear();
        Input("A,a1,1\nB,b1,2\n");
        ASSERT_EQ(QivShukei(&m_env), 0) << FirstNumber();
        std::vector<std::string> got;
        for (const auto& call : m_journal.calls) {
            if (call.name == "ps_write_partition") got.push_back(call.args[0]);
            if (call.name == "ps_control_printer") got.push_back("EJECT");
            if (call.name == "ps_open") got.push_back(call.args[0] == "prtinf.tmp" ? "RESTART" : "?");
        }
        EXPECT_EQ(got, c.sent);
        // Two pages in both cases: a restart does not add to the count or set it back.
        EXPECT_EQ(m_keEnv.kecPagesOut, 2);
        // The next round loads the form and opens its input again, so this round's file and tables
        // are released first. The null keeps later clean-up from meeting a closed file.
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
        MedInfoFree();
    }
    // SetUp does not set iPrintDiv, so the value of the last case would otherwise reach the
    // following tests.
    iPrintDiv = -1;
    pKePs = m_journal.Handle();
}

// A change of the division key ends the page with its foot; the division
// step gets the new key as the division's title shows it.
TEST_F(SummaryTable, DivisionKeyStartsANewDivision) {
    ASSERT_TRUE(Load("SUMMARY", {{"KEY", OPE_BREAK, 0, 1}, {"NAME"}, {"AMT"}}));
    // The flag sits in the table that Load builds, so it can be set only after Load.
    Item("KEY")->cDivKey = 1;
    const EXTTBL* paras[] = {Para(PARA_PAGE_HEAD, "PH"), Para(PARA_CNTL_HEAD, "CH", "KEY"), Para(PARA_DETAIL, "DE"),
                             Para(PARA_CNTL_FOOT, "CF", "KEY"), Para(PARA_PAGE_FOOT, "PF")};
    for (size_t i = 0; i < std::size(paras); ++i) pExtTbl[i] = const_cast<EXTTBL*>(paras[i]);
    m_env.pPageHead = pExtTbl[0];
    m_env.pPageFoot = pExtTbl[4];
    m_env.cPaging = 'C';
    // Each division call records the partitions written before it and the key.
    static journalstream::Journal* journal = nullptr;
    // A lambda stored in a plain function pointer cannot capture, so it reaches the journal and
    // the result list through static pointers, set anew on each run of the test.
    static std::vector<std::string>* divisions = nullptr;
    std::vector<std::string> got;
    journal = &m_journal;
    divisions = &got;
    pKeDivideOutput = [](ENVTBL* env, int reason) {
        divisions->push_back(std::to_string(journal->Of("ps_write_partition").size()) + " " +
                             std::to_string(reason) + " " + (env->pDivKeyCopy ? env->pDivKeyCopy : ""));
        return 0;
    };
    // Clears the callback on every way out, including a failed ASSERT that returns early. Being
    // declared after got, it is destroyed first, so the callback is never left installed with a
    // dead list.
    struct Hook {
        ~Hook() { pKeDivideOutput = nullptr; }
    } hook;
    m_journal.calls.clear();
    Input("A,a1,1\nB,b1,2\n");
    ASSERT_EQ(QivShukei(&m_env), 0) << FirstNumber();
    std::vector<std::string> order;
    for (const auto& call : m_journal.Of("ps_write_partition")) order.push_back(call.args[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"PH0001", "CH0001", "DE0001", "CF0001", "PF0001", "PH0001", "CH0001",
                                               "DE0001", "CF0001", "PF0001"}));
    // One call only: five partitions (PH, CH, DE, CF, PF) were written before it, and the key B is
    // padded to the four bytes of KEY. Neither the first division nor the end of the data makes a
    // call.
    EXPECT_EQ(got, (std::vector<std::string>{"5 65536 B   "}));  // after the first page's foot
    EXPECT_EQ(m_env.cDivPending, 0);
}

// Record items are stored as a whole for the part of the record their
// entry belongs to: the report head's record items only with the head.
TEST_F(SummaryTable, RecordItemsByHeadAndBody) {
    auto& f = m_forms.forms["SUMMARY"];
    FRITEM rec = enginetest::FixItem(FR_TYPE_RECORD, "RC0001", "REC", 0, 0);
    // REC has no length of its own. Its two members are added right after it, three bytes each at
    // 30 and 33, which is why the check reads six bytes from 30.
    rec.sMembers = 2;
    f.items.push_back(rec);
    f.items.push_back(enginetest::FixItem(FR_TYPE_ALNUM, "AN0011", "M1", 3, 30));
    f.items.push_back(enginetest::FixItem(FR_TYPE_ALNUM, "AN0012", "M2", 3, 33));
    for (const bool headEntry : {false, true}) {
        SCOPED_TRACE(headEntry);
        ASSERT_TRUE(Load("SUMMARY", {{"KEY"}, {"M1"}, {"M2"}, {"REC"}})) << FirstNumber();
        MEDTBL* r = Item("REC");
        EXPECT_EQ(r->cRecFlags & (MED_REC_HEAD | MED_REC_BODY), MED_REC_BODY);  // a detail entry
        // Moves the entry from the body to the head by swapping one flag for the other and keeping
        // the remaining bits.
        if (headEntry) r->cRecFlags = static_cast<BYTE>((r->cRecFlags & ~MED_REC_BODY) | MED_REC_HEAD);
        std::string page(static_cast<size_t>(m_env.iPageLength), '.');
        // Output goes straight into this string, each item at its own offset, so the test needs
        // neither input data nor a full run.
        for (MEDTBL** p = pMedTbl; *p; ++p) (*p)->pValue = page.data() + (*p)->sOffset;
        std::memcpy(Item("M1")->pInput, "abc", 3);
        std::memcpy(Item("M2")->pInput, "def", 3);
        for (int head : {0, 1}) {
            // Refilling to the same length needs no new buffer, so the pValue pointers set above
            // stay good.
            page.assign(page.size(), '.');
            ASSERT_EQ(RecDataSet_RecordOnly(&m_env, head, 0, 1, 0), 0);
            // The text appears only when the requested part matches the entry: a body entry is
            // stored for head 0 and leaves the dots for head 1, a head entry the other way round.
            EXPECT_EQ(page.substr(30, 6), head == (headEntry ? 1 : 0) ? "abcdef" : "......") << head;
        }
        // The page string ends with this round, so no item may keep pointing into it.
        for (MEDTBL** p = pMedTbl; *p; ++p) (*p)->pValue = nullptr;
        KeRecInFree();
        MedInfoFree();
    }
}

// One paragraph of a scenario: kind, partition, break item, condition
// (0 none, 1 AMT > 0, 2 AMT > 1, 3 ELSE).
struct ParaDef {
    BYTE kind;
    const char* part;
    const char* key;
    // Used as an index into the conditions array of the test; 0 leaves the paragraph without a
    // condition.
    int condition;
};

// In the overflow case the second page has no CH0001, because KEY is still A after the break. In
// the $EOD case the foot prints once after all three details, although KEY changes from A to B
// before the last one.
TEST_F(SummaryTable, ParagraphScenarios) {
    const auto PH = ParaDef{PARA_PAGE_HEAD, "PH", "", 0}, PF = ParaDef{PARA_PAGE_FOOT, "PF", "", 0};
    const struct {
        const char* what;
        std::vector<ParaDef> paras;
        // Goes into iConditionf. With two details that are both true for each record, 0 prints
        // just the first of them (DE, DE over two records), while 1 prints both (DE, DX, DE, DX).
        int conditionAll;
        std::string data;
        std::vector<std::string> expected;
    } cases[] = {
        {"details overflow the page",
         {PH,
          {PARA_CNTL_HEAD, "CH", "KEY", 0},
          {PARA_DETAIL, "DE", "", 0},
          {PARA_CNTL_FOOT, "CF", "KEY", 0},
          PF},
         0,
         // Six details of a line fill the page down to the room kept for the
         // foot (48 of the 54 lines above the page foot).
         "A,1,1\nA,2,1\nA,3,1\nA,4,1\nA,5,1\nA,6,1\nA,7,1\n",
         {"PH0001", "CH0001", "DE0001", "DE0001", "DE0001", "DE0001", "DE0001", "DE0001", "PF0001", "EJECT",
          "PH0001", "DE0001", "CF0001", "PF0001"}},
        {"two true details, ONCE",
         {PH, {PARA_DETAIL, "DE", "", 1}, {PARA_DETAIL, "DX", "", 1}, PF},
         0,
         "A,1,1\nA,2,2\n",
         {"PH0001", "DE0001", "DE0001", "PF0001"}},
        {"two true details, ALL",
         {PH, {PARA_DETAIL, "DE", "", 1}, {PARA_DETAIL, "DX", "", 1}, PF},
         1,
         "A,1,1\nA,2,2\n",
         {"PH0001", "DE0001", "DX0001", "DE0001", "DX0001", "PF0001"}},
        {"ELSE after a true detail",
         {PH, {PARA_DETAIL, "DE", "", 2}, {PARA_DETAIL, "DX", "", 3}, PF},
         0,
         "A,1,1\nA,2,2\n",
         {"PH0001", "DX0001", "DE0001", "PF0001"}},
        {"a foot of the end of the data",
         {PH, {PARA_DETAIL, "DE", "", 0}, {PARA_CNTL_FOOT, "CF", "$EOD", 0}, PF},
         0,
         "A,1,1\nA,2,1\nB,3,1\n",
         {"PH0001", "DE0001", "DE0001", "DE0001", "CF0001", "PF0001"}},
    };
    IFTBL conditions[4] = {};
    auto clause = [](IFCLAUSE& c, const char* name, const char* op, const char* value) {
        std::strcpy(c.caName, name);
        // The operator field takes exactly two characters without a terminator, so a single sign
        // is padded with a blank.
        std::memcpy(c.caOpe, op, 2);
        std::strcpy(c.caValue, value);
    };
    clause(conditions[1].clause[0], "AMT", "> ", "0");
    clause(conditions[2].clause[0], "AMT", "> ", "1");
    // ELSE holds when the detail before it was not true: with AMT > 1 on DE, the record with 1
    // prints DX and the record with 2 prints DE.
    clause(conditions[3].clause[0], "", "EL", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load("SUMMARY", {{"KEY", OPE_BREAK, 0, 1}, {"NAME"}, {"AMT"}}));
        m_env.cPaging = 'C';
        iConditionf = c.conditionAll;
        m_paras.clear();
        std::memset(pExtTbl, 0, sizeof pExtTbl);
        // Both pointers would otherwise still refer to entries that m_paras.clear() has just
        // destroyed.
        m_env.pPageHead = m_env.pPageFoot = nullptr;
        for (size_t i = 0; i < c.paras.size(); ++i) {
            EXTTBL* e = Para(c.paras[i].kind, c.paras[i].part, c.paras[i].key);
            if (c.paras[i].condition) e->pIf = &conditions[c.paras[i].condition];
            // The head and foot are found by kind and not by position, since the number of
            // paragraphs differs from case to case.
            if (e->cKind == PARA_PAGE_HEAD) m_env.pPageHead = e;
            if (e->cKind == PARA_PAGE_FOOT) m_env.pPageFoot = e;
            pExtTbl[i] = e;
        }
        m_journal.calls.clear();
        m_journal.pageLength = m_env.iPageLength;
        Input(c.data);
        ASSERT_EQ(QivShukei(&m_env), 0) << FirstNumber();
        std::vector<std::string> got;
        for (const auto& call : m_journal.calls) {
            if (call.name == "ps_write_partition") got.push_back(call.args[0]);
            if (call.name == "ps_control_printer" && call.args[0] == "0") got.push_back("EJECT");
        }
        EXPECT_EQ(got, c.expected);
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
        MedInfoFree();
    }
}

}  // namespace
