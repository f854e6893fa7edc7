// The print control as a host embeds it: a window of our layer holding every
// property, its methods by name or dispatch id, and the status event as a
// callback. A host-site interface stands in for the component container.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ctrlwidgets.h"
#include "plat/font.h"
#include "plat/wnd.h"
#include "qivctrlprops.h"

class CPreView;

// What the control asks of its container.
class IQivCtrlSite {
public:
    virtual ~IQivCtrlSite() = default;
    virtual bool IsVisible() const = 0;
    // The window that owns the control's dialogs and preview; may be null.
    virtual CWnd* GetOwnerWindow() const = 0;
    virtual void OnActivate(bool active) = 0;
    virtual void OnFocus(bool focused) = 0;
};

class CLumadriveCtrl;
class CQivCtrl;

struct QivMethodDef {
    long dispid;
    const char* name;
    int params;  // text arguments the method takes
    long (CLumadriveCtrl::*handler)(const std::vector<CString>& args);
};

class CLumadriveCtrl : public CWnd {
public:
    // flg: 1 when a run starts, 0 when it ends, -1 after a failed page change.
    using StatusInfoFn = std::function<void(short flg)>;

    CLumadriveCtrl();
    ~CLumadriveCtrl() override;

    CQivCtrlProps& Props() { return m_props; }
    const CQivCtrlProps& Props() const { return m_props; }

    void SetSite(IQivCtrlSite* site) { m_site = site; }
    IQivCtrlSite* GetSite() const { return m_site; }
    void SetStatusInfo(StatusInfoFn fn) { m_statusInfo = std::move(fn); }

    // Every property back to its default.
    void OnResetState();

    // Methods by name (any case) or dispatch id. false for an unknown method or
    // a wrong argument count; the method's own result goes to *result.
    bool Invoke(std::string_view name, const std::vector<CString>& args, long* result);
    bool Invoke(long dispid, const std::vector<CString>& args, long* result);

    static const std::vector<QivMethodDef>& Methods();

    // The run methods.
    long PageCount();
    long PrintOut();
    long View();
    long SelectPrinter();
    // The modal about box (dialog 1).
    void AboutBox();

    // The preview's methods.
    long GetNowViewPage() const { return m_lCurPage; }
    short GetNowViewRate() const { return static_cast<short>(m_dRate * 100 + 1e-9); }
    short SetViewPage(long page);
    short SetViewRate(short code);
    short PreviewPrint();
    short ShowSlctPage();

    // Data handed over record by record: the runs then read these records in
    // place of DataFile.
    short StartData();
    short DataWrite(const char* record);
    short EndData();
    short StopData();

    // The data file a StartData left (empty without one).
    const CString& StartDataFile() const { return m_strStartDataFile; }
    CQivCtrl& Driver() { return *m_pDriver; }

    // The process's run state: the control that may run, and how many runs,
    // printer choices or deferred previews are in progress.
    static CLumadriveCtrl* RunOwner();
    static int RunBusy();

    // The preview's parts, for hosts and tests.
    CPreView* GetPreView() const { return m_pPreView; }
    CWnd* ToolbarWindow(int id);
    double GetZoom() const { return m_dRate; }
    long GetShownPageCount() const { return m_lShownPages; }
    bool ButtonsMade() const { return m_nBtnCreate != 0; }

    // Internal operations of the preview, public for the page handlers.
    int MyCreateButton();
    void MyDeleteButton();
    void ClearMetaFile();
    int EnableButton(int on);
    void OnPreview(const CString& path, long page, long endPage, long pageCount);
    int SetMetaFile(const CString& path);
    void SetCmbText();
    void ChangePage(long page);

