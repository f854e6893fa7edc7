// Saving a form definition: a form built through the manager's own calls
// saves and loads back to an equal model at both levels, with its side
// data; the format's limits refuse with message 206 and agree with what the
// loader opens; write failures give their messages only with the save
// messages on.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../../formmng/tests/medfixture.h"
#include "formload.h"
#include "formloadfixture.h"
#include "formsave.h"
#include "grid.h"
#include "medrect.h"
#include "medtext.h"
#include "itemgroup.h"
#include "mnggroupitem.h"
#include "ovdgroup.h"
#include "plat/msgseam.h"
#include "qivpsfio.h"

using medtest::MedFixture;

namespace {

std::vector<unsigned> Messages() {
    std::vector<unsigned> out;
    for (const auto& m : plat::msgseam::Recorded()) out.push_back(m.number);
    return out;
}

// What a reload must give back, item by item and partition by partition.
std::vector<std::string> Describe(CManageMedItm& mng) {
    std::vector<std::string> out;
    CMedGroupList& groups = mng.GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        CMedGroup* g = groups.GetNext(pos);
        std::ostringstream s;
        s << "part " << g->GetName().str() << " h" << g->GetHeight() << " items" << g->GetItemList().GetCount()
          << " graphs" << g->GetGraphItemList().GetCount();
        out.push_back(s.str());
    }
    // The loader opens alphanumeric items as mixed ones and puts literals
    // behind the items of the record table: items are compared by name.
    std::vector<std::string> items;
    CMedItemList& list = mng.GetItemList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedItem* item = list.GetNext(pos);
        const bool ank = item->GetKind() == MEDKIND_ANK;
        std::ostringstream s;
        s << item->GetItemName().str() << " kind" << (ank ? MEDKIND_MIX : item->GetKind()) << " type"
          << int(ank ? 0x24 : item->GetType()) << " at"
          << item->GetItmPos().x << "," << item->GetItmPos().y << " len" << item->GetLength() << " rep"
          << item->GetRepflag() << "x" << item->GetRepcnt() << " parent"
          << (item->GetParent() != nullptr ? item->GetParent()->GetItemName().str() : "-") << " lock"
          << int(item->GetLockMode());
        if (auto* text = dynamic_cast<CMedItemText*>(item)) s << " font" << text->GetFontName().str();
        if (auto* format = dynamic_cast<CItemFormat*>(item))
            s << " sign" << int(format->GetSigntype()) << "/" << format->GetSigncolorflag() << "/"
              << int(format->GetSigncolor());
        if (auto* rc = dynamic_cast<CItemRC*>(item)) s << " caption" << rc->GetCaption().str();
        if (auto* radio = dynamic_cast<CMedItemRadio*>(item)) s << " group" << radio->GetRadioGroup().str();
        if (CMedItemGrp* root = mng.GetMngGroupItem()->GetRootGroup(item)) {
            CMedItemList members;
            mng.GetMngGroupItem()->Expand(root, &members);
            s << " grouped" << members.GetCount() << (root->GetLockMode() ? " locked" : "");
        }
        items.push_back(s.str());
    }
    std::sort(items.begin(), items.end());
    out.insert(out.end(), items.begin(), items.end());
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        CGraphItemList& graphs = groups.GetNext(pos)->GetGraphItemList();
        for (POSITION at = graphs.GetHeadPosition(); at;) {
            COvdItemGraph* graph = graphs.GetNext(at);
            COvdItemGrp* root = mng.GetMngGroupItem()->GetRootGroup(static_cast<COvdItem*>(graph));
            out.push_back("graph kind" + std::to_string(graph->GetKind()) + " lock" +
                          std::to_string(graph->GetLockMode()) + " grouped" +
                          std::to_string(mng.GetMngGroupItem()->GetCount(root)));
        }
    }
    CPsfio views;
    mng.PSFView(&views, 1);
    LPBYTE data = nullptr;
    DWORD size = 0;
    if (views.MemSave(&data, &size)) {
        out.push_back("views " + std::string(reinterpret_cast<const char*>(data), size));
        CPsfio::MemFree(data);
    }
    return out;
}

