// The bar code pages opened by a bar code or FIM item's own PropertyDlg:
// what each kind table row shows, enables and forces on the kind page, the
// option byte, the length each kind imposes, the add-on and QR Code rules,
// each refusal with its message and focus, and a stored kind no table holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "cmnname.h"
#include "itemfixture.h"
#include "medbarcode.h"
#include "pagebarcode.h"
#include "pageinit.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "registrydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Reads the control's own WS_VISIBLE style instead of calling IsWindowVisible, which would also
// need the control's parents to be visible. A control that is not found counts as not shown.
bool Shown(seam::ModalDialog& d, CSheetItemFld::Slot slot, int id) {
    CWnd* control = Control(d, slot, id);
    return control && (control->GetStyle() & WS_VISIBLE);
}

// Base for the tests below: Fill gives an item a kind and a length, then Open runs its sheet under
// a script and returns what PropertyDlg returns. The tests expect 1 after an accepted OK and 0
// when the sheet is cancelled or a refused OK is the last thing the script does. Results have to
// be read from the item or from locals the script wrote, because the property data lives only
// inside Open.
class PageBarcode : public ItemPageTest {
protected:
    // The length is the caller's to match to the kind: nothing here adjusts it, and a test that
    // ends in an accepted OK needs a length the kind permits. Tests that look at position or size
    // set their own values afterwards, over the ones given here.
    static void Fill(CMedItemBar& item, BYTE kind, short length) {
        item.SetItemName("BAR1");
        item.SetBc(kind);
        item.SetLength(length);
        CPoint pos(720, 720);
        item.CItemBase::SetItmPos(pos);
        CSize frame(1440, 360);
        item.SetItmFrame(frame);
    }
    // Opens the item's sheet as its PropertyDlg does, in inches.
    static int Open(CMedItemBar& item, const std::function<void(seam::ModalDialog&)>& user, int added = 0,
                    CStringList* names = nullptr) {
        // The script has to be in place before PropertyDlg, which runs the whole dialog before it
        // returns. It is registered under the attributes page even when added is 1 and the sheet
        // opens on the kind page.
        seam::SetDialogScript(IDD_PAGE_BCATR, user);
        CPropertyData data;
        OneItem(data);
        data.SetAddProperty(added);
        data.SetNameList(names);
        return item.PropertyDlg(&data);
    }
};

// Every row of the bar code table: each option control is shown by bit 4,
// enabled by bit 2, and while disabled holds bit 1.
TEST_F(PageBarcode, EachKindRowShowsEnablesAndForcesItsOptions) {
    // The loop index serves twice: as the table row and as the expected list selection. The kind
    // list must therefore keep the order of the table, with no row left out or sorted elsewhere.
    const BcKindTbl* table = GetBcKindTbl();
    for (int row = 0; row < BcKindCount(table); ++row) {
        const BYTE code = static_cast<BYTE>(table[row].lKind);
        SCOPED_TRACE(testing::Message() << "kind " << int(code));
        CMedItemBar item;
        Fill(item, code, static_cast<short>(table[row].wMinLen));
        // Every option the user could turn is turned the other way first.
        item.SetBcinf(BCINF_NOCHECK | BCINF_NOHRT | BCINF_FLAGCHAR);
        // The result is not checked because the script cancels. An ASSERT that fails inside the
        // script returns from the lambda only, so the loop still goes on to the next row.
        Open(item, [&](seam::ModalDialog& d) {
            ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
            EXPECT_EQ(d.GetSelection(IDC_BCK_KIND), row);
            // The place is the index into the row's abOption array, not the order on the page.
            // Places 0 to 4 are check boxes; the later ones have no check state that this test
            // reads.
            const struct {
                int id;
                int place;
            } options[] = {{IDC_BCK_TEXT, 0},   {IDC_BCK_FLAG, 1},  {IDC_BCK_CHECK, 2},  {IDC_BCK_BEARER, 3},
                           {IDC_BCK_ADDON, 4},  {IDC_BCK_DIR, 5},   {IDC_BCK_RATIO, 6}, {IDC_BCK_DIV, 7},
                           {IDC_BCK_QRDIR, 8}};
            for (const auto& o : options) {
                SCOPED_TRACE(o.id);
                // Worked values: 5 is shown, disabled and checked; 4 is shown, disabled and
                // unchecked; 6 or 7 is shown and left to the user; 0 is neither shown nor enabled.
                const BYTE bits = table[row].abOption[o.place];
                EXPECT_EQ(Shown(d, CSheetItemFld::SLOT_BCKIND, o.id), (bits & 4) != 0);
                EXPECT_EQ(d.IsEnabled(o.id), (bits & 2) != 0);
                // Only a visible check box that the kind locks has a forced state to compare. Bit
                // 1 can be compared directly since BST_UNCHECKED is 0 and BST_CHECKED is 1. An
                // enabled box keeps what the item stored, so its bit 1 is not tested here.
                if (o.place < 5 && (bits & 4) && !(bits & 2)) {
                    EXPECT_EQ(d.GetCheck(o.id), bits & 1);
                }
            }
            d.PressButton(IDCANCEL);
        });
    }
}

