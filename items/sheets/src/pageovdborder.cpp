// The ruled-line page of overlay figures.
#include "pageovdborder.h"

#include <algorithm>
#include <cstdlib>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "itemlimits.h"

namespace {

// Filler for the unused slots of m_codes. It lies outside the code range, so IndexOfCode cannot
// match a real code there, and KindOfCode turns it into kind 1.
constexpr int kNoCode = 99;
// Codes are positions in kCodeKinds. The two wave codes come last, so a search by kind alone can
// stop before them.
constexpr int kUserCode = 7, kHeavyCode = 8, kWaveSmallCode = 9, kWaveLargeCode = 10;
constexpr int kCodeCount = 11;
// Line kind and wave width of each code.
const int kCodeKinds[kCodeCount] = {1, 2, 3, 4, 8, 9, 10, OVD_LINEKIND_USER, OVD_LINEKIND_THICK,
                                    OVD_LINEKIND_WAVE, OVD_LINEKIND_WAVE};
// Kinds the line-kind list draws its entries with.
const int kSampleKinds[] = {1, 2, 3, 4, 8, 9, 10, 6, 11, 12, 12, 5};
// Runs parallel to kQovCodes: entry 4 is code 7 and is drawn with sample kind 6, as entry 7 of
// kSampleKinds is. A change to one table needs the same change to the other.
const int kQovSampleKinds[] = {1, 2, 3, 4, 6};
const int kQovCodes[] = {0, 1, 2, 3, 7};

// Widths are in tenths of a point, so 2 is 0.2 point and 35 is 3.5. The heavy widths are the last
// four standard ones, which lets FillWidthList reuse the same strings from a later start.
const int kStandardWidths[] = {2, 5, 10, 15, 20, 25, 30, 35};
const int kHeavyWidths[] = {20, 25, 30, 35};
const int kWaveWidths[] = {2, 5};

// The end cap of each radio, and back.
const int kCapOfRadio[] = {2, 1, 0};
// Inverse of kCapOfRadio: cap 2 is radio 0, cap 1 is radio 1, and cap 0 or any other value is
// radio 2.
int RadioOfCap(int cap) { return cap == 1 ? 1 : cap == 2 ? 0 : 2; }

struct DashField {
    int edit, spin;
};
// Solid 1, blank 1, solid 2, blank 2, solid 3, blank 3.
const DashField kDash[6] = {{IDC_BORDER_SOLID1, IDC_BORDER_SOLID1SPIN}, {IDC_BORDER_BLANK1, IDC_BORDER_BLANK1SPIN},
                            {IDC_BORDER_SOLID2, IDC_BORDER_SOLID2SPIN}, {IDC_BORDER_BLANK2, IDC_BORDER_BLANK2SPIN},
                            {IDC_BORDER_SOLID3, IDC_BORDER_SOLID3SPIN}, {IDC_BORDER_BLANK3, IDC_BORDER_BLANK3SPIN}};

// Limit callback of the dash fields: 1 asks for the lower limit, anything else gets the upper
// limit handed over as extra.
int DashLimit(int, int which, int extra) { return which == 1 ? 1 : extra; }

// Number of lengths for a pair index: 0 gives 2, 1 gives 4, and everything else, -1 included,
// gives 6.
int CountOfPairIndex(int index) { return index == 0 ? 2 : index == 1 ? 4 : 6; }

}  // namespace

IMPLEMENT_DYNCREATE(CPageOvdBorder, COvdPage)

BEGIN_MESSAGE_MAP(CPageOvdBorder, COvdPage)
    ON_CBN_SELCHANGE(IDC_BORDER_KIND, OnKindChange)
    ON_CBN_SELCHANGE(IDC_BORDER_COLOR, OnColorChange)
    ON_CBN_SELCHANGE(IDC_BORDER_WIDTH, OnWidthSelect)
    ON_CBN_EDITUPDATE(IDC_BORDER_WIDTH, OnWidthEdit)
    ON_BN_CLICKED(IDC_BORDER_CAPFLAT, OnEndCap)
    ON_BN_CLICKED(IDC_BORDER_CAPSQUARE, OnEndCap)
    ON_BN_CLICKED(IDC_BORDER_CAPROUND, OnEndCap)
    ON_EN_CHANGE(IDC_BORDER_SOLID1, OnDashEdit)
    ON_EN_CHANGE(IDC_BORDER_BLANK1, OnDashEdit)
    ON_EN_CHANGE(IDC_BORDER_SOLID2, OnDashEdit)
    ON_EN_CHANGE(IDC_BORDER_BLANK2, OnDashEdit)
    ON_EN_CHANGE(IDC_BORDER_SOLID3, OnDashEdit)
    ON_EN_CHANGE(IDC_BORDER_BLANK3, OnDashEdit)
    ON_BN_CLICKED(IDC_BORDER_PAIR2, OnPair2)
    ON_BN_CLICKED(IDC_BORDER_PAIR3, OnPair3)
