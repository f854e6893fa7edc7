// Dialogs from compiled templates: modal runs through the dialog seam, data
// exchange and its checks, the dialog keys, and the layout in dialog units.
#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../src/windows/windowtexts.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "res/wnd_dialog_ids.h"

namespace {

namespace seam = plat::msgseam;

// Texts of the window layer are Shift-JIS; the literals here are UTF-8.
std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }
// Expected values for CString members are built here; the script calls deal in std::string, so
// their literals go through J alone.
CString JS(const char* utf8) { return CString(J(utf8).c_str()); }

// The dialog of a level, a name, a bold flag, an alignment and a kind.
class LevelDialog : public CDialog {
public:
    // Without a parent the dialog has no owner to disable; the test of modal blocking passes one.
    explicit LevelDialog(CWnd* parent = nullptr) : CDialog(IDD_LEVEL, parent) {}
    // The starting values pass the dialog's own checks: 3 lies within 1 to 9, and the name's three
    // full-width characters take 6 bytes of the 8 allowed. A test that presses OK without touching
    // them sees no message box.
    int m_level = 3;
    CString m_name = JS("見出し");
    BOOL m_bold = FALSE;
    // This and the kind are zero-based indexes, of the checked button in its radio group and of
    // the entry in the combo box.
    int m_align = 0;
    int m_kind = 0;
    int inits = 0;
    int okCalls = 0;

protected:
    // The base class runs the data exchange that fills the controls, so a script that starts
    // afterwards reads the members' values from them.
    BOOL OnInitDialog() override {
        ++inits;
        return CDialog::OnInitDialog();
    }
    // One routine serves both directions: it fills the controls when the dialog opens and saves
    // them on OK. Each check directly follows the exchange of its own control, because a failed
    // check puts the focus on the control exchanged last. A failure also ends the exchange, so the
    // lines below it don't run.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_LEVEL, m_level);
        DDV_MinMaxInt(pDX, m_level, 1, 9);
        DDX_Text(pDX, IDC_NAME, m_name);
        // The limit counts bytes, not characters. A kanji or kana takes two bytes in Shift-JIS, so
        // four of them fit into 8 and five do not.
        DDV_MaxChars(pDX, m_name, 8);
        DDX_Check(pDX, IDC_BOLD, m_bold);
        // The first button of the group stands for the whole group. With the right-hand button
        // checked, the script test gets 2 back.
        DDX_Radio(pDX, IDC_ALIGN_LEFT, m_align);
        DDX_CBIndex(pDX, IDC_KIND, m_kind);
    }
    // The count goes up before the base class runs the checks, so an OK that the checks refuse is
    // counted too.
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }
};

class WndDialog : public ::testing::Test {
protected:
    // The application must exist before any window is made. Clearing the record and the scripts
    // lets a test count its message boxes from zero, whatever ran before it.
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    // Scripts hold references to local variables of the test body, so none may stay registered
    // after the test has ended.
    void TearDown() override { seam::ClearDialogScripts(); }
};

