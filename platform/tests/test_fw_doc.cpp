// Documents, their archives and templates: open, save and close through
// the sample MDI program, the save question, new documents' titles, and
// archives that read damaged files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fwsample.h"
#include "plat/kernel.h"
#include "testenv.h"

namespace seam = plat::msgseam;
using fwsample::Program;
using fwsample::SampleDoc;

namespace {

// Names are joined to one common root, so two uses of the same name meet the same file, and a test
// that reuses a name in a loop has to rewrite it first.
std::string Path(const char* name) { return qivtest::PrivateRoot() + "/" + name; }

// A path as documents keep it: full, in the system's own form.
std::string Full(const std::string& path) {
    // The buffer starts zeroed, so a call that writes nothing into it gives an empty string rather
    // than stray bytes.
    char buffer[MAX_PATH + 1] = {};
    GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
    return buffer;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they lie on the disk. A file that can't be opened gives an
    // empty string, the same as an empty file, so a check for non-empty contents also proves that
    // the file exists.
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Truncating matters where a loop writes one name again: a shorter content must not keep the
    // tail of the longer one before it. The stream closes on return, so the bytes can be read at
    // once.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// A document saved under path with the text, then closed.
void SaveSample(fwsample::SampleApp& app, const std::string& path, const char* text) {
    // A failed ASSERT returns from this helper alone, which is why it is void, and the calling
    // test runs on. The document then stays open, as the close at the end is skipped.
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    doc->m_text = text;
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    doc->OnCloseDocument();
}

size_t FilesIn(const std::string& folder) {
    size_t n = 0;
    // Counts the folder's own regular files, without folders or what lies in them. Comparing two
    // counts shows whether a temporary file was left behind.
    for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

}  // namespace

TEST(FwArchive, ValuesComeBackAsTheyWereStored) {
    std::string path = Path("values.bin");
    // 300 characters are more than a one-byte length can count, so this text needs a longer form
    // of the length than "abc" does.
    CString longText(std::string(300, 'x').c_str());
    {
        // The inner block ends the archive before the file and both before the bytes are read back
        // below: locals go in reverse order, so ar must be declared after f.
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        // The casts choose the operator and so the width of each value on the file. The load below
        // has to name the same types in the same order, or each later value would be read from the
        // wrong place.
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0xBEEF) << static_cast<LONG>(-5) << static_cast<DWORD>(7)
           << static_cast<short>(-2) << 2.5 << CString("") << CString("abc") << longText;
        ar.Close();
    }
    // Little-endian on the file: the word's low byte first.
    EXPECT_EQ(ReadFile(path).substr(0, 3), std::string("\xAB\xEF\xBE", 3));
    CFile f(path.c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    BYTE b = 0;
    WORD w = 0;
    LONG l = 0;
    DWORD dw = 0;
    short s = 0;
    double d = 0;
    // The target starts as "?" so that loading an empty text has to overwrite it; a load that left
    // it alone would fail the check for emptiness.
    CString empty("?"), abc, longBack;
    ar >> b >> w >> l >> dw >> s >> d >> empty >> abc >> longBack;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0xBEEF);
    EXPECT_EQ(l, -5);
    EXPECT_EQ(dw, 7u);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(std::string(abc), "abc");
    EXPECT_EQ(longBack.GetLength(), 300);
}

TEST(FwArchive, DamagedFilesThrowInsteadOfReadingOn) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The literals are split before "abc" because a hex escape takes in all the hex digits that
    // follow, and a, b and c are hex digits.
    const Case cases[] = {
        {"nothing", ""},
        {"half a word", std::string("\x05", 1)},
        {"text longer than the file", std::string("\x0A" "abc", 4)},
        {"huge text length", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7)},
    };
    for (const Case& c : cases) {
        std::string path = Path("damaged.bin");
        WriteFile(path, c.bytes);
        CFile f(path.c_str(), CFile::modeRead);
        CArchive ar(&f, CArchive::load);
        // No cause has this value, so a read that ends without throwing fails the comparison just
        // as a wrong cause does.
        int cause = -1;
        try {
            // One byte is half of a WORD, so that case reads a number. The others, the empty file
            // included, read a text and fail on its length or its characters.
            if (c.bytes.size() == 1) {
                WORD w;
                ar >> w;
            } else {
                CString s;
                ar >> s;
            }
        } catch (CArchiveException* e) {
            // The cause is copied out first: the exception comes as a pointer, and Delete ends its
            // life.
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << c.name;
    }
}

