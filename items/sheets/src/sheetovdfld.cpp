// The overlay property sheet: its pages by mode, kind, floating flag and
// overlay type, the reset button of initial values, and its place behind
// the item library's overlay sheet runner.
#include "sheetovdfld.h"

#include <iterator>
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
const int kClearOrder[] = {S::SLOT_FIRST,  S::SLOT_RECTATR, S::SLOT_FONT,  S::SLOT_LAY,
                           S::SLOT_BORDER, S::SLOT_SHADE, S::SLOT_ROUND, S::SLOT_PTN};

// The pages a reset reaches, in the order their classes are tested.
struct ResetRow {
    const CRuntimeClass* cls;
    CSheetOvdFld::Slot slot;
};

// The title and pages of one object by its kind, floating flag and overlay
// type; false for a kind without pages (a group).
bool ObjectPages(const CPropertyDataOvd* data, UINT& title, std::vector<PageRow>& pages) {
    const bool floating = data->GetFloat() != 0;
    const bool standard = data->GetOvdType() == 0;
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
            return false;
    }
    return true;
}

}  // namespace

IMPLEMENT_DYNAMIC(CSheetOvdFld, CSlotSheet)

BEGIN_MESSAGE_MAP(CSheetOvdFld, CSlotSheet)
    ON_BN_CLICKED(IDC_SHEET_RESET, OnBtnReset)
END_MESSAGE_MAP()

CSheetOvdFld::CSheetOvdFld(const char* title, CWnd* parent, UINT firstPage)
    : CSlotSheet(title, parent, firstPage, SLOT_COUNT) {}

CSheetOvdFld::CSheetOvdFld(UINT captionId, CWnd* parent, UINT firstPage)
    : CSlotSheet(captionId, parent, firstPage, SLOT_COUNT) {}

CSheetOvdFld::~CSheetOvdFld() { PageClear(); }

int CSheetOvdFld::AddSlotPage(Slot slot, CPropertyPage* (*make)(), CPropertyDataOvd* data) {
    CPropertyPage* page = MakeSlotPage(slot, make);
    if (!page) return 0;
    if (COvdPage* ovdPage = DYNAMIC_DOWNCAST(COvdPage, page)) ovdPage->m_pOvdData = data;
    return 1;
}

void CSheetOvdFld::PageClear() {
    if (!m_data) return;
    DelSlotPages(kClearOrder, std::size(kClearOrder));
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
            if (!ObjectPages(data, title, pages)) return 1;
            break;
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
    return CSlotSheet::DoModal();
}

BOOL CSheetOvdFld::OnInitDialog() {
    const BOOL result = CSlotSheet::OnInitDialog();
    AddResetButton();
    return result;
}

void CSheetOvdFld::OnBtnReset() {
    bool openTabOnly = false;
    if (!AskReset(openTabOnly)) return;
    if (!m_store || !m_data) return;
    auto* store = dynamic_cast<CRegistryData*>(m_store);
    if (!store) return;

    CPropertyDataOvd temp;
    CPropertyPage* active = GetActivePage();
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
    int first = 0;
    int last = 0;
    ResetRange(openTabOnly, first, last);
    for (int i = first; i <= last; ++i) {
        CPropertyPage* page = GetPage(i);
        if (!page) continue;
        for (const ResetRow& row : rows) {
            if (!page->IsKindOf(row.cls)) continue;
            if (auto* held = DYNAMIC_DOWNCAST(COvdPage, SlotPage(row.slot))) held->ResetData(target);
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
