// The shared library exports the engine's entry family and nothing that the
// C library defines: a host that loads the engine keeps its own printf and
// getopt state.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

// The file of the object that defines the symbol found through the handle.
std::string DefiningFile(void* handle, const char* symbol) {
    void* address = dlsym(handle, symbol);
    if (!address) return "";
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return "?";
    return info.dli_fname;
}

}  // namespace

TEST(EngineExports, EntryFamilyOnlyUnderEngineNames) {
    void* engine = dlopen(QIV_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, engine) << dlerror();
    const std::string library = QIV_ENGINE_LIBRARY;
    for (const char* name :
         {"qiverr", "qivgetcfg", "QIVgetopt", "QIVoptind", "QIVoptarg", "QIVopterr", "QivExecCheck",
          "QivExecOff", "SetQivFgets", "QivSetHWND", "QivWinGetmsg", "Wgetenv", "QivBrowseDlg",
          "QivSuffixCut", "QivPrintf", "PrMACreateFile", "PrMADeleteFile", "qivmain5020", "qivmain", "qivtpmain"}) {
        EXPECT_EQ(library, DefiningFile(engine, name)) << name;
    }
    for (const char* name : {"printf", "optind", "optarg", "opterr", "getopt"}) {
        EXPECT_NE(library, DefiningFile(engine, name)) << name;
    }
    // The engine's inner functions stay inside.
    for (const char* name :
         {"_Z9Kefrallocm", "_Z10qivgetcfg0PKcS0_", "_Z13KeConnectPathPKcS0_Pci", "pKeEnv"}) {
        EXPECT_EQ("", DefiningFile(engine, name)) << name;
    }
    dlclose(engine);
}
