// The bar code page inside its sheet (the stored ratio shown, each refusal
// with its message and focus, what leaving stores, settings not given) and
// the definition fonts page.
#include "cmnsettings.h"
#include "pagefixture.h"

namespace {

using namespace pagetest;

// Page indexes count from 0, so ClickTab(0) in the scripts below leaves this page for the paper
// page.
const int kBarcodePage = 4;  // paper, zoom, binding, fonts, bar code
const int kFontPage = 3;

class BarcodePage : public PageTest {};

TEST_F(BarcodePage, TheStoredRatioShowsAndIsStoredAgain) {
    m_info.SetBarChkBarcode(1);
    // The ratio is two digits for the narrow width followed by two for the wide one, so "0103" has
    // to show as 1 and 3 and come back with its zeros.
    m_info.SetBarElementProportion("0103");
    m_info.SetBarCharGap(12);
    std::string narrow, wide;
    Run(kBarcodePage, IDD_PPG_BARCODE, [&](Sheet& s) {
        narrow = s.GetText(IDC_BC_NARROW);
        wide = s.GetText(IDC_BC_WIDE);
        s.PressButton(IDOK);
    });
    EXPECT_EQ(narrow, "1");
    EXPECT_EQ(wide, "3");
    EXPECT_EQ(m_info.GetBarElementProportion(), "0103");
    EXPECT_EQ(m_info.GetBarCharGap(), 12);
}

TEST_F(BarcodePage, RefusalsAndWhatIsStored) {
    struct Case {
        const char *gap, *narrow, *wide, *fnc1;
        UINT message;  // 0: stored
        int focus;
        // An empty ratio means that nothing was written, because each case starts from an empty
        // stored ratio.
        const char* ratio;
    };
    // The rows sit on the limits. Gap 7200 passes and 7201 does not. A wide value of 1 gives the
    // same message as 100, so 1/1 is refused for the wide value itself and not for being equal,
    // since 10/10 passes; 12/5 is refused at the narrow box instead. FNC1 may be empty or two
    // upper-case hexadecimal digits other than 00.
    const Case cases[] = {
        {"0", "9", "10", "", 0, 0, "0910"},           {"7200", "10", "10", "FB", 0, 0, "1010"},
        {"0", "1", "2", "0A", 0, 0, "0102"},          {"7201", "1", "2", "", 6370, IDC_BC_GAP, ""},
        {"0", "0", "5", "", 6371, IDC_BC_NARROW, ""}, {"0", "1", "1", "", 6372, IDC_BC_WIDE, ""},
        {"0", "1", "100", "", 6372, IDC_BC_WIDE, ""}, {"0", "12", "5", "", 6373, IDC_BC_NARROW, ""},
        {"0", "1", "2", "fb", 6374, IDC_BC_FNC1, ""}, {"0", "1", "2", "00", 6374, IDC_BC_FNC1, ""},
        {"0", "1", "2", "F", 6374, IDC_BC_FNC1, ""},  {"0", "1", "2", "FG", 6374, IDC_BC_FNC1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.narrow) + "/" + c.wide + "/" + c.fnc1);
        // Drops the messages of the case before; otherwise an accepted case would find the last
        // refusal's number where it expects 0.
        seam::Clear();
        m_info.SetBarChkBarcode(1);
        m_info.SetBarElementProportion("");
        m_info.SetBarFuncCharFnc1("");
        bool kept = false;
        int focus = 0;
        Run(kBarcodePage, IDD_PPG_BARCODE, [&](Sheet& s) {
            s.SetText(IDC_BC_GAP, c.gap);
            s.SetText(IDC_BC_NARROW, c.narrow);
            s.SetText(IDC_BC_WIDE, c.wide);
            s.SetText(IDC_BC_FNC1, c.fnc1);
            // Leaving the page runs its checks and its storing. ClickTab returns false when the
            // page refuses to be left, hence the negation.
            kept = !s.ClickTab(0);
            focus = s.FocusId();
            // An accepted case has already stored its values on the tab change, so the ratio is
            // expected below even though the sheet is cancelled.
            s.PressButton(IDCANCEL);
        });
        EXPECT_EQ(kept, c.message != 0);
        EXPECT_EQ(LastMessage(), c.message);
        if (c.message != 0) {
            EXPECT_EQ(LastArgument(), "0");
            EXPECT_EQ(focus, c.focus);
        }
        EXPECT_EQ(m_info.GetBarElementProportion(), c.ratio);
        if (c.message == 0) {
            EXPECT_EQ(m_info.GetBarFuncCharFnc1(), c.fnc1);
        }
    }
}

