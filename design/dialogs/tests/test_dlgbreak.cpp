// The break dialogs: the enabling rule, the names as the boxes keep them,
// what OK stores, and the list of the items with a break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../model/formmng/tests/medfixture.h"
#include "cmnmessage.h"
#include "dlgbreak.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;

// Drives the two break dialogs through scripts and checks the enabled controls, the stored kind
// and names, and the rows of the list. The partition name lists belong to the fixture and are
// handed over by pointer, so they outlive each dialog a test creates. Tests first fill a dialog
// through the shared preparation, then register the script, then call DoModal; the order matters
// because the script must be in place before the modal run starts.
class BreakDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
        m_ch.AddTail("CH1");
        m_ch.AddTail("CH2");
        m_cf.AddTail("CF1");
    }
    void TearDown() override { seam::ClearDialogScripts(); }

    // A dialog of a summary-table form with its names.
    void Prepare(CDlgBreakInfo& d, int on, BYTE kind, CStringList* ch, CStringList* cf) {
        // The dialog starts with a header name that m_ch lists and no footer name. Partition
        // output is allowed and block break is not, so a disabled partition radio can come only
        // from the break flag or from empty lists.
        d.SetPartNameList(ch, cf);
        d.SetCtrlName("CH1", "");
        d.SetBreak(on);
        d.SetBreakCtrl(kind);
        d.SetPartOutEnable(1);
        d.SetBlockEnable(0);
    }

    CStringList m_ch, m_cf, m_none;
};

// The limit is six bytes, not six characters. The third name has 3 + 2 + 2 = 7 bytes; a cut at six
// would leave half a character, so only five bytes remain. The fourth has 2 + 2 + 2 = 6 and is
// kept whole.
TEST_F(BreakDialogs, NamesAreTrimmedUpperCasedAndCutOnACharacter) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  ch1 ", "CH1"},
        {"cf\x83\x61", "CF\x83\x61"},            // a trail byte that reads as 'a' stays
        {"ABC\x82\xa0\x82\xa0", "ABC\x82\xa0"},  // six bytes would split the second character
        {"AB\x82\xa0\x82\xa0", "AB\x82\xa0\x82\xa0"},
        {"\x81\x40x\x81\x40", "X"},  // double-byte blanks are trimmed too
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(CDlgBreakInfo::NormalizeName(c.in)), c.out) << c.in;
}

