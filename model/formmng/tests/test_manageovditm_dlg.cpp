// The overlay manager's dialogs over the selection, its custom colours, its
// font faces and the drawing state it hands its objects, over the fixture
// overlay. The overlay sheet stands in through its runner, the colour sheet
// runs offscreen through the modal seam, every question is answered through
// the message seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cmnunit.h"
#include "colorsheet.h"
#include "ovdfixture.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "registrydata.h"
#include "sheetdouble.h"

using namespace ovdfix;

namespace {

namespace seam = plat::msgseam;
using sheettest::OvdSheetScope;
using sheettest::OvdSheetScript;

// Gives the message numbers in the order they were asked, repeats included, so comparing the whole
// vector checks which questions came, how often and in what sequence.
std::vector<UINT> Numbers() {
    std::vector<UINT> out;
    for (const seam::RecordedMessage& m : seam::Recorded()) out.push_back(m.number);
    return out;
}

// Reads the addresses without taking anything out of the list; GetNext moves pos on, which is why
// the loop has no step of its own. The order is kept, so tests can compare it directly.
std::vector<void*> Pointers(const CPtrList& list) {
    std::vector<void*> out;
    for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNext(pos));
    return out;
}

// A one-line text (no text box) at the point.
COvdItemStr* AddLineText(CManageOvdItm& m, CPoint at, const char* text, int size = 120) {
    auto* t = static_cast<COvdItemStr*>(m.CreateItem(OVD_KIND_TEXT, 0, 0));
    // The text works with the colour table of the manager it is added to, so m has to outlive it.
    t->SetColortbl(m.GetOvdColorHead());
    t->SetItmStrPos(at);
    t->SetFontSize(static_cast<unsigned short>(size));
    t->SetString(CString(text));
    m.AddOvdItem(t);
    return t;
}

// Gives each test a fresh manager and two empty lists. RunFont and RunGraph pass those lists to
// the dialogs, and the script, taken by reference, afterwards holds what the sheet was offered.
class OvdDlg : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        // The recorder is shared by the whole test program; without this, questions from an
        // earlier test would turn up in Numbers().
        seam::Clear();
        seam::ClearDialogScripts();
    }
    void TearDown() override {
        // Scripts go first because they may refer to locals of the test that has just ended. Then
        // the copies in before are deleted; changed is left alone, since its entries are still
        // objects of the overlay.
        seam::ClearDialogScripts();
        while (!before.IsEmpty()) delete static_cast<COvdItem*>(before.RemoveHead());
    }
    void Select(const std::vector<COvdItem*>& objects) {
        for (COvdItem* o : objects) m.AddOvdItemSelect(o);
    }
    int RunFont(OvdSheetScript& script) {
        // The scope has to be alive while the dialog runs, because it is what puts the scripted
        // sheet in place of the real one.
        OvdSheetScope scope(script);
        return m.OverlayFontDlg(&changed, &before, UNIT_DOT);
    }
    int RunGraph(OvdSheetScript& script, CRegistryData* initial = nullptr) {
        OvdSheetScope scope(script);
        return m.DrawObjectDlg(&changed, &before, UNIT_DOT, initial);
    }
    static OvdSheetScript FontTo(int size) {
        OvdSheetScript script;
        // size is captured by value: the script is returned and its edit runs after this function
        // has ended.
        script.edit = [size](CPropertyDataOvd& d) { d.SetFontSize(static_cast<unsigned short>(size)); };
        return script;
    }

    TestOvdMng m;
    // The two lists own differently: changed points at objects that stay in the overlay, while
    // before receives copies that the caller must delete. Tests with lists of their own free the
    // second one by hand for that reason.
    CPtrList changed, before;
};

// --- the font of the selected texts ---------------------------------------------------------------