TEST_F(BarcodePage, SettingsNotGivenRefuseNothingAndKeepTheStoredValues) {
    m_info.SetBarChkBarcode(0);
    m_info.SetBarElementProportion("");
    // 9999 lies above the largest accepted gap of 7200 and "zz" is not hexadecimal, so both would
    // be refused if the page checked them while its box is off.
    m_info.SetBarCharGap(9999);
    m_info.SetBarFuncCharFnc1("zz");
    // Both flags start at the value that fails, so a script that does not run cannot pass.
    bool left = false, narrowEnabled = true;
    Run(kBarcodePage, IDD_PPG_BARCODE, [&](Sheet& s) {
        narrowEnabled = s.IsEnabled(IDC_BC_NARROW);
        left = s.ClickTab(0);
        s.PressButton(IDOK);
    });
    EXPECT_FALSE(narrowEnabled);
    EXPECT_TRUE(left);
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(m_info.GetBarChkBarcode(), 0);
    EXPECT_EQ(m_info.GetBarElementProportion(), "");
    EXPECT_EQ(m_info.GetBarCharGap(), 9999);
    EXPECT_EQ(m_info.GetBarFuncCharFnc1(), "zz");
}

TEST_F(BarcodePage, TheQuietZoneSidesNeedBothBoxes) {
    m_info.SetBarChkBarcode(1);
    m_info.SetBarElementProportion("0103");
    m_info.SetBarQuietZone(0);
    m_info.SetBarDrawQuietZone(0);
    std::vector<bool> enabled;
    Run(kBarcodePage, IDD_PPG_BARCODE, [&](Sheet& s) {
        // The settings are given but the quiet zone is off, which must be too little to enable the
        // sides. The next two readings have both boxes on, then the quiet zone alone.
        enabled.push_back(s.IsEnabled(IDC_BC_INSIDE));
        s.SetCheck(IDC_BC_QUIET, BST_CHECKED);
        enabled.push_back(s.IsEnabled(IDC_BC_INSIDE));
        s.SetCheck(IDC_BC_GIVEN, BST_UNCHECKED);
        enabled.push_back(s.IsEnabled(IDC_BC_INSIDE));
        // The settings box goes back on before the side is chosen, since with it off leaving the
        // page keeps the stored values and both results would stay 0.
        s.SetCheck(IDC_BC_GIVEN, BST_CHECKED);
        s.SetCheck(IDC_BC_INSIDE, BST_CHECKED);
        s.PressButton(IDOK);
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(m_info.GetBarQuietZone(), 1);
    EXPECT_EQ(m_info.GetBarDrawQuietZone(), 1);
}

class FontPage : public PageTest {};

TEST_F(FontPage, ListsTheFacesOrDisablesWhatIsMissing) {
    struct Case {
        const char* what;
        int option;
        bool formFaces, ovdList;
    };
    // The first row has faces and the overlay option off; the second turns the option on but
    // supplies neither faces nor an overlay list, so the overlay controls appear with nothing to
    // show.
    const Case cases[] = {{"option off", 0, true, true}, {"no faces, no overlay list", 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOvdOption(c.option);
        CStringList faces, ovdFaces;
        if (c.formFaces) {
            // Added out of alphabetical order on purpose: "Gothic" is expected at index 0, which
            // holds only if the list box sorts its entries.
            faces.AddTail("Serif");
            faces.AddTail("Gothic");
        }
        ovdFaces.AddTail("Mincho");
        m_info.SetFontList(&faces);
        // A null pointer stands for a definition without an overlay list; an empty list would be a
        // different case.
        m_info.SetOvdFontList(c.ovdList ? &ovdFaces : nullptr);
        // -2 is neither an index nor the -1 that Win32 lists use for no selection, and a count of
        // -1 differs from an empty list's 0.
        int selected = -2, count = -1;
        bool formEnabled = false, ovdShown = false, ovdLabelEnabled = true;
        std::string first;
        Run(kFontPage, IDD_PPG_DSCFONT, [&](Sheet& s) {
            CWnd* page = m_pSheet->GetActivePage();
            auto* list = plat::FromHandleAs<CListBox>(page->GetDlgItem(IDC_DF_FORMFONTS)->m_hWnd);
            count = list->GetCount();
            if (count > 0) {
                CString text;
                list->GetText(0, text);
                first = text.c_str();
            }
            selected = s.GetSelection(IDC_DF_FORMFONTS);
            formEnabled = s.IsEnabled(IDC_DF_FORMFONTS);
            // Reads the control's own style bit. IsWindowVisible would also depend on whether the
            // parent windows are shown.
            ovdShown = (page->GetDlgItem(IDC_DF_OVDFONTS)->GetStyle() & WS_VISIBLE) != 0;
            ovdLabelEnabled = s.IsEnabled(IDC_DF_OVDLABEL);
            s.PressButton(IDCANCEL);
        });
        // The option goes back to 0 on each pass, so it does not stay on after the second case.
        SetOvdOption(0);
        if (c.formFaces) {
            EXPECT_EQ(count, 2);
            EXPECT_EQ(first, "Gothic");
            EXPECT_EQ(selected, 0);
            EXPECT_TRUE(formEnabled);
            EXPECT_FALSE(ovdShown);
        } else {
            EXPECT_EQ(count, 0);
            EXPECT_FALSE(formEnabled);
            EXPECT_TRUE(ovdShown);
            EXPECT_FALSE(ovdLabelEnabled);
        }
    }
}

}  // namespace
