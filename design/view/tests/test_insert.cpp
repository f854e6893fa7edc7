// Inserting with the insert tools through real input on the form view: what
// each tool makes (kind, text-box flag, frame code), the refusals with their
// messages and the Retry answer that keeps the tool, the item limit, the
// bar code's add-on, the delayed in-place edit, and the view's own class.
#include <QThread>

#include "inplaceedit.h"
#include "kladeapp.h"
#include "kladeoptions.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "ovdtext.h"
#include "plat/msgseam.h"
#include "registrydata.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct InsertForm : ViewForm {
    std::unique_ptr<CClientDC> dc;
    CRect bodyRect;
    InsertForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        dc = view->CreateDrawDC();
        mng->GetPartRect(body, bodyRect);
        Hints().clear();
    }
    ~InsertForm() { plat::msgseam::Clear(); }
    // A layout point of the body partition in device pixels.
    CPoint Body(int x, int y) {
        CPoint p(bodyRect.left + x, bodyRect.top + y);
        dc->LPtoDP(&p);
        return p;
    }
    void Mouse(UINT msg, CPoint p, UINT keys = MK_LBUTTON) {
        plat::wnd::InjectMouse(view->m_hWnd, msg, p, msg == WM_LBUTTONUP ? 0 : keys);
    }
    // The tool armed, then a drag between two device points.
    void Draw(int tool, CPoint from, CPoint to) {
        doc->SetTool(tool);
        Mouse(WM_LBUTTONDOWN, from);
        Mouse(WM_MOUSEMOVE, from + CPoint(3, 0));
        Mouse(WM_MOUSEMOVE, to);
        Mouse(WM_LBUTTONUP, to);
        plat::wnd::PumpMessages();
    }
    int Items() { return static_cast<int>(mng->GetItemList().GetCount()); }
    int Lines() { return static_cast<int>(body->GetGraphItemList().GetCount()); }
    int Figures() { return static_cast<int>(ovd->OvdItemList.GetCount()); }
    // The newest undo step (the list keeps only the last few).
    void* Newest() {
        CPtrList& list = doc->GetUndoMng()->m_UndoList;
        return list.IsEmpty() ? nullptr : list.GetTail();
    }
    void CloseEditor() {
        if (view->m_pEdit) view->EditEnd(FALSE);
    }
};

