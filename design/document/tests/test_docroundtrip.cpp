// End to end: a new form saved, converted by the real converter, published
// and opened again; a publish killed half-way; an overlay larger than the
// first memory block.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <set>

#include "docfiles.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "plat/kernel.h"
#include "plat/registry.h"

using docfiles::Files;
using docfiles::FormDoc;
using docfiles::Read;
using docfiles::Write;
namespace fs = std::filesystem;

namespace {

// The partitions and items of a form as a user sees them; the converter
// adds the print script's data to the definition, so bytes differ.
std::string Describe(CKladeDoc& doc) {
    std::ostringstream out;
    CMedGroupList& parts = doc.GetMedMng()->GetGroupList();
    for (POSITION p = parts.GetHeadPosition(); p;) {
        CMedGroup* part = parts.GetNext(p);
        out << "[" << part->GetName() << " " << part->GetHeight() << "]";
        CMedItemList& items = part->GetItemList();
        for (POSITION i = items.GetHeadPosition(); i;) {
            CMedItem* item = items.GetNext(i);
            CRect r = item->GetItmRect();
            out << " " << item->GetItemName() << " " << item->GetKind() << " " << r.left << "," << r.top
                << "," << r.right << "," << r.bottom << " " << item->GetLength();
        }
    }
    return out.str();
}

}  // namespace

TEST(RoundTrip, SavedConvertedPublishedAndReopened) {
    Files f;
    docfiles::InstallFolder(f.host.folder / "install");
    f.host.installPath = QIVCONVERT_DIR;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    plat::msgseam::Clear();
    ASSERT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
    for (const auto& m : plat::msgseam::Recorded()) ADD_FAILURE() << m.number << " " << m.text;
    EXPECT_TRUE(doc->GetConvResult());
    EXPECT_EQ(f.host.saveState, 1u);
    for (const char* ext : {".pmd", ".psf", ".qiv"}) EXPECT_EQ(Read(f.Target(ext)), Read(f.Work(ext))) << ext;
    FormDoc again(&f.tmpl);
    ASSERT_TRUE(again.OnOpenDocument(f.Target(".pmd").c_str()));
    EXPECT_EQ(Describe(again), Describe(*doc));
}

// A publisher killed at any moment leaves every target whole: the old
// contents or a complete new one.
TEST(RoundTrip, KilledPublishLeavesWholeFiles) {
    Files f;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    const char* const kinds[] = {".pmd", ".psf", ".qiv"};
    auto contents = [](char fill, const char* ext) { return std::string(1 << 20, fill) + ext; };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        for (const char* ext : kinds) Write(f.Target(ext), contents('O', ext));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                for (const char* ext : kinds) Write(f.Work(ext), contents(i % 2 ? 'A' : 'B', ext));
                doc->BackupFiles(TRUE);
            }
        }
        usleep(static_cast<useconds_t>(3000 + round * 7000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (const char* ext : kinds) {
            const std::string now = Read(f.Target(ext));
            EXPECT_TRUE(now == contents('O', ext) || now == contents('A', ext) || now == contents('B', ext))
                << ext << " has " << now.size() << " bytes";
        }
    }
}

