// The control's preview: View and its body, the printer choice, the toolbar,
// the page view, zooming, paging and printing from the preview.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ctrlres.h"
#include "dspmessage.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "plat/trace.h"
#include "preview.h"
#include "prtdlg.h"
#include "qivctrl.h"
#include "qivctrlx.h"
#include "qivscript.h"

namespace {

const char* const kModule = "LumadriveCtl";
const COLORREF kLightGrey = RGB(192, 192, 192);
// In falling order, which OnSml and OnLrg rely on when they look for the next step, and in the
// order of the zoom box's first six entries, which OnRate uses as an index.
constexpr double kSteps[6] = {2.0, 1.5, 1.0, 0.75, 0.5, 0.3};

// Command ids of the message map; those that belong to a toolbar window are its child id too, and
// ToolbarWindow turns them back into the window.
enum ToolId {
    kIdPrint = 1, kIdSml = 2, kIdLrg = 3, kIdRate = 4, kIdStart = 5, kIdBefore = 6, kIdNext = 7,
    kIdEnd = 8, kIdSlct = 9, kIdView = 10, kIdPrinter = 13, kIdPreviewEnd = 30
};

std::string J(const char* utf8) { return CDspMessage::Sjis(utf8); }

// The drawing layer opens metafiles by their file-system name (Shift-JIS),
// not by the system path the engine is given.
CString MetafileName(const CString& systemPath)
{
    return CString(plat::sjis::FromUtf8Lossy(plat::ToNativePath(systemPath.str())).c_str());
}

double Clamp(double zoom) { return std::clamp(zoom, 0.3, 2.0); }

// The leading decimal digits of a text, -1 without any.
long LeadingNumber(const char* text)
{
    if (text == nullptr || *text < '0' || *text > '9')
        return -1;
    long n = 0;
    // "75%" gives 75 and "W" gives -1. Reading stops once n has reached 100000, so the result
    // stays at or below 999999 and cannot overflow however long the text is.
    for (; *text >= '0' && *text <= '9' && n < 100000; ++text)
        n = n * 10 + (*text - '0');
    return n;
}

// One toolbar action: the process's run is busy while it lasts. Counted, so
// a nested action never clears the busy state of the one around it.
class BusyScope {
public:
    explicit BusyScope(int& busy) : m_busy(busy) { ++m_busy; }
    ~BusyScope() { --m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& m_busy;
};

} // namespace

// The run state lives in lumadrivectrl.cpp; the preview reaches its busy
// counter through this accessor.
int& QivCtrlBusyCounter();

BEGIN_MESSAGE_MAP(CLumadriveCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_PARENTNOTIFY()
    ON_MESSAGE(WM_LUMADRIVE_CMD, OnLumadriveCmd)
    ON_COMMAND(kIdPrint, OnPrint)
    ON_COMMAND(kIdPrinter, OnSelectPrinterCmd)
    ON_COMMAND(kIdSml, OnSml)
    ON_COMMAND(kIdLrg, OnLrg)
    ON_CONTROL(CBN_SELCHANGE, kIdRate, OnRate)
    ON_COMMAND(kIdStart, OnStartPage)
    ON_COMMAND(kIdBefore, OnBeforePage)
    ON_COMMAND(kIdNext, OnNextPage)
    ON_COMMAND(kIdEnd, OnEndPage)
    ON_COMMAND(kIdSlct, OnPageSlct)
    ON_COMMAND(kIdPreviewEnd, OnPreviewEnd)
END_MESSAGE_MAP()

// --- window ------------------------------------------------------------------------------

int CLumadriveCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Posted, not called, so the toolbar is made and a deferred View runs after WM_CREATE has
    // returned.
    PostMessage(WM_LUMADRIVE_CMD, LUMADRIVE_CMD_MAKEBAR, 0);
    return 0;
}

void CLumadriveCtrl::OnDestroy()
{
    // The toolbar and the page view go before their parent, and the page on
    // show with them.
    MyDeleteButton();
    ClearMetaFile();
    CWnd::OnDestroy();
}

void CLumadriveCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_pPreView == nullptr)
        return;
    // Keeps the extents that FitWidth and FitPage work with at 1 or more in a tiny window; a
    // client area of 800 by 600 gives 794 by 565.
    m_viewExt = CSize(std::max(1, cx - 6), std::max(1, cy - 35));
    m_pPreView->MoveWindow(3, 30, m_viewExt.cx, m_viewExt.cy);
}

long CLumadriveCtrl::ToolbarLeft(int index) const
{
    const int w = m_nPrinterBtnWidth, t = m_nPageTextWidth;
    static const int kBase[] = {10, 30, 35, 55, 80, 225, 245, 265, 265, 285, 310};
    // What the optional parts to the left add to the base position. With a printer button of 20
    // and a page text of 96, index 7 is 265 + 20 = 285 and index 8 is 265 + 20 + 96 = 381, so the
    // next-page button begins where the page text ends. Without the printer button everything from
    // index 2 on moves 20 to the left.
    const int widths[] = {0, 0, w, w, w, w, w, w, w + t, w + t, w + t};
    return kBase[index] + widths[index];
}

