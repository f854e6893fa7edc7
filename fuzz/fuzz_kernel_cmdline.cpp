// Fuzzes the command-line splitter (commands come from print scripts), the
// path conversions at the Shift-JIS edge and the expansion of environment
// variables in texts. Checks that nothing reads out of bounds, that joining
// the split arguments gives back the same vector, and that the expansion
// reports the size it then fills exactly, leaves a buffer one byte short
// untouched, and leaves a text without '%' as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "plat/kernel.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void Expand(const std::string& text) {
    const DWORD needed = ExpandEnvironmentStringsA(text.c_str(), nullptr, 0);
    Check(needed >= 1);
    std::vector<char> exact(needed, '\x55');
    Check(ExpandEnvironmentStringsA(text.c_str(), exact.data(), needed) == needed);
    Check(exact[needed - 1] == '\0' && std::strlen(exact.data()) == needed - 1);
    if (text.find('%') == std::string::npos) Check(text == exact.data());
    if (needed > 1) {
        std::vector<char> tooSmall(needed - 1, '\x55');
        Check(ExpandEnvironmentStringsA(text.c_str(), tooSmall.data(), needed - 1) == needed);
        for (char c : tooSmall) Check(c == '\x55');
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Variables the dictionary names: a plain one, one whose value looks like
    // a reference (never expanded again), an empty one and a non-ASCII one.
    setenv("QIVFUZZ_A", "alpha", 1);
    setenv("QIVFUZZ_B", "%QIVFUZZ_A%", 1);
    setenv("QIVFUZZ_E", "", 1);
    setenv("QIVFUZZ_J", "\xE6\x97\xA5\xE6\x9C\xAC", 1);
    return 0;
}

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

    Expand(std::string(input));
    return 0;
}
