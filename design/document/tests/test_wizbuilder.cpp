// The form builder on wizard answers made by hand: the partitions and
// repeat records of each form type, the three layouts, labels, add-ons,
// record items, the warnings and the item limit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "managemeditm.h"
#include "medbarcode.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "mngwizitem.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "qivcommon.h"
#include "registrydata.h"
#include "wizbuilder.h"
#include "wizitem.h"

namespace {

namespace seam = plat::msgseam;

// The tests compare the whole list of numbers, so an unexpected extra message fails them as surely
// as a missing one.
std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const auto& m : seam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

// The wizard's answers, the form and its initial values, and a builder on them.
class Build {
public:
    // The paper size goes into both the form's constants and the wizard's answers, and the two
    // have to agree. Headings are off until a test turns them on.
    Build(int width, int height) {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        // The recorded messages are shared by all tests, so those of an earlier one are dropped
        // here.
        seam::Clear();
        form.GetMedConst()->SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(width));
        form.GetMedConst()->SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(height));
        wiz.m_FormSize = CSize(width, height);
        wiz.m_bHeading = 0;
    }
    // Slip tests add an unwanted head or tail disabled instead of leaving it out, so that the list
    // keeps its head, body and tail in order.
    CWizGroup* Group(const char* name, int repeat = 0, BOOL enabled = TRUE) {
        auto* g = new CWizGroup(name, repeat);
        g->SetEnable(enabled);
        wiz.m_GroupList.AddTail(g);
        return g;
    }
    CWizItem* Item(CWizGroup* g, const char* name, int kind, int length) {
        // The class is picked from the kind, and the tests cast the result back by the same rule:
        // a numeric item to CWizItemNum, a barcode to CWizItemBar. A change here has to keep those
        // casts valid.
        CWizItem* w = kind == WIZKIND_NUMERIC                          ? new CWizItemNum
                      : kind == WIZKIND_MEDIA                          ? new CWizItemMedia
                      : kind == WIZKIND_BARCODE                        ? new CWizItemBar
                      : kind == WIZKIND_RADIO || kind == WIZKIND_CHECK ? new CWizItemRC
                                                                       : new CWizItem;
        // Indexed by the kind itself for kinds up to 4; the leading 0 only fills the place of kind
        // 0. Higher kinds are sorted out one by one, and those not named become mixed.
        static const int types[] = {0, WIZTYPE_ALNUM, WIZTYPE_NUMERIC, WIZTYPE_JAPANESE, WIZTYPE_MIXED};
        w->SetName(name);
        w->SetKind(kind);
        w->SetLength(static_cast<short>(length));
        w->SetType(static_cast<unsigned char>(kind <= 4                 ? types[kind]
                                              : kind == WIZKIND_MEDIA   ? WIZTYPE_MEDIA
                                              : kind == WIZKIND_BARCODE ? WIZTYPE_BARCODE
                                              : kind == WIZKIND_OCRB    ? WIZTYPE_ALNUM
                                                                        : WIZTYPE_MIXED));
        // The same object goes into the wizard's list and its group's list.
        wiz.m_ItemList.AddTail(w);
        g->m_ItemList.AddTail(w);
        return w;
    }
    // Items of the partition in its order, and the records of the form.
    std::vector<CMedItem*> Items(CMedGroup* part) {
        std::vector<CMedItem*> out;
        for (POSITION p = part->GetItemList().GetHeadPosition(); p;)
            out.push_back(part->GetItemList().GetNext(p));
        return out;
    }
    // Walks the form's own list rather than a partition's, so it also finds records, which belong
    // to no partition.
    std::vector<CMedItem*> OfKind(int kind) {
        std::vector<CMedItem*> out;
        for (POSITION p = form.GetItemList().GetHeadPosition(); p;) {
            CMedItem* item = form.GetItemList().GetNext(p);
            if (item->GetKind() == kind) out.push_back(item);
        }
        return out;
    }
    // The first group record found, or null if the form has none; the tests check for null before
    // they use it.
    CMedItemRec* RepeatRecord() {
        for (CMedItem* item : OfKind(MEDKIND_REC))
            if (item->GetRectype() == RECTYPE_GROUP) return static_cast<CMedItemRec*>(item);
        return nullptr;
    }
    // Partitions the test owns (the form only frees those appended).
    CMedGroup* Keep(CMedGroup* part) {
        // Kept in the order of the calls, and the summary tests rely on that: parts[3] is the
        // fourth partition built. A null from a failed build is stored harmlessly and handed back
        // for the test to check.
        parts.emplace_back(part);
        return part;
    }

    CMngWizItem wiz;
    CManageMedItm form;
    CRegistryData init;
    // Holds the addresses of the three members above, so they have to be declared before it and
    // outlive it.
    CWizFormBuilder builder{&wiz, &form, &init};
    // Declared last and therefore destroyed first, while the form is still there.
    std::vector<std::unique_ptr<CMedGroup>> parts;
};

