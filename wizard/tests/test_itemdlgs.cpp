// The property dialogs of catalogue items (424, 425) and the user-defined
// paper size (517): what each kind offers, its refusals with their messages
// and focus, and what OK stores.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mngwizitem.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "wizctrls.h"
#include "wizfixture.h"
#include "wizres.h"

namespace {

using Script = std::function<void(plat::wnd::ScriptedDialog&)>;

// The script has to be registered under the template's ID before PropertyDlg is called, since that
// call returns only once the dialog has ended. The seam's callback holds the caller's script by
// reference, so it is removed again before returning and cannot leak into the next dialog of the
// same template.
BOOL RunProperty(CWizItem& item, UINT templateId, const Script& script, CStringList& names1,
                 CStringList& names2) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetDialogScript(templateId, [&](plat::msgseam::ModalDialog& d) {
        // A cast to a reference throws std::bad_cast on a mismatch, so a dialog of another class
        // fails here rather than handing the script a null pointer.
        script(dynamic_cast<plat::wnd::ScriptedDialog&>(d));
    });
    const BOOL ok = item.PropertyDlg(names1, names2);
    plat::msgseam::RemoveDialogScript(templateId);
    return ok;
}

// A control absent from the dialog counts as not visible, so EXPECT_FALSE(Visible(...)) holds for
// a hidden control and for a missing one alike. IsWindowVisible also looks at the parents, so a
// true result needs the dialog itself to be shown.
bool Visible(plat::wnd::ScriptedDialog& d, int id) {
    HWND h = ::GetDlgItem(d.Hwnd(), id);
    return h != nullptr && ::IsWindowVisible(h);
}

