// Fuzzes the converter's synchronisation: the input is a form definition
// and a print script, read and brought in line without writing (-n). The
// first byte chooses the options (bit 0 -i, bit 1 -e) and the next two the
// definition's length; the rest after the definition is the script.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzzsupport.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "qivconvert.h"

namespace {

std::string g_definition, g_script;

void Write(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    // Both files live in the run's temporary folder, removed at exit.
    const std::string folder = qivfuzz::ScratchFolder("fuzz_qivconvert");
    g_definition = folder + "/definition.pmd";
    g_script = folder + "/script.qiv";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const unsigned options = data[0];
    const size_t split =
        std::min<size_t>(size - 3, static_cast<size_t>(data[1]) | static_cast<size_t>(data[2]) << 8);
    Write(g_definition, data + 3, split);
    Write(g_script, data + 3 + split, size - 3 - split);
    qivconvert::Options o;
    o.noWrite = true;
    o.rebuild = options & 1;
    o.check = (options & 2) != 0;
    o.definition = plat::FromNativePath(g_definition);
    o.script = plat::FromNativePath(g_script);
    std::string out;
    qivconvert::Run(o, &out);
    plat::msgseam::Clear();
    return 0;
}
