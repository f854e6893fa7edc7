// The form document object: its state after construction, its accessors
// and services, and the hints its views receive.
#include <memory>
#include "cmnpaper.h"

#include "doctest.h"
#include "meddesinfo.h"
#include "plat/view.h"

using doctest::TestHost;

namespace {

// A view that notes the hints it is sent.
class RecordingView : public CView {
public:
    // CView leaves this pure virtual, so an empty body is needed before the class can be
    // instantiated.
    void OnDraw(CDC*) override {}
    // Both vectors grow together, so the same index in each belongs to one call. The objects are
    // borrowed: a hint may sit on the sender's stack, and the pointers are good for comparing only
    // while it lives.
    void OnUpdate(CView*, LPARAM hint, CObject* object) override {
        hints.push_back(static_cast<int>(hint));
        objects.push_back(object);
    }
    std::vector<int> hints;
    std::vector<CObject*> objects;
};

}  // namespace

// The host's options are set before the document is built, because the constructor reads them.
// Some are deliberately out of range to show that they are normalised and not stored as given.
TEST(KladeDoc, Defaults) {
    TestHost host;
    host.options.SucceedAttribute = 1;
    host.options.IsBaseBottom = 1;
    host.options.OvdOffset = 50;
    host.options.OvdTarget = 7;  // not a type: 0
    host.options.NoAdjust = 1;
    host.interfaceMode = 5;
    CKladeDoc doc;
    EXPECT_EQ(doc.GetZoom(), 100);
    EXPECT_TRUE(doc.IsOverlayShow());
    EXPECT_EQ(doc.IsPartitionLineShow(), 2);  // the raw bit
    EXPECT_EQ(doc.GetTool(), 0);
    EXPECT_EQ(doc.GetWorkBasePath(), "");
    EXPECT_EQ(doc.GetBackupFlag(), 1);
    EXPECT_TRUE(doc.IsTreeShow());
    EXPECT_TRUE(doc.IsOverlayAvailable());
    EXPECT_FALSE(doc.IsLayoutLineShow());
    EXPECT_FALSE(doc.IsInPreview());
    EXPECT_FALSE(doc.IsRequestedOvd());
    // The host offers 5, which is no valid mode, so the document starts with 0, just as
    // SetInterfaceMode(5) ends at 0 in a later test.
    EXPECT_EQ(doc.GetInterfaceMode(), 0);
    EXPECT_EQ(doc.GetSucceedAttribute(), 1);
    EXPECT_EQ(doc.IsBaseBottom(), 1);
    EXPECT_EQ(doc.GetManageOvdItm()->GetOvdType(), 0);
    EXPECT_EQ(doc.GetManageOvdItm()->GetIconvMode(), 2);
    EXPECT_EQ(doc.GetManageOvdItm()->GetOvdOffset(), 50);
    EXPECT_EQ(host.fontSizeOvdType, 0);
    EXPECT_EQ(doc.GetGrid()->GetGridRect(), CRect(0, 0, 32400, 32400));
    EXPECT_EQ(doc.GetMedMng()->GetMedColorHead()[0], 0x112233u);
    EXPECT_EQ(doc.GetManageOvdItm()->GetOvdColorHead()[0], 0x445566u);
    EXPECT_EQ(doc.GetUndoMng()->GetUndoCount(), 10);
    EXPECT_TRUE(doc.IsMedDoc());
    // The templates create both documents by their class.
    std::unique_ptr<CObject> form(RUNTIME_CLASS(CKladeDoc)->CreateObject());
    std::unique_ptr<CObject> overlay(RUNTIME_CLASS(CKlOvdDoc)->CreateObject());
    // Asserted before the static_cast below, which checks nothing itself and would be undefined on
    // an object of another class.
    ASSERT_NE(dynamic_cast<CKladeDoc*>(form.get()), nullptr);
    EXPECT_TRUE(static_cast<CKladeDoc*>(form.get())->IsMedDoc());
    ASSERT_NE(dynamic_cast<CKlOvdDoc*>(overlay.get()), nullptr);
    // Asked through a CKladeDoc pointer on purpose: the overlay document has to answer for itself
    // even where the caller knows only the form class.
    EXPECT_FALSE(static_cast<CKladeDoc*>(overlay.get())->IsMedDoc());
}

