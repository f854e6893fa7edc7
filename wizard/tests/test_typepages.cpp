// The detail pages of the form types inside the running wizard: their
// refusals (message, field with the focus, nothing stored), the answers
// they store, and the ranges and defaults they compute over form sizes and
// display units.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cmnunit.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "ppswizard.h"
#include "wizfixture.h"
#include "wizres.h"
#include "wizrun.h"

namespace {

// The constant exists for its side effect: the lambda runs during static initialisation, so the
// variable is set before main starts a test. The last argument 1 replaces a value already in the
// environment. The macro has to be a string literal, as it is joined to the file name at compile
// time.
const bool kPrinters = [] { return setenv("QIV_PRINTERS", QIV_WIZARD_TESTDATA "/printers.txt", 1) == 0; }();

using Sheet = plat::wnd::ScriptedSheet;

// The form the designer had before the wizard: A4 portrait (1/720 inch),
// kept as the form size while the paper page stays on A4.
const CSize kA4(5954, 8419);

// GoogleTest builds a new fixture for each test, so every test starts with its own wizard and no
// answers carry over. Tests that need another unit, form size or interface mode set it before
// OnPage, because the pages compute their defaults from it while the wizard runs.
class TypePages : public testing::Test {
protected:
    // The preset paper, form size and interface mode fix the numbers the tests expect. Mode 1 also
    // keeps the question about the interface out of the way, which mode 0 asks on a page of its
    // own.
    void SetUp() override {
        plat::msgseam::Clear();
        wizard.SetIFMode(1);
        wizard.m_PgWiz2.m_PaperIndex = 1;  // A4
        wizard.m_PgWiz2.m_Orientation = 0;
        wizard.m_MngWizItem.m_OrgSize = kA4;
    }

    // Runs the wizard to the first page of a form type, then `body` on it.
    void OnPage(int formType, const std::function<void(Sheet&)>& body) {
        wiztest::RunToPage(wizard, formType, 0, body);
    }

    CPpsWizard wizard;
};

// Next is refused: only `message` was shown, the focus is in `field`, the page stays.
void ExpectRefused(Sheet& s, UINT page, unsigned message, int field) {
    plat::msgseam::Clear();
    s.PressButton(ID_WIZNEXT);
    EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{message});
    EXPECT_EQ(s.FocusId(), field);
    EXPECT_EQ(s.ActivePageTemplate(), page);
}

// The result is null when the script's object is not a property sheet. Focus and LeaveField then
// send nothing.
CPropertyPage* ActivePage(Sheet& s) {
    auto* sheet = dynamic_cast<CPropertySheet*>(s.Object());
    return sheet != nullptr ? sheet->GetActivePage() : nullptr;
}

// Puts the focus into a field of the active page, as a click into it would.
void Focus(Sheet& s, int id) {
    // GotoDlgCtrl moves the real focus, so the field that had it gets its own kill-focus handling.
    // That can change other fields of the page, so a text has to be set after this call and not
    // before.
    if (CPropertyPage* page = ActivePage(s))
        if (CWnd* field = page->GetDlgItem(id)) page->GotoDlgCtrl(field);
    // Pumping lets messages posted by the focus change arrive before the test reads or writes the
    // fields.
    s.Pump();
}

// Sends a field's loss of the focus to the active page, as leaving the field would.
void LeaveField(Sheet& s, int id) {
    CPropertyPage* active = ActivePage(s);
    if (active == nullptr || active->GetDlgItem(id) == nullptr) return;
    // WM_COMMAND carries the control id in the low word, the notification code in the high word
    // and the control's window in lParam.
    active->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                        reinterpret_cast<LPARAM>(active->GetDlgItem(id)->m_hWnd));
    s.Pump();
}

// Back has to store the title just as Next does, and an empty title is a valid answer: it replaces
// the stored one without any message.
TEST_F(TypePages, CardTitleIsStoredWheneverThePageIsLeft) {
    OnPage(WIZFORM_CARD, [&](Sheet& s) {
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_CARD));
        s.SetText(IDC_WIZ_TITLE, plat::sjis::FromUtf8Lossy("請求書"));
        s.PressButton(ID_WIZBACK);
        EXPECT_EQ(wizard.m_MngWizItem.m_Title.str(), plat::sjis::FromUtf8Lossy("請求書"));
        s.PressButton(ID_WIZNEXT);
        s.SetText(IDC_WIZ_TITLE, "");
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
        EXPECT_TRUE(wizard.m_MngWizItem.m_Title.IsEmpty());
        EXPECT_TRUE(plat::msgseam::Recorded().empty());
    });
}

