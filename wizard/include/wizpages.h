// The pages of the form wizard. Every page holds a pointer to the sheet's
// wizard state (set by the sheet) and moves through the page pointers of
// that state; the designer reads the paper page's public members.
#pragma once

#include "mngwizitem.h"
#include "plat/propsheet.h"
#include "textcmb.h"
#include "wizctrls.h"
#include "wizlists.h"

// The base of the wizard's pages: the state pointer and the moves.
class CWizPage : public CPropertyPage {
    DECLARE_DYNAMIC(CWizPage)
public:
    explicit CWizPage(UINT templateId) : CPropertyPage(templateId) {}
    CMngWizItem* m_pMng = nullptr;

protected:
    // Makes `page` the active page of the sheet; the handler then returns -1.
    LRESULT Jump(CPropertyPage* page);
    // Posts the wizard buttons to the sheet.
    void Buttons(DWORD flags);
    // The previous page of the item-information choice page by the form type.
    LRESULT BackFromInfoChoice();
};

class CPpgWiz1 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz1)
public:
    CPpgWiz1();
    CWizPicture m_Picture;
    BOOL OnSetActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

class CPpgWiz1b : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz1b)
public:
    CPpgWiz1b();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;
};

class CPpgWiz2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz2)
public:
    CPpgWiz2();
    ~CPpgWiz2() override;

    BYTE m_PaperCode = 1;
    CNumberEdit m_WidthEdit;
    CNumberEdit m_LengthEdit;
    CWizSpinCtrl m_WidthSpin;
    CWizSpinCtrl m_LengthSpin;
    CTooltipComboBox m_PaperNameBox;
    CStringList m_FormNames;
    SIZE* m_pFormSizes = nullptr;  // whole millimetres, one pair per form name
    CString m_LastName;
    int m_nFormCount = 0;
    int m_nInitIndex = -1;
    CString m_InitName;
    BYTE m_InitOrientation = 0;
    CSize m_InitUserSize{0, 0};
    CWizPaperPreview m_Preview;
    int m_PaperIndex = -1;
    CString m_WidthText;
    int m_Orientation = -1;
    CString m_LengthText;
    CString m_PaperName;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

    // The paper table: portrait size (1/720 inch) and paper code by index.
    static int TableWidth(int index);
    static int TableLength(int index);
    static int TableCode(int index);
    static int IndexOfCode(int code);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangePaperSize();
    afx_msg void OnPortrait();
    afx_msg void OnLandscape();
    afx_msg void OnSelchangePaperName();
    afx_msg void OnSetfocusPaperName();
    afx_msg void OnKillfocusPaperName();
    afx_msg void OnSetButton();
    DECLARE_MESSAGE_MAP()

private:
    void FillPaperNames(const CString& printer);
    // The size of the printer form of that name (1/720 inch); false when none.
    bool FormSize(const CString& name, CSize& size) const;
    void ShowSize(CSize size);
    void PaperNameChanged(bool gainedFocus);
    bool IsLandscape() const;
};

class CPpgWiz3 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz3)
public:
    CPpgWiz3();
    CBitmap m_bmpCard;
    CBitmap m_bmpSlip;
    CBitmap m_bmpLabel;
    CBitmap m_bmpTack;
    CBitmap m_bmpSummary;
    int m_nType = -1;
    LRESULT OnWizardNext() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

// The card page: the form title, its picture marking the title while it is typed.
class CPpgWiz4Crd : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Crd)
public:
    CPpgWiz4Crd();
    CBitmap m_bmpPicture;
    CStatic m_Picture;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSetfocusTitle();
    afx_msg void OnKillfocusTitle();
    DECLARE_MESSAGE_MAP()

private:
    void ShowPicture(UINT id);
};

// Slip page 1: header and tail parts, the body's repetition and its columns.
class CPpgWiz4Den : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Den)
public:
    CPpgWiz4Den();
    CNumEditInt m_RepeatEdit;
    CNumEditInt m_ColumnEdit;
    CNumEditInt m_FoldEdit;
    CSpinButtonCtrl m_RepeatSpin;
    CSpinButtonCtrl m_ColumnSpin;
    CSpinButtonCtrl m_FoldSpin;
    CWizSlipPreview m_Preview;
    int m_bColumns = 0;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnHeader();
    afx_msg void OnRefresh();
    afx_msg void OnColumns();
    afx_msg void OnKillfocusCount();
    afx_msg void OnDeltaposCount(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSpinMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void RefreshPreview();
    void ColumnsUpdate();
    void BodyCountUpdate();
    bool Validate();
    void Save();
};