// The fixture form with the kinds it lacks: a mixed item, a check box and
// a media item that shows an overlay file.
struct SaveForm : MedFixture {
    explicit SaveForm(bool choices) {
        mixed = Add(MEDKIND_MIX, 0, head, "Remark", 2400, 100, 1600, 120);
        mixed->SetLength(12);
        // Two faces: each item must find its own again through the font numbers.
        static_cast<CMedItemText*>(amount)->SetFontName("IPAGothic");
        // A sign of its own keeps the numeric item's longer record.
        auto* sign = dynamic_cast<CItemFormat*>(amount);
        sign->SetSigntype(2);
        sign->SetSigncolorflag(1);
        sign->SetSigncolor(3);
        media = Add(MEDKIND_MEDIA, 0, head, "Logo", 4200, 100, 800, 400);
        if (choices) {
            check = Add(MEDKIND_CHECK, 0, body, "Agree", 4200, 700, 600, 120);
            static_cast<CItemRC*>(dynamic_cast<CMedItemCheck*>(check))->SetCaption("Agree");
            // A two-dimensional code keeps the longer extension record.
            qr = static_cast<CMedItemBar*>(Add(MEDKIND_BAR, 0, body, "Matrix", 4200, 900, 300, 300));
            qr->SetBc(216);
            qr->SetLength(20);
        } else {
            // Without radio buttons and check boxes the form fits the older level.
            for (CMedItem* item : {static_cast<CMedItem*>(radio1), static_cast<CMedItem*>(radio2)}) {
                mng.DelMedItemList(item);
                body->DelItem(item);
                delete item;
            }
            radio1 = radio2 = nullptr;
        }
        const std::pair<CMedItem*, int> lengths[] = {{title, 10}, {amount, 6}, {mark, 2}, {code, 8}, {addon, 5}};
        for (auto [item, length] : lengths) item->SetLength(static_cast<short>(length));
        mng.SetDspMessageFlag(0);
        mng.GetMedConstMng()->InitPosMng();
        SideData();
    }
    // A group with a graphic, a locked item and graphic, a hidden partition.
    void SideData() {
        CMedItemList items;
        items.AddTail(mark);
        items.AddTail(code);
        CGraphItemList graphs;
        graphs.AddTail(frame);
        mng.GetMngGroupItem()->RecStart();
        ASSERT_NE(mng.CreateGroupItem(&items, &graphs, nullptr, nullptr), nullptr);
        mng.GetMngGroupItem()->RecStop();
        mng.AddMedItemSelect(title);
        mng.LockSelect(nullptr, nullptr);
        mng.ClearSelect();
        rule->Lock(MEDLOCK_USER);
        ASSERT_EQ(mng.GetPosMng()->HideGroup(CString("Head"), POSVIEW_ALL), 1);
        mng.GetPosMng()->UpdateOutInfo(POSVIEW_EVERY);
    }
    CMedItem* mixed = nullptr;
    CMedItem* media = nullptr;
    CMedItem* check = nullptr;
    CMedItemBar* qr = nullptr;
};

class FormSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        plat::msgseam::Clear();
    }
    std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    static int Save(CManageMedItm& mng, const std::string& path) {
        CGrid grid;
        CString out;
        return mng.SaveFile(path.c_str(), grid, 0, out, 1);
    }
    QTemporaryDir dir;
};

BYTE StoredLevel(const std::string& path) {
    CSmdConverter reader(1);
    if (reader.ReadMain(path.c_str(), 1) < 0) return 0;
    return reader.GetInMedPB().bLevel;
}

}  // namespace

// Saved and loaded back, the form is the same model at the current level
// (radio buttons and a check box need it) and at the older level; the save
// leaves the model as it found it.
TEST_F(FormSave, RoundTripBothLevels) {
    struct Case {
        bool choices;
        bool older;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.older ? "older level" : "current level");
        SaveForm form(c.choices);
        const auto before = Describe(form.mng);
        const std::string path = Path(c.older ? "older.pmd" : "current.pmd");
        ASSERT_EQ(Save(form.mng, path), 1) << ::testing::PrintToString(Messages());
        EXPECT_EQ(Describe(form.mng), before);
        EXPECT_EQ(StoredLevel(path) < 135, c.older);

        CManageMedItm loaded;
        loaded.SetDspMessageFlag(0);
        ASSERT_EQ(formloadtest::Load(loaded, path), 1) << ::testing::PrintToString(Messages());
        EXPECT_EQ(Describe(loaded), before);
    }
}

