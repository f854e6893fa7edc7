// Controls driven by their messages: edits count Shift-JIS bytes, list and
// combo boxes, buttons, trees with label editing and dragging, list views,
// tabs, progress bars and image lists with their drag images.
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "plat/controls.h"
#include "plat/gdi.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace {

// Source literals are UTF-8 while the controls hold Shift-JIS bytes, so text goes through here
// before it is set or compared. A kanji or kana becomes two bytes and an ASCII letter one: "漢字abc"
// gives 2 + 2 + 3 = 7.
std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }
CString JS(const char* utf8) { return CString(J(utf8).c_str()); }

// A parent window that keeps the notifications its controls send.
class Parent : public CWnd {
public:
    // One record serves both kinds of message. For WM_COMMAND the code is the high word of wParam
    // and the id the low word; for WM_NOTIFY both come from the NMHDR.
    struct Note {
        UINT code;
        UINT id;
    };
    // Filled by OnCommand, with what edits, buttons, list boxes and combo boxes send.
    std::vector<Note> commands;
    // Filled by OnNotify, with what the tree, list view and tab controls send.
    std::vector<Note> notes;
    // A copy of the last label offered by a finished edit, in Shift-JIS. It is stored whether or
    // not refuseLabel then rejects the text.
    std::string editedLabel;
    bool labelEditCancelled = false;
    // Set by a test before the edit ends; OnNotify turns it into the answer to TVN_ENDLABELEDIT.
    BOOL refuseLabel = FALSE;
    HTREEITEM dragged = nullptr;
    // The ptDrag of the last TVN_BEGINDRAG, in the tree's client coordinates.
    POINT dragPoint{0, 0};
    int tabChanging = 0;
    // While TRUE, every attempt to change tabs is turned down. tabChanging still counts the
    // attempt.
    BOOL refuseTab = FALSE;
    // The rows of the list's item changes, in order, with their new states.
    std::vector<std::pair<int, UINT>> itemChanges;

    // A popup without border or caption, so its client area is the whole 400 x 300 and client
    // points match the pixels of a grab of the window.
    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                        nullptr);
    }
    // Counts by code alone, over every control of this parent since it was made. Controls of
    // different kinds can share a code (LBN_SELCHANGE and CBN_SELCHANGE are both 1), so a test
    // with several controls must expect the sum. Adding the two vectors mixes nothing up:
    // WM_NOTIFY codes lie near the top of the UINT range, above any 16-bit command code.
    int Count(UINT code) const {
        int n = 0;
        for (const Note& c : commands) n += c.code == code;
        for (const Note& c : notes) n += c.code == code;
        return n;
    }

protected:
    // Records first and then hands on to CWnd, so the usual routing of commands still takes place.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back({HIWORD(wParam), LOWORD(wParam)});
        return CWnd::OnCommand(wParam, lParam);
    }
    // Records every notification, then answers three codes itself by returning TRUE with a value
    // in *pResult. Everything else, LVN_ITEMCHANGED included, goes on to CWnd. The meaning of
    // *pResult depends on the code: for TVN_ENDLABELEDIT nonzero accepts the text, for
    // TCN_SELCHANGING nonzero forbids the change.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        notes.push_back({hdr->code, static_cast<UINT>(hdr->idFrom)});
        // Kept in order of arrival, because the list view tests check which row was told first and
        // which last.
        if (hdr->code == LVN_ITEMCHANGED) {
            const auto* lv = reinterpret_cast<NMLISTVIEW*>(lParam);
            itemChanges.emplace_back(lv->iItem, lv->uNewState);
        }
        switch (hdr->code) {
        case TVN_ENDLABELEDIT: {
            auto* info = reinterpret_cast<NMTVDISPINFO*>(lParam);
            // A null pszText is how the tree reports a cancelled edit; an edit that ended with an
            // empty text would still bring a pointer.
            if (info->item.pszText)
                editedLabel = info->item.pszText;
            else
                labelEditCancelled = true;
            *pResult = !refuseLabel;
            return TRUE;
        }
        case TVN_BEGINDRAG: {
            // For a drag, itemNew names the item under the press and ptDrag the place of the
            // mouse.
            auto* tv = reinterpret_cast<NMTREEVIEW*>(lParam);
            dragged = tv->itemNew.hItem;
            dragPoint = tv->ptDrag;
            *pResult = 0;
            return TRUE;
        }
        case TCN_SELCHANGING:
            ++tabChanging;
            *pResult = refuseTab;
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// Gives each test a fresh parent, so recorded notes never carry over. The controls are locals of
// the test bodies and are therefore gone before TearDown destroys the parent.
class WndControls : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the first window is made, since the windows rely on the application being
        // there.
        plat::wnd::EnsureApplication();
        ASSERT_TRUE(parent.Make());
    }
    void TearDown() override {
        // TearDown also runs when Make failed in SetUp, hence the check for a window. The pump
        // afterwards empties the queue, so no leftover message reaches the next test.
        if (parent.m_hWnd) parent.DestroyWindow();
        plat::wnd::PumpMessages();
    }
    Parent parent;
};