TEST(WizBuilder, CardPlacesItsTitleAndItemsBetweenItsLines) {
    Build b(5954, 8416);
    b.wiz.m_Title = "TITLE";
    CWizGroup* g = b.Group("card");
    for (int i = 0; i < 3; ++i) b.Item(g, "ITEM", WIZKIND_TEXT, 10);
    CMedGroup* part = b.Keep(b.builder.BuildCard());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetHeight(), 8416u);
    EXPECT_EQ(part->GetName(), MyLoadString(226));
    std::vector<CMedItem*> items = b.Items(part);
    // The title and the three items.
    ASSERT_EQ(items.size(), 4u);
    CMedItem* title = b.OfKind(MEDKIND_LTR).at(0);
    // Centred across the paper: (5954 - 2160) / 2 = 1897.
    EXPECT_EQ(title->GetItmPos(), CPoint(1897, 120));
    // One line of its 21-point text, as the form file keeps it: the items
    // below lie under no part of the title's box.
    EXPECT_EQ(title->GetItmFrame(), CSize(2160, 210));
    EXPECT_EQ(static_cast<CMedItemLtr*>(title)->GetFontSize(), 210);
    // The first item's line; each further one is 120 lower although the boxes are only 105 high.
    // The x of 1008 leaves the heading column free even with headings off, and the width is 10
    // characters of 72.
    int y = 600;
    for (CMedItem* item : b.OfKind(MEDKIND_ANK)) {
        EXPECT_EQ(item->GetItmPos(), CPoint(1008, y));
        EXPECT_EQ(item->GetItmFrame(), CSize(720, 105));
        EXPECT_EQ(item->GetItemName(), "ITEM");
        y += 120;
    }
    EXPECT_TRUE(Messages().empty());
    // No group at all: no partition.
    Build none(5954, 8416);
    // Without a group the result is null, not an empty partition.
    EXPECT_EQ(none.builder.BuildCard(), nullptr);
}

TEST(WizBuilder, ColumnLayoutOpensANewColumnWhenOneIsFull) {
    Build b(5954, 8416);
    b.wiz.m_bHeading = 1;
    CWizGroup* g = b.Group("card");
    for (int i = 0; i < 7; ++i) b.Item(g, "ABCDEFGHIJKLMNOPQRST", WIZKIND_TEXT, 10);
    CMedGroup* part = b.Keep(new CMedGroup);
    // The area runs from 480 to 1200, which is six lines of 120. The seventh item would start at
    // 1200, outside it, and so goes to the top of a second column.
    b.builder.AddItems(part, g, 480, 1200, WIZCROSS_HEAD);
    std::vector<CMedItem*> items = b.OfKind(MEDKIND_ANK);
    std::vector<CMedItem*> labels = b.OfKind(MEDKIND_LTR);
    ASSERT_EQ(items.size(), 7u);
    ASSERT_EQ(labels.size(), 7u);
    const int ys[] = {480, 600, 720, 840, 960, 1080, 480};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // A column takes the heading's 1008, the item's 720 and a gap of 72, so the second begins
        // at 1800.
        const int column = i < 6 ? 0 : 1008 + 720 + 72;
        EXPECT_EQ(items[i]->GetItmPos(), CPoint(column + 1008, ys[i]));
        EXPECT_EQ(labels[i]->GetItmPos(), CPoint(column, ys[i]));
        // Twenty letters of 72 would need 1440; the heading is held to the 1008 of its column.
        EXPECT_EQ(labels[i]->GetItmFrame(), CSize(1008, 105));
        EXPECT_EQ(items[i]->GetGrpcrssID(), WIZCROSS_HEAD);
    }
    // Seven items and their seven headings all belong to the partition.
    EXPECT_EQ(b.Items(part).size(), 14u);
}

