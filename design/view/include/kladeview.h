// The form view: the editing view of a form definition or an overlay, the
// right-hand pane of the document's child frame. It draws the form at the
// document's zoom under its rulers, scrolls and zooms, follows the
// document's update hints and frames the selection with its trackers. Every
// position it handles is in the internal unit (1/720 inch) or in device
// pixels of its client area; scroll positions and ranges are pixels at the
// current zoom.
#pragma once

#include <memory>
#include <vector>

#include "itemtracker.h"
#include "plat/view.h"
#include "ruler.h"

class CKladeDoc;
class CMedItem;
class CMedItemGrp;
class CUndoRecord;
class CMedItemRec;
class CDropScale;
class COvdItemGraph;
struct CDropSources;
class COvdItemGrp;
class COvdItem;
class CInPlaceEdit;
class CMedGroup;
class CUndoRecord;
class CItemEntry;
class COvdItemImage;
class COvdItemRect;
class CRegistryData;
class CManageMedItm;
class CPSFMedList;
class CPSFOvdList;
class COvdItemStr;
class CKladeTreeView;

// The view's timers: auto-scroll while a drag leaves the editing area, and
// the delayed in-place edit after a click.
#define VIEWTIMER_AUTOSCROLL 1
#define VIEWTIMER_EDIT 2

// Auto-scroll directions.
#define AUTOSCROLL_UP 0x01
#define AUTOSCROLL_DOWN 0x02
#define AUTOSCROLL_LEFT 0x04
#define AUTOSCROLL_RIGHT 0x08

// Display-state bits saved and applied around printing.
#define PRINTSHOW_GRID 0x0001
#define PRINTSHOW_OVERLAY 0x0002
#define PRINTSHOW_PARTLINE 0x0004
#define PRINTSHOW_SCALE 0x0010
#define PRINTSHOW_FROMPREVIEW 0x4000
#define PRINTSHOW_PREVIEW 0x8000

// --- keys and going to an item: the command the trees and the document
// send to bring the first selected form item into sight.
#define ID_VIEW_GOTOITEM 109

// Drag-mode bits of a drawing track and of a rubber band.
#define DRAGMODE_TRACK 0x02
#define DRAGMODE_BAND 0x04

// Answers of CKladeView::AutoAlignment: a form item refused (everything put
// back; the area tool stays), aligned (or nothing to align), or given up with
// nothing changed (no record, no copy, no context, a partition line refused;
// the area tool ends as after an alignment).
#define AUTOALIGN_REFUSED 0
#define AUTOALIGN_DONE 1
#define AUTOALIGN_GIVENUP 2

// The view serves the item tracker's loop (auto-scroll, its timer, the
// rulers and the outline of redraw mode).
class CKladeView : public CView, public CItemTrackerSite {
    DECLARE_DYNCREATE(CKladeView)
public:
    CKladeView();
    ~CKladeView() override;
    CKladeView(const CKladeView&) = delete;
    CKladeView& operator=(const CKladeView&) = delete;

    CKladeDoc* GetDocument() const;

    // --- framework overrides
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A wheel message turned over a form view goes to that view, wherever the
    // keyboard focus is; TRUE when it went there.
    static BOOL RouteWheelToView(MSG* pMsg);
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;

    // --- lengths under the document's initial values (entries of the catalogue)
    // The length a bar code of the initial bar code kind takes for a wanted
    // length (0: the usual 12).
    int GetBarcodeKindLength(int nLength);
    // The numeric length the initial number format allows for a wanted
    // length; the decimals are adjusted in place.
    int GetNumberFormatLength(int nLength, BYTE* pDecimals);

    // --- mapping, scrolling and zoom
    int GetZoom() const;
    void SetZoom(int percent);
    void SetDrawOrigin(CDC* pDC);
    BOOL GetEditSize(CSize* pSize);
    CRect GetEditRect() const;
    void WindowToClient(CPoint* pPoint);
    // The client rectangle without the rulers: mode 0 both, 2 the left one,
    // 3 the top one, anything else neither.
    CRect GetViewRect(int mode);
    void MySetScrollRange();
    CPoint ScrollByDelta(int dx, int dy);
    void SetAutoScroll(BYTE directions, BOOL stop);
    void AutoScrollStep();
    void SetDragMode(int mode);
    void ResetEditState(int mode);
    // A client context mapped at the zoom with the drawing origin; null
    // (after message 3) when the context cannot be made.
    std::unique_ptr<CClientDC> CreateDrawDC();

