// Controls as the user meets them through Qt's own input: scroll styles,
// the wheel, the dropped list of a combo box, mnemonics of labels, widths of
// tabs and heights of list rows; and the wrappers FromHandle-style calls give.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/controls.h"
#include "plat/font.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace {

std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

// A parent that keeps the notification codes and wheel turns that reach it.
class Parent : public CWnd {
public:
    std::vector<UINT> codes;
    int wheels = 0;
    std::vector<CScrollBar*> scrollBars;  // the bar each WM_VSCROLL named
    std::vector<bool> controlAtKeyDown;   // GetKeyState(VK_CONTROL) in each WM_KEYDOWN
    // MK_CONTROL and GetKeyState(VK_CONTROL) in each button message and wheel turn
    std::vector<std::pair<bool, bool>> controlAtButton;

    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                        nullptr);
    }
    int Count(UINT code) const {
        int n = 0;
        for (UINT c : codes) n += c == code;
        return n;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        codes.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEWHEEL) ++wheels;
        if (message == WM_KEYDOWN) controlAtKeyDown.push_back(GetKeyState(VK_CONTROL) < 0);
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEWHEEL)
            controlAtButton.emplace_back((wParam & MK_CONTROL) != 0, GetKeyState(VK_CONTROL) < 0);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    afx_msg void OnVScroll(UINT, UINT, CScrollBar* pScrollBar) { scrollBars.push_back(pScrollBar); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Parent, CWnd)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

class WndControlInput : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        ASSERT_TRUE(parent.Make());
    }
    void TearDown() override {
        if (parent.m_hWnd) parent.DestroyWindow();
        plat::wnd::PumpMessages();
    }
    Parent parent;
};

// The widget a real pointer at a client point of the window lands on.
QWidget* WidgetUnder(HWND hwnd, POINT client) {
    QWidget* host = plat::wnd::WidgetOf(hwnd);
    ClientToScreen(hwnd, &client);
    QPoint at = host->mapFromGlobal(QPoint(client.x, client.y));
    QWidget* hit = host->childAt(at);
    return hit ? hit : host;
}

// A click as the X server delivers it: to the widget under the pointer.
void ClickAsUser(HWND hwnd, POINT client) {
    QWidget* target = WidgetUnder(hwnd, client);
    ClientToScreen(hwnd, &client);
    QPointF global(client.x, client.y);
    QPointF local = target->mapFromGlobal(global);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    plat::wnd::PumpMessages();
}

// The layer's own scroll bars of a window (beside its client area).
int LayerBars(HWND hwnd) {
    int n = 0;
    for (QScrollBar* b : plat::wnd::WidgetOf(hwnd)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        n += b->isVisible();
    return n;
}

TEST_F(WndControlInput, ScrollStylesOfControlsLeaveTheirOwnBarsUncovered) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(5, 5, 150, 120),
                             &parent, 1));
    combo.AddString("a");
    combo.AddString("b");
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(5, 40, 150, 120), &parent, 2));
    CEdit edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, CRect(160, 5, 300, 120), &parent, 3));
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(160, 130, 300, 250),
                            &parent, 4));
    plat::wnd::PumpMessages();
    EXPECT_EQ(LayerBars(combo.m_hWnd), 0);
    EXPECT_EQ(LayerBars(list.m_hWnd), 0);
    EXPECT_EQ(LayerBars(edit.m_hWnd), 0);
    EXPECT_EQ(LayerBars(view.m_hWnd), 1);  // a window that draws itself keeps the layer's bar

    // The combo's arrow is under the pointer, and a click on it drops the list.
    CRect r;
    combo.GetClientRect(&r);
    POINT arrow{r.right - 4, r.Height() / 2};
    auto* qcombo = plat::wnd::WidgetOf(combo.m_hWnd)->findChild<QComboBox*>();
    ASSERT_NE(qcombo, nullptr);
    QWidget* hit = WidgetUnder(combo.m_hWnd, arrow);
    EXPECT_TRUE(hit == qcombo || qcombo->isAncestorOf(hit));
    ClickAsUser(combo.m_hWnd, arrow);
    EXPECT_TRUE(combo.GetDroppedState());
    EXPECT_EQ(parent.Count(CBN_DROPDOWN), 1);
    combo.ShowDropDown(FALSE);
}

