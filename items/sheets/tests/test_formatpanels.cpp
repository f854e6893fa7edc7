// The format panels: sample texts and the matching of a date string, the
// date panel on screen (typing, separator change, the all-zero box of a
// date item) and the hyphen and string panels' bits.
#include <gtest/gtest.h>

#include <string>

#include "dlgctl.h"
#include "formatpanels.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "reset.h"

namespace {

namespace seam = plat::msgseam;

// Checks the date, hyphen, string and numeric format panels in two ways: tables of cases call
// their functions without a window, and the fixtures open them as children of a host dialog. On
// screen a panel gets its data first, is created, fills its controls with CtlUpdateData(FALSE),
// receives input and is read back with CtlUpdateData(TRUE). Refusals are read from the recorded
// messages. Texts with Japanese characters are written in UTF-8 and converted to Shift-JIS before
// they are compared with a panel's strings.
CString Sj(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }

class Panels : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        // The panels need a living parent window. If it cannot be created, the failed assertion
        // here keeps the test body from running.
        ASSERT_TRUE(m_host.Create(IDD_RESET_CHOICE, nullptr));
    }
    void TearDown() override { m_host.DestroyWindow(); }
    CDialog m_host;  // a parent window for the panels
};

TEST(DatePanel, SampleTextsLeaveOutTheLastSeparatorOrKeepTheNamedPart) {
    struct Case {
        int row, separator;
        const char* text;
    };
    // Separators 0 to 2 stand between the parts and are dropped after the last one, while with 3
    // each part keeps its own sign, the last included. Row 24 and separator 4 lie just past the
    // end and give an empty text.
    const Case cases[] = {
        {0, 0, "YY.MM.DD"},        {0, 3, "YY年MM月DD日"},     {6, 1, "YYYY/MM/DD"},
        {4, 2, "YY-MMM-DD(WWW)"},  {12, 0, "GGGG ZZ.MM.DD"},   {18, 3, "MM月DD日YY年"},
        {23, 1, "MMMM/DD/YYYY"},   {24, 0, ""},                {0, 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatPanel::SampleText(c.row, c.separator), Sj(c.text)) << c.row << "/" << c.separator;
}

TEST(DatePanel, AStringMatchesItsSeparatorAndTheSampleItIsOrBegins) {
    struct Case {
        const char* text;
        int matched, separator, sample;
    };
    // A beginning is enough: "YY/MMM" matches sample 1. The separator is reported even if no
    // sample fits, as for "YY.QQ", which gives 0 and -1; a text without any gives -1 for both.
    const Case cases[] = {
        {"YY.MM.DD", 1, 0, 0},      {"YYYY/MM/DD(SS)", 1, 1, 9}, {"YY年MM月DD日", 1, 3, 0},
        {"MM-DD-YY", 1, 2, 18},     {"YY/MMM", 1, 1, 1},         {"YYMMDD", 0, -1, -1},
        {"YY.QQ", 0, 0, -1},        {"DD.MM.YY", 0, 0, -1},
    };
    for (const Case& c : cases) {
        // 5 is neither an expected index nor -1, so both values must be written even when nothing
        // matches.
        int separator = 5, sample = 5;
        EXPECT_EQ(DateFormatPanel::MatchFormat(Sj(c.text), separator, sample), c.matched) << c.text;
        EXPECT_EQ(separator, c.separator) << c.text;
        EXPECT_EQ(sample, c.sample) << c.text;
    }
}

TEST(DatePanel, CapitalsOnlyForTheDatePartLettersAndNeverInsideACharacter) {
    // 0x8A 0x77 ("w" as trail byte of a double-byte character) stays.
    const CString kanji = Sj("表");
    EXPECT_EQ(DateFormatPanel::Capitalised("yy/mm/dd(ss) gz w a"), CString("YY/MM/DD(SS) GZ W a"));
    EXPECT_EQ(DateFormatPanel::Capitalised(kanji + "yy"), kanji + CString("YY"));
    // The y is no hexadecimal digit, so it ends the escape and the literal is three bytes long.
    // Only that last byte may change.
    const CString trail("\x8A\x77y");
    EXPECT_EQ(DateFormatPanel::Capitalised(trail), CString("\x8A\x77Y"));
}

TEST_F(Panels, DatePanelFollowsTypingAndTheSeparatorChoice) {
    DateFormatPanel panel;
    panel.SetDateStr("YY.MM.DD");
    // The bit 0x8000 is what ticks the zero suppression box below.
    panel.SetDateAtr(0x8001);
    ASSERT_TRUE(panel.CtlCreate(CRect(0, 0, 300, 150), &m_host, nullptr));
    panel.CtlUpdateData(FALSE);
    auto* sep = DlgCtl<CComboBox>(&panel, IDC_PANEL_SEPARATOR);
    auto* sample = DlgCtl<CComboBox>(&panel, IDC_PANEL_SAMPLE);
    EXPECT_EQ(sep->GetCurSel(), 0);
    EXPECT_EQ(sample->GetCurSel(), 0);
    EXPECT_EQ(panel.IsDlgButtonChecked(IDC_PANEL_ZEROSUP), 1u);

    // The separator "年月日" turns the sample into its own.
    sep->SetCurSel(3);
    // Setting the selection from code sends no notification, so the message a user's choice would
    // cause is sent by hand, with the code in the high word and the control's handle as the last
    // parameter.
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_SEPARATOR, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sep->m_hWnd));
    CString text;
    panel.GetDlgItemText(IDC_PANEL_STRING, text);
    EXPECT_EQ(text, Sj("YY年MM月DD日"));

    // Typed in small letters, then left: capitals, and "/" with row 0 chosen.
    panel.SetDlgItemText(IDC_PANEL_STRING, "yy/mm/dd");
    CWnd* edit = panel.GetDlgItem(IDC_PANEL_STRING);
    // Typed text is taken over when the field loses the focus, not while it is being changed.
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_STRING, EN_KILLFOCUS), reinterpret_cast<LPARAM>(edit->m_hWnd));
    panel.GetDlgItemText(IDC_PANEL_STRING, text);
    EXPECT_EQ(text, CString("YY/MM/DD"));
    EXPECT_EQ(sep->GetCurSel(), 1);
    EXPECT_EQ(sample->GetCurSel(), 0);

    // A string without separators stays as typed; the combos keep theirs.
    panel.SetDlgItemText(IDC_PANEL_STRING, "yymmdd");
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_STRING, EN_KILLFOCUS), reinterpret_cast<LPARAM>(edit->m_hWnd));
    panel.GetDlgItemText(IDC_PANEL_STRING, text);
    EXPECT_EQ(text, CString("YYMMDD"));
    // Without a separator there is nothing to match, so the "/" found in the step before stays
    // selected.
    EXPECT_EQ(sep->GetCurSel(), 1);

    panel.CheckDlgButton(IDC_PANEL_ZEROSUP, 0);
    panel.CheckDlgButton(IDC_PANEL_ALLZERO, 1);
    panel.CtlUpdateData(TRUE);
    EXPECT_EQ(panel.GetDateStr(), CString("YYMMDD"));
    // Unticking the first box removes 0x8000 and ticking the second adds 0x0100; the 0x0001 set at
    // the start has no box here and must come through unchanged.
    EXPECT_EQ(panel.GetDateAtr(), 0x0101);
    panel.DestroyWindow();
}

