// A drag-copy duplicates the whole selection in place before it is moved.
// These are its first steps: the check that the copies fit the form's item
// limits, and the identity texts that carry the sources' grouping over to
// the copies.
#pragma once

#include "managemeditm.h"
#include "manageovditm.h"

// FALSE when copying the selected form items would take the form past its
// limits (2000): the counted items (GetItemCount 1) plus the selected items
// that are not literals and one more per selected bar code with an add-on
// item, or the items with their repeats (GetItemCount 0) plus the repeat
// counts of the selected defined items. A repeat copy asks for several
// copies at once.
BOOL IsCopyWithinLimit(CManageMedItm* pMng, CMedItemList& selItems, int copies = 1);

// Numbers the objects of each selection list by their place, "1", "2", ...,
// each list on its own. A copy keeps its source's text, so the grouping
// written for the sources reads back onto the copies.
void SetCopyIdentities(CManageMedItm* pMedMng, CMedItemList& items, CGraphItemList& graphs,
                       CManageOvdItm* pOvdMng, CTypedPtrList<CPtrList, COvdItem*>& objects);