END_MESSAGE_MAP()

CPageOvdBorder::CPageOvdBorder() : COvdPage(IDD_PAGE_OVDBORDER) {}

CPageOvdBorder::~CPageOvdBorder() = default;

// OnKindChange passes the result of SelectedCode unchecked, so the bounds test has to catch both
// -1 and the filler 99.
int CPageOvdBorder::KindOfCode(int code) { return code >= 0 && code < kCodeCount ? kCodeKinds[code] : 1; }

int CPageOvdBorder::WaveOfCode(int code) {
    return code == kWaveSmallCode ? 15 : code == kWaveLargeCode ? 30 : 0;
}

int CPageOvdBorder::CodeOfKind(int kind, int wave) {
    // Both wave codes share one kind, so the wave width has to decide between them.
    if (kind == OVD_LINEKIND_WAVE) return wave == 15 ? kWaveSmallCode : wave == 30 ? kWaveLargeCode : -1;
    // Starts at 1 because code 0 is also the fallback below: kind 1 falls through and gives 0,
    // while kind 8 is found at code 4.
    for (int code = 1; code < kWaveSmallCode; ++code)
        if (kCodeKinds[code] == kind) return code;
    return 0;
}

void CPageOvdBorder::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_BORDER_COLOR, m_color);
    DDX_CBIndex(pDX, IDC_BORDER_KIND, m_kind);
    // The text is exchanged rather than an index, because the user may type a width that is not in
    // the list.
    DDX_CBStringExact(pDX, IDC_BORDER_WIDTH, m_width);
    DDX_Radio(pDX, IDC_BORDER_CAPFLAT, m_endCap);
    // kDash alternates solid and blank, so pair p has its solid length at 2p and its blank length
    // at 2p + 1.
    for (int pair = 0; pair < 3; ++pair) {
        DDX_Text(pDX, kDash[2 * pair].edit, m_solid[pair]);
        DDX_Text(pDX, kDash[2 * pair + 1].edit, m_blank[pair]);
    }
    DDX_Check(pDX, IDC_BORDER_PAIR2, m_pair2);
    DDX_Check(pDX, IDC_BORDER_PAIR3, m_pair3);
}

