// The form document: one open form definition with its overlay, for as long
// as it is open in the designer. It holds the form's model by value (the
// form-item manager, the overlay manager, the item catalogue, the undo
// manager, the underlay image, a copy of the initial values and the edit
// grid) and the editing state that the form view, the tree pane and the
// commands share. Views reach the model only through it, and it tells them
// of every change only through UpdateAllViews with one of the hints below.
//
// A form is edited in work files in the resource folder: the work base path
// followed by ".pmd", ".ovd", ".psf" and ".qiv". The work base name carries
// one leading character more than the target form name under which a save
// publishes the files; the title shows the target form name.
#pragma once

#include <string>
#include <vector>

#include "plat/ctime.h"

#include "dochost.h"
#include "draftimage.h"
#include "grid.h"
#include "manageentryitm.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "plat/doc.h"
#include "registrydata.h"
#include "undomng.h"

// Hints of UpdateAllViews. The form view decodes 1 to 17, the tree pane 1,
// 8, 18, 19 and 20; 0 and anything above 20 change nothing.
enum KladeHint {
    HINT_ALL = 1,             // full refresh of the view, its rulers and the tree
    HINT_VIEWALL = 2,         // as 1 in the form view only
    HINT_MEDITEM = 3,         // a form item (object) and its root group
    HINT_OVDITEM = 4,         // an overlay object or partition line (object)
    HINT_SELECTION = 5,       // every selected object
    HINT_SELECTFRAME = 6,     // the selection frame
    HINT_ENDEDIT = 7,         // ends in-place editing
    HINT_TREE = 8,            // refills the visible tree only
    HINT_CURSOR = 9,          // re-evaluates the mouse cursor
    HINT_RECT = 10,           // a rectangle in document units (CRectHint)
    HINT_CLEARTRACKER = 11,   // clears both trackers
    HINT_CLEARBAND = 12,      // clears them while a rubber band is tracked
    HINT_OVDTEXTFRAME = 13,   // text frames of overlay texts (list or none)
    HINT_TRACKITEM = 14,      // puts the tracker on a form item
    HINT_TRACKOVD = 15,       // puts the tracker on an overlay object
    HINT_ITEMTEXTFRAME = 16,  // text frames of form items (list or none)
    HINT_UNDOMODE = 17,       // an undo record whose edit mode may differ
    HINT_RECTREE = 18,        // refills the record tree
    HINT_GRPTREE = 19,        // refills the group tree
    HINT_ITEMTREE = 20,       // refills the item-list tree
};

// The object of hint 10.
class CRectHint : public CObject {
public:
    explicit CRectHint(const CRect& rect) : m_rect(rect) {}
    CRect m_rect;
};

class CMedDesInfo;
class CMngWizItem;
class CPpsWizard;
class CMedItemBar;
class CPropertyData;
struct tagMEDITMCBDATA;
class CMedItemBar;
class CMedItemText;
class COvdItemStr;
struct tagOVDITMCBDATA;

// Display flag bits.
#define DISPLAY_OVERLAY 1
#define DISPLAY_PARTLINE 2

class CKladeDoc : public CDocument {
    DECLARE_DYNCREATE(CKladeDoc)
public:
    CKladeDoc();
    ~CKladeDoc() override;
    CKladeDoc(const CKladeDoc&) = delete;
    CKladeDoc& operator=(const CKladeDoc&) = delete;

    // --- framework overrides
    void Serialize(CArchive& ar) override;
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;
    BOOL IsModified() override { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) override { m_bModified = bModified; }
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    BOOL SaveModified() override;
    virtual BOOL EditDocProperties();
    virtual BOOL IsMedDoc() const { return TRUE; }

    // --- the model
    CManageMedItm* GetMedMng() { return &m_MedMng; }
    CManageOvdItm* GetManageOvdItm() { return &m_OvdMng; }
    CManageEntryItm* GetEntryMng() { return &m_EntryMng; }
    CUndoMng* GetUndoMng() { return &m_UndoMng; }
    CDraftImage* GetDraftImage() { return &m_DraftImage; }
    CRegistryData* GetRegData() { return &m_RegData; }
    CGrid* GetGrid() { return &m_Grid; }

    // --- editing state
    int GetZoom() const { return m_nZoom; }
    void SetZoom(int percent);
    int GetTool() const { return m_nTool; }
    // 0 and 45 both mean no tool; the toolbars and the status text follow.
    void SetTool(int tool);
    int GetToolCategory() const;
    int GetMouseState() const { return m_nMouseState; }
    void SetMouseState(int state) { m_nMouseState = state; }
    int GetMouseFlag() const { return m_nMouseFlag; }
    void SetMouseFlag(int flag) { m_nMouseFlag = flag; }
    // Leaves the current editing state: 1 turns the insert tool off, 2 also
    // clears the selection, 3 clears the trackers of a rubber band, 4 both
    // of 1 and 3; hint 7 always follows last.
    void ResetEditState(int mode);

    // --- selection, hit testing and stacking order (select.cpp)
    // Form items and partition lines cannot be hit in edit mode 3, overlay
    // objects only while overlays are shown, partition lines only while
    // they are shown. Which: 3 form items and lines, 4 overlay objects,
    // any other value all three; hints 5 before and 6 after.
    void ClearSelect(int which);
    // Replaces the selection by what lies wholly inside the frame (overlay
    // objects with a tolerance of 2 units).
    void SelectInRect(CRect frame);
    // A click: repeated clicks on one spot step through the objects there,
    // form items, then partition lines, then overlay objects.
    void SelectAtPoint(CPoint point);
    // Adds the object under the point, or removes it when allowed; 1 when
    // an object was under the point.
    BOOL ToggleSelectAt(int x, int y, BOOL allowRemove);
    // 0 nothing, 1 one form root (or with detail off a whole mixed group),
    // 2 one overlay root, 3 anything else, 4 one line root; with detail on
    // 5, 6, 7 for one form, overlay or line group and 8 for a mixed group.
    int GetSelectKind(BOOL detail);
    // The bounding rectangle of the selection clipped to the edit area
    // (the drawn extents with display set); the whole area when empty.
    CRect* GetSelectRect(CRect* out, BOOL display);
    // The selected overlay objects to the tail (front) or the head (back)
    // of the drawing order, one undo step of kind 24 or 25.
    void ChangeOvdOrder(BOOL toFront);