// Two of the bits are negative: BCINF_NOHRT and BCINF_NOCHECK are set when their box is cleared,
// while BCINF_FLAGCHAR is set when its box is checked. Each case starts from a stored byte,
// changes only the boxes the kind leaves open, and compares the whole byte after OK, so a stray
// bit fails the test as well.
TEST_F(PageBarcode, TheOptionByteFollowsTheChecksAndKind209) {
    struct Case {
        BYTE kind;
        BYTE stored;
        int text, flag, check;  // -1: left as the kind forces it
        BYTE written;
    };
    // In the first row both boxes are cleared and 0x00 gains both negative bits. In the second,
    // 0x47 loses its low three bits, as text and check are on and the flag is off, and 0x40
    // remains. For kind 209 the stored 0x02 is replaced by BCINF_HRT209, and with the text off
    // 0x20 goes back to 0x00. For kind 216 the stored 0x20 does not survive.
    const Case cases[] = {
        {4, 0x00, 0, -1, 0, BCINF_NOHRT | BCINF_NOCHECK},
        {4, 0x47, 1, -1, 1, 0x40},  // bits the page does not own are kept; the flag is forced off
        {2, 0x01, -1, 1, -1, BCINF_FLAGCHAR},  // the check character is forced on
        {1, 0x00, 1, -1, -1, BCINF_NOCHECK},   // and NW7's forced off
        {209, 0x02, 1, -1, -1, BCINF_HRT209},  // 209 keeps its text in bit 5
        {209, 0x20, 0, -1, -1, 0x00},
        {216, 0x22, -1, -1, -1, BCINF_NOHRT | BCINF_NOCHECK},  // QR Code prints no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " stored " << int(c.stored));
        CMedItemBar item;
        // The sheet must end with 1, so each kind starts from a length its pages accept: 20 for
        // kind 209, 12 for kind 2 and 10 for the rest.
        Fill(item, c.kind, c.kind == 209 ? 20 : c.kind == 2 ? 12 : 10);
        item.SetBcinf(c.stored);
        ASSERT_EQ(Open(item,
                       [&](seam::ModalDialog& d) {
                           ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                           // A value of -1 skips the call altogether, so the byte written then
                           // shows what the kind imposes by itself.
                           if (c.text >= 0) {
                               EXPECT_TRUE(d.SetCheck(IDC_BCK_TEXT, c.text));
                           }
                           if (c.flag >= 0) {
                               EXPECT_TRUE(d.SetCheck(IDC_BCK_FLAG, c.flag));
                           }
                           if (c.check >= 0) {
                               EXPECT_TRUE(d.SetCheck(IDC_BCK_CHECK, c.check));
                           }
                           d.PressButton(IDOK);
                       }),
                  1);
        // The casts make a failure print numbers; a BYTE would be printed as a character.
        EXPECT_EQ(int(item.GetBcinf()), int(c.written));
    }
}

