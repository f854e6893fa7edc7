// Writer to reader for the printer overlay family (UNIX, Lorv, Mern): one
// row per type and element kind, each saying what the file lets change;
// a segmented UNIX overlay with an image across segments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "ovdtestkit.h"

using namespace ovdtest;

namespace {

// A printer-family text starts in double-byte characters: "漢ABCD" in
// Shift-JIS, which the WKC code holds as B4 C1, a shift out and C1 to C4.
constexpr const char* kMixedText = "\x8A\xBF" "ABCD";

// One round trip. build fills an empty manager and check compares the object written with the one
// read; both are passed as changeable so that a check can first adjust the written object to what
// the type stores. With a count of 0 check is not called.
struct Row {
    std::string name;
    unsigned char type;
    std::function<void(CManageOvdItm&)> build;
    std::function<void(COvdItem& written, COvdItem& read)> check;
    int count = 1;  // objects read back
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Positions within `grid` units of the written ones (the Mern type keeps
// positions on a grid of 3 units).
void Near(CPoint written, CPoint read, int grid, const char* what) {
    // A grid of 0 demands the exact position; with 3, a written 100 may come back as anything from
    // 97 to 103.
    EXPECT_LE(std::abs(read.x - written.x), grid) << what << " x " << read.x << " for " << written.x;
    EXPECT_LE(std::abs(read.y - written.y), grid) << what << " y " << read.y << " for " << written.y;
}

// Builds the check shared by lines, rectangles and ellipses. The grid is captured by value because
// the returned function runs long after this call has ended. A wrong object class makes the
// reference cast throw, which GoogleTest reports as a failure.
auto Figure(int grid) {
    return [grid](COvdItem& w, COvdItem& r) {
        auto& a = dynamic_cast<COvdItemGraph&>(w);
        auto& b = dynamic_cast<COvdItemGraph&>(r);
        EXPECT_EQ(b.GetGraphKind(), a.GetGraphKind());
        Near(a.GetItmStrPos(), b.GetItmStrPos(), grid, "start");
        Near(a.GetItmEndPos(), b.GetItmEndPos(), grid, "end");
        EXPECT_EQ(b.GetLineKind(), a.GetLineKind());
        EXPECT_EQ(b.GetLineWidth(), a.GetLineWidth());
        EXPECT_EQ(b.GetForColor(), a.GetForColor());
        EXPECT_EQ(b.GetLineDsp(), a.GetLineDsp());
        if (auto* ra = dynamic_cast<COvdItemRect*>(&a)) {
            auto& rb = dynamic_cast<COvdItemRect&>(b);
            EXPECT_EQ(rb.GetSubKind(), ra->GetSubKind());
            EXPECT_EQ(rb.GetHatchshade(), ra->GetHatchshade());
            // Corner rounding is compared as present or absent, so a radius that changes on the
            // way does not fail the row.
            EXPECT_EQ(rb.GetLupRound() != 0, ra->GetLupRound() != 0);
            EXPECT_EQ(rb.GetRdownRound() != 0, ra->GetRdownRound() != 0);
        }
    };
}

// Sets kind, width and colour explicitly so that Figure compares chosen values. The end cap is set
// too, but Figure does not compare it.
COvdItemLine* Line(CManageOvdItm& m, CPoint a, CPoint b) {
    auto* line = Make<COvdItemLine>(m, a, b);
    line->SetLineKind(3);
    line->SetLineWidth(4);
    line->SetForColor(2);
    line->SetEndCap(2);
    return line;
}

// The object is already in the manager when it is returned, so a caller can still change it before
// saving, as the rows without an outline or with round corners do. A sub of 0 leaves the kind that
// SetDefault gave.
COvdItemRect* Rect(CManageOvdItm& m, CRect r, int shade, unsigned char sub = 0) {
    auto* rect = Make<COvdItemRect>(m, r.TopLeft(), r.BottomRight());
    rect->SetLineWidth(4);
    rect->SetForColor(3);
    rect->SetEndCap(2);
    rect->SetHatchshade(static_cast<char>(shade));
    rect->SetBkColor(6);
    if (sub != 0) rect->SetSubKind(sub);
    return rect;
}

// Adds the same set of rows for one type. The prefix keeps test names and the saved file names
// apart between the types, and the lambdas capture by value because they run after this function
// has returned.
void AddRows(std::vector<Row>& rows, unsigned char type, const char* prefix) {
    const int grid = type == 3 ? 3 : 0;
    auto name = [prefix](const char* what) { return std::string(prefix) + "_" + what; };
    // Coordinates such as 102, 201, 402 and 603 are multiples of 3 and so lie on the Mern grid;
    // the rectangles and frames below are chosen the same way.
    rows.push_back({name("horizontal_line"), type, [](CManageOvdItm& m) { Line(m, {102, 201}, {402, 201}); },
                    Figure(grid)});
    rows.push_back({name("vertical_line"), type, [](CManageOvdItm& m) { Line(m, {102, 201}, {102, 603}); },
                    Figure(grid)});
    // A slanted line has no row for type 3, so its 100 and 250 need not fit the grid.
    if (type != 3)
        rows.push_back({name("slanted_line"), type, [](CManageOvdItm& m) { Line(m, {100, 100}, {300, 250}); },
                        Figure(grid)});
    // Outline and fill are written as two rectangles and merged again.
    rows.push_back({name("rect_shaded"), type, [](CManageOvdItm& m) { Rect(m, CRect(99, 102, 600, 402), -12); },
                    Figure(grid)});
    rows.push_back({name("rect_plain"), type, [](CManageOvdItm& m) { Rect(m, CRect(99, 102, 600, 402), -25); },
                    Figure(grid)});
    // Neither outline nor fill: nothing is written, nothing reads back.
    rows.push_back({name("rect_nothing"), type,
                    [](CManageOvdItm& m) { Rect(m, CRect(99, 102, 600, 402), -25)->SetLineDsp(0); },
                    [](COvdItem&, COvdItem&) {}, 0});
    rows.push_back({name("ellipse"), type,
                    [](CManageOvdItm& m) {
                        // The box is 200 wide and 400 high, so an ellipse and a circle made from
                        // it cannot be confused.
                        auto* e = Make<COvdItemEllipse>(m, {100, 100}, {300, 500});
                        e->SetLineWidth(4);
                        e->SetForColor(1);
                        e->SetHatchshade(-25);
                    },
                    [type](COvdItem& w, COvdItem& r) {
                        // Lorv and Mern write a circle of the horizontal radius.
                        if (type >= 2) {
                            // The centre is (200, 300) and the horizontal radius 100, which gives
                            // a circle from (100, 200) to (300, 400). The written object is moved
                            // to that box before the comparison; this is harmless because it has
                            // been saved by then.
                            CPoint s(100, 200), e(300, 400);
                            w.SetItmStrPos(s);
                            w.SetItmEndPos(e);
                        }
                        // The grid is 0 for every type, so the ellipse must return exactly,
                        // although 100 is no multiple of 3.
                        Figure(0)(w, r);
                    }});
    const unsigned char subs[] = {0x10, 0x40, 0x12, 0x34};
    static const char* frames[] = {"frame_10", "frame_40", "frame_12", "frame_34"};
    for (int i = 0; i < 4; ++i) {
        // A copy for the lambda to keep, since the array is gone when the row is built.
        const unsigned char sub = subs[i];
        rows.push_back({name(frames[i]), type,
                        [sub](CManageOvdItm& m) { Rect(m, CRect(204, 300, 702, 654), -25, sub); },
                        Figure(type == 3 ? 3 : 0)});
    }
    rows.push_back({name("rounded_rect"), type,
                    [](CManageOvdItm& m) {
                        auto* r = Rect(m, CRect(204, 300, 702, 654), -25);
                        r->SetLupRound(30);
                        r->SetRdownRound(30);
                    },
                    Figure(type == 3 ? 3 : 0)});
    rows.push_back({name("text"), type,
                    [](CManageOvdItm& m) {
                        // Start and end are the same point, so the text's extent is not given by
                        // the builder. The check allows 2 units of difference in the start
                        // position for every type.
                        auto* t = Make<COvdItemStr>(m, {300, 600}, {300, 600});
                        t->SetString(CString(kMixedText));
                        t->SetFontSize(120);
                        t->SetStrScal(100);
                        t->SetForColor(4);
                    },
                    [](COvdItem& w, COvdItem& r) {
                        auto& a = dynamic_cast<COvdItemStr&>(w);
                        auto& b = dynamic_cast<COvdItemStr&>(r);
                        EXPECT_EQ(b.GetString(), a.GetString());
                        EXPECT_EQ(b.GetForColor(), a.GetForColor());
                        EXPECT_EQ(b.GetMjhouko(), a.GetMjhouko());
                        Near(a.GetItmStrPos(), b.GetItmStrPos(), 2, "text");
                    }});
    // Images travel in the UNIX type only.
    rows.push_back({name("image"), type,
                    [](CManageOvdItm& m) {
                        auto* image = Make<COvdItemImage>(m, {100, 100}, {200, 160});
                        image->SetImgType(OVD_IMG_DIB);
                        // 33 pixels of one bit need 8 bytes a row, so the rows start at 48, behind
                        // 40 bytes of header and two colours of 4 bytes. The odd width leaves 31
                        // unused bits in each row.
                        Bytes dib = Bitmap(33, 5, 1);
                        // The row tails beyond the width are zero, as a one-bit raster keeps them.
                        for (int y = 0; y < 5; ++y) {
                            // The 33rd pixel is the top bit of the fifth byte. For row 1 that is
                            // byte 60, of which one bit is kept, and bytes 61 to 63 become zero.
                            // Without this the filler from Bitmap would remain in the tails and
                            // the comparison of whole bitmaps would fail.
                            dib[48 + 8 * y + 4] &= 0x80;
                            std::fill(dib.begin() + 48 + 8 * y + 5, dib.begin() + 48 + 8 * y + 8, 0);
                        }
                        // Bitmap fills the colour table with a pattern too, so both entries are
                        // set here, with their fourth bytes zero, to what a black and white raster
                        // gives back.
                        dib[40] = dib[41] = dib[42] = 0;  // ink black, background white
                        dib[44] = dib[45] = dib[46] = 255;
                        dib[43] = dib[47] = 0;
                        image->SetPackedBitmap(dib.data(), dib.size());
                        image->SetPixel(CSize(33, 5));
                    },
                    [](COvdItem& w, COvdItem& r) {
                        auto& a = dynamic_cast<COvdItemImage&>(w);
                        auto& b = dynamic_cast<COvdItemImage&>(r);
                        EXPECT_EQ(b.GetItmStrPos(), a.GetItmStrPos());
                        EXPECT_EQ(b.GetPixel(), a.GetPixel());
                        std::vector<BYTE> x, y;
                        ASSERT_TRUE(a.GetPackedBitmap(x));
                        ASSERT_TRUE(b.GetPackedBitmap(y));
                        EXPECT_EQ(x, y);
                    },
                    type == 1 ? 1 : 0});
}

// Each call builds the rows anew. The list serves the single round trips and also the test that
// saves all rows of a type together.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    AddRows(rows, 1, "unix");
    AddRows(rows, 2, "lorv");
    AddRows(rows, 3, "mern");
    return rows;
}

class PrinterRoundTrip : public ::testing::TestWithParam<Row> {};
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

TEST_P(PrinterRoundTrip, ReadsBackWhatTheTypeKeeps) {
    FixedDate date;
    CManageOvdItm written;
    SetPage(written, GetParam().type);
    GetParam().build(written);
    const std::string path = Save(written, GetParam().name + ".ovd");
    CManageOvdItm read;
    // The type is set before loading because in mode 1 a file of another type is questioned or
    // refused.
    read.SetOvdType(GetParam().type);
    plat::msgseam::Clear();
    ASSERT_EQ(read.LoadFile(path.c_str(), 1, nullptr), 0);
    ASSERT_EQ(read.OvdItemList.GetCount(), GetParam().count);
    // The writer's own count must agree with what was read, so an object dropped while reading
    // cannot pass as one left out while saving.
    EXPECT_EQ(written.GetWrittenCount(), GetParam().count);
    // With nothing read there is no head to look at.
    if (GetParam().count == 0) return;
    COvdItem* r = read.OvdItemList.GetHead();
    COvdItem* w = written.OvdItemList.GetHead();
    EXPECT_EQ(r->GetKind(), w->GetKind());
    GetParam().check(*w, *r);
}

INSTANTIATE_TEST_SUITE_P(Elements, PrinterRoundTrip, ::testing::ValuesIn(Rows()), RowName);

TEST(PrinterRoundTrip, UnixSegmentsCarryAnImageAcross) {
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, 1);
    // Enough elements in front of the image that the first segment ends inside it; changing this
    // number or the image size moves that boundary, and the offset checks below would notice.
    for (int i = 0; i < 2800; ++i) Line(m, {100 + i, 100}, {100 + i, 700});
    auto* image = Make<COvdItemImage>(m, {100, 800}, {900, 1600});
    image->SetImgType(OVD_IMG_DIB);
    // 256 pixels of one bit fill their 32-byte rows completely, so there are no tails to clear.
    // The pixels take 8192 bytes, the limit used for the second header below.
    Bytes dib = Bitmap(256, 256, 1);
    dib[40] = dib[41] = dib[42] = dib[43] = 0;
    dib[44] = dib[45] = dib[46] = 255, dib[47] = 0;
    image->SetPackedBitmap(dib.data(), dib.size());
    image->SetPixel(CSize(256, 256));
    for (int i = 0; i < 300; ++i) Line(m, {100 + i, 1700}, {100 + i, 2300});
    const std::string path = Save(m, "segmented.ovd");
    const Bytes bytes = ReadBytes(path);
    EXPECT_EQ(ovdfile::Get32(bytes.data() + 1224), 0xF5018000u);  // the segmented form
    // The second segment header lies inside the at element.
    size_t at = 0, second = 0;
    // Takes the first element with identifier 4 as the image and the first F0 04 pair behind it as
    // the next segment header. The scan starts 8 bytes past the word checked above. If either is
    // not found it stays 0, and the comparisons fail unless a header really follows the image
    // start.
    for (size_t i = 1232; i + 6 < bytes.size(); ++i) {
        if (at == 0 && bytes[i] == 0x41 && bytes[i + 1] == 0x5F && bytes[i + 4] == 0 && bytes[i + 5] == 4) at = i;
        if (second == 0 && bytes[i] == 0xF0 && bytes[i + 1] == 0x04 && i > at && at != 0) second = i;
    }
    EXPECT_GT(second, at);
    EXPECT_LT(second, at + 8192);
    CManageOvdItm back;
    back.SetOvdType(1);
    ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0);
    // 2800 lines, the image and 300 lines make 3101 objects, so the image has index 2800.
    ASSERT_EQ(back.OvdItemList.GetCount(), 3101);
    auto* read = dynamic_cast<COvdItemImage*>(back.OvdItemList.GetAt(back.OvdItemList.FindIndex(2800)));
    ASSERT_NE(read, nullptr);
    std::vector<BYTE> x, y;
    ASSERT_TRUE(image->GetPackedBitmap(x));
    ASSERT_TRUE(read->GetPackedBitmap(y));
    // Equal bytes show that the segment header in the middle was taken out again and did not end
    // up among the pixels.
    EXPECT_EQ(x, y);
    // The last line was built with i = 299, so x is 399. Its position shows that reading stayed in
    // step after the split image.
    EXPECT_EQ(back.OvdItemList.GetTail()->GetItmStrPos(), CPoint(399, 1700));
}

}  // namespace

