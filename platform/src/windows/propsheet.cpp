// Property sheets, their pages and wizards.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "plat/msgseam.h"
#include "plat/propsheet.h"
#include "plat/resource.h"
#include "plat/trace.h"
#include "plat/winapp.h"
#include "windows/controls_internal.h"
#include "windows/dialog_internal.h"
#include "windows/templates.h"
#include "windows/windowtexts.h"
#include "windows/wnd_internal.h"

using namespace plat::wnd::detail;

// Runs tabbed property sheets and wizards: a sheet window holds its pages as child dialogs, makes
// a page's window when that page is first shown, and turns its buttons into callbacks on the
// pages. DoModal and Create both go through MakeWindow, and the WM_INITDIALOG handler then builds
// the controls and shows the start page. Page changes meet in Activate, which asks the old page to
// let go before the new one appears. The page array, m_nActive and the tab items share one
// numbering and must stay in step. Page callbacks may close the sheet, so handlers test the window
// again after them.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// The fallback must not be null, since it becomes a std::string when the id has no string entry.
std::string Text(UINT id, const char* fallback) {
    std::string s;
    if (plat::res::LoadStringEntry(id, s)) return s;
    return fallback;
}

// Caption id 0 means no caption. An id without a string entry also gives an empty string, so
// callers can't tell the two apart.
CString LoadCaption(UINT id) {
    if (id == 0) return CString();
    std::string s;
    if (plat::res::LoadStringEntry(AfxGetResourceHandle(), id, s)) return CString(s.c_str());
    return CString();
}

// Gives 0 both for a null name and for a name that is a real string, so 0 means "no numeric
// template" to the callers.
UINT TemplateIdOf(LPCSTR name) {
    return name && IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(name)) : 0;
}

// Works for numeric template names alone: a page named by a string fails here, and MakeWindow then
// refuses to open the sheet. The page's own hInstance wins over the default resource handle. When
// this returns false, t must not be relied on.
bool ParsePageTemplate(const PROPSHEETPAGE& psp, DialogTemplate& t) {
    UINT id = TemplateIdOf(psp.pszTemplate);
    if (!id) return false;
    size_t size = 0;
    HINSTANCE inst = psp.hInstance ? psp.hInstance : AfxGetResourceHandle();
    const BYTE* data = FindTemplate(inst, 5, id, &size);
    return data && ParseDialogTemplate(data, size, t);
}

// The first control of a page that takes the Tab key.
HWND FirstStopOf(HWND page) { return page ? GetNextDlgTabItem(page, nullptr, FALSE) : nullptr; }

}  // namespace

// --- CPropertyPage
// --------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage() { CommonConstruct(nullptr, 0); }
CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) {
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}
CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption) {
    CommonConstruct(lpszTemplateName, nIDCaption);
}
CPropertyPage::~CPropertyPage() {
    // The sheet keeps raw pointers to its pages, so the entry has to go before this object does.
    // Otherwise the sheet's loops over m_pages would follow a dead pointer.
    if (m_pSheet) {
        // A page that dies before its sheet leaves it.
        CPropertySheet* sheet = m_pSheet;
        m_pSheet = nullptr;
        for (INT_PTR i = 0; i < sheet->m_pages.GetSize(); ++i)
            if (sheet->m_pages[i] == this) {
                sheet->m_pages.RemoveAt(i);
                break;
            }
    }
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}
void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption) {
    CommonConstruct(lpszTemplateName, nIDCaption);
}

// Resets m_psp completely, so flags set on it earlier are lost when Construct is called again.
void CPropertyPage::CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption) {
    std::memset(&m_psp, 0, sizeof m_psp);
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = PSP_DEFAULT;
    // The name is kept as a bare pointer, so a string name must outlive the page. A numeric id
    // made with MAKEINTRESOURCE has no such limit.
    m_psp.pszTemplate = lpszTemplateName;
    m_lpszTemplateName = lpszTemplateName;
    if (UINT id = TemplateIdOf(lpszTemplateName)) m_nIDHelp = id;
    if (nIDCaption) {
        m_strCaption = LoadCaption(nIDCaption);
        // pszTitle points into the buffer of m_strCaption. The caption must therefore not be
        // reassigned while the title is in use, unless pszTitle is set again.
        m_psp.pszTitle = m_strCaption;
        // Without this flag the title on the tab, or in the wizard's caption bar, comes from the
        // caption in the page's dialog template.
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

UINT CPropertyPage::SeamTemplateId() const { return TemplateIdOf(m_psp.pszTemplate); }

// Stores the flag before telling the sheet, because PageModified reads m_bModified of the pages to
// decide whether Apply stays enabled.
void CPropertyPage::SetModified(BOOL bChanged) {
    m_bModified = bChanged;
    if (m_pSheet) m_pSheet->PageModified(this, bChanged);
}

// Asks the other pages in page order and stops at the first nonzero answer. Pages that haven't
// been shown yet have no window and are passed over, so a 0 can also mean that nobody was there to
// ask.
LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam) {
    if (!m_pSheet || !m_pSheet->m_hWnd) return 0;
    for (int i = 0; i < m_pSheet->GetPageCount(); ++i) {
        CPropertyPage* p = m_pSheet->GetPage(i);
        if (p == this || !p->m_hWnd) continue;
        if (LRESULT r = p->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam)) return r;
    }
    return 0;
}

void CPropertyPage::CancelToClose() {
    if (m_pSheet && m_pSheet->m_hWnd) m_pSheet->SendMessage(PSM_CANCELTOCLOSE);
}

// The first activation after MakePage skips the transfer from members to controls. Later ones
// refresh the controls, so values changed by another page in the meantime show up.
BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

// UpdateData(TRUE) copies the controls into the members and returns FALSE when validation fails,
// which keeps the page current. OnApply can count on fresh members because the sheet runs this on
// the current page first.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

// Accepts by default. An override that returns FALSE stops ApplyAll at this page and keeps the
// sheet open.
BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
// The two wizard steps answer alike: 0 goes to the neighbouring page, -1 stays, and another value
// names the template id of the page to go to.
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

// The sheet handles the dialog keys of its pages.
BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }

