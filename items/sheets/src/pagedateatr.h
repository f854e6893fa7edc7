// The first pages of date and time items: name, position and field length,
// with a format panel for the format string (the date panel for a date, the
// free string panel for a time). The item's length is the byte count of its
// format string.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "formatpanels.h"
#include "pageankatr.h"

#define IDD_PAGE_DATEATR 761
#define IDD_PAGE_TIMEATR 763
#define IDC_STAMP_LENGTHLABEL 4050
#define IDC_STAMP_LENGTH 4058
#define IDC_STAMP_LENGTHSPIN 4059
#define IDC_STAMP_PANEL 4322
#define IDC_STAMP_PREVIEW 4074

// What the date and time pages share; each names its panel and format values.
class CPageStampAtr : public CItemPage {
    DECLARE_DYNAMIC(CPageStampAtr)
public:
    CPageStampAtr(UINT templateId, const char* sample);
    ~CPageStampAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CCharPrvwWnd m_preview;
    CString m_name, m_length, m_horz, m_vert;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFocusVert();
    afx_msg void OnFocusHorz();
    afx_msg void OnFocusLeft();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The page's panel, made and filled from the item; its check and store.
    virtual CCtlWnd* MakePanel() = 0;
    virtual void FillPanel() = 0;
    virtual int CheckPanel() = 0;
    // Stores the panel's format; returns the format string.
    virtual CString StorePanel() = 0;
    CCtlWnd* m_panel = nullptr;

private:
    int InputCheck();
    void Highlight(int part);
    const char* m_sample;
};

class CPageDateAtr : public CPageStampAtr {
    DECLARE_DYNCREATE(CPageDateAtr)
public:
    CPageDateAtr();
    DateFormatPanel* Panel() const { return static_cast<DateFormatPanel*>(m_panel); }

protected:
    CCtlWnd* MakePanel() override;
    void FillPanel() override;
    int CheckPanel() override;
    CString StorePanel() override;
};

class CPageTimeAtr : public CPageStampAtr {
    DECLARE_DYNCREATE(CPageTimeAtr)
public:
    CPageTimeAtr();
    StringFormatPanel* Panel() const { return static_cast<StringFormatPanel*>(m_panel); }

protected:
    CCtlWnd* MakePanel() override;
    void FillPanel() override;
    int CheckPanel() override;
    CString StorePanel() override;
};
