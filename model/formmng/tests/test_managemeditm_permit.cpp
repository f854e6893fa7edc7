// Form item manager: what each form type allows, for the form, its
// partitions and its items, with and without the class-IF flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "medfixture.h"

using medtest::MedFixture;

namespace {

// Only the MEDC36_CLASSIF bit changes; the byte is read first so that the other flags it holds
// survive. The cast is needed because the bit operators widen the byte to int.
void SetClassIF(CManageMedItm& mng, bool on) {
    tagmedConst* c = mng.GetMedConst();
    const uint8_t flags = c->Byte(MEDCONST_FLAG36);
    c->SetByte(MEDCONST_FLAG36,
               static_cast<uint8_t>(on ? (flags | MEDC36_CLASSIF) : (flags & ~MEDC36_CLASSIF)));
}

using FormRule = int (CManageMedItm::*)();

}  // namespace

// The rules in the table take no argument, so one member pointer type fits them all.
// EnableChgPartPrintCtrl takes a partition and is therefore checked outside the table.
TEST(ManageMedItmPermit, FormRulesPerFormType) {
    struct Row {
        const char* name;
        FormRule rule;
        // Expected result, indexed by form type 0 to 5. InsertZip with {1, 1, 1, 1, 0, 0} is
        // allowed in types 0 to 3 and refused in 4 and 5.
        int byType[6];
    };
    const Row rows[] = {
        {"InsertPart", &CManageMedItm::EnableInsertPart, {1, 0, 0, 0, 0, 1}},
        {"ResizePart", &CManageMedItm::EnableResizePart, {1, 0, 0, 0, 0, 1}},
        {"DspPart", &CManageMedItm::EnableDspPart, {1, 0, 0, 0, 0, 1}},
        {"DspPartName", &CManageMedItm::EnableDspPartName, {1, 0, 0, 0, 0, 1}},
        {"InsertFloatLine", &CManageMedItm::EnableInsertFloatLine, {1, 0, 0, 0, 0, 1}},
        {"FixMode", &CManageMedItm::EnableFixMode, {1, 0, 0, 0, 0, 1}},
        {"MovePartTree", &CManageMedItm::EnableMovePartTree, {1, 0, 0, 0, 0, 0}},
        {"ChgPartName", &CManageMedItm::EnableChgPartName, {1, 0, 0, 0, 0, 0}},
        {"InsertZip", &CManageMedItm::EnableInsertZip, {1, 1, 1, 1, 0, 0}},
        {"InsertId", &CManageMedItm::EnableInsertId, {0, 0, 0, 0, 0, 0}},
        {"ChgRecLevel", &CManageMedItm::EnableChgRecLevel, {0, 0, 0, 0, 0, 0}},
        {"ViewGrpcrass", &CManageMedItm::IsViewGrpcrass, {0, 0, 1, 1, 0, 0}},
    };
    // One manager is switched through all six types, so an answer kept from an earlier type would
    // show up as a mismatch.
    CManageMedItm mng;
    for (int type = 0; type < 6; ++type) {
        mng.SetFormatType(type);
        for (const Row& row : rows)
            EXPECT_EQ((mng.*row.rule)(), row.byType[type]) << row.name << " in type " << type;
        // A null partition is accepted here, and the answer then follows the form type alone: 1
        // for type 5, otherwise 0.
        EXPECT_EQ(mng.EnableChgPartPrintCtrl(nullptr), type == 5 ? 1 : 0) << type;
    }
    // The loop has left the manager at type 5, and the checks below run on that type. Changing the
    // type has not switched the class-IF flag on.
    EXPECT_EQ(mng.IsClassIF(), 0);
    SetClassIF(mng, true);
    EXPECT_EQ(mng.IsClassIF(), 1);
    mng.SetFloatLineMode(1);
    EXPECT_EQ(mng.EnableFloatLineOverPart(), 1);
}

