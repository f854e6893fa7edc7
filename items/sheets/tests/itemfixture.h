// What the item page tests share: the seams of every sheet test, data of
// one item, the item sheet a script runs in, showing a page's tab, reading its
// controls, the focused control and the message numbers shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "medtextkinds.h"
#include "propertydata.h"
#include "sheetfixture.h"
#include "sheetitemfld.h"

namespace itemtest {

namespace seam = plat::msgseam;

using ItemPageTest = sheettest::SeamTest;
using sheettest::Messages;

// Data of one item (mode 1) in a unit, over an area 20 inches square.
inline void OneItem(CPropertyData& data, int unit = 1) {
    data.SetMode(PROPMODE_ONE);
    data.SetUnit(unit);
    data.SetEditRect(CRect(0, 0, 14400, 14400));
}

// An alphanumeric item "ANK1" of 5 characters, 10.5 points, at odd 1/720
// values (1 in + 1, 2 in + 1) that inches cannot show exactly.
inline void FillAnk(CMedItemAnk& item) {
    item.SetFontSize(105);
    item.SetItemName("ANK1");
    item.SetLength(5);
    CSize frame(721, 105);
    item.SetItmFrame(frame);
    item.SetCharSpace(100);
    item.SetXScal(100);
    CPoint pos(721, 1441);
    item.CItemBase::SetItmPos(pos);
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

// Opens the item's own sheet (OneItem data) on the tab of a slot and runs
// user there; firstPage is the template of the sheet's first page.
inline int OpenOnSlot(CMedItem& item, UINT firstPage, CSheetItemFld::Slot slot,
                      const std::function<void(seam::ModalDialog&)>& user) {
    seam::SetDialogScript(firstPage, [&](seam::ModalDialog& d) {
        ASSERT_TRUE(ShowSlot(d, slot));
        user(d);
    });
    CPropertyData data;
    OneItem(data);
    return item.PropertyDlg(&data);
}

}  // namespace itemtest
