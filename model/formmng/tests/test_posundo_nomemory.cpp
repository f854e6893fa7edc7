// Layout undo and side data when memory runs out: each allocation of an
// operation fails in turn, and every time the operation either succeeds or
// fails for the view with message 2, leaving the view's entries and its undo
// and redo records exactly as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "plat/msgseam.h"
#include "posfixture.h"
#include "qivpsfio.h"
#include "failingnew.h"

using qivtest::g_failAt;

namespace {

using posfix::Form;

// The All view's entries and record counts as one text (`closed` undo
// records fewer).
std::string State(Form& f, int closed = 0) {
    CPosViewInfo* info = f.mng.GetViewInfo(POSVIEW_ALL);
    std::string out;
    CPosDispInfo e;
    for (POSITION pos = info->GetHeadPosition(); pos != nullptr;) {
        info->GetNext(pos, &e);
        out += e.GetKind() == POSCTRL_GROUP ? e.GetName().str() : "|";
        out += " ";
    }
    return out + "undo " + std::to_string(info->GetUndoList().GetCount() - closed) + " redo " +
           std::to_string(info->GetRedoList().GetCount());
}

TEST(PosUndoNoMemory, EveryFailedAllocationLeavesTheView) {
    CPsfio stored;
    {
        Form source({{.name = "A"}, {.name = "B"}});
        source.Arm();
        source.Show(POSVIEW_ALL, {"B", "B", "|page", "A"});
        ASSERT_EQ(source.mng.PSFSave(&stored, "/Item/View/All", POSVIEW_ALL), 1);
    }
    CPsfio written;
    struct Case {
        const char* name;
        std::function<int(Form&)> run;
        bool closesRecord;  // the newest undo record goes whatever the result
    } cases[] = {
        {"Rec", [](Form& f) { return f.mng.Rec(POSVIEW_ALL); }, false},
        {"Undo", [](Form& f) { return f.mng.Undo(POSVIEW_ALL); }, false},
        {"Redo", [](Form& f) { return f.mng.Redo(POSVIEW_ALL); }, false},
        {"RecCancel", [](Form& f) { return f.mng.RecCancel(POSVIEW_ALL, 1); }, true},
        {"PSFLoad", [&stored](Form& f) { return f.mng.PSFLoad(&stored, "/Item/View/All", POSVIEW_ALL); },
         false},
        {"PSFSave", [&written](Form& f) { return f.mng.PSFSave(&written, "/Item/View/All", POSVIEW_ALL); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (long turn = 0;; ++turn) {
            ASSERT_LT(turn, 10000);
            // The view shows A B, with A to undo to and A B C to redo.
            Form f({{.name = "A"}, {.name = "B"}, {.name = "C"}});
            f.Arm();
            f.Show(POSVIEW_ALL, {"A"});
            f.mng.Rec(POSVIEW_ALL);
            f.Show(POSVIEW_ALL, {"B"});
            f.mng.Rec(POSVIEW_ALL);
            f.Show(POSVIEW_ALL, {"C"});
            ASSERT_EQ(f.mng.Undo(POSVIEW_ALL), 1);
            const std::string before = State(f, c.closesRecord ? 1 : 0);
            plat::msgseam::Clear();
            g_failAt = turn;
            int result = -1;
            try {
                result = c.run(f);
            } catch (const std::bad_alloc&) {
                g_failAt = -1;
                ADD_FAILURE() << "the failure escaped at turn " << turn;
                break;
            }
            const bool failed = g_failAt == -1;  // the failing turn was reached
            g_failAt = -1;
            if (!failed) {
                EXPECT_EQ(result, 1);
                break;
            }
            if (result == 0) {
                EXPECT_EQ(State(f), before) << "turn " << turn;
                // A store that runs out reports it through its own result.
                const auto shown = plat::msgseam::Recorded();
                EXPECT_LE(shown.size(), 1u) << "turn " << turn;
                for (const auto& m : shown) EXPECT_EQ(m.number, 2u) << "turn " << turn;
            }
        }
    }
}

}  // namespace
