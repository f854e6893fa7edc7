// The common dialogs under test: file open and save, colour, font, folder
// browse and print answered by scripts, cancelled when nobody answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>
#include <string>

#include "plat/dialog.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/print.h"
#include "plat/sjis.h"
#include "plat/winapp.h"

namespace {

namespace seam = plat::msgseam;

std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

class WndCommonDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        // Scripts and mode are shared by the whole process, so each test starts from a known state
        // and clears its scripts again at the end.
        seam::SetMode(seam::Mode::Record);
        seam::ClearDialogScripts();
    }
    void TearDown() override { seam::ClearDialogScripts(); }
};

TEST_F(WndCommonDialogs, OpenDialogGivesThePathTheScriptChose) {
    std::string shown;
    // The script runs inside DoModal, so capturing locals by reference is fine. It reads the path
    // field before overwriting it, which catches the name the dialog started with.
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [&](seam::ModalDialog& d) {
        shown = d.GetText(QIV_IDC_PATH);
        d.SetText(QIV_IDC_PATH, J("/帳票/見積書.pmd"));
        d.PressButton(IDOK);
    });
    // The filter is a list of description and pattern pairs split by "|" and ended by "||". The
    // J() strings die at the end of this declaration, yet the name and filter are used later, so
    // the dialog has to keep its own copies.
    CFileDialog dlg(TRUE, "pmd", J("旧.pmd").c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    J("帳票 (*.pmd)|*.pmd|すべて (*.*)|*.*||").c_str());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, J("旧.pmd"));
    EXPECT_EQ(std::string(dlg.GetPathName()), J("/帳票/見積書.pmd"));
    EXPECT_EQ(std::string(dlg.GetFileName()), J("見積書.pmd"));
    EXPECT_EQ(std::string(dlg.GetFileTitle()), J("見積書"));
    EXPECT_EQ(std::string(dlg.GetFileExt()), "pmd");
    EXPECT_EQ(std::string(dlg.GetFolderPath()), J("/帳票"));
    // The filter reached the structure with NUL separators.
    EXPECT_STREQ(dlg.m_ofn.lpstrFilter, J("帳票 (*.pmd)").c_str());
    // Strings in the list follow one another with a NUL between, so the pattern begins one past
    // the end of the description.
    EXPECT_STREQ(dlg.m_ofn.lpstrFilter + std::strlen(dlg.m_ofn.lpstrFilter) + 1, "*.pmd");
}

// What Qt's file dialog makes of a name filter: the patterns in its last
// parentheses, separated by spaces.
QStringList QtPatterns(const QString& filter) {
    // The match is tied to the end of the text, so earlier parentheses in a description don't
    // count. A filter without any is itself taken as the single pattern.
    QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(([^()]*)\\)$")).match(filter);
    return m.hasMatch() ? m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{filter};
}

