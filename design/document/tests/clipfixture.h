// A form document of two partitions for the clipboard tests, with the
// fixture selections of the hand-written blocks.
#pragma once

#include <cstring>
#include <tuple>
#include <vector>

#include "doctest.h"
#include "medtextkinds.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/msgseam.h"

namespace doctest {

// A form of two partitions, "Head" (0 to 600) and "Body" (600 to 1800).
struct ClipDoc {
    // Head goes in before Body, so Body's top on the page is Head's height: an item at y 50 in
    // Body stands at page y 650. InitPosMng runs last, once both partitions and their heights are
    // in the form.
    ClipDoc() {
        head = AddGroup("Head", 600);
        body = AddGroup("Body", 1200);
        mng()->GetMedConstMng()->InitPosMng();
    }
    CManageMedItm* mng() { return doc.GetMedMng(); }
    CMedGroup* AddGroup(const char* name, unsigned height) {
        CMedGroup* group = mng()->CreateGroup();
        group->SetName(name);
        group->SetHeight(height);
        mng()->InsertMedGroupAfter(group, nullptr, 1);
        return group;
    }
    CMedItem* Add(int kind, CMedGroup* group, const char* name, int x, int y, int w, int h) {
        CMedItem* item = mng()->CreateItem(kind, 0, 0);
        item->SetItemName(name);
        CPoint pos(x, y);
        CSize frame(w, h);
        item->SetItmPos(pos);
        item->SetItmFrame(frame);
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        // Each item is placed after the one added before it, even when the partition changes; the
        // first has a null predecessor.
        EXPECT_NE(mng()->AddMedItem(item, group, last), MEDINSERT_REFUSED);
        last = item;
        return item;
    }
    // The fixture selections of the hand-written blocks.
    void SelectThreeTexts() {
        // The first element names std::tuple so that the nested braces of the others take its
        // type. The tests rely on this order of selection when they walk the records of a block.
        for (auto [name, group, x, y] :
             {std::tuple{"A", head, 200, 100}, {"B", body, 300, 50}, {"C", body, 400, 300}}) {
            auto* item = static_cast<CMedItemText*>(Add(MEDKIND_ANK, group, name, x, y, 600, 120));
            item->SetFontName("Gothic");
            mng()->AddMedItemSelect(item);
        }
    }
    void SelectRuleAndFrame() {
        auto* rule = new COvdItemLine;
        Points(rule, 150, 100, 1150, 100);
        rule->SetLineKind(1);
        rule->SetLineWidth(4);
        body->AddItem(rule);
        auto* frame = new COvdItemRect;
        Points(frame, 100, 60, 500, 260);
        frame->SetLineKind(1);
        frame->SetLineWidth(2);
        body->AddItem(frame);
        mng()->AddGraphItemSelect(rule);
        mng()->AddGraphItemSelect(frame);
    }
    void SelectOvdObjects() {
        auto* text = new COvdItemStr;
        Points(text, 200, 100, 500, 220);
        text->SetFontName("Mincho");
        text->SetFontName2("Gothic");
        text->SetString("abc");
        auto* rect = new COvdItemRect;
        Points(rect, 100, 60, 300, 160);
        auto* image = new COvdItemImage;
        Points(image, 400, 300, 440, 340);
        image->SetImgType(OVD_IMG_DIB);
        const std::vector<BYTE> dib = Dib2x2();
        EXPECT_TRUE(image->SetPackedBitmap(dib.data(), dib.size()));
        CManageOvdItm* ovd = doc.GetManageOvdItm();
        for (COvdItem* o :
             {static_cast<COvdItem*>(text), static_cast<COvdItem*>(rect), static_cast<COvdItem*>(image)}) {
            ovd->AddOvdItem(o);
            ovd->AddOvdItemSelect(o);
        }
    }
    static void Points(COvdItem* o, int x1, int y1, int x2, int y2) {
        CPoint s(x1, y1), e(x2, y2);
        o->SetItmStrPos(s);
        o->SetItmEndPos(e);
    }
    // A 2 x 2 one-bit bitmap: black and white, one pixel set per row.
    static std::vector<BYTE> Dib2x2() {
        BITMAPINFOHEADER h{};
        h.biSize = 40;
        h.biWidth = 2;
        h.biHeight = 2;
        h.biPlanes = 1;
        h.biBitCount = 1;
        // 40 bytes of header, two palette entries of 4 bytes, and two rows padded to 4 bytes each:
        // 56 in all.
        std::vector<BYTE> dib(40 + 8 + 8, 0);
        std::memcpy(dib.data(), &h, 40);
        // The first palette entry, at 40, stays black; the second, at 44, becomes white with its
        // fourth byte left 0.
        dib[44] = dib[45] = dib[46] = 0xFF;
        // The height is positive, so rows run from the bottom up: 0x80 sets the left pixel of the
        // bottom row, and 0x40, four bytes on, the right pixel of the top row.
        dib[48] = 0x80;
        dib[52] = 0x40;
        return dib;
    }

    // Declared before doc, so that the host is registered when the document is built and outlives
    // it.
    TestHost host;
    CKladeDoc doc;
    CMedGroup* head = nullptr;
    CMedGroup* body = nullptr;
    CMedItem* last = nullptr;
};

// The numbers of the messages recorded since the last Clear.
inline std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const auto& m : plat::msgseam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

inline int UndoCount(CKladeDoc& doc) { return static_cast<int>(doc.GetUndoMng()->m_UndoList.GetCount()); }

inline CUndoRecord* LastUndo(CKladeDoc& doc) {
    CPtrList& list = doc.GetUndoMng()->m_UndoList;
    // GetTail needs a non-empty list, so an empty one gives null. The record stays in the list;
    // the caller must not delete it.
    return list.IsEmpty() ? nullptr : static_cast<CUndoRecord*>(list.GetTail());
}

}  // namespace doctest
