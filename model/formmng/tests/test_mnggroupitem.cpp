// Grouping: transactions (nested, cancelled, committed), undo and redo with
// the step cap, groups of form items paired with partition graphics, group
// rectangles, and the group side data written, read back and refused when
// damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "itemgroup.h"
#include "medrect.h"
#include "medtextkinds.h"
#include "mnggroupitem.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "psflist.h"
#include "qivpsfio.h"

namespace {

using MedList = CMngGroupItem::MedList;
using OvdList = CMngGroupItem::OvdList;

// A few form items ("B%04X") and partition lines ("O%04X") that outlive
// the grouping; the group items belong to the grouping.
struct Form {
    std::vector<std::unique_ptr<CMedItem>> items;
    std::vector<std::unique_ptr<COvdItem>> lines;
    CMngGroupItem g;

    // Mode 1 is used for form items alone, mode 2 for partition lines alone and mode 3 for both in
    // pairs. Initialize comes before any other call on the grouping.
    explicit Form(int mode, int itemCount = 4, int lineCount = 2) {
        g.Initialize(mode);
        for (int i = 0; i < itemCount; ++i) {
            auto item = std::make_unique<CMedItemRect>();
            // Item i is a 50 by 50 square at 100 * (i + 1) in both directions, so item 0 covers
            // 100 to 150. No two items overlap, which keeps group rectangles easy to work out.
            CPoint at(100 * (i + 1), 100 * (i + 1));
            CSize size(50, 50);
            item->SetItmPos(at);
            item->SetItmFrame(size);
            // This number becomes the item's identity in the side data, as a hexadecimal number of
            // four digits: item 0 is B0001. Starting at 1 and counting up keeps the identities
            // unique.
            item->SetBasicTbl(static_cast<unsigned short>(i + 1));
            items.push_back(std::move(item));
        }
        for (int i = 0; i < lineCount; ++i) {
            auto line = std::make_unique<COvdItemLine>();
            CPoint s(0, 1000 + 100 * i), e(500, 1050 + 100 * i);
            line->SetItmStrPos(s);
            line->SetItmEndPos(e);
            line->SetPrtlnOffset(static_cast<unsigned short>(i + 1));
            lines.push_back(std::move(line));
        }
    }
    CMedItem* I(int i) { return items[i].get(); }
    COvdItem* L(int i) { return lines[i].get(); }

