// The form document's commands and their states: every command of the map
// reaches its handler, the enable, check and text rules over a table of
// states, the block menu and the status panes, and the data definition and
// preview with their outside libraries.
#include <filesystem>
#include <functional>
#include <string>

#include "clipfixture.h"
#include "cmnmessage.h"
#include "dlgres.h"
#include "docfiles.h"
#include "formfixture.h"
#include "ovdtext.h"
#include "plat/kernel.h"
#include "plat/menu.h"
#include "plat/msgseam.h"
#include "posmng.h"
#include "qivdatadef.h"
#include "undokinds.h"

namespace seam = plat::msgseam;
namespace fs = std::filesystem;
using doctest::FormFixture;

namespace {

// What the update rule of a command gives.
struct Probe : CCmdUI {
    int enabled = -1;
    int check = -1;
    std::string text;
    bool textSet = false;
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    void SetCheck(int state) override { check = state; }
    void SetText(LPCTSTR t) override {
        text = t;
        textSet = true;
    }
};

Probe Update(CKladeDoc& doc, UINT id, CMenu* menu = nullptr) {
    Probe probe;
    probe.m_nID = id;
    probe.m_pMenu = menu;
    doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe;
}

std::vector<UINT> Messages() { return docfiles::Messages(); }

bool Shown(UINT dialog) {
    for (UINT id : seam::RecordedDialogs())
        if (id == dialog) return true;
    return false;
}

std::string Dialogs() {
    std::string out;
    for (UINT id : seam::RecordedDialogs()) out += std::to_string(id) + " ";
    return out;
}

// An overlay text in the fixture's overlay.
COvdItem* AddOvdText(FormFixture& f, int x) {
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    auto* text = static_cast<COvdItemStr*>(ovd->CreateItem(OVD_KIND_TEXT, 0, 0));
    text->SetColortbl(ovd->GetOvdColorHead());
    CPoint p(x, 1000), q(x + 600, 1200);
    text->SetItmStrPos(p);
    text->SetItmEndPos(q);
    ovd->AddOvdItem(text);
    return text;
}

}  // namespace

// Each command of the map, from a state in which it acts, leaves the trace
// of its own handler: the dialog it runs, the message it shows or the state
// it changes.
TEST(DocumentCommands, EveryCommandReachesItsHandler) {
    struct Case {
        UINT id;
        std::function<void(FormFixture&)> prepare;
        std::function<bool(FormFixture&)> reached;
    };
    auto none = [](FormFixture&) {};
    auto select = [](std::vector<CMedItem * FormFixture::*> items) {
        return [items](FormFixture& f) {
            for (auto m : items) f.doc.GetMedMng()->AddMedItemSelect(f.*m);
        };
    };
    auto dialog = [](FormFixture&) { return !seam::RecordedDialogs().empty(); };
    const Case cases[] = {
        {32805, none, dialog},
        {32816, none, dialog},
        {32817, select({&FormFixture::a, &FormFixture::d}), dialog},
        {32818,
         [](FormFixture& f) {
             f.doc.GetManageOvdItm()->AddOvdItemSelect(AddOvdText(f, 100));
             f.doc.GetManageOvdItm()->AddOvdItemSelect(AddOvdText(f, 1100));
         },
         dialog},
        {32819,
         [](FormFixture& f) {
             f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[0]);
             f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[2]);
         },
         dialog},
        {32859, [](FormFixture& f) { f.doc.GetMedMng()->AddGraphItemSelect(f.line); }, dialog},
        {32820, none, dialog},
        {32821, none, dialog},
        {32860, [](FormFixture& f) { f.doc.GetMedMng()->SetEditMode(3); },
         [](FormFixture& f) {
             return doctest::LastUndo(f.doc) && doctest::LastUndo(f.doc)->GetKind() == UNDO_PARTDISPLAY;
         }},
        {32891, none, [](FormFixture& f) { return f.doc.GetSucceedAttribute() == 1; }},
        {32894, none, [](FormFixture&) { return Shown(IDD_BREAKLIST); }},
        {32901, none, [](FormFixture& f) { return f.doc.IsColorSplit() == TRUE; }},
        {32908,
         [](FormFixture& f) {
             CPosMng* pos = f.doc.GetMedMng()->GetPosMng();
             pos->SetCurrentPos(pos->GetOutInfoHeadPosition(-2, POSMODE_CURRENT), POSMODE_CURRENT);
         },
         dialog},
        {32910, none, [](FormFixture&) { return Messages() == std::vector<UINT>{120}; }},
        {32933, none, [](FormFixture&) { return Messages() == std::vector<UINT>{120}; }},
        {32914, [](FormFixture& f) { f.doc.GetMedMng()->SetEditMode(3); }, dialog},
        {32917,
         [](FormFixture& f) {
             CBlockInfo* blocks = f.doc.GetMedMng()->GetBlockInfo();
             blocks->SetBlock(1);
             blocks->SetBlockCnt(3);
             f.doc.GetMedMng()->GetMedConstMng()->InitPosMng();
         },
         [](FormFixture& f) { return f.doc.GetMedMng()->GetPosMng()->GetCurrentBlock() == 2; }},
        {32927,
         [](FormFixture& f) {
             f.doc.GetMedMng()->SetEditMode(3);
             CPosMng* pos = f.doc.GetMedMng()->GetPosMng();
             pos->ShowGroup("Body", 12, 1, POSMODE_CURRENT);
             pos->UpdateOutInfo(POSMODE_CURRENT);
         },
         [](FormFixture& f) { return f.doc.GetMedMng()->GetPosMng()->GetCurrentPage(POSMODE_CURRENT) == 2; }},
    };
    for (const Case& c : cases) {
        FormFixture f;
        c.prepare(f);
        seam::Clear();
        EXPECT_TRUE(f.doc.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr)) << c.id;
        EXPECT_TRUE(c.reached(f)) << c.id << ": dialogs " << Dialogs();
    }
}

