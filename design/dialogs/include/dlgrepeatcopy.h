// CDlgRepeatCopy: how many copies of the selection to make, how many in one
// row or column, their pitch and the direction rows fill, with a live
// preview; on OK it checks that the copies fit into their partition or the
// editing area and under the form's item limit. It changes nothing: the
// form view reads the answers through the getters and makes the copies.
#pragma once

#include "dlgres.h"
#include "numedit.h"
#include "plat/dialog.h"
#include "preview.h"
#include "spinctrl.h"

class CManageMedItm;
class CManageOvdItm;

// Bits of GetTarget and of the kinds a selection holds.
#define RCTARGET_ITEM 1
#define RCTARGET_LINE 2
#define RCTARGET_OVDTEXT 4
#define RCTARGET_GRAPH 8

// The item limit of a form.
#define RC_MAX_ITEMS 2000
// The largest count and total.
#define RC_MAX_COUNT 100

class CDlgRepeatCopy : public CDialog {
public:
    explicit CDlgRepeatCopy(CWnd* parent = nullptr);

    // The selection's bounding rectangle (internal unit); the pitches start
    // at its size, so that by default the copies touch.
    void SetBaseRect(CRect rect);

    // After IDOK: 1 to the right, 2 downwards.
    int GetDirection() const { return m_nDirection == 0 ? 1 : 2; }
    int GetTotalCount() const { return ReadCount(m_strTotal); }
    // Copies per row (to the right) or per column (downwards).
    int GetLineCount() const { return m_nDirection == 0 ? ReadCount(m_strHCount) : ReadCount(m_strVCount); }
    // The pitches in the internal unit.
    CSize GetPitch() const;
    int GetTarget() const;

    // The layout check on the dialog's values: the message number (0 when
    // the copies fit) and the adjusted vertical and horizontal counts and
    // total.
    int CheckLayout(int& vcount, int& hcount, int& total) const;
    // The input check in the order of its fields; with messages the failing
    // field gets the focus.
    BOOL CheckInput(BOOL messages);
    // A count text: trimmed, empty 0, else its leading number.
    static int ReadCount(const CString& text);

    int m_nLineTarget = 1;
    int m_nItemTarget = 1;
    int m_nGraphTarget = 1;
    int m_nOvdTextTarget = 1;
    CString m_strTotal = "1";
    CString m_strHPitch = "0";
    CString m_strHCount = "1";
    CString m_strVPitch = "0";
    CString m_strVCount = "1";
    int m_nDirection = 0;
    CManageMedItm* m_pMngMedItm = nullptr;
    CManageOvdItm* m_pMngOvdItm = nullptr;
    int m_nUnit = 1;
    CSize m_sizeEdit;
    CRect m_rectBase;
    CRepeatCopyPreview m_preview;
    CNumberEdit m_editTotal;
    CNumberEdit m_editHPitch;
    CNumberEdit m_editHCount;
    CNumberEdit m_editVPitch;
    CNumberEdit m_editVCount;
    CSpinCustomCtrl m_spinTotal{0};
    CSpinCustomCtrl m_spinHPitch{0};
    CSpinCustomCtrl m_spinHCount{0};
    CSpinCustomCtrl m_spinVPitch{0};
    CSpinCustomCtrl m_spinVCount{0};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChangeCount();
    afx_msg void OnChangeTotal();
    afx_msg void OnFocusVCount() { Stress(REPPRV_VCOUNT); }
    afx_msg void OnFocusHCount() { Stress(REPPRV_HCOUNT); }
    afx_msg void OnFocusTotal() { Stress(REPPRV_TOTAL); }
    afx_msg void OnFocusHPitch() { Stress(REPPRV_HPITCH); }
    afx_msg void OnFocusVPitch() { Stress(REPPRV_VPITCH); }
    afx_msg void OnLeaveField() { Stress(0); }
    afx_msg void OnRight();
    afx_msg void OnDown();
    afx_msg void OnTarget();
    DECLARE_MESSAGE_MAP()

private:
    // The kinds of objects the selection holds (RCTARGET_* bits).
    int SelectionKinds() const;
    void TargetsToPreview(BOOL initial);
    void Stress(int field);
    void Redraw();
    CString CountText(int id) const;
    void SetCount(int id, int value);

    BOOL m_bUpdating = FALSE;  // the dialog itself is writing a count
};
