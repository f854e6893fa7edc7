// The form document: the defaults of new objects in the document's copy of
// the initial values, and the display toggles.
//
// A key is a section of the initial values and an entry; the overlay
// sections carry one more level under a non-zero overlay type. The copy
// fills every entry with its built-in default first, so every entry read
// here exists; the readers and writers act on the copy only.
#include "fontmng.h"
#include "kladedoc.h"

namespace {

// "Style" bits of the font sections.
constexpr BYTE kStyleItalic = 1;
constexpr BYTE kStyleBold = 2;
constexpr BYTE kStyleUnderline = 4;
constexpr BYTE kStyleStrike = 8;
// The wave line, never a default; the double line, at least 20 wide.
constexpr int kLineWave = 12;
constexpr int kLineDouble = 11;
constexpr int kDoubleWidth = 20;

}  // namespace

CString CKladeDoc::DefKey(int section, const char* entry) const {
    // Only the overlay sections take the level.
    return RegKey(section, entry, m_OvdMng.GetOvdType() != 0 ? 1 : 0);
}

int CKladeDoc::DefInt(int section, const char* entry) const {
    int value = 0;
    m_RegData.GetData(DefKey(section, entry), value);
    return value;
}

BYTE CKladeDoc::DefStyle(int section) const {
    BYTE style = 0;
    m_RegData.GetData(DefKey(section, "Style"), style);
    return style;
}

void CKladeDoc::SetDefStyleBit(BYTE bit, BOOL on, BOOL overlayToo) {
    const CString item = DefKey(REGSEC_FONT, "Style");
    BYTE style = DefStyle(REGSEC_FONT);
    m_RegData.SetData(item, static_cast<BYTE>(on ? style | bit : style & ~bit));
    if (!overlayToo) return;
    // The printer overlays know no such styles: the bit is cleared there.
    const CString ovd = DefKey(REGSEC_OVDSTR_FONT, "Style");
    style = DefStyle(REGSEC_OVDSTR_FONT);
    const BOOL set = on && m_OvdMng.GetOvdType() == 0;
    m_RegData.SetData(ovd, static_cast<BYTE>(set ? style | bit : style & ~bit));
}

// --- readers -----------------------------------------------------------------------------------------

CString CKladeDoc::GetDefFontName(int which, BOOL overlay) {
    CString name;
    m_RegData.GetData(DefKey(overlay ? REGSEC_OVDSTR_FONT : REGSEC_FONT, which == 0 ? "Font 1" : "Font 2"),
                      name);
    return name;
}

unsigned short CKladeDoc::GetDefFontSize(BOOL overlay) {
    unsigned short size = 0;
    m_RegData.GetData(DefKey(overlay ? REGSEC_OVDSTR_FONT : REGSEC_FONT, "Size"), size);
    return size;
}

BOOL CKladeDoc::GetDefFontBold(BOOL overlay) {
    return (DefStyle(overlay ? REGSEC_OVDSTR_FONT : REGSEC_FONT) & kStyleBold) ? 1 : 0;
}

BOOL CKladeDoc::GetDefFontItalic(BOOL overlay) {
    return (DefStyle(overlay ? REGSEC_OVDSTR_FONT : REGSEC_FONT) & kStyleItalic) ? 1 : 0;
}

BOOL CKladeDoc::GetDefFontUnderline(BOOL overlay) {
    return (DefStyle(overlay ? REGSEC_OVDSTR_FONT : REGSEC_FONT) & kStyleUnderline) ? 1 : 0;
}

BOOL CKladeDoc::GetDefFontStrike(int) { return (DefStyle(REGSEC_FONT) & kStyleStrike) ? 1 : 0; }

int CKladeDoc::GetDefItemColor(BOOL line) { return DefInt(line ? REGSEC_FLOAT_ATTR : REGSEC_FONT, "Color"); }

int CKladeDoc::GetDefItemBackColor() { return DefInt(REGSEC_FLOAT_SHADE, "Color"); }

int CKladeDoc::GetDefOvdColor(BOOL line) {
    return DefInt(line ? REGSEC_OVD_ATTR : REGSEC_OVDSTR_FONT, "Color");
}

int CKladeDoc::GetDefOvdBackColor() { return DefInt(REGSEC_OVD_SHADE, "Color"); }

int CKladeDoc::GetDefLineKind(BOOL overlay) {
    return DefInt(overlay ? REGSEC_OVD_ATTR : REGSEC_FLOAT_ATTR, "Kind");
}