// Slip page 2: where the body starts and how high one body line is.
class CPpgWiz4Den2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Den2)
public:
    CPpgWiz4Den2();
    CNumberEdit m_StartEdit;
    CNumberEdit m_HeightEdit;
    CWizSpinCtrl m_StartSpin;
    CWizSpinCtrl m_HeightSpin;
    CSize m_DefaultsFor{0, 0};  // the form size the defaults were computed for
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ComputeDefaults();
    bool Validate();
};

// The rectangle-repeat page: header and tail parts, the rectangles across
// and down, their size and where the repeat area starts.
class CPpgWiz4Lab : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Lab)
public:
    CPpgWiz4Lab();
    CNumEditInt m_AcrossEdit;
    CNumEditInt m_DownEdit;
    CNumberEdit m_WidthEdit;
    CNumberEdit m_HeightEdit;
    CNumberEdit m_StartEdit;
    CWizSpinCtrl m_WidthSpin;
    CWizSpinCtrl m_HeightSpin;
    CWizSpinCtrl m_StartSpin;
    CSpinButtonCtrl m_DownSpin;
    CSpinButtonCtrl m_AcrossSpin;
    CWizLabelPreview m_Preview;
    CSize m_RangesFor{0, 0};  // the form size the ranges were computed for
    int m_SavedStart = 0;     // the start while the header part is off, 1/720 inch
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnHeader();
    afx_msg void OnRefresh();
    afx_msg void OnDeltaposCount(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnCountMoved(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKillfocusDown();
    afx_msg void OnKillfocusAcross();
    afx_msg void OnKillfocusHeight();
    afx_msg void OnKillfocusWidth();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshPreview();
    void ComputeRanges();
    bool Validate();
};

// Tack seal page 1: seals down and across.
class CPpgWiz4Tac : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Tac)
public:
    CPpgWiz4Tac();
    CNumEditInt m_DownEdit;
    CNumEditInt m_AcrossEdit;
    CSpinButtonCtrl m_DownSpin;
    CSpinButtonCtrl m_AcrossSpin;
    int m_nAcross = 0;
    int m_nDown = 0;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    bool Validate();
};

// Tack seal page 2: the margins, the seal size and the spacing.
class CPpgWiz4Tac2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Tac2)
public:
    CPpgWiz4Tac2();
    CNumberEdit m_TopEdit;
    CNumberEdit m_LeftEdit;
    CNumberEdit m_WidthEdit;
    CNumberEdit m_HeightEdit;
    CNumberEdit m_SpaceXEdit;
    CNumberEdit m_SpaceYEdit;
    CWizSpinCtrl m_TopSpin;
    CWizSpinCtrl m_LeftSpin;
    CWizSpinCtrl m_WidthSpin;
    CWizSpinCtrl m_HeightSpin;
    CWizSpinCtrl m_SpaceXSpin;
    CWizSpinCtrl m_SpaceYSpin;
    CSize m_DefaultsFor{0, 0};
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ComputeDefaults();
    bool Validate();
    // Whether the seals fit on the form; on OK to message 460 the counts shrink.
    bool Fits();
};

// Summary page 1: page header and footer, control headers and footers.
class CPpgWiz4Mlt : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Mlt)
public:
    CPpgWiz4Mlt();
    CNumEditInt m_HeadsEdit;
    CNumEditInt m_FeetEdit;
    CSpinButtonCtrl m_HeadsSpin;
    CSpinButtonCtrl m_FeetSpin;
    CWizSummaryPreview m_Preview;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPageHead();
    afx_msg void OnRefresh();
    afx_msg void OnDeltaposCount(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnCountMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void RefreshPreview();
    bool Validate();
    void Save();
};

// Summary page 2: the report header with its print range.
class CPpgWiz4Mlt2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Mlt2)
public:
    CPpgWiz4Mlt2();
    CNumberEdit m_RHEdit;
    CNumberEdit m_RFEdit;
    CWizSpinCtrl m_RHSpin;
    CWizSpinCtrl m_RFSpin;
    CWizSummaryPreview m_Preview;
    int m_nHeightFor = 0;  // the form height the ranges were computed for
    int m_nRHMode = -1;
    int m_nRFMode = -1;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnReportHead();
    afx_msg void OnReportFoot();
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()

