// Processes over posix_spawn with an argument vector (never a shell),
// CreateProcess and WinExec over it, and waiting for processes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "kernel_internal.h"
#include "plat/clock.h"
#include "plat/sjis.h"

// Starts programs directly with posix_spawn and tracks each child through a shared object behind
// its handles. CreateProcessA turns a command line into program and arguments, converts them to
// UTF-8 and hands them to SpawnProcess, which finds the file, sets up the child and registers the
// object. Exit code, termination and waiting go through that object, which collects the child's
// status once and remembers it. When the last reference goes, a child that is still running is
// left to run and is reaped in the background.
extern char** environ;

using namespace plat::kernel;

namespace {

// Returns -1 when the headers do not know the system call or when it fails; Wait then checks at
// intervals instead of blocking on the descriptor.
int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
    int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
#else
    (void)pid;
    return -1;
#endif
}

class ProcessObject : public KernelObject {
public:
    explicit ProcessObject(pid_t pid) : m_pid(pid), m_pidfd(OpenPidFd(pid)) {}

    ~ProcessObject() override {
        if (m_pidfd >= 0) close(m_pidfd);
        if (!Poll()) {
            // Nobody waits any more: reap it in the background, so that no
            // zombie stays behind.
            pid_t pid = m_pid;
            // The thread gets a copy of the pid, because this object is gone by the time the wait
            // ends.
            std::thread([pid] {
                int status;
                while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            }).detach();
        }
    }

    pid_t pid() const { return m_pid; }

    // Reaps the process when it has ended; true once it has.
    bool Poll() {
        // One lock covers reaping and killing. Once waitpid has collected the child, the system
        // may give its pid to another process, so Terminate must see m_reaped before it sends a
        // signal.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_reaped) return true;
        int status = 0;
        pid_t r = waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            m_reaped = true;
            if (WIFEXITED(status)) {
                m_exitCode = static_cast<DWORD>(WEXITSTATUS(status));
            } else if (WIFSIGNALED(status)) {
                int sig = WTERMSIG(status);
                // A child killed by a signal reports 128 plus its number, as shells do: SIGSEGV,
                // 11, gives 139. After Terminate a SIGKILL reports the code given there; a child
                // that managed to exit first keeps its own code.
                m_exitCode =
                    (m_terminated && sig == SIGKILL) ? m_terminateCode : 128u + static_cast<DWORD>(sig);
            }
        } else if (r < 0 && errno == ECHILD) {
            m_reaped = true;  // reaped elsewhere (SIGCHLD ignored); the code is lost
            m_exitCode = m_terminated ? m_terminateCode : 0;
        }
        return m_reaped;
    }

    DWORD ExitCode() {
        // Poll takes the lock itself and the mutex is not recursive, so it must be called before
        // the lock below.
        Poll();
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reaped ? m_exitCode : STILL_ACTIVE;
    }

    bool Terminate(UINT code) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_reaped) {
            SetLastError(ERROR_ACCESS_DENIED);  // as for a process that has ended
            return false;
        }
        // Set before the signal, and read under the same lock in Poll, so the SIGKILL that follows
        // is reported with this code. The child is not reaped here.
        m_terminated = true;
        m_terminateCode = code;
        if (kill(m_pid, SIGKILL) != 0) {
            plat::SetLastErrorFromErrno();
            return false;
        }
        return true;
    }

    // A timed wait reads the layer's clock: on the system clock it blocks on
    // the process descriptor, on a clock a test installed the time passes in
    // that clock's sleeps. A wait without end always blocks for real.
    DWORD Wait(DWORD milliseconds) override {
        plat::Clock& clock = milliseconds == INFINITE ? plat::SystemClock() : plat::CurrentClock();
        const bool blocks = &clock == &plat::SystemClock() && m_pidfd >= 0;
        const auto deadline = clock.Now() + plat::Clock::Duration(milliseconds);
        for (;;) {
            // Checked before the time, so a wait of 0 still reports a child that has ended, and
            // otherwise returns WAIT_TIMEOUT at once.
            if (Poll()) return WAIT_OBJECT_0;
            auto remaining = plat::Clock::Duration(INT_MAX);
            if (milliseconds != INFINITE) {
                remaining = deadline - clock.Now();
                if (remaining.count() <= 0) return WAIT_TIMEOUT;
            }
            if (blocks) {
                struct pollfd p = {m_pidfd, POLLIN, 0};
                // poll takes an int, so a longer wait is split: the cap is INT_MAX milliseconds,
                // almost 25 days, and then the loop goes round again. An interrupted poll also
                // just leads to another check.
                poll(&p, 1, static_cast<int>(std::min<long long>(remaining.count(), INT_MAX)));
            } else {
                clock.SleepFor(std::min(remaining, plat::kernel::kWaitStep));
            }
        }
    }

