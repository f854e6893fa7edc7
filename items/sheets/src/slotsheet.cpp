// The page table, page making and reset button of the property sheets.
#include "slotsheet.h"

#include <new>

#include "cmnmessage.h"
#include "reset.h"

IMPLEMENT_DYNAMIC(CSlotSheet, CPropertySheet)

CSlotSheet::CSlotSheet(const char* title, CWnd* parent, UINT firstPage, size_t slotCount)
    : CPropertySheet(title, parent, firstPage), m_slotPages(slotCount, nullptr) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CSlotSheet::CSlotSheet(UINT captionId, CWnd* parent, UINT firstPage, size_t slotCount)
    : CPropertySheet(captionId, parent, firstPage), m_slotPages(slotCount, nullptr) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CPropertyPage* CSlotSheet::MakeSlotPage(int slot, CPropertyPage* (*make)()) {
    CPropertyPage* page = nullptr;
    try {
        page = make();
    } catch (const std::bad_alloc&) {
        page = nullptr;
    } catch (CException* e) {
        e->Delete();
        page = nullptr;
    }
    if (!page) {
        frMessageBox(2, 0);
        return nullptr;
    }
    m_slotPages[static_cast<size_t>(slot)] = page;
    AddPage(page);
    return page;
}

void CSlotSheet::DelSlotPage(int slot) {
    CPropertyPage*& page = m_slotPages[static_cast<size_t>(slot)];
    if (!page) return;
    if (GetPageIndex(page) >= 0) RemovePage(page);
    delete page;
    page = nullptr;
}

void CSlotSheet::DelSlotPages(const int* order, size_t count) {
    for (size_t i = 0; i < count; ++i) DelSlotPage(order[i]);
}

void CSlotSheet::AddResetButton() {
    CPropertyPage* first = GetPageCount() > 0 ? GetPage(0) : nullptr;
    CWnd* ok = GetDlgItem(IDOK);
    if (!m_store || !ok) return;
    CRect okRect;
    ok->GetWindowRect(&okRect);
    CRect pageRect = okRect;
    if (first && first->m_hWnd) first->GetWindowRect(&pageRect);
    CRect rect(pageRect.left, okRect.top, pageRect.left + okRect.Width(), okRect.bottom);
    ScreenToClient(&rect);
    if (!m_resetButton.Create(MyLoadString(IDS_SHEET_RESET), WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this,
                              IDC_SHEET_RESET))
        return;
    // The button speaks in OK's font.
    if (CFont* font = ok->GetFont(); font && font->GetLogFont(&m_resetLogFont)) {
        m_resetFont.CreateFontIndirect(&m_resetLogFont);
        m_resetButton.SetFont(&m_resetFont);
    }
}

BOOL CSlotSheet::AskReset(bool& openTabOnly) {
    CReset choice;
    choice.SetPageCnt(GetPageCount());
    CString title;
    GetWindowText(title);
    choice.SetSheetName(title);
    if (choice.DoModal() == IDCANCEL) return FALSE;
    openTabOnly = choice.GetSelectPage() != 0;
    return TRUE;
}

void CSlotSheet::ResetRange(bool openTabOnly, int& first, int& last) {
    first = openTabOnly ? GetActiveIndex() : 0;
    last = openTabOnly ? GetActiveIndex() : GetPageCount() - 1;
}
