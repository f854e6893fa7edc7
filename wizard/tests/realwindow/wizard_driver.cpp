// The wizard on a real X display, for run_wizard.sh: it runs the wizard
// sheet modally and writes what it shows, one line an event, to standard
// output: each page as it becomes active, with the screen centres of the
// sheet's buttons and of the controls the script clicks (again whenever they
// change), and at the end the sheet's result and the answers the designer
// would read. On the item
// assignment page it also writes the tree's groups and items whenever they
// change, with the screen centres of the list's rows and the tree's nodes.
// QIV_WIZARD_CATALOGUE names the item catalogue to load.
#include <QTimer>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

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

// A push button by its centre, a check box or radio button by its box at the
// left, as a report line; empty while it is hidden or disabled.
std::string CentreOf(const std::string& name, CWnd* wnd, bool box = false) {
    if (wnd == nullptr || wnd->m_hWnd == nullptr || !wnd->IsWindowVisible() || !wnd->IsWindowEnabled())
        return {};
    CRect r;
    wnd->GetWindowRect(&r);
    return "ctl " + name + " " + std::to_string(box ? r.left + 7 : r.left + r.Width() / 2) + " " +
           std::to_string(r.top + r.Height() / 2) + "\n";
}

// The active page and the controls a click can reach on it. The sheet sets
// its buttons in the page's activation and may move or show them later:
// the lines are written again whenever they change, ending with "ready".
std::string PageText(CPpsWizard& wizard, CPropertyPage* page) {
    std::string out =
        "page " +
        std::to_string(static_cast<unsigned>(reinterpret_cast<uintptr_t>(page->m_psp.pszTemplate))) + "\n";
    out += CentreOf("back", wizard.GetDlgItem(ID_WIZBACK));
    out += CentreOf("next", wizard.GetDlgItem(ID_WIZNEXT));
    out += CentreOf("finish", wizard.GetDlgItem(ID_WIZFINISH));
    for (int id : {IDC_WIZ_CLASSIF, IDC_WIZ_CARD, IDC_WIZ_SUMMARY, IDC_WIZ_HEADING})
        if (CWnd* ctl = page->GetDlgItem(id)) out += CentreOf(std::to_string(id), ctl, true);
    return out + "ready";
}

// The tree as "0[A,B] 1[]": each group by its position, its items by name.
std::string TreeText(CWizGroupTree& tree) {
    std::string out;
    int group = 0;
    for (HTREEITEM g = tree.GetRootItem(); g != nullptr; g = tree.GetNextSiblingItem(g), ++group) {
        out += (out.empty() ? "" : " ") + std::to_string(group) + "[";
        for (HTREEITEM n = tree.GetChildItem(g); n != nullptr; n = tree.GetNextSiblingItem(n))
            out += tree.GetItemText(n).str() + (tree.GetNextSiblingItem(n) != nullptr ? "," : "");
        out += "]";
    }
    return out;
}

// The assignment and where its rows and nodes are on the screen.
void ReportAssignment(CPpgWiz5& page) {
    Report("tree %s", TreeText(page.m_GroupTree).c_str());
    for (int row = 0; row < page.m_ItemList.GetItemCount(); ++row) {
        CRect r;
        page.m_ItemList.GetItemRect(row, &r, LVIR_LABEL);
        page.m_ItemList.ClientToScreen(&r);
        Report("row %s %d %d", page.m_ItemList.GetItemText(row, 0).c_str(), r.left + 8, r.CenterPoint().y);
    }
    CWizGroupTree& tree = page.m_GroupTree;
    int group = 0;
    for (HTREEITEM g = tree.GetRootItem(); g != nullptr; g = tree.GetNextSiblingItem(g), ++group) {
        CRect r;
        tree.GetItemRect(g, &r, TRUE);
        tree.ClientToScreen(&r);
        Report("node g%d %d %d", group, r.CenterPoint().x, r.CenterPoint().y);
        for (HTREEITEM n = tree.GetChildItem(g); n != nullptr; n = tree.GetNextSiblingItem(n)) {
            tree.GetItemRect(n, &r, TRUE);
            tree.ClientToScreen(&r);
            Report("node %s %d %d", tree.GetItemText(n).c_str(), r.CenterPoint().x, r.CenterPoint().y);
        }
    }
    Report("placed");
}

class DriverApp : public CWinApp {
public:
    DriverApp() : CWinApp("QivWizardDriver") {}
    BOOL InitInstance() override {
        CPpsWizard wizard;
        wizard.SetIFMode(0);
        wizard.m_PgWiz2.m_PaperIndex = 1;
        wizard.m_PgWiz2.m_Orientation = 0;
        if (const char* catalogue = std::getenv("QIV_WIZARD_CATALOGUE"))
            wizard.m_MngWizItem.LoadIniFile(catalogue);
        // Reports each newly active page once the sheet has laid it out.
        QTimer watch;
        CPropertyPage* shown = nullptr;
        std::string shownText;
        std::string assignment;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            CPropertyPage* page = wizard.m_hWnd != nullptr ? wizard.GetActivePage() : nullptr;
            if (page == &wizard.m_PgWiz5 && page == shown && !wizard.m_PgWiz5.m_ItemList.Dragging() &&
                TreeText(wizard.m_PgWiz5.m_GroupTree) != assignment) {
                assignment = TreeText(wizard.m_PgWiz5.m_GroupTree);
                ReportAssignment(wizard.m_PgWiz5);
            }
            if (page == nullptr || page->m_hWnd == nullptr) return;
            const std::string text = PageText(wizard, page);
            if (page == shown && text == shownText) return;
            shown = page;
            shownText = text;
            Report("%s", text.c_str());
        });
        watch.start(100);
        const INT_PTR result = wizard.DoModal();
        watch.stop();
        const CMngWizItem& m = wizard.m_MngWizItem;
        CMngWizItem& state = wizard.m_MngWizItem;
        Report("result %d type %d classif %d heading %d groups %d items %d", static_cast<int>(result),
               m.m_nFormType, m.m_bClassIF, m.m_bHeading, static_cast<int>(m.m_GroupList.GetCount()),
               state.GetGrpItemCount());
        return FALSE;
    }
};

DriverApp theApp;

}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