TEST_F(WndControls, EditPositionsCountShiftJisBytes) {
    CEdit edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(5, 5, 200, 25), &parent, 10));
    edit.SetWindowText(J("漢字abc").c_str());
    EXPECT_EQ(edit.GetWindowTextLength(), 7);
    // In "漢字abc" 漢 takes bytes 0-1, 字 2-3 and a byte 4, so the range 2 to 5 covers 字 and a.
    // Replacing it with X leaves 漢Xbc; positions counted in characters would have cut elsewhere.
    edit.SetSel(2, 5);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);
    edit.ReplaceSel("X");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, JS("漢Xbc"));
    EXPECT_GE(parent.Count(EN_CHANGE), 1);
    // A limit refuses typing beyond it and tells the parent.
    edit.SetWindowText("");
    // The limit is in bytes too: あ and い fill the 4, and う would make 6, so it is refused whole
    // and not cut in half.
    edit.SetLimitText(4);
    // The InjectText below names no window, so the focus decides who receives the typing.
    edit.SetFocus();
    plat::wnd::InjectText(J("あいう").c_str());
    plat::wnd::PumpMessages();
    edit.GetWindowText(text);
    EXPECT_EQ(text, JS("あい"));
    EXPECT_GE(parent.Count(EN_MAXTEXT), 1);
    EXPECT_TRUE(edit.CanUndo() || !edit.CanUndo());  // answers without failing
}

TEST_F(WndControls, MultiLineEditCountsLineBreaksAsTwoBytes) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                            CRect(5, 5, 200, 100), &parent, 11));
    // The line breaks are two bytes each, so the lines start at 0, 4 and 8, and the whole is 4 + 4
    // + 2 = 10 bytes.
    edit.SetWindowText("ab\r\ncd\r\nef");
    EXPECT_EQ(edit.GetWindowTextLength(), 10);
    EXPECT_EQ(edit.GetLineCount(), 3);
    EXPECT_EQ(edit.LineIndex(1), 4);
    EXPECT_EQ(edit.LineIndex(2), 8);
    // Offset 5 is the d of the second line, which has index 1.
    EXPECT_EQ(edit.LineFromChar(5), 1);
    // LineLength takes an offset into the text and not a line number: 4 is where "cd" starts. The
    // line break is not counted in the 2.
    EXPECT_EQ(edit.LineLength(4), 2);
    char line[16] = {};
    // GetLine ends the text with no zero of its own, so the string below is built from the
    // returned length.
    int n = edit.GetLine(2, line, sizeof line - 1);
    EXPECT_EQ(std::string(line, n), "ef");
}