// Each row spoils one control of an otherwise acceptable item, so one message is expected. The two
// decimals rows fix the order of the checks: 6 exceeds the length 5 and gives 2702, while 19
// exceeds both 5 and 18 and gives 454, so the limit of 18 is tested first.
TEST(ItemDialogs, RefusalsOfDialog424) {
    const struct {
        const char* what;
        int kind;
        int control;
        const char* text;
        unsigned message;  // 0: a text of the wizard's own
        const char* textPart;
        int focus;
    } cases[] = {
        {"odd Japanese length", WIZKIND_JTEXT, IDC_WIZ_LENGTH, "7", 0, "偶数", IDC_WIZ_LENGTH},
        {"text too long", WIZKIND_TEXT, IDC_WIZ_LENGTH, "257", 0, "1 ～ 256", IDC_WIZ_LENGTH},
        {"decimals over the length", WIZKIND_NUMERIC, IDC_WIZ_DEC, "6", 2702, "", IDC_WIZ_DEC},
        {"decimals over 18", WIZKIND_NUMERIC, IDC_WIZ_DEC, "19", 454, "", IDC_WIZ_DEC},
        {"a name of the first list", WIZKIND_TEXT, IDC_WIZ_NAME, "Other", 489, "", IDC_WIZ_NAME},
        {"a name of the second list", WIZKIND_TEXT, IDC_WIZ_NAME, "Third", 490, "", IDC_WIZ_NAME},
        {"blank selection", WIZKIND_RADIO, IDC_WIZ_SELINFO, "  ", 6368, "", IDC_WIZ_SELINFO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The size check below expects exactly one record, so messages of the previous row must
        // not remain.
        plat::msgseam::Clear();
        CWizItem plain;
        CWizItemNum numeric;
        CWizItemRC choice;
        // The object's class has to suit the kind: decimals need CWizItemNum and a selection text
        // needs CWizItemRC, while both text kinds run on the base class.
        CWizItem* item = c.kind == WIZKIND_NUMERIC ? &numeric : (c.kind == WIZKIND_RADIO ? &choice : &plain);
        item->SetName("Item");
        item->SetKind(c.kind);
        item->SetLength(5);
        CStringList names1, names2;
        names1.AddTail("Item");
        names1.AddTail("Other");
        names2.AddTail("Third");
        EXPECT_FALSE(RunProperty(
            *item, IDD_WIZ_ITEMPROP,
            [&](plat::wnd::ScriptedDialog& d) {
                d.SetText(c.control, c.text);
                d.PressButton(IDOK);
                // A refused OK leaves the dialog open with the focus on the faulty control. The
                // script then has to press Cancel itself to end the dialog, and that is why
                // RunProperty returns FALSE.
                EXPECT_FALSE(d.IsEnded());
                EXPECT_EQ(d.FocusId(), c.focus);
                d.PressButton(IDCANCEL);
            },
            names1, names2));
        // This is an ASSERT because the next line indexes element 0, which does not exist when
        // nothing was recorded.
        ASSERT_EQ(plat::msgseam::Recorded().size(), 1u);
        EXPECT_EQ(plat::msgseam::Recorded()[0].number, c.message);
        // Rows with number 0 would match any text without a number, so they are told apart by a
        // part of their wording.
        if (*c.textPart != '\0') {
            EXPECT_EQ(wiztest::CountTexts(c.textPart), 1);
        }
        // Typed lengths such as 7 or 257 must not reach the item after Cancel.
        EXPECT_EQ(item->GetLength(), 5);
        // The item's own name was taken out of the lists.
        EXPECT_EQ(names1.GetCount(), 1);
    }
}

TEST(ItemDialogs, EachKindOffersItsFieldsAndOkStoresThem) {
    CStringList names1, names2;
    CWizItemRC radio;
    radio.SetName("Kind");
    radio.SetKind(WIZKIND_RADIO);
    radio.SetSelectInfo("Company");
    EXPECT_TRUE(RunProperty(
        radio, IDD_WIZ_ITEMPROP,
        [](plat::wnd::ScriptedDialog& d) {
            EXPECT_FALSE(Visible(d, IDC_WIZ_LENGTH));
            EXPECT_FALSE(Visible(d, IDC_WIZ_DEC));
            EXPECT_TRUE(Visible(d, IDC_WIZ_SELINFO));
            // The selection row takes the length row's place.
            RECT sel{}, name{};
            ::GetWindowRect(::GetDlgItem(d.Hwnd(), IDC_WIZ_SELINFO), &sel);
            ::GetWindowRect(::GetDlgItem(d.Hwnd(), IDC_WIZ_NAME), &name);
            // Both rectangles are in screen coordinates, so their difference does not depend on
            // where the dialog stands. A gap above 0 and below 40 pixels puts the selection row
            // close beneath the name.
            EXPECT_GT(sel.top, name.top);
            EXPECT_LT(sel.top - name.top, 40);
            EXPECT_EQ(d.GetText(IDC_WIZ_SELINFO), "Company");
            // The two trailing blanks are dropped on OK, so "Person" is what gets stored.
            d.SetText(IDC_WIZ_SELINFO, "Person  ");
            d.PressButton(IDOK);
        },
        names1, names2));
    EXPECT_EQ(radio.GetSelectInfo().str(), "Person");

    CWizItemNum numeric;
    numeric.SetName("Amount");
    numeric.SetKind(WIZKIND_NUMERIC);
    numeric.SetLength(8);
    numeric.SetUnder0(2);
    EXPECT_TRUE(RunProperty(
        numeric, IDD_WIZ_ITEMPROP,
        [](plat::wnd::ScriptedDialog& d) {
            EXPECT_TRUE(Visible(d, IDC_WIZ_DEC));
            EXPECT_FALSE(Visible(d, IDC_WIZ_SELINFO));
            EXPECT_EQ(d.GetText(IDC_WIZ_DEC), "2");
            d.SetText(IDC_WIZ_NAME, "Total");
            d.SetText(IDC_WIZ_LENGTH, "10");
            d.SetText(IDC_WIZ_DEC, "3");
            d.PressButton(IDOK);
        },
        names1, names2));
    EXPECT_EQ(numeric.GetName().str(), "Total");
    EXPECT_EQ(numeric.GetLength(), 10);
    EXPECT_EQ(numeric.GetUnder0(), 3);

    // A Japanese item of 8 keeps its own name.
    CWizItem japanese;
    japanese.SetName("Name");
    japanese.SetKind(WIZKIND_JTEXT);
    japanese.SetLength(4);
    CStringList own;
    // The list holds the item's own name. Were it not taken out before the duplicate check,
    // pressing OK with the name unchanged would be refused.
    own.AddTail("Name");
    EXPECT_TRUE(RunProperty(
        japanese, IDD_WIZ_ITEMPROP,
        [](plat::wnd::ScriptedDialog& d) {
            EXPECT_FALSE(Visible(d, IDC_WIZ_DEC));
            d.SetText(IDC_WIZ_LENGTH, "8");
            d.PressButton(IDOK);
        },
        own, names2));
    EXPECT_EQ(japanese.GetLength(), 8);
}

// The first row breaks both limits, yet only the width's message 456 is expected; with the width
// at 20, the height 13 gets its turn and gives 455. The last row shows that a width of 0 is
// refused like one that is too large.
TEST(ItemDialogs, TheFrameDialogChecksWidthThenHeight) {
    const struct {
        const char* width;
        const char* height;
        unsigned message;
        int focus;
    } cases[] = {{"21", "13", 456, IDC_WIZ_FRAME_WIDTH},
                 {"20", "13", 455, IDC_WIZ_FRAME_HEIGHT},
                 {"0", "1", 456, IDC_WIZ_FRAME_WIDTH}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        plat::msgseam::Clear();
        CWizItemBar bar;
        bar.SetName("Bar");
        bar.SetKind(WIZKIND_BARCODE);
        bar.SetFrame(CSize(10, 2));
        CStringList names1, names2;
        EXPECT_FALSE(RunProperty(
            bar, IDD_WIZ_FRAMEPROP,
            [&](plat::wnd::ScriptedDialog& d) {
                d.SetText(IDC_WIZ_FRAME_WIDTH, c.width);
                d.SetText(IDC_WIZ_FRAME_HEIGHT, c.height);
                d.PressButton(IDOK);
                EXPECT_EQ(d.FocusId(), c.focus);
                d.PressButton(IDCANCEL);
            },
            names1, names2));
        // Comparing the whole vector also proves that a second message for the height did not
        // follow.
        EXPECT_EQ(wiztest::Numbers(), std::vector<unsigned>{c.message});
        EXPECT_EQ(bar.GetFrame(), CSize(10, 2));
    }
    CWizItemMedia media;
    media.SetName("Logo");
    media.SetKind(WIZKIND_MEDIA);
    media.SetFrame(CSize(4, 3));
    CStringList names1, names2;
    EXPECT_TRUE(RunProperty(
        media, IDD_WIZ_FRAMEPROP,
        [](plat::wnd::ScriptedDialog& d) {
            EXPECT_EQ(d.GetText(IDC_WIZ_FRAME_WIDTH), "4");
            EXPECT_EQ(d.GetText(IDC_WIZ_FRAME_HEIGHT), "3");
            // 20 by 12 is the largest frame accepted, one step below the refused 21 and 13.
            d.SetText(IDC_WIZ_FRAME_WIDTH, "20");
            d.SetText(IDC_WIZ_FRAME_HEIGHT, "12");
            d.PressButton(IDOK);
        },
        names1, names2));
    EXPECT_EQ(media.GetFrame(), CSize(20, 12));
}

// Unit 1 is inches and unit 2 millimetres. The limits are the same in both: 3.5 x 25.4 = 88.9 and
// 22.5 x 25.4 = 571.5, so 88.8 is just too short. Text that is no number is refused like a value
// out of range.
TEST(ItemDialogs, TheUserSizeDialogTakesThreeAndAHalfToTwentyTwoAndAHalfInches) {
    plat::wnd::EnsureApplication();
    const struct {
        int unit;
        const char* value;
        bool accepted;
    } cases[] = {{1, "3.50", true}, {1, "22.50", true}, {1, "3.49", false}, {1, "22.51", false},
                 {2, "88.9", true}, {2, "88.8", false}, {2, "571.5", true}, {1, "x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.value);
        plat::msgseam::Clear();
        CDlgWizUserSize dlg;
        dlg.m_nUnit = c.unit;
        // The width starts at a valid value in the chosen unit, so only the length typed by the
        // script can cause a refusal.
        dlg.m_strWidth = c.unit == 1 ? "8.27" : "210.0";
        dlg.m_strLength = c.unit == 1 ? "11.69" : "297.0";
        plat::msgseam::SetDialogScript(IDD_WIZ_USERSIZE, [&](plat::msgseam::ModalDialog& d) {
            d.SetText(IDC_WIZ_USER_LENGTH, c.value);
            d.PressButton(IDOK);
            if (!c.accepted) {
                EXPECT_EQ(dynamic_cast<plat::wnd::ScriptedDialog&>(d).FocusId(), IDC_WIZ_USER_LENGTH);
                d.PressButton(IDCANCEL);
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL);
        plat::msgseam::RemoveDialogScript(IDD_WIZ_USERSIZE);
        if (c.accepted) {
            EXPECT_TRUE(wiztest::Numbers().empty());
            // Only the leading characters are compared, so a stored text with further digits, such
            // as "88.90" for "88.9", passes too.
            EXPECT_EQ(dlg.m_strLength.str().substr(0, std::string(c.value).size()), c.value);
        } else {
            ASSERT_EQ(plat::msgseam::Recorded().size(), 1u);
            EXPECT_EQ(plat::msgseam::Recorded()[0].number, 450u);
            // The message takes the unit as its single argument, "1" or "2", so its wording can
            // follow the unit.
            EXPECT_EQ(plat::msgseam::Recorded()[0].args, std::vector<std::string>{std::to_string(c.unit)});
        }
    }
}

}  // namespace
