// Grouping of form items and overlay objects, with undo and redo.
//
// CMngGroupItem keeps one manager's group tree apart from the items: every
// grouped item has a node (CGroupBase), every group a list node (CGroupList)
// whose item is a group item (CMedItemGrp, form kind 16, or COvdItemGrp,
// overlay kind 6) made here and owned here. The form item manager uses mode
// 3 (form items, and partition graphics in overlay groups paired with the
// form groups), the overlay manager mode 2 (overlay objects only).
//
// Editing happens in transactions: RecStart opens one (nested calls open
// inner levels of the same transaction), RecStop commits it and RecCancel
// takes it back. A committed outermost transaction is one undo step; at most
// 256 steps are kept. Each node snapshots its parent (and a group its member
// list) before its first change in a level, and the manager snapshots the
// item-to-node table at every RecStart, so undo, redo and cancel restore
// both.
//
// Nodes are reference counted: each table that maps a node holds one
// reference. A node that leaves the live table stays in the table's release
// map until that table is emptied or deleted, so a step that can bring it
// back keeps it alive; a group item dies with the last table that maps its
// node.
//
// The group tree also goes to and comes back from side data: each group
// under "<key>/G%04X" with the identities of its members in the lists
// "MedList" and "OvdList".
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/object.h"

class CMedItem;
class CMedItemGrp;
class COvdItem;
class COvdItemGrp;
class CPsfio;
class CPSFMedList;
class CPSFOvdList;
class CGroupBase;
class CGroupTable;
class CGroupUndoRecord;

using CGroupBaseList = CTypedPtrList<CPtrList, CGroupBase*>;

// A grouped item's place in the tree, with its own history: one snapshot of
// its parent per open transaction level and per undo or redo step.
class CGroupBase : public CObject {
public:
    CGroupBase() = default;
    ~CGroupBase() override = default;
    CGroupBase(const CGroupBase&) = delete;
    CGroupBase& operator=(const CGroupBase&) = delete;

protected:
    virtual void RemoveUndoHead();
    virtual void RemoveUndoTail();
    virtual void RemoveRedoHead();
    virtual void RemoveRedoTail();

public:
    // Drops one reference; deletes the node and answers 1 when no table
    // holds it any more, else 0.
    virtual int Release();
    virtual int IsGroupItem() { return 0; }
    virtual CGroupBase* GetParentGrp() { return m_parent; }
    virtual void SetParentGrp(CGroupBase* parent) { m_parent = parent; }
    // The outermost ancestor, or the node itself without a parent.
    virtual CGroupBase* GetRootGrp();

    // Snapshots the node before a change and opens one recording level on
    // it (a node recorded in an outer level gets a further snapshot for the
    // inner one). Always 1.
    virtual int Rec();
    // Closes the innermost level keeping the changes: an inner level drops
    // its snapshot (the outer one still covers the node); the last level
    // keeps the snapshot as the undo step and forgets the redo side. 0 when
    // no level is open.
    virtual int RecStop();
    // Closes the innermost level restoring the snapshot it took. 0 when no
    // level is open.
    virtual int RecCancel();
    // Restore the state before (after) the latest step; 0 when there is no
    // snapshot to restore.
    virtual int Undo();
    virtual int Redo();
    virtual void RemoveUndoAll();
    virtual void RemoveUndo();
    virtual void RemoveRedoAll();
    virtual void RemoveRedo();

    void AddRef() { ++m_refCount; }
    CString GetID() const { return m_id; }
    void SetID(CString id) { m_id = id; }

    // Whether Undo, Redo and RecCancel have a snapshot to restore.
    int CanUndo() const { return m_parentUndo.IsEmpty() ? 0 : 1; }
    int CanRedo() const { return m_parentRedo.IsEmpty() ? 0 : 1; }
    int GetRecLevel() const { return m_recording; }
    int GetRefCount() const { return m_refCount; }

protected:
    CGroupBaseList m_parentUndo;
    CGroupBaseList m_parentRedo;
    int m_refCount = 1;
    CGroupBase* m_parent = nullptr;
    // Open recording levels on this node (0 when not recorded).
    int m_recording = 0;
    CString m_id;
};

// A group: its members in order (not owned) and the paired group of the
// other item family in mode 3.
class CGroupList : public CGroupBase {
public:
    CGroupList();
    ~CGroupList() override;

protected:
    void RemoveUndoHead() override;
    void RemoveUndoTail() override;
    void RemoveRedoHead() override;
    void RemoveRedoTail() override;

public:
    int Release() override;
    int IsGroupItem() override { return 1; }
    int Rec() override;
    int RecStop() override;
    int RecCancel() override;
    int Undo() override;
    int Redo() override;
    void RemoveUndoAll() override;
    void RemoveUndo() override;
    void RemoveRedoAll() override;
    void RemoveRedo() override;

