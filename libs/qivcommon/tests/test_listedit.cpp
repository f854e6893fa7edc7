// In-place cell editing, the font-name box, the box with entry tips and the
// file dialog, driven through the window layer's input and modal seams.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "ctlfixture.h"
#include "fontmng.h"
#include "kldialog.h"
#include "listedit.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/msgseam.h"
#include "testenv.h"
#include "textcmb.h"

namespace {

using namespace ctltest;
namespace seam = plat::msgseam;

// A key in the open popup of a combo box, where Qt sends it.
void PressInPopup(Qt::Key key) {
    QWidget* popup = QApplication::activePopupWidget();
    // In a void helper this ends the helper only; the calling test goes on and fails at its own
    // checks.
    ASSERT_NE(popup, nullptr);
    // The key goes to the widget in the popup that has the focus, or to the popup itself when none
    // has it.
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    plat::wnd::PumpMessages();
}

// The user opens the box's list and picks entry 'index'.
void ChooseInList(CComboBox& combo, int index) {
    // Selecting entry 0 first fixes the starting point, so that 'index' presses of Down end on the
    // wanted entry. The pump lets the list open before the first key is sent, as PressInPopup
    // needs an active popup.
    combo.SetFocus();
    combo.SetCurSel(0);
    combo.ShowDropDown(TRUE);
    plat::wnd::PumpMessages();
    for (int i = 0; i < index; ++i) PressInPopup(Qt::Key_Down);
    PressInPopup(Qt::Key_Return);
}

// --- in-place cell editing ---------------------------------------------------------------------

// A table as the layout editor has it: column 1 is chosen from a combo box.
class Table : public CListCtrlEdit {
public:
    // A member, not made anew for each edit: its window comes and goes with the edit while the
    // object stays, so tests can compare pointers with it.
    CListCmbBox combo;
    std::vector<std::string> events;

protected:
    // Called when an edit begins. A null result means there is no editor, either because the cell
    // has no rectangle or because the window could not be made.
    CWnd* CreateCellEditor(int item, int sub) override {
        CRect r;
        if (!GetCellEditRect(item, sub, r)) return nullptr;
        // The height given to a combo box includes its dropped list, so the rectangle grows to six
        // cell heights: a cell 20 high asks for 120.
        r.bottom += 5 * r.Height();
        if (!combo.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST, r, this, 664))
            return nullptr;
        // The entries went with the last window, so each new one has to be filled again before the
        // selection is set.
        for (const char* c : {"A", "B", "C"}) combo.AddString(c);
        int at = combo.FindStringExact(-1, GetItemText(item, sub));
        // A cell text that is not among the entries starts at the first one instead of leaving the
        // box without a choice.
        combo.SetCurSel(at < 0 ? 0 : at);
        return &combo;
    }
    // The cell already holds the new text at this point, so the event records what was stored and
    // not what the box shows.
    void OnEndCellEdit(int item, int sub) override {
        events.push_back("end " + std::to_string(item) + " " + GetItemText(item, sub).str());
    }
    void OnCancelCellEdit(int item, int) override { events.push_back("cancel " + std::to_string(item)); }
};

// A list control is made in the parent by its class name, then taken over by 'table' through its
// id. Rows 0 and 1 can be edited, row 2 is fixed and row 3 only displays; column 0 is given no
// type.
class ListEdit : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(MakeControl(parent, "SysListView32", LVS_REPORT | LVS_SINGLESEL | WS_BORDER,
                                CRect(5, 5, 305, 205), 3125));
        // From here on the table works on the real window; columns and rows can only be added
        // after this.
        ASSERT_TRUE(table.SubclassDlgItem(3125, &parent));
        table.InsertColumn(0, "no", LVCFMT_LEFT, 60);
        table.InsertColumn(1, "name", LVCFMT_LEFT, 150);
        for (int i = 0; i < 4; ++i) {
            table.InsertItem(i, std::to_string(i).c_str());
            table.SetItemText(i, 1, "A");
            table.SetCellType(i, 1, LISTCELL_CHOICE);
        }
        table.SetCellType(2, 1, LISTCELL_FIXED);
        table.SetCellType(3, 1, LISTCELL_DISPLAY);
        // A second control, there to take the focus away from the cell editor.
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(5, 220, 100, 240), &parent, 9));
    }
    // Injected keys are only handled when messages are pumped, so the effect of the key is
    // complete when this returns.
    void Key(UINT vk) {
        plat::wnd::InjectKeyStroke(vk);
        plat::wnd::PumpMessages();
    }
    Table table;
    CEdit other;
};

