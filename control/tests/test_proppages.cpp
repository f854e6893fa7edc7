// The twelve property pages, offscreen through the modal seam: every bound
// control shows its property and writes it back, the enabling rules, the
// range check, the choice buttons and the host's frame of four pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dspmessage.h"
#include "plat/controls.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "proppages.h"
#include "prscriptlist.h"

namespace seam = plat::msgseam;

namespace {

// Each test gets its own m_props, which the pages read when they open and write on OK. Message
// boxes are recorded instead of shown, and dialogs are operated by scripts registered under their
// template id.
class PropPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    // Runs one page alone in a sheet; the script operates it.
    INT_PTR RunPage(const PageClass& c, seam::DialogScript script)
    {
        // DoModal returns once the script has ended the dialog, so the script has to be in place
        // before it. The page is created before the sheet and therefore outlives it, as the sheet
        // is handed a plain pointer.
        seam::SetDialogScript(c.templateId, std::move(script));
        std::unique_ptr<CLumadrivePropBase> page = CreatePropPage(c.classId, &m_props);
        EXPECT_NE(page, nullptr) << c.name;
        // An ASSERT cannot be used in a function that returns a value, so the failure is reported
        // above and -1, which is not IDOK, goes back to the caller.
        if (page == nullptr)
            return -1;
        CPropertySheet sheet("Qivctrl");
        sheet.AddPage(page.get());
        return sheet.DoModal();
    }
    // Finds a page by its exact class name. An unknown name gives the first page, so a misspelled
    // one shows up as failed checks on the wrong controls.
    const PageClass& Page(const char* name)
    {
        for (const PageClass& c : PageClasses())
            if (std::string(c.name) == name)
                return c;
        return PageClasses().front();
    }

    // Passed by address to each page, so what a page writes on OK can be read here after RunPage.
    CQivCtrlProps m_props;
};

// A value for each binding that no default has: numbers from the control id,
// the second entry of lists and radio groups, checked boxes.
std::string Distinct(const PageBinding& b, bool changed)
{
    // Gives 1 to 50, or 2 to 51 for the changed value, so the two differ for any id. The priority
    // field 249 gets 49 + 1 = 50 and then 51, both within its range.
    const int n = b.id % 50 + (changed ? 2 : 1);
    switch (b.kind) {
    // A field limited to one character gets "x" and then "y". Longer ones carry their id, for
    // example "t299" and then "w299", so a value written to the wrong property is noticed.
    case BindKind::Text: return b.maxChars == 1 ? (changed ? "y" : "x") : (changed ? "w" : "t") + std::to_string(b.id);
    case BindKind::Number: return std::to_string(n);
    case BindKind::Check: return changed ? "0" : "1";
    case BindKind::List:
    case BindKind::Radio: return changed ? "0" : "1";
    }
    return {};
}

TEST_F(PropPages, EveryControlShowsItsPropertyAndWritesItBack)
{
    ASSERT_EQ(PageClasses().size(), 12u);
    for (const PageClass& c : PageClasses()) {
        // Values set for the previous page would otherwise carry over and could switch controls of
        // this one.
        m_props.ResetToDefaults();
        // This page is made for its list of bindings and is not shown; RunPage creates another on
        // the same properties. It stays alive to the end of the round, as the binding pointers
        // came from it.
        std::unique_ptr<CLumadrivePropBase> probe = CreatePropPage(c.classId, &m_props);
        ASSERT_NE(probe, nullptr) << c.name;
        const std::vector<const PageBinding*> binds = probe->Bindings();
        ASSERT_FALSE(binds.empty()) << c.name;
        for (const PageBinding* b : binds)
            ASSERT_TRUE(m_props.Set(b->prop, Distinct(*b, false).c_str())) << c.name << " " << b->prop;
        // Controls that the page's rules disable cannot be changed; they keep
        // their value.
        std::vector<bool> changed(binds.size(), false);
        // The script runs inside RunPage, before it returns, so it may fill the local vector by
        // reference.
        INT_PTR r = RunPage(c, [&](seam::ModalDialog& d) {
            for (const PageBinding* b : binds) {
                const std::string want = Distinct(*b, false);
                switch (b->kind) {
                case BindKind::Text:
                case BindKind::Number: EXPECT_EQ(d.GetText(b->id), want) << c.name << " " << b->prop; break;
                case BindKind::Check: EXPECT_EQ(d.GetCheck(b->id), BST_CHECKED) << c.name << " " << b->prop; break;
                case BindKind::List: EXPECT_EQ(d.GetSelection(b->id), 1) << c.name << " " << b->prop; break;
                // The binding names the button of entry 0. With the property at 1 that button is
                // unchecked, and pressing it later writes 0.
                case BindKind::Radio: EXPECT_EQ(d.GetCheck(b->id), BST_UNCHECKED) << c.name << " " << b->prop; break;
                }
            }
            // Backwards, so that a box that governs others changes after them.
            for (size_t i = binds.size(); i-- > 0;) {
                const PageBinding* b = binds[i];
                const std::string v = Distinct(*b, true);
                // Asked at the moment of the change, since an earlier change in this loop may have
                // switched the control on or off.
                changed[i] = d.IsEnabled(b->id);
                if (!changed[i])
                    continue;
                switch (b->kind) {
                case BindKind::Text:
                case BindKind::Number: d.SetText(b->id, v); break;
                case BindKind::Check: d.SetCheck(b->id, BST_UNCHECKED); break;
                case BindKind::List: d.SetSelection(b->id, 0); break;
                case BindKind::Radio: d.PressButton(b->id); break;
                }
            }
            d.PressButton(IDOK);
        });
        ASSERT_EQ(r, IDOK) << c.name;
        for (size_t i = 0; i < binds.size(); ++i) {
            CString v;
            ASSERT_TRUE(m_props.Get(binds[i]->prop, v));
            // Controls that were enabled must have written their second value; disabled ones must
            // still hold the first. For a text with id 299 that is "w299" or "t299".
            EXPECT_EQ(v.str(), Distinct(*binds[i], changed[i])) << c.name << " " << binds[i]->prop;
        }
    }
}

