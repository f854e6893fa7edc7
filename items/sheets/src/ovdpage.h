// What every page of the overlay property sheet shares beyond the item
// pages' base: the overlay data the sheet hands it, the unit read from that
// data, enabling and showing groups of controls, the sample previews' place
// over their group box, and a context to measure text on.
//
// Overlay pages use the item pages' table of numeric fields, refusals and
// unit conversions; their edited data is a CPropertyDataOvd.
#pragma once

#include <initializer_list>
#include <vector>

#include "itempage.h"
#include "propertydataovd.h"

// Data units of the overlay pages: line widths, font sizes and QOV dash
// lengths are shown in points, character widths in percent.
#define OVD_UNIT_POINT 12
#define OVD_UNIT_PERCENT 11

// Window ids of the previews the overlay pages make.
#define IDC_OVD_FONTPREVIEW 750
#define IDC_OVD_GRAPHPREVIEW 773
#define IDC_OVD_RECTDIAGRAM 827
#define IDC_OVD_CHARDIAGRAM 828

class COvdPage : public CItemPage {
    DECLARE_DYNAMIC(COvdPage)
public:
    explicit COvdPage(UINT templateId);
    ~COvdPage() override;

    // The data every page of the overlay sheet edits; set by the sheet, not owned.
    CPropertyDataOvd* m_pOvdData = nullptr;

    // The reset button's call (pages that take part override it); nothing
    // before the page has been shown once.
    using CItemPage::ResetData;
    virtual void ResetData(CPropertyDataOvd* source) { (void)source; }

protected:
    // The base's, then the unit of the overlay data.
    BOOL OnInitDialog() override;

    // The members moved into the controls. The edit and selection
    // notifications this raises are not the user's: handlers that read the
    // page ignore them while Writing() (a read then would take the controls
    // not yet written).
    void WriteControls();
    bool Writing() const { return m_writing; }

    void Enable(std::initializer_list<int> ids, bool enabled);
    void Show(std::initializer_list<int> ids, bool shown);
    // The colour names 270 onwards, one per colour of the data's table.
    void LoadColorNames(CStringList& names) const;
    // A combo box of the page as one (its own object or a wrapper for it).
    CComboBox* Combo(int id) const;
    // The data's colour table as the colour lists take it (null without one).
    const COLORREF* ColorTable();
    int ColorCount() const { return m_colors.empty() ? 0 : static_cast<int>(m_colors.size()); }

private:
    std::vector<COLORREF> m_colors;
    bool m_writing = false;
};

// A device context to measure overlay text on: the application's default
// printer mapped to 1/720 inch, or the window's own context when there is
// no printer. Released when it goes.
class COvdMeasureDC {
public:
    explicit COvdMeasureDC(CWnd* window);
    ~COvdMeasureDC();
    COvdMeasureDC(const COvdMeasureDC&) = delete;
    COvdMeasureDC& operator=(const COvdMeasureDC&) = delete;

    CDC* Get() const { return m_dc; }
    bool IsPrinter() const { return m_dc == &m_printer; }

private:
    CDC m_printer;
    CWnd* m_window = nullptr;
    CDC* m_dc = nullptr;
};
