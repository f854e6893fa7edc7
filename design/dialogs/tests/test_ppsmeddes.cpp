// The form-definition sheet: its page sets and titles, the reset button of
// the initial values and what a reset reloads, and the activation hook of
// the class-interface page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmnmessage.h"
#include "initvalue.h"
#include "meddesinfo.h"
#include "plat/dialog.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "ppsmeddes.h"
#include "reset.h"

namespace {

namespace seam = plat::msgseam;

// Names come out in tab order, so comparing the list with an expected one checks the order of the
// pages as well as the set.
std::vector<std::string> PageClasses(const CPpsMedDes& sheet) {
    std::vector<std::string> names;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        names.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return names;
}

// Each test starts in message-recording mode with no dialog scripts left over, and with m_defaults
// filled by m_init to serve as the initial-value store.
class PpsMedDes : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        m_init.SetDefault(&m_defaults);
    }
    // Scripts capture locals of the test body by reference, so none may stay registered once the
    // test has ended.
    void TearDown() override { seam::ClearDialogScripts(); }

    CInitValue m_init;
    CRegistryData m_defaults;
};

TEST_F(PpsMedDes, PageSetsAndTitles) {
    struct Case {
        const char* what;
        // overlay picks SetOvdPages over SetMedPages, store passes m_defaults instead of null, and
        // classIn sets byte 36 to 4 before the pages are made.
        bool overlay, store, classIn;
        std::vector<std::string> pages;
    };
    // The store outranks the class-interface byte: "initial values" sets both, yet expects neither
    // CPpgClassIn nor CPpgDscFont. An overlay with a store gets no pages, but the call must still
    // return TRUE.
    const Case cases[] = {
        {"document",
         false,
         false,
         false,
         {"CPpgMedDes", "CPpgZoom", "CPpgBind", "CPpgDscFont", "CPpgBarcode"}},
        {"class interface",
         false,
         false,
         true,
         {"CPpgMedDes", "CPpgZoom", "CPpgBind", "CPpgDscFont", "CPpgClassIn", "CPpgBarcode"}},
        {"initial values", false, true, true, {"CPpgMedDes", "CPpgZoom", "CPpgBind", "CPpgBarcode"}},
        {"overlay", true, false, false, {"CPpgOvdDes", "CPpgDscFont"}},
        {"overlay with a store", true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMedDesInfo info;
        if (c.classIn) info.GetMedConst()->SetByte(36, 0x04);
        CPpsMedDes sheet("");
        EXPECT_TRUE(sheet.m_psh.dwFlags & PSH_NOAPPLYNOW);
        CRegistryData* store = c.store ? &m_defaults : nullptr;
        EXPECT_TRUE(c.overlay ? sheet.SetOvdPages(&info, store) : sheet.SetMedPages(&info, store));
        EXPECT_EQ(PageClasses(sheet), c.pages);
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            EXPECT_EQ(static_cast<CPpgMedDesBase*>(sheet.GetPage(i))->GetMedDesInfo(), &info);
        // A sheet without pages is not run, as there is no first page whose script could close it.
        if (c.pages.empty()) continue;
        std::string title;
        // The script is registered under the template of the page the sheet opens on, not under an
        // id of the sheet itself.
        const UINT first = c.overlay ? IDD_PPG_OVDDES : IDD_PPG_MEDDES;
        seam::SetDialogScript(first, [&](seam::ModalDialog& d) {
            char text[128] = {};
            ::GetWindowText(sheet.m_hWnd, text, sizeof text);
            title = text;
            EXPECT_EQ(d.HasControl(IDC_MEDDES_RESET), c.store);
            EXPECT_FALSE(d.HasControl(ID_APPLY_NOW));
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(title, MyLoadString(c.store ? 379 : 67));
        // The script refers to this round's sheet and title, so it goes before they leave scope.
        seam::ClearDialogScripts();
    }
}

// The first call makes five pages and the second two; the sheet must end with two, not seven, and
// the zoom page's pointer must be null again.
TEST_F(PpsMedDes, SettingPagesAgainFreesTheFirstSet) {
    CMedDesInfo info;
    CPpsMedDes sheet("");
    sheet.SetMedPages(&info, nullptr);
    sheet.SetOvdPages(&info, nullptr);
    EXPECT_EQ(PageClasses(sheet), (std::vector<std::string>{"CPpgOvdDes", "CPpgDscFont"}));
    EXPECT_EQ(sheet.m_pPpgZoom, nullptr);
    sheet.DeletePages();
    EXPECT_EQ(sheet.GetPageCount(), 0);
    EXPECT_EQ(sheet.m_pMedDesInfo, nullptr);
}

TEST_F(PpsMedDes, TheResetButtonSitsUnderThePageLevelWithOkAndAsWide) {
    CMedDesInfo info;
    CPpsMedDes sheet("");
    sheet.SetMedPages(&info, &m_defaults);
    // The rectangles are taken inside the script, while the windows exist, and compared after the
    // sheet has closed. GetWindowRect gives screen coordinates, so page and buttons can be
    // compared directly.
    CRect reset, ok, page;
    std::string caption;
    seam::SetDialogScript(IDD_PPG_MEDDES, [&](seam::ModalDialog& d) {
        sheet.GetDlgItem(IDC_MEDDES_RESET)->GetWindowRect(&reset);
        sheet.GetDlgItem(IDOK)->GetWindowRect(&ok);
        sheet.GetPage(0)->GetWindowRect(&page);
        caption = d.GetText(IDC_MEDDES_RESET);
        d.PressButton(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_EQ(reset.left, page.left);
    EXPECT_EQ(reset.top, ok.top);
    EXPECT_EQ(reset.bottom, ok.bottom);
    EXPECT_EQ(reset.Width(), ok.Width());
    EXPECT_EQ(caption, MyLoadString(376));
}

// The paper values of the property data differ from the defaults; the zoom
// values too.
void Stray(CMedDesInfo& info, CRegistryData& defaults) {
    // This comes first so that the values set below stand on top of whatever the exchange writes.
    info.ExchangeRegistry(&defaults, FALSE);
    info.GetMedConst()->SetByte(60, 0x07);
    info.m_nPaperIndex = 7;
    info.GetMedConst()->SetByte(96, 33);
    info.GetMedConst()->SetByte(97, 2);
    info.SetBarCharGap(5);
}

TEST_F(PpsMedDes, ResetReloadsAllTabsTheOpenTabOrNothing) {
    struct Case {
        const char* what;
        int choice;  // radio of the reset dialog, 0 for Cancel
        // Which groups of values must be back at their defaults afterwards. "open tab" expects
        // only paper, because the sheet opens on its first page, the paper page.
        bool paper, zoom, bind, barcode;
    };
    const Case cases[] = {
        {"all tabs", IDC_RESET_ALLTABS, true, true, true, true},
        {"open tab", IDC_RESET_OPENTAB, true, false, false, false},
        {"cancelled", 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMedDesInfo info;
        Stray(info, m_defaults);
        CPpsMedDes sheet("");
        sheet.SetMedPages(&info, &m_defaults);
        std::string resetTitle;
        // Registered before the sheet runs, because the reset button opens this dialog from within
        // the sheet's own script.
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) {
            char text[128] = {};
            ::GetWindowText(dynamic_cast<plat::wnd::ScriptedDialog&>(d).Hwnd(), text, sizeof text);
            resetTitle = text;
            EXPECT_TRUE(d.IsEnabled(IDC_RESET_OPENTAB));
            if (c.choice == 0) {
                d.PressButton(IDCANCEL);
                return;
            }
            // Both radios are set explicitly, so exactly one is checked whatever the dialog opened
            // with.
            d.SetCheck(IDC_RESET_ALLTABS, c.choice == IDC_RESET_ALLTABS ? BST_CHECKED : BST_UNCHECKED);
            d.SetCheck(IDC_RESET_OPENTAB, c.choice == IDC_RESET_OPENTAB ? BST_CHECKED : BST_UNCHECKED);
            d.PressButton(IDOK);
        });
        seam::SetDialogScript(IDD_PPG_MEDDES, [&](seam::ModalDialog& d) {
            d.PressButton(IDC_MEDDES_RESET);
            d.PressButton(IDOK);
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        // rfind from position 0 is a prefix test: the title must begin with string 379 and may go
        // on after it.
        EXPECT_EQ(resetTitle.rfind(MyLoadString(379), 0), 0u) << resetTitle;
        // Stray left 7 here: a reset that covers the paper page gives 4, and a cancelled one keeps
        // 7. The checks below work alike, for example zoom 33 against 100.
        EXPECT_EQ(info.GetMedConst()->Byte(60), c.paper ? 4 : 7);
        EXPECT_EQ(info.m_nPaperIndex, c.paper ? 1 : 7);
        EXPECT_FALSE(info.IsReset());
        EXPECT_EQ(info.GetMedConst()->Byte(96), c.zoom ? 100 : 33);
        EXPECT_EQ(info.GetMedConst()->Byte(97), c.bind ? 0 : 2);
        EXPECT_EQ(info.GetBarCharGap(), c.barcode ? 0 : 5);
        seam::ClearDialogScripts();
    }
}

TEST_F(PpsMedDes, ActivatingTheSheetHidesTheClassInterfaceLists) {
    CMedDesInfo info;
    info.ExchangeRegistry(&m_defaults, FALSE);
    // This byte adds the class-interface page, which puts it at index 4, after paper, zoom,
    // binding and fonts.
    info.GetMedConst()->SetByte(36, 0x04);
    info.SetFormatType(5);
    info.SetUnit(1);
    CPpsMedDes sheet("");
    sheet.SetMedPages(&info, nullptr);
    bool shown = false, hidden = false;
    seam::SetDialogScript(IDD_PPG_MEDDES, [&](seam::ModalDialog& d) {
        ::SendMessage(sheet.m_hWnd, WM_NCACTIVATE, TRUE, 0);  // no page window yet
        sheet.SetActivePage(4);
        d.PressButton(IDC_CI_DETAILBTN);
        CDlgPartList* list = sheet.m_pPpgClassIn->m_pDetailList;
        // The list's own style bit is tested, which does not depend on whether its parent windows
        // are visible.
        shown = list != nullptr && (list->GetStyle() & WS_VISIBLE);
        ::SendMessage(sheet.m_hWnd, WM_NCACTIVATE, FALSE, 0);
        ::SendMessage(sheet.m_hWnd, WM_NCACTIVATE, TRUE, 0);
        // The null check keeps a list that was never created from counting as hidden.
        hidden = list != nullptr && !(list->GetStyle() & WS_VISIBLE);
        d.PressButton(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
}

}  // namespace