    // --- drawing
    void DrawPrintScale(CDC* pDC);
    void DrawLayout(CDC* pDC, CRect rect);
    void DrawInsertBand(CDC* pDC);
    void InvalidateGroupEdge(POSITION pos);
    void SetPartPos(int x, int y);
    void InvalidateMedItem(CDC* pDC, CMedItem* item);
    void InvalidateOvdItem(CDC* pDC, COvdItem* item);
    void InvalidateSelection(CDC* pDC);
    void MoveDrawTrack(CDC* pDC, CPoint point);
    void DrawTrack(CDC* pDC, CPoint start, CPoint end, BOOL check);
    void SetRulerSelect(CRect rect, BOOL device) override;
    void SetRulerSelectMed(CMedItem* item);
    void SetRulerSelectOvd(COvdItem* item);
    void SetSelectFrame();

    // --- drawing-track limits
    int IsTrackAllowed(CPoint& start, CPoint& end);
    int IsSquareTrack();
    void SetTrackScrolled(BOOL scrolled);
    void InvalidateTrackOutline(CDC* pDC, CPoint& start, CPoint& end, CRect old, int tool,
                                BOOL check) override;

    // --- trackers (the mouse editing fills them; until then the selection
    // frames only repaint)
    void SetMedTracker(CDC* pDC, CMedItem* item);
    void SetOvdTracker(CDC* pDC, COvdItem* item);
    void SetMedGroupTracker(CDC* pDC, CMedItemGrp* group);
    void SetOvdGroupTracker(CDC* pDC, COvdItemGrp* group);
    void SetSelectionTracker(CDC* pDC, CRect rect);
    void ClearTrackers();
    void ResetTracker();
    // --- dropping a moved or copied selection
    void DropSelection(CDC* pDC, CRect rcNewDevice, CRect rcNewLayout, CRect rcOldLayout, int nHandle,
                       BOOL bCopy, BOOL bByMouse);
    void RollbackDrop(CDC* pDC, CUndoRecord** ppRec, BOOL bCopy, CRect rcOldLayout, CDropSources& sources);
    void ResetTrackerAfterDrop(CDC* pDC, CRect rcOldLayout);
    void DeleteSelectedObjects();
    // --- tracks of the selection
    void TrackDispatch();
    void SelectTrack();
    void ObjectMove(UINT nVirtKey);
    int StepRect(UINT nVirtKey, CRect& rect, const CRect& limit);
    // --- one form item
    void MedItemTrack(CMedItem* item);
    void MedItemMove(CDC* pDC, CMedItem* item, CRect rcNew, CRect rcOld, int nHandle, BOOL bCopy,
                     BOOL bSearch);
    // --- one overlay object or partition figure
    void OvdItemTrack(COvdItem* item);
    void OvdItemMove(CDC* pDC, COvdItem* item, CRect rcNew, CRect rcOld, int nHandle, BOOL bCopy,
                     BOOL bSearch);
    void TrackAutoScroll(CDC* pDC, BOOL stop) override;
    void TrackTimer(CDC* pDC, UINT_PTR id) override;

    // --- partition and block boundary drags (partdrag.cpp): the rulers post
    // 218 (partition move), 291 (partition height) and 292 (block boundary)
    afx_msg void OnMoveGroup();
    afx_msg void OnResizeGroup();
    afx_msg void OnMoveResizeBlock();
    // One step of a drag at a device point; the final step changes the model.
    void DragGroupHeight(CPoint point, CDC* pDC, BOOL final);
    void DragGroupPos(CPoint point, CDC* pDC, BOOL final);
    void DragBlockStart(CPoint point, CDC* pDC, BOOL final);
    // The mouse handlers' calls: a move and the release of a running drag;
    // FALSE when none of the three tools is set.
    BOOL StepPartitionDrag(CDC* pDC, CPoint point);
    BOOL EndPartitionDrag(CDC* pDC, CPoint point, int dragMode);

