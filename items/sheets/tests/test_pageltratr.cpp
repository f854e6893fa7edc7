// The fixed literal item page: the text is refused when empty or, on one
// line, when it holds a line break; a text box keeps its lines with one line
// feed each, and the item's length is the text's byte count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pageltratr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

namespace seam = plat::msgseam;

// Runs a table of typed texts through the page, a fresh property set and sheet for each. A script
// stands in for the user while DoModal runs: it reads the box, types, presses OK and notes whether
// the sheet closed. The captured values are checked after DoModal has returned. A message of 0 in
// the table marks a text that must be accepted and stored.
TEST(PageLtrAtr, TheTextDecidesWhatIsStoredOrRefused) {
    const std::string kanji = plat::sjis::FromUtf8Lossy("日付");
    struct Case {
        int textBox;
        std::string typed;  // null: left as shown
        UINT message;
        // Lengths count Shift-JIS bytes: "NO " is 3 and the two kanji take 2 each, so 7, with the
        // trailing blanks dropped.
        std::string stored;
        short length;
    };
    const Case cases[] = {
        {0, "   ", 2701, "", 0},
        {0, "", 2701, "", 0},
        {0, "AB\r\nCD", 2707, "", 0},
        {1, "AB\r\nCD", 0, "AB\nCD", 5},
        {0, "NO " + kanji + "  ", 0, "NO " + kanji, 7},
        {1, "\x01", 0, "OLD\nTEXT", 8},  // left as shown
    };
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.textBox << " '" << plat::sjis::ToUtf8Lossy(c.typed) << "'");
        seam::Clear();
        seam::ClearDialogScripts();
        CStringList names;
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetKind(5);
        data.SetTextBox(c.textBox);
        data.SetUnit(1);
        // The set receives a pointer to the list, so the list is declared first and outlives it.
        data.SetNameList(&names);
        data.SetItemName("LTR1");
        data.SetLtrdata("OLD\nTEXT");
        data.SetLength(8);
        CSize frame(2880, 720);
        data.CItemBase::SetItmFrame(frame);
        data.SetEditRect(CRect(0, 0, 14400, 14400));
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        bool ended = false;
        std::string shownText;
        seam::SetDialogScript(IDD_PAGE_LTRATR, [&](seam::ModalDialog& d) {
            shownText = d.GetText(IDC_LTR_TEXT);
            // The text \x01 is a marker, never typed: that case presses OK on the untouched box.
            if (c.typed != "\x01") d.SetText(IDC_LTR_TEXT, c.typed);
            d.PressButton(IDOK);
            // Read before Cancel, which ends the dialog too and would hide a refusal.
            ended = d.IsEnded();
            if (!ended) d.PressButton(IDCANCEL);
        });
        sheet.DoModal();
        // The stored single line feed is shown as CR LF.
        EXPECT_EQ(shownText, "OLD\r\nTEXT");
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        if (c.message) {
            EXPECT_FALSE(ended);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].number, c.message);
        } else {
            EXPECT_TRUE(ended);
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(std::string(data.GetLtrdata()), c.stored);
            EXPECT_EQ(data.GetLength(), c.length);
        }
    }
}

}  // namespace
