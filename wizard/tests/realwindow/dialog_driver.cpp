// Dialogs of the wizard on a real X display, for run_dialogs.sh. The first
// argument says which:
//   item   the property dialog of a numeric catalogue item (name "abc",
//          length 5); at the end it writes "item name=<name> length=<n>".
//   paper  the wizard on a user-defined paper of 100 x 150 mm without a
//          printer paper name; each page as it comes ("page <id>"), on the
//          paper page its fields ("paper sel=<n> name=<text> width=<text>
//          length=<text>"), and at the end the sizes Next handed on ("sizes
//          user=<w>x<l> form=<w>x<l>").
// The focus and the active window are in the window layer's screen trace.
#include <QTimer>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <string>

#include "plat/winapp.h"
#include "plat/wnd.h"
#include "ppswizard.h"
#include "wizitemdlg.h"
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

class ItemDialog : public CDlgWizItemProp {
protected:
    BOOL OnInitDialog() override {
        const BOOL result = CDlgWizItemProp::OnInitDialog();
        // Reported once the dialog is on the screen where the script clicks.
        QTimer::singleShot(300, [this] {
            ReportCentre("length", GetDlgItem(IDC_WIZ_LENGTH));
            ReportCentre("name", GetDlgItem(IDC_WIZ_NAME));
            Report("ready");
        });
        return result;
    }
};

int RunItem() {
    CStringList names1, names2;
    ItemDialog dlg;
    dlg.m_bNumeric = 1;
    dlg.m_strKind = "Numeric";
    dlg.m_pNames1 = &names1;
    dlg.m_pNames2 = &names2;
    dlg.m_nMaxLength = 18;
    dlg.m_strName = "";
    dlg.m_nLength = 5;
    const INT_PTR result = dlg.DoModal();
    Report("item result=%d name=%s length=%d", static_cast<int>(result), dlg.m_strName.c_str(), dlg.m_nLength);
    return 0;
}

int RunPaper() {
    CPpsWizard wizard;
    wizard.SetIFMode(1);
    wizard.m_MngWizItem.m_nUnit = 2;
    wizard.m_PgWiz2.m_PaperIndex = 9;
    wizard.m_PgWiz2.m_Orientation = 0;
    wizard.m_PgWiz2.m_WidthText = "100.0";
    wizard.m_PgWiz2.m_LengthText = "150.0";
    wizard.m_MngWizItem.m_OrgSize = CSize(2700, 4100);
    QTimer watch;
    CPropertyPage* shown = nullptr;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        CPropertyPage* page = wizard.m_hWnd != nullptr ? wizard.GetActivePage() : nullptr;
        if (page == nullptr || page == shown || page->m_hWnd == nullptr) return;
        shown = page;
        Report("page %u", static_cast<unsigned>(reinterpret_cast<uintptr_t>(page->m_psp.pszTemplate)));
        if (page == &wizard.m_PgWiz2) {
            CString name, width, length;
            page->GetDlgItemText(IDC_WIZ_PAPERNAME, name);
            page->GetDlgItemText(IDC_WIZ_PAPER_WIDTH, width);
            page->GetDlgItemText(IDC_WIZ_PAPER_LENGTH, length);
            Report("paper sel=%d name=%s width=%s length=%s",
                   static_cast<int>(page->SendDlgItemMessage(IDC_WIZ_PAPERNAME, CB_GETCURSEL, 0, 0)),
                   name.c_str(), width.c_str(), length.c_str());
        }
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
        if (std::strcmp(g_mode, "paper") == 0)
            RunPaper();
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
