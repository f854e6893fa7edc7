// Prints which deliverables of the system exist in this build. The print run
// on the bundled samples replaces this report once the print engine is built.
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Deliverable {
    const char* file;   // what the build produces
    const char* what;   // what it is for the user
};

const Deliverable kDeliverables[] = {
    {"libqivplatform.so", "platform layer (strings, files, registry, resources, drawing, windows)"},
    {"libqivcommon.so", "common library (messages, pickers, font manager, unit conversion)"},
    {"libqivitems.so", "item library (form items, overlay objects, property sheets)"},
    {"libqivmodel.so", "form model (managers, form definition and overlay files)"},
    {"qivdesign", "form designer"},
    {"libqivengine.so", "print engine"},
    {"libqivctrlx.so", "embeddable print control"},
    {"libqivwizard.so", "form wizard"},
    {"libqivdocaccess.so", "form information library"},
    {"libqivfontcollect.so", "form font collection library"},
    {"qivconvert", "definition converter program"},
};

fs::path ExecutableFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return fs::current_path();
    buf[n] = '\0';
    return fs::path(buf).parent_path();
}

}  // namespace

int main() {
    const fs::path bin = ExecutableFolder();
    std::printf("Build folder: %s\n\n", bin.string().c_str());
    int built = 0;
    for (const auto& d : kDeliverables) {
        const bool present = fs::exists(bin / d.file);
        built += present;
        std::printf("  [%s] %-22s %s\n", present ? "built" : "  -  ", d.file, d.what);
    }
    std::printf("\n%d of %zu deliverables are built.\n", built,
                sizeof kDeliverables / sizeof kDeliverables[0]);
    if (!fs::exists(bin / "libqivengine.so")) {
        std::printf("The print engine is not built yet, so no print run on the samples is possible.\n");
    }
    return 0;
}