BOOL CPageOvdBorder::OnInitDialog() {
    COvdPage::OnInitDialog();
    // Type and mode come first: Qov() and InitMode() read them, and the code table, the lists and
    // the field limits below depend on the answers.
    m_ovdType = m_pOvdData->GetOvdType();
    m_mode = m_pOvdData->GetMode();
    // The array starts out as zeros and 0 is a real code, so each slot is marked unused before the
    // offered codes are filled in.
    for (int& code : m_codes) code = kNoCode;
    if (Qov()) std::copy(std::begin(kQovCodes), std::end(kQovCodes), m_codes);
    else
        for (int i = 0; i < kCodeCount; ++i) m_codes[i] = i;

    m_colorCombo.SubclassDlgItem(IDC_BORDER_COLOR, this);
    LoadColorNames(m_colorNames);
    // The combo receives the address of the list, which is why the names live in a member and not
    // in a local variable.
    m_colorCombo.m_pNameList = &m_colorNames;
    m_colorCombo.m_pColorTable = ColorTable();
    m_colorCombo.m_nColorCount = ColorCount();
    m_colorCombo.LoadList();

    m_kindCombo.SubclassDlgItem(IDC_BORDER_KIND, this);
    FillKindList();
    m_widthCombo.SubclassDlgItem(IDC_BORDER_WIDTH, this);
    FillWidthList(m_pOvdData->GetLineKind());
    m_widthCombo.LimitText(GetPropLimit(200) + 1);

    // Dash lengths: whole numbers 1 to 10 on the standard overlay, points
    // with their decimals on a QOV overlay.
    const int high = Qov() ? 3000 : 10;
    const NumField rows[] = {
        {kDash[0].edit, kDash[0].spin, DashLimit, kCountField, 0, high},
        {kDash[1].edit, kDash[1].spin, DashLimit, kCountField, 0, high},
        {kDash[2].edit, kDash[2].spin, DashLimit, kCountField, 0, high},
        {kDash[3].edit, kDash[3].spin, DashLimit, kCountField, 0, high},
        {kDash[4].edit, kDash[4].spin, DashLimit, kCountField, 0, high},
        {kDash[5].edit, kDash[5].spin, DashLimit, kCountField, 0, high},
    };
    SetupNumFields(rows, 6);
    if (Qov()) {
        for (const DashField& field : kDash) {
            NumSpin(field.edit)->SetDec(GetUNITDec(OVD_UNIT_POINT));
            NumEdit(field.edit)->OkDec(1);
            NumEdit(field.edit)->AddUnit(GetUNITStr(OVD_UNIT_POINT));
        }
    }

    if (m_mode == OVD_MODE_GRAPHS) {
        // Only what the user sets reaches the figures.
        m_pOvdData->FlgClear();
        // -1 and the empty text mean "not chosen". OnKillActive skips such fields, so each figure
        // keeps its own value for them.
        m_color = m_kind = -1;
        m_width.Empty();
        if (Qov()) m_endCap = 0;
    } else {
        // Must precede ResetData, which returns at once while the page is not marked as loaded.
        SetLoaded();
        ResetData(m_pOvdData);
    }
    UpdatePreview();
    return TRUE;
}

// Builds the kind list from m_codes, which must be filled already. Wave lines are offered for
// several figures or for a single one of graph kind 0; a standard overlay otherwise ends with the
// heavy line, giving 9 entries instead of 11.
void CPageOvdBorder::FillKindList() {
    m_kindNames.RemoveAll();
    const bool waves = (m_mode == OVD_MODE_SINGLE && m_pOvdData->GetGraphKind() == 0) || m_mode == OVD_MODE_GRAPHS;
    const int count = Qov() ? 5 : waves ? kCodeCount : kHeavyCode + 1;
    // The string follows the code, not the list position: the fifth QOV entry is code 7 and loads
    // string 527.
    for (int i = 0; i < count; ++i) m_kindNames.AddTail(MyLoadString(520 + static_cast<UINT>(m_codes[i])));
    m_kindCombo.m_pNameList = &m_kindNames;
    m_kindCombo.m_pKindTable = Qov() ? kQovSampleKinds : kSampleKinds;
    m_kindCombo.m_nKindCount = count;
    const COLORREF* table = m_pOvdData->GetColortbl();
    m_kindCombo.m_crColor = table ? static_cast<COLORREF>(table[m_pOvdData->GetLineColor()]) : RGB(0, 0, 0);
    m_kindCombo.LoadList();
}

// Fills the width list for one line kind and keeps the matching values in m_widths, so that a list
// position found in OnWidthSelect can be turned into a width. Called again whenever the kind
// changes.
void CPageOvdBorder::FillWidthList(int kind) {
    const int* values = kStandardWidths;
    int count = 8;
    UINT firstText = 260;
    // Heavy lines start at string 264, which is four past 260, because their widths are entries 4
    // to 7 of the standard table.
    if (kind == OVD_LINEKIND_WAVE) values = kWaveWidths, count = 2;
    else if (kind == OVD_LINEKIND_THICK) values = kHeavyWidths, count = 4, firstText = 264;
    m_widthTexts.RemoveAll();
    for (int i = 0; i < count; ++i) {
        m_widths[i] = values[i];
        CString text = MyLoadString(firstText + static_cast<UINT>(i));
        // Text and value of the thinnest QOV width are replaced separately, here and after the
        // loop; both must change together or the list would show one width and store another.
        if (Qov() && text == "0.2pt") text = "0.3pt";
        m_widthTexts.AddTail(text);
    }
    // Limited to the standard table, since slot 0 holds 20 for a heavy line and must stay so.
    if (Qov() && values == kStandardWidths) m_widths[0] = 3;
    m_widthCount = count;
    const COLORREF* table = m_pOvdData->GetColortbl();
    m_widthCombo.m_crColor = table ? static_cast<COLORREF>(table[m_pOvdData->GetLineColor()]) : RGB(0, 0, 0);
    m_widthCombo.LoadList(&m_widthTexts, m_widths, m_widthCount);
}

