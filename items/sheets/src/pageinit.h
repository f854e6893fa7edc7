// The pages of the initial values of new items that only that sheet has:
// the prefixes of automatic item names, the first text of a fixed literal
// with the formats of new date and time items, and the label and selected
// values of new radio buttons and check boxes.
//
// Each takes part in the sheet's reset: its ResetData shows the source's
// values (the page writes them into its data only when it is left) and does
// nothing before the page was first shown.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "formatpanels.h"
#include "itempage.h"
#include "numedit.h"

#define IDD_PAGE_INITNAME 878
#define IDC_INIT_STATIC 4044
#define IDC_INIT_NUM 4298
#define IDC_INIT_MIX 4299
#define IDC_INIT_OCRB 4300
#define IDC_INIT_BAR 4301
#define IDC_INIT_BUILT 4302
#define IDC_INIT_DATE 4303
#define IDC_INIT_TIME 4304
#define IDC_INIT_GRP 4305
#define IDC_INIT_SPC 4306
#define IDC_INIT_ANK 4307
#define IDC_INIT_JAP 4308
#define IDC_INIT_SGP 4309
#define IDC_INIT_RADIO 4310
#define IDC_INIT_CHECK 4311

#define IDD_PAGE_INITLTR 879
#define IDC_INITLTR_TEXT 4044
#define IDC_INITLTR_DATEPANEL 4325
#define IDC_INITLTR_TIMEPANEL 4326

#define IDD_PAGE_INITRBCB 911
#define IDC_INITRB_CAPTIONLABEL 4451
#define IDC_INITRB_CAPTION 4484
#define IDC_INITRB_INFOLABEL 4487
#define IDC_INITRB_INFO 4488
#define IDC_INITCB_CAPTIONLABEL 4486
#define IDC_INITCB_CAPTION 4485
#define IDC_INITCB_INFOLABEL 4445
#define IDC_INITCB_INFO 4446

class CPageInitName : public CItemPage {
    DECLARE_DYNCREATE(CPageInitName)
public:
    static constexpr int kCount = 15;

    CPageInitName();
    ~CPageInitName() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyData* source) override;

    // One per prefix, in the order of the template's rows.
    CString m_prefix[kCount];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
};

class CPageInitLtr : public CItemPage {
    DECLARE_DYNCREATE(CPageInitLtr)
public:
    CPageInitLtr();
    ~CPageInitLtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyData* source) override;

    DateFormatPanel* GetDatePanel() const { return m_datePanel; }
    StringFormatPanel* GetTimePanel() const { return m_timePanel; }

    CStringEdit m_textEdit;
    CString m_text;  // line breaks as carriage return and line feed

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    CRect PanelRect(int placeholderId) const;

    DateFormatPanel* m_datePanel = nullptr;
    StringFormatPanel* m_timePanel = nullptr;
};

class CPageInitRbtnCBx : public CItemPage {
    DECLARE_DYNCREATE(CPageInitRbtnCBx)
public:
    CPageInitRbtnCBx();
    ~CPageInitRbtnCBx() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyData* source) override;

    CString m_radioCaption, m_radioInfo, m_checkCaption, m_checkInfo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
};
