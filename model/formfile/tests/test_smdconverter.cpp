// The converter's work area: its records as the converter expects them, the
// path guard, the slot tables, a work area with every slot kind written and
// read back byte for byte, and the checks that refuse a damaged one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "everyslot.h"
#include "smdconverter.h"
#include "testenv.h"

namespace {

std::string PathOf(const char* name) { return qivtest::PrivateRoot() + "/" + name; }

template <class T>
std::vector<BYTE> BytesOf(const T& record) {
    const auto* p = reinterpret_cast<const BYTE*>(&record);
    return {p, p + sizeof record};
}

TEST(SmdConverter, RecordsAsTheConverterExpectsThem) {
    CSmdConverter reader(1), writer(0);
    const tagINMEDPB& in = reader.GetInMedPB();
    const tagOUTMEDPB& out = writer.GetOutMedPB();
    const struct {
        const char* what;
        int got;
        int want;
    } cases[] = {
        {"read code A", in.pCodeA[0], '?'},
        {"read code B", in.pCodeB[0] + in.pCodeB[1], 2 * '?'},
        {"read byte 21", in.b21, 4},
        {"read byte 23", in.b23, 1},
        {"read common 0 and 1", reader.GetCommon().b0 + reader.GetCommon().b1, 2},
        {"read common 3", reader.GetCommon().bDirection, 0},
        {"read common 24", reader.GetCommon().wWrite, 0},
        {"read status 0", reader.GetStatus().abStatus[0], 1},
        {"write code A", out.pCodeA[0] + out.pCodeA[1], '?'},
        {"write byte 15", out.b15, 1},
        {"write byte 17", out.b17, 0xC0},
        {"write bytes 20 and 21", out.b20 * 10 + out.b21, 44},
        {"write bytes 24 and 25", out.b24 * 10 + out.b25, 22},
        {"write common 3", writer.GetCommon().bDirection, 3},
        {"write common 24", writer.GetCommon().wWrite, 1},
        {"write status 0", writer.GetStatus().abStatus[0], 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(writer.GetCommon().pMemArea, &writer.GetMemArea());
    EXPECT_EQ(in.pszPath, nullptr);

    // The read table lies 100 slots behind the write table.
    EXPECT_EQ(reader.GetWKTOP(), reader.GetWriteTable() + CNVWK_WRITE_SLOTS);
    EXPECT_EQ(reader.GetWKTOPCONST(), reader.GetWKTOP());
    EXPECT_EQ(reader.GetCommon().pWKTop, reader.GetWriteTable());
}

TEST(SmdConverter, AnEmptyPathNeverReachesTheConverter) {
    CSmdConverter reader(1), writer(0);
    const auto inBefore = BytesOf(reader.GetInMedPB());
    const auto outBefore = BytesOf(writer.GetOutMedPB());
    for (const char* path : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(reader.ReadMain(path, 1), SMDCNV_ERR_NOPATH);
        EXPECT_EQ(writer.WriteMain(path), SMDCNV_ERR_NOPATH);
    }
    EXPECT_EQ(BytesOf(reader.GetInMedPB()), inBefore);
    EXPECT_EQ(BytesOf(writer.GetOutMedPB()), outBefore);
}

TEST(SmdConverter, ReadKinds) {
    const struct {
        int kind;
        int sent;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}, {7, 0}, {-1, 0}, {258, 0}};
    const std::string missing = PathOf("missing.pmd");
    for (const auto& c : cases) {
        CSmdConverter cnv(1);
        EXPECT_EQ(cnv.ReadMain(missing.c_str(), c.kind), FCR_ERR_OPEN);
        EXPECT_EQ(cnv.GetInMedPB().bReadKind, c.sent) << c.kind;
    }
}

TEST(SmdConverter, AWriteConverterReleasesNothingWithoutExitWrite) {
    BYTE* block;
    {
        CSmdConverter cnv(0);
        block = cnv.AllocWriteBlock(64);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(cnv.AllocWriteBlock(64), nullptr);  // one block per write
        EXPECT_EQ(cnv.GetMemArea().pWriteBlock2, block);
        EXPECT_EQ(cnv.GetMemArea().dwWriteLength2, 64u);
    }
    block[63] = 1;  // still ours: ASan would report a use after free
    std::free(block);
}

TEST(SmdConverter, EverySlotKindComesBackByteForByte) {
    const std::string path = PathOf("everyslot.pmd");
    CSmdConverter writer(0);
    ASSERT_TRUE(formfiletest::FillEverySlot(writer));
    ASSERT_EQ(smd::CheckWorkArea(writer.GetWriteTable()), 1);
    ASSERT_EQ(writer.WriteMain(path.c_str()), 0);

    CSmdConverter reader(1);
    ASSERT_EQ(reader.ReadMain(path.c_str(), 0), 0);
    EXPECT_EQ(reader.GetInMedPB().bLevel, 136);
    EXPECT_EQ(reader.GetInMedPB().bOption, 0);
    const tagICNVWK* w = writer.GetWriteTable();
    const tagICNVWK* r = reader.GetWKTOP();
    for (int n = 0; n < CNVWK_READ_SLOTS; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(r[n].pData == nullptr, w[n].pData == nullptr);
        ASSERT_EQ(r[n].wLength, w[n].wLength);
        if (w[n].pData != nullptr) {
            EXPECT_EQ(r[n].wCount, w[n].wCount);
            EXPECT_EQ(std::memcmp(r[n].pData, w[n].pData, w[n].wLength), 0);
        }
    }
    EXPECT_EQ(r[smd::kSlotPad56].pData, nullptr);
    EXPECT_EQ(smd::CheckWorkArea(r), 1);
    EXPECT_EQ(writer.ExitWrite(), 0);
    EXPECT_EQ(writer.GetMemArea().pWriteBlock, nullptr);
}

TEST(SmdConverter, TheDirectoryInTheConstants) {
    CSmdConverter cnv(0);
    ASSERT_TRUE(formfiletest::FillEverySlot(cnv));
    const tagICNVWK* t = cnv.GetWriteTable();
    tagmedConst c;
    std::memcpy(&c, t[0].pData, sizeof c);
    auto dword = [&](int at) { return static_cast<size_t>(c.Word(at) | c.Word(at + 2) << 16); };
    auto offsetOf = [&](int slot) { return static_cast<size_t>(t[slot].pData - t[0].pData); };
    const struct {
        int slot, offsetAt, lengthAt;
    } cases[] = {{6, 160, 224}, {9, 176, 232}, {14, 332, 368}, {29, 320, 318}, {33, 512, 768},
                 {49, 576, 800}, {54, 596, 810}, {59, 204, 246}, {61, 208, 248}};
    for (const auto& e : cases) {
        EXPECT_EQ(dword(e.offsetAt), offsetOf(e.slot)) << e.slot;
        EXPECT_EQ(c.Word(e.lengthAt), t[e.slot].wLength) << e.slot;
    }
    EXPECT_EQ(dword(172), offsetOf(9));
    EXPECT_EQ(c.Word(230), t[9].wLength + t[10].wLength + t[11].wLength);
    EXPECT_EQ(dword(512 + 4 * (55 - 33)), 0u);  // slot 55 is always 0
    EXPECT_EQ(dword(336), 0u);                   // and slot 15
    // The padding slots were cut out after the directory was written, and the
    // rests filled: 0xFF, but zero in the font table.
    EXPECT_EQ(t[64].pData, nullptr);
    EXPECT_EQ(t[7].pData[t[7].wLength - 1], 0xFF);
    EXPECT_EQ(t[34].pData[t[34].wLength - 1], 0x00);
    cnv.ExitWrite();
}

// One damaged field at a time, in a work area whose other references hold.
TEST(SmdConverter, ADamagedReferenceFailsTheCheck) {
    const struct {
        const char* what;
        int slot;
        size_t at;
        WORD value;
    } cases[] = {
        {"partition index past slot 12", smd::kSlotGrpIdx, 6, 0x7F00},
        {"partition index into a record's middle", smd::kSlotGrpIdx, 6, 2},
        {"item index without a basic record", smd::kSlotItemIdx, 6, 0x8000 | 25},
        {"partition record length not 30 + 4n", smd::kSlotGrpRec, 0, 41},
        {"partition record past the slot", smd::kSlotGrpRec, 0, 200},
        {"media record's layout past slot 14", smd::kSlotMedia, 20, 104},
        {"letter record past slot 10", smd::kSlotBasic, 0, 70},
        {"layout reference past slot 14", smd::kSlotBasic, 16 + 2, 0x8000 | 60},
        {"graphics index: no partition record there", smd::kSlotGraphIdx, 4, 4},
        {"graphics index: more graphics than slot 28 holds", smd::kSlotGraphIdx, 2, 3},
        {"font name past the slot", smd::kSlotFont, 6, 28},
        {"font header past the slot", smd::kSlotFont, 0, 40},
        {"body member past slot 8", smd::kSlotBody, 12 + 2, 20},
        {"body length not 8 + 4m", smd::kSlotBody, 0, 14},
        {"control break past the record table", smd::kSlotBreak, 2, 60},
        {"extension: print-group string past slot 38", smd::kSlotExtIdx, 4, 11},
        {"extension: text with an offset but no flag", smd::kSlotExtIdx, 8, 0x0002},
        {"extension: caption past slot 49", smd::kSlotExtIdx, 12, 0x8000 | 4},
        {"extension: date string past slot 39", smd::kSlotExtIdx, 6, 13},
        {"block widths past slot 40", smd::kSlotBlock, 2, 3},
        {"radio name past slot 46", smd::kSlotRadio, 16 + 2, 20},
        {"name pool total past the slot", smd::kSlotNamePool, 10, 60},
        {"name longer than the pool", smd::kSlotNamePool, 32 + 8, 0x2000},
        {"colour table announcing back colours", smd::kSlotColor, 0, 132},
    };
    for (const auto& c : cases) {
        CSmdConverter cnv(0);
        ASSERT_TRUE(formfiletest::FillEverySlot(cnv));
        tagICNVWK* t = cnv.GetWriteTable();
        ASSERT_EQ(smd::CheckWorkArea(t), 1);
        BYTE* p = t[c.slot].pData + c.at;
        p[0] = static_cast<BYTE>(c.value & 0xFF);
        p[1] = static_cast<BYTE>(c.value >> 8);
        EXPECT_EQ(smd::CheckWorkArea(t), 0) << c.what;
        cnv.ExitWrite();
    }
}

TEST(SmdSlot, EveryAccessStaysInsideTheSlot) {
    BYTE bytes[10] = {4, 0, 1, 2, 4, 'A', 'B', 0, 0xFF, 0xFF};
    const CSmdSlot s(tagICNVWK{bytes, 10, 1});
    size_t at = 0;
    const struct {
        const char* what;
        smd::Ref kind;
        WORD ref;
        size_t size;
        bool ok;
        size_t offset;
    } refs[] = {
        {"offset", smd::Ref::Offset, 6, 4, true, 6},
        {"offset, record past the end", smd::Ref::Offset, 8, 3, false, 0},
        {"half", smd::Ref::Half, 3, 4, true, 6},
        {"half past the end", smd::Ref::Half, 6, 1, false, 0},
        {"half with a flag is far away", smd::Ref::Half, 0x8001, 1, false, 0},
        {"flagged half", smd::Ref::FlaggedHalf, 0x8004, 2, true, 8},
        {"flagged half without its flag", smd::Ref::FlaggedHalf, 0x0004, 2, false, 0},
        {"the end itself", smd::Ref::Offset, 10, 0, true, 10},
    };
    for (const auto& c : refs) {
        at = 0;
        EXPECT_EQ(s.Resolve(c.kind, c.ref, c.size, at), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(at, c.offset) << c.what;
        }
    }
    CString text;
    EXPECT_TRUE(s.GetText(5, 100, text));
    EXPECT_EQ(text, CString("AB"));
    EXPECT_TRUE(s.GetText(6, 1, text));
    EXPECT_EQ(text, CString("B"));
    EXPECT_FALSE(s.GetText(11, 1, text));
    WORD w;
    EXPECT_FALSE(s.GetWord(9, w));
    EXPECT_FALSE(CSmdSlot().GetWord(0, w));

    // Sized records walk to the end mark; a size below the minimum or past
    // the end stops the walk.
    std::vector<size_t> seen;
    auto visit = [&](size_t off, size_t) {
        seen.push_back(off);
        return true;
    };
    EXPECT_TRUE(s.Walk(0, false, 2, visit));
    EXPECT_EQ(seen, (std::vector<size_t>{0, 4}));
    bytes[4] = 9;
    EXPECT_FALSE(s.Walk(0, false, 2, visit));
    bytes[4] = 1;
    EXPECT_FALSE(s.Walk(0, false, 2, visit));
}

TEST(SmdSlot, ReferencesThatCannotBeWritten) {
    WORD ref;
    EXPECT_FALSE(smd::MakeRef(smd::Ref::Half, 7, ref));
    EXPECT_FALSE(smd::MakeRef(smd::Ref::FlaggedHalf, 0x10000, ref));
    EXPECT_FALSE(smd::MakeRef(smd::Ref::Offset, 0x10000, ref));
    EXPECT_TRUE(smd::MakeRef(smd::Ref::FlaggedHalf, 0xFFFE, ref));
    EXPECT_EQ(ref, 0xFFFF);
}

}  // namespace
