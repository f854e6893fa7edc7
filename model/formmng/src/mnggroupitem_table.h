// The grouping's item-to-node tables and its transaction records, shared by
// the grouping's sources.
#pragma once

#include "mnggroupitem.h"

class CMedItem;
class COvdItem;

// One state of the grouping: which items have which node, and the nodes the
// state let go. Every entry holds one reference on its node; when a table
// lets a node go and the node dies, the table deletes the group item it
// mapped (ordinary items are never deleted here).
class CGroupTable : public CObject {
public:
    using NodeToMed = CTypedPtrMap<CMapPtrToPtr, CGroupBase*, CMedItem*>;
    using NodeToOvd = CTypedPtrMap<CMapPtrToPtr, CGroupBase*, COvdItem*>;
    using MedToNode = CTypedPtrMap<CMapPtrToPtr, CMedItem*, CGroupBase*>;
    using OvdToNode = CTypedPtrMap<CMapPtrToPtr, COvdItem*, CGroupBase*>;

    CGroupTable() = default;
    ~CGroupTable() override { Clear(); }
    CGroupTable(const CGroupTable&) = delete;
    CGroupTable& operator=(const CGroupTable&) = delete;

    // A copy of every entry of the other table, each with its own reference.
    void CopyFrom(const CGroupTable& other);
    // Releases every node, deleting the group items of the nodes that die.
    void Clear();

    CGroupBase* Node(CMedItem* item) const;
    CGroupBase* Node(COvdItem* item) const;
    CMedItem* MedItem(CGroupBase* node) const;
    COvdItem* OvdItem(CGroupBase* node) const;
    // Maps the item to the node, taking a reference.
    void Enter(CMedItem* item, CGroupBase* node);
    void Enter(COvdItem* item, CGroupBase* node);
    // Unmaps the item; its node moves to the release map with the reference.
    void Drop(CMedItem* item);
    void Drop(COvdItem* item);
    // Whether the item-to-node entries differ from the other table's.
    bool Differs(const CGroupTable& other) const;
    // Whether the table maps the node to an item.
    bool Maps(CGroupBase* node) const;

    NodeToMed m_medRelease;
    NodeToOvd m_ovdRelease;
    MedToNode m_medToNode;
    NodeToMed m_nodeToMed;
    OvdToNode m_ovdToNode;
    NodeToOvd m_nodeToOvd;
};

// The nodes recorded in one open level of a transaction.
struct CGroupRecLevel {
    CMapPtrToPtr set;
    CGroupBaseList list;
};

// One grouping transaction: while open, a snapshot table and a level per
// RecStart; once committed, the table before the step and the nodes it
// changed.
class CGroupUndoRecord : public CObject {
public:
    enum State { kRecording = 0, kDone = 1, kUndone = 2, kCancelling = 3 };

    CGroupUndoRecord() = default;
    ~CGroupUndoRecord() override;
    CGroupUndoRecord(const CGroupUndoRecord&) = delete;
    CGroupUndoRecord& operator=(const CGroupUndoRecord&) = delete;

    int m_state = kRecording;
    CTypedPtrList<CPtrList, CGroupRecLevel*> m_levels;
    CGroupBaseList m_done;
    CTypedPtrList<CPtrList, CGroupTable*> m_snapshots;
};
