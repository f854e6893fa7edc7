// The grouping's nodes, tables and transactions: snapshots, commit, cancel,
// undo and redo.
#include "mnggroupitem.h"

#include <memory>

#include "meditem.h"
#include "mnggroupitem_table.h"
#include "ovditem.h"

namespace {

// Copies the pointers only; the nodes are shared with the original list and gain no reference. The
// smart pointer frees a half-built copy if an insertion throws, and on success the caller owns the
// list.
CGroupBaseList* CopyList(const CGroupBaseList& list) {
    std::unique_ptr<CGroupBaseList> copy(plat::NewOrThrow<CGroupBaseList>());
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) copy->AddTail(list.GetNext(pos));
    return copy.release();
}

template <class List>
void DeleteAll(List& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

void DeleteCopies(CPtrList& copies) {
    while (!copies.IsEmpty()) delete static_cast<CGroupBaseList*>(copies.RemoveHead());
}

CGroupBaseList* Take(void* copy) { return static_cast<CGroupBaseList*>(copy); }

void Keep(CPtrList& copies, CGroupBaseList* list) { copies.AddTail(static_cast<void*>(list)); }

// Releases every entry of a node-to-item map after emptying it, so that no
// group item deleted on the way is reached through the map again. A group
// item dies with its node.
template <class Map, class Item>
void ReleaseMap(Map& map) {
    // Two parallel lists keep each node and its item at the same place, so the second loop can
    // advance both together after the map has been emptied.
    CTypedPtrList<CPtrList, CGroupBase*> nodes;
    CTypedPtrList<CPtrList, Item*> items;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        CGroupBase* node = nullptr;
        Item* item = nullptr;
        map.GetNextAssoc(pos, node, item);
        nodes.AddTail(node);
        items.AddTail(item);
    }
    map.RemoveAll();
    POSITION n = nodes.GetHeadPosition(), i = items.GetHeadPosition();
    while (n != nullptr) {
        CGroupBase* node = nodes.GetNext(n);
        Item* item = items.GetNext(i);
        // Asked before Release, because the node may delete itself there and can then no longer
        // answer.
        const bool group = node->IsGroupItem() != 0;
        // Release gives nonzero only when the node has died. Until then another table may still
        // map the group item; items that are not groups are never deleted here.
        if (node->Release() != 0 && group) delete item;
    }
}

template <class Map, class Item>
void CopyNodeMap(const Map& from, Map& to) {
    POSITION pos = from.GetStartPosition();
    while (pos != nullptr) {
        CGroupBase* node = nullptr;
        Item* item = nullptr;
        from.GetNextAssoc(pos, node, item);
        // The reference is added after the entry exists. If SetAt throws, the references taken so
        // far match the entries made, and ReleaseMap can give back exactly those.
        to.SetAt(node, item);
        node->AddRef();
    }
}

template <class Map, class Item>
void CopyItemMap(const Map& from, Map& to) {
    POSITION pos = from.GetStartPosition();
    while (pos != nullptr) {
        Item* item = nullptr;
        CGroupBase* node = nullptr;
        from.GetNextAssoc(pos, item, node);
        // The item-to-node direction adds no reference; the node-to-item maps alone keep the nodes
        // alive. This is why Clear may simply empty the reverse maps.
        to.SetAt(item, node);
    }
}

template <class Map, class Item>
bool MapsDiffer(const Map& live, const Map& snapshot) {
    // With equal counts a search in one direction is enough: if every live item is found with the
    // same node, the snapshot has no room for an extra one.
    if (live.GetCount() != snapshot.GetCount()) return true;
    POSITION pos = live.GetStartPosition();
    while (pos != nullptr) {
        Item* item = nullptr;
        CGroupBase* node = nullptr;
        live.GetNextAssoc(pos, item, node);
        CGroupBase* other = nullptr;
        if (!snapshot.Lookup(item, other) || other != node) return true;
    }
    return false;
}

bool Contains(const CMapPtrToPtr& set, CGroupBase* node) {
    void* found = nullptr;
    return set.Lookup(node, found) != 0;
}

}  // namespace

// --- nodes -------------------------------------------------------------------------------------

