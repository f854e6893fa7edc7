// The edit format page: how an alphanumeric, numeric or mixed item's data
// is edited for output (no format, a numeric edit format of three classes,
// a date, or the hyphen or blank display of a code), and the numeric edit
// format of the stored initial values. The formats that impose a length or
// decimal count set them; leaving such a format gives the item back its own.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"

#define IDD_PAGE_FORMAT 890
#define IDC_FORMAT_CLASS 4321
#define IDC_FORMAT_PANEL 4322
#define IDC_FORMAT_CLASSLABEL 4326
#define HID_FORMAT_NUMERIC 835

// Format kinds of the edit format attributes.
#define FMTKIND_NONE 0
#define FMTKIND_NUMERIC 1
#define FMTKIND_DATE 2
#define FMTKIND_HYPHEN 8

// Item type bytes the page tells apart.
#define ITEMTYPE_NUMERIC 0x21
#define ITEMTYPE_ALPHA 0x22
#define ITEMTYPE_MIXED 0x24

class DateFormatPanel;
class HyphenFormatPanel;
class NumericFormatPanel;

class CPageFormat : public CItemPage {
    DECLARE_DYNCREATE(CPageFormat)
public:
    CPageFormat();
    ~CPageFormat() override;

    void ResetData(CPropertyData* source) override;

    int GetFormatKind() const { return m_formatKind; }
    NumericFormatPanel* GetNumericPanel() const { return m_numeric; }
    DateFormatPanel* GetDatePanel() const { return m_date; }
    HyphenFormatPanel* GetHyphenPanel() const { return m_hyphen; }

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangeClass();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The combo entry of a kind and class, and the kind of an entry.
    int EntryOf(int kind, int numClass) const;
    int KindOf(int entry) const;
    void HidePanels();
    void ShowKindPanel();

    int m_formatKind = FMTKIND_NUMERIC;
    int m_itemType = 0;
    int m_editMode = 1;
    short m_savedLength = 0;
    BYTE m_savedUnder0 = 0;
    NumericFormatPanel* m_numeric = nullptr;
    DateFormatPanel* m_date = nullptr;
    HyphenFormatPanel* m_hyphen = nullptr;
};
