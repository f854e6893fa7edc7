// Form item manager, the form's side file: the check identifier and the
// file's path, a form written in the save's order and read back in the
// load's order to the same groups, locks, views and repeated literals, and
// the refusals that leave the model as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "itemgroup.h"
#include "ltrrepdata.h"
#include "medfixture.h"
#include "ovdgroup.h"
#include "psflist.h"
#include "qivpsfio.h"

using medtest::MedFixture;

namespace {

// --- identities and paths ---------------------------------------------------------------------------

TEST(SideFile, CheckIdentifierAndPath) {
    struct IdCase {
        // Stored as 16-bit words at the five offsets listed below, in this order.
        int counts[5];
        const char* id;
    };
    // Each word becomes at least four lower-case hex digits. It is read as signed, so -1 is stored
    // as FFFF and comes out as eight digits, ffffffff: the identifier has no fixed length, and 20
    // digits are just its shortest form.
    const IdCase ids[] = {
        {{1, 2, 3, 4, 5}, "00010002000300040005"},
        {{0, 0x7FFF, 0xABC, 0x1234, 0}, "00007fff0abc12340000"},
        {{-1, 0, 0, 0, -2}, "ffffffff000000000000fffffffe"},
    };
    for (const IdCase& c : ids) {
        CManageMedItm mng;
        const int offsets[] = {74, 78, 80, 90, 94};
        for (int i = 0; i < 5; ++i)
            mng.GetMedConst()->SetWord(offsets[i], static_cast<uint16_t>(c.counts[i]));
        EXPECT_EQ(mng.GetPSFCheckID().str(), c.id);
    }
    // The endings pmd and PXD are replaced, the latter in capitals; a name with no ending or a
    // different one keeps its text and gets .psf appended, as form.ovd becomes form.ovd.psf.
    const std::pair<const char*, const char*> paths[] = {
        {"dir/form.pmd", "dir/form.psf"},
        {"form.PXD", "form.psf"},
        {"form", "form.psf"},
        {"form.ovd", "form.ovd.psf"},
    };
    for (const auto& [path, psf] : paths) EXPECT_EQ(CManageMedItm::GetPSFPath(path).str(), psf) << path;
}

// --- a form and its side file -----------------------------------------------------------------------

// The fixture form with the identities a loaded form has: its items and
// its partitions' graphics numbered in list order.
struct Form : MedFixture {
    // The side file refers to items and graphics by number, so both must be numbered before
    // anything is written or read. The graphics of all partitions go into one list first, so that
    // numbering runs on across partitions instead of starting again in each.
    Form() {
        mng.SetUID(mng.GetItemList());
        CGraphItemList graphs;
        for (POSITION pos = mng.GetGroupList().GetHeadPosition(); pos;)
            graphs.AddTail(&mng.GetGroupList().GetNext(pos)->GetGraphItemList());
        mng.SetUID(graphs);
    }
};

// What the side file carries, in comparable form.
struct State {
    // An item outside any group leaves an empty member list, such as "Title:;", so joining a group
    // and leaving one both change the text.
    std::string groups;  // per item and graphic: the members of its root group
    std::string locks;
    // Compared byte for byte; PrintTo reports just the size, because the data is not text.
    std::string views;  // the views' side data
    std::string reps;
    bool operator==(const State&) const = default;
    friend void PrintTo(const State& s, std::ostream* os) {
        *os << "groups " << s.groups << "\nlocks " << s.locks << "\nviews " << s.views.size()
            << " bytes\nreps " << s.reps;
    }
};

// The data is copied into the string before MemFree releases it. Passing the size keeps zero bytes
// that a plain C string would end at.
std::string Image(CPsfio& psf) {
    LPBYTE data = nullptr;
    DWORD size = 0;
    if (!psf.MemSave(&data, &size)) return "<no image>";
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CPsfio::MemFree(data);
    return bytes;
}

State Snapshot(Form& f) {
    State s;
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    CMedItemList& items = f.mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        s.groups += item->GetItemName().str() + ":";
        if (CMedItemGrp* root = groups->GetRootGroup(item)) {
            CMedItemList members;
            groups->Expand(root, &members);
            for (POSITION at = members.GetHeadPosition(); at;)
                s.groups += members.GetNext(at)->GetItemName().str() + ",";
            // A locked group adds a "G" in front of each of its members' entries, so the lock of a
            // group stays distinct from the lock of a single item.
            s.locks += root->GetLockMode() ? "G" : "";
        }
        s.groups += ";";
        s.locks += item->GetItemName().str() + "=" + std::to_string(item->GetLockMode()) + ";";
    }
    // The frame and the rule are of different classes; the casts give the list one common pointer
    // type.
    for (COvdItemGraph* graph : {static_cast<COvdItemGraph*>(f.frame), static_cast<COvdItemGraph*>(f.rule)}) {
        COvdItemGrp* root = groups->GetRootGroup(static_cast<COvdItem*>(graph));
        // For graphics the size of the root group is recorded instead of its members' names.
        s.groups += std::string(graph == f.frame ? "frame" : "rule") + ":" +
                    std::to_string(groups->GetCount(root)) + ";";
        s.locks += std::to_string(graph->GetLockMode()) + ";";
    }
    // The views are compared through their own saved form: PSFView with 1 writes them into an
    // empty CPsfio, whose bytes are then kept. A difference in the views therefore has to reach
    // the saved data to be noticed.
    CPsfio views;
    f.mng.PSFView(&views, 1);
    s.views = Image(views);
    CLtrRepList& reps = f.mng.GetRepStaticList();
    for (POSITION pos = reps.GetHeadPosition(); pos;) {
        CLtrRepData* rep = reps.GetNext(pos);
        s.reps += rep->m_name.str() + " " + std::to_string(rep->m_dir) + " " + std::to_string(rep->m_count) +
                  " " + std::to_string(rep->m_width) + " " + std::to_string(rep->m_height) + " " +
                  std::to_string(rep->m_limit);
        for (POSITION at = rep->m_itemList.GetHeadPosition(); at;)
            s.reps += " " + rep->m_itemList.GetNext(at).str();
        s.reps += ";";
    }
    return s;
}

