// Device-independent bitmaps: attached and own blocks, copies that outlive
// their objects, and damaged files that are refused.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "dibitmap.h"
#include "plat/clipboard.h"
#include "plat/kernel.h"
#include "plat/wnd.h"
#include "testenv.h"

namespace {

// A 3 × 2 bitmap of 24 bits as a ".bmp" file.
std::string Bmp24() {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = 3;
    h.biHeight = 2;
    h.biPlanes = 1;
    h.biBitCount = 24;
    std::string bits(2 * 12, '\x7F');  // rows of 9 bytes padded to 12
    BITMAPFILEHEADER f{};
    f.bfType = 0x4D42;
    f.bfOffBits = sizeof f + sizeof h;
    f.bfSize = static_cast<DWORD>(f.bfOffBits + bits.size());
    std::string out(reinterpret_cast<char*>(&f), sizeof f);
    out.append(reinterpret_cast<char*>(&h), sizeof h);
    return out + bits;
}

TEST(DIBitmap, AttachedBlocksAndCopies) {
    std::string file = Bmp24();
    std::string packed = file.substr(sizeof(BITMAPFILEHEADER));
    CDIBitmap source;
    source.SetBitHeader(reinterpret_cast<BITMAPINFO*>(packed.data()));
    source.SetBitData(packed.data() + sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(source.GetBitmapinfoSize(), sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(source.GetImageByteSize(), 24u);

    BITMAPINFO* header = nullptr;
    void* bits = nullptr;
    {
        CDIBitmap copy;
        ASSERT_TRUE(source.CreateCopy(&copy));
        header = copy.GetBitHeader();
        bits = copy.GetBitData();
        EXPECT_NE(header, source.GetBitHeader());
    }
    // The copy's blocks outlive both objects until they are released.
    EXPECT_EQ(header->bmiHeader.biWidth, 3);
    EXPECT_EQ(static_cast<unsigned char*>(bits)[23], 0x7F);
    CDIBitmap owner;
    owner.SetBitHeader(header);  // attached: Free forgets it and frees nothing
    owner.Free();
    EXPECT_EQ(owner.GetBitHeader(), nullptr);
    // The copy's header and bits are two blocks: joined again they load.
    std::string joined(reinterpret_cast<const char*>(header), sizeof(BITMAPINFOHEADER));
    joined.append(static_cast<const char*>(bits), 24);
    CDIBitmap releaser;
    ASSERT_EQ(releaser.LoadFromBytes(joined), 1);
    releaser.Free();
    std::free(header);  // the copy's blocks come from malloc
    std::free(bits);
    source.Free();  // attached blocks: nothing released
    EXPECT_EQ(packed.size(), file.size() - sizeof(BITMAPFILEHEADER));
}

TEST(DIBitmap, FilesAndDamage) {
    std::string path = qivtest::PrivateRoot() + "/a.bmp";
    std::string file = Bmp24();
    std::ofstream(path, std::ios::binary) << file;
    CDIBitmap bmp;
    ASSERT_EQ(bmp.LoadDIB(path.c_str()), 1);
    EXPECT_EQ(bmp.GetBitHeader()->bmiHeader.biHeight, 2);
    bmp.Free();
    EXPECT_EQ(bmp.LoadDIB((qivtest::PrivateRoot() + "/none.bmp").c_str()), 2);
    EXPECT_EQ(bmp.LoadDIB(qivtest::PrivateRoot().c_str()), 2);  // a folder

    for (size_t len = 0; len < file.size(); ++len)
        EXPECT_EQ(bmp.LoadFromBytes(std::string_view(file).substr(0, len)), -1) << len;
    auto patched = [&](size_t at, uint32_t value) {
        std::string s = file;
        std::memcpy(s.data() + at, &value, 4);
        return s;
    };
    const size_t info = sizeof(BITMAPFILEHEADER);
    EXPECT_EQ(bmp.LoadFromBytes(patched(10, 0xFFFFFFF0u)), -1);        // bits beyond the file
    EXPECT_EQ(bmp.LoadFromBytes(patched(info + 4, 0x7FFFFFFF)), -1);   // absurd width
    EXPECT_EQ(bmp.LoadFromBytes(patched(info + 8, 0)), -1);            // no height
    EXPECT_EQ(bmp.LoadFromBytes(patched(info + 14, 0x00030018)), -1);  // RLE-like compression word
    EXPECT_EQ(bmp.LoadFromBytes(patched(info + 32, 1000)), -1);        // colours beyond the file
    EXPECT_EQ(bmp.LoadFromBytes(patched(info, 12)), -1);               // an old, short header
    EXPECT_EQ(bmp.GetBitHeader(), nullptr);
}

TEST(DIBitmap, FromAGdiBitmap) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(5, 4, 1, 32, nullptr));
    CDIBitmap dib;
    ASSERT_EQ(dib.DDBtoDIB(nullptr, &bitmap), 1);
    EXPECT_EQ(dib.GetBitHeader()->bmiHeader.biBitCount, 24);
    EXPECT_EQ(dib.GetImageByteSize(), 4u * 16u);
    dib.Free();
    CBitmap none;
    EXPECT_EQ(dib.DDBtoDIB(nullptr, &none), -1);
}

// Puts bytes on the clipboard as a packed DIB, as a program of ours does.
void PutDib(std::string_view bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::SetClipboardData(CF_DIB, block);
    ::CloseClipboard();
}

void EmptyTheClipboard() {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
}

// The clipboard's picture: ours, another program's, a bitmap, none, damaged.
TEST(DIBitmap, ClipboardPictures) {
    plat::wnd::EnsureApplication();
    CDIBitmap dib;
    EmptyTheClipboard();
    EXPECT_EQ(dib.GetClipboardData(nullptr, 0), 2);

    const std::string packed = Bmp24().substr(sizeof(BITMAPFILEHEADER));
    PutDib(packed);
    ASSERT_EQ(dib.GetClipboardData(nullptr, 0), 1);
    EXPECT_EQ(dib.GetBitHeader()->bmiHeader.biWidth, 3);
    EXPECT_EQ(static_cast<unsigned char*>(dib.GetBitData())[0], 0x7F);
    dib.Free();

    // Damaged: cut short, and a header claiming more rows than there are.
    PutDib(std::string_view(packed).substr(0, sizeof(BITMAPINFOHEADER) + 5));
    EXPECT_EQ(dib.GetClipboardData(nullptr, 1), -1);
    std::string tall = packed;
    const int32_t rows = 100000;
    std::memcpy(tall.data() + 8, &rows, 4);
    PutDib(tall);
    EXPECT_EQ(dib.GetClipboardData(nullptr, 0), -1);
    EXPECT_EQ(dib.GetBitHeader(), nullptr);

    // Another program's picture arrives through the toolkit's clipboard.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QGuiApplication::clipboard()->setImage(image);
    ASSERT_EQ(dib.GetClipboardData(nullptr, 0), 1);
    EXPECT_EQ(dib.GetBitHeader()->bmiHeader.biWidth, 7);
    EXPECT_EQ(std::abs(dib.GetBitHeader()->bmiHeader.biHeight), 5);
    dib.Free();

    // A GDI bitmap put by a program of ours.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 2, 1, 32, nullptr));
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::SetClipboardData(CF_BITMAP, bitmap.Detach());
    ::CloseClipboard();
    ASSERT_EQ(dib.GetClipboardData(nullptr, 0), 1);
    EXPECT_EQ(dib.GetBitHeader()->bmiHeader.biWidth, 4);
    dib.Free();
    EmptyTheClipboard();
}

}  // namespace
