// Every dialog template of the item sheets laid out at 96 dpi: no control
// overlaps another (a group box may hold controls wholly, and a spin button
// sits on the edge of its buddy, the control before it), none leaves its
// dialog, and no caption is wider than its control. With QIV_SHOT_DIR set,
// each template is also saved there as a picture, to look at.
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
#include "plat/sjis.h"
#include "reset.h"
#include "sheetitemfld.h"

namespace {

struct Control {
    int id;
    std::string cls;
    DWORD style;
    CRect rect;  // in the dialog's client coordinates
    std::string text;
    CWnd* wnd;
};

bool IsGroupBox(const Control& c) { return c.cls == "Button" && (c.style & 0x0F) == BS_GROUPBOX; }
bool IsCheckOrRadio(const Control& c) {
    const DWORD kind = c.style & 0x0F;
    return c.cls == "Button" && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                                 kind == BS_AUTORADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE);
}
bool ShowsCaption(const Control& c) {
    if (c.text.empty()) return false;
    if (c.cls == "Static") return true;
    return c.cls == "Button" && !IsGroupBox(c) && (c.style & 0x0F) != BS_OWNERDRAW;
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

// Where a group box's caption ends and its contents begin, in the dialog's
// client coordinates (both the group's top for a group without a caption).
// The style draws the caption above the frame line, lower than the templates'
// first rows may expect: a control placed higher than the caption's bottom
// covers it, and a check box or radio button placed above the contents sits
// on the frame line.
struct GroupBands {
    int captionBottom;
    int contentsTop;
};
GroupBands Bands(const Control& group) {
    auto* box = plat::wnd::WidgetOf(group.wnd->m_hWnd)->findChild<QGroupBox*>();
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

// What a button draws before or around its caption: a check box or radio
// button its box and the gap after it, as the style measures them; a push
// button its frame.
int Indent(const Control& c) {
    if (IsCheckOrRadio(c)) {
        const QStyle* style = plat::wnd::WidgetOf(c.wnd->m_hWnd)->style();
        const bool radio = (c.style & 0x0F) == BS_RADIOBUTTON || (c.style & 0x0F) == BS_AUTORADIOBUTTON;
        return radio ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                     : style->pixelMetric(QStyle::PM_IndicatorWidth) +
                           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    }
    return c.cls == "Button" ? 6 : 0;
}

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

std::vector<UINT> Templates() {
    std::vector<UINT> ids;
    for (UINT id = 1; id < 10000; ++id)
        if (plat::res::FindResource("qivitems", plat::res::Type::Dialog, id)) ids.push_back(id);
    return ids;
}

TEST(Templates, LaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    // The sheets' library is loaded (and its templates with it).
    ASSERT_STREQ(RUNTIME_CLASS(CSheetItemFld)->m_lpszClassName, "CSheetItemFld");
    const std::vector<UINT> ids = Templates();
    ASSERT_FALSE(ids.empty());
    // Pages and panels are child dialogs: they are laid out inside a host.
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_RESET_CHOICE, nullptr));
    for (UINT id : ids) {
        SCOPED_TRACE(testing::Message() << "template " << id);
        CDialog dialog;
        ASSERT_TRUE(dialog.Create(id, &host));
        CRect client;
        dialog.GetClientRect(&client);
        if (const char* dir = std::getenv("QIV_SHOT_DIR")) {
            dialog.ShowWindow(SW_SHOW);
            plat::wnd::GrabWindow(dialog.m_hWnd).save(QString("%1/sheet_%2.png").arg(dir).arg(id));
        }
        const std::vector<Control> controls = Controls(dialog);
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control& a = controls[i];
            SCOPED_TRACE(testing::Message() << "control " << a.id << " '" << a.text << "'");
            CRect inside;
            EXPECT_TRUE(inside.IntersectRect(&a.rect, &client) && inside == a.rect) << "leaves the dialog";
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Control& b = controls[j];
                CRect common;
                if (!common.IntersectRect(&a.rect, &b.rect)) continue;
                const bool held = (IsGroupBox(a) && common == b.rect) || (IsGroupBox(b) && common == a.rect);
                if (held) {
                    const Control& group = IsGroupBox(a) ? a : b;
                    const Control& inner = IsGroupBox(a) ? b : a;
                    const GroupBands bands = Bands(group);
                    SCOPED_TRACE(testing::Message() << "in group " << group.id << " '" << group.text << "'");
                    EXPECT_GE(inner.rect.top, bands.captionBottom)
                        << "control " << inner.id << " '" << inner.text << "' covers the group's caption";
                    if (IsCheckOrRadio(inner)) {
                        EXPECT_GE(inner.rect.top, bands.contentsTop)
                            << "control " << inner.id << " '" << inner.text << "' sits on the group's frame";
                    }
                }
                const bool buddy = j == i + 1 && b.cls == "msctls_updown32";
                if (buddy) continue;
                EXPECT_TRUE(held) << "overlaps control " << b.id << " '" << b.text << "'";
            }
            if (!ShowsCaption(a)) continue;
            // Measured with the font the widget draws its caption with.
            const QWidget* inner = plat::wnd::WidgetOf(a.wnd->m_hWnd)->findChild<QWidget*>();
            ASSERT_NE(inner, nullptr);
            const QString drawn = QString::fromStdString(plat::sjis::ToUtf8Lossy(Drawn(a.text)));
            const int width = inner->fontMetrics().horizontalAdvance(drawn);
            const int room = a.rect.Width() - Indent(a);
            EXPECT_LE(width, room) << "caption wider than its control";
        }
        dialog.DestroyWindow();
    }
    host.DestroyWindow();
}

}  // namespace