    BOOL IsOverlayShow() const { return m_nDisplay & DISPLAY_OVERLAY; }
    void SetOverlayShow(BOOL show) { SetDisplayBit(DISPLAY_OVERLAY, show); }
    // The raw bit: 2 when partition lines are shown.
    BOOL IsPartitionLineShow() const { return m_nDisplay & DISPLAY_PARTLINE; }
    void SetPartitionLineShow(BOOL show) { SetDisplayBit(DISPLAY_PARTLINE, show); }
    void SetOverlayAvailable(BOOL available);
    BOOL IsOverlayAvailable() const { return m_bOverlayAvailable; }
    void SetLayoutLineShow(BOOL show) { m_bLayoutLineShow = show; }
    BOOL IsLayoutLineShow() const { return m_bLayoutLineShow; }
    void SetColorSplit(BOOL split) { m_bColorSplit = split; }
    BOOL IsColorSplit() const { return m_bColorSplit; }
    void SetTreeShow(BOOL show) { m_bTreeShow = show; }
    BOOL IsTreeShow() const { return m_bTreeShow; }
    void SetInPreview(BOOL on) { m_bInPreview = on; }
    BOOL IsInPreview() const { return m_bInPreview; }

    // --- option copies
    int GetSucceedAttribute() const { return m_nSucceedAttribute; }
    void SetSucceedAttribute(int value) { m_nSucceedAttribute = value; }
    int IsBaseBottom() const { return m_nBaseBottom; }
    void SetBaseBottom(int value) { m_nBaseBottom = value; }
    void SetFitPrint(int value) { m_nFitPrint = value; }
    void SetPrintScale(int value) { m_nPrintScale = value; }
    void SetPrintGrid(int value) { m_nPrintGrid = value; }
    void SetUpSpace(int value) { m_nUpSpace = value; }
    void SetLeftSpace(int value) { m_nLeftSpace = value; }
    int GetFitPrint() const { return m_nFitPrint; }
    int GetPrintScale() const { return m_nPrintScale; }
    int GetPrintGrid() const { return m_nPrintGrid; }
    int GetUpSpace() const { return m_nUpSpace; }
    int GetLeftSpace() const { return m_nLeftSpace; }

    // --- sizes
    // Margin x for 0, margin y for any other value.
    int GetDocMargin(int which) const { return which == 0 ? m_nMarginX : m_nMarginY; }
    // The printer margins again (the shell calls it when the printer changes).
    void SetDocMargins(int x, int y) {
        m_nMarginX = x;
        m_nMarginY = y;
    }
    CSize GetMedPaperSize();
    CSize GetOvdPrintSize();

    // --- names and flags
    void SetFormName(const CString& name) { m_strFormName = name; }
    CString GetFormName() const { return m_strFormName; }
    void SetOvdPath(const CString& path) { m_strOvdPath = path; }
    CString GetOvdPath() const { return m_strOvdPath; }
    CString GetWorkBasePath() const { return m_strWorkBase; }
    CString GetTargetName() const { return m_strTargetName; }
    void SetBackupFlag(int flag) { m_nBackupFlag = flag; }
    int GetBackupFlag() const { return m_nBackupFlag; }
    void SetDataDefActive(BOOL on) { m_bDataDefActive = on; }
    BOOL IsDataDefActive() const { return m_bDataDefActive; }
    void SetPreviewSave(BOOL on) { m_bPreviewSave = on; }
    BOOL IsPreviewSave() const { return m_bPreviewSave; }
    BOOL IsRequestedOvd() const { return m_bRequestedOvd; }
    // The definition is an electronic form (the ".pxd" template holds it).
    BOOL IsElectronicForm() const { return m_bElectronicForm; }
    BOOL IsRecordTreeFirst() const { return m_bRecordTreeFirst; }
    void SetRecordTreeFirst(BOOL on) { m_bRecordTreeFirst = on; }
    // Stores 1 or 2, any other value as 0.
    void SetInterfaceMode(int mode) { m_nInterfaceMode = (mode == 1 || mode == 2) ? mode : 0; }
    int GetInterfaceMode() const { return m_nInterfaceMode; }
    // The catalogue warning the wizard shows once.
    CString GetEntryWarning() const { return m_strEntryWarning; }
    void SetEntryWarning(const CString& text) { m_strEntryWarning = text; }
    CString GetEditMask() const { return m_strEditMask; }
    CTime GetMedTime() const { return m_tmMed; }
    CString GetDefaultExt();
    CString StripKnownExt(LPCTSTR path);

    // --- services
    int GetUnitCode() const;
    void UpdateUnitPane();
    void UpdateToolBars();
    int GetSelectState(UINT what);
    BOOL UpdatePagePos(BOOL keepCurrent);
    static int ToOvdType(int type) { return type >= 0 && type <= 3 ? type : 0; }
    BOOL SetOvdTypeAll(BYTE type);
    int GetToolBarMode();
    BOOL IsOvdTypeTarget();
    BOOL IsEditAllowed(char kind);
    void SetOvdPaper(BOOL fromForm);