TEST_F(WndDialog, UnscriptedModalDialogEndsWithCancelInRecordMode) {
    LevelDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(dlg.m_level, 3);  // nothing saved back
    // Only the last entry is compared, so dialogs recorded earlier in the same process do no harm.
    std::vector<UINT> ran = seam::RecordedDialogs();
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.back(), static_cast<UINT>(IDD_LEVEL));
    // DoModal has destroyed the window by the time it returns; only the C++ object with its
    // members is left.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(WndDialog, ScriptFillsControlsAndOkSavesThem) {
    std::string seenLevel, seenName;
    // The value -2 is neither an index nor the -1 of an empty selection, so it shows when the
    // script never read the control.
    int seenKind = -2;
    // The script runs inside DoModal, once OnInitDialog has filled the controls. It first reads
    // what the members put there, then changes each control and presses OK, which carries the new
    // values back into the members.
    seam::SetDialogScript(IDD_LEVEL, [&](seam::ModalDialog& d) {
        seenLevel = d.GetText(IDC_LEVEL);
        seenName = d.GetText(IDC_NAME);
        seenKind = d.GetSelection(IDC_KIND);
        EXPECT_TRUE(d.HasControl(IDC_BOLD));
        EXPECT_FALSE(d.HasControl(4711));
        EXPECT_TRUE(d.SetText(IDC_LEVEL, "7"));
        EXPECT_TRUE(d.SetText(IDC_NAME, J("本文")));
        EXPECT_TRUE(d.SetCheck(IDC_BOLD, BST_CHECKED));
        EXPECT_TRUE(d.SetCheck(IDC_ALIGN_RIGHT, BST_CHECKED));
        EXPECT_EQ(d.GetCheck(IDC_ALIGN_LEFT), BST_UNCHECKED);  // the group stays exclusive
        EXPECT_TRUE(d.SetSelection(IDC_KIND, 2));
        EXPECT_TRUE(d.PressButton(IDOK));
        EXPECT_TRUE(d.IsEnded());
        EXPECT_EQ(d.Result(), IDOK);
    });
    LevelDialog dlg;
    // An index other than the default 0 shows that the combo box takes its selection from the
    // member.
    dlg.m_kind = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(seenLevel, "3");
    EXPECT_EQ(seenName, J("見出し"));
    EXPECT_EQ(seenKind, 1);
    EXPECT_EQ(dlg.okCalls, 1);
    EXPECT_EQ(dlg.m_level, 7);
    EXPECT_EQ(dlg.m_name, JS("本文"));
    EXPECT_TRUE(dlg.m_bold);
    EXPECT_EQ(dlg.m_align, 2);
    EXPECT_EQ(dlg.m_kind, 2);
    // An empty record means that both checks passed without a message box.
    EXPECT_TRUE(seam::Recorded().empty());
}

TEST_F(WndDialog, FailedCheckKeepsDialogOpenWithFocusOnFaultyControl) {
    std::vector<int> focusAfterFailure;
    // It starts as true, so the test fails as well when the script never gets to the line that
    // sets it.
    bool endedAfterFailure = true;
    seam::SetDialogScript(IDD_LEVEL, [&](seam::ModalDialog& d) {
        // The focus is asked of the concrete class. The cast to a reference throws std::bad_cast
        // if the seam hands over another type, rather than going on with a null pointer.
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        // Three presses of OK follow. With 12 the level exceeds 9, so the first box appears. With
        // 4 the level passes, but the long name fails and gives the second box. With a name of 4
        // bytes both pass and the dialog ends.
        d.SetText(IDC_LEVEL, "12");
        d.PressButton(IDOK);
        endedAfterFailure = d.IsEnded();
        focusAfterFailure.push_back(sd.FocusId());
        d.SetText(IDC_LEVEL, "4");
        d.SetText(IDC_NAME, J("とても長い名前です"));  // 18 bytes, more than 8
        d.PressButton(IDOK);
        focusAfterFailure.push_back(sd.FocusId());
        d.SetText(IDC_NAME, J("短い"));
        d.PressButton(IDOK);
    });
    LevelDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(endedAfterFailure);
    EXPECT_EQ(focusAfterFailure, (std::vector<int>{IDC_LEVEL, IDC_NAME}));
    std::vector<seam::RecordedMessage> boxes = seam::Recorded();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].number, static_cast<UINT>(IDS_WND_PARSE_INT_RANGE));
    // The limits are recorded as the texts filled into the message, hence strings and not numbers.
    EXPECT_EQ(boxes[0].args, (std::vector<std::string>{"1", "9"}));
    EXPECT_EQ(boxes[1].number, static_cast<UINT>(IDS_WND_PARSE_STRING_SIZE));
    EXPECT_EQ(dlg.m_level, 4);
    EXPECT_EQ(dlg.m_name, JS("短い"));
}

// Here the conversion itself fails, before the range check is reached. That gives a single box
// with the number message, and the member keeps its 3. Cancel then leaves without another
// exchange.
TEST_F(WndDialog, TextThatIsNoNumberIsRefused) {
    seam::SetDialogScript(IDD_LEVEL, [&](seam::ModalDialog& d) {
        d.SetText(IDC_LEVEL, "abc");
        d.PressButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.PressButton(IDCANCEL);
    });
    LevelDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, static_cast<UINT>(IDS_WND_PARSE_INT));
    EXPECT_EQ(dlg.m_level, 3);
}