TEST(ManageMedItmPermit, PartitionRules) {
    struct Case {
        int type;
        bool classIF;
        unsigned char partKind;
        int kind;
        const char* name;
        // Expected results of the five partition rules, in the order in which the loop below calls
        // them.
        int del, chgKind, chgPos, chgPage, repNum;
    };
    // Neighbouring rows often differ in one input, to tie a result to it. In the first two, going
    // from kind 0 to 1 changes repNum alone; in the last two, the class-IF flag changes chgPage
    // alone; "DE" against "DE1" changes del alone.
    const Case cases[] = {
        {0, false, 0, 0, "P", 1, 1, 1, 0, 0},
        {0, false, 0, 1, "P", 1, 1, 1, 0, 1},
        {3, false, 0, 1, "P", 0, 1, 1, 0, 1},
        {5, false, PARTKIND_DETAIL, 1, "DE", 0, 0, 1, 0, 1},  // the detail named by the library stays
        {5, false, PARTKIND_DETAIL, 1, "DE1", 1, 0, 1, 0, 1},
        {5, false, PARTKIND_CTRLFOOT, 1, "CF1", 1, 1, 1, 0, 0},
        {5, false, PARTKIND_REPORTHEAD, 1, "RH", 1, 0, 0, 0, 0},
        {5, false, PARTKIND_CTRLHEAD, 0, "CH1", 1, 0, 1, 0, 0},
        {5, true, PARTKIND_CTRLHEAD, 0, "CH1", 1, 0, 1, 1, 0},
    };
    // The row that forbids deletion depends on its name matching this string. With another text
    // "DE" would be an ordinary name, so the test stops here instead of failing in the loop.
    ASSERT_STREQ(MyLoadString(475), "DE");
    for (const Case& c : cases) {
        CManageMedItm mng;
        mng.SetFormatType(c.type);
        SetClassIF(mng, c.classIF);
        // The group is never inserted into the manager's partition list. The rules have to answer
        // from the group's own kind, part kind and name, together with the form type and the flag.
        CMedGroup group;
        group.SetPartKind(c.partKind);
        group.SetKind(c.kind);
        group.SetName(c.name);
        const std::string at = std::to_string(c.type) + " " + c.name;
        EXPECT_EQ(mng.EnableDeletePart(&group), c.del) << at;
        EXPECT_EQ(mng.EnableChgPartKind(&group), c.chgKind) << at;
        EXPECT_EQ(mng.EnableChgPartStrPos(&group), c.chgPos) << at;
        EXPECT_EQ(mng.EnableSetPrintChgPage(&group), c.chgPage) << at;
        EXPECT_EQ(mng.IsDispGroupRepNumDialog(&group), c.repNum) << at;
    }
    CManageMedItm mng;
    // A null partition gets 0, not a crash.
    EXPECT_EQ(mng.IsDispGroupRepNumDialog(nullptr), 0);
}

TEST(ManageMedItmPermit, ItemRulesOfTheFixture) {
    MedFixture f;
    // Makes the record group the body group, which the first row of the table relies on.
    f.detail->SetBody(1);
    struct Row {
        CMedItem* item;
        // The deleteItem column also serves for EnableChgItemName: an item that may not be deleted
        // may not be renamed either.
        int bodyRgrp, insertRgrp, deleteItem, createDef, defToRec, share;
    };
    const Row rows[] = {
        {f.detail, 1, 0, 0, 0, 0, 0},                               // the body record group
        {f.amount, 0, 0, 1, 0, 1, 0},                               // a record group above it repeats
        {f.title, 0, 1, 1, 0, 1, 1},   {f.mark, 0, 0, 1, 0, 1, 0},  // repeats itself
        {f.caption, 0, 1, 1, 0, 0, 0},                              // literal
        {f.addon, 0, 1, 0, 0, 0, 0},                                // the bar code's add-on record
        {f.code, 0, 1, 1, 0, 0, 0},                                 // an add-on bar code
        {f.radio1, 0, 1, 1, 0, 1, 0},
    };
    for (const Row& r : rows) {
        const std::string name = r.item->GetItemName().str();
        EXPECT_EQ(f.mng.IsBodyRgrp(r.item), r.bodyRgrp) << name;
        EXPECT_EQ(f.mng.EnableInsertRgrp(r.item), r.insertRgrp) << name;
        EXPECT_EQ(f.mng.EnableDeleteItem(r.item), r.deleteItem) << name;
        EXPECT_EQ(f.mng.EnableChgItemName(r.item), r.deleteItem) << name;
        EXPECT_EQ(f.mng.EnableCreateDefItem(r.item), r.createDef) << name;
        EXPECT_EQ(f.mng.EnableDefItemToRec(r.item), r.defToRec) << name;
        EXPECT_EQ(f.mng.EnableShare(r.item), r.share) << name;
    }
    // A plain record field may become a defined item.
    std::unique_ptr<CMedItem> field(f.mng.CreateItem(MEDKIND_REC, 0, 0));
    // All rows above expect 0 for this rule, so this field supplies the positive case. It is not
    // added to the form, which is why the test owns and frees it.
    EXPECT_EQ(f.mng.EnableCreateDefItem(field.get()), 1);
    // The table found Title shareable, so the user lock alone accounts for the change from 1 to 0.
    f.title->Lock(MEDLOCK_USER);
    EXPECT_EQ(f.mng.EnableShare(f.title), 0);
    // A record group moves only next to a top-level item that is no group.
    EXPECT_EQ(f.mng.EnableMoveRec(f.detail, f.title), 1);
    // Amount is a member of the group and so not at the top level, which rules it out as a
    // neighbour.
    EXPECT_EQ(f.mng.EnableMoveRec(f.detail, f.amount), 0);
    // The restriction concerns the item being moved: Title is no record group and may go next to
    // one.
    EXPECT_EQ(f.mng.EnableMoveRec(f.title, f.detail), 1);
    EXPECT_EQ(f.mng.IsBodyRgrp(nullptr), 0);
}

