// The paper page of the form-definition sheet and the user-size dialog.
//
// The page edits the paper kind and size (a standard paper, a custom size or
// one of the default printer's forms), the print range, the orientation,
// the line pitch, the separators, automatic underline width and preprinted
// paper, with a paper preview. Its values go into the constants block and
// the print-script members of the property data when it is left.
#pragma once

#include <vector>

#include "dlgres.h"
#include "medpagebase.h"
#include "numedit.h"
#include "paperpreview.h"
#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "spinctrl.h"
#include "textcmb.h"

struct tagmedConst;

// The dialog in which a custom paper size is typed: the caller sets the
// unit and both texts before DoModal and reads them after IDOK.
class CDlgUserSize : public CDialog {
public:
    explicit CDlgUserSize(CWnd* parent = nullptr) : CDialog(IDD_USERSIZE, parent) {}

    CNumberEdit m_editWidth;
    CNumberEdit m_editHeight;
    CSpinCustomCtrl m_spinWidth{0};
    CSpinCustomCtrl m_spinHeight{0};
    int m_nUnit = 1;
    CString m_strWidth;
    CString m_strHeight;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CPpgMedDes : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgMedDes)
public:
    CPpgMedDes();
    ~CPpgMedDes() override;

    void LoadData() override;
    // A custom paper size (1/720 inch) taken over: the print range, the
    // preview and the kept custom size follow it.
    void SetCustomSize(int w, int h);
    // The current line pitch (1/720 inch) from the pitch box's text.
    int CurrentPitch() const;

    CNumberEdit m_editWidth;
    CNumberEdit m_editHeight;
    CSpinCustomCtrl m_spinWidth{0};
    CSpinCustomCtrl m_spinHeight{0};
    CPaperPreview m_preview;
    tagmedConst* m_pMedConst = nullptr;
    int m_nUnit = 0;
    int m_bResizable = 0;
    int m_nLeastHeight = 0;
    CTooltipComboBox m_boxPaperName;
    int m_nFormCount = 0;
    CString m_strCurPaperName;
    CStringList m_lstFormNames{10};
    SIZE* m_pFormSizes = nullptr;  // millimetres, from KEEnumForms; LocalFree
    int m_nCustomWidth = 0;
    int m_nCustomHeight = 0;
    CComboBox m_boxPitch;

    CString m_strHeight;
    CString m_strWidth;
    int m_nMethod = -1;
    int m_nPaperIndex = -1;
    int m_nOrient = -1;
    int m_nHopperIndex = -1;
    int m_nSideIndex = -1;
    int m_nSeparator = -1;
    int m_nMix2Byte = 0;
    int m_nUnderline = 0;
    int m_nPaperKind = -1;
    int m_nPreprint = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnChangeRange();
    afx_msg void OnOrientation();
    afx_msg void OnSetSize();
    afx_msg void OnSelchangePaper();
    afx_msg void OnSelchangePaperName();
    afx_msg void OnKillfocusPitch();
    afx_msg void OnKillfocusPaperName();
    afx_msg void OnSetfocusPaperName();
    DECLARE_MESSAGE_MAP()

private:
    // The largest length as steps of the display unit.
    int MaxSteps() const;
    CString Length(int lp) const;
    // "%sx%s%s": width and height in the unit and its suffix; empty unless
    // both are nonzero.
    CString SizeText(int w, int h) const;
    // The size text of a printer form (millimetres).
    CString FormSizeText(SIZE mm) const;
    // A printer form's size (1/720 inch), and taking it over as the custom
    // size under its name.
    CSize FormSize(int form) const;
    void TakeForm(int form, const CString& name);
    // The index of the printer form of that name, -1 for none.
    int FindForm(const CString& name) const;
    void FillPrinterForms(const CString& printer);
    // The print range of a paper of w × h (1/720 inch) into the texts.
    void RangeFromPaper(int w, int h);
    void EnablePaperName();
    // Takes over the paper-name field's text (focus lost and gained).
    void TakePaperName(const CString& text);
    // The print height the page would store (1/720 inch).
    int TypedHeight() const;
    BOOL Refuse(UINT message, int argument, UINT focus);
};
