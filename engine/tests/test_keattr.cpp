// Print attributes from the first record, and the attribute changes and
// blank pages between the forms of a multi-form run, through the journal
// stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "journalstream.h"
#include "keattr.h"
#include "prrattr.h"
#include "qivpstream.h"
#include "recordtest.h"

namespace {

// The copy stops one byte short of the field and leaves the last byte as it was, so the text's end
// relies on a form just reset with KEMFFORMATTR{}.
void SetAttr(KEMFATTR* a, const char* value) {
    a->cFlag = KE_MFATTR_SET;
    std::strncpy(a->caValue, value, sizeof a->caValue - 1);
}

// The printer controls of the journal as "command,value[,data]".
std::vector<std::string> Controls(const journalstream::Journal& j) {
    // Comparing the whole list checks the number and the order of the controls as well as their
    // values. An empty first argument would leave no leading comma.
    std::vector<std::string> out;
    for (const auto& c : j.Of("ps_control_printer")) {
        std::string s;
        for (const auto& a : c.args) s += (s.empty() ? "" : ",") + a;
        out.push_back(s);
    }
    return out;
}

// No form file is read here: the tests fill in just the environment fields that a case needs, and
// the calls reach the journal through the global pKePs.
class AttrChange : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&m_env, 0, sizeof m_env);
        // Outside a multi-form run the change call returns 0 and sends nothing, so the cases need
        // this flag set.
        m_keEnv.kecMultiForm = 1;
        m_form = KEMFFORMATTR{};
        pKePs = m_journal.Handle();
    }
    // The journal is a member of the fixture and goes away with it, so the global must not keep
    // its handle.
    void TearDown() override { pKePs = nullptr; }
    ENVTBL m_env;
    KEENVTbl m_keEnv{};
    KEMFFORMATTR m_form;
    journalstream::Journal m_journal;
};

TEST_F(AttrChange, EachNameSendsItsValue) {
    // A null column leaves that attribute unset, and `sent` is the complete list in order. With
    // bin "H2", copies "!3" and side "Y", the bin goes out first, then the copies, then the side.
    // In the "ZZ" row the size can't be resolved, and the valid bin "H1" isn't sent either.
    const struct {
        const char* size;
        const char* custom;
        int paper;  // the form's paper size code
        const char* bin;
        const char* binText;
        const char* copies;
        const char* side;
        int perSide;
        int result;
        std::vector<std::string> sent;
    } cases[] = {
        {"a3", nullptr, 4, nullptr, nullptr, nullptr, nullptr, 1, 0, {"8,2"}},
        {"NO", nullptr, 20, nullptr, nullptr, nullptr, nullptr, 1, 0, {"8,7"}},
        {"NO", nullptr, 15, nullptr, nullptr, nullptr, nullptr, 1, 0, {"8,14,2100x2970"}},
        {"NO", nullptr, 9, nullptr, nullptr, nullptr, nullptr, 1, 0, {"8,15"}},
        {"OT", "MYSIZE", 4, nullptr, nullptr, nullptr, nullptr, 1, 0, {"8,13,MYSIZE"}},
        {"OT", nullptr, 4, nullptr, nullptr, nullptr, nullptr, 1, 0, {"8,3"}},  // as "NO"
        {nullptr, nullptr, 4, "H2", nullptr, "!3", "Y", 1, 0, {"10,2", "11,3", "12,70"}},
        {nullptr, nullptr, 4, "H2", "Tray 3", nullptr, "N", 2, 0, {"10,903,Tray 3"}},  // text wins; 2 pages a side
        {"ZZ", nullptr, 4, "H1", nullptr, nullptr, nullptr, 1, KE_ATTR_LOOKUP, {}},
        {nullptr, nullptr, 4, nullptr, nullptr, "0", nullptr, 1, KE_ATTR_LOOKUP, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.size ? c.size : "-") << " " << (c.bin ? c.bin : "-"));
        // The set flags and the journal's calls would otherwise carry over from one row into the
        // next.
        m_form = KEMFFORMATTR{};
        m_journal.calls.clear();
        m_env.cPaperSize = static_cast<BYTE>(c.paper);
        // The same dimensions stand in every row, but only the row with paper code 15 expects them
        // in the control's data, as 2100x2970.
        m_env.iPaperWidth = 2100;
        m_env.iPaperHeight = 2970;
        if (c.size) SetAttr(&m_form.formSize, c.size);
        if (c.custom) SetAttr(&m_form.customSize, c.custom);
        if (c.bin) SetAttr(&m_form.binName, c.bin);
        if (c.binText) SetAttr(&m_form.binText, c.binText);
        if (c.copies) SetAttr(&m_form.copies, c.copies);
        if (c.side) SetAttr(&m_form.printSide, c.side);
        m_form.iPagesPerSide = c.perSide;
        uint16_t code = 0;
        EXPECT_EQ(KeMFChangeAttributes(&m_env, &m_keEnv, &m_form, &code), c.result);
        EXPECT_EQ(Controls(m_journal), c.sent);
    }
}

