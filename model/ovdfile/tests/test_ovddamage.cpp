// Damaged and unusual overlays: each fault answered by its message and
// result with nothing appended; images whose sizes lie are stepped over;
// objects that cannot be written are left out, counted and reported; a
// failed write leaves what was there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ovdtestkit.h"

using namespace ovdtest;

namespace {

// One line, one image and one more line: the fixture the damages start from.
Bytes Fixture(unsigned char type = 0) {
    // The date stays fixed until the function has returned its bytes, so two calls with the same
    // type stamp the same date. The caller gets its own copy of the bytes and can spoil it without
    // touching another test.
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, type);
    auto* a = Make<COvdItemLine>(m, {100, 100}, {500, 100});
    a->SetLineWidth(4);
    auto* image = Make<COvdItemImage>(m, {100, 200}, {300, 400});
    image->SetImgType(OVD_IMG_DIB);
    // Eight bits give 256 colours, so this holds 40 bytes of header, 1024 of colour table and 30
    // rows of 40 bytes, 2264 in all. The height and size cases further down lie about exactly
    // these figures.
    const Bytes dib = Bitmap(40, 30, 8);
    EXPECT_TRUE(image->SetPackedBitmap(dib.data(), dib.size()));
    Make<COvdItemLine>(m, {100, 600}, {500, 600});
    return ReadBytes(Save(m, "fixture.ovd"));
}

// Offset of the image element (a long-form GDP with identifier 18).
size_t ImageAt(const Bytes& b) {
    // The two bytes at i + 2 are left out of the match because they hold the element's length,
    // which one of the damages overwrites. If nothing matches, the failure is recorded but the
    // test goes on with offset 0, which still lies inside the buffer.
    for (size_t i = 1224; i + 6 < b.size(); ++i)
        if (b[i] == 0x41 && b[i + 1] == 0x5F && b[i + 4] == 0x00 && b[i + 5] == 0x12) return i;
    ADD_FAILURE() << "no image element";
    return 0;
}

// What one load did: count is the number of objects it added, not the number in the manager, so it
// can be checked for a manager that already held some.
struct Load {
    int result;
    int count;
    std::vector<UINT> messages;
};

Load LoadInto(CManageOvdItm& m, const Bytes& bytes, unsigned long mode, const char* name) {
    const std::string path = TempFile(name);
    WriteBytes(path, bytes);
    // Recorded messages pile up until cleared, so this must come directly before the load;
    // otherwise messages from building and saving the fixture would be counted as answers to the
    // damage.
    plat::msgseam::Clear();
    const int before = m.OvdItemList.GetCount();
    const int r = m.LoadFile(path.c_str(), mode, nullptr);
    return {r, m.OvdItemList.GetCount() - before, Messages()};
}

// One row of the table: spoil edits the bytes of a good type 0 fixture in place, then the file is
// loaded in the given mode into a manager of the given type. The result and the exact list of
// messages must both match.
struct Damage {
    const char* name;
    std::function<void(Bytes&)> spoil;
    unsigned char type;  // the manager's type when loading
    unsigned long mode;
    int result;
    std::vector<UINT> messages;
};

std::vector<Damage> Damages() {
    // Offsets are absolute in the file: the body begins at 384, so the option word at 384 + 838 is
    // at 1222, just before the marker word at 1224. The system_code rows spoil nothing; their
    // fault is a type 0 file meeting a type 2 manager, which modes 1 and 2 refuse with different
    // messages and mode 4 lets through.
    return {
        {"identifier", [](Bytes& b) { b[188] = 'X'; }, 0, 2, -1, {175}},
        {"identifier_mixed", [](Bytes& b) { b[188] = 0xD6; }, 0, 2, 0, {}},
        {"truncated", [](Bytes& b) { b.resize(b.size() - 700); }, 0, 2, -1, {170}},
        {"second_block_short", [](Bytes& b) { ovdfile::Put32(b.data() + 257, 4); }, 0, 2, -1, {175}},
        {"body_mark", [](Bytes& b) { b[384 + 2] = 0x2C; }, 0, 2, -1, {175}},
        {"option_unsupported", [](Bytes& b) { ovdfile::Put16(b.data() + 384 + 838, 0x0002); }, 0, 2, -1, {171}},
        {"marker", [](Bytes& b) { ovdfile::Put16(b.data() + 1224, 0xF402); }, 0, 2, -1, {175}},
        {"element_past_body",
         [](Bytes& b) { ovdfile::Put16(b.data() + ImageAt(b) + 2, 0x7FFF); }, 0, 2, -1, {175}},
        {"system_code_mode1", [](Bytes&) {}, 2, 1, -1, {178}},
        {"system_code_mode2", [](Bytes&) {}, 2, 2, -1, {177}},
        {"system_code_mode4", [](Bytes&) {}, 2, 4, 0, {}},
    };
}

