// The form definition's properties through the real definition property
// sheet: OK records one undo step of kind 50 and gives the overlay the
// form's paper; Cancel changes nothing.
#include "dlgres.h"
#include "doctest.h"
#include "undokinds.h"

using doctest::TestHost;

namespace {

namespace seam = plat::msgseam;

// The form's page is 5954 by 8416 while the overlay starts at 100 by 200, so an overlay size that
// changes, or stays, shows which button took effect.
class PropDoc : public CKladeDoc {
public:
    PropDoc() {
        // The tests keep the document on the stack, so the framework must not delete it on close.
        m_bAutoDelete = FALSE;
        tagmedConst* c = m_MedMng.GetMedConst();
        c->SetWord(MEDCONST_MEDWIDTH, 5954);
        c->SetWord(MEDCONST_MEDHEIGHT, 8416);
        m_MedMng.GetMngScript()->SetScriptOrient(0);
        m_OvdMng.SetWidthSize(100);
        m_OvdMng.SetHightSize(200);
    }
};

int RunSheet(PropDoc& doc, UINT button) {
    // The answer has to be in place before the call below, which runs the sheet and returns only
    // once a button has ended it.
    seam::SetDialogScript(IDD_PPG_MEDDES,
                          [button](seam::ModalDialog& d) { d.PressButton(static_cast<int>(button)); });
    const int result = doc.EditDocProperties();
    // Taken out again so that each run presses only its own button.
    seam::RemoveDialogScript(IDD_PPG_MEDDES);
    return result;
}

TEST(DocProperties, OkIsOneUndoStepCancelNothing) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    TestHost host;
    PropDoc doc;
    ASSERT_TRUE(doctest::MakeCardForm(doc));
    CManageOvdItm* ovd = doc.GetManageOvdItm();

    // Cancel runs first, while the undo list is still empty; the count of 1 after OK then belongs
    // to OK alone.
    EXPECT_FALSE(RunSheet(doc, IDCANCEL));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetUndoMng()->m_UndoList.IsEmpty());
    EXPECT_EQ(CSize(ovd->GetWidthSize(), ovd->GetHightSize()), CSize(100, 200));

    seam::Clear();
    ASSERT_TRUE(RunSheet(doc, IDOK));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.GetUndoMng()->m_UndoList.GetCount(), 1);
    auto* record = static_cast<CUndoRecord*>(doc.GetUndoMng()->m_UndoList.GetTail());
    EXPECT_EQ(record->GetKind(), UNDO_MEDPROPERTY);
    // The overlay takes the form's page in portrait terms.
    EXPECT_EQ(CSize(ovd->GetWidthSize(), ovd->GetHightSize()), CSize(5954, 8416));
    EXPECT_EQ(doc.GetMedMng()->GetGroupCount(), 1);
    // FALSE undoes and TRUE redoes: the overlay goes back to 100 by 200, then to 5954 by 8416
    // again.
    doc.UndoRedo(FALSE);
    EXPECT_EQ(CSize(ovd->GetWidthSize(), ovd->GetHightSize()), CSize(100, 200));
    doc.UndoRedo(TRUE);
    EXPECT_EQ(CSize(ovd->GetWidthSize(), ovd->GetHightSize()), CSize(5954, 8416));
}

}  // namespace
