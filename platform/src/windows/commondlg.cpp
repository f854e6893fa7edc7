// The common dialogs: file open and save, colour, font, folder browse, print
// and print setup. On screen they are Qt's dialogs; under test each is a
// small dialog of named values that a script of the dialog seam fills
// (QIV_IDD_* and QIV_IDC_* of plat/dialog.h); without a script nobody answers
// and the dialog is cancelled, except the print dialogs, which take the
// current settings as an unattended run must.
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "plat/dialog.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/print.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "windows/printdlg.h"
#include "windows/wnd_internal.h"

using namespace plat::wnd::detail;

// Runs each common dialog in the same steps: copy the caller's structure into a ValueDialog, offer
// that to a script, and show a Qt dialog only if no script answered and a screen is available. The
// answer is then written back into the structure in the Windows layout. The class wrappers at the
// end own the structures and buffers, pass them to the by-handle functions in DoModal, and read
// the results from them afterwards. Paths and names are Shift-JIS here, so separators, dots and
// cuts go through the plat::sjis helpers.
IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace {

namespace seam = plat::msgseam;

// A common dialog as a test's script sees it: values by control id, and the
// OK and Cancel buttons.
class ValueDialog : public seam::ModalDialog {
public:
    explicit ValueDialog(UINT id) : m_id(id) {}
    std::map<int, std::string> texts;
    std::map<int, int> checks;

    UINT TemplateId() const override { return m_id; }
    bool HasControl(int id) const override {
        // The dialog has just the controls whose ids were put in the two maps, so a caller must
        // fill texts and checks before running the script. Setting an id that is not there fails
        // and adds no entry.
        return id == IDOK || id == IDCANCEL || texts.count(id) || checks.count(id);
    }
    std::string GetText(int id) const override {
        auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }
    bool SetText(int id, std::string_view text) override {
        auto it = texts.find(id);
        // Once a button has ended the dialog its values are frozen, so the caller reads what stood
        // there when the button was pressed.
        if (it == texts.end() || m_ended) return false;
        it->second = std::string(text);
        return true;
    }
    int GetCheck(int id) const override {
        auto it = checks.find(id);
        return it == checks.end() ? 0 : it->second;
    }
    bool SetCheck(int id, int state) override {
        auto it = checks.find(id);
        if (it == checks.end() || m_ended) return false;
        it->second = state;
        return true;
    }
    int GetSelection(int) const override { return -1; }
    bool SetSelection(int, int) override { return false; }
    bool IsEnabled(int id) const override { return HasControl(id) && !m_ended; }
    bool PressButton(int id) override {
        if (m_ended || (id != IDOK && id != IDCANCEL)) return false;
        m_ended = true;
        m_result = id;
        return true;
    }
    bool IsEnded() const override { return m_ended; }
    int Result() const override { return m_result; }

private:
    UINT m_id;
    bool m_ended = false;
    int m_result = IDCANCEL;
};

// Qt's own dialogs (file, colour, font, folder) speak the application's
// language: Qt's Japanese texts, loaded once.
void UseJapaneseTexts() {
    static bool done = false;
    if (done) return;
    // Set before loading, so a failed load is not tried again for every dialog.
    done = true;
    auto* texts = new QTranslator(QCoreApplication::instance());
    if (texts->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(texts);
    else
        delete texts;
}

// True when a person can answer: dialogs are switched on, the application object is a
// QApplication, which Qt's widgets need, and the platform is not the offscreen one.
bool ShowsDialogs() {
    bool shows = seam::DialogsShown() &&
                 qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                 QGuiApplication::platformName() != QLatin1String("offscreen");
    if (shows) UseJapaneseTexts();
    return shows;
}

// Cancel and Unanswered stay apart because only Unanswered may lead to a Qt dialog; a script's
// Cancel is final.
enum class Outcome { Ok, Cancel, Unanswered };

// The script's answer; Unanswered when there is none and nobody to ask.
Outcome RunScripted(ValueDialog& d) {
    // A script that ran but left the dialog open counts as Cancel, as does one that pressed
    // Cancel.
    if (seam::RunDialogScript(d)) return d.IsEnded() && d.Result() == IDOK ? Outcome::Ok : Outcome::Cancel;
    return Outcome::Unanswered;
}

// Goes up to the top-level window first, since the owner handed in may be a child. Without an
// owner the Qt dialog gets no parent.
QWidget* OwnerWidget(HWND owner) {
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    return root ? plat::wnd::WidgetOf(root) : nullptr;
}

// "Forms\0*.pmd\0All\0*.*\0\0" as (description, patterns) pairs.
std::vector<std::pair<std::string, std::string>> FilterPairs(LPCSTR filter) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!filter) return out;
    const char* p = filter;
    for (int guard = 0; *p && guard < 256; ++guard) {
        std::string desc = p;
        p += desc.size() + 1;
        std::string pat = p;
        // An empty pattern means p already stands on the closing NUL, so it must not move past it.
        // "All\0\0" thus gives the pair ("All", "") and the loop ends at the break below.
        p += pat.size() + (*p || !pat.empty() ? 1 : 0);
        out.emplace_back(desc, pat);
        if (pat.empty()) break;
    }
    return out;
}

