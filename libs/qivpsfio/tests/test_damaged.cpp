// Damaged and truncated side files: every one is refused, the store keeps
// what it held, and nothing is read beyond the bytes.
#include <gtest/gtest.h>

#include <boost/crc.hpp>

#include <fstream>

#include "psftree.h"
#include "qivpsfio.h"
#include "testenv.h"

namespace {

std::string ValidImage() {
    CPsfio psf;
    psf.ChgKey("/Ovd/Common");
    psf.SetData("PSF", "2");
    psf.SetData("Edition", static_cast<WORD>(3));
    psf.ChgKey("/Ovd/Lock");
    CStringList ids;
    ids.AddTail("1");
    ids.AddTail("22");
    psf.SetData("OvdList", &ids);
    LPBYTE data;
    DWORD size;
    EXPECT_TRUE(psf.MemSave(&data, &size));
    std::string out(reinterpret_cast<char*>(data), size);
    CPsfio::MemFree(data);
    return out;
}

// Puts a right check sum on a changed image, so that the structure checks
// behind the sum are reached.
std::string Reseal(std::string image) {
    uint32_t len = static_cast<uint32_t>(image.size() - 16);
    for (int i = 0; i < 4; ++i) image[8 + i] = static_cast<char>(len >> (8 * i));
    boost::crc_32_type crc;
    crc.process_bytes(image.data() + 16, image.size() - 16);
    uint32_t sum = crc.checksum();
    for (int i = 0; i < 4; ++i) image[12 + i] = static_cast<char>(sum >> (8 * i));
    return image;
}

bool Loads(const std::string& bytes) {
    CPsfio psf;
    psf.ChgKey("/Before");
    psf.SetData("Kept", 1);
    bool ok = psf.MemLoad(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    if (!ok) {
        int n = 0;
        EXPECT_TRUE(psf.GetData("Kept", n));  // the old tree is still there
        EXPECT_EQ(psf.GetCount(), 1);
    }
    return ok;
}

TEST(PsfioDamaged, EveryTruncationIsRefused) {
    std::string image = ValidImage();
    ASSERT_TRUE(Loads(image));
    for (size_t len = 0; len < image.size(); ++len) EXPECT_FALSE(Loads(image.substr(0, len))) << len;
    EXPECT_FALSE(Loads(image + '\0'));  // bytes behind the image
}

TEST(PsfioDamaged, EveryFlippedBitIsRefused) {
    std::string image = ValidImage();
    for (size_t i = 0; i < image.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = image;
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            EXPECT_FALSE(Loads(damaged)) << i << ":" << bit;
        }
    }
}

TEST(PsfioDamaged, StructureBehindAGoodSumIsChecked) {
    std::string image = ValidImage();
    // Payload: key count, then "/" (u16 1, "/", u32 0 values), then "/Ovd"...
    ASSERT_EQ(image.substr(20, 3), std::string("\x01\x00/", 3));

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string hugeCount = image;
    hugeCount[16] = '\xFF';
    hugeCount[17] = '\xFF';
    std::string noRoot = image;
    noRoot[22] = 'x';  // the first key is not "/"
    std::string badVersion = image;
    badVersion[4] = 2;
    std::string extraKeyCount = image;
    extraKeyCount[16] = static_cast<char>(extraKeyCount[16] + 1);

    // A key whose parent was never written, and one written twice.
    std::string orphan = image.substr(0, 16);
    orphan += std::string("\x02\x00\x00\x00", 4);
    orphan += std::string("\x01\x00/\x00\x00\x00\x00", 7);
    orphan += std::string("\x04\x00/a/b\x00\x00\x00\x00", 10);
    std::string twice = image.substr(0, 16);
    twice += std::string("\x03\x00\x00\x00", 4);
    twice += std::string("\x01\x00/\x00\x00\x00\x00", 7);
    twice += std::string("\x02\x00/a\x00\x00\x00\x00", 8);
    twice += std::string("\x02\x00/a\x00\x00\x00\x00", 8);
    // A value of an unknown kind, a word of three bytes, a list whose count
    // runs past its data, and two values of one name.
    auto oneValue = [&](std::string value, uint32_t count = 1) {
        std::string s = image.substr(0, 16);
        s += std::string("\x01\x00\x00\x00", 4);
        s += std::string("\x01\x00/", 3);
        s += std::string(1, static_cast<char>(count)) + std::string("\x00\x00\x00", 3);
        return s + value;
    };
    std::vector<Case> cases = {
        {"huge key count", Reseal(hugeCount)},
        {"no root", Reseal(noRoot)},
        {"version", Reseal(badVersion)},
        {"key count beyond the keys", Reseal(extraKeyCount)},
        {"orphan key", Reseal(orphan)},
        {"key twice", Reseal(twice)},
        {"unknown kind", Reseal(oneValue(std::string("\x09\x01n\x00\x00\x00\x00", 7)))},
        {"word of 3 bytes", Reseal(oneValue(std::string("\x03\x01n\x03\x00\x00\x00xyz", 10)))},
        {"list count past data",
         Reseal(oneValue(std::string("\x05\x01n\x08\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00", 15)))},
        {"list entry past data",
         Reseal(oneValue(std::string("\x05\x01n\x08\x00\x00\x00\x01\x00\x00\x00\x10\x00\x00\x00", 15)))},
        {"empty name", Reseal(oneValue(std::string("\x02\x00\x04\x00\x00\x00"
                                                   "abcd",
                                                   10)))},
        {"same name twice",
         Reseal(oneValue(std::string("\x04\x01n\x01\x00\x00\x00\x01\x04\x01n\x01\x00\x00\x00\x02", 16), 2))},
    };
    for (const Case& c : cases) EXPECT_FALSE(Loads(c.bytes)) << c.what;
    // The same builder with sound values loads.
    EXPECT_TRUE(Loads(Reseal(oneValue(std::string("\x04\x01n\x01\x00\x00\x00\x01", 8)))));
}

TEST(PsfioDamaged, DamagedFileLeavesTheStore) {
    std::string path = qivtest::PrivateRoot() + "/damaged.psf";
    std::string image = ValidImage();
    {
        std::ofstream out(path, std::ios::binary);
        out << image.substr(0, image.size() - 3);
    }
    CPsfio psf;
    psf.ChgKey("/A");
    psf.SetData("B", 1);
    psf.CheckStart();
    EXPECT_FALSE(psf.FileLoad(path.c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_FAILED);
    EXPECT_EQ(psf.GetCount(), 1);
}

}  // namespace
