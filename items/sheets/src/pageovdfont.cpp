// The font page of overlay texts.
#include "pageovdfont.h"

#include <cmath>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "fontfaces.h"
#include "itemlimits.h"

namespace {

constexpr UINT kFirstStyleName = 140, kFirstSizeName = 145;
constexpr int kMaxSize = 3000;

using fontpage::BoldOf;
using fontpage::ItalicOf;
using fontpage::StyleOf;

// The spacing runs from the smallest the largest size and width allow;
// the width from 1 to 200 percent (999 on type 3, the extra argument).
int SpaceLimit(int unit, int which, int) {
    return which == 1 ? GetOvdPropSpace(unit, 1, kMaxSize, 200) : GetOvdPropSpace(unit, 2, 0, 0);
}
int WidthLimit(int, int which, int kind) { return GetPropScal(which, kind); }

// Character widths of the width kinds: standard, half, flat.
const int kKindWidths[3] = {100, 50, 200};

}  // namespace

IMPLEMENT_DYNCREATE(CPageOvdFont, COvdPage)

BEGIN_MESSAGE_MAP(CPageOvdFont, COvdPage)
    ON_CBN_SELCHANGE(IDC_OFONT_STYLE, OnStyleChange)
    ON_CBN_EDITUPDATE(IDC_OFONT_STYLE, OnStyleEdit)
    ON_CBN_SELCHANGE(IDC_OFONT_SIZE, OnSizeChange)
    ON_CBN_EDITUPDATE(IDC_OFONT_SIZE, OnSizeEdit)
    ON_EN_UPDATE(IDC_OFONT_SPACE, OnSpaceEdit)
    ON_CONTROL(0, IDC_OFONT_LATIN, OnLatinFont)
    ON_CONTROL(0, IDC_OFONT_JPN, OnJapaneseFont)
    ON_BN_CLICKED(IDC_OFONT_UNDERLINE, OnUnderline)
    ON_EN_UPDATE(IDC_OFONT_WIDTH, OnWidthEdit)
    ON_CBN_SELCHANGE(IDC_OFONT_COLOR, OnColorChange)
    ON_CBN_SELCHANGE(IDC_OFONT_WIDTHKIND, OnWidthKind)
END_MESSAGE_MAP()

CPageOvdFont::CPageOvdFont() : COvdPage(IDD_PAGE_OVDFONT) {}

CPageOvdFont::~CPageOvdFont() = default;

void CPageOvdFont::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_OFONT_COLOR, m_color);
    DDX_CBStringExact(pDX, IDC_OFONT_SIZE, m_size);
    DDX_Text(pDX, IDC_OFONT_SPACE, m_space);
    DDX_Text(pDX, IDC_OFONT_WIDTH, m_width);
    DDX_Check(pDX, IDC_OFONT_UNDERLINE, m_underline);
    DDX_CBStringExact(pDX, IDC_OFONT_STYLE, m_style);
    DDX_CBIndex(pDX, IDC_OFONT_WIDTHKIND, m_widthKind);
}

int CPageOvdFont::MinSize() const {
    return GetPropFontSize(1, m_ovdType == 3 && m_mode != OVD_MODE_INIT_TEXT ? 1 : 0);
}

bool CPageOvdFont::SizeInRange(const CString& text) const {
    const int size = UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(text));
    return size >= MinSize() && size <= GetPropFontSize(2, 0);
}

