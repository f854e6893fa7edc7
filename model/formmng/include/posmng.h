// The page layout of a form: where its partitions appear on pages and in
// blocks (columns) in each of the designer's views.
//
// CPosMng keeps one layout per view mode (All: every partition stacked on one
// page; Fix: the fixed partitions where they stand; Preview: the printed
// pages with their breaks, blocks and, for print-line forms, the report and
// page frame). Each layout (CPosViewInfo) holds a display list of entries
// (CPosDispInfo): which partitions, page breaks and block breaks the user
// wants to see, in order, each with the output information (CPosOutInfo)
// that pagination gives it. CPosDesInfo holds the form's settings that every
// view lays out against.
//
// The partitions belong to the form item manager; the layout only looks them
// up by name in its partition map.
#pragma once

#include <functional>

#include "blockinfo.h"
#include "medgroup.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/object.h"
#include "plat/types.h"
#include "posctrllist.h"
#include "posoutinfo.h"

class CPsfio;
struct tagmedConst;

// View modes. A view argument selects one view (POSVIEW_CURRENT: the current
// one); a view mask selects several (POSVIEW_CURRENT adds the current view,
// POSVIEW_EVERY all of them).
#define POSVIEW_ALL 1
#define POSVIEW_FIX 2
#define POSVIEW_PREVIEW 4
#define POSVIEW_CURRENT 0x80
#define POSVIEW_EVERY 255

// Page and block values of the lookups.
#define POSPAGE_CURRENT (-1)
#define POSPAGE_ANY (-2)
#define POSBLOCK_CURRENT (-1)

// A display list may hold this many entries; longer lists are trimmed.
#define POS_MAXENTRY 999

// Error codes of a pagination.
#define POSERR_NONE 0
#define POSERR_MODE 1           // the view's mode is not 1, 2 or 4
#define POSERR_OVER 2           // more than POS_MAXENTRY entries
#define POSERR_HEIGHT 11        // a frame partition ends below the page height
#define POSERR_FIXBODYEND 12    // a fixed body partition ends below the print end line
#define POSERR_FLOATBODYEND 13  // a floating body partition ends below the print end line
#define POSERR_FIXBODYSTART 14  // a fixed body partition starts above the print start line
#define POSERR_PAGEFOOTPOS 15   // a fixed page footer lies above the current line
#define POSERR_PH_RH 21         // the page header starts above the report header's last line
#define POSERR_RF_PF 22         // report footer and page footer overlap
#define POSERR_PF_RH 23         // the page footer starts above the report header's last line
#define POSERR_RF_PH 24         // the report footer starts above the page header's last line
#define POSERR_RH_START 25      // the report header's last line is below the print start line
#define POSERR_PH_START 26      // the page header's last line is below the print start line
#define POSERR_RF_END 27        // the report footer starts above the print end line
#define POSERR_PF_END 28        // the page footer starts above the print end line

// One entry of a display list: what it stands for and where pagination put it.
class CPosDispInfo : public CObject, public CPosOutInfo, public CPosCtrlItem {
    DECLARE_DYNAMIC(CPosDispInfo)
public:
    CPosDispInfo() = default;
    ~CPosDispInfo() override = default;
    CPosDispInfo(const CPosDispInfo& other) : CObject(), CPosOutInfo(other), CPosCtrlItem(other) {}
    CPosDispInfo& operator=(const CPosDispInfo& other) {
        CPosOutInfo::operator=(other);
        CPosCtrlItem::operator=(other);
        return *this;
    }
    void Copy(const CPosDispInfo* from) {
        if (from != nullptr) *this = *from;
    }
};

// The form settings the views lay out against, taken from the form constants,
// the page blocks and the format type.
class CPosDesInfo : public CObject {
    DECLARE_DYNAMIC(CPosDesInfo)
public:
    CPosDesInfo() = default;
    ~CPosDesInfo() override = default;

    void SetContent(const tagmedConst* constants, const CBlockInfo* blocks, int formatType);

