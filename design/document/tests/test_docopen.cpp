// Opening a saved form, the refusals of an open and of a save name, and a
// definition changed by another program.
#include "docfiles.h"
#include "ovdline.h"

#include <map>

using docfiles::Files;
using docfiles::FormDoc;
using docfiles::Messages;
using docfiles::Read;
using docfiles::Write;
namespace fs = std::filesystem;

namespace {

// The work files of a saved form, the form published as FORM1.
void SaveForm(Files& f) {
    f.Converter(0);
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = Read(entry.path());
    return files;
}

}  // namespace

TEST(OpenDocument, OpensWhatWasSaved) {
    Files f;
    SaveForm(f);
    const std::string saved = Read(f.Work(".pmd"));
    FormDoc doc(&f.tmpl);
    plat::msgseam::Clear();
    f.host.saveState = 0x80;
    ASSERT_TRUE(doc.OnOpenDocument(f.Target(".pmd").c_str()));
    EXPECT_TRUE(Messages().empty());
    // The published form is edited in its work files again.
    EXPECT_EQ(std::string(doc.GetWorkBasePath()), (f.host.folder / "FORM1").string());
    EXPECT_EQ(doc.GetTargetName(), "ORM1");
    EXPECT_EQ(doc.GetFormName(), "ORM1");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.GetUndoMng()->IsChanged());
    EXPECT_EQ(f.host.saveState, 0x80u);
    EXPECT_EQ(f.host.opened, std::vector<std::string>{f.Target(".pmd")});
    ASSERT_EQ(doc.GetMedMng()->GetItemList().GetCount(), 1);
    EXPECT_EQ(doc.GetMedMng()->GetItemList().GetHead()->GetItemName(), "NAME");
    EXPECT_EQ(doc.GetMedMng()->GetItemList().GetHead()->GetKind(), MEDKIND_NUM);
    EXPECT_EQ(Read(f.Target(".pmd")), saved);
}

// A damaged side file does not stop the open: the form opens without it,
// and the user is told once (message 120 naming the file) before a save
// writes a new one in its place. A missing one, or one of another form,
// is passed over without a word.
TEST(OpenDocument, ADamagedSideFileIsNamedOnce) {
    struct Case {
        const char* name;
        const char* psf;  // nullptr: no side file
        bool told;
    } cases[] = {
        {"damaged", "PSF\x01\x02 not a side file", true},
        {"missing", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        SaveForm(f);
        fs::remove(f.Target(".psf"));
        if (c.psf) Write(f.Target(".psf"), c.psf);
        FormDoc doc(&f.tmpl);
        plat::msgseam::Clear();
        ASSERT_TRUE(doc.OnOpenDocument(f.Target(".pmd").c_str()));
        const std::vector<plat::msgseam::RecordedMessage> shown = plat::msgseam::Recorded();
        if (!c.told) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, 120u);
        ASSERT_FALSE(shown[0].args.empty());
        EXPECT_NE(shown[0].args[0].find("FORM1.psf"), std::string::npos) << shown[0].args[0];
        EXPECT_EQ(doc.GetMedMng()->GetItemList().GetCount(), 1);
    }
}

