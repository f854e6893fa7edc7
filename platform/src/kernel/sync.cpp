// Threads, mutexes, events and critical sections of this process, waits,
// sleeping and the tick count. Time comes from the layer's clock (plat/clock.h).
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <system_error>
#include <thread>
#include <typeinfo>

#include "kernel_internal.h"
#include "plat/clock.h"

using namespace plat::kernel;

namespace {

// Waits on cv until ready() holds or the time is up; true when ready. On the
// system clock the wait blocks on cv itself; on a clock a test installed, the
// time passes in that clock's sleeps (with the lock let go, so that what the
// clock runs meanwhile may signal the object).
template <class Ready>
bool WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, DWORD milliseconds,
             Ready ready) {
    // The caller holds the lock on entry and holds it again on return, so it can change the
    // object's state right after a true result. An infinite wait blocks on cv whichever clock is
    // current.
    if (milliseconds == INFINITE) {
        cv.wait(lock, ready);
        return true;
    }
    plat::Clock& clock = plat::CurrentClock();
    const plat::Clock::Duration timeout(milliseconds);
    if (&clock == &plat::SystemClock()) return cv.wait_for(lock, timeout, ready);
    const auto deadline = clock.Now() + timeout;
    // The condition is tested before the deadline, so a timeout of 0 still succeeds when the
    // object is ready. Sleeps are capped at kWaitStep to look again for a signal: with a step of
    // 10, a timeout of 25 sleeps 10, 10 and 5.
    while (!ready()) {
        const auto now = clock.Now();
        if (now >= deadline) return false;
        lock.unlock();
        clock.SleepFor(std::min(deadline - now, plat::kernel::kWaitStep));
        lock.lock();
    }
    return true;
}

// One condition variable serves three events: the id becoming known, the resume and the end of the
// routine. Notifications therefore go to all waiters, and each waiter tests its own condition.
class ThreadObject : public KernelObject {
public:
    void Start(LPTHREAD_START_ROUTINE routine, LPVOID parameter, std::shared_ptr<ThreadObject> self) {
        // The detached thread holds its own reference through self, so the object outlives a
        // closed handle until the routine has finished.
        std::thread([self, routine, parameter] {
            {
                std::unique_lock<std::mutex> lock(self->m_mutex);
                // The id is published before the suspension wait; otherwise WaitForId would block
                // forever on a thread created suspended.
                self->m_tid = static_cast<DWORD>(gettid());
                self->m_cv.notify_all();
                self->m_cv.wait(lock, [&] { return !self->m_suspended; });
            }
            // The routine runs without m_mutex, so other threads can query or wait on this object
            // meanwhile.
            DWORD code = routine(parameter);
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_exitCode = code;
            self->m_done = true;
            self->m_cv.notify_all();
        }).detach();
    }
    // Takes no lock, so it may be called only before Start.
    void SetSuspended(bool s) { m_suspended = s; }
    DWORD WaitForId() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [&] { return m_tid != 0; });
        return m_tid;
    }
    DWORD Resume() {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Suspension is a flag, not a counter: the first resume of a suspended thread returns 1,
        // later ones return 0.
        DWORD previous = m_suspended ? 1 : 0;
        m_suspended = false;
        m_cv.notify_all();
        return previous;
    }
    DWORD ExitCode() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_done ? m_exitCode : STILL_ACTIVE;
    }
    DWORD Wait(DWORD milliseconds) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        // m_done is never cleared, so after the thread ends every wait succeeds, however many
        // there are.
        return WaitFor(m_cv, lock, milliseconds, [&] { return m_done; }) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_suspended = false;
    bool m_done = false;
    DWORD m_tid = 0;
    DWORD m_exitCode = STILL_ACTIVE;
};

// A recursive mutex built from an owner id and a count. The inner m_mutex guards only these fields
// and is not held while a caller owns the object.
class MutexObject : public KernelObject {
public:
    DWORD Wait(DWORD milliseconds) override {
        DWORD me = GetCurrentThreadId();
        std::unique_lock<std::mutex> lock(m_mutex);
        // The owner passes at once and raises the count, so two successful waits need two calls of
        // Release.
        if (!WaitFor(m_cv, lock, milliseconds, [&] { return m_count == 0 || m_owner == me; }))
            return WAIT_TIMEOUT;
        m_owner = me;
        ++m_count;
        return WAIT_OBJECT_0;
    }
    bool Release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count == 0 || m_owner != GetCurrentThreadId()) return false;
        if (--m_count == 0) {
            m_owner = 0;
            // All waiters wake, but each tests the condition again under the lock; the first takes
            // ownership and the others go on waiting.
            m_cv.notify_all();
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    DWORD m_owner = 0;
    unsigned m_count = 0;
};

// Signals do not add up: setting an event twice before a wait lets one wait pass on an auto-reset
// event. A manual-reset event stays signalled until Set(false).
class EventObject : public KernelObject {
public:
    EventObject(bool manual, bool initial) : m_manual(manual), m_signalled(initial) {}
    DWORD Wait(DWORD milliseconds) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!WaitFor(m_cv, lock, milliseconds, [&] { return m_signalled; })) return WAIT_TIMEOUT;
        // The flag is cleared under the same lock that saw it set, so two waiters cannot both
        // consume one signal.
        if (!m_manual) m_signalled = false;  // an auto-reset event lets one waiter pass
        return WAIT_OBJECT_0;
    }
    void Set(bool on) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = on;
        if (on) m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_manual;
    bool m_signalled;
};

