// The class-interface page inside its sheet: the four values shown and
// stored back in order, each refusal with its focus, the partition-list
// windows driven by their buttons (offered values, Add, Update, the cap,
// the note on fixed footers), the focus marks of the preview, and the
// preview's pictures.
#include <QImage>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "goldenimage.h"
#include "pagefixture.h"
#include "plat/gdi.h"
#include "plat/sjis.h"

namespace {

using namespace pagetest;

const int kClassInPage = 4;  // paper, zoom, binding, fonts, class interface

class ClassInPage : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        m_info.GetMedConst()->SetByte(36, 0x04);
        // Format type 5 brings the page to life: with type 1, as a test below shows, its controls
        // are disabled and the preview is hidden.
        m_info.SetFormatType(5);
        Positions(1000, 3000, 4000, 5000);
    }
    // Sets the four positions, 16-bit words two bytes apart, in ascending order. The page derives
    // its heights from neighbours: the detail height is word 392 less word 390, and the CF height
    // is word 394 less word 392. Values must fit in 16 bits, or the casts wrap them.
    void Positions(int start, int p390, int p392, int end) {
        tagmedConst* c = m_info.GetMedConst();
        c->SetWord(388, static_cast<uint16_t>(start));
        c->SetWord(390, static_cast<uint16_t>(p390));
        c->SetWord(392, static_cast<uint16_t>(p392));
        c->SetWord(394, static_cast<uint16_t>(end));
    }
    std::vector<int> Stored() {
        const tagmedConst* c = m_info.GetMedConst();
        return {c->Word(388), c->Word(390), c->Word(392), c->Word(394)};
    }
    // Usable only inside a Run script, while m_pSheet points to the open sheet.
    CPpgClassIn* Page() { return m_pSheet->m_pPpgClassIn; }
    // The list windows are separate from the sheet, so the Sheet helper's GetText does not serve
    // for them; this reads from whichever window it is given.
    static std::string Text(CWnd* window, int id) {
        CString text;
        window->GetDlgItemText(id, text);
        return text.c_str();
    }
    // Sends the notification a real button sends, with its id, code and handle. SendMessage
    // returns after the handler has finished, so results can be read on the next line.
    static void Click(CWnd* window, int id) {
        window->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                            reinterpret_cast<LPARAM>(window->GetDlgItem(id)->m_hWnd));
    }
};

TEST_F(ClassInPage, ShowsTheFourValuesAndStoresThemBackUnchanged) {
    for (int unit : {1, 2, 4}) {
        SCOPED_TRACE(unit);
        m_info.SetUnit(unit);
        Positions(1000, 3000, 4000, 5000);
        std::string detail, cf;
        Run(kClassInPage, IDD_PPG_CLASSIN, [&](Sheet& s) {
            detail = s.GetText(IDC_CI_DETAIL);
            cf = s.GetText(IDC_CI_CF);
            s.PressButton(IDOK);
        });
        // Both heights are 1000 units, 4000 - 3000 and 5000 - 4000. The expected text goes through
        // the same conversion and rounding; in inches, at 720 units to the inch, it is 1.39.
        const std::string thousand = UNITftostr(unit, LPtoUNIT(unit, 1000)).c_str();
        EXPECT_EQ(detail, thousand);
        EXPECT_EQ(cf, thousand);
        // The exact positions must survive the rounded display. An end of 5000 is 6.94 in to two
        // places, and 6.94 in converts back to about 4997, so storing the reconverted text would
        // show here.
        EXPECT_EQ(Stored(), (std::vector<int>{1000, 3000, 4000, 5000}));
    }
}

TEST_F(ClassInPage, AnotherFormatTypeDisablesEverythingAndWritesOnlyTheSeparateBit) {
    m_info.SetFormatType(1);
    m_info.GetMedConst()->SetByte(28, 0x04 | 0x01);
    Positions(1000, 3000, 4000, 5000);
    bool enabled = true, previewShown = true;
    Run(kClassInPage, IDD_PPG_CLASSIN, [&](Sheet& s) {
        // One control left enabled is enough to make this true and fail the test.
        enabled = s.IsEnabled(IDC_CI_START) || s.IsEnabled(IDC_CI_DETAILBTN);
        previewShown = (Page()->m_preview.GetStyle() & WS_VISIBLE) != 0;
        s.PressButton(IDOK);
    });
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(previewShown);
    // Byte 28 started as 0x05, so both bits have to come through IDOK.
    EXPECT_EQ(m_info.GetMedConst()->Byte(28), 0x05);
    EXPECT_EQ(Stored(), (std::vector<int>{1000, 3000, 4000, 5000}));
}