TEST_F(TypePages, SlipCountsAreCheckedAndStored) {
    OnPage(WIZFORM_SLIP, [&](Sheet& s) {
        CMngWizItem& mng = wizard.m_MngWizItem;
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SLIP1));
        // The lines per column have a meaning only with columns on, so the field starts disabled.
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_FOLD));
        const UINT page = IDD_WIZ_SLIP1;
        // Seventeen is the first count above the limit; the body defaults test passes this page
        // with sixteen.
        s.SetText(IDC_WIZ_REPEAT, "17");
        ExpectRefused(s, page, 466, IDC_WIZ_REPEAT);
        s.SetText(IDC_WIZ_REPEAT, "3");
        // Columns on: the repeat count becomes the lines per column.
        s.SetCheck(IDC_WIZ_COLUMNS, BST_CHECKED);
        // With columns on the repeat count is a product of the two other fields, so it is shown
        // but cannot be typed.
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_REPEAT));
        EXPECT_EQ(s.GetText(IDC_WIZ_FOLD), "3");
        EXPECT_EQ(s.GetText(IDC_WIZ_REPEAT), "6");  // 2 columns × 3
        const struct {
            const char* column;
            const char* fold;
            unsigned message;
            int field;
        } refusals[] = {{"2", "17", 468, IDC_WIZ_FOLD},
                        {"2", "0", 468, IDC_WIZ_FOLD},
                        {"5", "4", 467, IDC_WIZ_COLUMN},
                        {"0", "4", 467, IDC_WIZ_COLUMN}};
        // Each row has one bad entry, just outside its limits: 0 and 17 lines per column, 0 and 5
        // columns. The valid partner shows that the message names the right field.
        for (const auto& r : refusals) {
            SCOPED_TRACE(std::string(r.column) + " columns of " + r.fold);
            s.SetText(IDC_WIZ_COLUMN, r.column);
            s.SetText(IDC_WIZ_FOLD, r.fold);
            ExpectRefused(s, page, r.message, r.field);
            // The count is still 0, so a refused Next has not written part of the page into the
            // answers.
            EXPECT_EQ(mng.m_DenRepeat, 0);
        }
        // Four columns are drawn as three; the body shows at most three lines, the tail its part.
        s.SetText(IDC_WIZ_COLUMN, "4");
        s.SetText(IDC_WIZ_FOLD, "2");
        // The preview follows the fields when one of them is left, so without this the codes would
        // still belong to the earlier entries.
        LeaveField(s, IDC_WIZ_FOLD);
        const CWizSlipPreview& preview = wizard.m_Pg4Den.m_Preview;
        // The high digit of each code is the column count as drawn, 3 for the 4 typed. The low
        // digit of the body code 0x32 is the 2 lines. The header's low digit is masked here and
        // checked when the header goes off: 0x30 has a low digit of 0.
        EXPECT_EQ(preview.Code(0) & 0xF0, 0x30);
        EXPECT_EQ(preview.Code(1), 0x32);
        EXPECT_EQ(preview.Code(2), 0x31);
        s.SetCheck(IDC_WIZ_HEADER, BST_UNCHECKED);
        EXPECT_EQ(preview.Code(0), 0x30);
        s.SetCheck(IDC_WIZ_HEADER, BST_CHECKED);
        s.SetText(IDC_WIZ_COLUMN, "3");
        s.SetText(IDC_WIZ_FOLD, "5");
        // The notification goes straight to the slip page here. It recomputes the shown total: 3
        // columns of 5 lines give 15.
        wizard.m_Pg4Den.SendMessage(
            WM_COMMAND, MAKEWPARAM(IDC_WIZ_FOLD, EN_KILLFOCUS),
            reinterpret_cast<LPARAM>(wizard.m_Pg4Den.GetDlgItem(IDC_WIZ_FOLD)->m_hWnd));
        EXPECT_EQ(s.GetText(IDC_WIZ_REPEAT), "15");
        s.SetCheck(IDC_WIZ_TAIL, BST_UNCHECKED);
        mng.m_DenChanged = 0;
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SLIP2));
        EXPECT_EQ(mng.m_DenMulti, 1);
        EXPECT_EQ(mng.m_DenRepeat, 15);
        EXPECT_EQ(mng.m_DenFold, 5);
        EXPECT_EQ(mng.m_bGroupChanged, 1);
        // The slip's groups end with the tail, so clearing its box has to disable the last group
        // in the list.
        EXPECT_EQ(mng.m_GroupList.GetTail()->GetEnable(), 0);
        EXPECT_EQ(mng.m_DenChanged, 0);  // page 2 took the change and cleared it
        // Back, columns off: the lines per column come back as the repeat count.
        s.PressButton(ID_WIZBACK);
        s.SetCheck(IDC_WIZ_COLUMNS, BST_UNCHECKED);
        // The total of 15 is not kept as the repeat count; the 5 lines of one column are.
        EXPECT_EQ(s.GetText(IDC_WIZ_REPEAT), "5");
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(mng.m_DenMulti, 0);
        EXPECT_EQ(mng.m_DenRepeat, 5);
        // Without columns the stored fold is 1, whatever the disabled field held before.
        EXPECT_EQ(mng.m_DenFold, 1);
    });
}