TEST_F(Program, SavedDocumentOpensAgainWithItsText) {
    std::string path = Path("one.smp");
    SaveSample(app, path, "hello");
    // With nothing open, the call below has to load the file; a document still open would be shown
    // again and prove nothing about loading.
    EXPECT_EQ(app.DocCount(), 0);

    CDocument* doc = app.OpenDocumentFile(path.c_str());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(std::string(static_cast<SampleDoc*>(doc)->m_text), "hello");
    EXPECT_EQ(std::string(doc->GetTitle()), "one.smp");
    EXPECT_FALSE(doc->IsModified());
    // The same file again shows the open document; the recent list has it on top.
    EXPECT_EQ(app.OpenDocumentFile(path.c_str()), doc);
    EXPECT_EQ(app.DocCount(), 1);
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    // Compared with the document's own path rather than with path, since documents keep the full
    // form.
    EXPECT_EQ(std::string((*app.m_pRecentFileList)[0]), std::string(doc->GetPathName()));
}

// A drop as the desktop makes it: local files and a remote address.
void DropOn(CWnd* target, const std::vector<std::string>& paths, QPoint at) {
    // Both events only borrow this object, so it is deleted here, after the second one has been
    // delivered.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
    urls << QUrl("https://example.invalid/remote.smp");
    data->setUrls(urls);
    QWidget* host = plat::wnd::WidgetOf(target->m_hWnd);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host, &enter);
    // The target must already accept files, so callers turn that on before they come here.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host, &drop);
    delete data;
    // Messages posted during the drop are handled before the caller looks at the results.
    plat::wnd::PumpMessages();
}

TEST_F(Program, FilesDroppedOnTheFrameOpenOnceItAcceptsThem) {
    std::string one = Path("drop1.smp"), two = Path("drop2.smp");
    SaveSample(app, one, "first");
    SaveSample(app, two, "second");
    // Not accepting: nothing is taken.
    QWidget* host = plat::wnd::WidgetOf(app.m_pMain->m_hWnd);
    EXPECT_FALSE(host->acceptDrops());
    app.m_pMain->DragAcceptFiles();
    EXPECT_TRUE(app.m_pMain->GetExStyle() & WS_EX_ACCEPTFILES);
    DropOn(app.m_pMain, {one, two, one}, QPoint(40, 60));
    // Each local file opens once; the remote one is left out.
    EXPECT_EQ(app.DocCount(), 2);
    CMDIChildWnd* active = app.m_pMain->MDIGetActive();
    ASSERT_NE(active, nullptr);
    // The third name repeats the first. Its document is already open, so it is activated again and
    // ends on top; without the repeat "second" would be the active one.
    EXPECT_EQ(std::string(static_cast<SampleDoc*>(active->GetActiveDocument())->m_text), "first");

    // The handle tells the names and where they fell.
    struct Reader : CWnd {
        std::vector<std::string> names;
        CPoint at;
        BOOL inClient = FALSE;
        LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
            if (msg != WM_DROPFILES) return CWnd::WindowProc(msg, wParam, lParam);
            auto drop = reinterpret_cast<HDROP>(wParam);
            // The index 0xFFFFFFFF asks for the number of names instead of a name.
            for (UINT i = 0; i < ::DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0); ++i) {
                // Eight bytes hold seven characters and the closing null, so "/tmp/abcdefghij"
                // arrives as "/tmp/ab".
                char buf[8];
                ::DragQueryFile(drop, i, buf, sizeof buf);  // cut to the buffer
                names.push_back(buf);
            }
            // The point has to be fetched before DragFinish, which releases the handle. The result
            // tells whether the drop fell in the client area.
            inClient = ::DragQueryPoint(drop, &at);
            ::DragFinish(drop);
            return 0;
        }
    } reader;
    ASSERT_TRUE(reader.CreateEx(0, AfxRegisterWndClass(0), "drop", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr));
    reader.DragAcceptFiles();
    DropOn(&reader, {"/tmp/abcdefghij"}, QPoint(30, 20));
    EXPECT_EQ(reader.names, std::vector<std::string>{"/tmp/ab"});
    EXPECT_TRUE(reader.inClient);
    CPoint origin(0, 0);
    reader.ClientToScreen(&origin);
    CRect outer;
    reader.GetWindowRect(&outer);
    // The drop is placed from the window's outer corner but reported from the client's, so the
    // distance between the two is taken off. With a client starting 2 pixels in and down, (30, 20)
    // would be reported as (28, 18).
    EXPECT_EQ(reader.at, CPoint(30, 20) - (origin - outer.TopLeft()));
    reader.DragAcceptFiles(FALSE);
    EXPECT_FALSE(plat::wnd::WidgetOf(reader.m_hWnd)->acceptDrops());
    reader.DestroyWindow();
}