TEST(KladeDoc, StripKnownExt) {
    TestHost host;
    CKladeDoc doc;  // without a template: only ".ovd" is known
    // The directory always goes, the extension only if it is known, and its case does not matter.
    // "/f/a.b.ovd" gives "a.b" because just the last part is cut, "XFORM1.pmd" stays whole, and
    // "ovd" has no dot and so no extension.
    for (auto [path, name] : {std::pair{"/f/XFORM1.ovd", "XFORM1"},
                              {"/f/XFORM1.OVD", "XFORM1"},
                              {"/f/XFORM1.pmd", "XFORM1.pmd"},
                              {"/f/a.b.ovd", "a.b"},
                              {"ovd", "ovd"}})
        EXPECT_EQ(doc.StripKnownExt(path), name) << path;
}

TEST(KladeDoc, WithoutOptionsTheMaskIsBOOO) {
    TestHost host;
    // Has to precede the construction of the document, so that it finds a host without options
    // from the start.
    host.withOptions = false;
    CKladeDoc doc;
    EXPECT_EQ(doc.GetEditMask(), "BOOO");
}

TEST(KladeDoc, DisplayAndModeSetters) {
    TestHost host;
    CKladeDoc doc;
    // The two display switches are independent: hiding the partition lines leaves the overlay
    // visible. Making the overlay unavailable, however, hides it as well.
    doc.SetPartitionLineShow(FALSE);
    EXPECT_TRUE(doc.IsOverlayShow());
    EXPECT_EQ(doc.IsPartitionLineShow(), 0);
    doc.SetOverlayAvailable(FALSE);
    EXPECT_FALSE(doc.IsOverlayShow());
    EXPECT_FALSE(doc.IsOverlayAvailable());
    // Only 1 and 2 are kept in these cases; a value above or below them ends as 0 instead of being
    // clamped to the nearest valid mode.
    for (auto [in, out] : {std::pair{1, 1}, {2, 2}, {5, 0}, {-1, 0}}) {
        doc.SetInterfaceMode(in);
        EXPECT_EQ(doc.GetInterfaceMode(), out);
    }
    doc.SetZoom(150);
    EXPECT_EQ(host.zoomBox, 150);
    // A number that is no tool selects 0 and not the previous tool. 30 is accepted and brings its
    // category, 104, with it.
    doc.SetTool(45);
    EXPECT_EQ(doc.GetTool(), 0);
    doc.SetTool(30);
    EXPECT_EQ(doc.GetToolCategory(), 104);
    // Only a lower bound, so setters may ask for further refreshes without breaking the test.
    EXPECT_GE(host.refreshRequests, 2);
    doc.SetDocMargins(10, 20);
    EXPECT_EQ(doc.GetDocMargin(0), 10);
    EXPECT_EQ(doc.GetDocMargin(7), 20);
}

// The overlay type is the position in the mask, and the letter there says what may be edited: B
// both kinds, M or O just that one. For "BOOO" and type 1 the letter is O, so 'O' is allowed and
// 'M' is not; "BMOO" turns this round. Type 3 lies past the end of "BO", so nothing is allowed.
TEST(KladeDoc, EditMaskByOverlayType) {
    TestHost host;
    struct Case {
        const char* mask;
        BYTE type;
        char kind;
        BOOL allowed;
    } cases[] = {
        {"BOOO", 0, 'M', TRUE},  {"BOOO", 0, 'O', TRUE}, {"BOOO", 1, 'O', TRUE}, {"BOOO", 1, 'M', FALSE},
        {"BOOO", 3, 'M', FALSE}, {"BMOO", 1, 'M', TRUE}, {"BO", 3, 'O', FALSE},  // a mask too short for the
                                                                                 // type allows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.type) + c.kind);
        host.options.EditMaskMode = c.mask;
        CKladeDoc doc;
        doc.GetManageOvdItm()->SetOvdType(c.type);
        EXPECT_EQ(doc.IsEditAllowed(c.kind), c.allowed);
    }
    // Type 7 does not exist and becomes 0, the same rule that the constructor applies to the
    // OvdTarget option.
    EXPECT_EQ(CKladeDoc::ToOvdType(7), 0);
    EXPECT_EQ(CKladeDoc::ToOvdType(3), 3);
}

// Twice the margin comes off each side first, then mode 1 exchanges the results. 1000 by 2000 with
// margins 100 and 50 gives 800 by 1900, or 1900 by 800 in mode 1. A negative rest becomes 0: 150 -
// 200 gives width 0, and 60 - 100 gives a height of 0 that mode 1 turns into the width.
TEST(KladeDoc, OvdPrintSize) {
    TestHost host;
    CKladeDoc doc;
    doc.SetDocMargins(100, 50);
    CManageOvdItm* ovd = doc.GetManageOvdItm();
    struct Case {
        short width, height;
        BYTE mode;
        CSize size;
    } cases[] = {
        {1000, 2000, 0, CSize(800, 1900)},
        {150, 2000, 0, CSize(0, 1900)},  // narrower than twice the margin
        {1000, 2000, 1, CSize(1900, 800)},
        {1000, 60, 1, CSize(0, 800)},
    };
    for (const Case& c : cases) {
        ovd->SetWidthSize(c.width);
        ovd->SetHightSize(c.height);
        ovd->SetPrtMode(c.mode);
        EXPECT_EQ(doc.GetOvdPrintSize(), c.size);
    }
}

