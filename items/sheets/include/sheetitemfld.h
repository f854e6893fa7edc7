// The item property sheet: one form item (mode 1), the common font of
// several items (mode 2) or the stored initial values of new items (mode 3).
//
// The caller fills a CPropertyData, builds the sheet, calls SetPropertyData
// once and runs DoModal; on IDOK it copies the data back. The sheet picks
// its title and pages from the mode and the item's kind, gives every page
// the shared data, and with a store of initial values (mode 3) shows a reset
// button left of OK that puts the stored values back into its pages.
#pragma once

#include "reset.h"
#include "slotsheet.h"

class CPropertyData;
class CItemPage;

class CSheetItemFld : public CSlotSheet {
    DECLARE_DYNAMIC(CSheetItemFld)
public:
    // One slot per page role; a page lives in exactly one.
    enum Slot {
        SLOT_FIRST,
        SLOT_RECTATR,
        SLOT_FORMAT,
        SLOT_BCKIND,
        SLOT_BCFIMKIND,
        SLOT_FONT,
        SLOT_ARRANGE,
        SLOT_REC,
        SLOT_RADIO,
        SLOT_CHECKBOX,
        SLOT_INITNAME,
        SLOT_INITLTR,
        SLOT_INITRBCB,
        SLOT_COUNT
    };

    CSheetItemFld(const char* title, CWnd* parent, UINT firstPage);
    CSheetItemFld(UINT captionId, CWnd* parent, UINT firstPage);
    ~CSheetItemFld() override;

    // Title and pages for the data's mode and kind; 0 when a page could not
    // be made (message 2 shown; the sheet must not be shown).
    int SetPropertyData(CPropertyData* data, CObject* store);

    BOOL OnInitDialog() override;

    CPropertyPage* GetSlotPage(Slot slot) const { return SlotPage(slot); }
    CPropertyData* GetEditData() const { return m_data; }

protected:
    // Makes a page, keeps it in its slot, adds it and gives it the data.
    int AddSlotPage(Slot slot, CPropertyPage* (*make)(), CPropertyData* data);
    void PageClear();

    afx_msg void OnBtnReset();
    DECLARE_MESSAGE_MAP()

private:
    int AddKindPages(CPropertyData* data);
    int AddInitPages(CPropertyData* data);

    CPropertyData* m_data = nullptr;
    CString m_recordTab;  // the tab text of a fixed literal's record page
};
