// qivctrl-run: drives one print control from lines on standard input, the way
// a host program would, without writing one.
//
//   set <Name> <value>      set a property (the rest of the line is the value)
//   get <Name>              print a property
//   call <Method> [arg]     call a method; prints "<Method> = <result>"
//   save <file> [passwords] write the property bag (passwords only when asked)
//   load <file>             read a property bag
//   reset                   every property back to its default
//   open [width height]     give the control its window (offscreen under
//                           QT_QPA_PLATFORM=offscreen), as a host's page
//                           does; View needs one to show its pages
//   show [FILE.png]         print the preview's state: page, pages, zoom;
//                           with a file, write the shown page as a picture
//
// Values and arguments are taken as UTF-8 and handed to the control as
// Shift-JIS. Status events print as "StatusInfo <flg>". Message boxes go to
// standard error as log lines; on a display the control's dialogs (print,
// page selection) are shown. The exit code is 1 when a line failed.
#include <QImage>
#include <QString>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plat/kernel.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "plat/wnd.h"
#include "preview.h"
#include "propbag.h"
#include "qivctrlx.h"

namespace {

std::string ToSjis(const std::string& utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

std::string ToUtf8(const std::string& sjis)
{
    return plat::sjis::ToUtf8Lossy(sjis);
}

// The word at the front of the line, and the rest after one blank.
std::string Split(std::string& line)
{
    size_t sp = line.find(' ');
    std::string word = line.substr(0, sp);
    line = sp == std::string::npos ? std::string() : line.substr(sp + 1);
    return word;
}

// Writes the preview's page, as its window shows it, into a PNG file.
bool ShowAsPicture(CLumadriveCtrl& ctrl, const std::string& file) {
    CPreView* view = ctrl.GetPreView();
    if (view == nullptr || !view->HasPage() || view->GetSafeHwnd() == nullptr) return false;
    const QImage picture = plat::wnd::GrabWindow(view->GetSafeHwnd());
    return !picture.isNull() && picture.save(QString::fromStdString(file), "PNG");
}

bool RunLine(CLumadriveCtrl& ctrl, std::string line)
{
    std::string cmd = Split(line);
    if (cmd.empty() || cmd[0] == '#')
        return true;
    if (cmd == "set") {
        std::string name = Split(line);
        return ctrl.Props().Set(name, ToSjis(line).c_str());
    }
    if (cmd == "get") {
        CString v;
        if (!ctrl.Props().Get(line, v))
            return false;
        std::cout << line << " = " << ToUtf8(v.str()) << "\n";
        return true;
    }
    if (cmd == "call") {
        std::string method = Split(line);
        std::vector<CString> args;
        if (!line.empty())
            args.emplace_back(ToSjis(line).c_str());
        long result = 0;
        if (!ctrl.Invoke(method, args, &result))
            return false;
        std::cout << method << " = " << result << "\n";
        return true;
    }
    if (cmd == "save") {
        std::string file = Split(line);
        return qivbag::WriteFile(plat::FromNativePath(file).c_str(), ctrl.Props(), line == "passwords");
    }
    if (cmd == "load")
        return qivbag::ReadFile(plat::FromNativePath(line).c_str(), ctrl.Props());
    if (cmd == "reset") {
        ctrl.OnResetState();
        return true;
    }
    if (cmd == "open") {
        int w = 640, h = 480;
        std::istringstream(line) >> w >> h;
        if (ctrl.GetSafeHwnd() != nullptr || w <= 0 || h <= 0)
            return false;
        plat::wnd::EnsureApplication();
        return ctrl.CreateEx(0, nullptr, "qivctrl", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr) != FALSE;
    }
    if (cmd == "show") {
        std::cout << "page " << ctrl.GetNowViewPage() << "/" << ctrl.GetShownPageCount() << " zoom "
                  << ctrl.GetNowViewRate() << "\n";
        return line.empty() || ShowAsPicture(ctrl, line);
    }
    return false;
}

} // namespace

int main()
{
    // Where no installation is registered, the one beside the program (the
    // engine, loaded by name as the control loads it, names it).
    if (HMODULE engine = LoadLibrary("qivengine.dll"))
        if (auto use = reinterpret_cast<int (*)()>(GetProcAddress(engine, "QivUseDefaultInstallation")))
            use();
    if (plat::msgseam::ModeFromEnvironment() == plat::msgseam::Mode::Show) {
        // Messages go to the log; the control's dialogs (print, page
        // selection) are still put to the person at a display.
        plat::msgseam::SetMode(plat::msgseam::Mode::Log);
        const char* qpa = std::getenv("QT_QPA_PLATFORM");
        bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        plat::msgseam::SetDialogsShown(display && !(qpa && std::string_view(qpa) == "offscreen"));
    }
    CLumadriveCtrl ctrl;
    ctrl.SetStatusInfo([](short flg) { std::cout << "StatusInfo " << flg << "\n" << std::flush; });
    int rc = 0;
    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!RunLine(ctrl, line)) {
            std::cerr << "qivctrl-run: line " << number << " failed: " << line << "\n";
            rc = 1;
        }
        // Posted work of the window (its toolbar, a deferred preview) runs
        // before the next line.
        if (ctrl.GetSafeHwnd() != nullptr)
            plat::wnd::PumpMessages();
    }
    return rc;
}
