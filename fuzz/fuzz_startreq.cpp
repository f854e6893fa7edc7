// The designer's command line: an argument vector (one argument per line of
// the input) goes through the command-line parser and the start request.
// An accepted request must name a new-file or open-file command on a path;
// an argument that has no Shift-JIS spelling must leave nothing to run. Each
// argument is also tried as a new form's start name: an accepted one stays
// one file name in the resource folder and leaves a target name.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmnpath.h"
#include "plat/kernel.h"
#include "plat/winapp.h"
#include "startname.h"
#include "startreq.h"

namespace {

void CheckStartName(const std::string& arg) {
    CString name(arg.c_str());
    CString target;
    if (!SplitStartName(name, target)) return;
    if (target.IsEmpty() || name.Right(target.GetLength()) != target) std::abort();
    CString path = CString("/forms/") + name;
    if (GetFileName(path) != name || MakePmdPath(path) != "/forms/") std::abort();
}

}  // namespace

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
    for (size_t i = 1; i < args.size(); ++i) CheckStartName(args[i]);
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