class DamagedOverlay : public ::testing::TestWithParam<Damage> {};
// GoogleTest finds this by argument lookup and prints the row's name in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
// GoogleTest accepts only letters, digits and underscores here and needs each name once, so a new
// row must be named that way.
std::string DamageName(const ::testing::TestParamInfo<Damage>& info) { return info.param.name; }

TEST_P(DamagedOverlay, AnswersWithItsMessage) {
    Bytes bytes = Fixture();
    GetParam().spoil(bytes);
    // The form this overlay is added to keeps what it had.
    CManageOvdItm m;
    m.SetOvdType(GetParam().type);
    // This object is there before the load and is not part of the expected count.
    Make<COvdItemLine>(m, {1, 1}, {2, 2});
    const Load load = LoadInto(m, bytes, GetParam().mode, "damaged.ovd");
    EXPECT_EQ(load.result, GetParam().result);
    EXPECT_EQ(load.messages, GetParam().messages);
    // A load that succeeds adds the fixture's line, image and line, hence 3. A refused one must
    // add nothing, even when the fault lies behind objects that could have been read, as with an
    // element in the middle of the body.
    EXPECT_EQ(load.count, GetParam().result == 0 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedOverlay, ::testing::ValuesIn(Damages()), DamageName);

// A lying image is no fault of the file: the load still returns 0 and just the image is missing.
// The last line must come back at its own position, which shows that the reader went on from the
// element's length and not from the size the bitmap claims.
TEST(DamagedOverlay, ImagesThatLieAboutTheirSizeAreSteppedOver) {
    const struct {
        const char* name;
        std::function<void(BITMAPINFOHEADER&)> spoil;
    } cases[] = {
        {"zero width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"bit count 3", [](BITMAPINFOHEADER& h) { h.biBitCount = 3; }},
        {"height beyond the element", [](BITMAPINFOHEADER& h) { h.biHeight = 3000; }},
        {"colours beyond the element", [](BITMAPINFOHEADER& h) { h.biSizeImage = 0x7FFFFFF0; }},
    };
    for (const auto& c : cases) {
        Bytes bytes = Fixture();
        // The bitmap header starts 36 bytes into the image element. It is copied out and back with
        // memcpy because nothing aligns it in the file. A height of 3000 at 40 bytes a row claims
        // 120000 bytes where 1200 are stored.
        const size_t at = ImageAt(bytes) + 36;
        BITMAPINFOHEADER h;
        std::memcpy(&h, bytes.data() + at, 40);
        c.spoil(h);
        std::memcpy(bytes.data() + at, &h, 40);
        CManageOvdItm m;
        const Load load = LoadInto(m, bytes, 1, "image.ovd");
        EXPECT_EQ(load.result, 0) << c.name;
        // This has to stop the test, since the head and tail are dereferenced next and an empty
        // list has neither.
        ASSERT_EQ(load.count, 2) << c.name;
        EXPECT_EQ(m.OvdItemList.GetHead()->GetKind(), OVD_KIND_LINE) << c.name;
        EXPECT_EQ(m.OvdItemList.GetTail()->GetKind(), OVD_KIND_LINE) << c.name;
        EXPECT_EQ(m.OvdItemList.GetTail()->GetItmStrPos(), CPoint(100, 600)) << c.name;
    }
}

TEST(DamagedOverlay, RunLengthBitmapsAreKept) {
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, 0);
    // 4 x 2 pixels of 8 bits: two encoded rows and the end of the bitmap.
    Bytes dib = Bitmap(4, 2, 8);
    // Keeps the header and the 256 colours and drops the plain rows, so that the run-length data
    // can take their place.
    dib.resize(40 + 1024);
    // 4, 1 is four pixels of colour 1 and 0, 0 ends the row; 4, 2 and 0, 0 do the same for the
    // second row, and 0, 1 ends the bitmap. The last byte follows that end and makes the length
    // odd, so the line saved behind the image shows whether the reader finds the next element
    // after an odd image.
    const unsigned char runs[] = {4, 1, 0, 0, 4, 2, 0, 0, 0, 1, 0};  // odd: 11 bytes
    dib.insert(dib.end(), runs, runs + sizeof(runs));
    BITMAPINFOHEADER h;
    std::memcpy(&h, dib.data(), 40);
    h.biCompression = BI_RLE8;
    // The length of run-length data cannot be worked out from width and height, so the header has
    // to state it: 11 bytes.
    h.biSizeImage = sizeof(runs);
    std::memcpy(dib.data(), &h, 40);
    auto* image = Make<COvdItemImage>(m, {10, 10}, {50, 30});
    image->SetImgType(OVD_IMG_DIB);
    ASSERT_TRUE(image->SetPackedBitmap(dib.data(), dib.size()));
    Make<COvdItemLine>(m, {100, 600}, {500, 600});
    CManageOvdItm back;
    const Load load = LoadInto(back, ReadBytes(Save(m, "rle.ovd")), 1, "rle_again.ovd");
    ASSERT_EQ(load.count, 2);
    auto* read = dynamic_cast<COvdItemImage*>(back.OvdItemList.GetHead());
    ASSERT_NE(read, nullptr);
    std::vector<BYTE> x;
    ASSERT_TRUE(read->GetPackedBitmap(x));
    // All 1075 bytes must return: 40 of header, 1024 of colours and the 11 of the runs, the odd
    // last one included.
    EXPECT_EQ(x, dib);
    EXPECT_EQ(back.OvdItemList.GetTail()->GetKind(), OVD_KIND_LINE);
}

TEST(UnwritableObjects, AreLeftOutCountedAndReported) {
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, 0);
    Make<COvdItemLine>(m, {100, 100}, {500, 100});
    auto* text = Make<COvdItemStr>(m, {100, 300}, {100, 300});
    text->SetString(CString("ABC"));
    // The text and the image are the two objects that cannot be written: one has too long a face
    // name, the other an image type set without any bitmap. They stand between two good lines, so
    // a gap in the numbering would show.
    text->SetFontName(CString("A face name far longer than the forty bytes of the list"));
    auto* image = Make<COvdItemImage>(m, {10, 10}, {50, 30});
    image->SetImgType(0xF5);
    Make<COvdItemLine>(m, {100, 600}, {500, 600});
    plat::msgseam::Clear();
    const std::string path = Save(m, "dropped.ovd");
    const auto recorded = plat::msgseam::Recorded();
    // Both losses are reported in one message with their number as its argument, not in one
    // message each. Save itself still expects the result 1.
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].number, ovdfile::kMsgObjectsNotSaved);
    ASSERT_EQ(recorded[0].args.size(), 1u);
    EXPECT_EQ(recorded[0].args[0], "2");
    EXPECT_EQ(m.GetWrittenCount(), 2);
    // The objects that were written are numbered without gaps.
    EXPECT_EQ(m.OvdItemList.GetHead()->GetItemUID(), CString("OV1"));
    EXPECT_EQ(m.OvdItemList.GetTail()->GetItemUID(), CString("OV2"));
    CManageOvdItm back;
    ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0);
    EXPECT_EQ(back.OvdItemList.GetCount(), m.GetWrittenCount());
}

