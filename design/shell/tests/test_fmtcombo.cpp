// The format bar's size and line boxes: what they show for pushed values,
// what Enter and a list row do with their values, the messages of refused
// texts, and how the line box draws its rows.
#include <gtest/gtest.h>

#include "fmtcombo.h"
#include "goldenimage.h"
#include "shelltest.h"
#include "toolbars.h"

namespace seam = plat::msgseam;
using shelltest::Installation;
using shelltest::RunningApp;

namespace {

// Each test gets its own running designer. Members are destroyed in reverse order, so run ends
// before the installation it was started on, and inst must stay declared first. size and line only
// point at boxes owned elsewhere, so they are valid only while run lives.
struct Boxes {
    Installation inst;
    std::unique_ptr<RunningApp> run;
    CFontSizeCombo* size = nullptr;
    CLineWidthCombo* line = nullptr;
    Boxes() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<RunningApp>("NEWONE");
        CFormatToolBar* fmt = run->app->GetToolBarSet()->m_pFmtBar;
        size = fmt->GetFontSizeBox();
        line = fmt->GetLineCombo();
        // Handles whatever the start has posted, so that no late message changes a box after a
        // test has set it.
        plat::wnd::PumpMessages();
    }
};

CString Text(CWnd* wnd) {
    CString text;
    wnd->GetWindowText(text);
    return text;
}

// Reading also clears the record, so each call returns only the numbers recorded since the call
// before or the last seam::Clear().
std::vector<UINT> Messages() {
    std::vector<UINT> out;
    for (const auto& m : seam::Recorded()) out.push_back(m.number);
    seam::Clear();
    return out;
}

}  // namespace

TEST(ShellFormatBoxes, SizeBox) {
    Boxes b;
    ASSERT_TRUE(b.run->started);
    ASSERT_NE(b.size, nullptr);
    EXPECT_EQ(b.size->GetCount(), 17);
    struct Pushed {
        WORD tenths;
        const char* shown;
    };
    // Sizes are tenths of a point: 105 shows as "10.5", while the whole size 100 shows as "10"
    // without a decimal. 30 and 3000 are the ends of the range, and one step beyond either end
    // empties the text.
    for (const Pushed& c : {Pushed{105, "10.5"}, Pushed{100, "10"}, Pushed{30, "3"}, Pushed{3000, "300"},
                            Pushed{29, ""}, Pushed{3001, ""}}) {
        b.size->SetSize(c.tenths);
        EXPECT_EQ(Text(b.size).str(), c.shown) << c.tenths;
    }
    // Starts the typed cases from a valid size, since the last pushed value left the box empty.
    b.size->SetSize(120);
    seam::Clear();
    struct Typed {
        const char* text;
        BOOL ok;
        WORD size;
        const char* shown;
    };
    // The rows depend on their order, because a refused text must leave the size and text of the
    // row before. "2.9" is 29 tenths, below the minimum of 30, so 3000 and "300" stay. "10.55" has
    // one decimal too many. Accepted text loses its outer spaces but keeps its ".0", unlike a
    // pushed 100.
    for (const Typed& c : {Typed{" 10.0 ", TRUE, 100, "10.0"}, Typed{"300", TRUE, 3000, "300"},
                           Typed{"2.9", FALSE, 3000, "300"}, Typed{"10.55", FALSE, 3000, "300"},
                           Typed{"10.1", TRUE, 101, "10.1"}}) {
        SCOPED_TRACE(c.text);
        b.size->SetWindowText(c.text);
        EXPECT_EQ(b.size->Validate(), c.ok);
        EXPECT_EQ(b.size->GetSize(), c.size);
        EXPECT_EQ(b.size->GetLastText().str(), c.shown);
        EXPECT_EQ(Messages(), c.ok ? std::vector<UINT>{} : std::vector<UINT>{2706});
    }
    // Leaving the box puts the last accepted text back.
    b.size->SetWindowText("77x");
    // Sends the parent the notification a combo box gives when it loses the focus. The text
    // expected back is "10.1", the last row accepted above.
    b.size->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FONTSIZE_COMBO, CBN_KILLFOCUS),
                                     reinterpret_cast<LPARAM>(b.size->m_hWnd));
    EXPECT_EQ(Text(b.size).str(), "10.1");
    // A list row counts as chosen without the decimal test.
    b.size->SetCurSel(3);
    // SetCurSel sends no CBN_SELCHANGE, so the handler has to be called by hand.
    b.size->OnSelChange();
    EXPECT_EQ(b.size->GetSize(), 105);
    // Enter in the box's field checks what was typed there.
    b.size->SetWindowText("14");
    // The typing field may be a child window of the box or the box itself, and the key goes to
    // whichever exists. It is posted, not sent, so that it passes through the message loop run
    // below.
    CWnd* field = b.size->GetWindow(GW_CHILD);
    ::PostMessage(field ? field->m_hWnd : b.size->m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
    plat::wnd::PumpMessages();
    EXPECT_EQ(b.size->GetSize(), 140);
}

