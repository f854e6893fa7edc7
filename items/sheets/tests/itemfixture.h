// What the item page tests share: the message and modal seams in record
// mode, data of one item, the item sheet a script runs in, showing a page's tab, reading its
// controls, the focused control and the message numbers shown.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace itemtest {

namespace seam = plat::msgseam;

class ItemPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    void TearDown() override { seam::ClearDialogScripts(); }
};

// Data of one item (mode 1) in a unit, over an area 20 inches square.
inline void OneItem(CPropertyData& data, int unit = 1) {
    data.SetMode(PROPMODE_ONE);
    data.SetUnit(unit);
    data.SetEditRect(CRect(0, 0, 14400, 14400));
}

// The sheet a script runs in.
inline CSheetItemFld& SheetOf(seam::ModalDialog& d) {
    return dynamic_cast<CSheetItemFld&>(*dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object());
}

// Shows the tab of a slot; false when the sheet has no such page or the
// page being left refused.
inline bool ShowSlot(seam::ModalDialog& d, CSheetItemFld::Slot slot) {
    CSheetItemFld& sheet = SheetOf(d);
    const int index = sheet.GetPageIndex(sheet.GetSlotPage(slot));
    return index >= 0 && dynamic_cast<plat::wnd::ScriptedSheet&>(d).ClickTab(index);
}

// A control of a slot's page.
inline CWnd* Control(seam::ModalDialog& d, CSheetItemFld::Slot slot, int id) {
    return SheetOf(d).GetSlotPage(slot)->GetDlgItem(id);
}

// The id of the control that has the focus, 0 for none.
inline int FocusId() {
    CWnd* focused = CWnd::GetFocus();
    return focused ? focused->GetDlgCtrlID() : 0;
}

// The message numbers shown since the last Clear.
inline std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const seam::RecordedMessage& m : seam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

}  // namespace itemtest
