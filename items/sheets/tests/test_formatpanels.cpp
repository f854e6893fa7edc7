// The format panels: sample texts and the matching of a date string, the
// date panel on screen (typing, separator change, the all-zero box of a
// date item) and the hyphen and string panels' bits.
#include <gtest/gtest.h>

#include <string>

#include "formatpanels.h"
#include "reset.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"

namespace {

namespace seam = plat::msgseam;

CString Sj(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }

class Panels : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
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
    const Case cases[] = {
        {"YY.MM.DD", 1, 0, 0},      {"YYYY/MM/DD(SS)", 1, 1, 9}, {"YY年MM月DD日", 1, 3, 0},
        {"MM-DD-YY", 1, 2, 18},     {"YY/MMM", 1, 1, 1},         {"YYMMDD", 0, -1, -1},
        {"YY.QQ", 0, 0, -1},        {"DD.MM.YY", 0, 0, -1},
    };
    for (const Case& c : cases) {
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
    const CString trail("\x8A\x77y");
    EXPECT_EQ(DateFormatPanel::Capitalised(trail), CString("\x8A\x77Y"));
}

TEST_F(Panels, DatePanelFollowsTypingAndTheSeparatorChoice) {
    DateFormatPanel panel;
    panel.SetDateStr("YY.MM.DD");
    panel.SetDateAtr(0x8001);
    ASSERT_TRUE(panel.CtlCreate(CRect(0, 0, 300, 150), &m_host, nullptr));
    panel.CtlUpdateData(FALSE);
    auto* sep = static_cast<CComboBox*>(panel.GetDlgItem(IDC_PANEL_SEPARATOR));
    auto* sample = static_cast<CComboBox*>(panel.GetDlgItem(IDC_PANEL_SAMPLE));
    EXPECT_EQ(sep->GetCurSel(), 0);
    EXPECT_EQ(sample->GetCurSel(), 0);
    EXPECT_EQ(panel.IsDlgButtonChecked(IDC_PANEL_ZEROSUP), 1u);

    // The separator "年月日" turns the sample into its own.
    sep->SetCurSel(3);
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_SEPARATOR, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sep->m_hWnd));
    CString text;
    panel.GetDlgItemText(IDC_PANEL_STRING, text);
    EXPECT_EQ(text, Sj("YY年MM月DD日"));

    // Typed in small letters, then left: capitals, and "/" with row 0 chosen.
    panel.SetDlgItemText(IDC_PANEL_STRING, "yy/mm/dd");
    CWnd* edit = panel.GetDlgItem(IDC_PANEL_STRING);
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
    EXPECT_EQ(sep->GetCurSel(), 1);

    panel.CheckDlgButton(IDC_PANEL_ZEROSUP, 0);
    panel.CheckDlgButton(IDC_PANEL_ALLZERO, 1);
    panel.CtlUpdateData(TRUE);
    EXPECT_EQ(panel.GetDateStr(), CString("YYMMDD"));
    EXPECT_EQ(panel.GetDateAtr(), 0x0101);
    panel.DestroyWindow();
}

TEST_F(Panels, EmptyDateOrStringFormatIsRefused) {
    DateFormatPanel date;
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
    string.SetString("ZZZ9  ");
    string.ToDisp();
    string.ToData();
    EXPECT_EQ(string.GetAttribute(), 0x8123);
    EXPECT_EQ(string.GetString(), CString("ZZZ9"));
}

}  // namespace
