// Metafiles: a recording played back equals the direct drawing pixel for
// pixel, survives its file, scales onto other devices, stays inside the
// player's clip, and damaged bytes are refused, as are crafted recordings
// whose check sums are right. Each kind of drawing, played at its own size,
// smaller and larger, looks as it does drawn directly at that size, and a
// form page recorded as the print stream records it plays as its golden
// pictures.
#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "goldenimage.h"
#include "plat/metafile.h"
#include "testenv.h"

namespace {

// Size of the scene in pixels at 96 dpi. The metafile's frame is derived from it in hundredths of
// a millimetre: 200 * 2540 / 96 = 5291 and 120 * 2540 / 96 = 3175.
constexpr int kW = 200, kH = 120;

// Shapes, hatches, raster operations, text, pixels, blits and a clip.
void Scene(HDC dc) {
    // The scene runs unchanged on an image context and on a metafile context, which is what lets
    // the tests compare the two. The context's own pen, brush and font are kept and put back at
    // the end, before the objects made here are deleted.
    HPEN red = CreatePen(PS_SOLID, 2, RGB(200, 0, 0));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 180));
    HGDIOBJ oldPen = SelectObject(dc, red);
    HGDIOBJ oldBrush = SelectObject(dc, hatch);
    Rectangle(dc, 10, 10, 90, 60);
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    SelectObject(dc, green);
    Ellipse(dc, 100, 10, 190, 60);
    // A pattern brush aligned to a brush origin.
    BYTE rows[16];
    for (int i = 0; i < 8; ++i) {
        // Row i has just the i-th bit from the left cleared, for example 0x7F for row 0 and 0xBF
        // for row 1. Cleared bits take the text colour, so the pattern is a diagonal line. Rows of
        // a bitmap are padded to 16 bits, hence the second byte.
        rows[2 * i] = static_cast<BYTE>(~(0x80 >> i));
        rows[2 * i + 1] = 0;
    }
    HBITMAP pat = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH patBrush = CreatePatternBrush(pat);
    SetTextColor(dc, RGB(120, 0, 120));
    // The origin shifts the pattern by 3 and 5 pixels. A player that lost it would draw the right
    // brush in the wrong phase, which shows in a pixel comparison.
    SetBrushOrgEx(dc, 3, 5, nullptr);
    RECT band{10, 66, 190, 80};
    FillRect(dc, &band, patBrush);
    // XOR lines across everything, a pixel and an inverted box.
    SelectObject(dc, GetStockObject(WHITE_PEN));
    // XOR with white inverts what lies beneath, so the outcome depends on everything drawn before
    // and playback has to keep the order.
    SetROP2(dc, R2_XORPEN);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, kW, kH);
    MoveToEx(dc, 0, kH - 1, nullptr);
    LineTo(dc, kW, 0);
    // Back to plain copying, or the shapes that follow would be XORed as well.
    SetROP2(dc, R2_COPYPEN);
    SetPixelV(dc, 5, 100, RGB(250, 0, 0));
    RECT inv{150, 70, 170, 110};
    // The box reaches over the lower part of the pattern band (y 70 to 80) and over blank paper,
    // so both are inverted.
    InvertRect(dc, &inv);
    // Text in a Japanese face.
    LOGFONT lf{};
    lf.lfHeight = -18;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, SJ("ＭＳ ゴシック"));
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // The length is the byte count of the converted string, in which a kanji takes two bytes.
    TextOut(dc, 12, 88, SJ("帳票 ABC"), static_cast<int>(std::strlen(SJ("帳票 ABC"))));
    // A bitmap copied in twice, the second time inverting.
    HDC mem = CreateCompatibleDC(dc);
    // The bitmap is made compatible with dc and not with mem: a new memory context holds a
    // one-pixel monochrome bitmap, and a bitmap matching that would be monochrome too.
    HBITMAP bmp = CreateCompatibleBitmap(dc, 16, 16);
    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    RECT all{0, 0, 16, 16};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT dot{4, 4, 12, 12};
    FillRect(mem, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    BitBlt(dc, 110, 84, 16, 16, mem, 0, 0, SRCCOPY);
    // This copy overlaps the first in an 8 x 8 pixel corner. Its white parts invert what is there
    // and its black square leaves it alone.
    BitBlt(dc, 118, 92, 16, 16, mem, 0, 0, SRCINVERT);
    // Clipped drawing.
    SaveDC(dc);
    // The ellipse is larger than the clip and also runs past the bottom of the picture, so the
    // result depends on the clip being recorded and later lifted. RestoreDC brings back the green
    // brush along with the clip.
    IntersectClipRect(dc, 130, 100, 190, 115);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, 120, 90, 200, 130);
    RestoreDC(dc, -1);
    // The bitmap leaves the memory context before it is deleted, and the pens, brushes and font
    // leave dc before theirs. The metafile must therefore not depend on these objects when it is
    // played.
    SelectObject(mem, oldBmp);
    DeleteObject(bmp);
    DeleteDC(mem);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(font);
    DeleteObject(red);
    DeleteObject(hatch);
    DeleteObject(green);
    DeleteObject(patBrush);
    DeleteObject(pat);
}

