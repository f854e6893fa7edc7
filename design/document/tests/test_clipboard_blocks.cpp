// The three clipboard blocks: a fixture selection written byte for byte
// against hand-written hex, read back to equal objects, and damaged blocks
// refused with nothing created.
#include <cstring>

#include "doctest.h"
#include "hexfixture.h"
#include "medrecords.h"
#include "medtextkinds.h"
#include "ovdimage.h"
#include "ovdrecords.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/kernel.h"

using doctest::TestHost;

namespace {

std::string Fixture(const char* name) { return std::string(DOCUMENT_TESTDATA) + "/" + name; }

std::vector<uint8_t> Bytes(HGLOBAL handle) {
    std::vector<uint8_t> out;
    if (handle == nullptr) return out;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(handle));
    out.assign(p, p + GlobalSize(handle));
    GlobalUnlock(handle);
    GlobalFree(handle);
    return out;
}

// A form of two partitions, "Head" (0 to 600) and "Body" (600 to 1800).
struct ClipDoc {
    ClipDoc() {
        head = AddGroup("Head", 600);
        body = AddGroup("Body", 1200);
        mng()->GetMedConstMng()->InitPosMng();
    }
    CManageMedItm* mng() { return doc.GetMedMng(); }
    CMedGroup* AddGroup(const char* name, unsigned height) {
        CMedGroup* group = mng()->CreateGroup();
        group->SetName(name);
        group->SetHeight(height);
        mng()->InsertMedGroupAfter(group, nullptr, 1);
        return group;
    }
    CMedItem* Add(int kind, CMedGroup* group, const char* name, int x, int y, int w, int h) {
        CMedItem* item = mng()->CreateItem(kind, 0, 0);
        item->SetItemName(name);
        CPoint pos(x, y);
        CSize frame(w, h);
        item->SetItmPos(pos);
        item->SetItmFrame(frame);
        EXPECT_NE(mng()->AddMedItem(item, group, last), MEDINSERT_REFUSED);
        last = item;
        return item;
    }
    // The fixture selections of the hand-written blocks.
    void SelectThreeTexts() {
        for (auto [name, group, x, y] :
             {std::tuple{"A", head, 200, 100}, {"B", body, 300, 50}, {"C", body, 400, 300}}) {
            auto* item = static_cast<CMedItemText*>(Add(MEDKIND_ANK, group, name, x, y, 600, 120));
            item->SetFontName("Gothic");
            mng()->AddMedItemSelect(item);
        }
    }
    void SelectRuleAndFrame() {
        auto* rule = new COvdItemLine;
        Points(rule, 150, 100, 1150, 100);
        rule->SetLineKind(1);
        rule->SetLineWidth(4);
        body->AddItem(rule);
        auto* frame = new COvdItemRect;
        Points(frame, 100, 60, 500, 260);
        frame->SetLineKind(1);
        frame->SetLineWidth(2);
        body->AddItem(frame);
        mng()->AddGraphItemSelect(rule);
        mng()->AddGraphItemSelect(frame);
    }
    void SelectOvdObjects() {
        auto* text = new COvdItemStr;
        Points(text, 200, 100, 500, 220);
        text->SetFontName("Mincho");
        text->SetFontName2("Gothic");
        text->SetString("abc");
        auto* rect = new COvdItemRect;
        Points(rect, 100, 60, 300, 160);
        auto* image = new COvdItemImage;
        Points(image, 400, 300, 440, 340);
        image->SetImgType(OVD_IMG_DIB);
        const std::vector<BYTE> dib = Dib2x2();
        EXPECT_TRUE(image->SetPackedBitmap(dib.data(), dib.size()));
        CManageOvdItm* ovd = doc.GetManageOvdItm();
        for (COvdItem* o :
             {static_cast<COvdItem*>(text), static_cast<COvdItem*>(rect), static_cast<COvdItem*>(image)}) {
            ovd->AddOvdItem(o);
            ovd->AddOvdItemSelect(o);
        }
    }
    static void Points(COvdItem* o, int x1, int y1, int x2, int y2) {
        CPoint s(x1, y1), e(x2, y2);
        o->SetItmStrPos(s);
        o->SetItmEndPos(e);
    }
    // A 2 x 2 one-bit bitmap: black and white, one pixel set per row.
    static std::vector<BYTE> Dib2x2() {
        BITMAPINFOHEADER h{};
        h.biSize = 40;
        h.biWidth = 2;
        h.biHeight = 2;
        h.biPlanes = 1;
        h.biBitCount = 1;
        std::vector<BYTE> dib(40 + 8 + 8, 0);
        std::memcpy(dib.data(), &h, 40);
        dib[44] = dib[45] = dib[46] = 0xFF;
        dib[48] = 0x80;
        dib[52] = 0x40;
        return dib;
    }

    TestHost host;
    CKladeDoc doc;
    CMedGroup* head = nullptr;
    CMedGroup* body = nullptr;
    CMedItem* last = nullptr;
};

}  // namespace

namespace {

// An object's clipboard record without its position, to compare objects.
template <class T, class REC>
REC RecordOf(T* object) {
    REC rec{};
    object->ConvertCB(&rec, 0);
    return rec;
}

tagMEDITMCBDATA ItemRecord(CMedItem* item) {
    auto rec = RecordOf<CMedItem, tagMEDITMCBDATA>(item);
    rec.wPosX = rec.wPosY = 0;
    return rec;
}

tagOVDITMCBDATA OvdRecord(COvdItem* object) {
    auto rec = RecordOf<COvdItem, tagOVDITMCBDATA>(object);
    rec.strX = rec.strY = rec.endX = rec.endY = 0;
    return rec;
}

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
    ClipDoc from;
    from.SelectThreeTexts();
    from.SelectRuleAndFrame();
    from.SelectOvdObjects();
    ClipDoc to;
    CByteArray side;
    side.Add(7);  // replaced by the block's (empty) side data

    const auto items = doctest::ReadHexFixture(Fixture("items_three_texts.hex"));
    CMedItemList read, addons;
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
        EXPECT_EQ(static_cast<CMedItemText*>(copy)->GetFontName(), "Gothic");
    }
    FreeAll(read);

    const auto lines = doctest::ReadHexFixture(Fixture("lines_rule_frame.hex"));
    CGraphItemList graphs;
    ASSERT_EQ(to.doc.ReadGraphItemBlock(lines.data(), lines.size(), graphs, 100, 50, side), 1);
    ASSERT_EQ(graphs.GetCount(), 2);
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
    while (c && d) {
        COvdItem* original = from.doc.GetManageOvdItm()->SelectItemList.GetNext(c);
        COvdItem* copy = objects.GetNext(d);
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
    auto broken = [](std::vector<uint8_t> block, size_t at, std::vector<uint8_t> bytes) {
        std::memcpy(block.data() + at, bytes.data(), bytes.size());
        return block;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        int which;
    };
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
