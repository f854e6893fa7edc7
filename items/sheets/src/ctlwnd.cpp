// The base of the format panels.
#include "ctlwnd.h"

IMPLEMENT_DYNAMIC(CCtlWnd, CDialog)

CCtlWnd::CCtlWnd(UINT templateId, CWnd* parent) : CDialog(templateId, parent), m_templateId(templateId) {}

CCtlWnd::~CCtlWnd() = default;

BOOL CCtlWnd::CtlCreate(const CRect& rect, CWnd* parent, CWnd* after) {
    if (!Create(m_templateId, parent)) return FALSE;
    SetWindowPos(after, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    return TRUE;
}

int CCtlWnd::ToDisp() { return UpdateData(FALSE) ? 1 : 0; }

int CCtlWnd::ToData() { return UpdateData(TRUE) ? 1 : 0; }