// The cases share one table and run in order. Row 1 still holds "A" after Esc, which is what the
// third case starts from, and row 0 goes from "C" to "B" in the last.
TEST_F(ListEdit, EditsAreTakenOrCancelled) {
    struct {
        const char* name;
        int row;
        // -1 leaves the choice to 'ends', which makes it in the dropped list.
        int choose;                  // the entry chosen in the closed box
        std::function<void()> ends;  // what the user does to end
        const char* event;
        const char* text;
    } cases[] = {
        {"Enter takes the choice", 0, 2, [&] { Key(VK_RETURN); }, "end 0 C", "C"},
        {"Esc cancels", 1, 1, [&] { Key(VK_ESCAPE); }, "cancel 1", "A"},
        {"leaving the box takes what it shows", 1, 1,
         [&] {
             other.SetFocus();
             plat::wnd::PumpMessages();
         },
         "end 1 B", "B"},
        {"a choice from the dropped list", 0, -1, [&] { ChooseInList(table.combo, 1); }, "end 0 B", "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the single event expected below shows that the edit ended
        // once. Closing the editor also moves the focus, and that must not report a second end.
        table.events.clear();
        ASSERT_TRUE(table.EditCell(c.row, 1));
        EXPECT_TRUE(table.IsEditing());
        EXPECT_EQ(table.GetCellEditor(), &table.combo);
        EXPECT_EQ(CWnd::GetFocus(), &table.combo);
        // Changes what the box shows without ending the edit. In the Esc case "B" is shown at this
        // point and the cell must still keep "A".
        if (c.choose >= 0) table.combo.SetCurSel(c.choose);
        c.ends();
        EXPECT_FALSE(table.IsEditing());
        // The box can be created again by the next case only because its window is gone.
        EXPECT_EQ(table.combo.m_hWnd, nullptr);  // the editor's window is gone, the object stays
        ASSERT_EQ(table.events.size(), 1u);
        EXPECT_EQ(table.events[0], c.event);
        EXPECT_EQ(table.GetItemText(c.row, 1), CString(c.text));
    }
}

TEST_F(ListEdit, EditingBeginsOnEditableCellsOnly) {
    EXPECT_FALSE(table.EditCell(2, 1));  // kept by the program
    EXPECT_FALSE(table.EditCell(3, 1));  // shows values only
    EXPECT_FALSE(table.EditCell(0, 0));  // no type given: fixed
    EXPECT_FALSE(table.IsEditing());
    // A click on an editable cell opens its editor.
    CRect cell;
    // The rectangle is in the table's own coordinates, the same ones the injected mouse messages
    // use, so its centre can be clicked directly. Its width is that of column 1.
    ASSERT_TRUE(table.GetCellEditRect(1, 1, cell));
    EXPECT_EQ(cell.Width(), 150);
    POINT at = cell.CenterPoint();
    plat::wnd::InjectMouse(table.m_hWnd, WM_LBUTTONDOWN, at);
    plat::wnd::InjectMouse(table.m_hWnd, WM_LBUTTONUP, at);
    plat::wnd::PumpMessages();
    EXPECT_TRUE(table.IsEditing());
    EXPECT_EQ(table.GetEditItem(), 1);
    EXPECT_EQ(table.GetEditSubItem(), 1);
    // Deleting the row under edit cancels the edit first; rows keep their types.
    table.events.clear();
    // The cancel still reports row 1, the number the row had before it was deleted. The cell types
    // then move up with their rows: old rows 2 and 3 are now 1 and 2.
    EXPECT_TRUE(table.DeleteItem(1));
    EXPECT_FALSE(table.IsEditing());
    ASSERT_EQ(table.events.size(), 1u);
    EXPECT_EQ(table.events[0], "cancel 1");
    EXPECT_EQ(table.GetItemCount(), 3);
    EXPECT_EQ(table.GetCellType(1, 1), LISTCELL_FIXED);  // the old row 2
    EXPECT_EQ(table.GetCellType(2, 1), LISTCELL_DISPLAY);
    // Marks are kept for each row by itself, so marking row 0 leaves row 1 unmarked.
    table.SetItemMark(0, TRUE);
    EXPECT_TRUE(table.GetItemMark(0));
    EXPECT_FALSE(table.GetItemMark(1));
}

// --- the font-name box -------------------------------------------------------------------------

class FontBox : public ControlTest {
protected:
    // The box is sorted and drawn by its owner, and CBS_HASSTRINGS makes it keep the texts, which
    // Entries reads back.
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(MakeControl(parent, "ComboBox",
                                CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | WS_VSCROLL,
                                CRect(5, 5, 205, 200), 4081));
        ASSERT_TRUE(box.SubclassDlgItem(4081, &parent));
    }
    // Returns the whole list from top to bottom, the recent faces at its head included, so a face
    // can appear twice.
    std::vector<std::string> Entries() {
        std::vector<std::string> out;
        CString s;
        for (int i = 0; i < box.GetCount(); ++i) {
            box.GetLBText(i, s);
            out.push_back(s.str());
        }
        return out;
    }
    CFontComboBox2 box;
};