void CLumadriveCtrl::OnParentNotify(UINT message, LPARAM lParam)
{
    CWnd::OnParentNotify(message, lParam);
    // A click into the toolbar or the page activates the control in its
    // container, with its user interface.
    if ((LOWORD(message) == WM_LBUTTONDOWN || LOWORD(message) == WM_RBUTTONDOWN) && m_site != nullptr)
        m_site->OnActivate(true);
}

void CLumadriveCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kLightGrey);
    dc.Draw3dRect(&client, RGB(255, 255, 255), RGB(128, 128, 128));
    // The font and the position of the page text come from the toolbar; until it exists only the
    // background is drawn.
    if (m_nBtnCreate == 0)
        return;
    CString text;
    text.Format("%d/%d", static_cast<int>(m_lCurPage), static_cast<int>(m_lShownPages));
    CRect field(ToolbarLeft(7), 5, ToolbarLeft(7) + m_nPageTextWidth, 25);
    CFont* old = dc.SelectObject(&m_toolFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(text, &field, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(old);
}

LRESULT CLumadriveCtrl::OnLumadriveCmd(WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case LUMADRIVE_CMD_RATETEXT: SetCmbText(); break;
    case LUMADRIVE_CMD_EDITRATE: {
        CString typed;
        m_cmbRate.GetWindowText(typed);
        const long n = LeadingNumber(typed.c_str());
        // Typed "150%" sets zoom 1.5. A text without leading digits or outside 30 to 200 changes
        // nothing, and SetCmbText puts the current zoom back into the box.
        if (n >= 30 && n <= 200 && n / 100.0 != m_dRate)
            SetZoom(n / 100.0);
        SetCmbText();
        EnableZoomButtons();
        break;
    }
    case LUMADRIVE_CMD_MAKEBAR:
        MyCreateButton();
        if (m_nDeferredView != 0) {
            // The deferred View holds the run; ViewMain ends it.
            m_nDeferredView = 0;
            ViewMain();
            // Takes back the count that View raised when it deferred; ViewMain leaves the count
            // alone. Its result is dropped, as View has already returned 0.
            --QivCtrlBusyCounter();
        }
        break;
    default: break;
    }
    return 0;
}

CWnd* CLumadriveCtrl::ToolbarWindow(int id)
{
    // Ids without a window, such as kIdPreviewEnd, give null, and so does kIdView while there is
    // no page view; callers test for it.
    switch (id) {
    case kIdPrint: return &m_btnPrint;
    case kIdPrinter: return &m_btnPrinter;
    case kIdSml: return &m_btnSml;
    case kIdLrg: return &m_btnLrg;
    case kIdRate: return &m_cmbRate;
    case kIdStart: return &m_btnStart;
    case kIdBefore: return &m_btnBefore;
    case kIdNext: return &m_btnNext;
    case kIdEnd: return &m_btnEnd;
    case kIdSlct: return &m_btnSlct;
    case kIdView: return m_pPreView;
    default: return nullptr;
    }
}

// --- toolbar -------------------------------------------------------------------------------