// Translates notifications that come from the owning sheet's window into the virtual callbacks.
// Notifications from the page's own controls have another hwndFrom and go on to CDialog.
BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && m_pSheet && hdr->hwndFrom == m_pSheet->m_hWnd) {
        LRESULT r = 0;
        switch (hdr->code) {
        // A refused activation is reported as -1, while the two cases for killing and cancelling
        // report a refusal as TRUE. The callbacks themselves return TRUE for "yes", so the sense
        // is turned round here.
        case PSN_SETACTIVE: r = OnSetActive() ? 0 : -1; break;
        case PSN_KILLACTIVE: r = OnKillActive() ? FALSE : TRUE; break;
        // A refusal maps to the code that also leaves the current page where it is.
        case PSN_APPLY: r = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE; break;
        case PSN_RESET: OnReset(); break;
        case PSN_QUERYCANCEL: r = OnQueryCancel() ? FALSE : TRUE; break;
        case PSN_WIZNEXT: r = OnWizardNext(); break;
        case PSN_WIZBACK: r = OnWizardBack(); break;
        case PSN_WIZFINISH: r = OnWizardFinish() ? FALSE : TRUE; break;
        case PSN_HELP: SendMessage(WM_COMMAND, ID_HELP); break;
        default: return CDialog::OnNotify(wParam, lParam, pResult);
        }
        // pResult may be null. The notification still counts as handled then, but its answer is
        // dropped.
        if (pResult) *pResult = r;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

// --- the sheet as a test's script sees it -----------------------------------------------------------------

class QivSheetAccess {
public:
    // Gives the raw m_nActive, which is -1 while no page is shown. GetActiveIndex differs in that
    // it falls back to the start page before the window exists.
    static int Active(const CPropertySheet* s) { return s->m_nActive; }
    // Null both before the sheet has a window and for a wizard, which is built without a tab
    // control. Callers use that to skip their tab updates.
    static HWND Tab(const CPropertySheet* s) {
        return s->GetTabControl() ? s->GetTabControl()->m_hWnd : nullptr;
    }
};

namespace {

// Lets a script drive the sheet like an ordinary dialog. Control access goes to an inner dialog
// adapter on the sheet's window, while page questions go to the sheet object. The sheet pointer is
// borrowed, so the adapter must not outlive the sheet.
class SheetAdapter : public plat::wnd::ScriptedSheet {
public:
    SheetAdapter(CPropertySheet* sheet, UINT templateId)
        : m_sheet(sheet), m_inner(MakeDialogAdapter(sheet->m_hWnd, templateId, sheet)) {}
    UINT TemplateId() const override { return m_inner->TemplateId(); }
    bool HasControl(int id) const override { return m_inner->HasControl(id); }
    std::string GetText(int id) const override { return m_inner->GetText(id); }
    bool SetText(int id, std::string_view text) override { return m_inner->SetText(id, text); }
    int GetCheck(int id) const override { return m_inner->GetCheck(id); }
    bool SetCheck(int id, int state) override { return m_inner->SetCheck(id, state); }
    int GetSelection(int id) const override { return m_inner->GetSelection(id); }
    bool SetSelection(int id, int index) override { return m_inner->SetSelection(id, index); }
    bool IsEnabled(int id) const override { return m_inner->IsEnabled(id); }
    bool PressButton(int id) override { return m_inner->PressButton(id); }
    bool IsEnded() const override { return m_inner->IsEnded(); }
    int Result() const override { return m_inner->Result(); }
    HWND Hwnd() const override { return m_inner->Hwnd(); }
    CWnd* Object() const override { return m_sheet; }
    int FocusId() const override { return m_inner->FocusId(); }
    void Pump() override { m_inner->Pump(); }
    int PageCount() const override { return m_sheet->GetPageCount(); }
    int ActivePage() const override { return m_sheet->GetActiveIndex(); }
    // Returns 0 when no page is active as well as when the active page has no numeric template.
    UINT ActivePageTemplate() const override {
        CPropertyPage* p = m_sheet->GetActivePage();
        return p ? TemplateIdOf(p->m_psp.pszTemplate) : 0;
    }
    // Returns whether the wanted page is active afterwards, not whether the click was delivered.
    // If the current page refuses to let go, the index stays as it was and the result is false.
    bool ClickTab(int index) override {
        if (IsEnded()) return false;
        if (m_sheet->IsWizard()) {
            // A wizard has no tabs to click, so the page is chosen directly. A sheet goes through
            // its tab control instead.
            m_sheet->SetActivePage(index);
        } else {
            HWND tab = QivSheetAccess::Tab(m_sheet);
            if (!tab) return false;
            ClickTabItem(tab, index);
        }
        // Messages still waiting are handled before the active index is compared.
        Pump();
        return m_sheet->GetActiveIndex() == index;
    }

private:
    CPropertySheet* m_sheet;
    std::unique_ptr<plat::wnd::ScriptedDialog> m_inner;
};

}  // namespace

// --- CPropertySheet
// ------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_COMMAND(IDHELP, OnHelp)
    ON_COMMAND(ID_WIZBACK, OnWizBack)
    ON_COMMAND(ID_WIZNEXT, OnWizNext)
    ON_COMMAND(ID_WIZFINISH, OnWizFinish)
    ON_WM_CLOSE()
    ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabChange)
    ON_MESSAGE(PSM_SETCURSEL, HandleSetCurSel)
    ON_MESSAGE(PSM_SETCURSELID, HandleSetCurSelId)
    ON_MESSAGE(PSM_CHANGED, HandleChanged)
    ON_MESSAGE(PSM_UNCHANGED, HandleUnchanged)
    ON_MESSAGE(PSM_CANCELTOCLOSE, HandleCancelToClose)
    ON_MESSAGE(PSM_QUERYSIBLINGS, HandleQuerySiblings)
    ON_MESSAGE(PSM_APPLY, HandleApply)
    ON_MESSAGE(PSM_SETTITLE, HandleSetTitle)
    ON_MESSAGE(PSM_SETWIZBUTTONS, HandleSetWizButtons)
    ON_MESSAGE(PSM_PRESSBUTTON, HandlePressButton)
    ON_MESSAGE(PSM_SETFINISHTEXT, HandleSetFinishText)
    ON_MESSAGE(PSM_GETTABCONTROL, HandleGetTabControl)
    ON_MESSAGE(PSM_GETCURRENTPAGEHWND, HandleGetCurrentPage)
    ON_MESSAGE(PSM_ISDIALOGMESSAGE, HandleIsDialogMessage)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() { CommonConstruct(nullptr, 0); }

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = LoadCaption(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption ? pszCaption : "";
}

// The sheet doesn't own its pages and doesn't delete them. It clears their back pointers, so a
// page that lives longer doesn't look for itself in a dead sheet from its destructor.
CPropertySheet::~CPropertySheet() {
    // The window goes first, while the array and the pages' links to the sheet are still intact
    // for messages sent during destruction.
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
    for (INT_PTR i = 0; i < m_pages.GetSize(); ++i)
        static_cast<CPropertyPage*>(m_pages[i])->m_pSheet = nullptr;
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = LoadCaption(nIDCaption);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption ? pszCaption : "";
}

// Clears m_psh but leaves m_pages alone. Wizard mode and other flags must be set after this call,
// since they would be wiped by it.
void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage) {
    std::memset(&m_psh, 0, sizeof m_psh);
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    // Taken unchecked, because pages are normally added later. HandleInitDialog falls back to page
    // 0 when the index is out of range.
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
}

// Stores the pointer without taking ownership and without looking for duplicates. A null page is
// ignored.
void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (!pPage) return;
    m_pages.Add(pPage);
    pPage->m_pSheet = this;
    // Before the sheet is open, the array entry is enough: HandleInitDialog makes the tab items
    // from it later.
    if (!m_hWnd) return;
    // Added while the sheet is open: a new tab, the page made when shown.
    if (HWND tab = QivSheetAccess::Tab(this)) {
        CString title;
        if (pPage->m_psp.dwFlags & PSP_USETITLE)
            title = pPage->m_psp.pszTitle ? pPage->m_psp.pszTitle : "";
        else {
            // Without a title of its own the page takes the caption of its template. If that can't
            // be parsed, the tab is added with an empty label, so tab and page numbers still
            // agree.
            DialogTemplate t;
            if (ParsePageTemplate(pPage->m_psp, t)) title = t.caption.c_str();
        }
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(title));
        ::SendMessage(tab, TCM_INSERTITEM, static_cast<WPARAM>(m_pages.GetSize() - 1),
                      reinterpret_cast<LPARAM>(&item));
    }
    UpdateHelpButton();
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    int i = GetPageIndex(pPage);
    // A page that isn't in this sheet has index -1 and is ignored.
    if (i >= 0) RemovePage(i);
}