// Walks to the second slip page once for each row, compares the defaults shown, then leaves them
// untouched and compares what Next stores. Stored values come from the displayed text: 3.16 in ×
// 720 = 2275.2 gives 2275, while 80.3 mm / 25.4 × 720 = 2276.2 gives 2276. The same default
// therefore differs by one unit between inches and millimetres. The height 0.33 in gives 237.6,
// rounded to 238.
TEST_F(TypePages, SlipBodyDefaultsByUnitAndParts) {
    const struct {
        const char* what;
        int unit;
        bool header;
        bool tail;
        const char* repeat;
        const char* start;
        bool startEnabled;
        const char* height;
        bool heightEnabled;
        int bodyStart;  // stored after Next, 1/720 inch
        int bodyHeight;
    } cases[] = {
        {"inch", UNIT_INCH, true, true, "1", "3.16", true, "0.33", true, 2275, 238},
        {"millimetre", UNIT_MM, true, true, "1", "80.3", true, "8.4", true, 2276, 238},
        {"no header: the start is zero and off", UNIT_INCH, false, true, "1", "0.00in", false, "0.33", true,
         0, 238},
        {"sixteen lines leave no room above the minimum", UNIT_INCH, true, true, "16", "3.16", true, "0.33",
         false, 2275, 238},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row needs an untouched wizard, since the unit and the chosen parts shape the
        // defaults. The fixture's wizard is not used here.
        CPpsWizard w;
        w.SetIFMode(1);
        w.m_PgWiz2.m_PaperIndex = 1;
        w.m_PgWiz2.m_Orientation = 0;
        w.m_MngWizItem.m_nUnit = c.unit;
        w.m_MngWizItem.m_OrgSize = kA4;
        plat::wnd::EnsureApplication();
        // The sheet's script is registered under the template of its first page, so the welcome
        // page's id serves for the whole wizard run.
        plat::msgseam::SetDialogScript(IDD_WIZ_WELCOME, [&](plat::msgseam::ModalDialog& d) {
            auto& s = dynamic_cast<Sheet&>(d);
            // Two steps lead past the welcome and paper pages to the form type page.
            s.PressButton(ID_WIZNEXT);
            s.PressButton(ID_WIZNEXT);
            s.SetCheck(IDC_WIZ_SLIP, BST_CHECKED);
            s.PressButton(ID_WIZNEXT);
            s.SetCheck(IDC_WIZ_HEADER, c.header ? BST_CHECKED : BST_UNCHECKED);
            s.SetCheck(IDC_WIZ_TAIL, c.tail ? BST_CHECKED : BST_UNCHECKED);
            s.SetText(IDC_WIZ_REPEAT, c.repeat);
            s.PressButton(ID_WIZNEXT);
            ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SLIP2));
            // A disabled start is shown with its unit, as 0.00in, and an enabled one as the bare
            // number. The texts are compared exactly, so this difference is part of the check.
            EXPECT_EQ(s.GetText(IDC_WIZ_BODY_START), c.start);
            EXPECT_EQ(s.IsEnabled(IDC_WIZ_BODY_START), c.startEnabled);
            EXPECT_EQ(s.GetText(IDC_WIZ_BODY_HEIGHT), c.height);
            EXPECT_EQ(s.IsEnabled(IDC_WIZ_BODY_HEIGHT), c.heightEnabled);
            plat::msgseam::Clear();
            s.PressButton(ID_WIZNEXT);
            EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
            EXPECT_EQ(w.m_MngWizItem.m_BodyStart, c.bodyStart);
            EXPECT_EQ(w.m_MngWizItem.m_BodyHeight, c.bodyHeight);
            // The answers are read before this, while the wizard still runs; Cancel only ends the
            // modal loop so that the next row can begin.
            s.PressButton(IDCANCEL);
        });
        w.DoModal();
        plat::msgseam::RemoveDialogScript(IDD_WIZ_WELCOME);
    }
}

// The start is checked before the height. The rows pin both limits of the start: 0.99 and 3.18 are
// refused, while 1.00 and 3.17 pass and let the height's message appear instead. The height is
// refused at 0.32, and at 5.13 when the body starts at 3.17.
TEST_F(TypePages, SlipBodyOutsideItsRangeIsRefused) {
    wizard.m_MngWizItem.m_nUnit = UNIT_INCH;
    OnPage(WIZFORM_SLIP, [&](Sheet& s) {
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SLIP2));
        const struct {
            const char* start;
            const char* height;
            unsigned message;
            int field;
        } cases[] = {{"0.99", "0.33", 484, IDC_WIZ_BODY_START},
                     {"3.18", "0.33", 484, IDC_WIZ_BODY_START},
                     {"1.00", "0.32", 485, IDC_WIZ_BODY_HEIGHT},
                     {"3.17", "5.13", 485, IDC_WIZ_BODY_HEIGHT}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.start) + " " + c.height);
            s.SetText(IDC_WIZ_BODY_START, c.start);
            s.SetText(IDC_WIZ_BODY_HEIGHT, c.height);
            ExpectRefused(s, IDD_WIZ_SLIP2, c.message, c.field);
            // The message takes one argument, the text 1. ExpectRefused leaves the record in
            // place, so it can be read here.
            EXPECT_EQ(plat::msgseam::Recorded()[0].args, std::vector<std::string>{"1"});
        }
        // A trip back to page 1 that changes nothing keeps the entries.
        s.SetText(IDC_WIZ_BODY_START, "1.50");
        s.SetText(IDC_WIZ_BODY_HEIGHT, "0.50");
        // Page 2 computes its defaults again only after a change on page 1. An unconditional reset
        // would replace 1.50 with the default start.
        s.PressButton(ID_WIZBACK);
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.GetText(IDC_WIZ_BODY_START), "1.50");
        s.PressButton(ID_WIZNEXT);
        // 1.50 in × 720 = 1080 and 0.50 in × 720 = 360.
        EXPECT_EQ(wizard.m_MngWizItem.m_BodyStart, 1080);
        EXPECT_EQ(wizard.m_MngWizItem.m_BodyHeight, 360);
    });
}

