// Stand-in of the form document and its managers until the form document
// issue replaces it: only what the shell calls. The new, open and save steps
// write the application's status word as a test scripts them, and the new
// step makes the form's empty work file as the real document does.
#pragma once

#include <optional>

#include "plat/doc.h"
#include "plat/collections.h"
#include "registrydata.h"

class CKladeApp;

// A partition of the form (kind 0 detail lines, 1 a header, ...).
class CMedGroup {
public:
    int GetKind() const { return m_nKind; }
    CString GetName() const { return m_strName; }
    int m_nKind = 0;
    CString m_strName;
};

// One placed output entry of a page: a partition's place in a block.
class CPosOutInfo {
public:
    CMedGroup* GetMedGroup() const { return m_pGroup; }
    int GetBlockNo() const { return m_nBlock; }
    CRect GetBlockRect() const { return m_rcBlock; }
    CMedGroup* m_pGroup = nullptr;
    int m_nBlock = -2;  // -2: every block
    CRect m_rcBlock;
};

// The placement of the current page's partitions: a test lists the entries;
// a position is the entry's index plus one.
class CPosMng {
public:
    POSITION Find(int y, int block, int page, BYTE mode) const;
    POSITION GetCurrentPos(BYTE) const { return m_current; }
    void SetCurrentPos(POSITION pos, BYTE) { m_current = pos; }
    POSITION GetOutInfoHeadPosition(int, BYTE) const { return m_entries.empty() ? nullptr : PosOf(0); }
    void GetOutInfoNext(POSITION& pos, CPosOutInfo& info, int page, BYTE mode) const;
    int GetOutInfo(POSITION pos, CPosOutInfo& info, BYTE mode) const;
    int GetCurrentOutInfo(CPosOutInfo& info, BYTE mode) const { return GetOutInfo(m_current, info, mode); }
    int GetCurrentBlock() const { return m_nCurrentBlock; }
    void SetCurrentBlock(int block) { m_nCurrentBlock = block; }
    static POSITION PosOf(size_t index) { return reinterpret_cast<POSITION>(index + 1); }
    std::vector<CPosOutInfo> m_entries;
    POSITION m_current = nullptr;
    int m_nCurrentBlock = -1;
};

// The page's blocks: starts in internal units, equal widths but the last.
class CBlockInfo {
public:
    BOOL IsBlock() const { return !m_starts.empty(); }
    short GetBlockCnt() const { return static_cast<short>(m_starts.size()); }
    int GetBlockStart(int index) const;
    int GetBlockWidth(int index, int totalWidth) const;
    std::vector<int> m_starts;
};

// The form-item manager of a document (edit mode, format type, colours).
class CManageMedItm {
public:
    int GetEditMode() const { return m_nEditMode; }
    void SetEditMode(int mode) { m_nEditMode = mode; }
    BOOL EnableFixMode() const { return m_nFormatType == 0 || m_nFormatType == 5; }
    BOOL EnableInsertFloatLine() const { return m_nFormatType == 0 || m_nFormatType == 5; }
    int EnableResizePart() const { return m_nFormatType == 0 || m_nFormatType == 5 ? 1 : 0; }
    int EnableDspPart() const { return EnableResizePart(); }
    int EnableChgPartStrPos(const CMedGroup* group) const {
        return m_nFormatType == 5 && group && group->GetKind() == 1 ? 0 : 1;
    }
    int EnableDspPartName() const { return m_bDspPartName; }
    // The entry whose bottom lies just below y (less than 1800 / zoom units).
    POSITION SearchGroupEdge(CPoint pt, int zoom) const;
    void CollectFontFace(CStringList& faces) const;
    COLORREF* GetMedColorHead() { return m_colors; }
    void SetColorFlg(int flag) { m_nColorFlg = flag; }
    void SetDrawcolor(COLORREF color) { m_crDraw = color; }
    int m_nColorFlg = 0;
    COLORREF m_crDraw = 0;
    int m_nEditMode = 0;
    int m_nFormatType = 0;
    CStringList m_fontFaces;
    // The sixteen named colours of the palette; the user's sixteen start black.
    COLORREF m_colors[32] = {RGB(0, 0, 0),       RGB(0, 255, 0),   RGB(255, 0, 0),   RGB(255, 255, 0),
                            RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
                            RGB(192, 192, 192), RGB(0, 128, 0),   RGB(128, 0, 0),   RGB(128, 128, 0),
                            RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128)};
    CPosMng m_PosMng;
    CBlockInfo m_BlockInfo;
    short m_nPaperWidth = 5953;   // A4 across, in 1/720 inch
    short m_nPaperHeight = 8419;
    int m_bDspPartName = 1;
};

// The overlay manager of a document (target type, file name, colours).
class CManageOvdItm {
public:
    BYTE GetOvdType() const { return m_nOvdType; }
    void SetOvdFileName(const CString& name) { m_strOvdFileName = name; }
    void CollectFontFace(CStringList& faces) const;
    COLORREF* GetOvdColorHead() { return m_colors; }
    void SetColorFlg(int flag) { m_nColorFlg = flag; }
    void SetDrawcolor(COLORREF color) { m_crDraw = color; }
    int m_nColorFlg = 0;
    COLORREF m_crDraw = 0;
    BYTE m_nOvdType = 0;
    CString m_strOvdFileName;
    CStringList m_fontFaces;
    // The sixteen named colours of the palette; the user's sixteen start black.
    COLORREF m_colors[32] = {RGB(0, 0, 0),       RGB(0, 255, 0),   RGB(255, 0, 0),   RGB(255, 255, 0),
                            RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
                            RGB(192, 192, 192), RGB(0, 128, 0),   RGB(128, 0, 0),   RGB(128, 128, 0),
                            RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128)};
};

