// Saving a form: the work files, the converter, publishing under the target
// name with its rollback, and the save-state word.
#include <map>

#include "docfiles.h"
#include "mngwizitem.h"
#include "undokinds.h"
#include "wizitem.h"

using docfiles::Files;
using docfiles::Messages;
using docfiles::Read;
using docfiles::Write;
namespace fs = std::filesystem;

namespace {

// The print script cannot be written: a folder stands in its place.
void BlockScript(Files& f) {
    fs::remove(f.Work(".qiv"));
    fs::create_directory(f.Work(".qiv"));
}

// A card as the wizard builds it: the title literal, and one item of the
// kind and type asked (alphanumeric by default) with its heading literal.
class WizardCardDoc : public docfiles::FormDoc {
public:
    WizardCardDoc(CDocTemplate* tmpl, int kind, int type) : FormDoc(tmpl), m_kind(kind), m_type(type) {}
    BOOL RunWizard(const CString&) override {
        CMngWizItem answers;
        answers.m_nFormType = WIZFORM_CARD;
        answers.m_Title = "TITLE";
        answers.m_bHeading = 1;
        answers.m_FormSize = CSize(11906, 16838);
        auto* group = new CWizGroup("card", 0);
        answers.m_GroupList.AddTail(group);
        auto* item = new CWizItem;
        item->SetName("CODE");
        item->SetKind(m_kind);
        item->SetType(static_cast<unsigned char>(m_type));
        item->SetLength(10);
        answers.m_ItemList.AddTail(item);
        group->m_ItemList.AddTail(item);
        return BuildWizardForm(answers) != nullptr;
    }

private:
    int m_kind, m_type;
};

}  // namespace

TEST(SaveDocument, SavesConvertsAndPublishes) {
    Files f;
    f.Converter(0);
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    plat::msgseam::Clear();
    ASSERT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(f.Args(), "-e\n-f\n" + f.Work(".qiv") + "\n" + f.Work(".pmd") + "\n");
    for (const char* ext : {".pmd", ".psf", ".qiv"}) {
        EXPECT_FALSE(Read(f.Work(ext)).empty()) << ext;
        EXPECT_EQ(Read(f.Target(ext)), Read(f.Work(ext))) << ext;
        EXPECT_FALSE(fs::exists(f.Work(ext) + std::string(".bak"))) << ext;
    }
    EXPECT_EQ(f.host.saveState, 1u);  // the exit code 0
    EXPECT_EQ(f.host.workFile, "");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->GetConvResult());
}

TEST(SaveDocument, FailedPublishPutsTheTargetsBack) {
    Files f;
    f.Converter(0);
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    Write(f.Target(".pmd"), "OLD");
    fs::create_directory(f.Target(".psf"));
    ASSERT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
    EXPECT_EQ(Read(f.Target(".pmd")), "OLD");
    EXPECT_TRUE(fs::is_directory(f.Target(".psf")));
    EXPECT_FALSE(fs::exists(f.Work(".pmd") + std::string(".bak")));
    EXPECT_EQ(f.host.saveState, 0x20u);
}

TEST(SaveDocument, ConverterLaunches) {
    struct Case {
        int backup;
        BOOL preview;
        int exitCode;
        bool program;  // the converter exists
        UINT message;  // 0: none
        UINT state;    // after the save
        BOOL converted;
    } cases[] = {
        {1, FALSE, 1, true, 7005, 1 | 4, FALSE},  // published, but not converted
        {0, FALSE, 0, true, 0, 0x80, TRUE},       // data definition: no "-e", nothing published
        {0, TRUE, 2, true, 7015, 0x84, FALSE},   {0, FALSE, 3, true, 7001, 0x84, FALSE},
        {1, FALSE, 0, false, 7005, 1, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitCode * 10 + c.backup);
        Files f;
        if (c.program) f.Converter(c.exitCode);
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        doc->SetBackupFlag(c.backup);
        doc->SetPreviewSave(c.preview);
        plat::msgseam::Clear();
        EXPECT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
        EXPECT_EQ(Messages(), c.message ? std::vector<UINT>{c.message} : std::vector<UINT>{});
        EXPECT_EQ(f.host.saveState, c.state);
        EXPECT_EQ(doc->GetConvResult(), c.converted);
        if (c.program) {
            const bool edit = c.backup == 1 || c.preview;
            EXPECT_EQ(f.Args().rfind(edit ? "-e\n-f\n" : "-f\n", 0), 0u) << f.Args();
        }
        EXPECT_EQ(fs::exists(f.Target(".pmd")), c.backup == 1);
    }
}

TEST(SaveDocument, CancelInTheConverterMessageStopsTheSave) {
    Files f;
    f.Converter(1);
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    doc->SetModifiedFlag(TRUE);
    plat::msgseam::Clear();
    plat::msgseam::PushAnswer(IDCANCEL);
    EXPECT_FALSE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
    EXPECT_TRUE(doc->GetConvCancel());
    EXPECT_EQ(f.host.saveState, 0u);  // as before the converter
    EXPECT_FALSE(fs::exists(f.Target(".pmd")));
    EXPECT_TRUE(doc->IsModified());
}

