// The new-form choice: the form wizard, a blank form or a new overlay. The
// host sets the two options, runs DoModal and on IDOK reads m_nSelect
// (0 wizard, 1 blank form, 2 new overlay); the dialog starts nothing.
#pragma once

#include "plat/dialog.h"

class CDlgSelect : public CDialog {
public:
    explicit CDlgSelect(CWnd* parent = nullptr);
    ~CDlgSelect() override;
    void SetOvdOption(int offer) { m_bOvdOption = offer; }
    void SetNoBlank(int hide) { m_bNoBlank = hide; }

    int m_bOvdOption = 0;
    int m_bNoBlank = 0;
    int m_nSelect = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Moves a control's left-top corner onto that of `place`, keeping its size and z-order.
    void MoveCtlWindow(CWnd* control, CWnd* place);
};