// Follows the label page from its defaults through new counts, refusals and the header switch to
// the stored answers. Sizes are shown in inches cut to two decimals: 5954 / 720 = 8.269 is shown
// as 8.26.
TEST_F(TypePages, RectangleRangesFollowTheCounts) {
    wizard.m_MngWizItem.m_nUnit = UNIT_INCH;
    OnPage(WIZFORM_LABEL, [&](Sheet& s) {
        CMngWizItem& mng = wizard.m_MngWizItem;
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_LABEL));
        // A4: the width is the form's, the height what header and tail leave, the start a seventh down.
        EXPECT_EQ(s.GetText(IDC_WIZ_LAB_WIDTH), "8.26");
        EXPECT_EQ(s.GetText(IDC_WIZ_LAB_HEIGHT), "8.32");
        EXPECT_EQ(s.GetText(IDC_WIZ_BODY_START), "1.66");
        EXPECT_EQ(s.GetText(IDC_WIZ_TOTAL), "1");
        // Four across: a quarter of the width; two down: half the height.
        s.SetText(IDC_WIZ_LAB_ACROSS, "4");
        LeaveField(s, IDC_WIZ_LAB_ACROSS);
        s.SetText(IDC_WIZ_LAB_DOWN, "2");
        LeaveField(s, IDC_WIZ_LAB_DOWN);
        // A quarter of 5954 is 1488.5, or 2.067 in, shown as 2.06. The height is half of 8.32 with
        // its cut-off digits, which is why 4.15 appears and not 4.16.
        EXPECT_EQ(s.GetText(IDC_WIZ_LAB_WIDTH), "2.06");
        EXPECT_EQ(s.GetText(IDC_WIZ_LAB_HEIGHT), "4.15");
        EXPECT_EQ(s.GetText(IDC_WIZ_TOTAL), "8");
        // The width is stored as soon as the count is left: 2.06 × 720 = 1483.2 gives 1483. The
        // counts themselves wait for Next.
        EXPECT_EQ(mng.m_LabWidth, 1483);
        // A height below the minimum becomes the minimum when the field is left.
        s.SetText(IDC_WIZ_LAB_HEIGHT, "0.10");
        LeaveField(s, IDC_WIZ_LAB_HEIGHT);
        // The comparison is by value, because the page rewrites the field and its text may be
        // formatted differently from what was typed.
        EXPECT_EQ(UNITstrtof(s.GetText(IDC_WIZ_LAB_HEIGHT).c_str()), 0.33f);
        s.SetText(IDC_WIZ_LAB_HEIGHT, "4.00");

        const struct {
            int field;
            const char* text;
            unsigned message;
        } refusals[] = {{IDC_WIZ_LAB_DOWN, "17", 470},     {IDC_WIZ_LAB_DOWN, "0", 470},
                        {IDC_WIZ_LAB_ACROSS, "5", 469},    {IDC_WIZ_BODY_START, "0.99", 494},
                        {IDC_WIZ_BODY_START, "1.68", 492}, {IDC_WIZ_LAB_HEIGHT, "0.32", 495},
                        {IDC_WIZ_LAB_HEIGHT, "4.17", 493}, {IDC_WIZ_LAB_WIDTH, "0.49", 471},
                        {IDC_WIZ_LAB_WIDTH, "2.07", 471}};
        // Every row spoils one field and then puts the old text back, so the next row meets a page
        // whose other entries are valid. The rows probe both ends of the sizes and of the count
        // down.
        for (const auto& r : refusals) {
            SCOPED_TRACE(std::to_string(r.field) + " " + r.text);
            const std::string before = s.GetText(r.field);
            Focus(s, r.field);  // the focus leaves a count first, which resets the sizes
            s.SetText(r.field, r.text);
            // Next as Enter in the field gives it: a size left by the focus would snap into its range.
            plat::msgseam::Clear();
            // Calling the handler directly leaves the focus in the field. Pressing the button
            // could move it, and leaving a size field corrects the size before the check sees it.
            // The result -1 keeps the wizard on this page.
            EXPECT_EQ(wizard.m_Pg4Lab.OnWizardNext(), -1);
            EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{r.message});
            EXPECT_EQ(s.FocusId(), r.field);
            s.SetText(r.field, before);
        }
        // After nine refusals the count across is still unset, although the field shows 4.
        EXPECT_EQ(mng.m_LabCountH, 0);
        // The header off: no start; on again: the start it had.
        s.SetText(IDC_WIZ_BODY_START, "1.20");
        s.SetCheck(IDC_WIZ_HEADER, BST_UNCHECKED);
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_BODY_START));
        EXPECT_EQ(UNITstrtof(s.GetText(IDC_WIZ_BODY_START).c_str()), 0.0f);
        s.SetCheck(IDC_WIZ_HEADER, BST_CHECKED);
        EXPECT_EQ(s.GetText(IDC_WIZ_BODY_START), "1.20");
        // The focus moves in the refusal rows may have reset the sizes, so the height is set
        // again. Its stored value is 4.00 × 720 = 2880, and the start's is 1.20 × 720 = 864.
        s.SetText(IDC_WIZ_LAB_HEIGHT, "4.00");
        s.SetSelection(IDC_WIZ_DIRECTION, 1);
        s.SetCheck(IDC_WIZ_TAIL, BST_UNCHECKED);
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
        EXPECT_EQ(mng.m_LabDirection, 1);
        EXPECT_EQ(mng.m_LabCountH, 4);
        EXPECT_EQ(mng.m_LabCountV, 2);
        EXPECT_EQ(mng.m_LabWidth, 1483);
        EXPECT_EQ(mng.m_LabHeight, 2880);
        EXPECT_EQ(mng.m_BodyStart, 864);
        EXPECT_EQ(mng.m_GroupList.GetTail()->GetEnable(), 0);
        EXPECT_EQ(mng.m_bGroupChanged, 1);
    });
}

