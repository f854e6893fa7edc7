// The layout previews and the paper preview: each picture for its codes
// against golden pictures, the redraw only when the codes change, the
// column count taken into 1..3 and the paper preview's scale.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>
#include <tuple>

#include "goldenimage.h"
#include "plat/dc.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
#include "wizctrls.h"
#include "wizres.h"

namespace {

QImage ImageOfBitmap(CBitmap* bitmap) {
    if (bitmap == nullptr) return {};
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr)) return {};
    CBitmap* old = mem.SelectObject(bitmap);
    const QImage* image = plat::gdi::ImageOf(mem.m_hDC);
    QImage copy = image != nullptr ? image->copy() : QImage();
    mem.SelectObject(old);
    return copy;
}

HBITMAP Handle(CWizLayoutPreview& p) {
    return p.GetPicture() ? static_cast<HBITMAP>(*p.GetPicture()) : nullptr;
}

TEST(Previews, SlipPicturesByCode) {
    plat::wnd::EnsureApplication();
    const struct {
        const char* name;
        int h, b, t;
    } cases[] = {{"slip_plain", 0x01, 0x13, 0x00},
                 {"slip_two_columns_tail", 0x22, 0x24, 0x01},
                 {"slip_three_columns", 0x31, 0x32, 0x00},
                 {"slip_no_header", 0x00, 0x15, 0x01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWizSlipPreview preview;
        preview.SetCodes(c.h, c.b, c.t);
        const QImage image = ImageOfBitmap(preview.GetPicture());
        ASSERT_EQ(image.size(), QSize(151, 179));
        qivtest::ExpectGolden(c.name, image);
    }
    // The same codes again draw nothing new.
    CWizSlipPreview preview;
    preview.SetCodes(1, 3, 0);
    HBITMAP first = Handle(preview);
    preview.SetCodes(1, 3, 0);
    EXPECT_EQ(Handle(preview), first);
    preview.SetCodes(1, 4, 0);
    EXPECT_NE(Handle(preview), first);
}

// Slip page 2 shows one fixed picture whatever repeat count page 1 asked
// for: it draws the first two body lines, dots and the last line, never a
// count of lines of its own.
TEST(Previews, TheSlipBodyPictureNamesNoLineCount) {
    plat::wnd::EnsureApplication();
    CBitmap bitmap;
    bitmap.Attach(::LoadBitmap(plat::res::ModuleHandle("qivwizard"), MAKEINTRESOURCE(IDB_WIZ_SLIP_BODY)));
    const QImage image = ImageOfBitmap(&bitmap);
    ASSERT_EQ(image.size(), QSize(151, 179));
    // The body lines down the picture, below the header: each a box whose
    // border rises from the white sheet.
    const QColor border(70, 110, 190);
    int lines = 0;
    for (int y = 40; y < image.height(); ++y)
        if (image.pixelColor(30, y) == border && image.pixelColor(30, y - 1) == QColor(Qt::white)) ++lines;
    EXPECT_EQ(lines, 3);
}

TEST(Previews, LabelSummaryAndColumnPicturesByCode) {
    plat::wnd::EnsureApplication();
    CWizLabelPreview label;
    label.SetCodes(0x11, 0x23, 0x01);
    qivtest::ExpectGolden("label_2x3", ImageOfBitmap(label.GetPicture()));
    label.SetCodes(0x00, 0x44, 0x00);
    qivtest::ExpectGolden("label_other", ImageOfBitmap(label.GetPicture()));

    CWizSummaryPreview summary;
    summary.SetCodes(4, 0x21, 1);
    qivtest::ExpectGolden("summary_page1", ImageOfBitmap(summary.GetPicture()));
    CWizSummaryPreview second;
    second.SetCodes(0, 4, 0x12, 1);
    QImage page2 = ImageOfBitmap(second.GetPicture());
    EXPECT_EQ(page2.size(), QSize(164, 192));
    qivtest::ExpectGolden("summary_page2_noreport", page2);
    second.SetCodes(0x23, 4, 0x12, 1);
    qivtest::ExpectGolden("summary_page2_report", ImageOfBitmap(second.GetPicture()));
    second.SetCodes(0x11, 4, 0x12, 1);
    qivtest::ExpectGolden("summary_page2_onepage", ImageOfBitmap(second.GetPicture()));

    CWizColumnPreview columns;
    columns.SetCode(7);
    const QImage three = ImageOfBitmap(columns.GetPicture());
    qivtest::ExpectGolden("columns_three", three);
    HBITMAP before = Handle(columns);
    columns.SetCode(5);  // also three: nothing new
    EXPECT_EQ(Handle(columns), before);
    columns.SetCode(0);
    qivtest::ExpectGolden("columns_one", ImageOfBitmap(columns.GetPicture()));
}

// The white sheet's size in the paper picture: the run of white pixels
// across and down through its middle.
QSize SheetSize(const QImage& image) {
    const QRgb white = qRgb(255, 255, 255);
    int w = 0, h = 0;
    for (int x = 0; x < image.width(); ++x) w += image.pixel(x, image.height() / 2 - 3) == white;
    for (int y = 0; y < image.height(); ++y) h += image.pixel(image.width() / 2 - 3, y) == white;
    return {w, h};
}

TEST(Previews, PaperPictureScales) {
    plat::wnd::EnsureApplication();
    CWizPaperPreview paper;
    const struct {
        const char* name;
        int index, landscape, width, length;
        QSize sheet;  // the white inside of the outlined sheet
    } cases[] = {
        {"paper_a4", 1, 0, 0, 0, QSize(5954 / 80 - 2, 8417 / 80 - 2)},
        {"paper_a3_landscape", 0, 1, 0, 0, QSize(11909 / 80 - 2, 8417 / 80 - 2)},
        {"paper_a6", 3, 0, 0, 0, QSize(2808 / 80 - 2, 4176 / 80 - 2)},
        {"paper_user_large", 9, 0, 16200, 16200, QSize(16200 / 118 - 2, 16200 / 118 - 2)},
        {"paper_user_small", 9, 0, 2520, 2520, QSize(2520 / 80 - 2, 2520 / 80 - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        paper.SetPaper(c.index, c.landscape, c.width, c.length);
        const QImage image = ImageOfBitmap(paper.GetPicture());
        ASSERT_EQ(image.size(), QSize(152, 180));
        EXPECT_EQ(SheetSize(image), c.sheet);
        qivtest::ExpectGolden(c.name, image);
    }
}

}  // namespace

namespace {

// A dialog whose up-down control tells it about each step.
class SpinHost : public CDialog {
public:
    SpinHost() : CDialog(IDD_WIZ_USERSIZE) {}
    CNumberEdit m_edit;
    CWizSpinCtrl m_spin;
    int m_steps = 0;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_edit.SubclassDlgItem(IDC_WIZ_USER_WIDTH, this);
        m_spin.SubclassDlgItem(IDC_WIZ_USER_WIDTH_UD, this);
        m_spin.SetDec(2);
        m_spin.SetRange(350, 2250);
        m_edit.SetWindowText("3.50");
        return TRUE;
    }
    afx_msg LRESULT OnSpinStep(WPARAM, LPARAM) {
        ++m_steps;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SpinHost, CDialog)
    ON_MESSAGE(WM_WIZ_SPINSTEP, OnSpinStep)
END_MESSAGE_MAP()

TEST(Previews, TheWizardSpinTellsItsPageOfEachStep) {
    plat::wnd::EnsureApplication();
    SpinHost host;
    plat::msgseam::SetDialogScript(IDD_WIZ_USERSIZE, [&](plat::msgseam::ModalDialog& d) {
        auto& sd = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        NMUPDOWN step{};
        step.hdr.hwndFrom = host.m_spin.m_hWnd;
        step.hdr.idFrom = IDC_WIZ_USER_WIDTH_UD;
        step.hdr.code = UDN_DELTAPOS;
        step.iDelta = 1;
        const LRESULT refused =
            ::SendMessage(sd.Hwnd(), WM_NOTIFY, IDC_WIZ_USER_WIDTH_UD, reinterpret_cast<LPARAM>(&step));
        EXPECT_EQ(refused, 0);
        EXPECT_EQ(d.GetText(IDC_WIZ_USER_WIDTH), "3.51");
        d.PressButton(IDCANCEL);
    });
    host.DoModal();
    plat::msgseam::RemoveDialogScript(IDD_WIZ_USERSIZE);
    EXPECT_EQ(host.m_steps, 1);
}

TEST(Previews, TheWizardPictureFillsItsControl) {
    plat::wnd::EnsureApplication();
    // Drawn as the welcome page draws it: stretched over its control, at its own size and at twice it.
    for (const auto& [name, w, h] :
         {std::tuple{"wizard_picture", 158, 135}, std::tuple{"wizard_picture_large", 316, 270}}) {
        SCOPED_TRACE(name);
        CClientDC screen(nullptr);
        CDC mem;
        ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, w, h));
        CBitmap* old = mem.SelectObject(&bitmap);
        mem.FillSolidRect(0, 0, w, h, RGB(255, 0, 0));
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.hDC = mem.m_hDC;
        item.rcItem = RECT{0, 0, w, h};
        CWizPicture picture;
        picture.DrawItem(&item);
        mem.SelectObject(old);
        const QImage image = ImageOfBitmap(&bitmap);
        ASSERT_EQ(image.width(), w);
        // Nothing of the red ground shows: the picture covers the control.
        EXPECT_NE(image.pixelColor(0, 0), QColor(255, 0, 0));
        EXPECT_NE(image.pixelColor(w - 1, h - 1), QColor(255, 0, 0));
        qivtest::ExpectGolden(name, image);
    }
}

}  // namespace
