// Element streams written by hand into an otherwise empty overlay: the
// reading rules that the writer never exercises (other producers' files).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ovdtestkit.h"

using namespace ovdtest;

namespace {

// An empty overlay of the type with the elements put in front of the end
// picture, its lengths and padding made right again.
Bytes WithElements(unsigned char type, const Bytes& elements) {
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, type);
    Bytes b = ReadBytes(Save(m, "empty_base.ovd"));
    const unsigned char end[] = {0x00, 0xA0, 0x00, 0x40, 0xF0, 0x00, 0x00, 0x00};
    // The search begins at 1224, so a matching run of bytes further forward in the file cannot be
    // taken for the end picture.
    const auto at = std::search(b.begin() + 1224, b.end(), std::begin(end), std::end(end));
    const size_t body = ovdfile::Get32(b.data() + 230);
    // The padding goes first, leaving the 384 bytes in front and the body. Shrinking a vector does
    // not move its storage, so `at`, which lies before the cut, still marks the place for the
    // insertion.
    b.resize(384 + body);
    b.insert(b.begin() + (at - b.begin()), elements.begin(), elements.end());
    const size_t n = elements.size();
    // Two lengths grow by the n inserted bytes: this one, four bytes wide for type 0 and two for
    // the other types, and the body length at 230, which leaves out the first 384 bytes.
    if (type == 0)
        ovdfile::Put32(b.data() + 1226, static_cast<uint32_t>(ovdfile::Get32(b.data() + 1226) + n));
    else
        ovdfile::Put16(b.data() + 1226, static_cast<unsigned>(ovdfile::Get16(b.data() + 1226) + n));
    ovdfile::Put32(b.data() + 230, static_cast<uint32_t>(body + n));
    // Zeros fill the body up to a multiple of 256: a body of 1000 bytes is padded to 1024, which
    // makes a file of 1408 bytes, while a body of exactly 1024 gets no padding.
    b.resize(384 + (body + n + 255) / 256 * 256, 0);
    return b;
}

// `elements` is hex text for the bytes to insert, and `count` is the number of objects the list
// must hold after the load. `check` runs only once that count is right, so it can fetch objects by
// index without testing the length of the list.
struct Case {
    const char* name;
    unsigned char type;
    const char* elements;
    int count;
    std::function<void(CManageOvdItm&)> check;
};

// GoogleTest picks this up by the argument type; without it a row would be printed as a dump of
// its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
// The row's name ends up in the test name, so it must be unique and hold only letters, digits and
// underscores. It also names the temporary file.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// Index 0 is the head of the list. The cast doubles as a check on which class the reader chose for
// the element.
template <class T>
T& Object(CManageOvdItm& m, int index = 0) {
    auto* item = dynamic_cast<T*>(m.OvdItemList.GetAt(m.OvdItemList.FindIndex(index)));
    EXPECT_NE(item, nullptr);
    return *item;
}