BOOL CPageOvdFont::OnInitDialog() {
    COvdPage::OnInitDialog();
    m_ovdType = m_pOvdData->GetOvdType();
    if (Qov()) Show({IDC_OFONT_UNDERLINE}, false);
    if (!WidthKinds()) {
        Show({IDC_OFONT_WIDTHKIND}, false);
    } else {
        Show({IDC_OFONT_WIDTH, IDC_OFONT_WIDTHSPIN}, false);
        MoveCtlWindow(this, GetDlgItem(IDC_OFONT_WIDTHKIND), GetDlgItem(IDC_OFONT_WIDTH));
    }
    m_mode = m_pOvdData->GetMode();
    m_fontUsage = Qov() ? 2 : 3;

    const NumField rows[] = {
        {IDC_OFONT_SPACE, IDC_OFONT_SPACESPIN, SpaceLimit, 0, 1014},
        {IDC_OFONT_WIDTH, IDC_OFONT_WIDTHSPIN, WidthLimit, OVD_UNIT_PERCENT, 505, m_ovdType == 3 ? 3 : 0},
    };
    SetupNumFields(rows, 2);
    NumEdit(IDC_OFONT_SPACE)->OkMinus(1);
    NumEdit(IDC_OFONT_WIDTH)->AddUnit(GetUNITStr(OVD_UNIT_PERCENT));
    NumEdit(IDC_OFONT_WIDTH)->OkDec(0);

    m_latinCombo.SubclassDlgItem(IDC_OFONT_LATIN, this);
    m_jpnCombo.SubclassDlgItem(IDC_OFONT_JPN, this);
    if (Qov()) m_jpnCombo.SetOvdColorChg(1);
    m_colorCombo.SubclassDlgItem(IDC_OFONT_COLOR, this);
    LoadColorNames(m_colorNames);
    m_colorCombo.m_pNameList = &m_colorNames;
    m_colorCombo.m_pColorTable = ColorTable();
    m_colorCombo.m_nColorCount = ColorCount();
    m_colorCombo.LoadList();

    SendDlgItemMessage(IDC_OFONT_SIZE, CB_LIMITTEXT, static_cast<WPARAM>(GetPropLimit(kMaxSize) + 1));
    m_latinCombo.LimitText(32);
    m_jpnCombo.LimitText(32);
    m_latinCombo.SetRecentNum(0);
    m_jpnCombo.SetRecentNum(0);
    FillFontLists();
    if (CComboBox* style = Combo(IDC_OFONT_STYLE))
        for (int i = 0; i < GetPropFontStyleCnt(); ++i)
            style->AddString(MyLoadString(kFirstStyleName + static_cast<UINT>(i)));
    if (CComboBox* size = Combo(IDC_OFONT_SIZE))
        for (int i = 0; i < GetPropFontSizeCnt(); ++i)
            size->AddString(MyLoadString(kFirstSizeName + static_cast<UINT>(i)));
    m_listsFilled = TRUE;
    SetLoaded();

    if (Several()) {
        // Only what is set now reaches the texts.
        m_pOvdData->FlgClear();
        SendDlgItemMessage(IDC_OFONT_UNDERLINE, BM_SETSTYLE, BS_AUTO3STATE, 1);
        m_underline = Qov() ? 0 : 2;
        // Nothing chosen: a drop-down list shows no face.
        m_latinCombo.SetCurSel(-1);
        m_jpnCombo.SetCurSel(-1);
        m_latinCombo.SetWindowText("");
        m_jpnCombo.SetWindowText("");
        m_color = -1;
        m_size.Empty();
        m_width.Empty();
        m_space.Empty();
        m_style.Empty();
        m_widthKind = -1;
        NumSpin(IDC_OFONT_SPACE)->m_strDefault = "0";
        NumSpin(IDC_OFONT_WIDTH)->m_strDefault = "100";
    } else {
        ResetData(m_pOvdData);
    }
    m_preview.SetChkULine(m_pOvdData->IsChkULine());
    UpdatePreview();
    m_preview.SetColorTable(m_pOvdData->GetColortbl());
    m_preview.SetSampleKind(m_fontUsage);
    return TRUE;
}

void CPageOvdFont::FillFontLists() {
    if (Qov()) {
        for (UINT id : {555u, 556u}) m_jpnCombo.AddFont(MyLoadString(id), 1, 0, 0, 0);
        return;
    }
    fontpage::AddFaces(m_latinCombo, m_jpnCombo);
}