namespace {

TEST(MernOffsets, NegativePositionsAreMovedAndMovedBackOnSaving) {
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, 3);
    Line(m, {-60, 300}, {-60, 600});
    const std::string path = Save(m, "mern_negative.ovd");
    CManageOvdItm back;
    back.SetOvdType(3);
    // The offset must be set before the load, which is where the negative positions are moved.
    back.SetOvdOffset(120);
    plat::msgseam::Clear();
    ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0);
    EXPECT_EQ(Messages(), std::vector<UINT>{198});
    EXPECT_EQ(back.GetOvdOffsetFlag(), 17);
    ASSERT_EQ(back.OvdItemList.GetCount(), 1);
    const CPoint moved = back.OvdItemList.GetHead()->GetItmStrPos();
    // Just the sign is checked, not the exact distance of the move.
    EXPECT_GE(moved.x, 0);
    plat::msgseam::Clear();
    // The list was cleared before this save, so 199 belongs to the saving and is not mixed with
    // the 198 of the load.
    Save(back, "mern_negative_again.ovd");
    EXPECT_EQ(Messages(), std::vector<UINT>{199});
    // The objects are back where the designer had them.
    EXPECT_EQ(back.OvdItemList.GetHead()->GetItmStrPos(), moved);
}

}  // namespace