private:
    pid_t m_pid;
    int m_pidfd;
    std::mutex m_mutex;
    bool m_reaped = false;
    bool m_terminated = false;
    UINT m_terminateCode = 0;
    DWORD m_exitCode = STILL_ACTIVE;
};

bool IsExecutableFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool EndsWithExe(const std::string& s) {
    // More than four characters, so that ".exe" alone is not cut to an empty name.
    return s.size() > 4 && plat::sjis::CompareNoCase(std::string_view(s).substr(s.size() - 4), ".exe") == 0;
}

// Finds the program to start; empty when a bare name is found nowhere.
std::string ResolveProgram(const std::string& program, bool searchPath) {
    std::vector<std::string> names{program};
    if (EndsWithExe(program)) names.push_back(program.substr(0, program.size() - 4));
    if (program.find('/') != std::string::npos) {
        for (const std::string& n : names)
            if (IsExecutableFile(n)) return n;
        return program;  // let the start report why it cannot run
    }
    if (!searchPath) return program;
    // The program's own folder comes before PATH. Empty PATH entries, which a shell reads as the
    // current folder, are skipped below and add no folder to the search.
    std::vector<std::string> dirs{ProgramFolder()};
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t colon = list.find(':', pos);
        if (colon == std::string::npos) colon = list.size();
        if (colon > pos) dirs.push_back(list.substr(pos, colon - pos));
        pos = colon + 1;
    }
    for (const std::string& dir : dirs)
        for (const std::string& n : names)
            if (IsExecutableFile(dir + "/" + n)) return dir + "/" + n;
    return {};
}

std::string Absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf) == nullptr) return path;
    return std::string(buf) + "/" + path;
}

}  // namespace

