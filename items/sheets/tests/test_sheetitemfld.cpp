// The item property sheet's title and pages by mode and kind, and the
// choice dialog of its reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmnmessage.h"
#include "itemfixture.h"
#include "itempage.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "reset.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Checks what the item sheet builds from its property data, then the choice made in the reset
// dialog, then a small helper that shifts a point. The sheet tests need no open window:
// SetPropertyData alone fixes the caption and the pages, which are compared as class names in tab
// order. The reset tests do open their dialog and answer it through a script. Expected captions
// are loaded from the string resources by number, so the tables hold no wording.
std::string Text(UINT id) { return MyLoadString(id); }

// The page classes of a sheet in tab order.
std::vector<std::string> PageClasses(const CSheetItemFld& sheet) {
    std::vector<std::string> names;
    // GetRuntimeClass is virtual, so this gives the name of the page's own class although the
    // sheet hands out base pointers.
    for (int i = 0; i < sheet.GetPageCount(); ++i) names.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return names;
}

// The pages a row asks for, as far as their classes are built.
std::vector<std::string> Built(const std::vector<std::string>& wanted) {
    std::vector<std::string> names;
    // FromName gives null for a class that is not registered in the program. Such a name is left
    // out of the expectation and the order of the others is kept.
    for (const std::string& name : wanted)
        if (CRuntimeClass::FromName(name.c_str())) names.push_back(name);
    return names;
}

class SheetItemFld : public ItemPageTest {};

TEST_F(SheetItemFld, TitleAndPagesFollowModeKindAndTextBox) {
    struct Case {
        int mode, kind, textBox;
        std::string title;
        std::vector<std::string> pages;
    };
    // Goes before the title of kinds 1, 3, 4 and 5 when the text box flag is set. Kind 2 ignores
    // the flag and keeps its title and pages.
    const std::string box = Text(381);
    const std::vector<std::string> init = {"CPageInitName", "CPageInitLtr",  "CPageItemFont", "CPageFormat",
                                           "CPageBcKind",   "CPageBcFimKind", "CPageArrange", "CPageInitRbtnCBx"};
    // In mode 1 a text box swaps the format and arrangement pages for CPageRectAtr, as the two
    // rows of kind 1 show. Rows with an empty title and no pages are not failures: SetPropertyData
    // must answer 1 for them as well.
    const Case cases[] = {
        {1, 1, 0, Text(337), {"CPageAnkAtr", "CPageItemFont", "CPageFormat", "CPageArrange", "CPageRec"}},
        {1, 1, 1, box + Text(337), {"CPageAnkAtr", "CPageRectAtr", "CPageItemFont", "CPageRec"}},
        {1, 2, 0, Text(335), {"CPageNumAtr", "CPageItemFont", "CPageFormat", "CPageArrange", "CPageRec"}},
        {1, 2, 1, Text(335), {"CPageNumAtr", "CPageItemFont", "CPageFormat", "CPageArrange", "CPageRec"}},
        {1, 3, 0, Text(340), {"CPageJpnAtr", "CPageItemFont", "CPageArrange", "CPageRec"}},
        {1, 3, 1, box + Text(340), {"CPageJpnAtr", "CPageRectAtr", "CPageItemFont", "CPageRec"}},
        {1, 4, 0, Text(341), {"CPageMixAtr", "CPageItemFont", "CPageFormat", "CPageArrange", "CPageRec"}},
        {1, 4, 1, box + Text(341), {"CPageMixAtr", "CPageRectAtr", "CPageItemFont", "CPageRec"}},
        {1, 5, 0, Text(336), {"CPageLtrAtr", "CPageItemFont", "CPageArrange", "CPageRec"}},
        {1, 5, 1, box + Text(336), {"CPageLtrAtr", "CPageRectAtr", "CPageItemFont", "CPageRec"}},
        {1, 6, 0, Text(339), {"CPageDateAtr", "CPageItemFont", "CPageArrange"}},
        {1, 7, 0, Text(342), {"CPageTimeAtr", "CPageItemFont", "CPageArrange"}},
        {1, 8, 0, Text(338), {"CPageMdAtr", "CPageRec"}},
        {1, 9, 0, Text(343), {"CPageBcAtr", "CPageBcKind", "CPageRec"}},
        {1, 10, 0, Text(362), {"CPageAnkAtr", "CPageRec"}},
        {1, 11, 0, Text(359), {"CPageFilAtr", "CPageFilRec"}},
        {1, 12, 0, Text(357), {"CPagePost"}},
        {1, 13, 0, Text(357), {"CPageId"}},
        {1, 14, 0, Text(357), {"CPageId"}},
        {1, 17, 0, Text(402), {"CPageBcAtr", "CPageBcKind"}},
        {1, 21, 0, Text(673), {"CPageRadioAtr", "CPageItemFont", "CPageRadio", "CPageRec"}},
        {1, 22, 0, Text(674), {"CPageCheckBoxAtr", "CPageItemFont", "CPageCheckBox", "CPageRec"}},
        {1, 15, 0, "", {}},
        {1, 18, 0, "", {}},
        {1, 25, 0, "", {}},
        {1, 0, 0, "", {}},
        {2, 1, 0, Text(354), {"CPageItemFont"}},
        {3, 0, 0, Text(365), init},
        {4, 1, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " kind " << c.kind << " text box " << c.textBox);
        CPropertyData data;
        data.SetMode(c.mode);
        data.SetKind(c.kind);
        data.SetTextBox(c.textBox);
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        EXPECT_EQ(std::string(sheet.m_strCaption), c.title);
        EXPECT_EQ(PageClasses(sheet), Built(c.pages));
        // This flag hides the Apply button, and it must be set even on a sheet without pages.
        EXPECT_TRUE(sheet.m_psh.dwFlags & PSH_NOAPPLYNOW);
    }
}

