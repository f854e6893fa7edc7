// The shared base of the overlay pages.
#include "ovdpage.h"

#include "cmndraw.h"
#include "cmnmessage.h"
#include "dlgctl.h"
#include "plat/print.h"

IMPLEMENT_DYNAMIC(COvdPage, CItemPage)

COvdPage::COvdPage(UINT templateId) : CItemPage(templateId) {}

COvdPage::~COvdPage() = default;

BOOL COvdPage::OnInitDialog() {
    // The base runs first because the unit set here replaces its own. Derived pages must set up
    // their numeric fields after this, and the sheet must have set m_pOvdData before.
    CItemPage::OnInitDialog();
    if (m_pOvdData) m_unit = m_pOvdData->GetUnit();
    return TRUE;
}

void COvdPage::WriteControls() {
    // Restoring the earlier value, not false, keeps Writing() true when a nested call returns to
    // an outer one.
    const bool outer = m_writing;
    m_writing = true;
    UpdateData(FALSE);
    m_writing = outer;
}

void COvdPage::Enable(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enabled);
}

void COvdPage::Show(std::initializer_list<int> ids, bool shown) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void COvdPage::LoadColorNames(CStringList& names) const {
    names.RemoveAll();
    const int count = m_pOvdData ? m_pOvdData->GetMaxColor() : 0;
    for (int i = 0; i < count; ++i) names.AddTail(MyLoadString(270 + static_cast<UINT>(i)));
}

CComboBox* COvdPage::Combo(int id) const { return DlgCtl<CComboBox>(this, id); }

// The result points into m_colors, so the next call invalidates it. ColorCount gives the matching
// count only after this has run.
const COLORREF* COvdPage::ColorTable() {
    m_colors.clear();
    const COLORREF* table = m_pOvdData ? m_pOvdData->GetColortbl() : nullptr;
    if (!table) return nullptr;
    for (int i = 0; i < m_pOvdData->GetMaxColor(); ++i) m_colors.push_back(static_cast<COLORREF>(table[i]));
    return m_colors.data();
}

COvdMeasureDC::COvdMeasureDC(CWnd* window) {
    // The defaults stay the application's: the dialog only names the
    // printer and its settings.
    CPrintDialog printer(FALSE);
    if (plat::gdi::GetPrinterDeviceDefaults(&printer.m_pd)) {
        if (HDC hdc = printer.CreatePrinterDC()) {
            // Once attached, the context belongs to m_printer and goes with the destructor; a
            // failed attach deletes it here.
            if (m_printer.Attach(hdc)) {
                SetDrawPrintDC(hdc, 100, 100, 720);
                m_dc = &m_printer;
                return;
            }
            ::DeleteDC(hdc);
        }
    }
    // This context keeps its own mapping, so measurements are in its units. Without a window Get()
    // returns null.
    if (window && window->m_hWnd) {
        m_window = window;
        m_dc = window->GetDC();
    }
}

COvdMeasureDC::~COvdMeasureDC() {
    // A created context must be deleted, a window's must be released to that window.
    if (m_dc == &m_printer) m_printer.DeleteDC();
    else if (m_dc && m_window) m_window->ReleaseDC(m_dc);
}