TEST_F(WndDialog, ControlsSitWhereTheTemplatePutsThem) {
    LevelDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LEVEL));
    // These are the edit's position and size in dialog units, repeated from the template; a change
    // of the template's layout must be made here too.
    CRect r(60, 6, 60 + 40, 6 + 12);
    dlg.MapDialogRect(&r);
    CWnd* edit = dlg.GetDlgItem(IDC_LEVEL);
    ASSERT_NE(edit, nullptr);
    CRect er;
    edit->GetWindowRect(&er);
    // GetWindowRect answers in screen coordinates, while the mapped rectangle is relative to the
    // client area.
    dlg.ScreenToClient(&er);
    EXPECT_EQ(er, r);
    CRect client;
    dlg.GetClientRect(&client);
    // The template's size describes the client area, without caption and frame, so it is compared
    // with the client rectangle.
    CRect whole(0, 0, 186, 90);
    dlg.MapDialogRect(&whole);
    EXPECT_EQ(client.Size(), whole.Size());
    // A dialog unit is a quarter of the average character width of the font.
    CRect unit(0, 0, 4, 8);
    // Four units across and eight down make one average character cell, so the mapped rectangle
    // gives the cell's size in pixels. Only lower bounds are tested, since the exact size depends
    // on the font.
    dlg.MapDialogRect(&unit);
    EXPECT_GT(unit.Width(), 2);
    EXPECT_GT(unit.Height(), 8);
    CString text;
    dlg.GetWindowText(text);
    EXPECT_EQ(text, JS("ﾚﾍﾞﾙ"));
    // Three entries make 0 to 2 the valid indexes; the script test picks the last of them.
    EXPECT_EQ(dlg.GetDlgItem(IDC_KIND)->SendMessage(CB_GETCOUNT), 3);
    dlg.DestroyWindow();
}

TEST_F(WndDialog, ScreenshotShowsTheControls) {
    LevelDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LEVEL));
    dlg.ShowWindow(SW_SHOW);
    // Showing the window leaves messages in the queue; they are handled before the picture is
    // taken.
    plat::wnd::PumpMessages();
    QImage shot = plat::wnd::GrabWindow(dlg.m_hWnd);
    ASSERT_FALSE(shot.isNull());
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_GE(shot.width(), client.Width());
    EXPECT_GE(shot.height(), client.Height());
    // The OK button's face differs from the dialog's plain background: some
    // pixels inside its rectangle are not the background colour.
    CWnd* ok = dlg.GetDlgItem(IDOK);
    CRect br;
    ok->GetWindowRect(&br);
    CRect dr;
    dlg.GetWindowRect(&dr);
    // Both rectangles are in screen coordinates. Subtracting the dialog's corner gives positions
    // within the picture, which starts at that corner.
    br.OffsetRect(-dr.left, -dr.top);
    // The sample near the lower left corner stands for the plain background, so no control of the
    // template may lie there.
    QColor background = shot.pixelColor(2, shot.height() - 3);
    int differing = 0;
    // The loop skips positions outside the picture, for which pixelColor gives no usable colour.
    // The count must pass 20, so a few odd pixels are not taken for a button.
    for (int y = br.top; y < br.bottom; ++y)
        for (int x = br.left; x < br.right; ++x)
            if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height() &&
                shot.pixelColor(x, y) != background)
                ++differing;
    EXPECT_GT(differing, 20);
    dlg.DestroyWindow();
}

TEST_F(WndDialog, DialogKeysMoveFocusAndPressButtons) {
    LevelDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LEVEL));
    dlg.ShowWindow(SW_SHOW);
    plat::wnd::PumpMessages();
    // The first tab stop has the focus.
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_LEVEL);
    // PreTranslateMessage sees each message first and consumes the dialog keys; otherwise Tab
    // would go to the edit as an ordinary key. PeekMessage ends the loop when the queue is empty,
    // where GetMessage would wait.
    auto pumpDialog = [&] {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (!dlg.PreTranslateMessage(&m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    };
    plat::wnd::InjectKeyStroke(VK_TAB);
    pumpDialog();
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_NAME);
    // The second argument holds Shift down, which makes Tab go backwards.
    plat::wnd::InjectKeyStroke(VK_TAB, true);
    pumpDialog();
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_LEVEL);
    // A mnemonic of a label moves to the control after it.
    plat::wnd::InjectKeyStroke('N', false, false);
    pumpDialog();
    // Plain letters go to the edit; Alt is needed for mnemonics in an edit.
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_LEVEL);
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_BOLD));
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_BOLD);
    // From the check box the next tab stop is the radio group, entered at its left button.
    dlg.NextDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_ALIGN_LEFT);
    // Esc ends a modeless dialog's run with OnCancel (it destroys nothing by itself).
    EXPECT_EQ(dlg.GetDefID(), static_cast<DWORD>(MAKELONG(IDOK, DC_HASDEFID)));
    dlg.DestroyWindow();
}