int CLumadriveCtrl::MyCreateButton()
{
    // Builds what is missing and keeps what exists, so it can run before each page: a window that
    // already has a handle is skipped, and so is the font. Returns 1 with a complete toolbar, 0
    // without a parent window or when a window could not be made.
    static const char* const kFn = "CLumadriveCtrl::MyCreateButton";
    if (m_hWnd == nullptr)
        return 0;
    if (m_toolFont.GetSafeHandle() == nullptr) {
        LOGFONT lf{};
        lf.lfHeight = -12;  // 9 points on the 96-dpi screen
        lf.lfCharSet = SHIFTJIS_CHARSET;
        std::string face = J("ＭＳ Ｐゴシック");
        std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face.c_str());
        if (!m_toolFont.CreateFontIndirect(&lf)) {
            lf.lfFaceName[0] = '\0';
            m_toolFont.CreateFontIndirect(&lf);
        }
        CClientDC dc(this);
        CFont* old = dc.SelectObject(&m_toolFont);
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
        // A font that reports no average width counts as half its height, rounded up: a height of
        // 13 gives 7.
        m_nCharWidth = tm.tmAveCharWidth != 0 ? tm.tmAveCharWidth : (tm.tmHeight + 1) / 2;
        m_nPageTextWidth = 15 * m_nCharWidth + 6;
    }
    // Width 0 both closes the gap in ToolbarLeft and tells the loop below to leave the button out.
    m_nPrinterBtnWidth = m_props.GetDspBtnSelectPrinter() ? 20 : 0;
    struct Bit {
        CVZBitBtn* button;
        int id;
        const char* text;
        // The place given to ToolbarLeft. Places 4, 7 and 10 are missing from the table: they are
        // the zoom box, the page text and the page selection button.
        int index;
        const char* tip;
        UINT faces[3];
    };
    const Bit bits[] = {
        {&m_btnPrint, kIdPrint, "print", 0, "印刷", {IDB_PRINT, IDB_PRINT_DOWN, IDB_PRINT_OFF}},
        {&m_btnPrinter, kIdPrinter, "printchg", 1, "プリンタの指定",
         {IDB_PRINTCHG, IDB_PRINTCHG_DOWN, IDB_PRINTCHG_OFF}},
        {&m_btnSml, kIdSml, "sml", 2, "縮小", {IDB_SML, IDB_SML_DOWN, IDB_SML_OFF}},
        {&m_btnLrg, kIdLrg, "lrg", 3, "拡大", {IDB_LRG, IDB_LRG_DOWN, IDB_LRG_OFF}},
        {&m_btnStart, kIdStart, "startpage", 5, "最初のページ",
         {IDB_STARTPAGE, IDB_STARTPAGE_DOWN, IDB_STARTPAGE_OFF}},
        {&m_btnBefore, kIdBefore, "beforepage", 6, "前のページ",
         {IDB_BEFOREPAGE, IDB_BEFOREPAGE_DOWN, IDB_BEFOREPAGE_OFF}},
        {&m_btnNext, kIdNext, "nextpage", 8, "次のページ", {IDB_NEXTPAGE, IDB_NEXTPAGE_DOWN, IDB_NEXTPAGE_OFF}},
        {&m_btnEnd, kIdEnd, "endpage", 9, "最後のページ", {IDB_ENDPAGE, IDB_ENDPAGE_DOWN, IDB_ENDPAGE_OFF}},
    };
    bool ok = true;
    for (const Bit& b : bits) {
        if (b.button == &m_btnPrinter && m_nPrinterBtnWidth == 0)
            continue;
        if (b.button->GetSafeHwnd() != nullptr)
            continue;
        const int left = ToolbarLeft(b.index);
        // Buttons start disabled; EnableButton turns them on once a page is shown. After a failed
        // Create, ok stays false and the remaining windows are not tried.
        ok = ok && b.button->Create(b.text, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_OWNERDRAW,
                                    CRect(left, 5, left + 20, 25), this, static_cast<UINT>(b.id));
        if (!ok)
            break;
        b.button->LoadBitmaps(b.faces[0], b.faces[1], b.faces[2]);
        b.button->SetTipText(J(b.tip).c_str());
        b.button->SetFont(&m_toolFont);
    }
    if (ok && m_cmbRate.GetSafeHwnd() == nullptr) {
        ok = m_cmbRate.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_VSCROLL | CBS_DROPDOWN,
                              CRect(ToolbarLeft(4), 5, ToolbarLeft(4) + 140, 200), this, kIdRate);
        if (ok) {
            // The order is fixed: entries 0 to 5 match kSteps, 6 is the page width and 7 the whole
            // page, as OnRate and SetViewRate expect.
            for (const char* e : {"200%", "150%", "100%", "75%", "50%", "30%", "ページ幅を基準に",
                                  "ページ全体を基準に"})
                m_cmbRate.AddString(J(e).c_str());
            m_cmbRate.SetTipText(J("ズーム").c_str());
            m_cmbRate.SetFont(&m_toolFont);
        }
    }
    if (ok && m_btnSlct.GetSafeHwnd() == nullptr) {
        const int left = ToolbarLeft(10);
        ok = m_btnSlct.Create(J("ページの選択").c_str(), WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON,
                              CRect(left, 5, left + 10 + 12 * m_nCharWidth, 25), this, kIdSlct);
        if (ok) {
            m_btnSlct.SetTipText(J("ページの選択").c_str());
            m_btnSlct.SetFont(&m_toolFont);
        }
    }
    if (ok && m_pPreView == nullptr) {
        CRect client;
        GetClientRect(&client);
        m_pPreView = new CPreView;
        ok = m_pPreView->Create(nullptr, "preview", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                CRect(3, 30, client.right - 3, client.bottom - 5), this, kIdView);
        if (!ok) {
            delete m_pPreView;
            m_pPreView = nullptr;
        }
        m_viewExt = CSize(client.Width() - 7, client.Height() - 36);
    }
    if (!ok) {
        std::string text = J("ボタンの作成に失敗：") + std::to_string(GetLastError());
        CDspMessage::DspTraceLog(1, kModule, kFn, __LINE__, text.c_str());
        return 0;
    }
    m_nBtnCreate = 1;
    return 1;
}

void CLumadriveCtrl::MyDeleteButton()
{
    // Called from OnDestroy, from the destructor and before a rebuild, so each window is destroyed
    // only while it has a handle and a second call does nothing more.
    for (CWnd* w : {static_cast<CWnd*>(&m_btnPrint), static_cast<CWnd*>(&m_btnPrinter),
                    static_cast<CWnd*>(&m_btnSml), static_cast<CWnd*>(&m_btnLrg), static_cast<CWnd*>(&m_cmbRate),
                    static_cast<CWnd*>(&m_btnStart), static_cast<CWnd*>(&m_btnBefore),
                    static_cast<CWnd*>(&m_btnNext), static_cast<CWnd*>(&m_btnEnd), static_cast<CWnd*>(&m_btnSlct)})
        if (w->GetSafeHwnd() != nullptr)
            w->DestroyWindow();
    if (m_pPreView != nullptr && m_pPreView->GetSafeHwnd() != nullptr)
        m_pPreView->DestroyWindow();  // the view deletes itself
    m_pPreView = nullptr;
    // Done last, after the windows that were given this font are gone. MyCreateButton makes it
    // anew when it finds no handle.
    m_toolFont.DeleteObject();
    m_nBtnCreate = 0;
}

