// A small program of the window layer for the real-window test: a main
// window with a menu bar and a context menu, a dialog with every control
// kind, a property sheet and a message box. It runs on a real X display and
// writes what it sees, one event a line, to standard output, so that a
// driver moving the real mouse and keyboard can check what a person would
// get. Screen geometry that the driver needs (bar items, controls, open
// popups) is reported as it appears.
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTabBar>
#include <QWidget>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/menu.h"
#include "plat/msgseam.h"
#include "plat/propsheet.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "plat/wnd.h"
#include "realwindow_ids.h"

namespace {

// Takes printf arguments, so their types must match the format. The flush matters when standard
// output is a pipe: a buffered line would reach the driver long after the event it tells of.
void Report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

// Asks the top-level widget for its id, since calling winId() on a child would force a native
// window for that child. Gives 0 when the handle has no widget.
unsigned long XidOf(HWND hwnd) {
    QWidget* w = plat::wnd::WidgetOf(hwnd);
    return w ? static_cast<unsigned long>(w->window()->winId()) : 0;
}

// The centre of a control in screen coordinates, reported once it is known.
void ReportControl(const char* name, CWnd* ctl) {
    // A control that is missing or has no window yet gives no line at all.
    if (!ctl || !ctl->m_hWnd) return;
    CRect r;
    ctl->GetWindowRect(&r);
    Report("ctl %s %d %d %d %d", name, r.left, r.top, r.Width(), r.Height());
}

// The open popup menu, if any: its items in screen coordinates, once per popup.
void ReportOpenPopup() {
    // Called on each tick of the main window, this remembers the last popup by address and speaks
    // when it changes. Both pointers start null, so no "popup closed" comes before the first menu.
    static QMenu* reported = nullptr;
    // The cast gives null for a popup that is not a QMenu, such as a combo box's list, which
    // therefore counts as no open menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == reported) return;
    // Stored before the null test, so that a closed popup is reported once and not on each later
    // tick.
    reported = menu;
    if (!menu) {
        Report("popup closed");
        return;
    }
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // actionGeometry is relative to the menu; the driver needs a screen point to click, hence
        // the mapping of the centre.
        QRect g = menu->actionGeometry(a);
        QPoint c = menu->mapToGlobal(g.center());
        Report("popup item %u %d %d enabled=%d checked=%d", a->data().toUInt(), c.x(), c.y(),
               a->isEnabled() ? 1 : 0, a->isChecked() ? 1 : 0);
    }
}

// --- the dialog with every control kind ---------------------------------------------------------

