// The table of undo kinds.
#include "undokindtab.h"

#include <iterator>

namespace {

// Turns list numbers into one mask at compile time. The bits are ORed, so order and repeats do not
// matter, and an empty list gives 0. The numbers are those of the undo record's lists:
// ChangeOvdOrder fills 18 and 20, and its two kinds are declared with L({18, 20}).
constexpr DWORD L(std::initializer_list<int> lists) {
    DWORD bits = 0;
    for (int n : lists) bits |= UndoList(n);
    return bits;
}

// The list sets that several kinds share.
constexpr DWORD kInsert = L({0, 6, 8, 18, 21, 24});
// Holds 18 together with 20, the pair in which ChangeOvdOrder keeps an object and its predecessor.
constexpr DWORD kDelete = L({0, 6, 4, 9, 10, 21, 24, 23, 18, 20, 1, 3});
// The same set as kAlign plus list 23; a list added to one usually has to be considered for the
// other.
constexpr DWORD kMove = L({0, 2, 6, 7, 21, 22, 24, 25, 23, 18, 19});
constexpr DWORD kAlign = L({0, 2, 6, 7, 21, 22, 24, 25, 18, 19});
// kItemPairParts and kOvdPair together; the line lists 21, 22, 24 and 25 are absent.
constexpr DWORD kFont = L({0, 2, 6, 7, 18, 19});
// Leaves out 18 and 19, because the overlay colours have kinds of their own that use kOvdPair.
constexpr DWORD kItemColor = L({0, 2, 6, 7, 21, 22, 24, 25});
constexpr DWORD kOvdPair = L({18, 19});
// Extends kOvdPair with the line lists but has no item lists, so it does not suit a change that
// also touches form items.
constexpr DWORD kLinePair = L({21, 22, 24, 25, 18, 19});
constexpr DWORD kItemPair = L({0, 2});
constexpr DWORD kItemPairParts = L({0, 2, 6, 7});
constexpr DWORD kPartChange = L({13, 14});
// kItemPairParts with list 4 added.
constexpr DWORD kSpecial = L({0, 6, 4, 2, 7});
constexpr DWORD kTreeMove = L({0, 2, 4, 5});
constexpr DWORD kOutput = L({0, 6, 4, 2, 5, 8, 9, 10});
// kInsert without list 8, shared by locking and grouping.
constexpr DWORD kSelection = L({0, 6, 21, 24, 18});
// For kinds that concern both sorts of group; rows that concern one name that flag directly, as
// the partition deletion does with UNDOF_MEDGROUP.
constexpr UINT kGroups = UNDOF_MEDGROUP | UNDOF_OVDGROUP;

// Rows are found by their first column, which has to be unique: a second row for the same kind
// would never be returned by GetUndoKindInfo. The number after it may repeat, as 5 does for three
// deletions, so it cannot identify a kind. A list mask of 0 is valid where only flags apply, as
// for the block boundary.
const CUndoKindInfo kKinds[] = {
    {UNDO_NEW, 4, kInsert, 0, "new object"},
    {UNDO_CUT, 6, kDelete, kGroups, "cut"},
    {UNDO_PASTE, 7, kInsert, kGroups, "paste"},
    {UNDO_DELETE, 5, kDelete, kGroups, "delete"},
    {UNDO_MOVE, 8, kMove, 0, "move"},
    {UNDO_RESIZE, 9, kMove, 0, "resize"},
    {UNDO_DRAGCOPY, 25, kInsert, kGroups, "drag copy"},
    {UNDO_AUTOALIGN, 41, kAlign, 0, "automatic alignment"},
    {UNDO_GRIDALIGN, 47, kAlign, 0, "align to grid"},
    {UNDO_RENAMEITEM, 34, kItemPair, 0, "rename item"},
    {UNDO_PROPERTY, 15, kAlign | L({8, 9, 10}), UNDOF_BODYSTART, "properties"},
    {UNDO_FONTNAME, 16, kFont, 0, "font name"},
    {UNDO_FONTSIZE, 17, kFont, 0, "font size"},
    {UNDO_BOLD, 18, kFont, 0, "bold"},
    {UNDO_ITALIC, 19, kFont, 0, "italic"},
    {UNDO_UNDERLINE, 20, kFont, 0, "underline"},
    {UNDO_ITEMCOLOR, 21, kItemColor, 0, "item colour"},
    {UNDO_ITEMBACKCOLOR, 21, kItemColor, 0, "item back colour"},
    {UNDO_OVDCOLOR, 22, kOvdPair, 0, "overlay fore colour"},
    {UNDO_OVDBACKCOLOR, 22, kOvdPair, 0, "overlay back colour"},
    {UNDO_HATCH, 23, kLinePair, 0, "hatch"},
    {UNDO_LINEKIND, 24, kLinePair, 0, "line kind"},
    {UNDO_LINEWIDTH, 24, kLinePair, 0, "line width"},
    {UNDO_TOFRONT, 31, L({18, 20}), 0, "to the front"},
    {UNDO_TOBACK, 32, L({18, 20}), 0, "to the back"},
    {UNDO_ITEMFONT, 26, kItemPairParts, 0, "item font"},
    {UNDO_OVDFONT, 27, kOvdPair, 0, "overlay text font"},
    {UNDO_DRAWFORMAT, 28, kLinePair, 0, "drawing format"},
    {UNDO_SHAREITEM, 42, L({1, 6, 0, 2}), 0, "shared item"},
    {UNDO_REPEATCOPY, 43, kInsert, kGroups, "repeat copy"},
    {UNDO_INSERTPART, 10, L({13, 15}), UNDOF_SHOWVIEW | UNDOF_POSVIEW, "insert partition"},
    {UNDO_DELETEPART, 11, L({13, 15, 4, 9, 10, 11, 12, 1, 3}),
     UNDOF_SHOWVIEW | UNDOF_POSVIEW | UNDOF_MEDGROUP, "delete partition"},
    {UNDO_PARTHEIGHT, 12, kPartChange, UNDOF_POSVIEW, "partition height"},
    {UNDO_PARTPOS, 13, kPartChange, UNDOF_POSVIEW, "partition position"},
    {UNDO_PARTPROPERTY, 14, kPartChange, UNDOF_POSVIEW, "partition properties"},
    {UNDO_RENAMEPART, 34, kPartChange, 0, "rename partition"},
    {UNDO_IDITEM, 33, kSpecial, 0, "ID item"},
    {UNDO_ZIPITEM, 33, kSpecial, 0, "postal-code item"},
    {UNDO_RECLEVEL, 37, kItemPair, 0, "record level"},
    {UNDO_NEWRECITEM, 35, L({0, 4}), 0, "new record item"},
    {UNDO_NEWGROUPITEM, 36, L({1, 4, 0, 2}), 0, "new group item"},
    {UNDO_RECTREEDELETE, 5, L({1, 6, 4, 9, 10, 0, 2}), 0, "delete in record tree"},
    {UNDO_RECTREEMOVE, 38, kTreeMove, 0, "move in record tree"},
    {UNDO_MOVEPART, 39, L({13, 15, 16}), 0, "move partition"},
    {UNDO_GRPTREEDELETE, 5, L({0, 6, 4, 9, 10, 1, 3}), kGroups, "delete in group tree"},
    {UNDO_MEDPROPERTY, 40, L({0, 2, 13, 14}), UNDOF_SETTING | UNDOF_OVDATTR | UNDOF_BLOCK | UNDOF_POSVIEW,
     "definition properties"},
    {UNDO_OUTPUTITEM, 44, kOutput, 0, "output item"},
    {UNDO_CTRLBREAK, 45, L({11, 12}), 0, "control break"},
    {UNDO_TORECITEM, 46, L({0, 6, 2, 7}), 0, "to record-only item"},
    {UNDO_GRPTREEMOVE, 540, kTreeMove, 0, "move in group tree"},
    {UNDO_BLOCKBOUNDARY, 557, 0, UNDOF_BLOCK, "block boundary"},
    {UNDO_ROUNDCORNER, 29, kLinePair, 0, "rounded corners"},
    {UNDO_LOCK, 48, kSelection, 0, "lock"},
    {UNDO_UNLOCK, 49, kSelection, 0, "unlock"},
    {UNDO_ADDOVDFILE, 30, L({18}), UNDOF_OVDGROUP, "add overlay file"},
    {UNDO_DRAFTTOOVD, 541, L({18}), UNDOF_OVDGROUP, "overlay from underlay image"},
    {UNDO_GROUP, 542, kSelection, kGroups, "group"},
    {UNDO_UNGROUP, 543, kSelection, kGroups, "ungroup"},
    {UNDO_PARTDISPLAY, 578, 0, UNDOF_POSVIEW, "partition display"},
    {UNDO_LAYOUTEDIT, 582, 0, UNDOF_POSVIEW, "layout editor"},
    {UNDO_STRIKEOUT, 684, kFont, 0, "strike-out"},
    {UNDO_ENTRYITEM, 689, L({17, 0, 6, 8}), 0, "item from catalogue entry"},
    {UNDO_RECSETTING, 692, kItemPairParts, 0, "record item settings"},
    {UNDO_OUTPUTRECKIND, 698, kOutput, 0, "output item from a record kind"},
};

}  // namespace

// Scans the rows from the top, so their order carries no meaning for the lookup. The pointer
// refers to the static table: it stays valid for the program's life and must not be freed.
const CUndoKindInfo* GetUndoKindInfo(int kind) {
    for (const CUndoKindInfo& row : kKinds)
        if (row.kind == kind) return &row;
    // An unknown kind gives null, so a new kind needs its row before a caller can use the result
    // unchecked.
    return nullptr;
}

// For callers that walk the whole table, in row order rather than by kind value. There is no end
// marker, so the count is the only limit; null may be passed when it is not wanted.
const CUndoKindInfo* GetUndoKindTable(int* count) {
    // Counts rows, not bytes, and follows the table when rows are added.
    if (count) *count = static_cast<int>(std::size(kKinds));
    return kKinds;
}