QImage White(int w, int h, int dpi = 96) {
    QImage img(w, h, QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre: 96 / 0.0254 is 3779.5, stored as 3780.
    img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    img.fill(Qt::white);
    return img;
}

// The scene recorded on a metafile with a 96-dpi reference context.
HENHMETAFILE Record(const char* file) {
    // The image serves only to give the reference context a resolution. Nothing is drawn on it, so
    // 8 x 8 pixels will do, but it has to outlive the context.
    QImage refImage = White(8, 8);
    HDC ref = plat::gdi::CreateImageDC(&refImage);
    RECT frame{0, 0, kW * 2540 / 96, kH * 2540 / 96};
    // The description is a list of strings, each ended by NUL. The literal's own terminator
    // supplies the NUL that closes the list.
    HDC meta = CreateEnhMetaFile(ref, file, &frame, "Tests\0Scene\0");
    EXPECT_NE(meta, nullptr);
    Scene(meta);
    // Closing ends the recording and turns the context into a metafile handle, which the caller
    // must delete.
    HENHMETAFILE h = CloseEnhMetaFile(meta);
    DeleteDC(ref);
    return h;
}

// Plays the whole frame into the whole picture. The default size is the recorded one, so playback
// is 1:1; other sizes stretch it. The handle stays with the caller.
QImage Playback(HENHMETAFILE h, int w = kW, int hgt = kH, int dpi = 96) {
    QImage img = White(w, hgt, dpi);
    plat::gdi::ImageDCOptions o;
    // The context gets the same resolution as the image, since the larger playback stands for a
    // page of a finer device.
    o.dpiX = o.dpiY = dpi;
    HDC dc = plat::gdi::CreateImageDC(&img, o);
    RECT r{0, 0, w, hgt};
    EXPECT_TRUE(PlayEnhMetaFile(dc, h, &r));
    DeleteDC(dc);
    return img;
}

// Counts pixels that are not exactly equal, with no tolerance. The second picture must be at least
// as large as the first, whose size sets the loops.
int Differences(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(GdiMetafile, PlaybackEqualsTheDirectDrawing) {
    QImage direct = White(kW, kH);
    HDC dc = plat::gdi::CreateImageDC(&direct);
    Scene(dc);
    DeleteDC(dc);
    HENHMETAFILE h = Record(nullptr);
    ASSERT_NE(h, nullptr);
    QImage played = Playback(h);
    // No tolerance is needed: at the same size and resolution the player has to repeat the same
    // drawing, text included.
    EXPECT_EQ(Differences(direct, played), 0);
    ENHMETAHEADER hdr{};
    // The call returns the number of bytes copied, so equality with the struct's size shows that
    // the whole header was filled.
    ASSERT_EQ(GetEnhMetaFileHeader(h, sizeof(hdr), &hdr), sizeof(hdr));
    EXPECT_EQ(hdr.dSignature, ENHMETA_SIGNATURE);
    EXPECT_EQ(hdr.rclFrame.right, kW * 2540 / 96);
    EXPECT_GT(hdr.nRecords, 10u);
    char desc[32] = {};
    ASSERT_EQ(GetEnhMetaFileDescription(h, sizeof(desc), desc), 7u);  // "Tests" NUL NUL
    EXPECT_STREQ(desc, "Tests");
    EXPECT_TRUE(DeleteEnhMetaFile(h));
    // A second delete of the same handle has to fail cleanly, so a handle that is no longer valid
    // must be recognised.
    EXPECT_FALSE(DeleteEnhMetaFile(h));
}

TEST(GdiMetafile, FilesCopiesAndOtherResolutions) {
    std::string path = qivtest::PrivateRoot() + "/scene.emf";
    HENHMETAFILE recorded = Record(path.c_str());
    ASSERT_NE(recorded, nullptr);
    HENHMETAFILE loaded = GetEnhMetaFile(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The system's form of the path, with backslashes, names the same file.
    std::string backslashed = path;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    HENHMETAFILE again = GetEnhMetaFile(backslashed.c_str());
    ASSERT_NE(again, nullptr);
    DeleteEnhMetaFile(again);
    // Without a file name the copy lives in memory. It comes from the loaded file, so the
    // comparison below covers writing, reading and copying together.
    HENHMETAFILE copy = CopyEnhMetaFile(loaded, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Differences(Playback(recorded), Playback(copy)), 0);
    // On a 600-dpi page the frame fills the rectangle: the red frame of the
    // first rectangle lies 6.25 times further out.
    QImage fine = Playback(loaded, kW * 600 / 96, kH * 600 / 96, 600);
    // At 600 dpi the left edge at x = 10 lies at 62.5 and the pen of 2 is about 12 pixels wide, so
    // pixel 64 is inside the red line.
    EXPECT_EQ(fine.pixel(10 * 600 / 96 + 2, 30 * 600 / 96), qRgb(200, 0, 0));
    // The centre of the green ellipse, (145, 35) in the scene, which becomes (906, 218) here.
    EXPECT_EQ(fine.pixel(145 * 600 / 96, 35 * 600 / 96), qRgb(0, 160, 0));
    // Half a scene pixel from the left edge, where nothing is drawn: the scaled page must stay
    // blank there.
    EXPECT_EQ(fine.pixel(3, 300), qRgb(255, 255, 255));
    for (HENHMETAFILE h : {recorded, loaded, copy}) DeleteEnhMetaFile(h);
}

TEST(GdiMetafile, PlaybackStaysInsideThePlayersClip) {
    HENHMETAFILE h = Record(nullptr);
    QImage img = White(kW, kH);
    HDC dc = plat::gdi::CreateImageDC(&img);
    // The clip is set on the player's context before playback. The recording sets a clip of its
    // own and restores its state, and neither may widen this one.
    IntersectClipRect(dc, 0, 0, 50, kH);
    RECT r{0, 0, kW, kH};
    ASSERT_TRUE(PlayEnhMetaFile(dc, h, &r));
    DeleteDC(dc);
    for (int y = 0; y < kH; ++y)
        for (int x = 50; x < kW; ++x) ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    // Without this check a playback that drew nothing would pass. The pixel lies on the left edge
    // of the first rectangle, inside the clip.
    EXPECT_NE(img.pixel(10, 30), qRgb(255, 255, 255));
    DeleteEnhMetaFile(h);
}

TEST(GdiMetafile, AnEmptyRecordingPlaysAsNothing) {
    RECT frame{0, 0, 1000, 1000};
    // No reference context and no file name: the metafile refers to the screen and stays in
    // memory.
    HDC meta = CreateEnhMetaFile(nullptr, nullptr, &frame, "empty");
    HENHMETAFILE h = CloseEnhMetaFile(meta);
    ASSERT_NE(h, nullptr);
    QImage img = White(20, 20);
    HDC dc = plat::gdi::CreateImageDC(&img);
    RECT r{0, 0, 20, 20};
    // A recording without drawing is still valid, so playing it succeeds and leaves the picture
    // white.
    EXPECT_TRUE(PlayEnhMetaFile(dc, h, &r));
    DeleteDC(dc);
    EXPECT_EQ(img, White(20, 20));
    DeleteEnhMetaFile(h);
}

TEST(GdiMetafile, DamagedBytesAreRefused) {
    HENHMETAFILE h = Record(nullptr);
    // With a null buffer the call only reports the size needed; the second call fills the buffer.
    UINT size = GetEnhMetaFileBits(h, 0, nullptr);
    ASSERT_GT(size, 200u);
    std::vector<BYTE> bytes(size);
    ASSERT_EQ(GetEnhMetaFileBits(h, size, bytes.data()), size);
    // The untouched bytes must be accepted first, so that the refusals below come from the changes
    // made to them.
    HENHMETAFILE again = SetEnhMetaFileBits(size, bytes.data());
    ASSERT_NE(again, nullptr);
    DeleteEnhMetaFile(again);
    EXPECT_EQ(SetEnhMetaFileBits(size - 1, bytes.data()), nullptr);  // cut short
    EXPECT_EQ(SetEnhMetaFileBits(40, bytes.data()), nullptr);
    std::vector<BYTE> damaged = bytes;
    // The file ends in a 32-byte SHA-256 digest, as Sealed below builds it. A byte ten from the
    // end falls in that digest, which then no longer matches the content.
    damaged[size - 10] ^= 0x55;  // inside the recording
    EXPECT_EQ(SetEnhMetaFileBits(size, damaged.data()), nullptr);
    damaged = bytes;
    // The header starts at byte 12, behind a tag of eight bytes and a total size of four, so a
    // field's offset in the struct is counted from there.
    damaged[12 + offsetof(ENHMETAHEADER, nDescription)] = 0xFF;  // a description longer than the file
    EXPECT_EQ(SetEnhMetaFileBits(size, damaged.data()), nullptr);
    damaged = bytes;  // a reference device of no size: no absurd scale when played
    std::memset(&damaged[12 + offsetof(ENHMETAHEADER, szlMillimeters)], 0, 8);
    EXPECT_EQ(SetEnhMetaFileBits(size, damaged.data()), nullptr);
    std::string junk = qivtest::PrivateRoot() + "/junk.emf";
    QFile f(QString::fromStdString(junk));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("QIVEMF01 but not really a metafile at all");
    // Closing flushes the bytes, so the reader sees the complete file.
    f.close();
    EXPECT_EQ(GetEnhMetaFile(junk.c_str()), nullptr);
    // The last error tells the two failures apart: content that is not a metafile here, and a file
    // that does not exist below.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(GetEnhMetaFile((qivtest::PrivateRoot() + "/missing.emf").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    DeleteEnhMetaFile(h);
}

TEST(GdiMetafile, ClassLibraryMetafileWithAnAttributeContext) {
    QImage refImage = White(8, 8);
    CDC ref(&refImage);
    CDC& printerLike = *CDC::FromHandle(plat::gdi::ReferenceDC());  // 720 units per inch
    CMetaFileDC meta;
    RECT frame{0, 0, 2540, 2540};
    ASSERT_TRUE(meta.CreateEnhanced(&ref, nullptr, &frame, "Preview"));
    // Before an attribute context is set, the metafile answers with the resolution of the
    // reference it was created on.
    EXPECT_EQ(meta.GetDeviceCaps(LOGPIXELSX), 96);
    // From here questions about the device go to the attribute context, while drawing still goes
    // to the metafile. Code that asks for the resolution therefore lays out for 720 units per
    // inch.
    meta.SetAttribDC(printerLike.m_hDC);
    meta.m_bPrinting = TRUE;
    EXPECT_EQ(meta.GetDeviceCaps(LOGPIXELSX), 720);
    EXPECT_TRUE(meta.IsPrinting());
    // The coordinates are still units of the 96-dpi reference: 48 is half an inch, whatever the
    // attribute context reports.
    meta.Rectangle(0, 0, 48, 48);
    // The attribute context is pointed back at the metafile's own before closing, so it no longer
    // refers to the shared reference context.
    meta.SetAttribDC(meta.m_hDC);
    HENHMETAFILE h = meta.CloseEnhanced();
    ASSERT_NE(h, nullptr);
    // Closing detaches the context from the object. The returned handle now belongs to the caller,
    // who deletes it below.
    EXPECT_EQ(meta.m_hDC, nullptr);
    QImage img = Playback(h, 96, 96);
    // The frame is one inch, so 96 pixels play it 1:1. The right and bottom edges are exclusive,
    // which puts the last ink of a rectangle to 48 at pixel 47.
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(47, 47), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(60, 60), qRgb(255, 255, 255));
    DeleteEnhMetaFile(h);
}

}  // namespace

namespace {

// --- crafted recordings ------------------------------------------------------------------

// A metafile file around the given recording, with every size and check sum
// right, as a careful forger would make it.
std::vector<BYTE> Sealed(const QByteArray& recording) {
    // A real, empty metafile supplies a valid header and description. Its recording is replaced by
    // the given one, then the sizes and check sums are put right from the inside out.
    RECT frame{0, 0, 2540, 2540};
    HENHMETAFILE empty = CloseEnhMetaFile(CreateEnhMetaFile(nullptr, nullptr, &frame, "x"));
    std::vector<BYTE> bytes(GetEnhMetaFileBits(empty, 0, nullptr));
    GetEnhMetaFileBits(empty, static_cast<UINT>(bytes.size()), bytes.data());
    DeleteEnhMetaFile(empty);
    ENHMETAHEADER h;
    // Copied out with memcpy, because a struct at byte 12 of a byte buffer need not be aligned for
    // direct access.
    std::memcpy(&h, &bytes[12], sizeof h);
    // Keeps header and description and cuts off the empty recording with its digest. The recording
    // starts at byte 100 plus the length of the description.
    bytes.resize(100 + h.nDescription);
    QByteArray pic = recording;
    // Shorter recordings, such as the bare four-byte tag, have no room for a check sum and go in
    // unchanged.
    if (pic.size() >= 6) {
        // The recording's check sum covers everything after itself, from byte 6 on: four bytes of
        // tag and two of sum come first. It is stored with the high byte first, like the rest of
        // the stream.
        const quint16 sum = qChecksum(QByteArrayView(pic).sliced(6));
        pic[4] = static_cast<char>(sum >> 8);
        pic[5] = static_cast<char>(sum & 0xFF);
    }
    bytes.insert(bytes.end(), pic.begin(), pic.end());
    // The total includes the 32 bytes of the digest, which is appended only later.
    const DWORD total = static_cast<DWORD>(bytes.size() + 32);
    // The same total stands in two places, before the header and in its nBytes field, and both
    // have to agree.
    std::memcpy(&bytes[8], &total, 4);
    std::memcpy(&bytes[12 + offsetof(ENHMETAHEADER, nBytes)], &total, 4);
    // The digest covers all bytes before it, so it has to be computed last. Any change after this
    // point would break it.
    QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    return bytes;
}

// Writes records of Qt's picture stream (format version 20, big-endian).
struct Stream {
    // The array must be declared before the stream, which is opened on its address and writes into
    // it.
    QByteArray bytes;
    QDataStream s{&bytes, QIODevice::WriteOnly};
    // A fixed version keeps the encoding of Qt types the same whatever Qt the tests are built
    // with.
    Stream() { s.setVersion(20); }
};

void Record(QDataStream& out, quint8 kind, const std::function<void(QDataStream&)>& values) {
    // The values go to a stream of their own first, because a record's length is written ahead of
    // its content.
    Stream v;
    if (values) values(v.s);
    out << kind;
    // Lengths below 255 take one byte. Otherwise a byte of 255 announces a 32-bit length: 300
    // bytes are written as 255 and then 300.
    if (v.bytes.size() < 255)
        out << quint8(v.bytes.size());
    else
        out << quint8(255) << quint32(v.bytes.size());
    // Raw data, since the stream's own operator for byte arrays would add another length in front.
    out.writeRawData(v.bytes.constData(), static_cast<int>(v.bytes.size()));
}

// A recording: its header claiming the given number of records, the records,
// then the end record (counted, as Qt counts it).
QByteArray Recording(const std::function<void(QDataStream&)>& records, int count, quint16 version = 20) {
    Stream r;
    r.s.writeRawData("QPIC", 4);
    // The check sum is left at 0 for Sealed to fill in. The opening record, kind 30, follows the
    // version fields; its length of 4 covers just the record count, although the bounding
    // rectangle stands before that count.
    r.s << quint16(0) << version << quint16(0) << quint8(30) << quint8(4);
    r.s << qint32(0) << qint32(0) << qint32(100) << qint32(100) << quint32(count + 1);
    records(r.s);
    // The end record has no values, so it consists of its kind and a length of 0.
    Record(r.s, 31, nullptr);
    return r.bytes;
}

// A pen as QPen writes it: style bits, cosmetic, width, a solid black brush,
// miter limit, dash list, dash offset, default width.
void Pen(QDataStream& s, quint16 style, double width, const std::vector<double>& dashes, quint32 claimed) {
    // A width of 0 makes the pen cosmetic, a hairline one device pixel wide at any scale.
    s << style << bool(width == 0) << width;
    s << quint8(Qt::SolidPattern) << qint8(1) << quint16(0xFFFF) << quint16(0) << quint16(0) << quint16(0)
      << quint16(0);
    // The brush's transform, a 3 x 3 identity matrix.
    for (double m : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}) s << m;
    // The number of dashes is written as claimed, apart from how many follow, so that a test can
    // let the two disagree.
    s << 2.0 << claimed;
    for (double d : dashes) s << d;
    s << 0.0 << bool(width == 0);
}

void Polyline(QDataStream& s, const std::vector<QPointF>& points, quint32 claimed) {
    // As with the dashes, the claimed number of points may differ from the points that are
    // written.
    s << claimed;
    for (const QPointF& p : points) s << p.x() << p.y();
}

// A 4 x 4 green picture as PNG; damaged, one byte of its image data is
// changed, so that the decoder stops inside the stream.
QByteArray Png(bool damaged) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(qRgb(0, 200, 0));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // Four bytes of "IDAT" and two of zlib header are skipped, so the change hits the first byte
    // of compressed data. Signature and image header stay intact, and the picture looks sound
    // until it is decoded.
    if (damaged) png[png.indexOf("IDAT") + 6] = static_cast<char>(png[png.indexOf("IDAT") + 6] ^ 0x5A);
    return png;
}

