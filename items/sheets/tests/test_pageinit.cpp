// The pages of initial values in the sheet of mode 3: the automatic name
// prefixes (checked by family, not by place), the first literal text with
// the date and time formats, the radio button and check box values, and the
// reset from the store through the choice dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnname.h"
#include "formatpanels.h"
#include "itemfixture.h"
#include "pageinit.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "propertydata.h"
#include "registrydata.h"
#include "reset.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Drives the sheet of initial values through scripted dialogs and checks what ends up in m_data. A
// test fills or adjusts m_data, then Run opens the sheet on it and hands control to a lambda that
// acts as the user: it types, shows other pages, presses a button and copies out what it sees.
// Once Run has returned, the test compares those copies, the recorded messages and the getters of
// m_data. The message record outlives a single run, so loops that count messages clear it at the
// start of a pass.
class PageInit : public ItemPageTest {
protected:
    void SetUp() override {
        ItemPageTest::SetUp();
        Fill(m_data, "P");
        m_data.SetMode(PROPMODE_INIT);
        m_data.SetUnit(1);
    }

    // Initial values every page accepts as they are.
    static void Fill(CPropertyData& data, const char* prefix) {
        // Each name gets the same prefix, so a test can tell a prefix it typed from one left alone
        // by comparing with "P" or "S".
        for (int i = 0; i < CPropertyData::NAME_COUNT; ++i)
            data.SetDefaultName(static_cast<CPropertyData::DefaultName>(i), prefix);
        data.SetLtrdata("LITERAL");
        data.SetDatedata("YYYY/MM/DD");
        data.SetTimedata("HH:MM");
        data.SetRSelectInfo("1");
        data.SetCSelectInfo("1");
    }
    // Runs the sheet from its first page, the names page.
    int Run(const std::function<void(seam::ModalDialog&)>& user, CObject* store = nullptr) {
        CSheetItemFld sheet("", nullptr, 0);
        // The sheet edits m_data itself, so results are read from m_data after the sheet is gone.
        // With no store given, the reset button works from m_store.
        EXPECT_EQ(sheet.SetPropertyData(&m_data, store ? store : &m_store), 1);
        // The script is registered under the template of the first page, because that page names
        // the sheet's dialog. It must be in place before DoModal, which runs it.
        seam::SetDialogScript(IDD_PAGE_INITNAME, user);
        return static_cast<int>(sheet.DoModal());
    }

    // Shared by all the runs of one test: a value accepted in one pass of a loop is still there in
    // the next unless the test sets it back.
    CPropertyData m_data;
    CRegistryData m_store;
};

TEST_F(PageInit, PrefixesAreCheckedByFamilyAndTheFirstRefusalWins) {
    struct Case {
        std::vector<std::pair<int, const char*>> typed;
        UINT message;
        int focus;
    };
    // One byte more than the 28 that the next test reads as the field's limit. An edit limit holds
    // back typing and pasting but not text set by program, so this row still reaches the length
    // check at OK. The string must outlive the table, which keeps only its c_str pointer.
    const std::string long29(29, 'A');
    // The last three rows each hold two bad fields, and the expected message and focus belong to
    // the one checked first. An empty group name together with an empty check box prefix, for
    // instance, is reported for the check box.
    const Case cases[] = {
        {{{IDC_INIT_STATIC, ""}}, CMN_MSG_PREFIX_EMPTY, IDC_INIT_STATIC},
        {{{IDC_INIT_TIME, "T[1"}}, CMN_MSG_PREFIX_CHAR, IDC_INIT_TIME},
        {{{IDC_INIT_CHECK, long29.c_str()}}, CMN_MSG_PREFIX_LONG, IDC_INIT_CHECK},
        {{{IDC_INIT_SGP, ""}}, CMN_MSG_GROUPNAME_EMPTY, IDC_INIT_SGP},
        // The text prefix comes before the alphanumeric one on the page but
        // after it in the check.
        {{{IDC_INIT_MIX, ""}, {IDC_INIT_ANK, "A;"}}, CMN_MSG_PREFIX_CHAR, IDC_INIT_ANK},
        {{{IDC_INIT_RADIO, ""}, {IDC_INIT_BAR, "B="}}, CMN_MSG_PREFIX_CHAR, IDC_INIT_BAR},
        {{{IDC_INIT_SGP, ""}, {IDC_INIT_CHECK, ""}}, CMN_MSG_PREFIX_EMPTY, IDC_INIT_CHECK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "focus " << c.focus);
        seam::Clear();
        // Starts as true so that a script that was not run fails the check below instead of
        // passing it.
        bool ended = true;
        int focus = 0;
        // A refused OK leaves the sheet open, and the script then returns without closing it.
        // DoModal reports such a run as IDCANCEL.
        EXPECT_EQ(Run([&](seam::ModalDialog& d) {
                      for (const auto& [id, text] : c.typed) d.SetText(id, text);
                      d.PressButton(IDOK);
                      ended = d.IsEnded();
                      // The focus has to be read inside the script, while the sheet's windows
                      // still exist.
                      focus = FocusId();
                  }),
                  IDCANCEL);
        EXPECT_FALSE(ended);
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, c.message);
        EXPECT_EQ(focus, c.focus);
        // Covers the row that typed "A;" into this very field: a refused OK must not store it.
        EXPECT_EQ(std::string(m_data.GetNameAnk()), "P");
    }
}

