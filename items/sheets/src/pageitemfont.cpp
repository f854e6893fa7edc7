// The item font page.
#include "pageitemfont.h"

#include <cmath>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "fontfaces.h"
#include "itemlimits.h"

namespace {

constexpr int kUnitSize = 12;   // 1/10 point
constexpr int kUnitScale = 11;  // percent
constexpr int kUnitPitch = 13;  // 1/10 character per inch
// Bounds of a size in the stored unit, both ends allowed: 30 is 3 points and 3000 is 300 points.
constexpr int kMinSize = 30, kMaxSize = 3000;
// First string resource of each list; entry i has the number first + i, so colour 4 is string 274.
// The styles have 140 to 144 before the size names begin.
constexpr UINT kFirstColorName = 270, kFirstStyleName = 140, kFirstSizeName = 145;

// These two fit the limit functions to the callback form the number fields take; of the three
// arguments the middle one is used.
int PitchLimit(int, int which, int) { return GetPropPichi(which, 0); }
int ScaleLimit(int, int which, int) { return GetPropScal(which, 0); }

using fontpage::BoldOf;
using fontpage::ItalicOf;
using fontpage::StyleOf;

}  // namespace

IMPLEMENT_DYNCREATE(CPageItemFont, CItemPage)

BEGIN_MESSAGE_MAP(CPageItemFont, CItemPage)
    ON_CBN_SELCHANGE(IDC_FONT_STYLE, OnStyleChange)
    ON_CBN_EDITUPDATE(IDC_FONT_STYLE, OnStyleEdit)
    ON_CBN_SELCHANGE(IDC_FONT_SIZE, OnSizeChange)
    ON_CBN_EDITUPDATE(IDC_FONT_SIZE, OnSizeEdit)
    ON_CONTROL(0, IDC_FONT_LATIN, OnLatinFont)
    ON_CONTROL(0, IDC_FONT_JPN, OnJapaneseFont)
    ON_BN_CLICKED(IDC_FONT_PITCH, OnPitch)
    ON_EN_UPDATE(IDC_FONT_LATINPITCH, OnLatinPitchEdit)
    ON_EN_UPDATE(IDC_FONT_JPNPITCH, OnJapanesePitchEdit)
    ON_EN_UPDATE(IDC_FONT_XSCALE, OnXScaleEdit)
    ON_BN_CLICKED(IDC_FONT_UNDERLINE, OnUnderline)
    ON_BN_CLICKED(IDC_FONT_STRIKEOUT, OnStrikeOut)
    ON_CBN_SELCHANGE(IDC_FONT_COLOR, OnColorChange)
END_MESSAGE_MAP()

CPageItemFont::CPageItemFont() : CItemPage(IDD_PAGE_ITEMFONT) {}

CPageItemFont::~CPageItemFont() = default;

// Size and style travel as text because both can be typed as well as picked. The colour travels as
// an index, -1 for none, and a check box can hold 2 for indeterminate. The two font lists are
// missing here on purpose of their own interface: they are read with GetFontFace and set directly.
void CPageItemFont::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_FONT_COLOR, m_colorIndex);
    DDX_CBString(pDX, IDC_FONT_SIZE, m_size);
    DDX_CBString(pDX, IDC_FONT_STYLE, m_style);
    DDX_Text(pDX, IDC_FONT_XSCALE, m_xScale);
    DDX_Text(pDX, IDC_FONT_LATINPITCH, m_latinPitch);
    DDX_Text(pDX, IDC_FONT_JPNPITCH, m_jpnPitch);
    DDX_Check(pDX, IDC_FONT_PITCH, m_pitch);
    DDX_Check(pDX, IDC_FONT_UNDERLINE, m_underline);
    DDX_Check(pDX, IDC_FONT_STRIKEOUT, m_strikeOut);
}

namespace {
// A combo box of the page seen as a combo box: its own object or a wrapper
// made for it, never a plain window cast to one.
CComboBox* ComboOf(const CWnd* page, int id) {
    HWND item = ::GetDlgItem(page->m_hWnd, id);
    return item ? plat::FromHandleAs<CComboBox>(item) : nullptr;
}
}  // namespace

