// The partition sheet opened from a partition of the form fixture, run
// offscreen through the modal seam: filled from the partition, each refusal
// of its page, height snapping, the code lists by part kind, OK writing the
// partition back, Cancel leaving it, and the reset of the initial partition.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "groupsheet.h"
#include "medfixture.h"
#include "medgroup.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;
using Script = std::function<void(seam::ModalDialog&)>;

// Throws std::bad_cast when the dialog is not a scripted sheet, so a wrong dialog stops the test
// at once.
plat::wnd::ScriptedSheet& Sheet(seam::ModalDialog& d) { return dynamic_cast<plat::wnd::ScriptedSheet&>(d); }

std::vector<UINT> Numbers() {
    std::vector<UINT> out;
    for (const seam::RecordedMessage& m : seam::Recorded()) out.push_back(m.number);
    return out;
}

std::string Title(seam::ModalDialog& d) {
    char text[128] = {};
    ::GetWindowText(Sheet(d).Hwnd(), text, sizeof text);
    return text;
}

// The strings of the codes follow one another from 512, so code 2 is string 514. The tests compare
// texts because that is what the combo boxes show.
std::string CodeText(int code) { return MyLoadString(512 + code); }

// The arguments of CMedGroup::PropertyDlg that the cases vary.
struct Open {
    // Heights and starts are in internal units, 720 an inch. The defaults give an area of 22.5
    // inches and a smallest height of 120.
    int area = 16200;
    int minHeight = 120;
    int maxHeight = 16200;
    int extra = 0;
    int unit = UNIT_DOT;
    int canName = 1, canKind = 1, canPos = 1, canOutput = 0, canCtrl = 1;
    // Null opens the sheet of an ordinary partition; a partition here opens the one for initial
    // values, with another title and a reset button.
    CMedGroup* defaults = nullptr;
};

// The values the sheet can write, taken together so that one comparison shows a change in any of
// them.
struct State {
    CString name;
    unsigned height;
    int kind;
    unsigned short pos;
    unsigned beforCtrl, beforLines, afterCtrl, afterLines;
    int chgPage;
    bool operator==(const State&) const = default;
};

State Of(CMedGroup* g) {
    // The getters stand in the order of State's fields. The initialiser goes by position, so a
    // swapped pair of the same type would compile unnoticed.
    return {g->GetName(),        g->GetHeight(),       g->GetKind(),        g->GetPosInPage(),    g->GetBeforControl(),
            g->GetBeforPrint(), g->GetAfterControl(), g->GetAfterPrint(), g->GetChgPageOutput()};
}

class GroupSheet : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        // The name of another partition, there to be collided with.
        names.AddTail("Head");
        // The body partition: fixed at 600, three lines fed before it
        // (floating only), four after it.
        body = fx.body;
        body->SetPartKind(0);
        body->SetKind(0);
        body->SetPosInPage(600);
        body->SetBeforControl(GRPCTRL_LINES);
        body->SetBeforPrint(3);
        body->SetAfterControl(GRPCTRL_LINES);
        // Each test gets a fixture of its own, but the cases inside one test share this body.
        // Those that change it must put back what the next case relies on.
        body->SetAfterPrint(4);
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    // Registers the script, then opens the sheet on the body; the script runs inside PropertyDlg.
    // The result is the button that closed the sheet, IDOK or IDCANCEL.
    int Run(const Open& o, Script script) {
        seam::SetDialogScript(IDD_PPG_MEDGROUP, std::move(script));
        return body->PropertyDlg(nullptr, 0, &names, o.area, o.minHeight, o.maxHeight, o.extra, o.unit, o.canName,
                                 o.canKind, o.canPos, o.canOutput, o.canCtrl, o.defaults);
    }

    medtest::MedFixture fx;
    CMedGroup* body = nullptr;
    CStringList names;
};

