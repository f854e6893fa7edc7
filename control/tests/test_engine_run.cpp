// The control's driver against the real engine, loaded by name: page counts
// and print runs of a card form over CSV data.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "enginetest.h"
#include "mediafixture.h"
#include "dspmessage.h"
#include "goldenimage.h"
#include "plat/metafile.h"
#include "plat/wnd.h"
#include "preview.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "qivctrl.h"
#include "qivctrlx.h"
#include "qivfolder.h"
#include "samplemaker.h"
#include "plat/inifile.h"
#include "plat/registry.h"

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

// The engine logs the options it is given; no password the control sends
// reaches that log, whichever option carries it.
TEST_F(CtrlEngineRun, PasswordsNeverReachTheEngineLog)
{
    CQivCtrl d;
    d.Props().SetDBPassword("dbsecret");
    d.Props().SetDBName("DSN=sales;PWD=connsecret");
    d.Props().SetCrewlanePassword("crewsecret");
    d.Props().SetCrewlaneUser("ann");
    d.Props().SetPdfPwd("opensecret");
    d.Props().SetPdfSecupwd("lock" "secret");
    Prepare(d);
    enginetest::TraceCapture traces;
    d.PageCount();
    bool logged = false, connection = false;
    for (const qivlog::Record& r : traces.records)
        for (const auto& f : r.fields) {
            logged = logged || f.text.find("-joincrewl") != std::string::npos;
            connection = connection || f.text.find("DSN=sales;PWD=********") != std::string::npos;
            for (const char* secret : {"dbsecret", "crewsecret", "opensecret", "locksecret", "connsecret"})
                EXPECT_EQ(f.text.find(secret), std::string::npos) << f.text;
        }
    EXPECT_TRUE(logged);  // the options were logged, masked
    EXPECT_TRUE(connection);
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

namespace {

class CtrlMethodRun : public CtrlEngineRun {
protected:
    void SetUp() override
    {
        CtrlEngineRun::SetUp();
        plat::msgseam::Clear();
    }
    void Configure(CLumadriveCtrl& c)
    {
        c.Props().SetAssetsDir(m_assets.c_str());
        c.Props().SetScriptFile("LIST");
        c.Props().SetDataFile(m_data.c_str());
        c.Props().SetMessageMode(2);
        c.SetStatusInfo([this](short flg) { m_status.push_back(flg); });
    }
    std::vector<short> m_status;
};

TEST_F(CtrlMethodRun, RefusalsAndTheirMessages)
{
    CLumadriveCtrl first;
    Configure(first);
    first.Props().SetScriptFile("");
    EXPECT_EQ(first.PrintOut(), -1);  // no script: row 1
    ASSERT_EQ(plat::msgseam::Recorded().size(), 1u);
    EXPECT_EQ(plat::msgseam::Recorded()[0].text, CDspMessage::RowText(1));
    EXPECT_EQ(plat::msgseam::Recorded()[0].caption, "Qivctrl");
    EXPECT_EQ(m_status, (std::vector<short>{1, 0}));
    {
        CLumadriveCtrl second;
        Configure(second);
        second.Props().SetJobDeterrent(TRUE);
        EXPECT_EQ(second.PrintOut(), -2);  // the first control owns the runs
        ASSERT_EQ(plat::msgseam::Recorded().size(), 2u);
        EXPECT_EQ(plat::msgseam::Recorded()[1].text, CDspMessage::RowText(12));
        EXPECT_EQ(plat::msgseam::Recorded()[1].caption, CDspMessage::Caption(1));
    }
    EXPECT_EQ(CLumadriveCtrl::RunOwner(), &first);
}

} // namespace

namespace {

std::string FileBytes(const CString& sysPath)
{
    std::ifstream in(plat::ToNativePath(sysPath.str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(CtrlMethodRun, InstallationChoosesMessageBoxesAndDataCode)
{
    CLumadriveCtrl c;
    Configure(c);
    c.Props().SetMessageMode(0);
    struct Case {
        const char* config;
        size_t boxes;
    };
    for (Case k : {Case{"ERRMSG Y\n", 1}, Case{"ERRMSG N\n", 0}, Case{"", 0}}) {
        enginetest::WriteFile("install/config.qiv", k.config);
        plat::msgseam::Clear();
        EXPECT_EQ(c.EndData(), -1);  // row 3, as a box or as an event report
        EXPECT_EQ(plat::msgseam::Recorded().size(), k.boxes) << k.config;
    }
    // DataCode 0 takes the installation's input code (UTF-8 is 3 there).
    c.Props().SetMessageMode(2);
    c.Props().SetDataCode(0);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, QIVFOLDER_ENVIRON_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    for (DWORD code : {3u, 0u}) {
        RegSetValueEx(key, QIVFOLDER_INDATACODE, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&code), sizeof code);
        plat::msgseam::Clear();
        EXPECT_EQ(c.StartData(), code == 0 ? 0 : -1) << code;
        EXPECT_EQ(plat::msgseam::Recorded().empty(), code == 0) << code;
    }
    RegCloseKey(key);
    EXPECT_EQ(c.StopData(), 0);
}

TEST_F(CtrlMethodRun, DataMethodsOutOfOrderAndOtherCodes)
{
    CLumadriveCtrl c;
    Configure(c);
    struct Case {
        short (CLumadriveCtrl::*call)();
        int row;
    };
    for (Case k : {Case{&CLumadriveCtrl::EndData, 3}, Case{&CLumadriveCtrl::StopData, 8}}) {
        EXPECT_EQ((c.*k.call)(), -1);
        EXPECT_EQ(plat::msgseam::Recorded().back().text, CDspMessage::RowText(k.row));
    }
    EXPECT_EQ(c.DataWrite("x"), -1);
    EXPECT_EQ(plat::msgseam::Recorded().back().text, CDspMessage::RowText(2));
    c.Props().SetDataCode(4);
    EXPECT_EQ(c.StartData(), -1);  // refused, and no file made
    EXPECT_EQ(plat::msgseam::Recorded().back().text, CDspMessage::RowText(27));
    EXPECT_EQ(c.StartDataFile().GetLength(), 0);
    c.Props().SetDataCode(1);
    ASSERT_EQ(c.StartData(), 0);
    EXPECT_EQ(c.StartData(), -1);
    EXPECT_EQ(plat::msgseam::Recorded().back().text, CDspMessage::RowText(4));
    std::string native;
    {
        CLumadriveCtrl gone;  // the destructor removes its file
        ASSERT_EQ(gone.StartData(), 0);
        native = plat::ToNativePath(gone.StartDataFile().str());
    }
    struct stat st {};
    EXPECT_NE(stat(native.c_str(), &st), 0);
}

} // namespace

namespace {

// Whole print runs of the bundled list sample, saved by the form model's own
// saver, through the real engine and print-stream renderer into PDF files.
class CtrlSamplePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        enginetest::SetInstallFolder("install");
        enginetest::WriteFile("install/config.qiv", "");
        ASSERT_TRUE(samples::WriteAll(enginetest::NativePath("samples")));
        std::filesystem::create_directories(enginetest::NativePath("out"));
        plat::msgseam::Clear();
    }
    void Configure(CLumadriveCtrl& c)
    {
        c.Props().SetAssetsDir(enginetest::SysPath("samples").c_str());
        c.Props().SetScriptFile(samples::kListForm);
        // The script names its form without a folder, which the engine
        // looks for beside the run: the host names it.
        c.Props().SetFormatFile(enginetest::SysPath("samples/LIST.pmd").c_str());
        c.Props().SetDataFile(enginetest::SysPath("samples/list_sjis.csv").c_str());
        c.Props().SetVisualDir(enginetest::SysPath("out").c_str());
        c.Props().SetPrinterName("PDF");
        c.Props().SetMessageMode(2);
        c.SetStatusInfo([this](short flg) { m_status.push_back(flg); });
    }
    // The text of the PDF the run wrote, through pdftotext.
    std::string PdfText()
    {
        const std::string pdf = enginetest::NativePath("out/LIST.pdf");
        const std::string txt = pdf + ".txt";
        if (std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()) != 0)
            return {};
        std::ifstream in(txt);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<short> m_status;
};

TEST_F(CtrlSamplePrint, PageCountAndPrintOutReuseTheLoadedEngine)
{
    CLumadriveCtrl c;
    Configure(c);
    enginetest::TraceCapture traces;
    const long pages = c.PageCount();
    ASSERT_GE(pages, 1);
    EXPECT_EQ(c.PrintOut(), 0);
    EXPECT_EQ(c.Props().GetPrintOutputPages(), pages);
    EXPECT_NE(PdfText().find("A10001"), std::string::npos);
    int calls = 0;
    for (const std::string& t : traces.Texts(CDspMessage::kTraceInfo))
        calls += t.find(CDspMessage::Sjis("qivmainの呼び出し(モード：14)")) != std::string::npos ? 1 : 0;
    EXPECT_EQ(calls, 1);
}

// Every run takes JobDeterrent as it stands: the page count of a control
// with the flag runs in 11, and one after a flagged print run without it in 14.
TEST_F(CtrlSamplePrint, EveryRunTakesJobDeterrentAsItStands) {
    CLumadriveCtrl c;
    Configure(c);
    enginetest::TraceCapture traces;
    auto modes = [&] {
        std::vector<int> found;
        for (const std::string& t : traces.Texts(CDspMessage::kTraceInfo))
            for (int mode : {10, 11, 12, 13, 14, 15})
                if (t.find(CDspMessage::Sjis("qivmainの呼び出し(モード：") + std::to_string(mode) + ")") !=
                    std::string::npos)
                    found.push_back(mode);
        return found;
    };
    c.Props().SetJobDeterrent(TRUE);
    EXPECT_GE(c.PageCount(), 1);
    EXPECT_EQ(c.PrintOut(), 0);
    c.Props().SetJobDeterrent(FALSE);
    EXPECT_GE(c.PageCount(), 1);
    EXPECT_EQ(modes(), (std::vector<int>{11, 12, 14}));
}

// The output name a host gives is one file name in the output folder.
TEST_F(CtrlSamplePrint, OutputNameStaysInTheOutputFolder) {
    CLumadriveCtrl c;
    Configure(c);
    c.Props().SetOutputName("..\\..\\victim");
    EXPECT_EQ(c.PrintOut(), 0);
    EXPECT_TRUE(std::filesystem::exists(enginetest::NativePath("out/______victim.pdf")));
    EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath("out/../../victim.pdf")));
}

