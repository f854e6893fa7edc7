// Save As offers the form's own definition, shown with "/"; a save there and
// one to another folder each write, convert and publish their own work files,
// and the form saved elsewhere opens again from there with its script.
#include <gtest/gtest.h>

#include <sstream>

#include "shelltest.h"

namespace seam = plat::msgseam;
namespace fs = std::filesystem;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<UINT> Numbers() {
    std::vector<UINT> numbers;
    for (const auto& m : seam::Recorded())
        if (m.number != 0) numbers.push_back(m.number);
    return numbers;
}

}  // namespace

TEST(SaveAs, ToTheFormsFolderAndToAnotherFolder) {
    Installation inst;
    const fs::path samples = QIV_SAMPLES_DIR;
    // The work files of the published form LIST.
    for (const char* ext : {".pmd", ".psf", ".qiv"})
        for (const char* name : {"LIST", "NLIST"})
            fs::copy_file(samples / (std::string("LIST") + ext), inst.resources / (name + std::string(ext)),
                          fs::copy_options::overwrite_existing);
    // A converter that notes its arguments and succeeds.
    const fs::path converter = inst.install / "qivconvert";
    std::ofstream(converter) << "#!/bin/sh\necho \"$@\" >> '" << (inst.install / "args").string() << "'\n";
    fs::permissions(converter, fs::perms::owner_all);
    const fs::path other = inst.resources.parent_path() / "other";
    fs::create_directories(other);
    seam::SetMode(seam::Mode::Record);
    RunningApp run("NLIST");
    ASSERT_TRUE(run.started);
    const std::string offered = (inst.resources / "NLIST.pmd").string();
    const std::string choices[] = {offered, (other / "NCOPY.pmd").string()};
    for (const std::string& chosen : choices) {
        SCOPED_TRACE(chosen);
        CKladeDoc* doc = run.OpenDocument();
        ASSERT_NE(doc, nullptr);
        std::string proposed;
        seam::SetDialogScript(QIV_IDD_FILESAVE, [&](seam::ModalDialog& d) {
            proposed = d.GetText(QIV_IDC_PATH);
            d.SetText(QIV_IDC_PATH, chosen);
            d.PressButton(IDOK);
        });
        seam::Clear();
        doc->SetModifiedFlag(TRUE);
        run.app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
        plat::wnd::PumpMessages();
        seam::ClearDialogScripts();
        EXPECT_EQ(proposed, offered);
        // The form saved elsewhere is published as a new name: it says so.
        EXPECT_EQ(Numbers(), chosen == offered ? std::vector<UINT>{} : std::vector<UINT>{7031});
        EXPECT_FALSE(doc->IsModified());
        const fs::path folder = fs::path(chosen).parent_path();
        const std::string stem = fs::path(chosen).stem().string();
        for (const char* ext : {".pmd", ".psf", ".qiv"}) {
            EXPECT_TRUE(fs::exists(folder / (stem + ext))) << ext;
            EXPECT_EQ(Read(folder / (stem.substr(1) + ext)), Read(folder / (stem + ext))) << ext;
        }
    }
    EXPECT_NE(Read(inst.install / "args").find((other / "NCOPY.qiv").string()), std::string::npos);
    run.app->CloseAllDocuments(FALSE);
    plat::wnd::PumpMessages();
    seam::Clear();
    auto* again = dynamic_cast<CKladeDoc*>(run.app->OpenDocumentFile((other / "NCOPY.pmd").c_str()));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(plat::ToNativePath(static_cast<LPCTSTR>(again->GetWorkBasePath())), (other / "NCOPY").string());
    EXPECT_EQ(std::string(again->GetTitle()), "COPY");
}