TEST_F(PageInit, PrefixesAreLimitedAndStoredAsTyped) {
    std::vector<int> limits;
    ASSERT_EQ(Run([&](seam::ModalDialog& d) {
                  CPropertyPage* page = SheetOf(d).GetSlotPage(CSheetItemFld::SLOT_INITNAME);
                  // Two ordinary prefixes and the group name stand for the two limits, 28 and 6.
                  // The message goes to the page window, since that is the parent of the fields.
                  for (int id : {IDC_INIT_STATIC, IDC_INIT_JAP, IDC_INIT_SGP})
                      limits.push_back(static_cast<int>(page->SendDlgItemMessage(id, EM_GETLIMITTEXT)));
                  d.SetText(IDC_INIT_STATIC, "LIT");
                  d.SetText(IDC_INIT_OCRB, "OCR");
                  d.SetText(IDC_INIT_SGP, "SP");
                  d.SetText(IDC_INIT_CHECK, "CHK");
                  d.PressButton(IDOK);
              }),
              IDOK);
    EXPECT_EQ(limits, (std::vector<int>{28, 28, 6}));
    EXPECT_EQ(std::string(m_data.GetNameStatic()), "LIT");
    EXPECT_EQ(std::string(m_data.GetNameOcrb()), "OCR");
    EXPECT_EQ(std::string(m_data.GetNameSgp()), "SP");
    EXPECT_EQ(std::string(m_data.GetNameCheck()), "CHK");
    // This field was not typed into, so OK must hand back the prefix it was opened with.
    EXPECT_EQ(std::string(m_data.GetNameNum()), "P");
}

