// Form item manager, preparing a save: identifiers, placeholders and literal
// copies for the repetitions, record positions and field numbers, the
// crossing list of forms with form data, radio-group numbers and the medium
// checks, and DeleteItemDummy leaving the model as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "blockinfo.h"
#include "ltrrepdata.h"
#include "medfixture.h"
#include "medspecial.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"

using medtest::MedFixture;

namespace {

std::string Id(CMapStringToString& ids, const char* name) {
    CString id;
    return ids.Lookup(name, id) ? id.str() : "<none>";
}

// Keeps the list's order, so comparing two results also compares the order of the items.
std::vector<std::string> Names(CMedItemList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNext(pos)->GetItemName().str());
    return out;
}

// Finds placeholders and literal copies, which stand in the save lists of the partitions; null if
// the name is not there.
CMedItem* InList(CMedItemList& list, const std::string& name) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedItem* item = list.GetNext(pos);
        if (item->GetItemName().str() == name) return item;
    }
    return nullptr;
}

struct Shown {
    unsigned number;
    std::string arg;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) { *os << s.number << "(" << s.arg << ")"; }
};

// Keeps the first argument of each message, or an empty text if it has none; further arguments are
// not compared.
std::vector<Shown> Messages() {
    std::vector<Shown> out;
    for (const auto& m : plat::msgseam::Recorded())
        out.push_back({m.number, m.args.empty() ? "" : m.args[0]});
    return out;
}

// To be called right before the step under test, so that neither messages nor unused answers from
// the preparation mix with those of the step. The answers are queued in the order in which the
// questions are expected.
void Answers(const std::vector<int>& answers) {
    plat::msgseam::Clear();
    for (int a : answers) plat::msgseam::PushAnswer(a);
}

// Everything the preparation may touch and DeleteItemDummy must restore.
struct Snapshot {
    std::vector<std::string> items, groups;
    // One inner list per partition, in partition order, so an item that moves to another partition
    // is noticed even when the total stays the same.
    std::vector<std::vector<std::string>> partitionItems, saveLists;
    std::vector<CPoint> positions;
    // Of these lists the length alone is compared, not the contents.
    int dummies = 0, crossings = 0, statics = 0;
    bool operator==(const Snapshot&) const = default;

    explicit Snapshot(CManageMedItm& mng) {
        items = Names(mng.GetItemList());
        for (POSITION pos = mng.GetItemList().GetHeadPosition(); pos;)
            positions.push_back(mng.GetItemList().GetNext(pos)->GetItmPos());
        for (POSITION pos = mng.GetGroupList().GetHeadPosition(); pos;) {
            CMedGroup* group = mng.GetGroupList().GetNext(pos);
            groups.push_back(group->GetName().str());
            partitionItems.push_back(Names(group->GetItemList()));
            saveLists.push_back(Names(group->GetSaveItemList()));
        }
        dummies = static_cast<int>(mng.GetDummyItemList().GetCount());
        crossings = static_cast<int>(mng.GetGrpCrsList().GetCount());
        statics = static_cast<int>(mng.GetRepStaticList().GetCount());
    }
};

// The record positions expected below are sums of these lengths. The literal is missing because it
// takes no space in the record.
void SetLengths(MedFixture& f) {
    const std::pair<CMedItem*, int> lengths[] = {{f.title, 10}, {f.amount, 6}, {f.mark, 2},  {f.code, 8},
                                                 {f.addon, 5},  {f.radio1, 1}, {f.radio2, 1}};
    for (auto [item, length] : lengths) item->SetLength(static_cast<short>(length));
}

}  // namespace