TEST_F(Panels, EmptyDateOrStringFormatIsRefused) {
    DateFormatPanel date;
    // Blanks alone count as empty. The string panel below is refused without having been given any
    // text.
    date.SetDateStr("   ");
    ASSERT_TRUE(date.CtlCreate(CRect(0, 0, 300, 150), &m_host, nullptr));
    date.CtlUpdateData(FALSE);
    EXPECT_EQ(date.Check(), 2701);
    StringFormatPanel string;
    ASSERT_TRUE(string.CtlCreate(CRect(0, 0, 300, 80), &m_host, nullptr));
    string.CtlUpdateData(FALSE);
    EXPECT_EQ(string.Check(), 2701);
    string.SetDlgItemText(IDC_PANEL_STRING, "ZZ9");
    EXPECT_EQ(string.Check(), 0);
    const std::vector<seam::RecordedMessage> shown = seam::Recorded();
    // Check both returns the number and shows the message, once for each refusal; the accepted
    // "ZZ9" adds none.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].number, 2701u);
    EXPECT_EQ(shown[1].number, 2701u);
    date.DestroyWindow();
    string.DestroyWindow();
}

TEST_F(Panels, TheAllZeroBoxIsHiddenForADateItem) {
    for (BYTE type : {BYTE(ITEMTYPE_DATE), BYTE(0x22)}) {
        DateFormatPanel panel;
        panel.SetItemType(type);
        ASSERT_TRUE(panel.CtlCreate(CRect(0, 0, 300, 150), &m_host, nullptr));
        CWnd* box = panel.GetDlgItem(IDC_PANEL_ALLZERO);
        // The style bit belongs to the box alone, whereas IsWindowVisible would also depend on its
        // parents being shown.
        EXPECT_EQ((box->GetStyle() & WS_VISIBLE) != 0, type != ITEMTYPE_DATE);
        EXPECT_EQ(box->IsWindowEnabled() != 0, type != ITEMTYPE_DATE);
        panel.DestroyWindow();
    }
}

