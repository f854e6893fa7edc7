// The format bar's font-size and line boxes, and the keyboard handling they
// share with the standard bar's zoom box: Tab moves on, Enter checks the
// text, Up and Down open the list.
#pragma once

#include "plat/controls.h"
#include "plat/font.h"

#define ID_FONTNAME_COMBO 32856
#define ID_FONTSIZE_COMBO 32857
#define ID_LINE_COMBO 32858
#define ID_LINE_KIND 221
#define ID_LINE_WIDTH 222

// The key handling of the three boxes: TRUE when the key was used. Enter
// runs validate.
template <class Box>
BOOL ComboBoxKey(Box& box, MSG* pMsg);

class CFontSizeCombo : public CComboBox {
    DECLARE_DYNAMIC(CFontSizeCombo)
public:
    ~CFontSizeCombo() override;
    // 30 to 3000 tenths show as "10" or "10.5"; anything else as an empty box.
    void SetSize(WORD wTenths);
    WORD GetSize() const;
    virtual BOOL Validate();
    virtual void OnSelChange();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The overlay type of the document; stored for the document, not used by the box.
    void SetOvdType(BYTE type) { m_byOvdType = type; }
    BYTE GetOvdType() const { return m_byOvdType; }
    const CString& GetLastText() const { return m_strLast; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKillFocus();
    void Refuse();
    void Notify();
    DECLARE_MESSAGE_MAP()

    CFont* m_pFont = nullptr;
    CString m_strLast;
    BYTE m_byOvdType = 0;
};

class CLineWidthCombo : public CComboBox {
    DECLARE_DYNAMIC(CLineWidthCombo)
public:
    CLineWidthCombo();
    ~CLineWidthCombo() override;

    // The value behind a list row.
    struct Row {
        int width;  // 1/720 inch; the sample's width for a kind row
        BYTE kind;  // 0 for a width row
        WORD value; // the extra value of kind 12
    };
    // The rows of a mode (19 normal, 13 restricted).
    static const Row* Rows(BOOL bRestricted, int* count);

    void SetMode(BOOL bRestricted);
    BOOL IsRestricted() const { return m_bRestricted; }
    // 1 to 200 show as "%.1f pt" of the points; anything else as an empty box.
    void SetLineWidth(int nWidth);
    int GetWidth() const { return m_nWidth; }
    BYTE GetKind() const { return m_byKind; }
    WORD GetKindValue() const { return m_wKindValue; }
    const CString& GetLastText() const { return m_strLast; }
    virtual BOOL Validate();
    virtual void OnSelChange();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Fills the box from the shared list of the mode.
    void FillList();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKillFocus();
    void Refuse();
    void Notify(UINT nID);
    DECLARE_MESSAGE_MAP()

    CFont* m_pFont = nullptr;
    CString m_strLast;
    int m_nWidth = -1;
    BYTE m_byKind = 0;
    WORD m_wKindValue = 15;
    BOOL m_bRestricted = FALSE;
};

template <class Box>
BOOL ComboBoxKey(Box& box, MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN) return FALSE;
    switch (pMsg->wParam) {
    case VK_TAB:
        if (CWnd* parent = box.GetParent())
            if (CWnd* next = parent->GetNextDlgTabItem(&box, FALSE)) next->SetFocus();
        return TRUE;
    case VK_RETURN:
        box.Validate();
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        if (GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_CONTROL) >= 0 && !box.GetDroppedState()) {
            box.ShowDropDown(TRUE);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