TEST(KladeDoc, PaperSizeAndOvdPaperFromForm) {
    TestHost host;
    CKladeDoc doc;
    tagmedConst* c = doc.GetMedMng()->GetMedConst();
    c->SetWord(MEDCONST_MEDHEIGHT, 8000);
    c->SetWord(MEDCONST_MEDWIDTH, 5000);
    EXPECT_EQ(doc.GetMedPaperSize(), CSize(5000, 8000));

    // A user paper (15): the form's size with twice the printer margins.
    c->SetByte(MEDCONST_PAPERSIZE, 15);
    c->SetByte(MDI_ORIENT, 0);
    c->SetByte(MEDCONST_ULINE, 0x80);
    doc.SetOvdPaper(TRUE);
    CManageOvdItm* ovd = doc.GetManageOvdItm();
    EXPECT_EQ(ovd->GetPrtPaper(), 15);
    EXPECT_EQ(ovd->GetPrtMode(), 0);
    EXPECT_EQ(ovd->GetWidthSize(), 5000 + 2 * GetMargin(0));
    EXPECT_EQ(ovd->GetHightSize(), 8000 + 2 * GetMargin(1));
    EXPECT_EQ(ovd->GetUlineMode(), 1);
    // Landscape: exchanged before the margins.
    c->SetByte(MDI_ORIENT, 1);
    c->SetByte(MEDCONST_ULINE, 0);
    doc.SetOvdPaper(TRUE);
    // Only the form's sides change places. The margins stay with their direction, so 8000 gets the
    // margin of index 0 and 5000 that of index 1.
    EXPECT_EQ(ovd->GetWidthSize(), 8000 + 2 * GetMargin(0));
    EXPECT_EQ(ovd->GetHightSize(), 5000 + 2 * GetMargin(1));
    EXPECT_EQ(ovd->GetUlineMode(), 0);
    // A standard paper: its own size, no margins.
    c->SetByte(MEDCONST_PAPERSIZE, 4);
    c->SetByte(MDI_ORIENT, 0);
    doc.SetOvdPaper(TRUE);
    EXPECT_EQ(ovd->GetWidthSize(), GetPaperWidth(4, 0));
    EXPECT_EQ(ovd->GetHightSize(), GetPaperHeight(4, 0));
}

TEST(KladeDoc, OvdPaperFromTheInitialValues) {
    TestHost host;
    CKladeDoc doc;
    // A width no paper would have, so a call that leaves the size alone cannot pass.
    doc.GetManageOvdItm()->SetWidthSize(1);
    doc.SetOvdPaper(FALSE);
    // The expected values are not fixed numbers but worked out from the same sources: unit, form
    // constants, then the registry data. The test stays valid when the defaults change.
    CMedDesInfo info;
    info.SetUnit(doc.GetUnitCode());
    info.CopyMedConst(doc.GetMedMng()->GetMedConst(), FALSE);
    info.ExchangeRegistry(doc.GetRegData(), FALSE);
    EXPECT_EQ(doc.GetManageOvdItm()->GetWidthSize(), info.GetWidthSize());
    EXPECT_EQ(doc.GetManageOvdItm()->GetHightSize(), info.GetHightSize());
    EXPECT_EQ(doc.GetManageOvdItm()->GetPrtPaper(), info.GetPrtPaper());
}

// With argument 0 the state says whether something is selected, with 1 how the selection is
// locked: 1 for all, 0 for none and -1 for a mixture.
TEST(KladeDoc, SelectState) {
    TestHost host;
    CKladeDoc doc;
    CManageOvdItm* ovd = doc.GetManageOvdItm();
    EXPECT_EQ(doc.GetSelectState(0), 0);
    EXPECT_EQ(doc.GetSelectState(1), 0);
    auto* a = new COvdItemLine;
    auto* b = new COvdItemLine;
    // The manager is handed both objects and the test never deletes them, so they must come from
    // new and not from the stack.
    ovd->AddOvdItem(a);
    ovd->AddOvdItem(b);
    a->Lock(1);
    ovd->AddOvdItemSelect(a);
    EXPECT_EQ(doc.GetSelectState(1), 1);  // the only selected one is locked
    ovd->AddOvdItemSelect(b);
    EXPECT_EQ(doc.GetSelectState(0), 1);
    EXPECT_EQ(doc.GetSelectState(1), -1);  // one of two
    ovd->DelOvdItemSelect(a);
    // Taking the locked object out of the selection leaves only the unlocked one, so the mixed
    // state of -1 becomes a plain 0.
    EXPECT_EQ(doc.GetSelectState(1), 0);
}