TEST(ViewInsert, EachToolMakesItsObjectAsOneUndoStep) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    // kind: item kind, partition object kind or overlay kind; code: the
    // text-box flag of a form item, else the frame code.
    struct Case {
        int tool, kind, code;
    };
    const Case forms[] = {{1, MEDKIND_ANK, 0},    {2, MEDKIND_NUM, 0},   {4, MEDKIND_BAR, 0},
                          {5, MEDKIND_BARFIM, 0}, {6, MEDKIND_MEDIA, 0}, {9, MEDKIND_JPN, 0},
                          {10, MEDKIND_MIX, 0},   {11, MEDKIND_OCRB, 0}, {12, MEDKIND_RADIO, 0},
                          {13, MEDKIND_CHECK, 0}, {14, MEDKIND_ANK, 1},  {16, MEDKIND_JPN, 1},
                          {17, MEDKIND_MIX, 1}};
    for (const Case& c : forms) {
        const int items = f.Items();
        void* steps = f.Newest();
        f.Hints().clear();
        f.Draw(c.tool, f.Body(500, 300), f.Body(1600, 600));
        ASSERT_EQ(f.Items(), items + 1) << c.tool;
        CMedItem* item = f.mng->GetSelectList().GetHead();
        EXPECT_EQ(item->GetKind(), c.kind) << c.tool;
        EXPECT_EQ(item->IsTextBox() ? 1 : 0, c.code) << c.tool;
        EXPECT_EQ(f.mng->SearchGroup(item), f.body) << c.tool;
        EXPECT_FALSE(item->GetItemName().IsEmpty()) << c.tool;
        EXPECT_NE(f.Newest(), steps) << c.tool;
        EXPECT_EQ(f.NewestKind(), 1) << c.tool;
        EXPECT_EQ(f.doc->GetTool(), 0) << c.tool;
        EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_TREE), f.Hints().end()) << c.tool;
        if (auto* radio = dynamic_cast<CMedItemRadio*>(item)) {
            EXPECT_FALSE(radio->GetRadioGroup().IsEmpty());
        }
    }
    const Case lines[] = {{18, OVD_KIND_LINE, 0},
                          {19, OVD_KIND_RECT, 0x00},
                          {20, OVD_KIND_RECT, 0x10},
                          {21, OVD_KIND_RECT, 0x40},
                          {27, OVD_KIND_RECT, 0x32}};
    for (const Case& c : lines) {
        const int count = f.Lines();
        void* steps = f.Newest();
        f.Draw(c.tool, f.Body(500, 800), f.Body(1600, 1200));
        ASSERT_EQ(f.Lines(), count + 1) << c.tool;
        COvdItemGraph* line = f.body->GetGraphItemList().GetTail();
        EXPECT_EQ(line->GetKind(), c.kind) << c.tool;
        EXPECT_TRUE(line->GetFloat()) << c.tool;
        if (auto* rect = dynamic_cast<COvdItemRect*>(line)) {
            EXPECT_EQ(rect->GetSubKind(), c.code) << c.tool;
        }
        EXPECT_NE(f.Newest(), steps) << c.tool;
        EXPECT_EQ(f.doc->GetTool(), 0) << c.tool;
    }
    // Undo takes the newest partition line out, redo puts it back.
    const int lineCount = f.Lines();
    f.doc->UndoRedo(FALSE);
    EXPECT_EQ(f.Lines(), lineCount - 1);
    f.doc->UndoRedo(TRUE);
    EXPECT_EQ(f.Lines(), lineCount);
    const Case figures[] = {{30, OVD_KIND_ELLIPSE, 0},
                            {31, OVD_KIND_LINE, 0},
                            {33, OVD_KIND_RECT, 0x00},
                            {34, OVD_KIND_RECT, 0x10},
                            {41, OVD_KIND_RECT, 0x32}};
    for (const Case& c : figures) {
        const int count = f.Figures();
        void* steps = f.Newest();
        f.Draw(c.tool, f.Body(600, 200), f.Body(1500, 500));
        ASSERT_EQ(f.Figures(), count + 1) << c.tool;
        COvdItem* figure = f.ovd->SelectItemList.GetHead();
        EXPECT_EQ(figure->GetKind(), c.kind) << c.tool;
        if (auto* rect = dynamic_cast<COvdItemRect*>(figure)) {
            EXPECT_EQ(rect->GetSubKind(), c.code) << c.tool;
        }
        EXPECT_NE(f.Newest(), steps) << c.tool;
        EXPECT_EQ(f.doc->GetTool(), 0) << c.tool;
    }
    const int figureCount = f.Figures();
    f.doc->UndoRedo(FALSE);
    EXPECT_EQ(f.Figures(), figureCount - 1);
    f.doc->UndoRedo(TRUE);
    EXPECT_EQ(f.Figures(), figureCount);
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(ViewInsert, LiteralToolsOpenTheEditorAndKeepTheTool) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    for (int tool : {3, 7, 8, 15, 29}) {
        const int items = f.Items(), steps = f.UndoSteps();
        f.Draw(tool, f.Body(500, 300), f.Body(1600, 600));
        ASSERT_NE(f.view->m_pEdit, nullptr) << tool;
        EXPECT_EQ(f.view->m_pEdit->m_nKind, tool) << tool;
        EXPECT_EQ(f.doc->GetTool(), tool) << tool;
        EXPECT_EQ(f.Items(), items) << tool;
        EXPECT_EQ(f.UndoSteps(), steps) << tool;
        f.CloseEditor();
    }
    // The overlay text's editor opens at the press.
    f.doc->SetTool(28);
    f.Mouse(WM_LBUTTONDOWN, f.Body(700, 300));
    plat::wnd::PumpMessages();
    ASSERT_NE(f.view->m_pEdit, nullptr);
    EXPECT_EQ(f.view->m_pEdit->m_nKind, 28);
    EXPECT_EQ(f.view->GetDragMode(), 0);
    f.CloseEditor();
}

