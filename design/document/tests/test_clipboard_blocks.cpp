// The three clipboard blocks: a fixture selection written byte for byte
// against hand-written hex, read back to equal objects, and damaged blocks
// refused with nothing created.
#include <cstring>

#include "clipfixture.h"
#include "doctest.h"
#include "hexfixture.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medrecords.h"
#include "medtextkinds.h"
#include "ovdimage.h"
#include "ovdrecords.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/kernel.h"

using doctest::ClipDoc;
using doctest::TestHost;

namespace {

std::string Fixture(const char* name) { return std::string(DOCUMENT_TESTDATA) + "/" + name; }

// Takes the handle over: it is freed here and must not be used afterwards. A null handle gives an
// empty vector. The length is what GlobalSize reports, so a block larger than its contents would
// fail the comparison with the hex.
std::vector<uint8_t> Bytes(HGLOBAL handle) {
    std::vector<uint8_t> out;
    if (handle == nullptr) return out;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(handle));
    out.assign(p, p + GlobalSize(handle));
    GlobalUnlock(handle);
    GlobalFree(handle);
    return out;
}

}  // namespace

namespace {

// An object's clipboard record without its position, to compare objects.
template <class T, class REC>
REC RecordOf(T* object) {
    // Zeroed first, so that bytes ConvertCB does not write are equal in both records and memcmp
    // compares content.
    REC rec{};
    object->ConvertCB(&rec, 0);
    return rec;
}

tagMEDITMCBDATA ItemRecord(CMedItem* item) {
    auto rec = RecordOf<CMedItem, tagMEDITMCBDATA>(item);
    // A copy carries its page position and the original its position in the partition, 650 against
    // 50 for item B, so positions are cleared here and checked separately.
    rec.wPosX = rec.wPosY = 0;
    return rec;
}

tagOVDITMCBDATA OvdRecord(COvdItem* object) {
    auto rec = RecordOf<COvdItem, tagOVDITMCBDATA>(object);
    rec.strX = rec.strY = rec.endX = rec.endY = 0;
    return rec;
}

// The lists hold bare pointers and the objects read from a block are the caller's, so the tests
// delete them here. The list ends up empty, and a second call does nothing.
template <class LIST>
void FreeAll(LIST& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

}  // namespace

TEST(ClipboardBlocks, ThreeItemsSharingAFontMatchTheirHex) {
    ClipDoc f;
    f.SelectThreeTexts();
    const std::vector<uint8_t> block = Bytes(f.doc.MakeMedItemCBData(100, 50, CByteArray()));
    EXPECT_EQ(block, doctest::ReadHexFixture(Fixture("items_three_texts.hex")));
    // Nothing else is selected: no lines block, no overlay block.
    EXPECT_EQ(f.doc.MakeGraphItemCBData(100, 50, CByteArray()), nullptr);
    EXPECT_EQ(f.doc.MakeOvdItemCBData(100, 50, CByteArray()), nullptr);
}

TEST(ClipboardBlocks, LinesAndOverlayObjectsMatchTheirHex) {
    ClipDoc f;
    f.SelectRuleAndFrame();
    f.SelectOvdObjects();
    EXPECT_EQ(Bytes(f.doc.MakeGraphItemCBData(100, 50, CByteArray())),
              doctest::ReadHexFixture(Fixture("lines_rule_frame.hex")));
    EXPECT_EQ(Bytes(f.doc.MakeOvdItemCBData(100, 50, CByteArray())),
              doctest::ReadHexFixture(Fixture("ovd_text_rect_image.hex")));
}

TEST(ClipboardBlocks, TheHexBlocksReadBackToEqualObjects) {
    // Holds the originals to compare with. The blocks read below come from the hex files, which
    // the two tests above tie to what these selections write.
    ClipDoc from;
    from.SelectThreeTexts();
    from.SelectRuleAndFrame();
    from.SelectOvdObjects();
    ClipDoc to;
    CByteArray side;
    side.Add(7);  // replaced by the block's (empty) side data

    const auto items = doctest::ReadHexFixture(Fixture("items_three_texts.hex"));
    CMedItemList read, addons;
    // Reading with the same 100, 50 that the block was made with brings the items back to their
    // original places on the page.
    ASSERT_EQ(to.doc.ReadMedItemBlock(items.data(), items.size(), read, addons, 100, 50, side), 1);
    EXPECT_EQ(side.GetSize(), 0);
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_TRUE(addons.IsEmpty());
    POSITION a = from.mng()->GetSelectList().GetHeadPosition(), b = read.GetHeadPosition();
    // On the page: A in Head at (200, 100), B and C in Body (top 600).
    for (CPoint page : {CPoint(200, 100), CPoint(300, 650), CPoint(400, 900)}) {
        CMedItem* original = from.mng()->GetSelectList().GetNext(a);
        CMedItem* copy = read.GetNext(b);
        EXPECT_EQ(copy->GetItmPos(), page);
        const auto r1 = ItemRecord(original), r2 = ItemRecord(copy);
        EXPECT_EQ(std::memcmp(&r1, &r2, sizeof r1), 0) << original->GetItemName();
        // The font name lies in a table behind the records, so the record comparison alone does
        // not prove that it arrived.
        EXPECT_EQ(static_cast<CMedItemText*>(copy)->GetFontName(), "Gothic");
    }
    FreeAll(read);

    const auto lines = doctest::ReadHexFixture(Fixture("lines_rule_frame.hex"));
    CGraphItemList graphs;
    ASSERT_EQ(to.doc.ReadGraphItemBlock(lines.data(), lines.size(), graphs, 100, 50, side), 1);
    ASSERT_EQ(graphs.GetCount(), 2);
    // Body's top is added: 100 + 600 gives 700, and the frame's end 260 + 600 gives 860.
    EXPECT_EQ(graphs.GetHead()->GetItmStrPos(), CPoint(150, 700));
    EXPECT_EQ(graphs.GetTail()->GetItmEndPos(), CPoint(500, 860));
    EXPECT_EQ(graphs.GetHead()->GetFloat(), 1);
    EXPECT_EQ(graphs.GetTail()->GetKind(), OVD_KIND_RECT);
    FreeAll(graphs);

    const auto ovd = doctest::ReadHexFixture(Fixture("ovd_text_rect_image.hex"));
    CManageOvdItm::OvdList objects;
    ASSERT_EQ(to.doc.ReadOvdItemBlock(ovd.data(), ovd.size(), objects, 100, 50, side), 1);
    ASSERT_EQ(objects.GetCount(), 3);
    POSITION c = from.doc.GetManageOvdItm()->SelectItemList.GetHeadPosition(), d = objects.GetHeadPosition();
    // Stops at the end of the shorter list; the count of 3 checked above keeps it from passing
    // with objects left uncompared.
    while (c && d) {
        COvdItem* original = from.doc.GetManageOvdItm()->SelectItemList.GetNext(c);
        COvdItem* copy = objects.GetNext(d);
        // Overlay objects belong to no partition, so their positions come back as they were,
        // without a shift.
        EXPECT_EQ(copy->GetItmStrPos(), original->GetItmStrPos());
        EXPECT_EQ(copy->GetItmEndPos(), original->GetItmEndPos());
        const auto r1 = OvdRecord(original), r2 = OvdRecord(copy);
        EXPECT_EQ(std::memcmp(&r1, &r2, sizeof r1), 0) << original->GetKind();
    }
    auto* text = dynamic_cast<COvdItemStr*>(objects.GetHead());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetString(), "abc");
    EXPECT_EQ(text->GetFontName(), "Mincho");
    EXPECT_EQ(text->GetFontName2(), "Gothic");
    auto* image = dynamic_cast<COvdItemImage*>(objects.GetTail());
    ASSERT_NE(image, nullptr);
    std::vector<BYTE> bits;
    ASSERT_TRUE(image->GetPackedBitmap(bits));
    EXPECT_EQ(bits, ClipDoc::Dib2x2());
    FreeAll(objects);
}

