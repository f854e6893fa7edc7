// Every dialog template of the item sheets laid out at 96 dpi: no control
// overlaps another (a group box may hold controls wholly, and a spin button
// sits on the edge of its buddy, the control before it), none leaves its
// dialog, and no caption is wider than its control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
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
                const bool buddy = j == i + 1 && b.cls == "msctls_updown32";
                if (buddy) continue;
                EXPECT_TRUE(held) << "overlaps control " << b.id << " '" << b.text << "'";
            }
            if (!ShowsCaption(a)) continue;
            CClientDC dc(a.wnd);
            CFont* old = dc.SelectObject(a.wnd->GetFont());
            const std::string drawn = Drawn(a.text);
            const int width = dc.GetTextExtent(drawn.c_str(), static_cast<int>(drawn.size())).cx;
            dc.SelectObject(old);
            // A check box or radio button draws its box and a gap before the text.
            const int room = a.rect.Width() - (IsCheckOrRadio(a) ? 16 : 0) - (a.cls == "Button" && !IsCheckOrRadio(a) ? 6 : 0);
            EXPECT_LE(width, room) << "caption wider than its control";
        }
        dialog.DestroyWindow();
    }
    host.DestroyWindow();
}

}  // namespace