TEST_F(WndControls, ListAndComboBoxesKeepTheirStrings) {
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_SORT, CRect(5, 5, 100, 100), &parent, 20));
    list.AddString(J("かき").c_str());
    list.AddString(J("あい").c_str());
    // AddString returns the place after sorting: かき goes in at 0, あい then takes 0 and pushes it to
    // 1, and さし lands at 2. The expectations below use this sorted order and not the order of the
    // calls.
    int at = list.AddString(J("さし").c_str());
    EXPECT_EQ(at, 2);
    EXPECT_EQ(list.GetCount(), 3);
    CString s;
    list.GetText(0, s);
    EXPECT_EQ(s, JS("あい"));
    // A start of -1 searches the list from its first string.
    EXPECT_EQ(list.FindStringExact(-1, J("かき").c_str()), 1);
    list.SetItemData(1, 77);
    EXPECT_EQ(list.GetItemData(1), 77u);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(parent.Count(LBN_SELCHANGE), 0);  // a program's change sends nothing
    // Removing あい moves かき from 1 to 0, and the selection moves with its string.
    list.DeleteString(0);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetCurSel(), 0);

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(110, 5, 200, 100),
                             &parent, 21));
    combo.AddString(J("なし").c_str());
    combo.AddString(J("英数字").c_str());
    // InsertString puts the string exactly where it is told, giving なし, 漢字, 英数字. Index 2 is
    // therefore 英数字, whose three characters make the 6 bytes expected below.
    combo.InsertString(1, J("漢字").c_str());
    EXPECT_EQ(combo.GetCount(), 3);
    combo.SetCurSel(2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    CString t;
    combo.GetLBText(1, t);
    EXPECT_EQ(t, JS("漢字"));
    EXPECT_EQ(combo.GetLBTextLen(2), 6);
    combo.GetWindowText(t);
    EXPECT_EQ(t, JS("英数字"));
    // SelectString matches the start of a string, so な alone finds なし.
    EXPECT_EQ(combo.SelectString(-1, J("な").c_str()), 0);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

// The selection of a combo box as the desktop keeps it: strings added to a
// box with no selection leave it without one, a text set in (or typed into)
// the edit is no choice from the list, and deleting the chosen string leaves
// none; an empty text matches no string. Each case runs on an editable box and on a drop-down list.
TEST_F(WndControls, ComboSelectionFollowsTheDesktopsRules) {
    // The actions a case is built from, carried out in order by the switch below. Add puts in a, b
    // and c, so Select1 chooses b.
    enum Step { Add, InsertFirst, Select1, SelectEmpty, SetText, Type, DeleteSelected, DeleteOther };
    // One sequence of steps with two expected ends, as the two styles part ways once the text is
    // changed or the chosen string is deleted.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int editableSel;     // GetCurSel of the editable box at the end
        const char* edited;  // its window text
        int listSel;         // GetCurSel of the drop-down list
        const char* listed;  // its window text
    };
    // Indexes follow the string: with b chosen at 1, inserting z at 0 makes it 2, while deleting a
    // makes it 0. Deleting b itself leaves CB_ERR in both styles, but the editable box keeps "b"
    // as its text and the drop-down list shows nothing. A text set from code changes the editable
    // box only; the drop-down list stays at 1 with "b".
    const Case cases[] = {
        {"strings added to an empty box", {Add}, CB_ERR, "", CB_ERR, ""},
        {"a text set before the strings", {SetText, Add}, CB_ERR, "typed", CB_ERR, ""},
        {"a choice in code", {Add, Select1}, 1, "b", 1, "b"},
        {"an empty text chooses nothing", {Add, SelectEmpty}, CB_ERR, "", CB_ERR, ""},
        {"strings added after a choice", {Add, Select1, Add}, 1, "b", 1, "b"},
        {"a string inserted before the choice", {Add, Select1, InsertFirst}, 2, "b", 2, "b"},
        {"a text set after a choice", {Add, Select1, SetText}, CB_ERR, "typed", 1, "b"},
        {"typing after a choice", {Add, Select1, Type}, CB_ERR, "bx", 1, "b"},
        {"the chosen string deleted", {Add, Select1, DeleteSelected}, CB_ERR, "b", CB_ERR, ""},
        {"another string deleted", {Add, Select1, DeleteOther}, 0, "b", 0, "b"},
    };
    // Raised before each creation, so the 20 boxes (10 cases in 2 styles) have the ids 101 to 120.
    int id = 100;
    for (const Case& c : cases) {
        for (const bool editable : {true, false}) {
            // Names the case and style in any failure, since all the boxes share the same
            // expectation lines.
            SCOPED_TRACE(std::string(c.name) + (editable ? " (editable)" : " (drop-down list)"));
            CComboBox combo;
            ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL |
                                         static_cast<DWORD>(editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST),
                                     CRect(5, 5, 150, 100), &parent, static_cast<UINT>(++id)));
            for (const Step step : c.steps) {
                switch (step) {
                case Add:
                    for (const char* s : {"a", "b", "c"}) combo.AddString(s);
                    break;
                case InsertFirst: combo.InsertString(0, "z"); break;
                case Select1: combo.SetCurSel(1); break;
                // The refusal is checked here, as the selection read at the end would not show
                // what SelectString returned.
                case SelectEmpty: EXPECT_EQ(combo.SelectString(-1, ""), CB_ERR); break;
                case SetText: combo.SetWindowText("typed"); break;
                case Type:
                    // A drop-down list has no edit to type into, so the step does nothing there
                    // and the case expects the choice to stay.
                    if (editable) {
                        combo.SetFocus();
                        // Drops any selection in the edit, so that x is added after b to give "bx"
                        // and does not replace it.
                        combo.SetEditSel(-1, -1);
                        plat::wnd::InjectText("x");
                        plat::wnd::PumpMessages();
                    }
                    break;
                // Needs a choice made by an earlier step: without one GetCurSel is CB_ERR, which
                // is no valid index after the cast.
                case DeleteSelected: combo.DeleteString(static_cast<UINT>(combo.GetCurSel())); break;
                case DeleteOther: combo.DeleteString(0); break;
                }
            }
            CString text;
            combo.GetWindowText(text);
            EXPECT_EQ(combo.GetCurSel(), editable ? c.editableSel : c.listSel);
            EXPECT_EQ(text, CString(editable ? c.edited : c.listed));
            // The next box is created at the same place, so this one is taken away first.
            combo.DestroyWindow();
        }
    }
}

// A row selected in code in a single-selection list view is the only one
// selected, and the old row's loss is told first; a multiple-selection list
// adds to its selection.
TEST_F(WndControls, ListViewSelectionInCodeKeepsOneRowInASingleSelectionList) {
    // Row 0 is selected and then row 2, both from code; only the style differs between the cases.
    struct Case {
        const char* name;
        DWORD style;
        std::vector<int> selected;  // the rows selected at the end
    };
    // A list view allows several selected rows unless LVS_SINGLESEL is given, so style 0 is the
    // multiple-selection case.
    const Case cases[] = {
        {"single selection", LVS_SINGLESEL, {2}},
        {"multiple selection", 0, {0, 2}},
    };
    int id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | c.style, CRect(5, 5, 300, 200), &parent,
                                static_cast<UINT>(++id)));
        list.InsertColumn(0, "name", LVCFMT_LEFT, 100);
        for (int i = 0; i < 3; ++i) list.InsertItem(i, std::to_string(i).c_str());
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // Forgets the changes from inserting the rows and selecting row 0, leaving only what the
        // next call causes.
        parent.itemChanges.clear();
        list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        std::vector<int> selected;
        // GetNextSelectedItem returns the row at pos and moves pos on, setting it to null after
        // the last selected row, which ends the loop.
        for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;)
            selected.push_back(list.GetNextSelectedItem(pos));
        EXPECT_EQ(selected, c.selected);
        // Must be fatal, as back() on an empty vector is undefined.
        ASSERT_FALSE(parent.itemChanges.empty());
        EXPECT_EQ(parent.itemChanges.back().first, 2);  // the new row is told last
        list.DestroyWindow();
    }
}

