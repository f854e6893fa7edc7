#include "dialoglayout.h"

#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include "plat/resource.h"
#include "plat/sjis.h"

namespace qivtest {

namespace {

struct Control {
    int id;
    std::string cls;
    DWORD style;
    CRect rect;        // in the dialog's client coordinates
    std::string text;  // Shift-JIS, as the template holds it
    CWnd* wnd;
};

DWORD Kind(const Control& c) { return c.style & 0x0F; }
bool IsGroupBox(const Control& c) { return c.cls == "Button" && Kind(c) == BS_GROUPBOX; }
bool IsRadio(const Control& c) {
    return c.cls == "Button" && (Kind(c) == BS_RADIOBUTTON || Kind(c) == BS_AUTORADIOBUTTON);
}
bool IsCheckOrRadio(const Control& c) {
    const DWORD kind = Kind(c);
    return IsRadio(c) || (c.cls == "Button" && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX ||
                                                kind == BS_3STATE || kind == BS_AUTO3STATE));
}
bool ShowsCaption(const Control& c) {
    if (c.text.empty()) return false;
    if (c.cls == "Static") return true;
    return c.cls == "Button" && !IsGroupBox(c) && Kind(c) != BS_OWNERDRAW;
}

// The caption as drawn: without the mnemonic marks.
std::string Drawn(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::string Name(const Control& c) { return std::to_string(c.id) + " '" + plat::sjis::ToUtf8Lossy(c.text) + "'"; }

std::vector<Control> Controls(CDialog& dialog) {
    std::vector<Control> list;
    for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
        char cls[64] = {};
        ::GetClassName(child->m_hWnd, cls, sizeof cls);
        CRect rect;
        child->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        CString text;
        child->GetWindowText(text);
        list.push_back({child->GetDlgCtrlID(), cls, child->GetStyle(), rect, std::string(text), child});
    }
    return list;
}

// The widget Qt draws a control with (the window's host holds it).
QWidget* Inner(const Control& c) {
    QWidget* host = plat::wnd::WidgetOf(c.wnd->m_hWnd);
    if (host == nullptr) return nullptr;
    QWidget* inner = host->findChild<QWidget*>();
    return inner ? inner : host;
}

// Where a group box's caption ends and its contents begin (both the group's
// top for a group without a caption).
struct GroupBands {
    int captionBottom;
    int contentsTop;
};
GroupBands Bands(const Control& group) {
    QWidget* host = plat::wnd::WidgetOf(group.wnd->m_hWnd);
    auto* box = host ? host->findChild<QGroupBox*>() : nullptr;
    if (box == nullptr || box->title().isEmpty()) return {group.rect.top, group.rect.top};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* style = box->style();
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QRect contents = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    return {group.rect.top + label.bottom() + 1, group.rect.top + contents.top()};
}

// What a button draws before or around its caption.
int Indent(const Control& c, const QWidget* widget) {
    if (IsCheckOrRadio(c)) {
        const QStyle* style = widget->style();
        return IsRadio(c) ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                          : style->pixelMetric(QStyle::PM_IndicatorWidth) +
                                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    }
    return c.cls == "Button" ? 6 : 0;
}

void CheckHeld(const Control& group, const Control& inner, std::vector<std::string>& faults) {
    const GroupBands bands = Bands(group);
    if (inner.rect.top < bands.captionBottom)
        faults.push_back("control " + Name(inner) + " covers the caption of group " + Name(group));
    else if (IsCheckOrRadio(inner) && inner.rect.top < bands.contentsTop)
        faults.push_back("control " + Name(inner) + " sits on the frame of group " + Name(group));
}

void CheckCaption(const Control& c, std::vector<std::string>& faults) {
    const QWidget* widget = Inner(c);
    if (widget == nullptr) return;
    const QString drawn = QString::fromStdString(plat::sjis::ToUtf8Lossy(Drawn(c.text)));
    const int width = widget->fontMetrics().horizontalAdvance(drawn);
    const int room = c.rect.Width() - Indent(c, widget);
    if (width > room)
        faults.push_back("caption of control " + Name(c) + " is " + std::to_string(width) + " pixels wide, its room " +
                         std::to_string(room));
}

}  // namespace

std::vector<UINT> DialogTemplates(const char* module) {
    std::vector<UINT> ids;
    for (UINT id = 1; id < 10000; ++id)
        if (plat::res::FindResource(module, plat::res::Type::Dialog, id)) ids.push_back(id);
    return ids;
}

std::vector<std::string> LayoutFaults(CDialog& dialog) {
    std::vector<std::string> faults;
    CRect client;
    dialog.GetClientRect(&client);
    const std::vector<Control> controls = Controls(dialog);
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& a = controls[i];
        CRect inside;
        if (!inside.IntersectRect(&a.rect, &client) || inside != a.rect)
            faults.push_back("control " + Name(a) + " leaves the dialog");
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& b = controls[j];
            CRect common;
            if (!common.IntersectRect(&a.rect, &b.rect)) continue;
            if (j == i + 1 && b.cls == "msctls_updown32") continue;  // a spin button on its buddy
            if (IsGroupBox(a) && common == b.rect)
                CheckHeld(a, b, faults);
            else if (IsGroupBox(b) && common == a.rect)
                CheckHeld(b, a, faults);
            else
                faults.push_back("control " + Name(a) + " overlaps control " + Name(b));
        }
        if (ShowsCaption(a)) CheckCaption(a, faults);
    }
    return faults;
}

bool SaveDialogPicture(CDialog& dialog, const std::string& path) {
    dialog.ShowWindow(SW_SHOW);
    return plat::wnd::GrabWindow(dialog.m_hWnd).save(QString::fromStdString(path));
}

}  // namespace qivtest
