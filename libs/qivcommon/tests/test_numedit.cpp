// The number, hexadecimal and text edits and the spin control, driven as a
// user drives them: typed characters, pastes, focus changes, arrow keys and
// the spin's own arrow buttons.
#include <QToolButton>
#include <QWidget>

#include <functional>

#include "ctlfixture.h"
#include "numedit.h"
#include "spinctrl.h"

namespace {

using namespace ctltest;

// Defaults give a plain edit: decimals allowed, no minus, no digit limit (0). A decimals value of
// -1 leaves the matter to the unit and OkDec, while 0 refuses the point even where the unit would
// take one.
struct EditSetup {
    const char* unit = "";
    int okDec = 1;
    int okMinus = 0;
    int digits = 0;
    int decimals = -1;
};

// The typed text goes in character by character, and expect is what the field holds after the last
// one. The beeps flag says whether at least one character was refused, not how many.
struct TypeCase {
    const char* name;
    EditSetup setup;
    const char* start;
    int caret;  // -1: at the end
    const char* typed;
    const char* expect;
    bool beeps;
};

class NumberEdit : public ControlTest {};

TEST_F(NumberEdit, TypedInputIsAcceptedOrRefusedWhole) {
    // A refused character is dropped and the typing goes on. With decimals off, "3.0" takes the 3,
    // beeps at the point and takes the 0, which leaves "30".
    const TypeCase cases[] = {
        {"decimals within the unit's", {"in", 1, 0, 0, 2}, "", -1, "12.5", "12.5", false},
        {"a third decimal", {"in", 1, 0, 0, 2}, "12.50", -1, "1", "12.50", true},
        {"dots take no decimal point", {"dt", 1, 0, 0, -1}, "", -1, "12.5", "125", true},
        {"decimals turned off", {"mm", 0, 0, 0, -1}, "", -1, "3.0", "30", true},
        {"a spin with no decimals", {"mm", 1, 0, 0, 0}, "", -1, "3.0", "30", true},
        {"a second point", {"", 1, 0, 0, -1}, "1.2", -1, ".", "1.2", true},
        {"minus refused by default", {"", 1, 0, 0, -1}, "", -1, "-5", "5", true},
        {"minus where allowed", {"", 1, 1, 0, -1}, "", -1, "-5", "-5", false},
        {"minus only in front", {"", 1, 1, 0, -1}, "5", -1, "-", "5", true},
        {"digit limit", {"", 1, 0, 3, -1}, "", -1, "1234", "123", true},
        {"decimals count as digits", {"", 1, 0, 2, 2}, "1.2", -1, "3", "1.2", true},
        {"letters", {"", 1, 0, 0, -1}, "1", -1, "a", "1", true},
        {"a double-byte digit", {"", 1, 0, 0, -1}, "1", -1, "\x82\x50", "1", true},
        {"before the suffix", {"in", 1, 0, 0, 2}, "12in", 2, "3", "123in", false},
        {"after the suffix", {"in", 1, 0, 0, 2}, "12in", -1, "3", "12in", true},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets an edit of its own, so no unit, limit or sign rule carries over from the
        // row before.
        CNumberEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(5, 5, 150, 25), &parent,
                                100));
        edit.AddUnit(c.setup.unit);
        edit.OkDec(c.setup.okDec);
        edit.OkMinus(c.setup.okMinus);
        edit.Limit(c.setup.digits);
        edit.SetDecimals(c.setup.decimals);
        edit.SetWindowText(c.start);
        // Empties the beep count, so that the check below sees only what the typing causes.
        plat::wnd::TakeBeeps();
        // The caret decides the two suffix rows: at 2 in "12in" the 3 lands between the number and
        // its unit and gives "123in", while at the end it would follow the unit and is refused.
        TypeAt(edit, c.typed, c.caret);
        EXPECT_EQ(TextOf(edit), CString(c.expect));
        EXPECT_EQ(plat::wnd::TakeBeeps() > 0, c.beeps);
        edit.DestroyWindow();
    }
}

TEST_F(NumberEdit, PasteIsTakenWholeOrNotAtAll) {
    CNumberEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 150, 25), &parent, 100));
    edit.AddUnit("in");
    edit.SetDecimals(2);
    // This limit counts characters: "1234.5" has only one decimal, which the rule of two allows,
    // but it is six characters long and so the whole paste is refused.
    edit.SetLimitText(5);
    struct {
        const char* clip;
        const char* expect;
    } cases[] = {
        {"7.25", "7.25"},
        {"12.345", ""},    // a decimal too many: never cut to 12.34
        {"1234.5", ""},    // beyond the edit's own limit: never cut
        {"3\r\nx", "3"},  // the first line only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // Starting empty makes a refused paste show as "" and not as the text of the previous row.
        edit.SetWindowText("");
        PutClipboardText(parent.m_hWnd, c.clip);
        edit.SetFocus();
        edit.SendMessage(WM_CHAR, 22, 1);  // Ctrl+V
        EXPECT_EQ(TextOf(edit), CString(c.expect));
    }
}

