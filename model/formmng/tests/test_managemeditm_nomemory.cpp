// Form item manager when memory runs out: each allocation of grouping the
// selection and of the side file's lock and repeat reads fails in turn, and
// every time the operation either succeeds or fails, leaving the form as it
// was (grouping: once the caller cancels its transaction) and showing
// message 2 where the manager itself ran out. The group read is left out:
// it ends in the grouping's own commit, which is not this manager's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "ltrrepdata.h"
#include "medfixture.h"
#include "plat/msgseam.h"
#include "psflist.h"
#include "qivpsfio.h"
#include "failingnew.h"

using qivtest::g_failAt;

namespace {

using medtest::MedFixture;

struct Form : MedFixture {
    Form() {
        mng.SetUID(mng.GetItemList());
        mng.SetUID(body->GetGraphItemList());
    }
};

// What the operations may change: groups, locks and repeated literals.
std::string State(Form& f) {
    std::string out;
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    for (POSITION pos = f.mng.GetItemList().GetHeadPosition(); pos;) {
        CMedItem* item = f.mng.GetItemList().GetNext(pos);
        out += std::to_string(groups->IsGroupElement(item)) + std::to_string(item->GetLockMode());
    }
    for (POSITION pos = f.body->GetGraphItemList().GetHeadPosition(); pos;) {
        COvdItemGraph* graph = f.body->GetGraphItemList().GetNext(pos);
        out += std::to_string(groups->IsGroupElement(static_cast<COvdItem*>(graph))) +
               std::to_string(graph->GetLockMode());
    }
    return out + " reps " + std::to_string(f.mng.GetRepStaticList().GetCount());
}

// The side data of a form with one group, two locks and a repeated literal.
void WriteStore(CPsfio& store) {
    Form f;
    CMedItemList items;
    items.AddTail(f.mark);
    items.AddTail(f.code);
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    groups->RecStart();
    ASSERT_NE(f.mng.CreateGroupItem(&items, nullptr, nullptr, nullptr), nullptr);
    groups->RecStop();
    f.title->Lock(MEDLOCK_USER);
    f.rule->Lock(MEDLOCK_USER);
    auto* rep = new CLtrRepData;
    rep->m_name = "9";
    rep->m_count = 2;
    rep->m_itemList.AddTail("Caption001");
    f.mng.GetRepStaticList().AddTail(rep);
    CPSFMedList medList;
    CPSFOvdList ovdList;
    f.mng.SetPSFList(&medList, &ovdList);
    ASSERT_EQ(f.mng.PSFGroup(&store, &medList, &ovdList, 1), 1);
    ASSERT_EQ(f.mng.PSFLock(&store, &medList, &ovdList, 1), 1);
    ASSERT_EQ(f.mng.PSFStaticRep(&store, 1), 1);
}

TEST(ManageMedItmNoMemory, EveryFailedAllocationLeavesTheForm) {
    CPsfio stored;
    WriteStore(stored);
    struct Case {
        const char* name;
        std::function<int(Form&, CPSFMedList&, CPSFOvdList&)> run;
        bool messageOnFailure;  // the manager's own allocations report message 2
    } cases[] = {
        {"grouping",
         [](Form& f, CPSFMedList&, CPSFOvdList&) {
             // The caller's lists and transaction are not under test: they
             // are made with memory to spare.
             const long armed = g_failAt;
             g_failAt = -1;
             CMedItemList items, grouped;
             items.AddTail(f.title);
             items.AddTail(f.caption);
             CMngGroupItem* groups = f.mng.GetMngGroupItem();
             groups->RecStart();
             g_failAt = armed;
             const int made = f.mng.CreateGroupItem(&items, nullptr, &grouped, nullptr) != nullptr;
             const long left = g_failAt;
             g_failAt = -1;
             if (made)
                 groups->RecStop();
             else
                 groups->RecCancel();
             g_failAt = left;
             return made;
         },
         true},
        {"locks read",
         [&stored](Form& f, CPSFMedList& m, CPSFOvdList& o) { return f.mng.PSFLock(&stored, &m, &o, 0); },
         false},
        {"repeats read",
         [&stored](Form& f, CPSFMedList&, CPSFOvdList&) { return f.mng.PSFStaticRep(&stored, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (long turn = 0;; ++turn) {
            ASSERT_LT(turn, 10000);
            Form f;
            CPSFMedList medList;
            CPSFOvdList ovdList;
            f.mng.SetPSFList(&medList, &ovdList);
            const std::string before = State(f);
            plat::msgseam::Clear();
            g_failAt = turn;
            int result = -1;
            try {
                result = c.run(f, medList, ovdList);
            } catch (...) {
                g_failAt = -1;
                ADD_FAILURE() << "the failure escaped at turn " << turn;
                break;
            }
            const bool failed = g_failAt == -1;
            g_failAt = -1;
            if (!failed) {
                // Every allocation went through: the operation is done.
                EXPECT_EQ(result, 1);
                EXPECT_NE(State(f), before);
                break;
            }
            if (result == 1) continue;  // the failure was absorbed on the way
            EXPECT_EQ(State(f), before) << "turn " << turn;
            if (c.messageOnFailure) {
                ASSERT_FALSE(plat::msgseam::Recorded().empty()) << "turn " << turn;
                EXPECT_EQ(plat::msgseam::Recorded().back().number, 2u) << "turn " << turn;
            }
        }
    }
}

}  // namespace