// m_kind is a list position and has to pass through m_codes. On a standard overlay both numbers
// agree, but on a QOV overlay position 4 is code 7.
int CPageOvdBorder::SelectedCode() const { return m_kind >= 0 && m_kind < 12 ? m_codes[m_kind] : -1; }

// Example: stored kind 8 is code 4, which is not among the QOV codes 0, 1, 2, 3 and 7, so a QOV
// overlay shows position 0.
int CPageOvdBorder::IndexOfCode(int code) const {
    for (int i = 0; i < 12; ++i)
        if (m_codes[i] == code) return i;
    // A kind this overlay does not offer shows as the first entry.
    return 0;
}

// Turns a stored width into the text of the width box, unit included; 15 stands for 1.5 point.
// InputCheck and OnKillActive convert the text back with UNITstrtof and UNITtoDATA.
CString CPageOvdBorder::WidthText(int width) const {
    return UNITftostr(OVD_UNIT_POINT, DATAtoUNIT(OVD_UNIT_POINT, width)) + GetUNITStr(OVD_UNIT_POINT);
}

// Loads the controls' members from a figure. OnInitDialog passes the page's own data, which just
// fills the members; a different source is also copied into the page's data.
void CPageOvdBorder::ResetData(CPropertyDataOvd* source) {
    if (!IsLoaded() || !source) return;
    m_color = source->GetLineColor();
    const int code = CodeOfKind(source->GetLineKind(), source->GetWaveWidth());
    // A wave of unfamiliar width has no code, so the current choice is left as it is.
    if (code != -1) m_kind = IndexOfCode(code);
    m_width = WidthText(source->GetLineWidth());
    m_endCap = RadioOfCap(source->GetEndCap());
    // This copy must come before DashPatternRule at the end, which reads the dash count and
    // lengths from m_pOvdData and not from source.
    if (source != m_pOvdData) {
        m_pOvdData->SetLineColor(source->GetLineColor());
        m_pOvdData->SetLineKind(source->GetLineKind());
        m_pOvdData->SetLineWidth(source->GetLineWidth());
        m_pOvdData->SetEndCap(source->GetEndCap());
        m_pOvdData->SetStyleCount(source->GetStyleCount());
        if (Qov()) {
            unsigned short a = 0, b = 0, c = 0, d = 0;
            source->GetStyleLeng(&a, &b, &c, &d);
            m_pOvdData->SetStyleLeng(a, b, c, d);
        } else {
            unsigned short pattern[6] = {};
            source->CItemBorder::GetStyle(pattern, 6);
            m_pOvdData->CItemBorder::SetStyle(pattern, 6);
        }
    }
    m_pairIndex = -1;
    m_pair2 = m_pair3 = 0;
    // ShowDashPattern fills empty texts and keeps the others, so the texts of the previous figure
    // have to be cleared first.
    for (int pair = 0; pair < 3; ++pair) m_solid[pair].Empty(), m_blank[pair].Empty();
    DashPatternRule(source->GetLineKind());
}

// Sets which controls can be used, from the line display flag, the selected kind and the mode. Run
// it again after a change to one of them.
void CPageOvdBorder::ApplyEnabling() {
    const bool shown = LineShown();
    if (m_mode == OVD_MODE_SINGLE)
        Enable({IDC_BORDER_KIND, IDC_BORDER_WIDTH, IDC_BORDER_COLOR, IDC_BORDER_KINDLABEL, IDC_BORDER_WIDTHLABEL,
                IDC_BORDER_COLORLABEL, IDC_BORDER_WIDTHGROUP, IDC_BORDER_CAPFLAT, IDC_BORDER_CAPSQUARE,
                IDC_BORDER_CAPROUND},
               shown);
    // Dash controls need the user's dash kind and a visible line, except in the two init modes,
    // where they stay enabled.
    const bool dash = (SelectedCode() == kUserCode && shown) || InitMode();
    Enable({IDC_BORDER_DASHGROUP, IDC_BORDER_SOLIDLABEL, IDC_BORDER_BLANKLABEL, IDC_BORDER_PAIR1LABEL,
            IDC_BORDER_PAIR2, IDC_BORDER_PAIR3},
           dash);
    EnableDashEdits(dash ? m_pOvdData->GetStyleCount() : 0);
    // Comes last because the calls above may have enabled the end caps again.
    if (Qov()) {
        Show({IDC_BORDER_PAIR3, IDC_BORDER_SOLID3, IDC_BORDER_SOLID3SPIN, IDC_BORDER_BLANK3, IDC_BORDER_BLANK3SPIN},
             false);
        Enable({IDC_BORDER_CAPFLAT, IDC_BORDER_CAPSQUARE, IDC_BORDER_CAPROUND}, false);
    }
}