TEST(WizBuilder, SlipRepeatRecordFollowsTheAnswers) {
    const struct {
        const char* what;
        // With multi set, fold is the number of rows in a column; with multi 0 there is one column
        // and fold plays no part, as the last case shows with a fold of 1 and a limit of 40.
        int multi, repeat, fold, pitch;
        bool tail;
        // The columns share the paper width in whole units: 30 rows by 10 make three columns of
        // 5954 / 3 = 1984, and 30 columns of one row get 5954 / 30 = 198 each.
        WORD limit, count, columnPitch;
        // Forty rows of 240 need 9600 units, more than the whole height of 8416, so the first case
        // is cut to 20 rows and message 499 says so.
        bool reduced;
    } cases[] = {
        {"reduced to fit the paper", 0, 40, 1, 240, true, 20, 20, 5954, true},
        {"three columns of ten", 1, 30, 10, 240, false, 10, 30, 1984, false},
        {"zero rows per column count as one", 1, 30, 0, 240, false, 1, 30, 198, false},
        {"zero pitch counts as one", 0, 40, 1, 0, false, 40, 40, 5954, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build b(5954, 8416);
        b.wiz.m_nFormType = WIZFORM_SLIP;
        b.wiz.m_BodyStart = 1440;
        b.wiz.m_BodyHeight = c.pitch;
        b.wiz.m_DenMulti = c.multi;
        b.wiz.m_DenRepeat = c.repeat;
        b.wiz.m_DenFold = c.fold;
        b.Group("head");
        b.Item(b.Group("body", 1), "B", WIZKIND_TEXT, 5);
        b.Group("tail", 0, c.tail);
        CMedGroup* part = b.Keep(b.builder.BuildSlip());
        ASSERT_NE(part, nullptr);
        CMedItemRec* record = b.RepeatRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetItemName(), MyLoadString(228));
        EXPECT_EQ(record->GetReplim(), c.limit);
        EXPECT_EQ(record->GetRepcnt(), c.count);
        EXPECT_EQ(record->GetRepw(), c.columnPitch);
        // The record keeps the pitch as it was answered: a zero is read as one only for working
        // out what fits, and stays zero here.
        EXPECT_EQ(record->GetReph(), c.pitch);
        EXPECT_TRUE(record->IsBody());
        EXPECT_EQ(Messages(), c.reduced ? std::vector<UINT>{499} : std::vector<UINT>{});
        // The builder also writes the body-record data of the form, which has to tell the same
        // start, pitch and counts as the repeat record.
        CDenData* den = b.form.GetDenData();
        ASSERT_NE(den, nullptr);
        EXPECT_EQ(den->m_strpos, 1440);
        EXPECT_EQ(den->m_pitch, c.pitch);
        EXPECT_EQ(den->m_count, c.count);
        EXPECT_EQ(den->m_lineCnt, c.limit);
        EXPECT_EQ(den->m_len, c.pitch * record->GetRepY());
    }
}

TEST(WizBuilder, SlipBodyHeadingsRepeatAcrossTheRecordColumns) {
    Build b(5954, 8416);
    b.wiz.m_bHeading = 1;
    b.wiz.m_BodyStart = 1440;
    b.wiz.m_BodyHeight = 240;
    b.wiz.m_DenMulti = 1;
    b.wiz.m_DenRepeat = 30;
    b.wiz.m_DenFold = 10;
    b.Group("head");
    CWizGroup* body = b.Group("body", 1);
    b.Item(body, "AMOUNT", WIZKIND_NUMERIC, 8);
    b.Item(body, "NAME", WIZKIND_TEXT, 20);
    b.Group("tail", 0, FALSE);
    b.Keep(b.builder.BuildSlip());
    CMedItemRec* record = b.RepeatRecord();
    ASSERT_NE(record, nullptr);
    std::vector<CMedItem*> labels = b.OfKind(MEDKIND_LTR);
    ASSERT_EQ(labels.size(), 2u);
    CMedItem* num = b.OfKind(MEDKIND_NUM).at(0);
    CMedItem* text = b.OfKind(MEDKIND_ANK).at(0);
    EXPECT_EQ(num->GetItmPos(), CPoint(0, 1440));
    // Items of the body hang under the repeat record at level 2 and are repeated by it.
    EXPECT_EQ(num->GetParent(), record);
    EXPECT_EQ(num->GetLevel(), 2);
    EXPECT_EQ(num->GetGrpcrssID(), WIZCROSS_BODY);
    // The row: the larger of item and label, no space between.
    EXPECT_EQ(text->GetItmPos().x, std::max<int>(num->GetItmFrame().cx, 6 * 72));
    for (CMedItem* label : labels) {
        // One line of 120 above the body's start at 1440.
        EXPECT_EQ(label->GetItmPos().y, 1320);
        EXPECT_EQ(label->GetRepflag(), 1);
        EXPECT_EQ(label->GetRepdir(), 1);
        // A heading stands outside the record, so it carries its own repeat: across only, once for
        // each of the 30 / 10 = 3 columns and not for every row.
        EXPECT_EQ(label->GetRepcnt(), 3);
        EXPECT_EQ(label->GetRepw(), 1984);
        EXPECT_EQ(label->GetGrpcrssID(), WIZCROSS_HEAD);
        EXPECT_EQ(label->GetParent(), nullptr);
    }
}