// Builds the page in dependent steps: controls and lists first, then the font usage, then the
// values, which need the filled lists, and the sample last.
BOOL CPageItemFont::OnInitDialog() {
    CItemPage::OnInitDialog();
    // No member of the page holds a vertical scale, so its field, spin button and label are
    // hidden.
    for (int id : {IDC_FONT_YSCALE, IDC_FONT_YSCALESPIN, IDC_FONT_YSCALELABEL})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    m_mode = m_pData->GetMode();

    // The last column is the message number, the same one with which InputCheck refuses the field.
    const NumField rows[] = {
        {IDC_FONT_LATINPITCH, IDC_FONT_LATINPITCHSPIN, PitchLimit, kUnitPitch, 1010},
        {IDC_FONT_JPNPITCH, IDC_FONT_JPNPITCHSPIN, PitchLimit, kUnitPitch, 1010},
        {IDC_FONT_XSCALE, IDC_FONT_XSCALESPIN, ScaleLimit, kUnitScale, 505},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    NumEdit(IDC_FONT_LATINPITCH)->AddUnit(GetUNITStr(kUnitPitch));
    NumEdit(IDC_FONT_JPNPITCH)->AddUnit(GetUNITStr(kUnitPitch));
    NumEdit(IDC_FONT_XSCALE)->AddUnit(GetUNITStr(kUnitScale));
    NumEdit(IDC_FONT_XSCALE)->OkDec(0);
    m_latinCombo.SubclassDlgItem(IDC_FONT_LATIN, this);
    m_jpnCombo.SubclassDlgItem(IDC_FONT_JPN, this);
    m_colorCombo.SubclassDlgItem(IDC_FONT_COLOR, this);

    m_colorNames.RemoveAll();
    for (int i = 0; i < m_pData->GetMaxColor(); ++i)
        m_colorNames.AddTail(MyLoadString(kFirstColorName + static_cast<UINT>(i)));
    // The combo box is given pointers to the name list and the colour table, not text, so both
    // have to stay in place while it uses them. They are set before LoadList. Without a table the
    // count is 0, so that no entry is expected from a null pointer.
    m_colorCombo.m_pNameList = &m_colorNames;
    m_colorCombo.m_pColorTable = m_pData->GetColortbl();
    m_colorCombo.m_nColorCount = m_pData->GetColortbl() ? m_pData->GetMaxColor() : 0;
    m_colorCombo.LoadList();

    SendDlgItemMessage(IDC_FONT_SIZE, CB_LIMITTEXT, static_cast<WPARAM>(GetPropLimit(kMaxSize) + 1));
    m_latinCombo.LimitText(32);
    m_jpnCombo.LimitText(32);
    m_latinCombo.SetRecentNum(0);
    m_jpnCombo.SetRecentNum(0);
    FillFontLists();
    // The order of this list matters: its index is what StyleOf produces and what BoldOf and
    // ItalicOf take apart.
    if (auto* style = ComboOf(this, IDC_FONT_STYLE))
        for (int i = 0; i < GetPropFontStyleCnt(); ++i)
            style->AddString(MyLoadString(kFirstStyleName + static_cast<UINT>(i)));
    if (auto* size = ComboOf(this, IDC_FONT_SIZE))
        for (int i = 0; i < GetPropFontSizeCnt(); ++i)
            size->AddString(MyLoadString(kFirstSizeName + static_cast<UINT>(i)));

    // Several items and initial values always offer both fonts.
    if (m_mode == PROPMODE_MULTI || m_mode == PROPMODE_INIT) m_pData->SetType(0x24);
    // Has to follow the forced type above, because it derives the usage from it: 0x24 gives 3,
    // both fonts.
    DecideFontUsage();
    SetLoaded();
    if (m_mode != PROPMODE_MULTI) ResetData(m_pData);
    if (Several()) {
        // Forget the change marks: only what is set now reaches the items.
        m_pData->FlgClear();
        // The third state is needed to show "differs or unknown". The value 2 set below is that
        // state, and OnKillActive writes nothing for it.
        for (int id : {IDC_FONT_UNDERLINE, IDC_FONT_STRIKEOUT, IDC_FONT_PITCH})
            SendDlgItemMessage(id, BM_SETSTYLE, BS_AUTO3STATE, 1);
        m_underline = m_strikeOut = m_pitch = 2;
        // The font lists take no part in the data exchange, so they are emptied directly. The
        // empty texts and the colour index -1 are the marks by which OnKillActive leaves a value
        // alone.
        m_latinCombo.SetWindowText("");
        m_jpnCombo.SetWindowText("");
        m_colorIndex = -1;
        m_size.Empty();
        m_xScale.Empty();
        m_style.Empty();
        m_latinPitch.Empty();
        m_jpnPitch.Empty();
    }
    m_preview.SetChkULine(m_pData->IsChkULine());
    UpdatePreview();
    m_preview.SetItemType(m_pData->GetType());
    m_preview.SetFontUsage(m_fontUsage);
    return TRUE;
}

void CPageItemFont::FillFontLists() {
    // A Japanese face serves Latin text too.
    if (!fontpage::AddFaces(m_latinCombo, m_jpnCombo)) return;
    if (m_pData->GetQov25() == 1) {
        m_latinCombo.SetOvdColorChg(1);
        m_jpnCombo.SetOvdColorChg(1);
    }
}

// Sets m_fontUsage: 1 for the Latin font, 2 for the Japanese font, 3 for both. Type 0x21 gives 1,
// 0x23 gives 2, and 0x47 gives 3 because its high half is 0x40. A type outside these groups leaves
// the value unchanged.
void CPageItemFont::DecideFontUsage() {
    if (Several()) {
        m_fontUsage = 3;
        return;
    }
    const int type = m_pData->GetType();
    if (type == 0x21 || type == 0x22) m_fontUsage = 1;
    else if (type == 0x23) m_fontUsage = 2;
    else if (type == 0x24 || (type & 0xF0) == 0x40) m_fontUsage = 3;
}

// Shows the source's values, and for a source other than the page's own data also copies them into
// that data. The sample is not touched here; OnSetActive loads it from the data.
void CPageItemFont::ResetData(CPropertyData* source) {
    if (!IsLoaded() || !source) return;
    m_latinCombo.SetFontText(source->GetFontName());
    m_jpnCombo.SetFontText(source->GetFontName2());
    m_colorIndex = source->GetItemColor();
    const unsigned short size = source->GetFontSize();
    m_size = UNITftostr(kUnitSize, DATAtoUNIT(kUnitSize, size));
    if (auto* sizeCombo = ComboOf(this, IDC_FONT_SIZE)) {
        // A size that matches a preset also selects its list entry; -1 means there is no such
        // preset and the text alone shows the size.
        const int preset = MjSize_SetCursol(size);
        if (preset != -1) sizeCombo->SetCurSel(preset);
    }
    SetStyle(StyleOf(source->GetFontBold(), source->GetFontItalic()));
    m_underline = source->GetFontUnderline();
    m_pitch = 0;
    m_latinPitch.Empty();
    m_jpnPitch.Empty();
    if (m_fontUsage == 2 || m_fontUsage == 3) {
        m_pitch = source->GetFontisspace2();
        m_jpnPitch = DataText(kUnitPitch, source->GetCharSpace2());
    }
    // One check box stands for the flags of both fonts. With usage 3 this block runs second, so
    // the Latin flag decides: Japanese 1 and Latin 0 show a cleared box.
    if (m_fontUsage == 1 || m_fontUsage == 3) {
        m_pitch = source->GetFontisspace();
        m_latinPitch = DataText(kUnitPitch, source->GetCharSpace());
    }
    m_xScale = UNITftostr(kUnitScale, source->GetXScal());
    m_strikeOut = source->GetFontEraseline();
    // On the first showing the source is the page's own data, and there is nothing to copy.
    if (source == m_pData) return;
    // A reset from stored initial values changes the edited data at once.
    m_pData->SetFontName(source->GetFontName());
    m_pData->SetFontName2(source->GetFontName2());
    m_pData->SetItemColor(source->GetItemColor());
    m_pData->SetFontSize(size);
    m_pData->SetFontBold(source->GetFontBold());
    m_pData->SetFontItalic(source->GetFontItalic());
    m_pData->SetFontUnderline(source->GetFontUnderline());
    m_pData->SetFontisspace2(source->GetFontisspace2());
    m_pData->SetFontisspace(source->GetFontisspace());
    m_pData->SetCharSpace2(source->GetCharSpace2());
    m_pData->SetCharSpace(source->GetCharSpace());
    m_pData->SetXScal(source->GetXScal());
    m_pData->SetFontEraseline(source->GetFontEraseline());
}

// Also copies the entry's text into m_style. Without that the next UpdateData(FALSE) would put the
// former style back into the control. The index must be that of an existing entry.
void CPageItemFont::SetStyle(int index) {
    auto* style = ComboOf(this, IDC_FONT_STYLE);
    if (!style) return;
    style->SetCurSel(index);
    style->GetLBText(index, m_style);
}

// Finds the list entry that equals the text, letter case included, once blanks at its ends are
// gone. Returns -1 for a blank or unknown text. The text is a copy, so the caller's member is not
// trimmed.
int CPageItemFont::StyleIndex(CString text) const {
    MyTrim(MYTRIM_BOTH, text);
    auto* style = ComboOf(this, IDC_FONT_STYLE);
    if (!style || text.IsEmpty()) return -1;
    for (int i = 0; i < style->GetCount(); ++i) {
        CString entry;
        style->GetLBText(i, entry);
        if (entry == text) return i;
    }
    return -1;
}

// Turns a typed size into the stored unit and cuts off what is left over. With one decimal place
// "10.5" gives 105, and "2.99" gives 29, which InputCheck refuses as below 30.
int CPageItemFont::SizeData(const CString& text) {
    const double scaled = UNITstrtof(text) * std::pow(10.0, GetUNITDec(kUnitSize));
    return static_cast<int>(scaled);
}

void CPageItemFont::Enable(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enabled);
}