TEST_F(WndControlInput, WheelScrollsTheControlAndWhatItCannotUseGoesToTheParent) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(5, 5, 150, 65), &parent, 1));
    for (int i = 0; i < 40; ++i) list.AddString(std::to_string(i).c_str());
    list.SetFocus();
    plat::wnd::PumpMessages();
    ASSERT_EQ(list.GetTopIndex(), 0);
    plat::wnd::InjectWheel(list.m_hWnd, -120, POINT{20, 20});
    plat::wnd::PumpMessages();
    EXPECT_GT(list.GetTopIndex(), 0);
    EXPECT_EQ(parent.wheels, 0);

    CButton button;
    ASSERT_TRUE(
        button.Create("b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(160, 5, 240, 30), &parent, 2));
    button.SetFocus();
    plat::wnd::InjectWheel(button.m_hWnd, -120, POINT{5, 5});
    plat::wnd::PumpMessages();
    EXPECT_EQ(parent.wheels, 1);
}

// A quick chord lets go of Ctrl before its key message is read: the message
// is handled with the modifiers held when the key went down.
TEST_F(WndControlInput, KeyMessagesKeepTheModifiersOfTheirPress) {
    parent.SetFocus();
    QWidget* widget = plat::wnd::WidgetOf(parent.m_hWnd);
    ASSERT_NE(widget, nullptr);
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, held);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }
    plat::wnd::PumpMessages();
    EXPECT_EQ(parent.controlAtKeyDown, (std::vector<bool>{true, false}));
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);  // after the messages: the live state
}

// A Ctrl-drag's press and release, and a Ctrl+wheel notch, read by a program
// that is behind its input: Ctrl is already let go on the keyboard, the
// messages still say it was held, in their flags and to GetKeyState while
// they are handled.
TEST_F(WndControlInput, MouseMessagesKeepTheModifiersOfTheirEvent) {
    QWidget* widget = plat::wnd::WidgetOf(parent.m_hWnd);
    ASSERT_NE(widget, nullptr);
    const QPointF local(20, 20);
    const QPointF global = widget->mapToGlobal(local);
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, held);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, held);
        QCoreApplication::sendEvent(widget, &release);
        QWheelEvent notch(local, global, QPoint(), QPoint(0, 120), Qt::NoButton, held, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(widget, &notch);
    }
    plat::wnd::PumpMessages();
    using Seen = std::pair<bool, bool>;
    const Seen held{true, true}, free{false, false};
    EXPECT_EQ(parent.controlAtButton, (std::vector<Seen>{held, held, held, free, free, free}));
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);  // after the messages: the live state
}

// The open popup of a combo box as the X server sees it: keys go to its focus.
void PressInPopup(Qt::Key key) {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    plat::wnd::PumpMessages();
}

TEST_F(WndControlInput, DroppedListTakesArrowsEnterAndEsc) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(5, 5, 150, 120),
                             &parent, 1));
    for (const char* s : {"one", "two", "three"}) combo.AddString(s);
    combo.SetCurSel(0);
    combo.SetFocus();
    combo.ShowDropDown(TRUE);
    plat::wnd::PumpMessages();
    ASSERT_TRUE(combo.GetDroppedState());
    PressInPopup(Qt::Key_Down);
    EXPECT_TRUE(combo.GetDroppedState());
    PressInPopup(Qt::Key_Return);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(parent.Count(CBN_SELCHANGE), 1);
    EXPECT_EQ(parent.Count(CBN_CLOSEUP), 1);

    // Esc closes the list and keeps the selection.
    combo.ShowDropDown(TRUE);
    plat::wnd::PumpMessages();
    PressInPopup(Qt::Key_Down);
    PressInPopup(Qt::Key_Escape);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(parent.Count(CBN_SELCHANGE), 1);
}

