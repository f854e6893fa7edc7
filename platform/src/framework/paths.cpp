// Path helpers of the framework and the frame of a window.
#include <string>

#include "framework_internal.h"
#include "plat/frame.h"
#include "plat/kernel.h"
#include "plat/sjis.h"

namespace plat::framework {

namespace {
// Cuts paths into name and extension, makes them absolute, and finds a window's enclosing frame.
// Both separators count, and the search goes through the Shift-JIS helper because a double-byte
// character's second byte can equal the backslash.
size_t LastSeparator(const std::string& p) {
    size_t a = plat::sjis::FindLastChar(p, '\\');
    size_t b = plat::sjis::FindLastChar(p, '/');
    if (a == std::string::npos) return b;
    if (b == std::string::npos) return a;
    return a > b ? a : b;
}
}  // namespace

CString FullPath(LPCTSTR path) {
    if (!path || !*path) return CString();
    char buffer[MAX_PATH + 1] = {};
    LPSTR filePart = nullptr;
    DWORD n = GetFullPathNameA(path, sizeof buffer, buffer, &filePart);
    // On a short buffer the call returns the size it needs, so 261 or more means nothing usable
    // was written and the path goes back as given.
    if (n == 0 || n >= sizeof buffer) return CString(path);
    return CString(buffer);
}

CString FileNamePart(LPCTSTR path) {
    std::string p = path ? path : "";
    size_t sep = LastSeparator(p);
    return CString((sep == std::string::npos ? p : p.substr(sep + 1)).c_str());
}

CString ExtensionOf(LPCTSTR path) {
    // Searching the name alone keeps a folder's dot out: "a.b\c" has no extension, "a.b\c.txt"
    // gives ".txt".
    std::string name = static_cast<LPCTSTR>(FileNamePart(path));
    size_t dot = plat::sjis::FindLastChar(name, '.');
    return CString(dot == std::string::npos ? "" : name.substr(dot).c_str());
}

CFrameWnd* ParentFrameOf(const CWnd* wnd) {
    if (!wnd) return nullptr;
    // Starts at the parent, so a frame passed in yields the frame around it, not itself.
    for (CWnd* p = wnd->GetParent(); p; p = p->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(p)) return frame;
    }
    return nullptr;
}

}  // namespace plat::framework
