// The Japanese and mixed item pages: the length counts bytes, a Japanese
// length must be even, and a mixed item's limit follows the text box and the
// two added bytes, each with its own message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pageankatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

namespace seam = plat::msgseam;

// Runs the property sheet once for each row of a table of item kind, text box flag, added-byte
// flag and typed length. A row builds fresh property data, gives it to the sheet and registers a
// script that types the length and presses OK. The ended state, the recorded messages and the
// length left in the data then tell a refusal from an acceptance.
TEST(PageTextAtr, LengthsInBytesAreRefusedWithTheKindsOwnMessage) {
    struct Case {
        int kind, textBox, addByte;
        const char* length;
        UINT message;  // 0 accepted
    };
    // For kind 3 the range is checked before evenness: "1" is odd but gets 2751, while "3" is in
    // range and gets 2752. For kind 4 the added bytes raise the limit by two, from 2997 to 2999,
    // and with a text box from 9999 to 10001.
    const Case cases[] = {
        {3, 0, 0, "1", 2751},     {3, 0, 0, "3", 2752},     {3, 0, 0, "4", 0},        {3, 0, 0, "998", 0},
        {3, 0, 0, "1000", 2751},  {3, 1, 0, "5", 2752},     {4, 0, 0, "2997", 0},     {4, 0, 0, "2998", 2834},
        {4, 1, 0, "9999", 0},     {4, 1, 0, "0", 2835},     {4, 0, 1, "2999", 0},     {4, 0, 1, "3000", 2771},
        {4, 1, 1, "10001", 0},    {4, 1, 1, "10002", 2771},
    };
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " box " << c.textBox << " added " << c.addByte
                                        << " length " << c.length);
        seam::Clear();
        // A script holds references to its row's locals, so the previous one is dropped before
        // this row opens a dialog.
        seam::ClearDialogScripts();
        CStringList names;
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetKind(c.kind);
        data.SetTextBox(c.textBox);
        data.SetAddByte(c.addByte);
        data.SetUnit(1);
        data.SetNameList(&names);
        data.SetItemName("TEXT1");
        CSize frame(720, 240);
        data.CItemBase::SetItmFrame(frame);
        data.SetEditRect(CRect(0, 0, 14400, 14400));
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        bool ended = false;
        seam::SetDialogScript(c.kind == 3 ? IDD_PAGE_JPNATR : IDD_PAGE_MIXATR, [&](seam::ModalDialog& d) {
            d.SetText(IDC_ATR_LENGTH, c.length);
            // Leaving the page runs its checks.
            d.PressButton(IDOK);
            ended = d.IsEnded();
            // A refused length keeps the dialog open, so the script has to cancel it to end the
            // sheet.
            if (!ended) d.PressButton(IDCANCEL);
        });
        sheet.DoModal();
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        if (c.message) {
            EXPECT_FALSE(ended);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].number, c.message);
        } else {
            EXPECT_TRUE(ended);
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(shown.empty()) << shown.front().number;
            EXPECT_EQ(data.GetLength(), std::stoi(c.length));
        }
    }
}

}  // namespace
