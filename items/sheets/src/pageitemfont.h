// The font page of text-like items: Japanese and Latin faces, style, size,
// colour, horizontal scale, the fixed pitch of each font, underline and
// strike-out, with a live sample. With several items selected every field
// opens empty (the check boxes indeterminate) and only what the user fills
// in is written.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include <memory>

#include "colorctl.h"
#include "itemfontpreview.h"
#include "itempage.h"
#include "propertydata.h"
#include "textcmb.h"

#define IDD_PAGE_ITEMFONT 757
#define IDC_FONT_JPNLABEL 4018
#define IDC_FONT_JPN 4225
#define IDC_FONT_LATINLABEL 4226
#define IDC_FONT_LATIN 4081
#define IDC_FONT_STYLELABEL 4032
#define IDC_FONT_STYLE 4083
#define IDC_FONT_SIZELABEL 4031
#define IDC_FONT_SIZE 4082
#define IDC_FONT_COLORLABEL 4009
#define IDC_FONT_COLOR 4043
#define IDC_FONT_XSCALELABEL 4227
#define IDC_FONT_XSCALE 4223
#define IDC_FONT_XSCALESPIN 4228
#define IDC_FONT_YSCALELABEL 4230
#define IDC_FONT_YSCALE 4224
#define IDC_FONT_YSCALESPIN 4231
#define IDC_FONT_PITCHGROUP 4490
#define IDC_FONT_PITCH 4055
#define IDC_FONT_JPNPITCHLABEL 4288
#define IDC_FONT_JPNPITCH 4033
#define IDC_FONT_JPNPITCHSPIN 4056
#define IDC_FONT_LATINPITCHLABEL 4287
#define IDC_FONT_LATINPITCH 4030
#define IDC_FONT_LATINPITCHSPIN 4054
#define IDC_FONT_UNDERLINE 4052
#define IDC_FONT_STRIKEOUT 4438
#define IDC_FONT_PREVIEWGROUP 4053
#define IDC_FONT_PREVIEW 750

class CPageItemFont : public CItemPage {
    DECLARE_DYNCREATE(CPageItemFont)
public:
    CPageItemFont();
    ~CPageItemFont() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyData* source) override;

    // 1 Latin font only, 2 Japanese only, 3 both.
    int GetFontUsage() const { return m_fontUsage; }
    ItemFontPreviewWnd m_preview;

    int m_colorIndex = 1;
    CString m_size, m_style, m_xScale, m_latinPitch, m_jpnPitch;
    int m_pitch = 0, m_underline = 0, m_strikeOut = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStyleChange();
    afx_msg void OnStyleEdit();
    afx_msg void OnSizeChange();
    afx_msg void OnSizeEdit();
    afx_msg void OnLatinFont();
    afx_msg void OnJapaneseFont();
    afx_msg void OnPitch();
    afx_msg void OnLatinPitchEdit();
    afx_msg void OnJapanesePitchEdit();
    afx_msg void OnXScaleEdit();
    afx_msg void OnUnderline();
    afx_msg void OnStrikeOut();
    afx_msg void OnColorChange();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void FillFontLists();
    void DecideFontUsage();
    void ApplyEnabling();
    // The index of the style text among the four names, or -1.
    int StyleIndex(CString text) const;
    void SetStyle(int index);
    // Whole 1/10 points of a size text.
    static int SizeData(const CString& text);
    void UpdatePreview();
    // The members moved into the controls.
    void ShowMembers();
    void Enable(std::initializer_list<int> ids, bool enabled);
    bool Several() const { return m_mode == PROPMODE_MULTI; }

    int m_mode = 1;
    int m_fontUsage = 0;
    BOOL m_previewWanted = TRUE;
    BOOL m_previewCreated = FALSE;
    bool m_showing = false;
    CStringList m_colorNames;
    CColorCmb m_colorCombo;
    CFontComboBox2 m_latinCombo, m_jpnCombo;
};
