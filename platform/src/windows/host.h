// The widgets that stand for a window: the host (the window rectangle, with
// the border and the scroll bars of the window's styles) and, for generic
// windows, the client widget that shows the backing image.
#pragma once

#include <QMargins>
#include <QScrollBar>
#include <QWidget>

#include "windows/wnd_internal.h"

namespace plat::wnd::detail {

class HostWidget : public QWidget {
public:
    HostWidget(Window* window, QWidget* parent);
    ~HostWidget() override;

    // The window, or null once it is destroyed.
    Window* win = nullptr;
    QScrollBar* bars[2] = {nullptr, nullptr};

    // Border widths of the window's styles.
    QMargins Insets() const;
    // Creates, shows or hides the scroll bars the styles ask for.
    void SyncScrollBars();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QScrollBar* MakeBar(int bar);
};

class ClientWidget : public QWidget {
public:
    ClientWidget(Window* window, QWidget* parent);
    Window* win = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

HostWidget* HostOf(const Window& w);
// True while SetWindowPos moves a window itself (the Qt events then send nothing).
bool InOwnGeometryChange();
struct OwnGeometry {
    OwnGeometry();
    ~OwnGeometry();
    OwnGeometry(const OwnGeometry&) = delete;
    OwnGeometry& operator=(const OwnGeometry&) = delete;
};

}  // namespace plat::wnd::detail
