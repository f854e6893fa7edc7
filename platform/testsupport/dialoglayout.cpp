/*
 * Finds layout faults in live dialogs by measuring their controls with the fonts and style metrics
 * of the Qt widgets that draw them. Controls takes a snapshot of the visible children, and the
 * checks work on that list, whose order matters for spin buttons and labels. LayoutFaults covers
 * bounds, overlaps and captions, while MnemonicFaults separately follows each label's mnemonic to
 * its control. TemplateLayoutFaults creates the dialog templates of a module one after another and
 * runs LayoutFaults on each. Faults are returned as readable sentences, and an empty list means
 * that none was found.
 */
#include "dialoglayout.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include "plat/resource.h"
#include "plat/sjis.h"

namespace qivtest {

namespace {

// A snapshot: rect and text do not follow later changes, and wnd is borrowed from the dialog, so a
// list must not be used after the dialog is destroyed.
struct Control {
    int id;
    std::string cls;
    DWORD style;
    CRect rect;        // in the dialog's client coordinates
    std::string text;  // Shift-JIS, as the template holds it
    CWnd* wnd;
};

// The low four bits of a button's style hold its type. Other window classes use these bits
// differently, so test cls before trusting the result.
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
// A frame drawn by a static text may hold controls wholly, as a group box does.
bool IsFrame(const Control& c) {
    const DWORD type = c.style & SS_TYPEMASK;
    return c.cls == "Static" && (type == SS_ETCHEDFRAME || type == SS_BLACKFRAME || type == SS_GRAYFRAME ||
                                 type == SS_WHITEFRAME);
}
bool ShowsCaption(const Control& c) {
    // Group box captions are left to Bands and CheckHeld, and an owner-drawn button paints its own
    // face.
    if (c.text.empty()) return false;
    if (c.cls == "Static") return true;
    return c.cls == "Button" && !IsGroupBox(c) && Kind(c) != BS_OWNERDRAW;
}

// The caption as drawn: without the mnemonic marks.
std::string Drawn(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows: "&File" gives "File", "A && B" gives "A & B", and
        // a lone mark at the end stays. Going byte by byte works for Shift-JIS, as the second byte
        // of a character is 0x40 or more and '&' is 0x26.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::string Name(const Control& c) { return std::to_string(c.id) + " '" + plat::sjis::ToUtf8Lossy(c.text) + "'"; }

// Lists the children in sibling order, which is the tab order CheckLabels and the spin button rule
// rely on. The test uses the child's own WS_VISIBLE bit, so it also works while the dialog itself
// is not shown.
std::vector<Control> Controls(CWnd& dialog) {
    std::vector<Control> list;
    for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
        // A hidden control is no part of what the user sees (a page may keep
        // two layouts and show one).
        if (!(child->GetStyle() & WS_VISIBLE)) continue;
        char cls[64] = {};
        ::GetClassName(child->m_hWnd, cls, sizeof cls);
        CRect rect;
        child->GetWindowRect(&rect);
        // Window rectangles come in screen coordinates; the checks compare them with the dialog's
        // client area.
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
    // Falls back to the host itself when it has no child widget, and the result is null only
    // without a host.
    QWidget* inner = host->findChild<QWidget*>();
    return inner ? inner : host;
}

// Where a group box's caption ends and its contents begin (both the group's
// top for a group without a caption).
struct GroupBands {
    // Both are heights in the dialog's client coordinates, like Control::rect.
    int captionBottom;
    int contentsTop;
};
GroupBands Bands(const Control& group) {
    QWidget* host = plat::wnd::WidgetOf(group.wnd->m_hWnd);
    auto* box = host ? host->findChild<QGroupBox*>() : nullptr;
    // With both bands at the group's top, a control wholly inside can never lie above them, so
    // CheckHeld reports nothing.
    if (box == nullptr || box->title().isEmpty()) return {group.rect.top, group.rect.top};
    // QGroupBox keeps its own option setup protected, so the fields are filled in here. The title
    // and subcontrols must be set before the style is asked, since the label's rectangle depends
    // on them.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* style = box->style();
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QRect contents = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    // QRect::bottom() is the last row inside, hence the 1. For a group at 40 and a label of 16
    // rows from 0, bottom() is 15 and the caption ends at 56.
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
    // A push button gets 6 pixels for both sides together; a static text uses its full width.
    return c.cls == "Button" ? 6 : 0;
}

// Expects inner to lie wholly within the group. With the caption ending at 26 and the contents
// starting at 30, any control at 20 covers the caption. At 28 a check box or radio button is
// reported, but an edit field passes.
void CheckHeld(const Control& group, const Control& inner, std::vector<std::string>& faults) {
    const GroupBands bands = Bands(group);
    if (inner.rect.top < bands.captionBottom)
        faults.push_back("control " + Name(inner) + " covers the caption of group " + Name(group));
    else if (IsCheckOrRadio(inner) && inner.rect.top < bands.contentsTop)
        faults.push_back("control " + Name(inner) + " sits on the frame of group " + Name(group));
}

// A static text wraps at its right edge unless its style keeps it on one line.
bool Wraps(const Control& c) {
    const DWORD type = c.style & SS_TYPEMASK;
    return c.cls == "Static" && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE;
}

void CheckCaption(const Control& c, std::vector<std::string>& faults) {
    const QWidget* widget = Inner(c);
    if (widget == nullptr) return;
    const QFontMetrics metrics = widget->fontMetrics();
    // The width left for the text once the button's own parts are taken off.
    const int room = c.rect.Width() - Indent(c, widget);
    if (Wraps(c)) {
        // The lines the text takes at the control's width, against the lines
        // its height shows (one at least: a label is often a little lower
        // than its font's line).
        const QString text = QString::fromStdString(plat::sjis::ToUtf8Lossy(c.text));
        // With SS_NOPREFIX an '&' is an ordinary character and counts in the width; otherwise Qt
        // treats it as a mnemonic mark.
        const int flags = Qt::TextWordWrap | ((c.style & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic);
        // The height is practically unlimited, so only the width forces line breaks.
        const QRect need = metrics.boundingRect(QRect(0, 0, room, 100000), flags, text);
        // Rounds to the nearest line: with a spacing of 16, a height of 30 gives (30 + 8) / 16 =
        // 2.
        const int lines = (need.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        // A control may lack up to a quarter of a line: at a spacing of 16, a height of 28 shows
        // 32 / 16 = 2 lines, but 27 shows only 1.
        const int shown = std::max(1, (c.rect.Height() + metrics.lineSpacing() / 4) / metrics.lineSpacing());
        // A single word wider than the room cannot wrap, so the width is tested as well as the
        // lines.
        if (need.width() > room || lines > shown)
            faults.push_back("caption of control " + Name(c) + " takes " + std::to_string(lines) + " lines at " +
                             std::to_string(room) + " pixels, its control shows " + std::to_string(shown));
        return;
    }
    // horizontalAdvance measures marks like any other character, so they are removed first.
    const QString drawn = QString::fromStdString(plat::sjis::ToUtf8Lossy(Drawn(c.text)));
    const int width = metrics.horizontalAdvance(drawn);
    if (width > room)
        faults.push_back("caption of control " + Name(c) + " is " + std::to_string(width) + " pixels wide, its room " +
                         std::to_string(room));
}

// A label's mnemonic moves the focus to the next control in tab order that
// takes it; that control should be the one the label names: beside it on its
// row or below it, not above it or one row further down behind another label.
bool TakesFocus(const Control& c) {
    return c.cls != "Static" && !IsGroupBox(c) && c.cls != "msctls_updown32";
}

void CheckLabels(const std::vector<Control>& controls, std::vector<std::string>& faults) {
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& label = controls[i];
        // Text that Drawn leaves unchanged has no mark, so the label has no mnemonic to follow.
        if (label.cls != "Static" || (label.style & SS_NOPREFIX) || Drawn(label.text) == label.text) continue;
        const Control* target = nullptr;
        for (size_t j = i + 1; j < controls.size() && target == nullptr; ++j)
            if (TakesFocus(controls[j])) target = &controls[j];
        if (target == nullptr) {
            faults.push_back("label " + Name(label) + " has no control after it");
            continue;
        }
        // The two must share some rows and the target must not start left of the label. Rows 10 to
        // 22 and 8 to 22 count as one row although the tops differ.
        const bool sameRow = target->rect.top < label.rect.bottom && target->rect.bottom > label.rect.top &&
                             target->rect.left >= label.rect.left;
        // The gap may be 0 to 23 pixels: for a label ending at 22, a control at 45 is accepted and
        // one at 46 is not. The horizontal position plays no part here.
        const bool below = target->rect.top >= label.rect.bottom && target->rect.top - label.rect.bottom < 24;
        if (!sameRow && !below)
            faults.push_back("label " + Name(label) + " leads to control " + Name(*target) + ", not beside or below it");
    }
}

}  // namespace

// Probes the numeric ids 1 to 9999 in rising order; a template outside that range is not found.
std::vector<UINT> DialogTemplates(const char* module) {
    std::vector<UINT> ids;
    for (UINT id = 1; id < 10000; ++id)
        if (plat::res::FindResource(module, plat::res::Type::Dialog, id)) ids.push_back(id);
    return ids;
}

std::vector<std::string> LayoutFaults(CWnd& dialog) {
    std::vector<std::string> faults;
    CRect client;
    dialog.GetClientRect(&client);
    const std::vector<Control> controls = Controls(dialog);
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& a = controls[i];
        CRect inside;
        // A control of no size, or one wholly outside, has an empty intersection and is reported
        // too.
        if (!inside.IntersectRect(&a.rect, &client) || inside != a.rect)
            faults.push_back("control " + Name(a) + " leaves the dialog");
        // Starting at i + 1 visits each pair once, so both directions of containment are tested
        // below.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& b = controls[j];
            CRect common;
            // Controls that only touch share no area: one ending at 50 and one starting at 50 do
            // not overlap.
            if (!common.IntersectRect(&a.rect, &b.rect)) continue;
            // The exception holds only for the spin button directly after its buddy in the list;
            // any other overlap of it is still examined.
            if (j == i + 1 && b.cls == "msctls_updown32") continue;  // a spin button on its buddy
            if (IsGroupBox(a) && common == b.rect)
                CheckHeld(a, b, faults);
            else if (IsGroupBox(b) && common == a.rect)
                CheckHeld(b, a, faults);
            else if ((IsFrame(a) && common == b.rect) || (IsFrame(b) && common == a.rect))
                continue;
            else
                faults.push_back("control " + Name(a) + " overlaps control " + Name(b));
        }
        if (ShowsCaption(a)) CheckCaption(a, faults);
    }
    return faults;
}

std::vector<std::string> MnemonicFaults(CWnd& dialog) {
    std::vector<std::string> faults;
    CheckLabels(Controls(dialog), faults);
    return faults;
}

bool SaveDialogPicture(CDialog& dialog, const std::string& path) {
    // The dialog is shown for the picture and stays shown afterwards.
    dialog.ShowWindow(SW_SHOW);
    return plat::wnd::GrabWindow(dialog.m_hWnd).save(QString::fromStdString(path));
}

std::vector<std::string> TemplateLayoutFaults(const char* module, UINT hostId, const std::string& shotPrefix) {
    const std::vector<UINT> ids = DialogTemplates(module);
    // Reported as a fault, so that a module without templates cannot pass as one without faults.
    if (ids.empty()) return {std::string("no dialog templates in ") + module};
    std::vector<std::string> faults;
    const char* shots = std::getenv("QIV_SHOT_DIR");
    // The parent of each dialog below, so it is created first and destroyed last.
    CDialog host;
    if (!host.Create(hostId, nullptr)) return {"the host template " + std::to_string(hostId) + " cannot be made"};
    for (UINT id : ids) {
        const std::string name = "template " + std::to_string(id) + ": ";
        CDialog dialog;
        if (!dialog.Create(id, &host)) {
            faults.push_back(name + "cannot be made");
            // One template that cannot be made is noted, and the remaining ones are still checked.
            continue;
        }
        // Pictures are taken only when QIV_SHOT_DIR is set; prefix "main-" and id 101 give
        // main-101.png in that folder.
        if (shots) SaveDialogPicture(dialog, std::string(shots) + "/" + shotPrefix + std::to_string(id) + ".png");
        for (const std::string& fault : LayoutFaults(dialog)) faults.push_back(name + fault);
        dialog.DestroyWindow();
    }
    host.DestroyWindow();
    return faults;
}

}  // namespace qivtest
