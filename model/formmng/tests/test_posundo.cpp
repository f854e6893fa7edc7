// Undo, redo and side data of the page layout: the runs of a view's image,
// the record lists driven by Rec, RecCancel, Undo, Redo and the Remove calls,
// one view written to and read back from a side-data store, and damaged side
// data refused with the view left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "posfixture.h"
#include "qivpsfio.h"

using posfix::Form;
using posfix::Lines;
using posfix::Part;

namespace {

// A and B float and C is fixed at 500, so Fix can show C alone. All stacks C like the others and
// ignores its 500.
const std::initializer_list<Part> kParts = {
    {.name = "A", .height = 100}, {.name = "B", .height = 100}, {.name = "C", .height = 100, .pos = 500}};

// A format type 5 form whose Preview adds a report and page frame by itself;
// details of 300 fit two to a page.
struct FrameForm : Form {
    // The parts leave rows 200-799 free for details: heads at 0-99 and 100-199, report foot at
    // 800-849, page foot at 850-949. Those 600 rows hold two details of 300. The print lines are
    // set here because the form must have them before a test calls Arm.
    FrameForm()
        : Form({{.name = "RH", .height = 100, .pos = 0, .partKind = PARTKIND_REPORTHEAD},
                {.name = "PH", .height = 100, .pos = 100, .partKind = PARTKIND_PAGEHEAD},
                {.name = "PF", .height = 100, .pos = 850, .partKind = PARTKIND_PAGEFOOT},
                {.name = "RF", .height = 50, .pos = 800, .partKind = PARTKIND_REPORTFOOT},
                {.name = "D", .height = 300, .partKind = PARTKIND_DETAIL}},
               5) {
        PrintLines(200, 800, 800, 800);
    }
};

// The stored lines of an image.
Lines ImageLines(const CPosCtrlList& image) {
    // Each stored line is two digits of kind, four digits of count and, for a partition, its name:
    // 010002A is A twice, 040001 one page break, 030001 one block break.
    Lines out;
    const CPosCtrlList::ItemList& items = image.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;)
        out.push_back(CPosCtrlList::FormatLine(*items.GetNext(pos)).str());
    return out;
}

Lines ImageOf(Form& f, BYTE view) {
    // MakeImage hands over ownership, so the image is held in a unique_ptr. A null result becomes
    // a marker line, because an empty view also gives an image with no lines and the two must not
    // look alike.
    std::unique_ptr<CPosCtrlList> image(f.mng.GetViewInfo(view)->MakeImage());
    return image ? ImageLines(*image) : Lines{"<none>"};
}

// The display list as names ("|page", "|block" for breaks, "?2" for a kind
// that is never placed, "*" before an automatic entry).
Lines Names(Form& f, BYTE view) {
    Lines out;
    CPosViewInfo* info = f.mng.GetViewInfo(view);
    CPosDispInfo e;
    for (POSITION pos = info->GetHeadPosition(); pos != nullptr;) {
        info->GetNext(pos, &e);
        // The star is put before partition names alone; breaks and unknown kinds are listed
        // without it.
        std::string mark = e.IsAutoItem() ? "*" : "";
        if (e.GetKind() == POSCTRL_GROUP)
            out.push_back(mark + e.GetName().str());
        else if (e.GetKind() == POSCTRL_PAGE)
            out.push_back("|page");
        else if (e.GetKind() == POSCTRL_BLOCK)
            out.push_back("|block");
        else
            out.push_back("?" + std::to_string(e.GetKind()));
    }
    return out;
}

// Counts the records a view holds, which shows whether a failed or locked call left the lists
// alone even when the display list looks the same.
int Records(Form& f, BYTE view, bool redo = false) {
    CPosViewInfo* info = f.mng.GetViewInfo(view);
    return redo ? info->GetRedoList().GetCount() : info->GetUndoList().GetCount();
}

