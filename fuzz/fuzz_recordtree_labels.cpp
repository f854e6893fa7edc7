// Label edits of the record tree ended with arbitrary bytes: the first byte
// picks the node (a record group, a record-only field, an output item or
// one of two shared twins), the rest is the text the editor gives. Whatever
// the text, the form keeps its items, every name stays unique and passes
// the name check, shared twins keep one name, and a rename is one undo step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cmnname.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "medrecord.h"
#include "plat/frame.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
#include "plat/wnd.h"
#include "recordtree.h"
#include "undomng.h"

namespace {

constexpr int kItems = 5;

struct Form {
    CWinApp app;
    CKladeDoc* doc = new CKladeDoc;
    CFrameWnd* frame = new CFrameWnd;
    CKladeTreeView* pane = new CKladeTreeView;
    CMedItem* items[kItems] = {};

    Form() {
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        // The tree's icons and menu are the designer's resources.
        AfxSetResourceHandle(plat::res::ModuleHandle("qivdesign"));
        CManageMedItm* mng = doc->GetMedMng();
        mng->SetFormatType(0);
        CMedGroup* part = mng->CreateGroup();
        part->SetName("BODY");
        part->SetHeight(1440);
        mng->InsertMedGroupAfter(part, nullptr, 1);
        auto* group = new CMedItemRec(RECTYPE_GROUP);
        group->SetItemName("Grp");
        group->SetLevel(1);
        auto* field = new CMedItemRec(0);
        field->SetItemName("Field");
        field->SetLevel(2);
        field->SetParent(group);
        items[0] = group;
        items[1] = field;
        for (CMedItem* item : {items[0], items[1]}) mng->InsertMedItemListAfter(item, nullptr, 1);
        const char* const names[3] = {"Amount", "Twin", "Twin"};
        for (int i = 0; i < 3; ++i) {
            CMedItem* item = mng->CreateItem(MEDKIND_NUM, 0, 0);
            item->SetItemName(names[i]);
            CPoint at(100, 100 + i * 150);
            CSize size(600, 120);
            item->SetItmPos(at);
            item->SetItmFrame(size);
            mng->AddMedItem(item, part, nullptr);
            items[2 + i] = item;
        }
        items[3]->SetShareItem(1);
        items[3]->SetShareOrg(1);
        items[4]->SetShareItem(1);
        frame->Create(nullptr, "fuzz");
        CCreateContext context;
        context.m_pCurrentDoc = doc;
        pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), frame, 1, &context);
        pane->SetActiveCtrl(IDC_RECORDTREE, TRUE);
    }

    void Check() {
        CManageMedItm* mng = doc->GetMedMng();
        if (mng->GetItemList().GetCount() != kItems) std::abort();
        if (items[3]->GetItemName() != items[4]->GetItemName()) std::abort();
        for (int i = 0; i < kItems - 1; ++i) {
            const CString name = items[i]->GetItemName();
            if (ItemNameChk2(name) != 0) std::abort();
            for (int j = i + 1; j < kItems - 1; ++j)
                if (items[j]->GetItemName() == name) std::abort();
        }
        CUndoMng* undo = doc->GetUndoMng();
        if (undo->m_UndoList.GetCount() > 1) std::abort();
        while (!undo->m_UndoList.IsEmpty())
            undo->FreeRecord(static_cast<CUndoRecord*>(undo->m_UndoList.RemoveTail()), FALSE);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    plat::wnd::EnsureApplication();
    static Form* form = new Form;
    CRecordTree& tree = form->pane->m_recordTree;
    tree.Fill();
    HTREEITEM node = tree.FindNode(form->items[data[0] % kItems]->GetItemName());
    if (node == nullptr) std::abort();
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    NMTVDISPINFO end{};
    end.hdr.hwndFrom = tree.m_hWnd;
    end.hdr.idFrom = IDC_RECORDTREE;
    end.hdr.code = TVN_ENDLABELEDIT;
    end.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
    end.item.hItem = node;
    end.item.lParam = static_cast<LPARAM>(tree.GetItemData(node));
    end.item.pszText = text.data();
    end.item.cchTextMax = static_cast<int>(text.size());
    form->pane->SendMessage(WM_NOTIFY, IDC_RECORDTREE, reinterpret_cast<LPARAM>(&end));
    // A refused name reopens the editor; it is closed unsaved.
    tree.EndEditLabelNow(TRUE);
    plat::msgseam::Clear();
    form->Check();
    return 0;
}
