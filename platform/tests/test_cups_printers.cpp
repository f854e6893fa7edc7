// The print system's queues as the platform sees them, against a private
// scheduler: the printer list with each queue's papers and trays, the
// scheduler's default printer, and a job through a printer context whose
// attributes and document are read back from the scheduler.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cupsscheduler.h"
#include "plat/dc.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/sjis.h"
#include "testenv.h"

namespace {

std::vector<std::string> Names(const char* device, WORD names, int width) {
    const int n = DeviceCapabilities(device, nullptr, names, nullptr, nullptr);
    std::vector<char> buf(static_cast<size_t>(std::max(n, 0)) * static_cast<size_t>(width));
    DeviceCapabilities(device, nullptr, names, buf.data(), nullptr);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(buf.data() + i * width, strnlen(buf.data() + i * width, width));
    return out;
}

std::vector<WORD> Codes(const char* device, WORD what) {
    const int n = DeviceCapabilities(device, nullptr, what, nullptr, nullptr);
    std::vector<WORD> out(static_cast<size_t>(std::max(n, 0)));
    DeviceCapabilities(device, nullptr, what, reinterpret_cast<LPSTR>(out.data()), nullptr);
    return out;
}

std::string PdfText(const std::string& path) {
    std::string out;
    FILE* p = popen(("pdftotext -enc UTF-8 '" + path + "' -").c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

class CupsPrinters : public ::testing::Test {
protected:
    void SetUp() override {
        qivtest::CupsScheduler& cups = qivtest::CupsScheduler::Get();
        cups.AddQueue("Office", true);
        cups.AddQueue("Second");
        plat::gdi::ReloadPrinters();
    }
    void TearDown() override { EXPECT_TRUE(qivtest::CupsScheduler::Get().MachineUntouched()); }

    // One page with a line of text on a context of `device` with `mode`: the
    // results of StartDoc and EndDoc.
    std::pair<int, int> PrintPage(const char* device, const DEVMODE* mode, const std::string& title,
                                  void (*between)() = nullptr) {
        HDC dc = CreateDC(nullptr, device, nullptr, mode);
        EXPECT_NE(dc, nullptr);
        if (dc == nullptr) return {0, 0};
        const std::string sjisTitle = plat::sjis::FromUtf8Lossy(title);
        DOCINFO doc{};
        doc.cbSize = sizeof doc;
        doc.lpszDocName = sjisTitle.c_str();
        const int started = StartDoc(dc, &doc);
        int ended = 0;
        if (started > 0) {
            StartPage(dc);
            TextOut(dc, 300, 300, "CUPS-PAGE-ONE", 13);
            EndPage(dc);
            if (between != nullptr) between();
            ended = EndDoc(dc);
        }
        DeleteDC(dc);
        return {started, ended};
    }
};

// Both queues and the built-in printer are listed, the scheduler's default
// is the default printer, and each queue shows the papers and trays of its
// driver, after a restart of the scheduler too; a new scheduler default is
// seen after the list is read again.
TEST_F(CupsPrinters, ListShowsQueuesWithPapersTraysAndTheSchedulersDefault) {
    DWORD needed = 0, count = 0;
    EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
    std::vector<BYTE> buf(needed);
    ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, buf.data(), needed, &needed, &count));
    const auto* info = reinterpret_cast<const PRINTER_INFO_2*>(buf.data());
    std::vector<std::string> names;
    for (DWORD i = 0; i < count; ++i) {
        names.emplace_back(info[i].pPrinterName);
        EXPECT_EQ((info[i].Attributes & PRINTER_ATTRIBUTE_DEFAULT) != 0, names.back() == "Office")
            << names.back();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Office", "Second", "PDF"}));
    char def[64] = {};
    DWORD size = sizeof def;
    ASSERT_TRUE(GetDefaultPrinter(def, &size));
    EXPECT_STREQ(def, "Office");

    EXPECT_EQ(Names("Office", DC_PAPERNAMES, 64), (std::vector<std::string>{"A4", "A5", "Letter"}));
    EXPECT_EQ(Codes("Office", DC_PAPERS), (std::vector<WORD>{DMPAPER_A4, DMPAPER_A5, DMPAPER_LETTER}));
    EXPECT_EQ(Names("Office", DC_BINNAMES, 24),
              (std::vector<std::string>{"Automatic", "Tray 1", "Tray 2", "Manual Feed"}));
    EXPECT_EQ(Codes("Office", DC_BINS),
              (std::vector<WORD>{DMBIN_AUTO, DMBIN_UPPER, DMBIN_LOWER, DMBIN_MANUAL}));
    EXPECT_EQ(DeviceCapabilities("Office", nullptr, DC_DUPLEX, nullptr, nullptr), 1);
    // The print dialog's defaults: the scheduler's default printer with its
    // default paper and tray.
    CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    ASSERT_TRUE(dialog.GetDefaults());
    EXPECT_EQ(dialog.GetDeviceName(), "Office");
    const LPDEVMODE dm = dialog.GetDevMode();
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(dm->dmDefaultSource, DMBIN_AUTO);
    GlobalUnlock(dialog.m_pd.hDevMode);
    GlobalFree(dialog.m_pd.hDevMode);
    GlobalFree(dialog.m_pd.hDevNames);
    // A scheduler started again names the trays as before.
    qivtest::CupsScheduler::Get().Stop();
    qivtest::CupsScheduler::Get().Start();
    plat::gdi::ReloadPrinters();
    EXPECT_EQ(Names("Office", DC_BINNAMES, 24),
              (std::vector<std::string>{"Automatic", "Tray 1", "Tray 2", "Manual Feed"}));

    qivtest::CupsScheduler::Get().Run({"lpadmin", "-d", "Second"});
    plat::gdi::ReloadPrinters();
    size = sizeof def;
    ASSERT_TRUE(GetDefaultPrinter(def, &size));
    EXPECT_STREQ(def, "Second");
}

// A job with two copies, both sides along the long edge, A4 from the lower
// tray and a Japanese title: the scheduler holds those attributes, and the
// device's file is the page.
TEST_F(CupsPrinters, JobCarriesItsSettingsToTheQueue) {
    qivtest::CupsScheduler& cups = qivtest::CupsScheduler::Get();
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_COPIES | DM_DUPLEX | DM_PAPERSIZE | DM_DEFAULTSOURCE;
    mode.dmCopies = 2;
    mode.dmDuplex = DMDUP_VERTICAL;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmDefaultSource = DMBIN_LOWER;
    const auto [started, ended] = PrintPage("Second", &mode, "請求書 二〇二六年");
    ASSERT_GT(started, 0);
    ASSERT_EQ(ended, 1) << plat::gdi::LastPrintSystemMessage();
    const auto job = cups.NewJob("Second");
    qivtest::ExpectJob(job, {{"job-state", "completed"},
                             {"job-name", "請求書 二〇二六年"},
                             {"copies", "2"},
                             {"sides", "two-sided-long-edge"},
                             {"media", "iso_a4_210x297mm"},
                             {"media-source", "tray-2"},
                             {"document-format", "application/pdf"}});
    EXPECT_NE(PdfText(cups.Output("Second")).find("CUPS-PAGE-ONE"), std::string::npos);
}

// A queue that is stopped or refuses jobs, is deleted while the job is
// drawn, or a scheduler that is gone: the job fails with the reason naming
// the printer, and nothing of it stays queued.
TEST_F(CupsPrinters, RefusedJobsFailAndLeaveNothingQueued) {
    qivtest::CupsScheduler& cups = qivtest::CupsScheduler::Get();
    struct Case {
        const char* what;
        void (*before)();
        void (*between)();
        void (*after)();
        const char* reason;
    };
    static const Case kCases[] = {
        {"stopped", [] { qivtest::CupsScheduler::Get().StopQueue("Second"); }, nullptr,
         [] { qivtest::CupsScheduler::Get().StartQueue("Second"); }, "stopped"},
        {"rejecting", [] { qivtest::CupsScheduler::Get().RejectJobs("Second"); }, nullptr,
         [] { qivtest::CupsScheduler::Get().AcceptJobs("Second"); }, "does not accept jobs"},
        {"deleted while printing", nullptr, [] { qivtest::CupsScheduler::Get().DeleteQueue("Second"); },
         [] { qivtest::CupsScheduler::Get().AddQueue("Second"); }, "creating the job"},
        {"scheduler stopped", [] { qivtest::CupsScheduler::Get().Stop(); }, nullptr,
         [] { qivtest::CupsScheduler::Get().Start(); }, "cannot be reached"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.before != nullptr) c.before();
        const auto [started, ended] = PrintPage("Second", nullptr, "refused", c.between);
        EXPECT_TRUE(started <= 0 || ended <= 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
        const std::string reason = plat::gdi::LastPrintSystemMessage();
        EXPECT_NE(reason.find("printer \"Second\""), std::string::npos) << reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        c.after();
        EXPECT_TRUE(cups.Jobs("Second", "not-completed").empty());
    }
    EXPECT_TRUE(cups.Jobs("Second", "all").empty());
}

}  // namespace
