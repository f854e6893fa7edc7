// The converter's entries on their own: slots written and read back byte for
// byte, damaged files refused with a read code and nothing changed, write
// failures with their codes and the old file kept, memory released.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/crc.hpp>

#include "pmdformat.h"
#include "qivcodeconv.h"
#include "testenv.h"

namespace {

// The records and tables as the form model lays them out.
struct WorkArea {
    tagCNVSTATUS status{};
    tagCNVMEMAREA mem{};
    tagINMEDPB in{};
    tagOUTMEDPB out{};
    tagCNVCOMMON common{};
    // One array holds both tables, the write slots first, because the converter finds the read
    // table by its distance from pWKTop.
    tagICNVWK table[CNVWK_WRITE_SLOTS + CNVWK_READ_SLOTS]{};

    // The common record points at members of this same object, so a WorkArea must not be copied:
    // the copy would still refer to the original's table.
    WorkArea() {
        common.pWKTop = table;
        common.pMemArea = &mem;
    }
    // Releases what a read has allocated; the zeroed records make it harmless when nothing was
    // read. A write block is not covered, so a test that sets one has to free it itself.
    ~WorkArea() { fcmfree(&common, &status, FCMFREE_READ); }
    tagICNVWK* Read() { return table + CNVWK_WRITE_SLOTS; }
    int Write(const std::string& path) {
        // The record borrows the string's characters, so the pointer is good only as long as
        // `path` lives.
        out.pszPath = path.c_str();
        return fcwmain(&out, &common, &status, 1);
    }
    int ReadFile(const std::string& path) {
        in.pszPath = path.c_str();
        return fcrmain(&in, &common, &status, 1);
    }
};

std::string PathOf(const char* name) { return qivtest::PrivateRoot() + "/" + name; }

// A file that cannot be opened yields an empty string, which ExpectRefused uses to see whether its
// good file exists yet.
std::string FileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
void PutFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anyone reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Slots of assorted sizes: the constants, an empty slot that still has a
// place, a full 16-bit slot and the last slot number.
struct Filled {
    // Owns the bytes the table points to, so it has to outlive each use of the table. When the
    // outer vector grows, the inner vectors are moved and keep their buffers, so earlier slot
    // pointers stay good.
    std::vector<std::vector<BYTE>> data;
    void Fill(WorkArea& wa) {
        const struct {
            int slot;
            size_t length;
            WORD count;
        } layout[] = {{0, 1024, 1}, {6, 8, 1}, {12, 0, 1}, {33, 70, 1}, {59, 0xFFFF, 1}, {99, 3, 7}};
        for (const auto& s : layout) {
            std::vector<BYTE> bytes(s.length + 1);  // never empty: an empty slot keeps a pointer
            // The slot number shifts the pattern, so swapped slots or a wrong offset show up: slot
            // 0 starts 0, 31, 62 and slot 6 starts 6, 37, 68.
            for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i * 31 + s.slot);
            data.push_back(std::move(bytes));
            wa.table[s.slot] = {data.back().data(), static_cast<WORD>(s.length), s.count};
        }
        // Level and option differ from the zeros of a fresh record, so a value that was not
        // carried over is noticed.
        wa.out.bLevel = 136;
        wa.out.bOption = 0x5A;
    }
};