TEST_F(Program, FailedOpenTellsWhyAndLeavesNoDocument) {
    std::string missing = Path("missing.smp");
    EXPECT_EQ(app.OpenDocumentFile(missing.c_str()), nullptr);
    EXPECT_EQ(app.DocCount(), 0);
    EXPECT_EQ(app.m_pMain->MDIGetActive(), nullptr);
    // The count of living documents shows that the one made for the failed open was destroyed, not
    // just left out of the list.
    EXPECT_EQ(SampleDoc::s_alive, 0);
    auto boxes = seam::Recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].helpId, static_cast<UINT>(AFX_IDP_FILE_NOT_FOUND));
    EXPECT_NE(boxes[0].text.find("missing.smp"), std::string::npos);

    // A file cut short is refused by its archive the same way.
    std::string cut = Path("cut.smp");
    WriteFile(cut, "\x09" "abc");
    EXPECT_EQ(app.OpenDocumentFile(cut.c_str()), nullptr);
    EXPECT_EQ(SampleDoc::s_alive, 0);
    // The box from the missing file is still recorded, so the newest one is looked at.
    EXPECT_EQ(seam::Recorded().back().helpId, static_cast<UINT>(AFX_IDP_ARCH_ENDOFFILE));
}

TEST_F(Program, FailedSaveLeavesTheFileThatWasThere) {
    std::string path = Path("kept.smp");
    SaveSample(app, path, "old");
    const std::string before = ReadFile(path);
    const size_t filesBefore = FilesIn(qivtest::PrivateRoot());
    std::string missingFolder = Path("no/such/folder/new.smp");
    struct Case {
        const char* what;
        bool failStore;
        std::string target;
    };
    const Case cases[] = {
        {"storing throws midway", true, path},
        {"the folder is missing", false, missingFolder},
    };
    for (const Case& c : cases) {
        CDocument* doc = app.OpenDocumentFile(path.c_str());
        ASSERT_NE(doc, nullptr) << c.what;
        // The new text differs from the old in length as well, so even a partly written file would
        // no longer match the bytes taken before.
        static_cast<SampleDoc*>(doc)->m_text = "a much longer new text";
        doc->SetModifiedFlag();
        SampleDoc::s_failStore = c.failStore;
        // Boxes from the round before are dropped, so the count of one further down belongs to
        // this save.
        seam::Clear();
        EXPECT_FALSE(doc->DoSave(c.target.c_str())) << c.what;
        // The switch is static and would make later saves fail too, so it is reset before the
        // checks, one of which may leave the test.
        SampleDoc::s_failStore = false;
        EXPECT_EQ(ReadFile(path), before) << c.what;
        EXPECT_FALSE(std::filesystem::exists(missingFolder)) << c.what;
        // Nothing is left beside the file, the document still holds unsaved
        // changes under its old name, and the user was told.
        EXPECT_EQ(FilesIn(qivtest::PrivateRoot()), filesBefore) << c.what;
        EXPECT_TRUE(doc->IsModified()) << c.what;
        EXPECT_EQ(std::string(doc->GetPathName()), Full(path)) << c.what;
        ASSERT_EQ(seam::Recorded().size(), 1u) << c.what;
        doc->SetModifiedFlag(FALSE);
        // The document must be closed before the next round, or opening the same path would show
        // this one with its edited text instead of reading the file.
        doc->OnCloseDocument();
    }
}

TEST_F(Program, CloseAsksToSaveAModifiedDocument) {
    struct Case {
        int answer;
        bool closed;
        const char* fileAfter;
    };
    const Case cases[] = {
        {IDYES, true, "edited"},
        {IDNO, true, "saved"},
        {IDCANCEL, false, "saved"},
    };
    for (const Case& c : cases) {
        std::string path = Path("ask.smp");
        // Saved anew in each round, because the answer Yes leaves "edited" in the file.
        SaveSample(app, path, "saved");
        std::string before = ReadFile(path);
        auto* doc = static_cast<SampleDoc*>(app.OpenDocumentFile(path.c_str()));
        ASSERT_NE(doc, nullptr);
        doc->m_text = "edited";
        doc->SetModifiedFlag();
        seam::Clear();
        // The answer is queued beforehand: the question is asked and answered inside SendMessage,
        // which returns when the command is done.
        seam::PushAnswer(c.answer);
        app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
        auto boxes = seam::Recorded();
        ASSERT_EQ(boxes.size(), 1u) << c.answer;
        // The mask keeps the bits for the set of buttons, so an icon or default button in the
        // style doesn't matter.
        EXPECT_EQ(boxes[0].style & MB_TYPEMASK, MB_YESNOCANCEL);
        EXPECT_NE(boxes[0].text.find("ask.smp"), std::string::npos);
        EXPECT_EQ(app.DocCount(), c.closed ? 0 : 1) << c.answer;
        CFile f(path.c_str(), CFile::modeRead);
        // Read through an archive, since a stored text carries its length in front and the raw
        // bytes would not equal the plain words.
        CArchive ar(&f, CArchive::load);
        CString text;
        ar >> text;
        EXPECT_EQ(std::string(text), c.fileAfter) << c.answer;
        // After Yes or No the document is gone and doc must not be used; Cancel is the one answer
        // that leaves it alive.
        if (!c.closed) doc->OnCloseDocument();
    }
}