    // Appends the node unless it is a member already and makes this group
    // its parent; it stays in any other group's member list.
    void AddItem(CGroupBase* node);
    void RemoveItem(CGroupBase* node);
    void RemoveItem();
    CGroupBaseList* GetListPtr() { return m_members; }
    // The leaf nodes below this group, depth first.
    void ExpandList(CGroupBaseList* list, int append);
    // The group nodes below this group, each before its own subgroups.
    void GetGroupList(CGroupBaseList* list, int append);
    void GetIDList(CStringList* list);
    void SetLinkGroup(CGroupList* link) { m_link = link; }
    CGroupList* GetLinkGroup() const { return m_link; }

private:
    // Member-list copies, owned; a plain pointer list, as a typed list of
    // lists would take each copy for a list to append.
    CPtrList m_memberUndo;
    CPtrList m_memberRedo;
    CGroupList* m_link = nullptr;
    CGroupBaseList* m_members;
};

class CMngGroupItem : public CObject {
public:
    using MedList = CTypedPtrList<CPtrList, CMedItem*>;
    using OvdList = CTypedPtrList<CPtrList, COvdItem*>;

    // Undo steps kept; committing one more drops the oldest.
    static constexpr int kMaxUndo = 256;

    CMngGroupItem();
    ~CMngGroupItem() override;
    CMngGroupItem(const CMngGroupItem&) = delete;
    CMngGroupItem& operator=(const CMngGroupItem&) = delete;

    // Drops every step and the open transaction, releases every node
    // (deleting the group items) and sets the mode: 1 form items, 2 overlay
    // objects, 3 both with pairing.
    void Initialize(int mode);
    int GetMode() const { return m_mode; }

    // --- grouping edits, recorded in the open transaction ----------------------------
    // New empty groups for the families of the mode (linked in mode 3);
    // the other family's out-argument is not written. The groups belong to
    // the grouping. Raises the memory exception when memory runs out.
    void CreateGroup(CMedItemGrp** formGroup, COvdItemGrp** overlayGroup);
    // Puts the item (or group) into the group; in mode 3 a group's paired
    // group follows it into the group's paired group. Nothing happens when
    // the group is not a group of this grouping, or the item is a group
    // that this grouping no longer holds.
    void AddItem(CMedItem* group, CMedItem* item);
    void AddItem(COvdItem* group, COvdItem* item);
    // Takes the item out of its group; a group stays as a root.
    void RemoveItem(CMedItem* item);
    void RemoveItem(COvdItem* item);
    // Dissolves the outermost group above the item (in mode 3 with its
    // paired group): its subgroups become roots.
    void ReleaseGroup(CMedItem* item);
    void ReleaseGroup(COvdItem* item);
    // Dissolves the item's root group and every group below it; with null
    // every group of the family.
    void ReleaseGroupAll(CMedItem* item);
    void ReleaseGroupAll(COvdItem* item);
    void ReleaseGroupAll();

    // --- queries ---------------------------------------------------------------------------
    // The outermost group holding the item, the item itself when it is a
    // root group, null when it is in no group.
    CMedItemGrp* GetRootGroup(CMedItem* item) const;
    COvdItemGrp* GetRootGroup(COvdItem* item) const;
    // Appends the item, or for a group every leaf item below it.
    void Expand(CMedItem* item, MedList* out) const;
    void Expand(COvdItem* item, OvdList* out) const;
    void Expand(MedList* items, MedList* out) const;
    void Expand(OvdList* items, OvdList* out) const;
    // Appends each item's root (the item itself outside any group) once, in
    // the order met.
    void Collapse(MedList* items, MedList* out) const;
    void Collapse(OvdList* items, OvdList* out) const;
    // Appends the direct members of the group; with null every root group.
    void GetChildList(CMedItem* group, MedList* out) const;
    void GetChildList(COvdItem* group, OvdList* out) const;
    COvdItemGrp* GetLinkItem(CMedItem* group) const;
    CMedItemGrp* GetLinkItem(COvdItem* group) const;
    // 1 when the overlay group is the paired group of the form group.
    int CmpGroup(CMedItem* group, COvdItem* link) const;
    // 1 when the item is grouped or is a group.
    int IsGroupElement(CMedItem* item) const;
    int IsGroupElement(COvdItem* item) const;
    // The number of items Expand gives for the item.
    int GetCount(CMedItem* item) const;
    int GetCount(COvdItem* item) const;

