// Files dropped on a window that accepts them (DragAcceptFiles): the desktop's
// drop of local files becomes a posted WM_DROPFILES whose handle holds the
// names and the point, read with DragQueryFile and DragQueryPoint.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "plat/wnd.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace {

// Turns a desktop drop into the message and handle that a window accepting files expects.
// AcceptDroppedFiles puts a DropTarget on the window's host widget, and it claims drags that hold
// at least one local file. On the drop, Post packs the names and the client point into a heap
// DropData and posts its address as the HDROP. From then on the receiver owns it: the DragQuery
// functions only read it, and DragFinish must come last and once.
struct DropData {
    std::vector<std::string> files;  // Shift-JIS
    POINT point{};
    BOOL inClient = TRUE;
};

std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(plat::wnd::detail::FromQt(url.toLocalFile()));
    return files;
}

// Watches the window's outer widget for drags of local files.
class DropTarget : public QObject {
public:
    DropTarget(HWND hwnd, QObject* parent) : QObject(parent), m_hwnd(hwnd) {
        setObjectName(QStringLiteral("qiv-drop-target"));
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(e);
            // A drag without local files, such as a web link, is left to the widget's own
            // handling.
            if (LocalFiles(drag->mimeData()).empty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            std::vector<std::string> files = LocalFiles(drop->mimeData());
            if (files.empty()) return false;
            drop->acceptProposedAction();
            Post(std::move(files), static_cast<QWidget*>(watched)->mapToGlobal(drop->position().toPoint()));
            return true;
        }
        default:
            return false;
        }
    }

private:
    void Post(std::vector<std::string> files, QPoint global) {
        auto* data = new DropData;
        data->files = std::move(files);
        POINT pt{global.x(), global.y()};
        ::ScreenToClient(m_hwnd, &pt);
        RECT client{};
        ::GetClientRect(m_hwnd, &client);
        data->point = pt;
        // PtInRect leaves out the right and bottom edges: in a client area 100 wide, x = 99 is
        // inside and x = 100 is not. A drop outside the client area is still posted, with FALSE
        // here.
        data->inClient = ::PtInRect(&client, pt);
        // The program frees it with DragFinish.
        if (!::PostMessage(m_hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(data), 0)) delete data;
    }

    HWND m_hwnd;
};

DropData* DataOf(HDROP h) { return reinterpret_cast<DropData*>(h); }

}  // namespace

namespace plat::wnd::detail {

void AcceptDroppedFiles(HWND hwnd, bool accept) {
    Window* w = Find(hwnd);
    if (!w || !w->host) return;
    QWidget* host = w->host;
    // DropTarget has no Q_OBJECT, so its type alone would match any child QObject; the name picks
    // out the filter. Finding it keeps a repeated accept from installing a second one.
    auto* existing = host->findChild<DropTarget*>(QStringLiteral("qiv-drop-target"), Qt::FindDirectChildrenOnly);
    if (accept && !existing) {
        host->installEventFilter(new DropTarget(hwnd, host));
    } else if (!accept && existing) {
        host->removeEventFilter(existing);
        delete existing;
    }
    host->setAcceptDrops(accept);
}

}  // namespace plat::wnd::detail

UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch) {
    DropData* d = DataOf(hDrop);
    if (!d) return 0;
    if (iFile == 0xFFFFFFFF) return static_cast<UINT>(d->files.size());
    if (iFile >= d->files.size()) return 0;
    const std::string& name = d->files[iFile];
    // The length leaves out the terminator, so the buffer needs one byte more.
    if (!lpszFile) return static_cast<UINT>(name.size());
    if (cch == 0) return 0;
    // A 20-byte name with cch 10 gives 9 bytes and the terminator, and 9 is returned.
    size_t n = std::min<size_t>(name.size(), cch - 1);
    std::memcpy(lpszFile, name.data(), n);
    lpszFile[n] = '\0';
    return static_cast<UINT>(n);
}

BOOL DragQueryPoint(HDROP hDrop, POINT* lppt) {
    DropData* d = DataOf(hDrop);
    if (!d || !lppt) return FALSE;
    *lppt = d->point;
    return d->inClient;
}

void DragFinish(HDROP hDrop) { delete DataOf(hDrop); }