int CKladeDoc::GetDefLineWidth(BOOL overlay) {
    return DefInt(overlay ? REGSEC_OVD_ATTR : REGSEC_FLOAT_ATTR, "Width");
}

unsigned short CKladeDoc::GetDefLineStyle(BOOL overlay, unsigned short lengths[6]) {
    const int section = overlay ? REGSEC_OVD_ATTR : REGSEC_FLOAT_ATTR;
    unsigned short count = 0;
    m_RegData.GetData(DefKey(section, "Style Count"), count);
    unsigned char bytes[12] = {};
    m_RegData.GetData(DefKey(section, "Style Pattern"), bytes, sizeof bytes);
    for (int i = 0; i < 6; ++i)
        lengths[i] = static_cast<unsigned short>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return count;
}

CString CKladeDoc::GetDefLiteral(int kind) {
    const char* entry = kind == 5 ? "Static" : kind == 6 ? "Date" : kind == 7 ? "Time" : nullptr;
    CString text;
    if (entry) m_RegData.GetData(DefKey(REGSEC_STRING, entry), text);
    return text;
}

CString CKladeDoc::GetDefOvdString() {
    CString text;
    m_RegData.GetData(DefKey(REGSEC_OVDSTR_ATTR, "String"), text);
    return text;
}

// --- writers -----------------------------------------------------------------------------------------

void CKladeDoc::SetDefItemColor(int color) {
    m_RegData.SetData(DefKey(REGSEC_FONT, "Color"), color);
    m_RegData.SetData(DefKey(REGSEC_FLOAT_ATTR, "Color"), color);
}

void CKladeDoc::SetDefItemBackColor(int color) {
    m_RegData.SetData(DefKey(REGSEC_FLOAT_SHADE, "Color"), color);
}

void CKladeDoc::SetDefOvdColor(int color) {
    m_RegData.SetData(DefKey(REGSEC_OVDSTR_FONT, "Color"), color);
    m_RegData.SetData(DefKey(REGSEC_OVD_ATTR, "Color"), color);
}

void CKladeDoc::SetDefOvdBackColor(int color) { m_RegData.SetData(DefKey(REGSEC_OVD_SHADE, "Color"), color); }

void CKladeDoc::SetDefFontName(const CString& name) {
    CFontMng* fonts = GetFontMng();
    const BOOL printerOverlay = m_OvdMng.GetOvdType() != 0;
    if (printerOverlay && fonts->IsOnlyOvd(name)) {
        for (const char* entry : {"Font 1", "Font 2"}) {
            m_RegData.SetData(DefKey(REGSEC_OVDSTR_FONT, entry), name);
            if (IsMedDoc()) m_RegData.SetData(DefKey(REGSEC_FONT, entry), name);
        }
        return;
    }
    const int code = fonts->GetCode(name);
    if (code != FONTCODE_JAPANESE && code != FONTCODE_LATIN) return;
    m_RegData.SetData(DefKey(REGSEC_FONT, "Font 1"), name);
    if (!printerOverlay) m_RegData.SetData(DefKey(REGSEC_OVDSTR_FONT, "Font 1"), name);
    if (code != FONTCODE_JAPANESE) return;
    m_RegData.SetData(DefKey(REGSEC_FONT, "Font 2"), name);
    if (!printerOverlay) m_RegData.SetData(DefKey(REGSEC_OVDSTR_FONT, "Font 2"), name);
}

void CKladeDoc::SetDefFontSize(unsigned short size) {
    m_RegData.SetData(DefKey(REGSEC_FONT, "Size"), size);
    m_RegData.SetData(DefKey(REGSEC_OVDSTR_FONT, "Size"), size);
}

void CKladeDoc::SetDefFontBold(BOOL on) { SetDefStyleBit(kStyleBold, on, TRUE); }
void CKladeDoc::SetDefFontItalic(BOOL on) { SetDefStyleBit(kStyleItalic, on, TRUE); }
void CKladeDoc::SetDefFontUnderline(BOOL on) { SetDefStyleBit(kStyleUnderline, on, TRUE); }
void CKladeDoc::SetDefFontStrike(BOOL on) { SetDefStyleBit(kStyleStrike, on, FALSE); }