// An image record: target rectangle, the image, source rectangle, flags.
void ImageRecord(QDataStream& v, const QByteArray& png) {
    // The value 1 says that an image follows. The PNG has no length of its own in the record, so a
    // reader learns where it ends by decoding it; the damaged case relies on this.
    v << 40.0 << 40.0 << 4.0 << 4.0 << qint32(1);
    v.writeRawData(png.constData(), static_cast<int>(png.size()));
    v << 0.0 << 0.0 << 4.0 << 4.0 << quint32(0);
}

// Passes a sealed recording to the reader and tells whether it was turned down as invalid data. A
// refusal with another error does not count.
bool Refused(const QByteArray& recording) {
    std::vector<BYTE> file = Sealed(recording);
    // Cleared first, so that an error left by an earlier case cannot be taken for this one's.
    SetLastError(0);
    HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(file.size()), file.data());
    if (h != nullptr) {
        DeleteEnhMetaFile(h);
        return false;
    }
    return GetLastError() == static_cast<DWORD>(ERROR_INVALID_DATA);
}

std::string Fixture(const char* name) { return std::string(QIV_PLATFORM_TESTS) + "/data/metafiles/" + name; }

TEST(GdiMetafileReader, AWellFormedCraftedRecordingIsPlayed) {
    // The forger's tools make a recording that is accepted, so every refusal
    // below is the reader's doing.
    QByteArray ok = Recording(
        [](QDataStream& s) {
            // A solid black hairline, then a line drawn with it, then the undamaged picture: one
            // good example each of pen, polyline and image, the kinds many of the cases below
            // distort.
            Record(s, 46, [](QDataStream& v) { Pen(v, Qt::SolidLine, 0, {}, 0); });
            Record(s, 12, [](QDataStream& v) { Polyline(v, {{2, 2}, {60, 2}}, 2); });
            Record(s, 18, [](QDataStream& v) { ImageRecord(v, Png(false)); });
        },
        3);
    std::vector<BYTE> file = Sealed(ok);
    HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(file.size()), file.data());
    ASSERT_NE(h, nullptr);
    QImage img = White(100, 100);
    HDC dc = plat::gdi::CreateImageDC(&img);
    RECT r{0, 0, 100, 100};
    EXPECT_TRUE(PlayEnhMetaFile(dc, h, &r));
    DeleteDC(dc);
    DeleteEnhMetaFile(h);
    // A pixel in the middle of the line from (2, 2) to (60, 2).
    EXPECT_NE(img.pixel(30, 2), qRgb(255, 255, 255));
    // The one-inch frame, 96 units, is stretched to 100 pixels, so the picture at 40 to 44 covers
    // about 41.7 to 45.8 and pixel 43 lies inside it.
    EXPECT_EQ(img.pixel(43, 43), qRgb(0, 200, 0));
}