TEST_F(NumberEdit, LeavingTheFieldCompletesTheSuffix) {
    CNumberEdit edit;
    CEdit other;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 150, 25), &parent, 100));
    // The second edit is there only to take the focus away from the first.
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(5, 30, 150, 50), &parent, 101));
    edit.AddUnit("mm");
    // A suffix typed in part is completed, not added again: "12.5m" becomes "12.5mm". An empty
    // field and a lone minus hold no number, so they get no suffix.
    const char* cases[][2] = {{"12.5", "12.5mm"}, {"12.5m", "12.5mm"}, {"7mm", "7mm"}, {"", ""}, {"-", "-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        edit.SetWindowText(c[0]);
        edit.SetFocus();
        other.SetFocus();
        plat::wnd::PumpMessages();
        EXPECT_EQ(TextOf(edit), CString(c[1]));
    }
}

TEST_F(NumberEdit, IntegerAndHexadecimalEdits) {
    CNumEditInt whole;
    CHexNumEdit hex;
    ASSERT_TRUE(whole.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 150, 25), &parent, 100));
    ASSERT_TRUE(hex.Create(WS_CHILD | WS_VISIBLE, CRect(5, 30, 150, 50), &parent, 101));
    hex.Limit(2);
    // The point and the minus are dropped one by one and the digits around them stay, hence 152.
    TypeAt(whole, "1.5-2");
    EXPECT_EQ(TextOf(whole), CString("152"));
    TypeAt(hex, "fg0B");  // small letters become capitals; g is no digit; the third digit is one too many
    EXPECT_EQ(TextOf(hex), CString("F0"));
}

TEST_F(NumberEdit, StringEditRulesAndConversions) {
    // The check rule decides which characters are refused, the conversion what becomes of those
    // let in. Under the printer rule the circled digit goes, but the half-width kana stays.
    struct {
        const char* name;
        int check;
        int conv;
        const char* typedUtf8;
        const char* expectUtf8;
    } cases[] = {
        {"no rule", STREDIT_CHECK_NONE, STREDIT_CONV_NONE, "aｱ漢①", "aｱ漢①"},
        {"text rule keeps vendor characters", STREDIT_CHECK_TEXT, STREDIT_CONV_ASTYPED, "a漢①", "a漢①"},
        {"printer rule refuses them", STREDIT_CHECK_PRINTER, STREDIT_CONV_SINGLE, "a漢①ｱ", "a漢ｱ"},
        {"double-byte alphanumerics become single", STREDIT_CHECK_PRINTER, STREDIT_CONV_SINGLE, "Ａ１ｂ", "A1b"},
        {"and capitals for the host overlays", STREDIT_CHECK_PRINTER, STREDIT_CONV_SINGLEUPPER, "ａb漢", "AB漢"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStringEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 25), &parent, 100));
        edit.SetCheckChar(c.check);
        edit.SetAutoConvFlg(c.conv);
        TypeAt(edit, J(c.typedUtf8).c_str());
        EXPECT_EQ(TextOf(edit), JS(c.expectUtf8));
        edit.DestroyWindow();
    }
    // The byte limit takes a double-byte character whole or not at all.
    CStringEdit limited;
    ASSERT_TRUE(limited.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 25), &parent, 100));
    // In Shift-JIS each of the two characters takes two bytes. The first leaves one byte free,
    // which is too little for the second, so the field ends at two bytes and not at half a
    // character.
    limited.SetLimitText(3);
    TypeAt(limited, J("漢字").c_str());
    EXPECT_EQ(TextOf(limited), JS("漢"));
}

// --- the spin control ----------------------------------------------------------------------------

class SpinCtrl : public ControlTest {
protected:
    // A number edit with its spin as buddy, in the unit's decimals.
    void Make(const char* unit, int decimals, int low, int high) {
        // As a page has them: template controls subclassed, the spin taking
        // the edit made before it as its buddy.
        ASSERT_TRUE(MakeControl(parent, "Edit", WS_BORDER | ES_AUTOHSCROLL, CRect(5, 5, 120, 25), 200));
        // UDS_ARROWKEYS makes the spin answer the arrow keys pressed in its buddy, which Step
        // relies on.
        ASSERT_TRUE(MakeControl(parent, "msctls_updown32", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS,
                                CRect(120, 5, 136, 25), 201));
        ASSERT_TRUE(edit.SubclassDlgItem(200, &parent));
        ASSERT_TRUE(spin.SubclassDlgItem(201, &parent));
        edit.AddUnit(unit);
        spin.SetDec(decimals);
        // The bounds are whole numbers counted in the last decimal place: with two decimals, 2250
        // stands for 22.50.
        spin.SetRange(low, high);
    }
    // An arrow key in the field steps its spin, as an arrow button does.
    void Step(bool up) {
        // The injected key names no window, so the field must have the focus first.
        edit.SetFocus();
        plat::wnd::InjectKeyStroke(up ? VK_UP : VK_DOWN);
        plat::wnd::PumpMessages();
    }
    CNumberEdit edit;
    CSpinCustomCtrl spin{0};
};