namespace {

// The version mark ("V" and two digits, the item's name) that a published
// file carries; empty when it carries none.
std::string VersionOf(const fs::path& path) {
    const std::string bytes = Read(path);
    for (size_t at = bytes.find('V'); at != std::string::npos; at = bytes.find('V', at + 1))
        if (at + 3 <= bytes.size() && isdigit(static_cast<unsigned char>(bytes[at + 1])) &&
            isdigit(static_cast<unsigned char>(bytes[at + 2])) &&
            (at + 3 == bytes.size() || !isdigit(static_cast<unsigned char>(bytes[at + 3]))))
            return bytes.substr(at, 3);
    return {};
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

// Saves killed at random moments, each followed by a start (the open that
// the start makes): the published definition and print script are always of
// one save, and nothing of the killed step stays in the folder.
TEST(RoundTrip, KilledSavesLeaveWholeSets) {
    Files f;
    docfiles::InstallFolder(f.host.folder / "install");
    f.host.installPath = QIVCONVERT_DIR;
    std::unique_ptr<FormDoc> doc = f.NewForm();
    ASSERT_TRUE(doc);
    // A large overlay image, so that publishing takes long enough to be
    // killed inside.
    const int width = 1000, height = 1000;
    std::vector<BYTE> dib(40 + 4 * 256 + static_cast<size_t>(width) * height);
    BITMAPINFOHEADER info{};
    info.biSize = 40;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 8;
    std::memcpy(dib.data(), &info, 40);
    for (size_t i = 40; i < dib.size(); ++i) dib[i] = static_cast<BYTE>(i * 7 + 3);
    auto* image = new COvdItemImage;
    CPoint from(100, 200), to(2300, 2200);
    image->SetItmStrPos(from);
    image->SetItmEndPos(to);
    image->SetImgType(OVD_IMG_DIB);
    ASSERT_TRUE(image->SetPackedBitmap(dib.data(), dib.size()));
    doc->GetManageOvdItm()->AddOvdItem(image);
    doc->GetManageOvdItm()->SetZqOvd(1);
    auto save = [&f](FormDoc& form, int version) {
        char name[16];
        snprintf(name, sizeof name, "V%02d", version);
        form.GetMedMng()->GetItemList().GetHead()->SetItemName(name);
        return form.OnSaveDocument(f.Work(".pmd").c_str());
    };
    // One save timed whole, one publish timed alone: the kill moments.
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save(*doc, 0));
    const double saveTime = Seconds(start);
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(doc->BackupFiles(TRUE));
    const double publishTime = Seconds(start) + 0.0005;
    ASSERT_EQ(VersionOf(f.Target(".pmd")), "V00");
    ASSERT_EQ(VersionOf(f.Target(".qiv")), "V00");
    std::srand(64);
    int mixed = 0;
    std::set<std::string> published;
    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE(round);
        for (const char* ext : {".pmd", ".ovd", ".psf", ".qiv"}) fs::remove(f.Work(ext) + ".bak");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            save(*doc, round);
            _exit(0);
        }
        const double fraction = static_cast<double>(std::rand()) / RAND_MAX;
        // Every fifth save is left to end: on a loaded machine each timed
        // kill may fall before publishing, and these rounds publish still.
        const bool ended = round % 5 == 0;
        // A child reaped while its publishing was awaited is not killed: its
        // number may be another process's by then.
        bool running = true;
        if (!ended) {
            if (round % 2) {
                usleep(static_cast<useconds_t>(fraction * saveTime * 1e6));
            } else {
                // Into the publishing itself: from its first file on.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (!fs::exists(f.host.folder / "FORM1.publish") && !fs::exists(f.Work(".pmd") + ".bak") &&
                       std::chrono::steady_clock::now() < deadline &&
                       (running = waitpid(child, nullptr, WNOHANG) == 0))
                    usleep(50);
                if (running) usleep(static_cast<useconds_t>(fraction * publishTime * 1e6));
            }
            if (running) kill(child, SIGKILL);
        }
        if (running) waitpid(child, nullptr, 0);
        // The next start opens the form again; the next round saves it.
        doc = std::make_unique<FormDoc>(&f.tmpl);
        ASSERT_TRUE(doc->OnOpenDocument(f.Work(".pmd").c_str()));
        doc->SetPathName(f.Work(".pmd").c_str(), FALSE);
        const std::string pmd = VersionOf(f.Target(".pmd")), qiv = VersionOf(f.Target(".qiv"));
        EXPECT_FALSE(pmd.empty());
        if (pmd != qiv) ++mixed;
        if (ended) {
            char name[16];
            snprintf(name, sizeof name, "V%02d", round);
            EXPECT_EQ(pmd, name);
        }
        published.insert(pmd);
        for (const auto& e : fs::directory_iterator(f.host.folder)) {
            const std::string name = e.path().filename().string();
            const bool stray = name.find(".bak") != std::string::npos || name.find(".new") != std::string::npos ||
                               name.find(".publish") != std::string::npos;
            EXPECT_FALSE(stray) << name;
        }
    }
    EXPECT_EQ(mixed, 0);
    // Saves of several rounds were published whole, the ones left to end
    // among them.
    EXPECT_GT(published.size(), 6u);
}

// The overlay is never cut short: a block larger than the first million
// bytes is grown and written whole.
TEST(RoundTrip, LargeOverlayWrittenWhole) {
    Files f;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    // An 8-bit image of 1100 by 1000 pixels and a line: more than a million
    // bytes of image data.
    const int width = 1100, height = 1000;
    std::vector<BYTE> dib(40 + 4 * 256 + static_cast<size_t>(width) * height);
    BITMAPINFOHEADER info{};
    info.biSize = 40;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 8;
    std::memcpy(dib.data(), &info, 40);
    for (size_t i = 40; i < dib.size(); ++i) dib[i] = static_cast<BYTE>(i * 7 + 3);
    auto* image = new COvdItemImage;
    CPoint from(100, 200), to(2300, 2200);
    image->SetItmStrPos(from);
    image->SetItmEndPos(to);
    image->SetImgType(OVD_IMG_DIB);
    ASSERT_TRUE(image->SetPackedBitmap(dib.data(), dib.size()));
    ovd->AddOvdItem(image);
    auto* line = new COvdItemLine;
    CPoint a(100, 100), b(500, 100);
    line->SetItmStrPos(a);
    line->SetItmEndPos(b);
    ovd->AddOvdItem(line);
    const int count = 2;
    const std::string path = (f.host.folder / "BIG.ovd").string();
    ASSERT_TRUE(doc->SaveOvdToMemory(path.c_str()));
    EXPECT_GT(fs::file_size(path), 1000000u);
    CManageOvdItm back;
    ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0);
    EXPECT_EQ(back.OvdItemList.GetCount(), count);
}

// What the user gave the work script's other sections (as the data-definition
// editor writes them) stays through the next saves, and the published script
// is the work script.
TEST(RoundTrip, TheUsersSectionsStayThroughSaves) {
    Files f;
    docfiles::InstallFolder(f.host.folder / "install");
    f.host.installPath = QIVCONVERT_DIR;
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
    std::string script = Read(f.Work(".qiv"));
    for (const char* line : {"FIELDTYPE CSV\n", "OUTPRINT 1\n", "PRTDRV PDF\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;
    // The user's own choices: Shift-JIS input with a tab, a printer queue,
    // a comment and the job section.
    for (auto [from, to] : {std::pair<std::string, std::string>{"FIELDTYPE CSV\n", "FIELDTYPE VARIABLE\n"},
                            {"DELIMITER ,\n", "DELIMITER TAB\n"},
                            {"INDATACODE utf8\n", "INDATACODE sjis  # the host's files\n"},
                            {"PRTDRV PDF\n", "PRTDRV Office\n"}}) {
        const size_t at = script.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        script.replace(at, from.size(), to);
    }
    script += "\n[JOB PRINT]\nSPOOL @HOLD\n";
    Write(f.Work(".qiv"), script);
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        doc->SetModifiedFlag(TRUE);
        ASSERT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
        EXPECT_EQ(Read(f.Work(".qiv")), script);
        EXPECT_EQ(Read(f.Target(".qiv")), script);
    }
}