TEST(ShellFormatBoxes, LineBoxTypedAndChosen) {
    Boxes b;
    ASSERT_TRUE(b.run->started);
    ASSERT_NE(b.line, nullptr);
    EXPECT_EQ(b.line->GetWidth(), -1);
    EXPECT_EQ(b.line->GetKindValue(), 15);
    seam::Clear();
    struct Typed {
        BOOL restricted;
        const char* text;
        BOOL ok;
        int width;
        BYTE kind;
        const char* shown;
    };
    // Widths are tenths of a point, and the rows build on each other. The kind name sets kind 2
    // and width -1, and the refused "0.05" keeps both. In restricted mode 0.2 is refused but 0.3
    // is taken as width 3, with kind 2 still in place.
    const std::vector<Typed> cases = {
        {FALSE, "1.5pt", TRUE, 15, 0, "1.5 pt"},   {FALSE, "1.5 PT", TRUE, 15, 0, "1.5 pt"},
        {FALSE, "1.5", TRUE, 15, 0, "1.5 pt"},     {FALSE, "0.2", TRUE, 2, 0, "0.2 pt"},
        {FALSE, "破線", TRUE, -1, 2, ""},          {FALSE, "0.05", FALSE, -1, 2, ""},
        // A new mode empties the text but keeps the values.
        {TRUE, "0.2", FALSE, -1, 2, ""},           {TRUE, "0.3", TRUE, 3, 2, "0.3 pt"},
        {TRUE, "波線（小）", FALSE, 3, 2, "0.3 pt"},  // not a kind of the short list
    };
    // Neither TRUE nor FALSE, so the first row is sure to call SetMode.
    BOOL mode = -1;
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.restricted != mode) {
            b.line->SetMode(c.restricted);
            mode = c.restricted;
        }
        b.line->SetWindowText(CString::FromUtf8(c.text));
        EXPECT_EQ(b.line->Validate(), c.ok);
        EXPECT_EQ(b.line->GetWidth(), c.width);
        EXPECT_EQ(b.line->GetKind(), c.kind);
        EXPECT_EQ(b.line->GetLastText().str(), c.shown);
        // The number of the refusal depends on the mode, so a box left in the wrong mode fails
        // here too.
        std::vector<UINT> refused{c.restricted ? 1023u : 1002u};
        EXPECT_EQ(Messages(), c.ok ? std::vector<UINT>{} : refused);
    }

    // Rows: a kind row leaves the width at -1, a width row resets the kind.
    b.line->SetMode(FALSE);
    struct Row {
        int row;
        int width;
        BYTE kind;
        WORD value;
    };
    // Rows 17 and 18 share kind 12 and differ only in their value, 15 or 30. Row 0 comes after
    // kind rows to show the kind going back to 0, and row 17 after it to show the width going back
    // to -1.
    for (const Row& c : {Row{18, -1, 12, 30}, Row{16, -1, 11, 0}, Row{0, 2, 0, 0}, Row{17, -1, 12, 15}}) {
        b.line->SetCurSel(c.row);
        b.line->OnSelChange();
        EXPECT_EQ(b.line->GetWidth(), c.width) << c.row;
        EXPECT_EQ(b.line->GetKind(), c.kind) << c.row;
        EXPECT_EQ(b.line->GetKindValue(), c.value) << c.row;
    }
    // The same pushed width twice leaves the caret where the user put it.
    b.line->SetLineWidth(10);
    EXPECT_EQ(Text(b.line).str(), "1.0 pt");
    b.line->SetEditSel(1, 2);
    b.line->SetLineWidth(10);
    EXPECT_EQ(b.line->GetEditSel(), static_cast<DWORD>(MAKELONG(1, 2)));
    b.line->SetLineWidth(201);
    EXPECT_EQ(Text(b.line).str(), "");
}

TEST(ShellFormatBoxes, LineBoxRows) {
    Boxes b;
    ASSERT_TRUE(b.run->started);
    b.line->SetMode(FALSE);
    const int rows = b.line->GetCount();
    ASSERT_EQ(rows, 19);
    // Paints the rows without opening the list, by filling in the structure the system would pass
    // to DrawItem. At 18 pixels a row, 19 rows make a picture 342 pixels high.
    QImage picture = qivtest::Picture(160, 18 * rows, [&](CDC* dc) {
        for (int row = 0; row < rows; ++row) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_COMBOBOX;
            dis.itemID = static_cast<UINT>(row);
            dis.itemAction = ODA_DRAWENTIRE;
            // One selected row brings the highlighted look into the same picture.
            dis.itemState = row == 3 ? ODS_SELECTED : 0;
            dis.hDC = dc->GetSafeHdc();
            dis.rcItem = CRect(0, 18 * row, 160, 18 * row + 18);
            dis.itemData = reinterpret_cast<ULONG_PTR>(b.line->GetItemDataPtr(row));
            b.line->DrawItem(&dis);
        }
    });
    qivtest::ExpectGolden("line_rows", picture);
}