// Sets the controls from the item's kind, its alignment, the font usage and m_pitch. It reads the
// member and not the check box, so after a click UpdateData(TRUE) has to come first.
void CPageItemFont::ApplyEnabling() {
    const int kind = m_pData->GetKind();
    const bool button = kind == 21 || kind == 22;
    // The indeterminate state 2 counts as ticked, so the pitch fields are open at first for
    // several items. For the two button kinds they stay closed whatever the box holds.
    const bool open = m_pitch != 0 && !button;
    const auto latinPitch = {IDC_FONT_LATINPITCHLABEL, IDC_FONT_LATINPITCH, IDC_FONT_LATINPITCHSPIN};
    const auto jpnPitch = {IDC_FONT_JPNPITCHLABEL, IDC_FONT_JPNPITCH, IDC_FONT_JPNPITCHSPIN};
    // These alignments are settled first and return early, since the branches below would open the
    // pitch box again. The list of a font the item does not use is still disabled.
    const BYTE alignment = m_pData->GetAlignment();
    if (alignment == ITEM_ALIGN_BLANK || alignment == ITEM_ALIGN_ZERO) {
        // Spread text takes no pitch.
        Enable({IDC_FONT_PITCH}, false);
        Enable(latinPitch, false);
        Enable(jpnPitch, false);
        if (m_fontUsage == 1) Enable({IDC_FONT_JPN, IDC_FONT_JPNLABEL}, false);
        if (m_fontUsage == 2) Enable({IDC_FONT_LATIN, IDC_FONT_LATINLABEL}, false);
        return;
    }
    if (m_fontUsage == 1) {
        Enable({IDC_FONT_PITCH}, true);
        Enable(latinPitch, open);
        Enable(jpnPitch, false);
        Enable({IDC_FONT_JPN, IDC_FONT_JPNLABEL}, false);
    } else if (m_fontUsage == 2) {
        Enable({IDC_FONT_PITCH}, true);
        Enable(jpnPitch, open);
        Enable(latinPitch, false);
        Enable({IDC_FONT_LATIN, IDC_FONT_LATINLABEL}, false);
    } else if (m_fontUsage == 3) {
        if (button) Enable({IDC_FONT_PITCH, IDC_FONT_PITCHGROUP}, false);
        else Enable({IDC_FONT_PITCH}, true);
        Enable(latinPitch, open);
        Enable(jpnPitch, open);
    }
}

