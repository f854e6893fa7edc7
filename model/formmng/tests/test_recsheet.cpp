// The record property sheet over the record group "Detail" of the form
// fixture, run offscreen through the modal seam: the name page, the repeat
// page of an ordinary record and that of the body record group, the counts
// kept consistent while typed, each refusal, OK writing the property data
// and Cancel leaving it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnname.h"
#include "cmnunit.h"
#include "medfixture.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "recsheet.h"

namespace {

namespace seam = plat::msgseam;
using Script = std::function<void(seam::ModalDialog&)>;

// The cast is to a reference, so a dialog that is no scripted sheet throws std::bad_cast instead
// of giving null.
plat::wnd::ScriptedSheet& Sheet(seam::ModalDialog& d) { return dynamic_cast<plat::wnd::ScriptedSheet&>(d); }

// Numbers come in the order shown since the last Clear, so comparing the whole vector also catches
// a message too many.
std::vector<UINT> Numbers() {
    std::vector<UINT> out;
    for (const seam::RecordedMessage& m : seam::Recorded()) out.push_back(m.number);
    return out;
}

// The order of the fields matters: Of and the expected values fill them by position.
struct Repeat {
    int flag, count, limit, dir, w, h;
    bool operator==(const Repeat&) const = default;
};

Repeat Of(const CPropertyData& d) {
    return {d.GetRepflag(), d.GetRepcnt(), d.GetReplim(), d.GetRepdir(), d.GetRepw(), d.GetReph()};
}

class RecSheet : public ::testing::Test {
protected:
    // Messages and scripts live in the seam, not in the fixture, so both are emptied before each
    // test.
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        // Two copies down the page, 300 apart; the stored limit is 0.
        data.CItemBase::CopyItem(fx.detail, 0);
        data.CItemRecord::CopyItem(fx.detail, 0);
        data.SetUnit(UNIT_DOT);
        data.SetRepw(200);
        // The one name already taken; the tests for a name in use type or store exactly this one.
        names.AddTail("Title");
        data.SetNameList(&names);
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    // Opens the sheet on the name page; the script may switch to the repeat page.
    INT_PTR Run(Script script, int body = 0, int formItems = -1) {
        // The fields are set before SetPropertyData because that call makes the pages and picks
        // the repeat page by m_bodyRecord; setting it afterwards would leave the wrong page in
        // place.
        CSheetGrpFld sheet("");
        sheet.m_itemList.AddTail(fx.amount);
        sheet.m_medItemMng = &fx.mng;
        sheet.m_recordItem = fx.detail;
        // A negative formItems takes the fixture's own count; a test passes a number to come near
        // the form's limit without building the items.
        sheet.m_formItemCount = static_cast<unsigned short>(formItems >= 0 ? formItems : fx.mng.GetItemCount(0));
        sheet.m_repeatAllowed = 1;
        sheet.m_nameEditable = nameEditable;
        sheet.m_bodyRecord = body;
        EXPECT_EQ(sheet.SetPropertyData(&data), 1);
        // The script hangs on the template of the first page and must be in place before DoModal,
        // which runs it.
        seam::SetDialogScript(IDD_PPG_GRPATR, std::move(script));
        return sheet.DoModal();
    }