// The rules over a table of states: what each command shows in each.
TEST(DocumentCommands, StateTable) {
    using Prep = std::function<void(FormFixture&)>;
    auto items = [](std::vector<CMedItem * FormFixture::*> which) {
        return [which](FormFixture& f) {
            for (auto m : which) f.doc.GetMedMng()->AddMedItemSelect(f.*m);
        };
    };
    auto ovds = [](std::vector<int> which) {
        return [which](FormFixture& f) {
            for (int i : which) f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[static_cast<size_t>(i)]);
        };
    };
    auto both = [](Prep x, Prep y) {
        return [x, y](FormFixture& f) {
            x(f);
            y(f);
        };
    };
    const Prep none = [](FormFixture&) {};
    const Prep printing = [](FormFixture& f) { f.doc.SetInPreview(TRUE); };
    const Prep previewTab = [](FormFixture& f) { f.doc.GetMedMng()->SetEditMode(3); };
    const Prep twoTexts = items({&FormFixture::a, &FormFixture::d});
    const Prep lineAndItem = [](FormFixture& f) {
        f.doc.GetMedMng()->AddGraphItemSelect(f.line);
        f.doc.GetMedMng()->AddMedItemSelect(f.d);
    };
    const Prep twoOcrB = [](FormFixture& f) {
        CMedItem* x = f.AddItem(f.body, "X", 3000, 100, 800, 200, MEDKIND_OCRB);
        CMedItem* y = f.AddItem(f.body, "Y", 4000, 100, 800, 200, MEDKIND_OCRB);
        f.doc.GetMedMng()->AddMedItemSelect(x);
        f.doc.GetMedMng()->AddMedItemSelect(y);
    };
    const Prep twoOvdTexts = [](FormFixture& f) {
        f.doc.GetManageOvdItm()->AddOvdItemSelect(AddOvdText(f, 100));
        f.doc.GetManageOvdItm()->AddOvdItemSelect(AddOvdText(f, 1100));
    };
    const Prep printerOverlay = [](FormFixture& f) { f.doc.GetManageOvdItm()->SetOvdType(1); };
    const Prep summaryClassIF = [](FormFixture& f) {
        f.doc.GetMedMng()->SetFormatType(5);
        tagmedConst* c = f.doc.GetMedMng()->GetMedConst();
        c->SetByte(MEDCONST_FLAG36, static_cast<BYTE>(c->Byte(MEDCONST_FLAG36) | MEDC36_CLASSIF));
    };
    struct Row {
        const char* state;
        Prep prepare;
        UINT id;
        int enabled;  // -1: the rule leaves it alone
        int check;    // -1: the rule leaves it alone
    };
    const Row rows[] = {
        // Printing disables every format, palette and tool command; zoom stays.
        {"printing", both(printing, twoTexts), 32817, 0, -1},
        {"printing", printing, 32820, 0, -1},
        {"printing", printing, 32821, 0, -1},
        {"printing", printing, 32806, 0, -1},
        {"printing", printing, 32895, 0, -1},
        {"printing", printing, 32877, 0, 0},
        {"printing", printing, 32876, 0, 0},
        {"printing", printing, 32860, 0, -1},
        {"printing", printing, 32891, 0, 0},
        {"printing", printing, 32894, 0, -1},
        {"printing", printing, 32901, 0, 0},
        {"printing", printing, 32780, 0, 0},
        {"printing", printing, 32773, -1, 1},
        {"printing", printing, 33771, -1, 0},
        // The "Preview" tab: layout editor, pages, form tools off, overlay tools on.
        {"preview tab", previewTab, 32914, 1, -1},
        {"preview tab", previewTab, 32926, 0, -1},
        {"preview tab", previewTab, 32780, 0, 0},
        {"preview tab", previewTab, 32843, 0, 0},
        {"preview tab", previewTab, 32799, 1, 0},
        {"all tab", none, 32914, 0, -1},
        {"all tab", none, 32927, 0, -1},
        // Selections.
        {"nothing", none, 32817, 0, -1},
        {"one text item", items({&FormFixture::a}), 32817, 0, -1},
        {"two text items", twoTexts, 32817, 1, -1},
        {"two OCR-B items", twoOcrB, 32817, 0, -1},
        {"two rectangles", ovds({0, 2}), 32819, 1, -1},
        {"two rectangles", ovds({0, 2}), 32818, 0, -1},
        {"two overlay texts", twoOvdTexts, 32818, 1, -1},
        {"one line", [](FormFixture& f) { f.doc.GetMedMng()->AddGraphItemSelect(f.line); }, 32859, 0, -1},
        {"line and item", lineAndItem, 32859, 1, -1},
        {"line and item", lineAndItem, 32876, 1, 0},
        // Locks.
        {"two locked text items",
         [](FormFixture& f) {
             f.a->Lock(1);
             f.d->Lock(1);
             f.doc.GetMedMng()->AddMedItemSelect(f.a);
             f.doc.GetMedMng()->AddMedItemSelect(f.d);
         },
         32817, 0, -1},
        {"locked line and item",
         [](FormFixture& f) {
             f.line->Lock(1);
             f.doc.GetMedMng()->AddGraphItemSelect(f.line);
             f.doc.GetMedMng()->AddMedItemSelect(f.d);
         },
         32859, 0, -1},
        {"locked rectangles",
         [](FormFixture& f) {
             f.o[0]->Lock(1);
             f.o[2]->Lock(1);
             f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[0]);
             f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[2]);
         },
         32819, 0, -1},
        // Overlay types.
        {"printer overlay", printerOverlay, 32821, 0, -1},
        {"printer overlay", printerOverlay, 32820, 1, -1},
        {"printer overlay, item and rectangle",
         both(printerOverlay, both(items({&FormFixture::d}), ovds({0}))), 32876, 0, 0},
        {"printer overlay, rectangles", both(printerOverlay, ovds({0, 2})), 32876, 1, 0},
        // Flags, tools and zoom.
        {"inheriting", [](FormFixture& f) { f.doc.SetSucceedAttribute(1); }, 32891, 1, 1},
        {"colour split", [](FormFixture& f) { f.doc.SetColorSplit(TRUE); }, 32901, 1, 1},
        {"rounding tool", [](FormFixture& f) { f.doc.SetTool(44); }, 32877, 1, 1},
        {"zoom 150", [](FormFixture& f) { f.doc.SetZoom(150); }, 32772, -1, 1},
        {"zoom 150", [](FormFixture& f) { f.doc.SetZoom(150); }, 32773, -1, 0},
        {"zoom 30", [](FormFixture& f) { f.doc.SetZoom(30); }, 32776, -1, 1},
        // Breaks: a summary table with the class-IF mark.
        {"summary, class IF", summaryClassIF, 32894, 1, -1},
        {"card", none, 32894, 0, -1},
        {"shown partitions", none, 32860, 1, -1},
        // Grouping needs two unlocked objects of one partition.
        {"items of two partitions", items({&FormFixture::a, &FormFixture::e}), 32899, 0, -1},
        {"items of one partition", twoTexts, 32899, 1, -1},
        {"two rectangles", ovds({0, 2}), 32899, 1, -1},
        {"one locked of two items",
         [](FormFixture& f) {
             f.a->Lock(1);
             f.doc.GetMedMng()->AddMedItemSelect(f.a);
             f.doc.GetMedMng()->AddMedItemSelect(f.d);
         },
         32899, 0, -1},
    };
    for (const Row& r : rows) {
        FormFixture f;
        r.prepare(f);
        const Probe p = Update(f.doc, r.id);
        EXPECT_EQ(p.enabled, r.enabled) << r.state << ": " << r.id;
        EXPECT_EQ(p.check, r.check) << r.state << ": " << r.id;
    }
}

