// CFile, CStdioFile, CFileStatus and CFileException.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plat/file.h"
#include "plat/kernel.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// Tests prepare and inspect files through Native, Put and Get, which use the standard library, and
// hand Sys names to the CFile calls. What is on disk is thus judged without the class under test.
class KernelCFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = qivtest::PrivateRoot() + "/cfile_" + info->name();
        // Leftovers of an earlier run must go first, or a name such as missing.pmd might exist
        // after all. A folder that isn't there is no error for remove_all.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string Native(const std::string& name) const { return dir + "/" + name; }
    CString Sys(const std::string& name) const { return CString(plat::FromNativePath(Native(name))); }
    void Put(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the test opens it. Binary mode keeps CR and LF as given.
        std::ofstream(Native(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(Native(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir;
};

// Runs f and returns the cause of the CFileException it throws (-1: none).
template <class F>
int CauseOf(F f) {
    try {
        f();
    } catch (CFileException* e) {
        // The exception arrives by pointer and Delete ends its life, so the cause is copied out
        // before that.
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST_F(KernelCFile, OpenReportsThroughTheExceptionItIsGiven) {
    CFile f;
    CFileException error;
    EXPECT_FALSE(f.Open(Sys("missing.pmd"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.m_strFileName, Sys("missing.pmd"));
    EXPECT_EQ(f.m_hFile, CFile::hFileNull);
    // The same exception object is filled again. Here the folder is missing, not just the file, so
    // the cause changes from fileNotFound to badPath.
    EXPECT_FALSE(f.Open(Sys("no/missing.pmd"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);

    // The constructor throws instead.
    EXPECT_EQ(CauseOf([&] { CFile g(Sys("missing.pmd"), CFile::modeRead); }), CFileException::fileNotFound);

    char text[256];
    ASSERT_TRUE(error.GetErrorMessage(text, sizeof text));
    // The message shows the path as a user reads it, with "/".
    EXPECT_NE(std::string(text).find(plat::ShownPath(static_cast<const char*>(Sys("no/missing.pmd")))), std::string::npos) << text;
    // A buffer of 5 leaves room for four characters and the terminator. A shortened message still
    // counts as success.
    ASSERT_TRUE(error.GetErrorMessage(text, 5));
    EXPECT_LE(std::strlen(text), 4u);
}

TEST_F(KernelCFile, ShareExclusiveKeepsOthersOut) {
    CFile owner;
    ASSERT_TRUE(owner.Open(Sys("w.pmd"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite |
                                             CFile::shareExclusive));
    CFileException error;
    CFile other;
    // Sharing everything on the second open doesn't help: the share mode of the handle already
    // open decides as well.
    EXPECT_FALSE(other.Open(Sys("w.pmd"), CFile::modeRead | CFile::shareDenyNone, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(CauseOf([&] { CFile g(Sys("w.pmd"), CFile::modeRead | CFile::shareDenyNone); }),
              CFileException::sharingViolation);
    owner.Close();
    // An object whose Open failed can be opened again, here once the owner has let go.
    EXPECT_TRUE(other.Open(Sys("w.pmd"), CFile::modeRead | CFile::shareDenyWrite, &error));
    // shareDenyWrite lets a second reader in but no writer.
    CFile reader, writer;
    EXPECT_TRUE(reader.Open(Sys("w.pmd"), CFile::modeRead | CFile::shareDenyWrite));
    // Both other and reader are still open and deny writing, so the writer is refused whatever it
    // shares itself.
    EXPECT_FALSE(writer.Open(Sys("w.pmd"), CFile::modeWrite | CFile::shareDenyNone));
}

TEST_F(KernelCFile, CreateTruncatesUnlessTold) {
    Put("a.bin", "contents");
    {
        // The 8 bytes of "contents" survive because of modeNoTruncate. The block closes this file
        // before the next one opens it, so the two share modes don't meet.
        CFile f(Sys("a.bin"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(f.GetLength(), 8u);
    }
    {
        CFile f(Sys("a.bin"), CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(f.GetLength(), 0u);
    }
    EXPECT_EQ(Get("a.bin"), "");
}

TEST_F(KernelCFile, ReadWriteSeekLength) {
    CFile f(Sys("a.bin"), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
    f.Write("abcdef", 6);
    EXPECT_EQ(f.GetPosition(), 6u);
    // Four back from the end of 6 bytes is offset 2. The read that follows asks for 8 bytes and
    // gets the 4 that remain, "cdef".
    EXPECT_EQ(f.Seek(-4, CFile::end), 2u);
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 8), 4u);
    EXPECT_EQ(std::string(buf, 4), "cdef");
    // At the end of the file a read returns 0 and doesn't throw.
    EXPECT_EQ(f.Read(buf, 8), 0u);
    f.SeekToBegin();
    EXPECT_EQ(f.Read(buf, 2), 2u);
    // The position is 2 here, yet the length becomes 3: SetLength goes by its argument, not by the
    // position.
    f.SetLength(3);
    EXPECT_EQ(f.GetLength(), 3u);
    EXPECT_EQ(f.SeekToEnd(), 3u);
    EXPECT_EQ(CauseOf([&] { f.Seek(-10, CFile::begin); }), CFileException::badSeek);
    f.Flush();
    f.Close();
    EXPECT_EQ(Get("a.bin"), "abc");
    EXPECT_EQ(f.m_hFile, CFile::hFileNull);

    CFile r(Sys("a.bin"), CFile::modeRead);
    EXPECT_EQ(CauseOf([&] { r.Write("x", 1); }), CFileException::accessDenied);
    r.Flush();  // nothing to flush on a read-only handle, and no failure
}

TEST_F(KernelCFile, NamesOfTheFile) {
    Put("report.form.pmd", "");
    CFile f(Sys("report.form.pmd"), CFile::modeRead);
    EXPECT_EQ(f.GetFileName(), "report.form.pmd");
    // Just the last extension is dropped, so the inner dot of "report.form" stays.
    EXPECT_EQ(f.GetFileTitle(), "report.form");
    EXPECT_EQ(f.GetFilePath(), Sys("report.form.pmd"));
}

TEST_F(KernelCFile, StatusRenameRemove) {
    Put("s.qiv", "12345");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(Sys("s.qiv"), status));
    EXPECT_EQ(status.m_size, 5);
    EXPECT_EQ(status.m_attribute & CFile::readOnly, 0);
    EXPECT_EQ(CString(status.m_szFullName), Sys("s.qiv"));
    struct stat st;
    ASSERT_EQ(stat(Native("s.qiv").c_str(), &st), 0);
    EXPECT_EQ(status.m_mtime.GetTime(), st.st_mtime);
    // GetStatus tells of a missing file by its return value, while Remove and Rename below throw.
    EXPECT_FALSE(CFile::GetStatus(Sys("none.qiv"), status));

    status.m_attribute = CFile::readOnly;
    status.m_mtime = CTime(1000000000);
    status.m_atime = CTime(0);
    // One call sets both the time and the read-only attribute, and the second GetStatus must find
    // both on the file.
    CFile::SetStatus(Sys("s.qiv"), status);
    CFileStatus again;
    ASSERT_TRUE(CFile::GetStatus(Sys("s.qiv"), again));
    EXPECT_NE(again.m_attribute & CFile::readOnly, 0);
    EXPECT_EQ(again.m_mtime.GetTime(), 1000000000);
    // A read-only file can't be removed, so the attribute goes back to normal before the rename
    // and removal below.
    EXPECT_EQ(CauseOf([&] { CFile::Remove(Sys("s.qiv")); }), CFileException::accessDenied);
    status.m_attribute = CFile::normal;
    CFile::SetStatus(Sys("s.qiv"), status);

    CFile::Rename(Sys("s.qiv"), Sys("t.qiv"));
    EXPECT_TRUE(fs::exists(Native("t.qiv")));
    CFile::Remove(Sys("t.qiv"));
    EXPECT_FALSE(fs::exists(Native("t.qiv")));
    EXPECT_EQ(CauseOf([&] { CFile::Remove(Sys("t.qiv")); }), CFileException::fileNotFound);
    EXPECT_EQ(CauseOf([&] { CFile::Rename(Sys("t.qiv"), Sys("u.qiv")); }), CFileException::fileNotFound);
}

TEST_F(KernelCFile, TextModeLineEnds) {
    {
        CStdioFile out(Sys("t.txt"), CFile::modeCreate | CFile::modeWrite);
        out.WriteString("first\nsecond\n");
        out.WriteString("third");
    }
    // Get reads the raw bytes, which shows the CR added before each LF. The last piece had no line
    // end and gains none.
    EXPECT_EQ(Get("t.txt"), "first\r\nsecond\r\nthird");

    CStdioFile in(Sys("t.txt"), CFile::modeRead);
    CString line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "first");
    // "first" takes 5 bytes, CR and LF two more: 7, although the line handed out has only 5
    // characters.
    EXPECT_EQ(in.GetPosition(), 7u);  // the file's own offset, past CR and LF
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "second");
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "third");
    EXPECT_FALSE(in.ReadString(line));

    in.SeekToBegin();
    char buf[5];
    // Four characters and the terminator fill the buffer, so a longer line comes in pieces, "firs"
    // and then "t\n". This form keeps the line end that the CString form drops.
    EXPECT_STREQ(in.ReadString(buf, sizeof buf), "firs");
    EXPECT_STREQ(in.ReadString(buf, sizeof buf), "t\n");
    char all[64] = {};
    // The count is taken after CR LF has become LF: 7 for "second\n" and 5 for "third". The zeros
    // in the array end the string for the comparison.
    EXPECT_EQ(in.Read(all, sizeof all), 12u);
    EXPECT_STREQ(all, "second\nthird");
    EXPECT_EQ(in.ReadString(buf, sizeof buf), nullptr);
}

TEST_F(KernelCFile, TextModeStopsAtTheEndMarkAndBinaryKeepsBytes) {
    // The literal is split because a hex escape takes in all hex digits that follow, and "e" and
    // "f" are such digits.
    Put("m.txt",
        "ab\r\ncd\x1A"
        "ef\n");
    // modeRead alone (shareCompat) shares nothing, as the class library does.
    CStdioFile text(Sys("m.txt"), CFile::modeRead | CFile::shareDenyWrite | CFile::typeText);
    CString line;
    ASSERT_TRUE(text.ReadString(line));
    EXPECT_EQ(line, "ab");
    ASSERT_TRUE(text.ReadString(line));
    EXPECT_EQ(line, "cd");
    // The 0x1A after "cd" ends the text, so "ef" isn't delivered.
    EXPECT_FALSE(text.ReadString(line));

    CStdioFile binary(Sys("m.txt"), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
    // Without translation a line still ends at LF, but CR stays in it and 0x1A is a byte like the
    // others.
    ASSERT_TRUE(binary.ReadString(line));
    EXPECT_EQ(line, "ab\r");
    ASSERT_TRUE(binary.ReadString(line));
    EXPECT_EQ(line,
              "cd\x1A"
              "ef");
}

TEST_F(KernelCFile, WritingAfterReadingContinuesWhereTheReaderStood) {
    Put("rw.txt", "one\r\ntwo\r\n");
    CStdioFile f(Sys("rw.txt"), CFile::modeReadWrite);
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    // The reader stood at offset 5, past "one\r\n", even if the stream had read further ahead.
    // "2\n" goes out as the 3 bytes "2\r\n" and covers "two", so the old "\r\n" remains behind it.
    f.WriteString("2\n");
    f.Close();
    EXPECT_EQ(Get("rw.txt"), "one\r\n2\r\n\r\n");
}

}  // namespace
