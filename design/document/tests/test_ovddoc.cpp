// The overlay document: new, save and open of an overlay file with their
// refusals, the properties through the real sheet with their undo step, and
// the commands it disables.
#include <fstream>
#include <functional>

#include "dlgres.h"
#include "doctest.h"
#include "plat/dialog.h"
#include "plat/file.h"
#include "undokinds.h"

using doctest::TestHost;

namespace {

namespace seam = plat::msgseam;
namespace fs = std::filesystem;

// An overlay document for use on the stack. It counts requests for the Save As dialog instead of
// opening it, and makes m_tmMed, the remembered file time, reachable for the tests.
class OvdDoc : public CKlOvdDoc {
public:
    // With auto delete on, the framework would delete the document when it closes, which must not
    // happen to an object on the stack.
    OvdDoc() { m_bAutoDelete = FALSE; }
    void RequestSaveAs() override { ++saveAsRequests; }
    int saveAsRequests = 0;
    using CKladeDoc::m_tmMed;
};

// Keeps the order in which the messages appeared, so a comparison checks order as well as numbers.
std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const auto& m : seam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A host that also counts the start request's notes.
class OvdHost : public TestHost {
public:
    // The message seam is shared by all tests, so it is switched to recording and emptied here
    // before a document can report anything.
    OvdHost() {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
    }
    void NotifyOpen(const CString& path, int isMedDoc) override {
        opened.push_back({std::string(path), isMedDoc});
    }
    void NotifySave(const CString& path, int isMedDoc, BOOL existed) override {
        // Both facts go into one number: the document kind, plus 10 if the file existed. An
        // overlay saved for the first time gives 0, saved over itself 10.
        saved.push_back({std::string(path), isMedDoc + (existed ? 10 : 0)});
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    std::vector<std::pair<std::string, int>> opened, saved;
};

// A new overlay document with one line saved at the path.
void SaveOne(OvdHost& host, const std::string& path) {
    OvdDoc doc;
    // A failed ASSERT leaves SaveOne and not the calling test, which then goes on without the
    // file.
    ASSERT_TRUE(doc.OnNewDocument());
    auto* line = new COvdItemLine;
    line->SetItem(CPoint(720, 720), CPoint(2880, 720), CPoint(0, 0));
    doc.GetManageOvdItm()->AddOvdItem(line);
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    (void)host;
}

TEST(OverlayDocument, NewSaveAndOpen) {
    OvdHost host;
    const std::string path = host.Path("OVL1.ovd");
    {
        // The block ends the first document before the second one opens the file, so nothing but
        // the file carries over.
        OvdDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_FALSE(doc.IsMedDoc());
        EXPECT_EQ(doc.GetMedMng()->GetEditMode(), 3);
        EXPECT_EQ(doc.GetManageOvdItm()->GetOvdFileName(), doc.GetTitle());
        // Marked as modified on purpose; otherwise the check after the save could not show that
        // saving clears the flag.
        doc.SetModifiedFlag(TRUE);
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(fs::exists(path));
    }
    // Saving makes no work files, starts no converter and leaves the save state.
    EXPECT_EQ(host.saveState, 0u);
    // The overlay and its side file only.
    for (const auto& entry : fs::directory_iterator(host.folder))
        EXPECT_TRUE(entry.path().extension() == ".ovd" || entry.path().extension() == ".psf") << entry.path();
    ASSERT_EQ(host.saved.size(), 1u);
    EXPECT_EQ(host.saved[0], (std::pair<std::string, int>{path, 0}));
    {
        OvdDoc doc;
        // FALSE keeps the path out of the framework's list of recent files.
        doc.SetPathName(path.c_str(), FALSE);
        ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
        EXPECT_TRUE(doc.GetManageOvdItm()->IsZqOvd());
        EXPECT_EQ(doc.GetManageOvdItm()->GetUpdFlg(), 1);
        EXPECT_EQ(doc.GetMedMng()->GetEditMode(), 3);
        EXPECT_EQ(doc.GetTitle(), "OVL1.ovd");
        EXPECT_TRUE(doc.IsOverlayShow());
        EXPECT_TRUE(Messages().empty());
        // Saved again over itself: the file existed.
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
        EXPECT_EQ(host.saved.back().second, 10);
    }
    // One note for the one open; the save after it added nothing here.
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], (std::pair<std::string, int>{path, 0}));
}

TEST(OverlayDocument, OpenReadsTheOvdFileBesideANameWithoutIt) {
    OvdHost host;
    SaveOne(host, host.Path("PLAIN.ovd"));
    const std::string saved = Read(host.Path("PLAIN.ovd"));
    std::ofstream(host.Path("PLAIN"), std::ios::binary) << "not an overlay";
    OvdDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(host.Path("PLAIN").c_str()));
    // SaveOne wrote exactly one line, so a count of 1 shows that PLAIN.ovd was read and not the
    // unreadable PLAIN beside it.
    EXPECT_EQ(doc.GetManageOvdItm()->OvdItemList.GetCount(), 1);
    // A damaged overlay is refused with the overlay manager's message.
    std::ofstream(host.Path("BAD.ovd"), std::ios::binary) << "not an overlay";
    OvdDoc bad;
    seam::Clear();
    EXPECT_FALSE(bad.OnOpenDocument(host.Path("BAD.ovd").c_str()));
    EXPECT_FALSE(Messages().empty());
    // A missing file: the framework's report.
    OvdDoc missing;
    seam::Clear();
    EXPECT_FALSE(missing.OnOpenDocument(host.Path("NONE.ovd").c_str()));
    EXPECT_EQ(seam::Recorded().size(), 1u);
}

