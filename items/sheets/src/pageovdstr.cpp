// The page of an overlay text that is no text box.
#include "pageovdstr.h"

#include <algorithm>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "itemlimits.h"

namespace {

int PosLimit(int unit, int which, int) { return GetOvdPropPos(unit, which, 0); }

constexpr int kUpright = 3;  // direction "下" and vertical writing

// Blanks, tabs and line breaks at the end of a text.
void CutTrailingSpace(CString& text) {
    int length = text.GetLength();
    while (length > 0) {
        const char c = text[length - 1];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
        --length;
    }
    text = text.Left(length);
}

}  // namespace

IMPLEMENT_DYNCREATE(CPageOvdStr, COvdPage)

BEGIN_MESSAGE_MAP(CPageOvdStr, COvdPage)
    ON_CBN_SELCHANGE(IDC_OSTR_DIRECTION, OnDirection)
    ON_BN_CLICKED(IDC_OSTR_VERTICAL, OnVertical)
END_MESSAGE_MAP()

CPageOvdStr::CPageOvdStr() : COvdPage(IDD_PAGE_OVDSTR) {}

CPageOvdStr::~CPageOvdStr() = default;

void CPageOvdStr::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OSTR_LEFT, m_left);
    DDX_Text(pDX, IDC_OSTR_TEXT, m_text);
    DDX_Text(pDX, IDC_OSTR_TOP, m_top);
    DDX_CBIndex(pDX, IDC_OSTR_DIRECTION, m_direction);
    DDX_Check(pDX, IDC_OSTR_VERTICAL, m_vertical);
}

BOOL CPageOvdStr::OnInitDialog() {
    COvdPage::OnInitDialog();
    m_ovdType = m_pOvdData->GetOvdType();
    m_mode = m_pOvdData->GetMode();
    m_sampleKind = m_ovdType == 0 ? 3 : 2;
    if (m_ovdType == 0) {
        Show({IDC_OSTR_VERTICAL}, false);
        Enable({IDC_OSTR_VERTICAL}, false);
    }
    const NumField rows[] = {
        {IDC_OSTR_TOP, IDC_OSTR_TOPSPIN, PosLimit, 0, 1008},
        {IDC_OSTR_LEFT, IDC_OSTR_LEFTSPIN, PosLimit, 0, 1008},
    };
    SetupNumFields(rows, 2);
    m_textEdit.SubclassDlgItem(IDC_OSTR_TEXT, this);
    // The host overlays' printers know fewer characters and no small letters.
    if (m_ovdType != 0) {
        m_textEdit.SetCheckChar(STREDIT_CHECK_PRINTER);
        m_textEdit.SetAutoConvFlg(STREDIT_CONV_SINGLEUPPER);
    } else if (InitMode()) {
        m_textEdit.SetCheckChar(STREDIT_CHECK_TEXT);
        m_textEdit.SetAutoConvFlg(STREDIT_CONV_ASTYPED);
    } else {
        m_textEdit.SetCheckChar(STREDIT_CHECK_PRINTER);
        m_textEdit.SetAutoConvFlg(STREDIT_CONV_SINGLE);
    }
    SetLoaded();
    ResetData(m_pOvdData);
    CreatePreview();
    m_preview.SetColorTable(m_pOvdData->GetColortbl());
    m_preview.SetSampleKind(m_sampleKind);
    if (m_diagramEnabled) {
        if (CWnd* holder = GetDlgItem(IDC_OSTR_DIAGRAM)) {
            m_diagram.Create("StrPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, DiagramRect(IDC_OSTR_DIAGRAM), holder,
                             IDC_OVD_CHARDIAGRAM);
            m_diagram.m_nOrient = m_pOvdData->GetOrientation();
            m_diagram.m_nSelect = 0;
            m_diagram.m_strSample = "AaBbYyZz";
        }
    }
    WriteControls();
    return TRUE;
}

void CPageOvdStr::ResetData(CPropertyDataOvd* source) {
    if (!IsLoaded() || !source) return;
    if (m_mode == OVD_MODE_SINGLE) {
        const CPoint pos = source->GetItmStrPos();
        m_left = LPText(pos.x);
        m_top = LPText(pos.y);
    } else {
        m_left.Empty();
        m_top.Empty();
        Enable({IDC_OSTR_POSGROUP, IDC_OSTR_TOP, IDC_OSTR_LEFT, IDC_OSTR_TOPLABEL, IDC_OSTR_LEFTLABEL, IDC_OSTR_TOPSPIN,
                IDC_OSTR_LEFTSPIN},
               false);
        m_diagramEnabled = FALSE;
    }
    m_text = source->GetString();
    m_textEdit.SetLimitText(999);
    const int orientation = source->GetOrientation();
    if (orientation == kUpright && source->GetMjhouko() == 0) {
        m_direction = kUpright;
        m_vertical = 1;
        Enable({IDC_OSTR_DIRECTION}, false);
    } else {
        m_direction = orientation <= 3 ? orientation : -1;
        m_vertical = 0;
        Enable({IDC_OSTR_DIRECTION}, true);
    }
    if (source == m_pOvdData) return;
    m_pOvdData->SetString(source->GetString());
    m_pOvdData->SetOrientation(source->GetOrientation());
    m_pOvdData->SetMjhouko(source->GetMjhouko());
}

