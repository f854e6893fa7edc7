// The frame of print-line forms in Preview: the report header and footer and
// the page header and footer that pagination adds by itself, and the layout
// checks of the settings and partitions.
#include <gtest/gtest.h>

#include <functional>

#include "posfixture.h"

using posfix::Form;
using posfix::Lines;
using posfix::Part;

namespace {

// A format type 5 form: page 600 × 1000, line pitch 50, the body printed
// between the lines 200 and 800; details of 300 fit two to a page.
struct FrameForm : Form {
    explicit FrameForm(int previewMode = 0)
        : Form({{.name = "RH", .height = 100, .pos = 0, .partKind = PARTKIND_REPORTHEAD},
                {.name = "PH", .height = 100, .pos = 100, .partKind = PARTKIND_PAGEHEAD},
                {.name = "PF", .height = 100, .pos = 850, .partKind = PARTKIND_PAGEFOOT},
                {.name = "RF", .height = 50, .pos = 800, .partKind = PARTKIND_REPORTFOOT},
                {.name = "D", .height = 300, .partKind = PARTKIND_DETAIL}},
               5) {
        PrintLines(200, 800, 800, 800);
        mng.SetDispMode_P(previewMode);
    }
};

struct FrameCase {
    const char* what;
    std::function<void(FrameForm&)> change;
    std::initializer_list<const char*> list;
    Lines expected;
};

TEST(PosFrame, PreviewAddsTheFrameOfEveryPage) {
    const FrameCase cases[] = {
        {"report frame at both ends, page frame at every page change, the last page footer by position",
         [](FrameForm&) {},
         {"D", "D", "D"},
         {"*RH 1/-2 0-99", "*PH 1/-2 100-199", "D 1/0 200-499", "D 1/0 500-799", "*PF 1/-2 850-949",
          "*PH 2/-2 100-199", "D 2/0 200-499", "*RF 2/-2 800-849", "*PF 2/-2 850-949"}},
        {"a page footer above the report footer comes before it",
         [](FrameForm& f) {
             f.Group("PF")->SetPosInPage(800);
             f.Group("PF")->SetHeight(50);
             f.Group("RF")->SetPosInPage(900);
         },
         {"D"},
         {"*RH 1/-2 0-99", "*PH 1/-2 100-199", "D 1/0 200-499", "*PF 1/-2 800-849", "*RF 1/-2 900-949"}},
        {"a report header with a page of its own: no page header after it, no page footer under it",
         [](FrameForm& f) { f.Group("RH")->SetAfterControl(GRPCTRL_NEWPAGE); },
         {"D", "D", "D"},
         {"*RH 1/-2 0-99", "*PH 2/-2 100-199", "D 2/0 200-499", "D 2/0 500-799", "*PF 2/-2 850-949",
          "*PH 3/-2 100-199", "D 3/0 200-499", "*RF 3/-2 800-849", "*PF 3/-2 850-949"}},
        {"a report footer on a page of its own: no page header there, no last page footer",
         [](FrameForm& f) { f.Group("RF")->SetBeforControl(GRPCTRL_NEWPAGE); },
         {"D", "D"},
         {"*RH 1/-2 0-99", "*PH 1/-2 100-199", "D 1/0 200-499", "D 1/0 500-799", "*PF 1/-2 850-949",
          "*RF 2/-2 800-849"}},
        {"a page break is followed by the page frame",
         [](FrameForm&) {},
         {"D", "|page", "D"},
         {"*RH 1/-2 0-99", "*PH 1/-2 100-199", "D 1/0 200-499", "|page 1", "*PF 1/-2 850-949",
          "*PH 2/-2 100-199", "D 2/0 200-499", "*RF 2/-2 800-849", "*PF 2/-2 850-949"}},
        {"a fixed page footer above the current line stops the layout",
         [](FrameForm& f) {
             f.mng.SetDispMode_P(1);
             f.Group("PF")->SetPosInPage(700);
         },
         {"D", "D"},
         {"*RH 1/-2 0-99", "*PH 1/0 100-199", "D 1/0 200-499", "D 1/0 500-799", "*PF 0", "*RF 0"}},
    };
    for (const FrameCase& c : cases) {
        FrameForm f;
        c.change(f);
        f.Arm();
        f.Show(POSVIEW_PREVIEW, c.list);
        f.mng.UpdateOutInfo(POSVIEW_PREVIEW);
        EXPECT_EQ(f.Layout(POSVIEW_PREVIEW), c.expected) << c.what;
    }
}

TEST(PosFrame, AStoppedLayoutReportsItsCode) {
    FrameForm f(1);
    f.Group("PF")->SetPosInPage(700);
    f.Arm();
    f.Show(POSVIEW_PREVIEW, {"D", "D"});
    EXPECT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 0);
    EXPECT_EQ(f.mng.GetErrCode(POSVIEW_PREVIEW), POSERR_PAGEFOOTPOS);
}

TEST(PosFrame, LayingOutAgainReplacesTheFrame) {
    FrameForm f;
    f.Arm();
    f.Show(POSVIEW_PREVIEW, {"D", "D", "D"});
    ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    const Lines first = f.Layout(POSVIEW_PREVIEW);
    ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    EXPECT_EQ(f.Layout(POSVIEW_PREVIEW), first);
    // From a position: the frame after it is made anew, the one before kept.
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    ASSERT_EQ(view->UpdateOutInfo(view->FindIndex(6)), 1);
    EXPECT_EQ(f.Layout(POSVIEW_PREVIEW), first);
}

