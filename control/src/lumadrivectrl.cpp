// The control object: properties, methods by name or id, the status event.
#include "qivctrlx.h"

#include <strings.h>

#include <string>

#include "ctrlres.h"
#include "dspmessage.h"
#include "preview.h"
#include "prtdlg.h"
#include "qivctrl.h"
#include "qivscript.h"

namespace {

// The length is compared first, so strncasecmp reads no further than the view, which need not end
// in a null. "pagecount" finds PageCount, "Page" does not.
bool SameName(std::string_view a, const char* b)
{
    std::string_view bv(b);
    return a.size() == bv.size() && strncasecmp(a.data(), b, a.size()) == 0;
}

const char* const kModule = "LumadriveCtl";

// Shared by every control of the process, used only on the control thread.
struct RunState {
    // The first control to start a run becomes the owner and stays it after the run ends; only its
    // destructor gives the place up. Until then a run started by another control is refused with
    // -2.
    CLumadriveCtrl* owner = nullptr;
    // A count, not a flag: runs, a deferred View and toolbar actions add one each and take it
    // back, and a new run starts only at 0.
    int busy = 0;
};

RunState& Runs()
{
    static RunState state;
    return state;
}

} // namespace

int& QivCtrlBusyCounter() { return Runs().busy; }

CLumadriveCtrl::CLumadriveCtrl() : m_pDriver(std::make_unique<CQivCtrl>(nullptr)) {}

CLumadriveCtrl::~CLumadriveCtrl()
{
    // A deferred preview that never got its window still holds a run.
    if (m_nDeferredView != 0 && Runs().busy > 0)
        --Runs().busy;
    if (Runs().owner == this)
        Runs().owner = nullptr;
    RemoveDataFile();
    ClearMetaFile();
    MyDeleteButton();
}

CLumadriveCtrl* CLumadriveCtrl::RunOwner() { return Runs().owner; }

int CLumadriveCtrl::RunBusy() { return Runs().busy; }

const std::vector<QivMethodDef>& CLumadriveCtrl::Methods()
{
    // Both Invoke overloads search this one table: dispatch id, name, exact number of arguments,
    // handler. A new method needs a row here to be callable by name or id.
    static const std::vector<QivMethodDef> kMethods = {
        {127, "PageCount", 0, &CLumadriveCtrl::CallPageCount},
        {128, "PrintOut", 0, &CLumadriveCtrl::CallPrintOut},
        {129, "View", 0, &CLumadriveCtrl::CallView},
        {130, "StartData", 0, &CLumadriveCtrl::CallStartData},
        {131, "EndData", 0, &CLumadriveCtrl::CallEndData},
        {132, "StopData", 0, &CLumadriveCtrl::CallStopData},
        {133, "DataWrite", 1, &CLumadriveCtrl::CallDataWrite},
        {134, "GetNowViewPage", 0, &CLumadriveCtrl::CallGetNowViewPage},
        {135, "GetNowViewRate", 0, &CLumadriveCtrl::CallGetNowViewRate},
        {136, "SetViewPage", 1, &CLumadriveCtrl::CallSetViewPage},
        {137, "SetViewRate", 1, &CLumadriveCtrl::CallSetViewRate},
        {138, "PreviewPrint", 0, &CLumadriveCtrl::CallPreviewPrint},
        {139, "ShowSlctPage", 0, &CLumadriveCtrl::CallShowSlctPage},
        {140, "SelectPrinter", 0, &CLumadriveCtrl::CallSelectPrinter},
        {-552, "AboutBox", 0, &CLumadriveCtrl::CallAboutBox},
    };
    return kMethods;
}

void CLumadriveCtrl::OnResetState()
{
    m_props.ResetToDefaults();
}

bool CLumadriveCtrl::Invoke(std::string_view name, const std::vector<CString>& args, long* result)
{
    for (const QivMethodDef& d : Methods())
        if (SameName(name, d.name))
            return InvokeDef(d, args, result);
    return false;
}

bool CLumadriveCtrl::Invoke(long dispid, const std::vector<CString>& args, long* result)
{
    for (const QivMethodDef& d : Methods())
        if (d.dispid == dispid)
            return InvokeDef(d, args, result);
    return false;
}

