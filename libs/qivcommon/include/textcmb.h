// Combo boxes of texts: the font-name box (faces of the font manager, the
// recently chosen ones first) and a box whose entries carry tool tips.
#pragma once

#include <vector>

#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/cstring.h"

// Flags a face entry keeps (its item data).
#define FONTENTRY_INSTALLED 0x01
#define FONTENTRY_TRUETYPE 0x02
#define FONTENTRY_REPLACE 0x04  // drawn with a replacement on screen
#define FONTENTRY_DEVICE 0x08
#define FONTENTRY_RECENT 0x10  // a copy in the recently-chosen part at the top

// The font-name box. When the user chooses a face (from the list, or by
// typing it into the field of a drop-down box and pressing Enter) it tells
// its owner with WM_COMMAND, notification code 0 and its own id; the chosen
// face moves into
// the recently-chosen part at the top (as many as SetRecentNum allows).
// When owner-drawn, replacement faces show grey and, with the overlay-colour
// mode on, the faces only overlays may use show in the overlay colour.
class CFontComboBox2 : public CComboBox {
    DECLARE_DYNAMIC(CFontComboBox2)
public:
    CFontComboBox2() = default;

    // Adds a face with its flags; returns its index.
    int AddFont(LPCTSTR face, int installed, int trueType, int replace, int device);
    // Removes every entry of the face (its recent copy too).
    void Deletefont(LPCTSTR face);
    // Shows the face: selects its entry, or puts the text into the field of
    // a drop-down box (a drop-down list selects nothing when it lacks it).
    void SetFontText(LPCTSTR face);
    // The number of recent faces listed first; resets the count of recent faces.
    void SetRecentNum(int count);
    int GetRecentCount() const { return m_recentCount; }
    // The chosen face (the field's text).
    void GetFontFace(CString& face) const;
    // Non-zero marks the faces only overlays may use in the overlay colour.
    void SetOvdColorChg(int flag);
    // Fills the box with every face of the process's font manager.
    void LoadList();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    // The colour of the faces of the overlay-colour mode.
    static constexpr COLORREF kOvdColor = RGB(0, 0, 255);

protected:
    void PreSubclassWindow() override;
    afx_msg BOOL OnSelendok();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    // Puts the chosen face at the top of the recent part.
    void Remember(const CString& face, DWORD_PTR flags);
    // Remembers the face and tells the owner.
    void Chosen(const CString& face, DWORD_PTR flags);

    int m_recentMax = 0;
    int m_recentCount = 0;
    BOOL m_ovdColor = FALSE;
};

// A combo box whose entries carry tool tips: the tip of the chosen entry
// shows when the pointer rests on the box.
class CTooltipComboBox : public CComboBox {
    DECLARE_DYNAMIC(CTooltipComboBox)
public:
    CTooltipComboBox() = default;

    void SetItemTip(int index, LPCTSTR tip);
    CString GetItemTip(int index) const;
    // The tip shown now (the chosen entry's).
    CString GetCurrentTip() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The text the field held when the list last dropped down, which an
    // owner puts back when the field comes back empty; the owner empties it.
    CString m_strKeepText;

protected:
    afx_msg BOOL OnSelchange();
    afx_msg BOOL OnDropdown();
    DECLARE_MESSAGE_MAP()

    void UpdateTip();

    std::vector<CString> m_tips;
    CToolTipCtrl m_tooltip;
};
