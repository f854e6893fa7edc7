// The fixed layout of an overlay file: empty overlays of every type against
// bytes written by hand, the header settings read back, the value encodings
// and the element framing.
#include <gtest/gtest.h>

#include "ovdtestkit.h"

using namespace ovdtest;

namespace {

// `file` names the hex text with the expected bytes and also serves as the stem of the temporary
// file. `qov5` and `qov2` are the flag values that must come back from a load.
struct EmptyCase {
    unsigned char type;
    const char* file;
    int qov5, qov2;
};

// The names stand in the order of the type numbers 0 to 3, and the mask keeps the index inside the
// table.
std::string TypeName(const ::testing::TestParamInfo<EmptyCase>& info) {
    static const char* names[4] = {"windows", "unix", "lorv", "mern"};
    return names[info.param.type & 3];
}

// Writer and reader are each held against the same hex text and never against each other, so a
// mistake made alike in both still shows.
class EmptyOverlay : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyOverlay, WritesTheBytesOfTheTables) {
    // The file carries its creation date, so a comparison byte by byte needs the date held still
    // while it is saved.
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, GetParam().type);
    const std::string path = Save(m, std::string(GetParam().file) + ".ovd");
    const Bytes expected = ParseHexText(ReadText(DataFile(GetParam().file)));
    const Bytes written = ReadBytes(path);
    // A fatal check, because the loop below uses the written size to index both arrays.
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(written[i], expected[i]) << "first difference at offset " << i;
}

TEST_P(EmptyOverlay, ReadsBackItsSettings) {
    const Bytes golden = ParseHexText(ReadText(DataFile(GetParam().file)));
    const std::string path = TempFile(std::string("golden_") + GetParam().file + ".ovd");
    // LoadFile takes a path, so the expected bytes go to a file of their own; this test never
    // calls the writer.
    WriteBytes(path, golden);
    CManageOvdItm m;
    m.SetOvdType(GetParam().type);
    plat::msgseam::Clear();
    ASSERT_EQ(m.LoadFile(path.c_str(), 1, nullptr), 0);
    // The messages were cleared just before the load, so one found here was raised by it.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m.OvdItemList.GetCount(), 0);
    EXPECT_EQ(m.GetPrtPaper(), 4);
    EXPECT_EQ(m.GetPrtMode(), 0);
    EXPECT_EQ(m.GetQov5Flg(), GetParam().qov5);
    EXPECT_EQ(m.GetQov2Flg(), GetParam().qov2);
    char date[12];
    m.GetCreateDateString(date);
    // The length is given explicitly because the 12 characters fill the whole buffer and leave no
    // room for a terminator.
    EXPECT_EQ(std::string(date, 12), "202612270830");
    if (GetParam().type != 0) {
        // The doubled sizes of the header win over the paper's.
        EXPECT_EQ(m.GetWidthSize(), 5760);
        EXPECT_EQ(m.GetHightSize(), 7920);
        EXPECT_EQ(m.GetDpi(), 240);
    }
    // Both start at -1, a value neither check accepts, so a call that left them alone would fail
    // the test.
    int type = -1, message = -1;
    EXPECT_EQ(m.ReadOvdType(path.c_str(), &type, &message), 1);
    EXPECT_EQ(message, 0);
    EXPECT_EQ(type, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Types, EmptyOverlay,
                         ::testing::Values(EmptyCase{0, "empty_windows.hex", 0, 0},
                                           EmptyCase{1, "empty_unix.hex", 1, 0},
                                           EmptyCase{2, "empty_lorv.hex", 0, 1},
                                           EmptyCase{3, "empty_mern.hex", 0, 1}),
                         TypeName);

// Several codes share a colour: 0 and 8 both give 7, and 1, 7 and 35 all give 0. The two
// directions therefore need tables of their own, as one is not simply the other turned round.
TEST(OvdEncoding, ColourCodesBothWays) {
    const struct {
        int code, colour;
    } fromCode[] = {{0, 7}, {1, 0}, {2, 2}, {7, 0}, {8, 7}, {9, 1}, {16, 9}, {17, 15}, {18, 16}, {34, 32}, {35, 0}};
    for (const auto& c : fromCode) EXPECT_EQ(OvdColorFromCode(c.code), c.colour) << "code " << c.code;
    const struct {
        int colour, code;
    } toCode[] = {{0, 7}, {1, 9}, {2, 2}, {7, 8}, {8, 10}, {9, 16}, {15, 17}, {16, 18}, {31, 33}, {32, 1}};
    // Colour 32 is written as code 1, which reads back as 0, so the loop over all colours ends at
    // 31.
    for (const auto& c : toCode) EXPECT_EQ(OvdCodeFromColor(c.colour), c.code) << "colour " << c.colour;
    // Every colour number comes back from its code.
    for (int colour = 1; colour < 32; ++colour)
        if (colour != 7) {
            // Colours 0 and 7 are left to the tables, which show them crossing over: 0 goes to
            // code 7 and back to 0, 7 goes to code 8 and back to 7.
            EXPECT_EQ(OvdColorFromCode(OvdCodeFromColor(colour)), colour) << colour;
        }
}

TEST(OvdEncoding, PointsNegateY) {
    unsigned char b[4];
    OvdPutPoint(CPoint(200, 640), b);
    // x can be read unsigned here, but y needs the signed read: -640 is held as FD80, which would
    // be 64896 without its sign.
    EXPECT_EQ(ovdfile::Get16(b), 200);
    EXPECT_EQ(ovdfile::GetS16(b + 2), -640);
    EXPECT_EQ(OvdGetPoint(b), CPoint(200, 640));
}

// The low five bits of the header give the parameter length up to 30, and 31 announces the long
// form, where a length word follows whose top bit says that another partition comes after. In the
// two-partition row that makes 2 + (2 + 2) + (2 + 1) = 9 bytes. The results are 0 for a whole
// element, -2 when the bytes run out and -100 for a segment header.
TEST(OvdFraming, DecodesShortAndLongForms) {
    const struct {
        const char* hex;
        int result;
        size_t length;
    } cases[] = {
        {"41 7E" "00*30", 0, 32},                   // 30 parameter bytes: short form
        {"41 7F 00 1F" "00*31", 0, 35},             // 31: long form, one partition
        {"40 83 01 02 03 50 82 07 00", 0, 5},       // odd length, next header follows at once
        {"41 5F 80 02 AA BB 00 01 CC", 0, 9},       // two partitions
        {"41 5F 80 02 AA BB 00 05 CC", -2, 0},      // a partition beyond the bytes
        {"41 7E 00 00", -2, 0},                     // short form beyond the bytes
        {"F0 04 00 10", -100, 4},                   // segment header
    };
    for (const auto& c : cases) {
        const Bytes b = ParseHexText(c.hex);
        uint16_t code = 0;
        size_t length = 0;
        EXPECT_EQ(ovdfile::DecodeElement(b.data(), b.size(), &code, &length), c.result) << c.hex;
        // With -2 there is no complete element to measure, so the length is not compared. The
        // segment header does report one, its 4 bytes.
        if (c.result != -2) {
            EXPECT_EQ(length, c.length) << c.hex;
        }
    }
}

}  // namespace