// Leaving the kind page writes the length the kind allows; the attributes
// page shows it in the field the kind opens.
TEST_F(PageBarcode, TheKindDecidesTheLengthAndItsField) {
    struct Case {
        BYTE from;
        int toRow;  // -1 keep
        short stored, length;
        bool open, shown;
    };
    // The list is driven by row while items store kind codes, so the rows are looked up by code
    // and stay right if the table is reordered.
    const int rowJ7 = BcKindIndex(GetBcKindTbl(), 3), rowNW7 = BcKindIndex(GetBcKindTbl(), 1);
    // Kind 3 has one fixed length, so 40 becomes 7 and the field is shown but disabled. Kind 1 has
    // a range: 40 is cut to 34 and 2 is raised to 3, with the field still open. In the last row
    // the kind is unchanged and 500 passes through as it is.
    const Case cases[] = {
        {4, rowJ7, 40, 7, false, true},
        {4, rowNW7, 40, 34, true, true},
        {4, rowNW7, 2, 3, true, true},
        {4, -1, 500, 500, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.toRow << " from " << c.stored);
        CMedItemBar item;
        Fill(item, c.from, c.stored);
        std::string shown;
        bool open = false, visible = false;
        ASSERT_EQ(Open(item,
                       [&](seam::ModalDialog& d) {
                           ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                           if (c.toRow >= 0) d.SetSelection(IDC_BCK_KIND, c.toRow);
                           // This step does the work under test: the length is adjusted when the
                           // kind page is left, so reading the field without coming back here
                           // would not show the new value.
                           ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_FIRST));
                           shown = d.GetText(IDC_BC_LENGTH);
                           open = d.IsEnabled(IDC_BC_LENGTH);
                           visible = Shown(d, CSheetItemFld::SLOT_FIRST, IDC_BC_LENGTH);
                           d.PressButton(IDOK);
                       }),
                  1);
        EXPECT_EQ(shown, std::to_string(c.length));
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(visible, c.shown);
        EXPECT_EQ(item.GetLength(), c.length);
    }
}

// A stored kind the table lacks selects no row; leaving the kind page keeps
// that kind and its length and reads no row outside the table.
TEST_F(PageBarcode, AStoredKindNoRowHoldsIsKept) {
    for (BYTE kind : {BYTE(7), BYTE(8), BYTE(218)}) {
        SCOPED_TRACE(int(kind));
        CMedItemBar item;
        Fill(item, kind, 13);
        // Starts as a valid row number, so the expected -1 can only come from the list itself.
        int selection = 0;
        ASSERT_EQ(Open(item,
                       [&](seam::ModalDialog& d) {
                           ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                           selection = d.GetSelection(IDC_BCK_KIND);
                           // Turning back makes the kind page store its values while the selection
                           // is -1, the moment when an unchecked index would read in front of the
                           // table. OK alone comes too late to show that the tab change copes with
                           // it.
                           ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_FIRST));
                           d.PressButton(IDOK);
                       }),
                  1);
        EXPECT_EQ(selection, -1);
        EXPECT_EQ(item.GetBc(), kind);
        EXPECT_EQ(item.GetLength(), 13);
    }
}

