// The item-information file: the record items it gives, every refusal with
// its message, what Finish does with the record items (the first group, the
// print script) and dialog 514's kind changes and checks.
#include <gtest/gtest.h>

#include <string>

#include "dlgsetitemrec.h"
#include "mngwizitem.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "qivscript.h"
#include "wizfixture.h"
#include "wizres.h"

namespace {

using wiztest::Numbers;
using wiztest::WriteFile;

std::string Describe(CWizItem* item) {
    auto* rec = DYNAMIC_DOWNCAST(CWizItemRec, item);
    if (rec == nullptr) return "<none>";
    char buf[400];
    std::snprintf(buf, sizeof buf, "#%d kind %d len %d dec %d box %d sel '%s'", rec->GetrecNumber(),
                  rec->GetKind(), rec->GetLength(), rec->GetUnder0(), rec->IsTextBox(),
                  rec->GetSelectInfo().c_str());
    return buf;
}

// Both sections are written even when items is empty, so tests that need a section or key to be
// absent call WriteFile directly. The entries must bring their own line ends.
std::string InfoFile(const std::string& name, int basic, const std::string& items) {
    return WriteFile(name, "[INFOMNG]\nBASIC=" + std::to_string(basic) + "\n[ITEMINFO]\n" + items);
}

class ItemInfo : public testing::Test {
protected:
    // Messages are recorded outside the fixture, so they are cleared before each test; tests that
    // loop over rows clear them again per row.
    void SetUp() override { plat::msgseam::Clear(); }
};

// BASIC decides how the numbers after the keyword are read: with 2, "Numeric,9,10,2" gives length
// 10 and 2 decimals, while with 1, "Numeric,,3" keeps the default length 12 and takes 3 decimals.
// Values out of range are adjusted rather than refused: a numeric length of 40 becomes 18, and
// "numeric,4,6" cuts the decimals to the length 4. A blank selection text falls back to the kind's
// default, and an empty value gives a text item.
TEST_F(ItemInfo, RecordItemsByKeywordAndBasic) {
    const struct {
        int basic;
        const char* value;
        const char* described;
    } cases[] = {
        {2, "Numeric,9,10,2", "kind 2 len 10 dec 2 box 0 sel ''"},
        {1, "Numeric,,3", "kind 2 len 12 dec 3 box 0 sel ''"},
        {3, "Numeric,5", "kind 2 len 5 dec 0 box 0 sel ''"},
        {1, "numeric,4,6", "kind 2 len 4 dec 4 box 0 sel ''"},
        {1, "Numeric", "kind 2 len 12 dec 0 box 0 sel ''"},
        {1, "Numeric,40", "kind 2 len 18 dec 0 box 0 sel ''"},
        {1, "Text", "kind 4 len 12 dec 0 box 0 sel ''"},
        {1, "", "kind 4 len 12 dec 0 box 0 sel ''"},
        {1, "Radio", "kind 21 len 0 dec 0 box 0 sel 'Select'"},
        {1, "Check,  ", "kind 22 len 0 dec 0 box 0 sel 'Check'"},
        {1, "Check,On,Off", "kind 22 len 0 dec 0 box 0 sel 'On,Off'"},
        {1, "JText,10", "kind 4 len 10 dec 0 box 0 sel ''"},
        {1, "MText,5000", "kind 4 len 2997 dec 0 box 0 sel ''"},
        {1, "RectMText,5000", "kind 4 len 5000 dec 0 box 1 sel ''"},
        {1, "OCRB,0", "kind 10 len 1 dec 0 box 0 sel ''"},
        {1, "OCRB,1234", "kind 10 len 999 dec 0 box 0 sel ''"},
        {1, "Bitmap,300", "kind 8 len 240 dec 0 box 0 sel ''"},
        {1, "Barcode,12345,7", "kind 9 len 9999 dec 0 box 0 sel ''"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string path =
            InfoFile("rec" + std::to_string(n++) + ".ini", c.basic, std::string("A=") + c.value + "\n");
        CMngWizItem mng;
        ASSERT_TRUE(mng.LoadItemInfoFile(path.c_str()));
        // Record numbers count from 0 in the order of the file, so the single entry of each row is
        // #0.
        EXPECT_EQ(Describe(mng.SearchRecItem("A")), std::string("#0 ") + c.described);
    }
    // A selection text of 256 bytes is too long.
    const std::string path = InfoFile(
        "long.ini", 1, "A=Radio," + std::string(256, 'r') + "\nB=Radio," + std::string(255, 'r') + "\n");
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadItemInfoFile(path.c_str()));
    // The overlong text is replaced by the default "Select" and not cut to 255 bytes.
    EXPECT_EQ(Describe(mng.SearchRecItem("A")), "#0 kind 21 len 0 dec 0 box 0 sel 'Select'");
    // The text of 255 bytes is kept whole, so the description is exactly 255 characters longer
    // than the one with an empty selection.
    EXPECT_EQ(Describe(mng.SearchRecItem("B")).size(),
              std::string("#1 kind 21 len 0 dec 0 box 0 sel ''").size() + 255);
    CStringList names;
    mng.MakeRecItemNameList(names);
    EXPECT_EQ(names.GetCount(), 2);
    // Falling back to a default is silent: both entries become record items and no message
    // appears.
    EXPECT_TRUE(Numbers().empty());
}

// Some causes share a number: 7022 stands for an absent file and for a folder, 7023 for a missing
// BASIC and for an empty item section. Names that differ only in case count as the same name and
// give 7026.
TEST_F(ItemInfo, EveryRefusalShowsItsMessageAndLeavesNoRecordItems) {
    std::string many;
    // The names I0 to I2000 are all different, so the refusal comes from the number of entries and
    // not from a repeated name.
    for (int i = 0; i < 2001; ++i) many += "I" + std::to_string(i) + "=Text,1\n";
    const struct {
        const char* what;
        // The files are written while the table is being initialised, so all of them exist before
        // the first row runs.
        std::string path;
        unsigned message;
    } cases[] = {
        {"no name", "", 7021},
        {"missing", qivtest::PrivateRoot() + "/absent.ini", 7022},
        {"a folder", qivtest::PrivateRoot(), 7022},
        {"no basic", WriteFile("nobasic.ini", "[ITEMINFO]\nA=Text\n"), 7023},
        {"basic 0", InfoFile("basic0.ini", 0, "A=Text\n"), 7024},
        {"basic text", WriteFile("basicx.ini", "[INFOMNG]\nBASIC=x\n[ITEMINFO]\nA=Text\n"), 7024},
        {"no items", InfoFile("noitems.ini", 1, ""), 7023},
        {"bad name", InfoFile("badname.ini", 1, "A=Text\nB;C=Text\n"), 7025},
        {"twice", InfoFile("twice.ini", 1, "A=Text\nB=Text\nA=Numeric\n"), 7026},
        {"case twins", InfoFile("twins.ini", 1, "Name=Text\nNAME=Numeric\n"), 7026},
        {"2001 items", InfoFile("many.ini", 1, many), 7027},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::msgseam::Clear();
        CMngWizItem mng;
        EXPECT_FALSE(mng.LoadItemInfoFile(c.path.c_str()));
        EXPECT_EQ(Numbers(), std::vector<unsigned>{c.message});
        // The rows "bad name" and "twice" begin with a valid A=Text, so empty lists show that
        // entries ahead of the faulty one are not left behind either.
        EXPECT_TRUE(mng.m_RecItemList.IsEmpty());
        EXPECT_TRUE(mng.m_RecNameList.IsEmpty());
    }
}

TEST_F(ItemInfo, TheSamePathIsNotReadAgainAnotherOneLeavesNoDanglingItems) {
    const std::string first = InfoFile("first.ini", 1, "A=Numeric,5\nB=Text,3\n");
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadItemInfoFile(first.c_str()));
    // This marks first.ini as the file in use; loading the same path again must then leave the
    // record items alone.
    mng.m_strItemInfoFile = first.c_str();
    // The length 7 occurs in neither content of the file, so finding it after the second load
    // proves that the items in memory were kept, edits included.
    mng.SearchRecItem("A")->SetLength(7);
    InfoFile("first.ini", 1, "Z=Text\n");
    ASSERT_TRUE(mng.LoadItemInfoFile(first.c_str()));
    EXPECT_EQ(mng.SearchRecItem("A")->GetLength(), 7);

