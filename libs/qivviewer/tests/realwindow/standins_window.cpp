// The designer's two outside libraries on a real X display: the
// data-definition editor and the form viewer, loaded by name and called by
// ordinal as the designer calls them, on a saved card form with its print
// script and an overlay. The program writes what it sees, one event a line,
// to standard output (the active window's controls and the editor's list
// entries in screen coordinates, the control that has the keyboard, the
// editor's chosen entry and the definition it shows, the results, the
// script's entries afterwards), so that a driver moving the real mouse and
// keyboard can check what a person gets. The installation the engine reads
// is the one the environment names, as for the designer.
//
//   qiv_standins_window <folder>
#include <QTimer>

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "managemeditm.h"
#include "ovdnative.h"
#include "plat/controls.h"
#include "plat/kernel.h"
#include "plat/msg.h"
#include "plat/sjis.h"
#include "plat/wnd.h"
#include "qivdatadef.h"
#include "qivviewer.h"
#include "savedforms.h"

namespace {

void Report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

std::string ListText(HWND list, int at) {
    const LRESULT length = ::SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(at), 0);
    if (length < 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return plat::sjis::ToUtf8Lossy(text);
}

// The editor's entries where the screen shows them: "entry INDEX X Y W H TEXT".
void ReportEntries(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, IDC_DD_LIST);
    if (list == nullptr) return;
    const LRESULT count = ::SendMessage(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (::SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)) < 0)
            continue;
        POINT at{r.left, r.top};
        ::ClientToScreen(list, &at);
        Report("entry %d %ld %ld %ld %ld %s", i, static_cast<long>(at.x), static_cast<long>(at.y),
               static_cast<long>(r.right - r.left), static_cast<long>(r.bottom - r.top), ListText(list, i).c_str());
    }
}

// What changed in the editor since the last look: the control that has the
// keyboard ("focus ID"), the chosen entry ("selected TEXT") and the
// definition the edit field shows ("definition TEXT").
void WatchEditor(HWND dialog) {
    static HWND focus = nullptr;
    static std::string selected = "\1", definition = "\1";
    HWND list = ::GetDlgItem(dialog, IDC_DD_LIST);
    if (list == nullptr) return;
    HWND now = ::GetFocus();
    if (now != focus) {
        focus = now;
        Report("focus %d", now != nullptr ? ::GetDlgCtrlID(now) : 0);
    }
    const LRESULT at = ::SendMessage(list, LB_GETCURSEL, 0, 0);
    const std::string entry = at >= 0 ? ListText(list, static_cast<int>(at)) : std::string();
    if (entry != selected) {
        selected = entry;
        Report("selected %s", entry.c_str());
    }
    char typed[512] = "";
    ::GetDlgItemText(dialog, IDC_DD_DEF, typed, sizeof typed);
    const std::string text = plat::sjis::ToUtf8Lossy(typed);
    if (text != definition) {
        definition = text;
        Report("definition %s", text.c_str());
    }
}

// Reports the controls of each new active window once, and the editor's
// state as it changes.
void WatchActiveWindow() {
    static HWND last = nullptr;
    HWND active = GetActiveWindow();
    if (active != nullptr && active == last) WatchEditor(active);
    if (active == last) return;
    last = active;
    if (active == nullptr) return;
    const int ids[] = {IDC_DD_LIST, IDC_DD_DEF, IDC_DD_APPLY, IDOK, IDCANCEL, IDC_VW_PRINT, IDC_VW_PAGEVIEW};
    for (int id : ids) {
        HWND item = ::GetDlgItem(active, id);
        if (item == nullptr || !::IsWindowVisible(item)) continue;
        RECT r{};
        ::GetWindowRect(item, &r);
        Report("ctl %d %ld %ld %ld %ld", id, static_cast<long>(r.left), static_cast<long>(r.top),
               static_cast<long>(r.right - r.left), static_cast<long>(r.bottom - r.top));
    }
    char caption[256] = "";
    ::GetWindowTextA(active, caption, sizeof caption);
    ReportEntries(active);
    Report("active %s", plat::sjis::ToUtf8Lossy(caption).c_str());
    WatchEditor(active);
}

// The card form, its print script and an overlay of a frame, a rule and a title.
void MakeForm(const std::string& folder) {
    auto card = savedforms::BuildCard();
    savedforms::Save(*card, folder, "CARD");
    std::ofstream(folder + "/CARD.qiv", std::ios::binary)
        << "[ENVIRONMENT]\nFIELDTYPE CSV\nDELIMITER ,\n\n[DATA FORMAT]\nNAME\nCODE\nPRICE SUM(PRICE)\nPG "
           "PAGE\n";
    qivocr::OvlObject frame, rule, title;
    frame.kind = qivocr::kOvlRect, frame.x0 = 100, frame.y0 = 100, frame.x1 = 5600, frame.y1 = 2300;
    frame.width = 6, frame.radius = 72, frame.shade = 2;
    rule.x0 = 100, rule.y0 = 500, rule.x1 = 5600, rule.y1 = 500, rule.width = 3;
    title.kind = qivocr::kOvlText, title.x0 = 2200, title.y0 = 180, title.fontSize = 200;
    title.text = plat::sjis::FromUtf8Lossy("納品書");
    std::ofstream(folder + "/CARD.ovd", std::ios::binary) << qivocr::NativeOverlay({frame, rule, title});
}

template <class T>
T Entry(HMODULE lib, int ordinal) {
    return reinterpret_cast<T>(GetProcAddress(lib, MAKEINTRESOURCE(ordinal)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string native = argv[1];
    std::filesystem::create_directories(native);
    plat::wnd::EnsureApplication();
    MakeForm(native);
    const std::string folder = plat::FromNativePath(native);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] { WatchActiveWindow(); });
    watch.start(100);

    HMODULE datadef = LoadLibraryA("qivdatadef");
    HMODULE viewer = LoadLibraryA("qivviewer");
    if (datadef == nullptr || viewer == nullptr) {
        Report("libraries missing");
        return 1;
    }
    alignas(std::max_align_t) unsigned char
        storage[QIVDATADEF_SIZE > QIVVIEWER_SIZE ? QIVDATADEF_SIZE : QIVVIEWER_SIZE];
    Report("editor start");
    CQivDataDef* editor = Entry<QivDataDefCreate>(datadef, 1)(storage);
    const int changed = Entry<QivDataDefRun>(datadef, 3)(editor, (folder + "\\CARD.qiv").c_str());
    Entry<QivDataDefDestroy>(datadef, 2)(editor);
    Report("editor ended %d", changed);
    std::ifstream script(native + "/CARD.qiv");
    for (std::string line; std::getline(script, line);) Report("script %s", line.c_str());

    Report("viewer start");
    CQivViewer* view = Entry<QivViewerCreate>(viewer, 1)(storage);
    const int shown = Entry<QivViewerRun>(viewer, 3)(view, folder.c_str(), "CARD", "");
    Entry<QivViewerDestroy>(viewer, 2)(view);
    Report("viewer ended %d pdf=%d", shown, std::filesystem::exists(native + "/CARD.pdf") ? 1 : 0);
    FreeLibrary(datadef);
    FreeLibrary(viewer);
    return 0;
}
