// The font manager finds the faces of this machine, tells Japanese from
// Latin faces, replaces faces that are not installed, and measures texts on
// the reference device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "cmnmessage.h"
#include "fontmng.h"
#include "plat/dc.h"
#include "plat/font.h"
#include "testenv.h"

namespace {

// A context on the reference device, in its own unit of 1/720 inch.
class RefDC : public CDC {
public:
    RefDC() { Attach(plat::gdi::ReferenceDC()); }
    ~RefDC() override { Detach(); }
};

bool Listed(CFontMng& fonts, const CString& face) {
    CString f;
    fonts.InitializeGetFontFace();
    while (fonts.GetNextFontFace(f, FONTMASK_ALL))
        if (f == face) return true;
    return false;
}

TEST(FontMng, FindsTheJapaneseAndOcrFacesOfThisMachine) {
    CFontMng fonts;
    RefDC dc;
    EXPECT_GT(fonts.AddAllFonts(&dc, 0), 0);
    EXPECT_TRUE(Listed(fonts, "IPAGothic"));
    EXPECT_TRUE(Listed(fonts, "IPAMincho"));
    EXPECT_EQ(fonts.GetCode("IPAGothic"), FONTCODE_JAPANESE);
    EXPECT_EQ(fonts.GetCode("IPAMincho"), FONTCODE_JAPANESE);
    EXPECT_TRUE(fonts.IsInstalled(SJ("IPAゴシック")));
    EXPECT_EQ(fonts.GetCode(SJ("IPAゴシック")), FONTCODE_JAPANESE);
    // OCR-B: installed as "OCR B", and named "OCR-B" by the forms.
    EXPECT_TRUE(fonts.IsInstalled("OCR B"));
    EXPECT_TRUE(fonts.IsInstalled("OCR-B"));
    EXPECT_EQ(fonts.GetCode("OCR B"), FONTCODE_LATIN);
    EXPECT_FALSE(fonts.IsReprace("OCR-B"));

    // A walk over Japanese faces lists no Latin one.
    CString face;
    fonts.InitializeGetFontFace();
    int japanese = 0;
    while (fonts.GetNextFontFace(face, FONTMASK_JAPANESE)) {
        EXPECT_EQ(fonts.GetCode(face), FONTCODE_JAPANESE) << face.ToUtf8();
        ++japanese;
    }
    EXPECT_GT(japanese, 0);
    fonts.DeteleAll();
    EXPECT_EQ(fonts.GetFaceCount(), 0);
}

TEST(FontMng, FacesInUseAndReplacements) {
    CFontMng fonts;
    CString missing = SJ("未登録書体");
    EXPECT_EQ(fonts.AddFontFace(missing), 1);
    EXPECT_EQ(fonts.AddFontFace(missing), 1);  // once in the list
    EXPECT_EQ(fonts.GetFaceCount(), 1);
    EXPECT_FALSE(fonts.IsInstalled(missing));
    EXPECT_TRUE(fonts.IsReprace(missing));
    EXPECT_EQ(fonts.GetCode(missing), FONTCODE_JAPANESE);

    EXPECT_TRUE(fonts.IsOnlyOvd(MyLoadString(555)));
    EXPECT_TRUE(fonts.IsOnlyOvd(MyLoadString(556)));
    EXPECT_FALSE(fonts.IsOnlyOvd("IPAGothic"));

    fonts.SetReplaseFont("IPAGothic", FONTKIND_JAPANESE);
    fonts.SetReplaseFont("OCR B", FONTKIND_LATIN);
    CString stand;
    ASSERT_TRUE(fonts.GetReplaseFont(stand, FONTKIND_JAPANESE));
    EXPECT_EQ(stand, "IPAGothic");
    EXPECT_FALSE(fonts.GetReplaseFont(stand, 3));

    RefDC screen;
    LOGFONT lf;
    ASSERT_TRUE(fonts.GetLogFont(&screen, missing, &lf, FONTKIND_JAPANESE));
    EXPECT_STREQ(lf.lfFaceName, "IPAGothic");
    EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(lf.lfHeight, 0);
    ASSERT_TRUE(fonts.GetLogFont(&screen, missing, &lf, FONTKIND_PRINT));
    EXPECT_EQ(CString(lf.lfFaceName), missing);  // printing: no replacement
    EXPECT_TRUE(fonts.DeleteFontFace(missing));
    EXPECT_FALSE(fonts.DeleteFontFace(missing));
}

TEST(FontMng, MeasuresTextsInTheInternalUnit) {
    CFontMng fonts;
    RefDC dc;
    CSize size;
    CString jp = SJ("日本語");
    fonts.CalcStrlen(&dc, size, jp, "IPAGothic", "IPAGothic", 120, 0, 0, 100, 0, 0);
    EXPECT_NEAR(size.cx, 360, 6);  // three full-width characters of 12 points
    EXPECT_EQ(size.cy, 120);
    CSize spaced;
    fonts.CalcStrlen(&dc, spaced, jp, "IPAGothic", "IPAGothic", 120, 0, 20, 100, 0, 0);
    EXPECT_EQ(spaced.cx, size.cx + 40);  // spacing after each but the last
    CSize half;
    fonts.CalcStrlen(&dc, half, jp, "IPAGothic", "IPAGothic", 120, 0, 0, 50, 0, 0);
    EXPECT_NEAR(half.cx, size.cx / 2, 6);
    CSize none;
    EXPECT_EQ(fonts.CalcStrlen(nullptr, none, CString(), "IPAGothic", "IPAGothic", 120, 0, 0, 100, 0, 0).cx,
              0);

    // Fixed pitch 10 CPI: a cell of 72 units per character, the last at
    // least as wide as itself.
    CSize pitched;
    ASSERT_TRUE(fonts.CalcStrlenCpi(&dc, pitched, "XXXX", "OCR B", "IPAGothic", 100, 100, 0, 100, 0, 0, 1));
    EXPECT_GE(pitched.cx, 72 * 4);
    EXPECT_LE(pitched.cx, 72 * 3 + 100);

    CSize qov;
    fonts.CalcStrlenQov(2, qov, CString("AB") + SJ("あ"), 120, 100, 10, 0, 0);
    EXPECT_EQ(qov, CSize(60 + 60 + 120 + 20, 120));
    fonts.CalcStrlenQov(2, qov, "AB", 120, 100, 0, 0, 1);
    EXPECT_EQ(qov, CSize(120, 120));
}

TEST(FontMng, CompositionOfTexts) {
    CFontMng fonts;
    unsigned short count = 0, bytes = 0;
    EXPECT_EQ(fonts.GetStringCompse("abc", &count, &bytes), COMPSE_SINGLE);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(fonts.GetStringCompse(SJ("あい"), &count, &bytes), COMPSE_DOUBLE);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(bytes, 4);
    EXPECT_EQ(fonts.GetStringCompse(CString("a") + SJ("あ"), nullptr, nullptr), COMPSE_MIXED);
    EXPECT_EQ(fonts.GetStringCompse(CString(), &count, &bytes), COMPSE_SINGLE);
    EXPECT_EQ(fonts.GetStringCompse2("AB"), COMPSE_SINGLE);
    EXPECT_EQ(fonts.GetStringCompse2("\xB1\xB2"), COMPSE_DOUBLE);  // half-width katakana
    EXPECT_EQ(fonts.GetStringCompse2("A\xB1"), COMPSE_MIXED);
}

TEST(FontMng, ProcessWideManager) {
    // Without an installed manager the default one is installed and stays.
    CFontMng* fallback = GetFontMng();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(GetFontMng(), fallback);
    CFontMng fonts;
    SetFontMng(&fonts);
    EXPECT_EQ(GetFontMng(), &fonts);
    SetFontMng(nullptr);
    EXPECT_EQ(GetFontMng(), fallback);
}

}  // namespace

