// Fuzzes the command-line splitter (commands come from print scripts) and the
// path conversions at the Shift-JIS edge. Checks that nothing reads out of
// bounds and that joining the split arguments gives back the same vector.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plat/kernel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string_view::npos) return 0;  // the system passes C strings

    std::vector<std::string> args = plat::SplitCommandLine(input);
    if (!args.empty()) {
        // A program name cannot hold a quote; the arguments round-trip exactly.
        args[0] = "prog";
        if (plat::SplitCommandLine(plat::JoinCommandLine(args)) != args) std::abort();
    }

    std::string native, back;
    if (plat::ToNativePath(input, native) && plat::FromNativePath(native, back)) {
        std::string again;
        if (!plat::ToNativePath(back, again) || again != native) std::abort();
    }
    (void)plat::ToNativePath(input);
    (void)plat::FromNativePath(input);
    return 0;
}