TEST(PosUndo, AnImageHoldsTheUsersEntriesInRuns) {
    struct Case {
        std::initializer_list<const char*> list;
        Lines image;
    } cases[] = {
        {{"A", "A", "|page", "B", "B", "B", "|block", "A"},
         {"010002A", "040001", "010003B", "030001", "010001A"}},
        {{"|page", "|page", "C"}, {"040002", "010001C"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Form f(kParts);
        f.Arm();
        f.Show(POSVIEW_ALL, c.list);
        EXPECT_EQ(ImageOf(f, POSVIEW_ALL), c.image);
    }

    // Automatic entries neither enter the image nor end a run.
    FrameForm frame;
    frame.Arm();
    frame.Show(POSVIEW_PREVIEW, {"D", "D", "D", "D", "D"});
    ASSERT_EQ(frame.mng.UpdateOutInfo(POSVIEW_PREVIEW), 1);
    // Five details need three pages, and the frame adds eight automatic entries between and around
    // them. The image still holds a single run of five, so restoring it does not bring back frame
    // entries as if the user had placed them.
    ASSERT_EQ(Names(frame, POSVIEW_PREVIEW),
              (Lines{"*RH", "*PH", "D", "D", "*PF", "*PH", "D", "D", "*PF", "*PH", "D", "*RF", "*PF"}));
    EXPECT_EQ(ImageOf(frame, POSVIEW_PREVIEW), (Lines{"010005D"}));

    // Where the view stands: its current entry counted in the whole list.
    CPosViewInfo* info = frame.mng.GetViewInfo(POSVIEW_PREVIEW);
    // Index 6 is the third D: RH, PH, D, D, PF and PH come before it. Counted among the user's
    // entries alone it would be 2, so the 6 expected from the image proves that automatic entries
    // are counted for the position, although they are left out of the runs.
    info->SetCurrentPos(info->FindIndex(6));
    info->SetCurrentPage(2);
    std::unique_ptr<CPosCtrlList> image(info->MakeImage());
    EXPECT_EQ(image->GetCurrentIndex(), 6);
    EXPECT_EQ(image->GetCurrentPage(), 2);
    EXPECT_EQ(image->GetCurrentBlock(), 0);
}

// A run of steps over the All view; each step's result and the display list
// after it.
struct Step {
    // Plain functions and captureless lambdas both fit here. The result is mostly 1 for done and 0
    // for refused, but a step may return any number it wants checked.
    std::function<int(Form&)> op;
    int result;
    Lines names;
};

// ShowGroup returns a pointer; comparing it with null turns it into the 1 or 0 a step expects.
int Append(Form& f, const char* name) { return f.mng.ShowGroup(name, 1, 1, POSVIEW_ALL) != nullptr; }
int Rec(Form& f) { return f.mng.Rec(POSVIEW_ALL); }
int Undo(Form& f) { return f.mng.Undo(POSVIEW_ALL); }
int Redo(Form& f) { return f.mng.Redo(POSVIEW_ALL); }

TEST(PosUndo, RecordsMoveBetweenUndoAndRedo) {
    // In the last case the newest record names B, which the form no longer has. Undo returns 0 and
    // the count step gives 2 * 10 + 0 = 20: both undo records are still there and no redo record
    // was made. RecCancel with restore also returns 0, yet it drops the bad record, which is why
    // the next Undo reaches the older one and brings back A.
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"undo twice after one record, then redo",
         {{Rec, 1, {"A"}},
          {[](Form& f) { return Append(f, "B"); }, 1, {"A", "B"}},
          {Undo, 1, {"A"}},
          {Undo, 0, {"A"}},
          {Redo, 1, {"A", "B"}},
          {Redo, 0, {"A", "B"}}}},
        {"cancel without restore keeps the edit and drops the record",
         {{Rec, 1, {"A"}},
          {[](Form& f) { return Append(f, "C"); }, 1, {"A", "C"}},
          {[](Form& f) { return f.mng.RecCancel(POSVIEW_ALL, 0); }, 1, {"A", "C"}},
          {Undo, 0, {"A", "C"}},
          {[](Form& f) { return f.mng.RecCancel(POSVIEW_ALL, 0); }, 0, {"A", "C"}}}},
        {"cancel with restore puts the view back",
         {{Rec, 1, {"A"}},
          {[](Form& f) { return f.mng.HideGroup(CString("A"), POSVIEW_ALL); }, 1, {}},
          {[](Form& f) { return f.mng.RecCancel(POSVIEW_ALL, 1); }, 1, {"A"}},
          {Undo, 0, {"A"}}}},
        {"RemoveUndo drops the oldest record, a later undo restores the newest",
         {{Rec, 1, {"A"}},
          {[](Form& f) { return Append(f, "B"); }, 1, {"A", "B"}},
          {Rec, 1, {"A", "B"}},
          {[](Form& f) { return Append(f, "C"); }, 1, {"A", "B", "C"}},
          {[](Form& f) { return f.mng.RemoveUndo(POSVIEW_ALL), 1; }, 1, {"A", "B", "C"}},
          {Undo, 1, {"A", "B"}},
          {Undo, 0, {"A", "B"}}}},
        {"RemoveRedo drops the oldest redo record",
         {{Rec, 1, {"A"}},
          {[](Form& f) { return Append(f, "B"); }, 1, {"A", "B"}},
          {Rec, 1, {"A", "B"}},
          {[](Form& f) { return Append(f, "C"); }, 1, {"A", "B", "C"}},
          {Undo, 1, {"A", "B"}},
          {Undo, 1, {"A"}},
          {[](Form& f) { return f.mng.RemoveRedo(POSVIEW_ALL), 1; }, 1, {"A"}},
          {Redo, 1, {"A", "B"}},
          {Redo, 0, {"A", "B"}}}},
        {"a record of a partition the form has lost cannot be restored: the view keeps what it had",
         {{Rec, 1, {"A"}},
          {[](Form& f) { return Append(f, "B"); }, 1, {"A", "B"}},
          {Rec, 1, {"A", "B"}},
          {[](Form& f) { return f.mng.HideAllGroup(POSVIEW_ALL), Append(f, "C"); }, 1, {"C"}},
          {[](Form& f) { return f.mng.DelMedGroup(f.Group("B")), 1; }, 1, {"C"}},
          {Undo, 0, {"C"}},
          {[](Form& f) { return Records(f, POSVIEW_ALL) * 10 + Records(f, POSVIEW_ALL, true); }, 20, {"C"}},
          {[](Form& f) { return f.mng.RecCancel(POSVIEW_ALL, 1); }, 0, {"C"}},
          {Undo, 1, {"A"}}}},
    };
    for (const Case& c : cases) {
        // Steps change the form itself, one even deletes a partition, so each case needs a new
        // form.
        Form f(kParts);
        f.Arm();
        f.Show(POSVIEW_ALL, {"A"});
        int n = 0;
        for (const Step& s : c.steps) {
            // Steps build on one another, so after a failure the first reported step is the one to
            // look at; later ones may fail as a consequence. Step numbers start at 0.
            EXPECT_EQ(s.op(f), s.result) << c.what << ", step " << n;
            EXPECT_EQ(Names(f, POSVIEW_ALL), s.names) << c.what << ", step " << n;
            ++n;
        }
    }
}

