// The record property sheet (CSheetGrpFld): the item name page
// (CPageGrpAtr) and one repeat page, CPageGrpRec for an ordinary record or
// CPageRepInfo for the form's body record group. The pages edit a
// CPropertyData that the caller fills from the record item and copies back
// after OK.
//
// The repeat pages share CRecRepeatPage: the three counts kept consistent
// while typed (total = columns x rows, at most 999), the pitches, the fill
// direction, the live preview and the check that the repeated members
// still fit their partitions and keep the form within 2000 items.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "numedit.h"
#include "plat/propsheet.h"
#include "preview.h"
#include "spinctrl.h"

class CManageMedItm;
class CMedItem;
class CPropertyData;

#define IDD_PPG_GRPREC 650
#define IDD_PPG_REPINFO 651
#define IDD_PPG_GRPATR 657
#define IDC_REP_PREVIEW_WND 652

#define IDC_REP_PREVIEW_FRAME 3019
#define IDC_ATR_NAME_LABEL 3020
#define IDC_REP_REPEAT 3021
#define IDC_REP_WIDTH_SPIN 3026
#define IDC_REP_HEIGHT_SPIN 3027
#define IDC_ATR_NAME 3028
#define IDC_ATR_LENGTH_LABEL 3029
#define IDC_ATR_LENGTH 3030
#define IDC_ATR_LENGTH_SPIN 3031
#define IDC_REP_START_LABEL 3032
#define IDC_REP_START 3033
#define IDC_REP_START_SPIN 3034
#define IDC_REP_LEVEL 3078
#define IDC_REP_TOTAL 3079
#define IDC_REP_WIDTH 3080
#define IDC_REP_HEIGHT 3081
#define IDC_REP_FORMAT_LABEL 3082
#define IDC_REP_LEVEL_LABEL 3083
#define IDC_REP_TOTAL_LABEL 3085
#define IDC_REP_TOTAL_SPIN 3086
#define IDC_REP_WIDTH_LABEL 3087
#define IDC_REP_HEIGHT_LABEL 3088
#define IDC_REP_HORZ_LABEL 3089
#define IDC_REP_FORMAT 3091
#define IDC_REP_VERT_LABEL 3113
#define IDC_REP_HORZ 3114
#define IDC_REP_HORZ_SPIN 3115
#define IDC_REP_VERT 3116
#define IDC_REP_VERT_SPIN 3117
#define IDC_REP_RIGHT 3118
#define IDC_REP_DOWN 3119
#define IDC_REP_COUNT_FRAME 3120
#define IDC_REP_DIR_FRAME 3121
#define IDC_REP_PITCH_FRAME 3122

// The most items a form may hold, repeats counted.
#define REC_FORM_ITEM_MAX 2000
// CheckRepeat's item count after the item limit was passed.
#define REC_ITEMCOUNT_OVER 0xFFFF

// What the two repeat pages share.
class CRecRepeatPage : public CPropertyPage {
    DECLARE_DYNAMIC(CRecRepeatPage)
public:
    explicit CRecRepeatPage(UINT nIDTemplate);
    ~CRecRepeatPage() override;

    // Set by the sheet before the page is shown.
    CPropertyData* m_propertyData = nullptr;
    unsigned short m_formItemCount = 0;
    CTypedPtrList<CPtrList, CMedItem*>* m_itemList = nullptr;
    CManageMedItm* m_medItemMng = nullptr;
    CMedItem* m_recordItem = nullptr;
    int m_repeatAllowed = 0;

    int m_unit = 0;
    unsigned short m_outsideItemCount = 0;
    CNumberEdit m_editTotal, m_editHorz, m_editVert, m_editWidth, m_editHeight;
    CSpinCustomCtrl m_spinTotal, m_spinHorz, m_spinVert, m_spinWidth, m_spinHeight;
    CRepeatPreview m_preview;
    CString m_totalText, m_widthText, m_heightText, m_horzText, m_vertText;
    int m_direction = 0;  // 0 right first, 1 down first