namespace {

// Puts all rows of one type into one overlay and saves it three times, with a load between. The
// fixed date is needed because the files are compared byte by byte.
TEST(PrinterRoundTrip, SecondSaveKeepsTheBytesOfEveryType) {
    FixedDate date;
    for (unsigned char type = 1; type <= 3; ++type) {
        CManageOvdItm first;
        SetPage(first, type);
        int i = 0;
        for (const Row& row : Rows()) {
            if (row.type != type) continue;
            // Each row's objects further down, so that no two share corners.
            CManageOvdItm one;
            SetPage(one, type);
            row.build(one);
            // The objects are moved, not copied: each is taken out of the one manager before it is
            // added to the other, so it is never in both lists.
            while (!one.OvdItemList.IsEmpty()) {
                COvdItem* item = one.OvdItemList.RemoveHead();
                CPoint s = item->GetItmStrPos(), e = item->GetItmEndPos();
                // Each row gets a band 900 units high, more than the lowest point of any row, 654.
                // The line at y 201 is at 1101 if it is in the second band. Rows that write
                // nothing take up a band as well.
                s.y += 900 * i, e.y += 900 * i;
                item->SetItmStrPos(s);
                item->SetItmEndPos(e);
                // Make gave the object the colour table of the temporary manager, which ends with
                // this pass of the loop, so it now gets the table of the manager that will save
                // it.
                item->SetColortbl(first.GetOvdColorHead());
                first.AddOvdItem(item);
            }
            ++i;
        }
        const std::string name = "every_" + std::to_string(type);
        const std::string a = Save(first, name + "_a.ovd");
        CManageOvdItm second;
        second.SetOvdType(type);
        ASSERT_EQ(second.LoadFile(a.c_str(), 1, nullptr), 0) << int(type);
        // Compared with the written count and not with the objects put in, because the rectangle
        // without outline and fill is left out, as is the image in types 2 and 3.
        EXPECT_EQ(second.OvdItemList.GetCount(), first.GetWrittenCount()) << int(type);
        const std::string b = Save(second, name + "_b.ovd");
        CManageOvdItm third;
        third.SetOvdType(type);
        ASSERT_EQ(third.LoadFile(b.c_str(), 1, nullptr), 0) << int(type);
        const std::string c = Save(third, name + "_c.ovd");
        // The second and third files are compared, not the first: the first save may change an
        // object, such as an ellipse that becomes a circle. After one reading the form must be
        // stable.
        EXPECT_EQ(ReadBytes(b), ReadBytes(c)) << int(type);
    }
}

}  // namespace