    // Groups holding record items lose them before another file replaces them.
    auto* group = new CWizGroup("Body", 1);
    mng.m_GroupList.AddTail(group);
    auto* catalogue = new CWizItem;
    mng.m_ItemList.AddTail(catalogue);
    // The record items stand on both sides of the catalogue item, so the removal has to work at
    // the head and at the tail while passing over the item between them.
    group->m_ItemList.AddTail(mng.SearchRecItem("A"));
    group->m_ItemList.AddTail(catalogue);
    group->m_ItemList.AddTail(mng.SearchRecItem("B"));
    const std::string second = InfoFile("second.ini", 1, "C=Text\n");
    ASSERT_TRUE(mng.LoadItemInfoFile(second.c_str()));
    ASSERT_EQ(group->m_ItemList.GetCount(), 1);
    // The pointer itself is compared: the very same catalogue object has to remain in the group.
    EXPECT_EQ(group->m_ItemList.GetHead(), catalogue);
    EXPECT_EQ(Describe(mng.SearchRecItem("C")), "#0 kind 4 len 12 dec 0 box 0 sel ''");
}

// A single assigned record item is enough to stop the filling. With B in Body, Head stays empty
// although A and C belong to no group; with nothing assigned, all three go to Head.
TEST_F(ItemInfo, FinishPutsRecordItemsIntoTheFirstGroupOnlyWhenNothingIsAssigned) {
    const std::string path = InfoFile("finish.ini", 1, "A=Text\nB=Text\nC=Text\n");
    for (bool assigned : {false, true}) {
        SCOPED_TRACE(assigned);
        CMngWizItem mng;
        ASSERT_TRUE(mng.LoadItemInfoFile(path.c_str()));
        // The flag says that the item-information file is in use; the print script test shows that
        // writing is skipped without it.
        mng.m_bItemInfo = 1;
        auto* head = new CWizGroup("Head", 0);
        auto* body = new CWizGroup("Body", 1);
        mng.m_GroupList.AddTail(head);
        mng.m_GroupList.AddTail(body);
        if (assigned) body->m_ItemList.AddTail(mng.SearchRecItem("B"));
        // The groups have to be in the list and the assignment made before this call, since it
        // decides by what the groups hold at that moment.
        mng.SetGroupList();
        EXPECT_EQ(head->m_ItemList.GetCount(), assigned ? 0 : 3);
        if (!assigned) {
            // C is the last entry of the file and also the tail of the group, so the items are
            // appended in file order.
            EXPECT_EQ(head->m_ItemList.GetTail()->GetName().str(), "C");
        }
    }
}

