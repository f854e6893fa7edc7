// The zoom page (enlarged or reduced printing, multi-up printing) and the
// binding page (gutter and origin) of the form-definition sheet. Both show
// the paper preview of the definition's paper.
#pragma once

#include "medpagebase.h"
#include "numedit.h"
#include "paperpreview.h"
#include "spinctrl.h"

struct tagmedConst;

class CPpgZoom : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgZoom)
public:
    CPpgZoom();
    void LoadData() override;
    void UpdateControls();

    tagmedConst* m_pMedConst = nullptr;
    int m_nUnit = 0;
    CNumberEdit m_editWidth;
    CNumberEdit m_editHeight;
    CNumberEdit m_editPercent;
    CSpinCustomCtrl m_spinWidth{0};
    CSpinCustomCtrl m_spinHeight{0};
    CSpinCustomCtrl m_spinPercent{0};
    CPaperPreview m_preview;
    CString m_strHeight;
    CString m_strWidth;
    CString m_strPercent;
    int m_nZoom = 0;
    int m_nZoomMode = -1;  // 0 by percentage, 1 by print size
    int m_nSizeKind = -1;  // 0 automatic, 1 typed in
    int m_nKeepRatio = 0;
    int m_nMultiUp = 0;
    int m_nMultiKind = -1;  // 0 two-up, 1 four-up across, 2 four-up down

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnClicked();
    afx_msg void OnSelchangeSizeKind();
    DECLARE_MESSAGE_MAP()

private:
    void FormSizeToTexts();
    BOOL Refuse(UINT message, UINT focus);
};

class CPpgBind : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgBind)
public:
    CPpgBind();
    void LoadData() override;
    void UpdateControls();

    int m_nUnit = 0;
    CPaperPreview m_preview;
    CNumberEdit m_editWidth;
    CNumberEdit m_editTop;
    CNumberEdit m_editLeft;
    CSpinCustomCtrl m_spinWidth{0};
    CSpinCustomCtrl m_spinTop{0};
    CSpinCustomCtrl m_spinLeft{0};
    int m_nGutter = 0;
    int m_nFromPaper = 0;
    CString m_strWidth;
    CString m_strLeft;
    CString m_strTop;
    int m_nGutterSide = -1;  // 0 left, 1 top

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnGutter();
    afx_msg void OnFromPaper();
    afx_msg void OnLeft();
    afx_msg void OnTop();
    afx_msg void OnChangeWidth();
    afx_msg void OnChangeTop();
    afx_msg void OnChangeLeft();
    DECLARE_MESSAGE_MAP()

private:
    // The origin texts from the printer margins, exchanged in landscape.
    void OriginFromMargins();
};