class AllControlsDialog : public CDialog {
public:
    explicit AllControlsDialog(CWnd* parent) : CDialog(IDD_ALL_CONTROLS, parent) {}

protected:
    // Ties the members to the controls made from the dialog template. The base OnInitDialog
    // triggers it, so until that has run the members have no window.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_LIST, m_list);
        DDX_Control(pDX, IDC_COMBO, m_combo);
        DDX_Control(pDX, IDC_TREE, m_tree);
        DDX_Control(pDX, IDC_LISTVIEW, m_listView);
        DDX_Control(pDX, IDC_TABS, m_tabs);
        DDX_Control(pDX, IDC_SPIN, m_spin);
        DDX_Control(pDX, IDC_PROGRESS, m_progress);
    }

    BOOL OnInitDialog() override {
        // Must come first: the calls below reach the controls through the members that this call
        // attaches.
        CDialog::OnInitDialog();
        HTREEITEM root = m_tree.InsertItem(J("帳票"));
        m_tree.InsertItem(J("項目"), root);
        // Expanded after its child is inserted, because an item without children has nothing to
        // expand.
        m_tree.Expand(root, TVE_EXPAND);
        m_listView.InsertColumn(0, J("名前"), LVCFMT_LEFT, 80);
        m_listView.InsertItem(0, J("一行目"));
        m_listView.InsertItem(1, J("二行目"));
        m_tabs.InsertItem(0, J("表"));
        m_tabs.InsertItem(1, J("裏"));
        m_spin.SetRange(0, 99);
        m_progress.SetPos(40);
        // The dialog is not on screen yet at this point, so the geometry report is left to a timer
        // that looks for the window to become visible.
        SetTimer(1, 100, nullptr);
        return TRUE;
    }

    void OnOK() override {
        // The selections are read before the base call ends the dialog. A value of -1 means that
        // nothing is selected.
        Report("dialog ok list=%d combo=%d", m_list.GetCurSel(), m_combo.GetCurSel());
        CDialog::OnOK();
    }
    void OnCancel() override {
        Report("dialog cancel");
        CDialog::OnCancel();
    }

    // Reports on the first tick that finds the dialog visible. The timer keeps running, and
    // m_reported silences the later ticks.
    afx_msg void OnTimer(UINT_PTR) {
        if (m_reported || !IsWindowVisible()) return;
        m_reported = true;
        CWnd* owner = GetParent();
        // The owner's id lets the driver compare it with the xid in the "main shown" line. The 0ul
        // keeps the argument an unsigned long, as %lx requires.
        Report("dialog shown xid=0x%lx owner=0x%lx", XidOf(m_hWnd), owner ? XidOf(owner->m_hWnd) : 0ul);
        ReportControl("list", &m_list);
        ReportControl("combo", &m_combo);
        ReportControl("edit", GetDlgItem(IDC_EDIT));
        ReportControl("ok", GetDlgItem(IDOK));
    }
    afx_msg void OnListChange() { Report("list sel=%d", m_list.GetCurSel()); }
    afx_msg void OnComboDropDown() { Report("combo dropdown"); }
    afx_msg void OnComboCloseUp() { Report("combo closeup sel=%d", m_combo.GetCurSel()); }
    afx_msg void OnComboChange() { Report("combo sel=%d", m_combo.GetCurSel()); }

    DECLARE_MESSAGE_MAP()

private:
    // The literals in this source are UTF-8, while the window layer is given Shift-JIS text. The
    // CString holds its own copy, so the converted temporary may go at the end of the statement.
    static CString J(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }
    CListBox m_list;
    CComboBox m_combo;
    CTreeCtrl m_tree;
    CListCtrl m_listView;
    CTabCtrl m_tabs;
    CSpinButtonCtrl m_spin;
    CProgressCtrl m_progress;
    bool m_reported = false;
};

BEGIN_MESSAGE_MAP(AllControlsDialog, CDialog)
    ON_WM_TIMER()
    ON_LBN_SELCHANGE(IDC_LIST, OnListChange)
    ON_CBN_DROPDOWN(IDC_COMBO, OnComboDropDown)
    ON_CBN_CLOSEUP(IDC_COMBO, OnComboCloseUp)
    ON_CBN_SELCHANGE(IDC_COMBO, OnComboChange)
END_MESSAGE_MAP()

// --- the property sheet -------------------------------------------------------------------------------

// Reports, once the sheet shows, how wide each tab is drawn against the
// width its label needs in the tab bar's font and style.
class SampleSheet : public CPropertySheet {
public:
    SampleSheet(LPCTSTR caption, CWnd* parent) : CPropertySheet(caption, parent) {}

protected:
    BOOL OnInitDialog() override {
        BOOL r = CPropertySheet::OnInitDialog();
        SetTimer(1, 100, nullptr);
        return r;
    }
    // Goes from the sheet's tab control handle to its widget and then to the QTabBar inside it. If
    // a step finds nothing, the line says tabs=-1 and the loop does not run.
    afx_msg void OnTimer(UINT_PTR) {
        if (m_reported || !IsWindowVisible()) return;
        m_reported = true;
        HWND tab = reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL, 0, 0));
        QWidget* widget = tab ? plat::wnd::WidgetOf(tab) : nullptr;
        QTabBar* bar = widget ? widget->findChild<QTabBar*>() : nullptr;
        Report("sheet shown xid=0x%lx tabs=%d", XidOf(m_hWnd), bar ? bar->count() : -1);
        for (int i = 0; bar && i < bar->count(); ++i) {
            QString text = bar->tabText(i);
            // The ampersand marks the access key and is not drawn, so it must not count towards
            // the width needed.
            text.remove(QLatin1Char('&'));
            // The label's width plus the style's own horizontal padding. For instance, a 48 pixel
            // label with 24 of padding needs 72, and a tab drawn 60 wide would cut it.
            int need = bar->fontMetrics().horizontalAdvance(text) +
                       bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            QRect r = bar->tabRect(i);
            QPoint c = bar->mapToGlobal(r.center());
            Report("tab %d width=%d need=%d at %d %d", i, r.width(), need, c.x(), c.y());
        }
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_reported = false;
};

