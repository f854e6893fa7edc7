// Stands in for the person at an installed designer started offscreen: the
// library is loaded into the program (LD_PRELOAD) and answers through the
// modal-dialog seam. The wizard of the new form makes a card form whose body
// holds every item of the catalogue's "Sales" category; once the form's
// window is up, the form is saved and the designer ends. Each step goes to
// standard error, so that a run that stops shows where.
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "plat/dialog.h"
#include "plat/frame.h"
#include "plat/msgseam.h"
#include "plat/winapp.h"
#include "ppswizard.h"
#include "wizres.h"

namespace {

using Sheet = plat::wnd::ScriptedSheet;

void Note(const char* step) { std::fprintf(stderr, "designdriver: %s\n", step); }

// Next until the page comes up; false when the sheet stops short of it.
bool NextTo(Sheet& sheet, UINT page) {
    for (int i = 0; i < 12 && sheet.ActivePageTemplate() != page; ++i)
        if (!sheet.PressButton(ID_WIZNEXT)) return false;
    return sheet.ActivePageTemplate() == page;
}

// The catalogue's "Sales" items into the form's first group.
bool AssignSales(Sheet& sheet) {
    auto* wizard = dynamic_cast<CPpsWizard*>(sheet.Object());
    if (wizard == nullptr) return false;
    CPpgWiz5& page = wizard->m_PgWiz5;
    int sales = -1;
    POSITION pos = wizard->m_MngWizItem.m_CategoryList.GetHeadPosition();
    for (int i = 0; pos != nullptr; ++i)
        if (wizard->m_MngWizItem.m_CategoryList.GetNext(pos) == "Sales") sales = i;
    if (sales < 0 || !sheet.SetSelection(IDC_WIZ_CATEGORY, sales)) return false;
    HTREEITEM group = page.m_GroupTree.GetRootItem();
    if (group == nullptr) return false;
    for (int left = page.m_ItemList.GetItemCount(); left > 0; --left) {
        page.m_GroupTree.SelectItem(group);
        page.m_ItemList.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        sheet.PressButton(IDC_WIZ_ADD);
        if (page.m_ItemList.GetItemCount() != left - 1) return false;
    }
    return wizard->m_MngWizItem.GetGrpItemCount() > 0;
}

// Saves once the form's window is the designer's active one, then ends it.
void SaveWhenUp() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        if (frame == nullptr || frame->MDIGetActive() == nullptr || !frame->IsWindowVisible()) return;
        timer->stop();
        timer->deleteLater();
        Note("saving");
        frame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
        Note("ending");
        frame->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
    });
    timer->start(100);
}

void RunWizard(plat::msgseam::ModalDialog& dialog) {
    auto& sheet = dynamic_cast<Sheet&>(dialog);
    Note("wizard");
    if (!NextTo(sheet, IDD_WIZ_FORMTYPE)) return Note("no form type page");
    sheet.SetCheck(IDC_WIZ_CARD, BST_CHECKED);
    if (!NextTo(sheet, IDD_WIZ_ASSIGN)) return Note("no assignment page");
    if (!AssignSales(sheet)) return Note("the items were not assigned");
    if (!NextTo(sheet, IDD_WIZ_FINISH)) return Note("no finish page");
    sheet.PressButton(ID_WIZFINISH);
    Note("finished");
    SaveWhenUp();
}

const bool kInstalled = [] {
    // The programs the designer starts (the converter) are not answered.
    unsetenv("LD_PRELOAD");
    plat::msgseam::SetDialogScript(IDD_WIZ_WELCOME, RunWizard);
    return true;
}();

}  // namespace
