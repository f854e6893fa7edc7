// Lookups and page walks over a paginated fixture form.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "posfixture.h"

using posfix::Form;

namespace {

// Preview: A (0-299) and B (300-599) on page 1, a page break, C (0-499) on
// page 2. All: the three stacked on one page.
struct LookupForm : Form {
    LookupForm()
        : Form({{.name = "A", .height = 300}, {.name = "B", .height = 300}, {.name = "C", .height = 500}}) {
        Arm();
        Show(POSVIEW_PREVIEW, {"A", "B", "|page", "C"});
        Show(POSVIEW_ALL, {"A", "B", "C"});
        mng.UpdateOutInfo(POSVIEW_EVERY);
        preview = mng.GetViewInfo(POSVIEW_PREVIEW);
        all = mng.GetViewInfo(POSVIEW_ALL);
    }
    // The entry's text in either view: "A", "|page", or "" for no position.
    std::string At(POSITION pos) {
        if (pos == nullptr) return "";
        for (CPosViewInfo* info : {preview, all}) {
            for (POSITION p = info->GetHeadPosition(); p != nullptr; p = info->GetNextCtrl(p, 0)) {
                if (p != pos) continue;
                const CPosDispInfo* e = info->GetEntry(pos);
                return e->GetKind() == POSCTRL_GROUP ? e->GetName().c_str() : "|page";
            }
        }
        return "?";
    }
    POSITION Index(int i) { return preview->FindIndex(i); }
    CPosViewInfo* preview = nullptr;
    CPosViewInfo* all = nullptr;
};

struct FindCase {
    const char* what;
    std::function<POSITION(LookupForm&)> find;
    const char* expected;
};

TEST(PosLookup, FindersTakeOnlyPlacedPartitions) {
    const FindCase cases[] = {
        {"point on the last row",
         [](LookupForm& f) { return f.mng.Find(CPoint(10, 299), 1, POSVIEW_PREVIEW); }, "A"},
        {"point on the last column",
         [](LookupForm& f) { return f.mng.Find(CPoint(599, 0), 1, POSVIEW_PREVIEW); }, "A"},
        {"one row below", [](LookupForm& f) { return f.mng.Find(CPoint(10, 300), 1, POSVIEW_PREVIEW); }, "B"},
        {"below every partition",
         [](LookupForm& f) { return f.mng.Find(CPoint(10, 600), 1, POSVIEW_PREVIEW); }, ""},
        {"right of the page", [](LookupForm& f) { return f.mng.Find(CPoint(600, 10), 1, POSVIEW_PREVIEW); },
         ""},
        {"a page beyond the last",
         [](LookupForm& f) { return f.mng.Find(CPoint(10, 10), 3, POSVIEW_PREVIEW); }, ""},
        {"the current page",
         [](LookupForm& f) {
             f.mng.SetCurrentPage(2, POSVIEW_PREVIEW);
             return f.mng.Find(CPoint(10, 10), POSPAGE_CURRENT, POSVIEW_PREVIEW);
         },
         "C"},
        {"y in block 0", [](LookupForm& f) { return f.mng.Find(450, 0, 1, POSVIEW_PREVIEW); }, "B"},
        {"y in another block", [](LookupForm& f) { return f.mng.Find(450, 1, 1, POSVIEW_PREVIEW); }, ""},
        {"y in the current block",
         [](LookupForm& f) { return f.mng.Find(450, POSBLOCK_CURRENT, 1, POSVIEW_PREVIEW); }, "B"},
        {"All ignores the block", [](LookupForm& f) { return f.mng.Find(700, 5, 1, POSVIEW_ALL); }, "C"},
        {"name from the head",
         [](LookupForm& f) { return f.mng.Find(CString("B"), nullptr, POSVIEW_PREVIEW); }, "B"},
        {"name from its own position",
         [](LookupForm& f) { return f.mng.Find(CString("B"), f.Index(1), POSVIEW_PREVIEW); }, "B"},
        {"name before the start",
         [](LookupForm& f) { return f.mng.Find(CString("A"), f.Index(1), POSVIEW_PREVIEW); }, ""},
        {"name on its page", [](LookupForm& f) { return f.mng.Find(CString("C"), 2, POSVIEW_PREVIEW); }, "C"},
        {"name on another page", [](LookupForm& f) { return f.mng.Find(CString("A"), 2, POSVIEW_PREVIEW); },
         ""},
        {"output information",
         [](LookupForm& f) {
             CPosOutInfo info;
             f.mng.GetOutInfo(f.Index(1), info, POSVIEW_PREVIEW);
             return f.mng.Find(&info, POSVIEW_PREVIEW);
         },
         "B"},
        {"a missing view", [](LookupForm& f) { return f.mng.Find(CString("A"), nullptr, 8); }, ""},
        {"a locked layout",
         [](LookupForm& f) {
             f.mng.SetLock(1);
             return f.mng.Find(CString("A"), nullptr, POSVIEW_PREVIEW);
         },
         ""},
    };
    for (const FindCase& c : cases) {
        LookupForm f;
        EXPECT_EQ(f.At(c.find(f)), c.expected) << c.what;
    }
}

// Every partition of a page in list order, through the usual walk.
std::string WalkPage(LookupForm& f, int page, bool forward) {
    std::string out;
    CPosOutInfo info;
    POSITION pos = forward ? f.mng.GetOutInfoHeadPosition(page, POSVIEW_PREVIEW)
                           : f.mng.GetOutInfoTailPosition(page, POSVIEW_PREVIEW);
    while (pos != nullptr) {
        if (forward)
            f.mng.GetOutInfoNext(pos, info, page, POSVIEW_PREVIEW);
        else
            f.mng.GetOutInfoPrev(pos, info, page, POSVIEW_PREVIEW);
        out += info.GetMedGroup()->GetName().c_str();
    }
    return out;
}

TEST(PosLookup, WalksStayOnTheirPage) {
    LookupForm f;
    // The walk of page 1 ends at B although C follows on page 2.
    EXPECT_EQ(WalkPage(f, 1, true), "AB");
    EXPECT_EQ(WalkPage(f, 1, false), "BA");
    EXPECT_EQ(WalkPage(f, 2, true), "C");
    EXPECT_EQ(WalkPage(f, 3, true), "");
    f.mng.SetCurrentPage(2, POSVIEW_PREVIEW);
    EXPECT_EQ(WalkPage(f, POSPAGE_CURRENT, true), "C");
    EXPECT_EQ(WalkPage(f, POSPAGE_ANY, true), "ABC");
    EXPECT_EQ(f.At(f.mng.GetOutInfoHeadPosition(POSPAGE_ANY, POSVIEW_PREVIEW)), "A");
}

TEST(PosLookup, StepsSkipBreaksAndStopAtOtherPages) {
    LookupForm f;
    CPosOutInfo info;
    // From the page break the next partition is taken.
    POSITION pos = f.Index(2);
    f.mng.GetOutInfoNext(pos, info, 2, POSVIEW_PREVIEW);
    EXPECT_EQ(info.GetMedGroup(), f.Group("C"));
    EXPECT_EQ(pos, nullptr);
    // A partition of another page ends the walk and leaves the output alone.
    CPosOutInfo untouched;
    pos = f.Index(0);
    f.mng.GetOutInfoNext(pos, untouched, 2, POSVIEW_PREVIEW);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(untouched.GetMedGroup(), nullptr);
    // Locked: the walk ends at once.
    pos = f.Index(0);
    f.mng.SetLock(1);
    f.mng.GetOutInfoNext(pos, info, 1, POSVIEW_PREVIEW);
    EXPECT_EQ(pos, nullptr);
}

TEST(PosLookup, ReadingOneEntry) {
    LookupForm f;
    CPosOutInfo info;
    EXPECT_EQ(f.mng.GetOutInfo(f.Index(2), info, POSVIEW_PREVIEW), 0) << "a page break";
    EXPECT_EQ(f.mng.GetOutInfo(nullptr, info, POSVIEW_PREVIEW), 0);
    ASSERT_EQ(f.mng.GetOutInfo(f.Index(3), info, POSVIEW_PREVIEW), 1);
    EXPECT_EQ(info.GetPage(), 2);
    EXPECT_EQ(info.GetBlockRect(), CRect(0, 0, 599, 499));
    EXPECT_EQ(f.mng.GetCurrentOutInfo(info, POSVIEW_PREVIEW), 0) << "no current entry";
    f.mng.SetCurrentPos(f.Index(1), POSVIEW_PREVIEW);
    ASSERT_EQ(f.mng.GetCurrentOutInfo(info, POSVIEW_PREVIEW), 1);
    EXPECT_EQ(info.GetMedGroup(), f.Group("B"));
    f.mng.SetLock(1);
    EXPECT_EQ(f.mng.GetOutInfo(f.Index(3), info, POSVIEW_PREVIEW), 0);
}

}  // namespace