// Takes the page out of the array, the tab control and the active index together. The page object
// survives and is merely detached. Numbers out of range do nothing.
void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CPropertyPage* page = GetPage(nPage);
    if (m_hWnd) {
        if (nPage == m_nActive) {
            // The page shown goes: the one after it (or before) is shown instead.
            int other = nPage + 1 < GetPageCount() ? nPage + 1 : nPage - 1;
            if (other >= 0) {
                // Done while the page is still in the array, so both indexes keep their meaning
                // inside Activate. The killed argument is true, so the page being removed isn't
                // asked and can't refuse.
                Activate(other, nPage + 1 < GetPageCount() ? 1 : -1, true);
            }
        }
        // The window is destroyed while m_pSheet is still set, so the page can reach its sheet
        // while it goes.
        if (page->m_hWnd) page->DestroyWindow();
        if (HWND tab = QivSheetAccess::Tab(this))
            ::SendMessage(tab, TCM_DELETEITEM, static_cast<WPARAM>(nPage), 0);
    }
    m_pages.RemoveAt(nPage);
    page->m_pSheet = nullptr;
    // Pages behind the removed one move down by one. With three pages and page 1 active, removing
    // page 1 first activates page 2, and the step down then makes it 1, the same page under its
    // new number. If the index still equals nPage, no replacement was shown, and -1 says so.
    if (m_nActive > nPage)
        --m_nActive;
    else if (m_nActive == nPage)
        m_nActive = -1;
    if (m_nActive >= GetPageCount()) m_nActive = GetPageCount() - 1;
    // Before the window exists the start page must stay in range. With three pages and start page
    // 2, removing one leaves two, and 2 >= 2 resets the start to 0. The max keeps start page 0
    // untouched by the test when the sheet is empty.
    if (!m_hWnd && m_psh.nStartPage >= static_cast<UINT>(std::max(1, GetPageCount()))) m_psh.nStartPage = 0;
    // The item was deleted from the tab control above, so its selection is set again to match
    // m_nActive.
    if (m_hWnd && m_nActive >= 0 && HWND(GetTabControl() ? GetTabControl()->m_hWnd : nullptr))
        ::SendMessage(GetTabControl()->m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(m_nActive), 0);
    UpdateHelpButton();
}

int CPropertySheet::GetPageCount() const { return static_cast<int>(m_pages.GetSize()); }

// Returns null out of range, including for -1. Callers rely on this and pass m_nActive without
// testing it first.
CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    if (nPage < 0 || nPage >= GetPageCount()) return nullptr;
    return static_cast<CPropertyPage*>(m_pages[nPage]);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) {
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) == pPage) return i;
    return -1;
}

// Until there is a window, the page that would open first counts as active. The result can be null
// when the sheet is empty or the start index is too large.
CPropertyPage* CPropertySheet::GetActivePage() const {
    if (m_hWnd) return GetPage(m_nActive);
    return GetPage(static_cast<int>(m_psh.nStartPage));
}

int CPropertySheet::GetActiveIndex() const {
    if (m_hWnd) return m_nActive;
    return static_cast<int>(m_psh.nStartPage);
}

// On a closed sheet this only notes where to start. On an open one the message runs the full
// change, and FALSE can mean that the current page refused to be left.
BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0));
}

// An unknown page gives index -1, which the other overload answers with FALSE.
BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

// m_strCaption keeps the plain text without the "Properties" wording. That is added when the title
// is shown, so it isn't applied twice.
void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle) {
    m_strCaption = lpszText ? lpszText : "";
    m_psh.dwFlags = (m_psh.dwFlags & ~static_cast<DWORD>(PSH_PROPTITLE)) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd)
        SendMessage(PSM_SETTITLE, nStyle, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_strCaption)));
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    if (!m_hWnd) return nullptr;
    HWND tab = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL);
    return plat::FromHandleAs<CTabCtrl>(tab);
}

void CPropertySheet::SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }

// Posted, so a page may call this from OnSetActive: the buttons change after the page switch under
// way has finished. Without a window the call has no effect, and MakeWindow sets its own starting
// buttons.
void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    if (m_hWnd) ::PostMessage(m_hWnd, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
}

void CPropertySheet::SetFinishText(LPCTSTR lpszText) {
    // Sent and not posted, because the pointer to the text needs to be good only until this call
    // returns.
    if (m_hWnd) SendMessage(PSM_SETFINISHTEXT, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CPropertySheet::PressButton(int nButton) {
    if (m_hWnd) SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
}

// The result and m_bEnded are stored before the window is touched. DoModal reads them to skip its
// loop or to pick its return value, even if the sheet is ended before the loop starts.
void CPropertySheet::EndDialog(int nEndID) {
    m_nModalResult = nEndID;
    m_bEnded = true;
    if (!m_hWnd) return;
    ::EndDialog(m_hWnd, nEndID);
    // A modal sheet keeps its window until DoModal has enabled the owner again. A modeless one has
    // nobody to clean up after it and loses its window here, so callers must not count on m_hWnd
    // afterwards.
    if (m_bModal)
        EndModalLoop(nEndID);
    else
        DestroyWindow();
}

void CPropertySheet::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

// Takes keyboard messages for the sheet or its descendants and leaves others to the caller.
// Because this is done for the whole sheet, Tab can pass from a page's controls to the sheet's
// buttons.
BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || !m_hWnd) return FALSE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
    // Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp go from tab to tab.
    if (pMsg->message == WM_KEYDOWN && !IsWizard() && (::GetKeyState(VK_CONTROL) & 0x8000) &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_NEXT || pMsg->wParam == VK_PRIOR)) {
        bool back =
            pMsg->wParam == VK_PRIOR || (pMsg->wParam == VK_TAB && (::GetKeyState(VK_SHIFT) & 0x8000));
        int n = GetPageCount();
        if (n > 1 && m_nActive >= 0) {
            // Adding n - 1 steps back without a negative remainder: with three pages on page 0, (0
            // + 2) % 3 gives page 2. Forward from page 2, (2 + 1) % 3 gives 0.
            if (HWND tab = QivSheetAccess::Tab(this)) ClickTabItem(tab, (m_nActive + (back ? n - 1 : 1)) % n);
        }
        // The key is taken even when there is no other tab to go to, so it doesn't reach the
        // focused control as a plain Tab or page key.
        return TRUE;
    }
    return ::IsDialogMessage(m_hWnd, pMsg);
}

// The sheet's own message map comes first, then the application object. Other codes stop here, so
// control notifications aren't offered to the application.
BOOL CPropertySheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) return FALSE;
    if (CWinApp* app = AfxGetApp()) return app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return FALSE;
}

// Falls back to the first page when the start index is out of range, as HandleInitDialog does, so
// the template reported matches the page it tries first.
UINT CPropertySheet::StartTemplateId() const {
    CPropertyPage* p = GetPage(static_cast<int>(m_psh.nStartPage));
    if (!p) p = GetPage(0);
    return p ? TemplateIdOf(p->m_psp.pszTemplate) : 0;
}

// --- making the sheet
// --------------------------------------------------------------------------------------------

namespace {

// Sizes of the sheet's parts, in pixels of its font.
struct SheetMetrics {
    SIZE base{0, 0};
    // Converts horizontal dialog units to pixels, four units to the base width. MulDiv rounds: 7
    // units at a base width of 6 are 42 / 4 = 10.5, giving 11 pixels.
    int DluX(int n) const { return MulDiv(n, base.cx, 4); }
    // Vertical units go eight to the base height. At a height of 13, 14 units are 182 / 8 = 22.75,
    // giving 23 pixels.
    int DluY(int n) const { return MulDiv(n, base.cy, 8); }
};

}  // namespace

