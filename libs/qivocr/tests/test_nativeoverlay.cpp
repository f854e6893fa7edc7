// The overlay files this library writes, read back by the form model's own
// overlay reader: lines, rectangles with and without rounded corners and
// shade, and texts come back as the objects that were written.
#include <gtest/gtest.h>

#include <fstream>

#include "manageovditm.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "ovdwriter.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "plat/wnd.h"
#include "qivocr.h"
#include "scanfixture.h"
#include "testenv.h"

using qivocr::OvlObject;

namespace {

// Coordinates are in 1/720 inch, so a line from 360 to 2520 runs from 0.5 to 3.5 inches. The
// fields not set here keep the defaults of OvlObject.
OvlObject Line(int x0, int y0, int x1, int y1, int width) {
    OvlObject o;
    o.kind = qivocr::kOvlLine, o.x0 = x0, o.y0 = y0, o.x1 = x1, o.y1 = y1, o.width = width;
    return o;
}

// Starts as a line between two opposite corners; the kind must be set after the call to Line,
// which has put kOvlLine there.
OvlObject Box(int x0, int y0, int x1, int y1, int width, int radius, int shade) {
    OvlObject o = Line(x0, y0, x1, y1, width);
    o.kind = qivocr::kOvlRect, o.radius = radius, o.shade = shade;
    return o;
}

// The text is held in Shift-JIS, as ExpectSame compares it byte for byte. The box's width of 1000
// is nominal: ExpectSame doesn't look at the end point of a text.
OvlObject Text(int x0, int y0, int size, const std::string& utf8) {
    OvlObject o;
    o.kind = qivocr::kOvlText, o.x0 = x0, o.y0 = y0, o.x1 = x0 + 1000, o.y1 = y0 + size, o.fontSize = size;
    o.text = plat::sjis::FromUtf8Lossy(utf8);
    return o;
}

class NativeOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        // Drops what earlier tests recorded, so that RoundTrip's check for an empty record speaks
        // of its own load alone.
        plat::msgseam::Clear();
        m_path = plat::FromNativePath(qivtest::PrivateRoot() + "/scan.ovd");
    }

    // Writes the objects and loads the file into a fresh overlay manager.
    void RoundTrip(const std::vector<OvlObject>& objects, CManageOvdItm& m) {
        // An ASSERT that fails here leaves only RoundTrip; the calling test goes on, and its own
        // check of the item count still runs.
        ASSERT_TRUE(qivocr::OvdWriteObjects(m_path.c_str(), objects));
        m.SetOvdType(0);
        ASSERT_EQ(m.LoadFile(m_path.c_str(), 1, nullptr), 0);
        EXPECT_TRUE(plat::msgseam::Recorded().empty());
    }

    std::string m_path;
};

// Compares one object as written with the item read back. The ends are put in order first: a line
// given from x 2520 to 360 is expected to start at 360 and end at 2520.
void ExpectSame(const OvlObject& w, COvdItem* r) {
    const CPoint s = r->GetItmStrPos(), e = r->GetItmEndPos();
    EXPECT_EQ(s.x, std::min(w.x0, w.x1));
    EXPECT_EQ(s.y, std::min(w.y0, w.y1));
    if (w.kind == qivocr::kOvlText) {
        auto* t = dynamic_cast<COvdItemStr*>(r);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->GetString()), w.text.substr(0, 0x7F00));
        EXPECT_EQ(t->GetFontSize(), w.fontSize);
        EXPECT_EQ(std::string(t->GetFontName()), qivocr::kOvlTextFace);
        return;
    }
    auto* g = dynamic_cast<COvdItemGraph*>(r);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(e.x, std::max(w.x0, w.x1));
    EXPECT_EQ(e.y, std::max(w.y0, w.y1));
    // The width comes from the object, while line kind and colour are the same constants for lines
    // and rectangles alike.
    EXPECT_EQ(g->GetLineWidth(), w.width);
    EXPECT_EQ(g->GetLineKind(), 1);
    EXPECT_EQ(g->GetForColor(), 0);
    if (w.kind == qivocr::kOvlLine) {
        EXPECT_EQ(r->GetKind(), OVD_KIND_LINE);
        return;
    }
    auto* rect = dynamic_cast<COvdItemRect*>(r);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetLineDsp(), 1);
    // The item holds the hatch and not the shade, so the shade goes through the same mapping
    // first: 7 is expected back as -13.
    EXPECT_EQ(rect->GetHatchshade(), qivocr::OvlHatchShade(w.shade));
    for (int corner :
         {rect->GetLupRound(), rect->GetRupRound(), rect->GetRdownRound(), rect->GetLdownRound()})
        EXPECT_EQ(corner, w.radius);
}

}  // namespace