// One filter as Qt reads it: the description without the patterns it shows
// in parentheses, then the pattern column's patterns split at ";".
QString QtFilter(const std::string& desc, const std::string& patterns) {
    // For example, "Forms (*.pmd)" with "*.pmd; *.bak;*.pmd" gives "Forms (*.pmd *.bak)": blanks
    // are trimmed, the repeated pattern is dropped and the old parentheses are replaced. Without
    // any pattern the filter becomes "*".
    QStringList pats;
    for (const QString& p : ToQt(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString t = p.trimmed();
        if (t == QLatin1String("*.*")) t = QStringLiteral("*");  // every file, with a dot or not
        if (!t.isEmpty() && !pats.contains(t)) pats << t;
    }
    if (pats.isEmpty()) pats << QStringLiteral("*");
    QString text = ToQt(desc).trimmed();
    if (text.endsWith(QLatin1Char(')'))) {
        qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open >= 0) text = text.left(open).trimmed();
    }
    if (text.isEmpty()) return QStringLiteral("(%1)").arg(pats.join(QLatin1Char(' ')));
    return QStringLiteral("%1 (%2)").arg(text, pats.join(QLatin1Char(' ')));
}

// Joins the filters with ";;", the separator Qt expects. The index counts from one, as
// nFilterIndex does, so 0 selects none and leaves *selected alone.
QString QtFilters(LPCSTR filter, int index, QString* selected) {
    QStringList list;
    auto pairs = FilterPairs(filter);
    for (size_t i = 0; i < pairs.size(); ++i) {
        QString f = QtFilter(pairs[i].first, pairs[i].second);
        list << f;
        if (static_cast<int>(i) + 1 == index && selected) *selected = f;
    }
    return list.join(QStringLiteral(";;"));
}

// The position of the last path separator (either kind), Shift-JIS aware.
size_t LastSeparator(const std::string& path) {
    size_t a = plat::sjis::FindLastChar(path, '\\');
    size_t b = plat::sjis::FindLastChar(path, '/');
    // npos is the largest size_t, so std::max would return it whenever one kind of separator is
    // missing; both cases are settled first.
    if (a == std::string::npos) return b;
    if (b == std::string::npos) return a;
    return std::max(a, b);
}