// Shared by DoModal and Create. It fails if the window already exists, if there are no pages, or
// if a page's template can't be parsed. On success a page is active and the window is placed, but
// its style was given without WS_VISIBLE.
BOOL CPropertySheet::MakeWindow(CWnd* pParentWnd, bool modal, DWORD style, DWORD exStyle) {
    if (m_hWnd || GetPageCount() == 0) return FALSE;
    plat::wnd::EnsureApplication();
    DialogTemplate first;
    if (!ParsePageTemplate(GetPage(0)->m_psp, first)) return FALSE;
    // The templates are all parsed before a window is made, so a bad one far back fails at once
    // and not when the user first turns to it.
    for (int i = 1; i < GetPageCount(); ++i) {
        DialogTemplate t;
        if (!ParsePageTemplate(GetPage(i)->m_psp, t)) return FALSE;
    }
    DialogTemplate s;
    s.style = style != static_cast<DWORD>(-1)
                  ? style
                  : (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN | DS_3DLOOK);
    // Building the sheet involves resizing and moving it, so it stays hidden until that is
    // finished.
    s.style &= ~WS_VISIBLE;
    s.exStyle = exStyle | WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    // The sheet borrows the font of its first page, which makes the buttons and margins scale with
    // it.
    s.fontPoints = first.fontPoints;
    s.fontWeight = first.fontWeight;
    s.fontItalic = first.fontItalic;
    s.fontCharset = first.fontCharset;
    s.face = first.face;
    // A provisional size. HandleInitDialog works out the real one from the pages and resizes the
    // window.
    s.cx = 10;
    s.cy = 10;
    std::string caption(static_cast<LPCSTR>(m_strCaption));
    if (m_psh.dwFlags & PSH_PROPTITLE)
        caption = plat::msgseam::FormatText(Text(IDS_WND_PROPERTIES_FOR, "%s Properties"), {caption});
    s.caption = caption;
    m_bModal = modal;
    m_bEnded = false;
    m_nModalResult = IDCANCEL;
    // These fields must be set before the window is created, since the init handler depends on
    // m_nActive being -1, and MakeWindow tests it afterwards. It also lets a sheet be opened a
    // second time.
    m_nActive = -1;
    m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
    m_strFinishText.Empty();
    HWND parent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    HWND h = CreateDialogWindow(s, AfxGetResourceHandle(), parent, nullptr, 0, this, true);
    if (!h || m_hWnd != h) return FALSE;
    // The index is still -1 if the init handler gave up or if no page could be activated, so the
    // half-built window is removed.
    if (m_nActive < 0) {
        // No page could be shown.
        DestroyWindow();
        return FALSE;
    }
    // Centred on the owner (or the screen) at its final size.
    RECT wr;
    ::GetWindowRect(h, &wr);
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (parent && ::IsWindowVisible(parent)) ::GetWindowRect(parent, &area);
    // The difference is halved on both axes. A 400 pixel wide sheet on a 1920 pixel wide screen
    // starts at (1920 - 400) / 2 = 760.
    int w = wr.right - wr.left, hgt = wr.bottom - wr.top;
    ::SetWindowPos(h, nullptr, area.left + ((area.right - area.left) - w) / 2,
                   area.top + ((area.bottom - area.top) - hgt) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// Builds the sheet in a fixed order: measure the pages, make the controls, size the window, lay
// out the buttons, show the start page, then call OnInitDialog. An override of OnInitDialog thus
// finds the tab control and the active page ready.
LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) {
    Default();
    HWND h = m_hWnd;
    Window* sw = Find(h);
    if (!sw) return FALSE;
    HFONT font = sw->font;
    SheetMetrics m;
    m.base = DialogBaseUnits(font);

    // The largest page decides the display area.
    int pageW = 0, pageH = 0;
    for (int i = 0; i < GetPageCount(); ++i) {
        DialogTemplate t;
        if (!ParsePageTemplate(GetPage(i)->m_psp, t)) continue;
        // A page may use another font than the sheet, so its units are converted with its own base
        // size. The font serves for measuring alone and is deleted at once.
        HFONT pf = TemplateFont(t);
        SIZE pb = DialogBaseUnits(pf ? pf : font);
        if (pf) DeleteObject(pf);
        pageW = std::max(pageW, MulDiv(t.cx, pb.cx, 4));
        pageH = std::max(pageH, MulDiv(t.cy, pb.cy, 8));
    }
    int mx = m.DluX(7), my = m.DluY(7);
    int bw = m.DluX(50), bh = m.DluY(14);
    bool wizard = IsWizard();
    HINSTANCE inst = AfxGetResourceHandle();
    auto makeButton = [&](const std::string& text, int id, DWORD extra) {
        HWND b =
            ::CreateWindowEx(0, "Button", text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | extra, 0, 0, bw,
                             bh, h, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), inst, nullptr);
        if (b) ::SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return b;
    };

    int clientW = 0, clientH = 0;
    if (!wizard) {
        // The size of 100 by 100 is temporary. The labels have to be in place before
        // TCM_ADJUSTRECT can tell how much room they take.
        HWND tab = ::CreateWindowEx(
            0, "SysTabControl32", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, mx, my, 100, 100,
            h, reinterpret_cast<HMENU>(static_cast<intptr_t>(AFX_IDC_TAB_CONTROL)), inst, nullptr);
        if (!tab) return FALSE;
        ::SendMessage(tab, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        for (int i = 0; i < GetPageCount(); ++i) {
            CPropertyPage* p = GetPage(i);
            std::string title;
            if ((p->m_psp.dwFlags & PSP_USETITLE) && p->m_psp.pszTitle) {
                title = p->m_psp.pszTitle;
            } else {
                DialogTemplate t;
                if (ParsePageTemplate(p->m_psp, t)) title = t.caption;
            }
            TCITEM item{};
            item.mask = TCIF_TEXT;
            item.pszText = title.data();
            ::SendMessage(tab, TCM_INSERTITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
        // With TRUE the control turns the wanted page area into the window size it needs. The
        // edges can become negative, so the size is taken from their differences.
        RECT r{0, 0, pageW, pageH};
        ::SendMessage(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&r));
        int tabW = r.right - r.left, tabH = r.bottom - r.top;
        ::MoveWindow(tab, mx, my, tabW, tabH, FALSE);
        // Now the other way round: from the final window size to the display area within it, which
        // gives the offset of the pages.
        RECT disp{0, 0, tabW, tabH};
        ::SendMessage(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&disp));
        // In client coordinates of the sheet. With margins of 11, a display offset of 4 and 24 and
        // a page width of 300, the area runs from 15 to 315 across and starts at 35.
        m_rcPage = RECT{mx + disp.left, my + disp.top, mx + disp.left + pageW, my + disp.top + pageH};
        clientW = tabW + 2 * mx;
        // Margin, tabs, margin, buttons, margin. With my = 11, tabH = 300 and bh = 23 this is 356.
        clientH = my + tabH + my + bh + my;
        makeButton(Text(IDS_WND_PROPSHEET_OK, "OK"), IDOK, BS_DEFPUSHBUTTON);
        makeButton(Text(IDS_WND_PROPSHEET_CANCEL, "Cancel"), IDCANCEL, BS_PUSHBUTTON);
        if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) {
            HWND apply = makeButton(Text(IDS_WND_PROPSHEET_APPLY, "&Apply"), ID_APPLY_NOW, BS_PUSHBUTTON);
            // Nothing has been changed yet. PageModified enables the button when a page reports a
            // change.
            if (apply) ::EnableWindow(apply, FALSE);
        }
    } else {
        m_rcPage = RECT{mx, my, mx + pageW, my + pageH};
        clientW = pageW + 2 * mx;
        // LayoutButtons finds the line by the same control id, so the two places must agree.
        HWND line = ::CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0,
                                     my + pageH + my, clientW, 2, h,
                                     reinterpret_cast<HMENU>(static_cast<intptr_t>(0x3026)), inst, nullptr);
        (void)line;
        clientH = my + pageH + my + 2 + my + bh + my;
        makeButton(Text(IDS_WND_WIZARD_BACK, "< &Back"), ID_WIZBACK, BS_PUSHBUTTON);
        makeButton(Text(IDS_WND_WIZARD_NEXT, "&Next >"), ID_WIZNEXT, BS_DEFPUSHBUTTON);
        HWND finish = makeButton(Text(IDS_WND_WIZARD_FINISH, "Finish"), ID_WIZFINISH, BS_PUSHBUTTON);
        // Finish is made even when hidden at first, so ShowWizardButtons can later show it in
        // place of Next.
        if (finish && !(m_psh.dwFlags & PSH_WIZARDHASFINISH)) ::ShowWindow(finish, SW_HIDE);
        makeButton(Text(IDS_WND_PROPSHEET_CANCEL, "Cancel"), IDCANCEL, BS_PUSHBUTTON);
    }
    bool help = (m_psh.dwFlags & PSH_HASHELP) != 0;
    // One page with help is enough for the button to exist. UpdateHelpButton then enables it
    // according to the page shown.
    for (int i = 0; i < GetPageCount(); ++i) help |= (GetPage(i)->m_psp.dwFlags & PSP_HASHELP) != 0;
    if (help) makeButton(Text(IDS_WND_PROPSHEET_HELP, "Help"), IDHELP, BS_PUSHBUTTON);

    // The client area to its size.
    RECT want{0, 0, clientW, clientH};
    ::AdjustWindowRectEx(&want, static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLong(h, GWL_EXSTYLE)));
    ::SetWindowPos(h, nullptr, 0, 0, want.right - want.left, want.bottom - want.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Needs the final client size, because the buttons are placed from the right and bottom edges.
    LayoutButtons();
    ::SendMessage(h, DM_SETDEFID, wizard ? ID_WIZNEXT : IDOK, 0);

    // The start page.
    int start = static_cast<int>(m_psh.nStartPage);
    if (start < 0 || start >= GetPageCount()) start = 0;
    // The start page can fail to activate, as when a wizard page declines. The other pages are
    // then tried in order until one is active. No page is current, so killed is true.
    if (!Activate(start, 1, true) && m_nActive < 0) {
        for (int i = 0; i < GetPageCount() && m_nActive < 0; ++i)
            if (i != start) Activate(i, 1, true);
    }
    // The page callbacks above may have closed the sheet.
    if (!::IsWindow(h)) return FALSE;
    if (wizard) ShowWizardButtons();
    UpdateHelpButton();
    BOOL r = OnInitDialog();
    // The focus goes to the page's first control, not to the tab.
    if (r && ::IsWindow(h)) {
        CPropertyPage* page = GetActivePage();
        if (HWND f = page ? FirstStopOf(page->m_hWnd) : nullptr) ::SetFocus(f);
        // FALSE tells the dialog code that the focus has been set here and must not be moved to
        // the first control.
        return FALSE;
    }
    return r;
}