// The fixture form prepared: every item and placeholder identified in item
// order, the repetitions of the record group and of the repeated item made
// as placeholders at their repeat positions, and the records numbered with a
// gap of five before each field.
TEST(ManageMedItmSavePrep, RecordsIdentifiersAndPlaceholders) {
    MedFixture f;
    SetLengths(f);
    const Snapshot before(f.mng);
    CMapStringToString ids;
    ASSERT_EQ(f.mng.MakeItemDummy(ids), 1);

    struct Row {
        const char* name;
        const char* id;
        int recptr, fldnum;
    };
    // Each field starts five after the end of the one before: Title at 5 with length 10 ends at
    // 15, Amount starts at 20 and ends at 26, its placeholder starts at 31. One hexadecimal
    // counter numbers all rows, so the tenth is ITM00A. Detail and Caption use up a number but
    // have no field, hence 0, 0.
    const Row rows[] = {
        {"Title", "ITM001", 5, 1},      {"Detail", "MAS002", 0, 0},    {"Amount", "ITM003", 20, 2},
        {"]DUMMY001", "]00004", 31, 3}, {"Mark", "ITM005", 42, 4},     {"]DUMMY002", "]00006", 49, 5},
        {"]DUMMY003", "]00007", 56, 6}, {"Code", "ITM008", 63, 7},     {"CodeAdd", "ITM009", 76, 8},
        {"Choice1", "ITM00A", 86, 9},   {"Choice2", "ITM00B", 92, 10}, {"Caption", "ITM00C", 0, 0},
    };
    CMedItemList& bodySave = f.body->GetSaveItemList();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Id(ids, r.name), r.id);
        CMedItem* item = f.mng.SearchItem(r.name, 1);
        // Placeholders are not among the items that SearchItem finds, so the body's save list is
        // tried next.
        if (item == nullptr) item = InList(bodySave, r.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetRecptr(), r.recptr);
        EXPECT_EQ(item->GetFldnum(), r.fldnum);
    }
    EXPECT_EQ(ids.GetCount(), 12);
    // The last field, Choice2, starts at 92 and has length 1, and no gap follows it.
    EXPECT_EQ(f.mng.GetMedConst()->Word(MEDCONST_RECLEN), 93);

    EXPECT_EQ(Names(f.head->GetSaveItemList()), (std::vector<std::string>{"Title", "Caption"}));
    struct Dummy {
        const char* name;
        CMedItem* source;
        CPoint at;
    };
    // Amount has one further repetition and Mark two, 400 apart. The names count placeholders over
    // the whole form, not per item.
    const Dummy dummies[] = {{"]DUMMY001", f.amount, CPoint(200, 400)},
                             {"]DUMMY002", f.mark, CPoint(3800, 100)},
                             {"]DUMMY003", f.mark, CPoint(4200, 100)}};
    for (const Dummy& d : dummies) {
        SCOPED_TRACE(d.name);
        // The cast proves that the entry is a real placeholder object and not an ordinary item
        // with such a name.
        auto* dummy = dynamic_cast<CMedItemDummy*>(InList(bodySave, d.name));
        ASSERT_NE(dummy, nullptr);
        // Both links lead back to the repeated item itself, which is not the parent of the
        // placeholder in the record's sense.
        EXPECT_EQ(dummy->GetOrgParent(), d.source);
        EXPECT_EQ(dummy->GetParent(), d.source);
        EXPECT_EQ(dummy->GetItmPos(), d.at);
        EXPECT_EQ(dummy->GetRectype(), d.source->GetRectype());
    }
    // Amount, Mark, Code and the two radio buttons, plus the three placeholders. Detail is a
    // record group and not saved with the partition.
    EXPECT_EQ(bodySave.GetCount(), 8);
    // The add-on record is no defined item: it waits in the dummy list.
    EXPECT_EQ(Names(f.mng.GetDummyItemList()), (std::vector<std::string>{"CodeAdd"}));

    // The first snapshot was taken after the lengths were set and before the preparation, so
    // whatever the preparation added or moved must be gone here.
    f.mng.DeleteItemDummy();
    EXPECT_EQ(Snapshot(f.mng), before);
}