TEST_F(NativeOverlay, ObjectsComeBackAsWritten) {
    // The rectangles cover plain, shade alone, radius alone and both together.
    const std::vector<OvlObject> objects = {
        Line(360, 360, 2520, 360, 4),
        Line(2000, 100, 2000, 1800, 7),
        Box(360, 576, 2520, 1152, 4, 0, 0),
        Box(100, 1300, 900, 1700, 3, 0, 7),
        Box(1000, 1300, 1800, 1700, 2, 72, 0),
        Box(1000, 2000, 1800, 2400, 5, 108, 3),  // a radius below twice the width draws pies
        Box(2000, 2000, 2800, 2400, 4, 8, 10),
        Text(360, 2600, 144, "INVOICE"),
        Text(360, 2900, 120, "請求書　合計金額"),
        Text(360, 3200, 100, std::string(40, 'X') + "ｶﾀｶﾅ"),  // a long text, odd length
    };
    CManageOvdItm m;
    RoundTrip(objects, m);
    // Must hold before the loop, which pairs objects[i] with the i-th item: a longer list would
    // index past the end of objects.
    ASSERT_EQ(m.OvdItemList.GetCount(), static_cast<int>(objects.size()));
    size_t i = 0;
    for (POSITION p = m.OvdItemList.GetHeadPosition(); p; ++i) {
        SCOPED_TRACE(i);
        ExpectSame(objects[i], m.OvdItemList.GetNext(p));
    }
}

TEST_F(NativeOverlay, ShadeValuesAndEmptyOverlay) {
    // 1 and 11 stand for values without a hatch, which must give 0 just as no shade does.
    for (const auto& [value, hatch] : std::vector<std::pair<int, int>>{
             {0, 0}, {2, -9}, {3, -10}, {6, -11}, {7, -13}, {8, -17}, {9, -21}, {10, -25}, {1, 0}, {11, 0}})
        EXPECT_EQ(qivocr::OvlHatchShade(value), hatch) << value;
    CManageOvdItm m;
    RoundTrip({}, m);
    EXPECT_EQ(m.OvdItemList.GetCount(), 0);
}

// A conversion of a drawn scan: the file holds the objects the conversion
// made, at their places.
TEST_F(NativeOverlay, ConversionOfAScan) {
    const int res = 300;
    scan::Picture pic = scan::FromImage(scan::DrawForm(res, false), res);
    // Radius 0 keeps the corners found in the scan, about 72 for the frame's 0.1 inch.
    const scan::Codes rc = scan::Convert(pic, m_path, false, 7, 0);
    ASSERT_EQ(rc.init, 0);
    ASSERT_EQ(rc.table, 0);
    ASSERT_EQ(rc.result, 0);
    ASSERT_EQ(rc.write, 0);
    const std::vector<OvlObject> written = qivocr::LastWrittenObjects();
    // Without this, an empty file would match an empty list and the test would pass having
    // compared nothing.
    ASSERT_FALSE(written.empty());
    // Loaded directly, since RoundTrip would first write the file anew and so not test the one the
    // conversion left.
    CManageOvdItm m;
    m.SetOvdType(0);
    ASSERT_EQ(m.LoadFile(m_path.c_str(), 1, nullptr), 0);
    ASSERT_EQ(m.OvdItemList.GetCount(), static_cast<int>(written.size()));
    size_t i = 0;
    for (POSITION p = m.OvdItemList.GetHeadPosition(); p; ++i)
        ExpectSame(written[i], m.OvdItemList.GetNext(p));
}
