// A new form from its start name, and the save prompt and closing.
#include "doctest.h"
#include "meddesinfo.h"
#include "startname.h"

using doctest::TestHost;

namespace {

// A document whose wizard answers as the test says.
class WizardDoc : public CKladeDoc {
public:
    // Tests keep the documents they do not close on the stack.
    explicit WizardDoc(BOOL autoDelete = FALSE) { m_bAutoDelete = autoDelete; }
    BOOL RunWizard(const CString& file) override {
        wizardRuns.push_back(std::string(file));
        return wizardAnswer ? doctest::MakeCardForm(*this) : FALSE;
    }
    std::vector<std::string> wizardRuns;
    bool wizardAnswer = true;
};

std::vector<UINT> MessageNumbers() {
    std::vector<UINT> numbers;
    for (const auto& m : plat::msgseam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

}  // namespace

TEST(NewDocument, StartNames) {
    struct Case {
        const char* name;
        bool script;  // a print script lies beside the work base path
        BOOL ok;
        UINT state;
    } cases[] = {
        {"XFORM1", true, TRUE, 0},     {"XFORM1", false, FALSE, 0x10},  // no script
        {"", false, FALSE, 0x10},                                       // no name at all
        {"X", true, FALSE, 0x10},       // nothing left after the dropped character
        {"X/../F", true, FALSE, 0x10},  // a folder part
        {"X\\F", true, FALSE, 0x10},    // a folder part of the other kind
        {"X..F", true, FALSE, 0x10},    // a way up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::msgseam::Clear();
        TestHost host;
        host.commandLineFile = c.name;
        CString target;
        if (c.script && SplitStartName(c.name, target)) host.AddScript(c.name);
        WizardDoc doc;
        EXPECT_EQ(doc.OnNewDocument(), c.ok);
        EXPECT_EQ(host.saveState, c.state);
        if (!c.ok) {
            EXPECT_EQ(MessageNumbers(), std::vector<UINT>{7004});
            EXPECT_TRUE(doc.wizardRuns.empty());
        }
        if (!c.ok) {
            // Nothing was created for a refused name, in the folder or beside it.
            for (const auto& dir : {host.folder, host.folder.parent_path()})
                for (const auto& entry : std::filesystem::directory_iterator(dir))
                    EXPECT_NE(entry.path().extension(), ".pmd") << entry.path();
        }
        std::filesystem::remove(host.folder / "XFORM1.qiv");
        std::filesystem::remove(host.folder / "XFORM1.pmd");
    }
    // A double-byte first character is dropped whole; its trail byte 0x5C is no separator.
    {
        TestHost host;
        host.commandLineFile =
            "\x83\x5C"
            "F7";
        host.AddScript(
            "\xE3\x82\xBD"
            "F7");  // the same name in the file system's UTF-8
        WizardDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.GetTargetName(), "F7");
    }
}

TEST(NewDocument, NamesFromTheStartName) {
    TestHost host;
    host.StartOn("XFORM1");
    WizardDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CString base = host.GetResourceDir() + "XFORM1";
    EXPECT_EQ(doc.GetTargetName(), "FORM1");
    EXPECT_EQ(doc.GetWorkBasePath(), base);
    EXPECT_EQ(doc.GetPathName(), base + ".pmd");
    EXPECT_EQ(doc.GetTitle(), "FORM1");
    EXPECT_EQ(doc.GetFormName(), "FORM1");
    EXPECT_EQ(host.workFile, base + ".pmd");  // the start-up document's work file
    EXPECT_EQ(doc.GetMedMng()->GetMngScript()->GetScriptFileName(), base + ".qiv");
    EXPECT_TRUE(std::filesystem::exists(host.folder / "XFORM1.pmd"));
    EXPECT_EQ(doc.wizardRuns, std::vector<std::string>{""});
    // The desktop's wizard: a card with one partition, locked in view 1.
    EXPECT_EQ(doc.GetMedMng()->GetFormatType(), 1);
    EXPECT_EQ(doc.GetMedMng()->GetGroupCount(), 1);
    ASSERT_NE(doc.GetMedMng()->GetPosMng()->GetViewInfo(1), nullptr);
    EXPECT_EQ(doc.GetMedMng()->GetPosMng()->GetViewInfo(1)->GetLock(), 1);
    EXPECT_TRUE(doc.UpdatePagePos(TRUE));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(host.formatBarModes.back(), 1);
    // The print script carries the print side from now on: both bits set.
    EXPECT_EQ(doc.GetMedMng()->GetMedConst()->Byte(MDI_PRTSIDE) & 0xC0, 0xC0);
    EXPECT_EQ(doc.GetMedMng()->GetMedConst()->Byte(MDI_PRTMETHOD) & 0x0C, 0);
    std::filesystem::remove(host.folder / "XFORM1.pmd");
}

TEST(NewDocument, WorkFilesOnDisk) {
    TestHost host;
    host.StartOn("XFORM2");
    std::ofstream(host.folder / "XFORM2.pmd") << "kept whole";
    std::ofstream(host.folder / "XFORM2.ovd") << "overlay";
    WizardDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(std::filesystem::file_size(host.folder / "XFORM2.pmd"), 10u);  // neither truncated nor read
    EXPECT_EQ(doc.GetManageOvdItm()->GetUpdFlg(), 1);                        // written at the next save
}

TEST(NewDocument, OverlayStartRequest) {
    TestHost host;
    host.StartOn("XFORM3");
    host.hasRequest = true;
    host.startRequest.requested = TRUE;
    host.startRequest.formKind = FALSE;
    host.startRequest.wizardFile = "wiz.inf";
    WizardDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.IsRequestedOvd());
    EXPECT_TRUE(doc.wizardRuns.empty());
    EXPECT_TRUE(host.formatBarModes.empty());  // no fonts, no toolbar
    // A form request runs the wizard with the request's file.
    host.startRequest.formKind = TRUE;
    WizardDoc form;
    EXPECT_TRUE(form.OnNewDocument());
    EXPECT_EQ(form.wizardRuns, std::vector<std::string>{"wiz.inf"});
}

