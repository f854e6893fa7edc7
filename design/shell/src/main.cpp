// qivdesign: the form designer.
#include "kladeapp.h"
#include "plat/kernel.h"

namespace {
CKladeApp theApp;
}

int main(int argc, char** argv) {
    // Where no installation is registered, the one beside the program: the
    // engine, loaded by name, names it for the process (and the user's own
    // folder for the forms). It stays loaded: it removes its registry file
    // at the end of the process.
    if (HMODULE engine = LoadLibraryA("qivengine.dll"))
        if (auto use = reinterpret_cast<int (*)()>(GetProcAddress(engine, "QivUseDefaultInstallation")))
            use();
    int rc = AfxWinMain(argc, argv);
    // The exit code is the status word's, also when the start failed.
    return theApp.HasExited() ? theApp.GetExitCode() : rc;
}