// Fills lpstrFile and the offsets from the chosen paths (Shift-JIS).
bool StoreFiles(LPOPENFILENAME ofn, const std::vector<std::string>& paths) {
    if (!ofn->lpstrFile || ofn->nMaxFile == 0 || paths.empty()) return false;
    std::string buf;
    bool multi = paths.size() > 1 && (ofn->Flags & OFN_ALLOWMULTISELECT);
    // For example, "C:/a/x.pmd" and "C:/a/y.pmd" are stored as "C:/a\0x.pmd\0y.pmd\0\0" with
    // nFileOffset 5. The folder comes from the first path alone, so all the paths must lie in the
    // same one.
    if (multi) {
        // The folder, then each name, NUL-separated, ending in two NULs.
        size_t sep = LastSeparator(paths[0]);
        std::string dir = sep == std::string::npos ? std::string() : paths[0].substr(0, sep);
        buf = dir;
        buf.push_back('\0');
        for (const std::string& p : paths) {
            size_t s = LastSeparator(p);
            buf += s == std::string::npos ? p : p.substr(s + 1);
            buf.push_back('\0');
        }
        ofn->nFileOffset = static_cast<WORD>(dir.size() + 1);
        ofn->nFileExtension = 0;
    } else {
        buf = paths[0];
        size_t sep = LastSeparator(buf);
        size_t nameAt = sep == std::string::npos ? 0 : sep + 1;
        size_t dot = plat::sjis::FindLastChar(buf, '.');
        ofn->nFileOffset = static_cast<WORD>(nameAt);
        // A dot left of the name belongs to a folder. "C:/a.b/x" has its last dot at 4 but its
        // name at 7, so the extension offset becomes 8, the place of the closing NUL, and reading
        // there gives an empty string.
        ofn->nFileExtension =
            static_cast<WORD>(dot != std::string::npos && dot >= nameAt ? dot + 1 : buf.size());
    }
    buf.push_back('\0');
    if (buf.size() > ofn->nMaxFile) {
        // Too long for the buffer: its first two bytes tell the size needed.
        if (ofn->nMaxFile >= 2) {
            // Low byte first: a needed size of 300 (0x012C), NULs included, is stored as 0x2C,
            // 0x01. lpstrFile then holds no path, and the caller gets false.
            ofn->lpstrFile[0] = static_cast<char>(buf.size() & 0xFF);
            ofn->lpstrFile[1] = static_cast<char>((buf.size() >> 8) & 0xFF);
        }
        return false;
    }
    std::memcpy(ofn->lpstrFile, buf.data(), buf.size());
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0 && !multi) {
        std::string name = paths[0].substr(ofn->nFileOffset);
        // One byte is held back for the NUL. A title is written for a single file only, as a
        // multiple choice has no one name.
        size_t n = plat::sjis::CutLength(name, ofn->nMaxFileTitle - 1);
        std::memcpy(ofn->lpstrFileTitle, name.data(), n);
        ofn->lpstrFileTitle[n] = 0;
    }
    return true;
}

// Adds the extension only when the file name itself has no dot: with "pmd", "C:/a.b/x" becomes
// "C:/a.b/x.pmd", while "x.txt" and even "x." stay as they are.
std::string WithDefaultExtension(const std::string& path, LPCSTR defExt) {
    if (!defExt || !*defExt || path.empty()) return path;
    size_t sep = LastSeparator(path);
    size_t nameAt = sep == std::string::npos ? 0 : sep + 1;
    size_t dot = plat::sjis::FindLastChar(path, '.');
    if (dot != std::string::npos && dot >= nameAt) return path;
    return path + "." + defExt;
}

// Lets a script name several files, one per line, with either line ending: "a\r\nb\n" gives "a"
// and "b". Empty lines, including the piece after a final newline, are dropped.
std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t nl = s.find('\n', start);
        std::string part = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!part.empty() && part.back() == '\r') part.pop_back();
        if (!part.empty()) out.push_back(part);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Serves both opening and saving. lpstrFile is input and output at once: its text is the starting