TEST_F(SheetItemFld, ResetChoiceFollowsTheSheetAndItsPageCount) {
    struct Case {
        int pages;
        int pick;    // radio to press, 0 none
        int answer;  // IDOK or IDCANCEL
        int result, selectPage;
        bool enabled;
    };
    // GetSelectPage gives 1 only when the open tab was picked and OK pressed. Cancel after the
    // same pick gives 0, so the pick is dropped. With a single page there is nothing to choose:
    // both radios are disabled and the answer stays 0.
    const Case cases[] = {
        {1, 0, IDOK, IDOK, 0, false},
        {3, IDC_RESET_OPENTAB, IDOK, IDOK, 1, true},
        {3, IDC_RESET_ALLTABS, IDOK, IDOK, 0, true},
        {3, IDC_RESET_OPENTAB, IDCANCEL, IDCANCEL, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, pick " << c.pick << " answer " << c.answer);
        std::string caption, prompt;
        bool enabled = false;
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) {
            // The caption belongs to the window object, which is reached through the derived type.
            // A cast to a reference throws if the dialog is of another type, so no null test is
            // needed.
            auto& dialog = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
            CString text;
            dialog.Object()->GetWindowText(text);
            caption = text;
            prompt = d.GetText(IDC_RESET_SHEETNAME);
            enabled = d.IsEnabled(IDC_RESET_ALLTABS) && d.IsEnabled(IDC_RESET_OPENTAB);
            EXPECT_EQ(d.GetCheck(IDC_RESET_ALLTABS), BST_CHECKED);
            // Clearing comes before setting, so that the row which picks the all-tabs radio itself
            // ends with it checked again.
            if (c.pick) d.SetCheck(IDC_RESET_ALLTABS, BST_UNCHECKED), d.SetCheck(c.pick, BST_CHECKED);
            d.PressButton(c.answer);
        });
        CReset reset;
        reset.SetPageCnt(c.pages);
        reset.SetSheetName("Sheet");
        EXPECT_EQ(reset.DoModal(), c.result);
        EXPECT_EQ(reset.GetSelectPage(), c.selectPage);
        EXPECT_EQ(enabled, c.enabled);
        // rfind with position 0 can match only at the start, so this asks whether the caption
        // begins with the sheet name. The size check after it asks for more text behind those five
        // letters.
        EXPECT_EQ(caption.rfind("Sheet", 0), 0u) << caption;
        EXPECT_GT(caption.size(), 5u);
        EXPECT_EQ(prompt.rfind("Sheet", 0), 0u) << prompt;
        EXPECT_GT(prompt.size(), 5u);
    }
}

TEST(BaseBottomOffset, MovesOnlyForFlagOneAndDirectionsOneAndTwo) {
    struct Case {
        BYTE flag, direction;
        int y;
    };
    // With flag 1, direction 1 moves y up by the offset, 1000 - 120 = 880, and direction 2 moves
    // it down, 1000 + 120 = 1120. Other flags and directions leave the point alone, and x stays 50
    // throughout.
    const Case cases[] = {{1, 1, 880}, {1, 2, 1120}, {1, 0, 1000}, {1, 3, 1000}, {0, 2, 1000}, {2, 1, 1000}};
    for (const Case& c : cases) {
        CPoint point(50, 1000);
        BaseBottomOffset(c.flag, c.direction, point, 120);
        EXPECT_EQ(point, CPoint(50, c.y)) << int(c.flag) << "/" << int(c.direction);
    }
}

}  // namespace
