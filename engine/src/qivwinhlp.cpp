// Window and text helpers (QivSetHWND, QivWinGetmsg, Wgetenv, QivBrowseDlg,
// QivSuffixCut, QivPrintf, SetQivFgets) and the message-box edge.
#include "qivwinhlp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "keenv.h"
#include "ketext.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "qivengine.h"
#include "qiverr.h"

namespace {

HWND hQivPrintfOwner = nullptr;  // owner of the QivPrintf box
int iQivFgetsFlag = 0;

QString ToQt(std::string_view sjis) {
    std::u16string u = plat::sjis::ToUtf16Lossy(sjis);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string FromQt(const QString& text) {
    return plat::sjis::FromUtf16Lossy(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                          static_cast<size_t>(text.size())));
}

// "Text (*.txt)|*.txt|All|*.*|" to Qt's "Text (*.txt) (*.txt);;All (*.*)".
QString QtFilter(const char* filter) {
    std::string f = filter ? filter : "";
    f.resize(plat::sjis::CutLength(f, 259));
    QStringList parts = ToQt(f).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns.trimmed().isEmpty()) continue;
        out << parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

}  // namespace

bool KeIsDesktopSession() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

int KeShowMessageBox(HWND owner, const char* text, const char* caption, UINT style, int number) {
    plat::msgseam::Request request;
    request.number = static_cast<UINT>(number);
    request.text = text ? text : "";
    request.caption = caption ? caption : "";
    request.style = style;
    request.owner = owner;
    if (plat::msgseam::GetMode() == plat::msgseam::Mode::Show && !KeIsDesktopSession()) {
        // Nobody could answer a box here: it goes to the log.
        std::string line = plat::msgseam::LogLine(request, std::time(nullptr));
        std::string sjis = plat::sjis::FromUtf8Lossy(line);
        KeLogFileLevel1(nullptr, 0, sjis.c_str());
        return plat::msgseam::DefaultAnswer(style);
    }
    return plat::msgseam::Message(request);
}

int KeGetQivFgetsFlag() { return iQivFgetsFlag; }

extern "C" QIV_ENGINE_API void SetQivFgets(int flag) { iQivFgetsFlag = flag; }

extern "C" QIV_ENGINE_API void QivSetHWND(HWND window) { hQivPrintfOwner = window; }

// Lets waiting window events through. The engine's long loops call it between
// steps so that the host's windows stay responsive; only the thread of the
// application's event loop may dispatch them. A print run calls it for every
// line, tens of thousands of times a second, and each dispatch polls the
// window system: events are taken at most every two milliseconds, far more
// often than a window repaints, and calls in between return at once.
namespace {
QivProgressHook g_progressHook = nullptr;
constexpr auto kDispatchInterval = std::chrono::milliseconds(2);
std::chrono::steady_clock::time_point g_lastDispatch;  // on the event loop's thread only
}  // namespace

extern "C" QIV_ENGINE_API void QivSetProgressHook(QivProgressHook hook) { g_progressHook = hook; }

extern "C" QIV_ENGINE_API int QivWinGetmsg(void) {
    if (g_progressHook && pKeEnv) g_progressHook(pKeEnv->kecRunPages);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - g_lastDispatch < kDispatchInterval) return 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    g_lastDispatch = std::chrono::steady_clock::now();
    return 0;
}

extern "C" QIV_ENGINE_API char* Wgetenv(const char* name) {
    static thread_local std::string value;
    if (!name) return nullptr;
    DWORD need = GetEnvironmentVariableA(name, nullptr, 0);
    if (need <= 1) return nullptr;
    value.assign(need, '\0');
    DWORD got = GetEnvironmentVariableA(name, value.data(), need);
    if (got == 0 || got >= need) return nullptr;
    value.resize(got);
    return value.data();
}

extern "C" QIV_ENGINE_API int QivBrowseDlg(HWND /*owner*/, char* result, const char* filter,
                                           const char* title, int mode) {
    if (!result || !qobject_cast<QApplication*>(QCoreApplication::instance())) return 1;
    std::string caption = title ? title : "";
    caption.resize(plat::sjis::CutLength(caption, 31));
    QString qtTitle = caption.empty() ? QStringLiteral("ファイルの参照") : ToQt(caption);
    char folder[256] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    QFileDialog dialog(nullptr, qtTitle, ToQt(plat::ToNativePath(folder)), QtFilter(filter));
    dialog.setFileMode(mode == 1 ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 1;
    std::string chosen = plat::FromNativePath(FromQt(dialog.selectedFiles().first()));
    ke::CopyCut(result, MAX_PATH, chosen);
    return 0;
}

extern "C" QIV_ENGINE_API void QivSuffixCut(char* path) {
    if (!path) return;
    std::string_view p(path);
    size_t nameStart = 0;
    size_t dot = std::string_view::npos;
    for (size_t i = 0; i < p.size(); i = plat::sjis::NextChar(p, i)) {
        if (p[i] == '\\' || p[i] == '/' || (i == 1 && p[i] == ':')) {
            nameStart = i + 1;
            dot = std::string_view::npos;
        } else if (p[i] == '.' && i >= nameStart) {
            dot = i;
        }
    }
    if (dot != std::string_view::npos) path[dot] = '\0';
}

extern "C" QIV_ENGINE_API int QivPrintf(const char* format, ...) {
    char buffer[512] = "";
    if (format) {
        va_list ap;
        va_start(ap, format);
        if (std::vsnprintf(buffer, sizeof buffer, format, ap) < 0) buffer[0] = '\0';
        va_end(ap);
    }
    // vsnprintf may have cut a double-byte character in two.
    std::string text(buffer);
    text.resize(plat::sjis::CutLength(text, sizeof buffer - 1));
    KeShowMessageBox(hQivPrintfOwner, text.c_str(), "printf", MB_ICONINFORMATION, 0);
    return 0;
}
