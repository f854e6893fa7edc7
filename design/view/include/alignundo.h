// The roll-back of the view's exchange steps (automatic alignment, line-up
// to the grid): form items in record lists 0/2 with partitions 6/7,
// partition-line items in 21/22 with 24/25, overlay objects in 18/19.
#pragma once

class CDC;
class CKladeDoc;
class CUndoRecord;

// Puts back every object the record holds, moving each form item and
// partition-line item back into its partition before, frees the copies and
// the record and sets *record to null. The context is not used.
void RestoreAlignedObjects(CDC* dc, CUndoRecord** record, CKladeDoc* doc);