TEST_F(WndControlInput, DroppedListIsAsHighAsTheWindowAskedFor) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(5, 5, 150, 105),
                             &parent, 1));
    for (int i = 0; i < 30; ++i) combo.AddString(std::to_string(i).c_str());
    combo.ShowDropDown(TRUE);
    plat::wnd::PumpMessages();
    auto* qt = plat::wnd::WidgetOf(combo.m_hWnd)->findChild<QComboBox*>();
    ASSERT_NE(qt, nullptr);
    const QWidget* popup = qt->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // 100 pixels with the field: a few rows, never all thirty.
    const int rows = (100 - qt->height()) / qt->view()->sizeHintForRow(0);
    EXPECT_EQ(qt->maxVisibleItems(), std::max(1, rows));
    EXPECT_LT(popup->height(), 30 * qt->view()->sizeHintForRow(0));
    EXPECT_GE(popup->geometry().top(), qt->mapToGlobal(QPoint(0, 0)).y());  // below the field, not over it
    combo.ShowDropDown(FALSE);
}

// A static label's pixels on white.
QImage Label(CWnd& parent, const char* text, DWORD style) {
    CStatic label;
    EXPECT_TRUE(label.Create(text, WS_CHILD | WS_VISIBLE | SS_LEFT | style, CRect(5, 5, 85, 30), &parent, 1));
    plat::wnd::PumpMessages();
    QImage shot = plat::wnd::GrabWindow(label.m_hWnd).convertToFormat(QImage::Format_RGB32);
    label.DestroyWindow();
    return shot;
}

bool Dark(QRgb p) { return qGray(p) < 128; }

// Every dark pixel of a is dark in b.
bool InkWithin(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Dark(a.pixel(x, y)) && !Dark(b.pixel(x, y))) return false;
    return true;
}

TEST_F(WndControlInput, StaticLabelsUnderlineTheirMnemonic) {
    QImage plain = Label(parent, "Ab", 0);
    QImage mnemonic = Label(parent, "&Ab", 0);
    QImage doubled = Label(parent, "&&Ab", 0);
    QImage asIs = Label(parent, "&Ab", SS_NOPREFIX);
    ASSERT_FALSE(plain.isNull());
    // The same letters in the same places, with a line under the A.
    EXPECT_NE(mnemonic, plain);
    EXPECT_TRUE(InkWithin(plain, mnemonic));
    // "&&" is a literal '&', as SS_NOPREFIX shows a single one.
    EXPECT_EQ(doubled, asIs);
    EXPECT_NE(asIs, plain);
}

// A group box's pixels on white.
QImage Group(CWnd& parent, const char* text) {
    CButton group;
    EXPECT_TRUE(group.Create(text, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(5, 5, 95, 45), &parent, 1));
    plat::wnd::PumpMessages();
    QImage shot = plat::wnd::GrabWindow(group.m_hWnd).convertToFormat(QImage::Format_RGB32);
    group.DestroyWindow();
    return shot;
}

TEST_F(WndControlInput, GroupBoxTitlesUnderlineTheirMnemonic) {
    QImage plain = Group(parent, "Ab");
    QImage mnemonic = Group(parent, "&Ab");
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(mnemonic, plain);
    EXPECT_TRUE(InkWithin(plain, mnemonic));
    EXPECT_NE(Group(parent, "&&Ab"), plain);  // a literal '&' before the letters
}

TEST_F(WndControlInput, TabsAreWideEnoughForTheStyleToDrawTheirLabels) {
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 395, 60), &parent, 1));
    const std::vector<std::string> labels{J("一般"), "Details", J("印刷の設定"), "W"};
    for (size_t i = 0; i < labels.size(); ++i) tabs.InsertItem(static_cast<int>(i), labels[i].c_str());
    auto* bar = plat::wnd::WidgetOf(tabs.m_hWnd)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const int margins = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (size_t i = 0; i < labels.size(); ++i) {
        CRect r;
        ASSERT_TRUE(tabs.GetItemRect(static_cast<int>(i), &r));
        int text = bar->fontMetrics().horizontalAdvance(bar->tabText(static_cast<int>(i)));
        EXPECT_GE(r.Width(), text + margins) << i;
        EXPECT_EQ(WidgetUnder(tabs.m_hWnd, r.CenterPoint()), bar) << i;  // the strip shows the tab
    }
    // Padding still widens a tab beyond what the style needs.
    CRect before, after;
    tabs.GetItemRect(3, &before);
    tabs.SetPadding(CSize(40, 3));
    tabs.GetItemRect(3, &after);
    EXPECT_GE(after.Width(), bar->fontMetrics().horizontalAdvance("W") + 80);
    EXPECT_GT(after.Width(), before.Width());
    // A larger font makes the strip higher; the tabs stay whole under the pointer.
    CFont big;
    ASSERT_TRUE(big.CreateFont(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "IPAPGothic"));
    tabs.SetFont(&big);
    CRect tall;
    ASSERT_TRUE(tabs.GetItemRect(0, &tall));
    EXPECT_GE(tall.Height(), bar->fontMetrics().height());
    EXPECT_EQ(WidgetUnder(tabs.m_hWnd, POINT{tall.left + 2, tall.bottom - 2}), bar);
}