    // --- keys, going to an item, the status bar (viewkeys.cpp), context menus (viewmenu.cpp)
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Scrolls a form item into sight when it lies wholly outside the editing area.
    void GoToItem(CMedItem* item);
    // Command 109: the first selected form item into sight, with the tracker.
    afx_msg void OnGoToItem();
    void UpdatePositionPane();
    // The tree pane of this view's document, or null.
    CKladeTreeView* GetTreeView();

    // --- neighbours' entry points the view calls
    void CancelDrawTrack();
    void ShowContextMenu(CPoint point);
    void SetTextFrame(CTypedPtrList<CPtrList, CMedItem*>* list, CDC* pDC);
    void SetTextFrame(CTypedPtrList<CPtrList, COvdItem*>* list, CDC* pDC);

    // --- printing and the preview recording (viewprint.cpp)
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Records the page as the printer context would print it; FALSE (the
    // handle left null) when no recording could be made.
    BOOL CreatePreviewMetaFile(HENHMETAFILE* phEmf, CDC* pDC);
    // The preview's toggles changed what is shown: record the page again.
    void RemakePreviewMetaFile(CDC* pDC);
    // The reduction in percent that fits the page onto the printer's paper
    // for a print run, and the recording's frame for its playback.
    double GetAutoZoomValue(CDC* pDC);
    double GetAutoZoomValue(CDC* pDC, HENHMETAFILE hEmf);
    // Plays the recording onto the preview's context, placed as printed.
    void PlayPreview(CDC* pDC);
    // The page in the internal unit, the printed scale's margin included.
    CSize GetPrintPageSize();

    // --- repeat copy (repeatcopy.cpp)
    // Copies of the selection at total - 1 further grid positions; 1 when
    // done, 0 when nothing changed.
    int CreateCopyRep(int direction, int total, int pitchX, int pitchY, int perLine, int targets);
    // Takes every copy the record holds out of the form, frees them and the record.
    void RemoveRepeatCopies(CDC* pDC, CUndoRecord* record);
    // The offset of grid position k: direction 1 fills lines to the right,
    // 2 downwards, perLine positions a line.
    static CPoint GetRepeatOffset(int direction, int position, int perLine, int pitchX, int pitchY);

    // --- objects the tree pane drops on the view (viewdropentry.cpp): command 272
    afx_msg void OnDropItem();

    // --- record-area shared items, output and record-only items, dropped
    // partitions (shareitem.cpp, defitem.cpp, viewdropgroup.cpp)
    // A further placement of the source at (x, y) of the partition; dropped:
    // the point is the pointer's. 1 when placed, 0 when nothing changed.
    int CreateShareitem(CMedItem* source, CMedGroup* part, int x, int y, int dropped);
    // The record-only item becomes an output item at (x, y) of the partition;
    // 1 when done (also when the property sheet was cancelled), 0 when refused.
    int CreateDefItem(CMedItem* recordItem, CMedGroup* part, int x, int y);
    // The output item becomes a record-only item; 1 when replaced.
    int ChangeDefItemToRecItem(CMedItem* item);
    // Command 217: the partition of the document's drop slot laid out.
    afx_msg void OnDropGroup();
    // Commands 32888 and 32897 on the one selected form item (viewrecordcmds.cpp).
    afx_msg void OnShareItem();
    afx_msg void OnUpdateShareItem(CCmdUI* pCmdUI);
    afx_msg void OnDefToRecItem();
    afx_msg void OnUpdateDefToRecItem(CCmdUI* pCmdUI);

    // --- items from dropped catalogue entries (entryitem.cpp)
    // One item from the entry at (x, y) of the partition; 1 when placed.
    int CreateEntryItem(CItemEntry* entry, CMedGroup* part, int x, int y);
    // The head, body or foot crossing of a new item in a head-and-body form.
    void SetNewItemCrossing(CMedItem* item, CManageMedItm* mng, int baseBottom);
    // The length a new item of its kind takes for a wanted length.
    static void SetDefItemLength(CMedItem* item, int length);
    // Length, decimals, name and captions of a new item from the entry.
    static void FillEntryItem(CManageMedItm* mng, CRegistryData* initial, CMedItem* item, CItemEntry* entry,
                              int length);

    // --- the clipboard with other programs (viewclip.cpp)
    // The selected form items' names, a line each, as CF_TEXT; 1 when put.
    int CopyNamesAsText();
    // The selected objects drawn at their places in the selection frame, as
    // CF_BITMAP; 1 when put.
    int CopyAsBitmap();
    // The clipboard's picture as an overlay image at a point (internal
    // units), at its size on the screen; 1 when added.
    int PasteImage(CPoint at);
    // The image tool's new image: the clipboard's picture, else the
    // built-in one; not yet added to the overlay, null on failure.
    COvdItemImage* CreateImageItem(CDC* pDC);
    // A mainframe overlay's image: its resolution brought to the nearest
    // one such an overlay knows, its display code, pixels and natural size.
    static void PrepareMainframeImage(COvdItemImage* image, BITMAPINFOHEADER* header);

    // --- rounded corners (roundcorner.cpp)
    // One press of the rounded-corner tool at a point of the client area.
    void SetRoundCorner(const CPoint& point);

    // --- in-place text editing (inplaceedit.cpp)
    // Opens the editor on an overlay text, a literal, or a new item of a
    // text kind typed into 'rect' (internal units).
    void SetLtrEdit(int kind, CMedItem* item, COvdItemStr* ovdItem, CRect rect);
    // Ends the open edit, storing its text with 'commit'; 1 when one was open.
    int EditEnd(BOOL commit);
    // The commits of literal and overlay kinds: 0 or the message to show.
    int LtrEditEnd(BOOL commit, CInPlaceEdit* edit);
    int StrEditEnd(BOOL commit, CInPlaceEdit* edit);

    // --- automatic alignment (autoalign.cpp)
    // Lines the selection up with 'reference' (layout coordinates, internal
    // units) as m_wAlignFlags asks; one undo step. AUTOALIGN_* answers.
    int AutoAlignment(const CRect& reference);

    // --- deleting the selection (editdelete.cpp)
    // Deletes the unlocked selected objects as one undo step of 'kind'
    // (2 cut, 4 delete); refused with message 1701 before any change when a
    // record item would be left without child items.
    void EditDelete(int kind);

    // --- lining up to the grid (gridalign.cpp)
    // Snaps a base corner of every selected object to the grid; one undo step.
    void LineupToGrid();

    // --- inserting with the insert tools (viewinsert.cpp)
    // The press of an insert tool (categories 44, 100 to 104); r is the
    // point to remember. FALSE ends the press at once (no toolbar refresh,
    // no default handling).
    BOOL InsertPress(CDC* pDC, CPoint device, CPoint p, CPoint q, CPoint& r);
    // The release of an insert tool at r (internal units, snapped): the new
    // object made, placed, selected and recorded. FALSE ends the release at
    // once, without the common end.
    BOOL InsertRelease(CDC* pDC, CPoint r);
    // The release of the automatic-alignment area tool.
    void AreaRelease(CDC* pDC, CPoint r);
    // --- the view's command table (viewcmds.cpp, viewcmdui.cpp)
    // Puts the selection on the clipboard in the designer's formats, then
    // as a bitmap and the items' names as text; 0 when the clipboard
    // refused the designer's formats (nothing more is put then).
    int CopySelection();
    // Pastes the clipboard at the current partition's block (atMenuPoint
    // FALSE) or at the last right-button release, snapped while the grid
    // forces (TRUE); the designer's formats first, else a picture.
    void PasteSelection(BOOL atMenuPoint);
    // The rulers' origin, scale and emphasis from the paper and the grid.
    void SyncRulersToGrid();

    // --- accessors
    int GetDragMode() const { return m_nDragMode; }
    CPoint GetPressPoint() const { return m_ptPress; }
    void SetPressPoint(CPoint point) { m_ptPress = point; }
    CPoint GetCurrentPoint() const { return m_ptCurrent; }
    void SetCurrentPoint(CPoint point) { m_ptCurrent = point; }
    void SetRButtonUpPoint(CPoint point) { m_ptRButtonUp = point; }
    BOOL GetRButtonSelect() const { return m_bRButtonSelect; }
    void SetRButtonSelect(BOOL on) { m_bRButtonSelect = on; }

    // Members, in their declared order.
    BOOL m_bTrackScrolled = 0;
    CRect m_rcTrack{0, 0, 0, 0};
    BOOL m_bPrintScale = 1;
    int m_nDragMode = 0;
    CItemTracker m_tracker;
    CItemTracker m_frameTracker;
    BOOL m_bPlayPreview = 0;
    int m_nSavedZoom = 100;
    HENHMETAFILE m_hPreviewEmf = nullptr;
    WORD m_wSavedShow = 0;
    WORD m_wPrintShow = 0;
    UINT m_nTimer = 0;
    BYTE m_byAutoScroll = 0;
    CPoint m_ptAutoScroll{0, 0};
    CRulerPair m_rulers;
    CPoint m_ptPress{0, 0};
    CPoint m_ptCurrent{0, 0};
    CPoint m_ptMouse{0, 0};
    CPoint m_ptRButtonUp{0, 0};
    CInPlaceEdit* m_pEdit = nullptr;
    WORD m_wAlignFlags = 0;
    CRect m_rcAlignBase{0, 0, 0, 0};
    CMedGroup* m_pDragGroup = nullptr;
    POSITION m_posDragEdge = nullptr;
    int m_nDragMin = 0;
    int m_nDragMax = 0;
    BOOL m_bDragLimits = 0;
    BOOL m_bRButtonSelect = 1;
    // --- partition and block boundary drags: the block the ruler picked at the start
    int m_nDragBlock = -1;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    // The move's work, also replayed by the auto-scroll timer.
    void MyOnMouseMove(CPoint point);
    // A press on the selection or on what lies under it; the point to remember.
    CPoint SelectionPress(CDC* pDC, CPoint device, CPoint p, CPoint q, UINT nFlags);
    // The end of a click on the selection, the delayed click's timer 2 and
    // what it does when it expires (the one object under the press).
    void ClickEnd(CDC* pDC);
    void StartDelayedClick();
    void OnDelayedClick();
    // A device point in internal units, snapped while the grid forces.
    CPoint PressPoint(CDC* pDC, CPoint device, BOOL snap);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnFilePrintPreview();
    // --- the view's command table (viewcmds.cpp) and its update rules (viewcmdui.cpp)
    afx_msg void OnZoom(UINT nID);
    afx_msg void OnZoomBox();
    afx_msg void OnViewRuler();
    afx_msg void OnEditUndo();
    afx_msg void OnEditRedo();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditPasteAtMenu();
    afx_msg void OnEditDelete();
    afx_msg void OnAutoAlign();
    afx_msg void OnSelectAll();
    afx_msg void OnViewTop();
    afx_msg void OnViewBottom();
    afx_msg void OnViewGrid();
    afx_msg void OnHidePartition();
    afx_msg void OnShowLiterals();
    afx_msg void OnRepeatCopy();
    afx_msg void OnLineupGrid();
    afx_msg void OnLock();
    afx_msg void OnUnlock();
    afx_msg void OnUpdateViewRuler(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditRedo(CCmdUI* pCmdUI);
    // Cut and delete: the editor's selection, else an unlocked selection.
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAutoAlign(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlways(CCmdUI* pCmdUI);
    afx_msg void OnUpdateHidePartition(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowLiterals(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSelected(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLineupGrid(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLock(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUnlock(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrintPreview(CCmdUI* pCmdUI);
    // The undo or redo entry's text and state.
    void UpdateUndoEntry(CCmdUI* pCmdUI, BOOL redo);
    // The tracker's lock byte from the one selected object after a lock change.
    void SetTrackerLockMark();
    DECLARE_MESSAGE_MAP()

    // One scroll-bar message on a bar (SB_HORZ or SB_VERT).
    BOOL ScrollBar(int bar, UINT code, UINT pos);
    // The paper extent: the larger of the form's paper and the overlay's
    // printable size (the overlay counting as OnInitialUpdate says).
    CSize GetPaperExtent(BOOL rulers);
    // The printed scale along one page edge.
    void DrawScaleStrip(CDC* pDC, BOOL left, CSize page, CSize edit, int unit, int division);
    // The hint table's entries that repaint or refresh the rulers.
    void RefreshAll();
    // The steps of a drop; FALSE refuses it (a message before the roll-back
    // is shown, one to show after it is left in 'after').
    struct DropState;
    BOOL MoveFormItems(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse, UINT& after);
    BOOL CheckRecordMembers(BOOL bByMouse);
    BOOL MovePartitionLines(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse);
    BOOL MoveOverlayObjects(DropState& s, CSize delta, BOOL bCopy, BOOL bByMouse);
    BOOL ResizeFormItems(DropState& s, CDC* pDC, const CDropScale& scale, BOOL bByMouse, UINT& after);
    BOOL ResizePartitionLines(DropState& s, CDC* pDC, const CDropScale& scale, BOOL bByMouse);
    BOOL ResizeOverlayObjects(DropState& s, CDC* pDC, const CDropScale& scale);
    // The selected partition lines, partition by partition in layout order,
    // each with its predecessor in its partition's list; and the partition a
    // line goes with (that of the base item of a linked form-item group).
    struct LineEntry {
        COvdItemGraph* line;
        COvdItemGraph* before;
    };
    std::vector<LineEntry> SelectedLinesInOrder();
    // An overlay object's limit (the page, or its partition's band) and the
    // origin of its coordinates; repainting it with the tracker put back.
    CRect OvdLimit(COvdItem* item, CPoint& origin);
    void RepaintOvdTracker(CDC* pDC, COvdItem* item);
    void RepaintMedTracker(CDC* pDC, CMedItem* item);
    // A dropped item that straddles its band's bottom goes to the nearer
    // side; FALSE when it fits neither (band: the one it was last tested on).
    BOOL FitIntoBand(CRect& r, CRect& band, BOOL bSearch);
    // A form item's copy in its partition, named, the one selected item,
    // with its own add-on item; null after message 2.
    CMedItem* CopyFormItem(CMedItem* item, CMedGroup* part, CMedItemRec*& addon);
    CMedGroup* LineTarget(COvdItemGraph* line, CMedGroup* own);
    void CloseDrop(CDC* pDC, DropState& s, CRect rcNewDevice, CRect rcOldLayout);
    // A group frame's old rectangle widened by its margins after a resize.
    void WidenForGroup(CRect& rcOldLayout);
    // The form view's window class, registered once: the view sets its class
    // cursor, which must not reach the other windows of a shared class.
    static LPCTSTR RegisterViewClass();
    // The cursor of the rounded-corner tool at the pointer; the tracker's
    // cursor over the selected object (FALSE when it sets none).
    HCURSOR RoundCornerCursor();
    BOOL SetSelectionCursor(CWnd* pWnd, UINT nHitTest);
    BOOL PointerLP(CDC* pDC, CPoint& point);
    CPoint FigureOffset(COvdItem* item);
    // The tracker on a layout rectangle (and its pixels), style 9, redraw mode off.
    void PutTracker(CDC* pDC, CRect rect);
    // Moves a rectangle from a partition's block onto the layout and makes
    // the partition current there; FALSE without partition or layout place.
    BOOL OffsetByPartition(CMedGroup* part, CRect& rect);
    // A group frame's four margins between its tracking and group rectangles.
    void SetTrackerMargins(CDC* pDC, CRect track, CRect group);

    // --- inserting with the insert tools (viewinsert.cpp)
    BOOL FormItemPress(CPoint p, CPoint q, CPoint& r);
    BOOL OvdPress(CDC* pDC, CPoint p);
    // The partition under a form-item tool's press (one unit up for a
    // single-line item placed by its bottom), with its block.
    CMedGroup* InsertPartitionAt(CPoint q, int category, CRect& block);
    BOOL InsertFormItem(CDC* pDC, CPoint r);
    BOOL PlaceNewItem(CDC* pDC, CMedItem* item, CPoint p, CPoint r);
    // The item's geometry from the drawn points at 100 %, measured on the
    // default printer (else on the screen).
    void LayOutOnPrinter(CDC* pDC, CMedItem* item, CPoint p, CPoint r);
    BOOL InsertPartObject(CDC* pDC, CPoint r);
    BOOL InsertOvdObject(CDC* pDC, CPoint r);
    COvdItem* CreateOvdFigure(CDC* pDC, int tool);
    // Undo kind 1 for a new overlay object; FALSE without a record.
    BOOL RecordOvdInsert(COvdItem* object);
    // The drawn outline taken off the view.
    void EraseDrawTrack(CDC* pDC);

    // --- repeat copy (repeatcopy.cpp)
    // The copies of one grid position, recorded and collected for the
    // grouping; FALSE when one could not be made.
    BOOL CopyRepPosition(CDC* pDC, CUndoRecord* record, CPoint offset, int targets, CPSFMedList* items,
                         CPSFOvdList* graphs, CPSFOvdList* objects);
    // The copy of a bar code's add-on record item for a copied bar code.
    BOOL CopyRepAddOn(CMedItem* item, CMedItem* copy, CUndoRecord* record);
    static void MoveOvdPoints(COvdItem* object, CPoint offset);

    // --- items from dropped catalogue entries (entryitem.cpp)
    // The measured frame and the position at the drop point.
    void PlaceEntryItem(CDC* pDC, CMedItem* item, CItemEntry* entry, CMedGroup* part, int x, int y);
    // --- record-area shared items, output and record-only items, dropped
    // partitions (shareitem.cpp, defitem.cpp, viewdropgroup.cpp)
    // The share copy's top-left corner in the partition; FALSE when the
    // partition is too low or the grid finds no place.
    BOOL PlaceShare(CMedItem* source, CMedGroup* part, int x, int y, int dropped, CPoint& at);
    BOOL ChooseDefKind(CMedItemRec* rec, int recordedKind, int& kind, int& textBox);
    BOOL RecordedDefLength(CMedItemRec* rec, int recordedKind, int& length, BYTE& decimals);
    void FillDefItem(CDC* pDC, CMedItem* item, CMedItemRec* rec, CMedGroup* part, CPoint at, int recordedKind,
                     int length, BYTE decimals);
    BOOL AttachDefAddOn(CMedItem* item, CMedItemRec* rec);
    void PutBackRecItem(CMedItem* item, CMedItemRec* rec, CMedItem* previous);
    void PlaceDefItem(CDC* pDC, CMedItem* item, CMedGroup* part);
    void RecordDefItem(CUndoRecord* record, CMedItem* item, CMedItemRec* rec, CMedItem* previous,
                       CMedGroup* part, int kind);
    void ShowDroppedGroupInPreview(CMedGroup* group);

    // --- the clipboard with other programs (viewclip.cpp)
    // The selected objects drawn with origin as the page's top-left corner.
    void DrawSelectionAt(CDC* pDC, CPoint origin);
    COvdItemImage* NewImageItem();

    // --- rounded corners (roundcorner.cpp)
    // FALSE when the press changed nothing and the tool ends.
    BOOL RoundCornerAt(CDC* pDC, CPoint at);
    COvdItem* RoundCornerTarget(CDC* pDC, CPoint at);
    // The top-left of a partition line's partition, else (0, 0).
    CPoint RoundCornerOffset(COvdItem* object);
    void RecordRoundCorner(CDC* pDC, COvdItemRect* rect, int corner, int radius);

    // Out of the item list and in again by position.
    static void PlaceItemAgain(CMedItem* item, CManageMedItm* mng, int baseBottom);
    // --- the phases of lining up to the grid (gridalign.cpp): the accepted
    // form and partition-line roots, then their moves and the overlay's;
    // a move answers FALSE when a copy cannot be made.
    struct GridRun;
    // --- partition and block boundary drags (partdrag.cpp)
    // The cursor in internal units; FALSE (after message 3) without a context.
    BOOL CursorLP(CPoint& point);
    // The copy of the partition and the undo record of a kind, made before
    // any change; FALSE (nothing made) when either is missing.
    BOOL RecordPartitionDrag(int kind, CMedGroup* part, CUndoRecord*& record);
    void CommitPartitionDrag(CMedGroup* part, CUndoRecord* record);
    // Erases the last outline (mode 1 the bottom edge, 2 both edges) and, on
    // a move, draws the new one; TRUE when the step is the final one.
    BOOL PartitionOutline(int mode, CPoint old, CPoint now, int height, CPoint x, CDC* pDC, BOOL final);
    // --- keys (viewkeys.cpp): Tab and Shift+Tab select the next or previous item.
    void TabToItem(BOOL forward);

    void GridAcceptForms(GridRun& r);
    void GridAcceptLines(GridRun& r);
    BOOL GridMoveForms(GridRun& r);
    BOOL GridMoveLines(GridRun& r);
    BOOL GridMoveOverlay(GridRun& r);

    // --- resizing by the handles (viewmouse.cpp): whether a device point lies
    // on a resize handle of the tracker of one object or group.
    BOOL OnTrackerHandle(CPoint device) const;
};