// name, and StoreFiles overwrites it with the choice, so the starting name is copied out first.
BOOL FileDialog(LPOPENFILENAME ofn, bool open) {
    if (!ofn || !ofn->lpstrFile) return FALSE;
    std::string initial = ofn->lpstrFile;
    // The initial folder counts only when the name has no folder of its own. With an empty name
    // the folder alone is the start.
    if (ofn->lpstrInitialDir && *ofn->lpstrInitialDir && LastSeparator(initial) == std::string::npos)
        initial = std::string(ofn->lpstrInitialDir) + (initial.empty() ? "" : "/" + initial);
    ValueDialog d(open ? QIV_IDD_FILEOPEN : QIV_IDD_FILESAVE);
    // The user sees the path with "/"; Qt gets the file system's path, so
    // that it opens in the path's folder with its name in the box.
    d.texts[QIV_IDC_PATH] = plat::ShownPath(initial);
    d.checks[1040 /* read only */] = (ofn->Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED;
    Outcome o = RunScripted(d);
    std::vector<std::string> chosen;
    if (o == Outcome::Ok) {
        chosen = SplitLines(d.GetText(QIV_IDC_PATH));
        // 1040 is the read-only box. The script's answer goes back into Flags both ways, so a
        // caller's preset flag can also be cleared.
        if (d.GetCheck(1040) == BST_CHECKED)
            ofn->Flags |= OFN_READONLY;
        else
            ofn->Flags &= ~static_cast<DWORD>(OFN_READONLY);
    } else if (o == Outcome::Unanswered && ShowsDialogs()) {
        QString selected;
        QString filters = QtFilters(ofn->lpstrFilter, static_cast<int>(ofn->nFilterIndex), &selected);
        QString title = ofn->lpstrTitle ? ToQt(ofn->lpstrTitle) : QString();
        QString start = QString::fromUtf8(plat::ToNativePath(initial).c_str());
        QWidget* owner = OwnerWidget(ofn->hwndOwner);
        QFileDialog::Options opts;
        if (!(ofn->Flags & OFN_OVERWRITEPROMPT)) opts |= QFileDialog::DontConfirmOverwrite;
        ModalFocusReturn focusBack(ofn->hwndOwner);
        NestedQtLoop nested;  // the layer's queue goes on while Qt's box runs
        if (open && (ofn->Flags & OFN_ALLOWMULTISELECT)) {
            for (const QString& f :
                 QFileDialog::getOpenFileNames(owner, title, start, filters, &selected, opts))
                chosen.push_back(FromQt(f));
        } else {
            QString f = open ? QFileDialog::getOpenFileName(owner, title, start, filters, &selected, opts)
                             : QFileDialog::getSaveFileName(owner, title, start, filters, &selected, opts);
            if (!f.isEmpty()) chosen.push_back(FromQt(f));
        }
        // Finds the chosen filter by its text in the list that was given to Qt and turns the
        // position back into the one-based nFilterIndex. A text that is not in the list leaves the
        // index as it was.
        QStringList list = filters.split(QStringLiteral(";;"));
        int at = static_cast<int>(list.indexOf(selected));
        if (at >= 0) ofn->nFilterIndex = static_cast<DWORD>(at + 1);
    }
    if (chosen.empty()) return FALSE;
    // Several files picked for opening are existing names and are kept as they are; a single name
    // or a name to save under may have been typed without its extension.
    if (!open || chosen.size() == 1)
        for (std::string& c : chosen) c = WithDefaultExtension(c, ofn->lpstrDefExt);
    return StoreFiles(ofn, chosen) ? TRUE : FALSE;
}

}  // namespace

// Gives the converted filter list without opening a dialog. Index 0 matches no filter, so no
// selection is needed.
std::string plat::dlg::QtNameFilters(LPCSTR filter) {
    return QtFilters(filter, 0, nullptr).toStdString();
}

