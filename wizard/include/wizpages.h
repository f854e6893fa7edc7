// The pages of the form wizard. Every page holds a pointer to the sheet's
// wizard state (set by the sheet) and moves through the page pointers of
// that state; the designer reads the paper page's public members.
#pragma once

#include "mngwizitem.h"
#include "plat/propsheet.h"
#include "textcmb.h"
#include "wizctrls.h"

// The base of the wizard's pages: the state pointer and the moves.
class CWizPage : public CPropertyPage {
    DECLARE_DYNAMIC(CWizPage)
public:
    explicit CWizPage(UINT templateId) : CPropertyPage(templateId) {}
    CMngWizItem* m_pMng = nullptr;

protected:
    // Makes `page` the active page of the sheet; the handler then returns -1.
    LRESULT Jump(CPropertyPage* page);
    // Posts the wizard buttons to the sheet.
    void Buttons(DWORD flags);
    // The previous page of the item-information choice page by the form type.
    LRESULT BackFromInfoChoice();
};

class CPpgWiz1 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz1)
public:
    CPpgWiz1();
    CWizPicture m_Picture;
    BOOL OnSetActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

class CPpgWiz1b : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz1b)
public:
    CPpgWiz1b();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;
};

class CPpgWiz2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz2)
public:
    CPpgWiz2();
    ~CPpgWiz2() override;

    BYTE m_PaperCode = 1;
    CNumberEdit m_WidthEdit;
    CNumberEdit m_LengthEdit;
    CWizSpinCtrl m_WidthSpin;
    CWizSpinCtrl m_LengthSpin;
    CTooltipComboBox m_PaperNameBox;
    CStringList m_FormNames;
    SIZE* m_pFormSizes = nullptr;  // whole millimetres, one pair per form name
    CString m_LastName;
    int m_nFormCount = 0;
    int m_nInitIndex = -1;
    CString m_InitName;
    BYTE m_InitOrientation = 0;
    CSize m_InitUserSize{0, 0};
    CWizPaperPreview m_Preview;
    int m_PaperIndex = -1;
    CString m_WidthText;
    int m_Orientation = -1;
    CString m_LengthText;
    CString m_PaperName;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

    // The paper table: portrait size (1/720 inch) and paper code by index.
    static int TableWidth(int index);
    static int TableLength(int index);
    static int TableCode(int index);
    static int IndexOfCode(int code);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangePaperSize();
    afx_msg void OnPortrait();
    afx_msg void OnLandscape();
    afx_msg void OnSelchangePaperName();
    afx_msg void OnSetfocusPaperName();
    afx_msg void OnKillfocusPaperName();
    afx_msg void OnSetButton();
    DECLARE_MESSAGE_MAP()

private:
    void FillPaperNames(const CString& printer);
    // The size of the printer form of that name (1/720 inch); false when none.
    bool FormSize(const CString& name, CSize& size) const;
    void ShowSize(CSize size);
    void PaperNameChanged(bool gainedFocus);
    bool IsLandscape() const;
};

class CPpgWiz3 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz3)
public:
    CPpgWiz3();
    CBitmap m_bmpCard;
    CBitmap m_bmpSlip;
    CBitmap m_bmpLabel;
    CBitmap m_bmpTack;
    CBitmap m_bmpSummary;
    int m_nType = -1;
    LRESULT OnWizardNext() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPicture(UINT id);
    DECLARE_MESSAGE_MAP()
};

// The detail pages of the form types and the item pages: their templates,
// buttons and moves (their fields are filled in by their own pages' code).
class CPpgWiz4Crd : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Crd)
public:
    CPpgWiz4Crd();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CPpgWiz4Den : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Den)
public:
    CPpgWiz4Den();
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
};

class CPpgWiz4Den2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Den2)
public:
    CPpgWiz4Den2();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};

class CPpgWiz4Lab : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Lab)
public:
    CPpgWiz4Lab();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CPpgWiz4Tac : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Tac)
public:
    CPpgWiz4Tac();
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
};

class CPpgWiz4Tac2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Tac2)
public:
    CPpgWiz4Tac2();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};

class CPpgWiz4Mlt : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Mlt)
public:
    CPpgWiz4Mlt();
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
};

class CPpgWiz4Mlt2 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Mlt2)
public:
    CPpgWiz4Mlt2();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};

class CPpgWiz4Mlt3 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz4Mlt3)
public:
    CPpgWiz4Mlt3();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};

class CPpgWiz5 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz5)
public:
    CPpgWiz5();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CPpgWiz51A : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz51A)
public:
    CPpgWiz51A();
    BOOL OnSetActive() override;
    // With an item-information file (m_bItemInfo), the file must load.
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CPpgWiz51B : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz51B)
public:
    CPpgWiz51B();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CPpgWizOvdtype : public CWizPage {
    DECLARE_DYNAMIC(CPpgWizOvdtype)
public:
    CPpgWizOvdtype();
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    BOOL OnInitDialog() override;
};

class CPpgWiz6 : public CWizPage {
    DECLARE_DYNAMIC(CPpgWiz6)
public:
    CPpgWiz6();
    CWizPicture m_Picture;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