// A partition more than the loader opens, or a 257th font face, refuses the
// save with message 206 whatever the message flag; one less saves.
TEST_F(FormSave, LimitsRefuseWithMessage206) {
    struct Case {
        const char* what;
        int extra;
        bool saves;
    };
    const Case partitions[] = {{"999 partitions", MEDGROUP_MAX, true}, {"1000 partitions", MEDGROUP_MAX + 1, false}};
    for (const Case& c : partitions) {
        SCOPED_TRACE(c.what);
        plat::msgseam::Clear();
        CManageMedItm mng;
        mng.SetDspMessageFlag(0);
        for (int i = 0; i < c.extra; ++i) {
            CMedGroup* group = mng.CreateGroup();
            CString name;
            name.Format("P%03d", i);
            group->SetName(name);
            group->SetHeight(10);
            // The designer stops at the limit; a form from elsewhere may not.
            mng.GetGroupList().AddTail(group);
        }
        const std::string path = Path("parts.pmd");
        EXPECT_EQ(Save(mng, path), c.saves ? 1 : 0);
        EXPECT_EQ(Messages(), c.saves ? std::vector<unsigned>{} : std::vector<unsigned>{206});
        if (!c.saves) continue;
        CManageMedItm loaded;
        loaded.SetDspMessageFlag(0);
        EXPECT_EQ(formloadtest::Load(loaded, path, 0), 1);
        EXPECT_EQ(loaded.GetGroupCount(), c.extra);
    }
    const Case fonts[] = {{"256 fonts", 256, true}, {"257 fonts", 257, false}};
    for (const Case& c : fonts) {
        SCOPED_TRACE(c.what);
        plat::msgseam::Clear();
        MedFixture form;
        form.mng.SetDspMessageFlag(0);
        // The fixture's own items use one face; the others bring the rest.
        for (int i = 1; i < c.extra; ++i) {
            CString name;
            name.Format("F%03d", i);
            CMedItem* item = form.Add(MEDKIND_ANK, 0, form.head, name, 10 * i, 500, 10, 10);
            CString face;
            face.Format("Face %03d", i);
            static_cast<CMedItemText*>(item)->SetFontName(face);
        }
        EXPECT_EQ(Save(form.mng, Path("fonts.pmd")), c.saves ? 1 : 0);
        if (!c.saves) {
            EXPECT_EQ(Messages(), std::vector<unsigned>{206});
        }
    }
}

// Write failures: the mapped message with the save messages on, silence
// with them off, result 0 either way.
TEST_F(FormSave, WriteFailureMessages) {
    struct Case {
        std::string path;
        int flag;
        std::vector<unsigned> shown;
    };
    const Case cases[] = {
        {"", 1, {201}},
        {"", 0, {}},
        {Path("missing/form.pmd"), 1, {219}},
        {Path("missing/form.pmd"), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " flag " + std::to_string(c.flag));
        plat::msgseam::Clear();
        SaveForm form(true);
        CMedGroup* id = form.mng.CreateGroup();
        id->SetName("Ident");
        form.mng.SetIdGrp(id);
        form.mng.SetDspSaveMessageFlag(c.flag);
        EXPECT_EQ(Save(form.mng, c.path), 0);
        EXPECT_EQ(Messages(), c.shown);
        // The identification partition is out of the list again.
        EXPECT_EQ(form.mng.GetGroupCount(), 2);
        EXPECT_EQ(form.mng.GetGroupList().Find(id), nullptr);
    }
}

namespace {

std::vector<std::string> g_traces;

void KeepTrace(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (context.category != nullptr && std::string(context.category) == FORMSAVE_LOG_CATEGORY)
        g_traces.push_back(text.toStdString());
}

}  // namespace

// A side file that cannot be written leaves the save's result as it is (the
// definition is written) and is traced; the side-file switch 0 leaves an
// existing side file untouched.
TEST_F(FormSave, SideFileFailureIsTraced) {
    const std::string path = Path("form.pmd");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("form.psf"))));
    g_traces.clear();
    const QtMessageHandler before = qInstallMessageHandler(KeepTrace);
    SaveForm form(true);
    EXPECT_EQ(Save(form.mng, path), 1);
    qInstallMessageHandler(before);
    ASSERT_EQ(g_traces.size(), 1u);
    EXPECT_NE(g_traces[0].find("side file: writing the file failed"), std::string::npos) << g_traces[0];
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isFile());

    const std::string other = Path("other.pmd");
    QFile side(QString::fromStdString(Path("other.psf")));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.write("kept");
    side.close();
    CGrid grid;
    CString out;
    EXPECT_EQ(form.mng.SaveFile(other.c_str(), grid, 0, out, 0), 1);
    ASSERT_TRUE(side.open(QIODevice::ReadOnly));
    EXPECT_EQ(side.readAll().toStdString(), "kept");
}

namespace {

std::string Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

}  // namespace

