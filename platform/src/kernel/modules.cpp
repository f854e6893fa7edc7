// Libraries loaded by name over dlopen, symbols and ordinals over dlsym, and
// module file names.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

#include "kernel_internal.h"
#include "plat/sjis.h"

using namespace plat::kernel;

namespace {

// Maps module handles to dlopen handles and answers the window system's module calls from that
// table. A handle is a token: one map leads from token to entry, the other from loader handle to
// token, so a library opened again gets the token it already has. Names pass through the path
// conversion and a list of candidate file names, which loading and handle lookup share. One lock
// guards the table; it is released around dlopen and dlclose calls that can run a library's own
// code, since that code may call back in here.
thread_local std::string t_loadError;

// Calls the system's code looks up by name at run time in "kernel32".
struct BuiltinProc {
    const char* name;
    FARPROC proc;
};
const BuiltinProc kKernelProcs[] = {
    {"GetDiskFreeSpaceExA", reinterpret_cast<FARPROC>(&GetDiskFreeSpaceExA)},
    {"GetDiskFreeSpaceA", reinterpret_cast<FARPROC>(&GetDiskFreeSpaceA)},
};

// One entry per library the loader holds for us. The same library loaded
// twice gives the same module handle, with a count as the window system keeps.
struct Module {
    uintptr_t token = 0;
    void* dl = nullptr;  // nullptr for the built-in "kernel32"
    // Stays 0 for a module that was looked up by name or address but not loaded through
    // LoadLibraryA; FreeLibrary refuses such a handle.
    int references = 0;  // LoadLibrary calls not yet freed
};

struct Modules {
    std::mutex mutex;
    std::unordered_map<uintptr_t, Module> byToken;
    // Reverse of byToken for modules with a loader handle. Both maps must change together, or a
    // library loaded again would get a second token or one whose entry is gone.
    std::map<void*, uintptr_t> byDl;
    uintptr_t kernelToken = 0;
};

Modules& modules() {
    // Never deleted, so the table still exists when static destructors call in at exit.
    static Modules* m = new Modules;
    return *m;
}

// The handle for a loader handle, made on first sight. Called with the lock.
uintptr_t TokenFor(Modules& m, void* dl) {
    auto it = m.byDl.find(dl);
    if (it != m.byDl.end()) return it->second;
    Module mod;
    mod.token = NewToken();
    mod.dl = dl;
    m.byDl[dl] = mod.token;
    m.byToken[mod.token] = mod;
    return mod.token;
}

// Makes the entry for the built-in module on first use; the caller holds the lock. Its dl stays
// nullptr, the mark by which FreeLibrary, GetProcAddress and GetModuleFileNameA treat it apart,
// and it is not entered in byDl.
uintptr_t KernelToken(Modules& m) {
    if (m.kernelToken == 0) {
        Module mod;
        mod.token = NewToken();
        m.kernelToken = mod.token;
        m.byToken[mod.token] = mod;
    }
    return m.kernelToken;
}

bool EndsWithNoCase(const std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    return plat::sjis::CompareNoCase(std::string_view(s).substr(s.size() - suffix.size()), suffix) == 0;
}

std::string StripDll(std::string name) {
    if (EndsWithNoCase(name, ".dll")) name.resize(name.size() - 4);
    return name;
}

bool IsKernelName(const std::string& native) {
    std::string base = StripDll(native);
    return plat::sjis::CompareNoCase(base, "kernel32") == 0;
}

std::string FolderOfThisLibrary() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&TokenFor), &info) == 0 || info.dli_fname == nullptr) return {};
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The file names a system library name may stand for, in the order tried.
std::vector<std::string> Candidates(const std::string& native) {
    std::vector<std::string> out;
    std::string base = StripDll(native);
    size_t slash = base.rfind('/');
    // With a folder given, no other folder is searched: "sub/foo.dll" yields "sub/libfoo.so",
    // "sub/foo.so" and then "sub/foo.dll" itself.
    if (slash != std::string::npos) {
        std::string dir = base.substr(0, slash + 1), file = base.substr(slash + 1);
        out.push_back(dir + "lib" + file + ".so");
        out.push_back(dir + file + ".so");
        out.push_back(native);
        return out;
    }
    // "foo.dll" becomes "libfoo.so", tried in the program's folder, in this library's folder and
    // by the loader's search, with "foo.dll" last. A name that already contains ".so", such as
    // "libfoo.so.1", is kept as it is, and the comparison with native below then avoids trying it
    // twice.
    std::string lib = base.find(".so") == std::string::npos ? "lib" + base + ".so" : base;
    for (const std::string& dir : {ProgramFolder(), FolderOfThisLibrary()})
        if (!dir.empty()) out.push_back(dir + "/" + lib);
    out.push_back(lib);  // the loader's own search
    if (lib != native) out.push_back(native);
    return out;
}

