// The overlay property sheet: one overlay object (mode 1), the font of
// several overlay texts (mode 2), the line, shading and rounding of several
// figures (mode 3), or the stored initial values of overlay texts (mode 4),
// overlay figures (mode 5) and partition ruled lines (mode 6).
//
// The caller fills a CPropertyDataOvd, builds the sheet, calls
// SetPropertyData once and runs DoModal; on IDOK it copies the data back.
// The sheet picks its title and pages from the mode, the object's kind, its
// floating flag (a partition's ruled line or frame) and the overlay type,
// gives every page the shared data, and with a store of initial values
// (modes 4 to 6) shows a reset button left of OK that puts the stored values
// back into its pages. A sheet without pages is not shown: DoModal answers
// IDCANCEL at once.
#pragma once

#include "reset.h"
#include "slotsheet.h"

class CPropertyDataOvd;

class CSheetOvdFld : public CSlotSheet {
    DECLARE_DYNAMIC(CSheetOvdFld)
public:
    // One slot per page role; a page lives in exactly one.
    enum Slot {
        SLOT_FIRST,
        SLOT_RECTATR,
        SLOT_FONT,
        SLOT_LAY,
        SLOT_BORDER,
        SLOT_SHADE,
        SLOT_PTN,
        SLOT_ROUND,
        SLOT_COUNT
    };

    CSheetOvdFld(const char* title, CWnd* parent, UINT firstPage);
    CSheetOvdFld(UINT captionId, CWnd* parent, UINT firstPage);
    ~CSheetOvdFld() override;

    // Title and pages for the data's mode, kind, floating flag and overlay
    // type; 0 when a page could not be made (message 2 shown; the sheet
    // must not be shown).
    int SetPropertyData(CPropertyDataOvd* data, CObject* store);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    CPropertyPage* GetSlotPage(Slot slot) const { return SlotPage(slot); }
    CPropertyDataOvd* GetEditData() const { return m_data; }

protected:
    // Makes a page, keeps it in its slot, adds it and gives it the data.
    int AddSlotPage(Slot slot, CPropertyPage* (*make)(), CPropertyDataOvd* data);
    void PageClear();

    afx_msg void OnBtnReset();
    DECLARE_MESSAGE_MAP()

private:
    CPropertyDataOvd* m_data = nullptr;
};