TEST(PmdFile, SlotsComeBackByteForByte) {
    WorkArea writer;
    Filled filled;
    filled.Fill(writer);
    const std::string path = PathOf("roundtrip.pmd");
    ASSERT_EQ(writer.Write(path), FCCNV_OK);

    WorkArea reader;
    ASSERT_EQ(reader.ReadFile(path), FCCNV_OK);
    EXPECT_EQ(reader.in.bLevel, 136);
    EXPECT_EQ(reader.in.bOption, 0x5A);
    for (int n = 0; n < CNVWK_READ_SLOTS; ++n) {
        const tagICNVWK& w = writer.table[n];
        const tagICNVWK& r = reader.Read()[n];
        SCOPED_TRACE(n);
        // Compares presence as well as content: unused slots must come back null, while slot 12,
        // with length 0, must come back with a pointer.
        ASSERT_EQ(r.pData == nullptr, w.pData == nullptr);
        ASSERT_EQ(r.wLength, w.wLength);
        EXPECT_EQ(r.wCount, w.wCount);
        // The pointers of an empty slot have no bytes to compare.
        if (w.wLength != 0) {
            EXPECT_EQ(std::memcmp(r.pData, w.pData, w.wLength), 0);
        }
    }
    // Written again from the read table, the file is the same.
    std::memcpy(reader.table, reader.Read(), sizeof(tagICNVWK) * CNVWK_FILE_SLOTS);
    // The copied slots still point into the reader's read block, so this second write has to come
    // before the free below.
    reader.out.bLevel = reader.in.bLevel;
    reader.out.bOption = reader.in.bOption;
    const std::string again = PathOf("again.pmd");
    ASSERT_EQ(reader.Write(again), FCCNV_OK);
    EXPECT_EQ(FileBytes(again), FileBytes(path));

    // Freeing empties the read table; a second free is harmless.
    EXPECT_EQ(fcmfree(&reader.common, &reader.status, FCMFREE_READ), FCCNV_OK);
    EXPECT_EQ(reader.Read()[0].pData, nullptr);
    EXPECT_EQ(reader.mem.pReadBlock, nullptr);
    EXPECT_EQ(fcmfree(&reader.common, &reader.status, FCMFREE_READ), FCCNV_OK);
}

// The codes for a bad path or a failed open are left out on purpose: they would mean that the
// damaged bytes were never examined.
bool IsReadCode(int code) {
    for (int c : {FCR_ERR_MAGIC, FCR_ERR_SIZE, FCR_ERR_DIRECTORY, FCR_ERR_CHECKSUM, FCR_ERR_VERSION})
        if (code == c) return true;
    return false;
}

// A refused file leaves the earlier read in place.
void ExpectRefused(const std::string& bytes, const char* what, size_t at) {
    // The names are built once and shared by all calls; bad.pmd is overwritten each time.
    static const std::string good = PathOf("good.pmd");
    static const std::string bad = PathOf("bad.pmd");
    WorkArea wa;
    // The good file is written on the first call only and reused by the many that follow.
    if (FileBytes(good).empty()) {
        WorkArea writer;
        Filled filled;
        filled.Fill(writer);
        ASSERT_EQ(writer.Write(good), FCCNV_OK);
    }
    ASSERT_EQ(wa.ReadFile(good), FCCNV_OK);
    // A copy, since the table itself may change in the second read.
    const tagICNVWK before = wa.Read()[0];
    PutFile(bad, bytes);
    const int code = wa.ReadFile(bad);
    EXPECT_TRUE(IsReadCode(code)) << what << " at " << at << ": " << code;
    // The same pointer as before shows that the earlier block was neither released nor replaced.
    EXPECT_EQ(wa.Read()[0].pData, before.pData) << what << " at " << at;
    // 136 is the good file's level. The damaged files derive from one written with level 0, so a
    // level taken over from them would show.
    EXPECT_EQ(wa.in.bLevel, 136);
}