    int GetPrtLine() const { return m_prtLine; }
    int GetFormatType() const { return m_formatType; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    CBlockInfo* GetBlockInfo() { return &m_blockInfo; }
    const CBlockInfo* GetBlockInfo() const { return &m_blockInfo; }
    int GetLinePitch() const { return m_linePitch; }
    int GetPrtStart() const { return m_prtStart; }
    int GetCtrlHeadLimit() const { return m_ctrlHeadLimit; }
    int GetDetailLimit() const { return m_detailLimit; }
    int GetPrtEnd() const { return m_prtEnd; }

    // Print lines in use on a format type 5 form: only then do part kinds
    // divide the page into a frame and a body.
    int IsPrintLineMode() const { return m_prtLine == 1 && m_formatType == 5 ? 1 : 0; }
    // The blocks a page holds: 1 unless the block layout is on.
    int GetBlockCount() const;
    // The x range of block b (the page width without blocks).
    void GetBlockRange(int block, int& left, int& right) const;

private:
    int m_prtLine = 0;
    int m_formatType = 0;
    int m_width = 0;
    int m_height = 0;
    CBlockInfo m_blockInfo;
    int m_linePitch = 0;
    int m_prtStart = 0;
    int m_ctrlHeadLimit = 0;
    int m_detailLimit = 0;
    int m_prtEnd = 0;
};

// The layout of one view: its display list and where it stands.
class CPosViewInfo : public CObject {
    DECLARE_DYNAMIC(CPosViewInfo)
public:
    using DispList = CTypedPtrList<CPtrList, CPosDispInfo*>;

    CPosViewInfo() = default;
    ~CPosViewInfo() override;
    CPosViewInfo(const CPosViewInfo&) = delete;
    CPosViewInfo& operator=(const CPosViewInfo&) = delete;

    // Set by the manager when it creates the view.
    void Init(unsigned char mode, CPosDesInfo* desInfo, CMapStringToPtr* groupMap, int previewMode);
    unsigned char GetMode() const { return m_mode; }
    CPosDesInfo* GetDesInfo() { return m_desInfo; }
    CMapStringToPtr* GetGroupMap() { return m_groupMap; }
    // The partition of that name, or none.
    CMedGroup* LookupGroup(const CString& name) const;

    // Editing the display list. Without a position new entries go to the
    // tail (after) or the head (before). Each gives none on memory
    // exhaustion, after message 2.
    POSITION InsertCtrl(unsigned char kind, POSITION pos, int after);
    POSITION InsertGroup(CString name, int count, POSITION pos, int after);
    POSITION InsertItem(CPosCtrlItem* item, POSITION pos, int after);
    int RemoveAt(POSITION pos);
    void RemoveAll();

    int GetCount() const { return m_list.GetCount(); }
    POSITION GetHeadPosition() const { return m_list.GetHeadPosition(); }
    POSITION GetTailPosition() const { return m_list.GetTailPosition(); }
    POSITION FindIndex(int index) const { return m_list.FindIndex(index); }
    int GetIndex(POSITION pos) const;
    // The entry itself, for the layout's own code (none for no position).
    CPosDispInfo* GetEntry(POSITION pos) const { return pos != nullptr ? m_list.GetAt(pos) : nullptr; }
    void GetAt(POSITION pos, CPosDispInfo* out) const;
    void GetNext(POSITION& pos, CPosDispInfo* out) const;
    // The neighbour of a position; with skipAuto the nearest one that the
    // layout did not insert by itself.
    POSITION GetNextCtrl(POSITION pos, int skipAuto) const;
    POSITION GetPrevCtrl(POSITION pos, int skipAuto) const;

    POSITION GetCurrentPos() const { return m_current; }
    // No current entry, whatever the lock (its entries were replaced).
    void ClearCurrent() { m_current = nullptr; }
    void SetCurrentPos(POSITION pos) {
        if (!m_lock) m_current = pos;
    }
    int GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int page) {
        if (!m_lock) m_currentPage = page > 0 ? page : 1;
    }
    int GetCurrentBlock() const { return m_currentBlock; }
    // Clamped to the blocks of the layout (0 without blocks).
    void SetCurrentBlock(int block);
    int GetLock() const { return m_lock; }
    void SetLock(int lock) { m_lock = lock; }
    int GetMaxPage() const { return m_pageCount; }
    int GetErrCode() const { return m_errCode; }
    int GetPrintLineMode() const { return m_printLine; }
    int GetPreviewMode() const { return m_previewMode; }

    // Replaces this layout by a copy of another (its lock stays).
    void Copy(CPosViewInfo* source);

    // Undo and redo of the display list. An image holds the entries the user
    // placed, in runs, and where the view stands; none on memory exhaustion
    // (after message 2). Restoring lays the view out from an image and, unless
    // the view is locked, puts its current entry, block and page back; it
    // fails (0) when a run yields no entries (a partition the form lacks, a
    // count of 0, memory), and the view then keeps what it had.
    using RecList = CTypedPtrList<CPtrList, CPosCtrlList*>;
    CPosCtrlList* MakeImage() const;
    int Restore(const CPosCtrlList& image);
    // The view's records, newest at the tail (owned).
    RecList& GetUndoList() { return m_undo; }
    RecList& GetRedoList() { return m_redo; }