// Kind 214 has a row in the FIM list and is kept, while 0 has none and is replaced through the
// list. The two runs together cover keeping a stored kind and choosing a new one.
TEST_F(PageBarcode, AFimItemShowsOnlyItsKindAndNoLength) {
    for (BYTE stored : {BYTE(214), BYTE(0)}) {
        SCOPED_TRACE(int(stored));
        CMedItemBarFIM item;
        Fill(item, stored, 1);
        std::vector<int> shownOptions;
        bool lengthShown = true;
        int selection = 0;
        UINT help = 0;
        ASSERT_EQ(Open(item,
                       [&](seam::ModalDialog& d) {
                           // Read first, while the attributes page still reflects the stored kind
                           // and before the script goes on to the kind page, where it may choose
                           // another.
                           lengthShown = Shown(d, CSheetItemFld::SLOT_FIRST, IDC_BC_LENGTH);
                           ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                           for (int id : {IDC_BCK_DIR, IDC_BCK_TEXT, IDC_BCK_FLAG, IDC_BCK_CHECK, IDC_BCK_ADDON,
                                          IDC_BCK_RATIO, IDC_BCK_DIV, IDC_BCK_QRDIR})
                               if (Shown(d, CSheetItemFld::SLOT_BCKIND, id)) shownOptions.push_back(id);
                           selection = d.GetSelection(IDC_BCK_KIND);
                           help = SheetOf(d).GetSlotPage(CSheetItemFld::SLOT_BCKIND)->m_nIDHelp;
                           // Only the run without a matching row chooses one. Row 2 of the FIM
                           // list holds 215, the kind expected below, just as row 1 holds 214.
                           if (stored == 0) d.SetSelection(IDC_BCK_KIND, 2);
                           d.PressButton(IDOK);
                       }),
                  1);
        // The length follows the FIM kind; a kind no row holds leaves it shown.
        EXPECT_EQ(lengthShown, stored == 0);
        EXPECT_TRUE(shownOptions.empty());
        EXPECT_EQ(selection, stored ? 1 : -1);
        EXPECT_EQ(help, 907u);
        EXPECT_EQ(item.GetBc(), stored ? stored : 215);
        EXPECT_EQ(item.GetLength(), 1);
    }
}

TEST_F(PageBarcode, AddOnDataIsNamedChosenAndChecked) {
    // Turned on with no name: a name made from the item's, numeric, 5 long.
    {
        CStringList names;
        // The list already holds a name built on BAR1, so the name the page makes has an existing
        // one to reckon with.
        names.AddTail("BAR1_ADD");
        CMedItemBar item;
        Fill(item, 194, 11);
        std::string name;
        int rec = -1, len = -1;
        ASSERT_EQ(Open(item,
                       [&](seam::ModalDialog& d) {
                           ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                           ASSERT_TRUE(d.SetCheck(IDC_BCK_ADDON, BST_CHECKED));
                           name = d.GetText(IDC_BCK_ADDNAME);
                           rec = d.GetSelection(IDC_BCK_ADDREC);
                           len = d.GetSelection(IDC_BCK_ADDLEN);
                           d.PressButton(IDOK);
                       },
                       0, &names),
                  1);
        // The expected name comes from AutoAddName with the same item name and list. This proves
        // that the page uses that function, not what the function returns.
        EXPECT_EQ(name, std::string(AutoAddName("BAR1", &names)));
        EXPECT_EQ(rec, 0);
        EXPECT_EQ(len, 0);
        ASSERT_NE(item.GetAddonItem(), nullptr);
        // The lists count from 0 but the item stores values: selection 0 in the type list is
        // record type 1, and selection 0 in the length list is length 5.
        EXPECT_EQ(item.GetAddonItem()->GetRectype(), 1);
        EXPECT_EQ(item.GetAddonItem()->GetLength(), 5);
        // The add-on item made on OK is freed by the test. Nothing may use GetAddonItem() after
        // this, as the item's pointer is not reset here.
        delete item.GetAddonItem();
    }
    struct Case {
        const char* name;
        UINT message;
    };
    // BAR1 is absent from the name list built below, so its refusal comes from a comparison with
    // the item's own name and not from the list search that catches OTHER.
    const Case cases[] = {{"", 2503}, {"A[B", CMN_MSG_ITEMNAME_CHAR}, {"OTHER", 2507}, {"BAR1", 2832}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded messages outlast a case. Without this, the exact comparison below would
        // also see the message of the case before.
        seam::Clear();
        CStringList names;
        names.AddTail("OTHER");
        CMedItemBar item;
        Fill(item, 197, 12);
        int focus = 0;
        bool ended = true;
        Open(item,
             [&](seam::ModalDialog& d) {
                 ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                 ASSERT_TRUE(d.SetCheck(IDC_BCK_ADDON, BST_CHECKED));
                 d.SetText(IDC_BCK_ADDNAME, c.name);
                 d.PressButton(IDOK);
                 ended = d.IsEnded();
                 // The focus has to be read inside the script, while the refused sheet is still
                 // open.
                 focus = FocusId();
             },
             0, &names);
        EXPECT_FALSE(ended);
        EXPECT_EQ(Messages(), std::vector<UINT>{c.message});
        // The item's own name is refused on OK, by the attributes page.
        if (c.message != 2832) {
            EXPECT_EQ(focus, IDC_BCK_ADDNAME);
        }
        EXPECT_EQ(item.GetAddonItem(), nullptr);
    }
}

