// The side-file store: values of every kind under nested keys, the check
// bracket, key operations, and files and memory images that give back what
// was stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "qivpsfio.h"
#include "testenv.h"

namespace {

std::string TestPath(const char* name) { return qivtest::PrivateRoot() + "/" + name; }

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const CStringList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) out.push_back(list.GetNext(pos).str());
    return out;
}

// A store shaped like a form's side file, with every kind of value.
void FillFormSideData(CPsfio& psf) {
    psf.CheckStart();
    psf.ChgKey("/Item/Common");
    psf.SetData("CheckID", CString("00010002000300040005"));
    psf.SetData("PSF", "2");
    psf.SetData("PMD", static_cast<BYTE>(7));
    psf.ChgKey("/Item/Static/Repeat");
    CStringList bases;
    bases.AddTail("B0001");
    bases.AddTail(SJ("明細"));
    psf.SetData("BaseItemList", &bases);
    psf.ChgKey("B0001");  // relative: /Item/Static/Repeat/B0001
    psf.SetData("Count", static_cast<WORD>(65535));
    psf.SetData("Direction", static_cast<BYTE>(1));
    CStringList empty;
    psf.SetData("ItemList", &empty);
    psf.ChgKey("/Item/View/All");
    psf.SetData("Page", -123456);
    psf.SetData("Text", CString("a\0b", 3));  // texts keep NUL bytes
    ASSERT_EQ(psf.CheckEnd(), PSFIO_CHECK_OK);
}

void ExpectFormSideData(CPsfio& psf) {
    CString text;
    int number = 0;
    WORD word = 0;
    BYTE byte = 0;
    CStringList list;
    psf.CheckStart();
    ASSERT_TRUE(psf.ChgKey("/Item/Common"));
    ASSERT_TRUE(psf.GetData("CheckID", text));
    EXPECT_EQ(text, "00010002000300040005");
    ASSERT_TRUE(psf.GetData("PSF", text));
    EXPECT_EQ(text, "2");
    ASSERT_TRUE(psf.GetData("PMD", byte));
    EXPECT_EQ(byte, 7);
    ASSERT_TRUE(psf.GetData("PMD", number));  // a byte reads as an int too
    EXPECT_EQ(number, 7);
    psf.ChgKey("/Item/Static/Repeat");
    ASSERT_TRUE(psf.GetData("BaseItemList", &list));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B0001", SJ("明細").str()}));
    psf.ChgKey("/Item/Static/Repeat/B0001");
    ASSERT_TRUE(psf.GetData("Count", word));
    EXPECT_EQ(word, 65535);
    ASSERT_TRUE(psf.GetData("Direction", number));
    EXPECT_EQ(number, 1);
    list.RemoveAll();
    ASSERT_TRUE(psf.GetData("ItemList", &list));
    EXPECT_EQ(list.GetCount(), 0);
    psf.ChgKey("/Item/View/All");
    ASSERT_TRUE(psf.GetData("Page", number));
    EXPECT_EQ(number, -123456);
    ASSERT_TRUE(psf.GetData("Text", text));
    EXPECT_EQ(text.GetLength(), 3);
    EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_OK);

    CStringList children;
    ASSERT_TRUE(psf.GetChildList("/Item", &children));
    EXPECT_EQ(Names(children), (std::vector<std::string>{"Common", "Static", "View"}));
}

TEST(Psfio, FileRoundTripGivesBackEveryKeyAndValue) {
    CPsfio saved;
    FillFormSideData(saved);
    std::string path = TestPath("form.psf");
    ASSERT_TRUE(saved.FileSave(path.c_str(), 0x1001));

    CPsfio loaded;
    ASSERT_TRUE(loaded.FileLoad(path.c_str(), 0));
    ExpectFormSideData(loaded);
    EXPECT_EQ(loaded.GetCount(), 9);

    // Saving what was loaded writes the same bytes.
    std::string again = TestPath("again.psf");
    ASSERT_TRUE(loaded.FileSave(again.c_str(), 0x1001));
    EXPECT_EQ(ReadBytes(path), ReadBytes(again));
}

TEST(Psfio, MemoryImageRoundTrip) {
    CPsfio saved;
    FillFormSideData(saved);
    LPBYTE image = nullptr;
    DWORD size = 0;
    ASSERT_TRUE(saved.MemSave(&image, &size));
    ASSERT_NE(image, nullptr);
    CPsfio loaded;
    ASSERT_TRUE(loaded.MemLoad(image, size));
    CPsfio::MemFree(image);
    ExpectFormSideData(loaded);
    EXPECT_EQ(loaded.GetCount(), 9);

    CPsfio empty;
    EXPECT_EQ(empty.GetCount(), 0);
    ASSERT_TRUE(empty.MemSave(&image, &size));
    CPsfio fromEmpty;
    EXPECT_TRUE(fromEmpty.MemLoad(image, size));
    EXPECT_EQ(fromEmpty.GetCount(), 0);
    CPsfio::MemFree(image);
}