namespace {

// One set for the whole process: each CColorDialog points at this array and ChooseColor writes
// into it, so colours defined in one dialog are there in the next.
COLORREF g_customColors[16] = {
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
};

// Writes red first, although COLORREF keeps red in its lowest byte: RGB(255, 128, 0) gives
// "FF8000". Six digits and the NUL fit the buffer.
std::string HexOf(COLORREF c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Reverses HexOf and also takes a leading "#". "#FF8000" is read as 0xFF8000, whose top byte 255
// is red, then 128 green and 0 blue. On failure *out is left untouched.
bool ParseHex(const std::string& s, COLORREF* out) {
    std::string t = s;
    if (!t.empty() && t[0] == '#') t.erase(0, 1);
    if (t.size() != 6) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(t.c_str(), &end, 16);
    if (!end || *end) return false;
    *out = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    return true;
}

// Never returns zero or less, because ChooseFont divides by the result.
int ScreenDpi(HDC dc) {
    int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    return dpi > 0 ? dpi : 96;
}

// The printer dialogs: the runner the drawing layer calls from CPrintDialog::DoModal.
INT_PTR RunPrintDialog(CPrintDialog& dlg) {
    // One function serves both printer dialogs, told apart by PD_PRINTSETUP. Only a cancelled
    // answer ends it early; with neither script nor screen it goes on to the code after the
    // branches with the settings it was given.
    bool setup = (dlg.m_pd.Flags & PD_PRINTSETUP) != 0;
    ValueDialog d(setup ? QIV_IDD_PRINTSETUP : QIV_IDD_PRINT);
    int copies = dlg.m_pd.nCopies ? dlg.m_pd.nCopies : 1;
    d.texts[QIV_IDC_COPIES] = std::to_string(copies);
    Outcome o = RunScripted(d);
    if (o == Outcome::Cancel) return IDCANCEL;
    if (o == Outcome::Ok) {
        int n = std::atoi(d.GetText(QIV_IDC_COPIES).c_str());
        // A count that is not a number, or lies outside 1 to 9999, leaves the earlier nCopies in
        // place instead of failing the dialog.
        if (n > 0 && n < 10000) dlg.m_pd.nCopies = static_cast<WORD>(n);
    } else if (ShowsDialogs()) {
        ModalFocusReturn focusBack(dlg.m_pd.hwndOwner);
        if (!ShowPrinterDialog(dlg, setup, OwnerWidget(dlg.m_pd.hwndOwner))) return IDCANCEL;
    }
    // The settings chosen (or, unattended, as they are) and the context asked for.
    if (dlg.m_pd.hDevNames == nullptr && !dlg.GetDefaults()) return IDCANCEL;
    // A context already present is kept. If both flags are set, PD_RETURNDC wins and a full
    // printer context is made rather than an information context.
    if (!dlg.m_pd.hDC) {
        if (dlg.m_pd.Flags & PD_RETURNDC)
            dlg.m_pd.hDC = dlg.CreatePrinterDC();
        else if (dlg.m_pd.Flags & PD_RETURNIC)
            dlg.m_pd.hDC = CreateIC(nullptr, dlg.GetDeviceName(), nullptr, dlg.GetDevMode());
    }
    return IDOK;
}

// The print dialogs of the drawing layer go through the seam from the start.
const struct PrintRunnerInstaller {
    // Runs while static objects are being constructed, perhaps before the globals of other source
    // files, so SetPrintDialogRunner must not depend on those.
    PrintRunnerInstaller() { plat::gdi::SetPrintDialogRunner(&RunPrintDialog); }
} g_printRunner;

}  // namespace

// --- by handle
// -------------------------------------------------------------------------------------------------

BOOL GetOpenFileName(LPOPENFILENAME lpofn) { return FileDialog(lpofn, true); }
BOOL GetSaveFileName(LPOPENFILENAME lpofn) { return FileDialog(lpofn, false); }

BOOL ChooseColor(CHOOSECOLOR* lpcc) {
    if (!lpcc) return FALSE;
    COLORREF initial = (lpcc->Flags & CC_RGBINIT) ? lpcc->rgbResult : RGB(0, 0, 0);
    ValueDialog d(QIV_IDD_COLOR);
    d.texts[QIV_IDC_COLOR] = HexOf(initial);
    Outcome o = RunScripted(d);
    if (o == Outcome::Ok) {
        COLORREF c = 0;
        // A text that is no colour ends like a cancelled dialog, and rgbResult keeps its old
        // value.
        if (!ParseHex(d.GetText(QIV_IDC_COLOR), &c)) return FALSE;
        lpcc->rgbResult = c;
        return TRUE;
    }
    if (o == Outcome::Unanswered && ShowsDialogs()) {
        if (lpcc->lpCustColors)
            for (int i = 0; i < 16; ++i) {
                COLORREF c = lpcc->lpCustColors[i];
                QColorDialog::setCustomColor(i, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        QColor q;
        {
            ModalFocusReturn focusBack(lpcc->hwndOwner);
            NestedQtLoop nested;
            q = QColorDialog::getColor(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)),
                                       OwnerWidget(lpcc->hwndOwner));
        }
        // Copied back before the check for a valid colour, so custom colours defined in a dialog
        // that was then cancelled are kept too.
        if (lpcc->lpCustColors)
            for (int i = 0; i < 16; ++i) {
                QColor c = QColorDialog::customColor(i);
                lpcc->lpCustColors[i] = RGB(c.red(), c.green(), c.blue());
            }
        if (!q.isValid()) return FALSE;
        lpcc->rgbResult = RGB(q.red(), q.green(), q.blue());
        return TRUE;
    }
    return FALSE;
}

BOOL ChooseFont(CHOOSEFONT* lpcf) {
    if (!lpcf || !lpcf->lpLogFont) return FALSE;
    LOGFONT& lf = *lpcf->lpLogFont;
    int dpi = ScreenDpi(lpcf->hDC);
    int tenths = lpcf->iPointSize;
    // A LOGFONT height is in pixels, while the dialog works in tenths of a point, 720 to the inch.
    // A height of -16 at 96 dpi gives 16 * 720 / 96 = 120, which is 12 points. The sign is
    // dropped, and a height of 0 leaves iPointSize in charge.
    if ((lpcf->Flags & CF_INITTOLOGFONTSTRUCT) && lf.lfHeight != 0)
        tenths = MulDiv(std::abs(lf.lfHeight), 720, dpi);
    // Without a usable size the dialog starts at 9 points.
    if (tenths <= 0) tenths = 90;
    ValueDialog d(QIV_IDD_FONT);
    d.texts[QIV_IDC_FACE] =
        (lpcf->Flags & CF_INITTOLOGFONTSTRUCT) ? std::string(lf.lfFaceName) : std::string();
    d.texts[QIV_IDC_POINTS] = std::to_string(tenths);
    d.checks[1040 /* bold */] = lf.lfWeight >= 600 ? BST_CHECKED : BST_UNCHECKED;
    d.checks[1041 /* italic */] = lf.lfItalic ? BST_CHECKED : BST_UNCHECKED;
    Outcome o = RunScripted(d);
    if (o == Outcome::Ok) {
        std::string face = d.GetText(QIV_IDC_FACE);
        int t = std::atoi(d.GetText(QIV_IDC_POINTS).c_str());
        // Checked before the first write, so a refused answer leaves the caller's LOGFONT whole.
        if (face.empty() || t <= 0) return FALSE;
        // Cleared first, and at most LF_FACESIZE - 1 bytes are copied, so the name ends in a NUL
        // even when strncpy fills its whole limit.
        std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
        std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        // Negative, since Windows then takes the value as the character height without internal
        // leading, which is what a point size measures. 120 tenths at 96 dpi give -16, the reverse
        // of the step above.
        lf.lfHeight = -MulDiv(t, dpi, 720);
        lf.lfWeight = d.GetCheck(1040) == BST_CHECKED ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = d.GetCheck(1041) == BST_CHECKED ? 1 : 0;
        lpcf->iPointSize = t;
        return TRUE;
    }
    if (o == Outcome::Unanswered && ShowsDialogs()) {
        QFont initial(ToQt(lf.lfFaceName));
        initial.setPointSizeF(tenths / 10.0);
        initial.setBold(lf.lfWeight >= 600);
        initial.setItalic(lf.lfItalic != 0);
        bool ok = false;
        QFont f;
        {
            ModalFocusReturn focusBack(lpcf->hwndOwner);
            NestedQtLoop nested;
            f = QFontDialog::getFont(&ok, initial, OwnerWidget(lpcf->hwndOwner));
        }
        if (!ok) return FALSE;
        std::string face = FromQt(f.family());
        std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
        std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        // Adding 0.5 rounds to the nearest tenth; a plain cast would turn a size stored just below
        // its true value into the tenth beneath.
        int t = static_cast<int>(f.pointSizeF() * 10 + 0.5);
        lf.lfHeight = -MulDiv(t, dpi, 720);
        lf.lfWeight = f.bold() ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = f.italic() ? 1 : 0;
        lf.lfUnderline = f.underline() ? 1 : 0;
        lf.lfStrikeOut = f.strikeOut() ? 1 : 0;
        lpcf->iPointSize = t;
        return TRUE;
    }
    return FALSE;
}

// --- folder browse
// ----------------------------------------------------------------------------------------------

struct _ITEMIDLIST {
    char path[1];  // the folder's path (Shift-JIS), NUL-terminated
};

namespace {

// The window a browse callback talks to: it takes BFFM_SETSELECTION.
LRESULT CALLBACK BrowseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A non-zero wParam says that lParam is a path string; otherwise it is an item list, which is
    // accepted but changes nothing. The window's user data holds the address of the path variable
    // in SHBrowseForFolder.
    if (msg == BFFM_SETSELECTION && lParam) {
        auto* path = reinterpret_cast<std::string*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
        if (path && wParam) *path = reinterpret_cast<LPCSTR>(lParam);
        return TRUE;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

// Callers set the starting folder from their callback, by sending BFFM_SETSELECTION to the window
// they are given. A hidden helper window plays that part here, and it is needed only when there is
// a callback.
LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi) {
    if (!lpbi) return nullptr;
    std::string path;
    HWND helper = nullptr;
    if (lpbi->lpfn) {
        static bool registered = false;
        if (!registered) {
            WNDCLASS wc{};
            wc.lpfnWndProc = BrowseProc;
            wc.lpszClassName = "QivBrowseForFolder";
            RegisterClass(&wc);
            registered = true;
        }
        helper = CreateWindowEx(0, "QivBrowseForFolder", "", WS_POPUP, 0, 0, 0, 0, lpbi->hwndOwner, nullptr,
                                nullptr, nullptr);
        if (helper) {
            // Must come before the callback runs, because the callback may send its selection at
            // once and BrowseProc writes through this pointer. The pointer is to a local, so the
            // helper has to be destroyed before this function returns.
            SetWindowLongPtr(helper, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&path));
            lpbi->lpfn(helper, BFFM_INITIALIZED, 0, lpbi->lParam);
        }
    }
    ValueDialog d(QIV_IDD_FOLDER);
    // Read after the callback, so the script and the Qt dialog both start from the folder it
    // selected.
    d.texts[QIV_IDC_PATH] = path;
    Outcome o = RunScripted(d);
    std::string chosen;
    if (o == Outcome::Ok) {
        chosen = d.GetText(QIV_IDC_PATH);
    } else if (o == Outcome::Unanswered && ShowsDialogs()) {
        QString dir = QFileDialog::getExistingDirectory(
            OwnerWidget(lpbi->hwndOwner), lpbi->lpszTitle ? ToQt(lpbi->lpszTitle) : QString(), ToQt(path));
        chosen = FromQt(dir);
    }
    if (helper) DestroyWindow(helper);
    if (chosen.empty()) return nullptr;
    // The caller's buffer must hold MAX_PATH bytes. It receives only the last part of the path:
    // "C:/a/forms" gives "forms".
    if (lpbi->pszDisplayName) {
        size_t sep = LastSeparator(chosen);
        std::string name = sep == std::string::npos ? chosen : chosen.substr(sep + 1);
        size_t n = plat::sjis::CutLength(name, MAX_PATH - 1);
        std::memcpy(lpbi->pszDisplayName, name.data(), n);
        lpbi->pszDisplayName[n] = 0;
    }
    // The list is just the path with its NUL, allocated past the declared one-byte array. The
    // caller owns it and releases it with CoTaskMemFree, which has to stay the partner of this
    // malloc.
    auto* list = static_cast<_ITEMIDLIST*>(std::malloc(chosen.size() + 1));
    if (!list) return nullptr;
    std::memcpy(list->path, chosen.c_str(), chosen.size() + 1);
    return list;
}

// pszPath must have room for MAX_PATH bytes; a longer path is cut to leave space for the NUL. Only
// lists made by SHBrowseForFolder have the layout read here.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath) {
    if (!pidl || !pszPath) return FALSE;
    size_t n = plat::sjis::CutLength(pidl->path, MAX_PATH - 1);
    std::memcpy(pszPath, pidl->path, n);
    pszPath[n] = 0;
    return TRUE;
}

