// Locking, grouping and merging an overlay file: what changes, what each
// records, and what a merge leaves of the overlay's own attributes.
#include <filesystem>

#include "clipfixture.h"
#include "plat/msgseam.h"
#include "testenv.h"
#include "undokinds.h"

using doctest::ClipDoc;
using doctest::LastUndo;
using doctest::Messages;
using doctest::UndoCount;

namespace {

// An overlay file of `count` rectangles side by side.
std::string OverlayFile(const char* name, int count) {
    // The file lands in the test environment's private folder, and the path is returned as a plain
    // string so that callers can hand it straight to the document's file functions.
    const std::string path = (std::filesystem::path(qivtest::PrivateRoot()) / name).string();
    CManageOvdItm ovd;
    ovd.SetWidthSize(5000);
    ovd.SetHightSize(7000);
    for (int i = 0; i < count; ++i) {
        auto* rect = new COvdItemRect;
        // Rectangle i starts at 100 + 400 * i and is 300 wide. For i = 1 the x range is 500 to
        // 800, which leaves a gap of 100 after the first one's 100 to 400.
        ClipDoc::Points(rect, 100 + 400 * i, 100, 400 + 400 * i, 300);
        rect->SetLineKind(1);
        rect->SetLineWidth(2);
        ovd.AddOvdItem(rect);
    }
    // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns a string. After a failed save the path is still returned.
    EXPECT_EQ(ovd.SaveFile(nullptr, path.c_str()), 1);
    return path;
}

// Whether the document enables a command now.
bool Enabled(CKladeDoc& doc, UINT id) {
    // The flag starts at TRUE, so a command whose update handler does not call Enable, or that has
    // no handler, counts as enabled.
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on; }
        BOOL enabled = TRUE;
    } probe;
    probe.m_nID = id;
    doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe.enabled != FALSE;
}

}  // namespace

TEST(LockGroup, LockRecordsWhatChanged) {
    ClipDoc f;
    CMedItem* item = f.Add(MEDKIND_ANK, f.body, "A", 100, 100, 300, 120);
    f.mng()->AddMedItemSelect(item);
    f.SelectOvdObjects();
    f.doc.LockSelect(TRUE);
    // Asserted before LastUndo is dereferenced, so a missing record ends the test here instead of
    // reading through a bad pointer.
    ASSERT_EQ(UndoCount(f.doc), 1);
    EXPECT_EQ(LastUndo(f.doc)->GetKind(), UNDO_LOCK);
    // One form item and the overlay objects were selected together and share one record: m_list0
    // counts the form item, m_list6 starts with its partition, m_list18 counts the three overlay
    // objects.
    EXPECT_EQ(LastUndo(f.doc)->m_list0.GetCount(), 1);
    EXPECT_EQ(LastUndo(f.doc)->m_list6.GetHead(), f.body);
    EXPECT_EQ(LastUndo(f.doc)->m_list18.GetCount(), 3);
    EXPECT_TRUE(item->GetLockMode() & MEDLOCK_USER);
    // Locked already: nothing changes, nothing is recorded.
    f.doc.LockSelect(TRUE);
    EXPECT_EQ(UndoCount(f.doc), 1);
    f.doc.LockSelect(FALSE);
    ASSERT_EQ(UndoCount(f.doc), 2);
    EXPECT_EQ(LastUndo(f.doc)->GetKind(), UNDO_UNLOCK);
    EXPECT_FALSE(item->GetLockMode() & MEDLOCK_USER);
}

