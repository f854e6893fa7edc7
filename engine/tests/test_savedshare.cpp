// Record-area shared items over a form saved by the form model and read
// back through the real form reader: what the reader tells of a share
// pair, the run driver's checks of SHARED entries, and the input rules of
// SHARED fields in a summary run on the journal stream.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "journalstream.h"
#include "managemeditm.h"
#include "qivbill.h"
#include "qivpstream.h"
#include "qivshukei.h"
#include "recordtest.h"
#include "savedforms.h"
#include "scripttest.h"
#include "testenv.h"

using recordtest::Def;

namespace {

const std::string& SharedForm() {
    static const std::string path = [] {
        std::unique_ptr<CManageMedItm> form = savedforms::BuildShared();
        EXPECT_NE(form, nullptr);
        return form ? savedforms::Save(*form, qivtest::PrivateRoot() + "/forms", "SHARED") : std::string();
    }();
    return path;
}

class SharedItems : public recordtest::PathRun {
protected:
    void SetUp() override {
        PathRun::SetUp();
        pKePs = m_journal.Handle();
        iPageRet = -1;
        iEndPage = -1;
        std::memset(pExtTbl, 0, sizeof pExtTbl);
    }
    void TearDown() override {
        std::memset(pExtTbl, 0, sizeof pExtTbl);
        pKePs = nullptr;
        QivFree();
        PathRun::TearDown();
    }
    bool Load(const std::vector<Def>& defs) { return LoadPath(SharedForm(), defs); }
    void EndRun() {
        KeRecInFree();
        MedInfoFree();
        m_events.events.clear();
    }
    // The paragraphs: the report head when asked for, and the detail.
    void Paragraphs(bool reportHead) {
        int n = 0;
        for (auto [kind, part] : {std::pair{PARA_REPORT_HEAD, "RH"}, std::pair{PARA_DETAIL, "DE"}}) {
            if (kind == PARA_REPORT_HEAD && !reportHead) continue;
            EXTTBL& e = m_paras.emplace_back();
            std::memset(&e, 0, sizeof e);
            e.cKind = static_cast<BYTE>(kind);
            std::strncpy(e.caPartName, part, sizeof e.caPartName - 1);
            pExtTbl[n++] = &e;
        }
        m_env.cPaging = 'C';
    }
    // Each partition write as "<partition> <CUST's bytes> <AMT>".
    std::vector<std::string> Run(const std::string& data) {
        m_journal.calls.clear();
        m_journal.pageLength = m_env.iPageLength;
        Input(data);
        EXPECT_EQ(QivShukei(&m_env), 0) << FirstNumber();
        std::vector<std::string> out;
        for (const auto& c : m_journal.Of("ps_write_partition"))
            out.push_back(c.args.at(0) + " " + c.page.substr(10, 8) + " " + scripttest::Show(c.page.substr(18, 6)));
        return out;
    }
    journalstream::Journal m_journal;
    std::deque<EXTTBL> m_paras;
};

// The reader tells the share origin and its copy apart, each naming the
// other by short name; the copy writes into the origin's field.
TEST_F(SharedItems, ReaderTellsOriginAndCopy) {
    ASSERT_FALSE(SharedForm().empty());
    ASSERT_TRUE(Load({})) << FirstNumber();
    EXPECT_EQ(m_env.iPageLength, 24);
    const struct {
        const char* name;
        const char* shortName;
        BYTE share;
        const char* partner;
        int offset, length;
    } items[] = {{"TITLE", "TITLE", FR_SHARE_NONE, "", 0, 10},
                 {"CUST", "CUST", FR_SHARE_ORIGIN, "CUST1", 10, 8},
                 {"CUST", "CUST1", FR_SHARE_COPY, "CUST", 10, 8},
                 {"AMT", "AMT", FR_SHARE_NONE, "", 18, 6}};
    size_t i = 0;
    for (MEDTBL** p = pMedTbl; *p; ++p, ++i) {
        ASSERT_LT(i, std::size(items));
        SCOPED_TRACE((*p)->caShort);
        EXPECT_STREQ((*p)->caName, items[i].name);
        EXPECT_STREQ((*p)->caShort, items[i].shortName);
        EXPECT_EQ((*p)->cShare, items[i].share);
        EXPECT_STREQ((*p)->caSharePartner, items[i].partner);
        EXPECT_EQ((*p)->sOffset, items[i].offset);
        EXPECT_EQ((*p)->sLength, items[i].length);
    }
    EXPECT_EQ(i, std::size(items));
    // Read back, the placement met first (the report head's) is the
    // origin, the detail's the copy.
    std::vector<std::string> members;
    for (GRPTBL** g = pGrpTbl; *g; ++g)
        for (MEDTBL** m = (*g)->pItems; *m; ++m) members.push_back(std::string((*g)->caShort) + ":" + (*m)->caShort);
    EXPECT_EQ(members, (std::vector<std::string>{"RH:TITLE", "RH:CUST", "DE:CUST1", "DE:AMT"}));
}

// A SHARED entry names a placement of a shared item whose field another
// placement's plain entry reads.
TEST_F(SharedItems, SharedEntriesAreChecked) {
    const struct {
        std::vector<Def> defs;
        int message;
        const char* named;
    } cases[] = {
        {{{"CUST"}, {"CUST", OPE_SHARED}, {"AMT"}}, 0, ""},
        {{{"CUST", OPE_SHARED}, {"CUST"}, {"AMT"}}, 0, ""},
        {{{"CUST"}, {"CUST"}, {"AMT"}}, 0, ""},
        {{{"CUST", OPE_SHARED}, {"AMT"}}, 139, "CUST"},
        {{{"AMT"}, {"CUST", OPE_SHARED}, {"CUST", OPE_SHARED}}, 140, "CUST"},
        {{{"CUST"}, {"AMT", OPE_SHARED}}, 141, "AMT"},
        {{{"TITLE", OPE_SHARED}, {"CUST"}}, 141, "TITLE"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const bool loaded = Load(cases[i].defs);
        EXPECT_EQ(loaded, cases[i].message == 0);
        const auto messages = scripttest::Messages(m_events);
        if (cases[i].message == 0) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].number, cases[i].message);
            ASSERT_FALSE(messages[0].values.empty());
            EXPECT_EQ(messages[0].values[0], cases[i].named);
        }
        EndRun();
    }
}

// In a detail record a SHARED field takes no field: the next entry reads
// the field after the plain entry's, and both placements show the one
// value of their shared field.
TEST_F(SharedItems, SharedFieldTakesNoDetailField) {
    ASSERT_TRUE(Load({{"CUST"}, {"CUST", OPE_SHARED}, {"AMT"}})) << FirstNumber();
    Paragraphs(false);
    EXPECT_EQ(Run("c1,5\nc2,7\n"), (std::vector<std::string>{"DE c1       000005+", "DE c2       000007+"}));
    EXPECT_EQ(In("CUST"), "c2      ");
}

// In the report-head read the SHARED field is taken from the record: the
// report head shows it through the copy before the details read their
// own fields of the same record.
TEST_F(SharedItems, ReportHeadTakesItsSharedField) {
    ASSERT_TRUE(Load({{"CUST", OPE_SHARED}, {"CUST"}, {"AMT"}})) << FirstNumber();
    m_entries[0].cRhFlag = 1;
    Paragraphs(true);
    EXPECT_EQ(Run("c1,5\nc2,7\n"),
              (std::vector<std::string>{"RH c1       000000", "DE c1       000005+", "DE c2       000007+"}));
}

}  // namespace