TEST(OverlayDocument, SaveRefusals) {
    OvdHost host;
    const std::string path = host.Path("OVL2.ovd");
    SaveOne(host, path);
    // The bytes of the existing overlay, compared after each case: a refused save must leave the
    // file untouched.
    const std::string before = Read(path);
    // Each case gives the path to save to, a step that puts the document in the state to be
    // refused (null if the path alone is enough), the expected messages, and how often Save As is
    // requested.
    const struct {
        const char* what;
        std::string path;
        std::function<void(OvdDoc&)> prepare;
        std::vector<UINT> messages;
        int saveAs;
    } cases[] = {
        {"path too long", host.Path((std::string(260, 'A') + ".ovd").c_str()), nullptr, {203}, 0},
        {"name refused", host.Path("BAD NAME?.ovd"), nullptr, {202}, 0},
        {"changed on disk", path, [](OvdDoc& d) { d.m_tmMed = CTime(1000); }, {224}, 1},
        {"printer overlay, cancelled",
         host.Path("OVL3.ovd"),
         [](OvdDoc& d) {
             d.GetManageOvdItm()->SetUpdFlg(1);
             d.GetManageOvdItm()->SetQov5Flg(1);
         },
         {205},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OvdDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetPathName(path.c_str(), FALSE);
        doc.m_tmMed = CTime();
        if (c.prepare) c.prepare(doc);
        seam::Clear();
        seam::PushAnswer(IDCANCEL);  // the printer overlay's question
        CFileStatus status;
        // The remembered time is set to the file's real one, so that the document does not look
        // outdated. The "changed on disk" case is left out, since this would overwrite the
        // CTime(1000) its prepare step set.
        if (CFile::GetStatus(path.c_str(), status) && !c.saveAs) doc.m_tmMed = status.m_mtime;
        EXPECT_FALSE(doc.OnSaveDocument(c.path.c_str()));
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(doc.saveAsRequests, c.saveAs);
        // Compared inside EXPECT_TRUE, so a failure does not print the binary contents of both
        // files.
        EXPECT_TRUE(Read(path) == before);
        EXPECT_FALSE(fs::exists(host.Path("OVL3.ovd")));
    }
}

TEST(OverlayDocument, PropertiesAreOneUndoStep) {
    OvdHost host;
    OvdDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CManageOvdItm* ovd = doc.GetManageOvdItm();
    // Starts from mode 0, so that the 1 set by the landscape button is a real change and undo has
    // something to bring back.
    ovd->SetPrtMode(0);
    // Undo has to restore width and height along with the mode, so the size is remembered before
    // the sheet opens.
    const CSize size(ovd->GetWidthSize(), ovd->GetHightSize());
    // The sheet is modal: EditDocProperties returns after it has closed. The script that presses
    // its buttons must therefore be in place before the call.
    seam::SetDialogScript(IDD_PPG_OVDDES, [](seam::ModalDialog& d) {
        d.SetCheck(IDC_MD_PORTRAIT, BST_UNCHECKED);
        d.SetCheck(IDC_MD_LANDSCAPE, BST_CHECKED);
        d.PressButton(IDOK);
    });
    EXPECT_TRUE(doc.EditDocProperties());
    seam::RemoveDialogScript(IDD_PPG_OVDDES);
    EXPECT_EQ(ovd->GetPrtMode(), 1);
    EXPECT_TRUE(doc.IsModified());
    // GetTail must not be called on an empty list, so the test stops here if no step was recorded.
    ASSERT_FALSE(doc.GetUndoMng()->m_UndoList.IsEmpty());
    auto* record = static_cast<CUndoRecord*>(doc.GetUndoMng()->m_UndoList.GetTail());
    EXPECT_EQ(record->GetKind(), UNDO_MEDPROPERTY);
    doc.UndoRedo(FALSE);
    EXPECT_EQ(ovd->GetPrtMode(), 0);
    EXPECT_EQ(CSize(ovd->GetWidthSize(), ovd->GetHightSize()), size);
    doc.UndoRedo(TRUE);
    EXPECT_EQ(ovd->GetPrtMode(), 1);
    // Cancelled: nothing changes and nothing is recorded.
    seam::SetDialogScript(IDD_PPG_OVDDES, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    // Counted after the undo and redo above, so the comparison covers the cancelled sheet alone.
    const auto count = doc.GetUndoMng()->m_UndoList.GetCount();
    EXPECT_FALSE(doc.EditDocProperties());
    seam::RemoveDialogScript(IDD_PPG_OVDDES);
    EXPECT_EQ(doc.GetUndoMng()->m_UndoList.GetCount(), count);
}

// The state the document's update rule gives a command.
struct Probe : CCmdUI {
    // -1 means that the update rule did not make the call. This tells a command without a check
    // mark from one whose check was set to 0.
    int enabled = -1;
    int check = -1;
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int state) override { check = state; }
};

TEST(OverlayDocument, TheCommandsOfTheFormSideAreDisabled) {
    OvdHost host;
    OvdDoc doc;
    // 32806 and 32895 are the two commands that reach the pattern switch on a form document.
    for (UINT id : {32806u, 32895u, 32840u, 32841u, 32817u, 32820u}) {
        Probe probe;
        probe.m_nID = id;
        // TRUE says that the document has an update rule for the command, so the disabled state is
        // its own decision and not the lack of a handler.
        EXPECT_TRUE(doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr)) << id;
        EXPECT_EQ(probe.enabled, 0) << id;
        // 32840 is shown checked although disabled; the others leave the check alone, so the probe
        // keeps its -1.
        EXPECT_EQ(probe.check, id == 32840u ? 1 : -1) << id;
    }
}

}  // namespace