// Two attributes are set so that a second control would follow if the first one's failure didn't
// end the call.
TEST_F(AttrChange, StreamFailureKeepsItsCode) {
    SetAttr(&m_form.formSize, "A4");
    SetAttr(&m_form.copies, "2");
    m_journal.failCall = "ps_control_printer";
    // The code packs two characters, the first in the high byte: 'C' (0x43) and 'P' (0x50) give
    // 0x4350.
    m_journal.failCode = ('C' << 8) | 'P';
    uint16_t code = 0;
    EXPECT_EQ(KeMFChangeAttributes(&m_env, &m_keEnv, &m_form, &code), KE_ATTR_STREAM);
    EXPECT_EQ(code, ('C' << 8) | 'P');
    EXPECT_EQ(m_journal.Of("ps_control_printer").size(), 1u);  // nothing after the failure
    // The journal is still set to fail, so a result of 0 with no calls shows that the stream
    // wasn't touched.
    m_keEnv.kecMultiForm = 0;
    m_journal.calls.clear();
    EXPECT_EQ(KeMFChangeAttributes(&m_env, &m_keEnv, &m_form, &code), 0);  // not a multi-form run
    EXPECT_TRUE(m_journal.calls.empty());
}

// The previous form's last sheet is completed with blank pages when the new
// form prints on a different number of sides or asks for a side change.
TEST_F(AttrChange, WhitePagesCompleteThePreviousSheet) {
    // A sheet holds previousSides * perSide pages, and `white` fills up the last one begun since
    // startPages. In the fourth row 7 - 2 = 5 pages on sheets of 2 leave one blank; in the sixth,
    // 5 pages on sheets of 2 * 2 = 4 leave three.
    const struct {
        int previousSides;
        const char* sides;
        const char* change;
        int perSide, pagesOut, startPages;
        int result, white, sidesAfter;
    } cases[] = {
        {2, "N", nullptr, 1, 3, 0, 0, 1, 1},   // duplex, 3 pages, then simplex
        {2, "N", nullptr, 1, 4, 0, 0, 0, 1},   // the sheet is full
        {1, "N", "0", 1, 3, 0, 0, 0, 1},       // nothing changes
        {2, "Y", "1", 1, 7, 2, 0, 1, 2},       // a side change after 5 pages of the form
        {2, "N", nullptr, 1, 4, 4, 0, 0, 1},   // no page since the form started
        {2, "N", "1", 2, 5, 0, 0, 3, 2},       // two pages a side keep the sides
        {2, "Q", nullptr, 1, 3, 0, KE_ATTR_LOOKUP, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previousSides << c.sides << c.pagesOut);
        m_form = KEMFFORMATTR{};
        m_journal.calls.clear();
        // The call reads iSides and iStartPages as the previous form's state and replaces them
        // with the new form's, so both are set again for each row.
        m_form.iSides = c.previousSides;
        m_form.iStartPages = c.startPages;
        m_form.iPagesPerSide = c.perSide;
        SetAttr(&m_form.sides, c.sides);
        if (c.change) SetAttr(&m_form.sideChange, c.change);
        m_keEnv.kecPagesOut = c.pagesOut;
        uint16_t code = 0;
        EXPECT_EQ(KeMFOutputWhitePages(&m_env, &m_keEnv, &m_form, &code), c.result);
        auto overlays = m_journal.Of("ps_set_overlay");
        // However many blank pages are due, the overlay is set once with their number as its last
        // argument, while the "0,0" control is sent once for each page. Three blanks give one
        // overlay call with "3" and three controls.
        EXPECT_EQ(overlays.size(), c.white ? 1u : 0u);
        if (!overlays.empty()) {
            EXPECT_EQ(overlays[0].args, (std::vector<std::string>{"1", "        ", std::to_string(c.white)}));
        }
        EXPECT_EQ(Controls(m_journal), std::vector<std::string>(static_cast<size_t>(c.white), "0,0"));
        EXPECT_EQ(m_form.iSides, c.sidesAfter);
        // After a failed lookup only the sides are checked, which keep the previous form's value.
        if (c.result == 0) {
            EXPECT_EQ(m_form.iStartPages, c.pagesOut);
        }
    }
}

