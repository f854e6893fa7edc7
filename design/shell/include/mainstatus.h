// The designer's status bar: the message pane and the panes of grid snap,
// grid unit, cursor position, item name, area length, print port and paper
// size, in an edit layout and a print-preview layout.
#pragma once

#include <memory>
#include <string>

#include "plat/bars.h"
#include "plat/font.h"

#define ID_INDICATOR_SNAP 233
#define ID_INDICATOR_UNIT 234
#define ID_INDICATOR_POS 235
#define ID_INDICATOR_ITEMNAME 236
#define ID_INDICATOR_LENGTH 237
#define ID_INDICATOR_PORT 246
#define ID_INDICATOR_PAPER 247

class CMainStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(CMainStatusBar)
public:
    CMainStatusBar() = default;
    ~CMainStatusBar() override;

    BOOL SetPosition(const POINT* pPoint);
    void SetModePane(int nUnit);
    BOOL SetEditPanes();
    BOOL SetPreviewPanes();
    BOOL IsBlank() const { return m_bBlank; }
    int GetUnit() const { return m_nUnit; }

    // The position pane's text of a point in 1/720 inch for a unit code.
    static std::string PositionText(int nUnit, POINT pt);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int m_nUnit = 0;
    int m_bBlank = 0;
    std::unique_ptr<CFont> m_pFont;
};
