// The view's clipboard with other programs: the selected names as text, the
// selection as a bitmap, pasted pictures as overlay images and the image
// tool's picture, with pictures as another program gives them and damaged
// ones refused.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstring>
#include <string>

#include "dibitmap.h"
#include "goldenimage.h"
#include "kladedoc.h"
#include "ovdimage.h"
#include "plat/clipboard.h"
#include "plat/msgseam.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;
namespace seam = plat::msgseam;

namespace {

// The test form with messages recorded, old records cleared and the clipboard emptied after Build,
// so the texts, pictures and messages a test finds come from its own steps.
struct ClipForm : ViewForm {
    ClipForm() {
        // Without a view the form stays unbuilt, so the tests assert f.view before they use
        // anything else.
        if (!view) return;
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        Build();
        Empty();
    }
    // ASSERT_TRUE returns without a value on failure, which a constructor does not allow, so this
    // has to be a void function of its own.
    static void Empty() {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    CMedItem* Find(const char* name) { return viewtest::FindItem(mng, name); }
};

// Puts a 14-byte BMP file header in front of the packed DIB so that Qt can decode it. The image
// stays null if the clipboard does not open, holds no CF_DIB or the bytes do not decode.
QImage ClipboardPicture() {
    QImage image;
    if (!::OpenClipboard(nullptr)) return image;
    if (HANDLE h = ::GetClipboardData(CF_DIB)) {
        auto* memory = static_cast<HGLOBAL>(h);
        const char* dib = static_cast<const char*>(GlobalLock(memory));
        const SIZE_T size = GlobalSize(memory);
        QByteArray file("BM", 2);
        const uint32_t total = static_cast<uint32_t>(14 + size);
        BITMAPINFOHEADER header;
        std::memcpy(&header, dib, sizeof header);
        // Up to 8 bits a colour table follows the header, and biClrUsed 0 means a full one, 256
        // entries at 8 bits.
        const uint32_t colours =
            header.biBitCount <= 8 ? (header.biClrUsed ? header.biClrUsed : 1u << header.biBitCount) : 0;
        // With a 40-byte header, 24 bits give 14 + 40 = 54 and 8 bits with a full table 14 + 40 +
        // 256 * 4 = 1078. Compression 3, bit fields, adds 12 bytes for three colour masks.
        const uint32_t offset = 14 + header.biSize + colours * 4 + (header.biCompression == 3 ? 12 : 0);
        file.append(reinterpret_cast<const char*>(&total), 4);
        file.append(QByteArray(4, '\0'));
        file.append(reinterpret_cast<const char*>(&offset), 4);
        file.append(dib, static_cast<qsizetype>(size));
        image.loadFromData(file, "BMP");
        // The handle still belongs to the clipboard, so it is unlocked here but not freed.
        GlobalUnlock(memory);
    }
    ::CloseClipboard();
    return image;
}

// A packed 24-bit DIB of w x h pixels, grey, at a resolution.
std::string Dib(int w, int h, LONG pelsPerMeter) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = w;
    header.biHeight = h;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biXPelsPerMeter = pelsPerMeter;
    header.biYPelsPerMeter = pelsPerMeter;
    // DIB rows are padded to four bytes: 50 pixels need 150 bytes and get 152, 100 pixels fit
    // exactly in 300.
    const size_t row = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    header.biSizeImage = static_cast<DWORD>(row * static_cast<size_t>(h));
    std::string out(reinterpret_cast<const char*>(&header), sizeof header);
    out.append(header.biSizeImage, '\x80');
    return out;
}

void PutDib(const std::string& dib) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The clipboard wants movable memory and takes the block over, so it is not freed here. The
    // size is the string's own, so a cut-off picture goes out as it is.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    std::memcpy(GlobalLock(block), dib.data(), dib.size());
    GlobalUnlock(block);
    ::SetClipboardData(CF_DIB, block);
    ::CloseClipboard();
}