// Creates the sample window on the first wanted call and just redraws it afterwards. If creation
// fails, the flag stays false and the next call tries again; the handle test avoids drawing
// without a window.
void CPageItemFont::UpdatePreview() {
    if (!m_previewWanted) return;
    if (!m_previewCreated) {
        m_previewCreated = m_preview.Create(nullptr, "FontPreview", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                            SampleRect(IDC_FONT_PREVIEWGROUP), this, IDC_FONT_PREVIEW);
    }
    if (m_preview.m_hWnd) m_preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_SAMPLE);
}

// Reloads the sample from the data each time the page comes to the front. With several items there
// is no single set of values to load. The colour is looked up only when an index is chosen, a
// table exists and the index lies within it.
BOOL CPageItemFont::OnSetActive() {
    if (!Several()) {
        if (m_colorIndex != -1 && m_pData->GetColortbl() && m_colorIndex < m_pData->GetMaxColor())
            m_preview.SetFontColor(m_pData->GetColortbl()[m_colorIndex]);
        m_preview.m_font.CopyItem(m_pData, 0);
    }
    ApplyEnabling();
    ShowMembers();
    UpdatePreview();
    return CItemPage::OnSetActive();
}

void CPageItemFont::ShowMembers() {
    // Writing one control notifies its handler, which reads every control:
    // the handlers wait until all of them show the members.
    m_showing = true;
    UpdateData(FALSE);
    // An empty text selects no entry (the exchange would take the first).
    if (m_size.IsEmpty()) SetDlgItemText(IDC_FONT_SIZE, "");
    if (m_style.IsEmpty()) SetDlgItemText(IDC_FONT_STYLE, "");
    m_showing = false;
}