    // A new form group (with its pair in mode 3) holding the items.
    CMedItemGrp* Group(std::initializer_list<CMedItem*> members) {
        CMedItemGrp* group = nullptr;
        COvdItemGrp* link = nullptr;
        // Both pointers are offered in every mode; a test that needs the overlay group asks for it
        // later with GetLinkItem.
        g.CreateGroup(&group, &link);
        for (CMedItem* m : members) g.AddItem(group, m);
        // The group's rectangle and base item depend on its members, so they are worked out once
        // all members are in.
        g.ResetGroupInfo(group);
        return group;
    }
    // Subgroups are opened down to the single items, and the order of the result is part of what
    // the tests compare.
    std::vector<CMedItem*> Leaves(CMedItem* item) {
        MedList out;
        g.Expand(item, &out);
        std::vector<CMedItem*> v;
        for (POSITION p = out.GetHeadPosition(); p != nullptr;) v.push_back(out.GetNext(p));
        return v;
    }
    int Roots() {
        MedList out;
        // A null parent asks for the top level. The cast is needed because the call exists for
        // form items and for overlay items, and a bare nullptr would fit both. Only groups appear:
        // four loose items give 0.
        g.GetChildList(static_cast<CMedItem*>(nullptr), &out);
        return out.GetCount();
    }
};

// --- transactions ------------------------------------------------------------------------

TEST(GroupTransaction, CommitCancelAndNesting) {
    // Each edit opens and closes its own transactions, so when it returns nothing may be recording
    // any more.
    struct Case {
        const char* name;
        std::function<void(Form&)> edit;
        int undoSteps;
        // Leaves of the root group of item 0 after the edit; undoing the
        // last step leaves no group in every case.
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"committed", [](Form& f) {
             f.g.RecStart();
             f.Group({f.I(0), f.I(1)});
             EXPECT_EQ(f.g.RecStop(), 1);
         }, 1, {0, 1}},
        {"cancelled", [](Form& f) {
             f.g.RecStart();
             f.Group({f.I(0), f.I(1)});
             EXPECT_EQ(f.g.RecCancel(), 1);
         }, 0, {}},
        {"nested, one step", [](Form& f) {
             f.g.RecStart();
             CMedItemGrp* inner = f.Group({f.I(0), f.I(1)});
             f.g.RecStart();
             f.Group({inner, f.I(2)});
             // Ending the inner level succeeds but adds no step of its own. Recording goes on
             // until the outer RecStop, and one undo then removes both groups.
             EXPECT_EQ(f.g.RecStop(), 1);
             EXPECT_EQ(f.g.IsRecording(), 1);
             EXPECT_EQ(f.g.RecStop(), 1);
         }, 1, {0, 1, 2}},
        // The inner level takes back only what it did itself.
        {"inner cancel keeps the outer edit", [](Form& f) {
             f.g.RecStart();
             CMedItemGrp* group = f.Group({f.I(0), f.I(1)});
             f.g.RecStart();
             // These two changes to the outer level's group are what the inner cancel must
             // reverse: item 2 leaves again and item 1 comes back, which gives items 0 and 1.
             f.g.AddItem(group, f.I(2));
             f.g.RemoveItem(f.I(1));
             EXPECT_EQ(f.g.RecCancel(), 1);
             EXPECT_EQ(f.g.RecStop(), 1);
         }, 1, {0, 1}},
        // A cancelled step leaves the older snapshots: undo still restores
        // the state before the committed step.
        {"cancel after a commit", [](Form& f) {
             f.g.RecStart();
             f.Group({f.I(0), f.I(1)});
             f.g.RecStop();
             f.g.RecStart();
             // The open step takes the committed group apart completely. Cancelling it must bring
             // back items 0 and 1 and still leave the one earlier step to undo.
             f.g.RemoveItem(f.I(1));
             f.g.ReleaseGroupAll(f.I(0));
             EXPECT_EQ(f.g.RecCancel(), 1);
         }, 1, {0, 1}},
        {"outer cancel after an inner commit", [](Form& f) {
             f.g.RecStart();
             f.Group({f.I(0), f.I(1)});
             f.g.RecStop();
             f.g.RecStart();
             f.g.RecStart();
             f.g.RemoveItem(f.I(1));
             // The inner commit is provisional. The outer cancel that follows takes the removal
             // back along with everything else in that transaction.
             f.g.RecStop();
             EXPECT_EQ(f.g.RecCancel(), 1);
         }, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f(1);
        c.edit(f);
        EXPECT_EQ(f.g.IsRecording(), 0);
        EXPECT_EQ(f.g.GetUndoCount(), c.undoSteps);
        // An item without a root group gives an empty list, so the same check serves for the state
        // with no group at all.
        auto expect = [&](const std::vector<int>& leaves) {
            std::vector<CMedItem*> want;
            for (int i : leaves) want.push_back(f.I(i));
            CMedItemGrp* root = f.g.GetRootGroup(f.I(0));
            EXPECT_EQ(root != nullptr ? f.Leaves(root) : std::vector<CMedItem*>{}, want);
        };
        expect(c.after);
        // A cancelled edit has left nothing to undo, so the round of undo and redo applies to the
        // committed cases only.
        if (c.undoSteps == 0) continue;
        EXPECT_EQ(f.g.Undo(), 1);
        EXPECT_EQ(f.Roots(), 0);
        expect({});
        EXPECT_EQ(f.g.Redo(), 1);
        expect(c.after);
    }
}

TEST(GroupTransaction, RefusedWhileOpenOrWithoutSteps) {
    Form f(1);
    // With no transaction open and no step recorded, all four calls answer 0 and change nothing.
    EXPECT_EQ(f.g.RecStop(), 0);
    EXPECT_EQ(f.g.RecCancel(), 0);
    EXPECT_EQ(f.g.Undo(), 0);
    EXPECT_EQ(f.g.Redo(), 0);
    f.g.RecStart();
    f.Group({f.I(0), f.I(1)});
    f.g.RecStop();

    f.g.RecStart();
    // IsModify looks at the open transaction only; the step committed just before does not count.
    EXPECT_EQ(f.g.IsModify(), 0);
    f.g.ReleaseGroupAll(f.I(0));
    EXPECT_EQ(f.g.IsModify(), 1);
    // Undo and redo wait for the transaction to end.
    EXPECT_EQ(f.g.Undo(), 0);
    // The refused undo must not have brought the group back, so the release made in this
    // transaction is still in effect.
    EXPECT_EQ(f.g.GetRootGroup(f.I(0)), nullptr);
    f.g.RecStop();
    EXPECT_EQ(f.g.GetUndoCount(), 2);

    // Undone steps are redone until a new step is committed.
    EXPECT_EQ(f.g.Undo(), 1);
    EXPECT_NE(f.g.GetRootGroup(f.I(0)), nullptr);
    EXPECT_EQ(f.g.GetRedoCount(), 1);
    // Committing a new step after an undo discards the step that could have been redone, as it no
    // longer follows from the current state.
    f.g.RecStart();
    f.g.RemoveItem(f.I(1));
    f.g.RecStop();
    EXPECT_EQ(f.g.GetRedoCount(), 0);
    EXPECT_EQ(f.g.Redo(), 0);
}

TEST(GroupTransaction, AtMost256StepsAreKept) {
    Form f(2, 0, 2);
    // Each step groups the two lines or dissolves their group.
    for (int step = 0; step < CMngGroupItem::kMaxUndo + 1; ++step) {
        f.g.RecStart();
        if (f.g.GetRootGroup(f.L(0)) == nullptr) {
            COvdItemGrp* group = nullptr;
            // In mode 2 there is no form group to ask for, so its place is passed as null.
            f.g.CreateGroup(nullptr, &group);
            f.g.AddItem(group, f.L(0));
            f.g.AddItem(group, f.L(1));
        } else {
            f.g.ReleaseGroup(f.L(0));
        }
        f.g.RecStop();
    }
    EXPECT_EQ(f.g.GetUndoCount(), CMngGroupItem::kMaxUndo);
    // All 256 kept steps can be taken back, but the oldest one is gone: what is reached is the
    // state after step 0, with the two lines grouped.
    for (int step = 0; step < CMngGroupItem::kMaxUndo; ++step) ASSERT_EQ(f.g.Undo(), 1) << step;
    EXPECT_EQ(f.g.Undo(), 0);
    // The first step, grouping, is the one dropped: its result remains.
    EXPECT_NE(f.g.GetRootGroup(f.L(0)), nullptr);
    // After 256 undone steps there is plenty to redo, so the 0 that follows shows that the list
    // was emptied.
    f.g.RemoveRedoAll();
    EXPECT_EQ(f.g.Redo(), 0);
}

// --- the tree ------------------------------------------------------------------------------

TEST(GroupTree, DissolvingLeavesSubgroupsAsRoots) {
    Form f(1);
    CMedItemGrp* inner = f.Group({f.I(0), f.I(1)});
    CMedItemGrp* outer = f.Group({inner, f.I(2)});
    EXPECT_EQ(f.g.GetRootGroup(f.I(0)), outer);
    // A group at the top is its own root, while a loose item has none and gives null.
    EXPECT_EQ(f.g.GetRootGroup(outer), outer);
    EXPECT_EQ(f.g.GetRootGroup(f.I(3)), nullptr);
    // The count is of single items at any depth: two inside inner and one directly in outer, not
    // the two direct members.
    EXPECT_EQ(f.g.GetCount(outer), 3);

    MedList two, roots;
    two.AddTail(f.I(0));
    two.AddTail(f.I(2));
    two.AddTail(f.I(3));
    // Each item is replaced by its root group, and a group found twice is listed once. Items 0 and
    // 2 both lead to outer, and item 3 stands for itself.
    f.g.Collapse(&two, &roots);
    ASSERT_EQ(roots.GetCount(), 2);
    EXPECT_EQ(roots.GetHead(), outer);
    EXPECT_EQ(roots.GetTail(), f.I(3));

    // ReleaseGroup dissolves the root group of the given item and nothing below it, so item 2 ends
    // up loose while inner moves to the top.
    f.g.ReleaseGroup(f.I(2));
    EXPECT_EQ(f.g.GetRootGroup(f.I(0)), inner);
    EXPECT_EQ(f.g.IsGroupElement(f.I(2)), 0);
    EXPECT_EQ(f.Leaves(inner), (std::vector<CMedItem*>{f.I(0), f.I(1)}));
    EXPECT_EQ(f.Roots(), 1);

    // A group never goes into itself or below one of its members.
    CMedItemGrp* top = f.Group({inner, f.I(3)});
    // inner is a member of top, so this would close a circle. The call is ignored and the tree
    // stays as it was.
    f.g.AddItem(inner, top);
    EXPECT_EQ(f.g.GetRootGroup(f.I(0)), top);
    // A null item stands for the whole form: all groups are dissolved.
    f.g.ReleaseGroupAll(static_cast<CMedItem*>(nullptr));
    EXPECT_EQ(f.Roots(), 0);
}

// Mode 3: every form group has an overlay group of partition graphics that
// follows it.
TEST(GroupTree, FormGroupsCarryTheirPartitionGraphics) {
    Form f(3);
    CMedItemGrp* inner = f.Group({f.I(0), f.I(1)});
    COvdItemGrp* innerLink = f.g.GetLinkItem(inner);
    ASSERT_NE(innerLink, nullptr);
    EXPECT_EQ(f.g.GetLinkItem(innerLink), inner);
    // The comparison holds for the two halves of a pair. A mere member of the group does not match
    // its overlay group.
    EXPECT_EQ(f.g.CmpGroup(inner, innerLink), 1);
    EXPECT_EQ(f.g.CmpGroup(f.I(0), innerLink), 0);
    f.g.AddItem(innerLink, f.L(0));

    CMedItemGrp* outer = f.Group({inner, f.I(2)});
    COvdItemGrp* outerLink = f.g.GetLinkItem(outer);
    EXPECT_EQ(f.g.GetRootGroup(f.L(0)), outerLink);
    f.g.ResetGroupInfo(outer);
    // The items reach (100, 100)-(350, 350), the line (0, 1000)-(500, 1050).
    EXPECT_EQ(outer->GetGrpRect(), CRect(0, 100, 500, 1050));
    // Both halves carry the same rectangle around items and lines: left 0, right 500 and bottom
    // 1050 come from the line, the top at 100 from item 0.
    EXPECT_EQ(outerLink->GetGrpRect(), outer->GetGrpRect());
    EXPECT_EQ(outer->GetCheckItem(), 3);

    // Dissolving the form group dissolves its pair.
    f.g.ReleaseGroup(f.I(2));
    EXPECT_EQ(f.g.GetRootGroup(f.L(0)), innerLink);
    EXPECT_EQ(f.g.GetRootGroup(f.I(1)), inner);
}

TEST(GroupTree, RectanglesAndTheBaseItem) {
    struct Case {
        const char* name;
        CPoint rectAt;    // beside a one-line text at (100, 100), 50 high: its foot is at 150
        int base;         // index of the expected base item
    };
    // The rectangle is measured by its top, the text by its foot at 100 + 50 = 150. 120 lies
    // higher than 150, so the rectangle wins; 160 lies lower, so the text does. At 150 they tie,
    // and the smaller x, 50 against 100, decides.
    const Case cases[] = {
        {"rectangle higher than the text's foot", CPoint(300, 120), 1},
        {"text foot higher", CPoint(300, 160), 0},
        {"same height, the left one", CPoint(50, 150), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMngGroupItem g;
        g.Initialize(1);
        CMedItemAnk text;
        CPoint textAt(100, 100);
        CSize textSize(200, 50);
        text.SetItmPos(textAt);
        text.SetItmFrame(textSize);
        CMedItemRect rect;
        CPoint at = c.rectAt;
        CSize size(100, 100);
        rect.SetItmPos(at);
        rect.SetItmFrame(size);
        CMedItemGrp* group = nullptr;
        // Form items alone need no overlay group, so no place for one is given in mode 1.
        g.CreateGroup(&group, nullptr);
        g.AddItem(group, &text);
        g.AddItem(group, &rect);
        g.ResetGroupInfo(group);
        // The order matches the index used in the table: 0 is the text, 1 the rectangle.
        CMedItem* members[] = {&text, &rect};
        EXPECT_EQ(group->GetBaseItem(), members[c.base]);
        // The expected rectangle joins the text, 100 to 300 across and 100 to 150 down, with the
        // 100 by 100 square. In the first case that is (100, 100) to (400, 220). The explicit int
        // settles the type, as the members of CPoint are not plain int.
        const CRect all(std::min<int>(100, at.x), std::min<int>(100, at.y), std::max<int>(300, at.x + 100),
                        std::max<int>(150, at.y + 100));
        EXPECT_EQ(group->GetGrpRect(), all);
        EXPECT_EQ(group->GetItmPos(), all.TopLeft());
        EXPECT_EQ(group->GetItmFrame(), all.Size());
        EXPECT_EQ(group->GetCheckItem(), 1);
    }
}

// --- side data -----------------------------------------------------------------------------

struct Lists {
    CPSFMedList med;
    CPSFOvdList ovd;
    explicit Lists(Form& f) {
        for (auto& item : f.items) med.Add(item.get());
        for (auto& line : f.lines) ovd.Add(line.get());
    }
};

std::vector<std::string> Ids(CPsfio& psf, const char* key, const char* name) {
    CStringList ids;
    // The store works on a current key, so it has to be moved there before a named value can be
    // read.
    psf.ChgKey(key);
    psf.GetData(name, &ids);
    std::vector<std::string> v;
    for (POSITION p = ids.GetHeadPosition(); p != nullptr;) v.push_back(static_cast<const char*>(ids.GetNext(p)));
    return v;
}

TEST(GroupSideData, NumberedWrittenAndReadBack) {
    Form f(3);
    CMedItemGrp* inner = f.Group({f.I(0), f.I(1)});
    // Lines are added to the overlay half of the pair; the form half takes form items only.
    f.g.AddItem(f.g.GetLinkItem(inner), f.L(0));
    CMedItemGrp* outer = f.Group({inner, f.I(2)});
    f.g.AddItem(f.g.GetLinkItem(outer), f.L(1));
    f.g.ResetGroupInfo(outer);
    // A group that has no identity yet cannot be written.
    CPsfio early;
    // Identities are given out by SetPSFInfo. Before that call there is nothing to write a group
    // under, and the result is 0.
    EXPECT_EQ(f.g.PSFOutGrp(&early, "/Item/Group", f.I(0)), 0);
    Lists lists(f);
    f.g.SetPSFInfo(&lists.med, &lists.ovd);
    // Numbered in the order the groups were made; a pair shares its number.
    EXPECT_EQ(inner->GetItemUID(), CString("G0001"));
    EXPECT_EQ(outer->GetItemUID(), CString("G0002"));
    EXPECT_EQ(f.g.GetLinkItem(outer)->GetItemUID(), CString("G0002"));
    // Numbering also enters the groups in the list under their new names, so that a group can be
    // looked up just like an item.
    EXPECT_EQ(lists.med.GetPtr("G0002"), outer);

    CPsfio psf;
    ASSERT_EQ(f.g.PSFOutGrp(&psf, "/Item/Group"), 1);
    EXPECT_EQ(Ids(psf, "/Item/Group/G0002", "MedList"), (std::vector<std::string>{"G0001", "B0003"}));
    EXPECT_EQ(Ids(psf, "/Item/Group/G0002", "OvdList"), (std::vector<std::string>{"G0001", "O0002"}));
    EXPECT_EQ(Ids(psf, "/Item/Group/G0001", "MedList"), (std::vector<std::string>{"B0001", "B0002"}));
    EXPECT_EQ(Ids(psf, "/Item/Group/G0001", "OvdList"), (std::vector<std::string>{"O0001"}));

    // Read into a fresh grouping over the same objects.
    Form back(3, 0, 0);
    Lists readLists(f);
    // Reading is an edit like any other. Inside a transaction it can be taken back if the data
    // turns out to be damaged.
    back.g.RecStart();
    ASSERT_EQ(back.g.PSFInGrp(&psf, "/Item/Group", &readLists.med, &readLists.ovd), 1);
    back.g.RecStop();
    CMedItemGrp* root = back.g.GetRootGroup(f.I(0));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(back.Leaves(root), (std::vector<CMedItem*>{f.I(0), f.I(1), f.I(2)}));
    EXPECT_EQ(back.g.GetRootGroup(f.L(0)), back.g.GetLinkItem(root));
    EXPECT_EQ(root->GetGrpRect(), outer->GetGrpRect());
    EXPECT_EQ(back.g.GetRootGroup(f.I(3)), nullptr);
}

TEST(GroupSideData, GroupsAreNumberedAcrossTheFamily) {
    Form f(2, 0, 4);
    // Three of the four lines get a group of one line each; the fourth stays loose and must not
    // add a group key.
    for (int i = 0; i < 3; ++i) {
        COvdItemGrp* group = nullptr;
        f.g.CreateGroup(nullptr, &group);
        f.g.AddItem(group, f.L(i));
    }
    Lists lists(f);
    // Mode 2 has no form items, so there is no list for them to pass.
    f.g.SetPSFInfo(nullptr, &lists.ovd);
    OvdList roots;
    f.g.GetChildList(static_cast<COvdItem*>(nullptr), &roots);
    std::vector<std::string> ids;
    for (POSITION p = roots.GetHeadPosition(); p != nullptr;)
        ids.push_back(static_cast<const char*>(roots.GetNext(p)->GetItemUID()));
    EXPECT_EQ(ids, (std::vector<std::string>{"G0001", "G0002", "G0003"}));
    CPsfio psf;
    EXPECT_EQ(f.g.PSFOutGrp(&psf, "/Ovd/Group"), 1);
    CStringList keys;
    // One key per group: the numbers did not collide, so no group has overwritten another in the
    // store.
    psf.GetChildList("/Ovd/Group", &keys);
    EXPECT_EQ(keys.GetCount(), 3);
}

TEST(GroupSideData, DamagedDataIsRefusedAndCancelled) {
    struct Case {
        const char* name;
        const char* group;
        std::vector<const char*> members;
        int result;
    };
    // A name is its letter followed by at least four hexadecimal digits, so G10000 is valid and
    // G001 is not. B0099 is well formed, but the form has only B0001 to B0004, and a member that
    // cannot be found makes the whole reading fail.
    const Case cases[] = {
        {"sound", "G0001", {"B0001", "B0002"}, 1},
        {"more digits", "G10000", {"B0001"}, 1},
        {"group name short of its digits", "G001", {"B0001"}, 0},
        {"group name not hexadecimal", "G00Z1", {"B0001"}, 0},
        {"not a group name", "X0001", {"B0001"}, 0},
        {"member short of its digits", "G0001", {"B01"}, 0},
        {"member not hexadecimal", "G0001", {"B00G1"}, 0},
        {"member prefix alone", "G0001", {"B"}, 0},
        {"empty member", "G0001", {""}, 0},
        {"member nobody has", "G0001", {"B0099"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f(1);
        CPsfio psf;
        CString key("/Item/Group/");
        key += c.group;
        psf.ChgKey(key);
        CStringList ids;
        for (const char* id : c.members) ids.AddTail(id);
        psf.SetData("MedList", &ids);
        Lists lists(f);
        f.g.RecStart();
        const int result = f.g.PSFInGrp(&psf, "/Item/Group", &lists.med, nullptr);
        EXPECT_EQ(result, c.result);
        // A refusal may come after the group was created, so the caller has to cancel to be rid of
        // it. Success ends the transaction in the normal way.
        if (result == 0)
            f.g.RecCancel();
        else
            f.g.RecStop();
        // The expected result doubles as the number of roots: one group after sound data, none
        // after a refusal.
        EXPECT_EQ(f.Roots(), c.result);
        EXPECT_EQ(f.g.IsGroupElement(f.I(0)), c.result);
    }
    // No group key at all is a form without groups.
    Form f(1);
    CPsfio empty;
    Lists lists(f);
    // The result is 1 because nothing to read is a success, and a form without groups must load.
    EXPECT_EQ(f.g.PSFInGrp(&empty, "/Item/Group", &lists.med, nullptr), 1);
}

}  // namespace
