// Forms saved by the form model, read back through the reader's calls with
// the provider the library registers when it loads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "../../../model/formmng/tests/medfixture.h"
#include "grid.h"
#include "managemeditm.h"
#include "medconst.h"
#include "medgroup.h"
#include "meditem.h"
#include "ovdline.h"
#include "qivmedia.h"
#include "slotlayout.h"

namespace {

struct Walked {
    FRHEADER header{};
    std::vector<FRITEM> items;
    std::vector<std::string> groups;  // "name:member,member"
};

int Walk(const std::string& path, Walked& out) {
    FRCTL ctl;
    int rc = fcrmain(&ctl, path.c_str(), 0, 0);
    if (rc < 0) return rc;
    EXPECT_EQ(frmedchk(&ctl), FR_DELIVERED);
    EXPECT_EQ(frmdinit(&ctl), FR_OK);
    EXPECT_EQ(frflvchk(&ctl, 1, 1), FR_DELIVERED);
    EXPECT_EQ(frmdcst(&ctl, &out.header), FR_DELIVERED);
    EXPECT_EQ(frflvchk(&ctl, 2, 1), FR_DELIVERED);
    FRITEM item;
    while (frmditm(&ctl, &item) == FR_DELIVERED) out.items.push_back(item);
    EXPECT_EQ(frflvchk(&ctl, 3, 1), FR_DELIVERED);
    FRGROUP group;
    while (frmdgrp(&ctl, 1, &group, nullptr) == FR_DELIVERED) {
        std::string s = std::string(group.caName) + ":";
        char member[FR_SHORT];
        while (frmdgrp(&ctl, 2, nullptr, member) == FR_DELIVERED) s += std::string(member) + ",";
        out.groups.push_back(s);
    }
    return fcrcancel(&ctl);
}

class FormProvider : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    // The model's fixture form with lengths for its data items, saved.
    std::string SaveFixture(medtest::MedFixture& form) {
        const std::pair<CMedItem*, int> lengths[] = {
            {form.title, 10}, {form.amount, 6}, {form.mark, 2}, {form.code, 8}, {form.addon, 5}};
        for (auto [item, length] : lengths) item->SetLength(static_cast<short>(length));
        form.mng.SetDspMessageFlag(0);
        form.mng.GetMedConstMng()->InitPosMng();
        const std::string path = Path("FORM.pmd");
        CGrid grid;
        CString outName;
        EXPECT_EQ(form.mng.SaveFile(path.c_str(), grid, 0, outName, 0), 1);
        return path;
    }

    QTemporaryDir dir;
};

std::vector<std::string> Names(const Walked& w) {
    std::vector<std::string> out;
    for (const FRITEM& f : w.items) out.emplace_back(f.caName);
    return out;
}

}  // namespace

