// The format panels the pages host: the date format, the hyphen or blank
// display of a code and a free format string with zero suppression.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "ctlwnd.h"
#include "colorctl.h"
#include "itemlimits.h"
#include "plat/collections.h"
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

// Controls of the numeric format panel.
#define IDC_NUM_SIGNDISP 4021
#define IDC_NUM_SEPREPEAT 4022
#define IDC_NUM_SEPLABEL 4023
#define IDC_NUM_CURLABEL 4024
#define IDC_NUM_SIGNLABEL 4028
#define IDC_NUM_CURRENCY 4034
#define IDC_NUM_SEPCHAR 4036
#define IDC_NUM_SIGNGROUP 4037
#define IDC_NUM_COLOR 4043
#define IDC_NUM_LIST 4084
#define IDC_NUM_ALLZERO 4360
#define IDC_NUM_COLORGROUP 4361
#define IDC_NUM_SEPGROUP 4362
#define IDC_NUM_SIGN 4363
#define IDC_NUM_COLOREMPH 4364
#define IDC_NUM_DOTSUP 4403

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

// The numeric edit format: a list of the formats of one class and the
// options the chosen format offers. Options keep the user's choices in a
// cache while the user moves between formats.
class NumericFormatPanel : public CCtlWnd {
public:
    explicit NumericFormatPanel(CWnd* parent = nullptr);

    // What a format of this attribute offers.
    static bool OffersSignDisplay(WORD a) { return (a & 0x1000) && !(a & 0x0048); }
    static bool OffersSignChar(WORD a) { return (a & 0x1000) && !(a & 0x0068); }
    static bool OffersColor(WORD a) { return (a & 0x1000) != 0; }
    static bool OffersCurrency(WORD a) { return (a & 0x2000) != 0; }
    static bool OffersSepChar(WORD a) { return (a & 0x0407) != 0; }
    static bool OffersSepRepeat(WORD a) { return (a & 0x0001) != 0; }
    bool OffersDotSup() const { return m_editMode != 3 && m_under0 != 0; }

    // The item's values.
    WORD m_edatr = 0;
    BYTE m_edchar = 0;
    BYTE m_extsepa = 0;
    BYTE m_signtype = 0;
    CString m_signchar;
    int m_signcolorflag = 0;
    BYTE m_signcolor = 0;
    int m_dotDeter = 0;
    // Set by the page.
    BYTE m_under0 = 0;
    int m_editMode = 1;

    void SetColorTable(const COLORREF* table, int count);
    // Shows the formats of class 1 to 3 (nothing for the class shown).
    void ShowClass(int numClass);
    int GetClass() const { return m_class; }
    // The attribute of the format selected in the list.
    WORD SelectedAttribute() const;
    // The option cache back to its first values.
    void ResetCache();

    // 1 when the currency and separator characters are usable, else 0
    // after the message (2607, 2608, 2609).
    int Check();

    int ToDisp() override;
    int ToData() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelchangeList();
    afx_msg void OnColorEmph();
    afx_msg void OnKillfocusSign();
    afx_msg void OnDotSup();
    DECLARE_MESSAGE_MAP()

private:
    struct Cache {
        CString signText = "-";
        int signDisp = 0;
        int sepRepeat = 0;
        CString currency = "\\";
        CString sepText = ".";
        int colorEmph = 0;
        int colorIndex = 2;
        int dotSup = 0;
    };
    void SaveOptions(WORD a);
    void LoadOptions(WORD a);
    void UpdateEnabling(WORD a);
    void ShowControls();
    int RowOf(WORD attribute, WORD subCode) const;
    void Enable(int id, bool on);
    void Show(int id, bool on);
    CString TextOf(int id) const;
    void SetText(int id, const CString& text);
    int Checked(int id) const;
    void SetChecked(int id, int state);

    int m_class = 0xFF;
    const nump_inf* m_table = nullptr;
    int m_listPos[3] = {0, 0, 0};
    WORD m_shownAtr = 0;
    Cache m_cache;
    int m_dotClicked = 0;
    CColorCmb m_colorCombo;
    CStringList m_colorNames;
    const COLORREF* m_colorTable = nullptr;
    int m_colorCount = 0;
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
