// The bar code pages: the attributes of a bar code or FIM item (name,
// length, position, size), the kind with its options (direction, printed
// text, flag and check characters, add-on data, the QR Code settings) and,
// among the initial values only, the FIM kind.
//
// The kind page is driven by the kind tables of the item model: each row's
// option bytes say, per option, whether its control is shown (4), enabled
// (2) and, while disabled, on (1). A stored kind that no row holds selects
// nothing; leaving the page then keeps the stored kind and length.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itemlimits.h"
#include "itempage.h"
#include "preview.h"

#define IDD_PAGE_BCATR 755
#define IDC_BC_NAMELABEL 4051
#define IDC_BC_NAME 4049
#define IDC_BC_LENLABEL 4060
#define IDC_BC_LENGTH 4061
#define IDC_BC_LENSPIN 4062
#define IDC_BC_VERTLABEL 4065
#define IDC_BC_VERT 4066
#define IDC_BC_VERTSPIN 4067
#define IDC_BC_HORZLABEL 4068
#define IDC_BC_HORZ 4069
#define IDC_BC_HORZSPIN 4070
#define IDC_BC_HEIGHTLABEL 4029
#define IDC_BC_HEIGHT 4016
#define IDC_BC_HEIGHTSPIN 4042
#define IDC_BC_WIDTHLABEL 4063
#define IDC_BC_WIDTH 4017
#define IDC_BC_WIDTHSPIN 4064
#define IDC_BC_PREVIEW 4071

#define IDD_PAGE_BCKIND 758
#define IDC_BCK_KINDLABEL 4010
#define IDC_BCK_KIND 4026
#define IDC_BCK_DIRLABEL 4011
#define IDC_BCK_DIR 4027
#define IDC_BCK_TEXT 4077
#define IDC_BCK_FLAG 4076
#define IDC_BCK_CHECK 4078
#define IDC_BCK_BEARER 4080
#define IDC_BCK_ADDONGROUP 4286
#define IDC_BCK_ADDON 4079
#define IDC_BCK_ADDNAMELABEL 4318
#define IDC_BCK_ADDNAME 4268
#define IDC_BCK_ADDRECLABEL 4319
#define IDC_BCK_ADDREC 4285
#define IDC_BCK_ADDLENLABEL 4320
#define IDC_BCK_ADDLEN 4284
#define IDC_BCK_QRGROUP 4402
#define IDC_BCK_RATIOLABEL 4395
#define IDC_BCK_RATIO 4398
#define IDC_BCK_QRDIRLABEL 4397
#define IDC_BCK_QRDIR 4401
#define IDC_BCK_DIVLABEL 4396
#define IDC_BCK_DIV 4399
#define IDC_BCK_DIVSPIN 4400

#define IDD_PAGE_BCFIMKIND 907
#define IDC_BCF_KIND 4381

// The help topic of every bar code page of a FIM item.
#define IDH_BARCODE_FIM 907

// The row of a kind table whose code is the code's low byte; -1 none.
int BcKindIndex(const BcKindTbl* table, BYTE code);
// Rows of a kind table before its end row.
int BcKindCount(const BcKindTbl* table);

class CPageBcAtr : public CItemPage {
    DECLARE_DYNCREATE(CPageBcAtr)
public:
    CPageBcAtr();
    ~CPageBcAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CRectPrvwWnd m_preview;
    CString m_name, m_length, m_horz, m_vert, m_width, m_height;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFocusVert();
    afx_msg void OnFocusHorz();
    afx_msg void OnFocusWidth();
    afx_msg void OnFocusHeight();
    afx_msg void OnFocusOther();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void SetLengthRule(BYTE kind);
    void Highlight(int part);
};

class CPageBcKind : public CItemPage {
    DECLARE_DYNCREATE(CPageBcKind)
public:
    CPageBcKind();
    ~CPageBcKind() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyData* source) override;

    const BcKindTbl* GetTable() const { return m_table; }

    // Bound to the controls.
    int m_addon = 0, m_bearer = 0, m_checkChar = 0, m_flag = 0, m_text = 0;
    int m_addRecIndex = -1, m_addLenIndex = -1, m_kindIndex = -1, m_dirIndex = -1;
    int m_ratioIndex = -1, m_qrDirIndex = -1;
    CString m_addName, m_division;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangeKind();
    afx_msg void OnSelchangeDir();
    afx_msg void OnClickAddon();
    DECLARE_MESSAGE_MAP()

    void ApplyKindOptions();
    void EnableAddOnFields(int on);
    void FillErrorRatioList(BYTE code);

private:
    const BcKindTbl* Row() const;
    BcKindTbl AnyRow() const;
    void Show(int id, bool on);
    void Enable(int id, bool on);
    // Shows and enables a group of controls by an option byte.
    void ApplyOption(BYTE option, std::initializer_list<int> ids);
    // The add-on name's refusal, 0 when it is usable.
    UINT AddNameMessage() const;

    const BcKindTbl* m_table = nullptr;
    BYTE m_kindCode = 2;
    BYTE m_option = 0;
    BYTE m_dirCode = 0;
    CString m_addNameAtFill;
    int m_editMode = 1;
};

class CPageBcFimKind : public CItemPage {
    DECLARE_DYNCREATE(CPageBcFimKind)
public:
    CPageBcFimKind();
    ~CPageBcFimKind() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyData* source) override;

    int m_index = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangeKind();
    DECLARE_MESSAGE_MAP()

private:
    const BcKindTbl* m_table = nullptr;
    BYTE m_code = 0;
};