int CLumadriveCtrl::EnableButton(int on)
{
    // Turns everything off for 0; otherwise the paging and zoom buttons follow the page on show
    // and the zoom, so m_lCurPage, m_dRate and the page number must be set before the call.
    if (m_nBtnCreate == 0)
        return 0;
    auto enable = [](CWnd& w, bool state) {
        if (w.GetSafeHwnd() != nullptr)
            w.EnableWindow(state ? TRUE : FALSE);
    };
    for (CWnd* w : {static_cast<CWnd*>(&m_btnPrint), static_cast<CWnd*>(&m_btnPrinter),
                    static_cast<CWnd*>(&m_cmbRate)})
        enable(*w, on != 0);
    if (on == 0) {
        for (CWnd* w : {static_cast<CWnd*>(&m_btnSml), static_cast<CWnd*>(&m_btnLrg),
                        static_cast<CWnd*>(&m_btnStart), static_cast<CWnd*>(&m_btnBefore),
                        static_cast<CWnd*>(&m_btnNext), static_cast<CWnd*>(&m_btnEnd),
                        static_cast<CWnd*>(&m_btnSlct)})
            enable(*w, false);
        return 1;
    }
    EnableZoomButtons();
    const long last = m_props.GetPageNumber();
    const bool single = last == 1;
    const bool atLast = m_lCurPage == last;
    // With five pages, page 1 enables only next and end, page 5 only start and before, page 3 all
    // four; a single page enables none of them and no page selection.
    enable(m_btnStart, !single && (atLast || m_lCurPage != 1));
    enable(m_btnBefore, !single && (atLast || m_lCurPage != 1));
    enable(m_btnNext, !single && !atLast);
    enable(m_btnEnd, !single && !atLast);
    enable(m_btnSlct, !single);
    return 1;
}

void CLumadriveCtrl::EnableZoomButtons()
{
    if (m_nBtnCreate == 0)
        return;
    m_btnSml.EnableWindow(m_dRate > 0.3 ? TRUE : FALSE);
    m_btnLrg.EnableWindow(m_dRate < 2.0 ? TRUE : FALSE);
}

// --- pages ---------------------------------------------------------------------------------

void CLumadriveCtrl::ClearMetaFile()
{
    // The control owns the metafile on show and deletes it from disk here; the empty path makes a
    // repeated call do nothing.
    if (m_strMetaPath.GetLength() != 0)
        ::DeleteFile(m_strMetaPath.c_str());  // a file already gone is no error
    m_strMetaPath = "";
}

void CLumadriveCtrl::EmptyPreview()
{
    if (m_pPreView == nullptr)
        return;
    m_pPreView->SetMetaFile(nullptr);
    m_lCurPage = 0;
    m_lShownPages = 0;
    // SetCmbText also writes m_dRate into the PreviewRate property, which is why ViewMain saves
    // that property around its call of this method.
    SetCmbText();
    Invalidate();
}

void CLumadriveCtrl::OnPreview(const CString& path, long page, long endPage, long pageCount)
{
    static const char* const kFn = "CLumadriveCtrl::OnPreview";
    (void)endPage;
    // The file of the page shown before goes first, since its path is overwritten below. A page
    // count of -1 means there is nothing new to show.
    ClearMetaFile();
    if (pageCount == -1)
        return;
    m_lCurPage = page;
    m_lShownPages = pageCount;
    // Recorded before it is shown, so that a metafile that cannot be displayed is deleted by the
    // ClearMetaFile below.
    m_strMetaPath = path;
    if (SetMetaFile(path) != 0) {
        CDspMessage::DspTraceLog(1, kModule, kFn, __LINE__, "");
        ClearMetaFile();
    }
}

double CLumadriveCtrl::FitWidth() const
{
    if (m_pageSize.cx <= 0)
        return 1.0;
    // The result is not limited to the zoom range; callers pass it through Clamp. A page 774 wide
    // in an extent of 794 with side margins of 10 each fits at 1.0.
    return static_cast<double>(m_viewExt.cx - m_margins[2] - m_margins[3]) / m_pageSize.cx;
}

double CLumadriveCtrl::FitPage() const
{
    if (m_pageSize.cy <= 0)
        return FitWidth();
    return std::min(FitWidth(), static_cast<double>(m_viewExt.cy - m_margins[0] - m_margins[1]) / m_pageSize.cy);
}