void CoTaskMemFree(void* pv) { std::free(pv); }

// --- the class library's common dialogs
// --------------------------------------------------------------------------

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog) {
    std::memset(&m_ofn, 0, sizeof m_ofn);
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    // A multiple choice puts many names into one buffer, hence the larger size. It is filled with
    // NULs and the copy below stops one short, so the starting name is always ended.
    m_file.assign(dwFlags & OFN_ALLOWMULTISELECT ? 65536 : 1024, '\0');
    if (lpszFileName) std::strncpy(m_file.data(), lpszFileName, m_file.size() - 1);
    // m_ofn keeps raw pointers into m_file, m_defExt and m_filter. Anything that reallocates those
    // members later must set the pointers again.
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    if (lpszDefExt) {
        m_defExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_defExt.c_str();
    }
    if (lpszFilter) {
        // "A|*.a|B|*.b||" becomes "A\0*.a\0B\0*.b\0\0".
        m_filter = lpszFilter;
        // Steps by whole characters, because the second byte of a Shift-JIS character can equal
        // '|'; replacing that byte would destroy the character.
        for (size_t i = 0; i < m_filter.size(); i = plat::sjis::NextChar(m_filter, i))
            if (m_filter[i] == '|') m_filter[i] = '\0';
        // Two more NULs close the list even when the filter text lacks its final bars. The pointer
        // is taken only after these calls, as they may move the buffer.
        m_filter.push_back('\0');
        m_filter.push_back('\0');
        m_ofn.lpstrFilter = m_filter.data();
        m_ofn.nFilterIndex = 1;
    }
}

