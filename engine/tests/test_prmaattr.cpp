// The attribute-file builder: the names of the files it makes, its refusals
// and clean-up, the keys of the job file, the value checks, and the report
// attribute table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enginetest.h"
#include "prmacheck.h"
#include "prmaparam.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivscript.h"

namespace {

class Builder : public ::testing::Test {
protected:
    void SetUp() override {
        m_script = enginetest::WriteFile("b/s.qiv", m_scriptText);
        m_info = enginetest::WriteFile("b/prt", "PRTDRV \"PDF\"\nCOPIES 2\n");
        m_p = PrMAParam{};
        m_p.type = 1;
        m_p.fileFlags = PRMA_FILE_STREAM;
        m_p.runFlags = PRMA_RUN_PRINT;
        m_p.scriptPath = m_script.data();
        m_p.printerInfoPath = m_info.data();
        m_p.defaultTitle = m_title;
        m_p.assetsDir = m_assets;
    }
    void TearDown() override { PrMADeleteFile(&m_p); }
    std::string Value(int slot, int section, int key) {
        int h = PrScriptOpen(m_p.outputFiles[slot], slot == 0 ? 0x408 : 8);
        if (h == -1) return "<no file>";
        char v[256] = "";
        int rc = PrScriptGetKeyValue(h, section, key, nullptr, v, sizeof v, 3);
        PrScriptClose(h, 0x1000000);
        return rc == -1 ? "<none>" : v;
    }
    std::string m_scriptText =
        "[ENVIRONMENT]\nOUTPRINT 1\n[JOB SWITCHES]\nPRTHOLD 1\nPRTHOLDMODE @HOLD_SV\n[JOB PRINT]\nRELEASE @YES\n";
    std::string m_script, m_info;
    char m_title[8] = "FORM1";
    char m_assets[8] = "C:\\a";
    PrMAParam m_p{};
};

// Names: the printer information path followed by the first free counter.
TEST_F(Builder, FileNamesFollowTheFirstFreeCounter) {
    ASSERT_EQ(0, PrMACreateFile(&m_p));
    EXPECT_EQ(m_info + "0", m_p.outputFiles[0]);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(nullptr, m_p.outputFiles[i]);
    PrMADeleteFile(&m_p);
    EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath("b/prt0")));

    enginetest::WriteFile("b/prt0", "");
    enginetest::WriteFile("b/prt1", "");
    m_p.fileFlags = PRMA_FILE_STREAM | PRMA_FILE_JOB;
    ASSERT_EQ(0, PrMACreateFile(&m_p));
    EXPECT_EQ(m_info + "2", m_p.outputFiles[0]);
    EXPECT_EQ(m_info + "3", m_p.outputFiles[1]);
    std::filesystem::remove(enginetest::NativePath("b/prt0"));
    std::filesystem::remove(enginetest::NativePath("b/prt1"));
}

// Refusals before any file is made, and a failure later that leaves none.
TEST_F(Builder, RefusalsLeaveNoFiles) {
    struct Case {
        void (*change)(PrMAParam&);
        int result;
    } cases[] = {
        {[](PrMAParam& p) { p.pdfState = 3; }, PRMA_ERR_PARAM},
        {[](PrMAParam& p) { p.type = 9; }, PRMA_ERR_PARAM},
        {[](PrMAParam& p) { p.fileFlags = PRMA_FILE_JOB; }, PRMA_ERR_PARAM},
        {[](PrMAParam& p) { p.assetsDir = nullptr; }, PRMA_ERR_PARAM},
        {[](PrMAParam& p) { p.copies = const_cast<char*>("1000"); }, PRMA_ERR_PARAM},
        {[](PrMAParam& p) { p.resumeTime = const_cast<char*>("2460"); }, PRMA_ERR_PARAM},
        {[](PrMAParam& p) { p.type = 2; }, PRMA_ERR_NODEVICE},  // storage without a device key
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(m_p);
        EXPECT_EQ(c.result, PrMACreateFile(&m_p));
        for (char* out : m_p.outputFiles) EXPECT_EQ(nullptr, out);
        for (const char* n : {"b/prt0", "b/prt1"}) EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath(n)));
    }
}

