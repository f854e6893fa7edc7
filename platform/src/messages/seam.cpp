// The one function every message box goes through, and its three modes.
#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "messages/seamstate.h"
#include "plat/sjis.h"
#include "plat/trace.h"

namespace plat::msgseam {
namespace detail {

State& Get() {
    static State* state = new State;
    return *state;
}

}  // namespace detail

using detail::Get;
using detail::State;

namespace {

Mode ModeLocked(State& s) {
    if (!s.modeKnown) {
        s.mode = ModeFromEnvironment();
        s.modeKnown = true;
    }
    return s.mode;
}

// Writes all of a line with one call where the system allows it, so that lines
// of processes sharing a log stay whole.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void WriteLog(const std::string& line) {
    State& s = Get();
    LogSink sink;
    std::string file;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        sink = s.sink;
        if (s.logFileSet) {
            file = s.logFile;
        } else if (const char* env = std::getenv("QIV_MESSAGE_LOG")) {
            file = env;
        }
    }
    if (sink) {
        sink(line);
        return;
    }
    std::string data = line + "\n";
    if (!file.empty()) {
        // A symbolic link at the log's path is not followed (nor a dangling
        // one made real): the line goes to stderr instead.
        int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            bool ok = WriteAll(fd, data);
            ::close(fd);
            if (ok) return;
        }
        // The message must not be lost: fall back to stderr.
    }
    WriteAll(STDERR_FILENO, data);
}

int ShowOnStderr(const Request& r) {
    std::string line = plat::sjis::ToUtf8Lossy(r.caption) + ": ";
    if (r.number != 0) line += "[" + std::to_string(r.number) + "] ";
    line += plat::sjis::ToUtf8Lossy(r.text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    WriteAll(STDERR_FILENO, line + "\n");
    return DefaultAnswer(r.style);
}

}  // namespace

std::optional<Mode> ParseMode(std::string_view text) {
    std::string t(text);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "show") return Mode::Show;
    if (t == "record") return Mode::Record;
    if (t == "log") return Mode::Log;
    return std::nullopt;
}

Mode ModeFromEnvironment() {
    const char* env = std::getenv("QIV_MESSAGE_MODE");
    if (!env) return Mode::Show;
    return ParseMode(env).value_or(Mode::Show);
}

Mode GetMode() {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    return ModeLocked(s);
}

void SetMode(Mode mode) {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    s.mode = mode;
    s.modeKnown = true;
}

namespace {
// -1: dialogs follow the mode; 0 or 1: set by the program.
std::atomic<int> g_dialogsShown{-1};
}  // namespace

bool DialogsShown() {
    int shown = g_dialogsShown.load();
    return shown < 0 ? GetMode() == Mode::Show : shown != 0;
}

void SetDialogsShown(bool shown) { g_dialogsShown.store(shown ? 1 : 0); }

std::vector<int> Buttons(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};  // MB_OK and any set the window system does not know
    }
}

int DefaultAnswer(UINT style) {
    std::vector<int> buttons = Buttons(style);
    size_t index = (style & MB_DEFMASK) >> 8;
    // A default beyond the answer buttons (the help button) falls to the first.
    return index < buttons.size() ? buttons[index] : buttons[0];
}

int Message(const Request& request) {
    State& s = Get();
    std::unique_lock<std::mutex> guard(s.lock);
    switch (ModeLocked(s)) {
    case Mode::Record: {
        int answer = DefaultAnswer(request.style);
        if (!s.answers.empty()) {
            answer = s.answers.front();
            s.answers.pop_front();
        }
        s.recorded.push_back(RecordedMessage{request.number, request.text, request.caption, request.style,
                                             request.args, request.helpId, answer});
        return answer;
    }
    case Mode::Log:
        guard.unlock();
        WriteLog(LogLine(request, std::time(nullptr)));
        return DefaultAnswer(request.style);
    case Mode::Show: break;
    }
    Shower shower = s.shower;
    guard.unlock();
    // The screen trace names every box a person sees, so that a driver knows
    // one stands in its way.
    if (plat::trace::On())
        plat::trace::Line("message box number=" + std::to_string(request.number) +
                          " caption=" + plat::trace::Quoted(request.caption) +
                          " text=" + plat::trace::Quoted(request.text));
    // The shower may run a modal loop that shows further boxes: no lock is held.
    return shower ? shower(request) : ShowOnStderr(request);
}

Shower SetShower(Shower shower) {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    Shower previous = std::move(s.shower);
    s.shower = std::move(shower);
    return previous;
}

std::vector<RecordedMessage> Recorded() {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.recorded;
}

void PushAnswer(int answer) {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    s.answers.push_back(answer);
}

void Clear() {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    s.recorded.clear();
    s.answers.clear();
    s.dialogs.clear();
}

void SetLogSink(LogSink sink) {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    s.sink = std::move(sink);
}

void SetLogFile(std::string path) {
    State& s = Get();
    std::lock_guard<std::mutex> guard(s.lock);
    s.logFileSet = !path.empty();
    s.logFile = std::move(path);
}

std::string LogLine(const Request& request, std::time_t when) {
    std::tm tm{};
    localtime_r(&when, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    std::string line = stamp;
    line += request.number != 0 ? " [" + std::to_string(request.number) + "] " : std::string(" [-] ");
    // One message, one line: each run of line breaks becomes one blank.
    std::string text = plat::sjis::ToUtf8Lossy(request.text);
    bool brk = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            brk = true;
            continue;
        }
        if (brk) line += ' ';
        brk = false;
        line += c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void Log(std::string_view sjisText, UINT number) {
    Request request;
    request.number = number;
    request.text = std::string(sjisText);
    WriteLog(LogLine(request, std::time(nullptr)));
}

}  // namespace plat::msgseam