    // --- group rectangles ------------------------------------------------------------------
    void CalcRect(CMedItem* group);
    void CalcRect(COvdItem* group);
    // Recomputes the group and its paired group; when both have members the
    // rectangles of each become the union of the two.
    void ResetGroupInfo(CMedItem* group);
    void ResetGroupInfo(COvdItem* group);
    void ResetGroupInfo();

    // --- transactions ----------------------------------------------------------------------
    void RecStart();
    // 1 when a transaction level was closed; 0 when none was open.
    int RecStop();
    // 1 when the level was taken back; 0 when none was open or a snapshot
    // was missing (nothing is changed then).
    int RecCancel();
    // 1 while an open transaction has changed something (or none is open).
    int IsModify();
    // 1 when the step was undone (redone); 0 when refused: a transaction is
    // open, there is no step, or a node lacks its snapshot (nothing is
    // changed then).
    int Undo();
    int Redo();
    void RemoveUndo();
    void RemoveRedo();
    void RemoveUndoAll();
    void RemoveRedoAll();
    int GetUndoCount() const { return m_undo.GetCount(); }
    int GetRedoCount() const { return m_redo.GetCount(); }
    int IsRecording() const { return m_record != nullptr ? 1 : 0; }

    // --- side data ---------------------------------------------------------------------------
    // Numbers the groups "G%04X" from 1 (a paired overlay group shares its
    // form group's identity), adds the groups of the listed items to the
    // lists and gives each listed node the identity of its item.
    void SetPSFInfo(CPSFMedList* formList, CPSFOvdList* overlayList);
    // Writes every root group (or the one of the item) under the key; 1 when
    // all was written.
    int PSFOutGrp(CPsfio* psf, const char* key);
    int PSFOutGrp(CPsfio* psf, const char* key, CMedItem* item);
    int PSFOutGrp(CPsfio* psf, const char* key, COvdItem* item);
    // Builds the groups stored under the key from the items of the lists.
    // 0 on a damaged or unknown group name or member identity; the caller
    // cancels its transaction then.
    int PSFInGrp(CPsfio* psf, const char* key, CPSFMedList* formList, CPSFOvdList* overlayList);

private:
    // Recorded forms of the edits and lookups.
    void T_AddItem(CMedItem* group, CMedItem* item);
    void T_AddItem(COvdItem* group, COvdItem* item);
    void T_RemoveItem(CMedItem* item);
    void T_RemoveItem(COvdItem* item);
    void T_ReleaseGroup(CMedItem* item);
    void T_ReleaseGroup(COvdItem* item);
    void T_Expand(CGroupBase* node, MedList* out) const;
    void T_Expand(CGroupBase* node, OvdList* out) const;
    void T_Collapse(MedList* items, MedList* out) const;
    void T_Collapse(OvdList* items, OvdList* out) const;
    CMedItemGrp* T_GetRootGroup(CMedItem* item) const;
    COvdItemGrp* T_GetRootGroup(COvdItem* item) const;
    COvdItemGrp* T_GetLinkItem(CMedItem* group) const;
    CMedItemGrp* T_GetLinkItem(COvdItem* group) const;
    // The one body of both ReleaseGroupAll families.
    template <class Item, class List>
    void ReleaseAllOf(Item* item);

    // Records the node in the open transaction, before its first change in
    // the current level.
    void Rec(CGroupBase* node);
    CGroupBase* GetRootBase(CMedItem* item) const;
    CGroupBase* GetRootBase(COvdItem* item) const;
    void LinkItem(CGroupList* formNode, CGroupList* overlayNode);
    // The group nodes of the nodes and of every group below them.
    void ExpGrpBase(CGroupBaseList* nodes, CGroupBaseList* out) const;
    void RootGroups(int overlay, CGroupBaseList* out) const;
    int PSFOutBase(CPsfio* psf, const char* key, CGroupBase* root);
    int PSFInGroups(CPsfio* psf, const char* key, const CStringList& names, CPSFMedList* formList,
                    CPSFOvdList* overlayList);

    // Transaction steps.
    void DeleteRecord(CGroupUndoRecord* record);
    void SwapTables(CGroupUndoRecord* record);
    void DropRecord(CGroupUndoRecord* record, int undone);
    int RecStopLevel();
    int RecCancelLevel();

    int m_mode = 0;
    CGroupTable* m_table = nullptr;
    CGroupUndoRecord* m_record = nullptr;
    CTypedPtrList<CPtrList, CGroupUndoRecord*> m_undo;
    CTypedPtrList<CPtrList, CGroupUndoRecord*> m_redo;
};