// Places the buttons that exist in one row along the bottom right. Missing ones, such as Apply
// under PSH_NOAPPLYNOW, leave no hole.
void CPropertySheet::LayoutButtons() {
    Window* sw = Find(m_hWnd);
    if (!sw) return;
    SheetMetrics m;
    m.base = DialogBaseUnits(sw->font);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    int mx = m.DluX(7), my = m.DluY(7);
    int bw = m.DluX(50), bh = m.DluY(14), gap = m.DluX(4);
    int y = client.bottom - my - bh;
    std::vector<int> order;
    if (IsWizard())
        order = {ID_WIZBACK, ID_WIZNEXT, IDCANCEL, IDHELP};
    else
        order = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
    std::vector<HWND> present;
    for (int id : order)
        if (HWND b = ::GetDlgItem(m_hWnd, id)) present.push_back(b);
    // For three buttons of 75 pixels and gaps of 6 this is 3 * 75 + 2 * 6 = 237. The max keeps the
    // gap count from going to -1 when no button is present.
    int total =
        static_cast<int>(present.size()) * bw + std::max(0, static_cast<int>(present.size()) - 1) * gap;
    int x = client.right - mx - total;
    for (HWND b : present) {
        int id = ::GetDlgCtrlID(b);
        ::MoveWindow(b, x, y, bw, bh, TRUE);
        if (id == ID_WIZNEXT) {
            // Finish shares the place of Next; Back sits next to Next without a gap.
            if (HWND f = ::GetDlgItem(m_hWnd, ID_WIZFINISH)) ::MoveWindow(f, x, y, bw, bh, TRUE);
        }
        // x moves on after the button is placed, so the gap chosen here is the one to the right of
        // this button.
        x += bw + (id == ID_WIZBACK ? 0 : gap);
    }
    if (IsWizard()) {
        if (HWND line = ::GetDlgItem(m_hWnd, 0x3026))
            ::MoveWindow(line, 0, m_rcPage.bottom + my - 1, client.right, 2, TRUE);
    }
}

// Makes the page's window on first use and returns TRUE at once if it already exists. Success
// doesn't show the page; Activate does that after the page has agreed.
BOOL CPropertySheet::MakePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page) return FALSE;
    if (page->m_hWnd) return TRUE;
    DialogTemplate t;
    if (!ParsePageTemplate(page->m_psp, t)) return FALSE;
    // A page is a control of the sheet: a child dialog without frame.
    t.style = (t.style & ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                             DS_MODALFRAME | WS_VISIBLE | WS_DISABLED)) |
              WS_CHILD | DS_CONTROL;
    t.exStyle = (t.exStyle & ~static_cast<DWORD>(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)) |
                WS_EX_CONTROLPARENT;
    t.x = 0;
    t.y = 0;
    // Both flags start afresh with a new window, and before it is created, so that a page calling
    // SetModified while it initialises isn't overruled afterwards.
    page->m_bFirstSetActive = TRUE;
    page->m_bModified = FALSE;
    HINSTANCE inst = page->m_psp.hInstance ? page->m_psp.hInstance : AfxGetResourceHandle();
    HWND h = CreateDialogWindow(t, inst, m_hWnd, nullptr, 0, page, true);
    if (!h || page->m_hWnd != h) return FALSE;
    // The page follows the tab control in the tab order, before the buttons.
    if (Window* sw = Find(m_hWnd); sw) {
        Window* pw = Find(h);
        auto& kids = sw->children;
        kids.erase(std::remove(kids.begin(), kids.end(), pw), kids.end());
        auto at = kids.begin();
        if (Window* tab = Find(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL))) {
            at = std::find(kids.begin(), kids.end(), tab);
            if (at != kids.end()) ++at;
        }
        // Other pages stay together, in page order.
        while (at != kids.end() && (*at)->isDialog && ((*at)->style & DS_CONTROL)) ++at;
        kids.insert(at, pw);
    }
    PlacePage(page);
    return TRUE;
}

