// Multi-form runs: the form name at the head of each record, and runs that
// switch forms section by section through the journal stream.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "journalstream.h"
#include "kemform.h"
#include "qivbill.h"
#include "recordtest.h"

using recordtest::Def;

namespace {

// The form name of one record, as the record reader checks it.
TEST(MultiFormRecord, NameFieldByMode) {
    const std::string longName(65, 'N');
    const struct {
        BYTE mode;
        int bytes;
        std::string record;
        const char* data;  // the data after the name, or null
        int code;
        const char* current;  // the current form name afterwards
    } cases[] = {
        {',', 0, "CARD,a,1\n", "a,1\n", 0, "CARD"},
        {',', 0, "\" CARD \",a\n", "a\n", 0, "CARD"},
        {',', 0, ",a\n", "a\n", 0, "CARD"},                 // an empty name continues the form
        {',', 0, "card,a\n", "a\n", 0, "CARD"},             // names compare without regard to case
        {',', 0, "COLUMN,a\n", nullptr, 0, "COLUMN"},       // another form
        {',', 0, longName + ",a\n", nullptr, KE_MF_ERR_LONG, "CARD"},
        {',', 0, "CARD\n", nullptr, KE_MF_ERR_NODELIM, "CARD"},
        {',', 0, "CARD,\n", nullptr, KE_MF_ERR_NODATA, "CARD"},
        {'\t', 0, "CARD a\n", nullptr, KE_MF_ERR_NODELIM, "CARD"},
        // A Shift-JIS trail byte equal to the delimiter is part of its character.
        {'\\', 0, "\x83\x5C\\a\n", nullptr, 0, "\x83\x5C"},
        {KE_MF_FIXED, 4, "CARD,a\n", ",a\n", 0, "CARD"},    // mode 1: the next byte is data
        {KE_MF_FIXED_DELIMIT, 4, "CARD,a\n", "a\n", 0, "CARD"},
        {KE_MF_FIXED, 6, "CAR\n", nullptr, KE_MF_ERR_SHORT, "CARD"},
        {KE_MF_FIXED, 4, "CARD\n", nullptr, KE_MF_ERR_NODATA, "CARD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        KEENVTbl env{};
        env.kecMultiForm = 1;
        env.kecGrpDelimit = c.mode;
        env.kecGrpBytes = c.bytes;
        std::strcpy(env.kecMFName, "CARD");
        int code = 99;
        const char* data = KeMFDataChek(&env, c.record.c_str(), 0, &code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(data ? std::string(data) : std::string("(none)"), c.data ? c.data : "(none)");
        EXPECT_STREQ(env.kecMFName, c.current);
        EXPECT_EQ(env.kecMFChanged, !c.data && !c.code);
    }
}

TEST(MultiFormRecord, MessagesOfTheCodes) {
    const std::map<int, int> expected = {
        {KE_MF_ERR_OTHER, 357}, {KE_MF_ERR_MEMORY, 10},   {KE_MF_ERR_LONG, 358}, {KE_MF_ERR_EMPTY, 359},
        {KE_MF_ERR_SHORT, 360}, {KE_MF_ERR_NODATA, 361},  {KE_MF_ERR_OPEN, 355}, {KE_MF_ERR_NODELIM, 354},
        {KE_MF_ERR_NOCNV, 400}, {KE_MF_ERR_CNV, 419}};
    for (const auto& [code, number] : expected) EXPECT_EQ(KeMFMessage(code), number) << code;
}

class MultiForm : public recordtest::FormRun {
protected:
    void SetUp() override {
        FormRun::SetUp();
        pKePs = m_journal.Handle();
        iPageRet = -1;
        iEndPage = -1;
        m_keEnv.kecMultiForm = 1;
        m_keEnv.kecGrpDelimit = ',';
        m_keEnv.kecStartPageIdx = -1;
        m_keEnv.kecEndPage = -1;
    }
    void TearDown() override {
        KeMFReset(&m_keEnv);
        Kefrfree(m_keEnv.kecMFWork->name);
        Kefrfree(m_keEnv.kecMFWork);
        m_keEnv.kecMFWork = nullptr;
        pKePs = nullptr;
        QivFree();
        FormRun::TearDown();
    }
    // The first form's name from the data file.
    int Start(const std::string& data) {
        const std::string path = enginetest::WriteFile("multi.dat", data);
        ke::CopyField(m_keEnv.kecDataFile, sizeof m_keEnv.kecDataFile, path);
        return KeMFStart(&m_keEnv);
    }
    // Runs every section as the run driver does: the section's form, the
    // writer, and the next form while a record named one.
    std::vector<int> RunSections(const std::string& data) {
        std::vector<int> results;
        if (Start(data) != 0) return results;
        Input(data);
        for (;;) {
            KeRecInFree();
            MedInfoFree();
            std::string form = m_keEnv.kecMFName;
            for (char& ch : form) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_TRUE(Load(form, kDefs.at(form)));
            m_journal.pageLength = m_env.iPageLength;
            KeMFPageRange(&m_keEnv, &iPageRet, &iEndPage);
            results.push_back(QivBill(&m_env));
            if (results.back() != 0 || !m_keEnv.kecMFChanged) return results;
            KeMFNode* section = nullptr;
            char script[261];
            if (KeChangeForm(&m_env, &section, script, sizeof script) != 1) return results;
            m_scripts.push_back(script);
        }
    }
    // The record name and the page number of every page written.
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const auto& c : m_journal.Of("ps_write")) {
            const bool card = c.args.at(0) == "SCREEN";
            out.push_back(c.args.at(0) + ":" + c.page.substr(card ? 35 : 215, 4));
        }
        return out;
    }

    const std::map<std::string, std::vector<Def>> kDefs = {
        {"CARD", {{"NAME"}, {"CODE"}, {"PRICE"}, {"KANA"}, {"ZIP"}, {"MARK"}, {"PG", OPE_SPAGE}}},
        {"COLUMN", {{"PG", OPE_SPAGE}, {"TITLE"}, {"DEPT"}, {"DNAME"}, {"DQTY"}}}};
    journalstream::Journal m_journal;
    std::vector<std::string> m_scripts;
};

std::string Cards(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += "CARD,c" + std::to_string(i) + "," + std::to_string(i) + ",1,,1,\n";
    return out;
}
std::string Columns(int count, const char* name = "COLUMN") {
    std::string out;
    for (int i = 1; i <= count; ++i) out += std::string(name) + ",T,A,n" + std::to_string(i) + ",1\n";
    return out;
}

// Two card pages, two column pages (12 records of 10 lines), one card page:
// each section is printed with its own form, its page numbers restart, and
// the page range runs over the pages of the whole run.
TEST_F(MultiForm, SectionsSwitchFormsAndShareThePageRange) {
    const std::string data = Cards(2) + Columns(12, "column") + "\n" + Cards(1);
    const struct {
        int startIdx, end;
        std::vector<std::string> written;
    } cases[] = {
        {-1, -1, {"SCREEN:0001", "SCREEN:0002", "ALLF:0001", "ALLF:0002", "SCREEN:0001"}},
        {1, 3, {"SCREEN:0002", "ALLF:0001"}},  // pages 2 to 3 of the run
        {3, -1, {"ALLF:0002", "SCREEN:0001"}},
        {-1, 1, {"SCREEN:0001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startIdx * 100 + c.end);
        m_keEnv.kecStartPageIdx = c.startIdx;
        m_keEnv.kecEndPage = c.end;
        m_journal.calls.clear();
        m_scripts.clear();
        RunSections(data);
        EXPECT_EQ(Written(), c.written);
        if (c.end < 0) {
            EXPECT_EQ(m_scripts, (std::vector<std::string>{"column.qiv", "CARD.qiv"}));
            KeMFNode* head = m_keEnv.kecMFWork;
            ASSERT_TRUE(head && head->next);
            EXPECT_EQ(head->pages, 2);
            EXPECT_EQ(head->next->pages, 2);
            EXPECT_STREQ(head->next->name, "column");
        }
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeMFReset(&m_keEnv);
        EXPECT_STREQ(m_keEnv.kecMFName, "CARD");
        EXPECT_EQ(m_keEnv.kecMFWork->next, nullptr);
    }
}

TEST_F(MultiForm, FirstRecordFaults) {
    const struct {
        std::string data;
        int code;
    } cases[] = {
        {"\n\n\"CARD\",a\n", 0},
        {"\n", KE_MF_ERR_OTHER},
        {",a\n", KE_MF_ERR_EMPTY},
        {std::string(65, 'F') + ",a\n", KE_MF_ERR_LONG},
        {"CARD a\n", KE_MF_ERR_NODELIM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Start(c.data), c.code);
        if (c.code == 0) {
            EXPECT_STREQ(m_keEnv.kecMFWork->name, "CARD");
        }
    }
    std::strcpy(m_keEnv.kecDataFile, "\\no\\such\\file.dat");
    EXPECT_EQ(KeMFStart(&m_keEnv), KE_MF_ERR_OPEN);
}

// A counting pass reads the section through a handle of its own: the run's
// handle stays at the section's start, and the printing pass prints the
// same records.
TEST_F(MultiForm, CountingPassLeavesTheInputInPlace) {
    const std::string data = Cards(2) + Columns(1);
    ASSERT_EQ(Start(data), 0);
    Input(data);
    ASSERT_TRUE(Load("CARD", kDefs.at("CARD")));
    m_journal.pageLength = m_env.iPageLength;
    iTpage = 1;
    EXPECT_EQ(QivBill(&m_env), KE_BILL_RECOUNT);
    EXPECT_EQ(iTpgeNo, 2);
    ASSERT_NE(pKeInFile, nullptr);
    EXPECT_EQ(pKeInFile->fileOffset, 0u);
    iTpage = 0;
    m_keEnv.kecMFChanged = 0;
    KeMFReset(&m_keEnv);
    EXPECT_EQ(QivBill(&m_env), 0);
    EXPECT_EQ(Written(), (std::vector<std::string>{"SCREEN:0001", "SCREEN:0002"}));
    EXPECT_EQ(m_keEnv.kecMFChanged, 1);
}

// A record that holds only its form name ends the run with message 361.
TEST_F(MultiForm, RecordWithoutDataIsRefused) {
    RunSections(Cards(1) + "CARD,\n");
    EXPECT_EQ(FirstNumber(), 361);
}

}  // namespace