    // Pagination (Preview may start at a position; the entries before it
    // keep their places). 1 on success, else 0 with the error code set.
    int UpdateOutInfo(POSITION start);
    // Trims the display list to `limit` entries and lays it out again.
    void RemoveOverInfo(int limit);
    // 1 when the settings and partitions leave room for a Preview layout;
    // otherwise 0 with the code and, for most codes, the partition's name.
    int CheckDesInfo(int* error, CString* name);

    // Lookups over the output information of a paginated list; only
    // partition entries are ever found. Page -1 is the current page.
    POSITION FindInfo(const CPosOutInfo& info) const;
    POSITION FindPoint(CPoint point, int page) const;
    POSITION FindY(int y, int block, int page) const;
    POSITION FindName(const CString& name, POSITION from) const;
    POSITION FindName(const CString& name, int page) const;
    // Page -2 means any page.
    POSITION GetOutInfoHeadPosition(int page) const;
    POSITION GetOutInfoTailPosition(int page) const;
    void GetOutInfoNext(POSITION& pos, CPosOutInfo& info, int page) const;
    void GetOutInfoPrev(POSITION& pos, CPosOutInfo& info, int page) const;
    int GetOutInfo(POSITION pos, CPosOutInfo& info) const;

private:
    struct Cursor;
    struct FrameGroups {
        CMedGroup* reportHead = nullptr;
        CMedGroup* pageHead = nullptr;
        CMedGroup* pageFoot = nullptr;
        CMedGroup* reportFoot = nullptr;
    };

    POSITION NewEntry(POSITION pos, int after, unsigned char kind, const CString& name);
    void Destroy(POSITION pos);
    void RemoveFrom(POSITION pos);
    int WantedPage(int page) const { return page == POSPAGE_CURRENT ? m_currentPage : page; }
    bool OnPage(const CPosDispInfo* entry, int page) const;
    POSITION FirstGroupFrom(POSITION pos, bool forward) const;
    POSITION EndPosition(int page, bool fromHead) const;
    void StepOutInfo(POSITION& pos, CPosOutInfo& info, int page, bool forward) const;

    // Pagination passes.
    int AllPass();
    int FixPass();
    int PreviewPass(POSITION start);
    int PlacePass(POSITION start);
    void StartCursor(Cursor& cur, POSITION start);
    void PlaceGroup(Cursor& cur, CPosDispInfo* entry);
    void PlaceBreak(Cursor& cur, CPosDispInfo* entry);
    int BeforeStep(Cursor& cur, CMedGroup* group);
    void AfterStep(Cursor& cur, CMedGroup* group);
    void NewPage(Cursor& cur);
    void NewBlock(Cursor& cur);
    int GroupClass(CMedGroup* group) const;
    int InBlock(CMedGroup* group) const;
    void SortByTop();

    // The automatic frame partitions of print-line forms.
    FrameGroups FindFrameGroups() const;
    POSITION InsertAutoEntries(POSITION start);
    POSITION InsertAuto(CMedGroup* group, POSITION pos, int after);
    int InsertPageChanges(POSITION from, const FrameGroups& sp, int headerFlows, int footerFlows);
    int CheckFrame(const FrameGroups& sp, int* error, CString* name) const;
    int CheckGroup(CMedGroup* group, int* error) const;

    unsigned char m_mode = 0;
    CPosDesInfo* m_desInfo = nullptr;       // the manager's, not owned
    DispList m_list;                        // owned entries
    CMapStringToPtr* m_groupMap = nullptr;  // the manager's, not owned
    POSITION m_current = nullptr;
    int m_currentPage = 1;
    int m_currentBlock = 0;
    int m_lock = 0;
    int m_pageCount = 1;
    int m_errCode = 0;
    int m_printLine = 0;
    int m_previewMode = 0;
    RecList m_undo{10};  // owned images
    RecList m_redo{10};  // owned images
};

class CPosMng : public CObject {
    DECLARE_DYNAMIC(CPosMng)
public:
    using GroupList = CTypedPtrList<CPtrList, CMedGroup*>;
    // Runs the layout editor on a working copy of a view; returns the
    // editor's result (IDOK when the copy is to replace the view).
    using ListEditor = std::function<int(CPosViewInfo& copy, GroupList& groups)>;

    CPosMng();
    ~CPosMng() override;
    CPosMng(const CPosMng&) = delete;
    CPosMng& operator=(const CPosMng&) = delete;

    // Set-up: the views for a format type, the settings, the partitions.
    int CreateInfo(int formatType);
    int SetDesInfo(tagmedConst* constants, CBlockInfo* blocks);
    void SetGroupList(GroupList& groups);
    CPosDesInfo* GetDesInfo() { return m_desInfo; }

    // Partitions of the form.
    void AddMedGroup(CMedGroup* group);
    void DelMedGroup(CMedGroup* group);
    void ChgGroupName(CString oldName, CString newName);