// The library's own name: its file name without "lib" and ".so…".
std::string LibraryName(void* dl) {
    struct link_map* map = nullptr;
    if (dl == nullptr || dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr)
        return {};
    // "/opt/x/libfoo.so.1" gives "foo". Ordinal symbols are built from this, so renaming a library
    // file changes the symbols looked up in it.
    std::string name = map->l_name;
    size_t slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    if (name.rfind("lib", 0) == 0) name = name.substr(3);
    size_t so = name.find(".so");
    if (so != std::string::npos) name.resize(so);
    return name;
}

// Gives the program's own path for a null handle and also for the loader handle of the program,
// whose link map entry has an empty name. Otherwise it is the loader's name with links resolved,
// or that name as it stands when realpath fails.
std::string ModulePath(void* dl) {
    struct link_map* map = nullptr;
    if (dl == nullptr || dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr ||
        map->l_name[0] == '\0') {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    }
    char* real = realpath(map->l_name, nullptr);
    std::string out = real ? real : map->l_name;
    std::free(real);
    return out;
}

// Copies the entry, so that callers can go on with it after the lock is released; a pointer into
// the map could be left dangling by a FreeLibrary on another thread.
bool FindModule(HMODULE h, Module& out) {
    Modules& m = modules();
    std::lock_guard<std::mutex> lock(m.mutex);
    auto it = m.byToken.find(reinterpret_cast<uintptr_t>(h));
    if (it == m.byToken.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

namespace plat {

// A library that offers functions by number must export them under this name: "foo" and 12 give
// "foo_ordinal_12".
std::string OrdinalSymbolName(std::string_view libraryName, unsigned ordinal) {
    return std::string(libraryName) + "_ordinal_" + std::to_string(ordinal);
}

std::string LastLoadLibraryError() { return t_loadError; }

std::string ModulePathOfAddress(const void* address) {
    Dl_info info;
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    char* real = realpath(info.dli_fname, nullptr);
    std::string out = real ? real : info.dli_fname;
    std::free(real);
    return out;
}

HMODULE ModuleHandleOfAddress(const void* address) {
    Dl_info info;
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return nullptr;
    void* dl = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (dl == nullptr) return nullptr;
    Modules& m = modules();
    uintptr_t token;
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        token = TokenFor(m, dl);
    }
    dlclose(dl);  // the NOLOAD open added a reference of its own
    return reinterpret_cast<HMODULE>(token);
}

}  // namespace plat

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
    std::string native;
    if (!NativeFromSystem(lpLibFileName, native)) return nullptr;
    Modules& m = modules();
    if (IsKernelName(native)) {
        std::lock_guard<std::mutex> lock(m.mutex);
        return reinterpret_cast<HMODULE>(KernelToken(m));
    }
    t_loadError.clear();
    void* dl = nullptr;
    for (const std::string& candidate : Candidates(native)) {
        // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call;
        // RTLD_LOCAL keeps its symbols from resolving those of libraries loaded afterwards. The
        // lock is not held, because the library's constructors run inside this call and may load
        // further modules.
        dl = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (dl != nullptr) break;
        if (const char* msg = dlerror(); msg && t_loadError.empty()) t_loadError = msg;
    }
    if (dl == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m.mutex);
    uintptr_t token = TokenFor(m, dl);
    Module& mod = m.byToken[token];
    // Two loads of one library: the first finds 0 and keeps its loader reference, the second finds
    // 1 and gives its own back, leaving a count of 2. The second FreeLibrary then reaches 0 and
    // closes the one reference that is left.
    if (mod.references > 0) dlclose(dl);  // one loader reference per module is enough
    ++mod.references;
    return reinterpret_cast<HMODULE>(token);
}