// Once the keyboard has been used in a dialog, the button, check box or radio
// button with the focus shows it: the user sees what Enter or Space presses.
TEST_F(WndDialog, TheControlWithTheFocusShowsItOnceKeysAreUsed) {
    LevelDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LEVEL));
    dlg.ShowWindow(SW_SHOW);
    plat::wnd::PumpMessages();
    // grab paints the widget into a picture at the time of the call, so the state of a control can
    // be compared before and after the keys.
    auto picture = [&](int id) { return plat::wnd::WidgetOf(dlg.GetDlgItem(id)->m_hWnd)->grab().toImage(); };
    // Tab as the X server delivers it, to the widget with Qt's focus, and the
    // dialog's keys handled as its loop handles them.
    auto tab = [&] {
        // Qt may have no focus widget, for instance while no window is active; the layer's own
        // focus window then receives the key.
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : plat::wnd::WidgetOf(::GetFocus());
        // A failed ASSERT leaves only this lambda. The test body goes on, and its own check of the
        // focus then stops it.
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (!dlg.PreTranslateMessage(&m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    };
    ASSERT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_LEVEL);
    // The order is that of the tab stops. Two tabs lead from the level over the name to the check
    // box; the radio group counts as one stop, and the combo box between it and OK is passed by an
    // extra tab.
    const int ids[] = {IDC_BOLD, IDC_ALIGN_LEFT, IDOK, IDCANCEL};
    std::vector<QImage> without;
    // These pictures must be taken before the first Tab, while no control shows the focus yet.
    for (int id : ids) without.push_back(picture(id));
    tab();
    tab();
    for (size_t i = 0; i < std::size(ids); ++i) {
        if (ids[i] == IDOK) tab();  // past the combo box
        ASSERT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), ids[i]);
        EXPECT_NE(picture(ids[i]), without[i]) << "control " << ids[i];
        tab();
    }
    dlg.DestroyWindow();
}