TEST(FormatPanels, HyphenAndStringPanelsKeepTheOtherBits) {
    struct Case {
        BYTE in;
        int display;  // after ToDisp
        BYTE out;     // after ToData of that choice
    };
    // 0x20 decides when both bits are set, so 0x61 comes back as 0x21. With neither set the other
    // choice is taken and 0x40 is written, so 0x00 becomes 0x40. The bit 0x01 passes through.
    const Case cases[] = {{0x21, 0, 0x21}, {0x41, 1, 0x41}, {0x61, 0, 0x21}, {0x00, 1, 0x40}};
    for (const Case& c : cases) {
        HyphenFormatPanel panel;
        panel.SetPostAtr(c.in);
        panel.ToDisp();
        panel.ToData();
        EXPECT_EQ(panel.GetPostAtr(), c.out) << int(c.in);
    }
    StringFormatPanel string;
    string.SetAttribute(0x8123);
    // The trailing blanks are dropped on the way back, while the attribute must return bit for
    // bit.
    string.SetString("ZZZ9  ");
    string.ToDisp();
    string.ToData();
    EXPECT_EQ(string.GetAttribute(), 0x8123);
    EXPECT_EQ(string.GetString(), CString("ZZZ9"));
}

}  // namespace

namespace {

TEST(NumericPanel, OptionsFollowTheFormatsAttribute) {
    struct Case {
        WORD a;
        bool signDisp, signChar, color, currency, sepChar, sepRepeat;
    };
    // The offers are independent of each other: 0xF040 has both colour and currency, 0xE000
    // currency alone. Of these attributes only 0x0001 offers the repetition, and it offers the
    // separator character too.
    const Case cases[] = {
        {0x4000, false, false, false, false, false, false}, {0x5040, false, false, true, false, false, false},
        {0x5020, true, false, true, false, false, false},   {0x5200, true, true, true, false, false, false},
        {0x5008, false, false, true, false, false, false},  {0xF040, false, false, true, true, false, false},
        {0xE000, false, false, false, true, false, false},  {0x8400, false, false, false, false, true, false},
        {0x0001, false, false, false, false, true, true},   {0x8004, false, false, false, false, true, false},
        {0x0002, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.a);
        EXPECT_EQ(NumericFormatPanel::OffersSignDisplay(c.a), c.signDisp);
        EXPECT_EQ(NumericFormatPanel::OffersSignChar(c.a), c.signChar);
        EXPECT_EQ(NumericFormatPanel::OffersColor(c.a), c.color);
        EXPECT_EQ(NumericFormatPanel::OffersCurrency(c.a), c.currency);
        EXPECT_EQ(NumericFormatPanel::OffersSepChar(c.a), c.sepChar);
        EXPECT_EQ(NumericFormatPanel::OffersSepRepeat(c.a), c.sepRepeat);
    }
    NumericFormatPanel panel;
    for (int mode : {1, 3})
        for (BYTE under0 : {BYTE(0), BYTE(2)}) {
            panel.m_editMode = mode;
            panel.m_under0 = under0;
            // True for just one of the four pairs, mode 1 with 2. The byte is cast because it
            // would otherwise be printed as a character.
            EXPECT_EQ(panel.OffersDotSup(), mode != 3 && under0 != 0) << mode << "/" << int(under0);
        }
}

class NumericPanelOnScreen : public Panels {
protected:
    NumericFormatPanel& Make(int numClass, WORD edatr, BYTE extsepa = 0, BYTE edchar = 0) {
        m_panel.m_edatr = edatr;
        m_panel.m_extsepa = extsepa;
        m_panel.m_edchar = edchar;
        m_panel.ShowClass(numClass);
        // An ASSERT cannot be used here, because it returns without a value and this function has
        // to return the panel.
        EXPECT_TRUE(m_panel.CtlCreate(CRect(0, 0, 400, 220), &m_host, nullptr));
        m_panel.CtlUpdateData(FALSE);
        return m_panel;
    }
    // Selects a row as a user would: the selection alone tells the panel nothing, so the list's
    // notification is sent after it.
    void Pick(int row) {
        CWnd* list = m_panel.GetDlgItem(IDC_NUM_LIST);
        plat::FromHandleAs<CListBox>(list->m_hWnd)->SetCurSel(row);
        m_panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NUM_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list->m_hWnd));
    }
    int Row() const { return DlgCtl<CListBox>(&m_panel, IDC_NUM_LIST)->GetCurSel(); }
    void TearDown() override {
        // The panel is a child of the host and has to go before it; a test that never created it
        // has no handle.
        if (m_panel.m_hWnd) m_panel.DestroyWindow();
        Panels::TearDown();
    }
    NumericFormatPanel m_panel;
};