BOOL FreeLibrary(HMODULE hLibModule) {
    Modules& m = modules();
    void* toClose = nullptr;
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        auto it = m.byToken.find(reinterpret_cast<uintptr_t>(hLibModule));
        if (it == m.byToken.end() || (it->second.dl != nullptr && it->second.references <= 0)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        Module& mod = it->second;
        if (mod.dl == nullptr) return TRUE;  // the built-in module stays
        if (--mod.references == 0) {
            toClose = mod.dl;
            // Must come before the erase below, which destroys the entry that mod refers to.
            m.byDl.erase(mod.dl);
            m.byToken.erase(it);
        }
    }
    // Outside the lock, since the library's destructors may run here and call back into this
    // table.
    if (toClose) dlclose(toClose);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    Module mod;
    if (!FindModule(hModule, mod)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Needed before the ordinal test: a null name would pass IS_INTRESOURCE as ordinal 0.
    if (lpProcName == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    if (mod.dl == nullptr) {
        if (!IS_INTRESOURCE(lpProcName))
            for (const BuiltinProc& p : kKernelProcs)
                if (std::strcmp(p.name, lpProcName) == 0) return p.proc;
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    // A name whose pointer value fits in 16 bits is an ordinal and must not be read as a string:
    // 12 asked of "libfoo.so" looks up "foo_ordinal_12".
    std::string symbol =
        IS_INTRESOURCE(lpProcName)
            ? plat::OrdinalSymbolName(LibraryName(mod.dl),
                                      static_cast<unsigned>(reinterpret_cast<uintptr_t>(lpProcName)))
            : std::string(lpProcName);
    dlerror();
    void* proc = dlsym(mod.dl, symbol.c_str());
    if (proc == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(proc);
}

HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
    Modules& m = modules();
    if (lpModuleName == nullptr) {
        void* self = dlopen(nullptr, RTLD_LAZY);
        std::lock_guard<std::mutex> lock(m.mutex);
        uintptr_t token = TokenFor(m, self);
        return reinterpret_cast<HMODULE>(token);
    }
    std::string native;
    if (!NativeFromSystem(lpModuleName, native)) return nullptr;
    if (IsKernelName(native)) {
        std::lock_guard<std::mutex> lock(m.mutex);
        return reinterpret_cast<HMODULE>(KernelToken(m));
    }
    // Same candidates in the same order as LoadLibraryA, so both calls read a name alike.
    for (const std::string& candidate : Candidates(native)) {
        void* dl = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (dl == nullptr) continue;
        uintptr_t token;
        {
            std::lock_guard<std::mutex> lock(m.mutex);
            token = TokenFor(m, dl);
        }
        dlclose(dl);  // no new reference for the caller
        return reinterpret_cast<HMODULE>(token);
    }
    // The program itself under its own name, as the window system allows.
    std::string exe = ModulePath(nullptr);
    std::string exeName = exe.substr(exe.rfind('/') + 1);
    std::string wanted = StripDll(native);
    if (EndsWithNoCase(wanted, ".exe")) wanted.resize(wanted.size() - 4);
    if (!exeName.empty() && exeName == wanted) return GetModuleHandleA(nullptr);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    std::string native;
    if (hModule == nullptr) {
        native = ModulePath(nullptr);
    } else {
        Module mod;
        if (!FindModule(hModule, mod)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        // The built-in module has no file of its own and reports that of the library holding this
        // code.
        native = mod.dl ? ModulePath(mod.dl) : plat::ModulePathOfAddress(reinterpret_cast<void*>(&TokenFor));
    }
    std::string sys;
    if (native.empty() || !plat::FromNativePath(native, sys)) {
        SetLastError(native.empty() ? ERROR_MOD_NOT_FOUND : ERROR_INVALID_NAME);
        return 0;
    }
    if (lpFilename == nullptr || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // A 10-byte path needs nSize 11 and returns 10. With nSize 8 the path is cut to at most 7
    // bytes plus the terminator, and the result is 8 with ERROR_INSUFFICIENT_BUFFER.
    if (sys.size() + 1 <= nSize) {
        std::memcpy(lpFilename, sys.c_str(), sys.size() + 1);
        return static_cast<DWORD>(sys.size());
    }
    size_t cut = plat::sjis::CutLength(sys, nSize - 1);
    std::memcpy(lpFilename, sys.data(), cut);
    lpFilename[cut] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
}