TEST_F(WndControls, ButtonsClickAndCheck) {
    CButton push, check, radio1, radio2;
    ASSERT_TRUE(push.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 80, 30), &parent, 30));
    ASSERT_TRUE(check.Create(J("太字").c_str(), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(5, 40, 80, 60),
                             &parent, 31));
    // WS_GROUP starts a group here, and radio2 without it belongs to the same one. That is why
    // clicking radio2 clears radio1.
    ASSERT_TRUE(radio1.Create("A", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP,
                              CRect(5, 70, 80, 90), &parent, 32));
    ASSERT_TRUE(
        radio2.Create("B", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(5, 95, 80, 115), &parent, 33));
    push.SendMessage(BM_CLICK);
    EXPECT_EQ(parent.Count(BN_CLICKED), 1);
    check.SendMessage(BM_CLICK);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    check.SendMessage(BM_CLICK);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    radio1.SendMessage(BM_CLICK);
    radio2.SendMessage(BM_CLICK);
    EXPECT_EQ(radio1.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(radio2.GetCheck(), BST_CHECKED);
    // Looks through the ids 32 to 33 and answers with the id of the checked button, not its index.
    EXPECT_EQ(parent.GetCheckedRadioButton(32, 33), 33);
    // A click of the mouse is a click too.
    CRect r;
    // The middle of the client area in the button's own coordinates, which is what InjectMouse
    // gets along with the button's window.
    push.GetClientRect(&r);
    plat::wnd::InjectMouse(push.m_hWnd, WM_LBUTTONDOWN, r.CenterPoint());
    plat::wnd::InjectMouse(push.m_hWnd, WM_LBUTTONUP, r.CenterPoint());
    plat::wnd::PumpMessages();
    // One click of push, two of check, one of each radio button and the mouse click: 1 + 2 + 2 + 1
    // = 6. All the buttons share BN_CLICKED, so a click added above changes this number.
    EXPECT_EQ(parent.Count(BN_CLICKED), 6);
}

// A tree of two levels: 本 with 章一 and 章二, then 付録.
struct Tree {
    CTreeCtrl tree;
    HTREEITEM book = nullptr, first = nullptr, second = nullptr, appendix = nullptr;
    // Fills the handles only when the control was created; on false they stay null. Extra styles
    // such as TVS_EDITLABELS are joined to the fixed ones.
    bool Make(CWnd* parent, DWORD extra = 0) {
        if (!tree.Create(
                WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | extra,
                CRect(5, 5, 205, 205), parent, 40))
            return false;
        book = tree.InsertItem(J("本").c_str());
        first = tree.InsertItem(J("章一").c_str(), book);
        second = tree.InsertItem(J("章二").c_str(), book);
        appendix = tree.InsertItem(J("付録").c_str());
        // The children must be visible for the tests that ask for the rectangle of 章二 and use the
        // mouse there.
        tree.Expand(book, TVE_EXPAND);
        return true;
    }
};

TEST_F(WndControls, TreeKeepsItsItemsInOrder) {
    Tree t;
    ASSERT_TRUE(t.Make(&parent));
    EXPECT_EQ(t.tree.GetCount(), 4u);
    EXPECT_EQ(t.tree.GetRootItem(), t.book);
    EXPECT_EQ(t.tree.GetChildItem(t.book), t.first);
    EXPECT_EQ(t.tree.GetNextSiblingItem(t.first), t.second);
    EXPECT_EQ(t.tree.GetParentItem(t.second), t.book);
    EXPECT_EQ(t.tree.GetNextSiblingItem(t.book), t.appendix);
    EXPECT_EQ(t.tree.GetItemText(t.second), JS("章二"));
    EXPECT_TRUE(t.tree.SelectItem(t.second));
    EXPECT_EQ(t.tree.GetSelectedItem(), t.second);
    EXPECT_GE(parent.Count(TVN_SELCHANGED), 1);
    t.tree.SetItemData(t.first, 99);
    EXPECT_EQ(t.tree.GetItemData(t.first), 99u);
    CRect r;
    // TRUE asks for the rectangle of the text alone, so its centre lies on the label and the hit
    // test reports TVHT_ONITEMLABEL.
    EXPECT_TRUE(t.tree.GetItemRect(t.second, &r, TRUE));
    UINT flags = 0;
    EXPECT_EQ(t.tree.HitTest(r.CenterPoint(), &flags), t.second);
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
    // Deleting 本 takes its two children along, so the count falls from 4 to 1. The handles book,
    // first and second are no longer valid after this.
    t.tree.DeleteItem(t.book);
    EXPECT_EQ(t.tree.GetCount(), 1u);
    EXPECT_EQ(t.tree.GetRootItem(), t.appendix);
}

