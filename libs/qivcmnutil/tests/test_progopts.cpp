/*
 * Checks that QivAnswerCommonOption prints the version or usage text when its option is the first
 * word after the program name, and otherwise prints nothing and returns false. Each test sends a
 * word list through Call, which pairs the result with the captured standard output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qivprogopts.h"
#include "qivversion.h"

namespace {

struct Answer {
    bool answered;
    std::string out;
};

Answer Call(std::vector<const char*> args) {
    // The capture has to start before the call and end after it, or the printed text is missed.
    testing::internal::CaptureStdout();
    const bool answered =
        QivAnswerCommonOption(static_cast<int>(args.size()), args.data(), "qivtool", "usage: qivtool FILE\n");
    return {answered, testing::internal::GetCapturedStdout()};
}

TEST(ProgOpts, VersionNamesProgramPackageAndVersion) {
    const Answer a = Call({"qivtool", "--version"});
    EXPECT_TRUE(a.answered);
    EXPECT_EQ(a.out, std::string("qivtool (") + QIV_PACKAGE_NAME + ") " + QIV_VERSION + "\n");
    // The comparison above builds its expected text from the same macro, so an empty version would
    // pass there.
    EXPECT_STRNE(QIV_VERSION, "");
}

TEST(ProgOpts, HelpPrintsTheUsageText) {
    const Answer a = Call({"qivtool", "--help", "ignored"});
    EXPECT_TRUE(a.answered);
    EXPECT_EQ(a.out, "usage: qivtool FILE\n");
}

// Only the first word is the common option's: elsewhere it is the program's
// own word (a file name, an option's value), and near misses are no option.
TEST(ProgOpts, OtherWordsAreLeftToTheProgram) {
    const std::vector<std::vector<const char*>> cases = {
        {"qivtool"},
        {"qivtool", "FILE", "--version"},
        {"qivtool", "-f", "--help"},
        {"qivtool", "--versions"},
        {"qivtool", "-version"},
        {"qivtool", "--Help"},
        {"qivtool", ""},
    };
    for (const auto& args : cases) {
        const Answer a = Call(args);
        EXPECT_FALSE(a.answered) << args.size() << " words";
        EXPECT_EQ(a.out, "");
    }
}

}  // namespace
