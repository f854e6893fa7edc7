// Writers under contention: 8 and 16 processes write values into one shared
// settings file at the same time, through the registry (RegSetValueEx into
// one key of the user's root) and through a profile file
// (WritePrivateProfileString into one section). Each iteration starts the
// processes together and ends when the last one is done; it then checks that
// the file holds every value written (nothing lost). The counter "writes/s"
// is the rate of all processes together; the profile file is the baseline
// the registry is measured against.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "plat/inifile.h"
#include "plat/registry.h"

namespace {

// Values each process writes: 100, or QIV_BENCH_VALUES (400 for the load of
// 16 processes writing 400 values each).
const int kValuesPerProcess = [] {
    const char* n = std::getenv("QIV_BENCH_VALUES");
    return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : 100;
}();

enum class Store { Registry, Profile };

std::string Folder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string templ =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qiv-bench-settings-XXXXXX";
        if (mkdtemp(templ.data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return templ;
    }();
    return folder;
}

std::string Name(int process, int i) { return "p" + std::to_string(process) + "_" + std::to_string(i); }
std::string Value(int process, int i) { return "value " + std::to_string(process * 100000 + i); }

// One writing process: waits for the start, writes its values, exits 0 when
// every write succeeded.
[[noreturn]] void Writer(Store store, const std::string& file, int process, int startFd) {
    char go;
    if (read(startFd, &go, 1) != 1) _exit(2);
    bool ok = true;
    if (store == Store::Registry) {
        setenv("QIV_USER_REGISTRY", file.c_str(), 1);
        HKEY key = nullptr;
        ok = RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Bench", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr) == ERROR_SUCCESS;
        for (int i = 0; ok && i < kValuesPerProcess; ++i) {
            const std::string v = Value(process, i);
            ok = RegSetValueEx(key, Name(process, i).c_str(), 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(v.c_str()),
                               static_cast<DWORD>(v.size() + 1)) == ERROR_SUCCESS;
        }
        if (key != nullptr) RegCloseKey(key);
    } else {
        for (int i = 0; ok && i < kValuesPerProcess; ++i)
            ok = WritePrivateProfileString("Bench", Name(process, i).c_str(), Value(process, i).c_str(),
                                           file.c_str()) != FALSE;
    }
    _exit(ok ? 0 : 1);
}

// Every value of every process is in the file.
bool NothingLost(Store store, const std::string& file, int processes) {
    char buf[64];
    HKEY key = nullptr;
    if (store == Store::Registry) {
        setenv("QIV_USER_REGISTRY", file.c_str(), 1);
        if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Bench", 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
    }
    bool ok = true;
    for (int p = 0; ok && p < processes; ++p) {
        for (int i = 0; ok && i < kValuesPerProcess; ++i) {
            if (store == Store::Registry) {
                DWORD size = sizeof buf, type = 0;
                ok = RegQueryValueEx(key, Name(p, i).c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buf),
                                     &size) == ERROR_SUCCESS;
            } else {
                GetPrivateProfileString("Bench", Name(p, i).c_str(), "", buf, sizeof buf, file.c_str());
            }
            ok = ok && Value(p, i) == buf;
        }
    }
    if (key != nullptr) RegCloseKey(key);
    return ok;
}

void BM_Writers(benchmark::State& state, Store store) {
    const int processes = static_cast<int>(state.range(0));
    const std::string file = Folder() + (store == Store::Registry ? "/user" : "/bench") +
                             std::to_string(processes) + (store == Store::Registry ? ".reg" : ".ini");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        int start[2];
        if (pipe(start) != 0) std::abort();
        std::vector<pid_t> children;
        for (int p = 0; p < processes; ++p) {
            const pid_t pid = fork();
            if (pid == 0) {
                close(start[1]);
                Writer(store, file, p, start[0]);
            }
            children.push_back(pid);
        }
        close(start[0]);
        state.ResumeTiming();
        const std::string go(static_cast<size_t>(processes), 'g');
        if (write(start[1], go.data(), go.size()) != static_cast<ssize_t>(go.size())) std::abort();
        close(start[1]);
        bool ok = true;
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        state.PauseTiming();
        if (!ok || !NothingLost(store, file, processes))
            state.SkipWithError("a write failed or a value was lost");
        state.ResumeTiming();
    }
    state.counters["writes/s"] = benchmark::Counter(static_cast<double>(processes) * kValuesPerProcess,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Writers, Registry, Store::Registry)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_Writers, Profile, Store::Profile)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

BENCHMARK_MAIN();
