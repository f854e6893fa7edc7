// The one clock of the layer's pauses, retry budgets and time-outs: Sleep,
// GetTickCount, the timed waits of WaitForSingleObject and every retry loop
// built on them read it. A test installs a clock of its own (a fake one whose
// time moves as soon as someone sleeps), so that a budget of seconds runs out
// at once and the test stays deterministic.
#pragma once

#include <chrono>

namespace plat {

class Clock {
public:
    using Duration = std::chrono::milliseconds;
    virtual ~Clock() = default;
    // Time since an arbitrary start; it never goes back.
    virtual Duration Now() = 0;
    // Pauses the calling thread for d.
    virtual void SleepFor(Duration d) = 0;
};

// The clock in force: the system's monotonic clock unless one was installed.
Clock& CurrentClock();
// The system's monotonic clock.
Clock& SystemClock();
// Installs a clock for the whole process (nullptr: the system's again) and
// returns the one it replaces. The clock must outlive its installation.
Clock* InstallClock(Clock* clock);

// Installs a clock for the life of a scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : m_previous(InstallClock(&clock)) {}
    ~ScopedClock() { InstallClock(m_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

}  // namespace plat