// Sets up its own property data because Open has no way to pass SetOkDelAddData or the name of an
// existing add-on item.
TEST_F(PageBarcode, AnAddOnTheFormKeepsCannotBeRemoved) {
    CMedItemBar item;
    Fill(item, 194, 11);
    item.SetBcinf(BCINF_ADDON);
    seam::SetDialogScript(IDD_PAGE_BCATR, [&](seam::ModalDialog& d) {
        ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
        // Clearing the box is itself allowed; the refusal comes with OK, which shows message 1701
        // and leaves the sheet open.
        ASSERT_TRUE(d.SetCheck(IDC_BCK_ADDON, BST_UNCHECKED));
        d.PressButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
    });
    CPropertyData data;
    OneItem(data);
    data.SetOkDelAddData(0);
    data.SetAddName("BAR1_ADD");
    EXPECT_EQ(item.PropertyDlg(&data), 0);
    EXPECT_EQ(Messages(), std::vector<UINT>{1701});
}

// The same conflict has two messages, depending on the page that finds it. Length 3 with division
// 4 gives 2839 on the kind page; when 10 and 4 have passed there and the length is then changed to
// 3, the attributes page gives 2838. A division of 17 also exceeds the length 10 but gives 2837,
// so the limit on the count itself is tested before the length.
TEST_F(PageBarcode, QrCodeDivisionAgainstTheLength) {
    struct Case {
        short length;
        const char* division;
        bool viaAttributes;  // the length typed on the attributes page after the kind page
        UINT message;
        int focus;
    };
    const Case cases[] = {
        {3, "4", false, 2839, IDC_BCK_DIV},
        {10, "17", false, 2837, IDC_BCK_DIV},
        {10, "4", true, 2838, IDC_BC_LENGTH},
        {10, "4", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " / " << c.division);
        seam::Clear();
        CMedItemBar item;
        Fill(item, 217, c.length);
        int focus = 0;
        Open(item, [&](seam::ModalDialog& d) {
            ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
            d.SetText(IDC_BCK_DIV, c.division);
            if (c.viaAttributes) {
                // Must succeed for the case to mean anything: 10 and 4 agree, so the kind page
                // lets go, and only the 3 typed next breaks the rule.
                ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_FIRST));
                d.SetText(IDC_BC_LENGTH, "3");
            }
            d.PressButton(IDOK);
            focus = FocusId();
        });
        EXPECT_EQ(Messages(), c.message ? std::vector<UINT>{c.message} : std::vector<UINT>{});
        if (c.message) {
            EXPECT_EQ(focus, c.focus);
        } else {
            EXPECT_EQ(item.GetQRDivision(), 4);
        }
    }
}

// Leaving a QR Code kind for another stores the QR Code defaults on OK.
TEST_F(PageBarcode, AnotherKindThanQrCodeTakesTheQrDefaults) {
    CMedItemBar item;
    Fill(item, 216, 10);
    item.SetQRErrRevRat(3);
    item.SetQRDivision(4);
    item.SetQRHand(1);
    ASSERT_EQ(Open(item,
                   [&](seam::ModalDialog& d) {
                       ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                       d.SetSelection(IDC_BCK_KIND, BcKindIndex(GetBcKindTbl(), 4));
                       d.PressButton(IDOK);
                   }),
              1);
    EXPECT_EQ(item.GetBc(), 4);
    EXPECT_EQ(item.GetQRErrRevRat(), 1);
    EXPECT_EQ(item.GetQRDivision(), 1);
    EXPECT_EQ(item.GetQRDirection(), 0);
}