// Copies: a plain count goes to the stream file, a collated one to the job
// file; the copy-free run flag writes neither. The job keeps its hold mode.
TEST_F(Builder, CopiesAndTheJobFile) {
    struct Case {
        const char* copies;
        uint32_t runFlags;
        std::string stream, job;
    } cases[] = {
        {"3", PRMA_RUN_PRINT, "3", "<none>"},
        {"!3", PRMA_RUN_PRINT, "<none>", "3"},
        {"3", PRMA_RUN_PRINT | PRMA_RUN_NOCOPIES, "<none>", "<none>"},
    };
    for (const Case& c : cases) {
        SetUp();
        m_p.fileFlags = PRMA_FILE_STREAM | PRMA_FILE_JOB;
        m_p.copies = const_cast<char*>(c.copies);
        m_p.runFlags = c.runFlags;
        ASSERT_EQ(0, PrMACreateFile(&m_p));
        EXPECT_EQ(c.stream, Value(0, 1, 8)) << c.copies;
        EXPECT_EQ(c.job, Value(1, 9, 5)) << c.copies;
        EXPECT_EQ("@HOLD_SV", Value(1, 9, 2));
        EXPECT_EQ("@NO", Value(1, 9, 11));
        EXPECT_EQ(5u, m_p.jobState & 7u);
        PrMADeleteFile(&m_p);
    }
}

// The printer information file names the form's folder first (from the
// script or the command line) and the form copy's work folder after it;
// the stream file takes the later line of each form and overlay key, and
// a key written once is taken as it stands.
TEST_F(Builder, FormLinesTakeTheLastOfThePrinterFile) {
    m_info = enginetest::WriteFile("b/prt",
                                   "MEDDIR \"\"\nOVLPDIR \"/forms\"\nMEDSUF pmd\n"
                                   "MEDDIR  /tmp/work/\nMEDSUF  pmd\nOVLPSUF  ovd\nOVLPDIR  /forms/ovl\n");
    m_p.printerInfoPath = m_info.data();
    ASSERT_EQ(0, PrMACreateFile(&m_p));
    EXPECT_EQ("/tmp/work/", Value(0, 1, 24));
    EXPECT_EQ("pmd", Value(0, 1, 25));
    EXPECT_EQ("/forms/ovl", Value(0, 1, 26));
    EXPECT_EQ("ovd", Value(0, 1, 28));
}

// Receivers: a fax list of three lines gives three numbered receivers and
// their count; an e-mail list of two lines one key of both joined.
TEST_F(Builder, ReceiversFromLists) {
    const std::string fax = enginetest::WriteFile("b/fax.lst", "0311\n0322\n0333\n");
    const std::string mail = enginetest::WriteFile("b/mail.lst", "a@x\nb@x\n");
    m_p.type = 3;
    m_p.fileFlags = PRMA_FILE_STREAM | PRMA_FILE_FAX;
    m_p.faxReceiverFile = const_cast<char*>(fax.c_str());
    ASSERT_EQ(0, PrMACreateFile(&m_p));
    int h = PrScriptOpen(m_p.outputFiles[3], 8);
    ASSERT_NE(-1, h);
    char v[64] = "";
    ASSERT_NE(-1, PrScriptGetKeyValue(h, 15, 0, "RECEIVER0001", v, sizeof v, 3));
    EXPECT_STREQ("0311", v);
    ASSERT_NE(-1, PrScriptGetKeyValue(h, 15, 0, "RECEIVER0003", v, sizeof v, 3));
    EXPECT_STREQ("0333", v);
    ASSERT_NE(-1, PrScriptGetKeyValue(h, 15, 0, nullptr, v, sizeof v, 3));
    EXPECT_STREQ("3", v);
    EXPECT_EQ("@YES", Value(3, 15, 5));  // the fax defaults
    PrScriptClose(h, 0x1000000);
    PrMADeleteFile(&m_p);

    SetUp();
    m_p.type = 7;
    m_p.fileFlags = PRMA_FILE_STREAM | PRMA_FILE_DELIVERY;
    m_p.mailReceiverFile = const_cast<char*>(mail.c_str());
    ASSERT_EQ(0, PrMACreateFile(&m_p));
    EXPECT_EQ("a@x,b@x", Value(4, 23, 0));
}