BEGIN_MESSAGE_MAP(SampleSheet, CPropertySheet)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// --- the main window ----------------------------------------------------------------------------------

class MainWindow : public CWnd {
public:
    BOOL Make() {
        if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), plat::sjis::FromUtf8Lossy("実窓の見本").c_str(),
                      WS_OVERLAPPEDWINDOW, 60, 40, 560, 380, nullptr, nullptr))
            return FALSE;
        // The menu is a member because a CMenu destroys its handle when it goes; a local one would
        // take the bar away as Make returns.
        m_menu.LoadMenu(IDM_MAIN);
        ::SetMenu(m_hWnd, m_menu.GetSafeHmenu());
        SetTimer(1, 100, nullptr);
        return TRUE;
    }

protected:
    // The tick is the program's pulse. Timer messages also arrive inside the loops of menus and
    // modal windows, which is how an open popup gets reported while the handler that opened it is
    // still waiting.
    afx_msg void OnTimer(UINT_PTR) {
        ++m_ticks;
        Report("tick %d", m_ticks);
        ReportOpenPopup();
        // Tried again on each tick until ReportBar finds the bar visible and sets the flag.
        if (!m_barReported && IsWindowVisible()) ReportBar();
    }
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sys) {
        Report("initmenupopup index=%u", index);
        CWnd::OnInitMenuPopup(popup, index, sys);
    }
    // Sets the item's state when the menu asks for it; the enabled field of the popup report shows
    // the outcome. OnUpdateChecked does the same for the checked field.
    afx_msg void OnUpdateGrayed(CCmdUI* ui) {
        Report("update grayed");
        ui->Enable(FALSE);
    }
    afx_msg void OnUpdateChecked(CCmdUI* ui) {
        Report("update checked");
        ui->SetCheck(TRUE);
    }
    afx_msg void OnDialog() {
        Report("command dialog");
        AllControlsDialog dlg(this);
        // DoModal runs its own message loop and returns after the dialog has closed, so the
        // dialog's lines come between "command dialog" and "dialog ended". The result is IDOK (1)
        // or IDCANCEL (2).
        INT_PTR r = dlg.DoModal();
        Report("dialog ended %d", static_cast<int>(r));
    }
    afx_msg void OnSheet() {
        Report("command sheet");
        SampleSheet sheet(plat::sjis::FromUtf8Lossy("プロパティ").c_str(), this);
        // The sheet is given the addresses of these pages, so they must live until DoModal has
        // returned.
        CPropertyPage first(IDD_PAGE_FIRST), second(IDD_PAGE_SECOND), third(IDD_PAGE_THIRD);
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        sheet.AddPage(&third);
        INT_PTR r = sheet.DoModal();
        Report("sheet ended %d", static_cast<int>(r));
    }
    afx_msg void OnMessage() {
        // The two tick counts show whether the timer ran while the box was up: ticks=12 before and
        // ticks=20 after mean eight ticks were handled meanwhile.
        Report("command message ticks=%d", m_ticks);
        int r = AfxMessageBox(plat::sjis::FromUtf8Lossy("見本のメッセージです。").c_str(), MB_OK);
        Report("message ended %d ticks=%d", r, m_ticks);
    }
    afx_msg void OnContextItem() { Report("command context"); }
    afx_msg void OnContextDrawnItem() { Report("command context drawn"); }
    // The context menu's item that this window draws itself.
    afx_msg void OnMeasureItem(int, LPMEASUREITEMSTRUCT m) {
        // The size asked for here sets the row that OnDrawItem later gets in rcItem.
        m->itemWidth = 140;
        m->itemHeight = 20;
    }
    afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT d) {
        // FromHandle wraps a device context that belongs to the caller: use it within this call
        // and do not delete it.
        CDC* dc = CDC::FromHandle(d->hDC);
        CRect r(d->rcItem);
        // itemState is a set of bits, so the selected state is tested with a mask. The whole row
        // is filled each time, which wipes the colours of the previous state.
        dc->FillSolidRect(&r, (d->itemState & ODS_SELECTED) ? RGB(0, 0, 128) : RGB(255, 255, 255));
        dc->SetTextColor((d->itemState & ODS_SELECTED) ? RGB(255, 255, 255) : RGB(0, 0, 0));
        dc->SetBkMode(TRANSPARENT);
        dc->TextOut(r.left + 20, r.top + 2, plat::sjis::FromUtf8Lossy("描く項目").c_str());
    }
    afx_msg void OnExit() {
        Report("command exit");
        // Posted, not sent, so that this handler returns before the close destroys the window and
        // PostNcDestroy deletes the object it is running on.
        PostMessage(WM_CLOSE);
    }
    afx_msg void OnLButtonDown(UINT, CPoint p) { Report("main click %d %d", p.x, p.y); }
    // A key the main window hears, and whether it has the focus.
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) {
        Report("main key %u focus=%d", nChar, ::GetFocus() == m_hWnd ? 1 : 0);
    }
    afx_msg void OnContextMenu(CWnd*, CPoint p) {
        Report("contextmenu ticks=%d", m_ticks);
        CMenu menu;
        menu.LoadMenu(IDM_CONTEXT);
        // The top level of a loaded menu is a bar, so the popup to show is its first submenu. For
        // an owner-drawn item the last argument is the item's own data and not a text.
        menu.GetSubMenu(0)->AppendMenu(MF_OWNERDRAW, ID_SAMPLE_CONTEXT_DRAWN, reinterpret_cast<LPCTSTR>(1));
        // Blocks until the menu closes, which keeps the local CMenu alive for as long as it is
        // shown and makes the tick counts on either side comparable.
        menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
        Report("contextmenu closed ticks=%d", m_ticks);
    }
    afx_msg void OnPaint() {
        // Must be made even if nothing were drawn: it validates the window, and without that
        // WM_PAINT would keep coming.
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, RGB(255, 255, 255));
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(10, 10, plat::sjis::FromUtf8Lossy("メイン窓の内側です。").c_str());
    }
    afx_msg void OnDestroy() {
        Report("main destroyed");
        CWnd::OnDestroy();
    }
    // The main window owns itself and ends the program.
    void PostNcDestroy() override {
        ::PostQuitMessage(0);
        // Requires an object made with new, as InitInstance does. Nothing may touch a member after
        // this line.
        delete this;
    }
    DECLARE_MESSAGE_MAP()