int CPageOvdFont::StyleIndex(CString text) const {
    MyTrim(3, text);
    for (int i = 0; i < GetPropFontStyleCnt(); ++i)
        if (text == CString(MyLoadString(kFirstStyleName + static_cast<UINT>(i)))) return i;
    return -1;
}

void CPageOvdFont::ResetData(CPropertyDataOvd* source) {
    if (!m_listsFilled || !source) return;
    m_latinCombo.SetFontText(source->GetFontName());
    m_jpnCombo.SetFontText(source->GetFontName2());
    m_color = source->GetFontColor();
    const unsigned short size = source->GetFontSize();
    m_size = UNITftostr(OVD_UNIT_POINT, DATAtoUNIT(OVD_UNIT_POINT, size));
    if (CComboBox* sizeCombo = Combo(IDC_OFONT_SIZE)) {
        const int preset = MjSize_SetCursol(size);
        if (preset != -1) sizeCombo->SetCurSel(preset);
    }
    const int style = StyleOf(source->GetFontBold(), source->GetFontItalic());
    if (CComboBox* styleCombo = Combo(IDC_OFONT_STYLE)) styleCombo->SetCurSel(style);
    m_style = MyLoadString(kFirstStyleName + static_cast<UINT>(style));
    m_underline = source->GetFontUnderline();
    int width = source->GetStrScal();
    if (WidthKinds()) {
        // Only the three widths of the kinds exist there.
        if (width <= 50) width = 50, m_widthKind = 1;
        else if (width == 200) m_widthKind = 2;
        else width = 100, m_widthKind = 0;
        m_width.Format("%d", width);
    } else {
        m_width = UNITftostr(OVD_UNIT_PERCENT, static_cast<float>(width));
    }
    if (m_mode == OVD_MODE_INIT_TEXT) Enable({IDC_OFONT_WIDTHKIND}, false);
    NumSpin(IDC_OFONT_SPACE)->m_strDefault = m_space;
    NumSpin(IDC_OFONT_WIDTH)->m_strDefault = m_width;
    if (source == m_pOvdData) return;
    m_pOvdData->SetFontName(source->GetFontName());
    m_pOvdData->SetFontName2(source->GetFontName2());
    m_pOvdData->SetFontColor(source->GetFontColor());
    m_pOvdData->SetFontSize(source->GetFontSize());
    m_pOvdData->SetFontBold(source->GetFontBold());
    m_pOvdData->SetFontItalic(source->GetFontItalic());
    m_pOvdData->SetFontUnderline(source->GetFontUnderline());
    m_pOvdData->SetStrScal(static_cast<short>(width));
    m_pOvdData->SetSpace(source->GetSpace());
}

void CPageOvdFont::SpacingRange() {
    const int size = UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(m_size));
    int width = UNITtoDATA(OVD_UNIT_PERCENT, UNITstrtof(m_width));
    // Upright characters in a column keep their full width.
    if (m_pOvdData->GetOrientation() == 3 && m_pOvdData->GetMjhouko() == 0) width = 100;
    NumSpin(IDC_OFONT_SPACE)->SetRange(GetOvdPropSpace(m_unit, 1, size, width), GetOvdPropSpace(m_unit, 2, 0, 0));
}

void CPageOvdFont::ApplyEnabling() {
    const unsigned char alignment = m_pOvdData->GetAlignment();
    Enable({IDC_OFONT_SPACELABEL, IDC_OFONT_SPACE, IDC_OFONT_SPACESPIN}, alignment != 3);
    Enable({IDC_OFONT_WIDTHLABEL, IDC_OFONT_WIDTH, IDC_OFONT_WIDTHSPIN}, alignment != 4);
    if (m_fontUsage == 2) Enable({IDC_OFONT_LATINLABEL, IDC_OFONT_LATIN}, false);
    if (Qov()) Enable({IDC_OFONT_UNDERLINE, IDC_OFONT_STYLELABEL, IDC_OFONT_STYLE}, false);
}