TEST_F(FontBox, ChosenFacesComeFirstAndTellTheOwner) {
    for (const char* face : {"Mincho", "Arial", "Gothic"}) box.AddFont(face, 1, 1, 0, 0);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Arial", "Gothic", "Mincho"}));
    // Up to two chosen faces are repeated above the sorted list, the latest first; the sorted part
    // below never changes its order.
    box.SetRecentNum(2);
    // Each pick counts in the list the step before has left. Step 3 picks entry 3 of Arial,
    // Mincho, Arial, Gothic, Mincho, which is Gothic, and Mincho drops out of the recent ones.
    // Step 4 picks Arial, which is recent already and moves to the front without a second copy.
    struct {
        int pick;
        std::vector<std::string> expect;
    } steps[] = {
        {2, {"Mincho", "Arial", "Gothic", "Mincho"}},
        {1, {"Arial", "Mincho", "Arial", "Gothic", "Mincho"}},
        {3, {"Gothic", "Arial", "Arial", "Gothic", "Mincho"}},  // only two recent faces are kept
        {1, {"Arial", "Gothic", "Arial", "Gothic", "Mincho"}},
    };
    int told = 0;
    for (const auto& s : steps) {
        // Read before the choice, because choosing rearranges the entries and the same index may
        // then hold another face.
        CString chosen;
        box.GetLBText(s.pick, chosen);
        ChooseInList(box, s.pick);
        EXPECT_EQ(Entries(), s.expect);
        // The notices are counted from the start of the test, so the expected number rises by
        // exactly one with each step.
        EXPECT_EQ(parent.Count(0, 4081), ++told);  // the owner hears of each choice
        CString face;
        box.GetFontFace(face);
        EXPECT_EQ(face, chosen);
    }
    EXPECT_EQ(box.GetRecentCount(), 2);
    // Both places are cleared, the recent entry and the sorted one: Arial, Gothic, Arial, Gothic,
    // Mincho becomes Gothic, Gothic, Mincho.
    box.Deletefont("Arial");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Gothic", "Gothic", "Mincho"}));
    EXPECT_EQ(box.GetRecentCount(), 1);
    box.SetFontText("Mincho");
    // Mincho is no longer recent, so its only entry is the sorted one at index 2. An unknown face
    // leaves the box without a selection.
    EXPECT_EQ(box.GetCurSel(), 2);
    box.SetFontText("Nowhere");
    EXPECT_EQ(box.GetCurSel(), CB_ERR);
}

