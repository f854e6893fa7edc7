// What the overlay page tests share: the seams of every sheet test, a
// colour table, overlay data for a figure or a text, and running an
// overlay sheet with a script on one of its tabs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plat/dialog.h"
#include "ovditem.h"
#include "plat/msgseam.h"
#include "propertydataovd.h"
#include "sheetfixture.h"
#include "sheetovdfld.h"

namespace ovdtest {

namespace seam = plat::msgseam;

using OvdPageTest = sheettest::SeamTest;

// Sixteen distinct colours, black first.
inline COLORREF* Colors() {
    static COLORREF table[32] = {0x000000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
                                      0xC0C0C0, 0x008000, 0x000080, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080};
    return table;
}

// Data of one figure or text in mode 1, unit 1 (inches).
inline void Figure(CPropertyDataOvd& data, int kind, unsigned char graphKind, unsigned char ovdType = 0) {
    data.SetMode(OVD_MODE_SINGLE);
    data.SetKind(kind);
    data.SetGraphKind(graphKind);
    data.SetOvdType(ovdType);
    data.SetUnit(1);
    data.SetColortbl(Colors());
    data.SetMaxColor(16);
    data.CItemBorder::SetLineKind(1);
    data.CItemBorder::SetLineWidth(10);
    data.CItemBorder::SetEndCap(0);
    data.CItemBorder::SetLineDsp(1);
    CPoint start(720, 720), end(2160, 1440);
    data.CItemBaseOvd::SetItmStrPos(start);
    data.CItemBaseOvd::SetItmEndPos(end);
    data.FlgClear();
}

// The message numbers shown since the last Clear.
inline std::vector<UINT> Shown() { return sheettest::Messages(); }

// The sheet a script runs in.
inline CSheetOvdFld& SheetOf(seam::ModalDialog& d) {
    return dynamic_cast<CSheetOvdFld&>(*dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object());
}

// Shows the tab of a slot; false when the sheet has no such page or the
// page being left refused.
inline bool ShowSlot(seam::ModalDialog& d, CSheetOvdFld::Slot slot) {
    CSheetOvdFld& sheet = SheetOf(d);
    const int index = sheet.GetPageIndex(sheet.GetSlotPage(slot));
    if (index < 0) return false;
    return dynamic_cast<plat::wnd::ScriptedSheet&>(d).ClickTab(index);
}

// Runs the sheet for the data with the user's script on the tab of a slot;
// the first page's template names the sheet's dialog. Returns DoModal's answer.
inline int RunOnTab(CPropertyDataOvd& data, UINT firstTemplate, CSheetOvdFld::Slot slot,
                    const std::function<void(seam::ModalDialog&)>& user, CObject* store = nullptr) {
    CSheetOvdFld sheet("", nullptr, 0);
    if (!sheet.SetPropertyData(&data, store)) return -1;
    seam::SetDialogScript(firstTemplate, [&](seam::ModalDialog& d) {
        ASSERT_TRUE(ShowSlot(d, slot));
        user(d);
    });
    return static_cast<int>(sheet.DoModal());
}

// The id of the control with the focus (a combo's field counts as the combo).
inline int FocusOf(seam::ModalDialog& d) {
    CWnd* focused = CWnd::GetFocus();
    while (focused && focused->GetParent() && !focused->GetParent()->IsKindOf(RUNTIME_CLASS(CPropertyPage)))
        focused = focused->GetParent();
    (void)d;
    return focused ? focused->GetDlgCtrlID() : 0;
}

}  // namespace ovdtest