// The undo list: records oldest first; Trim keeps the newest.
class CUndoMng {
public:
    void Add(int record) { m_records.push_back(record); }
    void Trim(int keep);
    std::vector<int> m_records;
    std::vector<int> m_redo;
};

class CKladeDoc : public CDocument {
    DECLARE_DYNCREATE(CKladeDoc)
public:
    CKladeDoc();
    ~CKladeDoc() override;

    // What a test scripts for the next documents: the status words the
    // new, open and save steps leave, and whether they fail.
    struct Script {
        std::optional<UINT> newState;
        std::optional<UINT> openState;
        std::optional<UINT> saveState;
        bool failNew = false;
        bool failOpen = false;
        bool electronicForm = false;  // the definition is an electronic form
    };
    static Script& NextScript();

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    BOOL SaveModified() override;

    virtual BOOL IsMedDoc() const { return TRUE; }
    BOOL IsRequestedOvd() const { return m_bRequestedOvd; }
    BOOL IsElectronicForm() const { return m_bElectronicForm; }
    BOOL IsDataDefEditing() const { return m_bDataDefEditing; }
    BOOL IsDataDefActive() const { return m_bDataDefEditing; }
    BOOL IsPreviewSave() const { return m_bPreviewSave; }
    BOOL IsInPreview() const { return m_bInPreview; }
    void SetTreeShow(BOOL show) { m_bTreeShow = show; }
    void SetTreePaneShown(BOOL show) { SetTreeShow(show); }
    void SetFormName(const CString& name) { m_strFormName = name; }
    void UpdateStatusText() { ++m_nStatusTextUpdates; }
    void UpdatePagePos(BOOL) { ++m_nPagePosUpdates; }
    void ResetEditState(int mode) { m_nLastResetMode = mode; }
    static int ToOvdType(int type) { return type >= 0 && type <= 3 ? type : 0; }
    CUndoMng* GetUndoMng() { return &m_undo; }
    BOOL IsColorSplit() const { return m_bColorSplit; }
    void SetBaseBottom(int value) { m_nBaseBottom = value; }
    void SetFitPrint(int value) { m_nFitPrint = value; }
    void SetPrintScale(int value) { m_nPrintScale = value; }
    void SetPrintGrid(int value) { m_nPrintGrid = value; }
    void SetUpSpace(int value) { m_nUpSpace = value; }
    void SetLeftSpace(int value) { m_nLeftSpace = value; }
    BOOL IsOverlayShow() const { return (m_nDisplay & 1) != 0; }
    void SetOverlayShow(BOOL show) { m_nDisplay = show ? (m_nDisplay | 1) : (m_nDisplay & ~1); }
    BOOL IsPartitionLineShow() const { return (m_nDisplay & 2) != 0; }
    // A printer-overlay type and a graphic tool or selection.
    BOOL IsOvdTypeTarget() const { return m_OvdMng.GetOvdType() != 0 && m_bGraphicTarget; }
    BOOL IsLayoutLineShow() const { return m_bLayoutLineShow; }
    BOOL m_bGraphicTarget = FALSE;
    BOOL m_bLayoutLineShow = TRUE;

    void SetPartitionLineShow(BOOL show) { m_nDisplay = show ? (m_nDisplay | 2) : (m_nDisplay & ~2); }
    int m_nDisplay = 3;
    BOOL m_bGridShow = TRUE;
    BOOL m_bColorSplit = FALSE;
    int m_nBaseBottom = 0;
    int m_nFitPrint = 0;
    int m_nPrintScale = 0;
    int m_nPrintGrid = 0;
    int m_nUpSpace = 0;
    int m_nLeftSpace = 0;
    // The printer margins across and down, and the copy of the initial values.
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    CRegistryData m_RegData;

    CManageMedItm m_MedMng;
    CManageOvdItm m_OvdMng;
    CUndoMng m_undo;
    CString m_strFormName;
    BOOL m_bRequestedOvd = FALSE;
    BOOL m_bElectronicForm = FALSE;
    BOOL m_bDataDefEditing = FALSE;
    BOOL m_bPreviewSave = FALSE;
    BOOL m_bInPreview = FALSE;
    BOOL m_bTreeShow = TRUE;
    int m_nStatusTextUpdates = 0;
    int m_nLastResetMode = 0;
    int m_nPagePosUpdates = 0;
    // The toolbar refresh commands answered, in order, and the zoom the
    // standard bar is given on its refresh.
    std::vector<UINT> m_refreshes;
    int m_nZoom = 100;
    // What the format bar is given on its refresh: the selection's face,
    // size (tenths of a point), styles, line width and colour pairs.
    CString m_strFontFace = "IPAGothic";
    WORD m_wFontSize = 105;
    BOOL m_bBold = TRUE;
    int m_nLineWidth = 10;
    COLORREF m_crItem[2] = {RGB(255, 0, 0), RGB(255, 255, 255)};
    COLORREF m_crGraphic[2] = {RGB(0, 0, 255), RGB(255, 255, 0)};
    // The format commands that reached the document, in order.
    std::vector<UINT> m_formatCommands;

protected:
    Script m_script;
    afx_msg void OnToolBarRefresh(UINT nID);
    afx_msg void OnFormatCommand(UINT nID);
    afx_msg void OnUpdateHatch(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

// The overlay document.
class CKlOvdDoc : public CKladeDoc {
    DECLARE_DYNCREATE(CKlOvdDoc)
public:
    BOOL IsMedDoc() const override { return FALSE; }
};
