// A small form for the form item manager's tests, built through the
// manager's own calls and laid out in the All view:
//   "Head" (0..600 on the page): an alphanumeric title, and a literal caption
//   "Body" (600..1800): a repeating record group "Detail" with one number
//     member, an item repeated three times across, a bar code whose add-on
//     is a record item, a radio group of two buttons, and a frame and a rule
//     among the partition's graphics.
#pragma once

#include <gtest/gtest.h>

#include "managemeditm.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "registrydata.h"

namespace medtest {

constexpr int kHeadHeight = 600;
constexpr int kBodyHeight = 1200;

inline void Place(CMedItem* item, int x, int y, int w, int h) {
    CPoint pos(x, y);
    CSize frame(w, h);
    item->SetItmPos(pos);
    item->SetItmFrame(frame);
}

inline void Repeat(CMedItem* item, int count, int dir, int across, int down, int limit = 0) {
    item->SetRepflag(1);
    item->SetRepcnt(static_cast<WORD>(count));
    item->SetRepdir(static_cast<BYTE>(dir));
    item->SetRepw(static_cast<WORD>(across));
    item->SetReph(static_cast<WORD>(down));
    item->SetReplim(static_cast<WORD>(limit));
}

inline void PlaceGraph(COvdItemGraph* graph, CRect r) {
    CPoint s = r.TopLeft(), e = r.BottomRight();
    graph->SetItmStrPos(s);
    graph->SetItmEndPos(e);
    graph->SetLineKind(1);
    graph->SetLineWidth(4);
    graph->SetLineColor(0);
}

struct MedFixture {
    explicit MedFixture(int formatType = 0) {
        mng.SetFormatType(formatType);
        head = AddGroup("Head", kHeadHeight);
        body = AddGroup("Body", kBodyHeight);

        title = Add(MEDKIND_ANK, 0, head, "Title", 200, 100, 2000, 120);
        detail = static_cast<CMedItemRec*>(Add(MEDKIND_REC, RECTYPE_GROUP, nullptr, "Detail", 0, 0, 0, 0));
        Repeat(detail, 2, 0, 0, 300);
        amount = Add(MEDKIND_NUM, 0, body, "Amount", 200, 100, 800, 120);
        amount->SetParent(detail);
        amount->SetLevel(2);
        mark = Add(MEDKIND_ANK, 0, body, "Mark", 3400, 100, 300, 120);
        Repeat(mark, 3, 1, 400, 0);
        code = static_cast<CMedItemBar*>(Add(MEDKIND_BAR, 0, body, "Code", 200, 700, 1500, 300));
        code->SetBc(7);
        code->CheckAddon();
        addon = static_cast<CMedItemRec*>(Add(MEDKIND_REC, 0, nullptr, "CodeAdd", 0, 0, 0, 0));
        addon->SetAddon(1);
        code->SetAddonItem(addon);
        radio1 = static_cast<CMedItemRadio*>(Add(MEDKIND_RADIO, 0, body, "Choice1", 2600, 700, 600, 120));
        radio2 = static_cast<CMedItemRadio*>(Add(MEDKIND_RADIO, 0, body, "Choice2", 2600, 900, 600, 120));
        radio1->SetRadioGroup("Choices");
        radio2->SetRadioGroup("Choices");
        radio1->SetCaption("Yes");
        radio2->SetCaption("No");
        caption = Add(MEDKIND_LTR, 0, head, "Caption", 200, 350, 1600, 120);

        frame = new COvdItemRect;
        PlaceGraph(frame, CRect(100, 600, 3400, 1150));
        body->AddItem(frame);
        rule = new COvdItemLine;
        PlaceGraph(rule, CRect(100, 50, 5800, 50));
        body->AddItem(rule);

        mng.GetMedConstMng()->InitPosMng();
    }
    ~MedFixture() = default;
    MedFixture(const MedFixture&) = delete;
    MedFixture& operator=(const MedFixture&) = delete;

    CMedGroup* AddGroup(const char* name, unsigned height) {
        CMedGroup* group = mng.CreateGroup();
        group->SetName(name);
        group->SetHeight(height);
        mng.InsertMedGroupAfter(group, nullptr, 1);
        return group;
    }

    // Made by the manager, inserted after the last item so far.
    CMedItem* Add(int kind, int recType, CMedGroup* group, const char* name, int x, int y, int w, int h) {
        CMedItem* item = mng.CreateItem(kind, recType, 0);
        item->SetItemName(name);
        Place(item, x, y, w, h);
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetColortbl(mng.GetMedColorHead());
        EXPECT_NE(mng.AddMedItem(item, group, last), MEDINSERT_REFUSED) << name;
        last = item;
        return item;
    }

    CManageMedItm mng;
    CMedGroup* head = nullptr;
    CMedGroup* body = nullptr;
    CMedItem* title = nullptr;
    CMedItemRec* detail = nullptr;
    CMedItem* amount = nullptr;
    CMedItem* mark = nullptr;
    CMedItemBar* code = nullptr;
    CMedItemRec* addon = nullptr;
    CMedItemRadio* radio1 = nullptr;
    CMedItemRadio* radio2 = nullptr;
    CMedItem* caption = nullptr;
    COvdItemRect* frame = nullptr;
    COvdItemLine* rule = nullptr;
    CMedItem* last = nullptr;
};

// The page position of a point inside a partition of the All view.
inline CPoint InBody(int x, int y) { return CPoint(x, kHeadHeight + y); }

}  // namespace medtest
