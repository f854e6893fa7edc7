// The in-place text editor: the texts it shows and stores (cuts on a
// character boundary, line breaks), and edits of new and existing literals
// and overlay texts ended by Enter, Ctrl+Enter and Esc typed into it.
#include "inplaceedit.h"
#include "inplacetext.h"
#include "ovdtext.h"
#include "plat/msgseam.h"
#include "undokinds.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

TEST(InPlaceText, CommitCutsTrimsAndConvertsLineBreaks) {
    const std::string kanji = "\x93\xfa";  // one double-byte character
    struct Case {
        std::string typed;
        int limit;
        // TRUE trims outer spaces and stores CR LF as a bare LF; FALSE keeps the line breaks as
        // typed.
        BOOL literal;
        std::string stored;
    } cases[] = {
        {std::string(1200, 'a'), INPLACE_LIMIT, TRUE, std::string(999, 'a')},
        {std::string(998, 'a') + kanji + "b", INPLACE_LIMIT, TRUE, std::string(998, 'a')},
        {std::string(997, 'a') + kanji + "b", INPLACE_LIMIT, TRUE, std::string(997, 'a') + kanji},
        {std::string(12000, 'x'), INPLACE_LIMIT_TEXTBOX, FALSE, std::string(10000, 'x')},
        {"  one\r\ntwo  ", INPLACE_LIMIT, TRUE, "one\ntwo"},
        {"one\r\ntwo", INPLACE_LIMIT, FALSE, "one\r\ntwo"},
        {"   ", INPLACE_LIMIT, TRUE, ""},
    };
    // The cut counts bytes but never splits a character. With 998 letters the two-byte character
    // would fill bytes 999 and 1000, past the 999 that are kept, so it goes entirely and 998
    // remain. With 997 letters it ends exactly at 999 and stays, and only the "b" is lost.
    for (const Case& c : cases) {
        const CString got = InPlaceCommitText(CString(c.typed.c_str()), c.limit, c.literal);
        EXPECT_EQ(std::string(static_cast<const char*>(got)), c.stored) << c.typed.substr(0, 20);
    }
}

// The last argument chooses the form. FALSE keeps the text before the first break, whether LF or
// CR LF, and drops the space before it. TRUE keeps all lines and turns LF into CR LF, which a
// Windows multi-line edit control needs to break a line.
TEST(InPlaceText, SingleLineEditorShowsTheFirstLine) {
    EXPECT_STREQ(InPlaceShownText("first \nsecond", INPLACE_LITERAL, FALSE), "first");
    EXPECT_STREQ(InPlaceShownText("first\nsecond", INPLACE_RECTLITERAL, TRUE), "first\r\nsecond");
    EXPECT_STREQ(InPlaceShownText("first\r\nsecond", INPLACE_OVDTEXT, FALSE), "first");
    EXPECT_STREQ(InPlaceShownText("one line", INPLACE_LITERAL, FALSE), "one line");
}

namespace {

// Recorded messages are cleared after the form is built, so a later check for an empty list covers
// the test's own steps. The caption is null if the item is not a literal, which the tests that use
// it assert first.
struct EditForm : ViewForm {
    CMedItemLtr* caption = nullptr;
    EditForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        caption = dynamic_cast<CMedItemLtr*>(mng->SearchItem("Caption", 0));
    }
    // Null means no editor is open; the view's pointer is read anew each time because a commit or
    // Esc resets it.
    HWND Editor() const { return view->m_pEdit ? view->m_pEdit->m_hWnd : nullptr; }
    // The messages are pumped before returning, so the key's effect, such as the editor closing,
    // can be checked on the next line.
    void Key(UINT vk, bool control = false) {
        plat::wnd::InjectKeyStroke(vk, false, control, Editor());
        plat::wnd::PumpMessages();
    }
    // This replaces the whole text rather than sending keystrokes, so a line break can be put even
    // into a single-line editor. An editor must be open.
    void Type(const char* text) {
        view->m_pEdit->SetWindowText(text);
        plat::wnd::PumpMessages();
    }
};

}  // namespace

TEST(InPlaceEdit, NewLiteralEscLeavesNothingEnterStoresIt) {
    EditForm f;
    ASSERT_TRUE(f.view && f.caption);
    const int items = f.mng->GetItemList().GetCount();
    const int undos = f.UndoSteps();
    f.doc->SetTool(3);
    // The corners are given in reverse, left 600 and right 200, top 1400 and bottom 1000, and the
    // editor must open all the same.
    f.view->SetLtrEdit(INPLACE_LITERAL, nullptr, nullptr, CRect(600, 1400, 200, 1000));
    ASSERT_NE(f.Editor(), nullptr);
    f.Key(VK_ESCAPE);
    // Esc drops the editor without an item or an undo step, and also puts the tool chosen above
    // back to none.
    EXPECT_EQ(f.view->m_pEdit, nullptr);
    EXPECT_EQ(f.mng->GetItemList().GetCount(), items);
    EXPECT_EQ(f.UndoSteps(), undos);
    EXPECT_EQ(f.doc->GetTool(), 0);  // none

    f.view->SetLtrEdit(INPLACE_LITERAL, nullptr, nullptr, CRect(200, 1000, 1600, 1120));
    ASSERT_NE(f.Editor(), nullptr);
    f.Type("Invoice\r\nNo");
    f.Key(VK_RETURN, true);  // a single-line editor commits on Ctrl+Enter too
    EXPECT_EQ(f.view->m_pEdit, nullptr);
    ASSERT_EQ(f.mng->GetItemList().GetCount(), items + 1);
    EXPECT_EQ(f.UndoSteps(), undos + 1);
    CMedItemLtr* made = nullptr;
    // The new literal is found by elimination: it is the one in the list that is not the caption.
    for (POSITION at = f.mng->GetItemList().GetHeadPosition(); at;)
        if (auto* l = dynamic_cast<CMedItemLtr*>(f.mng->GetItemList().GetNext(at)); l && l != f.caption)
            made = l;
    ASSERT_NE(made, nullptr);
    // The typed CR LF is stored as LF, as in every literal.
    EXPECT_STREQ(made->GetPltdata(), "Invoice\nNo");
    EXPECT_EQ(f.NewestKind(), UNDO_NEW);
    EXPECT_TRUE(f.Messages().empty());
}