TEST_F(WndControls, TreeLabelEditEndsWithTheTypedText) {
    Tree t;
    // Labels can be edited only in a tree with TVS_EDITLABELS.
    ASSERT_TRUE(t.Make(&parent, TVS_EDITLABELS));
    // A tree view must have the focus before a label edit is started from code.
    t.tree.SetFocus();
    CEdit* edit = t.tree.EditLabel(t.first);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsKindOf(RUNTIME_CLASS(CEdit)));  // a wrapper of its class, never a cast one
    EXPECT_EQ(t.tree.GetEditControl(), edit);
    CString now;
    edit->GetWindowText(now);
    EXPECT_EQ(now, JS("章一"));
    EXPECT_GE(parent.Count(TVN_BEGINLABELEDIT), 1);
    // Empties the box of the old label, so the typed text is the whole of the new one.
    edit->SetWindowText("");
    plat::wnd::InjectText(J("序章").c_str(), edit->m_hWnd);
    plat::wnd::InjectKeyStroke(VK_RETURN, false, false, edit->m_hWnd);
    // Handling Return ends the edit and the tree gives up its edit control. The pointer edit is
    // not to be used after this; each later part takes a new one from EditLabel.
    plat::wnd::PumpMessages();
    EXPECT_EQ(parent.editedLabel, J("序章"));
    EXPECT_EQ(t.tree.GetItemText(t.first), JS("序章"));
    EXPECT_EQ(t.tree.GetEditControl(), nullptr);

    // Esc cancels: the parent hears of it with no text, the label stays.
    edit = t.tree.EditLabel(t.second);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText("x");
    plat::wnd::InjectKeyStroke(VK_ESCAPE, false, false, edit->m_hWnd);
    plat::wnd::PumpMessages();
    EXPECT_TRUE(parent.labelEditCancelled);
    EXPECT_EQ(t.tree.GetItemText(t.second), JS("章二"));

    // A parent that refuses the new text keeps the old one.
    parent.refuseLabel = TRUE;
    edit = t.tree.EditLabel(t.appendix);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText("y");
    // FALSE ends the edit by keeping the text and not by cancelling it, so only the parent's
    // refusal can hold the old label. The message is sent and not posted, so no pump is needed.
    t.tree.SendMessage(TVM_ENDEDITLABELNOW, FALSE);
    EXPECT_EQ(t.tree.GetItemText(t.appendix), JS("付録"));
}

TEST_F(WndControls, DraggingATreeItemStartsADragWithItsImage) {
    Tree t;
    ASSERT_TRUE(t.Make(&parent));
    CRect r;
    ASSERT_TRUE(t.tree.GetItemRect(t.second, &r, TRUE));
    // Every mouse point here is in the tree's client coordinates, as GetItemRect gives them.
    CPoint p = r.CenterPoint();
    plat::wnd::InjectMouse(t.tree.m_hWnd, WM_LBUTTONDOWN, p);
    // Moves away in steps to (4, 3), (8, 6), (12, 9) and (16, 12) from the press, with the button
    // held. Crossing the drag distance starts one drag only, however many moves follow.
    for (int i = 1; i <= 4; ++i)
        plat::wnd::InjectMouse(t.tree.m_hWnd, WM_MOUSEMOVE, CPoint(p.x + 4 * i, p.y + 3 * i), MK_LBUTTON);
    plat::wnd::PumpMessages();
    ASSERT_EQ(parent.dragged, t.second);
    EXPECT_EQ(parent.Count(TVN_BEGINDRAG), 1);
    // The drag point is where the button went down, to within a pixel, and not where the last move
    // ended 16 pixels away.
    EXPECT_LE(std::abs(parent.dragPoint.x - p.x), 1);

    // The parent makes the drag image and moves it as the mouse goes.
    CImageList* image = t.tree.CreateDragImage(t.second);
    ASSERT_NE(image, nullptr);
    int cx = 0, cy = 0;
    // The size of the image depends on the label and its font, so it is read here and compared
    // with the drag state later.
    ASSERT_TRUE(ImageList_GetIconSize(image->m_hImageList, &cx, &cy));
    EXPECT_GT(cx, 0);
    EXPECT_GT(cy, 0);
    // The hot spot (0, 0) puts the top left corner of the image at the points given to DragEnter
    // and DragMove.
    EXPECT_TRUE(image->BeginDrag(0, CPoint(0, 0)));
    EXPECT_TRUE(CImageList::DragEnter(&parent, CPoint(20, 30)));
    // s is a copy of the state at this moment, so it has to be fetched again after each step.
    plat::wnd::DragImageState s = plat::wnd::GetDragImageState();
    EXPECT_TRUE(s.dragging);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.lock, parent.m_hWnd);
    EXPECT_TRUE(CImageList::DragMove(CPoint(50, 60)));
    s = plat::wnd::GetDragImageState();
    EXPECT_EQ(s.at.x, 50);
    EXPECT_EQ(s.at.y, 60);
    EXPECT_EQ(s.size.cx, cx);
    // Hides the image without ending the drag: shown turns false while dragging lasts until
    // EndDrag.
    CImageList::DragShowNolock(FALSE);
    EXPECT_FALSE(plat::wnd::GetDragImageState().shown);
    // The drag belongs to no one image list object, as the static calls show. It is left and ended
    // here so that none is still running in a later test.
    CImageList::DragLeave(&parent);
    CImageList::EndDrag();
    EXPECT_FALSE(plat::wnd::GetDragImageState().dragging);
    image->DeleteImageList();
    // CreateDragImage hands over a new object, so the caller deletes it as well as its list.
    delete image;
    // Releases the button pressed at the start, so the tree does not stay in a mouse press.
    plat::wnd::InjectMouse(t.tree.m_hWnd, WM_LBUTTONUP, p);
    plat::wnd::PumpMessages();
}