// Gives the page the common area m_rcPage, so smaller pages are stretched to the size of the
// largest one measured at opening.
void CPropertySheet::PlacePage(CPropertyPage* page) {
    if (!page || !page->m_hWnd) return;
    ::SetWindowPos(page->m_hWnd, HWND_TOP, m_rcPage.left, m_rcPage.top, m_rcPage.right - m_rcPage.left,
                   m_rcPage.bottom - m_rcPage.top, SWP_NOACTIVATE);
}

// Returns TRUE when there is no current page or it has no window, as nobody can object then. FALSE
// means that the page wants to stay.
BOOL CPropertySheet::KillCurrent() {
    CPropertyPage* cur = GetPage(m_nActive);
    if (!cur || !cur->m_hWnd) return TRUE;
    return cur->OnKillActive();
}

// Changes the shown page. killed says that the old page has already agreed or need not be asked.
// direction is the step to take when a wizard page declines, and 0 shows the page even if it
// declines. Asking for the active page returns TRUE without callbacks.
BOOL CPropertySheet::Activate(int index, int direction, bool killed) {
    if (index < 0 || index >= GetPageCount()) return FALSE;
    if (index == m_nActive) return TRUE;
    // The handle is copied because a callback may close the sheet, and m_hWnd can no longer be
    // used for the test then.
    HWND self = m_hWnd;
    if (!killed && !KillCurrent()) return FALSE;
    if (!::IsWindow(self)) return FALSE;
    CPropertyPage* old = GetPage(m_nActive);
    int target = index;
    // The limit bounds the search, which normally ends when the target leaves the page range.
    for (int guard = 0; guard <= GetPageCount(); ++guard) {
        if (target < 0 || target >= GetPageCount()) break;
        if (!MakePage(target)) return FALSE;
        CPropertyPage* page = GetPage(target);
        // In a wizard, a page that returns FALSE is skipped: going forward from page 0, if page 1
        // declines, page 2 is asked next. On a tabbed sheet the page is shown whatever it answers.
        if (page->OnSetActive() || !IsWizard() || direction == 0) {
            if (!::IsWindow(self)) return FALSE;
            bool tabHadFocus = false;
            // Read before the pages are switched. If the user is moving along the tabs with the
            // keyboard, the focus should stay on them and not jump into the page.
            if (HWND tab = ::GetDlgItem(self, AFX_IDC_TAB_CONTROL)) tabHadFocus = ::GetFocus() == tab;
            m_nActive = target;
            if (old && old != page && old->m_hWnd) ::ShowWindow(old->m_hWnd, SW_HIDE);
            ::ShowWindow(page->m_hWnd, SW_SHOW);
            if (HWND tab = ::GetDlgItem(self, AFX_IDC_TAB_CONTROL))
                ::SendMessage(tab, TCM_SETCURSEL, static_cast<WPARAM>(target), 0);
            if (IsWizard()) {
                // A wizard's caption is the page's title.
                std::string title;
                if ((page->m_psp.dwFlags & PSP_USETITLE) && page->m_psp.pszTitle) {
                    title = page->m_psp.pszTitle;
                } else {
                    DialogTemplate t;
                    if (ParsePageTemplate(page->m_psp, t)) title = t.caption;
                }
                // A page without a title falls back to the sheet's caption, so the title bar isn't
                // blank.
                if (title.empty()) title = static_cast<LPCSTR>(m_strCaption);
                ::SetWindowText(self, title.c_str());
            }
            UpdateHelpButton();
            // The page a person now sees, for the real-window tests.
            if (plat::trace::On())
                plat::trace::Line("sheet page index=" + std::to_string(target) +
                                  " template=" + std::to_string(TemplateIdOf(page->m_psp.pszTemplate)));
            // While the sheet is still hidden the focus is left alone. HandleInitDialog sets it at
            // the end.
            if (!tabHadFocus && ::IsWindowVisible(self)) {
                if (HWND f = FirstStopOf(page->m_hWnd)) ::SetFocus(f);
            }
            return TRUE;
        }
        if (!::IsWindow(self)) return FALSE;
        target += direction;
    }
    // No page wanted to be shown: the old one stays.
    if (old && old->m_hWnd) old->OnSetActive();
    return FALSE;
}

// Calls OnApply on the pages that have a window; pages not yet visited have nothing to apply. It
// doesn't run OnKillActive, so callers run KillCurrent first. Pages before a refusing one stay
// applied.
BOOL CPropertySheet::ApplyAll() {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* p = GetPage(i);
        if (!p->m_hWnd) continue;
        if (!p->OnApply()) {
            // The page that refused is shown, and the sheet stays open.
            if (i != m_nActive) Activate(i, 0, true);
            return FALSE;
        }
        // An OnApply that closes the sheet ends the loop, because the remaining pages have lost
        // their windows too.
        if (!m_hWnd) return FALSE;
        p->m_bModified = FALSE;
    }
    if (HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW)) ::EnableWindow(apply, FALSE);
    return TRUE;
}

// Pages that were never shown aren't told, as they have no window and no edits to throw away.
void CPropertySheet::ResetAll() {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* p = GetPage(i);
        if (p->m_hWnd) p->OnReset();
    }
}

void CPropertySheet::UpdateHelpButton() {
    if (!m_hWnd) return;
    HWND help = ::GetDlgItem(m_hWnd, IDHELP);
    if (!help) return;
    CPropertyPage* p = GetPage(m_nActive);
    ::EnableWindow(help, p && (p->m_psp.dwFlags & PSP_HASHELP) ? TRUE : FALSE);
}

// Sets the wizard buttons from m_dwWizButtons and m_strFinishText. A finish text takes over: it
// hides Back and Next and leaves Finish enabled, whatever the flags say.
void CPropertySheet::ShowWizardButtons() {
    if (!m_hWnd || !IsWizard()) return;
    HWND back = ::GetDlgItem(m_hWnd, ID_WIZBACK);
    HWND next = ::GetDlgItem(m_hWnd, ID_WIZNEXT);
    HWND finish = ::GetDlgItem(m_hWnd, ID_WIZFINISH);
    DWORD f = m_dwWizButtons;
    bool hasFinish = (m_psh.dwFlags & PSH_WIZARDHASFINISH) != 0;
    if (!m_strFinishText.IsEmpty()) {
        if (back) ::ShowWindow(back, SW_HIDE);
        if (next) ::ShowWindow(next, SW_HIDE);
        if (finish) {
            ::SetWindowText(finish, m_strFinishText);
            ::ShowWindow(finish, SW_SHOW);
            ::EnableWindow(finish, TRUE);
        }
    } else {
        if (back) {
            ::ShowWindow(back, SW_SHOW);
            ::EnableWindow(back, (f & PSWIZB_BACK) ? TRUE : FALSE);
        }
        // With PSWIZB_BACK | PSWIZB_FINISH and no PSH_WIZARDHASFINISH, this is true, so Next is
        // hidden and Finish is shown and enabled. PSWIZB_DISABLEDFINISH also shows Finish but
        // keeps it grey, even together with PSWIZB_FINISH.
        bool finishShown = hasFinish || (f & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH));
        if (next) {
            ::ShowWindow(next, (finishShown && !hasFinish) ? SW_HIDE : SW_SHOW);
            ::EnableWindow(next, (f & PSWIZB_NEXT) ? TRUE : FALSE);
        }
        if (finish) {
            ::ShowWindow(finish, finishShown ? SW_SHOW : SW_HIDE);
            ::EnableWindow(finish, (f & PSWIZB_DISABLEDFINISH)          ? FALSE
                                   : ((f & PSWIZB_FINISH) || hasFinish) ? TRUE
                                                                        : FALSE);
        }
    }
    // The default button: Next, else Finish.
    UINT def = 0;
    if (next && ::IsWindowVisible(next) && ::IsWindowEnabled(next))
        def = ID_WIZNEXT;
    else if (finish && ::IsWindowVisible(finish) && ::IsWindowEnabled(finish))
        def = ID_WIZFINISH;
    if (def) ::SendMessage(m_hWnd, DM_SETDEFID, def, 0);
    // A button that went away hands the focus on.
    HWND focus = ::GetFocus();
    // A hidden or disabled window can't usefully hold the focus: the keyboard would seem dead to
    // the user.
    if (focus && (focus == back || focus == next || focus == finish) &&
        (!::IsWindowVisible(focus) || !::IsWindowEnabled(focus))) {
        if (HWND d = def ? ::GetDlgItem(m_hWnd, static_cast<int>(def)) : nullptr) ::SetFocus(d);
    }
}

