// The page selection, the print dialogs and the printer choice.
#include "prtdlg.h"

#include <cstdlib>
#include <string>

#include "ctrlres.h"
#include "dspmessage.h"
#include "plat/controls.h"
#include "plat/print.h"
#include "plat/inifile.h"

namespace {

// A control of a dialog seen as its class: its own object or a wrapper made
// for it, never a plain window cast to one.
template <class T>
T* Item(const CWnd* dialog, int id)
{
    HWND item = ::GetDlgItem(dialog->GetSafeHwnd(), id);
    return item != nullptr ? plat::FromHandleAs<T>(item) : nullptr;
}

// The dialogs' texts are written here in UTF-8 and shown in Shift-JIS.
CString J(const char* utf8) { return CString(CDspMessage::Sjis(utf8).c_str()); }

long Decimal(const CString& text) { return std::strtol(text.c_str(), nullptr, 10); }

CString Text(long v) { return CString(std::to_string(v).c_str()); }

void Warn(const char* text, const char* caption)
{
    MessageBox(nullptr, J(text).c_str(), J(caption).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// --- page selection ------------------------------------------------------------------------

CPageSlct::CPageSlct(CWnd* parent) : CDialog(IDD_PAGESLCT, parent) {}

void CPageSlct::SetThisPage(long page)
{
    m_lThisPage = page;
    m_strPage = Text(page);
}

long CPageSlct::GetSelectPage() const { return Decimal(m_strPage); }

void CPageSlct::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SLCT_PAGE, m_strPage);
}

BOOL CPageSlct::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CPageSlct::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const long page = GetSelectPage();
    if (page < 1 || page > m_lMaxPage) {
        std::string text = "値が正しくありません。\n1から" + std::to_string(m_lMaxPage) + "の間で指定してください。";
        Warn(text.c_str(), "ページの選択");
        m_strPage = Text(m_lThisPage);
        UpdateData(FALSE);
        return;
    }
    EndDialog(IDOK);
}

// --- print dialog --------------------------------------------------------------------------

CPrtDialog::CPrtDialog(CWnd* parent, UINT templateId) : CDialog(templateId, parent) {}

void CPrtDialog::SetPrtnum(short copies) { m_strCopies = Text(copies); }

long CPrtDialog::GetStartPage() const { return Decimal(m_strStart); }

long CPrtDialog::GetEndPage() const { return Decimal(m_strEnd); }

short CPrtDialog::GetPrtnum() const { return static_cast<short>(Decimal(m_strCopies)); }

void CPrtDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RANGE_START, m_strStart);
    DDX_Text(pDX, IDC_RANGE_END, m_strEnd);
    DDX_Text(pDX, IDC_COPIES, m_strCopies);
}

void CPrtDialog::EnablePageEdits(BOOL on)
{
    for (int id : {IDC_RANGE_START, IDC_RANGE_END})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
}

BOOL CPrtDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strStart = "1";
    m_strEnd = Text(m_lMaxPage);
    if (m_lMaxPage == 1) {
        // One page: nothing to choose; the page on show is printed.
        for (int id : {IDC_RANGE_THIS, IDC_RANGE_ALL, IDC_RANGE_PAGES})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(FALSE);
        m_nPageMode = 0;
        CheckRadioButton(IDC_RANGE_THIS, IDC_RANGE_PAGES, IDC_RANGE_ALL);
        EnablePageEdits(FALSE);
    } else if (m_nPageMode == 1) {
        CheckRadioButton(IDC_RANGE_THIS, IDC_RANGE_PAGES, IDC_RANGE_ALL);
        EnablePageEdits(FALSE);
    } else if (m_nPageMode == 2) {
        CheckRadioButton(IDC_RANGE_THIS, IDC_RANGE_PAGES, IDC_RANGE_PAGES);
        EnablePageEdits(TRUE);
    } else {
        m_nPageMode = 0;
        CheckRadioButton(IDC_RANGE_THIS, IDC_RANGE_PAGES, IDC_RANGE_THIS);
        EnablePageEdits(FALSE);
    }
    SendDlgItemMessage(IDC_RANGE_START, EM_LIMITTEXT, 7, 0);
    SendDlgItemMessage(IDC_RANGE_END, EM_LIMITTEXT, 7, 0);
    SendDlgItemMessage(IDC_COPIES, EM_LIMITTEXT, 3, 0);
    SendDlgItemMessage(IDC_COPIES_SPIN, UDM_SETRANGE, 0, MAKELPARAM(999, 1));
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPrtDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_RANGE_THIS: m_nPageMode = 0; EnablePageEdits(FALSE); return TRUE;
        case IDC_RANGE_ALL: m_nPageMode = 1; EnablePageEdits(FALSE); return TRUE;
        case IDC_RANGE_PAGES: m_nPageMode = 2; EnablePageEdits(TRUE); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPrtDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (GetPrtnum() <= 0) {
        m_strCopies = "1";
        UpdateData(FALSE);
        Warn("指定された部数に誤りがあります。\n", Caption());
        return;
    }
    if (m_nPageMode == 2) {
        long start = GetStartPage(), end = GetEndPage();
        bool corrected = false;
        if (start < 1 || start > m_lMaxPage)
            start = 1, corrected = true;
        if (end < 1 || end > m_lMaxPage)
            end = m_lMaxPage, corrected = true;
        if (end < start)
            start = 1, end = m_lMaxPage, corrected = true;
        if (corrected) {
            m_strStart = Text(start);
            m_strEnd = Text(end);
            UpdateData(FALSE);
            Warn("指定されたページに誤りがあります。\n", Caption());
            return;
        }
    } else if (m_nPageMode == 1) {
        m_strStart = "1";
        m_strEnd = Text(m_lMaxPage);
    } else {
        m_strStart = m_strEnd = Text(m_lThisPage);
    }
    EndDialog(IDOK);
}