void CPageOvdBorder::EnableDashEdits(int count) {
    // Counts other than 2, 4 and 6 give no pairs and disable all six fields; callers pass 0 for
    // exactly that.
    const int pairs = count == 2 ? 1 : count == 4 ? 2 : count == 6 ? 3 : 0;
    for (int i = 0; i < 6; ++i) Enable({kDash[i].edit, kDash[i].spin}, i / 2 < pairs);
}

// Brings a stored length into the range of the spins. On a QOV overlay a length below 1 becomes
// 10, which is 1.0 point, and 5000 becomes 3000; on a standard one 0 becomes 1 and 25 becomes 10.
int CPageOvdBorder::ClampDash(int length) const {
    // The spins of a QOV overlay take 0.1 to 300.0 points.
    if (Qov()) return length < 1 ? 10 : std::min(length, 3000);
    return std::clamp(length, 1, 10);
}

// Shows the stored dash pattern for the user's kind and in the init modes, and blanks the dash
// fields for any other kind.
void CPageOvdBorder::DashPatternRule(int kind) {
    if (kind != OVD_LINEKIND_USER && !InitMode()) {
        m_pairIndex = -1;
        m_pair2 = m_pair3 = 0;
        for (int pair = 0; pair < 3; ++pair) m_solid[pair].Empty(), m_blank[pair].Empty();
        if (m_hWnd) Write();
        return;
    }
    const int count = m_pOvdData->GetStyleCount();
    // Two lengths are index 0 and four are index 1; any other count, 0 included, is shown as three
    // pairs.
    m_pairIndex = count == 2 ? 0 : count == 4 ? 1 : 2;
    ShowDashPattern(m_pairIndex);
    if (m_hWnd) Write();
}

// Fills the dash texts up to what is stored, ticks the pair boxes and enables the fields of the
// first pairIndex + 1 pairs.
void CPageOvdBorder::ShowDashPattern(int pairIndex) {
    unsigned short lengths[6] = {};
    // The QOV call delivers four lengths; the last two stay 0 and ClampDash makes them 10.
    if (Qov()) m_pOvdData->GetStyleLeng(&lengths[0], &lengths[1], &lengths[2], &lengths[3]);
    else m_pOvdData->CItemBorder::GetStyle(lengths, 6);
    for (int i = 0; i < 6; ++i) {
        CString& text = i % 2 == 0 ? m_solid[i / 2] : m_blank[i / 2];
        // Text already present is kept, so switching a pair off and on again does not lose what
        // the user typed.
        if (!text.IsEmpty()) continue;
        const int length = ClampDash(lengths[i]);
        if (Qov()) text = UNITftostr(OVD_UNIT_POINT, LPtoUNIT(OVD_UNIT_POINT, length));
        else text.Format("%d", length);
    }
    // The boxes are cumulative: index 2 ticks both, index 1 just the second pair, index 0 neither.
    m_pair2 = pairIndex >= 1 ? 1 : 0;
    m_pair3 = pairIndex >= 2 ? 1 : 0;
    int count = CountOfPairIndex(pairIndex);
    if (!LineShown() && !InitMode()) count = 0;
    EnableDashEdits(count);
}

// Copies the dash texts into the sample's data and sets the lengths beyond the current count to 0.
// It reads the controls first, so members changed beforehand must already have been written out.
void CPageOvdBorder::PatternToPreview() {
    Read();
    const int count = CountOfPairIndex(m_pairIndex);
    m_preview.m_graph.styleCount = static_cast<unsigned short>(count);
    for (int i = 0; i < 6; ++i) {
        const CString& text = i % 2 == 0 ? m_solid[i / 2] : m_blank[i / 2];
        m_preview.m_graph.style[i] = i < count ? static_cast<unsigned short>(std::max(0, std::atoi(text))) : 0;
    }
}