// Named objects of this process, so that a second create finds the first.
std::mutex g_namesMutex;
// Callers must hold g_namesMutex. The map is never destroyed, so threads still running during
// process exit can use it. Weak pointers let an object die with its last reference, whatever its
// name.
std::map<std::string, std::weak_ptr<KernelObject>>& Names() {
    static auto* names = new std::map<std::string, std::weak_ptr<KernelObject>>;
    return *names;
}

// Returns a handle to the live object of type T with this name, or makes one. An unnamed object is
// never shared.
template <class T, class Make>
HANDLE CreateNamed(LPCSTR name, Make make, bool& existed) {
    existed = false;
    if (name == nullptr || *name == '\0') return RegisterObject(make());
    // Held from lookup to insertion, so two threads creating the same name end up with one object.
    std::lock_guard<std::mutex> lock(g_namesMutex);
    // The type is part of the key, so a mutex and an event of the same name are separate objects.
    std::string key = std::string(typeid(T).name()) + ":" + name;
    // An entry whose object has died fails to lock and is replaced below. When a live one is
    // found, make is not called, so the new caller's settings have no effect.
    if (auto found = Names()[key].lock()) {
        existed = true;
        return RegisterObject(found);
    }
    auto object = make();
    Names()[key] = object;
    return RegisterObject(object);
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                    DWORD dwCreationFlags, LPDWORD lpThreadId) {
    if (lpStartAddress == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto thread = std::make_shared<ThreadObject>();
    // Must come before Start, because the new thread reads the flag as soon as it runs.
    thread->SetSuspended((dwCreationFlags & CREATE_SUSPENDED) != 0);
    try {
        thread->Start(lpStartAddress, lpParameter, thread);
    } catch (const std::system_error&) {
        // std::thread throws system_error when the system cannot start a thread; no handle has
        // been registered by then.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    DWORD tid = thread->WaitForId();
    if (lpThreadId) *lpThreadId = tid;
    return RegisterObject(thread);
}

DWORD ResumeThread(HANDLE hThread) {
    auto thread = Lookup<ThreadObject>(hThread);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    return thread->Resume();
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
    auto thread = Lookup<ThreadObject>(hThread);
    if (!thread || lpExitCode == nullptr) {
        // A bad handle is reported ahead of a null output pointer.
        SetLastError(thread ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *lpExitCode = thread->ExitCode();
    return TRUE;
}

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCSTR lpName) {
    bool existed;
    HANDLE h = CreateNamed<MutexObject>(
        lpName, [] { return std::make_shared<MutexObject>(); }, existed);
    // Wait(0) takes ownership for the calling thread. A caller that finds an existing mutex does
    // not get it, whatever bInitialOwner says.
    if (bInitialOwner && !existed) Lookup<MutexObject>(h)->Wait(0);
    // The handle is returned in both cases, so the last error is what tells a new mutex from a
    // found one; it is reset to success for a new one.
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

BOOL ReleaseMutex(HANDLE hMutex) {
    auto mutex = Lookup<MutexObject>(hMutex);
    if (!mutex) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!mutex->Release()) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    return TRUE;
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName) {
    bool existed;
    HANDLE h = CreateNamed<EventObject>(
        lpName, [&] { return std::make_shared<EventObject>(bManualReset != FALSE, bInitialState != FALSE); },
        existed);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

BOOL SetEvent(HANDLE hEvent) {
    auto event = Lookup<EventObject>(hEvent);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    event->Set(true);
    return TRUE;
}

BOOL ResetEvent(HANDLE hEvent) {
    auto event = Lookup<EventObject>(hEvent);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    event->Set(false);
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    auto object = LookupObject(hHandle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    // The object's own Wait decides what counts as signalled: a thread that has ended, a mutex
    // that is free or already owned by the caller, or an event that is set.
    return object->Wait(dwMilliseconds);
}

void InitializeCriticalSection(LPCRITICAL_SECTION cs) {
    // A recursive mutex lets the owning thread enter again; each entry needs its own leave. Enter,
    // try and leave use impl unchecked, so this must run first.
    if (cs) cs->impl = new std::recursive_mutex;
}

void DeleteCriticalSection(LPCRITICAL_SECTION cs) {
    if (!cs) return;
    delete static_cast<std::recursive_mutex*>(cs->impl);
    // Clearing the pointer makes a second delete harmless.
    cs->impl = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION cs) { static_cast<std::recursive_mutex*>(cs->impl)->lock(); }

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs) {
    return static_cast<std::recursive_mutex*>(cs->impl)->try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION cs) { static_cast<std::recursive_mutex*>(cs->impl)->unlock(); }

void Sleep(DWORD dwMilliseconds) {
    if (dwMilliseconds == 0) {
        sched_yield();
        return;
    }
    if (dwMilliseconds == INFINITE) {
        // pause returns after a signal handler has run, so the loop is what keeps the sleep
        // endless.
        for (;;) pause();
    }
    plat::CurrentClock().SleepFor(plat::Clock::Duration(dwMilliseconds));
}

ULONGLONG GetTickCount64() { return static_cast<ULONGLONG>(plat::CurrentClock().Now().count()); }

// Keeps the low 32 bits, so the count wraps to 0 after 4294967295. Unsigned subtraction still
// gives the right interval across one wrap: 5 - 4294967290 is 11.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64() & 0xFFFFFFFFu); }
