// HtmlHelpA: the help file in the desktop's viewer.
#include "plat/htmlhelp.h"

#include <mutex>

#include "plat/kernel.h"
#include "plat/msgseam.h"

namespace {

std::mutex g_mutex;
std::vector<plat::htmlhelp::Call> g_calls;

}  // namespace

HWND HtmlHelpA(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData) {
    std::string file = pszFile ? pszFile : "";
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_calls.push_back({file, uCommand, dwData});
    }
    DWORD attributes = GetFileAttributesA(file.c_str());
    if (file.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        plat::msgseam::ShowNumbered(QIV_MSG_HELP_MISSING, {file}, hwndCaller);
        return nullptr;
    }
    // Only a person at a desktop gets a viewer; tests and server runs keep the record.
    if (plat::msgseam::GetMode() != plat::msgseam::Mode::Show) return hwndCaller;
    HANDLE process = plat::SpawnProcess({"xdg-open", plat::ToNativePath(file)});
    if (!process) {
        plat::msgseam::ShowNumbered(QIV_MSG_HELP_MISSING, {file}, hwndCaller);
        return nullptr;
    }
    CloseHandle(process);
    return hwndCaller;
}

namespace plat::htmlhelp {

std::vector<Call> Calls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_calls;
}

void ClearCalls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
}

}  // namespace plat::htmlhelp