// Attributes named by a data item take the item's value in the first
// record; the record is read again by the writer.
class DataAttr : public recordtest::FormRun {
protected:
    // An ASSERT that fails inside the loop skips the cleanup at its end, so the table is freed
    // here too. After a complete run this is a second call on the same environment.
    void TearDown() override {
        PrRAFreeRepAttr(&m_keEnv);
        FormRun::TearDown();
    }
};

TEST_F(DataAttr, FirstRecordGivesTheValue) {
    // The six entries without an operator match the six fields of a data line such as
    // "H2,1,1,,1,". PG has an operator and no field in the data.
    const std::vector<recordtest::Def> defs = {{"NAME"}, {"CODE"}, {"PRICE"}, {"KANA"}, {"ZIP"}, {"MARK"},
                                               {"PG", OPE_SPAGE}};
    // One option can fill two rows of the table: BOTHFOLLOW gives "Y" for the side and "0" for the
    // side change, hence its two cases. The failures tell apart a value that isn't known (413), an
    // item that isn't in the form (411) and an item filled by an operator (412). Data with only an
    // empty line gives 1 without a message and leaves the value unset.
    const struct {
        int option;  // index of kecRepAttr
        const char* item;
        std::string data;
        int result, message;
        int row;
        const char* value;
    } cases[] = {
        {2, "NAME", "\nH2,1,1,,1,\nH3,1,1,,1,\n", 0, 0, PRRA_ROW_PRINTBIN, "H2"},
        {4, "CODE", " +12,3,1,,1,\n", 0, 0, PRRA_ROW_COPIES, "3"},
        {5, "NAME", "BOTHFOLLOW,1,1,,1,\n", 0, 0, PRRA_ROW_PRINTSIDE, "Y"},
        {5, "NAME", "BOTHFOLLOW,1,1,,1,\n", 0, 0, PRRA_ROW_SIDECHANGE, "0"},
        {2, "NAME", "ZZ,1,1,,1,\n", -1, 413, PRRA_ROW_PRINTBIN, nullptr},
        {2, "NOPE", "H2,1,1,,1,\n", -1, 411, PRRA_ROW_PRINTBIN, nullptr},
        {2, "PG", "H2,1,1,,1,\n", -1, 412, PRRA_ROW_PRINTBIN, nullptr},
        {2, "NAME", "\n", 1, 0, PRRA_ROW_PRINTBIN, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        enginetest::EventCapture events;
        ASSERT_TRUE(Load("CARD", defs));
        // The environment keeps a pointer into this buffer, so it has to live until the option is
        // cleared at the end of the pass.
        std::vector<char> option(c.item, c.item + std::strlen(c.item) + 1);
        m_keEnv.kecRepAttr[c.option] = option.data();
        // The option has to be in place before this call, which builds the table that the parsed
        // value is later looked up in.
        ASSERT_EQ(PrRAMakeRepAttr(&m_keEnv), 0);
        m_keEnv.kecOutMethod = KE_METHOD_PRINT;
        ASSERT_EQ(PrRAInit(&m_keEnv), 0);
        Input(c.data);
        EXPECT_EQ(KeAttrParseDataAttributes(&m_env), c.result);
        auto m = scripttest::Messages(events);
        EXPECT_EQ(m.empty() ? 0 : m[0].number, c.message);
        const auto* table = static_cast<PrRAttrEntry*>(m_keEnv.kecRepAttrTbl);
        EXPECT_STREQ(table[c.row].current ? table[c.row].current : "(none)", c.value ? c.value : "(none)");
        if (c.result == 0) {
            // The writer still reads the first record first.
            ASSERT_EQ(DataRead(&m_env, KE_READ_RECORD), KE_READ_OK);
            // Leading empty lines are skipped, so "\nH2,1,1" is compared from its second
            // character, as "H2,".
            EXPECT_EQ(std::string(caInBuf, 3), c.data.substr(c.data[0] == '\n' ? 1 : 0, 3));
        }
        // Each pass loads the form and opens its input anew, so everything is released here.
        // Setting pKeInFile to null keeps TearDown from closing the file a second time.
        m_keEnv.kecRepAttr[c.option] = nullptr;
        PrRAFreeRepAttr(&m_keEnv);
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
        KeRecInFree();
        MedInfoFree();
    }
}

}  // namespace