// --- the sample follows the controls ----------------------------------------------------------

void CPageItemFont::OnStyleChange() {
    // This and the following handlers change the sample alone; m_pData gets the values in
    // OnKillActive.
    if (m_showing) return;
    // The selection is read from the list, because at this notification the edit part of a combo
    // box does not hold the new text yet, and UpdateData would fetch the old one.
    auto* style = ComboOf(this, IDC_FONT_STYLE);
    const int index = style ? style->GetCurSel() : -1;
    if (index >= 0) {
        m_preview.m_font.SetFontBold(BoldOf(index));
        m_preview.m_font.SetFontItalic(ItalicOf(index));
    }
    UpdatePreview();
}

void CPageItemFont::OnStyleEdit() {
    if (m_showing) return;
    UpdateData(TRUE);
    // A half-typed name matches no entry and leaves the sample's style as it was. A wrong name is
    // reported only when the page is left.
    const int index = StyleIndex(m_style);
    if (index >= 0) {
        m_preview.m_font.SetFontBold(BoldOf(index));
        m_preview.m_font.SetFontItalic(ItalicOf(index));
    }
    UpdatePreview();
}

void CPageItemFont::OnSizeChange() {
    if (m_showing) return;
    auto* size = ComboOf(this, IDC_FONT_SIZE);
    const int index = size ? size->GetCurSel() : -1;
    if (index < 0) return;
    // Takes the text of the chosen entry for the same reason as the style does: the edit part
    // still shows the former size.
    CString text;
    size->GetLBText(index, text);
    const int data = UNITtoDATA(kUnitSize, UNITstrtof(text));
    if (data < kMinSize || data > kMaxSize) return;
    m_preview.m_font.SetFontSize(static_cast<unsigned short>(data));
    UpdatePreview();
}