TEST_F(NumericPanelOnScreen, AnAttributeTheListsDoNotHoldShowsThePlainNumber) {
    Make(2, 0x7777);
    // Class 2 was asked for, but the unknown attribute moves the panel to class 1, row 9.
    EXPECT_EQ(m_panel.GetClass(), 1);
    EXPECT_EQ(Row(), 9);
    EXPECT_EQ(m_panel.SelectedAttribute(), 0x0000);
}

TEST_F(NumericPanelOnScreen, EachFormatKeepsItsCharactersWhileTheUserMovesBetweenThem) {
    Make(3, 0x0001, 0x01, '-');  // digit groups, sub-code 1, separator "-"
    EXPECT_EQ(Row(), 2);
    CString text;
    m_panel.GetDlgItemText(IDC_NUM_SEPCHAR, text);
    EXPECT_EQ(text, CString("-"));
    Pick(0);  // a time: no repetition, the separator is its own
    m_panel.SetDlgItemText(IDC_NUM_SEPCHAR, ":");
    Pick(2);
    m_panel.GetDlgItemText(IDC_NUM_SEPCHAR, text);
    // The character typed while row 0 was selected is still in the field after the return to row
    // 2, and it is stored in place of "-".
    EXPECT_EQ(text, CString(":"));
    ASSERT_EQ(m_panel.CtlUpdateData(TRUE), 1);
    EXPECT_EQ(m_panel.m_edatr, 0x0001);
    EXPECT_EQ(m_panel.m_edchar, ':');
    // Only the low three bits are compared, as they hold the sub-code.
    EXPECT_EQ(m_panel.m_extsepa & 0x07, 0x01);
}

TEST_F(NumericPanelOnScreen, SeparatorAndCurrencyCharactersAreChecked) {
    struct Case {
        int numClass, row;
        int field;
        const char* text;
        UINT message;  // 0 accepted
    };
    // Letters, digits and a single-byte katakana are refused as a separator, while an empty field
    // is accepted. A currency must not be empty, which has its own message 2609; a letter, a digit
    // or a quotation mark gives 2608.
    const Case cases[] = {
        {3, 2, IDC_NUM_SEPCHAR, "A", 2607},   {3, 2, IDC_NUM_SEPCHAR, "5", 2607},
        {3, 2, IDC_NUM_SEPCHAR, "\xB1", 2607}, {3, 2, IDC_NUM_SEPCHAR, "'", 0},
        {3, 2, IDC_NUM_SEPCHAR, "", 0},        {2, 0, IDC_NUM_CURRENCY, "", 2609},
        {2, 0, IDC_NUM_CURRENCY, "$", 0},      {2, 0, IDC_NUM_CURRENCY, "C", 2608},
        {2, 0, IDC_NUM_CURRENCY, "7", 2608},   {2, 0, IDC_NUM_CURRENCY, "\"", 2608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numClass << "/" << c.row << " '" << c.text << "'");
        seam::Clear();
        NumericFormatPanel panel;
        // The page hands in a stored format of the class first.
        panel.m_edatr = c.numClass == 3 ? 0x0001 : 0xE000;
        panel.m_extsepa = c.numClass == 3 ? 0x01 : 0x00;
        panel.ShowClass(c.numClass);
        ASSERT_TRUE(panel.CtlCreate(CRect(0, 0, 400, 220), &m_host, nullptr));
        panel.CtlUpdateData(FALSE);
        CWnd* list = panel.GetDlgItem(IDC_NUM_LIST);
        plat::FromHandleAs<CListBox>(list->m_hWnd)->SetCurSel(c.row);
        panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NUM_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list->m_hWnd));
        panel.SetDlgItemText(c.field, c.text);
        CString typed;
        panel.GetDlgItemText(c.field, typed);
        // Makes sure the field took the text unchanged, so that a refusal comes from the check and
        // not from the field.
        EXPECT_EQ(typed, CString(c.text));
        EXPECT_EQ(panel.SelectedAttribute(), c.numClass == 3 ? 0x0001 : 0xE000);
        // 1 means the data were taken over, 0 that a character was refused.
        EXPECT_EQ(panel.CtlUpdateData(TRUE), c.message ? 0 : 1);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        if (c.message) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].number, c.message);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        // Each case builds its own panel on the same host, so the window is closed before the
        // object goes out of scope.
        panel.DestroyWindow();
    }
}

}  // namespace
