// The control's print dialogs: the page selection, the print dialog with and
// without printer choice, and the printer choice. Built on the stack, preset
// through setters, run with DoModal (1 OK, 2 cancel) and read after OK.
#pragma once

#include <vector>

#include "plat/dialog.h"

class CPageSlct : public CDialog {
public:
    explicit CPageSlct(CWnd* parent = nullptr);
    void SetThisPage(long page);
    void SetMaxPage(long n) { m_lMaxPage = n; }
    long GetSelectPage() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strPage = "1";
    long m_lThisPage = 1;
    long m_lMaxPage = 1;
};

// Page modes: 0 the page on show, 1 all pages, 2 start to end page.
class CPrtDialog : public CDialog {
public:
    explicit CPrtDialog(CWnd* parent = nullptr, UINT templateId = 202);
    void SetPrtnum(short copies);
    void SetMaxPage(long n) { m_lMaxPage = n; }
    void SetThisPage(long page) { m_lThisPage = page; }
    void SetPagemode(short mode) { m_nPageMode = mode; }
    short GetPagemode() const { return m_nPageMode; }
    long GetStartPage() const;
    long GetEndPage() const;
    short GetPrtnum() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void EnablePageEdits(BOOL on);
    virtual const char* Caption() const { return "印刷"; }

    CString m_strStart = "1";
    CString m_strEnd = "1";
    CString m_strCopies = "1";
    short m_nPageMode = 1;
    long m_lMaxPage = 1;
    long m_lThisPage = 1;
};

// What the two dialogs with a printer box share.
class CPrinterBox {
public:
    void SetPrinterName(const CString& name) { m_strPrinter = name; }
    const CString& GetPrinterName() const { return m_strPrinter; }
    const CString& GetProposedPrinter() const { return m_strProposed; }
    // The printers' names, appended to the list; true when it holds one.
    bool GetLocalPrintersInfo();
    bool HasPrinter(const CString& name) const;
    // The default printer's "name,driver,port" text; false when unreadable.
    static bool GetSystemDefaultPrinter(CString& value);

protected:
    void FillBox(CWnd* dialog, const char* caption);
    // The box's selected entry becomes the chosen printer.
    void TakeSelection(CWnd* dialog);

    std::vector<CString> m_printers;
    CString m_strPrinter;
    CString m_strProposed;
};

class CPrtDialog1 : public CPrtDialog, public CPrinterBox {
public:
    explicit CPrtDialog1(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CLumadrivePrtDlg : public CDialog, public CPrinterBox {
public:
    explicit CLumadrivePrtDlg(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
};
