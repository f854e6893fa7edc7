// The owner-drawn controls and the preview windows as the window layer has
// them draw: each list's entries drawn through the parent's WM_DRAWITEM
// (reflected to the list) onto a picture, compared with golden pictures;
// QIV_UPDATE_GOLDEN=1 writes them anew.
#include <QImage>

#include <functional>

#include "colorctl.h"
#include "ctlfixture.h"
#include "goldenimage.h"
#include "linecmb.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "preview.h"

namespace {

using namespace ctltest;

constexpr int kWidth = 160;
constexpr int kRow = 18;

QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

class OwnerDraw : public ControlTest {
protected:
    // An owner-drawn drop-down list subclassed by the object under test.
    void Subclass(CComboBox& combo, UINT id, DWORD strings = CBS_HASSTRINGS) {
        ASSERT_TRUE(MakeControl(parent, "ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | strings | WS_VSCROLL,
                                CRect(5, 5, 5 + kWidth, 200), id));
        ASSERT_TRUE(combo.SubclassDlgItem(id, &parent));
    }
    // Every entry of the list, one row under the other, as the list draws it.
    QImage DrawList(CComboBox& combo) {
        int n = combo.GetCount();
        QImage image(kWidth, std::max(n, 1) * kRow, QImage::Format_RGB32);
        image.fill(Qt::white);
        HDC hdc = plat::gdi::CreateImageDC(&image);
        for (int i = 0; i < n; ++i) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_COMBOBOX;
            dis.CtlID = static_cast<UINT>(combo.GetDlgCtrlID());
            dis.itemID = static_cast<UINT>(i);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.hwndItem = combo.m_hWnd;
            dis.hDC = hdc;
            dis.rcItem = RECT{0, i * kRow, kWidth, (i + 1) * kRow};
            dis.itemData = combo.GetItemData(i);
            parent.SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        }
        DeleteDC(hdc);
        return image;
    }
};

TEST_F(OwnerDraw, LineKindsAreDrawnWithTheFigureStyles) {
    // The native overlay's kinds, in the order its ruled-line page lists them.
    static const int kinds[] = {1, 2, 3, 4, 8, 9, 10, 6, 11, 12, 12, 5};
    CStringList names;
    for (int i = 0; i < 12; ++i) names.AddTail(CString("kind"));
    CLineStyleCmb combo;
    Subclass(combo, 300);
    combo.m_pKindTable = kinds;
    combo.m_nKindCount = 12;
    combo.m_pNameList = &names;
    combo.m_crColor = RGB(0, 0, 160);
    combo.LoadList();
    ASSERT_EQ(combo.GetCount(), 12);
    QImage image = DrawList(combo);
    qivtest::ExpectGolden("linestyle_list", image);
    // The solid sample is unbroken in the sample colour.
    for (int x = 10; x < kWidth - 10; x += 7) EXPECT_EQ(At(image, x, kRow / 2), QColor(0, 0, 160)) << x;
}

TEST_F(OwnerDraw, LineWidthsShowTheirTextAndWidth) {
    static const int widths[] = {2, 5, 10, 20, 40, 200};
    CStringList texts;
    for (const char* t : {"0.2pt", "0.5pt", "1.0pt", "2.0pt", "4.0pt", "20.0pt"}) texts.AddTail(t);
    CLineWidthCmb combo;
    Subclass(combo, 301);
    combo.m_crColor = RGB(0, 0, 0);
    combo.LoadList(&texts, widths, 6);
    ASSERT_EQ(combo.GetCount(), 6);
    EXPECT_EQ(combo.GetWidth(5), 200);
    EXPECT_EQ(combo.GetWidth(6), -1);
    QImage image = DrawList(combo);
    qivtest::ExpectGolden("linewidth_list", image);
    // Wider entries draw thicker lines: count the inked rows at the sample's middle.
    auto inked = [&](int row) {
        int n = 0;
        for (int y = row * kRow; y < (row + 1) * kRow; ++y) n += At(image, kWidth - 20, y) == QColor(0, 0, 0);
        return n;
    };
    EXPECT_EQ(inked(0), 1);
    EXPECT_LT(inked(3), inked(4));
    EXPECT_EQ(inked(5), kRow - 4);  // held within the row
}

TEST_F(OwnerDraw, ShadesAreDrawnWithTheirPatterns) {
    // The native overlay's first entries and a printer overlay's, ids as the shading page gives them.
    static const UINT ids[] = {0, 780, 784, 788, 795, 782, 903, 905};
    CStringList names;
    for (const char* t : {"none", "5%", "25%", "50%", "90%", "100%", "q50", "q90"}) names.AddTail(t);
    CShadeCmb combo;
    Subclass(combo, 302);
    combo.m_crHatch = RGB(0, 128, 0);
    combo.m_crLine = RGB(0, 0, 0);
    combo.m_pNameList = &names;
    combo.m_pPatternIds = ids;
    combo.m_nPatternCount = 8;
    combo.LoadList();
    QImage image = DrawList(combo);
    qivtest::ExpectGolden("shade_list", image);
    BYTE rows[8];
    EXPECT_TRUE(CShadeCmb::GetPatternRows(788, rows));
    EXPECT_EQ(rows[0], 0x55);
    EXPECT_FALSE(CShadeCmb::GetPatternRows(123, rows));
    // Inside the swatch: nothing for "none", all hatch colour for "100%".
    EXPECT_EQ(At(image, 12, kRow / 2), QColor(255, 255, 255));
    EXPECT_EQ(At(image, 12, 5 * kRow + kRow / 2), QColor(0, 128, 0));
}

