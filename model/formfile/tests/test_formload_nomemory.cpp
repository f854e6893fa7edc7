// Loading a form when memory runs out: each allocation of the load fails in
// turn, and every time the load either succeeds or answers 0 with message 2
// and the memory detail, whatever the message flag; the converter's memory
// and every object made so far are freed (the sanitizer tree checks leaks).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "formload.h"
#include "formloadfixture.h"
#include "medrecord.h"
#include "plat/msgseam.h"
#include "testenv.h"
#include "failingnew.h"

using qivtest::g_failAt;

TEST(FormLoadNoMemory, EveryFailedAllocationIsMessageTwo) {
    formloadtest::Area a;
    a.Font(0, "Mincho");
    a.LongName("NUM001", "Amount");
    const auto num = a.Item("NUM001", 0x01, 400, 600);
    // No item with two fonts: their font check asks the drawing layer, whose
    // own allocations are not the load's.
    const auto bar = a.Bar("BAR001", 2, 400, 1600);
    a.Partition("PART", {num, bar});
    a.Record("REC001", RECTYPE_GROUP, 1, 2);
    a.Record("NUM001", 0x01, 2);
    a.Const().SetByte(912, 2);  // format type 2: the body data is made too
    const std::string path = qivtest::PrivateRoot() + "/nomemory.pmd";
    ASSERT_TRUE(a.Write(path));

    // One load first: the font manager and the drawing layer start once per
    // process and are not the load's to fail.
    {
        CManageMedItm warm;
        ASSERT_EQ(formloadtest::Load(warm, path), 1);
    }
    bool loaded = false;
    for (long turn = 0; !loaded && turn < 5000; ++turn) {
        SCOPED_TRACE(turn);
        for (int on : {1, 0}) {
            auto* mng = new CManageMedItm;
            mng->SetDspMessageFlag(on);
            plat::msgseam::Clear();
            g_failAt = turn;
            const int result = formloadtest::Load(*mng, path);
            const bool failed = g_failAt == -1;
            g_failAt = -1;
            if (result == 1) {
                EXPECT_EQ(mng->GetErrDetail(), 0);
            } else {
                ASSERT_TRUE(failed);
                EXPECT_EQ(mng->GetErrDetail(), FORMLOAD_DETAIL_NOMEMORY);
                // Message 2 or none (the page layout fails silently, a
                // converter read code follows the message flag).
                for (const auto& m : plat::msgseam::Recorded()) EXPECT_EQ(m.number, 2u);
            }
            if (!failed && result == 1) loaded = true;
            delete mng;
        }
    }
    EXPECT_TRUE(loaded);
}
