// The system clock and the installation of another one.
#include "plat/clock.h"

#include <atomic>
#include <thread>

namespace plat {

namespace {

// Supplies the clock in use: a steady one by default, or another swapped in through an atomic
// pointer that readers load with acquire, so they see the new clock fully built.
class MonotonicClock : public Clock {
public:
    Duration Now() override {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }
    void SleepFor(Duration d) override { std::this_thread::sleep_for(d); }
};

MonotonicClock g_system;
std::atomic<Clock*> g_current{&g_system};

}  // namespace

Clock& SystemClock() { return g_system; }

Clock& CurrentClock() { return *g_current.load(std::memory_order_acquire); }

Clock* InstallClock(Clock* clock) {
    // Null brings the system clock back, which keeps g_current from ever being null.
    return g_current.exchange(clock != nullptr ? clock : &g_system, std::memory_order_acq_rel);
}

}  // namespace plat
