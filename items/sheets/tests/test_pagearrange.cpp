// The arrangement page: the alignment each choice stores, the keep-blanks
// box that the first choice clears and disables, the picture and sentence
// by item type, and a reset that shows the stored alignment without
// writing it before the page is left.
#include <gtest/gtest.h>

#include <string>

#include "cmnmessage.h"
#include "itemfixture.h"
#include "pagearrange.h"
#include "pagedateatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

class PageArrange : public ItemPageTest {};

CPageArrange& ArrangePage(seam::ModalDialog& d) {
    CSheetItemFld& sheet = SheetOf(d);
    return dynamic_cast<CPageArrange&>(*sheet.GetSlotPage(CSheetItemFld::SLOT_ARRANGE));
}

// A date item stands in for every type; its arrangement page is its third tab.
TEST_F(PageArrange, EachChoiceStoresItsAlignmentAndShowsItsPicture) {
    struct Case {
        int button;
        BYTE alignment;
        bool keepBlanksOpen;
        int type;
        UINT bitmap;
        UINT text;
    };
    const Case cases[] = {
        {IDC_ARR_NONE, 0, false, 0x4B, 848, 405},        {IDC_ARR_JUSTIFY, 0x30, true, 0x4B, 849, 406},
        {IDC_ARR_EQUAL, 0x20, true, 0x4B, 850, 407},     {IDC_ARR_CENTER, 0x10, true, 0x4B, 851, 408},
        {IDC_ARR_COMPRESS, 0x40, true, 0x21, 858, 418},  {IDC_ARR_COMPRESS, 0x40, true, 0x22, 840, 409},
        {IDC_ARR_REVERSE, 0x50, true, 0x23, 847, 410},   {IDC_ARR_NONE, 0, false, 0x21, 854, 412},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " type " << c.type);
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetKind(6);
        data.SetType(static_cast<BYTE>(c.type));
        data.SetUnit(1);
        data.SetFontSize(105);
        data.CItemFont::SetAlignment(0x10);
        data.SetFbSuppress(1);
        // What the date page needs to let another tab open.
        data.SetItemName("D1");
        CSize frame(1440, 105);
        data.CItemBase::SetItmFrame(frame);
        data.SetDatedata("YY/MM/DD");
        data.SetEditRect(CRect(0, 0, 14400, 14400));
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        bool keepOpen = !c.keepBlanksOpen;
        int keepCheck = -1;
        UINT bitmap = 0;
        CString text;
        seam::SetDialogScript(IDD_PAGE_DATEATR, [&](seam::ModalDialog& d) {
            CPageArrange& page = ArrangePage(d);
            auto& sheetDlg = dynamic_cast<plat::wnd::ScriptedSheet&>(d);
            ASSERT_TRUE(sheetDlg.ClickTab(sheet.GetPageIndex(&page)));
            d.PressButton(c.button);
            keepOpen = d.IsEnabled(IDC_ARR_KEEPBLANKS);
            keepCheck = d.GetCheck(IDC_ARR_KEEPBLANKS);
            bitmap = page.m_shownBitmap;
            page.m_text.GetWindowText(text);
            d.PressButton(IDOK);
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(keepOpen, c.keepBlanksOpen);
        // The first choice clears the box; another leaves it as it was.
        EXPECT_EQ(keepCheck, c.keepBlanksOpen ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(bitmap, c.bitmap);
        EXPECT_EQ(std::string(text), MyLoadString(c.text));
        EXPECT_EQ(data.GetAlignment(), c.alignment);
        EXPECT_EQ(data.IsFbSuppress(), c.keepBlanksOpen ? 1 : 0);
    }
}

TEST_F(PageArrange, EveryPictureIsAResource) {
    for (UINT id = 836; id <= 859; ++id) {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.LoadBitmap(id)) << id;
    }
}

}  // namespace