TEST(PosUndo, ARestoredViewStandsWhereItStood) {
    Form f(kParts);
    f.Blocks({0, 300});
    f.Arm();
    f.Show(POSVIEW_ALL, {"A", "B", "C"});
    CPosViewInfo* info = f.mng.GetViewInfo(POSVIEW_ALL);
    // Entry, page and block are all moved off their starting values, so that a restore which
    // merely resets them would be noticed.
    info->SetCurrentPos(info->FindIndex(1));
    info->SetCurrentPage(3);
    f.mng.SetCurrentBlock(1);
    ASSERT_EQ(f.mng.Rec(POSVIEW_ALL), 1);
    // The view is emptied and the block set back to 0 before the undo, so the values checked below
    // can come from the record alone.
    f.mng.HideAllGroup(POSVIEW_ALL);
    f.mng.SetCurrentBlock(0);
    ASSERT_EQ(f.mng.Undo(POSVIEW_ALL), 1);
    EXPECT_EQ(info->GetIndex(info->GetCurrentPos()), 1);
    // Page 3 comes back as recorded although the layout has one page; this restore does not pull
    // the page back to the last one.
    EXPECT_EQ(info->GetCurrentPage(), 3);
    EXPECT_EQ(info->GetCurrentBlock(), 1);
    // No UpdateOutInfo is called here: Undo lays out the restored entries itself.
    EXPECT_EQ(f.Layout(POSVIEW_ALL), (Lines{"A 1/-2 0-99", "B 1/-2 100-199", "C 1/-2 200-299"}))
        << "laid out";

    // A locked view takes its entries back but not its place.
    ASSERT_EQ(f.mng.Redo(POSVIEW_ALL), 1);
    // The redo above returned to the emptied view and made an undo record available again. The
    // lock is set between the two calls so that it affects this undo alone. It is the view's own
    // lock; the manager's lock refuses the undo altogether.
    info->SetLock(1);
    ASSERT_EQ(f.mng.Undo(POSVIEW_ALL), 1);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"A", "B", "C"}));
    EXPECT_EQ(info->GetCurrentPos(), nullptr);
}

