// The form document: the format state it pushes into the format toolbar,
// from the one selected object, or from the defaults of the current insert
// tool when nothing is selected; several objects show the blank state.
#include "dochost.h"
#include "kladedoc.h"
#include "medtext.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/gdi.h"

namespace {

// True when the text holds at least one byte of 0x80 or above; an empty text gives false. The cast
// matters where char is signed: a byte such as 0x83 would otherwise be negative and fail the
// comparison.
bool HasHighByte(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
    return false;
}

// An index outside 0 to 31 gives 0, which is black, instead of reading beyond the table. Index 31
// is the last one looked up; -1 and 32 both give 0. The table must hold at least 32 entries.
COLORREF TableColor(const COLORREF* table, int index) { return index >= 0 && index < 32 ? table[index] : 0; }

// What the defaults of one tool group show.
struct ToolShows {
    int fontName;  // 0 none, 1 "Font 1", 2 "Font 2", 3 by the font box
    bool font;
    // Counts only together with colors, because ToolDefaults returns before it looks at
    // backgrounds when colors is false.
    bool back;
    // Besides showing the line width, this is the argument that selects which default overlay
    // colour ToolDefaults asks for.
    bool line;
    bool colors;
};

// The braces follow the field order fontName, font, back, line, colors. Tool 30, for example,
// shows line width and colours, and a background only when ovdType is 0.
ToolShows ShowsOf(int tool, BYTE ovdType) {
    switch (tool) {
    case 1:
    case 2:
    case 14: return {1, true, false, false, true};
    case 3:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 28:
    case 29: return {2, true, false, false, true};
    case 4:
    case 5:
    case 6: return {0, false, false, false, false};
    case 32: return {0, false, false, false, ovdType == 1};
    case 18:
    case 31: return {0, false, false, true, true};
    case 30:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41: return {0, false, ovdType == 0, true, true};
    default: break;
    }
    // These tools show a background for every overlay type, unlike the group above, where it
    // depends on type 0.
    if ((tool >= 19 && tool <= 27) || tool == 33 || tool == 42 || tool == 43)
        return {0, false, true, true, true};
    return {3, true, true, true, true};  // no tool, rounding, the view's drags
}

}  // namespace

void CKladeDoc::SetStdBarPreview() {
    if (CKladeDocHost* host = GetKladeDocHost()) host->SetStdBarPreview(m_bInPreview);
}

void CKladeDoc::SetFmtBarPreview() {
    if (CKladeDocHost* host = GetKladeDocHost()) host->SetFmtBarPreview(m_bInPreview);
}

CDocFormatState CKladeDoc::GetFormatState() {
    CDocFormatState state;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Button face marks a colour as not applicable. Whatever the branches below leave alone keeps
    // it, so a selection of two or more objects, which enters no branch, shows blank colour
    // fields.
    state.itemFore = state.itemBack = state.ovdFore = state.ovdBack = face;
    state.setItemColors = IsMedDoc();
    state.ovdColorChg = m_OvdMng.GetOvdType() != 0;
    const INT_PTR items = m_MedMng.GetSelectList().GetCount();
    const INT_PTR ovds = m_OvdMng.SelectItemList.GetCount();
    const INT_PTR lines = m_MedMng.GetSelectGraphList().GetCount();
    // With n equal to 1 exactly one of the three lists holds an element, so each GetHead below
    // reads a list that is not empty.
    const INT_PTR n = items + ovds + lines;
    if (n == 0)
        ToolDefaults(state);
    else if (n == 1 && items == 1)
        ItemFormat(m_MedMng.GetSelectList().GetHead(), state);
    else if (n == 1 && ovds == 1)
        OvdFormat(m_OvdMng.SelectItemList.GetHead(), state);
    else if (n == 1)
        LineFormat(m_MedMng.GetSelectGraphList().GetHead(), state);
    return state;
}

void CKladeDoc::FillFormatBar() {
    CKladeDocHost* host = GetKladeDocHost();
    // Without a host or a format bar the state is not even computed.
    if (host == nullptr || !host->HasFormatBar()) return;
    host->PushFormat(GetFormatState());
    SetFmtBarPreview();
}