TEST(KladeDoc, OvdTypeTargetAndToolbarMode) {
    TestHost host;
    CKladeDoc doc;
    EXPECT_EQ(doc.GetToolBarMode(), 1);
    EXPECT_FALSE(doc.IsOvdTypeTarget());
    // Setting the type for everything also stores it in the registry data and tells the format
    // bar. It does not make the type apply to something: that takes a tool or a selection, as the
    // next checks show.
    doc.SetOvdTypeAll(2);
    EXPECT_EQ(doc.GetRegData()->GetOvdType(), 2);
    EXPECT_EQ(host.formatBarModes.back(), 3);
    EXPECT_FALSE(doc.IsOvdTypeTarget());  // no tool, nothing selected
    doc.SetTool(31);
    EXPECT_TRUE(doc.IsOvdTypeTarget());
    CKlOvdDoc ovd;
    EXPECT_EQ(ovd.GetToolBarMode(), 1);
}

TEST(KladeDoc, UnitCodeAndPane) {
    TestHost host;
    CKladeDoc doc;
    // Neither result identifies the unit by itself. Units 1 and 2 share code 2 but differ in their
    // pane, while units 2 and 3 share pane 3 but differ in their code.
    for (auto [unit, code, pane] : {std::tuple{0, 1, 0}, {1, 2, 1}, {2, 2, 3}, {3, 4, 3}}) {
        doc.GetGrid()->SetUnit(unit);
        EXPECT_EQ(doc.GetUnitCode(), code);
        doc.UpdateUnitPane();
        EXPECT_EQ(host.unitPane, pane);
    }
}

TEST(KladeDoc, HintsReachTheViews) {
    TestHost host;
    CKladeDoc doc;
    // The document lives on the stack; with MFC's automatic deletion left on, removing the last
    // view would make it delete itself.
    doc.m_bAutoDelete = FALSE;
    RecordingView view;
    doc.AddView(&view);
    CRectHint rect(CRect(1, 2, 3, 4));
    // A null sender means that no view is left out; a view passed here would not be told of its
    // own change.
    doc.UpdateAllViews(nullptr, HINT_TREE);
    doc.UpdateAllViews(nullptr, HINT_RECT, &rect);
    // Pins the numeric values of the hints, 8 for HINT_TREE and 10 for HINT_RECT, which the
    // property tests spell out as plain numbers.
    EXPECT_EQ(view.hints, (std::vector<int>{8, 10}));
    EXPECT_EQ(view.objects.back(), &rect);
    doc.RemoveView(&view);
}

TEST(KladeDoc, ToolbarRefreshCommands) {
    TestHost host;
    CKladeDoc doc;
    doc.SetZoom(75);
    doc.SetInPreview(TRUE);
    // These two commands must leave both bars alone: the zoom is still the host's -1 and no format
    // push is counted. Only then do 231 and 232 show an effect that is their own, each on one bar.
    for (UINT id : {229u, 230u}) doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(host.stdBarZoom, -1);
    EXPECT_EQ(host.formatPushes, 0);
    doc.OnCmdMsg(231, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(host.stdBarZoom, 75);
    EXPECT_TRUE(host.stdBarPreview);
    doc.OnCmdMsg(232, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(host.formatPushes, 1);
    EXPECT_TRUE(host.fmtBarPreview);
}

TEST(KladeDoc, CatalogueCopyTakesTheWarning) {
    TestHost host;
    CCategory* category = new CCategory;
    category->SetName("Customer");
    // Added before the document exists, since the constructor takes the catalogue over. The list
    // keeps the pointer, so the category must outlive this test body's use of it.
    host.catalogue.GetCategoryList().AddTail(category);
    host.entryWarning = "warning";
    CKladeDoc doc;
    ASSERT_EQ(doc.GetEntryMng()->GetCategoryList().GetCount(), 1);
    // One entry at a different address: the document works on its own copy, and changes to it do
    // not reach the host's category object.
    EXPECT_NE(doc.GetEntryMng()->GetCategoryList().GetHead(), category);
    EXPECT_EQ(doc.GetEntryWarning(), "warning");
}