TEST_F(WndCommonDialogs, FiltersListTheFilesOfEveryPatternOfTheirColumn) {
    // The filter goes in as Shift-JIS, and the Qt form comes out as UTF-8. The files are listed in
    // name order, where upper case sorts first, hence README at the front.
    struct Case {
        const char* filter;  // as CFileDialog takes it
        const char* qt;      // what Qt's dialog gets
        std::vector<std::string> listed;  // of a.bmp b.png c.tif d.tiff e.pmd README
    };
    const Case cases[] = {
        {"イメージ ファイル (*.bmp;*.png;*.tif;*.tiff)|*.bmp;*.png;*.tif;*.tiff||",
         "イメージ ファイル (*.bmp *.png *.tif *.tiff)", {"a.bmp", "b.png", "c.tif", "d.tiff"}},
        {"帳票 (*.pmd)|*.pmd||", "帳票 (*.pmd)", {"e.pmd"}},
        {"Pictures|*.png; *.bmp ||", "Pictures (*.png *.bmp)", {"a.bmp", "b.png"}},
        {"すべてのファイル (*.*)|*.*||", "すべてのファイル (*)",
         {"README", "a.bmp", "b.png", "c.tif", "d.tiff", "e.pmd"}},
        // the pattern column decides, whatever the description shows
        {"Forms (*.txt)|*.pmd||", "Forms (*.pmd)", {"e.pmd"}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.bmp", "b.png", "c.tif", "d.tiff", "e.pmd", "README"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        // Opening for writing is enough to create the empty file; it closes when f goes out of
        // scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const Case& c : cases) {
        // The dialog is never run: the constructor already prepares the filter that is read next.
        CFileDialog dlg(TRUE, nullptr, nullptr, 0, J(c.filter).c_str());
        // The conversion replaces ";" with spaces, trims stray blanks and turns "*.*" into "*".
        // Without the last step README, which has no dot, would be missing from the list of all
        // files.
        std::string qt = plat::dlg::QtNameFilters(dlg.m_ofn.lpstrFilter);
        EXPECT_EQ(qt, c.qt) << c.filter;
        QStringList files = QDir(dir.path()).entryList(QtPatterns(QString::fromStdString(qt)), QDir::Files,
                                                       QDir::Name);
        std::vector<std::string> listed;
        for (const QString& f : files) listed.push_back(f.toStdString());
        EXPECT_EQ(listed, c.listed) << c.filter;
    }
    // Two filters stay two, in their order.
    CFileDialog two(TRUE, nullptr, nullptr, 0, J("帳票 (*.pmd)|*.pmd|すべて (*.*)|*.*||").c_str());
    EXPECT_EQ(plat::dlg::QtNameFilters(two.m_ofn.lpstrFilter), "帳票 (*.pmd);;すべて (*)");
}

TEST_F(WndCommonDialogs, SaveDialogAddsTheDefaultExtension) {
    seam::SetDialogScript(QIV_IDD_FILESAVE, [](seam::ModalDialog& d) {
        d.SetText(QIV_IDC_PATH, "/tmp/out");
        d.PressButton(IDOK);
    });
    CFileDialog dlg(FALSE, "csv");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The script typed no extension, so the default one from the constructor is added.
    EXPECT_EQ(std::string(dlg.GetPathName()), "/tmp/out.csv");
    // Offsets into "/tmp/out.csv": the name starts at 5, and the extension at 9, just past the
    // dot.
    EXPECT_EQ(dlg.m_ofn.nFileOffset, 5);
    EXPECT_EQ(dlg.m_ofn.nFileExtension, 9);
}

TEST_F(WndCommonDialogs, MultipleSelectionListsEveryFile) {
    seam::SetDialogScript(QIV_IDD_FILEOPEN, [](seam::ModalDialog& d) {
        // In this dialog's path field several files are separated by line breaks.
        d.SetText(QIV_IDC_PATH, "/d/a.txt\n/d/b.txt");
        d.PressButton(IDOK);
    });
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // GetNextPathName moves the position on and makes it null after the last file, which ends the
    // loop.
    POSITION pos = dlg.GetStartPosition();
    std::vector<std::string> files;
    while (pos) files.push_back(std::string(dlg.GetNextPathName(pos)));
    EXPECT_EQ(files, (std::vector<std::string>{"/d/a.txt", "/d/b.txt"}));
}

TEST_F(WndCommonDialogs, UnansweredDialogsAreCancelled) {
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    CColorDialog colour(RGB(1, 2, 3));
    EXPECT_EQ(colour.DoModal(), IDCANCEL);
    // Cancelling leaves the colour the dialog was created with.
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    CFontDialog font;
    EXPECT_EQ(font.DoModal(), IDCANCEL);
    BROWSEINFO bi{};
    EXPECT_EQ(SHBrowseForFolder(&bi), nullptr);
    std::vector<UINT> ran = seam::RecordedDialogs();
    // The record may hold dialogs from earlier tests, so only the last four are compared. This
    // check must come first, because end() - 4 is invalid on a shorter list.
    ASSERT_GE(ran.size(), 4u);
    EXPECT_EQ(std::vector<UINT>(ran.end() - 4, ran.end()),
              (std::vector<UINT>{QIV_IDD_FILEOPEN, QIV_IDD_COLOR, QIV_IDD_FONT, QIV_IDD_FOLDER}));
}

TEST_F(WndCommonDialogs, ColourAndFont) {
    seam::SetDialogScript(QIV_IDD_COLOR, [](seam::ModalDialog& d) {
        // The field holds the colour as six hex digits in the order red, green, blue.
        EXPECT_EQ(d.GetText(QIV_IDC_COLOR), "102030");
        d.SetText(QIV_IDC_COLOR, "FF8000");
        d.PressButton(IDOK);
    });
    CColorDialog colour(RGB(0x10, 0x20, 0x30));
    ASSERT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(0xFF, 0x80, 0x00));
    EXPECT_NE(CColorDialog::GetSavedCustomColors(), nullptr);

    LOGFONT lf{};
    // A negative height gives the size of the characters themselves, in pixels.
    lf.lfHeight = -16;
    std::strcpy(lf.lfFaceName, "Sans");
    seam::SetDialogScript(QIV_IDD_FONT, [](seam::ModalDialog& d) {
        EXPECT_EQ(d.GetText(QIV_IDC_FACE), "Sans");
        // The field counts tenths of a point: 16 * 720 / 96 = 120, that is 12 points.
        EXPECT_EQ(d.GetText(QIV_IDC_POINTS), "120");  // 16 pixels at 96 per inch
        d.SetText(QIV_IDC_FACE, J("ＭＳ 明朝"));
        d.SetText(QIV_IDC_POINTS, "105");
        d.PressButton(IDOK);
    });
    CFontDialog font(&lf);
    ASSERT_EQ(font.DoModal(), IDOK);
    EXPECT_EQ(std::string(font.GetFaceName()), J("ＭＳ 明朝"));
    EXPECT_EQ(font.GetSize(), 105);
    LOGFONT out{};
    font.GetCurrentFont(&out);
    // The way back from 10.5 points: 105 * 96 / 720 = 14 pixels, negative again as a character
    // height.
    EXPECT_EQ(out.lfHeight, -MulDiv(105, 96, 720));
}