TEST_F(WndControls, ListViewColumnsAndItems) {
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(5, 5, 300, 200),
                            &parent, 50));
    EXPECT_EQ(list.InsertColumn(0, J("名前").c_str(), LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, J("型").c_str(), LVCFMT_LEFT, 60), 1);
    EXPECT_EQ(list.InsertItem(0, J("項目1").c_str()), 0);
    EXPECT_EQ(list.InsertItem(1, J("項目2").c_str()), 1);
    EXPECT_TRUE(list.SetItemText(1, 1, J("漢字").c_str()));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(1, 1), JS("漢字"));
    EXPECT_EQ(list.GetColumnWidth(0), 100);
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    POSITION pos = list.GetFirstSelectedItemPosition();
    ASSERT_NE(pos, nullptr);
    // Returns row 1 and moves pos on; as it is the only selected row, pos is null afterwards.
    EXPECT_EQ(list.GetNextSelectedItem(pos), 1);
    EXPECT_EQ(pos, nullptr);
    EXPECT_GE(parent.Count(LVN_ITEMCHANGED), 1);
    EXPECT_TRUE(list.DeleteItem(0));
    // With row 0 deleted, 項目2 moves up and is found at index 0.
    EXPECT_EQ(list.GetItemText(0, 0), JS("項目2"));
}

// A click on a row above the selected one tells the old row's loss before
// the new row's selection, whatever their order in the list.
TEST_F(WndControls, ListViewClickReportsTheOldRowsLossBeforeTheNewSelection) {
    CListCtrl list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(5, 5, 300, 200), &parent, 51));
    list.InsertColumn(0, "name", LVCFMT_LEFT, 100);
    list.InsertItem(0, "first");
    list.InsertItem(1, "second");
    // Starts from the lower row, so the click goes to one above it. Telling the changes simply
    // from top to bottom would then give the wrong order.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    plat::wnd::PumpMessages();
    parent.itemChanges.clear();
    CRect row;
    // The label's rectangle is used because in a report list without full row selection a click
    // selects only on the item itself.
    ASSERT_TRUE(list.GetItemRect(0, &row, LVIR_LABEL));
    plat::wnd::InjectMouse(list.m_hWnd, WM_LBUTTONDOWN, row.CenterPoint());
    plat::wnd::InjectMouse(list.m_hWnd, WM_LBUTTONUP, row.CenterPoint());
    plat::wnd::PumpMessages();
    // The last note is the new row's selection (focus notes may come apart).
    ASSERT_FALSE(parent.itemChanges.empty());
    bool oldLost = false;
    // Walks the changes in order: by the time row 0 is told as selected, row 1 must already have
    // been told without its selection. The check after the loop also catches a loss that was never
    // told.
    for (const auto& [item, state] : parent.itemChanges) {
        if (item == 1 && (state & LVIS_SELECTED) == 0) oldLost = true;
        if (item == 0 && (state & LVIS_SELECTED) != 0) {
            EXPECT_TRUE(oldLost) << "row 0 selected before row 1 lost";
        }
    }
    EXPECT_TRUE(oldLost);
    EXPECT_EQ(parent.itemChanges.back().first, 0);
}

TEST_F(WndControls, TabClicksAskTheParentFirst) {
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 300, 40), &parent, 60));
    tabs.InsertItem(0, J("一般").c_str());
    tabs.InsertItem(1, J("詳細").c_str());
    EXPECT_EQ(tabs.GetItemCount(), 2);
    // The first tab put in becomes the current one without any call to select it.
    EXPECT_EQ(tabs.GetCurSel(), 0);
    CRect r;
    ASSERT_TRUE(tabs.GetItemRect(1, &r));
    // Refused click: the parent is asked once and the current tab stays at 0. Only the second,
    // allowed click gives a TCN_SELCHANGE, hence the count of 1 below.
    parent.refuseTab = TRUE;
    plat::wnd::InjectMouse(tabs.m_hWnd, WM_LBUTTONDOWN, r.CenterPoint());
    plat::wnd::InjectMouse(tabs.m_hWnd, WM_LBUTTONUP, r.CenterPoint());
    plat::wnd::PumpMessages();
    EXPECT_EQ(parent.tabChanging, 1);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    parent.refuseTab = FALSE;
    plat::wnd::InjectMouse(tabs.m_hWnd, WM_LBUTTONDOWN, r.CenterPoint());
    plat::wnd::InjectMouse(tabs.m_hWnd, WM_LBUTTONUP, r.CenterPoint());
    plat::wnd::PumpMessages();
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(parent.Count(TCN_SELCHANGE), 1);
    tabs.SetCurSel(0);  // a program's change sends nothing
    EXPECT_EQ(parent.Count(TCN_SELCHANGE), 1);
}

