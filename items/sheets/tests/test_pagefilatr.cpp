// The record item page opened by the item's own PropertyDlg: what each
// record form opens, each refusal with its message and focus, the stored
// length and decimals, and the question about an odd Japanese length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemfixture.h"
#include "medrecord.h"
#include "pagefilatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Fixture for record items. Fill sets the form under test and Open runs the sheet with the script
// registered beforehand.
class PageFilAtr : public ItemPageTest {
protected:
    static void Fill(CMedItemRec& item, BYTE form, short length) {
        // The name is valid and the decimals are 0, so the form and the length given by the caller
        // are what differ between the tests at opening.
        item.SetItemName("REC1");
        item.SetRectype(form);
        item.SetLength(length);
        item.SetDecimal(0);
    }
    static int Open(CMedItemRec& item) {
        // The property data lives only for this call, so the tests look at the item afterwards to
        // see what was stored.
        CPropertyData data;
        OneItem(data);
        return item.PropertyDlg(&data);
    }
};

// Checks two things in one run of the page: which fields the form opens, read before anything is
// typed, and what OK makes of one typed value.
TEST_F(PageFilAtr, EachFormOpensItsFieldsAndEachRefusalItsMessage) {
    struct Case {
        BYTE form;
        int field;           // 0: nothing typed
        const char* text;
        UINT message;        // 0: accepted
        bool nameOpen, decimalOpen;
    };
    // The item opens with length 5. A length of 0 and one of 10000 draw the same number, 2835.
    // Decimals have two refusals: 19 on form 1 gives 2708, and 6 on form 0 gives 2702.
    const Case cases[] = {
        {1, IDC_FIL_DECIMAL, "3", 0, true, true},
        {0, IDC_FIL_LENGTH, "0", 2835, true, false},
        {0, IDC_FIL_LENGTH, "10000", 2835, true, false},
        {1, IDC_FIL_DECIMAL, "19", 2708, true, true},
        {0, IDC_FIL_DECIMAL, "6", 2702, true, false},  // checked while closed
        {0x20, IDC_FIL_NAME, "", 0, false, false},     // a filler takes no name
        {0, IDC_FIL_NAME, "", 0, true, false},         // the name rule's own number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << int(c.form) << " " << c.field << " '" << c.text << "'");
        seam::Clear();
        CMedItemRec item;
        Fill(item, c.form, 5);
        bool ended = true, nameOpen = false, decimalOpen = false;
        int focus = 0;
        std::string length;
        seam::SetDialogScript(IDD_PAGE_FILATR, [&](seam::ModalDialog& d) {
            // The state is read first, so it shows what the form alone decides and not an effect
            // of the typing below.
            nameOpen = d.IsEnabled(IDC_FIL_NAME);
            decimalOpen = d.IsEnabled(IDC_FIL_DECIMAL);
            length = d.GetText(IDC_FIL_LENGTH);
            // This also fills a field that is closed to the user, which the row with 6 decimals on
            // form 0 relies on.
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            CWnd* focused = CWnd::GetFocus();
            focus = focused ? focused->GetDlgCtrlID() : 0;
            // Only a refused OK leaves the sheet open, and it must then be cancelled for
            // PropertyDlg to return.
            if (!ended) d.PressButton(IDCANCEL);
        });
        const int result = Open(item);
        EXPECT_EQ(nameOpen, c.nameOpen);
        EXPECT_EQ(decimalOpen, c.decimalOpen);
        EXPECT_EQ(length, "5");
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        // A message of 0 has two meanings in the table. For form 0 with an empty name the field is
        // open, so the row counts as refused. For form 0x20 the name is closed, so the same empty
        // text is accepted and the sheet ends with 1.
        const bool refused = c.message != 0 || (c.field == IDC_FIL_NAME && c.nameOpen);
        EXPECT_EQ(ended, !refused);
        EXPECT_EQ(result, refused ? 0 : 1);
        if (refused) {
            ASSERT_EQ(shown.size(), 1u);
            // The refusal of an empty name is checked by count and focus alone, as the table gives
            // no number for it.
            if (c.message) {
                EXPECT_EQ(shown[0].number, c.message);
            }
            EXPECT_EQ(focus, c.field);
            // A refused sheet, later cancelled, must not have written a typed "0" or "10000" into
            // the item.
            EXPECT_EQ(item.GetLength(), 5);
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

TEST_F(PageFilAtr, StoresLengthAndDecimalsAndShowsAZeroLengthAsOne) {
    CMedItemRec item;
    // The stored length of 0 is given on purpose: the page has to show it as "1", which is read
    // before 12 is typed over it.
    Fill(item, 1, 0);
    std::string shown;
    seam::SetDialogScript(IDD_PAGE_FILATR, [&](seam::ModalDialog& d) {
        shown = d.GetText(IDC_FIL_LENGTH);
        d.SetText(IDC_FIL_LENGTH, "12");
        d.SetText(IDC_FIL_DECIMAL, "2");
        d.PressButton(IDOK);
    });
    // The stored values mean something only if OK was accepted, so the test stops here otherwise.
    ASSERT_EQ(Open(item), 1);
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(item.GetLength(), 12);
    EXPECT_EQ(item.GetDecimal(), 2);
}

// A Japanese form with an odd length asks; No keeps the sheet open.
TEST_F(PageFilAtr, AnOddJapaneseLengthIsAskedAbout) {
    // Both answers run on the same input, so the difference in the outcome comes from the answer
    // alone.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        seam::Clear();
        // The answer is queued before the sheet opens, because the question comes up inside the
        // script's OK press.
        seam::PushAnswer(answer);
        CMedItemRec item;
        // Form 2 opens with an even length of 4. Typing 5 makes it odd, so the question comes from
        // the typed value.
        Fill(item, 2, 4);
        bool ended = false;
        seam::SetDialogScript(IDD_PAGE_FILATR, [&](seam::ModalDialog& d) {
            d.SetText(IDC_FIL_LENGTH, "5");
            d.PressButton(IDOK);
            ended = d.IsEnded();
            if (!ended) d.PressButton(IDCANCEL);
        });
        Open(item);
        // The question is asked once in both runs. Yes lets OK end the sheet, while No returns to
        // it and the script cancels.
        EXPECT_EQ(ended, answer == IDYES);
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, 1965u);
    }
}

}  // namespace
