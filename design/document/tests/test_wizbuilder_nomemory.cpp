// A record item of an item information file that cannot be made: message
// 7029 once, the item skipped, the others made.
#include <gtest/gtest.h>

#include "failingnew.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "medrecord.h"
#include "mngwizitem.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "registrydata.h"
#include "wizbuilder.h"
#include "wizitem.h"

namespace {

namespace seam = plat::msgseam;

TEST(WizBuilderNoMemory, ARecordItemThatCannotBeMadeIsSkippedOnce) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    CMngWizItem wiz;
    CManageMedItm form;
    CRegistryData init;
    wiz.m_bItemInfo = 1;
    auto* group = new CWizGroup("card", 0);
    wiz.m_GroupList.AddTail(group);
    for (const char* name : {"A", "B", "C"}) {
        auto* w = new CWizItemRec;
        w->SetName(name);
        w->SetKind(WIZKIND_MTEXT);
        w->SetLength(10);
        wiz.m_RecItemList.AddTail(w);
        // The same record pointer goes into the wizard's own list and into the group's list, so
        // both lists name one object and no copy is made.
        group->m_ItemList.AddTail(w);
    }
    CWizFormBuilder builder(&wiz, &form, &init);
    CMedGroup part;
    seam::Clear();
    // Armed only after the groups, records, form and builder exist, so that the failure falls on
    // the builder's own work.
    qivtest::FailAllocationOfSize(sizeof(CMedItemRec));
    builder.AddRecordItems(&part, group, nullptr, WIZCROSS_NONE);
    // Disarmed before the checks, since a failed ASSERT returns at once and would leave the
    // failure armed for later tests.
    qivtest::DisarmAllocationFailure();
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 7029u);
    // Of A, B and C the first is lost, so two remain and B is at the head.
    ASSERT_EQ(form.GetItemList().GetCount(), 2);
    EXPECT_EQ(form.GetItemList().GetHead()->GetItemName(), "B");
    // A second failure in the same build shows nothing more.
    seam::Clear();
    qivtest::FailAllocationOfSize(sizeof(CMedItemRec));
    // The same builder and form are used again: the message is held back across calls on one
    // builder, and the form still has its two items, so two more make 4.
    builder.AddRecordItems(&part, group, nullptr, WIZCROSS_NONE);
    qivtest::DisarmAllocationFailure();
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(form.GetItemList().GetCount(), 4);
}

}  // namespace