// What the manager learns of a face it does not list holds for a job: a
// face installed or removed since (here mapped to an installed font by the
// user's substitution file, then unmapped) is seen by the next job.
TEST(FontMng, AFaceInstalledOrRemovedBetweenJobs) {
    const std::string path = qivtest::PrivateRoot() + "/fontsubst.conf";
    setenv("QIV_FONT_SUBST", path.c_str(), 1);
    auto install = [&](bool installed) {
        std::ofstream(path) << (installed ? "Job Face = IPAGothic\n" : "# none\n");
        plat::gdi::ReloadFontSubstitutes();
    };
    CFontMng fonts;
    install(false);
    fonts.NewJob();
    EXPECT_FALSE(fonts.IsInstalled("Job Face"));
    EXPECT_TRUE(fonts.IsReprace("Job Face"));
    const unsigned before = fonts.Serial();
    install(true);
    fonts.NewJob();
    EXPECT_NE(fonts.Serial(), before);  // kept fonts are made again
    EXPECT_TRUE(fonts.IsInstalled("Job Face"));
    EXPECT_FALSE(fonts.IsReprace("Job Face"));
    RefDC dc;
    CSize size;
    ASSERT_TRUE(fonts.CalcStrlenCpi(&dc, size, "ABCD", "Job Face", "Job Face", 100, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(size.cx, 200);  // IPAGothic's half-width letters
    install(false);
    fonts.NewJob();
    EXPECT_FALSE(fonts.IsInstalled("Job Face"));
    unsetenv("QIV_FONT_SUBST");
    plat::gdi::ReloadFontSubstitutes();
}
