// The duplication of the selection for a drag-copy: its limit check, the
// identity texts, the copies with their names, add-on items and grouping,
// and the way back when the drop is refused.
#include "dupcopy.h"

#include <vector>

#include "cmnmessage.h"
#include "cmnname.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "medrecord.h"
#include "mnggroupitem.h"
#include "ovdline.h"
#include "psflist.h"
#include "qivpsfio.h"
#include "undomng.h"

BOOL IsCopyWithinLimit(CManageMedItm* pMng, CMedItemList& selItems) {
    if (!pMng) return FALSE;
    long long counted = 0, repeated = 0;
    for (POSITION pos = selItems.GetHeadPosition(); pos;) {
        CMedItem* item = selItems.GetNext(pos);
        if (!item) continue;
        if ((item->GetType() & 0xF0) != 0x40) ++counted;
        if (item->GetKind() == MEDKIND_BAR) {
            auto* bar = dynamic_cast<CMedItemBar*>(item);
            if (bar && bar->IsAddon()) ++counted;  // its add-on item is copied too
        }
        if (item->IsDefItem()) repeated += pMng->GetRepItemCount(item);
    }
    return pMng->GetItemCount(1) + counted <= MEDITEM_MAX && pMng->GetItemCount(0) + repeated <= MEDITEM_MAX;
}

void SetCopyIdentities(CManageMedItm* pMedMng, CMedItemList& items, CGraphItemList& graphs,
                       CManageOvdItm* pOvdMng, CTypedPtrList<CPtrList, COvdItem*>& objects) {
    if (pMedMng) {
        pMedMng->SetUID(items);
        pMedMng->SetUID(graphs);
    }
    if (pOvdMng) pOvdMng->SetUID(&objects);
}

// --- the duplication ---------------------------------------------------------------------------

namespace {

using COvdList = CTypedPtrList<CPtrList, COvdItem*>;

const int kCopyMask = 0x7E00;  // all but the record links, share flags, level, breaks and org name

// One form copy with the partition of its source and, for a bar code with
// an add-on item, the add-on item's own copy.
struct FormCopy {
    CMedItem* copy;
    CMedGroup* part;
    CMedItemRec* addon;
};
struct GraphCopy {
    COvdItemGraph* copy;
    CMedGroup* part;
};

// Everything made before the model changes; freed whole when the
// duplication is refused.
struct Copies {
    std::vector<FormCopy> forms;
    std::vector<GraphCopy> graphs;
    std::vector<COvdItem*> objects;
    void Free() {
        for (FormCopy& f : forms) {
            delete f.addon;
            delete f.copy;
        }
        for (GraphCopy& g : graphs) delete g.copy;
        for (COvdItem* o : objects) delete o;
        forms.clear();
        graphs.clear();
        objects.clear();
    }
};

CMedItemRec* AddonOf(CMedItem* item) {
    if (item->GetKind() != MEDKIND_BAR) return nullptr;
    auto* bar = dynamic_cast<CMedItemBar*>(item);
    return bar && bar->IsAddon() ? bar->GetAddonItem() : nullptr;
}

// The copies of the three selections, in the orders the drop uses; FALSE
// when one cannot be made.
BOOL MakeCopies(CManageMedItm* med, CManageOvdItm* ovd, Copies& out, CDropSources& sources) {
    CMedItemList& items = med->GetSelectList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        FormCopy f{med->CreateCopyItem(item, kCopyMask), med->SearchGroup(item), nullptr};
        if (!f.copy) return FALSE;
        out.forms.push_back(f);
        if (CMedItemRec* addon = AddonOf(item)) {
            CMedItem* made = med->CreateCopyItem(addon, kCopyMask);
            out.forms.back().addon = dynamic_cast<CMedItemRec*>(made);
            if (!out.forms.back().addon) {
                delete made;
                return FALSE;
            }
        }
        sources.items.AddTail(item);
    }
    CGraphItemList graphs;
    med->GetSortGraphSelect(graphs);
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        COvdItemGraph* graph = graphs.GetNext(pos);
        COvdItem* made = ovd->CreateCopyItem(graph);
        auto* copy = dynamic_cast<COvdItemGraph*>(made);
        if (!copy) {
            delete made;
            return FALSE;
        }
        out.graphs.push_back({copy, med->SearchGroup(graph)});
        sources.graphs.AddTail(graph);
    }
    COvdList objects;
    ovd->GetSortSelect(&objects);
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* object = objects.GetNext(pos);
        COvdItem* copy = ovd->CreateCopyItem(object);
        if (!copy) return FALSE;
        out.objects.push_back(copy);
        sources.objects.AddTail(object);
    }
    return TRUE;
}

// Places the form copies in their sources' partitions and the item list,
// named, with their own add-on items, and selects them.
void PlaceFormCopies(CManageMedItm* med, CRegistryData* init, CUndoRecord* rec,
                     std::vector<FormCopy>& forms) {
    med->ClearSelect();
    for (FormCopy& f : forms) {
        CMedItem* c = f.copy;
        med->SetAutoName(c, init, 1);
        if (f.part) f.part->AddItem(c, 0);
        med->InsertMedItemListAfter(c, nullptr, 1);
        med->AddMedItemSelect(c);
        if (c->GetKind() == MEDKIND_RADIO) med->SetAutoNameRGroup(c, init, 0);
        if (f.addon) {
            f.addon->SetAddon(1);
            CStringList names;
            med->GetItemNameList(names, nullptr);
            f.addon->SetItemName(AutoAddName(c->GetItemName(), &names));
            if (auto* bar = dynamic_cast<CMedItemBar*>(c)) bar->SetAddonItem(f.addon);
            med->InsertMedItemListAfter(f.addon, nullptr, 1);
            if (rec) rec->AddToList8(f.addon);
        }
    }
}

}  // namespace

