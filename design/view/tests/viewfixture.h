// The form view of a running designer, for the view's tests: a new form in
// a hermetic installation, its view and model, and a small layout of two
// partitions with items, partition lines and an overlay.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "itemgroup.h"
#include "kladeview.h"
#include "medtextkinds.h"
#include "ovdellipse.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "plat/clipboard.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "qivcommon.h"
#include "shelltest.h"
#include "undomng.h"

// Rectangles and points as the test messages show them.
inline void PrintTo(const CRect& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

namespace viewtest {

// The edit area in pixels at 100 % on the 96-dpi test screen.
inline CSize EditPixels() {
    const CSize edit = ::GetEditSize();
    return CSize(edit.cx * 96 / 720, edit.cy * 96 / 720);
}

struct ViewForm {
    shelltest::Installation inst;
    std::unique_ptr<shelltest::RunningApp> run;
    CKladeDoc* doc = nullptr;
    CKladeView* view = nullptr;
    CManageMedItm* mng = nullptr;
    CManageOvdItm* ovd = nullptr;
    CMedGroup* head = nullptr;
    CMedGroup* body = nullptr;

    ViewForm() {
        inst.AddForm("NEWONE", false);
        run = std::make_unique<shelltest::RunningApp>("NEWONE");
        doc = run->OpenDocument();
        if (!doc) return;
        for (POSITION at = doc->GetFirstViewPosition(); at && !view;)
            view = dynamic_cast<CKladeView*>(doc->GetNextView(at));
        plat::wnd::PumpMessages();
        run->app->OnIdle(0);
        mng = doc->GetMedMng();
        ovd = doc->GetManageOvdItm();
    }

    // A list form: "HEAD" one inch high with a title and a caption, "BODY"
    // two inches with two numbers, a frame and a rule among its partition
    // lines; the overlay has a frame, a line and an ellipse; the grid shows.
    void Build() {
        mng->SetFormatType(0);
        head = mng->GetGroupList().GetHead();
        head->SetName("HEAD");
        head->SetKind(1);
        head->SetHeight(720);
        body = mng->CreateGroup();
        body->SetName("BODY");
        body->SetKind(0);
        body->SetHeight(1440);
        mng->InsertMedGroupAfter(body, nullptr, 1);
        Add(MEDKIND_ANK, head, "Title", CRect(200, 150, 2200, 270));
        Add(MEDKIND_LTR, head, "Caption", CRect(200, 400, 1800, 520));
        Add(MEDKIND_NUM, body, "Amount", CRect(400, 200, 1400, 320));
        Add(MEDKIND_NUM, body, "Total", CRect(2400, 900, 3400, 1020));
        auto* frame = new COvdItemRect;
        Graph(frame, CRect(100, 100, 3600, 1300));
        body->AddItem(frame);
        auto* rule = new COvdItemLine;
        Graph(rule, CRect(100, 700, 3600, 700));
        body->AddItem(rule);
        auto* box = static_cast<COvdItemGraph*>(ovd->CreateItem(OVD_KIND_RECT, 0, 0));
        Figure(box, CRect(3900, 200, 5400, 1600));
        auto* line = static_cast<COvdItemGraph*>(ovd->CreateItem(OVD_KIND_LINE, 0, 0));
        Figure(line, CRect(3900, 1900, 5400, 1900));
        auto* ellipse = static_cast<COvdItemGraph*>(ovd->CreateItem(OVD_KIND_ELLIPSE, 0, 0));
        Figure(ellipse, CRect(4100, 400, 5200, 1400));
        doc->GetGrid()->m_display = 1;
        mng->GetMedConstMng()->InitPosMng();
        CPosMng* pos = mng->GetPosMng();
        for (BYTE layout : {POSVIEW_FIX, POSVIEW_PREVIEW})
            for (const char* name : {"HEAD", "BODY"}) pos->ShowGroup(name, 1, 1, layout);
        pos->UpdateOutInfo(POSVIEW_EVERY);
        doc->SetLayoutLineShow(TRUE);
        doc->SetPartitionLineShow(TRUE);
        view->SetTextFrame(&mng->GetItemList(), nullptr);
    }
    CMedItem* Add(int kind, CMedGroup* group, const char* name, CRect r) {
        CMedItem* item = mng->CreateItem(kind, 0, 0);
        item->SetItemName(name);
        CPoint at = r.TopLeft();
        CSize frame = r.Size();
        item->SetItmPos(at);
        item->SetItmFrame(frame);
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetColortbl(mng->GetMedColorHead());
        EXPECT_NE(mng->AddMedItem(item, group, nullptr), MEDINSERT_REFUSED) << name;
        return item;
    }
    static void Graph(COvdItemGraph* graph, CRect r) {
        CPoint s = r.TopLeft(), e = r.BottomRight();
        graph->SetItmStrPos(s);
        graph->SetItmEndPos(e);
        graph->SetLineKind(1);
        graph->SetLineWidth(8);
        graph->SetLineColor(0);
        graph->SetFloat(1);
    }
    void Figure(COvdItemGraph* graph, CRect r) {
        graph->SetColortbl(ovd->GetOvdColorHead());
        CPoint s = r.TopLeft(), e = r.BottomRight();
        graph->SetItmStrPos(s);
        graph->SetItmEndPos(e);
        graph->SetLineWidth(10);
        graph->SetLineColor(4);
        ovd->AddOvdItem(graph);
    }

    // The view's window moved so that its client area has this size.
    void Resize(int width, int height) {
        CRect window, client;
        view->GetWindowRect(&window);
        view->GetParent()->ScreenToClient(&window);
        view->GetClientRect(&client);
        const int dx = window.Width() - client.Width();
        const int dy = window.Height() - client.Height();
        view->MoveWindow(window.left, window.top, width + dx, height + dy, TRUE);
        plat::wnd::PumpMessages();
    }
    std::vector<LPARAM>& Hints() { return shelltest::Hints(view); }
    // The undo steps, the kind of the newest, and the messages recorded.
    int UndoSteps() { return static_cast<int>(doc->GetUndoMng()->m_UndoList.GetCount()); }
    int NewestKind() {
        CPtrList& list = doc->GetUndoMng()->m_UndoList;
        return list.IsEmpty() ? 0 : static_cast<CUndoRecord*>(list.GetTail())->GetKind();
    }
    static std::vector<UINT> Messages() {
        std::vector<UINT> out;
        for (const auto& m : plat::msgseam::Recorded()) out.push_back(m.number);
        return out;
    }
    // The view painted now, as its backing image holds it.
    QImage Paint() {
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        plat::wnd::PumpMessages();
        const QImage* image = plat::wnd::BackingImage(view->m_hWnd);
        return image ? image->copy() : QImage();
    }
    // Whether the view has anything to repaint; Validate forgets it all.
    void Validate() {
        plat::wnd::PumpMessages();
        view->ValidateRect(nullptr);
    }
    // The document's newest undo step.
    CUndoRecord* LastUndo() { return static_cast<CUndoRecord*>(doc->GetUndoMng()->m_UndoList.GetTail()); }
    CRect Dirty() const {
        CRect r;
        if (!view->GetUpdateRect(&r, FALSE)) return CRect(0, 0, 0, 0);
        return r;
    }
};

// The form item of that name, or null.
inline CMedItem* FindItem(CManageMedItm* mng, const char* name) {
    for (POSITION pos = mng->GetItemList().GetHeadPosition(); pos;) {
        CMedItem* item = mng->GetItemList().GetNext(pos);
        if (item->GetItemName() == name) return item;
    }
    return nullptr;
}

// The clipboard's CF_TEXT, or "" without one.
inline std::string ClipboardText() {
    std::string out;
    if (!::OpenClipboard(nullptr)) return out;
    if (HANDLE h = ::GetClipboardData(CF_TEXT)) {
        const char* text = static_cast<const char*>(GlobalLock(static_cast<HGLOBAL>(h)));
        if (text) out = text;
        GlobalUnlock(static_cast<HGLOBAL>(h));
    }
    ::CloseClipboard();
    return out;
}

// The numbers of the message boxes recorded since the last Clear.
inline std::vector<UINT> MessageNumbers() {
    std::vector<UINT> out;
    for (const auto& m : plat::msgseam::Recorded()) out.push_back(m.number);
    return out;
}

}  // namespace viewtest