TEST_F(CtrlSamplePrint, RunsFireStatusAndFillPageCounts)
{
    CLumadriveCtrl c;
    Configure(c);
    long r = 0;
    ASSERT_TRUE(c.Invoke("PageCount", {}, &r));
    ASSERT_GE(r, 1);
    const long pages = r;
    ASSERT_TRUE(c.Invoke(128, {}, &r));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c.Props().GetPrintOutputPages(), pages);
    EXPECT_EQ(m_status, (std::vector<short>{1, 0, 1, 0}));
    EXPECT_EQ(CLumadriveCtrl::RunBusy(), 0);
    EXPECT_TRUE(plat::msgseam::Recorded().empty());
}

TEST_F(CtrlSamplePrint, DataHandedOverReplacesTheDataFile)
{
    CLumadriveCtrl c;
    Configure(c);
    c.Props().SetDataFile("missing.dat");
    ASSERT_EQ(c.StartData(), 0);
    const std::string record = enginetest::Sjis("Z90001,りんご,2,300,");
    ASSERT_EQ(c.DataWrite(record.c_str()), 0);
    EXPECT_EQ(c.PrintOut(), -1);  // not ended yet: row 6
    EXPECT_EQ(plat::msgseam::Recorded().back().text, CDspMessage::RowText(6));
    ASSERT_EQ(c.EndData(), 0);
    EXPECT_EQ(FileBytes(c.StartDataFile()), record + "\n");
    const std::string native = plat::ToNativePath(c.StartDataFile().str());
    struct stat st {};
    ASSERT_EQ(stat(native.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(native.rfind(plat::PrivateTempFolder(), 0), 0u);
    EXPECT_NE(native.find(std::to_string(getpid())), std::string::npos);
    EXPECT_EQ(c.PrintOut(), 0);
    EXPECT_EQ(c.Props().GetPrintOutputPages(), 1);
    EXPECT_NE(PdfText().find("Z90001"), std::string::npos);
    ASSERT_EQ(c.StopData(), -1);  // ready, not writing: the file stays
    ASSERT_EQ(c.StartData(), 0);  // the earlier file goes
    EXPECT_NE(stat(native.c_str(), &st), 0);
    ASSERT_EQ(c.StopData(), 0);
    EXPECT_EQ(c.StartDataFile().GetLength(), 0);
}

} // namespace

namespace {

// The preview's windows need the window layer's application object: it is
// made before the first engine run, which would make a plain one for its
// drawing.
class WindowApplication : public ::testing::Environment {
public:
    void SetUp() override { plat::wnd::EnsureApplication(); }
};
const ::testing::Environment* const g_windowApplication =
    ::testing::AddGlobalTestEnvironment(new WindowApplication);

class HostSite : public IQivCtrlSite {
public:
    bool IsVisible() const override { return true; }
    CWnd* GetOwnerWindow() const override { return nullptr; }
    void OnActivate(bool) override {}
    void OnFocus(bool) override {}
};

// The preview of the list sample over the real engine: the renderer records
// the first page into the control's metafile, on the screen's resolution, or
// on the 720-dpi reference when the installation has a default printer, and
// the preview window plays it with the sample's texts and rules, at its own
// size and at half of it.
TEST_F(CtrlSamplePrint, PreviewPlaysTheRenderersPageWithItsTextsAndRules)
{
    for (const char* device : {"", "PDF,qiv,PDF:"}) {
        SCOPED_TRACE(device);
        WriteProfileString("windows", "device", device[0] != '\0' ? device : nullptr);
        const std::string name = device[0] != '\0' ? "preview_sample_printer" : "preview_sample_screen";
        HostSite site;
        CLumadriveCtrl c;
        c.SetSite(&site);
        Configure(c);
        c.Props().SetPreviewRate("100");
        ASSERT_TRUE(c.CreateEx(0, nullptr, "qivctrl", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr));
        plat::wnd::PumpMessages();
        std::filesystem::remove(enginetest::NativePath("out/LIST.pdf"));  // an earlier print's
        ASSERT_EQ(c.View(), 0);
        plat::wnd::PumpMessages();
        ASSERT_TRUE(c.GetPreView()->HasPage());
        // The page on show is the renderer's own recording, on the resolution
        // asked for, not a picture of a PDF.
        HENHMETAFILE page = GetEnhMetaFile(plat::ToNativePath(c.Driver().m_strMetafile.str()).c_str());
        ASSERT_NE(page, nullptr);
        char description[32] = {};
        GetEnhMetaFileDescription(page, sizeof description - 1, description);
        ENHMETAHEADER head{};
        GetEnhMetaFileHeader(page, sizeof head, &head);
        DeleteEnhMetaFile(page);
        EXPECT_STREQ(description, "qivprintstream");
        EXPECT_EQ(head.szlDevice.cx * 254 / head.szlMillimeters.cx / 10 >= 700, device[0] != '\0');
        EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath("out/LIST.pdf")));
        qivtest::ExpectGolden((name + "_page1").c_str(), plat::wnd::GrabWindow(c.GetSafeHwnd()));
        ASSERT_EQ(c.SetViewRate(1), 0);  // zoom out: 75 %
        ASSERT_EQ(c.SetViewRate(1), 0);  // 50 %
        EXPECT_EQ(c.GetNowViewRate(), 50);
        plat::wnd::PumpMessages();
        qivtest::ExpectGolden((name + "_page1_half").c_str(), plat::wnd::GrabWindow(c.GetSafeHwnd()));
        c.DestroyWindow();
    }
    WriteProfileString("windows", "device", nullptr);
}

} // namespace