TEST(WizBuilder, AnEmptySlipBodyGetsTheSampleItem) {
    Build b(5954, 8416);
    b.wiz.m_BodyStart = 1440;
    b.wiz.m_BodyHeight = 240;
    b.wiz.m_DenRepeat = 10;
    b.wiz.m_DenFold = 1;
    b.Group("head", 0, FALSE);
    // Left without items on purpose; the builder has to put something into the body.
    CWizGroup* body = b.Group("body", 1);
    b.Group("tail", 0, FALSE);
    b.Keep(b.builder.BuildSlip());
    std::vector<CMedItem*> mixed = b.OfKind(MEDKIND_MIX);
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0]->GetItemName(), "sample");
    EXPECT_EQ(mixed[0]->GetLength(), 4);
    EXPECT_EQ(mixed[0]->GetItmPos(), CPoint(0, 1440));
    // The sample goes into the form alone and must not turn up among the wizard's answers.
    EXPECT_TRUE(body->m_ItemList.IsEmpty());
    EXPECT_EQ(Messages(), std::vector<UINT>{463});
}

TEST(WizBuilder, RectangleRepeatAndTackSealRecords) {
    {
        Build b(5954, 8416);
        b.wiz.m_BodyStart = 1440;
        b.wiz.m_LabDirection = 1;  // down first
        b.wiz.m_LabCountH = 2;
        b.wiz.m_LabCountV = 5;
        b.wiz.m_LabWidth = 2880;
        b.wiz.m_LabHeight = 720;
        b.Group("head", 0, FALSE);
        CWizGroup* body = b.Group("body", 1);
        for (int i = 0; i < 4; ++i) b.Item(body, "T", WIZKIND_TEXT, 5);
        CWizItem* media = b.Item(body, "PIC", WIZKIND_MEDIA, 12);
        // The frame is given in characters and lines: 4 by 3 asks for 288 by 360 units.
        static_cast<CWizItemMedia*>(media)->SetFrame(CSize(4, 3));
        b.Item(body, "NEXT", WIZKIND_TEXT, 5);
        b.Group("tail", 0, FALSE);
        b.Keep(b.builder.BuildRectRepeat());
        CMedItemRec* record = b.RepeatRecord();
        ASSERT_NE(record, nullptr);
        // The wizard's direction and the record's run opposite ways: 1 in the answers becomes 0 in
        // the record, and both mean down first.
        EXPECT_EQ(record->GetRepdir(), 0);
        // Filled downwards, the limit is the number of rows, 5, and the count is 2 * 5 = 10.
        EXPECT_EQ(record->GetReplim(), 5);
        EXPECT_EQ(record->GetRepcnt(), 10);
        EXPECT_EQ(record->GetRepw(), 2880);
        EXPECT_EQ(record->GetReph(), 720);
        // The cell layout: four lines, the picture cut at the cell's bottom, then a new column.
        std::vector<CMedItem*> texts = b.OfKind(MEDKIND_ANK);
        ASSERT_EQ(texts.size(), 5u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i]->GetItmPos(), CPoint(0, 1440 + 120 * i));
        CMedItem* pic = b.OfKind(MEDKIND_MEDIA).at(0);
        EXPECT_EQ(pic->GetItmPos(), CPoint(0, 1920));
        // The cell ends at 1440 + 720 = 2160, so a picture starting at 1920 keeps 240 of its 360.
        EXPECT_EQ(pic->GetItmFrame(), CSize(288, 240));
        // Nothing fits below the picture, so the next item starts a column at the cell's top. The
        // offset is the widest item so far, 5 characters of 72 or 360, and a gap of 72.
        EXPECT_EQ(texts[4]->GetItmPos(), CPoint(360 + 72, 1440));
        EXPECT_NE(b.form.GetDenData(), nullptr);
    }
    {
        Build b(5954, 8416);
        b.wiz.m_TacAcross = 3;
        b.wiz.m_TacDown = 8;
        b.wiz.m_TacWidth = 2160;
        b.wiz.m_TacHeight = 900;
        b.wiz.m_TacSpaceX = 72;
        b.wiz.m_TacSpaceY = 0;
        b.wiz.m_TacMargin = CPoint(144, 288);
        b.Item(b.Group("seal", 1), "ADDR", WIZKIND_TEXT, 20);
        CMedGroup* part = b.Keep(b.builder.BuildTackSeal());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetName(), MyLoadString(229));
        CMedItemRec* record = b.RepeatRecord();
        ASSERT_NE(record, nullptr);
        // Eight seals down make a column, and three columns make 24 in all.
        EXPECT_EQ(record->GetReplim(), 8);
        EXPECT_EQ(record->GetRepcnt(), 24);
        // The space between seals is part of the pitch: 2160 + 72 across, 900 + 0 down.
        EXPECT_EQ(record->GetRepw(), 2232);
        EXPECT_EQ(record->GetReph(), 900);
        const tagmedConst* c = b.form.GetMedConst();
        EXPECT_TRUE(c->Byte(MEDCONST_FLAG71) & 4);
        // The margin is stored as the form's origin, y and x in words of their own; the body
        // record below therefore starts at 0 and does not count it again.
        EXPECT_EQ(c->Word(MDI_ORIGINY), 288);
        EXPECT_EQ(c->Word(MDI_ORIGINX), 144);
        EXPECT_EQ(b.form.GetDenData()->m_strpos, 0);
    }
}