TEST_F(ItemInfo, FinishWritesTheNamesIntoThePrintScript) {
    const std::string info = InfoFile("script.ini", 1, "First=Text\nSecond=Numeric,3\n");
    const std::string script = WriteFile("form.qiv", "[DATA FORMAT RH]\nOld 1\n[DATA FORMAT]\nStale\n");
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadItemInfoFile(info.c_str()));
    mng.m_strScriptFile = script.c_str();
    EXPECT_TRUE(mng.WriteRecItemList());  // no file used: nothing written
    EXPECT_NE(wiztest::ReadFile(script).find("Stale"), std::string::npos);
    mng.m_bItemInfo = 1;
    EXPECT_TRUE(mng.WriteRecItemList());
    EXPECT_TRUE(Numbers().empty());

    const int h = PrScriptOpen(script.c_str(), QIVSCR_OPEN_SCRIPT | QIVSCR_OPEN_READONLY);
    // -1 means that the script could not be opened; the calls below need a valid handle, so the
    // test stops here.
    ASSERT_NE(h, -1);
    EXPECT_EQ(PrScriptIsSectionExist(h, 2), 0);
    int end = 0;
    std::string lines;
    // The first pass asks with 0 for the first line, and each later pass asks with 1 for the next
    // one. The end flag is tested before the line is used, because the final call brings no line
    // to append.
    for (int which = 0;; which = 1) {
        const char* line = PrScriptGetLineAddr(h, 3, which, 0, &end);
        if (end != 0) break;
        lines += std::string(line) + "|";
    }
    PrScriptClose(h, QIVSCR_CLOSE_DISCARD);
    // The names replace the former line "Stale" in file order; kinds and lengths are not written
    // to these lines.
    EXPECT_EQ(lines, "First|Second|");

    // The folder "absent" does not exist, so the script cannot be written, and the failure is
    // reported by the return value and by message 7028.
    mng.m_strScriptFile = (qivtest::PrivateRoot() + "/absent/form.qiv").c_str();
    EXPECT_FALSE(mng.WriteRecItemList());
    EXPECT_EQ(Numbers(), std::vector<unsigned>{7028});
}

