// The trace writer: one line per record, appended under a process-wide lock
// (the database reader thread traces too).
#include "qivlog.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace {

constexpr std::uintmax_t kRotateBytes = 4u * 1024u * 1024u;

std::mutex g_lock;
qivlog::Hook g_hook = nullptr;
void* g_hookContext = nullptr;

std::string FourCC(DWORD code) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = static_cast<char>((code >> shift) & 0xff);
        s += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return s;
}

// Shift-JIS to UTF-8 for the file; bytes that do not convert are written as
// \xNN so that nothing of a damaged text is lost.
std::string ToUtf8(const std::string& sjis) {
    std::string out;
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return sjis;
    char* in = const_cast<char*>(sjis.data());
    size_t inLeft = sjis.size();
    char buf[512];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, o - buf);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned char>(*in));
            out += esc;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

std::string DefaultPath() {
    if (const char* p = std::getenv("QIV_TRACE_FILE"); p && *p) return p;
    std::string base;
    if (const char* s = std::getenv("XDG_STATE_HOME"); s && *s) {
        base = s;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        base = std::string(h) + "/.local/state";
    } else {
        base = "/tmp";
    }
    return base + "/qiv/trace.log";
}

std::string FormatLine(const qivlog::Record& rec) {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    tm local{};
    localtime_r(&tv.tv_sec, &local);
    char head[128];
    std::snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d:%02d.%03d [%d] %s L%u %08X",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(tv.tv_usec / 1000), static_cast<int>(getpid()),
                  FourCC(rec.source).c_str(), rec.level, rec.event);
    std::string line = head;
    for (const auto& f : rec.fields) {
        line += " | ";
        if (f.type == QIVLOG_STRI) {
            std::string text = ToUtf8(f.text);
            // One record stays one line: line ends inside a text are shown as \n.
            for (char c : text) {
                if (c == '\n')
                    line += "\\n";
                else if (c == '\r')
                    line += "\\r";
                else
                    line += c;
            }
        } else {
            line += std::to_string(f.number);
        }
    }
    line += '\n';
    return line;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A symbolic link at the trace's path is never followed: the record is not
// written (and nothing is made where a dangling link points), and the link
// stays for its owner to remove. Only a file of its own is rotated.
int WriteLine(const std::string& line) {
    std::string path = DefaultPath();
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) >= kRotateBytes) {
        std::filesystem::rename(p, path + ".1", ec);
    }
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    const bool written = WriteAll(fd, line);
    return (close(fd) == 0 && written) ? 0 : -1;
}

}  // namespace

extern "C" int PalgObsWriteA(void* /*reserved*/, DWORD source, DWORD level, DWORD event, int fieldCount,
                             ...) {
    qivlog::Record rec;
    rec.source = source;
    rec.level = level;
    rec.event = event;
    va_list ap;
    va_start(ap, fieldCount);
    for (int i = 0; i < fieldCount; ++i) {
        qivlog::Field f;
        f.type = va_arg(ap, DWORD);
        if (f.type == QIVLOG_STRI) {
            const char* s = va_arg(ap, const char*);
            f.text = s ? s : "";
        } else if (f.type == QIVLOG_2BYT) {
            f.number = static_cast<int16_t>(va_arg(ap, int));
        } else {
            f.number = va_arg(ap, int);
        }
        rec.fields.push_back(std::move(f));
    }
    va_end(ap);

    std::lock_guard<std::mutex> guard(g_lock);
    if (g_hook) g_hook(rec, g_hookContext);
    return WriteLine(FormatLine(rec));
}

namespace qivlog {

void SetHook(Hook hook, void* context) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_hook = hook;
    g_hookContext = context;
}

std::string TraceFilePath() { return DefaultPath(); }

}  // namespace qivlog
