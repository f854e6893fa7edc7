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
//
// Standard input is read by a thread of its own, so the control's window
// answers the mouse and the keys while no line comes. On a display the
// window is an ordinary top-level window; when input ends with it open, the
// program goes on until it is closed. Offscreen, or with no window open, the
// end of input ends the program.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>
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
#include "qivprogopts.h"

namespace {

const char kUsage[] =
    "usage: qivctrl-run [--help | --version] < lines\n"
    "Drives one print control from lines on standard input:\n"
    "  set <Name> <value>      set a property\n"
    "  get <Name>              print a property\n"
    "  call <Method> [arg]     call a method; prints \"<Method> = <result>\"\n"
    "  save <file> [passwords] write the property bag\n"
    "  load <file>             read a property bag\n"
    "  reset                   every property back to its default\n"
    "  open [width height]     give the control its window (View needs one)\n"
    "  show [FILE.png]         print the preview's page, pages and zoom\n"
    "The window answers the mouse and the keys while no line comes. When the\n"
    "input ends with the window open on a display, qivctrl-run goes on until\n"
    "the window is closed; offscreen, or with no window, it ends with the input.\n"
    "The exit code is 1 when a line failed.\n";

// The lines of standard input, read by a thread of their own and handed to
// the main thread, whose event loop a new line wakes once the application
// exists.
class LineReader {
public:
    void Start()
    {
        std::thread([this] { Read(); }).detach();
    }

    // The next line; waits for one (or the end) only when 'wait'. false
    // when there is none.
    bool Next(std::string& line, bool wait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (wait)
            m_arrived.wait(lock, [this] { return !m_lines.empty() || m_ended; });
        if (m_lines.empty())
            return false;
        line = std::move(m_lines.front());
        m_lines.pop_front();
        return true;
    }

    bool Pending()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_lines.empty();
    }

    bool Ended()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ended && m_lines.empty();
    }

    // From now on a line (or the end) wakes the application's event loop.
    void WakeApplication() { m_wake = true; }

private:
    void Read()
    {
        std::string line;
        for (;;) {
            const bool got = static_cast<bool>(std::getline(std::cin, line));
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (got)
                    m_lines.push_back(line);
                else
                    m_ended = true;
            }
            m_arrived.notify_all();
            if (m_wake)
                if (QCoreApplication* app = QCoreApplication::instance())
                    QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
            if (!got)
                return;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::string> m_lines;
    bool m_ended = false;
    std::atomic<bool> m_wake{false};
};

// True when a person can see (and close) the control's window.
bool OnDisplay()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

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
        // A window of its own, with a frame a person moves and closes it by.
        return ctrl.CreateEx(0, nullptr, "qivctrl", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                             w, h, nullptr, nullptr) != FALSE;
    }
    if (cmd == "show") {
        std::cout << "page " << ctrl.GetNowViewPage() << "/" << ctrl.GetShownPageCount() << " zoom "
                  << ctrl.GetNowViewRate() << "\n";
        return line.empty() || ShowAsPicture(ctrl, line);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (QivAnswerCommonOption(argc, argv, "qivctrl-run", kUsage)) return 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        std::cerr << "qivctrl-run: unknown argument " << arg << "\n" << kUsage;
        return 2;
    }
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
    LineReader input;
    input.Start();
    int rc = 0;
    int number = 0;
    for (;;) {
        const bool window = ctrl.GetSafeHwnd() != nullptr;
        std::string line;
        // Without a window there is nothing to answer: wait for the next line.
        if (input.Next(line, !window)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!RunLine(ctrl, line)) {
                std::cerr << "qivctrl-run: line " << number << " failed: " << line << "\n";
                rc = 1;
            }
            std::cout << std::flush;
            if (QCoreApplication::instance() != nullptr)
                input.WakeApplication();
            // Posted work of the window (its toolbar, a deferred preview)
            // runs before the next line.
            if (ctrl.GetSafeHwnd() != nullptr)
                plat::wnd::PumpMessages();
            continue;
        }
        if (input.Ended() && (!window || !OnDisplay()))
            break;
        // The window's events, until one comes or a line arrives.
        plat::wnd::PumpMessages();
        if (!input.Pending() && !(input.Ended() && !OnDisplay()) && ctrl.GetSafeHwnd() != nullptr)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        plat::wnd::PumpMessages();
    }
    return rc;
}