TEST(PosFrame, TheCurrentEntryIsFoundAgainAfterTheFrameIsRemade) {
    FrameForm f;
    f.Arm();
    f.Show(POSVIEW_PREVIEW, {"D", "D", "D"});
    ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    // The automatic page header of page 2 is destroyed and made anew.
    view->SetCurrentPos(view->FindIndex(5));
    ASSERT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    EXPECT_EQ(view->GetIndex(view->GetCurrentPos()), 5);
}

struct CheckCase {
    const char* what;
    int previewMode;
    std::function<void(FrameForm&)> change;
    int code;
    const char* name;  // the partition named, "-" when the name is left as it was
};

TEST(PosFrame, TheChecksNameWhatLeavesNoRoom) {
    const CheckCase cases[] = {
        {"the frame as it should be", 0, [](FrameForm&) {}, POSERR_NONE, "-"},
        {"page header below the print start", 0, [](FrameForm& f) { f.Group("PH")->SetHeight(200); },
         POSERR_PH_START, "PH"},
        {"report header below the print start", 0, [](FrameForm& f) { f.Group("RH")->SetHeight(300); },
         POSERR_RH_START, "RH"},
        {"the same in the preview mode: the page header starts inside it", 1,
         [](FrameForm& f) { f.Group("RH")->SetHeight(300); }, POSERR_PH_RH, "-"},
        {"page footer above the print end", 0, [](FrameForm& f) { f.Group("PF")->SetPosInPage(700); },
         POSERR_PF_END, "PF"},
        {"accepted in the preview mode", 1, [](FrameForm& f) { f.Group("PF")->SetPosInPage(700); },
         POSERR_NONE, "-"},
        {"report footer above the print end", 0, [](FrameForm& f) { f.Group("RF")->SetPosInPage(700); },
         POSERR_RF_END, "RF"},
        {"a report footer on a page of its own may start anywhere", 0,
         [](FrameForm& f) {
             f.Group("RF")->SetPosInPage(700);
             f.Group("RF")->SetBeforControl(GRPCTRL_NEWPAGE);
         },
         POSERR_NONE, "-"},
        {"report footer and page footer overlap", 0,
         [](FrameForm& f) {
             f.Group("RF")->SetPosInPage(850);
             f.Group("RF")->SetHeight(100);
         },
         POSERR_RF_PF, "-"},
        {"page footer inside the report header", 1, [](FrameForm& f) { f.Group("PF")->SetPosInPage(20); },
         POSERR_PF_RH, "-"},
        {"report footer inside the page header", 1, [](FrameForm& f) { f.Group("RF")->SetPosInPage(100); },
         POSERR_RF_PH, "-"},
        {"a frame partition below the page", 0, [](FrameForm& f) { f.Group("PF")->SetPosInPage(950); },
         POSERR_HEIGHT, "PF"},
        {"a fixed detail above the print start", 0,
         [](FrameForm& f) {
             f.Group("D")->SetKind(0);
             f.Group("D")->SetPosInPage(100);
         },
         POSERR_FIXBODYSTART, "D"},
        {"a fixed detail below the print end", 0,
         [](FrameForm& f) {
             f.Group("D")->SetKind(0);
             f.Group("D")->SetPosInPage(700);
         },
         POSERR_FIXBODYEND, "D"},
        {"a floating detail taller than the body", 0, [](FrameForm& f) { f.Group("D")->SetHeight(700); },
         POSERR_FLOATBODYEND, "D"},
    };
    for (const CheckCase& c : cases) {
        FrameForm f(c.previewMode);
        c.change(f);
        f.Arm();
        CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
        int code = POSERR_NONE;
        CString name = "-";
        EXPECT_EQ(view->CheckDesInfo(&code, &name), c.code == POSERR_NONE ? 1 : 0) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
    }
}

TEST(PosFrame, AFailedCheckLeavesEveryEntryUnplaced) {
    FrameForm f;
    f.Group("D")->SetHeight(700);
    f.Arm();
    f.Show(POSVIEW_PREVIEW, {"D", "|page"});
    EXPECT_EQ(f.mng.UpdateOutInfo(POSVIEW_PREVIEW), 0);
    EXPECT_EQ(f.mng.GetErrCode(POSVIEW_PREVIEW), POSERR_FLOATBODYEND);
    for (const std::string& line : f.Layout(POSVIEW_PREVIEW)) EXPECT_EQ(line.back(), '0') << line;
}

TEST(PosFrame, OutsidePrintLinesEveryPartitionMustFitThePage) {
    Form f({{.name = "A", .height = 600, .beforeLines = 10}, {.name = "B", .height = 100, .pos = 950}});
    f.Arm();
    CPosViewInfo* view = f.mng.GetViewInfo(POSVIEW_PREVIEW);
    int code = 0;
    CString name;
    EXPECT_EQ(view->CheckDesInfo(&code, &name), 0);
    EXPECT_EQ(code, POSERR_HEIGHT);
    // The map is walked in the order the partitions were entered.
    EXPECT_EQ(name, "A");
}

}  // namespace