TEST(PmdFile, DamagedFilesAreRefused) {
    WorkArea writer;
    std::vector<BYTE> zero(40, 0), more(300, 0xAB);
    // Two slots of 40 and 300 bytes make a file of 32 + 16 + 340 + 4 = 392 bytes, small enough to
    // damage at every position.
    writer.table[0] = {zero.data(), 40, 1};
    writer.table[7] = {more.data(), 300, 1};
    const std::string path = PathOf("small.pmd");
    ASSERT_EQ(writer.Write(path), FCCNV_OK);
    const std::string bytes = FileBytes(path);

    // Starts with the empty file and ends one byte short of the whole. The exact size check
    // catches the cuts that leave a complete header.
    for (size_t n = 0; n < bytes.size(); ++n) ExpectRefused(bytes.substr(0, n), "truncated", n);
    ExpectRefused(bytes + '\0', "one byte more", bytes.size());
    for (size_t at = 0; at < bytes.size(); ++at) {
        // The lowest and the highest bit of each byte. In the version's low byte, 1 becomes 0, a
        // directory fault, or 129, an unsupported version; in the slot data only the check sum can
        // notice the change.
        for (BYTE mask : {0x01, 0x80}) {
            std::string flipped = bytes;
            flipped[at] = static_cast<char>(flipped[at] ^ mask);
            ExpectRefused(flipped, "flipped", at);
        }
    }
}

// Damage behind a right check sum: the structure checks themselves.
TEST(PmdFile, DirectoryFaultsBehindAGoodCheckSum) {
    std::vector<BYTE> a(4, 1), b(6, 2);
    // The encoded file has its entries at 32 and 40, the data at 48 to 57 and the check sum at 58
    // to 61.
    tagICNVWK table[CNVWK_WRITE_SLOTS]{};
    table[3] = {a.data(), 4, 1};
    table[9] = {b.data(), 6, 1};
    std::vector<BYTE> good;
    ASSERT_EQ(qivcodeconv::EncodePmd(0, 136, table, good), FCCNV_OK);
    // Takes a copy and renews the last four bytes, low byte first, so that a changed file passes
    // the check sum and reaches the directory checks.
    auto reseal = [](std::vector<BYTE> bytes) {
        std::vector<BYTE> body(bytes.begin(), bytes.end() - 4);
        boost::crc_32_type crc;
        crc.process_bytes(body.data(), body.size());
        const DWORD sum = crc.checksum();
        for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<BYTE>(sum >> (8 * i));
        return bytes;
    };
    // Each case changes one byte, the low one where the field is a word or longer. 32 + 8 is the
    // second entry and 2 more its length: 7 overruns the 10 data bytes after the first slot's 4,
    // and 5 leaves one unclaimed. Slot number 3 repeats the first entry's number.
    const struct {
        const char* what;
        size_t at;
        BYTE value;
        int code;
    } cases[] = {
        {"version 0", 8, 0, FCR_ERR_DIRECTORY},
        {"version 2", 8, 2, FCR_ERR_VERSION},
        {"header size", 10, 31, FCR_ERR_DIRECTORY},
        {"slot count above 100", 14, 101, FCR_ERR_DIRECTORY},
        {"reserved header byte", 27, 1, FCR_ERR_DIRECTORY},
        {"slot number 100", 32 + 8, 100, FCR_ERR_DIRECTORY},
        {"slots not ascending", 32 + 8, 3, FCR_ERR_DIRECTORY},
        {"reserved entry word", 32 + 6, 1, FCR_ERR_DIRECTORY},
        {"slot longer than the data", 32 + 8 + 2, 7, FCR_ERR_DIRECTORY},
        {"slots shorter than the data", 32 + 8 + 2, 5, FCR_ERR_DIRECTORY},
        {"data length", 16, 11, FCR_ERR_SIZE},
    };
    qivcodeconv::PmdImage image;
    // The unchanged bytes must decode, so each refusal below is due to its one changed byte.
    ASSERT_EQ(qivcodeconv::DecodePmd(good.data(), good.size(), image), FCCNV_OK);
    for (const auto& c : cases) {
        std::vector<BYTE> bytes = good;
        bytes[c.at] = c.value;
        bytes = reseal(bytes);
        EXPECT_EQ(qivcodeconv::DecodePmd(bytes.data(), bytes.size(), image), c.code) << c.what;
    }
}