TEST(PosUndo, MasksSelectTheViewsAndALockedManagerRecordsNothing) {
    Form f(kParts);
    f.Arm();
    // Fix shows fixed partitions only: C.
    for (BYTE v : {POSVIEW_ALL, POSVIEW_FIX, POSVIEW_PREVIEW}) f.Show(v, {"C"});
    f.mng.SetCurrentView(POSVIEW_FIX);
    // POSVIEW_CURRENT stands for the current view, here Fix, so the mask covers Preview and Fix
    // while All gets no record.
    ASSERT_EQ(f.mng.Rec(POSVIEW_PREVIEW | POSVIEW_CURRENT), 1);
    EXPECT_EQ(Records(f, POSVIEW_ALL), 0);
    EXPECT_EQ(Records(f, POSVIEW_FIX), 1);
    EXPECT_EQ(Records(f, POSVIEW_PREVIEW), 1);
    // Show appends to what is there, so All now holds C and B. That is what the failed undo below
    // leaves in it.
    for (BYTE v : {POSVIEW_ALL, POSVIEW_FIX, POSVIEW_PREVIEW}) f.Show(v, {"B"});
    // The All view has nothing to undo: the mask fails, the others go back.
    EXPECT_EQ(f.mng.Undo(POSVIEW_EVERY), 0);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"C", "B"}));
    EXPECT_EQ(Names(f, POSVIEW_FIX), (Lines{"C"}));
    EXPECT_EQ(Names(f, POSVIEW_PREVIEW), (Lines{"C"}));

    f.mng.SetLock(1);
    EXPECT_EQ(f.mng.Rec(POSVIEW_EVERY), 0);
    EXPECT_EQ(f.mng.Redo(POSVIEW_EVERY), 0);
    EXPECT_EQ(f.mng.Undo(POSVIEW_EVERY), 0);
    EXPECT_EQ(f.mng.RecCancel(POSVIEW_EVERY, 1), 0);
    f.mng.RemoveRedo(POSVIEW_EVERY);
    // Under the manager's lock the side-data calls return 1 instead of 0 and do so even with a
    // null store, so a 1 does not prove that data was written or read.
    EXPECT_EQ(f.mng.PSFSave(nullptr, "/Item/View/All", POSVIEW_ALL), 1);
    EXPECT_EQ(f.mng.PSFLoad(nullptr, "/Item/View/All", POSVIEW_ALL), 1);
    f.mng.SetLock(0);
    // This redo record comes from the undo before the lock. It survives both Redo and RemoveRedo,
    // which shows that the lock stops removal too.
    EXPECT_EQ(Records(f, POSVIEW_FIX, true), 1);
    EXPECT_EQ(Names(f, POSVIEW_FIX), (Lines{"C"}));
}

// The form's three views under their keys, as the form's side data keeps them.
const struct {
    // The order matters to the test that loads these in a loop: All comes last, so Preview and Fix
    // have already been replaced when its missing key stops the loop.
    const char* key;
    BYTE view;
} kViewKeys[] = {{"/Item/View/Preview", POSVIEW_PREVIEW},
                 {"/Item/View/Fix", POSVIEW_FIX},
                 {"/Item/View/All", POSVIEW_ALL}};