TEST(LockGroup, GroupingTwoOverlayObjects) {
    ClipDoc f;
    f.SelectOvdObjects();
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    // With ungrouped objects selected, grouping (32899) is offered and ungrouping (32900) is not.
    // The two states swap once the group exists.
    EXPECT_TRUE(Enabled(f.doc, 32899));
    EXPECT_FALSE(Enabled(f.doc, 32900));
    // The group command of the document's message map.
    EXPECT_TRUE(f.doc.OnCmdMsg(32899, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(UndoCount(f.doc), 1);
    CUndoRecord* record = LastUndo(f.doc);
    EXPECT_EQ(record->GetKind(), UNDO_GROUP);
    EXPECT_EQ(record->m_list18.GetCount(), 3);
    // The selection holds overlay objects and no form items, so the overlay flag is set and the
    // form side's flag stays clear.
    EXPECT_TRUE(record->m_bOvdGroupUndo);
    EXPECT_FALSE(record->m_bMedGroupUndo);
    EXPECT_EQ(ovd->SelectItemList.GetCount(), 3);
    EXPECT_TRUE(ovd->GroupMng.IsGroupElement(ovd->OvdItemList.GetHead()));
    EXPECT_FALSE(Enabled(f.doc, 32899));  // one root, the group
    EXPECT_TRUE(Enabled(f.doc, 32900));
    // Grouping the group again changes nothing: no record, the selection
    // cleared.
    f.doc.GroupSelect(FALSE);
    EXPECT_EQ(UndoCount(f.doc), 1);
    EXPECT_EQ(ovd->SelectItemList.GetCount(), 0);
    for (POSITION pos = ovd->OvdItemList.GetHeadPosition(); pos;)
        ovd->AddOvdItemSelect(ovd->OvdItemList.GetNext(pos));
    // TRUE ungroups. It works on the selection, which the call before had emptied, hence the loop
    // that selects the objects again.
    f.doc.GroupSelect(TRUE);
    ASSERT_EQ(UndoCount(f.doc), 2);
    EXPECT_EQ(LastUndo(f.doc)->GetKind(), UNDO_UNGROUP);
    EXPECT_FALSE(ovd->GroupMng.IsGroupElement(ovd->OvdItemList.GetHead()));
}

TEST(LockGroup, MergedOverlayKeepsTheTargetsOwnAttributes) {
    // Five merged objects against the document's own three, so the counts below tell them apart: 8
    // in the list, 5 selected.
    const std::string five = OverlayFile("five.ovd", 5);
    ClipDoc f;
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    f.SelectOvdObjects();
    // The selection is emptied first, so what is selected after the merge comes from the merge
    // itself.
    ovd->ClearSelect();
    ovd->SetPrtPaper(9);
    ovd->SetPrtMode(2);
    // Chosen to differ from the 5000 by 7000 that OverlayFile writes; a merge that took over the
    // file's size would show up.
    ovd->SetWidthSize(3000);
    ovd->SetHightSize(4000);
    // Every entry gets its own value, from 0x101010 at 16 to 0x1F1F1F at 31, so an overwritten or
    // shifted entry is noticed.
    for (int i = 16; i < 32; ++i) ovd->GetOvdColorHead()[i] = 0x010101u * static_cast<unsigned>(i);
    char date[13] = "202612240930";
    ovd->SetCreateDateString(date);
    ovd->SetLoadFileName("/forms/own.ovd");
    plat::msgseam::Clear();
    ASSERT_EQ(f.doc.OvdFileProperty(five.c_str(), FALSE), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ovd->OvdItemList.GetCount(), 8);
    EXPECT_EQ(ovd->SelectItemList.GetCount(), 5);
    // Merged objects are appended and grouped with each other, while the overlay's own objects at
    // the front stay outside that group.
    EXPECT_TRUE(ovd->GroupMng.IsGroupElement(ovd->OvdItemList.GetTail()));
    EXPECT_FALSE(ovd->GroupMng.IsGroupElement(ovd->OvdItemList.GetHead()));
    EXPECT_EQ(ovd->GetPrtPaper(), 9);
    EXPECT_EQ(ovd->GetPrtMode(), 2);
    EXPECT_EQ(ovd->GetWidthSize(), 3000);
    EXPECT_EQ(ovd->GetHightSize(), 4000);
    for (int i = 16; i < 32; ++i) EXPECT_EQ(ovd->GetOvdColorHead()[i], 0x010101u * static_cast<unsigned>(i));
    char again[13] = {};
    ovd->GetCreateDateString(again);
    EXPECT_STREQ(again, "202612240930");
    EXPECT_EQ(ovd->GetLoadFileName(), "/forms/own.ovd");
    ASSERT_EQ(UndoCount(f.doc), 1);
    EXPECT_EQ(LastUndo(f.doc)->GetKind(), UNDO_ADDOVDFILE);
    // The record lists the five merged objects and not the three that were there before.
    EXPECT_EQ(LastUndo(f.doc)->m_list18.GetCount(), 5);
    EXPECT_TRUE(f.doc.IsModified());
    // Undone, the overlay holds its own three again; redone, all eight.
    f.doc.UndoRedo(FALSE);
    EXPECT_EQ(ovd->OvdItemList.GetCount(), 3);
    f.doc.UndoRedo(TRUE);
    EXPECT_EQ(ovd->OvdItemList.GetCount(), 8);
    EXPECT_TRUE(ovd->GroupMng.IsGroupElement(ovd->OvdItemList.GetTail()));
}

TEST(LockGroup, MergeOfAnEmptyOrMissingFile) {
    const std::string empty = OverlayFile("empty.ovd", 0);
    ClipDoc f;
    plat::msgseam::Clear();
    // A readable file without objects counts as success: the result is 1 and the document becomes
    // modified, though message 172 appears and there is nothing to undo. A missing file gives 0
    // and message 119.
    EXPECT_EQ(f.doc.OvdFileProperty(empty.c_str(), FALSE), 1);
    EXPECT_EQ(Messages(), std::vector<UINT>{172});
    EXPECT_EQ(UndoCount(f.doc), 0);
    EXPECT_TRUE(f.doc.IsModified());
    plat::msgseam::Clear();
    const std::string missing = (std::filesystem::path(qivtest::PrivateRoot()) / "none.ovd").string();
    EXPECT_EQ(f.doc.OvdFileProperty(missing.c_str(), FALSE), 0);
    EXPECT_EQ(Messages(), std::vector<UINT>{119});
    EXPECT_EQ(UndoCount(f.doc), 0);
}

TEST(LockGroup, OverlayFileNames) {
    const std::string base = (std::filesystem::path(qivtest::PrivateRoot()) / "f").string();
    struct Case {
        std::string path, after;
        int message;
    } cases[] = {
        {base, base + ".ovd", 0},
        {base + ".OVD", base + ".OVD", 0},
        {base + ".ovd", base + ".ovd", 0},
        {"/" + std::string(255, 'a'), "/" + std::string(255, 'a'), 203},  // no room for ".ovd"
        {"/" + std::string(254, 'a') + ".bmp", "/" + std::string(254, 'a') + ".bmp", 203},
    };
    for (const Case& c : cases) {
        CString path(c.path.c_str());
        // The path is passed as a CString that the check may extend in place, so the result and
        // the text are both compared. A refused path comes back unchanged: 256 characters would
        // grow to 260 with the extension, and the 259 ending in ".bmp" to 263.
        EXPECT_EQ(CKladeDoc::CheckOvdAddPath(path), c.message) << c.path.size();
        EXPECT_EQ(std::string(path.c_str()), c.after);
    }
}