void CPageItemFont::OnSizeEdit() {
    if (m_showing) return;
    UpdateData(TRUE);
    // Sizes out of range are passed over silently while typing. On the way to "12" the text "1"
    // gives 10, below 30, and the sample keeps its size; "12" gives 120 and is shown. The test
    // also ensures that the value fits the cast.
    const int data = UNITtoDATA(kUnitSize, UNITstrtof(m_size));
    if (data < kMinSize || data > kMaxSize) return;
    m_preview.m_font.SetFontSize(static_cast<unsigned short>(data));
    UpdatePreview();
}

void CPageItemFont::OnLatinFont() {
    if (m_showing) return;
    // Asks the list itself for the face, since DoDataExchange does not cover it.
    CString face;
    m_latinCombo.GetFontFace(face);
    m_preview.m_font.SetFontName(face);
    UpdatePreview();
}

void CPageItemFont::OnJapaneseFont() {
    if (m_showing) return;
    CString face;
    m_jpnCombo.GetFontFace(face);
    m_preview.m_font.SetFontName2(face);
    UpdatePreview();
}

void CPageItemFont::OnPitch() {
    if (m_showing) return;
    UpdateData(TRUE);
    // Needs the m_pitch just read, to open or close the pitch fields along with the box.
    ApplyEnabling();
    // The sample knows on and off, so the indeterminate 2 is shown as on. Only the flags of fonts
    // in use are set.
    const int flag = m_pitch != 0 ? 1 : 0;
    if (m_fontUsage == 2 || m_fontUsage == 3) m_preview.m_font.SetFontisspace2(flag);
    if (m_fontUsage == 1 || m_fontUsage == 3) m_preview.m_font.SetFontisspace(flag);
    UpdatePreview();
}

void CPageItemFont::OnLatinPitchEdit() {
    if (m_showing) return;
    UpdateData(TRUE);
    // An empty or invalid pitch leaves the sample at its last good value until the field can be
    // read again.
    if (NumSpin(IDC_FONT_LATINPITCH)->NumCheck() != NUMCHECK_OK) return;
    m_preview.m_font.SetCharSpace(static_cast<unsigned short>(TextData(kUnitPitch, m_latinPitch)));
    UpdatePreview();
}

void CPageItemFont::OnJapanesePitchEdit() {
    if (m_showing) return;
    UpdateData(TRUE);
    if (NumSpin(IDC_FONT_JPNPITCH)->NumCheck() != NUMCHECK_OK) return;
    m_preview.m_font.SetCharSpace2(static_cast<unsigned short>(TextData(kUnitPitch, m_jpnPitch)));
    UpdatePreview();
}

void CPageItemFont::OnXScaleEdit() {
    if (m_showing) return;
    UpdateData(TRUE);
    // The percentage is stored as typed, without a unit conversion: "80" gives 80. ResetData shows
    // it the same way.
    if (NumSpin(IDC_FONT_XSCALE)->NumCheck() == NUMCHECK_OK)
        m_preview.m_font.SetXScal(static_cast<BYTE>(UNITstrtof(m_xScale)));
    UpdatePreview();
}

void CPageItemFont::OnUnderline() {
    if (m_showing) return;
    UpdateData(TRUE);
    m_preview.m_font.SetFontUnderline(m_underline);
    UpdatePreview();
}

void CPageItemFont::OnStrikeOut() {
    if (m_showing) return;
    UpdateData(TRUE);
    m_preview.m_font.SetFontEraseline(m_strikeOut);
    UpdatePreview();
}

void CPageItemFont::OnColorChange() {
    if (m_showing) return;
    UpdateData(TRUE);
    // The index can be used at once here, as the list has already changed its selection at this
    // notification. The colour belongs to the preview window and not to its m_font, so it is set
    // separately.
    if (m_colorIndex >= 0 && m_pData->GetColortbl() && m_colorIndex < m_pData->GetMaxColor())
        m_preview.SetFontColor(m_pData->GetColortbl()[m_colorIndex]);
    UpdatePreview();
}

// --- leaving the page ----------------------------------------------------------------------

