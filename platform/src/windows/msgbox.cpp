// The message seam's shower for a desktop run: a real box drawn by Qt.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <map>

#include "plat/msgseam.h"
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

int ShowBox(const plat::msgseam::Request& r) {
    QWidget* parent = nullptr;
    if (Window* owner = Find(r.owner)) parent = owner->host ? owner->host->window() : nullptr;
    QMessageBox box(parent);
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
    {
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