int CLumadriveCtrl::SetMetaFile(const CString& path)
{
    static const char* const kFn = "CLumadriveCtrl::SetMetaFile";
    if (MyCreateButton() == 0) {
        CDspMessage::DspMessage(MessageOwner(), m_nMsgBox, 11, Title());
        MyDeleteButton();
        return -2;
    }
    HENHMETAFILE meta = GetEnhMetaFile(MetafileName(path).c_str());
    if (meta == nullptr) {
        std::string text = J("メタファイル(") + path.str() + J(")が異常です。：") + std::to_string(GetLastError());
        CDspMessage::DspTraceLog(1, kModule, kFn, __LINE__, text.c_str());
        return -1;
    }
    m_pPreView->m_nCenter = 1;
    m_pPreView->SetMetaFile(meta);
    // Runs only for the first page after ViewMain or OnPreviewEnd: it measures the page and picks
    // the zoom from PreviewRate. Later pages keep both, so paging does not change the zoom the
    // user has set.
    if (m_nFirstPage == 0) {
        m_nFirstPage = 1;
        ENHMETAHEADER h{};
        GetEnhMetaFileHeader(meta, sizeof h, &h);
        CClientDC dc(this);
        const int dpi = dc.GetDeviceCaps(LOGPIXELSX) > 0 ? dc.GetDeviceCaps(LOGPIXELSX) : 96;
        // The frame is in hundredths of a millimetre, 2540 to the inch. A frame 21000 wide at 96
        // dpi gives 21000 * 96 / 2540 = 793 pixels.
        m_pageSize = CSize(static_cast<int>((h.rclFrame.right - h.rclFrame.left + 1) * dpi / 2540),
                           static_cast<int>((h.rclFrame.bottom - h.rclFrame.top + 1) * dpi / 2540));
        const CString& rate = m_props.GetPreviewRate();
        double zoom;
        // "0" fits the whole page, "W" the width, and "75" gives 0.75; anything else, such as
        // "500" or an empty text, fits the whole page.
        if (rate.CompareNoCase("0") == 0)
            zoom = FitPage();
        else if (rate.CompareNoCase("W") == 0)
            zoom = FitWidth();
        else if (long n = LeadingNumber(rate.c_str()); n >= 30 && n <= 200)
            zoom = n / 100.0;
        else
            zoom = FitPage();
        m_dRate = Clamp(zoom);
        m_pPreView->SetRate(m_dRate);
        SetCmbText();
    } else {
        m_pPreView->SetRate(m_dRate);
    }
    DeleteEnhMetaFile(meta);
    Invalidate();
    EnableButton(1);
    CDspMessage::DspTraceLog(0, kModule, kFn, __LINE__, J("メタファイルを表示しました。").c_str());
    TracePreview();
    return 0;
}

// What the preview shows, for the screen trace: the page, the pages, the
// zoom in percent and the page view's scroll position.
void CLumadriveCtrl::TracePreview() const
{
    if (!plat::trace::On() || m_pPreView == nullptr || m_pPreView->GetSafeHwnd() == nullptr)
        return;
    const CPoint at = m_pPreView->GetDeviceScrollPosition();
    plat::trace::Line("preview page=" + std::to_string(m_lCurPage) + " pages=" + std::to_string(m_lShownPages) +
                      " zoom=" + std::to_string(GetNowViewRate()) + " scroll=" + std::to_string(at.x) + "," +
                      std::to_string(at.y));
}

void CLumadriveCtrl::SetCmbText()
{
    // Without the small addition, truncation would lose a percent: 0.57 * 100 is slightly below 57
    // in binary floating point and would show as 56.
    const int percent = static_cast<int>(m_dRate * 100 + 1e-9);
    // The property holds the zoom in use from here on, so an earlier "0" or "W" is replaced by a
    // number.
    m_props.SetPreviewRate(std::to_string(percent).c_str());
    if (m_cmbRate.GetSafeHwnd() != nullptr)
        m_cmbRate.SetWindowText((std::to_string(percent) + "%").c_str());
}

void CLumadriveCtrl::SetZoom(double zoom)
{
    // Neither limits the zoom nor updates the box; callers pass a value from 0.3 to 2.0 and call
    // SetCmbText themselves.
    m_dRate = zoom;
    if (m_pPreView != nullptr)
        m_pPreView->SetRate(zoom);
    TracePreview();
}

void CLumadriveCtrl::ChangePage(long page)
{
    // A page outside the preview's pages is no page to show.
    if (page < 1 || page > m_props.GetPageNumber())
        return;
    // The page to go back to if the new one cannot be made. ClearMetaFile below deletes its file,
    // so it has to be generated again.
    const long previous = m_lCurPage;
    EnableButton(0);
    FireStatusInfo(1);
    ClearMetaFile();
    CQivCtrl& d = *m_pDriver;
    d.ScriptFileMng();
    d.m_lStartPage = page;
    long result = d.Preview();
    if (result < 0) {
        FireStatusInfo(-1);
        // The page on show is gone: the previous one is shown again.
        d.ScriptFileMng();
        d.m_lStartPage = previous;
        if (previous >= 1 && d.Preview() >= 0)
            OnPreview(d.m_strMetafile, previous, previous, m_props.GetPageNumber());
        m_lCurPage = previous;
        // On this path SetMetaFile may not have run, so the buttons turned off above are turned on
        // here.
        EnableButton(1);
        Invalidate();
    } else {
        OnPreview(d.m_strMetafile, page, page, m_props.GetPageNumber());
    }
    FireStatusInfo(0);
}

void CLumadriveCtrl::OnStartPage()
{
    BusyScope busy(QivCtrlBusyCounter());
    ChangePage(1);
}

void CLumadriveCtrl::OnBeforePage()
{
    BusyScope busy(QivCtrlBusyCounter());
    ChangePage(m_lCurPage - 1);
}

void CLumadriveCtrl::OnNextPage()
{
    BusyScope busy(QivCtrlBusyCounter());
    ChangePage(m_lCurPage + 1);
}

void CLumadriveCtrl::OnEndPage()
{
    BusyScope busy(QivCtrlBusyCounter());
    ChangePage(m_props.GetPageNumber());
}