// Goes from the counts on page 1 to the sizes on page 2 that follow from them, then through the
// margin checks and the question asked when the seals do not fit the form.
TEST_F(TypePages, TackCountsSizesAndTheFitCheck) {
    wizard.m_MngWizItem.m_nUnit = UNIT_INCH;
    OnPage(WIZFORM_TACK, [&](Sheet& s) {
        CMngWizItem& mng = wizard.m_MngWizItem;
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_TACK1));
        const struct {
            const char* down;
            const char* across;
            unsigned message;
            int field;
        } refusals[] = {{"17", "1", 476, IDC_WIZ_TACK_DOWN},
                        {"0", "1", 476, IDC_WIZ_TACK_DOWN},
                        {"1", "17", 477, IDC_WIZ_TACK_ACROSS}};
        for (const auto& r : refusals) {
            SCOPED_TRACE(std::string(r.down) + " down " + r.across + " across");
            s.SetText(IDC_WIZ_TACK_DOWN, r.down);
            s.SetText(IDC_WIZ_TACK_ACROSS, r.across);
            ExpectRefused(s, IDD_WIZ_TACK1, r.message, r.field);
        }
        s.SetText(IDC_WIZ_TACK_DOWN, "5");
        s.SetText(IDC_WIZ_TACK_ACROSS, "3");
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_TACK2));
        EXPECT_EQ(mng.m_TacChanged, 0);
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_DOWN_SHOWN), plat::sjis::FromUtf8Lossy("5個"));
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_ACROSS_SHOWN), plat::sjis::FromUtf8Lossy("3個"));
        // Three across give 5954 / 3 = 1984.7, or 2.756 in, shown as 2.75. Five down give 8419 / 5
        // = 1683.8, or 2.338 in, shown as 2.33.
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_WIDTH), "2.75");
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_HEIGHT), "2.33");
        // Back shows the counts as they were chosen.
        s.PressButton(ID_WIZBACK);
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_ACROSS), "3");
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_DOWN), "5");
        s.PressButton(ID_WIZNEXT);
        // Margins: empty or beyond 22.5 inches is refused, 0 accepted.
        for (const int field : {IDC_WIZ_TACK_TOP, IDC_WIZ_TACK_LEFT})
            for (const char* text : {"", "23.00"}) {
                SCOPED_TRACE(std::to_string(field) + " '" + text + "'");
                // The old margin is restored after each refusal, so the next text is the only bad
                // entry on the page.
                const std::string before = s.GetText(field);
                s.SetText(field, text);
                ExpectRefused(s, IDD_WIZ_TACK2, 4505, field);
                s.SetText(field, before);
            }
        s.SetText(IDC_WIZ_TACK_TOP, "0");
        // The widest seal the range allows makes three too wide for the form.
        s.SetText(IDC_WIZ_TACK_WIDTH, "2.76");
        plat::msgseam::Clear();
        // The answer is queued before Next because the message is asked while the press is being
        // handled. Cancel keeps the page and the typed width, unlike OK in the next test.
        plat::msgseam::PushAnswer(IDCANCEL);
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{460});
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_TACK2));
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_WIDTH), "2.76");
        s.SetText(IDC_WIZ_TACK_WIDTH, "2.75");
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
        EXPECT_EQ(mng.m_TacMargin.y, 0);
        EXPECT_EQ(mng.m_TacWidth, 1980);
        // 2.33 in × 720 = 1677.6, rounded to 1678.
        EXPECT_EQ(mng.m_TacHeight, 1678);
        EXPECT_EQ(mng.m_TacSpaceX, 0);
        EXPECT_EQ(mng.m_TacSpaceY, 0);
    });
}