TEST(ManageMedItmPermit, RulesThatFollowTheFormType) {
    struct Case {
        int type;
        bool classIF;
        int repeatExpand;  // of the body group
        int printGrp;      // of the body's member, in the body partition
        int printGrpTop;   // of the title, in a detail partition
        int setBreak;      // of the title
        int setBreakRep;   // of the repeated item
    };
    const Case cases[] = {
        {0, false, 1, 0, 0, 0, 0}, {1, true, 1, 0, 0, 0, 0}, {2, false, 0, 1, 0, 0, 0},
        {2, true, 0, 1, 0, 1, 1},  {3, true, 0, 1, 0, 0, 0}, {4, true, 1, 0, 0, 0, 0},
        {5, false, 1, 0, 1, 0, 0}, {5, true, 1, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // The type is given to the fixture when it is built, and each case gets a form of its own,
        // because the body flag and the class-IF flag are changed below.
        MedFixture f(c.type);
        SetClassIF(f.mng, c.classIF);
        f.detail->SetBody(1);
        // A partition outside the form, used for its part kind alone. Type 5 allows Title in it
        // (printGrpTop is 1), while the other types refuse it.
        CMedGroup detailPart;
        detailPart.SetPartKind(PARTKIND_DETAIL);
        const std::string at = std::to_string(c.type) + (c.classIF ? " class IF" : "");
        // The body group is not expanded in types 2 and 3, with or without the class-IF flag. Its
        // member Amount, checked next, is expanded in every case.
        EXPECT_EQ(f.mng.IsRepeatExpand(f.detail), c.repeatExpand) << at;
        EXPECT_EQ(f.mng.IsRepeatExpand(f.amount), 1) << at;
        EXPECT_EQ(f.mng.EnablePrintGrp(f.amount, f.body), c.printGrp) << at;
        EXPECT_EQ(f.mng.EnablePrintGrp(f.title, &detailPart), c.printGrpTop) << at;
        EXPECT_EQ(f.mng.EnablePrintGrp(f.code, &detailPart), 0) << at;  // not a text item
        // Title may break in types 2 and 5, and there only with the flag set: {2, false} gives 0
        // and {2, true} gives 1.
        EXPECT_EQ(f.mng.EnableSetBreak(f.title), c.setBreak) << at;
        // The repeated item is stricter than Title: type 5 with the flag allows a break on Title
        // but not on Mark.
        EXPECT_EQ(f.mng.EnableSetBreak(f.mark), c.setBreakRep) << at;
        EXPECT_EQ(f.mng.EnableSetBreak(f.detail), 0) << at;
    }
}

TEST(ManageMedItmPermit, Repetition) {
    struct Case {
        int type;
        const char* what;
        int result;
    };
    // Top-level items of the fixture: a literal, a data item, a shared one.
    for (const Case c : {Case{2, "literal", 1}, Case{2, "data", 0}, Case{1, "data", 1}, Case{1, "shared", 0},
                         Case{1, "child", 0}, Case{0, "group", 1}, Case{2, "group", 0}, Case{2, "body", 1},
                         Case{0, "group with break", 0}}) {
        // A fresh form per case, since the steps below set share, body and break marks that would
        // carry over into the next case.
        MedFixture f(c.type);
        CMedItem* item = nullptr;
        const std::string what = c.what;
        if (what == "literal") item = f.caption;
        if (what == "data") item = f.title;
        if (what == "shared") {
            item = f.title;
            // The share mark alone turns the answer for Title in type 1 from 1, the "data" case,
            // to 0.
            item->SetShareItem(1);
        }
        if (what == "child") item = f.amount;
        if (what == "group" || what == "body" || what == "group with break") item = f.detail;
        // In type 2 a record group may not repeat, but the body group may; this mark makes that
        // difference.
        if (what == "body") f.detail->SetBody(1);
        // The break is set on the member, not on the group, and still takes the repetition away
        // from the whole group in type 0.
        if (what == "group with break") f.amount->SetBreak(1);
        EXPECT_EQ(f.mng.EnableRepRec(item), c.result) << c.type << " " << c.what;
    }
}

TEST(ManageMedItmPermit, RepeatingLevelsOfClassIFForms) {
    // outer > middle > inner > item, each record group repeating.
    MedFixture f;
    SetClassIF(f.mng, true);
    CMedItem* outer = f.Add(MEDKIND_REC, RECTYPE_GROUP, nullptr, "Outer", 0, 0, 0, 0);
    CMedItem* middle = f.Add(MEDKIND_REC, RECTYPE_GROUP, nullptr, "Middle", 0, 0, 0, 0);
    CMedItem* inner = f.Add(MEDKIND_REC, RECTYPE_GROUP, nullptr, "Inner", 0, 0, 0, 0);
    CMedItem* item = f.Add(MEDKIND_NUM, 0, f.body, "Deep", 10, 10, 100, 100);
    // The chain is linked after all four items have been added. The groups have no partition; the
    // numeric item alone lies in the body.
    middle->SetParent(outer);
    inner->SetParent(middle);
    item->SetParent(inner);
    for (CMedItem* group : {outer, middle, inner}) medtest::Repeat(group, 2, 0, 0, 10);

    inner->SetRepflag(0);  // two repeating levels above the item
    // Two levels above plus the one asked for by the argument 1 make three, which is still within
    // the limit.
    EXPECT_EQ(f.mng.EnableOccers(item, 1), 1);
    inner->SetRepflag(1);  // three
    // The same question with three levels above would make four. With the argument 0 on the next
    // line no further level is counted, and three pass.
    EXPECT_EQ(f.mng.EnableOccers(item, 1), 0);
    EXPECT_EQ(f.mng.EnableOccers(item, 0), 1);
    medtest::Repeat(item, 2, 0, 0, 10);  // four, counting the item itself
    EXPECT_EQ(f.mng.EnableOccers(item, 0), 0);
    EXPECT_EQ(f.mng.EnableOccers(outer, 0), 0);  // a member is over the limit
    // The outer group repeats already: its repetition can still be changed.
    EXPECT_EQ(f.mng.EnableRepRec(outer), 1);
    SetClassIF(f.mng, false);
    // The item still has four repeating levels here, itself included, so the limit holds for
    // class-IF forms alone.
    EXPECT_EQ(f.mng.EnableOccers(item, 1), 1);
}

TEST(ManageMedItmPermit, RecordsDoNotSpanTheReportHead) {
    MedFixture f(5);
    f.head->SetPartKind(PARTKIND_REPORTHEAD);
    f.body->SetPartKind(PARTKIND_DETAIL);
    // The detail group's member lies in the detail partition.
    std::unique_ptr<CMedItem> joining(f.mng.CreateItem(MEDKIND_NUM, 0, 0));
    // The item gets the group as parent but is placed in no partition; the partition it would join
    // is passed to the rule. Being declared after the fixture, it is destroyed before the group it
    // points to.
    joining->SetParent(f.detail);
    EXPECT_EQ(f.mng.EnableAddGroupItem(joining.get(), f.head, 0), 0);
    EXPECT_EQ(f.mng.EnableAddGroupItem(joining.get(), f.body, 0), 1);
    // Counting the member itself, which lies in the detail partition.
    EXPECT_EQ(f.mng.EnableAddGroupItem(f.amount, f.head, 1), 0);
    // With 0 the item asked about is left out of the count, so Amount's own place in the detail
    // partition no longer stands against the head.
    EXPECT_EQ(f.mng.EnableAddGroupItem(f.amount, f.head, 0), 1);
    EXPECT_EQ(f.mng.EnableAddGroupItem(f.title, f.body, 0), 1);  // no record
    f.head->SetPartKind(PARTKIND_PAGEHEAD);
    EXPECT_EQ(f.mng.EnableAddGroupItem(joining.get(), f.head, 0), 1);  // no report head in the form
}
