// The message queue on Qt's event loop: posted and input messages, the quit
// request, paints, and timers; SendMessage and DispatchMessage; the bridge
// object that receives Qt's events for the layer.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStyleFactory>
#include <QThread>
#include <QTimerEvent>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>

#include "plat/gdi.h"
#include "plat/msgseam.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {

void InstallMessageBoxShower();

namespace {

// One row per running timer, found by the pair of hwnd and id when the program names it and by
// qtId when Qt fires it. A null hwnd marks a thread timer. pending is true from the moment a
// WM_TIMER is posted until Take removes that message.
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    TIMERPROC proc;
    int qtId;
    bool pending;
};

// All of the layer's messages pass through this one queue. Post and PostFront fill it, Take
// empties it, and PeekMessage, GetMessage and WaitMessage reach it through PeekImpl. The quit
// request is a flag beside the list, not an entry in it, so it is handed out only once no posted
// message matches. Paints have no entry either: Take derives them from the windows' update state.
struct Queue {
    std::mutex lock;
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;
};

// The queue lives on the heap and is not deleted, so code that still posts or removes messages
// while static objects are torn down at exit finds it alive.
Queue& TheQueue() {
    static auto* q = new Queue;
    return *q;
}

// The timer table, locked like the queue: the bridge's timer events, the
// queue taking a WM_TIMER, and SetTimer / KillTimer all use it.
struct TimerTable {
    std::mutex lock;
    std::vector<Timer> list;
    UINT_PTR nextThreadTimer = 1;
};

TimerTable& TheTimers() {
    static auto* t = new TimerTable;
    return *t;
}

// Qt loops of its own (popup menus, message boxes) running now; while one
// runs, every posted message wakes the bridge, which pumps the queue.
std::atomic<int> g_nestedQtLoops{0};
// Keeps PumpMessages from being entered again by a wake event that arrives while the bridge is
// already pumping.
bool g_nestedPumping = false;
// Head of a chain of CurrentMessage objects on the stack, innermost first. Each thread has its own
// chain, and null means no message is being handled on it.
thread_local CurrentMessage* g_current = nullptr;
// Starts on first use, so message times count milliseconds from the first call of Now and not from
// system start.
QElapsedTimer& Clock() {
    static QElapsedTimer* c = [] {
        auto* t = new QElapsedTimer;
        t->start();
        return t;
    }();
    return *c;
}

constexpr QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 0x51);

// A null hwnd accepts messages for any window as well as thread messages; a real hwnd leaves
// thread messages out. Both bounds at 0 mean no filter, otherwise the range includes both ends: lo
// 5 and hi 7 accept 5, 6 and 7.
bool Matches(const MSG& m, HWND hwnd, UINT lo, UINT hi) {
    if (hwnd && m.hwnd != hwnd) return false;
    if (lo == 0 && hi == 0) return true;
    return m.message >= lo && m.message <= hi;
}

// Lets the timer post again once its WM_TIMER has been taken. If this were left out, the timer
// would deliver a single message and then stay silent, as timerEvent skips a pending timer.
void ClearPendingTimer(const MSG& m) {
    if (m.message != WM_TIMER) return;
    TimerTable& tt = TheTimers();
    std::lock_guard<std::mutex> guard(tt.lock);
    for (Timer& t : tt.list)
        if (t.hwnd == m.hwnd && t.id == m.wParam) t.pending = false;
}

void PostWake();

}  // namespace

// The desktop's colours changed: every top-level window hears it
// (WM_SYSCOLORCHANGE, posted, as Qt is amid its own event handling); a
// frame passes it on to its descendants.
void TellOfColourChange() {
    for (Window* w : AllWindows())
        if (w && !w->IsChild()) PostMessage(w->handle(), WM_SYSCOLORCHANGE, 0, 0);
}

