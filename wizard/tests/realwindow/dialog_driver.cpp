// Dialogs of the wizard on a real X display, for run_dialogs.sh. The first
// argument says which:
//   item   the wizard's item assignment page ("page <id>", "row <name> x y",
//          "ctl property x y"), then the property dialog of an item opened
//          from it ("ctl name x y", "ctl length x y", "dialog"); at the end
//          the catalogue's items ("item name=<name> length=<n>").
//   paper  the wizard on a user-defined paper of 100 x 150 mm without a
//          printer paper name; each page as it comes ("page <id>"), on the
//          paper page its fields ("paper sel=<n> name=<text> width=<text>
//          length=<text>"), and at the end the sizes Next handed on ("sizes
//          user=<w>x<l> form=<w>x<l>"); the paper page's fields again
//          whenever they change.
//   setpaper  the same wizard on A4, for a user-defined size chosen on the page.
// The focus and the active window are in the window layer's screen trace.
#include <QTimer>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <string>

#include "plat/winapp.h"
#include "plat/wnd.h"
#include "ppswizard.h"
#include "wizres.h"

namespace {

void Report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

// The screen centre of a control, for the script's clicks.
void ReportCentre(const char* name, CWnd* wnd) {
    if (wnd == nullptr || wnd->m_hWnd == nullptr) return;
    CRect r;
    wnd->GetWindowRect(&r);
    Report("ctl %s %d %d", name, r.left + r.Width() / 2, r.top + r.Height() / 2);
}

const char* g_mode = "item";

// The item dialog as a user opens it: the wizard on its item assignment page
// (a card form, the catalogue's items in the list), a row chosen, then the
// property button. The script is told the row, the button and, once the
// dialog is up, its two fields; at the end the item's name and length.
int RunItem() {
    CPpsWizard wizard;
    wizard.SetIFMode(1);
    wizard.m_PgWiz2.m_PaperIndex = 1;
    wizard.m_PgWiz2.m_Orientation = 0;
    if (const char* catalogue = std::getenv("QIV_WIZARD_CATALOGUE"))
        wizard.m_MngWizItem.LoadIniFile(catalogue);
    QTimer watch;
    CPropertyPage* shown = nullptr;
    HWND dialog = nullptr;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        CPropertyPage* page = wizard.m_hWnd != nullptr ? wizard.GetActivePage() : nullptr;
        if (page != nullptr && page != shown && page->m_hWnd != nullptr) {
            shown = page;
            Report("page %u", static_cast<unsigned>(reinterpret_cast<uintptr_t>(page->m_psp.pszTemplate)));
            if (page == &wizard.m_PgWiz5) {
                CListCtrl& list = wizard.m_PgWiz5.m_ItemList;
                for (int row = 0; row < list.GetItemCount(); ++row) {
                    CRect r;
                    list.GetItemRect(row, &r, LVIR_LABEL);
                    list.ClientToScreen(&r);
                    Report("row %s %d %d", list.GetItemText(row, 0).c_str(), r.left + 8, r.CenterPoint().y);
                }
                ReportCentre("property", page->GetDlgItem(IDC_WIZ_PROPERTY));
            }
            Report("ready");
        }
        // The item dialog: the active window with a name field, not the sheet.
        HWND active = ::GetActiveWindow();
        if (active != nullptr && active != dialog && active != wizard.m_hWnd &&
            ::GetDlgItem(active, IDC_WIZ_NAME) != nullptr && ::IsWindowVisible(active)) {
            dialog = active;
            CWnd* wnd = CWnd::FromHandle(active);
            ReportCentre("length", wnd->GetDlgItem(IDC_WIZ_LENGTH));
            ReportCentre("name", wnd->GetDlgItem(IDC_WIZ_NAME));
            Report("dialog");
        }
    });
    watch.start(100);
    wizard.DoModal();
    watch.stop();
    for (POSITION pos = wizard.m_MngWizItem.m_ItemList.GetHeadPosition(); pos != nullptr;) {
        CWizItem* item = wizard.m_MngWizItem.m_ItemList.GetNext(pos);
        Report("item name=%s length=%d", item->GetName().c_str(), item->GetLength());
    }
    return 0;
}

// userPaper: the wizard opens on a user-defined paper of 100 x 150 mm, else on A4.
int RunPaper(bool userPaper) {
    CPpsWizard wizard;
    wizard.SetIFMode(1);
    wizard.m_MngWizItem.m_nUnit = 2;
    wizard.m_PgWiz2.m_PaperIndex = userPaper ? 9 : 1;
    wizard.m_PgWiz2.m_Orientation = 0;
    if (userPaper) {
        wizard.m_PgWiz2.m_WidthText = "100.0";
        wizard.m_PgWiz2.m_LengthText = "150.0";
    }
    wizard.m_MngWizItem.m_OrgSize = CSize(2700, 4100);
    QTimer watch;
    CPropertyPage* shown = nullptr;
    std::string fields;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        CPropertyPage* page = wizard.m_hWnd != nullptr ? wizard.GetActivePage() : nullptr;
        if (page == nullptr || page->m_hWnd == nullptr) return;
        // The paper page's fields whenever they change.
        if (page == &wizard.m_PgWiz2 && page == shown) {
            CString name, width, length;
            page->GetDlgItemText(IDC_WIZ_PAPERNAME, name);
            page->GetDlgItemText(IDC_WIZ_PAPER_WIDTH, width);
            page->GetDlgItemText(IDC_WIZ_PAPER_LENGTH, length);
            const std::string now =
                "sel=" + std::to_string(page->SendDlgItemMessage(IDC_WIZ_PAPERNAME, CB_GETCURSEL, 0, 0)) +
                " name=" + name.str() + " width=" + width.str() + " length=" + length.str();
            if (now != fields) {
                fields = now;
                Report("paper %s", now.c_str());
            }
        }
        if (page == shown) return;
        shown = page;
        fields.clear();
        Report("page %u", static_cast<unsigned>(reinterpret_cast<uintptr_t>(page->m_psp.pszTemplate)));
        Report("ready");
    });
    watch.start(100);
    wizard.DoModal();
    watch.stop();
    const CMngWizItem& m = wizard.m_MngWizItem;
    Report("sizes user=%ldx%ld form=%ldx%ld", static_cast<long>(m.m_UserSize.cx),
           static_cast<long>(m.m_UserSize.cy), static_cast<long>(m.m_FormSize.cx),
           static_cast<long>(m.m_FormSize.cy));
    return 0;
}

class DriverApp : public CWinApp {
public:
    DriverApp() : CWinApp("QivWizardDialogs") {}
    BOOL InitInstance() override {
        if (std::strcmp(g_mode, "paper") == 0 || std::strcmp(g_mode, "setpaper") == 0)
            RunPaper(std::strcmp(g_mode, "paper") == 0);
        else
            RunItem();
        return FALSE;
    }
};

DriverApp theApp;

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) g_mode = argv[1];
    return AfxWinMain(argc, argv);
}