CStringList* Stored(CPsfio& store, const char* key, CStringList& lines, int& page) {
    // The key selected here applies to both reads below. Page is preset to -1 so that a missing
    // value cannot pass for a stored one. The pointer returned is the caller's own list, or null
    // when the key has no CtrlList.
    store.ChgKey(key);
    page = -1;
    store.GetData("Page", page);
    return store.GetData("CtrlList", &lines) ? &lines : nullptr;
}

Lines Texts(const CStringList& list) {
    Lines out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) out.push_back(list.GetNext(pos).str());
    return out;
}

TEST(PosUndo, ViewsAreWrittenToSideDataAndReadBack) {
    Form saved(kParts);
    saved.Arm();
    saved.Show(POSVIEW_PREVIEW, {"A", "A", "A", "|page", "B"});
    saved.Show(POSVIEW_FIX, {"C"});
    saved.Show(POSVIEW_ALL, {"B", "|block", "C", "C"});
    saved.mng.SetCurrentPage(2, POSVIEW_PREVIEW);
    CPsfio written;
    // All three views go into the same store and are kept apart by their keys.
    for (const auto& k : kViewKeys) ASSERT_EQ(saved.mng.PSFSave(&written, k.key, k.view), 1) << k.key;

    CStringList lines;
    int page = 0;
    ASSERT_NE(Stored(written, "/Item/View/Preview", lines, page), nullptr);
    EXPECT_EQ(Texts(lines), (Lines{"010003A", "040001", "010001B"}));
    EXPECT_EQ(page, 2);

    // Through the bytes of a side file.
    LPBYTE bytes = nullptr;
    DWORD size = 0;
    ASSERT_EQ(written.MemSave(&bytes, &size), 1);
    CPsfio read;
    ASSERT_EQ(read.MemLoad(bytes, size), 1);
    // The buffer made by MemSave belongs to the caller and goes back through MemFree. It is
    // released before read is used, so the loaded store must not depend on it.
    CPsfio::MemFree(bytes);

    Form loaded(kParts);
    loaded.Arm();
    for (const auto& k : kViewKeys) {
        ASSERT_EQ(loaded.mng.PSFLoad(&read, k.key, k.view), 1) << k.key;
        EXPECT_EQ(Names(loaded, k.view), Names(saved, k.view)) << k.key;
        // The current entry is not restored from side data, unlike in an undo; the view comes back
        // with no position, while its page does return.
        EXPECT_EQ(loaded.mng.GetCurrentPos(k.view), nullptr) << k.key;
    }
    EXPECT_EQ(loaded.mng.GetCurrentPage(POSVIEW_PREVIEW), 2);
    EXPECT_EQ(loaded.mng.GetCurrentBlock(), 0);
    // Loading also lays the view out. The block break takes no room, so C follows B directly at
    // row 100.
    EXPECT_EQ(loaded.Layout(POSVIEW_ALL),
              (Lines{"B 1/-2 0-99", "|block 1/0", "C 1/-2 100-199", "C 1/-2 200-299"}));
    // A view the form lacks is neither written nor read.
    EXPECT_EQ(loaded.mng.PSFSave(&read, "/Item/View/X", 3), 0);
    EXPECT_EQ(loaded.mng.PSFLoad(&read, "/Item/View/All", 3), 0);
}

