// The form wizard run of a new document, with the real wizard operated
// through the modal-dialog seam: Finish builds the form from the answers,
// Cancel and an unreadable catalogue leave the document as it was.
#include <cstdlib>
#include <fstream>
#include <functional>

#include "cmnmessage.h"
#include "doctest.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "plat/dialog.h"
#include "ppswizard.h"
#include "wizres.h"

using doctest::TestHost;

namespace {

namespace seam = plat::msgseam;
using Sheet = plat::wnd::ScriptedSheet;

// The document with the wizard's steps at hand.
class WizDoc : public CKladeDoc {
public:
    WizDoc() {
        // The tests keep this document on the stack, so the framework must not delete it when it
        // closes.
        m_bAutoDelete = FALSE;
        tagmedConst* c = m_MedMng.GetMedConst();
        // An upright form, 5954 wide and 8416 high. The tests compare the size after the wizard
        // with these numbers, so a change here must be made there too.
        c->SetWord(MEDCONST_MEDWIDTH, 5954);
        c->SetWord(MEDCONST_MEDHEIGHT, 8416);
        c->SetWord(MDI_CUSTOMWIDTH, 7200);
        c->SetWord(MDI_CUSTOMHEIGHT, 3600);
        m_MedMng.GetMngScript()->SetScriptPsize(1);
        m_MedMng.GetMngScript()->SetScriptPrtname("Slip");
        m_MedMng.GetMngScript()->SetScriptOrient(0);
    }
    using CKladeDoc::BuildWizardForm;
};

// A catalogue and a printer of the test's own.
std::string Catalogue() {
    const std::string path = qivtest::PrivateRoot() + "/Rvlnwiz.ini";
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before the wizard reads it.
    std::ofstream(path) << "[GROUP]\nTexts=1\n[Texts]\nName=Text,20\n";
    const std::string printers = qivtest::PrivateRoot() + "/printers.txt";
    std::ofstream(printers) << "[Test Printer]\ndefault = yes\npapers = A4, Slip=2100x1400\n";
    // The last argument replaces a value already set. The variable stays set for the rest of the
    // process, and the wizard must run after this call to find these printers.
    setenv("QIV_PRINTERS", printers.c_str(), 1);
    return path;
}

// Runs the wizard of the document with a script that starts on the welcome page.
BOOL RunScripted(WizDoc& doc, const std::string& catalogue, const std::function<void(Sheet&)>& script) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    // Emptied just before the run, so the messages a test counts afterwards come from this run
    // alone.
    seam::Clear();
    // The lambda holds references to this function's arguments, which is why the script is removed
    // again before returning. The cast to a reference throws if the dialog is not a scripted
    // sheet, rather than passing on a null.
    seam::SetDialogScript(IDD_WIZ_WELCOME, [&](seam::ModalDialog& d) { script(dynamic_cast<Sheet&>(d)); });
    const BOOL built = doc.RunWizard(catalogue.c_str());
    seam::RemoveDialogScript(IDD_WIZ_WELCOME);
    return built;
}

// A card through every page to Finish, in portrait or landscape.
void CardToFinish(Sheet& s, bool landscape, bool finish = true) {
    // An ASSERT that fails in this helper ends the helper only; the calling test goes on with its
    // own checks.
    s.PressButton(ID_WIZNEXT);
    ASSERT_EQ(s.ActivePageTemplate(), IDD_WIZ_PAPER);
    EXPECT_EQ(s.GetSelection(IDC_WIZ_PAPERSIZE), 1);
    EXPECT_EQ(s.GetCheck(IDC_WIZ_PORTRAIT), BST_CHECKED);
    // Portrait is already checked when the page opens, so only landscape needs a click.
    if (landscape) s.SetCheck(IDC_WIZ_LANDSCAPE, BST_CHECKED);
    s.PressButton(ID_WIZNEXT);
    ASSERT_EQ(s.ActivePageTemplate(), IDD_WIZ_FORMTYPE);
    s.SetCheck(IDC_WIZ_CARD, BST_CHECKED);
    // Next is pressed before each check, so the first press leaves the form type page and the list
    // gives the pages in the order they must appear.
    for (UINT page : {IDD_WIZ_CARD, IDD_WIZ_INFOCHOICE, IDD_WIZ_ASSIGN, IDD_WIZ_FINISH}) {
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), page);
    }
    // Cancel comes from the finish page, after every answer has been given, which is the latest
    // point at which the run can be dropped.
    s.PressButton(finish ? ID_WIZFINISH : IDCANCEL);
}