void CLumadriveCtrl::OnPageSlct()
{
    BusyScope busy(QivCtrlBusyCounter());
    CPageSlct dlg(this);
    dlg.SetMaxPage(m_props.GetPageNumber());
    dlg.SetThisPage(m_lCurPage);
    if (dlg.DoModal() == IDOK)
        ChangePage(dlg.GetSelectPage());
}

// --- zoom ----------------------------------------------------------------------------------

void CLumadriveCtrl::OnSml()
{
    BusyScope busy(QivCtrlBusyCounter());
    FireStatusInfo(1);
    double z = 0.3;
    // Takes the first step strictly below the zoom: 1.2 goes to 1.0, and 1.0 to 0.75; at 0.5 or
    // less none is found and z stays 0.3.
    for (int i = 1; i < 5; ++i)
        if (m_dRate > kSteps[i]) {
            z = kSteps[i];
            break;
        }
    m_dRate = z;
    SetCmbText();
    SetZoom(z);
    EnableZoomButtons();
    FireStatusInfo(0);
}

void CLumadriveCtrl::OnLrg()
{
    BusyScope busy(QivCtrlBusyCounter());
    FireStatusInfo(1);
    double z = 0.3;
    // Finds the first step at or below the zoom and takes the one above it: 1.2 stops at 1.0 and
    // goes to 1.5, 0.3 goes to 0.5, and 2.0 stops at 1.5 and stays at 2.0.
    for (int i = 1; i < 6; ++i)
        if (m_dRate >= kSteps[i]) {
            z = kSteps[i - 1];
            break;
        }
    m_dRate = z;
    SetCmbText();
    SetZoom(z);
    EnableZoomButtons();
    FireStatusInfo(0);
}

void CLumadriveCtrl::OnRate()
{
    BusyScope busy(QivCtrlBusyCounter());
    FireStatusInfo(1);
    const int sel = m_cmbRate.GetCurSel();
    double z = sel >= 0 && sel <= 5 ? kSteps[sel] : sel == 6 ? FitWidth() : FitPage();
    m_dRate = Clamp(z);
    SetCmbText();
    SetZoom(m_dRate);
    EnableZoomButtons();
    // The box puts the chosen entry into its text field after this notification returns, so the
    // percentage is written again by a posted command that runs later.
    PostMessage(WM_LUMADRIVE_CMD, LUMADRIVE_CMD_RATETEXT, 0);
    FireStatusInfo(0);
}

void CLumadriveCtrl::OnPreviewEnd()
{
    m_nFirstPage = 0;
    if (m_pPreView != nullptr) {
        m_pPreView->SetMetaFile(nullptr);
        m_pPreView->m_nCenter = 0;
    }
    m_dRate = 0;
    // Written directly: SetCmbText would also store the zoom of 0 in the PreviewRate property.
    if (m_cmbRate.GetSafeHwnd() != nullptr)
        m_cmbRate.SetWindowText("");
    EnableButton(0);
}

// --- keys and wheel ------------------------------------------------------------------------

namespace {

// The toolbar command a key stands for, 0 for none.
int CommandOfKey(UINT vk)
{
    switch (vk) {
    case VK_PRIOR: return kIdBefore;
    case VK_NEXT: return kIdNext;
    case VK_HOME: return kIdStart;
    case VK_END: return kIdEnd;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return kIdSml;
    case VK_ADD:
    case VK_OEM_PLUS: return kIdLrg;
    default: return 0;
    }
}

} // namespace

BOOL CLumadriveCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg == nullptr || m_pPreView == nullptr || m_pPreView->GetSafeHwnd() == nullptr)
        return CWnd::PreTranslateMessage(pMsg);
    // The zoom box takes its own keys and wheel (typing a zoom, its list).
    const HWND box = m_cmbRate.GetSafeHwnd();
    const bool inBox = box != nullptr && (pMsg->hwnd == box || ::IsChild(box, pMsg->hwnd));
    const bool mine = pMsg->hwnd == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), pMsg->hwnd);
    if (mine && !inBox) {
        // TRUE ends the handling of the message here, so the preview's keys work whichever toolbar
        // button has the focus.
        if (pMsg->message == WM_KEYDOWN && PreviewKey(static_cast<UINT>(pMsg->wParam)))
            return TRUE;
        if (pMsg->message == WM_MOUSEWHEEL &&
            PreviewWheel(GET_WHEEL_DELTA_WPARAM(pMsg->wParam), GET_KEYSTATE_WPARAM(pMsg->wParam)))
            return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CLumadriveCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base call runs the button's handler first; only afterwards is it known whether the
    // button has been disabled.
    const BOOL done = CWnd::OnCommand(wParam, lParam);
    // A button that its own command disabled (first page on the first page)
    // hands the keyboard to the page view, where the preview's keys go on
    // working, not to whatever control comes next.
    const int id = LOWORD(wParam);
    CWnd* button = id != kIdRate ? ToolbarWindow(id) : nullptr;
    if (button != nullptr && button != m_pPreView && button->GetSafeHwnd() != nullptr && !button->IsWindowEnabled() &&
        m_pPreView != nullptr && m_pPreView->GetSafeHwnd() != nullptr)
        m_pPreView->SetFocus();
    return done;
}