// Dialog 514 run through the modal seam on one record item.
struct Dialog514 {
    CWizItemRec item;
    CStringList names;
    // The list holds the item's own name and "Other", which the refusal test uses as its
    // duplicate. The casts narrow silently, so length has to fit a short and under0 has to lie
    // within 0 to 255.
    explicit Dialog514(int kind, int length, int under0 = 0, const char* select = "") {
        item.SetName("Item");
        item.SetKind(kind);
        item.SetLength(static_cast<short>(length));
        item.SetUnder0(static_cast<unsigned char>(under0));
        item.SetSelectInfo(select);
        names.AddTail("Item");
        names.AddTail("Other");
    }
    // The script is in place only for the duration of the call. The run takes the item's own name
    // out of names, so a further run on the same object would start from a changed list.
    BOOL Run(const plat::msgseam::DialogScript& script) {
        plat::msgseam::SetDialogScript(IDD_WIZ_SETITEMREC, script);
        const BOOL ok = item.ItemInfoChgDlg(names);
        plat::msgseam::RemoveDialogScript(IDD_WIZ_SETITEMREC);
        return ok;
    }
};

TEST_F(ItemInfo, Dialog514KindChangesResetTheValues) {
    plat::wnd::EnsureApplication();
    // A numeric item of length 10 with 2 decimals becomes a check box.
    Dialog514 numeric(WIZKIND_NUMERIC, 10, 2);
    EXPECT_TRUE(numeric.Run([](plat::msgseam::ModalDialog& d) {
        EXPECT_EQ(d.GetSelection(IDC_WIZ_ITEMKIND), 0);
        d.SetSelection(IDC_WIZ_ITEMKIND, 5);
        EXPECT_EQ(d.GetText(IDC_WIZ_REC_SELINFO), "Check");
        // The length of a choice is three times the bytes of its selection text: "Check" has 5
        // bytes and gives 15. It follows from the text, so the edit is disabled.
        EXPECT_EQ(d.GetText(IDC_WIZ_LENGTH), "15");
        EXPECT_FALSE(d.IsEnabled(IDC_WIZ_LENGTH));
        d.PressButton(IDOK);
    }));
    // The 2 decimals of the former numeric kind are gone after the change.
    EXPECT_EQ(Describe(&numeric.item), "#0 kind 22 len 15 dec 0 box 0 sel 'Check'");

    // A text of length 100 becomes a radio button and a text again.
    Dialog514 text(WIZKIND_MTEXT, 100);
    EXPECT_TRUE(text.Run([](plat::msgseam::ModalDialog& d) {
        d.SetSelection(IDC_WIZ_ITEMKIND, 4);
        // "Select" has 6 bytes, and 6 x 3 = 18.
        EXPECT_EQ(d.GetText(IDC_WIZ_LENGTH), "18");
        // Leaving the selection edit sizes the choice by its bytes.
        d.SetText(IDC_WIZ_REC_SELINFO, "abc");
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        // SetText alone does not make the edit lose the focus, so the test sends the notification
        // itself, with the control ID, the code and the edit's handle as a real one would carry.
        // "abc" then gives 3 x 3 = 9.
        HWND edit = ::GetDlgItem(sd.Hwnd(), IDC_WIZ_REC_SELINFO);
        ::SendMessage(sd.Hwnd(), WM_COMMAND, MAKEWPARAM(IDC_WIZ_REC_SELINFO, EN_KILLFOCUS),
                      reinterpret_cast<LPARAM>(edit));
        EXPECT_EQ(d.GetText(IDC_WIZ_LENGTH), "9");
        d.SetSelection(IDC_WIZ_ITEMKIND, 1);
        // Going back to text restores the length 100 that the dialog was opened with, not the 9
        // computed for the choice, and empties the selection text.
        EXPECT_EQ(d.GetText(IDC_WIZ_LENGTH), "100");
        EXPECT_EQ(d.GetText(IDC_WIZ_REC_SELINFO), "");
        d.PressButton(IDOK);
    }));
    EXPECT_EQ(Describe(&text.item), "#0 kind 4 len 100 dec 0 box 0 sel ''");
    // The item's own name was taken out of the list; the other stays.
    EXPECT_EQ(text.names.GetCount(), 1);

    // Cancel leaves the item as it was.
    Dialog514 kept(WIZKIND_OCRB, 20);
    EXPECT_FALSE(kept.Run([](plat::msgseam::ModalDialog& d) {
        // The kind is changed on screen only; the item must still be kind 10 with length 20 after
        // Cancel.
        d.SetSelection(IDC_WIZ_ITEMKIND, 0);
        d.PressButton(IDCANCEL);
    }));
    EXPECT_EQ(Describe(&kept.item), "#0 kind 10 len 20 dec 0 box 0 sel ''");
}

