// The overlay pattern switch of a form: a designer file read in place of
// the overlay, a missing one made new, one of another format only recorded,
// the question about a changed overlay, and a reading error that brings the
// old overlay back.
#include <fstream>

#include "cmnmessage.h"
#include "doctest.h"
#include "plat/dialog.h"
#include "undokinds.h"

using doctest::TestHost;

namespace {

namespace seam = plat::msgseam;
namespace fs = std::filesystem;

class FormDoc : public CKladeDoc {
public:
    FormDoc() { m_bAutoDelete = FALSE; }
};

class OvdDoc : public CKlOvdDoc {
public:
    OvdDoc() { m_bAutoDelete = FALSE; }
};

COvdItem* AddLine(CManageOvdItm* ovd, int y) {
    auto* line = new COvdItemLine;
    line->SetItem(CPoint(720, y), CPoint(2880, y), CPoint(0, 0));
    ovd->AddOvdItem(line);
    return line;
}

// An overlay file of two lines made by the overlay document.
void WriteOverlay(const std::string& path) {
    OvdDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    AddLine(doc.GetManageOvdItm(), 720);
    AddLine(doc.GetManageOvdItm(), 1440);
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
}

// Runs the switch with the open dialog answered by the path (empty: Cancel).
void Switch(FormDoc& doc, BOOL designer, const std::string& chosen) {
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
        if (chosen.empty()) {
            d.PressButton(IDCANCEL);
            return;
        }
        d.SetText(QIV_IDC_PATH, chosen);
        d.PressButton(IDOK);
    });
    doc.LoadOvdPattern(designer);
    seam::RemoveDialogScript(QIV_IDD_FILEOPEN);
}

class Pattern : public testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        ASSERT_TRUE(doctest::MakeCardForm(doc));
        old = AddLine(doc.GetManageOvdItm(), 360);
        // One undo step the switch must take away.
        doc.PushUndoRecord(doc.NewUndoRecord(UNDO_NEW));
        // Unchanged: the switch asks nothing.
        doc.GetUndoMng()->SetChanged(FALSE);
        seam::Clear();
    }
    std::string Path(const char* name) const { return (host.folder / name).string(); }
    CManageOvdItm* Ovd() { return doc.GetManageOvdItm(); }

    TestHost host;
    FormDoc doc;
    COvdItem* old = nullptr;
};

TEST_F(Pattern, ADesignerFileReplacesTheOverlay) {
    WriteOverlay(Path("OTHER.ovd"));
    seam::Clear();
    Switch(doc, TRUE, Path("OTHER"));  // the extension is added
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(Ovd()->OvdItemList.GetCount(), 2);
    EXPECT_EQ(Ovd()->OvdItemList.Find(old), nullptr);
    EXPECT_TRUE(Ovd()->HoldOvdItemList.IsEmpty());
    EXPECT_EQ(Ovd()->GetChgOvdFlg(), 1);
    EXPECT_EQ(Ovd()->GetChgFileName(), "OTHER.ovd");
    EXPECT_TRUE(Ovd()->IsChgZqOvd());
    EXPECT_EQ(Ovd()->GetUpdFlg(), 1);
    EXPECT_TRUE(doc.IsOverlayAvailable());
    EXPECT_TRUE(doc.GetUndoMng()->m_UndoList.IsEmpty());
}

TEST_F(Pattern, AMissingDesignerFileGivesANewOverlay) {
    Switch(doc, TRUE, Path("NEWONE.ovd"));
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 115u);
    EXPECT_TRUE(Ovd()->OvdItemList.IsEmpty());
    EXPECT_EQ(Ovd()->GetChgFileName(), "NEWONE.ovd");
    EXPECT_EQ(Ovd()->GetUpdFlg(), 0);
    EXPECT_TRUE(doc.GetOvdPath().IsEmpty());
}

TEST_F(Pattern, AFileOfAnotherFormatIsOnlyRecorded) {
    std::ofstream(Path("PRINTER.QOV")) << "printer overlay";
    Switch(doc, FALSE, Path("PRINTER.QOV"));
    EXPECT_TRUE(Ovd()->OvdItemList.IsEmpty());
    EXPECT_EQ(Ovd()->GetChgFileName(), "PRINTER.QOV");
    EXPECT_FALSE(Ovd()->IsChgZqOvd());
    EXPECT_FALSE(doc.IsOverlayAvailable());
}

TEST_F(Pattern, CancelsAndAReadingErrorKeepTheOverlay) {
    Switch(doc, TRUE, "");
    EXPECT_EQ(Ovd()->OvdItemList.GetCount(), 1);
    EXPECT_EQ(doc.GetUndoMng()->m_UndoList.GetCount(), 1);
    // A changed designer overlay asks first; Cancel ends there.
    ASSERT_TRUE(Ovd()->IsZqOvd());
    doc.SetModifiedFlag(TRUE);
    seam::PushAnswer(IDCANCEL);
    bool opened = false;
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
        opened = true;
        d.PressButton(IDCANCEL);
    });
    doc.LoadOvdPattern(TRUE);
    seam::RemoveDialogScript(QIV_IDD_FILEOPEN);
    EXPECT_FALSE(opened);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_NE(seam::Recorded()[0].text.find(MyLoadString(481)), std::string::npos);
    // No: the switch goes on; a damaged file brings the old line back.
    std::ofstream(Path("BAD.ovd")) << "not an overlay";
    seam::Clear();
    seam::PushAnswer(IDNO);
    Switch(doc, TRUE, Path("BAD.ovd"));
    ASSERT_EQ(Ovd()->OvdItemList.GetCount(), 1);
    EXPECT_EQ(Ovd()->OvdItemList.GetHead(), old);
    EXPECT_EQ(Ovd()->GetChgOvdFlg(), 0);
    EXPECT_EQ(doc.GetUndoMng()->m_UndoList.GetCount(), 1);
}

TEST_F(Pattern, BothCommandsReachTheSwitch) {
    for (UINT id : {32806u, 32895u}) {
        int opened = 0;
        seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
            ++opened;
            d.PressButton(IDCANCEL);
        });
        EXPECT_TRUE(doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
        seam::RemoveDialogScript(QIV_IDD_FILEOPEN);
        EXPECT_EQ(opened, 1) << id;
    }
}

}  // namespace