// Pages in the "Preview" tab: the next page while there is one, the
// previous one from page 2 on; pages count from 1.
TEST(DocumentCommands, Pages) {
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    mng->SetEditMode(3);
    CPosMng* pos = mng->GetPosMng();
    pos->ShowGroup("Body", 12, 1, POSMODE_CURRENT);  // the form runs over a page
    pos->UpdateOutInfo(POSMODE_CURRENT);
    const int pages = pos->GetMaxPage(POSMODE_CURRENT);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(Update(f.doc, 32926).enabled, 0);
    EXPECT_EQ(Update(f.doc, 32927).enabled, 1);
    f.doc.OnCmdMsg(32926, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pos->GetCurrentPage(POSMODE_CURRENT), 1);
    for (int i = 1; i < pages + 2; ++i) f.doc.OnCmdMsg(32927, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pos->GetCurrentPage(POSMODE_CURRENT), pages);
    EXPECT_EQ(Update(f.doc, 32927).enabled, 0);
    EXPECT_EQ(Update(f.doc, 32926).enabled, 1);
}

// The block menu holds one item per block and follows the form's count
// each time it opens; the current block is checked.
TEST(DocumentCommands, BlockMenu) {
    FormFixture f;
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 32915, "x");
    CBlockInfo* blocks = f.doc.GetMedMng()->GetBlockInfo();
    auto ids = [&menu] {
        std::vector<UINT> out;
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
            out.push_back(menu.GetMenuItemID(static_cast<int>(i)));
        return out;
    };
    auto text = [](UINT id, int n) {
        CString t;
        t.Format(MyLoadString(558), n, n);
        (void)id;
        return std::string(t);
    };
    blocks->SetBlock(1);
    blocks->SetBlockCnt(3);
    f.doc.GetMedMng()->GetMedConstMng()->InitPosMng();
    Probe first = Update(f.doc, 32915, &menu);
    EXPECT_EQ(ids(), (std::vector<UINT>{32915, 32916, 32917}));
    EXPECT_EQ(first.text, text(32915, 1));
    EXPECT_EQ(first.enabled, 1);
    EXPECT_EQ(first.check, 1);
    CString second;
    menu.GetMenuString(32917, second, MF_BYCOMMAND);
    EXPECT_EQ(std::string(second), text(32917, 3));
    f.doc.OnCmdMsg(32916, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Update(f.doc, 32916).check, 1);
    EXPECT_EQ(Update(f.doc, 32915, &menu).check, 0);
    // One block: the others go.
    blocks->SetBlockCnt(1);
    f.doc.GetMedMng()->GetPosMng()->SetCurrentBlock(0);
    Update(f.doc, 32915, &menu);
    EXPECT_EQ(ids(), (std::vector<UINT>{32915}));
    // No blocks: the first item says so and is disabled; the command does nothing.
    blocks->SetBlock(0);
    Probe off = Update(f.doc, 32915, &menu);
    EXPECT_EQ(off.text, MyLoadString(559));
    EXPECT_EQ(off.enabled, 0);
    f.doc.OnCmdMsg(32916, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(f.doc.GetMedMng()->GetPosMng()->GetCurrentBlock(), 0);
    // A submenu item is left alone.
    Probe sub;
    sub.m_nID = 32915;
    sub.m_pSubMenu = &menu;
    f.doc.OnCmdMsg(32915, CN_UPDATE_COMMAND_UI, &sub, nullptr);
    EXPECT_EQ(sub.enabled, -1);
    EXPECT_FALSE(sub.textSet);
}