// Stands between Qt and the queue: it filters the application's events, turns Qt timer ticks into
// WM_TIMER messages, and pumps the queue while a Qt loop of its own is running.
class Bridge : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        // A filter on the application object sees events bound for other objects too. The test on
        // the receiver keeps the broadcast to the application's own event.
        if (event->type() == QEvent::ApplicationPaletteChange && object == QCoreApplication::instance())
            TellOfColourChange();
        return FilterInput(object, event);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        MSG m{};
        {
            // The inner scope drops the timer lock before Post takes the queue's lock. Take and
            // KillTimer also let go of one before they take the other, so the two are not held
            // together and cannot deadlock.
            TimerTable& tt = TheTimers();
            std::lock_guard<std::mutex> guard(tt.lock);
            auto it = std::find_if(tt.list.begin(), tt.list.end(),
                                   [&](const Timer& t) { return t.qtId == event->timerId(); });
            if (it == tt.list.end() || it->pending) return;  // one WM_TIMER per timer waits at a time
            it->pending = true;
            m.hwnd = it->hwnd;
            m.message = WM_TIMER;
            m.wParam = it->id;
            // The callback travels inside the message, so DispatchMessage can call it without
            // looking into the timer table.
            m.lParam = reinterpret_cast<LPARAM>(it->proc);
        }
        m.time = Now();
        Post(m);
    }

    bool event(QEvent* event) override {
        // With no nested Qt loop the wake event has no work to do here: its arrival alone ends the
        // WaitForMoreEvents in GetMessage or WaitMessage, which then look at the queue again.
        if (event->type() != kWakeEvent) return QObject::event(event);
        // Inside a Qt loop of its own nobody else takes the layer's messages.
        if (g_nestedQtLoops > 0 && !g_nestedPumping) {
            // The flag is reset by a destructor so that it also falls back when a handler throws
            // out of PumpMessages; left set, it would stop all later pumping in nested loops.
            struct Pumping {
                Pumping() { g_nestedPumping = true; }
                ~Pumping() { g_nestedPumping = false; }
            } pumping;
            plat::wnd::PumpMessages();
        }
        return true;
    }
};

// Made on first need, and null as long as no application object exists, so callers test the
// result. It is moved to the application's thread because Qt delivers an object's events and
// timers in the thread it belongs to, whichever thread asked first.
Bridge* TheBridge() {
    static Bridge* bridge = nullptr;
    if (!bridge && QCoreApplication::instance()) {
        bridge = new Bridge;
        bridge->moveToThread(QCoreApplication::instance()->thread());
    }
    return bridge;
}

void PrepareQtEnvironment() {
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    // Qt wants a private runtime folder; a test or a service may have none.
    std::error_code ec;
    // The user id keeps the folders of different users apart: user 1000 gets qiv-runtime-1000 in
    // the temporary folder.
    auto dir = std::filesystem::temp_directory_path(ec) / ("qiv-runtime-" + std::to_string(getuid()));
    std::filesystem::create_directories(dir, ec);
    // Qt expects this folder to be open to its owner alone. The call also sets ec afresh, and it
    // fails if the folder could not be made, so the one test below covers both steps.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    if (!ec) setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
}

namespace {
void PostWake() {
    if (Bridge* b = TheBridge()) QCoreApplication::postEvent(b, new QEvent(kWakeEvent));
}
}  // namespace

// False without an application object, and also with a plain QCoreApplication, where styles, fonts
// and widgets must not be touched.
bool HaveGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The cut to 32 bits makes the value wrap after 4294967296 ms, about 49.7 days. Compare times by
// unsigned subtraction, not by size.
DWORD Now() { return static_cast<DWORD>(Clock().elapsed()); }

// Appends under the lock and wakes the bridge after it. No wake is needed for a post from the
// application's own thread outside a nested loop, as that thread looks at the queue before it
// sleeps. A post from another thread needs one, or a sleeping GetMessage would not notice the
// message.
void Post(const MSG& msg) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.posted.push_back(msg);
    }
    if (QCoreApplication::instance() &&
        (g_nestedQtLoops > 0 || QThread::currentThread() != QCoreApplication::instance()->thread()))
        PostWake();
}

