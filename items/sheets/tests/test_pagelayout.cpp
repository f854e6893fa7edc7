// Every page of the item and overlay sheets as it opens for each kind of
// item or overlay object, laid out by its own code: nothing overlaps or leaves the page, no caption is cut, and
// each label's mnemonic reaches the field it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialoglayout.h"
#include "graphpreview.h"
#include "ovdfixture.h"
#include "pageankatr.h"
#include "pagebarcode.h"
#include "pagebutton.h"
#include "pagedateatr.h"
#include "pagefilatr.h"
#include "pageid.h"
#include "pageltratr.h"
#include "pagemdatr.h"
#include "pagenumatr.h"
#include "pagepost.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/propsheet.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

namespace seam = plat::msgseam;

TEST(PageLayout, OpenedPagesLayOutAndLabelTheirFields) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    struct Case {
        int kind, textBox;
        UINT firstPage;
    };
    // The text kinds in both layouts (a text box shows height and width, any
    // other item its area length in the height's place).
    const Case cases[] = {
        {1, 0, IDD_PAGE_ANKATR},  {1, 1, IDD_PAGE_ANKATR},   {2, 0, IDD_PAGE_NUMATR}, {3, 0, IDD_PAGE_JPNATR},
        {3, 1, IDD_PAGE_JPNATR},  {4, 0, IDD_PAGE_MIXATR},   {4, 1, IDD_PAGE_MIXATR}, {5, 0, IDD_PAGE_LTRATR},
        {5, 1, IDD_PAGE_LTRATR},  {6, 0, IDD_PAGE_DATEATR},  {7, 0, IDD_PAGE_TIMEATR}, {8, 0, IDD_PAGE_MDATR},
        {9, 0, IDD_PAGE_BCATR},   {11, 0, IDD_PAGE_FILATR},  {12, 0, IDD_PAGE_POST},  {13, 0, IDD_PAGE_ID},
        {21, 0, IDD_PAGE_RADIOATR}, {22, 0, IDD_PAGE_CHECKBOXATR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " text box " << c.textBox);
        seam::Clear();
        seam::ClearDialogScripts();
        CStringList names;
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetKind(c.kind);
        data.SetTextBox(c.textBox);
        data.SetUnit(1);
        data.SetNameList(&names);
        data.SetItemName("ITEM1");
        data.SetLength(8);
        data.SetLtrdata("TEXT");
        data.SetFontSize(120);
        data.SetLineHeight(120);
        data.SetDatedata("YY/MM/DD");
        data.SetTimedata("HH:MM");
        data.SetRCaption("Yes");
        data.SetCCaption("Yes");
        data.SetRSelectInfo("1");
        data.SetCSelectInfo("1");
        data.SetNoSelectInfo("0");
        CSize frame(2880, 720);
        data.CItemBase::SetItmFrame(frame);
        data.SetEditRect(CRect(0, 0, 14400, 14400));
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        int pages = 0;
        seam::SetDialogScript(c.firstPage, [&](seam::ModalDialog&) {
            CWnd* frameWnd = CWnd::GetFocus() ? CWnd::GetFocus()->GetTopLevelParent() : nullptr;
            ASSERT_NE(frameWnd, nullptr);
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                SCOPED_TRACE(testing::Message() << "page " << i);
                ASSERT_TRUE(::SendMessage(frameWnd->m_hWnd, PSM_SETCURSEL, i, 0));
                CWnd* page = CWnd::FromHandle(
                    reinterpret_cast<HWND>(::SendMessage(frameWnd->m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0)));
                ASSERT_NE(page, nullptr);
                for (const std::string& fault : qivtest::LayoutFaults(*page)) ADD_FAILURE() << fault;
                for (const std::string& fault : qivtest::MnemonicFaults(*page)) ADD_FAILURE() << fault;
                ++pages;
            }
        });
        sheet.DoModal();
        EXPECT_EQ(pages, sheet.GetPageCount());
    }
}

// Checks every page of a running sheet, showing each in turn.
void CheckPages(CPropertySheet& sheet, int& pages) {
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "page " << i);
        ASSERT_TRUE(sheet.SetActivePage(i));
        CPropertyPage* page = sheet.GetActivePage();
        ASSERT_NE(page, nullptr);
        for (const std::string& fault : qivtest::LayoutFaults(*page)) ADD_FAILURE() << fault;
        for (const std::string& fault : qivtest::MnemonicFaults(*page)) ADD_FAILURE() << fault;
        ++pages;
    }
}

TEST(PageLayout, OpenedOverlayPagesLayOutAndLabelTheirFields) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    struct Case {
        int kind;
        unsigned char graphKind, ovdType;
    };
    // Line, rectangle, ellipse and text of both overlay families.
    const Case cases[] = {{1, GRAPHPRV_LINE, 0},    {2, GRAPHPRV_RECT, 0}, {3, GRAPHPRV_ELLIPSE, 0}, {4, 0, 0},
                          {1, GRAPHPRV_LINE, 2},    {2, GRAPHPRV_RECT, 2}, {4, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " overlay type " << int(c.ovdType));
        seam::Clear();
        seam::ClearDialogScripts();
        CPropertyDataOvd data;
        ovdtest::Figure(data, c.kind, c.graphKind, c.ovdType);
        data.SetString("TEXT");
        data.SetStrScal(100);
        data.SetFontSize(120);
        CSheetOvdFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        int pages = 0;
        // The sheet's dialog is named by its first page, whichever that is.
        for (UINT id : qivtest::DialogTemplates("qivitems"))
            seam::SetDialogScript(id, [&](seam::ModalDialog&) { CheckPages(sheet, pages); });
        sheet.DoModal();
        EXPECT_EQ(pages, sheet.GetPageCount());
    }
}

}  // namespace
