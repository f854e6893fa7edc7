// The control's driver against the real engine, loaded by name: page counts
// and print runs of a card form over CSV data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enginetest.h"
#include "mediafixture.h"
#include "qivctrl.h"

namespace {

class CtrlEngineRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        enginetest::SetInstallFolder("install");
        enginetest::WriteFile("install/config.qiv", "");
        m_assets = enginetest::SysPath("assets");
        enginetest::WriteFile("assets/CARD.pmd", std::string(1024, 'p'));
        enginetest::WriteFile("assets/LIST.qiv",
                              "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF pmd\nFIELDTYPE CSV\nOUTPRINT 1\nMEDDIR " +
                                  m_assets +
                                  "\n[PRINTER]\nPRTDRV PDF\nPAPERKIND C\n[DATA FORMAT]\nNAME\nCODE\n");
        m_data = enginetest::WriteFile("assets/list.dat", "Smith,12\nLee,7\nKim,3\n");
    }

    void Prepare(CQivCtrl& d)
    {
        d.Props().SetAssetsDir((m_assets + "\\").c_str());
        d.Props().SetMessageMode(1);
        d.m_strScriptFile = "LIST";
        d.m_strDataFile = m_data.c_str();
        ASSERT_EQ(d.Init(0), 0);
    }

    enginetest::FixtureProvider m_forms;
    enginetest::EventCapture m_events;
    std::string m_assets;
    std::string m_data;
};

TEST_F(CtrlEngineRun, PageCountAndPrintOutReuseTheLoadedEngine)
{
    CQivCtrl d;
    Prepare(d);
    EXPECT_EQ(d.PageCount(), 3);
    EXPECT_EQ(d.m_nLastPageCount, 3);
    d.m_lStartPage = 0;
    d.m_lEndPage = 0;
    d.m_nCopies = 0;
    EXPECT_EQ(d.PrintOut(), 0);
    EXPECT_EQ(d.m_pages[0], 3);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(d.m_pages[i], 0);
    d.m_lStartPage = 2;
    d.m_lEndPage = 3;
    EXPECT_EQ(d.PrintOut(), 0);
    EXPECT_EQ(d.m_pages[0], 2);
}

TEST_F(CtrlEngineRun, MissingScriptNeverReachesTheEngine)
{
    CQivCtrl d;
    Prepare(d);
    d.m_strScriptFile = "";
    EXPECT_EQ(d.PrintOut(), -1);
    EXPECT_EQ(d.m_pages[0], 0);
}

} // namespace