void CKladeDoc::ToolDefaults(CDocFormatState& state) {
    const int tool = m_nTool;
    const BYTE ovdType = m_OvdMng.GetOvdType();
    // Tools 28 to 43 work on the overlay. In a form document tool 5 gives formSide only, tool 30
    // gives ovdColors only, and tool 0 gives both, so the idle state can fill the form and the
    // overlay colours together.
    const BOOL ovdTool = tool >= 28 && tool <= 43;
    const BOOL formSide = IsMedDoc() && !ovdTool;
    const BOOL formTool = tool >= 1 && tool <= 27;
    const BOOL ovdColors = !(IsMedDoc() && formTool);
    const ToolShows shows = ShowsOf(tool, ovdType);

    // The default getters take TRUE for the overlay side, hence the negated formSide here and
    // below.
    const CString font1 = GetDefFontName(0, !formSide);
    const CString font2 = GetDefFontName(1, !formSide);
    if (shows.fontName == 1) state.fontName = font1;
    if (shows.fontName == 2) state.fontName = font2;
    // The face already in the font box stays when it is the first default font; any other face, or
    // no host, shows the second.
    if (shows.fontName == 3) {
        CKladeDocHost* host = GetKladeDocHost();
        state.fontName = host && host->GetFontFace() == font1 ? font1 : font2;
    }
    if (shows.font) {
        state.fontSize = GetDefFontSize(!formSide);
        // An overlay of type 0 shows the styles for both sides. With any other type only the form
        // side shows them, and an overlay text tool leaves them at their initial values.
        if (ovdType == 0) {
            state.bold = GetDefFontBold(!formSide);
            state.italic = GetDefFontItalic(!formSide);
            state.underline = GetDefFontUnderline(!formSide);
            state.strike = tool != 28 && tool != 29 && GetDefFontStrike(0);
        } else if (formSide) {
            state.bold = GetDefFontBold(FALSE);
            state.italic = GetDefFontItalic(FALSE);
            state.underline = GetDefFontUnderline(FALSE);
            state.strike = GetDefFontStrike(0);
        }
    }
    if (shows.line) state.lineWidth = GetDefLineWidth(!formSide);
    if (!shows.colors) return;
    if (formSide) {
        const DWORD* table = m_MedMng.GetMedColorHead();
        // The argument is true for tools 18 to 27, so they ask for a different default colour than
        // the text tools.
        state.itemFore = TableColor(table, GetDefItemColor(tool >= 18 && tool <= 27));
        if (shows.back) state.itemBack = TableColor(table, GetDefItemBackColor());
    }
    if (ovdColors) {
        const COLORREF* table = m_OvdMng.GetOvdColorHead();
        state.ovdFore = TableColor(table, GetDefOvdColor(shows.line));
        if (shows.back) state.ovdBack = TableColor(table, GetDefOvdBackColor());
    }
}

void CKladeDoc::ItemFormat(CMedItem* item, CDocFormatState& state) {
    auto* font = dynamic_cast<CItemFont*>(item);
    auto* text = dynamic_cast<CMedItemText*>(item);
    const BYTE type = item->GetType();
    // Literal items choose the font by content, the others by the low four bits of their type. A
    // literal of type 0x43 showing "ABC" gives the first font although its low bits are 3, while a
    // type 0x23 that is no radio or check item gives the second.
    const BOOL literal = (type >= 0x40 && type <= 0x4F) || (type >= 0x60 && type <= 0x6F) ||
                         item->GetKind() == MEDKIND_RADIO || item->GetKind() == MEDKIND_CHECK;
    if (font && item->IsText() && literal) {
        state.fontName = text && HasHighByte(text->GetDspStr()) ? font->GetFontName2() : font->GetFontName();
    } else if (font) {
        switch (type & 0x0F) {
        case 1:
        case 2:
        case 4: state.fontName = font->GetFontName(); break;
        case 3: state.fontName = font->GetFontName2(); break;
        default: break;
        }
    }
    // An item that has a font but is no text may show a font name, yet never size or styles.
    if (font && item->IsText()) {
        state.fontSize = font->GetFontSize();
        state.bold = font->GetFontBold();
        state.italic = font->GetFontItalic();
        state.underline = font->GetFontUnderline();
        state.strike = font->GetFontEraseline();
    }
    state.itemFore = TableColor(m_MedMng.GetMedColorHead(), item->GetItemColor());
}

void CKladeDoc::OvdFormat(COvdItem* ovd, CDocFormatState& state) {
    const COLORREF* table = m_OvdMng.GetOvdColorHead();
    switch (ovd->GetCelKind()) {
    case 2:
        if (auto* str = dynamic_cast<COvdItemStr*>(ovd)) {
            state.fontName = HasHighByte(str->GetString()) ? str->GetFontName2() : str->GetFontName();
            state.fontSize = str->GetFontSize();
            // Only texts of overlay type 0 show styles, and strike is not filled for an overlay
            // text at all.
            if (ovd->GetOvdType() == 0) {
                state.bold = str->GetFontBold();
                state.italic = str->GetFontItalic();
                state.underline = str->GetFontUnderline();
            }
        }
        state.ovdFore = TableColor(table, ovd->GetForColor());
        break;
    case 1:
        if (auto* graph = dynamic_cast<COvdItemGraph*>(ovd)) {
            state.lineWidth = graph->GetLineWidth();
            // Graph kind 0 shows no background. Other kinds show one in overlay type 0; elsewhere
            // only a rectangle of graph kind 16 and sub kind 0 does.
            if (graph->GetGraphKind() != 0) {
                auto* rect = dynamic_cast<COvdItemRect*>(ovd);
                const BOOL plainRect = rect && graph->GetGraphKind() == 16 && rect->GetSubKind() == 0;
                if (ovd->GetOvdType() == 0 || plainRect) state.ovdBack = TableColor(table, ovd->GetBkColor());
            }
        }
        state.ovdFore = TableColor(table, ovd->GetForColor());
        break;
    case 3:
        if (ovd->GetOvdType() == 1) state.ovdFore = TableColor(table, ovd->GetForColor());
        break;
    default: break;
    }
}

void CKladeDoc::LineFormat(COvdItemGraph* line, CDocFormatState& state) {
    if (line->GetCelKind() != 1) return;
    // The line is an overlay class but belongs to the form here, so its colour indexes refer to
    // the form's table and fill the item fields.
    const DWORD* table = m_MedMng.GetMedColorHead();
    state.lineWidth = line->GetLineWidth();
    state.itemFore = TableColor(table, line->GetForColor());
    if (line->GetGraphKind() != 0) state.itemBack = TableColor(table, line->GetBkColor());
}