void CGroupBase::RemoveUndoHead() {
    // Snapshots are added at the tail, so the head is the oldest. Trimming the history works at
    // the head, while closing an inner level works at the tail.
    if (!m_parentUndo.IsEmpty()) m_parentUndo.RemoveHead();
}

void CGroupBase::RemoveUndoTail() {
    if (!m_parentUndo.IsEmpty()) m_parentUndo.RemoveTail();
}

void CGroupBase::RemoveRedoHead() {
    if (!m_parentRedo.IsEmpty()) m_parentRedo.RemoveHead();
}

void CGroupBase::RemoveRedoTail() {
    if (!m_parentRedo.IsEmpty()) m_parentRedo.RemoveTail();
}

// The node deletes itself when the count falls to 1, not 0: from 3 it returns 0, from 2 it dies
// and returns 1. After a nonzero result the caller must not touch the pointer.
int CGroupBase::Release() {
    if (--m_refCount > 1) return 0;
    delete this;
    return 1;
}

CGroupBase* CGroupBase::GetRootGrp() {
    CGroupBase* root = this;
    while (root->GetParentGrp() != nullptr) root = root->GetParentGrp();
    return root;
}

int CGroupBase::Rec() {
    // The snapshot is stored before the level is counted, so a failed insertion leaves m_recording
    // unchanged.
    m_parentUndo.AddTail(m_parent);
    ++m_recording;
    return 1;
}

int CGroupBase::RecStop() {
    if (m_recording == 0) return 0;
    // Closing an inner level drops the newest snapshot, as the older one of the outer level
    // already covers it. Two Rec calls and one RecStop leave just the first parent. Closing the
    // outermost level keeps its snapshot as the undo step and discards the redo side.
    if (--m_recording > 0)
        RemoveUndoTail();
    else
        m_parentRedo.RemoveAll();
    return 1;
}

// Restores the parent saved by the latest Rec and uses up that snapshot. Nothing goes to the redo
// side, so a cancelled change cannot be redone.
int CGroupBase::RecCancel() {
    if (m_recording == 0 || m_parentUndo.IsEmpty()) return 0;
    --m_recording;
    m_parent = m_parentUndo.RemoveTail();
    return 1;
}

int CGroupBase::Undo() {
    if (m_parentUndo.IsEmpty()) return 0;
    // The current parent moves to the redo side before it is replaced. Redo does the mirror image,
    // so both stacks together always hold the full history.
    m_parentRedo.AddTail(m_parent);
    m_parent = m_parentUndo.RemoveTail();
    return 1;
}

int CGroupBase::Redo() {
    if (m_parentRedo.IsEmpty()) return 0;
    m_parentUndo.AddTail(m_parent);
    m_parent = m_parentRedo.RemoveTail();
    return 1;
}

void CGroupBase::RemoveUndoAll() {
    while (!m_parentUndo.IsEmpty()) RemoveUndoHead();
}

// Drops the oldest step, to match the manager, which also removes its records from the head. Both
// must trim the same end or a later undo would restore the wrong snapshot.
void CGroupBase::RemoveUndo() { RemoveUndoHead(); }

void CGroupBase::RemoveRedoAll() {
    while (!m_parentRedo.IsEmpty()) RemoveRedoHead();
}

void CGroupBase::RemoveRedo() { RemoveRedoHead(); }

CGroupList::CGroupList() : m_members(plat::NewOrThrow<CGroupBaseList>()) {}

// Deletes the live member list and the saved copies, but not the member nodes in them, whose
// lifetime is governed by their reference count.
CGroupList::~CGroupList() {
    DeleteCopies(m_memberUndo);
    DeleteCopies(m_memberRedo);
    delete m_members;
}

// The member copies go in step with the parent snapshots of the base part.
void CGroupList::RemoveUndoHead() {
    CGroupBase::RemoveUndoHead();
    if (!m_memberUndo.IsEmpty()) delete Take(m_memberUndo.RemoveHead());
}

void CGroupList::RemoveUndoTail() {
    CGroupBase::RemoveUndoTail();
    if (!m_memberUndo.IsEmpty()) delete Take(m_memberUndo.RemoveTail());
}

void CGroupList::RemoveRedoHead() {
    CGroupBase::RemoveRedoHead();
    if (!m_memberRedo.IsEmpty()) delete Take(m_memberRedo.RemoveHead());
}

