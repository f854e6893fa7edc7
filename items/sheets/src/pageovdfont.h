// The font page of overlay texts: Japanese and Latin faces, style, size,
// colour, character width, spacing and underline, with a live sample.
// Several texts (mode 2) open with every field empty and write only what
// the user fills in. A QOV overlay offers its two printer faces as the
// Japanese font (the Latin one follows it), no style or underline, and on
// types 1 and 2 three character widths instead of a percentage.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "ovdpage.h"
#include "ovdstrpreview.h"
#include "textcmb.h"

#define IDD_PAGE_OVDFONT 800
#define IDC_OFONT_SIZELABEL 4085
#define IDC_OFONT_STYLELABEL 4086
#define IDC_OFONT_COLOR 4088
#define IDC_OFONT_UNDERLINE 4090
#define IDC_OFONT_PREVIEWGROUP 4091
#define IDC_OFONT_SPACESPIN 4092
#define IDC_OFONT_LATIN 4111
#define IDC_OFONT_SIZE 4112
#define IDC_OFONT_STYLE 4113
#define IDC_OFONT_COLORLABEL 4126
#define IDC_OFONT_LATINLABEL 4132
#define IDC_OFONT_SPACE 4136
#define IDC_OFONT_SPACELABEL 4215
#define IDC_OFONT_JPNLABEL 4266
#define IDC_OFONT_JPN 4267
#define IDC_OFONT_WIDTHLABEL 4278
#define IDC_OFONT_WIDTH 4279
#define IDC_OFONT_WIDTHSPIN 4280
#define IDC_OFONT_WIDTHKIND 4376

class CPageOvdFont : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdFont)
public:
    CPageOvdFont();
    ~CPageOvdFont() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyDataOvd* source) override;

    OvdStringPreviewWnd m_preview;
    int m_color = 1;
    CString m_size, m_space, m_width, m_style;
    int m_underline = 0;
    int m_widthKind = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStyleChange();
    afx_msg void OnStyleEdit();
    afx_msg void OnSizeChange();
    afx_msg void OnSizeEdit();
    afx_msg void OnSpaceEdit();
    afx_msg void OnLatinFont();
    afx_msg void OnJapaneseFont();
    afx_msg void OnUnderline();
    afx_msg void OnWidthEdit();
    afx_msg void OnColorChange();
    afx_msg void OnWidthKind();
    DECLARE_MESSAGE_MAP()

private:
    bool Qov() const { return m_ovdType != 0; }
    bool WidthKinds() const { return m_ovdType == 1 || m_ovdType == 2; }
    bool Several() const { return m_mode == OVD_MODE_FONTS; }
    int MinSize() const;
    bool SizeInRange(const CString& text) const;
    int StyleIndex(CString text) const;
    void SpacingRange();
    void ApplyEnabling();
    int InputCheck();
    void FillFontLists();
    void UpdatePreview();

    int m_mode = OVD_MODE_SINGLE;
    unsigned char m_ovdType = 0;
    int m_fontUsage = 3;
    BOOL m_listsFilled = FALSE;
    BOOL m_previewCreated = FALSE;
    CStringList m_colorNames;
    CColorCmb m_colorCombo;
    CFontComboBox2 m_latinCombo, m_jpnCombo;
};
