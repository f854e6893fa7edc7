// The underlay image: its page (filled, a picture chosen at its natural
// size, the choice cleared, the checks when it is left, colours), who owns
// the picture after OK and after Cancel, drawing in its two colours, and
// the conversion's options dialog for each overlay type.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <fstream>
#include <string>

#include "cmnmessage.h"
#include "draftimage.h"
#include "goldenimage.h"
#include "itemfixture.h"
#include "ovlconvert.h"
#include "pagedraftimage.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "testenv.h"

namespace {

using namespace itemtest;

// A one-bit BMP file of w x h pixels at dpi (0: none given).
std::string MonoBmpFile(const char* name, int w, int h, int dpi) {
    QImage img(w, h, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // In a one-bit image the fill value is an index into the colour table, so 1 makes the whole
    // picture white.
    img.fill(1);
    if (dpi > 0) {
        // The file holds dots per metre as whole numbers. 200 dpi gives 7874.02, stored as 7874,
        // so a reader has to round to get 200 back.
        img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    }
    std::string path = qivtest::PrivateRoot() + "/" + name;
    img.save(QString::fromStdString(path), "BMP");
    return path;
}

CBitmap* SmallBitmap() {
    auto* b = new CBitmap;
    // The highest bit is the leftmost pixel and 0 is black: 0x0F is four black pixels and then
    // four white ones, 0xF0 the reverse. The second byte of each row only fills it up to 16 bits.
    const uint8_t rows[4] = {0x0F, 0x00, 0xF0, 0x00};  // 8 x 2, rows of 2 bytes
    b->CreateBitmap(8, 2, 1, 1, rows);
    return b;
}

class DraftImage : public ItemPageTest {
protected:
    // Must be called before the page opens, since it only registers the answer to the file dialog.
    // The path is captured by value because the script runs after this function has returned.
    static void ChooseFile(const std::string& path) {
        seam::SetDialogScript(QIV_IDD_FILEOPEN, [path](seam::ModalDialog& d) {
            d.SetText(QIV_IDC_PATH, path);
            d.PressButton(IDOK);
        });
    }
};

// The script only collects what the page shows; the checks follow once PropertyDlg has returned.
// Sizes are pixels / dpi * 720: 400 pixels at 200 dpi give 1440, and at the assumed 400 dpi 720.
TEST_F(DraftImage, ThePageShowsTheUnderlayAndAChosenPictureTakesItsNaturalSize) {
    struct Case {
        const char* name;
        int dpi;
        int width, height;  // 1/720 inch
    };
    // 400 x 200 pixels: at 200 dpi 2 x 1 inches; without a resolution as 400 dpi.
    for (const Case& c : {Case{"at200.bmp", 200, 1440, 720}, Case{"nodpi.bmp", 0, 720, 360}}) {
        SCOPED_TRACE(c.name);
        seam::Clear();
        CDraftImage image;
        // The 100 x 50 is a size the chosen picture must replace, while the position must survive.
        // At 720 units to the inch, -360 and 720 are what the page shows as -0.50 and 1.00.
        image.SetArea(-360, 720, 100, 50);
        std::string path = MonoBmpFile(c.name, 400, 200, c.dpi);
        ChooseFile(path);
        std::string x, y, w, file;
        bool showOpenBefore = true, showOpen = false;
        int showCheck = 0;
        seam::SetDialogScript(IDD_PAGE_DRAFTIMAGE, [&](seam::ModalDialog& d) {
            x = d.GetText(IDC_DRAFT_X);
            y = d.GetText(IDC_DRAFT_Y);
            // Read before the file is chosen, because choosing one is what enables the box and
            // ticks it.
            showOpenBefore = d.IsEnabled(IDC_DRAFT_SHOW);
            d.PressButton(IDC_DRAFT_CHOOSE);
            w = d.GetText(IDC_DRAFT_W);
            file = d.GetText(IDC_DRAFT_FILE);
            showOpen = d.IsEnabled(IDC_DRAFT_SHOW);
            showCheck = d.GetCheck(IDC_DRAFT_SHOW);
            d.PressButton(IDOK);
        });
        ASSERT_EQ(image.PropertyDlg(1), 1);
        EXPECT_EQ(x, "-0.50");
        EXPECT_EQ(y, "1.00");
        EXPECT_FALSE(showOpenBefore);  // no file yet
        EXPECT_TRUE(showOpen);
        EXPECT_EQ(showCheck, BST_CHECKED);
        EXPECT_EQ(file, path);
        EXPECT_TRUE(seam::Recorded().empty());
        EXPECT_EQ(image.IsDsp(), 1);
        ASSERT_NE(image.GetBitmap(), nullptr);
        // A picture without a resolution still reports 0 here; the 400 dpi is used for its size
        // only.
        EXPECT_EQ(image.GetResolution(), c.dpi);
        EXPECT_EQ(image.GetWidth(), c.width);
        EXPECT_EQ(image.GetHeight(), c.height);
        EXPECT_EQ(image.GetX(), -360);  // the position stays
        EXPECT_EQ(image.GetY(), 720);
        EXPECT_EQ(std::string(image.GetFileName()), path);
    }
}

// Only a black-and-white picture can be converted: a grey or colour one is
// taken as the underlay, and the user is told so when choosing it.
TEST_F(DraftImage, AGreyPictureIsTakenWithTheNoticeThatItCannotBeConverted) {
    struct Case {
        const char* name;
        QImage::Format format;
        size_t notices;
    };
    for (const Case& c : {Case{"grey.png", QImage::Format_Grayscale8, 1}, Case{"colour.png", QImage::Format_RGB32, 1},
                          Case{"mono.png", QImage::Format_Mono, 0}}) {
        SCOPED_TRACE(c.name);
        seam::Clear();
        QImage img(64, 32, c.format);
        img.fill(Qt::white);
        const std::string path = qivtest::PrivateRoot() + "/" + c.name;
        ASSERT_TRUE(img.save(QString::fromStdString(path), "PNG"));
        ChooseFile(path);
        std::vector<seam::RecordedMessage> whenChosen;
        CDraftImage image;
        seam::SetDialogScript(IDD_PAGE_DRAFTIMAGE, [&](seam::ModalDialog& d) {
            d.PressButton(IDC_DRAFT_CHOOSE);
            // Copied before OK is pressed, so a notice found in it can only come from choosing the
            // file and not from leaving the page.
            whenChosen = seam::Recorded();
            d.PressButton(IDOK);
        });
        ASSERT_EQ(image.PropertyDlg(1), 1);
        // Has to stop the test on a wrong count, because the first message is read by index below.
        ASSERT_EQ(whenChosen.size(), c.notices);
        if (c.notices) {
            EXPECT_EQ(whenChosen[0].number, 3505u);
        }
        EXPECT_NE(image.GetBitmap(), nullptr);  // the underlay all the same
    }
}

TEST_F(DraftImage, ThePictureBelongsToThePageUntilOk) {
    struct Case {
        const char* name;
        bool choose, clear;
        int button;
        bool keepsOld, hasPicture;
    };
    // The old picture goes only when OK is pressed. Both Cancel rows keep it, even though the page
    // has by then chosen or cleared something.
    const Case cases[] = {
        {"cancel after choosing keeps the old picture", true, false, IDCANCEL, true, true},
        {"clear and OK removes the picture", false, true, IDOK, false, false},
        {"clear and cancel keeps it", false, true, IDCANCEL, true, true},
        {"choose and OK replaces it", true, false, IDOK, false, true},
    };
    std::string path = MonoBmpFile("new.bmp", 16, 16, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDraftImage image;
        // Handed over to the image by SetImage; the test keeps the pointer only to recognise the
        // picture later and does not delete it.
        CBitmap* old = SmallBitmap();
        image.SetImage(old, 300, "old.bmp");
        image.SetArea(0, 0, 720, 720);
        image.SetDspFlg(1);
        ChooseFile(path);
        std::string cleared;
        int focus = 0;
        bool showOpen = true;
        seam::SetDialogScript(IDD_PAGE_DRAFTIMAGE, [&](seam::ModalDialog& d) {
            if (c.choose) d.PressButton(IDC_DRAFT_CHOOSE);
            if (c.clear) {
                d.PressButton(IDC_DRAFT_CLEAR);
                cleared = d.GetText(IDC_DRAFT_FILE);
                focus = FocusId();
                showOpen = d.IsEnabled(IDC_DRAFT_SHOW);
            }
            d.PressButton(c.button);
        });
        EXPECT_EQ(image.PropertyDlg(1), c.button == IDOK ? 1 : 0);
        // Compares addresses only. After OK the old picture may be gone, so it must not be read
        // through this pointer.
        EXPECT_EQ(image.GetBitmap() == old, c.keepsOld);
        EXPECT_EQ(image.GetBitmap() != nullptr, c.hasPicture);
        if (c.clear) {
            // With no file the field shows a text from the string resources rather than staying
            // empty.
            EXPECT_EQ(cleared, std::string(MyLoadString(435)));
            EXPECT_EQ(focus, IDC_DRAFT_CLEAR);
            EXPECT_FALSE(showOpen);
        }
        // The file name and the display flag of the image itself are cleared by OK, not by the
        // Clear button.
        if (c.clear && c.button == IDOK) {
            EXPECT_TRUE(image.GetFileName().IsEmpty());
            EXPECT_EQ(image.IsDsp(), 0);
        }
    }
}

TEST_F(DraftImage, LeavingThePageChecksPositionAndSize) {
    using Case = sheettest::Refusal;
    // Starts from a one inch square at the origin. A value outside the field's own range gives
    // 1008 for a position and 1011 for a size. 44.50 is a valid position, but the picture would
    // end at 45.50, and at -1.00 it would end exactly on the edge at 0, so both give 1007.
    const Case cases[] = {
        {IDC_DRAFT_Y, "abc", 1008, IDC_DRAFT_Y},
        {IDC_DRAFT_X, "-45.01in", 1008, IDC_DRAFT_X},
        {IDC_DRAFT_H, "0.00in", 1011, IDC_DRAFT_H},
        {IDC_DRAFT_W, "45.01in", 1011, IDC_DRAFT_W},
        // The picture would end beyond 45 inches, or not reach into the form.
        {IDC_DRAFT_Y, "44.50in", 1007, IDC_DRAFT_Y},
        {IDC_DRAFT_Y, "-1.00in", 1007, IDC_DRAFT_Y},
        {IDC_DRAFT_X, "44.50in", 1007, IDC_DRAFT_X},
        {IDC_DRAFT_X, "-1.00in", 1007, IDC_DRAFT_X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        seam::Clear();
        CDraftImage image;
        image.SetArea(0, 0, 720, 720);  // one inch square
        int focus = 0;
        bool ended = true;
        seam::SetDialogScript(IDD_PAGE_DRAFTIMAGE, [&](seam::ModalDialog& d) {
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            // Must be asked before Cancel, which ends the dialog in any case. The refused OK
            // leaves the page open, so without that Cancel the script would finish with the page
            // still up.
            ended = d.IsEnded();
            focus = FocusId();
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(image.PropertyDlg(1), 0);
        EXPECT_FALSE(ended);
        EXPECT_EQ(focus, c.focus);
        auto shown = seam::Recorded();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, c.message);
        // Guards the next check, since back() on an empty list is undefined.
        ASSERT_FALSE(shown[0].args.empty());
        EXPECT_EQ(shown[0].args.back(), "1");
        EXPECT_EQ(image.GetWidth(), 720);
    }
    // A picture may start left of and above the form while it reaches into it.
    seam::Clear();
    CDraftImage image;
    image.SetArea(0, 0, 720, 720);
    seam::SetDialogScript(IDD_PAGE_DRAFTIMAGE, [&](seam::ModalDialog& d) {
        d.SetText(IDC_DRAFT_X, "-0.50in");
        d.SetText(IDC_DRAFT_Y, "-0.99in");
        d.PressButton(IDOK);
    });
    EXPECT_EQ(image.PropertyDlg(1), 1);
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(image.GetX(), -360);
    // -0.99 * 720 is -712.8 and is rounded to -713, not cut to -712. The 720 wide picture then
    // still reaches 7 units into the form.
    EXPECT_EQ(image.GetY(), -713);
}

TEST_F(DraftImage, ColourButtonsTakeTheChosenColours) {
    CDraftImage image;
    int pick = 0;
    const char* colours[] = {"FF0000", "00FF00"};
    seam::SetDialogScript(QIV_IDD_COLOR, [&](seam::ModalDialog& d) {
        // One script answers both colour dialogs, and pick moves on with each opening. The
        // foreground button must therefore be pressed first; a third opening would read past the
        // end of the array. The digits are in the order red, green, blue.
        d.SetText(QIV_IDC_COLOR, colours[pick++]);
        d.PressButton(IDOK);
    });
    seam::SetDialogScript(IDD_PAGE_DRAFTIMAGE, [&](seam::ModalDialog& d) {
        d.PressButton(IDC_DRAFT_FORE);
        d.PressButton(IDC_DRAFT_BACK);
        d.PressButton(IDOK);
    });
    ASSERT_EQ(image.PropertyDlg(4), 1);
    EXPECT_EQ(image.GetForeColor(), RGB(255, 0, 0));
    EXPECT_EQ(image.GetBackColor(), RGB(0, 255, 0));
}

TEST_F(DraftImage, DrawStretchesThePictureInItsTwoColours) {
    CDraftImage image;
    image.SetImage(SmallBitmap(), 100, "small.bmp");
    // The corner lies at 72 / 720 * 72 = 7.2 pixels, so pixel 8 is the first one wholly inside the
    // picture.
    image.SetArea(72, 72, 360, 180);  // 36 x 18 pixels at 72 per inch
    image.SetColors(RGB(200, 0, 0), RGB(255, 240, 160));
    // Draw takes a colour table and an area, but neither may influence this picture: its own two
    // colours are used, and it is drawn well beyond the 10 x 10 area.
    COLORREF ignoredColours[2] = {0x00FF00, 0x0000FF};
    CRect ignoredArea(0, 0, 10, 10);
    auto draw = [&](CDC* dc) { image.Draw(dc, ignoredColours, &ignoredArea); };
    // Until the display flag is set nothing may be drawn, so the result must equal a picture that
    // was never painted on.
    EXPECT_EQ(qivtest::Differences(qivtest::Picture(60, 40, draw), qivtest::Picture(60, 40, [](CDC*) {})), 0);
    image.SetDspFlg(1);
    QImage drawn = qivtest::Picture(60, 40, draw);
    qivtest::ExpectGolden("draftimage_draw", drawn);
    // Black pixels of the picture in the foreground colour, white ones in the
    // background colour: the first row is four black pixels, then four white.
    EXPECT_EQ(drawn.pixel(8, 8), qRgb(200, 0, 0));
    // Each of the 8 source pixels is 4.5 pixels wide, so the white half runs from 25.2 to 43.2 and
    // pixel 38 lies well inside it.
    EXPECT_EQ(drawn.pixel(8 + 30, 8), qRgb(255, 240, 160));
}

TEST_F(DraftImage, ConversionOptionsByOverlayType) {
    struct Case {
        unsigned char type;
        int shadeIndex;
        bool fixed;
        int radiusIndex;
        bool text, show;
        unsigned short shade, radius;
        int entries;
    };
    // For type 0 the list has 8 entries, and an index above 0 means a shade of index + 3, so 3
    // gives 6 and 7 gives 10. The other types have 11 entries and the index is the shade. The
    // radius indices 0 to 3 give 1, 72, 108 and 144, but only with the fixed option; the last row
    // selects none and gets 0.
    const Case cases[] = {
        {0, 0, false, 0, true, true, 0, 0, 8},     {0, 3, true, 0, true, false, 6, 1, 8},
        {0, 7, true, 1, false, false, 10, 72, 8},  {0, 5, true, 3, true, true, 8, 144, 8},
        {2, 3, true, 2, true, false, 3, 108, 11},  {1, 10, false, 2, false, false, 10, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << "/" << c.shadeIndex);
        CDraftImage image;
        int entries = 0;
        // Each flag starts as the opposite of what is expected, so a script that never ran cannot
        // pass.
        bool radiusOpenAtStart = true, radiusOpen = false, showOpen = true;
        seam::SetDialogScript(IDD_OVL_CONVERT, [&](seam::ModalDialog& d) {
            auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
            // The number of entries is asked of the window object behind the scripted dialog, with
            // the combo box's own message.
            entries = static_cast<int>(sd.Object()->SendDlgItemMessage(IDC_OVLCNV_SHADE, CB_GETCOUNT, 0, 0));
            radiusOpenAtStart = d.IsEnabled(IDC_OVLCNV_RADIUS);
            d.SetSelection(IDC_OVLCNV_SHADE, c.shadeIndex);
            if (c.fixed) {
                // The radius list is disabled until this button is pressed, so the selection has
                // to come after it.
                d.PressButton(IDC_OVLCNV_FIXED);
                radiusOpen = d.IsEnabled(IDC_OVLCNV_RADIUS);
                d.SetSelection(IDC_OVLCNV_RADIUS, c.radiusIndex);
            }
            if (c.show) d.SetCheck(IDC_OVLCNV_SHOW, BST_CHECKED);
            if (!c.text) {
                d.PressButton(IDC_OVLCNV_TEXT);
                showOpen = d.IsEnabled(IDC_OVLCNV_SHOW);
            }
            d.PressButton(IDOK);
        });
        // Values the dialog does not deliver in these cases, so a result that was not written
        // shows up.
        unsigned short shade = 999, radius = 999;
        int show = 9, text = 9;
        ASSERT_EQ(image.MessageOvlgen(c.type, &shade, &radius, &show, &text), IDOK);
        EXPECT_EQ(entries, c.entries);
        EXPECT_FALSE(radiusOpenAtStart);
        // Reads as "if fixed, the radius is open"; for the other rows radiusOpen was never set.
        // The next check works the same way for the text option.
        EXPECT_TRUE(!c.fixed || radiusOpen);
        EXPECT_TRUE(c.text || !showOpen);
        EXPECT_EQ(shade, c.shade);
        EXPECT_EQ(radius, c.radius);
        EXPECT_EQ(text, c.text ? 1 : 0);
        EXPECT_EQ(show, c.show && c.text ? 1 : 0);
    }
    // The recognition screen's tick is as it was left at the next opening
    // (text conversion is always offered ticked).
    CDraftImage kept;
    int last = BST_UNCHECKED;
    // The four ticks cover every change from one opening to the next: off to on, on to on, on to
    // off and off to off. The same image serves all of them.
    for (const int tick : {BST_CHECKED, BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED}) {
        int seen = -1;
        seam::SetDialogScript(IDD_OVL_CONVERT, [&](seam::ModalDialog& d) {
            // Read before the new tick is set, so it shows what the previous opening left behind.
            seen = d.GetCheck(IDC_OVLCNV_SHOW);
            d.SetCheck(IDC_OVLCNV_SHOW, tick);
            d.PressButton(IDOK);
        });
        unsigned short s = 0, r = 0;
        int show = 9, text = 9;
        ASSERT_EQ(kept.MessageOvlgen(0, &s, &r, &show, &text), IDOK);
        EXPECT_EQ(seen, last);
        EXPECT_EQ(show, tick == BST_CHECKED ? 1 : 0);
        last = tick;
    }
    // Cancel writes nothing.
    seam::SetDialogScript(IDD_OVL_CONVERT, [](seam::ModalDialog& d) { d.PressButton(IDCANCEL); });
    CDraftImage image;
    unsigned short shade = 999, radius = 999;
    int show = 9, text = 9;
    EXPECT_EQ(image.MessageOvlgen(0, &shade, &radius, &show, &text), IDCANCEL);
    // The starting values must still be there, so a caller may keep its own defaults in these
    // variables when the user cancels.
    EXPECT_EQ(shade, 999);
    EXPECT_EQ(radius, 999);
    EXPECT_EQ(show, 9);
    EXPECT_EQ(text, 9);
}

}  // namespace