BOOL DuplicateSelection(CManageMedItm* pMedMng, CManageOvdItm* pOvdMng, CRegistryData* pInit,
                        CUndoRecord* pRec, CDropSources& sources) {
    if (!pMedMng || !pOvdMng) return FALSE;
    if (!IsCopyWithinLimit(pMedMng, pMedMng->GetSelectList())) {
        frMessageBox(1903, 0);
        return FALSE;
    }
    SetCopyIdentities(pMedMng, pMedMng->GetSelectList(), pMedMng->GetSelectGraphList(), pOvdMng,
                      pOvdMng->SelectItemList);
    // The sources' grouping, by identity text.
    CPsfio formStore, ovdStore;
    CPSFMedList items;
    CPSFOvdList graphs, objects;
    items.Add(&pMedMng->GetSelectList());
    graphs.Add(&pMedMng->GetSelectGraphList());
    objects.Add(&pOvdMng->SelectItemList);
    Copies copies;
    // A copy or a read of the grouping that runs out of memory has shown
    // message 2 already; a grouping that cannot be written shows it here.
    auto refuse = [&](bool showMessage) {
        copies.Free();
        sources.items.RemoveAll();
        sources.graphs.RemoveAll();
        sources.objects.RemoveAll();
        if (showMessage) frMessageBox(2, 0);
        return FALSE;
    };
    if (!pMedMng->PSFGroup(&formStore, &items, &graphs, 1) || !pOvdMng->PSFGroup(&ovdStore, &objects, 1))
        return refuse(true);
    items.RemoveAll();
    graphs.RemoveAll();
    objects.RemoveAll();
    if (!MakeCopies(pMedMng, pOvdMng, copies, sources)) return refuse(false);
    // The grouping read back onto the copies, which carry their sources'
    // identity texts: new groups of the same shape. A failed read takes its
    // own groups back; the bracket takes back the form copies' groups when
    // the overlay's read fails, before the copies are freed.
    for (FormCopy& f : copies.forms) items.Add(f.copy);
    for (GraphCopy& g : copies.graphs) graphs.Add(g.copy);
    for (COvdItem* o : copies.objects) objects.Add(o);
    CMngGroupItem* formGroups = pMedMng->GetMngGroupItem();
    formGroups->RecStart();
    if (!pMedMng->PSFGroup(&formStore, &items, &graphs, 0) || !pOvdMng->PSFGroup(&ovdStore, &objects, 0)) {
        formGroups->RecCancel();
        return refuse(false);
    }
    formGroups->RecStop();
    PlaceFormCopies(pMedMng, pInit, pRec, copies.forms);
    pMedMng->ClearGraphSelect();
    for (GraphCopy& g : copies.graphs) {
        if (g.part) g.part->AddItem(g.copy);
        pMedMng->AddGraphItemSelect(g.copy);
    }
    pOvdMng->ClearSelect();
    for (COvdItem* o : copies.objects) {
        pOvdMng->AddOvdItem(o);
        pOvdMng->AddOvdItemSelect(o);
    }
    if (pRec) pRec->SetKind(7, pMedMng->GetEditMode());
    return TRUE;
}

void DeleteSelectedObjects(CManageMedItm* pMedMng, CManageOvdItm* pOvdMng) {
    CMedItemList items;
    CGraphItemList graphs;
    COvdList objects;
    if (pMedMng) {
        items.AddTail(&pMedMng->GetSelectList());
        graphs.AddTail(&pMedMng->GetSelectGraphList());
        pMedMng->ClearSelect();
        pMedMng->ClearGraphSelect();
    }
    if (pOvdMng) {
        objects.AddTail(&pOvdMng->SelectItemList);
        pOvdMng->ClearSelect();
    }
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (CMedItemRec* addon = AddonOf(item)) {
            pMedMng->DelMedItemList(addon);
            delete addon;
        }
        pMedMng->DelMedItem(item);
        delete item;
    }
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        COvdItemGraph* graph = graphs.GetNext(pos);
        if (CMedGroup* part = pMedMng->SearchGroup(graph)) part->DelItem(graph);
        delete graph;
    }
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* object = objects.GetNext(pos);
        pOvdMng->DelOvdItem(object);
        delete object;
    }
}

void RestoreDropSources(CManageMedItm* pMedMng, CManageOvdItm* pOvdMng, CDropSources& sources) {
    DeleteSelectedObjects(pMedMng, pOvdMng);
    if (pMedMng) {
        for (POSITION pos = sources.items.GetHeadPosition(); pos;)
            pMedMng->AddMedItemSelect(sources.items.GetNext(pos));
        for (POSITION pos = sources.graphs.GetHeadPosition(); pos;)
            pMedMng->AddGraphItemSelect(sources.graphs.GetNext(pos));
    }
    if (pOvdMng)
        for (POSITION pos = sources.objects.GetHeadPosition(); pos;)
            pOvdMng->AddOvdItemSelect(sources.objects.GetNext(pos));
}