// Damage anywhere gives 0 with nothing created: every cut of each block,
// and single fields broken by hand.
TEST(ClipboardBlocks, DamagedBlocksCreateNothing) {
    ClipDoc f;
    const auto items = doctest::ReadHexFixture(Fixture("items_three_texts.hex"));
    const auto lines = doctest::ReadHexFixture(Fixture("lines_rule_frame.hex"));
    const auto ovd = doctest::ReadHexFixture(Fixture("ovd_text_rect_image.hex"));
    // Runs the reader chosen by which: 0 items, 1 lines, 2 overlay objects. The result is 0 for a
    // refusal that left the lists empty, -1 for a refusal that left objects behind, and 1 when the
    // reader answered anything but 0. Whatever was created is freed first, so a failing check does
    // not leak it.
    auto read = [&](const std::vector<uint8_t>& block, int which) {
        CByteArray side;
        CMedItemList a, b;
        CGraphItemList g;
        CManageOvdItm::OvdList o;
        int result = 0;
        if (which == 0) result = f.doc.ReadMedItemBlock(block.data(), block.size(), a, b, 0, 0, side);
        if (which == 1) result = f.doc.ReadGraphItemBlock(block.data(), block.size(), g, 0, 0, side);
        if (which == 2) result = f.doc.ReadOvdItemBlock(block.data(), block.size(), o, 0, 0, side);
        const bool empty = a.IsEmpty() && b.IsEmpty() && g.IsEmpty() && o.IsEmpty();
        FreeAll(a);
        FreeAll(b);
        FreeAll(g);
        FreeAll(o);
        return result == 0 ? (empty ? 0 : -1) : 1;
    };
    int which = 0;
    for (const auto* good : {&items, &lines, &ovd}) {
        // The font table, the texts and the image lie behind the records,
        // so every cut loses something the records point to.
        for (size_t n = 0; n < good->size(); ++n)
            EXPECT_EQ(read(std::vector<uint8_t>(good->begin(), good->begin() + n), which), 0)
                << which << " " << n;
        ++which;
    }
    // Works on a copy, so the good block stays as it is for the next case. The bytes overwrite in
    // place without growing the block, so they must fit between the offset and its end. Fields are
    // little-endian: 0x37, 0x01 is 0x0137, or 311.
    auto broken = [](std::vector<uint8_t> block, size_t at, std::vector<uint8_t> bytes) {
        std::memcpy(block.data() + at, bytes.data(), bytes.size());
        return block;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        int which;
    };
    // Item records start at byte 8 and take 312 bytes, so 0x140 (320) is the second one and 0x144
    // its link: 8 leads back to the first record, 0x150 to 16 bytes inside the second itself. The
    // three records end at 0x3B0, where the font table starts. In the overlay block the bitmap
    // header lies at 0x2B8, so 0x2C0 is its height, set to 60000, and 0x2C6 its bits per pixel.
    // The text case points the text at the bitmap's last four bytes, at 0x2EC, and fills them with
    // ones.
    const Case cases[] = {
        {"record size 311", broken(items, 0x140, {0x37, 0x01}), 0},
        {"chain back to the first record", broken(items, 0x144, {0x08, 0, 0, 0}), 0},
        {"chain into the middle of a record", broken(items, 0x144, {0x50, 0x01, 0, 0}), 0},
        {"font entry past the end", broken(items, 0x44, {0x00, 0x04, 0, 0}), 0},
        {"font name without its zero", broken(items, 0x3B0 + 6, std::vector<uint8_t>(124, 'x')), 0},
        {"side data larger than the block",
         broken(broken(items, 0, {0x30, 0x04, 0, 0}), 0x430, {0xFF, 0, 0, 0}), 0},
        {"line record of an ellipse", broken(lines, 0x9D, {0x50}), 1},
        {"line record of a text", broken(lines, 0x9C, {0x02}), 1},
        {"overlay record size 312", broken(ovd, 0x94, {0x38, 0x01}), 2},
        {"text without its zero", broken(broken(ovd, 0x78, {0xEC, 0x02, 0, 0}), 0x2EC, {1, 1, 1, 1}), 2},
        {"image taller than its bits", broken(ovd, 0x2C0, {0x60, 0xEA, 0, 0}), 2},
        {"image of 3 bits per pixel", broken(ovd, 0x2C6, {0x03}), 2},
        {"image offset far beyond", broken(ovd, 0x190, {0xFF, 0xFF, 0xFF, 0xFF}), 2},
        {"overlay of type 1", broken(ovd, 0x04, {0x01}), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.block, c.which), 0) << c.what;
}