    // --- the form wizard (wizrun.cpp)
    // Runs the wizard on the item catalogue file (empty: the wizard's own)
    // and builds the new form from its answers; FALSE when the catalogue
    // cannot be read, the wizard was cancelled or nothing was built.
    virtual BOOL RunWizard(const CString& wizardFile);
    int GetIFMode() const { return m_nInterfaceMode; }
    // Replaces the form's overlay by another overlay file: read and shown
    // for a designer file (commands 32806), only recorded for one of
    // another format (32895). Empties the undo history.
    void LoadOvdPattern(BOOL designer);
    // The form was made from an item information file: its record items
    // have no place yet.
    BOOL IsCreatedByRecord() const { return m_bCreatedByRecord; }
    void SetCreatedByRecord(BOOL on) { m_bCreatedByRecord = on; }

    // --- insert tools (tools.cpp)
    // The tool an insert-tool command chooses; 0 for any other command.
    static int GetToolKind(UINT id);
    // Frames: with toCode the code of the overlay-frame kind (or the
    // partition-frame kind with partition), else the kind of the code;
    // nothing is written when nothing matches.
    static void ConvFrameKind(BOOL toCode, BYTE* code, int* kind, BOOL partition);
    // The prompt of the current tool, or the page of the "Preview" tab, or
    // the idle prompt; UpdateStatusText shows it in the main frame.
    CString GetStatusPromptText();
    virtual void UpdateStatusText();

    // --- open, save, names, publishing and the converter (docopen.cpp,
    // docsave.cpp, docnames.cpp, docbackup.cpp, converter.cpp)
    // Writes the overlay to the file at the path; FALSE when no memory or
    // the overlay manager failed.
    BOOL SaveOvdToMemory(LPCTSTR lpszPathName);
    // The save path may be used; overlayPath gets the overlay's path.
    BOOL CheckSaveName(LPCTSTR lpszPathName, CString& overlayPath);
    // Writes the overlay under the overlay path of a definition path.
    BOOL CheckOvdFileNames(LPCTSTR lpszPathName);
    // Publishes the work files under the target form name; on FALSE every
    // target is as it was.
    BOOL BackupFiles(BOOL withScript);
    BOOL RenameFile(CString from, CString to);
    BOOL DeleteFile(CString path);
    afx_msg void OnFileSaveAs();
    // The save under the chosen name of Save As.
    BOOL SaveAsTo(const CString& name);
    BOOL TakeSaveAsNames(const CString& name, BOOL& newScript);
    // Starts the converter on the saved work files and waits for it; TRUE
    // when it exited with 0.
    BOOL RunConverter();
    BOOL GetConvResult() const { return m_nConvFlag[0]; }
    BOOL GetConvCancel() const { return m_nConvFlag[1]; }
    // TRUE while a save waits for the converter: the main window refuses to
    // close then.
    static BOOL IsConverterRunning();
    static void BringMainToFront();
    static void BringWindowToFront(CWnd* window);
    // Two paths reach one file on disk.
    static BOOL IsSameFile(LPCTSTR a, LPCTSTR b);
    static BOOL IsPathTooLong(LPCTSTR path);

    // --- undo and redo (undoredo.cpp, undoreplay.cpp)
    // A new record of the kind in the current edit mode, or NULL after
    // message 2; see undokindtab.h for the recording steps.
    CUndoRecord* NewUndoRecord(int kind);
    // The record into the undo list; the redo list empties.
    void PushUndoRecord(CUndoRecord* record);
    // Undoes (0) or redoes the newest record of its list; nothing when the
    // list is empty.
    void UndoRedo(BOOL redo);
    // Appends the name of the record's edit.
    void GetUndoText(CString& text, CUndoRecord* record);
    // Partition deletion takes a refused deletion back through it.
    void UndoPartitionDelete(CUndoRecord* record, BOOL redo);

    // The drop slots and the pending object of the form view and tree pane.
    // Not owned: a tree sets one just before its command to the view.
    CMedGroup* m_pDropGroup = nullptr;
    CItemEntry* m_pDropEntry = nullptr;
    CMedItem* m_pDropRecItem = nullptr;
    // The rectangle the rounded-corner tool works on.
    COvdItem* m_pPendingRect = nullptr;

    // --- clipboard blocks (writers clipblocks.cpp, readers clipread.cpp)
    // The three private formats, one block each: items, partition lines and
    // frames, overlay objects. Positions in the blocks are offsets from the
    // reference point (x, y) of the copy; the readers add the paste point.
    enum { CB_ITEMS = 0, CB_LINES = 1, CB_OVD = 2 };
    // The format id of a block (the shell's, else registered by name).
    static UINT GetCBFormat(int block);
    // Writers: a new unlocked block of the selection, none when nothing of
    // its kind is selected or memory runs out. side holds [u32 size][image]
    // of side data to embed, or nothing.
    HGLOBAL MakeMedItemCBData(int x, int y, const CByteArray& side);
    HGLOBAL MakeGraphItemCBData(int x, int y, const CByteArray& side);
    HGLOBAL MakeOvdItemCBData(int x, int y, const CByteArray& side);
    // The group tree of the selected items and lines (of the selected
    // overlay objects) as [u32 size][image]; empty when there is none, left
    // unchanged when the image cannot be made.
    void MakeMedPSFData(CByteArray& side);
    void MakeOvdPSFData(CByteArray& side);
    // Readers of the clipboard: 1 when the format is absent or its objects
    // were recreated (appended to the lists, moved by the paste point, side
    // data without its size word into side); 0 on any failure, with nothing
    // created and the lists emptied. The objects belong to the caller.
    int ReadMedItemCBData(CMedItemList& items, CMedItemList& addons, int x, int y, CByteArray& side);
    int ReadGraphItemCBData(CGraphItemList& lines, int x, int y, CByteArray& side);
    int ReadOvdItemCBData(CManageOvdItm::OvdList& objects, int x, int y, CByteArray& side);
    // The same over a block in memory; every offset and length is checked
    // against size.
    int ReadMedItemBlock(const BYTE* block, size_t size, CMedItemList& items, CMedItemList& addons, int x,
                         int y, CByteArray& side);
    int ReadGraphItemBlock(const BYTE* block, size_t size, CGraphItemList& lines, int x, int y,
                           CByteArray& side);
    int ReadOvdItemBlock(const BYTE* block, size_t size, CManageOvdItm::OvdList& objects, int x, int y,
                         CByteArray& side);
    // One object of one record, moved by (x, y); none for a record of no
    // kind that can be created, or when memory runs out.
    CMedItem* CreateMedItemCB(const tagMEDITMCBDATA* record, int x, int y);
    COvdItemGraph* CreateGraphItemCB(const tagOVDITMCBDATA* record, int x, int y);
    COvdItem* CreateOvdItemCB(const tagOVDITMCBDATA* record, int x, int y);
    // Room of the radio, check and chip-help texts of the items; writes the
    // texts of one item at text (advanced) and their offsets into its record.
    DWORD GetCBRecordAreaSize(CMedItemList& items);
    void PutCBTexts(CMedItem* item, BYTE* record, BYTE* block, DWORD& text);

