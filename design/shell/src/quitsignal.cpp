// A self-pipe: the signal handler writes the signal's number into a pipe and
// does nothing else (write is async-signal-safe); a socket notifier on the
// pipe's other end brings it to the event loop, where ending is ordinary
// work.
#include "quitsignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>

namespace quitsignal {

namespace {

int g_pipe[2] = {-1, -1};
pid_t g_owner = 0;

void NoteSignal(int number) {
    // A child forked without exec ends as the signal would end it.
    if (getpid() != g_owner) {
        signal(number, SIG_DFL);
        raise(number);
        return;
    }
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal still to be handled.
    [[maybe_unused]] const ssize_t n = write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Empties the pipe: several signals end the program once.
void Drain() {
    unsigned char bytes[64];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {}
}

// Tries to end until the program agrees; the timer goes with the application.
void Retry(const std::function<bool()>& tryEnd) {
    if (tryEnd()) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tryEnd] {
        if (!tryEnd()) return;
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

}  // namespace

bool Watch(std::function<bool()> tryEnd) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || g_pipe[0] >= 0) return false;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    g_owner = getpid();
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    bool ending = false;
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [tryEnd, ending]() mutable {
        Drain();
        if (ending) return;
        ending = true;
        Retry(tryEnd);
    });
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
    return true;
}

}  // namespace quitsignal
