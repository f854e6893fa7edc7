// A clock for tests whose time moves only when someone sleeps on it or the
// test advances it: a pause of any length returns at once, so retry budgets
// and time-outs of seconds run out without waiting. Actions scheduled for a
// time run, in time order, on the thread whose sleep carries the clock past
// that time, which lets a test release a held file "after 200 ms" without a
// thread of its own.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "plat/clock.h"

namespace qivtest {

class FakeClock : public plat::Clock {
public:
    explicit FakeClock(Duration start = Duration(0)) : m_now(start), m_start(start) {}

    Duration Now() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_now;
    }

    void SleepFor(Duration d) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_sleeps;
        }
        Advance(d);
        std::this_thread::yield();  // a thread waiting for real gets its turn
    }

    // Moves the time on by d, running the actions that fall due on the way
    // (outside the clock's lock, so that they may read the clock).
    void Advance(Duration d) {
        std::unique_lock<std::mutex> lock(m_mutex);
        const Duration target = m_now + (d.count() > 0 ? d : Duration(0));
        while (!m_actions.empty() && m_actions.begin()->first <= target) {
            auto due = m_actions.begin();
            m_now = std::max(m_now, due->first);
            std::function<void()> action = std::move(due->second);
            m_actions.erase(due);
            lock.unlock();
            action();
            lock.lock();
        }
        m_now = std::max(m_now, target);
    }

    // Runs action once the clock reaches `after` past its start.
    void At(Duration after, std::function<void()> action) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_actions.emplace(m_start + after, std::move(action));
    }

    // Time passed since the start, and the number of sleeps.
    Duration Elapsed() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_now - m_start;
    }
    int Sleeps() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sleeps;
    }

private:
    std::mutex m_mutex;
    Duration m_now;
    Duration m_start;
    int m_sleeps = 0;
    std::multimap<Duration, std::function<void()>> m_actions;
};

// Installs a fake clock for the life of a scope (the usual way a test uses it).
class ScopedFakeClock : public FakeClock {
public:
    explicit ScopedFakeClock(Duration start = Duration(0)) : FakeClock(start), m_installed(*this) {}

private:
    plat::ScopedClock m_installed;
};

}  // namespace qivtest