// Another program's picture, as the window system's clipboard carries it.
void PutPng(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The clipboard takes ownership of the mime data in setMimeData, so there is no delete.
    auto* data = new QMimeData;
    data->setData("image/png", png);
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

TEST(ViewClipboard, NamesGoOutAsLinesAndOnlyWhenThereAreAny) {
    ClipForm f;
    ASSERT_NE(f.view, nullptr);
    // Nothing selected, or only overlay objects: no text.
    EXPECT_EQ(f.view->CopyNamesAsText(), 0);
    // The overlay object stays selected to the end, so the later texts also show that it adds no
    // line.
    f.ovd->AddOvdItemSelect(f.ovd->OvdItemList.GetHead());
    EXPECT_EQ(f.view->CopyNamesAsText(), 0);
    EXPECT_EQ(viewtest::ClipboardText(), "");

    CMedItem* amount = f.Find("Amount");
    amount->SetItemName("A");
    f.mng->AddMedItemSelect(amount);
    EXPECT_EQ(f.view->CopyNamesAsText(), 1);
    EXPECT_EQ(viewtest::ClipboardText(), "A\r\n");
    f.mng->AddMedItemSelect(f.Find("Total"));
    EXPECT_EQ(f.view->CopyNamesAsText(), 1);
    EXPECT_EQ(viewtest::ClipboardText(), "A\r\nTotal\r\n");
}

TEST(ViewClipboard, TheSelectionsBitmapShowsItsObjectsInPlace) {
    ClipForm f;
    ASSERT_NE(f.view, nullptr);
    EXPECT_EQ(f.view->CopyAsBitmap(), 0);
    // The caption of the head and the rule among the body's partition
    // lines: two partitions.
    CMedItem* caption = f.Find("Caption");
    f.mng->AddMedItemSelect(caption);
    COvdItemGraph* rule = f.body->GetGraphItemList().GetTail();
    f.mng->AddGraphItemSelect(rule);
    CRect head, body, frameLP;
    f.mng->GetPartRect(f.head, head);
    f.mng->GetPartRect(f.body, body);
    f.mng->GetItmRect(caption, frameLP, 1);
    frameLP.OffsetRect(head.TopLeft());
    CRect line(rule->GetItmStrPos(), rule->GetItmEndPos());
    line.OffsetRect(body.TopLeft());
    // A level line makes a rectangle without height, and a union ignores empty rectangles. Four
    // units above and below keep the rule in the frame.
    line.InflateRect(0, 4);
    frameLP |= line;
    // The objects were selected through the manager, so the test sets the tracker's frame itself,
    // here in logical units and below in device pixels.
    f.view->m_tracker.m_rectLP = frameLP;
    CRect frame = frameLP;
    f.view->CreateDrawDC()->LPtoDP(&frame);
    f.view->m_tracker.m_rect = frame;
    ASSERT_FALSE(frame.IsRectEmpty());
    ASSERT_EQ(f.view->CopyAsBitmap(), 1);
    const QImage picture = ClipboardPicture();
    ASSERT_FALSE(picture.isNull());
    // The pixels on both edges count: a frame 200 wide gives a picture of 201.
    EXPECT_EQ(picture.size(), QSize(frame.Width() + 1, frame.Height() + 1));
    qivtest::ExpectGolden("clip_selection", picture.convertToFormat(QImage::Format_RGB32));
}

TEST(ViewClipboard, APastedPictureKeepsItsScreenSize) {
    ClipForm f;
    ASSERT_NE(f.view, nullptr);
    EXPECT_EQ(f.view->PasteImage(CPoint(0, 0)), 0);  // nothing there
    const INT_PTR steps = f.doc->GetUndoMng()->m_UndoList.GetCount();
    for (int zoom : {100, 200}) {
        f.view->SetZoom(zoom);
        PutDib(Dib(100, 50, 3780));
        ASSERT_EQ(f.view->PasteImage(CPoint(300, 400)), 1) << zoom;
        auto* image = dynamic_cast<COvdItemImage*>(f.ovd->OvdItemList.GetTail());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetImgType(), 0xF0);
        EXPECT_EQ(image->GetItmStrPos(), CPoint(300, 400));
        // 100 pixels are 750 units at 100 %, half that at 200 %.
        const CSize size = image->GetItmEndPos() - image->GetItmStrPos();
        // At 200 % the sizes are 375 and 187.5 units; the division gives 187, and the tolerance of
        // 1 takes up the rounding.
        EXPECT_NEAR(size.cx, 75000 / zoom, 1);
        EXPECT_NEAR(size.cy, 37500 / zoom, 1);
        EXPECT_EQ(static_cast<CUndoRecord*>(f.doc->GetUndoMng()->m_UndoList.GetTail())->GetKind(), 3);
    }
    // One undo step for each of the two pastes.
    EXPECT_EQ(f.doc->GetUndoMng()->m_UndoList.GetCount(), steps + 2);

    // Another program's PNG is taken too; a damaged picture is refused
    // without a message and changes nothing.
    QImage png(40, 20, QImage::Format_RGB32);
    png.fill(Qt::red);
    PutPng(png);
    EXPECT_EQ(f.view->PasteImage(CPoint(0, 0)), 1);
    std::string damaged = Dib(100, 50, 3780);
    // Half of 15040 bytes is 7520: the header is whole and still promises 15000 bytes of pixels.
    damaged.resize(damaged.size() / 2);
    PutDib(damaged);
    const INT_PTR count = f.ovd->OvdItemList.GetCount();
    EXPECT_EQ(f.view->PasteImage(CPoint(0, 0)), 0);
    EXPECT_EQ(f.ovd->OvdItemList.GetCount(), count);
    EXPECT_TRUE(viewtest::MessageNumbers().empty());
}

TEST(ViewClipboard, TheImageToolsPictureAndAMainframeResolution) {
    ClipForm f;
    ASSERT_NE(f.view, nullptr);
    std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
    // Nothing on the clipboard, or a damaged picture: the built-in picture.
    for (bool damaged : {false, true}) {
        // 60 bytes are the 40-byte header and 20 bytes of the first row.
        if (damaged) PutDib(Dib(100, 50, 3780).substr(0, 60));
        COvdItemImage* image = f.view->CreateImageItem(dc.get());
        ASSERT_NE(image, nullptr) << damaged;
        ASSERT_NE(image->GetBitinfohed(), nullptr);
        // The width tells the pictures apart: 96 is the built-in one, 100 would be the one on the
        // clipboard.
        EXPECT_EQ(image->GetBitinfohed()->biWidth, 96);
        delete image;
    }
    // A mainframe overlay: 600 x 300 pixels at 96 dpi become 200 dpi.
    f.ovd->SetOvdType(1);
    PutDib(Dib(600, 300, 3780));
    COvdItemImage* image = f.view->CreateImageItem(dc.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImgDsp(), 0xC3);
    EXPECT_EQ(image->GetPixel(), CSize(600, 300));
    // 600 pixels at 200 dpi are 3 inches, and at 720 units to the inch that is 2160; 300 pixels
    // make 1080.
    EXPECT_EQ(image->GetItmEndPos() - image->GetItmStrPos(), CSize(2160, 1080));
    // 7800 pixels per metre are about 198 dpi. The resolution changes while the pixel count stays
    // 600 x 300.
    EXPECT_EQ(image->GetBitinfohed()->biXPelsPerMeter, 7800);
    delete image;
}