// The two overlay text tools make their text with Enter: the text box over
// the rectangle drawn, the plain text at the press; one undo step, no message.
TEST(ViewInsert, OverlayTextToolsMakeTheirTextOnEnter) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    for (int tool : {29, 28}) {
        plat::msgseam::Clear();
        const int figures = f.Figures(), steps = f.UndoSteps();
        f.Draw(tool, f.Body(500, 300), f.Body(1600, 600));
        ASSERT_NE(f.view->m_pEdit, nullptr) << tool;
        f.view->m_pEdit->SetWindowText("Total");
        plat::wnd::InjectKeyStroke(VK_RETURN, false, false, f.view->m_pEdit->m_hWnd);
        plat::wnd::PumpMessages();
        EXPECT_EQ(f.view->m_pEdit, nullptr) << tool;
        EXPECT_TRUE(f.Messages().empty()) << tool;
        ASSERT_EQ(f.Figures(), figures + 1) << tool;
        auto* made = dynamic_cast<COvdItemStr*>(f.ovd->OvdItemList.GetTail());
        ASSERT_NE(made, nullptr) << tool;
        EXPECT_STREQ(made->GetString(), "Total");
        EXPECT_EQ(made->IsTextBox(), tool == 29 ? 1 : 0);
        EXPECT_EQ(f.UndoSteps(), steps + 1) << tool;
        EXPECT_EQ(f.doc->GetTool(), 0) << tool;  // none
    }
}

TEST(ViewInsert, RefusalsShowTheirMessageAndRetryKeepsTheTool) {
    struct Case {
        const char* what;
        int tool;
        CPoint from, to;  // in the body partition
        UINT message;
    };
    // The body is 1440 high; a figure of no width fails its placement check.
    const Case cases[] = {
        {"item dragged below its partition", 2, {500, 300}, {1600, 1700}, 502},
        {"rectangle item dragged above its partition", 14, {500, 300}, {1600, -200}, 502},
        {"ellipse of no width", 30, {900, 200}, {900, 600}, 1001},
        {"partition frame of no width", 19, {900, 200}, {900, 600}, 1001},
    };
    for (const Case& c : cases)
        for (int answer : {4, 2}) {
            InsertForm f;
            ASSERT_NE(f.view, nullptr);
            const int items = f.Items(), lines = f.Lines(), figures = f.Figures();
            plat::msgseam::PushAnswer(answer);
            f.Draw(c.tool, f.Body(c.from.x, c.from.y), f.Body(c.to.x, c.to.y));
            EXPECT_EQ(f.Messages(), std::vector<UINT>{c.message}) << c.what;
            EXPECT_EQ(f.doc->GetTool(), answer == 4 ? c.tool : 0) << c.what << " answer " << answer;
            EXPECT_EQ(f.Items(), items) << c.what;
            EXPECT_EQ(f.Lines(), lines) << c.what;
            EXPECT_EQ(f.Figures(), figures) << c.what;
            EXPECT_EQ(f.UndoSteps(), 0) << c.what;
            EXPECT_EQ(GetCapture(), nullptr) << c.what;
        }
}