// On a form of 2000 by 1500 units, sixteen seals need at least 16 × 360 = 5760 across and 16 × 240
// = 3840 down. Answering OK lowers both counts to what fits, and the wizard stays on the page to
// show the new sizes; only a second Next goes on.
TEST_F(TypePages, TooManySealsShrinkOnOk) {
    wizard.m_MngWizItem.m_nUnit = UNIT_INCH;
    // This replaces the A4 size from SetUp and has to come before the wizard opens.
    wizard.m_MngWizItem.m_OrgSize = CSize(2000, 1500);
    OnPage(WIZFORM_TACK, [&](Sheet& s) {
        CMngWizItem& mng = wizard.m_MngWizItem;
        s.SetText(IDC_WIZ_TACK_DOWN, "16");
        s.SetText(IDC_WIZ_TACK_ACROSS, "16");
        s.PressButton(ID_WIZNEXT);
        // Sixteen seals of the least width cannot fit: the fields offer only the minimum.
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_TACK_WIDTH));
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_TACK_HEIGHT));
        plat::msgseam::Clear();
        plat::msgseam::PushAnswer(IDOK);
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{460});
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_TACK2));
        EXPECT_EQ(mng.m_TacAcross, 5);  // 2000 / 360
        EXPECT_EQ(mng.m_TacDown, 6);    // 1500 / 240
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_ACROSS_SHOWN), plat::sjis::FromUtf8Lossy("5個"));
        // The width is worked out anew from the lowered count: 2000 / 5 = 400 units, or 0.556 in,
        // shown as 0.55.
        EXPECT_EQ(s.GetText(IDC_WIZ_TACK_WIDTH), "0.55");
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
    });
}

// The enable flags of the groups, one digit each in list order.
std::string Enabled(CMngWizItem& mng) {
    std::string out;
    // GetNext returns the current group and moves pos on; pos becomes null after the last one,
    // which ends the loop. An empty list gives an empty string.
    for (POSITION pos = mng.m_GroupList.GetHeadPosition(); pos != nullptr;)
        out += mng.m_GroupList.GetNext(pos)->GetEnable() ? '1' : '0';
    return out;
}

