// The undo records of a form document and the manager that keeps them.
//
// A record (CUndoRecord) holds one edit: its kind (undokinds.h), the edit
// mode it was made in and, in 26 numbered pointer lists, the objects the
// edit touched: live objects, copies of their other state, their partitions
// and the neighbours they stood behind. Lists walked together are parallel
// (element i of one belongs to element i of the other) and may hold nulls.
// A record never frees what its lists point to: which objects it owns
// depends on its kind and on the list it sits in, and CUndoMng::FreeRecord
// applies that rule.
//
// The manager (CUndoMng) keeps the undo list (edits in effect) and the redo
// list (undone edits), oldest at the head, each bounded by the option
// UndoCount, and the changed flag that makes a document count as unsaved.
// Grouping and page-placement steps are undone by their own managers; a
// record only marks that those hold a step for it.
#pragma once

#include "manageentryitm.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "medconst.h"
#include "mngscript.h"
#include "mngsub.h"
#include "plat/collections.h"
#include "plat/object.h"

class CBlockInfo;
class CCategory;
class CMedGroup;
class CMedItem;
class CMngGroupItem;
class COvdItem;
class COvdItemGraph;
class CPosMng;

// Snapshot of a form's definition settings: constants, print-script
// settings and document properties.
class CUndoSetting : public CObject {
public:
    CUndoSetting();
    void SetConst(const tagmedConst* block);
    void SwapConst(tagmedConst* block);
    void CopyScript(CMngScript* script);
    void SwapScript(CMngScript* script);
    void CopyMngSub(CMngSub* sub);
    void SwapMngSub(CMngSub* sub);

    tagmedConst m_medConst;
    CMngScript m_mngScript;
    CMngSub m_mngSub;
};

// Snapshot of an overlay's paper attributes.
class CUndoOvdAttr : public CObject {
public:
    void Take(CManageOvdItm* ovd);
    void Swap(CManageOvdItm* ovd);

    short m_nHight = 0;
    short m_nWidth = 0;
    BYTE m_byPrtPaper = 0;
    BYTE m_byPrtMode = 0;
    BYTE m_byUlineMode = 0;
};

class CUndoRecord : public CObject {
public:
    using CategoryList = CManageEntryItm::CategoryList;
    using COvdItemList = CTypedPtrList<CPtrList, COvdItem*>;

    CUndoRecord() = default;
    // Frees the snapshots it was given, never the objects of its lists.
    ~CUndoRecord() override;
    CUndoRecord(const CUndoRecord&) = delete;
    CUndoRecord& operator=(const CUndoRecord&) = delete;

    void SetKind(int kind, int editMode) {
        m_nKind = kind;
        m_nEditMode = editMode;
    }
    int GetKind() const { return m_nKind; }
    int GetEditMode() const { return m_nEditMode; }

    void AddToList0(CMedItem* item) { m_list0.AddTail(item); }
    void AddToList1(CMedItem* item) { m_list1.AddTail(item); }
    void AddToList2(CMedItem* item) { m_list2.AddTail(item); }
    void AddToList3(CMedItem* item) { m_list3.AddTail(item); }
    void AddToList4(CMedItem* item) { m_list4.AddTail(item); }
    void AddToList5(CMedItem* item) { m_list5.AddTail(item); }
    void AddToList8(CMedItem* item) { m_list8.AddTail(item); }
    void AddToList9(CMedItem* item) { m_list9.AddTail(item); }
    void AddToList10(CMedItem* item) { m_list10.AddTail(item); }
    void AddToList11(CMedItem* item) { m_list11.AddTail(item); }
    void AddToList12(CMedItem* item) { m_list12.AddTail(item); }
    void AddToList15(CMedGroup* part) { m_list15.AddTail(part); }
    void AddToList16(CMedGroup* part) { m_list16.AddTail(part); }
    void AddToList18(COvdItem* item) { m_list18.AddTail(item); }
    void AddToList19(COvdItem* item) { m_list19.AddTail(item); }
    void AddToList0Part(CMedItem* item, CMedGroup* part);
    void AddToList1Part(CMedItem* item, CMedGroup* part);
    void AddToList2Part(CMedItem* item, CMedGroup* part);
    void AddToList3Part(CMedItem* item, CMedGroup* part);
    void AddToList21Part(COvdItemGraph* line, CMedGroup* part);
    void AddToList22Part(COvdItemGraph* line, CMedGroup* part);

    // Appends a copy of every category of the source to list 17; 0 (list 17
    // emptied, no message) when memory runs out.
    BOOL CopyCategoryList(CategoryList* source);
    static int FreeCategoryList(CategoryList* list);

