// The item property sheet: its page table by mode and kind, the reset
// button of initial values, and its place behind the item library's sheet
// factory.
#include "sheetitemfld.h"

#include <iterator>
#include <memory>

#include "cmnmessage.h"
#include "itempage.h"
#include "pageankatr.h"
#include "pagepost.h"
#include "pagerec.h"
#include "pageid.h"
#include "pagefilatr.h"
#include "pagedateatr.h"
#include "pagearrange.h"
#include "pagebarcode.h"
#include "pagebutton.h"
#include "pageformat.h"
#include "pageinit.h"
#include "pageitemfont.h"
#include "pageltratr.h"
#include "pagemdatr.h"
#include "pagenumatr.h"
#include "pagerectatr.h"
#include "itemsheet.h"
#include "propertydata.h"
#include "registrydata.h"

namespace {

// Which text-box state a page of the table needs.
enum class Need { Always, TextBox, NoTextBox };

struct PageRow {
    CSheetItemFld::Slot slot;
    Need need;
    CPropertyPage* (*make)();
};

struct KindRow {
    int kind;
    UINT title;
    bool textBoxPrefix;  // a text box gets the title prefix 381
    const PageRow* pages;
    size_t count;
};

template <class Page>
CPropertyPage* Make() {
    return new Page;
}

// Pages of each kind in tab order:
//
// 1 alphanumeric: CPageAnkAtr; text box: CPageRectAtr; CPageItemFont;
//   no text box: CPageFormat, CPageArrange; CPageRec.
// 2 numeric: CPageNumAtr, CPageItemFont, CPageFormat, CPageArrange, CPageRec.
// 3 Japanese: CPageJpnAtr; text box: CPageRectAtr; CPageItemFont;
//   no text box: CPageArrange; CPageRec.
// 4 mixed: CPageMixAtr; text box: CPageRectAtr; CPageItemFont;
//   no text box: CPageFormat, CPageArrange; CPageRec.
// 5 fixed literal: CPageLtrAtr; text box: CPageRectAtr; CPageItemFont;
//   no text box: CPageArrange; CPageRec (tab text 380).
// 6 date: CPageDateAtr, CPageItemFont, CPageArrange.
// 7 time: CPageTimeAtr, CPageItemFont, CPageArrange.
// 8 embedded media: CPageMdAtr, CPageRec.
// 9 bar code: CPageBcAtr, CPageBcKind, CPageRec.
// 10 OCR-B: CPageAnkAtr, CPageRec.
// 11 record (filler): CPageFilAtr, CPageFilRec.
// 12 postal code: CPagePost.
// 13, 14 ID: CPageId.
// 17 FIM bar code: CPageBcAtr, CPageBcKind.
// 21 radio button: CPageRadioAtr, CPageItemFont, CPageRadio, CPageRec.
// 22 check box: CPageCheckBoxAtr, CPageItemFont, CPageCheckBox, CPageRec.
using S = CSheetItemFld;
const PageRow kAlphaPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageAnkAtr>},
                               {S::SLOT_RECTATR, Need::TextBox, Make<CPageRectAtr>},
                               {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                               {S::SLOT_FORMAT, Need::NoTextBox, Make<CPageFormat>},
                               {S::SLOT_ARRANGE, Need::NoTextBox, Make<CPageArrange>},
                               {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kJapanesePages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageJpnAtr>},
                                  {S::SLOT_RECTATR, Need::TextBox, Make<CPageRectAtr>},
                                  {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                                  {S::SLOT_ARRANGE, Need::NoTextBox, Make<CPageArrange>},
                                  {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kMixedPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageMixAtr>},
                               {S::SLOT_RECTATR, Need::TextBox, Make<CPageRectAtr>},
                               {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                               {S::SLOT_FORMAT, Need::NoTextBox, Make<CPageFormat>},
                               {S::SLOT_ARRANGE, Need::NoTextBox, Make<CPageArrange>},
                               {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kLiteralPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageLtrAtr>},
                                 {S::SLOT_RECTATR, Need::TextBox, Make<CPageRectAtr>},
                                 {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                                 {S::SLOT_ARRANGE, Need::NoTextBox, Make<CPageArrange>},
                                 {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kOcrPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageAnkAtr>},
                             {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kNumericPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageNumAtr>},
                                 {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                                 {S::SLOT_FORMAT, Need::Always, Make<CPageFormat>},
                                 {S::SLOT_ARRANGE, Need::Always, Make<CPageArrange>},
                                 {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kDatePages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageDateAtr>},
                              {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                              {S::SLOT_ARRANGE, Need::Always, Make<CPageArrange>}};
const PageRow kTimePages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageTimeAtr>},
                              {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                              {S::SLOT_ARRANGE, Need::Always, Make<CPageArrange>}};
const PageRow kMediaPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageMdAtr>},
                               {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kBarPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageBcAtr>},
                             {S::SLOT_BCKIND, Need::Always, Make<CPageBcKind>},
                             {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kFimPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageBcAtr>},
                             {S::SLOT_BCKIND, Need::Always, Make<CPageBcKind>}};
const PageRow kRecordPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageFilAtr>},
                                {S::SLOT_REC, Need::Always, Make<CPageFilRec>}};