// What travels beside the records: radio, check and chip-help texts, date
// and literal data, print groups, second fonts, a bar code's add-on; texts
// too long for their room are cut on a character boundary; a record of a
// kind that cannot be created is left out.
TEST(ClipboardBlocks, ItemTextsAreasAndAddOnsTravel) {
    ClipDoc from;
    CMedGroup* b = from.body;
    auto* radio = static_cast<CMedItemRadio*>(from.Add(MEDKIND_RADIO, b, "R", 100, 100, 300, 120));
    radio->SetRadioGroup("G1");
    radio->SetSelectInfo("1");
    radio->SetNoSelectInfo("");
    radio->SetCaption("");
    radio->SetChipHelp("tip");
    auto* check = static_cast<CMedItemCheck*>(from.Add(MEDKIND_CHECK, b, "K", 500, 100, 300, 120));
    check->SetSelectInfo("Y");
    check->SetNoSelectInfo("N");
    check->SetCaption("Agree");
    auto* num = static_cast<CMedItemText*>(from.Add(MEDKIND_NUM, b, "N", 100, 300, 600, 120));
    num->SetFmtkind(2);
    num->SetDatedata("YYMMDD");
    num->SetPrintGrp(1);
    num->SetPrintGrpStr("PG1");
    auto* ltr = static_cast<CMedItemLtr*>(from.Add(MEDKIND_LTR, b, "L", 100, 500, 600, 120));
    CString longText;
    // Each pair of bytes is one Shift-JIS character, so a cut at an odd length would leave half a
    // character.
    for (int i = 0; i < 550; ++i) longText += "\x82\xa0";  // 1100 bytes of kana
    ltr->SetPltdata(longText);
    auto* jpn = static_cast<CMedItemText*>(from.Add(MEDKIND_MIX, b, "M", 100, 700, 600, 120));
    jpn->SetFontName(CString(std::string(140, 'f').c_str()));
    jpn->SetFontName2("Gothic");
    auto* bar = static_cast<CMedItemBar*>(from.Add(MEDKIND_BAR, b, "Bar", 100, 900, 600, 200));
    bar->SetBc(7);
    bar->CheckAddon();
    // Added without a partition; the bar code refers to it through SetAddonItem. Its length of 5
    // is what identifies it after reading.
    auto* addon = static_cast<CMedItemRec*>(from.Add(MEDKIND_REC, nullptr, "BarAdd", 0, 0, 0, 0));
    addon->SetAddon(1);
    addon->SetLength(5);
    bar->SetAddonItem(addon);
    // The order of selection fixes the order of the records, and with it the offsets below: radio
    // 0, check 1, numeric 2, literal 3, then the mixed text, the bar code and the add-on.
    for (CMedItem* item :
         {static_cast<CMedItem*>(radio), static_cast<CMedItem*>(check), static_cast<CMedItem*>(num),
          static_cast<CMedItem*>(ltr), static_cast<CMedItem*>(jpn), static_cast<CMedItem*>(bar),
          static_cast<CMedItem*>(addon)})
        from.mng()->AddMedItemSelect(item);
    const std::vector<uint8_t> block = Bytes(from.doc.MakeMedItemCBData(0, 0, CByteArray()));
    ASSERT_FALSE(block.empty());
    auto u32 = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, block.data() + at, 4);
        return v;
    };
    const size_t r = 8;  // the radio's record
    EXPECT_NE(u32(r + 236), 0u);
    EXPECT_NE(u32(r + 260), 0u);
    EXPECT_NE(u32(r + 284), 0u);
    // An offset of 0 can stand for "no text", because the records start at byte 8 and the texts
    // lie behind them.
    EXPECT_EQ(u32(r + 288), 0u);  // empty texts are not written
    EXPECT_EQ(u32(r + 292), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + u32(r + 236))), "tip");
    // The numeric item's date data and the literal each take one area, in
    // record order; the print group takes one behind them.
    const size_t n = 8 + 312 * 2, l = 8 + 312 * 3;
    // The numeric record starts at 632 and the literal one at 944. Their areas are 1004 bytes
    // apart although the date data is just six characters, so an area takes its full size however
    // short its text is.
    EXPECT_EQ(u32(l + 68), u32(n + 68) + 1004);
    EXPECT_GT(u32(n + 72), u32(l + 68));

    ClipDoc to;
    CMedItemList read, addons;
    CByteArray side;
    ASSERT_EQ(to.doc.ReadMedItemBlock(block.data(), block.size(), read, addons, 0, 0, side), 1);
    // Seven items were selected; the add-on comes back in addons instead, linked to the bar code.
    ASSERT_EQ(read.GetCount(), 6);  // the record item is left out
    ASSERT_EQ(addons.GetCount(), 1);
    POSITION pos = read.GetHeadPosition();
    auto* r2 = dynamic_cast<CMedItemRadio*>(read.GetNext(pos));
    auto* k2 = dynamic_cast<CMedItemCheck*>(read.GetNext(pos));
    auto* n2 = dynamic_cast<CMedItemText*>(read.GetNext(pos));
    auto* l2 = dynamic_cast<CMedItemLtr*>(read.GetNext(pos));
    auto* j2 = dynamic_cast<CMedItemText*>(read.GetNext(pos));
    auto* b2 = dynamic_cast<CMedItemBar*>(read.GetNext(pos));
    ASSERT_TRUE(r2 && k2 && n2 && l2 && j2 && b2);
    EXPECT_EQ(r2->GetRadioGroup(), "G1");
    EXPECT_EQ(r2->GetSelectInfo(), "1");
    EXPECT_EQ(r2->GetCaption(), "");
    EXPECT_EQ(r2->GetChipHelp(), "tip");
    EXPECT_EQ(k2->GetSelectInfo(), "Y");
    EXPECT_EQ(k2->GetNoSelectInfo(), "N");
    EXPECT_EQ(k2->GetCaption(), "Agree");
    EXPECT_EQ(n2->GetDatedata(), "YYMMDD");
    EXPECT_EQ(n2->GetPrintGrpStr(), "PG1");
    // Of the 1100 bytes, 500 whole characters are kept.
    EXPECT_EQ(l2->GetPltdata().GetLength(), 1000);  // 1001 would split a character
    EXPECT_EQ(j2->GetFontName().GetLength(), 129);
    EXPECT_EQ(j2->GetFontName2(), "Gothic");
    // The bar code points to the very object in the list, not to a second copy, and that object is
    // freed through addons.
    EXPECT_EQ(b2->GetAddonItem(), addons.GetHead());
    EXPECT_EQ(addons.GetHead()->GetLength(), 5);
    FreeAll(read);
    FreeAll(addons);
}
