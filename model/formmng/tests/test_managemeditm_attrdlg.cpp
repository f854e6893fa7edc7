// The form item manager's attribute dialogs over the fixture form. The item
// library's sheets stand in through their factory and runner, the record
// and colour sheets run offscreen through the modal seam, and every question
// is answered through the message seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "cmnunit.h"
#include "colorsheet.h"
#include "itemgroup.h"
#include "medfixture.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "plat/profile.h"
#include "propertydata.h"
#include "propertydataovd.h"
#include "recsheet.h"
#include "selectiondlg.h"
#include "sheetdouble.h"

namespace {

namespace seam = plat::msgseam;
using medtest::MedFixture;
using sheettest::ItemSheetScope;
using sheettest::ItemSheetScript;
using sheettest::OvdSheetScope;
using sheettest::OvdSheetScript;

// The numbers of the recorded questions in the order they were asked, so a comparison checks order
// and count as well as content.
std::vector<UINT> Numbers() {
    std::vector<UINT> out;
    for (const seam::RecordedMessage& m : seam::Recorded()) out.push_back(m.number);
    return out;
}

// Copies a pointer list into a vector so that content and order can be compared in one
// expectation. The element type comes from GetHead inside decltype, which is never evaluated, so
// an empty list is fine.
template <class List>
auto Items(const List& list) {
    std::vector<std::remove_cv_t<std::remove_reference_t<decltype(list.GetHead())>>> out;
    for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNext(pos));
    return out;
}

// For text items only: on any other item the cast yields null.
int FontSize(CMedItem* item) { return dynamic_cast<CMedItemText*>(item)->GetFontSize(); }

// Carries one form and the four result lists for the tests that need a single run. Tests that loop
// over cases build their own MedFixture and lists instead, so that a change made by one case does
// not reach the next. The changed lists point at the form's own objects, while the before lists
// hold copies that the test has to delete.
class AttrDlg : public ::testing::Test {
protected:
    // The message seam is shared by the whole process, so recordings and dialog scripts of an
    // earlier test are cleared here. The text items start at size 80 so that a change to 150
    // shows.
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        for (CMedItem* item : {fx.title, fx.caption, fx.amount, static_cast<CMedItem*>(fx.radio1)}) Font(item, 80);
    }
    // Deletes only the copies; the changed lists refer to objects still held by the form. Scripts
    // are dropped as well, since they may capture locals of the finished test.
    void TearDown() override {
        seam::ClearDialogScripts();
        while (!beforeItems.IsEmpty()) delete beforeItems.RemoveHead();
        while (!beforeGraphs.IsEmpty()) delete beforeGraphs.RemoveHead();
    }

    static void Font(CMedItem* item, int size) {
        dynamic_cast<CMedItemText*>(item)->SetFontSize(static_cast<unsigned short>(size));
    }
    // Adds to the selection without clearing it.
    void Select(std::vector<CMedItem*> items) {
        for (CMedItem* item : items) fx.mng.AddMedItemSelect(item);
    }
    // The sheet's change: font size 150.
    int RunFont(ItemSheetScript& script, int baseBottom = 0, int qov25 = 0) {
        // A test that brings its own edit replaces the font change entirely.
        if (!script.edit) script.edit = [](CPropertyData& d) { d.SetFontSize(150); };
        ItemSheetScope scope(script);
        return fx.mng.FieldFontDlg(&changedItems, &beforeItems, UNIT_DOT, baseBottom, qov25);
    }
    // Unlike RunFont this supplies no default edit. Without a store the dialog has no stored
    // pattern to read.
    int RunGraph(OvdSheetScript& script, CRegistryData* store = nullptr) {
        OvdSheetScope scope(script);
        return fx.mng.DrawObjectDlg(&changedGraphs, &beforeGraphs, UNIT_DOT, store);
    }

    MedFixture fx;
    CMedItemList changedItems, beforeItems;
    CGraphItemList changedGraphs, beforeGraphs;
};

// --- the field font sheet ---------------------------------------------------------------------