void CPageOvdBorder::RepaintSamples() {
    const COLORREF* table = m_pOvdData->GetColortbl();
    // With no colour chosen m_color is -1, which cannot index the table, so the stored colour is
    // used.
    const int index = m_color >= 0 ? m_color : m_pOvdData->GetLineColor();
    const COLORREF color = table ? static_cast<COLORREF>(table[index]) : RGB(0, 0, 0);
    m_kindCombo.m_crColor = color;
    m_widthCombo.m_crColor = color;
    if (m_kindCombo.m_hWnd) m_kindCombo.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
    if (m_widthCombo.m_hWnd) m_widthCombo.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
}

// Creates the sample window on the first call and redraws it on later ones. If creation fails the
// flag stays FALSE and the next call tries again.
void CPageOvdBorder::UpdatePreview() {
    if (!m_previewCreated) {
        m_previewCreated = m_preview.Create(nullptr, "GraphPreview", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                            SampleRect(IDC_BORDER_PREVIEWGROUP), this, IDC_OVD_GRAPHPREVIEW);
        if (m_previewCreated) m_preview.m_ovdType = m_ovdType;
    }
    if (m_previewCreated) m_preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_SAMPLE);
}

BOOL CPageOvdBorder::OnSetActive() {
    ApplyEnabling();
    DashPatternRule(m_pOvdData->GetLineKind());
    // Hands the sample's data to the figure before graphKind is set below, so the line kind forced
    // for the other modes is the last word.
    m_pOvdData->SetGrphPrvw(&m_preview.m_graph);
    if (m_mode != OVD_MODE_SINGLE) m_preview.m_graph.graphKind = GRAPHPRV_LINE;
    if (m_mode == OVD_MODE_SINGLE) {
        // Another page can switch the line on or off in the data, so width and end cap are taken
        // afresh on each activation. Without a line the width is blank and no radio is set.
        if (LineShown()) {
            m_width = WidthText(m_pOvdData->GetLineWidth());
            m_endCap = RadioOfCap(m_pOvdData->GetEndCap());
        } else {
            m_width.Empty();
            m_endCap = -1;
        }
    }
    Write();
    RepaintSamples();
    UpdatePreview();
    return COvdPage::OnSetActive();
}

// Like the other change handlers, this updates the sample and leaves the figure's kind alone;
// OnKillActive stores it. The Writing() test ignores notices caused by the page's own writes.
void CPageOvdBorder::OnKindChange() {
    if (Writing()) return;
    Read();
    const int code = SelectedCode();
    const int kind = KindOfCode(code);
    // Each group of kinds has its own widths, so the list is rebuilt before anything else uses it.
    FillWidthList(kind);
    if (!InitMode()) {
        ApplyEnabling();
        DashPatternRule(kind);
    }
    m_preview.m_graph.lineKind = static_cast<unsigned char>(kind);
    m_preview.m_graph.waveWidth = static_cast<unsigned short>(WaveOfCode(code));
    // Other kinds have no dash lengths to pass on.
    if (kind == OVD_LINEKIND_USER) PatternToPreview();
    UpdatePreview();
}

void CPageOvdBorder::OnColorChange() {
    if (Writing()) return;
    Read();
    if (m_color >= 0) m_preview.m_graph.lineColor = static_cast<unsigned char>(m_color);
    RepaintSamples();
    UpdatePreview();
}

void CPageOvdBorder::OnWidthSelect() {
    if (Writing()) return;
    Read();
    const int index = m_widthCombo.GetCurSel();
    if (index < 0 || index >= m_widthCount) return;
    // Windows sends the selection notice before the edit part shows the new text, so the width
    // comes from the list position and not from the text just read.
    m_width = WidthText(m_widths[index]);
    m_preview.m_graph.lineWidth = m_widths[index];
    UpdatePreview();
    Write();
}

void CPageOvdBorder::OnWidthEdit() {
    if (Writing()) return;
    Read();
    const int width = UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(m_width));
    // Half-typed or excessive widths leave the sample as it was: 25 points is 250, above the limit
    // of 200. The refusal with a message is left to InputCheck.
    if (width >= 1 && width <= 200) m_preview.m_graph.lineWidth = width;
    UpdatePreview();
}