TEST_F(PageBarcode, AttributeRefusalsNameTheirMessageFieldAndUnit) {
    struct Case {
        BYTE kind;
        int field;
        const char* text;
        UINT message;
    };
    // Each row spoils one field of an otherwise valid item, so exactly one message is due. The
    // length message depends on the kind: 35 is one above the 34 allowed for kind 1 and gives
    // 2831, while kind 216 answers 2835 and kind 4 answers 2506.
    const Case cases[] = {
        {4, IDC_BC_NAME, "OTHER", 2507},   {4, IDC_BC_NAME, "", CMN_MSG_ITEMNAME_EMPTY},
        {1, IDC_BC_LENGTH, "35", 2831},    {216, IDC_BC_LENGTH, "10000", 2835},
        {4, IDC_BC_LENGTH, "1000", 2506},  {4, IDC_BC_VERT, "45.01", 2519},
        {4, IDC_BC_HORZ, "-1", 2519},      {4, IDC_BC_HEIGHT, "0", 2518},
        {4, IDC_BC_WIDTH, "22.51", 2518},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.field << " '" << c.text << "'");
        seam::Clear();
        CStringList names;
        names.AddTail("OTHER");
        CMedItemBar item;
        Fill(item, c.kind, 10);
        int focus = 0;
        Open(item,
             [&](seam::ModalDialog& d) {
                 d.SetText(c.field, c.text);
                 d.PressButton(IDOK);
                 focus = FocusId();
             },
             0, &names);
        // An ASSERT, because the next check reads the first recorded message and must not run on
        // an empty list.
        ASSERT_EQ(Messages(), std::vector<UINT>{c.message});
        // Names take no unit, the other fields the page's.
        EXPECT_EQ(seam::Recorded()[0].args.back(), c.field == IDC_BC_NAME ? "0" : "1");
        EXPECT_EQ(focus, c.field);
        EXPECT_EQ(std::string(item.GetItemName()), "BAR1");
    }
}

// Left as shown, positions and sizes keep their dot counts; an item with
// add-on data that repeats is refused on OK.
TEST_F(PageBarcode, ValuesLeftAsShownAndTheRepeatOfAnAddOn) {
    CMedItemBar item;
    Fill(item, 4, 10);
    // Uneven counts: a value stored back from rounded text in inches could come out as a different
    // number, which round ones might hide.
    CPoint pos(721, 1443);
    item.CItemBase::SetItmPos(pos);
    CSize frame(1447, 363);
    item.SetItmFrame(frame);
    ASSERT_EQ(Open(item, [&](seam::ModalDialog& d) { d.PressButton(IDOK); }), 1);
    EXPECT_EQ(item.GetItmPos(), CPoint(721, 1443));
    EXPECT_EQ(item.GetItmFrame(), CSize(1447, 363));

    // The first half does not look at messages, so whatever it recorded has to go before the exact
    // comparison at the end.
    seam::Clear();
    CMedItemBar repeated;
    Fill(repeated, 194, 11);
    repeated.SetRepflag(1);
    // Neither setting is refused by itself: the repeat flag and the add-on bit together bring
    // message 2833, though the script changes nothing before OK.
    repeated.SetBcinf(BCINF_ADDON);
    seam::SetDialogScript(IDD_PAGE_BCATR, [&](seam::ModalDialog& d) {
        d.PressButton(IDOK);
        EXPECT_FALSE(d.IsEnded());
    });
    CPropertyData data;
    OneItem(data);
    data.SetAddName("BAR1_ADD");
    EXPECT_EQ(repeated.PropertyDlg(&data), 0);
    EXPECT_EQ(Messages(), std::vector<UINT>{2833});
}

