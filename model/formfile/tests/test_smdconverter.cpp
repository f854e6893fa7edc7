// The converter's work area: its records as the converter expects them, the
// path guard, the slot tables, a work area with every slot kind written and
// read back byte for byte, and the checks that refuse a damaged one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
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

// The bytes one record writer puts into a fresh slot of 24 bytes.
std::vector<BYTE> Written(const std::function<bool(CSmdSlotWriter&)>& put, int slot = 40) {
    std::vector<BYTE> bytes(24, 0xEE);
    tagICNVWK table[CNVWK_WRITE_SLOTS]{};
    table[slot] = {bytes.data(), 24, 1};
    CSmdSlotWriter w(table, slot);
    if (!put(w)) return {};
    bytes.resize(w.GetPos());
    return bytes;
}

TEST(SmdSlot, RecordWritersAsTheLayoutFixesThem) {
    using V = std::vector<BYTE>;
    const struct {
        const char* what;
        std::function<bool(CSmdSlotWriter&)> put;
        V bytes;
    } cases[] = {
        {"partition of seven characters", [](auto& w) { return smd::PutGrpIdx(w, "HEADER1", 12); },
         {'H', 'E', 'A', 'D', 'E', 'R', 6, 0}},
        {"short partition name", [](auto& w) { return smd::PutGrpIdx(w, "PH", 0); },
         {'P', 'H', ' ', ' ', ' ', ' ', 0, 0}},
        {"partition record at an odd offset", [](auto& w) { return smd::PutGrpIdx(w, "PH", 3); }, {}},
        {"string shorter than 2", [](auto& w) { return smd::PutExtStr(w, "", 0); }, {8, 0, 0, 0, 0, 0, 0, 0}},
        {"one character", [](auto& w) { return smd::PutExtStr(w, "G", 0); }, {8, 0, 0, 0, 'G', 0, 0, 0}},
        {"odd length", [](auto& w) { return smd::PutExtStr(w, "PG1", 0); },
         {10, 0, 0, 0, 'P', 'G', '1', 0, 0, 0}},
        {"date flags", [](auto& w) { return smd::PutExtStr(w, "YY", smd::DateStrFlags(0x8100)); },
         {8, 0xC0, 0, 0, 'Y', 'Y', 0, 0}},
        {"string beyond the slot", [](auto& w) { return smd::PutExtStr(w, CString('x', 20), 0); }, {}},
        {"radio name of 3: field 4", [](auto& w) { return smd::PutRadioEntry(w, 0x8002, "RG1", true); },
         {2, 0, 4, 0, 0x40, 0, 0, 0, 'R', 'G', '1', 0}},
        {"radio name of 4: field 8", [](auto& w) { return smd::PutRadioEntry(w, 3, "ABCD", false); },
         {3, 0, 8, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 0, 0, 0, 0}},
        {"name starting with a letter", [](auto& w) { return smd::PutNameEntry(w, "]A0001", "Ab"); },
         {']', 'A', '0', '0', '0', '1', 0, 0, 1, 2, 'A', 'b'}},
        {"empty name", [](auto& w) { return smd::PutNameEntry(w, "B", ""); },
         {'B', ' ', ' ', ' ', ' ', ' ', 0, 0, 1, 0}},
        {"name starting with a lead byte", [](auto& w) { return smd::PutNameEntry(w, "C", "\x82\xa0"); },
         {'C', ' ', ' ', ' ', ' ', ' ', 0, 0, 0, 2, 0x82, 0xA0}},
        {"name starting with a mark", [](auto& w) { return smd::PutNameEntry(w, "D", "_"); },
         {'D', ' ', ' ', ' ', ' ', ' ', 0, 0, 0, 1, '_'}},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.put), c.bytes) << c.what;

    // The rest of a slot: 0xFF, but zero in the font table and outside 7 to 63.
    for (auto [slot, fill] : {std::pair{7, 0xFF}, std::pair{63, 0xFF}, std::pair{34, 0x00}, std::pair{6, 0x00},
                              std::pair{64, 0x00}}) {
        BYTE bytes[4] = {1, 1, 1, 1};
        tagICNVWK table[CNVWK_WRITE_SLOTS]{};
        table[slot] = {bytes, 4, 1};
        CSmdSlotWriter w(table, slot);
        w.PutWord(0x1234);
        w.FillRest();
        EXPECT_EQ(V(bytes, bytes + 4), (V{0x34, 0x12, static_cast<BYTE>(fill), static_cast<BYTE>(fill)})) << slot;
    }
}