// --- printer box -----------------------------------------------------------------------------

bool CPrinterBox::GetLocalPrintersInfo()
{
    m_printers.clear();
    DWORD needed = 0, count = 0;
    EnumPrinters(PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NAME, nullptr, 4, nullptr, 0, &needed, &count);
    if (needed == 0)
        return false;
    std::vector<BYTE> buffer(needed, 0);
    if (!EnumPrinters(PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NAME, nullptr, 4, buffer.data(), needed, &needed,
                      &count))
        return false;
    const auto* info = reinterpret_cast<const PRINTER_INFO_4*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        m_printers.emplace_back(info[i].pPrinterName);
    return !m_printers.empty();
}

bool CPrinterBox::HasPrinter(const CString& name) const
{
    for (const CString& p : m_printers)
        if (p == name)
            return true;
    return false;
}

bool CPrinterBox::GetSystemDefaultPrinter(CString& value)
{
    char device[512] = "";
    GetProfileString("windows", "device", "", device, sizeof device);
    if (device[0] == '\0') {
        DWORD size = sizeof device;
        if (!GetDefaultPrinter(device, &size))
            return false;
    }
    value = device;
    return true;
}

void CPrinterBox::FillBox(CWnd* dialog, const char* caption)
{
    auto* box = Item<CComboBox>(dialog, IDC_PRT_NAME);
    if (box == nullptr || !GetLocalPrintersInfo())
        return;
    for (const CString& name : m_printers) {
        if (box->AddString(name.c_str()) < 0) {
            Warn("プリンタ名の取得に失敗しました。", caption);
            return;
        }
    }
    CString select = m_strPrinter;
    if (select.GetLength() == 0) {
        CString device;
        if (!GetSystemDefaultPrinter(device)) {
            Warn("プリンタ名の取得に失敗しました。", caption);
            return;
        }
        const int comma = device.Find(',');
        select = comma >= 0 ? device.Left(comma) : device;
        m_strProposed = select;
    }
    int at = box->FindStringExact(-1, select.c_str());
    if (at < 0)
        at = box->InsertString(0, "");
    box->SetCurSel(at);
}

void CPrinterBox::TakeSelection(CWnd* dialog)
{
    auto* box = Item<CComboBox>(dialog, IDC_PRT_NAME);
    const int at = box != nullptr ? box->GetCurSel() : CB_ERR;
    // No entry chosen (no printer, or the list could not be read): the
    // preset printer stays.
    if (at == CB_ERR)
        return;
    box->GetLBText(at, m_strPrinter);
}

CPrtDialog1::CPrtDialog1(CWnd* parent) : CPrtDialog(parent, IDD_PRTDIALOG1) {}

BOOL CPrtDialog1::OnInitDialog()
{
    CPrtDialog::OnInitDialog();
    FillBox(this, "印刷");
    return TRUE;
}

void CPrtDialog1::OnOK()
{
    TakeSelection(this);
    CPrtDialog::OnOK();
    m_printers.clear();
}

CLumadrivePrtDlg::CLumadrivePrtDlg(CWnd* parent) : CDialog(IDD_SELECTPRINTER, parent) {}

BOOL CLumadrivePrtDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillBox(this, "プリンタの指定");
    return TRUE;
}

void CLumadrivePrtDlg::OnOK()
{
    TakeSelection(this);
    m_printers.clear();
    CDialog::OnOK();
}

void CLumadrivePrtDlg::OnCancel()
{
    m_printers.clear();
    CDialog::OnCancel();
}
