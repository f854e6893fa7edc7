// A drag-copy duplicates the whole selection in place before it is moved:
// every selected form item, partition-line item and overlay object gets a
// copy at its own place, with a new name, its own add-on item where a bar
// code has one, and the sources' grouping rebuilt over the copies; the
// selections then hold the copies, which the drop moves.
#pragma once

#include "managemeditm.h"
#include "manageovditm.h"

class CRegistryData;
class CUndoRecord;

// The objects selected before a drag-copy, in order: a refused drop deletes
// the copies and selects these again.
struct CDropSources {
    CMedItemList items;
    CGraphItemList graphs;
    CTypedPtrList<CPtrList, COvdItem*> objects;
};

// FALSE when copying the selected form items would take the form past its
// limits (2000): the counted items (GetItemCount 1) plus the selected items
// that are not literals and one more per selected bar code with an add-on
// item, or the items with their repeats (GetItemCount 0) plus the repeat
// counts of the selected defined items.
BOOL IsCopyWithinLimit(CManageMedItm* pMng, CMedItemList& selItems);

// Numbers the objects of each selection list by their place, "1", "2", ...,
// each list on its own. A copy keeps its source's text, so the grouping
// written for the sources reads back onto the copies.
void SetCopyIdentities(CManageMedItm* pMedMng, CMedItemList& items, CGraphItemList& graphs,
                       CManageOvdItm* pOvdMng, CTypedPtrList<CPtrList, COvdItem*>& objects);

// Duplicates the three selections in place (names from the initial values,
// the new add-on items recorded in list 8 of the record, whose kind becomes
// 7) and fills the sources. FALSE when it is refused with message 1903 (the
// item limits) or 2 (a copy or the grouping cannot be made): nothing is
// changed then, and the selections still hold the sources.
BOOL DuplicateSelection(CManageMedItm* pMedMng, CManageOvdItm* pOvdMng, CRegistryData* pInit,
                        CUndoRecord* pRec, CDropSources& sources);

// Deletes every selected object from the managers (a bar code's add-on item
// with it), without undo.
void DeleteSelectedObjects(CManageMedItm* pMedMng, CManageOvdItm* pOvdMng);

// After a refused drag-copy: deletes the selected copies and selects the
// sources again.
void RestoreDropSources(CManageMedItm* pMedMng, CManageOvdItm* pOvdMng, CDropSources& sources);
