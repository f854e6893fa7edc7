// Numbered messages go through the seam with their numbers, arguments and
// buttons, and answer what the test scripts; the string table gives the texts
// the callers fix.
#include <gtest/gtest.h>

#include "cmnmessage.h"

namespace seam = plat::msgseam;

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
    }
    void TearDown() override { seam::Clear(); }
};

TEST_F(Messages, RecordsNumberArgumentsAndAnswer) {
    seam::PushAnswer(IDCANCEL);
    EXPECT_EQ(frMessageBox(4001, 2), IDCANCEL);
    seam::PushAnswer(IDYES);
    EXPECT_EQ(frMessageBox(208, 0), IDYES);
    EXPECT_EQ(frMessageBox(103), IDOK);  // no scripted answer: the box's default

    auto boxes = seam::Recorded();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].number, 4001u);
    EXPECT_EQ(boxes[0].args, std::vector<std::string>{"2"});
    EXPECT_EQ(boxes[0].style & MB_TYPEMASK, static_cast<UINT>(MB_OKCANCEL));
    EXPECT_EQ(boxes[0].answer, IDCANCEL);
    EXPECT_EQ(boxes[1].style & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(boxes[2].number, 103u);
    EXPECT_FALSE(boxes[2].text.empty());
}

TEST_F(Messages, ButtonsTheCallersTest) {
    struct Row {
        UINT id;
        UINT buttons;
    };
    // Callers test Retry (4) on these, Yes (6) or Cancel (2) on the others.
    const Row rows[] = {{502, MB_RETRYCANCEL},  {1001, MB_RETRYCANCEL},
                        {1951, MB_RETRYCANCEL}, {209, MB_YESNO},
                        {1965, MB_YESNO},       {114, MB_OKCANCEL},
                        {1017, MB_OKCANCEL},    {4602, MB_OKCANCEL},
                        {2516, MB_OKCANCEL},    {2, MB_OK},
                        {2507, MB_OK}};
    for (const Row& r : rows) {
        frMessageBox(r.id, 0);
        ASSERT_FALSE(seam::Recorded().empty());
        EXPECT_EQ(seam::Recorded().back().style & MB_TYPEMASK, r.buttons) << r.id;
    }
}

TEST_F(Messages, InsertedTextsAndReadyMadeBoxes) {
    frMessageBox3(229, "B0001");
    frMessageBox(120, "C:\\forms\\a.pmd");
    seam::PushAnswer(IDNO);
    EXPECT_EQ(frMessageBox2("plain text", 0x33), IDNO);
    auto boxes = seam::Recorded();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].text.find("B0001"), std::string::npos);
    EXPECT_NE(boxes[1].text.find("C:\\forms\\a.pmd"), std::string::npos);
    EXPECT_EQ(boxes[2].number, 0u);
    EXPECT_EQ(boxes[2].text, "plain text");
    EXPECT_EQ(boxes[2].style, 0x33u);
}

TEST_F(Messages, NumbersWithoutTextStillReachTheSeam) {
    EXPECT_EQ(frMessageBox(65000, 1), IDOK);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 65000u);
    EXPECT_NE(seam::Recorded()[0].text.find("65000"), std::string::npos);
}

TEST(Strings, FixedTextsAndFallbacks) {
    const char* parts[] = {"RH", "PH", "CH", "DE", "CF", "PF", "RF"};
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(MyLoadString(472 + i), parts[i]);
    EXPECT_STREQ(MyLoadString(148), "10.5");  // the font-size list
    EXPECT_STREQ(MyLoadString(65000), "");
    // A message number read as a text gives the message's text.
    EXPECT_NE(std::string(MyLoadString(2507)), "");
    // Several texts may be used in one expression before they are copied.
    CString both;
    both.Format("%s-%s", MyLoadString(472), MyLoadString(478));
    EXPECT_EQ(both, "RH-RF");
    EXPECT_EQ(MyLoadCString(473), "PH");
}

}  // namespace
