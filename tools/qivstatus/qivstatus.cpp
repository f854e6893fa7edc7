// Prints which of the system's deliverables exist in this build and what each
// of them really offers so far, then the layer beneath them (the platform and
// the stand-ins of the outside libraries). The print run on the bundled samples
// replaces this report once the print engine can print.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Component {
    const char* name;    // the name the system gives it
    const char* file;    // what the build produces
    const char* offers;  // what a user gets from it in this build
};

// The eleven deliverables of the system. A deliverable that is partly built
// says which part; its file alone would claim too much.
const Component kDeliverables[] = {
    {"qivitems", "libqivitems.so",
     "item model: form items, overlay objects, attributes, records, drawing, sample texts, "
     "initial values; the item property sheet with its first pages (no overlay sheet yet)"},
    {"qivmodel", "libqivmodel.so",
     "form model: the form and overlay managers, partitions, page layout, grouping with undo, "
     "side files, form definition and overlay files, the model's dialogs and sheets"},
    {"qivengine", "libqivengine.so",
     "print engine: the entry points and run driver, scripts, computing, input files and database "
     "rows, the list, card and summary writers, multi-form runs, attribute files, the test print"},
    {"qivdesign", "qivdesign",
     "form designer: the program, start requests, templates, frames, options and preview "
     "(stand-in form documents; the toolbars, menus, rulers and status bar are built)"},
    {"qivctrlx", "libqivctrlx.so", "embeddable print control"},
    {"qivwizard", "libqivwizard.so", "form wizard"},
    {"qivdocaccess", "libqivdocaccess.so", "form information library: a form's attributes as texts"},
    {"qivfontcollect", "libqivfontcollect.so", "form font collection library (C interface and session bus)"},
    {"qivwebdir", "libqivwebdir.so", "setup: web folder of the installation (a web server alias)"},
    {"qivstartup", "libqivstartup.so", "setup: PATH entry of the installation (login shells)"},
    {"qivacl", "libqivacl.so", "setup: access lists on files and folders"},
};

// What the deliverables stand on: our platform layer and our stand-ins for
// the maker's outside libraries and program.
const Component kBeneath[] = {
    {"platform", "libqivplatform.so",
     "strings, files, registry, profiles, resources, drawing, printing, windows, dialogs, "
     "controls, the application framework"},
    {"qivcommon", "libqivcommon.so",
     "messages, strings, units, paper sizes, font manager, images, the dialogs' controls"},
    {"qivvector", "libqivvector.so", "styled lines, rectangles and ellipses"},
    {"qivscript", "libqivscript.so", "key and section files (print scripts, settings)"},
    {"qivpsfio", "libqivpsfio.so", "side-file store"},
    {"qivcharconv", "libqivcharconv.so", "character code conversion"},
    {"qivdecimal", "libqivdecimal.so", "exact decimal arithmetic"},
    {"qivdatabase", "libqivdatabase.so", "SQL input through ODBC"},
    {"qivcmnutil", "libqivcmnutil.so", "temporary folders, event reports"},
    {"qivfolder", "libqivfolder.so", "input code settings"},
    {"qivlog", "libqivlog.so", "trace log"},
    {"qivcodeconv", "libqivcodeconv.so", "form definition bytes, overlay text conversion"},
    {"qivmedia", "libqivmedia.so", "form definition reader of the engine"},
    {"qivprintstream", "libqivprintstream.so", "page rendering to PDF and printers"},
    {"qivdivide", "libqivdivide.so", "division of a run's output (divides nothing here)"},
    {"qivattrinfo", "libqivattrinfo.so", "attribute information of a form's items"},
    {"qivocr", "libqivocr.so", "recognition of scanned forms"},
    {"qivconvert", "qivconvert", "converter program started after a save"},
};

fs::path ExecutableFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return fs::current_path();
    buf[n] = '\0';
    return fs::path(buf).parent_path();
}

template <size_t N>
int List(const fs::path& bin, const Component (&components)[N]) {
    int built = 0;
    for (const auto& c : components) {
        const bool present = fs::exists(bin / c.file);
        built += present;
        std::printf("  [%s] %-16s %s\n", present ? "built" : "  -  ", c.name,
                    present ? c.offers : "not built yet");
    }
    return built;
}

}  // namespace

int main() {
    const fs::path bin = ExecutableFolder();
    std::printf("Build folder: %s\n\nDeliverables:\n", bin.string().c_str());
    const int built = List(bin, kDeliverables);
    std::printf("\nBeneath them:\n");
    List(bin, kBeneath);
    std::printf("\n%d of %zu deliverables are built, some of them in part.\n", built,
                sizeof kDeliverables / sizeof kDeliverables[0]);
    return 0;
}