void CPropertySheet::PageModified(CPropertyPage*, BOOL changed) {
    if (!m_hWnd) return;
    HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW);
    if (!apply) return;
    // A change on one page is enough. When a page reports no change, the others are searched, so
    // with two modified pages Apply stays enabled until both are clear.
    bool any = changed != FALSE;
    for (int i = 0; i < GetPageCount() && !any; ++i) any = GetPage(i)->m_bModified != FALSE;
    ::EnableWindow(apply, any ? TRUE : FALSE);
}

// --- running it
// --------------------------------------------------------------------------------------------------

INT_PTR CPropertySheet::DoModal() {
    plat::wnd::EnsureApplication();
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    // The top-level window has to be the owner. Disabling a child alone would leave the rest of
    // the application's window open to input.
    HWND owner = parent && parent->m_hWnd ? ::GetAncestor(parent->m_hWnd, GA_ROOT) : nullptr;
    ModalFocusReturn focusBack(owner);
    // Returns -1 when the sheet can't be made. The owner hasn't been disabled yet, so nothing
    // needs undoing.
    if (!MakeWindow(owner ? CWnd::FromHandle(owner) : nullptr, true, static_cast<DWORD>(-1), 0)) return -1;
    // An owner that was already disabled, perhaps by another modal window, must not be enabled by
    // this sheet when it ends.
    bool disable = owner && ::IsWindowEnabled(owner);
    if (disable) ::EnableWindow(owner, FALSE);
    SheetAdapter adapter(this, StartTemplateId());
    INT_PTR r = RunModalDialog(m_hWnd, adapter, [this] {
        // A callback may have ended the sheet during creation. Entering the loop then would wait
        // for an end that has already happened.
        if (!m_bEnded) RunModalLoop(0);
    });
    if (m_bEnded) r = m_nModalResult;
    // Comes before the sheet is destroyed. If the owner were still disabled at that moment,
    // Windows would activate some other window.
    if (disable && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    if (owner && ::IsWindow(owner)) ::SetActiveWindow(owner);
    m_bModal = false;
    return r;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    DWORD style = dwStyle;
    if (style == static_cast<DWORD>(-1))
        style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    m_psh.dwFlags |= PSH_MODELESS;
    // WS_VISIBLE is held back so the window appears once, already filled, sized and centred.
    if (!MakeWindow(pParentWnd ? pParentWnd : m_pParentWnd, false, style & ~WS_VISIBLE, dwExStyle))
        return FALSE;
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return TRUE;
}

// --- buttons and messages
// ------------------------------------------------------------------------------------------

void CPropertySheet::OnOK() {
    if (IsWizard()) return;
    HWND self = m_hWnd;
    if (!KillCurrent() || !::IsWindow(self)) return;
    if (!ApplyAll() || !::IsWindow(self)) return;
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    HWND self = m_hWnd;
    HWND cancel = ::GetDlgItem(self, IDCANCEL);
    // After HandleCancelToClose the button is disabled, and this test also stops Escape and the
    // close box, which arrive here without a click on it.
    if (cancel && !::IsWindowEnabled(cancel)) return;
    CPropertyPage* cur = GetPage(m_nActive);
    if (cur && cur->m_hWnd && !cur->OnQueryCancel()) return;
    if (!::IsWindow(self)) return;
    // Runs after the current page has agreed to the cancel, so a refused cancel doesn't reset
    // anything.
    ResetAll();
    if (!::IsWindow(self)) return;
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnClose() { OnCancel(); }

void CPropertySheet::OnApplyNow() {
    HWND self = m_hWnd;
    if (!KillCurrent() || !::IsWindow(self)) return;
    if (!ApplyAll() || !::IsWindow(self)) return;
    // The current page is shown again with what was applied.
    if (CPropertyPage* cur = GetPage(m_nActive)) cur->OnSetActive();
}

void CPropertySheet::OnHelp() {
    CPropertyPage* cur = GetPage(m_nActive);
    if (cur && cur->m_hWnd && (cur->m_psp.dwFlags & PSP_HASHELP)) cur->SendMessage(WM_COMMAND, ID_HELP);
}

// Asks the page first and then moves. On page 0 the target becomes -1, so nothing happens.
void CPropertySheet::OnWizBack() {
    CPropertyPage* cur = GetPage(m_nActive);
    if (!cur) return;
    HWND self = m_hWnd;
    int from = m_nActive;
    LRESULT r = cur->OnWizardBack();
    // The page may have switched the sheet itself inside the callback. Moving again would take the
    // user one page too far.
    if (r == -1 || !::IsWindow(self) || m_nActive != from) return;
    int target = from - 1;
    if (r != 0) {
        target = -1;
        // The answer is a template id: 130 goes to the page made from template 130. The search
        // doesn't stop at the first match, so the last page with that id wins. Without a match the
        // target stays -1 and the page stays.
        for (int i = 0; i < GetPageCount(); ++i)
            if (TemplateIdOf(GetPage(i)->m_psp.pszTemplate) == static_cast<UINT>(r)) target = i;
    }
    if (target >= 0) Activate(target, -1, false);
}

void CPropertySheet::OnWizNext() {
    CPropertyPage* cur = GetPage(m_nActive);
    if (!cur) return;
    HWND self = m_hWnd;
    int from = m_nActive;
    LRESULT r = cur->OnWizardNext();
    if (r == -1 || !::IsWindow(self) || m_nActive != from) return;
    // Works like OnWizBack with the other sign. From the last page the target equals the page
    // count and is turned down below.
    int target = from + 1;
    if (r != 0) {
        target = -1;
        for (int i = 0; i < GetPageCount(); ++i)
            if (TemplateIdOf(GetPage(i)->m_psp.pszTemplate) == static_cast<UINT>(r)) target = i;
    }
    if (target >= 0 && target < GetPageCount()) Activate(target, 1, false);
}

void CPropertySheet::OnWizFinish() {
    CPropertyPage* cur = GetPage(m_nActive);
    HWND self = m_hWnd;
    if (cur && !cur->OnWizardFinish()) return;
    if (!::IsWindow(self)) return;
    // A finished wizard ends with ID_WIZFINISH and not IDOK, so callers of DoModal must compare
    // with that value.
    EndDialog(ID_WIZFINISH);
}

// Comes before the tab selection changes, and TRUE in the result stops the change. The answer is
// remembered for OnTabChange, which follows when the change goes through, so the page isn't asked
// twice.
void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult) {
    // Leaving the page by its tab: the page may refuse.
    m_bKilledForTab = KillCurrent() != FALSE;
    *pResult = m_bKilledForTab ? FALSE : TRUE;
}

void CPropertySheet::OnTabChange(NMHDR*, LRESULT* pResult) {
    HWND tab = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL);
    int index = tab ? static_cast<int>(::SendMessage(tab, TCM_GETCURSEL, 0, 0)) : -1;
    // The note is used once and cleared. A later change without a question beforehand then makes
    // Activate ask the page itself.
    bool killed = m_bKilledForTab;
    m_bKilledForTab = false;
    // If the page can't be shown, the tab control has already moved on, so its selection is set
    // back to the page still active.
    if (index >= 0 && !Activate(index, 0, killed) && tab && m_nActive >= 0)
        ::SendMessage(tab, TCM_SETCURSEL, static_cast<WPARAM>(m_nActive), 0);
    *pResult = 0;
}

