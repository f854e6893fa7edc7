// qivdesign: the form designer.
#include "kladeapp.h"
#include "plat/kernel.h"
#include "qivprogopts.h"

namespace {
CKladeApp theApp;

const char kHelp[] =
    "usage: qivdesign [-nologo] [NAME]\n"
    "       qivdesign -mode S|U [-prj PROJECT] [-dir FOLDER] [-wiz FILE] [-name FORM] [-ovd|-pxd]\n"
    "\n"
    "Starts the form designer. NAME is a form of the resource folder: N<form>\n"
    "edits the work files N<form>.* of the form <form> (a new form needs its\n"
    "print script N<form>.qiv first); a save publishes them as <form>.pmd,\n"
    "<form>.psf and <form>.qiv.\n"
    "\n"
    "A partner program starts it with a request:\n"
    "  -mode S|U      S: a new form, U: open the form named by -name\n"
    "  -prj PROJECT   the project the form belongs to\n"
    "  -dir FOLDER    the folder of the form and of the wizard file\n"
    "  -wiz FILE      the wizard's settings for a new form\n"
    "  -name FORM     the form's name\n"
    "  -ovd, -pxd     an overlay or (the default) an electronic form\n"
    "  -nologo        no splash window\n"
    "\n"
    "The exit code is the status word of the designer's run (0: ended normally).\n";
}

int main(int argc, char** argv) {
    if (QivAnswerCommonOption(argc, argv, "qivdesign", kHelp)) return 0;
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