TEST_F(ControlTest, AFaceTypedIntoTheToolbarBoxIsChosenWithEnter) {
    CFontComboBox2 box;
    // CBS_DROPDOWN gives the box an edit field to type in, which the CBS_DROPDOWNLIST box of the
    // fixture does not have.
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN, CRect(5, 5, 155, 158),
                           &parent, 32856));
    box.SetRecentNum(5);
    box.AddFont("Arial", 1, 1, 0, 0);
    box.AddFont("Gothic", 1, 1, 0, 0);
    // Empties the field, so that the typed text stands alone in it.
    box.SetFontText("");
    box.SetFocus();
    plat::wnd::InjectText("Gothic", box.m_hWnd);
    plat::wnd::InjectKeyStroke(VK_RETURN);
    plat::wnd::PumpMessages();
    // One notice for the whole entry: typing the letters tells the owner nothing, only Enter does.
    EXPECT_EQ(parent.Count(0, 32856), 1);
    CString face;
    box.GetFontFace(face);
    EXPECT_EQ(face, CString("Gothic"));
    EXPECT_EQ(box.GetRecentCount(), 1);
}

// The box takes its faces from the process-wide manager, so a local one is put in its place for
// loading and again for drawing.
TEST_F(FontBox, FacesOfTheFontManagerAndTheOverlayColour) {
    CFontMng fonts;
    fonts.AddFontFace("NoSuchFaceHere");
    fonts.AddFontFace(MyLoadString(555));
    SetFontMng(&fonts);
    box.LoadList();
    // The manager is a local of this test, so the global pointer is taken back before the first
    // ASSERT could leave the test.
    SetFontMng(nullptr);
    ASSERT_EQ(box.GetCount(), 2);
    int missing = box.FindStringExact(-1, "NoSuchFaceHere");
    ASSERT_GE(missing, 0);
    // The face is listed though it is not installed, and its item data carries the flag that it is
    // shown with a replacement.
    EXPECT_TRUE(box.GetItemData(missing) & FONTENTRY_REPLACE);

    // The overlay-only face is drawn in the overlay colour while the mode is on.
    int ovd = box.FindStringExact(-1, MyLoadString(555));
    ASSERT_GE(ovd, 0);
    // Draws the overlay face's entry into a white image of its own and counts the pixels of pure
    // blue. Softened edges of the letters do not match exactly and are not counted, so the test
    // asks for more than zero and not for a number.
    auto blue = [&]() {
        QImage image(200, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        HDC hdc = plat::gdi::CreateImageDC(&image);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = 4081;
        dis.itemID = static_cast<UINT>(ovd);
        dis.hwndItem = box.m_hWnd;
        dis.hDC = hdc;
        dis.rcItem = RECT{0, 0, 200, 16};
        dis.itemData = box.GetItemData(ovd);
        // The draw message of an owner-drawn control goes to its parent, so it is sent there, with
        // the id and the window that lead back to the box.
        parent.SendMessage(WM_DRAWITEM, 4081, reinterpret_cast<LPARAM>(&dis));
        // The context is given up before the pixels are read, so that the drawing is complete in
        // the image.
        DeleteDC(hdc);
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 200; ++x) n += QColor(image.pixel(x, y)) == QColor(0, 0, 255);
        return n;
    };
    // Only EXPECTs stand between this and the reset below, so the pointer to the local manager is
    // taken back even when a check fails.
    SetFontMng(&fonts);
    EXPECT_EQ(blue(), 0);
    box.SetOvdColorChg(1);
    EXPECT_GT(blue(), 0);
    SetFontMng(nullptr);
}

// --- the box with entry tips -----------------------------------------------------------------------

class TipBox : public CTooltipComboBox {
public:
    CString Shown() {
        CString s;
        // Before a tip has been shown there may be no window to ask, and the text stays empty.
        if (m_tooltip.m_hWnd) m_tooltip.GetText(s, this);
        return s;
    }
};

