// Label edits of the group tree ended with arbitrary bytes: the first byte
// picks the node (a partition, an item or one of two shared twins), the rest
// is the text the editor gives. Whatever the text, the form keeps its
// partitions and items, every name stays unique and passes the name checks,
// shared twins keep one name, and each rename is one undo step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cmnname.h"
#include "grouptree.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "meditem.h"
#include "plat/frame.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
#include "plat/wnd.h"
#include "undomng.h"

namespace {

struct Form {
    CWinApp app;
    CKladeDoc* doc = new CKladeDoc;
    CFrameWnd* frame = new CFrameWnd;
    CKladeTreeView* pane = new CKladeTreeView;
    CMedItem* items[4] = {};
    CMedGroup* groups[2] = {};

    Form() {
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        // The tree's icons and menu are the designer's resources.
        AfxSetResourceHandle(plat::res::ModuleHandle("qivdesign"));
        CManageMedItm* mng = doc->GetMedMng();
        mng->SetFormatType(0);
        const char* const partNames[2] = {"HEAD", "BODY"};
        for (int i = 0; i < 2; ++i) {
            groups[i] = mng->CreateGroup();
            groups[i]->SetName(partNames[i]);
            groups[i]->SetHeight(720);
            mng->InsertMedGroupAfter(groups[i], nullptr, 1);
        }
        const char* const itemNames[4] = {"Title", "Amount", "Twin", "Twin"};
        for (int i = 0; i < 4; ++i) {
            items[i] = mng->CreateItem(i == 0 ? MEDKIND_ANK : MEDKIND_NUM, 0, 0);
            items[i]->SetItemName(itemNames[i]);
            CPoint at(100, 100 + i * 150);
            CSize size(600, 120);
            items[i]->SetItmPos(at);
            items[i]->SetItmFrame(size);
            mng->AddMedItem(items[i], groups[i < 1 ? 0 : 1], nullptr);
        }
        items[2]->SetShareItem(1);
        items[2]->SetShareOrg(1);
        items[3]->SetShareItem(1);
        frame->Create(nullptr, "fuzz");
        CCreateContext context;
        context.m_pCurrentDoc = doc;
        pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), frame, 1, &context);
    }

    void Check() {
        CManageMedItm* mng = doc->GetMedMng();
        if (mng->GetItemList().GetCount() != 4 || mng->GetGroupList().GetCount() != 2) std::abort();
        if (items[2]->GetItemName() != items[3]->GetItemName()) std::abort();
        for (int i = 0; i < 3; ++i) {
            const CString name = items[i]->GetItemName();
            if (ItemNameChk2(name) != 0) std::abort();
            for (int j = i + 1; j < 3; ++j)
                if (items[j]->GetItemName() == name) std::abort();
        }
        for (CMedGroup* group : groups)
            if (GroupNameChk(group->GetName()) != 0) std::abort();
        if (groups[0]->GetName() == groups[1]->GetName()) std::abort();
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
    CGroupTree& tree = form->pane->m_groupTree;
    tree.Fill();
    const int pick = data[0] % 5;
    HTREEITEM node =
        pick < 2 ? tree.FindGroupNode(form->groups[pick]) : tree.FindItemNode(form->items[pick - 1]);
    if (node == nullptr) std::abort();
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    NMTVDISPINFO end{};
    end.hdr.hwndFrom = tree.m_hWnd;
    end.hdr.idFrom = IDC_GROUPTREE;
    end.hdr.code = TVN_ENDLABELEDIT;
    end.item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
    end.item.hItem = node;
    end.item.lParam = static_cast<LPARAM>(tree.GetItemData(node));
    end.item.pszText = text.data();
    end.item.cchTextMax = static_cast<int>(text.size());
    form->pane->SendMessage(WM_NOTIFY, IDC_GROUPTREE, reinterpret_cast<LPARAM>(&end));
    // A refused name reopens the editor; it is closed unsaved.
    tree.EndEditLabelNow(TRUE);
    plat::msgseam::Clear();
    form->Check();
    return 0;
}