// The written form: two groups (one with a graphic), locks on a group and
// a graphic, the partition Head hidden in the All view and Body shown twice
// more in the Preview view, and
// one repeated literal.
void Edit(Form& f) {
    // ASSERT macros need a function that returns void. A failed one leaves Edit alone, and the
    // caller runs on.
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    groups->RecStart();
    CMedItemList items;
    items.AddTail(f.mark);
    items.AddTail(f.code);
    CGraphItemList graphs;
    graphs.AddTail(f.frame);
    ASSERT_NE(f.mng.CreateGroupItem(&items, &graphs, nullptr, nullptr), nullptr);
    CMedItemList pair;
    pair.AddTail(f.title);
    pair.AddTail(f.caption);
    ASSERT_NE(f.mng.CreateGroupItem(&pair, nullptr, nullptr, nullptr), nullptr);
    groups->RecStop();
    // Mark alone is selected, but it already belongs to a group, so the lock covers Code and the
    // frame too. The groups must therefore exist before this step.
    f.mng.AddMedItemSelect(f.mark);
    f.mng.LockSelect(nullptr, nullptr);
    f.mng.ClearSelect();
    f.mng.ClearGraphSelect();
    // The rule belongs to no group, so it is locked directly and not through the selection.
    f.rule->Lock(MEDLOCK_USER);
    CPosMng* pos = f.mng.GetPosMng();
    ASSERT_EQ(pos->HideGroup(CString("Head"), POSVIEW_ALL), 1);
    ASSERT_NE(pos->ShowGroup(CString("Body"), 2, 1, POSVIEW_PREVIEW), nullptr);
    pos->UpdateOutInfo(POSVIEW_EVERY);
    // The form's list receives the pointer itself, so Edit must not delete the entry.
    auto* rep = new CLtrRepData;
    rep->m_name = "7";
    rep->m_dir = 1;
    // Three repetitions stand for the original and two copies, which is why two names follow. They
    // are names alone; no items are made for them here.
    rep->m_count = 3;
    rep->m_width = 400;
    rep->m_limit = 2;
    rep->m_itemList.AddTail("Caption001");
    rep->m_itemList.AddTail("Caption002");
    f.mng.GetRepStaticList().AddTail(rep);
}

// Every step of a save, in its order.
int Write(Form& f, const CString& path) {
    CPsfio psf;
    CPSFMedList items;
    CPSFOvdList graphs;
    // Both lists have to be filled before the group and lock steps, which take them as arguments.
    f.mng.SetPSFList(&items, &graphs);
    int ok = f.mng.PSFGroup(&psf, &items, &graphs, 1);
    // The results are joined with &=, not &&, so a failing step does not keep the later ones from
    // running; the sum is 1 only when all five steps return 1.
    ok &= f.mng.PSFLock(&psf, &items, &graphs, 1);
    ok &= f.mng.PSFView(&psf, 1);
    ok &= f.mng.PSFStaticRep(&psf, 1);
    return ok & f.mng.SavePSFile(&psf, path);
}

// The results of the load's steps, 0 for a step the load skips.
struct Read {
    int load = 0, reps = 0, group = 0, lock = 0, view = 0;
};

