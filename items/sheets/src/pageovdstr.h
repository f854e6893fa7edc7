// The page of an overlay text that is no text box: its position, its text
// (one line, except for initial values), its writing direction and, on a
// QOV overlay, vertical writing, with a live sample and a diagram of the
// position. Initial values have no position.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "numedit.h"
#include "ovdpage.h"
#include "ovdstrpreview.h"
#include "preview.h"

#define IDD_PAGE_OVDSTR 813
#define IDB_OVD_POSITION 826
#define IDC_OSTR_TEXT 4089
#define IDC_OSTR_TOPLABEL 4095
#define IDC_OSTR_TOP 4097
#define IDC_OSTR_TOPSPIN 4099
#define IDC_OSTR_LEFTLABEL 4101
#define IDC_OSTR_LEFT 4104
#define IDC_OSTR_LEFTSPIN 4107
#define IDC_OSTR_DIAGRAM 4110
#define IDC_OSTR_TEXTLABEL 4124
#define IDC_OSTR_DIRLABEL 4194
#define IDC_OSTR_DIRECTION 4196
#define IDC_OSTR_PREVIEWGROUP 4198
#define IDC_OSTR_POSGROUP 4216
#define IDC_OSTR_VERTICAL 4377

class CPageOvdStr : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdStr)
public:
    CPageOvdStr();
    ~CPageOvdStr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void ResetData(CPropertyDataOvd* source) override;

    OvdStringPreviewWnd m_preview;
    CCharPrvwWnd m_diagram;
    CString m_left, m_top, m_text;
    int m_direction = -1;
    int m_vertical = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDirection();
    afx_msg void OnVertical();
    DECLARE_MESSAGE_MAP()

private:
    bool InitMode() const { return m_mode == OVD_MODE_INIT_TEXT; }
    int InputCheck();
    void CreatePreview();
    void UpdatePreview();
    void MarkDiagram(int part, int orientation = -1);

    int m_mode = OVD_MODE_SINGLE;
    unsigned char m_ovdType = 0;
    int m_sampleKind = 3;
    BOOL m_previewCreated = FALSE;
    BOOL m_diagramEnabled = TRUE;
    CStringEdit m_textEdit;
};