// A dialog that counts the notifications of its controls.
class ControlsDialog : public CDialog {
public:
    ControlsDialog() : CDialog(IDD_CONTROLS) {}
    int clicks = 0;
    int selChanges = 0;
    std::vector<int> spinDeltas;
    // The two control objects get their windows from DDX_Control during the first data exchange;
    // before it they have none.
    CSpinButtonCtrl m_spin;
    CListBox m_items;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_COUNT_SPIN, m_spin);
        DDX_Control(pDX, IDC_ITEMS, m_items);
    }
    // The base class comes first because its data exchange attaches m_spin. The range is set
    // before the position, so that 5 falls within 0 to 20.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_spin.SetRange(0, 20);
        m_spin.SetPos(5);
        return TRUE;
    }
    afx_msg void OnApplyMe() { ++clicks; }
    afx_msg void OnItemsChanged() { ++selChanges; }
    afx_msg void OnSpinDelta(NMHDR* n, LRESULT* result) {
        // The notification arrives before the position changes, and a result of 0 lets the change
        // happen. One step up is recorded as 1 and takes the position from 5 to 6.
        spinDeltas.push_back(reinterpret_cast<NMUPDOWN*>(n)->iDelta);
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
    ON_BN_CLICKED(IDC_APPLY_ME, OnApplyMe)
    ON_LBN_SELCHANGE(IDC_ITEMS, OnItemsChanged)
    ON_NOTIFY(UDN_DELTAPOS, IDC_COUNT_SPIN, OnSpinDelta)
END_MESSAGE_MAP()

TEST_F(WndDialog, ControlNotificationsReachTheMessageMap) {
    int clicks = -1, selChanges = -1;
    std::vector<int> deltas;
    std::string countText;
    seam::SetDialogScript(IDD_CONTROLS, [&](seam::ModalDialog& d) {
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        // The cast relies on the script being registered for this template, which only
        // ControlsDialog uses here.
        auto* dlg = static_cast<ControlsDialog*>(sd.Object());
        EXPECT_EQ(d.GetText(IDC_COUNT), "5");  // the spin's buddy shows its position
        d.PressButton(IDC_APPLY_ME);
        d.PressButton(IDC_APPLY_ME);
        // A selection made through the seam notifies the dialog as a user's choice would, hence
        // the one change counted below.
        d.SetSelection(IDC_ITEMS, 1);
        EXPECT_EQ(dlg->m_items.GetCurSel(), 1);
        CString item;
        dlg->m_items.GetText(1, item);
        EXPECT_EQ(item, JS("二"));
        // The arrow keys in the buddy step the spin, which asks first.
        dlg->GetDlgItem(IDC_COUNT)->SetFocus();
        plat::wnd::InjectKeyStroke(VK_UP);
        // The injected key only waits in the queue; without pumping, the text would still read 5.
        sd.Pump();
        countText = d.GetText(IDC_COUNT);
        clicks = dlg->clicks;
        selChanges = dlg->selChanges;
        deltas = dlg->spinDeltas;
        d.PressButton(IDOK);
    });
    ControlsDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(selChanges, 1);
    EXPECT_EQ(deltas, (std::vector<int>{1}));
    EXPECT_EQ(countText, "6");
}

// What a top-level dialog asks of the window manager: the dialog type, the
// minimise and maximise buttons only where its styles ask for them, and a
// fixed size unless it has a sizing frame.
TEST_F(WndDialog, DialogsAreDialogWindowsWithTheButtonsTheirStylesAsk) {
    struct Case {
        DWORD style;
        bool minimise, maximise, close;
    };
    // The cases vary one style at a time: the close button follows WS_SYSMENU, and the other two
    // follow their own style bits.
    const Case cases[] = {
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, false, false, true},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, true, false, true},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true, true, true},
        {WS_POPUP | WS_CAPTION, false, false, false},
    };
    for (const Case& c : cases) {
        // "#32770" is the window system's class name for dialogs; the class, not a style, makes
        // the window a dialog here.
        HWND h = CreateWindowEx(0, "#32770", "d", c.style, 0, 0, 100, 80, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(h, nullptr);
        Qt::WindowFlags f = plat::wnd::WidgetOf(h)->windowFlags();
        // The mask drops the hint bits and leaves the window type alone.
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog) << std::hex << c.style;
        EXPECT_EQ((f & Qt::WindowMinimizeButtonHint) != 0, c.minimise) << std::hex << c.style;
        EXPECT_EQ((f & Qt::WindowMaximizeButtonHint) != 0, c.maximise) << std::hex << c.style;
        EXPECT_EQ((f & Qt::WindowCloseButtonHint) != 0, c.close) << std::hex << c.style;
        DestroyWindow(h);
    }
    // Without a sizing frame the size is the program's alone, and it still moves it.
    HWND fixed = CreateWindowEx(0, "#32770", "d", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 100, 80,
                                nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(SetWindowPos(fixed, nullptr, 0, 0, 150, 90, SWP_NOMOVE | SWP_NOZORDER));
    QWidget* fw = plat::wnd::WidgetOf(fixed);
    EXPECT_EQ(fw->size(), QSize(150, 90));
    // Equal minimum and maximum sizes keep the user from resizing the window. A resize by the
    // program must move both limits along, here from 100 by 80 to 150 by 90.
    EXPECT_EQ(fw->minimumSize(), QSize(150, 90));
    EXPECT_EQ(fw->maximumSize(), QSize(150, 90));
    DestroyWindow(fixed);
    HWND sizable = CreateWindowEx(0, "#32770", "d", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, 100, 80,
                                  nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(plat::wnd::WidgetOf(sizable)->maximumSize(), QSize(100, 80));
    DestroyWindow(sizable);
    // Other top-level windows stay normal windows.
    HWND plain = CreateWindowEx(0, AfxRegisterWndClass(0), "w", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr,
                                nullptr, nullptr, nullptr);
    EXPECT_EQ(plat::wnd::WidgetOf(plain)->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    DestroyWindow(plain);
}

// While a modal dialog runs, its owner is disabled and blocked for Qt as
// well, the dialog is transient for it, and the owner taking Qt's focus (a
// click on it) leaves the layer's focus and activation in the dialog.
TEST_F(WndDialog, ModalDialogBlocksItsOwnerAndKeepsTheFocus) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                               nullptr, nullptr));
    LevelDialog dlg(&owner);
    bool ran = false;
    seam::SetDialogScript(IDD_LEVEL, [&](seam::ModalDialog& d) {
        // The flag proves that the script ran, since its checks would otherwise be passed over in
        // silence.
        ran = true;
        HWND h = dynamic_cast<plat::wnd::ScriptedDialog&>(d).Hwnd();
        QWidget* dialog = plat::wnd::WidgetOf(h);
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(),
                  plat::wnd::WidgetOf(owner.m_hWnd)->windowHandle());
        HWND focus = ::GetFocus();
        EXPECT_TRUE(focus && ::IsChild(h, focus));
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        // sendEvent delivers the event at once, so the focus can be compared on the next line
        // without pumping.
        QApplication::sendEvent(plat::wnd::WidgetOf(owner.m_hWnd), &in);
        EXPECT_EQ(::GetFocus(), focus);
        EXPECT_EQ(::GetActiveWindow(), h);
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(ran);
    // The end of the modal run must enable the owner again, or it would stay dead to input.
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

TEST_F(WndDialog, EndDialogTakesAModelessDialogOffTheScreen) {
    HWND h = CreateDialogParam(nullptr, MAKEINTRESOURCE(IDD_LEVEL), nullptr, nullptr, 0);
    ASSERT_NE(h, nullptr);
    ShowWindow(h, SW_SHOW);
    ASSERT_TRUE(IsWindowVisible(h));
    // No modal loop waits for this dialog, so the result 5 goes nowhere and only the hiding can be
    // seen.
    EXPECT_TRUE(EndDialog(h, 5));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_TRUE(IsWindow(h));  // hidden, not destroyed
    DestroyWindow(h);

    LevelDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LEVEL));
    dlg.ShowWindow(SW_SHOW);
    dlg.EndDialog(IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_NE(dlg.m_hWnd, nullptr);
    dlg.DestroyWindow();
}