// Takes a summary form through its three pages. The first chooses the parts and a title, the
// second the report header's title and range, the third the columns. The enable flags are compared
// as one string, so a wrong order shows as well as a wrong count.
TEST_F(TypePages, SummaryPartsTitlesAndRanges) {
    wizard.m_MngWizItem.m_nUnit = UNIT_INCH;
    wizard.SetIFMode(2);  // the class interface shows the columns page
    OnPage(WIZFORM_SUMMARY, [&](Sheet& s) {
        CMngWizItem& mng = wizard.m_MngWizItem;
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SUMMARY1));
        for (const auto& [field, message] :
             {std::pair{IDC_WIZ_CTRLHEADS, 473u}, std::pair{IDC_WIZ_CTRLFEET, 474u}}) {
            s.SetText(field, "5");
            ExpectRefused(s, IDD_WIZ_SUMMARY1, message, field);
            plat::msgseam::Clear();
            // A bad count must not slip through by going back, so Back gives the same message as
            // Next.
            s.PressButton(ID_WIZBACK);  // Back checks the same
            EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{message});
            // The field becomes valid again before the other one is tried, so each message has a
            // single cause.
            s.SetText(field, "1");
        }
        EXPECT_EQ(Enabled(mng), "1111111111111");
        EXPECT_TRUE(mng.m_MltTitle.IsEmpty());
        // RH PH CH1-4 DE CF4-1 PF RF.
        s.SetText(IDC_WIZ_CTRLHEADS, "2");
        s.SetText(IDC_WIZ_CTRLFEET, "3");
        s.SetText(IDC_WIZ_TITLE, "Sales");
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SUMMARY2));
        // Two control headers switch on CH1 and CH2, giving 1100. Three control footers give 0111,
        // because the footers are listed from CF4 down to CF1. The other parts stay on.
        EXPECT_EQ(Enabled(mng), "1111001011111");
        EXPECT_EQ(mng.m_bGroupChanged, 1);
        EXPECT_EQ(mng.m_MltCodes[0], 1);
        EXPECT_EQ(mng.m_MltCodes[1], 0x22);
        EXPECT_EQ(mng.m_MltCodes[2], 1);
        EXPECT_EQ(mng.m_MltTitle.str(), "Sales");
        // Page 2 takes the title while the wizard has none; the range only with its radio.
        EXPECT_EQ(s.GetText(IDC_WIZ_TITLE), "Sales");
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_RH_HEIGHT));
        // 8419 / 5 = 1683.8 units, or 2.339 in, shown here as 2.34.
        EXPECT_EQ(s.GetText(IDC_WIZ_RH_HEIGHT), "2.34");  // a fifth of the height
        s.SetCheck(IDC_WIZ_RH_RANGE, BST_CHECKED);
        EXPECT_TRUE(s.IsEnabled(IDC_WIZ_RH_HEIGHT));
        // 0.99 lies just under the lower limit of the range. 5.85 in is 4212 units, slightly more
        // than half the form's height of 8419.
        for (const char* text : {"0.99", "5.85"}) {
            SCOPED_TRACE(text);
            s.SetText(IDC_WIZ_RH_HEIGHT, text);
            ExpectRefused(s, IDD_WIZ_SUMMARY2, 475, IDC_WIZ_RH_HEIGHT);
        }
        s.SetText(IDC_WIZ_RH_HEIGHT, "2.00");
        s.SetText(IDC_WIZ_TITLE, "Report");
        s.PressButton(ID_WIZNEXT);
        ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_SUMMARY3));
        EXPECT_EQ(mng.m_RHMode, 1);
        // 2.00 in × 720 = 1440. The range is stored together with mode 1, the choice that enables
        // the field.
        EXPECT_EQ(mng.m_RHRange, 1440);
        EXPECT_EQ(mng.m_RFMode, -1);
        EXPECT_EQ(mng.m_Title.str(), "Report");
        // Back and forth keeps the title the user typed.
        s.PressButton(ID_WIZBACK);
        // The wizard now has a title of its own, so page 2 must not take Sales from page 1 again.
        EXPECT_EQ(s.GetText(IDC_WIZ_TITLE), "Report");
        s.PressButton(ID_WIZNEXT);
        // Columns: 2 to 10.
        s.SetCheck(IDC_WIZ_MLT_COLUMNS, BST_CHECKED);
        for (const char* text : {"1", "11"}) {
            SCOPED_TRACE(text);
            s.SetText(IDC_WIZ_MLT_COLUMN, text);
            ExpectRefused(s, IDD_WIZ_SUMMARY3, 496, IDC_WIZ_MLT_COLUMN);
        }
        s.SetText(IDC_WIZ_MLT_COLUMN, "10");
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
        EXPECT_EQ(mng.m_MltMulti, 1);
        EXPECT_EQ(mng.m_MltColumns, 10);
    });
}

// Checks the smallest set of parts. With no control headers or footers, the report and page parts
// and the detail remain; clearing boxes on the two pages then takes off the page header, the
// report header and the report footer.
TEST_F(TypePages, SummaryWithoutControlPartsOrPageHeader) {
    OnPage(WIZFORM_SUMMARY, [&](Sheet& s) {
        CMngWizItem& mng = wizard.m_MngWizItem;
        s.SetText(IDC_WIZ_CTRLHEADS, "0");
        s.SetText(IDC_WIZ_CTRLFEET, "0");
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(Enabled(mng), "1100001000011");
        EXPECT_EQ(mng.m_MltCodes[0], 3);  // a page header without control headers
        s.PressButton(ID_WIZBACK);
        s.SetCheck(IDC_WIZ_PAGEHEAD, BST_UNCHECKED);
        // The title on page 1 belongs to the page header, so it is disabled along with it.
        EXPECT_FALSE(s.IsEnabled(IDC_WIZ_TITLE));
        s.SetCheck(IDC_WIZ_REPORTHEAD, BST_UNCHECKED);
        s.PressButton(ID_WIZNEXT);
        // Only the second digit has changed, the page header. The report header follows when page
        // 2 is left with its box cleared.
        EXPECT_EQ(Enabled(mng), "1000001000011");
        EXPECT_EQ(mng.m_MltCodes[0], 0);
        // Without the class interface page 2 leads to the item information.
        s.SetCheck(IDC_WIZ_REPORTHEAD, BST_UNCHECKED);
        s.PressButton(ID_WIZNEXT);
        EXPECT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_INFOCHOICE));
        EXPECT_EQ(Enabled(mng), "0000001000010");  // the report footer is never chosen
        EXPECT_EQ(mng.m_MltMulti, 0);
    });
}

// The answers a finished wizard leaves for the designer's form builders.
std::string Answers(CMngWizItem& m) {
    char buf[400];
    std::snprintf(
        buf, sizeof buf,
        "type %d groups %s items %d info %d | slip %d %d %d %d %d | label %d %d %d %d %d %d | tack %d %d "
        "%d %d | summary %d %d",
        m.m_nFormType, Enabled(m).c_str(), m.GetGrpItemCount(), m.m_bItemInfo, m.m_DenMulti, m.m_DenRepeat,
        m.m_DenFold, m.m_BodyStart, m.m_BodyHeight, m.m_LabDirection, m.m_LabCountH, m.m_LabCountV,
        m.m_LabWidth, m.m_LabHeight, m.m_BodyStart, m.m_TacAcross, m.m_TacDown, m.m_TacWidth, m.m_TacHeight,
        m.m_RHMode, m.m_MltMulti);
    return buf;
}

