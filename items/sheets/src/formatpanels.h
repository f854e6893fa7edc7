// The format panels the pages host: the date format, the hyphen or blank
// display of a code and a free format string with zero suppression.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "ctlwnd.h"
#include "plat/controls.h"

#define IDD_PANEL_DATE 767
#define IDD_PANEL_NUMERIC 891
#define IDD_PANEL_HYPHEN 892
#define IDD_PANEL_STRING 893

#define IDC_PANEL_ALLZERO 4020
#define IDC_PANEL_ZEROSUP 4025
#define IDC_PANEL_STRING 4044
#define IDC_PANEL_SAMPLE 4119
#define IDC_PANEL_HYPHEN 4323
#define IDC_PANEL_BLANK 4324
#define IDC_PANEL_SEPARATOR 4327

// Date attribute bits the date panel edits.
#define DATEATR_ZEROSUP 0x8000
#define DATEATR_ALLZERO 0x0100
// Postal attribute bits of the hyphen panel.
#define POSTATR_HYPHEN 0x20
#define POSTATR_BLANK 0x40
// The type byte of a date item.
#define ITEMTYPE_DATE 0x4B

class DateFormatPanel : public CCtlWnd {
public:
    explicit DateFormatPanel(CWnd* parent = nullptr);

    static int SeparatorCount();
    static int SampleCount();
    static CString SeparatorName(int separator);
    // Sample row with the separators of one separator row: the separator of
    // the date part that comes last is left out (or trimmed for the
    // characters that name the parts).
    static CString SampleText(int row, int separator);
    // The separator row whose characters the text holds (-1 none) and the
    // sample it is or begins (-1 none); 1 when both were found.
    static int MatchFormat(const CString& text, int& separator, int& sample);
    // Capitals for the letters of the date parts (d g m s w y z).
    static CString Capitalised(const CString& text);

    void SetDateAtr(WORD attribute) { m_dateAtr = attribute; }
    WORD GetDateAtr() const { return m_dateAtr; }
    void SetDateStr(const CString& text) { m_dateStr = text; }
    CString GetDateStr() const { return m_dateStr; }
    void SetItemType(BYTE type) { m_itemType = type; }
    void SetEditLimit(int bytes);

    // 0 when the edited string is usable, else the message shown (2701).
    int Check();

    int ToDisp() override;
    int ToData() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelchangeSample();
    afx_msg void OnSelchangeSeparator();
    afx_msg void OnKillfocusString();
    DECLARE_MESSAGE_MAP()

private:
    void FillSamples(int separator);
    void SelectMatch(const CString& text);

    WORD m_dateAtr = 0;
    CString m_dateStr;
    BYTE m_itemType = 0;
    int m_editLimit = 999;
    CComboBox m_sepCombo, m_sampleCombo;
    int m_zeroSup = 0;
    CString m_string;
    int m_allZeroSup = 0;
};

class HyphenFormatPanel : public CCtlWnd {
public:
    explicit HyphenFormatPanel(CWnd* parent = nullptr);

    void SetPostAtr(BYTE attribute) { m_postAtr = attribute; }
    BYTE GetPostAtr() const { return m_postAtr; }

    int ToDisp() override;
    int ToData() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BYTE m_postAtr = 0;
    int m_display = -1;  // 0 hyphen, 1 blank
};

class StringFormatPanel : public CCtlWnd {
public:
    explicit StringFormatPanel(CWnd* parent = nullptr);

    void SetAttribute(WORD attribute) { m_attribute = attribute; }
    WORD GetAttribute() const { return m_attribute; }
    void SetString(const CString& text) { m_stored = text; }
    CString GetString() const { return m_stored; }

    // 0 when the edited string is usable, else the message shown (2701).
    int Check();

    int ToDisp() override;
    int ToData() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    WORD m_attribute = 0;
    CString m_stored;
    CString m_string;
    int m_zeroSup = 0;
};