void CGroupList::RemoveRedoTail() {
    CGroupBase::RemoveRedoTail();
    if (!m_memberRedo.IsEmpty()) delete Take(m_memberRedo.RemoveTail());
}

int CGroupList::Release() { return CGroupBase::Release(); }

int CGroupList::Rec() {
    // The copy first: when it cannot be made, nothing is recorded.
    std::unique_ptr<CGroupBaseList> copy(CopyList(*m_members));
    // The smart pointer gives up ownership only after the list has accepted the copy, so an
    // exception in between does not leak it.
    Keep(m_memberUndo, copy.get());
    copy.release();
    try {
        return CGroupBase::Rec();
    } catch (...) {
        // If the parent snapshot fails, the member copy is taken back so that the two undo stacks
        // stay equally long.
        delete Take(m_memberUndo.RemoveTail());
        throw;
    }
}

int CGroupList::RecStop() {
    if (m_recording == 0) return 0;
    if (m_recording > 1) {
        // RemoveUndoTail drops both snapshots of the inner level.
        --m_recording;
        RemoveUndoTail();
        return 1;
    }
    // At the outermost level the base part clears the parent redo snapshots, and the matching
    // member copies are removed right after it.
    CGroupBase::RecStop();
    DeleteCopies(m_memberRedo);
    return 1;
}

int CGroupList::RecCancel() {
    if (m_recording == 0 || m_memberUndo.IsEmpty()) return 0;
    // The base part goes first because it may still refuse. The current member list is thrown away
    // only once the parent has been restored.
    if (CGroupBase::RecCancel() == 0) return 0;
    delete m_members;
    m_members = Take(m_memberUndo.RemoveTail());
    return 1;
}

int CGroupList::Undo() {
    // The member stack is tested before the base part acts; in the other order the parent could be
    // undone while the members stay behind.
    if (m_memberUndo.IsEmpty() || CGroupBase::Undo() == 0) return 0;
    // The live list itself moves to the redo stack and the saved one takes its place, so undoing
    // copies nothing and cannot lose a list.
    Keep(m_memberRedo, m_members);
    m_members = Take(m_memberUndo.RemoveTail());
    return 1;
}

int CGroupList::Redo() {
    if (m_memberRedo.IsEmpty() || CGroupBase::Redo() == 0) return 0;
    Keep(m_memberUndo, m_members);
    m_members = Take(m_memberRedo.RemoveTail());
    return 1;
}

void CGroupList::RemoveUndoAll() {
    while (!m_parentUndo.IsEmpty() || !m_memberUndo.IsEmpty()) RemoveUndoHead();
}

void CGroupList::RemoveUndo() { RemoveUndoHead(); }

void CGroupList::RemoveRedoAll() {
    while (!m_parentRedo.IsEmpty() || !m_memberRedo.IsEmpty()) RemoveRedoHead();
}

void CGroupList::RemoveRedo() { RemoveRedoHead(); }

// A node already in the list keeps its place and is not entered twice, but its parent is set in
// any case. Taking it out of a former group's list is left to the caller.
void CGroupList::AddItem(CGroupBase* node) {
    if (node == nullptr) return;
    if (m_members->Find(node) == nullptr) m_members->AddTail(node);
    node->SetParentGrp(this);
}

void CGroupList::RemoveItem(CGroupBase* node) {
    POSITION at = m_members->Find(node);
    // A node that is not a member keeps its parent, so a stray call cannot detach it from another
    // group.
    if (at == nullptr) return;
    m_members->RemoveAt(at);
    node->SetParentGrp(nullptr);
}

void CGroupList::RemoveItem() {
    // Every member loses its parent pointer before the list is emptied; afterwards the nodes could
    // no longer be reached from here.
    POSITION pos = m_members->GetHeadPosition();
    while (pos != nullptr) m_members->GetNext(pos)->SetParentGrp(nullptr);
    m_members->RemoveAll();
}