TEST_F(WndControlInput, ListRowsAreAsHighAsReported) {
    CFont big;
    ASSERT_TRUE(big.CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "IPAPGothic"));
    for (CFont* font : {static_cast<CFont*>(nullptr), &big}) {
        SCOPED_TRACE(font ? "big font" : "default font");
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(5, 5, 150, 200), &parent, 1));
        if (font) list.SetFont(font);
        for (const char* s : {"a", "b", "c"}) list.AddString(s);
        plat::wnd::PumpMessages();
        CRect first, second;
        ASSERT_NE(list.GetItemRect(0, &first), LB_ERR);
        ASSERT_NE(list.GetItemRect(1, &second), LB_ERR);
        EXPECT_EQ(list.GetItemHeight(0), first.Height());
        EXPECT_EQ(second.top, first.bottom);
        list.SetItemHeight(0, 31);
        ASSERT_NE(list.GetItemRect(1, &second), LB_ERR);
        EXPECT_EQ(list.GetItemHeight(0), 31);
        EXPECT_EQ(second.Height(), 31);

        CComboBox combo;
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(160, 5, 300, 200), &parent, 2));
        if (font) combo.SetFont(font);
        for (const char* s : {"a", "b", "c"}) combo.AddString(s);
        QAbstractItemView* view = plat::wnd::WidgetOf(combo.m_hWnd)->findChild<QComboBox*>()->view();
        EXPECT_EQ(combo.GetItemHeight(0), view->sizeHintForRow(0));
        // The selection field takes the height it is given.
        combo.SetItemHeight(-1, 40);
        EXPECT_EQ(combo.GetItemHeight(-1), 40);
        CRect field;
        combo.GetWindowRect(&field);
        EXPECT_GT(field.Height(), 40);
    }
}

TEST_F(WndControlInput, WrappersAreOfTheClassAskedFor) {
    CWnd plainWindow;
    ASSERT_TRUE(plainWindow.Create("Edit", "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 100, 25), &parent, 1));
    HWND bare = ::CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 5, 30, 100, 20, parent.m_hWnd, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(bare, nullptr);
    // A window without an object: one temporary per class, kept with the window.
    CEdit* edit = plat::FromHandleAs<CEdit>(bare);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_EQ(plat::FromHandleAs<CEdit>(bare), edit);
    EXPECT_NE(static_cast<CWnd*>(edit), CWnd::FromHandle(bare));
    EXPECT_EQ(edit->m_hWnd, bare);
    // The window's own object when it is of the class, a temporary when not.
    EXPECT_EQ(plat::FromHandleAs<CWnd>(plainWindow.m_hWnd), &plainWindow);
    CEdit* asEdit = plat::FromHandleAs<CEdit>(plainWindow.m_hWnd);
    ASSERT_NE(asEdit, nullptr);
    EXPECT_NE(static_cast<CWnd*>(asEdit), &plainWindow);
    EXPECT_TRUE(asEdit->IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_EQ(plat::FromHandleAs<CEdit>(nullptr), nullptr);
    EXPECT_EQ(plat::SafeHwnd(nullptr), nullptr);
    EXPECT_EQ(plat::SafeHwnd(&plainWindow), plainWindow.m_hWnd);

    // A scroll bar control's notification names its own object.
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(200, 5, 216, 100), &parent, 2));
    bar.SetScrollRange(0, 10);
    parent.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(bar.m_hWnd));
    parent.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    ASSERT_EQ(parent.scrollBars.size(), 2u);
    EXPECT_EQ(parent.scrollBars[0], &bar);
    EXPECT_EQ(parent.scrollBars[1], nullptr);
    ::DestroyWindow(bare);
}

}  // namespace