bool CLumadriveCtrl::InvokeDef(const QivMethodDef& def, const std::vector<CString>& args, long* result)
{
    // There are no optional arguments: with a count other than the row's the handler is not run
    // and *result stays as it was.
    if (static_cast<int>(args.size()) != def.params)
        return false;
    *result = (this->*def.handler)(args);
    return true;
}

void CLumadriveCtrl::AboutBox()
{
    CDialog about(IDD_LUMADRIVE_ABOUT, this);
    about.DoModal();
}

void CLumadriveCtrl::FireStatusInfo(short flg)
{
    if (m_statusInfo)
        m_statusInfo(flg);
}

HWND CLumadriveCtrl::MessageOwner() const
{
    // The container's owner window goes first; without one the control's own window is used, and
    // that is null until the window exists.
    CWnd* owner = m_site != nullptr ? m_site->GetOwnerWindow() : nullptr;
    return owner != nullptr ? owner->GetSafeHwnd() : m_hWnd;
}

void CLumadriveCtrl::Message(short row) const
{
    CDspMessage::DspMessage(MessageOwner(), m_nMsgBox, row, Title());
}

void CLumadriveCtrl::Trace(short type, const char* function, long line, const char* text) const
{
    // Takes UTF-8 and converts it here. Text already in Shift-JIS goes to CDspMessage::DspTraceLog
    // directly, or it would be converted twice.
    CDspMessage::DspTraceLog(type, kModule, function, line, CDspMessage::Sjis(text).c_str());
}

void CLumadriveCtrl::GetErrMsg()
{
    // MessageMode 0: the installation's ERRMSG setting, Y for message
    // boxes; settings that cannot be opened leave the flag as it is.
    long mode = m_props.GetMessageMode();
    // Modes 1 and 2 settle the flag without reading the settings: 0 sends messages to the event
    // report, 1 to message boxes.
    if (mode == 1) {
        m_nMsgBox = 0;
    } else if (mode == 2) {
        m_nMsgBox = 1;
    } else if (mode == 0) {
        int h = PrScriptOpen(nullptr, QIVSCR_OPEN_SETTINGS | QIVSCR_OPEN_SCRIPT);
        if (h != -1) {
            char value[257] = "";
            // Settings that open but have no readable key count as an empty value, which turns
            // message boxes off.
            if (PrScriptIsKeyExist(h, 0, 27, nullptr) != 1 ||
                PrScriptGetKeyValue(h, 0, 27, nullptr, value, 256, 1) < 0)
                value[0] = '\0';
            // Only the single letter counts: "Y" and "y" give 1, "YES" and "" give 0.
            m_nMsgBox = (value[0] == 'Y' || value[0] == 'y') && value[1] == '\0' ? 1 : 0;
            PrScriptClose(h, 0);
        }
    }
    m_pDriver->m_nMsgBox = m_nMsgBox;
}

int CLumadriveCtrl::ParamCheck()
{
    const CQivCtrlProps& p = m_props;
    if (p.GetGrpOut() == 1) {
        if (p.GetDataFile().GetLength() == 0 && m_strStartDataFile.GetLength() == 0) {
            Message(23);
            return 0;
        }
        short dm = p.GetGrpDelimitMode();
        // Delimit mode 0 needs a delimiter, modes 3 and 4 a field length in bytes; other modes
        // pass with neither. A multi-form run returns from this block without being asked for a
        // form name, which only the single-form check below requires.
        if (dm == 0 && p.GetGrpDelimit().GetLength() == 0) {
            Message(25);
            return 0;
        }
        if ((dm == 3 || dm == 4) && p.GetGrpBytes() == 0) {
            Message(26);
            return 0;
        }
        return 1;
    }
    if (p.GetScriptFile().GetLength() == 0) {
        Message(1);
        return 0;
    }
    return 1;
}

