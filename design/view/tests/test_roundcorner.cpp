// The rounded-corner tool: presses on corner handles toggle the corner, each
// toggle one undo step in the lists of its kind of rectangle; a press that
// changes nothing ends the tool, and a locked rectangle is never rounded.
#include "kladedoc.h"
#include "kladeoptions.h"
#include "plat/msgseam.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;
namespace seam = plat::msgseam;

namespace {

struct CornerForm : ViewForm {
    COvdItemRect* box = nullptr;
    COvdItemRect* frame = nullptr;
    CornerForm() {
        if (!view) return;
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        Build();
        box = dynamic_cast<COvdItemRect*>(ovd->OvdItemList.GetHead());
        frame = dynamic_cast<COvdItemRect*>(body->GetGraphItemList().GetHead());
        doc->SetTool(44);
    }
    // A press at a point of the layout (internal units).
    void Press(CPoint at) {
        std::unique_ptr<CClientDC> dc = view->CreateDrawDC();
        dc->LPtoDP(&at);
        view->SetRoundCorner(at);
    }
    CUndoRecord* LastStep() {
        CPtrList& list = doc->GetUndoMng()->m_UndoList;
        return list.IsEmpty() ? nullptr : static_cast<CUndoRecord*>(list.GetTail());
    }
    INT_PTR Steps() { return doc->GetUndoMng()->m_UndoList.GetCount(); }
};

}  // namespace

TEST(RoundCorner, ACornerTogglesAndEachToggleIsOneStep) {
    CornerForm f;
    ASSERT_NE(f.view, nullptr);
    ASSERT_NE(f.box, nullptr);
    const int radius = f.run->app->m_pOptions->RoundCorner;
    const INT_PTR steps = f.Steps();
    // On the left edge just below the corner: inside the corner's handle,
    // past where the rounded outline leaves the edge.
    const CPoint topLeft(3900, 280);
    f.Press(topLeft);
    EXPECT_EQ(f.box->GetRound(1), radius);
    EXPECT_EQ(f.box->GetRound(2), 0);
    EXPECT_EQ(f.doc->m_pPendingRect, f.box);
    ASSERT_EQ(f.Steps(), steps + 1);
    EXPECT_EQ(f.LastStep()->GetKind(), 60);
    EXPECT_EQ(f.LastStep()->m_list18.GetHead(), f.box);
    EXPECT_EQ(f.LastStep()->m_list19.GetCount(), 1);

    // The bottom-right corner, then the top-left again: squared.
    f.Press(CPoint(5400, 1520));
    EXPECT_EQ(f.box->GetRound(4), radius);
    f.Press(topLeft);
    EXPECT_EQ(f.box->GetRound(1), 0);
    EXPECT_EQ(f.Steps(), steps + 3);
    EXPECT_EQ(f.doc->GetTool(), 44);

    // A corner of another rectangle while this one is pending ends the tool
    // (45, the selection tool, which the document keeps as 0).
    f.Press(CPoint(100, 720 + 100));
    EXPECT_EQ(f.doc->GetTool(), 0);
    EXPECT_EQ(f.doc->m_pPendingRect, nullptr);
    EXPECT_EQ(f.Steps(), steps + 3);
    EXPECT_TRUE(seam::Recorded().empty());
}

TEST(RoundCorner, APartitionFrameIsRecordedWithItsPartitionAndALockedOneNever) {
    CornerForm f;
    ASSERT_NE(f.view, nullptr);
    ASSERT_NE(f.frame, nullptr);
    // The body starts 720 below the head's top.
    f.Press(CPoint(3600, 720 + 1220));
    EXPECT_NE(f.frame->GetRound(4), 0);
    CUndoRecord* step = f.LastStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->m_list21.GetHead(), f.frame);
    EXPECT_EQ(step->m_list22.GetCount(), 1);

    f.doc->SetTool(44);
    f.box->Lock(1);
    const INT_PTR steps = f.Steps();
    f.Press(CPoint(3900, 280));
    EXPECT_EQ(f.box->GetRound(1), 0);
    EXPECT_EQ(f.Steps(), steps);
    EXPECT_EQ(f.doc->GetTool(), 0);
}
