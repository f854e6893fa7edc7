// Fuzz target of the resource compiler: resource text through the lexer,
// the statement reader, the checks of every kind of resource and, when it
// compiles, the generated tables.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "compiler.h"
#include "diag.h"
#include "emitter.h"
#include "lexer.h"

namespace {

// The folders named at build time, split at ':'.
std::vector<std::string> IncludeDirs() {
    std::vector<std::string> dirs;
    std::istringstream list(QIVRC_FUZZ_INCLUDES);
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty()) dirs.push_back(dir);
    return dirs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> includeDirs = IncludeDirs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string name = std::string(QIVRC_FUZZ_BASE) + "/fuzz.rsc";

    // The lexer alone sees every input, also those the reader stops early on.
    qivrc::Diagnostics lexDiag;
    qivrc::Tokenize(name, text, lexDiag);

    qivrc::Options options;
    options.module = "fuzz";
    options.includeDirs = includeDirs;
    qivrc::ResourceSet set;
    qivrc::Diagnostics diag;
    if (qivrc::CompileText(name, text, options, set, diag)) {
        qivrc::EmitCpp(set);
        qivrc::EmitDepfile("fuzz.cpp", set);
    }
    return 0;
}
