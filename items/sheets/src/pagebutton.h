// The pages of radio button and check box items: the attributes (name, the
// length the values decide, position, area length, label) and the values
// that stand for the selected and the not-selected state. The two kinds
// differ only in the label's and the selected value's accessors, the
// preview's drawing and the values page's control ids.
//
// The position is written when OK is pressed, not when the page is left.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"
#include "preview.h"

#define IDD_PAGE_RADIOATR 912
#define IDD_PAGE_CHECKBOXATR 913
#define IDC_BTN_NAMELABEL 4005
#define IDC_BTN_NAME 4049
#define IDC_BTN_LENLABEL 4060
#define IDC_BTN_LENGTH 4061
#define IDC_BTN_LENSPIN 4062
#define IDC_BTN_POSGROUP 4105
#define IDC_BTN_VERTLABEL 4065
#define IDC_BTN_VERT 4066
#define IDC_BTN_VERTSPIN 4067
#define IDC_BTN_HORZLABEL 4068
#define IDC_BTN_HORZ 4069
#define IDC_BTN_HORZSPIN 4070
#define IDC_BTN_AREALABEL 4057
#define IDC_BTN_AREA 4017
#define IDC_BTN_AREASPIN 4064
#define IDC_BTN_PREVIEW 4072
#define IDC_BTN_CAPTIONLABEL 4450
#define IDC_BTN_CAPTION 4452
#define IDC_BTN_RECALC 4294

#define IDD_PAGE_RADIO 915
#define IDC_RADIO_SELLABEL 4443
#define IDC_RADIO_SELECTED 4444
#define IDC_RADIO_NOSELLABEL 4447
#define IDC_RADIO_NOTSELECTED 4448
#define IDD_PAGE_CHECKBOX 914
#define IDC_CHECK_SELLABEL 4454
#define IDC_CHECK_SELECTED 4455
#define IDC_CHECK_NOSELLABEL 4456
#define IDC_CHECK_NOTSELECTED 4457

// The attributes of a button item.
class CPageButtonAtr : public CItemPage {
    DECLARE_DYNAMIC(CPageButtonAtr)
public:
    CPageButtonAtr(UINT templateId, int previewKind);
    ~CPageButtonAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CBmpItmPrvwWnd m_preview;
    CString m_name, m_area, m_length, m_horz, m_vert, m_caption;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFocusVert();
    afx_msg void OnFocusHorz();
    afx_msg void OnFocusOther();
    afx_msg void OnBtnRecalc();
    DECLARE_MESSAGE_MAP()

    virtual CString GetCaption() const = 0;
    virtual void SetCaption(const CString& caption) = 0;

private:
    int InputCheck();
    void Highlight(int part);
    int m_previewKind;
};

class CPageRadioAtr : public CPageButtonAtr {
    DECLARE_DYNCREATE(CPageRadioAtr)
public:
    CPageRadioAtr();

protected:
    CString GetCaption() const override;
    void SetCaption(const CString& caption) override;
};

class CPageCheckBoxAtr : public CPageButtonAtr {
    DECLARE_DYNCREATE(CPageCheckBoxAtr)
public:
    CPageCheckBoxAtr();

protected:
    CString GetCaption() const override;
    void SetCaption(const CString& caption) override;
};

// The values of a button item; leaving the page sets the item's length to
// three bytes for each byte of the longer value.
class CPageButtonValues : public CItemPage {
    DECLARE_DYNAMIC(CPageButtonValues)
public:
    CPageButtonValues(UINT templateId, int selectedId, int notSelectedId);
    ~CPageButtonValues() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    CString m_selected, m_notSelected;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    virtual CString GetSelected() const = 0;
    virtual void SetSelected(const CString& value) = 0;

private:
    int InputCheck();
    int m_selectedId, m_notSelectedId;
};

class CPageRadio : public CPageButtonValues {
    DECLARE_DYNCREATE(CPageRadio)
public:
    CPageRadio();

protected:
    CString GetSelected() const override;
    void SetSelected(const CString& value) override;
};

class CPageCheckBox : public CPageButtonValues {
    DECLARE_DYNCREATE(CPageCheckBox)
public:
    CPageCheckBox();

protected:
    CString GetSelected() const override;
    void SetSelected(const CString& value) override;
};