const PageRow kIdPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageId>}};
const PageRow kPostPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPagePost>}};
const PageRow kRadioPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageRadioAtr>},
                               {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                               {S::SLOT_RADIO, Need::Always, Make<CPageRadio>},
                               {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kCheckBoxPages[] = {{S::SLOT_FIRST, Need::Always, Make<CPageCheckBoxAtr>},
                                  {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                                  {S::SLOT_CHECKBOX, Need::Always, Make<CPageCheckBox>},
                                  {S::SLOT_REC, Need::Always, Make<CPageRec>}};
const PageRow kMultiPages[] = {{S::SLOT_FONT, Need::Always, Make<CPageItemFont>}};

const KindRow kKinds[] = {
    {1, 337, true, kAlphaPages, std::size(kAlphaPages)},
    {2, 335, false, kNumericPages, std::size(kNumericPages)},
    {3, 340, true, kJapanesePages, std::size(kJapanesePages)},
    {4, 341, true, kMixedPages, std::size(kMixedPages)},
    {5, 336, true, kLiteralPages, std::size(kLiteralPages)},
    {6, 339, false, kDatePages, std::size(kDatePages)},
    {7, 342, false, kTimePages, std::size(kTimePages)},
    {8, 338, false, kMediaPages, std::size(kMediaPages)},
    {9, 343, false, kBarPages, std::size(kBarPages)},
    {10, 362, false, kOcrPages, std::size(kOcrPages)},
    {11, 359, false, kRecordPages, std::size(kRecordPages)},
    {12, 357, false, kPostPages, std::size(kPostPages)},
    {13, 357, false, kIdPages, std::size(kIdPages)},
    {14, 357, false, kIdPages, std::size(kIdPages)},
    {17, 402, false, kFimPages, std::size(kFimPages)},
    {21, 673, false, kRadioPages, std::size(kRadioPages)},
    {22, 674, false, kCheckBoxPages, std::size(kCheckBoxPages)},
};

// Initial values of new items, in tab order.
const PageRow kInitPages[] = {{S::SLOT_INITNAME, Need::Always, Make<CPageInitName>},
                              {S::SLOT_INITLTR, Need::Always, Make<CPageInitLtr>},
                              {S::SLOT_FONT, Need::Always, Make<CPageItemFont>},
                              {S::SLOT_FORMAT, Need::Always, Make<CPageFormat>},
                              {S::SLOT_BCKIND, Need::Always, Make<CPageBcKind>},
                              {S::SLOT_BCFIMKIND, Need::Always, Make<CPageBcFimKind>},
                              {S::SLOT_ARRANGE, Need::Always, Make<CPageArrange>},
                              {S::SLOT_INITRBCB, Need::Always, Make<CPageInitRbtnCBx>}};
const size_t kInitPageCount = sizeof kInitPages / sizeof kInitPages[0];

const KindRow* FindKind(int kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The order in which PageClear deletes the slots.
const int kClearOrder[] = {
    CSheetItemFld::SLOT_RECTATR,  CSheetItemFld::SLOT_FONT,      CSheetItemFld::SLOT_ARRANGE,
    CSheetItemFld::SLOT_REC,      CSheetItemFld::SLOT_RADIO,     CSheetItemFld::SLOT_CHECKBOX,
    CSheetItemFld::SLOT_FORMAT,   CSheetItemFld::SLOT_FIRST,     CSheetItemFld::SLOT_BCKIND,
    CSheetItemFld::SLOT_BCFIMKIND, CSheetItemFld::SLOT_INITNAME, CSheetItemFld::SLOT_INITLTR,
    CSheetItemFld::SLOT_INITRBCB,
};

}  // namespace

IMPLEMENT_DYNAMIC(CSheetItemFld, CSlotSheet)

BEGIN_MESSAGE_MAP(CSheetItemFld, CSlotSheet)
    ON_BN_CLICKED(IDC_SHEET_RESET, OnBtnReset)
END_MESSAGE_MAP()

CSheetItemFld::CSheetItemFld(const char* title, CWnd* parent, UINT firstPage)
    : CSlotSheet(title, parent, firstPage, SLOT_COUNT) {}

CSheetItemFld::CSheetItemFld(UINT captionId, CWnd* parent, UINT firstPage)
    : CSlotSheet(captionId, parent, firstPage, SLOT_COUNT) {}

CSheetItemFld::~CSheetItemFld() { PageClear(); }

int CSheetItemFld::AddSlotPage(Slot slot, CPropertyPage* (*make)(), CPropertyData* data) {
    CPropertyPage* page = MakeSlotPage(slot, make);
    if (!page) return 0;
    if (CItemPage* itemPage = DYNAMIC_DOWNCAST(CItemPage, page)) itemPage->m_pData = data;
    // A fixed literal's record tab has a text of its own.
    if (slot == SLOT_REC && data->GetKind() == 5) {
        m_recordTab = MyLoadString(380);
        page->m_psp.pszTitle = m_recordTab;
        page->m_psp.dwFlags |= PSP_USETITLE;
    }
    return 1;
}

void CSheetItemFld::PageClear() {
    if (!m_data) return;
    DelSlotPages(kClearOrder, std::size(kClearOrder));
}

int CSheetItemFld::AddKindPages(CPropertyData* data) {
    const KindRow* row = FindKind(data->GetKind());
    if (!row) return 1;
    const bool textBox = data->IsTextBox() != 0;
    CString title = MyLoadString(row->title);
    if (row->textBoxPrefix && textBox) title = CString(MyLoadString(381)) + title;
    SetTitle(title, 0);
    for (size_t i = 0; i < row->count; ++i) {
        const PageRow& page = row->pages[i];
        if (page.need == Need::TextBox && !textBox) continue;
        if (page.need == Need::NoTextBox && textBox) continue;
        if (!AddSlotPage(page.slot, page.make, data)) return 0;
    }
    return 1;
}

int CSheetItemFld::AddInitPages(CPropertyData* data) {
    SetTitle(MyLoadString(365), 0);
    for (size_t i = 0; i < kInitPageCount; ++i)
        if (!AddSlotPage(kInitPages[i].slot, kInitPages[i].make, data)) return 0;
    return 1;
}

int CSheetItemFld::SetPropertyData(CPropertyData* data, CObject* store) {
    PageClear();
    m_data = data;
    if (!data) return 1;
    switch (data->GetMode()) {
        case PROPMODE_ONE:
            return AddKindPages(data);
        case PROPMODE_MULTI:
            SetTitle(MyLoadString(354), 0);
            return AddSlotPage(kMultiPages[0].slot, kMultiPages[0].make, data);
        case PROPMODE_INIT:
            if (!AddInitPages(data)) return 0;
            m_store = store;
            return 1;
        default:
            return 1;
    }
}

BOOL CSheetItemFld::OnInitDialog() {
    const BOOL result = CSlotSheet::OnInitDialog();
    AddResetButton();
    // A bar code just added opens on its kind page.
    if (m_data && m_data->GetMode() == PROPMODE_ONE && (m_data->GetKind() == 9 || m_data->GetKind() == 17) &&
        m_data->GetAddProperty() != 0 && SlotPage(SLOT_BCKIND))
        SetActivePage(SlotPage(SLOT_BCKIND));
    return result;
}

void CSheetItemFld::OnBtnReset() {
    bool openTabOnly = false;
    if (!AskReset(openTabOnly)) return;
    if (!m_store || !m_data) return;
    auto* store = dynamic_cast<CRegistryData*>(m_store);
    if (!store) return;

    CPropertyData temp;
    CPropertyPage* active = GetActivePage();
    CPropertyData* target = m_data;
    if (openTabOnly) {
        temp.SetUnit(m_data->GetUnit());
        target = &temp;
    }
    store->CopyPpData(target, 1, 1);
    int first = 0;
    int last = 0;
    ResetRange(openTabOnly, first, last);
    for (int i = first; i <= last; ++i)
        if (CItemPage* page = DYNAMIC_DOWNCAST(CItemPage, GetPage(i))) page->ResetData(target);
    if (active) active->OnSetActive();
}

// --- the item library's sheet ----------------------------------------------------------------

namespace {

class ItemSheetFld : public qivitems::ItemSheet {
public:
    ItemSheetFld(const char* title, CWnd* parent, UINT firstPage) : m_sheet(title, parent, firstPage) {}
    int SetPropertyData(CPropertyData* data, CObject* store) override { return m_sheet.SetPropertyData(data, store); }
    int DoModal() override { return static_cast<int>(m_sheet.DoModal()); }

private:
    CSheetItemFld m_sheet;
};

// Installed when the library loads, so that every item's PropertyDlg opens
// this sheet.
[[maybe_unused]] const bool g_installed = [] {
    qivitems::SetItemSheetFactory([](const char* title, CWnd* parent, UINT firstPage) {
        return std::unique_ptr<qivitems::ItemSheet>(std::make_unique<ItemSheetFld>(title, parent, firstPage));
    });
    return true;
}();

}  // namespace