TEST_F(BreakDialogs, PartitionOutputNeedsNamesTheFlagAndTheForm) {
    struct Case {
        const char* what;
        CStringList* ch;
        CStringList* cf;
        int on;
        BYTE kind;
        bool partOut, chBox, cfBox, block;
        int radio;
    };
    // The partition radio needs break on and at least one listed name; a name box also needs that
    // radio chosen and its own list filled. With only control headers the kind 0xC0 still enables
    // just the header box. In the first row the radio stays checked although it is disabled.
    const Case cases[] = {
        {"no CH or CF partition", &m_none, &m_none, 1, 0x80, false, false, false, false, 2},
        {"partition output", &m_ch, &m_cf, 1, 0x80, true, true, true, false, 2},
        {"only control headers", &m_ch, &m_none, 1, 0xC0, true, true, false, false, 2},
        {"page break", &m_ch, &m_cf, 1, 1, true, false, false, false, 0},
        {"kind 0", &m_ch, &m_cf, 1, 0, true, false, false, false, -1},
        {"no break", &m_ch, &m_cf, 0, 1, false, false, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgBreakInfo d;
        Prepare(d, c.on, c.kind, c.ch, c.cf);
        seam::SetDialogScript(IDD_BREAKINFO, [&](seam::ModalDialog& m) {
            EXPECT_EQ(m.IsEnabled(IDC_BRK_PARTOUT), c.partOut);
            EXPECT_EQ(m.IsEnabled(IDC_BRK_CHNAME), c.chBox);
            EXPECT_EQ(m.IsEnabled(IDC_BRK_CFNAME), c.cfBox);
            EXPECT_EQ(m.IsEnabled(IDC_BRK_BLOCK), c.block);
            EXPECT_EQ(m.IsEnabled(IDC_BRK_PAGE), c.on != 0);
            // The result is the position of the checked radio, or -1 when none is checked, as for
            // kind 0 or no break.
            const int radio = m.GetCheck(IDC_BRK_PAGE)      ? 0
                              : m.GetCheck(IDC_BRK_BLOCK)   ? 1
                              : m.GetCheck(IDC_BRK_PARTOUT) ? 2
                                                            : -1;
            EXPECT_EQ(radio, c.radio);
            // CH1, the name set in Prepare, is the first entry of m_ch, hence index 0.
            if (c.chBox) {
                EXPECT_EQ(m.GetSelection(IDC_BRK_CHNAME), 0);
            }
            m.PressButton(IDCANCEL);
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
}

// OK builds the kind from the names that are filled in: 0x80 for a header and 0x40 for a footer,
// so both give 0xC0. The kind column is compared only in rows without a message.
TEST_F(BreakDialogs, OkStoresTheKindFromTheNamesAndChecksThem) {
    struct Case {
        const char* what;
        const char* ch;
        const char* cf;
        UINT message;
        int focus;
        BYTE kind;
    };
    // Names are normalized before they are looked up, so " ch2" matches CH2. The match is on the
    // whole name: CF is refused although CF1 is listed.
    const Case cases[] = {
        {"both names", " ch2", "cf1 ", 0, 0, 0xC0},
        {"footer only", "", "CF1", 0, 0, 0x40},
        {"none", "", "", 1990, IDC_BRK_CHNAME, 0x80},
        {"unlisted header", "CH9", "CF1", 1991, IDC_BRK_CHNAME, 0x80},
        {"unlisted footer", "CH1", "CF", 1991, IDC_BRK_CFNAME, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        CDlgBreakInfo d;
        Prepare(d, 1, 0x80, &m_ch, &m_cf);
        int focus = 0;
        seam::SetDialogScript(IDD_BREAKINFO, [&](seam::ModalDialog& m) {
            m.SetText(IDC_BRK_CHNAME, c.ch);
            m.SetText(IDC_BRK_CFNAME, c.cf);
            m.PressButton(IDOK);
            // The focus is read right after OK, while a refused dialog is still open on the box at
            // fault. The script must then cancel it itself; after an accepted OK the dialog has
            // already ended.
            focus = ::GetDlgCtrlID(::GetFocus());
            if (!m.IsEnded()) m.PressButton(IDCANCEL);
        });
        const INT_PTR result = d.DoModal();
        if (c.message == 0) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(d.GetBreakCtrl(), c.kind);
            EXPECT_EQ(d.GetCHName(), CDlgBreakInfo::NormalizeName(c.ch));
            EXPECT_EQ(d.GetCFName(), CDlgBreakInfo::NormalizeName(c.cf));
        } else {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_FALSE(seam::Recorded().empty());
            EXPECT_EQ(seam::Recorded().front().number, c.message);
            EXPECT_EQ(focus, c.focus);
        }
    }
}

TEST_F(BreakDialogs, KindZeroAndUncheckingKeepWhatTheItemHad) {
    CDlgBreakInfo zero;
    // Break is on but no kind is chosen. OK has to leave the kind at 0 and not pick one for the
    // item.
    Prepare(zero, 1, 0, &m_ch, &m_cf);
    seam::SetDialogScript(IDD_BREAKINFO, [](seam::ModalDialog& m) { m.PressButton(IDOK); });
    ASSERT_EQ(zero.DoModal(), IDOK);
    EXPECT_EQ(zero.GetBreakCtrl(), 0);

    CDlgBreakInfo off;
    Prepare(off, 1, 0xC0, &m_ch, &m_cf);
    off.SetCtrlName("CH2", "CF1");
    seam::SetDialogScript(IDD_BREAKINFO, [](seam::ModalDialog& m) {
        // The press runs the click handling and can turn the box on again, which the third dialog
        // below relies on, so the box is cleared once more before OK.
        m.SetCheck(IDC_BRK_BREAK, BST_UNCHECKED);
        m.PressButton(IDC_BRK_BREAK);
        m.SetCheck(IDC_BRK_BREAK, BST_UNCHECKED);
        m.PressButton(IDOK);
    });
    ASSERT_EQ(off.DoModal(), IDOK);
    EXPECT_EQ(off.GetBreak(), 0);
    // Only the break flag goes to 0; the kind and both names survive, so the item's earlier choice
    // is not lost.
    EXPECT_EQ(off.GetBreakCtrl(), 0xC0);
    EXPECT_EQ(off.GetCHName(), CString("CH2"));
    EXPECT_EQ(off.GetCFName(), CString("CF1"));

    // Checking break with no kind chooses a page break.
    CDlgBreakInfo on;
    Prepare(on, 0, 0, &m_ch, &m_cf);
    seam::SetDialogScript(IDD_BREAKINFO, [](seam::ModalDialog& m) {
        // The kind is 0 as in the first dialog, but here the click turns break on, and that is
        // what brings in the page break.
        m.PressButton(IDC_BRK_BREAK);
        m.PressButton(IDOK);
    });
    ASSERT_EQ(on.DoModal(), IDOK);
    EXPECT_EQ(on.GetBreak(), 1);
    EXPECT_EQ(on.GetBreakCtrl(), BREAK_PAGE);
}

// A row depends on the break flag alone, not on the kind: the caption has kind 0 and is still
// listed, with an empty kind text. The rows keep the order of the item list, with the amount left
// out.
TEST_F(BreakDialogs, TheListShowsEveryBreakItemWithItsKind) {
    medtest::MedFixture f;
    f.title->SetBreak(1);
    f.title->SetBreakCtrl(BREAK_PAGE);
    f.mark->SetBreak(1);
    f.mark->SetBreakCtrl(0xC0);
    f.mark->SetCHName("CH1");
    f.mark->SetCFName("CF1");
    f.caption->SetBreak(1);
    f.caption->SetBreakCtrl(0);
    CTypedPtrList<CPtrList, CMedItem*> items;
    items.AddTail(f.title);
    items.AddTail(f.amount);  // no break: not listed
    items.AddTail(f.mark);
    items.AddTail(f.caption);
    CDlgBreakList d;
    d.SetItemList(&items);
    std::vector<std::vector<std::string>> rows;
    int columns[4] = {};
    UINT selected = 0;
    COLORREF back = 0;
    // Texts, widths, selection and colour are copied out here because the list control lives only
    // as long as the dialog.
    seam::SetDialogScript(IDD_BREAKLIST, [&](seam::ModalDialog& m) {
        EXPECT_FALSE(m.HasControl(IDCANCEL));
        for (int r = 0; r < d.m_list.GetItemCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < 4; ++c) row.push_back(static_cast<LPCSTR>(d.m_list.GetItemText(r, c)));
            rows.push_back(row);
        }
        for (int c = 0; c < 4; ++c) columns[c] = d.m_list.GetColumnWidth(c);
        selected = d.m_list.GetItemState(0, LVIS_SELECTED);
        back = d.m_list.GetBkColor();
        m.PressButton(IDOK);
    });
    d.DoModal();
    const std::vector<std::vector<std::string>> want = {
        {"Title", MyLoadString(513), "", ""},
        {"Mark", MyLoadString(516), "CH1", "CF1"},
        {"Caption", "", "", ""},
    };
    EXPECT_EQ(rows, want);
    EXPECT_EQ(columns[1], 80);
    EXPECT_EQ(columns[0], columns[2]);
    EXPECT_GT(columns[0], 0);
    EXPECT_TRUE(selected & LVIS_SELECTED);
    EXPECT_EQ(back, ::GetSysColor(COLOR_BTNFACE));
    // A width of 60 is below the 80 that the kind column takes, and the answer is 0, not a
    // negative width.
    EXPECT_EQ(CDlgBreakList::NameColumnWidth(60, false), 0);
    EXPECT_EQ(CDlgBreakList::NameColumnWidth(386, true), 94);
}

}  // namespace