    medtest::MedFixture fx;
    CPropertyData data;
    CStringList names;
    // Run copies this into the sheet, so a test changes it before calling Run.
    int nameEditable = 1;
};

// The repeat page of the record, as the user reaches it.
void ToRepeat(seam::ModalDialog& d) { ASSERT_TRUE(Sheet(d).ClickTab(1)); }

TEST_F(RecSheet, FilledFromTheRecordAndWrittenBackAfterOk) {
    // Copied inside the script, between the two OKs: the first must give one message and the
    // second none, which the final list alone could not tell apart.
    std::vector<UINT> onFirstOk;
    const INT_PTR result = Run([&](seam::ModalDialog& d) {
        EXPECT_EQ(d.GetText(IDC_ATR_NAME), "Detail");
        EXPECT_EQ(d.GetText(IDC_ATR_LENGTH), "");
        EXPECT_FALSE(d.IsEnabled(IDC_ATR_LENGTH));
        d.SetText(IDC_ATR_NAME, "Lines");
        ToRepeat(d);
        EXPECT_EQ(Sheet(d).ActivePageTemplate(), static_cast<UINT>(IDD_PPG_GRPREC));
        EXPECT_EQ(d.GetCheck(IDC_REP_REPEAT), BST_CHECKED);
        EXPECT_FALSE(d.IsEnabled(IDC_REP_FORMAT));
        EXPECT_EQ(d.GetText(IDC_REP_LEVEL), "1");
        EXPECT_EQ(d.GetText(IDC_REP_TOTAL), "2");
        EXPECT_EQ(d.GetCheck(IDC_REP_DOWN), BST_CHECKED);
        EXPECT_EQ(d.GetText(IDC_REP_HEIGHT), "300dt");
        EXPECT_EQ(d.GetText(IDC_REP_WIDTH), "200dt");
        // A stored limit of 0 splits into nothing: the page asks for the counts.
        EXPECT_EQ(d.GetText(IDC_REP_HORZ), "");
        EXPECT_EQ(d.GetText(IDC_REP_VERT), "");
        // With both counts empty OK is refused with 1957 and the sheet stays open, so the script
        // can go on and fill them in.
        d.PressButton(IDOK);
        onFirstOk = Numbers();
        d.SetText(IDC_REP_HORZ, "1");
        d.SetText(IDC_REP_VERT, "3");
        EXPECT_EQ(d.GetText(IDC_REP_TOTAL), "3");
        d.PressButton(IDOK);
    });
    EXPECT_EQ(onFirstOk, std::vector<UINT>{1957});
    EXPECT_EQ(Numbers(), std::vector<UINT>{1957});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(data.GetItemName(), CString("Lines"));
    // Flag 1, three copies, limit 3, direction 0, pitches 200 and 300. Direction 0 is the one
    // shown as down, and its limit is the number of rows, here 3.
    EXPECT_EQ(Of(data), (Repeat{1, 3, 3, 0, 200, 300}));
}

// What typing one count does to the others.
TEST_F(RecSheet, CountsStayConsistentWhileTyped) {
    struct Case {
        const char* what;
        int down;
        // A list of pairs and not a map, because the result depends on the order of typing.
        std::vector<std::pair<int, const char*>> typed;
        const char *total, *horz, *vert;
    };
    // The count typed last gives way: 30 times 40 is 1200, so the total stops at 999 and the other
    // becomes 999 / 30 rounded up, 34, or 999 / 40 rounded up, 25. A typed total keeps the count
    // of the filling direction and rounds the other up: 10 by 3 gives 4.
    const Case cases[] = {
        {"columns times rows", 0, {{IDC_REP_VERT, "30"}, {IDC_REP_HORZ, "3"}}, "90", "3", "30"},
        {"beyond 999 the columns give way", 0, {{IDC_REP_VERT, "30"}, {IDC_REP_HORZ, "40"}}, "999", "34", "30"},
        {"beyond 999 the rows give way", 0, {{IDC_REP_HORZ, "40"}, {IDC_REP_VERT, "30"}}, "999", "40", "25"},
        {"total across first", 0, {{IDC_REP_HORZ, "3"}, {IDC_REP_VERT, "1"}, {IDC_REP_TOTAL, "10"}}, "10", "3", "4"},
        {"total down first", 1, {{IDC_REP_VERT, "3"}, {IDC_REP_HORZ, "1"}, {IDC_REP_TOTAL, "10"}}, "10", "4", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string total, horz, vert;
        Run([&](seam::ModalDialog& d) {
            ToRepeat(d);
            // The direction comes first, since it decides which count a typed total keeps.
            d.SetCheck(c.down ? IDC_REP_DOWN : IDC_REP_RIGHT, BST_CHECKED);
            for (const auto& [id, text] : c.typed) d.SetText(id, text);
            total = d.GetText(IDC_REP_TOTAL);
            horz = d.GetText(IDC_REP_HORZ);
            vert = d.GetText(IDC_REP_VERT);
            // Cancel leaves the data alone, so the next case starts from the same values.
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(horz, c.horz);
        EXPECT_EQ(vert, c.vert);
    }
}

// Each refusal of the pages: message, focus, and after Cancel the data as it was.
TEST_F(RecSheet, RefusesEachFaultAndCancelChangesNothing) {
    struct Case {
        const char* what;
        int body;
        int formItems;  // -1: the fixture's
        Script act;
        UINT message;
        int focus;
    };
    // The returned script captures the pointers by value; they point to string literals and so
    // outlive the call.
    auto counts = [](const char* horz, const char* vert) {
        return [=](seam::ModalDialog& d) {
            ToRepeat(d);
            d.SetText(IDC_REP_HORZ, horz);
            d.SetText(IDC_REP_VERT, vert);
        };
    };
    // The first script is copied into the new one, so a temporary from counts may be passed in.
    // The extra field is typed last, because typing a count would overwrite a total set before it.
    auto then = [](Script first, int id, const char* text) {
        return [=](seam::ModalDialog& d) {
            first(d);
            d.SetText(id, text);
        };
    };
    // Each case breaks one rule and leaves the other fields valid, so the single expected message
    // can come from that rule alone. In the item count case 1500 items plus almost a thousand
    // copies go well past 2000.
    const Case cases[] = {
        {"empty name", 0, -1, [](seam::ModalDialog& d) { d.SetText(IDC_ATR_NAME, ""); }, CMN_MSG_ITEMNAME_EMPTY,
         IDC_ATR_NAME},
        {"name in use", 0, -1, [](seam::ModalDialog& d) { d.SetText(IDC_ATR_NAME, "Title"); }, 2507, IDC_ATR_NAME},
        {"total zero", 0, -1, then(counts("1", "2"), IDC_REP_TOTAL, "0"), 1956, IDC_REP_TOTAL},
        {"columns beyond 999", 0, -1, counts("1000", "1"), 1957, IDC_REP_HORZ},
        {"rows missing", 0, -1, counts("2", ""), 1957, IDC_REP_VERT},
        {"pitch zero", 0, -1, then(counts("1", "2"), IDC_REP_WIDTH, "0"), 1958, IDC_REP_WIDTH},
        {"pitch with decimals", 0, -1, then(counts("1", "2"), IDC_REP_HEIGHT, "300.5"), 1958, IDC_REP_HEIGHT},
        {"form beyond 2000 items", 0, 1500, counts("1", "999"), 1959, IDC_REP_TOTAL},
        {"copies below the partition", 0, -1, counts("1", "5"), 1951, IDOK},  // the focus stays
        {"body start beyond its range", 1, -1, then(counts("1", "2"), IDC_REP_START, "16201"), 1968, IDC_REP_START},
        {"body pitch beyond its range", 1, -1, then(counts("1", "2"), IDC_REP_HEIGHT, "16201"), 1969,
         IDC_REP_HEIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        data.CItemRecord::CopyItem(fx.detail, 0);  // a failed member check leaves its values
        // The copy above brings the fixture's width back, so the test's own is set again; a wrong
        // pitch would be refused before the fault under test.
        data.SetRepw(200);
        const Repeat before = Of(data);
        const CString name = data.GetItemName();
        // Starts as true so that a script that never ran fails the check below.
        bool ended = true;
        int focus = 0;
        const INT_PTR result = Run(
            [&](seam::ModalDialog& d) {
                c.act(d);
                d.PressButton(IDOK);
                // Read before Cancel, which ends the sheet and would hide whether OK had been
                // refused.
                ended = d.IsEnded();
                focus = Sheet(d).FocusId();
                d.PressButton(IDCANCEL);
            },
            c.body, c.formItems);
        EXPECT_EQ(Numbers(), std::vector<UINT>{c.message});
        EXPECT_FALSE(ended);
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(data.GetItemName(), name);
        // The name page writes only once it is left; the repeat page may have
        // written its values before its member check failed.
        if (c.message != 1959 && c.message != 1951) {
            EXPECT_TRUE(Of(data) == before);
        }
    }
}

// The total of 0 and the empty columns would be refused with 1956 or 1957 if the repeat were on.
TEST_F(RecSheet, RepeatOffSkipsTheChecksAndFillsTwoByOneWhenTurnedOn) {
    std::string total, horz, vert;
    Run([&](seam::ModalDialog& d) {
        ToRepeat(d);
        d.SetText(IDC_REP_TOTAL, "0");
        d.SetText(IDC_REP_HORZ, "");
        // Unchecked last, because the fields typed above are disabled from here on.
        d.SetCheck(IDC_REP_REPEAT, BST_UNCHECKED);
        EXPECT_FALSE(d.IsEnabled(IDC_REP_TOTAL));
        d.PressButton(IDOK);
    });
    EXPECT_EQ(Numbers(), std::vector<UINT>{});
    EXPECT_EQ(data.GetRepflag(), 0);

    // A count of 0 shows as an empty total, which is what lets turning the repeat on fill in its
    // defaults.
    data.SetRepcnt(0);
    Run([&](seam::ModalDialog& d) {
        ToRepeat(d);
        EXPECT_EQ(d.GetText(IDC_REP_TOTAL), "");
        d.SetCheck(IDC_REP_REPEAT, BST_CHECKED);
        total = d.GetText(IDC_REP_TOTAL);
        horz = d.GetText(IDC_REP_HORZ);
        vert = d.GetText(IDC_REP_VERT);
        d.PressButton(IDCANCEL);
    });
    // The three texts joined: total 2, 1 column, 2 rows.
    EXPECT_EQ(total + horz + vert, "212");
}

TEST_F(RecSheet, BodyRecordGroupEditsItsStart) {
    // Direction 1 fills across, so the limit of 2 is the number of columns, and the fixture's two
    // copies make 2 columns and 1 row.
    data.SetRepdir(1);
    data.SetReplim(2);
    const INT_PTR result = Run(
        [](seam::ModalDialog& d) {
            ToRepeat(d);
            EXPECT_EQ(Sheet(d).ActivePageTemplate(), static_cast<UINT>(IDD_PPG_REPINFO));
            EXPECT_EQ(d.GetText(IDC_REP_START), "0dt");
            EXPECT_EQ(d.GetText(IDC_REP_HORZ), "2");
            EXPECT_EQ(d.GetText(IDC_REP_VERT), "1");
            // Typed without a unit, the value is taken in dots, the unit of the data, and arrives
            // unchanged as 480.
            d.SetText(IDC_REP_START, "480");
            d.PressButton(IDOK);
        },
        1);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Numbers(), std::vector<UINT>{});
    EXPECT_EQ(data.GetBodyStart(), 480);
}

TEST_F(RecSheet, ANameThatCannotBeEditedIsStillChecked) {
    nameEditable = 0;
    // The field is disabled, so the name can only come from the data; OK must still compare it
    // with the list and refuse with 2507.
    data.SetItemName("Title");  // taken by another item
    bool ended = true;
    Run([&](seam::ModalDialog& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_ATR_NAME));
        d.PressButton(IDOK);
        ended = d.IsEnded();
        d.PressButton(IDCANCEL);
    });
    EXPECT_FALSE(ended);
    EXPECT_EQ(Numbers(), std::vector<UINT>{2507});
}

TEST(RecSheetPages, SettingTheDataTwiceMakesThePagesAnew) {
    CPropertyData data;
    CSheetGrpFld sheet("");
    ASSERT_EQ(sheet.SetPropertyData(&data), 1);
    EXPECT_NE(dynamic_cast<CPageGrpRec*>(sheet.m_pageRec), nullptr);
    sheet.m_bodyRecord = 1;
    // The second call picks the page by the m_bodyRecord of that moment and replaces the old pages
    // instead of adding to them, so the count stays 2.
    ASSERT_EQ(sheet.SetPropertyData(&data), 1);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_NE(dynamic_cast<CPageRepInfo*>(sheet.m_pageRec), nullptr);
}

TEST(RecSheetPages, SplitRefusesALimitOfZero) {
    struct Case {
        int direction, count, limit;
        BOOL ok;
        int columns, rows;
    };
    // Here direction 0 makes the limit the columns and 1 makes it the rows, the reverse of the
    // stored direction. The other count is rounded up: 10 by 3 gives 4, 9 by 3 gives 3. A limit of
    // 0 returns FALSE and leaves both outputs at -1.
    const Case cases[] = {{0, 10, 3, TRUE, 3, 4}, {1, 10, 3, TRUE, 4, 3}, {0, 9, 3, TRUE, 3, 3}, {0, 5, 0, FALSE, -1, -1}};
    for (const Case& c : cases) {
        int columns = -1, rows = -1;
        EXPECT_EQ(CRecRepeatPage::SplitRepeatCount(c.direction, c.count, c.limit, columns, rows), c.ok);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
    }
}

}  // namespace