TEST(NewDocument, CancelledWizard) {
    TestHost host;
    host.StartOn("XFORM4");
    WizardDoc doc;
    doc.wizardAnswer = false;
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_EQ(host.saveState, 8u);  // the start-up document
    EXPECT_EQ(doc.GetTitle(), "");
}

TEST(NewDocument, NewWithoutAnOpenFormOfTheRecordedTitle) {
    TestHost host;
    host.StartOn("XFORM5");
    WizardDoc first;
    ASSERT_TRUE(first.OnNewDocument());
    // Without an open form of that title the New command has no name.
    host.commandLineFile = "";
    host.currentTitle = "FORM5";
    host.saveState = 0;
    plat::msgseam::Clear();
    WizardDoc second;
    second.wizardAnswer = false;
    EXPECT_FALSE(second.OnNewDocument());
    EXPECT_EQ(host.saveState, 0x10u);
    EXPECT_EQ(MessageNumbers(), std::vector<UINT>{7004});
}

TEST(NewDocument, NewOverAnOpenFormKeepsItsNames) {
    CWinApp app("DocumentTest");
    auto* forms = new CMultiDocTemplate(129, RUNTIME_CLASS(CKladeDoc), nullptr, nullptr);
    app.AddDocTemplate(forms);
    TestHost host;
    host.StartOn("XFORM8");
    WizardDoc first;
    ASSERT_TRUE(first.OnNewDocument());
    forms->AddDocument(&first);
    // The New command: no command-line name, the open form's title recorded.
    host.commandLineFile = "";
    host.currentTitle = "FORM8";
    host.workFile = "";
    WizardDoc second;
    ASSERT_TRUE(second.OnNewDocument());
    EXPECT_EQ(second.GetTargetName(), "FORM8");
    EXPECT_EQ(second.GetWorkBasePath(), first.GetWorkBasePath());
    EXPECT_EQ(second.GetTitle(), "FORM8");
    EXPECT_EQ(host.workFile, "");  // only the start-up document's work file is deleted at exit
    forms->RemoveDocument(&first);
    std::filesystem::remove(host.folder / "XFORM8.pmd");
}

TEST(SaveModified, PromptAndAnswers) {
    TestHost host;
    host.StartOn("XFORM1");
    WizardDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    plat::msgseam::Clear();
    EXPECT_TRUE(doc.SaveModified());  // unchanged: no prompt
    EXPECT_TRUE(plat::msgseam::Recorded().empty());

    // An edit recorded for undo only still asks.
    CUndoRecord* r = doc.GetUndoMng()->NewRecord();
    r->SetKind(1, 1);
    doc.GetUndoMng()->AddUndo(r, TRUE);
    plat::msgseam::PushAnswer(IDNO);
    EXPECT_TRUE(doc.SaveModified());
    auto asked = plat::msgseam::Recorded();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].helpId, static_cast<UINT>(AFX_IDP_ASK_TO_SAVE));
    EXPECT_NE(asked[0].text.find("FORM1"), std::string::npos);
    EXPECT_EQ(asked[0].text.find("XFORM1"), std::string::npos);
    EXPECT_TRUE(doc.IsModified());  // No leaves it modified

    plat::msgseam::Clear();
    plat::msgseam::PushAnswer(IDCANCEL);
    EXPECT_FALSE(doc.SaveModified());

    // Yes with a failing save keeps the window: the print script cannot be
    // written.
    std::filesystem::remove(host.folder / "XFORM1.qiv");
    std::filesystem::create_directory(host.folder / "XFORM1.qiv");
    plat::msgseam::Clear();
    plat::msgseam::PushAnswer(IDYES);
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_EQ(plat::msgseam::Recorded().back().number, 7002u);
    EXPECT_EQ(host.saveState & 0x02, 0x02u);
    std::filesystem::remove(host.folder / "XFORM1.pmd");
}

TEST(CloseDocument, NotifiesUnlessAnOverlayPlaceholder) {
    TestHost host;
    host.StartOn("XFORM6");
    auto* doc = new WizardDoc(TRUE);
    ASSERT_TRUE(doc->OnNewDocument());
    CString path = doc->GetPathName();
    doc->OnCloseDocument();  // deletes it
    EXPECT_EQ(host.idlePrompts, 1);
    EXPECT_EQ(host.closed, std::vector<std::string>{std::string(path)});
    EXPECT_EQ(host.closedMedDoc, 1);

    host.hasRequest = true;
    host.startRequest.requested = TRUE;
    host.startRequest.formKind = FALSE;
    auto* placeholder = new WizardDoc(TRUE);
    ASSERT_TRUE(placeholder->OnNewDocument());
    placeholder->OnCloseDocument();
    EXPECT_EQ(host.idlePrompts, 1);
    EXPECT_EQ(host.closed.size(), 1u);
}