    // The record owns the snapshots from then on.
    void SetSetting(CUndoSetting* setting) { m_pSetting = setting; }
    void SetOvdAttr(CUndoOvdAttr* attr) { m_pOvdAttr = attr; }
    void SetBlockData(CBlockInfo* block) { m_pBlockInfo = block; }
    void SetShowView(BYTE views) { m_byShowView = views; }
    void SetPosView(BYTE view) { m_byPosView = view; }
    void SetMedGroupUndo(BOOL on) { m_bMedGroupUndo = on; }
    void SetOvdGroupUndo(BOOL on) { m_bOvdGroupUndo = on; }

    int m_nKind = 0;
    int m_nEditMode = 0;
    CMedItemList m_list0;
    CMedItemList m_list1;
    CMedItemList m_list2;
    CMedItemList m_list3;
    CMedItemList m_list4;
    CMedItemList m_list5;
    CMedGroupList m_list6;
    CMedGroupList m_list7;
    CMedItemList m_list8;
    CMedItemList m_list9;
    CMedItemList m_list10;
    CMedItemList m_list11;
    CMedItemList m_list12;
    CMedGroupList m_list13;
    CMedGroupList m_list14;
    CMedGroupList m_list15;
    CMedGroupList m_list16;
    CategoryList m_list17;
    COvdItemList m_list18;
    COvdItemList m_list19;
    COvdItemList m_list20;
    CGraphItemList m_list21;
    CGraphItemList m_list22;
    CGraphItemList m_list23;
    CMedGroupList m_list24;
    CMedGroupList m_list25;
    CUndoSetting* m_pSetting = nullptr;
    CUndoOvdAttr* m_pOvdAttr = nullptr;
    short m_nBodyStartAfter = 0;
    short m_nBodyStartBefore = 0;
    BOOL m_bMedGroupUndo = FALSE;
    BOOL m_bOvdGroupUndo = FALSE;
    CBlockInfo* m_pBlockInfo = nullptr;
    BYTE m_byShowView = 0;
    BYTE m_byPosView = 0;
    // Objects a replay could not put back because the model refused them:
    // out of the form, they are the record's whichever list it sits in (a
    // refused partition with the items of its own list).
    CMedItemList m_refusedItems;
    CMedGroupList m_refusedParts;
};

#define UNDOCOUNT_DEFAULT 10
#define UNDOCOUNT_MAX 256

class CUndoMng : public CObject {
public:
    CUndoMng();
    ~CUndoMng() override;
    CUndoMng(const CUndoMng&) = delete;
    CUndoMng& operator=(const CUndoMng&) = delete;

    // The option UndoCount as the lists are bounded by it: a stored value
    // outside 0 to 256 stands for 10.
    static int ToUndoCount(int stored);
    void SetUndoCount(int stored) { m_nUndoCount = ToUndoCount(stored); }
    int GetUndoCount() const { return m_nUndoCount; }

    void SetMedGroupMng(CMngGroupItem* mng) { m_pMedGroupMng = mng; }
    void SetOvdGroupMng(CMngGroupItem* mng) { m_pOvdGroupMng = mng; }
    void SetPosMng(CPosMng* mng) { m_pPosMng = mng; }

    // A new empty record, the caller's until pushed; NULL after message 2.
    CUndoRecord* NewRecord();
    void AddUndo(CUndoRecord* record, BOOL clearRedo);
    void AddRedo(CUndoRecord* record);
    // Keeps the newest `keep` records of each list.
    void Trim(int keep);
    // Frees the record and the objects it owns on its side.
    void FreeRecord(CUndoRecord* record, BOOL fromRedo);

    void AddMedItemPart(CMedItem* item, CMedGroup* part, CUndoRecord* record, BOOL after);
    void AddGraphItemPart(COvdItemGraph* line, CMedGroup* part, CUndoRecord* record, BOOL after);

    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed) { m_bChanged = changed; }

    // Records oldest first; the document takes the tail to undo or redo.
    CPtrList m_UndoList{10};
    CPtrList m_RedoList{10};

private:
    // Frees the refused objects once, clearing them from every list.
    static void FreeRefused(CUndoRecord* record);
    // Drops the group and placement steps the record marks.
    void FreeSteps(CUndoRecord* record, BOOL fromRedo);
    // The objects the record owns on its side, by kind.
    void FreeObjects(CUndoRecord* record, BOOL fromRedo);
    // The add-on items of lists 8 and 9 that the record owns.
    static void FreeAddOns(CUndoRecord* record, BOOL fromRedo);
    // Removes the head of the list and frees it while it holds more than max.
    void Bound(CPtrList& list, int max, BOOL fromRedo);

    BOOL m_bChanged = FALSE;
    CMngGroupItem* m_pMedGroupMng = nullptr;
    CMngGroupItem* m_pOvdGroupMng = nullptr;
    CPosMng* m_pPosMng = nullptr;
    int m_nUndoCount = UNDOCOUNT_DEFAULT;
};