TEST_F(Program, NewDocumentsAreNumberedAndAFailedOneTakesNoNumber) {
    SampleDoc* first = app.NewDoc();
    SampleDoc* second = app.NewDoc();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(std::string(first->GetTitle()), "Sample1");
    EXPECT_EQ(std::string(second->GetTitle()), "Sample2");
    EXPECT_EQ(std::string(second->m_text), "new");

    SampleDoc::s_failNew = true;
    app.OnFileNew();
    EXPECT_EQ(app.DocCount(), 2);
    // The failed document is destroyed as well as uncounted, so the two from before are all that
    // live.
    EXPECT_EQ(SampleDoc::s_alive, 2);
    SampleDoc::s_failNew = false;
    // Two successes and one failure give Sample3; a number spent on the failure would make this
    // Sample4.
    EXPECT_EQ(std::string(app.NewDoc()->GetTitle()), "Sample3");
}

TEST_F(Program, SaveAsProposesTheTitleAndKeepsTheChosenName) {
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    // Cut at the '#', this title leaves "Draft " with a blank at its end. The proposal expected
    // below has no such blank before its extension.
    doc->SetTitle("Draft #2");
    std::string proposed;
    std::string chosen = Path("chosen.smp");
    // The script must be in place before the command, as it runs while the dialog is open. It
    // holds references to proposed and chosen, so it is cleared once the command returns. The
    // proposal is read before the chosen path replaces it.
    seam::SetDialogScript(QIV_IDD_FILESAVE, [&](seam::ModalDialog& d) {
        proposed = d.GetText(QIV_IDC_PATH);
        d.SetText(QIV_IDC_PATH, chosen);
        d.PressButton(IDOK);
    });
    app.m_pMain->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
    seam::ClearDialogScripts();
    // The title up to the first character a file name cannot keep, with the template's extension.
    EXPECT_EQ(proposed, "Draft.smp");
    EXPECT_EQ(std::string(doc->GetPathName()), Full(chosen));
    EXPECT_EQ(std::string(doc->GetTitle()), "chosen.smp");
    EXPECT_FALSE(ReadFile(chosen).empty());

    // Cancelled: nothing is written and the name stays.
    seam::SetDialogScript(QIV_IDD_FILESAVE, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    // A null path asks for a name even though the document already has one, and cancelling that
    // question makes the save return false.
    EXPECT_FALSE(doc->DoSave(nullptr));
    seam::ClearDialogScripts();
    EXPECT_EQ(std::string(doc->GetPathName()), Full(chosen));
}

TEST_F(Program, EveryViewButTheSenderHearsOfAChange) {
    SampleDoc* doc = app.NewDoc();
    ASSERT_NE(doc, nullptr);
    // Opens a second frame, with a view of its own, on the same document, so there is one view to
    // send the change and one to hear it.
    app.m_pMain->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    POSITION pos = doc->GetFirstViewPosition();
    // GetNextView returns the view at pos and moves pos on, so the second call gives the other
    // view.
    auto* a = static_cast<fwsample::SampleView*>(doc->GetNextView(pos));
    auto* b = static_cast<fwsample::SampleView*>(doc->GetNextView(pos));
    ASSERT_TRUE(a && b);
    // Still one for the first view: opening the second window must not run its initial update
    // again.
    EXPECT_EQ(a->m_initialUpdates, 1);
    EXPECT_EQ(b->m_initialUpdates, 1);
    // Hints recorded while the views were set up are dropped, so what follows comes from the one
    // call below.
    a->m_hints.clear();
    b->m_hints.clear();
    doc->UpdateAllViews(a, 17);
    EXPECT_TRUE(a->m_hints.empty());
    EXPECT_EQ(b->m_hints, std::vector<LPARAM>{17});
    // Two frames on one document are numbered in their captions.
    CString caption;
    a->GetParentFrame()->GetWindowText(caption);
    EXPECT_EQ(std::string(caption), "Sample1:1");
}
