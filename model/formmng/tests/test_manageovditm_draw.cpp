// Drawing an overlay: the order of the passes per overlay type, the
// underline flag, the clip and printing rules, the selection marks, and one
// golden picture of the fixture overlay per type at 100 % (72 pixels per
// inch, 10 internal units a pixel). QIV_UPDATE_GOLDEN=1 writes the pictures
// anew instead of comparing.
#include <gtest/gtest.h>

#include <string>

#include "goldenimage.h"
#include "ovdfixture.h"

using namespace ovdfix;
using qivtest::ExpectGolden;
using qivtest::Picture;

namespace {

struct Call {
    std::string name;
    unsigned long flags;
    int underline;
};
std::vector<Call> g_calls;

// An object kind that logs every draw before drawing.
template <class Base>
class Spy : public Base {
public:
    explicit Spy(const char* name) : m_name(name) {}
    void Draw(CDC* dc, unsigned long flags, int n, CPoint offset) override {
        g_calls.push_back({m_name, flags, n});
        Base::Draw(dc, flags, n, offset);
    }

private:
    std::string m_name;
};

template <class T>
T* AddSpy(CManageOvdItm& m, const char* name, CRect r) {
    auto* item = new T(name);
    item->SetOvdType(m.GetOvdType());
    item->SetColortbl(m.GetOvdColorHead());
    Place(item, r);
    m.AddOvdItem(item);
    return item;
}

// Head to tail: a text, a line, a frame, and a shaded rectangle over all.
void FillSpies(CManageOvdItm& m) {
    auto* text = AddSpy<Spy<COvdItemStr>>(m, "text", CRect(200, 200, 900, 400));
    text->SetTextBox(1);
    text->SetString(CString("Text"));
    AddSpy<Spy<COvdItemLine>>(m, "line", CRect(100, 600, 1500, 600));
    auto* frame = AddSpy<Spy<COvdItemRect>>(m, "frame", CRect(100, 100, 1500, 900));
    frame->SetHatchshade(m.GetOvdType() == 0 ? 0 : static_cast<char>(OVD_QOV_NOHATCH));
    auto* shade = AddSpy<Spy<COvdItemRect>>(m, "shade", CRect(150, 150, 1000, 800));
    shade->SetHatchshade(m.GetOvdType() == 0 ? -13 : static_cast<char>(0xE4));
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Call& c : g_calls) names.push_back(c.name);
    return names;
}

const CRect kAll(0, 0, 3000, 3000);

TEST(OvdDrawPasses, PrinterFamilyDrawsShadingFirstAndTextsLast) {
    struct Case {
        unsigned char type;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {0, {"text", "line", "frame", "shade"}},
        {1, {"shade", "line", "frame", "text"}},
        {2, {"shade", "line", "frame", "text"}},
        {3, {"shade", "line", "frame", "text"}},
    };
    for (const Case& c : cases) {
        CManageOvdItm m;
        m.SetOvdType(c.type);
        m.SetColorFlg(1);
        m.SetDrawcolor(0x00FF00);
        FillSpies(m);
        g_calls.clear();
        Picture(40, 40, [&](CDC* dc) { m.Draw(dc, kAll); });
        EXPECT_EQ(Names(), c.order) << "type " << int(c.type);
        // Every object draws with the manager's colour state.
        POSITION pos = m.OvdItemList.GetHeadPosition();
        while (pos != nullptr) EXPECT_EQ(m.OvdItemList.GetNext(pos)->GetOvdColorFlg(), 1);
    }
}

TEST(OvdDrawPasses, UnderlineOnlyForTheNativeType) {
    struct Case {
        unsigned char type;
        unsigned char ulineMode;
        int underline;
    };
    for (const Case c : {Case{0, 1, 1}, Case{0, 0, 0}, Case{0, 2, 0}, Case{2, 1, 0}}) {
        CManageOvdItm m;
        m.SetOvdType(c.type);
        m.SetUlineMode(c.ulineMode);
        FillSpies(m);
        m.AddOvdItemSelect(m.OvdItemList.GetHead());
        g_calls.clear();
        Picture(40, 40, [&](CDC* dc) {
            m.Draw(dc, kAll);
            m.DrawSelect(dc, kAll);
        });
        ASSERT_EQ(g_calls.size(), 5u);
        for (const Call& call : g_calls)
            EXPECT_EQ(call.underline, c.underline) << "type " << int(c.type) << " mode " << int(c.ulineMode);
    }
}

TEST(OvdDrawPasses, ClipOnScreenEverythingOnPaper) {
    struct Case {
        bool printing;
        std::vector<std::string> drawn;
        size_t marks;
    };
    const Case cases[] = {{false, {"text", "frame", "shade"}, 3}, {true, {"text", "line", "frame", "shade"}, 0}};
    for (const Case& c : cases) {
        CManageOvdItm m;
        FillSpies(m);
        for (COvdItem* item : Items(m.OvdItemList)) m.AddOvdItemSelect(item);
        g_calls.clear();
        // A clip over the text's corner, inside the frame and the shading, far
        // from the line.
        const CRect clip(180, 180, 260, 260);
        Picture(40, 40, [&](CDC* dc) {
            dc->m_bPrinting = c.printing ? TRUE : FALSE;
            m.Draw(dc, clip);
            const size_t before = g_calls.size();
            m.DrawSelect(dc, clip);
            EXPECT_EQ(g_calls.size() - before, c.marks) << "printing " << c.printing;
            for (size_t i = before; i < g_calls.size(); ++i) EXPECT_EQ(g_calls[i].flags, OVD_DRAW_MARKS);
            g_calls.resize(before);
        });
        EXPECT_EQ(Names(), c.drawn) << "printing " << c.printing;
    }
}

// The fixture overlay of every golden picture: a text first in the list, a
// frame, an ellipse, lines, an image, and a shaded rectangle last of all,
// lying over the text's first half: the native type hides that half, the
// printer family draws the whole text above the shading.
QImage DrawOverlay(unsigned char type) {
    CManageOvdItm m;
    m.SetOvdType(type);
    auto* text = static_cast<COvdItemStr*>(m.CreateItem(OVD_KIND_TEXT, 0, 0));
    text->SetColortbl(m.GetOvdColorHead());
    CPoint at(300, 350);
    text->SetItmStrPos(at);
    text->SetFontSize(140);
    text->SetFontColor(4);
    // Full-width letters: the printer family draws double-byte characters.
    text->SetString(CString("\x82\x6e\x82\x75\x82\x64\x82\x71\x82\x6b\x82\x60\x82\x78"));
    text->SetTextFrame(CDC::FromHandle(plat::gdi::ReferenceDC()));
    m.AddOvdItem(text);
    AddRect(m, CRect(100, 100, 2300, 1500), false, 2);
    AddEllipse(m, CRect(1700, 300, 2200, 800), 9);
    AddLine(m, CPoint(200, 1000), CPoint(2200, 1000), 0);
    AddLine(m, CPoint(200, 1400), CPoint(1200, 1100), 12);
    AddImage(m, CRect(1700, 1050, 2100, 1450));
    AddRect(m, CRect(250, 250, 800, 700), true, 1);
    return Picture(240, 160, [&](CDC* dc) { m.Draw(dc, CRect(0, 0, 2400, 1600)); });
}

TEST(OvdDrawGolden, EachOverlayType) {
    const char* names[4] = {"ovdmng_type0", "ovdmng_type1", "ovdmng_type2", "ovdmng_type3"};
    for (unsigned char type = 0; type < 4; ++type) ExpectGolden(names[type], DrawOverlay(type));
}

}  // namespace