// The status panes: grid force, object name and length.
TEST(DocumentCommands, StatusPanes) {
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    const std::string length = MyLoadString(75);
    struct Case {
        short itemLength;
        const char* shown;
    };
    for (const Case& c : {Case{7, "   7"}, Case{12, "  12"}, Case{123, " 123"}, Case{1234, " 1234"}}) {
        f.doc.ClearSelect(1);
        f.d->SetLength(c.itemLength);
        mng->AddMedItemSelect(f.d);
        EXPECT_EQ(Update(f.doc, 237).text, length + c.shown) << c.itemLength;
    }
    EXPECT_EQ(Update(f.doc, 236).text, "D");
    mng->AddMedItemSelect(f.e);  // two items: the label alone
    EXPECT_EQ(Update(f.doc, 237).text, length);
    f.doc.ClearSelect(1);
    EXPECT_EQ(Update(f.doc, 236).text, "");
    f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[0]);
    EXPECT_EQ(Update(f.doc, 236).text, MyLoadString(70));  // a rectangle
    f.doc.ClearSelect(1);
    mng->AddGraphItemSelect(f.line);
    EXPECT_EQ(Update(f.doc, 236).text, MyLoadString(73));
    f.doc.GetGrid()->SetForce(1);
    Probe force = Update(f.doc, 233);
    EXPECT_EQ(force.text, MyLoadString(61));
    EXPECT_EQ(force.enabled, 1);
    f.doc.GetGrid()->SetForce(0);
    EXPECT_EQ(Update(f.doc, 233).enabled, 0);
    // While the print preview holds the frame the panes are left alone.
    struct BlankHost : doctest::TestHost {
        BOOL IsStatusBarBlank() override { return TRUE; }
    };
    {
        BlankHost blank;
        for (UINT id : {233u, 236u, 237u}) {
            Probe p = Update(f.doc, id);
            EXPECT_FALSE(p.textSet) << id;
            EXPECT_EQ(p.enabled, -1) << id;
        }
    }
    SetKladeDocHost(&f.host);
}