TEST(WizBuilder, NumericEditAttributeIsReplacedWhenTheItemDoesNotFitIt) {
    const struct {
        unsigned short edit;
        int length, decimals;
        // Either the attribute itself or, where it does not suit the item, 0x4000. Attribute 4
        // stays for 8 digits but not for 7 or with decimals, 0x400 stays for 6 digits but not 8,
        // and 1 goes when there are decimals. An attribute of 0 is left alone.
        WORD after;
    } cases[] = {
        {4, 7, 0, 0x4000},     {4, 8, 0, 4},      {4, 8, 2, 0x4000}, {0x400, 6, 0, 0x400},
        {0x400, 8, 0, 0x4000}, {1, 5, 2, 0x4000}, {1, 5, 0, 1},      {0, 9, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edit << " " << c.length << "." << c.decimals);
        Build b(5954, 8416);
        // The attribute comes from the stored initial values, not from the wizard item, so it is
        // set before the build.
        b.init.SetData(RegKey(REGSEC_NUMFORMAT, "Attribute"), c.edit);
        CWizGroup* g = b.Group("card");
        static_cast<CWizItemNum*>(b.Item(g, "N", WIZKIND_NUMERIC, c.length))
            ->SetUnder0(static_cast<BYTE>(c.decimals));
        b.Keep(b.builder.BuildCard());
        auto* num = dynamic_cast<CMedItemNum*>(b.OfKind(MEDKIND_NUM).at(0));
        ASSERT_NE(num, nullptr);
        EXPECT_EQ(num->GetEdatr(), c.after);
        // Replacing the attribute must not touch the decimals the user asked for.
        EXPECT_EQ(num->GetUnder0(), c.decimals);
        // The message appears exactly where the attribute was replaced.
        EXPECT_EQ(Messages(), c.after == 0x4000 ? std::vector<UINT>{482} : std::vector<UINT>{});
    }
}