bool CLumadriveCtrl::PreviewKey(UINT vk)
{
    if (m_pPreView == nullptr || !m_pPreView->HasPage())
        return false;
    if (const int command = CommandOfKey(vk)) {
        // A key does what its button does, and only while the button may.
        CWnd* button = ToolbarWindow(command);
        if (button != nullptr && button->GetSafeHwnd() != nullptr && button->IsWindowEnabled())
            SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
        // Also true for a disabled button: Page Down on the last page is used up and goes nowhere
        // else.
        return true;
    }
    switch (vk) {
    case VK_UP: m_pPreView->SendMessage(WM_VSCROLL, SB_LINEUP, 0); break;
    case VK_DOWN: m_pPreView->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); break;
    case VK_LEFT: m_pPreView->SendMessage(WM_HSCROLL, SB_LINELEFT, 0); break;
    case VK_RIGHT: m_pPreView->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0); break;
    default: return false;
    }
    TracePreview();
    return true;
}

bool CLumadriveCtrl::PreviewWheel(short delta, UINT keys)
{
    if (m_pPreView == nullptr || !m_pPreView->HasPage() || delta == 0)
        return false;
    // One message moves the zoom one step, whatever the size of its delta.
    if (keys & MK_CONTROL)
        return PreviewKey(delta > 0 ? VK_ADD : VK_SUBTRACT);
    // The cast to WORD keeps the bits of a negative delta, so -120 is read back as -120.
    m_pPreView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<WORD>(delta)), 0);
    TracePreview();
    return true;
}

// --- printing from the preview ----------------------------------------------------------------

void CLumadriveCtrl::OnPrint()
{
    FireStatusInfo(1);
    BusyScope busy(QivCtrlBusyCounter());
    EnableButton(0);
    CQivCtrl& d = *m_pDriver;
    const bool choose = m_props.GetDspSelectPrinter() != 0;
    CPrtDialog plain(this);
    CPrtDialog1 withPrinter(this);
    // Both dialogs share the setup through their base class; only the one chosen is shown, and the
    // printer name is read from withPrinter alone.
    CPrtDialog& dlg = choose ? static_cast<CPrtDialog&>(withPrinter) : plain;
    if (choose)
        withPrinter.SetPrinterName(m_props.GetPrinterName());
    dlg.SetPrtnum(m_props.GetCopyNumber() == 0 ? 1 : m_props.GetCopyNumber());
    dlg.SetMaxPage(m_props.GetPageNumber());
    dlg.SetThisPage(m_lCurPage);
    dlg.SetPagemode(1);
    if (dlg.DoModal() == IDOK) {
        const long last = m_props.GetPageNumber();
        if (dlg.GetPagemode() == 1) {
            d.m_lStartPage = 1;
            d.m_lEndPage = last;
        } else if (dlg.GetPagemode() == 2) {
            d.m_lStartPage = dlg.GetStartPage();
            d.m_lEndPage = dlg.GetEndPage();
        } else {
            d.m_lStartPage = d.m_lEndPage = m_lCurPage;
        }
        d.m_nCopies = dlg.GetPrtnum();
        if (choose)
            d.m_strPrinterName = withPrinter.GetPrinterName();
        d.PrintOut();
        CopyPageCounts();
        if (choose) {
            const CString chosen = withPrinter.GetPrinterName();
            const CString was = m_props.GetPrinterName();
            // Tells whether the preview has to be made again for the printer. With a printer set
            // before, any other choice does it; with none set, only a choice other than the one
            // the dialog proposed.
            const bool rerun = was.GetLength() == 0 ? chosen != withPrinter.GetProposedPrinter() : was != chosen;
            // ViewMain reads the printer from this property, so it is stored first.
            m_props.SetPrinterName(chosen);
            if (rerun)
                ViewMain();
        }
    }
    EnableButton(1);
    FireStatusInfo(0);
}

short CLumadriveCtrl::PreviewPrint()
{
    if (m_pPreView != nullptr)
        OnPrint();
    return 0;
}

short CLumadriveCtrl::SetViewPage(long page)
{
    if (m_pPreView != nullptr) {
        // ChangePage does not raise the busy count itself; its callers do, here as in the toolbar
        // handlers.
        BusyScope busy(QivCtrlBusyCounter());
        ChangePage(page);
    }
    return 0;
}

short CLumadriveCtrl::SetViewRate(short code)
{
    if (m_pPreView == nullptr)
        return 0;
    switch (code) {
    case 0: OnLrg(); break;
    case 1: OnSml(); break;
    case 2:
    case 3:
        // Code 2 picks entry 7, the whole page, and code 3 entry 6, the page width. Selecting by
        // program sends no CBN_SELCHANGE, so OnRate is called directly.
        m_cmbRate.SetCurSel(code == 2 ? 7 : 6);
        OnRate();
        break;
    default: break;
    }
    return 0;
}

short CLumadriveCtrl::ShowSlctPage()
{
    if (m_props.GetPageNumber() != 0)
        OnPageSlct();
    return 0;
}

// --- View and its body ----------------------------------------------------------------------