// The single-line editor shows a literal's first line; Enter stores what it
// shows, that line alone, as one property step, whether or not the line was
// changed. An untouched one-line text records nothing.
TEST(InPlaceEdit, SingleLineCommitOfATwoLineLiteralStoresItsFirstLine) {
    EditForm f;
    ASSERT_TRUE(f.view && f.caption);
    struct Case {
        const char* stored;
        const char* typed;  // null: left as shown
        const char* after;
        int steps;
    } cases[] = {
        {"line one\nline two", nullptr, "line one", 1},
        {"line one\nline two", "line 1", "line 1", 1},
        {"one line", nullptr, "one line", 0},
        {"line one\nline two", "", "line one\nline two", 0},
    };
    // The text is set directly and the undo steps are counted afterwards, so the difference is the
    // edit's alone. An untouched two-line text still makes a step because the shown "line one"
    // differs from what is stored. An emptied editor changes nothing: the literal keeps both lines
    // and no step is recorded.
    for (const Case& c : cases) {
        f.caption->SetPltdata(c.stored);
        const int undos = f.UndoSteps();
        f.view->SetLtrEdit(0, f.caption, nullptr, CRect());
        ASSERT_NE(f.Editor(), nullptr);
        CString shown;
        f.view->m_pEdit->GetWindowText(shown);
        EXPECT_EQ(shown.Find('\n'), -1) << c.stored;
        if (c.typed) f.Type(c.typed);
        f.Key(VK_RETURN);
        EXPECT_EQ(f.view->m_pEdit, nullptr);
        EXPECT_STREQ(f.caption->GetPltdata(), c.after) << c.stored << " / " << (c.typed ? c.typed : "-");
        EXPECT_EQ(f.UndoSteps(), undos + c.steps) << c.stored;
        // Undone, the literal has its two lines again.
        if (c.steps) {
            EXPECT_EQ(f.NewestKind(), UNDO_PROPERTY);
            f.doc->UndoRedo(FALSE);
            EXPECT_STREQ(f.caption->GetPltdata(), c.stored);
        }
    }
    EXPECT_TRUE(f.Messages().empty());

    f.view->SetLtrEdit(0, f.caption, nullptr, CRect());
    f.Type(std::string(1200, 'z').c_str());
    // Ending the edit from code takes the same cut as a typed commit: 1200 characters become 999.
    f.view->EditEnd(TRUE);
    EXPECT_EQ(f.caption->GetPltdata().GetLength(), 999);
    EXPECT_EQ(f.NewestKind(), UNDO_PROPERTY);
    EXPECT_EQ(f.view->EditEnd(TRUE), 0);  // none open any more
}

TEST(InPlaceEdit, TextBoxOverlayTextBreaksLinesOnCtrlEnter) {
    EditForm f;
    ASSERT_TRUE(f.view);
    const int undos = f.UndoSteps();
    f.view->SetLtrEdit(INPLACE_OVDTEXTBOX, nullptr, nullptr, CRect(3900, 2200, 5400, 3000));
    ASSERT_NE(f.Editor(), nullptr);
    EXPECT_EQ(f.view->m_pEdit->GetLimitText(), static_cast<UINT>(INPLACE_LIMIT_TEXTBOX));
    // Ctrl+Enter must not commit here, unlike in the single-line editor.
    f.Key(VK_RETURN, true);
    EXPECT_NE(f.view->m_pEdit, nullptr);  // the editor goes on
    // The text set here replaces the break that Ctrl+Enter may have put in, so the stored string
    // is exactly this one.
    f.Type("north\r\nsouth");
    f.Key(VK_RETURN);
    EXPECT_EQ(f.view->m_pEdit, nullptr);
    COvdItemStr* made = nullptr;
    // The walk keeps the last text item in the list.
    for (POSITION at = f.ovd->OvdItemList.GetHeadPosition(); at;)
        if (auto* s = dynamic_cast<COvdItemStr*>(f.ovd->OvdItemList.GetNext(at))) made = s;
    EXPECT_TRUE(f.Messages().empty());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsTextBox());
    // Overlay text keeps CR LF, where a literal would store LF.
    EXPECT_STREQ(made->GetString(), "north\r\nsouth");
    // The rectangle passed to SetLtrEdit becomes the item's two corners unchanged.
    EXPECT_EQ(made->GetItmStrPos(), CPoint(3900, 2200));
    EXPECT_EQ(made->GetItmEndPos(), CPoint(5400, 3000));
    EXPECT_EQ(f.UndoSteps(), undos + 1);
    EXPECT_EQ(f.NewestKind(), UNDO_NEW);
}