// The reader gives the saved form's header, its data items with their
// slots where the slot layout puts them (the page records' drawer reads
// them there), every record followed by its members, and the partitions
// with their members; drawn-only items never reach the engine.
TEST_F(FormProvider, SavedFormReadsBack) {
    medtest::MedFixture form;
    // Two names alike in their first six bytes.
    form.Add(MEDKIND_ANK, 0, form.head, "Amount2", 200, 450, 600, 120)->SetLength(4);
    const std::string path = SaveFixture(form);
    Walked w;
    ASSERT_EQ(Walk(path, w), FR_OK);

    const FRHEADER& h = w.header;
    EXPECT_EQ(h.lFileSize, static_cast<uint32_t>(QFile(QString::fromStdString(path)).size()));
    EXPECT_EQ(h.cCurrent, 1);
    EXPECT_GE(h.sVersion, FR_VERSION_EXT);
    EXPECT_EQ(h.cFormat, 0x20);  // a form with partitions
    EXPECT_GT(h.sLinePitch, 0);
    EXPECT_EQ(h.cPaperCode, 4);

    // Reloaded by the model, the same form gives the same slots.
    CManageMedItm model;
    model.SetDspMessageFlag(0);
    CGrid grid;
    unsigned char textFlag = 0;
    CString text;
    CTypedPtrList<CPtrList, COvdItemGraph*> lines;
    ASSERT_EQ(model.LoadFile(path.c_str(), grid, textFlag, text, lines, 0), 1);
    while (!lines.IsEmpty()) delete lines.RemoveHead();
    std::vector<slotlayout::FormSlot> placed;
    ASSERT_TRUE(slotlayout::FormSlots(model, h.sPageLength, placed));
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(h.cPrefix != 0, placed.front().place.prefix != 0);
    for (const slotlayout::FormSlot& s : placed) {
        const std::string name = static_cast<const char*>(s.item->GetItemName());
        SCOPED_TRACE(name);
        bool found = false;
        for (const FRITEM& f : w.items)
            if (name == f.caName) {
                found = true;
                EXPECT_EQ(f.sOffset, s.place.offset);
                EXPECT_EQ(f.sDataLength, s.place.length);
            }
        EXPECT_TRUE(found);
    }

    const std::vector<std::string> names = Names(w);
    for (const char* drawnOnly : {"Caption", "Choice1", "Choice2"})
        EXPECT_EQ(std::find(names.begin(), names.end(), drawnOnly), names.end()) << drawnOnly;
    const auto detail = std::find(names.begin(), names.end(), "Detail");
    ASSERT_NE(detail, names.end());
    const FRITEM& record = w.items[static_cast<size_t>(detail - names.begin())];
    EXPECT_EQ(record.cType, FR_TYPE_RECORD);
    ASSERT_EQ(record.sMembers, 1);
    ASSERT_NE(detail + 1, names.end());
    EXPECT_EQ(*(detail + 1), "Amount");

    std::vector<std::string> shorts;
    for (const FRITEM& f : w.items) shorts.emplace_back(f.caShort);
    std::sort(shorts.begin(), shorts.end());
    EXPECT_EQ(std::adjacent_find(shorts.begin(), shorts.end()), shorts.end());

    ASSERT_EQ(w.groups.size(), 2u);
    EXPECT_EQ(w.groups[0].rfind("Head:", 0), 0u) << w.groups[0];
    EXPECT_NE(w.groups[0].find("Title,"), std::string::npos) << w.groups[0];
    EXPECT_NE(w.groups[1].find("Amount,"), std::string::npos) << w.groups[1];
}

// The header's format and the first group's name tell the engine what a
// form is: by its partitions, or without any by the model's format type.
TEST_F(FormProvider, FormatFromTheFormatType) {
    const struct {
        int formatType;
        const char* partition;  // null: none
        BYTE format;
        const char* firstGroup;
    } cases[] = {
        {0, "Head", 0x20, "Head"},  {1, "Head", 0x20, "PAGE"}, {2, "Head", 0x20, "COLUMN"},
        {4, "Seals", 0x20, "TAC"},  {5, "DE", 0x20, "DE"},     {0, nullptr, 0x00, nullptr},
        {1, nullptr, 0x00, nullptr}, {2, nullptr, 0x40, nullptr}, {4, nullptr, 0x40, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.formatType) + (c.partition ? c.partition : "-"));
        CManageMedItm mng;
        mng.SetFormatType(c.formatType);
        mng.SetDspMessageFlag(0);
        if (c.partition) {
            CMedGroup* group = mng.CreateGroup();
            group->SetName(c.partition);
            mng.InsertMedGroupAfter(group, nullptr, 1);
        }
        mng.GetMedConstMng()->InitPosMng();
        const std::string path = Path("FORMAT.pmd");
        CGrid grid;
        CString outName;
        ASSERT_EQ(mng.SaveFile(path.c_str(), grid, 0, outName, 0), 1);
        Walked w;
        ASSERT_EQ(Walk(path, w), FR_OK);
        EXPECT_EQ(w.header.cFormat, c.format);
        ASSERT_EQ(w.groups.size(), c.firstGroup ? 1u : 0u);
        if (c.firstGroup) {
            EXPECT_EQ(w.groups[0], std::string(c.firstGroup) + ":");
        }
    }
}