INT_PTR CFileDialog::DoModal() {
    plat::wnd::EnsureApplication();
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    // A NUL just before the first name marks the folder-and-names layout. With a single file a
    // separator stands there, so the flag alone is not enough: one file picked in a
    // multiple-choice dialog is stored as a plain path.
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_ofn.nFileOffset > 0 &&
        m_ofn.lpstrFile[m_ofn.nFileOffset - 1] == '\0') {
        POSITION pos = GetStartPosition();
        return GetNextPathName(pos);
    }
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const {
    std::string p(static_cast<LPCSTR>(GetPathName()));
    size_t sep = LastSeparator(p);
    return CString((sep == std::string::npos ? p : p.substr(sep + 1)).c_str());
}

CString CFileDialog::GetFileExt() const {
    std::string n(static_cast<LPCSTR>(GetFileName()));
    size_t dot = plat::sjis::FindLastChar(n, '.');
    return CString(dot == std::string::npos ? "" : n.substr(dot + 1).c_str());
}

// Cuts at the last dot only: "a.b.pmd" has the title "a.b", and GetFileExt gives "pmd".
CString CFileDialog::GetFileTitle() const {
    std::string n(static_cast<LPCSTR>(GetFileName()));
    size_t dot = plat::sjis::FindLastChar(n, '.');
    return CString(dot == std::string::npos ? n.c_str() : n.substr(0, dot).c_str());
}