TEST(FailedWrite, LeavesWhatWasThere) {
    CManageOvdItm m;
    SetPage(m, 0);
    Make<COvdItemLine>(m, {100, 100}, {500, 100});
    // SaveFile is called directly because the Save helper expects success. First the parent folder
    // is missing, and the failed save must not create it or the file; then the target name is
    // taken by a folder, which must still be a folder afterwards.
    const std::string missing = TempFile("no_such_folder/overlay.ovd");
    EXPECT_EQ(m.SaveFile(nullptr, missing.c_str()), -1);
    EXPECT_FALSE(std::filesystem::exists(missing));
    const std::string folder = TempFile("a_folder.ovd");
    std::filesystem::create_directory(folder);
    EXPECT_EQ(m.SaveFile(nullptr, folder.c_str()), -1);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace

namespace {

// A UNIX overlay whose system code the native type also accepts (RN4).
Bytes UnixForNative() {
    Bytes b = Fixture(1);
    // D9 D5 F4 is RN4 in EBCDIC. It replaces the system code behind the three bytes at the start
    // of the body, while the rest stays a type 1 file.
    b[384 + 3] = 0xD9, b[384 + 4] = 0xD5, b[384 + 5] = 0xF4;
    return b;
}

// Answer 1 confirms and 2 cancels. Cancelling gives 6 in mode 1 but -1 in mode 2, and both leave
// the manager empty. Confirming gives 0, and two of the three objects put into the fixture are
// read.
TEST(ConversionQuestions, AreAskedAndAnswered) {
    const struct {
        const char* name;
        unsigned long mode;
        int answer;
        int result;
        UINT message;
    } cases[] = {
        {"mode 1, cancelled", 1, 2, 6, 111},
        {"mode 1, confirmed", 1, 1, 0, 111},
        {"mode 2, cancelled", 2, 2, -1, 179},
        {"mode 2, confirmed", 2, 1, 0, 179},
    };
    for (const auto& c : cases) {
        CManageOvdItm m;
        const std::string path = TempFile("question.ovd");
        WriteBytes(path, UnixForNative());
        plat::msgseam::Clear();
        // The answer has to be waiting before the load, which asks its question while it runs.
        plat::msgseam::PushAnswer(c.answer);
        EXPECT_EQ(m.LoadFile(path.c_str(), c.mode, nullptr), c.result) << c.name;
        const std::vector<UINT> messages = Messages();
        ASSERT_FALSE(messages.empty()) << c.name;
        // Just the first message is compared, so further ones after a confirmed question do not
        // fail the test.
        EXPECT_EQ(messages[0], c.message) << c.name;
        // Read objects of a printer body are put in the native drawing order.
        EXPECT_EQ(m.OvdItemList.GetCount(), c.result == 0 ? 2 : 0) << c.name;
    }
}

TEST(TextConversion, DirectionFollowsThePathAndIsReported) {
    FixedDate date;
    CManageOvdItm m;
    SetPage(m, 0);
    auto* text = Make<COvdItemStr>(m, {400, 400}, {400, 400});
    text->SetString(CString("ABC"));
    text->SetFontSize(120);
    // Direction 0 with path 1 do not agree. On reading, the path wins: the direction becomes 1,
    // the path stays 1, and the change is reported once.
    text->SetStrScal(100);
    text->SetMjhouko(0);
    text->SetOrientation(1);
    const std::string path = Save(m, "converted.ovd");
    CManageOvdItm back;
    plat::msgseam::Clear();
    ASSERT_EQ(back.LoadFile(path.c_str(), 1, nullptr), 0);
    ASSERT_EQ(back.OvdItemList.GetCount(), 1);
    auto* read = dynamic_cast<COvdItemStr*>(back.OvdItemList.GetHead());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetMjhouko(), 1);
    EXPECT_EQ(read->GetOrientation(), 1);
    EXPECT_EQ(Messages(), std::vector<UINT>{185});
}

}  // namespace