Read Load(Form& f, const CString& path) {
    Read r;
    CPsfio psf;
    r.load = f.mng.LoadPSFile(&psf, path, 0);
    // The repeated literals are read before the item lists are built, and a refusal there ends the
    // load with the later results still 0.
    if (r.load) r.reps = f.mng.PSFStaticRep(&psf, 0);
    if (!r.load || !r.reps) return r;
    CPSFMedList items;
    CPSFOvdList graphs;
    f.mng.SetPSFList(&items, &graphs);
    r.group = f.mng.PSFGroup(&psf, &items, &graphs, 0);
    // Locks are read only after the groups were accepted, but the views are read either way. That
    // is how a damaged group gives group 0, lock 0 and view 1.
    if (r.group) r.lock = f.mng.PSFLock(&psf, &items, &graphs, 0);
    r.view = f.mng.PSFView(&psf, 0);
    return r;
}

// Works on the side file's own path, not the form's, and opens it without a form, so no check
// identifier is compared.
void EditFile(const CString& path, const std::function<void(CPsfio&)>& edit) {
    CPsfio psf;
    ASSERT_TRUE(psf.FileLoad(path, 0));
    edit(psf);
    ASSERT_TRUE(psf.FileSave(path));
}

class SideFileIO : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        pmd = CString((dir.path() + "/form.pmd").toUtf8().constData());
        psf = CManageMedItm::GetPSFPath(pmd);
        // The form is changed before it is written, so every test starts with a side file on disk
        // and the matching form in memory.
        Edit(written);
        ASSERT_EQ(Write(written, pmd), 1);
    }
    // gtest builds a new fixture for each test, so each has a directory of its own, removed
    // together with its files at the end.
    QTemporaryDir dir;
    CString pmd, psf;
    Form written;
};

TEST_F(SideFileIO, ReadsBackWhatWasWritten) {
    Form read;
    const State before = Snapshot(read);
    const Read r = Load(read, pmd);
    // Each step returns 1 on success, so 5 means that none failed or was skipped.
    EXPECT_EQ(r.load + r.reps + r.group + r.lock + r.view, 5);
    EXPECT_EQ(Snapshot(read), Snapshot(written));
    // Without this check the comparison above would also hold if Edit and Load had both done
    // nothing.
    EXPECT_NE(Snapshot(read), before);

    CPsfio file;
    ASSERT_TRUE(file.FileLoad(psf, 0));
    file.ChgKey("/Item/Common");
    CString text;
    BYTE level = 0xFF, target = 0xFF;
    EXPECT_TRUE(file.GetData("CheckID", text));
    EXPECT_EQ(text, written.mng.GetPSFCheckID());
    EXPECT_TRUE(file.GetData("PSF", text));
    EXPECT_EQ(text.str(), "2");
    EXPECT_TRUE(file.GetData("Tessaline", text));
    EXPECT_EQ(text.str(), "V61L30");
    EXPECT_TRUE(file.GetData("PMD", level));
    EXPECT_EQ(level, written.mng.GetMedConst()->Byte(MEDCONST_LEVEL));
    EXPECT_TRUE(file.GetData("TargetAPP", target));
    EXPECT_EQ(target, written.mng.GetMedConst()->Byte(MEDCONST_TARGETAPP));
}

// Write starts from an empty CPsfio, so the overlay value put in here has to be carried over from
// the file already on disk.
TEST_F(SideFileIO, SavingKeepsTheOverlaySideData) {
    EditFile(psf, [](CPsfio& f) {
        f.ChgKey("/Ovd/Common");
        f.SetData("PSF", "2");
    });
    ASSERT_EQ(Write(written, pmd), 1);
    CPsfio file;
    ASSERT_TRUE(file.FileLoad(psf, 0));
    file.ChgKey("/Ovd/Common");
    CString kept;
    EXPECT_TRUE(file.GetData("PSF", kept));
    EXPECT_EQ(kept.str(), "2");
}

// Damage of the file or of one of its parts. A part marked 'w' is read as
// written, one marked '-' stays as the unread form had it.
struct Damage {
    const char* what;
    // Receives both the reading form and the file, because a mismatch can come from either: the
    // case of another form's identifier changes the reader and leaves the file as it is.
    std::function<void(Form& reader, const CString& psf)> apply;
    int load, reps, group, lock, view;
    const char* parts;  // groups, locks, views, reps
};

// Stores the list under the given key and name. The numbers are passed as text, the form in which
// the side file keeps item references.
void Set(const CString& psf, const char* key, const char* name, std::vector<const char*> ids) {
    EditFile(psf, [&](CPsfio& f) {
        CStringList list;
        for (const char* id : ids) list.AddTail(id);
        f.ChgKey(key);
        f.SetData(name, &list);
    });
}

