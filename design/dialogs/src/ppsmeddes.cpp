// The form-definition property sheet: its page sets, the reset of the
// initial values and the activation hook of the class-interface page.
#include "ppsmeddes.h"

#include <new>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "colorsheet.h"
#include "meddesinfo.h"
#include "reset.h"

namespace {

const UINT kTitleDocument = 67;
const UINT kTitleInitial = 379;
// A message number for frMessageBox, unlike the two titles above, which are string ids for
// MyLoadString.
const UINT kNoMemory = 2;

}  // namespace

// --- the pages ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpgMedDesBase, CPropertyPage)

int MedMaxSteps(int unit) {
    // The limit is set once, in inches, and carried over through lp, so that it is the same length
    // in whatever unit the page shows.
    const int lp = UNITtoLP(UNIT_INCH, DATAtoUNIT(UNIT_INCH, 2250));
    return UNITtoDATA(unit, LPtoUNIT(unit, lp));
}

int MedDigits(int value) {
    CString text;
    text.Format("%d", value);
    return text.GetLength();
}

// The pages reverse this with UNITstrtof followed by UNITtoLP.
CString MedLength(int unit, int lp) { return UNITftostr(unit, LPtoUNIT(unit, lp)); }

// Serves pages that need no set-up before their data is loaded; a page that does calls
// CPropertyPage's version and repeats these steps itself.
BOOL CPpgMedDesBase::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_bInitialized = 1;
    LoadData();
    return TRUE;
}

// --- the sheet ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpsMedDes, CPropertySheet)

BEGIN_MESSAGE_MAP(CPpsMedDes, CPropertySheet)
    ON_BN_CLICKED(IDC_MEDDES_RESET, OnBtnReset)
END_MESSAGE_MAP()

CPpsMedDes::CPpsMedDes(LPCTSTR caption, CWnd* parent, UINT firstPage)
    : CPropertySheet(caption, parent, firstPage) {
    // Leaves out the Apply button; the flag has to be set before the sheet's window is created.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CPpsMedDes::~CPpsMedDes() {
    DeletePages();
    m_reset.m_resetFont.DeleteObject();
    m_reset.m_resetButton.DestroyWindow();
}

// Answers FALSE instead of throwing, so that calls can be chained with && and stop at the first
// failure. Pages made before it stay until DeletePages frees them.
template <typename Page>
BOOL CPpsMedDes::Make(Page*& page) {
    try {
        page = new Page;
    } catch (const std::bad_alloc&) {
        page = nullptr;
        return FALSE;
    }
    return TRUE;
}

template <typename Page>
void CPpsMedDes::Free(Page*& page) {
    if (page == nullptr) return;
    // A page made but never added, as after a failed Make, has no index and must not be removed.
    // One that was added leaves the sheet before it is deleted.
    if (GetPageIndex(page) >= 0) RemovePage(page);
    delete page;
    page = nullptr;
}

// Accepts null, so that the callers can list optional pages without testing them.
void CPpsMedDes::AddWithData(CPpgMedDesBase* page) {
    if (page == nullptr) return;
    AddPage(page);
    page->SetMedDesInfo(m_pMedDesInfo);
}

BOOL CPpsMedDes::SetMedPages(CMedDesInfo* info, CRegistryData* store) {
    DeletePages();
    m_pMedDesInfo = info;
    m_pRegData = store;
    // A store means that the initial values are edited: the font and class-interface pages are
    // then left out and the title changes.
    const bool initial = store != nullptr;
    const bool classIn = !initial && (info->GetMedConst()->Byte(MEDCONST_FLAG36) & MEDC36_CLASSIF) != 0;
    bool made = Make(m_pPpgMedDes) && Make(m_pPpgZoom) && Make(m_pPpgBind);
    if (made && !initial) made = Make(m_pPpgDscFont) && (!classIn || Make(m_pPpgClassIn));
    if (made) made = Make(m_pPpgBarcode);
    if (!made) {
        frMessageBox(kNoMemory, 0);
        return FALSE;
    }
    SetTitle(MyLoadString(initial ? kTitleInitial : kTitleDocument));
    AddWithData(m_pPpgMedDes);
    AddWithData(m_pPpgZoom);
    AddWithData(m_pPpgBind);
    AddWithData(m_pPpgDscFont);
    AddWithData(m_pPpgClassIn);
    AddWithData(m_pPpgBarcode);
    return TRUE;
}

