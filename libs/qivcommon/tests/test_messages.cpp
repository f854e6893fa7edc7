// Numbered messages go through the seam with their numbers, arguments and
// buttons, and answer what the test scripts; the string table gives the texts
// the callers fix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Every number the designer, its view, its dialogs and the form wizard show
// has a text of its own and the buttons whose answer its caller tests; a
// number missing from the table of texts would show only its number.
TEST_F(Messages, EveryNumberTheDesignerAndTheWizardShowHasATextAndItsButtons) {
    constexpr UINT kAny = ~0u;  // the caller tests no answer
    struct Group {
        UINT buttons;
        std::vector<UINT> ids;
    };
    const Group groups[] = {
        {MB_OKCANCEL,
         {114, 205, 460, 488, 1024, 1502, 1503, 2516, 4002, 4521, 7005, 7006, 7007, 7008, 7016, 7017, 7020}},
        {MB_YESNO, {208, 226, 1967, 1970, 1971, 1972, 1973}},
        {MB_RETRYCANCEL, {502, 1001, 1951}},
        // The data-definition and preview saves only tell; the ordinary
        // save's messages above ask.
        {MB_OK, {7000, 7001, 7003, 7009, 7012, 7013, 7014, 7015}},
        {kAny,
         {115,  119,  133,  170,  171,  172,  175,  178,  202,  203,  211,  212,  213,  214,  224,  402,
          403,  450,  452,  454,  455,  456,  461,  463,  464,  465,  466,  467,  468,  469,  470,  471,
          473,  474,  475,  476,  477,  478,  479,  480,  481,  482,  483,  484,  485,  489,  491,  492,
          493,  494,  495,  496,  497,  498,  499,  504,  508,  601,  604,  1007, 1500, 1511, 1513, 1601,
          1602, 1603, 1604, 1701, 1901, 1902, 1903, 1950, 1952, 1953, 1954, 1955, 1960, 1961, 1962, 1963,
          1964, 1966, 1974, 1975, 1976, 1977, 1978, 1979, 1980, 1990, 1991, 1995, 2507, 2511, 2514, 2515,
          2702, 2860, 2913, 2914, 2916, 2918, 2919, 2930, 2931, 3003, 4011, 4501, 4502, 4503, 4504, 4505,
          4508, 4509, 4510, 4512, 4515, 4519, 4522, 6368, 6370, 6371, 6372, 6373, 6374, 6384, 6397, 7002,
          7004, 7010, 7011, 7021, 7022, 7023, 7024, 7025, 7026, 7027, 7028, 7029, 7030}},
    };
    for (const Group& g : groups)
        for (UINT id : g.ids) {
            frMessageBox(id, 0);
            const auto box = seam::Recorded().back();
            EXPECT_FALSE(box.text.empty()) << id;
            EXPECT_EQ(box.text.find(std::to_string(id)), std::string::npos)
                << id << " has no text: " << box.text;
            if (g.buttons != kAny) {
                EXPECT_EQ(box.style & MB_TYPEMASK, g.buttons) << id;
            }
        }
}

// The repeat-copy check's counts are stated by the dialog, not the text: the
// question names no number.
TEST_F(Messages, TheRepeatCopyQuestionsNameNoCount) {
    for (UINT id : {1970u, 1971u, 1972u, 1973u}) {
        frMessageBox(id, 0);
        const std::string text = seam::Recorded().back().text;
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << id << ": " << text;
    }
}