void CPageOvdStr::CreatePreview() {
    if (m_previewCreated) return;
    m_previewCreated = m_preview.Create(nullptr, "FontPreview", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                        SampleRect(IDC_OSTR_PREVIEWGROUP), this, IDC_OVD_FONTPREVIEW);
}

void CPageOvdStr::UpdatePreview() {
    CreatePreview();
    if (m_previewCreated) m_preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_SAMPLE);
}

void CPageOvdStr::MarkDiagram(int part, int orientation) {
    if (!m_diagramEnabled || !m_diagram.m_hWnd) return;
    m_diagram.m_nSelect = part;
    if (orientation >= 0) m_diagram.m_nOrient = orientation;
    m_diagram.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
}

BOOL CPageOvdStr::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_SETFOCUS) {
        const int id = LOWORD(wParam);
        if (id == IDC_OSTR_TOP) MarkDiagram(0);
        else if (id == IDC_OSTR_LEFT) MarkDiagram(1);
        else if (id == IDC_OSTR_TEXT) MarkDiagram(CPrvwWnd::kNoMark);
    }
    return COvdPage::OnCommand(wParam, lParam);
}

BOOL CPageOvdStr::OnSetActive() {
    m_preview.m_font.CopyItem(m_pOvdData);
    UpdatePreview();
    return COvdPage::OnSetActive();
}

void CPageOvdStr::OnDirection() {
    if (Writing()) return;
    UpdateData(TRUE);
    const auto direction = static_cast<unsigned char>(m_direction >= 0 && m_direction <= 3 ? m_direction : 0);
    m_preview.m_font.SetOrientation(direction);
    m_preview.m_font.SetMjhouko(direction);
    UpdatePreview();
    MarkDiagram(CPrvwWnd::kNoMark, direction);
}

void CPageOvdStr::OnVertical() {
    if (Writing()) return;
    UpdateData(TRUE);
    int scale = m_pOvdData->GetStrScal();
    if (m_vertical) {
        scale = 100;
        m_direction = kUpright;
        m_vertical = 1;
        Enable({IDC_OSTR_DIRECTION}, false);
        m_preview.m_font.SetOrientation(kUpright);
        m_preview.m_font.SetMjhouko(0);
    } else {
        Enable({IDC_OSTR_DIRECTION}, true);
        const auto direction = static_cast<unsigned char>(m_direction >= 0 && m_direction <= 3 ? m_direction : 0);
        m_preview.m_font.SetOrientation(direction);
        m_preview.m_font.SetMjhouko(direction);
    }
    m_preview.m_font.SetSpace(std::max(m_pOvdData->GetSpace(), GetMinSpace(m_pOvdData->GetFontSize(), scale)));
    UpdatePreview();
    WriteControls();
}

int CPageOvdStr::InputCheck() {
    if (!InitMode()) {
        if (NumSpin(IDC_OSTR_TOP)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_OSTR_TOP, 1008, m_unit);
        if (NumSpin(IDC_OSTR_LEFT)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_OSTR_LEFT, 1008, m_unit);
    }
    CString text = m_text;
    CutTrailingSpace(text);
    if (text.IsEmpty()) return Refuse(IDC_OSTR_TEXT, 1013, m_unit);
    // A text of one line: no line break after its first character.
    if (!InitMode() && text.GetLength() > 1 && text.Find('\n', 1) != -1) return Refuse(IDC_OSTR_TEXT, 2707, m_unit);
    return 1;
}

BOOL CPageOvdStr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    CutTrailingSpace(m_text);
    m_pOvdData->SetString(m_text);
    if (!InitMode()) {
        CPoint pos(TextLP(m_left), TextLP(m_top));
        m_pOvdData->SetItmStrPos(pos);
    }
    int scale = m_pOvdData->GetStrScal();
    if (m_vertical) {
        scale = 100;
        m_pOvdData->SetOrientation(kUpright);
        m_pOvdData->SetMjhouko(0);
    } else {
        const auto direction = static_cast<unsigned char>(m_direction >= 0 && m_direction <= 3 ? m_direction : 0);
        m_pOvdData->SetOrientation(direction);
        m_pOvdData->SetMjhouko(direction);
    }
    const int least = GetMinSpace(m_pOvdData->GetFontSize(), scale);
    if (m_pOvdData->GetSpace() < least) m_pOvdData->SetSpace(least);
    return COvdPage::OnKillActive();
}

BOOL CPageOvdStr::OnApply() {
    if (InitMode()) {
        // Initial values have no place: the check puts the text in the
        // corner its direction starts from.
        const float m = DATAtoUNIT(m_unit, GetOvdPropPos(m_unit, 2, 0));
        const int farthest = UNITtoLP(m_unit, m);
        CPoint pos(0, 0);
        switch (m_pOvdData->GetOrientation()) {
            case 1: pos = CPoint(farthest, farthest); break;
            case 2: pos = CPoint(0, farthest); break;
            case 3: pos = CPoint(farthest, 0); break;
            default: break;
        }
        m_pOvdData->SetItmStrPos(pos);
    }
    int result = 0;
    {
        COvdMeasureDC measure(this);
        if (CDC* dc = measure.Get()) result = m_pOvdData->CheckArea(dc);
    }
    if (result >= 1 && result <= 4) {
        frMessageBox(5000, m_unit);
        return FALSE;
    }
    if (result == 6) {
        frMessageBox(1007, m_unit);
        return FALSE;
    }
    return COvdPage::OnApply();
}