BOOL CPpsMedDes::SetOvdPages(CMedDesInfo* info, CRegistryData* store) {
    DeletePages();
    m_pMedDesInfo = info;
    m_pRegData = store;
    // For initial values the overlay has no pages, and this still counts as success.
    if (store != nullptr) return TRUE;
    if (!(Make(m_pPpgOvdDes) && Make(m_pPpgDscFont))) {
        frMessageBox(kNoMemory, 0);
        return FALSE;
    }
    SetTitle(MyLoadString(kTitleDocument));
    AddWithData(m_pPpgOvdDes);
    AddWithData(m_pPpgDscFont);
    return TRUE;
}

void CPpsMedDes::DeletePages() {
    // The info pointer marks that a page set exists. It is set before the first Make, so that a
    // set made only in part is freed as well.
    if (m_pMedDesInfo == nullptr) return;
    Free(m_pPpgMedDes);
    Free(m_pPpgZoom);
    Free(m_pPpgBind);
    Free(m_pPpgDscFont);
    Free(m_pPpgClassIn);
    Free(m_pPpgOvdDes);
    Free(m_pPpgBarcode);
    m_pMedDesInfo = nullptr;
    m_pRegData = nullptr;
}

BOOL CPpsMedDes::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    if (m_pRegData != nullptr) m_reset.Create(this, IDC_MEDDES_RESET);
    return result;
}

LRESULT CPpsMedDes::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The page's window does not exist until the page is first shown, hence the test of m_hWnd
    // before the lists are hidden.
    if (message == WM_NCACTIVATE && wParam == TRUE && m_pPpgClassIn != nullptr &&
        m_pPpgClassIn->m_hWnd != nullptr)
        m_pPpgClassIn->HidePartLists();
    return CPropertySheet::DefWindowProc(message, wParam, lParam);
}

// Takes the stored values into the form data and then into the page's members; the controls are
// not touched here. A page without a branch is left alone.
void CPpsMedDes::ResetPage(CPropertyPage* page) {
    CMedDesInfo* info = m_pMedDesInfo;
    if (page == m_pPpgMedDes) {
        info->ExchangePaper(m_pRegData, FALSE);
        info->SetReset(TRUE);
        m_pPpgMedDes->LoadData();
        info->SetReset(FALSE);
    } else if (page == m_pPpgZoom) {
        info->ExchangeZoom(m_pRegData, FALSE);
        m_pPpgZoom->LoadData();
    } else if (page == m_pPpgBind) {
        info->ExchangeBind(m_pRegData, FALSE);
        m_pPpgBind->LoadData();
    } else if (page == m_pPpgBarcode) {
        info->ExchangeBarcode(m_pRegData, FALSE);
        m_pPpgBarcode->LoadData();
    }
}

void CPpsMedDes::OnBtnReset() {
    if (m_pRegData == nullptr || m_pMedDesInfo == nullptr) return;
    CReset reset;
    reset.SetPageCnt(GetPageCount());
    CString name;
    GetWindowText(name);
    reset.SetSheetName(name);
    if (reset.DoModal() == IDCANCEL) return;
    if (reset.GetSelectPage()) {
        ResetPage(GetActivePage());
    } else {
        for (int i = 0; i < GetPageCount(); ++i) ResetPage(GetPage(i));
    }
    // LoadData changed only members, so the page in front is activated again to show them; the
    // zoom and binding pages do the same when they are next opened.
    if (CPropertyPage* active = GetActivePage()) active->OnSetActive();
}