void CPageOvdBorder::OnEndCap() {
    if (Writing()) return;
    Read();
    if (m_endCap >= 0 && m_endCap < 3) m_preview.m_graph.endCap = static_cast<unsigned char>(kCapOfRadio[m_endCap]);
    UpdatePreview();
}

void CPageOvdBorder::OnDashEdit() {
    if (Writing()) return;
    // Edit notices also arrive while the dialog is being set up. With several figures OnInitDialog
    // does not mark the page as loaded, so that mode is let through by name.
    if (!IsLoaded() && m_mode != OVD_MODE_GRAPHS) return;
    Read();
    for (int i = 0; i < 6; ++i) {
        const CString& text = i % 2 == 0 ? m_solid[i / 2] : m_blank[i / 2];
        if (text.IsEmpty()) continue;
        // A standard overlay limits the sample to the spin range, so a typed 25 is drawn as 10.
        const int value = Qov() ? std::atoi(text) : ClampDash(std::atoi(text));
        m_preview.m_graph.style[i] = static_cast<unsigned short>(std::max(0, value));
    }
    UpdatePreview();
}

void CPageOvdBorder::OnPair2() {
    if (Writing()) return;
    Read();
    // Unticking the second pair goes back to index 0, and ShowDashPattern then unticks the third
    // as well.
    m_pairIndex = m_pair2 ? 1 : 0;
    ShowDashPattern(m_pairIndex);
    // Must come before PatternToPreview, which reads the controls back and would otherwise
    // overwrite the new texts and ticks with the old ones.
    Write();
    PatternToPreview();
    UpdatePreview();
}

void CPageOvdBorder::OnPair3() {
    if (Writing()) return;
    Read();
    // Ticking the third pair also ticks the second; unticking it leaves two pairs.
    m_pairIndex = m_pair3 ? 2 : 1;
    ShowDashPattern(m_pairIndex);
    Write();
    PatternToPreview();
    UpdatePreview();
}

// Checks the width against the selected kind and then the dash lengths in use. Returns 1 when all
// is accepted; otherwise one message is shown with the focus on the field concerned.
int CPageOvdBorder::InputCheck() {
    const int code = SelectedCode();
    UINT message = 0;
    int focus = 0;
    // With several figures an empty width means "leave unchanged" and is accepted.
    if (!(m_mode == OVD_MODE_GRAPHS && m_width.IsEmpty())) {
        const int width = UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(m_width));
        // Waves come in 0.2 and 0.5 point alone, while the other kinds take a range up to 20.0
        // points.
        if (code == kWaveSmallCode || code == kWaveLargeCode) {
            if (width != 2 && width != 5) message = 1016;
        } else if (code == kHeavyCode) {
            if (width < 20 || width > 200) message = 1019;
        } else if (Qov()) {
            if (width < 3 || width > 200) message = 1023;
        } else if (width < 1 || width > 200) {
            message = 1002;
        }
        if (message) focus = IDC_BORDER_WIDTH;
    }
    // In the init modes the dash lengths are checked even after a width failure, and a dash
    // failure then replaces the width message.
    if ((message == 0 && code == kUserCode) || InitMode()) {
        const UINT dashMessage = Qov() ? 1022 : 1018;
        UINT dashFailure = 0;
        // Both lengths of the first pair are asked; the later failure has the focus.
        for (int i = 0; i < 2; ++i)
            if (NumSpin(kDash[i].edit)->NumCheck() != NUMCHECK_OK) dashFailure = dashMessage, focus = kDash[i].edit;
        const int pairs = m_pairIndex == 1 ? 2 : m_pairIndex >= 2 ? 3 : 1;
        for (int i = 2; i < pairs * 2 && !dashFailure; ++i)
            if (NumSpin(kDash[i].edit)->NumCheck() != NUMCHECK_OK) dashFailure = dashMessage, focus = kDash[i].edit;
        if (dashFailure) message = dashFailure;
    }
    if (message == 0) return 1;
    return Refuse(focus, message, m_pOvdData->GetUnit());
}