// A row with 1, 1, 0, 0, 1 and "--ww" reads: file and repeated literals accepted, groups refused,
// locks skipped for that reason, views read. A missing check identifier is accepted, whereas a
// wrong one, or one that is not text, refuses the whole file.
const Damage kDamages[] = {
    {"no check identifier",
     [](Form&, const CString& psf) { EditFile(psf, [](CPsfio& f) { f.DelKey("/Item/Common"); }); }, 1, 1, 1,
     1, 1, "wwww"},
    {"another form's identifier",
     [](Form& reader, const CString&) { reader.mng.GetMedConst()->SetWord(80, 9); }, 0, 0, 0, 0, 0, "----"},
    {"an identifier that is no text",
     [](Form&, const CString& psf) {
         EditFile(psf, [](CPsfio& f) {
             f.ChgKey("/Item/Common");
             f.SetData("CheckID", 1);
         });
     },
     0, 0, 0, 0, 0, "----"},
    {"a cut file",
     [](Form&, const CString& psf) {
         QFile file(QString::fromUtf8(psf.str().c_str()));
         ASSERT_TRUE(file.resize(file.size() / 2));
     },
     0, 0, 0, 0, 0, "----"},
    {"a repeat entry naming another key",
     [](Form&, const CString& psf) {
         // The entry "7" is valid, but the second name spoils the list: no literal is taken over,
         // and the load stops before groups, locks and views.
         Set(psf, "/Item/Static/Repeat", "BaseItemList", {"7", "/Item/Common"});
     },
     1, 0, 0, 0, 0, "----"},
    {"a group member that does not exist",
     [](Form&, const CString& psf) {
         // Item 5 exists and 99 does not. The groups are refused as a whole, so no group with the
         // one good member is left behind.
         Set(psf, "/Item/Group/G0001", "MedList", {"5", "99"});
     },
     1, 1, 0, 0, 1, "--ww"},
    {"a damaged group name", [](Form&, const CString& psf) { Set(psf, "/Item/Group/Gx", "MedList", {"1"}); },
     1, 1, 0, 0, 1, "--ww"},
    {"a lock of an item that does not exist",
     [](Form&, const CString& psf) {
         // Item 1 could be locked, yet it must stay unlocked: all references are judged before any
         // lock is set on the model.
         Set(psf, "/Item/Lock", "MedList", {"1", "99"});
     },
     1, 1, 1, 0, 1, "w-ww"},
    {"a lock list that is no list",
     [](Form&, const CString& psf) {
         EditFile(psf, [](CPsfio& f) {
             f.ChgKey("/Item/Lock");
             f.SetData("OvdList", "2");
         });
     },
     1, 1, 1, 0, 1, "w-ww"},
    {"a view missing",
     [](Form&, const CString& psf) { EditFile(psf, [](CPsfio& f) { f.DelKey("/Item/View/Fix"); }); }, 1, 1, 1,
     1, 0, "ww-w"},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class SideFileDamage : public SideFileIO, public testing::WithParamInterface<Damage> {};

TEST_P(SideFileDamage, RefusedPartsLeaveTheModel) {
    const Damage& d = GetParam();
    Form read;
    // The damage comes before the first snapshot, so a change it makes to the reading form does
    // not count as one made by the load.
    d.apply(read, psf);
    const State before = Snapshot(read);
    const State expected = Snapshot(written);
    const Read r = Load(read, pmd);
    EXPECT_EQ(r.load, d.load);
    EXPECT_EQ(r.reps, d.reps);
    EXPECT_EQ(r.group, d.group);
    EXPECT_EQ(r.lock, d.lock);
    EXPECT_EQ(r.view, d.view);
    const State after = Snapshot(read);
    const std::string parts = d.parts;
    // In the same order as the characters of parts, so index i picks the matching field and mark.
    const std::string State::*fields[] = {&State::groups, &State::locks, &State::views, &State::reps};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The written form differs from the unread one in every part, so
        // either outcome shows.
        ASSERT_NE(before.*fields[i], expected.*fields[i]);
        EXPECT_TRUE(after.*fields[i] == (parts[i] == 'w' ? expected.*fields[i] : before.*fields[i]));
    }
}

// gtest accepts only letters, digits and underscores in these names, so "another form's
// identifier" becomes another_form_s_identifier. The texts must stay distinct after this
// replacement.
INSTANTIATE_TEST_SUITE_P(Damages, SideFileDamage, testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// In type 2 writing the views succeeds but leaves no key behind, and reading them back from the
// empty file succeeds too. In the fixture's usual form a missing view is a failure, as the last
// damage row shows.
TEST(SideFile, FormsWithOneViewKeepNoViews) {
    MedFixture f(2);
    CPsfio psf;
    EXPECT_EQ(f.mng.PSFView(&psf, 1), 1);
    CStringList keys;
    psf.GetChildList("/", &keys);
    EXPECT_TRUE(keys.IsEmpty());
    EXPECT_EQ(f.mng.PSFView(&psf, 0), 1);
}

}  // namespace