// A loaded form saved again gives the same definition, byte for byte. The
// first load opens alphanumeric items as mixed ones and moves literals
// behind the record items, so the bytes settle from the second save on.
TEST_F(FormSave, ReloadedFormSavesTheSameBytes) {
    for (const bool choices : {true, false}) {
        SCOPED_TRACE(choices ? "current level" : "older level");
        SaveForm form(choices);
        ASSERT_EQ(Save(form.mng, Path("0.pmd")), 1);
        CManageMedItm once, twice;
        for (CManageMedItm* mng : {&once, &twice}) mng->SetDspMessageFlag(0);
        ASSERT_EQ(formloadtest::Load(once, Path("0.pmd")), 1);
        ASSERT_EQ(Save(once, Path("1.pmd")), 1);
        ASSERT_EQ(formloadtest::Load(twice, Path("1.pmd")), 1);
        ASSERT_EQ(Save(twice, Path("2.pmd")), 1);
        EXPECT_EQ(Bytes(Path("2.pmd")), Bytes(Path("1.pmd")));
    }
}

// The colour table carries the custom colours (16-31): a saved and reopened
// form has all 32 drawing colours it had, the basic ones included.
TEST_F(FormSave, CustomColoursSurviveARoundTrip) {
    CManageMedItm mng;
    mng.SetDspMessageFlag(0);
    for (int i = 16; i < 32; ++i) mng.GetMedColorHead()[i] = RGB(i * 7, 255 - i, i * 3);
    mng.GetMedColorHead()[31] = RGB(255, 255, 255);
    ASSERT_EQ(Save(mng, Path("colours.pmd")), 1);
    CManageMedItm loaded;
    loaded.SetDspMessageFlag(0);
    for (int i = 0; i < 32; ++i) loaded.GetMedColorHead()[i] = RGB(1, 2, 3);
    for (int i = 0; i < 16; ++i) loaded.GetMedColorHead()[i] = mng.GetMngDrawColor(i);  // not in the file
    ASSERT_EQ(formloadtest::Load(loaded, Path("colours.pmd")), 1);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(loaded.GetMngDrawColor(i), mng.GetMngDrawColor(i)) << i;
}

// An empty form: the form constants, colour table, name pool header with its
// padding and the two padding slots, in a block of a multiple of 256 bytes.
TEST_F(FormSave, EmptyFormSizes) {
    CManageMedItm mng;
    CSmdConverter writer(0);
    tagICNVWK* table = writer.GetWriteTable();
    CGrid grid;
    CString out;
    CMapStringToPtr fonts;
    CRadioGrpMap radios;
    const int total = mng.saveCalcCNVWK(table, 0, out, grid, fonts, radios);
    EXPECT_EQ(total % 256, 0);
    EXPECT_GT(total, 0);
    std::vector<std::pair<int, int>> filled;
    for (int slot = 0; slot < CNVWK_WRITE_SLOTS; ++slot)
        if (table[slot].wLength != 0) filled.emplace_back(slot, table[slot].wLength);
    const int pad56 = 256 - (1024 + 70) % 256;
    const int pad64 = 256 - (1024 + 70 + pad56 + 36) % 256;
    EXPECT_EQ(filled, (std::vector<std::pair<int, int>>{{0, 1024}, {33, 70}, {56, pad56}, {59, 36}, {64, pad64}}));
    EXPECT_EQ(total, 1024 + 70 + pad56 + 36 + pad64);
}

// The converter's write codes and their messages, shown only with the save
// messages on.
TEST_F(FormSave, WriteCodeMessages) {
    const std::pair<int, unsigned> codes[] = {
        {-401, 2},   {-326, 2},   {-323, 2},   {-314, 2},   {-313, 2},   {-353, 206}, {-325, 221},
        {-324, 221}, {-319, 221}, {-318, 221}, {-301, 221}, {-317, 220}, {-316, 220}, {-312, 220},
        {-309, 220}, {-315, 214}, {-302, 219}, {-254, 201}, {-300, 201},
    };
    CManageMedItm mng;
    for (const auto& [code, message] : codes) {
        for (const int flag : {1, 0}) {
            SCOPED_TRACE(std::to_string(code) + " flag " + std::to_string(flag));
            plat::msgseam::Clear();
            mng.SetDspSaveMessageFlag(flag);
            mng.ErrMsgWriteMain(code);
            EXPECT_EQ(Messages(), flag ? std::vector<unsigned>{message} : std::vector<unsigned>{});
        }
    }
}