TEST_F(AttrDlg, FieldFontChangesEveryTextOfTheSelectionAndHandsBackCopies) {
    ItemSheetScript script;
    // The bar code sits in the middle of the selection, so the order check below also shows that
    // skipping it does not disturb the items after it.
    Select({fx.title, fx.code, fx.caption, fx.amount, fx.radio1});
    ASSERT_EQ(RunFont(script, 0, 1), 1);

    // What the sheet was handed.
    ASSERT_NE(script.data, nullptr);
    EXPECT_EQ(script.built, 1);

    // The bar code is no text: it is neither changed nor copied.
    const std::vector<CMedItem*> texts = {fx.title, fx.caption, fx.amount, fx.radio1};
    EXPECT_EQ(Items(changedItems), texts);
    // Has to stop the test on failure, since the loop below steps through the copies by position
    // and would run off a shorter list.
    ASSERT_EQ(beforeItems.GetCount(), 4);
    POSITION pos = beforeItems.GetHeadPosition();
    for (CMedItem* item : texts) {
        // Copies come in the order of the changed items. Each must be a separate object that still
        // has the old size 80 while the form's item has 150.
        CMedItem* copy = beforeItems.GetNext(pos);
        EXPECT_NE(copy, item);
        EXPECT_EQ(copy->GetItemName(), item->GetItemName());
        EXPECT_EQ(FontSize(copy), 80);
        EXPECT_EQ(FontSize(item), 150);
        EXPECT_EQ(item->GetItmFrame().cy, 150) << item->GetItemName();  // one line follows its size
    }
    auto* radio = fx.radio1;
    EXPECT_EQ(radio->GetFontisspace(), 0);
    EXPECT_EQ(radio->GetCharSpace(), 100);
    EXPECT_EQ(radio->GetCharSpace2(), 50);
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(AttrDlg, FieldFontSheetIsHandedTheFormsColoursAndFlags) {
    ItemSheetScript script;
    int mode = 0, colors = 0, qov25 = -1;
    COLORREF* table = nullptr;
    // The edit serves as a probe here: it reads what the sheet was handed and changes nothing, and
    // the dialog still returns 1. The captured locals outlive the call.
    script.edit = [&](CPropertyData& d) {
        mode = d.GetMode();
        colors = d.GetMaxColor();
        qov25 = d.GetQov25();
        table = d.GetColortbl();
    };
    Select({fx.title});
    ASSERT_EQ(RunFont(script, 0, 1), 1);
    EXPECT_EQ(mode, PROPMODE_MULTI);
    EXPECT_EQ(colors, 32);
    EXPECT_EQ(qov25, 1);
    // Compares addresses: the sheet works on the form's own colour table, not on a copy.
    EXPECT_EQ(table, fx.mng.GetMedColorHead());
}

TEST_F(AttrDlg, FieldFontLeavesOutLockedAndOcrbItems) {
    CMedItem* ocrb = fx.Add(MEDKIND_OCRB, 0, fx.head, "Ocr", 100, 450, 600, 80);
    fx.title->Lock(MEDLOCK_USER);
    Select({fx.title, ocrb, fx.caption});
    // SetUp gives this item no size, so its own is noted before the dialog runs.
    const int ocrbSize = FontSize(ocrb);
    ItemSheetScript script;
    ASSERT_EQ(RunFont(script), 1);
    EXPECT_EQ(Items(changedItems), std::vector<CMedItem*>{fx.caption});
    EXPECT_EQ(beforeItems.GetCount(), 1);
    EXPECT_EQ(FontSize(fx.title), 80);
    EXPECT_EQ(FontSize(ocrb), ocrbSize);
}

// A group of three of which one no longer fits its partition stays as it
// was while the other selected items change; the question comes once, and
// Cancel at it changes nothing at all.
TEST_F(AttrDlg, FieldFontKeepsAGroupWithAMemberThatNoLongerFits) {
    struct Case {
        const char* what;
        int answer;
        int result;
    };
    // Each answer gets a fresh form. OK changes what still fits, Cancel gives up the whole change.
    for (const Case c : {Case{"leave them out", IDOK, 1}, Case{"cancel", IDCANCEL, 0}}) {
        SCOPED_TRACE(c.what);
        MedFixture f;
        CMedItem* a = f.Add(MEDKIND_ANK, 0, f.head, "A", 100, 100, 600, 80);
        CMedItem* b = f.Add(MEDKIND_ANK, 0, f.head, "B", 100, 300, 600, 80);
        CMedItem* low = f.Add(MEDKIND_ANK, 0, f.head, "Low", 100, 500, 600, 80);  // 500 + 150 > 600
        // Belongs to no group and does not fit either, as 520 + 150 = 670 exceeds 600. It is left
        // out on its own account.
        CMedItem* alone = f.Add(MEDKIND_ANK, 0, f.head, "Alone", 900, 520, 600, 80);
        // The local form is not touched by SetUp, so the starting size is set here.
        for (CMedItem* item : {a, b, low, alone, f.title}) Font(item, 80);
        CMedItemGrp* group = nullptr;
        CMngGroupItem* grouping = f.mng.GetMngGroupItem();
        grouping->CreateGroup(&group, nullptr);
        for (CMedItem* member : {a, b, low}) grouping->AddItem(group, member);
        group->SetBaseItem(a);
        // Low itself is not selected; b brings the group in, and Low's misfit then holds back a
        // and b, which would fit with ends at 250 and 450.
        for (CMedItem* item : {b, f.title, alone}) f.mng.AddMedItemSelect(item);

        seam::Clear();
        // Queued before the dialog runs, because the question is answered from this queue during
        // the call.
        seam::PushAnswer(c.answer);
        ItemSheetScript script;
        script.edit = [](CPropertyData& d) { d.SetFontSize(150); };
        CMedItemList changed, before;
        int result = 0;
        {
            ItemSheetScope scope(script);
            result = f.mng.FieldFontDlg(&changed, &before, UNIT_DOT, 0, 0);
        }
        EXPECT_EQ(result, c.result);
        // One question covers both the group and the lone item that do not fit.
        EXPECT_EQ(Numbers(), std::vector<UINT>{4001});
        // Only the title changes: at 100 + 150 = 250 it stays inside Head.
        EXPECT_EQ(Items(changed), c.result ? std::vector<CMedItem*>{f.title} : std::vector<CMedItem*>{});
        EXPECT_EQ(before.GetCount(), changed.GetCount());
        EXPECT_EQ(FontSize(f.title), c.result ? 150 : 80);
        for (CMedItem* item : {a, b, low, alone}) EXPECT_EQ(FontSize(item), 80) << item->GetItemName();
        while (!before.IsEmpty()) delete before.RemoveHead();
    }
}

// A text box keeps its line pitch; one that no longer holds a line is asked
// about (4006) and left out.
TEST_F(AttrDlg, FieldFontKeepsTheLinePitchOfATextBox) {
    struct Case {
        const char* what;
        int height;
        int size, space;          // afterwards
        std::vector<UINT> asked;  // answered OK
    };
    // The pitch is 100 + 20 = 120. At size 120 the space shrinks to 0 so that the pitch stays 120.
    // A height of 200 holds such a line; a height of 110 does not, so size and space stay at 100
    // and 20.
    const Case cases[] = {
        {"holds its lines", 200, 120, 0, {}},
        {"no longer holds a line", 110, 100, 20, {4006}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedFixture f;
        CMedItemText* box = nullptr;
        {
            // Made by hand because font size and line space have to be set before the box is added
            // to the form.
            auto* made = dynamic_cast<CMedItemText*>(f.mng.CreateItem(MEDKIND_MIX, 0, 1));
            made->SetItemName("Box");
            medtest::Place(made, 100, 100, 1000, c.height);
            made->SetFontSize(100);
            made->SetLineSpace(20);
            ASSERT_NE(f.mng.AddMedItem(made, f.body, f.last), MEDINSERT_REFUSED);
            box = made;
        }
        f.mng.AddMedItemSelect(box);
        seam::Clear();
        ItemSheetScript script;
        script.edit = [](CPropertyData& d) { d.SetFontSize(120); };
        CMedItemList changed, before;
        {
            ItemSheetScope scope(script);
            // The result is 1 even in the case where the only selected item is left out after the
            // question.
            EXPECT_EQ(f.mng.FieldFontDlg(&changed, &before, UNIT_DOT, 0, 0), 1);
        }
        EXPECT_EQ(Numbers(), c.asked);
        EXPECT_EQ(box->GetFontSize(), c.size);
        EXPECT_EQ(static_cast<int>(box->GetLineSpace()), c.space);
        EXPECT_EQ(box->GetItmFrame().cy, c.height);
        while (!before.IsEmpty()) delete before.RemoveHead();
    }
}

TEST_F(AttrDlg, FieldFontKeepsTheTextBottomWhenAsked) {
    // With the flag at 0 the top stays at 100 and the text grows downwards. With 1 the bottom at
    // 100 + 80 = 180 is kept, so the top moves to 180 - 150 = 30.
    for (int baseBottom : {0, 1}) {
        SCOPED_TRACE(baseBottom);
        MedFixture f;
        Font(f.title, 80);
        f.mng.AddMedItemSelect(f.title);
        ItemSheetScript script;
        script.edit = [](CPropertyData& d) { d.SetFontSize(150); };
        CMedItemList changed, before;
        {
            ItemSheetScope scope(script);
            ASSERT_EQ(f.mng.FieldFontDlg(&changed, &before, UNIT_DOT, baseBottom, 0), 1);
        }
        EXPECT_EQ(f.title->GetItmPos().y, baseBottom ? 100 + 80 - 150 : 100);
        while (!before.IsEmpty()) delete before.RemoveHead();
    }
}

TEST_F(AttrDlg, FieldFontCancelledOrRefusedSheetChangesNothing) {
    struct Case {
        const char* what;
        int setData, answer;
    };
    // When the pages cannot be made the sheet never runs, so its prepared OK must have no effect.
    // The cases can share one form because neither changes it.
    for (const Case c : {Case{"cancelled", 1, IDCANCEL}, Case{"pages not made", 0, IDOK}}) {
        SCOPED_TRACE(c.what);
        Select({fx.title});
        ItemSheetScript script;
        script.setDataResult = c.setData;
        script.answer = c.answer;
        EXPECT_EQ(RunFont(script), 0);
        EXPECT_EQ(script.runs, c.setData ? 1 : 0);
        EXPECT_TRUE(changedItems.IsEmpty());
        EXPECT_TRUE(beforeItems.IsEmpty());
        EXPECT_EQ(FontSize(fx.title), 80);
        EXPECT_TRUE(Numbers().empty());
    }
}

// The font checks measure as printing will: on the default printer's
// context (the built-in one at the least), 720 units to the inch.
TEST_F(AttrDlg, FontChecksMeasureOnThePrinter) {
    seldlg::CMeasureDC measure;
    ASSERT_TRUE(measure.IsPrinter());
    CDC* dc = measure.Get();
    ASSERT_NE(dc, nullptr);
    EXPECT_TRUE(dc->IsPrinting());
    // One inch in logical units has to come out as exactly the device's dots per inch, which shows
    // that the mapping is set on the context.
    CPoint inch(720, 720);
    dc->LPtoDP(&inch, 1);
    EXPECT_EQ(inch.x, dc->GetDeviceCaps(LOGPIXELSX));
    // After the release the object hands out no context any more, so a caller must not keep using
    // the old pointer.
    measure.Release();
    EXPECT_EQ(measure.Get(), nullptr);
}

// --- the drawing-object sheet -------------------------------------------------------------------

TEST_F(AttrDlg, DrawObjectChangesTheSelectedGraphicsFromTheStoredPattern) {
    CRegistryData store;
    // Values are addressed as section, backslash, name; the dialog has to build the same path to
    // find them.
    const CString section = GetSection(REGSEC_FLOAT_ATTR, 0) + "\\";
    store.SetData(section + "Style Count", static_cast<unsigned short>(4));
    const unsigned char pattern[12] = {6, 0, 2, 0, 3, 1, 2, 0, 9, 9, 9, 9};
    store.SetData(section + "Style Pattern", pattern, 12);
    OvdSheetScript script;
    script.edit = [](CPropertyDataOvd& d) {
        d.SetLineWidth(10);
        d.SetLineColor(3);
    };
    fx.mng.AddGraphItemSelect(fx.frame);
    fx.mng.AddGraphItemSelect(fx.rule);
    ASSERT_EQ(RunGraph(script, &store), 1);

    EXPECT_EQ(script.mode, OVD_MODE_GRAPHS);
    EXPECT_EQ(script.maxColor, 32);
    EXPECT_EQ(script.floating, 1);
    ASSERT_NE(script.colors, nullptr);
    // Compared entry by entry with the form's colours, so this holds whether or not the sheet is
    // given the form's own table.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(script.colors[i], fx.mng.GetMngDrawColor(i)) << i;
    EXPECT_EQ(script.styleCount, 4);
    // The stored count of 4 limits what is taken over; the entries after it are 0.
    EXPECT_EQ(std::vector<unsigned short>(script.style, script.style + 6),
              (std::vector<unsigned short>{6, 2, 0x103, 2, 0, 0}));

    EXPECT_EQ(Items(changedGraphs), (std::vector<COvdItemGraph*>{fx.frame, fx.rule}));
    ASSERT_EQ(beforeGraphs.GetCount(), 2);
    // Copies keep the concrete kind of each graphic, rectangle first and line second as selected.
    EXPECT_EQ(beforeGraphs.GetHead()->GetKind(), OVD_KIND_RECT);
    EXPECT_EQ(beforeGraphs.GetTail()->GetKind(), OVD_KIND_LINE);
    // Both graphics started at line width 4, which the copies must still show.
    for (COvdItemGraph* copy : Items(beforeGraphs)) EXPECT_EQ(copy->GetLineWidth(), 4);
    // The casts give the braced list a single element type.
    for (COvdItemGraph* graph : {static_cast<COvdItemGraph*>(fx.frame), static_cast<COvdItemGraph*>(fx.rule)}) {
        EXPECT_EQ(graph->GetLineWidth(), 10);
        EXPECT_EQ(graph->GetLineColor(), 3);
    }
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(AttrDlg, DrawObjectLeavesOutLockedGraphicsAndNeedsOne) {
    struct Case {
        const char* what;
        bool lockRule;
        int result;
        std::vector<UINT> asked;
    };
    // A locked graphic is dropped without a question as long as another remains. Only when none is
    // left does 4011 appear, and the dialog then returns 0.
    const Case cases[] = {
        {"one locked", false, 1, {}},
        {"all locked", true, 0, {4011}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedFixture f;
        f.frame->Lock(1);
        if (c.lockRule) f.rule->Lock(1);
        f.mng.AddGraphItemSelect(f.frame);
        f.mng.AddGraphItemSelect(f.rule);
        seam::Clear();
        OvdSheetScript script;
        script.edit = [](CPropertyDataOvd& d) { d.SetLineWidth(10); };
        CGraphItemList changed, before;
        {
            OvdSheetScope scope(script);
            EXPECT_EQ(f.mng.DrawObjectDlg(&changed, &before, UNIT_DOT, nullptr), c.result);
        }
        EXPECT_EQ(Numbers(), c.asked);
        EXPECT_EQ(f.frame->GetLineWidth(), 4);
        EXPECT_EQ(f.rule->GetLineWidth(), c.lockRule ? 4 : 10);
        // The result doubles as the number of copies, because at most the rule can change in these
        // cases.
        EXPECT_EQ(before.GetCount(), c.result);
        while (!before.IsEmpty()) delete before.RemoveHead();
    }
}

// A floating line that would leave its partition is refused (4004) unless
// the form lets floating lines run over partitions.
TEST_F(AttrDlg, DrawObjectRefusesAFloatingLineOutsideItsPartition) {
    struct Case {
        const char* what;
        int overParts;
        int answer;
        int result;
        int frameWidth, ruleWidth;
        std::vector<UINT> asked;
    };
    // OK leaves out just the rule, so the frame still goes to 10; Cancel keeps both at 4. With
    // lines allowed over partitions no question comes up and both change.
    const Case cases[] = {
        {"leave it out", 0, IDOK, 1, 10, 4, {4004}},
        {"cancel", 0, IDCANCEL, 0, 4, 4, {4004}},
        {"lines may run over partitions", 1, IDOK, 1, 10, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedFixture f;
        f.mng.SetFloatLineMode(c.overParts);
        medtest::PlaceGraph(f.rule, CRect(100, 1300, 3000, 1300));  // below the body's 1200
        // The refusal is about floating lines, so the rule needs the flag as well as the position.
        f.rule->SetFloat(1);
        f.mng.AddGraphItemSelect(f.frame);
        f.mng.AddGraphItemSelect(f.rule);
        seam::Clear();
        // In the last case no question is asked and this answer is not used.
        seam::PushAnswer(c.answer);
        OvdSheetScript script;
        script.edit = [](CPropertyDataOvd& d) { d.SetLineWidth(10); };
        CGraphItemList changed, before;
        {
            OvdSheetScope scope(script);
            EXPECT_EQ(f.mng.DrawObjectDlg(&changed, &before, UNIT_DOT, nullptr), c.result);
        }
        EXPECT_EQ(Numbers(), c.asked);
        EXPECT_EQ(f.frame->GetLineWidth(), c.frameWidth);
        EXPECT_EQ(f.rule->GetLineWidth(), c.ruleWidth);
        while (!before.IsEmpty()) delete before.RemoveHead();
    }
}

// A wave line is straight: a slanted line is straightened along its longer
// extent once the user agrees (1017); the frame cannot take a wave and stays.
TEST_F(AttrDlg, DrawObjectStraightensASlantedLineForAWave) {
    struct Case {
        const char* what;
        CPoint end;
        int answer;
        int result;
        CPoint endAfter;
    };
    // From the start at (100, 50), the end (200, 80) is 100 across and 30 down, so the line
    // becomes level and the end's y turns to 50. The end (130, 150) is 30 across and 100 down, so
    // its x turns to 100.
    const Case cases[] = {
        {"wider than high", CPoint(200, 80), IDOK, 1, CPoint(200, 50)},
        {"higher than wide", CPoint(130, 150), IDOK, 1, CPoint(100, 150)},
        {"cancelled", CPoint(200, 80), IDCANCEL, 0, CPoint(200, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedFixture f;
        CPoint start(100, 50), end = c.end;
        f.rule->SetItmStrPos(start);
        f.rule->SetItmEndPos(end);
        f.mng.AddGraphItemSelect(f.rule);
        f.mng.AddGraphItemSelect(f.frame);
        seam::Clear();
        seam::PushAnswer(IDOK);  // leave the frame out
        // Answers are taken in the order of the questions: 4004 about the frame comes first,
        // although the rule was selected before it, and 1017 about straightening second.
        seam::PushAnswer(c.answer);
        OvdSheetScript script;
        script.edit = [](CPropertyDataOvd& d) { d.SetLineKind(OVD_LINEKIND_WAVE); };
        CGraphItemList changed, before;
        {
            OvdSheetScope scope(script);
            EXPECT_EQ(f.mng.DrawObjectDlg(&changed, &before, UNIT_DOT, nullptr), c.result);
        }
        EXPECT_EQ(Numbers(), (std::vector<UINT>{4004, 1017}));
        EXPECT_EQ(f.rule->GetItmEndPos(), c.endAfter);
        // Only the end point moves; the start is the fixed point of the straightening.
        EXPECT_EQ(f.rule->GetItmStrPos(), start);
        // Both graphics begin with line kind 1. Cancelling the second question leaves the rule at
        // that kind as well as slanted.
        EXPECT_EQ(f.rule->GetLineKind(), c.result ? OVD_LINEKIND_WAVE : 1);
        EXPECT_EQ(f.frame->GetLineKind(), 1);
        while (!before.IsEmpty()) delete before.RemoveHead();
    }
}

// A cancelled sheet must discard the edit even though the script made it.
TEST_F(AttrDlg, DrawObjectCancelledSheetChangesNothing) {
    OvdSheetScript script;
    script.answer = IDCANCEL;
    script.edit = [](CPropertyDataOvd& d) { d.SetLineWidth(10); };
    fx.mng.AddGraphItemSelect(fx.frame);
    EXPECT_EQ(RunGraph(script), 0);
    EXPECT_EQ(fx.frame->GetLineWidth(), 4);
    EXPECT_TRUE(changedGraphs.IsEmpty());
    EXPECT_TRUE(Numbers().empty());
}

// --- the record sheet ----------------------------------------------------------------------------------

TEST_F(AttrDlg, RecordThatIsNoGroupRunsItsOwnSheet) {
    // For a record that is no group the call goes to the item sheet, and its button decides the
    // result. The empty dialog recording shows that the record sheet was not opened.
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        ItemSheetScript script;
        script.answer = answer;
        CPropertyData data;
        ItemSheetScope scope(script);
        EXPECT_EQ(fx.mng.RecPropertyDlg(&data, fx.addon), answer == IDOK ? 1 : 0);
        EXPECT_EQ(script.runs, 1);
        EXPECT_TRUE(seam::RecordedDialogs().empty());
    }
}

TEST_F(AttrDlg, RecordGroupThroughTheRecordSheet) {
    struct Case {
        const char* what;
        int count;  // of the group before
        int button;
        int result;
        const char* name;
        int across, down;  // pitches afterwards
    };
    // The script types the new name in each case, so the cancelled ones show that typed text is
    // thrown away. The third starts with a count of 0, which has to be 0 again after Cancel.
    const Case cases[] = {
        {"renamed", 2, IDOK, 1, "Lines", 0, 300},
        {"cancelled", 2, IDCANCEL, 0, "Detail", 0, 300},
        {"cancelled before it repeats", 0, IDCANCEL, 0, "Detail", 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedFixture f;
        medtest::Repeat(f.detail, c.count, 0, 0, 300, 2);
        // The script runs when the sheet opens: it first checks the name on display, then types,
        // then presses the button that closes the sheet.
        seam::SetDialogScript(IDD_PPG_GRPATR, [&](seam::ModalDialog& d) {
            EXPECT_EQ(d.GetText(IDC_ATR_NAME), "Detail");
            d.SetText(IDC_ATR_NAME, "Lines");
            d.PressButton(c.button);
        });
        CPropertyData data;
        CStringList names;
        data.SetUnit(UNIT_DOT);
        data.SetNameList(&names);
        EXPECT_EQ(f.mng.RecPropertyDlg(&data, f.detail), c.result);
        EXPECT_EQ(f.detail->GetItemName(), CString(c.name));
        EXPECT_EQ(f.detail->GetRepw(), c.across);
        EXPECT_EQ(f.detail->GetReph(), c.down);
        // The count is compared in each case, as neither a rename nor a Cancel may alter it.
        EXPECT_EQ(f.detail->GetRepcnt(), c.count);
        seam::ClearDialogScripts();
    }
}

// The body record group rewrites the form data: the rows are the lines the
// count fills across, or the limit down.
TEST_F(AttrDlg, BodyRecordGroupRewritesTheFormData) {
    struct Case {
        int dir;
        int length;
    };
    // Ten records with 4 to a line and a row pitch of 200. Direction 1 fills lines across: ten
    // need 3 lines, so 3 * 200 = 600. Direction 0 runs down to the limit of 4 rows, so 4 * 200 =
    // 800.
    for (const Case c : {Case{1, 600}, Case{0, 800}}) {
        SCOPED_TRACE(c.dir);
        MedFixture f;
        medtest::Repeat(f.detail, 10, c.dir, 100, 200, 4);
        // Marks the group as the body record, the kind for which the form data is rewritten.
        f.detail->SetBody(1);
        // Handed to the manager and not deleted here. The checks below read through the same
        // pointer, so the data has to be rewritten in place and not replaced.
        auto* den = new CDenData;
        den->m_strpos = 50;
        f.mng.SetDenData(den);
        seam::SetDialogScript(IDD_PPG_GRPATR, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
        CPropertyData data;
        CStringList names;
        data.SetUnit(UNIT_DOT);
        data.SetNameList(&names);
        ASSERT_EQ(f.mng.RecPropertyDlg(&data, f.detail), 1);
        // The start position travels from the form data into the property data and comes back
        // unchanged.
        EXPECT_EQ(data.GetBodyStart(), 50);
        EXPECT_EQ(den->m_strpos, 50);
        EXPECT_EQ(den->m_pitch, 200);
        EXPECT_EQ(den->m_width, 100);
        EXPECT_EQ(den->m_count, 10);
        EXPECT_EQ(den->m_lineCnt, 4);
        EXPECT_EQ(den->m_dir, c.dir);
        EXPECT_EQ(den->m_len, c.length);
        seam::ClearDialogScripts();
    }
}

// --- custom colours and font faces --------------------------------------------------------------------

TEST_F(AttrDlg, CustomColoursThroughThePaletteSheet) {
    // The inner colour dialog is confirmed in both rounds; only the button of the outer palette
    // sheet differs.
    for (int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        MedFixture f;
        COLORREF shown = 0;
        // Opened from within the palette script when a colour button is pressed, so it has to be
        // registered before CustomColorDlg runs.
        seam::SetDialogScript(QIV_IDD_COLOR, [](seam::ModalDialog& d) {
            d.SetText(QIV_IDC_COLOR, "FF8000");
            d.PressButton(IDOK);
        });
        seam::SetDialogScript(IDD_PPG_CUSCOLOR, [&](seam::ModalDialog& d) {
            auto& sheet = dynamic_cast<CPpsColor&>(*dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object());
            // The sheet's button 1 shows table entry 17: the custom colours begin at entry 16.
            shown = sheet.GetColorPage()->m_colorButtons[1].GetColor();
            EXPECT_FALSE(d.HasControl(IDC_BTN_RESET));
            d.PressButton(IDC_CUSCOLOR_FIRST + 1);
            d.PressButton(button);
        });
        // A recognisable colour in the form's table, set before the sheet opens so that the button
        // has to show it.
        f.mng.GetMedColorHead()[17] = 0x123456;
        EXPECT_EQ(f.mng.CustomColorDlg(), button == IDOK ? 1 : 0);
        EXPECT_EQ(shown, 0x123456u);
        // The text FF8000 is red first and matches RGB(0xFF, 0x80, 0x00). After Cancel on the
        // outer sheet the entry keeps its old colour although the inner dialog was confirmed.
        EXPECT_EQ(f.mng.GetMngDrawColor(17), button == IDOK ? RGB(0xFF, 0x80, 0x00) : 0x123456u);
        // The neighbouring custom entry and a colour below 16 must not be touched by the edit.
        EXPECT_EQ(f.mng.GetMngDrawColor(16), 0xFFFFFFu);
        EXPECT_EQ(f.mng.GetMngDrawColor(1), 0x00FF00u);
        seam::ClearDialogScripts();
    }
}

TEST_F(AttrDlg, CustomColoursGoToTheProfileAndBack) {
    CWinApp app("qivdesign");
    app.SetRegistryKey("Tarvex\\QIV2000");
    // Gives each of the 16 custom entries its own grey, so a swapped or shifted entry would show
    // up. Entry 15 becomes 0x0F0F0F.
    for (int i = 0; i < 16; ++i) fx.mng.GetMedColorHead()[16 + i] = 0x010101u * static_cast<DWORD>(i);
    // The last argument is the direction: 1 writes the form's colours to the profile, 0 reads them
    // back.
    ASSERT_EQ(fx.mng.SetRegistryColor(&app, "Custom Colors", 1), 1);
    // The profile counts the custom colours from 0 by decimal name, so "15" is table entry 31.
    EXPECT_EQ(app.GetProfileInt("Custom Colors", "15", -1), 0x0F0F0Fu);

    // A second form proves that the colours come from the profile and not from the first form's
    // memory.
    MedFixture other;
    ASSERT_EQ(other.mng.SetRegistryColor(&app, "Custom Colors", 0), 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(other.mng.GetMngDrawColor(16 + i), 0x010101u * static_cast<DWORD>(i)) << i;
    // Entries the profile lacks read as white.
    ASSERT_EQ(other.mng.SetRegistryColor(&app, "No Such Colors", 0), 1);
    // This entry held 0x040404 from the read before, so a section that is missing overwrites
    // earlier colours and does not leave them standing.
    EXPECT_EQ(other.mng.GetMngDrawColor(20), 0xFFFFFFu);
}

TEST_F(AttrDlg, CollectFontFaceNamesEachFaceOnce) {
    MedFixture f;
    CMedItem* japanese = f.Add(MEDKIND_JPN, 0, f.head, "Jpn", 100, 450, 600, 80);
    // Sets both names by calling the CItemFont setters directly, by qualified name. The item has
    // to be a text.
    auto font = [](CMedItem* item, const char* latin, const char* second) {
        auto* text = dynamic_cast<CMedItemText*>(item);
        text->CItemFont::SetFontName(latin);
        text->CItemFont::SetFontName2(second);
    };
    // Gives all texts the same two names first, so that the result can hold each just once. The
    // special names below have to follow this loop or it would overwrite them.
    for (POSITION pos = f.mng.GetItemList().GetHeadPosition(); pos;) {
        CMedItem* item = f.mng.GetItemList().GetNext(pos);
        if (item->IsText()) font(item, "Latin", "Second");
    }
    font(f.title, "TitleLatin", "TitleSecond");    // alphanumeric: its second font is not asked for
    font(japanese, "JpnLatin", "JpnSecond");        // Japanese: no Latin font
    font(f.caption, "CaptionLatin", "CaptionSecond");  // a literal has both
    CStringList names;
    // A name already in the list must stay where it is and is not counted as added.
    names.AddTail("Kept");
    const int added = f.mng.CollectFontFace(names);
    std::vector<std::string> got;
    for (POSITION pos = names.GetHeadPosition(); pos;) got.emplace_back(names.GetNext(pos).str());
    // Sorting starts after the first entry: "Kept" has to be in front by itself, while the order
    // of the collected names is left open.
    std::sort(got.begin() + 1, got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"Kept", "CaptionLatin", "CaptionSecond", "JpnSecond", "Latin",
                                             "Second", "TitleLatin"}));
    // Six names are new. TitleSecond and JpnLatin are missing from the list, because those items
    // do not use that font.
    EXPECT_EQ(added, 6);
}

}  // namespace