void CPageOvdFont::UpdatePreview() {
    if (!m_previewCreated)
        m_previewCreated = m_preview.Create(nullptr, "FontPreview", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                            SampleRect(IDC_OFONT_PREVIEWGROUP), this, IDC_OVD_FONTPREVIEW);
    if (m_previewCreated) m_preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_SAMPLE);
}

BOOL CPageOvdFont::OnSetActive() {
    if (!Several()) {
        m_preview.m_font.CopyItem(m_pOvdData);
        if (m_pOvdData->IsTextBox()) {
            const unsigned char direction = m_pOvdData->IsVertical() ? 3 : 0;
            m_preview.m_font.SetOrientation(direction);
            m_preview.m_font.SetMjhouko(direction);
        }
        SpacingRange();
        // A spacing below the smallest the size and width allow shows as that.
        int low = 0, high = 0;
        NumSpin(IDC_OFONT_SPACE)->GetRange(low, high);
        const float least = DATAtoUNIT(m_unit, low);
        float space = LPtoUNIT(m_unit, m_pOvdData->GetSpace());
        if (space < least) space = least;
        m_space = UNITftostr(m_unit, space);
        m_preview.m_font.SetSpace(UNITtoLP(m_unit, space));
    }
    ApplyEnabling();
    WriteControls();
    UpdatePreview();
    return COvdPage::OnSetActive();
}

int CPageOvdFont::InputCheck() {
    if (!(Several() && m_style.IsEmpty()) && StyleIndex(m_style) == -1) return Refuse(IDC_OFONT_STYLE, 4005, 0);
    if (!(Several() && m_size.IsEmpty())) {
        const double scaled = std::trunc(UNITstrtof(m_size) * std::pow(10.0, GetUNITDec(OVD_UNIT_POINT)));
        if (scaled < MinSize() || scaled > GetPropFontSize(2, 0))
            return Refuse(IDC_OFONT_SIZE, MinSize() == 10 ? 2705 : 2706, 0);
    }
    const int width = NumSpin(IDC_OFONT_WIDTH)->NumCheck();
    if (width != NUMCHECK_OK && !(Several() && width == NUMCHECK_EMPTY))
        return Refuse(IDC_OFONT_WIDTH, m_ovdType == 3 ? 508 : 505, 0);
    const int space = NumSpin(IDC_OFONT_SPACE)->NumCheck();
    if (space != NUMCHECK_OK && !(Several() && space == NUMCHECK_EMPTY)) return Refuse(IDC_OFONT_SPACE, 1014, 0);
    return 1;
}

BOOL CPageOvdFont::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    CString latin, japanese;
    m_latinCombo.GetFontFace(latin);
    m_jpnCombo.GetFontFace(japanese);
    if (!latin.IsEmpty()) m_pOvdData->SetFontName(latin);
    if (!japanese.IsEmpty()) {
        m_pOvdData->SetFontName2(japanese);
        // A QOV text has one face for both.
        if (Qov()) m_pOvdData->SetFontName(japanese);
    }
    if (m_color > -1) m_pOvdData->SetFontColor(m_color);
    if (!m_size.IsEmpty())
        m_pOvdData->SetFontSize(static_cast<unsigned short>(UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(m_size))));
    if (const int style = StyleIndex(m_style); style != -1) {
        m_pOvdData->SetFontBold(BoldOf(style));
        m_pOvdData->SetFontItalic(ItalicOf(style));
    }
    if (m_underline != 2) m_pOvdData->SetFontUnderline(m_underline);
    if (!m_width.IsEmpty()) m_pOvdData->SetStrScal(static_cast<short>(UNITstrtof(m_width)));
    if (!m_space.IsEmpty()) m_pOvdData->SetSpace(TextLP(m_space));
    return COvdPage::OnKillActive();
}