BOOL CPageOvdBorder::OnKillActive() {
    // Without a line the fields are blank and disabled, so they are neither checked nor stored.
    if (!LineShown() && m_mode == OVD_MODE_SINGLE) return COvdPage::OnKillActive();
    Read();
    // FALSE keeps the property sheet on this page; nothing has been stored at this point.
    if (!InputCheck()) return FALSE;
    if (m_color > -1) m_pOvdData->SetLineColor(m_color);
    const int code = SelectedCode();
    // No choice leaves kind and wave width of the figures untouched.
    if (code != -1) {
        m_pOvdData->SetLineKind(static_cast<unsigned char>(KindOfCode(code)));
        if (code == kWaveSmallCode || code == kWaveLargeCode)
            m_pOvdData->SetWaveWidth(static_cast<unsigned short>(WaveOfCode(code)));
    }
    if (code == kUserCode || InitMode()) {
        const int count = CountOfPairIndex(m_pairIndex);
        m_pOvdData->SetStyleCount(static_cast<unsigned short>(count));
        if (Qov()) {
            auto length = [&](const CString& text) {
                return static_cast<unsigned short>(UNITtoLP(OVD_UNIT_POINT, UNITstrtof(text)));
            };
            // With one pair the second pair is stored as 0 and the texts still held in its fields
            // are ignored.
            const bool two = count > 2;
            m_pOvdData->SetStyleLeng(length(m_solid[0]), length(m_blank[0]), two ? length(m_solid[1]) : 0,
                                     two ? length(m_blank[1]) : 0);
        } else {
            // Six lengths are handed over whatever the count, with zeros after the last one in
            // use.
            unsigned short pattern[6] = {};
            for (int i = 0; i < count; ++i)
                pattern[i] = static_cast<unsigned short>(std::atoi(i % 2 == 0 ? m_solid[i / 2] : m_blank[i / 2]));
            m_pOvdData->CItemBorder::SetStyle(pattern, 6);
        }
    }
    if (!m_width.IsEmpty()) m_pOvdData->SetLineWidth(UNITtoDATA(OVD_UNIT_POINT, UNITstrtof(m_width)));
    if (m_endCap > -1 && m_endCap < 3) m_pOvdData->SetEndCap(static_cast<unsigned char>(kCapOfRadio[m_endCap]));
    return COvdPage::OnKillActive();
}

// Final checks on a single figure; the other modes go straight to the base class.
BOOL CPageOvdBorder::OnApply() {
    if (m_mode != OVD_MODE_SINGLE) return COvdPage::OnApply();
    int upperLeft = 1, lowerLeft = 1, upperRight = 1, lowerRight = 1;
    // The flags start at 1, and a corner whose flag comes back as 0 for this sub-kind loses its
    // rounding.
    GetRoundFlg(static_cast<BYTE>(m_pOvdData->GetSubKind()), upperLeft, lowerLeft, upperRight, lowerRight);
    if (!upperLeft) m_pOvdData->SetLupRound(0);
    if (!lowerLeft) m_pOvdData->SetLdownRound(0);
    if (!upperRight) m_pOvdData->SetRupRound(0);
    if (!lowerRight) m_pOvdData->SetRdownRound(0);

    CPoint start = m_pOvdData->GetItmStrPos();
    CPoint end = m_pOvdData->GetItmEndPos();
    // A wave line has to be horizontal or vertical. For a slanted one the user is asked, and any
    // answer but 1 stops the apply. A line from (0,0) to (100,30) ends at (100,0); equal sides
    // also become horizontal.
    if (m_pOvdData->GetLineKind() == OVD_LINEKIND_WAVE && start.x != end.x && start.y != end.y) {
        if (frMessageBox(1017, m_pOvdData->GetUnit()) != 1) return FALSE;
        // Straightened along its longer side.
        if (std::abs(end.x - start.x) < std::abs(end.y - start.y)) end.x = start.x;
        else end.y = start.y;
        m_pOvdData->CItemBaseOvd::SetItmEndPos(end);
    }
    // Runs after the straightening, so the end point that is checked is the one that is kept.
    const int message = GetCheckGrphMsg(m_pOvdData->CheckGrph(), m_pOvdData->GetKind(), m_pOvdData->GetFloat());
    if (message != 0) {
        frMessageBox(static_cast<UINT>(message), m_pOvdData->GetUnit());
        return FALSE;
    }
    return COvdPage::OnApply();
}