    // The preview's keys and wheel, wherever in the control the focus is
    // (the zoom box keeps its own): Page Up and Page Down, Home and End page
    // as the toolbar's buttons do; minus and plus zoom out and in; the arrows
    // scroll by a line; the wheel scrolls, and zooms with Ctrl held. TRUE
    // when the message was taken.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool PreviewKey(UINT vk);
    bool PreviewWheel(short delta, UINT keys);
    void TracePreview() const;

protected:
    void FireStatusInfo(short flg);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg LRESULT OnLumadriveCmd(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPrint();
    afx_msg void OnSelectPrinterCmd();
    afx_msg void OnSml();
    afx_msg void OnLrg();
    afx_msg void OnRate();
    afx_msg void OnStartPage();
    afx_msg void OnBeforePage();
    afx_msg void OnNextPage();
    afx_msg void OnEndPage();
    afx_msg void OnPageSlct();
    afx_msg void OnPreviewEnd();
    DECLARE_MESSAGE_MAP()

private:
    bool InvokeDef(const QivMethodDef& def, const std::vector<CString>& args, long* result);
    long CallPageCount(const std::vector<CString>&) { return PageCount(); }
    long CallPrintOut(const std::vector<CString>&) { return PrintOut(); }
    long CallStartData(const std::vector<CString>&) { return StartData(); }
    long CallDataWrite(const std::vector<CString>& a) { return DataWrite(a[0].c_str()); }
    long CallEndData(const std::vector<CString>&) { return EndData(); }
    long CallStopData(const std::vector<CString>&) { return StopData(); }
    long CallView(const std::vector<CString>&) { return View(); }
    long CallAboutBox(const std::vector<CString>&)
    {
        AboutBox();
        return 0;
    }
    long CallSelectPrinter(const std::vector<CString>&) { return SelectPrinter(); }
    long CallGetNowViewPage(const std::vector<CString>&) { return GetNowViewPage(); }
    long CallGetNowViewRate(const std::vector<CString>&) { return GetNowViewRate(); }
    long CallSetViewPage(const std::vector<CString>& a) { return SetViewPage(std::atol(a[0].c_str())); }
    long CallSetViewRate(const std::vector<CString>& a)
    {
        return SetViewRate(static_cast<short>(std::atoi(a[0].c_str())));
    }
    long CallPreviewPrint(const std::vector<CString>&) { return PreviewPrint(); }
    long CallShowSlctPage(const std::vector<CString>&) { return ShowSlctPage(); }
    void FileError(const char* function, long line, int error);
    void RemoveDataFile();

    void GetErrMsg();
    int ParamCheck();
    void PropSet();
    // Owner, busy and StartData checks of a run; 0, or the method's result
    // when it is refused. On 0 the run is busy and StatusInfo(1) was fired.
    long BeginRun(const char* function, short startDataRow);
    void EndRun();
    HWND MessageOwner() const;
    short Title() const { return m_props.GetJobDeterrent() ? 1 : 0; }
    void Message(short row) const;
    void Trace(short type, const char* function, long line, const char* text) const;
    long ViewMain();
    int IsPrtdrvExist(const CString& folder, const CString& script, CString& printer) const;
    int IsPrtdrvInLocalPrintList(const CString& printer) const;
    void EmptyPreview();
    double FitPage() const;
    double FitWidth() const;
    void EnableZoomButtons();
    void SetZoom(double zoom);
    void CopyPageCounts();
    long ToolbarLeft(int index) const;
    // The printer choice of SelectPrinter and toolbar command 13.
    void ChoosePrinter();

    CQivCtrlProps m_props;
    IQivCtrlSite* m_site = nullptr;
    StatusInfoFn m_statusInfo;
    std::unique_ptr<CQivCtrl> m_pDriver;
    short m_nMsgBox = 1;
    int m_nStartData = 0;
    int m_nDeferredView = 0;
    CString m_strStartDataFile;   // system path, for the engine
    std::string m_nativeDataFile;  // the same file for our own calls
    int m_fdData = -1;

    // The preview.
    CFont m_toolFont;
    CVZBitBtn m_btnPrint, m_btnPrinter, m_btnSml, m_btnLrg, m_btnStart, m_btnBefore, m_btnNext, m_btnEnd;
    CVZCmb m_cmbRate;
    CVZBtn m_btnSlct;
    CPreView* m_pPreView = nullptr;  // deletes itself with its window
    int m_nPrinterBtnWidth = 0;
    int m_nPageTextWidth = 65;
    int m_nCharWidth = 6;
    CString m_strMetaPath;           // the page on show (system path)
    long m_lCurPage = 0;
    long m_lShownPages = 0;
    double m_dRate = 0;
    int m_nFirstPage = 0;
    CSize m_pageSize{0, 0};
    CSize m_viewExt{0, 0};
    short m_margins[4] = {15, 15, 15, 15};  // top, bottom, left, right
    int m_nBtnCreate = 0;
};