int CPageItemFont::InputCheck() {
    // With several items an empty field keeps each item's own value.
    const int allowed = Several() ? NUMCHECK_EMPTY : NUMCHECK_OK;
    // With one item both comparisons are the same and only a valid number passes; with several an
    // empty field passes too.
    auto numOk = [&](int editId) {
        const int check = NumSpin(editId)->NumCheck();
        return check == NUMCHECK_OK || check == allowed;
    };
    if (!(Several() && m_style.IsEmpty()) && StyleIndex(m_style) < 0) return Refuse(IDC_FONT_STYLE, 4005, 0);
    if (!(Several() && m_size.IsEmpty())) {
        const int size = SizeData(m_size);
        if (size < kMinSize || size > kMaxSize) return Refuse(IDC_FONT_SIZE, 2706, 0);
    }
    if (!numOk(IDC_FONT_XSCALE)) return Refuse(IDC_FONT_XSCALE, 505, 0);
    // With the box cleared the pitch texts are not checked, so a bad one does not hold the user on
    // the page. State 2 is checked like a ticked box, and only for the fonts in use.
    if (m_pitch != 0) {
        if ((m_fontUsage == 2 || m_fontUsage == 3) && !numOk(IDC_FONT_JPNPITCH))
            return Refuse(IDC_FONT_JPNPITCH, 1010, 0);
        if ((m_fontUsage == 1 || m_fontUsage == 3) && !numOk(IDC_FONT_LATINPITCH))
            return Refuse(IDC_FONT_LATINPITCH, 1010, 0);
    }
    return 1;
}

// Reads the fields, checks them and then writes them, so a refusal changes no data. Values marked
// as unset (an empty text, index -1, state 2) are skipped, which is how several items keep what
// they had.
BOOL CPageItemFont::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    CString face;
    m_latinCombo.GetFontFace(face);
    // An empty face keeps the stored font name.
    if (!face.IsEmpty()) m_pData->SetFontName(face);
    m_jpnCombo.GetFontFace(face);
    if (!face.IsEmpty()) m_pData->SetFontName2(face);
    if (m_colorIndex != -1) m_pData->SetItemColor(m_colorIndex);
    if (!m_size.IsEmpty())
        m_pData->SetFontSize(static_cast<unsigned short>(UNITtoDATA(kUnitSize, UNITstrtof(m_size))));
    const int style = StyleIndex(m_style);
    // After the check has passed, -1 is possible only for several items with an empty style field;
    // bold and italic then stay as they are.
    if (style != -1) {
        m_pData->SetFontBold(BoldOf(style));
        m_pData->SetFontItalic(ItalicOf(style));
    }
    if (m_underline != 2) m_pData->SetFontUnderline(m_underline);

    // Stricter than the check in InputCheck, which lets empty fields pass for several items and
    // skips the pitches when the box is cleared. Testing again here keeps such a text from being
    // stored as a number.
    auto pitchOk = [this](int editId) { return NumSpin(editId)->NumCheck() == NUMCHECK_OK; };
    auto latin = [&] {
        if (pitchOk(IDC_FONT_LATINPITCH))
            m_pData->SetCharSpace(static_cast<unsigned short>(TextData(kUnitPitch, m_latinPitch)));
    };
    auto japanese = [&] {
        if (pitchOk(IDC_FONT_JPNPITCH))
            m_pData->SetCharSpace2(static_cast<unsigned short>(TextData(kUnitPitch, m_jpnPitch)));
    };
    // The indeterminate check box (several items) keeps each item's flags.
    if (m_pitch != 2) {
        m_pData->SetFontisspace(m_pitch);
        m_pData->SetFontisspace2(m_pitch);
    }
    // A single item stores a valid pitch even with the box cleared, so the number is still there
    // when it is ticked again. Several items, which have usage 3, get no pitch from a cleared box;
    // with state 2 a typed pitch is written while the flags are kept.
    if (m_fontUsage == 1) latin();
    else if (m_fontUsage == 2) japanese();
    else if (m_fontUsage == 3 && (!Several() || m_pitch != 0)) {
        latin();
        japanese();
    }
    if (!m_xScale.IsEmpty()) m_pData->SetXScal(static_cast<BYTE>(UNITstrtof(m_xScale)));
    if (m_strikeOut != 2) m_pData->SetFontEraseline(m_strikeOut);
    return CItemPage::OnKillActive();
}