TEST(WizBuilder, BarcodesGetAnAddOnOutsideRepeatsOnly) {
    for (bool inBody : {false, true}) {
        SCOPED_TRACE(inBody ? "slip body" : "card");
        Build b(5954, 8416);
        // The initial values ask for an add-on in both runs, so only the place of the barcode
        // makes the difference.
        b.init.SetData(RegKey(REGSEC_BARCODE, "Kind"), static_cast<unsigned char>(7));
        b.init.SetData(RegKey(REGSEC_BARCODE, "Attribute"), static_cast<unsigned char>(BCINF_ADDON));
        b.wiz.m_BodyStart = 1440;
        b.wiz.m_BodyHeight = 240;
        b.wiz.m_DenRepeat = 5;
        b.wiz.m_DenFold = 1;
        CWizGroup* head = b.Group("head");
        CWizGroup* body = b.Group("body", 1);
        b.Group("tail", 0, FALSE);
        CWizItem* w = b.Item(inBody ? body : head, "CODE", WIZKIND_BARCODE, 12);
        static_cast<CWizItemBar*>(w)->SetFrame(CSize(10, 2));
        b.Keep(inBody ? b.builder.BuildSlip() : b.builder.BuildCard());
        auto* bar = static_cast<CMedItemBar*>(b.OfKind(MEDKIND_BAR).at(0));
        // A row of the slip body ends one unit above the next row.
        EXPECT_EQ(bar->GetItmFrame(), CSize(720, inBody ? 239 : 240));
        if (inBody) {
            // Inside a repeat the add-on request is dropped altogether: the flag is off and no
            // second item is made.
            EXPECT_FALSE(bar->IsAddon());
            EXPECT_EQ(bar->GetAddonItem(), nullptr);
        } else {
            ASSERT_NE(bar->GetAddonItem(), nullptr);
            EXPECT_TRUE(bar->GetAddonItem()->IsAddon());
            // The add-on is an item of its own, named after its barcode and entered in the form's
            // list as well.
            EXPECT_EQ(bar->GetAddonItem()->GetItemName(), "CODE_ADD");
            EXPECT_NE(b.form.GetItemList().Find(bar->GetAddonItem()), nullptr);
        }
    }
}

TEST(WizBuilder, SummaryTablePartitions) {
    Build b(5760, 20000);
    b.wiz.m_Title = "REPORT";
    // The thirteen groups of a summary, in the order they are added: heads, the details at index
    // 6, then the foots, with the control foots running backwards. Indexes 2 to 10 are the
    // repeating ones.
    const char* names[] = {"RH",  "PH",  "CH1", "CH2", "CH3", "CH4", "DE",
                           "CF4", "CF3", "CF2", "CF1", "PF",  "RF"};
    const BOOL enabled[] = {TRUE,  TRUE,  TRUE,  FALSE, TRUE, FALSE, TRUE,
                            FALSE, FALSE, FALSE, TRUE,  TRUE, FALSE};
    std::vector<CWizGroup*> groups;
    for (int i = 0; i < 13; ++i) groups.push_back(b.Group(names[i], i >= 2 && i <= 10, enabled[i]));
    b.wiz.m_bHeading = 1;
    b.Item(groups[6], "QTY", WIZKIND_NUMERIC, 5);
    CMedGroupPtrList parts;
    ASSERT_TRUE(b.builder.BuildSummary(parts));
    std::vector<std::string> got;
    int othersTotal = 0;
    for (POSITION p = parts.GetHeadPosition(); p;) {
        CMedGroup* part = b.Keep(parts.GetNext(p));
        got.push_back(std::string(part->GetName()));
        // Totals everything but the report header, as its expected height is worked out from what
        // the others leave.
        if (part->GetPartKind() != PARTKIND_REPORTHEAD) othersTotal += static_cast<int>(part->GetHeight());
    }
    // Disabled groups make no partition and leave no gap, so the order stays but the indexes close
    // up.
    EXPECT_EQ(got, (std::vector<std::string>{"RH", "PH", "CH1", "CH3", "DE", "CF1", "PF"}));
    CMedGroup* rh = b.parts[0].get();
    // A whole-page report header does not fit beside the others: it is cut.
    EXPECT_EQ(Messages(), std::vector<UINT>{497});
    // The header gets half of what the other partitions leave of 32400, brought to whole lines.
    EXPECT_EQ(static_cast<int>(rh->GetHeight()), CWizFormBuilder::RoundToLine((32400 - othersTotal) / 2));
    EXPECT_EQ(rh->GetPartKind(), PARTKIND_REPORTHEAD);
    // The detail's headings go into the control header made last before it.
    CMedGroup* ch3 = b.parts[3].get();
    ASSERT_EQ(b.Items(ch3).size(), 1u);
    EXPECT_EQ(static_cast<CMedItemLtr*>(b.Items(ch3)[0])->GetLtrdata(), "QTY");
    // The heading sits on the last line of CH3, directly above the details.
    EXPECT_EQ(b.Items(ch3)[0]->GetItmPos().y, static_cast<int>(ch3->GetHeight()) - 120);
    CMedGroup* pf = b.parts[6].get();
    // The page foot is placed from the bottom of the paper upwards.
    EXPECT_EQ(pf->GetPosInPage(), 20000 - pf->GetHeight());
}