TEST(BuilderChecks, ValuesByKind) {
    struct Case {
        DWORD kind;
        const char* value;
        int result;
    } cases[] = {
        {PRMA_CHK_COPIES, "!12", 0},     {PRMA_CHK_COPIES, "0", -2},     {PRMA_CHK_COPIES, "1000", -2},
        {PRMA_CHK_LIST, ",a", -2},       {PRMA_CHK_LIST, "a,", 0},       {PRMA_CHK_BIN, "\"ma\"", 0},
        {PRMA_CHK_DATE, "20240101", 0},  {PRMA_CHK_DATE, "2024011", -2}, {PRMA_CHK_RESUME, "2359001", 0},
        {PRMA_CHK_RESUME, "2400", -2},   {PRMA_CHK_FIELDS2, "a,b,c", -2}, {PRMA_CHK_SIDE, "bothfollow", 0},
        {PRMA_CHK_SCALE, "NO", -2},      {PRMA_CHK_FILE, "/no/such", -6}, {0x777, "x", -2},
        {PRMA_CHK_COPIES, nullptr, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, PrMACheckParam(c.kind, c.value)) << c.value;
    EXPECT_EQ(PRMA_ERR_ATTRIBUTE, PrMACheckAttribute(PRMA_CHK_COPYATTR, "0"));
    EXPECT_EQ(0, PrMACheckAttribute(PRMA_CHK_COPYATTR, ""));

    const PrAssocStr table[] = {{"A", 1}, {nullptr, 9}, {"b", 2}};
    EXPECT_EQ(9, PrAssocStrGetData(table, 3, nullptr, 0)->value);
    EXPECT_EQ(2, PrAssocStrGetData(table, 3, "B", 0)->value);
    EXPECT_EQ(nullptr, PrAssocStrGetData(table, 3, "B", 1));
    EXPECT_EQ(nullptr, PrAssocStrGetData(table, 0, "A", 0));
}

// The report attributes: "!REPORT" from the script with its default, data
// values through the print-side tables, and the changed bit.
TEST(ReportAttributes, ScriptAndDataValues) {
    KEENVTbl env{};
    env.kecOutMethod = 129;
    env.kecRepAttr[2] = KeStrDup("!REPORT");
    env.kecRepAttr[4] = KeStrDup("!REPORT");
    env.kecRepAttr[5] = KeStrDup("SIDEITEM");
    ASSERT_EQ(0, PrRAMakeRepAttr(&env));
    EXPECT_EQ(3u, env.kecRepAttrSummary);
    ASSERT_EQ(0, PrRAInit(&env));
    auto* t = static_cast<PrRAttrEntry*>(env.kecRepAttrTbl);

    const std::string script = enginetest::WriteFile("ra.qiv", "[PRINTER]\nCOPIES 3\n");
    ASSERT_EQ(0, PrRAGetScriptAttr(script.c_str(), -1, 7, t));
    EXPECT_STREQ("CF", t[2].current);  // absent: the default
    EXPECT_STREQ("3", t[4].current);
    EXPECT_TRUE(t[4].flags & PRRA_CHANGED);
    ASSERT_EQ(0, PrRAGetScriptAttr(script.c_str(), -1, 7, t));
    EXPECT_FALSE(t[4].flags & PRRA_CHANGED);  // the same value again

    EXPECT_EQ(0, PrRASetAttrDataFromFile(&t[5], "BOTHFOLLOW"));
    EXPECT_EQ(0, PrRASetAttrDataFromFile(&t[6], "BOTHFOLLOW"));
    EXPECT_STREQ("Y", t[5].current);
    EXPECT_STREQ("0", t[6].current);
    EXPECT_EQ(PRMA_ERR_PARAM, PrRASetAttrDataFromFile(&t[5], "SIDEWAYS"));
    EXPECT_EQ(0, PrRASetAttrDataFromFile(&t[5], ""));
    EXPECT_STREQ("Y", t[5].current);
    EXPECT_FALSE(t[5].flags & PRRA_CHANGED);
    EXPECT_EQ(0, PrRASetAttrDataFromFile(&t[2], "cf"));
    EXPECT_FALSE(t[2].flags & PRRA_CHANGED);  // bins compare without regard to case
    EXPECT_EQ(0, PrRASetAttrDataFromFile(&t[4], "03"));
    EXPECT_TRUE(t[4].flags & PRRA_CHANGED);  // copies compare exactly
    PrRAFreeRepAttr(&env);
    for (char*& s : env.kecRepAttr) Kefrfree(s);
}

}  // namespace
