// From the wizard to paper with no file edited by hand: a summary form made
// by the real wizard (through the modal-dialog seam), saved, converted by the
// real converter and published, then printed by the print engine with a CSV
// file of the form's detail items.
#include <sys/wait.h>
#include <cstdlib>
#include <cstring>

#include "docfiles.h"
#include "plat/kernel.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "ppswizard.h"
#include "wizpages.h"
#include "wizres.h"

using docfiles::Files;
using docfiles::Read;
using docfiles::Write;
namespace fs = std::filesystem;
namespace seam = plat::msgseam;
using Sheet = plat::wnd::ScriptedSheet;

namespace {

// The document of the New command with the real wizard on a catalogue of the
// test's own.
class WizardDoc : public CKladeDoc {
public:
    WizardDoc(CDocTemplate* tmpl, std::string catalogue) : m_catalogue(std::move(catalogue)) {
        m_pDocTemplate = tmpl;
        m_bAutoDelete = FALSE;
    }
    ~WizardDoc() override { m_pDocTemplate = nullptr; }
    BOOL RunWizard(const CString&) override { return CKladeDoc::RunWizard(m_catalogue.c_str()); }

private:
    std::string m_catalogue;
};

// The group of the tree whose label (UTF-8 here) begins so.
HTREEITEM GroupNamed(CWizGroupTree& tree, const char* utf8) {
    const std::string label = plat::sjis::FromUtf8Lossy(utf8);
    for (HTREEITEM g = tree.GetRootItem(); g != nullptr; g = tree.GetNextSiblingItem(g))
        if (tree.GetItemText(g).str().rfind(label, 0) == 0) return g;
    return nullptr;
}

int Row(CListCtrl& list, const char* name) {
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == name) return row;
    return -1;
}

// The wizard as a user answers it: A4 portrait, the summary form with its
// page head, details, one control foot and page foot (no report head, no
// control head); the foot's total into the foot, the other items into the
// details; Finish.
void AnswerWizard(Sheet& s) {
    s.PressButton(ID_WIZNEXT);
    for (int i = 0; i < 3 && s.ActivePageTemplate() != IDD_WIZ_FORMTYPE; ++i) s.PressButton(ID_WIZNEXT);
    ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_FORMTYPE));
    s.SetCheck(IDC_WIZ_SUMMARY, BST_CHECKED);
    s.PressButton(ID_WIZNEXT);
    ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SUMMARY1));
    s.SetText(IDC_WIZ_CTRLHEADS, "0");
    s.PressButton(ID_WIZNEXT);
    ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SUMMARY2));
    s.SetCheck(IDC_WIZ_REPORTHEAD, BST_UNCHECKED);
    for (int i = 0; i < 3 && s.ActivePageTemplate() != IDD_WIZ_ASSIGN; ++i) s.PressButton(ID_WIZNEXT);
    ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_ASSIGN));
    auto* wizard = dynamic_cast<CPpsWizard*>(s.Object());
    ASSERT_NE(wizard, nullptr);
    CPpgWiz5& page = wizard->m_PgWiz5;
    HTREEITEM foot = GroupNamed(page.m_GroupTree, "制御脚書き");
    ASSERT_NE(foot, nullptr);
    const int row = Row(page.m_ItemList, "SUM_AMOUNT");
    ASSERT_GE(row, 0);
    page.AddRowToNode(row, foot);
    HTREEITEM details = GroupNamed(page.m_GroupTree, "明細");
    ASSERT_NE(details, nullptr);
    // Each item added goes before those added before it.
    for (const char* name : {"AMOUNT", "SNAME", "CODE"}) {
        const int at = Row(page.m_ItemList, name);
        ASSERT_GE(at, 0) << name;
        page.AddRowToNode(at, details);
    }
    s.PressButton(ID_WIZNEXT);
    ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_FINISH));
    s.PressButton(ID_WIZFINISH);
}

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(WizardPrint, ANewFormPrintsItsDataWithNoEdits) {
    Files f;
    docfiles::InstallFolder(f.host.folder / "install");
    f.host.installPath = QIVCONVERT_DIR;
    const fs::path catalogue = f.host.folder / "Rvlnwiz.ini";
    Write(catalogue,
          "[GROUP]\nSales=\n[Sales]\nCODE=Text,6\nSNAME=JText,10\nAMOUNT=Numeric,9\nSUM_AMOUNT=Numeric,10\n");
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    seam::SetDialogScript(IDD_WIZ_WELCOME,
                          [](seam::ModalDialog& d) { AnswerWizard(dynamic_cast<Sheet&>(d)); });
    WizardDoc doc(&f.tmpl, catalogue.string());
    const BOOL made = doc.OnNewDocument();
    seam::RemoveDialogScript(IDD_WIZ_WELCOME);
    ASSERT_TRUE(made);

    // Saved straight away: converted and published.
    seam::Clear();
    ASSERT_TRUE(doc.OnSaveDocument(f.Work(".pmd").c_str()));
    for (const auto& m : seam::Recorded()) ADD_FAILURE() << "message " << m.number;
    ASSERT_TRUE(doc.GetConvResult());
    const std::string script = Read(f.Target(".qiv"));
    EXPECT_EQ(script, Read(f.Work(".qiv")));
    EXPECT_NE(
        script.find("[CONTROL]\nPAGE-HEAD\nDETAIL\nCOMPUTE SUM_AMOUNT\nCNTL-FOOT $EOD CF1\nPAGE-FOOT\n"),
        std::string::npos)
        << script;

    // Three records in UTF-8: every detail, and the foot's total at the end.
    const fs::path data = f.host.folder / "records.csv";
    Write(data, "A00001,りんご,1200\nA00002,みかん,300\nA00003,ぶどう,45\n");
    const fs::path out = f.host.folder / "out";
    fs::create_directories(out);
    const std::string print = std::string(QIVPRINT_PROGRAM) + " -assetsdir '" + f.host.folder.string() +
                              "' -f '" + data.string() + "' -visualdir '" + out.string() + "' FORM1 > '" +
                              (out / "print.log").string() + "' 2>&1";
    ASSERT_EQ(Shell(print), 0) << Read(out / "print.log") << script;
    ASSERT_EQ(Shell("pdftotext -layout '" + (out / "FORM1.pdf").string() + "' '" +
                    (out / "page.txt").string() + "'"),
              0);
    std::string text = Read(out / "page.txt");
    std::erase(text, ' ');
    size_t at = 0;
    for (const char* shown :
         {"A00001", "りんご", "1200", "A00002", "みかん", "300", "A00003", "ぶどう", "45", "1545"}) {
        const size_t found = text.find(shown, at);
        ASSERT_NE(found, std::string::npos) << shown << " after " << at << " in\n" << text;
        at = found + std::strlen(shown);
    }
}
