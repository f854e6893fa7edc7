// A small laid-out form inside a document, for the selection, property and
// partition tests:
//   "Head" (page y 0..600): three stacked items A, B, C at 1000..1800 x
//     100..300 (a click finds A first, then B, then C), an item D at
//     3000..3800 x 100..300, and a partition line from (100, 200) to
//     (2500, 200) across A, B and C;
//   "Body" (600..1800): an item E;
//   the overlay: five shaded rectangles O1..O5, 800 wide, 1000 apart from
//     x 100, at y 400..550; O2 reaches up to y 100, under A, B and C.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "doctest.h"
#include "kladedoc.h"
#include "managemeditm.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "plat/view.h"

namespace doctest {

// A view that notes the hints it is sent.
class HintView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(static_cast<int>(hint)); }
    std::vector<int> hints;
};

struct FormFixture {
    explicit FormFixture(int formatType = 0) {
        CManageMedItm* mng = doc.GetMedMng();
        mng->SetFormatType(formatType);
        head = AddPart("Head", 600);
        body = AddPart("Body", 1200);
        a = AddItem(head, "A", 1000, 100, 800, 200);
        b = AddItem(head, "B", 1000, 100, 800, 200);
        c = AddItem(head, "C", 1000, 100, 800, 200);
        d = AddItem(head, "D", 3000, 100, 800, 200);
        e = AddItem(body, "E", 1000, 100, 800, 200);
        line = new COvdItemLine;
        CPoint s(100, 200), t(2500, 200);
        line->SetItmStrPos(s);
        line->SetItmEndPos(t);
        line->SetLineKind(1);
        line->SetLineWidth(4);
        head->AddItem(line);
        CManageOvdItm* ovd = doc.GetManageOvdItm();
        for (int i = 0; i < 5; ++i) {
            auto* rect = static_cast<COvdItemRect*>(ovd->CreateItem(OVD_KIND_RECT, 0, 0));
            rect->SetColortbl(ovd->GetOvdColorHead());
            CPoint p(100 + 1000 * i, i == 1 ? 100 : 400), q(900 + 1000 * i, 550);
            rect->SetItmStrPos(p);
            rect->SetItmEndPos(q);
            rect->SetLineWidth(10);
            rect->SetHatchshade(-13);
            ovd->AddOvdItem(rect);
            o.push_back(rect);
        }
        mng->GetMedConstMng()->InitPosMng();
    }

    CMedGroup* AddPart(const char* name, unsigned height) {
        CManageMedItm* mng = doc.GetMedMng();
        CMedGroup* part = mng->CreateGroup();
        part->SetName(name);
        part->SetHeight(height);
        mng->InsertMedGroupAfter(part, nullptr, 1);
        return part;
    }

    CMedItem* AddItem(CMedGroup* part, const char* name, int x, int y, int w, int h, int kind = MEDKIND_ANK) {
        CManageMedItm* mng = doc.GetMedMng();
        CMedItem* item = mng->CreateItem(kind, 0, 0);
        item->SetItemName(name);
        CPoint pos(x, y);
        CSize frame(w, h);
        item->SetItmPos(pos);
        item->SetItmFrame(frame);
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetColortbl(mng->GetMedColorHead());
        EXPECT_NE(mng->AddMedItem(item, part, last), MEDINSERT_REFUSED) << name;
        last = item;
        return item;
    }

    // The overlay's drawing order as the indexes 1..5 of o.
    std::vector<int> OvdOrder() {
        std::vector<int> order;
        CManageOvdItm::OvdList& list = doc.GetManageOvdItm()->OvdItemList;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            COvdItem* item = list.GetNext(pos);
            for (size_t i = 0; i < o.size(); ++i)
                if (o[i] == item) order.push_back(static_cast<int>(i) + 1);
        }
        return order;
    }

    TestHost host;
    CKladeDoc doc;
    CMedGroup* head = nullptr;
    CMedGroup* body = nullptr;
    CMedItem* a = nullptr;
    CMedItem* b = nullptr;
    CMedItem* c = nullptr;
    CMedItem* d = nullptr;
    CMedItem* e = nullptr;
    CMedItem* last = nullptr;
    COvdItemLine* line = nullptr;
    std::vector<COvdItem*> o;
};

}  // namespace doctest