TEST_F(PageBarcode, ABarCodeJustAddedOpensOnItsKindPage) {
    for (int added : {0, 1}) {
        CMedItemBar item;
        Fill(item, 4, 10);
        UINT active = 0;
        Open(
            item,
            [&](seam::ModalDialog& d) {
                // Read before any tab is touched, so this is the page the sheet chose by itself.
                // The cast to a reference throws if the dialog is not a property sheet.
                active = dynamic_cast<plat::wnd::ScriptedSheet&>(d).ActivePageTemplate();
                d.PressButton(IDCANCEL);
            },
            added);
        EXPECT_EQ(active, added ? UINT(IDD_PAGE_BCKIND) : UINT(IDD_PAGE_BCATR)) << added;
    }
}

// Among the initial values the kind page names no add-on item, takes no
// division count and writes the QR Code defaults for other kinds; the FIM
// page keeps a stored FIM kind its table lacks.
TEST_F(PageBarcode, InitialValuesOfBarCodesAndFim) {
    CRegistryData store;
    CPropertyData data;
    data.SetMode(PROPMODE_INIT);
    data.SetUnit(1);
    // The script leaves the names page without typing in it, so every default name is filled in
    // beforehand.
    for (int i = 0; i < CPropertyData::NAME_COUNT; ++i)
        data.SetDefaultName(static_cast<CPropertyData::DefaultName>(i), "P");
    data.SetBc(194);
    data.SetBcFim(0);
    // A division of 5 with the non-QR kind 194 must come back as 1. The 5 differs from the
    // default, so the reset can be seen.
    data.SetQRDivision(5);
    CSheetItemFld sheet("", nullptr, 0);
    ASSERT_EQ(sheet.SetPropertyData(&data, &store), 1);
    bool nameOpen = true, divisionShown = true;
    int fimSelection = 0;
    seam::SetDialogScript(IDD_PAGE_INITNAME, [&](seam::ModalDialog& d) {
        ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
        ASSERT_TRUE(d.SetCheck(IDC_BCK_ADDON, BST_CHECKED));
        nameOpen = d.IsEnabled(IDC_BCK_ADDNAME);
        divisionShown = Shown(d, CSheetItemFld::SLOT_BCKIND, IDC_BCK_DIV);
        ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCFIMKIND));
        fimSelection = d.GetSelection(IDC_BCF_KIND);
        d.PressButton(IDOK);
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_FALSE(nameOpen);
    EXPECT_FALSE(divisionShown);
    EXPECT_EQ(fimSelection, -1);
    EXPECT_EQ(data.GetBcFim(), 0);
    EXPECT_EQ(data.GetBcinf() & BCINF_ADDON, BCINF_ADDON);
    EXPECT_EQ(data.GetAddLen(), 5);
    EXPECT_EQ(data.GetQRDivision(), 1);
    // No length was set above: 11 is the length that kind 194 imposes when its page is left.
    EXPECT_EQ(data.GetLength(), 11);
}

// Cancel leaves the item as it was, whatever the pages wrote on the way.
TEST_F(PageBarcode, CancelLeavesTheItemAsItWas) {
    CMedItemBar item;
    Fill(item, 4, 40);
    item.SetBcinf(BCINF_NOCHECK);
    EXPECT_EQ(Open(item,
                   [&](seam::ModalDialog& d) {
                       ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_BCKIND));
                       d.SetSelection(IDC_BCK_KIND, BcKindIndex(GetBcKindTbl(), 3));
                       // Leaving the kind page with kind 3 chosen is what turns the length 40 into
                       // 7. Finding 40 in the item afterwards shows that this write never reached
                       // it.
                       ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_FIRST));
                       d.SetText(IDC_BC_NAME, "CHANGED");
                       d.PressButton(IDCANCEL);
                   }),
              0);
    EXPECT_EQ(item.GetBc(), 4);
    EXPECT_EQ(item.GetLength(), 40);
    EXPECT_EQ(item.GetBcinf(), BCINF_NOCHECK);
    EXPECT_EQ(std::string(item.GetItemName()), "BAR1");
}

}  // namespace