TEST_F(ClassInPage, AnInnerPairOutOfOrderShowsADetailHeightOf0) {
    // Word 392 less word 390 is 3000 - 4000 = -1000, which must show as 0 and not as a negative
    // height.
    Positions(1000, 4000, 3000, 5000);
    std::string detail;
    Run(kClassInPage, IDD_PPG_CLASSIN, [&](Sheet& s) { detail = s.GetText(IDC_CI_DETAIL); });
    EXPECT_EQ(detail, "0.00");
}

TEST_F(ClassInPage, EachRefusalMovesTheFocusAndKeepsThePage) {
    struct Case {
        int id;
        const char* text;
        UINT message;
        int focus;
    };
    // 22.51 is just past the largest length of 22.50 and is refused at its own field. The last two
    // rows are about the sum: the end is at 6.94 and both heights are 1.39, so a start of 6.00
    // needs 8.78, and a detail height of 5.00 needs 1.39 + 5.00 + 1.39 = 7.78. That refusal puts
    // the focus on the start, even when the detail height was typed.
    const Case cases[] = {
        {IDC_CI_START, "22.51", 4509, IDC_CI_START},   {IDC_CI_END, "22.51", 4509, IDC_CI_END},
        {IDC_CI_DETAIL, "22.51", 4509, IDC_CI_DETAIL}, {IDC_CI_CF, "22.51", 4509, IDC_CI_CF},
        {IDC_CI_START, "6.00", 4512, IDC_CI_START},    {IDC_CI_DETAIL, "5.00", 4512, IDC_CI_START}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        seam::Clear();
        bool kept = false;
        int focus = 0;
        Run(kClassInPage, IDD_PPG_CLASSIN, [&](Sheet& s) {
            s.SetText(c.id, c.text);
            kept = !s.ClickTab(0);
            focus = s.FocusId();
            s.PressButton(IDCANCEL);
        });
        EXPECT_TRUE(kept);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(LastArgument(), "1");
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(Stored(), (std::vector<int>{1000, 3000, 4000, 5000}));
    }
}

TEST_F(ClassInPage, PositionsRoundedApartStillKeepTheirOrder) {
    // In millimetres the end rounds down and both heights up: subtracting
    // the rounded heights from the end would put 390 before the start.
    m_info.SetUnit(2);
    Run(kClassInPage, IDD_PPG_CLASSIN, [&](Sheet& s) {
        // In units, 99.7 mm is about 2826.1, 100.1 mm about 2837.5 and 0.2 mm about 5.7. Rounded,
        // the end less two heights is 2837 - 6 - 6 = 2825, one below the start at 2826.
        s.SetText(IDC_CI_START, "99.7");
        s.SetText(IDC_CI_END, "100.1");
        s.SetText(IDC_CI_DETAIL, "0.2");
        s.SetText(IDC_CI_CF, "0.2");
        s.PressButton(IDOK);
    });
    const std::vector<int> p = Stored();
    EXPECT_LE(p[0], p[1]);
    EXPECT_LE(p[1], p[2]);
    EXPECT_LE(p[2], p[3]);
    // The start and the end must be exactly what was typed; only the two inner positions may give
    // way to keep the order.
    EXPECT_EQ(p[0], UNITtoLP(2, 99.7f));
    EXPECT_EQ(p[3], UNITtoLP(2, 100.1f));
}