// The count lets such loops lie inside one another: the bridge goes on pumping until the outermost
// object is gone.
NestedQtLoop::NestedQtLoop() {
    ++g_nestedQtLoops;
    // What waits already (timers, posted work, paints) is taken in the loop too.
    if (QCoreApplication::instance()) PostWake();
}

NestedQtLoop::~NestedQtLoop() { --g_nestedQtLoops; }

// Puts the message ahead of all that waits, so it is the first one a matching Take finds. Unlike
// Post, it sends no wake event.
void PostFront(const MSG& msg) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.posted.push_front(msg);
}

// Drops the ticks of one timer that are already queued. KillTimer relies on it, as removing the
// table row does not recall a message.
void RemoveTimerMessages(HWND hwnd, UINT_PTR id) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.posted.erase(std::remove_if(q.posted.begin(), q.posted.end(),
                                  [&](const MSG& m) {
                                      return m.message == WM_TIMER && m.hwnd == hwnd && m.wParam == id;
                                  }),
                   q.posted.end());
}

// Compares the handle alone, so every kind of message for the window goes. A null hwnd would match
// the thread messages.
void RemoveWindowMessages(HWND hwnd) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.posted.erase(
        std::remove_if(q.posted.begin(), q.posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
        q.posted.end());
}

// Stops the Qt timers along with the rows. erase returns the next row, so the iterator moves on
// only when nothing was erased.
void KillWindowTimers(HWND hwnd) {
    TimerTable& tt = TheTimers();
    std::lock_guard<std::mutex> guard(tt.lock);
    for (auto it = tt.list.begin(); it != tt.list.end();) {
        if (it->hwnd == hwnd) {
            if (TheBridge()) TheBridge()->killTimer(it->qtId);
            it = tt.list.erase(it);
        } else {
            ++it;
        }
    }
}

// Links itself in front of the message being handled, and the destructor puts that one back. This
// works only if the objects end in reverse order of creation, so keep them as local variables.
CurrentMessage::CurrentMessage(const MSG& m) : msg(m), outer(g_current) { g_current = this; }
CurrentMessage::~CurrentMessage() { g_current = outer; }
const MSG* Current() { return g_current ? &g_current->msg : nullptr; }

namespace {

// Takes the next message that matches, in the window system's order: posted
// and input messages, then the quit request, then paints.
bool Take(MSG* out, HWND hwnd, UINT lo, UINT hi, bool remove) {
    Queue& q = TheQueue();
    bool found = false;
    {
        // The lock covers just the search. The functions called below run without it, so they may
        // use the queue themselves.
        std::lock_guard<std::mutex> guard(q.lock);
        for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
            if (!Matches(*it, hwnd, lo, hi)) continue;
            *out = *it;
            found = true;
            // The message was copied out before this, and the loop ends right after, so the
            // iterator that erase makes invalid is not used again.
            if (remove) q.posted.erase(it);
            break;
        }
    }
    if (found) {
        // A message that is only looked at stays queued, so its timer remains pending and no taken
        // message is reported. That happens when it is really removed.
        if (remove) {
            ClearPendingTimer(*out);
            // Key messages report themselves here, and so do mouse messages that carry the
            // kKeyModifiersKnown mark; a mouse message without it counts as an other message.
            if ((out->message >= WM_KEYFIRST && out->message <= WM_KEYLAST) ||
                (out->message >= WM_MOUSEFIRST && out->message <= WM_MOUSELAST &&
                 (out->lPrivate & kKeyModifiersKnown)))
                KeyMessageTaken(*out);
            else
                OtherMessageTaken();
        }
        return true;
    }
    if (q.quit && (lo == 0 && hi == 0 ? true : (WM_QUIT >= lo && WM_QUIT <= hi))) {
        out->hwnd = nullptr;
        out->message = WM_QUIT;
        out->wParam = static_cast<WPARAM>(q.quitCode);
        out->lParam = 0;
        out->time = Now();
        // One quit request gives one WM_QUIT. A look without removal leaves the flag set for the
        // next call.
        if (remove) q.quit = false;
        return true;
    }
    // A paint is made up on the spot and remove plays no part: the same window is offered again
    // until its update region is cleared, which DispatchMessage does after the handler returns.
    if (lo == 0 && hi == 0 ? true : (WM_PAINT >= lo && WM_PAINT <= hi)) {
        for (Window* w : AllWindows()) {
            if (hwnd && H(w) != hwnd) continue;
            if (!w->destroyed && HasUpdate(*w) && IsVisibleChain(*w)) {
                out->hwnd = H(w);
                out->message = WM_PAINT;
                out->wParam = 0;
                out->lParam = 0;
                out->time = Now();
                return true;
            }
        }
    }
    return false;
}

