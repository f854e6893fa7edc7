// The print control as a host embeds it: a window of our layer holding every
// property, its methods by name or dispatch id, and the status event as a
// callback. A host-site interface stands in for the component container.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "plat/wnd.h"
#include "qivctrlprops.h"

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
    // flg: 1 when a run starts, 0 when it ends.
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

protected:
    void FireStatusInfo(short flg);

private:
    bool InvokeDef(const QivMethodDef& def, const std::vector<CString>& args, long* result);
    long NotBuilt(const std::vector<CString>& args);
    long CallPageCount(const std::vector<CString>&) { return PageCount(); }
    long CallPrintOut(const std::vector<CString>&) { return PrintOut(); }
    long CallStartData(const std::vector<CString>&) { return StartData(); }
    long CallDataWrite(const std::vector<CString>& a) { return DataWrite(a[0].c_str()); }
    long CallEndData(const std::vector<CString>&) { return EndData(); }
    long CallStopData(const std::vector<CString>&) { return StopData(); }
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
};