TEST_F(GroupSheet, FilledFromThePartitionAndWrittenBackAfterOk) {
    // The stored three line feeds before the partition are not shown: a fixed partition of this
    // kind has no such choice, so the combo falls to normal and the count is empty.
    const int result = Run(Open{}, [](seam::ModalDialog& d) {
        EXPECT_EQ(Title(d), MyLoadString(345));
        EXPECT_FALSE(d.HasControl(IDC_BTN_RESET));
        EXPECT_FALSE(d.HasControl(ID_APPLY_NOW));
        EXPECT_EQ(d.GetText(IDC_GRP_NAME), "Body");
        EXPECT_EQ(d.GetCheck(IDC_GRP_FIXED), BST_CHECKED);
        EXPECT_EQ(d.GetText(IDC_GRP_POSITION), "600dt");
        EXPECT_EQ(d.GetText(IDC_GRP_HEIGHT), "1200dt");
        // Fixed, part kind 0: new page or normal before; line feeds are not offered.
        EXPECT_EQ(d.GetText(IDC_GRP_BEFORE_COMBO), CodeText(GRPCODE_NORMAL));
        EXPECT_EQ(d.GetText(IDC_GRP_BEFORE_LINES), "");
        EXPECT_FALSE(d.IsEnabled(IDC_GRP_BEFORE_LINES));
        EXPECT_EQ(d.GetText(IDC_GRP_AFTER_COMBO), CodeText(GRPCODE_LINES));
        EXPECT_EQ(d.GetText(IDC_GRP_AFTER_LINES), "4");
        EXPECT_TRUE(d.IsEnabled(IDC_GRP_AFTER_LINES));
        d.SetText(IDC_GRP_NAME, "Foot");
        // A number without a unit is read in the sheet's own unit, here dots, and counts the same
        // as 1000dt in the start field.
        d.SetText(IDC_GRP_HEIGHT, "900");
        d.SetText(IDC_GRP_POSITION, "1000dt");
        d.SetText(IDC_GRP_AFTER_LINES, "7");
        d.SetSelection(IDC_GRP_BEFORE_COMBO, 0);  // new page
        d.PressButton(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Numbers(), std::vector<UINT>{});
    // The start 1000 and the height 900 fit the area of 16200. The lines before are 0, not the
    // stored 3, because a new page takes no line count.
    EXPECT_EQ(Of(body), (State{"Foot", 900, 0, 1000, GRPCTRL_NEWPAGE, 0, GRPCTRL_LINES, 7, 0}));
}

// Each refusal of the page: its message, the control that gets the focus,
// and after Cancel the partition as it was.
TEST_F(GroupSheet, RefusesEachFaultAndCancelChangesNothing) {
    struct Case {
        const char* what;
        Open open;
        Script act;
        UINT message;
        int focus;
    };
    // Makes a script step that types one text. It captures by value, since the step runs long
    // after this call has returned.
    auto text = [](int id, const char* t) { return [=](seam::ModalDialog& d) { EXPECT_TRUE(d.SetText(id, t)); }; };
    Open inch;
    inch.unit = UNIT_INCH;
    Open extra;
    extra.extra = 1;
    // Heights outside 60 to the maximum give 2902; one above 60 but below the partition's own
    // minimum of 120 gives 2912. The start may reach 16200 - 120 = 16080, so 16081 is refused.
    // 15100 is within that range, but with the height of 1200 it ends at 16300, past the area.
    // 1.005in and 1.234in would fit as lengths and are refused for their third decimal.
    const Case cases[] = {
        {"empty name", Open{}, text(IDC_GRP_NAME, ""), CMN_MSG_GROUPNAME_EMPTY, IDC_GRP_NAME},
        {"name of another partition", Open{}, text(IDC_GRP_NAME, "Head"), 2511, IDC_GRP_NAME},
        {"height below 60", Open{}, text(IDC_GRP_HEIGHT, "59"), 2902, IDC_GRP_HEIGHT},
        {"height above the maximum", Open{}, text(IDC_GRP_HEIGHT, "16201"), 2902, IDC_GRP_HEIGHT},
        {"height below the minimum", Open{}, text(IDC_GRP_HEIGHT, "100"), 2912, IDC_GRP_HEIGHT},
        {"height with decimals in dots", Open{}, text(IDC_GRP_HEIGHT, "900.5"), 2902, IDC_GRP_HEIGHT},
        {"height with three decimals in inches", inch, text(IDC_GRP_HEIGHT, "1.005in"), 2902, IDC_GRP_HEIGHT},
        {"height empty", Open{}, text(IDC_GRP_HEIGHT, ""), 2902, IDC_GRP_HEIGHT},
        {"start beyond its range", Open{}, text(IDC_GRP_POSITION, "16081"), 2901, IDC_GRP_POSITION},
        {"start with decimals", inch, text(IDC_GRP_POSITION, "1.234in"), 2901, IDC_GRP_POSITION},
        {"start and height beyond the area", Open{}, text(IDC_GRP_POSITION, "15100"), 2901, IDC_GRP_POSITION},
        {"new page before, new block after", extra,
         [](seam::ModalDialog& d) {
             // With extra set the list before holds the codes 1, 3, 0, so index 0 selects a new
             // page.
             d.SetSelection(IDC_GRP_BEFORE_COMBO, 0);  // 1, 3, 0
             d.SetSelection(IDC_GRP_AFTER_COMBO, 1);   // 1, 3, 2
         },
         2917, IDC_GRP_AFTER_COMBO},
        {"line feeds before beyond 127", Open{},
         [](seam::ModalDialog& d) {
             // A fixed partition offers no line feeds before, so the count can be typed only after
             // switching to floating.
             d.SetCheck(IDC_GRP_FLOAT, BST_CHECKED);  // floating: line feeds before
             EXPECT_TRUE(d.SetText(IDC_GRP_BEFORE_LINES, "128"));
         },
         2905, IDC_GRP_BEFORE_LINES},
        {"line feeds after not a number", Open{}, text(IDC_GRP_AFTER_LINES, ""), 2906, IDC_GRP_AFTER_LINES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        const State before = Of(body);
        bool ended = true;
        int focus = 0;
        const int result = Run(c.open, [&](seam::ModalDialog& d) {
            c.act(d);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            focus = Sheet(d).FocusId();
            // Cancel follows without a test because each row here is meant to be refused, which
            // leaves the sheet open.
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(Numbers(), std::vector<UINT>{c.message});
        EXPECT_FALSE(ended);
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(result, IDCANCEL);
        // The refused text was still in the page when it was cancelled; comparing with the state
        // taken before the run shows that none of it reached the partition.
        EXPECT_TRUE(Of(body) == before);
    }
}

// A height that shows as 60, the minimum or the maximum at the unit's
// precision is stored as exactly that value.
TEST_F(GroupSheet, HeightsSnapToTheirBounds) {
    struct Case {
        const char* typed;
        int minHeight, maxHeight;
        unsigned expected;
    };
    // 0.08 inch is 57.6 units and would fall below 60, but 60 itself shows as 0.08, so 60 is
    // stored. In the same way 0.42 is 302.4 and becomes the minimum 300, and 22.49 is 16192.8 and
    // becomes the maximum 16195. 1.00 is near no bound and is simply 720.
    const Case cases[] = {
        {"0.08in", 60, 16200, 60},      // 60 is 0.0833 inch
        {"0.42in", 300, 16200, 300},    // 300 is 0.4167 inch
        {"22.49in", 120, 16195, 16195}, // 16195 is 22.493 inch
        {"1.00in", 120, 16200, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        seam::Clear();
        body->SetHeight(1200);
        // At the fixture's start of 600, a height of 16195 would end at 16795, beyond the area of
        // 16200.
        body->SetPosInPage(0);  // room for the tallest height
        Open o;
        o.unit = UNIT_INCH;
        o.minHeight = c.minHeight;
        o.maxHeight = c.maxHeight;
        o.canPos = 0;
        EXPECT_EQ(Run(o,
                      [&](seam::ModalDialog& d) {
                          d.SetText(IDC_GRP_HEIGHT, c.typed);
                          d.PressButton(IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(Numbers(), std::vector<UINT>{});
        EXPECT_EQ(body->GetHeight(), c.expected);
    }
}

TEST_F(GroupSheet, FloatingSelectsLineFeedsAndDropsTheStart) {
    EXPECT_EQ(Run(Open{},
                  [](seam::ModalDialog& d) {
                      EXPECT_TRUE(d.IsEnabled(IDC_GRP_POSITION));
                      d.SetCheck(IDC_GRP_FLOAT, BST_CHECKED);
                      EXPECT_FALSE(d.IsEnabled(IDC_GRP_POSITION));
                      EXPECT_EQ(d.GetText(IDC_GRP_BEFORE_COMBO), CodeText(GRPCODE_LINES));
                      // The three line feeds from the fixture come back here: while the partition
                      // was fixed the page left them out, but they were not lost.
                      EXPECT_EQ(d.GetText(IDC_GRP_BEFORE_LINES), "3");
                      EXPECT_EQ(d.GetText(IDC_GRP_AFTER_LINES), "4");
                      d.SetText(IDC_GRP_BEFORE_LINES, "5");
                      d.PressButton(IDOK);
                  }),
              IDOK);
    // Kind is now 1, and the start that was 600 is written as 0.
    EXPECT_EQ(Of(body), (State{"Body", 1200, 1, 0, GRPCTRL_LINES, 5, GRPCTRL_LINES, 4, 0}));
}

// What each part kind offers before (fixed) and after, and the kinds that
// never feed lines after the partition.
TEST_F(GroupSheet, CodeListsFollowThePartKind) {
    struct Case {
        int partKind;
        int extra;
        std::vector<int> before, after;
        unsigned afterLines;
    };
    // The columns are part kind, extra, codes before, codes after and the line count after OK.
    // Extra puts code 3 second into the lists of kind 0, while kind 1 with extra shows no 3. The
    // kinds whose list after is the single code 0 store a count of 0; kind 1 offers no line feeds
    // either, yet keeps its 4.
    const Case cases[] = {
        {0, 0, {1, 0}, {1, 2}, 4},   {0, 1, {1, 3, 0}, {1, 3, 2}, 4}, {1, 1, {0}, {1, 0}, 4},
        {2, 0, {0}, {0}, 0},         {3, 0, {2}, {2}, 4},             {4, 0, {2}, {0}, 0},
        {5, 1, {0}, {1, 3, 2}, 4},   {6, 0, {0}, {0}, 0},             {7, 0, {1, 0}, {0}, 0},
    };
    auto texts = [](const std::vector<int>& codes) {
        std::vector<std::string> out;
        for (int code : codes) out.push_back(CodeText(code));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partKind);
        body->SetPartKind(static_cast<unsigned char>(c.partKind));
        // An earlier case may have written 0, so the count is set to 4 again before each run.
        body->SetAfterPrint(4);
        Open o;
        o.extra = c.extra;
        std::vector<std::string> before, after;
        EXPECT_EQ(Run(o,
                      [&](seam::ModalDialog& d) {
                          // Scripts reach controls by number and read the chosen text. The whole
                          // list needs the page's own combo boxes, hence the cast to the real
                          // sheet. The assertion below leaves this script only, not the test.
                          auto* sheet = dynamic_cast<CPpsMedGroup*>(Sheet(d).Object());
                          ASSERT_NE(sheet, nullptr);
                          for (CComboBox* combo : {&sheet->m_page.m_beforeCombo, &sheet->m_page.m_afterCombo}) {
                              std::vector<std::string>& out = combo == &sheet->m_page.m_beforeCombo ? before : after;
                              for (int i = 0; i < combo->GetCount(); ++i) {
                                  CString s;
                                  combo->GetLBText(i, s);
                                  out.emplace_back(s);
                              }
                          }
                          // A single code leaves nothing to choose.
                          EXPECT_EQ(d.IsEnabled(IDC_GRP_AFTER_COMBO), c.after.size() >= 2);
                          d.PressButton(IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(before, texts(c.before));
        EXPECT_EQ(after, texts(c.after));
        EXPECT_EQ(body->GetAfterPrint(), c.afterLines);
    }
}

TEST_F(GroupSheet, FixedHeightAndNoRoomForAStartCannotBeEdited) {
    Open o;
    // Equal bounds leave one possible height. With an area just as high, the start can only be 0,
    // so neither field has anything to edit, and their labels are disabled with them.
    o.minHeight = o.maxHeight = 1200;
    o.area = 1200;
    EXPECT_EQ(Run(o,
                  [](seam::ModalDialog& d) {
                      EXPECT_FALSE(d.IsEnabled(IDC_GRP_HEIGHT));
                      EXPECT_FALSE(d.IsEnabled(IDC_GRP_HEIGHT_LABEL));
                      EXPECT_FALSE(d.IsEnabled(IDC_GRP_POSITION));
                      EXPECT_FALSE(d.IsEnabled(IDC_GRP_POSITION_LABEL));
                      d.PressButton(IDCANCEL);
                  }),
              IDCANCEL);
}

TEST_F(GroupSheet, InitialValuesAreNotComparedAndResetToTheDefaults) {
    CMedGroup defaults;
    defaults.SetName("Dft");
    defaults.SetHeight(2400);
    defaults.SetKind(1);
    defaults.SetBeforControl(GRPCTRL_NEWPAGE);
    defaults.SetAfterControl(GRPCTRL_LINES);
    defaults.SetAfterPrint(9);
    Open o;
    o.defaults = &defaults;
    // Cancel has to go first: that turn expects the height of 1200 it found, and the turn with OK
    // leaves 2400 behind.
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        // Answers the question that the reset button asks; the sheet itself is closed with OK in
        // both turns.
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) { d.PressButton(answer); });
        std::string height, name, beforeCode;
        int floating = 0;
        EXPECT_EQ(Run(o,
                      [&](seam::ModalDialog& d) {
                          EXPECT_EQ(Title(d), MyLoadString(373));
                          // The same name gives message 2511 on an ordinary partition. Initial
                          // values belong to no form whose names they could repeat, so OK takes it
                          // without a message.
                          d.SetText(IDC_GRP_NAME, "Head");  // another partition's name: allowed here
                          EXPECT_TRUE(d.PressButton(IDC_BTN_RESET));
                          // The fields are read inside the script, because the sheet is gone once
                          // PropertyDlg returns.
                          name = d.GetText(IDC_GRP_NAME);
                          height = d.GetText(IDC_GRP_HEIGHT);
                          floating = d.GetCheck(IDC_GRP_FLOAT);
                          beforeCode = d.GetText(IDC_GRP_BEFORE_COMBO);
                          d.PressButton(IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(Numbers(), std::vector<UINT>{});
        if (answer == IDOK) {
            EXPECT_EQ(name, "Dft");
            EXPECT_EQ(height, "2400dt");
            EXPECT_EQ(floating, BST_CHECKED);
            EXPECT_EQ(beforeCode, CodeText(GRPCODE_NEWPAGE));
            // A confirmed reset replaces the typed name too. The nine lines after come from the
            // defaults, and the start of 600 becomes 0 as the default partition floats.
            EXPECT_EQ(Of(body), (State{"Dft", 2400, 1, 0, GRPCTRL_NEWPAGE, 0, GRPCTRL_LINES, 9, 0}));
        } else {
            EXPECT_EQ(name, "Head");
            EXPECT_EQ(height, "1200dt");
            // With the question cancelled, the typed name stays in the page and OK writes it.
            EXPECT_EQ(body->GetName(), CString("Head"));
        }
        body->SetName("Body");
    }
}

}  // namespace