TEST(GdiMetafileReader, CraftedRecordingsAreRefused) {
    using Records = std::function<void(QDataStream&)>;
    // Returns a function that writes a dashed pen. It captures by value, since the dashes and the
    // count are parameters that are gone by the time the record is written.
    const auto dashPen = [](std::vector<double> dashes, quint32 claimed) {
        return [=](QDataStream& v) { Pen(v, Qt::CustomDashLine, 0, dashes, claimed); };
    };
    // Each case has a text for the failure message, a function writing the records, and the number
    // of records the header claims apart from the end record. In most cases that number is right,
    // so the refusal has to come from the records themselves.
    const struct {
        const char* what;
        Records records;
        int count;
    } cases[] = {
        {"a kind no recording holds", [](QDataStream& s) { Record(s, 200, nullptr); }, 1},
        {"a nested opening record",
         [](QDataStream& s) { Record(s, 30, [](QDataStream& v) { v << quint32(5); }); }, 1},
        {"a dash list claiming 16 GiB",
         [&](QDataStream& s) {
             // Two dashes are present, but the count claims 0x7FFFFFFF. At eight bytes each that
             // is about 16 GiB, which must be refused before memory is reserved for it.
             Record(s, 46, dashPen({1, 1}, 0x7FFFFFFF));
         },
         1},
        {"too many dashes", [&](QDataStream& s) { Record(s, 46, dashPen(std::vector<double>(100, 1), 100)); },
         1},
        {"a composition mode past the last one",
         [](QDataStream& s) { Record(s, 64, [](QDataStream& v) { v << quint32(200); }); }, 1},
        {"a point list longer than its record",
         [](QDataStream& s) { Record(s, 12, [](QDataStream& v) {
                                  // One point of 16 bytes is present where a million are claimed.
                                  // The count has to be checked against the record's length before
                                  // the points are read.
                                  Polyline(v, {{1, 1}}, 1000000);
                              }); }, 1},
        {"a coordinate out of any page",
         [](QDataStream& s) { Record(s, 12, [](QDataStream& v) {
                                  // 1e300 is a finite double, so a test for infinity or NaN would
                                  // let it through; only a limit on the range catches it.
                                  Polyline(v, {{1, 1}, {1e300, 1}}, 2);
                              }); },
         1},
        {"a curve without its control points",
         [](QDataStream& s) {
             Record(s, 25, [](QDataStream& v) {
                 // Two path elements: a start at (1, 1) and a curve, type 2, at (5, 5). A curve
                 // needs two more points after its first, and the path ends without them.
                 v << qint32(2) << qint32(0) << 1.0 << 1.0 << qint32(2) << 5.0 << 5.0 << qint32(0)
                   << qint32(0);
             });
         },
         1},
        {"a text longer than the limit",
         [](QDataStream& s) {
             // 40000 characters take 80000 bytes as UTF-16, so this record also uses the long form
             // of the length.
             Record(s, 21, [](QDataStream& v) { v << 0.0 << 0.0 << QString(40000, QChar('x')); });
         },
         1},
        {"an image over the pixel limit",
         [](QDataStream& s) {
             Record(s, 18, [](QDataStream& v) {
                 // A PNG of 33 bytes, just signature and image header, which claims 100000 x
                 // 100000 or ten billion pixels. The size has to be judged from the header, before
                 // any pixel memory is reserved.
                 v << 0.0 << 0.0 << 10.0 << 10.0 << qint32(1);
                 v.writeRawData("\x89PNG\r\n\x1a\n", 8);
                 v << quint32(13);
                 v.writeRawData("IHDR", 4);
                 v << quint32(100000) << quint32(100000) << quint8(8) << quint8(2) << quint8(0) << quint8(0)
                   << quint8(0) << quint32(0);
             });
         },
         1},
        {"an image that stops decoding part way (the player would read on from there)",
         [](QDataStream& s) { Record(s, 18, [](QDataStream& v) { ImageRecord(v, Png(true)); }); }, 1},
        {"a dotted hairline a million units long",
         [&](QDataStream& s) {
             // Taken alone, the pen and the line are both acceptable. Together they ask for
             // 1000000 / 0.02 = 50 million dashes, so the reader has to remember the current pen
             // when it judges a line.
             Record(s, 46, dashPen({0.01, 0.01}, 2));
             Record(s, 12, [](QDataStream& v) { Polyline(v, {{0, 0}, {1e6, 0}}, 2); });
         },
         2},
        {"a record longer than its values",
         [](QDataStream& s) { Record(s, 41, [](QDataStream& v) { v << qint8(1) << qint8(0); }); }, 1},
        {"more records claimed than present",
         [](QDataStream& s) { Record(s, 41, [](QDataStream& v) { v << qint8(1); }); }, 3},
        {"a clip rectangle at the edge of 32 bits",
         [](QDataStream& s) {
             Record(s, 61, [](QDataStream& v) {
                 // The left edge is the smallest 32-bit integer and the right edge 0, so the width
                 // does not fit in 32 bits. The leading 24 is the size in bytes of the two values
                 // and four edges after it.
                 v << quint32(24) << qint32(10) << quint32(1) << qint32(INT32_MIN) << qint32(0) << qint32(0)
                   << qint32(0) << qint8(1);
             });
         },
         1},
    };
    for (const auto& c : cases) EXPECT_TRUE(Refused(Recording(c.records, c.count))) << c.what;
    // Here the records are in order and empty; only the version number in the recording's header
    // is wrong.
    EXPECT_TRUE(Refused(Recording([](QDataStream&) {}, 0, 0))) << "format version 0";
    // Four bytes end before the check sum, so the reader must test the length before it reads any
    // field.
    EXPECT_TRUE(Refused(QByteArray("QPIC"))) << "a bare tag";
}

