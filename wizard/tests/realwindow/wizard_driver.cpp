// The wizard on a real X display, for run_wizard.sh: it runs the wizard
// sheet modally and writes what it shows, one line an event, to standard
// output: each page as it becomes active, with the screen centres of the
// sheet's buttons and of the controls the script clicks, and at the end the
// sheet's result and the answers the designer would read.
#include <QTimer>

#include <cstdarg>
#include <cstdio>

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

// A push button by its centre, a check box or radio button by its box at the left.
void ReportCentre(const char* name, CWnd* wnd, bool box = false) {
    if (wnd == nullptr || wnd->m_hWnd == nullptr || !wnd->IsWindowVisible()) return;
    CRect r;
    wnd->GetWindowRect(&r);
    Report("ctl %s %d %d", name, box ? r.left + 7 : r.left + r.Width() / 2, r.top + r.Height() / 2);
}

class DriverApp : public CWinApp {
public:
    DriverApp() : CWinApp("QivWizardDriver") {}
    BOOL InitInstance() override {
        CPpsWizard wizard;
        wizard.SetIFMode(0);
        wizard.m_PgWiz2.m_PaperIndex = 1;
        wizard.m_PgWiz2.m_Orientation = 0;
        // Reports each newly active page once the sheet has laid it out.
        QTimer watch;
        CPropertyPage* shown = nullptr;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            CPropertyPage* page = wizard.m_hWnd != nullptr ? wizard.GetActivePage() : nullptr;
            if (page == nullptr || page == shown || page->m_hWnd == nullptr) return;
            shown = page;
            Report("page %u", static_cast<unsigned>(reinterpret_cast<uintptr_t>(page->m_psp.pszTemplate)));
            ReportCentre("back", wizard.GetDlgItem(ID_WIZBACK));
            ReportCentre("next", wizard.GetDlgItem(ID_WIZNEXT));
            ReportCentre("finish", wizard.GetDlgItem(ID_WIZFINISH));
            for (int id : {IDC_WIZ_CLASSIF, IDC_WIZ_CARD, IDC_WIZ_SUMMARY, IDC_WIZ_HEADING})
                if (CWnd* ctl = page->GetDlgItem(id)) ReportCentre(std::to_string(id).c_str(), ctl, true);
            Report("ready");
        });
        watch.start(100);
        const INT_PTR result = wizard.DoModal();
        watch.stop();
        const CMngWizItem& m = wizard.m_MngWizItem;
        Report("result %d type %d classif %d heading %d groups %d", static_cast<int>(result), m.m_nFormType,
               m.m_bClassIF, m.m_bHeading, static_cast<int>(m.m_GroupList.GetCount()));
        return FALSE;
    }
};

DriverApp theApp;

}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