TEST_F(ClassInPage, TheListWindowsOfferAddAndUpdate) {
    Positions(1000, 3000, 4000, 5040);         // the end at 7.00 in
    m_info.AddCtrlFooterPart("CF1", 4320, 1);  // fixed at 6.00 in
    m_info.AddDetailPart("DE1", 720, 0);
    // The form height, 11.00 in at 720 units to the inch, which the end list falls back on below.
    m_info.GetMedConst()->SetWord(20, 7920);
    struct Seen {
        std::string caption, value, kind;
        bool add = false, note = false;
    };
    Seen end, cf, detail;
    std::string afterUpdate, afterAdd, capped;
    // Takes down what a list window shows. It has to be called from within the script, while the
    // window exists.
    auto seen = [&](CDlgPartList* w) {
        Seen v;
        CString caption;
        w->GetWindowText(caption);
        v.caption = caption.c_str();
        v.value = Text(w, IDC_PL_VALUE);
        v.kind = Text(w, IDC_PL_KIND);
        v.add = w->GetDlgItem(IDC_PL_ADD)->IsWindowEnabled() != 0;
        v.note = (w->GetDlgItem(IDC_PL_FIXEDNOTE)->GetStyle() & WS_VISIBLE) != 0;
        return v;
    };
    Run(kClassInPage, IDD_PPG_CLASSIN, [&](Sheet& s) {
        s.PressButton(IDC_CI_ENDBTN);  // no page footers: the form height
        end = seen(Page()->m_pEndList);
        // The offer is the end at 5040 less the footer's start at 4320, which is 720 units or 1.00
        // in.
        s.PressButton(IDC_CI_CFBTN);  // the end less the footer's start
        cf = seen(Page()->m_pCFList);
        // Update replaces the field with the offered value, so 1.39 becomes 1.00.
        Click(Page()->m_pCFList, IDC_PL_UPDATE);
        afterUpdate = s.GetText(IDC_CI_CF);
        s.PressButton(IDC_CI_DETAILBTN);
        detail = seen(Page()->m_pDetailList);
        // Add puts the offered 1.00 on top of the 1.39 already in the field, giving 2.39.
        Click(Page()->m_pDetailList, IDC_PL_ADD);
        afterAdd = s.GetText(IDC_CI_DETAIL);
        // Adding 1.00 to 22.00 would give 23.00; the field must stop at 22.50, the largest length
        // the page accepts.
        s.SetText(IDC_CI_DETAIL, "22.00");
        Click(Page()->m_pDetailList, IDC_PL_ADD);
        capped = s.GetText(IDC_CI_DETAIL);
        s.PressButton(IDCANCEL);
    });
    // Window texts are Shift-JIS while this source is UTF-8, so the expected captions are
    // converted before comparing.
    auto sjis = [](const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); };
    EXPECT_EQ(end.caption, sjis("終了位置"));
    EXPECT_EQ(end.value, "11.00in");
    EXPECT_TRUE(end.kind.empty());
    // Add is enabled for the detail list alone; the end and CF lists only offer a value to take
    // over.
    EXPECT_FALSE(end.add);
    EXPECT_EQ(cf.caption, sjis("制御脚書き/CF"));
    EXPECT_EQ(cf.value, "1.00in");
    EXPECT_EQ(cf.kind, MyLoadString(65));
    EXPECT_FALSE(cf.add);
    EXPECT_TRUE(cf.note);
    EXPECT_EQ(afterUpdate, "1.00");
    EXPECT_EQ(detail.caption, sjis("明細/DE"));
    EXPECT_EQ(detail.value, "1.00in");
    EXPECT_EQ(detail.kind, MyLoadString(66));
    EXPECT_TRUE(detail.add);
    EXPECT_FALSE(detail.note);
    EXPECT_EQ(afterAdd, "2.39");
    EXPECT_EQ(capped, "22.50");
}

TEST_F(ClassInPage, TheFocusedValueIsMarked) {
    std::vector<int> marks;
    Run(kClassInPage, IDD_PPG_CLASSIN, [&](Sheet&) {
        // The ids are not in the order of their marks, so a mark that merely counted focus changes
        // would fail. The detail button has to mark the same item as its field.
        for (int id : {IDC_CI_END, IDC_CI_DETAILBTN, IDC_CI_START, IDC_CI_CF}) {
            Page()->GetDlgItem(id)->SetFocus();
            marks.push_back(Page()->m_preview.GetFocusItem());
        }
    });
    EXPECT_EQ(marks, (std::vector<int>{2, 3, 1, 4}));
}

TEST(ClassInPreview, GoldenPicturesOfEachFocusItem) {
    // This test has no fixture, so it prepares the application object itself before anything is
    // drawn.
    plat::wnd::EnsureApplication();
    // 1 to 4 are the marks the page sets for its fields; 0 is drawn as well, as a picture of its
    // own.
    for (int item = 0; item <= 4; ++item) {
        SCOPED_TRACE(item);
        CClassInPreview preview;
        preview.SetFocusItem(item);
        QImage image(160, 240, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so whatever Draw leaves untouched would vary from run
        // to run without this fill.
        image.fill(Qt::white);
        HDC hdc = plat::gdi::CreateImageDC(&image);
        preview.Draw(CDC::FromHandle(hdc), CRect(0, 0, 160, 240));
        // The device context that draws on the image is released before the image is compared.
        DeleteDC(hdc);
        const std::string name = "classinpreview_" + std::to_string(item);
        qivtest::ExpectGolden(name.c_str(), image);
    }
}

}  // namespace
