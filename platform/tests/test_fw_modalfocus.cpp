// Modal runs and the keyboard: when a dialog, a property sheet, a dialog box
// by handle or a message box ends, its owner is the active window again and
// the focus is back on the window that had it when the run began (the view
// of an MDI child, a control of the main frame), or on the active child's
// view when that window went away meanwhile; a program that lost the
// activation for a moment as the run closed gets the focus back where it was.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fwsample.h"
#include "plat/controls.h"
#include "plat/propsheet.h"
#include "res/fw_modalfocus_ids.h"

namespace seam = plat::msgseam;
using fwsample::Program;

namespace {

class ModalFocus : public Program {
protected:
    void SetUp() override {
        Program::SetUp();
        seam::ClearDialogScripts();
        ASSERT_NE(app.NewDoc(), nullptr);
        second = app.NewDoc();
        ASSERT_NE(second, nullptr);
        view = app.ViewOf(second);
        view->SetFocus();
        ASSERT_EQ(::GetFocus(), view->m_hWnd);
        ASSERT_EQ(::GetActiveWindow(), app.m_pMain->m_hWnd);
    }
    void TearDown() override {
        seam::SetMode(seam::Mode::Record);
        seam::ClearDialogScripts();
        Program::TearDown();
    }
    // The script of a dialog: the dialog has the keyboard while it runs, then
    // it is cancelled (after what the case does meanwhile).
    void ScriptCancel(UINT templateId, std::function<void()> meanwhile = {}) {
        seam::SetDialogScript(templateId, [this, meanwhile](seam::ModalDialog& d) {
            HWND h = dynamic_cast<plat::wnd::ScriptedDialog&>(d).Hwnd();
            HWND focus = ::GetFocus();
            focusInside = focus && ::IsChild(h, focus);
            if (meanwhile) meanwhile();
            d.PressButton(IDCANCEL);
        });
    }
    CDocument* second = nullptr;
    CView* view = nullptr;
    bool focusInside = false;
};

// Each kind of modal run hands the keyboard back to the view that had i
TEST_F(ModalFocus, EveryModalRunGivesTheFocusBackToTheWindowThatHadIt) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"dialog of the main frame",
         [this] {
             ScriptCancel(IDD_FOCUS_DIALOG);
             CDialog dlg(IDD_FOCUS_DIALOG, app.m_pMain);
             EXPECT_EQ(dlg.DoModal(), IDCANCEL);
         }},
        // A loaded library's dialog names no parent: the main window owns i
        {"dialog without a parent",
         [this] {
             ScriptCancel(IDD_FOCUS_DIALOG);
             CDialog dlg(IDD_FOCUS_DIALOG);
             EXPECT_EQ(dlg.DoModal(), IDCANCEL);
         }},
        {"dialog of the view",
         [this] {
             ScriptCancel(IDD_FOCUS_DIALOG);
             CDialog dlg(IDD_FOCUS_DIALOG, view);
             EXPECT_EQ(dlg.DoModal(), IDCANCEL);
         }},
        {"property sheet",
         [this] {
             ScriptCancel(IDD_FOCUS_PAGE);
             CPropertySheet sheet("sheet", app.m_pMain);
             CPropertyPage page(IDD_FOCUS_PAGE);
             sheet.AddPage(&page);
             EXPECT_EQ(sheet.DoModal(), IDCANCEL);
         }},
        {"dialog box by handle",
         [this] {
             ScriptCancel(IDD_FOCUS_DIALOG);
             EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(IDD_FOCUS_DIALOG), view->m_hWnd, nullptr, 0),
                       IDCANCEL);
         }},
        // The real loop of a shown dialog, ended from outside.
        {"shown dialog",
         [this] {
             seam::SetMode(seam::Mode::Show);
             QTimer::singleShot(50, [this] {
                 HWND h = ::GetActiveWindow();
                 HWND focus = ::GetFocus();
                 focusInside = h != app.m_pMain->m_hWnd && focus && ::IsChild(h, focus);
                 ::PostMessage(h, WM_COMMAND, IDCANCEL, 0);
             });
             CDialog dlg(IDD_FOCUS_DIALOG, app.m_pMain);
             EXPECT_EQ(dlg.DoModal(), IDCANCEL);
             seam::SetMode(seam::Mode::Record);
         }},
        // A box of Qt's own takes Qt's focus; the layer's comes back with the box's end.
        {"message box",
         [this] {
             seam::SetMode(seam::Mode::Show);
             QTimer::singleShot(50, [this] {
                 auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                 focusInside = box != nullptr;
                 if (box) box->reject();
             });
             ::MessageBox(app.m_pMain->m_hWnd, "box", "caption", MB_OK);
             seam::SetMode(seam::Mode::Record);
         }},
    };
    for (const Case& c : cases) {
        view->SetFocus();
        focusInside = false;
        c.run();
        plat::wnd::PumpMessages();
        EXPECT_TRUE(focusInside) << c.what << ": the run had the keyboard";
        EXPECT_EQ(::GetActiveWindow(), app.m_pMain->m_hWnd) << c.what;
        EXPECT_EQ(::GetFocus(), view->m_hWnd) << c.what;
        seam::ClearDialogScripts();
    }
}

// A control of the main frame that had the keyboard gets it back; when the
// window that had it went away during the run, the active child's view does.
TEST_F(ModalFocus, TheFocusGoesBackToAFramesControlOrElseToTheActiveView) {
    CEdit pane;
    ASSERT_TRUE(pane.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 80, 20), app.m_pMain, 4001));
    pane.SetFocus();
    ScriptCancel(IDD_FOCUS_DIALOG);
    CDialog first(IDD_FOCUS_DIALOG, app.m_pMain);
    EXPECT_EQ(first.DoModal(), IDCANCEL);
    EXPECT_EQ(::GetFocus(), pane.m_hWnd);

    ScriptCancel(IDD_FOCUS_DIALOG, [&pane] { pane.DestroyWindow(); });
    CDialog second(IDD_FOCUS_DIALOG, app.m_pMain);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_EQ(::GetFocus(), view->m_hWnd);
}

// The window manager leaves the program without an active window as the
// dialog closes, then activates the main window again: the view, which had
// the keyboard, gets it back.
TEST_F(ModalFocus, TheProgramActivatedAgainAfterARunGivesTheFocusBack) {
    ScriptCancel(IDD_FOCUS_DIALOG);
    CDialog dlg(IDD_FOCUS_DIALOG, app.m_pMain);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    QWidget* main = plat::wnd::WidgetOf(app.m_pMain->m_hWnd);
    QApplication::setActiveWindow(main);
    plat::wnd::PumpMessages();
    ASSERT_EQ(::GetFocus(), view->m_hWnd);
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(::GetFocus(), nullptr);  // the program lost the activation
    QApplication::setActiveWindow(main);
    plat::wnd::PumpMessages();
    EXPECT_EQ(::GetFocus(), view->m_hWnd);
    // A main frame given the focus hands it to the active child's view.
    ::SetFocus(app.m_pMain->m_hWnd);
    EXPECT_EQ(::GetFocus(), view->m_hWnd);
}

}  // namespace
