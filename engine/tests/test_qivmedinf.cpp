// The form reader's tables: geometry, item records, groups, the checks that
// refuse a damaged form, and the operator set-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "enginetest.h"
#include "mediafixture.h"
#include "qivmedinf.h"
#include "scripttest.h"

namespace {

// The number of the first message reported, 0 for none.
int FirstNumber(const enginetest::EventCapture& events) {
    auto m = scripttest::Messages(events);
    return m.empty() ? 0 : m[0].number;
}

// MedInfo leaves its results in globals such as pMedTbl, pGrpTbl, iFreep and caWriteName as well
// as in m_env, so SetUp resets the inputs that outlive a test and TearDown releases the tables
// even when a test stops at a failed ASSERT.
class FormInfo : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&m_env, 0, sizeof m_env);
        iSheelf = 0;
        pKeEnv = nullptr;
    }
    void TearDown() override { MedInfoFree(); }
    // Reads the fixture form `name` from a file of `size` bytes (the header's
    // own size when negative).
    int Read(const std::string& name, long size = -1) {
        // The header serves here only to give the file its default size. A size of 0 would be kept
        // as 0, since only negative values select the header's.
        const auto& h = m_forms.forms[name].header;
        // The file holds nothing but 'p' bytes, so the form's records can come only from the
        // fixture provider, and the path and the size are all the file contributes.
        std::string path = enginetest::WriteFile(name + ".pmd", std::string(size < 0 ? h.lFileSize : size, 'p'));
        return MedInfo(path.c_str(), &m_env);
    }
    MEDTBL* Item(const char* name) { return SubSearchMedTbl(&m_env, name); }
    std::string FirstMessage() { return scripttest::FirstMessage(m_events); }

    enginetest::FixtureProvider m_forms;
    enginetest::EventCapture m_events;
    ENVTBL m_env;
};

