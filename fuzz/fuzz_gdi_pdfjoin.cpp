// The join of a print run's PDF parts over damaged parts: the input is a
// part, joined with itself, its pages taken in runs the first byte sets.
// Every read stays inside the part, and a part that is refused leaves no
// file.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "plat/pdfjoin.h"

// The target compiles the drawing family into itself for coverage while the
// platform library it links carries the same definitions.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp");
    }();
    const std::string part = folder + "/pdfjoin-part-" + std::to_string(getpid()) + ".pdf";
    const std::string target = folder + "/pdfjoin-out-" + std::to_string(getpid()) + ".pdf";
    std::ofstream(part, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const size_t pages = size > 0 ? data[0] % 4 : 0;
    const std::vector<plat::gdi::PdfPageRun> runs = {
        {0, pages}, {1, pages}, {0, 2 - std::min<size_t>(2, pages)}};
    plat::gdi::JoinPdfFiles({part, part}, runs, target);
    std::remove(part.c_str());
    std::remove(target.c_str());
    return 0;
}