TEST_F(OwnerDraw, ColourListAndButtonShowTheirColours) {
    static const COLORREF table[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255)};
    CStringList names;
    names.AddTail("black");
    names.AddTail("red");  // the third colour has no name: it shows empty
    CColorCmb combo;
    Subclass(combo, 303, 0);  // a template that did not ask for texts: the list keeps them all the same
    combo.m_pColorTable = table;
    combo.m_nColorCount = 3;
    combo.m_pNameList = &names;
    combo.LoadList();
    combo.SetCurSel(2);
    combo.LoadList();  // a reload keeps the choice
    EXPECT_EQ(combo.GetCurSel(), 2);
    CString name;
    combo.GetLBText(1, name);
    EXPECT_EQ(name, CString("red"));
    combo.GetLBText(2, name);
    EXPECT_TRUE(name.IsEmpty());
    // The field as the window paints it shows the chosen colour.
    QImage field = plat::wnd::GrabWindow(combo.m_hWnd);
    int blue = 0;
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x) blue += QColor(field.pixel(x, y)) == QColor(0, 0, 255);
    EXPECT_GT(blue, 20);
    QImage image = DrawList(combo);
    for (int i = 0; i < 3; ++i) {
        COLORREF c = table[i];
        EXPECT_EQ(At(image, 10, i * kRow + kRow / 2), QColor(GetRValue(c), GetGValue(c), GetBValue(c))) << i;
    }

    CColorBtn button;
    ASSERT_TRUE(MakeControl(parent, "Button", BS_OWNERDRAW, CRect(200, 5, 240, 30), 304));
    ASSERT_TRUE(button.SubclassDlgItem(304, &parent));
    button.SetColor(RGB(0, 200, 0));
    EXPECT_EQ(button.GetColor(), RGB(0, 200, 0));
    QImage face(40, 25, QImage::Format_RGB32);
    face.fill(Qt::white);
    HDC hdc = plat::gdi::CreateImageDC(&face);
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = 304;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = hdc;
    dis.rcItem = RECT{0, 0, 40, 25};
    parent.SendMessage(WM_DRAWITEM, 304, reinterpret_cast<LPARAM>(&dis));
    DeleteDC(hdc);
    EXPECT_EQ(At(face, 20, 12), QColor(0, 200, 0));
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(parent.Count(BN_CLICKED, 304), 1);  // the page picks the colour
}

// --- preview windows -----------------------------------------------------------------------------

TEST_F(OwnerDraw, PreviewsMarkThePartBeingEdited) {
    CCharPrvwWnd chars;
    CRectPrvwWnd rect;
    CBmpItmPrvwWnd radio;
    CRepeatPreview repeat;
    CRepeatCopyPreview copy;
    struct Case {
        const char* name;
        CPrvwWnd* wnd;
        std::function<void(int)> mark;  // 1 marks the part, 0 marks nothing
    } cases[] = {
        {"text position", &chars, [&](int on) { chars.m_nSelect = on ? 1 : CPrvwWnd::kNoMark; }},
        {"rectangle edge", &rect, [&](int on) { rect.m_nSelect = on ? 3 : CPrvwWnd::kNoMark; }},
        {"ellipse radius",
         &rect,
         [&](int on) {
             rect.m_nKind = 4;
             rect.m_nSelect = on ? 6 : CPrvwWnd::kNoMark;
         }},
        {"radio label", &radio, [&](int on) { radio.m_nSelect = on ? 1 : CPrvwWnd::kNoMark; }},
        {"repeat pitch",
         &repeat,
         [&](int on) {
             repeat.m_nCols = 3;
             repeat.m_nRows = 2;
             repeat.m_nSelect = on ? REPPRV_HPITCH : 0;
         }},
        {"copied kinds", &copy, [&](int on) { copy.m_bTarget[2] = on; }},
    };
    auto redCount = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == QColor(255, 0, 0);
        return n;
    };
    UINT id = 820;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.wnd->m_hWnd) {
            ASSERT_TRUE(c.wnd->Create("StrPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 130, 110),
                                      &parent, id++));
        }
        for (int on : {0, 1}) {
            c.mark(on);
            c.wnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            QImage image(120, 100, QImage::Format_RGB32);
            image.fill(Qt::white);
            HDC hdc = plat::gdi::CreateImageDC(&image);
            c.wnd->Draw(CDC::FromHandle(hdc), CRect(0, 0, 120, 100));
            DeleteDC(hdc);
            if (on)
                EXPECT_GT(redCount(image), 10);
            else
                EXPECT_EQ(redCount(image), 0);
        }
    }
}

}  // namespace