// Flattens nested groups into their single members, leaving out the groups themselves. Members A,
// a group of B and C, and D give A, B, C, D. The recursion passes append as 1, since otherwise
// each inner group would wipe what was collected before it.
void CGroupList::ExpandList(CGroupBaseList* list, int append) {
    if (list == nullptr) return;
    if (append == 0) list->RemoveAll();
    POSITION pos = m_members->GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* member = m_members->GetNext(pos);
        if (member->IsGroupItem() != 0)
            static_cast<CGroupList*>(member)->ExpandList(list, 1);
        else
            list->AddTail(member);
    }
}

// Collects the nested groups at all depths, each one ahead of the groups inside it. The group that
// is asked does not list itself.
void CGroupList::GetGroupList(CGroupBaseList* list, int append) {
    if (list == nullptr) return;
    if (append == 0) list->RemoveAll();
    POSITION pos = m_members->GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* member = m_members->GetNext(pos);
        if (member->IsGroupItem() == 0) continue;
        list->AddTail(member);
        static_cast<CGroupList*>(member)->GetGroupList(list, 1);
    }
}

// Covers direct members only, so a nested group appears with its own ID and its contents do not.
// The target list is always emptied first.
void CGroupList::GetIDList(CStringList* list) {
    if (list == nullptr) return;
    list->RemoveAll();
    POSITION pos = m_members->GetHeadPosition();
    while (pos != nullptr) list->AddTail(m_members->GetNext(pos)->GetID());
}

// --- tables ------------------------------------------------------------------------------------

void CGroupTable::CopyFrom(const CGroupTable& other) {
    // Meant for an empty table: entries are added and nothing is cleared. Every node in the four
    // node maps gains a reference, so the copy keeps alive even nodes the live table has dropped.
    CopyNodeMap<NodeToMed, CMedItem>(other.m_medRelease, m_medRelease);
    CopyNodeMap<NodeToOvd, COvdItem>(other.m_ovdRelease, m_ovdRelease);
    CopyNodeMap<NodeToMed, CMedItem>(other.m_nodeToMed, m_nodeToMed);
    CopyNodeMap<NodeToOvd, COvdItem>(other.m_nodeToOvd, m_nodeToOvd);
    CopyItemMap<MedToNode, CMedItem>(other.m_medToNode, m_medToNode);
    CopyItemMap<OvdToNode, COvdItem>(other.m_ovdToNode, m_ovdToNode);
}

void CGroupTable::Clear() {
    // The reverse maps hold no references and go first, so none of them points to a node that dies
    // in the releases below.
    m_medToNode.RemoveAll();
    m_ovdToNode.RemoveAll();
    ReleaseMap<NodeToMed, CMedItem>(m_nodeToMed);
    ReleaseMap<NodeToOvd, COvdItem>(m_nodeToOvd);
    ReleaseMap<NodeToMed, CMedItem>(m_medRelease);
    ReleaseMap<NodeToOvd, COvdItem>(m_ovdRelease);
}

CGroupBase* CGroupTable::Node(CMedItem* item) const {
    CGroupBase* node = nullptr;
    return item != nullptr && m_medToNode.Lookup(item, node) ? node : nullptr;
}

CGroupBase* CGroupTable::Node(COvdItem* item) const {
    CGroupBase* node = nullptr;
    return item != nullptr && m_ovdToNode.Lookup(item, node) ? node : nullptr;
}

CMedItem* CGroupTable::MedItem(CGroupBase* node) const {
    CMedItem* item = nullptr;
    return node != nullptr && m_nodeToMed.Lookup(node, item) ? item : nullptr;
}

COvdItem* CGroupTable::OvdItem(CGroupBase* node) const {
    COvdItem* item = nullptr;
    return node != nullptr && m_nodeToOvd.Lookup(node, item) ? item : nullptr;
}

// Both directions are entered or neither. The reference is added last, when nothing can throw any
// more, so a failure needs no release. Neither item nor node should be mapped yet, because the
// rollback removes the node's entry completely.
void CGroupTable::Enter(CMedItem* item, CGroupBase* node) {
    m_nodeToMed.SetAt(node, item);
    try {
        m_medToNode.SetAt(item, node);
    } catch (...) {
        m_nodeToMed.RemoveKey(node);
        throw;
    }
    node->AddRef();
}

void CGroupTable::Enter(COvdItem* item, CGroupBase* node) {
    m_nodeToOvd.SetAt(node, item);
    try {
        m_ovdToNode.SetAt(item, node);
    } catch (...) {
        m_nodeToOvd.RemoveKey(node);
        throw;
    }
    node->AddRef();
}

