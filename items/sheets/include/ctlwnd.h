// A format panel: a borderless child dialog that a property page lays over
// a placeholder of its own to edit one kind of output format. The panel
// keeps its own copy of the values; the page hands them in, lets the panel
// move them to and from its controls, and takes them back.
#pragma once

#include "plat/dialog.h"

class CCtlWnd : public CDialog {
    DECLARE_DYNAMIC(CCtlWnd)
public:
    CCtlWnd(UINT templateId, CWnd* parent);
    ~CCtlWnd() override;

    // Makes the panel a child of parent over rect, after 'after' in the
    // z-order, and shows it.
    BOOL CtlCreate(const CRect& rect, CWnd* parent, CWnd* after);
    // ToData when save is non-zero, else ToDisp.
    int CtlUpdateData(int save) { return save ? ToData() : ToDisp(); }

    // Values into the controls, and back.
    virtual int ToDisp();
    virtual int ToData();

    UINT GetTemplateId() const { return m_templateId; }

private:
    UINT m_templateId;
};