// Coordinates come back halved and with y negated: in the first row the end point 00C8 FF38 is
// (200, -200) in the file and (100, 100) once read. FFF0 in the hatch row is -16 as a signed
// 16-bit number. A refused image has a count of 0, yet its file must still load with result 0.
std::vector<Case> Cases() {
    return {
        {"escape9_low_bits_7_stepped_over", 0, "6028 0009 0004 00000F07  4048 0064 FF38 00C8 FF38", 1,
         [](CManageOvdItm& m) { EXPECT_EQ(Object<COvdItemLine>(m).GetItmEndPos(), CPoint(100, 100)); }},
        {"lattice_width_low_byte", 0, "415F 0020 000C 0003 00C8 FF38 0190 FF38 00C8 FF38 000E 0001 0000 0000 FDA9 000000000000", 1,
         // thickness y 1 - 600 gives 300, kept as 300 mod 256 = 44
         [](CManageOvdItm& m) { EXPECT_EQ(Object<COvdItemLine>(m).GetLineWidth(), 44); }},
        {"line_definition_code_above_9_is_solid", 0, "54CC 000C 0000 0000 00000000 0000  4048 0064 FF38 00C8 FF38", 1,
         [](CManageOvdItm& m) { EXPECT_EQ(Object<COvdItemLine>(m).GetLineKind(), 1); }},
        {"line_definition_more_than_six_lengths", 0,
         "54DF 001E 0009 0000 0000 00000000 0009 0010 0008 0010 0008 0010 0008 0010 0008 0010"
         "  4048 0064 FF38 00C8 FF38",
         1, [](CManageOvdItm& m) { EXPECT_EQ(Object<COvdItemLine>(m).GetLineKind(), OVD_LINEKIND_USER); }},
        {"circle_radius_1", 2, "4186 00C8 FE70 0001", 1,
         [](CManageOvdItm& m) {
             // The centre 00C8 FE70 is (200, -400) in the file and (100, 200) once read. The
             // radius of 1 still gives a whole unit on each side, hence 99 to 101 and 199 to 201.
             auto& e = Object<COvdItemEllipse>(m);
             EXPECT_EQ(e.GetItmStrPos(), CPoint(99, 199));
             EXPECT_EQ(e.GetItmEndPos(), CPoint(101, 201));
         }},
        {"hatch_FFF0_native_plain_body", 0, "52C2 0003 5302 FFF0 4168 0064 FF38 00C8 FE70", 1,
         [](CManageOvdItm& m) { EXPECT_EQ(Object<COvdItemRect>(m).GetHatchshade(), -16); }},
        {"lattice_after_box_polylines_stays_line", 3,
         "6028 0009 0004 00000070  4048 0064 FF38 00C8 FF38  4048 00C8 FF38 00C8 FE70"
         "  4048 00C8 FE70 0064 FE70  4048 0064 FE70 0064 FF38  6028 0013 0004 00000070"
         "  415F 0020 000C 0003 0064 FC18 0190 FC18 0064 FC18 000E 0001 0000 0000 FFFD 000000000000",
         2,
         [](CManageOvdItm& m) {
             // The four polylines run round one box and become a single rectangle, so five drawn
             // elements give two objects. The lattice comes after the closing escape and must stay
             // a line of its own.
             EXPECT_EQ(m.OvdItemList.GetHead()->GetKind(), OVD_KIND_RECT);
             EXPECT_EQ(m.OvdItemList.GetTail()->GetKind(), OVD_KIND_LINE);
         }},
        {"pattern_side_bits_unknown", 0,
         "6028 0009 0004 00000503  4048 0064 FF38 00C8 FF38  6028 0013 0004 00000503", 1,
         [](CManageOvdItm& m) {
             // The bracketed polyline still yields a rectangle, but its position is not taken from
             // the points: they begin at (100, -200) in the file, while the start stays at (0, 0).
             auto& r = Object<COvdItemRect>(m);
             EXPECT_EQ(r.GetSubKind(), 0);
             EXPECT_EQ(r.GetItmStrPos(), CPoint(0, 0));
         }},
        {"text_font_number_past_the_list", 0, "54A6 0200 0000 0009  408A 0000 FF38 0001 0002 4142", 1,
         [](CManageOvdItm& m) { EXPECT_EQ(Object<COvdItemStr>(m).GetString(), CString("AB")); }},
        // A zero height leaves no cell to divide by; the text still reads.
        {"text_zero_height", 0, "51E2 0000 5184 0000 0000  408A 0000 FF38 0001 0002 4142", 1,
         [](CManageOvdItm& m) { EXPECT_EQ(Object<COvdItemStr>(m).GetString(), CString("AB")); }},
        {"image_gdp5_refused", 1, "415F 0008 0005 0003 0000 0000", 0, [](CManageOvdItm&) {}},
        {"image_escape_other_than_8_refused", 1,
         "6026 0009 0002 0000  415F 0018 0004 0003 0000 0000 0000 0000 0000 0000 F007 F900 0008 0001 FF00", 0,
         [](CManageOvdItm&) {}},
    };
}

class HandWrittenElements : public ::testing::TestWithParam<Case> {};

TEST_P(HandWrittenElements, ReadAsTheRulesSay) {
    const Bytes file = WithElements(GetParam().type, ParseHexText(GetParam().elements));
    const std::string path = TempFile(std::string(GetParam().name) + ".ovd");
    WriteBytes(path, file);
    CManageOvdItm m;
    m.SetOvdType(GetParam().type);
    plat::msgseam::Clear();
    // Both assertions are fatal, so a failed load or a wrong count ends the test before `check`
    // touches the list.
    ASSERT_EQ(m.LoadFile(path.c_str(), 1, nullptr), 0);
    ASSERT_EQ(m.OvdItemList.GetCount(), GetParam().count);
    GetParam().check(m);
}

INSTANTIATE_TEST_SUITE_P(Rules, HandWrittenElements, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
