// What the item and overlay property sheets have in common: a table of
// pages by role (a slot holds at most one page, made and owned by the
// sheet), the making of a page with message 2 when memory runs out, the
// clearing of the table in a sheet's own order, the store of initial values
// and the reset button that stands left of OK while a store is held.
#pragma once

#include <cstddef>
#include <vector>

#include "plat/propsheet.h"

class CSlotSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CSlotSheet)
public:
    ~CSlotSheet() override = default;

    CObject* GetStore() const { return m_store; }

protected:
    CSlotSheet(const char* title, CWnd* parent, UINT firstPage, size_t slotCount);
    CSlotSheet(UINT captionId, CWnd* parent, UINT firstPage, size_t slotCount);

    // Makes a page, keeps it in its slot and adds it; nullptr when it could
    // not be made (message 2 shown).
    CPropertyPage* MakeSlotPage(int slot, CPropertyPage* (*make)());
    CPropertyPage* SlotPage(int slot) const { return m_slotPages[static_cast<size_t>(slot)]; }
    // Takes a slot's page out of the sheet and deletes it.
    void DelSlotPage(int slot);
    void DelSlotPages(const int* order, size_t count);

    // Puts the reset button at the first page's left edge, as high and wide
    // as OK and in its row, while a store is held.
    void AddResetButton();
    // Asks which pages a reset reaches: FALSE when cancelled, else
    // openTabOnly tells whether only the open tab is reset.
    BOOL AskReset(bool& openTabOnly);
    // The pages a reset reaches: the open tab alone or all of them.
    void ResetRange(bool openTabOnly, int& first, int& last);

    CObject* m_store = nullptr;

private:
    std::vector<CPropertyPage*> m_slotPages;
    CButton m_resetButton;
    CFont m_resetFont;
    LOGFONT m_resetLogFont{};
};
