// The class-interface page of the form-definition sheet: for forms of
// format type 5 the detail print start and end and the least heights of
// the detail lines and control footers at the foot of that band. Each of
// its four values has a modeless window listing the form's partitions of
// the matching kind, whose positions or heights it offers; a schematic
// picture marks the value that has the focus.
#pragma once

#include "dlgres.h"
#include "meddesinfo.h"
#include "medpagebase.h"
#include "numedit.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "spinctrl.h"

// The schematic page with the focused value marked in red: 0 none, 1 the
// start, 2 the end, 3 the least detail height, 4 the least control-footer
// height.
class CClassInPreview : public CWnd {
    DECLARE_DYNAMIC(CClassInPreview)
public:
    void SetFocusItem(int item);
    int GetFocusItem() const { return m_nFocusItem; }
    // The picture over a client rectangle (tests draw it on an image).
    void Draw(CDC* dc, const CRect& client) const;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int m_nFocusItem = 0;
};

// The modeless window of one list button: the partitions of a kind, the
// value an entry offers, and Add (to the field's value) or Update (in its
// place), which it tells its page with command 112.
class CDlgPartList : public CDialog {
public:
    explicit CDlgPartList(CWnd* page);

    // Creates the window beside the button, captioned with its text.
    BOOL CreateBeside(CWnd* button, int unit);
    void SetPartList(CPartPosList* entries);
    void ShowList(int show);
    void RestorePosition();

    CWnd* m_pPage;
    int m_nTemplateId = IDD_PARTLIST;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nUnit = 0;
    int m_nCurrentValue = 0;  // the page's end position (1/720 inch)
    int m_nBaseValue = 0;     // offered while the list is empty
    int m_nChosenValue = 0;   // sent to the page (1/720 inch)
    int m_nMode = 0;          // 0 heights, 1 positions
    int m_nAdd = 0;           // 1 Add, 0 Update
    CPartPosList* m_pEntries = nullptr;
    CListBox m_list;
    CString m_strKind;
    CString m_strValue;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelchange();
    afx_msg void OnAdd();
    afx_msg void OnUpdate();
    DECLARE_MESSAGE_MAP()

private:
    void ShowEntry(int index);
    void Send(int add);
};

class CPpgClassIn : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgClassIn)
public:
    CPpgClassIn();
    ~CPpgClassIn() override;

    void LoadData() override;
    void UpdateControls();
    // The checks of leaving the page: 1 when they pass.
    int CheckPositions();
    // Stores a position text only when it shows differently from the field.
    void StorePosition(int offset, CString text);
    // Hides the list windows that exist; the sheet calls it when its own
    // window is activated again.
    void HidePartLists();

    tagmedConst* m_pMedConst = nullptr;
    int m_nUnit = 0;
    int m_nCurList = 0;  // 1 detail, 2 control footer, 3 start, 4 end
    CNumberEdit m_editStart;
    CNumberEdit m_editEnd;
    CNumberEdit m_editDetail;
    CNumberEdit m_editCF;
    CSpinCustomCtrl m_spinStart{0};
    CSpinCustomCtrl m_spinEnd{0};
    CSpinCustomCtrl m_spinDetail{0};
    CSpinCustomCtrl m_spinCF{0};
    CClassInPreview m_preview;
    CDlgPartList* m_pDetailList = nullptr;
    CDlgPartList* m_pCFList = nullptr;
    CDlgPartList* m_pStartList = nullptr;
    CDlgPartList* m_pEndList = nullptr;
    int m_nSeparate = 0;
    CString m_strDetail;
    CString m_strEnd;
    CString m_strStart;
    CString m_strCF;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnStartList();
    afx_msg void OnEndList();
    afx_msg void OnDetailList();
    afx_msg void OnCFList();
    afx_msg void OnPartListValue();
    afx_msg void OnFocusStart() { m_preview.SetFocusItem(1); }
    afx_msg void OnFocusEnd() { m_preview.SetFocusItem(2); }
    afx_msg void OnFocusDetail() { m_preview.SetFocusItem(3); }
    afx_msg void OnFocusCF() { m_preview.SetFocusItem(4); }
    DECLARE_MESSAGE_MAP()

private:
    int MaxSteps() const;
    int ToLP(const CString& text) const;
    CString ToText(int lp) const;
    // Opens (first time: creates) the list window of a button.
    void OpenList(CDlgPartList*& window, UINT button, UINT edit, CPartPosList* entries, int mode, int list);
    // The heights shown at load, kept when their texts stay as shown.
    int m_nShownDetail = 0;
    int m_nShownCF = 0;
};