void CKladeDoc::SetDefHatch(char hatch, int displayLine) {
    const BOOL printerOverlay = m_OvdMng.GetOvdType() != 0;
    const BOOL toOverlay = printerOverlay ? IsOvdTypeTarget() : TRUE;
    const BOOL toPartition = printerOverlay ? !toOverlay : TRUE;
    for (int section : {REGSEC_FLOAT_SHADE, REGSEC_OVD_SHADE}) {
        if (section == REGSEC_FLOAT_SHADE ? !toPartition : !toOverlay) continue;
        m_RegData.SetData(DefKey(section, "Kind"), hatch);
        m_RegData.SetData(DefKey(section, "DisplayLine"), displayLine);
    }
}

void CKladeDoc::SetDefLineKind(int kind) {
    if (kind == kLineWave) return;
    const BOOL printerOverlay = m_OvdMng.GetOvdType() != 0;
    for (int section : {REGSEC_FLOAT_ATTR, REGSEC_OVD_ATTR}) {
        int k = kind;
        // The printer overlays draw only the plain kinds 1 to 4 and 6.
        if (section == REGSEC_OVD_ATTR && printerOverlay && !((k >= 1 && k <= 4) || k == 6)) k = 1;
        m_RegData.SetData(DefKey(section, "Kind"), static_cast<char>(k));
        if (k == kLineDouble && DefInt(section, "Width") < kDoubleWidth)
            m_RegData.SetData(DefKey(section, "Width"), kDoubleWidth);
    }
}

void CKladeDoc::SetDefLineWidth(int width) {
    const BOOL printerOverlay = m_OvdMng.GetOvdType() != 0;
    for (int section : {REGSEC_FLOAT_ATTR, REGSEC_OVD_ATTR}) {
        int w = width;
        if (section == REGSEC_OVD_ATTR && printerOverlay && w < 3) w = 3;
        m_RegData.SetData(DefKey(section, "Width"), w);
        if (DefInt(section, "Kind") == kLineDouble && w < kDoubleWidth)
            m_RegData.SetData(DefKey(section, "Kind"), static_cast<char>(1));
    }
}

// --- display toggles ---------------------------------------------------------------------------------

void CKladeDoc::OnGridShow() {
    ResetEditState(0);
    m_Grid.m_display = !m_Grid.m_display;
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKladeDoc::OnGridForce() {
    ResetEditState(0);
    m_Grid.m_force = !m_Grid.m_force;
}

void CKladeDoc::OnOverlayShow() {
    ResetEditState(2);
    SetOverlayShow(!IsOverlayShow());
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKladeDoc::OnPartitionLineShow() {
    ResetEditState(2);
    SetPartitionLineShow(!IsPartitionLineShow());
    UpdateAllViews(nullptr, HINT_ALL);
}

void CKladeDoc::OnLayoutLineShow() {
    ResetEditState(2);
    SetLayoutLineShow(!IsLayoutLineShow());
    UpdateAllViews(nullptr, HINT_VIEWALL);
}

void CKladeDoc::OnDraftImageShow() {
    ResetEditState(2);
    m_DraftImage.SetDspFlg(!m_DraftImage.IsDsp());
    UpdateAllViews(nullptr, HINT_VIEWALL);
}

void CKladeDoc::OnUpdateOverlayShow(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bOverlayAvailable && !m_bInPreview);
    if (!m_bInPreview) pCmdUI->SetCheck(IsOverlayShow() ? 1 : 0);
}

void CKladeDoc::OnUpdatePartitionLineShow(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_MedMng.EnableInsertFloatLine() && !m_bInPreview);
    if (!m_bInPreview) pCmdUI->SetCheck(IsPartitionLineShow() ? 1 : 0);
}

void CKladeDoc::OnUpdateGridShow(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bInPreview);
    if (!m_bInPreview) pCmdUI->SetCheck(m_Grid.m_display ? 1 : 0);
}

void CKladeDoc::OnUpdateGridForce(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bInPreview);
    pCmdUI->SetCheck(m_Grid.m_force ? 1 : 0);
}

void CKladeDoc::OnUpdateLayoutLineShow(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsMedDoc() && m_MedMng.GetFormatType() != 1);
    pCmdUI->SetCheck(IsLayoutLineShow() ? 1 : 0);
}

void CKladeDoc::OnUpdateDraftImageShow(CCmdUI* pCmdUI) {
    const BOOL hasFile = !m_DraftImage.GetFileName().IsEmpty();
    pCmdUI->Enable(hasFile);
    pCmdUI->SetCheck(hasFile && m_DraftImage.IsDsp() ? 1 : 0);
}