TEST_F(ControlTest, EntryTipsFollowTheChoice) {
    TipBox box;
    ASSERT_TRUE(MakeControl(parent, "ComboBox", CBS_DROPDOWN | CBS_SORT | WS_VSCROLL, CRect(5, 5, 205, 200), 1216));
    ASSERT_TRUE(box.SubclassDlgItem(1216, &parent));
    box.AddString("A4");
    box.AddString("B5");
    // The box is sorted, and "A4" and "B5" are added in that order already, so the indexes 0 and 1
    // used for the tips fit their entries. An index beyond them gives an empty tip.
    box.SetItemTip(0, "A4(210x297)");
    box.SetItemTip(1, "B5(182x257)");
    EXPECT_EQ(box.GetItemTip(1), CString("B5(182x257)"));
    EXPECT_TRUE(box.GetItemTip(2).IsEmpty());
    ChooseInList(box, 1);
    EXPECT_EQ(box.GetCurrentTip(), CString("B5(182x257)"));
    EXPECT_EQ(box.Shown(), CString("B5(182x257)"));
    // The box handles the change itself to show its tip, and must still pass it on to the parent,
    // once.
    EXPECT_EQ(parent.Count(CBN_SELCHANGE, 1216), 1);  // the page still hears the change
}

// --- the file dialog ---------------------------------------------------------------------------------

class FileDialog : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        seam::SetMode(seam::Mode::Record);
        seam::ClearDialogScripts();
    }
    void TearDown() override {
        // The scripts go first, while the windows they may refer to still exist.
        seam::ClearDialogScripts();
        ControlTest::TearDown();
    }
    CEdit other;
};

TEST_F(FileDialog, ResultsAndTheOwnerWhileItRuns) {
    struct {
        UINT button;
        INT_PTR result;
    } cases[] = {{IDOK, 1}, {IDCANCEL, 2}};
    for (const auto& c : cases) {
        // Starts as true and is only changed by the script, so the check for false also proves
        // that the dialog ran.
        bool ownerEnabled = true;
        seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
            ownerEnabled = parent.IsWindowEnabled() != FALSE;
            d.SetText(QIV_IDC_PATH, "/data/input.dat");
            d.PressButton(static_cast<int>(c.button));
        });
        // Made anew in each pass and destroyed at its end, so that the same object can be created
        // again for the second button.
        other.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 100, 25), &parent, 9);
        // The focus has to be on a known control before the dialog opens, or its return could not
        // be checked.
        other.SetFocus();
        CKlFileDialog dlg(TRUE, "*.dat", "*.dat", OFN_HIDEREADONLY, "data (*.dat)|*.dat|all (*.*)|*.*|", &parent);
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_FALSE(ownerEnabled);
        EXPECT_TRUE(parent.IsWindowEnabled());
        EXPECT_EQ(CWnd::GetFocus(), &other);  // the focus is back
        // The path is asked for only after OK; a cancelled dialog is not expected to give one.
        if (c.result == 1) {
            EXPECT_EQ(dlg.GetPathName(), CString("/data/input.dat"));
        }
        other.DestroyWindow();
    }
}

TEST_F(FileDialog, TheStartingPointGivesTheFolder) {
    std::string dir = qivtest::PrivateRoot() + "/forms";
    // The first case needs a folder that exists: it is recognised as one and returned as it
    // stands. "input.dat" is never created, so its path is cut after the last slash, which stays.
    std::filesystem::create_directories(dir);
    struct {
        std::string start;
        std::string folder;
    } cases[] = {
        {dir, dir},
        {dir + "/input.dat", dir + "/"},  // a file, there or not, starts in its folder
        {"", ""},
        {std::string(300, 'a'), ""},  // too long to be used
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // An empty result stands for no starting folder, both for an empty path and for one of 300
        // characters.
        EXPECT_EQ(CKlFileDialog::StartFolder(c.start.c_str()), CString(c.folder.c_str()));
    }
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    CKlFileDialog dlg(TRUE);
    std::string start = dir + "/input.dat";
    // Only the pointer is stored, so 'start' has to stay alive until the dialog has run.
    dlg.m_lpszStartPath = start.c_str();
    dlg.DoModal();
    // Checked with ASSERT because a std::string must not be built from a null pointer. The folder
    // is set although the dialog was cancelled.
    ASSERT_NE(dlg.m_ofn.lpstrInitialDir, nullptr);
    EXPECT_EQ(std::string(dlg.m_ofn.lpstrInitialDir), dir + "/");
}

}  // namespace