private:
    void EnableHeader();
    void EnableFooter();
    void ComputeRanges();
    void RefreshPreview();
    bool Validate();
};

// Summary page 3 (class interface only): the table printed in columns.
class CPpgWiz4Mlt3 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Mlt3)
public:
    CPpgWiz4Mlt3();
    CNumEditInt m_ColumnEdit;
    CSpinButtonCtrl m_ColumnSpin;
    CWizColumnPreview m_Preview;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnColumns();
    afx_msg void OnRefresh();
    afx_msg void OnDeltaposColumn(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnColumnMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void RefreshPreview();
    bool Validate();
};

// The item assignment: the groups with their items in a tree, the free
// items in a list, in catalogue mode (items of one category, at most
// m_nLimit a group) or record mode (the item-information file's records).
class CPpgWiz5 : public CWizPage, public CWizAssignHost {
    DECLARE_DYNAMIC(CPpgWiz5)
public:
    CPpgWiz5();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnQueryCancel() override;
    void OnCancel() override;

    int m_nTypeSeen = -1;
    int m_nLimit = 100;
    int m_bListFocus = 0;
    int m_nCategory = 0;
    int m_bFirstActive = 0;
    int m_bCancelling = 0;
    CWizItemList m_ItemList;
    CWizGroupTree m_GroupTree;
    int m_bInfoSeen = 0;
    CString m_strPathSeen;
    int m_nCategoryIndex = -1;

    // --- what the list and the tree call ---
    void ListDrop(CPoint pagePoint, int row) override;
    void ListDblClk(int row) override;
    void ListItemChanged(const NMLISTVIEW& change) override;
    void TreeSelChanged(const NMTREEVIEW& change) override;
    void TreeMove(HTREEITEM from, HTREEITEM to) override;
    void TreeRemove(HTREEITEM node) override;
    CWizGroupTree* AssignTree() override { return &m_GroupTree; }

    // Puts list row `row` into the group of `target` (a group or an item node).
    void AddRowToNode(int row, HTREEITEM target);
    // Every free record item into the body group.
    void AssignAll();
    // The body group holds an item and the tree shows it.
    bool BodyCheck();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnProperty();
    afx_msg void OnListProperty();
    afx_msg void OnTreeProperty();
    afx_msg void OnAddCommand();
    afx_msg void OnRemoveCommand();
    afx_msg void OnSelchangeCategory();
    afx_msg void OnTreeSetFocus(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListSetFocus(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool Record() const { return m_pMng->m_bItemInfo != 0; }
    bool Dragging() const { return m_ItemList.Dragging() || m_GroupTree.Dragging(); }
    void ShowMode();
    // The category box's selection (-1 for none).
    int CategoryShown();
    void FillList(CWizItem* only = nullptr);
    void FillTree();
    int GroupImage(const CWizGroup* group) const;
    // The group of a node: by name for a group node, the item's for an item node.
    CWizGroup* NodeGroup(HTREEITEM node);
    void AddCatalogue(CWizItem* item, HTREEITEM target, int row);
    void AddRecord(CWizItem* item, HTREEITEM target, int row);
    // Puts a record item into `group` in record-number order, its node beside `at`.
    void InsertRecord(CWizGroup* group, CWizItem* item, HTREEITEM at);
    void RemoveNode(HTREEITEM node);
    void EnableButtons(bool add, bool property);
    void AfterAdd();
};

// The item-information choice: whether a file of the input data's items is
// used, and which.
class CPpgWiz51A : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz51A)
public:
    CPpgWiz51A();
    CString m_strFile;
    int m_nChoice = -1;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // With the file chosen, the file must load.
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnNone();
    afx_msg void OnUse();
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    void EnableFile(bool on);
};

// The item definition list: the record items read from the file, each
// definition open to correction.
class CPpgWiz51B : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz51B)
public:
    CPpgWiz51B();
    CWizRecItemList m_RecList;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnChangeDef();
    afx_msg void OnDblClkList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    // Writes a row's columns after the item's kind.
    void ShowRow(int row, CWizItemRec& item);
};

class CPpgWizOvdtype : public CWizPage {
    DECLARE_DYNAMIC(CPpgWizOvdtype)
public:
    CPpgWizOvdtype();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    BOOL OnInitDialog() override;
};

class CPpgWiz6 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz6)
public:
    CPpgWiz6();
    CWizPicture m_Picture;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
