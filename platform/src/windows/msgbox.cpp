// The message seam's shower for a desktop run: a real box drawn by Qt.
#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>

#include <map>

#include "plat/msgseam.h"
#include "plat/winapp.h"
#include "plat/wnd.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

QString ButtonText(int answer) {
    switch (answer) {
    case IDOK: return QStringLiteral("OK");
    case IDCANCEL: return QString::fromUtf8("キャンセル");
    case IDABORT: return QString::fromUtf8("中止(&A)");
    case IDRETRY: return QString::fromUtf8("再試行(&R)");
    case IDIGNORE: return QString::fromUtf8("無視(&I)");
    case IDYES: return QString::fromUtf8("はい(&Y)");
    case IDNO: return QString::fromUtf8("いいえ(&N)");
    case IDTRYAGAIN: return QString::fromUtf8("再実行(&T)");
    case IDCONTINUE: return QString::fromUtf8("続行(&C)");
    default: return QString::number(answer);
    }
}

QMessageBox::ButtonRole RoleOf(int answer) {
    switch (answer) {
    case IDOK:
    case IDYES:
    case IDRETRY:
    case IDTRYAGAIN: return QMessageBox::AcceptRole;
    case IDCANCEL:
    case IDABORT: return QMessageBox::RejectRole;
    case IDNO: return QMessageBox::NoRole;
    default: return QMessageBox::ActionRole;
    }
}

// A box in the middle of its owner's window, wide enough to show its caption
// whole. Qt places a box before its size is known, so the box is placed again
// once it is shown.
class OwnedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void FitCaption() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (grid == nullptr) return;
        // The caption, the frame's buttons and some room on either side.
        const int width = fontMetrics().horizontalAdvance(windowTitle()) + 160;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        if (QWidget* p = parentWidget()) {
            const QRect owner = p->window()->geometry();
            move(owner.center() - QPoint(width() / 2, height() / 2));
        }
    }
};

int ShowBox(const plat::msgseam::Request& r) {
    HWND ownerWnd = r.owner;
    if (ownerWnd == nullptr && r.applicationBox) {
        ownerWnd = ::GetActiveWindow();
        if (ownerWnd == nullptr && AfxGetMainWnd() != nullptr) ownerWnd = AfxGetMainWnd()->m_hWnd;
    }
    QWidget* parent = nullptr;
    if (Window* owner = Find(ownerWnd)) parent = owner->host ? owner->host->window() : nullptr;
    OwnedBox box(parent);
    box.setWindowTitle(ToQt(r.caption));
    box.setText(ToQt(r.text));
    switch (r.style & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::map<QAbstractButton*, int> answers;
    std::vector<int> buttons = plat::msgseam::Buttons(r.style);
    int def = plat::msgseam::DefaultAnswer(r.style);
    for (int a : buttons) {
        QPushButton* b = box.addButton(ButtonText(a), RoleOf(a));
        answers[b] = a;
        if (a == def) box.setDefaultButton(b);
        if (a == IDCANCEL || (buttons.size() == 1 && a == IDOK)) box.setEscapeButton(b);
    }
    box.FitCaption();  // last: setting texts and buttons lays the box out afresh
    {
        ModalFocusReturn focusBack(ownerWnd);
        NestedQtLoop nested;
        box.exec();
    }
    auto it = answers.find(box.clickedButton());
    if (it != answers.end()) return it->second;
    // Closed without a button: the cancel answer where the box has one.
    for (int a : buttons)
        if (a == IDCANCEL) return IDCANCEL;
    return def;
}

}  // namespace

void InstallMessageBoxShower() {
    if (!HaveGui()) return;
    plat::msgseam::SetShower(ShowBox);
}

}  // namespace plat::wnd::detail
