// The table of undo kinds: for every kind a command records, the name shown
// in the Undo and Redo menu entries, the record lists its recorder fills and
// the record fields besides the lists. The recorders, the replays and the
// tests share this one table.
//
// Recording an edit (every command does it the same way):
//
//     CUndoRecord* r = doc->NewUndoRecord(UNDO_MOVE);   // NULL: message 2 shown
//     if (r == nullptr) return;                          // edit not recorded
//     r->AddToList0Part(item, partBefore);               // live objects ...
//     r->AddToList2Part(copy, partAfter);                // ... and copies
//     doc->PushUndoRecord(r);                            // the redo list empties
//
// NewUndoRecord sets the kind and the form-item manager's edit mode;
// PushUndoRecord hands the record to the undo manager (AddUndo with TRUE). A
// command that gives up before pushing deletes the record itself. Copies are
// taken before the change and the live objects carry the new state; lists
// walked together are filled pair by pair. The lists each kind fills are
// those of its row below (kUndoList bits).
#pragma once

#include "plat/types.h"
#include "undokinds.h"

// Bit of list n in CUndoKindInfo::lists.
constexpr DWORD UndoList(int n) { return DWORD{1} << n; }

// Record fields besides the lists, in CUndoKindInfo::fields.
enum UndoField : UINT {
    UNDOF_SETTING = 0x01,    // settings snapshot (CUndoSetting)
    UNDOF_OVDATTR = 0x02,    // overlay-attribute snapshot (CUndoOvdAttr)
    UNDOF_BLOCK = 0x04,      // block copy (CBlockInfo)
    UNDOF_BODYSTART = 0x08,  // body start before and after
    UNDOF_SHOWVIEW = 0x10,   // shown-views byte
    UNDOF_POSVIEW = 0x20,    // placement view, when CPosMng::Rec recorded one
    UNDOF_MEDGROUP = 0x40,   // form-group flag, as recorded
    UNDOF_OVDGROUP = 0x80,   // overlay-group flag, as recorded
};

struct CUndoKindInfo {
    int kind;
    UINT nameId;       // text of the common library's string table
    DWORD lists;       // UndoList bits of the lists the recorder fills
    UINT fields;       // UndoField bits
    const char* edit;  // the edit, for traces and test names
};

// The row of a recorded kind; NULL for 0 and the kinds no command records
// (37 to 39, 49, 56 to 59, 61 to 69 and anything above 81).
const CUndoKindInfo* GetUndoKindInfo(int kind);

// Every row, in kind order; the count through the second argument.
const CUndoKindInfo* GetUndoKindTable(int* count);