TEST(GdiMetafileReader, AFullPageAtPrinterResolutionIsAccepted) {
    // The limits leave room for any real page: an A4 page at 600 dpi ruled
    // with dotted and dashed lines and filled with text.
    QImage refImage = White(8, 8, 600);
    plat::gdi::ImageDCOptions o;
    // At 600 dpi the logical units of this page are 1/600 inch, and an A4 sheet is about 4960 x
    // 7016 of them.
    o.dpiX = o.dpiY = 600;
    HDC ref = plat::gdi::CreateImageDC(&refImage, o);
    // A4 in hundredths of a millimetre: 210 x 297 mm.
    RECT frame{0, 0, 21000, 29700};
    HDC meta = CreateEnhMetaFile(ref, nullptr, &frame, "page");
    LOGFONT lf{};
    lf.lfHeight = -50;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, SJ("ＭＳ 明朝"));
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(meta, font);
    CString line = SJ("請求書の明細 0123456789 お支払い期限までにお振り込みください");
    // The last row has its rule at y = 100 + 68 * 99 = 6832 and its column line at x = 100 + 47 *
    // 99 = 4753, so everything stays on the sheet. Two hundred styled lines make many thousands of
    // dashes, which the reader's limits must allow.
    for (int row = 0; row < 100; ++row) {
        HPEN pen = CreatePen(row % 2 ? PS_DOT : PS_DASH, 0, RGB(0, 0, 0));
        HGDIOBJ oldPen = SelectObject(meta, pen);
        MoveToEx(meta, 100, 100 + 68 * row, nullptr);
        LineTo(meta, 4860, 100 + 68 * row);
        MoveToEx(meta, 100 + 47 * row, 100, nullptr);
        LineTo(meta, 100 + 47 * row, 6900);
        // The pen is replaced in the context before it is deleted; the next row makes a new one.
        SelectObject(meta, oldPen);
        DeleteObject(pen);
        TextOut(meta, 120, 110 + 68 * row, line, line.GetLength());
    }
    SelectObject(meta, oldFont);
    DeleteObject(font);
    HENHMETAFILE h = CloseEnhMetaFile(meta);
    DeleteDC(ref);
    ASSERT_NE(h, nullptr);
    std::vector<BYTE> bytes(GetEnhMetaFileBits(h, 0, nullptr));
    ASSERT_EQ(GetEnhMetaFileBits(h, static_cast<UINT>(bytes.size()), bytes.data()), bytes.size());
    // The original goes before the bytes are read back, so the new metafile has to stand on the
    // bytes alone.
    DeleteEnhMetaFile(h);
    // Reading the bytes back sends the page through the reader's checks, the same entry the
    // crafted recordings use.
    HENHMETAFILE again = SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data());
    EXPECT_NE(again, nullptr);
    DeleteEnhMetaFile(again);
}

