// The screen trace of plat/trace.h.
#include "plat/trace.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "plat/sjis.h"

namespace plat::trace {
namespace {

// Appends trace lines to a file named by an environment variable; On and Line share the handle
// that File opens once, on its first call, so later changes to the variable have no effect.
std::FILE* File() {
    static std::FILE* f = [] {
        const char* path = std::getenv("QIV_UI_TRACE");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    return f;
}

}  // namespace

bool On() { return File() != nullptr; }

void Line(const std::string& text) {
    static std::mutex m;
    std::FILE* f = File();
    if (!f) return;
    std::lock_guard<std::mutex> lock(m);
    std::fputs(text.c_str(), f);
    std::fputc('\n', f);
    // Flushed per line, so lines already written survive if the process dies.
    std::fflush(f);
}

std::string Quoted(const std::string& sjis) {
    std::string out = "\"";
    for (char c : plat::sjis::ToUtf8Lossy(sjis)) out += (c == '"' || c == '\n') ? '\'' : c;
    return out + "\"";
}

}  // namespace plat::trace