// The upper limit of a length depends on the kind: 18 for numeric, 2997 for plain text, 999 for
// OCRB and 240 for media. With length 10, 11 decimals give 2702, but 19 give 2708, so the fixed
// limit comes before the comparison with the length.
TEST_F(ItemInfo, Dialog514RefusesWithTheKindsMessagesAndKeepsTheDialog) {
    plat::wnd::EnsureApplication();
    const struct {
        int kind;
        int textBox;
        int control;
        const char* text;
        unsigned message;
        int focus;
    } cases[] = {
        {WIZKIND_MTEXT, 0, IDC_WIZ_NAME, "Other", 2507, IDC_WIZ_NAME},
        {WIZKIND_MTEXT, 0, IDC_WIZ_NAME, "A=B", 2542, IDC_WIZ_NAME},
        {WIZKIND_NUMERIC, 0, IDC_WIZ_LENGTH, "19", 2601, IDC_WIZ_LENGTH},
        {WIZKIND_MTEXT, 0, IDC_WIZ_LENGTH, "2998", 2834, IDC_WIZ_LENGTH},
        {WIZKIND_MTEXT, 1, IDC_WIZ_LENGTH, "0", 2835, IDC_WIZ_LENGTH},
        {WIZKIND_OCRB, 0, IDC_WIZ_LENGTH, "1000", 2506, IDC_WIZ_LENGTH},
        {WIZKIND_MEDIA, 0, IDC_WIZ_LENGTH, "241", 2703, IDC_WIZ_LENGTH},
        {WIZKIND_NUMERIC, 0, IDC_WIZ_REC_DEC, "11", 2702, IDC_WIZ_REC_DEC},
        {WIZKIND_NUMERIC, 0, IDC_WIZ_REC_DEC, "19", 2708, IDC_WIZ_REC_DEC},
        {WIZKIND_RADIO, 0, IDC_WIZ_REC_SELINFO, "   ", 6368, IDC_WIZ_REC_SELINFO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.text);
        plat::msgseam::Clear();
        // Length 10, no decimals and the selection "Yes" are acceptable for every kind in the
        // table, so a refusal can come only from the control the row changes.
        Dialog514 dlg(c.kind, 10, 0, "Yes");
        // The text box flag has to be set before the run, as it decides between messages 2834 and
        // 2835 for a text length.
        dlg.item.SetTextBox(c.textBox);
        EXPECT_FALSE(dlg.Run([&](plat::msgseam::ModalDialog& d) {
            d.SetText(c.control, c.text);
            d.PressButton(IDOK);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(dynamic_cast<plat::wnd::ScriptedDialog&>(d).FocusId(), c.focus);
            // The refused OK left the dialog open, so Cancel is needed to end it, and it makes Run
            // return FALSE.
            d.PressButton(IDCANCEL);
        }));
        EXPECT_EQ(Numbers(), std::vector<unsigned>{c.message});
    }
}

}  // namespace