// Runs Qt's waiting events first, so that input and timer ticks reach the queue, then tries Take
// once. PM_NOYIELD skips the Qt step.
bool PeekImpl(MSG* msg, HWND hwnd, UINT lo, UINT hi, UINT flags, bool runQt) {
    if (hwnd && hwnd != reinterpret_cast<HWND>(static_cast<intptr_t>(-1)) && !Find(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // The handle -1 is accepted without a lookup and then treated as no window filter.
    if (hwnd == reinterpret_cast<HWND>(static_cast<intptr_t>(-1))) hwnd = nullptr;
    FlushGraveyard();
    if (runQt && QCoreApplication::instance() && !(flags & PM_NOYIELD)) {
        ReinjectionPause user;
        QCoreApplication::processEvents();
    }
    // Take writes to a local message, so the caller's structure is untouched when nothing matches,
    // and a null msg is allowed.
    MSG m{};
    if (!Take(&m, hwnd, lo, hi, (flags & PM_REMOVE) != 0)) return false;
    if (msg) *msg = m;
    return true;
}

}  // namespace

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

namespace plat::wnd {

// Can be called any number of times. The application object is made only if there is none, the
// numeric locale is checked on every call, and the style, filter, palette and font are set up
// once.
void EnsureApplication() {
    static bool done = false;
    if (!QCoreApplication::instance()) {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // must be static and not locals.
        static int argc = 1;
        static char arg0[] = "qiv";
        static char* argv[] = {arg0, nullptr};
        // Must come before the application object, as Qt reads the environment while it starts.
        detail::PrepareQtEnvironment();
        new QApplication(argc, argv);
    }
    // Qt's application object takes the user's locale for the C library too,
    // and so does any code that calls setlocale(LC_ALL, "") after it; numbers
    // the program reads and writes (strtod, printf) keep '.' decimals on every
    // start-up call, not only the one that made the application object.
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (!numeric || std::strcmp(numeric, "C") != 0) std::setlocale(LC_NUMERIC, "C");
    if (done) return;
    done = true;
    // The same look whoever made the application object (this function, or
    // a program's main before the layer's start-up).
    if (HaveGui())
        if (QStyle* s = QStyleFactory::create("Fusion")) QApplication::setStyle(s);
    QCoreApplication::instance()->installEventFilter(TheBridge());
    if (HaveGui()) {
        // Otherwise Qt would leave its loop when the last window closes; here the program ends by
        // PostQuitMessage.
        QApplication::setQuitOnLastWindowClosed(false);
        // Qt's own palette follows the layer's system colours, so controls and
        // the code's own drawing agree.
        QPalette pal = QApplication::palette();
        auto col = [](int i) {
            // A COLORREF holds red in its lowest byte, the reverse of Qt's packed order, so the
            // channels are passed one by one: 0x000000FF becomes QColor(255, 0, 0).
            COLORREF c = GetSysColor(i);
            return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
        };
        pal.setColor(QPalette::Window, col(COLOR_BTNFACE));
        pal.setColor(QPalette::Button, col(COLOR_BTNFACE));
        pal.setColor(QPalette::Base, col(COLOR_WINDOW));
        pal.setColor(QPalette::Text, col(COLOR_WINDOWTEXT));
        pal.setColor(QPalette::WindowText, col(COLOR_WINDOWTEXT));
        pal.setColor(QPalette::ButtonText, col(COLOR_BTNTEXT));
        pal.setColor(QPalette::Highlight, col(COLOR_HIGHLIGHT));
        pal.setColor(QPalette::HighlightedText, col(COLOR_HIGHLIGHTTEXT));
        pal.setColor(QPalette::Disabled, QPalette::Text, col(COLOR_GRAYTEXT));
        pal.setColor(QPalette::Disabled, QPalette::WindowText, col(COLOR_GRAYTEXT));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, col(COLOR_GRAYTEXT));
        QApplication::setPalette(pal);
        QApplication::setFont(QtFontOf(DefaultGuiFont()));
    }
    InstallMessageBoxShower();
}

// Handles what waits and returns the number of messages handled, without sleeping.
int PumpMessages() {
    int n = 0;
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            // The quit request was taken off by the peek, so it is set again for the program's
            // main loop to find; swallowed here, it would leave that loop running.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (!CWnd::WalkPreTranslateTree(nullptr, &m)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        ++n;
        if (n > 100000) break;  // a window that invalidates itself in its own paint
    }
    return n;
}

}  // namespace plat::wnd