// A list of one details row on A4: the page head and foot take a fifth of
// the form, the details a seventh, whatever rows the items fill; the row's
// items stand side by side, each as wide as its data or its heading, with
// their headings on the page head's last line.
TEST(WizBuilder, SummaryListHeightsAndDetailRow) {
    Build b(5954, 8416);
    b.wiz.m_bHeading = 1;
    const char* names[] = {"RH",  "PH",  "CH1", "CH2", "CH3", "CH4", "DE",
                           "CF4", "CF3", "CF2", "CF1", "PF",  "RF"};
    std::vector<CWizGroup*> groups;
    for (int i = 0; i < 13; ++i)
        groups.push_back(b.Group(names[i], i >= 2 && i <= 10, i == 1 || i == 6 || i == 11));
    b.Item(groups[6], "CODE", WIZKIND_TEXT, 6);
    b.Item(groups[6], "QTY", WIZKIND_NUMERIC, 5);
    b.Item(groups[6], "AMOUNT", WIZKIND_NUMERIC, 9);
    CMedGroupPtrList parts;
    ASSERT_TRUE(b.builder.BuildSummary(parts));
    std::vector<int> heights;
    for (POSITION p = parts.GetHeadPosition(); p;)
        heights.push_back(static_cast<int>(b.Keep(parts.GetNext(p))->GetHeight()));
    // 8416 / 5 = 1683 and 8416 / 7 = 1202, brought to whole lines of 120: 14 lines make 1680 and
    // 10 make 1200.
    EXPECT_EQ(heights, (std::vector<int>{1680, 1200, 1680}));
    EXPECT_EQ(b.parts[2]->GetPosInPage(), 8416 - 1680);
    std::vector<std::pair<int, int>> row, headings;
    for (CMedItem* item : b.Items(b.parts[1].get()))
        row.emplace_back(item->GetItmPos().x, item->GetItmFrame().cx);
    for (CMedItem* item : b.Items(b.parts[0].get())) {
        EXPECT_EQ(item->GetItmPos().y, 1680 - 120);
        headings.emplace_back(item->GetItmPos().x, item->GetItmFrame().cx);
    }
    // Characters of 72 with no gap between the items: 6, 5 and 9 characters give 432, 360 and 648,
    // and each item starts where the one before it ends.
    EXPECT_EQ(row, (std::vector<std::pair<int, int>>{{0, 432}, {432, 360}, {792, 648}}));
    // Each heading starts at its item's x but is only as wide as its own letters: 4, 3 and 6 of
    // them.
    EXPECT_EQ(headings, (std::vector<std::pair<int, int>>{{0, 288}, {432, 216}, {792, 432}}));
}