// The four forms are read one after another into the same m_env with no MedInfoFree in between. A
// value left over from the form before would therefore show: COLUMN sets the prefix length to 3,
// and LABEL must bring it back to 0.
TEST_F(FormInfo, GeometryAndPageNameOfEveryFixtureForm) {
    const struct {
        const char* form;
        int label;
        const char* writeName;
        int format, prefix, bodyLineLen, freep, post, repeat, rhInfo;
    } cases[] = {
        {"CARD", 0, "SCREEN", 0x00, 0, 0, 0, 1, 1, 0},
        {"COLUMN", 0, "ALLF", 0x40, 3, 19, 0, 0, 1, 0},
        {"LABEL", 1, "LABEL", 0x40, 0, 17, 1000, 1, 3, 0},
        {"SUMMARY", 0, "", 0xA0, 0, 0, 1000, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // Set before the read, because it belongs to the input of the case and not to its result.
        // Only LABEL runs with 1.
        iSheelf = c.label;
        ASSERT_EQ(Read(c.form), 0) << FirstMessage();
        EXPECT_STREQ(caWriteName, c.writeName);
        EXPECT_EQ(m_env.cFormFormat, c.format);
        EXPECT_EQ(m_env.cPrefixLen, c.prefix);
        EXPECT_EQ(m_env.iBodyLineLen, c.bodyLineLen);
        EXPECT_EQ(iFreep, c.freep);
        EXPECT_EQ(cPost, c.post);
        EXPECT_EQ(iRepeat, c.repeat);
        EXPECT_EQ(cRhInfo, c.rhInfo);
        EXPECT_EQ(m_env.cItemType, SCPT_ITEMTYPE_DD);
    }
}

// Each slot is the item's length plus the 3 prefix bytes of this form, and sOffset points behind
// the prefix. TITLE has the slot 0 to 12 and its value at 3; DEPT's slot starts at 13, its value
// at 16. The body line starts at 22 with DNAME (11 bytes) and DQTY (8), which makes the line
// length 19. Ten lines end at 212, so PG's value lies at 215.
TEST_F(FormInfo, ItemRecordsOfTheColumnForm) {
    ASSERT_EQ(Read("COLUMN"), 0) << FirstMessage();
    EXPECT_EQ(m_env.iBodyLines, 10);  // the extended count of a version-131 header
    const struct {
        const char* name;
        int kind, length, slot, offset, flags, recFlags;
    } cases[] = {
        {"TITLE", MED_KIND_MIXED, 10, 13, 3, 0, 0},
        {"DEPT", MED_KIND_MIXED, 6, 9, 16, 0, 0},
        {"DNAME", MED_KIND_MIXED, 8, 11, 25, MED_FLAG_BODY, MED_REC_LAYOUT},
        {"DQTY", MED_KIND_NUMERIC, 5, 8, 36, MED_FLAG_BODY, MED_REC_LAYOUT},
        {"PG", MED_KIND_NUMERIC, 4, 7, 215, 0, MED_REC_LAYOUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MEDTBL* m = Item(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->cDataKind, c.kind);
        EXPECT_EQ(m->sLength, c.length);
        EXPECT_EQ(m->sSlotLength, c.slot);
        EXPECT_EQ(m->sOffset, c.offset);
        EXPECT_EQ(m->cFlags, c.flags);
        EXPECT_EQ(m->cRecFlags, c.recFlags);
    }
    EXPECT_EQ(Item("BODY"), nullptr);  // the body record builds no item
}

TEST_F(FormInfo, KindsAttributesAndExtensions) {
    // The indexes follow the order of the items in CARD: 0 is NAME, 1 CODE and 2 PRICE. An item
    // inserted ahead of them in the fixture would shift these edits to other items.
    auto& items = m_forms.forms["CARD"].items;
    items[1].cEdit = 1;                 // CODE: edited, printed unsigned
    items[0].cAttr = FR_ATTR_DATE;      // NAME: a date
    items[2].cHasExt = 1;               // PRICE: a repeat text and a bar-code option naming CODE
    std::strcpy(items[2].caRepText, "same");
    items[2].cHasBarOption = 1;
    std::strcpy(items[2].caBarSource, "NM0001");
    FRITEM sub = enginetest::FixItem(FR_TYPE_SECONDARY, "JP0009", "SUBJ", 2, 60);
    sub.cSubType = FR_SUB_JAPANESE;
    items.push_back(sub);
    // The record gives no length or offset of its own, only a member count, and the two items
    // added right after it become its members. It takes the offset of CITY, 56, and the sum of the
    // lengths, 5 + 3 = 8.
    FRITEM addr = enginetest::FixItem(FR_TYPE_RECORD, "RC0001", "ADDR", 0, 0);
    addr.sMembers = 2;
    items.push_back(addr);
    items.push_back(enginetest::FixItem(FR_TYPE_ALNUM, "AN0008", "CITY", 5, 56));
    items.push_back(enginetest::FixItem(FR_TYPE_ALNUM, "AN0009", "TOWN", 3, 61));
    ASSERT_EQ(Read("CARD"), 0) << FirstMessage();
    MEDTBL* rec = Item("ADDR");
    EXPECT_EQ(rec->cFlags, MED_FLAG_MEMBER | MED_FLAG_RECORD);
    EXPECT_EQ(rec->sOffset, 56);
    EXPECT_EQ(rec->sLength, 8);
    ASSERT_NE(rec->ppParts, nullptr);
    EXPECT_EQ(rec->ppParts[0], Item("CITY"));
    EXPECT_EQ(rec->ppParts[1], Item("TOWN"));
    // The part list ends with a null pointer, which is how a walk over it finds the end.
    EXPECT_EQ(rec->ppParts[2], nullptr);
    EXPECT_EQ(Item("TOWN")->cFlags & MED_FLAG_MEMBER, MED_FLAG_MEMBER);
    // cDataKind carries the unsigned bit together with the kind, so a plain comparison with one
    // kind fails once the bit is set. NAME shows that mixed text can carry it too.
    EXPECT_EQ(Item("CODE")->cDataKind, MED_KIND_NUMERIC | MED_KIND_UNSIGNED);
    EXPECT_EQ(Item("NAME")->cDataKind, MED_KIND_MIXED | MED_KIND_UNSIGNED);
    EXPECT_EQ(Item("NAME")->cDateFlag, 1);
    EXPECT_EQ(Item("SUBJ")->cDataKind, MED_KIND_JAPANESE);
    EXPECT_EQ(Item("MARK")->cControl, 'B');
    EXPECT_STREQ(Item("PRICE")->pRepText, "same");
    EXPECT_EQ(Item("PRICE")->cRecFlags, MED_REC_BAROPTION);
    // The option sits on PRICE, but the item it names by short name is marked as well, so one
    // extension changes two item records.
    EXPECT_EQ(Item("CODE")->cRecFlags, MED_REC_BARSOURCE);
}

// RTITLE appears in both RH and DE, so the groups share pointers to one MEDTBL and do not own
// their items. The members keep the order of the group's list.
TEST_F(FormInfo, SummaryGroupsTakeTheirMembersByShortName) {
    ASSERT_EQ(Read("SUMMARY"), 0) << FirstMessage();
    ASSERT_NE(pGrpTbl, nullptr);
    const struct {
        const char* name;
        int start, height;
        std::vector<std::string> members;
    } cases[] = {{"RH", 0, 40, {"RTITLE"}}, {"PH", 0, 3, {"PTITLE"}}, {"DE", 3, 1, {"DNAME", "DAMT", "RTITLE"}}};
    int g = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GRPTBL* grp = pGrpTbl[g++];
        // Stops the test before grp is used when the table holds fewer groups than expected.
        ASSERT_NE(grp, nullptr);
        EXPECT_STREQ(grp->caName, c.name);
        EXPECT_EQ(grp->sStart, c.start);
        EXPECT_EQ(grp->sHeight, c.height);
        std::vector<std::string> names;
        for (MEDTBL** p = grp->pItems; *p; ++p) names.push_back((*p)->caName);
        EXPECT_EQ(names, c.members);  // the unknown AN0099 is skipped
    }
    // After the loop g is 3, the entry behind the last group, which must be the null terminator.
    EXPECT_EQ(pGrpTbl[g], nullptr);
}

TEST_F(FormInfo, FirstGroupDecidesFormatAndName) {
    const struct {
        const char* group;
        int format;
        const char* name;
    } cases[] = {{"PAGE", 0x00, "PAGE"}, {"COLUMN", 0x40, "COLUMN"}, {"TAC", 0x40, "TAC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // Only the name of the first group changes between the passes. The edit stays in the
        // fixture form, and the next pass overwrites it.
        std::strcpy(m_forms.forms["LABEL"].groups[0].group.caName, c.group);
        ASSERT_EQ(Read("LABEL"), 0) << FirstMessage();
        EXPECT_EQ(m_env.cFormFormat, c.format);
        EXPECT_STREQ(caWriteName, c.name);
        EXPECT_EQ(iFreep, 1000);
    }
}

// A damaged or unreadable form is refused with its message and leaves no table.
TEST_F(FormInfo, RefusedForms) {
    // Each damage function takes no captures, so it converts to a plain function pointer. A
    // fileSize of -1 keeps the header's size; the row with 1023 leaves the form as it is and
    // shortens only the file.
    const struct {
        const char* what;
        void (*damage)(enginetest::FixtureForm&);
        long fileSize;
        int message;
    } cases[] = {
        {"one byte short", [](enginetest::FixtureForm&) {}, 1023, 418},
        {"item past the page", [](enginetest::FixtureForm& f) { f.items[6].sOffset = 60; }, -1, 418},
        {"prefix before the page", [](enginetest::FixtureForm& f) { f.header.cPrefix = 1; }, -1, 418},
        {"no page", [](enginetest::FixtureForm& f) { f.header.sPageLength = 0; }, -1, 418},
        {"old generation", [](enginetest::FixtureForm& f) { f.header.cCurrent = 0; }, -1, 128},
        {"unsupported kind", [](enginetest::FixtureForm& f) { f.header.cKind = FR_KIND_UNSUPPORTED; }, -1, 128},
        {"no item area", [](enginetest::FixtureForm& f) { f.header.lItemArea = 0; }, -1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A capture for each case, so that FirstNumber sees this case's message and not one from
        // an earlier row.
        enginetest::EventCapture events;
        // The damage is written into the stored form, so each case starts again from a new copy.
        m_forms.forms["CARD"] = enginetest::CardForm();
        c.damage(m_forms.forms["CARD"]);
        EXPECT_EQ(Read("CARD", c.fileSize), -1);
        EXPECT_EQ(FirstNumber(events), c.message);
        EXPECT_EQ(pMedTbl, nullptr);
    }
}

TEST_F(FormInfo, DamagedPartitionsAreRefused) {
    // Groups 1 and 2 are PH and DE. The page has 40 lines, 0 to 39: a height of 41 is one too
    // many, and a start of 40 is the first line below it. The last row keeps DE's own start 3 and
    // height 1, so only its member count is wrong.
    const struct {
        const char* what;
        int group, start, height, members, message;
    } cases[] = {
        {"taller than the page", 1, 0, 41, 1, 418},
        {"starts below the page", 2, 40, 1, 1, 418},
        {"129 members", 2, 3, 1, 129, 83},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::EventCapture events;
        auto& form = m_forms.forms["SUMMARY"] = enginetest::SummaryForm();
        form.groups[c.group].group.sStart = static_cast<uint16_t>(c.start);
        form.groups[c.group].group.sHeight = static_cast<uint16_t>(c.height);
        // A count of 1 leaves the form's own members in place. Otherwise both lists are rebuilt
        // with names from S10000 to S10128, distinct and all six characters long, so that each
        // member finds an item and 129 exceeds the limit of 128 that message 83 reports.
        if (c.members > 1) {
            form.items.clear();
            form.groups[c.group].members.clear();
            for (int i = 0; i < c.members; ++i) {
                std::string s = "S" + std::to_string(10000 + i);
                form.items.push_back(enginetest::FixItem(FR_TYPE_ALNUM, s.c_str(), s.c_str(), 0, 0, 0));
                form.groups[c.group].members.push_back(s);
            }
        }
        EXPECT_EQ(Read("SUMMARY"), -1);
        EXPECT_EQ(scripttest::Messages(events).at(0).number, c.message);
        if (c.message == 83) {
            EXPECT_EQ(scripttest::Messages(events)[0].values.at(0), "128");
        }
    }
}

TEST_F(FormInfo, OpenFailuresMapToMessages) {
    const struct {
        int code, message;
    } cases[] = {{-901, 418}, {-213, 10}, {-251, 127}, {-252, 128}, {-209, 126},
                 {-204, 130}, {-202, 129}, {-7, 4}};
    for (const auto& c : cases) {
        enginetest::EventCapture events;
        // The result of the open is set by the provider here, so the path needs no file behind it.
        m_forms.openCode = c.code;
        EXPECT_EQ(MedInfo("/nowhere/UNKNOWN.pmd", &m_env), -1);
        EXPECT_EQ(scripttest::Messages(events).at(0).number, c.message) << c.code;
    }
}

TEST_F(FormInfo, OperatorSetUp) {
    auto& items = m_forms.forms["COLUMN"].items;
    items.push_back(enginetest::FixItem(FR_TYPE_NUMERIC, "NM0010", "LONG", 0, 0, 19));
    items.back().cBodyEnd = 0;
    // The page grows along with the added item, because the reader refuses an item that runs past
    // the page.
    m_forms.forms["COLUMN"].header.sPageLength = 250;
    ASSERT_EQ(Read("COLUMN"), 0) << FirstMessage();
    auto entry = [](BYTE ope, int level = 0) {
        USRTBL e{};
        e.cOpe = ope;
        e.sBreakLevel = static_cast<uint16_t>(level);
        return e;
    };
    // The form is read once, so the rows build on each other and their order matters: TITLE takes
    // break level 2 first, and DEPT asking for the same level is then refused with 98. PAGE and
    // TPAGE are stored as OPE_SPAGE and OPE_STPAGE. The last two columns are compared only where
    // rc is 0.
    const struct {
        const char* item;
        USRTBL e;
        int rc, message;
        BYTE ope;
        bool input;
    } cases[] = {
        {"DQTY", entry(OPE_SUM), 0, 0, OPE_SUM, false},
        {"TITLE", entry(OPE_BREAK, 2), 0, 0, OPE_BREAK, true},
        {"DEPT", entry(OPE_BREAK, 2), -1, 98, OPE_BREAK, true},
        {"LONG", entry(OPE_ADD), -1, 423, OPE_ADD, true},
        {"DQTY", entry(OPE_ALL), -1, 96, OPE_ALL, false},
        {"PG", entry(OPE_PAGE), 0, 0, OPE_SPAGE, false},
        {"PG", entry(OPE_TPAGE), 0, 0, OPE_STPAGE, false},
    };
    // Taken by value because the table is const and OperatorSet gets a pointer to the entry.
    for (auto c : cases) {
        SCOPED_TRACE(c.item);
        enginetest::EventCapture events;
        MEDTBL* m = Item(c.item);
        ASSERT_NE(m, nullptr);
        // Set before each call, so a cleared flag afterwards is the work of this call even when an
        // item comes up twice, as DQTY and PG do.
        m->cInFlags = MED_IN_INPUT;
        EXPECT_EQ(OperatorSet(&m_env, &c.e, m), c.rc);
        EXPECT_EQ(FirstNumber(events), c.message);
        if (c.rc == 0) {
            EXPECT_EQ(m->cOpe, c.ope);
            EXPECT_EQ((m->cInFlags & MED_IN_INPUT) != 0, c.input);
        }
    }
    // A BPAGE on a summary table is refused.
    m_env.cFormFormat = MED_FORMAT_SUMMARY;
    enginetest::EventCapture events;
    USRTBL bpage = entry(OPE_BPAGE);
    // Only cFormFormat was switched; the tables are still those of COLUMN, so the format alone
    // leads to this refusal.
    EXPECT_EQ(OperatorSet(&m_env, &bpage, Item("PG")), -1);
    EXPECT_EQ(scripttest::FirstMessage(events), "132");
}

}  // namespace