TEST(SmdSlot, OutputNameRecord) {
    const struct {
        int kind;
        const char* name;
        size_t length;
        std::vector<BYTE> head;  // bytes 0 to 3
        const char* text;        // from byte 4; zero behind it to the slot's end
    } cases[] = {
        {2, "outname1", 12, {12, 0x41, 0, 0}, "OUTNAME1"},
        {2, "outname12", 14, {14, 0xC1, 14, 0}, "OUTNAME12"},
        {0, "A1234567", 12, {12, 0x00, 0, 0}, "A1234567"},
        {0, "", 8, {8, 0x00, 0, 0}, ""},
        {0, "1ABC", 8, {8, 0xC0, 8, 0}, "1ABC"},
        {0, "A12345678", 10, {10, 0xC0, 10, 0}, "A12345"},  // cut to the slot
        {1, "a_b", 300, {255, 0xC0, 0x2C, 0x01}, "A_B"},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> bytes(c.length, 0xEE);
        tagICNVWK slot{bytes.data(), static_cast<WORD>(c.length), 1};
        ASSERT_TRUE(smd::WriteOutName(slot, c.kind, c.name)) << c.name;
        std::vector<BYTE> want = c.head;
        want.insert(want.end(), c.text, c.text + std::strlen(c.text));
        want.resize(c.length, 0);
        EXPECT_EQ(bytes, want) << c.name;
    }
    BYTE small[3];
    tagICNVWK tiny{small, 3, 1};
    EXPECT_FALSE(smd::WriteOutName(tiny, 2, "X"));
}

TEST(SmdSlot, FontTable) {
    const smd::FontName fonts[] = {{3, "Mincho"}, {0, "Courier New"}};
    EXPECT_EQ(smd::FontTableSize(fonts, 2), 32u);  // 12 + 7 + 12 = 31, rounded up
    std::vector<BYTE> bytes(34, 0xEE);
    tagICNVWK slot{bytes.data(), 34, 1};
    ASSERT_TRUE(smd::WriteFontTable(slot, fonts, 2));
    const std::vector<BYTE> head = {12, 0, 22, 0, 3, 0, 12, 0, 0, 0, 19, 0};
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 12), head);
    EXPECT_EQ(std::memcmp(bytes.data() + 12, "Mincho\0Courier New\0\0\0\0", 22), 0);
    tagICNVWK small{bytes.data(), 31, 1};
    EXPECT_FALSE(smd::WriteFontTable(small, fonts, 2));
}

TEST(SmdSlot, ConstantsCopyOfTheFile) {
    const struct {
        int paper;
        WORD height, width;  // bytes 384 and 386 after the change
    } cases[] = {{6, 8392, 5670}, {9, 2 * 700, 2 * 500}, {4, 0, 0}};
    for (const auto& c : cases) {
        tagmedConst k{};
        k.SetWord(20, 8000);
        k.SetWord(22, 5000);
        k.SetWord(256, 120);
        k.SetWord(384, 700);
        k.SetWord(386, 500);
        k.SetWord(394, 0x9000);  // doubled in 16 bits
        k.SetByte(26, 7);
        k.SetByte(418, 1);
        k.SetByte(419, 1);
        k.SetByte(21 + 1000, 9);  // untouched
        smd::PrepareConstCopy(k, c.paper);
        EXPECT_EQ(k.Word(20), 16000) << c.paper;
        EXPECT_EQ(k.Word(22), 10000);
        EXPECT_EQ(k.Word(256), 240);
        EXPECT_EQ(k.Word(394), 0x2000);
        EXPECT_EQ(k.Word(384), c.height) << c.paper;
        EXPECT_EQ(k.Word(386), c.width) << c.paper;
        EXPECT_EQ(k.Byte(26) + k.Byte(418) + k.Byte(419), 0);
        EXPECT_EQ(k.Byte(1021), 9);
    }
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
