// The reader's walk over a provider, and the table between the item
// library's kinds and the reader's type codes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "medrecord.h"
#include "medspecial.h"
#include "medtextkinds.h"
#include "meditem.h"
#include "qivmedia.h"

namespace {

// A form of two items and one group of one member.
class TinySource : public qivmedia::FormSource {
public:
    // Zeroing the record first means every field not set here reaches the reader as 0.
    void Header(FRHEADER* h) override {
        std::memset(h, 0, sizeof *h);
        h->lFileSize = 100;
        h->lItemArea = m_itemArea;
        h->lGroupArea = 2;
        h->sPageLength = 40;
    }
    // m_items stops at 2, so calls after the second item keep answering FR_NOMORE. The comma
    // expression counts the item and then yields FR_DELIVERED.
    int NextItem(FRITEM* item) override {
        if (m_items == 2) return FR_NOMORE;
        item->cType = FR_TYPE_ALNUM;
        std::memset(item->caName, 'N', sizeof item->caName);  // no terminator given
        return ++m_items, FR_DELIVERED;
    }
    int NextGroup(FRGROUP* group) override {
        // The post-increment lets only the first call see 0: one group is delivered, and later
        // calls end the list.
        if (m_groups++) return FR_NOMORE;
        std::strcpy(group->caName, "PAGE");
        return FR_DELIVERED;
    }
    // No buffer size is passed, so the caller must leave room for 7 bytes here, six characters and
    // the terminator.
    int NextMember(char* name) override {
        if (m_members++) return FR_NOMORE;
        std::strcpy(name, "AB0001");
        return FR_DELIVERED;
    }
    uint32_t m_itemArea = 10;
    int m_items = 0, m_groups = 0, m_members = 0;
};

class TinyProvider : public qivmedia::FormProvider {
public:
    // The path is only a key and no file is touched: any name but the two special ones gives a
    // sound form. On FR_ERR_NOTFOUND *source is left as it was; on success the caller owns the new
    // source.
    int Open(const char* path, std::unique_ptr<qivmedia::FormSource>* source) override {
        if (std::strcmp(path, "missing") == 0) return FR_ERR_NOTFOUND;
        auto s = std::make_unique<TinySource>();
        // A damaged form differs from a sound one only in lItemArea, 1 instead of 10. Opening it
        // still succeeds.
        if (std::strcmp(path, "damaged") == 0) s->m_itemArea = 1;
        *source = std::move(s);
        return FR_OK;
    }
};

struct Reader : ::testing::Test {
    void SetUp() override { qivmedia::SetFormProvider(&provider); }
    void TearDown() override {
        // The form is cancelled while its provider is still registered and alive. After a test
        // that cancelled by itself, this is a further cancel of the same ctl, which must be
        // harmless.
        fcrcancel(&ctl);
        qivmedia::SetFormProvider(nullptr);
    }
    TinyProvider provider;
    FRCTL ctl{};
};

TEST_F(Reader, WalksLevelsInOrderAndTerminatesNames) {
    ASSERT_EQ(fcrmain(&ctl, "form.pmd", 0, 0), FR_OK);
    EXPECT_EQ(frmedchk(&ctl), FR_DELIVERED);
    EXPECT_EQ(frmdinit(&ctl), FR_OK);
    FRITEM item;
    // The refused call must not use up an item, because both items are still expected at level 2.
    EXPECT_EQ(frmditm(&ctl, &item), FR_ERR_ORDER);  // items before their level
    ASSERT_EQ(frflvchk(&ctl, 1, 1), FR_DELIVERED);
    FRHEADER h;
    EXPECT_EQ(frmdcst(&ctl, &h), FR_DELIVERED);
    EXPECT_EQ(h.sPageLength, 40);
    ASSERT_EQ(frflvchk(&ctl, 2, 1), FR_DELIVERED);
    EXPECT_EQ(frmditm(&ctl, &item), FR_DELIVERED);
    // The source filled the whole name with N, so this length holds only if the reader puts a zero
    // in the last byte.
    EXPECT_EQ(std::strlen(item.caName), FR_NAME - 1u);
    EXPECT_EQ(frmditm(&ctl, &item), FR_DELIVERED);
    EXPECT_EQ(frmditm(&ctl, &item), FR_NOMORE);
    EXPECT_EQ(frflvchk(&ctl, 1, 1), FR_ERR_ORDER);  // no way back
    ASSERT_EQ(frflvchk(&ctl, 3, 1), FR_DELIVERED);
    FRGROUP g;
    char member[FR_SHORT];
    // The second argument selects a group (1) or a member of the current group (2). This refusal
    // must not consume the single member, which is delivered after the group.
    EXPECT_EQ(frmdgrp(&ctl, 2, &g, member), FR_ERR_ORDER);  // members before a group
    EXPECT_EQ(frmdgrp(&ctl, 1, &g, member), FR_DELIVERED);
    EXPECT_STREQ(g.caName, "PAGE");
    EXPECT_EQ(frmdgrp(&ctl, 2, &g, member), FR_DELIVERED);
    EXPECT_STREQ(member, "AB0001");
    EXPECT_EQ(frmdgrp(&ctl, 2, &g, member), FR_NOMORE);
    EXPECT_EQ(frmdgrp(&ctl, 1, &g, member), FR_NOMORE);
}

TEST_F(Reader, RefusesWhatCannotBeRead) {
    EXPECT_EQ(fcrmain(&ctl, "missing", 0, 0), FR_ERR_NOTFOUND);
    ASSERT_EQ(fcrmain(&ctl, "damaged", 0, 0), FR_OK);
    EXPECT_EQ(frmedchk(&ctl), FR_ERR_DAMAGED);
    fcrcancel(&ctl);
    qivmedia::SetFormProvider(nullptr);
    // The same path opens in the walk test, so the different code here comes from the provider
    // being gone.
    EXPECT_EQ(fcrmain(&ctl, "form.pmd", 0, 0), FR_ERR_FORMAT);  // nobody to read it
}

// Every kind of the item library has one entry, and the text kinds' stored
// type bytes carry the reader's type in their low half.
TEST(KindTable, CoversEveryItemKindOnce) {
    size_t n = 0;
    const qivmedia::KindType* table = qivmedia::KindTypeTable(&n);
    std::set<int> seen;
    // A set would silently swallow a duplicate kind, so each insertion is checked. The comparison
    // with the full list below then catches missing and surplus kinds.
    for (size_t i = 0; i < n; ++i) EXPECT_TRUE(seen.insert(table[i].itemKind).second) << table[i].itemKind;
    const std::vector<int> kinds = {
        MEDKIND_ANK,  MEDKIND_NUM,  MEDKIND_JPN,  MEDKIND_MIX,    MEDKIND_LTR,     MEDKIND_DATE,
        MEDKIND_TIME, MEDKIND_MEDIA, MEDKIND_BAR, MEDKIND_OCRB,   MEDKIND_REC,     MEDKIND_SP26,
        MEDKIND_SP28, MEDKIND_SP29, MEDKIND_DUMMY, MEDKIND_GRP,   MEDKIND_BARFIM,  MEDKIND_CBUTTON,
        MEDKIND_RADIO, MEDKIND_CHECK, MEDKIND_MIXED, MEDKIND_NUMED, MEDKIND_ATTACHED};
    EXPECT_EQ(seen, std::set<int>(kinds.begin(), kinds.end()));
    // An unknown kind has to be refused without writing through the null outputs.
    EXPECT_FALSE(qivmedia::TypeOfKind(MEDKIND_NONE, nullptr, nullptr));

    const struct {
        int kind;
        int storedType;
    } stored[] = {{MEDKIND_NUM, MEDTYPE_NUM},   {MEDKIND_ANK, MEDTYPE_ANK},     {MEDKIND_JPN, MEDTYPE_JPN},
                  {MEDKIND_MIX, MEDTYPE_MIX},   {MEDKIND_SP26, MEDTYPE_ZIP},    {MEDKIND_SP28, MEDTYPE_IDNUM},
                  {MEDKIND_SP29, MEDTYPE_IDANK}, {MEDKIND_REC, RECTYPE_GROUP}};
    for (const auto& s : stored) {
        // Fresh zeros in each round keep one kind's result from passing as the next one's.
        BYTE type = 0, sub = 0;
        ASSERT_TRUE(qivmedia::TypeOfKind(s.kind, &type, &sub));
        // The mask drops the high half: a stored byte of 0x35 would require type 5. MEDKIND_REC is
        // compared unmasked, with its whole code.
        EXPECT_EQ(type, s.kind == MEDKIND_REC ? s.storedType : (s.storedType & 0x0F)) << s.kind;
    }
}

}  // namespace
