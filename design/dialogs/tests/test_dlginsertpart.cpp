// The partition insertion dialog over forms with and without the single
// partitions and with every numbered partition taken; the record-move
// dialog's part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dlginsertpart.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;

// A form with the partitions named.
struct Form {
    // Each partition goes in behind the one before it, so the form keeps the order of the names.
    // The first is inserted after null, and an empty list leaves a form without partitions.
    explicit Form(const std::vector<std::string>& names) {
        CMedGroup* after = nullptr;
        for (const std::string& name : names) {
            CMedGroup* group = mng.CreateGroup();
            group->SetName(name.c_str());
            group->SetHeight(120);
            mng.InsertMedGroupAfter(group, after, 1);
            after = group;
        }
    }
    // The dialog gets this manager by address, so a test declares its Form before the dialog and
    // it is destroyed after it.
    CManageMedItm mng;
};

// Both ends are included: "CH", 1 and 16 give CH1 to CH16.
std::vector<std::string> Numbered(const char* prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

class InsertPart : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    void TearDown() override { seam::ClearDialogScripts(); }
};

// The order is that of the enabled column, and the checked column is an index into it: 2 is the
// control header, 3 the detail. Reordering it means changing the table as well.
const UINT kRadios[6] = {IDC_IP_RH, IDC_IP_PH, IDC_IP_CH, IDC_IP_DE, IDC_IP_CF, IDC_IP_PF};

TEST_F(InsertPart, TheKindsStillFreeAndTheNextNumbers) {
    std::vector<std::string> full = {"RH", "PH", "PF"};
    // Details are numbered from 0 to 99, control headers and footers from 1 to 16. With the three
    // single partitions that makes 3 + 16 + 100 + 16 = 135 names.
    for (auto* list : {"CH", "DE", "CF"}) {
        const auto more = Numbered(list, list[0] == 'D' ? 0 : 1, list[0] == 'D' ? 99 : 16);
        full.insert(full.end(), more.begin(), more.end());
    }
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<bool> enabled;
        int checked;  // index of the radio chosen
        std::string ch, de, cf;
        bool onePage;
    };
    // In the second row RH, PH and PF exist, so their radios are off and the first one still
    // enabled, index 2, is chosen. CH1 is taken, which offers 2; DE is there, which offers 1; no
    // footer exists, so that also starts at 1. With everything taken, index 0 stays checked
    // although it is disabled.
    const Case cases[] = {
        {"empty form", {}, {true, true, true, true, true, true}, 0, "1", "", "1", true},
        {"RH, PH and PF",
         {"RH", "PH", "PF", "DE", "CH1"},
         {false, false, true, true, true, false},
         2,
         "2",
         "1",
         "1",
         false},
        // The next free numbers lie past the range: OK refuses them.
        {"everything taken", full, {false, false, false, false, false, false}, 0, "17", "", "17", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form(c.names);
        CDlgInsertPart d;
        d.SetManageMedItm(&form.mng);
        seam::SetDialogScript(IDD_INSERTPART, [&](seam::ModalDialog& m) {
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(m.IsEnabled(kRadios[i]), c.enabled[i]) << i;
                EXPECT_EQ(m.GetCheck(kRadios[i]) == BST_CHECKED, i == c.checked) << i;
            }
            EXPECT_EQ(m.GetText(IDC_IP_CHNUM), c.ch);
            EXPECT_EQ(m.GetText(IDC_IP_DENUM), c.de);
            EXPECT_EQ(m.GetText(IDC_IP_CFNUM), c.cf);
            EXPECT_EQ(m.IsEnabled(IDC_IP_ONEPAGE), c.onePage);
            // A number box is enabled only while its own radio is chosen, but its text is filled
            // in either way.
            EXPECT_EQ(m.IsEnabled(IDC_IP_CHNUM), c.checked == 2);
            EXPECT_EQ(m.IsEnabled(IDC_IP_DENUM), c.checked == 3);
            m.PressButton(IDCANCEL);
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
}

// The form already holds DE and CH1. A refused number shows its message, puts the focus on its box
// and leaves the dialog open; an accepted one becomes part of the name.
TEST_F(InsertPart, TheNumberIsCheckedBeforeItNamesThePartition) {
    struct Case {
        const char* what;
        UINT radio, edit;
        const char* text;
        UINT message;
        std::string name;
    };
    // The number is cut to a whole one, so 3.7 gives CH3 and 07 gives CF7. Details end at 99 and
    // are refused with 2914, headers and footers end at 16 and are refused with 2913. A number
    // within range can still be taken, which gives 2916. A page footer has no number: the 99 typed
    // in the header's box is ignored and the name stays empty.
    const Case cases[] = {
        {"a decimal", IDC_IP_CH, IDC_IP_CHNUM, "3.7", 0, "CH3"},
        {"leading zeros", IDC_IP_CF, IDC_IP_CFNUM, "07", 0, "CF7"},
        {"detail 99", IDC_IP_DE, IDC_IP_DENUM, "99", 0, "DE99"},
        {"no detail number", IDC_IP_DE, IDC_IP_DENUM, "", 2914, ""},
        {"detail 100", IDC_IP_DE, IDC_IP_DENUM, "100", 2914, ""},
        {"header 17", IDC_IP_CH, IDC_IP_CHNUM, "17", 2913, ""},
        {"past the int range", IDC_IP_CH, IDC_IP_CHNUM, "99999999999", 2913, ""},
        {"not a number", IDC_IP_CF, IDC_IP_CFNUM, "x", 2913, ""},
        {"taken", IDC_IP_CH, IDC_IP_CHNUM, "1", 2916, ""},
        {"page footer", IDC_IP_PF, IDC_IP_CHNUM, "99", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        Form form({"DE", "CH1"});
        CDlgInsertPart d;
        d.SetManageMedItm(&form.mng);
        int focus = 0;
        seam::SetDialogScript(IDD_INSERTPART, [&](seam::ModalDialog& m) {
            // The kind is chosen before the number is typed, because the choice decides which
            // number box is enabled.
            m.SetCheck(c.radio, BST_CHECKED);
            m.PressButton(c.radio);
            m.SetText(c.edit, c.text);
            m.PressButton(IDOK);
            focus = ::GetDlgCtrlID(::GetFocus());
            // An accepted OK has ended the dialog; after a refusal the script has to cancel it, or
            // the modal run would not finish.
            if (!m.IsEnded()) m.PressButton(IDCANCEL);
        });
        const INT_PTR result = d.DoModal();
        if (c.message == 0) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(std::string(d.GetPartName()), c.name);
            EXPECT_TRUE(seam::Recorded().empty());
        } else {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_FALSE(seam::Recorded().empty());
            EXPECT_EQ(seam::Recorded().front().number, c.message);
            EXPECT_EQ(focus, static_cast<int>(c.edit));
        }
    }
}

// Part 1 is the tail and part 2 is not. The dialog opens with the part set last, so the tail radio
// is checked, and OK stores the header chosen in its place.
TEST_F(InsertPart, TheRecordMoveKeepsThePartUnlessGivenOne) {
    CDlgMoveRec d;
    d.SetPart(2);
    EXPECT_FALSE(d.IsTailPart());
    d.SetPart(1);
    EXPECT_TRUE(d.IsTailPart());
    seam::SetDialogScript(IDD_MOVEREC, [](seam::ModalDialog& m) {
        EXPECT_EQ(m.GetCheck(IDC_MR_TAIL), BST_CHECKED);
        m.SetCheck(IDC_MR_HEADER, BST_CHECKED);
        m.PressButton(IDOK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_FALSE(d.IsTailPart());
}

}  // namespace