LRESULT CPropertySheet::HandleSetCurSel(WPARAM wParam, LPARAM lParam) {
    int index = static_cast<int>(wParam);
    // A nonzero lParam takes precedence over the index in wParam. If it matches no page, the index
    // is used after all.
    if (lParam) {
        // By page object (the system passes the page's handle; we also take the object).
        for (int i = 0; i < GetPageCount(); ++i)
            if (reinterpret_cast<LPARAM>(GetPage(i)) == lParam ||
                reinterpret_cast<LPARAM>(GetPage(i)->m_hWnd) == lParam)
                index = i;
    }
    // The direction follows the move, so a wizard page that declines is skipped the same way the
    // user was going.
    int dir = index >= m_nActive ? 1 : -1;
    return Activate(index, dir, false);
}

// Takes the first page with the template id, and returns FALSE if there is none or the change is
// refused.
LRESULT CPropertySheet::HandleSetCurSelId(WPARAM, LPARAM lParam) {
    for (int i = 0; i < GetPageCount(); ++i)
        if (TemplateIdOf(GetPage(i)->m_psp.pszTemplate) == static_cast<UINT>(lParam))
            return Activate(i, i >= m_nActive ? 1 : -1, false);
    return FALSE;
}

// Marks the page whose window is given. Apply is enabled even if the handle belongs to no page.
LRESULT CPropertySheet::HandleChanged(WPARAM wParam, LPARAM) {
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i)->m_hWnd == reinterpret_cast<HWND>(wParam)) GetPage(i)->m_bModified = TRUE;
    PageModified(nullptr, TRUE);
    return 0;
}

LRESULT CPropertySheet::HandleUnchanged(WPARAM wParam, LPARAM) {
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i)->m_hWnd == reinterpret_cast<HWND>(wParam)) GetPage(i)->m_bModified = FALSE;
    // The flag is cleared before this call, so the search in PageModified sees the new state and
    // leaves Apply enabled for other modified pages.
    PageModified(nullptr, FALSE);
    return 0;
}

// For changes that can't be taken back: OK becomes Close and Cancel is disabled, which OnCancel
// also honours.
LRESULT CPropertySheet::HandleCancelToClose(WPARAM, LPARAM) {
    if (HWND ok = ::GetDlgItem(m_hWnd, IDOK))
        ::SetWindowText(ok, Text(IDS_WND_PROPSHEET_CLOSE, "Close").c_str());
    if (HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL)) ::EnableWindow(cancel, FALSE);
    return 0;
}

// Unlike QuerySiblings on a page, this has no sender to leave out, so it asks each page that has a
// window until one gives a nonzero answer.
LRESULT CPropertySheet::HandleQuerySiblings(WPARAM wParam, LPARAM lParam) {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* p = GetPage(i);
        if (!p->m_hWnd) continue;
        if (LRESULT r = p->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam)) return r;
    }
    return 0;
}

LRESULT CPropertySheet::HandleApply(WPARAM, LPARAM) {
    HWND self = m_hWnd;
    if (!KillCurrent() || !::IsWindow(self)) return FALSE;
    return ApplyAll();
}

LRESULT CPropertySheet::HandleSetTitle(WPARAM wParam, LPARAM lParam) {
    // lParam is either a text pointer or a string id. A null counts as id 0, for which LoadCaption
    // gives an empty title.
    std::string text = lParam && !IS_INTRESOURCE(reinterpret_cast<LPCSTR>(lParam))
                           ? std::string(reinterpret_cast<LPCSTR>(lParam))
                           : std::string(static_cast<LPCSTR>(LoadCaption(static_cast<UINT>(lParam))));
    if (wParam & PSH_PROPTITLE)
        text = plat::msgseam::FormatText(Text(IDS_WND_PROPERTIES_FOR, "%s Properties"), {text});
    ::SetWindowText(m_hWnd, text.c_str());
    return 0;
}

LRESULT CPropertySheet::HandleSetWizButtons(WPARAM, LPARAM lParam) {
    m_dwWizButtons = static_cast<DWORD>(lParam);
    ShowWizardButtons();
    return 0;
}

// Maps the button number to a command and posts it, so TRUE means that the press was queued, not
// that the page agreed. A hidden or disabled button gives FALSE, as a user couldn't press it
// either.
LRESULT CPropertySheet::HandlePressButton(WPARAM wParam, LPARAM) {
    int id = 0;
    switch (static_cast<int>(wParam)) {
    case PSBTN_BACK: id = ID_WIZBACK; break;
    case PSBTN_NEXT: id = ID_WIZNEXT; break;
    case PSBTN_FINISH: id = ID_WIZFINISH; break;
    case PSBTN_OK: id = IDOK; break;
    case PSBTN_APPLYNOW: id = ID_APPLY_NOW; break;
    case PSBTN_CANCEL: id = IDCANCEL; break;
    case PSBTN_HELP: id = IDHELP; break;
    default: return FALSE;
    }
    HWND b = ::GetDlgItem(m_hWnd, id);
    if (b && (!::IsWindowEnabled(b) || !::IsWindowVisible(b))) return FALSE;
    ::PostMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(b));
    return TRUE;
}

LRESULT CPropertySheet::HandleSetFinishText(WPARAM, LPARAM lParam) {
    // A null text empties the field and brings back the normal buttons according to
    // m_dwWizButtons.
    m_strFinishText = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
    ShowWizardButtons();
    return 0;
}

LRESULT CPropertySheet::HandleGetTabControl(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL));
}

LRESULT CPropertySheet::HandleGetCurrentPage(WPARAM, LPARAM) {
    CPropertyPage* p = GetPage(m_nActive);
    // Null once the sheet has ended. The message loop of a modeless sheet can use that as its
    // signal to stop.
    return reinterpret_cast<LRESULT>(p && !m_bEnded ? p->m_hWnd : nullptr);
}

// Lets an outside message loop use the same key handling, including the tab shortcuts. A null
// message gives FALSE.
LRESULT CPropertySheet::HandleIsDialogMessage(WPARAM, LPARAM lParam) {
    return PreTranslateMessage(reinterpret_cast<MSG*>(lParam));
}