// Calls the window procedure directly and returns its result, so the message overtakes whatever is
// queued. An unknown window gives 0.
LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Lookup(hWnd);
    if (!w) return 0;
    MSG m{};
    m.hwnd = hWnd;
    m.message = Msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = Now();
    // The position of the message being handled is carried over, so GetMessagePos in the inner
    // handler still tells where the outer one took place. The time is taken anew.
    if (const MSG* cur = Current()) m.pt = cur->pt;
    CurrentMessage scope(m);
    return Call(w, Msg, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    // A null window is valid and posts a thread message; only a handle that is given but not found
    // fails.
    if (hWnd && !Find(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MSG m{};
    m.hwnd = hWnd;
    m.message = Msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = Now();
    Post(m);
    return TRUE;
}

// The thread id is not read: there is one queue, and the message goes into it without a window.
BOOL PostThreadMessage(DWORD, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return PostMessage(nullptr, Msg, wParam, lParam);
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    plat::wnd::EnsureApplication();
    return PeekImpl(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg, true) ? TRUE : FALSE;
}

// Returns TRUE for a message, FALSE for WM_QUIT and -1 for a bad window, so a loop that tests only
// for nonzero would run on after an error.
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    plat::wnd::EnsureApplication();
    if (hWnd && !Find(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    for (;;) {
        if (PeekImpl(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE, true))
            return lpMsg->message == WM_QUIT ? FALSE : TRUE;
        ReinjectionPause user;
        // Sleeps until Qt has something to deliver, then goes round again: the event may have
        // queued nothing that passes the filter.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
}

BOOL WaitMessage() {
    plat::wnd::EnsureApplication();
    MSG m;
    while (!PeekImpl(&m, nullptr, 0, 0, PM_NOREMOVE, true)) {
        ReinjectionPause user;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    return TRUE;
}

LRESULT DispatchMessage(const MSG* lpMsg) {
    if (!lpMsg) return 0;
    // Comes before the test for a null window, because a thread timer has a callback and no
    // window.
    if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, lpMsg->time);
        return 0;
    }
    if (!lpMsg->hwnd) return 0;
    Window* w = Find(lpMsg->hwnd);
    if (!w) return 0;
    CurrentMessage scope(*lpMsg);
    LRESULT r = Call(w, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
    // The handler may have destroyed the window, so it is looked up again before its fields are
    // written.
    if (lpMsg->message == WM_PAINT && Find(lpMsg->hwnd)) {
        // A paint handler that drew nothing still validates the window; the
        // queue would otherwise hand out WM_PAINT for it forever.
        w->update = QRegion();
        w->erase = false;
    }
    return r;
}

void PostQuitMessage(int nExitCode) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.quit = true;
    q.quitCode = nExitCode;
}

BOOL InSendMessage() { return FALSE; }

DWORD GetMessagePos() {
    const MSG* m = Current();
    if (!m) {
        POINT p{};
        GetCursorPos(&p);
        // x goes in the low half and y in the high half: (100, 50) gives 0x00320064. The WORD
        // casts keep a negative x from spilling into y: -5 becomes 0xFFFB.
        return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(m->pt.x), static_cast<WORD>(m->pt.y)));
}

LONG GetMessageTime() {
    const MSG* m = Current();
    return m ? static_cast<LONG>(m->time) : static_cast<LONG>(Now());
}

// Answers from the posted list alone; the argument is not read.
DWORD GetQueueStatus(UINT) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> guard(q.lock);
    return q.posted.empty() ? 0 : 0x00040004u;
}

BOOL ReplyMessage(LRESULT) { return FALSE; }

// The same string gives the same number for the whole run. Names are not removed, so the map's
// size serves as a counter: the first gets 0xC000, the second 0xC001.
UINT RegisterWindowMessage(LPCSTR lpString) {
    static auto* names = new std::map<std::string, UINT>;
    if (!lpString || !*lpString) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto it = names->find(lpString);
    if (it != names->end()) return it->second;
    UINT id = 0xC000 + static_cast<UINT>(names->size());
    names->emplace(lpString, id);
    return id;
}

// --- timers
// --------------------------------------------------------------------------------------------------------

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    plat::wnd::EnsureApplication();
    if (hWnd && !Lookup(hWnd)) return 0;
    Bridge* b = TheBridge();
    if (!b) return 0;
    // A period of 0 or 5 becomes 10. The upper limit keeps the cast to int below from turning
    // negative.
    if (uElapse < 10) uElapse = 10;
    if (uElapse > 0x7FFFFFFF) uElapse = 0x7FFFFFFF;
    TimerTable& tt = TheTimers();
    std::lock_guard<std::mutex> guard(tt.lock);
    auto& timers = tt.list;
    if (!hWnd) {
        // A thread timer: the id given names an existing one, else a fresh id.
        auto it = std::find_if(timers.begin(), timers.end(),
                               [&](const Timer& t) { return !t.hwnd && t.id == nIDEvent && nIDEvent != 0; });
        if (it == timers.end()) {
            // An id that names no running thread timer is dropped for a fresh one. The loop passes
            // over numbers still in use.
            do {
                nIDEvent = tt.nextThreadTimer++;
            } while (std::any_of(timers.begin(), timers.end(),
                                 [&](const Timer& t) { return !t.hwnd && t.id == nIDEvent; }));
        }
    }
    // Setting a timer that exists restarts it with the new period and callback in the same row, so
    // a window and id pair has one row at most.
    for (Timer& t : timers) {
        if (t.hwnd == hWnd && t.id == nIDEvent) {
            b->killTimer(t.qtId);
            t.qtId = b->startTimer(static_cast<int>(uElapse));
            t.proc = lpTimerFunc;
            // 0 means failure to the caller, so success with a window timer whose id is 0 is
            // reported as 1; the row itself keeps id 0.
            return hWnd ? (nIDEvent ? nIDEvent : 1) : nIDEvent;
        }
    }
    int qtId = b->startTimer(static_cast<int>(uElapse));
    if (qtId == 0) return 0;
    timers.push_back(Timer{hWnd, nIDEvent, lpTimerFunc, qtId, false});
    return hWnd ? (nIDEvent ? nIDEvent : 1) : nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    {
        TimerTable& tt = TheTimers();
        std::lock_guard<std::mutex> guard(tt.lock);
        auto it = std::find_if(tt.list.begin(), tt.list.end(),
                               [&](const Timer& t) { return t.hwnd == hWnd && t.id == uIDEvent; });
        if (it == tt.list.end()) return FALSE;
        if (TheBridge()) TheBridge()->killTimer(it->qtId);
        tt.list.erase(it);
    }
    // Done after the timer lock is released, and after the row is gone, so a tick queued before
    // the kill is not delivered later.
    RemoveTimerMessages(hWnd, uIDEvent);
    return TRUE;
}
