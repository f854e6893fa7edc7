// qivconvert's program: UTF-8 arguments become the system's Shift-JIS paths;
// outside a desktop session the messages go to the error output as log lines;
// without a registered installation it takes the default one beside it.
#include <cstdio>
#include <string>
#include <vector>

#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "qivconvert.h"
#include "qivengine.h"
#include "qivwinhlp.h"

int main(int argc, char** argv) {
    // Where no installation is registered (started by hand, not by the
    // designer), the one beside the program holds the engine's settings.
    QivUseDefaultInstallation();
    if (plat::msgseam::GetMode() == plat::msgseam::Mode::Show && !KeIsDesktopSession())
        plat::msgseam::SetMode(plat::msgseam::Mode::Log);
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) words.push_back(plat::sjis::FromUtf8Lossy(argv[i]));
    std::vector<const char*> args;
    for (const std::string& w : words) args.push_back(w.c_str());
    std::string out;
    const int rc = qivconvert::Main(argc, args.data(), &out);
    std::fputs(out.c_str(), stdout);
    return rc;
}