// Runs each form type from the welcome page to Finish, choosing only the type and, in one row, a
// file of item records. The expected lines also show what a type leaves untouched, such as zero
// label sizes on a card.
TEST_F(TypePages, EveryFormTypeFinishesWithItsDefaults) {
    // The file lists two items, A and B, which is why the row that uses it expects items 2 and
    // info 1. The rows without a file expect 0 for both.
    const std::string records =
        wiztest::WriteFile("finish.ini", "[INFOMNG]\nBASIC=1\n[ITEMINFO]\nA=Numeric,4\nB=Text,8\n");
    const struct {
        const char* what;
        int type;
        int mode;  // the interface: 0 asks on its page
        bool file;
        const char* answers;
    } cases[] = {
        {"card", WIZFORM_CARD, 1, false,
         "type 0 groups 1 items 0 info 0 | slip 0 0 0 0 0 | label 0 0 0 0 0 0 | tack 1 1 0 0 | summary -1 0"},
        {"slip", WIZFORM_SLIP, 1, false,
         "type 1 groups 111 items 0 info 0 | slip 0 1 1 2275 238 | label 0 0 0 0 0 2275 | tack 1 1 0 0 | "
         "summary -1 0"},
        {"slip with a file, asked for the interface", WIZFORM_SLIP, 0, true,
         "type 1 groups 111 items 2 info 1 | slip 0 1 1 2275 238 | label 0 0 0 0 0 2275 | tack 1 1 0 0 | "
         "summary -1 0"},
        {"rectangle repeat", WIZFORM_LABEL, 1, false,
         "type 2 groups 111 items 0 info 0 | slip 0 0 0 1195 0 | label 0 1 1 5947 5990 1195 | tack 1 1 0 0 | "
         "summary -1 0"},
        {"tack seal", WIZFORM_TACK, 1, false,
         "type 3 groups 1 items 0 info 0 | slip 0 0 0 0 0 | label 0 0 0 0 0 0 | tack 1 1 5947 8410 | summary "
         "-1 0"},
        {"summary table, class interface", WIZFORM_SUMMARY, 2, false,
         "type 4 groups 1110001000110 items 0 info 0 | slip 0 0 0 0 0 | label 0 0 0 0 0 0 | tack 1 1 0 0 | "
         "summary 0 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPpsWizard w;
        w.SetIFMode(c.mode);
        w.m_PgWiz2.m_PaperIndex = 1;
        w.m_PgWiz2.m_Orientation = 0;
        w.m_MngWizItem.m_nUnit = UNIT_INCH;
        w.m_MngWizItem.m_OrgSize = kA4;
        plat::wnd::EnsureApplication();
        plat::msgseam::Clear();
        plat::msgseam::SetDialogScript(IDD_WIZ_WELCOME, [&](plat::msgseam::ModalDialog& d) {
            auto& s = dynamic_cast<Sheet&>(d);
            // The form type number is used as the index, so this order has to match the WIZFORM
            // values, which the answers show as 0 to 4.
            const int types[] = {IDC_WIZ_CARD, IDC_WIZ_SLIP, IDC_WIZ_LABEL, IDC_WIZ_TACK, IDC_WIZ_SUMMARY};
            // The loop presses Next on whatever page is showing, so it does not depend on how many
            // pages a type has. The limit of 20 stops it if a page keeps refusing, and the check
            // after it then fails.
            for (int i = 0; i < 20 && s.ActivePageTemplate() != IDD_WIZ_FINISH; ++i) {
                if (s.ActivePageTemplate() == IDD_WIZ_FORMTYPE) s.SetCheck(types[c.type], BST_CHECKED);
                if (s.ActivePageTemplate() == IDD_WIZ_INFOCHOICE && c.file) {
                    s.SetCheck(IDC_WIZ_INFO_USE, BST_CHECKED);
                    s.SetText(IDC_WIZ_INFO_FILE, records);
                }
                s.PressButton(ID_WIZNEXT);  // on the assignment page OK on 7020 fills the body first
            }
            ASSERT_EQ(s.ActivePageTemplate(), static_cast<UINT>(IDD_WIZ_FINISH));
            s.PressButton(ID_WIZFINISH);
        });
        EXPECT_EQ(w.DoModal(), 12325);
        plat::msgseam::RemoveDialogScript(IDD_WIZ_WELCOME);
        // The answers are compared after DoModal has returned, so they are what a finished wizard
        // leaves behind and not a state halfway through.
        EXPECT_EQ(Answers(w.m_MngWizItem), c.answers);
    }
}

}  // namespace