TEST(PmdFile, WriteFailuresKeepTheOldFile) {
    const std::string path = PathOf("kept.pmd");
    PutFile(path, "old");
    std::vector<BYTE> data(16, 9);
    const struct {
        const char* what;
        std::string path;
        bool slotWithoutData;
        int code;
    } cases[] = {
        {"a slot with a length but no data", path, true, FCCNV_ERR_ARGUMENT},
        {"missing folder", PathOf("no/such/folder.pmd"), false, FCW_ERR_CREATE},
        {"empty path", "", false, FCW_ERR_CREATE},
        {"a folder as target", qivtest::PrivateRoot(), false, FCW_ERR_ACCESS},
    };
    for (const auto& c : cases) {
        WorkArea wa;
        // Slot 0 is valid in every case, so the failure comes from the named fault alone.
        wa.table[0] = {data.data(), 16, 1};
        // With this slot the encoder gives up, so the existing target is never opened for writing.
        if (c.slotWithoutData) wa.table[5] = {nullptr, 4, 1};
        EXPECT_EQ(wa.Write(c.path), c.code) << c.what;
        EXPECT_EQ(FileBytes(path), "old") << c.what;
    }

    // Only the file's own mode forbids the write here; the folder still accepts new files, as the
    // setup above shows.
    chmod(path.c_str(), 0444);
    WorkArea wa;
    wa.table[0] = {data.data(), 16, 1};
    EXPECT_EQ(wa.Write(path), FCW_ERR_ACCESS);
    EXPECT_EQ(FileBytes(path), "old");
    // Makes the file writable again, or PutFile could not replace it if the test ran again in the
    // same folder.
    chmod(path.c_str(), 0644);
}

TEST(PmdFile, ReadFailuresOfTheFileItself) {
    WorkArea wa;
    EXPECT_EQ(wa.ReadFile(PathOf("missing.pmd")), FCR_ERR_OPEN);
    // A folder can be opened for reading, so it is the regular-file check that refuses it.
    EXPECT_EQ(wa.ReadFile(qivtest::PrivateRoot()), FCR_ERR_OPEN);
    const std::string fifo = PathOf("fifo.pmd");
    // Nothing ever opens the FIFO for writing, so a blocking open would hang the test here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(wa.ReadFile(fifo), FCR_ERR_OPEN);  // refused at once, not waited on
    EXPECT_EQ(wa.ReadFile(""), FCR_ERR_PATH);
    EXPECT_EQ(wa.ReadFile("\x81"), FCR_ERR_PATH);  // a lead byte without its trail byte
    // The arguments are checked before the path in the record is looked at, so the path left from
    // the previous call plays no part.
    EXPECT_EQ(fcrmain(&wa.in, nullptr, &wa.status, 1), FCCNV_ERR_ARGUMENT);
    EXPECT_EQ(fcmfree(&wa.common, &wa.status, 3), FCCNV_ERR_ARGUMENT);
}

TEST(PmdFile, TheWriteBlockIsReleased) {
    WorkArea wa;
    // The block has to come from the malloc family, because fcmfree hands it to std::free.
    auto* block = static_cast<BYTE*>(std::calloc(1300, 1));
    ASSERT_NE(block, nullptr);
    // Both pointers name the same block, so releasing each of them would free it twice.
    wa.mem.pWriteBlock = wa.mem.pWriteBlock2 = block;
    wa.mem.dwWriteLength = wa.mem.dwWriteLength2 = 1300;
    // The two slots share the block: 1024 + 276 = 1300 bytes.
    wa.table[0] = {block, 1024, 1};
    wa.table[9] = {block + 1024, 276, 1};
    // Writing only reads the slots and leaves the block with the caller, so it is still there to
    // be released next.
    EXPECT_EQ(wa.Write(PathOf("block.pmd")), FCCNV_OK);
    EXPECT_EQ(fcmfree(&wa.common, &wa.status, FCMFREE_WRITE), FCCNV_OK);  // ASan reports a leak otherwise
    EXPECT_EQ(wa.mem.pWriteBlock, nullptr);
    EXPECT_EQ(wa.mem.dwWriteLength2, 0u);
}

}  // namespace