TEST(WizBuilder, RecordItemsFromAnItemInformationFile) {
    Build b(5954, 8416);
    b.wiz.m_bItemInfo = 1;
    CWizGroup* g = b.Group("card");
    // Record items go into the wizard's separate record list besides the group, and the object is
    // returned so that each call can set its one special answer.
    auto add = [&](const char* name, int kind, int length) {
        auto* w = new CWizItemRec;
        w->SetName(name);
        w->SetKind(kind);
        w->SetLength(static_cast<short>(length));
        b.wiz.m_RecItemList.AddTail(w);
        g->m_ItemList.AddTail(w);
        return w;
    };
    add("AMOUNT", WIZKIND_NUMERIC, 9)->SetUnder0(2);
    add("PICK", WIZKIND_RADIO, 0)->SetSelectInfo("ABC");
    add("NOTE", WIZKIND_MTEXT, 40)->SetTextBox(1);
    CMedGroup* part = b.Keep(b.builder.BuildCard());
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(b.Items(part).empty());  // record items belong to no partition
    std::vector<CMedItem*> records = b.OfKind(MEDKIND_REC);
    ASSERT_EQ(records.size(), 3u);
    auto* amount = static_cast<CMedItemRec*>(records[0]);
    EXPECT_EQ(amount->GetRectype(), 1);
    EXPECT_EQ(amount->GetDecimal(), 2);
    EXPECT_EQ(amount->GetLength(), 9);
    auto* pick = static_cast<CMedItemRec*>(records[1]);
    EXPECT_EQ(pick->GetRectype(), 0);
    // The item was given a length of 0, so this length is set by the builder.
    EXPECT_EQ(pick->GetLength(), 9);
    EXPECT_EQ(pick->GetRecSelectInfo(), "ABC");
    // A record has no place on the paper, so its position stays at the origin.
    EXPECT_EQ(pick->GetItmPos(), CPoint(0, 0));
    auto* note = static_cast<CMedItemRec*>(records[2]);
    EXPECT_TRUE(note->IsRecTextBox());
    // The record remembers the wizard's kind, which its record type alone would not tell.
    EXPECT_EQ(note->GetRecItmKind(), WIZKIND_MTEXT);
}

TEST(WizBuilder, TheItemLimitTakesTheLastItemBackOncePerGroup) {
    Build b(5954, 8416);
    b.wiz.m_BodyStart = 1440;
    b.wiz.m_BodyHeight = 240;
    b.wiz.m_DenRepeat = 100;
    b.wiz.m_DenFold = 1;
    // 1440 + 100 * 240 = 25440 would not fit the real height of 8416, and the rows would be
    // reduced before the item limit is reached.
    b.wiz.m_FormSize.cy = 32000;  // room for all 100 rows
    b.Group("head", 0, FALSE);
    CWizGroup* body = b.Group("body", 1);
    for (int i = 0; i < 25; ++i) b.Item(body, "F", WIZKIND_TEXT, 1);
    CWizGroup* tail = b.Group("tail");
    b.Item(tail, "TOTAL", WIZKIND_TEXT, 5);
    CMedGroup* part = b.Keep(b.builder.BuildSlip());
    // Reaching the limit does not fail the build; the partition comes back with what fitted.
    ASSERT_NE(part, nullptr);
    // 20 items of 100 rows fill the form; the 21st and the tail's item are taken back.
    EXPECT_EQ(b.OfKind(MEDKIND_ANK).size(), 20u);
    // An item taken back must leave the partition as well as the form, so both counts agree.
    EXPECT_EQ(b.Items(part).size(), 20u);
    // One message for the body, although five of its items are missing, and one for the tail.
    EXPECT_EQ(Messages(), (std::vector<UINT>{491, 491}));
}

TEST(WizBuilder, FitItemsToWidth) {
    const struct {
        // The right edge is 32400 and no item may be wider than 16200. An item beginning too far
        // right is pulled back to 30960, which leaves it 1440; one at 31000 stays and is cut to
        // 1400; one that fits is unchanged.
        CPoint at;
        int width;
        CPoint afterAt;
        int afterWidth;
    } cases[] = {
        {{0, 0}, 20000, {0, 0}, 16200},
        {{33000, 50}, 3000, {30960, 50}, 1440},
        {{31000, 0}, 3000, {31000, 0}, 1400},
        {{100, 0}, 500, {100, 0}, 500},
    };
    Build b(5954, 8416);
    std::vector<CMedItem*> items;
    for (const auto& c : cases) {
        CMedItem* item = b.form.CreateNewItem(MEDKIND_ANK, 0, &b.init, 0, 0);
        CPoint at = c.at;
        CSize frame(c.width, 105);
        item->SetItmPos(at);
        item->SetItmFrame(frame);
        b.form.InsertMedItemListAfter(item, nullptr, TRUE);
        // Remembered in the order of the cases, so the checks do not depend on where each item
        // lands in the form's list.
        items.push_back(item);
    }
    b.builder.FitItemsToWidth();
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->GetItmPos(), cases[i].afterAt);
        // Only the width may change; the height of 105 has to survive.
        EXPECT_EQ(items[i]->GetItmFrame(), CSize(cases[i].afterWidth, 105));
    }
}

}  // namespace