// Attribute inheritance twice is where it began; the colour split without
// the option colours marks the split and colours nothing.
TEST(DocumentCommands, Toggles) {
    FormFixture f;
    f.host.options.MedChangeColorCheck = 0;
    f.host.options.OvdChangeColorCheck = 0;
    f.doc.OnCmdMsg(32891, CN_COMMAND, nullptr, nullptr);
    f.doc.OnCmdMsg(32891, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(f.doc.GetSucceedAttribute(), 0);
    f.doc.OnCmdMsg(32901, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(f.doc.IsColorSplit());
    EXPECT_EQ(Update(f.doc, 32901).check, 1);
    f.doc.OnCmdMsg(32901, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(f.doc.IsColorSplit());
}

// The break-item list shows break items in the item list's order, of a
// share only its source.
TEST(DocumentCommands, BreakItems) {
    FormFixture f;
    f.c->SetBreak(1);
    f.a->SetBreak(1);
    f.b->SetBreak(1);
    f.b->SetShareItem(1);  // a share partner that is not the source
    f.d->SetBreak(1);
    f.d->SetShareItem(1);
    f.d->SetShareOrg(1);
    CMedItemList items;
    f.doc.CollectBreakItems(items);
    std::vector<CMedItem*> got;
    for (POSITION pos = items.GetHeadPosition(); pos;) got.push_back(items.GetNext(pos));
    EXPECT_EQ(got, (std::vector<CMedItem*>{f.a, f.c, f.d}));
}

// --- data definition and preview --------------------------------------------------------------

namespace {

struct OutsideFiles : docfiles::Files {
    OutsideFiles() {
        docfiles::InstallFolder(host.folder / "install");
        // The stand-in converter also gives the script a data definition.
        const fs::path program = host.folder / "bin" / "qivconvert";
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '"
                               << (host.folder / "args").string()
                               << "'\nprintf '[DATA FORMAT]\\nNAME\\n' >> '" << Work(".qiv") << "'\nexit 0\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    // The library with the libraries beside it, which it finds beside itself.
    void Install(const char* library) {
        for (const auto& entry : fs::directory_iterator(fs::path(library).parent_path()))
            if (entry.path().extension() == ".so")
                fs::create_symlink(entry.path(), host.folder / "bin" / entry.path().filename());
    }
    // Flags of the document that the commands must leave as they were.
    static std::string Flags(CKladeDoc& doc) {
        return std::to_string(doc.IsModified()) + std::to_string(doc.GetBackupFlag()) +
               std::to_string(doc.IsDataDefActive()) + std::to_string(doc.IsPreviewSave());
    }
};

}  // namespace

TEST(DataDefinition, MissingLibraryShowsItsMessageAndChangesNothing) {
    for (UINT id : {32910u, 32933u}) {
        OutsideFiles f;
        // The installation folder as the registry gives it, with "\\".
        f.host.installPath = CString(plat::FromNativePath((f.host.folder / "bin").string() + "/").c_str());
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        doc->SetModifiedFlag(FALSE);
        seam::Clear();
        doc->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(Messages(), std::vector<UINT>{120}) << id;
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_NE(seam::Recorded()[0].args.at(0).find(id == 32910 ? "qivdatadef" : "qivviewer"),
                  std::string::npos);
        EXPECT_EQ(seam::Recorded()[0].args.at(0).find('\\'), std::string::npos);  // shown with "/"
        EXPECT_EQ(OutsideFiles::Flags(*doc), "0100") << id;
        EXPECT_EQ(f.host.saveState, 0x80u) << id;
        EXPECT_FALSE(fs::exists(f.host.folder / "args")) << id;  // not even saved
    }
    // A library without the entries: another library under the editor's name.
    {
        OutsideFiles f;
        f.Install(QIVVIEWER_LIBRARY);
        fs::remove(f.host.folder / "bin" / "libqivdatadef.so");
        fs::create_symlink(QIVVIEWER_LIBRARY, f.host.folder / "bin" / "libqivdatadef.so");
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        doc->SetModifiedFlag(FALSE);
        seam::Clear();
        doc->OnCmdMsg(32910, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(Messages(), std::vector<UINT>{120});
        EXPECT_EQ(OutsideFiles::Flags(*doc), "0100");
        EXPECT_EQ(f.host.saveState, 0x80u);
    }
    // A library of that name on the loader's path is not taken either: only
    // the installation folder counts.
    OutsideFiles f;
    f.host.installPath = "";
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    seam::Clear();
    doc->OnCmdMsg(32910, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Messages(), std::vector<UINT>{120});
}

TEST(DataDefinition, SavesWithoutPublishingAndRunsTheEditor) {
    struct Case {
        bool unsaved;
        bool change;
        const char* flags;  // modified, backup, data definition, preview save
    };
    for (const Case& c : {Case{false, true, "1100"}, Case{false, false, "0100"}, Case{true, false, "1100"}}) {
        OutsideFiles f;
        f.Install(QIVDATADEF_LIBRARY);
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        doc->SetModifiedFlag(c.unsaved);
        bool active = false;
        seam::SetDialogScript(IDD_DATADEF, [&](seam::ModalDialog& d) {
            active = doc->IsDataDefActive();
            if (!c.change) return;
            ASSERT_TRUE(d.SetSelection(IDC_DD_LIST, 0));
            d.SetText(IDC_DD_DEF, "HEADSTR(NAME)");
            d.PressButton(IDC_DD_APPLY);
            d.PressButton(IDOK);
        });
        seam::Clear();
        doc->OnCmdMsg(32910, CN_COMMAND, nullptr, nullptr);
        seam::RemoveDialogScript(IDD_DATADEF);
        EXPECT_TRUE(active);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        EXPECT_EQ(f.Args(), "-f\n" + f.Work(".qiv") + "\n" + f.Work(".pmd") + "\n");  // no "-e"
        EXPECT_EQ(OutsideFiles::Flags(*doc), c.flags) << c.unsaved << c.change;
        EXPECT_EQ(f.host.saveState, 0x80u);          // not the user's save
        EXPECT_FALSE(fs::exists(f.Target(".pmd")));  // nothing published
        EXPECT_EQ(docfiles::Read(f.Work(".qiv")).find("HEADSTR(NAME)") != std::string::npos, c.change);
    }
}

TEST(DataDefinition, PreviewShowsTheSavedForm) {
    OutsideFiles f;
    f.Install(QIVVIEWER_LIBRARY);
    auto doc = f.NewForm();
    ASSERT_TRUE(doc);
    doc->SetModifiedFlag(FALSE);
    bool previewSave = false;
    seam::SetDialogScript(3400, [&](seam::ModalDialog&) { previewSave = doc->IsPreviewSave(); });
    seam::Clear();
    doc->OnCmdMsg(32933, CN_COMMAND, nullptr, nullptr);
    seam::RemoveDialogScript(3400);
    EXPECT_TRUE(Shown(3400)) << Dialogs();
    EXPECT_TRUE(previewSave);
    EXPECT_EQ(f.Args(), "-e\n-f\n" + f.Work(".qiv") + "\n" + f.Work(".pmd") + "\n");
    EXPECT_EQ(OutsideFiles::Flags(*doc), "0100");
    EXPECT_EQ(f.host.saveState, 0x80u);
}
// A format dialog applied to three rectangles: one record of kind 28 with
// the three changed objects and their copies side by side, in the dialog's
// order, and the three left selected; undo puts the copies back.
TEST(DocumentCommands, FormatDialogRecordsEveryChangedObject) {
    FormFixture f;
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    for (int i : {0, 2, 4}) ovd->AddOvdItemSelect(f.o[static_cast<size_t>(i)]);
    seam::SetDialogScript(797, [](seam::ModalDialog& d) { d.PressButton(IDOK); });
    f.doc.OnCmdMsg(32819, CN_COMMAND, nullptr, nullptr);
    seam::RemoveDialogScript(797);
    CUndoRecord* record = doctest::LastUndo(f.doc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetKind(), UNDO_DRAWFORMAT);
    std::vector<COvdItem*> changed, copies;
    for (POSITION pos = record->m_list18.GetHeadPosition(); pos;)
        changed.push_back(record->m_list18.GetNext(pos));
    for (POSITION pos = record->m_list19.GetHeadPosition(); pos;)
        copies.push_back(record->m_list19.GetNext(pos));
    EXPECT_EQ(changed, (std::vector<COvdItem*>{f.o[0], f.o[2], f.o[4]}));
    ASSERT_EQ(copies.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(copies[i], changed[i]);
    EXPECT_EQ(ovd->SelectItemList.GetCount(), 3);
    // Nothing chosen: nothing recorded.
    const int count = doctest::UndoCount(f.doc);
    f.doc.OnCmdMsg(32819, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(doctest::UndoCount(f.doc), count);
}

// An overlay document has no print script: both commands leave it alone,
// even with the libraries installed.
TEST(DataDefinition, OverlayDocumentIsLeftAlone) {
    OutsideFiles f;
    f.Install(QIVDATADEF_LIBRARY);
    struct OvdDoc : CKlOvdDoc {};
    OvdDoc doc;
    doc.SetModifiedFlag(TRUE);
    for (UINT id : {32910u, 32933u}) {
        seam::Clear();
        doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        EXPECT_TRUE(seam::Recorded().empty()) << id;
        EXPECT_TRUE(seam::RecordedDialogs().empty()) << id;
        EXPECT_EQ(OutsideFiles::Flags(doc), "1100") << id;
    }
}
