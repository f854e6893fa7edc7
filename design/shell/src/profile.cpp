// The designer's profile sections: options, window, toolbars, status bar,
// ruler and initial values.
#include <cstdio>

#include "kladeapp.h"
#include "kladeoptions.h"
#include "mainfrm.h"

namespace {

// "x,y" as two integers; FALSE for anything else.
BOOL ParsePair(const CString& text, int& a, int& b) {
    // The extra %c catches anything after the second number. "10,20" converts two items and is
    // accepted; "10,20x" converts three and "10" only one, so both are refused.
    char tail = 0;
    return std::sscanf(text, "%d,%d%c", &a, &b, &tail) == 2;
}

CString FormatPair(long a, long b) {
    CString text;
    text.Format("%ld,%ld", a, b);
    return text;
}

}  // namespace

BOOL CKladeApp::ProfileOptions(BOOL bSave) {
    if (!m_pOptions) return FALSE;
    return bSave ? m_pOptions->Save(this) : m_pOptions->Load(this);
}

BOOL CKladeApp::ProfileWindow(BOOL bSave) {
    if (bSave) {
        // SaveStyle 0 turns saving off and the call reports FALSE. A missing options object does
        // not prevent saving.
        if (m_pOptions && m_pOptions->SaveStyle == 0) return FALSE;
        const RECT& r = m_wndPlacement.rcNormalPosition;
        // The size is stored as width and height, not as corners: left 100 and right 740 are
        // written as a width of 640. The first write that fails ends the chain, and entries
        // already written stay.
        return WriteProfileString("Window", "Position", FormatPair(r.left, r.top)) &&
               WriteProfileString("Window", "Size", FormatPair(r.right - r.left, r.bottom - r.top)) &&
               WriteProfileInt("Window", "Status", static_cast<int>(m_wndPlacement.showCmd)) &&
               WriteProfileInt("Window", "Style", m_bChildMaximized);
    }
    int left = 0, top = 0, width = 0, height = 0;
    bool placed = false;
    CString position = GetProfileString("Window", "Position");
    // A missing entry is no error and merely leaves placed false, but a malformed one returns
    // before m_nCmdShow or m_bChildMaximized has been touched.
    if (!position.IsEmpty()) {
        if (!ParsePair(position, left, top)) return FALSE;
        CString size = GetProfileString("Window", "Size");
        if (!size.IsEmpty()) {
            if (!ParsePair(size, width, height)) return FALSE;
            placed = true;
        }
    }
    // The default 3 is SW_SHOWMAXIMIZED, so an ordinary start without the entry opens maximised.
    int status = static_cast<int>(GetProfileInt("Window", "Status", 3));
    // The stored state overrides only the listed start requests. Others, such as SW_HIDE or
    // SW_SHOWMINNOACTIVE, are kept as the caller gave them.
    switch (m_nCmdShow) {
    case SW_SHOWNORMAL: case SW_SHOWMINIMIZED: case SW_SHOWNOACTIVATE: case SW_SHOW:
    case SW_SHOWNA: case SW_RESTORE: case SW_SHOWDEFAULT:
        if (status == SW_SHOWMAXIMIZED) m_nCmdShow = SW_SHOWMAXIMIZED;
        break;
    default:
        break;
    }
    if (placed && (width != 0 || height != 0)) {
        if (!m_pMainWnd) return FALSE;
        WINDOWPLACEMENT wp{};
        // The size of WINDOWPLACEMENT in bytes: three 32-bit fields, two points and a rectangle,
        // 12 + 16 + 16.
        wp.length = 44;
        wp.showCmd = static_cast<UINT>(m_nCmdShow);
        wp.ptMinPosition = {-1, -1};
        wp.ptMaxPosition = {-1, -1};
        wp.rcNormalPosition = {left, top, left + width, top + height};
        m_pMainWnd->SetWindowPlacement(&wp);
    }
    m_bChildMaximized = static_cast<BOOL>(GetProfileInt("Window", "Style", 1));
    return TRUE;
}

BOOL CKladeApp::ProfileToolBar(BOOL bSave) {
    // The toolbar set has no bars yet: only the bar state and its style entry.
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (!frame) return FALSE;
    if (bSave) {
        if (m_pOptions && m_pOptions->SaveStyle == 0) return FALSE;
        frame->SaveBarState("Tool Bar\\L10\\Control");
        return TRUE;
    }
    frame->LoadBarState("Tool Bar\\L10\\Control");
    // When loading, the result is the style entry and not a sign of success: a missing or zero
    // entry gives FALSE although the bar state has been loaded.
    return GetProfileInt("Tool Bar", "Style", 0) != 0;
}

BOOL CKladeApp::ProfileStatusBar(BOOL bSave) {
    auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    CStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    if (!bar || !bar->m_hWnd) return FALSE;
    BOOL visible = (bar->GetStyle() & WS_VISIBLE) != 0;
    if (bSave) {
        if (m_pOptions && m_pOptions->SaveStyle == 0) return FALSE;
        return WriteProfileInt("Status Bar", "Style", visible ? static_cast<int>(WS_VISIBLE) : 0);
    }
    // A missing entry counts as visible. ShowControlBar is called only if the wish differs from
    // the bar's present state.
    BOOL wanted = (GetProfileInt("Status Bar", "Style", static_cast<int>(WS_VISIBLE)) & WS_VISIBLE) != 0;
    if (wanted != visible) frame->ShowControlBar(bar, wanted, FALSE);
    return TRUE;
}

BOOL CKladeApp::ProfileRuler(BOOL bSave) {
    if (bSave) {
        if (m_pOptions && m_pOptions->SaveStyle == 0) return FALSE;
        return WriteProfileInt("Ruler", "Style", m_bRulerShow);
    }
    // The value -1 stands for a missing entry and turns the ruler on; a stored 0 keeps it off.
    int style = static_cast<int>(GetProfileInt("Ruler", "Style", -1));
    m_bRulerShow = style == -1 ? TRUE : style;
    return TRUE;
}

BOOL CKladeApp::ProfileInitValues(BOOL bSave) {
    if (!m_pInitValue) return FALSE;
    if (bSave)
        m_pInitValue->Save(this);
    else
        m_pInitValue->Load(this);
    return TRUE;
}