TEST(Psfio, CheckReportsMissingValuesAndFailures) {
    CPsfio psf;
    psf.ChgKey("/A");
    psf.SetData("N", 5);

    CString text;
    int n = 0;
    psf.CheckStart();
    EXPECT_FALSE(psf.GetData("absent", n));
    EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_MISSING);

    psf.CheckStart();
    psf.ChgKey("/NoSuchKey");
    EXPECT_FALSE(psf.GetData("N", n));
    EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_MISSING);

    // A value of another kind is damage, not absence; the reference stays.
    psf.CheckStart();
    psf.ChgKey("/A");
    text = "kept";
    EXPECT_FALSE(psf.GetData("N", text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(psf.GetData("absent", n));  // a failure outweighs a missing value
    EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_FAILED);

    // Malformed keys and names fail the check and change nothing.
    for (const char* bad : {"", "//x", "/x/", "a//b"}) {
        psf.CheckStart();
        EXPECT_FALSE(psf.ChgKey(bad)) << bad;
        EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_FAILED) << bad;
        EXPECT_EQ(psf.GetKey(), "/A");
    }
    psf.CheckStart();
    EXPECT_FALSE(psf.SetData("", 1));
    EXPECT_FALSE(psf.SetData(std::string(PSFIO_MAX_NAME + 1, 'n').c_str(), 1));
    EXPECT_FALSE(psf.SetData("list", static_cast<const CStringList*>(nullptr)));
    EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_FAILED);
    EXPECT_EQ(psf.GetCount(), 1);

    // A word too large for a byte is refused when read as one.
    psf.SetData("W", static_cast<WORD>(300));
    BYTE b = 9;
    psf.CheckStart();
    EXPECT_FALSE(psf.GetData("W", b));
    EXPECT_EQ(b, 9);
    EXPECT_EQ(psf.CheckEnd(), PSFIO_CHECK_FAILED);
}

TEST(Psfio, KeysAreMadeBySettingAndGoWithDelKey) {
    CPsfio psf;
    psf.ChgKey("/Item/Group");
    EXPECT_EQ(psf.GetCount(), 0);
    CStringList children;
    EXPECT_FALSE(psf.GetChildList("/Item", &children));  // ChgKey alone makes nothing

    for (const char* id : {"G0002", "G0001", "G0003"}) {
        psf.ChgKey("/Item/Group");
        psf.ChgKey(id);
        psf.SetData("MedList", "x");
    }
    psf.SetData("MedList", "replaced");  // replaces, keeps the count
    ASSERT_TRUE(psf.GetChildList("/Item/Group", &children));
    EXPECT_EQ(Names(children), (std::vector<std::string>{"G0002", "G0001", "G0003"}));
    EXPECT_EQ(psf.GetCount(), 3);

    EXPECT_TRUE(psf.DelKey("/Item/Group/G0001"));
    EXPECT_FALSE(psf.DelKey("/Item/Group/G0001"));
    psf.ChgKey("/Item");
    EXPECT_TRUE(psf.DelKey("Group"));  // relative to the current key
    EXPECT_EQ(psf.GetCount(), 0);
}

TEST(Psfio, CopyCarriesAForeignSubtreeIntoTheStoreBeingSaved) {
    // The overlay's save keeps the form's "/Item" data of the file on disk.
    std::string path = TestPath("shared.psf");
    CPsfio onDisk;
    FillFormSideData(onDisk);
    onDisk.ChgKey("/Ovd/Common");
    onDisk.SetData("CheckID", "old");
    ASSERT_TRUE(onDisk.FileSave(path.c_str()));

    CPsfio overlay;
    overlay.ChgKey("/Ovd/Common");
    overlay.SetData("CheckID", "3");
    overlay.ChgKey("/Item/Common");
    overlay.SetData("Stale", 1);  // replaced by the copy
    CPsfio old;
    ASSERT_TRUE(old.FileLoad(path.c_str()));
    EXPECT_TRUE(overlay.Copy(&old, "/Item"));
    EXPECT_FALSE(overlay.Copy(&old, "/Nothing"));
    ASSERT_TRUE(overlay.FileSave(path.c_str()));

    CPsfio check;
    ASSERT_TRUE(check.FileLoad(path.c_str()));
    ExpectFormSideData(check);
    CString text;
    int n;
    check.ChgKey("/Ovd/Common");
    ASSERT_TRUE(check.GetData("CheckID", text));
    EXPECT_EQ(text, "3");
    check.ChgKey("/Item/Common");
    EXPECT_FALSE(check.GetData("Stale", n));
}

TEST(Psfio, FailedLoadsAndSavesLeaveStoreAndFile) {
    std::string path = TestPath("keep.psf");
    CPsfio psf;
    FillFormSideData(psf);
    ASSERT_TRUE(psf.FileSave(path.c_str()));
    std::string before = ReadBytes(path);

    CPsfio other;
    other.ChgKey("/X");
    other.SetData("Y", 1);
    other.CheckStart();
    EXPECT_FALSE(other.FileLoad(TestPath("missing.psf").c_str()));
    EXPECT_FALSE(other.FileLoad(qivtest::PrivateRoot().c_str()));  // a folder
    EXPECT_EQ(other.CheckEnd(), PSFIO_CHECK_FAILED);
    EXPECT_EQ(other.GetCount(), 1);

    // No file made without the create mode; no file in a missing folder.
    EXPECT_FALSE(other.FileSave(TestPath("new.psf").c_str(), PSFIO_MODE_WRITE));
    EXPECT_FALSE(std::filesystem::exists(TestPath("new.psf")));
    EXPECT_FALSE(other.FileSave(TestPath("no/such/folder.psf").c_str()));

    // A target that cannot be replaced keeps its bytes.
    std::filesystem::create_directory(TestPath("dir.psf"));
    EXPECT_FALSE(other.FileSave(TestPath("dir.psf").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(TestPath("dir.psf")));
    EXPECT_EQ(ReadBytes(path), before);
}

}  // namespace