TEST(ViewInsert, DragsTooSmallForTheToolMakeNothingAndKeepIt) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    // Along one row a single-line item is made; a rectangle item is not.
    f.Draw(1, f.Body(500, 400), f.Body(1600, 400));
    EXPECT_EQ(f.doc->GetTool(), 0);
    EXPECT_EQ(f.UndoSteps(), 1);
    const int items = f.Items();
    for (int tool : {14, 4}) {
        f.Draw(tool, f.Body(500, 400), f.Body(1600, 400));
        EXPECT_EQ(f.doc->GetTool(), tool);
        EXPECT_EQ(f.Items(), items) << tool;
    }
    // No width: nothing, whatever the tool.
    f.Draw(1, f.Body(500, 400), f.Body(500, 600));
    EXPECT_EQ(f.doc->GetTool(), 1);
    EXPECT_EQ(f.Items(), items);
    EXPECT_EQ(f.UndoSteps(), 1);
    EXPECT_TRUE(f.Messages().empty());
}

// A partition lower than the default font takes no single-line or
// rectangle item; a bar code, FIM mark or medium may still be drawn there.
TEST(ViewInsert, PressInALowPartitionStartsNoDrawingForTextTools) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    f.body->SetHeight(f.doc->GetDefFontSize(0) - 1);
    f.mng->GetPosMng()->UpdateOutInfo(POSVIEW_EVERY);
    for (int tool : {1, 14, 4}) {
        f.doc->SetTool(tool);
        f.Mouse(WM_LBUTTONDOWN, f.Body(500, 2));
        plat::wnd::PumpMessages();
        EXPECT_EQ(f.view->GetDragMode(), tool == 4 ? DRAGMODE_TRACK : 0) << tool;
        f.Mouse(WM_LBUTTONUP, f.Body(500, 2));
        plat::wnd::PumpMessages();
    }
}

// With the base-bottom option a single-line item starts one unit higher: a
// press on the first row of a partition draws in the partition above it.
TEST(ViewInsert, BaseBottomLooksOneUnitUp) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    CKladeOptions* options = KladeApp()->m_pOptions;
    ASSERT_NE(options, nullptr);
    const int saved = options->IsBaseBottom;
    options->IsBaseBottom = 1;
    f.doc->SetTool(1);
    CPoint first(f.bodyRect.left + 500, f.bodyRect.top);
    f.dc->LPtoDP(&first);
    f.Mouse(WM_LBUTTONDOWN, first);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->GetDragMode(), DRAGMODE_TRACK);
    EXPECT_LT(f.view->GetPressPoint().y, f.bodyRect.top);
    f.Mouse(WM_LBUTTONUP, first);
    plat::wnd::PumpMessages();
    options->IsBaseBottom = saved;
}

// On a mainframe overlay the image tool places its image at the press.
TEST(ViewInsert, ImageToolOnAMainframeOverlayPlacesAtThePress) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    f.ovd->SetOvdType(1);
    const int figures = f.Figures();
    f.doc->SetTool(32);
    f.Mouse(WM_LBUTTONDOWN, f.Body(4000, 200));
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->GetDragMode(), 0);
    ASSERT_EQ(f.Figures(), figures + 1);
    EXPECT_EQ(f.ovd->SelectItemList.GetHead()->GetKind(), OVD_KIND_IMAGE);
    EXPECT_EQ(f.NewestKind(), 1);
    EXPECT_EQ(f.doc->GetTool(), 0);
    f.Mouse(WM_LBUTTONUP, f.Body(4000, 200));
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.Figures(), figures + 1);
}

TEST(ViewInsert, AtTheItemLimitTheToolStartsNoDrag) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    for (int n = 0; f.Items() < MEDITEM_MAX && n < MEDITEM_MAX; ++n) {
        CString name;
        name.Format("N%d", n);
        f.Add(MEDKIND_ANK, f.body, name, CRect(200, 1300, 400, 1420));
    }
    ASSERT_GE(f.mng->GetItemCount(0), MEDITEM_MAX);
    const int items = f.Items();
    f.doc->SetTool(1);
    f.Mouse(WM_LBUTTONDOWN, f.Body(500, 300));
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->GetDragMode(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    f.Mouse(WM_LBUTTONUP, f.Body(1600, 600));
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.Messages(), std::vector<UINT>{504});
    EXPECT_EQ(f.Items(), items);
    EXPECT_EQ(f.UndoSteps(), 0);
}