TEST(GdiMetafileReader, FilesThatHarmedThePlayerAreRefused) {
    // Each passes the file's own checks (sizes, SHA-256, header, the
    // recording's check sum); each crashed the player, asked it for 16 GiB
    // or kept it busy for minutes.
    for (const char* name : {"metafile_segv_min.emf", "metafile_segv.emf", "metafile_segv2.emf",
                             "metafile_oom_min.emf", "metafile_pen_oom.emf", "metafile_slow.emf"}) {
        const std::string path = Fixture(name);
        // Without this check a lost fixture would also return null, and the first expectation
        // below would take that for a refusal.
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << path;
        SetLastError(0);
        EXPECT_EQ(GetEnhMetaFile(path.c_str()), nullptr) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << name;
    }
}

}  // namespace

namespace {

// --- each kind of drawing, played at 1:1 and scaled -------------------------------------------

constexpr int kKindW = 240, kKindH = 160;

HFONT MinchoFont(int height, int escapement = 0, int width = 0) {
    LOGFONT lf{};
    // A negative height means the size of the characters themselves, without the leading above
    // them. A width of 0 keeps the face's own proportions; another value narrows or widens the
    // characters.
    lf.lfHeight = height;
    lf.lfWidth = width;
    // Angles are tenths of a degree, counter-clockwise. Both fields get the same value, so the
    // characters turn with the line.
    lf.lfEscapement = lf.lfOrientation = escapement;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, SJ("ＭＳ 明朝"));
    return CreateFontIndirect(&lf);
}

// Vertical writing: the "@" face at an escapement of 2700.
HFONT VerticalFont(int height) {
    LOGFONT lf{};
    lf.lfHeight = height;
    // 270 degrees counter-clockwise runs the line down the page. The "@" face has its full-width
    // characters lying on their side, so the turn stands them upright.
    lf.lfEscapement = lf.lfOrientation = 2700;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, SJ("@ＭＳ 明朝"));
    return CreateFontIndirect(&lf);
}

// Draws with the font selected, the background transparent.
void WithFont(HDC dc, HFONT font, const std::function<void()>& draw) {
    // Takes over the font and deletes it after the drawing, once it has left the context. Callers
    // pass a newly created font and do not keep it.
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    draw();
    SelectObject(dc, old);
    DeleteObject(font);
}

void Text(HDC dc, int x, int y, const char* sjis) { TextOut(dc, x, y, sjis, static_cast<int>(std::strlen(sjis))); }

void WithPen(HDC dc, int style, int width, COLORREF colour, const std::function<void()>& draw) {
    // The pen is made, used and deleted here, so the recorded drawing has to keep the pen's
    // properties and not its handle.
    HPEN pen = CreatePen(style, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    draw();
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Rule(HDC dc) {
    // Uses whatever pen is selected: the default pen when called alone, another one inside
    // WithPen.
    MoveToEx(dc, 10, 80, nullptr);
    LineTo(dc, 230, 80);
}

// A named drawing on a canvas of 240 x 160 logical units. The function gets an image context in
// one run and a metafile context in another, so it may not rely on either.
struct DrawingKind {
    const char* name;
    std::function<void(HDC)> draw;
};

// Logical units of 1/96 inch on every context.
const DrawingKind kDrawingKinds[] = {
    {"rectangle of the default pen", [](HDC dc) { Rectangle(dc, 20, 20, 220, 140); }},
    {"rule alone", Rule},
    {"dashed rule", [](HDC dc) { WithPen(dc, PS_DASH, 0, RGB(0, 0, 0), [&] { Rule(dc); }); }},
    {"wide red rule", [](HDC dc) { WithPen(dc, PS_SOLID, 4, RGB(200, 0, 0), [&] { Rule(dc); }); }},
    {"ellipse", [](HDC dc) { Ellipse(dc, 20, 20, 220, 140); }},
    {"hatched rectangle",
     [](HDC dc) {
         HBRUSH b = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 180));
         HGDIOBJ old = SelectObject(dc, b);
         Rectangle(dc, 20, 20, 220, 140);
         // The old brush goes back before the hatch brush is deleted; the same order holds for
         // each object made in this table.
         SelectObject(dc, old);
         DeleteObject(b);
     }},
    {"fill", [](HDC dc) {
         RECT r{40, 40, 200, 120};
         FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
     }},
    {"Japanese text alone", [](HDC dc) { WithFont(dc, MinchoFont(-24), [&] { Text(dc, 10, 60, SJ("帳票 ABC 明細")); }); }},
    {"small text", [](HDC dc) { WithFont(dc, MinchoFont(-14), [&] { Text(dc, 10, 60, SJ("帳票 ABC 明細")); }); }},
    {"clipped text",
     [](HDC dc) {
         WithFont(dc, MinchoFont(-24), [&] {
             // The text is wider than the rectangle, which ends at x = 120, so its end must be cut
             // off in the playback as well.
             RECT r{10, 50, 120, 90};
             const CString t = SJ("帳票 ABC 明細");
             ExtTextOut(dc, 10, 60, ETO_CLIPPED, &r, t, static_cast<UINT>(t.GetLength()), nullptr);
         });
     }},
    {"text with advances",
     [](HDC dc) {
         WithFont(dc, MinchoFont(-24), [&] {
             // One advance per character. With 30 units each the letters stand much wider apart
             // than the font sets them, so a player that ignored the advances would leave ink in
             // other places.
             INT dx[7] = {30, 30, 30, 30, 30, 30, 30};
             ExtTextOut(dc, 10, 60, 0, nullptr, "ABCDEFG", 7, dx);
         });
     }},
    {"turned text", [](HDC dc) { WithFont(dc, MinchoFont(-24, 900), [&] { Text(dc, 100, 150, SJ("帳票ABC")); }); }},
    {"vertical text",
     [](HDC dc) { WithFont(dc, VerticalFont(-16), [&] { Text(dc, 200, 10, SJ("「縦」っ、AB。ー")); }); }},
    {"narrow text", [](HDC dc) { WithFont(dc, MinchoFont(-24, 0, 6), [&] { Text(dc, 10, 60, SJ("帳票 ABC")); }); }},
    {"underlined and struck-out text",
     [](HDC dc) {
         LOGFONT lf{};
         lf.lfHeight = -24;
         lf.lfUnderline = lf.lfStrikeOut = TRUE;
         lf.lfCharSet = SHIFTJIS_CHARSET;
         std::strcpy(lf.lfFaceName, SJ("ＭＳ ゴシック"));
         WithFont(dc, CreateFontIndirect(&lf), [&] { Text(dc, 10, 60, SJ("帳票 ABC")); });
     }},
    {"text on its background",
     [](HDC dc) {
         WithFont(dc, MinchoFont(-24), [&] {
             // Set inside the callback, because WithFont makes the background transparent just
             // before it calls.
             SetBkMode(dc, OPAQUE);
             SetBkColor(dc, RGB(0, 200, 0));
             Text(dc, 10, 60, SJ("帳票 ABC"));
         });
     }},
    {"stretched bitmap",
     [](HDC dc) {
         HDC mem = CreateCompatibleDC(dc);
         HBITMAP bmp = CreateCompatibleBitmap(dc, 16, 16);
         HGDIOBJ old = SelectObject(mem, bmp);
         RECT all{0, 0, 16, 16}, dot{4, 4, 12, 12};
         FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
         FillRect(mem, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         // The 16 x 16 bitmap grows by 10 across and 7.5 down. It is deleted a few lines later,
         // before the metafile is played, so the recording must hold the pixels itself.
         StretchBlt(dc, 20, 20, 160, 120, mem, 0, 0, 16, 16, SRCCOPY);
         SelectObject(mem, old);
         DeleteObject(bmp);
         DeleteDC(mem);
     }},
    {"clip region",
     [](HDC dc) {
         // Save and restore enclose the clip and the black brush, so both end with this drawing.
         SaveDC(dc);
         IntersectClipRect(dc, 60, 0, 180, kKindH);
         SelectObject(dc, GetStockObject(BLACK_BRUSH));
         Ellipse(dc, 20, 20, 220, 140);
         RestoreDC(dc, -1);
     }},
};

// A recording of one kind on a reference of the given resolution (0: the
// screen), its logical unit 1/96 inch as the print stream maps its own.
HENHMETAFILE RecordKind(const DrawingKind& kind, int referenceDpi) {
    // Any value other than 720 means the screen, here 96 dpi. The reference context is shared and
    // is not deleted here.
    HDC ref = referenceDpi == 720 ? plat::gdi::ReferenceDC() : nullptr;
    RECT frame{0, 0, kKindW * 2540 / 96 - 1, kKindH * 2540 / 96 - 1};
    HDC meta = CreateEnhMetaFile(ref, nullptr, &frame, "kinds");
    // The mode comes before the extents, which a fixed mode would ignore. With 96 logical units on
    // as many device units as the reference has per inch, a unit is one device unit at 96 dpi and
    // 7.5 at 720.
    SetMapMode(meta, MM_ANISOTROPIC);
    SetWindowExtEx(meta, 96, 96, nullptr);
    SetViewportExtEx(meta, GetDeviceCaps(meta, LOGPIXELSX), GetDeviceCaps(meta, LOGPIXELSY), nullptr);
    kind.draw(meta);
    return CloseEnhMetaFile(meta);
}

// Counts pixels darker than white by more than a tolerance, summed over the three channels: white
// gives 0 and black 765. Faint traces of anti-aliasing are left out. The area must lie within the
// picture.
int InkPixels(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += 3 * 255 - (qRed(p) + qGreen(p) + qBlue(p)) > qivtest::kGoldenColourDrift;
        }
    return n;
}