void CGroupTable::Drop(CMedItem* item) {
    CGroupBase* node = Node(item);
    if (node == nullptr) return;
    // The node is moved to the release map without calling Release: the reference held by the live
    // entry passes over to it. The entry is made before the removals because it is the step that
    // may fail.
    m_medRelease.SetAt(node, item);
    m_medToNode.RemoveKey(item);
    m_nodeToMed.RemoveKey(node);
}

void CGroupTable::Drop(COvdItem* item) {
    CGroupBase* node = Node(item);
    if (node == nullptr) return;
    m_ovdRelease.SetAt(node, item);
    m_ovdToNode.RemoveKey(item);
    m_nodeToOvd.RemoveKey(node);
}

bool CGroupTable::Differs(const CGroupTable& other) const {
    // Only the item-to-node maps are compared. Dropping an item already shows there, so the
    // release maps need no look.
    return MapsDiffer<MedToNode, CMedItem>(m_medToNode, other.m_medToNode) ||
           MapsDiffer<OvdToNode, COvdItem>(m_ovdToNode, other.m_ovdToNode);
}

bool CGroupTable::Maps(CGroupBase* node) const { return MedItem(node) != nullptr || OvdItem(node) != nullptr; }

CGroupUndoRecord::~CGroupUndoRecord() {
    // Levels and table snapshots belong to the record. The nodes in m_done are only referred to
    // and are kept alive by the tables.
    DeleteAll(m_levels);
    DeleteAll(m_snapshots);
}

// --- the manager: life and transactions ---------------------------------------------------

CMngGroupItem::CMngGroupItem() : m_table(plat::NewOrThrow<CGroupTable>()) { Initialize(3); }

CMngGroupItem::~CMngGroupItem() {
    // Everything recorded and mapped is released while the table still exists; only the empty
    // table is left to delete.
    Initialize(0);
    delete m_table;
}

void CMngGroupItem::Initialize(int mode) {
    // The finished steps go before the live table is cleared, because dropping one calls into its
    // nodes, which must still be alive.
    RemoveUndoAll();
    RemoveRedoAll();
    // The open record's snapshots go first; the live table still holds every
    // node it maps, so each node dies once, when the live table lets it go.
    DeleteRecord(m_record);
    m_record = nullptr;
    m_table->Clear();
    m_mode = mode;
}

void CMngGroupItem::DeleteRecord(CGroupUndoRecord* record) { delete record; }

// The step's table and the live table change places.
void CMngGroupItem::SwapTables(CGroupUndoRecord* record) {
    // A finished step has a single snapshot left. Exchanging it with the live table lets the same
    // record serve undo and redo in turn, without copying a table or changing a reference count.
    const POSITION head = record->m_snapshots.GetHeadPosition();
    CGroupTable* kept = record->m_snapshots.GetAt(head);
    record->m_snapshots.SetAt(head, m_table);
    m_table = kept;
}

void CMngGroupItem::DropRecord(CGroupUndoRecord* record, int undone) {
    POSITION pos = record->m_done.GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* node = record->m_done.GetNext(pos);
        // The nodes are trimmed on the side where the step currently lies. This has to precede the
        // deletion of the record, whose table may hold the last reference to some of them.
        if (undone != 0)
            node->RemoveRedo();
        else
            node->RemoveUndo();
    }
    DeleteRecord(record);
}

// Must be called before a node is changed, while a transaction is open. A node is recorded once
// per level, so the snapshot shows its state before the first change; the set answers that
// question and the list keeps the order.
void CMngGroupItem::Rec(CGroupBase* node) {
    if (m_record == nullptr || node == nullptr) return;
    CGroupRecLevel* level = m_record->m_levels.GetTail();
    if (Contains(level->set, node)) return;
    level->set.SetAt(node, node);
    try {
        level->list.AddTail(node);
        try {
            // If the snapshot fails, the handlers undo the list and set entries in reverse. A node
            // listed without a snapshot would later make RecCancel refuse the whole level.
            node->Rec();
        } catch (...) {
            level->list.RemoveTail();
            throw;
        }
    } catch (...) {
        level->set.RemoveKey(node);
        throw;
    }
}