private:
    void ReportBar() {
        QMenuBar* bar = plat::wnd::WidgetOf(m_hWnd)->findChild<QMenuBar*>();
        // Leaves m_barReported unset, so the next tick tries again.
        if (!bar || !bar->isVisible()) return;
        m_barReported = true;
        CRect client;
        GetClientRect(&client);
        ClientToScreen(&client);
        Report("main shown xid=0x%lx client %d %d %d %d", XidOf(m_hWnd), client.left, client.top,
               client.Width(), client.Height());
        // QFontInfo tells which font was really matched, where QFont would tell the one asked for.
        QFontInfo font(QApplication::font());
        Report("look style=%s font=%s fixed=%d", QApplication::style()->name().toUtf8().constData(),
               font.family().toUtf8().constData(), font.fixedPitch() ? 1 : 0);
        int i = 0;
        for (QAction* a : bar->actions()) {
            QPoint c = bar->mapToGlobal(bar->actionGeometry(a).center());
            Report("menubar item %d %d %d", i++, c.x(), c.y());
        }
    }

    CMenu m_menu;
    int m_ticks = 0;
    bool m_barReported = false;
};

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
    ON_WM_TIMER()
    ON_WM_INITMENUPOPUP()
    ON_UPDATE_COMMAND_UI(ID_SAMPLE_GRAYED, OnUpdateGrayed)
    ON_UPDATE_COMMAND_UI(ID_SAMPLE_CHECKED, OnUpdateChecked)
    ON_COMMAND(ID_SAMPLE_DIALOG, OnDialog)
    ON_COMMAND(ID_SAMPLE_SHEET, OnSheet)
    ON_COMMAND(ID_SAMPLE_MESSAGE, OnMessage)
    ON_COMMAND(ID_SAMPLE_CONTEXT, OnContextItem)
    ON_COMMAND(ID_SAMPLE_CONTEXT_DRAWN, OnContextDrawnItem)
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    ON_COMMAND(ID_SAMPLE_EXIT, OnExit)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// One of two windows beside the main window that report each change of
// their activation, frame first, as the mouse moves it between them.
class NoteWindow : public CWnd {
public:
    explicit NoteWindow(char name) : m_name(name) {}
    // Both notes stand clear of the main window, whose right edge is at 60 + 560 = 620, and of
    // each other: the first ends at 60 + 200 = 260 and the second begins at 320.
    BOOL Make(CWnd* owner, int y) {
        const std::string caption = plat::sjis::FromUtf8Lossy("メモ ") + m_name;
        if (!CreateEx(0, AfxRegisterWndClass(0), caption.c_str(), WS_OVERLAPPED | WS_CAPTION, 660, y, 300,
                      200, owner->m_hWnd, nullptr))
            return FALSE;
        // Shown without activation, so that the first activation lines come from the user's mouse
        // and not from start-up.
        ShowWindow(SW_SHOWNOACTIVATE);
        Report("note %c shown xid=0x%lx", m_name, XidOf(m_hWnd));
        return TRUE;
    }

protected:
    // Listens before the message map does and passes each message on unchanged, so the reports do
    // not alter how activation works.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NCACTIVATE) {
            m_active = wParam != 0;
            Report("note %c ncactivate %d", m_name, wParam ? 1 : 0);
            // The background and the text depend on m_active, so a change needs a repaint.
            Invalidate();
        }
        // The low word is the state; WA_ACTIVE and WA_CLICKACTIVE both count as 1. The high word
        // tells whether the window is minimised and is left out.
        if (message == WM_ACTIVATE)
            Report("note %c activate %d", m_name, LOWORD(wParam) != WA_INACTIVE ? 1 : 0);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, m_active ? RGB(255, 240, 160) : RGB(220, 220, 220));
        dc.SetBkMode(TRANSPARENT);
        // This text serves as a format string after conversion. That works because a Shift-JIS
        // trail byte is 0x40 or higher and so cannot be mistaken for a percent sign.
        const std::string text =
            plat::sjis::FromUtf8Lossy(m_active ? "メモ %c: アクティブ" : "メモ %c: 非アクティブ");
        CString line;
        line.Format(text.c_str(), m_name);
        dc.TextOut(10, 10, line);
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    char m_name;
    bool m_active = false;
};

BEGIN_MESSAGE_MAP(NoteWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class SampleApp : public CWinApp {
public:
    SampleApp() : CWinApp("QivRealWindow") {}
    BOOL InitInstance() override {
        auto* main = new MainWindow;
        if (!main->Make()) return FALSE;
        // Set once the window exists and before it is shown. A FALSE from this method ends the
        // program without entering the message loop.
        m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        main->UpdateWindow();
        // Owned by the main window, so they go with it.
        if (!(new NoteWindow('A'))->Make(main, 60) || !(new NoteWindow('B'))->Make(main, 320)) return FALSE;
        return TRUE;
    }
};

// AfxWinMain finds the program through this object, which must therefore be constructed before
// main runs.
SampleApp theApp;

}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