TEST_F(OvdDlg, FontChangesEveryTextOfTheSelectionAndHandsBackCopies) {
    COvdItemStr* box = AddText(m, CRect(100, 100, 2100, 600), "Box");
    COvdItemRect* rect = AddRect(m, CRect(100, 800, 900, 1200), false);
    COvdItemStr* line = AddLineText(m, CPoint(100, 1400), "ABC");
    m.SetUlineMode(1);
    Select({box, rect, line});
    OvdSheetScript script = FontTo(130);
    ASSERT_EQ(RunFont(script), 1);

    EXPECT_EQ(script.mode, OVD_MODE_FONTS);
    EXPECT_EQ(script.chkULine, 1);
    EXPECT_EQ(script.colors, m.GetOvdColorHead());
    // The rectangle is selected too but has no font, so it must not appear here, nor leave a copy
    // in before.
    EXPECT_EQ(Pointers(changed), (std::vector<void*>{box, line}));
    ASSERT_EQ(before.GetCount(), 2);
    // The old sizes, in the same order as changed: 110 is what the fixture gives the box, 120 is
    // the default of AddLineText. Finding them in before shows that the copies were made ahead of
    // the change.
    const std::vector<int> sizes = {110, 120};
    int i = 0;
    for (void* p : Pointers(before)) {
        auto* copy = static_cast<COvdItemStr*>(p);
        EXPECT_EQ(copy->GetFontSize(), sizes[i++]);
    }
    EXPECT_EQ(box->GetFontSize(), 130);
    EXPECT_EQ(line->GetFontSize(), 130);
    EXPECT_EQ(box->GetString(), CString("Box"));
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(OvdDlg, BothSheetsOfferThirtyTwoColoursOnlyInTheNativeOverlay) {
    for (unsigned char type : {0, 1, 3}) {
        SCOPED_TRACE(static_cast<int>(type));
        TestOvdMng o;
        o.SetOvdType(type);
        OvdSheetScript script;
        // Cancelling keeps the lists empty, so the same c and b can serve both dialogs while the
        // script still records what each sheet was offered.
        script.answer = IDCANCEL;
        CPtrList c, b;
        {
            OvdSheetScope scope(script);
            EXPECT_EQ(o.OverlayFontDlg(&c, &b, UNIT_DOT), 0);
            EXPECT_EQ(script.maxColor, type == 0 ? 32 : 16);
            EXPECT_EQ(script.ovdType, type);
            EXPECT_EQ(o.DrawObjectDlg(&c, &b, UNIT_DOT, nullptr), 0);
            EXPECT_EQ(script.maxColor, type == 0 ? 32 : 16);
            EXPECT_EQ(script.mode, OVD_MODE_GRAPHS);
        }
        // Two runs show that both dialogs really went through the scripted sheet, so the second
        // check of maxColor does not just read a value left by the first.
        EXPECT_EQ(script.runs, 2);
        EXPECT_TRUE(c.IsEmpty());
    }
}

TEST_F(OvdDlg, FontKeepsTheLinePitchOfATextBox) {
    COvdItemStr* box = AddText(m, CRect(100, 100, 2100, 600), "Box");
    // The pitch is font size plus line space: 100 + 40 = 140. At size 120 the space has to shrink
    // to 140 - 120 = 20 for the lines to stay where they were.
    box->SetFontSize(100);
    box->SetLineSpace(40);
    Select({box});
    OvdSheetScript script = FontTo(120);
    ASSERT_EQ(RunFont(script), 1);
    EXPECT_EQ(box->GetFontSize(), 120);
    EXPECT_EQ(box->GetLineSpace(), 20u);
}

// Two text boxes in one group of which one no longer holds a line: the
// question comes once, and after OK neither box changes while the other
// text does; Cancel changes nothing.
TEST_F(OvdDlg, FontKeepsAGroupWithABoxThatNoLongerFits) {
    struct Case {
        const char* what;
        int answer;
        int result;
    };
    for (const Case c : {Case{"leave them out", IDOK, 1}, Case{"cancel", IDCANCEL, 0}}) {
        SCOPED_TRACE(c.what);
        TestOvdMng o;
        COvdItemStr* roomy = AddText(o, CRect(100, 100, 2100, 600), "Roomy");
        COvdItemStr* tight = AddText(o, CRect(100, 700, 2100, 830), "Tight");  // 130 high
        // Also 130 high but outside the group: size 110 fits, 150 does not. It shows that a single
        // box is left out in the same way as a grouped one.
        COvdItemStr* alone = AddText(o, CRect(3000, 700, 5000, 830), "Alone");
        COvdItemStr* plain = AddLineText(o, CPoint(100, 1400), "ABC");
        CManageOvdItm::OvdList pair;
        pair.AddTail(roomy);
        pair.AddTail(tight);
        ASSERT_NE(o.CreateGroupItem(&pair, nullptr), nullptr);
        // roomy is not added here, yet it is held to size 110 below: its 500 units would take a
        // line of 150, but a group must not end up with mixed results.
        for (COvdItem* item : std::vector<COvdItem*>{tight, plain, alone}) o.AddOvdItemSelect(item);
        // Clearing comes after the objects are built and before the answer is queued, so the
        // recorder holds just what the dialog asks.
        seam::Clear();
        seam::PushAnswer(c.answer);
        OvdSheetScript script = FontTo(150);
        CPtrList ch, bf;
        {
            OvdSheetScope scope(script);
            EXPECT_EQ(o.OverlayFontDlg(&ch, &bf, UNIT_DOT), c.result);
        }
        // Two boxes are too low for size 150, tight and alone, and still a single 4006 is
        // expected.
        EXPECT_EQ(Numbers(), std::vector<UINT>{4006});
        EXPECT_EQ(Pointers(ch), c.result ? std::vector<void*>{plain} : std::vector<void*>{});
        EXPECT_EQ(plain->GetFontSize(), c.result ? 150 : 120);
        for (COvdItemStr* box : {roomy, tight, alone}) EXPECT_EQ(box->GetFontSize(), 110);
        while (!bf.IsEmpty()) delete static_cast<COvdItem*>(bf.RemoveHead());
    }
}

// A text that grows too long, or out of the edit area, is asked about by its
// own message and left out.
TEST_F(OvdDlg, FontRefusesATextThatNoLongerFits) {
    struct Case {
        const char* what;
        CPoint at;
        std::string text;
        // The size the sheet sets. Both texts start at 120, where they are accepted; the first
        // fails through 60 wide letters at 2000, the second because it starts at 32300 and grows
        // to the right.
        int size;
        UINT message;
    };
    const Case cases[] = {
        {"longer than the greatest length", CPoint(100, 100), std::string(60, 'W'), 2000, 4001},
        {"beyond the edit area", CPoint(32300, 100), "ABC", 130, 4003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestOvdMng o;
        COvdItemStr* text = AddLineText(o, c.at, c.text.c_str());
        COvdItemStr* fine = AddLineText(o, CPoint(100, 1400), "ABC");
        o.AddOvdItemSelect(text);
        o.AddOvdItemSelect(fine);
        seam::Clear();
        OvdSheetScript script = FontTo(c.size);
        CPtrList ch, bf;
        {
            OvdSheetScope scope(script);
            EXPECT_EQ(o.OverlayFontDlg(&ch, &bf, UNIT_DOT), 1);
        }
        EXPECT_EQ(Numbers(), std::vector<UINT>{c.message});
        EXPECT_EQ(text->GetFontSize(), 120);
        // The short text changes in both cases, even at size 2000, so one refused text does not
        // hold back the others.
        EXPECT_EQ(Pointers(ch), std::vector<void*>{fine});
        while (!bf.IsEmpty()) delete static_cast<COvdItem*>(bf.RemoveHead());
    }
}

// Locked objects never take part. What remains may be nothing for the font
// (applied all the same, with empty lists) or for the graphics (4011,
// refused).
TEST_F(OvdDlg, NothingToChangeInEitherSheet) {
    struct Case {
        const char* what;
        bool text, graphic, locked;
        // A count of changed objects, whereas graphResult is the return value of the dialog; the
        // font dialog is expected to return 1 in all three cases.
        int fontChanged;
        int graphResult;
        std::vector<UINT> graphAsked;
    };
    const Case cases[] = {
        {"only locked objects", true, true, true, 0, 0, {4011}},
        {"only graphics", false, true, false, 0, 1, {}},
        {"only texts", true, false, false, 1, 0, {4011}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestOvdMng o;
        std::vector<COvdItem*> objects;
        if (c.text) objects.push_back(AddLineText(o, CPoint(100, 100), "ABC"));
        if (c.graphic) objects.push_back(AddRect(o, CRect(100, 800, 900, 1200), false));
        for (COvdItem* object : objects) {
            if (c.locked) object->Lock(1);
            o.AddOvdItemSelect(object);
        }
        OvdSheetScript script = FontTo(150);
        CPtrList ch, bf;
        // One scope covers both dialogs. The script is changed in between, so the graphics sheet
        // gets its own edit through the same double.
        OvdSheetScope scope(script);
        EXPECT_EQ(o.OverlayFontDlg(&ch, &bf, UNIT_DOT), 1);
        EXPECT_EQ(ch.GetCount(), c.fontChanged);
        EXPECT_EQ(bf.GetCount(), c.fontChanged);
        // These entries belong to the overlay, so they are dropped and not deleted; the copies in
        // bf are deleted. Both lists must be empty before they go to the second dialog.
        ch.RemoveAll();
        while (!bf.IsEmpty()) delete static_cast<COvdItem*>(bf.RemoveHead());
        seam::Clear();
        // The fixture's rectangle already has width 10, so the result 1 for "only graphics" does
        // not depend on the value being a new one.
        script.edit = [](CPropertyDataOvd& d) { d.SetLineWidth(10); };
        EXPECT_EQ(o.DrawObjectDlg(&ch, &bf, UNIT_DOT, nullptr), c.graphResult);
        EXPECT_EQ(Numbers(), c.graphAsked);
        while (!bf.IsEmpty()) delete static_cast<COvdItem*>(bf.RemoveHead());
    }
}

TEST_F(OvdDlg, CancelledSheetsChangeNothing) {
    COvdItemStr* text = AddLineText(m, CPoint(100, 100), "ABC");
    COvdItemRect* rect = AddRect(m, CRect(100, 800, 900, 1200), false);
    Select({text, rect});
    OvdSheetScript script;
    script.answer = IDCANCEL;
    // Carries an edit for either sheet, so a dialog that applied it in spite of IDCANCEL would
    // show as size 150 or width 20.
    script.edit = [](CPropertyDataOvd& d) {
        d.SetFontSize(150);
        d.SetLineWidth(20);
    };
    EXPECT_EQ(RunFont(script), 0);
    EXPECT_EQ(RunGraph(script), 0);
    EXPECT_EQ(text->GetFontSize(), 120);
    EXPECT_EQ(rect->GetLineWidth(), 10);
    EXPECT_TRUE(changed.IsEmpty());
    EXPECT_TRUE(Numbers().empty());
}

// --- the line, shading and rounding of the selected graphics -------------------------------------

// The sheet starts from the stored dash pattern: the native overlay takes it
// as its style, the printer overlay family as four segment lengths.
TEST_F(OvdDlg, GraphicsTakeTheSheetsChangesFromTheStoredPattern) {
    for (unsigned char type : {0, 2}) {
        SCOPED_TRACE(static_cast<int>(type));
        TestOvdMng o;
        o.SetOvdType(type);
        CRegistryData initial;
        // The key depends on the overlay type, so the values have to be stored under the section
        // of the type being tested or the dialog would not find them.
        const CString section = GetSection(REGSEC_OVD_ATTR, type) + "\\";
        initial.SetData(section + "Style Count", static_cast<unsigned short>(2));
        const unsigned char pattern[12] = {8, 0, 4, 0, 7, 0, 3, 0, 0, 0, 0, 0};
        initial.SetData(section + "Style Pattern", pattern, 12);
        COvdItemLine* line = AddLine(o, CPoint(100, 100), CPoint(900, 100));
        COvdItemRect* rect = AddRect(o, CRect(100, 800, 900, 1200), false);
        COvdItemEllipse* ellipse = AddEllipse(o, CRect(1000, 800, 1800, 1200));
        COvdItemStr* text = AddLineText(o, CPoint(100, 1400), "ABC");
        for (COvdItem* object : std::vector<COvdItem*>{line, rect, ellipse, text}) o.AddOvdItemSelect(object);
        OvdSheetScript script;
        script.edit = [](CPropertyDataOvd& d) {
            d.SetLineWidth(20);
            d.SetLineColor(5);
        };
        CPtrList ch, bf;
        {
            OvdSheetScope scope(script);
            ASSERT_EQ(o.DrawObjectDlg(&ch, &bf, UNIT_DOT, &initial), 1);
        }
        EXPECT_EQ(script.styleCount, 2);
        // The same stored data is read in two ways: type 0 ends up with 8 and 4 followed by a 0,
        // type 2 with all four lengths 8, 4, 7, 3. The count is 2 for both.
        if (type == 0) {
            EXPECT_EQ(std::vector<unsigned short>(script.style, script.style + 3),
                      (std::vector<unsigned short>{8, 4, 0}));
        } else {
            EXPECT_EQ(std::vector<unsigned short>(script.styleLeng, script.styleLeng + 4),
                      (std::vector<unsigned short>{8, 4, 7, 3}));
        }
        EXPECT_EQ(Pointers(ch), (std::vector<void*>{line, rect, ellipse}));
        ASSERT_EQ(bf.GetCount(), 3);
        // The copies must still have the old width 10 although their originals now have 20, which
        // proves they are separate objects.
        for (void* p : Pointers(bf)) EXPECT_EQ(static_cast<COvdItemGraph*>(p)->GetLineWidth(), 10);
        for (COvdItemGraph* g : std::vector<COvdItemGraph*>{line, rect, ellipse}) {
            EXPECT_EQ(g->GetLineWidth(), 20);
            EXPECT_EQ(g->GetLineColor(), 5);
        }
        while (!bf.IsEmpty()) delete static_cast<COvdItem*>(bf.RemoveHead());
    }
}

// Line kind 12 is for straight lines: a diagonal line is straightened along
// its longer extent once the user agrees (1017); the rectangle cannot take a
// wave (4004) and keeps its line kind.
TEST_F(OvdDlg, WaveStraightensADiagonalLine) {
    struct Case {
        const char* what;
        CPoint end;
        int answer;
        int result;
        // From the start (100, 100), the end (200, 130) spans 100 across and 30 down, so y falls
        // back to 100. With (130, 200) the height wins and x falls back to 100.
        CPoint endAfter;
    };
    const Case cases[] = {
        {"wider than high", CPoint(200, 130), IDOK, 1, CPoint(200, 100)},
        {"higher than wide", CPoint(130, 200), IDOK, 1, CPoint(100, 200)},
        {"cancelled", CPoint(200, 130), IDCANCEL, 0, CPoint(200, 130)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestOvdMng o;
        COvdItemLine* line = AddLine(o, CPoint(100, 100), c.end);
        line->SetLineWidth(2);
        COvdItemRect* rect = AddRect(o, CRect(100, 800, 900, 1200), false);
        // Set to a kind other than the wave and other than the line's 1, so the last check can
        // tell that it was really left untouched.
        rect->SetLineKind(3);
        o.AddOvdItemSelect(line);
        o.AddOvdItemSelect(rect);
        seam::Clear();
        // Answers are used in the order of the questions: this one goes to 4004 about the
        // rectangle, the next to 1017 about the line. The first is OK in all cases, otherwise 1017
        // would not be reached.
        seam::PushAnswer(IDOK);
        seam::PushAnswer(c.answer);
        OvdSheetScript script;
        script.edit = [](CPropertyDataOvd& d) { d.SetLineKind(OVD_LINEKIND_WAVE); };
        CPtrList ch, bf;
        {
            OvdSheetScope scope(script);
            EXPECT_EQ(o.DrawObjectDlg(&ch, &bf, UNIT_DOT, nullptr), c.result);
        }
        EXPECT_EQ(Numbers(), (std::vector<UINT>{4004, 1017}));
        EXPECT_EQ(line->GetItmStrPos(), CPoint(100, 100));
        EXPECT_EQ(line->GetItmEndPos(), c.endAfter);
        EXPECT_EQ(line->GetLineKind(), c.result ? OVD_LINEKIND_WAVE : 1);
        EXPECT_EQ(rect->GetLineKind(), 3);
        while (!bf.IsEmpty()) delete static_cast<COvdItem*>(bf.RemoveHead());
    }
}

// --- colours and font faces ---------------------------------------------------------------------

TEST_F(OvdDlg, CustomColoursThroughThePaletteSheet) {
    for (int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        TestOvdMng o;
        o.GetOvdColorHead()[31] = 0x123456;
        COLORREF shown = 0;
        // This inner dialog is opened from the palette sheet by the button pressed below, so its
        // script must be in place before CustomColorDlg starts. It confirms with OK even when the
        // palette sheet is cancelled; the picked colour then has to be thrown away with the sheet.
        seam::SetDialogScript(QIV_IDD_COLOR, [](seam::ModalDialog& d) {
            d.SetText(QIV_IDC_COLOR, "0080FF");
            d.PressButton(IDOK);
        });
        // Capturing by reference is fine here because the script runs inside CustomColorDlg, while
        // shown and button still exist.
        seam::SetDialogScript(IDD_PPG_CUSCOLOR, [&](seam::ModalDialog& d) {
            auto& sheet = dynamic_cast<CPpsColor&>(*dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object());
            // The sheet shows the upper half of the table: button 15 stands for entry 16 + 15 =
            // 31, the one set above.
            shown = sheet.GetColorPage()->m_colorButtons[15].GetColor();
            EXPECT_FALSE(d.HasControl(IDC_BTN_RESET));
            d.PressButton(IDC_CUSCOLOR_LAST);
            d.PressButton(button);
        });
        EXPECT_EQ(o.CustomColorDlg(), button == IDOK ? 1 : 0);
        EXPECT_EQ(shown, 0x123456u);
        // The text 0080FF is read as red, green, blue, while a COLORREF keeps red in its lowest
        // byte, so the stored number is 0xFF8000.
        EXPECT_EQ(o.GetOvdColorHead()[31], button == IDOK ? static_cast<COLORREF>(RGB(0x00, 0x80, 0xFF)) : COLORREF{0x123456});
        // Entries 16 and 0 were not edited and must keep white and black, whichever button closed
        // the sheet.
        EXPECT_EQ(o.GetOvdColorHead()[16], COLORREF{0xFFFFFF});
        EXPECT_EQ(o.GetOvdColorHead()[0], COLORREF{0});
        // The scripts hold references to locals of this pass and must be gone before the next one
        // begins.
        seam::ClearDialogScripts();
    }
}

TEST_F(OvdDlg, CollectFontFaceAddsEachFaceOnceAtTheHead) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> fonts;  // of each text
        std::vector<std::string> added;                          // sorted
    };
    const Case cases[] = {
        {"two texts of the same two fonts", {{"Latin", "Kanji"}, {"Latin", "Kanji"}}, {"Kanji", "Latin"}},
        {"an empty face counts", {{"Latin", ""}}, {"", "Latin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestOvdMng o;
        // An object without a font lies among the texts; it must be passed over and add nothing to
        // the count.
        AddRect(o, CRect(100, 800, 900, 1200), false);
        int y = 100;
        for (const auto& [latin, kanji] : c.fonts) {
            COvdItemStr* t = AddLineText(o, CPoint(100, y += 200), "ABC");
            t->CItemFontOvd::SetFontName(latin);
            t->CItemFontOvd::SetFontName2(kanji);
        }
        CStringList names;
        names.AddTail("Kept");
        // The return value counts the faces added, not the length of the list: with "Kept" already
        // there, two new faces return 2 and leave three entries.
        EXPECT_EQ(o.CollectFontFace(names), static_cast<int>(c.added.size()));
        std::vector<std::string> got;
        for (POSITION pos = names.GetHeadPosition(); pos;) got.push_back(names.GetNext(pos).str());
        ASSERT_EQ(got.size(), c.added.size() + 1);
        // New faces go in at the head, so the name that was there first stays last. It is taken
        // off before sorting, as the order among the new ones is not fixed by this test.
        EXPECT_EQ(got.back(), "Kept");
        got.pop_back();
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.added);
    }
}

TEST_F(OvdDlg, DrawingStateGoesToEveryObject) {
    COvdItem* objects[] = {AddLine(m, CPoint(100, 100), CPoint(900, 100)), AddText(m, CRect(100, 200, 900, 400), "T"),
                           AddRect(m, CRect(100, 800, 900, 1200), false)};
    m.SetColorFlg(1);
    m.SetDrawcolor(0x00AA00);
    // The two setters above change the manager; this call hands their values on to the objects, so
    // it has to come after them.
    m.SetOvdColorItem();
    for (COvdItem* object : objects) {
        EXPECT_EQ(object->GetOvdColorFlg(), 1);
        // Index 3 is asked for, but with the flag set the answer is the common drawing colour and
        // not that entry of the table.
        EXPECT_EQ(object->GetOvdDrawColor(3), 0x00AA00u);
    }
}

}  // namespace