    // --- copy and paste (clipboard.cpp)
    // Puts the selection on the clipboard, (x, y) the top-left corner of
    // its bounding rectangle; 1 also when nothing is selected, 0 when the
    // clipboard cannot be opened or refuses a block.
    int CopyToClipboard(int x, int y);
    // Pastes at (x, y); atPoint 1 when the user clicked the point (a single
    // item then snaps to the grid), target the partition chosen or none.
    // 1 when pasted (some objects may have been dropped), 0 when it failed
    // or was ended; the document is then unchanged.
    int PasteFromClipboard(int x, int y, int atPoint, CMedGroup* target);
    BOOL CanPasteItems();
    BOOL CanPasteLines();
    BOOL CanPasteOvdItems();
    // Ties an item to the form's body record group when it lies inside the
    // voucher body band of a form of format type 2 to 4.
    void SetBodyParent(CMedItem* item);

    // --- locking, grouping and overlay files (lockgroup.cpp)
    // Locks (TRUE) or unlocks the selected objects; groups (FALSE) or
    // ungroups the selection. One undo step each when something changed.
    void LockSelect(BOOL lock);
    void GroupSelect(BOOL ungroup);
    // Asks for an overlay file and merges its objects into the overlay.
    void AddOverlayFile();
    // The path as the merge reads it (".ovd" added to a name without it),
    // or the message that refuses it (203, 202, 212); 0 when it is taken.
    static int CheckOvdAddPath(CString& path);
    // Merges the objects of the overlay file into the document's overlay,
    // keeping the overlay's own attributes; 1 when merged (also when the
    // file added nothing, after message 172), 0 when it could not be read.
    int OvdFileProperty(LPCTSTR path, BOOL fromImage);

    // --- the underlay image (draftimage.cpp)
    // Its settings (command 32906); its conversion into overlay objects
    // (32907), whose file is merged into the overlay and then removed.
    void OnDraftImage();
    void OnDraftImageToOvd();
    // Merges the converted overlay file and removes it; 1 when merged.
    int TakeConvertedOverlay(const CString& path);

    // --- font commands (fontcmds.cpp)
    // The value a style toggle (code 14, 15, 16 or 78) applies: 1 when some
    // selected text lacks the style, else 0.
    int GetToggleValue(int code);
    // Changes the font attribute of the code (12 name, 13 size, 14 bold, 15
    // italic, 16 underline, 78 strike-through) of the selected texts that
    // still fit afterwards, as one undo step of that kind; 1 when changed.
    int SetFontStyle(CString name, unsigned short size, int value, int code);