// The box around the ink of a picture.
QRect InkBox(const QImage& img) {
    // Starts empty and grows by each ink pixel; uniting with an empty rectangle yields the other
    // one. A blank picture returns an empty box.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (InkPixels(img, QRect(x, y, 1, 1)) != 0) box |= QRect(x, y, 1, 1);
    return box;
}

// A kind drawn directly and played from its recording, both at the scale.
void DrawAndPlay(const DrawingKind& kind, int referenceDpi, double scale, QImage* direct, QImage* played) {
    // Makes both pictures at the target size. The direct one scales through its mapping, 240 x 160
    // units onto w x h pixels; the played one is recorded at full size and stretched by the
    // player. Results go out through pointers, because ASSERT needs a function returning void.
    const int w = static_cast<int>(kKindW * scale), h = static_cast<int>(kKindH * scale);
    *direct = White(w, h);
    HDC d = plat::gdi::CreateImageDC(direct);
    SetMapMode(d, MM_ANISOTROPIC);
    SetWindowExtEx(d, kKindW, kKindH, nullptr);
    SetViewportExtEx(d, w, h, nullptr);
    kind.draw(d);
    DeleteDC(d);
    HENHMETAFILE meta = RecordKind(kind, referenceDpi);
    ASSERT_NE(meta, nullptr);
    *played = White(w, h);
    HDC p = plat::gdi::CreateImageDC(played);
    RECT r{0, 0, w, h};
    EXPECT_TRUE(PlayEnhMetaFile(p, meta, &r));
    DeleteDC(p);
    DeleteEnhMetaFile(meta);
}

TEST(GdiMetafilePlay, EachKindPlaysAsDrawnAtItsSizeSmallerAndLarger) {
    for (const DrawingKind& kind : kDrawingKinds)
        for (int referenceDpi : {96, 720})
            for (double scale : {1.0, 0.5, 2.0}) {
                // Adds kind, resolution and scale to any failure message, including those raised
                // inside DrawAndPlay.
                SCOPED_TRACE(testing::Message() << kind.name << ", recorded at " << referenceDpi
                                                << " dpi, played at " << scale);
                QImage direct, played;
                DrawAndPlay(kind, referenceDpi, scale, &direct, &played);
                // As much ink as drawn directly (no text gone blank, no rule
                // vanished or doubled), and all of it where the drawing is.
                const int ink = InkPixels(direct, direct.rect()), got = InkPixels(played, played.rect());
                // Two blank pictures would agree with each other, so the direct drawing has to
                // show something first.
                ASSERT_GT(ink, 0);
                // Anti-aliasing and rounded line widths move some ink, hence a quarter plus 2. A
                // rule of 110 pixels at half size may differ by 29, so one that vanished or
                // doubled still fails.
                EXPECT_NEAR(got, ink, ink / 4 + 2);
                // Three pixels of margin allow for rounding of positions. If the count inside this
                // box equals the whole count, no ink lies outside it; the box is cut to the
                // picture because InkPixels reads every pixel it is given.
                const QRect around = InkBox(direct).adjusted(-3, -3, 3, 3);
                EXPECT_EQ(got, InkPixels(played, around & played.rect()));
            }
}

// A vertical text recorded and played back at its size is its direct drawing.
TEST(GdiMetafilePlay, VerticalTextPlaysAsDrawn) {
    // Looked up by name, with the result used at once, so the text must match an entry of the
    // table exactly.
    const DrawingKind& vertical =
        *std::find_if(std::begin(kDrawingKinds), std::end(kDrawingKinds),
                      [](const DrawingKind& k) { return k.name == std::string("vertical text"); });
    QImage direct, played;
    DrawAndPlay(vertical, 96, 1.0, &direct, &played);
    // Makes sure that the direct drawing is a column at all, much taller than wide, before the
    // playback is measured against it.
    EXPECT_GT(InkBox(direct).height(), 4 * InkBox(direct).width());
    // At most 240 * 160 / 500 = 76 pixels may differ.
    EXPECT_LE(Differences(direct, played), kKindW * kKindH / 500);
}

