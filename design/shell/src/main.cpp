// qivdesign: the form designer.
#include "kladeapp.h"

namespace {
CKladeApp theApp;
}

int main(int argc, char** argv) {
    int rc = AfxWinMain(argc, argv);
    // The exit code is the status word's, also when the start failed.
    return theApp.HasExited() ? theApp.GetExitCode() : rc;
}