// Forms of literals only are not converted: the converter is not started.
TEST(SaveDocument, NoDataItems) {
    struct Case {
        int backup;
        BOOL preview;
        UINT message;
    } cases[] = {{1, FALSE, 7006}, {0, TRUE, 7012}, {0, FALSE, 7000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Files f;
        f.Converter(0);
        auto doc = f.NewForm(false);
        ASSERT_TRUE(doc);
        doc->SetBackupFlag(c.backup);
        doc->SetPreviewSave(c.preview);
        plat::msgseam::Clear();
        EXPECT_TRUE(doc->OnSaveDocument(f.Work(".pmd").c_str()));
        EXPECT_EQ(Messages(), std::vector<UINT>{c.message});
        EXPECT_FALSE(fs::exists(f.host.folder / "args"));
        EXPECT_TRUE(f.host.saveState & 4);
    }
}

// Refusals before anything is written and failures while writing: the
// message, the save state, the result, and what is left on disk.
TEST(SaveDocument, FailureRows) {
    struct Case {
        const char* name;
        const char* file;  // the save path's name in the folder
        int backup;
        BOOL preview;
        void (*prepare)(Files&, CKladeDoc&);
        UINT message;  // 0: the framework's own prompt (no number of ours)
        UINT state;
    } cases[] = {
        {"script ordinary", "XNEW.pmd", 1, FALSE, [](Files& f, CKladeDoc&) { BlockScript(f); }, 7002, 2},
        {"script preview", "XNEW.pmd", 0, TRUE, [](Files& f, CKladeDoc&) { BlockScript(f); }, 7015, 0x84},
        {"script data definition", "XNEW.pmd", 0, FALSE, [](Files& f, CKladeDoc&) { BlockScript(f); }, 7001,
         0x84},
        {"printer overlay, Cancel", "XFORM1.pmd", 1, FALSE,
         [](Files&, CKladeDoc& doc) {
             doc.GetManageOvdItm()->SetUpdFlg(1);
             doc.GetManageOvdItm()->SetQov5Flg(1);
             plat::msgseam::PushAnswer(IDCANCEL);
         },
         205, 0x80},
        {"no folder", "missing/XFORM1.pmd", 1, FALSE, [](Files&, CKladeDoc&) {}, 0, 0x80},
        {"overlay changed outside, No", "XFORM1.pmd", 1, FALSE,
         [](Files& f, CKladeDoc& doc) {
             Write(f.Work(".ovd"), "OTHER");
             doc.SetOvdPath(f.Work(".ovd").c_str());
             doc.GetManageOvdItm()->SetZqOvd(1);
             doc.GetManageOvdItm()->SetUpdFlg(1);
             plat::msgseam::PushAnswer(IDNO);
         },
         226, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        f.Converter(0);
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        doc->SetBackupFlag(c.backup);
        doc->SetPreviewSave(c.preview);
        doc->PushUndoRecord(doc->NewUndoRecord(UNDO_LAYOUTEDIT));
        plat::msgseam::Clear();
        c.prepare(f, *doc);
        const std::string path = (f.host.folder / c.file).string();
        const bool existed = fs::exists(path);
        const std::string bytes = existed ? Read(path) : std::string();
        EXPECT_FALSE(doc->OnSaveDocument(path.c_str()));
        std::vector<UINT> shown;
        for (const auto& m : plat::msgseam::Recorded()) shown.push_back(m.number);
        ASSERT_EQ(shown.size(), 1u);
        if (c.message) {
            EXPECT_EQ(shown[0], c.message);
        }
        EXPECT_EQ(f.host.saveState, c.state);
        // The undo lists stay for another try; the definition is as it was
        // (a question refused writes nothing), and the probe's empty file
        // goes.
        EXPECT_EQ(doc->GetUndoMng()->m_UndoList.GetCount(), 1);
        EXPECT_EQ(fs::exists(path), existed);
        if (existed) {
            EXPECT_EQ(Read(path), bytes);
        }
        EXPECT_FALSE(fs::exists(f.Target(".pmd")));
        EXPECT_FALSE(fs::exists(f.host.folder / "args"));
    }
}

// A card from the wizard, saved, opened again and saved again, writes the
// bytes of its first save: reading a form back adds nothing to it. The load
// turns alphanumeric items without OCR-B and Japanese items into mixed ones
// and marks the header; mixed items it keeps. An OCR-B item prints in its
// one size, whatever size the wizard gave the row.
TEST(SaveDocument, AReopenedWizardCardSavesTheSameBytes) {
    const struct {
        const char* name;
        int kind, type;
    } cases[] = {{"alphanumeric", WIZKIND_TEXT, WIZTYPE_ALNUM},
                 {"Japanese", WIZKIND_JTEXT, WIZTYPE_JAPANESE},
                 {"mixed", WIZKIND_MTEXT, WIZTYPE_MIXED},
                 {"OCR-B", WIZKIND_OCRB, WIZTYPE_ALNUM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Files f;
        f.Converter(0);
        std::map<std::string, std::string> first;
        {
            WizardCardDoc doc(&f.tmpl, c.kind, c.type);
            ASSERT_TRUE(doc.OnNewDocument());
            int literals = 0;
            for (POSITION p = doc.GetMedMng()->GetItemList().GetHeadPosition(); p;)
                literals += doc.GetMedMng()->GetItemList().GetNext(p)->GetKind() == MEDKIND_LTR;
            ASSERT_GE(literals, 1);
            ASSERT_TRUE(doc.OnSaveDocument(f.Work(".pmd").c_str()));
            for (const char* ext : {".pmd", ".psf"}) first[ext] = Read(f.Work(ext));
        }
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            docfiles::FormDoc doc(&f.tmpl);
            ASSERT_TRUE(doc.OnOpenDocument(f.Work(".pmd").c_str()));
            doc.SetPathName(f.Work(".pmd").c_str(), FALSE);
            ASSERT_TRUE(doc.OnSaveDocument(f.Work(".pmd").c_str()));
            for (const char* ext : {".pmd", ".psf"}) {
                const std::string again = Read(f.Work(ext));
                EXPECT_EQ(again.size(), first[ext].size()) << ext;
                EXPECT_TRUE(again == first[ext]) << ext;
            }
        }
    }
}
