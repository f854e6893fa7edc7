// The designer's command line: an argument vector (one argument per line of
// the input) goes through the command-line parser and the start request.
// An accepted request must name a new-file or open-file command on a path;
// an argument that has no Shift-JIS spelling must leave nothing to run.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "plat/kernel.h"
#include "plat/winapp.h"
#include "startreq.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CWinApp app("FuzzStartRequest");
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args{"p"};
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        args.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    std::string line = plat::JoinCommandLine(args);
    std::string rest = line.size() > 2 ? line.substr(2) : std::string();
    app.m_lpCmdLine = rest.data();
    CKladeCommandLineInfo info;
    app.ParseCommandLine(info);
    app.m_lpCmdLine = nullptr;
    // An argument without a Shift-JIS spelling leaves nothing to run.
    if (info.m_bBadArgument && info.m_nShellCommand != CCommandLineInfo::FileNothing) std::abort();
    CStartRequest request;
    if (request.ReadCommandLine(info)) {
        if (info.m_nShellCommand != CCommandLineInfo::FileNew && info.m_nShellCommand != CCommandLineInfo::FileOpen)
            std::abort();
        if (request.GetType() == 2 && request.GetTargetPath().IsEmpty()) std::abort();
        if (info.m_strFileName.Find('\\') < 0) std::abort();
    }
    if (request.IsRequested() != 1) std::abort();
    return 0;
}