// The limits count Shift-JIS bytes: a paste keeps the whole characters that
// fit and never cuts one in two.
TEST_F(PageInit, PrefixLimitsCountBytesAndKeepWholeCharacters) {
    // One character of two bytes in Shift-JIS, which is what makes byte counts and character
    // counts differ.
    const std::string kanji = plat::sjis::FromUtf8Lossy("名");
    struct Case {
        int field;
        std::string pasted, kept;
    };
    // With 6 bytes allowed, "A" and three kanji need 7, so the last kanji goes and 5 bytes stay.
    // Three kanji fill the 6 exactly and the "B" is dropped. With 28 allowed, 27 letters leave one
    // byte, too few for a kanji, so the field stops at 27.
    const Case cases[] = {
        {IDC_INIT_SGP, "A" + kanji + kanji + kanji, "A" + kanji + kanji},
        {IDC_INIT_SGP, kanji + kanji + kanji + "B", kanji + kanji + kanji},
        {IDC_INIT_STATIC, std::string(27, 'L') + kanji, std::string(27, 'L')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::string shown;
        Run([&](seam::ModalDialog& d) {
            CPropertyPage* page = SheetOf(d).GetSlotPage(CSheetItemFld::SLOT_INITNAME);
            // Emptied first, so that the prefix from Fill does not use up part of the limit.
            d.SetText(c.field, "");
            // Inserts at the selection as a paste does, and so meets the limit that SetText passes
            // by.
            page->SendDlgItemMessage(c.field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.pasted.c_str()));
            shown = d.GetText(c.field);
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(shown, c.kept);
    }
}

TEST_F(PageInit, TheLiteralKeepsItsLinesAndIsRefusedBlank) {
    struct Case {
        const char* typed;  // nullptr: left as shown
        UINT message;
        const char* stored;
    };
    // The data separates lines with a bare line feed and the edit field with CR LF, so a text has
    // to be converted on the way in and back on the way out. Blanks alone count as no text, and a
    // refusal leaves the stored lines as they were.
    const Case cases[] = {
        {nullptr, 0, "ONE\nTWO"},
        {"A\r\nB\r\nC", 0, "A\nB\nC"},
        {"   ", 2701, "ONE\nTWO"},
        {"", 2701, "ONE\nTWO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(as shown)");
        seam::Clear();
        // Set again for each row, because the row with "A\nB\nC" is accepted and overwrites the
        // text.
        m_data.SetLtrdata("ONE\nTWO");
        std::string shown;
        int focus = 0;
        bool ended = false;
        Run([&](seam::ModalDialog& d) {
            // A failed ASSERT inside the lambda leaves the lambda alone, not the test. The flags
            // below then keep their starting values and the checks after Run still take place.
            ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_INITLTR));
            shown = d.GetText(IDC_INITLTR_TEXT);
            if (c.typed) d.SetText(IDC_INITLTR_TEXT, c.typed);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            focus = FocusId();
        });
        EXPECT_EQ(shown, "ONE\r\nTWO");
        EXPECT_EQ(ended, c.message == 0);
        EXPECT_EQ(std::string(m_data.GetLtrdata()), c.stored);
        if (c.message) {
            ASSERT_EQ(seam::Recorded().size(), 1u);
            EXPECT_EQ(seam::Recorded()[0].number, c.message);
            EXPECT_EQ(focus, IDC_INITLTR_TEXT);
        }
    }
}

TEST_F(PageInit, DateAndTimeFormatsGoThroughTheirPanels) {
    // Set beforehand to show that storing a new date format does not clear this attribute bit.
    m_data.SetDateatr(DATEATR_ZEROSUP);
    ASSERT_EQ(Run([&](seam::ModalDialog& d) {
                  ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_INITLTR));
                  // The cast to a reference throws if the slot holds another kind of page, so page
                  // is valid from here on.
                  auto& page = dynamic_cast<CPageInitLtr&>(*SheetOf(d).GetSlotPage(CSheetItemFld::SLOT_INITLTR));
                  ASSERT_NE(page.GetDatePanel(), nullptr);
                  ASSERT_NE(page.GetTimePanel(), nullptr);
                  EXPECT_EQ(page.GetDatePanel()->SendDlgItemMessage(IDC_PANEL_STRING, EM_GETLIMITTEXT), 128);
                  // Both panels use the same control id for their text, so each text must be set
                  // through its own panel window and not through the dialog.
                  page.GetDatePanel()->SetDlgItemText(IDC_PANEL_STRING, "YY.MM.DD");
                  page.GetTimePanel()->SetDlgItemText(IDC_PANEL_STRING, "HH");
                  d.PressButton(IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::string(m_data.GetDatedata()), "YY.MM.DD");
    EXPECT_EQ(std::string(m_data.GetTimedata()), "HH");
    EXPECT_EQ(m_data.GetDateatr() & DATEATR_ZEROSUP, DATEATR_ZEROSUP);
}

TEST_F(PageInit, RadioAndCheckBoxValuesMustNotBeBlank) {
    struct Case {
        const char* radioInfo;
        const char* checkInfo;
        UINT message;
        int focus;
    };
    // When both values are blank the radio button's field gets the focus. The accepted row must
    // stay last: m_data is not refilled between rows, and the refused rows expect the radio value
    // to be "1" still.
    const Case cases[] = {
        {"", "", 6368, IDC_INITRB_INFO},
        {"  ", "ON", 6368, IDC_INITRB_INFO},
        {"ON", "   ", 6368, IDC_INITCB_INFO},
        {" ON ", " YES", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.radioInfo << "' '" << c.checkInfo << "'");
        seam::Clear();
        int focus = 0;
        bool ended = false;
        Run([&](seam::ModalDialog& d) {
            ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_INITRBCB));
            d.SetText(IDC_INITRB_CAPTION, " Label ");  // a label keeps its leading blanks
            d.SetText(IDC_INITCB_CAPTION, "");
            d.SetText(IDC_INITRB_INFO, c.radioInfo);
            d.SetText(IDC_INITCB_INFO, c.checkInfo);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            focus = FocusId();
        });
        EXPECT_EQ(ended, c.message == 0);
        if (c.message) {
            ASSERT_EQ(seam::Recorded().size(), 1u);
            EXPECT_EQ(seam::Recorded()[0].number, c.message);
            EXPECT_EQ(focus, c.focus);
            // In the third row the radio value "ON" was fine and only the check box was refused.
            // Even so nothing is stored.
            EXPECT_EQ(std::string(m_data.GetRSelectInfo()), "1");
        } else {
            // The label loses its trailing blank only, whereas the two values below lose the
            // blanks on both sides.
            EXPECT_EQ(std::string(m_data.GetRCaption()), " Label");
            EXPECT_EQ(std::string(m_data.GetCCaption()), "");
            EXPECT_EQ(std::string(m_data.GetRSelectInfo()), "ON");
            EXPECT_EQ(std::string(m_data.GetCSelectInfo()), "YES");
        }
    }
}