    // Checks the member items against the record's settings in the
    // property data: 0 or the message number, and the items the repeat
    // makes (REC_ITEMCOUNT_OVER past the form's limit). TRUE when they fit.
    BOOL CheckRepeat(UINT& message, unsigned short& itemCount);
    // 1950 when the item may not stand in a repeated record, else 0.
    static UINT CheckRepeatItem(CMedItem* item);
    // The columns and rows of count copies with limit of them in the fill
    // direction; FALSE (nothing set) for a limit of 0, which splits nothing.
    static BOOL SplitRepeatCount(int direction, int count, int limit, int& columns, int& rows);
    static int CeilDiv(int a, int b);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The edits, spins and ranges of the counts and pitches, the texts of
    // the stored values and the preview.
    void InitRepeatControls(int pitchMax);
    virtual BOOL IsRepeatOn() const { return TRUE; }
    void UpdatePreview();
    // FALSE after the message: the spin's field holds no number of its range.
    BOOL Refuse(int id, UINT message);
    // Writes direction, limit and count, and the pitches once there is a count.
    void StoreRepeat();
    // Runs CheckRepeat and shows its failure; FALSE keeps the page.
    BOOL CheckOnLeave();
    // The members into the controls, the counts not recounted on the way.
    void ShowMembers();
    // The base activation, its transfer into the controls included.
    BOOL ActivatePage();

    afx_msg void OnChangeEditHorz();
    afx_msg void OnChangeEditVert();
    afx_msg void OnChangeEditTotal();
    afx_msg void OnRadioRight();
    afx_msg void OnRadioDown();
    afx_msg void OnSetfocusEditTotal();
    afx_msg void OnSetfocusEditWidth();
    afx_msg void OnSetfocusEditHeight();
    afx_msg void OnSetfocusEditHorz();
    afx_msg void OnSetfocusEditVert();
    afx_msg void OnKillfocusEdit();
    DECLARE_MESSAGE_MAP()

private:
    void Highlight(int part);
    // Runs a count handler once: the texts it writes back change the edits again.
    template <class F>
    void Recount(F&& change);
    // Until the page first shows its values, and while it writes them into
    // the edits, a text change is no typing.
    bool m_recounting = true;
};

// The repeat page of an ordinary record.
class CPageGrpRec : public CRecRepeatPage {
    DECLARE_DYNCREATE(CPageGrpRec)
public:
    CPageGrpRec();
    ~CPageGrpRec() override;

    BOOL OnSetActive() override;

    unsigned char m_recType = 0;
    int m_repeat = 0;
    CString m_levelText;
    int m_recFormat = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL IsRepeatOn() const override { return m_repeat; }
    afx_msg void OnCheckRepeat();
    DECLARE_MESSAGE_MAP()

private:
    void EnableRepeatCtrl();
    BOOL InputCheck();
};

// The repeat page of the form's body record group: always repeated, with
// the start of the body.
class CPageRepInfo : public CRecRepeatPage {
    DECLARE_DYNCREATE(CPageRepInfo)
public:
    CPageRepInfo();
    ~CPageRepInfo() override;

    BOOL OnSetActive() override;

    CNumberEdit m_editStart;
    CSpinCustomCtrl m_spinStart;
    CString m_startText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    BOOL InputCheck();
};

// The name page of a record.
class CPageGrpAtr : public CPropertyPage {
    DECLARE_DYNCREATE(CPageGrpAtr)
public:
    CPageGrpAtr();
    ~CPageGrpAtr() override;

    BOOL OnSetActive() override;

    int m_unit = 0;
    CPropertyData* m_propertyData = nullptr;
    int m_nameEditable = 0;
    CSpinButtonCtrl m_spinLength;  // the length is never edited
    CString m_itemName;
    CString m_itemLength;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    BOOL InputCheck();
};

class CSheetGrpFld : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetGrpFld)
public:
    explicit CSheetGrpFld(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CSheetGrpFld() override;

    // Makes the two pages over the data; 0 (after message 2) when a page
    // cannot be made.
    int SetPropertyData(CPropertyData* data);
    void PageClear();

    CPropertyData* m_propertyData = nullptr;
    CPageGrpAtr* m_pageAtr = nullptr;
    CPropertyPage* m_pageRec = nullptr;
    unsigned short m_formItemCount = 0;
    CTypedPtrList<CPtrList, CMedItem*> m_itemList{10};
    CManageMedItm* m_medItemMng = nullptr;
    CMedItem* m_recordItem = nullptr;
    int m_repeatAllowed = 0;
    int m_nameEditable = 0;
    int m_bodyRecord = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
