// The overlay property sheet: its pages by mode, kind, floating flag and
// overlay type, the reset button of initial values, and its place behind
// the item library's overlay sheet runner.
#include "sheetovdfld.h"

#include <new>
#include <vector>

#include "cmnmessage.h"
#include "ovditem.h"
#include "ovdpage.h"
#include "pageimage.h"
#include "pageovdborder.h"
#include "pageovdfigure.h"
#include "pageovdfont.h"
#include "pageovdlay.h"
#include "pageovdround.h"
#include "pageovdshade.h"
#include "pageovdstr.h"
#include "pageovdtextbox.h"
#include "propertydataovd.h"
#include "registrydata.h"

namespace {

template <class Page>
CPropertyPage* Make() {
    return new Page;
}

// Titles of the sheet.
enum : UINT {
    kTitleLine = 348,
    kTitleRect = 349,
    kTitleTextBox = 350,
    kTitleEllipse = 351,
    kTitleString = 352,
    kTitleGraphs = 353,
    kTitleFonts = 355,
    kTitleImage = 356,
    kTitleRuledGraphs = 363,
    kTitleInitRuled = 366,
    kTitleInitGraph = 367,
    kTitleInitText = 368,
    kTitleRuledLine = 374,
    kTitleRuledFrame = 375,
};

// A page of a table: its slot and its maker.
struct PageRow {
    CSheetOvdFld::Slot slot;
    CPropertyPage* (*make)();
};

using S = CSheetOvdFld;
const PageRow kBorder{S::SLOT_BORDER, Make<CPageOvdBorder>};
const PageRow kShade{S::SLOT_SHADE, Make<CPageOvdShade>};
const PageRow kRound{S::SLOT_ROUND, Make<CPageOvdRound>};
const PageRow kFont{S::SLOT_FONT, Make<CPageOvdFont>};
const PageRow kLay{S::SLOT_LAY, Make<CPageOvdLay>};
const PageRow kStr{S::SLOT_FIRST, Make<CPageOvdStr>};

// The order in which PageClear deletes the slots.
const CSheetOvdFld::Slot kClearOrder[] = {S::SLOT_FIRST, S::SLOT_RECTATR, S::SLOT_FONT, S::SLOT_LAY,
                                          S::SLOT_BORDER, S::SLOT_SHADE, S::SLOT_ROUND, S::SLOT_PTN};

// The pages a reset reaches, in the order their classes are tested.
struct ResetRow {
    const CRuntimeClass* cls;
    CSheetOvdFld::Slot slot;
};

}  // namespace

IMPLEMENT_DYNAMIC(CSheetOvdFld, CPropertySheet)

BEGIN_MESSAGE_MAP(CSheetOvdFld, CPropertySheet)
    ON_BN_CLICKED(IDC_SHEET_RESET, OnBtnReset)
END_MESSAGE_MAP()

CSheetOvdFld::CSheetOvdFld(const char* title, CWnd* parent, UINT firstPage)
    : CPropertySheet(title, parent, firstPage) {
    Init();
}

CSheetOvdFld::CSheetOvdFld(UINT captionId, CWnd* parent, UINT firstPage)
    : CPropertySheet(captionId, parent, firstPage) {
    Init();
}

void CSheetOvdFld::Init() {
    m_data = nullptr;
    m_store = nullptr;
    for (CPropertyPage*& page : m_slots) page = nullptr;
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CSheetOvdFld::~CSheetOvdFld() { PageClear(); }

int CSheetOvdFld::AddSlotPage(Slot slot, CPropertyPage* (*make)(), CPropertyDataOvd* data) {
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
        return 0;
    }
    m_slots[slot] = page;
    AddPage(page);
    if (COvdPage* ovdPage = DYNAMIC_DOWNCAST(COvdPage, page)) ovdPage->m_pOvdData = data;
    return 1;
}

void CSheetOvdFld::PageClear() {
    if (!m_data) return;
    for (Slot slot : kClearOrder) {
        CPropertyPage* page = m_slots[slot];
        if (!page) continue;
        if (GetPageIndex(page) >= 0) RemovePage(page);
        delete page;
        m_slots[slot] = nullptr;
    }
}

int CSheetOvdFld::AddObjectPages(CPropertyDataOvd* data) {
    const bool floating = data->GetFloat() != 0;
    const bool standard = data->GetOvdType() == 0;
    std::vector<PageRow> pages;
    UINT title = 0;
    switch (data->GetKind()) {
        case OVD_KIND_LINE:
            title = floating ? kTitleRuledLine : kTitleLine;
            pages = {kBorder, {S::SLOT_FIRST, Make<CPageOvdLine>}};
            break;
        case OVD_KIND_RECT:
            title = floating ? kTitleRuledFrame : kTitleRect;
            pages = {kBorder, kShade, kRound, {S::SLOT_FIRST, Make<CPageOvdRect>}, {S::SLOT_PTN, Make<CPageOvdPtn>}};
            break;
        case OVD_KIND_ELLIPSE:
            title = kTitleEllipse;
            pages = {kBorder};
            // Shading an ellipse is the standard overlay's alone.
            if (standard) pages.push_back(kShade);
            pages.push_back({S::SLOT_FIRST, Make<CPageOvdEll>});
            break;
        case OVD_KIND_TEXT:
            if (data->IsTextBox()) {
                title = kTitleTextBox;
                pages = {{S::SLOT_FIRST, Make<CPageOvdLtrAtr>}, {S::SLOT_RECTATR, Make<CPageOvdRectAtr>}, kFont};
            } else {
                title = kTitleString;
                pages = {kStr, kFont};
                if (standard) pages.push_back(kLay);
            }
            break;
        case OVD_KIND_IMAGE:
            title = kTitleImage;
            pages = {{S::SLOT_FIRST, Make<CPageImage>}};
            break;
        default:
            return 1;
    }
    SetTitle(MyLoadString(title), 0);
    for (const PageRow& row : pages)
        if (!AddSlotPage(row.slot, row.make, data)) return 0;
    return 1;
}

