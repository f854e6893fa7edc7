// Stand-in of the form document and its managers until the form document
// issue replaces it: only what the shell calls. The new, open and save steps
// write the application's status word as a test scripts them, and the new
// step makes the form's empty work file as the real document does.
#pragma once

#include <optional>

#include "plat/doc.h"
#include "plat/collections.h"

class CKladeApp;

// The form-item manager of a document (edit mode, format type, colours).
class CManageMedItm {
public:
    int GetEditMode() const { return m_nEditMode; }
    void SetEditMode(int mode) { m_nEditMode = mode; }
    BOOL EnableFixMode() const { return m_nFormatType == 0 || m_nFormatType == 5; }
    BOOL EnableInsertFloatLine() const { return m_nFormatType == 0 || m_nFormatType == 5; }
    void CollectFontFace(CStringList& faces) const;
    COLORREF* GetMedColorHead() { return m_colors; }
    void SetColorFlg(int flag) { m_nColorFlg = flag; }
    void SetDrawcolor(COLORREF color) { m_crDraw = color; }
    int m_nColorFlg = 0;
    COLORREF m_crDraw = 0;
    int m_nEditMode = 0;
    int m_nFormatType = 0;
    CStringList m_fontFaces;
    COLORREF m_colors[32] = {};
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
    COLORREF m_colors[32] = {};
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
    void UpdatePagePos(BOOL) {}
    void ResetEditState(int mode) { m_nLastResetMode = mode; }
    static int ToOvdType(int type) { return type >= 0 && type <= 3 ? type : 0; }
    CUndoMng* GetUndoMng() { return &m_undo; }
    BOOL IsColorSplit() const { return m_bColorSplit; }
    void SetBaseBottom(int value) { m_nBaseBottom = value; }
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
    // The toolbar refresh commands answered, in order, and the zoom the
    // standard bar is given on its refresh.
    std::vector<UINT> m_refreshes;
    int m_nZoom = 100;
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