// Packed records leave no gap; a share copy writes into its origin's field
// and takes no identifier of its own.
TEST(ManageMedItmSavePrep, PackedRecordsAndSharedFields) {
    MedFixture f;
    SetLengths(f);
    tagmedConst& c = *f.mng.GetMedConst();
    c.SetByte(MEDCONST_FLAG28, c.Byte(MEDCONST_FLAG28) | MEDC28_PACKED);
    // The copy has the same name as its origin, and identifiers are looked up by name. Both
    // therefore share one entry, and CodeAdd keeps ITM009 just as in the form without a copy.
    CMedItem* share = f.mng.CreateItem(MEDKIND_BAR, 0, 0);
    share->SetItemName("Code");
    medtest::Place(share, 2000, 1000, 1500, 120);
    share->SetShareItem(1);
    f.code->SetShareItem(1);
    // Both items carry the share mark; this second mark tells the origin, which owns the field,
    // from the copy.
    f.code->SetShareOrg(1);
    ASSERT_NE(f.mng.AddMedItem(share, f.body, f.code), MEDINSERT_REFUSED);
    CMapStringToString ids;
    ASSERT_EQ(f.mng.MakeItemDummy(ids), 1);
    EXPECT_EQ(f.title->GetRecptr(), 0);
    // Title takes 10, Amount twice 6 and Mark three times 2, so Code starts at 28 with no gaps
    // between.
    EXPECT_EQ(f.code->GetRecptr(), 10 + 6 * 2 + 2 * 3);
    EXPECT_EQ(share->GetRecptr(), f.code->GetRecptr());
    EXPECT_EQ(share->GetFldnum(), f.code->GetFldnum());
    EXPECT_EQ(Id(ids, "CodeAdd"), "ITM009");
    // 28 before Code, then 8, 5, 1 and 1 give 43. The copy adds nothing, since it writes into
    // Code's field.
    EXPECT_EQ(f.mng.GetMedConst()->Word(MEDCONST_RECLEN), 10 + 6 * 2 + 2 * 3 + 8 + 5 + 1 + 1);
    f.mng.DeleteItemDummy();
}

// Identifiers take the short form while the counter stays small, pass over
// partition names, and placeholders are named from their own counter.
TEST(ManageMedItmSavePrep, IdentifierCounters) {
    struct Case {
        const char* partition;
        int repeats;  // of a record item before the last item
        const char* lastDummy;
        const char* nextId;
    };
    // Rec takes identifier 1 and its placeholders the next ones, so with 4 repeats Next gets 5.
    // With 4093 it gets 4094, hex FFE, still three digits; with 4094 it gets FFF and changes to
    // four digits, dropping a letter to keep the length. The placeholder counter runs apart and is
    // two behind: 4092 is FFC. In the second case ITM002 is the partition's name, so Next takes
    // ITM003.
    const Case cases[] = {
        {"P", 4, "]DUMMY003", "ITM005"},    {"ITM002", 1, "", "ITM003"},
        {"P", 4093, "]DUMMYFFC", "ITMFFE"}, {"P", 4094, "]DUMMYFFD", "IT0FFF"},
        {"P", 4096, "]DUMM0FFF", "IT1001"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.repeats);
        CManageMedItm mng;
        CMedGroup* group = mng.CreateGroup();
        group->SetName(k.partition);
        group->SetHeight(1000);
        mng.InsertMedGroupAfter(group, nullptr, 1);
        // The repetitions sit on a record item without a partition. Thousands of them are accepted
        // here, while 2000 of the placed Title are refused in ItemLimit.
        CMedItem* rec = mng.CreateItem(MEDKIND_REC, 0, 0);
        rec->SetItemName("Rec");
        if (k.repeats > 1) medtest::Repeat(rec, k.repeats, 0, 0, 0);
        ASSERT_NE(mng.AddMedItem(rec, nullptr, nullptr), MEDINSERT_REFUSED);
        CMedItem* next = mng.CreateItem(MEDKIND_ANK, 0, 0);
        next->SetItemName("Next");
        medtest::Place(next, 0, 0, 100, 100);
        // Next goes in after Rec, so that the counter has passed Rec and all its placeholders
        // before it reaches this item.
        ASSERT_NE(mng.AddMedItem(next, group, rec), MEDINSERT_REFUSED);

        CMapStringToString ids;
        ASSERT_EQ(mng.MakeItemDummy(ids), 1);
        EXPECT_EQ(Id(ids, "Next"), k.nextId);
        CMedItemList& dummies = mng.GetDummyItemList();
        ASSERT_EQ(dummies.GetCount(), k.repeats);  // the record and its placeholders
        // Without repetitions the list holds the record alone, so its tail is no placeholder to
        // compare.
        if (k.repeats > 1) {
            EXPECT_EQ(dummies.GetTail()->GetItemName().str(), k.lastDummy);
        }
        mng.DeleteItemDummy();
        EXPECT_TRUE(mng.GetDummyItemList().IsEmpty());
    }
}

