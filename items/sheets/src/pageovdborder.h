// The ruled-line page of overlay figures: line kind, width, colour, end
// cap and, for the user's dash kind, up to three solid and blank pairs, with
// a live sample of the figure. Several figures (mode 3) open with nothing
// chosen and write only what the user sets. A QOV overlay offers five kinds,
// a thinnest width of 0.3 point, two dash pairs in points and no end caps.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "graphpreview.h"
#include "linecmb.h"
#include "ovdpage.h"

#define IDD_PAGE_OVDBORDER 797
#define IDC_BORDER_WIDTHGROUP 4114
#define IDC_BORDER_WIDTHLABEL 4115
#define IDC_BORDER_KINDLABEL 4116
#define IDC_BORDER_WIDTH 4117
#define IDC_BORDER_KIND 4118
#define IDC_BORDER_COLORLABEL 4120
#define IDC_BORDER_COLOR 4122
#define IDC_BORDER_PREVIEWGROUP 4168
#define IDC_BORDER_CAPFLATPIC 4200
#define IDC_BORDER_CAPFLAT 4202
#define IDC_BORDER_CAPSQUARE 4204
#define IDC_BORDER_CAPROUND 4206
#define IDC_BORDER_CAPSQUAREPIC 4208
#define IDC_BORDER_CAPROUNDPIC 4210
#define IDC_BORDER_SOLID1 4346
#define IDC_BORDER_BLANK1 4347
#define IDC_BORDER_SOLID1SPIN 4348
#define IDC_BORDER_BLANK1SPIN 4349
#define IDC_BORDER_SOLID2 4350
#define IDC_BORDER_SOLID2SPIN 4351
#define IDC_BORDER_SOLID3 4352
#define IDC_BORDER_SOLID3SPIN 4353
#define IDC_BORDER_BLANK2 4354
#define IDC_BORDER_BLANK2SPIN 4355
#define IDC_BORDER_BLANK3 4356
#define IDC_BORDER_BLANK3SPIN 4357
#define IDC_BORDER_DASHGROUP 4358
#define IDC_BORDER_SOLIDLABEL 4359
#define IDC_BORDER_PAIR2 4371
#define IDC_BORDER_PAIR3 4372
#define IDC_BORDER_PAIR1LABEL 4373
#define IDC_BORDER_BLANKLABEL 4374
#define IDB_BORDER_CAPFLAT 814
#define IDB_BORDER_CAPROUND 815
#define IDB_BORDER_CAPSQUARE 816

class CPageOvdBorder : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdBorder)
public:
    CPageOvdBorder();
    ~CPageOvdBorder() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void ResetData(CPropertyDataOvd* source) override;

    // The line kind of a combo code (kind 1 for a code outside the table)
    // and its wave width (0 for the kinds that are no wave).
    static int KindOfCode(int code);
    static int WaveOfCode(int code);
    // The code of a stored kind and wave width: 0 for a kind without one,
    // -1 for a wave whose width is neither 15 nor 30.
    static int CodeOfKind(int kind, int wave);

    GraphPreviewWnd m_preview;
    int m_color = -1;
    int m_endCap = -1;
    int m_kind = -1;  // index into the code table
    CString m_width;
    CString m_solid[3], m_blank[3];
    int m_pair2 = 0, m_pair3 = 0;
    int m_pairIndex = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnKindChange();
    afx_msg void OnColorChange();
    afx_msg void OnWidthSelect();
    afx_msg void OnWidthEdit();
    afx_msg void OnEndCap();
    afx_msg void OnDashEdit();
    afx_msg void OnPair2();
    afx_msg void OnPair3();
    DECLARE_MESSAGE_MAP()

private:
    bool Qov() const { return m_ovdType != 0; }
    bool InitMode() const { return m_mode == OVD_MODE_INIT_GRAPH || m_mode == OVD_MODE_INIT_RULED; }
    bool LineShown() const { return m_pOvdData->GetLineDsp() != 0; }
    // The code of the kind choice, -1 for none.
    int SelectedCode() const;
    int IndexOfCode(int code) const;
    void FillKindList();
    void FillWidthList(int kind);
    void ApplyEnabling();
    void EnableDashEdits(int count);
    void DashPatternRule(int kind);
    void ShowDashPattern(int pairIndex);
    void PatternToPreview();
    int ClampDash(int length) const;
    CString WidthText(int width) const;
    int InputCheck();
    void RepaintSamples();
    void UpdatePreview();
    void Write() { WriteControls(); }
    void Read() { UpdateData(TRUE); }

    int m_mode = OVD_MODE_SINGLE;
    unsigned char m_ovdType = 0;
    int m_codes[12] = {};
    int m_widths[9] = {};
    int m_widthCount = 0;
    BOOL m_previewCreated = FALSE;
    CStringList m_colorNames, m_kindNames, m_widthTexts;
    CLineStyleCmb m_kindCombo;
    CLineWidthCmb m_widthCombo;
    CColorCmb m_colorCombo;
};
