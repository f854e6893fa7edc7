// Writer to reader: every element kind of the native type written and read
// back, each row saying what the file lets change; the bytes of a reloaded
// overlay saved again.
#include <gtest/gtest.h>

#include <functional>

#include "ovdtestkit.h"

using namespace ovdtest;

namespace {

// `build` adds exactly one object, since the round trip expects one back. It must leave other
// objects in the overlay alone, because the test of the second save runs all the rows on the same
// overlay.
struct Row {
    const char* name;
    std::function<void(CManageOvdItm&)> build;
    // What comes back: an object of the same kind, checked against the one
    // written; `expect` may adjust the written one first (what may change).
    std::function<void(COvdItem& written, COvdItem& read)> check;
};

// Shared by lines, rectangles and ellipses. The casts are to references, so an object of another
// class throws and fails the test instead of being compared.
void SameFigure(COvdItem& w, COvdItem& r) {
    auto& a = dynamic_cast<COvdItemGraph&>(w);
    auto& b = dynamic_cast<COvdItemGraph&>(r);
    EXPECT_EQ(b.GetGraphKind(), a.GetGraphKind());
    EXPECT_EQ(b.GetItmStrPos(), a.GetItmStrPos());
    EXPECT_EQ(b.GetItmEndPos(), a.GetItmEndPos());
    EXPECT_EQ(b.GetLineKind(), a.GetLineKind());
    EXPECT_EQ(b.GetLineWidth(), a.GetLineWidth());
    EXPECT_EQ(b.GetForColor(), a.GetForColor());
    EXPECT_EQ(b.GetEndCap(), a.GetEndCap());
    EXPECT_EQ(b.GetLineDsp(), a.GetLineDsp());
}

void SameRect(COvdItem& w, COvdItem& r) {
    SameFigure(w, r);
    auto& a = dynamic_cast<COvdItemRect&>(w);
    auto& b = dynamic_cast<COvdItemRect&>(r);
    EXPECT_EQ(b.GetSubKind(), a.GetSubKind());
    EXPECT_EQ(b.GetHatchshade(), a.GetHatchshade());
    // The background colour counts only under a shade; for an unshaded rectangle the row makes no
    // claim about it.
    if (a.GetHatchshade() != 0) {
        EXPECT_EQ(b.GetBkColor(), a.GetBkColor());
    }
    EXPECT_EQ(b.GetLupRound(), a.GetLupRound());
    EXPECT_EQ(b.GetRupRound(), a.GetRupRound());
    EXPECT_EQ(b.GetRdownRound(), a.GetRdownRound());
    EXPECT_EQ(b.GetLdownRound(), a.GetLdownRound());
}

void SameText(COvdItem& w, COvdItem& r) {
    auto& a = dynamic_cast<COvdItemStr&>(w);
    auto& b = dynamic_cast<COvdItemStr&>(r);
    EXPECT_EQ(b.GetString(), a.GetString());
    EXPECT_EQ(b.GetItmStrPos(), a.GetItmStrPos());
    EXPECT_EQ(b.GetFontSize(), a.GetFontSize());
    EXPECT_EQ(b.GetFontName(), a.GetFontName());
    EXPECT_EQ(b.GetMjhouko(), a.GetMjhouko());
    EXPECT_EQ(b.GetOrientation(), a.GetOrientation());
    EXPECT_EQ(b.GetForColor(), a.GetForColor());
    EXPECT_EQ(b.GetStyle(), a.GetStyle());
    EXPECT_EQ(b.GetSpace(), a.GetSpace());
    EXPECT_EQ(b.GetStrScal(), a.GetStrScal());
    EXPECT_EQ(b.IsTextBox(), a.IsTextBox());
    // Plain text is made with both corners at the same point, so its end corner, margins and line
    // spacing are compared only when it is a box.
    if (a.IsTextBox()) {
        EXPECT_EQ(b.GetItmEndPos(), a.GetItmEndPos());
        for (int side = 0; side < 4; ++side) EXPECT_EQ(b.GetMargin(side), a.GetMargin(side)) << side;
        EXPECT_EQ(b.GetLineSpace(), a.GetLineSpace());
        EXPECT_EQ(b.IsVertical(), a.IsVertical());
    }
}

// The picture is compared as its whole packed bitmap, byte for byte, so size, depth and palette
// are covered along with the pixels. The fatal assertions are possible because the function
// returns void; they leave this function only.
void SameImage(COvdItem& w, COvdItem& r) {
    auto& a = dynamic_cast<COvdItemImage&>(w);
    auto& b = dynamic_cast<COvdItemImage&>(r);
    EXPECT_EQ(b.GetItmStrPos(), a.GetItmStrPos());
    EXPECT_EQ(b.GetItmEndPos(), a.GetItmEndPos());
    EXPECT_EQ(b.GetImgType(), a.GetImgType());
    std::vector<BYTE> x, y;
    ASSERT_TRUE(a.GetPackedBitmap(x));
    ASSERT_TRUE(b.GetPackedBitmap(y));
    EXPECT_EQ(x, y);
}

// Make puts the object into the overlay, so a row may ignore the returned pointer or use it to set
// more, as the wave line does with its width.
COvdItemLine* Line(CManageOvdItm& m, CPoint a, CPoint b, int kind, int width, int colour, int cap) {
    auto* line = Make<COvdItemLine>(m, a, b);
    line->SetLineKind(static_cast<unsigned char>(kind));
    line->SetLineWidth(width);
    line->SetForColor(colour);
    line->SetEndCap(static_cast<unsigned char>(cap));
    return line;
}

// Line width 4, colour 2 and cap 2 differ from the 2, 0 and 0 that the reader falls back on, so an
// attribute lost on the way shows up as a difference.
COvdItemRect* Rect(CManageOvdItm& m, CRect r, int shade, unsigned char sub = 0) {
    auto* rect = Make<COvdItemRect>(m, r.TopLeft(), r.BottomRight());
    rect->SetLineWidth(4);
    rect->SetForColor(2);
    rect->SetEndCap(2);
    rect->SetHatchshade(static_cast<char>(shade));
    // A background colour is given only along with a shade, in step with SameRect, which compares
    // it only then.
    rect->SetBkColor(shade != 0 ? 5 : 0);
    if (sub != 0) rect->SetSubKind(sub);
    return rect;
}

// Both corners start at the same point; the text box row moves the end corner afterwards.
COvdItemStr* Text(CManageOvdItm& m, CPoint at, const char* s, int direction, int path) {
    auto* text = Make<COvdItemStr>(m, at, at);
    text->SetString(CString(s));
    text->SetMjhouko(static_cast<unsigned char>(direction));
    text->SetOrientation(static_cast<unsigned char>(path));
    text->SetFontSize(120);
    text->SetStrScal(100);
    text->SetForColor(4);
    return text;
}

// The rectangle on the page and the pixel size are independent: the small image puts 8 by 8 pixels
// into an area of 80 by 80.
COvdItemImage* Image(CManageOvdItm& m, CRect r, int w, int h, int bpp) {
    auto* image = Make<COvdItemImage>(m, r.TopLeft(), r.BottomRight());
    image->SetImgType(OVD_IMG_DIB);
    const Bytes dib = Bitmap(w, h, bpp);
    EXPECT_TRUE(image->SetPackedBitmap(dib.data(), dib.size()));
    return image;
}

// The long text has 32 characters, more than the 30 parameter bytes that a short-form element can
// hold. The 8-bit and 24-bit images are 33 and 31 pixels wide, so their rows of pixels do not end
// on a four-byte boundary by themselves.
std::vector<Row> Rows() {
    std::vector<Row> rows = {
        {"horizontal_line", [](CManageOvdItm& m) { Line(m, {100, 200}, {400, 200}, 3, 4, 3, 2); }, SameFigure},
        {"vertical_line", [](CManageOvdItm& m) { Line(m, {100, 200}, {100, 900}, 2, 2, 0, 0); }, SameFigure},
        {"slanted_line", [](CManageOvdItm& m) { Line(m, {100, 100}, {300, 251}, 4, 6, 17, 1); }, SameFigure},
        {"wave_line",
         [](CManageOvdItm& m) { Line(m, {10, 20}, {500, 20}, 12, 2, 1, 2)->SetWaveWidth(8); },
         [](COvdItem& w, COvdItem& r) {
             SameFigure(w, r);
             EXPECT_EQ(dynamic_cast<COvdItemLine&>(r).GetWaveWidth(), 8);
         }},
        {"whole_rect_shaded", [](CManageOvdItm& m) { Rect(m, CRect(100, 100, 600, 400), -13); }, SameRect},
        {"whole_rect_plain", [](CManageOvdItm& m) { Rect(m, CRect(100, 100, 600, 400), 0); }, SameRect},
        {"rect_outline_hidden",
         [](CManageOvdItm& m) { Rect(m, CRect(100, 100, 600, 400), -5)->SetLineDsp(0); },
         [](COvdItem& w, COvdItem& r) {
             // A hidden outline writes no width, colour or cap: they come
             // back as the reader's defaults.
             auto& a = dynamic_cast<COvdItemRect&>(w);
             // The file is already saved and loaded by now, so changing the written object alters
             // only what is expected.
             a.SetLineWidth(2), a.SetForColor(0), a.SetEndCap(0);
             SameRect(w, r);
         }},
        {"rounded_rect_shaded",
         [](CManageOvdItm& m) {
             // Two opposite corners get different radii and the other two stay as they were, so
             // radii that changed places would be noticed.
             auto* r = Rect(m, CRect(100, 100, 600, 400), -13);
             r->SetLupRound(20);
             r->SetRdownRound(30);
         },
         SameRect},
        {"rounded_rect_one_corner",
         [](CManageOvdItm& m) { Rect(m, CRect(100, 100, 600, 400), 0)->SetRupRound(40); }, SameRect},
        {"ellipse_shaded",
         [](CManageOvdItm& m) {
             // The extent is even both ways, 200 by 400, so the corners must come back exactly.
             auto* e = Make<COvdItemEllipse>(m, {100, 100}, {300, 500});
             e->SetLineWidth(6);
             e->SetForColor(9);
             e->SetHatchshade(-7);
             e->SetBkColor(3);
         },
         [](COvdItem& w, COvdItem& r) {
             SameFigure(w, r);
             EXPECT_EQ(dynamic_cast<COvdItemEllipse&>(r).GetHatchshade(), -7);
         }},
        {"ellipse_odd_width",
         [](CManageOvdItm& m) { Make<COvdItemEllipse>(m, {100, 100}, {201, 300}); },
         [](COvdItem& w, COvdItem& r) {
             // An odd extent loses one unit: 101 wide comes back 100 wide.
             CPoint e = w.GetItmEndPos();
             // Only x is adjusted: the end moves from 201 to 200, while the height of 200 is even
             // and stays as it is.
             e.x -= 1;
             w.SetItmEndPos(e);
             SameFigure(w, r);
         }},
        {"text_plain", [](CManageOvdItm& m) { Text(m, {100, 200}, "ABC", 0, 0); }, SameText},
        {"text_spaced",
         [](CManageOvdItm& m) {
             auto* t = Text(m, {300, 900}, "Spacing and 150%", 0, 0);
             t->SetSpace(12);
             t->SetStrScal(150);
             t->SetStyle(5);
         },
         SameText},
        {"text_long", [](CManageOvdItm& m) { Text(m, {100, 200}, "A text of more than thirty bytes", 0, 0); },
         SameText},
        {"text_box",
         [](CManageOvdItm& m) {
             // The four margins all differ, so a mix-up of sides cannot pass.
             auto* t = Text(m, {100, 200}, "Box text", 0, 0);
             t->SetTextBox(1);
             CPoint e(1100, 700);
             t->SetItmEndPos(e);
             t->SetMargin(0, 10), t->SetMargin(1, 20), t->SetMargin(2, 30), t->SetMargin(3, 40);
             t->SetLineSpace(24);
             t->SetVertical(1);
         },
         SameText},
        {"image_small", [](CManageOvdItm& m) { Image(m, CRect(100, 100, 180, 180), 8, 8, 1); }, SameImage},
        {"image_8bit", [](CManageOvdItm& m) { Image(m, CRect(100, 100, 900, 700), 33, 17, 8); }, SameImage},
        {"image_24bit", [](CManageOvdItm& m) { Image(m, CRect(10, 10, 90, 90), 31, 9, 24); }, SameImage},
    };
    // The lambda captures d by value because it runs long after the loop has ended. Direction and
    // path are given the same number in each of these rows.
    for (int d = 1; d < 4; ++d)
        rows.push_back({d == 1 ? "text_direction1" : d == 2 ? "text_direction2" : "text_direction3",
                        [d](CManageOvdItm& m) { Text(m, {2000, 3000}, "WXYZ", d, d); }, SameText});
    // Each value pairs by index with the name below it, which spells it in hex; a new entry needs
    // both arrays and the loop's bound changed.
    const unsigned char subs[] = {0x10, 0x20, 0x30, 0x40, 0x12, 0x14, 0x23, 0x34};
    static const char* names[] = {"frame_10", "frame_20", "frame_30", "frame_40",
                                  "frame_12", "frame_14", "frame_23", "frame_34"};
    for (int i = 0; i < 8; ++i) {
        // A copy for the lambda to capture, as it outlives the loop.
        const unsigned char sub = subs[i];
        rows.push_back({names[i], [sub](CManageOvdItm& m) { Rect(m, CRect(200, 300, 700, 650), 0, sub); }, SameRect});
    }
    // Sub kind, shade and a rounded corner together: the sides named by the sub kind must not cost
    // the rectangle its other settings.
    rows.push_back({"frame_14_rounded",
                    [](CManageOvdItm& m) { Rect(m, CRect(200, 300, 700, 650), -9, 0x14)->SetRdownRound(25); },
                    SameRect});
    rows.push_back({"frame_34_rounded_cap0",
                    [](CManageOvdItm& m) {
                        // Cap 0 replaces the 2 that Rect sets, so this row covers a frame whose
                        // cap equals the reader's default.
                        auto* r = Rect(m, CRect(200, 300, 700, 650), 0, 0x34);
                        r->SetRupRound(50);
                        r->SetEndCap(0);
                    },
                    SameRect});
    return rows;
}

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class NativeRoundTrip : public ::testing::TestWithParam<Row> {};

// Both overlays stay alive to the end, since the objects handed to `check` belong to their lists.
// `written` keeps the values from before the save, which makes it the reference for the
// comparison.
TEST_P(NativeRoundTrip, ReadsBackWhatWasWritten) {
    FixedDate date;
    CManageOvdItm written;
    SetPage(written, 0);
    GetParam().build(written);
    const std::string path = Save(written, std::string(GetParam().name) + ".ovd");
    CManageOvdItm read;
    // Cleared after the save, so the check for messages below concerns the load alone.
    plat::msgseam::Clear();
    ASSERT_EQ(read.LoadFile(path.c_str(), 1, nullptr), 0);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(read.OvdItemList.GetCount(), 1);
    COvdItem* r = read.OvdItemList.GetHead();
    COvdItem* w = written.OvdItemList.GetHead();
    EXPECT_EQ(r->GetKind(), w->GetKind());
    // The overlay's only object must carry this identifier after loading, whatever its kind.
    EXPECT_EQ(r->GetItemUID(), CString("OV1"));
    GetParam().check(*w, *r);
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Elements, NativeRoundTrip, ::testing::ValuesIn(Rows()), RowName);

// The first save is not compared with the second, because loading may change things once: objects
// merge, an odd ellipse loses a unit, a hidden outline falls back to defaults. From the second
// save on nothing may change any more. The rows above run under the prefix Elements, so this plain
// test can share their suite name.
TEST(NativeRoundTrip, SecondSaveKeepsTheBytes) {
    FixedDate date;
    CManageOvdItm first;
    SetPage(first, 0);
    // All the rows go into one overlay in their order, so each object is also written after the
    // attributes of the one before it.
    for (const Row& row : Rows()) row.build(first);
    const std::string a = Save(first, "all_a.ovd");
    CManageOvdItm second;
    ASSERT_EQ(second.LoadFile(a.c_str(), 1, nullptr), 0);
    // A shaded rectangle without outline followed by a pattern at the same
    // corners reads back as one object: the first load may merge.
    EXPECT_LE(second.OvdItemList.GetCount(), first.OvdItemList.GetCount());
    const std::string b = Save(second, "all_b.ovd");
    CManageOvdItm third;
    ASSERT_EQ(third.LoadFile(b.c_str(), 1, nullptr), 0);
    EXPECT_EQ(third.OvdItemList.GetCount(), second.OvdItemList.GetCount());
    const std::string c = Save(third, "all_c.ovd");
    EXPECT_EQ(ReadBytes(b), ReadBytes(c));
}

// Two overlays differ only by a second line with the same attributes, 100 units further down, so
// the difference in length is what that line costs.
TEST(NativeRoundTrip, RepeatedAttributesAreLeftOut) {
    FixedDate date;
    CManageOvdItm one, two;
    SetPage(one, 0);
    SetPage(two, 0);
    Line(one, {100, 200}, {400, 200}, 1, 4, 3, 2);
    Line(two, {100, 200}, {400, 200}, 1, 4, 3, 2);
    Line(two, {100, 300}, {400, 300}, 1, 4, 3, 2);
    const Bytes a = ReadBytes(Save(one, "one_line.ovd")), b = ReadBytes(Save(two, "two_lines.ovd"));
    // The second line is its disjoint polyline alone.
    EXPECT_EQ(ovdfile::Get32(b.data() + 230) - ovdfile::Get32(a.data() + 230), 10u);
}

}  // namespace