    // --- colour, hatch and line commands (colorcmds.cpp)
    // Colour of form items and partition lines (17) or back colour of
    // partition lines (18); fore (19) or back colour (20) of overlay
    // objects. 1 when a record was made.
    int SetSelItemColor(int kind, int index);
    int SetSelOvdColor(int kind, int index);
    // Hatch and line display (21), line kind (22) or line width (23) of the
    // selected figures; 1 when something changed.
    int SetFigureAttr(int kind, int width, int hatch, int lineDsp, int wave, int code);
    // 0 when the figure takes the attribute; 1017 a slanted line would be
    // straightened, 1023 too thin for its overlay, 4004 it cannot.
    int CheckGraphItem(COvdItem* figure, int kind, int width, int lineDsp, int code);

protected:
    struct FontRun;
    bool MedFontFits(CMedItemText* item, unsigned short size, CDC* dc, FontRun& run);
    int OvdFontCheck(COvdItemStr* text, CDC* dc, FontRun& run);
    void CollectFontItems(FontRun& run, CDC* dc, CMedItemList& accepted);
    void CollectFontObjects(FontRun& run, CDC* dc, CManageOvdItm::OvdList& accepted);
    BOOL DecideFontRun(FontRun& run, CMedItemList& items, CManageOvdItm::OvdList& objects);
    void ApplyFont(CMedItemText* item, const FontRun& run);
    void ApplyFont(COvdItemStr* text, const FontRun& run);
    afx_msg void OnFontName();
    // Colours, hatch and lines (colorcmds.cpp).
    struct FigureRun;
    void CollectFigures(FigureRun& run, CGraphItemList& lines, CManageOvdItm::OvdList& objects);
    void ApplyFigure(COvdItem* figure, const FigureRun& run, bool partitionLine);
    int PushAttributeRecord(CUndoRecord* record);
    afx_msg void OnColorCommand(UINT nID);
    afx_msg void OnHatchPattern();
    afx_msg void OnLineKind();
    afx_msg void OnLineWidth();
    afx_msg void OnRoundCorner();
    afx_msg void OnFontSize();
    afx_msg void OnFontToggle(UINT nID);

protected:
    // Command handlers and update rules of the operations above.
    afx_msg void OnGroup();
    afx_msg void OnUngroup();
    afx_msg void OnUpdateGroup(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUngroup(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAddOverlayFile(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDraftImageToOvd(CCmdUI* pCmdUI);
    void ReselectGroupedLine(COvdItemGraph* line);
    void SelectMergedObjects(CUndoRecord* record, int from, BOOL fromImage);
    // The steps of a paste over its state (clipboard.cpp).
    struct PasteRun;
    void RebuildPastedGroups(PasteRun& run);
    void AdjustSinglePaste(PasteRun& run, int atPoint);
    void CheckPastedItems(PasteRun& run);
    void CheckPastedLines(PasteRun& run);
    void CheckPastedObjects(PasteRun& run);
    bool PasteExceedsLimit(PasteRun& run);
    void DropPastedObjects(PasteRun& run);
    int FinishPaste(PasteRun& run);
    void InsertPastedItems(PasteRun& run);
    void InsertAddOn(PasteRun& run, CMedItemBar* bar);

public:
protected:
    void SetDisplayBit(int bit, BOOL on) { m_nDisplay = on ? (m_nDisplay | bit) : (m_nDisplay & ~bit); }
    // Construction steps that read the application.
    void ReadProfile();
    void TakeOptions(const struct CDocOptions* options);
    void CopyCatalogue();
    // New document: the names of the work files from the start name; FALSE
    // after message 7004 and status word 16.
    BOOL SetWorkNames();
    CKladeDoc* FirstOpenForm();
    // New document steps.
    void TakePageDefaults(CMedDesInfo& info);
    void TakeScriptSettings(const CString& script, CMedDesInfo& info);
    BOOL CreateWorkFile();
    void PreparePages();
    void PrepareFonts();
    void LoadPageDefaults(CMedDesInfo& info);
    void TakeOvdPaper(CMedDesInfo& info);
    void SetOvdPaperFromDefaults();
    // The overlay pattern switch's steps (ovdpattern.cpp).
    CString ProposedOvdName();
    afx_msg void OnLoadOvdPattern() { LoadOvdPattern(TRUE); }
    afx_msg void OnLoadOtherOvdPattern() { LoadOvdPattern(FALSE); }
    BOOL SaveOvdBeforePattern(BOOL designer, BOOL& cancelled);
    BOOL SwitchOvdPattern(const CString& path, BOOL designer);
    // The definition properties' steps (docprop.cpp).
    CString CurrentOvdFileName();
    void FillDocProperties(CMedDesInfo& info, CStringList& itemFaces, CStringList& ovdFaces);
    void AdjustToDocProperties(CUndoRecord* record, CMedDesInfo& info, BOOL addByteBefore, BOOL shortMixed);
    void TakeOvdFileName(const CString& chosen);
    // The form wizard's steps (wizrun.cpp).
    void PrepareWizard(CPpsWizard& wizard);
    void TakeWizardPaper(CPpsWizard& wizard);
    CMedGroup* BuildWizardForm(CMngWizItem& answers);
    void TakeWizardOvdPaper();
    void ShowEntryWarningOnce();

    // --- open, save and the converter, their steps
    // Opens Save As once this save has returned.
    virtual void RequestSaveAs();
    void TakeEditMask();
    BOOL TakeOpenNames(LPCTSTR path);
    BOOL ProbeOpenFile(LPCTSTR path);
    // Message 120 naming the side file the load dropped as damaged, once.
    void TellDroppedSideFile() const;
    void NormaliseNames(BOOL older);
    void ApplyAddByte();
    void NormaliseRecords();
    BOOL MergeScript();
    void ApplyLineStyles();
    void ConvertElectronicForm();
    void PlainItemSettings(CMedItem* item);
    void PrepareOpenPages();
    BOOL OpenOverlayBeside(LPCTSTR path, BYTE refType, BOOL namesOverlay);
    void FinishOpen(BOOL older, BOOL namesOverlay);
    void TakeOverlayPage();
    BOOL IsChangedOutside(LPCTSTR path, LPCTSTR known, const CTime& stamp);
    BOOL CheckBeforeSave(LPCTSTR path, CString& ovdPath, BOOL& existed);
    void DropProbedFile(LPCTSTR path);
    BOOL WriteSave(LPCTSTR path, const CString& ovdPath, BOOL& wrote);
    void ShowFirstSelected();
    BOOL IsOverlayToWrite();
    BOOL WriteOverlay(const CString& ovdPath);
    BOOL RunConverterStep();
    void Publish();
    // TRUE when the save may publish under the target name: a user who
    // did not open the target is asked first (see docsave.cpp).
    BOOL ConfirmPublishName();
    CString ChooseOverlayName(const CString& saveName, BOOL sameName, CString& folder);
    int CheckConvertData();
    UINT ConverterFailure() const;
    void ShowConverterMessage(UINT id);
    std::vector<std::string> ConverterArguments();
    BOOL WaitForConverter(HANDLE process, CWnd* main, DWORD& code);

    // --- undo replays (undoredo.cpp, undoreplay.cpp)
    void ReplayUndo(CUndoRecord* record, BOOL redo);
    BOOL IsPlacedForUndo(CMedGroup* part);
    void SelectItemForUndo(CMedItem* item, CMedGroup* part);
    void SelectLineForUndo(COvdItemGraph* line, CMedGroup* part);
    void SelectOvdForUndo(COvdItem* object);
    void ShowPartitionLinesForUndo();
    void ShowOverlayForUndo();
    void UndoInvalidateRect(CMedGroup* part, CMedItem* item, COvdItem* line);
    // Puts the item back behind the anchor (append: at the end). A refused
    // item leaves its partition and stays the record's.
    BOOL UndoInsertItem(CUndoRecord* record, CMedItem* item, CMedItem* anchor, int append);
    // Puts the partition back behind the anchor; a refused one stays the
    // record's.
    BOOL UndoInsertPartition(CUndoRecord* record, CMedGroup* part, CMedGroup* anchor);
    void UndoExchangeItems(CUndoRecord* record, BOOL hints);
    void UndoExchangeSideItems(CUndoRecord* record);
    void UndoExchangeExtraItems(CUndoRecord* record);
    void UndoItemChange(CUndoRecord* record, BOOL redo);
    void UndoAddOnChange(CUndoRecord* record, BOOL redo);
    void UndoBodyRecord(CUndoRecord* record, CMedItem* item, BOOL redo);
    void UndoLineChange(CUndoRecord* record, BOOL redo);
    void UndoOvdChange(CUndoRecord* record);
    void UndoRemoveItems(CUndoRecord* record, BOOL fromRedo);
    void UndoRemoveLines(CUndoRecord* record);
    void UndoRemoveOvdItems(CUndoRecord* record);
    void UndoReinsertItems(CUndoRecord* record, BOOL redo);
    void UndoReinsertNew(CUndoRecord* record);
    void UndoReinsertDeleted(CUndoRecord* record);
    void UndoPartitionChange(CUndoRecord* record);
    void UndoDocSettings(CUndoRecord* record);
    void UndoBlockInfo(CUndoRecord* record);
    void UndoLayout(CUndoRecord* record, BOOL redo);
    void UndoPartitionInsert(CUndoRecord* record, BOOL redo);
    void ShowPartitionForUndo(CUndoRecord* record, CMedGroup* part);
    void UndoPartitionMove(CUndoRecord* record, BOOL redo);
    void UndoItemOrder(CUndoRecord* record, BOOL redo);
    void UndoRecordItemInsert(CUndoRecord* record, BOOL redo);
    void UndoRecordGroupInsert(CUndoRecord* record, BOOL redo);
    void UndoShareItem(CUndoRecord* record, BOOL redo);
    void UndoRecordDelete(CUndoRecord* record, BOOL redo);
    void UndoCompositeItem(CUndoRecord* record, BOOL redo);
    void UndoOutputItem(CUndoRecord* record, BOOL redo);
    void UndoItemToRecord(CUndoRecord* record, BOOL redo);
    void UndoOvdOrder(CUndoRecord* record, BOOL redo);
    void UndoLock(CUndoRecord* record, BOOL redo);
    void UndoReselect(CUndoRecord* record);
    void UndoCategories(CUndoRecord* record, BOOL redo);
    // Hint 3 for every mixed text item, then hint 16 with their list.
    void SendMixedTextHints();
    // Set by a replay whose insertion the model refused (1500 items, 601
    // partitions); the message follows the replay.
    UINT m_nUndoRefused = 0;

    CManageMedItm m_MedMng;
    CManageOvdItm m_OvdMng;
    CManageEntryItm m_EntryMng;
    CUndoMng m_UndoMng;
    CDraftImage m_DraftImage;
    BOOL m_bRequestedOvd = FALSE;
    BOOL m_bElectronicForm = FALSE;
    int m_nTool = 0;
    int m_nMouseState = 0;
    int m_nZoom = 100;
    int m_nDisplay = DISPLAY_OVERLAY | DISPLAY_PARTLINE;
    BOOL m_bTreeShow = TRUE;
    int m_nSucceedAttribute = 0;
    int m_nMouseFlag = 0;
    BOOL m_bOverlayAvailable = TRUE;
    BOOL m_bLayoutLineShow = FALSE;
    BOOL m_bInPreview = FALSE;
    BOOL m_bColorSplit = FALSE;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    int m_nBaseBottom = 0;
    int m_nFitPrint = 0;
    int m_nPrintScale = 0;
    int m_nPrintGrid = 0;
    int m_nUpSpace = 0;
    int m_nLeftSpace = 0;
    CString m_strWorkBase;
    CString m_strTargetName;
    BOOL m_bOpenedFromFile = FALSE;    // opened from a definition (not a new form)
    BOOL m_bPublishConfirmed = FALSE;  // the user agreed to the target name
    int m_nBackupFlag = 1;
    int m_nConvFlag[2] = {0, 0};
    BOOL m_bDataDefActive = FALSE;
    BOOL m_bPreviewSave = FALSE;
    BOOL m_bRecordTreeFirst = FALSE;
    CString m_strFormName;
    CTime m_tmMed;
    CString m_strOvdPath;
    CTime m_tmOvd;
    int m_nInterfaceMode = 0;
    CString m_strEditMask = "BOOO";
    CRegistryData m_RegData;
    CGrid m_Grid;
    CString m_strEntryWarning;
    // The form wizard's.
    BOOL m_bCreatedByRecord = FALSE;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnToolBarRefresh(UINT nID);

public:
    // --- defaults of new objects in the document's initial values (defaults.cpp)
    // Overlay set: the overlay font or line section, else the item font or
    // partition line section. Style bits: 1 italic, 2 bold, 4 underline, 8
    // strike-through (item font only).
    CString GetDefFontName(int which, BOOL overlay);
    unsigned short GetDefFontSize(BOOL overlay);
    BOOL GetDefFontBold(BOOL overlay);
    BOOL GetDefFontItalic(BOOL overlay);
    BOOL GetDefFontUnderline(BOOL overlay);
    BOOL GetDefFontStrike(int unused);
    int GetDefItemColor(BOOL line);
    int GetDefItemBackColor();
    int GetDefOvdColor(BOOL line);
    int GetDefOvdBackColor();
    int GetDefLineKind(BOOL overlay);
    int GetDefLineWidth(BOOL overlay);
    // The number of dash lengths; the six lengths into lengths.
    unsigned short GetDefLineStyle(BOOL overlay, unsigned short lengths[6]);
    // The text of a new fixed literal (5), date (6) or time (7) item.
    CString GetDefLiteral(int kind);
    CString GetDefOvdString();
    void SetDefItemColor(int color);
    void SetDefItemBackColor(int color);
    void SetDefOvdColor(int color);
    void SetDefOvdBackColor(int color);
    // By the font's code: a font for both scripts sets "Font 1" and "Font
    // 2", an alphanumeric one "Font 1"; the overlay font section follows
    // under overlay type 0. An overlay-only font under a printer overlay
    // type sets both names of the overlay (and the item) font section.
    void SetDefFontName(const CString& name);
    void SetDefFontSize(unsigned short size);
    void SetDefFontBold(BOOL on);
    void SetDefFontItalic(BOOL on);
    void SetDefFontUnderline(BOOL on);
    void SetDefFontStrike(BOOL on);
    // Under a printer overlay type only one of the shade sections: the
    // overlay's when IsOvdTypeTarget, else the partitions'.
    void SetDefHatch(char hatch, int displayLine);
    // The wave line (12) is never a default; a double line (11) is at least
    // 20 wide, and a width below 20 turns a double line into a plain one.
    void SetDefLineKind(int kind);
    void SetDefLineWidth(int width);

    // --- the format toolbar's state (fmtstate.cpp)
    // One selected object shows its own format, nothing selected the
    // defaults of the current insert tool, several objects the blank state.
    CDocFormatState GetFormatState();
    // Command 232: the state into the format toolbar, then its preview
    // flag; nothing without the format toolbar.
    void FillFormatBar();
    void SetStdBarPreview();
    void SetFmtBarPreview();

    // --- display toggles and their update rules (defaults.cpp)
    afx_msg void OnGridShow();
    afx_msg void OnGridForce();
    afx_msg void OnOverlayShow();
    afx_msg void OnPartitionLineShow();
    afx_msg void OnLayoutLineShow();
    afx_msg void OnDraftImageShow();
    afx_msg void OnUpdateGridShow(CCmdUI* pCmdUI);
    afx_msg void OnUpdateGridForce(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOverlayShow(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePartitionLineShow(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLayoutLineShow(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDraftImageShow(CCmdUI* pCmdUI);

    // --- partitions inserted, edited and deleted (partition.cpp)
    // A new partition, not yet in the form: automatic name unless the name
    // is given and free, the document's grid, cut to the free height; none
    // after message 601 (999 partitions) or 604 (less than 60 units free).
    CMedGroup* InsertPartition(int kind, CString name);
    // Into the form (by the summary name order, or at the end) as one undo
    // step of kind 31; 0 when no undo record could be had (nothing changed).
    int AddPartition(CMedGroup* part, BOOL byNameOrder);
    // The summary-table variant of the command through dialog 256.
    void InsertPartitionByKind();
    // The partition's dialog as one undo step of kind 35; 1 when changed.
    int EditPartProperty(CMedGroup* part);
    // The partition with its items, add-ons and lines as one undo step of
    // kind 32; 0 after message 1701 when a record item would keep no child.
    int DeletePartition(CMedGroup* part);
    // --- item properties (itemprop.cpp)
    // The item's sheet (a bar code's on its add-on page when the add-on
    // record is given) as one undo step of kind 11; fromTree: opened from
    // the tree pane, which refreshes itself.
    void EditItemProperty(CMedItem* item, BOOL fromTree);
    // 1 on OK; 0 for a locked item, which gets no sheet.
    int ItemPropertyDlg(CMedItem* item, BOOL addonPage, CRect editRect, CMedGroup* part);
    // The share partners follow a new name, length, decimals or separator.
    void ApplyItemProperty(CMedItem* item, CMedItem* before, CUndoRecord* record, CMedItemList* shares);
    // --- overlay and partition-line properties, ID and postal-code items (ovdprop.cpp)
    // The object's sheet as one undo step of kind 11; a locked object is
    // left alone.
    void EditOvdProperty(COvdItem* ovd);
    // Kind 40 the ID item, 41 the postal-code item: inserted into a new
    // special partition, or changed or deleted in the given one, as one undo
    // step of that kind.
    void CreateCompositeItem(CMedGroup* special, int kind);
    afx_msg void OnInsertIdItem();
    afx_msg void OnInsertZipItem();
    afx_msg void OnUpdateInsertIdItem(CCmdUI* pCmdUI);
    afx_msg void OnUpdateInsertZipItem(CCmdUI* pCmdUI);
    // Commands of the selection and partition properties and of the
    // stacking order, with their update rules.
    afx_msg void OnSelectionProperty();
    afx_msg void OnUpdateSelectionProperty(CCmdUI* pCmdUI);
    afx_msg void OnPartitionProperty();
    afx_msg void OnUpdatePartitionProperty(CCmdUI* pCmdUI);
    afx_msg void OnBringToFront();
    afx_msg void OnSendToBack();
    afx_msg void OnUpdateOvdOrder(CCmdUI* pCmdUI);
    afx_msg void OnInsertPartitionCmd();
    afx_msg void OnUpdateInsertPartitionCmd(CCmdUI* pCmdUI);

protected:
    void FillItemData(CPropertyData& data, CMedItem* item, CStringList& names);
    void RecordAddon(CMedItemBar* bar, CMedItem* oldAddon, CMedItem* oldCopy, CUndoRecord* record);
    void DropBlockBreaks(CMedItem* body, CUndoRecord* record);
    CMedGroup* FindPartitionPlace(const CString& name, BOOL& toTail);
    BOOL LeavesEmptyRecord(CMedGroup* part);
    void DropBreakNames(CMedGroup* part, CUndoRecord* record);
    void RepairShares(CStringList& names, CUndoRecord* record);
    void ToolDefaults(CDocFormatState& state);
    void ItemFormat(CMedItem* item, CDocFormatState& state);
    void OvdFormat(COvdItem* ovd, CDocFormatState& state);
    void LineFormat(COvdItemGraph* line, CDocFormatState& state);
    CString DefKey(int section, const char* entry) const;
    int DefInt(int section, const char* entry) const;
    BYTE DefStyle(int section) const;
    void SetDefStyleBit(BYTE bit, BOOL on, BOOL overlayToo);

    // --- document commands and command states (doccmds.cpp, outsidelibs.cpp,
    // cmdstate.cpp)
public:
    // The four format dialogs: form item font (32817), overlay text font
    // (32818), overlay figures (32819), partition lines (32859); one undo
    // step of kind 26, 27 or 28 each, the changed objects left selected.
    afx_msg void OnItemFontDlg();
    afx_msg void OnOvdFontDlg();
    afx_msg void OnOvdDrawDlg();
    afx_msg void OnLineDrawDlg();
    afx_msg void OnItemPalette();
    afx_msg void OnOvdPalette();
    afx_msg void OnHideAllPartitions();
    afx_msg void OnSucceedAttribute();
    afx_msg void OnBreakList();
    afx_msg void OnColorSplit();
    afx_msg void OnLayoutEditor();
    afx_msg void OnChooseBlock(UINT nID);
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    // Save without publishing, then the outside editor of the print script
    // (32910) or the form viewer (32933) of the installation folder.
    afx_msg void OnDataDefinition();
    afx_msg void OnPreviewForm();
    // The break items the break-item list shows.
    void CollectBreakItems(CMedItemList& items);
    afx_msg void OnUpdateItemFontDlg(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOvdFormatDlg(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLineDrawDlg(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNotPrinting(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOvdPalette(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRoundCorner(CCmdUI* pCmdUI);
    afx_msg void OnUpdateHatch(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoom(CCmdUI* pCmdUI);
    afx_msg void OnUpdateHideAllPartitions(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSucceedAttribute(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBreakList(CCmdUI* pCmdUI);
    afx_msg void OnUpdateColorSplit(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLayoutEditor(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBlock(CCmdUI* pCmdUI);
    afx_msg void OnUpdateGridForcePane(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUnitPane(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePositionPane(CCmdUI* pCmdUI);
    afx_msg void OnUpdateObjectPane(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLengthPane(CCmdUI* pCmdUI);

protected:
    void RecordItemFormats(CUndoRecord* record, CMedItemList& changed, CMedItemList& before);
    void RecordOvdFormats(CUndoRecord* record, CManageOvdItm::OvdList& changed,
                          CManageOvdItm::OvdList& before);
    void RecordLineFormats(CUndoRecord* record, CGraphItemList& changed, CGraphItemList& before);
    CUndoRecord* NewFormatRecord(int kind);
    void PushFormatRecord(CUndoRecord* record);
    void PaletteChanged();
    void GoToPage(int step);
    BOOL SaveForOutside(BOOL preview);
    static CString DefaultPrinterName();
    BOOL IsPreviewTab();
    void RebuildBlockMenu(CMenu* menu, int count);
    CString SelectedObjectName();
    static UINT OvdObjectNameId(COvdItem* object);

public:
    // --- insert-tool commands and their update rule (tools.cpp)
    afx_msg void OnInsertTool(UINT nID);
    afx_msg void OnUpdateInsertTool(CCmdUI* pCmdUI);
};

// An outside library of the installation folder reached by ordinal: the
// entries 1 (construct), 3 (run) and 2 (destroy), freed with the object.
class COutsideLibrary {
public:
    COutsideLibrary() = default;
    ~COutsideLibrary();
    COutsideLibrary(const COutsideLibrary&) = delete;
    COutsideLibrary& operator=(const COutsideLibrary&) = delete;
    // FALSE after message 120 when the library or one of its entries is missing.
    BOOL Load(const char* name);
    FARPROC create = nullptr;
    FARPROC run = nullptr;
    FARPROC destroy = nullptr;

private:
    HMODULE m_module = nullptr;
};

// The overlay document: one overlay file edited on its own, with the form
// side switched off. No work files, print script, converter or save state:
// the overlay file is the document's path, written beside and renamed over
// it by the overlay writer. Form items cannot be hit (edit mode 3), the page
// layout is locked, and six commands that need a form are disabled.
// (klovddoc.cpp)
class CKlOvdDoc : public CKladeDoc {
    DECLARE_DYNCREATE(CKlOvdDoc)
public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    BOOL SaveModified() override;
    // The title is the overlay file's name, the recent-file entry its path.
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;
    // The overlay pages of the definition property sheet, recorded as one
    // undo step of kind 50.
    BOOL EditDocProperties() override;
    BOOL IsMedDoc() const override { return FALSE; }

protected:
    // The state both a new and an opened overlay document end in.
    void LockFormSide();
    // FALSE after its message when the overlay may not be saved at the path.
    BOOL CheckOvdSave(LPCTSTR lpszPathName);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOverlayChecked(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
