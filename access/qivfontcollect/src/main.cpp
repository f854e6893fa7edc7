// qivfontcollect FORM [OVERLAY]: prints the font faces a form (and its
// overlay) uses, one a line, in UTF-8.
// qivfontcollect --dbus: serves the collector on the user's session bus.
#include <QDBusConnection>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "busserver.h"
#include "plat/msg.h"
#include "plat/profile.h"
#include "plat/sjis.h"
#include "qivprogopts.h"
#include "qvmedacs.h"

namespace {
const char kUsage[] =
    "usage: qivfontcollect FORM [OVERLAY]\n"
    "       qivfontcollect --dbus\n"
    "Prints the font faces the form FORM (and its overlay OVERLAY) uses, one a\n"
    "line, in UTF-8; --dbus serves the collector on the user's session bus.\n";
}  // namespace

int main(int argc, char** argv) {
    if (QivAnswerCommonOption(argc, argv, "qivfontcollect", kUsage)) return 0;
    if (argc < 2 || argc > 3 || std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Fonts are measured through the window layer, but a collector opens no
    // window: without a display it runs offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    CWinApp app("qivfontcollect");
    plat::wnd::EnsureApplication();
    if (std::strcmp(argv[1], "--dbus") == 0)
        return RunBusServer(QDBusConnection::sessionBus());
    CQvMedAcs acs;
    std::string form = plat::sjis::FromUtf8Lossy(argv[1]);
    std::string overlay = argc > 2 ? plat::sjis::FromUtf8Lossy(argv[2]) : std::string();
    if (!acs.LoadFile(form.c_str(), overlay.c_str())) {
        std::fprintf(stderr, "qivfontcollect: %s cannot be read\n", argc > 2 ? "the form or the overlay" : "the form");
        return 1;
    }
    // An item without a face of its own contributes an empty name: no face
    // to print.
    for (long n = 0; n < acs.GetMedFontCount(); ++n) {
        CString face = acs.GetMedFont(n == 0 ? 0 : 1);
        if (!face.IsEmpty())
            std::printf("%s\n", plat::sjis::ToUtf8Lossy(static_cast<const char*>(face)).c_str());
    }
    return 0;
}