int CSheetOvdFld::SetPropertyData(CPropertyDataOvd* data, CObject* store) {
    PageClear();
    m_data = data;
    if (!data) return 1;
    std::vector<PageRow> pages;
    UINT title = 0;
    bool keepStore = false;
    switch (data->GetMode()) {
        case OVD_MODE_SINGLE:
            return AddObjectPages(data);
        case OVD_MODE_FONTS:
            title = kTitleFonts;
            pages = {kFont};
            break;
        case OVD_MODE_GRAPHS:
            title = data->GetFloat() ? kTitleRuledGraphs : kTitleGraphs;
            pages = {kBorder, kShade, kRound};
            break;
        case OVD_MODE_INIT_TEXT:
            title = kTitleInitText;
            pages = {kStr, kFont};
            if (data->GetOvdType() == 0) pages.push_back(kLay);
            keepStore = true;
            break;
        case OVD_MODE_INIT_GRAPH:
        case OVD_MODE_INIT_RULED:
            title = data->GetMode() == OVD_MODE_INIT_GRAPH ? kTitleInitGraph : kTitleInitRuled;
            pages = {kBorder, kShade, kRound};
            keepStore = true;
            break;
        default:
            return 1;
    }
    SetTitle(MyLoadString(title), 0);
    for (const PageRow& row : pages)
        if (!AddSlotPage(row.slot, row.make, data)) return 0;
    if (keepStore) m_store = store;
    return 1;
}

INT_PTR CSheetOvdFld::DoModal() {
    // An object without pages (a group) has nothing to show.
    if (GetPageCount() == 0) return IDCANCEL;
    return CPropertySheet::DoModal();
}

BOOL CSheetOvdFld::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    CPropertyPage* first = GetPageCount() > 0 ? GetPage(0) : nullptr;
    CWnd* ok = GetDlgItem(IDOK);
    if (m_store && ok) {
        CRect okRect;
        ok->GetWindowRect(&okRect);
        CRect pageRect = okRect;
        if (first && first->m_hWnd) first->GetWindowRect(&pageRect);
        // At the page's left edge, as high and wide as OK, in its row.
        CRect rect(pageRect.left, okRect.top, pageRect.left + okRect.Width(), okRect.bottom);
        ScreenToClient(&rect);
        if (m_resetButton.Create(MyLoadString(IDS_SHEET_RESET), WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this,
                                 IDC_SHEET_RESET)) {
            if (CFont* font = ok->GetFont(); font && font->GetLogFont(&m_resetLogFont)) {
                m_resetFont.CreateFontIndirect(&m_resetLogFont);
                m_resetButton.SetFont(&m_resetFont);
            }
        }
    }
    return result;
}

void CSheetOvdFld::OnBtnReset() {
    CReset choice;
    choice.SetPageCnt(GetPageCount());
    CString title;
    GetWindowText(title);
    choice.SetSheetName(title);
    if (choice.DoModal() == IDCANCEL) return;
    if (!m_store || !m_data) return;
    auto* store = dynamic_cast<CRegistryData*>(m_store);
    if (!store) return;

    CPropertyDataOvd temp;
    CPropertyPage* active = GetActivePage();
    const bool openTabOnly = choice.GetSelectPage() != 0;
    CPropertyDataOvd* target = m_data;
    if (openTabOnly) {
        temp.SetUnit(m_data->GetUnit());
        target = &temp;
    }
    switch (m_data->GetMode()) {
        case OVD_MODE_INIT_TEXT: store->CopyPpDataOvdStr(target, 1); break;
        case OVD_MODE_INIT_GRAPH: store->CopyPpDataOvdGraph(target, 0, 1, 1); break;
        case OVD_MODE_INIT_RULED: store->CopyPpDataOvdGraph(target, 1, 1, 1); break;
        default: break;
    }
    const ResetRow rows[] = {
        {RUNTIME_CLASS(CPageOvdStr), SLOT_FIRST},    {RUNTIME_CLASS(CPageOvdFont), SLOT_FONT},
        {RUNTIME_CLASS(CPageOvdLay), SLOT_LAY},      {RUNTIME_CLASS(CPageOvdBorder), SLOT_BORDER},
        {RUNTIME_CLASS(CPageOvdShade), SLOT_SHADE},  {RUNTIME_CLASS(CPageOvdRound), SLOT_ROUND},
    };
    const int first = openTabOnly ? GetActiveIndex() : 0;
    const int last = openTabOnly ? GetActiveIndex() : GetPageCount() - 1;
    for (int i = first; i <= last; ++i) {
        CPropertyPage* page = GetPage(i);
        if (!page) continue;
        for (const ResetRow& row : rows) {
            if (!page->IsKindOf(row.cls)) continue;
            if (auto* held = DYNAMIC_DOWNCAST(COvdPage, m_slots[row.slot])) held->ResetData(target);
        }
    }
    if (active) active->OnSetActive();
}

// --- the item library's overlay sheet ---------------------------------------------------------

namespace {

int RunOvdSheet(CPropertyDataOvd* data, CObject* store) {
    CSheetOvdFld sheet("", nullptr, 0);
    if (!sheet.SetPropertyData(data, store)) return 0;
    return static_cast<int>(sheet.DoModal());
}

// Installed when the library loads, so that every overlay object's
// PropertyDlg opens this sheet.
[[maybe_unused]] const bool g_installed = [] {
    qivitems::SetOvdSheetRunner(&RunOvdSheet);
    return true;
}();

}  // namespace