TEST_F(SpinCtrl, NumCheckTakesTheNumberOnlyAsItStands) {
    Make("in", 2, 0, 2250);
    // Blanks around the number and a missing suffix are accepted, another unit is not. "22.51in"
    // reads as 2251, one above the top. "99999999999" does not fit an int and must come out as
    // bad, not as a wrapped value. A suffix alone counts as empty.
    struct {
        const char* text;
        int expect;
    } cases[] = {
        {"12.50in", NUMCHECK_OK}, {"12.5", NUMCHECK_OK},    {" 22.50 in ", NUMCHECK_OK}, {"0", NUMCHECK_OK},
        {"22.51in", NUMCHECK_BAD}, {"-0.01", NUMCHECK_BAD}, {"1.234", NUMCHECK_BAD},     {"12.5mm", NUMCHECK_BAD},
        {"1e3", NUMCHECK_BAD},     {"99999999999", NUMCHECK_BAD}, {"", NUMCHECK_EMPTY},  {"in", NUMCHECK_EMPTY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit.SetWindowText(c.text);
        EXPECT_EQ(spin.NumCheck(), c.expect);
    }
    // Starting values outside the expected answer show that GetRange really writes both.
    int low = -1, high = -1;
    spin.GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 2250);
    spin.SetRange(5, -5);  // given the wrong way round
    spin.GetRange(low, high);
    EXPECT_EQ(low, -5);
    EXPECT_EQ(high, 5);
}

TEST_F(SpinCtrl, ArrowsStepTheBuddyWithinTheRange) {
    Make("in", 2, 0, 2250);
    // A step works on the counted value: "12.5" is 1250, one down is 1249, shown with both
    // decimals and the suffix as "12.49in". From 30in a step down lands on the bound, not on
    // 29.99. An empty field without a fallback shows the low end without stepping. Reaching a
    // bound is silent; only text that can't be read as it stands beeps, and it is left unchanged.
    struct {
        const char* name;
        const char* start;
        bool up;
        int twoStep;
        const char* fallback;
        const char* expect;
        bool beeps;
    } cases[] = {
        {"one step up", "12.50in", true, 0, "", "12.51in", false},
        {"one step down", "12.5", false, 0, "", "12.49in", false},
        {"stops at the top", "22.50in", true, 0, "", "22.50in", false},
        {"beyond the range goes to the bound", "30in", false, 0, "", "22.50in", false},
        {"two at a time", "4", true, 1, "", "4.02in", false},
        {"empty shows the low end", "", true, 0, "", "0.00in", false},
        {"empty steps from the fallback", "", true, 0, "10.0", "10.01in", false},
        {"too many decimals is left to mend", "1.234", true, 0, "", "1.234", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One edit and spin serve all the rows, so the step size and the fallback are set again
        // each time.
        spin.Set2num(c.twoStep);
        spin.m_strDefault = c.fallback;
        edit.SetWindowText(c.start);
        plat::wnd::TakeBeeps();
        Step(c.up);
        EXPECT_EQ(TextOf(edit), CString(c.expect));
        EXPECT_EQ(plat::wnd::TakeBeeps() > 0, c.beeps);
    }
    // The arrow buttons step as the keys do.
    spin.Set2num(0);
    edit.SetWindowText("1in");
    // The arrows are tool buttons inside the spin's widget; the size check keeps index 1 valid.
    auto buttons = plat::wnd::WidgetOf(spin.m_hWnd)->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();  // down
    plat::wnd::PumpMessages();
    EXPECT_EQ(TextOf(edit), CString("0.99in"));
}

TEST_F(SpinCtrl, DecimalsReachTheBuddy) {
    // The edit gets no SetDecimals call of its own: the limit reaches it through the spin's
    // SetDec, first as 0, so the point is refused and "12.5" becomes 125.
    Make("", 0, 1, 1998);
    TypeAt(edit, "12.5");
    EXPECT_EQ(TextOf(edit), CString("125"));
    EXPECT_EQ(spin.NumCheck(), NUMCHECK_OK);
    // The change takes effect on an edit already in use: "12.55" now keeps its point and loses
    // only the second decimal.
    spin.SetDec(1);
    edit.SetWindowText("");
    TypeAt(edit, "12.55");
    EXPECT_EQ(TextOf(edit), CString("12.5"));
    // The value is formatted though it lies below the range's low end of 1, with the sign and the
    // leading zero kept.
    EXPECT_EQ(spin.FormatValue(-5), CString("-0.5"));
}

}  // namespace