void CLumadriveCtrl::PropSet()
{
    CQivCtrl& d = *m_pDriver;
    // The whole copy comes first, since the database settings below overwrite parts of it. They
    // change the driver's copy only; m_props keeps its own values.
    d.Props() = m_props;
    d.m_strScriptFile = m_props.GetScriptFile();
    d.m_strDataFile = m_strStartDataFile.GetLength() != 0 ? m_strStartDataFile : m_props.GetDataFile();
    // Multi-form output takes its database fields from the data file.
    if (m_props.GetGrpOut() == 1) {
        d.Props().SetDBType(1);
        d.Props().SetDBName("");
        d.Props().SetDBUser("");
        d.Props().SetDBPassword("");
        d.Props().SetDBReplaceString("");
        d.Props().SetDBTimeOut(0);
    }
}

// Opens a run for PageCount and PrintOut. On 0 the busy count is raised and the caller must call
// EndRun on every way out. On -1 EndRun has already been called, and on -2 the count was never
// raised, so the caller just returns the value.
long CLumadriveCtrl::BeginRun(const char* function, short startDataRow)
{
    Trace(0, function, __LINE__, "開始");
    GetErrMsg();
    RunState& runs = Runs();
    if (runs.owner == nullptr)
        runs.owner = this;
    // Tested before the count and the status event, so a refused run leaves the running one
    // untouched.
    if (runs.owner != this || runs.busy != 0) {
        Message(12);
        Trace(1, function, __LINE__, "");
        return -2;
    }
    FireStatusInfo(1);
    ++runs.busy;
    // StartData has been called without its EndData. The caller names the message row for its own
    // method, 5 for PageCount and 6 for PrintOut.
    if (m_nStartData == 1) {
        Message(startDataRow);
        EndRun();
        Trace(1, function, __LINE__, "");
        return -1;
    }
    if (ParamCheck() == 0) {
        EndRun();
        return -1;
    }
    EnableButton(0);
    EmptyPreview();
    // The loop counts on the output page properties having consecutive ids from kPrintOutputPages
    // to kAplOutputPages.
    for (int i = qivprop::kPrintOutputPages; i <= qivprop::kAplOutputPages; ++i)
        m_props.SetNumber(i, 0);
    m_props.SetPageNumber(0);
    PropSet();
    return 0;
}

void CLumadriveCtrl::EndRun()
{
    if (Runs().busy > 0)
        --Runs().busy;
    FireStatusInfo(0);
}