TEST(GdiMetafilePlay, NoKindLeavesThePlayersClip) {
    for (const DrawingKind& kind : kDrawingKinds) {
        HENHMETAFILE meta = RecordKind(kind, 96);
        QImage played = White(kKindW, kKindH);
        HDC p = plat::gdi::CreateImageDC(&played);
        // Only the left 40 columns are open. Kinds that set a clip themselves, such as the clip
        // region, must narrow this one and not replace it.
        IntersectClipRect(p, 0, 0, 40, kKindH);
        RECT r{0, 0, kKindW, kKindH};
        EXPECT_TRUE(PlayEnhMetaFile(p, meta, &r));
        DeleteDC(p);
        DeleteEnhMetaFile(meta);
        // Compares everything right of the clip with white paper, pixel by pixel.
        EXPECT_EQ(Differences(played.copy(40, 0, kKindW - 40, kKindH), White(kKindW - 40, kKindH)), 0)
            << kind.name;
    }
}

// --- a form page as the print stream records it ----------------------------------------------

// A card of 100 x 60 mm in units of 1/720 inch: a frame, hairline and wide
// rules, a dashed rule, a title, a clipped cell, a turned label and an
// amount with fixed advances.
void CardPage(CDC& dc) {
    // At 720 units per inch the card is about 2834 x 1700 units, so the frame keeps a margin of 60
    // on each side.
    dc.Rectangle(60, 60, 2774, 1640);
    dc.MoveTo(60, 420);
    dc.LineTo(2774, 420);
    CPen wide(PS_SOLID, 10, RGB(0, 0, 0));
    // The original pen is kept from this first selection. The second one returns the wide pen,
    // which is of no use for putting things back.
    CPen* oldPen = dc.SelectObject(&wide);
    dc.MoveTo(60, 1200);
    dc.LineTo(2774, 1200);
    CPen dashed(PS_DOT, 0, RGB(0, 0, 0));
    dc.SelectObject(&dashed);
    dc.MoveTo(1400, 420);
    dc.LineTo(1400, 1200);
    // Put back before the function ends, since both pens are destroyed with their objects. The
    // fonts are treated the same way at the end.
    dc.SelectObject(oldPen);
    LOGFONT lf{};
    // 160 units are 160 / 720 inch, or 16 points; the body text below, at 100 units, has 10
    // points.
    lf.lfHeight = -160;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, SJ("ＭＳ 明朝"));
    CFont title;
    title.CreateFontIndirect(&lf);
    // The same description is changed and reused. Each font takes the values it holds at that
    // moment, so the turned font keeps the body's size and face.
    lf.lfHeight = -100;
    CFont body;
    body.CreateFontIndirect(&lf);
    lf.lfEscapement = lf.lfOrientation = 900;
    CFont turned;
    turned.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&title);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(160, 150, SJ("御請求書"));
    dc.SelectObject(&body);
    CRect cell(160, 500, 1300, 700);
    dc.ExtTextOut(160, 520, ETO_CLIPPED, &cell, SJ("株式会社サンプル商事 御中 様"), nullptr);
    dc.TextOut(1500, 520, SJ("金額 ¥12,345-"));
    dc.SelectObject(&turned);
    dc.TextOut(2600, 1150, SJ("控"));
    dc.SelectObject(&body);
    INT dx[6] = {120, 120, 120, 120, 120, 120};
    dc.ExtTextOut(1500, 1300, 0, nullptr, "123456", 6, dx);
    dc.SelectObject(oldFont);
}

TEST(GdiMetafilePlay, AFormPageRecordedAsPrintedPlaysAsItsGoldenPictures) {
    const std::string path = qivtest::PrivateRoot() + "/card.emf";
    {
        // The card in hundredths of a millimetre: 2834 * 2540 / 720 = 9997 and 1700 * 2540 / 720 =
        // 5997, or nearly 100 x 60 mm.
        const RECT frame{0, 0, 2834 * 2540 / 720, 1700 * 2540 / 720};
        // The inner block ends the recorder's life before the file is opened again below.
        CMetaFileDC mf;
        ASSERT_TRUE(mf.CreateEnhanced(CDC::FromHandle(plat::gdi::ReferenceDC()), path.c_str(), &frame,
                                      "card\0page\0\0"));
        mf.m_bPrinting = TRUE;
        mf.SetMapMode(MM_ANISOTROPIC);
        mf.SetWindowExt(720, 720);
        // The reference has 720 units per inch, so the mapping is 1:1 here and a logical unit is
        // 1/720 inch.
        mf.SetViewportExt(mf.GetDeviceCaps(LOGPIXELSX), mf.GetDeviceCaps(LOGPIXELSY));
        CardPage(mf);
        HENHMETAFILE done = mf.CloseEnhanced();
        ASSERT_NE(done, nullptr);
        // Deleting the handle frees the metafile in memory but leaves the file on disk, which is
        // read back next.
        DeleteEnhMetaFile(done);
    }
    HENHMETAFILE page = GetEnhMetaFile(path.c_str());
    ASSERT_NE(page, nullptr);
    const std::string golden = std::string(QIV_PLATFORM_TESTS) + "/golden";
    for (double zoom : {1.0, 0.5}) {
        // The division is done in whole numbers before the zoom: 2834 * 96 / 720 gives 377 and
        // 1700 * 96 / 720 gives 226. At half size the picture is 188 x 113.
        const int w = static_cast<int>(2834 * 96 / 720 * zoom), h = static_cast<int>(1700 * 96 / 720 * zoom);
        QImage img = White(w, h);
        HDC dc = plat::gdi::CreateImageDC(&img);
        RECT r{0, 0, w, h};
        EXPECT_TRUE(PlayEnhMetaFile(dc, page, &r));
        DeleteDC(dc);
        // Every rule is there at either size: the frame's top row and the
        // hairline under the title are ink from end to end.
        const int hairline = static_cast<int>(420 * 96 / 720 * zoom);
        // The rule at 420 units falls on row 56, or 28 at half size. Three rows are searched, as
        // rounding may move it by one, and 20 pixels are left out at each side to stay clear of
        // the margin and the frame.
        EXPECT_GE(qivtest::InkRows(img, QRect(20, hairline - 1, w - 40, 3)), 1) << zoom;
        qivtest::ExpectGoldenIn(golden, zoom == 1.0 ? "metafile_card" : "metafile_card_half", img);
    }
    DeleteEnhMetaFile(page);
}

}  // namespace