TEST_F(PropPages, EnablingRules)
{
    // Opened on default properties. The script walks from the single form to the delimiter
    // choices, checking after each step, because the rules must act while the page is open and not
    // just when it opens.
    RunPage(Page("CLumadrivePropEnv"), [](seam::ModalDialog& d) {
        for (int id : {300, 301, 302})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_TRUE(d.IsEnabled(299));
        d.PressButton(298);  // multi-form
        EXPECT_FALSE(d.IsEnabled(299));
        EXPECT_TRUE(d.IsEnabled(300));
        EXPECT_TRUE(d.IsEnabled(301));  // entry 0: any one-byte character
        EXPECT_FALSE(d.IsEnabled(302));
        d.SetSelection(300, 2);  // TAB
        EXPECT_FALSE(d.IsEnabled(301));
        EXPECT_FALSE(d.IsEnabled(302));
        d.SetSelection(300, 3);  // fixed length
        EXPECT_TRUE(d.IsEnabled(302));
        d.PressButton(IDCANCEL);
    });
    // Set before the page opens, so that box 323 starts checked and its dependent field 324 is
    // enabled.
    m_props.SetJobWait(TRUE);
    RunPage(Page("CLumadrivePropPrtAtr"), [](seam::ModalDialog& d) {
        EXPECT_TRUE(d.IsEnabled(324));
        d.SetCheck(323, BST_UNCHECKED);
        EXPECT_FALSE(d.IsEnabled(324));
        EXPECT_FALSE(d.IsEnabled(325));
        d.PressButton(IDCANCEL);
    });
    RunPage(Page("CLumadrivePropPrt"), [](seam::ModalDialog& d) {
        EXPECT_FALSE(d.IsEnabled(259));
        d.SetSelection(258, 2);  // both sides
        EXPECT_TRUE(d.IsEnabled(259));
        d.PressButton(IDCANCEL);
    });
    RunPage(Page("CLumadrivePropElec"), [](seam::ModalDialog& d) {
        EXPECT_FALSE(d.IsEnabled(371));
        d.SetCheck(368, BST_CHECKED);
        EXPECT_TRUE(d.IsEnabled(371));
        d.PressButton(IDCANCEL);
    });
    RunPage(Page("CLumadrivePropPage"), [](seam::ModalDialog& d) {
        EXPECT_FALSE(d.IsEnabled(221));
        EXPECT_TRUE(d.IsEnabled(211));
        // Two independent rules on one page: checking 220 switches 227 on, and clearing 201
        // switches 212 off.
        d.SetCheck(220, BST_CHECKED);
        d.SetCheck(201, BST_UNCHECKED);
        EXPECT_TRUE(d.IsEnabled(227));
        EXPECT_FALSE(d.IsEnabled(212));
        d.PressButton(IDCANCEL);
    });
    // The script cleared the box for this property and then cancelled, so the value set above must
    // survive.
    EXPECT_TRUE(m_props.GetJobWait());  // cancelled: nothing written
}

TEST_F(PropPages, PriorityOutOfRangeIsRefused)
{
    m_props.SetJobPriority(5);
    RunPage(Page("CLumadrivePropPrtAtr"), [](seam::ModalDialog& d) {
        d.SetText(249, "100");
        d.PressButton(IDOK);
        // The refused OK leaves the page open with the wrong text still in it, so the script has
        // to cancel to let DoModal return.
        EXPECT_FALSE(d.IsEnded());
        d.PressButton(IDCANCEL);
    });
    // The refusal was announced in a message, which the record mode kept instead of showing.
    EXPECT_FALSE(seam::Recorded().empty());
    EXPECT_EQ(m_props.GetJobPriority(), 5);
}