// More than 2000 fields with their repeats cannot be saved; the message
// belongs to the save messages.
TEST(ManageMedItmSavePrep, ItemLimit) {
    for (int saveMessages : {1, 0}) {
        MedFixture f;
        // Title alone makes 2000 fields, and the other fields of the fixture take the form over
        // the limit.
        medtest::Repeat(f.title, 2000, 1, 1, 0);
        f.mng.SetDspSaveMessageFlag(saveMessages);
        Answers({});
        CMapStringToString ids;
        EXPECT_EQ(f.mng.MakeItemDummy(ids), 0);
        const std::vector<Shown> expected =
            saveMessages ? std::vector<Shown>{{222, "0"}} : std::vector<Shown>{};
        // With the messages off the preparation fails in the same way, but silently.
        EXPECT_EQ(Messages(), expected);
        // Cleaning up is called after a refused preparation as well.
        f.mng.DeleteItemDummy();
    }
}

// A repeated literal: one repeated-static entry under its identifier, and a
// copy per further repetition named after it with a number, never a name in
// use; a name is cut on whole characters so that the copy's name stays
// within 32 bytes.
TEST(ManageMedItmSavePrep, LiteralCopies) {
    const std::string a = "\x82\xa0";  // a double-byte character
    std::string sixteen, fifteen;
    for (int i = 0; i < 16; ++i) sixteen += a;
    for (int i = 0; i < 15; ++i) fifteen += a;
    // The part of the name that is kept has at most 26 bytes. Sixteen double-byte characters are
    // cut to 13, exactly 26 bytes; with a leading "A" the cut falls inside a character, so 12
    // remain and the kept part has 25. Three digits follow, which gives 29 and 28 bytes.
    std::string thirteen = sixteen.substr(0, 26), twelve = sixteen.substr(0, 24);
    struct Case {
        std::string name;
        // The numbering passes over this name: with Caption001 in use the copies are 002 and 003.
        const char* taken;  // another item's name, or null
        std::vector<std::string> copies;
    };
    const Case cases[] = {
        {"Caption", nullptr, {"Caption001", "Caption002"}},
        {"Caption", "Caption001", {"Caption002", "Caption003"}},
        {sixteen, nullptr, {thirteen + "001", thirteen + "002"}},
        {"A" + fifteen, nullptr, {"A" + twelve + "001", "A" + twelve + "002"}},
        {"abcdefghijklmnopqrstuvwxyz0123",
         nullptr,
         {"abcdefghijklmnopqrstuvwxyz001", "abcdefghijklmnopqrstuvwxyz002"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.copies.front());
        MedFixture f;
        f.caption->SetItemName(k.name.c_str());
        medtest::Repeat(f.caption, 3, 1, 1700, 0);
        // Title takes the name before the preparation runs, because the copies' names are chosen
        // there.
        if (k.taken != nullptr) f.title->SetItemName(k.taken);
        CMapStringToString ids;
        ASSERT_EQ(f.mng.MakeItemDummy(ids), 1);

        CLtrRepList& statics = f.mng.GetRepStaticList();
        ASSERT_EQ(statics.GetCount(), 1);
        CLtrRepData* entry = statics.GetHead();
        // The entry goes by the literal's identifier, not by its item name.
        EXPECT_EQ(entry->m_name.str(), Id(ids, k.name.c_str()));
        // The count includes the original literal, whereas the list below names just the two
        // copies.
        EXPECT_EQ(entry->m_count, 3);
        std::vector<std::string> listed;
        for (POSITION pos = entry->m_itemList.GetHeadPosition(); pos;)
            listed.push_back(entry->m_itemList.GetNext(pos).str());
        EXPECT_EQ(listed, k.copies);
        for (size_t j = 0; j < k.copies.size(); ++j) {
            const std::string& name = k.copies[j];
            EXPECT_LE(name.size(), 32u);
            // CutLength returns the full size only if the name does not end in half of a
            // double-byte character.
            EXPECT_EQ(plat::sjis::CutLength(name, name.size()), name.size());
            CMedItem* copy = InList(f.head->GetSaveItemList(), name);
            ASSERT_NE(copy, nullptr) << name;
            // Copies are real literals with identifiers of the ordinary ITM form, unlike the
            // placeholders made for repeated fields.
            EXPECT_TRUE(copy->IsLtr());
            EXPECT_EQ(copy->GetParent(), f.caption);
            // The literal stands at x 200 and the step is 1700, so the copies lie at 1900 and 3600
            // on the same line.
            EXPECT_EQ(copy->GetItmPos(), CPoint(200 + 1700 * static_cast<int>(j + 1), 350));
            EXPECT_EQ(Id(ids, name.c_str()).substr(0, 3), "ITM");
        }
        const Snapshot kept(f.mng);
        f.mng.DeleteItemDummy();
        EXPECT_TRUE(f.mng.GetRepStaticList().IsEmpty());
        EXPECT_EQ(Names(f.head->GetSaveItemList()), std::vector<std::string>{});
        // The copies were added to the partition's save list and not to the form's item list, so
        // the names there are the same before and after the cleanup.
        EXPECT_EQ(Snapshot(f.mng).items, kept.items);
    }
}

// The ID partition that the save appends leaves the partition list again.
TEST(ManageMedItmSavePrep, DeleteItemDummyTakesTheIdPartitionOut) {
    MedFixture f;
    CMedGroup* id = f.mng.CreateGroup();
    id->SetName("ID");
    // The manager knows the partition through this call, but it is not yet in the partition list.
    // The snapshot is taken in that state, and the cleanup must return to it.
    f.mng.SetIdGrp(id);
    const Snapshot before(f.mng);
    f.mng.GetGroupList().AddTail(id);
    CMapStringToString ids;
    ASSERT_EQ(f.mng.MakeItemDummy(ids), 1);
    f.mng.DeleteItemDummy();
    EXPECT_EQ(Snapshot(f.mng), before);
}

// The medium checks, which run only with the save messages on.
TEST(ManageMedItmSavePrep, MediumChecks) {
    struct Case {
        const char* label;
        std::function<void(MedFixture&)> setup;
        int saveMessages;
        std::vector<int> answers;
        int result;
        std::vector<Shown> shown;
    };
    // Reaches from 200 to 6200, past the last position of 5954 on the medium, and keeps the item's
    // vertical place so that no other check is triggered.
    auto wide = [](CMedItem* item) { medtest::Place(item, 200, item->GetItmPos().y, 6000, 120); };
    const Case cases[] = {
        {"fits", [](MedFixture&) {}, 1, {}, 1, {}},
        {"partition taller than the medium",
         [](MedFixture& f) { f.body->SetHeight(9000); },
         1,
         {},
         0,
         {{230, "0"}}},
        {"item below its partition",
         [](MedFixture& f) { medtest::Place(f.title, 200, 550, 2000, 120); },
         1,
         {},
         0,
         {{229, "Title"}}},
        {"repetition below its partition",
         [](MedFixture& f) { medtest::Repeat(f.mark, 3, 0, 0, 1100); },
         1,
         {},
         0,
         {{229, "Mark"}}},
        {"wider than the medium, kept", [&](MedFixture& f) { wide(f.title); }, 1, {IDYES}, 1, {{209, "0"}}},
        {"wider than the medium, refused", [&](MedFixture& f) { wide(f.title); }, 1, {IDNO}, 0, {{209, "0"}}},
        {"asked once",
         [&](MedFixture& f) {
             // Two items are too wide but one answer is queued and one message expected: the
             // user's consent holds for the whole check.
             wide(f.title);
             wide(f.caption);
         },
         1,
         {IDYES},
         1,
         {{209, "0"}}},
        {"save messages off: not checked",
         [&](MedFixture& f) {
             // Both a partition and an item break the rules here, and the result is still 1
             // without any message.
             f.body->SetHeight(9000);
             medtest::Place(f.title, 200, 550, 6000, 120);
         },
         0,
         {},
         1,
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        MedFixture f;
        // The change comes before the preparation because placeholders take their positions and
        // repetitions from the items as they are at that time.
        k.setup(f);
        f.mng.SetDspSaveMessageFlag(k.saveMessages);
        CMapStringToString ids;
        ASSERT_EQ(f.mng.MakeItemDummy(ids), 1);
        Answers(k.answers);
        EXPECT_EQ(f.mng.IsItemInMedSize(), k.result);
        EXPECT_EQ(Messages(), k.shown);
        f.mng.DeleteItemDummy();
    }
}

TEST(ManageMedItmSavePrep, LinesInsideTheMedium) {
    // The limit is inclusive: a line may end at 5954 but not one unit further.
    for (auto [end, inside] : {std::pair{5954, 1}, std::pair{5955, 0}}) {
        MedFixture f;
        CPoint e(end, 50);
        f.rule->SetItmEndPos(e);
        EXPECT_EQ(f.mng.IsLineInMedSize(), inside) << end;
    }
}

TEST(ManageMedItmSavePrep, RadioGroupNumbers) {
    MedFixture f;
    // Setting the check on one button marks the whole group: its number 0 is entered in the map as
    // 0x8000.
    f.radio1->SetRdoInputChk(1);
    auto* other = static_cast<CMedItemRadio*>(f.Add(MEDKIND_RADIO, 0, f.body, "Other1", 4000, 700, 600, 120));
    other->SetRadioGroup("Others");
    CRadioGrpMap map;
    EXPECT_EQ(f.mng.MakeRadioGrpMap(map), 1);
    int number = -1;
    ASSERT_TRUE(map.Lookup("Choices", number));
    EXPECT_EQ(number, 0x8000);
    ASSERT_TRUE(map.Lookup("Others", number));
    EXPECT_EQ(number, 1);
    // The buttons themselves carry the plain group number; the 0x8000 mark appears in the map
    // alone.
    EXPECT_EQ(f.radio1->GetRGrpID(), 0u);
    EXPECT_EQ(f.radio2->GetRGrpID(), 0u);
    EXPECT_EQ(other->GetRGrpID(), 1u);
}

namespace {

// A form with form data (format type 2) of one partition: a head above
// 1000, five body cells of 2000 x 600 two to a line, a foot from 4000.
struct CrossingForm {
    CrossingForm() {
        mng.SetFormatType(2);
        form = mng.CreateGroup();
        form->SetName("Form");
        form->SetHeight(8000);
        mng.InsertMedGroupAfter(form, nullptr, 1);
        auto* den = new CDenData;
        // The body starts at 1000 and is 3000 long, so the foot starts at 4000. Five cells, two to
        // a line with a pitch of 600, fill three lines and end at 2799; the rest of the body stays
        // empty.
        den->m_strpos = 1000;
        den->m_len = 3000;
        den->m_pitch = 600;
        den->m_width = 2000;
        den->m_count = 5;
        den->m_lineCnt = 2;
        den->m_dir = 1;
        // The manager receives the pointer itself; the form does not delete it.
        mng.SetDenData(den);
        cell = Add(MEDKIND_ANK, "Cell3", 2, 3);
        foot = Add(MEDKIND_ANK, "Sum", 3, 0);
        note = Add(MEDKIND_LTR, "Note", 0, 0);
        medtest::Place(note, 100, 100, 500, 120);
        // Resets the insertion point, so that items a test adds later go in before the Note.
        last = foot;  // data items stand before the literals
    }
    CMedItem* Add(int kind, const char* name, int crossing, int number) {
        CMedItem* item = mng.CreateItem(kind, 0, 0);
        item->SetItemName(name);
        // All items start at the same place, and tests move them where the position matters. Cell3
        // stays at 5000, far from the third body cell, so its crossing numbers decide its area.
        medtest::Place(item, 100, 5000, 500, 120);
        item->SetGrpCRSS(static_cast<WORD>(crossing), static_cast<WORD>(number));
        // Each item is inserted behind the last one added, which must be a valid place for its
        // kind: a refusal fails the test.
        EXPECT_NE(mng.AddMedItem(item, form, last), MEDINSERT_REFUSED);
        last = item;
        return item;
    }
    CManageMedItm mng;
    CMedGroup* form = nullptr;
    CMedItem* cell = nullptr;
    CMedItem* foot = nullptr;
    CMedItem* note = nullptr;
    CMedItem* last = nullptr;
};

}  // namespace

TEST(ManageMedItmSavePrep, CrossingAreas) {
    CrossingForm x;
    CMapStringToString ids;
    ASSERT_EQ(x.mng.MakeItemDummy(ids), 1);
    // The areas are built from the items of the save, so the preparation has to run first.
    ASSERT_EQ(x.mng.MakeGrpCRSList(), 1);
    struct Area {
        int kind, number;
        CRect rect;
        std::vector<std::string> items;
    };
    const Area areas[] = {
        {DENBODY_HEAD, 0, CRect(0, 0, 5954, 999), {"Note"}},
        {DENBODY_BODY, 1, CRect(0, 1000, 1999, 1599), {}},
        {DENBODY_BODY, 2, CRect(2000, 1000, 3999, 1599), {}},
        {DENBODY_BODY, 3, CRect(0, 1600, 1999, 2199), {"Cell3"}},
        {DENBODY_BODY, 4, CRect(2000, 1600, 3999, 2199), {}},
        {DENBODY_BODY, 5, CRect(0, 2200, 1999, 2799), {}},
        {DENBODY_FOOT, 0, CRect(0, 4000, 5954, 8416), {"Sum"}},
    };
    CPtrList& list = x.mng.GetGrpCrsList();
    // One head, five body cells and one foot; cells without items keep their entry with an empty
    // list.
    ASSERT_EQ(list.GetCount(), static_cast<INT_PTR>(std::size(areas)));
    POSITION pos = list.GetHeadPosition();
    for (const Area& a : areas) {
        auto* entry = static_cast<CDenBody*>(list.GetNext(pos));
        SCOPED_TRACE(a.number);
        EXPECT_EQ(entry->m_kind, a.kind);
        EXPECT_EQ(entry->m_number, a.number);
        EXPECT_EQ(entry->m_rect, a.rect);
        std::vector<std::string> names;
        for (POSITION at = entry->m_items.GetHeadPosition(); at;)
            names.push_back(static_cast<CMedItem*>(entry->m_items.GetNext(at))->GetItemName().str());
        EXPECT_EQ(names, a.items);
    }
    EXPECT_EQ(x.mng.GetMedConst()->Byte(MEDCONST_PARTFLAG), 0x60);
    x.mng.DeleteItemDummy();
    EXPECT_TRUE(x.mng.GetGrpCrsList().IsEmpty());
}

// An item outside every area: the user may drop it (asked once), else the
// save fails with detail 11; without save messages nobody can agree.
TEST(ManageMedItmSavePrep, ItemsOutsideEveryArea) {
    struct Case {
        const char* label;
        int saveMessages;
        std::vector<int> answers;
        int result;
        std::vector<Shown> shown;
        // Compared only when the save goes on; the two failing cases leave it empty.
        std::vector<std::string> saved;
    };
    // One question covers both lost items. After a refusal, message 217 names the first of them,
    // and it appears even with the save messages off, where the question itself is left out.
    const Case cases[] = {
        {"dropped", 1, {IDOK}, 1, {{215, "0"}}, {"Cell3", "Sum", "Note"}},
        {"refused", 1, {IDCANCEL}, 0, {{215, "0"}, {217, "Lost1"}}, {}},
        {"save messages off", 0, {}, 0, {{217, "Lost1"}}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        CrossingForm x;
        // The item lies at 4800, inside the foot's rectangle, but as a data item with crossing
        // numbers 0, 0 it still counts as outside. The literal Note has the same zeros and is put
        // into the head.
        medtest::Place(x.Add(MEDKIND_ANK, "Lost1", 0, 0), 100, 4800, 500, 120);
        CMedItem* lost = x.Add(MEDKIND_ANK, "Lost2", 0, 0);
        medtest::Repeat(lost, 2, 1, 600, 0);  // its placeholder is dropped too
        x.mng.SetDspSaveMessageFlag(k.saveMessages);
        CMapStringToString ids;
        ASSERT_EQ(x.mng.MakeItemDummy(ids), 1);
        Answers(k.answers);
        EXPECT_EQ(x.mng.MakeGrpCRSList(), k.result);
        EXPECT_EQ(Messages(), k.shown);
        if (k.result == 1) {
            std::vector<std::string> saved = Names(x.form->GetSaveItemList());
            // Both lists are sorted because the test is about which items remain, not about their
            // order in the save list.
            std::sort(saved.begin(), saved.end());
            std::vector<std::string> expected = k.saved;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(saved, expected);
        } else {
            EXPECT_EQ(x.mng.GetErrDetail(), 11);
        }
        x.mng.DeleteItemDummy();
    }
}