void CPageOvdFont::OnStyleChange() {
    if (Writing()) return;
    const CComboBox* style = Combo(IDC_OFONT_STYLE);
    const int index = style ? style->GetCurSel() : -1;
    if (index >= 0 && index < 4) {
        m_preview.m_font.SetFontBold(BoldOf(index));
        m_preview.m_font.SetFontItalic(ItalicOf(index));
    }
    UpdatePreview();
}

void CPageOvdFont::OnStyleEdit() {
    if (Writing()) return;
    UpdateData(TRUE);
    const int index = StyleIndex(m_style);
    if (index != -1) {
        m_preview.m_font.SetFontBold(BoldOf(index));
        m_preview.m_font.SetFontItalic(ItalicOf(index));
    }
    UpdatePreview();
}

void CPageOvdFont::OnSizeChange() {
    if (Writing()) return;
    UpdateData(TRUE);
    CComboBox* size = Combo(IDC_OFONT_SIZE);
    const int index = size ? size->GetCurSel() : -1;
    if (index >= 0) {
        CString text;
        size->GetLBText(index, text);
        if (SizeInRange(text)) {
            m_size = text;
            if (!Several()) SpacingRange();
            m_preview.m_font.SetFontSize(static_cast<unsigned short>(UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(text))));
            WriteControls();
        }
    }
    UpdatePreview();
}

void CPageOvdFont::OnSizeEdit() {
    if (Writing()) return;
    UpdateData(TRUE);
    if (SizeInRange(m_size)) {
        if (!Several()) SpacingRange();
        m_preview.m_font.SetFontSize(static_cast<unsigned short>(UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(m_size))));
    }
    UpdatePreview();
}

void CPageOvdFont::OnSpaceEdit() {
    if (Writing()) return;
    UpdateData(TRUE);
    if (NumSpin(IDC_OFONT_SPACE)->NumCheck() == NUMCHECK_OK) m_preview.m_font.SetSpace(TextLP(m_space));
    UpdatePreview();
}

void CPageOvdFont::OnLatinFont() {
    if (Writing()) return;
    CString face;
    m_latinCombo.GetFontFace(face);
    m_preview.m_font.SetFontName(face);
    UpdatePreview();
}

void CPageOvdFont::OnJapaneseFont() {
    if (Writing()) return;
    CString face;
    m_jpnCombo.GetFontFace(face);
    m_preview.m_font.SetFontName2(face);
    UpdatePreview();
}

void CPageOvdFont::OnUnderline() {
    if (Writing()) return;
    UpdateData(TRUE);
    m_preview.m_font.SetFontUnderline(m_underline);
    UpdatePreview();
}

void CPageOvdFont::OnWidthEdit() {
    if (Writing()) return;
    UpdateData(TRUE);
    if (NumSpin(IDC_OFONT_WIDTH)->NumCheck() == NUMCHECK_OK) {
        if (!Several()) SpacingRange();
        m_preview.m_font.SetStrScal(static_cast<short>(UNITtoDATA(OVD_UNIT_PERCENT, UNITstrtof(m_width))));
    }
    UpdatePreview();
}

void CPageOvdFont::OnColorChange() {
    if (Writing()) return;
    UpdateData(TRUE);
    if (m_color >= 0) m_preview.m_font.SetFontColor(m_color);
    UpdatePreview();
}

void CPageOvdFont::OnWidthKind() {
    if (Writing()) return;
    UpdateData(TRUE);
    const int width = m_widthKind >= 0 && m_widthKind < 3 ? kKindWidths[m_widthKind] : 100;
    m_width.Format("%d", width);
    if (!Several()) SpacingRange();
    WriteControls();
    m_preview.m_font.SetStrScal(static_cast<short>(width));
    UpdatePreview();
}