namespace {

// Every direction and path of a text, in every type: what comes back.
TEST(TextDirections, EachTypeKeepsOrConvertsAsItCan) {
    FixedDate date;
    // Four types with four directions and four paths make 64 round trips.
    for (unsigned char type = 0; type <= 3; ++type) {
        for (int d = 0; d < 4; ++d) {
            for (int p = 0; p < 4; ++p) {
                CManageOvdItm m;
                SetPage(m, type);
                auto* text = Make<COvdItemStr>(m, {2000, 3000}, {2000, 3000});
                text->SetString(CString(kMixedText));
                text->SetFontSize(120);
                text->SetStrScal(100);
                text->SetMjhouko(static_cast<unsigned char>(d));
                text->SetOrientation(static_cast<unsigned char>(p));
                const std::string path = Save(m, "direction.ovd");
                CManageOvdItm back;
                back.SetOvdType(type);
                plat::msgseam::Clear();
                ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0);
                const std::string what = "type " + std::to_string(type) + " d " + std::to_string(d) + " p " +
                                         std::to_string(p);
                // Type 3 loses 7 of the 16 pairs: direction 0 with path 1 or 2, direction 1 with
                // path 0, 2 or 3, and directions 2 and 3 with path 1. The load still returns 0 and
                // reports each loss with one message.
                const bool mernDrops = type == 3 && ((d == 0 && (p == 1 || p == 2)) || (d == 1 && p != 1) ||
                                                     (d == 2 && p == 1) || (d == 3 && p == 1));
                if (mernDrops) {
                    EXPECT_EQ(back.OvdItemList.GetCount(), 0) << what;
                    EXPECT_EQ(Messages(), std::vector<UINT>{187}) << what;
                    continue;
                }
                ASSERT_EQ(back.OvdItemList.GetCount(), 1) << what;
                auto* read = dynamic_cast<COvdItemStr*>(back.OvdItemList.GetHead());
                ASSERT_NE(read, nullptr) << what;
                EXPECT_EQ(read->GetString(), CString(kMixedText)) << what;
                if (type == 3) continue;  // the Mern conversions move the path, not the direction
                // Equal pairs are kept everywhere, and direction 0 with path 3 is kept in types 1
                // and 2. In any other pair the direction takes the value of the path: 2 with 1
                // comes back as 1 with 1.
                const bool keep = d == p || (d == 0 && p == 3 && type != 0);
                EXPECT_EQ(read->GetMjhouko(), keep ? d : p) << what;
                EXPECT_EQ(read->GetOrientation(), p) << what;
                // A kept pair reports nothing. Of the converted ones, direction 0 with path 3,
                // which gets here in type 0 alone, reports 186 and the rest 185.
                const std::vector<UINT> expected =
                    keep ? std::vector<UINT>{} : std::vector<UINT>{d == 0 && p == 3 ? 186u : 185u};
                EXPECT_EQ(Messages(), expected) << what;
                // The position is checked for equal pairs alone; for the others this test makes no
                // demand on where the text starts.
                if (d == p) {
                    EXPECT_EQ(read->GetItmStrPos(), CPoint(2000, 3000)) << what;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Texts through the WKC conversion in every printer type: a text starting in
// single-byte characters cannot be read back and is left out on saving; a
// character without a counterpart is written as the WKC substitute and comes
// back as the full-width question mark (a character of the file, so the
// reading reports nothing).
TEST(WkcTexts, LeftOutOrSubstitutedAsTheCodeAllows) {
    FixedDate date;
    struct Case {
        const char* name;
        const char* text;
        int count;          // objects read back
        const char* back;   // their text
        std::vector<UINT> messages;
    };
    // The literals are split because a hex escape takes in every hex digit that follows, so an A
    // written directly after BF would become part of the escape.
    const Case cases[] = {
        {"mixed", "\x8A\xBF" "A" "\x8A\xBF", 1, "\x8A\xBF" "A" "\x8A\xBF", {}},
        {"single-byte first", "A" "\x8A\xBF", 0, "", {}},
        {"no counterpart", "\x8A\xBF" "\xFA\x40", 1, "\x8A\xBF" "\x81\x48", {}},
    };
    for (unsigned char type = 1; type <= 3; ++type) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.name) + " type " + std::to_string(type);
            CManageOvdItm m;
            SetPage(m, type);
            auto* text = Make<COvdItemStr>(m, {2000, 3000}, {2000, 3000});
            text->SetString(CString(c.text));
            text->SetFontSize(120);
            text->SetStrScal(100);
            plat::msgseam::Clear();
            const std::string path = Save(m, "wkc.ovd");
            // The text that starts with a single-byte character must already be missing when
            // saving, not just when reading.
            EXPECT_EQ(m.GetWrittenCount(), c.count) << what;
            CManageOvdItm back;
            back.SetOvdType(type);
            // Cleared a second time so that what the save reported about a text left out does not
            // count against the load, which is expected to say nothing in all three cases.
            plat::msgseam::Clear();
            ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0) << what;
            ASSERT_EQ(back.OvdItemList.GetCount(), c.count) << what;
            EXPECT_EQ(Messages(), c.messages) << what;
            if (c.count == 0) continue;
            auto* read = dynamic_cast<COvdItemStr*>(back.OvdItemList.GetHead());
            ASSERT_NE(read, nullptr) << what;
            // Compared with the expected text of the case, which differs from the original when a
            // character was substituted.
            EXPECT_EQ(read->GetString(), CString(c.back)) << what;
        }
    }
}

}  // namespace