int CLumadriveCtrl::IsPrtdrvExist(const CString& folder, const CString& script, CString& printer) const
{
    // Reads the printer name kept in the form's own .qiv script. Returns 1 only for a non-empty
    // name; a file that does not open leaves printer untouched, a missing key sets it empty.
    CString path = folder;
    PrmCmnConnectPath(path, script + ".qiv");
    int h = PrScriptOpen(path.c_str(), QIVSCR_OPEN_READONLY);
    if (h == -1)
        return 0;
    char value[257] = "";
    if (PrScriptIsKeyExist(h, 1, 1, nullptr) != 1 || PrScriptGetKeyValue(h, 1, 1, nullptr, value, 256, 1) < 0)
        value[0] = '\0';
    PrScriptClose(h, 0);
    printer = value;
    return value[0] != '\0' ? 1 : 0;
}

int CLumadriveCtrl::IsPrtdrvInLocalPrintList(const CString& printer) const
{
    CPrinterBox list;
    return list.GetLocalPrintersInfo() && list.HasPrinter(printer) ? 1 : 0;
}

long CLumadriveCtrl::ViewMain()
{
    // The body of View, of a deferred View and of the rerun after a printer change. The callers
    // hold the busy count and have fired the opening status event; the closing one is fired here
    // on every return.
    static const char* const kFn = "CLumadriveCtrl::ViewMain";
    Trace(0, kFn, __LINE__, "開始");
    // Taken down first, so the toolbar is laid out afresh with the printer button's current
    // setting.
    MyDeleteButton();
    if (MyCreateButton() == 0) {
        FireStatusInfo(0);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    if (m_site != nullptr) {
        m_site->OnActivate(true);
        m_site->OnFocus(true);
    }
    SetFocus();
    EnableButton(0);
    ClearMetaFile();
    // Makes SetMetaFile measure the page and pick the zoom again.
    m_nFirstPage = 0;
    m_dRate = 0;
    // EmptyPreview would write the zoom of 0 into this property, and "0" means the whole page; a
    // setting of "W" or "75" would be lost.
    const CString keepRate = m_props.GetPreviewRate();
    EmptyPreview();
    m_props.SetPreviewRate(keepRate);
    for (int i = qivprop::kPrintOutputPages; i <= qivprop::kAplOutputPages; ++i)
        m_props.SetNumber(i, 0);
    m_props.SetPageNumber(0);
    PropSet();
    CQivCtrl& d = *m_pDriver;
    // A start page of 0 counts as not set, and the preview begins at page 1.
    d.m_lStartPage = m_props.GetStartPage() != 0 ? m_props.GetStartPage() : 1;
    d.m_lEndPage = m_props.GetEndPage();
    d.m_nCopies = m_props.GetCopyNumber();
    d.m_bCollate = m_props.GetCollate();
    d.m_bJobDeterrent = m_props.GetJobDeterrent();
    d.SetParentWnd(m_hWnd);
    CString printer;
    // With no printer set, the script's printer is taken if the local printer list has it. It is
    // stored in the property, so later runs find it set and skip this search.
    if (m_props.GetPrinterName().GetLength() == 0 &&
        IsPrtdrvExist(m_props.GetAssetsDir(), m_props.GetScriptFile(), printer) == 1 &&
        IsPrtdrvInLocalPrintList(printer) == 1)
        m_props.SetPrinterName(printer);
    d.m_strPrinterName = m_props.GetPrinterName();
    if (d.Init(0) != 0) {
        FireStatusInfo(0);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    const long pages = d.PageCount();
    if (pages == -1 || d.Preview() < 0) {
        d.DeleteMetafile();
        FireStatusInfo(0);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    // Set before OnPreview, because EnableButton, called from there through SetMetaFile, reads it
    // to decide on the paging buttons.
    m_props.SetPageNumber(pages);
    OnPreview(d.m_strMetafile, d.m_lStartPage, d.m_lEndPage, pages);
    FireStatusInfo(0);
    Trace(0, kFn, __LINE__, "終了");
    return 0;
}

// --- printer choice -------------------------------------------------------------------------

void CLumadriveCtrl::ChoosePrinter()
{
    FireStatusInfo(1);
    BusyScope busy(QivCtrlBusyCounter());
    EnableButton(0);
    CLumadrivePrtDlg dlg(this);
    dlg.SetPrinterName(m_props.GetPrinterName());
    INT_PTR r = dlg.DoModal();
    if (r == IDOK) {
        const CString was = m_props.GetPrinterName();
        const CString chosen = dlg.GetPrinterName();
        if (was.GetLength() != 0 && was != chosen) {
            m_props.SetPrinterName(chosen);
            ViewMain();
        } else if (was.GetLength() == 0) {
            m_props.SetPrinterName(chosen);
            // Accepting the proposed printer only records it; another choice makes the preview
            // again.
            if (chosen != dlg.GetProposedPrinter())
                ViewMain();
        }
    } else if (r == -1 || r == 3) {
        ::MessageBox(nullptr, J("プリンタの指定ダイアログの表示中に異常が発生しました。").c_str(),
                   J("プリンタの指定").c_str(), MB_OK | MB_ICONERROR);
    }
    EnableButton(1);
    FireStatusInfo(0);
}

long CLumadriveCtrl::SelectPrinter()
{
    ChoosePrinter();
    return 0;
}

void CLumadriveCtrl::OnSelectPrinterCmd() { ChoosePrinter(); }