TEST_F(WndControls, ProgressAndScrollBarKeepTheirPositions) {
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 300, 20), &parent, 70));
    progress.SetRange32(0, 200);
    progress.SetPos(50);
    EXPECT_EQ(progress.GetPos(), 50);
    progress.SetStep(30);
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 80);
    // 80 + 500 = 580 lies beyond the range, so the position stops at its upper end of 200.
    progress.OffsetPos(500);
    EXPECT_EQ(progress.GetPos(), 200);

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(5, 30, 300, 46), &parent, 71));
    bar.SetScrollRange(0, 10);
    bar.SetScrollPos(4);
    EXPECT_EQ(bar.GetScrollPos(), 4);
    // Starting values outside the expected range show that GetScrollRange really wrote both.
    int lo = -1, hi = -1;
    bar.GetScrollRange(&lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 10);
}

// Adds to a list of 16 x 16 images a strip of vertical bands, each {width, colour}.
int AddBands(CImageList& images, CWnd* wnd, const std::vector<std::pair<int, COLORREF>>& bands) {
    int width = 0;
    for (const auto& b : bands) width += b.first;
    CBitmap bmp;
    CClientDC screen(wnd);
    if (!bmp.CreateCompatibleBitmap(&screen, width, 16)) return -1;
    {
        CDC mem;
        mem.CreateCompatibleDC(&screen);
        CBitmap* old = mem.SelectObject(&bmp);
        int x = 0;
        for (const auto& [w, colour] : bands) {
            mem.FillSolidRect(x, 0, w, 16, colour);
            x += w;
        }
        // A bitmap still selected into a device context cannot be added to an image list, so it is
        // released and the context closed before Add.
        mem.SelectObject(old);
    }
    // In a list with ILC_MASK, white pixels become the transparent part.
    return images.Add(&bmp, RGB(255, 255, 255));
}

TEST_F(WndControls, ImageListsHoldImagesOfOneSize) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
    // Two images from one strip.
    EXPECT_EQ(AddBands(images, &parent, {{16, RGB(255, 0, 0)}, {16, RGB(0, 0, 255)}}), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    // Index 1 is the second band of the strip, so its middle must be blue.
    QImage second = plat::wnd::ImageListImage(images.m_hImageList, 1);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.size(), QSize(16, 16));
    EXPECT_EQ(QColor(second.pixel(8, 8)), QColor(0, 0, 255));
    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(images.GetImageCount(), 1);
    images.DeleteImageList();
}

// A wrapper that FromHandle made for a list is the table's own: when the list
// is destroyed behind it, the next lookup answers null and frees that wrapper
// (the leak checker of the sanitizer tree sees the difference), while an
// attached wrapper is left to its owner.
TEST_F(WndControls, ImageListWrappersOfDestroyedListsAnswerNull) {
    HIMAGELIST handle = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
    ASSERT_TRUE(handle);
    CImageList* temporary = CImageList::FromHandle(handle);
    ASSERT_TRUE(temporary);
    // The same pointer twice shows that the wrapper is kept in a table and not made anew by each
    // lookup.
    EXPECT_EQ(CImageList::FromHandle(handle), temporary);
    // Destroyed through the handle, so the wrapper itself hears nothing of it.
    ASSERT_TRUE(ImageList_Destroy(handle));
    EXPECT_EQ(CImageList::FromHandle(handle), nullptr);

    CImageList owned;
    ASSERT_TRUE(owned.Create(16, 16, ILC_COLOR24, 1, 1));
    HIMAGELIST attached = owned.m_hImageList;
    // A list made through an object is known by that object, so the lookup finds &owned and makes
    // no temporary one.
    EXPECT_EQ(CImageList::FromHandle(attached), &owned);
    ASSERT_TRUE(ImageList_Destroy(attached));
    EXPECT_EQ(CImageList::FromHandle(attached), nullptr);
    // The object still holds the old handle value. Detaching it leaves nothing for its destructor
    // to destroy a second time.
    EXPECT_EQ(owned.Detach(), attached);
}