// The window-system level: DialogBoxParam with a dialog procedure.
INT_PTR CALLBACK CountingProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    // WM_COMMAND carries no pointer of the caller, so the one given with WM_INITDIALOG is kept
    // here. Being static, it serves one running dialog at a time.
    static int* counter = nullptr;
    switch (msg) {
    case WM_INITDIALOG:
        counter = reinterpret_cast<int*>(lParam);
        ++*counter;
        SetDlgItemText(hDlg, IDC_NAME, J("手続き").c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            char buf[64] = {};
            // The text set at the start is read back at the end. A match adds 10 to the 1 of the
            // initialisation, giving the 11 that the test expects; a mismatch would give 101.
            GetDlgItemText(hDlg, IDC_NAME, buf, sizeof buf);
            *counter += std::string(buf) == J("手続き") ? 10 : 100;
            // The results 42 and 43 differ from the button ids, so the caller can tell that the
            // value came from EndDialog.
            EndDialog(hDlg, LOWORD(wParam) == IDOK ? 42 : 43);
            return TRUE;
        }
        break;
    }
    // FALSE leaves the message to the default handling of dialogs.
    return FALSE;
}

TEST_F(WndDialog, DialogProcedureRunsModally) {
    seam::SetDialogScript(IDD_LEVEL, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
    int counter = 0;
    INT_PTR r = DialogBoxParam(nullptr, MAKEINTRESOURCE(IDD_LEVEL), nullptr, CountingProc,
                               reinterpret_cast<LPARAM>(&counter));
    EXPECT_EQ(r, 42);
    EXPECT_EQ(counter, 11);
    // There is no template with this number, so the call fails with -1 before the procedure runs;
    // the null parameter is never dereferenced.
    EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(4711), nullptr, CountingProc, 0), -1);
}

}  // namespace
