// Device-independent bitmaps: attached and own blocks, copies that outlive
// their objects, and damaged files that are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "dibitmap.h"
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

}  // namespace