// The reset puts the store's values on the pages: all tabs refresh the
// edited data and every page shown so far; the open tab alone changes only
// that page and leaves the data as it was. A page never shown resets
// nothing and shows the data when it is opened.
TEST_F(PageInit, ResetShowsTheStoredValuesOnAllTabsOrTheOpenOne) {
    {
        // This object is gone before a sheet opens, so the stored texts can reach the pages only
        // by way of m_store.
        CPropertyData stored;
        Fill(stored, "S");
        stored.SetLtrdata("STORED");
        stored.SetRSelectInfo("SR");
        m_store.CopyPpData(&stored, 0, 1);
    }
    for (int openTab : {0, 1}) {
        SCOPED_TRACE(openTab);
        // The scripts capture locals of the pass by reference, so those of the previous pass must
        // not stay registered.
        seam::ClearDialogScripts();
        // The first pass resets all tabs and thereby changes m_data, so the second needs its own
        // starting values.
        m_data.SetLtrdata("MINE");
        m_data.SetNameNum("P");
        m_data.SetRSelectInfo("1");
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) {
            // The first pass takes the dialog as it opens, which means all tabs. The second
            // switches both buttons by hand, since setting one is not relied on to clear the
            // other.
            if (openTab) d.SetCheck(IDC_RESET_ALLTABS, BST_UNCHECKED), d.SetCheck(IDC_RESET_OPENTAB, BST_CHECKED);
            d.PressButton(IDOK);
        });
        std::string numShown, literalShown, radioShown;
        ASSERT_EQ(Run([&](seam::ModalDialog& d) {
                      // The order sets up three states: the button page has been shown, the names
                      // page is open, and the literal page has not been shown when the reset
                      // comes.
                      ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_INITRBCB));
                      ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_INITNAME));
                      // Differs from both "P" and "S", so the text read after the reset shows
                      // where it came from.
                      d.SetText(IDC_INIT_NUM, "TYPED");
                      d.PressButton(IDC_SHEET_RESET);
                      numShown = d.GetText(IDC_INIT_NUM);
                      ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_INITRBCB));
                      radioShown = d.GetText(IDC_INITRB_INFO);
                      ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_INITLTR));
                      literalShown = d.GetText(IDC_INITLTR_TEXT);
                      d.PressButton(IDCANCEL);
                  }),
                  IDCANCEL);
        EXPECT_EQ(numShown, "S");
        // This page was shown but is not the open one, so it changes with all tabs and keeps "1"
        // otherwise.
        EXPECT_EQ(radioShown, openTab ? "1" : "SR");
        // Opened after the reset, this page shows m_data, which holds the stored text only if all
        // tabs were reset.
        EXPECT_EQ(literalShown, openTab ? "MINE" : "STORED");
        ASSERT_EQ(seam::RecordedDialogs().empty(), false);
    }
}

}  // namespace