TEST(PosUndo, DamagedSideDataIsRefusedAndTheViewKeepsItsLayout) {
    struct Case {
        // Refused lines include one too short for its six digits, one with a non-hex digit, a sign
        // or a blank among them, a count of zero, a partition without a name and a name the form
        // lacks. One bad line refuses the whole list: 010001A followed by 04 does not leave an A
        // behind.
        Lines lines;
        int result;
        // Accepted input may look odd: text after a break's count is ignored, so 0400019 is one
        // page break, and unknown kinds are kept as entries. The kind is hexadecimal, which makes
        // 0A kind 10.
        Lines names;  // the Preview view after the load
    } cases[] = {
        {{"0100"}, 0, {"A", "B"}},
        {{""}, 0, {"A", "B"}},
        {{"01000gA"}, 0, {"A", "B"}},
        {{" 10001A"}, 0, {"A", "B"}},
        {{"+10001A"}, 0, {"A", "B"}},
        {{"0x0001"}, 0, {"A", "B"}},
        {{"010001A", "04"}, 0, {"A", "B"}},
        {{"010001Nope"}, 0, {"A", "B"}},
        {{"010000A"}, 0, {"A", "B"}},
        {{"010001"}, 0, {"A", "B"}},
        {{"010002C", "0400019", "020001"}, 1, {"C", "C", "|page", "?2"}},
        {{"0A0001"}, 1, {"?10"}},
        {{}, 1, {}},
    };
    for (const Case& c : cases) {
        Form f(kParts);
        f.Arm();
        f.Show(POSVIEW_PREVIEW, {"A", "B"});
        CPsfio store;
        store.ChgKey("/Item/View/Preview");
        CStringList list;
        for (const std::string& l : c.lines) list.AddTail(CString(l.c_str()));
        // With no lines this still stores a list under the key. Loading it succeeds and empties
        // the view, whereas a key without any list is refused and the view keeps its entries.
        store.SetData("CtrlList", &list);
        EXPECT_EQ(f.mng.PSFLoad(&store, "/Item/View/Preview", POSVIEW_PREVIEW), c.result) << c.lines.size();
        // The empty case has no first line, so lines[0] must not be read for it.
        EXPECT_EQ(Names(f, POSVIEW_PREVIEW), c.names) << (c.lines.empty() ? "" : c.lines[0]);
    }
    // No list under the key at all.
    Form f(kParts);
    f.Arm();
    f.Show(POSVIEW_ALL, {"A"});
    CPsfio empty;
    EXPECT_EQ(f.mng.PSFLoad(&empty, "/Item/View/All", POSVIEW_ALL), 0);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"A"}));
}

TEST(PosUndo, AFormThatCannotReadOneViewPutsEveryViewBack) {
    Form f(kParts);
    f.Arm();
    f.Show(POSVIEW_ALL, {"A"});
    f.Show(POSVIEW_PREVIEW, {"A"});
    CPsfio store;
    Form other(kParts);
    other.Arm();
    other.Show(POSVIEW_PREVIEW, {"B"});
    other.Show(POSVIEW_FIX, {"C"});
    ASSERT_EQ(other.mng.PSFSave(&store, "/Item/View/Preview", POSVIEW_PREVIEW), 1);
    ASSERT_EQ(other.mng.PSFSave(&store, "/Item/View/Fix", POSVIEW_FIX), 1);
    // "/Item/View/All" is missing: the views read so far are put back.
    ASSERT_EQ(f.mng.Rec(POSVIEW_EVERY), 1);
    int loaded = 1;
    for (const auto& k : kViewKeys) {
        loaded = f.mng.PSFLoad(&store, k.key, k.view);
        // Stopping at the first failure leaves the form half loaded, with Preview and Fix holding
        // the other form's entries and All its own. The two checks after the loop pin down that
        // state, so the restore below has something real to put back.
        if (!loaded) break;
    }
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(Names(f, POSVIEW_PREVIEW), (Lines{"B"}));
    EXPECT_EQ(Names(f, POSVIEW_FIX), (Lines{"C"}));
    // This relies on the Rec made before the first load. A view that was empty then has a record
    // too, so Fix is emptied again instead of keeping C.
    ASSERT_EQ(f.mng.RecCancel(POSVIEW_EVERY, 1), 1);
    EXPECT_EQ(Names(f, POSVIEW_ALL), (Lines{"A"}));
    EXPECT_EQ(Names(f, POSVIEW_FIX), Lines{});
    EXPECT_EQ(Names(f, POSVIEW_PREVIEW), (Lines{"A"}));
    // Cancelling uses up the record in every view, so a refused load leaves no extra undo step.
    for (BYTE v : {POSVIEW_ALL, POSVIEW_FIX, POSVIEW_PREVIEW}) EXPECT_EQ(Records(f, v), 0) << int(v);
}

}  // namespace