TEST(WizardRun, FinishBuildsTheFormFromTheAnswers) {
    const std::string catalogue = Catalogue();
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // Made anew for each orientation, as the run empties the warning and changes the document.
        // The host is declared before the document and so outlives it.
        TestHost host;
        host.interfaceMode = 1;
        host.entryWarning = "catalogue warning";
        WizDoc doc;
        ASSERT_TRUE(RunScripted(doc, catalogue, [&](Sheet& s) { CardToFinish(s, landscape); }));
        CManageMedItm* form = doc.GetMedMng();
        ASSERT_EQ(form->GetGroupCount(), 1);
        EXPECT_EQ(form->GetGroupList().GetHead()->GetName(), MyLoadString(226));
        EXPECT_EQ(form->GetFormatType(), 1);
        EXPECT_TRUE(doc.IsModified());
        const tagmedConst* c = form->GetMedConst();
        // The paper left as it was keeps the form's size, turned for landscape.
        const CSize size(c->Word(MEDCONST_MEDWIDTH), c->Word(MEDCONST_MEDHEIGHT));
        // Landscape swaps the two sides: 5954 by 8416 becomes 8416 by 5954, while portrait keeps
        // them.
        EXPECT_EQ(size, landscape ? CSize(8416, 5954) : CSize(5954, 8416));
        EXPECT_EQ(c->Byte(MDI_ORIENT), landscape ? 1 : 0);
        EXPECT_EQ(form->GetMngScript()->GetScriptOrient(), landscape ? 1 : 0);
        EXPECT_EQ(form->GetMngScript()->GetScriptPsize(), 1);
        CManageOvdItm* ovd = doc.GetManageOvdItm();
        EXPECT_EQ(ovd->GetPrtMode(), landscape ? 1 : 0);
        // The overlay keeps the upright size in both cases; its print mode alone tells that the
        // form is turned.
        EXPECT_EQ(CSize(ovd->GetWidthSize(), ovd->GetHightSize()), CSize(5954, 8416));
        // The catalogue's warning once, then no more.
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].text, "catalogue warning");
        EXPECT_TRUE(host.entryWarning.IsEmpty());
        EXPECT_FALSE(doc.IsCreatedByRecord());
    }
}

TEST(WizardRun, CancelOrNoCatalogueLeavesTheDocumentAsItWas) {
    const std::string catalogue = Catalogue();
    TestHost host;
    host.interfaceMode = 1;
    {
        WizDoc doc;
        // Landscape is chosen before Cancel, so the orientation and width checked below would
        // differ if an answer reached the document early.
        EXPECT_FALSE(RunScripted(doc, catalogue, [](Sheet& s) { CardToFinish(s, true, false); }));
        EXPECT_EQ(doc.GetMedMng()->GetGroupCount(), 0);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetMedMng()->GetMedConst()->Byte(MDI_ORIENT), 0);
        EXPECT_EQ(doc.GetMedMng()->GetMedConst()->Word(MEDCONST_MEDWIDTH), 5954);
    }
    {
        WizDoc doc;
        bool shown = false;
        // The script only sets the flag, which shows whether the wizard opened at all. Without a
        // catalogue the run must stop before that, with message 464 alone.
        EXPECT_FALSE(RunScripted(doc, qivtest::PrivateRoot() + "/absent.ini", [&](Sheet&) { shown = true; }));
        EXPECT_FALSE(shown);
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, 464u);
    }
}

TEST(WizardRun, ClassInterfaceSummaryColumnsBecomeBlocks) {
    TestHost host;
    // No pages are run here: the answers are filled in by hand and given straight to the build
    // step.
    WizDoc doc;
    // Chosen to divide evenly: 5760 over 3 columns gives blocks of 1920.
    doc.GetMedMng()->GetMedConst()->SetWord(MEDCONST_MEDWIDTH, 5760);
    CMngWizItem answers;
    answers.m_nFormType = WIZFORM_SUMMARY;
    answers.m_bClassIF = 1;
    answers.m_MltMulti = 1;
    answers.m_MltColumns = 3;
    answers.m_FormSize = CSize(5760, 8416);
    for (int i = 0; i < 13; ++i) answers.m_GroupList.AddTail(new CWizGroup("G", 0));
    ASSERT_NE(doc.BuildWizardForm(answers), nullptr);
    CBlockInfo* blocks = doc.GetMedMng()->GetBlockInfo();
    EXPECT_TRUE(blocks->IsBlock());
    EXPECT_TRUE(blocks->IsSameBlock());
    ASSERT_EQ(blocks->GetBlockCnt(), 3);
    for (int i = 0; i < 3; ++i) {
        // The blocks lie side by side with no gap, starting at 0, 1920 and 3840, and the last ends
        // at 5760, the width of the form.
        EXPECT_EQ(blocks->GetBlockStart(i), 1920 * i);
        EXPECT_EQ(blocks->GetBlockWidth(i, 5760), 1920);
    }
    EXPECT_EQ(doc.GetMedMng()->GetFormatType(), 5);
    // An unknown form type builds nothing.
    answers.m_nFormType = 7;
    EXPECT_EQ(doc.BuildWizardForm(answers), nullptr);
}

}  // namespace