// The first call opens a record; further calls before a stop add nested levels to it. Each level
// has its own copy of the table and its own node list.
void CMngGroupItem::RecStart() {
    std::unique_ptr<CGroupUndoRecord> fresh;
    if (m_record == nullptr) fresh.reset(plat::NewOrThrow<CGroupUndoRecord>());
    CGroupUndoRecord* record = fresh != nullptr ? fresh.get() : m_record;
    // A copy that fails half-way gives its references back when it dies.
    std::unique_ptr<CGroupTable> snapshot(plat::NewOrThrow<CGroupTable>());
    // The copy holds references to every node in the table, so nodes dropped during the
    // transaction survive until the level is closed or cancelled.
    snapshot->CopyFrom(*m_table);
    std::unique_ptr<CGroupRecLevel> level(plat::NewOrThrow<CGroupRecLevel>());
    record->m_snapshots.AddTail(snapshot.get());
    snapshot.release();
    try {
        record->m_levels.AddTail(level.get());
    } catch (...) {
        // Snapshots and levels must stay equal in number, as both are removed in pairs from the
        // tail.
        delete record->m_snapshots.RemoveTail();
        throw;
    }
    level.release();
    // The new record becomes visible only when it is complete, so a failure before this point
    // leaves the manager without an open transaction.
    if (fresh != nullptr) m_record = fresh.release();
}

int CMngGroupItem::RecStop() {
    if (m_record == nullptr) return 0;
    return RecStopLevel();
}

// Closes the innermost level keeping its changes. An inner level hands its
// nodes to the level around it (a node that level recorded too keeps the
// older snapshot); the outermost level makes the record an undo step.
int CMngGroupItem::RecStopLevel() {
    CGroupUndoRecord* record = m_record;
    CGroupRecLevel* inner = record->m_levels.RemoveTail();
    if (!record->m_levels.IsEmpty()) {
        CGroupRecLevel* outer = record->m_levels.GetTail();
        POSITION pos = inner->list.GetHeadPosition();
        while (pos != nullptr) {
            CGroupBase* node = inner->list.GetNext(pos);
            if (Contains(outer->set, node)) {
                // The outer level already has an older snapshot of this node, so the inner one is
                // dropped.
                node->RecStop();
            } else {
                // Here RecStop must not be called: the node's open snapshot now belongs to the
                // outer level, which will close or cancel it later.
                outer->set.SetAt(node, node);
                outer->list.AddTail(node);
            }
        }
        delete inner;
        // The inner table copy is no longer needed, as cancelling the outer level returns to that
        // level's own, older table.
        delete record->m_snapshots.RemoveTail();
        return 1;
    }
    // The step keeps the nodes that the table before it or the live table
    // maps: the others can never be restored.
    CGroupTable* before = record->m_snapshots.GetHead();
    POSITION pos = inner->list.GetHeadPosition();
    while (pos != nullptr) {
        CGroupBase* node = inner->list.GetNext(pos);
        // Every node closes its recording, even one left out of the step, so that none remains in
        // recording state after the transaction.
        node->RecStop();
        if (before->Maps(node) || m_table->Maps(node)) record->m_done.AddTail(node);
    }
    delete inner;
    record->m_state = CGroupUndoRecord::kDone;
    m_undo.AddTail(record);
    m_record = nullptr;
    // A new change ends the redo line. The nodes closed above have already lost their redo
    // snapshots, which is why removing them once more has to tolerate an empty stack.
    RemoveRedoAll();
    // Steps are added one at a time, so removing the single oldest one is enough to return to the
    // limit.
    if (m_undo.GetCount() > kMaxUndo) RemoveUndo();
    return 1;
}

int CMngGroupItem::RecCancel() {
    if (m_record == nullptr) return 0;
    // Every node of the level must have its snapshot, or nothing is touched.
    CGroupRecLevel* level = m_record->m_levels.GetTail();
    POSITION pos = level->list.GetHeadPosition();
    while (pos != nullptr) {
        if (level->list.GetNext(pos)->GetRecLevel() == 0) return 0;
    }
    return RecCancelLevel();
}