// The starting folder can only be set once the dialog exists, so the callback waits for
// BFFM_INITIALIZED. TRUE says that data points to a path string and not to an item list.
int CALLBACK StartIn(HWND hwnd, UINT msg, LPARAM, LPARAM data) {
    if (msg == BFFM_INITIALIZED) SendMessage(hwnd, BFFM_SETSELECTION, TRUE, data);
    return 0;
}

TEST_F(WndCommonDialogs, FolderBrowseStartsWhereTheCallbackSays) {
    std::string shown;
    seam::SetDialogScript(QIV_IDD_FOLDER, [&](seam::ModalDialog& d) {
        shown = d.GetText(QIV_IDC_PATH);
        d.SetText(QIV_IDC_PATH, J("/data/帳票"));
        d.PressButton(IDOK);
    });
    // The dialog writes the display name here without being told a size, so the buffer must hold
    // MAX_PATH characters.
    char name[MAX_PATH] = {};
    BROWSEINFO bi{};
    bi.pszDisplayName = name;
    bi.lpfn = StartIn;
    // The path travels as an integer through lParam to the callback. A literal lives as long as
    // the program, so the pointer stays valid during the dialog.
    bi.lParam = reinterpret_cast<LPARAM>("/start");
    LPITEMIDLIST list = SHBrowseForFolder(&bi);
    ASSERT_NE(list, nullptr);
    char path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDList(list, path));
    // The caller owns the returned list and frees it, here after the path has been copied out.
    CoTaskMemFree(list);
    EXPECT_EQ(shown, "/start");
    EXPECT_EQ(std::string(path), J("/data/帳票"));
    // The display name is the last part of the chosen path only.
    EXPECT_EQ(std::string(name), J("帳票"));
}

TEST_F(WndCommonDialogs, PrintDialogTakesCopiesAndUnattendedRunsKeepTheDefaults) {
    seam::SetDialogScript(QIV_IDD_PRINT, [](seam::ModalDialog& d) {
        EXPECT_EQ(d.GetText(QIV_IDC_COPIES), "1");
        d.SetText(QIV_IDC_COPIES, "3");
        d.PressButton(IDOK);
    });
    CPrintDialog dlg(FALSE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pd.nCopies, 3);
    EXPECT_NE(dlg.m_pd.hDevNames, nullptr);
    // This replaces the earlier script for the same dialog. An explicit cancel still cancels,
    // unlike the case below where nobody answers.
    seam::SetDialogScript(QIV_IDD_PRINT, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    CPrintDialog cancelled(FALSE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    seam::ClearDialogScripts();
    // Nobody to answer: the settings as they are, as an unattended print needs.
    CPrintDialog unattended(TRUE);
    // The other common dialogs return IDCANCEL when unanswered; printing goes ahead instead. TRUE
    // in the constructor selects the setup dialog, as the recorded id shows.
    EXPECT_EQ(unattended.DoModal(), IDOK);
    EXPECT_EQ(seam::RecordedDialogs().back(), static_cast<UINT>(QIV_IDD_PRINTSETUP));
    // The two global blocks are left to the caller to free after DoModal, and either handle may be
    // null.
    for (CPrintDialog* p : {&dlg, &unattended}) {
        if (p->m_pd.hDevMode) GlobalFree(p->m_pd.hDevMode);
        if (p->m_pd.hDevNames) GlobalFree(p->m_pd.hDevNames);
    }
}

}  // namespace