// Places, heights and the page's depth in the unit of the line pitch;
// spacing bytes from the partitions' print controls.
TEST_F(FormProvider, PartitionGeometryAndSpacing) {
    CManageMedItm mng;
    mng.SetFormatType(5);
    mng.SetDspMessageFlag(0);
    tagmedConst* c = mng.GetMedConst();
    c->SetWord(MEDCONST_LINEPITCH, 120);
    c->SetWord(MEDCONST_MEDHEIGHT, 2400);
    const struct {
        const char* name;
        int fixedAt;  // -1 relative
        unsigned before, beforeLines, after, afterLines;
        BYTE cBefore, cAfter;
        uint16_t start;
    } cases[] = {
        {"PH", -1, GRPCTRL_LINES, 0, GRPCTRL_LINES, 0, 0x00, 0x00, 0},
        {"DE", -1, GRPCTRL_LINES, 2, GRPCTRL_LINES, 3, 0x02, 0x03, 0},
        {"CF", -1, GRPCTRL_LINES, 1, GRPCTRL_NEWPAGE, 0, 0x01, 0x80, 0},
        {"PF", 2160, GRPCTRL_LINES, 0, GRPCTRL_LINES, 0, 0x80, 0x00, 2160},
    };
    for (const auto& k : cases) {
        CMedGroup* group = mng.CreateGroup();
        group->SetName(k.name);
        group->SetHeight(240);
        if (k.fixedAt >= 0) {
            group->SetKind(0);
            group->SetPosInPage(static_cast<unsigned short>(k.fixedAt));
        }
        group->SetBeforControl(k.before);
        group->SetBeforPrint(k.beforeLines);
        group->SetAfterControl(k.after);
        group->SetAfterPrint(k.afterLines);
        mng.InsertMedGroupAfter(group, nullptr, 1);
    }
    mng.GetMedConstMng()->InitPosMng();
    const std::string path = Path("GEOMETRY.pmd");
    CGrid grid;
    CString outName;
    ASSERT_EQ(mng.SaveFile(path.c_str(), grid, 0, outName, 0), 1);

    FRCTL ctl;
    ASSERT_EQ(fcrmain(&ctl, path.c_str(), 0, 0), FR_OK);
    EXPECT_EQ(ctl.stHeader.sLinePitch, 120);
    EXPECT_EQ(ctl.stHeader.sPageDepth, 2400);
    ASSERT_EQ(frmdinit(&ctl), FR_OK);
    ASSERT_EQ(frflvchk(&ctl, 3, 1), FR_DELIVERED);
    FRGROUP g;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(frmdgrp(&ctl, 1, &g, nullptr), FR_DELIVERED);
        EXPECT_STREQ(g.caName, k.name);
        EXPECT_EQ(g.cBefore, k.cBefore);
        EXPECT_EQ(g.cAfter, k.cAfter);
        EXPECT_EQ(g.sStart, k.start);
        EXPECT_EQ(g.sHeight, 240);
    }
    EXPECT_EQ(frmdgrp(&ctl, 1, &g, nullptr), FR_NOMORE);
    fcrcancel(&ctl);
}

TEST_F(FormProvider, FormsThatCannotBeOpened) {
    QFile junk(QString::fromStdString(Path("JUNK.pmd")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(2048, 'x'));
    junk.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("FOLDER.pmd"));
    struct Case {
        const char* name;
        int rc;
    };
    const Case cases[] = {{"MISSING.pmd", FR_ERR_NOTFOUND}, {"JUNK.pmd", FR_ERR_FORMAT}, {"FOLDER.pmd", FR_ERR_READ}};
    for (const Case& c : cases) {
        FRCTL ctl;
        EXPECT_EQ(fcrmain(&ctl, Path(c.name).c_str(), 0, 0), c.rc) << c.name;
    }
}

// The kinds that take record bytes are exactly those the type table gives
// data to: a kind with a type but no slot, or the other way round, would
// move every later item's slot between the engine and the drawer.
TEST(FormProviderKinds, TypeTableAndSlotsAgree) {
    size_t count = 0;
    const qivmedia::KindType* table = qivmedia::KindTypeTable(&count);
    for (size_t i = 0; i < count; ++i) {
        const bool data = table[i].type != FR_TYPE_NONE && table[i].type != FR_TYPE_RECORD;
        EXPECT_EQ(slotlayout::KindHasSlot(table[i].itemKind), data) << table[i].itemKind;
    }
}