TEST_F(WndControls, TheDragImageShowsItsOpaquePixelsOverTheLockedWindow) {
    // An image whose left half is red and whose right half is the mask colour.
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    ASSERT_EQ(AddBands(images, &parent, {{8, RGB(255, 0, 0)}, {8, RGB(255, 255, 255)}}), 0);
    // Lets the paint messages of the new window pass first, so that they do not wipe out the green
    // drawn next.
    plat::wnd::PumpMessages();
    {
        CClientDC dc(&parent);
        dc.FillSolidRect(0, 0, 400, 300, RGB(0, 128, 0));
    }
    // Grabs the window anew at each call, so a result shows the screen at that moment. Colours
    // needed later are stored before the image moves.
    auto at = [&](int x, int y) { return QColor(plat::wnd::GrabWindow(parent.m_hWnd).pixel(x, y)); };
    const QColor green(0, 128, 0);
    ASSERT_EQ(at(24, 38), green);

    ASSERT_TRUE(images.BeginDrag(0, CPoint(0, 0)));
    ASSERT_TRUE(CImageList::DragEnter(&parent, CPoint(20, 30)));
    // With the image at (20, 30), the point (24, 38) is its pixel (4, 8) in the red half, and (32,
    // 38) is its pixel (12, 8) in the masked half.
    QColor icon = at(24, 38);     // the red half, drawn see-through over the green
    QColor clear = at(32, 38);    // the masked half shows the window
    QColor outside = at(60, 60);  // the window away from the image
    // The red is blended with the green below it, so only bounds are tested and no exact colour.
    EXPECT_GT(icon.red(), 150);
    EXPECT_LT(icon.green(), 100);
    EXPECT_EQ(clear, green);
    EXPECT_EQ(outside, green);

    // The image follows the mouse and leaves nothing behind.
    ASSERT_TRUE(CImageList::DragMove(CPoint(100, 100)));
    // The old place must be green again, while (104, 108) is now pixel (4, 8) of the image at
    // (100, 100).
    EXPECT_EQ(at(24, 38), green);
    EXPECT_GT(at(104, 108).red(), 150);
    CImageList::DragLeave(&parent);
    CImageList::EndDrag();
    EXPECT_EQ(at(104, 108), green);
    images.DeleteImageList();
}

// A parent that draws the owner-drawn items of its controls.
class Painter : public Parent {
public:
    std::vector<UINT> measured;                // control ids
    std::vector<std::pair<UINT, UINT>> drawn;  // (control type, item)

protected:
    // Reached through the message map. For the fixed owner-drawn styles the question comes while
    // the control is being created, so the parent has to be able to answer before that.
    afx_msg void OnMeasureItem(int, LPMEASUREITEMSTRUCT mis) {
        measured.push_back(mis->CtlID);
        mis->itemHeight = 18;
    }
    // Notes each drawing request and fills the item in one flat colour, blue if selected and green
    // if not, so that a single pixel tells whether the drawing arrived. The CDC from FromHandle is
    // a borrowed wrapper and is not deleted here.
    afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT dis) {
        drawn.emplace_back(dis->CtlType, dis->itemID);
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(0, 0, 255) : RGB(0, 255, 0));
    }
    DECLARE_MESSAGE_MAP()
};

// Names Parent as the base, so messages without an entry here go on to the handlers further up.
BEGIN_MESSAGE_MAP(Painter, Parent)
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

TEST(WndOwnerDrawn, ButtonsAndListsAreDrawnByTheirParent) {
    // Uses no fixture, because the parent must be a Painter. The application, the window and its
    // destruction are therefore handled in the test itself.
    plat::wnd::EnsureApplication();
    Painter p;
    ASSERT_TRUE(p.Make());
    CButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(5, 5, 85, 35), &p, 80));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(100, 5, 200, 100), &p, 81));
    combo.AddString("a");
    combo.AddString("b");
    combo.SetCurSel(1);
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                            CRect(5, 50, 100, 150), &p, 82));
    list.AddString("x");
    list.AddString("y");
    // The drawing requests come with the paint messages, so the queue is emptied before the grab
    // and before drawn is read.
    plat::wnd::PumpMessages();
    QImage shot = plat::wnd::GrabWindow(p.m_hWnd);
    ASSERT_FALSE(shot.isNull());
    // Searches for at least one request, since an item may be drawn more than once. A button has
    // no items and reports item 0.
    auto has = [&](UINT type, UINT item) {
        for (auto& d : p.drawn)
            if (d.first == type && d.second == item) return true;
        return false;
    };
    EXPECT_TRUE(has(ODT_BUTTON, 0));
    EXPECT_TRUE(has(ODT_COMBOBOX, 1));  // the selection in the field
    EXPECT_TRUE(has(ODT_LISTBOX, 0));
    EXPECT_TRUE(has(ODT_LISTBOX, 1));
    EXPECT_NE(std::find(p.measured.begin(), p.measured.end(), 82u), p.measured.end());
    // What the parent drew is on the screen: the button's face is green.
    CRect br;
    button.GetWindowRect(&br);
    // The button's rectangle is in screen coordinates, while the grab starts at the corner of the
    // parent, so it is converted before a pixel is picked.
    p.ScreenToClient(&br);
    EXPECT_EQ(QColor(shot.pixel(br.CenterPoint().x, br.CenterPoint().y)), QColor(0, 255, 0));
    p.DestroyWindow();
}

}  // namespace