CString CFileDialog::GetFolderPath() const {
    std::string p(static_cast<LPCSTR>(GetPathName()));
    size_t sep = LastSeparator(p);
    return CString(sep == std::string::npos ? "" : p.substr(0, sep).c_str());
}

// A POSITION is simply an address inside lpstrFile. It holds only as long as the dialog object
// lives and DoModal is not run again.
POSITION CFileDialog::GetStartPosition() const {
    if (!m_ofn.lpstrFile || !m_ofn.lpstrFile[0]) return nullptr;
    return reinterpret_cast<POSITION>(const_cast<char*>(m_ofn.lpstrFile));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    const char* p = reinterpret_cast<const char*>(pos);
    if (!p) return CString();
    bool multi = (m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_ofn.nFileOffset > 0 &&
                 m_ofn.lpstrFile[m_ofn.nFileOffset - 1] == '\0';
    if (!multi) {
        pos = nullptr;
        return CString(p);
    }
    std::string dir = m_ofn.lpstrFile;
    // With "C:/a\0x.pmd\0y.pmd\0\0" the first call skips 5 bytes to "x.pmd", returns "C:/a/x.pmd"
    // and leaves pos at "y.pmd". The second call meets the extra NUL after that name and sets pos
    // to null, which ends the caller's loop.
    if (p == m_ofn.lpstrFile) p += dir.size() + 1;  // the first call starts at the first name
    std::string name = p;
    const char* next = p + name.size() + 1;
    pos = *next ? reinterpret_cast<POSITION>(const_cast<char*>(next)) : nullptr;
    return CString((dir.empty() ? name : dir + "/" + name).c_str());
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    std::memset(&m_cc, 0, sizeof m_cc);
    m_cc.lStructSize = sizeof m_cc;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    // Black is 0 and so leaves CC_RGBINIT off, but ChooseColor starts from black without the flag,
    // so the result is the same.
    if ((m_cc.rgbResult = clrInit) != 0) m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    plat::wnd::EnsureApplication();
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_cc.hwndOwner = parent ? parent->m_hWnd : nullptr;
    return ::ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}

COLORREF* PASCAL CColorDialog::GetSavedCustomColors() { return g_customColors; }

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd) {
    std::memset(&m_cf, 0, sizeof m_cf);
    std::memset(&m_lf, 0, sizeof m_lf);
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial) {
        // The dialog works on its own copy, so the caller's LOGFONT does not change; the choice is
        // fetched with GetCurrentFont.
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter) {
        // ChooseFont takes the resolution from this context, so heights come out in the printer's
        // pixels instead of at 96 dpi.
        m_cf.hDC = pdcPrinter->GetSafeHdc();
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

INT_PTR CFontDialog::DoModal() {
    plat::wnd::EnsureApplication();
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_cf.hwndOwner = parent ? parent->m_hWnd : nullptr;
    return ::ChooseFont(&m_cf) ? IDOK : IDCANCEL;
}

void CFontDialog::GetCurrentFont(LPLOGFONT lplf) {
    if (lplf) *lplf = m_lf;
}

CString CFontDialog::GetFaceName() const { return CString(m_lf.lfFaceName); }