long CLumadriveCtrl::PageCount()
{
    static const char* const kFn = "CLumadriveCtrl::PageCount";
    if (long refused = BeginRun(kFn, 5); refused != 0)
        return refused;
    m_pDriver->SetParentWnd(m_hWnd);
    // The flag chooses the engine's mode family of this run, whatever an
    // earlier run of the driver had.
    m_pDriver->m_bJobDeterrent = m_props.GetJobDeterrent();
    if (m_pDriver->Init(1) != 0) {
        EndRun();
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    long result = m_pDriver->PageCount();
    EndRun();
    Trace(0, kFn, __LINE__, "終了");
    return result;
}

long CLumadriveCtrl::PrintOut()
{
    static const char* const kFn = "CLumadriveCtrl::PrintOut";
    // The dialog's highest page is the page count from before the run: the
    // run's own reset would leave no page range to accept.
    const long pages = m_props.GetPageNumber();
    if (long refused = BeginRun(kFn, 6); refused != 0)
        return refused;
    CQivCtrl& d = *m_pDriver;
    // These driver fields outlive a run, and the preview changes some of them, so each print sets
    // them again from the properties.
    d.m_strPrinterName = m_props.GetPrinterName();
    d.m_lStartPage = m_props.GetStartPage();
    d.m_lEndPage = m_props.GetEndPage();
    d.m_nCopies = m_props.GetCopyNumber();
    d.m_bCollate = m_props.GetCollate();
    d.m_bJobDeterrent = m_props.GetJobDeterrent();
    if (m_props.GetOpenPrtDlg()) {
        CPrtDialog1 dlg(this);
        dlg.SetPrinterName(m_props.GetPrinterName());
        dlg.SetPrtnum(m_props.GetCopyNumber() == 0 ? 1 : m_props.GetCopyNumber());
        dlg.SetMaxPage(pages);
        dlg.SetThisPage(m_lCurPage);
        dlg.SetPagemode(1);
        INT_PTR r = dlg.DoModal();
        if (r == IDCANCEL) {
            EndRun();
            Trace(0, kFn, __LINE__, "キャンセル終了");
            return 1;
        }
        if (r != IDOK) {
            std::string text = CDspMessage::Sjis("ダイアログ処理中にエラーが発生しました。詳細コード：") +
                               std::to_string(static_cast<long>(r));
            CDspMessage::DspMessage(MessageOwner(), m_nMsgBox, 19, 0, text.c_str(), Title());
            EndRun();
            Trace(1, kFn, __LINE__, "");
            return -3;
        }
        // Mode 1 prints pages 1 to the last, mode 2 the range entered, any other mode the page on
        // show.
        if (dlg.GetPagemode() == 1) {
            d.m_lStartPage = 1;
            d.m_lEndPage = pages;
        } else if (dlg.GetPagemode() == 2) {
            d.m_lStartPage = dlg.GetStartPage();
            d.m_lEndPage = dlg.GetEndPage();
        } else {
            d.m_lStartPage = d.m_lEndPage = m_lCurPage;
        }
        d.m_nCopies = dlg.GetPrtnum();
        d.m_strPrinterName = dlg.GetPrinterName();
    }
    d.SetParentWnd(m_hWnd);
    if (d.Init(1) != 0) {
        EndRun();
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    long result = d.PrintOut();
    // Copied before the result is looked at, so a print that fails still hands over the driver's
    // counts.
    CopyPageCounts();
    EndRun();
    Trace(result < 0 ? 1 : 0, kFn, __LINE__, result < 0 ? "エラー終了" : "終了");
    // A driver result above 0 is returned as 0, which leaves 1 to mean a cancelled dialog.
    return result < 0 ? result : 0;
}

void CLumadriveCtrl::CopyPageCounts()
{
    // The record's counts 6 and 7 are e-mail and file, as the properties
    // after them are ordered.
    static const int kSlots[8] = {qivprop::kPrintOutputPages, qivprop::kStreamOutputPages,
                                  qivprop::kFaxOutputPages,   qivprop::kNotesOutputPages,
                                  qivprop::kCrewLOutputPages, qivprop::kEmailOutputPages,
                                  qivprop::kFileOutputPages,  qivprop::kAplOutputPages};
    for (int i = 0; i < 8; ++i)
        m_props.SetNumber(kSlots[i], m_pDriver->m_pages[i]);
}

long CLumadriveCtrl::View()
{
    // Makes its own opening checks instead of calling BeginRun: it also refuses a hidden control
    // with -3, and without a window it puts the preview off and returns 0.
    static const char* const kFn = "CLumadriveCtrl::View";
    Trace(0, kFn, __LINE__, "開始");
    GetErrMsg();
    RunState& runs = Runs();
    if (runs.owner == nullptr)
        runs.owner = this;
    if (runs.owner != this || runs.busy != 0) {
        Message(12);
        const std::string why =
            (runs.owner != this ? "既に起動中(" : "現在、実行中(") + std::to_string(runs.busy) + ")";
        Trace(1, kFn, __LINE__, why.c_str());
        return -2;
    }
    FireStatusInfo(1);
    ++runs.busy;
    if (m_nStartData == 1) {
        Message(7);
        EndRun();
        return -1;
    }
    if (ParamCheck() == 0) {
        EndRun();
        return -1;
    }
    if (m_site != nullptr && !m_site->IsVisible()) {
        EndRun();
        Trace(1, kFn, __LINE__, "非表示モードではプレビューできません。");
        return -3;
    }
    if (m_hWnd == nullptr) {
        // Shown once the window exists; the run stays busy until then.
        m_nDeferredView = 1;
        Trace(0, kFn, __LINE__, "");
        return 0;
    }
    long result = ViewMain();
    // Lowers the count itself, because ViewMain has already fired the closing status event and
    // EndRun would fire it a second time.
    --runs.busy;
    return result;
}

