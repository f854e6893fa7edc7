// What the size, line and zoom boxes accept, also under a locale whose
// decimal point is ','.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "combocheck.h"

namespace {

// Runs the three tables against the parsers. Both tests below call it, once under the locale in
// force and once under a comma locale, so each row must give the same result in both: "10.5" is
// accepted and "10,5" refused either way.
void CheckAll() {
    struct Size {
        const char* text;
        bool ok;
    };
    // The rows pin both ends of the range, 3 and 300 in, 2.9 and 300.1 out. One decimal is
    // allowed, and a second only as a zero: "10.50" passes, "10.55" does not.
    for (const Size& c : {Size{"300", true}, Size{"3", true}, Size{"10.0", true}, Size{"10.50", true},
                          Size{"10.5", true}, Size{"2.9", false}, Size{"300.1", false}, Size{"10.55", false},
                          Size{"10x", false}, Size{"", false}, Size{"10,5", false}}) {
        EXPECT_EQ(combocheck::FontSize(c.text).has_value(), c.ok) << c.text;
    }
    // A chosen list row skips the decimal test only.
    EXPECT_TRUE(combocheck::FontSize("10.55", false).has_value());

    struct Line {
        const char* text;
        bool restricted;
        int width;  // 0: refused
    };
    // Widths come back in tenths of a point, so "1.5" gives 15 and "20" gives 200. The restricted
    // flag refuses "0.2", which otherwise gives 2, but lets "0.3" through.
    for (const Line& c : {Line{"1.5PT", false, 15}, Line{"1.5 PT", false, 15}, Line{"1.5", false, 15},
                          Line{"0.2", false, 2}, Line{"0.2", true, 0}, Line{"0.3", true, 3}, Line{"20", false, 200},
                          Line{"20.1", false, 0}, Line{"0.05", false, 0}, Line{"1.55", false, 0},
                          Line{"1.5 MM", false, 0}, Line{"DOTTED", false, 0}}) {
        auto w = combocheck::LineWidthOf(c.text, c.restricted);
        EXPECT_EQ(w ? w->width : 0, c.width) << c.text << " restricted " << c.restricted;
    }
    EXPECT_EQ(combocheck::LineWidthText(1.5), "1.5 pt");

    struct Zoom {
        const char* text;
        int zoom;  // 0: refused
    };
    // Whole numbers from 30 to 500, with or without the percent sign; a sign without digits is
    // refused.
    for (const Zoom& c : {Zoom{"30%", 30}, Zoom{"500", 500}, Zoom{"100 %", 100}, Zoom{"29", 0}, Zoom{"501", 0},
                          Zoom{"100x", 0}, Zoom{"%", 0}, Zoom{"75.5%", 0}}) {
        auto z = combocheck::Zoom(c.text);
        EXPECT_EQ(z.value_or(0), c.zoom) << c.text;
    }
}

}  // namespace

TEST(ComboCheck, TypedValues) { CheckAll(); }

TEST(ComboCheck, TypedValuesUnderACommaLocale) {
    const char* names[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
    // Copied into a string because a later setlocale call may overwrite the storage it returned.
    std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool set = false;
    for (const char* name : names)
        if (std::setlocale(LC_NUMERIC, name)) {
            set = true;
            break;
        }
    if (!set) {
        // None installed: one made in the test's own folder.
        const char* tmp = std::getenv("TMPDIR");
        std::string dir = std::string(tmp ? tmp : "/tmp") + "/locale";
        std::filesystem::create_directories(dir);
        std::string cmd = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
        // localedef may warn and still write the locale.
        [[maybe_unused]] const int localedef = std::system(cmd.c_str());
        // Must be set before the next setlocale, which looks there for the new locale.
        setenv("LOCPATH", dir.c_str(), 1);
        set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    if (!set) GTEST_SKIP() << "no locale with a ',' decimal point can be had";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    EXPECT_STREQ(buffer, "1,5");  // the locale is in force
    CheckAll();
    // The locale belongs to the whole process, so later tests would otherwise print and parse with
    // a comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    unsetenv("LOCPATH");
}