    // Display lists. ShowGroup with a count inserts that many entries where
    // the view stands (append: at the end); with a position it inserts one
    // entry after that position (none: as with a count of 1).
    POSITION ShowGroup(CString name, int count, int append, BYTE view);
    POSITION ShowGroup(CString name, POSITION pos, int append, BYTE view);
    void HideAllGroup(BYTE view);
    int HideGroup(POSITION pos, BYTE view);
    int HideGroup(CString name, BYTE view);
    int RemoveBlockCtrl(BYTE view);
    void SortDispList(GroupList& groups, BYTE view);
    void KeepVisibleState_F(CString name);
    int EditList(GroupList* groups, BYTE view);

    // Pagination and its results; UpdateOutInfo takes a view mask.
    int UpdateOutInfo(BYTE views);
    int GetErrCode(BYTE view);
    void RemoveOverInfo(BYTE view);
    int GetMaxPage(BYTE view);

    // Current page, entry and block.
    int GetCurrentPage(BYTE view);
    void SetCurrentPage(int page, BYTE view);
    POSITION GetCurrentPos(BYTE view);
    void SetCurrentPos(POSITION pos, BYTE view);
    int GetCurrentBlock();
    void SetCurrentBlock(int block);
    void SetCurrentLock(int lock, BYTE view);

    // Lookups. Page -1 is the view's current page; in the walkers page -2
    // is any page. Note: Find(name, 0, view) picks the page overload; pass
    // NULL for "from the head".
    POSITION Find(CPosOutInfo* info, BYTE view);
    POSITION Find(CPoint point, int page, BYTE view);
    POSITION Find(int y, int block, int page, BYTE view);
    POSITION Find(CString name, POSITION from, BYTE view);
    POSITION Find(CString name, int page, BYTE view);
    POSITION GetOutInfoHeadPosition(int page, BYTE view);
    POSITION GetOutInfoTailPosition(int page, BYTE view);
    void GetOutInfoNext(POSITION& pos, CPosOutInfo& info, int page, BYTE view);
    void GetOutInfoPrev(POSITION& pos, CPosOutInfo& info, int page, BYTE view);
    int GetOutInfo(POSITION pos, CPosOutInfo& info, BYTE view);
    int GetCurrentOutInfo(CPosOutInfo& info, BYTE view);

    unsigned char GetCurrentView() const { return m_currentView; }
    void SetCurrentView(unsigned char view) {
        if (!m_lock) m_currentView = view;
    }
    int GetDispMode_P() const { return m_dispModeP; }
    void SetDispMode_P(int mode) { m_dispModeP = mode; }
    int GetLock() const { return m_lock; }
    void SetLock(int lock) { m_lock = lock; }
    // The layout of one view (none while locked or without that view).
    CPosViewInfo* GetViewInfo(BYTE view);

    // Undo of layouts, for each view of a mask: Rec records the view, RecCancel
    // drops the newest record (restore: after putting the view back), Undo and
    // Redo move between the records, RemoveUndo and RemoveRedo drop the oldest
    // one. 1 when every selected view succeeded; a view whose restore fails
    // keeps what it had and fails. Locked: 0 (the Remove calls do nothing).
    int Rec(BYTE views);
    int RecCancel(BYTE views, int restore);
    int Undo(BYTE views);
    int Redo(BYTE views);
    void RemoveUndo(BYTE views);
    void RemoveRedo(BYTE views);

    // One view's display list as side data under the key. Load restores the
    // view from it; a missing or damaged list fails and leaves the view as it
    // was. Locked: 1.
    int PSFSave(CPsfio* store, CString key, BYTE view);
    int PSFLoad(CPsfio* store, CString key, BYTE view);

    // The layout editor is built by the designer's dialogs; until one is
    // installed EditList refuses (result 0).
    static void SetListEditor(ListEditor editor);

private:
    void Clear();
    CPosViewInfo* SelectView(BYTE view) const;
    // A view mask with the current view's bit added for POSVIEW_CURRENT.
    BYTE ViewMask(BYTE views) const;
    int Step(CPosViewInfo* info, CPosViewInfo::RecList& from, CPosViewInfo::RecList& to);
    POSITION ShowPosition(CPosViewInfo* info, int append, int& after);

    int m_lock = 0;
    int m_formatType = 0;
    unsigned char m_currentView = POSVIEW_ALL;
    CTypedPtrList<CPtrList, CPosViewInfo*> m_views;  // owned: All, Fix, Preview
    CPosDesInfo* m_desInfo = nullptr;                // owned
    CMapStringToPtr m_groupMap;                      // name -> CMedGroup*, not owned
    int m_dispModeP = 0;
};