TEST(OpenDocument, Refusals) {
    struct Case {
        const char* name;
        void (*damage)(Files&);
        UINT message;  // the first numbered message
        UINT state;
    } cases[] = {
        {"no print script", [](Files& f) { fs::remove(f.Target(".qiv")); }, 7004, 0x10},
        {"no definition", [](Files& f) { fs::remove(f.Target(".pmd")); }, 0, 0x80},
        {"damaged definition", [](Files& f) { Write(f.Target(".pmd"), "PMD?"); }, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        SaveForm(f);
        c.damage(f);
        FormDoc doc(&f.tmpl);
        plat::msgseam::Clear();
        f.host.saveState = 0x80;
        EXPECT_FALSE(doc.OnOpenDocument(f.Target(".pmd").c_str()));
        if (c.message) {
            ASSERT_FALSE(Messages().empty());
            EXPECT_EQ(Messages()[0], c.message);
        }
        EXPECT_FALSE(plat::msgseam::Recorded().empty());
        EXPECT_EQ(f.host.saveState, c.state);
    }
}

TEST(OpenDocument, ChangedOutsideSendsToSaveAs) {
    Files f;
    SaveForm(f);
    FormDoc doc(&f.tmpl);
    ASSERT_TRUE(doc.OnOpenDocument(f.Work(".pmd").c_str()));
    doc.SetPathName(f.Work(".pmd").c_str(), FALSE);
    // Another program writes the definition a second later.
    Write(f.Work(".pmd"), "CHANGED");
    fs::last_write_time(f.Work(".pmd"), fs::last_write_time(f.Work(".pmd")) + std::chrono::seconds(2));
    plat::msgseam::Clear();
    // Reached through another spelling of the same file.
    const std::string other = (f.host.folder / "." / "XFORM1.pmd").string();
    EXPECT_FALSE(doc.OnSaveDocument(other.c_str()));
    EXPECT_EQ(Messages(), std::vector<UINT>{224});
    EXPECT_EQ(doc.saveAsRequests, 1);
    EXPECT_EQ(Read(f.Work(".pmd")), "CHANGED");
    // Save As to it asks 208; No brings the dialog back, nothing is saved.
    plat::msgseam::Clear();
    plat::msgseam::PushAnswer(IDNO);
    EXPECT_FALSE(doc.SaveAsTo(f.Work(".pmd").c_str()));
    EXPECT_EQ(Messages(), std::vector<UINT>{208});
    EXPECT_EQ(doc.saveAsRequests, 2);
    EXPECT_EQ(Read(f.Work(".pmd")), "CHANGED");
}

TEST(SaveNames, PathLimit) {
    const std::string folder = "/f/";
    auto path = [&](size_t length, const char* ext) {
        return folder + std::string(length - folder.size() - strlen(ext), 'A') + ext;
    };
    EXPECT_FALSE(CKladeDoc::IsPathTooLong(path(258, ".pmd").c_str()));
    EXPECT_TRUE(CKladeDoc::IsPathTooLong(path(259, ".pmd").c_str()));
    EXPECT_TRUE(CKladeDoc::IsPathTooLong(path(258, ".pmdx").c_str()));
    EXPECT_FALSE(CKladeDoc::IsPathTooLong(path(254, "").c_str()));
    EXPECT_TRUE(CKladeDoc::IsPathTooLong(path(255, "").c_str()));
    // Shift-JIS bytes count: 128 two-byte characters and ".pmd" are 263.
    std::string wide = folder;
    for (int i = 0; i < 127; ++i) wide += "\x82\xA0";
    EXPECT_TRUE(CKladeDoc::IsPathTooLong((wide + ".pmd").c_str()));
}

TEST(SaveNames, Refusals) {
    struct Case {
        std::string name;
        UINT message;  // 0: passes
    } cases[] = {
        {std::string(251, 'A'), 203}, {"XFORM1.pmd", 0},       {"XFO*RM1.pmd", 202},
        {"XFORM1.txt", 211},          {"XFORM1.pxd.pmd", 211},  // ".pxd" is not registered: judged by its
                                                                // inner name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        plat::msgseam::Clear();
        CString overlay;
        const std::string path = f.host.folder.string() + "/" + c.name;
        EXPECT_EQ(doc->CheckSaveName(path.c_str(), overlay), c.message == 0);
        EXPECT_EQ(Messages(), c.message ? std::vector<UINT>{c.message} : std::vector<UINT>{});
        if (c.message == 0) {
            // The work overlay goes beside the work definition.
            EXPECT_EQ(std::string(overlay), f.Work(".ovd"));
        }
    }
}

TEST(SaveNames, OverlayFileNames) {
    struct Case {
        const char* name;
        UINT message;
    } cases[] = {{"PAT.ovd", 0}, {".ovd", 212}, {"P*T.ovd", 202}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        plat::msgseam::Clear();
        const std::string path = f.host.folder.string() + "/" + c.name;
        EXPECT_EQ(doc->CheckOvdFileNames(path.c_str()), c.message == 0);
        EXPECT_EQ(Messages(), c.message ? std::vector<UINT>{c.message} : std::vector<UINT>{});
        EXPECT_EQ(fs::exists(f.host.folder / "PAT.ovd"), c.message == 0);
        if (c.message == 0) {
            EXPECT_EQ(std::string(doc->GetOvdPath()), (f.host.folder / "PAT.ovd").string());
        }
    }
}

// The overlay beside the definition is written with the form and read with
// it again; without its file the form opens without an overlay.
TEST(OpenDocument, OverlayBesideTheDefinition) {
    for (bool keepOverlay : {true, false}) {
        SCOPED_TRACE(keepOverlay);
        Files f;
        f.Converter(0);
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        CManageOvdItm* ovd = doc->GetManageOvdItm();
        auto* line = new COvdItemLine;
        CPoint from(100, 100), to(900, 100);
        line->SetItmStrPos(from);
        line->SetItmEndPos(to);
        ovd->AddOvdItem(line);
        ovd->SetZqOvd(1);
        ASSERT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
        ASSERT_TRUE(fs::exists(f.Target(".ovd")));
        EXPECT_EQ(std::string(doc->GetOvdPath()), f.Work(".ovd"));
        if (!keepOverlay) fs::remove(f.Target(".ovd"));

        FormDoc again(&f.tmpl);
        plat::msgseam::Clear();
        ASSERT_TRUE(again.OnOpenDocument(f.Target(".pmd").c_str()));
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(again.GetManageOvdItm()->OvdItemList.GetCount(), keepOverlay ? 1 : 0);
        EXPECT_EQ(std::string(again.GetOvdPath()), keepOverlay ? f.Target(".ovd") : std::string());
        EXPECT_EQ(again.GetManageOvdItm()->GetOvdFileName(), keepOverlay ? "" : "FORM1");
        EXPECT_EQ(again.GetManageOvdItm()->GetUpdFlg(), keepOverlay ? 1 : 0);
        EXPECT_FALSE(again.IsModified());
    }
}

// A reopened form reads its work print script and writes the printer
// section back into it: a paper change after the reopen reaches the script
// and the published one, and no file without an extension appears.
TEST(OpenDocument, ReopenedFormKeepsItsPrintScript) {
    Files f;
    SaveForm(f);
    std::string script = Read(f.Work(".qiv"));
    const size_t kind = script.find("PAPERKIND F");
    ASSERT_NE(kind, std::string::npos);
    script[kind + 10] = 'C';
    Write(f.Work(".qiv"), script);
    FormDoc doc(&f.tmpl);
    ASSERT_TRUE(doc.OnOpenDocument(f.Work(".pmd").c_str()));
    doc.SetPathName(f.Work(".pmd").c_str(), FALSE);
    EXPECT_EQ(doc.GetMedMng()->GetMngScript()->GetScriptPkind(), 1);
    doc.GetMedMng()->GetMngScript()->SetScriptPkind(0);
    ASSERT_TRUE(doc.OnSaveDocument(f.Work(".pmd").c_str()));
    EXPECT_FALSE(fs::exists(f.host.folder / "XFORM1"));
    EXPECT_NE(Read(f.Work(".qiv")).find("PAPERKIND F"), std::string::npos);
    EXPECT_NE(Read(f.Target(".qiv")).find("PAPERKIND F"), std::string::npos);
}

// Publishing under a name the user did not choose asks first: a new form
// whose target already exists (208), and a published form opened as a work
// file, whose target is a new name (7031). The question comes before any
// file is written: an answer other than Yes or OK leaves every file as it
// was and the form modified; the agreed name is not asked again.
TEST(OpenDocument, PublishingUnderANameNotChosenAsksFirst) {
    struct Case {
        const char* name;
        UINT message;
        int no;   // the answer that declines
        int yes;  // the answer that agrees
    } cases[] = {
        {"new form over a published one", 208, IDNO, IDYES},
        {"published form opened", 7031, IDCANCEL, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        std::unique_ptr<FormDoc> doc;
        std::string path;
        if (c.message == 208) {
            f.Converter(0);
            Write(f.Target(".pmd"), "OLD");
            doc = f.NewForm();
            ASSERT_TRUE(doc);
            path = f.Work(".pmd");
        } else {
            SaveForm(f);
            doc = std::make_unique<FormDoc>(&f.tmpl);
            ASSERT_TRUE(doc->OnOpenDocument(f.Target(".pmd").c_str()));
            path = f.Target(".pmd");
            doc->SetPathName(path.c_str(), FALSE);
        }
        doc->GetMedMng()->GetItemList().GetHead()->SetLength(12);
        doc->SetModifiedFlag(TRUE);
        const auto before = Snapshot(f.host.folder);
        plat::msgseam::Clear();
        plat::msgseam::PushAnswer(c.no);
        f.host.saveState = 0x80;
        EXPECT_FALSE(doc->OnSaveDocument(path.c_str()));
        EXPECT_EQ(Messages(), std::vector<UINT>{c.message});
        EXPECT_EQ(Snapshot(f.host.folder), before);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(f.host.saveState, 0x80u);
        if (c.message == 7031) {
            ASSERT_FALSE(plat::msgseam::Recorded().empty());
            EXPECT_EQ(plat::msgseam::Recorded()[0].args, std::vector<std::string>{"ORM1"});
        }

        plat::msgseam::Clear();
        plat::msgseam::PushAnswer(c.yes);
        ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
        EXPECT_EQ(Messages(), std::vector<UINT>{c.message});
        EXPECT_FALSE(doc->IsModified());
        const std::string target =
            c.message == 208 ? f.Target(".pmd") : (f.host.folder / "ORM1.pmd").string();
        const std::string work = c.message == 208 ? f.Work(".pmd") : f.Target(".pmd");
        EXPECT_EQ(Read(target), Read(work));
        plat::msgseam::Clear();
        ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));  // asked once
        EXPECT_TRUE(Messages().empty());
    }
}