// Takes the innermost level back: the table and every node it recorded
// return to their state at the level's RecStart. Cancelling the outermost
// level deletes the record with the tables, and with them the groups made
// inside the transaction.
int CMngGroupItem::RecCancelLevel() {
    CGroupUndoRecord* record = m_record;
    record->m_state = CGroupUndoRecord::kCancelling;
    const POSITION tail = record->m_snapshots.GetTailPosition();
    CGroupTable* top = record->m_snapshots.GetAt(tail);
    // The changed table goes into the record in place of the snapshot, and the snapshot becomes
    // live. No reference moves; those of the changed table are given back when it is deleted
    // below.
    record->m_snapshots.SetAt(tail, m_table);
    m_table = top;
    CGroupRecLevel* level = record->m_levels.RemoveTail();
    // Newest first, so that each node takes back the snapshot it took last.
    POSITION pos = level->list.GetTailPosition();
    while (pos != nullptr) level->list.GetPrev(pos)->RecCancel();
    delete level;
    if (record->m_levels.IsEmpty()) {
        // Comes after the nodes have been restored, because deleting the discarded table can
        // destroy nodes created in the transaction, and these are also in the level's list.
        DeleteRecord(record);
        m_record = nullptr;
        return 1;
    }
    delete record->m_snapshots.RemoveTail();
    record->m_state = CGroupUndoRecord::kRecording;
    return 1;
}

// Looks at the innermost level only. A recorded node counts as a change without comparing its
// contents; otherwise the table is compared with the copy taken at the start of the level. Without
// an open transaction the answer is 1.
int CMngGroupItem::IsModify() {
    if (m_record == nullptr) return 1;
    if (!m_record->m_levels.GetTail()->list.IsEmpty()) return 1;
    if (m_record->m_snapshots.IsEmpty()) return 0;
    return m_table->Differs(*m_record->m_snapshots.GetTail()) ? 1 : 0;
}

int CMngGroupItem::Undo() {
    if (m_record != nullptr || m_undo.IsEmpty()) return 0;
    CGroupUndoRecord* record = m_undo.GetTail();
    POSITION pos = record->m_done.GetHeadPosition();
    while (pos != nullptr) {
        // All nodes are asked before anything moves, so a step is undone completely or not at all.
        if (record->m_done.GetNext(pos)->CanUndo() == 0) return 0;
    }
    m_undo.RemoveTail();
    // The table from before the step becomes live, and the record keeps the newer one for Redo.
    SwapTables(record);
    pos = record->m_done.GetHeadPosition();
    while (pos != nullptr) record->m_done.GetNext(pos)->Undo();
    record->m_state = CGroupUndoRecord::kUndone;
    // Undone steps are added at the tail, so the step undone last is the first to be redone.
    m_redo.AddTail(record);
    return 1;
}

int CMngGroupItem::Redo() {
    if (m_record != nullptr || m_redo.IsEmpty()) return 0;
    CGroupUndoRecord* record = m_redo.GetTail();
    POSITION pos = record->m_done.GetHeadPosition();
    while (pos != nullptr) {
        if (record->m_done.GetNext(pos)->CanRedo() == 0) return 0;
    }
    m_redo.RemoveTail();
    // The second exchange brings back the table that was live before the undo; the older one
    // returns to the record, ready for another undo.
    SwapTables(record);
    pos = record->m_done.GetHeadPosition();
    while (pos != nullptr) record->m_done.GetNext(pos)->Redo();
    record->m_state = CGroupUndoRecord::kDone;
    m_undo.AddTail(record);
    return 1;
}

// Removes the oldest step, not the latest; Undo takes its steps from the other end.
void CMngGroupItem::RemoveUndo() {
    if (m_undo.IsEmpty()) return;
    DropRecord(m_undo.RemoveHead(), 0);
}

void CMngGroupItem::RemoveRedo() {
    if (m_redo.IsEmpty()) return;
    // The head of the redo list is the step that was undone first, the one farthest from the
    // current state. The nodes drop their redo snapshots from the same end.
    DropRecord(m_redo.RemoveHead(), 1);
}

void CMngGroupItem::RemoveUndoAll() {
    while (!m_undo.IsEmpty()) RemoveUndo();
}

void CMngGroupItem::RemoveRedoAll() {
    while (!m_redo.IsEmpty()) RemoveRedo();
}
