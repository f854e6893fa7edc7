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

#include "plat/ctime.h"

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
    // the selection (the form has no selection yet), 3 clears the trackers
    // of a rubber band, 4 both; hint 7 always follows last.
    void ResetEditState(int mode);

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
    // The form was made from an item information file: its record items
    // have no place yet.
    BOOL IsCreatedByRecord() const { return m_bCreatedByRecord; }
    void SetCreatedByRecord(BOOL on) { m_bCreatedByRecord = on; }

    // The status text of the current page and block (refreshed by the
    // insert tools' status rules).
    virtual void UpdateStatusText() {}

    // The drop slots and the pending object of the form view and tree pane.
    // Not owned: a tree sets one just before its command to the view.
    CMedGroup* m_pDropGroup = nullptr;
    CItemEntry* m_pDropEntry = nullptr;
    CMedItem* m_pDropRecItem = nullptr;
    // The rectangle the rounded-corner tool works on.
    COvdItem* m_pPendingRect = nullptr;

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
    // The form wizard's steps (wizrun.cpp).
    void PrepareWizard(CPpsWizard& wizard);
    void TakeWizardPaper(CPpsWizard& wizard);
    CMedGroup* BuildWizardForm(CMngWizItem& answers);
    void TakeWizardOvdPaper();
    void ShowEntryWarningOnce();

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
};

// The overlay document: its own Part builds it; until then it only tells
// that it is not a form document.
class CKlOvdDoc : public CKladeDoc {
    DECLARE_DYNCREATE(CKlOvdDoc)
public:
    BOOL IsMedDoc() const override { return FALSE; }
};