namespace plat {

HANDLE SpawnProcess(const std::vector<std::string>& argv, const SpawnOptions& options) {
    if (argv.empty() || argv[0].empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string program = ResolveProgram(argv[0], options.searchPath);
    if (program.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    // The child changes folder before it starts the program: a relative
    // program path must not be read from the new folder.
    if (!options.workingDirectory.empty()) program = Absolute(program);

    std::vector<char*> args;
    // posix_spawn takes char* but does not write to the strings. The pointers lead into argv,
    // which must stay unchanged until the spawn returns. The child sees argv[0] as the caller gave
    // it, not the resolved path.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envs;
    if (options.environment) {
        for (const std::string& e : *options.environment) envs.push_back(const_cast<char*>(e.c_str()));
        envs.push_back(nullptr);
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    if (!options.workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.workingDirectory.c_str());
    // A negative descriptor leaves the child with this process's own stream.
    const int redirect[3] = {options.stdinFd, options.stdoutFd, options.stderrFd};
    for (int target = 0; target < 3; ++target)
        if (redirect[target] >= 0) posix_spawn_file_actions_adddup2(&actions, redirect[target], target);
    // The child starts with no blocked signals and default handlers, whatever
    // this process has set for itself.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // posix_spawn returns the error number itself, so errno is not read. Without the environment
    // option the child gets this process's variables; an option that holds an empty list gives it
    // none.
    int err = posix_spawn(&pid, program.c_str(), &actions, &attr, args.data(),
                          options.environment ? envs.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        SetLastError(err == ENOENT ? kernel::PathError(err, program) : ErrorFromErrno(err));
        return nullptr;
    }
    return RegisterObject(std::make_shared<ProcessObject>(pid));
}

// Blocks until the child ends. A result of -1 is also what a failed start gives, with the reason
// in the last error.
int RunProcess(const std::vector<std::string>& argv, const SpawnOptions& options) {
    HANDLE h = SpawnProcess(argv, options);
    if (h == nullptr) return -1;
    WaitForSingleObject(h, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(h, &code);
    CloseHandle(h);
    return static_cast<int>(code);
}

}  // namespace plat

namespace {

bool ToUtf8Strict(const std::string& sjis, std::string& out) {
    return static_cast<bool>(plat::sjis::ToUtf8(sjis, out));
}

// With an unquoted first word and blanks after it, the program may be a longer
// start of the line ("/opt/my tools/conv -f x"). The longest start that names
// an executable file wins, so a stray file named like a shorter start (the
// well-known "C:\Program" trap) is never run instead.
bool SplitAtProgram(const std::string& cmd, std::vector<std::string>& args) {
    size_t start = 0;
    while (start < cmd.size() && (cmd[start] == ' ' || cmd[start] == '\t')) ++start;
    if (start >= cmd.size() || cmd[start] == '"') return false;
    size_t quote = cmd.find('"', start);
    size_t end = quote == std::string::npos ? cmd.size() : quote;
    std::vector<size_t> ends;
    for (size_t i = start; i < end; ++i)
        if ((cmd[i] == ' ' || cmd[i] == '\t') && i > start && cmd[i - 1] != ' ' && cmd[i - 1] != '\t')
            ends.push_back(i);
    if (quote == std::string::npos) ends.push_back(cmd.size());
    if (ends.size() < 2) return false;  // only one word: the usual rule
    // "/opt/my tools/conv -f x" gives the ends 7, 18, 21 and 23. They are tried from the longest:
    // if 23 and 21 name no file, 18 gives "/opt/my tools/conv". The first word alone, index 0, is
    // left to the caller's usual split.
    for (size_t k = ends.size(); k-- > 1;) {
        std::string candidate = cmd.substr(start, ends[k] - start);
        std::string native;
        if (!plat::ToNativePath(candidate, native)) continue;
        std::string found = ResolveProgram(native, native.find('/') == std::string::npos);
        if (!found.empty() && IsExecutableFile(found)) {
            // The "x" gives the splitter a first word in front of the remaining text " -f x"; it
            // is then replaced by the candidate, whose blanks would otherwise split it.
            args = plat::SplitCommandLine("x" + cmd.substr(ends[k]));
            args[0] = candidate;
            return true;
        }
    }
    return false;
}

// Turns an environment block ("A=1\0B=2\0\0", Shift-JIS) into UTF-8 entries.
bool EnvironmentFromBlock(const char* block, std::vector<std::string>& out) {
    // An empty string ends the block, so a block that starts with a null byte gives no entries,
    // and the child an empty environment instead of the inherited one.
    for (const char* p = block; *p; p += std::strlen(p) + 1) {
        std::string entry;
        if (!ToUtf8Strict(p, entry)) return false;
        out.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD dwCreationFlags, LPVOID lpEnvironment,
                    LPCSTR lpCurrentDirectory, LPSTARTUPINFOA lpStartupInfo,
                    LPPROCESS_INFORMATION lpProcessInformation) {
    constexpr DWORD kUnicodeEnvironment = 0x00000400;
    // The environment block is read as bytes, so a caller that passes it as wide text is refused.
    if (lpProcessInformation == nullptr || (dwCreationFlags & kUnicodeEnvironment)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Zeroed early, so the failures below leave null handles in the structure.
    std::memset(lpProcessInformation, 0, sizeof *lpProcessInformation);
    std::string cmd = lpCommandLine ? lpCommandLine : "";
    std::vector<std::string> args;
    std::string program;
    if (lpApplicationName && *lpApplicationName) {
        // The application name decides what runs; the first word of the command line is then
        // dropped, since argv starts with the program's native path.
        program = lpApplicationName;
        args = plat::SplitCommandLine(cmd);
        if (args.empty()) args.push_back(program);
    } else {
        if (!SplitAtProgram(cmd, args)) args = plat::SplitCommandLine(cmd);
        if (args.empty()) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return FALSE;
        }
        program = args[0];
    }

    std::vector<std::string> argv;
    std::string nativeProgram;
    if (!plat::ToNativePath(program, nativeProgram)) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    argv.push_back(nativeProgram);
    // Arguments change encoding but keep their "\", because, unlike the program name, they need
    // not be paths.
    for (size_t i = 1; i < args.size(); ++i) {
        std::string a;
        if (!ToUtf8Strict(args[i], a)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        argv.push_back(std::move(a));
    }

    plat::SpawnOptions options;
    if (lpCurrentDirectory && *lpCurrentDirectory &&
        !NativeFromSystem(lpCurrentDirectory, options.workingDirectory))
        return FALSE;
    if (lpEnvironment) {
        std::vector<std::string> env;
        if (!EnvironmentFromBlock(static_cast<const char*>(lpEnvironment), env)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        options.environment = std::move(env);
    }
    if (lpStartupInfo && (lpStartupInfo->dwFlags & STARTF_USESTDHANDLES)) {
        options.stdinFd = plat::FileDescriptorOf(lpStartupInfo->hStdInput);
        options.stdoutFd = plat::FileDescriptorOf(lpStartupInfo->hStdOutput);
        options.stderrFd = plat::FileDescriptorOf(lpStartupInfo->hStdError);
    }

    HANDLE h = plat::SpawnProcess(argv, options);
    if (h == nullptr) return FALSE;
    auto process = Lookup<ProcessObject>(h);
    lpProcessInformation->hProcess = h;
    // A second handle to the same object: the caller closes both, and the object outlives the
    // first close. On Linux the main thread's id equals the process id, so one number serves for
    // both id fields.
    lpProcessInformation->hThread = RegisterObject(process);
    lpProcessInformation->dwProcessId = static_cast<DWORD>(process->pid());
    lpProcessInformation->dwThreadId = static_cast<DWORD>(process->pid());
    return TRUE;
}

UINT WinExec(LPCSTR lpCmdLine, UINT) {
    if (lpCmdLine == nullptr) return 0;
    std::vector<char> cmd(lpCmdLine, lpCmdLine + std::strlen(lpCmdLine) + 1);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        DWORD err = GetLastError();
        // Callers read a result above 31 as success, so the codes passed through must be small:
        // these are 2, 3 and 5, and the 33 below reports a start that worked.
        switch (err) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_ACCESS_DENIED: return err;
        case ERROR_BAD_EXE_FORMAT: return 11;  // ERROR_BAD_FORMAT
        default: return 0;
        }
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);  // the object reaps the child once it ends
    return 33;
}

// A running process is not an error: the call succeeds and stores STILL_ACTIVE.
BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode) {
    auto process = Lookup<ProcessObject>(hProcess);
    if (!process || lpExitCode == nullptr) {
        SetLastError(process ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *lpExitCode = process->ExitCode();
    return TRUE;
}

// Returns once the signal is sent, without waiting for the end, so GetExitCodeProcess can still
// give STILL_ACTIVE right after.
BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode) {
    auto process = Lookup<ProcessObject>(hProcess);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return process->Terminate(uExitCode) ? TRUE : FALSE;
}

DWORD GetProcessId(HANDLE hProcess) {
    auto process = Lookup<ProcessObject>(hProcess);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(process->pid());
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }
