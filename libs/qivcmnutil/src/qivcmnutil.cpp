// Event reports go to syslog with the facility "user" and the identity "qiv";
// the severity of the identifier chooses the priority.
#include "qivcmnutil.h"

#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "plat/kernel.h"
#include "plat/sjis.h"

namespace {

std::mutex g_hookLock;
qivcmnutil::EventHook g_hook = nullptr;
void* g_hookContext = nullptr;

int Priority(DWORD eventId) {
    switch (eventId >> 30) {
    case 3: return LOG_ERR;
    case 2: return LOG_WARNING;
    case 1: return LOG_INFO;
    default: return LOG_NOTICE;
    }
}

}  // namespace

// The folder of the platform's temporary-path call: TMP or TEMP when set to
// an existing folder (the engine points them at its work folder), else the
// process's private folder.
extern "C" DWORD PrCmnGetTempPath(DWORD size, char* buffer) { return GetTempPathA(size, buffer); }

extern "C" BOOL PrCmnIsLastChar(const char* text, int ch) {
    if (!text || !*text) return FALSE;
    return plat::sjis::EndsWithChar(text, static_cast<char>(ch)) ? TRUE : FALSE;
}

extern "C" int PsCmnReportEvent_Qiv(DWORD eventId, int count, const char* const* texts) {
    if (count < 0 || (count > 0 && !texts)) return -1;
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) list.emplace_back(texts[i] ? texts[i] : "");
    {
        std::lock_guard<std::mutex> guard(g_hookLock);
        if (g_hook) {
            g_hook(eventId, list, g_hookContext);
            return 0;
        }
    }
    std::string line = "[ID:" + std::to_string(eventId & 0xFFFFu) + "]";
    for (const auto& t : list) {
        if (t.empty()) continue;
        line += ' ';
        line += plat::sjis::ToUtf8Lossy(t);
    }
    if (const char* file = std::getenv("QIV_EVENT_LOG"); file && *file) {
        // Hermetic runs keep their reports in a file of their own. A symbolic
        // link at its path is not followed: the report is refused.
        const int fd = open(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        line += '\n';
        bool written = true;
        for (size_t done = 0; written && done < line.size();) {
            const ssize_t n = write(fd, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            written = n > 0;
            if (written) done += static_cast<size_t>(n);
        }
        return (close(fd) == 0 && written) ? 0 : -1;
    }
    openlog("qiv", LOG_PID, LOG_USER);
    syslog(Priority(eventId), "%s", line.c_str());
    closelog();
    return 0;
}

namespace qivcmnutil {

void SetEventHook(EventHook hook, void* context) {
    std::lock_guard<std::mutex> guard(g_hookLock);
    g_hook = hook;
    g_hookContext = context;
}

}  // namespace qivcmnutil