TEST(ViewInsert, BarCodeWithAddOnMakesTwoItemsInOneUndoStep) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    CRegistryData* initial = f.doc->GetRegData();
    const CString key = GetSection(REGSEC_BARCODE, 0) + "\\Attribute";
    unsigned char attribute = 0;
    initial->GetData(key, attribute);
    initial->SetData(key, static_cast<unsigned char>(attribute | 0x80));
    // A kind that takes an add-on.
    initial->SetData(GetSection(REGSEC_BARCODE, 0) + "\\Kind", static_cast<unsigned char>(7));
    const int items = f.Items();
    f.Draw(4, f.Body(500, 300), f.Body(1600, 600));
    ASSERT_EQ(f.Items(), items + 2);
    auto* bar = dynamic_cast<CMedItemBar*>(f.mng->GetSelectList().GetHead());
    ASSERT_NE(bar, nullptr);
    CMedItemRec* addOn = bar->GetAddonItem();
    ASSERT_NE(addOn, nullptr);
    EXPECT_NE(f.mng->GetItemList().Find(addOn), nullptr);
    CStringList others;
    f.mng->GetItemNameList(others, addOn);
    EXPECT_EQ(addOn->GetItemName(), AutoAddName(bar->GetItemName(), &others));
    EXPECT_EQ(f.UndoSteps(), 1);
    EXPECT_EQ(f.NewestKind(), 1);
    f.doc->UndoRedo(FALSE);
    EXPECT_EQ(f.Items(), items);
    f.doc->UndoRedo(TRUE);
    EXPECT_EQ(f.Items(), items + 2);
}

TEST(ViewInsert, AreaToolEndsOnceTheAlignmentRan) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    // An area over empty paper aligns nothing: the tool still ends.
    f.Draw(49, f.Body(4000, 1100), f.Body(4500, 1300));
    EXPECT_EQ(f.doc->GetTool(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

// Two clicks on a literal: the first selects it, the second opens its
// editor once the double-click time has passed, unless the literal is locked.
TEST(ViewInsert, SecondClickOnALiteralOpensTheEditorLater) {
    for (int locked : {0, 1}) {
        InsertForm f;
        ASSERT_NE(f.view, nullptr);
        CMedItem* caption = f.mng->SearchItem("Caption", 0);
        if (locked) caption->Lock(1);
        CRect part;
        f.mng->GetPartRect(f.head, part);
        CPoint at = caption->GetItmRect().CenterPoint() + part.TopLeft();
        f.dc->LPtoDP(&at);
        for (int click = 0; click < 2; ++click) {
            f.Mouse(WM_LBUTTONDOWN, at);
            f.Mouse(WM_LBUTTONUP, at);
            plat::wnd::PumpMessages();
        }
        EXPECT_EQ(f.view->m_pEdit, nullptr);
        for (int i = 0; i < 100 && f.view->m_nTimer; ++i) {
            QThread::msleep(20);
            plat::wnd::PumpMessages();
        }
        EXPECT_EQ(f.view->m_pEdit != nullptr, locked == 0) << locked;
        f.CloseEditor();
        EXPECT_EQ(f.mng->GetSelectList().GetHead(), caption);
    }
}

TEST(ViewInsert, TheToolsCursorStaysInTheView) {
    InsertForm f;
    ASSERT_NE(f.view, nullptr);
    char name[64] = {};
    ::GetClassName(f.view->m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "QivFormView");
    CWnd* frame = f.view->GetParentFrame();
    const ULONG_PTR before = ::GetClassLongPtr(frame->m_hWnd, GCL_HCURSOR);
    f.doc->SetTool(1);
    f.view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(f.view->m_hWnd),
                        MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_CROSS));
    EXPECT_EQ(::GetClassLongPtr(frame->m_hWnd, GCL_HCURSOR), before);
}

}  // namespace