TEST_F(PropPages, EmptiedFieldsClearTextsAndKeepNumbers)
{
    m_props.SetGenerateDay("20240101");
    m_props.SetCopyNumber(3);
    RunPage(Page("CLumadrivePropPage"), [](seam::ModalDialog& d) {
        // An empty number field has no value to write, so the property keeps 3 and does not drop
        // to 0.
        d.SetText(309, "");  // copies
        d.PressButton(IDOK);
    });
    EXPECT_EQ(m_props.GetCopyNumber(), 3);
    RunPage(Page("CLumadrivePropElec"), [](seam::ModalDialog& d) {
        // Here empty is a value of its own. The field holds digits but is bound as a text, so
        // emptying it clears the property.
        d.SetText(399, "");  // the day of making, a text of digits
        d.PressButton(IDOK);
    });
    EXPECT_EQ(m_props.GetGenerateDay(), "");
}

TEST_F(PropPages, ChoiceButtonsFillTheirFields)
{
    const std::string dir = plat::PrivateTempFolder() + "/forms";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is there when the list
    // dialog refreshes the folder.
    std::ofstream(dir + "/ORDER.qiv") << "[ENVIRONMENT]\n";
    const CString folder = plat::FromNativePath(dir).c_str();
    // The three dialogs opened by the page's buttons get their scripts in advance. Each runs
    // nested inside the page's own script when its button is pressed.
    seam::SetDialogScript(IDD_PRSCRIPTLIST, [&](seam::ModalDialog& d) {
        d.SetText(IDC_PRSL_FOLDER, folder.str());
        d.PressButton(IDC_PRSL_REFRESH);
        d.PressButton(IDOK);
    });
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [](seam::ModalDialog& d) {
        d.SetText(QIV_IDC_PATH, "C:\\data\\orders.dat");
        d.PressButton(IDOK);
    });
    seam::SetDialogScript(QIV_IDD_FOLDER, [](seam::ModalDialog& d) {
        d.SetText(QIV_IDC_PATH, "C:\\media");
        d.PressButton(IDOK);
    });
    RunPage(Page("CLumadrivePropEnv"), [&](seam::ModalDialog& d) {
        // The press returns after the nested dialog has ended, so its results can be read from the
        // fields at once. One choice fills two fields: the script's name without its extension and
        // its folder.
        d.PressButton(348);
        EXPECT_EQ(d.GetText(299), "ORDER");
        EXPECT_EQ(d.GetText(311), folder.str());
        d.PressButton(346);
        EXPECT_EQ(d.GetText(304), "C:\\data\\orders.dat");
        d.PressButton(347);
        EXPECT_EQ(d.GetText(305), "C:\\media");
        // Until this OK the choices are in the fields alone; the properties checked below are
        // written now.
        d.PressButton(IDOK);
    });
    EXPECT_EQ(m_props.GetScriptFile(), "ORDER");
    EXPECT_EQ(m_props.GetAssetsDir(), folder);
    EXPECT_EQ(m_props.GetDataFile(), "C:\\data\\orders.dat");
    EXPECT_EQ(m_props.GetVisualDir(), "C:\\media");
}

TEST_F(PropPages, HostFrameShowsFourPagesInOrder)
{
    std::vector<UINT> templates;
    std::vector<std::string> captions;
    // The frame is scripted under 480, the template of its first page, and not under an id of its
    // own.
    seam::SetDialogScript(480, [&](seam::ModalDialog& d) {
        auto& sheet = dynamic_cast<plat::wnd::ScriptedSheet&>(d);
        CTabCtrl* tabs = static_cast<CPropertySheet*>(sheet.Object())->GetTabControl();
        for (int i = 0; i < sheet.PageCount(); ++i) {
            // ActivePageTemplate tells of the page on show, so each tab is clicked before it is
            // read.
            sheet.ClickTab(i);
            templates.push_back(sheet.ActivePageTemplate());
            char text[64] = "";
            TCITEM item{};
            // GetItem copies the caption into the buffer, and cchTextMax keeps it within the 64
            // bytes, terminator included.
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            tabs->GetItem(i, &item);
            captions.emplace_back(text);
        }
        d.PressButton(IDCANCEL);
    });
    CQivCtrlProps props;
    ShowPropertyFrame(props, nullptr);
    EXPECT_EQ(templates, (std::vector<UINT>{480, 230, 481, 204}));
    // The captions are compared byte by byte, so the expected texts are put through
    // CDspMessage::Sjis first.
    EXPECT_EQ(captions, (std::vector<std::string>{CDspMessage::Sjis("全般"), CDspMessage::Sjis("属性"),
                                                  CDspMessage::Sjis("印刷"), CDspMessage::Sjis("DB連携")}));
    EXPECT_EQ(PageTypeName(PageClasses()[2]), "Qivctrl V5.0L20 Property Page");
    EXPECT_EQ(PageTypeName(PageClasses()[3]), "FAX");
}

} // namespace
